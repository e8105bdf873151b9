#include "uDB_Sicherung.h"

#include "uDatum.h"
#include "uFehler.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

constexpr int wartezeitMs = 5000;  // for a writer of another connection to finish

// An engine connection that is closed when the scope ends.
class TRoheVerbindung {
public:
    TRoheVerbindung(const QString& datei, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(datei).constData(), &m_db, flags, nullptr) != SQLITE_OK)
            throw EFehler(fehlerText(datei));
        sqlite3_busy_timeout(m_db, wartezeitMs);
    }
    ~TRoheVerbindung() { sqlite3_close_v2(m_db); }
    TRoheVerbindung(const TRoheVerbindung&) = delete;
    TRoheVerbindung& operator=(const TRoheVerbindung&) = delete;

    sqlite3* handle() const { return m_db; }

    QString fehlerText(const QString& datei) const
    {
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(datei),
                                            QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory"));
    }

    // The first column of the first row of a one-value query.
    QString wert(const char* sql) const
    {
        sqlite3_stmt* anweisung = nullptr;
        QString ergebnis;
        if (sqlite3_prepare_v2(m_db, sql, -1, &anweisung, nullptr) == SQLITE_OK
            && sqlite3_step(anweisung) == SQLITE_ROW)
            ergebnis = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(anweisung, 0)));
        sqlite3_finalize(anweisung);
        return ergebnis;
    }

private:
    sqlite3* m_db = nullptr;
};

void kopiere(const QString& quelle, const QString& ziel)
{
    TRoheVerbindung von(quelle, SQLITE_OPEN_READONLY);
    TRoheVerbindung nach(ziel, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* sicherung = sqlite3_backup_init(nach.handle(), "main", von.handle(), "main");
    if (!sicherung)
        throw EFehler(nach.fehlerText(ziel));
    const int schritt = sqlite3_backup_step(sicherung, -1);
    const int ende = sqlite3_backup_finish(sicherung);
    if (schritt != SQLITE_DONE || ende != SQLITE_OK)
        throw EFehler(nach.fehlerText(ziel));
}

// The copy must be as long as the original's pages and pass the engine's check.
void pruefe(const QString& quelle, const QString& kopie)
{
    qint64 erwarteteGroesse = 0;
    {
        TRoheVerbindung von(quelle, SQLITE_OPEN_READONLY);
        erwarteteGroesse = von.wert("PRAGMA page_count").toLongLong() * von.wert("PRAGMA page_size").toLongLong();
    }
    const qint64 groesse = QFileInfo(kopie).size();
    if (groesse != erwarteteGroesse)
        throw EFehler(_("Die Kopie ist %1 Bytes groß statt %2.")
                          .arg(QString::number(groesse), QString::number(erwarteteGroesse)));
    TRoheVerbindung pruefung(kopie, SQLITE_OPEN_READONLY);
    const QString ergebnis = pruefung.wert("PRAGMA integrity_check");
    if (ergebnis != QLatin1String("ok"))
        throw EFehler(_("Die Kopie ist beschädigt: %1").arg(ergebnis));
}

} // namespace

void kopiereDatenbank(const QString& datei, const QString& ziel)
{
    // Written under a temporary name first, so a failed copy never replaces a good one.
    const QString zwischen = ziel + QStringLiteral(".part");
    QFile::remove(zwischen);
    try {
        kopiere(QFileInfo(datei).absoluteFilePath(), zwischen);
        pruefe(QFileInfo(datei).absoluteFilePath(), zwischen);
    } catch (...) {
        QFile::remove(zwischen);
        throw;
    }
    QFile::remove(ziel);
    if (!QFile::rename(zwischen, ziel)) {
        QFile::remove(zwischen);
        throw EFehler(_("Die Kopie kann nicht als %1 gespeichert werden.").arg(QDir::toNativeSeparators(ziel)));
    }
}

QString sichereDatenbank(const QString& datei)
{
    const QFileInfo original(datei);
    const QString ordner = original.absolutePath() + QStringLiteral("/savebase");
    if (!QDir().mkpath(ordner))
        throw EFehler(_("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ordner)));

    const QString ziel = ordner + QLatin1Char('/') + zeitstempel() + QLatin1Char('_') + original.fileName();
    kopiereDatenbank(datei, ziel);
    return ziel;
}
