// The service window in the main window's work area goes with its frame,
// whichever way it is closed: "Schließen", Escape, or "Anpassungen
// vornehmen" once the adjustments ran. No empty frame stays in the area or
// under "Fenster", where choosing it would reach a window that is gone.
#include "HauptfensterTestHilfe.h"
#include "TestMain.h"
#include "uI.h"
#include "ufrmService.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The captions "Fenster" lists, its own commands left out.
QStringList fensterMenueEintraege(TMainForm& fenster)
{
    auto* menue = fenster.menuBar()->findChild<QMenu*>(QStringLiteral("Window1"));
    if (!menue) return {QStringLiteral("<kein Menü Fenster>")};
    Q_EMIT menue->aboutToShow();
    QStringList titel;
    for (const QAction* a : menue->actions())
        if (a->objectName().isEmpty() && !a->isSeparator()) titel << a->text();
    return titel;
}

}  // namespace

class TestServiceRahmen : public QObject {
    Q_OBJECT
    QTemporaryDir m_daten;

private Q_SLOTS:
    void init() { meldeHauptkontoAn(m_daten, QDate(2026, 3, 5)); }
    void cleanup()
    {
        delete frmService.data();
        DBase.reset();
        leereRegister();
        setzeTestUhr({});
    }

    void schliessenMitDemRahmen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Schließen") << "Schliessen";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Anpassungen vornehmen") << "OK";
    }
    void schliessenMitDemRahmen()
    {
        QFETCH(QString, weg);
        auto& dialoge = installiereTestDialoge();
        TMainForm fenster;
        fenster.resize(990, 650);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
        fenster.menuBar()->findChild<QAction*>(QStringLiteral("mnuService"))->trigger();
        QPointer<TfrmService> service = frmService;
        QVERIFY(service);
        QPointer<QWidget> rahmen = fensterRahmen(service);
        QCOMPARE(mdiHauptbereich->subWindowList().size(), 1);
        QCOMPARE(fensterMenueEintraege(fenster), QStringList{QStringLiteral("Service")});

        if (weg == QLatin1String("Schliessen")) {
            QTest::mouseClick(service->btnCancel, Qt::LeftButton);
        } else if (weg == QLatin1String("Esc")) {
            service->seiten->setFocus();
            QWidget* fokus = QApplication::focusWidget();
            QVERIFY(fokus && service->isAncestorOf(fokus));
            QTest::keyClick(fokus, Qt::Key_Escape);
        } else {
            service->seiten->setCurrentIndex(1);
            service->chkTermine_R->click();
            QTest::mouseClick(service->btnOk, Qt::LeftButton);
            QCOMPARE(dialoge.texte().size(), 1);
            QVERIFY2(dialoge.texte().front().startsWith(QStringLiteral("Es wurden ")), qPrintable(dialoge.texte().front()));
        }
        // The shortcut clicks the button a moment later, as it shows it pressed.
        QTRY_VERIFY(!rahmen);
        QVERIFY(!frmService);
        QVERIFY(mdiHauptbereich->subWindowList().isEmpty());
        QCOMPARE(fensterMenueEintraege(fenster), QStringList{});
    }
};

TARNISEL_TEST_MAIN(TestServiceRahmen)
#include "tst_servicerahmen.moc"
