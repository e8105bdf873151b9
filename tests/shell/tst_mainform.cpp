#include "TestMain.h"
#include "uMainForm.h"

#include <QMdiArea>

class TestMainForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oeffnetMitMdiBereich()
    {
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(fenster.findChild<QMdiArea*>(QStringLiteral("mdiArea")) != nullptr);
    }
};

TARNISEL_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
