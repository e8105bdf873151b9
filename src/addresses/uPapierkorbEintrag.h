#pragma once
// The recycle-bin window lists one row of papierkorb per record moved there:
// its caption, the kind word the window restores it by ("Pferd", "Stall" …),
// when it was moved and the record's id.
#include <QString>

void legeInPapierkorb(const QString& name, const QString& tabelle, int id);
