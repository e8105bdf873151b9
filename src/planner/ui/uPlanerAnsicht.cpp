/*
 * Shows a scrollable planner grid: one column per shown day and one row per time unit, with a
 * header widget above it that holds the caption bar, the day captions and a band for all-day
 * entries. Each change to the days, the entries, the settings or the size runs ordneAn. ordneAn
 * recomputes the lanes of the grid entries and the rows of the band entries, the header height and
 * the scroll range that painting and hit-testing rely on. A press on an entry selects it and
 * prepares a move or resize, kept in m_zug as a before and a live copy. On release that change
 * goes to the aufVerschieben callback, when one is set, which may reject it. A press on a link
 * inside an entry is emitted only when the mouse is released on the same link. zeichneSeite
 * repaints the same layout scaled onto a print page.
 */
#include "uPlanerAnsicht.h"

#include "uGlobal.h"
#include "uUhr.h"
#include "uFormat.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr int nTitelHoehe = 24;     // the caption bar
constexpr int nTagesKopfHoehe = 20; // the day captions, and each row of the band
// A press within this many pixels of a block's bottom edge resizes it instead of moving it, and
// hovering there shows the vertical resize cursor.
constexpr int nGriffHoehe = 5;      // the lower edge that sizes a block

// A clamp that tolerates bis < von, where std::clamp would be undefined: the upper bound is raised
// to von, so zwischen(5, 3, 1) gives 3 and an empty range still yields a usable index.
int zwischen(int wert, int von, int bis)
{
    return std::clamp(wert, von, std::max(von, bis));
}

} // namespace

// The part above the times: caption bar, day captions and the band of the
// all-day items. It belongs to the planner and reports to it.
class TPlanerKopfLeiste : public QWidget {
public:
    // Mouse tracking lets mouseMoveEvent run with no button held, so the hand cursor and linkUeber
    // follow the mouse over links in the band.
    explicit TPlanerKopfLeiste(TPlanerAnsicht* planer) : QWidget(planer), m_planer(planer)
    {
        setObjectName(QStringLiteral("planerKopf"));
        setMouseTracking(true);
    }

    // Caption bar, day-caption row and one row per band row: with 2 band rows 24 + 20 * 3 = 84
    // pixels, with none 44.
    int hoehe() const { return nTitelHoehe + nTagesKopfHoehe * (m_planer->m_kopfZeilen + 1); }
    double bandOben() const { return nTitelHoehe + nTagesKopfHoehe; }

    // Index must be valid and m_kopfZeile must be as long as m_eintraege; ordneAn rebuilds both
    // together. The rectangle is computed in band coordinates and shifted down into header
    // coordinates.
    QRectF rechteck(int index) const
    {
        const TPlanerEintrag& e = m_planer->m_eintraege[std::size_t(index)];
        return kopfEintragsRechteck(m_planer->m_geometrie, e, m_planer->m_kopfZeile[std::size_t(index)], nTagesKopfHoehe)
            .translated(0, bandOben());
    }

