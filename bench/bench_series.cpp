// Expanding the appointments of one planner week (the single appointments
// and every series, as the planner's week view and its print do), against
// bare SELECTs of the same rows through the C API in the same run.
//
// Database: the empty company database with 5,000 horses (every 20th
// deactivated), 5,500 series (5,000 shoeing-rhythm series of the horses,
// 200 weekly, 150 monthly, 100 yearly, 50 rhythmic ones of their own) and
// 20,000 single appointments over two years (shoeings, orders, plain ones,
// some over several days), in a temporary folder.
// Ours: fillaTerminListe + fillaTerminListeR for the week view.
// Baseline: prepare, sqlite3_step over the rows of the same two period
// queries, every cell read (texts made QStrings), finalize.
// Each side runs 15 times, alternating; the best time of each is compared.
// Target: ratio <= 3.
#include "BenchRohAbfrage.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uSchema.h"
#include "uSqlZeile.h"
#include "uTerminListe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kPferde = 5000;
constexpr int kEinzeltermine = 20000;
constexpr int kRunden = 15;  // BENCH_RUNDEN overrides

void erzeugeTermine(TDBase& db, double montag)
{
    QRandomGenerator zufall(4711);
    TTransaktion transaktion(db);
    TSammelInsert zeilen(db);
    const QStringList pferdSpalten = {"id", "name", "deaktiv", "Beschlagsrhythmus"};
    const QStringList serienSpalten = {"id", "ursprung", "npferd", "thema", "ort", "bemerkung", "typ", "rhythmus",
                                       "zeitpunkt", "zeitwoche", "zeitmonat", "beginnzeit", "endezeit",
                                       "nMitarbeiter", "papierkorb"};
    const QStringList terminSpalten = {"id", "ursprung", "nPferd", "nVorgang", "thema", "ort", "bemerkung", "beginn",
                                       "ende", "beginnzeit", "endezeit", "nMitarbeiter", "papierkorb"};
    const auto zeit = [&](bool mitZeit) { return mitZeit ? (420 + 15 * zufall.bounded(40)) / 1440.0 : 0.0; };

    int serie = 0;
    for (int p = 1; p <= kPferde; ++p) {
        const QString name = QStringLiteral("Pferd %1").arg(p);
        const int rhythmus = 1 + zufall.bounded(7);
        zeilen.zeile(QStringLiteral("pferd"), pferdSpalten, {p, name, p % 20 == 0 ? 1 : 0, rhythmus});
        const bool mitZeit = zufall.bounded(10) < 4;
        const double beginn = zeit(mitZeit);
        zeilen.zeile(QStringLiteral("termineR"), serienSpalten,
                     {++serie, QStringLiteral("pferd"), p,
                      QStringLiteral("Beschl.Rh <a href=\"pferd;%1\">%2</a>").arg(p).arg(name),
                      QStringLiteral("Stall Lindenhof"), QString(), 1, rhythmus, montag - zufall.bounded(84), QVariant(),
                      QVariant(), beginn, mitZeit ? beginn + 45 / 1440.0 : 0.0, 1 + zufall.bounded(4), 0});
    }
    static const char* const namen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    for (int i = 0; i < 500; ++i) {
        const int typ = i < 200 ? 2 : i < 350 ? 3 : i < 450 ? 4 : 1;
        const bool mitZeit = zufall.bounded(2) == 0;
        const double beginn = zeit(mitZeit);
        const int wochentag = 1 + zufall.bounded(7);
        zeilen.zeile(QStringLiteral("termineR"), serienSpalten,
                     {++serie, QString(), 0, QStringLiteral("Serie %1\r\nmit zweiter Zeile").arg(i),
                      QStringLiteral("Reithalle"), QStringLiteral("Bemerkung %1").arg(i), typ, typ == 1 ? 1 + zufall.bounded(7) : 0,
                      montag - 400 + zufall.bounded(380),
                      i % 3 == 0 ? QString::fromUtf8(namen[wochentag - 1]) : QString::number(wochentag),
                      1 + zufall.bounded(31), beginn, mitZeit ? beginn + 1 / 24.0 : 0.0, zufall.bounded(4),
                      i % 50 == 0 ? 1 : 0});
    }
    for (int i = 1; i <= kEinzeltermine; ++i) {
        const double tag = montag - 365 + zufall.bounded(730);
        const int art = zufall.bounded(10);  // 0-4 shoeing, 5-7 order, 8 plain, 9 several days
        const bool mitZeit = art != 0 && zufall.bounded(4) != 0;
        const double beginn = zeit(mitZeit);
        const int pferd = 1 + zufall.bounded(kPferde);
        zeilen.zeile(QStringLiteral("termine"), terminSpalten,
                     {i, art < 5 ? QStringLiteral("pferd") : art < 8 ? QStringLiteral("Vorg.") : QString(), pferd,
                      art < 8 && art >= 5 ? i : 0,
                      art < 5 ? QStringLiteral("Beschlag <a href=\"pferd;%1\">Pferd %1</a>").arg(pferd)
                              : QStringLiteral("Vorg. => <a href=\"Vorg.;1;%1\">AUF-%1</a>").arg(i),
                      QStringLiteral("Hof %1").arg(i % 97),
                      QStringLiteral("Kunde => <a href=\"kunde;%1\">Kunde %1</a><br>Pferd(e) => Pferd %2").arg(i % 700).arg(pferd),
                      tag, art == 9 ? tag + 1 + zufall.bounded(4) : tag, beginn, mitZeit ? beginn + 1 / 24.0 : 0.0,
                      zufall.bounded(4), i % 40 == 0 ? 1 : 0});
    }
    zeilen.schreibeAlle();
    transaktion.bestaetige();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ladeTagUndMonatsnamen();
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("bench.db3"));
    erzeugeLeereDatenbankDatei(pfad, {QStringLiteral("8.8.0.0"), QStringLiteral("bench"), QStringLiteral("BENCH000"),
                                      QDateTime(QDate(2025, 1, 1), QTime(8, 0))});
    TDBase db(pfad);
    const double montag = tagesnummerAusDatum(QDate(2025, 6, 30));
    erzeugeTermine(db, montag);
    puffer_Beschlagsrhythmus(db);
    DBase.reset(&db);
    setzeWochenTage(montag + 2);

    // The same rows ours reads, without its horse column.
    const QByteArray einzelSql =
        "SELECT * FROM termine WHERE ((beginn >= ?1 AND beginn < ?2) OR (beginn < ?1 AND ende >= ?1)) "
        "AND (beginn > 0) AND (ifnull(papierkorb, 0) = 0) ORDER BY beginn, beginnzeit ASC";
    const QByteArray serienSql =
        "SELECT * FROM termineR WHERE ((zeitpunkt < ?1) OR (zeitpunkt IS null)) AND (ifnull(papierkorb, 0) = 0)";

    qint64 summe = 0;
    size_t eintraege = 0;
    double besteUnsere = 1e300, besteBasis = 1e300;
    const int runden = qEnvironmentVariableIntValue("BENCH_RUNDEN") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNDEN") : kRunden;
    for (int runde = 0; runde < runden; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        {
            std::vector<aTerminList> liste;
            fillaTerminListe(liste, 1, montag + 2);
            fillaTerminListeR(liste, 1, montag + 2);
            eintraege = liste.size();
        }
        besteUnsere = qMin(besteUnsere, uhr.nsecsElapsed() / 1e6);

        uhr.restart();
        summe += leseAlleZellen(db, einzelSql, {montag, montag + 7});
        summe += leseAlleZellen(db, serienSql, {montag + 7});
        besteBasis = qMin(besteBasis, uhr.nsecsElapsed() / 1e6);
    }
    (void)DBase.release();
    std::printf("bench_series (%d horses, 5500 series, %d single appointments; one week: %zu appearances; checksum %lld)\n",
                kPferde, kEinzeltermine, eintraege, static_cast<long long>(summe));
    std::printf("series: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", besteUnsere, besteBasis,
                besteUnsere / besteBasis);
    return 0;
}
