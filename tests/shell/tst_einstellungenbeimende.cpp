// A main ini that can no longer be written when the program ends: the main
// window's closing saves its place all the same, and what could not be saved
// goes to the error output; no box holds up the end. A main window opened
// again is there to read a box once more.
#include "HauptfensterTestHilfe.h"
#include "TestDateien.h"
#include "TestMain.h"

#include <QDir>

#include <memory>

class TestEinstellungenBeimEnde : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;

private Q_SLOTS:
    void init() { meldeHauptkontoAn(m_daten, QDate(2026, 3, 5)); }

    void cleanup()
    {
        DBase.reset();
        leereRegister();
        setzeTestUhr({});
    }

    void nachDemSchliessenInsProtokoll()
    {
        // The main ini in a folder of its own, which takes no files once
        // the main window is up.
        const QString ordner = m_daten.filePath(QStringLiteral("ende"));
        QDir().mkpath(ordner);
        const QString ini = ordner + QStringLiteral("/tarnisel.ini");
        QVERIFY(QFile::copy(sIniDatei, ini));
        sIniDatei = ini;
        const QByteArray vorher = liesDatei(ini);
        TTestDialoge& dialoge = installiereTestDialoge();
        auto fenster = std::make_unique<TMainForm>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QTRY_VERIFY(fenster->ersteAnzeigeErledigt());
        const TSchreibgeschuetzterOrdner schutz(ordner);
        if (!schutz.warumNichtGeschuetzt().isEmpty()) QSKIP(qPrintable(schutz.warumNichtGeschuetzt()));
        fenster->resize(900, 620);

        QVERIFY(fenster->close());
        QCOMPARE(dialoge.texte(), QStringList());
        QCOMPARE(dialoge.protokoll.size(), 1);
        QVERIFY2(dialoge.protokoll[0].startsWith(
                     QStringLiteral("Die Einstellungen können nicht in der Datei %1 gespeichert werden;")
                         .arg(QDir::toNativeSeparators(ini))),
                 qPrintable(dialoge.protokoll[0]));
        QCOMPARE(liesDatei(ini), vorher);
        // Later saves of the ending run go there too.
        {
            TIniDatei andere(ordner + QStringLiteral("/andere.ini"));
            andere.schreibeInt(QStringLiteral("A"), QStringLiteral("x"), 1);
        }
        QCOMPARE(dialoge.texte(), QStringList());
        QCOMPARE(dialoge.protokoll.size(), 2);
        fenster.reset();

        // A new main window: a failure is told in a box again.
        const TMainForm neues{TMainForm::TOhneSitzung{}};
        {
            TIniDatei dritte(ordner + QStringLiteral("/dritte.ini"));
            dritte.schreibeInt(QStringLiteral("A"), QStringLiteral("x"), 1);
        }
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY(dialoge.texte()[0].contains(QStringLiteral("dritte.ini")));
        QCOMPARE(dialoge.protokoll.size(), 2);
    }
};

TARNISEL_TEST_MAIN(TestEinstellungenBeimEnde)
#include "tst_einstellungenbeimende.moc"