    // Only band entries are tested, in list order; -1 when the point hits none.
    int eintragBei(const QPoint& punkt) const
    {
        for (int i = 0; i < int(m_planer->m_eintraege.size()); ++i)
            if (m_planer->m_eintraege[std::size_t(i)].imKopf && rechteck(i).contains(punkt))
                return i;
        return -1;
    }

protected:
    // Draws the caption, the day captions with today marked, then the white band with a grey time
    // strip, the column lines and a closing bottom line, and finally the band entries with the
    // selected one highlighted.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const TPlanerGeometrie& g = m_planer->m_geometrie;
        QFont titel(QStringLiteral("Verdana"));
        titel.setPointSizeF(10);
        p.fillRect(QRectF(0, 0, width(), nTitelHoehe), m_planer->m_farben.kopf);
        p.setFont(titel);
        p.setPen(textFarbe(m_planer->m_farben.kopf));
        p.drawText(QRectF(6, 0, width() - 12, nTitelHoehe), Qt::AlignLeft | Qt::AlignVCenter, m_planer->m_titel);
        zeichneSpaltenKoepfe(p, g, m_planer->m_farben, QRectF(0, nTitelHoehe, width(), nTagesKopfHoehe),
                             m_planer->m_tagesTitel, m_planer->m_tage, m_planer->m_heute);
        const QRectF band(0, bandOben(), width(), height() - bandOben());
        p.fillRect(band, Qt::white);
        p.fillRect(QRectF(0, band.top(), g.zeitLeiste, band.height()), QColor(0xF4, 0xF4, 0xF4));
        p.setPen(QPen(m_planer->m_farben.linie, 0));
        // Runs to positionen inclusive, so both outer edges get a line: 7 columns draw 8 lines.
        for (int pos = 0; pos <= g.positionen; ++pos)
            p.drawLine(QPointF(g.spaltenX(pos), band.top()), QPointF(g.spaltenX(pos), band.bottom()));
        p.drawLine(QPointF(0, height() - 1), QPointF(width(), height() - 1));
        for (int i = 0; i < int(m_planer->m_eintraege.size()); ++i) {
            const TPlanerEintrag& e = m_planer->m_eintraege[std::size_t(i)];
            if (e.imKopf)
                zeichneEintrag(p, rechteck(i), e, m_planer->m_farben, {i == m_planer->m_gewaehlt, false});
        }
    }

    // Only the left button can start a link click. A press on free band space below the caption
    // moves the cell selection to that column and keeps its slots.
    void mousePressEvent(QMouseEvent* ereignis) override
    {
        const int i = eintragBei(ereignis->position().toPoint());
        m_anker.clear();
        if (i >= 0 && ereignis->button() == Qt::LeftButton)
            m_anker = ankerImEintrag(rechteck(i), m_planer->m_eintraege[std::size_t(i)], ereignis->position());
        if (i >= 0) {
            m_planer->waehleEintrag(i);
            Q_EMIT m_planer->eintragGeklickt(i);
        } else if (ereignis->position().y() >= nTitelHoehe) {
            const int pos = m_planer->m_geometrie.positionBei(ereignis->position().x());
            if (pos >= 0) {
                m_planer->waehleEintrag(-1);
                m_planer->setzeAuswahl(pos, m_planer->m_auswahl.ersterSlot, m_planer->m_auswahl.letzterSlot);
                Q_EMIT m_planer->zelleGeklickt(pos, m_planer->m_auswahl.ersterSlot);
            }
        }
        // Takes focus for the planner, not the header, so the keys reach keyPressEvent.
        m_planer->setFocus();
    }

    void mouseReleaseEvent(QMouseEvent* ereignis) override
    {
        const int i = eintragBei(ereignis->position().toPoint());
        // A link counts as clicked only when press and release fall on the same anchor; m_anker is
        // cleared in every case.
        if (!m_anker.isEmpty() && i >= 0 &&
            ankerImEintrag(rechteck(i), m_planer->m_eintraege[std::size_t(i)], ereignis->position()) == m_anker)
            Q_EMIT m_planer->linkGeklickt(m_anker);
        m_anker.clear();
    }

    void mouseMoveEvent(QMouseEvent* ereignis) override
    {
        const int i = eintragBei(ereignis->position().toPoint());
        const QString anker =
            i >= 0 ? ankerImEintrag(rechteck(i), m_planer->m_eintraege[std::size_t(i)], ereignis->position()) : QString();
        setCursor(anker.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        // linkUeber is emitted only on change, with an empty text when the mouse leaves a link.
        if (anker != m_ueber) {
            m_ueber = anker;
            Q_EMIT m_planer->linkUeber(anker);
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* ereignis) override
    {
        const int i = eintragBei(ereignis->position().toPoint());
        if (i >= 0)
            Q_EMIT m_planer->eintragDoppelklick(i);
    }

    void contextMenuEvent(QContextMenuEvent* ereignis) override
    {
        const int i = eintragBei(ereignis->pos());
        if (i >= 0)
            m_planer->waehleEintrag(i);
        // Emitted for free space too, with -1 as the index.
        Q_EMIT m_planer->kontextmenue(i, ereignis->globalPos());
    }

    bool event(QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ToolTip) {
            auto* hilfe = static_cast<QHelpEvent*>(ereignis);
            const int i = eintragBei(hilfe->pos());
            if (i >= 0)
                QToolTip::showText(hilfe->globalPos(), m_planer->m_eintraege[std::size_t(i)].klartext(), this);
            else
                QToolTip::hideText();
            // The tooltip event is consumed here so the base class shows no tooltip of its own.
            return true;
        }
        return QWidget::event(ereignis);
    }

private:
    // Lightness runs 0 to 255; below the middle the text is white, so a dark caption colour stays
    // readable.
    static QColor textFarbe(const QColor& grund) { return grund.lightness() < 128 ? Qt::white : Qt::black; }

    TPlanerAnsicht* m_planer;
    QString m_anker;
    QString m_ueber;
};

// Drops are accepted on the viewport as well as on the area. The horizontal bar is off because the
// columns are fitted to the width. The view starts with 7 columns of day 0 until setzeTage runs,
// and uebernimmEinstellungen then sets the unit, colours and layout.
TPlanerAnsicht::TPlanerAnsicht(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("planer"));
    m_kopf = new TPlanerKopfLeiste(this);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_geometrie.positionen = 7;
    m_tage.assign(7, 0);
    uebernimmEinstellungen();
}

TPlanerAnsicht::~TPlanerAnsicht() = default;

void TPlanerAnsicht::setzeTitel(const QString& titel)
{
    m_titel = titel;
    m_kopf->update();
}

void TPlanerAnsicht::setzeTage(const std::vector<double>& tage, const QStringList& titel)
{
    m_tage = tage;
    m_tagesTitel = titel;
    // At least one column even for an empty day list, so the selection and geometry always have a
    // valid column; the selected column is pulled inside the new count.
    m_geometrie.positionen = std::max(1, int(tage.size()));
    m_auswahl.position = std::min(m_auswahl.position, m_geometrie.positionen - 1);
    ordneAn();
}

void TPlanerAnsicht::setzeHeute(double tag)
{
    // Only the whole day is kept, so a day number that carries a time still compares with the day
    // columns.
    m_heute = std::floor(tag);
    viewport()->update();
    m_kopf->update();
}

