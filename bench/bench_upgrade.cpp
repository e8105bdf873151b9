// The schema upgrade of a database of the first version.
//
// renumbering: the id renumbering of step 6.2 (korrigiereIDs) on a database
// of 5,000 customers, 20,000 horses and 50,000 rows in each table that
// refers to them (orders, order lines, order horses, appointments, hoof
// protocols, diseases, profiles, cash entries, cash horses, notes), brought
// to the shape before the renumbering by the program's own steps. Baseline:
// the same temporary-map script (renummerierungsSkript) run through the
// sqlite3 command-line program in one transaction on a copy of the same file
// (process start included), with the connection settings of the program.
// Target: ratio <= 2. Both end databases are compared table by table.
#include "BenchVergleich.h"
#include "uAltDatenbank.h"
#include "uDB.h"
#include "uDB_FixIDs.h"
#include "uDB_UpdateSchritte.h"
#include "uDialogDienst.h"
#include "uGlobal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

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
    double unsere = 1e300;
    double basis = 1e300;
};

// Runs the script through the command-line program on the file; the time in ms.
double sqlite3Lauf(const QString& cli, const QString& datei, const QByteArray& skript)
{
    QElapsedTimer uhr;
    uhr.start();
    QProcess p;
    p.start(cli, {datei});
    p.write(skript);
    p.closeWriteChannel();
    p.waitForFinished(600000);
    const double ms = uhr.nsecsElapsed() / 1e6;
    if (p.exitCode() != 0 || !p.readAllStandardError().isEmpty())
        throw EFehler(QStringLiteral("sqlite3 failed on %1").arg(datei));
    return ms;
}

// The connection settings of the program, then the statements in one transaction.
QByteArray alsSkript(const QStringList& anweisungen)
{
    QByteArray skript = "PRAGMA synchronous=NORMAL;\nPRAGMA temp_store=MEMORY;\nBEGIN;\n";
    for (const QString& anweisung : anweisungen) skript += anweisung.toUtf8() + '\n';
    return skript + "COMMIT;\n";
}

TMessung messeRenummerierung(const QString& cli, QTemporaryDir& ordner)
{
    const QString urbild = ordner.filePath(QStringLiteral("renummerierung.db3"));
    TAltUmfang umfang;
    umfang.kunden = 5000;
    umfang.pferde = 20000;
    umfang.auftraege = 50000;
    umfang.zeilen = 50000;
    umfang.verweise = 50000;
    erzeugeAlteDatenbankDatei(urbild, umfang);
    QByteArray skript;
    {
        TDBase db(urbild);
        fDbVersion = leseDbVersion(db);
        aktualisiereDb(db, QStringLiteral("bench"), {}, upgradeSchritte2bis5());
        bereiteRenummerierungVor(db);
        skript = alsSkript(renummerierungsSkript(db));
    }
    TMessung m;
    for (int runde = 0; runde < 3; ++runde) {
        const QString a = ordner.filePath(QStringLiteral("a.db3"));
        const QString b = ordner.filePath(QStringLiteral("b.db3"));
        QFile::remove(a);
        QFile::remove(b);
        QFile::copy(urbild, a);
        QFile::copy(urbild, b);
        {
            TDBase db(a);
            QElapsedTimer uhr;
            uhr.start();
            korrigiereIDs(db, {});
            m.unsere = qMin(m.unsere, uhr.nsecsElapsed() / 1e6);
        }
        m.basis = qMin(m.basis, sqlite3Lauf(cli, b, skript));
        if (const QString unterschied = vergleicheDatenbanken(a, b); !unterschied.isEmpty())
            throw EFehler(QStringLiteral("renumbering: the end databases differ: ") + unterschied);
    }
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    sRechnerID = QStringLiteral("BENCH000");
    sVersion = QStringLiteral("8.8.0.0");
    setzeDialogDienst(std::make_unique<TStilleDialoge>());
    const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (cli.isEmpty()) {
        std::printf("upgrade: sqlite3 command-line program not found\n");
        return 1;
    }
    QTemporaryDir ordner;
    sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
    try {
        const TMessung r = messeRenummerierung(cli, ordner);
        std::printf("bench_upgrade (renumbering: 5,000 customers, 20,000 horses, 50,000 rows per referring table; "
                    "end databases equal)\n");
        std::printf("renumbering: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", r.unsere, r.basis,
                    r.unsere / r.basis);
    } catch (const EFehler& fehler) {
        std::printf("upgrade: %s\n", qPrintable(fehler.meldung()));
        return 1;
    }
    return 0;
}
