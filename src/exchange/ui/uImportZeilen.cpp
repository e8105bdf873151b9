/*
 * Flags rows that cannot be imported in a private item role, and reads back the ticked records'
 * indexes from column 1, skipping flagged rows whatever their check state and counting them.
 */
#include "uImportZeilen.h"

#include <QTreeWidget>

#include <algorithm>

namespace {

// The flag sits in column 0 under this role, apart from the Qt::UserRole that column 1 uses for
// the record index.
constexpr int kNichtImportierbar = Qt::UserRole + 1;

bool istNichtImportierbar(const QTreeWidgetItem* zeile)
{
    return zeile->data(0, kNichtImportierbar).toBool();
}

}  // namespace

void markiereNichtImportierbar(QTreeWidgetItem* zeile, const QString& text)
{
    zeile->setText(0, text);
    zeile->setToolTip(0, text);
    zeile->setForeground(0, Qt::gray);
    zeile->setData(0, kNichtImportierbar, true);
}

void setzeAlleImportierbaren(QTreeWidget* liste, bool an)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (!istNichtImportierbar(liste->topLevelItem(i)))
            liste->topLevelItem(i)->setCheckState(0, an ? Qt::Checked : Qt::Unchecked);
}

TImportAuswahl gewaehlteSaetze(const QTreeWidget* liste)
{
    TImportAuswahl auswahl;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* zeile = liste->topLevelItem(i);
        if (istNichtImportierbar(zeile))
            ++auswahl.nichtImportierbar;
        else if (zeile->checkState(0) == Qt::Checked)
            auswahl.saetze << zeile->data(1, Qt::UserRole).toInt();
    }
    // Sorting keeps the indexes ascending even when the rows are ordered unlike the records.
    std::sort(auswahl.saetze.begin(), auswahl.saetze.end());
    return auswahl;
}
