// The quick entry saving into the open customer, stables and horses windows,
// which show the new customer, stable and horse. A window whose detail holds
// unsaved typing keeps its record, its row selected and the typing, and
// "Speichern" writes the typing into that record; a customer window without
// unsaved typing moves to the new customer and shows him whole.
#include "../data/DBTestHilfe.h"
#include "SchnelleingabeTestHilfe.h"
#include "TestOrdner.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "uAdressenAnzahl.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uUhr.h"
#include "uListenModell.h"
#include "uPferdeFenster.h"
#include "ufrmBesitzer.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "VL_Menu.h"
#include "uBefehlsLeiste.h"
#include "ufrmQuick.h"
#include "ufrmMiniEdit.h"
#include "ufrmQuick2.h"
#include "uFoto.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextEdit>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// Ahrens, Elke: one note and one open item in the demo data.
constexpr int kAhrens = 22;

// Scans the rows in order and returns true at the first matching id; an empty list gives false.
bool listeHaelt(TListenAnsicht* liste, int id)
{
    for (int z = 0; z < liste->anzahl(); ++z)
        if (liste->modell()->id(z) == id) return true;
    return false;
}

// The quick entry of that menu command, saved with the customer Otto
// Quickmann and his horse Blitz; the first also with the stable Quickhof.
void speichereQuickmann(const QString& befehl)
{
    // Any command other than "mnuSchnelleingabe" goes to the TfrmQuick2 branch.
    if (befehl == QLatin1String("mnuSchnelleingabe")) {
        imDialog<TfrmQuick>(befehl, [](TfrmQuick* d) {
            kindMitName<QLineEdit>(d, "editName")->setText(QStringLiteral("Quickmann"));
            kindMitName<QLineEdit>(d, "editVorname")->setText(QStringLiteral("Otto"));
            kindMitName<QLineEdit>(d, "editStrasse")->setText(QStringLiteral("Teststrasse 5"));
            kindMitName<QLineEdit>(d, "editPLZ")->setText(QStringLiteral("28876"));
            kindMitName<QComboBox>(d, "cmbOrt")->setEditText(QStringLiteral("Oyten"));
            kindMitName<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Blitz"));
            kindMitName<QLineEdit>(d, "editStallName")->setText(QStringLiteral("Quickhof"));
            // After OK the dialog must be closed.
            kindMitName<QPushButton>(d, "btnOK")->click();
            QVERIFY(!d->isVisible());
        });
        return;
    }
    imDialog<TfrmQuick2>(befehl, [](TfrmQuick2* d) {
        // This dialog takes the customer as an address block: name line, street, postcode and
        // town.
        kindMitName<QPlainTextEdit>(d, "memoKunde")
            ->setPlainText(QStringLiteral("Otto Quickmann\nTeststrasse 5\n28876 Oyten"));
        // The test later expects a horse named "Blitz" from this entry.
        kindMitName<QLineEdit>(d, "editTier")->setText(QStringLiteral("Pony Blitz"));
        // Both boxes are cleared, so no treatment or order is saved with the customer.
        kindMitName<QCheckBox>(d, "cbBehandlung")->setChecked(false);
        kindMitName<QCheckBox>(d, "cbAuftrag")->setChecked(false);
        kindMitName<QPushButton>(d, "btnOK")->click();
        QVERIFY(!d->isVisible());
    });
}

}  // namespace

