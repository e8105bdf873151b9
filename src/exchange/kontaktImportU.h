#pragma once
// The contact import: the cards of a vCard file become new customers.
//
// Each card is read into the 56 contact fields an address book offers (the
// table kKontaktFelder, in the order the field chooser shows them); the
// mapping assigns a contact field to each of the 19 customer fields
// (kKundenZiele), at most one contact field per customer field.
//
// Where the fields come from: the name from N (family, given, prefix), FN
// as subject; a company's card (N empty, FN empty or the same as ORG) takes
// ORG as surname and no first name; any other card whose N has no family
// name takes surname and first name from FN, split as the contact list shows
// it ("Name, Vorname", else the last word as surname); addresses from ADR typed WORK, HOME or neither (PO box,
// extended, street, locality, region, postal code, country), the whole
// address from LABEL or joined from its parts; the first three EMAIL;
// phones from TEL by type (FAX before CELL before CAR before WORK before
// HOME; the first two of WORK and HOME; PREF for the main number; WORK with
// PREF for the company's main number; untyped for "Weiteres Telefon");
// ORG, ROLE (or TITLE), BDAY, URL (WORK, HOME, untyped), NOTE; customer
// number and account from X-TARNISEL-KUNDENNR and X-TARNISEL-KONTO, which
// our own export writes.
#include "uFortschritt.h"
#include "vCardU.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDBase;

inline constexpr int kAnzahlKontaktFelder = 56;
inline constexpr int kAnzahlKundenZiele = 19;

// Labels of the contact fields, index 0 .. 55.
const QStringList& kontaktFeldNamen();

struct TKundenZiel {
    const char* vorgabe;   // the contact label mapped by default; nullptr: none
    const char* text;      // the label shown
    const char* spalte;    // column of besitzer
};
const TKundenZiel& kundenZiel(int ziel);  // ziel 1 .. 19

// The 56 values of a card; a birthday as "dd.MM.yyyy", one without a year
// as "dd.MM.", or as the card has it when it is no date.
QStringList kontaktWerte(const TVCard& karte);
// What the contact list shows for a card: FN, else "Name, Vorname", else the
// company (ORG).
QString kontaktAnzeigeName(const TVCard& karte);
// Whether the card gives a surname (from N or FN); one without cannot become
// a customer, whom the customer window would refuse to save.
bool kontaktHatNamen(const TVCard& karte);

// Reads the cards of a vCard file. False with the message in fehler when the
// file is refused by leseDatei (no regular file, over the bound of a vCard
// file, unreadable), is empty, is no text, holds no card, or holds a card
// cut off before its END:VCARD (named by number and name): such a file was
// cut short, so none of it is taken.
bool leseKontaktDatei(const QString& pfad, QList<TVCard>& karten, QString& fehler);

// The mapping: for each contact field (index 0 .. 55) its target (1 .. 19),
// 0 when it fills nothing.
class TKontaktZuordnung {
public:
    // The default mapping: each target's default label, first field of that label.
    TKontaktZuordnung();
    int ziel(int feld) const { return m_ziel.at(feld); }
    // Maps the field to the target; a field that filled that target before
    // loses it. Target 0 unmaps the field.
    void setze(int feld, int ziel);

private:
    QList<int> m_ziel;
};

struct TKontaktImportErgebnis {
    int eingefuegt = 0;
    int ohneNamen = 0;      // chosen cards skipped because their row got no name
    int geburtstagOhneJahr = 0;  // customers whose birthday was left out for lack of a year
    QStringList weggelassen;  // "contact: value" of each birthday that is no date
    QString fehler;         // nothing was written when not empty
};

// Inserts the chosen cards (0-based indices) as new customers in one
// transaction, with the columns of the mapping and what ergaenzeNeuenKunden
// adds (person type unless status is -1, dates, user, debtor number with
// AutoDebitor), and reports each card done to fortschritt. A card whose row
// would get no name is skipped and counted; a birthday without a year is
// left out of its row and counted, one that is no date is left out and named
// in weggelassen. A card the database refuses is named by its number and
// name and the column in words; nothing is written then. Works on the
// database it is given.
TKontaktImportErgebnis importiereKontakte(TDBase& db, const QList<TVCard>& karten, const QList<int>& auswahl,
                                          const TKontaktZuordnung& zuordnung, int status,
                                          const TFortschritt& fortschritt = {});

// The final message of an import that succeeded: the count, the skipped
// cards, the birthdays without a year and the dropped values.
QString kontaktImportMeldung(const TKontaktImportErgebnis& ergebnis);
