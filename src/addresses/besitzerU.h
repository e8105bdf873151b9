#pragma once
// besitzerU: how every part of the program reads a customer (table
// besitzer): the address record, the name in three forms, the address block,
// the letter salutation, the open invoices, the customers of a horse or a
// stable, the duplicate check and small lookups. All functions work on the
// database they are given; a missing row never raises, it gives the neutral
// value named at each function. Errors of the engine reach the caller.
#include "uAdresse.h"
#include "uFarben.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TDBase;

// Fills every field: the id, salutation, name, first name, both name forms,
// addition, street, postcode and town (joined and each alone), country,
// customer number, e-mail and bank. A missing row leaves the record as it
// was (false).
bool ladeAdresseBesitzer(TDBase& db, int besitzerId, tAdresse& adresse);

// Mode 0: the name; 1: ", " and the first name added when there is one;
// 2 and above: then " (" customer number ")" when there is one. No row: "".
// Read from the given database.
QString holeBesitzerName(TDBase& db, int besitzerId, quint8 modus);

// Nine lines joined by a carriage return (no line break after the last):
// first name and name, addition, street, postcode and town, country,
// "Tel.: …", "Tel.-priv: …", "Mobil: …", "Email: …". No row: "".
QString holeAdressText(TDBase& db, int besitzerId);

// The letter salutation stored for the salutation in ZAnrede, in the
// language of the moment (briefanredeAnzeige), or the salutation itself when
// the table has none for it.
QString holeBriefanrede(TDBase& db, const QString& anrede);

// The letter salutations the general input dialog offers, in German:
// "Herrn", "Frau", "Familie", "Firma".
QStringList briefanredeVorschlaege();
// A letter salutation as ZAnrede.briefanrede keeps it: one of those in
// German, in whatever language of the program it was chosen or typed; any
// other text as it is.
QString briefanredeZumSpeichern(const QString& text);
// A stored letter salutation as the language of the moment shows it: one of
// those translated, written in any language; any other text as it is.
QString briefanredeAnzeige(const QString& gespeichert);

// Invoices of the customer that are billed and printed and are neither
// cancelled, paid nor in the recycle bin.
int zaehleOffenePosten(TDBase& db, int besitzerId);
// What a window shows for that count: "keine OP's", "1 OP", "3 OP's"; its
// marker is white without open items and red with them.
QString offenePostenText(int anzahl);
TFarbe offenePostenFarbe(int anzahl);

// One row of the customer list of a horse or a stable: a customer row
// (caption the customer number, the id, the display name with "(d) " for a
// deactivated customer, the person type's colour and text), followed by one
// phone row per phone number (caption "   Tel." …, no id, the number, the
// grey font colour "8421504"). Callers skip rows without id.
struct TBesitzerListenZeile {
    QString titel;
    QString id;
    QString text;
    QString farbe;
    QString typ;
};
// The customers of the horse (pferdId not 0), of the stable (stallId not 0)
// or all customers, by name, without the recycle bin and, unless wanted,
// without deactivated ones. Returns the number of customers.
int fuelleBesitzerListe(TDBase& db, QList<TBesitzerListenZeile>& zeilen, bool mitDeaktivierten, int pferdId,
                        int stallId);

// True when another customer (recycle bin and deactivated included) has the
// same trimmed name and first name; the user has then been shown "Kunde
// doppelt?" with that customer's address block.
bool pruefeBesitzerDoppelt(TDBase& db, const QString& name, const QString& vorname, int eigeneId);

// nid of the first person type whose text is one of the names; 0 when none.
int holePersonentyp(TDBase& db, const QStringList& namen);

// Price level (clamped to 1..5) and payment kind of the customer; no row
// gives 1 and 0.
void holePreisstufeZahlungsweise(TDBase& db, int besitzerId, quint8& preisstufe, quint8& zahlungsweise);

// Marks the customer (kunde true) or the horse as having a service profile
// (wert 1) or none (0).
void setzeProfilKennung(TDBase& db, bool kunde, quint8 wert, int id);

// The caption of the note editor for a new note of the customer.
QString neueNotizTitelBesitzer(TDBase& db, int besitzerId);

// The customer (for a supplier order: the supplier) of an order; 0 when the
// order does not exist.
int holeBesitzerVonAuftrag(TDBase& db, int auftragId);

// Removes the link of the customer to the stable (the stable stays).
void loescheStallVerbindung(TDBase& db, int besitzerId, int stallId);