// m_ordner, m_dialoge and feld come from TSchnelleingabeTest.
class TestSchnelleingabeOffen : public TSchnelleingabeTest {
    Q_OBJECT

private Q_SLOTS:
    // The open customer, stables and horses windows show the new customer,
    // stable and horse after the save.
    void offeneFensterZeigenNeues()
    {
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        registrierePferdeFenster();
        // The QPointer lets the test keep using the customer window while still being able to tell
        // when it has gone.
        QPointer<TfrmBesitzer> kunden = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(kFensterAdressen));
        QVERIFY(kunden);
        QVERIFY(oeffneArbeitsfenster(kFensterStaelle));
        QVERIFY(oeffneArbeitsfenster(kFensterPferde));
        imDialog<TfrmQuick>(QStringLiteral("mnuSchnelleingabe"), [](TfrmQuick* d) {
            kind<QLineEdit>(d, "editName")->setText(QStringLiteral("Jessen"));
            kind<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Kalle"));
            kind<QLineEdit>(d, "editStallName")->setText(QStringLiteral("Moorhof"));
            kind<QPushButton>(d, "btnOK")->click();
        });
        // The selected id is turned into text, so it compares with feld's result.
        const auto gewaehlt = [](QWidget* fenster, const char* liste) {
            return QString::number(kind<TListenAnsicht>(fenster, liste)->gewaehlteId());
        };
        QCOMPARE(gewaehlt(kunden, "lstvBesitzer"), feld(QStringLiteral("SELECT id FROM besitzer WHERE name = 'Jessen'")));
        QCOMPARE(gewaehlt(frmStall, "lstvStall"), feld(QStringLiteral("SELECT id FROM stall WHERE name = 'Moorhof'")));
        QCOMPARE(gewaehlt(frmPferde, "lstvPferde"), feld(QStringLiteral("SELECT id FROM pferd WHERE name = 'Kalle'")));
        delete frmPferde;
        delete frmStall;
        // Changes are discarded first, so closing has nothing left to save; the closing may finish
        // later, which QTRY_VERIFY waits for.
        kunden->verwirfAenderungen();
        kunden->schliesseFenster();
        QTRY_VERIFY(!frmBesitzer);
    }

    void offeneFensterBehaltenIhreEingaben_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<bool>("getippt");
        // Four rows: each quick-entry command, with and without unsaved typing.
        for (const char* befehl : {"mnuSchnelleingabe", "mnuAuftragSchnell"}) {
            QTest::addRow("%s, ungespeichert getippt", befehl) << QString::fromLatin1(befehl) << true;
            QTest::addRow("%s, nichts getippt", befehl) << QString::fromLatin1(befehl) << false;
        }
    }
    void offeneFensterBehaltenIhreEingaben()
    {
        QFETCH(QString, befehl);
        QFETCH(bool, getippt);
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        registrierePferdeFenster();
        // Also runs when a check fails, discarding each open window's changes before deleting it,
        // so no window remains for the next row.
        const auto schliesse = qScopeGuard([] {
            for (TFormMasterDetail* f : std::initializer_list<TFormMasterDetail*>{frmBesitzer, frmPferde, frmStall})
                if (f) {
                    f->verwirfAenderungen();
                    delete f;
                }
        });
        // The lowest usable horse and stable ids; "IS NOT 1" also lets rows with a NULL deaktiv
        // through.
        const int pferd = feld(QStringLiteral("SELECT min(id) FROM pferd WHERE papierkorb = 0 AND deaktiv IS NOT 1 AND id > 0")).toInt();
        const int stall = feld(QStringLiteral("SELECT min(id) FROM stall WHERE papierkorb = 0 AND id > 0")).toInt();
        QVERIFY(zeigeDatensatzIn(kFensterPferde, pferd));
        QVERIFY(zeigeDatensatzIn(kFensterStaelle, stall));
        TfrmBesitzer* kunde = zeigeBesitzerFenster(kAhrens);
        QVERIFY(kunde && frmPferde && frmStall);
        QCOMPARE(kunde->nAktBesitzer, kAhrens);
        // The id in the notes' first row; 0 without a note.
        auto* notizen = kindMitName<QTableWidget>(kunde, "grdNotizen");
        // A missing cell at (0, 0) yields "0", so an empty notes table compares with "0".
        const auto ersteNotiz = [notizen] {
            const QTableWidgetItem* zelle = notizen->item(0, 0);
            return zelle ? zelle->text() : QStringLiteral("0");
        };
        const QString notizAhrens =
            feld(QStringLiteral("SELECT nid FROM notizen WHERE tabelle = 'besitzer' AND tabelle_id = %1").arg(kAhrens));
        QCOMPARE(ersteNotiz(), notizAhrens);
        // Side menu item (1, 5) shows the open items; Ahrens has one.
        QCOMPARE(kunde->seitenMenue()->angezeigteBeschriftung(1, 5), QStringLiteral("1 OP"));
        auto* telefon = kindMitName<QLineEdit>(kunde, "editTelefonPrivat");
        auto* pferdName = kindMitName<QLineEdit>(frmPferde.data(), "editName");
        auto* stallName = kindMitName<QLineEdit>(frmStall.data(), "editName");
        const QString pferdVorher = pferdName->text();
        const QString stallVorher = stallName->text();
        // The typing goes through key clicks, the way a user types, and all three windows must
        // then count as changed.
        if (getippt) {
            telefon->clear();
            QTest::keyClicks(telefon, QStringLiteral("0999 111"));
            QTest::keyClicks(pferdName, QStringLiteral("x"));
            QTest::keyClicks(stallName, QStringLiteral("x"));
            QCOMPARE(kunde->bGeaendert, 1);
            QCOMPARE(frmPferde->bGeaendert, 1);
            QCOMPARE(frmStall->bGeaendert, 1);
        }

        speichereQuickmann(befehl);
        const int neu = feld(QStringLiteral("SELECT max(id) FROM besitzer WHERE name = 'Quickmann'")).toInt();
        const int neuesPferd = feld(QStringLiteral("SELECT max(id) FROM pferd WHERE name = 'Blitz'")).toInt();
        QVERIFY(neu > 0 && neuesPferd > 0);
        // Lets the refreshes that follow the save reach the lists.
        QCoreApplication::processEvents();
        // The new horse and customer are listed even in windows that keep their current record.
        QVERIFY(listeHaelt(frmPferde->liste(), neuesPferd));
        QVERIFY(listeHaelt(kindMitName<TListenAnsicht>(kunde, "lstvBesitzer"), neu));
        auto* kundenListe = kindMitName<TListenAnsicht>(kunde, "lstvBesitzer");

        // The horses and stables windows keep their records and typing.
        QCOMPARE(frmPferde->nAktPferd, pferd);
        QCOMPARE(frmPferde->liste()->gewaehlteId(), pferd);
        // The current stable is checked through the global nAktStall.
        QCOMPARE(nAktStall, stall);
        QCOMPARE(frmStall->liste()->gewaehlteId(), stall);
        QCOMPARE(pferdName->text(), getippt ? pferdVorher + QLatin1Char('x') : pferdVorher);
        QCOMPARE(stallName->text(), getippt ? stallVorher + QLatin1Char('x') : stallVorher);

        if (!getippt) {
            // Nothing typed: the new customer, shown whole.
            QCOMPARE(kunde->nAktBesitzer, neu);
            QCOMPARE(kundenListe->gewaehlteId(), neu);
            QCOMPARE(kindMitName<QLineEdit>(kunde, "editName")->text(), QStringLiteral("Quickmann"));
            QCOMPARE(ersteNotiz(), QStringLiteral("0"));
            QCOMPARE(kunde->seitenMenue()->angezeigteBeschriftung(1, 5), QStringLiteral("keine OP's"));
            auto* pferde = kindMitName<TListenAnsicht>(kunde, "lstvPferde");
            QCOMPARE(pferde->anzahl(), 1);
            QCOMPARE(pferde->modell()->id(0), neuesPferd);
            // The first quick entry stores a stable, the second none.
            const bool mitStall = befehl == QLatin1String("mnuSchnelleingabe");
            // Only the TfrmQuick entry saved a stable, so the stable list has one row or none.
            QCOMPARE(kindMitName<TListenAnsicht>(kunde, "lstvStall")->anzahl(), mitStall ? 1 : 0);
            QCOMPARE(kunde->bGeaendert, 0);
            return;
        }
        // Typed and not saved: Ahrens stays with her number, Quickmann is listed.
        QCOMPARE(kunde->nAktBesitzer, kAhrens);
        QCOMPARE(kundenListe->gewaehlteId(), kAhrens);
        QCOMPARE(kindMitName<QLineEdit>(kunde, "editName")->text(), QStringLiteral("Ahrens"));
        QCOMPARE(telefon->text(), QStringLiteral("0999 111"));
        QCOMPARE(ersteNotiz(), notizAhrens);
        QCOMPARE(kunde->bGeaendert, 1);
        // The save must not have raised any dialog.
        QVERIFY(m_dialoge->texte().isEmpty());

        // Each window is saved through its own command: side menu item (0, 1) for customers,
        // mSpeichern for horses and stables.
        klickeSeitenMenue(kunde->seitenMenue(), 0, 1);  // "Speichern"
        klickeBefehl(frmPferde->befehle(), 0, TStammFenster::mSpeichern);
        klickeBefehl(frmStall->befehle(), 0, TStammFenster::mSpeichern);
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        // Ahrens's phone number is saved, while Quickmann's stays empty or NULL, which both read
        // as "-", so the typing did not reach the new record.
        QCOMPARE(feld(QStringLiteral("SELECT ifnull(TelefonPrivat, '-') FROM besitzer WHERE id = %1").arg(kAhrens)),
                 QStringLiteral("0999 111"));
        QCOMPARE(feld(QStringLiteral("SELECT ifnull(nullif(TelefonPrivat, ''), '-') FROM besitzer WHERE id = %1").arg(neu)),
                 QStringLiteral("-"));
        QCOMPARE(kunde->nAktBesitzer, kAhrens);
        // The horse and stable saves write the typed "x" into the kept records, and the new horse
        // keeps the name "Blitz".
        QCOMPARE(feld(QStringLiteral("SELECT name FROM pferd WHERE id = %1").arg(pferd)), pferdVorher + QLatin1Char('x'));
        QCOMPARE(feld(QStringLiteral("SELECT name FROM pferd WHERE id = %1").arg(neuesPferd)), QStringLiteral("Blitz"));
        QCOMPARE(feld(QStringLiteral("SELECT name FROM stall WHERE id = %1").arg(stall)), stallVorher + QLatin1Char('x'));
    }
};

TARNISEL_TEST_MAIN(TestSchnelleingabeOffen)
#include "tst_schnelleingabeoffen.moc"
