// Loading the planner: the week view's model (the day list, its items with
// their staff colours and categories, the holidays, the due shoeings and
// their marks, the lanes of overlapping blocks) and the month list view,
// against stepping their SQL queries through the bare C API in the same run.
//
// Database: the empty company database with 5,000 horses (every 20th
// deactivated), each with its shoeing-rhythm series (rhythms of 4 to 12
// weeks, 40 % with a time), 500 other series (weekly, monthly, yearly and
// rhythmic), 1,500 single appointments in the measured week (shoeings with
// and without time, orders, plain and multi-day ones) and 3,000 in the
// month around it; for the month list 500 more series, 6,000 in all.
// Week, ours: ladePlaner for the week view, then the lanes and header rows.
// Week, baseline: prepare, step and read every cell of the two period
// queries the day lists run (single appointments of the week, series begun
// by its end), finalize.
// Month, ours: ladeMonatsTermine and ladeSerien for the month.
// Month, baseline: the same two queries stepped the same way.
// Each side runs 15 times, alternating; the medians are compared.
// Target: ratio <= 2 for both.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "BenchRohAbfrage.h"
#include "planerListeU.h"
#include "planerU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uPlanerZeichnen.h"
#include "uSchema.h"
#include "uSqlZeile.h"
#include "uTerminListe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kPferde = benchGroesse(5000, 500);
const int kAndereSerien = benchGroesse(500, 50);
const int kWochenTermine = benchGroesse(1500, 150);
const int kMonatsTermine = benchGroesse(3000, 300);
const int kMonatsSerien = benchGroesse(6000, 600);
constexpr int kRunden = 15;  // BENCH_RUNDEN overrides

