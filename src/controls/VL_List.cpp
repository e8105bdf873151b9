/*
 * Draws a vertically scrolling list of text rows into a pixmap buffer that paintEvent shows. The
 * first paint after construction, Repaint or a resize measures the rows (berechneMasse), makes a
 * buffer with the offset back at 0 (erzeugePuffer) and draws the rows in view (zeichneAlle). Later
 * changes redraw single rows into the existing buffer and only call update(). m_versatz is the
 * current scroll offset and m_versatzBasis the offset a drag or wheel step starts from; a release
 * or wheel step copies one into the other. A press selects a row, the release emits OnClick, and
 * Up/Down key releases move the selection and scroll it into view.
 */
#include "VL_List.h"

#include "uFensterRegeln.h"
#include "uI.h"
#include "uZeichnen.h"
#include "uTranslate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

const QColor kHintergrund(204, 204, 204);
const QColor kCaption(221, 221, 221);
const QColor kAuswahl(255, 255, 128);
const QColor kZeileHover(0, 128, 192);
const QColor kTrennlinie(136, 136, 136);
const QColor kBalken(128, 128, 128);

constexpr int kZeilenMax = 11;
constexpr int kTextLinks = 10;
constexpr int kUmbruchBreite = 200;

}  // namespace

TVL_List::TVL_List(QWidget* parent) : QWidget(parent)
{
    // Tracking delivers moves without a pressed button, which the hover highlight needs; the
    // opaque attribute fits paintEvent covering the whole control with the buffer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // berechneMasse replaces this caption height before the first drawing.
    m_captionHoehe = skaliere(33);
    m_balken.breite = skaliere(15);
    m_balken.randRechts = skaliere(10);
    m_balken.randOben = skaliere(5);
    m_balken.randUnten = skaliere(5);
}

void TVL_List::fuegeHinzu(const QString& text, const QVariant& objekt)
{
    List.append({text, objekt});
}

void TVL_List::SetItemIndex(int index)
{
    // Any index is stored; a row that does not exist is never drawn selected. Without a buffer the
    // next paint draws everything anyway.
    m_itemIndex = index;
    if (!m_puffer.isNull()) zeichneAlle();
    update();
}

// --- Layout ---------------------------------------------------------------------

void TVL_List::berechneMasse()
{
    // Rows share the height left below the caption, never less than 45 scaled pixels unless
    // nFixHeight sets it: a 300-pixel control with a 20-pixel caption and 4 rows gets 70 per row,
    // with 10 rows 28, which is raised to the minimum. The division only runs with rows, so an
    // empty list never divides by zero.
    m_captionHoehe = Caption.isEmpty() ? 0 : skaliere(20);
    m_zeilenHoehe = List.isEmpty() ? skaliere(45) : (height() - m_captionHoehe) / anzahl();
    if (nFixHeight != 0)
        m_zeilenHoehe = nFixHeight;
    else
        m_zeilenHoehe = std::max(m_zeilenHoehe, skaliere(45));
    // paintEvent compares this with the control height to decide on the scroll bar.
    m_inhaltsHoehe = anzahl() * m_zeilenHoehe + m_captionHoehe;
}

void TVL_List::erzeugePuffer()
{
    // At least 1 x 1, since a zero-size pixmap is null and would make paintEvent rebuild it on
    // every paint.
    m_puffer = QPixmap(std::max(1, width()), std::max(1, height()));
    m_versatz = m_versatzBasis = 0;
}

void TVL_List::Repaint()
{
    // A null buffer is the signal for paintEvent to measure, rebuild and redraw everything.
    m_puffer = QPixmap();
    update();
}

void TVL_List::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // Dropping the buffer rather than resizing it makes the next paint re-measure the rows for the
    // new height and scroll back to the top.
    m_puffer = QPixmap();
}

int TVL_List::zeileBei(int y) const
{
    if (m_zeilenHoehe == 0 || List.isEmpty()) return -1;
    // The extra pixel puts a row's top separator line into the row above. Example: caption 20,
    // offset -90, rows 45 high: y = 100 gives (100 + 69) / 45 = 3. Integer division truncates
    // toward zero, so a y just above the first row still gives 0, and a y far below gives indices
    // past the end, which callers check.
    return (y - (m_captionHoehe + m_versatz + 1)) / m_zeilenHoehe;
}

QRect TVL_List::zeilenRechteck(int i) const
{
    return QRect(0, i * m_zeilenHoehe + m_captionHoehe + m_versatz, width(), m_zeilenHoehe);
}

