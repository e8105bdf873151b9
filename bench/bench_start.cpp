// bench_start: the program's start, measured from the start of its process,
// with login 0 (the main account without the dialog), on the offscreen
// platform. Every start runs as a child process of this program (the same
// binary in another role); a child prints a line at each moment measured, and
// the time runs from the start of the process to the arrival of the line.
//
// (1) Until the first paint of the main window, against an empty Qt main
//     window painted once. Target: ratio <= 2.
// (2) Until the start is complete: the work deferred to after the first
//     paint done (the side menu's counts, the printer check, the windows the
//     settings open, here the current-day view with its day list) and the
//     whole window painted once with it. Baseline: the empty main window painted once,
//     after the same SQL the start runs (the login row, the settings loaders,
//     the side menu's counts, the day list …) stepped through the C API with
//     every cell read. That SQL is recorded from a start of ours beforehand
//     (every read-only statement on the company database, with its values).
//     Target: ratio <= 2.
// Both on the demo database.
// (3) The complete start on generated databases with today as their
//     reference date: every table 100 times the demo's size (15,000
//     customers, 30,000 horses and their series, 260,000 orders, stables and
//     suppliers along) against the demo's size (150, 300, 2,600).
//     Target: ratio <= 1.2.
// The roles alternate run by run; the medians are compared.
//
//   bench_start [runs]
#include "BenchMedian.h"
#include "BenchStart.h"
#include "uDB_Suche.h"
#include "uDemoDaten.h"
#include "uDeutscheSortierung.h"
#include "uMainForm.h"
#include "uStart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* kGezeichnet = "gezeichnet";
const char* kFertig = "fertig";

void melde(const char* zeile)
{
    std::puts(zeile);
    std::fflush(stdout);
}

// Calls danach once the main window's next paint has been handed to the
// screen: the filter sees the paint event before the window draws, so
// danach follows from the event loop's next turn.
class TErsteZeichnung : public QObject {
public:
    explicit TErsteZeichnung(std::function<void(QWidget&)> danach) : m_danach(std::move(danach)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (!m_gemeldet && ereignis->type() == QEvent::Paint && objekt->isWidgetType() &&
            static_cast<QWidget*>(objekt)->isWindow() && qobject_cast<QMainWindow*>(objekt)) {
            m_gemeldet = true;
            auto* fenster = static_cast<QWidget*>(objekt);
            QTimer::singleShot(0, fenster, [this, fenster] { m_danach(*fenster); });
        }
        return false;
    }

private:
    std::function<void(QWidget&)> m_danach;
    bool m_gemeldet = false;
};

// ---- The SQL the start runs, recorded ------------------------------------------

QMutex aufzeichnungSperre;
QFile* aufzeichnung = nullptr;

int zeichneAuf(unsigned art, void*, void* p, void*)
{
    if (art != SQLITE_TRACE_STMT) return 0;
    auto* st = static_cast<sqlite3_stmt*>(p);
    const char* datei = sqlite3_db_filename(sqlite3_db_handle(st), "main");
    if (!datei || !QByteArray(datei).endsWith("tarnisel_demo.db3") || !sqlite3_stmt_readonly(st)) return 0;
    char* sql = sqlite3_expanded_sql(st);
    if (!sql) return 0;
    QByteArray zeile(sql);
    sqlite3_free(sql);
    // One statement a line; a value holding a line break keeps it as \n.
    zeile.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
    const QMutexLocker sperre(&aufzeichnungSperre);
    aufzeichnung->write(zeile + '\n');
    return 0;
}

int verfolgeVerbindung(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, zeichneAuf, nullptr);
    return SQLITE_OK;
}

// ---- The roles of a child --------------------------------------------------------

int rolleTarnisel(int argc, char** argv, bool aufzeichnen)
{
    QApplication app(argc, argv);
    QFile datei(QString::fromLocal8Bit(qgetenv("BENCH_AUFZEICHNUNG")));
    if (aufzeichnen) {
        if (!datei.open(QIODevice::WriteOnly)) return 1;
        aufzeichnung = &datei;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(verfolgeVerbindung));
    }
    // Complete: the deferred work done and the whole window painted once
    // with its result; what the work left to paint merges into that paint.
    TErsteZeichnung mitErgebnis([](QWidget&) {
        melde(kFertig);
        QApplication::quit();
    });
    TErsteZeichnung filter([&app, &mitErgebnis](QWidget& fenster) {
        melde(kGezeichnet);
        auto* haupt = qobject_cast<TMainForm*>(&fenster);
        const auto zeichneMitErgebnis = [&app, &mitErgebnis, &fenster] {
            app.installEventFilter(&mitErgebnis);
            fenster.update();
        };
        if (haupt && !haupt->ersteAnzeigeErledigt())
            QObject::connect(haupt, &TMainForm::ersteAnzeigeFertig, haupt, zeichneMitErgebnis);
        else
            zeichneMitErgebnis();
    });
    app.installEventFilter(&filter);
    const int ergebnis = fuehreProgrammAus();
    if (aufzeichnen) sqlite3_reset_auto_extension();
    return ergebnis;
}

