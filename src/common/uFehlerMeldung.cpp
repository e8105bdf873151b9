/*
 * Runs an action and catches only EFehler, which it turns into the error box; any other exception
 * passes on to the caller. The box joins the main message and each follow-up error's text with a
 * blank line between them.
 */
#include "uFehlerMeldung.h"

#include "uDialogDienst.h"
#include "uFehler.h"

#include <QStringList>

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
    QStringList texte{fehler.meldung()};
    for (const std::exception_ptr& folge : fehler.folgeFehler()) texte << fehlerText(folge);
    zeigeFehler(texte.join(QStringLiteral("\n\n")));
}

QString fehlerText(const std::exception_ptr& fehler)
{
    if (!fehler) return {};
    try {
        std::rethrow_exception(fehler);
    } catch (const EFehler& e) {
        return e.meldung();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return {};
    }
}
