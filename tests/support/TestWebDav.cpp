#include "TestWebDav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

bool erzeugeTestZertifikat(const QString& schluessel, const QString& zertifikat, QString* grund)
{
    // grund must point to a string, because every failure writes into it.
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        *grund = QStringLiteral("openssl is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    QProcess lauf;
    lauf.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                         "-keyout", schluessel, "-out", zertifikat, "-days", "2", "-subj", "/CN=127.0.0.1",
                         "-addext", "subjectAltName=IP:127.0.0.1"});
    // A run that has not finished after 20 s counts as failed, as does a non-zero exit; both
    // report openssl's error output.
    if (!lauf.waitForFinished(20000) || lauf.exitCode() != 0) {
        *grund = QStringLiteral("openssl: ") + QString::fromLocal8Bit(lauf.readAllStandardError());
        return false;
    }
    return true;
}

TTestWebDav::TTestWebDav(const QString& ordner, bool mitKonto) : m_ordner(ordner), m_mitKonto(mitKonto) {}

TTestWebDav::~TTestWebDav()
{
    stoppe();
}

void TTestWebDav::stoppe()
{
    // Without a server there is nothing to end, so repeated calls do nothing.
    if (!m_server) return;
    // The process is asked to end first and killed only when it has not ended after 5 s.
    m_server->terminate();
    if (!m_server->waitForFinished(5000)) {
        m_server->kill();
        m_server->waitForFinished(5000);
    }
    m_server.reset();
}

QString TTestWebDav::adresse() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

QString TTestWebDav::caDatei() const
{
    return QDir(m_ordner).filePath(QStringLiteral("webdav-cert.pem"));
}

QString TTestWebDav::wurzel() const
{
    return QDir(m_ordner).filePath(QStringLiteral("webdav"));
}

TTestWebDav::TStart TTestWebDav::starte(QString* grund)
{
    const QString rclone = QStandardPaths::findExecutable(QStringLiteral("rclone"));
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (rclone.isEmpty() || openssl.isEmpty()) {
        *grund = QStringLiteral("rclone or openssl is not installed (scripts/install-deps.sh installs them); "
                                "the tests against the WebDAV server are skipped");
        return TStart::ProgrammFehlt;
    }
    QDir().mkpath(wurzel());
    const QString schluessel = QDir(m_ordner).filePath(QStringLiteral("webdav-key.pem"));
    if (!erzeugeTestZertifikat(schluessel, caDatei(), grund))
        return TStart::Fehler;
    // A free port: the system picks one, the server takes it over.
    {
        QTcpServer frei;
        if (!frei.listen(QHostAddress::LocalHost, 0)) {
            *grund = QStringLiteral("no free port");
            return TStart::Fehler;
        }
        // The port is taken from a listener that closes when the block ends, so rclone can bind to
        // it.
        m_port = frei.serverPort();
    }
    m_server = std::make_unique<QProcess>();
    // The channels are merged so the message at the end of starte holds all the server's output.
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    QStringList argumente{"serve", "webdav", wurzel(), "--addr", QStringLiteral("127.0.0.1:%1").arg(m_port),
                          "--cert", caDatei(), "--key", schluessel,
                          "--config", QDir(m_ordner).filePath(QStringLiteral("rclone.conf")),
                          // Files the test changes on disk show at once.
                          "--dir-cache-time", "0s"};
    // The account options are passed only when the server was made with mitKonto.
    if (m_mitKonto) argumente << "--user" << konto() << "--pass" << kennwort();
    m_server->start(rclone, argumente);
    if (!m_server->waitForStarted(10000)) {
        *grund = QStringLiteral("rclone does not start: ") + m_server->errorString();
        return TStart::Fehler;
    }
    QElapsedTimer uhr;
    uhr.start();
    // Probes for up to 20 s, with a 200 ms connect attempt and a 50 ms pause per round, and stops
    // early once the process has exited.
    while (uhr.elapsed() < 20000) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (probe.waitForConnected(200)) return TStart::Laeuft;
        if (m_server->state() != QProcess::Running) break;
        QThread::msleep(50);
    }
    *grund = QStringLiteral("rclone serve webdav did not answer: ") + QString::fromLocal8Bit(m_server->readAll());
    // A failed start stops the process, so none is left running.
    stoppe();
    return TStart::Fehler;
}
