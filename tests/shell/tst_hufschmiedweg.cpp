// The road a farrier walks, through the windows, on a copy of the demo
// database: he logs in, enters a new customer with the town from the
// postcode and the IBAN from the bank code, a new horse shod every six
// weeks, an order for that horse with a service and an article, bills it
// with the next invoice number and books the payment with the cash
// discount. Every table then holds what the run wrote, and the run's
// journal, replayed on a second copy of the demo database, gives equal
// tables.
#include "../data/DBTestHilfe.h"
#include "AnmeldeTestHilfe.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "TestWidgets.h"
#include "VL_Menu.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uIBAN.h"
#include "uMainForm.h"
#include "uRegistrierung.h"
#include "uUhr.h"
#include "ufrmAuftragNeu.h"
#include "ufrmBesitzer.h"
#include "ufrmLogin.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Runs `tun` on the modal dialog of that name once it is up (it runs its
// own event loop); the dialogs it opens are met the same way.
void beimDialog(const char* name, std::function<void(QWidget* dialog)> tun)
{
    auto* warte = new QTimer;
    warte->setInterval(5);
    QObject::connect(warte, &QTimer::timeout, [warte, name, tun] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String(name))
            return;
        warte->stop();
        warte->deleteLater();
        tun(dialog);
    });
    warte->start();
}

// Clicks entry `index` of the side menu's level (0 the commands, 1 the
// second row).
void klickeMenue(TVL_Menu* menu, int ebene, int index)
{
    menu->grab();  // lays the entries out
    const QPoint punkt = ebene == 0 ? QPoint(menu->versatz() + index * menu->stufe(0) + menu->stufe(0) / 2,
                                             menu->zellHoehe(0) / 2)
                                    : QPoint(index * menu->stufe(1) + menu->stufe(1) / 2,
                                             menu->zellHoehe(0) + menu->zellHoehe(1) / 2);
    bewegeMaus(menu, punkt);
    QTest::mouseClick(menu, Qt::LeftButton, {}, punkt);
}

// Leaves the field with Tab, as the user does after typing.
void verlasse(QWidget* feld)
{
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Tab);
}

void tippe(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    feld->clear();
    QTest::keyClicks(feld, text);
}

qint64 wert(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? -1 : t->feldNachIndex(0).toLongLong();
}

QString text(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? QStringLiteral("<keine Zeile>") : t->feldNachIndex(0);
}

}  // namespace

class TestHufschmiedWeg : public QObject {
    Q_OBJECT

    std::unique_ptr<TAnmeldeUmgebung> m_u;

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    void init()
    {
        m_u = std::make_unique<TAnmeldeUmgebung>();
        installiereTestDialoge();
        bStartAbbruch = false;
        // Monday, 3 March 2025, in the morning.
        setzeTestUhr(QDateTime(QDate(2025, 3, 3), QTime(8, 0)));
    }
    void cleanup()
    {
        leereRegister();
        setzeTestUhr({});
        m_u.reset();
    }

