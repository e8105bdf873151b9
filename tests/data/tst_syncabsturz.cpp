// The sync wizard killed at any point loses nothing and applies nothing
// twice: a child process runs a scenario of stick steps, work between them
// and network syncs, and kills itself at the n-th copy, sync, ini write,
// rename or commit; then the step it was in is run again and the rest
// finished. Every computer of the scenario must end with the same tables,
// each change once, and journals that end on their marks. One scenario is
// two computers; the other brings three computers to a step the wizard
// refuses (its journal reached the third computer on another stick), begun
// anew where the message says, and ends with a network sync to two targets.
#include "TestMain.h"
#include "TransferTestHilfe.h"
#include "uSync.h"
#include "uUhr.h"

namespace {

// One step of a scenario: "<computer> <what>", what being "S<stick>" (the
// wizard with stick 1 or 2), "+<name>" (a new customer) or "N<targets>"
// (the network sync to the computers named).
struct TAustausch {
    TRechner a{QStringLiteral("AAAA0001"), 0, {}, {}};
    TRechner b{QStringLiteral("BBBB0002"), 10000000, {}, {}};
    TRechner c{QStringLiteral("CCCC0003"), 20000000, {}, {}};
    QString wurzel;

    explicit TAustausch(const QString& w) : wurzel(w)
    {
        a.ordner = wurzel + QStringLiteral("/a");
        b.ordner = wurzel + QStringLiteral("/b");
        c.ordner = wurzel + QStringLiteral("/c");
    }
    TRechner& rechner(QChar ch) { return ch == QLatin1Char('A') ? a : ch == QLatin1Char('B') ? b : c; }
    QString stick(QChar nr) const { return wurzel + QStringLiteral("/stick") + nr; }
    // The state of the stick a wizard step uses (its step and who wrote it);
    // empty for other steps.
    QString stickStand(const QString& s) const
    {
        if (s.mid(2, 1) != QLatin1String("S")) return {};
        const TStickStatus st = leseStickStatus(stick(s[3]));
        return QStringLiteral("%1/%2").arg(st.schritt).arg(st.rechner);
    }

    // Step i of the scenario, on its computer, at a time of its own (a
    // repeated step a little later, as a user would). True when the wizard
    // refused the step and reset the stick.
    bool schritt(const QString& s, int i, bool wiederholt)
    {
        setzeTestUhr(QDateTime(QDate(2024, 3, 5), QTime(10, i, wiederholt ? 30 : 0)));
        installiereTestDialoge();
        TRechner& r = rechner(s[0]);
        const QString was = s.mid(2);
        r.oeffne();
        bool zurueckgesetzt = false;
        if (was.startsWith(QLatin1Char('S'))) {
            const auto e = fuehreSyncSchrittAus(r.db, stick(was[1]), r.dateien(), false);
            zeigeTransferErgebnis(e.anzeige);
            zurueckgesetzt = e.zurueckgesetzt;
        } else if (was.startsWith(QLatin1Char('+'))) {
            r.neuerKunde(was.mid(1));
        } else {
            QStringList ziele;
            for (const QChar ziel : was.mid(1)) ziele << rechner(ziel).datei();
            synchronisiereNetzwerk(r.aktiv(), ziele);
        }
        r.schliesse();
        return zurueckgesetzt;
    }
};

}  // namespace

class TestSyncAbsturz : public QObject {
    Q_OBJECT

    // In memory where the system has it: the transfers sync every file.
    QTemporaryDir m_dir{transferTestOrdner()};
    QString m_start;

private Q_SLOTS:
    void initTestCase()
    {
        installiereTestDialoge();
        bOffsetIni = true;
        m_start = m_dir.filePath(QStringLiteral("start"));
        TAustausch x(m_start);
        QDir().mkpath(x.stick(QLatin1Char('1')));
        QDir().mkpath(x.stick(QLatin1Char('2')));
        richteFirmaEin(m_start, {&x.a, &x.b, &x.c});
        x.a.neuerKunde(QStringLiteral("Anna"));
        x.a.neuerKunde(QStringLiteral("Alf"));
        x.b.neuerKunde(QStringLiteral("Berta"));
        x.c.neuerKunde(QStringLiteral("Cid"));
        x.a.schliesse();
        x.b.schliesse();
        x.c.schliesse();
    }

    void cleanup() { setzeTestUhr({}); }

