#pragma once
// Cells and combo entries whose text is small HTML (coloured names, bold
// times, links) are drawn by one delegate through QTextDocument; plain texts
// are drawn as every Qt view draws them. THtmlComboBox shows its current
// entry the same way, so a coloured entry reads the same open and closed.
#include <QComboBox>
#include <QElapsedTimer>
#include <QStyledItemDelegate>
#include <QTextDocument>

// The role by which a model says that a cell's text is HTML (bool). Without
// it a text is plain, whatever it holds: a customer called "<b>x</b>" shows
// as written. Whoever sets it escapes the values from the database in the
// HTML (htmlFarbText).
inline constexpr int nHtmlRolle = Qt::UserRole + 2;
// Whether the delegates draw the cell as HTML.
bool istHtmlZelle(const QModelIndex& index);
// Adds an entry whose text is HTML (the role set) to a combo box.
void fuegeHtmlEintragHinzu(QComboBox* combo, const QString& html, const QVariant& daten);

class QAbstractItemView;
class QPainter;
struct TGesetzteZelle;

// Draws the HTML text into the rectangle, vertically centred, clipped, on
// one line; text without its own colour takes `farbe`. With `umbrechen` the
// text wraps at the rectangle's width and starts at its top.
void zeichneHtml(QPainter* painter, const QRect& rechteck, const QString& html, const QFont& schrift,
                 const QColor& farbe, bool umbrechen = false);

class THtmlDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit THtmlDelegate(QObject* parent = nullptr);

    // Every row this high (0: the style's own height).
    void setzeZeilenHoehe(int pixel) { m_zeilenHoehe = pixel; }
    // Cells of several lines: the text wraps at the cell's width and starts
    // at its top (a day's appointments with their remarks).
    void setzeUmbruch(bool umbrechen) { m_umbruch = umbrechen; }

    // The link target ("kunde;17") of the anchor at that point of the view's
    // viewport; empty when the cell there is no HTML or the point is on no link.
    QString ankerBei(const QAbstractItemView* ansicht, const QPoint& punkt) const;
    // The height of the cell's HTML as it is painted, wrapped or on one
    // line; 0 for a cell without HTML. The paint takes up the same layout.
    int textHoehe(const QAbstractItemView* ansicht, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The cell's text as paint() lays it out, and where it is drawn; none
    // for a cell without HTML.
    const TGesetzteZelle* gesetztWieGezeichnet(const QAbstractItemView* ansicht, const QModelIndex& index,
                                        QRect* textFeld) const;

    int m_zeilenHoehe = 0;
    bool m_umbruch = false;
};

// Typing while the box has the focus chooses the first entry whose text, as
// the user reads it, begins with the letters typed in quick succession (the
// incremental search of the customer and horse choices).
class THtmlComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit THtmlComboBox(QWidget* parent = nullptr);
    // The current entry as the user reads it (tags removed).
    QString klartext() const;
    // The same for any entry.
    QString eintragsText(int index) const;

    // The list opens at the current entry, not wherever it was scrolled last.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* taste) override;

private:
    QString m_suche;
    QElapsedTimer m_suchUhr;
};
