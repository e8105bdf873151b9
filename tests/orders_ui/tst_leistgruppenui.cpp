// The groups window, the service profile dialog and the profile invoicing on
// the demo database: opened from the menu and from the customer's
// "Profil"; group sums and minutes in the list and the detail, members
// dropped and double-clicked in, the one-rate rule, a new group's first
// save; profile entries counted up and the owner's mark; the invoicing grid,
// its marks and the orders made from them, once; a second run in the same
// period only after a question naming who was billed.
#include "AuftragUiHilfe.h"
#include "KatalogFensterTestHilfe.h"
#include "SplitterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "TestSpaltenZiehen.h"
#include "besitzerU.h"
#include "leistgruppeU.h"
#include "profilU.h"
#include "uAuftragsRegistrierung.h"
#include "uBefehlsLeiste.h"
#include "uDB.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uRechte.h"
#include "ufrmLeistgruppen.h"
#include "ufrmProfil.h"
#include "ufrmProfilNeu.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <tuple>
#include <utility>

namespace {

qint64 wertLeistgruppenui(const QString& sql)
{
    return zahl(*DBase, sql);
}

bool speichereLeistgruppenui(TFormMasterDetail* f)
{
    return f->speichereAenderungen();
}

// Drops the rows of the pick list (as a drag carries them) on the widget.
void lasseFallen(TListenAnsicht* quelle, const QList<int>& zeilen, QWidget* ziel)
{
    QModelIndexList indexe;
    for (const int z : zeilen)
        indexe << quelle->modell()->index(z, 0);
    std::unique_ptr<QMimeData> daten(quelle->modell()->mimeData(indexe));
    const QPointF punkt(10, 10);
    QDragEnterEvent hinein(punkt.toPoint(), Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    QDropEvent fallen(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &fallen);
}

}  // namespace

class TestLeistgruppenUi : public TLeistgruppenFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // The demo groups at level 1 and 3: the price and minutes of the orders'
    // group price; gross with "Brutto-Anzeige".
    void gruppenListe()
    {
        TfrmLeistgruppen* f = gruppen();
        QCOMPARE(f->lstvLeistgruppen->anzahl(), int(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM leistgruppen WHERE papierkorb = 0"))));
        const int zeile = f->lstvLeistgruppen->modell()->zeileMitId(1);
        const auto erwartet = [](int stufe, bool brutto) {
            double s = 0;
            for (const TGruppenPreis& t : berechneGruppenPreiseJeSatz(*DBase, 1, stufe))
                s += brutto ? t.preisEuro * (1 + t.mwst / 100) : t.preisEuro;
            return betragZuText(s);
        };
        const int euroSpalte = 5;
        QCOMPARE(f->lstvLeistgruppen->modell()->text(zeile, euroSpalte), erwartet(1, false));
        QCOMPARE(f->lstvLeistgruppen->modell()->text(zeile, 3),
                 QString::number(berechneGruppenPreiseJeSatz(*DBase, 1, 1).front().arbeitsdauer));
        f->cmbPreisStufe->setCurrentIndex(2);
        QCOMPARE(f->lstvLeistgruppen->modell()->text(zeile, euroSpalte), erwartet(3, false));
        f->chkBrutto->setChecked(true);
        QCOMPARE(f->lstvLeistgruppen->modell()->text(zeile, euroSpalte), erwartet(3, true));
        f->chkBrutto->setChecked(false);
        f->cmbPreisStufe->setCurrentIndex(0);
        speichereBild(f, QStringLiteral("gruppen_liste.png"));
        QVERIFY(f->zeigeLeistgruppe(1));
        QCOMPARE(f->editPreisEuro[0]->text(), erwartet(1, false).remove(QLatin1Char('.')));
        QCOMPARE(f->lstvPosten->topLevelItemCount(),
                 int(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM verbindleistgruppe WHERE leistgruppeindex = 1"))));
        QVERIFY(f->lblGemischt->isHidden());
        speichereBild(f, QStringLiteral("gruppen_detail.png"));
    }

    // Loading a group's detail leaves its list row as the list shows it: in
    // the display kind of "Brutto-Anzeige".
    void zeileBleibtNachDemLaden()
    {
        TfrmLeistgruppen* f = gruppen();
        f->chkBrutto->setChecked(true);
        const int zeile = f->lstvLeistgruppen->modell()->zeileMitId(1);
        const QString brutto = f->lstvLeistgruppen->modell()->text(zeile, 5);
        QVERIFY(f->zeigeLeistgruppe(1));
        QCOMPARE(f->lstvLeistgruppen->modell()->text(f->lstvLeistgruppen->modell()->zeileMitId(1), 5), brutto);
        f->chkBrutto->setChecked(false);
    }

    // A service dropped on a stored group: its count rises, written at once;
    // an article of another rate is refused with the message.
    void gliederEinerGespeichertenGruppe()
    {
        TfrmLeistgruppen* f = gruppen();
        auto& dialoge = installiereTestDialoge();
        QVERIFY(f->zeigeLeistgruppe(1));
        const qint64 leistung = wertLeistgruppenui(QStringLiteral("SELECT [index] FROM verbindleistgruppe WHERE leistgruppeindex = 1 AND typ = 0 LIMIT 1"));
        const QString anzahl = QStringLiteral("SELECT anzahl FROM verbindleistgruppe WHERE leistgruppeindex = 1 AND typ = 0 AND [index] = %1").arg(leistung);
        const qint64 vorher = wertLeistgruppenui(anzahl);
        lasseFallen(f->lstvLeist, {f->lstvLeist->modell()->zeileMitId(int(leistung))}, f->lstvPosten->viewport());
        QCOMPARE(wertLeistgruppenui(anzahl), vorher + 1);
        const qint64 fremd = wertLeistgruppenui(QStringLiteral("SELECT id FROM artikel WHERE mwst <> (SELECT mwst FROM leistungen WHERE id = %1) LIMIT 1").arg(leistung));
        QVERIFY(fremd > 0);
        const qint64 glieder = wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM verbindleistgruppe"));
        Doppelklick = 1;
        f->pcKatalog->setCurrentWidget(f->lstvArtikel);
        QVERIFY(f->lstvArtikel->waehleId(int(fremd)));
        Q_EMIT f->lstvArtikel->doubleClicked(f->lstvArtikel->currentIndex());
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM verbindleistgruppe")), glieder);
        QVERIFY(dialoge.texte().contains(QStringLiteral("Nur 1 MwSt-Satz pro Leistungsgruppe erlaubt!")));
    }

    // A new group keeps its members in the window, of any rates (and says
    // it holds several), until its first save writes them all.
    void neueGruppe()
    {
        TfrmLeistgruppen* f = gruppen();
        Doppelklick = 1;
        f->befehle()->geklickt(0, TStammFenster::mNeu);
        const qint64 leistung = wertLeistgruppenui(QStringLiteral("SELECT id FROM leistungen WHERE mwst = 19 LIMIT 1"));
        const qint64 artikel = wertLeistgruppenui(QStringLiteral("SELECT id FROM artikel WHERE mwst = 7 LIMIT 1"));
        const qint64 glieder = wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM verbindleistgruppe"));
        for (int i = 0; i < 2; ++i)
            f->fuegePostenHinzu(0, int(leistung));
        lasseFallen(f->lstvArtikel, {f->lstvArtikel->modell()->zeileMitId(int(artikel))}, f->lstvPosten->viewport());
        QCOMPARE(f->lstvPosten->topLevelItemCount(), 2);
        QCOMPARE(f->lstvPosten->topLevelItem(0)->text(3), QStringLiteral("2"));
        QVERIFY(!f->lblGemischt->isHidden());
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM verbindleistgruppe")), glieder);
        f->editBezeichnung->setText(QStringLiteral("Gemischt"));
        QVERIFY(speichereLeistgruppenui(f));
        const int id = f->nAktLeistgruppe;
        QVERIFY(id > 0);
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM verbindleistgruppe WHERE leistgruppeindex = %1").arg(id)), 2);
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT anzahl FROM verbindleistgruppe WHERE leistgruppeindex = %1 AND typ = 0").arg(id)), 2);
        QCOMPARE(f->lstvLeistgruppen->gewaehlteId(), id);
        QCOMPARE(f->lstvPosten->topLevelItem(0)->text(5).toLongLong() > 0, true);
    }

    // The kind of one line, in the group's members and in a profile:
    // "Artikel" is one article there, "Article" in English.
    void artDerZeile_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("leistung");
        QTest::addColumn<QString>("artikel");
        QTest::newRow("deutsch") << false << "< Leistung >" << "< Artikel >";
        QTest::newRow("englisch") << true << "< Service >" << "< Article >";
    }
    void artDerZeile()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, leistung);
        QFETCH(QString, artikel);
        const TEnglisch sprache(englisch);
        TfrmLeistgruppen* f = gruppen();
        f->befehle()->geklickt(0, TStammFenster::mNeu);
        f->fuegePostenHinzu(0, int(wertLeistgruppenui(QStringLiteral("SELECT min(id) FROM leistungen"))));
        f->fuegePostenHinzu(1, int(wertLeistgruppenui(QStringLiteral("SELECT min(id) FROM artikel"))));
        QCOMPARE(f->lstvPosten->topLevelItemCount(), 2);
        QCOMPARE(f->lstvPosten->topLevelItem(0)->text(4), leistung);
        QCOMPARE(f->lstvPosten->topLevelItem(1)->text(4), artikel);
        TfrmProfil profil;
        profil.ladeProfil({true, wertLeistgruppenui(QStringLiteral("SELECT min(id) FROM besitzer"))}, QStringLiteral("Kunde"));
        profil.lstvArtikel->waehleZeile(0);
        profil.fuegeEintragHinzu(2);
        QCOMPARE(profil.lstvProfil->topLevelItem(0)->text(4), artikel);
    }

    // A group in a profile is named one way, when it is added and when the
    // profile is opened again.
    void gruppeImProfilEinText()
    {
        const qint64 kunde = 990002;
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, papierkorb) VALUES (%1, 'Profil', 0)").arg(kunde));
        {
            TfrmProfil dialog;
            dialog.ladeProfil({true, kunde}, QStringLiteral("Kunde"));
            dialog.lstvLeistGruppe->waehleZeile(0);
            dialog.fuegeEintragHinzu(0);
            QCOMPARE(dialog.lstvProfil->topLevelItem(0)->text(4), QStringLiteral("< Leistungsgruppe >"));
        }
        TfrmProfil wieder;
        wieder.ladeProfil({true, kunde}, QStringLiteral("Kunde"));
        QCOMPARE(wieder.lstvProfil->topLevelItemCount(), 1);
        QCOMPARE(wieder.lstvProfil->topLevelItem(0)->text(4), QStringLiteral("< Leistungsgruppe >"));
    }

