#include "uPlanerRegistrierung.h"

#include "uFensterRegister.h"
#include "ufrmMitarbeiterAusfall.h"
#include "ufrmTerminNeu.h"
#include "ufrmTerminplaner.h"

#include <QApplication>

void registrierePlanerFenster()
{
    registriereFenster(TModul::Frei, frmTerminplaner);
    registriereFenster(TModul::Frei, frmMitarbeiterAusfall);
    // The horse window's new shoeing appointment, context "pferd;" + id.
    registriereBefehl(QStringLiteral("beschlagsTermin"), TModul::Pferde, [](const QString& kontext) {
        const int pferd = kontext.section(QLatin1Char(';'), 1, 1).toInt();
        if (pferd > 0 && zeigeBeschlagsDialog(QApplication::activeWindow(), pferd) > 0 && frmTerminplaner)
            frmTerminplaner->zeigeTermine();
    });
}
