#pragma once
// Cells and combo entries whose text is small HTML (coloured names, bold
// times, links) are drawn by one delegate through QTextDocument; plain texts
// are drawn as every Qt view draws them. THtmlComboBox shows its current
// entry the same way, so a coloured entry reads the same open and closed.
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTextDocument>

class QPainter;

// Draws the HTML text into the rectangle, vertically centred, clipped, on
// one line; text without its own colour takes `farbe`.
void zeichneHtml(QPainter* painter, const QRect& rechteck, const QString& html, const QFont& schrift,
                 const QColor& farbe);

class THtmlDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit THtmlDelegate(QObject* parent = nullptr);

    // Every row this high (0: the style's own height).
    void setzeZeilenHoehe(int pixel) { m_zeilenHoehe = pixel; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_zeilenHoehe = 0;
};

class THtmlComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit THtmlComboBox(QWidget* parent = nullptr);
    // The current entry as the user reads it (tags removed).
    QString klartext() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
