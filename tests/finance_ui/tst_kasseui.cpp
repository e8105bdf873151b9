// The cash-book window on the demo database: the year and month views of the
// date tree, the jump to a customer, the current-day view's links to an
// entry and to a new income, the entry dialog saving through its controls
// and cancelling after a question, cancelling and copying in the list, the
// search page in every language, and the print requests it hands on.
#include "KasseFensterTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "kassenEintragU.h"
#include "uAllgemein.h"
#include "kassenListeU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDruckAnfrage.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uKassenDruck.h"
#include "uKassenModell.h"
#include "uDruckFunctions.h"
#include "uDruckLauf.h"
#include "uMandant.h"
#include "uMwStFelder.h"
#include "uHtmlDelegate.h"
#include "uReportAusgabe.h"
#include "uRechte.h"
#include "uReport.h"
#include "uSettings.h"
#include "uUhr.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"
#include "ufrmKalender.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QHeaderView>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

QTreeWidgetItem* knoten(QTreeWidget* baum, const QString& text)
{
    const QList<QTreeWidgetItem*> treffer = baum->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return treffer.isEmpty() ? nullptr : treffer.front();
}

}  // namespace

class TestKasseUi : public TKasseFensterTest {
    Q_OBJECT

    // A cash entry of the test's own, with only the columns given (every
    // other one NULL, as an earlier version left them): income, 1 July 2025.
    qint64 eigenerEintrag(double betrag, double satz, int waehrung, const QString& text = QStringLiteral("Testeinnahme"))
    {
        return fuegeDatensatzEin(db(), QStringLiteral("kasse"), QStringLiteral("id"),
                                 TDatensatz()
                                     .setze(QStringLiteral("neinaus"), 0)
                                     .setze(QStringLiteral("bezeichnung"), text)
                                     .setze(QStringLiteral("betrag"), betrag)
                                     .setze(QStringLiteral("mwst"), satz)
                                     .setze(QStringLiteral("waehrung"), waehrung)
                                     .setze(QStringLiteral("termin"), tagesnummerAusDatum(QDate(2025, 7, 1)))
                                     .setze(QStringLiteral("papierkorb"), 0));
    }
    // Every column of the entry, typed (quote()).
    QString kassenZeile(qint64 id)
    {
        QStringList spalten;
        db().leseSpaltennamen(QStringLiteral("kasse"), spalten, 1000);
        QStringList teile;
        for (const QString& spalte : spalten)
            teile << QStringLiteral("quote([%1])").arg(spalte);
        const auto t = db().oeffneAbfrage(
            QStringLiteral("SELECT %1 AS z FROM kasse WHERE id = %2").arg(teile.join(QStringLiteral("||'|'||"))).arg(id));
        return t->istEnde() ? QString() : t->feldAlsText(u"z");
    }

private Q_SLOTS:
    void jahrUndMonat()
    {
        TfrmKasse* f = oeffne();
        QVERIFY(f);
        QCOMPARE(f->pgcSeiten->currentIndex(), int(TfrmKasse::sDatum));
        f->cmbJahr->setCurrentText(QStringLiteral("2024"));
        f->tvDatum->setCurrentItem(knoten(f->tvDatum, QStringLiteral("Alle Monate")));
        TKassenModell* m = f->modell;
        QVERIFY(m->rowCount() > 100);
        QCOMPARE(m->data(m->index(0, kspBezeichnung), Qt::DisplayRole).toString(), QStringLiteral("Anfangsbestand"));
        QVERIFY(m->istTrenner(1));
        const TKassenListe& l = m->liste();
        QCOMPARE(l.modus, TKassenModus::Jahr);
        QVERIFY(l.datenZeilen > 50);
        QVERIFY(f->windowTitle().contains(QStringLiteral("< %1 > Einträge angezeigt").arg(l.datenZeilen)));
        // The count line counts the entries too, not the list's lines.
        QCOMPARE(f->lblAnzahl->text(), QStringLiteral("< %1 > Einträge angezeigt").arg(l.datenZeilen));
        QVERIFY(m->rowCount() > l.datenZeilen);
        // The closing row is shown, the totals row never; VAT lines close the list.
        bool endbestand = false;
        for (int z = 0; z < m->rowCount(); ++z) {
            const QString text = m->data(m->index(z, kspBezeichnung), Qt::DisplayRole).toString();
            endbestand = endbestand || text == QLatin1String("Endbestand");
            QVERIFY(text != QLatin1String("Ein_Aus"));
        }
        QVERIFY(endbestand);
        QVERIFY(m->data(m->index(m->rowCount() - 1, kspBezeichnung), Qt::DisplayRole).toString().contains(QStringLiteral("USt")));
        PRUEFE_BILD(f, QStringLiteral("kasse_jahr.png"), {"pgcSeiten", "cmbJahr", "tvDatum", "lstvKasse"});
        f->lstvKasse->scrollToBottom();
        PRUEFE_BILD(f, QStringLiteral("kasse_jahr_ende.png"), {"lstvKasse"});

        QTreeWidgetItem* maerz = knoten(f->tvDatum, aMonatsNamen[2]);
        f->tvDatum->setCurrentItem(maerz);
        QCOMPARE(m->liste().modus, TKassenModus::Monat);
        for (int z = 0; z < m->rowCount(); ++z)
            if (const aList* a = m->zeile(z); a && a->istDatensatz())
                QCOMPARE(datumAusTagesnummer(a->datum).month(), 3);
        TKassenAbfrage a;
        a.modus = TKassenModus::Monat;
        a.datum = tagesnummerAusDatum(QDate(2024, 3, 1));
        QCOMPARE(m->liste().endbestand(), fuelleKassenListe(db(), a).endbestand());
        // The opening row of March is no entry: a click opens nothing.
        f->oeffneEintrag(0);
        PRUEFE_BILD(f, QStringLiteral("kasse_monat.png"), {"tvDatum", "lstvKasse"});
    }

