#pragma once
// The chart of accounts: the accounts of table konten, the one chart row of
// table kontenrahmen (its name and the four default accounts: revenue at the
// first and at the second VAT rate, received payments and the cash book), and
// the chart's text files.
//
// Account numbers are whole numbers of 64 bits; they are kept as text in
// konten.KontoNr and listed in the order of that text (so 10000 comes before
// 8400, as the charts print them). Every change is one transaction; the
// reserved row 0 of either table is never shown, changed or deleted.
//
// Import file (".txt" or ".csv", UTF-8 or Windows-1252, one record a line):
//   Kontenrahmen=SKR03            line 1: the chart's name (the text after the first "=")
//   Standardkonto=8400            line 2: the revenue account of the first VAT rate
//   Standardkonto_Buchen=1200     line 3: the account of received payments
//   Standardkonto_Kasse=1000      line 4: the cash book's account
//   1000;Kasse;;Barkasse          from line 5: number (its digits); name; unused; remark
// Empty lines are skipped. The whole file is read and checked before anything
// changes: a file without the four header lines, a default that is no whole
// number, an account line without digits in its number or a file without
// accounts is refused with the line it failed on, and the chart stays as it
// was. An accepted file replaces every account and the name and three
// defaults of the chart in one transaction.
//
// Export file: one line per account in the order of the list, "number;name;
// remark;", Windows-1252 with CR LF (the GRIPS accounts file); semicolons and
// line breaks inside a name or remark become blanks. It has no header lines,
// so it is no import file.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;

struct TKonto {
    qint64 id = 0;          // konten.nID
    qint64 nummer = 0;      // the account number
    QString nummerText;     // as stored
    QString name;
    QString bemerkung;
};

struct TStandardkonten {
    QString name;                 // kontenrahmen.kontenrahmen
    qint64 erloese = 0;           // standardkonto (revenue at MwSt)
    qint64 erloese2 = 0;          // standardkonto2 (revenue at MwSt2)
    qint64 buchen = 0;            // standardkontobuchen (received payments)
    qint64 kasse = 0;             // standardkontokasse (cash book)
};

// The chart row (nid <> 0); zeros and an empty name without one.
TStandardkonten ladeStandardkonten(TDBase& db);
// The default cash account; 0 when none is set.
qint64 standardKontoKasse(TDBase& db);

// Every account (nID <> 0) in the order of its number's text.
QList<TKonto> holeKonten(TDBase& db);
// The chart window's list query: the accounts with number, name and remark,
// ordered by the number's text without leading blanks.
QString kontenListeSql();
std::optional<TKonto> holeKonto(TDBase& db, qint64 id);

// The picture of an account in the list: 0 a revenue default, 1 the
// payments default, 2 the cash default, -1 none; the first that holds wins.
int kontoBild(qint64 nummer, const TStandardkonten& standard);

// A number as typed: digits with an optional sign, blanks around allowed.
// Raises EConvertError "'%s' ist kein gültiger Integerwert" otherwise.
qint64 leseKontoNummer(const QString& text);

struct TKontoEingabe {
    qint64 id = 0;               // 0 a new account
    QString nummer;              // as typed
    QString name;
    QString bemerkung;
    // Defaults this account holds: each set to its number as saved (so a
    // default follows the account to a new number); false leaves it as it is.
    bool erloese = false;
    bool erloese2 = false;
    bool kasse = false;
    bool buchen = false;         // received payments
};
// Writes the account and the defaults chosen, in one transaction; the chart
// row is made when there is none. Returns the account's id. A number that is
// no whole number raises EConvertError and writes nothing. A change with
// `gezeigt`, the account as the dialog showed it, writes only the columns
// that differ from it: a name or remark left as shown stays as stored (NULL
// stays NULL, a trailing blank stays), and an unchanged dialog writes and
// journals nothing.
qint64 speichereKonto(TDBase& db, const TKontoEingabe& eingabe,
                      const std::optional<TKontoEingabe>& gezeigt = std::nullopt);
// Deletes the account (never row 0).
void loescheKonto(TDBase& db, qint64 id);

struct TKontenImport {
    bool ok = false;
    QString fehler;              // why the file was refused
    QString name;
    qint64 erloese = 0;
    qint64 buchen = 0;
    qint64 kasse = 0;
    QList<TKonto> konten;        // nummer, nummerText (digits only), name, bemerkung
};
// Reads and checks the lines of an import file; changes nothing.
TKontenImport leseKontenrahmen(const QStringList& zeilen);
// Reads the file (UTF-8, else Windows-1252) and checks it; a file leseDatei
// refuses is refused with its reason.
TKontenImport leseKontenrahmenDatei(const QString& pfad);
// Replaces the accounts and the chart row's name and three defaults by the
// checked import, in one transaction.
void uebernimmKontenrahmen(TDBase& db, const TKontenImport& import);

// The lines of the export.
QStringList exportZeilen(const QList<TKonto>& konten);
// Why the export cannot go to pfad because a folder (or another thing that
// is no file) bears its name: the whole message, asked before the question
// whether to replace the file; empty when the name is free or a file's.
QString kontenExportZielFehler(const QString& pfad);
// Writes the export file (replacing it); no file when there is no account.
// The number of lines written; -1 with fehler when the file could not be
// written or the name is refused (kontenExportZielFehler).
int exportiereKonten(TDBase& db, const QString& pfad, QString* fehler = nullptr);
