#pragma once
// Fills a place combo box with the places of a postcode from the postcode
// database (DBase_PLZ).
#include <QString>

class QComboBox;

// Does nothing while the postcode database is not open. Otherwise the list
// and ort are emptied and the non-empty places of the postcode added in row
// order; one place becomes the combo's text (and ort), several drop the list
// down. A read error shows its message; what was added before stays.
void fuellePLZOrte(QComboBox* combo, const QString& plz, QString& ort);