    // "Export" opens the program's export menu: the list as shown, its
    // separator lines left out, as CSV or HTML (Excel too, Word disabled).
    void exportAlsCsvUndHtml_data()
    {
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("CSV") << QStringLiteral("mnuExCSV") << QStringLiteral("kasse.csv") << QStringLiteral("Datum;");
        QTest::newRow("HTML") << QStringLiteral("mnuExHtml") << QStringLiteral("kasse.html") << QStringLiteral("<th>Datum</th>");
    }
    void exportAlsCsvUndHtml()
    {
        QFETCH(QString, punkt);
        QFETCH(QString, name);
        QFETCH(QString, kopf);
        TfrmKasse* f = oeffne();
        f->cmbJahr->setCurrentText(QStringLiteral("2024"));
        f->tvDatum->setCurrentItem(knoten(f->tvDatum, QStringLiteral("Alle Monate")));
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(name);
        TTestDialoge& dialoge = installiereTestDialoge();
        dialoge.dateien.enqueue(datei);
        QMenu* menue = f->btnExport->menu();
        QVERIFY(menue);
        QVERIFY(!menue->findChild<QAction*>(QStringLiteral("mnuExWord"))->isEnabled());
        menue->findChild<QAction*>(punkt)->trigger();
        QFile f2(datei);
        QVERIFY(f2.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(f2.readAll());
        QVERIFY(inhalt.contains(kopf));
        QVERIFY(inhalt.contains(QStringLiteral("Anfangsbestand")));
        QVERIFY(inhalt.contains(QStringLiteral("Endbestand")));
        int zeilen = 0;
        for (int z = 0; z < f->modell->rowCount(); ++z)
            zeilen += f->modell->istTrenner(z) ? 0 : 1;
        QVERIFY(zeilen < f->modell->rowCount());
        // The header and one line for each row that is no separator.
        const qsizetype geschrieben = punkt == QLatin1String("mnuExCSV") ? inhalt.count(QStringLiteral("\r\n"))
                                                                          : inhalt.count(QStringLiteral("<tr>"));
        QCOMPARE(geschrieben, qsizetype(zeilen + 1));
    }

    // The year's opening row opens the opening stock, also where the
    // program speaks English.
    void anfangszeileDesJahres_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::newRow("deutsch") << false;
        QTest::newRow("englisch") << true;
    }
    void anfangszeileDesJahres()
    {
        QFETCH(bool, englisch);
        const TEnglisch sprache(englisch);
        TfrmKasse* f = oeffne();
        QVERIFY(f);
        f->cmbJahr->setCurrentText(QStringLiteral("2024"));
        f->tvDatum->setCurrentItem(f->tvDatum->topLevelItem(0));
        QCOMPARE(f->modell->liste().modus, TKassenModus::Jahr);
        bool bestand = false;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            bestand = d->bAnfangsbestand;
            d->btnAbbruch->click();
        });
        f->oeffneEintrag(0);
        QVERIFY(bestand);
    }

    // "<< Automatik" proposes the previous year's closing stock in the main
    // currency at no VAT: saved as proposed, the opening stock is that
    // amount whole, under net accounting too.
    void automatikOhneMwSt()
    {
        nabrechnungstyp = 0;
        TKassenEintragAufruf aufruf;
        aufruf.herkunft = QStringLiteral("Kasse");
        aufruf.anfangsbestand = true;
        aufruf.text = QStringLiteral("Anfangsbestand");
        aufruf.datum = tagesnummerAusDatum(QDate(2025, 1, 1));
        TfrmKasseNeu d(aufruf);
        d.btnAutomatik->click();
        QCOMPARE(mwStAusCombo(d.cmbMwSt), 0.0);
        QLineEdit* feld = d.rbEuro->isChecked() ? d.editKostenEuro : d.editKosten;
        const double vorschlag = textZuBetrag(feld->text());
        QVERIFY(vorschlag != 0);
        QVERIFY(d.speichereEintrag());
        const TKassenEintrag e = *ladeKassenEintrag(db(), d.nKassenEintragID);
        QCOMPARE(e.mwst, 0.0);
        QCOMPARE(inCent(e.betrag), inCent(vorschlag));
    }

    // The pages beside the list: wide, every tab whole; narrow, the list
    // keeps its amounts in view and the pages give way; once the user has
    // moved the border, a resize leaves it where he put it.
    void seitenUndListeTeilenDieBreite()
    {
        // Widths an earlier window stored are the user's and stay; here the
        // columns follow their texts.
        loescheIniAbschnitt({}, QStringLiteral("frmKasse"), QStringLiteral("lstvKasse"));
        TfrmKasse* f = oeffne();
        QVERIFY(f);
        auto* teilung = f->findChild<QSplitter*>(QStringLiteral("spltAuswahl"));
        QVERIFY(teilung);
        f->resize(1400, 620);
        QCoreApplication::processEvents();
        QVERIFY(f->pgcSeiten->tabBar()->width() >= f->pgcSeiten->tabBar()->sizeHint().width());
        const int breit = f->pnlLinks->width();

        f->resize(760, 620);
        QCoreApplication::processEvents();
        QVERIFY(f->pnlLinks->width() < breit);
        const QHeaderView* kopf = f->lstvKasse->header();
        QVERIFY(kopf->sectionViewportPosition(kspUStBetrag) + kopf->sectionSize(kspUStBetrag) <= f->lstvKasse->viewport()->width());

        teilung->setSizes({breit, teilung->width() - breit});
        Q_EMIT teilung->splitterMoved(breit, 1);
        f->resize(900, 620);
        QCoreApplication::processEvents();
        QCOMPARE(f->pnlLinks->width(), breit);
    }

    // The customers window's cash jump: the customer page with that
    // customer chosen, his entries and paid orders, and only the balance.
    void kundenSprung()
    {
        const auto t = db().oeffneAbfrage(QStringLiteral(
            "SELECT besitzerindex, termin FROM kasse WHERE neinaus = 0 AND besitzerindex > 0 ORDER BY termin DESC LIMIT 1"));
        QVERIFY(!t->istEnde());
        const qint64 kunde = t->feldAlsInt64("besitzerindex");
        tdArbeitsdatum = tDatumAus(t->feldAlsFloat("termin"));
        QVERIFY(zeigeKontextIn(kFensterKasse, QStringLiteral("kunden;%1").arg(kunde)));
        TfrmKasse* f = frmKasse;
        QCOMPARE(f->pgcSeiten->currentIndex(), int(TfrmKasse::sKunde));
        QCOMPARE(f->lstvBesitzer->currentItem()->text(1).toLongLong(), kunde);
        TKassenModell* m = f->modell;
        QVERIFY(m->liste().datenZeilen > 0);
        int summen = 0;
        for (int z = 0; z < m->rowCount(); ++z) {
            const aList* a = m->zeile(z);
            if (!a) continue;
            if (a->istDatensatz()) QCOMPARE(a->personId, kunde);
            else ++summen;
        }
        QCOMPARE(summen, 1);
    }

    // The current-day view's link "kasse;1;<id>": the window on the entry's
    // day, the entry selected and opened in the dialog.
    void eintragAusDemAktuellen()
    {
        const qint64 id = zahl(db(), QStringLiteral("SELECT id FROM kasse WHERE neinaus = 1 ORDER BY termin DESC LIMIT 1"));
        const std::optional<TKassenEintrag> e = ladeKassenEintrag(db(), id);
        bool geoeffnet = false;
        QStringList maengel;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            geoeffnet = true;
            QVERIFY(d->bAendern);
            QCOMPARE(d->nKassenEintragID, id);
            QCOMPARE(d->cmbBezeichnung->currentText(), e->bezeichnung);
            QVERIFY(d->rbAusgang->isChecked());
            QCOMPARE(d->editBelegNr->text(), e->buchungsnr);
            QCOMPARE(d->dtp->date(), datumAusTagesnummer(e->termin));
            QVERIFY(d->btnStorno->isEnabled());
            maengel = pruefeBild(d, QStringLiteral("kasse_eintrag.png"), {"cmbBezeichnung", "dtp", "editBelegNr", "btnStorno"});
            d->btnAbbruch->click();
        });
        QVERIFY(zeigeDatensatzIn(kFensterKasse, int(id)));
        QVERIFY(geoeffnet);
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
        TfrmKasse* f = frmKasse;
        QCOMPARE(f->modell->liste().modus, TKassenModus::Tag);
        const aList* gewaehlt = f->modell->zeile(f->lstvKasse->currentIndex().row());
        QVERIFY(gewaehlt);
        QCOMPARE(gewaehlt->id, id);
    }

    // The date field's picker names its month in the program's language; the
    // field itself keeps the settings' date.
    void datumsFeldInDerSprache_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("monat");
        QTest::newRow("deutsch") << false << "Dezember";
        QTest::newRow("englisch") << true << "December";
    }
    void datumsFeldInDerSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, monat);
        const TEnglisch sprache(englisch);
        TfrmKasseNeu d(TKassenEintragAufruf{});
        d.dtp->setDate(QDate(2026, 12, 15));
        QCOMPARE(d.dtp->zeile()->text(), QStringLiteral("15.12.2026"));
        QString gesehen;
        QTimer::singleShot(0, &d, [&gesehen] {
            auto* kalender = qobject_cast<TfrmKalender*>(QApplication::activeModalWidget());
            if (!kalender) return;
            gesehen = kalender->findChild<QTableWidget*>(QStringLiteral("grdMonth"))->item(1, 5)->text();
            kalender->reject();
        });
        kindMitName<QToolButton>(d.dtp, "btnKalender")->click();
        QCOMPARE(gesehen, monat);
        // Closed without a choice: the date stays.
        QCOMPARE(d.dtp->date(), QDate(2026, 12, 15));
    }

    // "Neuer Kassenbuch-Eintrag": a new income typed gross under net
    // accounting is stored net, listed and selected.
    void neueEinnahme()
    {
        nabrechnungstyp = 0;
        qint64 neu = 0;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            QVERIFY(!d->bAendern);
            QVERIFY(d->rbEingang->isChecked());
            QCOMPARE(d->cmbEingabeAls->currentText(), QStringLiteral("Brutto"));
            QVERIFY(!d->editBelegNr->text().isEmpty());
            d->cmbBezeichnung->setEditText(QStringLiteral("Barzahlung Nachbeschlag"));
            QLineEdit* betrag = d->rbEuro->isChecked() ? d->editKostenEuro : d->editKosten;
            betrag->setText(QStringLiteral("119,00"));
            d->btnOK->click();
            neu = d->nKassenEintragID;
        });
        QVERIFY(legeNeuAnIn(kFensterKasse));
        QVERIFY(neu > 0);
        const TKassenEintrag e = *ladeKassenEintrag(db(), neu);
        QCOMPARE(e.betrag, 100.0);
        QCOMPARE(e.mwst, MwSt);
        QCOMPARE(e.termin, tdArbeitsdatum.datum);
        TfrmKasse* f = frmKasse;
        const aList* gewaehlt = f->modell->zeile(f->lstvKasse->currentIndex().row());
        QVERIFY(gewaehlt);
        QCOMPARE(gewaehlt->id, neu);
        QCOMPARE(gewaehlt->eingang, inCent(119));
    }

    // OK tells an amount it cannot read from an empty one: "12abc" gets the
    // message its field's leave gives, only an empty field the empty one;
    // nothing is written for either, the dialog stays. "12,50" is booked.
    void betragBeimOK_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("meldung");  // empty: saved
        QTest::newRow("leer") << "" << "Das Feld < Betrag > darf nicht leer sein!";
        QTest::newRow("Buchstaben") << "12abc" << "'12abc' ist kein gültiger Fließkommawert";
        QTest::newRow("Betrag") << "12,50" << "";
    }
    void betragBeimOK()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, meldung);
        nabrechnungstyp = 0;
        TTestDialoge& dialoge = installiereTestDialoge();
        const QString anzahl = QStringLiteral("SELECT COUNT(*) FROM kasse");
        const qint64 vorher = zahl(db(), anzahl);
        bool offen = false;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            d->cmbBezeichnung->setEditText(QStringLiteral("Hufpflege"));
            (d->rbEuro->isChecked() ? d->editKostenEuro : d->editKosten)->setText(getippt);
            d->btnOK->click();
            offen = d->isVisible();
            if (offen) d->btnAbbruch->click();
        });
        legeNeuAnIn(kFensterKasse);
        QCOMPARE(dialoge.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(offen, !meldung.isEmpty());
        QCOMPARE(zahl(db(), anzahl), vorher + (meldung.isEmpty() ? 1 : 0));
        if (meldung.isEmpty()) {
            TfrmKasse* f = frmKasse;
            QCOMPARE(f->modell->zeile(f->lstvKasse->currentIndex().row())->eingang, inCent(12.5));
        }
    }

    // A date typed into the field is the entry's date, as in every date
    // field: with or without leaving the field first, and in short forms.
    // A text that is no date is reported and the date shown stays.
    void getipptesDatum_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("verlassen");  // Tab before OK
        QTest::addColumn<QDate>("datum");     // invalid: the working date
        QTest::addColumn<QString>("meldung");
        QTest::newRow("ganz, Tab") << "15.03.2025" << true << QDate(2025, 3, 15) << QString();
        QTest::newRow("ganz, gleich OK") << "15.03.2025" << false << QDate(2025, 3, 15) << QString();
        QTest::newRow("kurz") << "1.3.25" << true << QDate(2025, 3, 1) << QString();
        QTest::newRow("ohne Jahr") << "24.12." << true << QDate(heute().year(), 12, 24) << QString();
        QTest::newRow("kein Datum") << "31.02.2025" << true << QDate() << "'31.02.2025' ist kein gültiges Datum";
    }
    void getipptesDatum()
    {
        QFETCH(QString, getippt);
        QFETCH(bool, verlassen);
        QFETCH(QDate, datum);
        QFETCH(QString, meldung);
        TTestDialoge& dialoge = installiereTestDialoge();
        qint64 neu = 0;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            d->cmbBezeichnung->setEditText(QStringLiteral("Hufpflege"));
            (d->rbEuro->isChecked() ? d->editKostenEuro : d->editKosten)->setText(QStringLiteral("10,00"));
            QLineEdit* feld = d->dtp->zeile();
            QApplication::setActiveWindow(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, getippt);
            if (verlassen) QTest::keyClick(feld, Qt::Key_Tab);
            d->btnOK->click();
            neu = d->nKassenEintragID;
        });
        QVERIFY(legeNeuAnIn(kFensterKasse));
        QVERIFY(neu > 0);
        const QDate erwartet = datum.isValid() ? datum : datumAusTagesnummer(tdArbeitsdatum.datum);
        QCOMPARE(datumAusTagesnummer(ladeKassenEintrag(db(), neu)->termin), erwartet);
        QCOMPARE(dialoge.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    }

    // Typed gross under net accounting at 19 % and 7 %, amounts whose net
    // has no whole cent: the list shows the gross typed and the VAT it
    // holds, and the dialog shows the gross again. Switched to "Netto (*)"
    // before saving, the net keeps its four decimals and books the same.
    void bruttoOhneCentVerlust_data()
    {
        QTest::addColumn<double>("satz");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("nachNetto");
        QTest::addColumn<QString>("netto");
        QTest::addColumn<double>("gespeichert");
        QTest::addColumn<TCent>("brutto");
        QTest::addColumn<TCent>("mwst");
        for (const bool netto : {false, true}) {
            const char* art = netto ? "als Netto" : "als Brutto";
            QTest::addRow("24,90 zu 19 %% %s", art) << 19.0 << "24,90" << netto << "20,9244" << 20.9244 << TCent(2490) << TCent(398);
            QTest::addRow("19,03 zu 7 %% %s", art) << 7.0 << "19,03" << netto << "17,7850" << 17.785 << TCent(1903) << TCent(124);
        }
    }
    void bruttoOhneCentVerlust()
    {
        QFETCH(double, satz);
        QFETCH(QString, eingabe);
        QFETCH(bool, nachNetto);
        QFETCH(QString, netto);
        QFETCH(double, gespeichert);
        QFETCH(TCent, brutto);
        QFETCH(TCent, mwst);
        nabrechnungstyp = 0;
        qint64 neu = 0;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            d->cmbBezeichnung->setEditText(QStringLiteral("Ladenverkauf Hufsalbe"));
            waehleMwSt(d->cmbMwSt, satz);
            QCOMPARE(mwStAusCombo(d->cmbMwSt), satz);
            QLineEdit* betrag = d->rbEuro->isChecked() ? d->editKostenEuro : d->editKosten;
            betrag->setText(eingabe);
            if (nachNetto) {
                d->cmbEingabeAls->setCurrentIndex(0);
                QCOMPARE(betrag->text(), netto);
            }
            d->btnOK->click();
            neu = d->nKassenEintragID;
        });
        QVERIFY(legeNeuAnIn(kFensterKasse));
        QVERIFY(neu > 0);
        QCOMPARE(ladeKassenEintrag(db(), neu)->betrag, gespeichert);
        const aList* zeile = frmKasse->modell->zeile(frmKasse->lstvKasse->currentIndex().row());
        QVERIFY(zeile);
        QCOMPARE(zeile->id, neu);
        QCOMPARE(zeile->eingang, brutto);
        QCOMPARE(zeile->mwst, mwst);

        QString gezeigt;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            gezeigt = (d->rbEuro->isChecked() ? d->editKostenEuro : d->editKosten)->text();
            d->btnAbbruch->click();
        });
        QVERIFY(zeigeDatensatzIn(kFensterKasse, int(neu)));
        QCOMPARE(gezeigt, eingabe);
    }

    // A stored amount the dialog shows in another form than stored (the
    // gross of a net) comes back as stored when OK is pressed without
    // touching it, also after "Eingabe als ..." went to net and back; the
    // row is left as it was (its empty texts stay NULL). A typed amount, or
    // a rate chosen anew, is converted from what the field shows.
    void betragUnveraendert_data()
    {
        QTest::addColumn<int>("abrechnung");      // nabrechnungstyp
        QTest::addColumn<double>("betrag");       // stored
        QTest::addColumn<QString>("gezeigt");     // shown on opening, "Brutto"
        QTest::addColumn<bool>("hinUndZurueck");  // "Netto (*)" and back before OK
        QTest::addColumn<QString>("getippt");     // typed before OK; empty: nothing
        QTest::addColumn<double>("satz");         // the rate at OK
        QTest::addColumn<double>("gespeichert");
        QTest::newRow("netto, brutto gezeigt") << 0 << 12.5 << "14,88" << false << "" << 19.0 << 12.5;
        QTest::newRow("netto, hin und zurück") << 0 << 12.5 << "14,88" << true << "" << 19.0 << 12.5;
        QTest::newRow("netto, zweiter Fall") << 0 << 84.85 << "100,97" << false << "" << 19.0 << 84.85;
        QTest::newRow("brutto, netto gezeigt") << 1 << 14.88 << "14,88" << true << "" << 19.0 << 14.88;
        QTest::newRow("brutto getippt") << 0 << 12.5 << "14,88" << false << "119" << 19.0 << 100.0;
        QTest::newRow("anderer Satz") << 0 << 12.5 << "14,88" << false << "" << 7.0 << 13.9065;
    }
    void betragUnveraendert()
    {
        QFETCH(int, abrechnung);
        QFETCH(double, betrag);
        QFETCH(QString, gezeigt);
        QFETCH(bool, hinUndZurueck);
        QFETCH(QString, getippt);
        QFETCH(double, satz);
        QFETCH(double, gespeichert);
        nabrechnungstyp = abrechnung;
        const qint64 id = eigenerEintrag(betrag, 19, hauptwaehrungsNummer());
        const QString vorher = kassenZeile(id);
        {
            TKassenEintragAufruf a;
            a.eintragId = id;
            TfrmKasseNeu d(a);
            QLineEdit* feld = hauptwaehrungsNummer() == 1 ? d.editKostenEuro : d.editKosten;
            QCOMPARE(d.cmbEingabeAls->currentText(), QStringLiteral("Brutto"));
            QCOMPARE(feld->text(), gezeigt);
            if (hinUndZurueck) {
                d.cmbEingabeAls->setCurrentIndex(0);
                d.cmbEingabeAls->setCurrentIndex(1);
                QCOMPARE(feld->text(), gezeigt);
            }
            if (!getippt.isEmpty())
                feld->setText(getippt);
            waehleMwSt(d.cmbMwSt, satz);
            d.btnOK->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(ladeKassenEintrag(db(), id)->betrag, gespeichert);
        if (getippt.isEmpty() && satz == 19.0)
            QCOMPARE(kassenZeile(id), vorher);
    }

    // An entry kept in the currency the settings hide (an earlier version
    // wrote such rows): the dialog shows that currency's field with the
    // entry's amount, stores what is typed there in that currency, and OK
    // unchanged keeps the amount.
    void verborgeneWaehrung_data()
    {
        QTest::addColumn<int>("haupt");      // Hauptwaehrung; the entry is in the other one
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<double>("gespeichert");
        QTest::newRow("Euro vorn, Eintrag in der Basiswährung") << 1 << "" << 84.85;
        QTest::newRow("Euro vorn, getippt") << 1 << "120" << 100.8403;
        QTest::newRow("Basiswährung vorn, Eintrag in Euro") << 0 << "" << 84.85;
        QTest::newRow("Basiswährung vorn, getippt") << 0 << "120" << 100.8403;
    }
    void verborgeneWaehrung()
    {
        QFETCH(int, haupt);
        QFETCH(QString, getippt);
        QFETCH(double, gespeichert);
        nabrechnungstyp = 0;
        Hauptwaehrung = haupt;
        ZweiteWaehrung = 1;
        const int waehrung = 1 - haupt;
        const qint64 id = eigenerEintrag(84.85, 19, waehrung);
        {
            TKassenEintragAufruf a;
            a.eintragId = id;
            TfrmKasseNeu d(a);
            d.show();
            QLineEdit* feld = waehrung == 1 ? d.editKostenEuro : d.editKosten;
            QLineEdit* anderes = waehrung == 1 ? d.editKosten : d.editKostenEuro;
            QVERIFY(feld->isVisible());
            QVERIFY(!anderes->isVisible());
            QCOMPARE(feld->text(), QStringLiteral("100,97"));
            if (!getippt.isEmpty())
                feld->setText(getippt);
            d.btnOK->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        const TKassenEintrag e = *ladeKassenEintrag(db(), id);
        QCOMPARE(e.betrag, gespeichert);
        QCOMPARE(e.waehrung, waehrung);
    }

    // An amount handed over (the articles' stock receipt: the purchase
    // price as stored, times the quantity) is an entry in Euro at the
    // article's rate, shown in the Euro field also while Euro is the hidden
    // currency, and OK stores it exactly.
    void betragUebergeben_data()
    {
        QTest::addColumn<int>("haupt");
        QTest::addColumn<int>("zweite");  // ZweiteWaehrung: 1 hidden
        QTest::newRow("Euro vorn") << 1 << 1;
        QTest::newRow("Euro verborgen") << 0 << 1;
        QTest::newRow("beide gezeigt") << 0 << 0;
    }
    void betragUebergeben()
    {
        QFETCH(int, haupt);
        QFETCH(int, zweite);
        nabrechnungstyp = 0;
        Hauptwaehrung = haupt;
        ZweiteWaehrung = zweite;
        TKassenEintragAufruf a;
        a.herkunft = QStringLiteral("Artikel");
        a.richtung = 1;
        a.text = QStringLiteral("Hufeisen Gr. 2 (x 3)");
        a.betragEuro = 10.5 * 3;
        a.mwst = 7;
        qint64 id = 0;
        {
            TfrmKasseNeu d(a);
            d.show();
            QVERIFY(d.rbEuro->isChecked());
            QVERIFY(d.editKostenEuro->isVisible());
            QCOMPARE(d.editKostenEuro->text(), QStringLiteral("33,71"));
            QCOMPARE(mwStAusCombo(d.cmbMwSt), 7.0);
            d.btnOK->click();
            id = d.nKassenEintragID;
        }
        QVERIFY(id > 0);
        const TKassenEintrag e = *ladeKassenEintrag(db(), id);
        QCOMPARE(e.betrag, 31.5);
        QCOMPARE(e.mwst, 7.0);
        QCOMPARE(e.waehrung, 1);
        QCOMPARE(e.richtung, 1);
    }

    // Texts typed one after the other in a new entry take the rate of their
    // last entry, whatever the box held before; the rate shown is the rate
    // stored, also when "OK >>" saved the one before.
    void mwStFolge_data()
    {
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QList<double>>("saetze");  // shown and stored for each text
        QTest::addColumn<bool>("weiter");            // each text saved with "OK >>"
        const QString diesel = QStringLiteral("Diesel Testfahrzeug");
        const QString werkstatt = QStringLiteral("Werkstattbedarf Test");
        const QString neu = QStringLiteral("Noch nie gebucht");
        QTest::newRow("16, dann 5") << QStringList{diesel, werkstatt} << QList<double>{16, 5} << false;
        QTest::newRow("5, dann 16") << QStringList{werkstatt, diesel} << QList<double>{5, 16} << false;
        QTest::newRow("16, dann ein neuer Text") << QStringList{diesel, neu} << QList<double>{16, 16} << false;
        QTest::newRow("16, dann 7 aus der Box") << QStringList{diesel, QStringLiteral("Hufsalbe Test")}
                                                << QList<double>{16, 7} << false;
        QTest::newRow("OK >> dazwischen") << QStringList{diesel, werkstatt, diesel} << QList<double>{16, 5, 16} << true;
    }
    void mwStFolge()
    {
        QFETCH(QStringList, texte);
        QFETCH(QList<double>, saetze);
        QFETCH(bool, weiter);
        nabrechnungstyp = 0;
        const int haupt = hauptwaehrungsNummer();
        eigenerEintrag(1, 16, haupt, QStringLiteral("Diesel Testfahrzeug"));
        eigenerEintrag(1, 5, haupt, QStringLiteral("Werkstattbedarf Test"));
        eigenerEintrag(1, 7, haupt, QStringLiteral("Hufsalbe Test"));
        QList<qint64> ids;
        {
            TfrmKasseNeu d{TKassenEintragAufruf{}};
            d.rbAusgang->setChecked(true);
            for (int i = 0; i < texte.size(); ++i) {
                d.cmbBezeichnung->setEditText(texte[i]);
                QCOMPARE(mwStAusCombo(d.cmbMwSt), saetze[i]);
                if (!weiter && i + 1 < texte.size())
                    continue;
                (haupt == 1 ? d.editKostenEuro : d.editKosten)->setText(QStringLiteral("10"));
                (i + 1 < texte.size() ? d.btnOKWeiter : d.btnOK)->click();
                ids << zahl(db(), QStringLiteral("SELECT max(id) FROM kasse"));
            }
        }
        const qsizetype erster = texte.size() - ids.size();
        QCOMPARE(ids.size(), weiter ? texte.size() : 1);
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const double satz = saetze[erster + i];
            const TKassenEintrag e = *ladeKassenEintrag(db(), ids[i]);
            QCOMPARE(e.bezeichnung, texte[erster + i]);
            QCOMPARE(e.mwst, satz);
            QCOMPARE(e.betrag, rundeBetrag(10 / (1 + satz / 100), 4));
        }
    }

    // An entry whose payment kind is gone shows it as missing; "OK >>" makes
    // the next entry, which is not offered that entry any more and is saved
    // as a new one.
    void fehlendeZahlungsartNichtFuerDenNaechsten()
    {
        db().fuehreSkriptAus(QStringLiteral(
            "INSERT INTO kasse (id, neinaus, bezeichnung, termin, betrag, mwst, waehrung, mitarbeiterindex, "
            "besitzerindex, papierkorb, bezahltwie) VALUES (990001, 0, 'Hufschuh', 45000, 10, 19, 0, 0, 0, 0, 990009);"));
        TKassenEintragAufruf aufruf;
        aufruf.eintragId = 990001;
        TfrmKasseNeu d(aufruf);
        const QString fehlt = QStringLiteral("*** Zahlungsart fehlt ***");
        QCOMPARE(d.cmbZahlungsart->currentText(), fehlt);
        d.btnOKWeiter->click();
        QCOMPARE(d.cmbZahlungsart->findText(fehlt), -1);
        QCOMPARE(d.cmbZahlungsart->currentIndex(), -1);
        QCOMPARE(zahl(db(), QStringLiteral("SELECT bezahltwie FROM kasse WHERE id = 990001")), 990009);
        // The dialog is bound to no entry any more: the next save is a new
        // entry and leaves the changed one as it was saved.
        const qint64 vorher = zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse"));
        d.cmbBezeichnung->setEditText(QStringLiteral("Nach OK weiter"));
        (hauptwaehrungsNummer() == 1 ? d.editKostenEuro : d.editKosten)->setText(QStringLiteral("5"));
        d.btnOK->click();
        QCOMPARE(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse")), vorher + 1);
        QCOMPARE(ladeKassenEintrag(db(), 990001)->bezeichnung, QStringLiteral("Hufschuh"));
    }

    // Cancelling in the list asks, marks the entry and takes it out of the
    // sums; a copy follows in the list.
    void stornierenUndKopieren()
    {
        const qint64 id = zahl(db(), QStringLiteral("SELECT id FROM kasse WHERE neinaus = 1 AND IFNULL(nfibu, 0) = 0 "
                                                    "ORDER BY termin DESC LIMIT 1"));
        TfrmKasse* f = oeffne();
        f->zeigeKontext(QString());  // nothing happens
        const std::optional<TKassenEintrag> e = ladeKassenEintrag(db(), id);
        f->cmbJahr->setCurrentText(QString::number(datumAusTagesnummer(e->termin).year()));
        f->tvDatum->setCurrentItem(knoten(f->tvDatum, QStringLiteral("Alle Monate")));
        const TCent ausgabenVorher = f->modell->liste().ausgaben;
        const int zeile = f->modell->zeileVon(kzEintrag, id);
        QVERIFY(zeile >= 0);
        const TCent zeilenBetrag = f->modell->zeile(zeile)->ausgang;
        f->lstvKasse->setCurrentIndex(f->modell->index(zeile, 0));
        TTestDialoge& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnStorno->click();
        QCOMPARE(dialoge.fragen.value(0), QStringLiteral("Soll \"%1\" wirklich storniert werden?").arg(e->bezeichnung));
        QCOMPARE(ladeKassenEintrag(db(), id)->papierkorb, 2);
        const int neuZeile = f->modell->zeileVon(kzEintrag, id);
        QCOMPARE(f->modell->data(f->modell->index(neuZeile, kspAusgang), Qt::DisplayRole).toString(), QStringLiteral("storniert"));
        QCOMPARE(f->modell->liste().ausgaben, ausgabenVorher - inHauptwaehrung(zeilenBetrag, e->waehrung));

        // Cancelled already: said so, nothing asked, nothing written.
        f->lstvKasse->setCurrentIndex(f->modell->index(neuZeile, 0));
        const qint64 stornierteVorher = zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse WHERE papierkorb = 2"));
        f->btnStorno->click();
        QCOMPARE(dialoge.fragen.size(), 1);
        QCOMPARE(dialoge.meldungen.last().text, QStringLiteral("Dieser Eintrag ist bereits storniert."));
        QCOMPARE(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse WHERE papierkorb = 2")), stornierteVorher);

        f->lstvKasse->setCurrentIndex(f->modell->index(neuZeile, 0));
        const qint64 vorher = zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse"));
        f->mnuListe->findChild<QAction*>(QStringLiteral("mnuKopie"))->trigger();
        QCOMPARE(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse")), vorher + 1);
        const aList* kopie = f->modell->zeile(f->lstvKasse->currentIndex().row());
        QVERIFY(kopie && kopie->id != id);
        QVERIFY(!kopie->storniert);
        QVERIFY(kopie->text.endsWith(QStringLiteral("(Kopie)")));
    }

    // A click on the empty part of the list, below its last row, opens
    // nothing: a new entry comes from "Neu E" and "Neu A" only.
    void klickInsLeereOeffnetNichts()
    {
        TfrmKasse* f = oeffne();
        f->resize(1000, 700);
        QTreeWidgetItem* monat = knoten(f->tvDatum, QStringLiteral("Alle Monate"))->child(5);
        QVERIFY(monat && monat->childCount() > 0);
        f->tvDatum->setCurrentItem(monat->child(0));
        QVERIFY(f->modell->rowCount() > 0);
        f->lstvKasse->setCurrentIndex(QModelIndex());
        const QRect letzte = f->lstvKasse->visualRect(f->modell->index(f->modell->rowCount() - 1, 0));
        const QPoint leer(letzte.left() + 5, letzte.bottom() + 20);
        QVERIFY(f->lstvKasse->viewport()->rect().contains(leer));
        QStringList geoeffnet;
        const auto waechter = schliesseJedenModalenDialog([&](QWidget* d) { geoeffnet << d->objectName(); });
        const qint64 vorher = zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse"));
        QTest::mouseClick(f->lstvKasse->viewport(), Qt::LeftButton, {}, leer);
        QTest::mouseDClick(f->lstvKasse->viewport(), Qt::LeftButton, {}, leer);
        QTest::qWait(30);
        QVERIFY2(geoeffnet.isEmpty(), qPrintable(geoeffnet.join(u',')));
        QCOMPARE(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse")), vorher);
    }

    // What the user chose stays: choosing a customer without a staff member
    // of his own keeps the payment kind and the staff member set, and the
    // text of an entry opened for a change can be corrected without its rate
    // following an earlier entry of that text.
    void auswahlBleibt()
    {
        const qint64 kunde = zahl(db(), QStringLiteral("SELECT id FROM besitzer WHERE IFNULL(mitarbeiterid, 0) = 0 "
                                                       "AND papierkorb = 0 AND IFNULL(deaktiv, 0) <> 1 AND id <> 0 LIMIT 1"));
        QVERIFY(kunde > 0);
        TKassenEintragAufruf neu;
        neu.herkunft = QStringLiteral("Kasse");
        TfrmKasseNeu d(neu);
        QVERIFY(d.cmbZahlungsart->count() > 2 && d.cmbMitarbeiter->count() > 1);
        d.cmbZahlungsart->setCurrentIndex(2);
        d.cmbMitarbeiter->setCurrentIndex(1);
        d.cmbKunde->setCurrentIndex(d.cmbKunde->findData(kunde));
        QCOMPARE(d.cmbZahlungsart->currentIndex(), 2);
        QCOMPARE(d.cmbMitarbeiter->currentIndex(), 1);

        const qint64 id = eigenerEintrag(10, 7, 1, QStringLiteral("Salbe"));
        eigenerEintrag(10, 19, 1, QStringLiteral("Hufbeschlag neu"));
        TKassenEintragAufruf aendern;
        aendern.herkunft = QStringLiteral("Kasse");
        aendern.eintragId = id;
        TfrmKasseNeu e(aendern);
        e.cmbBezeichnung->setEditText(QStringLiteral("Hufbeschlag neu"));
        QCOMPARE(mwStAusCombo(e.cmbMwSt), 7.0);
    }

    // "Anzahl" and "Summe" sort the person pages largest first.
    void sortierungGroessteZuerst_data()
    {
        QTest::addColumn<int>("sortierung");
        QTest::newRow("Anzahl") << 1;
        QTest::newRow("Summe") << 2;
    }
    void sortierungGroessteZuerst()
    {
        QFETCH(int, sortierung);
        TfrmKasse* f = oeffne();
        f->pgcSeiten->setCurrentIndex(0);
        f->cmbSortKunde->setCurrentIndex(sortierung);
        QVERIFY(f->lstvBesitzer->topLevelItemCount() > 2);
        const int spalte = sortierung == 1 ? 4 : 5;
        QList<double> werte;
        for (int i = 0; i < f->lstvBesitzer->topLevelItemCount(); ++i)
            werte << textZuBetrag(f->lstvBesitzer->topLevelItem(i)->text(spalte));
        QVERIFY(werte.first() > werte.last());
        QVERIFY(std::is_sorted(werte.rbegin(), werte.rend()));
    }

    // "Stornieren" in the entry dialog asks first, as in the list: "Nein"
    // leaves the entry and the dialog open. An entry not yet handed to the
    // bookkeeping is then marked cancelled, and "Buchen" (asked too) books
    // it again; a posted entry stays as it is and gets a counter-entry.
    void stornierenImDialogFragtZuerst_data()
    {
        QTest::addColumn<int>("nfibu");
        QTest::newRow("offen") << 0;
        QTest::newRow("an die FiBu übergeben") << 3;
    }
    void stornierenImDialogFragtZuerst()
    {
        QFETCH(int, nfibu);
        const qint64 id = zahl(db(), QStringLiteral("SELECT id FROM kasse WHERE neinaus = 1 AND IFNULL(nfibu, 0) = 0 "
                                                    "AND IFNULL(papierkorb, 0) = 0 ORDER BY termin DESC LIMIT 1"));
        db().fuehreSqlAus(QStringLiteral("UPDATE kasse SET nfibu = %1 WHERE id = %2").arg(nfibu).arg(id));
        const TKassenEintrag e = *ladeKassenEintrag(db(), id);
        const qint64 vorher = zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse"));
        TTestDialoge& dialoge = installiereTestDialoge();
        bool offenNachNein = false;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            dialoge.antworten.enqueue(TAntwort::Nein);
            d->btnStorno->click();
            offenNachNein = d->isVisible() && ladeKassenEintrag(db(), id)->papierkorb == 0 &&
                            zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse")) == vorher;
            dialoge.antworten.enqueue(TAntwort::Ja);
            d->btnStorno->click();
        });
        QVERIFY(zeigeDatensatzIn(kFensterKasse, int(id)));
        QVERIFY(offenNachNein);
        QCOMPARE(dialoge.fragen.size(), 2);
        QVERIFY(dialoge.fragen.front().startsWith(QStringLiteral("Soll \"%1\" wirklich storniert werden?").arg(e.bezeichnung)));
        if (nfibu != 0) {
            QCOMPARE(ladeKassenEintrag(db(), id)->papierkorb, 0);
            QCOMPARE(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse")), vorher + 1);
            QCOMPARE(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM kasse WHERE neinaus = 1 AND ROUND(betrag * 10000) = %1")
                                    .arg(qRound64(-e.betrag * 10000))),
                     qint64(1));
            return;
        }
        QCOMPARE(ladeKassenEintrag(db(), id)->papierkorb, 2);
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            QCOMPARE(d->btnStorno->text(), QStringLiteral("Buchen"));
            dialoge.antworten.enqueue(TAntwort::Nein);
            d->btnStorno->click();
            offenNachNein = d->isVisible() && ladeKassenEintrag(db(), id)->papierkorb == 2;
            dialoge.antworten.enqueue(TAntwort::Ja);
            d->btnStorno->click();
        });
        QVERIFY(zeigeDatensatzIn(kFensterKasse, int(id)));
        QVERIFY(offenNachNein);
        QCOMPARE(dialoge.fragen.last(), QStringLiteral("Soll \"%1\" wieder gebucht werden?").arg(e.bezeichnung));
        QCOMPARE(ladeKassenEintrag(db(), id)->papierkorb, 0);
    }

    // The search page and the sort boxes are there in every language and
    // the search finds in English too; "?" shows where the help speaks the
    // language (German, English), not in another.
    void sucheUndHilfeInDerSprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("reiter");
        QTest::addColumn<bool>("hilfe");
        QTest::newRow("deutsch") << "de" << "Suche" << true;
        QTest::newRow("englisch") << "en" << "Search" << true;
        QTest::newRow("französisch") << "fr" << "Suche" << false;
    }
    void sucheUndHilfeInDerSprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, reiter);
        QFETCH(bool, hilfe);
        const TEnglisch englisch(sprache == QLatin1String("en"));
        const QString sprachVorher = sSpracheKurz, ordnerVorher = sProgPfad;
        const auto zurueck = qScopeGuard([=] {
            sSpracheKurz = sprachVorher;
            sProgPfad = ordnerVorher;
        });
        sSpracheKurz = sprache;
        sProgPfad = testBinOrdner() + QStringLiteral("/");  // the help pages beside the program
        TfrmKasse* f = oeffne();
        QVERIFY(f->pgcSeiten->isTabVisible(TfrmKasse::sSuche));
        QCOMPARE(f->pgcSeiten->tabText(TfrmKasse::sSuche), reiter);
        QVERIFY(!f->cmbSortKunde->isHidden() && !f->cmbSortLief->isHidden());
        QCOMPARE(f->btnHilfe->isVisible(), hilfe);

        const auto gesucht = db().oeffneAbfrage(
            QStringLiteral("SELECT id, bezeichnung FROM kasse WHERE IFNULL(papierkorb, 0) = 0 AND termin >= ?1 AND termin < ?2 "
                           "ORDER BY id LIMIT 1"),
            {tagesnummerAusDatum(QDate(tdArbeitsdatum.jahr, 1, 1)), tagesnummerAusDatum(QDate(tdArbeitsdatum.jahr + 1, 1, 1))});
        QVERIFY(!gesucht->istEnde());
        f->pgcSeiten->setCurrentIndex(TfrmKasse::sSuche);
        f->cmbSuche_in_Feld->setCurrentText(QStringLiteral("bezeichnung"));
        f->editSuche_nach_Text->setText(gesucht->feldAlsText("bezeichnung"));
        f->btnSuche->click();
        QVERIFY(f->modell->zeileVon(kzEintrag, gesucht->feldAlsInt64("id")) >= 0);
    }

    // The list print hands the rows of the page to form 20; a receipt names
    // its row's kind and id; an order row cannot be cancelled here.
    void druckAnfragen()
    {
        TfrmKasse* f = oeffne();
        f->cmbJahr->setCurrentText(QStringLiteral("2024"));
        f->tvDatum->setCurrentItem(knoten(f->tvDatum, QStringLiteral("Alle Monate")));
        f->btnKassenListe->click();
        QCOMPARE(m_drucke, 1);
        QCOMPARE(m_anfrage.druckTyp, 14);
        QCOMPARE(m_anfrage.formular, 20);
        const auto daten = std::dynamic_pointer_cast<const TKassenDruckDaten>(m_anfrage.listenDaten);
        QVERIFY(daten);
        QCOMPARE(daten->liste.datenZeilen, f->modell->liste().datenZeilen);
        QCOMPARE(daten->zeitraum, QStringLiteral("2024"));

        int auftrag = -1;
        for (int z = 0; z < f->modell->rowCount() && auftrag < 0; ++z)
            if (const aList* a = f->modell->zeile(z); a && a->art == kzAuftrag) auftrag = z;
        QVERIFY(auftrag >= 0);
        f->lstvKasse->setCurrentIndex(f->modell->index(auftrag, 0));
        f->btnQuittung->click();
        QCOMPARE(m_anfrage.formular, 21);
        QCOMPARE(m_anfrage.quittungQuelle, 2);
        QCOMPARE(m_anfrage.kassenEintragId, f->modell->zeile(auftrag)->id);
        TTestDialoge& dialoge = installiereTestDialoge();
        f->btnStorno->click();
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Stornieren Sie Barzahlungs-Vorgänge im Auftrags-Fenster.")});

        // A sum or separator line has no receipt: said so, nothing printed.
        int summe = -1;
        for (int z = 0; z < f->modell->rowCount() && summe < 0; ++z)
            if (const aList* a = f->modell->zeile(z); a && !a->istDatensatz()) summe = z;
        QVERIFY(summe >= 0);
        f->lstvKasse->setCurrentIndex(f->modell->index(summe, 0));
        const int drucke = m_drucke;
        f->btnQuittung->click();
        QCOMPARE(m_drucke, drucke);
        QCOMPARE(dialoge.texte().last(), QStringLiteral("Kein Eintrag gewählt."));
    }

    // The printed list: a currency that converts one to one into the main
    // currency prints under the main currency's name; a row without rate and
    // VAT leaves the VAT column empty.
    void gedruckteSpalten()
    {
        const QString basis = Basiswaehrung;
        const quint8 haupt = Hauptwaehrung;
        const double faktor = Eurofaktor1;
        const int stellen = Nachkommastellen;
        Basiswaehrung = QStringLiteral("EUR");
        Hauptwaehrung = 1;
        Eurofaktor1 = 1;
        Nachkommastellen = 2;
        TKassenDruckDaten d;
        d.seite = TKassenDruckDaten::TSeite::Datum;
        d.zeitraum = QStringLiteral("März 2024");
        d.zeitraumArt = QStringLiteral("monat");
        aList einnahme;
        einnahme.status = ksEingang;
        einnahme.datum = tagesnummerAusDatum(QDate(2024, 3, 4));
        einnahme.text = QStringLiteral("Beschlag");
        einnahme.richtung = 0;
        einnahme.waehrung = 0;
        einnahme.hatEingang = true;
        einnahme.eingang = 11900;
        einnahme.satz = 19;
        einnahme.satzText = QStringLiteral("19");
        einnahme.mwst = 1900;
        aList porto;
        porto.status = ksAusgang;
        porto.datum = einnahme.datum;
        porto.text = QStringLiteral("Porto");
        porto.richtung = 1;
        porto.waehrung = 1;
        porto.hatAusgang = true;
        porto.ausgang = 500;
        porto.satz = 0;
        porto.satzText = QStringLiteral("0");
        d.liste.zeilen = {einnahme, porto, aList{}, aList{}, aList{}, aList{}};
        d.liste.einnahmen = 11900;
        d.liste.ausgaben = 500;
        std::optional<TReport> r =
            TReport::lade(testQuellOrdner() + QStringLiteral("/reports/original/") + vorlagenName(20) + QStringLiteral(".qr2"));
        QVERIFY(r);
        TKassenbuchFueller f(std::make_shared<const TKassenDruckDaten>(d));
        const TReportDokument dokument = r->erzeuge(f);
        Basiswaehrung = basis;
        Hauptwaehrung = haupt;
        Eurofaktor1 = faktor;
        Nachkommastellen = stellen;
        QStringList mwst, waehrung;
        for (const TSeite& seite : dokument.seiten)
            for (const TTextLauf& t : seite.texte) {
                if (t.komponente.compare(QLatin1String("qrLabel32"), Qt::CaseInsensitive) == 0) mwst << t.text;
                if (t.komponente.compare(QLatin1String("QRLabel5"), Qt::CaseInsensitive) == 0) waehrung << t.text;
            }
        QCOMPARE(mwst, QStringList{QStringLiteral("19,00")});
        QCOMPARE(waehrung, (QStringList{QStringLiteral("Euro"), QStringLiteral("Euro")}));

        // A customer's page prints the balance line of the list too.
        d.seite = TKassenDruckDaten::TSeite::Kunde;
        d.person = QStringLiteral("Albers, Bernd");
        d.liste.zeilen[3].text = QStringLiteral("Saldo für Albers");
        TKassenbuchFueller kunde(std::make_shared<const TKassenDruckDaten>(d));
        QStringList saldo;
        const TReportDokument kundenDokument = r->erzeuge(kunde);
        for (const TTextLauf& t : kundenDokument.seiten.front().texte)
            if (t.komponente.compare(QLatin1String("QRLabel16"), Qt::CaseInsensitive) == 0) saldo << t.text;
        QCOMPARE(saldo, QStringList{QStringLiteral("Saldo für Albers")});
    }

    // The list of a month and the receipt of an income with horses, printed
    // from the demo company, as pages to look at.
    void formulareAufDerDemo()
    {
        ladeMandant(db(), 1, Mandant);
        TfrmKasse* f = oeffne();
        f->cmbJahr->setCurrentText(QStringLiteral("2024"));
        f->tvDatum->setCurrentItem(knoten(f->tvDatum, aMonatsNamen[2]));
        const std::optional<TKassenDruckDaten> daten = f->sammleEintraege();
        QVERIFY(daten);
        TDruckAnfrage liste;
        liste.listenDaten = std::make_shared<const TKassenDruckDaten>(*daten);
        const auto drucke = [this](const TDruckAnfrage& a, int formular, const QString& name) {
            TDruckAuftragsDaten auftrag;
            auftrag.formular = formular;
            auftrag.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/") + vorlagenName(formular) + QStringLiteral(".qr2");
            const TReportDokument d = fuehreDruckAus(db(), a, auftrag, {}).dokument;
            if (!qEnvironmentVariable("TARNISEL_BILDER").isEmpty()) {
                const QString pdf = m_ordner.filePath(name + QStringLiteral(".pdf"));
                schreibePdf(d, pdf);
                QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                               QStringLiteral("1"), pdf,
                                                               QDir(qEnvironmentVariable("TARNISEL_BILDER")).filePath(name)});
            }
            return d;
        };
        const TReportDokument l = drucke(liste, 20, QStringLiteral("kassenbuch_demo"));
        QVERIFY(l.seiten.size() >= 2);
        QVERIFY(l.seiten[0].alleTexte().contains(QStringLiteral("für März 2024")));
        QVERIFY(l.seiten.back().alleTexte().contains(QStringLiteral("Endbestand")));

        const auto t = db().oeffneAbfrage(QStringLiteral(
            "SELECT kasse.id, buchungsnr FROM kasse JOIN vbkassepferd ON vbkassepferd.nkasseindex = kasse.id "
            "WHERE neinaus = 0 AND besitzerindex > 0 ORDER BY kasse.termin DESC LIMIT 1"));
        QVERIFY(!t->istEnde());
        TDruckAnfrage quittung;
        quittung.quittungQuelle = 1;
        quittung.kassenEintragId = t->feldAlsInt64("id");
        const TReportDokument q = drucke(quittung, 21, QStringLiteral("quittung_demo"));
        // Two pages alike: one for the payer, one kept.
        QCOMPARE(int(q.seiten.size()), 2);
        const QStringList texte = q.seiten[0].alleTexte();
        QCOMPARE(q.seiten[1].alleTexte(), texte);
        QVERIFY(texte.contains(t->feldAlsText("buchungsnr")));
        QVERIFY(texte.contains(pferdeZuKasse(db(), quittung.kassenEintragId)));
        QVERIFY(!texte.contains(QStringLiteral("davon bezahlt")));
    }
};

TARNISEL_TEST_MAIN(TestKasseUi)
#include "tst_kasseui.moc"
