// Report templates: reading and writing the template files.
//
// Format (UTF-8 text, one statement a line, written to be authored by hand):
//
//   TARNISEL-VORLAGE 1
//   # a comment; blank lines are ignored
//   titel "Stall-Liste"
//   seite format=A4 ausrichtung=hoch rand=10,10,10,10
//   band art=seitenkopf hoehe=20
//   label name=QRLabel1 x=0 y=0 b=80 h=7 text="Stall-Liste" groesse=14 stil=fett
//   band art=detail hoehe=6 dehnen=ja
//   label name=QRLabel2 x=0 y=0 b=60 h=5
//   memo name=Memo1 x=60 y=0 b=120 h=5 dehnen=ja
//
// The first line names the format and its version; a file that starts
// otherwise, or with a newer version, is refused. Every other line is a
// keyword followed by attributes "name=value". A value with blanks, "=" or
// quotes is written in double quotes, inside which \" \\ and \n stand for a
// quote, a backslash and a line break. Lengths are millimetres with a decimal
// point, font sizes points, colours "#RRGGBB" or "keine", flags "ja"/"nein".
//
//   titel "text"                       the report's title (job and file names)
//   seite format=A4|A5|A3|Letter|Legal or groesse=<breite>x<hoehe>,
//         ausrichtung=hoch|quer, rand=<links>,<oben>,<rechts>,<unten>
//   band  art=seitenkopf|titel|spaltenkopf|detail|belegende|zusammenfassung|seitenfuss
//         hoehe=<mm> [name=] [dehnen=ja] [neueseite=ja]
//   label|memo|rtf|bild|form name=<unique name> x= y= b= h=   (within the band)
//
// The band list keeps the file's order: the page header is laid out at the
// top of every page, the title once after it, the column header on every
// page, the detail bands once per record, the document-end bands after the
// record that ends a document, the summary after the last record and the
// page footer at the bottom of every page. "neueseite=ja" starts the next
// band on a new page; "dehnen=ja" lets the band grow with its stretching
// components.
//
// Attributes of the components (all optional except name and the rectangle):
//   text components (label, memo, rtf): schrift="Arial" groesse=10
//       stil=fett,kursiv,unterstrichen farbe=#000000
//       ausrichtung=links|rechts|mitte|block umbruch=ja dehnen=ja aktiv=nein
//   label text="..."      memo text="line 1\nline 2"      rtf rtf="{\\rtf1 ...}"
//       (a letter typed into an RTF value stands for itself, whatever the
//       code page the RTF names)
//   bild  datei=<bare file name beside the template> or daten=<base64 PNG>
//   form  art=rechteck|ellipse|linie-waagrecht|linie-senkrecht rahmen=#000000
//         fuellung=keine breite=<mm> aktiv=nein
// Component names are unique in the whole template, compared without regard
// to case as the fillers look them up.
#include "uReportVorlage.h"

#include "uBild.h"
#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uKodierung.h"
#include "uRtf.h"
#include "uTranslate.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>

