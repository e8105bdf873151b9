#include "uHtmlDelegate.h"

#include "uEinfachesHtml.h"
#include "uHtmlText.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStylePainter>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <unordered_map>

// A cell laid out for drawing. Its HTML goes into a document; the small HTML
// most cells hold (a day's times, its appointments with their horse links,
// most tasks) goes into a text layout of its own, which sets and draws it
// the same at a fraction of a document's cost.
struct TGesetzteZelle {
    std::unique_ptr<QTextDocument> dokument;
    std::unique_ptr<QTextLayout> zeilen;
    qreal hoehe = 0;
    qreal idealBreite = 0;

    void zeichne(QPainter* painter, const QAbstractTextDocumentLayout::PaintContext& kontext) const
    {
        if (dokument) {
            dokument->documentLayout()->draw(painter, kontext);
            return;
        }
        painter->setPen(kontext.palette.color(QPalette::Text));
        zeilen->draw(painter, QPointF(0, 0));
    }
    // The link target at that point of the text, where a character of a link lies.
    QString ankerBei(const QPointF& punkt) const
    {
        if (dokument) return dokument->documentLayout()->anchorAt(punkt);
        for (int i = 0; i < zeilen->lineCount(); ++i) {
            const QTextLine zeile = zeilen->lineAt(i);
            if (punkt.y() < zeile.y() || punkt.y() >= zeile.y() + zeile.height()) continue;
            if (punkt.x() < zeile.x() || punkt.x() > zeile.x() + zeile.naturalTextWidth()) return {};
            const int stelle = zeile.xToCursor(punkt.x(), QTextLine::CursorOnCharacter);
            for (const QTextLayout::FormatRange& bereich : zeilen->formats())
                if (bereich.format.isAnchor() && stelle >= bereich.start && stelle < bereich.start + bereich.length)
                    return bereich.format.anchorHref();
            return {};
        }
        return {};
    }
};

