// 5,000 single saves of new rows as a user makes them: the write idiom,
// TDBase::fuegeEin with a new id from _tblOffsets and the journal on, each
// save its own transaction (counter, INSERT with the id, the journal's two
// lines and their recorded length before the COMMIT), against 5,000 bare autocommit INSERTs of the same rows with
// their ids written in, on a plain connection with the same pragmas.
//
// Database: kunde (20 columns) with an index on id, in a temporary folder on
// the machine's disk. The two sides take turns in blocks of 250 saves; the
// whole runs five times on fresh files and the median of each side counts.
// On the disk each save waits for its syncs, which on a busy machine take
// milliseconds each: there the rounds save 1,000 rows, so that five of them
// end in minutes. Target: ratio <= 2.
// The same once more in a RAM-backed folder (/dev/shm), the sync settings
// unchanged, with all 5,000 saves a round: what the program adds beyond the
// disk's waits. Target: ratio <= 1.5.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uGlobal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kSpeicherungen = 5000;
constexpr int kSpeicherungenPlatte = 1000;
constexpr int kBlock = 250;

const char* kSchema =
    "CREATE TABLE kunde ([id] INTEGER, [papierkorb] INTEGER DEFAULT 0, [Name] TEXT, [Vorname] TEXT, [strasse] TEXT, "
    "[PLZ] TEXT, [Ort] TEXT, [Telefon] TEXT, [email] TEXT, [geburtstag] REAL, [preisstufe] INTEGER, "
    "[bemerkung] TEXT, [rabatt] REAL, [kundennr] TEXT, [land] TEXT, [zusatz] TEXT, [fax] TEXT, [url] TEXT, "
    "[erstelltam] REAL, [erstelltvon] TEXT);"
    "CREATE INDEX idx_kunde_id ON kunde (id);"
    "CREATE TABLE _tblOffsets (tbl TEXT, idMax INTEGER DEFAULT 0);"
    "INSERT INTO _tblOffsets (tbl, idMax) VALUES ('kunde', 0);";

const char* kFelder =
    "Name%s Vorname%s strasse%s PLZ%s Ort%s Telefon%s email%s geburtstag%s preisstufe%s bemerkung%s rabatt%s "
    "kundennr%s land%s zusatz%s fax%s url%s erstelltam%s erstelltvon";

void sammle(int i)
{
    sFelder = QString::fromLatin1(kFelder);
    sWerte = sqlText(QStringLiteral("Müller-%1").arg(i)) + QStringLiteral(", ") + sqlText(QStringLiteral("Hans")) +
             QStringLiteral(", ") + sqlText(QStringLiteral("Hauptstraße %1").arg(i % 200)) + QStringLiteral(", ") +
             sqlText(QStringLiteral("50667")) + QStringLiteral(", ") + sqlText(QStringLiteral("Köln")) +
             QStringLiteral(", ") + sqlText(QStringLiteral("0221 123456")) + QStringLiteral(", ") +
             sqlText(QStringLiteral("hans@example.org")) + QStringLiteral(", ") + floatZuSqlPunkt(25000 + i % 9000) +
             QStringLiteral(", ") + QString::number(i % 5) + QStringLiteral(", ") +
             sqlText(QStringLiteral("Pferd \"Max\", Beschlag alle 6 Wochen\r\nZweite Zeile")) + QStringLiteral(", ") +
             floatZuSqlPunkt(2.5) + QStringLiteral(", ") + sqlText(QString::number(10000 + i)) + QStringLiteral(", ") +
             sqlText(QStringLiteral("D")) + QStringLiteral(", ") + sqlText(QString()) + QStringLiteral(", ") +
             sqlText(QString()) + QStringLiteral(", ") + sqlText(QString()) + QStringLiteral(", ") +
             floatZuSql(45000.5 + i / 86400.0) + QStringLiteral(", ") + sqlText(QStringLiteral("admin"));
}

