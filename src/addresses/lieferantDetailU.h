#pragma once
// lieferantDetailU: the suppliers (table lieferant) as the supplier window
// lists, shows and saves them: the list query, a supplier's row, the save
// with its creditor number and the move into the recycle bin. How other
// parts read a supplier is LieferantU's.
#include "uDB_Suche.h"

#include <QString>
#include <optional>

class TDBase;

// The current supplier of the supplier window (0 none).
extern int nAktLieferant;

struct TLieferantenListenFilter {
    QString suchtext;              // "A", "Sch", or the letter buttons' "I**J"
    QString sortFeld = QStringLiteral("name");
    bool aufsteigend = true;
};

// The live suppliers (never the reserved row 0), searched on the sort column
// (bound, umlauts folded) and sorted by it the German way; with einzelsatz
// only the supplier of that id.
TSqlBedingung baueLieferantenListenSQL(TDBase& db, const TLieferantenListenFilter& filter, bool einzelsatz = false, int id = 0);

struct TLieferantFelder {
    QString name, zusatz, strasse, plz, ort, telefon, fax, url, email;
    QString anrede, ansprechpartner, telefonPrivat, telefonHandy, aemail;
    QString erreichVon, erreichBis;        // "hh:mm", empty when not given
    QString zahlungsbed, zahlungsweise;
    QString skonto, skontotage;            // as typed ("2,5", "14")
    QString blz, bank, kontoNr, iban;
    QString kreditorNr;
};

// The supplier's row as the detail shows it (reachable hours "hh:mm", the
// discount in the user's number format, the bank code in groups while
// BLZAuto is on); nothing when no row has the id.
std::optional<TLieferantFelder> ladeLieferant(TDBase& db, int id);

struct TLieferantGespeichert {
    int id = 0;          // the saved supplier; 0 when nothing was saved
    QString fehler;      // what the user is told when nothing was saved
};
// Saves the fields as a new supplier (id 0) or over the stored one, in one
// transaction. An empty name writes nothing; a discount, discount-days or
// creditor number that is no number raises EConvertError before anything is
// written. The bank code is stored without blanks. With AutoKreditor 1 a new
// supplier draws the next creditor number of this computer's block and an
// existing one keeps its number whatever the field shows; with AutoKreditor
// 0 the field's number is stored (0 when blank). The bookkeeping export's
// mark fibu becomes 0 for a new supplier and -1 for a changed one, so the
// next export sends it again. With `gezeigt`, the fields as the window
// showed the stored supplier, only the columns whose value differs from what
// those would write are written: an unchanged save writes nothing (fibu
// included), and an empty field loaded from NULL stays NULL.
TLieferantGespeichert speichereLieferant(TDBase& db, const TLieferantFelder& felder, int id,
                                         const std::optional<TLieferantFelder>& gezeigt = std::nullopt);

// The creditor number the detail of a new supplier proposes: the next of
// this computer's block with AutoKreditor 1, else empty.
QString vorschlagKreditorNrFenster(TDBase& db);

// The supplier into the recycle bin (entry "Lieferant").
void verschiebeLieferantInPapierkorb(TDBase& db, int id, const QString& name);
