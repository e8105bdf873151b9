// Every way one work window opens another on a record reaches it by the
// German caption it is registered under, whatever language the program
// shows: in English the order's customer and supplier, the planner's links,
// a customer's horses and stables, a horse's owners and vet, a stable's customers,
// a supplier's cash-book entries and the quick entry's refresh each open the
// target window on the record asked for, the customer also when the customer
// window's search hid him. A supplier saved shows in the open
// cash book, a bookkeeping program chosen in the open bookkeeping window.
// For a user without the target's right each way is refused with one
// message, and the window that asked stays open with its unsaved typing.
#include "../controls/ControlsTestHilfe.h"
#include "../horses_ui/PferdUiHilfe.h"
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
#include "uRechte.h"
#include "uRegistrierung.h"
#include "uSettings.h"
#include "uTranslate.h"
#include "auftragListeU.h"
#include "besitzerU.h"
#include "lieferantDetailU.h"
#include "pferdU.h"
#include "stallU.h"
#include "ufrmAktuell.h"
#include "ufrmAuftrag.h"
#include "ufrmBesitzer.h"
#include "ufrmFiBu.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"
#include "ufrmLieferant.h"
#include "ufrmMahnung.h"
#include "ufrmPferde.h"
#include "ufrmQuick.h"
#include "ufrmStall.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

namespace {

// Wraps the query as a scalar subquery in "SELECT (sql) AS n" and reads column n as a 64-bit
// integer. The outer SELECT always yields one row, so the read never runs past the end. Callers
// treat a result not above zero as no match and stop with QVERIFY.
qint64 zahlVerweise(const QString& sql)
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT (%1) AS n").arg(sql))->feldAlsInt64("n");
}

// The ids a record list shows.
QList<int> idsVerweise(TListenAnsicht* liste)
{
    QList<int> ids;
    // Asks the model for the id of each row from 0 to anzahl()-1, so the ids come in display
    // order. An empty list gives an empty QList.
    for (int z = 0; z < liste->anzahl(); ++z) ids << liste->modell()->id(z);
    return ids;
}

// The row of a small list whose column holds the id.
QTreeWidgetItem* zeileVerweise(QTreeWidget* liste, int spalte, int id)
{
    // Searches only the top-level rows, parsing the given column's text as an int. It returns
    // nullptr when no row matches, which lets QTRY_VERIFY in lieferantUndKasse poll until the row
    // appears.
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(spalte).toInt() == id) return liste->topLevelItem(i);
    return nullptr;
}

// The first live horse with a live owner.
constexpr const char* kPferdMitBesitzer =
    "SELECT v.pferdindex FROM verbind v JOIN pferd p ON p.id = v.pferdindex JOIN besitzer b ON b.id = v.besitzerindex "
    "WHERE p.papierkorb = 0 AND p.deaktiv = 0 AND b.papierkorb = 0 AND b.deaktiv = 0 ORDER BY v.pferdindex LIMIT 1";

// What the user does in the window that asks for another.
using TVerweisSchritt = std::function<void()>;

QWidget* offenesFensterVerweise(const char* titel)
{
    // The caption arrives as a UTF-8 C string, such as a kFenster… constant, and is converted
    // before the lookup, so non-ASCII captions keep their characters.
    return offenesArbeitsfenster(QString::fromUtf8(titel));
}

// A click (or double click) on the first row of a small list of an open window.
void klickeErsteZeileVerweise(const char* fenster, const char* liste, bool doppelt)
{
    // A missing window, a missing list or an empty list fails the running test. QVERIFY returns
    // only from this helper, so the calling step ends with the failure already recorded.
    auto* baum = kindMitName<QTreeWidget>(offenesFensterVerweise(fenster), liste);
    QVERIFY(baum && baum->topLevelItemCount() > 0);
    QTreeWidgetItem* zeile = baum->topLevelItem(0);
    // Emits the tree's signal directly instead of simulating the mouse, so the window's handlers
    // for itemClicked or itemDoubleClicked run without the widget being shown.
    if (doppelt)
        Q_EMIT baum->itemDoubleClicked(zeile, 0);
    else
        Q_EMIT baum->itemClicked(zeile, 0);
}

// A double click on the first row of a record list of an open window.
void doppelklickeErsteZeileVerweise(const char* fenster, const char* liste)
{
    auto* ansicht = kindMitName<TListenAnsicht>(offenesFensterVerweise(fenster), liste);
    QVERIFY(ansicht && ansicht->anzahl() > 0);
    // Selects row 0 before the signal, so a handler that reads the current selection sees the same
    // record as the double-clicked index.
    ansicht->waehleZeile(0);
    Q_EMIT ansicht->doubleClicked(ansicht->modell()->index(0, 0));
}

}  // namespace

// Registers the std::function step type with Qt's meta-type system, so QTest::addColumn and QFETCH
// can carry it as a data column in verweigertLaesstDenAufruferOffen.
Q_DECLARE_METATYPE(TVerweisSchritt)

