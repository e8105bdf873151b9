// Replaying a 100,000-line journal (uebernehmeJournal) against the sqlite3
// command-line program running the same statements in one transaction on a
// copy of the same database.
//
// Database: kunde (id, name, ort, notiz, geburt, umsatz) and artikel (nid,
// text, preis, menge), indexes on the id columns, 2,000 rows each to start.
// Journal: header, then 25,000 inserts (INSERT + id update = 50,000 lines),
// 40,000 updates by id and 9,999 deletes by id, texts with quotes, umlauts
// and line breaks (written by sqlText with replace()).
// Baseline: `sqlite3 copy.db3 < script`, the script being BEGIN; the same
// lines with each "%d" written as last_insert_rowid(); COMMIT; (process start
// included). Target: ratio <= 1.3.
#include "uDB.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uJournalMarken.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString kunde(int i)
{
    static const QStringList namen = {QStringLiteral("Müller"), QStringLiteral("O'Brien"),
                                      QStringLiteral("Schmidt \"Hufbeschlag\""), QStringLiteral("Weiß"),
                                      QStringLiteral("Zeile 1\r\nZeile 2")};
    return namen[i % namen.size()] + QString::number(i);
}

int zaehle(TDBase& db, const QString& sql)
{
    auto t = db.oeffneAbfrage(sql);
    return t->feldAlsInt(t->spaltenName(0));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    sRechnerID = QStringLiteral("BENCH000");
    const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (cli.isEmpty()) {
        std::printf("journal_replay: sqlite3 command-line program not found\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString urbild = dir.filePath(QStringLiteral("urbild.db3"));
    {
        QFile f(urbild);
        f.open(QIODevice::WriteOnly);
    }
    {
        TDBase db(urbild);
        db.fuehreSkriptAus(QStringLiteral(
            "CREATE TABLE kunde ([id] INTEGER, [name] TEXT, [ort] TEXT, [notiz] TEXT, [geburt] REAL, [umsatz] REAL);"
            "CREATE INDEX idx_kunde_id ON kunde (id);"
            "CREATE TABLE artikel ([nid] INTEGER, [text] TEXT, [preis] REAL, [menge] INTEGER);"
            "CREATE INDEX idx_artikel_nid ON artikel (nid);"));
        TTransaktion tr(db);
        for (int i = 1; i <= 2000; ++i) {
            db.fuehreSqlAus(QStringLiteral("INSERT INTO kunde VALUES (%1, %2, 'Köln', '', 30000, 0)").arg(i).arg(sqlText(kunde(i))));
            db.fuehreSqlAus(QStringLiteral("INSERT INTO artikel VALUES (%1, 'Eisen', 12.5, 3)").arg(i));
        }
        tr.bestaetige();
    }

    // The journal.
    QRandomGenerator zufall(42);
    QByteArray journal = "Rechner-ID=BENCH000_20000000\r\n";
    int zeilen = 0;
    int naechsteKunde = 20000000, naechsterArtikel = 20000000;
    while (zeilen < 100000) {
        const int art = zufall.bounded(100);
        QString z1, z2;
        if (art < 25 || zeilen > 99990) {
            if (zeilen >= 99999) {
                z1 = QStringLiteral("DELETE FROM artikel WHERE nid=%1;").arg(zufall.bounded(1, 2001));
            } else if (art % 2) {
                z1 = QStringLiteral("INSERT INTO kunde (name, ort, notiz, geburt, umsatz) VALUES (%1, %2, %3, %4, %5);")
                         .arg(sqlText(kunde(zeilen)), sqlText(QStringLiteral("Düsseldorf")),
                              sqlText(QStringLiteral("Notiz\r\nmit Umbruch")), floatZuSqlPunkt(30000 + zeilen % 9000),
                              floatZuSqlPunkt(zeilen * 0.25));
                z2 = QStringLiteral("UPDATE kunde SET id=%1 WHERE rowid=%d;").arg(++naechsteKunde);
            } else {
                z1 = QStringLiteral("INSERT INTO artikel (text, preis, menge) VALUES (%1, %2, %3);")
                         .arg(sqlText(QStringLiteral("Eisen \"groß\" %1").arg(zeilen)), floatZuSqlPunkt(9.95 + zeilen % 50),
                              QString::number(zeilen % 7));
                z2 = QStringLiteral("UPDATE artikel SET nid=%1 WHERE rowid=%d;").arg(++naechsterArtikel);
            }
        } else if (art < 90) {
            if (art % 2)
                z1 = QStringLiteral("UPDATE kunde SET ort=%1, umsatz=%2 WHERE id = %3")
                         .arg(sqlText(QStringLiteral("Ort %1 'x'").arg(zeilen)), floatZuSqlPunkt(zeilen * 0.5))
                         .arg(zufall.bounded(1, 2001));
            else
                z1 = QStringLiteral("UPDATE artikel SET preis=%1 WHERE nid = %2")
                         .arg(floatZuSqlPunkt(zeilen * 0.01))
                         .arg(zufall.bounded(1, 2001));
        } else {
            z1 = QStringLiteral("DELETE FROM kunde WHERE id=%1;").arg(zufall.bounded(1, 2001));
        }
        journal += z1.toUtf8() + "\r\n";
        ++zeilen;
        if (!z2.isEmpty()) {
            journal += z2.toUtf8() + "\r\n";
            ++zeilen;
        }
    }
    const QString journalDatei = dir.filePath(QStringLiteral("journal.sql"));
    {
        QFile f(journalDatei);
        f.open(QIODevice::WriteOnly);
        f.write(journal);
    }
    // The same statements for the command-line program.
    QByteArray skript = "BEGIN;\n";
    for (const QByteArray& z : journal.split('\n')) {
        QByteArray s = z.trimmed();
        if (s.isEmpty() || s.startsWith("Rechner-ID")) continue;
        s.replace("%d", "last_insert_rowid()");
        if (!s.endsWith(';')) s += ';';
        skript += s + '\n';
    }
    skript += "COMMIT;\n";

    double besteUnsere = 1e300, besteBasis = 1e300;
    int kundenUnsere = 0, kundenBasis = 0;
    for (int runde = 0; runde < 3; ++runde) {
        const QString a = dir.filePath(QStringLiteral("a.db3"));
        const QString b = dir.filePath(QStringLiteral("b.db3"));
        QFile::remove(a);
        QFile::remove(b);
        QFile::copy(urbild, a);
        QFile::copy(urbild, b);

        QElapsedTimer uhr;
        uhr.start();
        TJournalAbgleich e;
        {
            TDBase db(a);
            uebernehmeJournal(db, journalDatei, {.still = true}, &e);
            kundenUnsere = zaehle(db, QStringLiteral("SELECT COUNT(*) FROM kunde"));
        }
        besteUnsere = qMin(besteUnsere, uhr.nsecsElapsed() / 1e6);
        if (e.fehler) {
            std::printf("journal_replay: %d lines failed: %s\n", e.fehler, qPrintable(e.fehlerTexte.value(0)));
            return 1;
        }

        uhr.restart();
        QProcess p;
        p.start(cli, {b});
        p.write(skript);
        p.closeWriteChannel();
        p.waitForFinished(600000);
        besteBasis = qMin(besteBasis, uhr.nsecsElapsed() / 1e6);
        if (p.exitCode() != 0) {
            std::printf("journal_replay: sqlite3 failed: %s\n", p.readAllStandardError().constData());
            return 1;
        }
        TDBase db(b);
        kundenBasis = zaehle(db, QStringLiteral("SELECT COUNT(*) FROM kunde"));
    }
    std::printf("bench_journal_replay (%d journal lines; rows afterwards: ours %d, sqlite3 %d)\n", zeilen, kundenUnsere,
                kundenBasis);
    std::printf("journal_replay: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.3)\n", besteUnsere, besteBasis,
                besteUnsere / besteBasis);
    return kundenUnsere == kundenBasis ? 0 : 1;
}
