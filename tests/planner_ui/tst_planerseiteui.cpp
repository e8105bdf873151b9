// The planner's side panel on a copy of the demo database: the due
// shoeings of the week (rhythm occurrences left out when the horse has a
// shoeing appointment, rows marked planned, "nä.Woche", dropping a row on a
// time, refusing a planned one), the legend, what a link does told in the
// status line, and the task block (insert, edit, tick, delete) with texts
// the SQL must not read.
#include "PlanerUiHilfe.h"
#include "TestAbfrage.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "uHtmlDelegate.h"
#include "uPlanerAnsicht.h"
#include "uRechte.h"
#include "ufrmLegende.h"
#include "ufrmTerminplaner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

// Outside the anonymous namespace: the test class keeps a list of them.
struct TPlanerseitePferd {
    int id = 0;
    QString name;
};

namespace {

double wertPlanerseiteui(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

// Live horses of the demo without an appointment in the week of 30 June 2025.
QList<TPlanerseitePferd> freiePferde(int anzahl)
{
    QList<TPlanerseitePferd> pferde;
    for (auto t = DBase->oeffneAbfrage(
             QStringLiteral("SELECT id, name FROM pferd p WHERE ifnull(deaktiv, 0) = 0 AND papierkorb = 0 AND NOT EXISTS "
                            "(SELECT 1 FROM termine t WHERE t.npferd = p.id AND t.beginn >= ? AND t.beginn < ?) "
                            "AND name NOT LIKE '% %' ORDER BY id LIMIT ?"),
             {tagNr(2025, 6, 30), tagNr(2025, 7, 7), anzahl});
         !t->istEnde(); t->naechster())
        pferde.append({t->feldAlsInt("id"), t->feldAlsText("name")});
    return pferde;
}

int zeileMit(const QTableWidget* g, const QString& schluessel)
{
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->item(i, 0) && g->item(i, 0)->text() == schluessel)
            return i;
    return -1;
}

// A point of the due list's row on the link of that target (an empty
// target: off every link); (-1, -1) when there is none.
QPoint punktAufLink(QTableWidget* g, int zeile, const QString& ziel)
{
    const auto* delegate = qobject_cast<const THtmlDelegate*>(g->itemDelegate());
    const QRect r = g->visualRect(g->model()->index(zeile, 1));
    for (int y = r.top(); y < r.bottom(); y += 2)
        for (int x = r.left(); x < r.right(); x += 2)
            if (delegate->ankerBei(g, QPoint(x, y)) == ziel)
                return {x, y};
    return {-1, -1};
}

// Clicks the link of that target in the row of the due list.
bool klickeLink(QTableWidget* g, int zeile, const QString& ziel)
{
    const QPoint punkt = punktAufLink(g, zeile, ziel);
    if (punkt.x() < 0)
        return false;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    return true;
}

// Drops the row of the due list on a planner cell, as a drag does.
void lasseFallen(TfrmTerminplaner* f, int zeile, int position, int slot)
{
    QTableWidget* g = f->grdBeschlag;
    std::unique_ptr<QMimeData> daten(g->model()->mimeData({g->model()->index(zeile, 1)}));
    QVERIFY(daten);
    const QPoint punkt = f->planer->zellenMitte(position, slot);
    QWidget* ziel = f->planer->viewport();
    QDragEnterEvent hinein(punkt, Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    QDragMoveEvent ueber(punkt, Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ueber);
    QVERIFY(ueber.isAccepted());
    QDropEvent ereignis(punkt, Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ereignis);
}

} // namespace

class TestPlanerSeiteUi : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_ordner;
    TTestDialoge* m_dialoge = nullptr;
    QList<TPlanerseitePferd> m_pferde;
    int m_serieA = 0;
    int m_serieB = 0;
    int m_terminB = 0;

