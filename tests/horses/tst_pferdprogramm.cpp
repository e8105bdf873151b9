// The weekly service programme of a horse: the activities from the
// settings, the times to choose, the columns with their hidden keys.
#include "PferdTestHilfe.h"
#include "TestMain.h"
#include "pferdProgrammU.h"
#include "uSettings.h"

#include <QTemporaryDir>

class TestPferdProgramm : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void ausDenEinstellungen()
    {
        // Renames activity W in `settings2`. `ladeSettings2` must run before `TPferdProgramm` is
        // built, because the programme takes its names from the loaded settings.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral("UPDATE settings2 SET wert = 'Koppelgang' WHERE var = 'W';"));
        ladeSettings2(*DBase);
        const TPferdProgramm programm;
        QCOMPARE(programm.namen[0], QStringLiteral("Koppelgang"));
        QCOMPARE(programm.kuerzel[0], QStringLiteral("W"));
        QCOMPARE(programm.namen[5], QStringLiteral("Verschiedenes"));
        // Entry 0 of the times is empty, ahead of the real choices starting with "Montag".
        QCOMPARE(programm.zeiten[0], QString());
        QCOMPARE(programm.zeiten[1], QStringLiteral("Montag"));
        QCOMPARE(programm.zeiten[9], QStringLiteral("3x täglich"));
        QCOMPARE(programm.spaltenTitel[2], QStringLiteral("Leistung"));
        QCOMPARE(programm.spaltenTitel[10], QStringLiteral("ID_PLATZ"));
        QCOMPARE(programm.spaltenBreiten[3], 75);
        // Five columns have width -1; `ID_PLATZ` at index 10 is one of the column titles here.
        QCOMPARE(std::count(programm.spaltenBreiten.begin(), programm.spaltenBreiten.end(), -1), 5);
        // There is no cleanup slot, so the database is closed here.
        DBase.reset();
    }
};

TARNISEL_TEST_MAIN(TestPferdProgramm)
#include "tst_pferdprogramm.moc"
