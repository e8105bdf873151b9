// The main menu's items of the supplier, staff and phone-book windows open
// them on the company's rows.
#include "../horses/PferdTestHilfe.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "uFensterRegister.h"
#include "uHauptmenue.h"
#include "uListenModell.h"
#include "ufrmBesitzer.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmTelefonbuch.h"

// Each test seeds the company database with rows of one kind, registers the address windows and
// the window commands, runs one main-menu command by its name and checks that the window exists
// and that its title counts the rows put in.
class TestAdressenMenue : public TFensterTest {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        richteFensterEin();
        nIdBasis = 0;
        sBenutzer = QStringLiteral("quosk");
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
    }
    void cleanup()
    {
        // Deleting a null pointer does nothing, so cleanup can delete all three window pointers
        // whichever one the test opened.
        delete frmLieferant;
        delete frmMitarbeiter;
        delete frmTelefonbuch;
        raeumeFensterAuf();
    }

    void lieferantenAusDemMenue()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO lieferant (id, name, strasse, plz, ort, ansprechpartner, kreditornr, papierkorb) VALUES "
            "(1, 'Ärztebedarf Maier', 'Hauptstr. 1', '27283', 'Verden', 'Frau Maier', 70001, 0), "
            "(2, 'Beschlag & Co', 'Am Hafen 3', '28832', 'Achim', 'Herr Ohl', 70002, 0), "
            "(3, 'Zange 24', '', '', 'Oyten', '', 70003, 0);"));
        registriereAdressenFenster();
        registriereFensterBefehle();
        // Only the supplier test also checks that the command counts as available before it runs
        // it.
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuLieferanten")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuLieferanten")));
        QVERIFY(frmLieferant);
        // The three suppliers inserted all have papierkorb 0, and the title counts them as "< 3
        // >".
        QCOMPARE(frmLieferant->windowTitle(), QStringLiteral("< 3 > Lieferanten angezeigt"));
    }

    void mitarbeiterAusDemMenue()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO mitarbeiter (id, nr, name, vorname, ort, papierkorb) VALUES "
            "(1, '9', 'Brandt', 'Jan', 'Verden', 0), (2, '10', 'Özdemir', 'Ali', 'Achim', 0);"));
        registriereAdressenFenster();
        registriereFensterBefehle();
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuMitarbeiter1")));
        QVERIFY(frmMitarbeiter);
        QCOMPARE(frmMitarbeiter->windowTitle(), QStringLiteral("< 2 > Mitarbeiter angezeigt"));
        // Row 0, column 2 of the list must show "9", the nr given to Brandt, as the text it was
        // stored as.
        QCOMPARE(frmMitarbeiter->liste()->modell()->text(0, 2), QStringLiteral("9"));
    }

    void telefonbuchAusDemMenue()
    {
        // Four rows go in, two owners, one member of staff and one supplier, but the title below
        // counts three, so one of them is left out of the phone book; owner 3 is the only row with
        // deaktiv 1.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, telefonprivat, telefonhandy, deaktiv, papierkorb, nstatus) VALUES "
            "(1, 'Ibsen', 'Kai', '0421 1', '0170 9', 0, 0, 0), (3, 'Kohl', 'Alt', '', '0160 5', 1, 0, 0);"
            "INSERT INTO mitarbeiter (id, name, vorname, telefonprivat, telefonhandy, papierkorb) VALUES "
            "(1, 'Iwan', 'Ole', '0422 7', '0171 1', 0);"
            "INSERT INTO lieferant (id, name, zusatz, ATelefonPrivat, ATelefonHandy, papierkorb) VALUES "
            "(1, 'Zange GmbH', 'Lager', '0423 3', '0152 4', 0);"));
        registriereAdressenFenster();
        registriereFensterBefehle();
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuTelefonbuch")));
        QVERIFY(frmTelefonbuch);
        QCOMPARE(frmTelefonbuch->windowTitle(), QStringLiteral("Telefonbuch < 3 > Einträge angezeigt"));
    }
};

TARNISEL_TEST_MAIN(TestAdressenMenue)
#include "tst_adressenmenue.moc"
