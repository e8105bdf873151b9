#include "uHtmlDelegate.h"

#include "uHtmlText.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QStylePainter>

namespace {

// One document for all drawing: the views draw from the user-interface
// thread only, and setting new HTML is far cheaper than a new document.
QTextDocument& dokument()
{
    static QTextDocument d;
    static const bool eingerichtet = [] {
        d.setDocumentMargin(0);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        d.setDefaultTextOption(option);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    return d;
}

}  // namespace

namespace {

// Where the document's top left corner stands when drawn into the rectangle.
QPointF htmlUrsprung(const QTextDocument& d, const QRect& rechteck)
{
    return {qreal(rechteck.left()), rechteck.top() + (rechteck.height() - d.size().height()) / 2};
}

}  // namespace

bool istHtmlZelle(const QModelIndex& index)
{
    const QVariant html = index.data(nHtmlRolle);
    return html.isValid() ? html.toBool() : istHtml(index.data(Qt::DisplayRole).toString());
}

void zeichneHtml(QPainter* painter, const QRect& rechteck, const QString& html, const QFont& schrift,
                 const QColor& farbe)
{
    QTextDocument& d = dokument();
    d.setDefaultFont(schrift);
    d.setHtml(html);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette.setColor(QPalette::Text, farbe);
    kontext.clip = QRectF(0, 0, rechteck.width(), rechteck.height());
    painter->save();
    painter->translate(htmlUrsprung(d, rechteck));
    painter->setClipRect(kontext.clip);
    d.documentLayout()->draw(painter, kontext);
    painter->restore();
}

THtmlDelegate::THtmlDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString THtmlDelegate::ankerBei(const QAbstractItemView* ansicht, const QPoint& punkt) const
{
    const QModelIndex index = ansicht->indexAt(punkt);
    if (!index.isValid())
        return {};
    QStyleOptionViewItem opt;
    opt.initFrom(ansicht->viewport());
    opt.rect = ansicht->visualRect(index);
    opt.widget = ansicht;
    initStyleOption(&opt, index);
    if (!istHtmlZelle(index))
        return {};
    const QString html = opt.text;
    opt.text.clear();
    QStyle* stil = ansicht->style();
    const QRect textFeld = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, ansicht).adjusted(2, 0, -2, 0);
    QTextDocument& d = dokument();
    d.setDefaultFont(opt.font);
    d.setHtml(html);
    return d.documentLayout()->anchorAt(QPointF(punkt) - htmlUrsprung(d, textFeld));
}

void THtmlDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!istHtmlZelle(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString html = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* stil = widget ? widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QRect textFeld = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -2, 0);
    const bool gewaehlt = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup gruppe = (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    zeichneHtml(painter, textFeld, html, opt.font,
                opt.palette.color(gruppe, gewaehlt ? QPalette::HighlightedText : QPalette::Text));
}

QSize THtmlDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize groesse = QStyledItemDelegate::sizeHint(option, index);
    if (istHtmlZelle(index)) {
        const QString text = index.data(Qt::DisplayRole).toString();
        QTextDocument& d = dokument();
        d.setDefaultFont(option.font);
        d.setHtml(text);
        groesse.setWidth(int(d.idealWidth()) + 8);
    }
    if (m_zeilenHoehe > 0)
        groesse.setHeight(m_zeilenHoehe);
    return groesse;
}

THtmlComboBox::THtmlComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new THtmlDelegate(this));
    // The markup would make the box as wide as its longest tag.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(14);
}

QString THtmlComboBox::klartext() const
{
    return htmlZuText(currentText());
}

void THtmlComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter maler(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QString html = opt.currentText;
    if (istHtml(html))
        opt.currentText.clear();
    maler.drawComplexControl(QStyle::CC_ComboBox, opt);
    maler.drawControl(QStyle::CE_ComboBoxLabel, opt);
    if (!istHtml(html))
        return;
    const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    zeichneHtml(&maler, feld.adjusted(2, 0, -2, 0), html, font(), palette().color(QPalette::Text));
}
