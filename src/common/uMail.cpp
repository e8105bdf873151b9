#include "uMail.h"

#include "uGlobal.h"
#include "uIni.h"
#include "uProzess.h"
#include "uTranslate.h"

#include <QDir>
#include <QUrl>

QString mailProgramm()
{
    const QString programm = TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("MailProgramm"),
                                                          QString()).trimmed();
    return programm.isEmpty() ? QStringLiteral("xdg-email") : programm;
}

bool gibAnMailprogramm(const TMail& mail, QString* fehler)
{
    QStringList argumente{QStringLiteral("--utf8"), QStringLiteral("--subject"), mail.betreff,
                          QStringLiteral("--body"), mail.text};
    for (const QString& anhang : mail.anhaenge)
        argumente << QStringLiteral("--attach") << QDir::toNativeSeparators(anhang);
    // As a mailto link, so no address can pass for an option of the program.
    QUrl an;
    an.setScheme(QStringLiteral("mailto"));
    an.setPath(mail.empfaenger.trimmed());
    argumente << an.toString(QUrl::FullyEncoded);
    const QString programm = mailProgramm();
    const int ergebnis = starteUndWarte(programm, argumente);
    if (ergebnis == 0)
        return true;
    if (fehler)
        *fehler = ergebnis < 0 ? _("Das Mail-Programm %1 konnte nicht gestartet werden.").arg(programm)
                               : _("Das Mail-Programm %1 meldet einen Fehler (%2).").arg(programm).arg(ergebnis);
    return false;
}
