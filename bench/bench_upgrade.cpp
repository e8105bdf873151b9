// The schema upgrade of a database of the first version.
//
// renumbering: the id renumbering of step 6.2 (korrigiereIDs) on a database
// of 5,000 customers, 20,000 horses and 50,000 rows in each table that
// refers to them (orders, order lines, order horses, appointments, hoof
// protocols, diseases, profiles, cash entries, cash horses, notes), brought
// to the shape before the renumbering by the program's own steps. Baseline:
// the same temporary-map script (renummerierungsSkript) run in one
// transaction on a copy of the same file by sqlite3_exec on a plain
// connection of this process with the program's connection settings.
// Target: ratio <= 2. Both end databases are compared table by table.
//
// upgrade: the whole upgrade (aktualisiereDb with the program's steps and the
// services of the login) of a generated database of the first version with
// 5,000 customers, 8,000 horses, 50,000 orders and 200,000 order lines (and
// 20,000 rows in each further table that refers to horses) up to 8.8.
// Baseline: a set-based script, run like the renumbering's, that produces
// the same end state: every statement of the upgrade that writes
// (each step's transaction included), as a traced run of the program wrote
// it, except that the order amounts and address texts, which the program
// computes order by order through the services, are computed by one UPDATE
// over all orders. Target: ratio <= 3. Both end databases are compared table
// by table.
// The baselines run the same statements as the program, or fewer, on the
// same engine without a process start: the program can only come close.
// Medians of 5 rounds (BENCH_RUNDEN overrides).
#include "BenchMedian.h"
#include "BenchStart.h"
#include "BenchVergleich.h"
#include "uAltDatenbank.h"
#include "uDB.h"
#include "uDB_FixIDs.h"
#include "uDB_UpdateSchritte.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uSchema.h"
#include "uUhr.h"
#include "uUpgradeDienste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// The upgrade runs without a user: every question is answered Yes, every
// message is passed over.
class TStilleDialoge final : public TDialogDienst {
public:
    void meldung(TMeldungsArt, const QString&, const QString&) override {}
    TAntwort frage(const QString&, const QString&, bool) override { return TAntwort::Ja; }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&, const QStringList&) override
    {
        return std::nullopt;
    }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&) override { return {}; }
    QString ordnerWaehlen(const QString&, const QString&) override { return {}; }
};

// What step 6.2 does before the renumbering.
void bereiteRenummerierungVor(TDBase& db)
{
    TTransaktion transaktion(db);
    db.fuehreSkriptAus(QStringLiteral(
        "CREATE TABLE \"_tblOffsets\" ([tbl] TEXT, [idMax] INTEGER DEFAULT 0);"
        "INSERT INTO \"_tblOffsets\" SELECT tbl_name,0 FROM sqlite_master WHERE type='table';"
        "CREATE TABLE zTierarten ([tmp] REAL,[nID] INTEGER,[Schluessel] INTEGER DEFAULT 0,[Text] BLOB,[Text_lang] BLOB,"
        "[Skizze_dateiname] BLOB);"
        "ALTER TABLE pferd ADD COLUMN nTierart INTEGER DEFAULT 0;"
        "ALTER TABLE pferd ADD COLUMN sfarbskala TEXT;"
        "ALTER TABLE besitzer ADD COLUMN MitarbeiterID INTEGER DEFAULT 0;"));
    transaktion.bestaetige();
}

struct TMessung {
    double unsere = 0;             // medians of the rounds
    double basis = 0;
};

// Runs the script on the file through a plain connection of this process
// with the program's connection settings; the time in ms (the opening, as
// on the program's side, not counted).
double skriptLauf(const QString& datei, const QByteArray& skript)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        throw EFehler(QStringLiteral("cannot open %1").arg(datei));
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-32768;", nullptr, nullptr,
                 nullptr);
    QElapsedTimer uhr;
    uhr.start();
    char* fehler = nullptr;
    const int rc = sqlite3_exec(db, skript.constData(), nullptr, nullptr, &fehler);
    const double ms = uhr.nsecsElapsed() / 1e6;
    const QString text = QString::fromUtf8(fehler ? fehler : "");
    sqlite3_free(fehler);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw EFehler(QStringLiteral("the script failed on %1: %2").arg(datei, text));
    return ms;
}

