// The planner window driven through its controls on a copy of the demo
// database: the week of the working date, header items of all-day and
// multi-day appointments and holidays, moving and sizing blocks with the
// refusals for series, an order following its appointment unless billed,
// deleting, navigation by buttons and keys, "ohne Vorg.", the staff
// colours, and the print of the view.
#include "PlanerUiHilfe.h"
#include "PlanerFensterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "TestSprache.h"
#include "uDatensatz.h"
#include "uDruckAnfrage.h"
#include "uPlanerAnsicht.h"
#include "uPlanerRegistrierung.h"
#include "ufrmTerminplaner.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

double uhr(int stunde, int minute)
{
    return (stunde * 60 + minute) / 1440.0;
}

double wertTerminplanerui(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

int terminTerminplanerui(const QString& ursprung, double beginn, double ende, double von, double bis, const QString& thema,
           int vorgang = 0, int mitarbeiter = -1)
{
    const int id = DBase->naechsteId(QStringLiteral("termine"));
    DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, ursprung, nVorgang, beginn, ende, beginnzeit, endezeit, "
                                        "thema, nMitarbeiter, papierkorb) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                         {id, ursprung, vorgang, beginn, ende, von, bis, thema, mitarbeiter});
    return id;
}

// The index of the item with that id (and kind) in the planner, -1 for none.
int eintrag(const TPlanerAnsicht* p, int id, bool serie = false, int position = -1)
{
    for (int i = 0; i < int(p->eintraege().size()); ++i) {
        const TPlanerEintrag& e = p->eintraege()[std::size_t(i)];
        if (e.id == id && e.istSerie() == serie && (position < 0 || e.position == position))
            return i;
    }
    return -1;
}

// Drags the block from its middle to the middle of the target cell.
void ziehe(TPlanerAnsicht* p, int index, int position, int slot)
{
    QWidget* v = p->viewport();
    const QRect r = p->eintragsRechteck(index);
    const QPoint start(r.center().x(), r.top() + 4);
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint ziel = p->zellenMitte(position, slot) - QPoint(0, int(p->geometrie().zeilenHoehe / 2) - 4);
    bewegeMaus(v, start + QPoint(0, 12), true);
    bewegeMaus(v, ziel, true);
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, ziel);
}

} // namespace

class TestTerminplanerUi : public TTerminplanerTest {
    Q_OBJECT

private Q_SLOTS:
    void oeffnetWocheDesArbeitsdatums()
    {
        tdArbeitsdatum = tDatumAus(tagNr(2025, 7, 2));  // a Wednesday
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        QCOMPARE(f->zustand().ansicht, 1);
        QCOMPARE(f->planer->tage().front(), tagNr(2025, 6, 30));
        QCOMPARE(f->planer->tage().back(), tagNr(2025, 7, 6));
        QCOMPARE(f->planer->auswahl().position, 2);
        QCOMPARE(f->zustand().datum, tagNr(2025, 7, 2));
        QVERIFY(f->btnWoche->isChecked());
        QVERIFY(!f->planer->eintraege().empty());
        speichereBild(f.get(), QStringLiteral("planer_woche.png"));
    }

    // The day view of the demo's Monday: that day's appointments only, blocks
    // whose times overlap side by side, never one over another.
    void tagesansicht()
    {
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        f->btnTag->click();
        TPlanerAnsicht* p = f->planer;
        QCOMPARE(f->zustand().ansicht, 0);
        QCOMPARE(p->tage(), std::vector<double>{tagNr(2025, 6, 30)});
        std::vector<QRect> bloecke;
        for (int i = 0; i < int(p->eintraege().size()); ++i) {
            const TPlanerEintrag& e = p->eintraege()[std::size_t(i)];
            QCOMPARE(e.position, 0);
            QCOMPARE(e.tag, tagNr(2025, 6, 30));
            if (!e.imKopf)
                bloecke.push_back(p->eintragsRechteck(i).adjusted(1, 1, -1, -1));
        }
        QVERIFY(bloecke.size() >= 2);
        for (std::size_t i = 0; i < bloecke.size(); ++i)
            for (std::size_t j = i + 1; j < bloecke.size(); ++j)
                QVERIFY2(!bloecke[i].intersects(bloecke[j]), qPrintable(QStringLiteral("%1 / %2").arg(i).arg(j)));
        speichereBild(f.get(), QStringLiteral("planer_tag.png"));
    }

