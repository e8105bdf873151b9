#pragma once
// Finds the texts a window cuts: every label that is shown and does not wrap
// must be as wide as its text, so "Name / Vorname" never reads "Name / Vor-";
// so must the text of each field and combo box, and the cells of the lists'
// visible rows.
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTreeView>
#include <QTableView>
#include <QWidget>

#include <cmath>

namespace beschriftung {

inline bool istReich(const QString& text, Qt::TextFormat format)
{
    return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
}

// The width a text needs in a font: plain text by its widest line, rich text
// as its document lays it out without a break.
inline int breite(const QString& text, const QFont& schrift, bool reich)
{
    if (reich) {
        QTextDocument dokument;
        dokument.setDefaultFont(schrift);
        dokument.setDocumentMargin(0);
        dokument.setHtml(text);
        return int(std::ceil(dokument.idealWidth()));
    }
    const QFontMetrics fm(schrift);
    int b = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) b = std::max(b, fm.horizontalAdvance(zeile));
    return b;
}

inline QString befund(const QWidget* w, const QString& text, int bedarf, int platz)
{
    return QStringLiteral("%1: \"%2\" (braucht %3, hat %4)")
        .arg(w->objectName(), text, QString::number(bedarf), QString::number(platz));
}

inline void pruefeLabel(const QLabel* label, QStringList& befunde)
{
    if (label->text().isEmpty() || label->wordWrap()) return;
    const int platz = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    const int bedarf = breite(label->text(), label->font(), istReich(label->text(), label->textFormat()));
    if (bedarf > platz) befunde << befund(label, label->text(), bedarf, platz);
}

inline void pruefeFeld(const QLineEdit* feld, QStringList& befunde)
{
    if (feld->text().isEmpty() || feld->echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame option;
    option.initFrom(feld);
    option.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld) : 0;
    const QRect inhalt = feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, feld);
    const QMargins raender = feld->textMargins();
    // Qt keeps two pixels on either side of the text (QLineEditPrivate::horizontalMargin).
    const int platz = inhalt.width() - raender.left() - raender.right() - 4;
    const int bedarf = feld->fontMetrics().horizontalAdvance(feld->text());
    if (bedarf > platz) befunde << befund(feld, feld->text(), bedarf, platz);
}

inline void pruefeCombo(const QComboBox* combo, QStringList& befunde)
{
    const QString text = combo->currentText();
    if (text.isEmpty() || istReich(text, Qt::AutoText)) return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect feld = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int platz = feld.width() - (combo->isEditable() ? 4 : 0);
    if (!combo->itemIcon(combo->currentIndex()).isNull()) platz -= combo->iconSize().width() + 4;
    const int bedarf = combo->fontMetrics().horizontalAdvance(text);
    if (bedarf > platz) befunde << befund(combo, text, bedarf, platz);
}

inline QHeaderView* kopfDer(const QAbstractItemView* liste)
{
    if (auto* baum = qobject_cast<const QTreeView*>(liste)) return baum->header();
    if (auto* tabelle = qobject_cast<const QTableView*>(liste)) return tabelle->horizontalHeader();
    return nullptr;
}

// The plain-text cells of the rows the list shows, and its captions.
inline void pruefeListe(const QAbstractItemView* liste, QStringList& befunde)
{
    QHeaderView* kopf = kopfDer(liste);
    const QAbstractItemModel* modell = liste->model();
    if (!kopf || !modell) return;
    const QFontMetrics fm(liste->font());
    const int sichtbar = liste->viewport()->height() / std::max(1, fm.height()) + 1;
    for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
        if (kopf->isSectionHidden(spalte) || kopf->sectionSize(spalte) < 8) continue;
        // The item's text keeps the focus frame's margin and one pixel on either side.
        const int platz = kopf->sectionSize(spalte) - 6;
        for (int zeile = 0; zeile < std::min(modell->rowCount(), sichtbar); ++zeile) {
            const QModelIndex index = modell->index(zeile, spalte);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const bool reich = istReich(text, Qt::AutoText);
            int bedarf = breite(text, liste->font(), reich);
            if (!index.data(Qt::DecorationRole).isNull()) bedarf += liste->iconSize().width() + 4;
            // A row of several lines may wrap its text: whole when the
            // wrapped text is no higher than the row.
            const int zeilenHoehe = liste->visualRect(index).height();
            if (bedarf > platz && zeilenHoehe >= 2 * fm.height()) {
                QTextDocument dokument;
                dokument.setDefaultFont(liste->font());
                dokument.setDocumentMargin(0);
                reich ? dokument.setHtml(text) : dokument.setPlainText(text);
                dokument.setTextWidth(platz);
                if (dokument.size().height() <= zeilenHoehe) continue;
            }
            if (bedarf > platz) {
                befunde << QStringLiteral("%1 Spalte %2: \"%3\" (braucht %4, hat %5)")
                               .arg(liste->objectName(), QString::number(spalte), text, QString::number(bedarf),
                                    QString::number(platz));
                break;
            }
        }
    }
}

}  // namespace beschriftung

// "objectName: text (needs n, has m)" for each shown label, field, combo box
// and list cell of the window whose text is wider than the room it has.
inline QStringList abgeschnitteneBeschriftungen(const QWidget* fenster)
{
    QStringList befunde;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster)) continue;
        if (auto* label = qobject_cast<const QLabel*>(w)) beschriftung::pruefeLabel(label, befunde);
        else if (auto* feld = qobject_cast<const QLineEdit*>(w)) {
            if (!qobject_cast<const QComboBox*>(feld->parentWidget())) beschriftung::pruefeFeld(feld, befunde);
        } else if (auto* combo = qobject_cast<const QComboBox*>(w)) beschriftung::pruefeCombo(combo, befunde);
        else if (auto* liste = qobject_cast<const QAbstractItemView*>(w)) beschriftung::pruefeListe(liste, befunde);
    }
    return befunde;
}
