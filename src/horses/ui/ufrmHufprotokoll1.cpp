/*
 * Lets the user pick one horse line of an order and opens that line's hoof protocol. The
 * constructor builds the list and fills it from holeAuftragsPferdZeilen. The button, a double
 * click and zeigeHufprotokollDesAuftrags all end in zeigeHufprotokollDerZeile for one line's id. A
 * result above zero counts as saved: the dialog then sets bGespeichert and reloads the list so the
 * row's icon shows the new protocol.
 */
#include "ufrmHufprotokoll1.h"

#include "hufprotokollU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFeldHelfer.h"
#include "uFensterTeile.h"
#include "uFormHelper.h"
#include "uI.h"
#include "uTranslate.h"
#include "ufrmHufprotokoll.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmHufprotokoll1::TfrmHufprotokoll1(qint64 auftragId, QWidget* parent) : TDialogFenster(parent), nAuftragID(auftragId)
{
    setObjectName(QStringLiteral("frmHufprotokoll1"));
    setWindowTitle(_("Wählen Sie ein Pferd aus"));
    lstvZiel = benannt(new QTreeWidget(this), "lstvZiel");
    richteKleineListeEin(lstvZiel, {_("Name"), QStringLiteral("idPferd"), QStringLiteral("Termin")}, {260, 0, 0});
    lstvZiel->setMinimumHeight(skaliere(160));
    auto* btnHufProtokoll = benannt(new QPushButton(_("&Hufprotokoll"), this), "btnHufProtokoll");
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    // Only the protocol button stays auto-default, so Return does not fall on Abbruch.
    btnAbbruch->setAutoDefault(false);
    connect(btnHufProtokoll, &QPushButton::clicked, this, &TfrmHufprotokoll1::oeffneProtokoll);
    connect(lstvZiel, &QTreeWidget::itemDoubleClicked, this, &TfrmHufprotokoll1::oeffneProtokoll);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnHufProtokoll);
    knoepfe->addWidget(btnAbbruch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(_("Pferd(e) des Vorgangs"), this));
    layout->addWidget(lstvZiel, 1);
    layout->addLayout(knoepfe);
    fuelleListe();
    installiereTastenVorschau(this);
    zentriereFormular(this);
}

void TfrmHufprotokoll1::fuelleListe()
{
    lstvZiel->clear();
    const QIcon protokoll = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    const QIcon ohne = style()->standardIcon(QStyle::SP_FileIcon);
    // The third column carries the line's nid, which oeffneProtokoll reads back as the id of the
    // line to open.
    for (const TAuftragsPferdZeile& z : holeAuftragsPferdZeilen(*DBase, nAuftragID)) {
        // A line without a date shows the horse's name alone.
        auto* zeile = new QTreeWidgetItem(lstvZiel, {z.termin > 0 ? z.name + QStringLiteral(" - ") + tagText(z.termin) : z.name,
                                                     QString::number(z.pferd), QString::number(z.nid)});
        zeile->setIcon(0, z.protokoll > 0 ? protokoll : ohne);
    }
    // The first row is preselected so the button works at once; with no rows oeffneProtokoll finds
    // no current item and does nothing.
    if (lstvZiel->topLevelItemCount() > 0)
        lstvZiel->setCurrentItem(lstvZiel->topLevelItem(0));
}

void TfrmHufprotokoll1::oeffneProtokoll()
{
    QTreeWidgetItem* zeile = lstvZiel->currentItem();
    if (!zeile)
        return;
    if (zeigeHufprotokollDerZeile(false, nAuftragID, zeile->text(2).toLongLong(), this) > 0) {
        bGespeichert = true;
        fuelleListe();
    }
}

bool zeigeHufprotokollDesAuftrags(qint64 auftragId, QWidget* eltern)
{
    const QList<TAuftragsPferdZeile> zeilen = holeAuftragsPferdZeilen(*DBase, auftragId);
    if (zeilen.isEmpty()) {
        zeigeInfo(_("Es ist kein Pferd an den Vorgang angebunden!"));
        return false;
    }
    if (zeilen.size() == 1)
        return zeigeHufprotokollDerZeile(false, auftragId, zeilen.first().nid, eltern) > 0;
    // With two or more lines the chooser runs modally and its result is bGespeichert however it is
    // closed, so a protocol saved before Abbruch still returns true.
    TfrmHufprotokoll1 wahl(auftragId, eltern);
    wahl.exec();
    return wahl.bGespeichert;
}