namespace {

// Paper formats in millimetres, upright. leseSeite matches the name without regard to case, and
// schreibeVorlage writes format= when a template's size matches one of these, else groesse=.
struct TPapier {
    const char* name;
    QSizeF groesse;
};
const TPapier kPapiere[] = {{"A4", {210, 297}}, {"A5", {148, 210}}, {"A3", {297, 420}},
                            {"Letter", {215.9, 279.4}}, {"Legal", {215.9, 355.6}}};

// Keyword-to-kind tables, built once on first call and shared by reading and writing; writing
// finds the keyword back by value through schluesselVon.
const QHash<QString, TBandArt>& bandArten()
{
    static const QHash<QString, TBandArt> arten = {
        {QStringLiteral("seitenkopf"), TBandArt::Seitenkopf},
        {QStringLiteral("titel"), TBandArt::Titel},
        {QStringLiteral("spaltenkopf"), TBandArt::Spaltenkopf},
        {QStringLiteral("detail"), TBandArt::Detail},
        {QStringLiteral("belegende"), TBandArt::Belegende},
        {QStringLiteral("zusammenfassung"), TBandArt::Zusammenfassung},
        {QStringLiteral("seitenfuss"), TBandArt::Seitenfuss}};
    return arten;
}

const QHash<QString, TKomponentenArt>& komponentenArten()
{
    static const QHash<QString, TKomponentenArt> arten = {
        {QStringLiteral("label"), TKomponentenArt::Label}, {QStringLiteral("memo"), TKomponentenArt::Memo},
        {QStringLiteral("rtf"), TKomponentenArt::RichText}, {QStringLiteral("bild"), TKomponentenArt::Bild},
        {QStringLiteral("form"), TKomponentenArt::Form}};
    return arten;
}

const QHash<QString, TFormArt>& formArten()
{
    static const QHash<QString, TFormArt> arten = {
        {QStringLiteral("rechteck"), TFormArt::Rechteck}, {QStringLiteral("ellipse"), TFormArt::Ellipse},
        {QStringLiteral("linie-waagrecht"), TFormArt::LinieWaagrecht},
        {QStringLiteral("linie-senkrecht"), TFormArt::LinieSenkrecht}};
    return arten;
}

// Reverse lookup by a linear scan over the table; gives an empty string when no key maps to the
// value. Each table here has one keyword per value, so the key found is unambiguous.
template <typename T>
QString schluesselVon(const QHash<QString, T>& tabelle, T wert)
{
    for (auto it = tabelle.cbegin(); it != tabelle.cend(); ++it)
        if (it.value() == wert) return it.key();
    return {};
}

// A broken line: the reader stops at the first one.
struct TLeseFehler {
    QString text;
};

// Every read error goes through this throw. lies catches it per line to prefix the line number,
// and liesVorlage turns it into TVorlageErgebnis::fehler.
[[noreturn]] void fehler(const QString& text)
{
    throw TLeseFehler{text};
}

// One line split into its keyword and attributes.
struct TZeile {
    QString wort;
    QHash<QString, QString> werte;
    QSet<QString> benutzt;

