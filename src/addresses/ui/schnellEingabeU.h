#pragma once
// What the two quick entries write, without a window: a new customer with his
// horses and their stable, and a job typed as free text (customer, animal,
// order with one treatment line). Each save is one transaction: every row is
// written, or, when any step fails, none.
//
// Beside the customer windows and not in the customer services because the
// horses, their shoeing appointments and the order are written through the
// horse, planner and order services, which lie above the customers.
#include "besitzerDetailU.h"
#include "geldU.h"
#include "stallU.h"

#include <QList>
#include <QString>

// One horse page of the quick entry.
struct recPferd {
    QString name;
    int rassenIndex = -1;            // nid of zPferderassen; -1 none
    QString rasse;                   // the breed's text
    double alter = -1;               // years; -1 when empty
    int beschlagsrhythmus = -1;      // nid of zBeschlagsrhythmus; -1 none
    QString rhythmus;                // the rhythm's text
    double naechsterBeschlag = -1;   // day number; -1 when empty
};

struct TSchnellEingabe {
    TBesitzerFelder kunde;           // as fuegeBesitzerKurzEin takes them
    int stallId = 0;                 // a stable picked from the list; 0: the fields below
    TStallFelder stall;              // a new stable; an empty name means no stable
    QList<recPferd> pferde;          // the horse pages in page order
    int gezeigteSeite = 0;           // index of the page shown (its name is required)
};

struct TSchnellGespeichert {
    int besitzerId = 0;              // 0 when nothing was saved
    int stallId = 0;                 // 0 without stable
    QList<int> pferdIds;             // in page order
    QString fehler;                  // what the user is told when nothing was saved
};

// Writes the customer, the stable (a new one, or the link to the picked one)
// and per horse page with a name the horse, its shoeing series and
// appointment (with a next shoeing date), its owner link and its stable link,
// in this order. An empty customer name or an empty name on the page shown
// writes nothing; other pages without a name are skipped.
TSchnellGespeichert speichereSchnelleingabe(const TSchnellEingabe& eingabe);

// The quick entry from free text.
struct TSchnellAuftragEingabe {
    // Customer: picked (kundeAusListe, kundeId) or typed as lines.
    bool kundeAusListe = false;
    int kundeId = 0;
    QString kundenText;
    QString anrede, telefon, handy, email;   // the fields beside the text; they win over lines 4 and 5
    // Animal ("Tier"): picked (tierAusListe, tierId) or typed as kind word and name.
    bool mitTier = true;
    bool tierAusListe = false;
    int tierId = 0;
    QString tierText;
    QString notiz;                   // the note as stored (RTF); blank: none
    QString fotoDatei;               // a picture for a new animal; empty: none
    // Treatment ("Behandlung"): the line text.
    bool mitBehandlung = true;
    QString behandlung;
    // Order ("Auftrag").
    bool mitAuftrag = true;
    double termin = 0;               // day number
    QString summe;                   // the amount as typed
    QString rabatt;                  // discount in percent as typed; blank: none
    double mwst = 0;                 // percent; 0 none
    bool inkl = true;                // the amount includes VAT
};

struct TSchnellAuftragGespeichert {
    int besitzerId = 0;
    int pferdId = -1;                // -1 without animal
    qint64 auftragId = 0;            // 0 without order
    qint64 postenId = 0;             // 0 without order line
    QString fehler;                  // set when nothing was written
    QString fotoFehler;              // the records are written, the picture could not be
};

// The order's total: the sum less the discount in percent, in cents.
// EConvertError for a text that is no number; blank texts count as 0.
TCent schnellAuftragGesamt(const QString& summe, const QString& rabatt);

// The message for a missing input, empty when all are there. The customer's
// message wins over the animal's, and that over the treatment's.
QString pruefeSchnellAuftrag(const TSchnellAuftragEingabe& e);

// Writes the customer (a new one from the text, with the next debtor number
// as customer and debtor number), the animal with its kind, its note and its
// owner link (a picked pair is linked only once), the order on the order
// date with the animal, and the treatment as its line, priced from the sum
// (less the discount, and less the VAT when the sum includes it); without a
// treatment a sum becomes a flat-rate line. Nothing when an input is missing.
// A picture for a new animal is copied to its photos after the commit.
TSchnellAuftragGespeichert speichereSchnellAuftrag(const TSchnellAuftragEingabe& e);
