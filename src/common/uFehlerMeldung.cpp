#include "uFehlerMeldung.h"

#include "uDialogDienst.h"
#include "uFehler.h"

bool fuehreAusMitFehlerMeldung(const std::function<void()>& aktion)
{
    try {
        aktion();
        return true;
    } catch (const EFehler& fehler) {
        zeigeFehlerMeldung(fehler);
        return false;
    }
}

void zeigeFehlerMeldung(const EFehler& fehler)
{
    zeigeFehler(fehler.meldung());
}
