// The supplier window driven as the user drives it: the list with its
// search, a supplier saved with its reachable hours and creditor number,
// the cash-book and article jumps, the recycle bin; and the window on the
// demo database (its menu item: tests/shell/tst_adressenmenue.cpp).
#include "../horses_ui/PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "uBefehlsLeiste.h"
#include "uFensterRegister.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "ufrmBesitzer.h"
#include "ufrmLieferant.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Windows of other subsystems as far as the supplier window asks them.
QPointer<TKontextProbe> frmKasseProbe;
// Both probes are QPointers, so each reads null once its window is deleted; a test that never
// registered a probe leaves it null, and cleanup's delete then does nothing.
QPointer<TKontextProbe> frmArtikelProbe;

// Collects the column 0 text of every list row in display order, so a test can check both which
// suppliers are listed and how they are sorted.
QStringList namen(TfrmLieferant* f)
{
    QStringList n;
    for (int i = 0; i < f->liste()->anzahl(); ++i)
        n << f->liste()->modell()->text(i, 0);
    return n;
}

}  // namespace

// Each slot builds its own database, either with kleineDb or a demo copy, opens the supplier
// window shown, and then drives it through its controls and commands.
class TestLieferantFenster : public TFensterTest {
    Q_OBJECT

    TfrmLieferant* oeffne() { return oeffneGezeigt(frmLieferant); }

    // Three suppliers with ids 1 to 3 and creditor numbers 70001 to 70003. Their names start with
    // Ä, B and Z, which lets the search and the letter buttons tell them apart. The third row has
    // an empty street, postcode and contact.
    void kleineDb()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO lieferant (id, name, strasse, plz, ort, ansprechpartner, kreditornr, papierkorb) VALUES "
            "(1, 'Ärztebedarf Maier', 'Hauptstr. 1', '27283', 'Verden', 'Frau Maier', 70001, 0), "
            "(2, 'Beschlag & Co', 'Am Hafen 3', '28832', 'Achim', 'Herr Ohl', 70002, 0), "
            "(3, 'Zange 24', '', '', 'Oyten', '', 70003, 0);"));
    }

