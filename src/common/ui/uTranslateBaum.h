#pragma once
// Translates the texts a form shows by walking the objects it owns.
#include "uTranslate.h"

class QObject;

// Derives the language code (leiteSprachcodeAb) and translates the texts of
// root and of every object it owns (titles, captions, tool tips, tab texts,
// header labels). Forms call it while they are created; the start-up calls it
// once with the application object.
void TranslateProperties(QObject* root);

// Every non-empty title, caption, tool tip, status tip, placeholder, tab text
// and header label of root and of its children, recursively, passes through
// _() and is written back when the translation differs. Object names stay.
// An object marked with bleibtUnuebersetzt keeps its texts, and so do its
// children.
void uebersetzeObjektbaum(QObject* root);

// Marks texts that are data, not words of the program: the letters of a
// letter filter ("D", "F", "K") are the first letters of the names, whatever
// the catalogue makes of the same letters elsewhere ("F" for bold). Also a
// text already translated in a context whose English is another German word
// (the keyword's "Tag", not "Day"): a later call must not look it up again.
void bleibtUnuebersetzt(QObject* objekt);
// Whether the object or one of its parents was marked so.
bool istUnuebersetzt(const QObject* objekt);