// --- Drawing --------------------------------------------------------------------------

void TVL_List::zeichneAlle()
{
    if (m_puffer.isNull()) return;
    // Template is read once per full drawing; zeichneZeile uses m_vorlage to choose between
    // template offsets and centred lines.
    m_vorlage = !Template.isEmpty();
    {
        // This painter lives in its own block because zeichneZeile and zeichneCaption open their
        // own painters on the same pixmap, and a pixmap takes only one active painter at a time.
        QPainter p(&m_puffer);
        p.fillRect(m_puffer.rect(), kHintergrund);
        if (List.isEmpty()) {
            p.setFont(font());
            p.setPen(Qt::black);
            const QString text = _("keine Einträge vorhanden");
            schreibe(p, (width() - p.fontMetrics().horizontalAdvance(text)) / 2,
                     m_versatz + (height() - skaliere(14)) / 2, text);
        }
    }
    if (!List.isEmpty() && m_zeilenHoehe > 0) {
        // Only the rows in view.
        const int erste = std::max(0, (-m_versatz - m_captionHoehe) / m_zeilenHoehe);
        const int letzte = std::min(anzahl() - 1, (height() - m_versatz - m_captionHoehe) / m_zeilenHoehe);
        for (int i = erste; i <= letzte; ++i) zeichneZeile(i, i == m_zeileUnterMausAlt ? kZeileHover : Qt::black);
    }
    zeichneCaption();
}

void TVL_List::zeichneCaption()
{
    // The caption scrolls with the content and is skipped once it lies wholly above the control.
    if (m_captionHoehe == 0 || m_versatz + m_captionHoehe <= 0) return;
    QPainter p(&m_puffer);
    p.fillRect(rechteck(0, m_versatz, width(), m_versatz + m_captionHoehe), kCaption);
    p.setPen(Qt::black);
    p.setFont(font());
    schreibe(p, (width() - p.fontMetrics().horizontalAdvance(Caption)) / 2, m_versatz + 3, Caption);
}

void TVL_List::zeichneZeile(int i, const QColor& textFarbe)
{
    if (i < 0 || i >= anzahl() || m_puffer.isNull()) return;
    const QRect zeile = zeilenRechteck(i);
    // Rows wholly outside the control are not drawn, so hover and selection changes on
    // scrolled-away rows cost nothing.
    if (zeile.bottom() < 0 || zeile.top() >= height()) return;
    const int t = zeile.top(), h = m_zeilenHoehe;
    QPainter p(&m_puffer);
    // The background starts one pixel below the row's top so the separator line drawn next keeps
    // its own pixel.
    p.fillRect(rechteck(0, t + 1, width(), t + h), i == m_itemIndex ? kAuswahl : kHintergrund);
    p.setPen(kTrennlinie);
    p.drawLine(0, t, width(), t);
    p.setPen(textFarbe);
    QFont normal = font();
    p.setFont(normal);

    const QString& text = List.at(i).text;
    if (!text.contains(QLatin1Char(';'))) {
        const QRect box = rechteck(kTextLinks, t, kTextLinks + kUmbruchBreite, t + h);
        // Plain rows wrap within kUmbruchBreite pixels and are centred vertically by their
        // measured wrapped height.
        const int hoehe = p.boundingRect(box, Qt::TextWordWrap, text).height();
        p.drawText(rechteck(kTextLinks, t + (h - hoehe) / 2, kTextLinks + kUmbruchBreite, t + h), Qt::TextWordWrap,
                   text);
        return;
    }
    QStringList teile = text.split(QLatin1Char(';'));
    // Parts beyond kZeilenMax are dropped. With a Template the line count follows the template,
    // capped at the same limit, and lines without a part print empty; without one it is the number
    // of parts.
    if (teile.size() > kZeilenMax) teile.resize(kZeilenMax);
    const int zeilen = m_vorlage ? std::min(int(Template.size()), kZeilenMax) : int(teile.size());
    QFont fett = normal;
    fett.setBold(true);
    const int schritt = skaliere(14);
    for (int k = 0; k < zeilen; ++k) {
        p.setFont(k == 0 ? fett : normal);
        const QString teil = k < teile.size() ? teile.at(k) : QString();
        // Template line k is a pixel offset from the row's top (non-numeric lines give 0).
        // Otherwise the lines are centred on the row's middle: a 90-high row with three parts and
        // a 14-pixel step puts them 24, 38 and 52 below the top.
        const int y = m_vorlage ? t + Template.at(k).trimmed().toInt() + 2
                                : t + h / 2 + k * schritt - (int(teile.size()) * schritt) / 2;
        schreibe(p, kTextLinks, y, teil);
    }
}