void TPlanerAnsicht::uebernimmEinstellungen()
{
    // nzeiteinheit is used only when it is one of these minute counts, otherwise 15.
    static const int einheiten[] = {60, 30, 15, 10, 6, 5};
    const int einheit = std::find(std::begin(einheiten), std::end(einheiten), nzeiteinheit) != std::end(einheiten)
                            ? nzeiteinheit
                            : 15;
    // The top visible minute is read before the unit changes, so the same time stays at the top
    // afterwards.
    const int ersteMinute = ersteSichtbareZeile() * m_geometrie.einheit;
    const int alteEinheit = m_geometrie.einheit;
    m_farben = planerFarben(nfarbe);
    m_geometrie.einheit = einheit;
    if (einheit != alteEinheit) {
        // The selection keeps its minutes across a unit change: slot 20 at 15 minutes (minute 300)
        // becomes 20 * 15 / 30 = 10 at 30 minutes; the integer division rounds down.
        m_auswahl.ersterSlot = m_auswahl.ersterSlot * alteEinheit / einheit;
        m_auswahl.letzterSlot = m_auswahl.letzterSlot * alteEinheit / einheit;
    }
    ordneAn();
    // Scrolls only after ordneAn, because the scroll range depends on the new row count.
    if (einheit != alteEinheit)
        setzeErsteSichtbareZeile(ersteMinute / einheit);
}

void TPlanerAnsicht::setzeEintraege(std::vector<TPlanerEintrag> eintraege)
{
    // Selection and drag are reset because their indexes belong to the old list.
    m_eintraege = std::move(eintraege);
    m_gewaehlt = -1;
    m_zug = {};
    ordneAn();
}

void TPlanerAnsicht::fuegeEintragHinzu(const TPlanerEintrag& eintrag)
{
    m_eintraege.push_back(eintrag);
    ordneAn();
}

void TPlanerAnsicht::entferneEintrag(int index)
{
    // Out-of-range indexes are ignored. A selection after the removed entry moves down by one, and
    // any drag is dropped because its index may be stale.
    if (index < 0 || index >= int(m_eintraege.size()))
        return;
    m_eintraege.erase(m_eintraege.begin() + index);
    if (m_gewaehlt == index)
        m_gewaehlt = -1;
    else if (m_gewaehlt > index)
        --m_gewaehlt;
    m_zug = {};
    ordneAn();
}

void TPlanerAnsicht::waehleEintrag(int index)
{
    // Any index outside the list means no selection (-1).
    m_gewaehlt = index >= 0 && index < int(m_eintraege.size()) ? index : -1;
    viewport()->update();
    m_kopf->update();
}

// The slots are ordered and clamped into the rows, the position into the columns: (2, 10, 4)
// selects slots 4 to 10 of column 2.
void TPlanerAnsicht::setzeAuswahl(int position, int ersterSlot, int letzterSlot)
{
    const int letzte = m_geometrie.zeilen() - 1;
    m_auswahl.position = zwischen(position, 0, m_geometrie.positionen - 1);
    m_auswahl.ersterSlot = zwischen(std::min(ersterSlot, letzterSlot), 0, letzte);
    m_auswahl.letzterSlot = zwischen(std::max(ersterSlot, letzterSlot), 0, letzte);
    viewport()->update();
}

int TPlanerAnsicht::ersteSichtbareZeile() const
{
    // The scroll offset is in pixels, so the row is offset / row height, rounded.
    return int(std::lround(versatz() / m_geometrie.zeilenHoehe));
}

void TPlanerAnsicht::setzeErsteSichtbareZeile(int zeile)
{
    // Negative rows count as 0; QScrollBar::setValue also clamps to the range that ordneAn set.
    verticalScrollBar()->setValue(int(std::max(0, zeile) * m_geometrie.zeilenHoehe));
}

void TPlanerAnsicht::zeigeArbeitsbeginn()
{
    // One row of the time before the working day stays in view.
    setzeErsteSichtbareZeile(aktivVonMinute() / m_geometrie.einheit - 1);
}

double TPlanerAnsicht::versatz() const
{
    // The scroll range is kept in pixels, so the bar's value is the grid's vertical offset.
    return verticalScrollBar()->value();
}

// Must run after every change to the entries, the days or the unit: painting and hit-testing index
// m_spuren and m_kopfZeile in parallel with m_eintraege.
void TPlanerAnsicht::ordneAn()
{
    m_geometrie.breite = viewport()->width();
    m_spuren = berechneSpuren(m_eintraege);
    m_kopfZeile = berechneKopfZeilen(m_eintraege, m_kopfZeilen);
    if (m_gewaehlt >= int(m_eintraege.size()))
        m_gewaehlt = -1;
    const int kopfHoehe = m_kopf->hoehe();
    // The top margin is the header height, so the viewport starts below the header widget, which
    // spans the full width.
    setViewportMargins(0, kopfHoehe, 0, 0);
    m_kopf->setGeometry(0, 0, width(), kopfHoehe);
    QScrollBar* leiste = verticalScrollBar();
    leiste->setSingleStep(int(m_geometrie.zeilenHoehe));
    leiste->setPageStep(std::max(1, viewport()->height()));
    // The maximum is grid height minus visible height, 0 when the whole day fits.
    leiste->setRange(0, std::max(0, int(std::ceil(m_geometrie.rasterHoehe())) - viewport()->height()));
    // The width is read again after margins and range are set, so the columns follow the viewport
    // as it is now.
    m_geometrie.breite = viewport()->width();
    viewport()->update();
    m_kopf->update();
}

