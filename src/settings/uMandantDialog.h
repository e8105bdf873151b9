#pragma once
// What the company dialog reads and writes, without its window: the fields
// of row 1 of settingsmandant as the user edits them, their saving (name and
// first name included, so the placeholder of a new database goes once the
// user enters the company), the two bank connections, and the logo.
//
// The logo the user chooses is copied into the folder "logo" of the data
// folder, and its bitmap twin (the name with its last three characters
// replaced by "bmp", which the PDF documents read) is written beside the
// copy. So a replaced logo always replaces its twin, and nothing is written
// beside the user's own picture.
#include "uMandant.h"

#include <QString>
#include <optional>

class TDBase;

// The dialog's fields.
struct TMandantEingabe {
    QString vorname;
    QString name;
    QString bezeichnung;
    QString strasse;
    QString land;
    QString plz;
    QString ort;
    QString telefon;
    QString mobil;
    QString fax;
    QString email;
    QString webseite;
    QString ustIdNummer;
    QString steuernummer;
    TMandantBank bank1;
    TMandantBank bank2;
    int mandantNr = 1;
    QString filialNr;
};

// Row 1 as the dialog shows it: the program-wide Mandant is first loaded
// anew from the row, since another computer may have changed the company
// since the login; postcode, town, country and branch come from the row,
// everything else from Mandant.
TMandantEingabe ladeMandantEingabe(TDBase& db);
// Writes row 1 (only the changed columns reach the journal; bank codes
// without blanks, IBANs as elektronischeIBAN gives them) and loads Mandant
// anew. With `gezeigt`, the fields as the
// dialog showed them, only the columns the user changed since are written:
// a NULL the dialog showed empty stays NULL, and an unchanged OK writes
// nothing. False with the reason in `fehler` when the row could not be
// written; nothing is changed then.
bool speichereMandantEingabe(TDBase& db, const TMandantEingabe& eingabe, QString& fehler,
                             const std::optional<TMandantEingabe>& gezeigt = std::nullopt);

// The logo files.
QString logoZwilling(const QString& logo);
// The white picture "weiss.bmp" of the report folder that stands for no logo.
QString leeresLogo();
// The logo of the main ini.
QString gespeichertesLogo();
// Makes the picture the company's logo: copied into the data folder unless
// it lies there already, its bitmap twin written anew; the blank logo is
// created when it is missing. Returns the path to store; raises EFehler with
// the reason (a full disk named as such) when the picture cannot be read or
// a file cannot be written. Every file is written whole or not at all, and
// a copy whose twin cannot be written does not replace the old logo.
QString uebernimmLogo(const QString& bild);
// Stores the logo in the main ini (relative to the data folder when it lies
// there) and as the program-wide Logo.
void speichereLogo(const QString& logo);
