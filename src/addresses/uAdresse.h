#pragma once
// tAdresse: the address of one customer or supplier as letters and documents
// print it. The loader of besitzerU fills every field, so any reader finds
// the row's first name, postcode and town; the loader of LieferantU leaves
// the salutation and the first name (a supplier has none) to the caller.
#include <QString>

struct tAdresse {
    int id = 0;
    QString anrede;
    QString name;
    QString vorname;
    QString nameVorname;  // "Name, Vorname", the name alone without a first name
    QString vornameName;  // "Vorname Name", the name alone without a first name
    QString zusatz;
    QString strasse;
    QString plzOrt;       // postcode, a blank, town (always joined)
    QString plz;
    QString ort;
    QString land;
    QString kundenNr;     // customer number, for a supplier the creditor number
    QString email;
    // The bank the documents print where a payment kind names it.
    QString kontoNr;
    QString bank;
    QString blz;
};
