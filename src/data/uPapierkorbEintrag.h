#pragma once
// The recycle-bin window lists one row of papierkorb per record moved there:
// its caption, the kind word the window restores it by ("Pferd", "Stall" …),
// when it was moved and the record's id.
#include <QString>

class TDBase;

void legeInPapierkorb(TDBase& db, const QString& name, const QString& tabelle, int id);

// The record id of the table into the recycle bin, in one transaction: its
// mark papierkorb set and its row in papierkorb (caption name, kind word
// eintrag). The record's links stay.
void verschiebeDatensatzInPapierkorb(TDBase& db, const QString& tabelle, int id, const QString& name, const QString& eintrag);
