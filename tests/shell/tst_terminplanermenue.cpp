// The planner window reached through its main menu item.
#include "../planner_ui/PlanerUiHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "uDatensatz.h"
#include "uDruckAnfrage.h"
#include "uPlanerAnsicht.h"
#include "uPlanerRegistrierung.h"
#include "ufrmTerminplaner.h"
#include "uHauptmenue.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

double uhr(int stunde, int minute)
{
    return (stunde * 60 + minute) / 1440.0;
}

double wertTerminplanerui(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

int terminTerminplanerui(const QString& ursprung, double beginn, double ende, double von, double bis, const QString& thema,
           int vorgang = 0, int mitarbeiter = -1)
{
    const int id = DBase->naechsteId(QStringLiteral("termine"));
    DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, ursprung, nVorgang, beginn, ende, beginnzeit, endezeit, "
                                        "thema, nMitarbeiter, papierkorb) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                         {id, ursprung, vorgang, beginn, ende, von, bis, thema, mitarbeiter});
    return id;
}

// The index of the item with that id (and kind) in the planner, -1 for none.
int eintrag(const TPlanerAnsicht* p, int id, bool serie = false, int position = -1)
{
    for (int i = 0; i < int(p->eintraege().size()); ++i) {
        const TPlanerEintrag& e = p->eintraege()[std::size_t(i)];
        if (e.id == id && e.istSerie() == serie && (position < 0 || e.position == position))
            return i;
    }
    return -1;
}

// Drags the block from its middle to the middle of the target cell.
void ziehe(TPlanerAnsicht* p, int index, int position, int slot)
{
    QWidget* v = p->viewport();
    const QRect r = p->eintragsRechteck(index);
    const QPoint start(r.center().x(), r.top() + 4);
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint ziel = p->zellenMitte(position, slot) - QPoint(0, int(p->geometrie().zeilenHoehe / 2) - 4);
    bewegeMaus(v, start + QPoint(0, 12), true);
    bewegeMaus(v, ziel, true);
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, ziel);
}

} // namespace

class TestTerminplanerMenue : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_ordner;
    TTestDialoge* m_dialoge = nullptr;

    TfrmTerminplaner* oeffne()
    {
        auto* f = new TfrmTerminplaner;
        f->resize(1200, 760);
        f->show();
        QTest::qWait(1);
        return f;
    }

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }

    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        bereitePlanerTestVor(*m_ordner);
        m_dialoge = &installiereTestDialoge();
    }
    void cleanup()
    {
        delete frmTerminplaner.data();
        schliessePlanerTest();
    }

    // Every way to the planner: the menu command and the top-row entry.
    void erreichbar()
    {
        leereRegister();
        registriereFensterBefehle();
        registrierePlanerFenster();
        QVERIFY(istFensterGebaut(QStringLiteral("Terminplaner")));
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuTerminplaner")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuTerminplaner")));
        QVERIFY(frmTerminplaner);
        QCOMPARE(frmTerminplaner->tabWort(), QStringLiteral("Terminplaner"));
        leereRegister();
    }
};

TARNISEL_TEST_MAIN(TestTerminplanerMenue)
#include "tst_terminplanermenue.moc"
