/*
 * Keeps one process-wide settings record, built from systemLocale on first use and replaced as a
 * whole by uebernehmeFormatEinstellungen, and converts numbers, day numbers and amounts to and
 * from text with it. Parsing comes in two strictnesses: textZuZahl and datumTextZuDatum follow the
 * settings' separators exactly, while eingabeAlsZahl works the separators out from the typed text
 * itself. Conversions from a day number check istTagesnummer first and give invalid Qt values
 * outside that range. Amounts go through rundeBetrag before any cent or text form. Failures throw
 * EConvertError through the helpers in this file.
 */
#include "uFormat.h"

#include "uFehler.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

// Day 0 of every day number. daysTo counts from here, so the day after next is day 2.
const QDate kNullTag(1899, 12, 30);
constexpr qint64 kMsProTag = 86400000;

QChar ersterBuchstabe(const QString& text, QChar ersatz)
{
    // Qt gives separators as strings; an empty one takes the fallback character.
    return text.isEmpty() ? ersatz : text.front();
}

[[noreturn]] void keinGueltigerWert(const QString& text)
{
    throw EConvertError(_("'%s' ist kein gültiger Fließkommawert").replace(QLatin1String("%s"), text));
}

// The year of a two-digit year text: the one within 50 years of now.
int jahrAusZweiStellen(int zweistellig)
{
    // The current year's century plus the two digits, then moved by a century if that lands more
    // than 49 years ahead or more than 50 behind. For a current year ending in 30, "95" would land
    // 65 years ahead and moves back; "10" stays.
    const int diesesJahr = heute().year();
    int jahr = diesesJahr - diesesJahr % 100 + zweistellig;
    if (jahr > diesesJahr + 49)
        jahr -= 100;
    else if (jahr < diesesJahr - 50)
        jahr += 100;
    return jahr;
}

} // namespace

QLocale systemLocale()
{
    const QLocale system = QLocale::system();
    // The "C" locale has no language, so German separators and date format stand in for it.
    return system.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : system;
}

TFormatEinstellungen& formatEinstellungen()
{
    // Built once on the first call. uebernehmeFormatEinstellungen assigns into this same object,
    // so every later conversion sees the new settings.
    static TFormatEinstellungen einstellungen = formatAusLocale(systemLocale());
    return einstellungen;
}

void keinGueltigesDatum(const QString& text)
{
    throw EConvertError(_("'%s' ist kein gültiges Datum").replace(QLatin1String("%s"), text));
}

void keinGueltigerIntegerwert(const QString& text)
{
    throw EConvertError(_("'%s' ist kein gültiger Integerwert").replace(QLatin1String("%s"), text));
}

QString mitVierstelligemJahr(const QString& datumsFormat)
{
    QString ergebnis;
    // Each run of y of any length becomes "yyyy": "d.M.yy" gives "d.M.yyyy", and a lone y also
    // becomes four.
    for (qsizetype i = 0; i < datumsFormat.size();) {
        if (datumsFormat[i] != QLatin1Char('y')) {
            ergebnis += datumsFormat[i++];
            continue;
        }
        while (i < datumsFormat.size() && datumsFormat[i] == QLatin1Char('y'))
            ++i;
        ergebnis += QLatin1String("yyyy");
    }
    return ergebnis;
}

TFormatEinstellungen formatAusLocale(const QLocale& locale)
{
    TFormatEinstellungen e;
    e.dezimalTrenner = ersterBuchstabe(locale.decimalPoint(), QLatin1Char('.'));
    e.tausenderTrenner = ersterBuchstabe(locale.groupSeparator(), QLatin1Char(','));
    e.kurzesDatumsFormat = mitVierstelligemJahr(locale.dateFormat(QLocale::ShortFormat));
    e.datumTrenner = QLatin1Char('/');
    // The first non-letter of the format is the separator: "dd.MM.yyyy" gives '.', "M/d/yyyy"
    // gives '/'. A format made only of letters keeps '/'.
    for (QChar c : e.kurzesDatumsFormat) {
        if (!c.isLetter()) {
            e.datumTrenner = c;
            break;
        }
    }
    return e;
}

