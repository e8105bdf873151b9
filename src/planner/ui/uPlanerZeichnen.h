#pragma once
// How the planner is laid out and drawn, on the screen and on paper: the
// time grid (one row per nzeiteinheit minutes, working hours in the scheme's
// active colour), the day captions with the band of all-day items above the
// times, and the appointment blocks. Overlapping blocks of one day share its
// width side by side. The widget (uPlanerAnsicht) and the print of the
// planner draw through the same functions, so paper shows what the screen
// shows.
#include "planerU.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QPixmap;
class QTextDocument;

// The colours of a scheme (nfarbe: 0 "weiß", 1 "gelb").
struct TPlanerFarben {
    QColor aktiv;       // working hours
    QColor inaktiv;     // the other hours
    QColor spur;        // the blocks' edge
    QColor linie;       // grid lines
    QColor kopf;        // caption bar
};
TPlanerFarben planerFarben(int farbschema);

// Where the parts of the planner lie. Rows run from minute 0; y of the grid
// is relative to the top of minute 0.
struct TPlanerGeometrie {
    int positionen = 7;
    int einheit = 15;            // minutes per row
    double zeitLeiste = 52;      // width of the time bar
    double breite = 700;         // time bar and columns
    double zeilenHoehe = 19;

    double spaltenBreite() const { return (breite - zeitLeiste) / positionen; }
    double spaltenX(int position) const { return zeitLeiste + position * spaltenBreite(); }
    double minutenY(int minute) const { return minute * zeilenHoehe / einheit; }
    int zeilen() const { return 1440 / einheit; }
    double rasterHoehe() const { return zeilen() * zeilenHoehe; }
    // The position under x (-1 in the time bar, positionen - 1 at most) and
    // the row under y.
    int positionBei(double x) const;
    int zeileBei(double y) const;
};

// Side by side: the lane of each timed item in its day and the lanes its
// group of overlapping items needs. Header items get lane 0 of 1.
struct TSpur {
    int spur = 0;
    int spuren = 1;
};
std::vector<TSpur> berechneSpuren(const std::vector<TPlanerEintrag>& eintraege);

// The header band: the row of each header item in its day, and how many
// rows the busiest day needs.
std::vector<int> berechneKopfZeilen(const std::vector<TPlanerEintrag>& eintraege, int& zeilen);

// The block of a timed item in grid coordinates (minute 0 at y 0).
QRectF eintragsRechteck(const TPlanerGeometrie& g, const TPlanerEintrag& e, const TSpur& spur);
// A header item in its band, whose top is y 0.
QRectF kopfEintragsRechteck(const TPlanerGeometrie& g, const TPlanerEintrag& e, int zeile, double zeilenHoehe);

// The rows from vonMinute to bisMinute (backgrounds, lines, the times in
// the time bar), translated so that minute 0 lies at y = oben.
void zeichneRaster(QPainter& p, const TPlanerGeometrie& g, const TPlanerFarben& f, int vonMinute, int bisMinute,
                   double oben, const std::vector<double>& tage, double heute);

// The caption bar, the day captions and the frame of the band.
void zeichneSpaltenKoepfe(QPainter& p, const TPlanerGeometrie& g, const TPlanerFarben& f, const QRectF& bereich,
                          const QStringList& titel, const std::vector<double>& tage, double heute);

// One block: the staff colour, the track at its left, image, subject,
// place and remark, the category and the staff member; a header item is
// one line on its caption colour.
struct TEintragsStil {
    bool gewaehlt = false;
    bool vorschau = false;   // the place a dragged block would take
};
void zeichneEintrag(QPainter& p, const QRectF& r, const TPlanerEintrag& e, const TPlanerFarben& f,
                    const TEintragsStil& stil = {});

// The link target at a point of the block drawn into r; empty when none.
QString ankerImEintrag(const QRectF& r, const TPlanerEintrag& e, const QPointF& punkt);

// The item images: 0 series occurrence, 1 planned shoeing, 2 planned
// shoeing rhythm, 3 order appointment, 4 shoeing appointment.
QPixmap planerBild(int index);

// The fonts of the blocks and the bars.
QFont eintragsSchrift();
QFont titelSchrift();
