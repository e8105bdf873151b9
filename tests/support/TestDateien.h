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

// While it lives, no file can be made in the folder on this thread: the
// folder loses its write rights, and a test run as root, whom rights do not
// stop, lays aside its power to override them (on this thread only, for as
// long). Everything comes back at its end.
class TSchreibgeschuetzterOrdner {
public:
    explicit TSchreibgeschuetzterOrdner(const QString& ordner);
    ~TSchreibgeschuetzterOrdner();
    TSchreibgeschuetzterOrdner(const TSchreibgeschuetzterOrdner&) = delete;
    TSchreibgeschuetzterOrdner& operator=(const TSchreibgeschuetzterOrdner&) = delete;
    // Why the folder still takes files here (a system that allows no way to
    // stop it), empty when it takes none: a test skips with the reason.
    QString warumNichtGeschuetzt() const { return m_grund; }

private:
    QString m_ordner;
    QString m_grund;
    bool m_rechteAbgelegt = false;
};

// The same for one file: while it lives, the file cannot be written on this
// thread (mode 0444, and root lays aside its power to override rights);
// its folder stays writable. Its mode comes back at its end.
class TSchreibgeschuetzteDatei {
public:
    explicit TSchreibgeschuetzteDatei(const QString& datei);
    ~TSchreibgeschuetzteDatei();
    TSchreibgeschuetzteDatei(const TSchreibgeschuetzteDatei&) = delete;
    TSchreibgeschuetzteDatei& operator=(const TSchreibgeschuetzteDatei&) = delete;
    QString warumNichtGeschuetzt() const { return m_grund; }

private:
    QString m_datei;
    QString m_grund;
    int m_modus = 0;
    bool m_rechteAbgelegt = false;
};
