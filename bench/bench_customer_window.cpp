// Opening the customer window on 20,000 customers until its list is shown,
// then typing a search of three letters, against the bare SELECTs of the
// same rows through the C API, in one run.
//
// Database: a generated benchmark database (20,000 customers, as many
// horses, no orders) in a temporary folder.
// Ours: the window opened through the registry (controls, combos, side
// menu, the list query and its model), shown and painted; then "M", "e",
// "y" typed into the search field, each filling the list anew and painting
// it; the window closed.
// Baseline: the window's list query (the columns it shows, sorted by name
// and first name with the same German collation) of all live customers and
// of the names beginning with "M", "Me" and "Mey" (folded as the program
// folds: the range of the folded key of the name, which has its index), each
// prepared, stepped over every row and the twelve list columns read as
// QStrings, then finalized.
// Each side runs 7 times, alternating; the medians are compared.
// Target: ratio <= 3.
#include "BenchMedian.h"
#include "BenchSpalten.h"
#include "BenchStart.h"
#include "VL_Menu.h"
#include "besitzerListeU.h"
#include "uDB.h"
#include "uDB_Suche.h"
#include "uDemoDaten.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "ufrmBesitzer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

const int kKunden = benchGroesse(20000, 1000);
constexpr int kRunden = 7;  // BENCH_RUNDEN overrides

const std::vector<const char*> kSpalten = {"name", "id", "kundennr", "vorname", "strasse", "land",
                                          "plz", "ort", "telefon", "status", "email", "zahlungsweise"};

// The list query the window runs for a search text (the shown columns, the
// same order and collation), its values bound as texts.
qint64 leseAlles(sqlite3* db, const QString& suchtext)
{
    TBesitzerListenFilter filter;
    filter.nurListenSpalten = true;
    filter.suchtext = suchtext;
    const TSqlAbfrage abfrage = baueBesitzerListenSQL(*DBase, filter);
    QList<QByteArray> werte;
    for (const QVariant& wert : abfrage.parameter)
        werte << wert.toString().toUtf8();
    return leseSpaltenAlsText(db, abfrage.sql.toUtf8(), kSpalten, werte);
}

void tippe(QWidget* ziel, QChar zeichen)
{
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
    QApplication::sendEvent(ziel, &los);
}

void zeichne(QWidget* fenster)
{
    fenster->repaint();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.db3"));
    erzeugeDemoDatenbankDatei(datei, benchUmfang(kKunden, kKunden, 0));
    DBase = std::make_unique<TDBase>(datei);
    sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
    nRechte = nAlleRechte;
    registriereAdressenFenster();

    qint64 summe = 0;
    int zeilen = 0;
    std::vector<double> unsere, basis;
    const int runden = benchRunden(kRunden);
    for (int runde = 0; runde < runden; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        {
            auto* fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(kFensterAdressen));
            fenster->resize(1000, 700);
            fenster->show();
            zeichne(fenster);
            auto* suche = fenster->findChild<QLineEdit*>(QStringLiteral("editSuche"));
            suche->setFocus();
            for (const QChar c : QStringLiteral("Mey")) {
                tippe(suche, c);
                zeichne(fenster);
            }
            zeilen = fenster->hauptliste()->anzahl();
            fenster->schliesseFenster();
            QApplication::processEvents();
        }
        unsere.push_back(uhr.nsecsElapsed() / 1e6);

        uhr.restart();
        for (const char* anfang : {"", "M", "Me", "Mey"})
            summe += leseAlles(DBase->handle(), QString::fromLatin1(anfang));
        basis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("bench_customer_window (%d customers; window opened, list shown, \"Mey\" typed: %d rows; checksum %lld)\n",
                kKunden, zeilen, static_cast<long long>(summe));
    const double besteUnsere = median(unsere), besteBasis = median(basis);
    std::printf("customer_window: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", besteUnsere, besteBasis,
                besteUnsere / besteBasis);
    DBase.reset();
    return 0;
}
