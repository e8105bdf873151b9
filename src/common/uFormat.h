#pragma once
// The formatting settings every number and date conversion of the program
// uses, and the conversions themselves. Dates are REAL day numbers since
// 30 December 1899; the fraction is the time of day; 0 means "no date".
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

struct TFormatEinstellungen {
    QChar dezimalTrenner = QLatin1Char(',');
    QChar tausenderTrenner = QLatin1Char('.');
    QChar datumTrenner = QLatin1Char('.');
    // Qt date picture with a four-digit year, e.g. "dd.MM.yyyy".
    QString kurzesDatumsFormat = QStringLiteral("dd.MM.yyyy");
};

// The user's own locale, whose separators and date format the settings take:
// the system's, German on a system without a language setting ("C"). It is
// not QLocale(): that one names days and months in the program's language
// (sprachLocale, uQtUebersetzung.h), while an English screen keeps
// "15.12.2026" and "1.234,56".
QLocale systemLocale();

// The settings in use; filled from systemLocale() on first use.
TFormatEinstellungen& formatEinstellungen();

// The settings of a locale, with the short date format forced to a
// four-digit year (Qt's German short format is "dd.MM.yy").
TFormatEinstellungen formatAusLocale(const QLocale& locale = systemLocale());
void uebernehmeFormatEinstellungen(const TFormatEinstellungen& einstellungen);

// "dd.MM.yy" -> "dd.MM.yyyy"; a picture that already has four y stays.
QString mitVierstelligemJahr(const QString& datumsFormat);

// Number -> text in the shortest general form with up to 15 significant
// digits: 1234.5, 0.1, 1E20, 1.5E-7 (exponent form from 1E15 and below 1E-4).
QString zahlZuText(double wert);
QString zahlZuText(double wert, QChar dezimalTrenner);

// Text -> number with the current (or the given) decimal separator; blanks at
// both ends are allowed, thousands separators are not.
// Throws EConvertError "'%s' ist kein gültiger Fließkommawert".
double textZuZahl(const QString& text);
double textZuZahl(const QString& text, QChar dezimalTrenner);

// A number as a user types it into a field, whatever the settings: "12,5",
// "12.5", "1.234,5", "1,234.5", " 7 ", "-0,005". With both a point and a
// comma in the text the last one is the decimal separator and the other
// groups thousands; one of them alone, once, is the decimal separator; alone
// more than once it groups thousands. Blanks at both ends are allowed, and
// so is an exponent ("1E5"), which stored numbers may carry. Amounts beyond a
// thousand billion are no such number: a double no longer holds their cents.
// Nothing for an empty text or one that is no such number.
std::optional<double> eingabeAlsZahl(const QString& text);
// The same for a field that must hold a number; empty gives `leer`.
// Throws EConvertError "'%s' ist kein gültiger Fließkommawert".
double eingabeZuZahl(const QString& text);
double eingabeZuZahl(const QString& text, double leer);

// Day numbers <-> Qt values. A day number that is not finite or lies outside
// the years 1 to 9999 is no date: it gives an invalid QDate/QDateTime (and an
// empty text), whatever a database or journal held.
bool istTagesnummer(double tagesnummer);
// The day number after 31 December 9999, the last day a date of the program has.
inline constexpr double kTagNachDemLetzten = 2958466.0;
// The same day number as an SQL literal ("2958466.0").
const QString& sqlTagNachDemLetzten();
double tagesnummerAusDatum(const QDate& datum);
double tagesnummerAusDatumZeit(const QDateTime& zeitpunkt);
QDate datumAusTagesnummer(double tagesnummer);
QDateTime datumZeitAusTagesnummer(double tagesnummer);
// The time of day of the fraction (invalid for no day number).
QTime zeitAusTagesnummer(double tagesnummer);

// Date text in the short date format <-> day number (whole day).
QString datumZuText(double tagesnummer);
QString datumZuText(const QDate& datum);
// Accepts day, month and year in the order of the short format; a missing
// year is the current one, a two-digit year lies within 50 years of now.
// Throws EConvertError "'%s' ist kein gültiges Datum".
double datumTextZuTagesnummer(const QString& text);
QDate datumTextZuDatum(const QString& text);
// A date as typed into a field: 0 for a blank text, else its day number
// (spaces around it ignored; EConvertError as above).
double tagAusEingabe(const QString& text);
// The date text of a day number; empty for none (0 or below).
QString tagText(double tag);

// The conversion errors (EConvertError) of a text that is no date or no
// integer, with the text in the message.
[[noreturn]] void keinGueltigesDatum(const QString& text);
[[noreturn]] void keinGueltigerIntegerwert(const QString& text);

// Money: every stored total and every printed or exported amount goes through
// here. Rounded to cents (or to the given number of decimals, four for a net
// price), half away from zero; the tiny nudge keeps amounts such as 0.285,
// which binary floating point holds as 0.28499…, rounding up.
double rundeBetrag(double betrag, int nachkommastellen = 2);

// Whole cents, as amounts are added, taxed and rounded; the database keeps
// REAL values, which pass through inCent and ausCent at the border.
using TCent = qint64;
// A stored or typed amount in cents (rundeBetrag to cents).
TCent inCent(double betrag);
// Cents as the REAL value the database and the exports keep.
double ausCent(TCent cent);

// An amount as documents and lists print it, and any other number shown with
// fixed decimals (a VAT rate, the sizes of groesseZuText): rounded half away
// from zero to the given decimals (from the decimal value, never through a
// float of 7 significant digits), with the thousands and decimal separators
// of the settings, never in exponent form: 123456.78 -> "123.456,78".
QString betragZuText(double betrag, int nachkommastellen = 2);
// The same without thousands separator, as the about box writes its
// technical figures (clock speed, memory, database size): 2096.024 ->
// "2096,024".
QString festeZahlZuText(double wert, int nachkommastellen);

// A size in bytes in kilo-, mega- or gigabytes of 1024, with that many
// decimals, in the settings' number format (betragZuText): 28 bytes as KB
// with three decimals is "0,027" in German; the unit is the caller's text.
enum class TGroessenEinheit { KB = 1, MB = 2, GB = 3 };
QString groesseZuText(qint64 bytes, TGroessenEinheit einheit, int nachkommastellen);
