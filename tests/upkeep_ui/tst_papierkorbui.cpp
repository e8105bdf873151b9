// The recycle-bin window: opened from the main menu's command, it lists the
// entries, restores the selected rows, and empties the bin after asking
// about every entry not of a bookkeeping kind, telling which ones stay.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uFensterRegister.h"
#include "uWartungsFenster.h"
#include "ufrmPapierkorb.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>

class TestPapierkorbUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTestDialoge* m_dialoge = nullptr;

    void sql(const QString& text) { DBase->fuehreSqlAus(text); }

    // Two customers, one of them on an invoice, the invoice and a horse.
    void fuelleKorb()
    {
        // Both customers carry the bin flag; customer 2 is the one the invoice below points at
        // through besitzerindex, which is what keeps him in the bin when it is emptied.
        sql(QStringLiteral("INSERT INTO besitzer (id, papierkorb, name, erstelltam) VALUES "
                           "(1, 1, 'Anna Frei', 45000), (2, 1, 'Bernd Rechnung', 45001)"));
        sql(QStringLiteral("INSERT INTO auftrag (id, papierkorb, auftragsnr, besitzerindex, erstelltam) "
                           "VALUES (10, 1, 'RE-10', 2, 45123)"));
        sql(QStringLiteral("INSERT INTO pferd (id, papierkorb, name) VALUES (5, 1, 'Blitz')"));
        // The deletion dates rise from 45350 to 45353, so newest first means Blitz, RE-10, Bernd
        // Rechnung, Anna Frei. The invoice's entry names the table Rechnung although its row lives
        // in auftrag. The index column is bracketed because index is an SQL keyword.
        sql(QStringLiteral("INSERT INTO papierkorb (ID, name, tabelle, loeschdatum, [index]) VALUES "
                           "(1, 'Anna Frei', 'Besitzer', 45350, 1), (2, 'Bernd Rechnung', 'Besitzer', 45351, 2), "
                           "(3, 'RE-10', 'Rechnung', 45352, 10), (4, 'Blitz', 'Pferd', 45353, 5)"));
    }

    // Reads column 0 of each top-level row in display order, so comparisons check the sort order
    // as well as the contents.
    QStringList namen(QTreeWidget* liste)
    {
        QStringList n;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) n << liste->topLevelItem(i)->text(0);
        return n;
    }

