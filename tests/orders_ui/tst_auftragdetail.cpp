// The detail of the orders window on the demo database: an order loaded into
// the header, saved with its totals and appointment, the payment terms of
// its payment kind, and the lock of billed and posted orders against every
// change unless the service mode is on.
#include "AuftragUiHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "uDatensatz.h"
#include "uDetailFelder.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uMwStFelder.h"
#include "uNachschlageMelder.h"
#include "uRechte.h"
#include "VL_Menu.h"

#include "zahlungU.h"
#include "zahlungskondU.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

qint64 wert(const QString& sql)
{
    return zahl(*DBase, sql);
}

double feldAuftragdetail(qint64 id, const char* spalte)
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT %1 FROM auftrag WHERE id = %2").arg(QLatin1String(spalte)).arg(id))
        ->feldAlsFloat(spalte);
}

QString textFeld(qint64 id, const char* spalte)
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT %1 FROM auftrag WHERE id = %2").arg(QLatin1String(spalte)).arg(id))
        ->feldAlsText(spalte);
}

// An unbilled order of June 2025 with its appointment.
qint64 offenerAuftrag()
{
    return wert(QStringLiteral("SELECT a.id FROM auftrag a JOIN termine t ON t.nvorgang = a.id AND t.ursprung = 'vorgang' "
                               "WHERE a.abgerechnet = 0 AND a.termin >= 45809 ORDER BY a.id LIMIT 1"));
}

// Whether the header shows its page "wichtig!" (a posted order).
bool meldungSichtbar(const TfrmAuftrag* f)
{
    const QTabWidget* seiten = kindMitName<QTabWidget>(f->detail(), "PageControl3");
    return seiten->isTabVisible(seiten->indexOf(kindMitName<QWidget>(f->detail(), "tabMeldung")));
}

}  // namespace

class TestAuftragDetail : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TfrmAuftrag* oeffne(qint64 id)
    {
        TfrmAuftrag* f = oeffneAuftraege({TAuftragKontextArt::PferdAuftrag, id}, id);
        f->resize(1000, 650);
        f->show();
        return f;
    }

