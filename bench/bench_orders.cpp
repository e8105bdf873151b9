// The orders core on a generated database of 100,000 orders (10,000
// customers, 15,000 horses; tarnisel_dbgen's benchmark data), in a temporary
// folder.
//
// (a) Order list of one month with its sums: baueAuftragSQL for the rows
//     (the columns the orders window's list shows) and for the sums, each
//     run through our query layer (oeffneAbfrage with the bound parameters)
//     and every column of every row read by name, against the same two SQL
//     texts with the same parameters through the bare C API (prepare, bind,
//     step, the same columns read, texts made QStrings). Medians of 15
//     alternating runs. Target: ratio <= 1.5.
// (b) 1,000 new orders of three lines each through the services, as the
//     new-order window makes an order with the horse's profile checked
//     (erstelleAuftrag for a customer's horse with its planner appointment
//     and the three items of the horse's profile: prices, stock, totals),
//     each order in its own transaction, journal on; against bare INSERTs of the same rows
//     (the order, its horse link, three lines, the appointment, the horse's
//     two shoeing dates) with fixed values, each order in its own
//     transaction, on the same connection setting (synchronous NORMAL). Each
//     side works on its own copy of the generated database.
//     Target: ratio <= 3. The same once more on a copy of the database in a
//     RAM-backed folder (/dev/shm), the sync settings unchanged: what the
//     program adds beyond the disk's waits. Target: ratio <= 3.
//     Both sides take turns over 5 rounds of 1,000 orders each; the medians
//     are compared, since one round alone follows the machine's moods.
//     BENCH_NUR_SPEICHER runs the RAM-backed part alone (for a profile of
//     the program's own work, without minutes of waiting for the disk).
#include "BenchMedian.h"
#include "BenchStart.h"
#include "auftragListeU.h"
#include "auftragNeuU.h"
#include "auftragPostenU.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDatum.h"
#include "uDemoDaten.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

const int kAuftraege = benchGroesse(100000, 3000);
constexpr int kRunden = 15;
const int kNeueAuftraege = benchGroesse(1000, 50);
const int kNeuanlageRunden = benchRunden(5);

bool istTextSpalte(const QString& spalte)
{
    for (const char* t : {"sAuftyp", "auftragsnr", "rechnungsnr", "adresse", "zahlungsart"})
        if (spalte.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int runden()
{
    return benchRunden(kRunden);
}

// Our layer: rows and sums, every column of every row by name.
double unsereListe(TDBase& db, const TAuftragSQL& zeilen, const TAuftragSQL& summen, qint64& pruefsumme)
{
    QElapsedTimer uhr;
    uhr.start();
    auto t = db.oeffneAbfrage(zeilen.sql, zeilen.parameter);
    // Which columns are texts is settled once, as the baseline does.
    std::vector<std::pair<QString, bool>> spalten;  // name, text
    for (const QString& spalte : auftragsListenSpalten())
        spalten.emplace_back(spalte, istTextSpalte(spalte));
    for (; !t->istEnde(); t->naechster()) {
        for (const auto& [spalte, text] : spalten) {
            if (text)
                pruefsumme += t->feldAlsText(spalte).size();
            else
                pruefsumme += qint64(t->feldAlsFloat(spalte));
        }
    }
    auto s = db.oeffneAbfrage(summen.sql, summen.parameter);
    pruefsumme += qint64(s->feldAlsFloat("sum_r")) + qint64(s->feldAlsFloat("sum_b"));
    return uhr.nsecsElapsed() / 1e6;
}

void binde(sqlite3_stmt* st, const QVariantList& parameter)
{
    for (int i = 0; i < parameter.size(); ++i) {
        const QVariant& v = parameter[i];
        if (v.typeId() == QMetaType::QString) {
            const QByteArray u = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
}

// The bare C API on the same texts and parameters.
double bareListe(sqlite3* h, const TAuftragSQL& zeilen, const TAuftragSQL& summen, qint64& pruefsumme)
{
    QElapsedTimer uhr;
    uhr.start();
    const QByteArray sql = zeilen.sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr);
    binde(st, zeilen.parameter);
    std::vector<std::pair<int, bool>> spalten;  // index, text
    const int n = sqlite3_column_count(st);
    for (const QString& spalte : auftragsListenSpalten())
        for (int c = 0; c < n; ++c)
            if (spalte.compare(QString::fromUtf8(sqlite3_column_name(st, c)), Qt::CaseInsensitive) == 0) {
                spalten.emplace_back(c, istTextSpalte(spalte));
                break;
            }
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (const auto& [c, text] : spalten) {
            if (text) {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                pruefsumme += QString::fromUtf8(p, sqlite3_column_bytes(st, c)).size();
            } else {
                pruefsumme += qint64(sqlite3_column_double(st, c));
            }
        }
    }
    sqlite3_finalize(st);
    const QByteArray sqlSummen = summen.sql.toUtf8();
    sqlite3_prepare_v2(h, sqlSummen.constData(), int(sqlSummen.size()), &st, nullptr);
    binde(st, summen.parameter);
    if (sqlite3_step(st) == SQLITE_ROW)
        pruefsumme += qint64(sqlite3_column_double(st, 0)) + qint64(sqlite3_column_double(st, 1));
    sqlite3_finalize(st);
    return uhr.nsecsElapsed() / 1e6;
}

struct TKundePferd {
    qint64 kunde = 0;
    qint64 pferd = 0;
    QString name;
};

std::vector<TKundePferd> kundenMitPferd(TDBase& db, int anzahl)
{
    std::vector<TKundePferd> liste;
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT verbind.besitzerindex AS kunde, pferd.id AS pferd, pferd.name FROM verbind, "
                                             "pferd WHERE pferd.id = verbind.pferdindex ORDER BY verbind.id LIMIT ?1"),
                              {anzahl});
    for (; !t->istEnde(); t->naechster())
        liste.push_back({t->feldAlsInt64("kunde"), t->feldAlsInt64("pferd"), t->feldAlsText("name")});
    return liste;
}

