// The open-items window on the demo database: reached through the registry
// (menu, side menu, current-day view, customer window), its rows and sums as
// the dunning rules compute them, automatic dunning handing only the due
// rows to the print dialog and the counters recounted after it, booking
// "bezahlt" removing the row, and the sum button cycling.
#include "AuftragUiHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "besitzerU.h"
#include "mahnungU.h"
#include "uAuftragsRegistrierung.h"
#include "uDruckAnfrage.h"
#include "uFensterRegister.h"
#include "uRechte.h"
#include "ufrmMahnung.h"
#include "ufrmVerbuchen.h"
#include "zahlungsAbgleichU.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

int faelligeZeilen(const TfrmMahnung* f)
{
    int n = 0;
    for (int i = 0; i < f->lstvMahnungen->topLevelItemCount(); ++i)
        if (f->lstvMahnungen->topLevelItem(i)->text(TfrmMahnung::spAnmahnen) == QStringLiteral("Ja")) ++n;
    return n;
}

}  // namespace

class TestMahnungUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    int m_anzeigen = 0;
    std::vector<TDruckAnfrage> m_anfragen;
    TTestDialoge* m_dialoge = nullptr;

    TfrmMahnung* oeffne(const QString& kontext = {})
    {
        sMahnungFilter = kontext;
        auto* f = qobject_cast<TfrmMahnung*>(oeffneArbeitsfenster(kFensterOffenePosten));
        if (f) f->show();
        return f;
    }

