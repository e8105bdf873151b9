#pragma once
// plzBlzU: lookups in the two read-only side databases of the country, the
// postcode database (DBase_PLZ, table plz: plz, ort) and the bank-code
// database (DBase_BLZ, table <country>_blz0004: blz, institutezkurz, ort,
// biccode, institutsniederlassung …). While a database is not open every
// lookup on it does nothing and finds nothing. Typed text reaches the
// queries as bound, LIKE-escaped parameters.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// ---- The side database files ------------------------------------------------
// The country code of the side databases: sLand, "D" when it is empty.
QString landKuerzel();
// Whether the login opened the side database (PLZAuto, BLZAuto).
bool plzDatenbankOffen();
bool blzDatenbankOffen();

// ---- Postcodes ----------------------------------------------------------------
struct TPLZOrt {
    QString plz;
    QString ort;
};

// The towns of a postcode (trimmed, compared exactly), each once, in the
// order of the database.
QStringList orteZuPLZ(const QString& plz);
// The postcodes of a town (trimmed, case ignored), each once, ascending.
QStringList plzZuOrt(const QString& ort);
// The rows whose postcode, or town, begins with the text.
std::vector<TPLZOrt> suchePLZ(const QString& anfang);
std::vector<TPLZOrt> sucheOrt(const QString& anfang);

// ---- Bank codes ---------------------------------------------------------------
struct TBankEintrag {
    QString blz;
    QString name;  // institutezkurz
    QString ort;
    QString bic;   // biccode
};

// The bank a lookup hands back to an address window (the lookup's own bank
// record, not the company's bank connection).
struct TBankBLZ {
    QString bic;
    QString name;
};

// The banks whose code begins with the code (blanks removed), ordered by
// short name.
std::vector<TBankEintrag> sucheBankenZuBLZ(const QString& blz);
// The banks whose short name begins with the text or whose branch
// (institutsniederlassung) ends with it.
std::vector<TBankEintrag> sucheBankenNachName(const QString& text);
// Every column of the first bank whose code begins with the code: name and
// value, in column order.
std::vector<std::pair<QString, QString>> bankDetails(const QString& blz);
// The date of the bank-code file the database was built from; invalid when
// unknown or the database is not open.
QDate blzStand();
// The line a choice list shows for a bank: "blz | bic | name (ort)".
QString bankAuswahlZeile(const TBankEintrag& bank);

// Chooses one of several banks: the question, the count text and one line
// per bank; the chosen index, nothing when cancelled.
using TBankAuswahl =
    std::function<std::optional<int>(const QString& frage, const QString& anzahl, const QStringList& zeilen)>;
// Installs the chooser (the windows install their dialog); none brings back
// the dialog service's list choice.
void setzeBankAuswahl(TBankAuswahl auswahl);

// Name and BIC of a bank code for an address window: nothing while the
// bank-code database is not open (the record stays as passed). Otherwise
// both are emptied; one bank gives its short name and BIC, several are
// offered through the chooser. When no name results (no bank, cancelled, a
// bank without short name) the name becomes aktuellerName, so the field
// keeps what the user typed. A database error is reported and ends in the
// same fallback.
void sucheBankZuBLZ(const QString& blz, const QString& aktuellerName, TBankBLZ& bank);
// The same in the form the bank fields of a window take (uBankFelder.h);
// while the database is not open the name stays aktuellerName and the BIC
// comes back empty, so the fields keep what they hold.
void sucheBankNameUndBIC(const QString& blz, const QString& aktuellerName, QString& name, QString& bic);
