#include "uFensterAufrufe.h"

#include "uFensterRegister.h"
#include "ufrmBesitzer.h"

void neuerKunde()
{
    if (auto* fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(kFensterAdressen)))
        fenster->neuerBesitzer();
}

// The horses window takes the horse as its current record once it shows it;
// set from here, its detail could save onto a horse it does not show.
void zeigePferdFenster(int pferdId)
{
    zeigeDatensatzIn(kFensterPferde, pferdId);
}
