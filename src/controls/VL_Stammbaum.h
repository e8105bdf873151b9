#pragma once
// TVL_Stammbaum: the pedigree of a horse as a tree of boxes, the horse on
// the left, its father above and its mother below to the right of it, up to
// the great-grandparents. Pointing at a box highlights it, pressing selects
// it; the owner reads Gewaehlt in its OnClick handler, may change the texts
// and the date of a node and then calls update().
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

class QPainter;

// One horse of the tree.
struct TPferd_STB {
    int Generation = 0;  // 0 the horse, 1 its parents, 2 grandparents, 3 great-grandparents
    QString Name;
    QString ChipNr;
    double Geburt = 0;   // day number, 0 = none
    std::unique_ptr<TPferd_STB> Vater;
    std::unique_ptr<TPferd_STB> Mutter;
    QRect Rahmen;        // where the node was drawn last

    // The parent node of the next generation, created when missing.
    TPferd_STB& neuerVater();
    TPferd_STB& neueMutter();
};

// The second line of a box: the chip number and, in brackets, the birth
// date in the short date format or "-" without one.
QString zweiteZeile(const TPferd_STB& knoten);

class TVL_Stammbaum : public QWidget {
    Q_OBJECT
public:
    explicit TVL_Stammbaum(QWidget* parent = nullptr);

    TPferd_STB& Wurzel() { return m_wurzel; }
    TPferd_STB* Gewaehlt() const { return m_gewaehlt; }
    TPferd_STB* UnterMaus() const { return m_unterMaus; }
    bool bPlusKnoepfe = false;  // an add button where a parent is missing

    // The node whose box holds the point strictly inside, none otherwise.
    TPferd_STB* knotenBei(QPoint punkt) const;

Q_SIGNALS:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void zeichneKnoten(QPainter& p, TPferd_STB& knoten, int x, int y, const QColor& farbe);
    void zeichnePlus(QPainter& p, int x, int y);
    int abstandZuEltern(int generation) const;

    TPferd_STB m_wurzel;
    TPferd_STB* m_gewaehlt = nullptr;
    TPferd_STB* m_unterMaus = nullptr;
    TPferd_STB* m_unterMausAlt = nullptr;
    TPferd_STB* m_gewaehltAlt = nullptr;
    bool m_gedrueckt = false;
    int m_breite = 0;   // of a box
    int m_hoehe = 0;
};
