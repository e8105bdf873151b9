// The appointment dialog on a copy of the demo database, driven through
// its controls in its four openings: a new appointment at the planner's
// selection (single, series, shoeing), an existing shoeing appointment with
// its info panel and links, and a key typed in the planner that opens the
// order page; the new order for an appointment opened from its link.
#include "PlanerUiHilfe.h"
#include "PlanerFensterTestHilfe.h"
#include "TestBild.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "pferdU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "ufrmTerminNeu.h"
#include "ufrmTerminplaner.h"
#include "uPlanerAnsicht.h"
#include "uPlanerRegistrierung.h"
#include "uRechte.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QToolButton>
#include <QWindow>
#include "uHtmlDelegate.h"
#include "uListenModell.h"

namespace {

double wertTerminneuui(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

// Stand-ins for the new-customer and new-horse dialogs of the addresses and
// the horses: each writes its record as the real one does and hands back its
// id; the value each was given is kept.
struct TNeuDialoge {
    qint64 kundeFuerPferd = 0;
    int neuerKunde = 0;
    int neuesPferd = 0;

    TNeuDialoge()
    {
        registriereDialog(QStringLiteral("BesitzerNeu"), TModul::Frei, [this](QWidget*, qint64) -> qint64 {
            neuerKunde = int(wertTerminneuui(QStringLiteral("SELECT max(id) + 1 FROM besitzer")));
            DBase->oeffneAbfrage(QStringLiteral("INSERT INTO besitzer (id, name, vorname, papierkorb, deaktiv) "
                                                "VALUES (?, 'Aalborg', 'Neu', 0, 0)"),
                                 {neuerKunde});
            return neuerKunde;
        });
        registriereDialog(QStringLiteral("PferdNeu"), TModul::Frei, [this](QWidget*, qint64 kunde) -> qint64 {
            kundeFuerPferd = kunde;
            neuesPferd = int(wertTerminneuui(QStringLiteral("SELECT max(id) + 1 FROM pferd")));
            DBase->oeffneAbfrage(QStringLiteral("INSERT INTO pferd (id, name, papierkorb, deaktiv) VALUES (?, 'Abendstern', 0, 0)"),
                                 {neuesPferd});
            DBase->oeffneAbfrage(QStringLiteral("INSERT INTO verbind (id, pferdindex, besitzerindex) "
                                                "VALUES ((SELECT max(id) + 1 FROM verbind), ?, ?)"),
                                 {neuesPferd, kunde});
            return neuesPferd;
        });
    }
    ~TNeuDialoge() { leereRegister(); }
};

} // namespace

class TestTerminNeuUi : public TPlanerTestAlleRechte {
    Q_OBJECT
    TPlanerZustand m_zustand;

    // The week of 30 June 2025, Tuesday selected from slot 8 to 8 of 60 minutes.
    void waehleWoche(int ansicht = 1)
    {
        m_zustand = {};
        m_zustand.ansicht = ansicht;
        m_zustand.datum = tagNr(2025, 7, 1);
        nzeiteinheit = 60;
        m_zustand.selPosition = 1;
        m_zustand.selStart = m_zustand.selEnde = 8;
    }

private Q_SLOTS:
    // Opening 1: the start page, then a single appointment at the selection.
    void neuerEinzeltermin()
    {
        waehleWoche();
        TfrmTerminNeu d(0, 0, nullptr, {}, m_zustand);
        d.show();
        QCOMPARE(d.seiten->currentIndex(), 0);
        speichereBild(&d, QStringLiteral("termin_start.png"));
        d.btnEinmalig->click();
        QCOMPARE(d.seiten->currentIndex(), 1);
        QCOMPARE(d.editBeginnDatum->text(), QStringLiteral("01.07.2025"));
        QCOMPARE(d.cmbBeginnZeit->currentText(), QStringLiteral("08:00"));
        QCOMPARE(d.cmbEndeZeit->currentText(), QStringLiteral("09:00"));
        QVERIFY(!d.lblVergangenheit->isVisibleTo(&d));
        QVERIFY(!d.grpInfo->isVisibleTo(&d));
        d.editBetreff->setText(QStringLiteral("Tierarzt Dr. Klein"));
        d.editOrt->setText(QStringLiteral("Stall Sonnenhof"));
        speichereBild(&d, QStringLiteral("termin_einzel.png"));
        d.btnSpeichern->click();
        QCOMPARE(d.nGespeichert, 1);
        QCOMPARE(d.nGespeichert, 1);
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT beginnzeit FROM termine WHERE id = ?"), {d.nTerminID}), 8 / 24.0);
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT beginn FROM termine WHERE id = ?"), {d.nTerminID}), tagNr(2025, 7, 1));
    }