class TestFensterVerweise : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Installed in init and removed again through the static entferne in cleanup.
    TTabProtokoll m_tabs;
    // Set in init from the reference installiereTestDialoge returns. Its texte() collect the
    // messages shown; every test expects them empty except the refusal test, which expects exactly
    // one.
    TTestDialoge* m_dialoge = nullptr;

    // Loads the english or deutsch translation from the test binary's folder, re-applies
    // translated properties across qApp and reloads day and month names, so widget texts and date
    // names both follow the switch.
    static void englisch(bool an)
    {
        setzeUebersetzung(an ? QStringLiteral("english") : QStringLiteral("deutsch"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        ladeTagUndMonatsnamen();
    }

private Q_SLOTS:
    void init()
    {
        // init runs before every test function and every data row. Each test therefore starts with
        // a new main ini, the demo database opened again, reset globals and a rebuilt window
        // register.
        neueHauptIni(m_ordner);
        m_tabs.installiere();
        oeffneDemoKopie(m_ordner);
        // The demo's horses have no vet: the first horse with an owner gets
        // one who is none of its owners.
        DBase->fuehreSqlAus(QStringLiteral(
            "UPDATE pferd SET idvet = (SELECT max(b.id) FROM besitzer b WHERE b.papierkorb = 0 AND b.deaktiv = 0 "
            "AND NOT EXISTS (SELECT 1 FROM verbind v WHERE v.besitzerindex = b.id AND v.pferdindex = pferd.id)) "
            "WHERE id = (%1)").arg(QString::fromUtf8(kPferdMitBesitzer)));
        // Settings and payment types are loaded from the database just opened, after the vet
        // update.
        ladeSettings(*DBase);
        puffer_Zahlungsarten(*DBase);
        // Pins the working date to a fixed day, so the year bounds in kundeTrotzSuche's query
        // match it whatever day the tests run.
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 15)));
        // The order window's list state is reached through the class, not an instance, so it
        // outlives windows. It is cleared here so that auftragZeigtKundeUndLieferant and
        // planerLinks compare only what their own step stored.
        TfrmAuftrag::listenStand().kontext = {};
        TfrmAuftrag::listenStand().auftragId = 0;
        // Zero for the current stable and supplier, so a later comparison with nAktStall or
        // nAktLieferant passes only if the tested step set them.
        nAktStall = 0;
        nAktLieferant = 0;
        // All sixteen bits of the rights mask are set. Only verweigertLaesstDenAufruferOffen
        // narrows it to its row's value.
        nRechte = 0xFFFF;
        // The register is emptied and the subsystems are registered again, so windows open through
        // a register built for this test alone.
        leereRegister();
        registriereSubsysteme();
        m_dialoge = &installiereTestDialoge();
        // Every test runs with English shown; cleanup switches back to German.
        englisch(true);
    }
    void cleanup()
    {
        // Closing one window may take others with it.
        QList<QPointer<QWidget>> fenster;
        // Collects only top-level widgets that are TArbeitsfenster; other top-level widgets are
        // left alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TArbeitsfenster*>(w)) fenster << w;
        // A QPointer becomes null once its window has been destroyed while an earlier one closed,
        // and deleting null does nothing, so no window is deleted twice.
        for (const QPointer<QWidget>& w : fenster) delete w.data();
        // German is restored before the database is released. Then the register is emptied and the
        // tab log removed, roughly reversing init.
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
        // The flag picks the customer order in the first row and the supplier order in the second.
        QTest::newRow("Kunde") << false;
        QTest::newRow("Lieferant") << true;
    }
    void auftragZeigtKundeUndLieferant()
    {
        QFETCH(bool, lieferant);
        // In both rows besitzerindex holds the party: the supplier row joins lieferant on it, the
        // customer row joins besitzer and also requires a live customer and abgerechnet = 0. The
        // lowest matching order id is taken.
        const qint64 auftrag = zahlVerweise(
            lieferant ? QStringLiteral("SELECT a.id FROM auftrag a JOIN lieferant l ON l.id = a.besitzerindex WHERE a.papierkorb = 0 "
                                       "AND a.auftragstyp = 11 ORDER BY a.id LIMIT 1")
                      : QStringLiteral("SELECT a.id FROM auftrag a JOIN besitzer b ON b.id = a.besitzerindex WHERE a.papierkorb = 0 "
                                       "AND a.abgerechnet = 0 AND a.auftragstyp <> 11 AND a.auftragstyp <> -99 AND b.papierkorb = 0 "
                                       "AND b.deaktiv = 0 ORDER BY a.id LIMIT 1"));
        // Zero means the demo holds no such order, so the test stops here rather than at a later,
        // less telling check.
        QVERIFY(auftrag > 0);
        // This besitzerindex is the id every later check expects, whether it names a customer or a
        // supplier.
        const int wer = int(zahlVerweise(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = %1").arg(auftrag)));
        // The order alone, as a horse's history asks for it.
        QVERIFY(zeigeKontextIn(kFensterVorgaenge, QStringLiteral("pferdauftrag;%1").arg(auftrag)));
        QVERIFY(frmAuftrag);
        // The list state must record the order asked for, the flag the kind of order, and the
        // customer combo box's item data the same party id read from the database.
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, auftrag);
        QCOMPARE(frmAuftrag->bLieferantenAuftrag, lieferant);
        QCOMPARE(kindMitName<QComboBox>(frmAuftrag->detail(), "cmbBesitzer")->currentData().toInt(), wer);
        // click() emits clicked at once, so the checks below see the jump without waiting.
        kindMitName<QToolButton>(frmAuftrag->detail(), "btnZeigeKunde")->click();
        // The dialog recorder must hold no message; on failure its texts, joined by newlines,
        // become the failure message. The same check recurs after each step in this file.
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        // A supplier lands in the supplier window, with both the global current supplier and the
        // list selection on him. A customer lands in the customers window with nAnsicht 0.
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

    // "zeige Kunde" while the customer window's search hides the customer:
    // the open items first narrow the search to the first letter of the
    // row's customer; a search that hides him even so (the letter S leaves
    // out "Sch…") gives way, and so does any search when the order's ">"
    // asks. The customer is shown either way, without a word.
    void kundeTrotzSuche_data()
    {
        // suchtErstenBuchstaben is the expected search afterwards. A T… customer from the open
        // items leaves T in the field; a Sch… customer from the open items leaves it empty; the
        // order's route leaves it empty even for a T… customer.
        QTest::addColumn<bool>("offenePosten");
        QTest::addColumn<QString>("namensMuster");
        QTest::addColumn<bool>("suchtErstenBuchstaben");
        QTest::newRow("Offene Posten") << true << "T%" << true;
        QTest::newRow("Offene Posten, S ohne Sch") << true << "Sch%" << false;
        QTest::newRow("Vorgang") << false << "T%" << false;
    }
    void kundeTrotzSuche()
    {
        QFETCH(bool, offenePosten);
        QFETCH(QString, namensMuster);
        QFETCH(bool, suchtErstenBuchstaben);
        // An open item of the working date's year whose customer the list shows.
        const qint64 auftrag = zahlVerweise(
            QStringLiteral("SELECT a.id FROM auftrag a JOIN besitzer b ON b.id = a.besitzerindex WHERE a.papierkorb = 0 "
                           "AND a.abgerechnet = -1 AND a.gedrucktam > 0 AND a.storniert IS NOT 1 AND a.auftragstyp <> -99 "
                           "AND a.bezahlt IS NOT -1 AND a.termin >= %1 AND a.termin < %2 AND b.papierkorb = 0 "
                           "AND b.deaktiv IS NOT 1 AND b.name LIKE '%3' ORDER BY a.id LIMIT 1")
                .arg(tagesnummerAusDatum(QDate(2025, 1, 1)))
                .arg(tagesnummerAusDatum(QDate(2026, 1, 1)))
                .arg(namensMuster));
        // The query above bounds termin by the day numbers of the first day of the working year
        // and of the next, a half-open range covering that year alone, and puts namensMuster into
        // the LIKE literal.
        QVERIFY(auftrag > 0);
        const int kunde = int(zahlVerweise(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = %1").arg(auftrag)));
        // holeBesitzerName with argument 2 gives the text compared with the open items' customer
        // column and used at the end for the editName prefix.
        const QString name = holeBesitzerName(*DBase, kunde, 2);

        // The customers window opens first, searching bra. Its list must still show rows but not
        // this customer, so the later jump has to get past a search that hides him.
        QVERIFY(oeffneArbeitsfenster(kFensterAdressen));
        auto* suche = kindMitName<QLineEdit>(frmBesitzer.data(), "editSuche");
        suche->setText(QStringLiteral("bra"));
        QVERIFY(frmBesitzer->hauptliste()->anzahl() > 0);
        QVERIFY(frmBesitzer->hauptliste()->modell()->zeileMitId(kunde) < 0);

        if (offenePosten) {
            // qobject_cast gives null if the window is not a TfrmMahnung, and the next check stops
            // the test then.
            auto* posten = qobject_cast<TfrmMahnung*>(oeffneArbeitsfenster(kFensterOffenePosten));
            QVERIFY(posten);
            // The row is found by exact match of the order id in the spId column. Exactly one row
            // is required, so the menu action acts on this order.
            const auto zeilen = posten->lstvMahnungen->findItems(QString::number(auftrag), Qt::MatchExactly, TfrmMahnung::spId);
            QCOMPARE(zeilen.size(), 1);
            QCOMPARE(zeilen.front()->text(TfrmMahnung::spKunde), name);
            // The current item is set before the action is triggered, so the action reads this
            // row.
            posten->lstvMahnungen->setCurrentItem(zeilen.front());
            kindMitName<QAction>(posten, "mnuZeigeKunde")->trigger();
        } else {
            // The order route opens the order alone through the context pferdauftrag;id and then
            // presses its customer button.
            QVERIFY(zeigeKontextIn(kFensterVorgaenge, QStringLiteral("pferdauftrag;%1").arg(auftrag)));
            kindMitName<QToolButton>(frmAuftrag->detail(), "btnZeigeKunde")->click();
        }
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        // Worked: with open items and a customer "T…, …" the field ends as "T", name.left(1). In
        // the other two rows it ends empty.
        QCOMPARE(suche->text(), suchtErstenBuchstaben ? name.left(1) : QString());
        QCOMPARE(frmBesitzer->nAktBesitzer, kunde);
        QCOMPARE(frmBesitzer->nAnsicht, 0);
        QCOMPARE(frmBesitzer->hauptliste()->gewaehlteId(), kunde);
        // editName must be the part before the comma and space: if the form-2 name is "A, B", the
        // field holds "A".
        QVERIFY(name.startsWith(kindMitName<QLineEdit>(frmBesitzer.data(), "editName")->text() + QStringLiteral(", ")));
    }

    // The planner's links to a horse, a customer, a stable, an order and a
    // cash-book entry.
    void planerLinks_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("sql");
        // Each row pairs a link kind with a query for the newest record by id. The cash book takes
        // the latest entry by termin instead.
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
        // The cash-book link opens a modal dialog. The handler registered beforehand stores the
        // entry id the dialog got and rejects it, so the test is not blocked.
        if (art == TPlanerLink::Kasse)
            beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
                imDialog = d->nKassenEintragID;
                d->reject();
            });
        // The link is built from the row's int cast back to TPlanerLink::Art and the record id.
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
            // An order link stores the context terminplaner;id, which narrows the order list to
            // one data row, and selects that order.
            QCOMPARE(TfrmAuftrag::listenStand().kontext.text(), QStringLiteral("terminplaner;%1").arg(id));
            QCOMPARE(auftragsListe(frmAuftrag)->modell()->anzahlDatenzeilen(), 1);
            QCOMPARE(TfrmAuftrag::listenStand().auftragId, id);
            break;
        case TPlanerLink::Kasse:
            QVERIFY(frmKasse);
            // QTRY_COMPARE processes events while it polls, because the dialog handler may run
            // only after queued events. imDialog is captured by reference and must end up equal to
            // the id.
            QTRY_COMPARE(imDialog, qint64(id));
            break;
        }
    }

    // A customer's horse and stable open in their windows; the horses
    // window lists his horses alone.
    void kundeOeffnetPferdUndStall()
    {
        // Picks a live customer with at least two verbind rows and, among his horses, the highest
        // horse id. The chosen horse therefore need not be the first row of his list.
        const auto paar = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT v.besitzerindex AS k, v.pferdindex AS p FROM verbind v JOIN pferd p ON p.id = v.pferdindex "
            "JOIN besitzer b ON b.id = v.besitzerindex WHERE p.papierkorb = 0 AND p.deaktiv = 0 AND b.papierkorb = 0 "
            "AND b.deaktiv = 0 AND (SELECT count(*) FROM verbind w WHERE w.besitzerindex = v.besitzerindex) >= 2 "
            "ORDER BY v.besitzerindex, v.pferdindex DESC LIMIT 1"));
        // istEnde means no such customer-horse pair exists in the demo.
        QVERIFY(!paar->istEnde());
        const int kunde = paar->feldAlsInt("k");
        const int pferd = paar->feldAlsInt("p");
        QVERIFY(zeigeDatensatzIn(kFensterAdressen, kunde));
        QVERIFY(frmBesitzer);
        auto* pferde = kindMitName<TListenAnsicht>(frmBesitzer.data(), "lstvPferde");
        const QList<int> seinePferde = idsVerweise(pferde);
        QVERIFY(seinePferde.size() >= 2);
        // The horse's row is found by its id among the listed ids, and that exact row is selected
        // and double clicked.
        const int zeile = int(seinePferde.indexOf(pferd));
        QVERIFY(zeile >= 0);
        pferde->waehleZeile(zeile);
        Q_EMIT pferde->doubleClicked(pferde->modell()->index(zeile, 0));
        QVERIFY(frmPferde);
        QCOMPARE(frmPferde->nAktPferd, pferd);
        QCOMPARE(frmPferde->liste()->gewaehlteId(), pferd);
        // The horses window's name field is compared with the name read straight from the pferd
        // table.
        QCOMPARE(kindMitName<QLineEdit>(frmPferde.data(), "editName")->text(),
                 DBase->oeffneAbfrage(QStringLiteral("SELECT name FROM pferd WHERE id = %1").arg(pferd))->feldAlsText("name"));
        // The horses window lists his horses alone.
        for (int id : idsVerweise(frmPferde->liste())) QVERIFY2(seinePferde.contains(id), qPrintable(QString::number(id)));

        // stall receives a besitzerindex: the lowest customer with a live stable link whose id is
        // not 0. That customer is shown next.
        const int stall = int(zahlVerweise(QStringLiteral(
            "SELECT v.besitzerindex FROM verbindbesitzstall v JOIN stall s ON s.id = v.stallindex JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE s.papierkorb = 0 AND b.papierkorb = 0 AND v.id <> 0 ORDER BY v.besitzerindex LIMIT 1")));
        QVERIFY(stall > 0);
        QVERIFY(zeigeDatensatzIn(kFensterAdressen, stall));
        auto* staelle = kindMitName<TListenAnsicht>(frmBesitzer.data(), "lstvStall");
        QVERIFY(staelle->anzahl() >= 1);
        staelle->waehleZeile(0);
        // The stable id is read from the selection before the double click, so the check does not
        // depend on which stable the database query would name.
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
        // The same query init used to give a horse a vet, so this is the lowest live horse with a
        // live owner.
        const int pferd = int(zahlVerweise(QString::fromUtf8(kPferdMitBesitzer)));
        QVERIFY(pferd > 0);
        QVERIFY(zeigeDatensatzIn(kFensterPferde, pferd));
        QVERIFY(frmPferde);
        auto* besitzer = kindMitName<QTreeWidget>(frmPferde.data(), "lstvBesitzer");
        QVERIFY(besitzer->topLevelItemCount() >= 1);
        QTreeWidgetItem* zeile = besitzer->topLevelItem(0);
        // The test takes column 1 of the owners list as the customer id and reads it before the
        // double click.
        const int kunde = zeile->text(1).toInt();
        Q_EMIT besitzer->itemDoubleClicked(zeile, 0);
        QVERIFY(frmBesitzer);
        QCOMPARE(frmBesitzer->nAktBesitzer, kunde);
        QCOMPARE(frmBesitzer->nAnsicht, 0);
        // DISTINCT counts each live owner once, even with two verbind rows to the same horse. The
        // customers window's lstvBesitzer list must hold exactly that many rows.
        const int eigentuemer = int(zahlVerweise(QStringLiteral(
            "SELECT count(DISTINCT v.besitzerindex) FROM verbind v JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE v.pferdindex = %1 AND b.papierkorb = 0 AND b.deaktiv = 0").arg(pferd)));
        QCOMPARE(kindMitName<TListenAnsicht>(frmBesitzer.data(), "lstvBesitzer")->anzahl(), eigentuemer);

        // The lowest live stable with a live customer. A single click on its first customer,
        // through itemClicked, must be enough to open him.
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

    // ">" beside the horse's vet shows him in the customers window, also
    // right after the horse's owners were shown there in a list of their
    // own, which does not hold him.
    void pferdZeigtVeterinaer()
    {
        // The lowest horse id with a vet set.
        const int pferd = int(zahlVerweise(QStringLiteral("SELECT id FROM pferd WHERE idvet > 0 ORDER BY id LIMIT 1")));
        QVERIFY(pferd > 0);
        const int vet = int(zahlVerweise(QStringLiteral("SELECT idvet FROM pferd WHERE id = %1").arg(pferd)));
        QVERIFY(zeigeDatensatzIn(kFensterPferde, pferd));
        // editVet must start with the vet's name as holeBesitzerName gives it with argument 1.
        QVERIFY(kindMitName<QLineEdit>(frmPferde.data(), "editVet")->text().startsWith(holeBesitzerName(*DBase, vet, 1)));
        // Double clicking an owner first narrows the customers window to the horse's owners. The
        // vet must be missing from that list, so the ">" that follows has to get past the narrowed
        // list.
        klickeErsteZeileVerweise(kFensterPferde, "lstvBesitzer", true);
        QVERIFY(frmBesitzer);
        QVERIFY(frmBesitzer->hauptliste()->modell()->zeileMitId(vet) < 0);

        kindMitName<QToolButton>(frmPferde.data(), "btnVetZeigen")->click();
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        QCOMPARE(frmBesitzer->nAktBesitzer, vet);
        QCOMPARE(frmBesitzer->nAnsicht, 0);
        QCOMPARE(frmBesitzer->hauptliste()->gewaehlteId(), vet);
        // The direction is reversed from kundeTrotzSuche: editName must be a prefix of the form-1
        // name.
        QVERIFY(holeBesitzerName(*DBase, vet, 1).startsWith(kindMitName<QLineEdit>(frmBesitzer.data(), "editName")->text()));
    }

    // A double click on a horse's owner: the customers window lists the
    // horse's owners, a search the user typed there narrowed to the owner's
    // first letter, one never typed left empty.
    void besitzerDesPferdesMitSuche_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::newRow("ohne Suche") << QString();
        // The second row types bra, which the horse query below keeps from matching the owner it
        // requires.
        QTest::newRow("Suche, die ihn verbirgt") << QStringLiteral("bra");
    }
    void besitzerDesPferdesMitSuche()
    {
        QFETCH(QString, suche);
        // The lowest live horse that has at least one live owner whose name does not start with
        // bra.
        const int pferd = int(zahlVerweise(QStringLiteral(
            "SELECT p.id FROM pferd p JOIN verbind v ON v.pferdindex = p.id JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE p.papierkorb = 0 AND p.deaktiv = 0 AND b.papierkorb = 0 AND b.deaktiv = 0 AND b.name NOT LIKE 'bra%' "
            "ORDER BY p.id LIMIT 1")));
        QVERIFY(pferd > 0);
        QVERIFY(oeffneArbeitsfenster(kFensterAdressen));
        auto* feld = kindMitName<QLineEdit>(frmBesitzer.data(), "editSuche");
        // An empty suche leaves the field as if never typed.
        feld->setText(suche);
        QVERIFY(zeigeDatensatzIn(kFensterPferde, pferd));
        auto* besitzerListe = kindMitName<QTreeWidget>(frmPferde.data(), "lstvBesitzer");
        QVERIFY(besitzerListe->topLevelItemCount() > 0);
        // The first owner row's column 1 is taken as the expected customer before the double
        // click.
        const int besitzer = besitzerListe->topLevelItem(0)->text(1).toInt();
        klickeErsteZeileVerweise(kFensterPferde, "lstvBesitzer", true);

        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        // Worked: with search bra and an owner "M…", the field ends as "M", holeBesitzerName form
        // 0 cut to one letter; without a search it stays empty.
        QCOMPARE(feld->text(), suche.isEmpty() ? QString() : holeBesitzerName(*DBase, besitzer, 0).left(1));
        QCOMPARE(frmBesitzer->nAktBesitzer, besitzer);
        QCOMPARE(frmBesitzer->hauptliste()->gewaehlteId(), besitzer);
        // count(*) counts every verbind row of the horse, so the list, showing its owners alone,
        // can never exceed it.
        const qint64 eigner =
            zahlVerweise(QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = %1").arg(pferd));
        QVERIFY(frmBesitzer->hauptliste()->anzahl() <= eigner);
    }

    // A link asks for a horse while the horses window lists one customer's
    // horses alone (after a double click in the customers window): the
    // whole list comes back and the horse is shown, without a warning.
    void pferdAusserhalbDerBesitzerListe()
    {
        // kunde is the lowest live customer with a live horse; fremdesPferd is the lowest live
        // horse not linked to him.
        const int kunde = int(zahlVerweise(QStringLiteral(
            "SELECT v.besitzerindex FROM verbind v JOIN pferd p ON p.id = v.pferdindex JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE p.papierkorb = 0 AND p.deaktiv = 0 AND b.papierkorb = 0 AND b.deaktiv = 0 ORDER BY v.besitzerindex LIMIT 1")));
        QVERIFY(kunde > 0);
        const int fremdesPferd = int(zahlVerweise(QStringLiteral(
            "SELECT id FROM pferd WHERE papierkorb = 0 AND deaktiv = 0 AND id NOT IN "
            "(SELECT pferdindex FROM verbind WHERE besitzerindex = %1) ORDER BY id LIMIT 1").arg(kunde)));
        QVERIFY(fremdesPferd > 0);
        QVERIFY(zeigeDatensatzIn(kFensterAdressen, kunde));
        doppelklickeErsteZeileVerweise(kFensterAdressen, "lstvPferde");
        QVERIFY(frmPferde);
        // After the double click the horses window lists his horses only, so fremdesPferd must be
        // missing before the link asks for it.
        QVERIFY(frmPferde->liste()->modell()->zeileMitId(fremdesPferd) < 0);

        QVERIFY(zeigeDatensatzIn(kFensterPferde, fremdesPferd));
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        QCOMPARE(frmPferde->liste()->gewaehlteId(), fremdesPferd);
        QCOMPARE(frmPferde->nAktPferd, fremdesPferd);
    }

    // A supplier's cash-book entries; the supplier renamed and saved shows
    // under his new name in the open cash book.
    void lieferantUndKasse()
    {
        // The lowest live supplier with at least one cash-book entry through lieferantindex.
        const int lieferant = int(zahlVerweise(QStringLiteral(
            "SELECT l.id FROM lieferant l JOIN kasse k ON k.lieferantindex = l.id WHERE l.papierkorb = 0 "
            "ORDER BY l.id LIMIT 1")));
        QVERIFY(lieferant > 0);
        QVERIFY(zeigeDatensatzIn(kFensterLieferanten, lieferant));
        QVERIFY(frmLieferant);
        QCOMPARE(nAktLieferant, lieferant);
        // The cash book opened with context lieferanten;id must select this supplier's row in
        // lstvLieferanten, whose column 1 the test reads as the id.
        QVERIFY(zeigeKontextIn(kFensterKasse, QStringLiteral("lieferanten;%1").arg(lieferant)));
        QVERIFY(frmKasse);
        auto* liste = kindMitName<QTreeWidget>(frmKasse.data(), "lstvLieferanten");
        QVERIFY(liste->currentItem());
        QCOMPARE(liste->currentItem()->text(1).toInt(), lieferant);

        // liste still points at the open cash book's widget, so the rename must reach that widget
        // without reopening it.
        QVERIFY(zeigeDatensatzIn(kFensterLieferanten, lieferant));
        kindMitName<QLineEdit>(frmLieferant.data(), "editName")->setText(QStringLiteral("Eisenhandel Neu"));
        QVERIFY(frmLieferant->speichereLieferant());
        // Polling through QTRY_ waits first for the row to exist again and then for column 0 to
        // show the new name, in case the refresh runs after queued events.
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
        // The search zzz-nichts makes waehleId fail for the newest horse. The later selection
        // therefore shows that aktualisiereOffeneListen got past the search.
        kindMitName<QLineEdit>(frmPferde.data(), "editSuche")->setText(QStringLiteral("zzz-nichts"));
        QVERIFY(!frmPferde->liste()->waehleId(pferd));
        // Called with the newest stable and horse ids; both open windows must then select them.
        aktualisiereOffeneListen(0, stall, pferd);
        QCOMPARE(frmPferde->liste()->gewaehlteId(), pferd);
        QCOMPARE(frmStall->liste()->gewaehlteId(), stall);
    }

    // The main menu's choice of the bookkeeping program reaches the open
    // bookkeeping window.
    void fiBuSystemErreichtOffenesFenster()
    {
        // sFiBuSystem is global and outlives the test, so it is saved in vorher and put back after
        // the check.
        const QString vorher = sFiBuSystem;
        sFiBuSystem = QStringLiteral("DATEV");
        QVERIFY(oeffneArbeitsfenster(kFensterFiBu));
        auto* fibu = qobject_cast<TfrmFiBu*>(offenesArbeitsfenster(kFensterFiBu));
        QVERIFY(fibu);
        // The value changes only after the window opened with DATEV, so Banana on the button can
        // only come from the fibusystem notice reaching the open window.
        sFiBuSystem = QStringLiteral("Banana");
        meldeNachschlageGeaendert(QStringLiteral("fibusystem"));
        QCOMPARE(fibu->btnDatev->text(), QStringLiteral("Banana"));
        sFiBuSystem = vorher;
    }

    // Each way a window asks for a window of a module the user may not
    // open: the caller's right, the caller and its record (none: opened
    // without one), what the user does there, the window refused.
    void verweigertLaesstDenAufruferOffen_data()
    {
        QTest::addColumn<int>("rechte");
        QTest::addColumn<QString>("aufrufer");
        QTest::addColumn<QString>("satz");
        QTest::addColumn<TVerweisSchritt>("schritt");
        QTest::addColumn<QString>("verweigert");

        // Each row grants exactly one right: Pferde for a horse caller, Stall (held as team) for a
        // stable caller, Adressen for a customer caller. The Aktuell rows grant none.
        const int pferde = int(TRecht::Pferde);
        const int adressen = int(TRecht::Adressen);
        const int team = int(TRecht::Stall);
        // Each query picks the lowest caller record that has the link its step clicks, for example
        // a horse whose idStall joins a live stable and whose stall text is not empty.
        const QString pferdMitStall = QStringLiteral(
            "SELECT p.id FROM pferd p JOIN stall s ON s.id = p.idStall WHERE p.papierkorb = 0 AND p.deaktiv = 0 "
            "AND p.stall <> '' ORDER BY p.id LIMIT 1");
        const QString pferdMitBesitzer = QString::fromUtf8(kPferdMitBesitzer);
        const QString pferdMitVeterinaer = QStringLiteral("SELECT id FROM pferd WHERE idvet > 0 ORDER BY id LIMIT 1");
        const QString stallMitPferd = QStringLiteral(
            "SELECT v.stallindex FROM verbindstall v JOIN stall s ON s.id = v.stallindex JOIN pferd p ON p.id = v.pferdindex "
            "WHERE s.papierkorb = 0 AND p.papierkorb = 0 ORDER BY v.stallindex LIMIT 1");
        const QString stallMitKunde = QStringLiteral(
            "SELECT v.stallindex FROM verbindbesitzstall v JOIN stall s ON s.id = v.stallindex JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE s.papierkorb = 0 AND b.papierkorb = 0 AND b.deaktiv = 0 AND v.id <> 0 ORDER BY v.stallindex LIMIT 1");
        const QString kundeMitPferd = QStringLiteral(
            "SELECT v.besitzerindex FROM verbind v JOIN pferd p ON p.id = v.pferdindex JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE p.papierkorb = 0 AND p.deaktiv = 0 AND b.papierkorb = 0 AND b.deaktiv = 0 ORDER BY v.besitzerindex LIMIT 1");
        const QString kundeMitStall = QStringLiteral(
            "SELECT v.besitzerindex FROM verbindbesitzstall v JOIN stall s ON s.id = v.stallindex JOIN besitzer b ON b.id = v.besitzerindex "
            "WHERE s.papierkorb = 0 AND b.papierkorb = 0 AND b.deaktiv = 0 AND v.id <> 0 ORDER BY v.besitzerindex LIMIT 1");

        QTest::newRow("Pferd: > beim Stall") << pferde << kFensterPferde << pferdMitStall << TVerweisSchritt([] {
            kindMitName<QToolButton>(offenesFensterVerweise(kFensterPferde), "btnStallZeigen")->click();
        }) << kFensterStaelle;
        QTest::newRow("Pferd: > bei der Koppel") << pferde << kFensterPferde << pferdMitStall << TVerweisSchritt([] {
            kindMitName<QToolButton>(offenesFensterVerweise(kFensterPferde), "btnKoppelZeigen")->click();
        }) << kFensterStaelle;
        QTest::newRow("Pferd: > beim Veterinär") << pferde << kFensterPferde << pferdMitVeterinaer << TVerweisSchritt([] {
            kindMitName<QToolButton>(offenesFensterVerweise(kFensterPferde), "btnVetZeigen")->click();
        }) << kFensterAdressen;
        QTest::newRow("Pferd: Doppelklick auf einen Besitzer") << pferde << kFensterPferde << pferdMitBesitzer
                                                               << TVerweisSchritt([] {
                                                                      klickeErsteZeileVerweise(kFensterPferde, "lstvBesitzer", true);
                                                                  })
                                                               << kFensterAdressen;
        // Triggers every action of the owners list whose text equals the translated &Bearbeiten,
        // so the lookup works while English is shown.
        QTest::newRow("Pferd: Besitzer bearbeiten") << pferde << kFensterPferde << pferdMitBesitzer << TVerweisSchritt([] {
            auto* liste = kindMitName<QTreeWidget>(offenesFensterVerweise(kFensterPferde), "lstvBesitzer");
            for (QAction* aktion : liste->actions())
                if (aktion->text() == _("&Bearbeiten")) aktion->trigger();
        }) << kFensterAdressen;
        QTest::newRow("Pferd: Vorgänge") << pferde << kFensterPferde << pferdMitBesitzer << TVerweisSchritt([] {
            klickeBefehl(qobject_cast<TfrmPferde*>(offenesFensterVerweise(kFensterPferde))->befehle(), 1, 3);
        }) << kFensterVorgaenge;
        QTest::newRow("Stall: Klick auf ein Pferd") << team << kFensterStaelle << stallMitPferd << TVerweisSchritt([] {
            klickeErsteZeileVerweise(kFensterStaelle, "lstvPferde", false);
        }) << kFensterPferde;
        QTest::newRow("Stall: Klick auf einen Kunden") << team << kFensterStaelle << stallMitKunde << TVerweisSchritt([] {
            klickeErsteZeileVerweise(kFensterStaelle, "lstvKunden", false);
        }) << kFensterAdressen;
        QTest::newRow("Kunde: Doppelklick auf ein Pferd") << adressen << kFensterAdressen << kundeMitPferd
                                                          << TVerweisSchritt([] {
                                                                 doppelklickeErsteZeileVerweise(kFensterAdressen, "lstvPferde");
                                                             })
                                                          << kFensterPferde;
        QTest::newRow("Kunde: Doppelklick auf einen Stall") << adressen << kFensterAdressen << kundeMitStall
                                                            << TVerweisSchritt([] {
                                                                   doppelklickeErsteZeileVerweise(kFensterAdressen, "lstvStall");
                                                               })
                                                            << kFensterStaelle;
        // The Aktuell rows open the caller without a record (empty satz) and follow links built
        // from the lowest customer or order id not in the bin.
        QTest::newRow("Aktuell: Link auf einen Kunden") << 0 << kFensterAktuell << QString() << TVerweisSchritt([] {
            const qint64 kunde = zahlVerweise(QStringLiteral("SELECT min(id) FROM besitzer WHERE papierkorb = 0"));
            frmAktuell->folgeLink(QStringLiteral("kunde;%1").arg(kunde));
        }) << kFensterAdressen;
        QTest::newRow("Aktuell: Link auf einen Vorgang") << 0 << kFensterAktuell << QString() << TVerweisSchritt([] {
            const qint64 auftrag = zahlVerweise(QStringLiteral("SELECT min(id) FROM auftrag WHERE papierkorb = 0"));
            frmAktuell->folgeLink(QStringLiteral("Vorg.;1;%1").arg(auftrag));
        }) << kFensterVorgaenge;
    }
    void verweigertLaesstDenAufruferOffen()
    {
        QFETCH(int, rechte);
        QFETCH(QString, aufrufer);
        QFETCH(QString, satz);
        QFETCH(TVerweisSchritt, schritt);
        QFETCH(QString, verweigert);
        // Only the row's single right is left in the mask before the caller opens under it.
        nRechte = quint16(rechte);
        // Without a record the caller opens plain; otherwise the record's id must be found above
        // zero and shown.
        if (satz.isEmpty()) {
            QVERIFY(oeffneArbeitsfenster(aufrufer));
        } else {
            const qint64 id = zahlVerweise(satz);
            QVERIFY(id > 0 && zeigeDatensatzIn(aufrufer, int(id)));
        }
        // A QPointer, so the checks below see null if the refused step destroyed the caller.
        QPointer<QWidget> fenster = offenesArbeitsfenster(aufrufer);
        QVERIFY(fenster);
        // Typing not yet saved, where the caller holds a record.
        const QString eingabe = QStringLiteral("Noch nicht gespeichert");
        // Only a caller with a record gets text in editName. The text is compared after the step
        // to show the unsaved typing survived.
        QPointer<QLineEdit> name = satz.isEmpty() ? nullptr : kindMitName<QLineEdit>(fenster.data(), "editName");
        if (!satz.isEmpty()) {
            QVERIFY(name);
            name->setText(eingabe);
        }
        // Nothing may be reported before the step, so the single message expected later comes from
        // the step alone.
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));

        schritt();
        // processEvents lets any queued reaction to the step run before the checks.
        QCoreApplication::processEvents();

        // Exactly this translated message must be recorded; a second message or none fails the
        // comparison.
        QCOMPARE(m_dialoge->texte(),
                 QStringList{_("Keine Berechtigung für diesen Bereich. Bitte wenden Sie sich an den Administrator.")});
        // The target must not be open, while the caller still exists, is visible and is still the
        // window registered under its caption.
        QVERIFY(!offenesArbeitsfenster(verweigert));
        QVERIFY(fenster);
        QVERIFY(fenster->isVisible());
        QCOMPARE(offenesArbeitsfenster(aufrufer), fenster.data());
        if (!satz.isEmpty()) {
            QVERIFY(name);
            QCOMPARE(name->text(), eingabe);
        }
    }
};

// The macro supplies the test entry point for this class. The .moc include follows because the
// Q_OBJECT class is declared in this .cpp file.
TARNISEL_TEST_MAIN(TestFensterVerweise)
#include "tst_fensterverweise.moc"