private Q_SLOTS:
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        nRechte = nAlleRechte;
        leereRegister();
        registriereAuftragsFenster();
        m_anzeigen = 0;
        setzeOffenePostenAnzeige([this] { ++m_anzeigen; });
        m_anfragen.clear();
        // The print dialog "prints": it stamps level 1 of every order it got.
        setzeDruckDialog([this](const TDruckAnfrage& a, QWidget*) {
            m_anfragen.push_back(a);
            for (const aDruckList& e : a.auftraege)
                DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mahnstufe1druck = %1 WHERE id = %2")
                                        .arg(tdArbeitsdatum.datum).arg(e.id));
            TDruckErgebnis e;
            e.mahnungGedruckt = true;
            return e;
        });
        m_dialoge = &installiereTestDialoge();
        zaehleMahnungen(*DBase);
    }
    void cleanup()
    {
        if (frmMahnung) delete frmMahnung.data();
        setzeDruckDialog({});
        setzeOffenePostenAnzeige({});
        schliesseAuftragsTest();
    }

    void zeigtDieOffenenPosten()
    {
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        QVERIFY(f);
        QCOMPARE(f->cmbJahr->currentIndex(), 0);
        const int erwartet = int(DBase->oeffneAbfrage(QStringLiteral(
            "SELECT COUNT(*) AS n FROM auftrag WHERE (papierkorb = 0) AND (abgerechnet = -1) AND "
            "((gedrucktam > 0) OR (abgerechnetam > 0)) AND (storniert IS NOT 1) AND (auftragstyp <> -99) AND "
            "(bezahlt IS NOT -1)"))->feldAlsInt("n"));
        QVERIFY(erwartet > 0);
        QCOMPARE(f->lstvMahnungen->topLevelItemCount(), erwartet);
        // The due rows are the side menu's count.
        QVERIFY(nFaelligeMahnungen > 0);
        QCOMPARE(faelligeZeilen(f), nFaelligeMahnungen);
        // Each row's "Offen" is its amount plus fee less paid.
        for (const TOffenerPosten& p : f->posten()) QCOMPARE(p.betrag.offen(), p.betrag.betrag + p.betrag.gebuehr - p.betrag.bezahlt);
        QCOMPARE(f->editSumBezahlt->text(), betragZuText(f->summe().offen()) + QLatin1Char(' ') + sWaehrungText);
        QVERIFY(f->windowTitle().contains(QStringLiteral("< %1 >").arg(erwartet)));
        speichereBild(f, QStringLiteral("tarnisel_offene_posten.png"));
    }

    // The search as a user types it, in the sort orders where people look
    // for an invoice: an invoice number is found whatever date column the
    // list is sorted by, a date in a date column finds the invoices of that
    // day, a text column finds what it holds. Every keystroke searches anew.
    void sucheWieGetippt_data()
    {
        QTest::addColumn<QString>("sortierung");
        QTest::addColumn<QString>("wonach");  // "nummer", "nummernteil", "druckdatum", "bezeichnung"
        QTest::newRow("Gedrucktam, Rechnungsnummer") << "Gedrucktam" << "nummer";
        QTest::newRow("Termin, Rechnungsnummer") << "Termin" << "nummer";
        QTest::newRow("Bezahltam, Rechnungsnummer") << "Bezahltam" << "nummer";
        QTest::newRow("Rechnungsnr, Rechnungsnummer") << "Rechnungsnr" << "nummer";
        QTest::newRow("Rechnungsnr, Teil der Nummer") << "Rechnungsnr" << "nummernteil";
        QTest::newRow("Gedrucktam, Druckdatum") << "Gedrucktam" << "druckdatum";
        QTest::newRow("Bezeichnung") << "Bezeichnung" << "bezeichnung";
    }
    void sucheWieGetippt()
    {
        QFETCH(QString, sortierung);
        QFETCH(QString, wonach);
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        const TOffenerPosten gesucht = f->posten()[3];
        const QString text = wonach == QLatin1String("nummer")        ? gesucht.rechnungsNr
                             : wonach == QLatin1String("nummernteil") ? gesucht.rechnungsNr.left(5)
                             : wonach == QLatin1String("druckdatum")  ? datumZuText(gesucht.daten.gedrucktam)
                                                                      : gesucht.bezeichnung;
        QVERIFY(!text.isEmpty());
        f->cmbSortier->setCurrentIndex(f->cmbSortier->findText(sortierung));
        QCOMPARE(f->cmbSortier->currentText(), sortierung);
        const int alle = f->lstvMahnungen->topLevelItemCount();
        QTest::keyClicks(f->editSuche, text);
        QCOMPARE(f->editSuche->text(), text);
        QList<qint64> gefunden;
        for (const TOffenerPosten& p : f->posten()) {
            gefunden << p.id;
            const bool passt = wonach == QLatin1String("druckdatum")
                                   ? std::floor(p.daten.gedrucktam) == std::floor(gesucht.daten.gedrucktam)
                               : wonach == QLatin1String("bezeichnung") ? p.bezeichnung.contains(text, Qt::CaseInsensitive)
                                                                        : p.rechnungsNr.contains(text, Qt::CaseInsensitive);
            QVERIFY2(passt, qPrintable(p.rechnungsNr));
        }
        QVERIFY(gefunden.contains(gesucht.id));
        if (wonach != QLatin1String("bezeichnung")) QVERIFY(gefunden.size() < alle);
        if (wonach == QLatin1String("nummer")) QCOMPARE(gefunden, QList<qint64>{gesucht.id});
        QCOMPARE(f->lstvMahnungen->topLevelItemCount(), int(gefunden.size()));
    }

    void kundeUndJahr()
    {
        const auto t = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT besitzerindex, COUNT(*) AS n FROM auftrag WHERE (papierkorb = 0) AND (abgerechnet = -1) AND "
            "(gedrucktam > 0) AND (storniert IS NOT 1) AND (auftragstyp <> -99) AND (bezahlt IS NOT -1) "
            "GROUP BY besitzerindex ORDER BY n DESC LIMIT 1"));
        const int kunde = t->feldAlsInt("besitzerindex");
        TfrmMahnung* f = oeffne(QStringLiteral("kunden;%1").arg(kunde));
        QCOMPARE(f->lstvMahnungen->topLevelItemCount(), t->feldAlsInt("n"));
        QVERIFY(f->windowTitle().contains(QStringLiteral("für Kunde [")));
        // Another year leaves the customer's view.
        f->cmbJahr->setCurrentIndex(f->cmbJahr->findText(QStringLiteral("2025")));
        QVERIFY(!f->windowTitle().contains(QStringLiteral("für Kunde")));
        // The customer window asks the open window for its customer.
        QVERIFY(zeigeKontextIn(kFensterOffenePosten, QStringLiteral("kunden;%1").arg(kunde)));
        QCOMPARE(f->lstvMahnungen->topLevelItemCount(), t->feldAlsInt("n"));
    }

    // A customer without open items: the caption still names him.
    void kundeOhnePostenImTitel()
    {
        const int kunde = 990001;
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, kundennr, papierkorb) "
                                           "VALUES (%1, 'Leer', 'Lena', '99001', 0)").arg(kunde));
        TfrmMahnung* f = oeffne(QStringLiteral("kunden;%1").arg(kunde));
        QCOMPARE(f->lstvMahnungen->topLevelItemCount(), 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Offene Posten für Kunde [%1] < 0 > angezeigt")
                                       .arg(holeBesitzerName(*DBase, kunde, 2)));
    }

    void automatischNurFaellige()
    {
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        QList<qint64> faellig;
        for (const TOffenerPosten& p : f->posten())
            if (p.faellig) faellig << p.id;
        QVERIFY(!faellig.isEmpty());
        f->btnAutomatisch->click();
        QCOMPARE(m_anfragen.size(), size_t(1));
        QCOMPARE(m_anfragen.front().formular, 9);
        QList<qint64> gedruckt;
        for (const aDruckList& e : m_anfragen.front().auftraege) gedruckt << e.id;
        QCOMPARE(gedruckt, faellig);
        // Printed: the rows turn "Nein" and the side menu is told.
        QCOMPARE(m_anzeigen, 1);
        for (const TOffenerPosten& p : f->posten())
            if (faellig.contains(p.id) && p.stufe == 1) QVERIFY(!p.faellig);
        QCOMPARE(faelligeZeilen(f), nFaelligeMahnungen);

        // Nothing due any more at level 1: only the rows at higher levels remain.
        m_anfragen.clear();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mahnstufe2druck = %1, mahnstufe3druck = %1, "
                                           "mahnstufe4druck = %1").arg(tdArbeitsdatum.datum));
        f->fuelleListe();
        f->btnAutomatisch->click();
        QVERIFY(m_anfragen.empty());
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Es stehen keine Mahnungen zum Druck an!"));
    }

    // After a print the whole list is read anew, not only the marks of the
    // rows printed: a letter printed for a row raises its fee, and "Mahngeb."
    // and "Gesamt" show the fee of that letter at once, beside its date.
    void druckFuelltDieListeNeu()
    {
        mahngebuehrein = 1;
        mahngebuehr = {5.0, 7.5, 10.0, 15.0};
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        // A due row whose letter of its level is not printed yet.
        const auto gefunden = std::find_if(f->posten().begin(), f->posten().end(), [](const TOffenerPosten& p) {
            return p.faellig && p.stufe >= 1 && p.daten.briefGedruckt[size_t(p.stufe - 1)] == 0;
        });
        QVERIFY(gefunden != f->posten().end());
        const TOffenerPosten vorher = *gefunden;
        const TCent gebuehr = inCent(mahngebuehr[size_t(vorher.stufe - 1)]);
        QVERIFY(vorher.betrag.gebuehr != gebuehr);
        // The print dialog prints the letter of the row's level.
        setzeDruckDialog([&](const TDruckAnfrage& a, QWidget*) {
            m_anfragen.push_back(a);
            DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mahnstufe%1druck = %2 WHERE id = %3")
                                    .arg(vorher.stufe).arg(tdArbeitsdatum.datum).arg(vorher.id));
            TDruckErgebnis e;
            e.mahnungGedruckt = true;
            return e;
        });
        const auto zeileVon = [f](qint64 id) -> QTreeWidgetItem* {
            for (int i = 0; i < f->lstvMahnungen->topLevelItemCount(); ++i)
                if (f->lstvMahnungen->topLevelItem(i)->text(TfrmMahnung::spId).toLongLong() == id)
                    return f->lstvMahnungen->topLevelItem(i);
            return nullptr;
        };
        f->lstvMahnungen->clearSelection();
        zeileVon(vorher.id)->setSelected(true);
        f->btnManuell->click();
        QCOMPARE(m_anfragen.size(), size_t(1));
        const QTreeWidgetItem* zeile = zeileVon(vorher.id);
        QVERIFY(zeile);
        QCOMPARE(zeile->text(TfrmMahnung::spSt1 + vorher.stufe - 1), tagText(tdArbeitsdatum.datum));
        QCOMPARE(zeile->text(TfrmMahnung::spGebuehr), betragZuText(gebuehr));
        QCOMPARE(zeile->text(TfrmMahnung::spGesamt), betragZuText(vorher.betrag.betrag + gebuehr));
    }

    void ausDerTagesansicht()
    {
        // The current-day view's link: all years, then the due letters.
        QVERIFY(oeffneDatensatzFenster(kFensterOffenePosten)->mahneAutomatisch());
        QVERIFY(frmMahnung);
        QCOMPARE(frmMahnung->cmbJahr->currentIndex(), 0);
        QCOMPARE(m_anfragen.size(), size_t(1));
        QVERIFY(!m_anfragen.front().auftraege.empty());
    }

    void manuellMitFesterStufe()
    {
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        f->lstvMahnungen->topLevelItem(0)->setSelected(true);
        f->mnuMahnstufe[2]->trigger();
        QCOMPARE(f->manuelleStufe(), 3);
        f->btnManuell->click();
        QCOMPARE(m_anfragen.size(), size_t(1));
        QCOMPARE(m_anfragen.front().auftraege.size(), size_t(1));
        QCOMPARE(m_anfragen.front().mahnStufe, 3);
    }

    // One click on the first five columns books as a double click does; a
    // click further right only selects the row.
    void einKlickLinksBucht_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("bucht");
        QTest::newRow("Rechnungs-Nr.") << int(TfrmMahnung::spRechnungsNr) << true;
        QTest::newRow("Betrag") << int(TfrmMahnung::spBetrag) << true;
        QTest::newRow("Mahngeb.") << int(TfrmMahnung::spGebuehr) << false;
        QTest::newRow("Offen") << int(TfrmMahnung::spOffen) << false;
    }
    void einKlickLinksBucht()
    {
        QFETCH(int, spalte);
        QFETCH(bool, bucht);
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        f->resize(1400, 500);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTreeWidget* liste = f->lstvMahnungen;
        QVERIFY(liste->topLevelItemCount() > 1);
        liste->setCurrentItem(liste->topLevelItem(0));
        QStringList dialoge;
        auto waechter = schliesseJedenModalenDialog([&dialoge](QWidget* d) { dialoge << d->windowTitle(); });
        const QRect zelle = liste->visualRect(liste->model()->index(1, spalte));
        QVERIFY(liste->viewport()->rect().contains(zelle.center()));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle.center());
        waechter.reset();
        QCOMPARE(liste->currentItem(), liste->topLevelItem(1));
        QCOMPARE(dialoge, bucht ? QStringList{QStringLiteral("Verbuchen d. Rechnung")} : QStringList{});
    }

    void bezahltEntferntDieZeile()
    {
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        const int vorher = f->lstvMahnungen->topLevelItemCount();
        const int offenVorher = nOffeneRechnungen;
        QTreeWidgetItem* zeile = f->lstvMahnungen->topLevelItem(0);
        const qint64 id = zeile->text(TfrmMahnung::spId).toLongLong();
        f->lstvMahnungen->setCurrentItem(zeile);
        beimModalenDialog<TfrmVerbuchen>([](TfrmVerbuchen* d) {
            d->rbBezahlt->click();
            d->btnOK->click();
        });
        // "bezahlt" without an amount closes the invoice with its rest open: asked first.
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        f->btnBuchen->click();
        QCOMPARE(f->lstvMahnungen->topLevelItemCount(), vorher - 1);
        for (int i = 0; i < f->lstvMahnungen->topLevelItemCount(); ++i)
            QVERIFY(f->lstvMahnungen->topLevelItem(i)->text(TfrmMahnung::spId).toLongLong() != id);
        QCOMPARE(m_anzeigen, 1);
        const bool gedruckt = DBase->oeffneAbfrage(QStringLiteral("SELECT gedrucktam FROM auftrag WHERE id = ?1"), {id})
                                  ->feldAlsFloat("gedrucktam") > 0;
        QCOMPARE(nOffeneRechnungen, offenVorher - (gedruckt ? 1 : 0));
    }

    // A bank statement booked elsewhere shows at once: the paid invoice's
    // row is paid in full or gone, without switching the year.
    void bankBuchungZeigtSich()
    {
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        QTreeWidgetItem* zeile = f->lstvMahnungen->topLevelItem(0);
        const qint64 id = zeile->text(TfrmMahnung::spId).toLongLong();
        QVERIFY(zeile->text(TfrmMahnung::spBezahlt) != zeile->text(TfrmMahnung::spBetrag));
        QVector<TOffeneRechnung> rechnungen = ladeOffeneRechnungen(*DBase);
        for (TOffeneRechnung& r : rechnungen) {
            if (r.id != id) continue;
            r.zumBuchen = true;
            r.angewendet = 100000000;
        }
        TKontoauszug auszug;
        QCOMPARE(bucheZahlungen(*DBase, rechnungen, auszug, {}), 1);
        const auto bezahlt = [f, id] {
            for (int i = 0; i < f->lstvMahnungen->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* z = f->lstvMahnungen->topLevelItem(i);
                if (z->text(TfrmMahnung::spId).toLongLong() == id)
                    return z->text(TfrmMahnung::spBezahlt) == z->text(TfrmMahnung::spBetrag);
            }
            return true;
        };
        QTRY_VERIFY(bezahlt());
    }

    void summeSchaltet()
    {
        TfrmMahnung* f = oeffne(QStringLiteral("aktuell;-"));
        nSummenModus = 2;
        const QStringList folge{QStringLiteral("Summe"), QStringLiteral("Bezahlt"), QStringLiteral("Offen")};
        const QList<TCent> werte{f->summe().betrag, f->summe().bezahlt, f->summe().offen()};
        for (int i = 0; i < 3; ++i) {
            f->btnSumme->click();
            QCOMPARE(f->btnSumme->text(), folge[i]);
            QCOMPARE(f->editSumBezahlt->text(), betragZuText(werte[i]) + QLatin1Char(' ') + sWaehrungText);
        }
    }
};

TARNISEL_TEST_MAIN(TestMahnungUi)
#include "tst_mahnungui.moc"