void TVL_List::zeichneScrollBalken(QPainter& p)
{
    const QRect& r = m_balken.rechteck;
    p.fillRect(r, kHintergrund);
    p.setPen(kBalken);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const int zeilenHoehe = anzahl() * m_zeilenHoehe;
    // q scales content pixels to bar pixels: 10 rows of 45 below a 20-pixel caption in a 300-high
    // control give q = 280 / 450, about 0.62, and an offset of -90 moves the thumb 56 pixels down;
    // without rows q is 1.
    const double q = zeilenHoehe == 0 ? 1.0 : double(height() - m_captionHoehe) / zeilenHoehe;
    const int d = int(std::lround(-m_versatz * q));
    p.fillRect(rechteck(r.left() + 2, r.top() + 2 + d, r.right() + 1 - 2,
                        d + m_captionHoehe + int(std::lround((height() - m_captionHoehe - 10) * q))),
               kBalken);
}

void TVL_List::paintEvent(QPaintEvent*)
{
    if (m_puffer.isNull()) {
        berechneMasse();
        erzeugePuffer();
        zeichneAlle();
    }
    // The need is decided before the content height is raised to the control height; the raise
    // keeps height() - m_inhaltsHoehe at 0 or below, and std::clamp in the move and key handlers
    // needs that lower bound not above its upper bound of 0.
    m_scrollBalkenNoetig = height() < m_inhaltsHoehe;
    m_inhaltsHoehe = std::max(m_inhaltsHoehe, height());
    QPainter p(this);
    p.drawPixmap(0, 0, m_puffer);
    if (m_scrollBalkenNoetig) {
        const int rechts = width() - m_balken.randRechts;
        m_balken.rechteck = rechteck(rechts - m_balken.breite, m_captionHoehe + m_balken.randOben, rechts,
                                     height() - m_balken.randUnten);
        // Content pixels per bar pixel, used when dragging the bar; the max guards against a bar
        // of no height.
        m_balken.verhaeltnis = double(m_inhaltsHoehe) / std::max(1, m_balken.rechteck.height());
        zeichneScrollBalken(p);
    }
}

void TVL_List::zeigePuffer()
{
    // The rows were already drawn into the buffer; update() only shows it.
    update();
}

void TVL_List::setzeVersatz(int versatz)
{
    // The same offset redraws nothing; a new one draws every row in view anew at its new position.
    if (versatz == m_versatz) return;
    m_versatz = versatz;
    zeichneAlle();
    update();
}

// --- Pointer, wheel and keys ----------------------------------------------------------

bool TVL_List::aufBalken(QPoint punkt) const
{
    const QRect& r = m_balken.rechteck;
    // Only while the bar is shown; the right and bottom tests add one because QRect's right() and
    // bottom() are the last pixel inside.
    return m_scrollBalkenNoetig && punkt.x() >= r.left() && punkt.x() <= r.right() + 1 && punkt.y() >= r.top() &&
           punkt.y() <= r.bottom() + 1;
}

void TVL_List::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (m_puffer.isNull()) return;
    m_maus = ereignis->position().toPoint();
    // Over the caption the last row under the pointer is kept.
    if (m_maus.y() > m_captionHoehe) m_zeileUnterMaus = zeileBei(m_maus.y());
    if (m_scrollBalkenNoetig) {
        // Moves over the right quarter repaint, which draws the scroll bar again over the buffer.
        if (m_maus.x() >= 0.75 * width()) update();
        if (m_gedrueckt && m_maus.y() != m_druckY) {
            m_gezogen = true;
            const int dy = m_maus.y() - m_druckY;
            // A drag on the bar moves the content against the pointer, scaled by the ratio rounded
            // to a whole number (1.6 becomes 2, so 10 pixels down scroll 20 up); elsewhere the
            // content follows the pointer. Both start from m_versatzBasis, the offset at the last
            // release.
            int neu = aufBalken(m_maus) ? m_versatzBasis - int(std::lround(m_balken.verhaeltnis)) * dy
                                        : m_versatzBasis + dy;
            neu = std::clamp(neu, height() - m_inhaltsHoehe, 0);
            setzeVersatz(neu);
        }
    }
    // Only a change of row redraws: the new row in the hover colour, the old one back in black.
    if (m_zeileUnterMaus != m_zeileUnterMausAlt) {
        zeichneZeile(m_zeileUnterMaus, kZeileHover);
        zeichneZeile(m_zeileUnterMausAlt, Qt::black);
        m_zeileUnterMausAlt = m_zeileUnterMaus;
        zeigePuffer();
    }
}

