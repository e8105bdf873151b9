#pragma once
// The list of records in the two import windows (vCard and text file): a
// record that cannot be imported stays in the list, greyed and without a check
// box, so the user finds it in the file; it is never selected and is counted
// apart when the import runs. Each row holds its record's index in column 1
// (Qt::UserRole).
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

void markiereNichtImportierbar(QTreeWidgetItem* zeile, const QString& text);
// Ticks or unticks every row that can be imported.
void setzeAlleImportierbaren(QTreeWidget* liste, bool an);

struct TImportAuswahl {
    QList<int> saetze;           // indexes of the ticked records, ascending
    int nichtImportierbar = 0;   // rows that cannot be imported
};
TImportAuswahl gewaehlteSaetze(const QTreeWidget* liste);