void TPlanerAnsicht::resizeEvent(QResizeEvent* ereignis)
{
    QAbstractScrollArea::resizeEvent(ereignis);
    ordneAn();
}

// The deltas are ignored: every paint and hit test subtracts versatz() itself, so a repaint is all
// that is needed.
void TPlanerAnsicht::scrollContentsBy(int, int)
{
    viewport()->update();
}

QRectF TPlanerAnsicht::rasterRechteck(int index) const
{
    const std::size_t i = std::size_t(index);
    // The entry being dragged is placed from its live copy m_zug.jetzt with lane value {0, 1}
    // instead of its lane from m_spuren. Coordinates are in the unscrolled grid.
    if (m_zug.aktiv && m_zug.index == index)
        return ::eintragsRechteck(m_geometrie, m_zug.jetzt, {0, 1});
    return ::eintragsRechteck(m_geometrie, m_eintraege[i], m_spuren[i]);
}

QRect TPlanerAnsicht::eintragsRechteck(int index) const
{
    // Viewport coordinates; an empty rectangle for invalid indexes and band entries.
    if (index < 0 || index >= int(m_eintraege.size()) || m_eintraege[std::size_t(index)].imKopf)
        return {};
    return rasterRechteck(index).translated(0, -versatz()).toRect();
}

QRect TPlanerAnsicht::kopfEintragsRechteck(int index) const
{
    // Header coordinates; empty for invalid indexes and grid entries.
    if (index < 0 || index >= int(m_eintraege.size()) || !m_eintraege[std::size_t(index)].imKopf)
        return {};
    return m_kopf->rechteck(index).toRect();
}

QPoint TPlanerAnsicht::zellenMitte(int position, int slot) const
{
    // x lies 3 pixels inside the column's right edge; y is the middle of the slot in viewport
    // coordinates.
    const double x = m_geometrie.spaltenX(position) + m_geometrie.spaltenBreite() - 3;
    const double y = (slot + 0.5) * m_geometrie.zeilenHoehe - versatz();
    return QPointF(x, y).toPoint();
}

QWidget* TPlanerAnsicht::kopf() const
{
    return m_kopf;
}

int TPlanerAnsicht::eintragBei(const QPoint& punkt) const
{
    // The one drawn last lies on top: the selected one, then the later ones.
    if (m_gewaehlt >= 0 && !m_eintraege[std::size_t(m_gewaehlt)].imKopf &&
        rasterRechteck(m_gewaehlt).translated(0, -versatz()).contains(punkt))
        return m_gewaehlt;
    // Band entries are skipped; -1 when the point hits no block.
    for (int i = int(m_eintraege.size()) - 1; i >= 0; --i)
        if (!m_eintraege[std::size_t(i)].imKopf && rasterRechteck(i).translated(0, -versatz()).contains(punkt))
            return i;
    return -1;
}

int TPlanerAnsicht::slotBei(const QPoint& punkt) const
{
    // Adds the scroll offset so the row is counted from the top of the day, not the viewport.
    return m_geometrie.zeileBei(punkt.y() + versatz());
}

