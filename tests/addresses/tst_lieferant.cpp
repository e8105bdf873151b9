/*
 * Checks the supplier services used by address code: copying a supplier into a tAdresse, reading
 * its name and cash discount, inserting a new supplier with a creditor number drawn from this
 * computer's number block, and refusing a blank name. init opens a fresh empty company copy in a
 * temporary folder, adds one fully filled supplier and one whose optional columns are NULL, and
 * sets the globals the tests rely on. cleanup closes the database and puts nIdBasis back to 0,
 * since zweiRechner changes it. The creditor number tests expect AutoDebitor 1 and StartKreditor
 * 70000.
 */
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "LieferantU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uNummernBlock.h"

#include <QTemporaryDir>

class TestLieferant : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO lieferant (id, name, zusatz, strasse, plz, ort, kreditornr, email, skonto, skontotage) "
            "VALUES (1, 'Hufeisen Schulte', 'GmbH', 'Am Amboss 1', '48143', 'Münster', 70004, 'info@example.org', "
            "2.5, 10), (2, 'Ohne', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"));
        // Called after the rows with fixed ids 1 and 2 are inserted; einfuegen then expects a new
        // id above 2.
        aktualisiereTabellenOffsets(*DBase);
        installiereTestDialoge();
        nIdBasis = 0;
        AutoDebitor = 1;
        StartKreditor = 70000;
        sBenutzer = QStringLiteral("quosk");
    }
    void cleanup()
    {
        DBase.reset();
        nIdBasis = 0;
    }

    void adresse()
    {
        tAdresse a;
        // anrede and vorname are set beforehand to show that ladeAdresseLieferant leaves fields a
        // supplier doesn't have untouched.
        a.anrede = QStringLiteral("Firma");
        a.vorname = QStringLiteral("bleibt");
        ladeAdresseLieferant(*DBase, 1, a);
        QCOMPARE(a.anrede, QStringLiteral("Firma"));
        QCOMPARE(a.vorname, QStringLiteral("bleibt"));
        QCOMPARE(a.name, QStringLiteral("Hufeisen Schulte"));
        // With no first name, both combined name fields are just the name. plzOrt joins plz and
        // ort with one space.
        QCOMPARE(a.nameVorname, a.name);
        QCOMPARE(a.vornameName, a.name);
        QCOMPARE(a.zusatz, QStringLiteral("GmbH"));
        QCOMPARE(a.strasse, QStringLiteral("Am Amboss 1"));
        QCOMPARE(a.plzOrt, QStringLiteral("48143 Münster"));
        QCOMPARE(a.plz, QStringLiteral("48143"));
        QCOMPARE(a.ort, QStringLiteral("Münster"));
        QCOMPARE(a.id, 1);
        // kundenNr carries the creditor number as text.
        QCOMPARE(a.kundenNr, QStringLiteral("70004"));
        QCOMPARE(a.email, QStringLiteral("info@example.org"));
        // An unknown id leaves a exactly as it was.
        ladeAdresseLieferant(*DBase, 99, a);
        QCOMPARE(a.name, QStringLiteral("Hufeisen Schulte"));
        // NULL columns come back as empty strings, and id is overwritten with 2.
        ladeAdresseLieferant(*DBase, 2, a);
        QCOMPARE(a.kundenNr, QString());
        QCOMPARE(a.plz, QString());
        QCOMPARE(a.id, 2);
    }

    void nameUndSkonto()
    {
        QCOMPARE(holeLieferantName(*DBase, 1), QStringLiteral("Hufeisen Schulte"));
        QCOMPARE(holeLieferantName(*DBase, 99), QString());
        // The start values differ from every expected result. This shows that holeLieferantSkonto
        // writes both outputs, even for an unknown supplier, where it sets 0 and 0.
        double prozent = -1;
        quint8 tage = 99;
        holeLieferantSkonto(*DBase, 1, prozent, tage);
        QCOMPARE(prozent, 2.5);
        QCOMPARE(int(tage), 10);
        holeLieferantSkonto(*DBase, 99, prozent, tage);
        QCOMPARE(prozent, 0.0);
        QCOMPARE(int(tage), 0);
    }

    void einfuegen()
    {
        // Blanks around the name are trimmed. The phone number lands in both telefon and
        // atelefonprivat, and erstelltvon takes sBenutzer from init.
        const int id = fuegeLieferantEin(*DBase, {QStringLiteral("  Beschlag & Co  "), QStringLiteral("KG"), QStringLiteral("Weg 2"),
                                          QStringLiteral("D"), QStringLiteral("27283"), QStringLiteral("Verden"),
                                          QStringLiteral("04231 77"), QStringLiteral("Herr"), QStringLiteral("O'Brien")});
        QVERIFY(id > 2);
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM lieferant WHERE id = ?"), {id});
        QVERIFY(!t->istEnde());
        QCOMPARE(t->feldAlsText("name"), QStringLiteral("Beschlag & Co"));
        QCOMPARE(t->feldAlsText("telefon"), QStringLiteral("04231 77"));
        QCOMPARE(t->feldAlsText("atelefonprivat"), QStringLiteral("04231 77"));
        QCOMPARE(t->feldAlsText("ansprechpartner"), QStringLiteral("O'Brien"));
        QCOMPARE(t->feldAlsText("erstelltvon"), QStringLiteral("quosk"));
        QVERIFY(t->feldAlsFloat("erstelltam") > 40000);
        // The next number of this computer's block after the highest one there.
        QCOMPARE(t->feldAlsInt64("kreditornr"), qint64(70005));
    }

    void ohneAutomatikKeineNummer()
    {
        // With AutoDebitor 0 the proposal is 0, and the new row keeps kreditornr NULL.
        AutoDebitor = 0;
        QCOMPARE(vorschlagKreditorNr(*DBase), qint64(0));
        const int id = fuegeLieferantEin(*DBase, {QStringLiteral("Neu")});
        QVERIFY(id > 0);
        QVERIFY(DBase->oeffneAbfrage(QStringLiteral("SELECT kreditornr FROM lieferant WHERE id = ?"), {id})->istNull("kreditornr"));
    }

    void leererNameSpeichertNichts()
    {
        auto& dialoge = installiereTestDialoge();
        // A name of blanks only returns 0, shows one message and writes nothing; the table still
        // holds init's two rows.
        QCOMPARE(fuegeLieferantEin(*DBase, {QStringLiteral("   ")}), 0);
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Das Feld < Name > darf beim Lieferant nicht leer sein!")});
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM lieferant")), qint64(2));
    }

    // Two computers that each enter suppliers into their copy never hand out
    // the same creditor number.
    void zweiRechner()
    {
        // Collects every creditor number handed out, so a duplicate across the two computers is
        // caught.
        QVector<qint64> nummern;
        for (int rechner : {0, 1, 0, 1}) {
            // Computers 0 and 1 alternate, each getting nIdBasis as its index times nIdBereich.
            nIdBasis = int(rechner * nIdBereich);
            const qint64 vorschlag = vorschlagKreditorNr(*DBase);
            const int id = fuegeLieferantEin(*DBase, {QStringLiteral("Lieferant %1").arg(nummern.size())});
            const qint64 nummer = zahl(*DBase, QStringLiteral("SELECT kreditornr FROM lieferant WHERE id = %1").arg(id));
            // The stored number must equal the proposal made just before the insert and must lie
            // inside this computer's block.
            QCOMPARE(nummer, vorschlag);
            const qint64 start = nummernStart(TNummernArt::Kreditor, StartKreditor);
            QVERIFY(nummer >= start && nummer < start + nummernBlockGroesse(TNummernArt::Kreditor));
            QVERIFY(!nummern.contains(nummer));
            nummern << nummer;
        }
        // Each computer's second number follows its first directly. Computer 0 draws 70005 and
        // then 70006 after init's 70004, whatever computer 1 inserted in between.
        QCOMPARE(nummern[0] + 1, nummern[2]);
        QCOMPARE(nummern[1] + 1, nummern[3]);
    }
};

TARNISEL_TEST_MAIN(TestLieferant)
#include "tst_lieferant.moc"
