// Filling the customer window's list, against a bare SELECT of what it
// shows through the C API, in one run.
//
// Database: a generated benchmark database of 20,000 customers (the same
// generator as tarnisel_dbgen --bench 20000 20000 1000), in a temporary
// folder.
// Ours: the program's customer window (TfrmBesitzer), shown offscreen; one
// fill = its fuelleListe (the list query, the rows into the model, the
// selection kept, count and time shown) and the list painting its visible
// rows.
// Baseline: the same list query as text (the twelve shown columns and the
// deactivated flag, in the list's order, sorted by name and first name with
// the same German collation), prepared, sqlite3_step over all rows, the
// twelve shown columns read as text and made QStrings, finalized.
// Each side runs 15 times, alternating; the medians are compared.
// Target: ratio <= 1.5.
#include "BenchMedian.h"
#include "BenchSpalten.h"
#include "BenchStart.h"
#include "besitzerListeU.h"
#include "uDB.h"
#include "uDemoDaten.h"
#include "uGlobal.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "ufrmBesitzer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

const int kKunden = benchGroesse(20000, 1000);
constexpr int kRunden = 15;  // BENCH_RUNDEN overrides

const std::vector<const char*> kSpalten = {"name", "id", "kundennr", "vorname", "strasse", "land",
                                          "plz", "ort", "telefon", "status", "email", "zahlungsweise"};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    richteDeutschesFormatEin();
    QTemporaryDir dir;
    sIniDatei = dir.filePath(QStringLiteral("tarnisel.ini"));
    const QString pfad = dir.filePath(QStringLiteral("bench.db3"));
    erzeugeDemoDatenbankDatei(pfad, benchUmfang(kKunden, kKunden, 1000));
    DBase = std::make_unique<TDBase>(pfad);
    nRechte = nAlleRechte;

    TfrmBesitzer fenster;
    fenster.resize(1000, 700);
    fenster.show();
    QApplication::processEvents();
    TListenAnsicht* liste = fenster.hauptliste();

    TBesitzerListenFilter filter;
    filter.nurListenSpalten = true;
    const QByteArray sql = baueBesitzerListenSQL(*DBase, filter).sql.toUtf8();

    qint64 summe = 0;
    std::vector<double> unsere, basis;
    for (int runde = 0; runde < benchRunden(kRunden); ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        fenster.fuelleListe(false, 0);
        liste->viewport()->repaint();
        unsere.push_back(uhr.nsecsElapsed() / 1e6);
        summe += liste->anzahl();

        uhr.restart();
        summe += leseSpaltenAlsText(DBase->handle(), sql, kSpalten);
        basis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    const double u = median(unsere), b = median(basis);
    std::printf("bench_list_fill (%d customers, the customer window's list, %d rows; checksum %lld)\n", kKunden,
                liste->anzahl(), static_cast<long long>(summe));
    std::printf("list_fill: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.5)\n", u, b, u / b);
    DBase.reset();
    return 0;
}
