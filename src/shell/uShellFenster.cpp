#include "uShellFenster.h"

#include "uAllgemein.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uIni.h"
#include "ufrmAktuell.h"
#include "ufrmNotizen.h"

void registriereShellFenster()
{
    registriereFenster(TModul::Frei, frmAktuell);
    registriereFenster(TModul::Frei, frmNotizen);
    registriereBefehl(QStringLiteral("mnuEMailandenHersteller"), TModul::Frei, [] {
        pruefeEMail(TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("HerstellerEMail"),
                                                  QStringLiteral("support@tarnisel.de")),
                    QString(), QString());
    });
}
