// The new-order dialog driven through its controls on a copy of the demo
// database: opened from the main menu's command and from a customer or a
// horse, the date moving every chosen horse, the free time and the day's
// appointments, offers and supplier orders, new customers and horses from
// the dialog, and OK writing the order, its horse links and its planner
// appointment in one go and landing in the orders window.
#include "AuftragFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestDemoDb.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "auftragListeU.h"
#include "auftragNeuDialogU.h"
#include "besitzerU.h"
#include "mahnungU.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uKontext.h"
#include "uIni.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "uSettings.h"
#include "uUhr.h"
#include "uAuftragsRegistrierung.h"
#include "uDB_Puffer.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragNeu.h"
#include "ufrmMahnung.h"
#include "vorgangZuTerminU.h"
#include "zahlungskondU.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The customers the open items window lists, each once.
QStringList kundenDerOffenenPosten()
{
    // Returns an empty list when no open items window exists, since the loop condition checks
    // frmMahnung before every row.
    QStringList kunden;
    for (int i = 0; frmMahnung && i < frmMahnung->lstvMahnungen->topLevelItemCount(); ++i) {
        const QString kunde = frmMahnung->lstvMahnungen->topLevelItem(i)->text(TfrmMahnung::spKunde);
        // Rows without a customer name are skipped, and a customer with several open items is kept
        // once; the caller compares the list's size to prove that the window shows a single
        // customer.
        if (!kunde.isEmpty() && !kunden.contains(kunde)) kunden << kunde;
    }
    return kunden;
}

// Picks an order type as a user would. setCurrentIndex alone doesn't emit QComboBox::activated, so
// the signal is emitted by hand to run the dialog's type handling. A type the combo lacks fails
// through QVERIFY2, which returns from this helper only, not from the calling test.
void waehleTyp(TfrmAuftragNeu& d, const QString& typ)
{
    const int i = d.cmbTyp->findText(typ);
    QVERIFY2(i >= 0, qPrintable(typ));
    d.cmbTyp->setCurrentIndex(i);
    d.cmbTyp->activated(i);
}

}  // namespace

