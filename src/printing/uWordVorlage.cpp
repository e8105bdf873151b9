/*
 * Fills a word processor template (.odt or .docx) for one customer. fuelleWordVorlage reads the
 * file, unpacks the ZIP archive, passes each entry whose name ends in ".xml" through ersetzeImXml,
 * repacks the entries and writes the result under a free name. Inside ersetzeImXml, TErsetzer cuts
 * the XML into markup and text pieces and decodes the entities of the text pieces. It then
 * collects the text pieces between separating markup into paragraph groups and replaces
 * placeholders in each group's joined text. The XML is rebuilt with only the changed pieces
 * escaped again. erstelleEinstellvertrag finds the template, loads the customer's address and
 * builds the values before calling fuelleWordVorlage.
 */
#include "uWordVorlage.h"

#include "besitzerKontaktU.h"
#include "besitzerU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uReportArchiv.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "uZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What a template may unpack to: a document of a few pages with pictures.
constexpr qint64 kHoechsteEntpackt = 256 * 1024 * 1024;

// One piece of an XML part: markup ("<…>", comments, declarations) or the
// text between two pieces of markup.
struct TXmlStueck {
    // anfang and laenge are offsets in UTF-16 units into the QString the piece was cut from; text
    // is true for character data and false for markup.
    qsizetype anfang = 0;
    qsizetype laenge = 0;
    bool text = false;
};

// Scans left to right, so the pieces cover the whole string in order, with no gap and no overlap.
// For "<a x='>'>b</a>" this gives the markup "<a x='>'>", the text "b" and the markup "</a>".
// CDATA counts as markup, so its content is never searched.
std::vector<TXmlStueck> zerlegeXml(const QString& xml)
{
    std::vector<TXmlStueck> stuecke;
    qsizetype i = 0;
    const qsizetype n = xml.size();
    while (i < n) {
        if (xml[i] != QLatin1Char('<')) {
            qsizetype ende = xml.indexOf(QLatin1Char('<'), i);
            if (ende < 0) ende = n;
            stuecke.push_back({i, ende - i, true});
            i = ende;
            continue;
        }
        qsizetype ende = -1;
        // Ends just past the closing sequence; when it is missing, the piece runs to the end of
        // the string.
        auto bis = [&](const char* schluss) {
            const qsizetype p = xml.indexOf(QLatin1String(schluss), i);
            return p < 0 ? n : p + qsizetype(qstrlen(schluss));
        };
        const QStringView ab = QStringView(xml).sliced(i);
        if (ab.startsWith(QLatin1String("<!--"))) {
            ende = bis("-->");
        } else if (ab.startsWith(QLatin1String("<![CDATA["))) {
            ende = bis("]]>");
        } else if (ab.startsWith(QLatin1String("<?"))) {
            ende = bis("?>");
        } else {
            // An attribute value may hold a ">".
            QChar anfuehrung;
            // A quote opens a value that runs to the same quote character; a ">" inside it does
            // not end the tag.
            for (qsizetype j = i + 1; j < n; ++j) {
                const QChar c = xml[j];
                if (!anfuehrung.isNull()) {
                    if (c == anfuehrung) anfuehrung = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    anfuehrung = c;
                } else if (c == QLatin1Char('>')) {
                    ende = j + 1;
                    break;
                }
            }
            // An unclosed tag takes the rest of the string as one markup piece.
            if (ende < 0) ende = n;
        }
        stuecke.push_back({i, ende - i, false});
        i = ende;
    }
    return stuecke;
}