void TPlanerAnsicht::paintEvent(QPaintEvent* ereignis)
{
    QPainter p(viewport());
    const QRect sichtbar = ereignis->rect();
    const double oben = versatz();
    const TPlanerGeometrie& g = m_geometrie;
    // Only the rows in the dirty rectangle are drawn. With row height 20, unit 15, offset 100 and
    // a rect from 0 to 199, the range runs from int(100 / 20) * 15 = 75 to ceil(300 / 20) * 15 =
    // 225.
    const int vonMinute = int((oben + sichtbar.top()) / g.zeilenHoehe) * g.einheit;
    const int bisMinute = int(std::ceil((oben + sichtbar.bottom() + 1) / g.zeilenHoehe)) * g.einheit;
    zeichneRaster(p, g, m_farben, vonMinute, bisMinute, -oben, m_tage, m_heute);

    // The selected cells.
    if (m_gewaehlt < 0 && !m_zug.aktiv) {
        // Shown only when no entry is selected and no drag is running, as a translucent block from
        // the first to the last slot.
        const QRectF r(g.spaltenX(m_auswahl.position), m_auswahl.ersterSlot * g.zeilenHoehe - oben, g.spaltenBreite(),
                       (m_auswahl.letzterSlot - m_auswahl.ersterSlot + 1) * g.zeilenHoehe);
        p.fillRect(r, QColor(0x33, 0x66, 0xCC, 70));
    }
    // Orange highlight of the single target cell while a due item is dragged over the grid.
    if (m_ablageSlot >= 0 && m_ablagePosition >= 0)
        p.fillRect(QRectF(g.spaltenX(m_ablagePosition), m_ablageSlot * g.zeilenHoehe - oben, g.spaltenBreite(),
                          g.zeilenHoehe),
                   QColor(0xFF, 0x80, 0x00, 110));

    // The selected block lies on top of the others.
    for (int i = 0; i <= int(m_eintraege.size()); ++i) {
        // The loop runs one step past the list: the selected index is skipped in its turn and
        // drawn on the extra step, on top. With 3 entries and 1 selected the order is 0, 2, 1;
        // with none selected the extra step is skipped.
        const int index = i < int(m_eintraege.size()) ? (i == m_gewaehlt ? -1 : i) : m_gewaehlt;
        if (index < 0)
            continue;
        const TPlanerEintrag& e = m_eintraege[std::size_t(index)];
        // Band entries belong to the header; the dragged entry is drawn afterwards from its live
        // copy as a preview.
        if (e.imKopf || (m_zug.aktiv && m_zug.index == index))
            continue;
        const QRectF r = rasterRechteck(index).translated(0, -oben);
        if (r.intersects(sichtbar))
            zeichneEintrag(p, r, e, m_farben, {index == m_gewaehlt, false});
    }
    // The dragged preview is drawn last, flagged both as selected and as being dragged.
    if (m_zug.aktiv && m_zug.index >= 0)
        zeichneEintrag(p, rasterRechteck(m_zug.index).translated(0, -oben), m_zug.jetzt, m_farben, {true, true});

    // The present moment on the working date's day.
    const QDateTime jetztZeit = jetzt();
    // Compares day numbers exactly, so only whole-day columns match; the line sits at the current
    // hour and minute, with seconds dropped.
    const double heuteTag = tagesnummerAusDatum(jetztZeit.date());
    for (int pos = 0; pos < int(m_tage.size()); ++pos)
        if (m_tage[std::size_t(pos)] == heuteTag) {
            const int minute = jetztZeit.time().hour() * 60 + jetztZeit.time().minute();
            const double y = g.minutenY(minute) - oben;
            p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
            p.drawLine(QPointF(g.spaltenX(pos), y), QPointF(g.spaltenX(pos) + g.spaltenBreite(), y));
        }
}

// Every press clears a pending link click, drag and range selection; only the left button goes
// further.
void TPlanerAnsicht::mousePressEvent(QMouseEvent* ereignis)
{
    setFocus();
    const QPoint punkt = ereignis->position().toPoint();
    m_anker.clear();
    m_zug = {};
    m_auswaehlen = false;
    if (ereignis->button() != Qt::LeftButton)
        return;
    const int i = eintragBei(punkt);
    if (i >= 0) {
        const TPlanerEintrag& e = m_eintraege[std::size_t(i)];
        const QRectF r = rasterRechteck(i).translated(0, -versatz());
        m_anker = ankerImEintrag(r, e, ereignis->position());
        waehleEintrag(i);
        Q_EMIT eintragGeklickt(i);
        // A press on a link or a holiday prepares no drag. A press within nGriffHoehe of the
        // bottom prepares a resize.
        if (m_anker.isEmpty() && !e.istFeiertag()) {
            m_zug.index = i;
            m_zug.groesse = punkt.y() >= r.bottom() - nGriffHoehe;
            m_zug.start = punkt;
            // The grab offset keeps the block under the mouse while moving. With row height 20 and
            // unit 15, y + offset 410 gives int(307.5) = 307; a block beginning at minute 300 has
            // offset 7.
            m_zug.griffMinuten = int((punkt.y() + versatz()) / m_geometrie.zeilenHoehe * m_geometrie.einheit) - e.beginnMinute;
            m_zug.vorher = e;
            m_zug.jetzt = e;
        }
        return;
    }
    // A press on a free cell starts a range selection anchored at that slot.
    const int position = m_geometrie.positionBei(punkt.x());
    if (position < 0)
        return;
    waehleEintrag(-1);
    const int slot = slotBei(punkt);
    setzeAuswahl(position, slot, slot);
    m_auswahlAnker = slot;
    m_auswaehlen = true;
    Q_EMIT zelleGeklickt(position, slot);
}

void TPlanerAnsicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    const QPoint punkt = ereignis->position().toPoint();
    // Without a button only the cursor changes: a hand over links, the resize cursor near a
    // block's bottom edge, the arrow elsewhere.
    if (!(ereignis->buttons() & Qt::LeftButton)) {
        const QString anker = statusAnker(punkt);
        const int i = eintragBei(punkt);
        const bool griff = i >= 0 && anker.isEmpty() && punkt.y() >= rasterRechteck(i).translated(0, -versatz()).bottom() - nGriffHoehe;
        viewport()->setCursor(!anker.isEmpty() ? Qt::PointingHandCursor : griff ? Qt::SizeVerCursor : Qt::ArrowCursor);
        return;
    }
    if (m_auswaehlen) {
        // The range runs from the anchor to the slot under the mouse in either direction;
        // setzeAuswahl orders the two.
        setzeAuswahl(m_auswahl.position, m_auswahlAnker, slotBei(punkt));
        return;
    }
    if (m_zug.index < 0)
        return;
    // The drag becomes active only once the mouse has moved the platform's start distance, so a
    // plain click never changes an entry.
    if (!m_zug.aktiv && (punkt - m_zug.start).manhattanLength() < QApplication::startDragDistance())
        return;
    m_zug.aktiv = true;
    const TPlanerGeometrie& g = m_geometrie;
    TPlanerEintrag& e = m_zug.jetzt;
    const int mausMinute = int((punkt.y() + versatz()) / g.zeilenHoehe * g.einheit);
    if (m_zug.groesse) {
        // A resize rounds the end to the nearest unit and keeps it at least one unit after the
        // begin and at most minute 1440: mouse minute 622 with unit 15 gives 41 * 15 = 615.
        const int ende = int(std::lround(double(mausMinute) / g.einheit)) * g.einheit;
        e.endeMinute = std::clamp(ende, e.beginnMinute + g.einheit, 1440);
    } else {
        // A move keeps the duration. It rounds the begin, minus the grab offset, to the nearest
        // unit and clamps it so the end never passes minute 1440.
        const int dauer = m_zug.vorher.endeMinute - m_zug.vorher.beginnMinute;
        const int beginn = int(std::floor(double(mausMinute - m_zug.griffMinuten) / g.einheit + 0.5)) * g.einheit;
        e.beginnMinute = std::clamp(beginn, 0, std::max(0, 1440 - dauer));
        e.endeMinute = e.beginnMinute + dauer;
        // Outside the columns positionBei gives -1, which is taken as column 0; the day follows
        // the column only when a day exists for it.
        e.position = std::max(0, g.positionBei(punkt.x()));
        if (e.position < int(m_tage.size()))
            e.tag = m_tage[std::size_t(e.position)];
    }
    // Near the edges the grid scrolls along.
    if (punkt.y() < g.zeilenHoehe)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - int(g.zeilenHoehe));
    else if (punkt.y() > viewport()->height() - g.zeilenHoehe)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(g.zeilenHoehe));
    // Each move event near an edge scrolls one row, so holding the mouse still does not keep
    // scrolling.
    viewport()->update();
}

void TPlanerAnsicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const QPoint punkt = ereignis->position().toPoint();
    m_auswaehlen = false;
    if (!m_anker.isEmpty()) {
        const QString anker = m_anker;
        m_anker.clear();
        // The link is reported only if the release lands on the same anchor as the press.
        if (statusAnker(punkt) == anker)
            Q_EMIT linkGeklickt(anker);
        return;
    }
    // A press that never became a drag changes nothing.
    if (!m_zug.aktiv) {
        m_zug = {};
        return;
    }
    TZug zug = m_zug;
    // The drag is cleared before the callback runs, so any repaint during it draws the entry
    // normally.
    m_zug = {};
    const TPlanerEintrag& v = zug.vorher;
    const TPlanerEintrag& n = zug.jetzt;
    const bool geaendert =
        v.position != n.position || v.beginnMinute != n.beginnMinute || v.endeMinute != n.endeMinute;
    if (geaendert) {
        const int einheit = m_geometrie.einheit;
        // The callback gets the entry as it was, the new column and begin and end as slots
        // (minutes / unit: 615 / 15 = 41), and whether it was a resize. With no callback set the
        // change is accepted.
        const bool angenommen =
            !aufVerschieben || aufVerschieben(v, n.position, n.beginnMinute / einheit, n.endeMinute / einheit, zug.groesse);
        // The index is checked again because the list may have changed during the callback.
        if (angenommen && zug.index < int(m_eintraege.size()))
            m_eintraege[std::size_t(zug.index)] = n;
    }
    // Runs in every case, so a rejected change snaps the block back to its stored place.
    ordneAn();
}

void TPlanerAnsicht::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    const QPoint punkt = ereignis->position().toPoint();
    // A double click cancels any drag the first press prepared.
    m_zug = {};
    const int i = eintragBei(punkt);
    if (i >= 0) {
        Q_EMIT eintragDoppelklick(i);
        return;
    }
    const int position = m_geometrie.positionBei(punkt.x());
    if (position >= 0)
        Q_EMIT zelleDoppelklick(position, slotBei(punkt));
}

void TPlanerAnsicht::contextMenuEvent(QContextMenuEvent* ereignis)
{
    const int i = eintragBei(ereignis->pos());
    if (i >= 0) {
        waehleEintrag(i);
    } else {
        const int position = m_geometrie.positionBei(ereignis->pos().x());
        const int slot = slotBei(ereignis->pos());
        // A right-click on a free cell outside the current selection selects just that cell;
        // inside it the multi-slot selection is kept for the menu.
        if (position >= 0 && (position != m_auswahl.position || slot < m_auswahl.ersterSlot || slot > m_auswahl.letzterSlot))
            setzeAuswahl(position, slot, slot);
        waehleEintrag(-1);
    }
    Q_EMIT kontextmenue(i, ereignis->globalPos());
}

