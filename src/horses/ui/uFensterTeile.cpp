#include "uFensterTeile.h"

#include "uDatum.h"
#include "uFormat.h"
#include "uListenEinstellungen.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

void zeigeDatumsWarnung(QLabel* label, double tag, double heuteTag)
{
    label->setStyleSheet(tag < heuteTag ? QStringLiteral("QLabel { color: red; }") : QString());
}

QColor statusSchrift(const QString& farbText)
{
    bool ok = false;
    const qint64 wert = farbText.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    const TFarbe farbe = lesbareSchriftfarbe(TFarbe(wert));
    return farbe == clBlack ? QColor() : zuQColor(farbe);
}

void richteKleineListeEin(QTreeWidget* liste, const QStringList& titel, const QList<int>& breiten)
{
    liste->setColumnCount(0);
    richteAdvListeEin(liste, titel, breiten);
    // Hidden key columns: the header allows width 0 only now.
    for (int i = 0; i < breiten.size(); ++i)
        if (breiten[i] == 0)
            liste->header()->resizeSection(i, 0);
}
