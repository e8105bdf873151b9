/*
 * Maps a stance number to its drawing name and text, and draws that drawing in a framed, clickable
 * widget. The SVG resources are registered once, when the first widget is built. At each paint,
 * the name set by setzeBild selects the resource file.
 */
#include "uStellungsBild.h"

#include "uGlobal.h"
#include "uI.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// The drawings are built into this static library; the linker keeps its
// resource only when it is asked for by name.
static void ladeStellungsBilder()
{
    // The static local runs its initialiser only once, however many widgets are built.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(stellung);
        return true;
    }();
    Q_UNUSED(geladen);
}

QString stellungsBildName(bool vorne, int stellung)
{
    // Stances 1 to 5 map to table rows 0 to 4; for example, stance 3 reads row 2.
    if (stellung < 1 || stellung > 5)
        return {};
    const auto& tabelle = vorne ? aStellungVorne : aStellungHinten;
    return QString::fromLatin1(tabelle[size_t(stellung - 1)].bild);
}

QString stellungsText(bool vorne, int stellung)
{
    if (stellung < 1 || stellung > 5)
        return {};
    const auto& tabelle = vorne ? aStellungVorne : aStellungHinten;
    return QString::fromUtf8(tabelle[size_t(stellung - 1)].text);
}

TStellungsBild::TStellungsBild(QWidget* parent) : QWidget(parent)
{
    ladeStellungsBilder();
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(skaliere(60), skaliere(78));
}

QSize TStellungsBild::sizeHint() const
{
    return {skaliere(100), skaliere(130)};
}

void TStellungsBild::setzeBild(const QString& bildName)
{
    m_bild = bildName;
    update();
}

void TStellungsBild::setzeRahmenBreite(int breite)
{
    m_rahmen = breite;
    update();
}

void TStellungsBild::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    // The field sits 2 pixels inside the widget. A 100×130 widget gives a 96×126 field and leaves
    // the drawing at most 92×122, so a 200×100 drawing is scaled to 92×46 and centred.
    const QRectF feld = QRectF(rect()).adjusted(2, 2, -2, -2);
    maler.fillRect(feld, Qt::white);
    if (!m_bild.isEmpty()) {
        QSvgRenderer bild(QStringLiteral(":/stellung/%1.svg").arg(m_bild));
        // The drawing keeps its proportions, centred in the frame.
        QSizeF groesse = bild.defaultSize();
        groesse.scale(feld.size() - QSizeF(4, 4), Qt::KeepAspectRatio);
        const QRectF ziel(feld.center() - QPointF(groesse.width() / 2, groesse.height() / 2), groesse);
        bild.render(&maler, ziel);
    }
    QPen stift(QColor(60, 60, 60));
    stift.setWidth(m_rahmen);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    // The frame is pulled in by half the pen width, so a 2-pixel frame stays inside the white
    // field instead of being clipped at its edge.
    maler.drawRect(feld.adjusted(m_rahmen / 2.0, m_rahmen / 2.0, -m_rahmen / 2.0, -m_rahmen / 2.0));
}

void TStellungsBild::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton)
        Q_EMIT geklickt();
    // The base class still receives the press after the signal.
    QWidget::mousePressEvent(ereignis);
}

void TStellungsBild::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // A double click selects the picture first, then confirms it.
    if (ereignis->button() == Qt::LeftButton) {
        Q_EMIT geklickt();
        Q_EMIT doppelGeklickt();
    }
}
