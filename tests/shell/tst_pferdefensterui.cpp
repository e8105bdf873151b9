// The horses and stables windows in the main window's registry: opened by
// caption and menu command, on a record by other subsystems through their
// invokable functions, and the count of due vaccinations for the badge.
#include "../controls/ControlsTestHilfe.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "AuftragFensterTestHilfe.h"
#include "TestMain.h"
#include "auftragListeU.h"
#include "uAuftragsRegistrierung.h"
#include "uBefehlsLeiste.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uListenModell.h"
#include "uSettings.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragNeu.h"
#include "uHauptmenue.h"
#include "uPferdeFenster.h"
#include "uRechte.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"

#include <QTreeWidget>

// Each test starts from a company with two horses, one stable and two vaccination rows, all
// rights, and only the window commands and the horses windows registered.
class TestPferdeFensterUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Installed in init and removed in cleanup; it records the captions of the tabs that were
    // added.
    TTabProtokoll m_tabs;

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        m_tabs.installiere();
        installiereTestDialoge();
        // Horse 1's vaccination falls on Sunday evening 9 March and horse 2's on Monday 10 March,
        // the two dates the badge test relies on.
        oeffneFirmaMit(m_ordner.path(),
                       QStringLiteral("INSERT INTO pferd (id, name, papierkorb) VALUES (1, 'Bella', 0), (2, 'Max', 0);"
                                      "INSERT INTO stall (id, name, papierkorb) VALUES (5, 'Lindenhof', 0);"
                                      "INSERT INTO pferdimpfung (ID, PferdID, impfung1, wk_oktnov) VALUES (1, 1, %1, NULL), "
                                      "(2, 2, NULL, %2);")
                           .arg(tag(2025, 3, 9, 20))
                           .arg(tag(2025, 3, 10)));
        nRechte = nAlleRechte;
        // The registry is cleared before the two registrations, so the checks see only what they
        // add.
        leereRegister();
        registriereFensterBefehle();
        registrierePferdeFenster();
    }
    void cleanup()
    {
        delete frmPferde;
        delete frmStall;
        delete frmAuftrag;
        leereRegister();
        DBase.reset();
        TTabProtokoll::entferne();
    }

    void oeffnetUeberDasRegister()
    {
        // Both windows are built; the stables window belongs to module Staelle.
        QVERIFY(istFensterGebaut(kFensterPferde));
        QVERIFY(istFensterGebaut(kFensterStaelle));
        QCOMPARE(modulDesFensters(kFensterStaelle), TModul::Staelle);
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuPferde")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuPferde")));
        QVERIFY(frmPferde);
        // Exactly one tab was added, captioned "Pferde".
        QCOMPARE(m_tabs.hinzugefuegt, QStringList{"Pferde"});

        // Another subsystem shows a horse without linking this library.
        TDatensatzFenster* fenster = oeffneDatensatzFenster(kFensterPferde);
        // The registry hands back the horses window that is already open, not a second one.
        QCOMPARE(fenster, static_cast<TDatensatzFenster*>(frmPferde.data()));
        QVERIFY(fenster->zeigeId(2));
        QCOMPARE(frmPferde->nAnsicht, 0);

        TDatensatzFenster* staelle = oeffneDatensatzFenster(kFensterStaelle);
        QVERIFY(staelle);
        // A link to new customer 7, "Brandt"; the stables window starts a new stable for him and
        // says so in its title.
        TBesitzerVerknuepfung neu;
        neu.besitzerId = 7;
        neu.besitzerName = QStringLiteral("Brandt");
        neu.neu = true;
        QVERIFY(staelle->verknuepfeMitBesitzer(neu));
        QCOMPARE(frmStall->windowTitle(), QStringLiteral("Neuen Stall anlegen für Brandt"));
    }

    // The orders of a horse, one order of its history and a new order for
    // it open in the orders subsystem's windows through the main window.
    void auftraegeDesPferdes()
    {
        // Customer 7 is linked to horse 1 through verbind, and order 40 to horse 1 through
        // vbauftragpferd, both dated 4 March.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, papierkorb) VALUES (7, 'Brandt', 'Claudia', 0);"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 1, 7);"
            "INSERT INTO auftrag (id, auftragsnr, besitzerindex, termin, papierkorb, abgerechnet) "
            "VALUES (40, 'AUF-40', 7, %1, 0, 0);"
            "INSERT INTO vbauftragpferd (nid, nauftragindex, npferdindex, termin) VALUES (1, 40, 1, %1);")
                                   .arg(tag(2025, 3, 4)));
        // Only this test opens orders windows, so it loads settings, the payment-type cache and
        // the day and month names, and registers those windows here.
        ladeSettings(*DBase);
        puffer_Zahlungsarten(*DBase);
        ladeTagUndMonatsnamen();
        registriereAuftragsFenster();
        registriereAuftragNeu();
        TfrmPferde* f = oeffnePferde(1);
        QVERIFY(f);
        QCOMPARE(f->nAnsicht, 0);

        // Command 3 of group 1 opens the orders list in the context "pferde;1" with order 40
        // current.
        klickeBefehl(f->befehle(), 1, 3);
        QVERIFY(frmAuftrag);
        QCOMPARE(TfrmAuftrag::listenStand().kontext.text(), QStringLiteral("pferde;1"));
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(40));
        delete frmAuftrag.data();

        // The history's first row whose column 0 is "40"; the loop stops at that match.
        auto* historie = kind<QTreeWidget>(f, "lstvBeschlag");
        QTreeWidgetItem* zeile = nullptr;
        for (int i = 0; i < historie->topLevelItemCount() && !zeile; ++i)
            if (historie->topLevelItem(i)->text(0) == QLatin1String("40"))
                zeile = historie->topLevelItem(i);
        QVERIFY(zeile);
        // Emitting the signal directly needs no row geometry, unlike a mouse double click.
        Q_EMIT historie->itemDoubleClicked(zeile, 0);
        QVERIFY(frmAuftrag);
        QCOMPARE(TfrmAuftrag::listenStand().kontext.text(), QStringLiteral("pferdauftrag;40"));
        // The context "pferdauftrag;40" narrows the list to that single order.
        QCOMPARE(auftragsListe(frmAuftrag)->modell()->anzahlDatenzeilen(), 1);
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(40));
        delete frmAuftrag.data();

        QString ursprung;
        // Command 4 opens the new-order dialog; the handler records its origin and rejects it, so
        // no order is created.
        beiDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* d) {
            ursprung = d->sUrsprung;
            d->reject();
        });
        klickeBefehl(f->befehle(), 1, 4);
        QCOMPARE(ursprung, QStringLiteral("pferd;1"));
    }

    // A user without the stables right does not get the stables window.
    void rechte()
    {
        auto& dialoge = installiereTestDialoge();
        nRechte = quint16(TRecht::Pferde);
        // Without the stables right the window is refused, with exactly one message.
        QVERIFY(!oeffneArbeitsfenster(kFensterStaelle));
        QVERIFY(!frmStall);
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(oeffneArbeitsfenster(kFensterPferde));
    }

    // The badge counts the working date's week: Sunday evening yes, the
    // next Monday no.
    void faelligeImpfungen()
    {
        QVERIFY(istZaehlerGebaut(TZaehler::FaelligeImpfungen));
        // For the week of Wednesday 5 March horse 1's Sunday date counts; for 12 March horse 2's
        // Monday date counts; for 20 March neither counts.
        QCOMPARE(zaehle(TZaehler::FaelligeImpfungen, tag(2025, 3, 5)), 1);
        QCOMPARE(zaehle(TZaehler::FaelligeImpfungen, tag(2025, 3, 12)), 1);
        QCOMPARE(zaehle(TZaehler::FaelligeImpfungen, tag(2025, 3, 20)), 0);
    }
};

TARNISEL_TEST_MAIN(TestPferdeFensterUi)
#include "tst_pferdefensterui.moc"
