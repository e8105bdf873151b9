// 300 unbilled invoices of the demo database printed to one PDF through the
// print path, which bills them (data, template, invoice filler with its
// queries, the invoice number drawn and the order billed, layout, PDF, the
// archive of each invoice; journal on), against the same billing writes
// through the C API (per invoice the number row and the order's UPDATEs, all
// in one transaction) and drawing the same text runs directly with
// QPdfWriter and QPainter (positions taken from our pages beforehand).
//
// Database: the demo database, in which 300 invoices are made unbilled again
// (title "Ihre Rechnung", no number, never printed); each round starts from
// a fresh copy of it, on either side.
// The two sides take turns over 7 rounds; the medians and the median of the
// rounds' ratios are printed.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "BenchTextLaeufe.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDruckLauf.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uTranslate.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

const int kRechnungen = benchGroesse(300, 20);
const int kRunden = benchRunden(7);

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
    RechNrAuto = 1;
    RechKreis = QStringLiteral("RE");
    RechStart = 10000;
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate::currentDate()));
}

// The demo database with 300 of its invoices unbilled again; their ids.
std::vector<qint64> bereiteVor(const QString& quelle, const QString& ziel)
{
    QFile::copy(quelle, ziel);
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    TDBase db(ziel);
    std::vector<qint64> ids;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT id FROM auftrag WHERE auftragstyp = 10 AND abgerechnet = -1 "
                                                  "ORDER BY id LIMIT ?1"),
                                   {kRechnungen});
         !t->istEnde(); t->naechster())
        ids.push_back(t->feldAlsInt64("id"));
    TTransaktion transaktion(db);
    for (qint64 id : ids) {
        db.fuehreSqlAus(QStringLiteral("DELETE FROM rechnungsnr WHERE rechnungsnr = (SELECT rechnungsnr FROM auftrag "
                                       "WHERE id = %1)").arg(id));
        db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezeichnung = 'Ihre Rechnung', abgerechnet = 0, "
                                       "abgerechnetam = NULL, rechnungsnr = NULL, gedrucktam = 0 WHERE id = %1")
                            .arg(id));
    }
    transaktion.bestaetige();
    return ids;
}

QString frischeKopie(const QString& vorlage, const QString& ziel)
{
    QFile::remove(ziel);
    QFile::remove(QString(ziel).replace(QLatin1String(".db3"), QLatin1String(".sql")));
    QFile::copy(vorlage, ziel);
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    return ziel;
}