    bool hat(const QString& n) const { return werte.contains(n); }
    QString text(const QString& n, const QString& vorgabe = {})
    {
        benutzt.insert(n);
        return werte.value(n, vorgabe);
    }
    double zahl(const QString& n, double vorgabe, double grenze = kHoechstMassMm)
    {
        if (!hat(n)) return vorgabe;
        bool ok = false;
        const double z = text(n).toDouble(&ok);
        if (!ok || !std::isfinite(z) || z < 0 || z > grenze) fehler(_("Ungültige Zahl bei \"%1\"").arg(n));
        return z;
    }
    // Only the exact words "ja" and "nein" are accepted. fehler never returns, so the function
    // needs no return after it.
    bool schalter(const QString& n, bool vorgabe)
    {
        if (!hat(n)) return vorgabe;
        const QString w = text(n);
        if (w == QLatin1String("ja")) return true;
        if (w == QLatin1String("nein")) return false;
        fehler(_("\"%1\" muss ja oder nein sein").arg(n));
    }
    // The text is "#RRGGBB" with red first, while TFarbe keeps red in the low byte, so the outer
    // bytes are swapped. For example, "#FF8000" parses to 0xFF8000 and becomes 0x0080FF.
    TFarbe farbe(const QString& n, TFarbe vorgabe)
    {
        if (!hat(n)) return vorgabe;
        const QString w = text(n);
        if (w == QLatin1String("keine")) return clNone;
        if (w.size() != 7 || !w.startsWith(QLatin1Char('#'))) fehler(_("Ungültige Farbe bei \"%1\"").arg(n));
        bool ok = false;
        const uint rgb = w.mid(1).toUInt(&ok, 16);
        if (!ok) fehler(_("Ungültige Farbe bei \"%1\"").arg(n));
        return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }
    // Called after a line is fully handled, so an unknown or misspelt attribute fails the whole
    // template instead of being ignored.
    void pruefeAlleBenutzt() const
    {
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            if (!benutzt.contains(it.key())) fehler(_("Unbekanntes Merkmal \"%1\"").arg(it.key()));
    }
};

// Splits a trimmed line into its keyword and name=value pairs. The keyword itself is read like a
// value and may be quoted. A name runs up to '=' or a blank; a blank before '=' is the "Merkmal
// ohne Wert" error, and a repeated name is refused.
TZeile zerlege(const QString& zeile)
{
    TZeile z;
    qsizetype i = 0;
    const qsizetype n = zeile.size();
    auto leer = [&] { while (i < n && zeile[i].isSpace()) ++i; };
    auto wert = [&]() -> QString {
        QString w;
        if (i < n && zeile[i] == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= n) fehler(_("Anführungszeichen nicht geschlossen"));
                const QChar c = zeile[i++];
                if (c == QLatin1Char('"')) break;
                if (c == QLatin1Char('\\') && i < n) {
                    const QChar e = zeile[i++];
                    w.append(e == QLatin1Char('n') ? QChar(u'\n') : e);
                } else {
                    w.append(c);
                }
            }
            return w;
        }
        while (i < n && !zeile[i].isSpace()) w.append(zeile[i++]);
        return w;
    };
    leer();
    z.wort = wert();
    // After titel comes one free value instead of attributes; it is stored under the name "titel",
    // and anything after it is an error.
    const bool freierWert = z.wort == QLatin1String("titel");
    leer();
    if (freierWert) {
        z.werte.insert(QStringLiteral("titel"), wert());
        leer();
        if (i < n) fehler(_("Zu viele Angaben"));
        return z;
    }
    while (i < n) {
        const qsizetype start = i;
        while (i < n && zeile[i] != QLatin1Char('=') && !zeile[i].isSpace()) ++i;
        if (i >= n || zeile[i] != QLatin1Char('=')) fehler(_("Merkmal ohne Wert: %1").arg(zeile.mid(start, i - start)));
        const QString name = zeile.mid(start, i - start);
        ++i;
        if (z.werte.contains(name)) fehler(_("Merkmal \"%1\" doppelt").arg(name));
        z.werte.insert(name, wert());
        leer();
    }
    return z;
}

// All four are checked for presence first, because zahl would silently return the default 0 for a
// missing one. Each is then read in millimetres, limited to kHoechstMassMm.
QRectF leseRechteck(TZeile& z)
{
    for (const char* n : {"x", "y", "b", "h"})
        if (!z.hat(QLatin1String(n))) fehler(_("Angabe \"%1\" fehlt").arg(QLatin1String(n)));
    return QRectF(z.zahl(QStringLiteral("x"), 0), z.zahl(QStringLiteral("y"), 0), z.zahl(QStringLiteral("b"), 0),
                  z.zahl(QStringLiteral("h"), 0));
}

