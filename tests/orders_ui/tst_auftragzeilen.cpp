// The lines of the orders window on the demo database: catalogue rows added
// per horse page by double click and by drag and drop, at the order's level
// and in its currency, with the customer's own rate; the stock booked and
// booked back exactly; refused rows; and the manual-line dialog opened from
// the window, with several text lines and net or gross prices.
#include "AuftragUiHilfe.h"
#include "SplitterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "auftragNeuU.h"
#include "auftragSummenU.h"
#include "manuellerPostenU.h"
#include "uMwStFelder.h"
#include "uHtmlDelegate.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

qint64 wertAuftragzeilen(const QString& sql)
{
    return zahl(*DBase, sql);
}

double zahlWert(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

double lager(int artikel)
{
    return zahlWert(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = %1").arg(artikel));
}

}  // namespace

class TestAuftragZeilen : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    qint64 m_kunde = 0;
    qint64 m_auftrag = 0;
    std::vector<qint64> m_links;

    // A new invoice of a customer with two horses, at level 3.
    TfrmAuftrag* neuerAuftrag(int waehrung = 0)
    {
        m_kunde = wertAuftragzeilen(QStringLiteral("SELECT besitzerindex FROM verbind GROUP BY besitzerindex "
                                      "HAVING count(*) >= 2 ORDER BY besitzerindex LIMIT 1"));
        TAuftrag a;
        a.idKunde = m_kunde;
        a.auftragstyp = 10;
        a.bezeichnung = QStringLiteral("Ihre Rechnung");
        a.termin = tdArbeitsdatum.datum;
        a.waehrung = waehrung;
        a.preisstufe = 3;
        for (auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT p.id, p.name FROM verbind v JOIN pferd p ON "
                                                          "p.id = v.pferdindex WHERE v.besitzerindex = %1 LIMIT 2")
                                               .arg(m_kunde));
             !t->istEnde(); t->naechster())
            a.pferde << t->feldAlsText("id") + QStringLiteral(";15.06.2025;") + t->feldAlsText("name");
        const TAufResult r = erstelleAuftrag(*DBase, a);
        m_auftrag = r.id;
        m_links = r.vbIds;
        TfrmAuftrag* f = oeffneAuftraege({TAuftragKontextArt::PferdAuftrag, m_auftrag}, m_auftrag);
        f->resize(1000, 650);
        f->show();
        return f;
    }

    // A double click on the row of that id in a catalogue list (by its objectName).
    static void doppelklick(TfrmAuftrag* f, const char* katalog, int typ, int id)
    {
        QVERIFY(kindMitName<TListenAnsicht>(f->zeilen(), katalog)->waehleId(id));
        f->zeilen()->katalogDoppelklick(typ);
    }
    // The horse pages of the lines.
    static QTabWidget* pferdSeiten(TfrmAuftrag* f) { return kindMitName<QTabWidget>(f->zeilen(), "PageControl2"); }

    QString zeilen(const QString& spalten, const QString& bedingung = {})
    {
        QStringList liste;
        for (auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT %1 FROM verbindauftrag WHERE auftragindex = %2 %3 ORDER BY id")
                                               .arg(spalten)
                                               .arg(m_auftrag)
                                               .arg(bedingung));
             !t->istEnde(); t->naechster()) {
            QStringList teile;
            for (int i = 0; i < t->anzahlSpalten(); ++i)
                teile << t->feldNachIndex(i);
            liste << teile.join(QLatin1Char('|'));
        }
        return liste.join(QLatin1Char(';'));
    }

