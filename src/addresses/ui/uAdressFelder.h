#pragma once
// What the quick-entry dialogs of customers and suppliers share beyond the
// field helpers of every record window (uFeldHelfer.h).
#include "uFeldHelfer.h"

#include <QString>

class QDialog;
class QLabel;
class QLayout;
class QPushButton;

// The frame of a quick-entry dialog: the information picture beside the
// head text, the fields, and the buttons "OK" and "Abbruch" (which rejects)
// at the bottom; sized to the width. Returns the OK button.
QPushButton* baueSchnellerfassung(QDialog* dialog, QLabel* kopfText, QLayout* felder, int breite);
