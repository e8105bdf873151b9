/*
 * Creates the special files a reader must refuse, names each kind for a test row, and gives the
 * sentence its refusal must contain. TLeseWache runs a thread that frees a reader stuck opening a
 * pipe. The thread waits on m_signal for m_fertig; beende sets that flag under the mutex, wakes
 * and joins the thread, and then reports m_abgelaufen.
 */
#include "TestSonderDateien.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString legeSonderDateiAn(const QString& ordner, TSonderDatei art, const QString& name, qint64 grenze,
                          const QByteArray& inhalt)
{
    const QString pfad = QDir(ordner).filePath(name);
    switch (art) {
    case TSonderDatei::Pipe:
        // On failure qFail marks the test failed, but the path is still returned.
        if (::mkfifo(QFile::encodeName(pfad).constData(), 0600) != 0) QTest::qFail("mkfifo failed", __FILE__, __LINE__);
        return pfad;
    case TSonderDatei::Geraet:
        // Under the name the reader expects, so that no check of the name
        // refuses it before it is read.
        if (!QFile::link(QStringLiteral("/dev/zero"), pfad)) QTest::qFail("link not made", __FILE__, __LINE__);
        return pfad;
    case TSonderDatei::Ordner:
        QDir().mkpath(pfad);
        return pfad;
    case TSonderDatei::ZuGross: {
        QFile datei(pfad);
        // Resizing past the end gives a sparse file of grenze + 1 bytes, one byte over the bound.
        if (!datei.open(QIODevice::WriteOnly) || !datei.resize(grenze + 1))
            QTest::qFail("sparse file not made", __FILE__, __LINE__);
        return pfad;
    }
    case TSonderDatei::Datei: {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
            QTest::qFail("file not written", __FILE__, __LINE__);
        return pfad;
    }
    }
    // Reached only when art holds none of the listed enumerators.
    return pfad;
}

const std::vector<std::pair<const char*, TSonderDatei>>& sonderDateien()
{
    static const std::vector<std::pair<const char*, TSonderDatei>> arten = {{"benannte Pipe", TSonderDatei::Pipe},
                                                                            {"/dev/zero", TSonderDatei::Geraet},
                                                                            {"Ordner", TSonderDatei::Ordner},
                                                                            {"zu groß", TSonderDatei::ZuGross},
                                                                            {"Datei", TSonderDatei::Datei}};
    return arten;
}

void sonderDateiZeilen()
{
    // Each row gets its name from the table and its kind as an int, which matches the "art"
    // column.
    for (const auto& [name, art] : sonderDateien()) QTest::newRow(name) << int(art);
}

QString sonderDateiSatz(TSonderDatei art, qint64 grenze)
{
    switch (art) {
    case TSonderDatei::Pipe: return QStringLiteral("ist eine benannte Pipe, keine Datei.");
    case TSonderDatei::Geraet: return QStringLiteral("ist ein Gerät, keine Datei.");
    case TSonderDatei::Ordner: return QStringLiteral("wurde nicht gefunden.");
    case TSonderDatei::ZuGross:
        // grenze is in bytes and shown in whole MB by integer division, e.g. 10485760 gives 10.
        return QStringLiteral("ist größer als %1 MB; mehr liest das Programm").arg(grenze / (1024 * 1024));
    case TSonderDatei::Datei: return {};
    }
    return {};
}

TLeseWache::TLeseWache(const QString& pipe, int ms)
{
    // The pipe path is encoded once and captured by value, so the thread holds its own copy.
    m_waechter = std::thread([this, pipe = QFile::encodeName(pipe), ms] {
        std::unique_lock<std::mutex> sperre(m_mutex);
        // When beende comes before ms run out, the thread returns without touching the pipe.
        if (m_signal.wait_for(sperre, std::chrono::milliseconds(ms), [this] { return m_fertig; })) return;
        // This is set before the release loop, so beende reports the time-out even if the reader
        // is then let go.
        m_abgelaufen = true;
        // A writer that opens the pipe lets a reader in open() go on.
        while (!m_signal.wait_for(sperre, std::chrono::milliseconds(50), [this] { return m_fertig; })) {
            // With O_NONBLOCK the open fails at once while no reader waits, instead of blocking,
            // so it is retried every 50 ms until beende. A successful open is closed at once, and
            // the reader then sees end of file.
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    });
}

TLeseWache::~TLeseWache()
{
    beende();
}

bool TLeseWache::beende()
{
    {
        const std::lock_guard<std::mutex> sperre(m_mutex);
        // Setting the flag under the mutex keeps the waiting thread from missing it between its
        // check and its wait.
        m_fertig = true;
    }
    m_signal.notify_all();
    // The joinable check lets beende run twice, explicitly and then from the destructor, without a
    // second join.
    if (m_waechter.joinable()) m_waechter.join();
    return m_abgelaufen;
}