// Decodes the five named entities and the decimal ("&#65;") and hex ("&#x41;") character
// references. "&lt;NAME&gt;" becomes "<NAME>". Anything else, such as "&nbsp;", keeps its "&"
// literally and is read on from the next character.
QString entschluessele(QStringView text)
{
    QString r;
    r.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            r += text[i];
            continue;
        }
        const qsizetype semikolon = text.indexOf(QLatin1Char(';'), i);
        // At most nine characters may lie between "&" and ";": with "&" at 0, a ";" at 10 is still
        // accepted, and one at 11 is not.
        if (semikolon < 0 || semikolon - i > 10) {
            r += text[i];
            continue;
        }
        const QStringView name = text.mid(i + 1, semikolon - i - 1);
        QString zeichen;
        if (name == QLatin1String("lt")) zeichen = QStringLiteral("<");
        else if (name == QLatin1String("gt")) zeichen = QStringLiteral(">");
        else if (name == QLatin1String("amp")) zeichen = QStringLiteral("&");
        else if (name == QLatin1String("quot")) zeichen = QStringLiteral("\"");
        else if (name == QLatin1String("apos")) zeichen = QStringLiteral("'");
        else if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x")) ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok);
            // Code 0 and values above 0x10FFFF leave zeichen empty, so the "&" stays as written.
            if (ok && code > 0 && code <= 0x10FFFF) zeichen = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
        if (zeichen.isEmpty()) {
            r += text[i];
            continue;
        }
        r += zeichen;
        // Together with the loop's ++i, reading resumes just after the ";".
        i = semikolon;
    }
    return r;
}

// Text as XML character data; characters XML does not allow are dropped.
QString alsXmlText(const QString& text)
{
    // Only &, < and > are escaped, because the result only ever replaces text pieces and never
    // attribute values.
    QString r;
    r.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('&')) r += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<')) r += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>')) r += QStringLiteral("&gt;");
        else if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        else if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) continue;
        else r += c;
    }
    return r;
}

// The element name of a tag, with "/" before it for an end tag.
QStringView elementName(QStringView markup)
{
    // Starts at 1 to skip "<" and stops at a blank, at ">" or at a "/" after the first place.
    // "<w:br/>" gives "w:br", and "</w:p>" gives "/w:p".
    qsizetype ende = 1;
    while (ende < markup.size() && !markup[ende].isSpace() && markup[ende] != QLatin1Char('>')
           && !(markup[ende] == QLatin1Char('/') && ende > 1))
        ++ende;
    return markup.mid(1, ende - 1);
}

// Markup after which a placeholder cannot go on: the end of a paragraph or
// heading, a line break, a tab, a space element.
bool trenntText(QStringView markup)
{
    static const char* const kTrenner[] = {"/w:p",    "w:br",     "w:tab",           "w:cr",    "/text:p",
                                           "/text:h", "text:tab", "text:line-break", "text:s"};
    const QStringView name = elementName(markup);
    for (const char* t : kTrenner)
        if (name == QLatin1String(t)) return true;
    return false;
}

// A text element of Word whose blanks at the ends a word processor would
// drop unless the element says to keep them.
bool istWordTextOhneLeerzeichen(QStringView markup)
{
    // The blank or ">" after "w:t" keeps "<w:tab>" and "<w:tbl>" from matching.
    return (markup.startsWith(QLatin1String("<w:t>")) || markup.startsWith(QLatin1String("<w:t ")))
           && !markup.contains(QLatin1String("xml:space"));
}

class TErsetzer {
public:
    // m_xml and m_werte are held by reference, so both must outlive ergebnis(). m_texte gets the
    // decoded text of the text pieces only; entries for markup stay empty.
    TErsetzer(const QString& xml, const TPlatzhalter& werte) : m_xml(xml), m_werte(werte), m_stuecke(zerlegeXml(xml))
    {
        m_texte.resize(m_stuecke.size());
        m_geaendert.assign(m_stuecke.size(), false);
        for (size_t i = 0; i < m_stuecke.size(); ++i)
            if (m_stuecke[i].text) m_texte[i] = entschluessele(QStringView(m_xml).mid(m_stuecke[i].anfang, m_stuecke[i].laenge));
    }

    // True once a placeholder was replaced.
    bool geaendert() const { return m_ersetzt; }

