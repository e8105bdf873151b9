#pragma once
// Documents by e-mail: the message is handed to the desktop's mail program,
// which opens it for composing; the user checks and sends it there. Nothing
// is ever sent without the user.
//
// The mail program is a setting: main ini section "Allgemein", key
// "EmailProgramm" (default "xdg-email"), called with an argument list (no
// shell): --utf8 --subject <subject> --body <text> --attach <file> … <address>.
#include <QString>
#include <QStringList>

struct TEmail {
    QString an;
    QString betreff;
    QString text;
    QStringList anhaenge;  // absolute paths
};

// Whether the text is one plain address ("name@host"), nothing a mail link
// could read as further recipients or headers.
bool istEmailAdresse(const QString& adresse);

// The mail program of the settings.
QString emailProgramm();

// Hands the message over; false with the reason when the address is no
// plain address or the mail program cannot be started or reports a failure.
bool verfasseEmail(const TEmail& email, QString* fehler = nullptr);
