// The accounts button of the orders' payment dialog opens the chart of
// accounts to choose from.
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

namespace {

const char* const kSkr03 =
    "Kontenrahmen=SKR03 (Hufbeschlag)\r\n"
    "Standardkonto=8400\r\n"
    "Standardkonto_Buchen=1200\r\n"
    "Standardkonto_Kasse=1000\r\n"
    "0;Anlage- und Kapitalkonten;;\r\n"
    "1000;Kasse;;Barkasse des Betriebs\r\n"
    "1200;Bank;;Girokonto Sparkasse\r\n"
    "1360;Geldtransit;;\r\n"
    "1576;Abziehbare Vorsteuer 19 %;;\r\n"
    "1776;Umsatzsteuer 19 %;;\r\n"
    "3200;Wareneingang;;Hufeisen, Nägel\r\n"
    "4530;Laufende Kfz-Betriebskosten;;Diesel\r\n"
    "4930;Bürobedarf;;\r\n"
    "8;Erlöskonten;;\r\n"
    "8300;Erlöse 7 % USt;;\r\n"
    "8400;Erlöse 19 % USt;;Hufbeschlag\r\n"
    "10000;Sammelkonto Kunden;;\r\n";

}  // namespace

class TestKontenrahmenZahlung : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    QString chartDatei()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("skr03.txt"));
        schreibeDatei(pfad, textZuCp1252(QString::fromUtf8(kSkr03)));
        return pfad;
    }

private Q_SLOTS:
    void initTestCase()
    {
        nRechte = nAlleRechte;
        registriereFinanzFenster();
    }
    void init()
    {
        DBase.reset();
        DBase = oeffneDemoKopie(m_ordner.path());
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        sGripsKonten.clear();
        uebernimmKontenrahmen(*DBase, leseKontenrahmenDatei(chartDatei()));
    }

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
