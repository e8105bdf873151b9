#pragma once
// TVL_List: the program's own list of "cards". Each row is one text that
// wraps onto several lines, or, when the text holds ";", a small card of up
// to eleven lines whose first line is bold. The main window shows its task
// list and the quick-search results in it.
//
// The rows are drawn into an off-screen buffer of the control's size; only
// the rows in view are drawn, so a list of many thousand rows costs no more
// than a short one. A scroll offset (0 or negative) moves the content, the
// control draws its own scroll bar, the row under the pointer is highlighted
// and the pressed row becomes ItemIndex.
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

// The control's own scroll bar: its margins and the rectangle of the bar.
struct TScrolliBar {
    int breite = 0;
    int randLinks = 0;  // kept; the layout does not use it
    int randOben = 0;
    int randRechts = 0;
    int randUnten = 0;
    QRect rechteck;
    double verhaeltnis = 1;  // content height / bar height
};

struct TVL_ListEintrag {
    QString text;
    QVariant objekt;  // free for the owner (the quick search keeps the record id)
};

class TVL_List : public QWidget {
    Q_OBJECT
public:
    explicit TVL_List(QWidget* parent = nullptr);

    QString Caption;
    QList<TVL_ListEintrag> List;
    // One line per part of a card: the part's y offset in its row.
    QStringList Template;
    int nFixHeight = 0;  // not 0: every row this many pixels high

    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);
    void fuegeHinzu(const QString& text, const QVariant& objekt = {});

    // A new buffer of the control's size; the content scrolls back to the top.
    void erzeugePuffer();
    // Draws the rows in view (and the caption bar) into the buffer.
    void zeichneAlle();
    // Measures rows and content anew and paints everything, after the owner
    // changed List, Template or nFixHeight.
    void Repaint();

    // --- Geometry, for owners and tests -----------------------------------
    int zeilenHoehe() const { return m_zeilenHoehe; }
    int inhaltsHoehe() const { return m_inhaltsHoehe; }
    int captionHoehe() const { return m_captionHoehe; }
    int versatz() const { return m_versatz; }
    bool hatScrollBalken() const { return m_scrollBalkenNoetig; }
    const TScrolliBar& scrollBalken() const { return m_balken; }
    // The row at a y of the control; -1 without rows; may be out of range.
    int zeileBei(int y) const;
    // Where row i lies on the control now (it may lie outside).
    QRect zeilenRechteck(int i) const;
    const QPixmap& puffer() const { return m_puffer; }

Q_SIGNALS:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;

private:
    void berechneMasse();
    void setzeVersatz(int versatz);
    void zeichneZeile(int i, const QColor& textFarbe);
    void zeichneCaption();
    void zeichneScrollBalken(QPainter& p);
    void zeigePuffer();
    void zeigeZeile(int i);
    bool aufBalken(QPoint punkt) const;
    int anzahl() const { return int(List.size()); }

    QPixmap m_puffer;
    TScrolliBar m_balken;
    int m_itemIndex = -1;
    int m_zeileUnterMaus = -1;
    int m_zeileUnterMausAlt = -1;
    bool m_vorlage = false;
    int m_inhaltsHoehe = 0;
    int m_captionHoehe = 0;
    int m_zeilenHoehe = 0;
    int m_versatz = 0;
    int m_versatzBasis = 0;
    bool m_scrollBalkenNoetig = false;
    QPoint m_maus;
    bool m_gedrueckt = false;
    int m_druckY = 0;
    bool m_gezogen = false;
};