    // A plain appointment from Monday to Wednesday: three header items on
    // the multi-day colour; the band grows by one row per item of the
    // busiest day.
    void mehrtaegigImKopf()
    {
        entferneDemoSerien();
        const int id = terminTerminplanerui(QString(), tagNr(2025, 6, 30), tagNr(2025, 7, 2), 0, 0, QStringLiteral("Lehrgang Huforthopädie"));
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        for (int pos = 0; pos < 3; ++pos) {
            const int i = eintrag(p, id, false, pos);
            QVERIFY2(i >= 0, qPrintable(QString::number(pos)));
            QVERIFY(p->eintraege()[std::size_t(i)].imKopf);
            QCOMPARE(p->eintraege()[std::size_t(i)].kopfFarbe, QColor(0xFF, 0xAC, 0x84));
        }
        QCOMPARE(eintrag(p, id, false, 3), -1);
        QCOMPARE(p->kopfZeilen(), 1);
        QCOMPARE(p->kopf()->height(), 24 + 40);
        terminTerminplanerui(QString(), tagNr(2025, 6, 30), tagNr(2025, 6, 30), 0, 0, QStringLiteral("Messe"));
        f->zeigeTermine();
        QCOMPARE(p->kopfZeilen(), 2);
        QCOMPARE(p->kopf()->height(), 24 + 60);
        speichereBild(f.get(), QStringLiteral("planer_kopf.png"));
    }

    // The Day of German Unity on Friday 3 October 2025: a green header item;
    // its double click tells its name, deleting it does nothing.
    void feiertag()
    {
        tdArbeitsdatum = tDatumAus(tagNr(2025, 10, 1));
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        int i = -1;
        for (int k = 0; k < int(p->eintraege().size()); ++k)
            if (p->eintraege()[std::size_t(k)].istFeiertag())
                i = k;
        QVERIFY(i >= 0);
        const TPlanerEintrag& e = p->eintraege()[std::size_t(i)];
        QCOMPARE(e.position, 4);
        QCOMPARE(e.farbe, QColor(0x80, 0xFF, 0x80));
        const QRect r = p->kopfEintragsRechteck(i);
        QTest::mouseDClick(p->kopf(), Qt::LeftButton, Qt::NoModifier, r.center());
        QVERIFY(m_dialoge->texte().join(QLatin1Char('|')).contains(QStringLiteral("Info:")));
        QVERIFY(m_dialoge->texte().join(QLatin1Char('|')).contains(QStringLiteral("03.10.2025 - Nationalfeiertag")));
        p->waehleEintrag(i);
        f->btnLoeschen->click();
        QVERIFY(m_dialoge->fragen.isEmpty());
        QVERIFY(p->eintraege()[std::size_t(i)].istFeiertag());
    }

    // A series occurrence refuses to move and to be sized; it stays put.
    void serieBleibtStehen()
    {
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termineR (id, thema, typ, zeitwoche, zeitpunkt, beginnzeit, endezeit, "
                                            "papierkorb) VALUES (9001, 'Reitschule Hofbesuch', 2, '2', ?, ?, ?, 0)"),
                             {tagNr(2025, 6, 1), uhr(9, 0), uhr(10, 0)});
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        int i = eintrag(p, 9001, true);
        QVERIFY(i >= 0);
        QCOMPARE(p->eintraege()[std::size_t(i)].position, 1);
        ziehe(p, i, 3, 40);
        QVERIFY(m_dialoge->texte().contains(QStringLiteral("Sie können eine Termin-Serie (NOCH) nicht verschieben!")));
        i = eintrag(p, 9001, true);
        QCOMPARE(p->eintraege()[std::size_t(i)].position, 1);
        QCOMPARE(p->eintraege()[std::size_t(i)].beginnMinute, 9 * 60);

