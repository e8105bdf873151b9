#pragma once
// The unattended PDF runs of invoices (forms 7 and 34) and dunning letters
// (forms 9 and 33), as the print dialog's PDF and e-mail outputs and the
// orders window's "als PDF ausgeben" and "per Email versenden" start them.
// They lay out the same template pages as the printer and the preview, so
// paper, PDF and mail show one layout and the same amounts.
//
//   mode 1 (EineDatei): every document of the print list, in list order, in
//     one file "Rechnung.pdf" or "Mahnung.pdf" (the word translated) in the
//     data folder, replacing an older one; the opener opens it.
//   mode 2 (EmailJeBeleg): one file per document in the PDF folder, named
//     after the document and never reused, so a mail program that reads its
//     attachment late still attaches the right one; one message per
//     document to its recipient (the customer, for a supplier order the
//     supplier), which the mail program shows before it goes out.
//
// A run is one output of uDruckLauf.h: billing, first print dates and the
// dunning stamps happen inside its transaction and are committed only once
// every file is written; a file gets its own name only after the COMMIT.
// During the run no box waits for an answer: messages are collected and
// shown together once it is over (a question counts as answered No), and a
// recipient without an e-mail address gets the message without one, to be
// filled in in the mail program.
#include "uDruckLauf.h"

#include <QString>
#include <QStringList>

class TDBase;

enum class TPdfModus { EineDatei = 1, EmailJeBeleg = 2 };

struct TPdfLauf {
    int formular = 7;              // 7 or 34 invoices, 9 or 33 dunning letters
    TPdfModus modus = TPdfModus::EineDatei;
    QString vorlage;               // the template; empty: the form's own
    qint64 hufprotokollPferd = -1; // invoices: the horse of the hoof-protocol summary
};

struct TPdfLaufErgebnis {
    TDruckLaufErgebnis lauf;
    QStringList meldungen;  // what the run would have shown, in order
};

TPdfLaufErgebnis fuehrePdfLaufAus(TDBase& db, const TDruckAnfrage& anfrage, const TPdfLauf& lauf,
                                  const TAusgabeWege& wege = {});

// The files of mode 1: the data folder + translated "Rechnung" / "Mahnung" + ".pdf".
QString rechnungPdfDatei();
QString mahnungPdfDatei();
