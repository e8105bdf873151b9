#include "uRegistrierung.h"

#include "uAuftragsRegistrierung.h"
#include "uEinstellungenFenster.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uHauptfenster.h"
#include "uHauptmenue.h"
#include "ufrmAuftragNeu.h"
#include "uPferdeFenster.h"
#include "uPlanerRegistrierung.h"
#include "uShellFenster.h"
#include "ufrmBesitzer.h"
#include "ufrmDrucken.h"
#include "ufrmSerienbrief.h"
#include "ufrmKennwort.h"

#include <QApplication>

// Each window library offers one function that registers its windows,
// commands and counters (e.g. registriereAdressenFenster() in
// src/addresses/ui); a new library's call is added here. What no library
// registers says so when chosen (meldeNochNichtVerfuegbar).
void registriereSubsysteme()
{
    registriereHauptfensterZaehler();
    registriereShellFenster();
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
