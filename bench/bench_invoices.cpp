// 300 invoices of the demo database printed to one PDF through the print
// path (data, template, invoice filler with its queries, layout, PDF, the
// archive of each invoice), against drawing the same text runs directly with
// QPdfWriter and QPainter (positions taken from our pages beforehand).
#include "BenchTextLaeufe.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uDruckLauf.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uTranslate.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRechnungen = 300;

void setzeEinstellungen(const QString& datenPfad)
{
    sDatenPfad = datenPfad + QLatin1Char('/');
    sProgPfad = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    sReportPfad = QStringLiteral("reports");
    sOriginalPfad = QStringLiteral("reports/original");
    nabrechnungstyp = 0;
    Nachkommastellen = 2;
    Umsatzsteuer = true;
    offeneRechnungen = true;
    PferdStall = 1;
    Hauptwaehrung = 1;
    Eurofaktor1 = 1;
    Basiswaehrung = QStringLiteral("EUR");
    Mahnstufe = {14, 28, 42, 56};
    Summe1 = QStringLiteral("Nettobetrag");
    Summe2 = QStringLiteral("Umsatzsteuer");
    Summe3 = QStringLiteral("Rechnungsbetrag");
    Summe4 = QStringLiteral("Rechnungsbetrag minus Skonto");
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate::currentDate()));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir ordner;
    const QString quelle = QCoreApplication::applicationDirPath() + QStringLiteral("/tarnisel_demo.db3");
    const QString datei = ordner.filePath(QStringLiteral("demo.db3"));
    if (!QFile::copy(quelle, datei)) {
        std::fprintf(stderr, "demo database missing: %s\n", qPrintable(quelle));
        return 1;
    }
    QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
    DBase = std::make_unique<TDBase>(datei);
    setzeEinstellungen(ordner.path());
    ladeMandant(*DBase, 1, Mandant);

    TDruckAnfrage anfrage;
    anfrage.druckTyp = 5;
    anfrage.formular = 7;
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT id FROM auftrag WHERE auftragstyp = 10 AND abgerechnet = -1"
                                                       " ORDER BY id LIMIT ?1"),
                                        {kRechnungen});
    for (; !t->istEnde(); t->naechster()) anfrage.auftraege.push_back({t->feldAlsInt64("id"), QStringLiteral("Rechnung")});
    TDruckAuftragsDaten auftrag;
    auftrag.formular = 7;
    auftrag.ausgabe = TAusgabeArt::Pdf;
    auftrag.titel = QStringLiteral("Rechnung");
    auftrag.vorlage = sProgPfad + QStringLiteral("reports/original/lstRechnung.qr2");

    // Warm-up: fonts and the first queries are not what is measured.
    {
        TDruckAnfrage klein = anfrage;
        klein.auftraege.resize(3);
        fuehreDruckAus(*DBase, klein, auftrag, {});
    }

    // The machine may be busy: the best of three rounds of each counts.
    double unsere = 1e12, grundlinie = 1e12;
    int seiten = 0, anzahl = 0;
    for (int runde = 0; runde < 3; ++runde) {
        QDir(sDatenPfad + QStringLiteral("gedruckt")).removeRecursively();
        QElapsedTimer uhr;
        uhr.start();
        const TDruckLaufErgebnis e = fuehreDruckAus(*DBase, anfrage, auftrag, {});
        if (!e.ausgegeben) return 1;
        unsere = std::min(unsere, double(uhr.nsecsElapsed()) / 1e6);

        const std::vector<TLauf> laeufe = textLaeufe(e.dokument);
        seiten = int(e.dokument.seiten.size());
        anzahl = int(laeufe.size());

        uhr.restart();
        zeichneLaeufe(laeufe, ordner.filePath(QStringLiteral("baseline.pdf")));
        grundlinie = std::min(grundlinie, double(uhr.nsecsElapsed()) / 1e6);
    }
    std::printf("invoices (%d invoices, %d pages, %d text runs, PDF and archive): ours %.1f ms, baseline %.1f ms, "
                "ratio %.2f\n",
                int(anfrage.auftraege.size()), seiten, anzahl, unsere, grundlinie, unsere / grundlinie);
    DBase.reset();
    return 0;
}
