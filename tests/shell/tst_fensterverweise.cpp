// Every way one work window opens another on a record reaches it by the
// German caption it is registered under, whatever language the program
// shows: in English the order's customer and supplier, the planner's links,
// a customer's horses and stables, a horse's owners, a stable's customers,
// a supplier's cash-book entries and the quick entry's refresh each open the
// target window on the record asked for. A supplier saved shows in the open
// cash book, a bookkeeping program chosen in the open bookkeeping window.
#include "../controls/ControlsTestHilfe.h"
#include "AuftragFensterTestHilfe.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestWidgets.h"
#include "planerLinkU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uListenModell.h"
#include "uNachschlageMelder.h"
#include "uPlanerLinks.h"
#include "uRegistrierung.h"
#include "uSettings.h"
#include "uTranslate.h"
#include "auftragListeU.h"
#include "besitzerU.h"
#include "lieferantDetailU.h"
#include "pferdU.h"
#include "stallU.h"
#include "ufrmAuftrag.h"
#include "ufrmBesitzer.h"
#include "ufrmFiBu.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"
#include "ufrmLieferant.h"
#include "ufrmPferde.h"
#include "ufrmQuick.h"
#include "ufrmStall.h"

#include <QApplication>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

qint64 zahlVerweise(const QString& sql)
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT (%1) AS n").arg(sql))->feldAlsInt64("n");
}

// The ids a record list shows.
QList<int> idsVerweise(TListenAnsicht* liste)
{
    QList<int> ids;
    for (int z = 0; z < liste->anzahl(); ++z) ids << liste->modell()->id(z);
    return ids;
}

// The row of a small list whose column holds the id.
QTreeWidgetItem* zeileVerweise(QTreeWidget* liste, int spalte, int id)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(spalte).toInt() == id) return liste->topLevelItem(i);
    return nullptr;
}

}  // namespace

