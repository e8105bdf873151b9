// The orders window on the demo database, rendered for a look: the list of a
// month and one order with its lines.
#include "AuftragUiHilfe.h"
#include "TestMain.h"

class TestAuftragBild : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init() { bereiteAuftragsTestVor(m_ordner); }
    void cleanup() { schliesseAuftragsTest(); }

    void bilder()
    {
        TfrmAuftrag* fenster = oeffneAuftraege();
        fenster->resize(1100, 650);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QVERIFY(fenster->lstvAuftraege->modell()->anzahlDatenzeilen() > 10);
        QVERIFY(fenster->grab().save(QStringLiteral("/tmp/tarnisel_frmAuftrag_liste.png")));
        fenster->lstvAuftraege->waehleZeile(3);
        fenster->zeigeDetailAnsicht();
        QVERIFY(fenster->lstvAuftrag1->anzahl() > 0);
        QVERIFY(fenster->grab().save(QStringLiteral("/tmp/tarnisel_frmAuftrag_detail.png")));
    }
};

TARNISEL_TEST_MAIN(TestAuftragBild)
#include "tst_auftragbild.moc"
