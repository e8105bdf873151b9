// A price level means the same wherever it is read: the customer's level
// that a new order starts with, the customer's level as the address services
// give it, and the order's level that its lines and its invoice price from
// are capped alike (a stored 7 prices at 5, 0 or nothing at 1).
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "auftragU.h"
#include "besitzerU.h"
#include "preisU.h"

class TestPreisstufenAlle : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init() { DBase = frischeFirmenDb(m_ordner); }
    void cleanup() { DBase.reset(); }

    void gleicheStufeUeberall_data()
    {
        QTest::addColumn<QVariant>("gespeichert");
        QTest::addColumn<int>("stufe");
        QTest::newRow("7") << QVariant(7) << 5;
        QTest::newRow("6") << QVariant(6) << 5;
        QTest::newRow("3") << QVariant(3) << 3;
        QTest::newRow("0") << QVariant(0) << 1;
        QTest::newRow("-2") << QVariant(-2) << 1;
        QTest::newRow("leer") << QVariant() << 1;
    }
    void gleicheStufeUeberall()
    {
        QFETCH(QVariant, gespeichert);
        QFETCH(int, stufe);
        schreibe(*DBase, QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("preisstufe")},
                 {7, QStringLiteral("Köhler"), gespeichert});
        TTestAuftrag auftrag;
        auftrag.besitzer = 7;
        schreibeAuftrag(*DBase, auftrag);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET npreisstufe = %1 WHERE id = %2")
                                .arg(gespeichert.isNull() ? QStringLiteral("NULL") : gespeichert.toString())
                                .arg(auftrag.id));

        QCOMPARE(holeKundenVorgaben(*DBase, 7).preisstufe, stufe);
        quint8 kunde = 0, zahlungsweise = 0;
        holePreisstufeZahlungsweise(*DBase, 7, kunde, zahlungsweise);
        QCOMPARE(int(kunde), stufe);
        QCOMPARE(holePreisstufe(*DBase, auftrag.id), stufe);
    }

    void ohneKundenKeineVorgabe()
    {
        QCOMPARE(holeKundenVorgaben(*DBase, 99).preisstufe, 0);
    }
};

TARNISEL_TEST_MAIN(TestPreisstufenAlle)
#include "tst_preisstufenalle.moc"
#include "uDB.h"
