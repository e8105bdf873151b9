/*
 * Keeps the logged-in user's rights mask in nRechte and tests module bits against it. ladeRechte
 * fills the mask; hatRecht and istHauptkonto read the program's global state.
 */
#include "uRechte.h"

#include "uDB.h"
#include "uGlobal.h"

quint16 nRechte = 0;
bool bServiceModus = false;

bool hatRecht(TRecht recht)
{
    // Example: the mask 10 (2|8) allows Adressen and Abrechnung; Pferde (1) gives false.
    return (nRechte & static_cast<quint16>(recht)) != 0;
}

bool istHauptkonto()
{
    return sBenutzer == sHauptkonto;
}

void ladeRechte(TDBase& db, const QString& benutzer)
{
    if (!db.spalteVorhanden(QStringLiteral("kennwort"), QStringLiteral("rechte"))) {
        nRechte = nAlleRechte;
        return;
    }
    auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT rechte FROM kennwort WHERE Username=?1 ORDER BY nID LIMIT 1"), {benutzer});
    // Without a row the mask is 0. When a name occurs more than once, the row with the lowest nID
    // counts.
    nRechte = t->istEnde() ? 0 : quint16(t->feldAlsInt(u"rechte"));
}