private Q_SLOTS:
    // Resets the globals that every slot relies on. With AutoKreditor 1 and StartKreditor 70000, a
    // new supplier after the fixture's 70003 is expected to get 70004.
    void init()
    {
        richteFensterEin();
        BLZAuto = 0;
        PLZAuto = 0;
        AutoKreditor = 1;
        StartKreditor = 70000;
        nIdBasis = 0;
        sBenutzer = QStringLiteral("quosk");
    }
    void cleanup()
    {
        delete frmLieferant;
        delete frmKasseProbe;
        delete frmArtikelProbe;
        raeumeFensterAuf();
    }

    void listeUndSuche()
    {
        kleineDb();
        TfrmLieferant* f = oeffne();
        // Ärztebedarf comes first even though Ä sorts after Z by raw code point, so the list does
        // not order by plain character codes.
        QCOMPARE(namen(f), (QStringList{"Ärztebedarf Maier", "Beschlag & Co", "Zange 24"}));
        // The lowercase "är" still finds "Ärztebedarf", so the search ignores case, including for
        // the umlaut.
        kind<QLineEdit>(f, "editSuche")->setText(QStringLiteral("är"));
        QCOMPARE(namen(f), QStringList{"Ärztebedarf Maier"});
        // The search is emptied first so that only the letter button's filter decides the result,
        // which is that YZ leaves Zange 24 alone.
        kind<QLineEdit>(f, "editSuche")->clear();
        kind<QToolButton>(f, "btnBuchstabe_YZ")->click();
        QCOMPARE(namen(f), QStringList{"Zange 24"});
    }

    void speichern()
    {
        kleineDb();
        TfrmLieferant* f = oeffne();
        // NEU proposes the next creditor number, one above the highest stored one, 70003.
        klickeBefehl(f->befehle(), 0, TStammFenster::mNeu);
        QCOMPARE(kind<QLineEdit>(f, "editKreditorNr")->text(), QStringLiteral("70004"));
        klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
        // With the name empty the save is refused, and the last message shown names the field.
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Das Feld < Name > darf nicht leer sein!"));
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Hufnagel \"Nord\""));
        // Index 32 of the from box and index 96 of the to box are stored as 08:00 and 00:00, as
        // the expected row below shows.
        kind<QComboBox>(f, "cmbVon")->setCurrentIndex(32);
        kind<QComboBox>(f, "cmbBis")->setCurrentIndex(96);
        kind<QDoubleSpinBox>(f, "editSkonto")->setValue(2.5);
        klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
        // After the save, nAktLieferant holds the new row's id, which lies beyond the fixture's
        // ids 1 to 3, and the list selects that row.
        const int id = nAktLieferant;
        QVERIFY(id > 3);
        QCOMPARE(f->liste()->gewaehlteId(), id);
        // The name keeps its inner quotes and the comma-free 2.5 is stored as a number; the first
        // save writes fibu 0.
        QCOMPARE(feld(QStringLiteral("SELECT name || '|' || AErreichVon || '|' || AErreichBis || '|' || kreditornr || '|' "
                                     "|| skonto || '|' || fibu FROM lieferant WHERE id = %1").arg(id)),
                 QStringLiteral("Hufnagel \"Nord\"|08:00|00:00|70004|2.5|0"));
        // Read back as chosen.
        QVERIFY(f->zeigeLieferant(2));
        // Moving to supplier 2 and back makes the boxes reload from the stored row instead of
        // keeping what was typed.
        QVERIFY(f->zeigeLieferant(id));
        QCOMPARE(kind<QComboBox>(f, "cmbVon")->currentText(), QStringLiteral("08:00"));
        // The stored 00:00 comes back at index 96, the same entry that was chosen.
        QCOMPARE(kind<QComboBox>(f, "cmbBis")->currentIndex(), 96);
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Hufnagel Nord"));
        // A second save of the same row writes fibu -1, where the first save had written 0.
        QVERIFY(f->speichereLieferant());
        QCOMPARE(feld(QStringLiteral("SELECT name || '|' || fibu FROM lieferant WHERE id = %1").arg(id)),
                 QStringLiteral("Hufnagel Nord|-1"));
    }

    // A reachable time stored as no time is shown as stored (the box gets
    // it as an entry of its own), saved unchanged the row keeps it; the next
    // supplier's box no longer offers it.
    void erreichbarOhneUhrzeit()
    {
        kleineDb();
        // Supplier 1 gets a from-time that is not a time, while its to-time is a normal one.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE lieferant SET AErreichVon = 'abc', AErreichBis = '17:10' WHERE id = 1"));
        TfrmLieferant* f = oeffne();
        auto* cmbVon = kind<QComboBox>(f, "cmbVon");
        auto* cmbBis = kind<QComboBox>(f, "cmbBis");
        // The entry count is taken before supplier 1 is shown, so the later comparison proves that
        // the temporary "abc" entry was removed.
        const int eintraege = cmbVon->count();
        const QString zeile = QStringLiteral("SELECT quote(AErreichVon) || quote(AErreichBis) || quote(fibu) "
                                             "FROM lieferant WHERE id = 1");
        // quote() renders each column as an SQL literal, so NULL, empty text and numbers stay
        // distinguishable when the row is compared before and after.
        const QString vorher = feld(zeile);
        QVERIFY(f->zeigeLieferant(1));
        QCOMPARE(cmbVon->currentText(), QStringLiteral("abc"));
        QCOMPARE(cmbBis->currentText(), QStringLiteral("17:10"));
        QVERIFY(f->speichereLieferant());
        // Saving without a change leaves all three columns exactly as they were, fibu included.
        QCOMPARE(feld(zeile), vorher);
        QVERIFY(f->zeigeLieferant(2));
        // Supplier 2's box has nothing selected and holds the original number of entries, so "abc"
        // is no longer offered.
        QCOMPARE(cmbVon->currentIndex(), -1);
        QCOMPARE(cmbVon->count(), eintraege);
        QVERIFY(f->zeigeLieferant(1));
        // Choosing a real time replaces "abc" on save, while the to-time 17:10 stays as stored.
        cmbVon->setCurrentIndex(32);
        QVERIFY(f->speichereLieferant());
        QCOMPARE(feld(QStringLiteral("SELECT AErreichVon || '|' || AErreichBis FROM lieferant WHERE id = 1")),
                 QStringLiteral("08:00|17:10"));
    }

    // The contact's "Erreichbar [von] bis [bis] Uhr" in the language shown:
    // the word after the times is a time's suffix, not a time field's label.
    void erreichbarZeile_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QStringList>("worte");
        QTest::newRow("deutsch") << false << QStringList{"Erreichbar", "bis", "Uhr"};
        QTest::newRow("englisch") << true << QStringList{"Reachable", "to", "h"};
    }
    void erreichbarZeile()
    {
        QFETCH(bool, englisch);
        QFETCH(QStringList, worte);
        kleineDb();
        // The language is set before the window opens, so the labels are created under it.
        const TEnglisch sprache(englisch);
        TfrmLieferant* f = oeffne();
        QStringList texte;
        for (const QLabel* l : kind<QGroupBox>(f, "grpAnsprechpartner")->findChildren<QLabel*>()) texte << l->text();
        // Only the last three labels found in the contact group are compared, because the labels
        // before them belong to other fields.
        QCOMPARE(texte.mid(texte.size() - 3), worte);
    }

    // The cash discount keeps the settings' decimal comma, shown and read,
    // whatever locale names the days and months (the language's locale of
    // the user's country, or the language's main one where the country has
    // none: American English writes "2.50").
    void skontoMitKommaInJederSprache_data()
    {
        QTest::addColumn<QLocale>("namen");
        QTest::newRow("deutsch") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("englisch, Deutschland") << QLocale(QLocale::English, QLocale::Germany);
        QTest::newRow("englisch, USA") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void skontoMitKommaInJederSprache()
    {
        QFETCH(QLocale, namen);
        kleineDb();
        const QLocale vorher;
        // The locale is the default only while the window is built and is restored at once, so the
        // box is checked in the form it took at construction and later tests are unaffected.
        QLocale::setDefault(namen);
        auto* skonto = kind<QDoubleSpinBox>(oeffne(), "editSkonto");
        QLocale::setDefault(vorher);
        skonto->setValue(2.5);
        // The box shows two decimals with a comma and a percent suffix even when the locale is
        // American English.
        QCOMPARE(skonto->text(), QStringLiteral("2,50 %"));
        QCOMPARE(skonto->valueFromText(QStringLiteral("3,75")), 3.75);
    }

    void spruengeOeffnenDieFensterAufDiesenLieferanten()
    {
        kleineDb();
        // The probe windows stand in for the cash book and the articles, and each records the
        // context strings it is opened with.
        registriereFenster(kFensterKasse, TModul::Finanzen, frmKasseProbe);
        registriereFenster(kFensterArtikel, TModul::Abrechnung, frmArtikelProbe);
        TfrmLieferant* f = oeffne();
        QVERIFY(f->zeigeLieferant(2));
        // Command group 1 holds the jumps. The context is the table name and the id of the
        // supplier being shown, which is 2 here.
        klickeBefehl(f->befehle(), 1, TfrmLieferant::mKasse);
        QVERIFY(frmKasseProbe);
        QCOMPARE(frmKasseProbe->kontexte, QStringList{"lieferanten;2"});
        klickeBefehl(f->befehle(), 1, TfrmLieferant::mArtikel);
        QVERIFY(frmArtikelProbe);
        QCOMPARE(frmArtikelProbe->kontexte, QStringList{"lieferanten;2"});
    }

    void papierkorb()
    {
        kleineDb();
        TfrmLieferant* f = oeffne();
        QVERIFY(f->zeigeLieferant(3));
        // The answer has to be queued before the click, because the confirmation question is asked
        // during the delete command.
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        klickeBefehl(f->befehle(), 0, TStammFenster::mLoeschen);
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Soll \"Zange 24\" wirklich in den Papierkorb verschoben werden?"));
        QCOMPARE(namen(f), (QStringList{"Ärztebedarf Maier", "Beschlag & Co"}));
        // The last row went: the one before it is shown.
        QCOMPARE(nAktLieferant, 2);
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QStringLiteral("Beschlag & Co"));
        // index is written in brackets because it is an SQL keyword; the recycle-bin row names the
        // table the supplier came from.
        QCOMPARE(feld(QStringLiteral("SELECT tabelle FROM papierkorb WHERE [index] = 3")), QStringLiteral("Lieferant"));
    }

    void bild()
    {
        oeffneDemoKopie(m_ordner);
        TfrmLieferant* f = oeffne();
        // The screenshot is taken only after the window has been exposed, since an unmapped window
        // would be compared against an empty image.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(f->liste()->anzahl() >= 3);
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmLieferant_liste.png"),
                    {"lstvLieferant", "pnlBuchstaben", "cmbSortier", "mnuBefehle"});
        // The first row's id is shown so that the detail image is filled with data from the demo.
        QVERIFY(f->zeigeLieferant(f->liste()->modell()->zeile(0)->feldAlsInt("id")));
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmLieferant_detail.png"),
                    {"editName", "editStrasse", "editPLZ", "cmbOrt", "editTelefon"});
    }
};

TARNISEL_TEST_MAIN(TestLieferantFenster)
#include "tst_lieferantfenster.moc"
