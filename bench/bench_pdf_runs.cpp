// The unattended PDF run of invoices, mode 1: unbilled invoices of five
// lines each written into one file, billing each (number, billed flag, first
// print date) inside the run's transaction and archiving each invoice,
// against drawing the same text runs directly with QPdfWriter and QPainter
// plus the same billing writes through the SQLite C API in one transaction.
// Run for 300 and for 600 invoices: the second line shows how the time
// grows when the invoices double.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "BenchTextLaeufe.h"
#include "auftragNeuU.h"
#include "auftragPostenU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uPdfLauf.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

const int kRechnungen = benchGroesse(300, 20);
constexpr int kZeilen = 5;

void setzeEinstellungen(const QString& datenPfad)
{
    // The trailing slash is needed because the run's archive folder is built as sDatenPfad +
    // "gedruckt" with no separator in between.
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
    RechNrAuto = 1;
    Basiswaehrung = QStringLiteral("EUR");
    Mahnstufe = {14, 28, 42, 56};
    Summe1 = QStringLiteral("Nettobetrag");
    Summe2 = QStringLiteral("Umsatzsteuer");
    Summe3 = QStringLiteral("Rechnungsbetrag");
    Summe4 = QStringLiteral("Rechnungsbetrag minus Skonto");
    // The working date is today; legeRechnungenAn uses it as each invoice's date and billeDirekt
    // writes it as the billing and print date.
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate::currentDate()));
}

// Unbilled invoices of five catalogue lines each for the demo's customers.
std::vector<qint64> legeRechnungenAn(TDBase& db, int anzahl)
{
    // Takes the first kZeilen catalogue services not in the wastebasket, so each invoice gets five
    // lines only if at least five such services exist.
    std::vector<qint64> leistungen;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT id FROM leistungen WHERE papierkorb = 0 ORDER BY id LIMIT ?1"),
                                   {kZeilen});
         !t->istEnde(); t->naechster())
        leistungen.push_back(t->feldAlsInt64("id"));
    // Up to 50 customers are cycled through by index: with 50 of them, invoice 51 (i = 50) goes to
    // the first customer again.
    std::vector<qint64> kunden;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT id FROM besitzer ORDER BY id LIMIT 50")); !t->istEnde();
         t->naechster())
        kunden.push_back(t->feldAlsInt64("id"));
    std::vector<qint64> ids;
    for (int i = 0; i < anzahl; ++i) {
        TAuftrag a;
        a.idKunde = kunden[size_t(i) % kunden.size()];
        a.bezeichnung = QStringLiteral("Rechnung");
        a.termin = tdArbeitsdatum.datum;
        a.auftragstyp = 10;
        a.beschlagEintragen = false;
        const TAufResult e = erstelleAuftrag(db, a);
        // Each service becomes one line with quantity z % 3 + 1, giving 1, 2, 3, 1, 2 for the five
        // lines; the first id of e.vbIds is passed when there is one, otherwise 0.
        for (size_t z = 0; z < leistungen.size(); ++z)
            fuegePostenHinzu(db, e.id, e.vbIds.empty() ? 0 : e.vbIds.front(), 1, leistungen[z], double(z % 3 + 1));
        ids.push_back(e.id);
    }
    return ids;
}

