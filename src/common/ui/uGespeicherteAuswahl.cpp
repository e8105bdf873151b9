/*
 * Marks the entry added for a stored value with its own item-data role, so that entry can be found
 * and removed later. Each selecting routine first removes any marked entry, then selects an
 * existing match or appends and marks a new one.
 */
#include "uGespeicherteAuswahl.h"

#include <QComboBox>

namespace {

// Marks the entry added for a stored value. Above the roles of the list
// models and the HTML entries.
constexpr int nGespeichertRolle = Qt::UserRole + 20;

// index comes from findData or findText; -1 means no match, so the entry is appended last and
// marked.
void waehleOderFuegeHinzu(QComboBox* combo, int index, const QString& text, const QVariant& daten)
{
    if (index < 0) {
        combo->addItem(text, daten);
        index = combo->count() - 1;
        combo->setItemData(index, true, nGespeichertRolle);
    }
    combo->setCurrentIndex(index);
}

}  // namespace

void entferneGespeichertenEintrag(QComboBox* combo)
{
    // Runs backwards, so removing an entry does not shift the indexes still to be visited.
    for (int i = combo->count() - 1; i >= 0; --i)
        if (combo->itemData(i, nGespeichertRolle).toBool())
            combo->removeItem(i);
}

void waehleLeer(QComboBox* combo)
{
    entferneGespeichertenEintrag(combo);
    combo->setCurrentIndex(-1);
}

void waehleGespeicherteWahl(QComboBox* combo, int id, const QString& text, const QString& fehlt)
{
    if (id > 0)
        waehleGespeicherteId(combo, id, text.isEmpty() ? fehltEintrag(fehlt) : text);
    else
        waehleLeer(combo);
}

bool zeigtGespeichertenEintrag(const QComboBox* combo)
{
    return combo->currentIndex() >= 0 && combo->itemData(combo->currentIndex(), nGespeichertRolle).toBool();
}

void waehleGespeicherteId(QComboBox* combo, const QVariant& id, const QString& text)
{
    entferneGespeichertenEintrag(combo);
    waehleOderFuegeHinzu(combo, combo->findData(id), text, id);
}

void waehleGespeichertenText(QComboBox* combo, const QString& text)
{
    entferneGespeichertenEintrag(combo);
    waehleOderFuegeHinzu(combo, combo->findText(text), text, {});
}

void waehleKeine(QComboBox* combo, const QVariant& keine)
{
    entferneGespeichertenEintrag(combo);
    // Relies on an existing first entry: it takes keine as its data, so reading the box gives back
    // the stored none value.
    combo->setItemData(0, keine);
    combo->setCurrentIndex(0);
}

QString fehltEintrag(const QString& was)
{
    return QStringLiteral("*** ") + was + QStringLiteral(" ***");
}
