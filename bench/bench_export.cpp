// The bookkeeping export on a year of 8,000 billed orders (two or three
// lines at 19 % and 7 %, so about two postings each) and 4,000 cash entries
// (income and expenses), about 20,000 postings, 500 customers and 20
// suppliers, in a temporary folder with the journal on.
//
// ours:     the DATEV-CSV run (exportiereFiBu): the postings collected, the
//           lines and the master data written under unfinished names, the
//           records marked in one transaction, the files put in place and
//           copied into the run folder.
// baseline: the same booking file's bytes written and synced, plus the marks
//           as one "UPDATE … WHERE id IN (temp table)" per table in one
//           transaction.
// Target: ratio <= 3. Medians of 5 alternating runs (BENCH_RUNDEN overrides);
// the marks are cleared between runs.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "fibuLaufU.h"
#include "geldU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uSchema.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int kAuftraege = 8000;
constexpr int kEintraege = 4000;
constexpr int kRunden = 5;

int runden()
{
    const int n = qEnvironmentVariableIntValue("BENCH_RUNDEN");
    return n > 0 ? n : kRunden;
}

void pruefe(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

sqlite3_stmt* bereite(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    pruefe(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
    return st;
}

void fuehreAus(sqlite3_stmt* st, sqlite3* db)
{
    pruefe(sqlite3_step(st), db);
    sqlite3_reset(st);
}

void erzeugeDaten(sqlite3* db, double anfang)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "DELETE FROM kontenrahmen WHERE nid <> 0; INSERT INTO kontenrahmen (nid, kontenrahmen, standardkonto, "
                 "standardkonto2, standardkontobuchen, standardkontokasse) VALUES (1, 'SKR03', 8400, 8300, 1200, 1000)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* kunde = bereite(db,
        "INSERT INTO besitzer (id, name, vorname, debitornr, strasse, plz, ort, land, papierkorb, fibu) "
        "VALUES (?, ?, 'Anna', ?, 'Hauptstraße 1', '12345', 'Hufingen', 'D', 0, 0)");
    for (int i = 1; i <= 500; ++i) {
        sqlite3_bind_int(kunde, 1, i);
        const QByteArray name = QStringLiteral("Müller %1").arg(i).toUtf8();
        sqlite3_bind_text(kunde, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(kunde, 3, 10000 + i);
        fuehreAus(kunde, db);
    }
    sqlite3_finalize(kunde);
    sqlite3_stmt* lieferant =
        bereite(db, "INSERT INTO lieferant (id, name, kreditornr, papierkorb, fibu) VALUES (?, ?, ?, 0, 0)");
    for (int i = 1; i <= 20; ++i) {
        sqlite3_bind_int(lieferant, 1, i);
        const QByteArray name = QStringLiteral("Lieferant %1").arg(i).toUtf8();
        sqlite3_bind_text(lieferant, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(lieferant, 3, 70000 + i);
        fuehreAus(lieferant, db);
    }
    sqlite3_finalize(lieferant);

    quint32 zufall = 4711;
    const auto naechste = [&zufall](int bis) {
        zufall = zufall * 1103515245u + 12345u;
        return int((zufall >> 8) % quint32(bis));
    };
    sqlite3_stmt* auftrag = bereite(db,
        "INSERT INTO auftrag (id, auftragsnr, rechnungsnr, auftragstyp, besitzerindex, mwst, davonbezahlt, bezahlt, "
        "waehrung, termin, buchungstext, papierkorb, abgerechnet, abgerechnetam, nfibu, nkonto, skonto) "
        "VALUES (?,?,?,10,?,0,0,0,1,?,'Hufbeschlag',0,-1,?,0,-1,0)");
    sqlite3_stmt* zeile = bereite(db,
        "INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, anzahl, preis, mwst, dauer) VALUES (?,?,0,1,1,?,?,15)");
    int zeilenId = 0;
    for (int id = 1; id <= kAuftraege; ++id) {
        const double tag = anfang + naechste(365);
        const int posten = 2 + naechste(2);
        for (int p = 0; p < posten; ++p) {
            sqlite3_bind_int(zeile, 1, ++zeilenId);
            sqlite3_bind_int(zeile, 2, id);
            sqlite3_bind_double(zeile, 3, 15 + naechste(9000) / 100.0);
            sqlite3_bind_double(zeile, 4, p == 1 ? 7.0 : 19.0);
            fuehreAus(zeile, db);
        }
        sqlite3_bind_int(auftrag, 1, id);
        const QByteArray nr = QStringLiteral("AUF%1").arg(id).toUtf8();
        const QByteArray re = QStringLiteral("RE%1").arg(10000 + id).toUtf8();
        sqlite3_bind_text(auftrag, 2, nr.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(auftrag, 3, re.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(auftrag, 4, 1 + naechste(500));
        sqlite3_bind_double(auftrag, 5, tag);
        sqlite3_bind_double(auftrag, 6, tag);
        fuehreAus(auftrag, db);
    }
    sqlite3_finalize(auftrag);
    sqlite3_finalize(zeile);

    sqlite3_stmt* eintrag = bereite(db,
        "INSERT INTO kasse (id, neinaus, buchungsnr, buchungstext, besitzerindex, lieferantindex, termin, mwst, betrag, "
        "waehrung, nkonto, papierkorb, nfibu) VALUES (?,?,?,?,?,?,?,?,?,1,?,0,0)");
    for (int id = 1; id <= kEintraege; ++id) {
        const bool ausgabe = id % 3 == 0;
        sqlite3_bind_int(eintrag, 1, id);
        sqlite3_bind_int(eintrag, 2, ausgabe ? 1 : 0);
        const QByteArray nummer = QStringLiteral("%1%2").arg(ausgabe ? QLatin1Char('A') : QLatin1Char('E')).arg(id).toUtf8();
        sqlite3_bind_text(eintrag, 3, nummer.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(eintrag, 4, ausgabe ? "Diesel Transporter" : "Hufbeschlag bar", -1, SQLITE_STATIC);
        sqlite3_bind_int(eintrag, 5, ausgabe ? 0 : 1 + naechste(500));
        sqlite3_bind_int(eintrag, 6, ausgabe ? 1 + naechste(20) : 0);
        sqlite3_bind_double(eintrag, 7, anfang + naechste(365));
        sqlite3_bind_double(eintrag, 8, id % 5 == 0 ? 7.0 : 19.0);
        sqlite3_bind_double(eintrag, 9, 20 + naechste(20000) / 100.0);
        sqlite3_bind_int(eintrag, 10, ausgabe ? 1600 : -1);
        fuehreAus(eintrag, db);
    }
    sqlite3_finalize(eintrag);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void loescheMarken(sqlite3* db)
{
    sqlite3_exec(db, "UPDATE auftrag SET nfibu=0; UPDATE kasse SET nfibu=0; UPDATE besitzer SET fibu=0; "
                     "UPDATE lieferant SET fibu=0", nullptr, nullptr, nullptr);
}

// The file's bytes written and synced, the marks through temporary id tables.
void basis(sqlite3* db, const QByteArray& inhalt, const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size() || !f.flush() ||
        ::fsync(f.handle()) != 0)
        std::exit(1);
    f.close();
    pruefe(sqlite3_exec(db, "BEGIN; CREATE TEMP TABLE IF NOT EXISTS ids_a (id INTEGER PRIMARY KEY); "
                            "CREATE TEMP TABLE IF NOT EXISTS ids_k (id INTEGER PRIMARY KEY); DELETE FROM ids_a; DELETE FROM ids_k",
                        nullptr, nullptr, nullptr),
           db);
    sqlite3_stmt* a = bereite(db, "INSERT INTO ids_a VALUES (?)");
    for (int id = 1; id <= kAuftraege; ++id) {
        sqlite3_bind_int(a, 1, id);
        fuehreAus(a, db);
    }
    sqlite3_finalize(a);
    sqlite3_stmt* k = bereite(db, "INSERT INTO ids_k VALUES (?)");
    for (int id = 1; id <= kEintraege; ++id) {
        sqlite3_bind_int(k, 1, id);
        fuehreAus(k, db);
    }
    sqlite3_finalize(k);
    pruefe(sqlite3_exec(db, "UPDATE auftrag SET nfibu=1 WHERE id IN (SELECT id FROM ids_a); "
                            "UPDATE kasse SET nfibu=3 WHERE id IN (SELECT id FROM ids_k); COMMIT",
                        nullptr, nullptr, nullptr),
           db);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    richteDeutschesFormatEin();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.db3"));
    erzeugeLeereDatenbankDatei(datei, {QStringLiteral("8.8.0.0"), QStringLiteral("bench"), QStringLiteral("BENCH001"),
                                       QDateTime(QDate(2025, 1, 2), QTime(3, 4))});
    DBase = std::make_unique<TDBase>(datei);
    const double von = tagesnummerAusDatum(QDate(2024, 1, 1));
    const double bis = tagesnummerAusDatum(QDate(2024, 12, 31));
    erzeugeDaten(DBase->handle(), von);
    DBase->setzeJournal(true);
    sDatenPfad = ordner.path() + QLatin1Char('/');
    MwSt = 19;
    MwSt2 = 7;
    Hauptwaehrung = 1;
    Eurofaktor1 = 1;
    nabrechnungstyp = 0;
    sFiBuSystem = QStringLiteral("DATEVCSV");

    TFibuOptions optionen;
    optionen.istVersteuerung = 0;
    std::vector<double> rundenLauf, rundenBasis;
    int zeilen = 0;
    for (int runde = 0; runde < runden(); ++runde) {
        loescheMarken(DBase->handle());
        QElapsedTimer uhr;
        uhr.start();
        const TFiBuErgebnis r = exportiereFiBu(*DBase, optionen, false, fiBuEinstellungen(*DBase, von, bis));
        rundenLauf.push_back(uhr.nsecsElapsed() / 1e6);
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(r.meldung));
            return 1;
        }
        zeilen = r.anzahl;
        QFile f(r.datei);
        f.open(QIODevice::ReadOnly);
        const QByteArray inhalt = f.readAll();
        QDir(r.laufVerz).removeRecursively();

        loescheMarken(DBase->handle());
        uhr.restart();
        basis(DBase->handle(), inhalt, ordner.filePath(QStringLiteral("basis.csv")));
        rundenBasis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("bench_export (%d orders, %d cash entries: %d postings)\n", kAuftraege, kEintraege, zeilen);
    const double mittelLauf = median(rundenLauf);
    const double mittelBasis = median(rundenBasis);
    std::printf("export_datevcsv: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", mittelLauf, mittelBasis,
                mittelLauf / mittelBasis);
    DBase.reset();
    return 0;
}