// The billing writes of the print run, through the C API in one transaction.
void bareAbrechnung(const QString& datei, const std::vector<qint64>& ids)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(QFile::encodeName(datei).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(h, "PRAGMA SYNCHRONOUS=NORMAL; PRAGMA temp_store = MEMORY;", nullptr, nullptr, nullptr);
    const double heute = tdArbeitsdatum.datum;
    sqlite3_stmt* nummer = nullptr;
    sqlite3_stmt* auftrag = nullptr;
    sqlite3_stmt* druck = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO rechnungsnr (id, rechnungsnr, auftragsnr, r_kreis, r_start, r_nr) "
                       "VALUES (?1, 'RE' || (10000 + ?2), (SELECT auftragsnr FROM auftrag WHERE id = ?3), 'RE', "
                       "10000, ?2)",
                       -1, &nummer, nullptr);
    sqlite3_prepare_v2(h,
                       "UPDATE auftrag SET zahlungsart = 'Überweisung', skontotage = 14, skontoprozent = 0, "
                       "skontoBetrag = 0, skontoText = '', rechnungsnr = 'RE' || (10000 + ?2), abgerechnet = -1, "
                       "abgerechnetam = ?1 WHERE id = ?3",
                       -1, &auftrag, nullptr);
    sqlite3_prepare_v2(h, "UPDATE auftrag SET gedrucktam = ?1 WHERE id = ?2", -1, &druck, nullptr);
    sqlite3_stmt* hoechste = nullptr;
    sqlite3_prepare_v2(h, "SELECT max(r_nr), max(id) FROM rechnungsnr", -1, &hoechste, nullptr);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_step(hoechste);
    qint64 nr = sqlite3_column_int64(hoechste, 0);
    qint64 zeile = sqlite3_column_int64(hoechste, 1);
    sqlite3_finalize(hoechste);
    for (qint64 id : ids) {
        ++nr;
        sqlite3_bind_int64(nummer, 1, ++zeile);
        sqlite3_bind_int64(nummer, 2, nr);
        sqlite3_bind_int64(nummer, 3, id);
        sqlite3_step(nummer);
        sqlite3_reset(nummer);
        sqlite3_bind_double(auftrag, 1, heute);
        sqlite3_bind_int64(auftrag, 2, nr);
        sqlite3_bind_int64(auftrag, 3, id);
        sqlite3_step(auftrag);
        sqlite3_reset(auftrag);
        sqlite3_bind_double(druck, 1, heute);
        sqlite3_bind_int64(druck, 2, id);
        sqlite3_step(druck);
        sqlite3_reset(druck);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(nummer);
    sqlite3_finalize(auftrag);
    sqlite3_finalize(druck);
    sqlite3_close(h);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir ordner;
    const QString demo = QCoreApplication::applicationDirPath() + QStringLiteral("/tarnisel_demo.db3");
    if (!QFile::exists(demo)) {
        std::fprintf(stderr, "demo database missing: %s\n", qPrintable(demo));
        return 1;
    }
    setzeEinstellungen(ordner.path());
    const QString vorlage = ordner.filePath(QStringLiteral("unberechnet.db3"));
    const std::vector<qint64> ids = bereiteVor(demo, vorlage);

    TDruckAnfrage anfrage;
    anfrage.druckTyp = 5;
    anfrage.formular = 7;
    for (qint64 id : ids) anfrage.auftraege.push_back({id, QStringLiteral("Rechnung")});
    TDruckAuftragsDaten auftrag;
    auftrag.formular = 7;
    auftrag.ausgabe = TAusgabeArt::Pdf;
    auftrag.titel = QStringLiteral("Rechnung");
    auftrag.vorlage = sProgPfad + QStringLiteral("reports/original/lstRechnung.qr2");

    // Warm-up: fonts and the first queries are not what is measured.
    {
        DBase = std::make_unique<TDBase>(frischeKopie(vorlage, ordner.filePath(QStringLiteral("warm.db3"))));
        ladeMandant(*DBase, 1, Mandant);
        TDruckAnfrage klein = anfrage;
        klein.auftraege.resize(3);
        fuehreDruckAus(*DBase, klein, auftrag, {});
        DBase.reset();
    }

    std::vector<double> unsere, grundlinie, verhaeltnis;
    int seiten = 0, anzahl = 0, abgerechnet = 0;
    for (int runde = 0; runde < kRunden; ++runde) {
        QDir(sDatenPfad + QStringLiteral("gedruckt")).removeRecursively();
        DBase = std::make_unique<TDBase>(frischeKopie(vorlage, ordner.filePath(QStringLiteral("unsere.db3"))));
        DBase->setzeJournal(true);
        ladeMandant(*DBase, 1, Mandant);
        QElapsedTimer uhr;
        uhr.start();
        const TDruckLaufErgebnis e = fuehreDruckAus(*DBase, anfrage, auftrag, {});
        if (!e.ausgegeben) return 1;
        unsere.push_back(double(uhr.nsecsElapsed()) / 1e6);
        abgerechnet = int(DBase->oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM auftrag WHERE abgerechnet = -1 "
                                                              "AND bezeichnung = 'Ihre Rechnung'"))
                              ->feldAlsInt("n"));
        DBase.reset();

        const std::vector<TLauf> laeufe = textLaeufe(e.dokument);
        seiten = int(e.dokument.seiten.size());
        anzahl = int(laeufe.size());
        const QString basis = frischeKopie(vorlage, ordner.filePath(QStringLiteral("basis.db3")));
        uhr.restart();
        bareAbrechnung(basis, ids);
        zeichneLaeufe(laeufe, ordner.filePath(QStringLiteral("baseline.pdf")));
        grundlinie.push_back(double(uhr.nsecsElapsed()) / 1e6);
        verhaeltnis.push_back(unsere.back() / grundlinie.back());
    }
    std::printf("invoices (%d invoices billed and printed: %d, %d pages, %d text runs, PDF and archive, %d rounds): "
                "ours %.1f ms, baseline %.1f ms, ratio %.2f\n",
                int(anfrage.auftraege.size()), abgerechnet, seiten, anzahl, kRunden, median(unsere),
                median(grundlinie), median(verhaeltnis));
    return 0;
}
