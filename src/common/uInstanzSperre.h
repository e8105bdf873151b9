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
    // Another holder has the lock: only the lock's own answer says so. Any
    // other failure (the file cannot be made or opened) is no running copy.
    bool istBelegt() const { return m_belegt; }
    // The system's reason why the lock could not be taken otherwise; empty
    // when it was taken or is held by another.
    QString fehlerGrund() const;

private:
    int m_datei = -1;
    bool m_belegt = false;
    int m_fehlerNr = 0;
    QByteArray m_pfad;
};
