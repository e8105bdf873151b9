#pragma once
// The horse lines of one record: an order's (vbauftragpferd) or a cash
// entry's (vbkassepferd). Deleting a stored line takes effect at once; new
// lines are stored together, dated with the working date. Each operation is
// one transaction. With the order services, because an order's lines and
// totals are theirs and they lie above the horses.
#include <QList>
#include <QString>

class TDBase;

enum class TPferdSatz { Auftrag, Kassenbuch };

struct TPferdZeile {
    qint64 nid = 0;       // the stored line; 0 for a line not stored yet
    int pferd = 0;
    QString name;
    double termin = 0;    // 0 none
};

// The record's lines with a horse, by horse name.
QList<TPferdZeile> holePferdZeilen(TDBase& db, TPferdSatz satz, qint64 satzId);
// The pages of an order in the orders window: its horse lines (also those
// without a horse or whose horse is gone), by date, then as written.
QList<TPferdZeile> ladeAuftragsPferdSeiten(TDBase& db, qint64 auftragId);
// The table of the record's horse lines: "vbauftragpferd" or "vbkassepferd".
QString pferdZeilenTabelle(TPferdSatz satz);
// The date of a stored line; 0 none.
double terminDerPferdZeile(TDBase& db, TPferdSatz satz, qint64 nid);
// The customer whose horses the record offers; 0 none.
qint64 kundeDesSatzes(TDBase& db, TPferdSatz satz, qint64 satzId);
// Deletes a stored line; an order's lines booked on it go with it, the
// order's totals are stored anew and its appointments get the remark of
// auftragsBemerkung. EFehler for an order that is billed or posted: nothing
// is deleted then.
void loeschePferdZeile(TDBase& db, TPferdSatz satz, qint64 satzId, qint64 nid);
// Stores one new line per horse (a horse may come twice) on the day; an
// order's appointments get the remark of auftragsBemerkung. EFehler as above.
void speichereNeuePferdZeilen(TDBase& db, TPferdSatz satz, qint64 satzId, const QList<int>& pferde, double tag);
// "Kunde => <customer link><br>Pferd(e) => <horse links>" of the order's
// customer and horses (by name; the line without a horse has no link).
QString auftragsBemerkung(TDBase& db, qint64 auftragId);
