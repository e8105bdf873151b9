// Opening the orders window and choosing "* Alle *" of 260,000 orders (100
// times the demo) until its list is shown and painted, against the bare
// SELECT of the same rows through the C API, in one run.
//
// Database: a generated benchmark database (26,000 customers, 39,000
// horses, 260,000 orders over five years with their lines) in a temporary
// folder.
// Ours: the window opened through the registry and shown with the list of
// the working month (timed apart: "opening"), then, timed, "* Alle *"
// chosen in the month and the year box as a user does (the light query of
// the ids and summed columns of every order, the sums, the first window of
// rows with state pictures) until the list is painted; then closed (not
// measured).
// Read at once: the same, with the list reading every row at once (as it
// did before it read in windows), for comparison.
// Baseline: the SQL text of the "* Alle *" list with the same parameters
// prepared, stepped over every row with the list's fifteen source columns
// read (texts as QStrings), then finalized.
// Each side runs 5 times (BENCH_RUNDEN overrides), in turns; the medians
// are compared.
// Target: ours < 500 ms; the ratio to the baseline is printed beside it.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "auftragListeU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDemoDaten.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uAuftragsRegistrierung.h"
#include "uRechte.h"
#include "uSettings.h"
#include "ufrmAuftrag.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

const int kAuftraege = benchGroesse(260000, 3000);
constexpr int kRunden = 5;  // BENCH_RUNDEN overrides

const char* const kSpalten[] = {"sAuftyp",  "id",         "termin",      "uhrzeit",      "auftragsnr",
                                "rechnungsnr", "arbeitsdauer", "rechbetrag", "skonto",  "gedrucktam",
                                "davonbezahlt", "bezahltam", "waehrung",   "bezahltwie", "adresse"};

bool istText(const char* spalte)
{
    for (const char* t : {"sAuftyp", "auftragsnr", "rechnungsnr", "adresse"})
        if (qstrcmp(t, spalte) == 0)
            return true;
    return false;
}

qint64 leseAlles(sqlite3* db, const TAuftragSQL& abfrage)
{
    const QByteArray sql = abfrage.sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    for (int i = 0; i < abfrage.parameter.size(); ++i)
        sqlite3_bind_int64(st, i + 1, abfrage.parameter[i].toLongLong());
    std::vector<std::pair<int, bool>> spalten;
    for (const char* spalte : kSpalten)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (qstricmp(sqlite3_column_name(st, c), spalte) == 0) {
                spalten.emplace_back(c, istText(spalte));
                break;
            }
    qint64 summe = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (const auto& [c, text] : spalten) {
            if (text) {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                summe += QString::fromUtf8(p, sqlite3_column_bytes(st, c)).size();
            } else {
                summe += qint64(sqlite3_column_double(st, c));
            }
        }
    sqlite3_finalize(st);
    return summe;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.db3"));
    erzeugeDemoDatenbankDatei(datei, benchUmfang(kAuftraege / 10, kAuftraege * 3 / 20, kAuftraege));
    DBase = std::make_unique<TDBase>(datei);
    sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
    ladeSettings(*DBase);
    puffer_Zahlungsarten(*DBase);
    ladeTagUndMonatsnamen();
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
    nRechte = nAlleRechte;
    registriereAuftragsFenster();

    // The boxes of the list part, found by their objectName before the clock runs.
    const auto box = [](TfrmAuftrag* fenster, const char* name) {
        return fenster->liste()->findChild<QComboBox*>(QLatin1String(name));
    };
    const auto waehleAlle = [](QComboBox* monat, QComboBox* jahr) {
        monat->setCurrentIndex(0);
        jahr->setCurrentIndex(0);
        Q_EMIT jahr->activated(0);
    };

    qint64 summe = 0;
    int zeilen = 0;
    std::vector<double> rundenUnsere, rundenEinmal, rundenBasis, rundenOeffnen;
    const int runden = benchRunden(kRunden);
    for (int runde = 0; runde < runden; ++runde) {
        QElapsedTimer uhr;
        for (const bool einmal : {false, true}) {
            TfrmAuftrag::listenStand().kontext = {};
            uhr.start();
            auto* fenster = qobject_cast<TfrmAuftrag*>(oeffneArbeitsfenster(kFensterVorgaenge));
            if (einmal)
                fenster->liste()->findChild<TListenAnsicht*>(QStringLiteral("lstvAuftraege"))
                    ->modell()
                    ->setzeStueckweise(0);
            fenster->resize(1000, 700);
            fenster->show();
            fenster->repaint();
            QApplication::processEvents();
            if (!einmal)
                rundenOeffnen.push_back(uhr.nsecsElapsed() / 1e6);
            QComboBox* monat = box(fenster, "cmbMonat");
            QComboBox* jahr = box(fenster, "cmbJahr");
            uhr.restart();
            waehleAlle(monat, jahr);
            fenster->repaint();
            QApplication::processEvents();
            (einmal ? rundenEinmal : rundenUnsere).push_back(uhr.nsecsElapsed() / 1e6);
            zeilen = fenster->liste()->anzahlAuftraege();
            fenster->schliesseFenster();
            QApplication::processEvents();
        }

        TAuftragListenStand stand;
        stand.monat = 0;
        stand.jahr = 1997;
        TAuftragAbfrage abfrage = auftragAbfrageAusStand(stand);
        abfrage.sortierung = QStringLiteral("auftragsnr ASC");
        abfrage.spalten = auftragsListenSpalten();
        const TAuftragSQL sql = baueAuftragSQL(*DBase, abfrage);
        uhr.restart();
        summe += leseAlles(DBase->handle(), sql);
        rundenBasis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("bench_orders_window (%d orders over five years, \"* Alle *\": %d rows listed; checksum %lld; "
                "%d rounds)\n",
                kAuftraege, zeilen, static_cast<long long>(summe), runden);
    const double mittelUnsere = median(rundenUnsere);
    const double mittelEinmal = median(rundenEinmal);
    const double mittelBasis = median(rundenBasis);
    std::printf("orders_window: ours %.1f ms (target < 500 ms: %s), baseline %.1f ms, ratio %.2f\n", mittelUnsere,
                mittelUnsere < 500 ? "met" : "not met", mittelBasis, mittelUnsere / mittelBasis);
    std::printf("orders_window: every row read at once %.1f ms, ratio %.2f to the baseline\n", mittelEinmal,
                mittelEinmal / mittelBasis);
    std::printf("orders_window: opening the window on the working month (before the choice) %.1f ms\n",
                median(rundenOeffnen));
    DBase.reset();
    return 0;
}
