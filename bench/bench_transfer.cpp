// The database save to the stick ("Daten auf USB-Stick (->)") of a 200 MB
// database: the file copied under a read transaction (so no writer can
// change it meanwhile), written under a temporary name, synced, renamed
// without replacing and its folder synced, with the two templates, the logo
// and the stick's ini; against `cp` of the same file followed by `sync` of
// the copy.
//
// Database: one table of 200,000 rows of about 1 KB text, in a temporary
// folder on the machine's disk; the stick is another folder there. Each side
// runs five times, alternating; the medians count.
// Target: ratio <= 1.2 (the save copies the file, it does not use the backup API).
#include "BenchMedian.h"
#include "BenchStart.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uJournalMarken.h"
#include "uTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>
#include <limits>

namespace {

// Messages go nowhere: the benchmark measures the copy.
class TStilleDialoge final : public TDialogDienst {
public:
    void meldung(TMeldungsArt, const QString&, const QString&) override {}
    TAntwort frage(const QString&, const QString&, bool) override { return TAntwort::Ja; }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&, const QStringList&) override
    {
        return std::nullopt;
    }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&) override { return {}; }
    QString ordnerWaehlen(const QString&, const QString&) override { return {}; }
};

void erzeugeDatenbank(const QString& pfad)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(pfad).constData(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
                 "CREATE TABLE kunde (id INTEGER, name TEXT, bemerkung TEXT);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 200000) "
                 "INSERT INTO kunde SELECT i, 'Kunde ' || i, hex(randomblob(500)) FROM n;"
                 "COMMIT;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setzeDialogDienst(std::make_unique<TStilleDialoge>());
    QTemporaryDir ordner(QDir::currentPath() + QStringLiteral("/bench-transfer-XXXXXX"));
    const QString datei = ordner.filePath(QStringLiteral("firma.db"));
    erzeugeDatenbank(datei);
    const TTransferDateien dateien{datei, ordner.filePath(QStringLiteral("lstRechnung.qr2")),
                                   ordner.filePath(QStringLiteral("lstMahnung.qr2")),
                                   ordner.filePath(QStringLiteral("logo.png"))};
    for (const QString& f : {dateien.rechnungVorlage, dateien.mahnungVorlage, dateien.logo}) {
        QFile d(f);
        d.open(QIODevice::WriteOnly);
        d.write(QByteArray(20000, 'x'));
    }
    sRechnerID = QStringLiteral("BENCH001");
    TDBase db(datei);
    stelleFirmenSchluesselSicher(db);
    const double mb = double(QFileInfo(datei).size()) / 1024.0 / 1024.0;

    std::vector<double> unsere, basen;
    for (int lauf = 0; lauf < benchRunden(5); ++lauf) {
        const QString stick = ordner.filePath(QStringLiteral("stick%1").arg(lauf));
        QDir().mkpath(stick);
        QElapsedTimer t;
        t.start();
        if (!sichereAufUsbStick(db, stick, dateien)) return 1;
        unsere.push_back(double(t.nsecsElapsed()) / 1e6);

        const QString ziel = ordner.filePath(QStringLiteral("cp%1.db").arg(lauf));
        t.start();
        if (QProcess::execute(QStringLiteral("cp"), {datei, ziel}) != 0) return 1;
        if (QProcess::execute(QStringLiteral("sync"), {ziel}) != 0) return 1;
        basen.push_back(double(t.nsecsElapsed()) / 1e6);
        QDir(stick).removeRecursively();
        QFile::remove(ziel);
    }
    const double unser = median(unsere), basis = median(basen);
    std::printf("transfer (database save to the stick, %.0f MB): ours %.1f ms, baseline %.1f ms, ratio %.2f "
                "(target <= 1.2)\n",
                mb, unser, basis, unser / basis);
    return 0;
}
