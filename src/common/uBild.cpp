/*
 * Standalone QImage helpers: the rectangle that fits a picture into a panel, a placeholder
 * picture, a grey copy and a picture's encoded bytes in memory; they share no state.
 */
#include "uBild.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <cmath>

QRect bildRechteck(const QSize& bild, const QSize& panel)
{
    // A zero or negative width or height would break the ratio below, so it gives an empty
    // rectangle.
    if (bild.width() <= 0 || bild.height() <= 0)
        return {};
    const double verhaeltnis = double(bild.width()) / bild.height();
    // Example: a 400×200 picture in a 300×300 panel has ratio 2, so the height is 150 and the top
    // is (300 − 150) / 2 = 75; a square picture (ratio 1) takes the height branch below.
    if (verhaeltnis > 1) {
        const int hoehe = qRound(panel.width() / verhaeltnis);
        return QRect(0, (panel.height() - hoehe) / 2, panel.width(), hoehe);
    }
    const int breite = qRound(verhaeltnis * panel.height());
    return QRect((panel.width() - breite) / 2, 0, breite, panel.height());
}

QImage leeresBild(const QSize& groesse)
{
    QImage bild(groesse, QImage::Format_RGB16);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setPen(QPen(Qt::red, 1));
    const int rechts = groesse.width() - 1;
    const int unten = groesse.height() - 1;
    maler.drawLine(0, 0, rechts, unten);
    maler.drawLine(0, unten, rechts, 0);
    return bild;
}

QImage graustufenBild(const QImage& bild, double faktor)
{
    // Converting to 32 bits first lets each scan line be read as QRgb values; the alpha channel is
    // kept only when the source has one.
    QImage grau = bild.convertToFormat(bild.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            const QRgb p = zeile[x];
            const double wert = (0.3 * qRed(p) + 0.6 * qGreen(p) + 0.1 * qBlue(p)) * faktor;
            const int v = std::clamp(int(std::lround(wert)), 0, 255);
            zeile[x] = qRgba(v, v, v, qAlpha(p));
        }
    }
    return grau;
}

QByteArray bildDaten(const QImage& bild, const char* format)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    // A failed open or save gives an empty array, never the bytes written so far.
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, format)) return {};
    return daten;
}
