/*
 * Runs every reader-facing text in a Qt object tree through _() and writes back only the texts
 * that change. Texts come from two places: string properties named as display texts, and the texts
 * that tab bars, tool boxes, tree headers and table headers keep per item. The walk is
 * depth-first, starting at the given root. An object marked by bleibtUnuebersetzt is skipped
 * together with all its children. TranslateProperties does this only when leiteSprachcodeAb()
 * yields true.
 */
#include "uTranslateBaum.h"

#include "uTranslate.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMetaProperty>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Properties that hold texts for the reader in every widget and action.
// "text" is one only for captions: in an edit field it is the user's data.
bool istAnzeigeText(const QObject* objekt, const char* name)
{
    // Property names compared by exact byte match; a name not in this list (and not "text") is
    // never translated.
    static const QByteArrayView anzeigeTexte[] = {"windowTitle", "title",    "toolTip", "statusTip",
                                                   "whatsThis",   "iconText", "placeholderText",
                                                   "prefix",      "suffix",   "specialValueText"};
    const QByteArrayView n(name);
    // A QLineEdit's "text" is rejected here, while a QPushButton's or QLabel's passes.
    if (n == "text") {
        return qobject_cast<const QAbstractButton*>(objekt) || qobject_cast<const QLabel*>(objekt)
            || qobject_cast<const QAction*>(objekt);
    }
    return std::find(std::begin(anzeigeTexte), std::end(anzeigeTexte), n) != std::end(anzeigeTexte);
}

void uebersetzeEigenschaften(QObject* objekt)
{
    const QMetaObject* meta = objekt->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty eigenschaft = meta->property(i);
        // Read-only and non-QString properties are skipped, since nothing could be written back or
        // _() takes a QString.
        if (eigenschaft.metaType().id() != QMetaType::QString || !eigenschaft.isWritable()) continue;
        if (!istAnzeigeText(objekt, eigenschaft.name())) continue;
        const QString wert = eigenschaft.read(objekt).toString();
        const QString uebersetzt = _(wert);
        // Writing only on change keeps the setter from being called for texts _() leaves as they
        // are.
        if (uebersetzt != wert) eigenschaft.write(objekt, uebersetzt);
    }
}

// An empty text stays empty in _(), so it is never written back.
template <typename Lesen, typename Schreiben>
void uebersetzeEintraege(int anzahl, Lesen lesen, Schreiben schreiben)
{
    for (int i = 0; i < anzahl; ++i) {
        const QString wert = lesen(i);
        const QString uebersetzt = _(wert);
        if (uebersetzt != wert) schreiben(i, uebersetzt);
    }
}

void uebersetzeKopfzeile(QTableWidgetItem* (QTableWidget::*kopf)(int) const, QTableWidget* tabelle, int anzahl)
{
    // A header slot without an item reads as an empty text. That text never changes, so the writer
    // never dereferences the null item.
    uebersetzeEintraege(
        anzahl, [&](int i) { auto* e = (tabelle->*kopf)(i); return e ? e->text() : QString(); },
        [&](int i, const QString& t) { (tabelle->*kopf)(i)->setText(t); });
}

// Texts that widgets keep in their items rather than in properties.
void uebersetzeEintragsTexte(QObject* objekt)
{
    if (auto* reiter = qobject_cast<QTabBar*>(objekt)) {
        uebersetzeEintraege(reiter->count(), [&](int i) { return reiter->tabText(i); },
                            [&](int i, const QString& t) { reiter->setTabText(i, t); });
        uebersetzeEintraege(reiter->count(), [&](int i) { return reiter->tabToolTip(i); },
                            [&](int i, const QString& t) { reiter->setTabToolTip(i, t); });
    } else if (auto* kasten = qobject_cast<QToolBox*>(objekt)) {
        uebersetzeEintraege(kasten->count(), [&](int i) { return kasten->itemText(i); },
                            [&](int i, const QString& t) { kasten->setItemText(i, t); });
    } else if (auto* baum = qobject_cast<QTreeWidget*>(objekt)) {
        QTreeWidgetItem* kopf = baum->headerItem();
        uebersetzeEintraege(kopf->columnCount(), [&](int i) { return kopf->text(i); },
                            [&](int i, const QString& t) { kopf->setText(i, t); });
    } else if (auto* tabelle = qobject_cast<QTableWidget*>(objekt)) {
        uebersetzeKopfzeile(&QTableWidget::horizontalHeaderItem, tabelle, tabelle->columnCount());
        // Row headers are translated as well, counted by rowCount.
        uebersetzeKopfzeile(&QTableWidget::verticalHeaderItem, tabelle, tabelle->rowCount());
    }
}

// Name of the dynamic property that carries the mark.
constexpr char kUnuebersetzt[] = "tarniselUnuebersetzt";

void uebersetzeObjekt(QObject* objekt)
{
    // Returning before the children means a mark excludes the whole subtree beneath the object.
    if (objekt->property(kUnuebersetzt).toBool()) return;
    uebersetzeEigenschaften(objekt);
    uebersetzeEintragsTexte(objekt);
    // Children are translated after their parent, each through the same checks.
    for (QObject* kind : objekt->children()) uebersetzeObjekt(kind);
}

}  // namespace

void uebersetzeObjektbaum(QObject* root)
{
    if (root) uebersetzeObjekt(root);
}

void bleibtUnuebersetzt(QObject* objekt)
{
    objekt->setProperty(kUnuebersetzt, true);
}

bool istUnuebersetzt(const QObject* objekt)
{
    // Walks up the parent chain, so an object counts as unmarked only if neither it nor any
    // ancestor carries the mark.
    for (; objekt; objekt = objekt->parent())
        if (objekt->property(kUnuebersetzt).toBool()) return true;
    return false;
}

void TranslateProperties(QObject* root)
{
    // A null root or a false leiteSprachcodeAb() leaves every text untouched.
    if (!leiteSprachcodeAb() || !root) return;
    uebersetzeObjektbaum(root);
}