void uebernehmeFormatEinstellungen(const TFormatEinstellungen& einstellungen)
{
    formatEinstellungen() = einstellungen;
}

QString zahlZuText(double wert)
{
    return zahlZuText(wert, formatEinstellungen().dezimalTrenner);
}

QString zahlZuText(double wert, QChar dezimalTrenner)
{
    // NaN and the infinities are spelled out before any numeric formatting, which could not show
    // them with the settings' separator.
    if (std::isnan(wert))
        return QStringLiteral("NAN");
    if (std::isinf(wert))
        return wert > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (wert == 0)
        return QStringLiteral("0");
    // A whole number below 10^15 is written by %g with 15 digits as its
    // digits alone: written so without the general formatting, which costs
    // more than the rest of a typed record's value.
    if (std::abs(wert) < 1e15 && std::trunc(wert) == wert)
        return QString::number(qint64(wert));
    // %g with 15 digits switches to the exponent at the same places as the
    // general format we write; only the exponent's spelling differs.
    QString text = QString::number(wert, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        const QString mantisse = text.left(e);
        // The exponent is reparsed as an int, so Qt's "1e+20" becomes "1E20" and "1.5e-07" becomes
        // "1.5E-7".
        const int exponent = text.mid(e + 1).toInt();
        text = mantisse + QLatin1Char('E') + QString::number(exponent);
    }
    // QString::number always writes '.', so the separator is swapped in only here.
    text.replace(QLatin1Char('.'), dezimalTrenner);
    return text;
}

double textZuZahl(const QString& text)
{
    return textZuZahl(text, formatEinstellungen().dezimalTrenner);
}

double textZuZahl(const QString& text, QChar dezimalTrenner)
{
    // Accepts "12", "12.", ".5" and "1e5"; rejects signs alone, blanks inside and any grouping.
    static const QRegularExpression muster(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    QString cText = text.trimmed();
    if (dezimalTrenner != QLatin1Char('.')) {
        // With a separator other than '.', a point is rejected before the swap; otherwise "1.5"
        // would pass as 1.5 where the separator is ','.
        if (cText.contains(QLatin1Char('.')))
            keinGueltigerWert(text);
        cText.replace(dezimalTrenner, QLatin1Char('.'));
    }
    if (!muster.match(cText).hasMatch())
        keinGueltigerWert(text);
    bool ok = false;
    const double wert = cText.toDouble(&ok);
    // Text such as "1e400" matches the pattern but overflows, and is rejected here.
    if (!ok || !std::isfinite(wert))
        keinGueltigerWert(text);
    return wert;
}

namespace {

// The largest amount whose cents a double still holds exactly.
constexpr double kGroessteEingabe = 1e15;

// Digits grouped by threes: "1", "12", "1.234", "12.345.678".
bool gueltigeGruppen(QStringView ziffern, QChar gruppe)
{
    // Example with '.': "1.234" and "12.345.678" pass; "12.34" fails at its second group, ".234"
    // at its empty first one.
    const auto teile = ziffern.split(gruppe);
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const qsizetype laenge = teile[i].size();
        if (i == 0 ? (laenge < 1 || laenge > 3) : laenge != 3)
            return false;
    }
    return true;
}

} // namespace

