#pragma once
// A disk of its own for a test: a small tmpfs mounted on a folder, which the
// test fills to the last byte once it has put its files there, so that the
// program's saves meet a real full disk (ENOSPC on the write, not only on
// open). Mounting needs the right to (root here); a test that cannot mount
// skips with the reason.
#include <QString>
#include <QtGlobal>

class TKleinePlatte {
public:
    // Mounts a tmpfs of that size on the folder (made first).
    explicit TKleinePlatte(const QString& ordner, qint64 groesse = 2 * 1024 * 1024);
    // Unmounts it, with whatever the test left there.
    ~TKleinePlatte();
    TKleinePlatte(const TKleinePlatte&) = delete;
    TKleinePlatte& operator=(const TKleinePlatte&) = delete;

    // Why no disk stands on the folder (mounting not allowed here), empty
    // when it does.
    const QString& warumNicht() const { return m_grund; }
    // Fills the disk with a file of its own until no more than `frei` bytes
    // are free (0: not one byte more can be written).
    void fuelle(qint64 frei = 0);
    // Removes what fuelle() wrote: the disk has its room again.
    void gibFrei();
    // The bytes still free.
    qint64 frei() const;
    // Makes the disk read-only, as a stick whose switch was pushed: every
    // write, rename and remove on it fails from then on.
    void schuetzeVorSchreiben();

private:
    QString m_ordner;
    QString m_grund;
    bool m_eingehaengt = false;
};
