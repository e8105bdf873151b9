/*
 * Draws a strip of word tags and lets the pointer select them. SetText splits the text at blanks
 * into TTag entries, and SetSelected marks the tags whose text is among the given words. Each
 * paint lays the tags out anew in ordneAn, splitting a tag at '_' into lines and shifting all by
 * m_versatz, then draws them and the scroll arrows. Pointer moves track the tag under the pointer.
 * A release scrolls by an arrow or toggles a tag, rebuilds m_selected and emits OnMouseUp.
 */
#include "TagViewer.h"

#include "uFensterRegeln.h"
#include "uZeichnen.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

const QColor kRahmen(128, 128, 128);
const QColor kNichtGewaehlt(128, 128, 128);
const QColor kGewaehlt(184, 255, 113);
const QColor kUnterMaus(192, 192, 192);
const QColor kPfeilAktiv(0, 0, 255);

// Layout steps in pixels: 20 between rows, a left margin of 5, 30 extra width per tag, and 20 per
// arrow click.
constexpr int kZeilenAbstand = 20;
constexpr int kRand = 5;
constexpr int kTagZusatz = 30;
constexpr int kSchrittPfeil = 20;

}  // namespace

QString entferneSatzzeichen(const QString& wort)
{
    QString ergebnis = wort;
    static const QString vorne = QStringLiteral("\"(/-");
    static const QString hinten = QStringLiteral("\")/.:;,-");
    // At most one mark is removed at each end: "(Haus)," loses "(" and then "," and becomes
    // "Haus)".
    if (!ergebnis.isEmpty() && vorne.contains(ergebnis.front())) ergebnis.remove(0, 1);
    if (!ergebnis.isEmpty() && hinten.contains(ergebnis.back())) ergebnis.chop(1);
    return ergebnis;
}

TTagViewer::TTagViewer(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // The height of one text line of a tag, scaled to the screen.
    m_zeilenHoehe = skaliere(15);
}

void TTagViewer::SetText(const QString& text)
{
    m_text = text;
    // The selection and hover are reset, because they refer to the old tags.
    m_selected.clear();
    m_tags.clear();
    m_unterMaus = -1;
    // Any number of words; consecutive blanks give empty tags, which are
    // neither drawn nor hit.
    for (const QString& wort : text.split(QLatin1Char(' '))) {
        TTag tag;
        tag.text = bStripTags ? entferneSatzzeichen(wort) : wort;
        // Provisional; ordneAn splits the text into its lines at each paint.
        tag.teile = QStringList{tag.text};
        m_tags.append(tag);
    }
    // Splitting "" yields one empty word, so empty text is cleared to no tags at all.
    if (text.isEmpty()) m_tags.clear();
    update();
}

void TTagViewer::SetSelected(const QString& text)
{
    m_selected = text;
    const QStringList woerter = text.split(QLatin1Char(' '));
    // Whole-word matching: every tag whose text is one of the words is selected, repeated ones
    // included; empty tags never are.
    for (TTag& tag : m_tags) tag.gewaehlt = !tag.text.isEmpty() && woerter.contains(tag.text);
    update();
}

// --- Layout and painting ------------------------------------------------------------

