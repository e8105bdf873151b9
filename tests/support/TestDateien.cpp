/*
 * Helpers for tests that touch files: they write and read whole files, copy folder trees, read and
 * set permission bits, and list a folder's files with their modes. Two scope guards change process
 * or thread state and undo it in their destructors. TUeblicheMaske swaps the umask for 022.
 * TSchreibgeschuetzt takes the write bits off a path and, when run as root, drops CAP_DAC_OVERRIDE
 * from the thread's effective set. A failed write or chmod fails the running test through
 * QVERIFY2.
 */
#include "TestDateien.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The override of file rights in the effective capabilities of this thread,
// laid aside or taken up again; false when the system refuses.
bool setzeRechteUebergehen(bool an)
{
    // Version 3 of the interface fills two data structs, one per 32 capability bits; pid 0 in the
    // header means the calling thread.
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct daten[2]{};
    if (syscall(SYS_capget, &kopf, daten) != 0) return false;
    // CAP_DAC_OVERRIDE is below 32, so its bit lies in the first data word.
    constexpr quint32 bit = 1u << CAP_DAC_OVERRIDE;
    // Only the effective set changes and the permitted set stays, so the power can be taken up
    // again in the destructor.
    daten[0].effective = an ? (daten[0].effective | bit) : (daten[0].effective & ~bit);
    return syscall(SYS_capset, &kopf, daten) == 0;
}

}  // namespace

void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    // QVERIFY2 returns only from this void function; the caller goes on, and the failure is
    // recorded for the test.
    QVERIFY2(datei.open(QIODevice::WriteOnly), qPrintable(pfad));
    QVERIFY2(datei.write(inhalt) == inhalt.size(), qPrintable(pfad));
}

QByteArray liesDatei(const QString& pfad)
{
    QFile datei(pfad);
    // A missing file and an unreadable one both give an empty array, the same as an empty file.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void kopiereOrdner(const QString& von, const QString& nach)
{
    QDir().mkpath(nach);
    QDirIterator it(von, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString quelle = it.next();
        // The target keeps the path below `von`, so "von/a/b.txt" becomes "nach/a/b.txt";
        // QFile::copy does not overwrite, so files already at the target stay.
        const QString ziel = nach + quelle.mid(von.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(ziel);
        else
            QFile::copy(quelle, ziel);
    }
}

int dateiModus(const QString& pfad)
{
    struct stat info{};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0) return -1;
    // The mask 07777 keeps the permission bits with setuid, setgid and sticky, and drops the file
    // type bits.
    return int(info.st_mode & 07777);
}

void setzeDateiModus(const QString& pfad, int modus)
{
    QVERIFY2(::chmod(QFile::encodeName(pfad).constData(), mode_t(modus)) == 0, qPrintable(pfad));
}

void modusZeilen()
{
    QTest::addColumn<int>("modus");
    QTest::newRow("nur der Besitzer") << 0600;
    QTest::newRow("Gruppe liest") << 0640;
}

QStringList dateiModi(const QString& ordner)
{
    QStringList modi;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        // The path is relative to the folder (the +1 skips the separator), and the mode is written
        // in octal, so 0600 reads "600".
        modi << datei.mid(ordner.size() + 1) + QLatin1Char(' ') + QString::number(dateiModus(datei), 8);
    }
    modi.sort();
    return modi;
}

// umask returns the previous mask, which is kept so the destructor can put it back.
TUeblicheMaske::TUeblicheMaske() : m_alt(::umask(022)) {}

TUeblicheMaske::~TUeblicheMaske()
{
    ::umask(mode_t(m_alt));
}

TSchreibgeschuetzt::TSchreibgeschuetzt(const QString& pfad)
    : m_pfad(pfad), m_modus(dateiModus(pfad))
{
    const bool ordner = QFileInfo(m_pfad).isDir();
    // A folder at 0500 can still be listed and entered by its owner, but nothing can be made in
    // it.
    setzeDateiModus(m_pfad, ordner ? 0500 : 0444);
    // Only root drops the override; m_rechteAbgelegt records success, so the destructor takes it
    // up again only if it was laid aside.
    if (geteuid() == 0) m_rechteAbgelegt = setzeRechteUebergehen(false);
    // A file is opened for writing only, nothing written.
    QFile probe(ordner ? QDir(m_pfad).filePath(QStringLiteral(".probe")) : m_pfad);
    // The probe decides whether the protection holds. A folder must refuse a new ".probe", which
    // is removed if it was made. A file is opened with Append so that a successful open does not
    // truncate it.
    if (probe.open(ordner ? QIODevice::WriteOnly : QIODevice::Append)) {
        if (ordner) probe.remove();
        m_grund = QStringLiteral("%1 still takes writes here (root without a way to lay aside "
                                 "CAP_DAC_OVERRIDE, or a file system without rights)")
                      .arg(m_pfad);
    }
}

TSchreibgeschuetzt::~TSchreibgeschuetzt()
{
    // The capability comes back before the chmod, so root can restore the mode even where
    // ownership would otherwise stop it.
    if (m_rechteAbgelegt) setzeRechteUebergehen(true);
    ::chmod(QFile::encodeName(m_pfad).constData(), mode_t(m_modus));
}
