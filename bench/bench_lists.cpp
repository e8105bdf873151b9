// The customer list form (the shipped template and its filler) over 5,000
// customers, laid out and written as PDF, against drawing the same text runs
// directly with QPdfWriter and QPainter (positions computed beforehand).
#include "BenchMedian.h"
#include "BenchStart.h"
#include "BenchTextLaeufe.h"
#include "uDB.h"
#include "uDemoDaten.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uReport.h"
#include "uReportAusgabe.h"
#include "uStammlistenFueller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

const int kKunden = benchGroesse(5000, 300);

const QString kListe = QStringLiteral("SELECT * FROM besitzer WHERE (id <> 0) AND (papierkorb = 0) ORDER BY name, id");

TReportDokument kundenListe(const TVorlage& vorlage)
{
    TDBTable daten(kListe, DBase.get());
    TReport report(vorlage);
    TStammlistenFueller fueller(*DBase, &daten, 2);
    return report.erzeuge(fueller);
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
    // The template as installed beside the program.
    TVorlageErgebnis vorlage = ladeVorlage(QCoreApplication::applicationDirPath() + QStringLiteral("/reports/original/lstBesitzer.qr2"));
    if (!vorlage) return 1;

    // Warm-up: font loading is not what is measured.
    schreibePdf(kundenListe(*vorlage.vorlage), ordner.filePath(QStringLiteral("warm.pdf")));

    // The machine may be busy: the median of five rounds of each counts.
    std::vector<double> unsereRunden, grundlinieRunden;
    int seiten = 0, anzahl = 0;
    for (int runde = 0; runde < benchRunden(5); ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        const TReportDokument dokument = kundenListe(*vorlage.vorlage);
        if (!schreibePdf(dokument, ordner.filePath(QStringLiteral("ours.pdf")))) return 1;
        unsereRunden.push_back(double(uhr.nsecsElapsed()) / 1e6);

        const std::vector<TLauf> laeufe = textLaeufe(dokument);
        seiten = int(dokument.seiten.size());
        anzahl = int(laeufe.size());

        uhr.restart();
        zeichneLaeufe(laeufe, ordner.filePath(QStringLiteral("baseline.pdf")));
        grundlinieRunden.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    const double unsere = median(unsereRunden), grundlinie = median(grundlinieRunden);
    std::printf("lists (customer list, %d customers, %d pages, %d text runs, PDF): ours %.1f ms, baseline %.1f ms, ratio %.2f\n",
                kKunden, seiten, anzahl, unsere, grundlinie, unsere / grundlinie);
    return 0;
}
