// The cash book on ten years of 6,000 cash entries a year (income and
// expenses, two VAT rates, 500 customers, 20 suppliers) plus 2,500 paid
// orders a year of three lines each, in a temporary folder.
//
// (a) The year view (fuelleKassenListe, mode year, the last full year: its
//     opening balance, 6,000 rows, 2,500 order rows with their VAT per rate,
//     sort, sums) against the bare C API: the entries of the year with their
//     customer and supplier, the paid orders of the year with their
//     customer, and one query of the orders' line sums grouped by order and
//     rate, each prepared and stepped with the same columns read (texts made
//     QStrings). Target: ratio <= 3.
// (b) Filling the window's model with that year view (the list built, its
//     lines laid out, the model reset, the cells of the first screen read)
//     against building the list alone. Target: ratio <= 2.
// Medians of 7 alternating runs (BENCH_RUNDEN overrides).
#include "BenchMedian.h"
#include "BenchStart.h"
#include "kassenListeU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uKassenModell.h"
#include "uSchema.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

namespace {

// Ten years in the full run and two in the small one; each year gets its own entries and orders at
// the sizes below.
const int kJahre = benchGroesse(10, 2);
// The first year written; the year view measured is the last one, kErsterJahrgang + kJahre - 1.
constexpr int kErsterJahrgang = 2015;
const int kEintraegeJeJahr = benchGroesse(6000, 300);
const int kAuftraegeJeJahr = benchGroesse(2500, 120);
// The default number of rounds; runden passes it to benchRunden, where a positive BENCH_RUNDEN
// wins and the small run takes 1.
constexpr int kRunden = 7;

int runden()
{
    return benchRunden(kRunden);
}

// OK, DONE and ROW count as success; any other code prints SQLite's message and ends the program
// with exit code 1, so a bad schema or statement stops the bench before any timing.
void pruefe(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// Prepares the whole text (length -1) and exits through pruefe if that fails, so a caller only
// gets a statement that was prepared.
sqlite3_stmt* bereite(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    pruefe(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
    return st;
}

// Steps an insert once and resets it so the same prepared statement can take the next row; each
// caller binds every placeholder again before the next call.
void fuehreAus(sqlite3_stmt* st, sqlite3* db)
{
    pruefe(sqlite3_step(st), db);
    sqlite3_reset(st);
}

// Deterministic rows written straight through the C API in one transaction.
void erzeugeDaten(sqlite3* db)
{
    // All inserts run in one transaction committed at the end, instead of SQLite committing each
    // statement on its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // Customers get ids 1 to 500 and suppliers 1 to 20, the ranges the entries and orders below
    // draw their indexes from, so each non-zero index finds its row in the baseline's joins.
    sqlite3_stmt* kunde = bereite(db, "INSERT INTO besitzer (id, name, vorname, kundennr, papierkorb) VALUES (?, ?, ?, ?, 0)");
    for (int i = 1; i <= 500; ++i) {
        sqlite3_bind_int(kunde, 1, i);
        const QByteArray name = QStringLiteral("Kunde %1").arg(i).toUtf8();
        sqlite3_bind_text(kunde, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(kunde, 3, "Anna", -1, SQLITE_STATIC);
        sqlite3_bind_int(kunde, 4, 10000 + i);
        fuehreAus(kunde, db);
    }
    sqlite3_finalize(kunde);
    sqlite3_stmt* lieferant = bereite(db, "INSERT INTO lieferant (id, name, papierkorb) VALUES (?, ?, 0)");
    for (int i = 1; i <= 20; ++i) {
        sqlite3_bind_int(lieferant, 1, i);
        const QByteArray name = QStringLiteral("Lieferant %1").arg(i).toUtf8();
        sqlite3_bind_text(lieferant, 2, name.constData(), -1, SQLITE_TRANSIENT);
        fuehreAus(lieferant, db);
    }
    sqlite3_finalize(lieferant);

    // Sixteen columns but eleven placeholders: mitarbeiterindex, uhrzeit, waehrung, papierkorb and
    // nfibu are fixed in the text, so the bind numbers 1 to 11 skip them.
    sqlite3_stmt* eintrag = bereite(db,
        "INSERT INTO kasse (id, neinaus, bezeichnung, buchungsnr, besitzerindex, lieferantindex, mitarbeiterindex, termin, "
        "uhrzeit, mwst, betrag, waehrung, bezahltam, bezahltwie, papierkorb, nfibu) VALUES (?,?,?,?,?,?,1,?,0,?,?,1,?,?,0,0)");
    // Every order is written with bezahlt = -1 and papierkorb = 0, so each one passes the
    // paid-order filter of the baseline's second and third queries.
    sqlite3_stmt* auftrag = bereite(db,
        "INSERT INTO auftrag (id, auftragsnr, rechnungsnr, auftragstyp, besitzerindex, mwst, davonbezahlt, bezahlt, bezahltwie, "
        "waehrung, termin, bezeichnung, papierkorb, abgerechnet, abgerechnetam, nfibu, bezahltam, skonto) "
        "VALUES (?,?,?,10,?,0,?,-1,1,1,?,'Ihre Rechnung',0,-1,?,0,?,0)");
    // The line query in basis sums anzahl * preis grouped by auftragindex and mwst, the three
    // values bound here besides the ids.
    sqlite3_stmt* zeile = bereite(db,
        "INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, anzahl, preis, mwst, dauer) VALUES (?,?,0,1,?,?,?,15)");
    int eintragId = 0, auftragId = 0, zeilenId = 0;
    // A fixed seed and a linear congruential step on a 32-bit unsigned value, wrapping modulo
    // 2^32, make every run write the same data; naechste drops the low 8 bits and returns 0 to bis
    // - 1.
    quint32 zufall = 4711;
    const auto naechste = [&zufall](int bis) {
        zufall = zufall * 1103515245u + 12345u;
        return int((zufall >> 8) % quint32(bis));
    };
    for (int j = 0; j < kJahre; ++j) {
        // naechste(365) adds 0 to 364 days to 1 January, so every date stays inside its year; in a
        // leap year 31 December is never drawn.
        const double anfang = tagesnummerAusDatum(QDate(kErsterJahrgang + j, 1, 1));
        for (int i = 0; i < kEintraegeJeJahr; ++i) {
            // Every third entry (i = 0, 3, 6 …) is an expense with a supplier 1 to 20 and customer
            // 0; the others are income with a customer 1 to 500 and supplier 0.
            const bool ausgabe = i % 3 == 0;
            const double tag = anfang + naechste(365);
            sqlite3_bind_int(eintrag, 1, ++eintragId);
            sqlite3_bind_int(eintrag, 2, ausgabe ? 1 : 0);
            sqlite3_bind_text(eintrag, 3, ausgabe ? "Diesel Transporter" : "Hufbeschlag bar", -1, SQLITE_STATIC);
            // A or E and the running id: the first entry, an expense, becomes "A1".
            const QByteArray nummer = QStringLiteral("%1%2").arg(ausgabe ? QLatin1Char('A') : QLatin1Char('E')).arg(eintragId).toUtf8();
            sqlite3_bind_text(eintrag, 4, nummer.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(eintrag, 5, ausgabe ? 0 : 1 + naechste(500));
            sqlite3_bind_int(eintrag, 6, ausgabe ? 1 + naechste(20) : 0);
            sqlite3_bind_double(eintrag, 7, tag);
            // Every fifth entry at 7 percent and the rest at 19, the two rates main sets in MwSt2
            // and MwSt.
            sqlite3_bind_double(eintrag, 8, i % 5 == 0 ? 7.0 : 19.0);
            // Amounts from 20.00 to 219.99 in cent steps.
            sqlite3_bind_double(eintrag, 9, 20 + naechste(20000) / 100.0);
            sqlite3_bind_double(eintrag, 10, tag);
            // Payment way 1 to 4, joined to zzahlungsart by the baseline.
            sqlite3_bind_int(eintrag, 11, 1 + naechste(4));
            fuehreAus(eintrag, db);
        }
        for (int i = 0; i < kAuftraegeJeJahr; ++i) {
            const double tag = anfang + naechste(365);
            const int id = ++auftragId;
            double netto = 0;
            // Three lines per order, the third at 7 percent; netto adds each price with its VAT,
            // e.g. 20 and 30 at 19 and 10 at 7 give 23.80 + 35.70 + 10.70 = 70.20, bound rounded
            // as davonbezahlt.
            for (int p = 0; p < 3; ++p) {
                const double preis = 15 + naechste(9000) / 100.0;
                const double satz = p == 2 ? 7.0 : 19.0;
                netto += preis * (1 + satz / 100.0);
                sqlite3_bind_int(zeile, 1, ++zeilenId);
                sqlite3_bind_int(zeile, 2, id);
                sqlite3_bind_int(zeile, 3, 1);
                sqlite3_bind_double(zeile, 4, preis);
                sqlite3_bind_double(zeile, 5, satz);
                fuehreAus(zeile, db);
            }
            sqlite3_bind_int(auftrag, 1, id);
            const QByteArray nr = QStringLiteral("AUF%1").arg(id).toUtf8();
            const QByteArray re = QStringLiteral("RE%1").arg(10000 + id).toUtf8();
            sqlite3_bind_text(auftrag, 2, nr.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(auftrag, 3, re.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(auftrag, 4, 1 + naechste(500));
            sqlite3_bind_double(auftrag, 5, rundeBetrag(netto));
            sqlite3_bind_double(auftrag, 6, tag);
            sqlite3_bind_double(auftrag, 7, tag);
            sqlite3_bind_double(auftrag, 8, tag);
            fuehreAus(auftrag, db);
        }
    }
    sqlite3_finalize(eintrag);
    sqlite3_finalize(auftrag);
    sqlite3_finalize(zeile);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Steps the statement, reading the columns as the builder needs them.
qint64 lies(sqlite3* db, const char* sql, double von, double bis, const std::vector<bool>& texte)
{
    // von goes to ?1 and bis to ?2, the placeholders of each query's termin >= ?1 AND termin < ?2.
    sqlite3_stmt* st = bereite(db, sql);
    sqlite3_bind_double(st, 1, von);
    sqlite3_bind_double(st, 2, bis);
    qint64 summe = 0;
    // texte needs one flag per selected column: true reads the column as text, decodes it into a
    // QString and adds its length; false adds the value read as a double, truncated.
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < int(texte.size()); ++c) {
            if (texte[size_t(c)]) {
                // A NULL from a left join, such as customer 0 on an expense, gives a null pointer
                // and 0 bytes, which adds nothing.
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                summe += QString::fromUtf8(p, sqlite3_column_bytes(st, c)).size();
            } else {
                summe += qint64(sqlite3_column_double(st, c));
            }
        }
    sqlite3_finalize(st);
    return summe;
}

qint64 basis(sqlite3* db, double von, double bis)
{
    // Entries outside the trash within the range, with customer, supplier and payment way; of the
    // 18 flags the 7 true ones mark bezeichnung, buchungsnr and the five joined fields, kundennr
    // included.
    qint64 summe = lies(db,
                        "SELECT kasse.id, kasse.neinaus, kasse.bezeichnung, kasse.betrag, kasse.mwst, kasse.waehrung, "
                        "kasse.termin, kasse.buchungsnr, kasse.besitzerindex, kasse.lieferantindex, kasse.bezahltam, "
                        "kasse.papierkorb, kasse.nfibu, besitzer.name, besitzer.vorname, besitzer.kundennr, lieferant.name, "
                        "zzahlungsart.text FROM kasse LEFT JOIN besitzer ON besitzer.id = kasse.besitzerindex "
                        "LEFT JOIN lieferant ON lieferant.id = kasse.lieferantindex "
                        "LEFT JOIN zzahlungsart ON zzahlungsart.nid = kasse.bezahltwie "
                        "WHERE kasse.papierkorb <> 1 AND kasse.termin >= ?1 AND kasse.termin < ?2",
                        von, bis, {false, false, true, false, false, false, false, true, false, false, false, false, false, true,
                         true, true, true, true});
    // Paid orders in the range, where bezahlt = -1 or a part is paid; 19 flags for 19 columns, six
    // of them texts.
    summe += lies(db,
                  "SELECT auftrag.id, auftrag.bezeichnung, auftrag.termin, auftrag.bezahltam, auftrag.rechnungsnr, "
                  "auftrag.besitzerindex, auftrag.waehrung, auftrag.mwst, auftrag.auftragstyp, auftrag.skonto, "
                  "auftrag.davonbezahlt, auftrag.bezahlt, auftrag.abgerechnet, auftrag.abgerechnetam, auftrag.nfibu, "
                  "besitzer.name, besitzer.vorname, besitzer.kundennr, zzahlungsart.text FROM auftrag "
                  "LEFT JOIN besitzer ON auftrag.besitzerindex = besitzer.id "
                  "LEFT JOIN zzahlungsart ON zzahlungsart.nid = auftrag.bezahltwie "
                  "WHERE auftrag.papierkorb = 0 AND (auftrag.bezahlt = -1 OR auftrag.davonbezahlt <> 0) "
                  "AND auftrag.termin >= ?1 AND auftrag.termin < ?2",
                  von, bis, {false, true, false, false, true, false, false, false, false, false, false, false, false, false, false,
                   true, true, true, true});
    // One grouped query gives each paid order's line sum per rate, using the same order filter as
    // the query above.
    summe += lies(db,
                  "SELECT auftragindex, mwst, SUM(anzahl * preis) FROM verbindauftrag WHERE auftragindex IN "
                  "(SELECT id FROM auftrag WHERE papierkorb = 0 AND (bezahlt = -1 OR davonbezahlt <> 0) "
                  "AND termin >= ?1 AND termin < ?2) GROUP BY auftragindex, mwst",
                  von, bis, {false, false, false});
    return summe;
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, so Qt uses the offscreen platform and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    richteDeutschesFormatEin();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.db3"));
    erzeugeLeereDatenbankDatei(datei, {QStringLiteral("8.8.0.0"), QStringLiteral("bench"), QStringLiteral("BENCH001"),
                                       QDateTime(QDate(2025, 1, 2), QTime(3, 4))});
    // The global connection: the data is written through its handle and fuelleKassenListe reads
    // through *DBase, so both work on the same file.
    DBase = std::make_unique<TDBase>(datei);
    erzeugeDaten(DBase->handle());
    // Set before the first list is built; the two VAT rates are the ones the entries and order
    // lines carry.
    MwSt = 19;
    MwSt2 = 7;
    Hauptwaehrung = 1;
    Eurofaktor1 = 1;
    nabrechnungstyp = 0;

    // The last full year: 2015 + 10 - 1 = 2024 in the full run, 2016 in the small one.
    const int jahr = kErsterJahrgang + kJahre - 1;
    TKassenAbfrage abfrage;
    abfrage.modus = TKassenModus::Jahr;
    abfrage.datum = tagesnummerAusDatum(QDate(jahr, 1, 1));
    // The year as a half-open range, from 1 January of jahr up to but excluding 1 January of the
    // next, the range each baseline query takes.
    const double von = abfrage.datum, bis = tagesnummerAusDatum(QDate(jahr + 1, 1, 1));

    std::vector<double> rundenListe, rundenBasis, rundenModell;
    qint64 pruefsumme = 0;
    int zeilen = 0, linien = 0;
    // One model for all rounds; each round hands it a newly built list.
    TKassenModell modell;
    for (int runde = 0; runde < runden(); ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        const TKassenListe liste = fuelleKassenListe(*DBase, abfrage);
        rundenListe.push_back(uhr.nsecsElapsed() / 1e6);
        zeilen = liste.datenZeilen;
        // endbestand and every baseline sum go into the checksum printed at the end.
        pruefsumme += liste.endbestand();

        uhr.restart();
        pruefsumme += basis(DBase->handle(), von, bis);
        rundenBasis.push_back(uhr.nsecsElapsed() / 1e6);

        uhr.restart();
        // This time covers building the list again, so its ratio against the list's median is what
        // showing the list costs on top of building it.
        modell.zeige(fuelleKassenListe(*DBase, abfrage), QLatin1Char('T'));
        // Up to 40 rows, fewer if the model has fewer, of each of the kspAnzahl columns read as
        // display text, as a first screen shows them.
        for (int z = 0; z < qMin(40, modell.rowCount()); ++z)
            for (int s = 0; s < kspAnzahl; ++s)
                pruefsumme += modell.data(modell.index(z, s), Qt::DisplayRole).toString().size();
        rundenModell.push_back(uhr.nsecsElapsed() / 1e6);
        // The model's rows, which may differ from the list's data rows, printed as lines.
        linien = modell.rowCount();
    }
    std::printf("bench_cash_book (%d years of %d entries and %d paid orders; year %d: %d rows, %d lines; checksum %lld)\n",
                kJahre, kEintraegeJeJahr, kAuftraegeJeJahr, jahr, zeilen, linien, static_cast<long long>(pruefsumme));
    const double mittelListe = median(rundenListe);
    const double mittelBasis = median(rundenBasis);
    const double mittelModell = median(rundenModell);
    // Both ratios use the medians of their own rounds; the model is set against the list, not
    // against the baseline.
    std::printf("cash_book_year: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", mittelListe, mittelBasis,
                mittelListe / mittelBasis);
    std::printf("cash_book_model: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", mittelModell, mittelListe,
                mittelModell / mittelListe);
    // Closes the database while the temporary folder still exists; the global would otherwise be
    // destroyed only after main returns, once ordner has removed the folder.
    DBase.reset();
    return 0;
}