    // The profile dialog: a service double-clicked three times is one entry
    // of count 3; closing marks the customer; removing the last entry and
    // closing clears the mark and gives 2.
    void profilDialog()
    {
        const qint64 kunde = wertLeistgruppenui(QStringLiteral("SELECT id FROM besitzer WHERE papierkorb = 0 ORDER BY id LIMIT 1"));
        TfrmProfil dialog;
        dialog.ladeProfil({true, kunde}, QStringLiteral("Kunde"));
        QVERIFY(dialog.windowTitle().contains(QLatin1String("Kunde")));
        dialog.lstvLeist->waehleZeile(0);
        for (int i = 0; i < 3; ++i)
            Q_EMIT dialog.lstvLeist->doubleClicked(dialog.lstvLeist->currentIndex());
        QCOMPARE(dialog.lstvProfil->topLevelItemCount(), 1);
        QCOMPARE(dialog.lstvProfil->topLevelItem(0)->text(3), QStringLiteral("3"));
        lasseFallen(dialog.lstvArtikel, {0}, dialog.lstvProfil->viewport());
        QCOMPARE(dialog.lstvProfil->topLevelItemCount(), 2);
        dialog.show();
        speichereBild(&dialog, QStringLiteral("profil_dialog.png"));
        dialog.done(0);
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT bProfil FROM besitzer WHERE id = %1").arg(kunde)), 1);
        auto& dialoge = installiereTestDialoge();
        while (dialog.lstvProfil->topLevelItemCount() > 0) {
            dialog.lstvProfil->setCurrentItem(dialog.lstvProfil->topLevelItem(0));
            dialoge.antworten.enqueue(TAntwort::Ja);
            dialog.btnLoeschen->click();
        }
        dialog.done(0);
        QCOMPARE(dialog.result(), 2);
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT bProfil FROM besitzer WHERE id = %1").arg(kunde)), 0);
    }

