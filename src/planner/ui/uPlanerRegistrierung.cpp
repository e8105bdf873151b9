/*
 * Registers the planner and the absence window without a module, and the shoeing command under the
 * horse module. The command's handler reads a horse id from the context text it is given.
 */
#include "uPlanerRegistrierung.h"

#include "uFensterRegister.h"
#include "uKontext.h"
#include "ufrmMitarbeiterAusfall.h"
#include "ufrmTerminNeu.h"
#include "ufrmTerminplaner.h"

#include <QApplication>

void registrierePlanerFenster()
{
    registriereFenster(TModul::Frei, frmTerminplaner);
    registriereFenster(TModul::Frei, frmMitarbeiterAusfall);
    // The horse window's new shoeing appointment, on a horse's context.
    registriereBefehl(QStringLiteral("beschlagsTermin"), TModul::Pferde, [](const QString& kontext) {
        const TKontext k = TKontext::ausText(kontext);
        const int pferd = k.art == TKontextArt::Pferd ? int(k.id) : 0;
        // A context of another kind gives 0, and no dialog opens. After a dialog result above 0,
        // the open planner, if there is one, reloads its appointments.
        if (pferd > 0 && zeigeBeschlagsDialog(QApplication::activeWindow(), pferd) > 0 && frmTerminplaner)
            frmTerminplaner->zeigeTermine();
    });
}
