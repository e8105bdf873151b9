// The appointment dialog's order link: the new-order dialog for the
// appointment, opened from the link.
#include "../planner_ui/PlanerUiHilfe.h"
#include "PlanerFensterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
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
#include <QToolButton>
#include "uHtmlDelegate.h"
#include "uListenModell.h"

class TestTerminVorgang : public TPlanerTestAlleRechte {
    Q_OBJECT

private Q_SLOTS:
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
        beimModalenDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* a) {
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