std::vector<qint64> katalog(TDBase& db, const char* tabelle, int anzahl)
{
    std::vector<qint64> ids;
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT id FROM %1 WHERE id > 0 ORDER BY id LIMIT %2")
                                  .arg(QLatin1String(tabelle))
                                  .arg(anzahl));
    for (; !t->istEnde(); t->naechster())
        ids.push_back(t->feldAlsInt64("id"));
    return ids;
}

// The statements a connection runs (each run of a prepared statement counts);
// with BENCH_ANWEISUNGEN set, also written to stderr.
int nAnweisungen = 0;

int zaehleAnweisung(unsigned art, void*, void* p, void*)
{
    if (art != SQLITE_TRACE_STMT) return 0;
    ++nAnweisungen;
    if (qEnvironmentVariableIsSet("BENCH_ANWEISUNGEN")) {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
        std::fprintf(stderr, "%s\n", sql ? sql : "?");
        sqlite3_free(sql);
    }
    return 0;
}

// Each horse's profile: two services and four of an article, chosen by its id.
void richteProfileEin(TDBase& db, const std::vector<TKundePferd>& kunden)
{
    const auto leistungen = katalog(db, "leistungen", 10);
    const auto artikel = katalog(db, "artikel", 10);
    sqlite3* h = db.handle();
    sqlite3_stmt* loesche = nullptr;
    sqlite3_stmt* fuege = nullptr;
    sqlite3_prepare_v2(h, "DELETE FROM verbindprofil WHERE pferdindex = ?1", -1, &loesche, nullptr);
    sqlite3_prepare_v2(h, "INSERT INTO verbindprofil (id, pferdindex, kdIndex, pfd_kd, typ, [index], anzahl) "
                          "VALUES (?1, ?2, 0, 0, ?3, ?4, ?5)", -1, &fuege, nullptr);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    for (const TKundePferd& k : kunden) {
        sqlite3_bind_int64(loesche, 1, k.pferd);
        sqlite3_step(loesche);
        sqlite3_reset(loesche);
        const size_t n = size_t(k.pferd);
        const std::pair<int, qint64> posten[] = {{1, leistungen[n % leistungen.size()]},
                                                 {1, leistungen[(n + 3) % leistungen.size()]},
                                                 {2, artikel[n % artikel.size()]}};
        for (int j = 0; j < 3; ++j) {
            sqlite3_bind_int64(fuege, 1, 80000000 + k.pferd * 3 + j);
            sqlite3_bind_int64(fuege, 2, k.pferd);
            sqlite3_bind_int(fuege, 3, posten[j].first);
            sqlite3_bind_int64(fuege, 4, posten[j].second);
            sqlite3_bind_double(fuege, 5, posten[j].first == 2 ? 4 : 1);
            sqlite3_step(fuege);
            sqlite3_reset(fuege);
        }
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(loesche);
    sqlite3_finalize(fuege);
}

double unsereNeuanlage(TDBase& db, const std::vector<TKundePferd>& kunden)
{
    const double tag = tagesnummerAusDatum(QDate(2025, 6, 30));
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < kNeueAuftraege; ++i) {
        const TKundePferd& k = kunden[size_t(i) % kunden.size()];
        // The statements of one order, counted apart from the measured ones.
        if (i == kNeueAuftraege / 2) {
            nAnweisungen = 0;
            sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, zaehleAnweisung, nullptr);
        } else if (i == kNeueAuftraege / 2 + 1) {
            sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
        }
        // As the new-order window makes an order with the horse's profile.
        TAuftrag a;
        a.nrPraefix = QStringLiteral("AUF");
        a.idKunde = k.kunde;
        a.idMitarbeiter = 1;
        a.ursprung = QStringLiteral("Vorgang");
        a.uhrzeit = QStringLiteral("08:00");
        a.bezeichnung = QStringLiteral("Ihre Rechnung");
        a.termin = tag;
        a.auftragstyp = 10;
        a.waehrung = 1;
        a.preisstufe = 1;
        a.bezahltwie = 2;
        a.nKonto = -1;
        a.dauer = 3;
        a.mitProfil = true;
        a.pferde << QStringLiteral("%1;%2;%3").arg(k.pferd).arg(datumZuText(tag), k.name);
        erstelleAuftrag(db, a);
    }
    return uhr.nsecsElapsed() / 1e6;
}