// Defaults come from the component's current values. stil only sets flags, never clears them, and
// "normal" is accepted with no effect. groesse is checked for > 0 on its own, because zahl lets 0
// through. umbruch defaults to on for memo and rtf and off for label; schriftText writes it only
// when it differs from that default.
void leseSchrift(TZeile& z, TKomponente& k)
{
    k.schrift.familie = z.text(QStringLiteral("schrift"), k.schrift.familie);
    k.schrift.groesse = z.zahl(QStringLiteral("groesse"), k.schrift.groesse, kHoechsteSchriftPunkte);
    if (k.schrift.groesse <= 0) fehler(_("Ungültige Zahl bei \"%1\"").arg(QStringLiteral("groesse")));
    if (z.hat(QStringLiteral("stil")))
        for (const QString& s : z.text(QStringLiteral("stil")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (s == QLatin1String("fett")) k.schrift.fett = true;
            else if (s == QLatin1String("kursiv")) k.schrift.kursiv = true;
            else if (s == QLatin1String("unterstrichen")) k.schrift.unterstrichen = true;
            else if (s != QLatin1String("normal")) fehler(_("Unbekannter Schriftstil \"%1\"").arg(s));
        }
    k.farbe = z.farbe(QStringLiteral("farbe"), k.farbe);
    const QString a = z.text(QStringLiteral("ausrichtung"), QStringLiteral("links"));
    if (a == QLatin1String("links")) k.ausrichtung = Qt::AlignLeft;
    else if (a == QLatin1String("rechts")) k.ausrichtung = Qt::AlignRight;
    else if (a == QLatin1String("mitte")) k.ausrichtung = Qt::AlignHCenter;
    else if (a == QLatin1String("block")) k.ausrichtung = Qt::AlignJustify;
    else fehler(_("Unbekannte Ausrichtung \"%1\"").arg(a));
    k.umbruch = z.schalter(QStringLiteral("umbruch"), k.art != TKomponentenArt::Label);
    k.dehnen = z.schalter(QStringLiteral("dehnen"), false);
}

// Rejects an empty name, ".", "..", and any name with a slash or backslash, so datei= cannot name
// a folder part and is resolved against the template's folder.
bool istBlosserDateiname(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String("..") && name != QLatin1String(".");
}

// name and the rectangle are required and aktiv defaults to on; the remaining attributes depend on
// the kind.
TKomponente leseKomponente(TZeile& z, TKomponentenArt art, const QString& ordner)
{
    TKomponente k;
    k.art = art;
    k.name = z.text(QStringLiteral("name"));
    if (k.name.isEmpty()) fehler(_("Komponente ohne Namen"));
    k.rechteck = leseRechteck(z);
    k.aktiv = z.schalter(QStringLiteral("aktiv"), true);
    switch (art) {
    case TKomponentenArt::Label:
        leseSchrift(z, k);
        k.text = z.text(QStringLiteral("text"));
        break;
    case TKomponentenArt::Memo:
        leseSchrift(z, k);
        // Without a text attribute, zeilen keeps its default; with one, it is split at line
        // breaks, so "a\nb" gives two lines.
        if (z.hat(QStringLiteral("text"))) k.zeilen = z.text(QStringLiteral("text")).split(QLatin1Char('\n'));
        break;
    case TKomponentenArt::RichText:
        leseSchrift(z, k);
        k.rtf = rtfBytes(z.text(QStringLiteral("rtf")));
        break;
    case TKomponentenArt::Bild:
        // datei wins over daten. When both are given, daten is never read, so pruefeAlleBenutzt
        // refuses it as an unknown attribute. With an empty ordner, as from liesVorlage without a
        // folder, the name is kept but no picture is loaded.
        if (z.hat(QStringLiteral("datei"))) {
            k.bildDatei = z.text(QStringLiteral("datei"));
            if (!istBlosserDateiname(k.bildDatei)) fehler(_("Bilddatei muss ein Dateiname ohne Ordner sein"));
            if (!ordner.isEmpty()) k.bild = leseBildDatei(QDir(ordner).filePath(k.bildDatei), false).bild;
        } else if (z.hat(QStringLiteral("daten"))) {
            // The attribute is decoded from base64, and the template is refused only when the
            // decoded bytes do not load as an image. A bild line with neither datei nor daten is
            // accepted and has no picture.
            if (!k.bild.loadFromData(QByteArray::fromBase64(z.text(QStringLiteral("daten")).toLatin1())))
                fehler(_("Bilddaten sind kein lesbares Bild"));
        }
        break;
    // The shape kind defaults to rechteck. Frame colour, fill colour and width fall back to the
    // component's defaults, and the width is in millimetres like the other lengths.
    case TKomponentenArt::Form: {
        const QString f = z.text(QStringLiteral("art"), QStringLiteral("rechteck"));
        if (!formArten().contains(f)) fehler(_("Unbekannte Form \"%1\"").arg(f));
        k.form = formArten().value(f);
        k.rahmenFarbe = z.farbe(QStringLiteral("rahmen"), k.rahmenFarbe);
        k.fuellFarbe = z.farbe(QStringLiteral("fuellung"), k.fuellFarbe);
        k.rahmenBreite = z.zahl(QStringLiteral("breite"), k.rahmenBreite);
        break;
    }
    }
    return k;
}

// format is checked before groesse; when both are given, groesse is never read and is refused as
// unknown. groesse takes "<breite>x<hoehe>", e.g. "210x297", with both sides in 0 < mm ≤
// kHoechstMassMm.
void leseSeite(TZeile& z, TVorlage& v)
{
    if (z.hat(QStringLiteral("format"))) {
        const QString f = z.text(QStringLiteral("format"));
        bool gefunden = false;
        for (const TPapier& p : kPapiere)
            if (f.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
                v.papier = p.groesse;
                gefunden = true;
            }
        if (!gefunden) fehler(_("Unbekanntes Papierformat \"%1\"").arg(f));
    } else if (z.hat(QStringLiteral("groesse"))) {
        const QStringList t = z.text(QStringLiteral("groesse")).split(QLatin1Char('x'));
        bool ok1 = false, ok2 = false;
        if (t.size() == 2) v.papier = QSizeF(t[0].toDouble(&ok1), t[1].toDouble(&ok2));
        const auto imRahmen = [](double mm) { return std::isfinite(mm) && mm > 0 && mm <= kHoechstMassMm; };
        if (!ok1 || !ok2 || !imRahmen(v.papier.width()) || !imRahmen(v.papier.height()))
            fehler(_("Ungültige Seitengröße"));
    }
    // ausrichtung is always set, so a seite line without it turns the page back upright.
    const QString a = z.text(QStringLiteral("ausrichtung"), QStringLiteral("hoch"));
    if (a != QLatin1String("hoch") && a != QLatin1String("quer")) fehler(_("Ausrichtung muss hoch oder quer sein"));
    v.quer = a == QLatin1String("quer");
    if (z.hat(QStringLiteral("rand"))) {
        const QStringList t = z.text(QStringLiteral("rand")).split(QLatin1Char(','));
        if (t.size() != 4) fehler(_("Rand braucht vier Angaben"));
        double w[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            w[i] = t[i].toDouble(&ok);
            if (!ok || !std::isfinite(w[i]) || w[i] < 0 || w[i] > kHoechstMassMm) fehler(_("Ungültiger Rand"));
        }
        v.rand = QMarginsF(w[0], w[1], w[2], w[3]);
    }
    // Checked after paper size and orientation are set from this line, so seitenGroesse sees them.
    // For example, A4 upright with rand=105,0,105,0 gives 210 ≥ 210 and is refused.
    const QSizeF s = v.seitenGroesse();
    if (v.rand.left() + v.rand.right() >= s.width() || v.rand.top() + v.rand.bottom() >= s.height())
        fehler(_("Die Ränder sind größer als die Seite"));
}

// Decodes the file as UTF-8 and splits it at LF; trimming each line also drops a CR. The first
// line must be the identifier, a blank and a version from 1 to kVorlagenVersion.
TVorlage lies(const QByteArray& inhalt, const QString& ordner)
{
    const QString text = QString::fromUtf8(inhalt);
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    const QString kopf = zeilen.value(0).trimmed();
    const QString kennung = QLatin1String(kVorlagenKennung);
    if (!kopf.startsWith(kennung + QLatin1Char(' '))) throw TLeseFehler{_("Die Datei ist keine Tarnisel-Vorlage.")};
    bool ok = false;
    const int version = kopf.mid(kennung.size() + 1).toInt(&ok);
    if (!ok || version < 1) throw TLeseFehler{_("Die Datei ist keine Tarnisel-Vorlage.")};
    if (version > kVorlagenVersion)
        throw TLeseFehler{_("Die Vorlage hat die Version %1; dieses Programm liest bis Version %2.")
                              .arg(version)
                              .arg(kVorlagenVersion)};
    TVorlage v;
    QSet<QString> namen;
    for (int nr = 1; nr < zeilen.size(); ++nr) {
        const QString zeile = zeilen[nr].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        try {
            TZeile z = zerlege(zeile);
            if (z.wort == QLatin1String("titel")) {
                v.titel = z.text(QStringLiteral("titel"));
            } else if (z.wort == QLatin1String("seite")) {
                leseSeite(z, v);
            } else if (z.wort == QLatin1String("band")) {
                TBand b;
                const QString art = z.text(QStringLiteral("art"));
                if (!bandArten().contains(art)) fehler(_("Unbekannte Bandart \"%1\"").arg(art));
                b.art = bandArten().value(art);
                b.name = z.text(QStringLiteral("name"));
                if (!z.hat(QStringLiteral("hoehe"))) fehler(_("Angabe \"%1\" fehlt").arg(QStringLiteral("hoehe")));
                b.hoehe = z.zahl(QStringLiteral("hoehe"), 0);
                b.dehnen = z.schalter(QStringLiteral("dehnen"), false);
                b.neueSeite = z.schalter(QStringLiteral("neueseite"), false);
                v.baender.push_back(std::move(b));
            } else if (komponentenArten().contains(z.wort)) {
                if (v.baender.empty()) fehler(_("Komponente vor dem ersten Band"));
                TKomponente k = leseKomponente(z, komponentenArten().value(z.wort), ordner);
                // Names are stored lower-cased, so "Memo1" and "memo1" clash, matching the
                // case-insensitive lookup of the fillers.
                if (namen.contains(k.name.toLower())) fehler(_("Der Name \"%1\" ist schon vergeben").arg(k.name));
                namen.insert(k.name.toLower());
                v.baender.back().komponenten.push_back(std::move(k));
            } else {
                fehler(_("Unbekanntes Wort \"%1\"").arg(z.wort));
            }
            // Runs inside the try block, so an unknown attribute is reported with its line number
            // too.
            z.pruefeAlleBenutzt();
        } catch (const TLeseFehler& f) {
            throw TLeseFehler{_("Zeile %1: %2").arg(QString::number(nr + 1), f.text)};
        }
    }
    return v;
}

QString zahlText(double z)
{
    return QString::number(z, 'g', 10);
}

// The inverse of TZeile::farbe: the outer bytes are swapped back, padded to six hex digits and
// upper-cased. For example, 0x0080FF gives "#FF8000", and clNone gives "keine".
QString farbText(TFarbe f)
{
    if (f == clNone) return QStringLiteral("keine");
    const uint rgb = ((f & 0xFF) << 16) | (f & 0xFF00) | ((f >> 16) & 0xFF);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// A value is written bare only when it is non-empty and has no blank, quote, '=' or backslash.
// Otherwise it is quoted with the escapes zerlege undoes, so an empty value becomes two quotes.
QString wertText(const QString& w)
{
    bool schlicht = !w.isEmpty();
    for (QChar c : w)
        if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('=') || c == QLatin1Char('\\')) schlicht = false;
    if (schlicht) return w;
    // Every line end is written as "\n": CR LF, LF, and a bare CR (old Mac
    // line ends from another editor), which must not join its two lines.
    QString zeilen = w;
    zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString r = QStringLiteral("\"");
    for (QChar c : zeilen) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) r.append(QLatin1Char('\\')).append(c);
        else if (c == QLatin1Char('\n')) r.append(QLatin1String("\\n"));
        else r.append(c);
    }
    return r + QLatin1Char('"');
}

