#pragma once
// Drawing in the manner of the program's own controls: rectangles given by
// their edges (right and bottom not included), texts placed by their top-left
// corner, filled triangles.
#include <QPainter>
#include <QPainterPath>
#include <QRect>

inline QRect rechteck(int links, int oben, int rechts, int unten)
{
    return QRect(links, oben, rechts - links, unten - oben);
}

inline void schreibe(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

inline void dreieck(QPainter& p, const QColor& farbe, QPoint a, QPoint b, QPoint c)
{
    QPainterPath pfad;
    pfad.moveTo(a);
    pfad.lineTo(b);
    pfad.lineTo(c);
    pfad.closeSubpath();
    p.fillPath(pfad, farbe);
}
