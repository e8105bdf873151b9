#pragma once
// The program's one HTTPS client: every talk with the download and upload
// server (the journal exchange, the update check, the first steps' side
// databases) goes through it. The server contract (paths, names, methods,
// answers) is written at the top of uHttps.cpp.
//
// - HTTP/1.1 only, never HTTP/2 (uHttps.cpp says why).
// - Only https addresses are used; the server's certificate is checked
//   against the system's authorities and, where the setting names one, the
//   certificates of a CA file (a company's own authority, the tests' one).
//   TLS errors are never ignored.
// - The account goes in an Authorization header of each request, never in
//   the address and never on a command line. Redirects are not followed, so
//   the account never reaches another address.
// - A request waits (windows keep being drawn, user input waits) until the
//   answer is in, the time without data runs out or the answer grows beyond
//   its limit.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

struct THttpsZugang {
    QString konto;            // empty: no account is sent
    QString kennwort;
    QString caDatei;          // PEM file of further trusted authorities; empty: none
    int wartezeitMs = 30000;  // longest pause without data
    qint64 maxAntwort = qint64(256) << 20;
};

struct THttpsAntwort {
    int status = 0;      // HTTP status; 0 when no answer came
    QByteArray daten;
    QString fehler;      // why no answer came (network, certificate, limit)
    bool erfolg() const { return status >= 200 && status < 300; }
    // The reason in a sentence for a message: the network's or the status.
    QString grund() const;
};

using THttpsKopf = QList<QPair<QByteArray, QByteArray>>;

// One request. methode: "GET", "PUT", "PROPFIND" …
THttpsAntwort httpsAnfrage(const THttpsZugang& zugang, const QByteArray& methode, const QUrl& url,
                           const QByteArray& daten = {}, const THttpsKopf& kopf = {});
inline THttpsAntwort httpsHole(const THttpsZugang& zugang, const QUrl& url)
{
    return httpsAnfrage(zugang, "GET", url);
}

// The address below the base (a server address with or without a trailing
// "/"): each part of the relative path is percent-encoded, so a name is
// never read as a path, query or fragment.
QUrl httpsAdresse(const QString& basis, const QStringList& teile, bool ordner = false);
