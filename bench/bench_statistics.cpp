// The statistics on a generated database of 100,000 orders (10,000
// customers, 15,000 horses; tarnisel_dbgen's benchmark data), in a temporary
// folder.
//
// Each of the nine statistics for all years and for 2024: berechneStatistik
// (its queries through our query layer, the rows read by name, the table
// filled) against the same SQL texts with the same bound values stepped
// through the bare C API with every cell read (texts made QStrings). The
// services, articles and groups count the lines against the orders' ids in
// the program; their baseline is the join that gives the same columns. Medians of
// 7 alternating runs (BENCH_RUNDEN overrides). Target: ratio <= 2.
//
// Then the wait a user sees: each statistic over all years on a database of
// 100 times the demo (every table scaled, 260,000 orders), its median of 5
// runs. Target: the slowest under 500 ms.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "statistikU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDemoDaten.h"
#include "uGlobal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

const int kAuftraege = benchGroesse(100000, 3000);
// The demo grown this many times for the slowest statistic.
const int kDemoMal = benchGroesse(100, 1);

void binde(sqlite3_stmt* st, const QVariantList& parameter)
{
    for (int i = 0; i < parameter.size(); ++i) {
        const QVariant& v = parameter[i];
        switch (v.typeId()) {
        case QMetaType::QString: {
            const QByteArray u = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Double: sqlite3_bind_double(st, i + 1, v.toDouble()); break;
        default: sqlite3_bind_int64(st, i + 1, v.toLongLong()); break;
        }
    }
}

double bare(sqlite3* h, const QList<TSqlBedingung>& abfragen, qint64& pruefsumme)
{
    QElapsedTimer uhr;
    uhr.start();
    for (const TSqlBedingung& a : abfragen) {
        const QByteArray sql = a.sql.toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr);
        binde(st, a.parameter);
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < n; ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    pruefsumme += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                    sqlite3_column_bytes(st, c)).size();
                else
                    pruefsumme += qint64(sqlite3_column_double(st, c));
            }
        sqlite3_finalize(st);
    }
    return uhr.nsecsElapsed() / 1e6;
}

double unsere(TDBase& db, TStatistikArt art, int jahr, qint64& pruefsumme)
{
    QElapsedTimer uhr;
    uhr.start();
    const TStatistikTabelle t = berechneStatistik(db, art, jahr, 2025);
    pruefsumme += t.spalten() + t.wert(1, 1);
    return uhr.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    richteDeutschesFormatEin();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bench.db3"));
    erzeugeDemoDatenbankDatei(pfad, benchUmfang(kAuftraege / 10, kAuftraege * 3 / 20, kAuftraege));
    DBase = std::make_unique<TDBase>(pfad);
    TDBase& db = *DBase;
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
    std::printf("bench_statistics (%d orders)\n", kAuftraege);
    double summeUnsere = 0, summeBare = 0;
    for (int jahr : {0, 2024})
        for (int e = 0; e < kAnzahlStatistiken; ++e) {
            const auto art = TStatistikArt(e);
            const QList<TSqlBedingung> abfragen = statistikAbfragen(db, art, jahr);
            qint64 u = 0, b = 0;
            std::vector<double> rundenUnsere, rundenBare;
            for (int i = 0; i < benchRunden(7); ++i) {
                rundenUnsere.push_back(unsere(db, art, jahr, u));
                rundenBare.push_back(bare(db.handle(), abfragen, b));
            }
            const double mittelUnsere = median(rundenUnsere), mittelBare = median(rundenBare);
            summeUnsere += mittelUnsere;
            summeBare += mittelBare;
            const QByteArray name = (statistikName(art) + (jahr ? QStringLiteral(" 2024") : QStringLiteral(" alle Jahre"))).toUtf8();
            std::printf("%s: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", name.constData(), mittelUnsere,
                        mittelBare, mittelUnsere / mittelBare);
        }
    std::printf("statistics (all 18): ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", summeUnsere, summeBare,
                summeUnsere / summeBare);
    DBase.reset();

    const TDemoUmfang demo = demoUmfang();
    TDemoUmfang gross = benchUmfang(demo.kunden * kDemoMal, demo.pferde * kDemoMal, demo.auftraege * kDemoMal, demo.seed,
                                   demo.jahre);
    gross.staelle = demo.staelle * kDemoMal;
    gross.lieferanten = demo.lieferanten * kDemoMal;
    const QString pfadGross = ordner.filePath(QStringLiteral("gross.db3"));
    erzeugeDemoDatenbankDatei(pfadGross, gross);
    DBase = std::make_unique<TDBase>(pfadGross);
    double langsamste = 0;
    QByteArray langsamsteName;
    for (int e = 0; e < kAnzahlStatistiken; ++e) {
        const auto art = TStatistikArt(e);
        qint64 u = 0;
        std::vector<double> runden;
        for (int i = 0; i < benchRunden(5); ++i)
            runden.push_back(unsere(*DBase, art, 0, u));
        const QByteArray name = statistikName(art).toUtf8();
        std::printf("%s, all years, %d times the demo (%d orders): %.1f ms\n", name.constData(), kDemoMal, gross.auftraege,
                    median(runden));
        if (median(runden) > langsamste) {
            langsamste = median(runden);
            langsamsteName = name;
        }
    }
    std::printf("slowest statistic over all years at %d times the demo (%s): %.1f ms (target < 500 ms)\n", kDemoMal,
                langsamsteName.constData(), langsamste);
    DBase.reset();
    return 0;
}