    QString ergebnis()
    {
        std::vector<size_t> absatz;  // the text pieces of the paragraph being read
        for (size_t i = 0; i < m_stuecke.size(); ++i) {
            // Markup that does not separate text, such as run starts or formatting, does not close
            // the group. This is what lets a placeholder split across runs be found.
            if (m_stuecke[i].text) absatz.push_back(i);
            else if (trenntText(quelle(i))) {
                ersetzeIn(absatz);
                absatz.clear();
            }
        }
        // This handles the text after the last separator, or the whole part when it has none.
        ersetzeIn(absatz);

        QString r;
        // The extra eighth is room for values longer than their placeholders.
        r.reserve(m_xml.size() + m_xml.size() / 8);
        for (size_t i = 0; i < m_stuecke.size(); ++i) {
            if (!m_stuecke[i].text) {
                const QStringView markup = quelle(i);
                // Before a changed text piece, "<w:t>" becomes "<w:t xml:space=\"preserve\">":
                // "xml:space" is inserted after the first four characters, so blanks at the ends
                // of a value survive.
                if (i + 1 < m_stuecke.size() && m_geaendert[i + 1] && istWordTextOhneLeerzeichen(markup))
                    r += markup.left(4).toString() + QStringLiteral(" xml:space=\"preserve\"") + markup.mid(4).toString();
                else
                    r += markup;
            } else {
                // Unchanged pieces are copied as written, entities included. Only changed pieces
                // are escaped again from their decoded text.
                r += m_geaendert[i] ? alsXmlText(m_texte[i]) : quelle(i).toString();
            }
        }
        return r;
    }

private:
    QStringView quelle(size_t i) const { return QStringView(m_xml).mid(m_stuecke[i].anfang, m_stuecke[i].laenge); }

    // The placeholder that starts at the position of the text, -1 for none.
    int platzhalterBei(const QString& text, qsizetype pos) const
    {
        // The first entry in list order that matches at pos wins.
        for (int k = 0; k < m_werte.size(); ++k)
            if (QStringView(text).mid(pos).startsWith(m_werte[k].first)) return k;
        return -1;
    }

    void ersetzeIn(const std::vector<size_t>& absatz)
    {
        // The paragraph's text and, per character, its piece and place there.
        QString zeile;
        // There is one entry per character of zeile, giving its piece and its offset in that
        // piece's text, so zeile and herkunft always have the same length. With "<NA" in piece 3
        // and "ME>" in piece 5, positions 0–2 map to piece 3 and positions 3–5 map to piece 5.
        std::vector<std::pair<size_t, qsizetype>> herkunft;
        for (size_t stueck : absatz) {
            const QString& t = m_texte[stueck];
            for (qsizetype j = 0; j < t.size(); ++j) herkunft.emplace_back(stueck, j);
            zeile += t;
        }
        // Found left to right; values are never searched again.
        std::vector<std::pair<qsizetype, int>> treffer;
        // Only places holding "<" are tried. After a hit the search goes on past the placeholder,
        // so hits never overlap.
        for (qsizetype pos = zeile.indexOf(QLatin1Char('<')); pos >= 0;) {
            const int k = platzhalterBei(zeile, pos);
            const qsizetype weiter = k >= 0 ? pos + m_werte[k].first.size() : pos + 1;
            if (k >= 0) treffer.emplace_back(pos, k);
            pos = zeile.indexOf(QLatin1Char('<'), weiter);
        }
        // Replaced right to left, so the places of the earlier ones stay.
        for (auto it = treffer.rbegin(); it != treffer.rend(); ++it) {
            const qsizetype von = it->first;
            const qsizetype bis = von + m_werte[it->second].first.size();
            // Characters are removed from the last one backward, so the offsets still to be used
            // in the same piece stay valid. In the example, piece 3 and piece 5 both become empty,
            // and the value is then inserted into piece 3 at offset 0; both pieces are marked
            // changed.
            for (qsizetype p = bis - 1; p >= von; --p) {
                const auto [stueck, stelle] = herkunft[size_t(p)];
                m_texte[stueck].remove(stelle, 1);
                m_geaendert[stueck] = true;
            }
            const auto [erstes, stelle] = herkunft[size_t(von)];
            m_texte[erstes].insert(stelle, m_werte[it->second].second);
            // This is set on any hit, even when the value equals its placeholder, so such a part
            // is encoded again.
            m_ersetzt = true;
        }
    }

