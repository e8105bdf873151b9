#pragma once
// The quick search's hits (schnellsucheU) open the note editor for a new note
// of that customer or horse, again only with the right to the addresses or
// the horses.
#include "schnellsucheU.h"

#include <QString>

// The note editor for a new note of the customer or horse of a hit (the
// entry text tells which); the new note's id, 0 when none was stored.
int oeffneNotizZumTreffer(const QString& eintrag, int id);
int neueNotizBesitzer(int besitzerId);
int neueNotizPferd(int pferdId);
