#pragma once
// Picture arithmetic shared by the photo panels, the lists and the side
// menus: fitting a picture into its panel, the picture shown for a missing
// one and the grey variant of an icon.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

// Where a picture of this size is shown in a panel, keeping its aspect ratio:
// wider than high takes the panel's width and is centred vertically,
// anything else takes the panel's height and is centred horizontally.
// An empty picture gives an empty rectangle.
QRect bildRechteck(const QSize& bild, const QSize& panel);

// White with both diagonals in red, shown where a record has no picture.
QImage leeresBild(const QSize& groesse);

// Every pixel becomes grey (0.3 red + 0.6 green + 0.1 blue) × faktor,
// rounded and capped at 255; the alpha channel stays.
QImage graustufenBild(const QImage& bild, double faktor);

// The picture's bytes in the given format ("PNG", "BMP"), made in memory so
// that the file is then written whole by schreibeDateiAtomar; empty when the
// picture cannot be written in that format.
QByteArray bildDaten(const QImage& bild, const char* format);