// The medians of the rounds, each on two fresh copies of the file: the
// program's work (returning its time) on one, the script on the other, each
// going first in every other round; then both end databases must agree.
TMessung messeRunden(int runden, const QString& urbild, const std::function<double(const QString&)>& unsere,
                     const QByteArray& skript, QTemporaryDir& ordner)
{
    TMessung m;
    std::vector<double> unsereRunden, basisRunden;
    for (int runde = 0; runde < runden; ++runde) {
        const QString a = ordner.filePath(QStringLiteral("a.db3"));
        const QString b = ordner.filePath(QStringLiteral("b.db3"));
        QFile::remove(a);
        QFile::remove(b);
        QFile::copy(urbild, a);
        QFile::copy(urbild, b);
        // The sides take turns at going first.
        if (runde % 2) {
            basisRunden.push_back(skriptLauf(b, skript));
            unsereRunden.push_back(unsere(a));
        } else {
            unsereRunden.push_back(unsere(a));
            basisRunden.push_back(skriptLauf(b, skript));
        }
        if (const QString unterschied = vergleicheDatenbanken(a, b); !unterschied.isEmpty())
            throw EFehler(QStringLiteral("the end databases differ: ") + unterschied.left(2000));
    }
    m.unsere = median(unsereRunden);
    m.basis = median(basisRunden);
    return m;
}

// The statements in one transaction.
QByteArray alsSkript(const QStringList& anweisungen)
{
    QByteArray skript = "BEGIN;\n";
    for (const QString& anweisung : anweisungen) skript += anweisung.toUtf8() + '\n';
    return skript + "COMMIT;\n";
}

// The earlier version's database: the generator's size, or in the small run
// a fiftieth of it.
TAltUmfang altUmfang()
{
    TAltUmfang umfang;
    if (!benchKlein()) return umfang;
    umfang.kunden /= 50;
    umfang.pferde /= 50;
    umfang.auftraege /= 50;
    umfang.zeilen /= 50;
    umfang.verweise /= 50;
    return umfang;
}

TMessung messeRenummerierung(QTemporaryDir& ordner)
{
    const QString urbild = ordner.filePath(QStringLiteral("renummerierung.db3"));
    TAltUmfang umfang = altUmfang();
    umfang.pferde = benchGroesse(20000, 400);
    umfang.zeilen = benchGroesse(50000, 1000);
    umfang.verweise = benchGroesse(50000, 1000);
    erzeugeAlteDatenbankDatei(urbild, umfang);
    QByteArray skript;
    {
        TDBase db(urbild);
        fDbVersion = leseDbVersion(db);
        aktualisiereDb(db, QStringLiteral("bench"), {}, upgradeSchritte2bis5());
        bereiteRenummerierungVor(db);
        skript = alsSkript(renummerierungsSkript(db));
    }
    const auto renummeriere = [](const QString& datei) {
        TDBase db(datei);
        QElapsedTimer uhr;
        uhr.start();
        korrigiereIDs(db, {});
        return uhr.nsecsElapsed() / 1e6;
    };
    return messeRunden(benchRunden(5), urbild, renummeriere, skript, ordner);
}

// The statements of a connection that write, in order (transaction
// statements included), as the engine ran them.
int merkeAnweisung(unsigned art, void* kontext, void* anweisung, void*)
{
    if (art != SQLITE_TRACE_STMT)
        return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(anweisung);
    char* text = sqlite3_expanded_sql(stmt);
    const QString sql = QString::fromUtf8(text).trimmed();
    sqlite3_free(text);
    static const QStringList transaktion = {QStringLiteral("BEGIN"), QStringLiteral("COMMIT"), QStringLiteral("END"),
                                            QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"),
                                            QStringLiteral("RELEASE")};
    const QString wort = sql.section(QLatin1Char(' '), 0, 0).toUpper().remove(QLatin1Char(';'));
    if (!sqlite3_stmt_readonly(stmt) || transaktion.contains(wort))
        static_cast<QStringList*>(kontext)->append(sql);
    return 0;
}

