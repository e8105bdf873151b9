#include "../controls/ControlsTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "aktuellU.h"
#include "mahnungU.h"
#include "terminU.h"
#include "uDB_Puffer.h"
#include "uSettings.h"
#include "uArbeitsfenster.h"
#include "uDB_Help.h"
#include "uDatum.h"
#include "uDruckAnfrage.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uIni.h"
#include "uRechte.h"
#include "uRegistrierung.h"
#include "uUhr.h"
#include "ufrmAktuell.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragNeu.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"
#include "ufrmDebug.h"
#include "uDebugProtokoll.h"

#include <QPointer>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

// A horses window as the horses subsystem offers it: it notes what it was asked.
class TfrmPferdeAttrappe : public TArbeitsfenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterPferde;
    explicit TfrmPferdeAttrappe(QWidget* parent = nullptr)
        : TArbeitsfenster(parent, QStringLiteral("frmPferdeAttrappe"), sTabWort)
    {
    }
    // Records each id it is asked to show and reports success, so the link test can check which
    // horse was opened.
    bool zeigeId(int id) override
    {
        gezeigt << id;
        return true;
    }
    // Counts requests for a new record, which the "new horse" button should send.
    bool legeNeuAn() override
    {
        ++neue;
        return true;
    }
    // Ids shown, in call order.
    QList<int> gezeigt;
    int neue = 0;
};

namespace {

QPointer<TfrmPferdeAttrappe> frmPferdeAttrappe;

double tagAktuellui(const char* iso)
{
    return tagesnummerAusDatum(QDate::fromString(QLatin1String(iso), Qt::ISODate));
}

// Reads column `s` of every row, with an empty string where a cell has no item, so an empty row
// still counts.
QStringList spalte(const QTableWidget* gitter, int s)
{
    QStringList r;
    for (int i = 0; i < gitter->rowCount(); ++i)
        r << (gitter->item(i, s) ? gitter->item(i, s)->text() : QString());
    return r;
}

// A point on the first link of a cell, found by asking the view's delegate.
QPoint aufLink(QTableWidget* gitter, int zeile, int s)
{
    // Scans the cell in 2-pixel steps and asks the delegate for an anchor at each point, returning
    // the first hit. A null point means no link was found, which callers check with `isNull`.
    const QRect zelle = gitter->visualRect(gitter->model()->index(zeile, s));
    auto* delegate = qobject_cast<THtmlDelegate*>(gitter->itemDelegate());
    for (int y = zelle.top(); y < zelle.bottom(); y += 2)
        for (int x = zelle.left(); x < zelle.right(); x += 2)
            if (!delegate->ankerBei(gitter, QPoint(x, y)).isEmpty())
                return {x, y};
    return {};
}

} // namespace

class TestAktuellUI : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Builds or raises the view through the registry and reads it back from the global pointer.
    // Showing it and processing events lets layout and the first paint happen before the checks,
    // and null is returned if no view was built.
    TfrmAktuell* oeffne()
    {
        oeffneArbeitsfenster(kFensterAktuell);
        TfrmAktuell* f = frmAktuell;
        if (f) {
            f->show();
            QCoreApplication::processEvents();
        }
        return f;
    }

