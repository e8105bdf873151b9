// The two quick-entry dialogs driven as the user drives them: opened from
// their menu commands, filled, saved, and drawn on the demo database.
#include "../data/DBTestHilfe.h"
#include "SchnelleingabeTestHilfe.h"
#include "TestOrdner.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "uAdressenAnzahl.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uUhr.h"
#include "uListenModell.h"
#include "preisU.h"
#include "ufrmBesitzer.h"
#include "ufrmQuick.h"
#include "ufrmKalender.h"
#include "ufrmMiniEdit.h"
#include "ufrmQuick2.h"
#include "uFoto.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QTextEdit>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// Returns the number zahl yields for the given query on the open database.
qint64 anzahlSchnelleingabefenster(const QString& sql)
{
    return zahl(*DBase, sql);
}

}  // namespace

class TestSchnelleingabeFenster : public TSchnelleingabeTest {
    Q_OBJECT

private Q_SLOTS:
    // Two horse pages and a new stable: one customer, two horses in that
    // stable; the second page is kept while the first is shown again.
    void besitzerPferdeStall()
    {
        // The demo database already holds customers, so the count is taken first and only the one
        // new customer is expected.
        const qint64 kunden = anzahlSchnelleingabefenster(QStringLiteral("SELECT COUNT(*) FROM besitzer"));
        QStringList maengel;
        imDialog<TfrmQuick>(QStringLiteral("mnuSchnelleingabe"), [&](TfrmQuick* d) {
            QVERIFY(d->windowTitle().startsWith(QStringLiteral("Schnelleingabe [ Besitzer, Pferd und Stall ]")));
            kind<QLineEdit>(d, "editName")->setText(QStringLiteral("Hansen"));
            kind<QLineEdit>(d, "editVorname")->setText(QStringLiteral("Hanna"));
            kind<QLineEdit>(d, "editStrasse")->setText(QStringLiteral("Norderstraße 3"));
            kind<QLineEdit>(d, "editPLZ")->setText(QStringLiteral("24937"));
            kind<QComboBox>(d, "cmbOrt")->setEditText(QStringLiteral("Flensburg"));
            kind<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Bella"));
            // The age is typed with a decimal comma; it is stored as 4.5, as checked below.
            kind<QLineEdit>(d, "editAlter")->setText(QStringLiteral("4,5"));
            // Adds a second horse page and shows it with its fields empty.
            kind<QPushButton>(d, "btnPlus")->click();
            QCOMPARE(kind<QLabel>(d, "lblSeite")->text(), QStringLiteral("2 von 2"));
            QVERIFY(kind<QLineEdit>(d, "editPferdName")->text().isEmpty());
            kind<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Max"));
            // Scrolling back to page 1 shows Bella again. Max, typed on page 2, is still saved, as
            // the check below shows.
            kind<QScrollBar>(d, "sbSeiten")->setValue(0);
            QCOMPARE(kind<QLineEdit>(d, "editPferdName")->text(), QStringLiteral("Bella"));
            QCOMPARE(kind<QLabel>(d, "lblSeite")->text(), QStringLiteral("1 von 2"));
            kind<QLineEdit>(d, "editStallName")->setText(QStringLiteral("Birkenhof"));
            // The dialog is enlarged to at least 900 x 480 before being compared with the
            // reference image.
            d->resize(d->sizeHint().expandedTo(QSize(900, 480)));
            maengel = pruefeBild(d, QStringLiteral("schnelleingabe.png"),
                                 {"editName", "editPferdName", "lblSeite", "editStallName", "btnRechnung"});
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(!d->isVisible());
        });
        // The image check's result is compared only after the dialog has closed; an empty list
        // passes.
        QCOMPARE(maengel, QStringList());
        QCOMPARE(anzahlSchnelleingabefenster(QStringLiteral("SELECT COUNT(*) FROM besitzer")), kunden + 1);
        // The demo data may hold other Hansens, so the highest id is the one just saved.
        const QString id = feld(QStringLiteral("SELECT MAX(id) FROM besitzer WHERE name = 'Hansen'"));
        // Both horses hang on the new customer, listed in the order they were saved.
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT p.name FROM pferd p JOIN verbind v "
                                     "ON v.pferdindex = p.id WHERE v.besitzerindex = %1 ORDER BY p.id)").arg(id)),
                 QStringLiteral("Bella,Max"));
        // Both horses are linked to the new stable Birkenhof.
        QCOMPARE(feld(QStringLiteral("SELECT COUNT(*) FROM verbindstall vs JOIN stall s ON s.id = vs.stallindex "
                                     "WHERE s.name = 'Birkenhof'")),
                 QStringLiteral("2"));
        QCOMPARE(feld(QStringLiteral("SELECT \"Alter\" FROM pferd WHERE name = 'Bella' ORDER BY id DESC LIMIT 1")),
                 QStringLiteral("4.5"));
    }

    // The quick entries ask for the rights of what they always store: the
    // first a customer with his horses (addresses and horses), the second a
    // customer (addresses, beside its billing right). What they store only
    // when asked for needs its right too: the stable box is disabled without
    // the stables' right, the animal without the horses' right.
    void rechteDerSchnelleingaben_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("rechte");
        QTest::addColumn<bool>("oeffnet");
        QTest::addColumn<bool>("teilFrei");  // the stable box, the animal
        // The rights are added as int values and set as the user's rights for one row.
        const int adressen = int(TRecht::Adressen), pferde = int(TRecht::Pferde);
        const int stall = int(TRecht::Stall), abrechnung = int(TRecht::Abrechnung);
        QTest::newRow("Kunde+Pferd: alle Rechte") << "mnuSchnelleingabe" << int(nAlleRechte) << true << true;
        QTest::newRow("Kunde+Pferd: ohne Ställe") << "mnuSchnelleingabe" << adressen + pferde << true << false;
        // Addresses and stables without the horses' right: the customer-and-horse entry does not
        // open.
        QTest::newRow("Kunde+Pferd: nur Adressen") << "mnuSchnelleingabe" << adressen + stall << false << false;
        QTest::newRow("N E U schnell: nur Adressen") << "SchnelleingabeBlitz" << adressen << false << false;
        QTest::newRow("Kunde+Auftrag: alle Rechte") << "mnuAuftragSchnell" << int(nAlleRechte) << true << true;
        // Without the horses' right the order entry still opens, but its animal box is not both
        // enabled and ticked.
        QTest::newRow("Kunde+Auftrag: ohne Pferde") << "mnuAuftragSchnell" << adressen + abrechnung << true << false;
        QTest::newRow("Kunde+Auftrag: ohne Adressen") << "mnuAuftragSchnell" << abrechnung + pferde << false << false;
    }
    void rechteDerSchnelleingaben()
    {
        QFETCH(QString, befehl);
        QFETCH(int, rechte);
        QFETCH(bool, oeffnet);
        QFETCH(bool, teilFrei);
        nRechte = quint16(rechte);
        bool gesehen = false;
        bool frei = false;
        // Queued before the command runs. It fires once the open dialog's event loop turns, reads
        // the stable box or animal box, and closes the dialog.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (auto* kunde = qobject_cast<TfrmQuick*>(dialog)) frei = kind<QGroupBox>(kunde, "gbStall")->isEnabled();
            else if (auto* auftrag = qobject_cast<TfrmQuick2*>(dialog)) {
                auto* tier = kind<QCheckBox>(auftrag, "cbTier");
                frei = tier->isEnabled() && tier->isChecked();
            }
            gesehen = dialog != nullptr;
            // Closing the dialog ends its modal loop so fuehreBefehlAus can return.
            if (dialog) dialog->close();
        });
        fuehreBefehlAus(befehl);
        // When no dialog opens, the queued lambda has not run yet. Processing events runs it now,
        // while the locals it references still exist.
        if (!oeffnet) QCoreApplication::processEvents();
        QCOMPARE(gesehen, oeffnet);
        QCOMPARE(frei, teilFrei);
        // A refused command shows exactly one message, beginning "Keine Berechtigung"; an opened
        // dialog shows none.
        QCOMPARE(m_dialoge->texte().size(), oeffnet ? 0 : 1);
        if (!oeffnet) QVERIFY(m_dialoge->texte().front().startsWith(QStringLiteral("Keine Berechtigung")));
    }

    // "OK >>" saves and leaves one empty page, labelled 1 of 1.
    void weiterLeert()
    {
        imDialog<TfrmQuick>(QStringLiteral("mnuSchnelleingabe"), [](TfrmQuick* d) {
            kind<QLineEdit>(d, "editName")->setText(QStringLiteral("Kahl"));
            kind<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Fritzi"));
            kind<QPushButton>(d, "btnPlus")->click();
            kind<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Flocke"));
            // Saves both pages, keeps the dialog open and resets it to one empty page.
            kind<QPushButton>(d, "btnWeiter")->click();
            QVERIFY(d->isVisible());
            QCOMPARE(kind<QLabel>(d, "lblSeite")->text(), QStringLiteral("1 von 1"));
            QVERIFY(kind<QLineEdit>(d, "editName")->text().isEmpty());
            QVERIFY(kind<QLineEdit>(d, "editPferdName")->text().isEmpty());
            // With a single page, the page scroll bar is disabled.
            QVERIFY(!kind<QScrollBar>(d, "sbSeiten")->isEnabled());
        });
        // Both horses from before "OK >>" were saved for Kahl.
        QCOMPARE(feld(QStringLiteral("SELECT COUNT(*) FROM verbind v JOIN besitzer b ON b.id = v.besitzerindex "
                                     "WHERE b.name = 'Kahl'")),
                 QStringLiteral("2"));
    }

    // "OK + Rechnung" saves, closes and starts a new order for the customer.
    void rechnungOeffnetNeuenVorgang()
    {
        QString kontext;
        // Registering the order command records the context string it is called with.
        registriereBefehl(QStringLiteral("mnuNewAuftrag"), TModul::Abrechnung, [&](const QString& k) { kontext = k; });
        imDialog<TfrmQuick>(QStringLiteral("mnuSchnelleingabe"), [](TfrmQuick* d) {
            kind<QLineEdit>(d, "editName")->setText(QStringLiteral("Ohlsen"));
            kind<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Wotan"));
            kind<QPushButton>(d, "btnRechnung")->click();
            QVERIFY(!d->isVisible());
        });
        // The context is "besitzer;" followed by the new customer's id.
        QCOMPARE(kontext, QStringLiteral("besitzer;") + feld(QStringLiteral("SELECT MAX(id) FROM besitzer WHERE name = 'Ohlsen'")));
    }

    // A job typed as text: customer, animal, order and its line, 119 with
    // 19 % included giving the net price 100.
    void auftragAusText()
    {
        const qint64 auftraege = anzahlSchnelleingabefenster(QStringLiteral("SELECT COUNT(*) FROM auftrag"));
        QStringList maengel;
        imDialog<TfrmQuick2>(QStringLiteral("mnuAuftragSchnell"), [&](TfrmQuick2* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Schnelleingabe [ Kunde, Tier, Auftrag ]"));
            // Prices are taken as including VAT by default, and the VAT box starts at 19.
            QVERIFY(kind<QCheckBox>(d, "cbInkl")->isChecked());
            // The fourth line, the mobile number, ends up in telefonhandy, as checked below.
            kind<QPlainTextEdit>(d, "memoKunde")->setPlainText(QStringLiteral("Anna Berger\nLindenweg 4\n24937 Flensburg\n0171 555"));
            kind<QLineEdit>(d, "editTier")->setText(QStringLiteral("Pony Fritzi"));
            kind<QPlainTextEdit>(d, "memoBehandlung")->setPlainText(QStringLiteral("Hufe ausgeschnitten"));
            kind<QLineEdit>(d, "editSumme")->setText(QStringLiteral("119,00"));
            QCOMPARE(kind<QComboBox>(d, "cmbMwSt")->currentText(), QStringLiteral("19"));
            d->resize(d->sizeHint().expandedTo(QSize(760, 560)));
            maengel = pruefeBild(d, QStringLiteral("schnelleingabe_auftrag.png"),
                                 {"memoKunde", "editTier", "memoBehandlung", "editSumme", "cmbMwSt"});
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(maengel, QStringList());
        QCOMPARE(anzahlSchnelleingabefenster(QStringLiteral("SELECT COUNT(*) FROM auftrag")), auftraege + 1);
        // 119,00 including 19 % gives the line a net price of 100.0.
        QCOMPARE(feld(QStringLiteral("SELECT b.vorname || '|' || b.telefonhandy || '|' || va.preis FROM verbindauftrag va "
                                     "JOIN auftrag a ON a.id = va.auftragindex JOIN besitzer b ON b.id = a.besitzerindex "
                                     "WHERE va.bezeichnung = 'Hufe ausgeschnitten'")),
                 QStringLiteral("Anna|0171 555|100.0"));
    }

    // The customer typed as the help button shows it, five lines each ended
    // by another Enter (plain, keypad, with Ctrl, with Shift): every Enter is
    // a new line in the box, and the five lines are read into the customer.
    void kundeInFuenfZeilenGetippt()
    {
        imDialog<TfrmQuick2>(QStringLiteral("mnuAuftragSchnell"), [&](TfrmQuick2* d) {
            auto* memo = kind<QPlainTextEdit>(d, "memoKunde");
            memo->setFocus();
            // The four Enter variants, one after each of the first four lines.
            const std::pair<Qt::Key, Qt::KeyboardModifiers> enter[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                       {Qt::Key_Enter, Qt::KeypadModifier},
                                                                       {Qt::Key_Return, Qt::ControlModifier},
                                                                       {Qt::Key_Return, Qt::ShiftModifier}};
            const QStringList zeilen = {QStringLiteral("Max Mustermann"), QStringLiteral("Hauptstr. 1"),
                                        QStringLiteral("12345 Teststadt"), QStringLiteral("0171 2345678"),
                                        QStringLiteral("max@example.org")};
            for (int i = 0; i < zeilen.size(); ++i) {
                QTest::keyClicks(memo, zeilen[i]);
                if (i < 4) QTest::keyClick(memo, enter[i].first, enter[i].second);
                // Focus stays in the box after each Enter, so Enter neither triggers a button nor
                // moves on to the next field.
                QCOMPARE(d->focusWidget(), memo);
            }
            QCOMPARE(memo->toPlainText(), zeilen.join(QLatin1Char('\n')));
            // "Liste" on this button shows that the customer is being typed, not picked from the
            // list.
            QCOMPARE(kind<QPushButton>(d, "btnKundeListe")->text(), QStringLiteral("Liste"));
            // Unticking the animal lets the order be saved with a customer and a treatment alone.
            kind<QCheckBox>(d, "cbTier")->setChecked(false);
            kind<QPlainTextEdit>(d, "memoBehandlung")->setPlainText(QStringLiteral("Hufe geraspelt"));
            kind<QLineEdit>(d, "editSumme")->setText(QStringLiteral("50"));
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(feld(QStringLiteral("SELECT vorname || '|' || name || '|' || strasse || '|' || plz || '|' || ort || '|' || "
                                     "telefonhandy || '|' || email FROM besitzer WHERE name = 'Mustermann'")),
                 QStringLiteral("Max|Mustermann|Hauptstr. 1|12345|Teststadt|0171 2345678|max@example.org"));
    }

    // Two customers of one surname: leaving the box with one of them typed
    // asks with that customer's whole row (first name, street as stored,
    // postcode and town), and "Ja" picks him from the list.
    void doppelterKundeFragt_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("kunde");
        QTest::addColumn<QString>("frage");
        // "Anna Maria Probe" is read as first name "Anna" and surname "Maria Probe", the surname
        // both stored customers share.
        QTest::newRow("Anna in Bremen") << "Anna Maria Probe\nHauptstr. 5\n28195 Bremen" << 99001
                                        << "Kunde schon in der Datenbank?\n\nAnna Maria Probe\nHauptstr. 5\n28195 Bremen";
        // The question shows the stored "Am Markt 1", not the typed "Markt 1".
        QTest::newRow("Jan in Oldenburg, Straße anders getippt")
            << "Jan Maria Probe\nMarkt 1\n26122 Oldenburg" << 99002
            << "Kunde schon in der Datenbank?\n\nJan Maria Probe\nAm Markt 1\n26122 Oldenburg";
    }
    void doppelterKundeFragt()
    {
        QFETCH(QString, getippt);
        QFETCH(int, kunde);
        QFETCH(QString, frage);
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, vorname, name, strasse, plz, ort, papierkorb, deaktiv) VALUES "
            "(99001, 'Anna', 'Maria Probe', 'Hauptstr. 5', '28195', 'Bremen', 0, 0),"
            "(99002, 'Jan', 'Maria Probe', 'Am Markt 1', '26122', 'Oldenburg', 0, 0);"));
        // Queued before the dialog opens; it answers the duplicate question with Ja.
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        imDialog<TfrmQuick2>(QStringLiteral("mnuAuftragSchnell"), [&](TfrmQuick2* d) {
            // Focus changes are only delivered to an active window, so the dialog is activated
            // before the focus moves.
            QApplication::setActiveWindow(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            auto* memo = kind<QPlainTextEdit>(d, "memoKunde");
            memo->setFocus();
            memo->setPlainText(getippt);
            // Leaving the customer box triggers the duplicate check.
            kind<QLineEdit>(d, "editTier")->setFocus();
            QCOMPARE(m_dialoge->fragen, QStringList{frage});
            // After Ja the dialog switches to the customer list ("neu") with the matching customer
            // chosen.
            QCOMPARE(kind<QPushButton>(d, "btnKundeListe")->text(), QStringLiteral("neu"));
            QCOMPARE(kind<QComboBox>(d, "cmbKunde")->currentData().toInt(), kunde);
        });
    }

    // The note written in the note editor, a loaded photo and a discount:
    // the note and the photo belong to the new animal, the order is priced
    // with the total the box shows.
    void notizFotoUndRabatt()
    {
        // A small green picture is saved in the test folder. Its path is queued as the file the
        // photo button's file dialog returns.
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        const QString quelle = m_ordner.filePath(QStringLiteral("fritzi.png"));
        QVERIFY(bild.save(quelle));
        m_dialoge->dateien.enqueue(quelle);
        QStringList maengel;
        imDialog<TfrmQuick2>(QStringLiteral("mnuAuftragSchnell"), [&](TfrmQuick2* d) {
            kind<QPlainTextEdit>(d, "memoKunde")->setPlainText(QStringLiteral("Ute Kahl\nAm Deich 1\n25813 Husum"));
            kind<QLineEdit>(d, "editTier")->setText(QStringLiteral("Fritzi"));
            // The handler is registered before the click, so it runs when the note editor opens
            // modally.
            beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
                QCOMPARE(editor->windowTitle(), QStringLiteral("Notiz für Pferd bearbeiten"));
                editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->setPlainText(QStringLiteral("Tritt beim Aufhalten"));
                editor->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            });
            kind<QToolButton>(d, "btnNotiz")->click();
            QVERIFY(kind<QTextEdit>(d, "memoNotiz")->toPlainText().contains(QStringLiteral("Tritt beim Aufhalten")));
            kind<QPushButton>(d, "btnFotoLaden")->click();
            kind<QPlainTextEdit>(d, "memoBehandlung")->setPlainText(QStringLiteral("Hufe ausgeschnitten"));
            kind<QLineEdit>(d, "editSumme")->setText(QStringLiteral("119"));
            // 119 less 10 % is 107.10, shown with a decimal comma.
            kind<QLineEdit>(d, "editRabatt")->setText(QStringLiteral("10"));
            QCOMPARE(kind<QLineEdit>(d, "editGesamt")->text(), QStringLiteral("107,10"));
            for (const char* waehrung : {"lblWaehrung", "lblWaehrungGesamt"})
                QCOMPARE(kind<QLabel>(d, waehrung)->text(), QStringLiteral("EUR"));
            d->resize(d->sizeHint().expandedTo(QSize(760, 560)));
            maengel = pruefeBild(d, QStringLiteral("schnelleingabe_auftrag_foto.png"),
                                 {"memoKunde", "editTier", "memoNotiz", "editRabatt", "editGesamt"});
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(maengel, QStringList());
        const QString pferd = feld(QStringLiteral("SELECT MAX(id) FROM pferd WHERE name = 'Fritzi'"));
        // The note is stored against the new animal's row in pferd.
        QVERIFY(feld(QStringLiteral("SELECT bemerkung FROM notizen WHERE tabelle = 'pferd' AND tabelle_id = %1").arg(pferd))
                    .contains(QStringLiteral("Tritt beim Aufhalten")));
        // The loaded photo is copied into the photo folder under the horse's id.
        QVERIFY(QFile::exists(QDir(fotoOrdner()).filePath(QStringLiteral("pferd%1_a.png").arg(pferd))));
        // 107.10 including 19 %: 90 net.
        QCOMPARE(feld(QStringLiteral("SELECT preis FROM verbindauftrag WHERE bezeichnung = 'Hufe ausgeschnitten'")).toDouble(),
                 90.0);
    }

    // The treatment from the service list: no service is shown chosen and
    // "Summe" is empty until the user chooses one (OK before that asks for
    // a treatment); choosing puts the service's price at level 1 with VAT
    // into "Summe", and the order line takes the service's name as its text.
    void leistungAusListe()
    {
        QString leistung;
        QString summe;
        imDialog<TfrmQuick2>(QStringLiteral("mnuAuftragSchnell"), [&](TfrmQuick2* d) {
            kind<QPlainTextEdit>(d, "memoKunde")->setPlainText(QStringLiteral("Eva Roth\nAm Hang 2\n24103 Kiel"));
            kind<QCheckBox>(d, "cbTier")->setChecked(false);
            kind<QPushButton>(d, "btnBehandlungListe")->click();
            QVERIFY(!kind<QPlainTextEdit>(d, "memoBehandlung")->isVisible());
            auto* liste = kind<QComboBox>(d, "cmbLeistung");
            QVERIFY(liste->isVisible());
            // Until the user chooses, no service is selected and the sum stays empty.
            QCOMPARE(liste->currentIndex(), -1);
            QCOMPARE(kind<QLineEdit>(d, "editSumme")->text(), QString());
            // OK without a chosen service is refused with the treatment message, and the dialog
            // stays open.
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(d->isVisible());
            QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Geben Sie zuerst eine Behandlung ein!"));

            QVERIFY(liste->count() > 1);
            liste->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt emits only for user interaction,
            // so it is emitted by hand to fill the sum.
            Q_EMIT liste->activated(1);
            leistung = liste->currentText();
            // The expected sum is computed by the same function, at price level 1 with VAT.
            summe = betragZuText(holeLeistungsPreisMitMwSt(*DBase, liste->currentData().toLongLong(), 1));
            QCOMPARE(kind<QLineEdit>(d, "editSumme")->text(), summe);
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(!d->isVisible());
        });
        QVERIFY(!leistung.isEmpty());
        // The order line takes the chosen service's name as its description.
        QCOMPARE(feld(QStringLiteral("SELECT va.bezeichnung FROM verbindauftrag va JOIN auftrag a ON a.id = va.auftragindex "
                                     "JOIN besitzer b ON b.id = a.besitzerindex WHERE b.name = 'Roth'")),
                 leistung);
    }

    // A customer picked from the list: no new customer, the order is his.
    void kundeAusListe()
    {
        const qint64 kunden = anzahlSchnelleingabefenster(QStringLiteral("SELECT COUNT(*) FROM besitzer"));
        int gewaehlt = 0;
        imDialog<TfrmQuick2>(QStringLiteral("mnuAuftragSchnell"), [&](TfrmQuick2* d) {
            // Switching to the list hides the text box and turns the button into "neu".
            kind<QPushButton>(d, "btnKundeListe")->click();
            QCOMPARE(kind<QPushButton>(d, "btnKundeListe")->text(), QStringLiteral("neu"));
            QVERIFY(!kind<QPlainTextEdit>(d, "memoKunde")->isVisible());
            auto* liste = kind<QComboBox>(d, "cmbKunde");
            QVERIFY(liste->count() > 1);
            liste->setCurrentIndex(1);
            // The item's data is the customer id that the order must use.
            gewaehlt = liste->currentData().toInt();
            kind<QCheckBox>(d, "cbTier")->setChecked(false);
            kind<QPlainTextEdit>(d, "memoBehandlung")->setPlainText(QStringLiteral("Eisen nachgeschlagen"));
            kind<QLineEdit>(d, "editSumme")->setText(QStringLiteral("50"));
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(!d->isVisible());
        });
        // Picking from the list adds no customer.
        QCOMPARE(anzahlSchnelleingabefenster(QStringLiteral("SELECT COUNT(*) FROM besitzer")), kunden);
        QCOMPARE(feld(QStringLiteral("SELECT a.besitzerindex FROM verbindauftrag va JOIN auftrag a ON a.id = va.auftragindex "
                                     "WHERE va.bezeichnung = 'Eisen nachgeschlagen'")),
                 QString::number(gewaehlt));
    }

    // The one new customer's box is "Besitzer" in the singular: "Owner" in
    // English, not the owners of a horse (its message: tst_schnelleingabe).
    // The name's label says whole what its two fields take, and no caption
    // is cut, in either language.
    void besitzerKasten_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("kasten");
        QTest::addColumn<QString>("name");
        QTest::newRow("deutsch") << false << "Besitzer" << "* Name / Vor-";
        QTest::newRow("englisch") << true << "Owner" << "* Name / first name";
    }
    void besitzerKasten()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, kasten);
        QFETCH(QString, name);
        const TEnglisch sprache(englisch);
        QStringList maengel;
        imDialog<TfrmQuick>(QStringLiteral("mnuSchnelleingabe"), [&](TfrmQuick* d) {
            QCOMPARE(kind<QGroupBox>(d, "gbBesitzer")->title(), kasten);
            // The label must show its whole text, checked in both languages.
            QCOMPARE(kind<QLabel>(d, "lblName")->text(), name);
            // The reference image differs by language; only lblName is passed to the check.
            maengel = pruefeBild(d, QStringLiteral("schnelleingabe_%1.png").arg(englisch ? "en" : "de"),
                                 {"lblName"});
        });
        QCOMPARE(maengel, QStringList());
    }

    // "..." beside "nächster Beschlag" closed with Esc leaves the field
    // empty: OK stores the horse without a next shoeing, without a shoeing
    // series and without an appointment.
    void escImKalenderSpeichertKeinenBeschlag()
    {
        // Counts appointments and series together, so one comparison covers both.
        const QString zaehle = QStringLiteral("SELECT (SELECT COUNT(*) FROM termine) || '|' || (SELECT COUNT(*) FROM termineR)");
        const QString vorher = feld(zaehle);
        // Stays "(kein Kalender)" only if the read-back after the calendar click never runs.
        QString nachEsc = QStringLiteral("(kein Kalender)");
        imDialog<TfrmQuick>(QStringLiteral("mnuSchnelleingabe"), [&](TfrmQuick* d) {
            kind<QLineEdit>(d, "editName")->setText(QStringLiteral("Esser"));
            kind<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Abbruch"));
            beimModalenDialog<TfrmKalender>([](TfrmKalender* kalender) {
                // Esc goes to the focused widget, or to the calendar if nothing has focus. If Esc
                // does not close it, reject() does, so the test cannot hang.
                QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : kalender;
                QTest::keyClick(ziel, Qt::Key_Escape);
                if (kalender->isVisible()) kalender->reject();
            });
            kind<QToolButton>(d, "btnDatum")->click();
            nachEsc = kind<QLineEdit>(d, "editNaechster")->text();
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(nachEsc, QString());
        // coalesce treats a NULL next shoeing as 0. The one saved horse must have neither a NULL
        // nor a non-zero next shoeing.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) || '|' || sum(coalesce(naechsterBeschlag, 0) <> 0) FROM pferd "
                                     "WHERE name = 'Abbruch'")),
                 QStringLiteral("1|0"));
        // No appointment and no series were added by the save.
        QCOMPARE(feld(zaehle), vorher);
    }

    // A missing customer is reported and nothing is written; the dialog stays.
    void fehlenderKunde()
    {
        const qint64 kunden = anzahlSchnelleingabefenster(QStringLiteral("SELECT COUNT(*) FROM besitzer"));
        imDialog<TfrmQuick2>(QStringLiteral("mnuAuftragSchnell"), [](TfrmQuick2* d) {
            // With the animal unticked its field is hidden, leaving only the missing customer to
            // be reported.
            kind<QCheckBox>(d, "cbTier")->setChecked(false);
            kind<QPlainTextEdit>(d, "memoBehandlung")->setPlainText(QStringLiteral("Beschlag"));
            QVERIFY(!kind<QLineEdit>(d, "editTier")->isVisible());
            kind<QPushButton>(d, "btnOK")->click();
            QVERIFY(d->isVisible());
        });
        // The customer message is among the messages shown, and no customer was added.
        QVERIFY(m_dialoge->texte().contains(QStringLiteral("Geben Sie zuerst einen Kunden ein!")));
        QCOMPARE(anzahlSchnelleingabefenster(QStringLiteral("SELECT COUNT(*) FROM besitzer")), kunden);
    }
};

TARNISEL_TEST_MAIN(TestSchnelleingabeFenster)
#include "tst_schnelleingabefenster.moc"
