#pragma once
// TTagViewer: a text shown as a row of rounded tags, one per blank-separated
// word; a word with "_" becomes a taller tag with one line per part. Clicking
// a tag selects it (several with MultiSelect); the owner reads Selected in
// its OnMouseUp handler. Two small arrow buttons scroll content that does not
// fit; a click into the top-left corner hides the tags until the next click.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

struct TTag {
    QString text;       // the word, stripped when bStripTags is on
    int zeilen = 1;     // lines of the tag
    QStringList teile;  // the "_"-separated parts
    // Where the tag was drawn last, edges included.
    int links = 0, oben = 0, rechts = 0, unten = 0;
    bool gewaehlt = false;
    bool enthaelt(QPoint punkt) const
    {
        return punkt.x() >= links && punkt.x() <= rechts && punkt.y() >= oben && punkt.y() <= unten;
    }
};

// One leading and one trailing punctuation character less.
QString entferneSatzzeichen(const QString& wort);

class TTagViewer : public QWidget {
    Q_OBJECT
public:
    explicit TTagViewer(QWidget* parent = nullptr);

    const QString& Text() const { return m_text; }
    // Splits the text into tags, none selected.
    void SetText(const QString& text);
    const QString& Selected() const { return m_selected; }
    // Selects every tag whose text equals one of the blank-separated words.
    void SetSelected(const QString& text);

    bool bOneTagPerLine = false;
    bool bStripTags = false;
    bool MultiSelect = false;
    QColor bgColor = QColor(235, 235, 235);

    // --- State, for owners and tests ---------------------------------------
    int anzahl() const { return int(m_tags.size()); }
    const TTag& tag(int i) const { return m_tags.at(i); }
    int versatz() const { return m_versatz; }
    bool versteckt() const { return m_versteckt; }
    int inhaltsUnterkante() const { return m_unterkante; }
    // Lays the tags out as the next painting will (painting does it too).
    void ordneAn();
    // The tag under the point (the last one whose box holds it), -1 for none.
    int tagBei(QPoint punkt) const;
    // Whether the click that raised OnMouseUp selected or deselected a tag:
    // a click beside the tags that clears nothing changes nothing, although
    // OnMouseUp is raised for it too.
    bool auswahlGeaendert() const { return m_auswahlGeaendert; }

Q_SIGNALS:
    void OnMouseUp(QMouseEvent* ereignis);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    void zeichneTag(QPainter& p, const TTag& tag, bool unterMaus);
    void zeichnePfeile(QPainter& p);
    bool aufPfeilOben(QPoint punkt) const;
    bool aufPfeilUnten(QPoint punkt) const;
    bool zeigtPfeilOben() const { return m_versatz < 0; }
    bool zeigtPfeilUnten() const { return height() < m_unterkante; }

    QString m_text = QStringLiteral("Dies ist EIN BEISPIELtext");
    QString m_selected;
    QList<TTag> m_tags;
    bool m_versteckt = false;
    int m_unterMaus = -1;
    QPoint m_maus{-1, -1};
    int m_unterkante = 0;
    int m_versatz = 0;
    int m_zeilenHoehe = 0;
    bool m_auswahlGeaendert = false;
};
