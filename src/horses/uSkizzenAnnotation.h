#pragma once
// The regions marked on the sketch of an animal kind and the colours a horse
// gives them. The regions live in a four-line text file beside the sketch
// picture (".ann1", CR LF line ends):
//   scale=1
//   pinsel=<brush size>
//   <stroke line: ";x,y" pairs, kept as read>
//   start;class=<n>;name=<name>;x,y;x,y...;end  (one after another)
// A horse's colours are a text "name=RRGGBB;" per region, in region order.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>

inline constexpr int kSkizzeMaxRegionen = 31;
inline constexpr int kSkizzeMaxPunkte = 101;

struct TSkizzenRegion {
    QString name;
    int klasse = 0;
    QRgb farbe = qRgb(0, 0, 0);
    QList<QPoint> punkte;
};

struct TSkizzenAnnotation {
    int pinsel = 7;
    QString strichZeile;
    QList<TSkizzenRegion> regionen;
};

// Reads the content of an annotation file. A file that does not follow the
// format (a region without end, a point that is not two numbers, more regions
// or points than the editor holds, a name with a separator) throws EFehler
// with a message for the user; nothing of it is taken over.
TSkizzenAnnotation leseSkizzenAnnotation(const QByteArray& inhalt);
QByteArray schreibeSkizzenAnnotation(const TSkizzenAnnotation& annotation);
// The text of one region as it stands in the region line.
QString regionText(const TSkizzenRegion& region);

// A region name must not break the file or the colour scale.
bool istGueltigerRegionName(const QString& name);

// The annotation file beside a sketch picture: same folder and base name,
// whatever the length of the picture's extension; where only the file an
// earlier version named (the picture's path less four characters, ".ann1")
// exists, that one, so its regions are read and saved in place.
QString annotationsPfad(const QString& bildPfad);

QString farbeZuRRGGBB(QRgb farbe);
QRgb farbeAusRRGGBB(const QString& text);
QString baueFarbSkala(const QList<TSkizzenRegion>& regionen);
// Colours every region from the scale text; a region the text does not name
// and an empty text give black.
void wendeFarbSkalaAn(QList<TSkizzenRegion>& regionen, const QString& skala);

// Centre of the region's bounding box (points at 0 are left out of the minimum).
QPoint regionMitte(const TSkizzenRegion& region);
// Even-odd test of the point against the closed polygon of the region.
bool istPunktInRegion(const TSkizzenRegion& region, QPoint punkt);
