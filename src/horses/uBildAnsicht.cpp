/*
 * Pure geometry and index helpers for the picture viewer.
 */
#include "uBildAnsicht.h"

#include <cmath>

QRect optimalesBildRechteck(QSize bild, QSize flaeche)
{
    const int W = flaeche.width();
    const int H = flaeche.height();
    const double sx = bild.width() > 0 ? double(W) / bild.width() : 1.0;
    const double sy = bild.height() > 0 ? double(H) / bild.height() : 1.0;
    int breite = W;
    int hoehe = H;
    // The smaller of the two scales decides. A 400x200 picture in a 300x300 area: sx 0.75 < sy
    // 1.5, so hoehe = 150 and the rectangle is (0, 75, 300, 150). Small pictures are scaled up as
    // well.
    if (bild.width() > 0 && bild.height() > 0) {
        if (sx >= sy)
            breite = int(std::lround(sy * bild.width()));
        else
            hoehe = int(std::lround(sx * bild.height()));
    }
    return {(W - breite) / 2, (H - hoehe) / 2, breite, hoehe};
}

QRect zentriertesBildRechteck(QSize bild, QSize flaeche)
{
    return {(flaeche.width() - bild.width()) / 2, (flaeche.height() - bild.height()) / 2, bild.width(), bild.height()};
}

int blaettere(int aktuell, int anzahl, bool vor)
{
    if (anzahl <= 1 || aktuell < 0 || aktuell >= anzahl)
        return aktuell;
    // Going back from 0 with anzahl 3 gives (0 + 3 - 1) % 3 = 2.
    return vor ? (aktuell + 1) % anzahl : (aktuell + anzahl - 1) % anzahl;
}