    void jederHaltepunkt_data()
    {
        QTest::addColumn<QStringList>("vorher");   // run once, never killed
        QTest::addColumn<QStringList>("schritte");  // killed at every point
        QTest::addColumn<QString>("rechner");       // the computers that must agree
        QTest::addColumn<QStringList>("kunden");
        QTest::addColumn<int>("abgelehnt");  // the step refused and reset, -1 none
        // Whether a killed step the wizard shows done runs again all the same
        // (the user begins the next exchange there at once).
        QTest::addColumn<bool>("erledigteWiederholen");
        QTest::newRow("zwei Rechner") << QStringList{}
                                      << QStringList{"A S1", "A +Arno", "B S1", "B +Bodo", "A S1", "B +Bea", "A NB"}
                                      << "AB" << QStringList{"Alf", "Anna", "Arno", "Bea", "Berta", "Bodo"} << -1 << true;
        // A's first journal goes to C on stick 1, its second to B on stick
        // 2: B lacks the first, refuses and begins anew; the network sync
        // then takes B's and C's journals and replaces both databases.
        QTest::newRow("drei Rechner, abgelehnt, Netz")
            << QStringList{"A S1", "A +Arno", "C S1", "C +Cleo", "A S1", "A S2"}
            << QStringList{"B S2", "B S2", "B +Bea", "A S2", "B S2", "C +Cora", "A NBC"} << "ABC"
            << QStringList{"Alf", "Anna", "Arno", "Bea", "Berta", "Cid", "Cleo", "Cora"} << 0 << false;
    }
    void jederHaltepunkt()
    {
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, schritte);
        QFETCH(QString, rechner);
        QFETCH(QStringList, kunden);
        QFETCH(int, abgelehnt);
        QFETCH(bool, erledigteWiederholen);
        const QString start = m_dir.filePath(QStringLiteral("vorher-") + QString::fromLatin1(QTest::currentDataTag()));
        kopiereOrdner(m_start, start);
        {
            TAustausch x(start);
            for (int i = 0; i < vorher.size(); ++i) x.schritt(vorher[i], i, false);
        }
        {
            // Unbroken, the scenario is refused exactly where it is meant to be.
            const QString probe = start + QStringLiteral("-probe");
            kopiereOrdner(start, probe);
            TAustausch x(probe);
            int zurueckgesetzt = -1;
            for (int i = 0; i < schritte.size(); ++i)
                if (x.schritt(schritte[i], vorher.size() + i, false)) zurueckgesetzt = i;
            QCOMPARE(zurueckgesetzt, abgelehnt);
            QDir(probe).removeRecursively();
        }
        int getoetet = 0;
        for (int punkt = 1; punkt < 500; ++punkt) {
            const QString wurzel = m_dir.filePath(QStringLiteral("lauf%1").arg(punkt));
            // The last run of the previous row stays (it was not killed): its
            // journal folders must not mix with this one's.
            QDir(wurzel).removeRecursively();
            kopiereOrdner(start, wurzel);
            const QString schrittDatei = wurzel + QStringLiteral("/schritt");
            const bool gestorben = stirbtAmHaltepunkt(punkt, [&] {
                TAustausch x(wurzel);
                for (int i = 0; i < schritte.size(); ++i) {
                    schreibeDatei(schrittDatei, QByteArray::number(i) + ' ' + x.stickStand(schritte[i]).toUtf8());
                    x.schritt(schritte[i], vorher.size() + i, false);
                }
            });
            if (QTest::currentTestFailed()) return;
            if (!gestorben) break;  // every point was reached once
            ++getoetet;
            // The command that was killed runs again, unless the wizard shows
            // its step done (the stick's step written) and the scenario goes
            // on from there; then the rest.
            TAustausch x(wurzel);
            const QList<QByteArray> stand = liesDatei(schrittDatei).split(' ');
            const int abgebrochen = stand.value(0).toInt();
            const bool erledigt = !erledigteWiederholen && !stand.value(1).isEmpty() &&
                                  x.stickStand(schritte[abgebrochen]) != QString::fromUtf8(stand.value(1));
            for (int i = abgebrochen + (erledigt ? 1 : 0); i < schritte.size(); ++i)
                x.schritt(schritte[i], vorher.size() + i, i == abgebrochen);
            const QString ort = QStringLiteral("point %1, step %2: ").arg(punkt).arg(abgebrochen);
            TRechner& erster = x.rechner(rechner[0]);
            erster.oeffne();
            for (const QChar ch : rechner) {
                TRechner& r = x.rechner(ch);
                if (!r.db) r.oeffne();
                QVERIFY2(r.kunden() == kunden, qPrintable(ort + r.id + QLatin1Char(' ') + r.kunden().join(',')));
                QVERIFY2(tabellenInhalt(*r.db) == tabellenInhalt(*erster.db), qPrintable(ort + r.id));
                QVERIFY2(r.journalStimmt(), qPrintable(ort + r.id));
            }
            for (const QChar ch : rechner) x.rechner(ch).schliesse();
            QDir(wurzel).removeRecursively();
        }
        qInfo("%d kill points", getoetet);
        QVERIFY(getoetet > 20);
    }
};

TARNISEL_TEST_MAIN(TestSyncAbsturz)
#include "tst_syncabsturz.moc"
