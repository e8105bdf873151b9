// The fillers of the lookup lists on the demo database: texts, the keys kept
// with the entries, the first empty entry, selection and order.
#include "ControlsTestHilfe.h"
#include "TestMain.h"
#include "uDB_HelpWidgets.h"
#include "uDeutscheSortierung.h"
#include "uFuellen.h"
#include "uHtmlDelegate.h"
#include "uIni.h"
#include "uListenModell.h"
#include "uSchema.h"
#include "uSkontoZeile.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// The texts and keys of a box or list, index for index, so both can be compared in one go.
struct TEintraege {
    QStringList texte;
    QList<int> ids;
};

// Reads each entry's text and its itemData under Qt::UserRole; an entry without data gives the key
// 0.
TEintraege eintraege(const QComboBox& combo)
{
    TEintraege e;
    for (int i = 0; i < combo.count(); ++i) {
        e.texte << combo.itemText(i);
        e.ids << combo.itemData(i).toInt();
    }
    return e;
}

// Reads each item's text and its key under Qt::UserRole; an item without a key gives 0.
TEintraege eintraege(const QListWidget& liste)
{
    TEintraege e;
    for (int i = 0; i < liste.count(); ++i) {
        e.texte << liste.item(i)->text();
        e.ids << liste.item(i)->data(Qt::UserRole).toInt();
    }
    return e;
}

}  // namespace

