// The service and article windows on the demo database: opened from the
// menu, the list of the demo catalogue at a level in the kind asked for,
// the detail loaded, converted and saved, new, copy and the recycle bin with
// the orders that use an item named, the stock increase with its cash entry,
// the print request, and the orders window's "anzeigen" and double click
// opening them on the chosen row.
#include "AuftragUiHilfe.h"
#include "KatalogFensterTestHilfe.h"
#include "TagViewer.h"
#include "TestAbfrage.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "katalogU.h"
#include "uAuftragsRegistrierung.h"
#include "uBefehlsLeiste.h"
#include "uDruckAnfrage.h"
#include "uFarbWahl.h"
#include "uKassenEintragAufruf.h"
#include "uKatalogTeile.h"
#include "uMwStFelder.h"
#include "uRechte.h"
#include "ufrmArtikel.h"
#include "ufrmLeistungen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

namespace {

qint64 wertKatalogfensterui(const QString& sql)
{
    return zahl(*DBase, sql);
}

double zahlWertKatalogfensterui(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

// The save the side menu's "Speichern" runs, as the question on leaving
// a changed record runs it.
bool speichere(TFormMasterDetail* f)
{
    return f->speichereAenderungen();
}

}  // namespace

class TestKatalogFensterUi : public TLeistungenFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // The demo services at a level, net or gross: Beschlag vorne at 19 %.
    void leistungsListe()
    {
        TfrmLeistungen* f = leistungen();
        const int anzahl = int(wertKatalogfensterui(QStringLiteral("SELECT count(*) FROM leistungen WHERE papierkorb = 0")));
        QVERIFY(anzahl > 3);
        QCOMPARE(f->lstvLeistungen->anzahl(), anzahl);
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM leistungen WHERE bezeichnung = 'Beschlag vorne'"));
        const int zeile = f->lstvLeistungen->modell()->zeileMitId(int(id));
        QVERIFY(zeile >= 0);
        const auto preis = [&](int stufe) {
            return zahlWertKatalogfensterui(QStringLiteral("SELECT preis%1euro FROM leistungen WHERE id = %2").arg(stufe).arg(id));
        };
        QCOMPARE(f->lstvLeistungen->modell()->text(zeile, 5), betragZuText(preis(1)));
        f->cmbPreisStufe->setCurrentIndex(2);
        QCOMPARE(f->lstvLeistungen->modell()->text(zeile, 5), betragZuText(preis(3)));
        f->chkBrutto->setChecked(true);
        QCOMPARE(f->lstvLeistungen->modell()->text(zeile, 5), betragZuText(preis(3) * 1.19));
        QCOMPARE(f->lstvLeistungen->modell()->text(zeile, 4), QStringLiteral("19 %"));
        f->chkBrutto->setChecked(false);
        f->cmbPreisStufe->setCurrentIndex(0);
        speichereBild(f, QStringLiteral("leistungen_liste.png"));
        QVERIFY(f->zeigeLeistung(int(id)));
        QCOMPARE(f->editBezeichnung->text(), QStringLiteral("Beschlag vorne"));
        speichereBild(f, QStringLiteral("leistungen_detail.png"));
    }

