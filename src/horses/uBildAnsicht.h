#pragma once
// The geometry and paging of the picture viewer, apart from its window.
#include <QRect>
#include <QSize>

// The picture fitted into the area keeping its aspect ratio and centred in
// it (an empty picture fills the area).
QRect optimalesBildRechteck(QSize bild, QSize flaeche);
// The picture at its own size centred in the area; larger pictures get a
// negative left and top, overlapping the edges equally.
QRect zentriertesBildRechteck(QSize bild, QSize flaeche);
// The next (or previous) index in a list of `anzahl` items, running round
// at both ends; the current index when there is nothing to move to.
int blaettere(int aktuell, int anzahl, bool vor);