void TTagViewer::ordneAn()
{
    const QFontMetrics fm(font());
    // Starting at m_versatz shifts the whole layout when the arrows scroll.
    int y = m_versatz, x = kRand;
    int zeilenUnterkante = y;  // of the tags in the current row
    m_unterkante = 0;
    for (TTag& tag : m_tags) {
        if (tag.text.isEmpty()) continue;
        // "rot_grün" becomes two lines, "rot" and "grün"; the width is the widest line plus 30.
        tag.teile = tag.text.contains(QLatin1Char('_')) ? tag.text.split(QLatin1Char('_')) : QStringList{tag.text};
        tag.zeilen = int(tag.teile.size());
        int breite = 0;
        for (const QString& teil : tag.teile) breite = std::max(breite, fm.horizontalAdvance(teil));
        breite += kTagZusatz;
        if (x + breite > width()) {
            // A row below a taller tag starts below it rather than across it.
            y = std::max(y + kZeilenAbstand, zeilenUnterkante);
            x = kRand;
        }
        // Centred in the width: a 200-pixel widget and an 80-pixel tag give x = 60.
        if (bOneTagPerLine) x = int(std::lround((width() - breite) * 0.5));
        tag.links = x;
        tag.oben = y + 5;
        tag.rechts = x + breite;
        // The bottom grows with the lines: two lines of 15 end at y + 35.
        tag.unten = y + 5 + tag.zeilen * m_zeilenHoehe;
        m_unterkante = std::max(m_unterkante, tag.unten);
        zeilenUnterkante = std::max(zeilenUnterkante, tag.unten);
        if (bOneTagPerLine) {
            // With one tag per line, the next tag starts below this one with 10 pixels between
            // them.
            y += tag.zeilen * m_zeilenHoehe + 10;
            x = kRand;
        } else {
            x += breite + 5;
        }
    }
}

void TTagViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The background and border are always drawn, even with no tags or with the tags hidden.
    p.fillRect(rect(), bgColor);
    p.setPen(kRahmen);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_tags.isEmpty() || m_versteckt) return;
    // The layout is done at paint time, so it follows the current width, font and scroll offset.
    ordneAn();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_tags.size(); ++i)
        if (!m_tags.at(i).text.isEmpty()) zeichneTag(p, m_tags.at(i), i == m_unterMaus);
    zeichnePfeile(p);
}

void TTagViewer::zeichneTag(QPainter& p, const TTag& tag, bool unterMaus)
{
    // Hover colouring wins over selection. The text is black on the green of a selected tag and
    // white otherwise.
    const QColor farbe = unterMaus ? kUnterMaus : tag.gewaehlt ? kGewaehlt : kNichtGewaehlt;
    const int L = tag.links, T = tag.oben, R = tag.rechts, B = tag.unten;
    p.setPen(farbe);
    p.setBrush(farbe);
    // A tag of several lines gets four corner circles and a fill between them; a one-line tag gets
    // a round cap at each end.
    if (tag.zeilen > 1) {
        p.drawEllipse(rechteck(L, T, L + 15, T + 17));
        p.drawEllipse(rechteck(R - 15, T, R, T + 17));
        p.drawEllipse(rechteck(L, B - 17, L + 15, B));
        p.drawEllipse(rechteck(R - 15, B - 17, R, B));
        p.fillRect(rechteck(L, T + 10, R, B - 10), farbe);
    } else {
        p.drawEllipse(rechteck(L, T, L + 15, B));
        p.drawEllipse(rechteck(R - 15, T, R, B));
    }
    p.fillRect(rechteck(L + 8, T, R - 8, B), farbe);
    p.setBrush(Qt::NoBrush);
    p.setPen(tag.gewaehlt ? Qt::black : Qt::white);
    p.setFont(font());
    // Each line starts 15 pixels further down, right of the left cap.
    for (int k = 0; k < tag.teile.size(); ++k) schreibe(p, L + 15, T + k * 15 + 1, tag.teile.at(k));
}

void TTagViewer::zeichnePfeile(QPainter& p)
{
    const int w = width(), h = height();
    auto knopf = [&](const QRect& r, bool aktiv) {
        const QColor farbe = aktiv ? kPfeilAktiv : QColor(Qt::black);
        p.fillRect(r, bgColor);
        p.setPen(farbe);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return farbe;
    };
    // Each button shows while it can be used, so content scrolled up can
    // always be brought back.
    if (zeigtPfeilOben()) {
        const QColor farbe = knopf(rechteck(w - 17, 2, w - 2, 17), aufPfeilOben(m_maus));
        dreieck(p, farbe, {w - 15, 14}, {w - 5, 14}, {w - 10, 4});
    }
    if (zeigtPfeilUnten()) {
        const QColor farbe = knopf(rechteck(w - 17, h - 17, w - 2, h - 2), aufPfeilUnten(m_maus));
        dreieck(p, farbe, {w - 15, h - 15}, {w - 5, h - 15}, {w - 10, h - 5});
    }
}

