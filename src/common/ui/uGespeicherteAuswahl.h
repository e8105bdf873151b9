#pragma once
// A choice box that shows a stored value its list lacks: a staff member or
// customer in the recycle bin (the lists leave them out), a time between the
// quarter hours, a text an earlier version stored. The value gets an entry
// of its own, marked as such, which is selected: the box shows what the row
// holds, never blank, and a save that reads the box writes the value back
// unchanged. Showing the next record takes the marked entry away again.
#include <QString>
#include <QVariant>

class QComboBox;

// Selects the entry whose data is `id`; when the list has none, adds one with
// `text` and that id.
void waehleGespeicherteId(QComboBox* combo, const QVariant& id, const QString& text);
// Selects the entry that reads `text`; when the list has none, adds one.
void waehleGespeichertenText(QComboBox* combo, const QString& text);
// None, as the row stores it (NULL read as -1, or 0): the box's empty first
// entry stands for it and gives it back, so an unchanged save keeps it.
void waehleKeine(QComboBox* combo, const QVariant& keine);
// The text of the entry added for a stored choice whose row is gone, from
// what is missing ("Kategorie fehlt"): "*** Kategorie fehlt ***".
QString fehltEintrag(const QString& was);
// Takes away the entry added for a stored value (none: nothing changes).
void entferneGespeichertenEintrag(QComboBox* combo);
// Selects nothing, the entry added for a stored value taken away.
void waehleLeer(QComboBox* combo);
// A stored choice by id (none: 0 or below, selects nothing): one the list
// lacks (deleted since) is shown by the text the row keeps for it, else as
// missing (fehltEintrag of `fehlt`), and kept by a save that reads the box.
void waehleGespeicherteWahl(QComboBox* combo, int id, const QString& text, const QString& fehlt);
// Whether the current entry is the one added for a stored value.
bool zeigtGespeichertenEintrag(const QComboBox* combo);
