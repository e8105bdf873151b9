// Unsaved changes are never dropped without a word, whichever way the record
// is left: one table over the record windows of the customers, stables,
// horses and orders (their subsystems' windows together, hence here and not
// in tests/controls, whose tests link the controls alone). A name typed into
// and then left by "Esc", "Gesamt", "Pfeil" (the next record) or by closing
// the window asks once; "Ja" saves, "Nein" drops, "Abbrechen" stays on the
// record with the change. A command that may end on the same record ("NEU"
// of the orders, its dialog cancelled) asks the same, and after "Nein" the
// detail shows the stored record.
#include "../horses_ui/PferdUiHilfe.h"
#include "../orders_ui/AuftragUiHilfe.h"
#include "BesitzerFensterTestHilfe.h"
#include "PferdeFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestSeitenDb.h"
#include "TestWidgets.h"
#include "VL_Menu.h"
#include "plzBlzU.h"
#include "uAdressenAnzahl.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uPferdeFenster.h"
#include "uRechte.h"
#include "ufrmAuftrag.h"
#include "ufrmBesitzer.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"

#include <QDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <memory>

namespace {

// Types "x" at the end of the record's field, queues the answer and leaves
// the record by `weg`: the one question asked is whether to save.
void aendereUndVerlasse(TStammFenster* f, QLineEdit* eingabe, TTestDialoge& dialoge, const QString& weg, int antwort)
{
    // With the focus set and the cursor at the end, the typed "x" is appended, so the field holds
    // the old text plus "x", which is the value the callers compare against the stored one.
    eingabe->setFocus();
    eingabe->end(false);
    QTest::keyClicks(eingabe, QStringLiteral("x"));
    // The flag at 1 shows the window registered the change before the record is left; without it
    // no question would be due.
    QCOMPARE(f->bGeaendert, 1);
    // The answer is queued before leaving because the question is asked during verlasseDatensatz
    // and takes the queued answer.
    dialoge.antworten.enqueue(TAntwort(antwort));
    verlasseDatensatz(f, eingabe, weg);
    // The list must hold exactly one question: asking twice or not at all fails the comparison.
    QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
}

// Reads one column of the order by id from the database, so the checks see what was stored, not
// what the window shows; the column name is inserted into the query text.
QString auftragsTextVerlassen(qint64 id, const char* spalte)
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT %1 FROM auftrag WHERE id = %2").arg(QLatin1String(spalte)).arg(id))
        ->feldAlsText(spalte);
}

}  // namespace

