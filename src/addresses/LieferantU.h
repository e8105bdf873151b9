#pragma once
// LieferantU: how other parts read a supplier (table lieferant) — its address
// for documents of supplier orders, its name and its cash-discount terms —
// and the one way a new supplier is stored from the quick-entry dialog.
#include "uAdresse.h"

#include <QString>
#include <QtGlobal>

class TDBase;

// Fills the id, name (also both name forms), addition, street, postcode and
// town (joined and each alone), country, the creditor number as customer
// number, e-mail and bank; the salutation and the first name keep their
// contents; a missing row leaves the record as it was (false).
bool ladeAdresseLieferant(TDBase& db, int lieferantId, tAdresse& adresse);

// The supplier's name; "" when there is no such supplier. Read from the
// given database.
QString holeLieferantName(TDBase& db, int lieferantId);

// Cash-discount percent and days; 0 and 0 when there is no such supplier.
void holeLieferantSkonto(TDBase& db, int lieferantId, double& prozent, quint8& tage);

// What the new-supplier dialog collects. The one phone number is stored as
// the supplier's phone and as its contact person's private phone.
// Callers name the fields they have; the others stay empty.
struct TNeuerLieferant {
    QString name{};
    QString zusatz{};
    QString strasse{};
    QString land{};
    QString plz{};
    QString ort{};
    QString telefon{};
    QString anrede{};
    QString ansprechpartner{};
};

// The next free creditor number of this computer's block (StartKreditor
// when the block holds none); drawn in the transaction of the row that takes it.
qint64 naechsteKreditorNrImBlock(TDBase& db);

// The creditor number a new supplier will get when creditor numbers are
// drawn automatically (setting AutoDebitor 1), else 0: the next free one of
// this computer's block, so two computers never hand out the same number.
qint64 vorschlagKreditorNr(TDBase& db);

// Stores the supplier with its creation stamp and, when numbers are drawn
// automatically, the next creditor number of this computer's block (drawn in
// the same transaction). An empty name stores nothing: the user is told
// "Das Feld < Name > darf beim Lieferant nicht leer sein!" and the result is
// 0. Otherwise the new supplier's id.
int fuegeLieferantEin(TDBase& db, const TNeuerLieferant& lieferant);