private Q_SLOTS:
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        nabrechnungstyp = 0;
    }
    void cleanup() { schliesseAuftragsTest(); }

    // The same service twice on one page counts up; on the other page it is
    // a line of its own; prices at level 3 with the service's rate.
    void leistungJeSeite()
    {
        TfrmAuftrag* f = neuerAuftrag();
        QCOMPARE(pferdSeiten(f)->count(), 2);
        doppelklick(f, "lstvLeist", 1, 1);
        doppelklick(f, "lstvLeist", 1, 1);
        pferdSeiten(f)->setCurrentIndex(1);
        doppelklick(f, "lstvLeist", 1, 1);
        QCOMPARE(zeilen(QStringLiteral("typ, [index], anzahl, preis, mwst, nvbauftragindex")),
                 QStringLiteral("1|1|2|85,5|19|%1;1|1|1|85,5|19|%2").arg(m_links[0]).arg(m_links[1]));
        QCOMPARE(f->zeilen()->postenliste(1)->anzahl(), 1);
        QCOMPARE(f->zeilen()->postenliste(2)->anzahl(), 1);
        QCOMPARE(f->zeilen()->postenliste(1)->modell()->text(0, 4), QStringLiteral("2"));
        // Totals: 3 × 85.50 net, 19 % on top.
        QCOMPARE(zahlWert(QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = %1").arg(m_auftrag)), 256.5);
        QCOMPARE(zahlWert(QStringLiteral("SELECT rechbetrag2 FROM auftrag WHERE id = %1").arg(m_auftrag)), 305.24);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editKosten")->text(), QStringLiteral("256,50"));
    }

    // Every line of an order is shown: one whose horse link no page shows
    // (none, -1, or a link that is gone) on the page "< kein Pferd >", so the
    // lines shown add up to the order's amount and each can be opened.
    void zeilenOhnePferdseite_data()
    {
        QTest::addColumn<qint64>("link");
        QTest::newRow("ohne Verbindung") << qint64(0);
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("Verbindung entfernt") << qint64(999999);
    }
    void zeilenOhnePferdseite()
    {
        QFETCH(qint64, link);
        TfrmAuftrag* f = neuerAuftrag();
        doppelklick(f, "lstvLeist", 1, 1);
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, [index], "
                                           "position, nr, bezeichnung, anzahl, preis, mwst, dauer) VALUES "
                                           "(900001, %1, %2, 99, 0, 1000, 0, 'Anfahrt', 1, 30, 19, 0)")
                                .arg(m_auftrag)
                                .arg(link));
        speichereAuftragsSummen(*DBase, m_auftrag);
        f->ladeAuftrag(m_auftrag);
        QCOMPARE(pferdSeiten(f)->count(), 3);
        QCOMPARE(pferdSeiten(f)->tabText(2), QStringLiteral("< kein Pferd >"));
        QCOMPARE(f->zeilen()->postenliste(3)->anzahl(), 1);
        QCOMPARE(f->zeilen()->postenliste(3)->modell()->text(0, 2), QStringLiteral("Anfahrt"));
        double gezeigt = 0;
        for (int n = 1; n <= pferdSeiten(f)->count(); ++n)
            for (int z = 0; z < f->zeilen()->postenliste(n)->anzahl(); ++z)
                gezeigt += f->zeilen()->postenliste(n)->modell()->zeile(z)->feldAlsFloat("anzahl") *
                           f->zeilen()->postenliste(n)->modell()->zeile(z)->feldAlsFloat("preis");
        QCOMPARE(gezeigt, zahlWert(QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = %1").arg(m_auftrag)));
        // A line added on that page lands on the order's first horse; the
        // page keeps showing the lines without a horse.
        pferdSeiten(f)->setCurrentIndex(2);
        doppelklick(f, "lstvLeist", 1, 2);
        QCOMPARE(pferdSeiten(f)->count(), 3);
        QCOMPARE(f->zeilen()->postenliste(3)->anzahl(), 1);
        QCOMPARE(f->zeilen()->postenliste(1)->anzahl(), 2);
    }

    // A line of a kind the program does not make (from an import) shows its
    // kind's number and no picture; the price shows at least two decimals.
    void fremdeArtZeigtIhreZahl()
    {
        TfrmAuftrag* f = neuerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, [index], "
                                           "position, nr, bezeichnung, anzahl, preis, mwst, dauer) VALUES "
                                           "(900002, %1, %2, 7, 0, 1, 0, 'Import', 1, 12.5, 19, 0)")
                                .arg(m_auftrag)
                                .arg(m_links[0]));
        const int vorher = Nachkommastellen;
        Nachkommastellen = 0;
        f->ladeAuftrag(m_auftrag);
        Nachkommastellen = vorher;
        TListenModell* m = f->zeilen()->postenliste(1)->modell();
        const int zeile = m->zeileMitId(900002);
        QVERIFY(zeile >= 0);
        QCOMPARE(m->text(zeile, 5), QStringLiteral("7"));
        QCOMPARE(m->text(zeile, 7), QStringLiteral("12,50"));
        QVERIFY(m->data(m->index(zeile, 0), Qt::DecorationRole).isNull());
    }

    // A Euro order prices from the Euro columns.
    void euroAuftrag()
    {
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET preis3euro = 44 WHERE id = 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE artikel SET vkpreis3euro = 4.25 WHERE id = 1"));
        TfrmAuftrag* f = neuerAuftrag(1);
        QVERIFY(kindMitName<QRadioButton>(f->detail(), "rbEuro")->isChecked());
        doppelklick(f, "lstvLeist", 1, 1);
        doppelklick(f, "lstvArtikel", 2, 1);
        QCOMPARE(zeilen(QStringLiteral("typ, preis")), QStringLiteral("1|44;2|4,25"));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editKostenEuro")->text(), QStringLiteral("48,25"));
    }

    // The customer's own rate replaces the standard rate.
    void kundenSteuersatz()
    {
        m_kunde = wertAuftragzeilen(QStringLiteral("SELECT besitzerindex FROM verbind GROUP BY besitzerindex "
                                      "HAVING count(*) >= 2 ORDER BY besitzerindex LIMIT 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET ust1 = 7, ust2 = -1 WHERE id = %1").arg(m_kunde));
        TfrmAuftrag* f = neuerAuftrag();
        QCOMPARE(f->dKundenUst1, 7.0);
        doppelklick(f, "lstvLeist", 1, 2);
        QCOMPARE(zeilen(QStringLiteral("mwst")), QStringLiteral("7"));
        QCOMPARE(f->zeilen()->postenliste(1)->modell()->text(0, 8), QStringLiteral("7,0 %"));
    }

    // An article books one unit out of stock per add; deleting its line
    // books the whole count back. A group books its articles by their counts
    // and back exactly.
    void lagerbuchungen()
    {
        TfrmAuftrag* f = neuerAuftrag();
        const double vorher1 = lager(1), vorher2 = lager(2), vorher5 = lager(5);
        doppelklick(f, "lstvArtikel", 2, 1);
        doppelklick(f, "lstvArtikel", 2, 1);
        QCOMPARE(lager(1), vorher1 - 2);
        doppelklick(f, "lstvLeistGruppe", 0, 1);
        doppelklick(f, "lstvLeistGruppe", 0, 1);
        doppelklick(f, "lstvLeistGruppe", 0, 1);
        QCOMPARE(lager(2), vorher2 - 6);
        QCOMPARE(lager(5), vorher5 - 3);

        auto& dialoge = installiereTestDialoge();
        TListenAnsicht* liste = f->zeilen()->postenliste(1);
        for (int runde = 0; runde < 2; ++runde) {
            dialoge.antworten.enqueue(TAntwort::Ja);
            liste->waehleZeile(0);
            kindMitName<QPushButton>(f->zeilen(), "btnDelPosten")->click();
        }
        QCOMPARE(dialoge.fragen.size(), 2);
        QVERIFY2(dialoge.fragen.first().startsWith(QStringLiteral("Soll der Posten wirklich gelöscht werden?")), qPrintable(dialoge.fragen.first()));
        QCOMPARE(lager(1), vorher1);
        QCOMPARE(lager(2), vorher2);
        QCOMPARE(lager(5), vorher5);
        QCOMPARE(wertAuftragzeilen(QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE auftragindex = %1").arg(m_auftrag)), qint64(0));
        QCOMPARE(zahlWert(QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = %1").arg(m_auftrag)), 0.0);
        // "Nein" keeps the line.
        doppelklick(f, "lstvArtikel", 2, 1);
        dialoge.antworten.enqueue(TAntwort::Nein);
        liste->waehleZeile(0);
        kindMitName<QPushButton>(f->zeilen(), "btnDelPosten")->click();
        QCOMPARE(lager(1), vorher1 - 1);
    }

    // An article at its minimum stock is refused with a message.
    void mindestmenge()
    {
        DBase->fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = 3, mindestmenge = 5 WHERE id = 4"));
        TfrmAuftrag* f = neuerAuftrag();
        auto& dialoge = installiereTestDialoge();
        TListenModell* artikel = kindMitName<TListenAnsicht>(f->zeilen(), "lstvArtikel")->modell();
        QVERIFY(artikel->text(artikel->zeileMitId(4), 0).startsWith(QLatin1String("[!]")));
        doppelklick(f, "lstvArtikel", 2, 4);
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen.first().text.startsWith(QLatin1String("Mindestmenge des Artikels erreicht!")));
        QCOMPARE(zeilen(QStringLiteral("id")), QString());
        QCOMPARE(lager(4), 3.0);
    }

    // A catalogue row dropped on the second horse page goes there.
    void ziehenUndAblegen()
    {
        TfrmAuftrag* f = neuerAuftrag();
        pferdSeiten(f)->setCurrentIndex(1);
        TListenAnsicht* ziel = f->zeilen()->postenliste(2);
        QVERIFY(kindMitName<TListenAnsicht>(f->zeilen(), "lstvLeist")->waehleId(3));
        TListenModell* katalog = kindMitName<TListenAnsicht>(f->zeilen(), "lstvLeist")->modell();
        std::unique_ptr<QMimeData> daten(katalog->mimeData({katalog->index(katalog->zeileMitId(3), 0)}));
        const QPoint punkt(20, 20);
        QDragEnterEvent hinein(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel->viewport(), &hinein);
        QVERIFY(hinein.isAccepted());
        QDropEvent ablegen(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel->viewport(), &ablegen);
        QCOMPARE(zeilen(QStringLiteral("[index], nvbauftragindex")), QStringLiteral("3|%1").arg(m_links[1]));
        QCOMPARE(ziel->anzahl(), 1);
    }

    // A manual line typed gross with two lines of text; then an article line
    // changed from 2 to 5 books 3 more out of stock.
    void manuellerPosten()
    {
        TfrmAuftrag* f = neuerAuftrag();
        beimModalenDialog<TfrmAuftragPosten>([](TfrmAuftragPosten* d) {
            d->memoBezeichnung->setPlainText(QStringLiteral("Sonderbeschlag \"Eisen\"\nmit Stollen"));
            d->editAnzahl->setText(QStringLiteral("2"));
            d->cmbMwSt->setCurrentIndex(1);
            d->rbBrutto->setChecked(true);
            d->editPreis->setText(QStringLiteral("119,00"));
            d->btnOk->click();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnNeuPosten")->click();
        QCOMPARE(zeilen(QStringLiteral("typ, position, bezeichnung, anzahl, preis, mwst, nvbauftragindex")),
                 QStringLiteral("99|1000|Sonderbeschlag \"Eisen\"\r\nmit Stollen|2|100|19|%1").arg(m_links[0]));
        QCOMPARE(kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1")->anzahl(), 1);
        QCOMPARE(kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1")->modell()->text(0, 2),
                 QStringLiteral("Sonderbeschlag \"Eisen\" / mit Stollen"));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editKosten")->text(), QStringLiteral("200,00"));

        doppelklick(f, "lstvArtikel", 2, 1);
        doppelklick(f, "lstvArtikel", 2, 1);
        const double vorher = lager(1);
        TListenAnsicht* liste = kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1");
        liste->waehleId(int(wertAuftragzeilen(QStringLiteral("SELECT id FROM verbindauftrag WHERE auftragindex = %1 AND typ = 2").arg(m_auftrag))));
        beimModalenDialog<TfrmAuftragPosten>([](TfrmAuftragPosten* d) {
            QCOMPARE(d->editAnzahl->text(), QStringLiteral("2"));
            d->editAnzahl->setText(QStringLiteral("5"));
            d->btnOk->click();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnEditPosten")->click();
        QCOMPARE(lager(1), vorher - 3);
        QCOMPARE(zeilen(QStringLiteral("anzahl"), QStringLiteral("AND typ = 2")), QStringLiteral("5"));
    }

    // A stored line whose gross has no whole cent, shown gross ("Brutto",
    // also after going to net and back) and confirmed unchanged, keeps its
    // price to the fraction of a cent, and the order's total stays; a price
    // typed gross is stored as its net. The rate shown is the rate stored:
    // an order's own rate over the line's. A save refused because the order
    // was posted meanwhile leaves the field as typed, so OK once the lock is
    // gone stores the same price.
    void zeileUnveraendert_data()
    {
        QTest::addColumn<int>("waehrung");
        QTest::addColumn<double>("kopfSatz");     // the order's own rate; 0 none
        QTest::addColumn<double>("zeilenSatz");
        QTest::addColumn<QString>("gezeigt");     // after "Brutto"
        QTest::addColumn<bool>("hinUndZurueck");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("erstGesperrt");   // the first OK refused
        QTest::addColumn<double>("preis");        // stored
        QTest::addColumn<double>("satz");         // shown and stored
        QTest::newRow("brutto gezeigt") << 0 << 0.0 << 19.0 << "12,50" << false << "" << false << 10.5 << 19.0;
        QTest::newRow("hin und zurück") << 0 << 0.0 << 19.0 << "12,50" << true << "" << false << 10.5 << 19.0;
        QTest::newRow("in Euro") << 1 << 0.0 << 19.0 << "12,50" << false << "" << false << 10.5 << 19.0;
        QTest::newRow("brutto getippt") << 0 << 0.0 << 19.0 << "12,50" << false << "119" << false << 100.0 << 19.0;
        QTest::newRow("Zeile zu 5 %") << 0 << 0.0 << 5.0 << "11,03" << false << "" << false << 10.5 << 5.0;
        QTest::newRow("Vorgang zu 16 %, Zeile zu 5 %") << 0 << 16.0 << 5.0 << "12,18" << false << "" << false << 10.5 << 16.0;
        QTest::newRow("gesperrt, brutto gezeigt") << 0 << 0.0 << 19.0 << "12,50" << false << "" << true << 10.5 << 19.0;
        QTest::newRow("gesperrt, brutto getippt") << 0 << 0.0 << 19.0 << "12,50" << false << "119" << true << 100.0 << 19.0;
        QTest::newRow("gesperrt, in Euro") << 1 << 0.0 << 19.0 << "12,50" << false << "119" << true << 100.0 << 19.0;
    }
    void zeileUnveraendert()
    {
        QFETCH(int, waehrung);
        QFETCH(double, kopfSatz);
        QFETCH(double, zeilenSatz);
        QFETCH(QString, gezeigt);
        QFETCH(bool, hinUndZurueck);
        QFETCH(QString, getippt);
        QFETCH(bool, erstGesperrt);
        QFETCH(double, preis);
        QFETCH(double, satz);
        TfrmAuftrag* f = neuerAuftrag(waehrung);
        TPostenWerte werte;
        werte.bezeichnung = QStringLiteral("Sonderbeschlag");
        werte.preis = 10.5;
        werte.mwst = zeilenSatz;
        const qint64 zeile = fuegeManuellenPostenHinzu(*DBase, m_auftrag, m_links[0], werte);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mwst = %1 WHERE id = %2").arg(kopfSatz).arg(m_auftrag));
        f->ladeAuftrag(m_auftrag);
        QVERIFY(kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1")->waehleId(int(zeile)));
        beimModalenDialog<TfrmAuftragPosten>([&](TfrmAuftragPosten* d) {
            QLineEdit* feld = waehrung == 1 ? d->editPreisEuro : d->editPreis;
            QCOMPARE(feld->text(), QStringLiteral("10,5000"));
            QCOMPARE(mwStAusCombo(d->cmbMwSt), satz);
            QCOMPARE(d->cmbMwSt->isEnabled(), kopfSatz == 0.0);
            d->rbBrutto->click();
            QCOMPARE(feld->text(), gezeigt);
            if (hinUndZurueck) {
                d->rbNetto->click();
                QCOMPARE(feld->text(), QStringLiteral("10,5000"));
                d->rbBrutto->click();
                QCOMPARE(feld->text(), gezeigt);
            }
            if (!getippt.isEmpty())
                feld->setText(getippt);
            if (erstGesperrt) {
                const QString getippterText = feld->text();
                const auto gebucht = [&](int nfibu) {
                    DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nfibu = %1 WHERE id = %2").arg(nfibu).arg(m_auftrag));
                };
                auto& dialoge = installiereTestDialoge();
                gebucht(1);
                d->btnOk->click();
                QVERIFY(d->isVisible());
                QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Der Vorgang ist abgerechnet oder gebucht und kann "
                                                                     "nicht mehr geändert werden.")});
                QCOMPARE(feld->text(), getippterText);
                gebucht(0);
            }
            d->btnOk->click();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnEditPosten")->click();
        QCOMPARE(zahlWert(QStringLiteral("SELECT preis FROM verbindauftrag WHERE id = %1").arg(zeile)), preis);
        QCOMPARE(zahlWert(QStringLiteral("SELECT mwst FROM verbindauftrag WHERE id = %1").arg(zeile)), satz);
        QCOMPARE(zahlWert(QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = %1").arg(m_auftrag)), preis);
    }

    // A single click on a line only chooses it, so a line chosen to be
    // deleted with "-" opens no dialog first; a double click or "+" opens
    // the line dialog.
    void einfacherKlickWaehltNur()
    {
        TfrmAuftrag* f = neuerAuftrag();
        doppelklick(f, "lstvLeist", 1, 1);
        doppelklick(f, "lstvArtikel", 2, 1);
        TListenAnsicht* liste = kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1");
        QCOMPARE(liste->anzahl(), 2);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        liste->clearSelection();
        const QRect zelle = liste->visualRect(liste->model()->index(1, 2));
        QVERIFY(liste->viewport()->rect().contains(zelle.center()));
        const int gewaehlt = liste->modell()->text(1, 6).toInt();
        QStringList dialoge;
        auto waechter = schliesseJedenModalenDialog([&dialoge](QWidget* d) { dialoge << d->windowTitle(); });

        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle.center());
        QCOMPARE(liste->gewaehlteId(), gewaehlt);
        QCOMPARE(dialoge, QStringList());

        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, zelle.center());
        QCOMPARE(dialoge, QStringList{QStringLiteral("Vorgangs-Posten ändern")});
        kindMitName<QPushButton>(f->zeilen(), "btnEditPosten")->click();
        QCOMPARE(dialoge.size(), 2);

        // Chosen by a click and deleted with "-": the question, no dialog.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle.center());
        TTestDialoge& fragen = installiereTestDialoge();
        fragen.antworten.enqueue(TAntwort::Ja);
        kindMitName<QPushButton>(f->zeilen(), "btnDelPosten")->click();
        waechter.reset();
        QCOMPARE(dialoge.size(), 2);
        QCOMPARE(fragen.fragen.size(), 1);
        QVERIFY(fragen.fragen.front().startsWith(QStringLiteral("Soll der Posten wirklich gelöscht werden?")));
        QCOMPARE(wertAuftragzeilen(QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE id = %1").arg(gewaehlt)),
                 qint64(0));
        QCOMPARE(liste->anzahl(), 1);
    }

    // The line dialog's count is the line's quantity, as its list column
    // ("Qty.") says, not a count of things in a statistic.
    void mengeInDerSprache_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("menge");
        QTest::newRow("deutsch") << false << "Anzahl";
        QTest::newRow("englisch") << true << "Quantity";
    }
    void mengeInDerSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, menge);
        const TEnglisch sprache(englisch);
        TfrmAuftrag* f = neuerAuftrag();
        QString gezeigt;
        beimModalenDialog<TfrmAuftragPosten>([&](TfrmAuftragPosten* d) {
            gezeigt = kindMitName<QLabel>(d, "lblAnzahl")->text();
            d->reject();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnNeuPosten")->click();
        QCOMPARE(gezeigt, menge);
    }

    // A Euro order: the price typed gross in the Euro field alone.
    void manuellerPostenInEuro()
    {
        TfrmAuftrag* f = neuerAuftrag(1);
        beimModalenDialog<TfrmAuftragPosten>([](TfrmAuftragPosten* d) {
            QCOMPARE(d->nWaehrung, 1);
            d->memoBezeichnung->setPlainText(QStringLiteral("Anfahrt"));
            d->cmbMwSt->setCurrentIndex(1);
            d->rbBrutto->setChecked(true);
            d->editPreis->clear();
            d->editPreisEuro->setText(QStringLiteral("59,50"));
            d->btnOk->click();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnNeuPosten")->click();
        QCOMPARE(zeilen(QStringLiteral("typ, anzahl, preis, mwst")), QStringLiteral("99|1|50|19"));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editKostenEuro")->text(), QStringLiteral("50,00"));
    }

    // An order that has no horse link yet gets one with its first line,
    // and its page shows the line.
    void manuellerPostenOhnePferd()
    {
        TfrmAuftrag* f = neuerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM vbauftragpferd WHERE nauftragindex = %1").arg(m_auftrag));
        f->ladeAuftrag(m_auftrag);
        QCOMPARE(pferdSeiten(f)->count(), 1);
        QCOMPARE(f->zeilen()->pferdVerbindung(f->zeilen()->postenliste(1)), qint64(-1));
        beimModalenDialog<TfrmAuftragPosten>([](TfrmAuftragPosten* d) {
            d->memoBezeichnung->setPlainText(QStringLiteral("Beratung"));
            d->editPreis->setText(QStringLiteral("20"));
            d->btnOk->click();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnNeuPosten")->click();
        QVERIFY(f->zeilen()->pferdVerbindung(f->zeilen()->postenliste(1)) > 0);
        QCOMPARE(kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1")->anzahl(), 1);
        QCOMPARE(wertAuftragzeilen(QStringLiteral("SELECT count(*) FROM vbauftragpferd WHERE nauftragindex = %1").arg(m_auftrag)),
                 qint64(1));
    }

    // The lines keep the width stored under "Splitter" of [frmAuftrag] (424
    // without the key, 200 at least) in a window as large as a maximised
    // one, the catalogue pages taking the rest; a width the user drags is
    // stored at closing and comes back. A width not dragged is stored as
    // read, from the list as from the detail, also where the lines and their
    // buttons need more room than it gives.
    void splitterBleibt_data() { splitterFaelle(424, 200); }
    void splitterBleibt()
    {
        // The open order of the demo with the most lines.
        const qint64 auftrag = wertAuftragzeilen(QStringLiteral(
            "SELECT v.auftragindex FROM verbindauftrag v JOIN auftrag a ON a.id = v.auftragindex WHERE a.abgerechnet = 0 "
            "GROUP BY v.auftragindex ORDER BY count(*) DESC, v.auftragindex LIMIT 1"));
        pruefeSplitterFall<TfrmAuftrag>(
            QStringLiteral("frmAuftrag"),
            [auftrag](bool detail, QSize groesse) {
                TfrmAuftrag* f = detail ? oeffneAuftraege({TAuftragKontextArt::PferdAuftrag, auftrag}, auftrag)
                                        : oeffneAuftraege();
                f->resize(groesse);
                f->show();
                return QTest::qWaitForWindowExposed(f) ? f : nullptr;
            },
            [](TfrmAuftrag* f) { return kindMitName<QSplitter>(f->zeilen(), "Splitter1"); }, {1600, 900}, {1100, 650},
            QStringLiteral("auftrag_splitter.png"), [](TfrmAuftrag* f) {
                QVERIFY(f->zeilen()->postenliste(1)->anzahl() > 0);
                const QSplitter* teiler = kindMitName<QSplitter>(f->zeilen(), "Splitter1");
                QCOMPARE(teiler->sizes().value(0) + teiler->handleWidth() + teiler->sizes().value(1), teiler->width());
            });
    }

    // A cancelled manual line writes nothing; a missing text is asked for.
    void manuellerPostenAbbruch()
    {
        TfrmAuftrag* f = neuerAuftrag();
        auto& dialoge = installiereTestDialoge();
        beimModalenDialog<TfrmAuftragPosten>([](TfrmAuftragPosten* d) {
            d->editPreis->setText(QStringLiteral("10"));
            d->btnOk->click();  // no text: stays open
            QVERIFY(d->isVisible());
            d->btnQuit->click();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnNeuPosten")->click();
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Geben Sie einen Namen ein.")});
        QCOMPARE(zeilen(QStringLiteral("id")), QString());
    }

    // A count or minutes that is no number is named in a message that says
    // what to type; the dialog stays open and nothing is written.
    void anzahlOderDauerKeineZahl_data()
    {
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Anzahl mit Buchstabe") << "2x" << "10" << "Geben Sie eine gültige Anzahl ein.";
        QTest::newRow("Dauer mit Komma") << "2" << "1,5" << "Geben Sie die Dauer in ganzen Minuten ein.";
    }
    void anzahlOderDauerKeineZahl()
    {
        QFETCH(QString, anzahl);
        QFETCH(QString, dauer);
        QFETCH(QString, meldung);
        TfrmAuftrag* f = neuerAuftrag();
        auto& dialoge = installiereTestDialoge();
        bool offen = false;
        beimModalenDialog<TfrmAuftragPosten>([&](TfrmAuftragPosten* d) {
            d->memoBezeichnung->setPlainText(QStringLiteral("Sonderbeschlag"));
            d->editAnzahl->setText(anzahl);
            d->editPreis->setText(QStringLiteral("10"));
            d->editDauer->setText(dauer);
            d->btnOk->click();
            offen = d->isVisible();
            d->btnQuit->click();
        });
        kindMitName<QPushButton>(f->zeilen(), "btnNeuPosten")->click();
        QVERIFY(offen);
        QCOMPARE(dialoge.texte(), QStringList{meldung});
        QCOMPARE(zeilen(QStringLiteral("id")), QString());
    }
};

TARNISEL_TEST_MAIN(TestAuftragZeilen)
#include "tst_auftragzeilen.moc"
