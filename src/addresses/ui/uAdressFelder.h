#pragma once
// What the quick-entry dialogs of customers and suppliers share beyond the
// field helpers of every record window (uFeldHelfer.h).
#include "besitzerDetailU.h"
#include "uFeldHelfer.h"

#include <QString>

class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class THtmlComboBox;

// The customer fields of a quick entry and the record fields they fill, as
// fuegeBesitzerKurzEin takes them. A field the dialog does not show stays
// null and is left out of the record.
struct TKundenKurzFelder {
    THtmlComboBox* cmbStatus = nullptr;
    QLineEdit* editKundenNr = nullptr;
    QComboBox* cmbAnrede = nullptr;
    QLineEdit* editName = nullptr;
    QLineEdit* editVorname = nullptr;
    QLineEdit* editZusatz = nullptr;
    QLineEdit* editStrasse = nullptr;
    QLineEdit* editLand = nullptr;
    QLineEdit* editPLZ = nullptr;
    QComboBox* cmbOrt = nullptr;
    QLineEdit* editTelefon = nullptr;
    QLineEdit* editEmail = nullptr;
    QLineEdit* editDebitorNr = nullptr;

    // Makes the fields in eltern and lays them out in raster from row 0:
    // Status, Kunden-Nr., Anrede, the name row captioned lblName, Zusatz
    // (mitZusatz), Straße, Land, PLZ / Ort with the postcode lookup's note
    // (returned), Tel., e-Mail; the debtor number hidden. A salutation typed
    // in part is completed, a postcode fills its town.
    QLabel* baue(QWidget* eltern, QGridLayout* raster, QLabel* lblName, bool mitZusatz);
    // The start of an empty entry: the salutations, no status, and with
    // AutoDebitor the next debtor number, as customer number too.
    void beginne();
    TBesitzerFelder felder() const;
};

// The frame of a quick-entry dialog: the information picture beside the
// head text, the fields, and the buttons "OK" and "Abbruch" (which rejects)
// at the bottom; sized to the width. Returns the OK button.
QPushButton* baueSchnellerfassung(QDialog* dialog, QLabel* kopfText, QLayout* felder, int breite);