std::optional<double> eingabeAlsZahl(const QString& text)
{
    // Captures 1 to 3 are the sign, the body of digits, points and commas, and the exponent.
    static const QRegularExpression form(
        QStringLiteral("^([+-]?)([0-9.,]*)([eE][+-]?[0-9]+)?$"));
    const QRegularExpressionMatch teile = form.match(text.trimmed());
    if (!teile.hasMatch())
        return std::nullopt;
    const QString rumpf = teile.captured(2);
    const qsizetype letzterPunkt = rumpf.lastIndexOf(QLatin1Char('.'));
    const qsizetype letztesKomma = rumpf.lastIndexOf(QLatin1Char(','));
    qsizetype dezimal = -1;
    QChar gruppe;
    // With both characters present, the later one is the decimal separator and must occur once:
    // "1.234,5" and "1,234.5" both give 1234.5. In "1,2.345" the ',' group is "1" then "2", which
    // gueltigeGruppen rejects.
    if (letzterPunkt >= 0 && letztesKomma >= 0) {
        dezimal = std::max(letzterPunkt, letztesKomma);
        gruppe = rumpf.at(std::min(letzterPunkt, letztesKomma));
        if (rumpf.count(rumpf.at(dezimal)) != 1)
            return std::nullopt;
    } else if (letzterPunkt >= 0 || letztesKomma >= 0) {
        // A single character occurring once is decimal, so "1.234" is 1.234. Occurring twice it
        // groups: "1.234.567" is 1234567.
        const QChar zeichen = letzterPunkt >= 0 ? QChar(QLatin1Char('.')) : QChar(QLatin1Char(','));
        if (rumpf.count(zeichen) == 1)
            dezimal = rumpf.indexOf(zeichen);
        else
            gruppe = zeichen;
    }
    const QStringView ganz = QStringView(rumpf).left(dezimal >= 0 ? dezimal : rumpf.size());
    const QStringView bruch = dezimal >= 0 ? QStringView(rumpf).mid(dezimal + 1) : QStringView();
    // Rejects "", "+", "." and ",".
    if (ganz.isEmpty() && bruch.isEmpty())
        return std::nullopt;
    if (!gruppe.isNull() && !gueltigeGruppen(ganz, gruppe))
        return std::nullopt;
    if (bruch.contains(QLatin1Char('.')) || bruch.contains(QLatin1Char(',')))
        return std::nullopt;
    // An empty whole part counts as 0, so ",5" gives "0.5".
    QString ganzZiffern = ganz.isEmpty() ? QStringLiteral("0") : ganz.toString();
    if (!gruppe.isNull())
        ganzZiffern.remove(gruppe);
    QString c = teile.captured(1) + ganzZiffern;
    if (!bruch.isEmpty())
        c += QLatin1Char('.') + bruch.toString();
    c += teile.captured(3);
    bool ok = false;
    const double wert = c.toDouble(&ok);
    // The limit applies after the exponent, so "1E16" is rejected just like a typed
    // seventeen-digit amount.
    if (!ok || !std::isfinite(wert) || std::fabs(wert) > kGroessteEingabe)
        return std::nullopt;
    return wert;
}

double eingabeZuZahl(const QString& text)
{
    const std::optional<double> wert = eingabeAlsZahl(text);
    if (!wert)
        keinGueltigerWert(text);
    return *wert;
}

double eingabeZuZahl(const QString& text, double leer)
{
    // A blank text returns leer without parsing; anything else goes through the throwing path.
    return text.trimmed().isEmpty() ? leer : eingabeZuZahl(text);
}

double tagesnummerAusDatum(const QDate& datum)
{
    // An invalid date maps to 0, the "no date" value.
    return datum.isValid() ? double(kNullTag.daysTo(datum)) : 0.0;
}

double tagesnummerAusDatumZeit(const QDateTime& zeitpunkt)
{
    if (!zeitpunkt.isValid())
        return 0.0;
    const double tage = tagesnummerAusDatum(zeitpunkt.date());
    const double anteil = double(zeitpunkt.time().msecsSinceStartOfDay()) / kMsProTag;
    // Before the zero day the fraction still counts forward within the day.
    return tage < 0 ? tage - anteil : tage + anteil;
}

QDate datumAusTagesnummer(double tagesnummer)
{
    // Straight from the day count: a local QDateTime would ask the time zone
    // (a file read) for every date of a list.
    if (!istTagesnummer(tagesnummer))
        return {};
    // trunc cuts toward zero: -1.25 names day -1 and 2.75 names day 2.
    return kNullTag.addDays(qint64(std::trunc(tagesnummer)));
}