    const QString& m_xml;
    const TPlatzhalter& m_werte;
    std::vector<TXmlStueck> m_stuecke;
    std::vector<QString> m_texte;
    std::vector<bool> m_geaendert;
    bool m_ersetzt = false;
};

}  // namespace

// The values are inserted as they are and never searched again. The horse count and the horse
// names each take a database query on adresse.id.
TPlatzhalter vertragsPlatzhalter(TDBase& db, const tAdresse& adresse, const TMandant& mandant, const QDate& heute)
{
    return {
        {QStringLiteral("<MAND_VORNAME>"), mandant.vorname},
        {QStringLiteral("<MAND_NAME>"), mandant.name},
        {QStringLiteral("<MAND_NAME_VOR>"), mandant.vollerName},
        {QStringLiteral("<MAND_STRASSE>"), mandant.strasse},
        {QStringLiteral("<MAND_PLZORT>"), mandant.plzOrt},
        {QStringLiteral("<ANREDE>"), adresse.anrede},
        {QStringLiteral("<VORNAME>"), adresse.vorname},
        {QStringLiteral("<NAME>"), adresse.name},
        {QStringLiteral("<STRASSE>"), adresse.strasse},
        {QStringLiteral("<PLZ>"), adresse.plz},
        {QStringLiteral("<ORT>"), adresse.ort},
        {QStringLiteral("<DATUM>"), datumZuText(heute)},
        {QStringLiteral("<ANZ_PFERDE>"), QString::number(zaehlePferdeVonBesitzer(db, adresse.id))},
        {QStringLiteral("<STR_PFERDE>"), holePferdeNamenVonBesitzer(db, adresse.id)},
    };
}

QByteArray ersetzeImXml(const QByteArray& xml, const TPlatzhalter& werte)
{
    // The part is read as UTF-8 and written back as UTF-8 only when something was replaced.
    const QString text = QString::fromUtf8(xml);
    TErsetzer ersetzer(text, werte);
    const QString ergebnis = ersetzer.ergebnis();
    // A part without placeholders keeps its very bytes.
    return ersetzer.geaendert() ? ergebnis.toUtf8() : xml;
}

bool istFuellbareVorlage(const QString& pfad)
{
    // Only the last suffix counts, in any case: "Vertrag.DOCX" is accepted, and "Vertrag.docx.bak"
    // is not.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    return endung == QLatin1String("odt") || endung == QLatin1String("docx");
}