void erzeugeDaten(TDBase& db, double montag)
{
    QRandomGenerator zufall(2207);
    TTransaktion transaktion(db);
    TSammelInsert zeilen(db);
    for (int i = 1; i <= 8; ++i)
        zeilen.zeile(QStringLiteral("mitarbeiter"), {"id", "name", "vorname", "kuerzel", "farbe", "papierkorb"},
                     {i, QStringLiteral("Schmied %1").arg(i), QStringLiteral("Hans"), QStringLiteral("H%1").arg(i),
                      int(zufall.bounded(0xFFFFFF)), 0});
    const QStringList serienSpalten = {"id", "ursprung", "npferd", "thema", "ort", "bemerkung", "typ", "rhythmus",
                                       "zeitpunkt", "zeitwoche", "zeitmonat", "beginnzeit", "endezeit",
                                       "nMitarbeiter", "Kategorie", "papierkorb"};
    const auto zeit = [&](bool mitZeit) { return mitZeit ? (420 + 15 * zufall.bounded(44)) / 1440.0 : 0.0; };
    int serie = 0;
    for (int p = 1; p <= kPferde; ++p) {
        const QString name = QStringLiteral("Pferd%1").arg(p);
        const int rhythmus = 1 + zufall.bounded(7);
        zeilen.zeile(QStringLiteral("pferd"), {"id", "name", "deaktiv", "Beschlagsrhythmus", "papierkorb"},
                     {p, name, p % 20 == 0 ? 1 : 0, rhythmus, 0});
        const bool mitZeit = zufall.bounded(10) < 4;
        const double beginn = zeit(mitZeit);
        zeilen.zeile(QStringLiteral("termineR"), serienSpalten,
                     {++serie, QStringLiteral("pferd"), p,
                      QStringLiteral("Beschl.Rh <a href=\"pferd;%1\">%2</a>").arg(p).arg(name), QStringLiteral("Stall Lindenhof"),
                      QString(), 1, rhythmus, montag - zufall.bounded(84), QVariant(), QVariant(), beginn,
                      mitZeit ? beginn + 45 / 1440.0 : 0.0, 1 + zufall.bounded(8), 1 + zufall.bounded(4), 0});
    }
    const auto andereSerien = [&](int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            const int typ = 1 + i % 4;
            const bool mitZeit = zufall.bounded(2) == 0;
            const double beginn = zeit(mitZeit);
            zeilen.zeile(QStringLiteral("termineR"), serienSpalten,
                         {++serie, QString(), 0, QStringLiteral("Serie %1 <b>Reitschule</b>").arg(serie),
                          QStringLiteral("Reithalle"), QStringLiteral("Bemerkung\r\nzweite Zeile %1").arg(i), typ,
                          typ == 1 ? 1 + zufall.bounded(7) : 0, montag - 400 + zufall.bounded(380),
                          QString::number(1 + zufall.bounded(7)), 1 + zufall.bounded(31), beginn,
                          mitZeit ? beginn + 1 / 24.0 : 0.0, zufall.bounded(9), zufall.bounded(5), 0});
        }
    };
    andereSerien(kAndereSerien);
    const QStringList terminSpalten = {"id", "ursprung", "nPferd", "nVorgang", "thema", "ort", "bemerkung", "beginn",
                                       "ende", "beginnzeit", "endezeit", "nMitarbeiter", "Kategorie", "papierkorb"};
    const auto termine = [&](int von, int anzahl, double erster, int tage) {
        for (int i = von; i < von + anzahl; ++i) {
            const double tag = erster + zufall.bounded(tage);
            const int art = zufall.bounded(10);  // 0-4 shoeing, 5-7 order, 8 plain, 9 several days
            const bool mitZeit = art != 0 && zufall.bounded(5) != 0;
            const double beginn = zeit(mitZeit);
            const int pferd = 1 + zufall.bounded(kPferde);
            zeilen.zeile(QStringLiteral("termine"), terminSpalten,
                         {i, art < 5 ? QStringLiteral("pferd") : art < 8 ? QStringLiteral("Vorg.") : QString(), pferd,
                          art >= 5 && art < 8 ? i : 0,
                          art < 5 ? QStringLiteral("Beschlag <a href=\"pferd;%1\">Pferd%1</a>").arg(pferd)
                                  : QStringLiteral("Vorg. => <a href=\"Vorg.;1;%1\">AUF-%1</a>").arg(i),
                          QStringLiteral("Hof %1").arg(i % 97),
                          QStringLiteral("Kunde => <a href=\"kunde;%1\">Kunde %1</a><br>Pferd(e) => Pferd%2").arg(i % 700).arg(pferd),
                          tag, art == 9 ? tag + 1 + zufall.bounded(3) : tag, beginn, mitZeit ? beginn + 1 / 24.0 : 0.0,
                          zufall.bounded(9), zufall.bounded(5), i % 40 == 0 ? 1 : 0});
        }
    };
    termine(1, kWochenTermine, montag, 7);
    termine(kWochenTermine + 1, kMonatsTermine, montag - 14, 35);
    zeilen.schreibeAlle();
    transaktion.bestaetige();
    // The month list's 6,000 series (kMonatsSerien).
    TTransaktion zweite(db);
    TSammelInsert mehr(db);
    for (int i = 0; i < kMonatsSerien - kPferde - kAndereSerien; ++i)
        mehr.zeile(QStringLiteral("termineR"), serienSpalten,
                   {++serie, QString(), 0, QStringLiteral("Kurs %1").arg(serie), QStringLiteral("Halle"), QString(), 2, 0,
                    montag - 100, QStringLiteral("3"), 0, 0.5, 0.55, 1, 1, 0});
    mehr.schreibeAlle();
    zweite.bestaetige();
}

