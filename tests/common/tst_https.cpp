// The HTTPS client speaks HTTP/1.1, also to a server that offers HTTP/2: Qt's
// HTTP/2 handler crashed its network thread now and then after a refused
// upload. A TLS server of the test offers both and answers in HTTP/1.1.
#include "TestMain.h"
#include "TestWebDav.h"
#include "uHttps.h"

#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

class TestHttps : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void sprichtHttp11()
    {
        const QString schluessel = m_dir.filePath(QStringLiteral("key.pem"));
        const QString zertifikat = m_dir.filePath(QStringLiteral("cert.pem"));
        QString grund;
        // If the key pair cannot be made, the test is skipped with the reason rather than failed.
        if (!erzeugeTestZertifikat(schluessel, zertifikat, &grund))
            QSKIP(qPrintable(grund));
        QFile schluesselDatei(schluessel);
        QVERIFY(schluesselDatei.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificateChain(QSslCertificate::fromPath(zertifikat));
        tls.setPrivateKey(QSslKey(&schluesselDatei, QSsl::Ec));
        // The server does not ask the client for a certificate.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        // The server offers h2 alongside HTTP/1.1, so the negotiated protocol shows whether the
        // client asked for HTTP/2.
        tls.setAllowedNextProtocols({QByteArrayLiteral("h2"), QSslConfiguration::NextProtocolHttp1_1});
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));

        QByteArray protokoll, anfrage;
        // Records the negotiated protocol of each connection, then answers once the whole request
        // has arrived.
        connect(&server, &QSslServer::pendingConnectionAvailable, this, [&] {
            auto* verbindung = static_cast<QSslSocket*>(server.nextPendingConnection());
            protokoll = verbindung->sslConfiguration().nextNegotiatedProtocol();
            connect(verbindung, &QSslSocket::readyRead, this, [&anfrage, verbindung] {
                anfrage += verbindung->readAll();
                // Bytes may arrive in several pieces, so they are gathered until the header end is
                // followed by the body daten.
                if (!anfrage.contains("\r\n\r\ndaten"))
                    return;
                // An empty 204 with Connection: close ends the exchange after one answer.
                verbindung->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                verbindung->disconnectFromHost();
            });
        });

        THttpsZugang zugang;
        // The client trusts the self-made certificate through this file.
        zugang.caDatei = zertifikat;
        zugang.wartezeitMs = 10000;
        // The answer is already present when the call returns, so the server's slots run during
        // it; protokoll and anfrage are set by then.
        const THttpsAntwort antwort = httpsAnfrage(
            zugang, "PUT", QUrl(QStringLiteral("https://127.0.0.1:%1/mob/transfer/a.zip").arg(server.serverPort())),
            "daten");
        QVERIFY2(protokoll != "h2", "the client took HTTP/2");
        QVERIFY2(anfrage.startsWith("PUT /mob/transfer/a.zip HTTP/1.1\r\n"), anfrage.constData());
        QCOMPARE(antwort.status, 204);
    }
};

TARNISEL_TEST_MAIN(TestHttps)
#include "tst_https.moc"
