#pragma once
// A column border dragged by the user's hand: press on the border in the
// header, move, release, as the mouse does it.
#include <QHeaderView>
#include <QTest>

inline void zieheSpaltenbreite(QHeaderView* kopf, int spalte, int breite)
{
    QWidget* feld = kopf->viewport();
    const int rand = kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) - 1;
    const int hoehe = kopf->height() / 2;
    const QPoint ziel(rand + breite - kopf->sectionSize(spalte), hoehe);
    QTest::mousePress(feld, Qt::LeftButton, {}, QPoint(rand, hoehe));
    QTest::mouseMove(feld, ziel);
    QTest::mouseRelease(feld, Qt::LeftButton, {}, ziel);
}