void TPlanerAnsicht::bewegeAuswahl(int dPosition, int dSlot, bool erweitern)
{
    waehleEintrag(-1);
    int position = m_auswahl.position + dPosition;
    // Stepping past the first or last column requests the next period and wraps around: Left from
    // column 0 in the week view emits blaettern(-1) and goes to column 6.
    if (position < 0 || position >= m_geometrie.positionen) {
        Q_EMIT blaettern(position < 0 ? -1 : 1);
        position = position < 0 ? m_geometrie.positionen - 1 : 0;
    }
    if (erweitern) {
        // Extending moves only the last slot and never above the first, so the range cannot flip.
        const int ende = zwischen(m_auswahl.letzterSlot + dSlot, m_auswahl.ersterSlot, m_geometrie.zeilen() - 1);
        setzeAuswahl(position, m_auswahl.ersterSlot, ende);
        sorgeFuerSichtbarkeit(ende);
    } else {
        const int slot = zwischen(m_auswahl.ersterSlot + dSlot, 0, m_geometrie.zeilen() - 1);
        setzeAuswahl(position, slot, slot);
        sorgeFuerSichtbarkeit(slot);
    }
    // Reported as a click on the first slot of the new selection.
    Q_EMIT zelleGeklickt(m_auswahl.position, m_auswahl.ersterSlot);
}

// Scrolls as little as needed: a row above the view is aligned to the top, a row below it to the
// bottom.
void TPlanerAnsicht::sorgeFuerSichtbarkeit(int slot)
{
    const double y = slot * m_geometrie.zeilenHoehe;
    if (y < versatz())
        verticalScrollBar()->setValue(int(y));
    else if (y + m_geometrie.zeilenHoehe > versatz() + viewport()->height())
        verticalScrollBar()->setValue(int(y + m_geometrie.zeilenHoehe - viewport()->height()));
}

void TPlanerAnsicht::keyPressEvent(QKeyEvent* ereignis)
{
    const bool umschalt = ereignis->modifiers() & Qt::ShiftModifier;
    const bool strg = ereignis->modifiers() & Qt::ControlModifier;
    switch (ereignis->key()) {
    case Qt::Key_Up: bewegeAuswahl(0, -1, umschalt); return;
    case Qt::Key_Down: bewegeAuswahl(0, 1, umschalt); return;
    case Qt::Key_Left:
        // Ctrl with Left or Right turns the period; plain arrows move the selection one column.
        if (strg) Q_EMIT blaettern(-1);
        else bewegeAuswahl(-1, 0, false);
        return;
    case Qt::Key_Right:
        if (strg) Q_EMIT blaettern(1);
        else bewegeAuswahl(1, 0, false);
        return;
    case Qt::Key_PageUp: verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Home: {
        const int slot = aktivVonMinute() / m_geometrie.einheit;
        setzeAuswahl(m_auswahl.position, slot, slot);
        zeigeArbeitsbeginn();
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: Q_EMIT eingabeTaste(); return;
    case Qt::Key_Delete: Q_EMIT loeschTaste(); return;
    default: break;
    }
    const QString text = ereignis->text();
    // Letters and digits typed without Ctrl go out as zeichenGetippt; everything else reaches the
    // base class, which scrolls on some keys.
    if (!strg && !text.isEmpty() && text.at(0).isLetterOrNumber()) {
        Q_EMIT zeichenGetippt(text);
        return;
    }
    QAbstractScrollArea::keyPressEvent(ereignis);
}

void TPlanerAnsicht::dragEnterEvent(QDragEnterEvent* ereignis)
{
    // Only drags carrying sFaelligMimeTyp data are accepted.
    if (ereignis->mimeData()->hasFormat(QLatin1String(sFaelligMimeTyp)))
        ereignis->acceptProposedAction();
}

void TPlanerAnsicht::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (!ereignis->mimeData()->hasFormat(QLatin1String(sFaelligMimeTyp)))
        return;
    const QPoint punkt = ereignis->position().toPoint();
    m_ablagePosition = m_geometrie.positionBei(punkt.x());
    // Outside the columns the slot is -1 too, so the highlight disappears and the drop is refused.
    m_ablageSlot = m_ablagePosition >= 0 ? slotBei(punkt) : -1;
    if (m_ablagePosition >= 0)
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
    viewport()->update();
}

void TPlanerAnsicht::dragLeaveEvent(QDragLeaveEvent*)
{
    // Clears the target highlight when the drag leaves without dropping.
    m_ablagePosition = m_ablageSlot = -1;
    viewport()->update();
}

void TPlanerAnsicht::dropEvent(QDropEvent* ereignis)
{
    // The highlight is cleared first, whether or not the drop is taken.
    m_ablagePosition = m_ablageSlot = -1;
    viewport()->update();
    if (!ereignis->mimeData()->hasFormat(QLatin1String(sFaelligMimeTyp)))
        return;
    const QPoint punkt = ereignis->position().toPoint();
    const int position = m_geometrie.positionBei(punkt.x());
    if (position < 0)
        return;
    ereignis->acceptProposedAction();
    // The payload bytes are read as UTF-8 and passed on as the due item's key with the target
    // column and slot.
    const QString schluessel = QString::fromUtf8(ereignis->mimeData()->data(QLatin1String(sFaelligMimeTyp)));
    Q_EMIT faelligAbgelegt(schluessel, position, slotBei(punkt));
}

