#pragma once
// The lock that keeps a second copy of the program off a data folder: an
// exclusive lock on a file in it. The system lets go of it when the process
// ends, however it ends, so a crash never leaves a stale lock behind, and
// taking it writes nothing to the disk. The file is removed when the holder
// ends normally.
#include <QByteArray>
#include <QString>

class TInstanzSperre {
public:
    // Tries once to take the lock on that file (created when missing).
    explicit TInstanzSperre(const QString& datei);
    ~TInstanzSperre();
    TInstanzSperre(const TInstanzSperre&) = delete;
    TInstanzSperre& operator=(const TInstanzSperre&) = delete;

    bool istGesperrt() const { return m_datei >= 0; }

private:
    int m_datei = -1;
    QByteArray m_pfad;
};
