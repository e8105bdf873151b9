/*
 * Builds a QGraphicsScene picture of a report template: a shadow, the paper, a dashed margin
 * frame, one band item per band stacked down from the top margin, and one movable item per
 * component, drawn with the report's own legeAufSeite/zeichneSeite. Items keep a reference to the
 * scene and, when a drag ends, call meldeKomponente or meldeBandHoehe, which the scene turns into
 * signals. The scene also keeps each band's top and a lower-case name map, so callers can find
 * items, hit-test heights and restore a selection. zeige clears and rebuilds everything, so item
 * pointers taken before a call are gone afterwards.
 */
#include "uDesignerSzene.h"

#include "uReportAusgabe.h"
#include "uReportLayout.h"
#include "uReportSchrift.h"
#include "uTranslate.h"

#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// Room left of the page for the bands' captions, and around the page.
const double kRinne = mmZuPunkte(34);
// Border kept around the page and gutter in the scene rectangle (see zeige's setSceneRect).
const double kUmrandung = mmZuPunkte(6);
// The grip at a component's lower right corner and at a band's lower edge.
const double kGriff = mmZuPunkte(2.5);
// Lower bound for a component's width and height, so a zero-sized component still has an area to
// draw and grab.
const double kKleinste = mmZuPunkte(1);

// Selection colour, shared by component frames, the resize grip, the band line and the band
// caption.
const QColor kAuswahl(0x1F, 0x6F, 0xD0);

// A font of the given points for a painter scaled to Punkte (as zeichneSeite
// sizes its fonts).
QFont hinweisSchrift(const QPainter& maler, double punkte, bool kursiv = true)
{
    QFont f = reportSchrift(QStringLiteral("Arial"), punkte, false, kursiv);
    // Qt sizes point fonts from the device's logical DPI; this factor turns the requested points
    // into a size that comes out at that many points once the painter's Punkte scaling is applied.
    f.setPointSizeF(punkte * kPunkteJeZoll / maler.device()->logicalDpiY());
    return f;
}

// The height a band takes on screen: a band that grows with its content is
// often stored with no height of its own, and would hide its components
// under the next band; it shows as tall as they reach.
double bildHoehe(const TBand& band)
{
    // Heights are in millimetres, like the component rectangles: a stretching band stored at 0 mm
    // whose components end at 12 and 20 mm shows 20 mm tall.
    double hoehe = band.hoehe;
    if (band.dehnen)
        for (const TKomponente& k : band.komponenten) hoehe = qMax(hoehe, k.rechteck.bottom());
    return hoehe;
}

// One template component on screen: the item sits at the component's scene position, its rectangle
// starts at (0,0) in item coordinates in Punkte, and its printed look is laid out once here and
// replayed in paint.
class TKomponentenElement : public QGraphicsItem {
public:
    TKomponentenElement(TDesignerSzene& szene, const TKomponente& k) : m_szene(szene), m_name(k.name)
    {
        setFlags(ItemIsMovable | ItemIsSelectable);
        setAcceptHoverEvents(true);
        setZValue(3);
        // Component rectangles are in millimetres; the item keeps Punkte, never smaller than
        // kKleinste in either direction.
        m_rechteck = QRectF(0, 0, qMax(kKleinste, mmZuPunkte(k.rechteck.width())),
                            qMax(kKleinste, mmZuPunkte(k.rechteck.height())));
        // Laid out alone, at the top left of a band of its own, as the
        // report would print it; a component switched off still shows.
        TBand band;
        TKomponente allein = k;
        allein.aktiv = true;
        allein.rechteck.moveTo(0, 0);
        band.hoehe = allein.rechteck.height();
        band.komponenten.push_back(allein);
        // Runs the same band layout as printing, at the origin, and keeps the resulting texts,
        // images and shapes in m_inhalt for paint.
        legeAufSeite(setzeBand(band), QPointF(), m_inhalt);
        // Nothing laid out (for instance an empty text) means paint writes the component's name
        // instead, so it is not invisible.
        m_leer = m_inhalt.texte.empty() && m_inhalt.bilder.empty() && m_inhalt.formen.empty();
        // The copy above was forced active for layout; the original flag is kept to label the item
        // "(aus)".
        m_aus = !k.aktiv;
        setToolTip(k.name);
    }