// schrift and groesse are always written. Other attributes appear only when they differ from what
// leseSchrift would assume: a style flag set, a colour other than black, an alignment other than
// links, umbruch against the kind's default, or dehnen on.
QString schriftText(const TKomponente& k)
{
    QString r = QStringLiteral(" schrift=%1 groesse=%2").arg(wertText(k.schrift.familie), zahlText(k.schrift.groesse));
    QStringList stil;
    if (k.schrift.fett) stil << QStringLiteral("fett");
    if (k.schrift.kursiv) stil << QStringLiteral("kursiv");
    if (k.schrift.unterstrichen) stil << QStringLiteral("unterstrichen");
    if (!stil.isEmpty()) r += QStringLiteral(" stil=") + stil.join(QLatin1Char(','));
    if (k.farbe != clBlack) r += QStringLiteral(" farbe=") + farbText(k.farbe);
    if (k.ausrichtung & Qt::AlignRight) r += QStringLiteral(" ausrichtung=rechts");
    else if (k.ausrichtung & Qt::AlignHCenter) r += QStringLiteral(" ausrichtung=mitte");
    else if (k.ausrichtung & Qt::AlignJustify) r += QStringLiteral(" ausrichtung=block");
    if (k.umbruch != (k.art != TKomponentenArt::Label))
        r += QStringLiteral(" umbruch=") + (k.umbruch ? QStringLiteral("ja") : QStringLiteral("nein"));
    if (k.dehnen) r += QStringLiteral(" dehnen=ja");
    return r;
}

}  // namespace

