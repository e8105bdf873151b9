// "Lieferung" in the orders window: offered for a supplier order only; it
// opens the delivery dialog on the order shown, and what the dialog saves
// is in the list and the detail afterwards.
#include "AuftragUiHilfe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "ufrmLieferung.h"

#include <QPushButton>
#include <QRadioButton>

// Covers the orders window's "Lieferung" button against the prepared orders database in m_ordner.
// Each test gets a new copy of that database through init() and cleanup().
class TestLieferungAuftrag : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    qint64 auftragVomTyp(bool lieferant)
    {
        // Picks the lowest id among orders that are not in the trash and not billed. The `= %1`
        // compares the type-text match (1 or 0) with the wanted kind, so one query serves both
        // supplier and customer orders.
        return zahl(*DBase, QStringLiteral("SELECT a.id FROM auftrag a JOIN zauftragstyp z ON z.nid = a.auftragstyp "
                                           "WHERE a.papierkorb = 0 AND IFNULL(a.abgerechnet, 0) = 0 AND (z.text = 'Bestellung an "
                                           "Lieferant') = %1 ORDER BY a.id LIMIT 1")
                                .arg(lieferant ? 1 : 0));
    }

    // The supplier's orders in the list, the order in the detail.
    void zeigeBestellung(TfrmAuftrag* f, qint64 id)
    {
        // The order's besitzerindex is used as the supplier id in the context string
        // "lieferant;<id>". The context is set before the order is shown.
        const qint64 lieferant = zahl(*DBase, QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = %1").arg(id));
        f->zeigeKontext(QStringLiteral("lieferant;") + QString::number(lieferant));
        f->zeigeAuftrag(id);
    }

private Q_SLOTS:
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        // The test dialog hooks are installed before any window opens, so modal dialogs opened by
        // the tests can be driven in code.
        installiereTestDialoge();
    }
    void cleanup() { schliesseAuftragsTest(); }

    // One window is reused for both orders, so the button's enabled state has to follow the order
    // shown. It must not be fixed when the window opens.
    void nurFuerBestellungen()
    {
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        const qint64 kunde = auftragVomTyp(false);
        QVERIFY(kunde > 0);
        f->zeigeAuftrag(kunde);
        QVERIFY(!kindMitName<QPushButton>(f->zeilen(), "btnLieferung")->isEnabled());
        const qint64 bestellung = auftragVomTyp(true);
        QVERIFY(bestellung > 0);
        zeigeBestellung(f, bestellung);
        QVERIFY(kindMitName<QPushButton>(f->zeilen(), "btnLieferung")->isEnabled());
    }

    void lieferungAusDemFenster()
    {
        const qint64 bestellung = auftragVomTyp(true);
        // Resetting lieferung to 0 means that the value 1 checked afterwards can come only from
        // what the dialog saved.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET lieferung = 0 WHERE id = %1").arg(bestellung));
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        zeigeBestellung(f, bestellung);
        bool gezeigt = false;
        // The handler has to be registered before the button click below. The dialog is modal, so
        // the click returns only after the handler has clicked OK.
        beimModalenDialog<TfrmLieferung>([&gezeigt](TfrmLieferung* dialog) {
            gezeigt = true;
            dialog->findChild<QRadioButton*>(QStringLiteral("rbGeliefert"))->click();
            dialog->btnOkClick();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnLieferung")->click();
        QVERIFY(gezeigt);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT lieferung FROM auftrag WHERE id = %1").arg(bestellung)), qint64(1));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editLieferdatum")->text(), datumZuText(jetzt().date()));
        // The list read anew keeps its separator and sum rows below the orders.
        TListenModell* m = auftragsListe(f)->modell();
        const int n = m->anzahlDatenzeilen();
        QVERIFY(n > 0);
        // Four fixed rows follow the data rows. For example, 12 orders give a rowCount of 16.
        QCOMPARE(m->rowCount(), n + 4);
        const QStringList schluss{QString(22, QLatin1Char('-')), QStringLiteral("Summe Vorg."),
                                  QStringLiteral("Summe Rechn."), QStringLiteral("bezahlt")};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(m->text(n + i, 0), schluss[i]);
            // An id of -1 marks each trailing row as not being an order.
            QCOMPARE(m->id(n + i), -1);
        }
        // Column 6 of the "Summe Vorg." row must hold a value.
        QVERIFY(!m->text(n + 1, 6).isEmpty());
    }
};

TARNISEL_TEST_MAIN(TestLieferungAuftrag)
#include "tst_lieferungauftrag.moc"
