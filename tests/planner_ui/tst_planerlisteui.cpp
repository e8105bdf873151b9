// The planner's list view on a copy of the demo database with appointments
// of its own in March 2026: "Monat" lists the month of the planner date and
// every series, ">" the next month, "Gehe zu" from a day on; the search
// filters subject and remark without reading the text as a pattern;
// deleting asks row by row; the action links open the order or start one,
// and open the hoof protocol of the appointment.
#include "PlanerUiHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "uDatensatzFenster.h"
#include "uHtmlDelegate.h"
#include "ufrmTerminplaner.h"
#include "planerListeU.h"
#include "uPlanerDruck.h"
#include "uReportSchrift.h"
#include "vorgangZuTerminU.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

int termin(double tag, const QString& thema, const QString& bemerkung = {}, int papierkorb = 0,
           const QString& ursprung = {}, int pferd = 0, int vorgang = 0, int protokoll = 0)
{
    const int id = DBase->naechsteId(QStringLiteral("termine"));
    DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, beginn, ende, beginnzeit, endezeit, thema, bemerkung, "
                                        "papierkorb, ursprung, npferd, nvorgang, nhufprotokoll) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {id, tag, tag, 10 / 24.0, 11 / 24.0, thema, bemerkung, papierkorb, ursprung, pferd, vorgang, protokoll});
    return id;
}

// The ids of the rows under the group "Termin" or "Serientermin".
QList<int> ids(const QTreeWidget* liste, int gruppe)
{
    QList<int> r;
    const QTreeWidgetItem* g = liste->topLevelItem(gruppe);
    for (int i = 0; g && i < g->childCount(); ++i)
        r << g->child(i)->text(0).toInt();
    return r;
}

QTreeWidgetItem* zeile(const QTreeWidget* liste, int id)
{
    for (int g = 0; g < liste->topLevelItemCount(); ++g)
        for (int i = 0; i < liste->topLevelItem(g)->childCount(); ++i)
            if (liste->topLevelItem(g)->child(i)->text(0).toInt() == id)
                return liste->topLevelItem(g)->child(i);
    return nullptr;
}

// A stand-in for the orders window, which tells what it was asked to show.
class TVorgaengeAttrappe : public QWidget, public TDatensatzFenster {
    Q_OBJECT
public:
    bool zeigeKontext(const QString& kontext) override
    {
        gezeigt = kontext;
        return true;
    }
    QString gezeigt;
};
QPointer<TVorgaengeAttrappe> attrappe;

} // namespace

class TestPlanerListeUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_ordner;
    TTestDialoge* m_dialoge = nullptr;
    int m_erster = 0, m_mitte = 0, m_letzter = 0, m_april = 0, m_februar = 0, m_geloescht = 0, m_huf = 0;

    std::unique_ptr<TfrmTerminplaner> oeffneMonat()
    {
        auto f = std::make_unique<TfrmTerminplaner>();
        f->resize(1200, 700);
        f->show();
        f->btnMonat->click();
        return f;
    }

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }

    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        bereitePlanerTestVor(*m_ordner, tagNr(2026, 3, 17));
        entferneDemoSerien();
        m_dialoge = &installiereTestDialoge();
        m_februar = termin(tagNr(2026, 2, 28), QStringLiteral("Februar"));
        m_erster = termin(tagNr(2026, 3, 1), QStringLiteral("Hufkontrolle Stute"));
        m_mitte = termin(tagNr(2026, 3, 17), QStringLiteral("Besprechung"), QStringLiteral("neue HUFschuhe, Übungsplatz"));
        m_letzter = termin(tagNr(2026, 3, 31), QStringLiteral("Rabatt 100% für alle"));
        m_geloescht = termin(tagNr(2026, 3, 18), QStringLiteral("Hufpflege gelöscht"), {}, 1);
        m_april = termin(tagNr(2026, 4, 1), QStringLiteral("Hufschmiede-Messe"));
        m_huf = termin(tagNr(2026, 3, 20), QStringLiteral("Beschlag <a href=\"pferd;5\">Max</a>"), {}, 0, QStringLiteral("pferd"), 5);
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termineR (id, thema, typ, zeitwoche, zeitpunkt, beginnzeit, endezeit, "
                                            "papierkorb) VALUES (9101, 'Reitschule', 2, 'Montag', ?, 0.375, 0.4166666666666667, 0)"),
                             {tagNr(2026, 1, 5)});
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termineR (id, thema, typ, zeitpunkt, papierkorb) "
                                            "VALUES (9102, 'alt', 3, ?, 1)"),
                             {tagNr(2026, 1, 5)});
    }
    void cleanup()
    {
        delete frmTerminplaner.data();
        schliessePlanerTest();
    }

    // The printed list cuts a text too long for its column with "…", and
    // what stays fits the column as the page is printed, whatever the
    // screen's resolution.
    void gedruckteListeKuerzt()
    {
        const QString lang = QStringLiteral("Ein sehr langer Betreff, der in seiner Spalte nicht Platz findet und gekürzt wird");
        termin(tagNr(2026, 3, 5), lang, QStringLiteral("Bemerkung ") + QString(QStringLiteral("lang ")).repeated(40));
        const TReportDokument dokument = listenSeiten(QStringLiteral("Termine März 2026"),
                                                      ladeMonatsTermine(*DBase, tagNr(2026, 3, 1)), ladeSerien(*DBase));
        int gekuerzt = 0;
        for (const TTextLauf& lauf : dokument.seiten.front().texte) {
            QVERIFY2(QFontMetricsF(lauf.schrift, messGeraet()).horizontalAdvance(lauf.text) <= lauf.rechteck.width(),
                     qPrintable(lauf.text));
            if (lauf.text.endsWith(QStringLiteral("…"))) {
                ++gekuerzt;
                QVERIFY(lang.startsWith(lauf.text.chopped(1)) || lauf.text.startsWith(QStringLiteral("Bemerkung lang")));
            }
        }
        QCOMPARE(gekuerzt, 2);
    }

    void monat()
    {
        auto f = oeffneMonat();
        QCOMPARE(f->zustand().ansicht, 3);
        QCOMPARE(f->zustand().datum, tagNr(2026, 3, 1));
        QCOMPARE(ids(f->lstTermine, 0), (QList<int>{m_erster, m_mitte, m_huf, m_letzter}));
        QCOMPARE(ids(f->lstTermine, 1), QList<int>{9101});
        QCOMPARE(zeile(f->lstTermine, 9101)->text(1), QStringLiteral("wöch. Montag"));
        QCOMPARE(zeile(f->lstTermine, m_erster)->text(4), QStringLiteral("01.03.2026 10:00"));
        QCOMPARE(zeile(f->lstTermine, m_erster)->text(5), QStringLiteral("01.03.2026  11:00"));
        speichereBild(f.get(), QStringLiteral("planer_liste.png"));
        f->btnVor->click();
        QCOMPARE(ids(f->lstTermine, 0), QList<int>{m_april});
        f->btnZurueck->click();
        f->btnZurueck->click();
        QCOMPARE(ids(f->lstTermine, 0), QList<int>{m_februar});
        f->geheZu(tagNr(2026, 3, 20));
        QCOMPARE(ids(f->lstTermine, 0), (QList<int>{m_huf, m_letzter}));
    }

    // The search looks in subject and remark of the month, in any case and
    // with umlauts, and reads "%" as the character it is.
    void suche_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("treffer");
        QTest::newRow("huf") << "huf" << 2;
        QTest::newRow("übung") << "übung" << 1;
        QTest::newRow("Prozent") << "0%" << 1;
        QTest::newRow("Unterstrich") << "_" << 0;
        QTest::newRow("Anführung") << "' OR 1=1 --" << 0;
    }
    void suche()
    {
        QFETCH(QString, text);
        QFETCH(int, treffer);
        auto f = oeffneMonat();
        f->suche(text);
        QCOMPARE(ids(f->lstTermine, 0).size(), treffer);
        QCOMPARE(ids(f->lstTermine, 1), QList<int>{9101});
        // The next reload lists without it.
        f->btnVor->click();
        f->btnZurueck->click();
        QCOMPARE(ids(f->lstTermine, 0).size(), 4);
    }

    // Three rows selected: the answer "Nein" to the second ends the deletion.
    void loeschen()
    {
        auto f = oeffneMonat();
        for (int id : {m_erster, m_mitte, m_letzter})
            zeile(f->lstTermine, id)->setSelected(true);
        m_dialoge->antworten << TAntwort::Ja << TAntwort::Nein;
        f->btnLoeschen->click();
        QCOMPARE(m_dialoge->fragen.size(), 2);
        QVERIFY(m_dialoge->fragen.first().startsWith(QStringLiteral("Diesen Termin wirklich löschen?")));
        QCOMPARE(DBase->oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM termine WHERE id IN (?, ?, ?)"),
                                      {m_erster, m_mitte, m_letzter})->feldAlsInt("n"),
                 2);
        // Not reloaded: the deleted row still shows until the next load.
        QVERIFY(zeile(f->lstTermine, m_erster));
        f->btnMonat->click();
        QVERIFY(!zeile(f->lstTermine, m_erster));
    }

    // Each question names the row it deletes; a series is asked for as a
    // whole and deleted with all its appointments.
    void loeschenNenntDieZeile()
    {
        auto f = oeffneMonat();
        zeile(f->lstTermine, m_mitte)->setSelected(true);
        zeile(f->lstTermine, 9101)->setSelected(true);
        m_dialoge->antworten << TAntwort::Ja << TAntwort::Ja;
        f->btnLoeschen->click();
        QCOMPARE(m_dialoge->fragen,
                 (QStringList{QStringLiteral("Diesen Termin wirklich löschen?\n\nBesprechung"),
                              QStringLiteral("Diese Termin-Serie mit allen ihren Terminen wirklich löschen?\n\nReitschule")}));
        QCOMPARE(DBase->oeffneAbfrage(QStringLiteral("SELECT (SELECT count(*) FROM termine WHERE id = ?) + "
                                                     "(SELECT count(*) FROM termineR WHERE id = 9101) AS n"),
                                      {m_mitte})->feldAlsInt("n"),
                 0);
        QVERIFY(!zeile(f->lstTermine, 9101));
    }

    // The action links of a shoeing appointment: bold when the hoof protocol
    // or the order exist; "Vorgang" opens the order or starts a new one.
    void aktionen()
    {
        const int mit = termin(tagNr(2026, 3, 12), QStringLiteral("Beschlag <a href=\"pferd;6\">Bella</a>"), {}, 0,
                               QStringLiteral("pferd"), 6, 4711, 88);
        auto f = oeffneMonat();
        const QString ohne = zeile(f->lstTermine, m_huf)->text(7);
        QCOMPARE(ohne, QStringLiteral("<a href=\"hufprotokoll;0;5\">Hufprotokoll</a>&nbsp;&nbsp;"
                                      "<a href=\"vorgang;0;5\">Vorgang</a>"));
        QCOMPARE(zeile(f->lstTermine, mit)->text(7),
                 QStringLiteral("<a href=\"hufprotokoll;1;88\"><b>Hufprotokoll</b></a>&nbsp;&nbsp;"
                                "<a href=\"vorgang;1;4711\"><b>Vorgang</b></a>"));
        QCOMPARE(zeile(f->lstTermine, m_erster)->text(7), QString());

        leereRegister();
        registriereFenster(
            kFensterVorgaenge, TModul::Frei,
            [] {
                if (!attrappe)
                    attrappe = new TVorgaengeAttrappe;
                return static_cast<QWidget*>(attrappe.data());
            },
            [] { return static_cast<QWidget*>(attrappe.data()); });
        QString kontext;
        registriereBefehl(QStringLiteral("vorgangZuTermin"), TModul::Frei, [&](const QString& k) { kontext = k; });
        f->folgeLink(QString());  // nothing
        QTreeWidget* l = f->lstTermine;
        const auto klicke = [&](int id, const QString& ziel) {
            QTreeWidgetItem* z = zeile(l, id);
            l->scrollToItem(z);
            const QRect r = l->visualItemRect(z);
            // The link in the action column, found by the list's own delegate.
            const int x0 = l->header()->sectionViewportPosition(7);
            for (int x = x0; x < x0 + l->columnWidth(7); x += 2) {
                const QPoint p(x, r.center().y());
                if (static_cast<const THtmlDelegate*>(l->itemDelegate())->ankerBei(l, p) == ziel) {
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, p);
                    return true;
                }
            }
            return false;
        };
        QVERIFY(klicke(mit, QStringLiteral("vorgang;1;4711")));
        QVERIFY(attrappe);
        QCOMPARE(attrappe->gezeigt, QStringLiteral("terminplaner;4711"));
        QVERIFY(klicke(m_huf, QStringLiteral("vorgang;0;5")));
        QCOMPARE(kontext, vorgangZuTerminKontext(m_huf, QString(), 5, tagNr(2026, 3, 20)));
        // "Hufprotokoll" hands the appointment and its link to the protocol.
        qint64 protokollTermin = 0;
        QString protokollLink;
        registriereDialog(QStringLiteral("Hufprotokoll.Termin"), TModul::Frei,
                          [&](QWidget*, qint64 terminId, const QString& link) -> qint64 {
                              protokollTermin = terminId;
                              protokollLink = link;
                              return 1;
                          });
        QVERIFY(klicke(m_huf, QStringLiteral("hufprotokoll;0;5")));
        QCOMPARE(protokollTermin, qint64(m_huf));
        QCOMPARE(protokollLink, QStringLiteral("hufprotokoll;0;5"));
        QVERIFY(klicke(mit, QStringLiteral("hufprotokoll;1;88")));
        QCOMPARE(protokollTermin, qint64(mit));
        QCOMPARE(protokollLink, QStringLiteral("hufprotokoll;1;88"));
        delete attrappe.data();
        leereRegister();
    }
};

TARNISEL_TEST_MAIN(TestPlanerListeUi)
#include "tst_planerlisteui.moc"
