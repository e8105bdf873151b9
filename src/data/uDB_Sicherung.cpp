#include "uDB_Sicherung.h"

#include "uDateiFehler.h"
#include "uDateien.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uRoheVerbindung.h"
#include "uTransferIntern.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <sqlite3.h>

namespace {

QString kopieNichtGespeichert(const QString& ziel)
{
    return _("Die Kopie kann nicht als %1 gespeichert werden.").arg(QDir::toNativeSeparators(ziel));
}

// Copies quelle into the file datei; ziel is the name the copy will bear,
// which the messages name.
void kopiere(const QString& quelle, const QString& datei, const QString& ziel)
{
    TRoheVerbindung von(quelle, SQLITE_OPEN_READONLY);
    TRoheVerbindung nach(datei, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The engine has made the empty file: readable by no one who may not
    // read the database before the first page goes in.
    if (const int fehler = modusWieDatenbank(datei, quelle); fehler != 0)
        throw EFehler(dateiFehlerText(kopieNichtGespeichert(ziel), fehler));
    sqlite3_backup* sicherung = sqlite3_backup_init(nach.handle(), "main", von.handle(), "main");
    if (!sicherung)
        throw EFehler(nach.fehlerText(datei));
    const int schritt = sqlite3_backup_step(sicherung, -1);
    const int ende = sqlite3_backup_finish(sicherung);
    if (schritt != SQLITE_DONE || ende != SQLITE_OK) {
        const int code = schritt != SQLITE_DONE ? schritt : ende;
        throw EFehler(dateiFehlerText(kopieNichtGespeichert(ziel), QString::fromUtf8(sqlite3_errstr(code)),
                                      (code & 0xff) == SQLITE_FULL));
    }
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
    // In the place of a folder, a pipe or a device nothing is written: told
    // before the copy is made.
    if (const QString grund = zielPruefung(ziel); !grund.isEmpty()) throw EFehler(grund);
    // Written under a temporary name first, so a failed copy never replaces
    // a good one; the earlier file stays until the copy takes its place.
    const QString zwischen = ziel + QStringLiteral(".part");
    QFile::remove(zwischen);
    try {
        kopiere(QFileInfo(datei).absoluteFilePath(), zwischen, ziel);
        pruefe(QFileInfo(datei).absoluteFilePath(), zwischen);
    } catch (...) {
        QFile::remove(zwischen);
        throw;
    }
    transfer::ersetze(zwischen, ziel);
}

QString sicherungsOrdner(const QString& datei)
{
    return QFileInfo(datei).absolutePath() + QStringLiteral("/savebase");
}

QStringList sicherungsKopien(const QString& datei)
{
    const QString name = QFileInfo(datei).fileName();
    const QRegularExpression kopie(QStringLiteral("^(\\d{4}(?:-\\d{2}){5})(?:-(\\d+))?_") + QRegularExpression::escape(name)
                                   + QLatin1Char('$'));
    const QDir ordner(sicherungsOrdner(datei));
    // By their moment, then their counter as a number: the first copy of a
    // second has none and counts as 1, so "-10" follows "-9".
    struct TKopie {
        QString stempel;
        int zaehler;
        QString pfad;
    };
    QList<TKopie> gefunden;
    for (const QString& eintrag : ordner.entryList(QDir::Files)) {
        if (const QRegularExpressionMatch m = kopie.match(eintrag); m.hasMatch())
            gefunden.append({m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt(), ordner.filePath(eintrag)});
    }
    std::sort(gefunden.begin(), gefunden.end(), [](const TKopie& a, const TKopie& b) {
        return a.stempel != b.stempel ? a.stempel > b.stempel : a.zaehler > b.zaehler;
    });
    QStringList pfade;
    for (const TKopie& k : gefunden) pfade << k.pfad;
    return pfade;
}

QString sichereDatenbank(const QString& datei)
{
    const QFileInfo original(datei);
    const QString ordner = sicherungsOrdner(datei);
    if (QString fehler; !legeOrdnerAn(ordner, &fehler)) throw EFehler(fehler);

    // A second copy within the same second gets a counter, so the first one
    // (often the untouched file) is never replaced.
    const QString stempel = dateiZeitstempel();
    QString ziel = ordner + QLatin1Char('/') + stempel + QLatin1Char('_') + original.fileName();
    for (int zaehler = 2; QFileInfo::exists(ziel) || QFileInfo::exists(ziel + QStringLiteral(".part")); ++zaehler)
        ziel = ordner + QLatin1Char('/') + stempel + QLatin1Char('-') + QString::number(zaehler) + QLatin1Char('_')
            + original.fileName();
    kopiereDatenbank(datei, ziel);
    return ziel;
}