QString fuelleWordVorlage(const QString& vorlage, const QString& ordner, const QString& basis, const TPlatzhalter& werte,
                          QString* fehler)
{
    // Every failure path goes through nein: it stores the reason when fehler is given and returns
    // an empty path.
    auto nein = [fehler](const QString& grund) {
        if (fehler) *fehler = grund;
        return QString();
    };
    const QString vorlageText = QDir::toNativeSeparators(vorlage);
    if (!istFuellbareVorlage(vorlage))
        return nein(_("Die Vorlage \"%1\" kann nicht gefüllt werden: nur Dokumente im Format .odt oder .docx.")
                        .arg(vorlageText));
    QString grund;
    const std::optional<QByteArray> inhalt = leseDatei(vorlage, TDateiArt::Dokument, &grund);
    if (!inhalt)
        return nein(_("Die Vorlage kann nicht gelesen werden.") + QLatin1Char('\n') + grund);
    // kHoechsteEntpackt bounds what the archive may unpack to; a refused archive yields grund in
    // the message.
    std::optional<std::vector<TZipEintrag>> eintraege = entpackeAlle(*inhalt, kHoechsteEntpackt, 10000, &grund);
    if (!eintraege) return nein(_("Die Vorlage \"%1\" ist kein lesbares Dokument: %2").arg(vorlageText, grund));
    // The name test ignores case. Every other entry, such as "mimetype" or pictures, is passed to
    // packeAlle as read.
    for (TZipEintrag& e : *eintraege)
        if (e.name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) e.daten = ersetzeImXml(e.daten, werte);
    QByteArray dokument;
    // packeAlle reports failure by throwing EFehler, whose message becomes the reason.
    try {
        dokument = packeAlle(*eintraege);
    } catch (const EFehler& e) {
        return nein(e.meldung());
    }

    // The ending keeps the template's suffix in its original case.
    const QString endung = QLatin1Char('.') + QFileInfo(vorlage).suffix();
    if (QString ordnerFehler; !legeOrdnerAn(ordner, &ordnerFehler)) return nein(ordnerFehler);
    // The message names the file and the system's reason (a full disk as such).
    const auto scheitert = [&nein](const QString& ziel, const QString& systemText, bool platteVoll) {
        return nein(dateiFehlerText(dateiNichtGeschrieben(ziel), systemText, platteVoll));
    };
    // Written under a name of its own first; the rename never replaces a
    // file that meanwhile took the free name, it takes the next one.
    for (int versuch = 0; versuch < 100; ++versuch) {
        const QString ziel = freierDateiName(ordner, basis, endung, QStringLiteral(".unfertig"));
        QFile unfertig(ziel + QStringLiteral(".unfertig"));
        // NewOnly fails when the file exists, so an open never truncates another file.
        if (!unfertig.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Taken meanwhile: the next free name; otherwise the folder refuses.
            if (QFileInfo::exists(unfertig.fileName())) continue;
            return scheitert(ziel, unfertig.errorString(), false);
        }
        // A short write or failed flush removes the partial file; a ResourceError is reported as a
        // full disk.
        if (unfertig.write(dokument) != dokument.size() || !unfertig.flush()) {
            const QString systemText = unfertig.errorString();
            const bool platteVoll = unfertig.error() == QFileDevice::ResourceError;
            unfertig.close();
            unfertig.remove();
            return scheitert(ziel, systemText, platteVoll);
        }
        unfertig.close();
        // QFile::rename fails when the target exists, so a name taken meanwhile leads to removing
        // the temporary file and trying the next free name. Any other rename failure also retries,
        // up to 100 attempts.
        if (QFile::rename(unfertig.fileName(), ziel)) return ziel;
        unfertig.remove();
    }
    // This is reached only after 100 attempts found no usable name.
    return nein(_("Im Ordner \"%1\" ist kein freier Dateiname zu finden.").arg(QDir::toNativeSeparators(ordner)));
}

QString erstelleEinstellvertrag(TDBase& db, int besitzerId, QString* fehler)
{
    QString grund;
    // When no template is found, grund may hold the reason why the sample could not be put in
    // place; it is appended to the message.
    const QString vorlage = einstellvertragVorlage(sDatenPfad, sProgPfad, &grund);
    if (vorlage.isEmpty()) {
        if (fehler) {
            *fehler = _("Im Ordner \"word\" des Datenordners liegt keine Vorlage \"Einstellvertrag.odt\".");
            // The sample that could not be put there, and why.
            if (!grund.isEmpty()) *fehler += QLatin1Char('\n') + grund;
        }
        return {};
    }
    tAdresse adresse;
    // A failed load of the address is reported as an unsaved customer, and nothing is written.
    if (!ladeAdresseBesitzer(db, besitzerId, adresse)) {
        if (fehler) *fehler = _("Der Kunde ist nicht gespeichert.");
        return {};
    }
    const QString ordner = desktopOderHeimordner();
    // Only the file-name part of the built path is kept as basis, because the folder is passed to
    // fuelleWordVorlage on its own.
    const QString basis = QFileInfo(einstellvertragDatei(ordner, adresse.name, adresse.vorname, QString())).fileName();
    // The date is today's date from jetzt(), and the company values come from the global Mandant.
    return fuelleWordVorlage(vorlage, ordner, basis, vertragsPlatzhalter(db, adresse, Mandant, jetzt().date()), fehler);
}
