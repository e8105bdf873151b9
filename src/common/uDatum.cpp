/*
 * Holds the calendar state shared across the program: the working date, day and month names, and
 * the holidays of a year. It converts between day numbers, QDate/QTime and texts. Day numbers go
 * through datumAusTagesnummer and tagesnummerAusDatum, and 0 stands for "no date" in the results
 * of addiereTage and datumPlusTage. ladeTagUndMonatsnamen has to run before tagesText reads
 * aTagNamen, and fuelleFeiertage copies the result of feiertageDesJahres, whose Easter-based days
 * come from berechneOstern, into the global holiday arrays. Texts that cannot be read are passed
 * to keinGueltigesDatum.
 */
#include "uDatum.h"

#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// The working date; arbeitsdatumOderHeute treats a datum of 0 as unset and falls back to today.
// ersetzeDatumsPlatzhalter reads its month and year fields.
TDatum tdArbeitsdatum;
QString sLoginDatum;

// Empty until ladeTagUndMonatsnamen fills them; index 0 is Monday, matching QDate::dayOfWeek minus
// 1.
std::array<QString, 7> aTagNamen;
std::array<QString, 12> aMonatsNamen;
std::array<QString, 12> aMonatsKurz;

// Filled only by fuelleFeiertage; a slot with day number 0 and an empty name holds no holiday.
std::array<double, kAnzahlFeiertage> aFeiertagDatum{};
std::array<QString, kAnzahlFeiertage> aFeiertagName;

