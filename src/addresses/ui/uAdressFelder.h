#pragma once
// What the quick-entry dialogs of customers and suppliers share beyond the
// field helpers of every record window (uFeldHelfer.h).
#include "besitzerDetailU.h"
#include "uFeldHelfer.h"

#include <QString>

class QComboBox;
class QDialog;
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

    TBesitzerFelder felder() const;
};

// The frame of a quick-entry dialog: the information picture beside the
// head text, the fields, and the buttons "OK" and "Abbruch" (which rejects)
// at the bottom; sized to the width. Returns the OK button.
QPushButton* baueSchnellerfassung(QDialog* dialog, QLabel* kopfText, QLayout* felder, int breite);
