#pragma once
// A statement row that pays no invoice (a bank charge, a supplier's direct
// debit) becomes an expense of the cash book through the cash entry dialog:
// dated by the row, its amount (without sign) and purpose filled in, and the
// supplier that was chosen the last time for the same payee name chosen
// again. Once the entry is saved, the row is booked and the pair of payee
// name and supplier is learned (table buchung_paare).
#include "kontoauszugU.h"
#include "uKassenEintragAufruf.h"

class TDBase;

// What the cash entry dialog is opened with for the row.
TKassenEintragAufruf kassenAufrufAusZeile(TDBase& db, const TAuszugsZeile& zeile);

// The supplier learned for the payee name; 0 when none (or it is gone).
qint64 gelernterLieferant(TDBase& db, const QString& zahlungsempfaenger);

// After the dialog saved the cash entry: the row's hash goes into buchung and
// the payee name is paired with the entry's supplier; one transaction.
void merkeKassenUebernahme(TDBase& db, const TAuszugsZeile& zeile, qint64 kassenId);
