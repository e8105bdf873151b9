// The phone book's list: its one query over customers, staff and suppliers
// filled into the window's list, against the same query through the C API,
// in one run.
//
// Database: a generated benchmark database with 10,000 customers, to which
// 200 suppliers and 50 staff members are added, in a temporary folder.
// Ours: the phone book opened once through the registry; then per round
// its list filled anew (the query as built by telefonbuchU, the rows into
// the list's model, the kind text of each row, the view painted), once
// unfiltered and once for the letters "M".
// Baseline: the same two query texts with the same bound values prepared,
// stepped over every row, the nine shown columns read as QStrings,
// finalized.
// Each side runs 7 times, alternating; the medians are compared.
// Target: ratio <= 3.
#include "BenchMedian.h"
#include "BenchSpalten.h"
#include "BenchStart.h"
#include "telefonbuchU.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_Puffer.h"
#include "uDemoDaten.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "ufrmBesitzer.h"
#include "ufrmTelefonbuch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

const int kKunden = benchGroesse(10000, 1000);
constexpr int kLieferanten = 200;
constexpr int kMitarbeiter = 50;
constexpr int kRunden = 7;  // BENCH_RUNDEN overrides

const std::vector<const char*> kSpalten = {"name", "id", "vorname", "typ", "telefon", "telefonprivat",
                                          "telefonhandy", "fax", "email"};

qint64 leseAlles(sqlite3* db, const TSqlBedingung& abfrage)
{
    QList<QByteArray> werte;
    for (const QVariant& wert : abfrage.parameter) werte << wert.toString().toUtf8();
    return leseSpaltenAlsText(db, abfrage.sql.toUtf8(), kSpalten, werte);
}

void ergaenze(TDBase& db)
{
    TTransaktion tr(db);
    for (int i = 1; i <= kLieferanten; ++i)
        db.fuehreSqlAus(QStringLiteral("INSERT INTO lieferant (id, name, zusatz, telefon, ATelefonPrivat, ATelefonHandy, "
                                       "fax, email, papierkorb) VALUES (%1, %2, 'Vertrieb', '04231 %1', '0421 %1', "
                                       "'0170 %1', '04231 9%1', 'info%1@beispiel.de', 0)")
                            .arg(QString::number(100000 + i), sqlText(QStringLiteral("Händler %1").arg(i))));
    for (int i = 1; i <= kMitarbeiter; ++i)
        db.fuehreSqlAus(QStringLiteral("INSERT INTO mitarbeiter (id, nr, name, vorname, telefon, telefonhandy, email, "
                                       "papierkorb) VALUES (%1, '%2', %3, 'Kai', '04231 5%2', '0151 %2', 'ma%2@beispiel.de', 0)")
                            .arg(QString::number(200000 + i), QString::number(i), sqlText(QStringLiteral("Mitarbeiter %1").arg(i))));
    tr.bestaetige();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    richteDeutschesFormatEin();
    QTemporaryDir ordner;
    erzeugeDemoDatenbankDatei(ordner.filePath(QStringLiteral("bench.db3")), benchUmfang(kKunden, 0, 0));
    DBase = std::make_unique<TDBase>(ordner.filePath(QStringLiteral("bench.db3")));
    ergaenze(*DBase);
    puffer_Personentypen(*DBase);
    sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
    nRechte = nAlleRechte;
    registriereAdressenFenster();

    auto* fenster = qobject_cast<TfrmTelefonbuch*>(oeffneArbeitsfenster(kFensterTelefonbuch));
    fenster->resize(1100, 700);
    fenster->show();
    QApplication::processEvents();
    auto* suche = fenster->findChild<QLineEdit*>(QStringLiteral("editSuche"));

    TTelefonbuchFilter alle;
    TTelefonbuchFilter mitM;
    mitM.suchtext = QStringLiteral("M");
    const TSqlBedingung abfrageAlle = baueTelefonbuchSQL(alle);
    const TSqlBedingung abfrageM = baueTelefonbuchSQL(mitM);

    qint64 summe = 0;
    int zeilenAlle = 0, zeilenM = 0;
    std::vector<double> rundenUnsere, rundenBasis;
    const int runden = benchRunden(kRunden);
    for (int runde = 0; runde < runden; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        suche->clear();
        fenster->fuelleListe();
        fenster->repaint();
        zeilenAlle = fenster->liste()->anzahl();
        suche->setText(QStringLiteral("M"));   // fills the list for "M"
        fenster->repaint();
        zeilenM = fenster->liste()->anzahl();
        QApplication::processEvents();
        rundenUnsere.push_back(uhr.nsecsElapsed() / 1e6);

        uhr.restart();
        summe += leseAlles(DBase->handle(), abfrageAlle);
        summe += leseAlles(DBase->handle(), abfrageM);
        rundenBasis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("bench_phonebook (%d customers, %d suppliers, %d staff; %d rows, %d for \"M\"; checksum %lld)\n", kKunden,
                kLieferanten, kMitarbeiter, zeilenAlle, zeilenM, static_cast<long long>(summe));
    const double mittelUnsere = median(rundenUnsere);
    const double mittelBasis = median(rundenBasis);
    std::printf("phonebook: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", mittelUnsere, mittelBasis,
                mittelUnsere / mittelBasis);
    fenster->schliesseFenster();
    DBase.reset();
    return 0;
}
