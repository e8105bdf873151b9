// A 3-band report (page header, detail, page footer) of 2,000 records with
// two-line memos laid out and written as PDF, against drawing the same text
// runs directly with QPdfWriter and QPainter (positions computed beforehand).
// The two sides take turns over 9 rounds; the medians and the median of the
// rounds' ratios are printed.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "BenchTextLaeufe.h"
#include "uReport.h"
#include "uReportAusgabe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kDatensaetze = benchGroesse(2000, 200);
const int kRunden = benchRunden(9);

// The names QRLabel1, QRLabel2 and Memo1 must match the lookups in TFueller::datensatz.
const char* kVorlage =
    "TARNISEL-VORLAGE 1\n"
    "seite format=A4 rand=10,10,10,10\n"
    "band art=seitenkopf hoehe=12\n"
    "label name=lblTitel x=0 y=0 b=120 h=8 text=\"Pferde-Liste\" groesse=14 stil=fett\n"
    "band art=detail hoehe=10 dehnen=ja\n"
    "label name=QRLabel1 x=0 y=0 b=15 h=5 groesse=9\n"
    "label name=QRLabel2 x=15 y=0 b=50 h=5 groesse=9\n"
    "memo name=Memo1 x=65 y=0 b=125 h=8 groesse=9 dehnen=ja\n"
    "band art=seitenfuss hoehe=8\n"
    "label name=lblFuss x=0 y=2 b=190 h=5 text=\"Tarnisel\" groesse=7 ausrichtung=rechts\n";

// Supplies the detail rows: `nr` counts the records handed out so far, so starting it at
// kDatensaetze - 50 yields the last 50 records only.
class TFueller : public TReportEreignisse {
public:
    int nr = 0;
    void datensatz(TReport& r, bool& weitere) override
    {
        // The call that finds nr == kDatensaetze ends the report without touching any component;
        // with 2000 records, calls with nr 0 to 1999 fill records 1 to 2000.
        weitere = nr < kDatensaetze;
        if (!weitere) return;
        r.komponente(QStringLiteral("QRLabel1"))->text = QString::number(nr + 1);
        r.komponente(QStringLiteral("QRLabel2"))->text = QStringLiteral("Stute Nr. %1").arg(nr + 1);
        TKomponente* memo = r.komponente(QStringLiteral("Memo1"));
        // The second memo line's week count cycles through 4 to 11 (nr % 8 + 4).
        memo->zeilen = {QStringLiteral("Beschlag vorn mit Stollen, Hufe %1 ausgeschnitten").arg(nr),
                        QStringLiteral("nächster Termin in %1 Wochen, Eisen Größe 2").arg(nr % 8 + 4)};
        ++nr;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, since the platform is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    TVorlageErgebnis vorlage = liesVorlage(kVorlage);
    // A template that fails to parse ends the run with exit code 1.
    if (!vorlage) return 1;

    // Warm-up: font loading is not what is measured.
    {
        TReport r(*vorlage.vorlage);
        TFueller f;
        f.nr = kDatensaetze - 50;
        schreibePdf(r.erzeuge(f), ordner.filePath(QStringLiteral("warm.pdf")));
    }

    std::vector<double> unsere, grundlinie, verhaeltnis;
    int seiten = 0, anzahl = 0;
    for (int runde = 0; runde < kRunden; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        TReport report(*vorlage.vorlage);
        TFueller fueller;
        // Our time covers both laying out the report and writing the PDF.
        const TReportDokument dokument = report.erzeuge(fueller);
        if (!schreibePdf(dokument, ordner.filePath(QStringLiteral("ours.pdf")))) return 1;
        unsere.push_back(double(uhr.nsecsElapsed()) / 1e6);

        // The text runs are taken outside both timers, so the baseline measures only drawing
        // already-placed text.
        const std::vector<TLauf> laeufe = textLaeufe(dokument);
        // Overwritten every round; the printed counts are those of the last round.
        seiten = int(dokument.seiten.size());
        anzahl = int(laeufe.size());

        uhr.restart();
        zeichneLaeufe(laeufe, ordner.filePath(QStringLiteral("baseline.pdf")));
        grundlinie.push_back(double(uhr.nsecsElapsed()) / 1e6);
        // The per-round ratio pairs each run with its neighbour, so its median can differ from the
        // ratio of the two medians.
        verhaeltnis.push_back(unsere.back() / grundlinie.back());
    }
    std::printf("report (2000 records, %d pages, %d text runs, PDF, %d rounds): ours %.1f ms, baseline %.1f ms, "
                "ratio %.2f\n",
                seiten, anzahl, kRunden, median(unsere), median(grundlinie), median(verhaeltnis));
    return 0;
}
