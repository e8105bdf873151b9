#pragma once
// The bookkeeping settings and their files below the data folder (our ini
// class: keys without regard to case, Windows-1252 read):
//   fibu/datev/tarnisel_datev.ini    [Allgemein] RechInFiBu, KasseInFiBu,
//                                    RechNrAlpha, OPOSInFiBu (payments
//                                    received), Datentraegernr; [FiBu_Laeufe]
//   fibu/grips/tarnisel_grips.ini    [Allgemein] Verzeichnis, Buchungen,
//                                    Konten, Kostenstellen, Programm
//   fibu/banana/tarnisel_banana.ini  [Allgemein] Verzeichnis, Buchungen, Programm
// and the tax adviser's data in the chart row (kontenrahmen), written with
// the record writer (values bound, never pasted into a statement).
// Each save writes the file and the program-wide values together.
#include <QList>
#include <QString>

#include <optional>

class TDBase;

QString gripsIni();
QString bananaIni();

struct TFiBuAllgemein {
    bool rechnungen = true;      // RechInFiBu
    bool kasse = true;           // KasseInFiBu
    bool ohneBuchstaben = false; // RechNrAlpha
    bool zahlungen = false;      // OPOSInFiBu
};
TFiBuAllgemein fiBuAllgemein();   // from the program-wide values
// The three saves below: false when the file cannot be written, with the
// reason in fehler (TIniDatei::speicherFehlerText); the program-wide values
// change only when it was written.
bool speichereFiBuAllgemein(const TFiBuAllgemein& a, QString& fehler);

struct TDatevBerater {
    QString beraternummer;       // at most 7 characters
    QString beratername;
    QString anrede;
    QString namenskuerzel;
    QString email;               // BeraterEMail
    QString mandantennummer;     // at most 5 characters
};
// The first chart row's data; empty without a chart row.
TDatevBerater ladeDatevBerater(TDBase& db);
// Writes the data into every chart row (nid <> 0), in one transaction;
// without a chart row nothing changes. False when a row could not be written.
// Only what differs from `gezeigt`, the data as the dialog showed them, is
// written: a text left as shown stays as each row stores it (NULL stays
// NULL, a trailing blank stays), and an unchanged dialog writes and journals
// nothing.
bool speichereDatevBerater(TDBase& db, const TDatevBerater& b, const std::optional<TDatevBerater>& gezeigt);

struct TGripsEinstellungen {
    QString verzeichnis, buchungen, konten, kostenstellen;
};
TGripsEinstellungen gripsEinstellungen();
bool speichereGrips(const TGripsEinstellungen& g, QString& fehler);

struct TBananaEinstellungen {
    QString verzeichnis, buchungen;
};
TBananaEinstellungen bananaEinstellungen();
bool speichereBanana(const TBananaEinstellungen& b, QString& fehler);

// The programs the bookkeeping window starts: the key Programm of the
// GRIPS or Banana file, by default buch.exe or banana50.exe in their folder.
QString gripsProgramm();
QString bananaProgramm();

// ---- The overview of past runs ------------------------------------------------
struct TFiBuLaufZeile {
    QString nr, datum, typ, anzahl, verzeichnis;  // the list's columns
    QString ordner;      // the run folder, or the folder of the file
    QString datei;       // the file of a "Flex" or "Banana" row
};
// The rows for the target program: DATEV the run log (0 to Datentraegernr),
// DATEVCSV the run folders below fibu/datev ("SELF" with buchung.txt,
// "CSV" with buchung.csv, "?" otherwise), Banana the .txt files of its
// folder, others the .csv files of fibu/flexfibu. Counts are line counts.
QList<TFiBuLaufZeile> fiBuUebersicht(const QString& system);
// The files a row's buttons open. The protocol and the bookings: the path
// in the run folder also when the file is missing there (a "?" row, a run
// whose protocol is gone), so that the message can name it; empty for a row
// that names no folder. The master data: the file there is, empty when the
// run has none.
QString protokollDatei(const TFiBuLaufZeile& z);
QString buchungsDatei(const TFiBuLaufZeile& z);
QString stammDatei(const TFiBuLaufZeile& z);