// Each data row names a window, a way of leaving and an answer; verlassenFragt hands the row to
// one of the four window helpers, which set up, change the name, leave and check the database and
// the window.
class TestVerlassenFragt : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_ordner;
    // Handed to the setup of the stables and horses rows and kept as a member across rows.
    TTabProtokoll m_tabs;

    // The customer window on the demo's customer 29.
    void besitzer(const QString& weg, int antwort)
    {
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        sLand = QStringLiteral("D");
        bereiteBesitzerFensterVor(m_ordner->path());
        // A QPointer becomes null when the window is deleted on closing, so the guard and the
        // later checks do not touch a deleted window.
        QPointer<TfrmBesitzer> fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(kFensterAdressen));
        // The guard runs on every return, even after a failed check. It drops any pending change
        // so that closing asks nothing more, waits for the global frmBesitzer to clear, then
        // releases the database, the test page database, the count callback and the window
        // register.
        const auto aufraeumen = qScopeGuard([&fenster] {
            if (fenster) {
                fenster->verwirfAenderungen();
                fenster->schliesseFenster();
            }
            QTRY_VERIFY(!frmBesitzer);
            DBase.reset();
            schliesseTestSeitenDb();
            zeigeAdressenZahl = [](int) {};
            leereRegister();
        });
        QVERIFY(fenster);
        fenster->resize(1100, 700);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        auto* name = kindMitName<QLineEdit>(fenster.data(), "editName");

        zeigeBesitzerFenster(29);
        // The old name is read from the database before typing, as the base of the expected stored
        // values.
        const QString alt = abfrageTextOderKeineZeile(QStringLiteral("SELECT name FROM besitzer WHERE id = 29"));
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, QStringLiteral("x"));
        QCOMPARE(fenster->bGeaendert, 1);
        // The dialogs are installed only after typing, so the recorded questions come from leaving
        // alone.
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort(antwort));
        // The side menu item (0, 0) is "Gesamt" and (0, 5) moves to the next record; any other way
        // closes the window directly.
        if (weg == QLatin1String("Esc"))
            QTest::keyClick(name, Qt::Key_Escape);
        else if (weg == QLatin1String("Gesamt"))
            klickeSeitenMenue(fenster->seitenMenue(), 0, 0);
        else if (weg == QLatin1String("Pfeil"))
            klickeSeitenMenue(fenster->seitenMenue(), 0, 5);
        else
            fenster->schliesseFenster();
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
        const bool ja = antwort == int(TAntwort::Ja);
        // Only "Ja" stores the name with "x"; "Nein" and "Abbrechen" leave the stored name as it
        // was.
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT name FROM besitzer WHERE id = 29")), ja ? alt + QLatin1Char('x') : alt);
        // After "Abbrechen" the window must still be on the detail view (nAnsicht 0) of customer
        // 29, with the typed text and the change flag, so the change is not lost.
        if (antwort == int(TAntwort::Abbrechen)) {
            QVERIFY(fenster);
            QCOMPARE(fenster->nAnsicht, 0);
            QCOMPARE(fenster->nAktBesitzer, 29);
            QCOMPARE(name->text(), alt + QLatin1Char('x'));
            QCOMPARE(fenster->bGeaendert, 1);
            return;
        }
        if (weg == QLatin1String("Schliessen")) {
            // The window is deleted asynchronously after closing, so QTRY_VERIFY waits for
            // frmBesitzer to clear.
            QTRY_VERIFY(!frmBesitzer);
        } else if (weg == QLatin1String("Pfeil")) {
            // The next record keeps the detail view but shows a different customer.
            QCOMPARE(fenster->nAnsicht, 0);
            QVERIFY(fenster->nAktBesitzer != 29);
        } else {
            // "Esc" and "Gesamt" both switch to view 1.
            QCOMPARE(fenster->nAnsicht, 1);
        }
    }

    // The stables window on a small company database.
    void stall(const QString& weg, int antwort)
    {
        // Returns the dialog recorder whose question list aendereUndVerlasse checks.
        TTestDialoge* dialoge = bereiteStallTestVor(*m_ordner, m_tabs);
        const auto aufraeumen = qScopeGuard([] { schliessePferdeFensterTest(); });
        oeffneKleineStallDb(*m_ordner);
        TfrmStall* f = oeffneStallFenster();

        QVERIFY(f->zeigeStall(1));
        auto* name = kind<QLineEdit>(f, "editName");
        aendereUndVerlasse(f, name, *dialoge, weg, antwort);
        // A failed QCOMPARE in the helper returns only from the helper; this stops the row before
        // its later checks run on a broken state.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(feld(QStringLiteral("SELECT name FROM stall WHERE id = 1")),
                 antwort == int(TAntwort::Ja) ? QStringLiteral("Lindenhofx") : QStringLiteral("Lindenhof"));
        if (antwort == int(TAntwort::Abbrechen)) {
            QVERIFY(frmStall);
            QCOMPARE(f->nAnsicht, 0);
            QCOMPARE(nAktStall, 1);
            // After "Abbrechen" the change is still pending; dropping it lets the guard close the
            // window without a further question.
            f->verwirfAenderungen();
        } else if (weg == QLatin1String("Schliessen")) {
            QTRY_VERIFY(!frmStall);
        }
    }

    // The horses window on a small company database.
    void pferde(const QString& weg, int antwort)
    {
        TTestDialoge* dialoge = bereitePferdeTestVor(*m_ordner, m_tabs);
        const auto aufraeumen = qScopeGuard([] { schliessePferdeFensterTest(); });
        oeffneKleinePferdeDb(*m_ordner);
        TfrmPferde* f = oeffnePferdeFenster();

        QVERIFY(f->zeigePferd(1));
        auto* name = kind<QLineEdit>(f, "editName");
        aendereUndVerlasse(f, name, *dialoge, weg, antwort);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(feld(QStringLiteral("SELECT name FROM pferd WHERE id = 1")),
                 antwort == int(TAntwort::Ja) ? QStringLiteral("Bellax") : QStringLiteral("Bella"));
        if (antwort == int(TAntwort::Abbrechen)) {
            QVERIFY(frmPferde);
            QCOMPARE(f->nAnsicht, 0);
            QCOMPARE(f->nAktPferd, 1);
            QCOMPARE(name->text(), QStringLiteral("Bellax"));
            f->verwirfAenderungen();
        } else if (weg == QLatin1String("Schliessen")) {
            QTRY_VERIFY(!frmPferde);
        } else {
            // The next record stays on view 0, while "Esc" and "Gesamt" go to view 1.
            QCOMPARE(f->nAnsicht, weg == QLatin1String("Pfeil") ? 0 : 1);
        }
    }

    // The orders window on an unbilled order of June 2025 of the demo; the
    // header's name is the field left.
    void auftrag(const QString& weg, int antwort)
    {
        bereiteAuftragsTestVor(*m_ordner);
        // Service mode is cleared both here and in the guard, so every row starts and ends with it
        // off.
        bServiceModus = false;
        const auto aufraeumen = qScopeGuard([] {
            bServiceModus = false;
            schliesseAuftragsTest();
        });
        // Takes the lowest id among unbilled orders that have a termine entry of origin 'vorgang'
        // and a termin of at least 45809; the check after it fails the row if the demo has none.
        const qint64 id = zahl(*DBase, QStringLiteral(
            "SELECT a.id FROM auftrag a JOIN termine t ON t.nvorgang = a.id AND t.ursprung = 'vorgang' "
            "WHERE a.abgerechnet = 0 AND a.termin >= 45809 ORDER BY a.id LIMIT 1"));
        QVERIFY(id > 0);
        const QString alt = auftragsTextVerlassen(id, "bezeichnung");
        TfrmAuftrag* f = oeffneAuftraege({TAuftragKontextArt::PferdAuftrag, id}, id);
        f->resize(1000, 650);
        f->show();
        auto* bezeichnung = kindMitName<QLineEdit>(f->detail(), "editBezeichnung");
        bezeichnung->setFocus();
        bezeichnung->end(false);
        QTest::keyClicks(bezeichnung, QStringLiteral("x"));
        // The change flag is tested as a truth value here; the "Neu" case later expects it to
        // equal 0.
        QVERIFY(f->bGeaendert);
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort(antwort));
        if (weg == QLatin1String("Esc")) {
            QTest::keyClick(bezeichnung, Qt::Key_Escape);
        } else if (weg == QLatin1String("Gesamt")) {
            // In the orders window "Gesamt" is menu item (0, 1), not (0, 0) as in the customer
            // window.
            f->menueGeklickt(0, 1);
        } else if (weg == QLatin1String("Neu")) {
            // The new order's dialog is cancelled: the window stays on the order.
            beimModalenDialog<QDialog>([](QDialog* d) { d->reject(); });
            f->menueGeklickt(0, 3);
        } else {
            f->schliesseFenster();
        }
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
        QCOMPARE(auftragsTextVerlassen(id, "bezeichnung"), antwort == int(TAntwort::Ja) ? alt + QLatin1Char('x') : alt);
        // For "Neu" the question comes before the dialog. Once the dialog is cancelled, the window
        // stays on view 0, the field shows the stored text (without "x" after "Nein") and the
        // change flag is 0.
        if (weg == QLatin1String("Neu")) {
            // What the detail shows is stored: nothing dropped waits there for a save.
            QCOMPARE(f->nAnsicht, 0);
            QCOMPARE(bezeichnung->text(), antwort == int(TAntwort::Ja) ? alt + QLatin1Char('x') : alt);
            QCOMPARE(f->bGeaendert, 0);
        } else if (antwort == int(TAntwort::Abbrechen)) {
            QVERIFY(frmAuftrag);
            QCOMPARE(f->nAnsicht, 0);
            // Without "Neu", "Abbrechen" keeps the window open on the detail view with the typed
            // text.
            QCOMPARE(bezeichnung->text(), alt + QLatin1Char('x'));
        } else if (weg == QLatin1String("Schliessen")) {
            QTRY_VERIFY(!frmAuftrag);
        } else {
            QCOMPARE(f->nAnsicht, 1);
        }
    }

    // Adds one data row named "window: way, answer", e.g. "Stall: Pfeil, Abbrechen"; the answer
    // goes in as an int because the column is declared int.
    static void fall(const char* fenster, const char* weg, TAntwort antwort)
    {
        static const char* const namen[] = {"Ja", "Nein", "Abbrechen"};
        // Any answer other than Ja or Nein is named "Abbrechen".
        const char* antwortName = antwort == TAntwort::Ja ? namen[0] : antwort == TAntwort::Nein ? namen[1] : namen[2];
        QTest::addRow("%s: %s, %s", fenster, weg, antwortName) << fenster << weg << int(antwort);
    }

