// The two quick entries are reached the way a user reaches them: the items
// "Schnelleingabe" of the menus "Kunden" and "Abrechnung" and the side menu's
// quick-entry key, which opens the one the settings name.
#include "../shell/HauptfensterTestHilfe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "mainU.h"
#include "uDB.h"
#include "ufrmQuick.h"
#include "ufrmQuick2.h"

#include <QAction>
#include <QMenuBar>

namespace {

// The class name of the modal dialog that `ausloesen` opens; it is closed.
QString geoeffneterDialog(const std::function<void()>& ausloesen)
{
    QString klasse;
    beimModalenDialog<QWidget>([&](QWidget* dialog) {
        klasse = QString::fromLatin1(dialog->metaObject()->className());
        dialog->close();
    });
    ausloesen();
    return klasse;
}

}  // namespace

class TestSchnelleingabeMenue : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;

private Q_SLOTS:
    void init() { meldeHauptkontoAn(m_daten, QDate(2025, 3, 3)); }
    void cleanup()
    {
        Schnelleingabe = 0;
        DBase.reset();
        leereRegister();
        setzeTestUhr({});
    }

    void menuepunkte_data()
    {
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<QString>("menue");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Kunden") << "mnuSchnelleingabe" << "mnuStammdaten" << "TfrmQuick";
        QTest::newRow("Abrechnung") << "mnuAuftragSchnell" << "mnuAuftragswesen" << "TfrmQuick2";
    }
    void menuepunkte()
    {
        QFETCH(QString, punkt);
        QFETCH(QString, menue);
        QFETCH(QString, dialog);
        TMainForm fenster;
        QAction* aktion = fenster.menuBar()->findChild<QAction*>(punkt);
        QVERIFY(aktion);
        QCOMPARE(aktion->text().remove(QLatin1Char('&')), QStringLiteral("Schnelleingabe"));
        QVERIFY(aktion->isVisible());
        QVERIFY(aktion->isEnabled());
        QCOMPARE(aktion->parent()->objectName(), menue);
        QCOMPARE(geoeffneterDialog([&] { aktion->trigger(); }), dialog);
    }

    void blitzTaste_data()
    {
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Kunde - Pferd - Stall") << 0 << "TfrmQuick";
        QTest::newRow("Kunde - Pferd - Auftrag") << 1 << "TfrmQuick2";
    }
    void blitzTaste()
    {
        QFETCH(int, einstellung);
        QFETCH(QString, dialog);
        Schnelleingabe = quint8(einstellung);
        TMainForm fenster;
        // "N E U schnell", the first item of the side menu's group of addresses.
        const QString befehl = menuBefehl(6, 1, false);
        QCOMPARE(geoeffneterDialog([&] { fenster.fuehreMenuepunktAus(befehl); }), dialog);
    }
};

TARNISEL_TEST_MAIN(TestSchnelleingabeMenue)
#include "tst_schnelleingabemenue.moc"
