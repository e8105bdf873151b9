#pragma once
// A WebDAV folder over HTTPS on the loopback address, for the tests that talk
// to the download and upload server: `rclone serve webdav` serves a folder of
// the test with a certificate that openssl makes at start for 127.0.0.1; the
// program's client trusts it through its CA-file setting, never by ignoring
// TLS errors. The server stops with the object.
#include <QProcess>
#include <QString>

#include <memory>

class TTestWebDav {
public:
    enum class TStart { Laeuft, ProgrammFehlt, Fehler };

    // ordner: the test's folder; the served folder, certificate and key go
    // there. mitKonto: the server asks for konto() and kennwort(); without,
    // it serves anyone (a download server).
    explicit TTestWebDav(const QString& ordner, bool mitKonto = true);
    ~TTestWebDav();

    // Makes the certificate and starts the server; grund says why not.
    TStart starte(QString* grund);
    void stoppe();

    QString adresse() const;  // https://127.0.0.1:<port>
    QString caDatei() const;  // the certificate to trust (PEM)
    QString wurzel() const;   // the served folder
    static QString konto() { return QStringLiteral("tarnisel"); }
    static QString kennwort() { return QStringLiteral("geheim-Test-1"); }

private:
    QString m_ordner;
    bool m_mitKonto = true;
    int m_port = 0;
    std::unique_ptr<QProcess> m_server;
};

// A key and a certificate for 127.0.0.1 (PEM files), made by openssl; grund
// says why not.
bool erzeugeTestZertifikat(const QString& schluessel, const QString& zertifikat, QString* grund);

// In a test's initTestCase: starts the server, skips the test program when
// rclone or openssl is not installed (with a message) and fails it when the
// server does not start.
#define STARTE_TEST_WEBDAV(server)                                                    \
    do {                                                                              \
        QString grund_;                                                               \
        const auto start_ = (server).starte(&grund_);                                 \
        if (start_ == TTestWebDav::TStart::ProgrammFehlt) QSKIP(qPrintable(grund_));  \
        QVERIFY2(start_ == TTestWebDav::TStart::Laeuft, qPrintable(grund_));          \
    } while (false)
