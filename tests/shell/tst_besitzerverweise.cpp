// The customer window on a copy of the demo database with the windows of
// the other subsystems it reaches: the profile dialog, new and linked horses
// and stables, the customer's orders and a new order from the side menu, a
// double click showing a horse or stable in its own window; and the customer,
// postcode and bank windows opened through the main menu.
#include "../data/DBTestHilfe.h"
#include "BesitzerFensterTestHilfe.h"
#include "AuftragFensterTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TagViewer.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSeitenDb.h"
#include "TestMaus.h"
#include "TestWidgets.h"
#include "VL_Menu.h"
#include "besitzerU.h"
#include "pferdU.h"
#include "plzBlzU.h"
#include "uAdressenAnzahl.h"
#include "uAllgemein.h"
#include "uAllgemeinDB.h"
#include "uIBAN.h"
#include "uJournalMarken.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uSchema.h"
#include "uProzess.h"
#include "uHauptmenue.h"
#include "auftragListeU.h"
#include "uAuftragsRegistrierung.h"
#include "uBefehlsLeiste.h"
#include "uDB_Puffer.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uPferdeFenster.h"
#include "uSettings.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragNeu.h"
#include "ufrmBanken.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "uHtmlDelegate.h"
#include "ufrmBesitzer.h"
#include "ufrmPLZ.h"
#include "ufrmProfil.h"
#include "uListenModell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A double click as the user makes it: a click, then the second press.
void doppelklickeBesitzerverweise(TListenAnsicht* liste, QPoint ort)
{
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ort);
}

} // namespace

