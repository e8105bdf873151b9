// The list of the orders window on the demo database: what a context or a
// period lists, the state pictures, the separator and the sums from the
// stored amounts, month stepping through the arrows, the delayed search with
// the clock set by the test, the sort, and opening on an order.
#include "AuftragUiHilfe.h"
#include "TestBild.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "auftragFensterU.h"
#include "TestMaus.h"
#include "VL_Menu.h"
#include "uAuftragsRegistrierung.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uRechte.h"
#include "uSystem.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

qint64 anzahl(const QString& sql)
{
    return zahl(*DBase, sql);
}

const QString kJuni = QStringLiteral(
    "(papierkorb = 0) AND (id <> 0) AND termin >= 45809 AND termin < 45839");  // 1.-30.6.2025

QString summe(const QString& bedingung, const char* spalte)
{
    const auto t = DBase->oeffneAbfrage(
        QStringLiteral("SELECT SUM(CASE WHEN sAuftyp = 'Bestellung an Lieferant' THEN -%1 ELSE %1 END) AS s "
                       "FROM auftrag WHERE %2")
            .arg(QLatin1String(spalte), bedingung));
    // German amounts, as every other amount of the list: "1.234,50".
    return QLocale(QLocale::German, QLocale::Germany).toString(t->feldAlsFloat("s"), 'f', 2);
}

}  // namespace

class TestAuftragListe : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TfrmAuftrag* oeffne(const TAuftragKontext& kontext = {})
    {
        TfrmAuftrag* f = oeffneAuftraege(kontext);
        f->resize(1000, 600);
        f->show();
        return f;
    }
    static int daten(TfrmAuftrag* f) { return auftragsListe(f)->modell()->anzahlDatenzeilen(); }
    // The controls of the list part's bar.
    static QComboBox* monat(TfrmAuftrag* f) { return kindMitName<QComboBox>(f->liste(), "cmbMonat"); }
    static QComboBox* jahr(TfrmAuftrag* f) { return kindMitName<QComboBox>(f->liste(), "cmbJahr"); }
    static TPfeilPaar* pfeile(TfrmAuftrag* f) { return kindMitName<TPfeilPaar>(f->liste(), "UpDown1"); }
    static QLineEdit* suche(TfrmAuftrag* f) { return kindMitName<QLineEdit>(f->liste(), "editSuche"); }
    static QTimer* suchUhr(TfrmAuftrag* f) { return kindMitName<QTimer>(f->liste(), "Timer1"); }
    static QString text(TfrmAuftrag* f, int zeile, int spalte)
    {
        return auftragsListe(f)->modell()->text(zeile, spalte);
    }