class TestFensterVerweise : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTabProtokoll m_tabs;
    TTestDialoge* m_dialoge = nullptr;

    static void englisch(bool an)
    {
        setzeUebersetzung(an ? QStringLiteral("english") : QStringLiteral("deutsch"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        ladeTagUndMonatsnamen();
    }

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        m_tabs.installiere();
        oeffneDemoKopie(m_ordner);
        ladeSettings(*DBase);
        puffer_Zahlungsarten(*DBase);
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 15)));
        TfrmAuftrag::listenStand().kontext = {};
        TfrmAuftrag::listenStand().auftragId = 0;
        nAktStall = 0;
        nAktLieferant = 0;
        nRechte = 0xFFFF;
        leereRegister();
        registriereSubsysteme();
        m_dialoge = &installiereTestDialoge();
        englisch(true);
    }
    void cleanup()
    {
        // Closing one window may take others with it.
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TArbeitsfenster*>(w)) fenster << w;
        for (const QPointer<QWidget>& w : fenster) delete w.data();
        englisch(false);
        DBase.reset();
        leereRegister();
        TTabProtokoll::entferne();
    }

    // ">" beside the order's customer: the customer, or for a supplier
    // order the supplier, in their own window.
    void auftragZeigtKundeUndLieferant_data()
    {
        QTest::addColumn<bool>("lieferant");
        QTest::newRow("Kunde") << false;
        QTest::newRow("Lieferant") << true;
    }
    void auftragZeigtKundeUndLieferant()
    {
        QFETCH(bool, lieferant);
        const qint64 auftrag = zahlVerweise(
            lieferant ? QStringLiteral("SELECT a.id FROM auftrag a JOIN lieferant l ON l.id = a.besitzerindex WHERE a.papierkorb = 0 "
                                       "AND a.auftragstyp = 11 ORDER BY a.id LIMIT 1")
                      : QStringLiteral("SELECT a.id FROM auftrag a JOIN besitzer b ON b.id = a.besitzerindex WHERE a.papierkorb = 0 "
                                       "AND a.abgerechnet = 0 AND a.auftragstyp <> 11 AND a.auftragstyp <> -99 AND b.papierkorb = 0 "
                                       "AND b.deaktiv = 0 ORDER BY a.id LIMIT 1"));
        QVERIFY(auftrag > 0);
        const int wer = int(zahlVerweise(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = %1").arg(auftrag)));
        // The order alone, as a horse's history asks for it.
        QVERIFY(zeigeKontextIn(kFensterVorgaenge, QStringLiteral("pferdauftrag;%1").arg(auftrag)));
        QVERIFY(frmAuftrag);
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, auftrag);
        QCOMPARE(frmAuftrag->bLieferantenAuftrag, lieferant);
        QCOMPARE(kindMitName<QComboBox>(frmAuftrag->detail(), "cmbBesitzer")->currentData().toInt(), wer);
        kindMitName<QToolButton>(frmAuftrag->detail(), "btnZeigeKunde")->click();
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        if (lieferant) {
            QVERIFY(frmLieferant);
            QCOMPARE(nAktLieferant, wer);
            QCOMPARE(frmLieferant->liste()->gewaehlteId(), wer);
        } else {
            QVERIFY(frmBesitzer);
            QCOMPARE(frmBesitzer->nAktBesitzer, wer);
            QCOMPARE(frmBesitzer->nAnsicht, 0);
        }
    }

    // The planner's links to a horse, a customer, a stable, an order and a
    // cash-book entry.
    void planerLinks_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("sql");
        QTest::newRow("Pferd") << int(TPlanerLink::Pferd) << "SELECT id FROM pferd WHERE papierkorb = 0 AND deaktiv = 0 ORDER BY id DESC LIMIT 1";
        QTest::newRow("Kunde") << int(TPlanerLink::Kunde) << "SELECT id FROM besitzer WHERE papierkorb = 0 AND deaktiv = 0 ORDER BY id DESC LIMIT 1";
        QTest::newRow("Stall") << int(TPlanerLink::Stall) << "SELECT id FROM stall WHERE papierkorb = 0 ORDER BY id DESC LIMIT 1";
        QTest::newRow("Vorgang") << int(TPlanerLink::Vorgang) << "SELECT id FROM auftrag WHERE papierkorb = 0 ORDER BY id DESC LIMIT 1";
        QTest::newRow("Kasse") << int(TPlanerLink::Kasse) << "SELECT id FROM kasse ORDER BY termin DESC LIMIT 1";
    }
    void planerLinks()
    {
        QFETCH(int, art);
        QFETCH(QString, sql);
        const int id = int(zahlVerweise(sql));
        QVERIFY(id > 0);
        qint64 imDialog = 0;
        if (art == TPlanerLink::Kasse)
            beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
                imDialog = d->nKassenEintragID;
                d->reject();
            });
        QVERIFY(oeffnePlanerLink({TPlanerLink::Art(art), id}));
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        switch (art) {
        case TPlanerLink::Pferd:
            QVERIFY(frmPferde);
            QCOMPARE(frmPferde->nAktPferd, id);
            QCOMPARE(frmPferde->liste()->gewaehlteId(), id);
            break;
        case TPlanerLink::Kunde:
            QVERIFY(frmBesitzer);
            QCOMPARE(frmBesitzer->nAktBesitzer, id);
            break;
        case TPlanerLink::Stall:
            QVERIFY(frmStall);
            QCOMPARE(nAktStall, id);
            QCOMPARE(frmStall->liste()->gewaehlteId(), id);
            break;
        case TPlanerLink::Vorgang:
            QVERIFY(frmAuftrag);
            QCOMPARE(TfrmAuftrag::listenStand().kontext.text(), QStringLiteral("terminplaner;%1").arg(id));
            QCOMPARE(auftragsListe(frmAuftrag)->modell()->anzahlDatenzeilen(), 1);
            QCOMPARE(TfrmAuftrag::listenStand().auftragId, id);
            break;
        case TPlanerLink::Kasse:
            QVERIFY(frmKasse);
            QTRY_COMPARE(imDialog, qint64(id));
            break;
        }
    }

    // A customer's horse and stable open in their windows; the horses
    // window lists his horses alone.
    void kundeOeffnetPferdUndStall()
    {
        const auto paar = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT v.besitzerindex AS k, v.pferdindex AS p FROM verbind v JOIN pferd p ON p.id = v.pferdindex "
            "JOIN besitzer b ON b.id = v.besitzerindex WHERE p.papierkorb = 0 AND p.deaktiv = 0 AND b.papierkorb = 0 "
            "AND b.deaktiv = 0 AND (SELECT count(*) FROM verbind w WHERE w.besitzerindex = v.besitzerindex) >= 2 "
            "ORDER BY v.besitzerindex, v.pferdindex DESC LIMIT 1"));
        QVERIFY(!paar->istEnde());
        const int kunde = paar->feldAlsInt("k");
        const int pferd = paar->feldAlsInt("p");
        QVERIFY(zeigeDatensatzIn(kFensterAdressen, kunde));
        QVERIFY(frmBesitzer);
        auto* pferde = kindMitName<TListenAnsicht>(frmBesitzer.data(), "lstvPferde");
        const QList<int> seinePferde = idsVerweise(pferde);
        QVERIFY(seinePferde.size() >= 2);
        const int zeile = int(seinePferde.indexOf(pferd));
        QVERIFY(zeile >= 0);
        pferde->waehleZeile(zeile);
        Q_EMIT pferde->doubleClicked(pferde->modell()->index(zeile, 0));
        QVERIFY(frmPferde);
        QCOMPARE(frmPferde->nAktPferd, pferd);
        QCOMPARE(frmPferde->liste()->gewaehlteId(), pferd);
        QCOMPARE(kindMitName<QLineEdit>(frmPferde.data(), "editName")->text(),
                 DBase->oeffneAbfrage(QStringLiteral("SELECT name FROM pferd WHERE id = %1").arg(pferd))->feldAlsText("name"));
        // The horses window lists his horses alone.
        for (int id : idsVerweise(frmPferde->liste())) QVERIFY2(seinePferde.contains(id), qPrintable(QString::number(id)));

        const int stall = int(zahlVerweise(QStringLiteral(
            "SELECT v.besitzerindex FROM verbindbesitzstall v JOIN stall s ON s.id = v.stallindex JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE s.papierkorb = 0 AND b.papierkorb = 0 AND v.id <> 0 ORDER BY v.besitzerindex LIMIT 1")));
        QVERIFY(stall > 0);
        QVERIFY(zeigeDatensatzIn(kFensterAdressen, stall));
        auto* staelle = kindMitName<TListenAnsicht>(frmBesitzer.data(), "lstvStall");
        QVERIFY(staelle->anzahl() >= 1);
        staelle->waehleZeile(0);
        const int stallId = staelle->gewaehlteId();
        Q_EMIT staelle->doubleClicked(staelle->modell()->index(0, 0));
        QVERIFY(frmStall);
        QCOMPARE(nAktStall, stallId);
        QCOMPARE(frmStall->liste()->gewaehlteId(), stallId);
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
    }

    // A horse's owner opens in the customers window, its list the horse's
    // owners alone; a stable's customer opens there too.
    void pferdUndStallOeffnenKunden()
    {
        const int pferd = int(zahlVerweise(QStringLiteral(
            "SELECT v.pferdindex FROM verbind v JOIN pferd p ON p.id = v.pferdindex JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE p.papierkorb = 0 AND p.deaktiv = 0 AND b.papierkorb = 0 AND b.deaktiv = 0 ORDER BY v.pferdindex LIMIT 1")));
        QVERIFY(pferd > 0);
        QVERIFY(zeigeDatensatzIn(kFensterPferde, pferd));
        QVERIFY(frmPferde);
        auto* besitzer = kindMitName<QTreeWidget>(frmPferde.data(), "lstvBesitzer");
        QVERIFY(besitzer->topLevelItemCount() >= 1);
        QTreeWidgetItem* zeile = besitzer->topLevelItem(0);
        const int kunde = zeile->text(1).toInt();
        Q_EMIT besitzer->itemDoubleClicked(zeile, 0);
        QVERIFY(frmBesitzer);
        QCOMPARE(frmBesitzer->nAktBesitzer, kunde);
        QCOMPARE(frmBesitzer->nAnsicht, 0);
        const int eigentuemer = int(zahlVerweise(QStringLiteral(
            "SELECT count(DISTINCT v.besitzerindex) FROM verbind v JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE v.pferdindex = %1 AND b.papierkorb = 0 AND b.deaktiv = 0").arg(pferd)));
        QCOMPARE(kindMitName<TListenAnsicht>(frmBesitzer.data(), "lstvBesitzer")->anzahl(), eigentuemer);

        const int stall = int(zahlVerweise(QStringLiteral(
            "SELECT v.stallindex FROM verbindbesitzstall v JOIN stall s ON s.id = v.stallindex JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE s.papierkorb = 0 AND b.papierkorb = 0 AND b.deaktiv = 0 AND v.id <> 0 ORDER BY v.stallindex LIMIT 1")));
        QVERIFY(stall > 0);
        QVERIFY(zeigeDatensatzIn(kFensterStaelle, stall));
        QVERIFY(frmStall);
        auto* kunden = kindMitName<QTreeWidget>(frmStall.data(), "lstvKunden");
        QVERIFY(kunden->topLevelItemCount() >= 1);
        const int stallKunde = kunden->topLevelItem(0)->text(1).toInt();
        Q_EMIT kunden->itemClicked(kunden->topLevelItem(0), 0);
        QVERIFY(frmBesitzer);
        QCOMPARE(frmBesitzer->nAktBesitzer, stallKunde);
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
    }

    // A supplier's cash-book entries; the supplier renamed and saved shows
    // under his new name in the open cash book.
    void lieferantUndKasse()
    {
        const int lieferant = int(zahlVerweise(QStringLiteral(
            "SELECT l.id FROM lieferant l JOIN kasse k ON k.lieferantindex = l.id WHERE l.papierkorb = 0 "
            "ORDER BY l.id LIMIT 1")));
        QVERIFY(lieferant > 0);
        QVERIFY(zeigeDatensatzIn(kFensterLieferanten, lieferant));
        QVERIFY(frmLieferant);
        QCOMPARE(nAktLieferant, lieferant);
        QVERIFY(zeigeKontextIn(kFensterKasse, QStringLiteral("lieferanten;%1").arg(lieferant)));
        QVERIFY(frmKasse);
        auto* liste = kindMitName<QTreeWidget>(frmKasse.data(), "lstvLieferanten");
        QVERIFY(liste->currentItem());
        QCOMPARE(liste->currentItem()->text(1).toInt(), lieferant);

        QVERIFY(zeigeDatensatzIn(kFensterLieferanten, lieferant));
        kindMitName<QLineEdit>(frmLieferant.data(), "editName")->setText(QStringLiteral("Eisenhandel Neu"));
        QVERIFY(frmLieferant->speichereLieferant());
        QTRY_VERIFY(zeileVerweise(liste, 1, lieferant));
        QTRY_COMPARE(zeileVerweise(liste, 1, lieferant)->text(0), QStringLiteral("Eisenhandel Neu"));
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
    }

    // The quick entry refreshes the open horses and stables windows on the
    // records it wrote.
    void schnellerfassungFrischtAuf()
    {
        QVERIFY(oeffneArbeitsfenster(kFensterPferde));
        QVERIFY(oeffneArbeitsfenster(kFensterStaelle));
        const int pferd = int(zahlVerweise(QStringLiteral("SELECT max(id) FROM pferd WHERE papierkorb = 0")));
        const int stall = int(zahlVerweise(QStringLiteral("SELECT max(id) FROM stall WHERE papierkorb = 0")));
        kindMitName<QLineEdit>(frmPferde.data(), "editSuche")->setText(QStringLiteral("zzz-nichts"));
        QVERIFY(!frmPferde->liste()->waehleId(pferd));
        aktualisiereOffeneListen(0, stall, pferd);
        QCOMPARE(frmPferde->liste()->gewaehlteId(), pferd);
        QCOMPARE(frmStall->liste()->gewaehlteId(), stall);
    }

    // The main menu's choice of the bookkeeping program reaches the open
    // bookkeeping window.
    void fiBuSystemErreichtOffenesFenster()
    {
        const QString vorher = sFiBuSystem;
        sFiBuSystem = QStringLiteral("DATEV");
        QVERIFY(oeffneArbeitsfenster(kFensterFiBu));
        auto* fibu = qobject_cast<TfrmFiBu*>(offenesArbeitsfenster(kFensterFiBu));
        QVERIFY(fibu);
        sFiBuSystem = QStringLiteral("Banana");
        meldeNachschlageGeaendert(QStringLiteral("fibusystem"));
        QCOMPARE(fibu->btnDatev->text(), QStringLiteral("Banana"));
        sFiBuSystem = vorher;
    }
};

TARNISEL_TEST_MAIN(TestFensterVerweise)
#include "tst_fensterverweise.moc"