// The anchor of the link under a viewport point in a grid entry; empty over cells and band
// entries.
QString TPlanerAnsicht::statusAnker(const QPoint& punkt) const
{
    const int i = eintragBei(punkt);
    if (i < 0)
        return {};
    return ankerImEintrag(rasterRechteck(i).translated(0, -versatz()), m_eintraege[std::size_t(i)], punkt);
}

bool TPlanerAnsicht::viewportEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const int i = eintragBei(hilfe->pos());
        if (i >= 0)
            QToolTip::showText(hilfe->globalPos(), m_eintraege[std::size_t(i)].klartext(), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    // The link under the mouse, told when it changes: leaving a link (for
    // a cell, or out of the planner) tells none.
    if (ereignis->type() == QEvent::MouseMove || ereignis->type() == QEvent::Leave) {
        // A Leave event has no position, so it reports no link.
        const auto* maus = ereignis->type() == QEvent::MouseMove ? static_cast<QMouseEvent*>(ereignis) : nullptr;
        const QString anker = maus ? statusAnker(maus->position().toPoint()) : QString();
        // Not reported while the left button is held, so dragging a block over links stays silent.
        if (anker != m_linkUnterMaus && !(maus && (maus->buttons() & Qt::LeftButton))) {
            m_linkUnterMaus = anker;
            Q_EMIT linkUeber(anker);
        }
    }
    // Passing the event on lets the mouse handlers still receive it.
    return QAbstractScrollArea::viewportEvent(ereignis);
}

// Prints onto a page rectangle the rows covering vonMinute to bisMinute. It uses the live layout,
// so ordneAn must have run since the last change.
void TPlanerAnsicht::zeichneSeite(QPainter& p, const QRectF& seite, int vonMinute, int bisMinute) const
{
    p.save();
    p.translate(seite.topLeft());
    // Scale the screen's pixel sizes to the page: the fonts are in points and
    // follow the painter's transformation.
    const double massstab = seite.width() / std::max(1.0, double(std::max(640, viewport()->width())));
    p.scale(massstab, massstab);
    const double breite = seite.width() / massstab;
    const double hoehe = seite.height() / massstab;
    TPlanerGeometrie g = m_geometrie;
    g.breite = breite;
    const double kopfHoehe = nTitelHoehe + nTagesKopfHoehe * (m_kopfZeilen + 1);
    const int von = std::clamp(vonMinute / g.einheit, 0, g.zeilen() - 1);
    // The end minute is rounded up to a whole row and at least one row follows von. With unit 15,
    // minutes 420 to 1140 give rows 28 to 76, 48 rows.
    const int bis = std::clamp((bisMinute + g.einheit - 1) / g.einheit, von + 1, g.zeilen());
    // The rows stretch to fill the page below the header, never below 4 units each.
    g.zeilenHoehe = std::max(4.0, (hoehe - kopfHoehe) / (bis - von));

    QFont titel(QStringLiteral("Verdana"));
    titel.setPointSizeF(10);
    p.fillRect(QRectF(0, 0, breite, nTitelHoehe), m_farben.kopf);
    p.setFont(titel);
    // Black regardless of the caption colour; today's mark (-1), the selection and the drag are
    // left out of prints.
    p.setPen(Qt::black);
    p.drawText(QRectF(6, 0, breite - 12, nTitelHoehe), Qt::AlignLeft | Qt::AlignVCenter, m_titel);
    zeichneSpaltenKoepfe(p, g, m_farben, QRectF(0, nTitelHoehe, breite, nTagesKopfHoehe), m_tagesTitel, m_tage, -1);
    const double bandOben = nTitelHoehe + nTagesKopfHoehe;
    for (std::size_t i = 0; i < m_eintraege.size(); ++i)
        if (m_eintraege[i].imKopf)
            zeichneEintrag(p, ::kopfEintragsRechteck(g, m_eintraege[i], m_kopfZeile[i], nTagesKopfHoehe).translated(0, bandOben),
                           m_eintraege[i], m_farben);

    // Shifts the grid so row von starts right below the header.
    const double oben = kopfHoehe - von * g.zeilenHoehe;
    // The clip keeps blocks that reach past the printed rows out of the header.
    p.setClipRect(QRectF(0, kopfHoehe, breite, hoehe - kopfHoehe));
    zeichneRaster(p, g, m_farben, von * g.einheit, bis * g.einheit, oben, m_tage, -1);
    for (std::size_t i = 0; i < m_eintraege.size(); ++i)
        if (!m_eintraege[i].imKopf)
            zeichneEintrag(p, ::eintragsRechteck(g, m_eintraege[i], m_spuren[i]).translated(0, oben), m_eintraege[i], m_farben);
    p.setClipping(false);
    p.setPen(QPen(m_farben.linie, 0));
    p.setBrush(Qt::NoBrush);
    // A frame around the whole page; restore undoes the scale and translation for the caller.
    p.drawRect(QRectF(0, 0, breite, hoehe));
    p.restore();
}
