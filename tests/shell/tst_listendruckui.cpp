// The master-data windows print their lists: "Drucken" opens the print
// dialog in the window's context, and the list it hands over fills the
// form with the rows the window shows.
#include "../controls/ControlsTestHilfe.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "uFensterRegister.h"
#include "uStammFenster.h"
#include "ufrmArtikel.h"
#include "ufrmLeistgruppen.h"
#include "ufrmLeistungen.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmStall.h"

#include <QTemporaryDir>

class TestListenDruckUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TTabProtokoll m_tabs;

    // Maps a print type to its master-data window; for example 3 opens the stables and 9 the
    // groups. Any other value leaves f null, which the test catches with QVERIFY.
    TStammFenster* oeffne(int druckTyp)
    {
        TStammFenster* f = nullptr;
        switch (druckTyp) {
        case 3: f = oeffneArbeitsfenster(frmStall); break;
        case 7: f = oeffneArbeitsfenster(frmLeistungen); break;
        case 8: f = oeffneArbeitsfenster(frmArtikel); break;
        case 9: f = oeffneArbeitsfenster(frmLeistgruppen); break;
        case 10: f = oeffneArbeitsfenster(frmLieferant); break;
        case 11: f = oeffneArbeitsfenster(frmMitarbeiter); break;
        default: break;
        }
        if (f) {
            f->resize(1000, 600);
            f->show();
        }
        return f;
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each test: a fresh ini in the temporary folder, the tab log and the test
        // dialogs, then a company with one record per table and two stables.
        neueHauptIni(m_ordner);
        m_tabs.installiere();
        installiereTestDialoge();
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO lieferant (id, name, papierkorb) VALUES (1, 'Hufbedarf Nord', 0);"
            "INSERT INTO mitarbeiter (id, name, vorname, papierkorb) VALUES (1, 'Schmidt', 'Jan', 0);"
            "INSERT INTO stall (id, name, papierkorb) VALUES (1, 'Hof Sonnental', 0), (2, 'Reitstall Nord', 0);"
            "INSERT INTO leistungen (id, nr, bezeichnung, papierkorb) VALUES (1, '101', 'Beschlag vorne', 0);"
            "INSERT INTO artikel (id, nr, bezeichnung, papierkorb) VALUES (1, 'A1', 'Eisen Gr. 2', 0);"
            "INSERT INTO leistgruppen (id, nr, bezeichnung, papierkorb) VALUES (1, 'G1', 'Beschlag komplett', 0);"));
    }
    void cleanup()
    {
        // The print hook is reset to an empty function and the database dropped, so each test's
        // init starts from nothing.
        setzeDruckDialog({});
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        DBase.reset();
    }

    // The columns are the print type, the form number it must ask for and the first listed name;
    // for example, type 7 must ask for form 11 with "Beschlag vorne".
    void druckenGibtDieListeWeiter_data()
    {
        QTest::addColumn<int>("druckTyp");
        QTest::addColumn<int>("formular");
        QTest::addColumn<QString>("ersterName");
        QTest::newRow("Stall") << 3 << 3 << QStringLiteral("Hof Sonnental");
        QTest::newRow("Leistungen") << 7 << 11 << QStringLiteral("Beschlag vorne");
        QTest::newRow("Artikel") << 8 << 12 << QStringLiteral("Eisen Gr. 2");
        QTest::newRow("L+A Gruppen") << 9 << 13 << QStringLiteral("Beschlag komplett");
        QTest::newRow("Lieferanten") << 10 << 14 << QStringLiteral("Hufbedarf Nord");
        QTest::newRow("Mitarbeiter") << 11 << 15 << QStringLiteral("Schmidt");
    }
    void druckenGibtDieListeWeiter()
    {
        QFETCH(int, druckTyp);
        QFETCH(int, formular);
        QFETCH(QString, ersterName);
        std::optional<TDruckAnfrage> gefragt;
        // The hook only records the request and returns an empty result, so no dialog appears; if
        // "Drucken" never reaches it, gefragt stays empty and the check below fails.
        setzeDruckDialog([&gefragt](const TDruckAnfrage& a, QWidget*) {
            gefragt = a;
            return TDruckErgebnis{};
        });
        TStammFenster* f = oeffne(druckTyp);
        QVERIFY(f);
        klickeBefehl(f->befehle(), 0, TStammFenster::mDrucken);
        QVERIFY(gefragt);
        QCOMPARE(gefragt->druckTyp, druckTyp);
        QCOMPARE(gefragt->formular, formular);
        // Every form of the window's context must be built; a failure names the form by its title.
        for (const TFormular& form : formulareDesKontexts(druckTyp)) QVERIFY2(form.gebaut, qPrintable(form.titel));
        const TDruckDaten daten = bereiteDatenVor(*DBase, formular, *gefragt);
        QVERIFY(daten.weiter);
        // Types 7 to 9 list catalogue records by "bezeichnung", the others by "name"; for type 3
        // the first row must be "Hof Sonnental", the first of the two stables.
        const char* spalte = druckTyp >= 7 && druckTyp <= 9 ? "bezeichnung" : "name";
        QCOMPARE(daten.daten->feldAlsText(spalte), ersterName);
        // The catalogue windows hand over the prices and the sort as shown.
        if (druckTyp >= 7 && druckTyp <= 9) {
            // Price level 1 must be handed over, and the sort must end in " ASC" or " DESC".
            QCOMPARE(gefragt->preisStufe, 1);
            QVERIFY(gefragt->sortierung.endsWith(QLatin1String(" ASC")) || gefragt->sortierung.endsWith(QLatin1String(" DESC")));
        }
    }
};

TARNISEL_TEST_MAIN(TestListenDruckUi)
#include "tst_listendruckui.moc"
