// Reading a text file for the import, and the customer export file.
//
// import_text:     ours: schneideText over 10,000 CSV lines (five fields,
//                  every fifth line with a quoted field holding ";"), no
//                  database writes; baseline: one linear split of the same
//                  text into lines and each line at ";".
// customer_export: ours: bildeKundenExport over 10,000 customers and the
//                  file written; baseline: the same columns written by the
//                  sqlite3 shell's list mode into a file.
// Target: ratio <= 2 each. Best of 5 rounds (BENCH_RUNDEN overrides).
#include "BenchStart.h"
#include "kundenExportU.h"
#include "textImportU.h"
#include "uDB.h"
#include "uGlobal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

namespace {

constexpr int kZeilen = 10000;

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
    double unser = std::numeric_limits<double>::max();
    double basis = unser;
    qsizetype kontrolle = 0;
    for (int r = 0; r < runden; ++r) {
        unser = qMin(unser, miss([&] { kontrolle += schneideText(text, kZeilenende, QStringLiteral(";")).saetze.size(); }));
        basis = qMin(basis, miss([&] {
                         QList<QStringList> saetze;
                         for (const QString& zeile : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                             saetze << zeile.split(QLatin1Char(';'));
                         kontrolle += saetze.size();
                     }));
    }
    std::printf("import_text: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", unser, basis,
                unser / basis);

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
    unser = basis = std::numeric_limits<double>::max();
    for (int r = 0; r < runden; ++r) {
        unser = qMin(unser, miss([&] {
                         const TKundenExport e = bildeKundenExport();
                         QFile f(ziel);
                         f.open(QIODevice::WriteOnly);
                         f.write(e.inhalt);
                     }));
        basis = qMin(basis, miss([&] {
                         QProcess sqlite;
                         sqlite.setStandardOutputFile(zielBasis);
                         sqlite.start(QStringLiteral("sqlite3"),
                                      {QStringLiteral("-list"), QStringLiteral("-separator"), QStringLiteral(";"),
                                       datei,
                                       QStringLiteral("SELECT debitornr, anrede, trim(vorname) || ' ' || trim(name), "
                                                      "'', strasse, plz || ' ' || ort, trim(name) FROM besitzer "
                                                      "WHERE id <> 0")});
                         sqlite.waitForFinished(-1);
                     }));
    }
    DBase.reset();
    std::printf("customer_export: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", unser, basis,
                unser / basis);
    return kontrolle > 0 ? 0 : 1;
}