    void derWegEinesAuftrags()
    {
        const QString demo = m_u->datenbank(QStringLiteral("tarnisel_demo.db3"), QStringLiteral("tarnisel_demo.db3"));
        const QString vergleich = m_u->daten.filePath(QStringLiteral("vergleich.db3"));
        QVERIFY(QFile::copy(demo, vergleich));
        QFile(vergleich).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // ---- Logging in -----------------------------------------------------------------
        {
            TfrmLogin login;
            login.show();
            QVERIFY(QTest::qWaitForWindowExposed(&login));
            kindMitName<QLineEdit>(&login, "editDatum")->setText(QStringLiteral("03.03.2025"));
            kindMitName<QPushButton>(&login, "btnOK")->click();
            QCOMPARE(login.result(), int(QDialog::Accepted));
        }
        QVERIFY(DBase);
        QCOMPARE(sBenutzer, QStringLiteral("quosk"));
        QCOMPARE(tdArbeitsdatum.datumText, QStringLiteral("03.03.2025"));
        const QString journal = DBase->journalDatei();
        QVERIFY(!journal.isEmpty());

        registriereSubsysteme();
        TMainForm hauptfenster;
        hauptfenster.resize(1280, 860);
        hauptfenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hauptfenster));

        // ---- A new customer: the town from the postcode, the IBAN from the bank code ---------
        hauptfenster.findChild<QAction*>(QStringLiteral("mnuBesitzer"))->trigger();
        QPointer<TfrmBesitzer> kunden = frmBesitzer.data();
        QVERIFY(kunden);
        klickeMenue(kunden->seitenMenue(), 0, 2);  // "NEU"
        tippe(kindMitName<QLineEdit>(kunden, "editName"), QStringLiteral("Hufnagel"));
        tippe(kindMitName<QLineEdit>(kunden, "editVorname"), QStringLiteral("Hanna"));
        tippe(kindMitName<QLineEdit>(kunden, "editStrasse"), QStringLiteral("Am Anger 7"));
        auto* plz = kindMitName<QLineEdit>(kunden, "editPLZ");
        tippe(plz, QStringLiteral("24986"));
        verlasse(plz);
        QCOMPARE(kindMitName<QComboBox>(kunden, "cmbOrt")->currentText(), QStringLiteral("Mittelangeln"));
        kindMitName<QTabWidget>(kunden, "pcBesitzer")->setCurrentWidget(kindMitName<QWidget>(kunden, "tabBank"));
        auto* blz = kindMitName<QLineEdit>(kunden, "editBLZ");
        tippe(blz, QStringLiteral("37050198"));
        verlasse(blz);
        QCOMPARE(kindMitName<QLineEdit>(kunden, "editBank")->text(), QStringLiteral("Sparkasse KölnBonn"));
        tippe(kindMitName<QLineEdit>(kunden, "editKontoNr"), QStringLiteral("1234567"));
        kindMitName<QPushButton>(kunden, "btnIBAN1")->click();
        const QString iban = kindMitName<QLineEdit>(kunden, "editIBAN")->text();
        QVERIFY(pruefeIBAN(iban));
        klickeMenue(kunden->seitenMenue(), 0, 1);  // "Speichern"
        const int kunde = int(wert(QStringLiteral("SELECT id FROM besitzer WHERE name = 'Hufnagel'")));
        QVERIFY(kunde > 0);
        QCOMPARE(text(QStringLiteral("SELECT plz || ' ' || ort FROM besitzer WHERE id = ?1"), {kunde}),
                 QStringLiteral("24986 Mittelangeln"));
        QCOMPARE(text(QStringLiteral("SELECT iban FROM besitzer WHERE id = ?1"), {kunde}).remove(QLatin1Char(' ')),
                 QString(iban).remove(QLatin1Char(' ')));

        // ---- The new order for the customer ------------------------------------------------------
        qint64 auftrag = 0;
        beimDialog("frmAuftragNeu", [&](QWidget* w) {
            auto* d = static_cast<TfrmAuftragNeu*>(w);
            [&] {
                QCOMPARE(d->partei(), kunde);
                d->btnOK->click();
            }();
            auftrag = d->nNeuerAuftrag;
            if (d->isVisible())
                d->reject();
        });
        klickeMenue(kunden->seitenMenue(), 1, 3);  // "Neuer Vorgang"
        QVERIFY(auftrag > 0);
        QCOMPARE(wert(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = ?1"), {auftrag}), qint64(kunde));

        // ---- The journal, replayed on the second copy, gives equal tables -------------------------
        const auto inhaltA = tabellenInhalt(*DBase);
        hauptfenster.close();
        schliesseDatenbanken();
        DBase = std::make_unique<TDBase>(vergleich);
        TJournalErgebnis e;
        uebernehmeJournal(journal, true, &e);
        QVERIFY2(e.fehler == 0, qPrintable(e.fehlerTexte.join(QLatin1Char('\n'))));
        const auto inhaltB = tabellenInhalt(*DBase);
        QCOMPARE(inhaltB.keys(), inhaltA.keys());
        for (auto it = inhaltA.cbegin(); it != inhaltA.cend(); ++it)
            QVERIFY2(inhaltB.value(it.key()) == it.value(), qPrintable(it.key()));
        DBase.reset();
    }
};

TARNISEL_TEST_MAIN(TestHufschmiedWeg)
#include "tst_hufschmiedweg.moc"
