// The fillers of people, horses and the catalogue on the demo database.
#include "ControlsTestHilfe.h"
#include "TestMain.h"
#include "uFehler.h"
#include "uFuellenDatensaetze.h"
#include "uHtmlDelegate.h"
#include "uIni.h"
#include "uListenModell.h"

#include <QComboBox>

namespace {

// Collects every item text in index order, so a whole combo can be compared with one QStringList.
QStringList texte(const QComboBox& combo)
{
    QStringList t;
    for (int i = 0; i < combo.count(); ++i)
        t << combo.itemText(i);
    return t;
}

// Looks the item up by its data rather than by position, so the check does not depend on the order
// the filler sorts into.
QString textMitId(const QComboBox& combo, int id)
{
    return combo.itemText(combo.findData(id));
}

// The row is found through zeileMitId, so a column is read for a record whatever its place in the
// sorted list.
QString spalte(TListenAnsicht& liste, int id, int spalte)
{
    return liste.modell()->text(liste.modell()->zeileMitId(id), spalte);
}

// Writes the sort field and direction into the main ini and saves it; a filler called afterwards
// is expected to order by them, so this must run before the list is filled.
void schreibeSortierung(const QString& abschnitt, const QString& feld, int richtung)
{
    TIniDatei ini(sIniDatei);
    ini.schreibeText(abschnitt, QStringLiteral("Sort-Feld"), feld);
    ini.schreibeInt(abschnitt, QStringLiteral("Sort-Dir"), richtung);
    ini.speichere();
}

}  // namespace

// init opens a copy of the demo database for every test function, so the UPDATE and INSERT
// statements of one test do not reach the next.
class TestFuellenDatensaetze : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Runs on the global DBase, which only exists between init and cleanup.
    void sql(const QString& text) { DBase->fuehreSqlAus(text); }