private Q_SLOTS:
    void initTestCase() { ladeTagUndMonatsnamen(); }
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Settings go to a file in the temporary folder, removed first so that stored state such
        // as hidden tasks starts empty.
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        QFile::remove(sIniDatei);
        // "Today" is fixed at 08:00, and the working date is the day before, which the view shows
        // first.
        setzeTestUhr(QDateTime(QDate(2024, 5, 17), QTime(8, 0)));
        tdArbeitsdatum = tDatumAus(tagAktuellui("2024-05-16"));
        // Rights and open-item counters are set here. `linksOeffnenIhrFenster` clears the rights
        // to test the refusal.
        nRechte = 0xFFFF;
        nOffeneRechnungen = 4;
        nFaelligeMahnungen = 1;
        leereRegister();
        registriereSubsysteme();
        registriereFenster(TModul::Pferde, frmPferdeAttrappe);
        installiereTestDialoge();
        // Meyer has a birthday on the working date, and Weg on the same date but is in the recycle
        // bin. Hans has his birthday on "today". Task 7 is done and task 8 open. Appointment 10
        // runs 09:00–10:00 on the working date: 0.375 × 24 = 9 and 0.4166… × 24 = 10.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, geburtstag, papierkorb) VALUES "
            "(1, 'Meyer', 'Anna', %1, 0), (2, 'Weg', 'Otto', %1, 1), (3, 'Heute', 'Hans', %2, 0);"
            "INSERT INTO aufgaben (nID, aufgabe, fertig, pos) VALUES (7, 'Eisen bestellen', 1, 1), (8, 'Anrufen', 0, 2);"
            "INSERT INTO termine (id, thema, ursprung, nPferd, beginn, ende, beginnzeit, endezeit) VALUES "
            "(10, 'Beschlag <a href=\"pferd;5\">Blitz</a>', 'pferd', 5, %3, %3, 0.375, 0.4166666666666667);"
            "INSERT INTO pferd (id, name, deaktiv) VALUES (5, 'Blitz', 0);")
                                   .arg(floatZuSql(tagAktuellui("1980-05-16")), floatZuSql(tagAktuellui("1975-05-17")),
                                        floatZuSql(tagAktuellui("2024-05-16"))));
    }
    void cleanup()
    {
        delete frmAktuell;
        delete frmPferdeAttrappe;
        // The windows the buttons opened (a customer, a horse) follow the
        // data of the database closed here: they close with it.
        const QWidgetList fenster = QApplication::topLevelWidgets();
        // Top-level windows are held through `QPointer` before deleting, because deleting one can
        // delete others already. A pointer gone null then deletes nothing instead of freeing
        // twice.
        const QList<QPointer<QWidget>> offen(fenster.cbegin(), fenster.cend());
        for (const QPointer<QWidget>& w : offen) delete w.data();
        // The database closes only after the windows that read it are gone.
        DBase.reset();
        leereRegister();
        setzeTestUhr({});
    }

    void zeigtDenArbeitstag()
    {
        TfrmAktuell* f = oeffne();
        QVERIFY(f);
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Donnerstag, 16.05.2024"));
        auto* kalender = f->findChild<QTableWidget*>(QStringLiteral("grdKalender"));
        // One appointment means one calendar row: column 1 holds the bold time range and column 2
        // the subject with its link.
        QCOMPARE(spalte(kalender, 1), QStringList{QStringLiteral("<b>09:00 - 10:00</b>")});
        QCOMPARE(spalte(kalender, 2), QStringList{QStringLiteral("Beschlag <a href=\"pferd;5\">Blitz</a>")});
        auto* aufgaben = f->findChild<QTableWidget*>(QStringLiteral("grdAufgaben"));
        // The birthdays of the shown day (the working date), not of today.
        QCOMPARE(spalte(aufgaben, 3),
                 QStringList({QStringLiteral("Geburtstag <a href=\"kunde;1\">Meyer, Anna</a>"),
                              QStringLiteral("Offene Rechnungen: 4"), QStringLiteral("davon anzumahnen: 1"),
                              QStringLiteral("<a href=\"OP's\">Offene Posten öffnen + drucken</a>"),
                              QStringLiteral("Eisen bestellen"), QStringLiteral("Anrufen")}));
        // Row 4 is task 7, checked because it is done. Row 1 is an open-item row, which has no
        // check box.
        QCOMPARE(aufgaben->item(4, 2)->checkState(), Qt::Checked);
        QVERIFY(!(aufgaben->item(1, 2)->flags() & Qt::ItemIsUserCheckable));
        // Same colour as `offenePostenZeilen` gives the open-invoice row.
        QCOMPARE(aufgaben->item(1, 3)->background().color(), QColor(255, 187, 0));
    }

    void tageBlaettern()
    {
        TfrmAktuell* f = oeffne();
        auto* aufgaben = f->findChild<QTableWidget*>(QStringLiteral("grdAufgaben"));
        // One step forward reaches "today", where Hans has his birthday and the calendar has no
        // appointment but still one row.
        f->findChild<QPushButton*>(QStringLiteral("btnVor"))->click();
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Freitag, 17.05.2024"));
        QCOMPARE(spalte(aufgaben, 3).first(), QStringLiteral("Geburtstag <a href=\"kunde;3\">Heute, Hans</a>"));
        QCOMPARE(f->findChild<QTableWidget*>(QStringLiteral("grdKalender"))->rowCount(), 1);
        // Two more steps reach a Sunday, whose label turns red; the next day is a holiday whose
        // name shows in `Label2`, while its date stays black.
        f->findChild<QPushButton*>(QStringLiteral("btnVor"))->click();
        f->findChild<QPushButton*>(QStringLiteral("btnVor"))->click();
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::WindowText), QColor(Qt::red));
        f->findChild<QPushButton*>(QStringLiteral("btnVor"))->click();
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Pfingstmontag"));
        // Stepping back returns to the Sunday, read from the global date the view keeps.
        f->findChild<QPushButton*>(QStringLiteral("btnZurueck"))->click();
        QCOMPARE(dtAktuellDatum, tagAktuellui("2024-05-19"));
    }

    void aufgabeAbhaken()
    {
        TfrmAktuell* f = oeffne();
        auto* aufgaben = f->findChild<QTableWidget*>(QStringLiteral("grdAufgaben"));
        // Changing a check box writes `fertig` at once: task 7 is reopened and task 8 finished.
        aufgaben->item(4, 2)->setCheckState(Qt::Unchecked);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT fertig FROM aufgaben WHERE nID=7")), 0);
        aufgaben->item(5, 2)->setCheckState(Qt::Checked);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT fertig FROM aufgaben WHERE nID=8")), 1);
        // Hidden only at the next filling.
        QCOMPARE(aufgaben->rowCount(), 6);
        // Hiding refills the grid: task 8 is now done and drops out, leaving Eisen bestellen last
        // among 5 rows.
        f->findChild<QCheckBox*>(QStringLiteral("chkAufgabenVerbergen"))->click();
        QCOMPARE(spalte(aufgaben, 3).last(), QStringLiteral("Eisen bestellen"));
        QCOMPARE(aufgaben->rowCount(), 5);
        // Closing defers deletion, so posted deletes are processed before the global pointer can
        // be null.
        f->schliesseFenster();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmAktuell);
        // The hide choice was stored in the settings file on close and is restored when the view
        // opens again.
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("frmAktuell"), QStringLiteral("erlaufgaben"), 0), 1);
        f = oeffne();
        QVERIFY(f->findChild<QCheckBox*>(QStringLiteral("chkAufgabenVerbergen"))->isChecked());
        QCOMPARE(f->findChild<QTableWidget*>(QStringLiteral("grdAufgaben"))->rowCount(), 5);
    }

    // The journal file is gone while the view is open: the save is refused,
    // that box shows the stored state again and the grid is not refilled.
    void abgelehnteAufgabeBleibtOffen()
    {
        // The journal is on, so removing its file makes the next save fail.
        DBase->setzeJournal(true);
        TfrmAktuell* f = oeffne();
        auto* aufgaben = f->findChild<QTableWidget*>(QStringLiteral("grdAufgaben"));
        // Kept to prove the grid is not rebuilt: a refill would replace this item.
        const QTableWidgetItem* andere = aufgaben->item(4, 2);
        QVERIFY(QFile::remove(DBase->journalDatei()));
        auto& dialoge = installiereTestDialoge();
        // The refused save shows one message, leaves `fertig` at 0, and unchecks the box again.
        // Unchecking it does not start a second save, since the message count stays 1.
        aufgaben->item(5, 2)->setCheckState(Qt::Checked);
        QCOMPARE(dialoge.texte().size(), 1);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT fertig FROM aufgaben WHERE nID=8")), 0);
        QCOMPARE(aufgaben->item(5, 2)->checkState(), Qt::Unchecked);
        QCOMPARE(aufgaben->item(4, 2), andere);
        QCOMPARE(andere->checkState(), Qt::Checked);
        QCOMPARE(dialoge.texte().size(), 1);
    }

    void linksOeffnenIhrFenster()
    {
        TfrmAktuell* f = oeffne();
        auto* kalender = f->findChild<QTableWidget*>(QStringLiteral("grdKalender"));
        const QPoint punkt = aufLink(kalender, 0, 2);
        QVERIFY(!punkt.isNull());
        QTest::mouseClick(kalender->viewport(), Qt::LeftButton, {}, punkt);
        QVERIFY(frmPferdeAttrappe);
        QCOMPARE(frmPferdeAttrappe->gezeigt, QList<int>{5});

        // Links of other kinds, and windows not built yet, do nothing.
        f->folgeLink(QStringLiteral("file:///etc/passwd"));
        f->folgeLink(QStringLiteral("kunde;1"));
        f->folgeLink(QStringLiteral("vorgang;1;3"));
        QCOMPARE(frmPferdeAttrappe->gezeigt, QList<int>{5});

        // The one rights check: without the horses right nothing opens.
        delete frmPferdeAttrappe;
        nRechte = 0;
        auto& dialoge = installiereTestDialoge();
        f->folgeLink(QStringLiteral("pferd;5"));
        QVERIFY(!frmPferdeAttrappe);
        QCOMPARE(dialoge.meldungen.size(), 1);
    }

    // The link of an order's appointment, in the spelling the order creator
    // writes, opens the orders window on that order.
    void auftragsLinkOeffnetDenAuftrag()
    {
        // The order the link should open, with id 12 and number AUF-12.
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO auftrag (id, auftragsnr, besitzerindex, termin, papierkorb, "
                                              "abgerechnet) VALUES (12, 'AUF-12', 1, %1, 0, 0);")
                                   .arg(floatZuSql(tagAktuellui("2024-03-02"))));
        // An order appointment with origin `Vorg.` at 07:00 on the working date, linking to order
        // 12.
        erzeugeTermin(*DBase, 12, 0, 0, 1, tagAktuellui("2024-05-16"), QStringLiteral("Vorg."), QStringLiteral("AUF-12"),
                      QStringLiteral("Meyer"), QString(), QStringLiteral("07:00"), 1);
        ladeSettings(*DBase);
        puffer_Zahlungsarten(*DBase);
        TfrmAktuell* f = oeffne();
        f->resize(900, 500);
        QCoreApplication::processEvents();
        auto* kalender = f->findChild<QTableWidget*>(QStringLiteral("grdKalender"));
        QVERIFY2(spalte(kalender, 2).first().startsWith(QStringLiteral("Vorg. =&gt; <a href=\"Vorg.;1;12\">AUF-12</a>")),
                 qPrintable(spalte(kalender, 2).first()));
        // Stores a picture of the view showing the order link.
        speichereBild(f, QStringLiteral("aktuell_auftragslink.png"));
        const QPoint punkt = aufLink(kalender, 0, 2);
        QVERIFY(!punkt.isNull());
        QTest::mouseClick(kalender->viewport(), Qt::LeftButton, {}, punkt);
        QVERIFY(frmAuftrag);
        // The orders window opens with context `aktuell;12`, selecting order 12.
        QCOMPARE(TfrmAuftrag::listenStand().kontext.text(), QStringLiteral("aktuell;12"));
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(12));
    }

    void aktionsKnoepfe()
    {
        TfrmAktuell* f = oeffne();
        auto* pferd = f->findChild<QPushButton*>(QStringLiteral("btnPferd"));
        // The button keeps its caption and, with all rights, is enabled; a click asks the horses
        // window for a new record.
        QCOMPARE(pferd->text(), QStringLiteral("Neues Pferd"));
        QVERIFY(pferd->isEnabled());
        pferd->click();
        QCOMPARE(frmPferdeAttrappe->neue, 1);
        // A new order: the new-order dialog without origin.
        auto* auftrag = f->findChild<QPushButton*>(QStringLiteral("btnAuftrag"));
        QVERIFY(auftrag->isEnabled());
        // Starts as "-" so that an empty result shows the handler ran and read an empty origin.
        QString ursprung = QStringLiteral("-");
        // Handles the next modal dialog of this type: it reads the origin and closes the dialog.
        beimModalenDialog<TfrmAuftragNeu>([&](TfrmAuftragNeu* d) {
            ursprung = d->sUrsprung;
            d->reject();
        });
        auftrag->click();
        QCOMPARE(ursprung, QString());
        // "Neuer Kassenbuch-Eintrag": the cash book with a new income.
        auto* kasse = f->findChild<QPushButton*>(QStringLiteral("btnKasse"));
        QVERIFY(kasse->isEnabled());
        bool neueEinnahme = false;
        beimModalenDialog<TfrmKasseNeu>([&](TfrmKasseNeu* d) {
            // New means not in edit mode, and income is the selected direction.
            neueEinnahme = !d->bAendern && d->rbEingang->isChecked();
            d->reject();
        });
        kasse->click();
        QVERIFY(neueEinnahme);
        // The cash book window stays open after the dialog is cancelled, so it is closed here.
        QVERIFY(frmKasse);
        frmKasse->schliesseFenster();
    }

    void gemeinsamerBildlauf()
    {
        QString aufgaben;
        // Forty more tasks make the list longer than a 300-pixel-high window.
        for (int i = 0; i < 40; ++i)
            aufgaben += QStringLiteral("INSERT INTO aufgaben (nID, aufgabe, fertig, pos) VALUES (%1, 'Aufgabe %1', 0, %1);").arg(100 + i);
        DBase->fuehreSkriptAus(aufgaben);
        TfrmAktuell* f = oeffne();
        f->resize(700, 300);
        QCoreApplication::processEvents();
        auto* bildlauf = f->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
        auto* liste = f->findChild<QTableWidget*>(QStringLiteral("grdAufgaben"));
        QVERIFY(bildlauf->maximum() > 0);
        // The outer scroll bar and the list's own scroll bar follow each other in both directions.
        bildlauf->setValue(bildlauf->maximum());
        QCOMPARE(liste->verticalScrollBar()->value(), liste->verticalScrollBar()->maximum());
        liste->verticalScrollBar()->setValue(10);
        QCOMPARE(bildlauf->value(), 10);
    }

    // A paint that comes before the rows are measured (the day changed, the
    // window's first paint) shows every row in view with its time and text.
    void zeilenImBlickVorDemMessen()
    {
        QString termine;
        // 300 appointments at 12:00 with end 0.52: 0.52 × 24 = 12.48 h and 0.48 × 60 = 28.8 min,
        // shown as 12:28.
        for (int i = 0; i < 300; ++i)
            termine += QStringLiteral("INSERT INTO termine (id, thema, ursprung, beginn, ende, beginnzeit, endezeit) "
                                      "VALUES (%1, 'Termin %1', 'termin', %2, %2, 0.5, 0.52);")
                           .arg(QString::number(100 + i), floatZuSql(tagAktuellui("2024-05-17")));
        DBase->fuehreSkriptAus(termine);
        TfrmAktuell* f = oeffne();
        auto* kalender = f->findChild<QTableWidget*>(QStringLiteral("grdKalender"));
        // Sets the day directly and refills, then grabs the viewport to force a paint right after
        // the fill, before rows are measured.
        dtAktuellDatum = tagAktuellui("2024-05-17");
        f->aktualisiere();
        kalender->viewport()->grab();
        // Every row up to the last one visible must already hold its time and subject.
        const int letzte = kalender->rowAt(kalender->viewport()->height() - 1);
        QVERIFY(letzte > 5);
        for (int i = 0; i <= letzte; ++i) {
            QVERIFY(kalender->item(i, 1));
            QCOMPARE(kalender->item(i, 1)->text(), QStringLiteral("<b>12:00 - 12:28</b>"));
            QCOMPARE(kalender->item(i, 2)->text(), QStringLiteral("Termin %1").arg(100 + i));
        }
    }

    // A busy day: the rows in view are as high as their wrapped text at
    // once, those further down when the user scrolls to them.
    void zeilenhoehenBeimBlaettern()
    {
        QString termine;
        // A remark long enough to wrap in a 700-pixel-wide window.
        const QString bemerkung = QStringLiteral("Hufe vorne kürzen, hinten neu beschlagen, Eisen mitbringen und "
                                                 "den Besitzer vorher anrufen");
        for (int i = 0; i < 300; ++i)
            termine += QStringLiteral("INSERT INTO termine (id, thema, bemerkung, ursprung, beginn, ende, beginnzeit, endezeit) "
                                      "VALUES (%1, 'Termin %1', '%2', 'termin', %3, %3, 0.5, 0.52);")
                           .arg(QString::number(100 + i), bemerkung, floatZuSql(tagAktuellui("2024-05-16")));
        DBase->fuehreSkriptAus(termine);
        TfrmAktuell* f = oeffne();
        f->resize(700, 300);
        QCoreApplication::processEvents();
        auto* kalender = f->findChild<QTableWidget*>(QStringLiteral("grdKalender"));
        auto* bildlauf = f->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
        // 300 new rows plus fixture appointment 10 make 301. Row 0 is that 09:00 entry, so row 1
        // is the first long one.
        QCOMPARE(kalender->rowCount(), 301);
        const int gemessen = kalender->rowHeight(1);
        const int letzte = kalender->rowCount() - 1;
        // Subject and remark wrap onto more than one line.
        QVERIFY2(gemessen > kalender->rowHeight(letzte), qPrintable(QString::number(gemessen)));
        // Measuring rows while scrolling changes the scroll range, so the loop moves to the
        // maximum until it stays put, with at most 200 rounds.
        for (int i = 0; i < 200 && bildlauf->value() < bildlauf->maximum() - 1; ++i) {
            bildlauf->setValue(bildlauf->maximum());
            QCoreApplication::processEvents();
        }
        bildlauf->setValue(bildlauf->maximum());
        QCoreApplication::processEvents();
        // Once scrolled into view, the last row has the measured height, and the grid follows the
        // outer scroll bar to its end.
        QCOMPARE(kalender->rowHeight(letzte), gemessen);
        QCOMPARE(kalender->verticalScrollBar()->value(), kalender->verticalScrollBar()->maximum());
    }

    void druckenZeigtDieAufgabenliste()
    {
        std::optional<TDruckAnfrage> gefragt;
        // Replaces the print dialog with one that only records the request.
        setzeDruckDialog([&gefragt](const TDruckAnfrage& a, QWidget*) {
            gefragt = a;
            return TDruckErgebnis{};
        });
        TfrmAktuell* f = oeffne();
        auto* knopf = f->findChild<QPushButton*>(QStringLiteral("btnDrucken"));
        QVERIFY(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        // Reset before the checks, so a failing check does not leave the replacement installed for
        // later tests.
        setzeDruckDialog({});
        QVERIFY(gefragt);
        QCOMPARE(gefragt->druckTyp, 16);
        QCOMPARE(gefragt->formular, 26);
    }

    // With the debug window open, the view's steps write their lines: the
    // first filling each step, every calendar fill its two day lists.
    void debugFensterZeigtDieSchritte()
    {
        bDebug = true;
        const QPointer<TfrmDebug> debug = oeffneDebugFenster();
        QVERIFY(debug);
        // Each line is the time stamp (the test's clock stands still), then the step.
        const auto schritte = [&debug] {
            static const QStringList namen = {"fillTerminGrid", "->fillaTerminListe", "->fillaTerminListeR",
                                              "zeigeSonderTage", "zeigeGeburtstage", "zeigeAufgaben"};
            QStringList gezeigt;
            for (const QString& zeile :
                 debug->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n')))
                if (zeile.startsWith(zeitstempel()) && namen.contains(zeile.mid(zeitstempel().size())))
                    gezeigt << zeile.mid(zeitstempel().size());
            return gezeigt;
        };
        TfrmAktuell* f = oeffne();
        const QStringList beimOeffnen = {"fillTerminGrid", "->fillaTerminListe", "->fillaTerminListeR",
                                         "zeigeSonderTage", "zeigeGeburtstage", "zeigeAufgaben"};
        QCOMPARE(schritte(), beimOeffnen);
        // Moving the day refills only the two appointment lists, not the other steps.
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnVor")), Qt::LeftButton);
        QCOMPARE(schritte(), beimOeffnen + QStringList({"->fillaTerminListe", "->fillaTerminListeR"}));
        bDebug = false;
        delete debug.data();
    }

    // A table the day is read from is gone (dropped through the service
    // tools' SQL): the view opens and shows the error in the error box, the
    // calendar and the rows read before the tasks stay; moving the day
    // tells the error again, and the program goes on.
    void fehlendeTabelleInDerFehlerbox()
    {
        auto& dialoge = installiereTestDialoge();
        // Drops the tasks table behind the view's back.
        DBase->fuehreSqlAus(QStringLiteral("DROP TABLE aufgaben"));
        TfrmAktuell* f = oeffne();
        QVERIFY(f);
        // One error message carrying the SQLite text, while the calendar, birthday and open-item
        // rows built before the tasks are still shown.
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.first().art, TMeldungsArt::Fehler);
        QVERIFY2(dialoge.meldungen.first().text.contains(QLatin1String("no such table: aufgaben")),
                 qPrintable(dialoge.meldungen.first().text));
        auto* kalender = f->findChild<QTableWidget*>(QStringLiteral("grdKalender"));
        QCOMPARE(spalte(kalender, 2), QStringList{QStringLiteral("Beschlag <a href=\"pferd;5\">Blitz</a>")});
        auto* aufgaben = f->findChild<QTableWidget*>(QStringLiteral("grdAufgaben"));
        QCOMPARE(spalte(aufgaben, 3),
                 QStringList({QStringLiteral("Geburtstag <a href=\"kunde;1\">Meyer, Anna</a>"),
                              QStringLiteral("Offene Rechnungen: 4"), QStringLiteral("davon anzumahnen: 1"),
                              QStringLiteral("<a href=\"OP's\">Offene Posten öffnen + drucken</a>")}));

        // Each change of day reports the error again, and the view stays open on the new day.
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("btnVor")), Qt::LeftButton);
        QCOMPARE(dialoge.meldungen.size(), 2);
        QVERIFY(dialoge.meldungen.last().text.contains(QLatin1String("no such table: aufgaben")));
        QVERIFY(frmAktuell);
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Freitag, 17.05.2024"));
        // The day before leaves no appointment behind on the new day.
        QCOMPARE(spalte(kalender, 2), QStringList{QString()});
        QCOMPARE(spalte(aufgaben, 3).first(), QStringLiteral("Geburtstag <a href=\"kunde;3\">Heute, Hans</a>"));
    }

    void bildAufDerDemo()
    {
        // Replaces the empty database with the demo copy for this test only.
        DBase = oeffneDemoKopie(m_ordner.path());
        tdArbeitsdatum = tDatumAus(tagAktuellui("2025-07-05"));
        // Counts reminders from the demo data instead of using the counters set in `init`.
        zaehleMahnungen(*DBase);
        TfrmAktuell* f = oeffne();
        f->resize(980, 560);
        QCoreApplication::processEvents();
        QVERIFY(f->findChild<QTableWidget*>(QStringLiteral("grdKalender"))->rowCount() > 5);
        // Compares the view with the stored reference picture.
        PRUEFE_BILD(f, QStringLiteral("aktuell.png"),
                    {"grdKalender", "grdAufgaben", "Panel5", "btnKunde", "btnPferd", "btnAuftrag"});
    }
};

TARNISEL_TEST_MAIN(TestAktuellUI)
#include "tst_aktuellui.moc"