// Each test drives a TfrmAuftragNeu, or the orders window that opens it, and then checks the
// database. m_kunde and m_pferde are a customer and his horses, which the owner and horse checks
// below rely on.
class TestAuftragNeuUi : public TAuftragNeuTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { richteFormatEin(); }
    // QtTest runs init before and cleanup after every test function, so each test starts from what
    // richteAuftragNeuEin sets up.
    void init() { richteAuftragNeuEin(); }
    void cleanup() { raeumeAuftragNeuAuf(); }

    void ausDemHauptmenue()
    {
        // The command must be available and must belong to billing; ohneRechtKeinDialog checks the
        // other side, where missing billing rights refuse it.
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuNewAuftrag")));
        QVERIFY(modulDesBefehls(QStringLiteral("mnuNewAuftrag")) == TModul::Abrechnung);
        bool gesehen = false;
        // The dialog is modal, so its checks are registered before the command runs and execute
        // while it is open. gesehen proves that the callback ran at all.
        beimModalenDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* d) {
            gesehen = true;
            // Opened from the menu, the dialog has no origin, so no party is preselected.
            QVERIFY(d->sUrsprung.isEmpty());
            // All customers, none chosen; every horse in the horse combo.
            QCOMPARE(d->cmbKunde_o_Lief->currentIndex(), -1);
            // The customer combo holds exactly the customers that are neither deactivated nor in
            // the bin; ifnull counts a NULL deaktiv as active.
            QCOMPARE(d->cmbKunde_o_Lief->count(), int(wert(QStringLiteral(
                "SELECT COUNT(*) FROM besitzer WHERE ifnull(deaktiv, 0) <> 1 AND papierkorb = 0"))));
            QVERIFY(d->cmbPferd->count() > 100);
            QCOMPARE(d->Label1->text(), QStringLiteral("Kunde"));
            QCOMPARE(d->cmbTyp->currentText(), QStringLiteral("Rechnung"));
            QCOMPARE(d->editBezeichnung->text(), QStringLiteral("Rechnung"));
            QCOMPARE(d->cmbDauer->currentText(), QStringLiteral("0.30h"));
            QCOMPARE(d->cmbDauer->count(), 48);
            // The default date is 5 July 2025, the day kTag stands for in the tests below.
            QCOMPARE(d->DateTimePicker1->date(), QDate(2025, 7, 5));
            QVERIFY(d->chkProfil->isChecked());
            // OK without a party says so and keeps the dialog open.
            d->btnOK->click();
            // TTestDialoge records message texts instead of showing them; value(0) is the first
            // text, or an empty string if none came.
            QCOMPARE(dynamic_cast<TTestDialoge&>(dialoge()).texte().value(0), QStringLiteral("Suchen Sie erst einen Kunden aus!"));
            QVERIFY(d->isVisible());
            // Typing a name chooses the customer and offers his horses.
            QTest::keyClicks(d->cmbKunde_o_Lief, QStringLiteral("klei"));
            QVERIFY(d->cmbKunde_o_Lief->klartext().startsWith(QStringLiteral("Klein, ")));
            // The horse list shows only the customer's horses through verbind that are neither
            // binned nor deactivated, so the query repeats that filter with the chosen party as
            // ?1.
            QCOMPARE(d->lstvQuelle->anzahl(),
                     int(wert(QStringLiteral("SELECT COUNT(*) FROM verbind v JOIN pferd p ON p.id = v.pferdindex "
                                             "WHERE v.besitzerindex = ?1 AND p.papierkorb = 0 AND ifnull(p.deaktiv, 0) = 0"),
                              {d->partei()})));
            QVERIFY(d->lstvQuelle->anzahl() > 0);
            // Cancel closes the dialog, and the count after the command proves that nothing
            // reached auftrag.
            d->btnAbbruch->click();
        });
        const qint64 vorher = wert(QStringLiteral("SELECT COUNT(*) FROM auftrag"));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuNewAuftrag")));
        QVERIFY(gesehen);
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM auftrag")), vorher);
    }

    void ohneRechtKeinDialog()
    {
        nRechte = 1 | 2;  // horses and addresses, no billing
        // The command returns false and opens no dialog; the message it gives starts with the
        // missing permission.
        QVERIFY(!fuehreBefehlAus(QStringLiteral("mnuNewAuftrag"), QStringLiteral("besitzer;1")));
        QVERIFY(dynamic_cast<TTestDialoge&>(dialoge()).texte().value(0).startsWith(QStringLiteral("Keine Berechtigung")));
    }

    // From a horse: its owner is the party and the horse already stands in
    // the order's list with the chosen date.
    void vomPferd()
    {
        const int kunde = m_kunde;
        const QList<int>& pferde = m_pferde;
        TfrmAuftragNeu d;
        // The origin is set before show, where the dialog reads it; "pferd;<id>" names the horse,
        // here the customer's second one.
        d.sUrsprung = QStringLiteral("pferd;%1").arg(pferde[1]);
        d.show();
        QCOMPARE(d.partei(), kunde);
        QCOMPARE(d.cmbPferd->currentData().toInt(), pferde[1]);
        // Column 1 of the order's list holds the horse id and column 3 the date, 05.07.2025 being
        // the default day.
        QCOMPARE(d.lstvZiel->topLevelItemCount(), 1);
        QCOMPARE(d.lstvZiel->topLevelItem(0)->text(1).toInt(), pferde[1]);
        QCOMPARE(d.lstvZiel->topLevelItem(0)->text(3), QStringLiteral("05.07.2025"));
    }

    // The horse combo chooses the horse's owner as the party.
    void pferdWaehltBesitzer()
    {
        const int kunde = m_kunde;
        const QList<int>& pferde = m_pferde;
        TfrmAuftragNeu d;
        d.show();
        const int i = d.cmbPferd->findData(pferde[0]);
        d.cmbPferd->setCurrentIndex(i);
        // As in waehleTyp, the signal is emitted by hand because setting the index doesn't emit
        // activated.
        d.cmbPferd->activated(i);
        QCOMPARE(d.partei(), kunde);
        // The owner's horses fill the source list, and the chosen horse is selected there.
        QCOMPARE(d.lstvQuelle->gewaehlteId(), pferde[0]);
        // The sort button switches the horse combo's order and then shows "P"; the chosen horse
        // must stay current across the re-sort.
        d.btnSortPferdStall->click();
        QCOMPARE(d.btnSortPferdStall->text(), QStringLiteral("P"));
        QCOMPARE(d.cmbPferd->currentData().toInt(), pferde[0]);
    }

    // The first free quarter hour of the day, the day's appointments and
    // their links that take an appointment's end as the time.
    void freieZeitUndTagesTermine()
    {
        TfrmAuftragNeu d;
        d.show();
        // freieZeit works out the first free quarter hour from the same database, so the dialog's
        // default time must match it whatever the demo data holds.
        const TFreieZeit frei = freieZeit(*DBase, kTag);
        QCOMPARE(d.cmbUhrzeit->currentText(), frei.uhrzeit);
        const QString liste = d.HTMListbox1->toPlainText();
        QVERIFY(liste.contains(QStringLiteral("Hier klicken für Termin um")));
        QCOMPARE(d.Label12->text(), QStringLiteral("Eingetragene Termine am 05.07.2025"));
        // A "zeit:" link sets the time, shown without its seconds; the "kunde;" link that follows
        // leaves the time as it was.
        d.HTMListbox1AnchorClick(QStringLiteral("zeit:13:40:00"));
        QCOMPARE(d.cmbUhrzeit->currentText(), QStringLiteral("13:40"));
        d.HTMListbox1AnchorClick(QStringLiteral("kunde;3"));
        QCOMPARE(d.cmbUhrzeit->currentText(), QStringLiteral("13:40"));

        // A day taken from six in the morning to ten to midnight has no free time.
        const double voll = kTag + 10;
        // beginn holds the day number that zahlZuSql writes into the SQL text, while beginnzeit
        // and endezeit hold times as fractions of a day.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, beginn, beginnzeit, endezeit, thema, papierkorb) "
                                           "VALUES (900001, %1, 0.25, 0.993, 'voll', 0)")
                                .arg(zahlZuSql(voll)));
        // setzeDatum reloads the time and the appointment list for the new day; with nothing free,
        // the time falls back to 00:00 and the list says so.
        d.setzeDatum(voll);
        QCOMPARE(d.cmbUhrzeit->currentText(), QStringLiteral("00:00"));
        QVERIFY(d.HTMListbox1->toPlainText().contains(QStringLiteral("kein Termin mehr frei")));
    }

    // A profile line whose article is gone: the order is made from the rest,
    // and the dialog names the missing item with its horse.
    void fehlenderProfilPostenWirdGenannt()
    {
        const int pferd = m_pferde[0];
        // A profile row of type 2 for the horse points at article 999999. The check relies on the
        // catalogue having no article with that number, which the message then names.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindprofil (id, kdindex, pferdindex, typ, \"index\", anzahl) "
                                           "VALUES (990001, 0, %1, 2, 999999, 1)")
                                .arg(pferd));
        const QString name = abfrageText(QStringLiteral("SELECT name FROM pferd WHERE id = ?1"), {pferd});
        TfrmAuftragNeu d;
        // zeigeFuerKunden shows the dialog for a customer whose horses include m_pferde[0], so
        // that horse can be picked from the source list.
        zeigeFuerKunden(d);
        d.lstvQuelle->waehleId(pferd);
        d.btnHinzu->click();
        // The profile box is ticked so the profile rows are copied into the new order; the unknown
        // article is reported instead of stopping the order.
        d.chkProfil->setChecked(true);
        d.btnOK->click();
        // OK still creates the order, and the message names the lost article followed by the
        // horse's name after the dash.
        QVERIFY(d.nNeuerAuftrag > 0);
        const QString text = dynamic_cast<TTestDialoge&>(dialoge()).texte().value(0);
        QVERIFY2(text.startsWith(QStringLiteral("Diesen Posten eines Profils gibt es im Katalog nicht mehr; er fehlt im neuen Vorgang:")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("Artikel 999999 – ") + name), qPrintable(text));
    }

    void angebotHatSeinPraefix()
    {
        TfrmAuftragNeu d;
        zeigeFuerKunden(d);
        // Choosing the type also sets the description to the type's name.
        waehleTyp(d, QStringLiteral("Angebot"));
        QCOMPARE(d.editBezeichnung->text(), QStringLiteral("Angebot"));
        d.btnOK->click();
        QVERIFY(d.nNeuerAuftrag > 0);
        // Offers get numbers starting with "ANG", while the invoice in okLegtAuftragAn gets "AUF".
        QVERIFY(abfrageText(QStringLiteral("SELECT auftragsnr FROM auftrag WHERE id = ?1"), {d.nNeuerAuftrag})
                    .startsWith(QStringLiteral("ANG")));
        QCOMPARE(abfrageText(QStringLiteral("SELECT sAuftyp FROM auftrag WHERE id = ?1"), {d.nNeuerAuftrag}), QStringLiteral("Angebot"));
        // Without horses the order still has its one horse link.
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM vbauftragpferd WHERE nauftragindex = ?1 AND npferdindex = 0"),
                      {d.nNeuerAuftrag}),
                 1);
    }

    // "Bestellung an Lieferant" lists the suppliers and hides what belongs
    // to customers; another type brings the customers back.
    void bestellungAnLieferant()
    {
        const int kunde = m_kunde;
        const QList<int>& pferde = m_pferde;
        TfrmAuftragNeu d;
        zeigeFuerKunden(d);
        // Before the switch the customer's horses are listed, so the empty list after it shows
        // that the switch cleared them.
        QVERIFY(d.lstvQuelle->anzahl() > 0);
        waehleTyp(d, QStringLiteral("Bestellung an Lieferant"));
        // In supplier mode the label and the combo turn to suppliers; the count leaves out id 0
        // and binned suppliers.
        QVERIFY(d.istLieferantenModus());
        QCOMPARE(d.Label1->text(), QStringLiteral("Lieferant"));
        QCOMPARE(d.cmbKunde_o_Lief->count(), int(wert(QStringLiteral("SELECT COUNT(*) FROM lieferant WHERE id <> 0 AND papierkorb = 0"))));
        // Every control that only serves customers must be hidden: the new-customer button and the
        // open items button, label and shape.
        for (QWidget* w : std::initializer_list<QWidget*>{d.btnKundeNeu, d.btnOP, d.lblOP, d.shpOP})
            QVERIFY(w->isHidden());
        QCOMPARE(d.lstvQuelle->anzahl(), 0);
        // A new horse needs a customer, so in supplier mode this button only gives the message.
        d.btnPferdNeu->click();
        QCOMPARE(dynamic_cast<TTestDialoge&>(dialoge()).texte().value(0), QStringLiteral("Binden Sie zuerst einen Kunden an!"));

        // The supplier is looked up by name in the demo data; choosing him still lists no horses.
        const int lieferant = int(wert(QStringLiteral("SELECT id FROM lieferant WHERE name = 'Equi-Huf Handels GmbH'")));
        d.cmbKunde_o_Lief->setCurrentIndex(d.cmbKunde_o_Lief->findData(lieferant));
        QCOMPARE(d.lstvQuelle->anzahl(), 0);
        d.btnOK->click();
        QVERIFY(d.nNeuerAuftrag > 0);
        // The supplier's id is stored in besitzerindex, the column customers use too, and his name
        // goes into adresse.
        QCOMPARE(wert(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = ?1"), {d.nNeuerAuftrag}), lieferant);
        QCOMPARE(abfrageText(QStringLiteral("SELECT adresse FROM auftrag WHERE id = ?1"), {d.nNeuerAuftrag}),
                 QStringLiteral("Equi-Huf Handels GmbH"));

        // A second dialog, opened for the customer, checks that switching to supplier mode and
        // back restores the customer from the origin, with his horses and the new-customer button.
        TfrmAuftragNeu zurueck;
        zurueck.sUrsprung = QStringLiteral("besitzer;%1").arg(kunde);
        zurueck.show();
        waehleTyp(zurueck, QStringLiteral("Bestellung an Lieferant"));
        waehleTyp(zurueck, QStringLiteral("Rechnung"));
        QVERIFY(!zurueck.istLieferantenModus());
        QCOMPARE(zurueck.Label1->text(), QStringLiteral("Kunde"));
        QVERIFY(!zurueck.btnKundeNeu->isHidden());
        QCOMPARE(zurueck.partei(), kunde);
        QCOMPARE(zurueck.lstvQuelle->anzahl(), pferde.size());
    }

    // The terms of the chosen payment kind.
    void zahlungsbedingung()
    {
        // Payment kind 4 is pointed at discount row 3; kind 9 is new and points at the new row 7,
        // whose percentage is negative.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE zzahlungsart SET nskonto = 3 WHERE nid = 4"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zskonto (nID, text, tage, betrag, prozent) VALUES (7, 'Kredit', 30, 0, -1.5)"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zzahlungsart (nid, text, nskonto) VALUES (9, 'Ziel', 7)"));
        TfrmAuftragNeu d;
        d.show();
        const auto waehle = [&](int nid) { d.cmbZahlungsart->setCurrentIndex(d.cmbZahlungsart->findData(nid)); };
        // Kind 1 hides the days field and reads "sofort".
        waehle(1);
        QVERIFY(d.editSkontoTage->isHidden());
        QCOMPARE(d.lblSkontoTage->text(), QStringLiteral("sofort"));
        waehle(4);
        // With kind 4 the dialog shows the days and percent of discount row 3 from the demo data,
        // and that row's text in lblZKond.
        QCOMPARE(d.editSkontoTage->text(), QStringLiteral("8"));
        QCOMPARE(d.lblSkontoTage->text(), QStringLiteral("Tage"));
        QCOMPARE(d.editSkontoProzent->text(), QStringLiteral("2"));
        QCOMPARE(d.lblSkontoProzent->text(), QStringLiteral("%"));
        QCOMPARE(d.lblZKond->text(), QStringLiteral("Skonto"));
        waehle(9);
        // The stored -1.5 is shown without its sign and with a decimal comma, and lblZKond takes
        // the row's own text.
        QCOMPARE(d.editSkontoProzent->text(), QStringLiteral("1,5"));
        QCOMPARE(d.lblZKond->text(), QStringLiteral("Kredit"));
    }

    // OK: the order with its horses, their shoeing dates and the planner
    // appointment, the profile choice kept, and the orders window opened on
    // the new order's day.
    void okLegtAuftragAn()
    {
        const int kunde = m_kunde;
        const QList<int>& pferde = m_pferde;
        // Counted first, so the check after OK proves that exactly one appointment was added.
        const qint64 termineVorher = wert(QStringLiteral("SELECT COUNT(*) FROM termine"));
        TfrmAuftragNeu d;
        zeigeFuerKunden(d);
        d.lstvQuelle->waehleId(pferde[0]);
        d.btnHinzu->click();
        d.lstvQuelle->waehleId(pferde[1]);
        d.btnHinzu->click();
        // 8 July is kTag + 3, since kTag is 5 July; termin and the horses' dates below must carry
        // that day number.
        d.DateTimePicker1->setDate(QDate(2025, 7, 8));
        d.cmbUhrzeit->setCurrentText(QStringLiteral("14:15"));
        // Index 3 of the duration combo gives the hour that the appointment spans below, 14:15 to
        // 15:15.
        d.cmbDauer->setCurrentIndex(3);
        d.cmbMitarbeiter->setCurrentIndex(d.cmbMitarbeiter->findData(2));
        // The second tab holds price level, payment kind and account; the bild test shows the same
        // tab with these controls.
        d.TabSet1->setCurrentIndex(1);
        d.cmbPreisStufe->setCurrentIndex(d.cmbPreisStufe->findData(3));
        d.cmbZahlungsart->setCurrentIndex(d.cmbZahlungsart->findData(2));
        // With rbKonto chosen, the account text is stored as the integer 8400 in nkonto.
        d.rbKonto->setChecked(true);
        d.editKonto->setText(QStringLiteral("8400"));
        // The quotes check that the description is stored exactly as typed.
        d.editBezeichnung->setText(QStringLiteral("Ihre Rechnung \"Sommer\""));
        // Unticking the profile box is remembered in the ini file under frmAuftrag/fuelleProfil,
        // which is checked below.
        d.chkProfil->setChecked(false);
        d.btnOK->click();

        // OK closes the dialog as accepted, and nNeuerAuftrag holds the new order's id.
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const qint64 id = d.nNeuerAuftrag;
        QVERIFY(id > 0);
        const auto a = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {id});
        QVERIFY(a->feldAlsText("auftragsnr").startsWith(QStringLiteral("AUF")));
        QCOMPARE(a->feldAlsInt("besitzerindex"), kunde);
        QCOMPARE(a->feldAlsFloat("termin"), kTag + 3);
        QCOMPARE(zeitZuText(a->feldAlsFloat("uhrzeit")), QStringLiteral("14:15"));
        QCOMPARE(a->feldAlsInt("auftragstyp"), 10);
        QCOMPARE(a->feldAlsText("bezeichnung"), QStringLiteral("Ihre Rechnung \"Sommer\""));
        QCOMPARE(a->feldAlsInt("mitarbeiterindex"), 2);
        QCOMPARE(a->feldAlsInt("npreisstufe"), 3);
        QCOMPARE(a->feldAlsInt("bezahltwie"), 2);
        QCOMPARE(a->feldAlsInt("nkonto"), 8400);
        QCOMPARE(a->feldAlsInt("abgerechnet"), 0);
        QCOMPARE(a->feldAlsText("erstelltvon"), QStringLiteral("quosk"));

        // One link per chosen horse and no extra one with horse 0, unlike the order without horses
        // in angebotHatSeinPraefix.
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM vbauftragpferd WHERE nauftragindex = ?1"), {id}), 2);
        for (int pferd : {pferde[0], pferde[1]}) {
            // The CAST drops any time part, so the day number can be compared with kTag + 3; each
            // horse's last shoeing date moves to the order's day as well.
            QCOMPARE(wert(QStringLiteral("SELECT CAST(termin AS INTEGER) FROM vbauftragpferd WHERE nauftragindex = ?1 "
                                         "AND npferdindex = ?2"),
                          {id, pferd}),
                     qint64(kTag + 3));
            QCOMPARE(wert(QStringLiteral("SELECT CAST(letzterbeschlag AS INTEGER) FROM pferd WHERE id = ?1"), {pferd}),
                     qint64(kTag + 3));
        }
        // The planner appointment of the order, from 14:15 for an hour.
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM termine")), termineVorher + 1);
        // The appointment is found through nvorgang, its link to the order; istEnde being false
        // means that such a row exists.
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM termine WHERE nvorgang = ?1"), {id});
        QVERIFY(!t->istEnde());
        QCOMPARE(zeitZuText(t->feldAlsFloat("beginnzeit")), QStringLiteral("14:15"));
        QCOMPARE(zeitZuText(t->feldAlsFloat("endezeit")), QStringLiteral("15:15"));
        QCOMPARE(t->feldAlsInt("nMitarbeiter"), 2);

        // The default of 1 passed to liesInt means that only a 0 written by the dialog passes.
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("frmAuftrag"), QStringLiteral("fuelleProfil"), 1), 0);
        // The orders window shows July 2025 with the new order open in its detail.
        QVERIFY(frmAuftrag);
        // listenStand is static and records what the orders window shows: the new order on
        // 8.7.2025, with no context text.
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, id);
        QCOMPARE(TfrmAuftrag::listenStand().anzeigeDatum, QStringLiteral("T"));
        QCOMPARE(TfrmAuftrag::listenStand().tag, 8);
        QCOMPARE(TfrmAuftrag::listenStand().monat, 7);
        QCOMPARE(TfrmAuftrag::listenStand().jahr, 2025);
        QVERIFY(TfrmAuftrag::listenStand().kontext.text().isEmpty());
        // The month combo's index equals the month number: July is 7 here, as September is 9 in
        // ausDemAuftragsfenster.
        QCOMPARE(kindMitName<QComboBox>(frmAuftrag->liste(), "cmbMonat")->currentIndex(), 7);
        QCOMPARE(kindMitName<QComboBox>(frmAuftrag->liste(), "cmbJahr")->currentText(), QStringLiteral("2025"));
        QCOMPARE(auftragsListe(frmAuftrag)->gewaehlteId(), int(id));
        QCOMPARE(frmAuftrag->nAnsicht, 0);
        // The detail's order number matches the stored one, so the detail holds the new order.
        QCOMPARE(kindMitName<QLineEdit>(frmAuftrag->detail(), "editAuftragsNr")->text(), a->feldAlsText("auftragsnr"));
    }

    // An order for a shoeing appointment ("jetzt einen Vorgang anlegen"):
    // the customer's price level, payment kind and staff member reach the
    // order, and with them the payment kind's condition; with two owners
    // the one the user chooses brings his.
    void ausEinemTerminMitKundenVorgaben_data()
    {
        // Two rows: the horse's only owner, or a second owner added so the user has to choose.
        QTest::addColumn<int>("besitzer");
        QTest::newRow("ein Besitzer") << 1;
        QTest::newRow("zwei Besitzer") << 2;
    }
    void ausEinemTerminMitKundenVorgaben()
    {
        QFETCH(int, besitzer);
        const int pferd = m_pferde[0];
        const int kunde = m_kunde;
        // The horse's other owners are removed first, so the "ein Besitzer" row really has just
        // one.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM verbind WHERE pferdindex = %1 AND besitzerindex <> %2").arg(pferd).arg(kunde));
        int zweiter = 0;
        if (besitzer == 2) {
            // A second owner whose defaults the user's choice must bring.
            zweiter = int(wert(QStringLiteral("SELECT MIN(id) FROM besitzer WHERE id > 0 AND id <> ?1 AND papierkorb = 0"), {kunde}));
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (%1, %2, %3)")
                                    .arg(DBase->naechsteId(QStringLiteral("verbind")))
                                    .arg(pferd)
                                    .arg(zweiter));
        }
        const int gemeint = besitzer == 2 ? zweiter : kunde;
        // The defaults are written to the owner this row means, so the values checked in the
        // dialog and in the order come from him.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET preisstufe = 3, zahlungsweise = 2, mitarbeiterid = 2 WHERE id = %1")
                                .arg(gemeint));
        const int terminId = DBase->naechsteId(QStringLiteral("termine"));
        // The shoeing appointment lies on kTag + 2 with origin 'pferd' and the horse; nvorgang 0
        // means it has no order yet, and the command fills it in. beginnzeit 0.4375 of a day is
        // 10:30, the time handed to the command.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, beginn, ende, beginnzeit, endezeit, thema, ursprung, npferd, "
                                           "nvorgang, nhufprotokoll, papierkorb) VALUES (%1, %2, %2, 0.4375, 0.458333, 'Beschlag', "
                                           "'pferd', %3, 0, 0, 0)")
                                .arg(terminId)
                                .arg(kTag + 2)
                                .arg(pferd));
        bool gesehen = false;
        // The callback runs while the command's modal dialog is open.
        beimModalenDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* d) {
            gesehen = true;
            if (besitzer == 2) {
                // With two owners the dialog preselects none; choosing the second owner loads his
                // defaults.
                QCOMPARE(d->cmbKunde_o_Lief->currentIndex(), -1);
                d->cmbKunde_o_Lief->setCurrentIndex(d->cmbKunde_o_Lief->findData(zweiter));
            }
            QCOMPARE(d->partei(), gemeint);
            QCOMPARE(d->cmbPreisStufe->currentData().toInt(), 3);
            QCOMPARE(d->cmbZahlungsart->currentData().toInt(), 2);
            QCOMPARE(d->cmbMitarbeiter->currentData().toInt(), 2);
            // The horse offered by its name and id; the order's row by its name.
            const QString name = DBase->oeffneAbfrage(QStringLiteral("SELECT name FROM pferd WHERE id = ?1"), {pferd})
                                     ->feldAlsText("name");
            QCOMPARE(d->lstvQuelle->anzahl(), 1);
            QCOMPARE(d->lstvQuelle->gewaehlteId(), pferd);
            // The source row shows the name, two spaces and the id in brackets, e.g. "Name  (12)"
            // for horse 12; the order's list shows only the name.
            QCOMPARE(d->lstvQuelle->gewaehlterText(0), name + QStringLiteral("  (%1)").arg(pferd));
            // Saves a picture of the dialog as it stands, for a look at it.
            speichereBild(d, QStringLiteral("auftragneu_termin.png"));
            QVERIFY(d->lstvQuelle->waehleId(pferd));
            d->btnHinzu->click();
            QCOMPARE(d->lstvZiel->topLevelItemCount(), 1);
            QCOMPARE(d->lstvZiel->topLevelItem(0)->text(0), name);
            d->btnOK->click();
        });
        // vorgangZuTerminKontext packs the appointment id, time, horse and day into the command's
        // context.
        QVERIFY(fuehreBefehlAus(QStringLiteral("vorgangZuTermin"),
                                vorgangZuTerminKontext(terminId, QStringLiteral("10:30"), pferd, kTag + 2)));
        QVERIFY(gesehen);
        // The new order's id is read back from the appointment, which proves that the two are
        // linked.
        const qint64 id = wert(QStringLiteral("SELECT nvorgang FROM termine WHERE id = ?1"), {terminId});
        QVERIFY(id > 0);
        const auto a = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {id});
        QCOMPARE(a->feldAlsInt("besitzerindex"), gemeint);
        QCOMPARE(a->feldAlsInt("npreisstufe"), 3);
        QCOMPARE(a->feldAlsInt("bezahltwie"), 2);
        QCOMPARE(a->feldAlsInt("mitarbeiterindex"), 2);
        // The condition loaded for the order must carry the days of the discount row that payment
        // kind 2 points to; requiring a nonzero value keeps the comparison from passing on empty
        // data.
        const TZahlungskond kond = ladeAbrechnungsKond(*DBase, id);
        QCOMPARE(kond.tage, int(wert(QStringLiteral("SELECT tage FROM zskonto, zzahlungsart WHERE zzahlungsart.nid = 2 "
                                                   "AND zskonto.nid = zzahlungsart.nskonto"))));
        QVERIFY(kond.tage != 0);
        // No second appointment: the order belongs to this one.
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM termine WHERE nvorgang = ?1"), {id}), 1);
        // The orders window shows the condition's days.
        QVERIFY(frmAuftrag);
        // The detail shows those days as plain digits.
        QCOMPARE(kindMitName<QLineEdit>(frmAuftrag->detail(), "editSkontoTage")->text(), QString::number(kond.tage));
    }

    // "NEU" of the orders window: the dialog of origin "Vorgang", and OK
    // brings the same window to the new order's month with the order open.
    void ausDemAuftragsfenster()
    {
        // The orders window is opened first; its own menu entry then opens the dialog.
        TfrmAuftrag* fenster = oeffneAuftraege();
        QVERIFY(fenster);
        QString ursprung;
        qint64 neu = 0;
        beimModalenDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* d) {
            ursprung = d->sUrsprung;
            // Typing "klei" picks a customer, as in ausDemHauptmenue.
            QTest::keyClicks(d->cmbKunde_o_Lief, QStringLiteral("klei"));
            QVERIFY(d->partei() > 0);
            d->DateTimePicker1->setDate(QDate(2025, 9, 2));
            d->btnOK->click();
            neu = d->nNeuerAuftrag;
        });
        // Entry 3 of menu 0 is the window's "NEU"; the callback runs while the dialog it opens is
        // modal.
        fenster->menueGeklickt(0, 3);
        QCOMPARE(ursprung, QStringLiteral("Vorgang"));
        QVERIFY(neu > 0);
        // The global frmAuftrag still points at the same window, which has turned to September and
        // selected the new order.
        QCOMPARE(frmAuftrag.data(), fenster);
        QCOMPARE(kindMitName<QComboBox>(fenster->liste(), "cmbMonat")->currentIndex(), 9);
        QCOMPARE(auftragsListe(fenster)->gewaehlteId(), int(neu));
        QCOMPARE(fenster->nAnsicht, 0);
    }

    // F2 in the orders window opens the new-order dialog, also while an
    // order is loaded in the detail.
    void f2NachDemLaden()
    {
        // The lowest order id in use; zahl returns the query's single value.
        const qint64 id = zahl(*DBase, QStringLiteral("SELECT MIN(id) FROM auftrag WHERE id > 0 AND papierkorb = 0"));
        QVERIFY(id > 0);
        // Opens the window on that order, then loads it into the detail again before F2 is
        // pressed.
        TfrmAuftrag* fenster = oeffneAuftraege({TAuftragKontextArt::PferdAuftrag, id}, id);
        QVERIFY(fenster);
        fenster->ladeAuftrag(id);
        QString ursprung;
        beimModalenDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* d) {
            ursprung = d->sUrsprung;
            d->btnAbbruch->click();
        });
        // F2 is sent to the window itself.
        QTest::keyClick(fenster, Qt::Key_F2);
        QCOMPARE(ursprung, QStringLiteral("Vorgang"));
    }

    // Another window turns the open orders window to something else (a
    // customer's orders, a new order) while it holds an unsaved change: it
    // asks first. "Ja" saves the change into its own order, "Nein" drops it,
    // and both then show what was asked for; "Abbrechen" keeps the order
    // and the change, which a later save writes into that order.
    void offenerAuftragFragtVorDemWechsel_data()
    {
        // Six rows: the switch comes from a customer's orders or from a new order, each combined
        // with the three answers.
        QTest::addColumn<bool>("neuerVorgang");
        QTest::addColumn<int>("antwort");
        const std::pair<const char*, TAntwort> antworten[] = {
            {"Ja", TAntwort::Ja}, {"Nein", TAntwort::Nein}, {"Abbrechen", TAntwort::Abbrechen}};
        for (const bool neu : {false, true})
            for (const auto& [name, antwort] : antworten)
                QTest::addRow("%s, %s", neu ? "neuer Vorgang" : "Kunde", name) << neu << int(antwort);
    }
    void offenerAuftragFragtVorDemWechsel()
    {
        QFETCH(bool, neuerVorgang);
        QFETCH(int, antwort);
        // The newest unbilled order of another customer, so turning to m_kunde's orders really
        // leaves it.
        const qint64 auftrag = wert(QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = 0 AND papierkorb = 0 "
                                                   "AND besitzerindex <> ?1 ORDER BY id DESC LIMIT 1"),
                                    {m_kunde});
        TfrmAuftrag* f = oeffneAuftraege({TAuftragKontextArt::PferdAuftrag, auftrag}, auftrag);
        QVERIFY(f);
        f->show();
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, auftrag);
        auto* bezeichnung = kindMitName<QLineEdit>(f->detail(), "editBezeichnung");
        // The expected description is the old one with " getippt" appended, as typed below.
        const QString getippt = bezeichnung->text() + QStringLiteral(" getippt");
        // Focus comes first so the key clicks land in the field and mark the window as changed.
        bezeichnung->setFocus();
        QTest::keyClicks(bezeichnung, QStringLiteral(" getippt"));
        QVERIFY(f->bGeaendert);
        auto& d = dynamic_cast<TTestDialoge&>(dialoge());
        // The answer is queued before the switch, so the question gets it at once; d.fragen
        // records the question that was asked.
        d.antworten.enqueue(TAntwort(antwort));
        const bool bleibt = TAntwort(antwort) == TAntwort::Abbrechen;
        if (neuerVorgang) {
            beimModalenDialog<TfrmAuftragNeu>([](TfrmAuftragNeu* n) {
                QTest::keyClicks(n->cmbKunde_o_Lief, QStringLiteral("klei"));
                n->btnOK->click();
            });
            QVERIFY(fuehreBefehlAus(QStringLiteral("mnuNewAuftrag")));
        } else {
            // The call returns null after Abbrechen, when the window stays on its order.
            QCOMPARE(oeffneAuftraege({TAuftragKontextArt::Kunde, m_kunde}) != nullptr, !bleibt);
        }
        QCOMPARE(d.fragen, QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
        // Ja saves the text into the open order only; Nein and Abbrechen write it nowhere, and no
        // other order ever gets it.
        const QString mitGetipptem = QStringLiteral("SELECT COUNT(*) FROM auftrag WHERE bezeichnung = ?1");
        QCOMPARE(wert(mitGetipptem + QStringLiteral(" AND id = ?2"), {getippt, auftrag}),
                 TAntwort(antwort) == TAntwort::Ja ? 1 : 0);
        QCOMPARE(wert(mitGetipptem + QStringLiteral(" AND id <> ?2"), {getippt, auftrag}), 0);
        // After Ja or Nein the change flag is cleared and the window shows something else.
        if (!bleibt) {
            QVERIFY(!f->bGeaendert);
            QVERIFY(TfrmAuftrag::listenStand().auftragId != auftrag);
            return;
        }
        // After Abbrechen the window keeps its order and the typed text; saving then writes it
        // into that order and nowhere else.
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, auftrag);
        QCOMPARE(bezeichnung->text(), getippt);
        QVERIFY(f->bGeaendert);
        QVERIFY(f->speichereAuftrag());
        QCOMPARE(wert(mitGetipptem + QStringLiteral(" AND id = ?2"), {getippt, auftrag}), 1);
        QCOMPARE(wert(mitGetipptem + QStringLiteral(" AND id <> ?2"), {getippt, auftrag}), 0);
    }

    // "Offene Posten" while the open items show another customer in the
    // work area: that window turns to this customer; no second window and
    // no empty frame stays behind.
    void offenePostenWechselnDenKunden()
    {
        // A local work area serves as the main area. The guard below clears the global pointer,
        // and as it is destroyed before bereich, the pointer never outlives the area.
        QMdiArea bereich;
        bereich.resize(1000, 700);
        bereich.show();
        mdiHauptbereich = &bereich;
        const auto ohneBereich = qScopeGuard([] { mdiHauptbereich = nullptr; });
        QList<int> kunden;
        auto zeilen = DBase->oeffneAbfrage(QStringLiteral("SELECT id FROM besitzer WHERE papierkorb = 0 ORDER BY id"));
        // Collects the first two customers by id that have open items; the test needs both.
        for (; !zeilen->istEnde() && kunden.size() < 2; zeilen->naechster())
            if (zaehleOffenePosten(*DBase, zeilen->feldAlsInt("id")) > 0) kunden << zeilen->feldAlsInt("id");
        QCOMPARE(kunden.size(), 2);
        // The filter makes the open items window start on the first customer.
        sMahnungFilter = TKontext{TKontextArt::Kunden, kunden[0]}.text();
        QPointer<QWidget> alt = oeffneArbeitsfenster(kFensterOffenePosten);
        QVERIFY(alt);
        const QStringList vorher = kundenDerOffenenPosten();
        beimModalenDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* d) {
            // The guard cancels the dialog on every way out of the callback, a failed QCOMPARE
            // included, so the modal dialog never stays open.
            const auto schliesse = qScopeGuard([d] { d->btnAbbruch->click(); });
            d->cmbKunde_o_Lief->setCurrentIndex(d->cmbKunde_o_Lief->findData(kunden[1]));
            QCOMPARE(d->partei(), kunden[1]);
            d->btnOP->click();
        });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuNewAuftrag")));
        // Lets queued events run, such as closing a frame, before the windows are counted.
        QApplication::processEvents();
        // The same window is still the open one and visible, and the area holds just one
        // subwindow.
        QCOMPARE(offenesArbeitsfenster(kFensterOffenePosten), alt.data());
        QVERIFY(alt->isVisible());
        QCOMPARE(bereich.subWindowList().size(), 1);
        const QStringList nachher = kundenDerOffenenPosten();
        QVERIFY(!nachher.isEmpty());
        QCOMPARE(nachher.size(), 1);
        // The window now lists one customer, and not the one it started with.
        QVERIFY(nachher != vorher);
    }

    // Bad input: an account that is no number, a time that is no time;
    // nothing is written and the dialog stays open.
    void falscheEingabenSchreibenNichts_data()
    {
        QTest::addColumn<QString>("konto");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("meldung");
        // Each row names its bad input and expects it in the message; the account row keeps a
        // valid time.
        QTest::newRow("Konto") << QStringLiteral("84x") << QStringLiteral("10:00") << QStringLiteral("84x");
        // With an empty konto the account radio button stays as it was, so only the time is wrong.
        QTest::newRow("Uhrzeit") << QString() << QStringLiteral("25:99") << QStringLiteral("25:99");
    }
    void falscheEingabenSchreibenNichts()
    {
        QFETCH(QString, konto);
        QFETCH(QString, zeit);
        QFETCH(QString, meldung);
        const qint64 vorher = wert(QStringLiteral("SELECT COUNT(*) FROM auftrag"));
        TfrmAuftragNeu d;
        zeigeFuerKunden(d);
        if (!konto.isEmpty()) {
            d.rbKonto->setChecked(true);
            d.editKonto->setText(konto);
        }
        d.cmbUhrzeit->setCurrentText(zeit);
        d.btnOK->click();
        // The dialog stays open, no id is set and no row is added.
        QVERIFY(d.isVisible());
        QCOMPARE(d.nNeuerAuftrag, 0);
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM auftrag")), vorher);
        QVERIFY(dynamic_cast<TTestDialoge&>(dialoge()).texte().value(0).contains(meldung));
    }

    // Cancelling from the orders window leaves no current order.
    void abbruchAusDenVorgaengen()
    {
        // A preset id shows that cancelling from the "Vorgang" origin resets it to -1.
        TfrmAuftrag::listenStand().auftragId = 5;
        TfrmAuftragNeu d;
        d.sUrsprung = QStringLiteral("Vorgang");
        d.show();
        // Cancel rejects the dialog.
        d.btnAbbruch->click();
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(-1));
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // New customer and new horse from the dialog, through the dialogs the
    // other windows register.
    void neuerKundeUndNeuesPferd()
    {
        const QList<int>& pferde = m_pferde;
        // Fixed ids for the rows that the registered dialogs insert.
        const int neuerKunde = 990001;
        const int neuesPferd = 990002;
        // registriereDialog puts these lambdas under "BesitzerNeu" and "PferdNeu", the names the
        // dialog calls; each inserts its rows and returns the new id.
        registriereDialog(QStringLiteral("BesitzerNeu"), TModul::Adressen, [&](QWidget*, int) {
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, papierkorb) VALUES (%1, 'Neumann', 'Nora', 0)")
                                    .arg(neuerKunde));
            return neuerKunde;
        });
        int fuerKunde = 0;
        // The horse dialog gets the current customer's id, recorded in fuerKunde, and links the
        // new horse to him.
        registriereDialog(QStringLiteral("PferdNeu"), TModul::Pferde, [&](QWidget*, int kunde) {
            fuerKunde = kunde;
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO pferd (id, name, papierkorb) VALUES (%1, 'Zorro', 0)").arg(neuesPferd));
            DBase->fuehreSqlAus(
                QStringLiteral("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (990003, %1, %2)").arg(neuesPferd).arg(kunde));
            return neuesPferd;
        });
        TfrmAuftragNeu d;
        d.show();
        // Without a party the new-horse button only gives the message.
        d.btnPferdNeu->click();
        QCOMPARE(dynamic_cast<TTestDialoge&>(dialoge()).texte().value(0), QStringLiteral("Binden Sie zuerst einen Kunden an!"));
        // A horse chosen in the combo is linked to the new customer too.
        const int i = d.cmbPferd->findData(pferde[0]);
        d.cmbPferd->setCurrentIndex(i);
        // Choosing a horse makes its owner the party; the new customer then replaces him, and the
        // horse is linked to the new customer too.
        d.cmbPferd->activated(i);
        d.btnKundeNeu->click();
        QCOMPARE(d.partei(), neuerKunde);
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM verbind WHERE pferdindex = ?1 AND besitzerindex = ?2"),
                      {pferde[0], neuerKunde}),
                 1);
        // The new customer's list holds just that linked horse.
        QCOMPARE(d.lstvQuelle->anzahl(), 1);
        // A new customer has no open items, so the button only reports that.
        QCOMPARE(d.lblOP->text(), QStringLiteral("keine OP's"));
        d.btnOP->click();
        QCOMPARE(dynamic_cast<TTestDialoge&>(dialoge()).texte().last(), QStringLiteral("Keine OP's!"));

        // Now that there is a party, the horse dialog is called for the new customer, and the new
        // horse joins both lists.
        d.btnPferdNeu->click();
        QCOMPARE(fuerKunde, neuerKunde);
        QCOMPARE(d.lstvQuelle->anzahl(), 2);
        QCOMPARE(d.lstvZiel->topLevelItemCount(), 1);
        QCOMPARE(d.lstvZiel->topLevelItem(0)->text(0), QStringLiteral("Zorro"));
    }

    // Dragging horses from the customer's list onto the order's list.
    void pferdeZiehen()
    {
        const QList<int>& pferde = m_pferde;
        TfrmAuftragNeu d;
        zeigeFuerKunden(d);
        // Every row of the source model goes into the drag data.
        QModelIndexList zeilen;
        for (int i = 0; i < d.lstvQuelle->anzahl(); ++i)
            zeilen << d.lstvQuelle->modell()->index(i, 0);
        // The events don't take the mime data, so the unique_ptr frees it after both events.
        std::unique_ptr<QMimeData> daten(d.lstvQuelle->modell()->mimeData(zeilen));
        // The enter event must be accepted before a drop counts; both go to the viewport, where
        // item views handle drag events.
        QDragEnterEvent betreten(QPoint(5, 5), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.lstvZiel->viewport(), &betreten);
        QVERIFY(betreten.isAccepted());
        QDropEvent ablegen(QPointF(5, 5), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d.lstvZiel->viewport(), &ablegen);
        // Each dragged horse becomes one row.
        QCOMPARE(d.lstvZiel->topLevelItemCount(), pferde.size());
        // A horse already in the order is listed once: copied again, its row is selected.
        QVERIFY(d.lstvQuelle->waehleId(pferde.first()));
        d.btnHinzu->click();
        QCOMPARE(d.lstvZiel->topLevelItemCount(), pferde.size());
        // Adding a horse already present selects its row instead of adding a second one.
        QCOMPARE(d.lstvZiel->currentItem()->text(1).toInt(), pferde.first());
    }

    // The dialog as the user sees it, for a look at it.
    void bild()
    {
        const QList<int>& pferde = m_pferde;
        TfrmAuftragNeu d;
        // One horse goes into the order and another stays selected in the source, so both lists
        // show content in the picture.
        zeigeFuerKunden(d);
        d.lstvQuelle->waehleId(pferde[0]);
        d.btnHinzu->click();
        d.lstvQuelle->waehleId(pferde[1]);
        // PRUEFE_BILD checks the dialog's picture against the named file; the list gives controls
        // by their object names.
        PRUEFE_BILD(&d, QStringLiteral("tarnisel_auftragneu.png"),
                    {"cmbKunde_o_Lief", "cmbTyp", "lstvQuelle", "lstvZiel", "DateTimePicker1", "cmbUhrzeit",
                     "HTMListbox1", "lblOP", "btnOK"});
        // Switches to the second tab for the pricing and payment controls.
        d.TabSet1->setCurrentIndex(1);
        PRUEFE_BILD(&d, QStringLiteral("tarnisel_auftragneu_erweitert.png"),
                    {"cmbPreisStufe", "cmbZahlungsart", "editBezeichnung", "editSkontoTage", "grpBoxWaehrung",
                     "rbWaehrung", "btnOK"});
    }
};

TARNISEL_TEST_MAIN(TestAuftragNeuUi)
#include "tst_auftragneuui.moc"