// The billing writes of the run, straight through the C API.
bool billeDirekt(const QString& datei, const std::vector<qint64>& ids)
{
    // Opens its own connection to the file; miss resets DBase before calling this, so no other
    // connection of the process holds the file.
    sqlite3* db = nullptr;
    if (sqlite3_open(datei.toUtf8().constData(), &db) != SQLITE_OK) return false;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* nummer = nullptr;
    sqlite3_stmt* auftrag = nullptr;
    // ?1 fills both id and r_nr, so each number row gets the same value in both columns.
    sqlite3_prepare_v2(db, "INSERT INTO rechnungsnr (id, rechnungsnr, r_nr) VALUES (?1, ?2, ?1)", -1, &nummer, nullptr);
    sqlite3_prepare_v2(db,
                       "UPDATE auftrag SET abgerechnet = -1, abgerechnetam = ?1, gedrucktam = ?1, rechnungsnr = ?2"
                       " WHERE id = ?3",
                       -1, &auftrag, nullptr);
    // Either failed prepare makes ok false; the loop then stops at once, and any failed step stops
    // it too, so the whole transaction is rolled back rather than half applied.
    bool ok = nummer && auftrag;
    // nr is raised before use, so the first invoice gets 900001 and the text "RE900001", the
    // second "RE900002".
    int nr = 900000;
    for (qint64 id : ids) {
        if (!ok) break;
        const QByteArray text = QByteArray("RE") + QByteArray::number(++nr);
        sqlite3_bind_int(nummer, 1, nr);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is destroyed at the end of each
        // pass.
        sqlite3_bind_text(nummer, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(nummer) == SQLITE_DONE;
        sqlite3_reset(nummer);
        // ?1 sets both abgerechnetam and gedrucktam to the same working date.
        sqlite3_bind_double(auftrag, 1, tdArbeitsdatum.datum);
        sqlite3_bind_text(auftrag, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(auftrag, 3, id);
        ok = ok && sqlite3_step(auftrag) == SQLITE_DONE;
        sqlite3_reset(auftrag);
    }
    sqlite3_finalize(nummer);
    sqlite3_finalize(auftrag);
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

// Results of one call of miss: medians in milliseconds for the run and the baseline, plus the page
// count of the last run.
struct TMessung {
    double unsere = 0;             // medians of the rounds
    double grundlinie = 0;
    int seiten = 0;
};

// The medians of five rounds (BENCH_RUNDEN overrides), each on a fresh copy
// of the unbilled database.
bool miss(const QString& vorrat, const std::vector<qint64>& ids, const QString& ordner, TMessung& m)
{
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 5;
    anfrage.formular = 7;
    for (qint64 id : ids) anfrage.auftraege.push_back({id, QStringLiteral("Rechnung")});
    TPdfLauf lauf;
    lauf.vorlage = sProgPfad + QStringLiteral("reports/original/lstRechnung.qr2");
    std::vector<double> unsere, grundlinie;
    // Every round starts from a new copy of the stock file, so both sides always bill invoices
    // that are still unbilled.
    for (int runde = 0; runde < benchRunden(5); ++runde) {
        const QString datei = ordner + QStringLiteral("/lauf.db3");
        QFile::remove(datei);
        QFile::copy(vorrat, datei);
        QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
        DBase = std::make_unique<TDBase>(datei);
        // Clears the previous round's archived invoices so each round archives into an empty
        // folder.
        QDir(sDatenPfad + QStringLiteral("gedruckt")).removeRecursively();
        QElapsedTimer uhr;
        uhr.start();
        const TPdfLaufErgebnis e = fuehrePdfLaufAus(*DBase, anfrage, lauf);
        // A run that produced no output ends the whole measurement with false before its time is
        // recorded.
        if (!e.lauf.ausgegeben) return false;
        unsere.push_back(double(uhr.nsecsElapsed()) / 1e6);
        m.seiten = int(e.lauf.dokument.seiten.size());
        // Closes the connection before the file is replaced and before billeDirekt opens it.
        DBase.reset();

        // The text runs are taken from the run's own document outside the clock, so the baseline
        // draws exactly the same text.
        const std::vector<TLauf> laeufe = textLaeufe(e.lauf.dokument);
        QFile::remove(datei);
        QFile::copy(vorrat, datei);
        QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
        // The baseline time covers drawing the PDF and the billing writes together, as the run's
        // time covers both.
        uhr.restart();
        zeichneLaeufe(laeufe, ordner + QStringLiteral("/baseline.pdf"));
        if (!billeDirekt(datei, ids)) return false;
        grundlinie.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    m.unsere = median(unsere);
    m.grundlinie = median(grundlinie);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir ordner;
    // The demo database is expected next to the executable; without it the benchmark stops with
    // exit code 1.
    const QString quelle = QCoreApplication::applicationDirPath() + QStringLiteral("/tarnisel_demo.db3");
    const QString vorrat = ordner.filePath(QStringLiteral("vorrat.db3"));
    if (!QFile::copy(quelle, vorrat)) {
        std::fprintf(stderr, "demo database missing: %s\n", qPrintable(quelle));
        return 1;
    }
    QFile::setPermissions(vorrat, QFile::ReadOwner | QFile::WriteOwner);
    setzeEinstellungen(ordner.path());
    // The invoices are created once in the stock copy; every round of every measurement copies
    // from this state.
    DBase = std::make_unique<TDBase>(vorrat);
    ladeMandant(*DBase, 1, Mandant);
    // Twice the invoice count is created so the single run can use the first half and the doubled
    // run all of them.
    const std::vector<qint64> alle = legeRechnungenAn(*DBase, 2 * kRechnungen);
    DBase.reset();

    const std::vector<qint64> haelfte(alle.begin(), alle.begin() + kRechnungen);
    TMessung einfach, doppelt;
    // Warm-up: fonts and the first queries are not what is measured.
    {
        TMessung warm;
        // Three invoices warm fonts and queries; the result in warm is discarded.
        if (!miss(vorrat, std::vector<qint64>(alle.begin(), alle.begin() + 3), ordner.path(), warm)) return 1;
    }
    if (!miss(vorrat, haelfte, ordner.path(), einfach) || !miss(vorrat, alle, ordner.path(), doppelt)) {
        std::fprintf(stderr, "run failed\n");
        return 1;
    }
    std::printf("pdf_runs (%d unbilled invoices of %d lines, mode 1, %d pages): ours %.1f ms, baseline %.1f ms, "
                "ratio %.2f\n",
                kRechnungen, kZeilen, einfach.seiten, einfach.unsere, einfach.grundlinie,
                einfach.unsere / einfach.grundlinie);
    // Growth divides the doubled run's median by the single run's: 600 invoices taking twice the
    // time of 300 would print 2.00x.
    std::printf("pdf_runs doubled (%d invoices, %d pages): ours %.1f ms, baseline %.1f ms, ratio %.2f, "
                "growth %.2fx\n",
                2 * kRechnungen, doppelt.seiten, doppelt.unsere, doppelt.grundlinie, doppelt.unsere / doppelt.grundlinie,
                doppelt.unsere / einfach.unsere);
    return 0;
}