    QRectF boundingRect() const override
    {
        // The grip is centred on the lower right corner, so half of it sticks out; text and images
        // that overflow the rectangle are included so they repaint correctly.
        QRectF r = m_rechteck.adjusted(-kGriff / 2, -kGriff / 2, kGriff / 2, kGriff / 2);
        for (const TTextLauf& t : m_inhalt.texte) r |= t.rechteck;
        for (const TBildElement& b : m_inhalt.bilder) r |= b.rechteck;
        return r;
    }

    // Caught by the mouse: the component's own rectangle (and its grip),
    // not the text that runs over it, so the band's edge stays reachable.
    QPainterPath shape() const override
    {
        QPainterPath p;
        p.addRect(m_rechteck);
        // The grip only catches the mouse while selected, matching paint, which only draws it
        // then.
        if (isSelected()) p.addRect(griff());
        return p;
    }

    void paint(QPainter* maler, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // save/restore keeps zeichneSeite's pen, font and transform changes from reaching the
        // frame drawn below.
        maler->save();
        zeichneSeite(*maler, m_inhalt);
        maler->restore();
        if (m_leer || m_aus) {
            maler->setPen(QColor(0x90, 0x90, 0x90));
            // Hint size is 1.6 times the height in mm, clamped to 4..7 pt: a 3 mm component gets
            // 4.8 pt, a 10 mm one 7 pt.
            maler->setFont(hinweisSchrift(*maler, qMin(7.0, qMax(4.0, punkteZuMm(m_rechteck.height()) * 1.6))));
            const QString text = m_aus ? m_name + QStringLiteral(" (") + _("aus") + QLatin1Char(')') : m_name;
            maler->drawText(m_rechteck.adjusted(mmZuPunkte(0.5), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                            text);
        }
        // Width 0 with a cosmetic pen stays one device pixel wide at any zoom.
        QPen rahmen(isSelected() ? kAuswahl : QColor(0xB0, 0xB0, 0xC8), 0, isSelected() ? Qt::SolidLine : Qt::DotLine);
        rahmen.setCosmetic(true);
        maler->setPen(rahmen);
        maler->setBrush(Qt::NoBrush);
        maler->drawRect(m_rechteck);
        if (isSelected()) {
            maler->setBrush(kAuswahl);
            maler->drawRect(griff());
        }
    }

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* e) override
    {
        setCursor(isSelected() && griff().contains(e->pos()) ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
    }

    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        m_start = pos();
        // Resizing starts only on a left press inside the grip of a selected item; m_start
        // remembers the position so release can tell whether a plain drag moved it.
        m_groesse = isSelected() && griff().contains(e->pos()) && e->button() == Qt::LeftButton;
        if (m_groesse) {
            // Accepting makes this item the mouse grabber, so the following moves arrive here
            // while the base class's move handling is skipped.
            e->accept();
            return;
        }
        QGraphicsItem::mousePressEvent(e);
    }

    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (!m_groesse) {
            QGraphicsItem::mouseMoveEvent(e);
            return;
        }
        prepareGeometryChange();
        // The rectangle starts at (0,0), so the cursor's item position becomes the new size: a
        // cursor at (40, -5) gives width 40 and height kKleinste.
        m_rechteck.setWidth(qMax(kKleinste, e->pos().x()));
        m_rechteck.setHeight(qMax(kKleinste, e->pos().y()));
        update();
    }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        QGraphicsItem::mouseReleaseEvent(e);
        // Reports only a resize or a real move, as a scene rectangle in Punkte; a click that
        // leaves the item in place reports nothing.
        if (m_groesse || pos() != m_start) m_szene.meldeKomponente(m_name, QRectF(scenePos(), m_rechteck.size()));
        m_groesse = false;
    }