// Each test works on a fresh copy of the demo database and a new ini, so rows inserted or deleted
// here never reach another test.
class TestFuellen : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        oeffneDemoKopie(m_ordner);
        // The currency text that the discount lines append to amounts, as in "5,00 EUR".
        sWaehrungText = QStringLiteral("EUR");
    }
    void cleanup() { DBase.reset(); }

    // A box the user may type into shows the entry chosen as its text; only
    // without a choice is its text empty.
    void zTabelleMitAuswahl_data()
    {
        // auswahl is the key to select, editierbar whether the box takes typing, and index and
        // text the expected result. Key 2 selects the third entry "Frau". The unknown key 99
        // selects nothing, and so does 0, which belongs to the leading empty entry. An editable
        // box starting with the text "alt" ends with an empty text when nothing is chosen.
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<bool>("editierbar");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("nichts") << 0 << false << -1 << "";
        QTest::newRow("Frau") << 2 << false << 2 << "Frau";
        QTest::newRow("unbekannt") << 99 << false << -1 << "";
        QTest::newRow("nichts, editierbar") << 0 << true << -1 << "";
        QTest::newRow("Frau, editierbar") << 2 << true << 2 << "Frau";
    }
    void zTabelleMitAuswahl()
    {
        QFETCH(int, auswahl);
        QFETCH(bool, editierbar);
        QFETCH(int, index);
        QFETCH(QString, text);
        QComboBox combo;
        combo.setEditable(editierbar);
        if (editierbar) combo.setEditText(QStringLiteral("alt"));
        fuelleZComboMitAuswahl(QStringLiteral("zanrede"), &combo, auswahl);
        const TEintraege e = eintraege(combo);
        // The leading empty entry carries key 0, and the entries follow in key order.
        QCOMPARE(e.texte, (QStringList{"", "Herr", "Frau", "Familie", "Firma"}));
        QCOMPARE(e.ids, (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(combo.currentIndex(), index);
        // With nothing selected, comboObjektId gives 0, not the requested key.
        QCOMPARE(comboObjektId(&combo), index < 0 ? 0 : auswahl);
        QCOMPARE(combo.currentText(), text);
    }

    void zTabelleNurMitReservierterZeile()
    {
        // Only the reserved row with nid 0 is kept.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM zhaltung WHERE nid <> 0"));
        QComboBox combo;
        combo.setEditable(true);
        combo.setEditText(QStringLiteral("alt"));
        fuelleZTabelle(QStringLiteral("zhaltung"), &combo);
        // The filler leaves just the empty entry and clears the typed text "alt".
        QCOMPARE(eintraege(combo).texte, QStringList{""});
        QCOMPARE(combo.currentText(), QString());
    }

    void zComboSortiertMitFehlendemText()
    {
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM zeisenart WHERE nid <> 0"));
        // The texts cover lower case, an umlaut and an empty text, to check German order and the
        // missing-text placeholder.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zeisenart (nid, text) VALUES (1, 'Stahl'), (2, ''), "
                                           "(3, 'alu'), (4, 'Ösen'), (5, 'Keil')"));
        QComboBox combo;
        fuelleZCombo(QStringLiteral("zEisenart"), &combo);
        const TEintraege e = eintraege(combo);
        // Sorted in German order, ignoring case: "alu" before "Keil", and "Ösen" among the O's
        // before "Stahl". The empty text becomes a placeholder naming the table as passed, placed
        // after all named entries, and it keeps its own key 2.
        QCOMPARE(e.texte, (QStringList{"", "alu", "Keil", "Ösen", "Stahl", "Text fehlt < zEisenart,1 >"}));
        QCOMPARE(e.ids, (QList<int>{0, 3, 5, 4, 1, 2}));
    }

    void zListeMitEigenemSelect()
    {
        QListWidget liste;
        // The first column of the statement gives the key and the second the text. No empty entry
        // is added, and the order is the statement's own.
        fuelleZListe(QStringLiteral("SELECT nid, text FROM zzahlungsart WHERE nid IN (1, 3)"), &liste);
        const TEintraege e = eintraege(liste);
        QCOMPARE(e.texte, (QStringList{"Bar", "Lastschrift"}));
        QCOMPARE(e.ids, (QList<int>{1, 3}));
    }

    void rhythmus()
    {
        QComboBox combo;
        // A rhythm with 0 days is added to check that it shows its text alone.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zbeschlagsrhythmus (nid, text, tage) VALUES (8, 'nach Bedarf', 0)"));
        fuelleRhythmusCombo(&combo);
        const TEintraege e = eintraege(combo);
        QCOMPARE(e.texte.value(0), QString());
        // Rows with days show the text with the days added, as "6 Wochen (42 T.)" for the row with
        // key 3.
        QCOMPARE(e.texte.value(3), QStringLiteral("6 Wochen (42 T.)"));
        QCOMPARE(e.ids.value(3), 3);
        QCOMPARE(e.texte.last(), QStringLiteral("nach Bedarf"));
        // The box is filled without selecting any entry.
        QCOMPARE(combo.currentIndex(), -1);
    }

    void farbCombosMitAlle()
    {
        // The name contains & and angle brackets to check escaping, and the colour 255 to check
        // how the number is turned into HTML.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zpersonentypen (nid, text, farbe) VALUES (6, 'Hof & <Söhne>', '255')"));
        THtmlComboBox combo, alle;
        fuelleFarbCombo(&combo, &alle, QStringLiteral("zpersonentypen"));
        const TEintraege e = eintraege(combo);
        QCOMPARE(e.ids, (QList<int>{1, 2, 3, 4, 5, 6}));
        // The pale stored colour (#CCFFCC) is darkened so the name can be read.
        QCOMPARE(e.texte[1], QStringLiteral("<font color=\"#394739\">Stammkunde</font>"));
        // The stored 255 comes out as #FF0000, so the lowest byte is red; &, < and > are escaped
        // in the name.
        QCOMPARE(e.texte[5], QStringLiteral("<font color=\"#FF0000\">Hof &amp; &lt;Söhne&gt;</font>"));
        const TEintraege a = eintraege(alle);
        // The second box starts with "Alle" under key 0 and has it selected.
        QCOMPARE(a.texte.first(), QStringLiteral("Alle"));
        QCOMPARE(a.ids, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(alle.currentIndex(), 0);
        alle.setCurrentIndex(6);
        // klartext gives the name without markup or escaping.
        QCOMPARE(alle.klartext(), QStringLiteral("Hof & <Söhne>"));
        // Either combo may be missing.
        fuelleFarbCombo(nullptr, &alle, QStringLiteral("zpersonentypen"));
        // Refilling gives 7 entries again, not 14, so the box is emptied before it is filled.
        QCOMPARE(alle.count(), 7);
    }

    void kategorien()
    {
        // A white category is added to check that it is drawn in black, so it stays readable.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zKategorie (nID, Tabelle, Name, Farbe) VALUES (5, 'Kalender', 'Weiß', 16777215)"));
        THtmlComboBox combo;
        fuelleKategorieCombo(&combo);
        const TEintraege e = eintraege(combo);
        QCOMPARE(e.ids, (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(e.texte[0], QStringLiteral("<font color=\"#394739\">Beschlag</font>"));
        QCOMPARE(e.texte[4], QStringLiteral("<font color=\"#000000\">Weiß</font>"));
    }

    void kategorieFarbenEinerTabelle()
    {
        // The field holds text and colour joined by "|". An empty colour, no bar at all, a blank
        // text and a repeated text are each tried.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET s_kat_u_farbe = 'Stute|255' WHERE id = 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET s_kat_u_farbe = 'Hengst|' WHERE id = 2"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET s_kat_u_farbe = 'ohne Strich' WHERE id = 3"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET s_kat_u_farbe = ' |5' WHERE id = 4"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET s_kat_u_farbe = 'Stute|255' WHERE id = 5"));
        QComboBox combo;
        fuelleKategorieFarben(&combo, QStringLiteral("leistungen"));
        // Only texts with a bar and a non-blank name are listed, each once, in order of their
        // text. "ohne Strich" and " |5" are dropped, and the repeated "Stute" counts once.
        QCOMPARE(eintraege(combo).texte, (QStringList{"Hengst", "Stute"}));
        // "Hengst|" has no colour after the bar, so it gets clBtnFace.
        QCOMPARE(combo.itemData(0).value<TFarbe>(), clBtnFace);
        QCOMPARE(combo.itemData(1).value<TFarbe>(), TFarbe(255));
    }

    void auftragstypenMitStandard()
    {
        TListenAnsicht liste;
        // 10 is the order type marked as standard.
        fuelleAuftragstypen(&liste, 10);
        TListenModell* m = liste.modell();
        QCOMPARE(m->rowCount(), 8);
        QCOMPARE(m->columnCount(), 5);
        const int rechnung = m->zeileMitId(10);
        QVERIFY(rechnung >= 0);
        QCOMPARE(m->text(rechnung, 0), QStringLiteral("10"));
        // Only the standard row carries "-1" in column 1; the others leave it empty.
        QCOMPARE(m->text(rechnung, 1), QStringLiteral("-1"));
        QCOMPARE(m->text(rechnung, 2), QStringLiteral("Rechnung"));
        QCOMPARE(m->text(m->zeileMitId(11), 1), QString());
        QCOMPARE(m->text(m->zeileMitId(11), 3), QStringLiteral("lstBestellung.QR2"));
        QCOMPARE(m->text(m->zeileMitId(11), 4), QStringLiteral("Bestellung"));
        // Listed by name, as the order-type boxes offer them, whatever their
        // numbers: a type added later stands where its name belongs.
        QStringList texte;
        for (int zeile = 0; zeile < m->rowCount(); ++zeile) texte << m->text(zeile, 2);
        // Checked with the same German comparison the program sorts with; on failure the names are
        // printed joined by " | ".
        QVERIFY2(std::is_sorted(texte.begin(), texte.end(), deutschVor), qPrintable(texte.join(QStringLiteral(" | "))));
        QComboBox combo;
        // The combo gets the same names in the same order and selects "Rechnung" by its text.
        fuelleAuftragstypCombo(&combo, QStringLiteral("Rechnung"));
        QCOMPARE(eintraege(combo).texte, texte);
        QCOMPARE(combo.currentText(), QStringLiteral("Rechnung"));
    }

    void skontoZeilen_data()
    {
        // tage -1 means immediate payment. A positive value is a discount and a negative one a
        // surcharge, and an amount takes precedence over a percentage: 5.0 and 2.0 give "5,00
        // EUR". Discounts read "bis N Tage" and surcharges "größer N Tage", percentages with one
        // decimal and amounts with two, both with a comma. With both values zero, a period of days
        // gives the passed text, while immediate payment gives "sofort" alone.
        QTest::addColumn<int>("tage");
        QTest::addColumn<double>("betrag");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Skonto") << 10 << 0.0 << 2.0 << "bis 10 Tage - 2,0 % Skonto";
        QTest::newRow("Aufschlag") << 30 << 0.0 << -3.0 << "größer 30 Tage - 3,0 % Aufschlag";
        QTest::newRow("sofort") << -1 << 0.0 << 2.0 << "sofort - 2,0 % Skonto";
        QTest::newRow("sofort ohne") << -1 << 0.0 << 0.0 << "sofort";
        QTest::newRow("nur Text") << 14 << 0.0 << 0.0 << "Rechnungstext";
        QTest::newRow("Betrag") << 8 << 5.0 << 2.0 << "bis 8 Tage - 5,00 EUR Skonto";
        QTest::newRow("Betrag Aufschlag") << 60 << -12.5 << 0.0 << "größer 60 Tage - 12,50 EUR Aufschlag";
    }
    void skontoZeilen()
    {
        QFETCH(int, tage);
        QFETCH(double, betrag);
        QFETCH(double, prozent);
        QFETCH(QString, zeile);
        QCOMPARE(skontoZeile(tage, betrag, prozent, QStringLiteral("Rechnungstext")), zeile);
    }

    void skontoListeUndCombo()
    {
        QListWidget liste;
        // An entry already in the list stays and is sorted in with the others under key 0.
        liste.addItem(QStringLiteral("Alt"));
        fuelleSkontoListe(&liste);
        const TEintraege e = eintraege(liste);
        // Each entry is the name and the line joined by " / ", sorted as strings, so "14" comes
        // before "8".
        QCOMPARE(e.texte, (QStringList{"14 Tage netto / Zahlbar innerhalb von 14 Tagen ohne Abzug.",
                                       "8 Tage 2 % Skonto / bis 8 Tage - 2,0 % Skonto", "Alt",
                                       "sofort / sofort"}));
        QCOMPARE(e.ids, (QList<int>{2, 3, 0, 1}));
        QComboBox combo;
        fuelleSkontoCombo(&combo);
        // The combo lists its entries in key order and shows the discount line alone.
        QCOMPARE(eintraege(combo).ids, (QList<int>{1, 2, 3}));
        QCOMPARE(combo.itemText(2), QStringLiteral("bis 8 Tage - 2,0 % Skonto"));
    }

    void sortierCombo()
    {
        QComboBox combo;
        // Only the columns istSortierSpalte accepts are offered, capitalised and in alphabetical
        // order. "ORT" selects "Ort" regardless of case.
        fuelleSortierCombo(&combo, spaltenVon(QStringLiteral("stall")), QStringLiteral("ORT"));
        const QStringList texte = eintraege(combo).texte;
        QCOMPARE(texte, (QStringList{"Aerreichbis", "Aerreichvon", "Anrede", "Ansprechpartner", "Atelefonhandy",
                                     "Atelefonprivat", "Bank", "Blz", "Fax", "Iban", "Kontonr", "Land", "Name",
                                     "Ort", "Plz", "Strasse", "Tags", "Telefon"}));
        QCOMPARE(combo.currentText(), QStringLiteral("Ort"));

        // A table without rows still offers its columns (a new database's).
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM stall"));
        // The columns come from the table's structure, not its rows, so an empty table offers the
        // same list.
        fuelleSortierCombo(&combo, spaltenVon(QStringLiteral("stall")), QStringLiteral("name"));
        QCOMPARE(eintraege(combo).texte, texte);
        QCOMPARE(combo.currentText(), QStringLiteral("Name"));
    }

    void sortierSpalten_data()
    {
        // Only plain data columns may be sorted by. The trash flag, remarks, id and names
        // containing id, a leading underscore, the gen_ prefix, the creation date and s_guid are
        // all refused.
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<bool>("angeboten");
        QTest::newRow("name") << "name" << true;
        QTest::newRow("papierkorb") << "papierkorb" << false;
        QTest::newRow("Bemerkung") << "Bemerkung" << false;
        QTest::newRow("id") << "id" << false;
        QTest::newRow("enthält id") << "idStall" << false;
        QTest::newRow("Unterstrich") << "_intern" << false;
        QTest::newRow("gen_") << "gen_x" << false;
        QTest::newRow("erstelltam") << "erstelltam" << false;
        QTest::newRow("s_guid") << "s_guid" << false;
    }
    void sortierSpalten()
    {
        QFETCH(QString, spalte);
        QFETCH(bool, angeboten);
        QCOMPARE(istSortierSpalte(spalte), angeboten);
    }

    void auswahlAusSql()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zanrede (nid, text) VALUES (7, 'Frau')"));
        // The ? is bound to 1 from the last argument, so only keys above 1 are loaded.
        const QString sql = QStringLiteral("SELECT nid, text FROM zanrede WHERE nid > ? ORDER BY nid");
        QComboBox combo;
        fuelleComboAusSQL(&combo, sql, QStringLiteral("nid"), QStringLiteral("text"), QStringLiteral("Frau"), {1});
        QCOMPARE(eintraege(combo).ids, (QList<int>{2, 3, 4, 7}));
        // The choice is made by text; both key 2 and key 7 read "Frau", and the box ends on key 7.
        QCOMPARE(comboObjektId(&combo), 7);
    }
};

TARNISEL_TEST_MAIN(TestFuellen)
#include "tst_fuellen.moc"
