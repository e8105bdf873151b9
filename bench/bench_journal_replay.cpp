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
// included). Target: ratio <= 0.8: the program compiles each form of line
// once, the shell every line.
// The same for a journal of an earlier version (no line numbers, no
// signature) replayed under the main account's override on the empty company
// database: 100,000 inserts of customers, each with its own values, and their
// id updates (200,000 lines).
// Medians of 5 alternating rounds (BENCH_RUNDEN overrides).
#include "BenchMedian.h"
#include "BenchStart.h"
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

// The lines of the journal, and the entries of the earlier version's journal.
const int kJournalZeilen = benchGroesse(100000, 5000);
const int kAlteEintraege = benchGroesse(100000, 5000);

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

// Replays the journal on one copy of the database and the script through
// the command-line program on another, in turns; prints the medians.
bool vergleiche(const char* name, const QString& cli, const QString& urbild, const QTemporaryDir& dir,
                const QString& journalDatei, const QByteArray& skript, const TJournalOptionen& optionen, int zeilen,
                const QString& tabelle)
{
    std::vector<double> unsere, basis;
    int kundenUnsere = 0, kundenBasis = 0;
    for (int runde = 0; runde < benchRunden(5); ++runde) {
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
            uebernehmeJournal(db, journalDatei, optionen, &e);
            kundenUnsere = zaehle(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabelle);
        }
        unsere.push_back(uhr.nsecsElapsed() / 1e6);
        if (e.fehler) {
            std::printf("%s: %d lines failed: %s\n", name, e.fehler, qPrintable(e.fehlerTexte.value(0)));
            return false;
        }

        uhr.restart();
        QProcess p;
        p.start(cli, {b});
        p.write(skript);
        p.closeWriteChannel();
        p.waitForFinished(600000);
        basis.push_back(uhr.nsecsElapsed() / 1e6);
        if (p.exitCode() != 0) {
            std::printf("%s: sqlite3 failed: %s\n", name, p.readAllStandardError().constData());
            return false;
        }
        TDBase db(b);
        kundenBasis = zaehle(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabelle);
    }
    std::printf("%s (%d journal lines; rows afterwards: ours %d, sqlite3 %d)\n", name, zeilen, kundenUnsere,
                kundenBasis);
    const double mittelUnsere = median(unsere), mittelBasis = median(basis);
    std::printf("%s: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 0.8)\n", name, mittelUnsere, mittelBasis,
                mittelUnsere / mittelBasis);
    return kundenUnsere == kundenBasis;
}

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
    while (zeilen < kJournalZeilen) {
        const int art = zufall.bounded(100);
        QString z1, z2;
        if (art < 25 || zeilen > kJournalZeilen - 10) {
            if (zeilen >= kJournalZeilen - 1) {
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

    if (!vergleiche("journal_replay", cli, urbild, dir, journalDatei, skript, {.still = true}, zeilen,
                    QStringLiteral("kunde")))
        return 1;

    // A journal of an earlier version, taken under the main account's
    // override: no numbers, no signature, 200,000 INSERT lines each with
    // its own values and its id update.
    QByteArray alt = "Rechner-ID=ALTPC001_20000000\r\n";
    QByteArray altSkript = "BEGIN;\n";
    for (int i = 0; i < kAlteEintraege; ++i) {
        const QByteArray einfuegen =
            QStringLiteral("INSERT INTO besitzer (name, vorname, strasse, plz, ort, telefon, email, kundennr, papierkorb, "
                           "deaktiv, erstelltam, erstelltvon) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, 0, 0, %9, 'Chef');")
                .arg(sqlText(kunde(i)), sqlText(QStringLiteral("Anna")), sqlText(QStringLiteral("Weg %1").arg(i)),
                     sqlText(QString::number(20000 + i % 9000)), sqlText(QStringLiteral("Ort %1").arg(i % 300)),
                     sqlText(QStringLiteral("0421 %1").arg(i)), sqlText(QStringLiteral("k%1@example.org").arg(i)))
                .arg(i)
                .arg(floatZuSqlPunkt(45000 + i * 0.001))
                .toUtf8();
        const QByteArray id = QByteArray("UPDATE besitzer SET id=") + QByteArray::number(30000000 + i) + " WHERE rowid=";
        alt += einfuegen + "\r\n" + id + "%d;\r\n";
        altSkript += einfuegen + '\n' + id + "last_insert_rowid();\n";
    }
    altSkript += "COMMIT;\n";
    const QString altDatei = dir.filePath(QStringLiteral("alt.sql"));
    {
        QFile f(altDatei);
        f.open(QIODevice::WriteOnly);
        f.write(alt);
    }
    const QString firma = dir.filePath(QStringLiteral("firma.db3"));
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/tarnisel_d.db3"), firma);
    QFile::setPermissions(firma, QFile::ReadOwner | QFile::WriteOwner);
    if (!vergleiche("journal_replay_old", cli, firma, dir, altDatei, altSkript,
                    {.still = true, .marken = true, .signatur = true, .ohneSignatur = true}, 2 * kAlteEintraege,
                    QStringLiteral("besitzer")))
        return 1;
    return 0;
}
