#include "uRegistrierung.h"

#include "uAuftragsRegistrierung.h"
#include "uDatenaustauschBefehle.h"
#include "uEinstellungenFenster.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uHauptfenster.h"
#include "uHauptmenue.h"
#include "ufrmAuftragNeu.h"
#include "uPferdeFenster.h"
#include "uPlanerRegistrierung.h"
#include "uShellFenster.h"
#include "uTransferBefehle.h"
#include "uWartungsFenster.h"
#include "ufrmBesitzer.h"
#include "ufrmDrucken.h"
#include "ufrmSerienbrief.h"
#include "ufrmKennwort.h"

#include <QApplication>

// Every window library registers its windows, commands and counters through
// its own functions (e.g. registriereAdressenFenster() in src/addresses/ui,
// registriereTransferBefehle() in src/exchange/ui); all of them are called
// here, and so are a new library's. What no library registers says so when
// chosen (meldeNochNichtVerfuegbar).
void registriereSubsysteme()
{
    registriereHauptfensterZaehler();
    registriereShellFenster();
    registriereTransferBefehle();
    registriereWartungsFenster();
    registriereDatenaustauschBefehle();
    registriereEinstellungsFenster();
    registriereFensterBefehle();
    registriereAdressenFenster();
    registriereDruckDialog();
    registriereSerienbriefe();
    registrierePferdeFenster();
    registriereAuftragsFenster();
    registriereAuftragNeu();
    registrierePlanerFenster();
    registriereFinanzFenster();
    registriereBefehl(QStringLiteral("mnuBenutzer"), TModul::Frei, [] {
        TfrmKennwort dialog(QApplication::activeWindow());
        dialog.exec();
    });
}
