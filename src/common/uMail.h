#pragma once
// Mail with attachments through the desktop's mail program: the message is
// shown there before it is sent, so the user sees what leaves the computer.
// The program is a setting (main ini [Allgemein] MailProgramm, by default
// xdg-email); it gets its arguments as a list, never through a shell.
#include <QString>
#include <QStringList>

struct TMail {
    QString empfaenger;
    QString betreff;
    QString text;
    QStringList anhaenge;  // full paths
};

// The mail program of the main ini, "xdg-email" when none is set.
QString mailProgramm();

// Hands the message to the mail program and waits for it to take it. False,
// with the reason in `fehler`, when the program could not be started or
// reported a failure.
bool gibAnMailprogramm(const TMail& mail, QString* fehler);
