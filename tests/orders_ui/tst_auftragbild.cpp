// The orders window on the demo database, rendered for a look: the list of a
// month and one order with its lines.
#include "AuftragUiHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "ufrmVerbuchen.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// Renders the orders window and two of its dialogs on the demo database and hands each to
// PRUEFE_BILD with an image name and the object names of the children it lists.
class TestAuftragBild : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Each test gets the demo setup in the temporary folder held by m_ordner.
    void init() { bereiteAuftragsTestVor(m_ordner); }
    void cleanup() { schliesseAuftragsTest(); }

    void bilder()
    {
        TfrmAuftrag* fenster = oeffneAuftraege();
        fenster->resize(1100, 650);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        // More than ten data rows keep row 3, chosen below, a data row and not a sum row after the
        // data.
        QVERIFY(auftragsListe(fenster)->modell()->anzahlDatenzeilen() > 10);
        PRUEFE_BILD(fenster, QStringLiteral("tarnisel_frmAuftrag_liste.png"),
                    {"lstvAuftraege", "cmbJahr", "cmbMonat", "mnu"});
        auftragsListe(fenster)->waehleZeile(3);
        // Opens the detail of the order at row 3; its lines list must not be empty for the detail
        // image.
        fenster->zeigeDetailAnsicht();
        QVERIFY(kindMitName<TListenAnsicht>(fenster->zeilen(), "lstvAuftrag1")->anzahl() > 0);
        QVERIFY(betragsFeld(fenster)->isVisibleTo(fenster));
        QVERIFY(!betragsFeld(fenster)->text().isEmpty());
        PRUEFE_BILD(fenster, QStringLiteral("tarnisel_frmAuftrag_detail.png"),
                    {"cmbBesitzer", "cmbTyp", "editBezeichnung", "editAuftragsNr", "editDate", "lstvAuftrag1",
                     betragsFeld(fenster)->objectName(), "btnNeuPosten"});
    }

    void dialoge()
    {
        // The newest billed (abgerechnet = -1) and unpaid order, so the payment dialog has an
        // amount open.
        const qint64 id = zahl(*DBase, QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = -1 AND bezahlt = 0 "
                                                      "ORDER BY id DESC LIMIT 1"));
        TfrmVerbuchen zahlung;
        // The dialog finds its order through this context, for example "vorgang;42" for id 42.
        zahlung.sKontext = QStringLiteral("vorgang;%1").arg(id);
        zahlung.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zahlung));
        PRUEFE_BILD(&zahlung, QStringLiteral("tarnisel_frmVerbuchen.png"),
                    {"lblKopf", "editRBetrag1", "editEndbetrag1", "editRestBetrag1", "rbVollBezahlt", "btnOK"});

        // Filled by hand, without an order in the database.
        TfrmAuftragPosten posten;
        posten.setWindowTitle(QStringLiteral("neuer Vorgangs-Posten < manuell >"));
        posten.setzePferd(QStringLiteral("Karamell, 03.06."));
        posten.nWaehrung = 0;
        posten.memoBezeichnung->setPlainText(QStringLiteral("Sonderbeschlag mit Stollen\nvorne links"));
        posten.editPreis->setText(QStringLiteral("45,00"));
        posten.show();
        QVERIFY(QTest::qWaitForWindowExposed(&posten));
        PRUEFE_BILD(&posten, QStringLiteral("tarnisel_frmAuftragPosten.png"),
                    {"lblPferd", "memoBezeichnung", "editAnzahl", "editPreis", "cmbMwSt", "btnOk"});
    }
};

TARNISEL_TEST_MAIN(TestAuftragBild)
#include "tst_auftragbild.moc"
