// Loading a result set through TDBTable and reading every cell, against a
// bare sqlite3_step loop over the same query in the same run.
//
// Database: one table of 20,000 rows and 20 columns (6 INTEGER, 4 REAL,
// 10 TEXT, some with umlauts), in a temporary folder.
// Ours: oeffneAbfrage, then every cell of every row by column name through
// feldAlsInt / feldAlsFloat / feldAlsText.
// Baseline: prepare, sqlite3_step over all rows, every cell through
// sqlite3_column_int64 / _double / _text, texts made QStrings (the caller
// needs them as QString either way); finalize.
// Each side runs 15 times, alternating; the medians are compared. Target: ratio <= 1.2.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "uDB.h"
#include "uDB_Help.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

const int kZeilen = benchGroesse(20000, 2000);
constexpr int kRunden = 15;  // BENCH_RUNDEN overrides

struct Spalte {
    QString name;
    char typ;  // 'i', 'r', 't'
};

std::vector<Spalte> spalten()
{
    std::vector<Spalte> s;
    for (int i = 0; i < 6; ++i) s.push_back({QStringLiteral("zahl%1").arg(i), 'i'});
    for (int i = 0; i < 4; ++i) s.push_back({QStringLiteral("betrag%1").arg(i), 'r'});
    for (int i = 0; i < 10; ++i) s.push_back({QStringLiteral("text%1").arg(i), 't'});
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("bench.db3"));
    {
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
    }
    const auto sp = spalten();
    TDBase db(pfad);
    {
        QStringList defs;
        for (const Spalte& s : sp)
            defs << s.name + (s.typ == 'i' ? QStringLiteral(" INTEGER") : s.typ == 'r' ? QStringLiteral(" REAL")
                                                                                       : QStringLiteral(" TEXT"));
        db.fuehreSkriptAus(QStringLiteral("CREATE TABLE t (%1);").arg(defs.join(QLatin1Char(','))));
        TTransaktion tr(db);
        const QStringList woerter = {QStringLiteral("Müller"), QStringLiteral("Hufschmied"), QStringLiteral("Köln"),
                                     QStringLiteral("Straße 12"), QStringLiteral("Beschlag vorne links"),
                                     QStringLiteral("O'Brien"), QStringLiteral("Pferdepension am Waldrand")};
        for (int z = 0; z < kZeilen; ++z) {
            QStringList werte;
            for (int c = 0; c < int(sp.size()); ++c) {
                if (sp[c].typ == 'i')
                    werte << QString::number(z * 31 + c);
                else if (sp[c].typ == 'r')
                    werte << floatZuSqlPunkt(z * 0.25 + c / 7.0);
                else
                    werte << sqlText(woerter[(z + c) % woerter.size()] + QString::number(z));
            }
            db.fuehreSqlAus(QStringLiteral("INSERT INTO t VALUES (%1)").arg(werte.join(QLatin1Char(','))));
        }
        tr.bestaetige();
    }
    const QString sql = QStringLiteral("SELECT * FROM t");
    const QByteArray sqlUtf8 = sql.toUtf8();

    qint64 summe = 0;
    std::vector<double> rundenUnsere, rundenBasis;
    const int runden = benchRunden(kRunden);
    for (int runde = 0; runde < runden; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        {
            auto t = db.oeffneAbfrage(sql);
            for (; !t->istEnde(); t->naechster()) {
                for (const Spalte& s : sp) {
                    if (s.typ == 'i')
                        summe += t->feldAlsInt(s.name);
                    else if (s.typ == 'r')
                        summe += qint64(t->feldAlsFloat(s.name));
                    else
                        summe += t->feldAlsText(s.name).size();
                }
            }
        }
        rundenUnsere.push_back(uhr.nsecsElapsed() / 1e6);

        uhr.restart();
        {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db.handle(), sqlUtf8.constData(), int(sqlUtf8.size()), &st, nullptr);
            const int n = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < n; ++c) {
                    if (sp[c].typ == 'i')
                        summe += sqlite3_column_int64(st, c);
                    else if (sp[c].typ == 'r')
                        summe += qint64(sqlite3_column_double(st, c));
                    else {
                        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                        summe += QString::fromUtf8(p, sqlite3_column_bytes(st, c)).size();
                    }
                }
            }
            sqlite3_finalize(st);
        }
        rundenBasis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("bench_dbtable (%d rows x %d columns, every cell read; checksum %lld)\n", kZeilen, int(sp.size()),
                static_cast<long long>(summe));
    const double mittelUnsere = median(rundenUnsere);
    const double mittelBasis = median(rundenBasis);
    std::printf("dbtable: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.2)\n", mittelUnsere, mittelBasis,
                mittelUnsere / mittelBasis);
    return 0;
}
