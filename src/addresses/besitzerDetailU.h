#pragma once
// besitzerDetailU: what the customer window's detail does with a customer
// row (table besitzer): the texts its fields show, the save of a new or an
// existing customer with the copies of the name into the customer's horses
// and orders, the debtor number of a new customer, deactivation and the move
// into the recycle bin. The window only reads its fields into a
// TBesitzerFelder and shows what comes back.
//
// Fields are keyed by column name (as besitzerDetailSpalten lists them) and
// hold the text the field shows: dates in the short date format, numbers with
// the decimal comma, keineUStAngabe() for a VAT rate without override, flags "1"/"0",
// chosen lookup entries as their nid.
#include "uDB_Suche.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;

using TBesitzerFelder = QMap<QString, QString>;

// What a VAT field shows for a rate without override: "k. A." (English
// "n/a"). The save takes either text, and an empty field, as no override.
QString keineUStAngabe();

// The columns of the detail in the order the save writes them.
const QStringList& besitzerDetailSpalten();

// The customer's row as the detail shows it (with BLZAuto the bank codes in
// groups "123 456 78"); nothing when no row has the id.
std::optional<TBesitzerFelder> ladeBesitzerDetail(TDBase& db, int id);

// Whether the customer is deactivated (deaktiv = 1) and has a profile.
bool istBesitzerDeaktiv(const TBesitzerFelder& felder);
bool hatBesitzerProfil(const TBesitzerFelder& felder);

// The debtor number a new customer is offered: the next number of this
// computer's debtor block (StartDebitor, at least 1) above every debtor
// number and every whole-number customer number the block holds; nothing is
// drawn.
int naechsteDebitorNrVorschlag(TDBase& db);

struct TBesitzerGespeichert {
    int id = 0;          // the saved customer; 0 when nothing was saved
    QString fehler;      // what the user is told when nothing was saved
    QString debitorNr;   // a new customer's debtor and customer number as drawn
    QString kundenNr;
};

// Saves the fields as a new customer (id 0) or over the existing one, with
// the picture path (new customers only) and, in the same transaction, a
// stored customer's changed name copied into the owner text of the
// customer's horses (not a horse whose text is the name of another of its
// owners) and into the address of the customer's own orders (never supplier
// orders); a new customer has neither, so its save writes the row alone. A new
// customer with AutoDebitor draws its debtor number here, and its customer
// number becomes the same while it still shows the debtor number offered. An empty name, a failed update or insert write nothing and are
// reported in fehler. The IBANs are written as elektronischeIBAN (uIBAN.h)
// gives them. A field that is no date or number raises
// EConvertError before anything is written. With `gespeichert`, the stored
// customer as ladeBesitzerDetail reads it (the fields the user did not
// change carry its values), only the columns whose value differs from what
// it would write are written: an unchanged save writes nothing (the
// bookkeeping mark fibu included), an empty field loaded from NULL stays NULL.
TBesitzerGespeichert speichereBesitzer(TDBase& db, const TBesitzerFelder& felder, int id, const QString& foto = {},
                                       const std::optional<TBesitzerFelder>& gespeichert = std::nullopt);

// The quick insert of the new-customer dialog: person type (nStatus), the
// texts KundenNr, Anrede, Name, Vorname, Zusatz, Strasse, Land, PLZ, Ort,
// Telefon, email, Telefonhandy (only when given), the debtor number (DebitorNr, 0 when empty, drawn anew
// with AutoDebitor as above), the working date as the day of joining; the
// other columns keep their defaults.
TBesitzerGespeichert fuegeBesitzerKurzEin(TDBase& db, const TBesitzerFelder& felder);

// Appends the tag to the customer's tags (separated by a blank); the tags
// as they now stand. Engine errors are raised.
QString fuegeBesitzerTagHinzu(TDBase& db, int id, const QString& tag);

// The picture of a saved customer; an empty path removes it.
void setzeBesitzerFoto(TDBase& db, int id, const QString& datei);

// Writes deaktiv 1 or 0.
void setzeBesitzerDeaktiv(TDBase& db, int id, bool deaktiv);

// papierkorb 1 and the recycle bin row "Besitzer" with the name, now and
// the id, in one transaction.
void verschiebeBesitzerInPapierkorb(TDBase& db, int id, const QString& name);

// The queries of the customer window's choices and side lists, for the list
// and combo helpers: the payment kinds (nid, text) without the empty one; the
// distinct non-empty values customers hold in the column "unternehmen" or
// "position" (text; any other column gives an empty query); the customer's
// horses and stables, without those in the recycle bin.
TSqlBedingung zahlungsartenSQL();
TSqlBedingung besitzerTextwerteSQL(const QString& spalte);
TSqlBedingung besitzerPferdeSQL(int besitzerId);
TSqlBedingung besitzerStaelleSQL(int besitzerId);