private:
    QRectF griff() const
    {
        // A kGriff square centred on the lower right corner.
        return QRectF(m_rechteck.bottomRight() - QPointF(kGriff / 2, kGriff / 2), QSizeF(kGriff, kGriff));
    }

    TDesignerSzene& m_szene;
    QString m_name;
    // Item-local rectangle in Punkte, origin (0,0); changed live while resizing.
    QRectF m_rechteck;
    TSeite m_inhalt;
    bool m_leer = false;
    bool m_aus = false;
    bool m_groesse = false;
    QPointF m_start;
};

// One band on screen: selectable but not movable, placed at the left margin and the band's top,
// with its caption in the gutter to the left of the page.
class TBandElement : public QGraphicsItem {
public:
    TBandElement(TDesignerSzene& szene, int index, const TBand& band, double breite)
        : m_szene(szene), m_index(index), m_rechteck(0, 0, breite, mmZuPunkte(bildHoehe(band)))
    {
        setFlags(ItemIsSelectable);
        setAcceptHoverEvents(true);
        // Where two bands meet, the upper one takes the mouse: the grip of
        // its lower edge lies over the next band's top.
        setZValue(1 + 0.001 * (1000 - qMin(index, 999)));
        m_titel = bandArtTitel(band.art);
        m_unterTitel = band.name;
        // Alternating shades by index parity, so neighbouring bands can be told apart.
        m_grau = index % 2 ? QColor(0xF3, 0xF6, 0xFB) : QColor(0xFA, 0xFB, 0xFD);
    }

    QRectF boundingRect() const override
    {
        // Covers the caption gutter to the left and the half grip reaching below the bottom edge.
        return QRectF(-kRinne, 0, m_rechteck.width() + kRinne, m_rechteck.height()).adjusted(0, 0, 0, kGriff / 2);
    }

    void paint(QPainter* maler, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        maler->fillRect(m_rechteck, isSelected() ? QColor(0xE2, 0xEC, 0xFA) : m_grau);
        QPen linie(isSelected() ? kAuswahl : QColor(0x9A, 0xA8, 0xC0), 0, Qt::DashLine);
        linie.setCosmetic(true);
        maler->setPen(linie);
        maler->drawLine(m_rechteck.bottomLeft(), m_rechteck.bottomRight());
        // The caption left of the page, at the band's top; a thin band gets
        // a smaller one, and its name only when there is room for it.
        const double hoeheMm = punkteZuMm(m_rechteck.height());
        // The caption box ends 2 mm before the page and is at least 4 mm tall, so a thin band
        // still gets a readable caption.
        const QRectF rinne(-kRinne, 0, kRinne - mmZuPunkte(2), qMax(m_rechteck.height(), mmZuPunkte(4)));
        maler->setPen(isSelected() ? kAuswahl : QColor(0x50, 0x5A, 0x6A));
        // Size is 2.2 times the height in mm, clamped to 5..8 pt: a 2 mm band gets 5 pt, a 3 mm
        // one 6.6 pt.
        maler->setFont(hinweisSchrift(*maler, qBound(5.0, hoeheMm * 2.2, 8.0), false));
        maler->drawText(rinne, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, m_titel);
        // The name goes 3.6 mm below the caption, so it is shown only from 7 mm height on.
        if (!m_unterTitel.isEmpty() && hoeheMm >= 7) {
            maler->setPen(QColor(0x68, 0x70, 0x80));
            maler->setFont(hinweisSchrift(*maler, 7));
            maler->drawText(rinne.adjusted(0, mmZuPunkte(3.6), 0, 0), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                            m_unterTitel);
        }
    }

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* e) override
    {
        setCursor(ziehtKante(e->pos()) ? Qt::SizeVerCursor : Qt::ArrowCursor);
    }

    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        // The base class still handles selection; accepting afterwards keeps the following move
        // events coming here during an edge drag.
        m_ziehen = e->button() == Qt::LeftButton && ziehtKante(e->pos());
        QGraphicsItem::mousePressEvent(e);
        if (m_ziehen) e->accept();
    }

    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override
    {
        // Outside an edge drag, moves do nothing: the band itself cannot be moved.
        if (!m_ziehen) return;
        prepareGeometryChange();
        // The cursor's item y becomes the new height in Punkte, never below zero.
        m_rechteck.setHeight(qMax(0.0, e->pos().y()));
        update();
    }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        QGraphicsItem::mouseReleaseEvent(e);
        // The height goes out in Punkte; meldeBandHoehe converts it to millimetres and snaps it.
        if (m_ziehen) m_szene.meldeBandHoehe(m_index, m_rechteck.height());
        m_ziehen = false;
    }

