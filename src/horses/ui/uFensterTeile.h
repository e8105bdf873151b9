#pragma once
// Small pieces the horses, stables and new-horse windows share beyond the
// field helpers of every record window (uFeldHelfer.h, with the date and
// number fields): the banded rows of the report lists, the colours of the
// command bar's entries.
#include "uFarben.h"
#include "uFeldHelfer.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QWidget;
class TDBTable;

// The deactivated entry of a deactivated record.
inline const QColor kFarbeDeaktiv{177, 179, 255};

// A date label: red while its date is missing or lies before today.
void zeigeDatumsWarnung(QLabel* label, double tag, double heuteTag);



// A small report list of a detail (owners, illnesses, horses of a
// stable …) with exactly these columns.
void richteKleineListeEin(QTreeWidget* liste, const QStringList& titel, const QList<int>& breiten);

// A stored status colour as the text colour of a list row, darkened until
// it can be read (lesbareSchriftfarbe); none where that gives black or no
// colour is stored, so the row keeps the list's own text colours.
QColor statusSchrift(const QString& farbText);
