#pragma once
// Translates the texts a form shows by walking the objects it owns.
class QObject;

// Every non-empty title, caption, tool tip, status tip, placeholder, tab text
// and header label of root and of its children, recursively, passes through
// _() and is written back when the translation differs. Object names stay.
void uebersetzeObjektbaum(QObject* root);