        // Its lower edge: sizing is refused with the other text.
        const QRect r = p->eintragsRechteck(i);
        const QPoint kante(r.center().x(), r.bottom() - 1);
        QTest::mousePress(p->viewport(), Qt::LeftButton, Qt::NoModifier, kante);
        bewegeMaus(p->viewport(), kante + QPoint(0, 40), true);
        QTest::mouseRelease(p->viewport(), Qt::LeftButton, Qt::NoModifier, kante + QPoint(0, 40));
        QVERIFY(m_dialoge->texte().contains(QStringLiteral("Sie können eine Termin-Serie (NOCH) nicht ziehen!")));
        QCOMPARE(p->eintraege()[std::size_t(eintrag(p, 9001, true))].endeMinute, 10 * 60);
    }

    // Moving an order's appointment to Thursday 10:00 moves the order; a
    // billed order keeps its date and the user is told.
    void vorgangFolgtDemTermin_data()
    {
        QTest::addColumn<int>("abgerechnet");
        QTest::addColumn<int>("nfibu");
        QTest::newRow("offen") << 0 << 0;
        QTest::newRow("abgerechnet") << -1 << 0;
        QTest::newRow("gebucht") << 0 << 1;
    }
    void vorgangFolgtDemTermin()
    {
        QFETCH(int, abgerechnet);
        QFETCH(int, nfibu);
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO auftrag (id, termin, uhrzeit, abgerechnet, nfibu, papierkorb) "
                                            "VALUES (777001, ?, ?, ?, ?, 0)"),
                             {tagNr(2025, 7, 1), uhr(9, 0), abgerechnet, nfibu});
        const int id = terminTerminplanerui(QStringLiteral("Vorg."), tagNr(2025, 7, 1), tagNr(2025, 7, 1), uhr(9, 0), uhr(9, 30),
                              QStringLiteral("Vorg. => <a href=\"Vorg.;1;777001\">AUF-777001</a>"), 777001);
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        const int i = eintrag(p, id);
        QVERIFY(i >= 0);
        ziehe(p, i, 3, 40);
        QCOMPARE(wertTerminplanerui(QStringLiteral("SELECT beginn FROM termine WHERE id = ?"), {id}), tagNr(2025, 7, 3));
        QCOMPARE(wertTerminplanerui(QStringLiteral("SELECT beginnzeit FROM termine WHERE id = ?"), {id}), uhr(10, 0));
        QCOMPARE(wertTerminplanerui(QStringLiteral("SELECT endezeit FROM termine WHERE id = ?"), {id}), uhr(10, 30));
        const bool gesperrt = abgerechnet != 0 || nfibu != 0;
        QCOMPARE(wertTerminplanerui(QStringLiteral("SELECT termin FROM auftrag WHERE id = 777001")),
                 gesperrt ? tagNr(2025, 7, 1) : tagNr(2025, 7, 3));
        QCOMPARE(wertTerminplanerui(QStringLiteral("SELECT uhrzeit FROM auftrag WHERE id = 777001")), gesperrt ? uhr(9, 0) : uhr(10, 0));
        QCOMPARE(m_dialoge->meldungen.size(), gesperrt ? 1 : 0);
        // The block stays where it was dropped, without a reload.
        const TPlanerEintrag& e = p->eintraege()[std::size_t(eintrag(p, id))];
        QCOMPARE(e.position, 3);
        QCOMPARE(e.beginnMinute, 600);
    }

    // The status line tells the chosen appointment's time as it now is:
    // after the planner moved it, and after it was moved elsewhere (a
    // journal, the appointment dialog, the horses window).
    void statusFolgtDemTermin()
    {
        const int id = terminTerminplanerui(QString(), tagNr(2025, 7, 1), tagNr(2025, 7, 1), uhr(9, 0), uhr(9, 30),
                              QStringLiteral("Zahnarzt"));
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        ziehe(p, eintrag(p, id), 3, 40);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("  Donnerstag, 03.07.2025 10:00 - 10:30 Uhr"));
        QVERIFY(aendereDatensatz(*DBase, QStringLiteral("termine"), QStringLiteral("id"), id,
                                 TDatensatz()
                                     .setze(QStringLiteral("beginn"), tagNr(2025, 7, 4))
                                     .setze(QStringLiteral("ende"), tagNr(2025, 7, 4))
                                     .setze(QStringLiteral("beginnzeit"), uhr(14, 0))
                                     .setze(QStringLiteral("endezeit"), uhr(14, 45))));
        QTRY_COMPARE(f->lblStatus->text(), QStringLiteral("  Freitag, 04.07.2025 14:00 - 14:45 Uhr"));
        const int i = eintrag(p, id);
        QVERIFY(i >= 0);
        QCOMPARE(p->eintraege()[std::size_t(i)].position, 4);
        QCOMPARE(p->eintraege()[std::size_t(i)].beginnMinute, 14 * 60);
        QCOMPARE(p->gewaehlterEintrag(), i);
        speichereBild(f.get(), QStringLiteral("planer_status_verschoben.png"));
    }

    void loeschen()
    {
        const int id = terminTerminplanerui(QString(), tagNr(2025, 7, 1), tagNr(2025, 7, 1), uhr(16, 0), uhr(17, 0),
                              QStringLiteral("Zahnarzt"));
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        p->waehleEintrag(eintrag(p, id));
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        f->btnLoeschen->click();
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Diesen Termin wirklich löschen?")});
        QVERIFY(eintrag(p, id) >= 0);
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QTest::keyClick(p, Qt::Key_Delete);
        QCOMPARE(eintrag(p, id), -1);
        QCOMPARE(wertTerminplanerui(QStringLiteral("SELECT count(*) FROM termine WHERE id = ?"), {id}), 0.0);
    }

    // Deleting an occurrence of a series deletes the whole series: the
    // question says so.
    void serieLoeschen()
    {
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termineR (id, thema, typ, zeitwoche, zeitpunkt, beginnzeit, endezeit, "
                                            "papierkorb) VALUES (9002, 'Stallrunde', 2, '2', ?, ?, ?, 0)"),
                             {tagNr(2025, 6, 1), uhr(9, 0), uhr(10, 0)});
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        p->waehleEintrag(eintrag(p, 9002, true));
        m_dialoge->antworten << TAntwort::Nein << TAntwort::Ja;
        f->btnLoeschen->click();
        const QString frage = QStringLiteral(
            "Dieser Termin gehört zu einer Termin-Serie. Die ganze Serie mit allen ihren Terminen wirklich löschen?");
        QCOMPARE(m_dialoge->fragen, QStringList{frage});
        QVERIFY(eintrag(p, 9002, true) >= 0);
        QTest::keyClick(p, Qt::Key_Delete);
        QCOMPARE(m_dialoge->fragen, (QStringList{frage, frage}));
        QCOMPARE(eintrag(p, 9002, true), -1);
        QCOMPARE(wertTerminplanerui(QStringLiteral("SELECT count(*) FROM termineR WHERE id = 9002")), 0.0);
    }

    // "<" on Monday 7 January shows the week of 31 December; the keys move
    // by cells, days and weeks.
    void navigation()
    {
        tdArbeitsdatum = tDatumAus(tagNr(2030, 1, 7));
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        f->btnZurueck->click();
        QCOMPARE(p->tage().front(), tagNr(2029, 12, 31));
        QCOMPARE(p->tage().back(), tagNr(2030, 1, 6));
        QTest::keyClick(p, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(p->tage().front(), tagNr(2030, 1, 7));
        // From Monday one day left is Sunday of the week before.
        p->setzeAuswahl(0, 40, 40);
        QTest::keyClick(p, Qt::Key_Left);
        QCOMPARE(p->tage().front(), tagNr(2029, 12, 31));
        QCOMPARE(p->auswahl().position, 6);
        f->btnTag->click();
        QCOMPARE(f->zustand().ansicht, 0);
        QCOMPARE(p->tage(), std::vector<double>{tagNr(2030, 1, 6)});
        QTest::keyClick(p, Qt::Key_Right);
        QCOMPARE(p->tage(), std::vector<double>{tagNr(2030, 1, 7)});
        f->btnVor->click();
        QCOMPARE(p->tage(), std::vector<double>{tagNr(2030, 1, 8)});
    }

    // With 15-minute rows a click on row 41 of Tuesday says Tuesday 10:15
    // in the planner's status line; with 5-minute rows row 16 is 01:20. The
    // word after the time reads as a time's suffix in English, not as the
    // time field's label ("Time").
    void statusDerZelle_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("ende");
        QTest::newRow("deutsch") << false << "  Dienstag, 01.07.2025 10:15 Uhr" << " 01:20 Uhr";
        QTest::newRow("englisch") << true << "  Tuesday, 01.07.2025 10:15 h" << " 01:20 h";
    }
    void statusDerZelle()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, status);
        QFETCH(QString, ende);
        const TEnglisch sprache(englisch);
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        TPlanerAnsicht* p = f->planer;
        p->setzeErsteSichtbareZeile(36);
        QTest::mouseClick(p->viewport(), Qt::LeftButton, Qt::NoModifier, p->zellenMitte(1, 41));
        QCOMPARE(f->lblStatus->text(), status);
        QCOMPARE(f->zustand().datum, tagNr(2025, 7, 1));
        // The planner's own status line, emptied when the view is set up anew.
        f->btnTag->click();
        QCOMPARE(f->lblStatus->text(), QString());
        f->btnWoche->click();
        nzeiteinheit = 5;
        f->uebernimmEinstellungen();
        p->setzeErsteSichtbareZeile(10);
        QTest::mouseClick(p->viewport(), Qt::LeftButton, Qt::NoModifier, p->zellenMitte(1, 16));
        QVERIFY2(f->lblStatus->text().endsWith(ende), qPrintable(f->lblStatus->text()));
    }

    // A staff member whose colour number is 50 or less is drawn white.
    void mitarbeiterFarben()
    {
        DBase->fuehreSqlAus(QStringLiteral("UPDATE mitarbeiter SET farbe = 40 WHERE id = 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE mitarbeiter SET farbe = 8421631 WHERE id = 2"));  // #FF8080
        puffer_MitarbeiterFarben(*DBase);
        const int weiss = terminTerminplanerui(QString(), tagNr(2025, 7, 1), tagNr(2025, 7, 1), uhr(16, 0), uhr(17, 0),
                                 QStringLiteral("A"), 0, 1);
        const int rot = terminTerminplanerui(QString(), tagNr(2025, 7, 1), tagNr(2025, 7, 1), uhr(18, 0), uhr(19, 0),
                               QStringLiteral("B"), 0, 2);
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        QCOMPARE(f->planer->eintraege()[std::size_t(eintrag(f->planer, weiss))].farbe, QColor(Qt::white));
        QCOMPARE(f->planer->eintraege()[std::size_t(eintrag(f->planer, rot))].farbe, QColor(0xFF, 0x80, 0x80));
    }

    // "ohne Vorg." hides the appointments of orders, not the shoeings.
    void ohneVorgaenge()
    {
        const int vorgang = terminTerminplanerui(QStringLiteral("Vorg."), tagNr(2025, 7, 1), tagNr(2025, 7, 1), uhr(9, 0), uhr(9, 30),
                                   QStringLiteral("Vorg. => <a href=\"Vorg.;1;5\">AUF-5</a>"), 5);
        const int vorgespraech = terminTerminplanerui(QString(), tagNr(2025, 7, 1), tagNr(2025, 7, 1), uhr(11, 0), uhr(11, 30),
                                        QStringLiteral("Vorgespräch Stallbau"));
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        const int beschlaege = int(std::count_if(f->planer->eintraege().begin(), f->planer->eintraege().end(),
                                                 [](const TPlanerEintrag& e) { return e.herkunft == QLatin1String("beschlag"); }));
        QVERIFY(beschlaege > 0);
        QVERIFY(eintrag(f->planer, vorgang) >= 0);
        f->chkOhneVorgang->click();
        QCOMPARE(eintrag(f->planer, vorgang), -1);
        QVERIFY(eintrag(f->planer, vorgespraech) >= 0);
        QCOMPARE(int(std::count_if(f->planer->eintraege().begin(), f->planer->eintraege().end(),
                                   [](const TPlanerEintrag& e) { return e.herkunft == QLatin1String("beschlag"); })),
                 beschlaege);
    }

    // The settings' colour scheme and row length reach an open planner.
    void einstellungen()
    {
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        QCOMPARE(f->planer->einheit(), 15);
        nzeiteinheit = 30;
        nfarbe = 1;
        f->uebernimmEinstellungen();
        QCOMPARE(f->planer->einheit(), 30);
        QCOMPARE(f->planer->geometrie().zeilen(), 48);
        speichereBild(f.get(), QStringLiteral("planer_gelb.png"));
        QImage bild = f->planer->viewport()->grab().toImage();
        // A working hour in the scheme's active yellow.
        const QPoint mitte = f->planer->zellenMitte(6, 9 * 2) - QPoint(2, 0);
        QCOMPARE(QColor(bild.pixel(mitte)), QColor(0xFE, 0xFF, 0x97));
    }

    // "D" offers the planner's forms; form 18 is the view itself.
    void drucken()
    {
        entferneDemoSerien();
        TDruckAnfrage gefragt;
        setzeDruckDialog([&](const TDruckAnfrage& a, QWidget*) {
            gefragt = a;
            return TDruckErgebnis{};
        });
        std::unique_ptr<TfrmTerminplaner> f(oeffne());
        f->btnDrucken->click();
        QCOMPARE(gefragt.druckTyp, 13);
        QCOMPARE(gefragt.formular, 18);
        QCOMPARE(gefragt.eigenesFormular, 18);
        QVERIFY(gefragt.eigeneSeiten);
        const TReportDokument woche = gefragt.eigeneSeiten();
        QCOMPARE(woche.seiten.size(), std::size_t(1));
        QCOMPARE(woche.seiten.front().bilder.size(), std::size_t(1));
        const QImage& bild = woche.seiten.front().bilder.front().bild;
        QVERIFY(bild.width() > 1500);
        bild.save(bildOrdner(m_ordner->path()) + QStringLiteral("/planer_druck.png"));

        f->btnMonat->click();
        f->btnDrucken->click();
        const TReportDokument liste = gefragt.eigeneSeiten();
        QVERIFY(liste.seiten.size() > 1);
        QVERIFY(liste.seiten.front().alleTexte().contains(QStringLiteral("Termin")));
        QVERIFY(liste.seiten.back().alleTexte().contains(QStringLiteral("Serientermin")));
        setzeDruckDialog({});
    }

};

TARNISEL_TEST_MAIN(TestTerminplanerUi)
#include "tst_terminplanerui.moc"
