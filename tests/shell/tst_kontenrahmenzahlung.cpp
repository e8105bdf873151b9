// The accounts button of the orders' payment dialog opens the chart of
// accounts to choose from.
#include "KontenrahmenTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "kontenrahmenU.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uGlobal.h"
#include "uKodierung.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "ufrmKontenrahmen.h"
#include "ufrmVerbuchen.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

class TestKontenrahmenZahlung : public TKontenrahmenTest {
    Q_OBJECT

private Q_SLOTS:
    // The payment dialog's accounts button opens the chooser and takes the
    // account picked.
    void zahlungsDialogWaehltKonto()
    {
        TfrmVerbuchen dialog;
        auto* knopf = kindMitName<QToolButton>(&dialog, "btnKonten");
        QVERIFY(knopf->isEnabled());
        beimModalenDialog<TfrmKontenrahmen>([](TfrmKontenrahmen* d) {
            QVERIFY(d->bAuswahl);
            for (int z = 0; z < d->lstvKonten->anzahl(); ++z)
                if (d->lstvKonten->modell()->text(z, 1) == QLatin1String("1200")) d->lstvKonten->waehleZeile(z);
            d->lstvKonten->doubleClicked(d->lstvKonten->currentIndex());
        });
        knopf->click();
        QCOMPARE(kindMitName<QLineEdit>(&dialog, "editKonto")->text(), QStringLiteral("1200"));
    }
};

TARNISEL_TEST_MAIN(TestKontenrahmenZahlung)
#include "tst_kontenrahmenzahlung.moc"
