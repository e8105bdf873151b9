#include "uInstanzSperre.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TInstanzSperre::TInstanzSperre(const QString& datei)
{
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_fehlerNr = errno;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int fehlerNr = errno;
        ::close(fd);
        if (fehlerNr == EWOULDBLOCK)
            m_belegt = true;
        else
            m_fehlerNr = fehlerNr;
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

QString TInstanzSperre::fehlerGrund() const
{
    return m_fehlerNr != 0 ? QString::fromLocal8Bit(std::strerror(m_fehlerNr)) : QString();
}
