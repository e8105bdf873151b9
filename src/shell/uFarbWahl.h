#pragma once
// The colour dialog of the settings windows. Tests put a scripted choice in
// its place, as the dialog service does for messages and questions.
#include <QColor>
#include <functional>

class QWidget;

// The chosen colour; an invalid colour when the user cancels.
QColor waehleFarbeDialog(const QColor& start, QWidget* eltern);

using TFarbWahl = std::function<QColor(const QColor& start, QWidget* eltern)>;
// Another chooser (tests); none brings back the colour dialog.
void setzeFarbWahl(TFarbWahl wahl);
