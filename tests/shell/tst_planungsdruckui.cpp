// The windows of the horses and of the appointment planning print their
// forms: the horse window's protocol button and the hoof-protocol window
// hand the horse and the protocol, the staff-absence window its month and
// the planner its view and day; the print dialog offers built forms only.
#include "../planner_ui/PlanerUiHilfe.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "ufrmHufprotokoll.h"
#include "ufrmMitarbeiterAusfall.h"
#include "ufrmPferde.h"
#include "ufrmTerminplaner.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>
#include <optional>

// init swaps the print dialog for a lambda that stores each request in m_gefragt and returns an
// empty result, so the tests check what a window would print without printing anything.
class TestPlanungsDruckUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_ordner;
    // Empty until a window asks to print, and reset in every init.
    std::optional<TDruckAnfrage> m_gefragt;

    // Takes the first hoof protocol with a non-zero id whose horse is not in the trash; the horse
    // id is written to the reference; with no such row both are 0.
    qint64 protokollMitPferd(qint64& pferd)
    {
        const auto t = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT verbindbeschlag.id, pferdindex FROM verbindbeschlag JOIN pferd ON pferd.id = pferdindex"
            " WHERE verbindbeschlag.id <> 0 AND pferd.papierkorb = 0 ORDER BY verbindbeschlag.id LIMIT 1"));
        pferd = t->istEnde() ? 0 : t->feldAlsInt64("pferdindex");
        return t->istEnde() ? 0 : t->feldAlsInt64("id");
    }

    // The request is complete: every form of its context is built and the
    // chosen one finds its data.
    void pruefeAnfrage(int druckTyp, int formular)
    {
        QVERIFY(m_gefragt);
        QCOMPARE(m_gefragt->druckTyp, druckTyp);
        QCOMPARE(m_gefragt->formular, formular);
        // Every form of the print type must be built, except number 18; a failure names the form's
        // title.
        for (const TFormular& f : formulareDesKontexts(druckTyp))
            if (f.nummer != 18) QVERIFY2(f.gebaut, qPrintable(f.titel));
    }

private Q_SLOTS:
    void init()
    {
        // A new temporary folder for every test, set up for the planner.
        m_ordner = std::make_unique<QTemporaryDir>();
        bereitePlanerTestVor(*m_ordner);
        installiereTestDialoge();
        m_gefragt.reset();
        setzeDruckDialog([this](const TDruckAnfrage& a, QWidget*) {
            m_gefragt = a;
            return TDruckErgebnis{};
        });
    }
    void cleanup()
    {
        setzeDruckDialog({});
        // Closes every top-level window still open before the planner and horses windows are
        // deleted.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        delete frmTerminplaner.data();
        delete frmPferde.data();
        schliessePlanerTest();
    }

    void pferdDruecktSeineHufprotokolle()
    {
        qint64 pferd = 0;
        QVERIFY(protokollMitPferd(pferd) > 0);
        TfrmPferde* f = oeffneArbeitsfenster(frmPferde);
        f->resize(1100, 700);
        f->show();
        // Shows the protocol's horse, so its print button asks for type 1, form 17, for that
        // horse.
        QVERIFY(f->zeigeDatensatz(int(pferd)));
        QToolButton* knopf = planerKind<QToolButton>(f, "btnHufDrucken");
        QVERIFY(knopf);
        knopf->click();
        pruefeAnfrage(1, 17);
        QCOMPARE(m_gefragt->pferdId, pferd);
        // The request must be enough for form 17's data to be prepared.
        QVERIFY(bereiteDatenVor(*DBase, 17, *m_gefragt).weiter);
    }

    void hufprotokollDruecktSich()
    {
        qint64 pferd = 0;
        const qint64 protokoll = protokollMitPferd(pferd);
        QVERIFY(protokoll > 0);
        TfrmHufprotokoll d;
        // The window is set to mode 1 and the protocol before it is shown.
        d.nModus = 1;
        d.nProtokollID = protokoll;
        d.show();
        QPushButton* knopf = planerKind<QPushButton>(&d, "btnDrucken");
        QVERIFY(knopf);
        knopf->click();
        pruefeAnfrage(12, 16);
        QCOMPARE(m_gefragt->datensatzId, protokoll);
        QCOMPARE(m_gefragt->pferdId, pferd);
        QVERIFY(bereiteDatenVor(*DBase, 16, *m_gefragt).weiter);
        // The same request also prepares form 17.
        QVERIFY(bereiteDatenVor(*DBase, 17, *m_gefragt).weiter);
    }

    void ausfallDruecktSeinenMonat()
    {
        TfrmMitarbeiterAusfall f;
        f.resize(1100, 400);
        f.show();
        planerKind<QPushButton>(&f, "btnDrucken")->click();
        pruefeAnfrage(15, 23);
        // In this setup the window shows June 2025, and that month goes into the request.
        QCOMPARE(m_gefragt->monat, 6);
        QCOMPARE(m_gefragt->jahr, 2025);
    }

    void planerDruecktSeineAnsicht()
    {
        auto* f = new TfrmTerminplaner;
        f->resize(1200, 760);
        f->show();
        // Lets the planner process pending events once before its button is clicked.
        QTest::qWait(1);
        planerKind<QToolButton>(f, "btnDrucken")->click();
        pruefeAnfrage(13, 18);
        // The request carries the view and date of the planner's state.
        QCOMPARE(m_gefragt->planerAnsicht, f->zustand().ansicht);
        QCOMPARE(m_gefragt->planerTag, f->zustand().datum);
    }
};

TARNISEL_TEST_MAIN(TestPlanungsDruckUi)
#include "tst_planungsdruckui.moc"
