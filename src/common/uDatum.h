#pragma once
// The calendar vocabulary of the program: day and month names, the working
// date, the public holidays of a year, the time tables of the time pickers,
// week numbers, date arithmetic and small conversions between date values and
// texts. Date values are day numbers since 30 December 1899 with the time of
// day as fraction; 0 means no date.
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

struct TDatum {
    double datum = 0;
    QString datumText; // short date format
    std::uint16_t jahr = 0;
    std::uint16_t monat = 0;
    std::uint16_t tag = 0;
    std::uint16_t kw = 0; // ISO week of datum
};

// The working date: used instead of today by new records and overviews.
extern TDatum tdArbeitsdatum;
// The working date as a date; today (by the program's clock) while none is
// set, before the login.
QDate arbeitsdatumOderHeute();
// The date text of the login.
extern QString sLoginDatum;

// All six fields from a date value (time of day dropped).
TDatum tDatumAus(double datum);

// Name tables, Monday first; filled by ladeTagUndMonatsnamen after the
// language is known.
extern std::array<QString, 7> aTagNamen;
extern std::array<QString, 12> aMonatsNamen;
extern std::array<QString, 12> aMonatsKurz; // "Jan.", "Mär.", "Mai." ...
void ladeTagUndMonatsnamen();

// Holidays of one year: slot i of both tables belong together; a date of 0
// marks a free slot.
constexpr int kAnzahlFeiertage = 16;
extern std::array<double, kAnzahlFeiertage> aFeiertagDatum;
extern std::array<QString, kAnzahlFeiertage> aFeiertagName;
// Fills the holiday tables for the year of the date; with sLand "I" the
// Italian days replace some of the German ones. Outside the years 326 to 2498
// the days that depend on Easter stay free.
void fuelleFeiertage(double datum);
// The same days for any year without touching the tables: slot by slot, a
// date of 0 for a free slot.
struct TFeiertag {
    double datum = 0;
    QString name;
};
std::array<TFeiertag, kAnzahlFeiertage> feiertageDesJahres(double datum);
// Easter Sunday by Gauss' rule; day 0 and month 0 outside 326 to 2498.
void berechneOstern(int jahr, int& tag, int& monat);

// Time tables of the pickers.
extern const std::array<QString, 96> aViertelstunden; // "00:00" ... "23:45"
extern const std::array<QString, 24> aStunden;        // "00:00" ... "23:00"
// Entry i stands for (i + 1) * 15 minutes: "0.15h", "0.30h", "0.45h", "1h" ... "12h".
extern const std::array<QString, 48> aDauer;

// Templates of number circles: "{MM}" month without leading zero, "{*MM}" ->
// "%s" with the month handed out in monatText, "{Q}" quarter I-IV, "{JJ}" two-
// or else "{JJJJ}" four-digit year; each only at its first occurrence, from
// tdArbeitsdatum.
void ersetzeDatumsPlatzhalter(const QString& vorlage, QString& text, QString& monatText);

// Date arithmetic by calendar rules.
bool istSchaltjahr(int jahr);
int tageImMonat(int jahr, int monat);
double addiereTage(int jahr, int monat, int tag, int n);
double datumPlusTage(int n, double datum);
int wochentag(double datum); // 1 Monday ... 7 Sunday
// The weekday's name and the date: "Freitag, 17.05.2024".
QString tagesText(double tag);
int wochentagArbeitsdatum();
double wochenanfang(double datum); // the Monday of the week
int kalenderwoche(double datum);   // ISO 8601

enum TDatumsEinheit {
    deSekunden = 1,
    deMinuten = 2,
    deStunden = 3,
    deTage = 4,
    deWochen = 5,
    deMonate = 6,
    deJahre = 7,
};
// erstes minus zweites in the unit; an unknown unit gives 0.
int datumsDifferenz(int einheit, double erstes, double zweites);

// Sets monat to the first month of the quarter (and tag to 1), or for the
// kind "ende" to its last month and last day; datum and datumText stay.
void setzeQuartal(const QString& art, int jahr, int monat, TDatum& datum);
double datumAusTDatum(const TDatum& datum);

// Texts.
QString zeitZuText(double zeit);      // "09:05"
QString sekundenZuText(double zeit);  // whole seconds ":" milliseconds, "75:004"
QString zeitstempel();                // "2024-03-05- 9- 7- 3"
// The same moment for file names, every number zero-padded: no blank in a
// name that is copied to sticks and shown in messages.
QString dateiZeitstempel();           // "2024-03-05-09-07-03"
// Read as a date (a time after it is allowed and dropped) and written back in
// the short date format; throws EConvertError.
QString normalisiereDatum(const QString& text);
// Fixed-layout dates: "dd", "mm" and "yyyy" in the mask give the positions;
// throws EConvertError.
double textZuDatum(const QString& text, const QString& maske);
// The date in the short date format without its year, the separator before
// the year kept: "24.12." in German, "12/24/" in the US, "24/12/" in Britain;
// a format with the year in front drops the separator after it ("12-24").
QString datumOhneJahr(double datum);
// The reverse: such a text with the current calendar year, in the short date
// format ("24.12." -> "24.12.2024"); a text that is no such date stays as it is.
void datumMitJahr(const QString& text, const QString& unbenutzt, QString& ergebnis);

// A time field's text read as a time of day ("9", "14", "9:05", "09:05:30");
// invalid when it is none.
QTime leseUhrzeit(const QString& text);
// A time field's text completed and written back as hours and minutes ("9" ->
// "09:00", "14" -> "14:00"); empty when it is no time. An empty text stays empty.
QString normalisiereUhrzeit(const QString& text, bool& gueltig);
// "\"25\" ist keine gültige Uhrzeit!"
QString keineGueltigeUhrzeitMeldung(const QString& text);
