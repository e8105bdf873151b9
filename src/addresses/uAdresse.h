#pragma once
// tAdresse: the address of one customer or supplier as letters and documents
// print it. The loaders of besitzerU and LieferantU fill only the fields they
// know and never clear the others, so a caller may preset fields (the
// boarding contract sets id, first name, postcode and town itself).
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