namespace {

// Offset of the first week by the weekday of 1 January, Sunday first.
constexpr int kWochenOffset[7] = {6, 7, 8, 9, 10, 4, 5};
// February has 28 days here; tageImMonat adds the leap day.
constexpr int kTageImMonat[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

QString zweistellig(int zahl)
{
    // The hours and minutes of every row of a day list: two digits without
    // the formatting machinery.
    if (zahl >= 0 && zahl < 100) {
        // For example, 7 becomes '0' and '7' without any format call.
        const QChar ziffern[2] = {QChar(u'0' + zahl / 10), QChar(u'0' + zahl % 10)};
        return QString(ziffern, 2);
    }
    // Reached only for negative numbers or numbers above 99, which then get the general padded
    // format.
    return QStringLiteral("%1").arg(zahl, 2, 10, QLatin1Char('0'));
}

QString uhrzeitText(int stunde, int minute)
{
    return zweistellig(stunde) + QLatin1Char(':') + zweistellig(minute);
}

// Replaces the first occurrence only; true when there was one.
bool ersetzeErstes(QString& text, const QString& suche, const QString& ersatz)
{
    const qsizetype pos = text.indexOf(suche);
    if (pos < 0)
        return false;
    text.replace(pos, suche.size(), ersatz);
    return true;
}

} // namespace

const std::array<QString, 96> aViertelstunden = [] {
    std::array<QString, 96> tabelle;
    // Slot i is quarter-hour i of the day, e.g. i = 37 gives 9 h 15 min, "09:15".
    for (int i = 0; i < 96; ++i)
        tabelle[i] = uhrzeitText(i / 4, i % 4 * 15);
    return tabelle;
}();

const std::array<QString, 24> aStunden = [] {
    std::array<QString, 24> tabelle;
    for (int i = 0; i < 24; ++i)
        tabelle[i] = uhrzeitText(i, 0);
    return tabelle;
}();

const std::array<QString, 48> aDauer = [] {
    std::array<QString, 48> tabelle;
    for (int i = 0; i < 48; ++i) {
        // The list starts at 15 minutes, not 0. The part after the dot is minutes, not a decimal
        // fraction: i = 5 gives 90 minutes, "1.30h"; i = 3 gives "1h"; i = 47 gives "12h".
        const int minuten = (i + 1) * 15;
        tabelle[i] = minuten % 60 == 0
                         ? QStringLiteral("%1h").arg(minuten / 60)
                         : QStringLiteral("%1.%2h").arg(minuten / 60).arg(minuten % 60);
    }
    return tabelle;
}();

TDatum tDatumAus(double datum)
{
    const QDate tag = datumAusTagesnummer(datum);
    TDatum ergebnis;
    // A day number with no valid date leaves every field at its default instead of filling in
    // partial values.
    if (!tag.isValid())
        return ergebnis; // no date: every field empty
    // The day number is rebuilt from the date, not copied from the argument.
    ergebnis.datum = tagesnummerAusDatum(tag);
    ergebnis.datumText = datumZuText(tag);
    ergebnis.jahr = std::uint16_t(tag.year());
    ergebnis.monat = std::uint16_t(tag.month());
    ergebnis.tag = std::uint16_t(tag.day());
    ergebnis.kw = std::uint16_t(kalenderwoche(ergebnis.datum));
    return ergebnis;
}

void ladeTagUndMonatsnamen()
{
    aTagNamen = {_("Montag"), _("Dienstag"), _("Mittwoch"), _("Donnerstag"),
                 _("Freitag"), _("Samstag"), _("Sonntag")};
    aMonatsNamen = {_("Januar"), _("Februar"), _("März"), _("April"), _("Mai"), _("Juni"),
                    _("Juli"), _("August"), _("September"), _("Oktober"), _("November"),
                    _("Dezember")};
    // The short name is the first three letters plus a dot, e.g. "Jan."; this depends on
    // aMonatsNamen having been filled just above.
    for (int i = 0; i < 12; ++i)
        aMonatsKurz[i] = aMonatsNamen[i].left(3) + QLatin1Char('.');
}

void berechneOstern(int jahr, int& tag, int& monat)
{
    tag = 0;
    monat = 0;
    // Outside the range the table covers, tag and monat stay 0, which feiertageDesJahres takes as
    // "no Easter".
    if (jahr < 326 || jahr > 2498)
        return;
    struct Konstanten { int bis, m, n; };
    // Century constants m and n of Gauss's Easter formula. The first row serves every year up to
    // 1582; each later row applies up to its bis year.
    static constexpr Konstanten kJahrhunderte[] = {
        {1582, 15, 6}, {1699, 22, 2}, {1799, 23, 3}, {1899, 23, 4}, {2099, 24, 5},
        {2199, 24, 6}, {2299, 25, 0}, {2399, 26, 1}, {2498, 25, 1},
    };
    int m = 0, n = 0;
    for (const Konstanten& k : kJahrhunderte) {
        if (jahr <= k.bis) {
            m = k.m;
            n = k.n;
            break;
        }
    }
    const int a = jahr % 19;
    const int b = jahr % 4;
    const int c = jahr % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    // Example for 2024: a = 10, b = 0, c = 1, m = 24, n = 5, d = 214 % 30 = 4, e = 33 % 7 = 5, so
    // tag = 22 + 4 + 5 = 31, which is 31 March.
    tag = 22 + d + e;
    monat = 3;
    if (tag > 31) {
        // A day past 31 March becomes an April date, e.g. d + e = 35 gives 26 April before the
        // correction below.
        tag = d + e - 9;
        monat = 4;
    }
    // These are the formula's two known exceptions: 26 April becomes 19 April, and 25 April with d
    // = 28 and a > 10 becomes 18 April.
    if (monat == 4 && tag == 26)
        tag = 19;
    if (monat == 4 && tag == 25 && a > 10 && d == 28 && jahr >= 1583)
        tag = 18;
}

std::array<TFeiertag, kAnzahlFeiertage> feiertageDesJahres(double datum)
{
    // Value-initialised, so every slot not set below holds day 0 and an empty name.
    std::array<TFeiertag, kAnzahlFeiertage> tage{};
    const auto setzeFeiertag = [&tage](int slot, double tag, const QString& name) { tage[slot] = {tag, name}; };
    // Only the year of the given day is used; every holiday is built in that year.
    const int jahr = datumAusTagesnummer(datum).year();
    auto tagImJahr = [jahr](int monat, int tag) { return tagesnummerAusDatum(QDate(jahr, monat, tag)); };

    setzeFeiertag(0, tagImJahr(1, 1), _("Neujahr"));
    setzeFeiertag(1, tagImJahr(5, 1), _("Tag der Arbeit"));
    setzeFeiertag(2, tagImJahr(10, 3), QStringLiteral("Nationalfeiertag"));
    setzeFeiertag(3, tagImJahr(11, 1), _("Allerheiligen"));
    setzeFeiertag(4, tagImJahr(12, 25), _("1. Weihnachtstag"));
    setzeFeiertag(5, tagImJahr(12, 26), _("2. Weihnachtstag"));
    setzeFeiertag(6, tagImJahr(8, 15), _("Mariä Himmelfahrt"));

    int osterTag = 0, osterMonat = 0;
    berechneOstern(jahr, osterTag, osterMonat);
    struct Osterbezug { int slot; int tage; const char* name; };
    // Offsets in days from Easter Sunday: Ascension is +39, Whit Sunday +49, Whit Monday +50,
    // Corpus Christi +60.
    static constexpr Osterbezug kOsterbezug[] = {
        {9, 0, "Ostersonntag"},         {10, -2, "Karfreitag"},     {11, 1, "Ostermontag"},
        {12, 39, "Christi Himmelfahrt"}, {13, 49, "Pfingstsonntag"}, {14, 50, "Pfingstmontag"},
        {15, 60, "Fronleichnam"},
    };
    // Years outside berechneOstern's range keep these seven slots empty.
    if (osterMonat != 0) {
        for (const Osterbezug& o : kOsterbezug)
            setzeFeiertag(o.slot, datumPlusTage(o.tage, tagImJahr(osterMonat, osterTag)), _(o.name));
    }

    // For Italy: slot 2 is replaced, slot 8 is added, slot 12 is reused for 25 April, and slots 7,
    // 10 and 15 are cleared, so Good Friday and Corpus Christi drop out.
    if (sLand == QLatin1String("I")) {
        setzeFeiertag(2, tagImJahr(6, 2), QStringLiteral("Festa della Repubblica"));
        setzeFeiertag(7, 0, QString());
        setzeFeiertag(8, tagImJahr(12, 8), QStringLiteral("Immacolata concezione"));
        setzeFeiertag(10, 0, QString());
        setzeFeiertag(12, tagImJahr(4, 25), QStringLiteral("Festa della Liberazione"));
        setzeFeiertag(15, 0, QString());
    }
    return tage;
}

void fuelleFeiertage(double datum)
{
    const auto tage = feiertageDesJahres(datum);
    // The globals are overwritten slot by slot, so every slot of the previous year is replaced.
    for (int slot = 0; slot < kAnzahlFeiertage; ++slot) {
        aFeiertagDatum[slot] = tage[slot].datum;
        aFeiertagName[slot] = tage[slot].name;
    }
}

void ersetzeDatumsPlatzhalter(const QString& vorlage, QString& text, QString& monatText)
{
    static const char* const kQuartale[] = {"I", "II", "III", "IV"};
    const int monat = tdArbeitsdatum.monat;
    const int jahr = tdArbeitsdatum.jahr;
    text = vorlage;
    monatText.clear();
    // The month is inserted without padding, e.g. 3, not 03.
    ersetzeErstes(text, QStringLiteral("{MM}"), QString::number(monat));
    // The placeholder becomes "%s" and monatText carries the month, leaving the caller to insert
    // it later.
    if (ersetzeErstes(text, QStringLiteral("{*MM}"), QStringLiteral("%s")))
        monatText = QString::number(monat);
    // Guards the table index; with month 0, from an unset working date, {Q} stays in the text.
    // Month 5 gives (5 - 1) / 3 = 1, which is "II".
    if (monat >= 1 && monat <= 12)
        ersetzeErstes(text, QStringLiteral("{Q}"), QLatin1String(kQuartale[(monat - 1) / 3]));
    // {JJJJ} is replaced only when no {JJ} was found; 2024 gives "24" or "2024".
    if (!ersetzeErstes(text, QStringLiteral("{JJ}"), zweistellig(jahr % 100)))
        ersetzeErstes(text, QStringLiteral("{JJJJ}"), QString::number(jahr));
}

bool istSchaltjahr(int jahr)
{
    // 1900 is not a leap year (divisible by 100), but 2000 is (divisible by 400).
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int tageImMonat(int jahr, int monat)
{
    if (monat < 1 || monat > 12)
        return 0;
    // A month outside 1 to 12 gives 0 days.
    return kTageImMonat[monat - 1] + (monat == 2 && istSchaltjahr(jahr) ? 1 : 0);
}

double addiereTage(int jahr, int monat, int tag, int n)
{
    // No month, or a step beyond the calendar the program knows: no date.
    constexpr int kMaxSchritt = 3700000; // about 10,000 years of days
    // These bounds keep the loops below short and the result inside QDate's years 1 to 9999; any
    // other input yields 0.
    if (monat < 1 || monat > 12 || jahr < 1 || jahr > 9999 || std::abs(n) > kMaxSchritt
        || std::abs(tag) > kMaxSchritt)
        return 0;
    int s = tag + n;
    // Walks forward a month at a time: the 30th of January plus 3 gives s = 33, minus 31 leaves 2,
    // so 2 February.
    while (s > tageImMonat(jahr, monat)) {
        s -= tageImMonat(jahr, monat);
        if (++monat > 12) {
            monat = 1;
            ++jahr;
        }
    }
    // Walks backward: the 1st of March 2024 minus 1 gives s = 0, then February adds 29, so 29
    // February.
    while (s <= 0) {
        if (--monat < 1) {
            monat = 12;
            --jahr;
        }
        s += tageImMonat(jahr, monat);
    }
    if (jahr < 1 || jahr > 9999)
        return 0;
    return tagesnummerAusDatum(QDate(jahr, monat, s));
}

double datumPlusTage(int n, double datum)
{
    const QDate tag = datumAusTagesnummer(datum);
    if (!tag.isValid())
        return 0;
    return addiereTage(tag.year(), tag.month(), tag.day(), n);
}

int wochentag(double datum)
{
    // QDate::dayOfWeek counts 1 for Monday to 7 for Sunday, and 0 for an invalid date.
    return datumAusTagesnummer(datum).dayOfWeek();
}

QString tagesText(double tag)
{
    const int wt = wochentag(tag);
    // A day number that is no date has no weekday.
    if (wt < 1 || wt > 7) return datumZuText(tag);
    return aTagNamen[std::size_t(wt - 1)] + QStringLiteral(", ") + datumZuText(tag);
}

QDate arbeitsdatumOderHeute()
{
    return tdArbeitsdatum.datum != 0 ? datumAusTagesnummer(tdArbeitsdatum.datum) : heute();
}

int wochentagArbeitsdatum()
{
    return wochentag(tdArbeitsdatum.datum);
}

double wochenanfang(double datum)
{
    const QDate tag = datumAusTagesnummer(datum);
    // Subtracts dayOfWeek - 1 days, so a Thursday (4) moves back 3 days to its Monday.
    return tagesnummerAusDatum(tag.addDays(1 - tag.dayOfWeek()));
}

int kalenderwoche(double datum)
{
    const QDate tag = datumAusTagesnummer(datum);
    if (!tag.isValid())
        return 0;
    const QDate neujahr(tag.year(), 1, 1);
    // kWochenOffset is indexed by dayOfWeek % 7, so Sunday is index 0. Then k / 7 gives the week.
    // For a Friday 1 January, k = 4, giving week 0.
    const int k = kWochenOffset[neujahr.dayOfWeek() % 7] + int(neujahr.daysTo(tag));
    const int woche = k / 7;
    if (woche == 0)
        return kalenderwoche(tagesnummerAusDatum(QDate(tag.year() - 1, 12, 31)));
    if (woche == 53) {
        const int silvester = QDate(tag.year(), 12, 31).dayOfWeek();
        // A year whose 31 December falls on Monday to Wednesday hands its last days to week 1 of
        // the next year.
        if (silvester == 7 || silvester <= 3)
            return 1;
    }
    return woche;
}

int datumsDifferenz(int einheit, double erstes, double zweites)
{
    // Date and time of day as written, without a local QDateTime: that would
    // ask the time zone for every value, and lists compare thousands.
    if (!istTagesnummer(erstes) || !istTagesnummer(zweites))
        return 0;
    const QDate datumA = datumAusTagesnummer(erstes);
    const QDate datumB = datumAusTagesnummer(zweites);
    // The result is erstes minus zweites, so it is positive when erstes is the later one.
    const qint64 tage = datumB.daysTo(datumA);
    const QTime ta = zeitAusTagesnummer(erstes);
    const QTime tb = zeitAusTagesnummer(zweites);
    // Example: erstes on 1 March at 10:00, zweites on 29 February at 12:30 gives tage 1, stunden
    // 24 + 10 - 12 = 22, and minuten 22 · 60 - 30 = 1290.
    const qint64 stunden = tage * 24 + ta.hour() - tb.hour();
    const qint64 minuten = stunden * 60 + ta.minute() - tb.minute();
    // Seconds across centuries do not fit an int: the result stops at its bounds.
    auto begrenzt = [](qint64 wert) {
        return int(std::clamp<qint64>(wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // Counts month boundaries crossed, ignoring the day: 31 January to 1 February counts as 1
    // month.
    const qint64 monate = (qint64(datumA.year()) - datumB.year()) * 12 + datumA.month() - datumB.month();
    switch (einheit) {
    case deSekunden: return begrenzt(minuten * 60 + ta.second() - tb.second());
    case deMinuten: return begrenzt(minuten);
    case deStunden: return begrenzt(stunden);
    case deTage: return begrenzt(tage);
    // Integer division truncates toward zero, so 13 days give 1 week and -13 give -1.
    case deWochen: return begrenzt(tage / 7);
    case deMonate: return begrenzt(monate);
    // Years are only the difference of the year numbers; months and days are not considered.
    case deJahre: return begrenzt(qint64(datumA.year()) - datumB.year());
    default: return 0;
    }
}

void setzeQuartal(const QString& art, int jahr, int monat, TDatum& datum)
{
    // This is the quarter's first month: month 8 gives 7 / 3 · 3 + 1 = 7.
    const int ersterMonat = (monat - 1) / 3 * 3 + 1;
    datum.jahr = std::uint16_t(jahr);
    datum.monat = std::uint16_t(ersterMonat);
    // Only "ende" selects the last day, e.g. 30 September for the third quarter; any other art
    // gives the first day. The day number and text fields of datum are left unchanged.
    if (art == QLatin1String("ende")) {
        datum.monat = std::uint16_t(ersterMonat + 2);
        datum.tag = std::uint16_t(tageImMonat(jahr, datum.monat));
    } else {
        datum.tag = 1;
    }
}

double datumAusTDatum(const TDatum& datum)
{
    return tagesnummerAusDatum(QDate(datum.jahr, datum.monat, datum.tag));
}

QString zeitZuText(double zeit)
{
    // Only hours and minutes appear in the text; an invalid time gives an empty text.
    const QTime t = zeitAusTagesnummer(zeit);
    if (!t.isValid())
        return {};
    return uhrzeitText(t.hour(), t.minute());
}

QString sekundenZuText(double zeit)
{
    // Whole seconds of the span, not the seconds field, so a run of 75 s
    // reads "75:000" rather than "15:000". A span that is no number reads 0.
    if (!std::isfinite(zeit))
        zeit = 0;
    // The span is in days, at 86,400,000 ms per day. 75 s comes to 75,000 ms, which reads
    // "75:000". The sign is dropped, and the cap of 1e9 days keeps the milliseconds well inside
    // qint64.
    const qint64 ms = std::llround(std::min(std::fabs(zeit), 1e9) * 86400000.0);
    return QStringLiteral("%1:%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QString zeitstempel()
{
    const QDateTime z = jetzt();
    return QString::asprintf("%d-%.2d-%.2d-%2d-%2d-%2d", z.date().year(), z.date().month(),
                             z.date().day(), z.time().hour(), z.time().minute(), z.time().second());
}

QString dateiZeitstempel()
{
    // Every field has fixed width, so these stamps sort by time as plain text.
    return jetzt().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
}

QString normalisiereDatum(const QString& text)
{
    const QString getrimmt = text.trimmed();
    // The date part ends at the first blank; everything after it must be a time.
    const qsizetype blank = getrimmt.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        const QString zeit = getrimmt.mid(blank + 1).trimmed();
        // The time is checked but is not part of the result, which holds only the normalised date.
        const bool zeitGueltig = QTime::fromString(zeit, QStringLiteral("H:mm")).isValid()
                                 || QTime::fromString(zeit, QStringLiteral("H:mm:ss")).isValid();
        if (!zeitGueltig)
            keinGueltigesDatum(text);
    }
    try {
        // A date with no blank is used whole.
        return datumZuText(datumTextZuDatum(getrimmt.left(blank < 0 ? getrimmt.size() : blank)));
    } catch (const EConvertError&) {
        keinGueltigesDatum(text);
    }
}

double textZuDatum(const QString& text, const QString& maske)
{
    const QString klein = maske.toLower();
    auto zahlAn = [&](const QString& teil) {
        // Positions are taken from the mask and applied to the text: mask "DD.MM.YYYY" and text
        // "05.03.2024" read dd at 0, mm at 3 and yyyy at 6.
        const qsizetype pos = klein.indexOf(teil);
        const QString ziffern = pos < 0 ? QString() : text.mid(pos, teil.size());
        // The field must have exactly the mask's length and contain only ASCII digits; a text
        // shorter than the mask fails here.
        bool ok = ziffern.size() == teil.size();
        for (QChar c : ziffern)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!ok)
            keinGueltigesDatum(text);
        return ziffern.toInt();
    };
    const QDate datum(zahlAn(QStringLiteral("yyyy")), zahlAn(QStringLiteral("mm")),
                      zahlAn(QStringLiteral("dd")));
    // Fields that are digits but form no date, such as 31.02., are refused here.
    if (!datum.isValid())
        keinGueltigesDatum(text);
    return tagesnummerAusDatum(datum);
}

namespace {

// The short date format without its year; the separator before the year
// stays ("dd.MM.yyyy" -> "dd.MM.", "M/d/yyyy" -> "M/d/"), a year in front
// goes with the separator after it ("yyyy-MM-dd" -> "MM-dd"). The year is
// taken out of the picture, never out of a date's text: where month and day
// have fewer digits than the picture's letters the year stands elsewhere.
QString formatOhneJahr(const QString& format)
{
    const qsizetype anfang = format.indexOf(QLatin1Char('y'));
    if (anfang < 0)
        return format;
    qsizetype ende = anfang;
    // Takes the whole run of y's, whether there are two or four.
    while (ende < format.size() && format[ende] == QLatin1Char('y'))
        ++ende;
    // A year at the front also takes the following separators, up to the next letter; a year at
    // the end leaves its separator in place.
    if (anfang == 0)
        while (ende < format.size() && !format[ende].isLetter())
            ++ende;
    return QString(format).remove(anfang, ende - anfang);
}

// The same for the settings in use; every row of the cash book asks.
const QString& kurzesFormatOhneJahr()
{
    static QString format;
    static QString ohneJahr;
    const QString& aktuell = formatEinstellungen().kurzesDatumsFormat;
    // The picture is recomputed only when the short date format setting has changed since the last
    // call.
    if (aktuell != format) {
        format = aktuell;
        ohneJahr = formatOhneJahr(aktuell);
    }
    return ohneJahr;
}

}  // namespace

QString datumOhneJahr(double datum)
{
    // The C locale keeps the text to the picture alone, independent of the system's language.
    return QLocale::c().toString(datumAusTagesnummer(datum), kurzesFormatOhneJahr());
}

void datumMitJahr(const QString& text, const QString& /*unbenutzt*/, QString& ergebnis)
{
    // Day and month read with the picture they were written with; the year
    // 2000 is a leap year, so that 29 February reads too.
    const QDate gelesen =
        QLocale::c().toDate(text + QStringLiteral("#2000"), kurzesFormatOhneJahr() + QStringLiteral("#yyyy"));
    // The year is replaced by the current one. 29 February in a non-leap year, or a text that
    // could not be read (month and day 0), gives an invalid date, and the text comes back
    // unchanged.
    const QDate datum(heute().year(), gelesen.month(), gelesen.day());
    ergebnis = datum.isValid() ? datumZuText(datum) : text;
}

QTime leseUhrzeit(const QString& text)
{
    QString vervollstaendigt = text;
    // One digit means hours: "9" becomes "09:00". Two digits mean hours as well: "14" becomes
    // "14:00". Padding comes before trimming, so " 9" becomes " 9:00", and after trimming "9:00".
    if (text.size() == 1)
        vervollstaendigt = QLatin1Char('0') + text + QLatin1String(":00");
    else if (text.size() == 2)
        vervollstaendigt = text + QLatin1String(":00");
    const QTime zeit = QTime::fromString(vervollstaendigt.trimmed(), QStringLiteral("H:mm"));
    // Seconds are accepted only when the shorter form fails.
    return zeit.isValid() ? zeit : QTime::fromString(vervollstaendigt.trimmed(), QStringLiteral("H:mm:ss"));
}

QString normalisiereUhrzeit(const QString& text, bool& gueltig)
{
    gueltig = true;
    // An empty field counts as valid and stays empty.
    if (text.isEmpty())
        return text;
    const QTime zeit = leseUhrzeit(text);
    gueltig = zeit.isValid();
    // Written as leseUhrzeit reads it, whatever the locale ("2:30 PM" would
    // be refused when the field is read back).
    return gueltig ? uhrzeitText(zeit.hour(), zeit.minute()) : QString();
}

QString keineGueltigeUhrzeitMeldung(const QString& text)
{
    // The message text is not passed through translation; the input is quoted as given.
    return QLatin1Char('"') + text + QStringLiteral("\" ist keine gültige Uhrzeit!");
}
