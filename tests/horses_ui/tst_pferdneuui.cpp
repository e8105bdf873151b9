// The new-horse dialog: the next appointment from the rhythm, the horse
// with its series and appointment, its stable chosen or entered, and what
// cancelling and missing names leave.
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "PferdUiHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uListenModell.h"
#include "uUhr.h"
#include "ufrmPferdNeu.h"
#include "ufrmPferdVerbind.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

void waehleRhythmus(TfrmPferdNeu& d, int nid)
{
    // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction, so
    // the signal is raised by hand; only after it does editTermin show the proposed date. If nid
    // is not in the list, findData gives -1 and the combo is left with no selection.
    auto* rhythmus = kind<QComboBox>(&d, "cmbBeschlRhythmus");
    rhythmus->setCurrentIndex(rhythmus->findData(nid));
    Q_EMIT rhythmus->activated(rhythmus->currentIndex());
}

}  // namespace

class TestPferdNeuUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Records the texts of the message boxes the dialog shows; it is set in init, and tests read
    // the latest text with texte().last().
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void init()
    {
        // Each test gets a fresh company database in the temporary folder with owner 7 and stable
        // 5, so ids such as 5 and 7 in the tests refer to these rows.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname) VALUES (7, 'Brandt', 'Claudia');"
            "INSERT INTO stall (id, name, strasse, ort, papierkorb) VALUES (5, 'Lindenhof', 'Kamp 1', 'Oyten', 0);"));
        m_dialoge = &installiereTestDialoge();
        // The clock and the working date are both fixed to 1 March 2025, so every proposed date is
        // the same on each run.
        setzeTestUhr(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 3, 1)));
        PLZAuto = 0;
    }
    void cleanup()
    {
        // Dropping the database and clearing the test clock keeps one test's data and time out of
        // the next.
        DBase.reset();
        setzeTestUhr({});
    }

    // 42 days from the working date 1 March: 12 April, at noon.
    void rhythmusGibtTermin()
    {
        TfrmPferdNeu d;
        // With owner 7 set, saving also links the horse to that owner in verbind, which the check
        // below relies on.
        d.nBesitzer = 7;
        d.show();
        kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Luna"));
        kind<QLineEdit>(&d, "editAlter")->setText(QStringLiteral("7"));
        // Rhythm 3 is "6 Wochen (42 T.)". From 1 March, 30 days reach 31 March and 12 more reach
        // 12 April.
        waehleRhythmus(d, 3);
        QCOMPARE(kind<QLineEdit>(&d, "editTermin")->text(), QStringLiteral("12.04.2025"));
        kind<QPushButton>(&d, "btnOk")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.nNeuesPferd > 0);
        // The stable panel was never opened, so no stable is written and nNeuerStall stays 0.
        QCOMPARE(d.nNeuerStall, 0);
        const QString tag = QString::number(qint64(tagesnummerAusDatum(QDate(2025, 4, 12))));
        // beginnzeit 0.5 is noon as a fraction of a day; endezeit * 48 = 25 means the end lies 25
        // half-hours into the day, 12:30, so the appointment lasts half an hour.
        QCOMPARE(feld(QStringLiteral("SELECT CAST(beginn AS INTEGER) || '|' || beginnzeit || '|' || (endezeit * 48) FROM termine "
                                     "WHERE npferd = %1").arg(d.nNeuesPferd)),
                 tag + QStringLiteral("|0.5|25.0"));
        // The series row in termineR starts on the same day as the first appointment and carries
        // rhythm id 3.
        QCOMPARE(feld(QStringLiteral("SELECT CAST(zeitpunkt AS INTEGER) || '|' || rhythmus FROM termineR WHERE npferd = %1")
                          .arg(d.nNeuesPferd)),
                 tag + QStringLiteral("|3"));
        // Age 7 and owner 7 give "7|7"; the join finds the owner through the verbind link.
        QCOMPARE(feld(QStringLiteral("SELECT [Alter] || '|' || besitzerindex FROM pferd, verbind WHERE pferd.id = %1 "
                                     "AND pferdindex = pferd.id").arg(d.nNeuesPferd)),
                 QStringLiteral("7|7"));
        // No stable was chosen or entered, so no stable link exists.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindstall")), QStringLiteral("0"));
    }

    // A rhythm without days ("nach Bedarf") proposes no next appointment:
    // the field is emptied, and the horse is saved without one.
    void rhythmusOhneTage()
    {
        // Rhythm 9 has 0 days, which the dialog treats as having no interval.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zbeschlagsrhythmus (nid, text, tage) VALUES (9, 'nach Bedarf', 0)"));
        TfrmPferdNeu d;
        d.show();
        kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Luna"));
        // Choosing rhythm 3 first fills the field, so the next step shows that rhythm 9 clears an
        // existing date rather than merely leaving an empty field alone.
        waehleRhythmus(d, 3);
        QCOMPARE(kind<QLineEdit>(&d, "editTermin")->text(), QStringLiteral("12.04.2025"));
        waehleRhythmus(d, 9);
        QCOMPARE(kind<QLineEdit>(&d, "editTermin")->text(), QString());
        kind<QPushButton>(&d, "btnOk")->click();
        QVERIFY(d.nNeuesPferd > 0);
        // With the field empty, the horse is saved but no row is written to termine.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM termine WHERE npferd = %1").arg(d.nNeuesPferd)), QStringLiteral("0"));
    }

    // Without a breed or a rhythm the horse stores 0, the "none" that the
    // horses window and the quick entry store; a chosen one its id.
    void ohneRasseUndRhythmus_data()
    {
        QTest::addColumn<bool>("gewaehlt");
        QTest::newRow("keine gewählt") << false;
        QTest::newRow("beide gewählt") << true;
    }
    void ohneRasseUndRhythmus()
    {
        QFETCH(bool, gewaehlt);
        TfrmPferdNeu d;
        d.show();
        kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Luna"));
        auto* rasse = kind<QComboBox>(&d, "cmbRasse");
        // With nothing chosen, both ids are 0 and IFNULL turns the missing text columns into empty
        // strings, giving "0|0||".
        QString erwartet = QStringLiteral("0|0||");
        if (gewaehlt) {
            rasse->setCurrentIndex(rasse->findData(1));
            // Confirms that breed 1 exists in the list, so the expected text below uses a real
            // entry.
            QVERIFY(rasse->currentIndex() >= 0);
            waehleRhythmus(d, 3);
            // The stored breed text is whatever the combo displays for breed 1; the rhythm text is
            // the label of rhythm 3.
            erwartet = QStringLiteral("1|3|") + rasse->currentText() + QStringLiteral("|6 Wochen (42 T.)");
        } else {
            // An empty entry or no selection both give data at or below 0 (an invalid QVariant
            // converts to 0).
            QVERIFY(rasse->currentData().toInt() <= 0);
        }
        kind<QPushButton>(&d, "btnOk")->click();
        QVERIFY(d.nNeuesPferd > 0);
        QCOMPARE(feld(QStringLiteral("SELECT RassenIndex || '|' || Beschlagsrhythmus || '|' || IFNULL(rasse, '') || '|' || "
                                     "IFNULL(rhythmus, '') FROM pferd WHERE id = %1").arg(d.nNeuesPferd)),
                 erwartet);
    }

    // A chosen stable is written on the horse too, and linked to the customer.
    void gewaehlterStall()
    {
        TfrmPferdNeu d;
        d.nBesitzer = 7;
        d.show();
        kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Luna"));
        // btnMore unfolds the stable panel; its caption turning to "<<" shows that the panel is
        // open.
        kind<QPushButton>(&d, "btnMore")->click();
        QCOMPARE(kind<QPushButton>(&d, "btnMore")->text(), QStringLiteral("<<"));
        // The chooser opened by btnChooseStall is modal and its click does not return until it
        // closes, so this zero-delay timer runs inside that dialog's event loop. It finds the
        // visible chooser, checks that it is in choose-only mode, picks stable 5 and confirms.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<TfrmPferdVerbind*>(w); v && v->isVisible()) {
                    QVERIFY(v->bNurAuswahl);
                    v->liste()->waehleId(5);
                    kind<QPushButton>(v, "btnOK")->click();
                }
        });
        kind<QToolButton>(&d, "btnChooseStall")->click();
        QCOMPARE(kind<QLineEdit>(&d, "editStall")->text(), QStringLiteral("Lindenhof"));
        QCOMPARE(kind<QLineEdit>(&d, "editSStrasse")->text(), QStringLiteral("Kamp 1"));
        // After a choice the stable's name field is locked, so the stored stable is used as it is
        // and not edited.
        QVERIFY(!kind<QLineEdit>(&d, "editStall")->isEnabled());
        // Choosing does not write anything; the link is made only when the new-horse dialog is
        // confirmed.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindstall")), QStringLiteral("0"));
        kind<QPushButton>(&d, "btnOk")->click();
        QCOMPARE(d.nNeuerStall, 5);
        QCOMPARE(feld(QStringLiteral("SELECT idStall || '|' || stall FROM pferd WHERE id = %1").arg(d.nNeuesPferd)),
                 QStringLiteral("5|Lindenhof"));
        QCOMPARE(feld(QStringLiteral("SELECT stallindex FROM verbindstall WHERE pferdindex = %1").arg(d.nNeuesPferd)),
                 QStringLiteral("5"));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindbesitzstall WHERE stallindex = 5 AND besitzerindex = 7")),
                 QStringLiteral("1"));
        // The chosen stable is reused, so the table still holds only the stable from init.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM stall")), QStringLiteral("1"));
    }

    void neuerStall()
    {
        TfrmPferdNeu d;
        d.show();
        kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Luna"));
        kind<QPushButton>(&d, "btnMore")->click();
        kind<QPushButton>(&d, "btnOk")->click();
        // An open stable panel with an empty name blocks saving, shows this message and leaves the
        // dialog open.
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Das Feld < Name > darf beim Stall nicht leer sein!"));
        QVERIFY(d.isVisible());
        kind<QLineEdit>(&d, "editStall")->setText(QStringLiteral("Am Deich"));
        kind<QComboBox>(&d, "cmbSOrt")->setEditText(QStringLiteral("Bremen"));
        kind<QPushButton>(&d, "btnOk")->click();
        // Stable 5 already exists, so the newly inserted stable gets a higher id.
        QVERIFY(d.nNeuerStall > 5);
        QCOMPARE(feld(QStringLiteral("SELECT name || '|' || ort FROM stall WHERE id = %1").arg(d.nNeuerStall)),
                 QStringLiteral("Am Deich|Bremen"));
        QCOMPARE(feld(QStringLiteral("SELECT idStall FROM pferd WHERE id = %1").arg(d.nNeuesPferd)),
                 QString::number(d.nNeuerStall));
        // No owner was set on this dialog, so no owner link is written.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbind")), QStringLiteral("0"));
    }

    // Folded away after a choice, the stable is not written.
    void zugeklappt()
    {
        TfrmPferdNeu d;
        d.show();
        kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Luna"));
        kind<QPushButton>(&d, "btnMore")->click();
        kind<QLineEdit>(&d, "editStall")->setText(QStringLiteral("Am Deich"));
        kind<QPushButton>(&d, "btnMore")->click();
        kind<QPushButton>(&d, "btnOk")->click();
        QCOMPARE(d.nNeuerStall, 0);
        // Only the stable from init remains; the folded panel's text was ignored.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM stall")), QStringLiteral("1"));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindstall")), QStringLiteral("0"));
    }

    void abbruchUndFehler()
    {
        TfrmPferdNeu d;
        d.show();
        kind<QPushButton>(&d, "btnOk")->click();
        // An empty horse name is rejected with this message before anything else is checked.
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Das Feld < Name > darf beim Pferd nicht leer sein!"));
        kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Luna"));
        // The date 32.13.2025 cannot be parsed, so OK must fail and keep the dialog open.
        kind<QLineEdit>(&d, "editTermin")->setText(QStringLiteral("32.13.2025"));
        kind<QPushButton>(&d, "btnOk")->click();
        QVERIFY(d.isVisible());
        // The count leaves out id 0, so it counts only horses written by the dialog; it stays 0
        // after the failed OK.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM pferd WHERE id <> 0")), QStringLiteral("0"));
        kind<QPushButton>(&d, "btnAbbruch")->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Cancelling leaves nNeuesPferd at 0 and writes no horse.
        QCOMPARE(d.nNeuesPferd, 0);
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM pferd WHERE id <> 0")), QStringLiteral("0"));
    }

    void bild()
    {
        // The picture tests use a copy of the demo database in place of the small test data.
        DBase = oeffneDemoKopie(m_ordner.path());
        TfrmPferdNeu d;
        d.show();
        kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Fohlen"));
        waehleRhythmus(d, 3);
        // Waits until the window is shown on screen before the dialog is compared with its
        // reference picture.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        PRUEFE_BILD(&d, QStringLiteral("tarnisel_frmPferdNeu.png"),
                    {"lblPName", "editPName", "cmbBeschlRhythmus", "editTermin", "btnMore", "btnOk"});
        kind<QPushButton>(&d, "btnMore")->click();
        kind<QLineEdit>(&d, "editStall")->setText(QStringLiteral("Reiterhof Wiesengrund"));
        // Lets the unfolded panel and the new stable text lay out and paint before the second
        // picture.
        QApplication::processEvents();
        PRUEFE_BILD(&d, QStringLiteral("tarnisel_frmPferdNeu_stall.png"),
                    {"pnlStall", "lblStallTitel", "editStall", "editPName", "btnOk"});
    }
};

TARNISEL_TEST_MAIN(TestPferdNeuUi)
#include "tst_pferdneuui.moc"
