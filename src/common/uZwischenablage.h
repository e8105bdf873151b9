#pragma once
// The clipboard, kept apart so the other helpers need no GUI.
#include <QString>

// Puts the text on the clipboard as plain text; without a GUI nothing happens.
void kopiereInZwischenablage(const QString& text);
