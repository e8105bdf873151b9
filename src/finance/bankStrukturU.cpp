/*
 * Reads a bank's structure ini file into THBCIDaten and turns the amount and date texts of that
 * bank's files into cents and QDate. ladeBankStruktur reads [Main], then [Aufbau], then [Felder],
 * collecting every fault as its own message instead of stopping at the first. The separators are
 * checked once all three are read, and missing field numbers are filled before the check that an
 * amount field is left. textZuBetrag and textZuBankDatum read only by the separators and mask of
 * the structure they are given.
 */
#include "bankStrukturU.h"

#include "uIni.h"
#include "uTextFormat.h"
#include "uTranslate.h"


namespace {

const QString kMain = QStringLiteral("Main");
const QString kAufbau = QStringLiteral("Aufbau");
const QString kFelder = QStringLiteral("Felder");

// A whole number in [min, max]; a missing key gives the default, anything
// else a fault naming the key.
int liesZahl(const TIniDatei& ini, const QString& abschnitt, const QString& schluessel, int vorgabe, int min,
             int max, QStringList& fehler)
{
    const QString text = ini.liesText(abschnitt, schluessel).trimmed();
    if (text.isEmpty())
        return vorgabe;
    bool ok = false;
    const int wert = text.toInt(&ok);
    // A text like "abc", or "300" for a range ending at 255, adds one message and gives the
    // default, so the keys after it are still read and checked.
    if (!ok || wert < min || wert > max) {
        fehler << formatiere(_("Der Wert „%s“ von %s ist keine Zahl von %d bis %d."),
                             {text, schluessel, min, max});
        return vorgabe;
    }
    return wert;
}

// One character; "TAB" or "\t" stands for a tab, which an ini line cannot
// hold visibly. A null QChar when the key is missing.
std::optional<QChar> liesZeichen(const TIniDatei& ini, const QString& schluessel, QStringList& fehler)
{
    const QString roh = ini.liesText(kAufbau, schluessel);
    if (roh.isEmpty())
        return QChar();
    if (roh.compare(QLatin1String("TAB"), Qt::CaseInsensitive) == 0 || roh == QLatin1String("\\t"))
        return QLatin1Char('\t');
    // "TAB" is matched before the length test, so that four-letter word is allowed, while ";;" or
    // "ab" is refused.
    if (roh.size() != 1) {
        fehler << formatiere(_("%s muss genau ein Zeichen sein, nicht „%s“."), {schluessel, roh});
        return std::nullopt;
    }
    return roh.at(0);
}

// The order of the steps matters: soll and haben first take f_betrag, so the third step only fires
// when f_betrag was missing. Example: f_soll=4 and f_haben=4 give fBetrag 4; f_soll=4 and
// f_haben=5 leave fBetrag at 255.
void fuelleLuecken(THBCIDaten& d)
{
    if (d.fSoll == kFeldFehlt)
        d.fSoll = d.fBetrag;
    if (d.fHaben == kFeldFehlt)
        d.fHaben = d.fBetrag;
    if (d.fBetrag == kFeldFehlt && d.fSoll == d.fHaben)
        d.fBetrag = d.fSoll;
    if (d.fName == kFeldFehlt)
        d.fName = d.fInfo;
}

void pruefeTrenner(THBCIDaten& d, QStringList& fehler)
{
    if (d.dezimaltrenner.isNull())
        fehler << _("Die Strukturdatei nennt keinen Dezimaltrenner (dezimaltrenner).");
    else if (d.dezimaltrenner != QLatin1Char(',') && d.dezimaltrenner != QLatin1Char('.'))
        fehler << formatiere(_("Der Dezimaltrenner „%s“ ist weder Komma noch Punkt."), {QString(d.dezimaltrenner)});
    // A missing thousands separator is skipped here, so a missing decimal separator is not also
    // reported as equal to it.
    if (!d.tausendertrenner.isNull() && d.tausendertrenner == d.dezimaltrenner)
        fehler << _("Dezimaltrenner und Tausendertrenner sind gleich.");
    if (!d.tausendertrenner.isNull() && d.tausendertrenner.isDigit())
        fehler << _("Der Tausendertrenner darf keine Ziffer sein.");
    // The field separator may also stand in the amounts ("," in "1.234,50"):
    // the file then quotes them, and a record whose amount it did not quote
    // has a field too many and is refused with its line.
    if (d.trennzeichen == QLatin1Char('"') || d.trennzeichen.isDigit() || d.trennzeichen.isNull())
        fehler << formatiere(_("„%s“ kann kein Feldtrenner sein."), {QString(d.trennzeichen)});
}

// 1 to 15 digits, optionally grouped by the thousands separator in threes.
bool ganzzahlTeil(QStringView teil, QChar tausender, qint64& wert)
{
    if (teil.isEmpty())
        return false;
    const bool gruppiert = !tausender.isNull() && teil.contains(tausender);
    int ziffern = 0;
    int gruppe = 0;
    bool ersteGruppe = true;
    wert = 0;
    for (const QChar c : teil) {
        if (gruppiert && c == tausender) {
            // The first group may hold 1 to 3 digits and each later group exactly 3; the last
            // group is checked after the loop. With "." as the separator: "1.234" gives 1234;
            // "12.34" fails at the end; "1234.567" fails at the separator. Text with no separator
            // at all is read ungrouped, e.g. "1234567".
            if (gruppe == 0 || (ersteGruppe ? gruppe > 3 : gruppe != 3))
                return false;
            ersteGruppe = false;
            gruppe = 0;
            continue;
        }
        // Non-ASCII digits, which isDigit accepts, are refused. The 15-digit cap keeps the value
        // below 10^15, so the later multiplication by 100 stays within qint64.
        if (!c.isDigit() || c.unicode() > 0x7f || ++ziffern > 15)
            return false;
        ++gruppe;
        wert = wert * 10 + (c.unicode() - '0');
    }
    return !gruppiert || gruppe == 3;
}

// Qt's mask from the structure's: "mm" is the month there, minutes in Qt.
QString qtMaske(const QString& maske)
{
    // "mm" is matched in any case, and every occurrence is replaced. So "dd.mm.yyyy" becomes
    // "dd.MM.yyyy" and "DD.MM.YY" becomes "dd.MM.yy", which means a mask can never ask for
    // minutes.
    QString m = maske;
    m.replace(QLatin1String("mm"), QLatin1String("MM"), Qt::CaseInsensitive);
    m.replace(QLatin1String("DD"), QLatin1String("dd"));
    m.replace(QLatin1String("YY"), QLatin1String("yy"));
    return m;
}

// Only masks without "yyyy" are shifted. "15.03.24" read as dd.MM.yy gives 1924, shifted to 2024;
// "01.01.75" gives 1975 and stays.
QDate mitJahrhundert(QDate datum, const QString& maske)
{
    // Qt reads "yy" as 19yy; bank files of this century mean 20yy.
    if (datum.isValid() && !maske.contains(QLatin1String("yyyy")) && datum.year() < 1950)
        return datum.addYears(100);
    return datum;
}

}  // namespace