private:
    bool ziehtKante(QPointF p) const
    {
        // x >= 0 keeps the gutter caption out; the edge counts within half a grip above or below
        // the bottom line.
        return p.x() >= 0 && qAbs(p.y() - m_rechteck.height()) <= kGriff / 2;
    }

    TDesignerSzene& m_szene;
    int m_index;
    QRectF m_rechteck;
    QString m_titel;
    QString m_unterTitel;
    QColor m_grau;
    bool m_ziehen = false;
};

}  // namespace

double rasterMm(double mm)
{
    // std::round rounds halves away from zero: 3.2 mm gives 3.0, 3.25 gives 3.5, and -0.4 gives
    // -0.5, which is then raised to 0.
    return qMax(0.0, std::round(mm * 2) / 2);
}

QString bandArtTitel(TBandArt art)
{
    switch (art) {
    case TBandArt::Seitenkopf: return _("Seitenkopf");
    case TBandArt::Titel: return _("Titel");
    case TBandArt::Spaltenkopf: return _("Spaltenkopf");
    case TBandArt::Detail: return _("Detail");
    case TBandArt::Belegende: return _("Belegende");
    case TBandArt::Zusammenfassung: return _("Zusammenfassung");
    case TBandArt::Seitenfuss: return _("Seitenfuß");
    }
    // Reached only for a value outside the listed kinds; gives an empty caption.
    return {};
}

TDesignerSzene::TDesignerSzene(QObject* eltern) : QGraphicsScene(eltern)
{
    setBackgroundBrush(QColor(0x8A, 0x92, 0xA0));
}

