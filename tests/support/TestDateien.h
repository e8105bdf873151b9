#pragma once
// Files the tests write and read back whole. New database files are the data
// layer's affair (daten/TestDb.h).
#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes the bytes as the whole file, creating its folder first; a file that
// cannot be written fails the running test.
void schreibeDatei(const QString& pfad, const QByteArray& inhalt = {});
// The whole file; empty when it cannot be read.
QByteArray liesDatei(const QString& pfad);
// Copies the folder with its subfolders and files into `nach` (made first);
// files already there stay.
void kopiereOrdner(const QString& von, const QString& nach);

// The permission bits of a file, -1 when it is missing.
int dateiModus(const QString& pfad);
// Sets them; a file that cannot be changed fails the running test.
void setzeDateiModus(const QString& pfad, int modus);
// The rows of a test of file modes, column "modus": a file only its owner
// may read (0600), and one its group may read too (0640).
void modusZeilen();
// The files of the folder and its subfolders, by their paths below it, each
// with its permission bits ("firma.db 600"), in name order.
QStringList dateiModi(const QString& ordner);

// While it lives, files are made under the usual mask 022, whatever mask
// the test was started with, so a mode a file gets from its maker is known.
class TUeblicheMaske {
public:
    TUeblicheMaske();
    ~TUeblicheMaske();
    TUeblicheMaske(const TUeblicheMaske&) = delete;
    TUeblicheMaske& operator=(const TUeblicheMaske&) = delete;

private:
    unsigned m_alt;
};

// While it lives, nothing can be written on this thread to the file, or
// made in the folder, at the path: it loses its write rights (a file 0444,
// a folder 0500; a file's folder stays writable), and a test run as root,
// whom rights do not stop, lays aside its power to override them (on this
// thread only, for as long). Everything comes back at its end.
class TSchreibgeschuetzt {
public:
    explicit TSchreibgeschuetzt(const QString& pfad);
    ~TSchreibgeschuetzt();
    TSchreibgeschuetzt(const TSchreibgeschuetzt&) = delete;
    TSchreibgeschuetzt& operator=(const TSchreibgeschuetzt&) = delete;
    // Why the path still takes writes here (a system that allows no way to
    // stop it), empty when it takes none: a test skips with the reason.
    QString warumNichtGeschuetzt() const { return m_grund; }

private:
    QString m_pfad;
    QString m_grund;
    int m_modus = 0;
    bool m_rechteAbgelegt = false;
};
// The name the tests of a folder know it by.
using TSchreibgeschuetzterOrdner = TSchreibgeschuetzt;
