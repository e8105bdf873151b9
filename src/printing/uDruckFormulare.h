#pragma once
// The forms of the print dialog: which forms each print context offers, in
// which order and under which caption, and which of them the program can
// fill. A form is filled by its filler (a TReportEreignisse over the data of
// the run); forms whose filler is not built yet are offered disabled.
#include "uDruckAnfrage.h"
#include "uReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TDBase;
class TDBTable;

struct TFormular {
    int nummer = 0;
    QString titel;        // translated caption
    bool gebaut = false;  // the program fills it
};

// The forms of a print context 1..17 in the dialog's order; none for 4 or
// an unknown context.
std::vector<TFormular> formulareDesKontexts(int druckTyp);
// The caption of a form ("Rechnung", "Pferde-Liste" …).
QString formularTitel(int formular);
bool istFormularGebaut(int formular);

bool istRechnungsFormular(int formular);  // 7, 34, 35 and the order receipt 25
bool istMahnFormular(int formular);       // 9, 33
// Forms that print documents of the print list.
bool istBelegFormular(int formular);
// The forms the dialog offers as PDF and e-mail: the invoice (7) and the
// dunning letter (9). Their other layouts print and preview only.
bool bietetPdfUndEmail(int formular);

// Template files. The working copy of a template lies in the report
// folder of the data folder (sReportPfad); it is the user's and is made from
// the original only when it is missing, so a new data folder prints at once.
// The original is the installed version's, read where the program lies
// (its "reports/original" folder) and never copied into the data folder, so
// it is never older than the program.
// The template of a form: the original with original, else the working
// copy (invoices, form 7: the order type's own template, rechnungsFormularName).
// A working copy that is missing and cannot be made from the original stays
// missing; fehler (when given) then says why, naming the file, and is
// empty otherwise.
QString vorlagenPfad(TDBase& db, int formular, bool original, const std::vector<aDruckList>& auftraege = {},
                     QString* fehler = nullptr);
// The templates an order type may name: those of the report folder and the
// shipped ones, each name once, sorted without regard to case.
QStringList verfuegbareVorlagen();
// Copies the original of a form over the working copy; false with a
// message when that fails.
bool kopiereOriginalVorlage(int formular);

// What a filler works on.
struct TFuellerKontext {
    TDBase& db;
    const TDruckAnfrage& anfrage;
    int formular = 0;
    bool commit = false;             // the output leaves the program: bill, stamp, archive
    TDBTable* daten = nullptr;       // the rows of a query-driven form
    qint64 hufprotokollPferd = -1;   // invoices: the horse of the hoof-protocol summary
    QByteArray briefText = {};       // serial letters: the template's text
};

// The filler of a form; none for forms not built.
std::unique_ptr<TReportEreignisse> erzeugeFueller(const TFuellerKontext& kontext);

// Forms whose filler belongs to another subsystem (the cash book's list and
// receipts) are filled by the filler it registers at start; the form then
// counts as built.
using TFuellerFabrik = std::function<std::unique_ptr<TReportEreignisse>(const TFuellerKontext& kontext)>;
void registriereFueller(int formular, TFuellerFabrik fabrik);
