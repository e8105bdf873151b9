#pragma once
// The bookkeeping export run: the postings of a period (fibuBuchungU.h)
// become the booking file of the installation's target program, with the
// master data that program takes, and every record handed over is marked.
//
// A run is all or nothing. The lines are built first; a posting that cannot
// be written (an automatic account without a rule for its rate) refuses the
// whole run. The files are written under unfinished names, outside programs
// (the DATEV converter) run on them and must end well, then every exported
// record is marked inside one transaction (orders and cash entries with
// their posting kind, never lowering a mark; customers and suppliers whose
// master data went out with fibu 1); only after the COMMIT are the files
// renamed into place. Any failure before leaves no mark and no file, and the
// result says why. Postings of a record whose customer or supplier is gone,
// and orders without lines, are left out and the record stays unmarked.
// Every file is Windows-1252: a character the code page lacks becomes one
// "?" in every target, and the result counts the lines so changed.
//
// Targets, below the data folder:
//   "DATEV"     fibu/datev: buchung.txt and deb_kred.txt for the converter,
//               its settings DAMO32.INI and OUTPUT32.INI, the converter run
//               once for the master data (when there are persons) and once
//               for the bookings; its results (Damo32.prt, EV01, ED00001,
//               ED00002) and inputs are kept in a run folder
//               fibu/datev/<yyyy-MM-dd_HH.mm.ss>; the data-medium number and
//               the run log go into tarnisel_datev.ini.
//   "DATEVCSV"  fibu/datev/buchung.csv and deb_kred.txt, copied into a run
//               folder as above.
//   "Grips"     sGripsBuchungen, and the new customers into sGripsKostenstellen.
//   "Banana"    sBananaBuchungen, columns from fibu/banana/flexFibu.ini.
//   "FlexFibu"  fibu/flexfibu/<period>.csv, columns from fibu/flexfibu/flexFibu.ini.
//
// The DATEV converter and its settings (tarnisel_datev.ini, [Allgemein]):
//   Konverter      the converter program (default Damo32.exe in fibu/datev),
//                  started with the argument "/F:OPOS-ST-KNE" or
//                  "/F:FBOP-BW-KNE" in the DATEV folder, no shell
//   SelfId         the producer number written as ID-Nummer (default 0)
//   Datentraegernr the number of the last data medium; missing or -1: none yet
#include "fibuBuchungU.h"

#include <QString>
#include <QStringList>

class TDBase;

struct TFiBuErgebnis {
    bool ok = false;
    QString meldung;           // why the run failed
    QString warnung;           // what failed once the run was handed over (it stands)
    int anzahl = 0;            // booking lines written (header lines not counted)
    int personen = 0;          // persons of the master data written
    QString datei;             // the booking file
    QString laufVerz;          // the run folder (DATEV, DATEVCSV)
    int datentraegerNr = 0;    // the data medium of a converter run
    int ausgelassen = 0;       // postings left out: customer or supplier gone
    int ohnePosten = 0;        // billed orders without lines, left out
    int ersetzt = 0;           // lines whose characters outside Windows-1252 became "?"
};

// The run for einstellungen.system over the period of einstellungen.
TFiBuErgebnis exportiereFiBu(TDBase& db, const TFibuOptions& optionen, bool erneut,
                             const TFiBuEinstellungen& einstellungen);

// ---- Folders and files --------------------------------------------------------
// The file of that name in a bookkeeping folder, found whatever its case.
QString fibuDatei(const QString& ordner, const QString& name);
QString datevOrdner();                 // fibu/datev in the data folder
QString datevIni();                    // its tarnisel_datev.ini
QString flexFibuOrdner();              // fibu/flexfibu
QString bananaSpaltenDatei();          // fibu/banana/flexFiBu.ini
QString flexFibuSpaltenDatei();        // fibu/flexfibu/flexFibu.ini
QString datevKonverter();              // the converter program of the settings

// The converter's installation files that are missing from the DATEV folder
// (the converter program where the settings put it); empty when complete.
QStringList fehlendeDatevDateien();

// The key of a run folder: the date and time as yyyy-MM-dd_HH.mm.ss.
QString laufOrdnerName();
