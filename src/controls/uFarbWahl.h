#pragma once
// The colour dialog of the settings and record windows. Tests put a scripted choice in
// its place, as the dialog service does for messages and questions.
#include <QColor>
#include <functional>

class QWidget;

// The dialog opens on the colour the control shows (`gezeigt`; an invalid
// colour for none, which a control shows in the button face). It hands back
// the colour the user chose, or an invalid colour when he cancels or takes
// the colour it opened on: an OK that picked nothing changes nothing, while
// any other colour counts, white for a control without a colour too.
QColor waehleFarbeDialog(const QColor& gezeigt, QWidget* eltern);

// What the dialog answers: the colour at OK (the one it opened on when the
// user picked none), invalid at Cancel.
using TFarbWahl = std::function<QColor(const QColor& start, QWidget* eltern)>;
// Another chooser (tests); none brings back the colour dialog.
void setzeFarbWahl(TFarbWahl wahl);