void TVL_List::mousePressEvent(QMouseEvent* ereignis)
{
    // When klickFokusVerweigert(this) holds, the press is ignored, so the release sees no press
    // and emits no click.
    if (List.isEmpty() || klickFokusVerweigert(this)) return;
    const QPoint pos = ereignis->position().toPoint();
    m_gedrueckt = true;
    m_druckY = pos.y();
    m_gezogen = false;
    m_zeileUnterMaus = zeileBei(pos.y());
    // The selection moves at press time, so OnClick on release finds ItemIndex already set; the
    // old and new rows are redrawn keeping the hover colour for the row under the pointer.
    if (pos.y() > m_captionHoehe && m_zeileUnterMaus >= 0 && m_zeileUnterMaus < anzahl()) {
        const int alt = m_itemIndex;
        m_itemIndex = m_zeileUnterMaus;
        zeichneZeile(alt, alt == m_zeileUnterMausAlt ? kZeileHover : Qt::black);
        zeichneZeile(m_itemIndex, m_itemIndex == m_zeileUnterMausAlt ? kZeileHover : Qt::black);
        zeigePuffer();
    }
}

void TVL_List::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const QPoint pos = ereignis->position().toPoint();
    // A release counts as a click only after a press here, without a drag, off the scroll bar and
    // inside the control.
    const bool klick = m_gedrueckt && !m_gezogen && !aufBalken(pos) && rect().contains(pos);
    m_gedrueckt = false;
    m_gezogen = false;
    // The next drag or wheel step starts from the offset reached now.
    m_versatzBasis = m_versatz;
    if (klick) {
        Q_EMIT OnClick();
        setFocus(Qt::MouseFocusReason);
    }
}

void TVL_List::wheelEvent(QWheelEvent* ereignis)
{
    if (m_zeilenHoehe == 0) return;
    // Scrolling down stops once the last screenful starts at the top: 10 rows of 45 in a 300-high
    // control allow a base down to -(10 - 6) * 45 = -180. Scrolling up stops at 0.
    if (ereignis->angleDelta().y() <= 0) {
        if (m_versatzBasis > -(anzahl() - height() / m_zeilenHoehe) * m_zeilenHoehe) m_versatzBasis -= m_zeilenHoehe;
    } else if (m_versatzBasis < 0) {
        m_versatzBasis += m_zeilenHoehe;
    }
    // Snaps to whole rows; % truncates toward zero, so -100 with 45-pixel rows becomes -90, toward
    // the top.
    m_versatzBasis -= m_versatzBasis % m_zeilenHoehe;
    setzeVersatz(m_versatzBasis);
    ereignis->accept();
}

void TVL_List::zeigeZeile(int i)
{
    // Keys move the selection out of view otherwise.
    const QRect zeile = zeilenRechteck(i);
    int neu = m_versatz;
    // A row above the top edge is scrolled down to it; one whose last pixel lies past the bottom
    // is scrolled up just enough: bottom() 320 in a 300-high control moves the content 21 up.
    if (zeile.top() < m_captionHoehe && zeile.top() < 0)
        neu -= zeile.top();
    else if (zeile.bottom() >= height())
        neu -= zeile.bottom() + 1 - height();
    if (neu == m_versatz) return;
    // The base follows, so the next drag or wheel step starts from here.
    m_versatzBasis = std::clamp(neu, height() - m_inhaltsHoehe, 0);
    setzeVersatz(m_versatzBasis);
}

void TVL_List::keyReleaseEvent(QKeyEvent* ereignis)
{
    const int alt = m_itemIndex;
    // The selection moves on key release, one row per key, and stops at either end without
    // wrapping.
    if (ereignis->key() == Qt::Key_Up && m_itemIndex > 0)
        --m_itemIndex;
    else if (ereignis->key() == Qt::Key_Down && m_itemIndex < anzahl() - 1)
        ++m_itemIndex;
    // At an end, or for any other key, nothing is redrawn.
    if (alt == m_itemIndex) return;
    zeichneZeile(alt, alt == m_zeileUnterMausAlt ? kZeileHover : Qt::black);
    zeichneZeile(m_itemIndex, m_itemIndex == m_zeileUnterMausAlt ? kZeileHover : Qt::black);
    zeigeZeile(m_itemIndex);
    zeigePuffer();
}