    // A day before the working date warns; an empty subject stops the save.
    void vergangenheitUndBetreff()
    {
        waehleWoche(0);
        m_zustand.datum = tagNr(2025, 6, 27);
        TfrmTerminNeu d(0, 0, nullptr, {}, m_zustand);
        d.show();
        d.btnEinmalig->click();
        QVERIFY(d.lblVergangenheit->isVisibleTo(&d));
        const double vorher = wertTerminneuui(QStringLiteral("SELECT count(*) FROM termine"));
        d.btnSpeichern->click();
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Das Feld < Betreff > darf nicht leer sein!"));
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT count(*) FROM termine")), vorher);
        QCOMPARE(d.nGespeichert, -1);
    }

    // A series made in the day view has no start date and is not saved
    // without one; in the week view a weekly series takes the selected day.
    void serie()
    {
        waehleWoche(0);
        {
            TfrmTerminNeu d(0, 0, nullptr, {}, m_zustand);
            d.show();
            d.btnSerie->click();
            d.editBetreff->setText(QStringLiteral("Reitstunde"));
            d.rbWoechentlich->click();
            QCOMPARE(d.editSerienStart->text(), QString());
            d.btnSpeichern->click();
            QVERIFY(m_dialoge->texte().last().contains(QStringLiteral("Startdatum")));
            QCOMPARE(d.nGespeichert, -1);
        }
        waehleWoche(1);
        TfrmTerminNeu d(0, 0, nullptr, {}, m_zustand);
        d.show();
        d.btnSerie->click();
        d.editBetreff->setText(QStringLiteral("Reitstunde"));
        d.memoBemerkung->setPlainText(QStringLiteral("Halle 2"));
        d.rbRhythmisch->click();
        d.rbWoechentlich->click();
        // Choosing the type keeps the remark typed before it.
        QCOMPARE(d.memoBemerkung->toPlainText(), QStringLiteral("Halle 2"));
        QCOMPARE(d.editSerienStart->text(), QStringLiteral("01.07.2025"));
        QCOMPARE(d.cmbWochentag->currentIndex(), 1);
        QCOMPARE(d.editDauer->text(), QStringLiteral("01:00 Std."));
        speichereBild(&d, QStringLiteral("termin_serie.png"));
        d.btnSpeichern->click();
        QCOMPARE(d.nGespeichert, 1);
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT CAST(zeitwoche AS INTEGER) FROM termineR WHERE id = ?"), {d.nTerminID}), 2.0);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT bemerkung FROM termineR WHERE id = ?"), {d.nTerminID}),
                 QStringLiteral("Halle 2"));
    }

    // The place of a series and its duration in hours, in the language
    // shown: the place is no postcode's town, the hours no default.
    void ortUndDauerInDerSprache_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("dauer");
        QTest::newRow("deutsch") << false << "Ort" << "01:00 Std.";
        QTest::newRow("englisch") << true << "Place" << "01:00 hrs";
    }
    void ortUndDauerInDerSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, ort);
        QFETCH(QString, dauer);
        const TEnglisch sprache(englisch);
        waehleWoche(1);
        TfrmTerminNeu d(0, 0, nullptr, {}, m_zustand);
        d.show();
        d.btnSerie->click();
        auto* lblOrt = d.findChild<QLabel*>(QStringLiteral("lblOrt"));
        QVERIFY(lblOrt);
        QCOMPARE(lblOrt->text(), ort);
        QCOMPARE(d.editDauer->text(), dauer);
    }

    // A shoeing appointment: the horse's owner is offered, 30 minutes.
    void beschlag()
    {
        waehleWoche();
        const auto [pferd, besitzer] = pferdMitBesitzer();
        TfrmTerminNeu d(0, 0, nullptr, {}, m_zustand);
        d.show();
        d.btnBeschlag->click();
        QVERIFY(d.grpBeschlag->isVisibleTo(&d));
        d.waehleBeschlagPferd(pferd);
        QCOMPARE(d.cmbBeschlagKunde->currentData().toInt(), besitzer);
        speichereBild(&d, QStringLiteral("termin_beschlag.png"));
        d.btnSpeichern->click();
        QCOMPARE(d.nGespeichert, 1);
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT npferd FROM termine WHERE id = ?"), {d.nTerminID}), double(pferd));
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT (endezeit - beginnzeit) * 1440 FROM termine WHERE id = ?"), {d.nTerminID}), 30.0);
    }

    // "neu" beside the horse wants a customer first; "neu" beside the
    // customer makes one and chooses it, then "neu" beside the horse makes
    // that customer's horse, and the appointment is the new horse's.
    void beschlagNeuKnoepfe()
    {
        waehleWoche();
        TNeuDialoge neu;
        TfrmTerminNeu d(0, 0, nullptr, {}, m_zustand);
        d.show();
        d.btnBeschlag->click();
        QVERIFY(d.btnBeschlagPferdNeu->isVisible());
        QVERIFY(d.btnBeschlagKundeNeu->isVisible());
        d.cmbBeschlagKunde->setCurrentIndex(-1);
        d.btnBeschlagPferdNeu->click();
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Binden Sie zuerst einen Kunden an!"));
        QCOMPARE(neu.neuesPferd, 0);
        d.btnBeschlagKundeNeu->click();
        QVERIFY(neu.neuerKunde > 0);
        QCOMPARE(d.cmbBeschlagKunde->currentData().toInt(), neu.neuerKunde);
        d.btnBeschlagPferdNeu->click();
        QCOMPARE(neu.kundeFuerPferd, qint64(neu.neuerKunde));
        QCOMPARE(d.cmbBeschlagPferd->currentData().toInt(), neu.neuesPferd);
        speichereBild(&d, QStringLiteral("termin_beschlag_neu.png"));
        d.btnSpeichern->click();
        QCOMPARE(d.nGespeichert, 1);
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT npferd FROM termine WHERE id = ?"), {d.nTerminID}), double(neu.neuesPferd));
    }

    // The order page: "neu" beside the customer chooses the new customer,
    // "neu" above "<-" makes his horse and offers it on the right; "<-"
    // takes it into the order.
    void vorgangNeuKnoepfe()
    {
        waehleWoche();
        TNeuDialoge neu;
        TfrmTerminNeu d(0, 0, nullptr, {}, m_zustand);
        d.show();
        d.btnVorgang->click();
        QVERIFY(d.btnVorgangKundeNeu->isVisible());
        QVERIFY(d.btnVorgangPferdNeu->isVisible());
        d.btnVorgangPferdNeu->click();
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Binden Sie zuerst einen Kunden an!"));
        d.btnVorgangKundeNeu->click();
        QCOMPARE(d.cmbVorgangKunde->currentData().toInt(), neu.neuerKunde);
        QCOMPARE(d.lstKundenPferde->anzahl(), 0);
        d.btnVorgangPferdNeu->click();
        QCOMPARE(neu.kundeFuerPferd, qint64(neu.neuerKunde));
        QCOMPARE(d.lstKundenPferde->anzahl(), 1);
        QCOMPARE(d.lstKundenPferde->gewaehlteId(), neu.neuesPferd);
        QVERIFY(d.cmbVorgangPferd->findData(neu.neuesPferd) >= 0);
        d.btnPferdHinzu->click();
        QCOMPARE(d.lstVorgangPferde->topLevelItemCount(), 1);
        speichereBild(&d, QStringLiteral("termin_vorgang_neu.png"));
        d.btnSpeichern->click();
        QCOMPARE(d.nGespeichert, 1);
        const double auftrag = wertTerminneuui(QStringLiteral("SELECT max(id) FROM auftrag"));
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = ?"), {auftrag}), double(neu.neuerKunde));
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT npferdindex FROM vbauftragpferd WHERE nauftragindex = ?"), {auftrag}),
                 double(neu.neuesPferd));
    }

    // "Anlegen in" on the order page while a second currency is kept: the
    // main currency chosen first, "Euro" gives an order in euros; without a
    // second currency the group is hidden and the order is in the main one.
    void vorgangWaehrung_data()
    {
        QTest::addColumn<int>("zweite");
        QTest::addColumn<int>("haupt");
        QTest::addColumn<bool>("euroWaehlen");
        QTest::addColumn<double>("waehrung");
        QTest::newRow("keine zweite Währung") << 1 << 0 << false << 0.0;
        QTest::newRow("Basiswährung") << 0 << 0 << false << 0.0;
        QTest::newRow("Euro gewählt") << 0 << 0 << true << 1.0;
        QTest::newRow("Euro als Hauptwährung") << 0 << 1 << false << 1.0;
    }
    void vorgangWaehrung()
    {
        QFETCH(int, zweite);
        QFETCH(int, haupt);
        QFETCH(bool, euroWaehlen);
        QFETCH(double, waehrung);
        const auto zurueck = qScopeGuard([z = ZweiteWaehrung, h = Hauptwaehrung] {
            ZweiteWaehrung = z;
            Hauptwaehrung = h;
        });
        ZweiteWaehrung = zweite;
        Hauptwaehrung = haupt;
        waehleWoche();
        TfrmTerminNeu d(0, 0, nullptr, QStringLiteral("h"), m_zustand);
        d.show();
        QCOMPARE(d.grpWaehrung->isVisible(), zweite == 0);
        QCOMPARE(d.rbWaehrung->text(), Basiswaehrung);
        QCOMPARE(d.rbEuro->isChecked(), haupt == 1);
        if (euroWaehlen) d.rbEuro->click();
        if (zweite == 0 && !euroWaehlen) speichereBild(&d, QStringLiteral("termin_vorgang_waehrung.png"));
        d.btnSpeichern->click();
        QCOMPARE(d.nGespeichert, 1);
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT waehrung FROM auftrag WHERE id = (SELECT max(id) FROM auftrag)")), waehrung);
    }

    // Opening 2: an existing shoeing appointment shows its info panel with
    // both owners; the customer link opens the address window and closes.
    void bestehenderBeschlagMitInfo()
    {
        const auto [pferd, besitzer] = pferdMitBesitzer();
        const int zweiter = int(wertTerminneuui(QStringLiteral("SELECT id FROM besitzer WHERE id <> ? AND ifnull(papierkorb,0) = 0 LIMIT 1"), {besitzer}));
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO verbind (pferdindex, besitzerindex) VALUES (?, ?)"), {pferd, zweiter});
        const int id = speichereBeschlagsTermin(*DBase, pferd, holePferdName(*DBase, pferd), tagNr(2025, 7, 2), tagNr(2025, 7, 2), 10 / 24.0);
        TfrmTerminNeu d(1, id, nullptr, {}, {}, nArtBeschlag);
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Termin Ändern"));
        QVERIFY(d.grpInfo->isVisibleTo(&d));
        const QString html = d.lblInfo->toHtml();
        QCOMPARE(d.lblInfo->toPlainText().count(QStringLiteral("Kunde(n) =>")), 2);
        QVERIFY(html.contains(QStringLiteral("hufprotokoll;0;%1").arg(pferd)));
        QVERIFY(d.lblBetreffHtml->isVisibleTo(&d));
        QCOMPARE(d.cmbBeginnZeit->currentText(), QStringLiteral("10:00"));
        speichereBild(&d, QStringLiteral("termin_info.png"));
        QStringList geoeffnet;
        registriereFenster(kFensterAdressen, TModul::Frei, [&]() -> QWidget* {
            geoeffnet << QStringLiteral("Adressen");
            return nullptr;
        }, []() -> QWidget* { return nullptr; });
        d.oeffneLink(QStringLiteral("kunde;%1").arg(besitzer));
        QCOMPARE(geoeffnet, QStringList{QStringLiteral("Adressen")});
        QVERIFY(!d.isVisible());
        QCOMPARE(d.nGespeichert, -1);
        leereRegister();
    }

    // Opening 4: a key typed in the planner opens the order page with the
    // first customer of that letter, its list dropped down; saving creates
    // the order and its appointment.
    void tasteOeffnetVorgang()
    {
        waehleWoche();
        TfrmTerminNeu d(0, 0, nullptr, QStringLiteral("h"), m_zustand);
        d.show();
        QVERIFY(d.grpVorgang->isVisibleTo(&d));
        QVERIFY(!d.cmbMitarbeiter->isVisibleTo(&d));
        QVERIFY(d.cmbVorgangKunde->klartext().startsWith(QLatin1Char('H')));
        // The list drops down at that customer.
        QTRY_VERIFY(d.cmbVorgangKunde->view()->isVisible());
        QCOMPARE(d.cmbVorgangKunde->view()->currentIndex().row(), d.cmbVorgangKunde->currentIndex());
        d.cmbVorgangKunde->hidePopup();
        QVERIFY(d.lstKundenPferde->anzahl() >= 0);
        speichereBild(&d, QStringLiteral("termin_vorgang.png"));
        const double auftraege = wertTerminneuui(QStringLiteral("SELECT count(*) FROM auftrag"));
        d.btnSpeichern->click();
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT count(*) FROM auftrag")), auftraege + 1);
        QCOMPARE(d.nGespeichert, 1);
        QVERIFY(wertTerminneuui(QStringLiteral("SELECT count(*) FROM termine WHERE nvorgang = (SELECT max(id) FROM auftrag)")) >= 1);
    }

    // The customer's own profile names an article that is gone: the order
    // is made, and the dialog names the item with the customer.
    void fehlenderProfilPostenWirdGenannt()
    {
        waehleWoche();
        TfrmTerminNeu d(0, 0, nullptr, QStringLiteral("h"), m_zustand);
        d.show();
        const qint64 kunde = d.cmbVorgangKunde->currentData().toLongLong();
        QVERIFY(kunde > 0);
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindprofil (id, kdindex, pferdindex, typ, \"index\", anzahl) "
                                           "VALUES (990001, %1, 0, 2, 999999, 1)")
                                .arg(kunde));
        d.chkProfil->setChecked(true);
        const double auftraege = wertTerminneuui(QStringLiteral("SELECT count(*) FROM auftrag"));
        d.btnSpeichern->click();
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT count(*) FROM auftrag")), auftraege + 1);
        QCOMPARE(m_dialoge->texte().last(),
                 QStringLiteral("Diesen Posten eines Profils gibt es im Katalog nicht mehr; er fehlt im neuen Vorgang:\n"
                                "Artikel 999999 – ") + d.cmbVorgangKunde->klartext());
    }

    // The planner opens the dialog through "Neu" and reloads after a save.
    void planerOeffnetDialog()
    {
        auto* f = new TfrmTerminplaner;
        f->resize(1200, 760);
        f->show();
        bool gesehen = false;
        beimModalenDialog<TfrmTerminNeu>([&](TfrmTerminNeu* d) {
            gesehen = true;
            const auto schliessen = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            d->btnEinmalig->click();
            d->editBetreff->setText(QStringLiteral("Neu aus dem Planer"));
            d->btnSpeichern->click();
        });
        f->btnNeu->click();
        QVERIFY(gesehen);
        QCOMPARE(wertTerminneuui(QStringLiteral("SELECT count(*) FROM termine WHERE thema = 'Neu aus dem Planer'")), 1.0);
        delete f;
    }

    // Enter opens the chosen appointment, or a new one at the chosen cell;
    // only a letter or digit opens the order page.
    void eingabeOeffnetTerminOderNeu()
    {
        const int id = int(wertTerminneuui(QStringLiteral("SELECT max(id) + 1 FROM termine")));
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, beginn, ende, beginnzeit, endezeit, thema, papierkorb) "
                                            "VALUES (?, ?, ?, ?, ?, 'Hufschau', 0)"),
                             {id, tagesnummerAusDatum(QDate(2025, 7, 1)), tagesnummerAusDatum(QDate(2025, 7, 1)),
                              16 / 24.0, 17 / 24.0});
        std::unique_ptr<TfrmTerminplaner> f(new TfrmTerminplaner);
        f->resize(1200, 760);
        f->show();
        TPlanerAnsicht* p = f->planer;
        int index = -1;
        for (int i = 0; i < int(p->eintraege().size()); ++i)
            if (p->eintraege()[std::size_t(i)].id == id && !p->eintraege()[std::size_t(i)].istSerie())
                index = i;
        QVERIFY(index >= 0);
        p->waehleEintrag(index);
        int geaendert = -1, terminId = -1;
        bool vorgangsSeite = true;
        const auto merke = [&](TfrmTerminNeu* d) {
            geaendert = d->bAendern;
            terminId = d->nTerminID;
            vorgangsSeite = d->grpVorgang->isVisible();
            d->reject();
        };
        beimModalenDialog<TfrmTerminNeu>(merke);
        QTest::keyClick(p, Qt::Key_Return);
        QCOMPARE(geaendert, 1);
        QCOMPARE(terminId, id);

        p->setzeErsteSichtbareZeile(36);
        QTest::mouseClick(p->viewport(), Qt::LeftButton, Qt::NoModifier, p->zellenMitte(3, 40));
        QCOMPARE(p->gewaehlterEintrag(), -1);
        beimModalenDialog<TfrmTerminNeu>(merke);
        QTest::keyClick(p, Qt::Key_Return);
        QCOMPARE(geaendert, 0);
        QVERIFY(!vorgangsSeite);
    }

    // A key typed after "Neu" on one cell and a click on another opens the
    // order page at the cell clicked last, not at the earlier one.
    void tasteAnDerGewaehltenZelle()
    {
        std::unique_ptr<TfrmTerminplaner> f(new TfrmTerminplaner);
        f->resize(1200, 760);
        f->show();
        TPlanerAnsicht* p = f->planer;
        p->setzeErsteSichtbareZeile(36);
        // "Neu" on Tuesday 13:15, cancelled.
        QTest::mouseClick(p->viewport(), Qt::LeftButton, Qt::NoModifier, p->zellenMitte(1, 53));
        beimModalenDialog<TfrmTerminNeu>([](TfrmTerminNeu* d) { d->reject(); });
        f->btnNeu->click();
        // Thursday 10:00, then "M".
        QTest::mouseClick(p->viewport(), Qt::LeftButton, Qt::NoModifier, p->zellenMitte(3, 40));
        QString datum, zeit;
        bool vorgangsSeite = false;
        beimModalenDialog<TfrmTerminNeu>([&](TfrmTerminNeu* d) {
            vorgangsSeite = d->grpVorgang->isVisible();
            datum = d->editVorgangDatum->text();
            zeit = d->cmbVorgangZeit->currentText();
            speichereBild(d, QStringLiteral("termin_taste_zelle.png"));
            d->reject();
        });
        QTest::keyClick(p, Qt::Key_M);
        QVERIFY(vorgangsSeite);
        QCOMPARE(datum, QStringLiteral("03.07.2025"));
        QCOMPARE(zeit, QStringLiteral("10:00"));
    }

    // The customer list of the order page, dropped down by the letter typed
    // in the planner or by a click, closes alone on Esc; the dialog stays.
    void escSchliesstNurDieKundenliste_data()
    {
        QTest::addColumn<bool>("getippt");
        QTest::newRow("getippt") << true;
        QTest::newRow("geklickt") << false;
    }
    void escSchliesstNurDieKundenliste()
    {
        QFETCH(bool, getippt);
        std::unique_ptr<TfrmTerminplaner> f(new TfrmTerminplaner);
        f->resize(1200, 760);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        TPlanerAnsicht* p = f->planer;
        p->setzeErsteSichtbareZeile(36);
        QTest::mouseClick(p->viewport(), Qt::LeftButton, Qt::NoModifier, p->zellenMitte(3, 40));
        bool listeOffen = false, listeZu = false, dialogOffen = false;
        beimModalenDialog<TfrmTerminNeu>([&](TfrmTerminNeu* d) {
            const auto schliesse = qScopeGuard([d] { d->reject(); });
            if (!getippt) {
                d->btnVorgang->click();
                QTest::mouseClick(d->cmbVorgangKunde, Qt::LeftButton);
            }
            QAbstractItemView* liste = d->cmbVorgangKunde->view();
            QTRY_VERIFY(liste->isVisible());
            listeOffen = true;
            QWindow* ziel = d->windowHandle();
            QVERIFY(ziel);
            QTest::keyClick(ziel, Qt::Key_Escape);
            QTRY_VERIFY(!liste->isVisible());
            listeZu = true;
            QCoreApplication::processEvents();
            dialogOffen = d->isVisible();
        });
        if (getippt)
            QTest::keyClick(p, Qt::Key_M);
        else
            f->btnNeu->click();
        QVERIFY(listeOffen);
        QVERIFY(listeZu);
        QVERIFY(dialogOffen);
    }
};

TARNISEL_TEST_MAIN(TestTerminNeuUi)
#include "tst_terminneuui.moc"
