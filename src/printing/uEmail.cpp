/*
 * Checks e-mail addresses and hands a message with its attachments to a mail program: the one
 * named under Allgemein/EmailProgramm in the ini file, else xdg-email. verfasseEmail checks the
 * recipient, builds the command line, starts the program and waits up to ten seconds; a program
 * still running then counts as having taken the message.
 */
#include "uEmail.h"

#include "uGlobal.h"
#include "uIni.h"
#include "uTranslate.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

// A mail program that keeps running (it opened its window and waits for the
// user) has taken the message over.
constexpr int kWarteMs = 10000;

}  // namespace

bool istEmailAdresse(const QString& adresse)
{
    static const QRegularExpression muster(QStringLiteral("^[^@\\s<>,;:\"'()\\[\\]\\\\?&=%]+@[^@\\s<>,;:\"'()\\[\\]\\\\?&=%]+\\.[^@\\s<>,;:\"'()\\[\\]\\\\?&=%]+$"));
    return muster.match(adresse).hasMatch();
}

QString emailProgramm()
{
    const TIniDatei ini(sIniDatei);
    const QString programm = ini.liesText(QStringLiteral("Allgemein"), QStringLiteral("EmailProgramm")).trimmed();
    return programm.isEmpty() ? QStringLiteral("xdg-email") : programm;
}

bool verfasseEmail(const TEmail& email, QString* fehler)
{
    auto misslungen = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    if (!istEmailAdresse(email.an)) return misslungen(_("\"%1\" ist keine gültige E-Mail-Adresse.").arg(email.an));
    QStringList argumente{QStringLiteral("--utf8"), QStringLiteral("--subject"), email.betreff,
                          QStringLiteral("--body"), email.text};
    // Each attachment gets its own "--attach"; the recipient goes last.
    for (const QString& anhang : email.anhaenge) argumente << QStringLiteral("--attach") << anhang;
    argumente << email.an;

    // Parented to the application and deleted when it finishes, so a program still running after
    // the wait is cleaned up later.
    auto* prozess = new QProcess(QCoreApplication::instance());
    QObject::connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
    prozess->start(emailProgramm(), argumente);
    if (!prozess->waitForStarted()) {
        const QString grund = prozess->errorString();
        prozess->deleteLater();
        return misslungen(_("Das E-Mail-Programm \"%1\" kann nicht gestartet werden: %2").arg(emailProgramm(), grund));
    }
    if (!prozess->waitForFinished(kWarteMs)) return true;
    // Only a program that ended within the wait is judged; a crash or nonzero exit code fails.
    if (prozess->exitStatus() != QProcess::NormalExit || prozess->exitCode() != 0)
        return misslungen(_("Das E-Mail-Programm \"%1\" meldet einen Fehler (%2).")
                              .arg(emailProgramm())
                              .arg(prozess->exitCode()));
    return true;
}
