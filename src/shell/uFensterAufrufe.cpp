#include "uFensterAufrufe.h"

#include "pferdU.h"
#include "uFensterRegister.h"
#include "ufrmBesitzer.h"

#include <QLineEdit>
#include <QWidget>

void zeigeKunde(int besitzerId)
{
    if (frmBesitzer)
        if (auto* suche = frmBesitzer->findChild<QLineEdit*>(QStringLiteral("editSuche")); suche && !suche->text().isEmpty())
            suche->clear();
    zeigeBesitzerFenster(besitzerId);
}

void neuerKunde()
{
    if (auto* fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(QString::fromUtf8(TfrmBesitzer::sTabWort))))
        fenster->neuerBesitzer();
}

void zeigePferdFenster(int pferdId)
{
    nAktPferd = pferdId;
    oeffneUndRufe(QStringLiteral("Pferde"), "zeigePferd", pferdId);
}