private Q_SLOTS:
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        bServiceModus = false;
    }
    void cleanup()
    {
        bServiceModus = false;
        schliesseAuftragsTest();
    }

    void laden()
    {
        const qint64 id = offenerAuftrag();
        TfrmAuftrag* f = oeffne(id);
        QCOMPARE(f->nAnsicht, 0);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editAuftragsNr")->text(), textFeld(id, "auftragsnr"));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->text(), textFeld(id, "bezeichnung"));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editDate")->text(), datumZuText(feldAuftragdetail(id, "termin")));
        QCOMPARE(kindMitName<QComboBox>(f->detail(), "cmbBesitzer")->currentData().toLongLong(),
                 qint64(feldAuftragdetail(id, "besitzerindex")));
        QCOMPARE(kindMitName<QComboBox>(f->detail(), "cmbTyp")->currentText(), textFeld(id, "sAuftyp"));
        QCOMPARE(betragsFeld(f)->text(), feldBetragText(feldAuftragdetail(id, "rechbetrag"), 2));
        QVERIFY(kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1")->isEnabled());
        QVERIFY(!f->bGesperrt);
        QVERIFY(!meldungSichtbar(f));
        const int pferde = int(wert(QStringLiteral("SELECT count(*) FROM vbauftragpferd WHERE nauftragindex = %1").arg(id)));
        QCOMPARE(kindMitName<QTabWidget>(f->zeilen(), "PageControl2")->count(), qMax(1, pferde));
        // F5 loads the order anew.
        kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->setText(QStringLiteral("geändert"));
        QTest::keyClick(f, Qt::Key_F5);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->text(), textFeld(id, "bezeichnung"));
    }

    // The header is saved, the totals follow the lines, and the order's
    // appointment moves with the date and time; an order without a date
    // moves none.
    void speichern()
    {
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechbetrag = 1, rechbetrag2 = 1 WHERE id = %1").arg(id));
        const QString kondition = textFeld(id, "zahlungsart");
        const double kondTage = feldAuftragdetail(id, "skontotage");
        TfrmAuftrag* f = oeffne(id);
        auto* bezeichnung = kindMitName<QLineEdit>(f->detail(), "editBezeichnung");
        bezeichnung->setFocus();
        QTest::keyClicks(bezeichnung, QStringLiteral(" \"neu\""));
        QVERIFY(f->bGeaendert);
        kindMitName<QLineEdit>(f->detail(), "editDate")->setText(QStringLiteral("20.06.2025"));
        kindMitName<QComboBox>(f->detail(), "cmbUhrzeit")->setCurrentText(QStringLiteral("14:30"));
        kindMitName<QTextEdit>(f->detail(), "RichEdit1")->setPlainText(QStringLiteral("Bitte \"bar\" zahlen"));
        kindMitName<QComboBox>(f->detail(), "cmbZahlungskond")->setCurrentIndex(-1);
        f->menueGeklickt(0, 2);
        QVERIFY(!f->bGeaendert);
        const double tag = tagesnummerAusDatum(QDate(2025, 6, 20));
        QCOMPARE(feldAuftragdetail(id, "termin"), tag);
        QCOMPARE(qRound(feldAuftragdetail(id, "uhrzeit") * 1440), 14 * 60 + 30);
        QVERIFY(textFeld(id, "bezeichnung").endsWith(QLatin1String(" \"neu\"")));
        QVERIFY(textFeld(id, "bemerkung").startsWith(QLatin1String("{\\rtf")));
        QVERIFY(textFeld(id, "adresse").contains(QLatin1String("(")));
        // No condition chosen: the stored terms stay.
        QCOMPARE(textFeld(id, "zahlungsart"), kondition);
        QCOMPARE(feldAuftragdetail(id, "skontotage"), kondTage);
        // Totals from the lines.
        const auto summe = DBase->oeffneAbfrage(
            QStringLiteral("SELECT SUM(anzahl * preis) AS s FROM verbindauftrag WHERE auftragindex = %1").arg(id));
        QCOMPARE(feldAuftragdetail(id, "rechbetrag"), rundeBetrag(summe->feldAlsFloat("s")));
        QVERIFY(feldAuftragdetail(id, "rechbetrag2") > feldAuftragdetail(id, "rechbetrag"));
        // The appointment.
        const auto termin = DBase->oeffneAbfrage(
            QStringLiteral("SELECT beginn, ende, beginnzeit, endezeit FROM termine WHERE nvorgang = %1 AND ursprung = 'vorgang'")
                .arg(id));
        QCOMPARE(termin->feldAlsFloat("beginn"), tag);
        QCOMPARE(termin->feldAlsFloat("ende"), tag);
        QCOMPARE(qRound(termin->feldAlsFloat("beginnzeit") * 1440), 14 * 60 + 30);
        const int dauer = int(feldAuftragdetail(id, "arbeitsdauer"));
        QCOMPARE(qRound(termin->feldAlsFloat("endezeit") * 1440), 14 * 60 + 30 + (dauer > 0 ? dauer : 30));
        // The remark comes back as it was typed.
        f->ladeAuftrag(id);
        QCOMPARE(kindMitName<QTextEdit>(f->detail(), "RichEdit1")->toPlainText(),
                 QStringLiteral("Bitte \"bar\" zahlen"));
        // Back in the list the row shows the new date.
        f->zeigeListenAnsicht();
        QVERIFY(auftragsListe(f)->modell()->text(0, 2).startsWith(QLatin1String("20.06.2025 14:30")));
        // The date taken out: the order has none, its appointment stays where it was.
        f->ladeAuftrag(id);
        kindMitName<QLineEdit>(f->detail(), "editDate")->clear();
        QVERIFY(f->speichereAuftrag());
        QCOMPARE(feldAuftragdetail(id, "termin"), 0.0);
        const auto bleibt = DBase->oeffneAbfrage(
            QStringLiteral("SELECT beginn, beginnzeit FROM termine WHERE nvorgang = %1 AND ursprung = 'vorgang'").arg(id));
        QCOMPARE(bleibt->feldAlsFloat("beginn"), tag);
        QCOMPARE(qRound(bleibt->feldAlsFloat("beginnzeit") * 1440), 14 * 60 + 30);
    }

    // The amount shows in the field of the order's currency, and that field
    // is on screen with its currency, also while the second currency is
    // hidden and the order is not in the main one.
    void betragInDerWaehrungDesAuftrags_data()
    {
        QTest::addColumn<int>("hauptwaehrung");
        QTest::addColumn<int>("zweiteAus");
        QTest::addColumn<int>("waehrung");
        for (int haupt : {0, 1})
            for (int aus : {0, 1})
                for (int w : {0, 1})
                    QTest::addRow("Haupt %d, 2teWaehrung %d, Vorgang %d", haupt, aus, w) << haupt << aus << w;
    }
    void betragInDerWaehrungDesAuftrags()
    {
        QFETCH(int, hauptwaehrung);
        QFETCH(int, zweiteAus);
        QFETCH(int, waehrung);
        Hauptwaehrung = quint8(hauptwaehrung);
        ZweiteWaehrung = zweiteAus;
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET waehrung = %1 WHERE id = %2").arg(waehrung).arg(id));
        TfrmAuftrag* f = oeffne(id);
        auto* gefuellt = kindMitName<QLineEdit>(f->detail(), waehrung == 1 ? "editKostenEuro" : "editKosten");
        auto* andere = kindMitName<QLineEdit>(f->detail(), waehrung == 1 ? "editKosten" : "editKostenEuro");
        auto* beschriftung = kindMitName<QLabel>(f->detail(), waehrung == 1 ? "lblEuro" : "lblWaehrung2");
        QVERIFY(gefuellt->isVisibleTo(f));
        QVERIFY(beschriftung->isVisibleTo(f));
        QCOMPARE(gefuellt->text(), feldBetragText(feldAuftragdetail(id, "rechbetrag"), 2));
        QVERIFY(andere->text().isEmpty());
        QCOMPARE(andere->isVisibleTo(f), zweiteAus == 0);
    }

    // A save in service mode keeps the terms a billed order was invoiced
    // with: the condition box never holds the one of the order shown before.
    void serviceModusBehaeltZahlungsbedingung()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zskonto (nid, text, rechtext, tage, prozent, betrag) "
                                           "VALUES (90, 'Kredit 3', 'zahlbar', 30, -3, 0)"));
        const qint64 erster = offenerAuftrag();
        const qint64 zweiter =
            wert(QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = -1 AND auftragstyp = 10 AND id <> %1 LIMIT 1")
                     .arg(erster));
        QVERIFY(zweiter > 0);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET "
                                           "zahlungsart = 'Sonderkondition 2019', skontotage = 14, skontoprozent = 1.5, "
                                           "skontobetrag = 0 WHERE id = %1")
                                .arg(zweiter));
        bServiceModus = true;
        TfrmAuftrag* f = oeffne(erster);
        auto* kondition = kindMitName<QComboBox>(f->detail(), "cmbZahlungskond");
        kondition->setCurrentIndex(kondition->findData(90));
        f->ladeAuftrag(zweiter);
        kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->setText(QStringLiteral("im Servicemodus"));
        QVERIFY(f->speichereAuftrag());
        QCOMPARE(textFeld(zweiter, "bezeichnung"), QStringLiteral("im Servicemodus"));
        QCOMPARE(textFeld(zweiter, "zahlungsart"), QStringLiteral("Sonderkondition 2019"));
        QCOMPARE(feldAuftragdetail(zweiter, "skontotage"), 14.0);
        QCOMPARE(feldAuftragdetail(zweiter, "skontoprozent"), 1.5);
    }

    // An order left open while the planner moves its appointment: saving a
    // changed title writes the title and keeps the moved date and time, of
    // the order and of its appointment.
    void gespeichertWirdNurDieEigeneAenderung()
    {
        const qint64 id = offenerAuftrag();
        TfrmAuftrag* f = oeffne(id);
        const double tag = tagesnummerAusDatum(QDate(2025, 7, 3));
        const double zeit = (9 * 60 + 15) / 1440.0;
        QVERIFY(aendereDatensatz(*DBase, QStringLiteral("auftrag"), QStringLiteral("id"), id,
                                 TDatensatz().setze(QStringLiteral("termin"), tag).setze(QStringLiteral("uhrzeit"), zeit)));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE termine SET beginn = %1, ende = %1, beginnzeit = %2 WHERE nvorgang = %3")
                                .arg(tag).arg(zeit).arg(id));
        auto* bezeichnung = kindMitName<QLineEdit>(f->detail(), "editBezeichnung");
        bezeichnung->setFocus();
        QTest::keyClicks(bezeichnung, QStringLiteral(" zuletzt"));
        QVERIFY(f->speichereAuftrag());
        QVERIFY(textFeld(id, "bezeichnung").endsWith(QLatin1String(" zuletzt")));
        QCOMPARE(feldAuftragdetail(id, "termin"), tag);
        QCOMPARE(qRound(feldAuftragdetail(id, "uhrzeit") * 1440), 9 * 60 + 15);
        const auto termin = DBase->oeffneAbfrage(
            QStringLiteral("SELECT beginn, beginnzeit FROM termine WHERE nvorgang = %1 AND ursprung = 'vorgang'").arg(id));
        QCOMPARE(termin->feldAlsFloat("beginn"), tag);
        QCOMPARE(qRound(termin->feldAlsFloat("beginnzeit") * 1440), 9 * 60 + 15);
    }

    // A deactivated customer, a staff member in the recycle bin and a payment
    // condition deleted since stay shown in the header, though their boxes
    // list none of them, and the order saved with another change keeps them;
    // the staff member or condition chosen in its box over the marked entry
    // is stored. The next order's boxes no longer offer them.
    void ausgelasseneBleibenGezeigt_data()
    {
        QTest::addColumn<QString>("box");  // the box the user changes; empty: the title
        QTest::newRow("Titel geändert") << QString();
        QTest::newRow("andere Mitarbeiterin") << "cmbMitarbeiter";
        QTest::newRow("andere Zahlungskondition") << "cmbZahlungskond";
    }
    void ausgelasseneBleibenGezeigt()
    {
        QFETCH(QString, box);
        const qint64 id = offenerAuftrag();
        const qint64 kunde = qint64(feldAuftragdetail(id, "besitzerindex"));
        QVERIFY(kunde > 0);
        DBase->fuehreSqlAus(QStringLiteral(
            "INSERT INTO mitarbeiter (id, nr, name, vorname, papierkorb) VALUES (990001, 'MA9', 'Weber', 'Anna', 1)"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mitarbeiterindex = 990001, zahlungsart = 'Sonderkondition 2019', "
                                           "skontotage = 14, skontoprozent = 1.5, skontobetrag = 0 WHERE id = %1")
                                .arg(id));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET deaktiv = 1 WHERE id = %1").arg(kunde));
        const qint64 andereKondition = wert(QStringLiteral("SELECT MIN(nid) FROM zskonto WHERE nid <> 0"));
        QVERIFY(andereKondition > 0);
        TfrmAuftrag* f = oeffne(id);
        auto* mitarbeiter = kindMitName<QComboBox>(f->detail(), "cmbMitarbeiter");
        auto* besitzer = kindMitName<QComboBox>(f->detail(), "cmbBesitzer");
        auto* kondition = kindMitName<QComboBox>(f->detail(), "cmbZahlungskond");
        QCOMPARE(mitarbeiter->currentText(), QStringLiteral("Weber, Anna  (MA9)  [Papierkorb]"));
        QCOMPARE(besitzer->currentData().toLongLong(), kunde);
        QCOMPARE(kondition->currentText(), QStringLiteral("Sonderkondition 2019"));
        const int eintraege = mitarbeiter->count();
        const int konditionen = kondition->count();
        if (box.isEmpty())
            kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->setText(QStringLiteral("geändert"));
        else if (box == QLatin1String("cmbMitarbeiter"))
            mitarbeiter->setCurrentIndex(mitarbeiter->findData(1));
        else
            kondition->setCurrentIndex(kondition->findData(int(andereKondition)));
        QVERIFY(f->speichereAuftrag());
        QCOMPARE(textFeld(id, "bezeichnung") == QStringLiteral("geändert"), box.isEmpty());
        QCOMPARE(qint64(feldAuftragdetail(id, "mitarbeiterindex")), box == QLatin1String("cmbMitarbeiter") ? 1 : qint64(990001));
        QCOMPARE(qint64(feldAuftragdetail(id, "besitzerindex")), kunde);
        if (box == QLatin1String("cmbZahlungskond")) {
            const TZahlungskond gewaehlt = ladeZahlungskond(*DBase, andereKondition, TKondQuelle::Kondition);
            QCOMPARE(textFeld(id, "zahlungsart"), gewaehlt.text);
            QCOMPARE(feldAuftragdetail(id, "skontotage"), double(gewaehlt.tage));
        } else {
            QCOMPARE(textFeld(id, "zahlungsart"), QStringLiteral("Sonderkondition 2019"));
            QCOMPARE(feldAuftragdetail(id, "skontotage"), 14.0);
            QCOMPARE(feldAuftragdetail(id, "skontoprozent"), 1.5);
        }
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mitarbeiterindex = -1, zahlungsart = '', skontotage = 0, "
                                           "skontoprozent = 0, skontobetrag = 0 WHERE id = %1").arg(id));
        QTest::keyClick(f, Qt::Key_F5);
        QCOMPARE(mitarbeiter->currentIndex(), -1);
        QCOMPARE(mitarbeiter->count(), eintraege - 1);
        QCOMPARE(kondition->count(), konditionen - 1);
    }

    // The payment condition an order stores and no condition names (a text
    // of an earlier version or an import, an invoice sentence edited since
    // billing) is shown as stored; terms without a text are named missing.
    // It stays shown when the condition list is filled anew while the order
    // is open, and a save keeps the text and the terms.
    void gespeicherteKonditionBleibt_data()
    {
        QTest::addColumn<QString>("text");         // auftrag.zahlungsart
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<bool>("listeNeu");        // the conditions were changed while the order is open
        QTest::newRow("Text eines Imports") << "Vorkasse 1998" << "Vorkasse 1998" << false;
        QTest::newRow("Text eines Imports, Liste neu gefüllt") << "Vorkasse 1998" << "Vorkasse 1998" << true;
        QTest::newRow("ohne Text") << "" << "*** Zahlungskondition fehlt ***" << false;
        QTest::newRow("ohne Text, Liste neu gefüllt") << "" << "*** Zahlungskondition fehlt ***" << true;
    }
    void gespeicherteKonditionBleibt()
    {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QFETCH(bool, listeNeu);
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET zahlungsart = '%1', skontotage = 14, skontoprozent = 1.5, "
                                           "skontobetrag = 0 WHERE id = %2")
                                .arg(text)
                                .arg(id));
        TfrmAuftrag* f = oeffne(id);
        auto* kondition = kindMitName<QComboBox>(f->detail(), "cmbZahlungskond");
        QCOMPARE(kondition->currentText(), gezeigt);
        if (listeNeu) {
            DBase->fuehreSqlAus(QStringLiteral("UPDATE zskonto SET prozent = prozent WHERE nid <> 0"));
            meldeNachschlageGeaendert(QStringLiteral("zskonto"));
            QCOMPARE(kondition->currentText(), gezeigt);
        }
        kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->setText(QStringLiteral("geändert"));
        QVERIFY(f->speichereAuftrag());
        QCOMPARE(textFeld(id, "bezeichnung"), QStringLiteral("geändert"));
        QCOMPARE(textFeld(id, "zahlungsart"), text);
        QCOMPARE(feldAuftragdetail(id, "skontotage"), 14.0);
        QCOMPARE(feldAuftragdetail(id, "skontoprozent"), 1.5);
    }

    // What leaves a field of the header as it was leaves the order
    // unchanged (the save entry plain, no question on leaving): an editable
    // box clicked into and left again with the mouse, a letter typed over
    // itself, the same text pasted over the whole, the entry a box shows
    // chosen again from its list, the radio button already chosen clicked.
    // A real change marks it: a new text typed over the whole (an emptied
    // account field chooses "Automatik-Konten"), another entry, the other
    // radio button.
    void klickInsFeldAendertNichts_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("art");  // what changes nothing
        QTest::addColumn<QString>("neu");  // the text typed over it ("": emptied), the other button
        QTest::newRow("Uhr") << "cmbUhrzeit" << "Klick" << "11:15";
        QTest::newRow("Versandart") << "cmbVersandart" << "Klick" << "Abholung";
        QTest::newRow("Lieferbedingung") << "cmbLieferbed" << "Klick" << "ab Werk";
        QTest::newRow("Titel, Buchstabe neu getippt") << "editBezeichnung" << "Buchstabe" << "Neuer Titel";
        QTest::newRow("Titel, gleicher Text eingefügt") << "editBezeichnung" << "Einfügen" << "Neuer Titel";
        QTest::newRow("Preisstufe, 1 über 1") << "editPreisStufe" << "Buchstabe" << "2";
        QTest::newRow("Konto, Ziffer neu getippt") << "editKonto" << "Buchstabe" << "";
        QTest::newRow("Zahlungsart, gezeigter Eintrag") << "cmbZahlungsart" << "Liste" << "";
        QTest::newRow("Kunde, gezeigter Eintrag") << "cmbBesitzer" << "Liste" << "";
        QTest::newRow("Automatik-Konten, schon gewählt") << "rbAutoKonto" << "Knopf" << "rbKonto";
    }
    void klickInsFeldAendertNichts()
    {
        QFETCH(QString, feld);
        QFETCH(QString, art);
        QFETCH(QString, neu);
        const qint64 id = offenerAuftrag();
        // Values the boxes list: a quarter hour and the first entries of their
        // lists; the price level and payment kind the customer brings along.
        DBase->fuehreSqlAus(
            QStringLiteral("UPDATE auftrag SET uhrzeit = %1, npreisstufe = 1, nkonto = %2, "
                           "bezahltwie = (SELECT min(nid) FROM zzahlungsart WHERE nid <> 0), "
                           "versandart = (SELECT text FROM zversandart WHERE nid <> 0 ORDER BY nid LIMIT 1), "
                           "lieferbedingung = (SELECT text FROM zlieferbedingung WHERE nid <> 0 ORDER BY nid LIMIT 1) "
                           "WHERE id = %3")
                .arg((10 * 60 + 30) / 1440.0)
                .arg(art == QLatin1String("Knopf") ? -1 : 8400)
                .arg(id));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET preisstufe = 1, zahlungsweise = 0 "
                                           "WHERE id = (SELECT besitzerindex FROM auftrag WHERE id = %1)")
                                .arg(id));
        TfrmAuftrag* f = oeffne(id);
        auto& dialoge = installiereTestDialoge();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* steuerelement = kindMitName<QWidget>(f->detail(), feld.toLatin1().constData());
        auto* combo = qobject_cast<QComboBox*>(steuerelement);
        auto* zeile = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(steuerelement);
        holeNachVorn(steuerelement);
        auto* titel = kindMitName<QLineEdit>(f->detail(), "editBezeichnung");
        const auto klicke = [](QWidget* w) {
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
            QTRY_VERIFY(w->hasFocus());
        };
        const TVL_Menu* menue = f->seitenMenue();
        const QString wert = eingabeWert(steuerelement);
        const auto kontoKnopf = [f] {
            return kindMitName<QRadioButton>(f->detail(), "rbKonto")->isChecked() ? QStringLiteral("rbKonto")
                   : kindMitName<QRadioButton>(f->detail(), "rbAutoKonto")->isChecked() ? QStringLiteral("rbAutoKonto")
                                                                                           : QString();
        };
        const QString knopfVorher = kontoKnopf();

        if (art == QLatin1String("Klick")) {
            QVERIFY(!combo->currentText().isEmpty());
            QVERIFY(combo->findText(combo->currentText()) > 0);
            klicke(zeile);
            klicke(titel);
        } else if (art == QLatin1String("Buchstabe")) {
            klicke(zeile);
            QVERIFY(!zeile->text().isEmpty());
            zeile->setSelection(0, 1);
            QTest::keyClicks(zeile, zeile->text().left(1));
        } else if (art == QStringLiteral("Einfügen")) {
            klicke(zeile);
            QGuiApplication::clipboard()->setText(zeile->text());
            zeile->selectAll();
            QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
        } else if (art == QLatin1String("Liste")) {
            QVERIFY(combo->currentIndex() > 0);
            QVERIFY(waehleAusDerListe(combo, combo->currentIndex(), false));
        } else {
            auto* knopf = qobject_cast<QAbstractButton*>(steuerelement);
            QVERIFY(knopf->isChecked());
            QVERIFY(klickeKnopf(knopf));
        }
        QCOMPARE(eingabeWert(steuerelement), wert);
        QCOMPARE(kontoKnopf(), knopfVorher);
        QVERIFY(!f->bGeaendert);
        QCOMPARE(menue->List().at(1).objekt.farbe, TFarbe(0));
        QVERIFY(f->darfDatensatzVerlassen());
        QVERIFY(dialoge.fragen.isEmpty());

        if (art == QLatin1String("Knopf")) {
            QVERIFY(klickeKnopf(kindMitName<QRadioButton>(f->detail(), neu.toLatin1().constData())));
            QCOMPARE(kontoKnopf(), neu);
        } else if (art == QLatin1String("Liste")) {
            QVERIFY(waehleAusDerListe(combo, combo->currentIndex() == 1 ? 2 : 1, false));
        } else {
            klicke(zeile);
            zeile->selectAll();
            if (neu.isEmpty())
                QTest::keyClick(zeile, Qt::Key_Delete);
            else
                QTest::keyClicks(zeile, neu);
            if (combo)
                klicke(titel);
            QCOMPARE(combo ? combo->currentText() : zeile->text(), neu);
        }
        QVERIFY(eingabeWert(steuerelement) != wert);
        if (feld == QLatin1String("editKonto"))
            QCOMPARE(kontoKnopf(), QStringLiteral("rbAutoKonto"));
        QVERIFY(f->bGeaendert);
        QVERIFY(menue->List().at(1).objekt.farbe != TFarbe(0));
        dialoge.antworten.enqueue(TAntwort::Abbrechen);
        QVERIFY(!f->darfDatensatzVerlassen());
        QCOMPARE(dialoge.fragen.size(), 1);
    }

    // A price level that is no number stops the save with a message.
    void speichernMitFehler()
    {
        const qint64 id = offenerAuftrag();
        TfrmAuftrag* f = oeffne(id);
        auto& dialoge = installiereTestDialoge();
        const QString vorher = textFeld(id, "bezeichnung");
        kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->setText(QStringLiteral("nicht gespeichert"));
        kindMitName<QLineEdit>(f->detail(), "editPreisStufe")->setText(QStringLiteral("x"));
        QVERIFY(!f->speichereAuftrag());
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(textFeld(id, "bezeichnung"), vorher);
    }

    // The terms of the payment kind, shown as the kind is chosen.
    void zahlungsbedingung()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zskonto (nid, text, rechtext, tage, prozent, betrag) "
                                           "VALUES (90, 'Kredit 3', 'zahlbar', 30, -3, 0), (91, 'sofort', 'sofort', -1, 2, 0)"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zzahlungsart (nid, text, nskonto) VALUES (90, 'Ziel', 90), "
                                           "(91, 'Sofort', 91)"));
        TfrmAuftrag* f = oeffne(offenerAuftrag());
        auto* zahlungsart = kindMitName<QComboBox>(f->detail(), "cmbZahlungsart");
        zahlungsart->clear();
        fuelleZComboMitAuswahl(QStringLiteral("zzahlungsart"), zahlungsart, 90);
        Q_EMIT zahlungsart->activated(zahlungsart->currentIndex());
        QCOMPARE(kindMitName<QLabel>(f->detail(), "lblZKond")->text(), QStringLiteral("Kredit"));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editSkontoProzent")->text(), QStringLiteral("3"));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editSkontoTage")->text(), QStringLiteral("30"));
        zahlungsart->setCurrentIndex(zahlungsart->findData(91));
        Q_EMIT zahlungsart->activated(zahlungsart->currentIndex());
        QCOMPARE(kindMitName<QLabel>(f->detail(), "lblSkontoTage")->text(), QStringLiteral("sofort"));
        QVERIFY(!kindMitName<QLineEdit>(f->detail(), "editSkontoTage")->isVisibleTo(f));
        QCOMPARE(kindMitName<QLabel>(f->detail(), "lblZKond")->text(), QStringLiteral("Skonto"));
        // Saved with the kind's terms.
        auto* kondition = kindMitName<QComboBox>(f->detail(), "cmbZahlungskond");
        kondition->setCurrentIndex(kondition->findData(0));
        QVERIFY(f->speichereAuftrag());
        QCOMPARE(feldAuftragdetail(TfrmAuftrag::listenStand().auftragId, "skontotage"), -1.0);
        QCOMPARE(feldAuftragdetail(TfrmAuftrag::listenStand().auftragId, "skontoprozent"), 2.0);
        QCOMPARE(int(feldAuftragdetail(TfrmAuftrag::listenStand().auftragId, "bezahltwie")), 91);
    }

    // Billing stores the condition's invoice sentence where the window stored
    // its name: the page "Zahlung" shows the condition and the payment kind
    // the order holds, before a payment and after it.
    void bedingungNachAbrechnungUndZahlung()
    {
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = -1, rechnungsnr = 'RE1', bezahltwie = 2, "
                                           "zahlungsart = (SELECT rechtext FROM zskonto WHERE nid = 3), skontotage = 8, "
                                           "skontoprozent = 2, skontobetrag = 0 WHERE id = %1")
                                .arg(id));
        TfrmAuftrag* f = oeffne(id);
        const auto pruefe = [f] {
            QCOMPARE(kindMitName<QComboBox>(f->detail(), "cmbZahlungskond")->currentText(),
                     QStringLiteral("8 Tage 2 % Skonto"));
            QCOMPARE(kindMitName<QComboBox>(f->detail(), "cmbZahlungsart")->currentText(), QStringLiteral("Überweisung"));
        };
        pruefe();
        const TZahlungsAuftrag auftrag = ladeZahlungsAuftrag(*DBase, id);
        TZahlungsBuchung buchung;
        buchung.wahl = TZahlungsWahl::Ausgleichen;
        buchung.betragLeer = false;
        buchung.eingabe = eingabeAusAuftrag(auftrag);
        buchung.eingabe.zahlung = ausgleichsBetrag(auftrag, buchung.eingabe);
        buchung.bezahltwie = 2;
        bucheZahlung(*DBase, auftrag, buchung);
        f->ladeAuftrag(id);
        pruefe();
    }

    // A billed order and a posted one are locked: nothing can be typed, saved
    // or added, also not by a double click in the catalogue.
    void gesperrt_data()
    {
        QTest::addColumn<QString>("zustand");
        QTest::newRow("abgerechnet") << "abgerechnet = -1, rechnungsnr = 'RE1'";
        QTest::newRow("gebucht") << "nfibu = 1";
    }
    void gesperrt()
    {
        QFETCH(QString, zustand);
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET %1 WHERE id = %2").arg(zustand).arg(id));
        const qint64 zeilen = wert(QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE auftragindex = %1").arg(id));
        const QString titel = textFeld(id, "bezeichnung");
        TfrmAuftrag* f = oeffne(id);
        auto& dialoge = installiereTestDialoge();
        QVERIFY(f->bGesperrt);
        QVERIFY(!kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1")->isEnabled());
        QVERIFY(!kindMitName<QPushButton>(f->zeilen(), "btnNeuPosten")->isEnabled());
        QVERIFY(!kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->isEnabled());
        QVERIFY(!kindMitName<QComboBox>(f->detail(), "cmbBesitzer")->isEnabled());
        speichereBild(f, QStringLiteral("auftrag_%1.png").arg(QLatin1String(QTest::currentDataTag())));
        kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->setText(QStringLiteral("anders"));
        QVERIFY(!f->speichereAuftrag());
        QCOMPARE(textFeld(id, "bezeichnung"), titel);
        // A double click in the catalogue adds nothing.
        auto* leistungen = kindMitName<TListenAnsicht>(f->zeilen(), "lstvLeist");
        kindMitName<QTabWidget>(f->zeilen(), "PageControl1")->setCurrentWidget(leistungen);
        leistungen->waehleZeile(0);
        f->zeilen()->katalogDoppelklick(1);
        QCOMPARE(wert(QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE auftragindex = %1").arg(id)), zeilen);
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen.first().text.contains(QLatin1String("abgerechnet oder gebucht")));
        if (zustand.startsWith(QLatin1String("nfibu")))
            QVERIFY(meldungSichtbar(f));
    }

    // The service mode keeps a billed order editable and savable.
    void serviceModus()
    {
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = -1, rechnungsnr = 'RE1' WHERE id = %1").arg(id));
        bServiceModus = true;
        TfrmAuftrag* f = oeffne(id);
        QVERIFY(!f->bGesperrt);
        QVERIFY(kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1")->isEnabled());
        kindMitName<QLineEdit>(f->detail(), "editBezeichnung")->setText(QStringLiteral("im Servicemodus"));
        QVERIFY(f->speichereAuftrag());
        QCOMPARE(textFeld(id, "bezeichnung"), QStringLiteral("im Servicemodus"));
        const QString stueck = QStringLiteral("SELECT sum(anzahl) FROM verbindauftrag WHERE auftragindex = %1").arg(id);
        const qint64 vorher = wert(stueck);
        kindMitName<TListenAnsicht>(f->zeilen(), "lstvLeist")->waehleZeile(0);
        f->zeilen()->katalogDoppelklick(1);
        QCOMPARE(wert(stueck), vorher + 1);
    }

    // A supplier order lists the suppliers and adds no customer rates.
    void lieferantenBestellung()
    {
        const qint64 id = wert(QStringLiteral("SELECT id FROM auftrag WHERE auftragstyp = 11 LIMIT 1"));
        TfrmAuftrag* f = oeffne(id);
        QVERIFY(f->bLieferantenAuftrag);
        QCOMPARE(kindMitName<QLabel>(f->detail(), "lblBesitzer")->text(), QStringLiteral("Lieferant"));
        QCOMPARE(kindMitName<QComboBox>(f->detail(), "cmbBesitzer")->currentData().toLongLong(),
                 qint64(feldAuftragdetail(id, "besitzerindex")));
        QCOMPARE(f->dKundenUst1, -1.0);
        QCOMPARE(f->dKundenUst2, -1.0);
    }

    // A sum row opens no detail: the list stays, nothing is loaded and
    // "Speichern" writes nothing.
    void summenZeileOeffnetKeinDetail()
    {
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        const int n = auftragsListe(f)->modell()->anzahlDatenzeilen();
        auftragsListe(f)->waehleZeile(n + 1);
        QVERIFY(!f->zeigeDetailAnsicht());
        QCOMPARE(f->nAnsicht, 1);
        QVERIFY(kindMitName<QLineEdit>(f->detail(), "editAuftragsNr")->text().isEmpty());
        QCOMPARE(kindMitName<TListenAnsicht>(f->zeilen(), "lstvAuftrag1")->anzahl(), 0);
        QVERIFY(!f->speichereAuftrag());
    }
};

TARNISEL_TEST_MAIN(TestAuftragDetail)
#include "tst_auftragdetail.moc"
