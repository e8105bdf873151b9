/*
 * Mounts a size-limited tmpfs over a folder, fills it through one file until a chosen number of
 * bytes stays free, and can remount it read-only. The destructor unmounts it lazily. When the
 * mount fails, m_eingehaengt stays false and m_grund holds the reason; fuelle and
 * schuetzeVorSchreiben then fail the test with that reason.
 */
#include "TestVollePlatte.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

TKleinePlatte::TKleinePlatte(const QString& ordner, qint64 groesse)
    : m_ordner(ordner)
{
    QDir().mkpath(m_ordner);
    const QByteArray ziel = QFile::encodeName(m_ordner);
    // With mode 0700 only the owner may enter the mount's root.
    const QByteArray optionen = "size=" + QByteArray::number(groesse) + ",mode=0700";
    if (::mount("tarnisel-test", ziel.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, optionen.constData())
        != 0) {
        m_grund = QStringLiteral("no tmpfs can be mounted on %1 here: %2")
                      .arg(m_ordner, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_eingehaengt = true;
}

TKleinePlatte::~TKleinePlatte()
{
    // Lazily: a file the program still holds open does not keep the disk.
    if (m_eingehaengt) ::umount2(QFile::encodeName(m_ordner).constData(), MNT_DETACH);
}

qint64 TKleinePlatte::frei() const
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(m_ordner).constData(), &st) != 0) return -1;
    // Counts the blocks available to unprivileged users, in fragment-size units; -1 when statvfs
    // fails.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

void TKleinePlatte::fuelle(qint64 frei)
{
    QVERIFY2(m_eingehaengt, qPrintable(m_grund));
    const QByteArray pfad = QFile::encodeName(QDir(m_ordner).filePath(QStringLiteral(".fuellung")));
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    QVERIFY2(fd >= 0, std::strerror(errno));
    const QByteArray block(4096, 'x');
    // Block by block, the last one cut to what may stay free.
    for (qint64 rest; (rest = this->frei() - frei) > 0;) {
        if (::write(fd, block.constData(), size_t(std::min<qint64>(rest, block.size()))) <= 0) break;
    }
    ::close(fd);
    // Only the full-disk case is checked exactly.
    if (frei == 0) QCOMPARE(this->frei(), 0);
}

void TKleinePlatte::gibFrei()
{
    // Removes the single file that fuelle appends to.
    QFile::remove(QDir(m_ordner).filePath(QStringLiteral(".fuellung")));
}

void TKleinePlatte::schuetzeVorSchreiben()
{
    QVERIFY2(m_eingehaengt, qPrintable(m_grund));
    // The remount keeps the nosuid, nodev and noexec flags and adds read-only.
    QVERIFY2(::mount(nullptr, QFile::encodeName(m_ordner).constData(), nullptr,
                     MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr)
                 == 0,
             std::strerror(errno));
}
