/*
 * Draws a tree of boxes rooted at m_wurzel, each node's Vater to the right and above it and its
 * Mutter to the right and below, and turns pointer events into a hovered and a chosen node.
 * Painting stores every drawn box in the node's Rahmen, and knotenBei hit-tests against those
 * stored boxes, so hit tests reflect the last paint. Missing parents appear as plus buttons when
 * bPlusKnoepfe is set. A press selects the node under it, and a move with the button held selects
 * any node it crosses. A release inside the control emits OnClick.
 */
#include "VL_Stammbaum.h"

#include "uFensterRegeln.h"
#include "uZeichnen.h"
#include "uFormat.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kKnoten(221, 221, 221);
const QColor kKnotenUnterMaus(192, 192, 192);
const QColor kKnotenGewaehlt(162, 199, 245);
const QColor kMarke(128, 0, 0);
const QColor kPlus(0, 128, 255);

constexpr int kLetzteGenerationMitEltern = 2;

// A point on the left or top edge misses, while the column at left + width - 1 still hits.
bool liegtInnen(const QRect& r, QPoint punkt)
{
    // Right and bottom edges as drawn: the box ends one pixel after its last.
    return punkt.x() > r.left() && punkt.x() < r.left() + r.width() && punkt.y() > r.top() &&
           punkt.y() < r.top() + r.height();
}

// Depth-first: the node itself is tested before its mother, and the mother's branch before the
// father's.
TPferd_STB* suche(TPferd_STB* knoten, QPoint punkt)
{
    if (!knoten) return nullptr;
    if (liegtInnen(knoten->Rahmen, punkt)) return knoten;
    if (TPferd_STB* treffer = suche(knoten->Mutter.get(), punkt)) return treffer;
    return suche(knoten->Vater.get(), punkt);
}

// An existing parent is returned unchanged, keeping its own Generation.
std::unique_ptr<TPferd_STB>& erzeuge(std::unique_ptr<TPferd_STB>& eltern, int generation)
{
    if (!eltern) {
        eltern = std::make_unique<TPferd_STB>();
        eltern->Generation = generation;
    }
    return eltern;
}

}  // namespace

QString zweiteZeile(const TPferd_STB& knoten)
{
    const QString datum = knoten.Geburt == 0 ? QStringLiteral("-") : datumZuText(knoten.Geburt);
    return QStringLiteral("%1 (%2)").arg(knoten.ChipNr, datum);
}

TPferd_STB& TPferd_STB::neuerVater()
{
    return *erzeuge(Vater, Generation + 1);
}

TPferd_STB& TPferd_STB::neueMutter()
{
    return *erzeuge(Mutter, Generation + 1);
}

TVL_Stammbaum::TVL_Stammbaum(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    m_breite = skaliere(150);
    m_hoehe = skaliere(40);
}

// With m_hoehe 40 the offsets are 80, 40 and 20, so deeper generations crowd closer together.
int TVL_Stammbaum::abstandZuEltern(int generation) const
{
    switch (generation) {
    case 0: return 2 * m_hoehe;
    case 1: return m_hoehe;
    default: return m_hoehe / 2;
    }
}

void TVL_Stammbaum::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Centres four columns of boxes with their gaps; for a width of 800 and a box width of 150:
    // (800 - 640) / 2 = 80.
    const int x = (width() - 4 * (skaliere(10) + m_breite)) / 2;
    zeichneKnoten(p, m_wurzel, x, (height() - m_hoehe) / 2, kKnoten);
}

void TVL_Stammbaum::zeichneKnoten(QPainter& p, TPferd_STB& knoten, int x, int y, const QColor& farbe)
{
    knoten.Rahmen = rechteck(x, y, x + m_breite, y + m_hoehe);
    // The chosen colour wins over the hover colour, which wins over the colour passed in.
    const QColor grund = &knoten == m_gewaehlt ? kKnotenGewaehlt : &knoten == m_unterMaus ? kKnotenUnterMaus : farbe;
    p.fillRect(knoten.Rahmen, grund);
    p.setPen(Qt::black);
    p.setFont(font());
    if (!knoten.Name.isEmpty()) {
        // Texts longer than the box end in "…" before the marker.
        const int platz = m_breite - skaliere(20) - 8;
        const QFontMetrics fm = p.fontMetrics();
        schreibe(p, x + 5, y + 6, fm.elidedText(knoten.Name, Qt::ElideRight, platz));
        schreibe(p, x + 5, y + fm.height() + 6, fm.elidedText(zweiteZeile(knoten), Qt::ElideRight, platz));
    }
    p.fillRect(rechteck(x + m_breite - skaliere(20), y + 5, x + m_breite - 5, y + m_hoehe - 5), kMarke);
    // Only nodes up to generation 2 draw parents, so the tree shows at most four columns.
    if (knoten.Generation > kLetzteGenerationMitEltern) return;

    const int xEltern = x + m_breite + skaliere(10);
    const int d = abstandZuEltern(knoten.Generation);
    if (knoten.Vater)
        zeichneKnoten(p, *knoten.Vater, xEltern, y - d, kKnoten);
    else if (bPlusKnoepfe)
        zeichnePlus(p, xEltern, y - d);
    if (knoten.Mutter)
        zeichneKnoten(p, *knoten.Mutter, xEltern, y + d, kKnoten);
    else if (bPlusKnoepfe)
        zeichnePlus(p, xEltern, y + d);
}

void TVL_Stammbaum::zeichnePlus(QPainter& p, int x, int y)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kPlus);
    // The plus button sets no Rahmen, so knotenBei never finds it.
    p.drawEllipse(rechteck(x, y + 10, x + 20, y + 30));
    QFont fett = font();
    fett.setBold(true);
    p.setFont(fett);
    p.setPen(Qt::white);
    schreibe(p, x + 6, y + 12, QStringLiteral("+"));
    p.restore();
}

TPferd_STB* TVL_Stammbaum::knotenBei(QPoint punkt) const
{
    // Positions left of or above the control never hit.
    if (punkt.x() < 0 || punkt.y() < 0) return nullptr;
    // suche takes a non-const pointer, so constness is cast away here.
    return suche(const_cast<TPferd_STB*>(&m_wurzel), punkt);
}

void TVL_Stammbaum::mouseMoveEvent(QMouseEvent* ereignis)
{
    m_unterMaus = knotenBei(ereignis->position().toPoint());
    // Dragging with the button held moves the selection onto each node the pointer crosses.
    if (m_unterMaus && m_gedrueckt) m_gewaehlt = m_unterMaus;
    // Repaints only when the hovered or chosen node changed since the last move.
    if (m_unterMaus != m_unterMausAlt || m_gewaehlt != m_gewaehltAlt) {
        update();
        m_unterMausAlt = m_unterMaus;
        m_gewaehltAlt = m_gewaehlt;
    }
}

void TVL_Stammbaum::mousePressEvent(QMouseEvent* ereignis)
{
    m_gedrueckt = true;
    m_unterMaus = knotenBei(ereignis->position().toPoint());
    if (m_unterMaus) m_gewaehlt = m_unterMaus;
    update();
}

void TVL_Stammbaum::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // A release anywhere inside the control counts as a click, even one not over a node.
    const bool klick = m_gedrueckt && rect().contains(ereignis->position().toPoint());
    m_gedrueckt = false;
    if (klick) Q_EMIT OnClick();
}
