// The catalogue's two lists that read many rows: the groups window's list
// and the profile invoicing grid, each against its bare queries through the
// C API, in one run.
//
// Database: a generated benchmark database (the generator of tarnisel_dbgen)
// of 10,000 customers, 15,000 horses and 40,000 orders over two years, about
// 20,000 of them in the working year, with 300 service-and-article groups of
// 2 to 6 members each, in a temporary folder.
// Groups, ours: the groups window (offscreen) filling its list: the sums of
// all groups at the level, the stock check, the list query into the model;
// a second line adds painting the visible rows. Baseline: one UNION query over the members of
// all groups with their items' prices (the window's member query without the
// group filter), every row stepped and its numbers read.
// Profiles, ours: the profile invoicing window filling its grid without the
// profile filter: every customer and horse, the period sums and the
// invoiced periods, into the grid. Baseline: the grid query and the orders
// query of the working year, stepped and read.
// Each side runs BENCH_RUNDEN times (default 7), alternating; the median time
// of each is compared. Targets: groups ratio <= 5, profiles ratio <= 3.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "profilU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDemoDaten.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uListenModell.h"
#include "ufrmLeistgruppen.h"
#include "ufrmProfilNeu.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace {

const int kGruppen = benchGroesse(300, 30);

// Steps every row of the statement, reading each column as its type.
qint64 basisAbfrage(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    qint64 summe = 0;
    const int spalten = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < spalten; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                summe += QString::fromUtf8(p, sqlite3_column_bytes(st, c)).size();
            } else {
                summe += qint64(sqlite3_column_double(st, c));
            }
        }
        ++summe;
    }
    sqlite3_finalize(st);
    return summe;
}

// The median time of each side over the runs, alternating.
std::pair<double, double> vergleiche(const std::function<void()>& unsere, const std::function<void()>& basis)
{
    const int runden = benchRunden(7);
    std::vector<double> a, b;
    for (int r = 0; r < runden; ++r) {
        QElapsedTimer uhr;
        uhr.start();
        unsere();
        a.push_back(uhr.nsecsElapsed() / 1e6);
        uhr.restart();
        basis();
        b.push_back(uhr.nsecsElapsed() / 1e6);
    }
    return {median(a), median(b)};
}

// 300 groups of 2 to 6 members (services and articles in turn).
void erzeugeGruppen(TDBase& db)
{
    TTransaktion transaktion(db);
    TJournalAus aus(db);
    const int leistungen = int(db.oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM leistungen"))->feldAlsInt("n"));
    const int artikel = int(db.oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM artikel"))->feldAlsInt("n"));
    int glied = 1000;
    for (int g = 1000; g < 1000 + kGruppen; ++g) {
        db.fuehreSqlAus(QStringLiteral("INSERT INTO leistgruppen (id, nr, bezeichnung, papierkorb, appid) VALUES "
                                       "(%1, 'G%1', 'Gruppe %1', 0, 1)").arg(g));
        for (int m = 0; m < 2 + g % 5; ++m) {
            const int typ = m % 2;
            const int index = 1 + (g + m) % (typ == 0 ? leistungen : artikel);
            db.fuehreSqlAus(QStringLiteral("INSERT INTO verbindleistgruppe (id, leistgruppeindex, typ, [index], anzahl, "
                                           "position) VALUES (%1, %2, %3, %4, %5, %6)")
                                .arg(glied++).arg(g).arg(typ).arg(index).arg(1 + m % 3).arg(m));
        }
    }
    transaktion.bestaetige();
}

// The benchmark database in the folder, opened as DBase, the working date
// its "today".
void oeffneBenchDb(const QTemporaryDir& ordner)
{
    sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
    const TDemoUmfang umfang = benchUmfang(benchGroesse(10000, 500), benchGroesse(15000, 750), benchGroesse(40000, 2000));
    erzeugeDemoDatenbankDatei(ordner.filePath(QStringLiteral("bench.db3")), umfang);
    DBase = std::make_unique<TDBase>(ordner.filePath(QStringLiteral("bench.db3")));
    erzeugeGruppen(*DBase);
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(umfang.referenzDatum));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    richteDeutschesFormatEin();
    const QTemporaryDir ordner;
    oeffneBenchDb(ordner);
    sqlite3* roh = DBase->handle();
    qint64 summe = 0;

    // ---- Groups -------------------------------------------------------------
    {
        TfrmLeistgruppen fenster;
        fenster.resize(1000, 700);
        fenster.show();
        QApplication::processEvents();
        const QByteArray sql = QByteArrayLiteral(
            "SELECT vl.leistgruppeindex, vl.typ, vl.anzahl, i.mwst, i.preis1, i.preis1euro, i.arbeitsdauer "
            "FROM verbindleistgruppe vl JOIN leistungen i ON i.id = vl.[index] WHERE vl.typ = 0 UNION ALL "
            "SELECT vl.leistgruppeindex, vl.typ, vl.anzahl, i.mwst, i.vkpreis1, i.vkpreis1euro, 0 "
            "FROM verbindleistgruppe vl JOIN artikel i ON i.id = vl.[index] WHERE vl.typ = 1");
        // The fill alone (sums, stock check, list query into the model), and
        // the same with the visible rows painted.
        const auto [fuellen, basis] = vergleiche([&] { fenster.fuelleListe(); }, [&] { summe += basisAbfrage(roh, sql); });
        const auto [mitMalen, basis2] = vergleiche(
            [&] {
                fenster.fuelleListe();
                fenster.lstvLeistgruppen->viewport()->repaint();
                summe += fenster.lstvLeistgruppen->anzahl();
            },
            [&] { summe += basisAbfrage(roh, sql); });
        std::printf("bench_catalogue (%d groups; checksum %lld)\n", fenster.lstvLeistgruppen->anzahl(),
                    static_cast<long long>(summe));
        std::printf("group_list: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 5)\n", fuellen, basis,
                    fuellen / basis);
        std::printf("group_list_painted: ours %.1f ms, baseline %.1f ms, ratio %.2f\n", mitMalen, basis2,
                    mitMalen / basis2);
    }

    // ---- Profile grid ---------------------------------------------------------
    {
        TfrmProfilNeu fenster;
        fenster.chkNurmitProfil->setChecked(false);
        fenster.resize(1000, 700);
        fenster.show();
        QApplication::processEvents();
        const TDatum d = tdArbeitsdatum;
        const QByteArray raster = profilRasterSql().toUtf8();
        const QByteArray auftraege = QStringLiteral("SELECT besitzerindex, termin AS n FROM auftrag WHERE termin > %1 "
                                                    "AND termin < %2 ORDER BY termin ASC")
                                         .arg(tagesnummerAusDatum(QDate(d.jahr, 1, 1)) - 1)
                                         .arg(tagesnummerAusDatum(QDate(d.jahr, 12, 31)) + 1)
                                         .toUtf8();
        const qint64 imJahr = basisAbfrage(roh, auftraege);
        const auto [unsere, basis] = vergleiche(
            [&] {
                fenster.fuelleKdPfdGrid();
                fenster.sgKdPfd->viewport()->repaint();
                summe += fenster.rasterZeilen();
            },
            [&] { summe += basisAbfrage(roh, raster) + basisAbfrage(roh, auftraege); });
        std::printf("profile_grid (%d rows, orders of the year checksum %lld; checksum %lld)\n",
                    fenster.rasterZeilen(), static_cast<long long>(imJahr), static_cast<long long>(summe));
        std::printf("profile_grid: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", unsere, basis,
                    unsere / basis);
    }
    DBase.reset();
    return 0;
}