QString neueDatei(const QTemporaryDir& dir, const QString& name)
{
    const QString pfad = dir.filePath(name);
    QFile::remove(pfad);
    QFile::remove(QString(pfad).replace(QLatin1String(".db3"), QLatin1String(".sql")));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.close();
    return pfad;
}

struct TErgebnis {
    double unsere = 0;             // medians of the rounds
    double basis = 0;
    int zeilen = 0;
};

TErgebnis messe(const QTemporaryDir& dir, int speicherungen)
{
    TErgebnis e;
    std::vector<double> unsereRunden, basisRunden;
    for (int runde = 0; runde < benchRunden(5); ++runde) {
        TDBase db(neueDatei(dir, QStringLiteral("unsere.db3")));
        db.fuehreSkriptAus(QString::fromLatin1(kSchema));
        db.setzeJournal(true);
        const QByteArray pfad = neueDatei(dir, QStringLiteral("basis.db3")).toUtf8();
        sqlite3* h = nullptr;
        sqlite3_open_v2(pfad.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(h, "PRAGMA SYNCHRONOUS=NORMAL; PRAGMA temp_store = MEMORY;", nullptr, nullptr, nullptr);
        sqlite3_exec(h, kSchema, nullptr, nullptr, nullptr);
        // The two sides take turns in blocks, so a disk busy with other work
        // for a while slows both alike.
        double unsere = 0, basis = 0;
        for (int block = 0; block < speicherungen / kBlock; ++block) {
            QElapsedTimer uhr;
            uhr.start();
            for (int i = block * kBlock; i < (block + 1) * kBlock; ++i) {
                sammle(i);
                db.fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
            }
            unsere += uhr.nsecsElapsed() / 1e6;
            uhr.restart();
            for (int i = block * kBlock; i < (block + 1) * kBlock; ++i) {
                sammle(i);
                QString felder = sFelder;
                felder.replace(QLatin1String("%s"), QLatin1String(","));
                const QByteArray sql = (QStringLiteral("INSERT INTO kunde (id, ") + felder + QStringLiteral(") VALUES (") +
                                        QString::number(20000001 + i) + QStringLiteral(", ") + sWerte +
                                        QStringLiteral(");"))
                                           .toUtf8();
                sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
            }
            basis += uhr.nsecsElapsed() / 1e6;
        }
        sqlite3_close(h);
        unsereRunden.push_back(unsere);
        basisRunden.push_back(basis);
        auto t = db.oeffneAbfrage(QStringLiteral("SELECT COUNT(DISTINCT id) AS n FROM kunde"));
        e.zeilen = t->feldAlsInt(u"n");
    }
    e.unsere = median(unsereRunden);
    e.basis = median(basisRunden);
    return e;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    sRechnerID = QStringLiteral("BENCH000");
    nIdBasis = 20000000;
    QTemporaryDir platte;
    const TErgebnis p = messe(platte, kSpeicherungenPlatte);
    std::printf("bench_saves (journal on; %d saves a round on the disk, %d in /dev/shm; %d rounds, medians)\n",
                kSpeicherungenPlatte, kSpeicherungen, benchRunden(5));
    std::printf("saves (%d distinct ids): ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", p.zeilen, p.unsere,
                p.basis, p.unsere / p.basis);
    std::fflush(stdout);
    QTemporaryDir speicher(QStringLiteral("/dev/shm/bench_saves-XXXXXX"));
    if (!speicher.isValid()) {
        std::printf("saves (/dev/shm): no RAM-backed folder\n");
        return p.zeilen == kSpeicherungenPlatte ? 0 : 1;
    }
    const TErgebnis r = messe(speicher, kSpeicherungen);
    std::printf("saves (/dev/shm, %d distinct ids): ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.5)\n", r.zeilen,
                r.unsere, r.basis, r.unsere / r.basis);
    return p.zeilen == kSpeicherungenPlatte && r.zeilen == kSpeicherungen ? 0 : 1;
}
