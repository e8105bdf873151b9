// The road a farrier walks, through the windows, on a copy of the demo
// database: he logs in, enters a new customer with the town from the
// postcode and the IBAN from the bank code, a new horse shod every six
// weeks, an order for that horse with a service and an article, bills it
// with the next invoice number by printing the invoice as PDF, and books
// the payment with the cash discount. Every table then holds what the run wrote, and the run's
// journal, replayed on a second copy of the demo database, gives equal
// tables.
#include "../data/DBTestHilfe.h"
#include "../printing/RechnungTestHilfe.h"
#include "AnmeldeTestHilfe.h"
#include "AuftragFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "TestFenster.h"
#include "TestMaus.h"
#include "TestWidgets.h"
#include "VL_Menu.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uIBAN.h"
#include "uJournalMarken.h"
#include "uMainForm.h"
#include "uProzess.h"
#include "uRegistrierung.h"
#include "uUhr.h"
#include "rechnungsNrU.h"
#include "uBefehlsLeiste.h"
#include "uListenModell.h"
#include "uSettings.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragNeu.h"
#include "ufrmPferde.h"
#include "ufrmVerbuchen.h"
#include "ufrmBesitzer.h"
#include "ufrmLogin.h"
#include "ufrmMwst.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>
#include <QUrl>
#include <QLabel>
#include <QRadioButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Leaves the field with Tab, as the user does after typing.
void verlasseHufschmiedweg(QWidget* feld)
{
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Tab);
}

void tippeHufschmiedweg(QLineEdit* feld, const QString& textHufschmiedweg)
{
    feld->setFocus();
    feld->clear();
    QTest::keyClicks(feld, textHufschmiedweg);
}

// Selects, on its page, the first entry of the catalogue list that may be
// added (no "[!]"); its id, 0 when there is none.
int waehleKatalogEintrag(QTabWidget* seiten, TListenAnsicht* katalog)
{
    for (int i = 0; i < seiten->count(); ++i)
        if (seiten->widget(i)->isAncestorOf(katalog))
            seiten->setCurrentIndex(i);
    for (int z = 0; z < katalog->anzahl(); ++z)
        if (!katalog->modell()->text(z, 0).startsWith(QLatin1String("[!]"))) {
            katalog->waehleZeile(z);
            katalog->scrollTo(katalog->modell()->index(z, 0));
            return katalog->gewaehlteId();
        }
    return 0;
}

// A double click on the selected entry, as the user adds a line.
void doppelklicke(TListenAnsicht* katalog)
{
    const QModelIndex zeile = katalog->modell()->index(katalog->gewaehlteZeile(), 0);
    // The first press, then the second.
    const QPoint ort = katalog->visualRect(zeile).center();
    QTest::mouseClick(katalog->viewport(), Qt::LeftButton, {}, ort);
    QTest::mouseDClick(katalog->viewport(), Qt::LeftButton, {}, ort);
}

// Clicks an entry of a window's command bar.
void klickeBefehl(TBefehlsLeiste* leiste, int id)
{
    leiste->grab();  // lays the entries out
    const QPoint punkt = leiste->mitte(0, id);
    bewegeMaus(leiste, punkt);
    QTest::mouseClick(leiste, Qt::LeftButton, {}, punkt);
}

