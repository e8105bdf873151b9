// The vaccinations and wormings due in the week of a date.
#include "../data/DBTestHilfe.h"
#include "PferdTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "pferdimpfungU.h"
#include "uDB.h"
#include "uFormat.h"

#include <QTemporaryDir>

namespace {

}  // namespace

class TestPferdImpfung : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Inserts one `pferdimpfung` row for horse 1 with one or two date columns. Values are written
    // as decimals with six places, e.g. `zeile("impfung1", 2.5)` gives "INSERT INTO pferdimpfung
    // (ID, PferdID, impfung1) VALUES (1, 1, 2.500000)". The `static` id keeps rising across all
    // tests, so row IDs never repeat.
    void zeile(const char* spalte, double wert, const char* zweite = nullptr, double zweiterWert = 0)
    {
        static int id = 0;
        QString sql = QStringLiteral("INSERT INTO pferdimpfung (ID, PferdID, %1%2) VALUES (%3, 1, %4%5)")
                          .arg(QLatin1String(spalte))
                          .arg(zweite ? QStringLiteral(", ") + QLatin1String(zweite) : QString())
                          .arg(++id)
                          .arg(wert, 0, 'f', 6)
                          .arg(zweite ? QStringLiteral(", ") + QString::number(zweiterWert, 'f', 6) : QString());
        DBase->fuehreSqlAus(sql);
    }

private Q_SLOTS:
    // Each test works on a fresh empty company copy, so rows from earlier tests never count.
    void init() { DBase = oeffneLeereFirmenKopie(m_ordner.path()); }
    void cleanup() { DBase.reset(); }

    void woche_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<double>("datum");
        QTest::addColumn<int>("erwartet");
        // The week of Wednesday 5 March 2025 runs from Monday 3 March.
        QTest::newRow("Montag 0 Uhr") << "impfung1" << tag(2025, 3, 3) << 1;
        // Sunday 23:00 still belongs to the week, so the upper bound covers the whole last day.
        QTest::newRow("Sonntag spät") << "impfung5" << tag(2025, 3, 9, 23) << 1;
        // Monday 10 March starts the next week and is not counted, even at midnight.
        QTest::newRow("nächster Montag nicht") << "wk_oktnov" << tag(2025, 3, 10) << 0;
        QTest::newRow("Sonntag davor nicht") << "wk_jan" << tag(2025, 3, 2, 23) << 0;
        QTest::newRow("Wurmkur April/Mai") << "wk_aprilmai" << tag(2025, 3, 6) << 1;
        QTest::newRow("Wurmkur Juni/Juli") << "wk_junijuli" << tag(2025, 3, 7) << 1;
        QTest::newRow("Wurmkur Aug./Sept.") << "wk_augsept" << tag(2025, 3, 8) << 1;
        QTest::newRow("Impfung 2") << "impfung2" << tag(2025, 3, 4) << 1;
        QTest::newRow("Impfung 3") << "impfung3" << tag(2025, 3, 4) << 1;
        QTest::newRow("Impfung 4") << "impfung4" << tag(2025, 3, 4) << 1;
    }
    void woche()
    {
        QFETCH(QString, spalte);
        QFETCH(double, datum);
        QFETCH(int, erwartet);
        zeile(qPrintable(spalte), datum);
        // The reference date is Wednesday 5 March at 14:00. The row is counted only when its
        // single date falls from Monday 3 March 00:00 through Sunday 9 March.
        QCOMPARE(zaehleFaelligeImpfungen(*DBase, tag(2025, 3, 5, 14)), erwartet);
    }

    void zeileZaehltEinmal()
    {
        // This row has two dates due in the same week, yet it must count as one row.
        zeile("impfung1", tag(2025, 3, 4), "wk_jan", tag(2025, 3, 5));
        zeile("impfung2", tag(2025, 3, 20));
        // A row with no dates set is never due.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO pferdimpfung (ID, PferdID) VALUES (99, 2)"));
        QCOMPARE(zaehleFaelligeImpfungen(*DBase, tag(2025, 3, 3)), 1);
        // The week of 19 March reaches the 20th, so only the second row is due.
        QCOMPARE(zaehleFaelligeImpfungen(*DBase, tag(2025, 3, 19)), 1);
        QCOMPARE(zaehleFaelligeImpfungen(*DBase, tag(2025, 1, 1)), 0);
    }
};

TARNISEL_TEST_MAIN(TestPferdImpfung)
#include "tst_pferdimpfung.moc"
