// The shoeing-periods window and the categories window: reached through
// their commands, they show the stored rows and store what the user enters.
#include "LesbareSchrift.h"
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestWidgets.h"
#include "einstellungenZeitKatU.h"
#include "uFarbWahl.h"
#include "uFarben.h"
#include "uEinstellungenFenster.h"
#include "uFensterRegister.h"
#include "uTranslateBaum.h"
#include "ufrmEinstellungen3.h"
#include "ufrmEinstellungen4.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

class TestEinstellungen34Ui : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Set anew in each init from bereiteEinstellungenVor; tests read from it the messages the
    // windows showed, through meldungen and texte().
    TTestDialoge* m_dialoge = nullptr;

    // Searches the whole tree, nested items included, for an item whose first-column text matches
    // exactly, and returns the first match or nullptr; several tests dereference the result
    // directly, so they rely on the node being there.
    QTreeWidgetItem* knoten(QTreeWidget* baum, const QString& text)
    {
        const auto treffer = baum->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return treffer.isEmpty() ? nullptr : treffer.front();
    }

private Q_SLOTS:
    // Runs before each test: prepares the settings data in the temporary folder, then empties the
    // window register before registering the settings windows, so every test starts from the same
    // register.
    void init()
    {
        m_dialoge = &bereiteEinstellungenVor(m_ordner, true);
        leereRegister();
        registriereEinstellungsFenster();
    }
    // Clears the colour-picker replacement set in kategorieNeuUndAendern so later tests get the
    // default picker again, and resets the database so none outlives its test.
    void cleanup()
    {
        setzeFarbWahl({});
        DBase.reset();
    }

    // Each command must open its window as a modal dialog; the handler rejects it at once so
    // fuehreBefehlAus can return, and the counter of 2 proves both handlers ran.
    void befehleOeffnenDieFenster()
    {
        int geoeffnet = 0;
        // The handler is registered before the command runs, because the modal dialog blocks until
        // it is closed.
        beimModalenDialog<TfrmEinstellungen3>([&](TfrmEinstellungen3* f) { ++geoeffnet; f->reject(); });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen3")));
        beimModalenDialog<TfrmEinstellungen4>([&](TfrmEinstellungen4* f) { ++geoeffnet; f->reject(); });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen4")));
        QCOMPARE(geoeffnet, 2);
    }

    // nVon and nBis count days from 01.01.2024: row 1 with 0 and 30 shows 01.01.2024 to
    // 31.01.2024.
    void zeitraeumeZeigenDatenDesArbeitsjahres()
    {
        // Clearing the table first makes the row count exactly the two inserted rows.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM zeitraeume"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zeitraeume (nID, nVon, nBis, text) VALUES "
                                           "(1, 0, 30, 'Januar'), (2, -10, 59, 'Winter')"));
        TfrmEinstellungen3 fenster;
        fenster.show();
        QCOMPARE(fenster.lstvZeitraeume->topLevelItemCount(), 2);
        QCOMPARE(fenster.lstvZeitraeume->topLevelItem(0)->text(0), QStringLiteral("01.01.2024"));
        QCOMPARE(fenster.lstvZeitraeume->topLevelItem(0)->text(1), QStringLiteral("31.01.2024"));
        QCOMPARE(fenster.lstvZeitraeume->topLevelItem(1)->text(0), QStringLiteral("11.01.2023"));
        // Showing the list alone leaves the edit fields disabled.
        QVERIFY(!fenster.editVon->isEnabled());
        PRUEFE_BILD(&fenster, QStringLiteral("beschlagszeitraeume.png"), {QStringLiteral("lstvZeitraeume")});
    }

    // Dates are stored as day numbers from 01.01.2024: 01.04.2024 becomes 91 (31 days of January,
    // 29 of February, 31 of March), 30.09.2024 becomes 273, and the later change to 31.10.2024
    // gives 304.
    void neuerZeitraumBleibtGespeichert()
    {
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM zeitraeume"));
        {
            TfrmEinstellungen3 fenster;
            fenster.lstvZeitraeumeDblClick();  // empty list: nothing happens
            QVERIFY(!fenster.editVon->isEnabled());
            // New switches to editing with the fields enabled and the list locked; Speichern at 89
            // turns the list on again.
            fenster.btnNeu->click();
            QVERIFY(fenster.editVon->isEnabled());
            QVERIFY(!fenster.lstvZeitraeume->isEnabled());
            fenster.editVon->setText(QStringLiteral("01.04.2024"));
            fenster.editBis->setText(QStringLiteral("30.09.2024"));
            fenster.editBemerkung->setText(QStringLiteral("Weidezeit"));
            fenster.btnSpeichern->click();
            QVERIFY(fenster.lstvZeitraeume->isEnabled());
        }
        QCOMPARE(wert(QStringLiteral("SELECT nVon || '|' || nBis || '|' || text FROM zeitraeume")),
                 QStringLiteral("91|273|Weidezeit"));
        TfrmEinstellungen3 wieder;
        QCOMPARE(wieder.lstvZeitraeume->topLevelItemCount(), 1);
        // The double click acts on the current item, so that item is set first.
        wieder.lstvZeitraeume->setCurrentItem(wieder.lstvZeitraeume->topLevelItem(0));
        wieder.lstvZeitraeumeDblClick();
        QCOMPARE(wieder.editBemerkung->text(), QStringLiteral("Weidezeit"));
        wieder.editBis->setText(QStringLiteral("31.10.2024"));
        wieder.btnSpeichern->click();
        // A count of 1 shows that saving updated the loaded row instead of inserting a second one.
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) || '|' || MAX(nBis) FROM zeitraeume")), QStringLiteral("1|304"));
    }

    // Escape works in two steps: in an edit field it cancels the entry and clears the field while
    // the window stays open; only Escape on the list closes the window.
    void escVerlaesstErstDieFelder()
    {
        TfrmEinstellungen3 fenster;
        fenster.show();
        fenster.btnNeu->click();
        fenster.editVon->setText(QStringLiteral("01.04.2024"));
        QTest::keyClick(fenster.editVon, Qt::Key_Escape);
        QVERIFY(fenster.isVisible());
        QVERIFY(!fenster.editVon->isEnabled());
        QCOMPARE(fenster.editVon->text(), QString());
        QTest::keyClick(fenster.lstvZeitraeume, Qt::Key_Escape);
        QVERIFY(!fenster.isVisible());
    }

    // A date that cannot be read shows exactly one message, keeps the typed text and the editing
    // state, and stores nothing.
    void falschesDatumBleibtImFeld()
    {
        // The row count is taken before and compared afterwards, so the test does not depend on
        // which rows the setup holds.
        const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM zeitraeume"));
        TfrmEinstellungen3 fenster;
        fenster.btnNeu->click();
        fenster.editVon->setText(QStringLiteral("Frühjahr"));
        fenster.editBis->setText(QStringLiteral("30.09.2024"));
        fenster.btnSpeichern->click();
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(fenster.editVon->isEnabled());
        QCOMPARE(fenster.editVon->text(), QStringLiteral("Frühjahr"));
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM zeitraeume")), vorher);
    }

    // Categories appear as children of a node named after their tabelle value, labelled as name
    // followed by the id in brackets.
    void kategorienAlsKnotenJederTabelle()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zkategorie (nID, tabelle, name, farbe) VALUES "
                                           "(9001, 'Pferde-Status', 'Beritt', 255), (9002, 'Artikel', 'Eisen', 16777215)"));
        TfrmEinstellungen4 fenster;
        fenster.show();
        QTreeWidgetItem* beritt = knoten(fenster.tvKat, QStringLiteral("Beritt (9001)"));
        QVERIFY(beritt);
        QCOMPARE(beritt->parent()->text(0), QStringLiteral("Pferde-Status"));
        // The stored 16777215 is white, which would not read on white, so it is drawn black.
        QCOMPARE(knoten(fenster.tvKat, QStringLiteral("Eisen (9002)"))->foreground(0).color(), QColor(Qt::black));
        PRUEFE_BILD(&fenster, QStringLiteral("kategorien.png"), {QStringLiteral("tvKat")});
    }

    // Each category is drawn in a colour that reads on white: white and
    // pale greys black, a light colour darkened in its own hue, a dark one
    // as stored.
    void kategorieFarbeLesbar_data()
    {
        // The colour cases and the expected kind in the art column come from the shared
        // LesbareSchrift helper.
        lesbareSchriftFaelle();
    }
    void kategorieFarbeLesbar()
    {
        QFETCH(QColor, farbe);
        QFETCH(QString, art);
        // zuTFarbe turns the QColor into the stored integer form, the same form in which
        // kategorieNeuUndAendern finds red stored as 255.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zkategorie (nID, tabelle, name, farbe) VALUES (9010, 'Kalender', 'Probe', %1)")
                                .arg(zuTFarbe(farbe)));
        TfrmEinstellungen4 fenster;
        // The window is never shown here: the tree is already filled once the window is
        // constructed.
        const QColor schrift = knoten(fenster.tvKat, QStringLiteral("Probe (9010)"))->foreground(0).color();
        pruefeLesbareSchrift(schrift, farbe, art);
    }

    // Clicking a table node puts that table into the combo and leaves the name empty, in change
    // mode 1 with colour 0; waehleNeu then switches to new mode 0.
    void kategorieNeuUndAendern()
    {
        TfrmEinstellungen4 fenster;
        fenster.tvKat->setCurrentItem(knoten(fenster.tvKat, QStringLiteral("Kalender")));
        fenster.tvKatClick();
        QCOMPARE(fenster.cmbTabelle->currentText(), QStringLiteral("Kalender"));
        QCOMPARE(fenster.editKategorie->text(), QString());
        QCOMPARE(fenster.modus(), 1);
        QCOMPARE(fenster.farbe(), 0);
        fenster.waehleNeu();
        QCOMPARE(fenster.modus(), 0);
        // The colour picker is replaced by a lambda, so btnFarbe gets a fixed colour without
        // opening a dialog.
        setzeFarbWahl([](const QColor&, QWidget*) { return QColor(255, 255, 255); });
        fenster.btnFarbe->click();
        fenster.editKategorie->setText(QStringLiteral("Notdienst"));
        fenster.btnSpeichern->click();
        const QString id = wert(QStringLiteral("SELECT nid FROM zkategorie WHERE name = 'Notdienst'"));
        // White is stored as 16777215; the red chosen later is stored as 255, so red sits in the
        // lowest byte.
        QCOMPARE(wert(QStringLiteral("SELECT farbe FROM zkategorie WHERE nid = ?1"), {id}), QStringLiteral("16777215"));
        QTreeWidgetItem* neu = knoten(fenster.tvKat, QStringLiteral("Notdienst (%1)").arg(id));
        QVERIFY(neu);

        // Selecting the new node loads its name and kategorieId, so the next Speichern updates
        // this row instead of adding one.
        fenster.tvKat->setCurrentItem(neu);
        fenster.tvKatClick();
        QCOMPARE(fenster.editKategorie->text(), QStringLiteral("Notdienst"));
        QCOMPARE(fenster.kategorieId(), id.toInt());
        fenster.editKategorie->setText(QStringLiteral("Notfall"));
        setzeFarbWahl([](const QColor&, QWidget*) { return QColor(255, 0, 0); });
        fenster.btnFarbe->click();
        fenster.btnSpeichern->click();
        QCOMPARE(wert(QStringLiteral("SELECT name || '|' || farbe FROM zkategorie WHERE nid = ?1"), {id}),
                 QStringLiteral("Notfall|255"));
        QVERIFY(knoten(fenster.tvKat, QStringLiteral("Notfall (%1)").arg(id)));
    }

    // A table node chosen (change mode, no category) and "Speichern" adds a
    // category below that table; pressing it again changes that new one
    // instead of adding a second, and no other row is touched.
    void tabellenKnotenSpeichertNeueKategorie()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zkategorie (nID, tabelle, name, farbe) VALUES (9004, 'Kalender', 'Urlaub', 255)"));
        const QString anzahl = QStringLiteral("SELECT COUNT(*) FROM zkategorie");
        const int vorher = wert(anzahl).toInt();
        TfrmEinstellungen4 fenster;
        fenster.show();
        fenster.tvKat->setCurrentItem(knoten(fenster.tvKat, QStringLiteral("Kalender")));
        fenster.tvKatClick();
        QCOMPARE(fenster.modus(), 1);
        fenster.editKategorie->setText(QStringLiteral("Notdienst"));
        // The button is pressed through a real mouse click on the widget rather than click().
        QTest::mouseClick(fenster.btnSpeichern, Qt::LeftButton);
        QCOMPARE(wert(anzahl).toInt(), vorher + 1);
        const QString id = wert(QStringLiteral("SELECT nid FROM zkategorie WHERE name = 'Notdienst' AND tabelle = 'Kalender'"));
        QVERIFY(!id.isEmpty());
        // kategorieId now holds the new row's id, which is why the second press changes that row.
        QCOMPARE(fenster.kategorieId(), id.toInt());

        fenster.editKategorie->setText(QStringLiteral("Notfall"));
        QTest::mouseClick(fenster.btnSpeichern, Qt::LeftButton);
        QCOMPARE(wert(anzahl).toInt(), vorher + 1);
        QCOMPARE(wert(QStringLiteral("SELECT name FROM zkategorie WHERE nid = ?1"), {id}), QStringLiteral("Notfall"));
        QCOMPARE(wert(QStringLiteral("SELECT name || farbe FROM zkategorie WHERE nid = 9004")), QStringLiteral("Urlaub255"));
        // Neither save showed a message.
        QVERIFY(m_dialoge->texte().isEmpty());
    }

    // "Speichern" without a name refuses with its message and stores
    // nothing, in new mode as in change mode.
    void kategorieOhneNamenAbgelehnt_data()
    {
        QTest::addColumn<bool>("aendern");
        QTest::newRow("neu") << false;
        QTest::newRow("ändern") << true;
    }
    void kategorieOhneNamenAbgelehnt()
    {
        QFETCH(bool, aendern);
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zkategorie (nID, tabelle, name, farbe) VALUES (9003, 'Kalender', 'Urlaub', 255)"));
        // group_concat over all rows makes any change, insert or deletion in the table show up in
        // the compared text.
        const QString zeilen = QStringLiteral("SELECT group_concat(nid || tabelle || name || farbe) FROM zkategorie");
        const QString vorher = wert(zeilen);
        TfrmEinstellungen4 fenster;
        fenster.show();
        if (aendern) {
            fenster.tvKat->setCurrentItem(knoten(fenster.tvKat, QStringLiteral("Urlaub (9003)")));
            fenster.tvKatClick();
            QCOMPARE(fenster.modus(), 1);
        }
        // Two blanks count as no name.
        fenster.editKategorie->setText(QStringLiteral("  "));
        QTest::mouseClick(fenster.btnSpeichern, Qt::LeftButton);
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Bitte geben Sie den Namen der Kategorie ein.")});
        QCOMPARE(wert(zeilen), vorher);
    }

    // In English the tables show their English names, and a category is
    // stored under the German name, which the other windows look for.
    void kategorieImEnglischenUnterDeutschemNamen()
    {
        // Switches the translation to English, loaded from the test binary folder, and passes qApp
        // to TranslateProperties.
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        // The scope guard restores German even when a failing QCOMPARE returns early, so later
        // tests see German texts again.
        const auto deutsch = qScopeGuard([] {
            setzeUebersetzung(QStringLiteral("deutsch"), QString());
            TranslateProperties(qApp);
        });
        TfrmEinstellungen4 fenster;
        QCOMPARE(fenster.tvKat->topLevelItem(0)->text(0), QStringLiteral("Tables"));
        QCOMPARE(fenster.lblNeu->text(), QStringLiteral("New"));
        QTreeWidgetItem* artikel = knoten(fenster.tvKat, QStringLiteral("Articles"));
        QVERIFY(artikel);
        fenster.tvKat->setCurrentItem(artikel);
        fenster.tvKatClick();
        QCOMPARE(fenster.cmbTabelle->currentText(), QStringLiteral("Articles"));
        fenster.waehleNeu();
        fenster.editKategorie->setText(QStringLiteral("Hufeisen"));
        fenster.btnSpeichern->click();
        // The tree shows Articles, yet the row stores Artikel.
        QCOMPARE(wert(QStringLiteral("SELECT tabelle FROM zkategorie WHERE name = 'Hufeisen'")), QStringLiteral("Artikel"));
        const QString id = wert(QStringLiteral("SELECT nid FROM zkategorie WHERE name = 'Hufeisen'"));
        QTreeWidgetItem* neu = knoten(fenster.tvKat, QStringLiteral("Hufeisen (%1)").arg(id));
        QVERIFY(neu);
        QCOMPARE(neu->parent()->text(0), QStringLiteral("Articles"));

        // The combo is set to another table before the category is clicked; loading the category
        // must set it back to Articles, so saving keeps Artikel.
        fenster.cmbTabelle->setCurrentIndex(fenster.cmbTabelle->findText(QStringLiteral("Horse state")));
        fenster.tvKat->setCurrentItem(neu);
        fenster.tvKatClick();
        QCOMPARE(fenster.cmbTabelle->currentText(), QStringLiteral("Articles"));
        fenster.btnSpeichern->click();
        QCOMPARE(wert(QStringLiteral("SELECT tabelle FROM zkategorie WHERE nid = ?1"), {id}), QStringLiteral("Artikel"));
    }
};

TARNISEL_TEST_MAIN(TestEinstellungen34Ui)
#include "tst_einstellungen34ui.moc"