qint64 wertHufschmiedweg(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? -1 : t->feldNachIndex(0).toLongLong();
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
        // The business grants 2 % for payment within 8 days on bank transfers.
        {
            TDBase einrichtung(demo);
            einrichtung.fuehreSqlAus(QStringLiteral("UPDATE zzahlungsart SET nskonto = 3 WHERE text = 'Überweisung'"));
        }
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
        // The first start shows the VAT-rate change; the prices are right already.
        beimModalenDialog<TfrmMwst>([](TfrmMwst* mwst) { mwst->btnUeberspringen->click(); });
        TMainForm hauptfenster;
        hauptfenster.resize(1280, 860);
        hauptfenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hauptfenster));

        // ---- A new customer: the town from the postcode, the IBAN from the bank code ---------
        hauptfenster.findChild<QAction*>(QStringLiteral("mnuBesitzer"))->trigger();
        QPointer<TfrmBesitzer> kunden = frmBesitzer.data();
        QVERIFY(kunden);
        klickeSeitenMenue(kunden->seitenMenue(), 0, 2);  // "NEU"
        tippeHufschmiedweg(kindMitName<QLineEdit>(kunden, "editName"), QStringLiteral("Hufnagel"));
        tippeHufschmiedweg(kindMitName<QLineEdit>(kunden, "editVorname"), QStringLiteral("Hanna"));
        tippeHufschmiedweg(kindMitName<QLineEdit>(kunden, "editStrasse"), QStringLiteral("Am Anger 7"));
        auto* plz = kindMitName<QLineEdit>(kunden, "editPLZ");
        tippeHufschmiedweg(plz, QStringLiteral("24986"));
        verlasseHufschmiedweg(plz);
        QCOMPARE(kindMitName<QComboBox>(kunden, "cmbOrt")->currentText(), QStringLiteral("Mittelangeln"));
        kindMitName<QTabWidget>(kunden, "pcBesitzer")->setCurrentWidget(kindMitName<QWidget>(kunden, "tabBank"));
        auto* blz = kindMitName<QLineEdit>(kunden, "editBLZ");
        tippeHufschmiedweg(blz, QStringLiteral("37050198"));
        verlasseHufschmiedweg(blz);
        QCOMPARE(kindMitName<QLineEdit>(kunden, "editBank")->text(), QStringLiteral("Sparkasse KölnBonn"));
        tippeHufschmiedweg(kindMitName<QLineEdit>(kunden, "editKontoNr"), QStringLiteral("1234567"));
        kindMitName<QPushButton>(kunden, "btnIBAN1")->click();
        const QString iban = kindMitName<QLineEdit>(kunden, "editIBAN")->text();
        QVERIFY(pruefeIBAN(iban));
        klickeSeitenMenue(kunden->seitenMenue(), 0, 1);  // "Speichern"
        const int kunde = int(wertHufschmiedweg(QStringLiteral("SELECT id FROM besitzer WHERE name = 'Hufnagel'")));
        QVERIFY(kunde > 0);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT plz || ' ' || ort FROM besitzer WHERE id = ?1"), {kunde}),
                 QStringLiteral("24986 Mittelangeln"));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT iban FROM besitzer WHERE id = ?1"), {kunde}).remove(QLatin1Char(' ')),
                 QString(iban).remove(QLatin1Char(' ')));

        // ---- A new horse for her, shod every six weeks -------------------------------------------
        auto* pferdeDerKundin = kindMitName<TListenAnsicht>(kunden, "lstvPferde");
        QCOMPARE(pferdeDerKundin->anzahl(), 0);
        kindMitName<QPushButton>(kunden, "btnPferdNeu")->click();
        QPointer<TfrmPferde> pferde = frmPferde.data();
        QVERIFY(pferde);
        QCOMPARE(pferde->windowTitle(), QStringLiteral("Neues Pferd anlegen für Hufnagel, Hanna"));
        tippeHufschmiedweg(kindMitName<QLineEdit>(pferde, "editName"), QStringLiteral("Sternschnuppe"));
        auto* rhythmus = kindMitName<QComboBox>(pferde, "cmbRhythmus");
        const int sechsWochen = rhythmus->findText(QStringLiteral("6 Wochen (42 T.)"));
        QVERIFY(sechsWochen >= 0);
        rhythmus->setCurrentIndex(sechsWochen);
        Q_EMIT rhythmus->activated(sechsWochen);
        QCOMPARE(kindMitName<QLineEdit>(pferde, "editDate")->text(), QStringLiteral("14.04.2025"));
        klickeBefehl(pferde->befehle(), TStammFenster::mSpeichern);
        QTRY_VERIFY(!pferde);
        const int pferd = int(wertHufschmiedweg(QStringLiteral("SELECT id FROM pferd WHERE name = 'Sternschnuppe'")));
        QVERIFY(pferd > 0);
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = ?1 AND besitzerindex = ?2"), {pferd, kunde}),
                 1);
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT tage FROM zbeschlagsrhythmus WHERE nid = "
                                     "(SELECT beschlagsrhythmus FROM pferd WHERE id = ?1)"),
                      {pferd}),
                 42);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT rhythmus FROM pferd WHERE id = ?1"), {pferd}), QStringLiteral("6 Wochen (42 T.)"));
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT CAST(naechsterbeschlag AS INTEGER) FROM pferd WHERE id = ?1"), {pferd}),
                 qint64(tagesnummerAusDatum(QDate(2025, 4, 14))));
        QCOMPARE(pferdeDerKundin->anzahl(), 1);

        // ---- The new order for the customer and her horse ---------------------------------------
        qint64 auftrag = 0;
        const qint64 termineVorher = wertHufschmiedweg(QStringLiteral("SELECT count(*) FROM termine"));
        beimModalenDialog<QWidget>("frmAuftragNeu", [&](QWidget* w) {
            auto* d = static_cast<TfrmAuftragNeu*>(w);
            [&] {
                QCOMPARE(d->partei(), kunde);
                QCOMPARE(d->lstvQuelle->anzahl(), 1);
                QVERIFY(d->lstvQuelle->waehleId(pferd));
                d->btnHinzu->click();
                QCOMPARE(d->lstvZiel->topLevelItemCount(), 1);
                d->cmbUhrzeit->setCurrentText(QStringLiteral("09:30"));
                d->TabSet1->setCurrentIndex(1);
                d->cmbZahlungsart->setCurrentIndex(d->cmbZahlungsart->findText(QStringLiteral("Überweisung")));
                QCOMPARE(d->editSkontoProzent->text(), QStringLiteral("2"));
                d->btnOK->click();
            }();
            auftrag = d->nNeuerAuftrag;
            if (d->isVisible())
                d->reject();
        });
        klickeSeitenMenue(kunden->seitenMenue(), 1, 3);  // "Neuer Vorgang"
        QVERIFY(auftrag > 0);
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = ?1"), {auftrag}), qint64(kunde));
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT npferdindex FROM vbauftragpferd WHERE nauftragindex = ?1"), {auftrag}), qint64(pferd));
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT count(*) FROM termine")), termineVorher + 1);
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT count(*) FROM termine WHERE nvorgang = ?1"), {auftrag}), 1);

        // It lands in the orders window, open on the new order with a page for the horse.
        QPointer<TfrmAuftrag> vorgaenge = frmAuftrag.data();
        QVERIFY(vorgaenge);
        QCOMPARE(vorgaenge->nAnsicht, 0);
        QCOMPARE(auftragsListe(vorgaenge)->gewaehlteId(), int(auftrag));
        QCOMPARE(kindMitName<QTabWidget>(vorgaenge->zeilen(), "PageControl2")->tabText(0).contains(QLatin1String("Sternschnuppe")),
                 true);

        // ---- A service and an article for the horse, from the catalogue -----------------------------
        // The farrier has set a double click to take the entry into the order.
        Doppelklick = 1;
        auto* katalog = kindMitName<QTabWidget>(vorgaenge->zeilen(), "PageControl1");
        auto* leistungen = kindMitName<TListenAnsicht>(vorgaenge->zeilen(), "lstvLeist");
        auto* artikelListe = kindMitName<TListenAnsicht>(vorgaenge->zeilen(), "lstvArtikel");
        const int leistung = waehleKatalogEintrag(katalog, leistungen);
        QVERIFY(leistung > 0);
        doppelklicke(leistungen);
        const int artikel = waehleKatalogEintrag(katalog, artikelListe);
        QVERIFY(artikel > 0);
        // One unit leaves the stock.
        const QString bestand = QStringLiteral("SELECT CAST(round(lagerbestand * 100) AS INTEGER) FROM artikel WHERE id = ?1");
        const qint64 bestandVorher = wertHufschmiedweg(bestand, {artikel});
        doppelklicke(artikelListe);
        QCOMPARE(wertHufschmiedweg(bestand, {artikel}), bestandVorher - 100);
        QCOMPARE(vorgaenge->zeilen()->aktivePostenliste()->anzahl(), 2);
        const qint64 verbindung = wertHufschmiedweg(QStringLiteral("SELECT nid FROM vbauftragpferd WHERE nauftragindex = ?1"), {auftrag});
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE auftragindex = ?1 AND nvbauftragindex = ?2"),
                      {auftrag, verbindung}),
                 2);
        // Each line at the catalogue's price of the customer's level, in the order's euro.
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT preis FROM verbindauftrag WHERE auftragindex = ?1 AND typ = 1 AND [index] = ?2"),
                      {auftrag, leistung}),
                 abfrageTextOderKeineZeile(QStringLiteral("SELECT preis1euro FROM leistungen WHERE id = ?1"), {leistung}));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT preis FROM verbindauftrag WHERE auftragindex = ?1 AND typ = 2 AND [index] = ?2"),
                      {auftrag, artikel}),
                 abfrageTextOderKeineZeile(QStringLiteral("SELECT vkpreis1euro FROM artikel WHERE id = ?1"), {artikel}));
        QVERIFY(abfrageTextOderKeineZeile(QStringLiteral("SELECT preis1euro FROM leistungen WHERE id = ?1"), {leistung}).toDouble() > 0);
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE auftragindex = ?1 AND typ = 2"), {auftrag}), 1);

        // ---- Billed with the next invoice number: the invoice printed as PDF ----------------------
        const QString naechsteNr = entwerfeRechnungsNr(*DBase, RechKreis, RechStart).nummer;
        QList<QUrl> geoeffnet;
        setzeUrlOeffner([&geoeffnet](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        beimModalenDialog<QWidget>("frmDrucken", [](QWidget* d) {
            d->findChild<QToolButton*>(QStringLiteral("shpPDF"))->click();
            static_cast<QDialog*>(d)->reject();
        });
        klickeSeitenMenue(vorgaenge->mnu, 0, 6);  // "Drucken"
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet.size(), 1);
        QVERIFY(pdfText(geoeffnet.front().toLocalFile()).contains(naechsteNr));
        QCOMPARE(kindMitName<QLineEdit>(vorgaenge->detail(), "editRechNr")->text(), naechsteNr);
        QVERIFY(vorgaenge->bGesperrt);
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT abgerechnet FROM auftrag WHERE id = ?1"), {auftrag}), -1);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT rechnungsnr FROM auftrag WHERE id = ?1"), {auftrag}), naechsteNr);
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT skontotage FROM auftrag WHERE id = ?1"), {auftrag}), 8);
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT count(*) FROM rechnungsnr WHERE rechnungsnr = ?1"), {naechsteNr}), 1);

        // ---- The payment a week later, with the cash discount ----------------------------------------
        QString skonto;
        beimModalenDialog<QWidget>("frmVerbuchen", [&](QWidget* w) {
            auto* d = static_cast<TfrmVerbuchen*>(w);
            [&] {
                QCOMPARE(d->lblKopf->text(), QStringLiteral("Rechnung %1 buchen").arg(naechsteNr));
                QVERIFY(d->chkSkonto->isChecked());
                d->editBezahltam->setText(QStringLiteral("10.03.2025"));
                skonto = d->editSkonto1->text();
                d->rbVollBezahlt->click();
                QCOMPARE(d->editRestBetrag1->text(), QStringLiteral("0,00"));
                d->btnOK->click();
            }();
            if (d->isVisible())
                d->reject();
        });
        klickeSeitenMenue(vorgaenge->mnu, 1, 2);  // "Buchen"
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT bezahlt FROM auftrag WHERE id = ?1"), {auftrag}), -1);
        const qint64 gezahlt = wertHufschmiedweg(QStringLiteral("SELECT CAST(round(davonbezahlt * 100) AS INTEGER) FROM auftrag WHERE id = ?1"), {auftrag});
        const qint64 abzug = wertHufschmiedweg(QStringLiteral("SELECT CAST(round(skonto * 100) AS INTEGER) FROM auftrag WHERE id = ?1"), {auftrag});
        QVERIFY(abzug > 0);
        QCOMPARE(QLocale().toString(abzug / 100.0, 'f', 2), skonto);
        // 2 % of the gross amount, rounded to the cent.
        QCOMPARE(abzug, qRound64((gezahlt + abzug) * 0.02));
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT CAST(bezahltam AS INTEGER) FROM auftrag WHERE id = ?1"), {auftrag}),
                 qint64(tagesnummerAusDatum(QDate(2025, 3, 10))));
        QCOMPARE(wertHufschmiedweg(QStringLiteral("SELECT count(*) FROM auftrag WHERE besitzerindex = ?1"), {kunde}), 1);

        // ---- The journal, replayed on the second copy, gives equal tables -------------------------
        const auto inhaltA = tabellenInhalt(*DBase);
        hauptfenster.close();
        schliesseDatenbanken();
        DBase = std::make_unique<TDBase>(vergleich);
        TJournalAbgleich e;
        uebernehmeJournal(*DBase, journal, {.still = true}, &e);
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