// An empty main window painted once; before it, when a recording is named,
// the recorded SQL stepped through the C API.
int rolleLeer(int argc, char** argv, const QString& datenbank, const QString& sqlDatei)
{
    QApplication app(argc, argv);
    if (!sqlDatei.isEmpty()) {
        QFile datei(sqlDatei);
        if (!datei.open(QIODevice::ReadOnly)) return 1;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(datenbank).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            return 1;
        sqlite3_exec(db, "PRAGMA SYNCHRONOUS=NORMAL; PRAGMA temp_store = MEMORY;", nullptr, nullptr, nullptr);
        // The functions and the collation the program's statements use.
        registriereSuchFunktionen(db);
        registriereDeutscheSortierung(db);
        qint64 summe = 0;
        while (!datei.atEnd()) {
            QByteArray sql = datei.readLine();
            sql.chop(1);
            sql.replace("\\n", "\n").replace("\\r", "\r").replace("\\\\", "\\");
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
                // A statement skipped makes the baseline lighter than the start: say so.
                std::fprintf(stderr, "bench_start: baseline skips a statement: %s\n", sqlite3_errmsg(db));
                continue;
            }
            if (!st) continue;
            const int n = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < n; ++c)
                    switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER: summe += sqlite3_column_int64(st, c); break;
                    case SQLITE_FLOAT: summe += qint64(sqlite3_column_double(st, c)); break;
                    case SQLITE_TEXT:
                        summe += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                   sqlite3_column_bytes(st, c))
                                     .size();
                        break;
                    default: summe += sqlite3_column_bytes(st, c); break;
                    }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        if (summe == 42) std::fputs("", stderr);  // the sum is used
    }
    TErsteZeichnung filter([](QWidget&) {
        melde(kGezeichnet);
        melde(kFertig);
        QApplication::quit();
    });
    app.installEventFilter(&filter);
    QMainWindow fenster;
    fenster.show();
    return QApplication::exec();
}

// ---- The parent ------------------------------------------------------------------

struct TZeiten {
    double gezeichnet = -1;
    double fertig = -1;
};

// Milliseconds from the start of the child to its lines; -1 when missing.
TZeiten laufe(const QStringList& argumente, const QString& appData, const QString& aufzeichnung = {})
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("APPDATA"), appData);
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), appData);
    if (!aufzeichnung.isEmpty()) umgebung.insert(QStringLiteral("BENCH_AUFZEICHNUNG"), aufzeichnung);
    // The offscreen platform's notes on window hints are of no interest here.
    umgebung.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.warning=false"));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    uhr.start();
    kind.start(QCoreApplication::applicationFilePath(), argumente);
    TZeiten zeiten;
    QByteArray gelesen;
    while (zeiten.fertig < 0 && kind.waitForReadyRead(60000)) {
        gelesen += kind.readAll();
        const double jetzt = double(uhr.nsecsElapsed()) / 1e6;
        if (zeiten.gezeichnet < 0 && gelesen.contains(kGezeichnet)) zeiten.gezeichnet = jetzt;
        if (gelesen.contains(kFertig)) zeiten.fertig = jetzt;
    }
    kind.waitForFinished(60000);
    if (kind.exitCode() != 0) return {};
    return zeiten;
}