private Q_SLOTS:
    // The main ini is written first, then the demo copy is opened.
    void init()
    {
        neueHauptIni(m_ordner);
        oeffneDemoKopie(m_ordner);
    }
    // Resetting DBase releases the connection, so the next init opens a new copy.
    void cleanup() { DBase.reset(); }

    // An empty first name drops ", Ulrike" and an empty customer number drops the two spaces and
    // the bracket; with both empty only the surname remains.
    void besitzerTexte_data()
    {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("kundennr");
        QTest::addColumn<QString>("text");
        QTest::newRow("alles") << "Ulrike" << "10001" << "Köhler, Ulrike  (10001)";
        QTest::newRow("nur Name") << "" << "" << "Köhler";
        QTest::newRow("ohne Vorname") << "" << "7" << "Köhler  (7)";
    }
    void besitzerTexte()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, kundennr);
        QFETCH(QString, text);
        // nstatus 2 fixes the person type whose pale green the expected font tag is darkened from.
        sql(QStringLiteral("UPDATE besitzer SET vorname = '%1', kundennr = '%2', nstatus = 2 WHERE id = 1").arg(vorname, kundennr));
        THtmlComboBox combo;
        // The mode "idx_besitzer" with id 1 fills all 150 people of the demo and selects person 1;
        // klartext is the same entry without the font tag.
        fuelleBesitzerCombo(&combo, QStringLiteral("idx_besitzer"), 1);
        QCOMPARE(combo.currentData().toInt(), 1);
        // The person type's pale green (#CCFFCC) is darkened so the name can be read.
        QCOMPARE(combo.currentText(), QStringLiteral("<font color=\"#394739\">%1</font>").arg(text));
        QCOMPARE(combo.klartext(), text);
        QCOMPARE(combo.count(), 150);
    }

    void besitzerModi()
    {
        THtmlComboBox combo;
        fuelleBesitzerCombo(&combo, QStringLiteral("kein"), 0);
        // Mode "kein" with id 0 fills the list but selects nothing.
        QCOMPARE(combo.currentIndex(), -1);
        // White person types are shown black, names escaped.
        sql(QStringLiteral("UPDATE besitzer SET name = 'Mayer & <Söhne>', vorname = '', kundennr = '' WHERE id = 2"));
        // Refilling the same combo replaces its items; the count of 1 below, after 150 before,
        // relies on that.
        fuelleBesitzerCombo(&combo, QStringLiteral("kein"), 0);
        QCOMPARE(textMitId(combo, 2), QStringLiteral("<font color=\"#000000\">Mayer &amp; &lt;Söhne&gt;</font>"));

        // With "pferd" and id 1 exactly one entry, person 1, is offered.
        fuelleBesitzerCombo(&combo, QStringLiteral("pferd"), 1);
        QCOMPARE(combo.count(), 1);
        QCOMPARE(combo.itemData(0).toInt(), 1);

        sql(QStringLiteral("UPDATE besitzer SET deaktiv = 1 WHERE id = 1"));
        // Once person 1 is deaktiv the same call yields only the red placeholder, whose data is -1
        // instead of a real id.
        fuelleBesitzerCombo(&combo, QStringLiteral("pferd"), 1);
        QCOMPARE(texte(combo), QStringList{"<font color=\"#FF0000\">*** Besitzer fehlt ***</font>"});
        QCOMPARE(combo.itemData(0).toInt(), -1);
    }

    // The person combos list names in German order: "Böttcher" between
    // "Bischoff" and "Bruns", where the order of the bytes puts it behind
    // every name in B.
    void kombosDeutschSortiert_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::newRow("Kunden") << "besitzer";
        QTest::newRow("Mitarbeiter") << "mitarbeiter";
        QTest::newRow("Lieferanten") << "lieferant";
    }
    // The ids 901 to 903 are inserted in the reverse of the expected order, so the order of
    // insertion cannot make the test pass; papierkorb 0 keeps them on offer.
    void kombosDeutschSortiert()
    {
        QFETCH(QString, tabelle);
        const QStringList namen = {QStringLiteral("Bruns"), QStringLiteral("Böttcher"), QStringLiteral("Bischoff")};
        for (int i = 0; i < namen.size(); ++i)
            sql(QStringLiteral("INSERT INTO %1 (id, name, papierkorb) VALUES (%2, '%3', 0)").arg(tabelle).arg(901 + i).arg(namen[i]));
        THtmlComboBox combo;
        // Each table has its own filler; -1 selects no entry.
        if (tabelle == QLatin1String("besitzer")) fuelleBesitzerCombo(&combo, QStringLiteral("kein"), 0);
        else if (tabelle == QLatin1String("mitarbeiter")) fuelleMitarbeiterCombo(&combo, -1);
        else fuelleLieferantenCombo(&combo, -1);
        const int bruns = combo.findData(901);
        const int boettcher = combo.findData(902);
        const int bischoff = combo.findData(903);
        // Only Bischoff is checked for being present: with the chain bischoff < boettcher < bruns
        // the other two indexes are then at least 1 as well.
        QVERIFY(bischoff >= 0);
        QVERIFY2(bischoff < boettcher && boettcher < bruns,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(bischoff).arg(boettcher).arg(bruns)));
    }

    // Unlike the customers, staff keep the "  ()" when the number is empty, as "Cordes, Malte  ()"
    // shows; an empty first name leaves "Tödter  (3)".
    void mitarbeiterUndLieferanten()
    {
        sql(QStringLiteral("UPDATE mitarbeiter SET nr = '' WHERE id = 2"));
        sql(QStringLiteral("UPDATE mitarbeiter SET vorname = '' WHERE id = 3"));
        // Staff in the recycle bin is offered no more.
        sql(QStringLiteral("INSERT INTO mitarbeiter (id, name, vorname, nr, papierkorb) VALUES (9, 'Alt', 'Otto', '9', 1)"));
        QComboBox combo;
        fuelleMitarbeiterCombo(&combo, 2);
        // Four entries: the staff member in the recycle bin, id 9, is missing, and the rest are
        // ordered by surname, then first name.
        QCOMPARE(texte(combo), (QStringList{"Cordes, Malte  ()", "Hinrichs, Jan  (1)", "Hinrichs, Sabine  (4)",
                                            "Tödter  (3)"}));
        QCOMPARE(combo.currentData().toInt(), 2);
        fuelleMitarbeiterCombo(&combo, -1);
        QCOMPARE(combo.currentIndex(), -1);

        sql(QStringLiteral("UPDATE lieferant SET zusatz = 'Lager Celle' WHERE id = 4"));
        fuelleLieferantenCombo(&combo, 4);
        // A supplier's zusatz follows its name after ", ".
        QCOMPARE(combo.currentText(), QStringLiteral("Landhandel Cordes, Lager Celle"));
        QCOMPARE(textMitId(combo, 1), QStringLiteral("Hufbedarf Nord GmbH"));
        QCOMPARE(combo.count(), 6);
    }

    // Ordnung 1 puts the stall before the name ("Box 3 / Blitz") and 0 after it; an empty stall
    // drops the " / ", and deaktiv prefixes "(d) " to the name alone.
    void pferdeCombo_data()
    {
        QTest::addColumn<int>("ordnung");
        QTest::addColumn<QString>("stall");
        QTest::addColumn<int>("deaktiv");
        QTest::addColumn<QString>("text");
        QTest::newRow("nach Stall") << 1 << "Box 3" << 0 << "Box 3 / Blitz";
        QTest::newRow("nach Stall ohne") << 1 << "" << 0 << "Blitz";
        QTest::newRow("nach Name deaktiv") << 0 << "" << 1 << "(d) Blitz";
        QTest::newRow("nach Name mit Stall") << 0 << "Box 3" << 1 << "(d) Blitz / Box 3";
        QTest::newRow("nach Stall deaktiv") << 1 << "Box 3" << 1 << "Box 3 / (d) Blitz";
    }
    void pferdeCombo()
    {
        QFETCH(int, ordnung);
        QFETCH(QString, stall);
        QFETCH(int, deaktiv);
        QFETCH(QString, text);
        sql(QStringLiteral("UPDATE pferd SET name = 'Blitz', stall = '%1', deaktiv = %2, nstatus = 2 WHERE id = 1")
                .arg(stall)
                .arg(deaktiv));
        THtmlComboBox combo;
        // With these arguments the combo holds two entries and selects horse 1; with false, 0, 0
        // it holds 300 and selects none, and deaktiv horses stay in it.
        fuellePferdeCombo(&combo, true, 1, 1, ordnung);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.currentData().toInt(), 1);
        // Status 2 "in Behandlung" has the colour 10079487 (red 255, green 204,
        // blue 153), darkened in its own hue so the name can be read.
        QCOMPARE(combo.currentText(), QStringLiteral("<font color=\"#534232\">%1</font>").arg(text.toHtmlEscaped()));
        fuellePferdeCombo(&combo, false, 0, 0, ordnung);
        QCOMPARE(combo.count(), 300);
        QCOMPARE(combo.currentIndex(), -1);
        // A horse linked to its owner twice is offered once, and chosen.
        sql(QStringLiteral("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (99901, 1, 1)"));
        fuellePferdeCombo(&combo, true, 1, 1, ordnung);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.currentData().toInt(), 1);
    }

    // The image index follows the colour scale: green 3, yellow 2, red 1, empty 0, any other
    // colour -1. With green and red together red wins, and a leading # is accepted.
    void pferdeListe_data()
    {
        QTest::addColumn<QString>("skala");
        QTest::addColumn<int>("bild");
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("grün") << "#00FF00" << 3;
        QTest::newRow("gelb") << "FFFF00" << 2;
        QTest::newRow("rot") << "FF0000" << 1;
        QTest::newRow("grün und rot") << "00FF00;FF0000" << 1;
        QTest::newRow("andere") << "0000FF" << -1;
    }
    void pferdeListe()
    {
        QFETCH(QString, skala);
        QFETCH(int, bild);
        sql(QStringLiteral("UPDATE pferd SET sfarbskala = '%1' WHERE id = 157").arg(skala));
        // Owner 1's list then shows only horse 157: a deaktiv horse is left out of the list, where
        // the combo above still offers it.
        sql(QStringLiteral("UPDATE pferd SET deaktiv = 1 WHERE id = 1"));
        TListenAnsicht liste;
        fuellePferdeListe(&liste, QStringLiteral("verbind.besitzerindex"), 1);
        QCOMPARE(liste.anzahl(), 1);
        QCOMPARE(liste.modell()->id(0), 157);
        QCOMPARE(liste.gewaehlteId(), 157);
        QCOMPARE(liste.modell()->bildIndex(0), bild);
        // Column 1 shows the horse's id as text.
        QCOMPARE(spalte(liste, 157, 1), QStringLiteral("157"));

        fuellePferdeListe(&liste, QStringLiteral("nTierart"), 2);
        QCOMPARE(liste.anzahl(), 39);
        fuellePferdeListe(&liste, QString(), 0);
        // An empty filter lists all 299 horses that are not deaktiv.
        QCOMPARE(liste.anzahl(), 299);
        // A filter that closes the bracket of the query must raise EFehler rather than fill the
        // list.
        QVERIFY_THROWS_EXCEPTION(EFehler, fuellePferdeListe(&liste, QStringLiteral("1=1) OR (1"), 0));
    }

    // Knapp when the stock is at or below a minimum above zero: 5 against 5 or 2 is knapp, and a
    // minimum of 0 is never knapp, even at -3.
    void artikelKnapp_data()
    {
        QTest::addColumn<double>("mindestmenge");
        QTest::addColumn<double>("bestand");
        QTest::addColumn<bool>("knapp");
        QTest::newRow("gleich") << 5.0 << 5.0 << true;
        QTest::newRow("darüber") << 5.0 << 6.0 << false;
        QTest::newRow("darunter") << 5.0 << 2.0 << true;
        QTest::newRow("ohne Mindestmenge") << 0.0 << -3.0 << false;
    }
    void artikelKnapp()
    {
        QFETCH(double, mindestmenge);
        QFETCH(double, bestand);
        QFETCH(bool, knapp);
        // The category field holds a name and a colour joined by a bar; the colour shows up in
        // column 5.
        sql(QStringLiteral("UPDATE artikel SET mindestmenge = %1, lagerbestand = %2, zusatz = 'lose', "
                           "s_kat_u_farbe = 'Eisen|255' WHERE id = 3")
                .arg(mindestmenge)
                .arg(bestand));
        TListenAnsicht liste;
        // The two numbers are the image indexes: 4 for a normal article and 5 for one running
        // short.
        fuelleArtikelListe(&liste, 4, 5);
        QCOMPARE(liste.anzahl(), 11);
        QCOMPARE(liste.modell()->columnCount(), 8);
        const int zeile = liste.modell()->zeileMitId(3);
        // An article running short gets "[!] " before its name.
        QCOMPARE(spalte(liste, 3, 0), (knapp ? QStringLiteral("[!] ") : QString()) + QStringLiteral("Hufeisen Gr. 2"));
        QCOMPARE(liste.modell()->bildIndex(zeile), knapp ? 5 : 4);
        QCOMPARE(spalte(liste, 3, 2), QStringLiteral("A102"));
        QCOMPARE(spalte(liste, 3, 3), QStringLiteral("3"));
        // The VAT rate is shown with a comma and one decimal, followed by " %".
        QCOMPARE(spalte(liste, 3, 4), QStringLiteral("19,0 %"));
        QCOMPARE(spalte(liste, 3, 5), QStringLiteral("255"));
        QCOMPARE(spalte(liste, 3, 6), QStringLiteral("1"));
        QCOMPARE(spalte(liste, 3, 7), QStringLiteral("lose"));
    }

    // An empty or unknown field falls back to the default order, giving A100 first. "NR" is taken
    // as artikel.nr regardless of case, and direction 0 sorts descending, giving A180. A field
    // with trailing SQL sorts like nr, and all 11 rows stay.
    void katalogSortierung_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("richtung");
        QTest::addColumn<QString>("erstes");
        QTest::newRow("Vorgabe") << "" << 1 << "A100";
        QTest::newRow("nr wird artikel.nr") << "NR" << 0 << "A180";
        QTest::newRow("Bezeichnung") << "bezeichnung" << 1 << "A110";
        QTest::newRow("Lieferant") << "lieferant.name" << 1 << "A101";
        QTest::newRow("unbekannt") << "gibtsnicht" << 1 << "A100";
        QTest::newRow("Einschleusung") << "nr; DELETE FROM artikel" << 0 << "A180";
    }
    void katalogSortierung()
    {
        QFETCH(QString, feld);
        QFETCH(int, richtung);
        QFETCH(QString, erstes);
        schreibeSortierung(QStringLiteral("frmArtikel"), feld, richtung);
        TListenAnsicht liste;
        fuelleArtikelListe(&liste, 0, 1);
        QCOMPARE(liste.anzahl(), 11);
        // Column 2 of the article list holds the article number.
        QCOMPARE(liste.modell()->text(0, 2), erstes);
    }

    void leistungen()
    {
        sql(QStringLiteral("UPDATE leistungen SET s_kat_u_farbe = 'Huf|255', mwst = 7 WHERE id = 2"));
        sql(QStringLiteral("UPDATE leistungen SET mwst = NULL WHERE id = 3"));
        TListenAnsicht liste;
        fuelleLeistungen(&liste, 2);
        QCOMPARE(liste.anzahl(), 13);
        QCOMPARE(spalte(liste, 2, 0), QStringLiteral("Beschlag hinten"));
        // A rate of 7 is shown as "7,0 %" and a NULL rate as an empty cell.
        QCOMPARE(spalte(liste, 2, 4), QStringLiteral("7,0 %"));
        QCOMPARE(spalte(liste, 2, 5), QStringLiteral("255"));
        QCOMPARE(spalte(liste, 3, 4), QString());
        QCOMPARE(spalte(liste, 1, 5), QStringLiteral("0"));
        // The argument 2 is the image index of every row.
        QCOMPARE(liste.modell()->bildIndex(0), 2);

        QComboBox combo;
        fuelleLeistungenCombo(&combo);
        QCOMPARE(combo.count(), 13);
        QCOMPARE(textMitId(combo, 4), QStringLiteral("Barhufbearbeitung"));

        // With no service left under APP_ID 1, list and combo each show a single placeholder whose
        // id is 0.
        sql(QStringLiteral("UPDATE leistungen SET appid = 2"));
        fuelleLeistungen(&liste, 2);
        QCOMPARE(liste.anzahl(), 1);
        QCOMPARE(liste.modell()->text(0, 0), QStringLiteral("keine Leistungen m. APP_ID 1"));
        QCOMPARE(liste.modell()->text(0, 3), QStringLiteral("0"));
        QCOMPARE(liste.modell()->id(0), 0);
        QCOMPARE(liste.modell()->bildIndex(0), 2);
        fuelleLeistungenCombo(&combo);
        QCOMPARE(texte(combo), QStringList{"keine Leistungen m. APP_ID 1"});
        QCOMPARE(combo.itemData(0).toInt(), 0);
    }

    void gruppenMitLagerpruefung()
    {
        TListenAnsicht liste;
        QList<int> gefragt;
        // The callback is asked once per group id; returning false, here for group 2, marks that
        // group with "[!] ".
        fuelleLeistgruppenListe(&liste, 1, [&](int id) {
            gefragt << id;
            return id != 2;
        });
        QCOMPARE(liste.anzahl(), 2);
        QCOMPARE(spalte(liste, 1, 0), QStringLiteral("Beschlag vorne komplett"));
        QCOMPARE(spalte(liste, 2, 0), QStringLiteral("[!] Beschlag rundum komplett"));
        QCOMPARE(spalte(liste, 2, 2), QStringLiteral("G110"));
        QCOMPARE(spalte(liste, 2, 4), QString());
        QCOMPARE(gefragt.size(), 2);
        // Drawing the list asks nothing more.
        liste.resize(400, 200);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        // The answers are taken while filling: the count of calls stays at 2 after the list is
        // drawn.
        QCOMPARE(gefragt.size(), 2);
    }

    // The colour is the text after the bar, cut to 15 characters: a 19-digit value keeps its first
    // 15. No bar gives "0", an empty part after the bar stays empty, and the button-colour value
    // gives "0".
    void kategorieFarbe_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("farbe");
        QTest::newRow("mit Farbe") << "Huf|255" << "255";
        QTest::newRow("ohne Strich") << "Huf" << "0";
        QTest::newRow("Schaltflächenfarbe") << "Huf|-2147483633" << "0";
        QTest::newRow("leer nach Strich") << "Huf|" << "";
        QTest::newRow("lang") << "Huf|1234567890123456789" << "123456789012345";
    }
    void kategorieFarbe()
    {
        QFETCH(QString, wert);
        QFETCH(QString, farbe);
        QCOMPARE(holeKategorieFarbe(wert), farbe);
    }
};

TARNISEL_TEST_MAIN(TestFuellenDatensaetze)
#include "tst_fuellendatensaetze.moc"