struct TMessung {
    std::vector<double> unsere;
    std::vector<double> basis;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);  // the lanes measure nothing, but the fonts want a GUI application
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ladeTagUndMonatsnamen();
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("bench.db3"));
    erzeugeLeereDatenbankDatei(pfad, {QStringLiteral("8.8.0.0"), QStringLiteral("bench"), QStringLiteral("BENCH000"),
                                      QDateTime(QDate(2025, 1, 1), QTime(8, 0))});
    TDBase db(pfad);
    const double montag = tagesnummerAusDatum(QDate(2025, 6, 30));
    erzeugeDaten(db, montag);
    DBase.reset(&db);
    puffer_Beschlagsrhythmus(db);
    puffer_MitarbeiterFarben(db);
    nzeiteinheit = 15;
    naktivvon = 28;
    naktivbis = 76;
    const double monatsErster = tagesnummerAusDatum(QDate(2025, 7, 1));

    // The day lists' two queries, with the column that tells a deactivated horse.
    const QByteArray pferdAus =
        ", CASE WHEN lower(ursprung) = 'pferd' THEN ifnull((SELECT ifnull(pferd.deaktiv, 0) = 1 FROM pferd "
        "WHERE pferd.id = %1.nPferd LIMIT 1), 1) ELSE 0 END AS pferdAus";
    // The week's appointments: those that began in the month before the
    // week or in it, and the long ones still running (through their index).
    const QByteArray terminSpalten = "SELECT termine.*" + QByteArray(pferdAus).replace("%1", "termine");
    const QByteArray zurueck = QByteArray::number(kLangerTermin + 1);
    const QByteArray wocheSql =
        terminSpalten + " FROM termine WHERE beginn >= ?1 - " + zurueck +
        " AND beginn < ?2 AND (beginn >= ?1 OR ende >= ?1) AND (beginn > 0) AND (ifnull(papierkorb, 0) = 0) UNION ALL " +
        terminSpalten + " FROM termine WHERE " + sqlLangerTermin().toUtf8() + " AND ende >= ?1 AND +beginn < ?1 - " +
        zurueck + " AND (+beginn > 0) AND (ifnull(papierkorb, 0) = 0) ORDER BY beginn, beginnzeit ASC";
    const QByteArray serienSql = "SELECT termineR.*" + QByteArray(pferdAus).replace("%1", "termineR") +
                                 " FROM termineR WHERE ((zeitpunkt < ?1) OR (zeitpunkt IS null)) AND (ifnull(papierkorb, 0) = 0)";
    const QByteArray monatSql = "SELECT * FROM termine WHERE beginn >= ? AND beginn < ? AND ifnull(papierkorb, 0) = 0 "
                                "ORDER BY beginn, beginnzeit, id";
    const QByteArray alleSerienSql = "SELECT * FROM termineR WHERE ifnull(papierkorb, 0) = 0 ORDER BY zeitpunkt, id";

    qint64 summe = 0;
    std::size_t eintraege = 0, faellige = 0, listenZeilen = 0;
    TMessung woche, monat;
    const int runden = benchRunden(kRunden);
    for (int runde = 0; runde < runden; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        {
            const TPlanerLadung l = ladePlaner(*DBase, 1, montag + 2, false);
            int kopfZeilen = 0;
            summe += qint64(berechneSpuren(l.eintraege).size()) + qint64(berechneKopfZeilen(l.eintraege, kopfZeilen).size());
            eintraege = l.eintraege.size();
            faellige = l.faellige.size();
        }
        woche.unsere.push_back(uhr.nsecsElapsed() / 1e6);
        uhr.restart();
        summe += leseAlleZellen(db, wocheSql, {montag, montag + 7});
        summe += leseAlleZellen(db, serienSql, {montag + 7});
        woche.basis.push_back(uhr.nsecsElapsed() / 1e6);

        uhr.restart();
        listenZeilen = ladeMonatsTermine(*DBase, monatsErster).size() + ladeSerien(*DBase).size();
        monat.unsere.push_back(uhr.nsecsElapsed() / 1e6);
        uhr.restart();
        summe += leseAlleZellen(db, monatSql, {monatsErster, letzterTagDesMonats(monatsErster) + 1});
        summe += leseAlleZellen(db, alleSerienSql, {});
        monat.basis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    (void)DBase.release();
    std::printf("bench_planner (%d horse rhythm series, %d other series, %d single appointments in the week; "
                "week: %zu items, %zu due shoeings; month list: %zu rows; checksum %lld)\n",
                kPferde, kAndereSerien, kWochenTermine, eintraege, faellige, listenZeilen, static_cast<long long>(summe));
    for (const auto& [name, m] : {std::pair{"planner week", &woche}, std::pair{"planner month list", &monat}})
        std::printf("%s: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", name, median(m->unsere),
                    median(m->basis), median(m->unsere) / median(m->basis));
    return 0;
}
