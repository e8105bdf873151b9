#pragma once
// Finds the texts a window cuts: every label that is shown and does not wrap
// must be as wide as its text, so "Name / Vorname" never reads "Name / Vor-";
// so must the text of each field and combo box, and the cells of the lists'
// visible rows.
#include "VL_Menu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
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

// A button's text without its mnemonic marks.
inline QString ohneKuerzel(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Push, check, radio and text tool buttons: the text (and icon) in the room
// the style leaves for its contents.
inline void pruefeKnopf(const QAbstractButton* knopf, QStringList& befunde)
{
    const QString text = ohneKuerzel(knopf->text());
    if (text.isEmpty()) return;
    int platz = 0;
    int bedarf = breite(text, knopf->font(), false);
    const bool mitIcon = !knopf->icon().isNull();
    if (mitIcon) bedarf += knopf->iconSize().width() + 4;
    if (auto* haken = qobject_cast<const QCheckBox*>(knopf)) {
        QStyleOptionButton option;
        option.initFrom(haken);
        platz = haken->width() - haken->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, haken) -
                haken->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, haken);
    } else if (auto* radio = qobject_cast<const QRadioButton*>(knopf)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        platz = radio->width() - radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) -
                radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
    } else if (auto* werkzeug = qobject_cast<const QToolButton*>(knopf)) {
        if (werkzeug->toolButtonStyle() == Qt::ToolButtonIconOnly && mitIcon) return;
        if (werkzeug->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) bedarf = breite(text, knopf->font(), false);
        platz = werkzeug->width() - 4;
    } else if (auto* druck = qobject_cast<const QPushButton*>(knopf)) {
        QStyleOptionButton option;
        option.initFrom(druck);
        option.features = druck->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        const QRect inhalt = druck->style()->subElementRect(QStyle::SE_PushButtonContents, &option, druck);
        platz = inhalt.width() - 2;
    } else {
        return;
    }
    if (bedarf > platz) befunde << befund(knopf, text, bedarf, platz);
}

// A group box's title beside its check box, if any, within the box.
inline void pruefeGruppe(const QGroupBox* gruppe, QStringList& befunde)
{
    const QString titel = ohneKuerzel(gruppe->title());
    if (titel.isEmpty()) return;
    int bedarf = breite(titel, gruppe->font(), false) + 12;
    if (gruppe->isCheckable()) bedarf += gruppe->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
    if (bedarf > gruppe->width()) befunde << befund(gruppe, titel, bedarf, gruppe->width());
}

// The tabs of a tab bar that the bar shortens.
inline void pruefeReiter(const QTabBar* reiter, QStringList& befunde)
{
    if (reiter->elideMode() == Qt::ElideNone && reiter->usesScrollButtons()) return;
    for (int i = 0; i < reiter->count(); ++i) {
        if (!reiter->isTabVisible(i)) continue;
        const QString text = ohneKuerzel(reiter->tabText(i));
        const int bedarf = breite(text, reiter->font(), false) + (reiter->tabIcon(i).isNull() ? 0 : reiter->iconSize().width() + 4);
        const int platz = reiter->tabRect(i).width() - 2 * reiter->style()->pixelMetric(QStyle::PM_TabBarTabHSpace) / 2;
        if (bedarf > platz) befunde << QStringLiteral("%1 Reiter %2: \"%3\" (braucht %4, hat %5)")
                                           .arg(reiter->objectName(), QString::number(i), text, QString::number(bedarf),
                                                QString::number(platz));
    }
}

// Every caption of the side menu's levels in its cell.
inline void pruefeMenue(const TVL_Menu* menue, QStringList& befunde)
{
    const int ebenen = menue->List2().isEmpty() || !menue->bZweiteEbene ? 1 : 2;
    for (int ebene = 0; ebene < ebenen; ++ebene) {
        const int anzahl = int((ebene == 0 ? menue->List() : menue->List2()).size());
        for (int i = 0; i < anzahl; ++i) {
            const int bedarf = menue->benoetigteBreite(ebene, i);
            const int platz = menue->verfuegbareBreite(ebene);
            if (bedarf > platz)
                befunde << QStringLiteral("%1 Ebene %2: \"%3\" (braucht %4, hat %5)")
                               .arg(menue->objectName(), QString::number(ebene), menue->angezeigteBeschriftung(ebene, i),
                                    QString::number(bedarf), QString::number(platz));
        }
    }
}

inline QHeaderView* kopfDer(const QAbstractItemView* liste)
{
    if (auto* baum = qobject_cast<const QTreeView*>(liste)) return baum->header();
    if (auto* tabelle = qobject_cast<const QTableView*>(liste)) return tabelle->horizontalHeader();
    return nullptr;
}

// Whether the view wraps a cell's text onto further lines (else it cuts it).
inline bool brichtUm(const QAbstractItemView* liste)
{
    if (auto* baum = qobject_cast<const QTreeView*>(liste)) return baum->wordWrap();
    if (auto* tabelle = qobject_cast<const QTableView*>(liste)) return tabelle->wordWrap();
    return false;
}