// Gives the keyword for writing; it is empty for a kind missing from the table.
QString bandArtName(TBandArt art)
{
    return schluesselVon(bandArten(), art);
}

// Reports a read failure through e.fehler instead of throwing. ordner is the folder that datei=
// picture names are resolved in.
TVorlageErgebnis liesVorlage(const QByteArray& inhalt, const QString& ordner)
{
    TVorlageErgebnis e;
    try {
        e.vorlage = lies(inhalt, ordner);
    } catch (const TLeseFehler& f) {
        e.fehler = f.text;
    }
    return e;
}

// dateiAbgelehnt separates a file leseDatei refused from one that was read but is not a valid
// template. The file's own folder becomes ordner, so its pictures are looked up beside it.
TVorlageErgebnis ladeVorlage(const QString& pfad)
{
    TVorlageErgebnis abgelehnt;
    const std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Dokument, &abgelehnt.fehler);
    if (!inhalt) {
        abgelehnt.dateiAbgelehnt = true;
        return abgelehnt;
    }
    return liesVorlage(*inhalt, QFileInfo(pfad).absolutePath());
}

// The %s placeholder is filled with replace instead of arg, and the path is shown with the
// platform's separators.
QString vorlageNichtGeladen(const QString& pfad, const TVorlageErgebnis& ergebnis)
{
    // A refused file is named by the refusal itself.
    const QString satz = ergebnis.dateiAbgelehnt
                             ? _("Das Formular kann nicht geladen werden.")
                             : _("Kann Formular \"%s\" nicht laden (QReportDesigner).")
                                   .replace(QLatin1String("%s"), QDir::toNativeSeparators(pfad));
    return satz + QLatin1Char('\n') + ergebnis.fehler;
}

