#include "uInstanzSperre.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TInstanzSperre::TInstanzSperre(const QString& datei)
{
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_datei = fd;
    m_pfad = QFile::encodeName(datei);
}

TInstanzSperre::~TInstanzSperre()
{
    if (m_datei < 0) return;
    // A normal end leaves no file behind; it goes while the lock is still
    // held, so no second copy can have taken it meanwhile.
    ::unlink(m_pfad.constData());
    ::close(m_datei);  // closing lets go of the lock
}
