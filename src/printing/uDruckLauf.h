#pragma once
// One output of the print dialog, from the data to the archive:
//  1. the form's data are prepared (an empty source stops here);
//  2. its template is loaded (a template that cannot be loaded stops here,
//     before anything is billed or stamped);
//  3. the report is laid out by the form's filler; for an output that
//     leaves the program (printer, PDF, e-mail) this happens inside one
//     transaction, in which the invoice fillers draw numbers, bill and stamp;
//  4. the pages go out: to the printer, to one PDF file, or for e-mail one
//     PDF file per document; the preview only shows them;
//  5. only when the printer accepted the job or every file is written, and
//     the run is recorded, is the transaction committed, otherwise rolled
//     back, so a failed output leaves nothing billed and nothing stamped;
//     then each document's pages are archived and, for e-mail, each
//     document's file is handed to the mail program with the document's
//     recipient. Paper whose record cannot be written is committed without
//     it and without archived copies: it cannot be called back.
// A number drawn by a run that fails is given back (the next run draws it
// again), unless its document may have left the program: the pages the
// printer took show it, so the run marks its transaction then, and a number
// whose COMMIT fails afterwards is kept (its row written again, the order
// left unbilled); the run's message names each such invoice with its order,
// so the user holds the paper back. Files and mails leave only after the
// COMMIT.
// A PDF file, and each archived copy, is written under its name with
// ".unfertig" appended and gets its own name only after the COMMIT: a crash
// before it leaves no file that shows a number the database never billed
// (and would give to the next order); the next start removes such leftovers
// (entferneUnfertigeBelege). A crash after it leaves billed numbers whose
// files the next login completes (vollendeUnfertigeBelege), so a billed
// invoice always has its document; the mails such a run never handed over
// the login names, for the user to send.
#include "uDruckAnfrage.h"
#include "uMail.h"
#include "uReportArchiv.h"
#include "uReportSeiten.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TDBase;

// The outputs that need windows or devices, given by the dialog.
struct TAusgabeWege {
    // Prints the pages; false with the reason when the job was refused.
    std::function<bool(const TReportDokument&, QString* fehler)> drucker;
    // Shows the pages until the preview is closed.
    std::function<void(const TReportDokument&)> vorschau;
    // Hands a message with its PDF to the mail program.
    std::function<bool(const TMail&, QString* fehler)> email = [](const TMail& e, QString* f) {
        return gibAnMailprogramm(e, f);
    };
    // The message of one document's PDF (order id, file), none to send no
    // mail for it. Unset: "<title> <number>", and an input box asks for an
    // address the recipient lacks.
    std::function<std::optional<TMail>(qint64 auftragId, const QString& pdf)> nachricht;
};

struct TDruckAuftragsDaten {
    int formular = 0;
    TAusgabeArt ausgabe = TAusgabeArt::Bildschirm;
    QString vorlage;                // full path of the template file
    QString titel;                  // the form's caption
    qint64 hufprotokollPferd = -1;  // invoices: the horse of the hoof-protocol summary
    // A PDF output goes to this file, replacing an older one, instead of a
    // free name in the PDF folder.
    QString pdfDatei;
};

struct TDruckLaufErgebnis {
    bool ausgegeben = false;     // the pages went out (or were shown)
    QStringList dateien;         // PDF files written
    QStringList archiv;          // archived documents
    int emails = 0;              // messages handed to the mail program
    TReportDokument dokument;    // the pages as laid out
};

TDruckLaufErgebnis fuehreDruckAus(TDBase& db, const TDruckAnfrage& anfrage, const TDruckAuftragsDaten& auftrag,
                                  const TAusgabeWege& wege);

// Removes the unfinished PDF and archive files that no recorded run names
// (a run killed before it recorded them cannot have committed), and the
// archive copies cut off while they were written. Called at the start, when
// no other instance of the program can be writing.
void entferneUnfertigeBelege();
// The recorded runs of this database: a run whose COMMIT happened (its mark
// is in the database) gets its unfinished files completed, named and
// archived as the run would have done: a PDF file that cannot take its name
// leaves no archived copy of its documents, and what could not be completed
// is shown in one message that names each file and the reason. The same
// message names the documents of an e-mail run whose mails were never handed
// over (number, customer, PDF file), so the user can send them; the login
// sends none. A run that was rolled back loses its files, so no file shows a
// number the database never billed. Runs of other databases wait for the
// login to theirs. Called after the login. The paths completed.
QStringList vollendeUnfertigeBelege(TDBase& db);

// The steps of a run at which the tests kill it: before the COMMIT, after it
// (before the actions that follow a COMMIT, such as the ini of the invoice
// numbers), after those actions, after the PDF files got their names, after
// the archived copies got theirs, while the run's record is cleared, once
// the unfinished archived copies are gone and before its unfinished PDF files
// go, after each mail of an e-mail run, and after a COMMIT that failed,
// before the numbers on paper are written again.
enum class TDruckSchritt { VorCommit, NachCommit, NachIni, NachUmbenennen, NachArchiv, BeimAufraeumen, NachEmail,
                           NachGescheitertemCommit };
extern std::function<void(TDruckSchritt)> fDruckHaltepunkt;

// Folders of the outputs in the data folder.
QString pdfOrdner();     // "PDF"
QString archivOrdner();  // "gedruckt"

// What a document's message needs of its order: the title ("Ihre Rechnung"
// for "< Neue Rechnung >"), the invoice number (the order number while it
// has none) and the recipient (the supplier of a supplier order, else the
// customer).
struct TBelegAngaben {
    QString titel;
    QString nummer;
    bool rechnung = false;  // it has an invoice number
    QString email;
    QString anrede;
    QString name;
    QString nameVorname;  // "Name, Vorname"
};
TBelegAngaben belegAngaben(TDBase& db, qint64 auftragId);

// A document's file name without extension: "Rechnung_RE10023" for an
// invoice, "Storno_RE10023" for its cancellation, the type's text and the
// order number otherwise; only letters,
// digits, "-", "_" and "." remain.
QString belegDateiName(TDBase& db, qint64 auftragId);