// Writes the header, the title if there is one, and one seite line that always carries orientation
// and margins. Then comes each band in order, followed by its components. The output uses the
// forms lies accepts.
QByteArray schreibeVorlage(const TVorlage& v)
{
    QString r = QLatin1String(kVorlagenKennung) + QLatin1Char(' ') + QString::number(kVorlagenVersion) + QLatin1Char('\n');
    if (!v.titel.isEmpty()) r += QStringLiteral("titel ") + wertText(v.titel) + QLatin1Char('\n');
    QString format;
    // A size within qFuzzyCompare of a known format is written by name; otherwise it is written as
    // groesse=<breite>x<hoehe>.
    for (const TPapier& p : kPapiere)
        if (qFuzzyCompare(p.groesse.width(), v.papier.width()) && qFuzzyCompare(p.groesse.height(), v.papier.height()))
            format = QStringLiteral("format=") + QLatin1String(p.name);
    if (format.isEmpty()) format = QStringLiteral("groesse=%1x%2").arg(zahlText(v.papier.width()), zahlText(v.papier.height()));
    r += QStringLiteral("seite %1 ausrichtung=%2 rand=%3,%4,%5,%6\n")
             .arg(format, v.quer ? QStringLiteral("quer") : QStringLiteral("hoch"), zahlText(v.rand.left()),
                  zahlText(v.rand.top()), zahlText(v.rand.right()), zahlText(v.rand.bottom()));
    for (const TBand& b : v.baender) {
        r += QStringLiteral("band art=%1 hoehe=%2").arg(bandArtName(b.art), zahlText(b.hoehe));
        if (!b.name.isEmpty()) r += QStringLiteral(" name=") + wertText(b.name);
        if (b.dehnen) r += QStringLiteral(" dehnen=ja");
        if (b.neueSeite) r += QStringLiteral(" neueseite=ja");
        r += QLatin1Char('\n');
        for (const TKomponente& k : b.komponenten) {
            r += schluesselVon(komponentenArten(), k.art);
            r += QStringLiteral(" name=%1 x=%2 y=%3 b=%4 h=%5")
                     .arg(wertText(k.name), zahlText(k.rechteck.x()), zahlText(k.rechteck.y()),
                          zahlText(k.rechteck.width()), zahlText(k.rechteck.height()));
            if (!k.aktiv) r += QStringLiteral(" aktiv=nein");
            switch (k.art) {
            case TKomponentenArt::Label:
                r += schriftText(k);
                if (!k.text.isEmpty()) r += QStringLiteral(" text=") + wertText(k.text);
                break;
            case TKomponentenArt::Memo:
                r += schriftText(k);
                if (!k.zeilen.isEmpty()) r += QStringLiteral(" text=") + wertText(k.zeilen.join(QLatin1Char('\n')));
                break;
            case TKomponentenArt::RichText:
                r += schriftText(k);
                // The bytes are turned into text with cp1252ZuText for the file, and lies turns
                // them back with rtfBytes.
                if (!k.rtf.isEmpty()) r += QStringLiteral(" rtf=") + wertText(cp1252ZuText(k.rtf));
                break;
            case TKomponentenArt::Bild:
                // A picture file name is preferred. Otherwise the image is embedded as base64 PNG,
                // and a picture with neither writes no source at all.
                if (!k.bildDatei.isEmpty()) {
                    r += QStringLiteral(" datei=") + wertText(k.bildDatei);
                } else if (!k.bild.isNull()) {
                    r += QStringLiteral(" daten=") + QString::fromLatin1(bildDaten(k.bild, "PNG").toBase64());
                }
                break;
            case TKomponentenArt::Form:
                // Shapes always write all four attributes, including the defaults.
                r += QStringLiteral(" art=%1 rahmen=%2 fuellung=%3 breite=%4")
                         .arg(schluesselVon(formArten(), k.form), farbText(k.rahmenFarbe), farbText(k.fuellFarbe),
                              zahlText(k.rahmenBreite));
                break;
            }
            r += QLatin1Char('\n');
        }
    }
    return r.toUtf8();
}

// Returns true once schreibeDateiAtomar succeeds. Otherwise, if fehler is given, it is filled with
// the text schreibFehlerGrund makes from the reason.
bool speichereVorlage(const TVorlage& vorlage, const QString& pfad, QString* fehler)
{
    TSchreibFehler grund;
    if (schreibeDateiAtomar(pfad, schreibeVorlage(vorlage), &grund)) return true;
    if (fehler) *fehler = schreibFehlerGrund(grund);
    return false;
}

// Collects every component name of every band, in file order, with its case kept.
QStringList komponentenNamen(const TVorlage& vorlage)
{
    QStringList namen;
    for (const TBand& b : vorlage.baender)
        for (const TKomponente& k : b.komponenten) namen.append(k.name);
    return namen;
}
