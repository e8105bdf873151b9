#pragma once
// Two (or three) computers of one company in one test: each a folder with
// its copy of the company database, its journal, its templates and logo,
// and one folder that stands in for the USB stick. Switching computers sets
// the computer identifier and the id base the journal writes with.
#include "DBTestHilfe.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uJournalMarken.h"
#include "uDialogDienst.h"
#include "uTransfer.h"
#include "uTransferDialog.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// A folder for the test's QTemporaryDir: in memory (/dev/shm) where the
// system has it, since every transfer syncs its files.
inline QString transferTestOrdner()
{
    const QString basis = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return basis + QStringLiteral("/tarnisel-transfer-XXXXXX");
}

inline const char* kTransferSchema =
    "CREATE TABLE kennwort (nID INTEGER, Username TEXT, Password TEXT, rechte INTEGER DEFAULT 0);";

struct TRechner {
    QString id;
    int basis = 0;
    QString ordner;
    std::unique_ptr<TDBase> db;

    QString datei() const { return ordner + QStringLiteral("/firma.db"); }
    QString journal() const { return ordner + QStringLiteral("/firma.sql"); }
    QString journalOrdner() const { return ordner + QStringLiteral("/journal"); }
    TTransferDateien dateien() const
    {
        return {datei(), ordner + QStringLiteral("/reports/lstRechnung.qr2"),
                ordner + QStringLiteral("/reports/lstMahnung.qr2"), ordner + QStringLiteral("/logo.png")};
    }
    // This computer becomes the one the program runs on.
    void wirdAktiv()
    {
        sRechnerID = id;
        nIdBasis = basis;
    }
    TDBase& aktiv()
    {
        wirdAktiv();
        return *db;
    }
    void oeffne()
    {
        wirdAktiv();  // before the database opens: there is none to hand out yet
        db = std::make_unique<TDBase>(datei());
        db->setzeJournal(true);
        wirdAktiv();
        gleicheJournalNummernAb(*db);  // as the login does
    }
    void schliesse() { db.reset(); }
    int neuerKunde(const QString& name)
    {
        aktiv();
        sFelder = QStringLiteral("name");
        sWerte = sqlText(name);
        return db->fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
    }
    QStringList kunden()
    {
        QStringList namen;
        auto t = db->oeffneAbfrage(QStringLiteral("SELECT name FROM kunde ORDER BY name"));
        for (; !t->istEnde(); t->naechster()) namen << t->feldAlsText(u"name");
        return namen;
    }
    // The journal ends on the own mark: its header's first number plus its lines.
    bool journalStimmt()
    {
        const QStringList z = journalZeilen(journal());
        const auto kopf = leseJournalKopf(z.value(0).toUtf8());
        const bool stimmt = kopf && kopf->ersteNr + z.size() - 2 == leseMarke(*db, id);
        if (!stimmt) qWarning("%s: mark %lld, journal %s", qPrintable(id), leseMarke(*db, id), qPrintable(z.join(QLatin1Char('|'))));
        return stimmt;
    }
};

// A company database made on the first computer and copied to the others
// (the first whole-database copy), each with its files.
inline void richteFirmaEin(const QString& wurzel, std::vector<TRechner*> rechner)
{
    {
        auto db = kleineDb(rechner[0]->datei());
        db->fuehreSkriptAus(QString::fromLatin1(kTransferSchema));
        stelleFirmenSchluesselSicher(*db);
    }
    for (TRechner* r : rechner) {
        QDir().mkpath(r->ordner);
        if (r != rechner[0]) QFile::copy(rechner[0]->datei(), r->datei());
        schreibeDatei(r->dateien().rechnungVorlage, "Rechnung von " + r->id.toUtf8());
        schreibeDatei(r->dateien().mahnungVorlage, "Mahnung von " + r->id.toUtf8());
        schreibeDatei(r->dateien().logo, "Logo von " + r->id.toUtf8());
        r->oeffne();
    }
    Q_UNUSED(wurzel);
}

// Runs `lauf` in a child process that kills itself at the transfer's
// `punkt`-th kill point (fTransferHaltepunkt). True when it died there;
// false when it ran to its end, every point reached before. A child that
// failed otherwise fails the running test.
inline bool stirbtAmHaltepunkt(int punkt, const std::function<void()>& lauf)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        int gezaehlt = 0;
        fTransferHaltepunkt = [&] {
            if (++gezaehlt == punkt) ::raise(SIGKILL);
        };
        try {
            lauf();
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (WIFEXITED(status)) {
        [&] { QCOMPARE(WEXITSTATUS(status), 0); }();
        return false;
    }
    [&] { QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL); }();
    return true;
}
