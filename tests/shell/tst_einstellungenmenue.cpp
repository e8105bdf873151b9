// The settings windows as a user reaches them: the menu items of
// "Optionen" and "Hilfe", the entries behind the side menu's "Einst."
// icon, and the "Einstellungen" of the orders window, the payment dialog and
// the cash book, each on its page.
#include "HauptfensterTestHilfe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "loginU.h"
#include "ufrmAllgEingabe.h"
#include "ufrmAuftrag.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstellungen2.h"
#include "ufrmKasse.h"
#include "ufrmMwst.h"
#include "ufrmPferde.h"
#include "ufrmVerbuchen.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

class TestEinstellungenMenue : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;

    template <class TDialog>
    static QString oeffnet(const std::function<void()>& ausloesen)
    {
        QString titel = QStringLiteral("<nichts>");
        beimModalenDialog<TDialog>([&titel](TDialog* d) {
            titel = d->windowTitle();
            if (auto* liste = d->template findChild<QListWidget*>(QStringLiteral("cLstBox")))
                titel += QLatin1Char('/') + liste->currentItem()->text();
            d->reject();
        });
        ausloesen();
        return titel;
    }

private Q_SLOTS:
    void init()
    {
        bereiteHauptfensterTestVor(m_daten, QDate(2025, 7, 5));
        ladeStartIni();
        bereiteDatenbankPfadVor();
        QVERIFY(anmelden(sLoginDatum, sHauptkonto, QString(), {}));
        autoaktuell = false;
        nEinstellungen2Seite = e2Rasse;
    }
    void cleanup()
    {
        delete frmAuftrag;
        delete frmPferde;
        delete frmKasse;
        DBase.reset();
        leereRegister();
        setzeTestUhr({});
    }

    void menueUndSeitenmenue()
    {
        TMainForm fenster;
        const auto punkt = [&fenster](const char* name) { return fenster.findChild<QAction*>(QLatin1String(name)); };
        QVERIFY(punkt("mnuEinstellungen")->isEnabled());
        QCOMPARE(oeffnet<TfrmEigenschaften>([&] { punkt("mnuEinstellungen")->trigger(); }),
                 QStringLiteral("Einstellungen/Allgemeines"));
        QCOMPARE(oeffnet<TfrmEinstellungen2>([&] { punkt("mnuEinstellungen2")->trigger(); }),
                 QStringLiteral("Einstellungen [2]/Rasse"));
        QCOMPARE(oeffnet<TfrmMwst>([&] { punkt("MwSt1")->trigger(); }), QStringLiteral("Mwst"));
        // The entries behind the side menu's "Einst." icon.
        auto* popup = fenster.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(popup);
        QCOMPARE(oeffnet<TfrmEigenschaften>([&] { punkt("mnuEinstellungen1Q")->trigger(); }),
                 QStringLiteral("Einstellungen/Allgemeines"));
        QCOMPARE(oeffnet<TfrmEinstellungen2>([&] { punkt("mnuEinstellungen2Q")->trigger(); }),
                 QStringLiteral("Einstellungen [2]/Rasse"));
    }

    // The lists and labels of open windows follow what the lookup-lists
    // dialog changes: a new breed in the horses window, the base currency in
    // the orders window.
    void offeneFensterFolgen()
    {
        TMainForm fenster;
        auto* pferde = qobject_cast<TfrmPferde*>(oeffneArbeitsfenster(QString::fromUtf8(TfrmPferde::sTabWort)));
        auto* auftraege = qobject_cast<TfrmAuftrag*>(oeffneArbeitsfenster(QString::fromUtf8(TfrmAuftrag::sTabWort)));
        QVERIFY(pferde && auftraege);
        auto* rassen = kindMitName<QComboBox>(pferde, "cmbRasse");
        QCOMPARE(rassen->findText(QStringLiteral("Knabstrupper")), -1);

        TfrmEinstellungen2 listen;
        listen.show();
        listen.zeigeSeite(e2Rasse);
        beimModalenDialog<TfrmAllgEingabe>([](TfrmAllgEingabe* d) {
            d->editBez->setText(QStringLiteral("Knabstrupper"));
            d->btnOK->click();
        });
        listen.btnNeuPostenClick();
        QVERIFY(rassen->findText(QStringLiteral("Knabstrupper")) > 0);

        listen.zeigeSeite(e2Waehrung);
        listen.cmbWaehrung->setCurrentText(QStringLiteral("CHF"));
        listen.btnOK->click();
        QCOMPARE(kindMitName<QRadioButton>(auftraege, "rbWaehrung")->text(), QStringLiteral("CHF"));
    }

    // The orders window's "Einstellungen" opens the options on "Rechnung".
    void ausDemVorgangsfenster()
    {
        TMainForm fenster;
        auto* auftraege = qobject_cast<TfrmAuftrag*>(oeffneArbeitsfenster(QString::fromUtf8(TfrmAuftrag::sTabWort)));
        QVERIFY(auftraege);
        QCOMPARE(oeffnet<TfrmEigenschaften>([&] { auftraege->menueGeklickt(1, 7); }),
                 QStringLiteral("Einstellungen/Rechnung"));
    }

    // The payment dialog's "Einstellungen" shows the payment kinds, the cash
    // book's the options on "Kasse".
    void ausZahlungUndKasse()
    {
        TMainForm fenster;
        TfrmVerbuchen zahlung;
        auto* knopf = zahlung.findChild<QPushButton*>(QStringLiteral("btnEinstellungen"));
        QVERIFY(knopf);
        QCOMPARE(oeffnet<TfrmEinstellungen2>([&] { knopf->click(); }), QStringLiteral("Einstellungen [2]/Zahlungsart"));

        auto* kasse = oeffneArbeitsfenster(QString::fromUtf8(TfrmKasse::sTabWort));
        QVERIFY(kasse);
        knopf = kasse->findChild<QPushButton*>(QStringLiteral("btnEinstellungen"));
        QVERIFY(knopf);
        QCOMPARE(oeffnet<TfrmEigenschaften>([&] { knopf->click(); }), QStringLiteral("Einstellungen/Kasse"));
    }
};

TARNISEL_TEST_MAIN(TestEinstellungenMenue)
#include "tst_einstellungenmenue.moc"