    // Net billing, gross input: stored 100 at 19 % shows 119,00; net input
    // shows 100,0000; typed gross 119 is stored as 100.
    void eingabeNettoBrutto()
    {
        TfrmLeistungen* f = leistungen();
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM leistungen WHERE bezeichnung = 'Beschlag vorne'"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET preis1 = 100, preis1euro = 100, mwst = 19 WHERE id = %1").arg(id));
        f->preise->setzeEingabeBrutto(true);
        QVERIFY(f->zeigeLeistung(int(id)));
        QCOMPARE(f->preise->euro[0]->text(), QStringLiteral("119,00"));
        f->preise->rbNetto->click();
        QCOMPARE(f->preise->euro[0]->text(), QStringLiteral("100,0000"));
        f->preise->rbBrutto->click();
        f->preise->euro[0]->setText(QStringLiteral("238"));
        f->setzeGeaendert();
        QVERIFY(speichere(f));
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT preis1euro FROM leistungen WHERE id = %1").arg(id)), 200.0);
        // The wage is kept as typed.
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT preisma FROM leistungen WHERE id = %1").arg(id)),
                 zahlWertKatalogfensterui(QStringLiteral("SELECT preismaeuro FROM leistungen WHERE id = %1").arg(id)));
    }

    // A click into the tag box marks the service changed only when it
    // selected or cleared a tag: beside the tags with none selected it
    // changes nothing, and leaving the service asks nothing.
    void tagKlick_data()
    {
        QTest::addColumn<QString>("gespeichert");  // the service's tag
        QTest::addColumn<QString>("geklickt");     // the tag clicked; empty: beside the tags
        QTest::addColumn<bool>("markiert");
        QTest::newRow("daneben, keiner gewählt") << "" << "" << false;
        QTest::newRow("daneben, einer gewählt") << "Reinigen" << "" << true;
        QTest::newRow("auf einen Tag") << "" << "Aufhalten" << true;
        QTest::newRow("auf den gewählten") << "Aufhalten" << "Aufhalten" << true;
    }
    void tagKlick()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, geklickt);
        QFETCH(bool, markiert);
        TfrmLeistungen* f = leistungen();
        auto& dialoge = installiereTestDialoge();
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM leistungen WHERE bezeichnung = 'Beschlag vorne'"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET tags = '%1' WHERE id = %2").arg(gespeichert).arg(id));
        QVERIFY(f->zeigeLeistung(int(id)));
        TTagViewer* tags = f->tagViewer;
        QCOMPARE(tags->Selected(), gespeichert);
        tags->ordneAn();
        // Right of the last tag, below the corner that hides the tags.
        QPoint punkt(tags->width() - 30, tags->height() / 2);
        for (int i = 0; i < tags->anzahl(); ++i)
            if (tags->tag(i).text == geklickt)
                punkt = QPoint((tags->tag(i).links + tags->tag(i).rechts) / 2, (tags->tag(i).oben + tags->tag(i).unten) / 2);
        QCOMPARE(tags->tagBei(punkt) >= 0, !geklickt.isEmpty());
        QTest::mouseClick(tags, Qt::LeftButton, {}, punkt);
        QCOMPARE(f->bGeaendert, markiert ? 1 : 0);
        QCOMPARE(tags->Selected(), geklickt == gespeichert ? QString() : geklickt);
        if (markiert)
            return;
        QTest::keyClick(f->editBezeichnung, Qt::Key_Escape);
        QCOMPARE(f->nAnsicht, 1);
        QVERIFY2(dialoge.fragen.isEmpty(), qPrintable(dialoge.fragen.join(QLatin1Char('|'))));
    }

    // A price is read as every typed amount: with its currency, never with
    // an exponent; a refused price writes nothing and says what was typed.
    void preisAlsBetrag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("gespeichert");  // -1: refused
        QTest::newRow("mit Euro-Zeichen") << "12,50 €" << 12.5;
        QTest::newRow("Tausender") << "1.234" << 1234.0;
        QTest::newRow("Exponent") << "1e3" << -1.0;
        QTest::newRow("Leerzeichen in der Zahl") << "12 5" << -1.0;
    }
    void preisAlsBetrag()
    {
        QFETCH(QString, text);
        QFETCH(double, gespeichert);
        TfrmLeistungen* f = leistungen();
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM leistungen WHERE bezeichnung = 'Beschlag vorne'"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET preis2 = 30, preis2euro = 30 WHERE id = %1").arg(id));
        f->preise->setzeEingabeBrutto(false);
        QVERIFY(f->zeigeLeistung(int(id)));
        auto& dialoge = installiereTestDialoge();
        f->preise->euro[1]->setText(text);
        f->setzeGeaendert();
        QCOMPARE(speichere(f), gespeichert >= 0);
        const double preis = zahlWertKatalogfensterui(QStringLiteral("SELECT preis2euro FROM leistungen WHERE id = %1").arg(id));
        if (gespeichert >= 0) {
            QCOMPARE(preis, gespeichert);
            QVERIFY(dialoge.texte().isEmpty());
        } else {
            QCOMPARE(preis, 30.0);
            QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("'%1' ist kein gültiger Fließkommawert").arg(text)});
        }
    }

    // The category colour's dialog opens on the colour shown, the button
    // face for a category without one: an OK that picked nothing, and
    // Cancel, mark nothing and write nothing; any colour picked is stored,
    // white for a category without a colour too.
    void kategorieFarbeNurGewaehlt_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("wahl");  // "gezeigt", "weiss", "abbrechen"
        QTest::addColumn<QString>("nachher");
        QTest::newRow("ohne Farbe, OK ohne Wahl") << "Huf" << "gezeigt" << "Huf";
        QTest::newRow("mit Farbe, OK ohne Wahl") << "Huf|255" << "gezeigt" << "Huf|255";
        QTest::newRow("ohne Farbe, Abbrechen") << "Huf" << "abbrechen" << "Huf";
        QTest::newRow("ohne Farbe, Weiß gewählt") << "Huf" << "weiss" << "Huf|16777215";
    }
    void kategorieFarbeNurGewaehlt()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, wahl);
        QFETCH(QString, nachher);
        const auto zurueck = qScopeGuard([] { setzeFarbWahl({}); });
        TfrmLeistungen* f = leistungen();
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT min(id) FROM leistungen WHERE papierkorb = 0"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET s_kat_u_farbe = '%1' WHERE id = %2").arg(vorher).arg(id));
        QVERIFY(f->zeigeLeistung(int(id)));
        const QColor gezeigt = kindMitName<QLabel>(f, "lblFarbe")->palette().color(QPalette::Window);
        QColor geoeffnet;
        setzeFarbWahl([&](const QColor& start, QWidget*) {
            geoeffnet = start;
            return wahl == QLatin1String("gezeigt") ? start : wahl == QLatin1String("weiss") ? QColor(Qt::white) : QColor();
        });
        QTest::mouseClick(kindMitName<QToolButton>(f, "btnKatFarbe"), Qt::LeftButton);
        QCOMPARE(geoeffnet.rgb(), gezeigt.rgb());
        QCOMPARE(f->bGeaendert, nachher != vorher ? 1 : 0);
        QVERIFY(speichere(f));
        QCOMPARE(abfrageText(QStringLiteral("SELECT s_kat_u_farbe FROM leistungen WHERE id = ?1"), {id}), nachher);
    }

    // Net billing, each main currency (the other hidden, or shown in the
    // run with the second currency): an item at 19 % whose prices a gross
    // input shows rounded (90.25 as 107,40) is switched to gross input and
    // saved untouched: every price, both currencies, stays as stored, the
    // hidden ones too. A gross price typed then is stored as its net.
    void bruttoEingabeAendertNurGetipptes_data()
    {
        QTest::addColumn<bool>("artikel");
        QTest::addColumn<int>("haupt");
        for (const bool artikel : {false, true})
            for (const int haupt : {0, 1})
                QTest::addRow("%s, Hauptwährung %s", artikel ? "Artikel" : "Leistung", haupt == 1 ? "Euro" : "Basis")
                    << artikel << haupt;
    }
    void bruttoEingabeAendertNurGetipptes()
    {
        QFETCH(bool, artikel);
        QFETCH(int, haupt);
        Hauptwaehrung = quint8(haupt);
        const QString tabelle = artikel ? QStringLiteral("artikel") : QStringLiteral("leistungen");
        const QString stamm = artikel ? QStringLiteral("vkpreis") : QStringLiteral("preis");
        QStringList spalten;
        for (int stufe = 1; stufe <= 5; ++stufe)
            spalten << stamm + QString::number(stufe) << stamm + QString::number(stufe) + QStringLiteral("euro");
        spalten << (artikel ? QStringLiteral("ekpreis") : QStringLiteral("preisma"))
                << (artikel ? QStringLiteral("ekpreiseuro") : QStringLiteral("preismaeuro"));
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT min(id) FROM %1 WHERE papierkorb = 0").arg(tabelle));
        const QList<double> gespeichert = {12.0, 6.1355, 90.25, 46.1446, 75.84, 38.776, 13.2, 6.7491, 14.4, 7.3626, 20.5, 10.4815};
        QStringList setze{QStringLiteral("mwst = 19")};
        for (qsizetype i = 0; i < spalten.size(); ++i)
            setze << QStringLiteral("%1 = %2").arg(spalten[i]).arg(gespeichert[i], 0, 'g', 17);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE %1 SET %2 WHERE id = %3").arg(tabelle, setze.join(QStringLiteral(", "))).arg(id));
        const auto preiseJetzt = [&] {
            QList<double> preise;
            for (const QString& spalte : std::as_const(spalten))
                preise << zahlWertKatalogfensterui(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3").arg(spalte, tabelle).arg(id));
            return preise;
        };

        TStammFenster* f = artikel ? static_cast<TStammFenster*>(this->artikel()) : leistungen();
        kindMitName<QRadioButton>(f, "rbNetto")->click();
        QVERIFY(f->zeigeDatensatz(int(id)));
        kindMitName<QRadioButton>(f, "rbBrutto")->click();
        const QString name = (artikel ? QStringLiteral("editVKPreis2") : QStringLiteral("editPreis2"))
                             + (haupt == 1 ? QStringLiteral("Euro") : QString());
        auto* preis2 = kindMitName<QLineEdit>(f, qPrintable(name));
        QCOMPARE(preis2->text(), feldBetragText(gespeichert[haupt == 1 ? 3 : 2] * 1.19, 2));
        // "Brutto" clicked again converts nothing a second time.
        QTest::mouseClick(kindMitName<QRadioButton>(f, "rbBrutto"), Qt::LeftButton);
        QCOMPARE(preis2->text(), feldBetragText(gespeichert[haupt == 1 ? 3 : 2] * 1.19, 2));
        QVERIFY(speichere(f));
        QCOMPARE(preiseJetzt(), gespeichert);

        preis2->setText(QStringLiteral("119,00"));
        QVERIFY(speichere(f));
        QList<double> erwartet = gespeichert;
        erwartet[haupt == 1 ? 3 : 2] = 100.0;
        QCOMPARE(preiseJetzt(), erwartet);
    }

    // "NEU" with the Euro price only: the base price follows through the
    // conversion factor; the position takes the number; an empty name is refused.
    void neueLeistung()
    {
        registriereFenster(QString::fromUtf8(TfrmAuftrag::sTabWort), TModul::Abrechnung, frmAuftrag);
        TfrmAuftrag* auftraege = oeffneAuftraege({TAuftragKontextArt::Aktuell, 0}, 0);
        TfrmLeistungen* f = leistungen();
        auto& dialoge = installiereTestDialoge();
        const int vorher = f->lstvLeistungen->anzahl();
        f->befehle()->geklickt(0, TStammFenster::mNeu);
        QCOMPARE(f->nAnsicht, 0);
        QVERIFY(!speichere(f));
        QVERIFY(dialoge.texte().join(QLatin1Char('|')).contains(QLatin1String("Bezeichnung")));
        Eurofaktor1 = 2;
        f->editNummer->setText(QStringLiteral("777"));
        Q_EMIT f->editNummer->editingFinished();
        f->editBezeichnung->setText(QStringLiteral("Hufschuh anpassen"));
        f->preise->euro[0]->setText(QStringLiteral("40"));
        QVERIFY(speichere(f));
        Eurofaktor1 = 1;
        const qint64 id = f->nAktLeistung;
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT preis1 FROM leistungen WHERE id = %1").arg(id)), 80.0);
        QCOMPARE(wertKatalogfensterui(QStringLiteral("SELECT position FROM leistungen WHERE id = %1").arg(id)), 777);
        QCOMPARE(f->lstvLeistungen->anzahl(), vorher + 1);
        QCOMPARE(f->lstvLeistungen->gewaehlteId(), int(id));
        // The orders window's catalogue offers it at once.
        QVERIFY(kindMitName<TListenAnsicht>(auftraege->zeilen(), "lstvLeist")->modell()->zeileMitId(int(id)) >= 0);
    }

    // The two price columns of the chosen level are captioned as prices,
    // with their currency while both currencies are shown.
    void preisSpaltenHeissenPreis()
    {
        TfrmLeistungen* f = leistungen();
        const QAbstractItemModel* m = f->lstvLeistungen->modell();
        const bool zweite = ZweiteWaehrung == 0;
        QCOMPARE(m->headerData(5, Qt::Horizontal).toString(), zweite ? QStringLiteral("Preis (Eur)") : QStringLiteral("Preis"));
        QCOMPARE(m->headerData(6, Qt::Horizontal).toString(),
                 zweite ? QStringLiteral("Preis (%1)").arg(Basiswaehrung) : QStringLiteral("Preis"));
    }

    // A working time, position or minimum stock that is no whole number
    // refuses the save with a message naming the field; nothing is written.
    void keineGanzeZahl_data()
    {
        QTest::addColumn<bool>("artikelFenster");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("name");
        QTest::newRow("Arbeitsdauer") << false << "editArbeitsdauer" << "Arbeitsdauer";
        QTest::newRow("Position") << false << "editPosition" << "Position";
        QTest::newRow("Mindestmenge") << true << "editMindestmenge" << "Mindestmenge";
    }
    void keineGanzeZahl()
    {
        QFETCH(bool, artikelFenster);
        QFETCH(QString, feld);
        QFETCH(QString, name);
        TStammFenster* f = artikelFenster ? static_cast<TStammFenster*>(artikel()) : leistungen();
        const QString tabelle = artikelFenster ? QStringLiteral("artikel") : QStringLiteral("leistungen");
        auto& dialoge = installiereTestDialoge();
        const qint64 vorher = wertKatalogfensterui(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle));
        f->befehle()->geklickt(0, TStammFenster::mNeu);
        kindMitName<QLineEdit>(f, "editBezeichnung")->setText(QStringLiteral("Hufschuh anpassen"));
        kindMitName<QLineEdit>(f, feld.toLatin1().constData())->setText(QStringLiteral("1,5"));
        QVERIFY(!speichere(f));
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("\"1,5\" ist keine ganze Zahl (%1).").arg(name)});
        QCOMPARE(wertKatalogfensterui(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle)), vorher);
    }

    // A new service or article numbered with letters (the demo's own "L100",
    // "A100") saves with its number and an empty position; a whole number is
    // still taken as the position when the number field is left.
    void nummerMitBuchstaben_data()
    {
        QTest::addColumn<bool>("artikelFenster");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("position");
        QTest::newRow("Leistung L999") << false << "L999" << "";
        QTest::newRow("Artikel A999") << true << "A999" << "";
        QTest::newRow("Leistung 777") << false << "777" << "777";
        QTest::newRow("Artikel 778") << true << "778" << "778";
    }
    void nummerMitBuchstaben()
    {
        QFETCH(bool, artikelFenster);
        QFETCH(QString, nummer);
        QFETCH(QString, position);
        TfrmArtikel* a = artikelFenster ? artikel() : nullptr;
        TfrmLeistungen* l = artikelFenster ? nullptr : leistungen();
        TStammFenster* f = a ? static_cast<TStammFenster*>(a) : l;
        auto& dialoge = installiereTestDialoge();
        f->befehle()->geklickt(0, TStammFenster::mNeu);
        auto* editNummer = kindMitName<QLineEdit>(f, "editNummer");
        auto* editPosition = kindMitName<QLineEdit>(f, "editPosition");
        editNummer->setText(nummer);
        Q_EMIT editNummer->editingFinished();
        QCOMPARE(editPosition->text(), position);
        kindMitName<QLineEdit>(f, "editBezeichnung")->setText(QStringLiteral("Nummer ") + nummer);
        QVERIFY(speichere(f));
        QVERIFY(dialoge.texte().isEmpty());
        const QString tabelle = artikelFenster ? QStringLiteral("artikel") : QStringLiteral("leistungen");
        const qint64 id = a ? a->nAktArtikel : l->nAktLeistung;
        QVERIFY(id > 0);
        QCOMPARE(abfrageText(*DBase, QStringLiteral("SELECT nr FROM %1 WHERE id = %2").arg(tabelle).arg(id)), nummer);
        QCOMPARE(wertKatalogfensterui(QStringLiteral("SELECT position FROM %1 WHERE id = %2").arg(tabelle).arg(id)),
                 position.isEmpty() ? 0 : position.toLongLong());
    }

    // A copy is named "(Kopie)"; the recycle bin asks once for several rows
    // and names the orders that use them.
    void kopieUndPapierkorb()
    {
        TfrmLeistungen* f = leistungen();
        auto& dialoge = installiereTestDialoge();
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM leistungen WHERE bezeichnung = 'Beschlag vorne'"));
        QVERIFY(f->lstvLeistungen->waehleId(int(id)));
        f->findChild<QAction*>(QStringLiteral("mnuKopie"))->trigger();
        const int kopie = f->lstvLeistungen->gewaehlteId();
        QVERIFY(kopie != int(id));
        QCOMPARE(abfrageText(QStringLiteral("SELECT bezeichnung FROM leistungen WHERE id = %1").arg(kopie)),
                 QStringLiteral("Beschlag vorne (Kopie)"));

        const int auftraege = zaehleAuftraegeMitEintrag(*DBase, TKatalogTabelle::Leistungen, id);
        QVERIFY(auftraege > 1);
        f->lstvLeistungen->selectionModel()->clearSelection();
        for (const int z : {id, qint64(kopie)})
            f->lstvLeistungen->selectionModel()->select(
                f->lstvLeistungen->modell()->index(f->lstvLeistungen->modell()->zeileMitId(int(z)), 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dialoge.antworten.enqueue(TAntwort::Nein);
        f->befehle()->geklickt(0, TStammFenster::mLoeschen);
        QCOMPARE(dialoge.fragen.size(), 1);
        QVERIFY(dialoge.fragen.first().contains(QLatin1String("Sollen 2 Leistungen")));
        QVERIFY(dialoge.fragen.first().contains(QStringLiteral("%1 Vorgängen").arg(auftraege)));
        QCOMPARE(wertKatalogfensterui(QStringLiteral("SELECT papierkorb FROM leistungen WHERE id = %1").arg(id)), 0);
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->befehle()->geklickt(0, TStammFenster::mLoeschen);
        QCOMPARE(wertKatalogfensterui(QStringLiteral("SELECT count(*) FROM leistungen WHERE papierkorb = 1")), 2);
        QCOMPARE(wertKatalogfensterui(QStringLiteral("SELECT count(*) FROM papierkorb WHERE tabelle = 'Leistungen'")), 2);
        QCOMPARE(f->lstvLeistungen->modell()->zeileMitId(int(id)), -1);
    }

    // A copy made from the list's context entry: the search stays, the copy
    // stands directly above the entry copied, whatever the sort, and is
    // selected as the current entry; the database holds it under the name
    // with "(Kopie)".
    void kopieSteigtUeberDieQuelle_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("sortFeld");
        QTest::addColumn<QString>("suche");
        QTest::addColumn<bool>("absteigend");
        QTest::newRow("Leistungen nach Nr.") << kFensterLeistungen << "leistungen" << "Nr" << "" << false;
        QTest::newRow("Leistungen nach Bezeichnung, gesucht") << kFensterLeistungen << "leistungen" << "Bezeichnung"
                                                               << "Be" << false;
        QTest::newRow("Artikel nach Nr.") << kFensterArtikel << "artikel" << "Nr" << "" << false;
        QTest::newRow("Artikel nach Bezeichnung, gesucht") << kFensterArtikel << "artikel" << "Bezeichnung" << "H"
                                                            << false;
        QTest::newRow("Artikel nach Bezeichnung absteigend") << kFensterArtikel << "artikel" << "Bezeichnung" << ""
                                                              << true;
    }
    void kopieSteigtUeberDieQuelle()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, tabelle);
        QFETCH(QString, sortFeld);
        QFETCH(QString, suche);
        QFETCH(bool, absteigend);
        auto* f = qobject_cast<TStammFenster*>(oeffneArbeitsfenster(fenster));
        f->resize(900, 600);
        f->show();
        auto* sortier = kindMitName<QComboBox>(f, "cmbSortier");
        sortier->setCurrentIndex(sortier->findText(sortFeld, Qt::MatchFixedString));
        QVERIFY(sortier->currentIndex() >= 0);
        Q_EMIT sortier->textActivated(sortier->currentText());
        if (absteigend) {
            auto* richtung = kindMitName<QToolButton>(f, "btnSort");
            QTest::mouseClick(richtung, Qt::LeftButton);
            QCOMPARE(f->nSortRichtung, 0);
        }
        f->suchfeld()->setText(suche);
        TListenAnsicht* liste = f->hauptliste();
        const int vorher = liste->anzahl();
        QVERIFY(vorher >= 3);
        liste->waehleZeile(1);
        const int quelle = liste->gewaehlteId();
        const QString name = liste->modell()->text(1, 0);

        f->findChild<QAction*>(QStringLiteral("mnuKopie"))->trigger();
        const int kopie = liste->gewaehlteId();
        QVERIFY(kopie != quelle);
        QCOMPARE(f->suchfeld()->text(), suche);
        QCOMPARE(liste->anzahl(), vorher + 1);
        QCOMPARE(liste->modell()->zeileMitId(kopie), 1);
        QCOMPARE(liste->modell()->zeileMitId(quelle), 2);
        QCOMPARE(liste->modell()->text(1, 0), name + QStringLiteral(" (Kopie)"));
        QCOMPARE(abfrageText(QStringLiteral("SELECT bezeichnung || '|' || appid FROM %1 WHERE id = %2").arg(tabelle).arg(kopie)),
                 name.mid(name.startsWith(QLatin1String("[!] ")) ? 4 : 0) + QStringLiteral(" (Kopie)|1"));
        speichereBild(f, QStringLiteral("kopie_%1.png").arg(tabelle));
        // Filled anew, the list holds the copy where the sort puts it.
        f->suchfeld()->setText(suche + QStringLiteral("x"));
        f->suchfeld()->setText(suche);
        QCOMPARE(liste->anzahl(), vorher + 1);
        QVERIFY(liste->modell()->zeileMitId(kopie) >= 0);
    }

    // "Drucken" asks the print dialog for the list of its context, as shown.
    void drucken_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<int>("kontext");
        QTest::addColumn<int>("formular");
        QTest::newRow("Leistungen") << kFensterLeistungen << 7 << 11;
        QTest::newRow("Artikel") << kFensterArtikel << 8 << 12;
    }
    void drucken()
    {
        QFETCH(QString, fenster);
        QFETCH(int, kontext);
        QFETCH(int, formular);
        auto* f = qobject_cast<TStammFenster*>(oeffneArbeitsfenster(fenster));
        f->suchfeld()->setText(QStringLiteral("Be"));
        m_drucke = 0;
        f->befehle()->geklickt(0, TStammFenster::mDrucken);
        QCOMPARE(m_drucke, 1);
        QCOMPARE(m_anfrage.druckTyp, kontext);
        QCOMPARE(m_anfrage.formular, formular);
        QVERIFY(m_anfrage.listenAbfrage);
        const TListenAbfrage abfrage = m_anfrage.listenAbfrage(formular);
        // The typed text reaches the list's SQL bound: the two ends of its
        // folded range.
        QCOMPARE(abfrage.parameter.size(), 2);
        QCOMPARE(DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter)->anzahlSaetze(), f->hauptliste()->anzahl());
    }

    // The demo articles with supplier, stock and the low-stock mark; the
    // filter of the articles to order.
    void artikelListe()
    {
        const qint64 knapp = wertKatalogfensterui(QStringLiteral("SELECT id FROM artikel ORDER BY id LIMIT 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = 5, mindestmenge = 5 WHERE id = %1").arg(knapp));
        TfrmArtikel* f = artikel();
        const int alle = f->lstvArtikel->anzahl();
        QCOMPARE(alle, int(wertKatalogfensterui(QStringLiteral("SELECT count(*) FROM artikel WHERE papierkorb = 0"))));
        const int zeile = f->lstvArtikel->modell()->zeileMitId(int(knapp));
        QVERIFY(f->lstvArtikel->modell()->text(zeile, 0).startsWith(QLatin1String("[!] ")));
        QVERIFY(!f->lstvArtikel->modell()->text(zeile, 5).isEmpty());
        QCOMPARE(f->lstvArtikel->modell()->data(f->lstvArtikel->modell()->index(zeile, 3), Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        speichereBild(f, QStringLiteral("artikel_liste.png"));
        f->befehle()->geklickt(1, TfrmArtikel::mZuBestellen);
        QVERIFY(f->lstvArtikel->anzahl() >= 1);
        QVERIFY(f->lstvArtikel->anzahl() < alle);
        for (int z = 0; z < f->lstvArtikel->anzahl(); ++z)
            QVERIFY(f->lstvArtikel->modell()->text(z, 0).startsWith(QLatin1String("[!] ")));
        f->befehle()->geklickt(1, TfrmArtikel::mZuBestellen);
        QCOMPARE(f->lstvArtikel->anzahl(), alle);
        QVERIFY(f->zeigeArtikel(int(knapp)));
        QVERIFY(!f->lblMindestmenge->isHidden());
        speichereBild(f, QStringLiteral("artikel_detail.png"));
    }

    // The detail's box holds one article: "Article" in English, where the
    // window and its list say "Articles".
    void artikelKasten_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("kasten");
        QTest::newRow("deutsch") << false << "Artikel";
        QTest::newRow("englisch") << true << "Article";
    }
    void artikelKasten()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, kasten);
        const TEnglisch sprache(englisch);
        TfrmArtikel* f = artikel();
        QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("grpArtikel"))->title(), kasten);
    }

    // The item's name and its long text are told apart in every language:
    // "Name" and "Description" in English.
    void nameUndBeschreibung_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<bool>("artikelFenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschreibung");
        for (const bool imArtikel : {false, true}) {
            const char* fenster = imArtikel ? "Artikel" : "Leistungen";
            QTest::addRow("%s deutsch", fenster) << false << imArtikel << "Bezeichnung" << "Beschreibung";
            QTest::addRow("%s englisch", fenster) << true << imArtikel << "Name" << "Description";
        }
    }
    void nameUndBeschreibung()
    {
        QFETCH(bool, englisch);
        QFETCH(bool, artikelFenster);
        QFETCH(QString, name);
        QFETCH(QString, beschreibung);
        const TEnglisch sprache(englisch);
        QWidget* f = artikelFenster ? static_cast<QWidget*>(artikel()) : static_cast<QWidget*>(leistungen());
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblBezeichnung"))->text(), name);
        QStringList texte;
        for (const QLabel* l : f->findChildren<QLabel*>())
            texte << l->text();
        QCOMPARE(texte.count(beschreibung), 1);
        QCOMPARE(texte.count(name), 1);
    }

    // A click on a switch of the articles' bar, in the list and in the
    // detail: the switch is painted in the state the window set, and the
    // bar as painted holds every entry (it equals a full drawing).
    void artikelSchalterImBalken_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("detail");
        for (const bool detail : {false, true}) {
            const char* ansicht = detail ? "Detail" : "Liste";
            QTest::addRow("1-Klick, %s", ansicht) << int(TfrmArtikel::m1Klick) << detail;
            QTest::addRow("Brutto, %s", ansicht) << int(TfrmArtikel::mBrutto) << detail;
            QTest::addRow("zu bestellende Artikel, %s", ansicht) << int(TfrmArtikel::mZuBestellen) << detail;
        }
    }
    void artikelSchalterImBalken()
    {
        QFETCH(int, id);
        QFETCH(bool, detail);
        TfrmArtikel* f = artikel();
        if (detail) QVERIFY(f->zeigeArtikel(f->lstvArtikel->gewaehlteId()));
        QVERIFY(QTest::qWaitForWindowExposed(f));
        TBefehlsLeiste* leiste = f->befehle();
        const auto zustand = [f, id] {
            return id == TfrmArtikel::m1Klick ? f->b1click
                   : id == TfrmArtikel::mBrutto ? f->chkBrutto->isChecked()
                                               : f->bNurZuBestellende;
        };
        // The switch's coloured half, within the entry's cell of the painting.
        const auto gemaltAn = [leiste, id] {
            const QImage bild = leiste->puffer().toImage();
            const QPoint mitte = leiste->mitte(1, id);
            const QColor farbe = id == TfrmArtikel::m1Klick ? QColor(0, 128, 255) : QColor(0, 174, 87);
            const int halb = leiste->stufe(1) / 2;
            for (int y = leiste->zellHoehe(0); y < leiste->zellHoehe(0) + leiste->zellHoehe(1); ++y)
                for (int x = mitte.x() - halb; x < mitte.x() + halb; ++x)
                    if (bild.pixelColor(x, y) == farbe) return true;
            return false;
        };
        const bool vorher = zustand();
        QTRY_COMPARE(gemaltAn(), vorher);
        bewegeMaus(leiste, leiste->mitte(1, id));
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->mitte(1, id));
        QCOMPARE(zustand(), !vorher);
        QTRY_COMPARE(leiste->schalterAn(1, id), !vorher);
        QTest::qWait(50);
        const QImage gemalt = leiste->puffer().toImage();
        QCOMPARE(gemaltAn(), !vorher);
        leiste->neuZeichnen();
        leiste->repaint();
        QCOMPARE(gemalt, leiste->puffer().toImage());
        QCOMPARE(f->nAnsicht, detail ? 0 : 1);
    }

    // Stock changed while the detail is open (an order booked 3) stays when
    // the article is saved; "..." books the increase at once and, with a
    // receipt, opens the cash entry with purchase price × quantity.
    void lagerbestand()
    {
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM artikel ORDER BY id LIMIT 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = 20, mindestmenge = 0, ekpreis = 4.5, "
                                           "ekpreiseuro = 4.5 WHERE id = %1").arg(id));
        TfrmArtikel* f = artikel();
        auto& dialoge = installiereTestDialoge();
        QVERIFY(f->zeigeArtikel(int(id)));
        QCOMPARE(f->editLagerbestand->text(), QStringLiteral("20"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = lagerbestand - 3 WHERE id = %1").arg(id));
        f->editZusatz->setText(QStringLiteral("neu sortiert"));
        f->setzeGeaendert();
        QVERIFY(speichere(f));
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = %1").arg(id)), 17.0);
        QCOMPARE(f->editLagerbestand->text(), QStringLiteral("17"));

        // Cancel changes nothing; OK and "Nein" only the stock.
        m_kassen = 0;
        dialoge.eingaben.enqueue(std::nullopt);
        f->btnLagerbestand->click();
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = %1").arg(id)), 17.0);
        dialoge.eingaben.enqueue(QStringLiteral("5"));
        dialoge.antworten.enqueue(TAntwort::Nein);
        f->btnLagerbestand->click();
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = %1").arg(id)), 22.0);
        QCOMPARE(m_kassen, 0);
        dialoge.eingaben.enqueue(QStringLiteral("4"));
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnLagerbestand->click();
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = %1").arg(id)), 26.0);
        QCOMPARE(f->editLagerbestand->text(), QStringLiteral("26"));
        QCOMPARE(m_kassen, 1);
        QCOMPARE(m_kasse.herkunft, QStringLiteral("Artikel"));
        QCOMPARE(m_kasse.richtung, 1);
        QCOMPARE(*m_kasse.betragEuro, 18.0);
        QVERIFY(m_kasse.text.endsWith(QLatin1String(" (x 4,00)")));
        // A save after the increase keeps it.
        f->setzeGeaendert();
        QVERIFY(speichere(f));
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = %1").arg(id)), 26.0);
    }

    // A quantity that is no number is named, and the box asks again with
    // the text as typed; only a number that converts is booked, and Cancel
    // after the message books nothing.
    void lagerbestandFalscheZahl_data()
    {
        QTest::addColumn<QStringList>("getippt");  // "" stands for Cancel
        QTest::addColumn<QStringList>("vorgaben");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<double>("zugang");
        QTest::newRow("abc, dann Abbrechen") << QStringList{"abc", ""} << QStringList{"", "abc"} << 1 << 0.0;
        QTest::newRow("abc, dann 5") << QStringList{"abc", "5"} << QStringList{"", "abc"} << 1 << 5.0;
        QTest::newRow("5") << QStringList{"5"} << QStringList{""} << 0 << 5.0;
    }
    void lagerbestandFalscheZahl()
    {
        QFETCH(QStringList, getippt);
        QFETCH(QStringList, vorgaben);
        QFETCH(int, fehler);
        QFETCH(double, zugang);
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM artikel ORDER BY id LIMIT 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = 20, mindestmenge = 0 WHERE id = %1").arg(id));
        TfrmArtikel* f = artikel();
        auto& dialoge = installiereTestDialoge();
        QVERIFY(f->zeigeArtikel(int(id)));
        for (const QString& text : getippt)
            dialoge.eingaben.enqueue(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
        if (zugang != 0) dialoge.antworten.enqueue(TAntwort::Nein);
        f->btnLagerbestand->click();
        QCOMPARE(dialoge.vorgaben, vorgaben);
        QCOMPARE(dialoge.meldungen.size(), fehler);
        if (fehler) {
            QCOMPARE(dialoge.meldungen.first().art, TMeldungsArt::Fehler);
            QCOMPARE(dialoge.meldungen.first().text, QStringLiteral("'abc' ist kein gültiger Fließkommawert"));
        }
        QCOMPARE(zahlWertKatalogfensterui(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = %1").arg(id)),
                 20.0 + zugang);
        QCOMPARE(f->editLagerbestand->text(), QString::number(20 + int(zugang)));
    }

    // A supplier in the recycle bin or gone and a unit deleted since stay
    // shown in the article's boxes, never blank; a save of another change
    // keeps them, and another entry chosen in the box is stored.
    void ausgelasseneBleibenGezeigt_data()
    {
        QTest::addColumn<QString>("vorbereitung");  // %1: the article
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("spalten");       // what the box writes, quoted
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("Lieferant im Papierkorb")
            << "INSERT INTO lieferant (id, name, zusatz, papierkorb) VALUES (990001, 'Eisen-Huber', 'Lager', 1);"
               "UPDATE artikel SET lieferantindex = 990001 WHERE id = %1;"
            << "cmbLieferant" << "Eisen-Huber, Lager  [Papierkorb]" << "quote(lieferantindex)" << "990001";
        QTest::newRow("Lieferant gelöscht")
            << "UPDATE artikel SET lieferantindex = 990002 WHERE id = %1;"
            << "cmbLieferant" << "*** Lieferant fehlt ***" << "quote(lieferantindex)" << "990002";
        QTest::newRow("Einheit gelöscht")
            << "UPDATE artikel SET einheitindex = 990001, einheit = 'Karton' WHERE id = %1;"
            << "cmbEinheit" << "Karton" << "quote(einheitindex) || quote(einheit)" << "990001'Karton'";
        QTest::newRow("Einheit gelöscht, ohne Text")
            << "UPDATE artikel SET einheitindex = 990001, einheit = NULL WHERE id = %1;"
            << "cmbEinheit" << "*** Einheit fehlt ***" << "quote(einheitindex) || quote(einheit)" << "990001NULL";
    }
    void ausgelasseneBleibenGezeigt()
    {
        QFETCH(QString, vorbereitung);
        QFETCH(QString, box);
        QFETCH(QString, gezeigt);
        QFETCH(QString, spalten);
        QFETCH(QString, gespeichert);
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM artikel ORDER BY id LIMIT 1"));
        DBase->fuehreSkriptAus(vorbereitung.arg(id));
        const QString geschrieben = QStringLiteral("SELECT %1 FROM artikel WHERE id = %2").arg(spalten).arg(id);
        TfrmArtikel* f = artikel();
        installiereTestDialoge();
        QVERIFY(f->zeigeArtikel(int(id)));
        auto* combo = box == QLatin1String("cmbEinheit") ? f->cmbEinheit : f->cmbLieferant;
        QCOMPARE(combo->currentText(), gezeigt);
        f->editZusatz->setText(QStringLiteral("neu sortiert"));
        f->setzeGeaendert();
        QVERIFY(speichere(f));
        QCOMPARE(abfrageText(geschrieben), gespeichert);
        QCOMPARE(abfrageText(QStringLiteral("SELECT zusatz FROM artikel WHERE id = %1").arg(id)), QStringLiteral("neu sortiert"));

        // Another entry chosen over the marked one is stored.
        QCOMPARE(combo->currentText(), gezeigt);
        combo->setCurrentIndex(1);
        QString gewaehlt = combo->currentData().toString();
        if (combo == f->cmbEinheit)
            gewaehlt += QLatin1Char('\'') + combo->currentText() + QLatin1Char('\'');
        f->setzeGeaendert();
        QVERIFY(speichere(f));
        QCOMPARE(abfrageText(geschrieben), gewaehlt);
    }

    // While the unit box shows the entry added for a stored unit, the save
    // writes the unit as stored, never the entry's text, also when it writes
    // the whole row (a stored minimum of 2.5 the field cannot read back).
    void einheitWieGespeichert_data()
    {
        QTest::addColumn<QString>("einheit");  // SQL: einheitindex, einheit
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("Einheit gelöscht, ohne Text") << "990001, NULL" << "*** Einheit fehlt ***" << "990001NULL";
        QTest::newRow("Name ohne Einheit") << "0, 'Gebinde alt'" << "Gebinde alt" << "0'Gebinde alt'";
        QTest::newRow("Name, Einheit NULL") << "NULL, 'Gebinde alt'" << "Gebinde alt" << "NULL'Gebinde alt'";
    }
    void einheitWieGespeichert()
    {
        QFETCH(QString, einheit);
        QFETCH(QString, gezeigt);
        QFETCH(QString, gespeichert);
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM artikel ORDER BY id LIMIT 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE artikel SET (einheitindex, einheit) = (%1), mindestmenge = 2.5 WHERE id = %2")
                                .arg(einheit)
                                .arg(id));
        TfrmArtikel* f = artikel();
        installiereTestDialoge();
        QVERIFY(f->zeigeArtikel(int(id)));
        QCOMPARE(f->cmbEinheit->currentText(), gezeigt);
        f->editMindestmenge->setText(QStringLiteral("3"));
        f->setzeGeaendert();
        QVERIFY(speichere(f));
        QCOMPARE(abfrageText(QStringLiteral("SELECT quote(einheitindex) || quote(einheit) || mindestmenge FROM artikel WHERE id = %1")
                                 .arg(id)),
                 gespeichert + QStringLiteral("3.0"));
    }

    // The receipt of a stock increase takes the purchase price as stored
    // (net under net accounting) with the article's rate, whichever kind the
    // price is typed in: 10.5 shown gross as 12,50 is still 10.5.
    void quittungMitGespeichertemPreis_data()
    {
        QTest::addColumn<bool>("brutto");  // "Eingabe als ..."
        QTest::newRow("netto") << false;
        QTest::newRow("brutto") << true;
    }
    void quittungMitGespeichertemPreis()
    {
        QFETCH(bool, brutto);
        nabrechnungstyp = 0;
        const qint64 id = wertKatalogfensterui(QStringLiteral("SELECT id FROM artikel ORDER BY id LIMIT 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE artikel SET ekpreis = 10.5, ekpreiseuro = 10.5, mwst = 7 "
                                           "WHERE id = %1").arg(id));
        TfrmArtikel* f = artikel();
        auto& dialoge = installiereTestDialoge();
        f->preise->setzeEingabeBrutto(brutto);
        QVERIFY(f->zeigeArtikel(int(id)));
        QCOMPARE(f->preise->euro[TPreisFelder::kExtra]->text(), brutto ? QStringLiteral("11,24") : QStringLiteral("10,5000"));
        m_kassen = 0;
        dialoge.eingaben.enqueue(QStringLiteral("3"));
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnLagerbestand->click();
        QCOMPARE(m_kassen, 1);
        QCOMPARE(*m_kasse.betragEuro, 31.5);
        QCOMPARE(*m_kasse.mwst, 7.0);
    }

    // The orders window's catalogue: "anzeigen" and, with the setting
    // Doppelklick 0, a double click open the window on the chosen row.
    void ausDemAuftrag_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("doppelklick");
        QTest::newRow("Leistung anzeigen") << 1 << false;
        QTest::newRow("Artikel anzeigen") << 2 << false;
        QTest::newRow("Leistung Doppelklick") << 1 << true;
        QTest::newRow("Artikel Doppelklick") << 2 << true;
    }
    void ausDemAuftrag()
    {
        QFETCH(int, typ);
        QFETCH(bool, doppelklick);
        Doppelklick = 0;
        registriereFenster(QString::fromUtf8(TfrmAuftrag::sTabWort), TModul::Abrechnung, frmAuftrag);
        const qint64 auftrag = wertKatalogfensterui(QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = 0 AND auftragstyp = 10 LIMIT 1"));
        TfrmAuftrag* a = oeffneAuftraege({TAuftragKontextArt::Aktuell, 0}, auftrag);
        QVERIFY(a);
        TListenAnsicht* katalog = kindMitName<TListenAnsicht>(a->zeilen(), typ == 1 ? "lstvLeist" : "lstvArtikel");
        katalog->waehleZeile(1);
        const int id = katalog->gewaehlteId();
        const qint64 zeilen = wertKatalogfensterui(QStringLiteral("SELECT count(*) FROM verbindauftrag"));
        if (doppelklick)
            a->zeilen()->katalogDoppelklick(typ);
        else
            katalog->findChild<QAction*>(QStringLiteral("mnuAnzeigen"))->trigger();
        QCOMPARE(wertKatalogfensterui(QStringLiteral("SELECT count(*) FROM verbindauftrag")), zeilen);
        if (typ == 1) {
            QVERIFY(frmLeistungen);
            QCOMPARE(frmLeistungen->nAnsicht, 0);
            QCOMPARE(frmLeistungen->nAktLeistung, id);
        } else {
            QVERIFY(frmArtikel);
            QCOMPARE(frmArtikel->nAnsicht, 0);
            QCOMPARE(frmArtikel->nAktArtikel, id);
        }
    }
};

TARNISEL_TEST_MAIN(TestKatalogFensterUi)
#include "tst_katalogfensterui.moc"