    std::unique_ptr<TfrmTerminplaner> oeffne()
    {
        auto f = std::make_unique<TfrmTerminplaner>();
        f->resize(1200, 760);
        f->show();
        return f;
    }

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }

    // Horse A: its rhythm due on Tuesday. Horse B: its rhythm due on
    // Thursday and a shoeing appointment without time on Monday; another
    // appointment on Wednesday names B. Horse C: its rhythm due on Friday.
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        bereitePlanerTestVor(*m_ordner);
        m_dialoge = &installiereTestDialoge();
        m_pferde = freiePferde(3);
        QCOMPARE(m_pferde.size(), 3);
        speichereBeschlagsRhythmus(*DBase, m_pferde[0].id, m_pferde[0].name, 1, tagNr(2025, 7, 1));
        speichereBeschlagsRhythmus(*DBase, m_pferde[1].id, m_pferde[1].name, 1, tagNr(2025, 7, 3));
        speichereBeschlagsRhythmus(*DBase, m_pferde[2].id, m_pferde[2].name, 1, tagNr(2025, 7, 4));
        const auto serie = [](int pferd) {
            return int(wertPlanerseiteui(QStringLiteral("SELECT id FROM termineR WHERE npferd = ?"), {pferd}));
        };
        m_serieA = serie(m_pferde[0].id);
        m_serieB = serie(m_pferde[1].id);
        m_terminB = speichereBeschlagsTermin(*DBase, m_pferde[1].id, m_pferde[1].name, tagNr(2025, 6, 30), tagNr(2025, 6, 30), 0);
        DBase->oeffneAbfrage(QStringLiteral("UPDATE termine SET beginnzeit = 0, endezeit = 0 WHERE id = ?"), {m_terminB});
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, beginn, ende, beginnzeit, endezeit, thema, papierkorb) "
                                            "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                             {DBase->naechsteId(QStringLiteral("termine")), tagNr(2025, 7, 2), tagNr(2025, 7, 2),
                              10 / 24.0, 11 / 24.0, QStringLiteral("Tierarzt mit %1").arg(m_pferde[1].name)});
    }
    void cleanup()
    {
        delete frmTerminplaner.data();
        schliessePlanerTest();
    }

    void faelligeBeschlaege()
    {
        auto f = oeffne();
        QTableWidget* g = f->grdBeschlag;
        QVERIFY(f->rbBeschlag->isChecked());
        const int a = zeileMit(g, QStringLiteral("brhythmus;%1").arg(m_serieA));
        const int b = zeileMit(g, QStringLiteral("beschlag;%1").arg(m_terminB));
        QVERIFY(a >= 0);
        QVERIFY(b >= 0);
        // B's rhythm is not listed: B has its shoeing appointment.
        QCOMPARE(zeileMit(g, QStringLiteral("brhythmus;%1").arg(m_serieB)), -1);
        QVERIFY(g->item(b, 1)->text().endsWith(QStringLiteral(" (geplant)")));
        QVERIFY(!g->item(b, 1)->icon().isNull());
        QVERIFY(g->item(a, 1)->text().contains(QStringLiteral("nä.Woche")));
        QVERIFY(g->item(a, 1)->text().startsWith(QStringLiteral("01.07.2025")));
        QVERIFY(g->item(a, 1)->icon().isNull());
        // Marking again adds nothing.
        f->markiereGeplanteBeschlaege();
        QCOMPARE(g->item(a, 1)->text().count(QStringLiteral("nä.Woche")), 1);
        QCOMPARE(g->item(b, 1)->text().count(QStringLiteral("(geplant)")), 1);
        speichereBild(f.get(), QStringLiteral("planer_faellig.png"));
    }

    // "nä.Woche" moves the horse's next shoeing and its series by a week. It
    // writes the horse: a user without the horses' right is refused with the
    // one message, and nothing moves.
    void naechsteWoche_data()
    {
        QTest::addColumn<bool>("pferdeRecht");
        QTest::newRow("mit dem Recht Pferde") << true;
        QTest::newRow("ohne das Recht Pferde") << false;
    }
    void naechsteWoche()
    {
        QFETCH(bool, pferdeRecht);
        nRechte = pferdeRecht ? nAlleRechte : quint16(nAlleRechte & ~quint16(TRecht::Pferde));
        auto f = oeffne();
        const int a = zeileMit(f->grdBeschlag, QStringLiteral("brhythmus;%1").arg(m_serieA));
        QVERIFY(klickeLink(f->grdBeschlag, a, QStringLiteral("näWo;%1").arg(m_pferde[0].id)));
        QCOMPARE(zeileMit(f->grdBeschlag, QStringLiteral("brhythmus;%1").arg(m_serieA)) == -1, pferdeRecht);
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = ?"), {m_serieA}),
                 pferdeRecht ? tagNr(2025, 7, 8) : tagNr(2025, 7, 1));
        QCOMPARE(m_dialoge->texte().size(), pferdeRecht ? 0 : 1);
        if (!pferdeRecht) QVERIFY(m_dialoge->texte().front().startsWith(QStringLiteral("Keine Berechtigung")));
        nRechte = nAlleRechte;
    }

    // The mouse on a link of the due list, on the legend link above it or
    // in an appointment tells in the status line what a click does, never
    // the link's target ("näWo;16"); off the link the line is empty again.
    void linkImStatus_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("wirkung");
        QTest::newRow("nä.Woche") << "näWo" << "Beschlag des Pferdes um eine Woche verschieben";
        QTest::newRow("Pferd") << "pferd" << "Pferd anzeigen";
        QTest::newRow("Legende") << "legende" << "Legende anzeigen";
        QTest::newRow("Termin") << "termin" << "Pferd anzeigen";
    }
    void linkImStatus()
    {
        QFETCH(QString, art);
        QFETCH(QString, wirkung);
        auto f = oeffne();
        if (art == QLatin1String("legende")) {
            Q_EMIT f->lblBeschlagKopf->linkHovered(art);
            QCOMPARE(f->lblStatus->text().trimmed(), wirkung);
            Q_EMIT f->lblBeschlagKopf->linkHovered(QString());
        } else if (art == QLatin1String("termin")) {
            // The day view: a block of the week is too narrow for its link.
            f->btnTag->click();
            TPlanerAnsicht* p = f->planer;
            const auto& eintraege = p->eintraege();
            const auto e = std::find_if(eintraege.begin(), eintraege.end(), [](const TPlanerEintrag& e) {
                return !e.imKopf && e.titel.contains(QStringLiteral("href=\"pferd;"));
            });
            QVERIFY(e != eintraege.end());
            p->setzeErsteSichtbareZeile(e->beginnMinute / p->einheit());
            // The link lies somewhere in the block.
            const QRect block = p->eintragsRechteck(int(e - eintraege.begin()));
            QVERIFY(p->viewport()->rect().contains(block.center()));
            bool gefunden = false;
            for (int y = block.top(); y < block.bottom() && !gefunden; y += 2)
                for (int x = block.left(); x < block.right() && !gefunden; x += 2) {
                    bewegeMaus(p->viewport(), QPoint(x, y));
                    gefunden = f->lblStatus->text().trimmed() == wirkung;
                }
            QVERIFY(gefunden);
            bewegeMaus(p->viewport(), QPoint(1, p->viewport()->height() - 2));
        } else {
            QTableWidget* g = f->grdBeschlag;
            const int a = zeileMit(g, QStringLiteral("brhythmus;%1").arg(m_serieA));
            const QPoint aufLink = punktAufLink(g, a, art + QLatin1Char(';') + QString::number(m_pferde[0].id));
            const QPoint daneben = punktAufLink(g, a, QString());
            QVERIFY(aufLink.x() >= 0 && daneben.x() >= 0);
            bewegeMaus(g->viewport(), aufLink);
            QCOMPARE(f->lblStatus->text().trimmed(), wirkung);
            bewegeMaus(g->viewport(), daneben);
        }
        QCOMPARE(f->lblStatus->text(), QString());
    }

    // Dropping A's rhythm on Tuesday 09:00 makes its shoeing appointment
    // 09:00 to 09:15, shows it at once and sets A's next shoeing; the new
    // appointment takes the series' place, staff member and category.
    void faelligenEinplanen()
    {
        DBase->oeffneAbfrage(QStringLiteral("UPDATE termineR SET ort = 'Hof Nord', nMitarbeiter = 2, Kategorie = 3 WHERE id = ?"),
                             {m_serieA});
        DBase->oeffneAbfrage(QStringLiteral("DELETE FROM termine WHERE nPferd = ?"), {m_pferde[0].id});
        auto f = oeffne();
        const int a = zeileMit(f->grdBeschlag, QStringLiteral("brhythmus;%1").arg(m_serieA));
        const int vorher = int(f->planer->eintraege().size());
        lasseFallen(f.get(), a, 1, 36);
        QCOMPARE(int(f->planer->eintraege().size()), vorher + 1);
        const int id = f->planer->eintraege().back().id;
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT ursprung FROM termine WHERE id = ?"), {id}), QStringLiteral("pferd"));
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT npferd FROM termine WHERE id = ?"), {id}), double(m_pferde[0].id));
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT beginn FROM termine WHERE id = ?"), {id}), tagNr(2025, 7, 1));
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT beginnzeit FROM termine WHERE id = ?"), {id}), 9 / 24.0);
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT endezeit FROM termine WHERE id = ?"), {id}), (9 * 60 + 15) / 1440.0);
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = ?"), {m_pferde[0].id}), tagNr(2025, 7, 1));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT ort || '|' || nMitarbeiter || '|' || Kategorie FROM termine WHERE id = ?"), {id}),
                 QStringLiteral("Hof Nord|2|3"));
        const TPlanerEintrag& e = f->planer->eintraege().back();
        QCOMPARE(e.bild, 4);
        QCOMPARE(e.position, 1);
        QCOMPARE(e.beginnMinute, 540);
        QCOMPARE(zeileMit(f->grdBeschlag, QStringLiteral("brhythmus;%1").arg(m_serieA)), -1);
    }

    // A planned row is refused with the horse's name; nothing changes.
    void geplantenAblehnen()
    {
        auto f = oeffne();
        const int b = zeileMit(f->grdBeschlag, QStringLiteral("beschlag;%1").arg(m_terminB));
        lasseFallen(f.get(), b, 2, 40);
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Das Pferd < %1 > hat diese Woche bereits einen Beschlag / "
                                                                "Vorgang.\nLegen Sie stattdessen einen Termin manuell an.")
                                                     .arg(m_pferde[1].name)});
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT beginnzeit FROM termine WHERE id = ?"), {m_terminB}), 0.0);
        QVERIFY(zeileMit(f->grdBeschlag, QStringLiteral("beschlag;%1").arg(m_terminB)) >= 0);
    }

    // The three lines of the legend, in either language.
    void legende_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("letzte");
        QTest::newRow("deutsch") << false << "Beschlagsrhythmus<br>" << "Beschlagsrhythmen werden automatisch angezeigt";
        QTest::newRow("englisch") << true << "Shoeing rhythm<br>" << "shoeing rhythms are shown automatically";
    }
    void legende()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, erste);
        QFETCH(QString, letzte);
        const TEnglisch sprache(englisch);
        auto f = oeffne();
        QStringList zeilen;
        beimModalenDialog<TfrmLegende>([&](TfrmLegende* l) {
            for (int i = 0; i < l->lstLegende->count(); ++i)
                zeilen << l->lstLegende->item(i)->text();
            speichereBild(l, QStringLiteral("planer_legende.png"));
            l->close();
        });
        Q_EMIT f->lblBeschlagKopf->linkActivated(QStringLiteral("legende"));
        QCOMPARE(zeilen.size(), 3);
        QVERIFY2(zeilen[0].startsWith(erste), qPrintable(zeilen[0]));
        QVERIFY2(zeilen[2].contains(letzte), qPrintable(zeilen[2]));
    }

    // Tasks: a new one comes first and is stored as typed; editing, ticking
    // and deleting write through; a deleted one shows "GELÖSCHT".
    void aufgaben()
    {
        auto f = oeffne();
        QTableWidget* g = f->grdAufgaben;
        f->rbAufgaben->click();
        const int vorher = g->rowCount();
        QCOMPARE(g->item(0, 3)->text(), QStringLiteral("Hier klicken, um Aufgabe zu erstellen"));
        const QString neu = QStringLiteral("Huf'eisen \"Gr. 2\"; DROP TABLE aufgaben; --");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualItemRect(g->item(0, 3)).center());
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString());
        // What the editor hands back when the user confirms the text.
        editor->setText(neu);
        g->itemDelegate()->setModelData(editor, g->model(), g->model()->index(0, 3));
        QCOMPARE(g->rowCount(), vorher + 1);
        QCOMPARE(g->item(2, 3)->text(), neu);
        QCOMPARE(g->item(0, 3)->text(), QStringLiteral("Hier klicken, um Aufgabe zu erstellen"));
        const int id = g->item(2, 0)->text().toInt();
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT aufgabe FROM aufgaben WHERE nID = ?"), {id}), neu);
        QVERIFY(DBase->oeffneAbfrage(QStringLiteral("SELECT pos FROM aufgaben WHERE nID = ?"), {id})->istNull("pos"));

        g->item(2, 3)->setText(QStringLiteral("Eisen 100% \\ _bestellen_"));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT aufgabe FROM aufgaben WHERE nID = ?"), {id}),
                 QStringLiteral("Eisen 100% \\ _bestellen_"));
        g->item(2, 2)->setCheckState(Qt::Checked);
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT fertig FROM aufgaben WHERE nID = ?"), {id}), 1.0);

        // The first row deleted through its menu.
        QTimer::singleShot(0, [] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue);
            menue->actions().first()->trigger();
            menue->close();
        });
        const QPoint punkt = g->visualItemRect(g->item(2, 3)).center();
        Q_EMIT g->customContextMenuRequested(punkt);
        QCOMPARE(g->item(2, 3)->text(), QStringLiteral("GELÖSCHT"));
        QCOMPARE(wertPlanerseiteui(QStringLiteral("SELECT count(*) FROM aufgaben WHERE nID = ?"), {id}), 0.0);
        QVERIFY(!(g->item(2, 3)->flags() & Qt::ItemIsEditable));
        speichereBild(f.get(), QStringLiteral("planer_aufgaben.png"));
        // After a new load it is gone; the demo's tasks stay.
        f->ladeAufgaben();
        QCOMPARE(g->rowCount(), vorher);
    }
};

TARNISEL_TEST_MAIN(TestPlanerSeiteUi)
#include "tst_planerseiteui.moc"