private Q_SLOTS:
    void init() { bereiteAuftragsTestVor(m_ordner); }
    void cleanup()
    {
        leereRegister();
        schliesseAuftragsTest();
    }

    // The working month, a customer's, a horse's, all orders, one order.
    void kontexte()
    {
        const qint64 kunde = anzahl(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE auftragstyp <> 11 "
                                                   "GROUP BY besitzerindex ORDER BY count(*) DESC LIMIT 1"));
        const qint64 pferd = anzahl(QStringLiteral("SELECT npferdindex FROM vbauftragpferd WHERE npferdindex > 0 "
                                                   "GROUP BY npferdindex ORDER BY count(*) DESC LIMIT 1"));
        TfrmAuftrag* f = oeffne();
        QCOMPARE(monat(f)->currentIndex(), 6);
        QCOMPARE(jahr(f)->currentText(), QStringLiteral("2025"));
        QCOMPARE(daten(f), int(anzahl(QStringLiteral("SELECT count(*) FROM auftrag WHERE ") + kJuni)));
        QCOMPARE(f->windowTitle(), QStringLiteral("< %1 > Vorgänge angezeigt").arg(daten(f)));

        oeffneAuftraege({TAuftragKontextArt::Kunde, kunde});
        QCOMPARE(daten(f), int(anzahl(QStringLiteral("SELECT count(*) FROM auftrag WHERE besitzerindex = %1 "
                                                     "AND auftragstyp <> 11 AND papierkorb = 0")
                                          .arg(kunde))));
        oeffneAuftraege({TAuftragKontextArt::Pferd, pferd});
        QCOMPARE(daten(f), int(anzahl(QStringLiteral("SELECT count(DISTINCT nauftragindex) FROM vbauftragpferd "
                                                     "WHERE npferdindex = %1")
                                          .arg(pferd))));
        // Choosing a period ends the context: "* Alle *" and "* Alle *".
        monat(f)->setCurrentIndex(0);
        jahr(f)->setCurrentIndex(0);
        Q_EMIT jahr(f)->activated(0);
        QVERIFY(TfrmAuftrag::listenStand().kontext.text().isEmpty());
        QCOMPARE(daten(f), int(anzahl(QStringLiteral("SELECT count(*) FROM auftrag WHERE papierkorb = 0 AND id <> 0"))));

        // A whole year.
        jahr(f)->setCurrentIndex(jahr(f)->findText(QStringLiteral("2024")));
        Q_EMIT jahr(f)->activated(jahr(f)->currentIndex());
        QCOMPARE(TfrmAuftrag::listenStand().jahr, 2024);
        QCOMPARE(daten(f), int(anzahl(QStringLiteral("SELECT count(*) FROM auftrag WHERE papierkorb = 0 AND "
                                                     "termin >= 45292 AND termin < 45658"))));

        const qint64 id = anzahl(QStringLiteral("SELECT max(id) FROM auftrag"));
        oeffneAuftraege({TAuftragKontextArt::PferdAuftrag, id});
        QCOMPARE(daten(f), 1);
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, id);
    }

    // The separator and the sums below the orders, from the stored amounts.
    void summen()
    {
        TfrmAuftrag* f = oeffne();
        TListenModell* m = auftragsListe(f)->modell();
        const int n = daten(f);
        QCOMPARE(m->rowCount(), n + 4);
        QCOMPARE(text(f, n, 0), QString(22, QLatin1Char('-')));
        QCOMPARE(text(f, n + 1, 0), QStringLiteral("Summe Vorg."));
        QCOMPARE(text(f, n + 2, 0), QStringLiteral("Summe Rechn."));
        QCOMPARE(text(f, n + 3, 0), QStringLiteral("bezahlt"));
        for (int z = n; z < n + 4; ++z)
            QCOMPARE(m->id(z), -1);
        const QString ohneNr = kJuni + QStringLiteral(" AND IFNULL(rechnungsnr, '') = ''");
        const QString mitNr = kJuni + QStringLiteral(" AND IFNULL(rechnungsnr, '') <> ''");
        QCOMPARE(text(f, n + 1, 6), summe(ohneNr, "rechbetrag"));
        QCOMPARE(text(f, n + 2, 6), summe(mitNr, "rechbetrag"));
        QCOMPARE(text(f, n + 1, 11), sWaehrungText);
        QCOMPARE(text(f, n + 3, 9), QString());
        QCOMPARE(m->data(m->index(n + 3, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));

        // Gross: the gross sums and the paid amounts.
        f->menueGeklickt(1, 2);
        QVERIFY(f->bBruttoAnzeige);
        QCOMPARE(text(f, n + 1, 6), summe(ohneNr, "rechbetrag2"));
        QCOMPARE(text(f, n + 2, 6), summe(mitNr, "rechbetrag2"));
        QCOMPARE(text(f, n + 3, 9), summe(kJuni, "davonbezahlt"));
        // A selected sum row is no order.
        auftragsListe(f)->waehleZeile(n + 2);
        QCOMPARE(auftragsListe(f)->gewaehlteId(), -1);
    }

    // A double click on the separator or a sum row opens no order form; on
    // an order it does.
    void trennUndSummenZeilenOeffnenNichts_data()
    {
        QTest::addColumn<int>("abstand");  // rows below the last order
        QTest::addColumn<bool>("detail");
        QTest::newRow("Trennzeile") << 1 << false;
        QTest::newRow("Summe Vorg.") << 2 << false;
        QTest::newRow("bezahlt") << 4 << false;
        QTest::newRow("letzter Vorgang") << 0 << true;
    }
    void trennUndSummenZeilenOeffnenNichts()
    {
        QFETCH(int, abstand);
        QFETCH(bool, detail);
        TfrmAuftrag* f = oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        TListenAnsicht* liste = auftragsListe(f);
        // Right of the columns whose single click opens an order.
        const QModelIndex zeile = liste->modell()->index(daten(f) - 1 + abstand, 11);
        liste->scrollTo(zeile);
        const QPoint punkt = liste->visualRect(zeile).center();
        // A double click is a click and then the second press.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        QCOMPARE(f->nAnsicht, 1);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        QCOMPARE(f->nAnsicht, detail ? 0 : 1);
        if (detail) {
            QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(liste->modell()->id(zeile.row())));
            return;
        }
        // Enter on the chosen row opens nothing either.
        liste->setCurrentIndex(zeile);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(f->nAnsicht, 1);
    }

    // The sum rows take the number format of the settings, as the orders'
    // rows do, on a German and on an English screen alike: "2.063,20" beside
    // "573,90" with German settings, "2,063.20" beside "573.90" with English.
    void summenImZahlformatDerZeilen_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<bool>("englischeEinstellungen");
        QTest::newRow("deutsch") << false << false;
        QTest::newRow("englischer Bildschirm") << true << false;
        QTest::newRow("englische Einstellungen") << true << true;
    }
    void summenImZahlformatDerZeilen()
    {
        QFETCH(bool, englisch);
        QFETCH(bool, englischeEinstellungen);
        const TEnglisch sprache(englisch);
        const QLocale einstellungen = englischeEinstellungen ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                             : QLocale(QLocale::German, QLocale::Germany);
        leseLaenderEinstellungen(einstellungen);
        const auto zurueck = qScopeGuard([] { leseLaenderEinstellungen(); });
        TfrmAuftrag* f = oeffne();
        const int n = daten(f);
        const auto zahl = [&einstellungen](const QString& sql) {
            return einstellungen.toString(DBase->oeffneAbfrage(sql)->feldAlsFloat("s"), 'f', 2);
        };
        const QString ersteId = QString::number(auftragsListe(f)->modell()->id(0));
        QCOMPARE(text(f, 0, 6), zahl(QStringLiteral("SELECT CASE WHEN sAuftyp = 'Bestellung an Lieferant' THEN -rechbetrag "
                                                     "ELSE rechbetrag END AS s FROM auftrag WHERE id = ") + ersteId));
        const QString summen = QStringLiteral("SELECT SUM(CASE WHEN sAuftyp = 'Bestellung an Lieferant' THEN -rechbetrag "
                                              "ELSE rechbetrag END) AS s FROM auftrag WHERE ") + kJuni;
        QCOMPARE(text(f, n + 1, 6), zahl(summen + QStringLiteral(" AND IFNULL(rechnungsnr, '') = ''")));
        QCOMPARE(text(f, n + 2, 6), zahl(summen + QStringLiteral(" AND IFNULL(rechnungsnr, '') <> ''")));
    }

    // An empty month: only the separator and the sums, all 0,00.
    void leererMonat()
    {
        TfrmAuftrag* f = oeffne();
        monat(f)->setCurrentIndex(3);
        jahr(f)->setCurrentIndex(1);  // March 1998
        Q_EMIT monat(f)->activated(3);
        QCOMPARE(daten(f), 0);
        QCOMPARE(auftragsListe(f)->anzahl(), 4);
        QCOMPARE(text(f, 1, 6), QStringLiteral("0,00"));
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(0));
        QCOMPARE(f->windowTitle(), QStringLiteral("< 0 > Vorgänge angezeigt"));
    }

    // The pictures follow the state of each order.
    void zustandsBilder()
    {
        const auto ids = DBase->oeffneAbfrage(QStringLiteral("SELECT id FROM auftrag WHERE ") + kJuni +
                                              QStringLiteral(" AND abgerechnet = -1 AND bezahlt = -1 ORDER BY id LIMIT 3"));
        const qint64 bezahlt = ids->feldAlsInt64("id");
        ids->naechster();
        const qint64 gebucht = ids->feldAlsInt64("id");
        ids->naechster();
        const qint64 storniert = ids->feldAlsInt64("id");
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nfibu = 2 WHERE id = %1").arg(gebucht));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET storniert = 1 WHERE id = %1").arg(storniert));
        const qint64 offen = anzahl(QStringLiteral("SELECT id FROM auftrag WHERE ") + kJuni +
                                    QStringLiteral(" AND abgerechnet = 0 LIMIT 1"));
        TfrmAuftrag* f = oeffne();
        TListenModell* m = auftragsListe(f)->modell();
        QCOMPARE(m->bildIndex(m->zeileMitId(int(bezahlt))), int(TAuftragsBild::Geld));
        QCOMPARE(m->bildIndex(m->zeileMitId(int(gebucht))), int(TAuftragsBild::Fibu));
        QCOMPARE(m->bildIndex(m->zeileMitId(int(storniert))), int(TAuftragsBild::Storno));
        QCOMPARE(m->bildIndex(m->zeileMitId(int(offen))), int(TAuftragsBild::Auftrag));
        const int z = m->zeileMitId(int(storniert));
        QCOMPARE(m->data(m->index(z, 3), Qt::ForegroundRole).value<QColor>(), QColor(0xc0, 0xc0, 0xc0));
        QVERIFY(!m->data(m->index(m->zeileMitId(int(offen)), 7), Qt::ForegroundRole).isValid());
    }

    // The month arrows, as the period box shows them.
    void monatBlaettern()
    {
        TfrmAuftrag* f = oeffne();
        QCOMPARE(pfeile(f)->btnRunter->toolTip(), QStringLiteral("<< Mai"));
        QCOMPARE(pfeile(f)->btnHoch->toolTip(), QStringLiteral("Juli >>"));
        QTest::mouseClick(pfeile(f)->btnRunter, Qt::LeftButton);
        QCOMPARE(monat(f)->currentIndex(), 5);
        QCOMPARE(TfrmAuftrag::listenStand().monat, 5);
        QCOMPARE(daten(f), int(anzahl(QStringLiteral("SELECT count(*) FROM auftrag WHERE papierkorb = 0 AND "
                                                     "termin >= 45778 AND termin < 45809"))));
        monat(f)->setCurrentIndex(1);
        jahr(f)->setCurrentIndex(1);
        QTest::mouseClick(pfeile(f)->btnRunter, Qt::LeftButton);
        QCOMPARE(monat(f)->currentIndex(), 0);
        QCOMPARE(jahr(f)->currentIndex(), 0);
        QCOMPARE(pfeile(f)->btnHoch->toolTip(), QStringLiteral(">> Januar"));
        QTest::mouseClick(pfeile(f)->btnHoch, Qt::LeftButton);
        QCOMPARE(monat(f)->currentIndex(), 1);
        QCOMPARE(jahr(f)->currentText(), QStringLiteral("1998"));
        QCOMPARE(TfrmAuftrag::listenStand().jahr, 1998);
        monat(f)->setCurrentIndex(12);
        jahr(f)->setCurrentIndex(jahr(f)->findText(QStringLiteral("2024")));
        QTest::mouseClick(pfeile(f)->btnHoch, Qt::LeftButton);
        QCOMPARE(monat(f)->currentIndex(), 1);
        QCOMPARE(jahr(f)->currentText(), QStringLiteral("2025"));
    }

    // Keys 100 ms apart wait for the pause; one more than 700 ms after the
    // last searches at once; the timer searches even for one letter.
    void verzoegerteSuche()
    {
        TfrmAuftrag* f = oeffne();
        auto* sortCombo = kindMitName<QComboBox>(f->liste(), "cmbSortier");
        sortCombo->setCurrentIndex(sortCombo->findText(QStringLiteral("Adresse")));
        const int vorher = f->nListenFuellungen;
        QDateTime uhr(QDate(2025, 6, 15), QTime(10, 0));
        setzeTestUhr(uhr);
        QTest::keyClick(suche(f), Qt::Key_D);
        uhr = uhr.addMSecs(100);
        setzeTestUhr(uhr);
        QTest::keyClick(suche(f), Qt::Key_I);
        QCOMPARE(f->nListenFuellungen, vorher);
        QVERIFY(suchUhr(f)->isActive());
        suchUhr(f)->setInterval(0);
        suchUhr(f)->start();
        QTRY_COMPARE(f->nListenFuellungen, vorher + 1);
        QVERIFY(!suchUhr(f)->isActive());
        QVERIFY(daten(f) > 0);
        for (int z = 0; z < daten(f); ++z)
            QVERIFY(text(f, z, 14).contains(QLatin1String("di"), Qt::CaseInsensitive));

        uhr = uhr.addMSecs(800);
        setzeTestUhr(uhr);
        suchUhr(f)->setInterval(1000);
        QTest::keyClicks(suche(f), QStringLiteral("t"));
        QCOMPARE(f->nListenFuellungen, vorher + 2);
        for (int z = 0; z < daten(f); ++z)
            QVERIFY(text(f, z, 14).contains(QLatin1String("Dit"), Qt::CaseInsensitive));

        // One letter alone is searched by the timer.
        suche(f)->clear();
        suchUhr(f)->setInterval(0);
        QTest::keyClick(suche(f), Qt::Key_W);
        QTRY_VERIFY(suche(f)->text() == QLatin1String("w") && !suchUhr(f)->isActive());
        for (int z = 0; z < daten(f); ++z)
            QVERIFY(text(f, z, 14).contains(QLatin1Char('w'), Qt::CaseInsensitive));
    }

    // A click on "Termin" sorts by the date, a second one the other way; a
    // refill keeps the selected order even when it moved.
    void sortierung()
    {
        TfrmAuftrag* f = oeffne();
        const int id = auftragsListe(f)->modell()->id(2);
        auftragsListe(f)->waehleZeile(2);
        auftragsListe(f)->header()->sectionClicked(2);
        QCOMPARE(f->sSortFeld.toLower(), QStringLiteral("termin"));
        // The sort box shows the column the list is sorted by.
        QCOMPARE(kindMitName<QComboBox>(f->liste(), "cmbSortier")->currentText().toLower(), QStringLiteral("termin"));
        QCOMPARE(auftragsListe(f)->gewaehlteId(), id);
        const int richtung = f->nSortRichtung;
        Q_EMIT auftragsListe(f)->header()->sectionClicked(2);
        QCOMPARE(f->nSortRichtung, 1 - richtung);
        QCOMPARE(auftragsListe(f)->gewaehlteId(), id);
        const TDBTable* erste = auftragsListe(f)->modell()->zeile(0);
        const double erstesDatum = erste->feldAlsFloat("termin");
        const TDBTable* letzte = auftragsListe(f)->modell()->zeile(daten(f) - 1);
        QVERIFY(richtung == 1 ? erstesDatum >= letzte->feldAlsFloat("termin")
                              : erstesDatum <= letzte->feldAlsFloat("termin"));
        // "Kosten" does not sort.
        const QString vorher = f->sSortFeld;
        Q_EMIT auftragsListe(f)->header()->sectionClicked(6);
        QCOMPARE(f->sSortFeld, vorher);
    }

    // "alle Vorgänge des Kunden" lists the orders of the selected order's
    // customer; "Rechn.heute" those of the working date and back.
    void kundeUndHeute()
    {
        TfrmAuftrag* f = oeffne();
        auftragsListe(f)->waehleZeile(0);
        const qint64 kunde = auftragsListe(f)->modell()->zeile(0)->feldAlsInt64("besitzerindex");
        auftragsListe(f)->findChild<QAction*>(QStringLiteral("mnuAlleVorgdesKunden"))->trigger();
        QCOMPARE(TfrmAuftrag::listenStand().kontext.text(), QStringLiteral("kunden;%1").arg(kunde));
        QCOMPARE(daten(f), int(anzahl(QStringLiteral("SELECT count(*) FROM auftrag WHERE besitzerindex = %1 "
                                                     "AND auftragstyp <> 11 AND papierkorb = 0")
                                          .arg(kunde))));

        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET termin = 45823 WHERE id IN "
                                           "(SELECT id FROM auftrag ORDER BY id DESC LIMIT 3)"));
        f->menueGeklickt(1, 6);
        QCOMPARE(suche(f)->text(), QStringLiteral("15.06.2025"));
        QCOMPARE(monat(f)->currentIndex(), 6);
        QCOMPARE(daten(f), int(anzahl(QStringLiteral("SELECT count(*) FROM auftrag WHERE termin >= 45823 AND termin < 45824 AND papierkorb = 0"))));
        monat(f)->setCurrentIndex(2);  // replaced by the month remembered at the first click
        f->menueGeklickt(1, 6);
        QVERIFY(suche(f)->text().isEmpty());
        QCOMPARE(monat(f)->currentIndex(), 6);
    }

    // The side menu: "Brutto" switches the amounts, "Detail" opens the
    // order, a disabled entry does nothing.
    void seitenmenue()
    {
        TfrmAuftrag* f = oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        TVL_Menu* mnu = f->seitenMenue();
        QCOMPARE(mnu->List().size(), 9);
        QCOMPARE(mnu->List2().size(), 10);
        QCOMPARE(mnu->List2().at(8).text, QStringLiteral("als PDF ausgeben"));
        QCOMPARE(mnu->List2().at(9).text, QStringLiteral("per Email versenden"));
        QCOMPARE(mnu->angezeigteBeschriftung(0, 4), QStringLiteral("<< Mai"));
        klickeSeitenMenue(mnu, 1, 1);
        QVERIFY(f->bBruttoAnzeige);
        QCoreApplication::processEvents();
        QCOMPARE(mnu->List2().at(1).text, QStringLiteral("T;Brutto"));
        klickeSeitenMenue(mnu, 0, 6);  // "Drucken" comes later
        QCOMPARE(f->nAnsicht, 1);
        klickeSeitenMenue(mnu, 0, 0);
        QCOMPARE(f->nAnsicht, 0);
        QCOMPARE(mnu->List().at(0).text, QStringLiteral("Gesamt"));
        QVERIFY(!kindMitName<QLineEdit>(f->detail(), "editAuftragsNr")->text().isEmpty());
    }

    // "Aktualisieren" reads the list anew from the database; an order without
    // a time shows its date alone in "Termin".
    void aktualisierenUndTerminOhneZeit()
    {
        TfrmAuftrag* f = oeffne();
        QVERIFY(daten(f) > 0);
        const int id = auftragsListe(f)->modell()->id(0);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET adresse = 'Neu, Name', uhrzeit = 0 WHERE id = %1").arg(id));
        klickeSeitenMenue(f->seitenMenue(), 0, 8);
        const int zeile = auftragsListe(f)->modell()->zeileMitId(id);
        QVERIFY(zeile >= 0);
        QCOMPARE(text(f, zeile, 14), QStringLiteral("Neu, Name"));
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT termin FROM auftrag WHERE id = ?1"), {id});
        QCOMPARE(text(f, zeile, 2), datumZuText(t->feldAlsFloat("termin")));
    }

    // Every order of all years, more than one window of rows: the count and
    // the sums of every row, the rows in the query's order, an order beyond
    // the first window found by its id, and the row arrows across a
    // window's border, each loading the order it lands on.
    void alleAuftraegeInFenstern()
    {
        TfrmAuftrag* f = oeffne();
        monat(f)->setCurrentIndex(0);
        jahr(f)->setCurrentIndex(0);
        Q_EMIT jahr(f)->activated(0);
        auftragsListe(f)->viewport()->repaint();
        TListenModell* m = auftragsListe(f)->modell();
        const QString alle = QStringLiteral("(papierkorb = 0) AND (id <> 0)");
        const int n = daten(f);
        QCOMPARE(n, int(anzahl(QStringLiteral("SELECT count(*) FROM auftrag WHERE ") + alle)));
        QVERIFY2(n > 3 * TfrmAuftrag::nListenFenster, qPrintable(QString::number(n)));
        QCOMPARE(f->windowTitle(), QStringLiteral("< %1 > Vorgänge angezeigt").arg(n));
        QVERIFY(m->istStueckweise());
        QVERIFY2(m->geleseneFenster() <= 2, qPrintable(QString::number(m->geleseneFenster())));
        QCOMPARE(text(f, n + 1, 6), summe(alle + QStringLiteral(" AND IFNULL(rechnungsnr, '') = ''"), "rechbetrag"));
        QCOMPARE(text(f, n + 2, 6), summe(alle + QStringLiteral(" AND IFNULL(rechnungsnr, '') <> ''"), "rechbetrag"));

        // The rows in the order of the list's query read at once.
        TListenModell einmal;
        einmal.setzeSpalten(m->spalten());
        einmal.lade(*DBase, m->sql(), m->parameter());
        QCOMPARE(einmal.anzahlDatenzeilen(), n);
        for (int z = 0; z < n; ++z)
            QCOMPARE(m->id(z), einmal.id(z));
        const int weit = 2 * TfrmAuftrag::nListenFenster + 17;
        for (int s = 0; s < m->columnCount(); ++s)
            QCOMPARE(m->text(weit, s), einmal.text(weit, s));

        // As the user sees it: the bar and the list at the top, and the rows
        // of a window read only on scrolling down to it.
        PRUEFE_BILD(f, QStringLiteral("vorgaenge_alle.png"), {"cmbMonat", "cmbJahr", "lstvAuftraege"});
        auftragsListe(f)->scrollTo(m->index(weit, 0), QAbstractItemView::PositionAtTop);
        PRUEFE_BILD(f, QStringLiteral("vorgaenge_alle_weiter.png"), {"lstvAuftraege"});
        QVERIFY(!auftragsListe(f)->modell()->text(weit, 0).isEmpty());

        // Found by its id beyond the first window, shown in the detail.
        const auto auftragsNr = [](int id) {
            return DBase->oeffneAbfrage(QStringLiteral("SELECT auftragsnr FROM auftrag WHERE id = %1").arg(id))
                ->feldAlsText("auftragsnr");
        };
        f->zeigeAuftrag(einmal.id(weit));
        QCOMPARE(auftragsListe(f)->gewaehlteZeile(), weit);
        QCOMPARE(f->nAnsicht, 0);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editAuftragsNr")->text(), auftragsNr(einmal.id(weit)));

        // The row arrows of the detail across the border of the first window.
        const int rand = TfrmAuftrag::nListenFenster - 1;
        f->zeigeAuftrag(einmal.id(rand));
        QCOMPARE(auftragsListe(f)->gewaehlteZeile(), rand);
        f->menueGeklickt(0, 6);
        QCOMPARE(auftragsListe(f)->gewaehlteZeile(), rand + 1);
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(einmal.id(rand + 1)));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editAuftragsNr")->text(), auftragsNr(einmal.id(rand + 1)));
        f->menueGeklickt(0, 5);
        f->menueGeklickt(0, 5);
        QCOMPARE(auftragsListe(f)->gewaehlteZeile(), rand - 1);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editAuftragsNr")->text(), auftragsNr(einmal.id(rand - 1)));

        // The last order of the list: no row beyond it.
        f->zeigeAuftrag(einmal.id(n - 1));
        f->menueGeklickt(0, 6);
        QCOMPARE(auftragsListe(f)->gewaehlteZeile(), n - 1);

        // Rows chosen in two windows, as the print takes them.
        f->zeigeListenAnsicht();
        auto* auswahl = auftragsListe(f)->selectionModel();
        auswahl->select(m->index(5, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        auswahl->select(m->index(n - 2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const std::vector<TAuftragsZeile> gewaehlt = f->gewaehlteZeilen();
        QCOMPARE(gewaehlt.size(), size_t(2));
        int nrSpalte = -1;
        for (int s = 0; s < m->columnCount(); ++s)
            if (m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Vorgangs-Nr."))
                nrSpalte = s;
        QVERIFY(nrSpalte >= 0);
        for (size_t i = 0; i < 2; ++i) {
            const int z = i == 0 ? 5 : n - 2;
            QCOMPARE(gewaehlt[i].id, qint64(einmal.id(z)));
            QCOMPARE(gewaehlt[i].titel, einmal.text(z, 0));
            QCOMPARE(gewaehlt[i].vorgangsNr, einmal.text(z, nrSpalte));
        }

        // The export writes every row, those of windows not yet read too.
        auto& dialoge = installiereTestDialoge();
        const QString pfad = m_ordner.filePath(QStringLiteral("alle"));
        dialoge.dateien.enqueue(pfad);
        f->findChild<QToolButton*>(QStringLiteral("btnExport"))
            ->menu()->findChild<QAction*>(QStringLiteral("mnuExCSV"))->trigger();
        QFile datei(pfad + QStringLiteral(".csv"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1 + m->rowCount());
        const QString kunde = einmal.zeile(weit)->feldAlsText("adresse");
        QVERIFY(!kunde.isEmpty());
        QVERIFY2(zeilen.at(1 + weit).contains(kunde), qPrintable(zeilen.at(1 + weit)));
    }

    // The export menu writes the list as shown; "Word" stays disabled.
    void listeExportieren()
    {
        TfrmAuftrag* f = oeffne();
        auto* knopf = f->findChild<QToolButton*>(QStringLiteral("btnExport"));
        QVERIFY(knopf && knopf->menu());
        QVERIFY(!knopf->menu()->findChild<QAction*>(QStringLiteral("mnuExWord"))->isEnabled());
        auto& dialoge = installiereTestDialoge();
        const QString pfad = m_ordner.filePath(QStringLiteral("juni"));
        dialoge.dateien.enqueue(pfad);
        knopf->menu()->findChild<QAction*>(QStringLiteral("mnuExCSV"))->trigger();
        QFile datei(pfad + QStringLiteral(".csv"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        TListenModell* m = auftragsListe(f)->modell();
        QCOMPARE(zeilen.size(), 1 + m->rowCount());
        // The first row's customer, as the list shows it.
        const QString nummer = m->zeile(0)->feldAlsText("adresse");
        QVERIFY(!nummer.isEmpty());
        QVERIFY2(zeilen.at(1).contains(nummer), qPrintable(zeilen.at(1)));
    }

    // The window is announced to the main window: its menu command opens it.
    void registrierung()
    {
        leereRegister();
        nRechte = nAlleRechte;
        registriereAuftragsFenster();
        const QString titel = kFensterVorgaenge;
        QVERIFY(istFensterGebaut(titel));
        QCOMPARE(modulDesFensters(titel), TModul::Abrechnung);
        registriereFensterBefehl(QStringLiteral("mnuEditAuftrag"), titel);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEditAuftrag")));
        QVERIFY(frmAuftrag);
        QCOMPARE(offenesArbeitsfenster(titel), static_cast<QWidget*>(frmAuftrag.data()));
        leereRegister();
    }

    // A supplier order is money that goes out: the list shows its amount
    // negative, and its sums take it off; the order itself shows the amount
    // ordered.
    void lieferantenBestellungNegativInDerListe()
    {
        const auto t = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT id, besitzerindex, rechbetrag FROM auftrag WHERE sAuftyp = 'Bestellung an Lieferant' "
            "AND papierkorb = 0 AND rechbetrag > 0 ORDER BY id LIMIT 1"));
        QVERIFY(!t->istEnde());
        const qint64 id = t->feldAlsInt64("id");
        const QString betrag = QLocale(QLocale::German, QLocale::Germany).toString(t->feldAlsFloat("rechbetrag"), 'f', 2);
        TfrmAuftrag* f = oeffne({TAuftragKontextArt::Lieferant, t->feldAlsInt64("besitzerindex")});
        TListenModell* m = auftragsListe(f)->modell();
        const int zeile = m->zeileMitId(int(id));
        QVERIFY(zeile >= 0);
        QCOMPARE(text(f, zeile, 6), QLatin1Char('-') + betrag);
        f->zeigeAuftrag(id);
        auto* kosten = kindMitName<QLineEdit>(f->detail(), "editKosten");
        auto* kostenEuro = kindMitName<QLineEdit>(f->detail(), "editKostenEuro");
        QCOMPARE(kosten->text().isEmpty() ? kostenEuro->text() : kosten->text(), betrag);
    }

    // Opened on an order: that order in the detail; an order not listed is
    // reported.
    void oeffnenAufAuftrag()
    {
        const qint64 id = anzahl(QStringLiteral("SELECT id FROM auftrag WHERE ") + kJuni +
                                 QStringLiteral(" ORDER BY id DESC LIMIT 1"));
        TfrmAuftrag* f = oeffneAuftraege({}, id);
        QCOMPARE(f->nAnsicht, 0);
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, id);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editAuftragsNr")->text(),
                 DBase->oeffneAbfrage(QStringLiteral("SELECT auftragsnr FROM auftrag WHERE id = %1").arg(id))
                     ->feldAlsText("auftragsnr"));
        auto& dialoge = installiereTestDialoge();
        f->zeigeAuftrag(1);
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Datensatz nicht gefunden!")});
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(1));
        // Back to the list: Esc.
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(f->nAnsicht, 1);
    }
};

TARNISEL_TEST_MAIN(TestAuftragListe)
#include "tst_auftragliste.moc"
