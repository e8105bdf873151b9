// Expanding the appointments of one planner week (the single appointments
// and every series, as the planner's week view and its print do), against
// bare SELECTs of the same rows through the C API in the same run.
//
// Database: the empty company database with 5,000 horses (every 20th
// deactivated), 5,500 series (5,000 shoeing-rhythm series of the horses,
// 200 weekly, 150 monthly, 100 yearly, 50 rhythmic ones of their own) and
// 10,000 single appointments a year (shoeings, orders, plain ones, some over
// several days) from one year before the week to one year after it, and long
// ones (one over four years through the week, five a year of one to twelve
// months), in a temporary folder.
// Ours: fillaTerminListe + fillaTerminListeR for the week view.
// Baseline: prepare, sqlite3_step over the rows of the same two period
// queries, every cell read (texts made QStrings), finalize.
// Each side runs 15 times, alternating; the medians are compared.
// Target: ratio <= 3.
// History: ours for the same week on a second database with ten years of
// single appointments before the week (the same series, the same year
// after), against ours on the first. Target: ratio <= 1.2.
#include "BenchMedian.h"
#include "BenchStart.h"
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

const int kPferde = benchGroesse(5000, 500);
const int kEinzeltermineJeJahr = benchGroesse(10000, 500);
constexpr int kRunden = 15;  // BENCH_RUNDEN overrides

// The series and, from jahre years before the week to one year after it, the
// single appointments.
void erzeugeTermine(TDBase& db, double montag, int jahre)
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
    const int einzeltermine = kEinzeltermineJeJahr * (jahre + 1);
    for (int i = 1; i <= einzeltermine; ++i) {
        const double tag = montag - 365 * jahre + zufall.bounded(365 * (jahre + 1));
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
    // Long appointments (a stay at a clinic, a lease, a holiday): one over
    // four years that runs through the week, and in every year of the
    // history a few of one to twelve months.
    int id = einzeltermine;
    const auto lang = [&](double beginn, double ende) {
        zeilen.zeile(QStringLiteral("termine"), terminSpalten,
                     {++id, QString(), 0, 0, QStringLiteral("Pension Lindenhof"), QStringLiteral("Weide"), QString(),
                      beginn, ende, 0.0, 0.0, -1, 0});
    };
    lang(montag - 4 * 365, montag + 100);
    for (int jahr = 0; jahr <= jahre; ++jahr)
        for (int k = 0; k < 5; ++k) {
            const double beginn = montag - 365.0 * jahr + zufall.bounded(300);
            lang(beginn, beginn + 30 + zufall.bounded(330));
        }
    zeilen.schreibeAlle();
    transaktion.bestaetige();
}

// A database of the given years of history in the folder.
QString erzeugeDatenbank(const QTemporaryDir& dir, const QString& name, double montag, int jahre)
{
    const QString pfad = dir.filePath(name);
    erzeugeLeereDatenbankDatei(pfad, {QStringLiteral("8.8.0.0"), QStringLiteral("bench"), QStringLiteral("BENCH000"),
                                      QDateTime(QDate(2025, 1, 1), QTime(8, 0))});
    TDBase db(pfad);
    erzeugeTermine(db, montag, jahre);
    return pfad;
}

// Ours: the week's appearances.
double unsereWoche(double montag, size_t& eintraege)
{
    QElapsedTimer uhr;
    uhr.start();
    std::vector<aTerminList> liste;
    fillaTerminListe(*DBase, liste, 1, montag + 2);
    fillaTerminListeR(*DBase, liste, 1, montag + 2);
    eintraege = liste.size();
    return uhr.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ladeTagUndMonatsnamen();
    QTemporaryDir dir;
    const double montag = tagesnummerAusDatum(QDate(2025, 6, 30));
    const QString einJahr = erzeugeDatenbank(dir, QStringLiteral("einjahr.db3"), montag, 1);
    const QString zehnJahre = erzeugeDatenbank(dir, QStringLiteral("zehnjahre.db3"), montag, 10);
    DBase = std::make_unique<TDBase>(einJahr);
    puffer_Beschlagsrhythmus(*DBase);

    // The same rows ours reads, without its horse column: those that began
    // in the month before the week or in it, and the long ones still running.
    const QByteArray einzelSql =
        (QStringLiteral("SELECT * FROM termine WHERE beginn >= ?1 - %1 AND beginn < ?2 AND (beginn >= ?1 OR ende >= ?1) "
                        "AND (beginn > 0) AND (ifnull(papierkorb, 0) = 0) UNION ALL "
                        "SELECT * FROM termine WHERE %2 AND ende >= ?1 AND +beginn < ?1 - %1 "
                        "AND (+beginn > 0) AND (ifnull(papierkorb, 0) = 0) ORDER BY beginn, beginnzeit ASC")
             .arg(kLangerTermin + 1)
             .arg(sqlLangerTermin()))
            .toUtf8();
    const QByteArray serienSql =
        "SELECT * FROM termineR WHERE ((zeitpunkt < ?1) OR (zeitpunkt IS null)) AND (ifnull(papierkorb, 0) = 0)";

    qint64 summe = 0;
    size_t eintraege = 0;
    std::vector<double> unsere, basis;
    const int runden = benchRunden(kRunden);
    for (int runde = 0; runde < runden; ++runde) {
        unsere.push_back(unsereWoche(montag, eintraege));
        QElapsedTimer uhr;
        uhr.start();
        summe += leseAlleZellen(*DBase, einzelSql, {montag, montag + 7});
        summe += leseAlleZellen(*DBase, serienSql, {montag + 7});
        basis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("bench_series (%d horses, 5500 series, %d single appointments; one week: %zu appearances; checksum %lld)\n",
                kPferde, kEinzeltermineJeJahr * 2, eintraege, static_cast<long long>(summe));
    const double besteUnsere = median(unsere), besteBasis = median(basis);
    std::printf("series: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", besteUnsere, besteBasis,
                besteUnsere / besteBasis);

    // The same week after ten years of history, against one year; the two
    // databases take turns.
    size_t eintraegeZehn = 0;
    std::vector<double> ein, zehn;
    auto andere = std::make_unique<TDBase>(zehnJahre);
    for (int runde = 0; runde < runden; ++runde) {
        std::swap(DBase, andere);
        zehn.push_back(unsereWoche(montag, eintraegeZehn));
        std::swap(DBase, andere);
        ein.push_back(unsereWoche(montag, eintraege));
    }
    const double besteEin = median(ein), besteZehn = median(zehn);
    std::printf("series history (the same week, %d against %d single appointments; %zu and %zu appearances): "
                "ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.2)\n",
                kEinzeltermineJeJahr * 11, kEinzeltermineJeJahr * 2, eintraegeZehn, eintraege, besteZehn, besteEin,
                besteZehn / besteEin);
    DBase.reset();
    return 0;
}
