// The quick entry saving into the open customer, stables and horses windows,
// which show the new customer, stable and horse.
#include "../data/DBTestHilfe.h"
#include "SchnelleingabeTestHilfe.h"
#include "TestOrdner.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "uAdressenAnzahl.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uUhr.h"
#include "uListenModell.h"
#include "uPferdeFenster.h"
#include "ufrmBesitzer.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "ufrmQuick.h"
#include "ufrmMiniEdit.h"
#include "ufrmQuick2.h"
#include "uFoto.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextEdit>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

class TestSchnelleingabeOffen : public TSchnelleingabeTest {
    Q_OBJECT

private Q_SLOTS:
    // The open customer, stables and horses windows show the new customer,
    // stable and horse after the save.
    void offeneFensterZeigenNeues()
    {
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        registrierePferdeFenster();
        QPointer<TfrmBesitzer> kunden = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(kFensterAdressen));
        QVERIFY(kunden);
        QVERIFY(oeffneArbeitsfenster(kFensterStaelle));
        QVERIFY(oeffneArbeitsfenster(kFensterPferde));
        imDialog<TfrmQuick>(QStringLiteral("mnuSchnelleingabe"), [](TfrmQuick* d) {
            kind<QLineEdit>(d, "editName")->setText(QStringLiteral("Jessen"));
            kind<QLineEdit>(d, "editPferdName")->setText(QStringLiteral("Kalle"));
            kind<QLineEdit>(d, "editStallName")->setText(QStringLiteral("Moorhof"));
            kind<QPushButton>(d, "btnOK")->click();
        });
        const auto gewaehlt = [](QWidget* fenster, const char* liste) {
            return QString::number(kind<TListenAnsicht>(fenster, liste)->gewaehlteId());
        };
        QCOMPARE(gewaehlt(kunden, "lstvBesitzer"), feld(QStringLiteral("SELECT id FROM besitzer WHERE name = 'Jessen'")));
        QCOMPARE(gewaehlt(frmStall, "lstvStall"), feld(QStringLiteral("SELECT id FROM stall WHERE name = 'Moorhof'")));
        QCOMPARE(gewaehlt(frmPferde, "lstvPferde"), feld(QStringLiteral("SELECT id FROM pferd WHERE name = 'Kalle'")));
        delete frmPferde;
        delete frmStall;
        kunden->verwirfAenderungen();
        kunden->schliesseFenster();
        QTRY_VERIFY(!frmBesitzer);
    }

};

TARNISEL_TEST_MAIN(TestSchnelleingabeOffen)
#include "tst_schnelleingabeoffen.moc"