// The plain-text cells of the rows the list shows, and its captions.
inline void pruefeListe(const QAbstractItemView* liste, QStringList& befunde)
{
    QHeaderView* kopf = kopfDer(liste);
    const QAbstractItemModel* modell = liste->model();
    if (!modell) return;
    if (!kopf) {
        // A plain list (QListView) without wrapping: its rows within the viewport.
        auto* ansicht = qobject_cast<const QListView*>(liste);
        if (!ansicht || ansicht->wordWrap() || ansicht->viewMode() != QListView::ListMode) return;
        const QFontMetrics fm(liste->font());
        const int sichtbar = liste->viewport()->height() / std::max(1, fm.height()) + 1;
        const int platz = liste->viewport()->width() - 6;
        for (int zeile = 0; zeile < std::min(modell->rowCount(), sichtbar); ++zeile) {
            const QModelIndex index = modell->index(zeile, ansicht->modelColumn());
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || istReich(text, Qt::AutoText)) continue;
            int bedarf = breite(text, liste->font(), false);
            if (!index.data(Qt::DecorationRole).isNull()) bedarf += liste->iconSize().width() + 4;
            if (bedarf > platz) {
                befunde << QStringLiteral("%1 Zeile %2: \"%3\" (braucht %4, hat %5)")
                               .arg(liste->objectName(), QString::number(zeile), text, QString::number(bedarf),
                                    QString::number(platz));
                break;
            }
        }
        return;
    }
    const QFontMetrics fm(liste->font());
    const int sichtbar = liste->viewport()->height() / std::max(1, fm.height()) + 1;
    // The rows from the first one in view (a list scrolled down shows others).
    const QModelIndex oben = liste->indexAt(QPoint(1, 1));
    const int erste = oben.isValid() ? oben.row() : 0;
    for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
        if (kopf->isSectionHidden(spalte) || kopf->sectionSize(spalte) < 8) continue;
        // The item's text keeps the focus frame's margin and one pixel on either side.
        const int platz = kopf->sectionSize(spalte) - 6;
        for (int zeile = erste; zeile < std::min(modell->rowCount(), erste + sichtbar); ++zeile) {
            const QModelIndex index = modell->index(zeile, spalte);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            const bool reich = istReich(text, Qt::AutoText);
            // A cell drawn in a font of its own (bold sums, headings) is measured in it.
            const QVariant eigene = index.data(Qt::FontRole);
            const QFont schrift = eigene.isValid() ? eigene.value<QFont>().resolve(liste->font()) : liste->font();
            int bedarf = breite(text, schrift, reich);
            if (!index.data(Qt::DecorationRole).isNull()) bedarf += liste->iconSize().width() + 4;
            // A row of several lines in a view that wraps may wrap its text:
            // whole when the wrapped text is no higher than the row and no
            // word of it wider than the cell.
            const int zeilenHoehe = liste->visualRect(index).height();
            if (bedarf > platz && zeilenHoehe >= 2 * fm.height() && brichtUm(liste)) {
                QTextDocument dokument;
                dokument.setDefaultFont(schrift);
                dokument.setDocumentMargin(0);
                reich ? dokument.setHtml(text) : dokument.setPlainText(text);
                dokument.setTextWidth(platz);
                if (dokument.size().height() <= zeilenHoehe && dokument.idealWidth() <= platz) continue;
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

// "objectName: text (needs n, has m)" for each shown label, field, combo box,
// button, group box title, tab, side-menu caption and list cell of the
// window whose text is wider than the room it has.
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
        else if (auto* knopf = qobject_cast<const QAbstractButton*>(w)) beschriftung::pruefeKnopf(knopf, befunde);
        else if (auto* gruppe = qobject_cast<const QGroupBox*>(w)) beschriftung::pruefeGruppe(gruppe, befunde);
        else if (auto* reiter = qobject_cast<const QTabBar*>(w)) beschriftung::pruefeReiter(reiter, befunde);
        else if (auto* menue = qobject_cast<const TVL_Menu*>(w)) beschriftung::pruefeMenue(menue, befunde);
        // A field pressed below its height cuts its text at the top and bottom.
        // (The line edit inside a combo or spin box is the box's business.)
        const bool eigenesFeld = qobject_cast<const QLineEdit*>(w) &&
                                 !qobject_cast<const QComboBox*>(w->parentWidget()) &&
                                 !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
        if ((eigenesFeld || qobject_cast<const QComboBox*>(w)) && w->height() < w->minimumSizeHint().height())
            befunde << QStringLiteral("%1: zu niedrig (braucht %2, hat %3)")
                           .arg(w->objectName(), QString::number(w->minimumSizeHint().height()),
                                QString::number(w->height()));
    }
    return befunde;
}
