#pragma once
// Taking an order back: the cancellation of a billed invoice and the move of
// an order to the recycle bin.
//
// A cancellation leaves two rows: the invoice, marked storniert = 1, and its
// counter-record: a copy of the invoice's row with auftragstyp -99,
// bezeichnung "Storno", the same invoice number, rechbetrag and rechbetrag2
// negated, gedrucktam 0, nfibu 0, created now by the current user, every
// other column copied with its stored value and kind (NULL stays NULL), and
// copies of the invoice's lines with nr -99 and no horse link (-1). The
// totals of a counter-record count negatively. Both rows are written in one
// transaction: a failure leaves neither.
//
// The recycle bin takes orders that carry no bookkeeping: a billed invoice
// (unless cancelled) and an order handed to the bookkeeping (nfibu) stay,
// so they never vanish from the lists, the dunning and the exports.
#include <QString>

class TDBase;

enum class TStornoPruefung { Moeglich, FehltDatensatz, IstStorno, NichtAbgerechnet, SchonStorniert };

struct TStornoStand {
    TStornoPruefung pruefung = TStornoPruefung::FehltDatensatz;
    QString rechnungsNr;
};

TStornoStand pruefeStorno(TDBase& db, qint64 auftragId);
// The message of a refusal ("Sie können ein Storno nicht stornieren." …);
// empty for Moeglich.
QString stornoMeldung(TStornoPruefung pruefung);
// The confirmation asked before: "Wollen Sie die Rechnung %s wirklich stornieren?".
QString stornoFrage(const QString& rechnungsNr);

// Cancels the invoice; the id of the counter-record. A refused one raises
// EFehler with its message and writes nothing.
qint64 storniereRechnung(TDBase& db, qint64 auftragId);

enum class TPapierkorbPruefung { Moeglich, FehltDatensatz, Abgerechnet, Gebucht };

TPapierkorbPruefung pruefePapierkorb(TDBase& db, qint64 auftragId);
QString papierkorbMeldung(TPapierkorbPruefung pruefung);

// The kind the recycle bin shows for an order, as the orders list pictures
// it: "Storno", "FiBu", "Bezahlt", "Rechnung", or "Auftrag".
QString papierkorbArt(TDBase& db, qint64 auftragId);

// Moves the order and its appointments to the recycle bin, with one row in
// papierkorb named by its invoice number (else its order number); one
// transaction. A refused order raises EFehler and stays.
void verschiebeInPapierkorb(TDBase& db, qint64 auftragId);
