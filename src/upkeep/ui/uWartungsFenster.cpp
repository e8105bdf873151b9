#include "uWartungsFenster.h"

#include "uFensterRegister.h"
#include "ufrmEinstellungen3.h"
#include "ufrmEinstellungen4.h"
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
    registriereBefehl(QStringLiteral("mnuEinstellungen3"), TModul::Frei, [] {
        TfrmEinstellungen3 fenster(QApplication::activeWindow());
        fenster.exec();
    });
    registriereBefehl(QStringLiteral("mnuEinstellungen4"), TModul::Frei, [] {
        TfrmEinstellungen4 fenster(QApplication::activeWindow());
        fenster.exec();
    });
}