// The amounts and address texts of every order in one statement: net as the
// sum of the line amounts in cents, the header's VAT rounded half up, gross
// as their sum; the name of the customer (with first name and customer
// number) or, for a supplier order, of the supplier.
const char* const kAuftraegeMengenbasiert =
    "UPDATE auftrag SET rechbetrag=IFNULL(s.netto,0)/100.0, "
    "rechbetrag2=(IFNULL(s.netto,0)+(IFNULL(s.netto,0)*CAST(IFNULL(auftrag.mwst,0) AS INTEGER)+50)/100)/100.0, "
    "adresse=CASE WHEN auftrag.auftragstyp IN (SELECT nID FROM zauftragstyp WHERE text='Bestellung an Lieferant') "
    "THEN IFNULL((SELECT name FROM lieferant WHERE id=auftrag.besitzerindex),'') "
    "ELSE IFNULL((SELECT name||CASE WHEN IFNULL(vorname,'')<>'' THEN ', '||vorname ELSE '' END"
    "||CASE WHEN IFNULL(kundennr,'')<>'' THEN ' ('||kundennr||')' ELSE '' END "
    "FROM besitzer WHERE id=auftrag.besitzerindex),'') END "
    "FROM (SELECT a.rowid AS zeile, (SELECT SUM(CAST(round(anzahl*preis*100) AS INTEGER)) FROM verbindauftrag "
    "WHERE auftragindex=a.id) AS netto FROM auftrag AS a) AS s WHERE auftrag.rowid=s.zeile;";

// Runs the program's upgrade on the file as the login does (the services on
// the company connection); the time in ms. With a trace, the statements
// that write are collected.
double upgradeLauf(const QString& datei, QStringList* spur = nullptr)
{
    DBase = std::make_unique<TDBase>(datei);
    if (spur)
        sqlite3_trace_v2(DBase->handle(), SQLITE_TRACE_STMT, merkeAnweisung, spur);
    QElapsedTimer uhr;
    uhr.start();
    fDbVersion = leseDbVersion(*DBase);
    aktualisiereDb(*DBase, QStringLiteral("bench"), {}, upgradeSchritte(upgradeDienste()));
    const double ms = uhr.nsecsElapsed() / 1e6;
    if (spur)
        sqlite3_trace_v2(DBase->handle(), 0, nullptr, nullptr);
    DBase.reset();
    return ms;
}

// The traced statements with the order work replaced by the set-based one.
QByteArray mengenbasiertesSkript(const QStringList& spur)
{
    QStringList anweisungen;
    bool imAuftragsblock = false;
    for (const QString& sql : spur) {
        if (sql.contains(QLatin1String("upgrade_auftrag"))) {
            if (!imAuftragsblock)
                anweisungen << QString::fromLatin1(kAuftraegeMengenbasiert);
            imAuftragsblock = !sql.startsWith(QLatin1String("DROP"));
            continue;
        }
        anweisungen << (sql.endsWith(QLatin1Char(';')) ? sql : sql + QLatin1Char(';'));
    }
    QByteArray skript;
    for (const QString& anweisung : anweisungen) skript += anweisung.toUtf8() + '\n';
    return skript;
}

TMessung messeUpgrade(QTemporaryDir& ordner)
{
    const QString urbild = ordner.filePath(QStringLiteral("upgrade.db3"));
    erzeugeAlteDatenbankDatei(urbild, altUmfang());
    {
        // The user table the login gives a database that has none.
        TDBase db(urbild);
        erzeugeTabelle(db, QStringLiteral("kennwort"));
        db.fuehreSqlAus(QStringLiteral("INSERT INTO kennwort (nID, Username, Password, rechte) VALUES (1, 'bench', '', 31);"));
    }
    const QString spurDatei = ordner.filePath(QStringLiteral("spur.db3"));
    QFile::copy(urbild, spurDatei);
    QStringList spur;
    upgradeLauf(spurDatei, &spur);
    const QByteArray skript = mengenbasiertesSkript(spur);

    return messeRunden(benchRunden(5), urbild, [](const QString& datei) { return upgradeLauf(datei); }, skript, ordner);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    sRechnerID = QStringLiteral("BENCH000");
    sVersion = QStringLiteral("8.8.0.0");
    setzeDialogDienst(std::make_unique<TStilleDialoge>());
    QTemporaryDir ordner;
    sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
    // The version rows of every run carry the same moment.
    setzeTestUhr(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
    try {
        const TMessung r = messeRenummerierung(ordner);
        std::printf("bench_upgrade (renumbering: 5,000 customers, 20,000 horses, 50,000 rows per referring table; "
                    "end databases equal)\n");
        std::printf("renumbering: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", r.unsere, r.basis,
                    r.unsere / r.basis);
        const TMessung u = messeUpgrade(ordner);
        std::printf("bench_upgrade (upgrade 1.0 -> 8.8: 5,000 customers, 8,000 horses, 50,000 orders, 200,000 lines; "
                    "end databases equal)\n");
        std::printf("upgrade: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", u.unsere, u.basis,
                    u.unsere / u.basis);
    } catch (const EFehler& fehler) {
        std::printf("upgrade: %s\n", qPrintable(fehler.meldung()));
        return 1;
    }
    return 0;
}
