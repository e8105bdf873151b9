/*
 * Registers the two upkeep menu commands, open to every module: the recycle bin opens as a modal
 * dialog over the active window, and the service command calls zeigeServiceFenster.
 */
#include "uWartungsFenster.h"

#include "uFensterRegister.h"
#include "ufrmPapierkorb.h"
#include "ufrmService.h"

#include <QApplication>

void registriereWartungsFenster()
{
    registriereBefehl(QStringLiteral("mnuPapierkorb"), TModul::Frei, [] {
        TfrmPapierkorb fenster(QApplication::activeWindow());
        fenster.exec();
    });
    registriereBefehl(QStringLiteral("mnuService"), TModul::Frei,
                      [] { zeigeServiceFenster(); });
}