double bareNeuanlage(sqlite3* h, int runde)
{
    const auto ausfuehren = [h](const char* sql) { sqlite3_exec(h, sql, nullptr, nullptr, nullptr); };
    const char* const zeilen[] = {
        "INSERT INTO auftrag (id,auftragsnr,termin,uhrzeit,auftragstyp,sAuftyp,bezeichnung,besitzerindex,"
        "mitarbeiterindex,waehrung,npreisstufe,bezahltwie,nkonto,adresse,monat,erstelltam,erstelltvon,"
        "abgerechnet,bezahlt,papierkorb,rechbetrag,rechbetrag2,arbeitsdauer) VALUES (?1,'AUF'||?1,45838,"
        "0.3333333333,10,'Rechnung','Ihre Rechnung',1,1,1,1,2,-1,'Müller, Anna (10001)','',45838.5,'bench',0,0,0,"
        "135.2,160.89,60)",
        "INSERT INTO vbauftragpferd (nid,nauftragindex,npferdindex,nhufprotokoll,termin) VALUES (?1,?1,1,0,45838)",
        "INSERT INTO verbindauftrag (id,auftragindex,nvbauftragindex,typ,[index],position,nr,bezeichnung,anzahl,"
        "preis,mwst,dauer) VALUES (?1*3,?1,?1,1,1,1,'101','Beschlag vorne',1,45.5,19,30)",
        "INSERT INTO verbindauftrag (id,auftragindex,nvbauftragindex,typ,[index],position,nr,bezeichnung,anzahl,"
        "preis,mwst,dauer) VALUES (?1*3+1,?1,?1,1,4,4,'104','Anfahrt',1,20.5,19,30)",
        "INSERT INTO verbindauftrag (id,auftragindex,nvbauftragindex,typ,[index],position,nr,bezeichnung,anzahl,"
        "preis,mwst,dauer) VALUES (?1*3+2,?1,?1,2,1,1,'A-7','Eisen',4,17.3,7,0)",
        "INSERT INTO termine (id,ursprung,nPferd,nVorgang,thema,bemerkung,beginn,ende,beginnzeit,endezeit,"
        "nMitarbeiter,erstelltam,erstelltvon) VALUES (?1,'Vorg.',1,?1,'Vorg. => <a href=\"Vorg.;1;1\">AUF1</a>',"
        "'Kunde => <a href=\"kunde;1\">Müller</a><br>Pferd(e) => <a href=\"pferd;1\">Bella</a>',45838,45838,"
        "0.3333333333,0.375,1,45838.5,'bench')",
        "UPDATE pferd SET letzterbeschlag = 45838 WHERE id = 1",
        "UPDATE pferd SET naechsterbeschlag = 45880 WHERE id = 1"};
    std::vector<sqlite3_stmt*> anweisungen;
    for (const char* sql : zeilen) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
        anweisungen.push_back(st);
    }
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < kNeueAuftraege; ++i) {
        ausfuehren("BEGIN");
        for (sqlite3_stmt* st : anweisungen) {
            if (sqlite3_bind_parameter_count(st) > 0)
                sqlite3_bind_int64(st, 1, 90000000 + runde * kNeueAuftraege + i);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        ausfuehren("COMMIT");
    }
    const double ms = uhr.nsecsElapsed() / 1e6;
    for (sqlite3_stmt* st : anweisungen)
        sqlite3_finalize(st);
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bench.db3"));
    erzeugeDemoDatenbankDatei(pfad, benchUmfang(kAuftraege / 10, kAuftraege * 3 / 20, kAuftraege));
    DBase = std::make_unique<TDBase>(pfad);
    TDBase& db = *DBase;
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
    sBenutzer = QStringLiteral("bench");

    // (a)
    TAuftragAbfrage abfrage;
    abfrage.monat = 11;
    abfrage.jahr = 2024;
    abfrage.sortierung = QStringLiteral("termin DESC");
    abfrage.spalten = auftragsListenSpalten();
    const TAuftragSQL zeilen = baueAuftragSQL(db, abfrage);
    abfrage.zeilen = false;
    abfrage.spalten.clear();
    abfrage.bruttoSummen = true;
    const TAuftragSQL summen = baueAuftragSQL(db, abfrage);
    const int anzahl = db.oeffneAbfrage(zeilen.sql, zeilen.parameter)->zeilenAnzahl();
    qint64 unsereSumme = 0, bareSumme = 0;
    std::vector<double> rundenUnsere, rundenBare;
    for (int i = 0; i < runden(); ++i) {
        rundenUnsere.push_back(unsereListe(db, zeilen, summen, unsereSumme));
        rundenBare.push_back(bareListe(db.handle(), zeilen, summen, bareSumme));
    }
    std::printf("bench_orders (%d orders; list of November 2024: %d rows, %d columns read, and its sums; "
                "checksums %lld/%lld)\n",
                kAuftraege, anzahl, int(auftragsListenSpalten().size()), static_cast<long long>(unsereSumme),
                static_cast<long long>(bareSumme));
    const double mittelUnsere = median(rundenUnsere);
    const double mittelBare = median(rundenBare);
    std::printf("order list: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.5)\n", mittelUnsere, mittelBare,
                mittelUnsere / mittelBare);

    // (b), on the disk and in RAM. Each side writes its own fresh copy of the
    // same database, so that in each the new rows come after the last ones,
    // as in a single computer's file, and neither starts with the other's
    // pages cached. Sharing one file, each side's rows would lie among the
    // other's from the second round on.
    DBase.reset();
    const auto kopiere = [&pfad](const QString& ziel) {
        QFile::remove(ziel);
        QFile kopie(ziel);
        // On the disk before the clock runs, not flushed by the first commits.
        const bool ok = QFile::copy(pfad, ziel) && kopie.open(QIODevice::ReadWrite) && ::fsync(kopie.handle()) == 0;
        if (!ok) std::fprintf(stderr, "bench_orders: cannot copy the database to %s\n", qPrintable(ziel));
        return ok;
    };
    const auto neuanlage = [&kopiere](const QDir& ordner, const char* wo) {
        const QString unserePfad = ordner.filePath(QStringLiteral("unsere.db3"));
        const QString barePfad = ordner.filePath(QStringLiteral("bare.db3"));
        if (!kopiere(unserePfad) || !kopiere(barePfad)) return false;
        DBase = std::make_unique<TDBase>(unserePfad);
        TDBase bareDb(barePfad);
        // The same customers and profiles in every round, set up once.
        const auto kunden = kundenMitPferd(*DBase, kNeueAuftraege);
        richteProfileEin(*DBase, kunden);
        DBase->setzeJournal(true);
        std::vector<double> unsereRunden, bareRunden;
        int anweisungen = 0;  // of the first round: later ones find the horses' dates set already
        for (int runde = 0; runde < kNeuanlageRunden; ++runde) {
            unsereRunden.push_back(unsereNeuanlage(*DBase, kunden));
            if (runde == 0) anweisungen = nAnweisungen;
            bareRunden.push_back(bareNeuanlage(bareDb.handle(), runde));
        }
        DBase.reset();
        const double unsere = median(unsereRunden);
        const double bare = median(bareRunden);
        std::printf("order creation%s (%d orders of 3 lines, one transaction each, journal on; %d statements "
                    "an order, the baseline 10; medians of %d rounds): ours %.1f ms, baseline %.1f ms, ratio %.2f "
                    "(target <= 3)\n",
                    wo, kNeueAuftraege, anweisungen, kNeuanlageRunden, unsere, bare, unsere / bare);
        std::fflush(stdout);
        return true;
    };
    // BENCH_NUR_SPEICHER: the RAM-backed part alone (a profile of the program's own work).
    if (!qEnvironmentVariableIsSet("BENCH_NUR_SPEICHER") && !neuanlage(QDir(ordner.path()), "")) return 1;
    QTemporaryDir speicher(QStringLiteral("/dev/shm/bench_orders-XXXXXX"));
    if (!speicher.isValid() || !neuanlage(QDir(speicher.path()), " (/dev/shm)")) return 1;
    return 0;
}
