/*
 * Fills the boarding contract for a customer with erstelleEinstellvertrag and opens it with the
 * desktop's program. If no program opens it, the user may open its folder instead.
 * registriereEinstellvertrag binds this to the command whose context is the customer's id.
 */
#include "uEinstellvertrag.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uFensterRegister.h"
#include "uProzess.h"
#include "uTranslate.h"
#include "uWordVorlage.h"

#include <QDir>
#include <QFileInfo>

void zeigeEinstellvertrag(const QString& besitzerId)
{
    QString fehler;
    // A context that is not a number gives id 0; an empty path means failure, with the reason in
    // fehler.
    const QString datei = erstelleEinstellvertrag(*DBase, besitzerId.toInt(), &fehler);
    if (datei.isEmpty()) {
        zeigeFehler(fehler);
        return;
    }
    if (oeffneDatei(datei)) return;
    const QString text = _("Der Einstellvertrag wurde gespeichert:") + QLatin1Char('\n') + QDir::toNativeSeparators(datei)
                         + QStringLiteral("\n\n") + _("Es konnte keine Textverarbeitung geöffnet werden.") + QLatin1Char(' ')
                         + _("Möchten Sie den Ordner öffnen?");
    // Asks first; a failure to open the folder is reported with the folder's path.
    if (frageJaNein(text) && !zeigeOrdner(QFileInfo(datei).absolutePath()))
        zeigeInfo(_("Der Ordner konnte nicht geöffnet werden:") + QLatin1Char('\n')
                  + QDir::toNativeSeparators(QFileInfo(datei).absolutePath()));
}

void registriereEinstellvertrag()
{
    registriereBefehl(QStringLiteral("Einstellvertrag"), TModul::Adressen,
                      [](const QString& kontext) { zeigeEinstellvertrag(kontext); });
}