class TestBesitzerVerweise : public TBesitzerFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // Horses, stables and orders of the customer open in their own windows
    // through the main window: a new horse or stable for him, the choice of
    // an existing one (the lists here follow the link), his orders and a new
    // order for him.
    // "Profil": the profile dialog of the customer; an entry added there
    // marks the customer and colours the entry.
    void profil()
    {
        nRechte = nAlleRechte;
        registriereAuftragsFenster();
        zeigeBesitzerFenster(29);
        QVERIFY(m_fenster->seitenMenue()->List2().value(1).objekt.farbe == 0);
        QString titel;
        QTimer::singleShot(0, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TfrmProfil*>(w); d && d->isVisible()) {
                    titel = d->windowTitle();
                    d->lstvLeist->waehleZeile(0);
                    d->fuegeEintragHinzu(1);
                    d->reject();
                }
        });
        klickeMenue(1, 1);
        QCOMPARE(titel, QStringLiteral("Profil für < %1 >").arg(holeBesitzerName(*DBase, 29, 2)));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT bProfil FROM besitzer WHERE id = 29")), 1);
        QVERIFY(m_fenster->seitenMenue()->List2().value(1).objekt.farbe != 0);
    }

    // The horses and stables windows opened for the customer name him as
    // the lists do: without first name, none or an empty one, without a
    // comma after his name.
    void verknuepfungNenntDenKunden_data()
    {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("anhang");
        QTest::newRow("mit Vorname") << QStringLiteral("'Anna'") << QStringLiteral(", Anna");
        QTest::newRow("leerer Vorname") << QStringLiteral("''") << QString();
        QTest::newRow("ohne Vorname") << QStringLiteral("NULL") << QString();
    }
    void verknuepfungNenntDenKunden()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, anhang);
        nRechte = nAlleRechte;
        registrierePferdeFenster();
        QVERIFY(DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET vorname = %1 WHERE id = 29").arg(vorname)));
        zeigeBesitzerFenster(29);
        const QString name = feld("editName")->text() + anhang;
        kind<QPushButton>("btnPferdNeu")->click();
        QVERIFY(frmPferde);
        QCOMPARE(frmPferde->windowTitle(), QStringLiteral("Neues Pferd anlegen für ") + name);
        delete frmPferde.data();
        kind<QPushButton>("btnStallPlus")->click();
        QVERIFY(frmStall);
        QCOMPARE(frmStall->befehle()->meldung(), QStringLiteral("Wählen Sie per Klick ein Stall aus für \"%1\"").arg(name));
        delete frmStall.data();
    }

    void verweiseInAndereFenster()
    {
        ladeSettings(*DBase);
        puffer_Zahlungsarten(*DBase);
        ladeTagUndMonatsnamen();
        nRechte = nAlleRechte;
        registrierePferdeFenster();
        registriereAuftragsFenster();
        registriereAuftragNeu();
        zeigeBesitzerFenster(29);
        const QString name = feld("editName")->text() + QStringLiteral(", ") + feld("editVorname")->text();
        auto* pferde = kind<TListenAnsicht>("lstvPferde");
        QCOMPARE(pferde->anzahl(), 5);

        kind<QPushButton>("btnPferdNeu")->click();
        QVERIFY(frmPferde);
        QCOMPARE(frmPferde->windowTitle(), QStringLiteral("Neues Pferd anlegen für ") + name);
        kindMitName<QLineEdit>(frmPferde.data(), "editName")->setText(QStringLiteral("Fohlen"));
        QVERIFY(frmPferde->speicherePferd());
        QCOMPARE(pferde->anzahl(), 6);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbind v JOIN pferd p ON p.id = v.pferdindex "
                                             "WHERE v.besitzerindex = 29 AND p.name = 'Fohlen'")),
                 1);
        QTRY_VERIFY(!frmPferde);

        kind<QPushButton>("btnPferdPlus")->click();
        QVERIFY(frmPferde);
        QVERIFY(frmPferde->befehle()->meldung().contains(name));
        TListenAnsicht* alle = frmPferde->liste();
        int fremd = -1;
        for (int z = 0; z < alle->anzahl() && fremd < 0; ++z)
            if (zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbind WHERE besitzerindex = 29 AND pferdindex = %1")
                                 .arg(alle->modell()->zeile(z)->feldAlsInt("id"))) == 0)
                fremd = z;
        QVERIFY(fremd >= 0);
        QTest::mouseClick(alle->viewport(), Qt::LeftButton, {}, alle->visualRect(alle->modell()->index(fremd, 0)).center());
        QCOMPARE(pferde->anzahl(), 7);
        QTRY_VERIFY(!frmPferde);

        kind<QPushButton>("btnStallNeu")->click();
        QVERIFY(frmStall);
        QCOMPARE(frmStall->windowTitle(), QStringLiteral("Neuen Stall anlegen für ") + name);
        delete frmStall.data();
        kind<QPushButton>("btnStallPlus")->click();
        QVERIFY(frmStall);
        QVERIFY(frmStall->befehle()->meldung().contains(name));
        delete frmStall.data();

        // "Vorgänge": the orders window on the customer's orders, the first loaded.
        klickeMenue(1, 2);
        QVERIFY(frmAuftrag);
        QCOMPARE(TfrmAuftrag::listenStand().kontext.text(), QStringLiteral("kunden;29"));
        const int auftraege = zahl(*DBase, QStringLiteral("SELECT count(*) FROM auftrag WHERE besitzerindex = 29 AND papierkorb = 0"));
        QVERIFY(auftraege > 0);
        QCOMPARE(auftragsListe(frmAuftrag)->modell()->anzahlDatenzeilen(), auftraege);
        QVERIFY(TfrmAuftrag::listenStand().auftragId > 0);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = %1").arg(TfrmAuftrag::listenStand().auftragId)), 29);
        QCOMPARE(frmAuftrag->nKundeID, 29);
        delete frmAuftrag.data();

        // "Neuer Vorgang": the new-order dialog for the customer.
        QString ursprung;
        int partei = 0;
        beimModalenDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* d) {
            ursprung = d->sUrsprung;
            partei = d->partei();
            d->reject();
        });
        klickeMenue(1, 3);
        QCOMPARE(ursprung, QStringLiteral("besitzer;29"));
        QCOMPARE(partei, 29);
    }

    // A double click on one of the customer's horses shows that horse in the
    // horses window, among his horses, even where a search text hid it and
    // another horse was open there; one on a stable shows that stable.
    void doppelklickZeigtDenDatensatz()
    {
        ladeSettings(*DBase);
        registrierePferdeFenster();
        const int fremd = zahl(*DBase, QStringLiteral("SELECT min(id) FROM pferd WHERE papierkorb = 0 AND ifnull(deaktiv, 0) = 0 AND id "
                                                      "NOT IN (SELECT pferdindex FROM verbind WHERE besitzerindex = 29)"));
        TfrmPferde* pferdeFenster = oeffnePferde(fremd);
        QCOMPARE(pferdeFenster->nAktPferd, fremd);
        kindMitName<QLineEdit>(pferdeFenster, "editSuche")->setText(QStringLiteral("Zq"));

        zeigeBesitzerFenster(29);
        auto* pferde = kind<TListenAnsicht>("lstvPferde");
        int zeile = -1;
        for (int z = 0; z < pferde->anzahl() && zeile < 0; ++z)
            if (!pferde->modell()->text(z, 0).startsWith(QLatin1String("(d)")) && z > 0) zeile = z;
        QVERIFY(zeile > 0);
        const int pferd = pferde->modell()->zeile(zeile)->feldAlsInt("pferd_id");
        const QString name = pferde->modell()->text(zeile, 0);
        doppelklickeBesitzerverweise(pferde, pferde->visualRect(pferde->modell()->index(zeile, 0)).center());
        QCOMPARE(frmPferde.data(), pferdeFenster);
        QCOMPARE(pferdeFenster->nAnsicht, 0);
        QCOMPARE(pferdeFenster->nAktPferd, pferd);
        QCOMPARE(kindMitName<QLineEdit>(pferdeFenster, "editName")->text(), name);
        TListenAnsicht* liste = pferdeFenster->liste();
        QVERIFY(liste->anzahl() > 1);
        for (int z = 0; z < liste->anzahl(); ++z)
            QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbind WHERE besitzerindex = 29 AND pferdindex = %1")
                                      .arg(liste->modell()->zeile(z)->feldAlsInt("id"))),
                     1);

        const int stall = zahl(*DBase, QStringLiteral("SELECT max(id) FROM stall WHERE papierkorb = 0"));
        DBase->fuehreSqlAus(
            QStringLiteral("INSERT INTO verbindbesitzstall (id, stallindex, besitzerindex) VALUES (900001, %1, 29)").arg(stall));
        zeigeBesitzerFenster(29);
        auto* staelle = kind<TListenAnsicht>("lstvStall");
        for (QTabWidget* seiten : m_fenster->findChildren<QTabWidget*>())
            if (seiten->indexOf(kind<QWidget>("tabStaelle")) >= 0) seiten->setCurrentWidget(kind<QWidget>("tabStaelle"));
        QVERIFY(staelle->waehleId(stall));
        doppelklickeBesitzerverweise(staelle, staelle->visualRect(staelle->modell()->index(staelle->gewaehlteZeile(), 1)).center());
        QVERIFY(frmStall);
        QCOMPARE(frmStall->nAnsicht, 0);
        QCOMPARE(nAktStall, stall);
        delete frmStall.data();
        delete frmPferde.data();
    }

    void ausDemHauptmenue()
    {
        m_fenster->schliesseFenster();
        QTRY_VERIFY(!frmBesitzer);
        registriereFensterBefehle();
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuBesitzer")));
        QVERIFY(frmBesitzer);
        m_fenster = frmBesitzer.data();
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuPostleitzahlen")));
        QVERIFY(frmPLZ);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuBanken")));
        QVERIFY(frmBanken);
        delete frmPLZ.data();
        delete frmBanken.data();
    }

};

TARNISEL_TEST_MAIN(TestBesitzerVerweise)
#include "tst_besitzerverweise.moc"