// A data folder with the main ini: login 0, no update check, the VAT notice
// already dismissed (a modal question would measure the user), the database.
bool legeDatenOrdnerAn(const QString& appData, const QString& datenbank)
{
    QFile(appData).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString daten = appData + QStringLiteral("/dasTarnisel");
    QDir().mkpath(daten);
    QFile ini(daten + QStringLiteral("/tarnisel.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    ini.write("[Allgemein]\r\nlogin=0\r\nAutoCheckUpdateInternet=0\r\nzeige_fenster_mwst=2\r\n");
    if (!datenbank.isEmpty()) ini.write("db_name=" + datenbank.toUtf8() + "\r\n");
    return true;
}

bool fehlt(const std::vector<double>& werte)
{
    return std::count(werte.begin(), werte.end(), -1.0) > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--tarnisel") == 0) return rolleTarnisel(argc, argv, false);
    if (argc == 2 && qstrcmp(argv[1], "--aufzeichnen") == 0) return rolleTarnisel(argc, argv, true);
    if (argc == 2 && qstrcmp(argv[1], "--leer") == 0) return rolleLeer(argc, argv, {}, {});
    if (argc == 4 && qstrcmp(argv[1], "--leer-sql") == 0)
        return rolleLeer(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, atoi(argv[1])) : benchRunden(21);
    const QString tarnisel = QStringLiteral("--tarnisel");

    // (1) and (2) on the demo database, which the first start copies into
    // the data folder; the recording start warms the caches.
    QTemporaryDir demo;
    if (!legeDatenOrdnerAn(demo.path(), {})) return 1;
    const QString sqlDatei = demo.filePath(QStringLiteral("start.sql"));
    const QString demoDb = demo.filePath(QStringLiteral("dasTarnisel/tarnisel_demo.db3"));
    if (laufe({QStringLiteral("--aufzeichnen")}, demo.path(), sqlDatei).fertig < 0 ||
        laufe({QStringLiteral("--leer")}, demo.path()).fertig < 0) {
        std::fprintf(stderr, "bench_start: a start failed\n");
        return 1;
    }
    QFile aufgezeichnet(sqlDatei);
    aufgezeichnet.open(QIODevice::ReadOnly);
    const int anweisungen = int(aufgezeichnet.readAll().count('\n'));

    std::vector<double> gezeichnet, leer, fertig, leerMitSql;
    for (int i = 0; i < laeufe; ++i) {
        leer.push_back(laufe({QStringLiteral("--leer")}, demo.path()).fertig);
        leerMitSql.push_back(laufe({QStringLiteral("--leer-sql"), demoDb, sqlDatei}, demo.path()).fertig);
        const TZeiten z = laufe({tarnisel}, demo.path());
        gezeichnet.push_back(z.gezeichnet);
        fertig.push_back(z.fertig);
    }
    if (fehlt(gezeichnet) || fehlt(leer) || fehlt(fertig) || fehlt(leerMitSql)) {
        std::fprintf(stderr, "bench_start: a start failed\n");
        return 1;
    }
    std::printf("bench_start (demo database, login 0, %d runs; the start runs %d read statements)\n", laeufe,
                anweisungen);
    std::printf("start to first paint: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", median(gezeichnet),
                median(leer), median(gezeichnet) / median(leer));
    std::printf("start complete: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 2)\n", median(fertig),
                median(leerMitSql), median(fertig) / median(leerMitSql));
    std::fflush(stdout);

    // (3)
    const QDate heute = QDate::currentDate();
    QTemporaryDir klein, gross;
    const TDemoUmfang demoGroesse = demoUmfang();
    const int demoMal = benchGroesse(100, 2);
    for (const auto& [ordner, faktor] : {std::pair{&klein, 1}, std::pair{&gross, demoMal}}) {
        if (!legeDatenOrdnerAn(ordner->path(), QStringLiteral("bench.db3"))) return 1;
        TDemoUmfang umfang =
            benchUmfang(demoGroesse.kunden * faktor, demoGroesse.pferde * faktor, demoGroesse.auftraege * faktor,
                        demoGroesse.seed, demoGroesse.jahre);
        umfang.staelle = demoGroesse.staelle * faktor;
        umfang.lieferanten = demoGroesse.lieferanten * faktor;
        umfang.referenzDatum = heute;
        erzeugeDemoDatenbankDatei(ordner->filePath(QStringLiteral("dasTarnisel/bench.db3")), umfang);
        if (laufe({tarnisel}, ordner->path()).fertig < 0) {
            std::fprintf(stderr, "bench_start: a start failed\n");
            return 1;
        }
    }
    std::vector<double> fertigKlein, fertigGross;
    for (int i = 0; i < laeufe; ++i) {
        fertigKlein.push_back(laufe({tarnisel}, klein.path()).fertig);
        fertigGross.push_back(laufe({tarnisel}, gross.path()).fertig);
    }
    if (fehlt(fertigKlein) || fehlt(fertigGross)) {
        std::fprintf(stderr, "bench_start: a start failed\n");
        return 1;
    }
    std::printf("start complete, every table %d times the demo against the demo: ours %.1f ms, baseline %.1f ms, "
                "ratio %.2f (target <= 1.2)\n",
                demoMal, median(fertigGross), median(fertigKlein), median(fertigGross) / median(fertigKlein));
    return 0;
}
