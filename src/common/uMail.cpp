/*
 * Checks the recipient, builds the argument list for the configured mail program and starts that
 * program directly, waiting up to ten seconds for it to end. Each failing path writes its reason
 * into the optional fehler text through misslungen, which always returns false.
 */
#include "uMail.h"

#include "uGlobal.h"
#include "uIni.h"
#include "uTranslate.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {

// How long gibAnMailprogramm waits for the program to end; a program still running after that
// counts as having taken the message.
constexpr int kWarteMs = 10000;

bool misslungen(QString* fehler, const QString& text)
{
    if (fehler) *fehler = text;
    return false;
}

}  // namespace

bool istEmailAdresse(const QString& adresse)
{
    static const QRegularExpression muster(
        QStringLiteral("^[^@\\s<>,;:\"'()\\[\\]\\\\?&=%]+@[^@\\s<>,;:\"'()\\[\\]\\\\?&=%]+\\.[^@\\s<>,;:\"'()\\[\\]\\\\?&=%]+$"));
    return muster.match(adresse).hasMatch();
}

QString mailProgramm()
{
    const QString programm = TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("MailProgramm"),
                                                          QString()).trimmed();
    // A setting that is blank, or only spaces, falls back to xdg-email.
    return programm.isEmpty() ? QStringLiteral("xdg-email") : programm;
}

bool gibAnMailprogramm(const TMail& mail, QString* fehler)
{
    const QString empfaenger = mail.empfaenger.trimmed();
    // An empty address is allowed: no mailto argument is added, and the user chooses the recipient
    // in the mail program.
    if (!empfaenger.isEmpty() && !istEmailAdresse(empfaenger))
        return misslungen(fehler, _("\"%1\" ist keine gültige E-Mail-Adresse.").arg(empfaenger));
    QStringList argumente{QStringLiteral("--utf8"), QStringLiteral("--subject"), mail.betreff,
                          QStringLiteral("--body"), mail.text};
    for (const QString& anhang : mail.anhaenge)
        argumente << QStringLiteral("--attach") << QDir::toNativeSeparators(anhang);
    // As a mailto link, so no address can pass for an option of the program.
    if (!empfaenger.isEmpty()) {
        QUrl an;
        an.setScheme(QStringLiteral("mailto"));
        an.setPath(empfaenger);
        argumente << an.toString(QUrl::FullyEncoded);
    }
    const QString programm = mailProgramm();
    // Parented to the application so that a program still running after this call returns lives
    // on; it deletes itself when it finishes.
    auto* prozess = new QProcess(QCoreApplication::instance());
    QObject::connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
    prozess->start(programm, argumente);
    if (!prozess->waitForStarted()) {
        prozess->deleteLater();
        return misslungen(fehler, _("Das Mail-Programm %1 konnte nicht gestartet werden.").arg(programm));
    }
    // Still running after the wait counts as success, because the program is holding the message
    // open for the user.
    if (!prozess->waitForFinished(kWarteMs)) return true;
    if (prozess->exitStatus() != QProcess::NormalExit || prozess->exitCode() != 0)
        return misslungen(fehler,
                          _("Das Mail-Programm %1 meldet einen Fehler (%2).").arg(programm, QString::number(prozess->exitCode())));
    return true;
}