private Q_SLOTS:
    void init()
    {
        m_dialoge = &bereiteEinstellungenVor(m_ordner);
        // The bin shows the entries of the modules the user may open.
        nRechte = nAlleRechte;
        // The register is cleared and filled again for each test, so the mnuPapierkorb command is
        // looked up afresh and not carried over from an earlier test.
        leereRegister();
        registriereWartungsFenster();
    }
    // Dropping the database makes the next init build a new one, so rows inserted by one test
    // never reach the next.
    void cleanup() { DBase.reset(); }

    void menueOeffnetDasFenster()
    {
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuPapierkorb")));
        bool geoeffnet = false;
        // The handler has to be installed before the command runs, because the modal dialog blocks
        // until it is closed; reject ends its loop so fuehreBefehlAus can return.
        beimModalenDialog<TfrmPapierkorb>([&](TfrmPapierkorb* f) {
            geoeffnet = true;
            f->reject();
        });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuPapierkorb")));
        QVERIFY(geoeffnet);
    }

    void listeZeigtEintraegeNeuesteZuerst()
    {
        fuelleKorb();
        TfrmPapierkorb fenster;
        fenster.show();
        QCOMPARE(namen(fenster.lstvPapierkorb),
                 (QStringList{"Blitz", "RE-10", "Bernd Rechnung", "Anna Frei"}));
        // The status bar counts the listed entries: four entries give "4 Objekt(e)".
        QCOMPARE(fenster.statusBar->currentMessage(), QStringLiteral("4 Objekt(e)"));
        // Row 1 is RE-10 and column 1 shows the entry's tabelle value, not the table the row is
        // stored in.
        QCOMPARE(fenster.lstvPapierkorb->topLevelItem(1)->text(1), QStringLiteral("Rechnung"));
        PRUEFE_BILD(&fenster, QStringLiteral("papierkorb.png"), {QStringLiteral("lstvPapierkorb")});
    }

    void ansichtenWechseln()
    {
        fuelleKorb();
        TfrmPapierkorb fenster;
        // Large icons hide the header and the type column. Switching back to details shows column
        // 1 again, while column 2 stays hidden in both views.
        fenster.mnuAnsGrosseSymbole->trigger();
        QVERIFY(fenster.lstvPapierkorb->isHeaderHidden());
        QVERIFY(fenster.lstvPapierkorb->isColumnHidden(1));
        QCOMPARE(fenster.lstvPapierkorb->iconSize(), QSize(32, 32));
        fenster.mnuAnsDetails->trigger();
        QVERIFY(!fenster.lstvPapierkorb->isHeaderHidden());
        QVERIFY(!fenster.lstvPapierkorb->isColumnHidden(1));
        QVERIFY(fenster.lstvPapierkorb->isColumnHidden(2));
        QVERIFY(fenster.mnuAnsDetails->isChecked());
    }

    void eigenschaftenLesenErstelltam()
    {
        fuelleKorb();
        TfrmPapierkorb fenster;
        // Row 1 is RE-10. The dialog must show the order's erstelltam, 45123, and not the entry's
        // deletion date 45352.
        fenster.lstvPapierkorb->topLevelItem(1)->setSelected(true);
        QString erstellt;
        beimModalenDialog<TfrmPapierkorbProps>([&](TfrmPapierkorbProps* d) {
            erstellt = d->lblerstellt->text();
            PRUEFE_BILD(d, QStringLiteral("papierkorb_eigenschaften.png"), {QStringLiteral("lblUrsprung")});
            d->accept();
        });
        fenster.mnuEigenschaften->trigger();
        QCOMPARE(erstellt, datumZuText(45123));
    }

    void strgAUndWiederherstellenHoltAllesZurueck()
    {
        fuelleKorb();
        TfrmPapierkorb fenster;
        fenster.show();
        // The window is shown so that the Ctrl+A key event reaches the list and selects every row.
        QTest::keyClick(&fenster, Qt::Key_A, Qt::ControlModifier);
        fenster.mnuWiederherstellen->trigger();
        QCOMPARE(fenster.lstvPapierkorb->topLevelItemCount(), 0);
        QCOMPARE(fenster.statusBar->currentMessage(), QStringLiteral("0 Objekt(e)"));
        // A sum of 0 over all three tables means each of the four entries was restored, the
        // invoice in auftrag included.
        QCOMPARE(wert(QStringLiteral("SELECT (SELECT SUM(papierkorb) FROM besitzer) + (SELECT SUM(papierkorb) FROM pferd) "
                                     "+ (SELECT SUM(papierkorb) FROM auftrag)")),
                 QStringLiteral("0"));
    }

    // The two customers and the horse are asked about, the customer of the
    // invoice too; the invoice is a bookkeeping kind.
    void leerenFragtNachDenEintraegenUndNenntDieBleibenden()
    {
        fuelleKorb();
        TfrmPapierkorb fenster;
        m_dialoge->antworten << TAntwort::Ja;
        fenster.mnuPapierkorbleeren->trigger();
        // Of the four entries the invoice is left out, so the question counts 3: Anna Frei, Bernd
        // Rechnung and Blitz.
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Sollen diese 3 Objekte wirklich gelöscht werden?")});
        // Anna and Blitz are gone. Bernd stays because order 10 refers to him, and RE-10 stays
        // because it was never asked about; newest first gives RE-10, then Bernd.
        QCOMPARE(namen(fenster.lstvPapierkorb), (QStringList{"RE-10", "Bernd Rechnung"}));
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen.front().text,
                 QStringLiteral("1 Objekt bleibt im Papierkorb, weil Aufträge, Kassenbuchungen, Behandlungen, Termine oder "
                                "Profile darauf verweisen:\nBernd Rechnung"));
        // One of the two customer rows survives: Bernd's, which the invoice still refers to.
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE id IN (1, 2)")), QStringLiteral("1"));
    }

    // An empty bin asks about 0 objects and, on Yes, still deletes the
    // records marked without an entry.
    void leererKorbFragtNachNull()
    {
        // The customer is flagged but has no papierkorb row, so the list is empty and the question
        // counts 0.
        sql(QStringLiteral("INSERT INTO besitzer (id, papierkorb, name) VALUES (1, 1, 'Ohne Eintrag')"));
        TfrmPapierkorb fenster;
        m_dialoge->antworten << TAntwort::Ja;
        fenster.mnuPapierkorbleeren->trigger();
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Sollen diese 0 Objekte wirklich gelöscht werden?")});
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE id = 1")), QStringLiteral("0"));
    }

    void neinLaesstAllesStehen()
    {
        fuelleKorb();
        TfrmPapierkorb fenster;
        m_dialoge->antworten << TAntwort::Nein;
        fenster.mnuPapierkorbleeren->trigger();
        // With Nein the list keeps all four entries and no flagged row is deleted.
        QCOMPARE(fenster.lstvPapierkorb->topLevelItemCount(), 4);
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE id IN (1, 2)")), QStringLiteral("2"));
    }
};

TARNISEL_TEST_MAIN(TestPapierkorbUi)
#include "tst_papierkorbui.moc"