private Q_SLOTS:
    // Each row gets a fresh temporary folder, which is deleted with its contents after the row.
    void init() { m_ordner = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_ordner.reset(); }

    void verlassenFragt_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("antwort");
        // Customers take every way with every answer (4 × 3 = 12 rows); stables and horses add 6
        // rows each, and orders 6, for 30 rows in all.
        for (const char* weg : {"Esc", "Gesamt", "Pfeil", "Schliessen"})
            for (TAntwort antwort : {TAntwort::Abbrechen, TAntwort::Nein, TAntwort::Ja})
                fall("Besitzer", weg, antwort);
        for (const char* fenster : {"Stall", "Pferde"}) {
            fall(fenster, "Esc", TAntwort::Ja);
            fall(fenster, "Gesamt", TAntwort::Nein);
            fall(fenster, "Pfeil", TAntwort::Abbrechen);
            fall(fenster, "Pfeil", TAntwort::Ja);
            fall(fenster, "Schliessen", TAntwort::Abbrechen);
            fall(fenster, "Schliessen", TAntwort::Nein);
        }
        fall("Auftrag", "Esc", TAntwort::Ja);
        fall("Auftrag", "Gesamt", TAntwort::Nein);
        fall("Auftrag", "Schliessen", TAntwort::Abbrechen);
        fall("Auftrag", "Schliessen", TAntwort::Nein);
        // "Neu" is offered only for orders, with "Nein" and "Ja".
        fall("Auftrag", "Neu", TAntwort::Nein);
        fall("Auftrag", "Neu", TAntwort::Ja);
    }
    void verlassenFragt()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, weg);
        QFETCH(int, antwort);
        // Any window name other than the three checked here goes to the orders helper.
        if (fenster == QLatin1String("Besitzer"))
            besitzer(weg, antwort);
        else if (fenster == QLatin1String("Stall"))
            stall(weg, antwort);
        else if (fenster == QLatin1String("Pferde"))
            pferde(weg, antwort);
        else
            auftrag(weg, antwort);
    }
};

TARNISEL_TEST_MAIN(TestVerlassenFragt)
#include "tst_verlassenfragt.moc"