    // The command the customer's "Profil" runs opens the dialog on him.
    void profilBefehl()
    {
        const qint64 kunde = wertLeistgruppenui(QStringLiteral("SELECT id FROM besitzer WHERE papierkorb = 0 ORDER BY id LIMIT 1"));
        QString titel;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TfrmProfil*>(w); d && d->isVisible()) {
                    titel = d->windowTitle();
                    d->reject();
                }
        });
        QVERIFY(fuehreBefehlAus(QStringLiteral("profil"), QStringLiteral("besitzer;%1").arg(kunde)));
        QVERIFY(titel.startsWith(QStringLiteral("Profil für < ")));
    }

    // The invoicing grid with and without the filter; a click in the first
    // column marks a row; "Rechnung erstellen" makes exactly the marked
    // orders, after which the rows show "W" and no mark, so a second click
    // makes nothing.
    void profilRechnungen()
    {
        const qint64 kunde = wertLeistgruppenui(QStringLiteral("SELECT besitzerindex FROM verbind GROUP BY besitzerindex HAVING count(*) >= 2 ORDER BY besitzerindex LIMIT 1"));
        const qint64 pferd = wertLeistgruppenui(QStringLiteral("SELECT pferdindex FROM verbind WHERE besitzerindex = %1 ORDER BY pferdindex LIMIT 1").arg(kunde));
        const qint64 leistung = wertLeistgruppenui(QStringLiteral("SELECT id FROM leistungen ORDER BY id LIMIT 1"));
        for (const TProfilInhaber& inhaber : {TProfilInhaber{true, kunde}, TProfilInhaber{false, pferd}}) {
            fuegeProfilEintragHinzu(*DBase, inhaber, 1, leistung, QStringLiteral("Beschlag"));
            schreibeProfilKennung(*DBase, inhaber);
        }
        auto* f = qobject_cast<TfrmProfilNeu*>(oeffneArbeitsfenster(kFensterProfilNeu));
        QVERIFY(f);
        f->resize(1100, 600);
        f->show();
        QCOMPARE(f->mnu->text(0, TfrmProfilNeu::mRechnung), QStringLiteral("Rechnung erstellen"));
        QCOMPARE(f->mnu->text(0, TfrmProfilNeu::mSpeichern), QStringLiteral("Speichern"));
        QCOMPARE(f->rasterZeilen(), 2);
        f->chkNurmitProfil->setChecked(false);
        QVERIFY(f->rasterZeilen() > 2);
        f->chkNurmitProfil->setChecked(true);
        QCOMPARE(f->rasterText(0, TfrmProfilNeu::sW), QString());
        speichereBild(f, QStringLiteral("profil_rechnungen.png"));

        auto& dialoge = installiereTestDialoge();
        f->erstelleRechnungen();
        QVERIFY(dialoge.texte().join(QLatin1Char('|')).contains(QLatin1String("Keine Rechnung markiert")));
        const qint64 vorher = wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM auftrag"));
        for (int z = 0; z < 2; ++z)
            f->zelleGeklickt(z, TfrmProfilNeu::sNr);
        QCOMPARE(f->rasterText(0, TfrmProfilNeu::sNr), QStringLiteral("-> R"));
        f->zelleGeklickt(1, TfrmProfilNeu::sNr);
        QCOMPARE(f->rasterText(1, TfrmProfilNeu::sNr), QStringLiteral("2"));
        f->zelleGeklickt(1, TfrmProfilNeu::sNr);
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->mnu->geklickt(0, TfrmProfilNeu::mRechnung);
        QVERIFY(dialoge.fragen.last().contains(QLatin1String("Jetzt 2 Rechnung(en) erstellen?")));
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM auftrag")), vorher + 2);
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM auftrag WHERE bezeichnung = 'Auto-Auftrag' AND besitzerindex = %1").arg(kunde)), 2);
        for (int z = 0; z < f->rasterZeilen(); ++z) {
            QCOMPARE(f->rasterText(z, TfrmProfilNeu::sNr), QString::number(z + 1));
            QCOMPARE(f->rasterText(z, TfrmProfilNeu::sRech), QStringLiteral("W"));
        }
        f->erstelleRechnungen();
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM auftrag")), vorher + 2);

        // Marked again in the same period: the question names the customer
        // and his horse as billed already; "Nein" makes nothing, "Ja" makes
        // the orders knowingly.
        const QString name = f->rasterText(0, TfrmProfilNeu::sKunde);
        const QString pferdText = f->rasterText(1, TfrmProfilNeu::sPferd);
        for (int z = 0; z < 2; ++z)
            f->zelleGeklickt(z, TfrmProfilNeu::sNr);
        dialoge.antworten.enqueue(TAntwort::Nein);
        f->mnu->geklickt(0, TfrmProfilNeu::mRechnung);
        QCOMPARE(dialoge.fragen.last(), QStringLiteral("Für ihren Zeitraum schon abgerechnet:\n%1\n%1 – %2\n\n"
                                                       "Jetzt 2 Rechnung(en) erstellen?").arg(name, pferdText));
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM auftrag")), vorher + 2);
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->mnu->geklickt(0, TfrmProfilNeu::mRechnung);
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM auftrag")), vorher + 4);
    }

    // A horse's profile naming items no longer in the catalogue still makes
    // its order from the items there are; the closing message names each
    // missing item with the horse.
    void profilRechnungMitFehlendemPosten_data()
    {
        QTest::addColumn<QStringList>("fehlend");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("ein Posten") << QStringList{"Stollen"}
                                    << "Diesen Posten eines Profils gibt es im Katalog nicht mehr; er fehlt in der Rechnung:";
        QTest::newRow("zwei Posten") << QStringList{"Ausschneiden", "Stollen"}
                                     << "Diese Posten der Profile gibt es im Katalog nicht mehr; sie fehlen in den Rechnungen:";
    }
    void profilRechnungMitFehlendemPosten()
    {
        QFETCH(QStringList, fehlend);
        QFETCH(QString, hinweis);
        const qint64 pferd = wertLeistgruppenui(QStringLiteral(
            "SELECT v.pferdindex FROM verbind v JOIN besitzer b ON b.id = v.besitzerindex JOIN pferd p ON p.id = v.pferdindex "
            "WHERE b.deaktiv IS NOT 1 AND b.papierkorb IS NOT 1 AND p.deaktiv IS NOT 1 AND p.papierkorb IS NOT 1 "
            "ORDER BY v.pferdindex LIMIT 1"));
        const qint64 leistung = wertLeistgruppenui(QStringLiteral("SELECT id FROM leistungen ORDER BY id LIMIT 1"));
        const TProfilInhaber inhaber{false, pferd};
        fuegeProfilEintragHinzu(*DBase, inhaber, 1, leistung, QStringLiteral("Beschlag"));
        // Items that no catalogue holds: a service, then an article.
        if (fehlend.size() > 1)
            fuegeProfilEintragHinzu(*DBase, inhaber, 1, 990001, fehlend.first());
        fuegeProfilEintragHinzu(*DBase, inhaber, 2, 990002, fehlend.last());
        schreibeProfilKennung(*DBase, inhaber);

        auto* f = qobject_cast<TfrmProfilNeu*>(oeffneArbeitsfenster(kFensterProfilNeu));
        QVERIFY(f);
        f->show();
        int zeile = -1;
        for (int z = 0; z < f->rasterZeilen(); ++z)
            if (!f->zeilen()[size_t(z)].kundenZeile && f->zeilen()[size_t(z)].pferdId == pferd) zeile = z;
        QVERIFY(zeile >= 0);
        const QString pferdText = f->rasterText(zeile, TfrmProfilNeu::sPferd);
        f->zelleGeklickt(zeile, TfrmProfilNeu::sNr);
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->mnu->geklickt(0, TfrmProfilNeu::mRechnung);

        QStringList zeilen;
        for (const QString& name : fehlend) zeilen << name + QStringLiteral(" – ") + pferdText;
        QCOMPARE(dialoge.texte().last(),
                 QStringLiteral("Rechnung erstellt\n\n") + hinweis + QLatin1Char('\n') + zeilen.join(QLatin1Char('\n')));
        const qint64 auftrag = wertLeistgruppenui(QStringLiteral("SELECT max(id) FROM auftrag WHERE bezeichnung = 'Auto-Auftrag'"));
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE auftragindex = %1").arg(auftrag)), 1);
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT [index] FROM verbindauftrag WHERE auftragindex = %1").arg(auftrag)),
                 leistung);
    }

    // A line typed into the profile grid's catalogue search is stored at
    // once; its period numbers are saved by "Speichern" and refused when
    // they are no whole numbers.
    void profilZeilen()
    {
        const qint64 kunde = wertLeistgruppenui(QStringLiteral("SELECT id FROM besitzer WHERE papierkorb = 0 ORDER BY id LIMIT 1"));
        setzeProfilKennung(*DBase, true, 1, int(kunde));
        auto* f = qobject_cast<TfrmProfilNeu*>(oeffneArbeitsfenster(kFensterProfilNeu));
        f->show();
        QCOMPARE(f->inhaber().id, kunde);
        f->editLst->setText(QStringLiteral("beschlag vo"));
        Q_EMIT f->editLst->textEdited(f->editLst->text());
        QVERIFY(!f->lstTreffer->isHidden());
        QTest::keyClick(f->editLst, Qt::Key_Return);
        QCOMPARE(f->sgProfil->rowCount(), 1);
        QCOMPARE(f->sgProfil->item(0, TfrmProfilNeu::pBezeichnung)->text(), QStringLiteral("Beschlag vorne"));
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT count(*) FROM verbindprofil WHERE kdindex = %1").arg(kunde)), 1);
        auto& dialoge = installiereTestDialoge();
        f->sgProfil->item(0, TfrmProfilNeu::pM)->setText(QStringLiteral("x"));
        QVERIFY(!f->speichereAlle());
        QCOMPARE(dialoge.meldungen.size(), 1);
        f->sgProfil->item(0, TfrmProfilNeu::pM)->setText(QStringLiteral("2"));
        QVERIFY(f->speichereAlle());
        QCOMPARE(wertLeistgruppenui(QStringLiteral("SELECT m FROM verbindprofil WHERE kdindex = %1").arg(kunde)), 2);
    }

    // The lines of a group and the pick lists start with the widths the
    // main ini keeps under "[frmLeistgruppen.<list>]" (the upgrade writes
    // the pick lists'), and a width the user drags is stored at closing and
    // comes back at the next opening.
    void spaltenbreitenBleiben_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<int>("spalte");
        QTest::newRow("Leistungen") << "lstvLeist" << 0;
        QTest::newRow("Artikel") << "lstvArtikel" << 0;
        QTest::newRow("Glieder, Bezeichnung") << "lstvPosten" << 2;
    }
    void spaltenbreitenBleiben()
    {
        QFETCH(QString, liste);
        QFETCH(int, spalte);
        const QString abschnitt = QStringLiteral("frmLeistgruppen.") + liste;
        const QString schluessel = QStringLiteral("width_%1").arg(spalte);
        {
            TIniDatei ini(sIniDatei);
            ini.schreibeInt(abschnitt, schluessel, 300);
            ini.speichere();
        }
        const auto zeige = [&] {
            TfrmLeistgruppen* f = gruppen();
            [&] { QVERIFY(f->zeigeLeistgruppe(1)); }();
            auto* ansicht = f->findChild<QTreeView*>(liste);
            if (f->pcKatalog->indexOf(ansicht) >= 0)
                f->pcKatalog->setCurrentWidget(ansicht);
            return std::make_pair(f, ansicht);
        };
        auto [f, ansicht] = zeige();
        QVERIFY(ansicht);
        QTRY_VERIFY(ansicht->isVisible());
        QCOMPARE(ansicht->header()->sectionSize(spalte), 300);
        zieheSpaltenbreite(ansicht->header(), spalte, 240);
        QCOMPARE(ansicht->header()->sectionSize(spalte), 240);
        QVERIFY(f->schliesseFenster());
        QCOMPARE(TIniDatei(sIniDatei).liesInt(abschnitt, schluessel, 0), 240);
        QTRY_VERIFY(frmLeistgruppen.isNull());

        std::tie(f, ansicht) = zeige();
        QVERIFY(ansicht);
        QTRY_VERIFY(ansicht->isVisible());
        QCOMPARE(ansicht->header()->sectionSize(spalte), 240);
    }

    // The members' width beside the pick lists is kept under "Splitter" of
    // [frmLeistgruppen], 424 without the key; a width the user drags is
    // stored at closing and comes back at another window size, the pick
    // lists taking what the window leaves. A width not dragged is stored as
    // read, from the list as from the detail, also where the members' list
    // and its buttons need more room than it gives.
    void splitterBleibt_data() { splitterFaelle(424, 0); }
    void splitterBleibt()
    {
        pruefeSplitterFall<TfrmLeistgruppen>(
            QStringLiteral("frmLeistgruppen"),
            [](bool detail, QSize groesse) {
                TfrmLeistgruppen* f =
                    oeffneRegistriertGezeigt<TfrmLeistgruppen>(kFensterLeistgruppen, groesse.width(), groesse.height());
                return !detail || f->zeigeLeistgruppe(1) ? f : nullptr;
            },
            [](TfrmLeistgruppen* f) { return f->Splitter1; }, {1100, 620}, {1400, 700},
            QStringLiteral("gruppen_splitter.png"));
    }

    // The catalogue search matches an entry's number as its description,
    // case ignored, and not the other fields of the entry: "19", the VAT
    // rate of most of the catalogue, finds only the service numbered L190.
    // Blanks around the text do not count. Enter takes the first match as a
    // line of the profile shown.
    void profilKatalogSuche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("erster");
        QTest::newRow("Nummer") << "A110" << 1 << "Aluminium-Hufeisen";
        QTest::newRow("Nummer klein geschrieben") << "l120" << 1 << "Beschlag rundum";
        QTest::newRow("Teil der Bezeichnung") << "alumin" << 1 << "Aluminium-Hufeisen";
        QTest::newRow("mit Leerzeichen, groß") << " ALUMIN " << 1 << "Aluminium-Hufeisen";
        QTest::newRow("Ziffern nur in einer Nummer") << "19" << 1 << "Verlorenes Eisen aufnageln";
    }
    void profilKatalogSuche()
    {
        QFETCH(QString, text);
        QFETCH(int, anzahl);
        QFETCH(QString, erster);
        const qint64 kunde = wertLeistgruppenui(QStringLiteral("SELECT id FROM besitzer WHERE papierkorb = 0 ORDER BY id LIMIT 1"));
        setzeProfilKennung(*DBase, true, 1, int(kunde));
        auto* f = qobject_cast<TfrmProfilNeu*>(oeffneArbeitsfenster(kFensterProfilNeu));
        f->show();
        QCOMPARE(f->inhaber().id, kunde);
        QTest::keyClicks(f->editLst, text);
        QCOMPARE(f->lstTreffer->count(), anzahl);
        QCOMPARE(f->lstTreffer->item(0)->text(), erster);
        QTest::keyClick(f->editLst, Qt::Key_Return);
        QCOMPARE(f->sgProfil->rowCount(), 1);
        QCOMPARE(f->sgProfil->item(0, TfrmProfilNeu::pBezeichnung)->text(), erster);
    }
};

TARNISEL_TEST_MAIN(TestLeistgruppenUi)
#include "tst_leistgruppenui.moc"
