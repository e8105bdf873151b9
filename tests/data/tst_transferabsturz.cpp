// A transfer killed at any point loses nothing and applies nothing twice: a
// child process runs a whole exchange between two computers (journal save,
// journal load, database save, database load, journal save and load) and
// kills itself at the n-th copy, sync, ini write, rename or commit; then the
// command it was in is run again and the exchange finished. Both computers
// must end with the same rows, each change once, and journals that end on
// their marks.
#include "TestMain.h"
#include "TransferTestHilfe.h"
#include "uUhr.h"

namespace {

struct TAustauschTransferabsturz {
    TRechner a{QStringLiteral("AAAA0001"), 0, {}, {}};
    TRechner b{QStringLiteral("BBBB0002"), 10000000, {}, {}};
    QString stick;

    explicit TAustauschTransferabsturz(const QString& wurzel)
    {
        a.ordner = wurzel + QStringLiteral("/a");
        b.ordner = wurzel + QStringLiteral("/b");
        stick = wurzel + QStringLiteral("/stick");
    }

    // Step i of the exchange, run on the computer it belongs to, at a time
    // of its own (a repeated step a little later, as a user would).
    void schritt(int i, bool wiederholt)
    {
        setzeTestUhr(QDateTime(QDate(2024, 3, 5), QTime(10, i, wiederholt ? 30 : 0)));
        installiereTestDialoge();
        TRechner& r = (i == 1 || i == 2 || i == 5 || i == 6) ? a : b;
        r.oeffne();
        switch (i) {
        case 1: zeigeTransferErgebnis(journalAufUsbStick(r.aktiv(), stick)); break;
        case 2: r.neuerKunde(QStringLiteral("Arno")); break;
        case 3: zeigeTransferErgebnis(journalVonUsbStick(r.aktiv(), stick, false)); break;
        case 4: zeigeTransferErgebnis(sichereAufUsbStick(r.aktiv(), stick, r.dateien())); break;
        case 5: zeigeTransferErgebnis(ladeVonUsbStick(r.db, stick, r.dateien())); break;
        case 6: zeigeTransferErgebnis(journalAufUsbStick(r.aktiv(), stick)); break;
        case 7: zeigeTransferErgebnis(journalVonUsbStick(r.aktiv(), stick, false)); break;
        }
        r.schliesse();
    }
};
constexpr int kSchritte = 7;

}  // namespace

class TestTransferAbsturz : public QObject {
    Q_OBJECT

    // In memory where the system has it: the transfers sync every file.
    QTemporaryDir m_dir{transferTestOrdner()};
    QString m_start;

private Q_SLOTS:
    void initTestCase()
    {
        installiereTestDialoge();
        bOffsetIni = true;  // the computers are set up for sync
        m_start = m_dir.filePath(QStringLiteral("start"));
        TAustauschTransferabsturz x(m_start);
        QDir().mkpath(x.stick);
        richteFirmaEin(m_start, {&x.a, &x.b});
        x.a.neuerKunde(QStringLiteral("Anna"));
        x.a.neuerKunde(QStringLiteral("Alf"));
        x.b.neuerKunde(QStringLiteral("Berta"));
        x.a.schliesse();
        x.b.schliesse();
    }

    void cleanup() { setzeTestUhr({}); }

    void jederHaltepunkt()
    {
        int getoetet = 0;
        for (int punkt = 1; punkt < 500; ++punkt) {
            const QString wurzel = m_dir.filePath(QStringLiteral("lauf%1").arg(punkt));
            kopiereOrdner(m_start, wurzel);
            const QString schrittDatei = wurzel + QStringLiteral("/schritt");
            const bool gestorben = stirbtAmHaltepunkt(punkt, [&] {
                TAustauschTransferabsturz x(wurzel);
                for (int i = 1; i <= kSchritte; ++i) {
                    schreibeDatei(schrittDatei, QByteArray::number(i));
                    x.schritt(i, false);
                }
            });
            if (QTest::currentTestFailed()) return;
            if (!gestorben) break;  // every point was reached once
            ++getoetet;
            // The command that was killed runs again; then the rest.
            TAustauschTransferabsturz x(wurzel);
            const int abgebrochen = liesDatei(schrittDatei).toInt();
            for (int i = abgebrochen; i <= kSchritte; ++i) x.schritt(i, i == abgebrochen);
            x.a.oeffne();
            x.b.oeffne();
            const QStringList alle{QStringLiteral("Alf"), QStringLiteral("Anna"), QStringLiteral("Arno"),
                                   QStringLiteral("Berta")};
            QVERIFY2(x.a.kunden() == alle, qPrintable(QStringLiteral("point %1: A %2").arg(punkt).arg(x.a.kunden().join(','))));
            QVERIFY2(x.b.kunden() == alle, qPrintable(QStringLiteral("point %1: B %2").arg(punkt).arg(x.b.kunden().join(','))));
            QVERIFY2(tabellenInhalt(*x.a.db) == tabellenInhalt(*x.b.db), qPrintable(QString::number(punkt)));
            QVERIFY2(x.a.journalStimmt() && x.b.journalStimmt(), qPrintable(QString::number(punkt)));
            x.a.schliesse();
            x.b.schliesse();
            QDir(wurzel).removeRecursively();
        }
        qInfo("%d kill points", getoetet);
        QVERIFY(getoetet > 20);
    }
};

TARNISEL_TEST_MAIN(TestTransferAbsturz)
#include "tst_transferabsturz.moc"
