// The appointment dialog's order link: the new-order dialog for the
// appointment, opened from the link.
#include "../planner_ui/PlanerUiHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "pferdU.h"
#include "ufrmAuftragNeu.h"
#include "ufrmTerminNeu.h"
#include "ufrmTerminplaner.h"
#include "uPlanerRegistrierung.h"
#include "uRechte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include "uHtmlDelegate.h"
#include "uListenModell.h"

namespace {

// A live horse of the demo with exactly one owner: its id and the owner's.
std::pair<int, int> pferdMitBesitzer()
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral(
        "SELECT v.pferdindex, min(v.besitzerindex) AS b FROM verbind v JOIN pferd p ON p.id = v.pferdindex "
        "WHERE ifnull(p.deaktiv, 0) = 0 AND p.papierkorb = 0 GROUP BY v.pferdindex HAVING count(*) = 1 ORDER BY v.pferdindex LIMIT 1"));
    return {t->feldAlsInt("pferdindex"), t->feldAlsInt("b")};
}

} // namespace

class TestTerminVorgang : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_ordner;
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }

    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        bereitePlanerTestVor(*m_ordner);
        m_dialoge = &installiereTestDialoge();
        nRechte = nAlleRechte;
    }
    void cleanup() { schliessePlanerTest(); }

    // "vorgang;0;" + horse: the new-order dialog with the appointment's day
    // and time, the horse offered and its single owner chosen.
    void neuerVorgangZumTermin()
    {
        const auto [pferd, besitzer] = pferdMitBesitzer();
        const int id = speichereBeschlagsTermin(*DBase, pferd, holePferdName(*DBase, pferd), tagNr(2025, 7, 3), tagNr(2025, 7, 3), 10.5 / 24.0);
        registriereAuftragNeu();
        TfrmTerminNeu d(1, id, nullptr, {}, {}, nArtBeschlag);
        d.show();
        bool gesehen = false;
        QTimer::singleShot(0, this, [&] {
            auto* a = qobject_cast<TfrmAuftragNeu*>(QApplication::activeModalWidget());
            QVERIFY(a);
            gesehen = true;
            // Closed however the checks end, so the test never hangs.
            const auto schliessen = qScopeGuard([a] {
                if (a->isVisible())
                    a->reject();
            });
            QCOMPARE(a->datum(), tagNr(2025, 7, 3));
            QCOMPARE(a->cmbUhrzeit->currentText(), QStringLiteral("10:30"));
            QCOMPARE(a->partei(), besitzer);
            QCOMPARE(a->lstvQuelle->anzahl(), 1);
            QCOMPARE(a->sUrsprung, QStringLiteral("terminplaner;%1").arg(id));
            speichereBild(a, QStringLiteral("termin_neuer_vorgang.png"));
        });
        d.oeffneLink(QStringLiteral("vorgang;0;%1").arg(pferd));
        QVERIFY(gesehen);
        QVERIFY(d.isVisible());
        leereRegister();
    }

};

TARNISEL_TEST_MAIN(TestTerminVorgang)
#include "tst_terminvorgang.moc"