void TDesignerSzene::zeige(const TVorlage& v, const QString& komponente, int band)
{
    // clear() deletes every item, so the pointer containers are emptied with it to keep no
    // dangling entries.
    clear();
    m_komponenten.clear();
    m_baender.clear();
    m_bandOben.clear();
    const QSizeF seite(mmZuPunkte(v.seitenGroesse().width()), mmZuPunkte(v.seitenGroesse().height()));
    m_ursprung = QPointF(mmZuPunkte(v.rand.left()), mmZuPunkte(v.rand.top()));
    // Content width: paper width minus the left and right margins.
    const double breite = seite.width() - m_ursprung.x() - mmZuPunkte(v.rand.right());
    // Tops accumulate from the top margin: margin 10 mm and bands of 20 and 30 mm give tops at 10
    // and 30 mm and an end at 60 mm (held in Punkte).
    double y = m_ursprung.y();
    for (const TBand& b : v.baender) {
        m_bandOben.push_back(y);
        y += mmZuPunkte(bildHoehe(b));
    }
    // The extra entry is the end of the last band, so m_bandOben holds one more value than there
    // are bands.
    m_bandOben.push_back(y);
    // Bands that reach beyond the page make the page longer on screen.
    const double hoehe = qMax(seite.height(), y + mmZuPunkte(v.rand.bottom()));

    // Shadow offset by 1.5 mm below and to the right, under the paper.
    auto* schatten = addRect(QRectF(mmZuPunkte(1.5), mmZuPunkte(1.5), seite.width(), hoehe), Qt::NoPen, QColor(0x60, 0x66, 0x72));
    schatten->setZValue(-3);
    QPen papierRand(QColor(0x40, 0x40, 0x40), 0);
    papierRand.setCosmetic(true);
    auto* papier = addRect(QRectF(QPointF(), QSizeF(seite.width(), hoehe)), papierRand, Qt::white);
    papier->setZValue(-2);
    QPen randLinie(QColor(0xC0, 0x60, 0x60), 0, Qt::DashLine);
    randLinie.setCosmetic(true);
    // The margin frame uses the printed page height, not the stretched one; at z 4 it is drawn
    // over the components, and accepting no buttons lets clicks reach the items below.
    auto* rand = addRect(QRectF(m_ursprung, QSizeF(breite, seite.height() - m_ursprung.y() - mmZuPunkte(v.rand.bottom()))),
                         randLinie);
    rand->setZValue(4);
    rand->setAcceptedMouseButtons(Qt::NoButton);

    for (int i = 0; i < int(v.baender.size()); ++i) {
        const TBand& b = v.baender[size_t(i)];
        auto* bandElement = new TBandElement(*this, i, b, breite);
        bandElement->setPos(m_ursprung.x(), m_bandOben[size_t(i)]);
        addItem(bandElement);
        m_baender.push_back(bandElement);
        for (const TKomponente& k : b.komponenten) {
            auto* e = new TKomponentenElement(*this, k);
            // Component rectangles are relative to their band's top and the left margin.
            e->setPos(m_ursprung.x() + mmZuPunkte(k.rechteck.x()), m_bandOben[size_t(i)] + mmZuPunkte(k.rechteck.y()));
            addItem(e);
            // Stored by lower-case name so lookups ignore case; a repeated name replaces the
            // earlier entry.
            m_komponenten.insert(k.name.toLower(), e);
        }
    }
    // The scene rectangle covers the gutter on the left and kUmrandung on every side.
    setSceneRect(QRectF(-kRinne - kUmrandung, -kUmrandung, seite.width() + kRinne + 2 * kUmrandung, hoehe + 2 * kUmrandung));
    // A found component wins; otherwise the band, if its index is valid; otherwise nothing is
    // selected.
    if (QGraphicsItem* k = komponentenElement(komponente)) k->setSelected(true);
    else if (QGraphicsItem* b = bandElement(band)) b->setSelected(true);
}

double TDesignerSzene::bandOben(int band) const
{
    // An index outside the bands gives the top margin.
    return band >= 0 && band < int(m_bandOben.size()) ? m_bandOben[size_t(band)] : m_ursprung.y();
}

int TDesignerSzene::bandBei(double y) const
{
    // The number of bands; with no bands, or before the first zeige, the result is -1.
    const int anzahl = int(m_bandOben.size()) - 1;
    if (anzahl <= 0) return -1;
    // The first band whose end lies below y: with tops at 10, 30 and end 60, y = 5 gives 0 and y =
    // 45 gives 1.
    for (int i = 0; i < anzahl; ++i)
        if (y < m_bandOben[size_t(i) + 1]) return i;
    // Below every band: the last one, so y = 80 gives 1 in that example.
    return anzahl - 1;
}

QGraphicsItem* TDesignerSzene::komponentenElement(const QString& name) const
{
    // An empty name gives null without a lookup; an unknown one gives null from value().
    return name.isEmpty() ? nullptr : m_komponenten.value(name.toLower());
}

QGraphicsItem* TDesignerSzene::bandElement(int band) const
{
    return band >= 0 && band < int(m_baender.size()) ? m_baender[size_t(band)] : nullptr;
}

void TDesignerSzene::meldeKomponente(const QString& name, const QRectF& szenenRechteck)
{
    Q_EMIT komponenteGezogen(name, szenenRechteck);
}

void TDesignerSzene::meldeBandHoehe(int band, double hoehePunkte)
{
    // Punkte are turned into millimetres and snapped to half millimetres before the signal goes
    // out.
    Q_EMIT bandhoeheGezogen(band, rasterMm(punkteZuMm(hoehePunkte)));
}
