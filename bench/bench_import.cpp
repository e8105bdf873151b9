// Reading a text file for the import, and the customer export file.
//
// import_text:     ours: schneideText over 10,000 CSV lines (five fields,
//                  every fifth line with a quoted field holding ";"), no
//                  database writes; baseline: one linear split of the same
//                  text into lines and each line at ";".
// customer_export: ours: bildeKundenExport over 10,000 customers and the
//                  file written; baseline: the same columns read through
//                  the C API, joined into records and written in
//                  Windows-1252 (in the process, as ours: no program start).
// Target: ratio <= 2 each. Medians of 5 rounds (BENCH_RUNDEN overrides).
#include "BenchMedian.h"
#include "BenchStart.h"
#include "kundenExportU.h"
#include "textImportU.h"
#include "uDB.h"
#include "uGlobal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <sqlite3.h>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

namespace {

const int kZeilen = benchGroesse(10000, 1000);

QString csvText()
{
    QString text;
    for (int i = 0; i < kZeilen; ++i) {
        const QString name = i % 5 == 0 ? QStringLiteral("\"Hof %1; Stall\"").arg(i) : QStringLiteral("Name%1").arg(i);
        text += QStringLiteral("%1;Vorname%2;Weg %2;%3;Ort\r\n").arg(name).arg(i).arg(10000 + i);
    }
    return text;
}

double miss(const std::function<void()>& lauf)
{
    QElapsedTimer uhr;
    uhr.start();
    lauf();
    return double(uhr.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runden = benchRunden(5);

    // Text import.
    const QString text = csvText();
    std::vector<double> unser, basis;
    qsizetype kontrolle = 0;
    for (int r = 0; r < runden; ++r) {
        unser.push_back(miss([&] { kontrolle += schneideText(text, kZeilenende, QStringLiteral(";")).saetze.size(); }));
        basis.push_back(miss([&] {
                         QList<QStringList> saetze;
                         for (const QString& zeile : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                             saetze << zeile.split(QLatin1Char(';'));
                         kontrolle += saetze.size();
                     }));
    }
    std::printf("import_text: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", median(unser),
                median(basis), median(unser) / median(basis));

    // Customer export.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("kunden.db3"));
    QFile(datei).open(QIODevice::WriteOnly);  // an empty file is an empty database
    DBase = std::make_unique<TDBase>(datei);
    DBase->fuehreSkriptAus(QStringLiteral(
        "CREATE TABLE besitzer (id INTEGER, debitornr INTEGER, anrede TEXT, vorname TEXT, name TEXT, strasse TEXT, "
        "plz TEXT, ort TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO besitzer SELECT i, 10000 + i, 'Herr', ' Vorname' || i, 'Müller' || i || ' ', 'Weg ' || i, "
        "'28' || (100 + i % 900), 'Bremen' FROM n;"));
    const QString ziel = ordner.filePath(QStringLiteral("adr.txt"));
    const QString zielBasis = ordner.filePath(QStringLiteral("adr_sqlite3.txt"));
    unser.clear();
    basis.clear();
    for (int r = 0; r < runden; ++r) {
        unser.push_back(miss([&] {
                         const TKundenExport e = bildeKundenExport(*DBase);
                         QFile f(ziel);
                         f.open(QIODevice::WriteOnly);
                         f.write(e.inhalt);
                     }));
        basis.push_back(miss([&] {
            // The same columns through the C API, each record's fields
            // joined by ";" and ended by "|", in Windows-1252.
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(DBase->handle(),
                               "SELECT debitornr, anrede, trim(vorname) || ' ' || trim(name), '', strasse, "
                               "plz || ' ' || ort, trim(name) FROM besitzer WHERE id <> 0",
                               -1, &st, nullptr);
            QString text;
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < 7; ++c) {
                    if (c > 0)
                        text += QLatin1Char(';');
                    text += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                              sqlite3_column_bytes(st, c));
                }
                text += QLatin1Char('|');
            }
            sqlite3_finalize(st);
            QStringEncoder cp1252("windows-1252");
            QFile f(zielBasis);
            f.open(QIODevice::WriteOnly);
            f.write(cp1252.encode(text));
        }));
    }
    DBase.reset();
    std::printf("customer_export: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", median(unser),
                median(basis), median(unser) / median(basis));
    return kontrolle > 0 ? 0 : 1;
}
