#pragma once
// Mail with attachments through the desktop's mail program: the message is
// opened there for composing, so the user sees what leaves the computer and
// sends it; nothing is ever sent without the user. The program is a setting
// (main ini [Allgemein] MailProgramm, by default xdg-email), called with an
// argument list, never through a shell:
//   --utf8 --subject <subject> --body <text> --attach <file> … mailto:<address>
#include <QString>
#include <QStringList>

struct TMail {
    QString empfaenger;    // one plain address, or empty to choose it in the mail program
    QString betreff;
    QString text;
    QStringList anhaenge;  // full paths
};

// Whether the text is one plain address ("name@host.tld"), nothing a mail
// link could read as further recipients or headers.
bool istEmailAdresse(const QString& adresse);

// The mail program of the main ini, "xdg-email" when none is set.
QString mailProgramm();

// Hands the message to the mail program. False, with the reason in `fehler`,
// when the address is no plain address, or the program could not be started
// or reported a failure. A program that keeps running (it opened its window
// and waits for the user) has taken the message over.
bool gibAnMailprogramm(const TMail& mail, QString* fehler = nullptr);
