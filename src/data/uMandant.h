#pragma once
// The company that uses the program: owner, address, numbers, two bank
// connections. It lives in row 1 of settingsmandant; every printed document
// reads the program-wide record.
#include <QString>

class TDBase;

// A bank connection of the company.
struct TMandantBank {
    QString bank;
    QString konto;
    QString blz;
    QString iban;
    QString bicSwift;
};

struct TMandant {
    QString vorname;
    QString name;
    QString vollerName;  // vorname, blank, name; name alone without vorname
    QString bezeichnung;
    QString strasse;
    QString plzOrt;
    QString land;
    QString telefon;
    QString fax;
    QString mobil;
    QString email;
    QString ustIdNummer;
    QString steuernummer;
    QString webseite;
    TMandantBank bank1;
    TMandantBank bank2;
};

// The current company, loaded when the main window is created.
extern TMandant Mandant;

// Fills the record from the row of settingsmandant with that nid; without
// the row the record stays as it was.
void ladeMandant(TDBase& db, int nummer, TMandant& mandant);

// Whether the record still carries the placeholder person of a new database,
// so the company data have not been entered yet.
bool istMandantPlatzhalter(const TMandant& mandant);
