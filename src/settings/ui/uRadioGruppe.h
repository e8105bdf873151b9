#pragma once
// A titled group of radio buttons whose choice is an index, as the settings
// pages keep many of their values (0 for the first entry).
#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QWidget;

// The group box (objectName `name`) with one radio button per entry, named
// `name` followed by the index.
QGroupBox* radioGruppe(QWidget* eltern, const char* name, const QString& titel, const QStringList& eintraege);
QButtonGroup* knopfGruppe(const QGroupBox* gruppe);
// The index of the chosen entry; -1 when none is chosen.
int gruppenIndex(const QGroupBox* gruppe);
// Chooses the entry; an index outside the entries chooses none.
void setzeGruppenIndex(QGroupBox* gruppe, int index);