namespace {

// The width of a line that does not wrap.
constexpr qreal kOhneGrenze = 1e7;

// What a cell's layout depends on: the text's colour is given when it is
// drawn, a link's is the application's when the cell is set.
struct TSatzArt {
    QString html;
    QFont schrift;
    int breite;  // -1: on one line
    QRgb verweisFarbe;
    bool operator==(const TSatzArt&) const = default;
};

struct TSatzArtHash {
    size_t operator()(const TSatzArt& art) const noexcept
    {
        return qHashMulti(0, art.html, art.schrift, art.breite, art.verweisFarbe);
    }
};

TGesetzteZelle setze(const TSatzArt& art, bool umbrechen)
{
    QTextOption option;
    option.setWrapMode(umbrechen ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    TGesetzteZelle zelle;
    if (const std::optional<TEinfachesHtml> einfach = einfachesHtml(art.html)) {
        zelle.zeilen = std::make_unique<QTextLayout>(einfach->text, art.schrift);
        zelle.zeilen->setFormats(einfach->formate);
        zelle.zeilen->setTextOption(option);
        zelle.zeilen->setCacheEnabled(true);
        zelle.zeilen->beginLayout();
        for (QTextLine zeile = zelle.zeilen->createLine(); zeile.isValid(); zeile = zelle.zeilen->createLine()) {
            zeile.setLineWidth(art.breite >= 0 ? qreal(art.breite) : kOhneGrenze);
            zeile.setPosition(QPointF(0, zelle.hoehe));
            zelle.hoehe += zeile.height();
            zelle.idealBreite = std::max(zelle.idealBreite, zeile.naturalTextWidth());
        }
        zelle.zeilen->endLayout();
        return zelle;
    }
    zelle.dokument = std::make_unique<QTextDocument>();
    // Every setting before the text: the text is laid out once.
    zelle.dokument->setDocumentMargin(0);
    zelle.dokument->setDefaultTextOption(option);
    zelle.dokument->setTextWidth(art.breite);
    zelle.dokument->setDefaultFont(art.schrift);
    zelle.dokument->setHtml(art.html);
    zelle.hoehe = zelle.dokument->size().height();
    zelle.idealBreite = zelle.dokument->idealWidth();
    return zelle;
}

// The cells laid out last, each on its own: a cell drawn again (scrolled
// back, uncovered, measured and then drawn) is only drawn, and cells of
// different widths do not lay each other's text out anew, as one shared
// document did at every change of its width or font. The views draw from
// the user-interface thread only.
constexpr std::size_t kGesetzteZellen = 512;
std::unordered_map<TSatzArt, TGesetzteZelle, TSatzArtHash>& gesetzteZellen()
{
    static std::unordered_map<TSatzArt, TGesetzteZelle, TSatzArtHash> zellen;
    return zellen;
}

// The cell's text, laid out on one line or wrapped at the rectangle's width.
const TGesetzteZelle& gesetzt(const QString& html, const QFont& schrift, const QRect& rechteck, bool umbrechen)
{
    auto& zellen = gesetzteZellen();
    TSatzArt art{html, schrift, umbrechen ? rechteck.width() : -1, QGuiApplication::palette().link().color().rgba()};
    if (const auto gefunden = zellen.find(art); gefunden != zellen.end()) return gefunden->second;
    // A long list scrolled through starts anew: the cells in view are laid
    // out again at their next paint.
    if (zellen.size() >= kGesetzteZellen) zellen.clear();
    TGesetzteZelle zelle = setze(art, umbrechen);
    return zellen.emplace(std::move(art), std::move(zelle)).first->second;
}

// The view's own option for its cells, which the view keeps to itself.
struct TAnsichtOption : QAbstractItemView {
    static void von(const QAbstractItemView* ansicht, QStyleOptionViewItem* option)
    {
        (ansicht->*(&TAnsichtOption::initViewItemOption))(option);
    }
};

// Where the document's top left corner stands when drawn into the rectangle.
QPointF htmlUrsprung(const TGesetzteZelle& zelle, const QRect& rechteck, bool umbrechen)
{
    if (umbrechen)
        return {qreal(rechteck.left()), qreal(rechteck.top() + 2)};
    return {qreal(rechteck.left()), rechteck.top() + (rechteck.height() - zelle.hoehe) / 2};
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
    const TGesetzteZelle& zelle = gesetzt(html, schrift, rechteck, umbrechen);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette.setColor(QPalette::Text, farbe);
    kontext.clip = QRectF(0, 0, rechteck.width(), rechteck.height());
    painter->save();
    const QPointF ursprung = htmlUrsprung(zelle, rechteck, umbrechen);
    if (umbrechen)
        kontext.clip.setHeight(rechteck.bottom() - ursprung.y());
    painter->translate(ursprung);
    painter->setClipRect(kontext.clip);
    zelle.zeichne(painter, kontext);
    painter->restore();
}

THtmlDelegate::THtmlDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

const TGesetzteZelle* THtmlDelegate::gesetztWieGezeichnet(const QAbstractItemView* ansicht, const QModelIndex& index,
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
    const TGesetzteZelle* zelle = gesetztWieGezeichnet(ansicht, ansicht->indexAt(punkt), &textFeld);
    if (!zelle)
        return {};
    return zelle->ankerBei(QPointF(punkt) - htmlUrsprung(*zelle, textFeld, m_umbruch));
}

int THtmlDelegate::textHoehe(const QAbstractItemView* ansicht, const QModelIndex& index) const
{
    QRect textFeld;
    const TGesetzteZelle* zelle = gesetztWieGezeichnet(ansicht, index, &textFeld);
    return zelle ? int(std::ceil(zelle->hoehe)) : 0;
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
        // In the font the cell is drawn in (its own, where the model gives one).
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const TGesetzteZelle& zelle = gesetzt(opt.text, opt.font, {}, false);
        groesse.setWidth(int(zelle.idealBreite) + 8);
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
    bool alsHtml = currentData(nHtmlRolle).toBool();
    // A locked box reads as locked: an entry's own colour would outshine the
    // disabled palette, so its plain text is drawn as every disabled box's.
    if (alsHtml && !isEnabled()) {
        opt.currentText = htmlZuText(html);
        alsHtml = false;
    }
    if (alsHtml)
        opt.currentText.clear();
    maler.drawComplexControl(QStyle::CC_ComboBox, opt);
    maler.drawControl(QStyle::CE_ComboBoxLabel, opt);
    if (!alsHtml)
        return;
    const QRect feld = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    zeichneHtml(&maler, feld.adjusted(2, 0, -2, 0), html, font(), palette().color(QPalette::Text));
}