TBankStruktur ladeBankStruktur(const QString& pfad)
{
    TBankStruktur s;
    s.pfad = pfad;
    const TIniDatei ini(pfad);
    s.vorhanden = ini.vorhanden();
    // A file that is simply absent has no read error, so it gives the defaults and no fault; a
    // file that exists but could not be read reports why.
    if (!s.vorhanden) {
        if (!ini.leseFehler().isEmpty())
            s.fehler << ini.leseFehler();
        return s;
    }
    THBCIDaten& d = s.daten;
    QStringList& f = s.fehler;
    d.name = ini.liesText(kMain, QStringLiteral("name"), d.name);
    d.konto = ini.liesText(kMain, QStringLiteral("konto"), d.konto);
    d.fuehrendeZeilen = liesZahl(ini, kAufbau, QStringLiteral("fuehrende_zeilen"), 0, 0, 255, f);
    d.summenZeilen = liesZahl(ini, kAufbau, QStringLiteral("summenzeilen"), 0, 0, 255, f);
    d.satzPro = ini.liesText(kAufbau, QStringLiteral("satz_pro"), d.satzPro);
    d.titelZeile = ini.liesBool(kAufbau, QStringLiteral("titel_zeile"), true);
    d.anzFelder = liesZahl(ini, kAufbau, QStringLiteral("anz_felder"), 0, 0, 255, f);
    d.prefixFeld = ini.liesText(kAufbau, QStringLiteral("prefix_feld"));
    d.postfixFeld = ini.liesText(kAufbau, QStringLiteral("postfix_feld"));
    d.formatDatum = ini.liesText(kAufbau, QStringLiteral("format_datum"));
    d.bankrefTag = ini.liesText(kAufbau, QStringLiteral("bankref_tag"), d.bankrefTag);
    // A missing trennzeichen keeps the default ';'. A missing decimal or thousands separator sets
    // the null QChar, which pruefeTrenner reports for the decimal separator and reads as "no
    // grouping" for the thousands separator. A faulty value (nullopt) leaves the field unchanged
    // and has already been reported.
    if (const auto t = liesZeichen(ini, QStringLiteral("trennzeichen"), f); t && !t->isNull())
        d.trennzeichen = *t;
    if (const auto t = liesZeichen(ini, QStringLiteral("dezimaltrenner"), f))
        d.dezimaltrenner = *t;
    if (const auto t = liesZeichen(ini, QStringLiteral("tausendertrenner"), f))
        d.tausendertrenner = *t;
    pruefeTrenner(d, f);

    // When anz_felder is missing (0), field 1 is still accepted and any higher number is reported
    // against 0 fields.
    const int letztes = qMax(1, d.anzFelder);
    const auto feld = [&](const char* schluessel) {
        // The range reaches 255 itself, which means "not in the file"; a missing key gives 255 as
        // well.
        const int nr = liesZahl(ini, kFelder, QString::fromLatin1(schluessel), kFeldFehlt, 1, kFeldFehlt, f);
        if (nr != kFeldFehlt && nr > letztes)
            f << formatiere(_("%s nennt Feld %d, die Datei hat nur %d Felder."),
                            {QString::fromLatin1(schluessel), nr, d.anzFelder});
        return nr;
    };
    d.fBuchungsdatum = feld("f_buchungsdatum");
    d.fInfo = feld("f_info");
    d.fBetrag = feld("f_betrag");
    d.fSoll = feld("f_soll");
    d.fHaben = feld("f_haben");
    d.fWaehrung = feld("f_waehrung");
    d.fName = feld("f_name");
    fuelleLuecken(d);
    // This runs after the gaps are filled, so a file naming only f_betrag passes, since fHaben has
    // taken it over.
    if (d.anzFelder == 0)
        f << _("Die Strukturdatei nennt keine Felder (anz_felder).");
    else if (d.fHaben == kFeldFehlt)
        f << _("Die Strukturdatei nennt kein Betragsfeld (f_haben oder f_betrag).");
    return s;
}

