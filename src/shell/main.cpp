#include "uDB.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMainForm.h"
#include "uRegistrierung.h"
#include "uStart.h"

#include <QApplication>
#include <QLockFile>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnisel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnisel"));

    bereiteStartVor();
    const auto sperre = sichereEinzigeInstanz();
    if (!sperre) return 1;

    // Until the login dialog stands, the user of the last session works on.
    sBenutzer = TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("Anmeldung_User"),
                                              QStringLiteral("quosk"));
    if (!oeffneFirmenDatenbank(standardDatenbank())) return 1;
    registriereSubsysteme();

    int ergebnis = 0;
    {
        TMainForm hauptfenster;
        hauptfenster.show();
        ergebnis = app.exec();
    }
    DBase.reset();
    return ergebnis;
}