// --- Pointer ----------------------------------------------------------------------------------

bool TTagViewer::aufPfeilOben(QPoint punkt) const
{
    // The same square the up button is drawn in, and only while that button is shown.
    return zeigtPfeilOben() && punkt.x() >= width() - 17 && punkt.x() <= width() - 2 && punkt.y() >= 2 &&
           punkt.y() <= 17;
}

bool TTagViewer::aufPfeilUnten(QPoint punkt) const
{
    return zeigtPfeilUnten() && punkt.x() >= width() - 17 && punkt.x() <= width() - 2 &&
           punkt.y() >= height() - 17 && punkt.y() <= height() - 2;
}

int TTagViewer::tagBei(QPoint punkt) const
{
    // Searched from the last tag down, so where tags overlap the one drawn on top wins.
    for (int i = int(m_tags.size()) - 1; i >= 0; --i)
        if (!m_tags.at(i).text.isEmpty() && m_tags.at(i).enthaelt(punkt)) return i;
    return -1;
}

void TTagViewer::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (m_versteckt || m_tags.isEmpty()) return;
    m_maus = ereignis->position().toPoint();
    // Over an arrow button no tag is hovered.
    m_unterMaus = aufPfeilOben(m_maus) || aufPfeilUnten(m_maus) ? -1 : tagBei(m_maus);
    update();
}

void TTagViewer::leaveEvent(QEvent* ereignis)
{
    // Off the widget the pointer lies on nothing, so neither an arrow nor a tag is highlighted.
    m_maus = {-1, -1};
    m_unterMaus = -1;
    update();
    QWidget::leaveEvent(ereignis);
}

void TTagViewer::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (m_tags.isEmpty()) return;
    const QPoint punkt = ereignis->position().toPoint();
    // A release in the top-left corner (x ≤ 15, y ≤ 30) hides the tags; a release anywhere else
    // shows them again.
    m_versteckt = punkt.x() <= 15 && punkt.y() <= 30;
    if (aufPfeilOben(punkt)) {
        // Up raises the offset, so the tags move down by 20 pixels.
        m_versatz += kSchrittPfeil;
        update();
        return;
    }
    if (aufPfeilUnten(punkt)) {
        m_versatz -= kSchrittPfeil;
        update();
        return;
    }
    const auto auswahl = [this] {
        QList<bool> gewaehlt;
        for (const TTag& tag : std::as_const(m_tags)) gewaehlt << tag.gewaehlt;
        return gewaehlt;
    };
    // A snapshot of the selection, to tell afterwards whether the release changed it.
    const QList<bool> vorher = auswahl();
    const int getroffen = tagBei(punkt);
    if (getroffen >= 0) {
        m_tags[getroffen].gewaehlt = !m_tags[getroffen].gewaehlt;
        // In single selection only the toggled tag can stay selected; clicking the selected tag
        // again leaves none.
        if (!MultiSelect)
            for (int i = 0; i < m_tags.size(); ++i)
                if (i != getroffen) m_tags[i].gewaehlt = false;
    } else if (!MultiSelect) {
        // In single selection, a click beside every tag clears the selection; multi selection
        // keeps it.
        for (TTag& tag : m_tags) tag.gewaehlt = false;
    }
    m_selected.clear();
    if (MultiSelect) {
        // In multi selection the words are joined, each followed by a blank: "a b ".
        for (const TTag& tag : m_tags)
            if (tag.gewaehlt) m_selected += tag.text + QLatin1Char(' ');
    } else if (getroffen >= 0 && m_tags.at(getroffen).gewaehlt) {
        m_selected = m_tags.at(getroffen).text;
    }
    // Tells OnMouseUp handlers whether the click actually changed the selection.
    m_auswahlGeaendert = auswahl() != vorher;
    update();
    Q_EMIT OnMouseUp(ereignis);
}
