/*
 * Draws the main window's status bar as six panels painted by hand, with no child widgets. Each
 * panel's text is stored in m_texte. breiten works out the widths, and paintEvent, panelBei and
 * panelFlaeche all call it again, so a click maps to the panel that was drawn under it. bNurLesbar
 * and sUpdateHinweis override what the notice panel shows, how it is coloured and how wide it is.
 */
#include "uStatusLeiste.h"

#include "uFensterRegeln.h"
#include "uHauptfenster.h"
#include "uTranslate.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// One panel for each TPanel value, pBenutzer through pDatenbank. Only the first five have a base
// width.
constexpr int kPanels = 6;
// These base widths go through skaliere before use. The database panel has no entry because it
// takes whatever width is left.
const int kBreiten[kPanels - 1] = {145, 175, 95, 210, 240};  // at 96 dpi

}  // namespace

TStatusLeiste::TStatusLeiste(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    setMouseTracking(true);
    // Six empty texts, so that at() in paintEvent and breiten always finds a slot.
    m_texte.resize(kPanels);
}

void TStatusLeiste::setzeText(int panel, const QString& text)
{
    // An index out of range is dropped without notice. update() is needed because the texts appear
    // only when paintEvent runs.
    if (panel < 0 || panel >= kPanels) return;
    m_texte[panel] = text;
    update();
}

QList<int> TStatusLeiste::breiten() const
{
    // Each panel at least as wide as its text, so a wider font cuts nothing.
    const QFontMetrics fm(font());
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics fmFett(fett);
    QList<int> b;
    int summe = 0;
    for (int i = 0; i < kPanels - 1; ++i) {
        // The notice of a read-only database and the update notice are bold.
        const bool hervorgehoben = i == pHinweis && (bNurLesbar || !sUpdateHinweis.isEmpty());
        const QString& text = i == pHinweis && bNurLesbar ? _("Datenbank schreibgeschützt / kein Schreibzugriff")
                              : i == pHinweis && !sUpdateHinweis.isEmpty() ? sUpdateHinweis
                                                                           : m_texte.at(i);
        // Example: base 145 at scale 1 with a text 150 wide gives max(145, 150 + 30) = 180. The
        // extra 30 covers the left drawing offsets of up to 20.
        b << std::max(skaliere(kBreiten[i]), (hervorgehoben ? fmFett : fm).horizontalAdvance(text) + 30);
        summe += b.last();
    }
    // The database panel gets the remainder, never less than 0. When the first five panels are
    // wider than the bar, it gets 0 and the panels past the edge are clipped.
    b << std::max(0, width() - summe);
    return b;
}

int TStatusLeiste::panelBei(int x) const
{
    return panelBeiX(breiten(), x);
}

QRect TStatusLeiste::panelRechteck(const QList<int>& b, int panel) const
{
    int links = 0;
    // The left edge is the sum of the earlier widths. panel must be a valid index into b.
    for (int i = 0; i < panel; ++i) links += b.at(i);
    return QRect(links, 0, b.at(panel), height());
}

QColor TStatusLeiste::datumsFarbe() const
{
    // Cyan while the working date differs from today, otherwise the normal window background.
    return bArbeitsdatumAnders ? QColor(0, 255, 255) : palette().color(QPalette::Window);
}

QSize TStatusLeiste::sizeHint() const
{
    // Height is one text line plus 8 pixels; the width is left as QStatusBar computes it.
    return QSize(QStatusBar::sizeHint().width(), fontMetrics().height() + 8);
}

void TStatusLeiste::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics fm(font());
    // Measured once: each panel's text width goes into every rectangle.
    const QList<int> b = breiten();
    const auto schreibe = [&](const QRect& r, int x, int y, const QString& text) {
        p.drawText(r.left() + x, r.top() + y + fm.ascent(), text);
    };
    for (int i = 0; i < kPanels; ++i) {
        const QRect r = panelRechteck(b, i);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QString& text = m_texte.at(i);
        switch (i) {
        case pArbeitsdatum:
            p.fillRect(r, datumsFarbe());
            p.setPen(Qt::black);
            schreibe(r, 10, 3, text);
            break;
        case pAdressen:
            p.drawText(r, Qt::AlignCenter, text);
            break;
        case pDatenbank: {
            // At the right edge, clear of the size grip; an empty notice
            // panel lends its room.
            const bool hinweisLeer = m_texte.at(pHinweis).isEmpty() && !bNurLesbar && sUpdateHinweis.isEmpty();
            // The right inset of 20 keeps the text clear of the size grip. A long path is
            // shortened in the middle, so both its start and its file name stay visible.
            const QRect platz = (hinweisLeer ? r.united(panelRechteck(b, pHinweis)) : r).adjusted(4, 0, -20, 0);
            p.drawText(platz, Qt::AlignRight | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideMiddle, platz.width()));
            break;
        }
        case pHinweis: {
            QFont fett = font();
            fett.setBold(true);
            if (bNurLesbar) {
                // The read-only warning takes precedence over the update notice and over any text
                // stored for this panel.
                p.fillRect(r, Qt::red);
                p.setPen(Qt::white);
                p.setFont(fett);
                schreibe(r, 20, 2, _("Datenbank schreibgeschützt / kein Schreibzugriff"));
            } else if (!sUpdateHinweis.isEmpty()) {
                p.fillRect(r, QColor(255, 187, 0));
                fett.setUnderline(true);
                p.setPen(Qt::blue);
                p.setFont(fett);
                schreibe(r, 20, 2, sUpdateHinweis);
            } else {
                schreibe(r, 20, 2, text);
            }
            break;
        }
        default:
            schreibe(r, 4, 3, text);
        }
        // The panels are set apart by a thin line, as a status bar's sections are.
        p.setPen(palette().color(QPalette::Mid));
        // Separators are drawn only after panels 0 to 3. The notice and database panels get none,
        // because they can share room.
        if (i < pHinweis) p.drawLine(r.right(), 2, r.right(), height() - 3);
    }
}

void TStatusLeiste::mouseMoveEvent(QMouseEvent* ereignis)
{
    const int panel = panelBei(int(ereignis->position().x()));
    // The pointing hand appears only over the notice panel while an update notice is set.
    setCursor(panel == pHinweis && !sUpdateHinweis.isEmpty() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QStatusBar::mouseMoveEvent(ereignis);
}

void TStatusLeiste::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QStatusBar::mouseReleaseEvent(ereignis);
    // Emits the panel index after the base class has handled the release.
    Q_EMIT panelGeklickt(panelBei(int(ereignis->position().x())));
}
