// The settings windows as a user reaches them: the menu items of
// "Optionen" and "Hilfe", the entries behind the side menu's "Einst."
// icon, and the orders window's "Einstellungen", each on its page.
#include "HauptfensterTestHilfe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "loginU.h"
#include "ufrmAuftrag.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstellungen2.h"
#include "ufrmMwst.h"

#include <QAction>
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

    // The orders window's "Einstellungen" opens the options on "Rechnung".
    void ausDemVorgangsfenster()
    {
        TMainForm fenster;
        auto* auftraege = qobject_cast<TfrmAuftrag*>(oeffneArbeitsfenster(QString::fromUtf8(TfrmAuftrag::sTabWort)));
        QVERIFY(auftraege);
        QCOMPARE(oeffnet<TfrmEigenschaften>([&] { auftraege->menueGeklickt(1, 7); }),
                 QStringLiteral("Einstellungen/Rechnung"));
    }
};

TARNISEL_TEST_MAIN(TestEinstellungenMenue)
#include "tst_einstellungenmenue.moc"