const QString& sqlTagNachDemLetzten()
{
    static const QString text = QString::number(kTagNachDemLetzten, 'f', 1);
    return text;
}

bool istTagesnummer(double tagesnummer)
{
    // 1 January 1 to 31 December 9999, as far as dates of the program go.
    return std::isfinite(tagesnummer) && tagesnummer >= -693593.0 && tagesnummer < kTagNachDemLetzten;
}

QTime zeitAusTagesnummer(double tagesnummer)
{
    if (!istTagesnummer(tagesnummer))
        return {};
    // A fraction a hair below the next day (23:59:59.9996 rounds up to a
    // whole day) stays the last millisecond of its own day: the day number
    // names that day, and an end of day must not become the next day's 00:00.
    const double ganzeTage = std::trunc(tagesnummer);
    // A fraction of 0.99999999 gives 86399999.1 ms, rounded to 86399999. Anything that would round
    // to 86400000 is held at 23:59:59.999.
    const qint64 ms = std::min<qint64>(std::llround(std::fabs(tagesnummer - ganzeTage) * kMsProTag), kMsProTag - 1);
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

QDateTime datumZeitAusTagesnummer(double tagesnummer)
{
    if (!istTagesnummer(tagesnummer))
        return {};
    return QDateTime(datumAusTagesnummer(tagesnummer), zeitAusTagesnummer(tagesnummer));
}

QString datumZuText(double tagesnummer)
{
    return datumZuText(datumAusTagesnummer(tagesnummer));
}

QString datumZuText(const QDate& datum)
{
    return QLocale::c().toString(datum, formatEinstellungen().kurzesDatumsFormat);
}

QDate datumTextZuDatum(const QString& text)
{
    const TFormatEinstellungen& e = formatEinstellungen();
    QString reihenfolge; // the order of d, M and y in the short format
    // Keeps the first d, m and y in lower case: "dd.MM.yyyy" gives "dmy", "M/d/yyyy" gives "mdy".
    // A format lacking one of them falls back to "dmy".
    for (QChar c : e.kurzesDatumsFormat) {
        const QChar klein = c.toLower();
        if ((klein == QLatin1Char('d') || klein == QLatin1Char('m') || klein == QLatin1Char('y'))
            && !reihenfolge.contains(klein))
            reihenfolge += klein;
    }
    if (reihenfolge.size() != 3)
        reihenfolge = QStringLiteral("dmy");

    QStringList teile = text.trimmed().split(e.datumTrenner);
    // A trailing separator is dropped only when the year comes last; elsewhere the empty part
    // fails the digit check below.
    if (teile.size() == 3 && teile.last().isEmpty() && reihenfolge.back() == QLatin1Char('y'))
        teile.removeLast(); // "24.12." has no year
    if (teile.size() < 2 || teile.size() > 3)
        keinGueltigesDatum(text);

    // Without a year, this year's date (the clock read only then).
    int tag = 0, monat = 0, jahr = teile.size() == 2 ? heute().year() : 0;
    int stelle = 0;
    for (QChar art : reihenfolge) {
        if (art == QLatin1Char('y') && teile.size() == 2)
            continue;
        if (stelle >= teile.size())
            keinGueltigesDatum(text);
        const QString teil = teile[stelle++].trimmed();
        // Each part must be 1 to 4 ASCII digits, so signs, blanks inside and digits of other
        // scripts are rejected before toInt.
        bool ok = !teil.isEmpty() && teil.size() <= 4;
        for (QChar z : teil)
            ok = ok && z.isDigit() && z.unicode() < 128;
        if (!ok)
            keinGueltigesDatum(text);
        const int wert = teil.toInt();
        if (art == QLatin1Char('d'))
            tag = wert;
        else if (art == QLatin1Char('m'))
            monat = wert;
        else
            jahr = teil.size() <= 2 ? jahrAusZweiStellen(wert) : wert;
    }
    const QDate datum(jahr, monat, tag);
    // Values such as day 31 in February or month 13 give an invalid QDate and throw.
    if (!datum.isValid())
        keinGueltigesDatum(text);
    return datum;
}

double datumTextZuTagesnummer(const QString& text)
{
    return tagesnummerAusDatum(datumTextZuDatum(text));
}

double tagAusEingabe(const QString& text)
{
    const QString datum = text.trimmed();
    return datum.isEmpty() ? 0.0 : datumTextZuTagesnummer(datum);
}

QString tagText(double tag)
{
    // Negative day numbers, like 0, give an empty text.
    return tag > 0 ? datumZuText(tag) : QString();
}

double rundeBetrag(double betrag, int nachkommastellen)
{
    // Decimals are clamped to 0 to 9 so the factor stays a finite power of ten.
    const double faktor = std::pow(10.0, std::clamp(nachkommastellen, 0, 9));
    const double einheiten = betrag * faktor;
    // A few units in the last place of large values, at least 1e-7.
    const double schub = std::max(1e-7, std::abs(einheiten) * 1e-15);
    return std::round(einheiten + (einheiten >= 0 ? schub : -schub)) / faktor;
}

TCent inCent(double betrag)
{
    // 12.345 rounds to 12.35 first, so this gives 1235 cents rather than 1234.
    return qRound64(rundeBetrag(betrag) * 100.0);
}

double ausCent(TCent cent)
{
    return double(cent) / 100.0;
}

namespace {

// The rounded number with fixed decimals and the settings' decimal
// separator; the whole part grouped by thousands when asked.
QString festeZahl(double betrag, int nachkommastellen, bool tausender)
{
    // Decimals are capped at 6 here, below rundeBetrag's 9.
    const int stellen = qBound(0, nachkommastellen, 6);
    const double faktor = std::pow(10.0, stellen);
    const double skaliert = betrag * faktor;
    QString ziffern;
    bool negativ = false;
    // Below 9e17 the scaled value fits qint64. Padding to stellen+1 digits keeps a leading 0: 0.05
    // at two decimals is 5, padded to "005", which gives "0" and "05". The sign comes from the
    // rounded value, so -0.001 prints without a minus.
    if (std::abs(skaliert) < 9e17) {
        const qint64 ganz = std::llround(rundeBetrag(betrag, stellen) * faktor);
        negativ = ganz < 0;
        ziffern = QString::number(ganz < 0 ? -ganz : ganz).rightJustified(stellen + 1, QLatin1Char('0'));
    } else {
        // Beyond 64-bit cents the double holds no cents any more.
        negativ = skaliert < 0;
        // Shown from the scaled double directly, so the digits after the point may be only
        // approximate.
        ziffern = QString::number(std::abs(skaliert), 'f', 0);
    }
    const TFormatEinstellungen& f = formatEinstellungen();
    const QString vorne = ziffern.left(ziffern.size() - stellen);
    QString r;
    for (qsizetype i = 0; i < vorne.size(); ++i) {
        // A separator goes before each digit with a multiple of three digits left: "1234567" gives
        // 1, 234, 567.
        if (tausender && i > 0 && (vorne.size() - i) % 3 == 0) r.append(f.tausenderTrenner);
        r.append(vorne[i]);
    }
    if (stellen > 0) r.append(f.dezimalTrenner).append(ziffern.right(stellen));
    return negativ ? QLatin1Char('-') + r : r;
}

}  // namespace

QString betragZuText(double betrag, int nachkommastellen)
{
    return festeZahl(betrag, nachkommastellen, true);
}

QString festeZahlZuText(double wert, int nachkommastellen)
{
    return festeZahl(wert, nachkommastellen, false);
}

QString groesseZuText(qint64 bytes, TGroessenEinheit einheit, int nachkommastellen)
{
    // 1024 to the power of the enum's value: KB divides by 1024, MB by 1048576.
    return betragZuText(double(bytes) / std::pow(1024.0, int(einheit)), nachkommastellen);
}