std::optional<TCent> textZuBetrag(const QString& text, const THBCIDaten& struktur)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return TCent(0);
    bool negativ = false;
    // A single sign is taken from either end: "12,50-" gives -1250. For "-12-", only the leading
    // sign is removed, and the trailing "-" makes ganzzahlTeil fail.
    if (t.startsWith(QLatin1Char('-')) || t.endsWith(QLatin1Char('-'))) {
        negativ = true;
        t = t.startsWith(QLatin1Char('-')) ? t.mid(1) : t.chopped(1);
    } else if (t.startsWith(QLatin1Char('+'))) {
        t = t.mid(1);
    }
    t = t.trimmed();
    // Without a decimal separator, every text that is not empty is refused.
    if (struktur.dezimaltrenner.isNull())
        return std::nullopt;
    // Only the first decimal separator splits the text; a second one falls into the fraction and
    // is refused there as a non-digit.
    const qsizetype komma = t.indexOf(struktur.dezimaltrenner);
    const QStringView ganz = komma < 0 ? QStringView(t) : QStringView(t).left(komma);
    const QStringView bruch = komma < 0 ? QStringView() : QStringView(t).mid(komma + 1);
    qint64 einheiten = 0;
    if (!ganzzahlTeil(ganz, struktur.tausendertrenner, einheiten))
        return std::nullopt;
    if (bruch.size() > 9)
        return std::nullopt;
    qint64 cent = 0;
    int stellen = 0;
    int rundung = 0;
    for (const QChar c : bruch) {
        if (!c.isDigit() || c.unicode() > 0x7f)
            return std::nullopt;
        // Only the third decimal decides the rounding, and further digits are ignored: "1,235"
        // gives 124 cents, "1,2349" gives 123. The rounding is applied to the magnitude before the
        // sign, so "-1,235" gives -124.
        if (stellen < 2)
            cent = cent * 10 + (c.unicode() - '0');
        else if (stellen == 2)
            rundung = c.unicode() - '0';
        ++stellen;
    }
    // "1,5" gives 150 cents. "1," gives 100, since its empty fraction counts as zero. ",50" is
    // refused because the integer part is empty.
    if (stellen == 1)
        cent *= 10;
    TCent betrag = einheiten * 100 + cent + (rundung >= 5 ? 1 : 0);
    return negativ ? -betrag : betrag;
}

QDate textZuBankDatum(const QString& text, const THBCIDaten& struktur)
{
    QString t = text.trimmed();
    // Quotes around the date are removed first, since the fields of a delimited file may be
    // quoted.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2).trimmed();
    // A set format_datum is the only mask tried; a text that does not fit it stays invalid, with
    // no fallback to the built-in forms.
    if (!struktur.formatDatum.isEmpty()) {
        const QString maske = qtMaske(struktur.formatDatum);
        return mitJahrhundert(QDate::fromString(t, maske), maske);
    }
    for (const QString& maske : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("dd.MM.yy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = mitJahrhundert(QDate::fromString(t, maske), maske);
        if (d.isValid())
            return d;
    }
    return {};
}
