#include "uHtmlDelegate.h"

#include "uHtmlText.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStylePainter>

#include <cmath>
#include <memory>
#include <unordered_map>

namespace {

// What a cell's layout depends on; the colour is given when it is drawn.
struct TSatzArt {
    QString html;
    QFont schrift;
    int breite;  // -1: on one line
    bool operator==(const TSatzArt&) const = default;
};

struct TSatzArtHash {
    size_t operator()(const TSatzArt& art) const noexcept
    {
        return qHashMulti(0, art.html, art.schrift, art.breite);
    }
};

// The cells laid out last, each in a document of its own: a cell drawn
// again (scrolled back, uncovered, measured and then drawn) is only drawn,
// and cells of different widths do not lay each other's text out anew, as
// one shared document did at every change of its width or font. The views
// draw from the user-interface thread only.
constexpr std::size_t kGesetzteZellen = 512;
std::unordered_map<TSatzArt, std::unique_ptr<QTextDocument>, TSatzArtHash>& gesetzteZellen()
{
    static std::unordered_map<TSatzArt, std::unique_ptr<QTextDocument>, TSatzArtHash> zellen;
    return zellen;
}

// The document holding the HTML, laid out on one line or wrapped at the
// rectangle's width.
QTextDocument& gesetzt(const QString& html, const QFont& schrift, const QRect& rechteck, bool umbrechen)
{
    auto& zellen = gesetzteZellen();
    TSatzArt art{html, schrift, umbrechen ? rechteck.width() : -1};
    if (const auto gefunden = zellen.find(art); gefunden != zellen.end()) return *gefunden->second;
    // A long list scrolled through starts anew: the cells in view are laid
    // out again at their next paint.
    if (zellen.size() >= kGesetzteZellen) zellen.clear();
    auto d = std::make_unique<QTextDocument>();
    // Every setting before the text: the text is laid out once.
    d->setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(umbrechen ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    d->setDefaultTextOption(option);
    d->setTextWidth(art.breite);
    d->setDefaultFont(schrift);
    d->setHtml(html);
    return *zellen.emplace(std::move(art), std::move(d)).first->second;
}

// The view's own option for its cells, which the view keeps to itself.
struct TAnsichtOption : QAbstractItemView {
    static void von(const QAbstractItemView* ansicht, QStyleOptionViewItem* option)
    {
        (ansicht->*(&TAnsichtOption::initViewItemOption))(option);
    }
};

// Where the document's top left corner stands when drawn into the rectangle.
QPointF htmlUrsprung(const QTextDocument& d, const QRect& rechteck, bool umbrechen)
{
    if (umbrechen)
        return {qreal(rechteck.left()), qreal(rechteck.top() + 2)};
    return {qreal(rechteck.left()), rechteck.top() + (rechteck.height() - d.size().height()) / 2};
}

}  // namespace

bool istHtmlZelle(const QModelIndex& index)
{
    return index.data(nHtmlRolle).toBool();
}

void fuegeHtmlEintragHinzu(QComboBox* combo, const QString& html, const QVariant& daten)
{
    combo->addItem(html, daten);
    combo->setItemData(combo->count() - 1, true, nHtmlRolle);
}

void zeichneHtml(QPainter* painter, const QRect& rechteck, const QString& html, const QFont& schrift,
                 const QColor& farbe, bool umbrechen)
{
    QTextDocument& d = gesetzt(html, schrift, rechteck, umbrechen);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette.setColor(QPalette::Text, farbe);
    kontext.clip = QRectF(0, 0, rechteck.width(), rechteck.height());
    painter->save();
    const QPointF ursprung = htmlUrsprung(d, rechteck, umbrechen);
    if (umbrechen)
        kontext.clip.setHeight(rechteck.bottom() - ursprung.y());
    painter->translate(ursprung);
    painter->setClipRect(kontext.clip);
    d.documentLayout()->draw(painter, kontext);
    painter->restore();
}

THtmlDelegate::THtmlDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

const QTextDocument* THtmlDelegate::gesetztWieGezeichnet(const QAbstractItemView* ansicht, const QModelIndex& index,
                                                        QRect* textFeld) const
{
    if (!index.isValid() || !istHtmlZelle(index))
        return nullptr;
    // The cell laid out as the view lays it out for painting (wrapping,
    // alignment, icon size), so the text lies where it was drawn.
    QStyleOptionViewItem opt;
    TAnsichtOption::von(ansicht, &opt);
    opt.rect = ansicht->visualRect(index);
    initStyleOption(&opt, index);
    const QString html = opt.text;
    opt.text.clear();
    *textFeld = ansicht->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, ansicht).adjusted(2, 0, -2, 0);
    return &gesetzt(html, opt.font, *textFeld, m_umbruch);
}

QString THtmlDelegate::ankerBei(const QAbstractItemView* ansicht, const QPoint& punkt) const
{
    QRect textFeld;
    const QTextDocument* d = gesetztWieGezeichnet(ansicht, ansicht->indexAt(punkt), &textFeld);
    if (!d)
        return {};
    return d->documentLayout()->anchorAt(QPointF(punkt) - htmlUrsprung(*d, textFeld, m_umbruch));
}

int THtmlDelegate::textHoehe(const QAbstractItemView* ansicht, const QModelIndex& index) const
{
    QRect textFeld;
    const QTextDocument* d = gesetztWieGezeichnet(ansicht, index, &textFeld);
    return d ? int(std::ceil(d->size().height())) : 0;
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
                opt.palette.color(gruppe, gewaehlt ? QPalette::HighlightedText : QPalette::Text), m_umbruch);
}

QSize THtmlDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize groesse = QStyledItemDelegate::sizeHint(option, index);
    if (istHtmlZelle(index)) {
        const QTextDocument& d = gesetzt(index.data(Qt::DisplayRole).toString(), option.font, {}, false);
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
    return eintragsText(currentIndex());
}

QString THtmlComboBox::eintragsText(int index) const
{
    return itemData(index, nHtmlRolle).toBool() ? htmlZuText(itemText(index)) : itemText(index);
}

void THtmlComboBox::keyPressEvent(QKeyEvent* taste)
{
    const QString zeichen = taste->text();
    if (isEditable() || zeichen.isEmpty() || !zeichen.at(0).isPrint() ||
        (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QComboBox::keyPressEvent(taste);
        return;
    }
    if (!m_suchUhr.isValid() || m_suchUhr.elapsed() > QApplication::keyboardInputInterval())
        m_suche.clear();
    m_suche += zeichen;
    m_suchUhr.restart();
    for (int i = 0; i < count(); ++i)
        if (eintragsText(i).startsWith(m_suche, Qt::CaseInsensitive)) {
            if (i != currentIndex()) {
                setCurrentIndex(i);
                Q_EMIT activated(i);
            }
            break;
        }
    taste->accept();
}

void THtmlComboBox::showPopup()
{
    QComboBox::showPopup();
    if (currentIndex() >= 0)
        view()->scrollTo(model()->index(currentIndex(), modelColumn()), QAbstractItemView::PositionAtCenter);
}

void THtmlComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter maler(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QString html = opt.currentText;
    const bool alsHtml = currentData(nHtmlRolle).toBool();
    if (alsHtml)
        opt.currentText.clear();
    maler.drawComplexControl(QStyle::CC_ComboBox, opt);
    maler.drawControl(QStyle::CE_ComboBoxLabel, opt);
    if (!alsHtml)
        return;
    const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    zeichneHtml(&maler, feld.adjusted(2, 0, -2, 0), html, font(), palette().color(QPalette::Text));
}
