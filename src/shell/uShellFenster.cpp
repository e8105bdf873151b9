#include "uShellFenster.h"

#include "uAllgemein.h"
#include "uDruckFunctions.h"
#include "uFensterRegister.h"
#include "uMailBefehle.h"
#include "ufrmInternet.h"
#include "ufrmAktuell.h"
#include "ufrmMandanten.h"
#include "ufrmNotizen.h"

#include <QApplication>

void registriereShellFenster()
{
    registriereFenster(TModul::Frei, frmAktuell);
    registriereFenster(TModul::Frei, frmNotizen);
    registriereBefehl(QStringLiteral("mnuMandanten"), TModul::Frei, [] {
        TfrmMandanten dialog(QApplication::activeWindow());
        dialog.exec();
    });
    // A document whose logo cannot be loaded offers the company dialog.
    setzeMandantenEinstellungOeffner([] { fuehreBefehlAus(QStringLiteral("mnuMandanten")); });
    registriereBefehl(QStringLiteral("mnuEMailandenHersteller"), TModul::Frei,
                      [] { pruefeEMail(herstellerEMail(), QString(), QString()); });
    // The whole database with every customer leaves the computer.
    registriereBefehl(QStringLiteral("mnuEMail"), TModul::Hauptkonto, [] { sendeDatenPerMail(); });
    registriereInfoBefehle();
}
