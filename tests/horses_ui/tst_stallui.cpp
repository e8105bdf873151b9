// The stables window driven as the user drives it: the list with its horse
// count and search, a stable saved and read back, the customer modes, the
// recycle bin; and the window on the demo database.
#include "../controls/ControlsTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "PferdUiHilfe.h"
#include "PferdeFensterTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSeitenDb.h"
#include "uBefehlsLeiste.h"
#include "uFensterRegister.h"
#include "uIni.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "uPferdeFenster.h"
#include "ufrmStall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The customers window as far as the stables window uses it.
class TBesitzerProbe : public QWidget, public TDatensatzFenster {
    Q_OBJECT
public:
    // The probe carries the customers window's key, the same key the test registers it under
    // before the click on a customer, so the stables window reaches this probe instead of a real
    // customers window.
    static constexpr const char* sTabWort = kFensterAdressen;
    using QWidget::QWidget;
    // Records each id it is asked to show and reports success, so the test can check which
    // customer the stables window handed over without the real customers window.
    bool zeigeId(int id) override
    {
        gezeigt << id;
        return true;
    }
    // The ids in the order they were asked for; the click in the list test must leave exactly one
    // entry, 7.
    QList<int> gezeigt;
};
// A QPointer turns null once the probe is deleted, so the test can check that a probe exists after
// the click and then drop it before the next test.
QPointer<TBesitzerProbe> frmBesitzerProbe;

// One string per visible list row: column 0 and column 2 joined by '='. In the small database
// Lindenhof reads "Lindenhof=2", matching the two horses on its Pferde tab.
QStringList zeilen(TfrmStall* f)
{
    QStringList z;
    // anzahl() follows the current search or letter filter, so the strings show exactly what the
    // user sees after each filter step.
    for (int i = 0; i < f->liste()->anzahl(); ++i)
        z << f->liste()->modell()->text(i, 0) + QLatin1Char('=') + f->liste()->modell()->text(i, 2);
    return z;
}

}  // namespace

// Qt Test runs each private slot between init and cleanup. Every test therefore opens its own
// database in the temporary folder and its own stables window.
class TestStallUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTabProtokoll m_tabs;
    // Set afresh by init for each test. It collects the texts of the shown messages and the queued
    // answers (texte(), antworten) that the questions consume.
    TTestDialoge* m_dialoge = nullptr;

    TfrmStall* oeffne() { return oeffneStallFenster(); }
    void kleineDb() { oeffneKleineStallDb(m_ordner); }

private Q_SLOTS:
    // Runs before every test slot, so messages and answers never carry over from one test to the
    // next.
    void init() { m_dialoge = bereiteStallTestVor(m_ordner, m_tabs); }
    // Closes the windows after every test, so the checks on frmStall in the next test start from
    // no open window.
    void cleanup() { schliessePferdeFensterTest(); }

    void liste()
    {
        kleineDb();
        TfrmStall* f = oeffne();
        // '%' takes part in the search below: "50%" must find "50% Hof" alone. If '%' acted as a
        // SQL LIKE wildcard, "500 Hof" would match too.
        QCOMPARE(zeilen(f), (QStringList{"50% Hof=0", "500 Hof=0", "Isernhof=0", "Lindenhof=2"}));
        QCOMPARE(f->windowTitle(), QStringLiteral("< 4 > Ställe angezeigt"));
        kind<QLineEdit>(f, "editSuche")->setText(QStringLiteral("50%"));
        QCOMPARE(zeilen(f), QStringList{"50% Hof=0"});
        kind<QLineEdit>(f, "editSuche")->clear();
        kind<QToolButton>(f, "btnBuchstabe_IJ")->click();
        QCOMPARE(zeilen(f), QStringList{"Isernhof=0"});
        // The search text is cleared first so the typed letter works on the full list, not on a
        // list already filtered.
        kind<QLineEdit>(f, "editSuche")->clear();
        f->liste()->setFocus();
        // A letter typed into the list itself narrows the list the same way: "l" leaves Lindenhof.
        QTest::keyClicks(f->liste(), QStringLiteral("l"));
        QCOMPARE(zeilen(f), QStringList{"Lindenhof=2"});

        // Its horses, the deactivated one marked, and its customers.
        QVERIFY(f->zeigeStall(1));
        auto* pferde = kind<QTreeWidget>(f, "lstvPferde");
        QCOMPARE(pferde->topLevelItemCount(), 2);
        // The second horse is deactivated, and its name in column 1 carries the "(d) " prefix.
        QCOMPARE(pferde->topLevelItem(1)->text(1), QStringLiteral("(d) Max"));
        auto* tabs = kind<QTabWidget>(f, "tabSeiten");
        // Both tab captions carry the number of rows in their list, with spaces inside the
        // brackets.
        QCOMPARE(tabs->tabText(0), QStringLiteral("Pferde ( 2 )"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Kunden ( 1 )"));
        auto* kunden = kind<QTreeWidget>(f, "lstvKunden");
        QCOMPARE(kunden->topLevelItem(0)->text(2), QStringLiteral("Brandt, Claudia"));
        // A click opens the customer in the customers window.
        nRechte = nAlleRechte;
        registriereFenster(kFensterAdressen, TModul::Adressen, frmBesitzerProbe);
        tabs->setCurrentIndex(1);
        // Item views take mouse events on their viewport; the click lands on the centre of the
        // first customer's row.
        QTest::mouseClick(kunden->viewport(), Qt::LeftButton, {}, kunden->visualItemRect(kunden->topLevelItem(0)).center());
        QVERIFY(frmBesitzerProbe);
        // Customer 7 is "Brandt, Claudia", the customer shown in that row.
        QCOMPARE(frmBesitzerProbe->gezeigt, QList<int>{7});
        // Deleting the probe and clearing the register keeps later tests from reaching this probe.
        delete frmBesitzerProbe;
        leereRegister();
        // An unknown id returns false and shows the not-found message instead of changing the
        // record.
        QVERIFY(!f->zeigeStall(99));
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Datensatz nicht gefunden!"));
    }

    void speichern()
    {
        kleineDb();
        TfrmStall* f = oeffne();
        // Command 3 of group 0 starts a new stable. Command 2 of the same group saves, and on an
        // empty name it refuses with the message checked below.
        klickeBefehl(f->befehle(), 0, 3);  // NEU
        // The horses hint shows while the stable is unsaved and is hidden again once it is stored.
        QVERIFY(kind<QLabel>(f, "pnlHinweisPferde")->isVisibleTo(f));
        klickeBefehl(f->befehle(), 0, 2);
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Das Feld < Name > darf nicht leer sein!"));
        // Double quotes in the name check that quoting reaches the stored row unchanged.
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Hof \"Am Deich\""));
        kind<QLineEdit>(f, "editStrasse")->setText(QStringLiteral("Deichweg 1"));
        kind<QComboBox>(f, "cmbOrt")->setEditText(QStringLiteral("Bremen"));
        // Focus and typed keys need the window to be active; without this wait the keys could go
        // to no widget.
        QVERIFY(QTest::qWaitForWindowActive(f));
        kind<QLineEdit>(f, "editVon")->setFocus();
        QTest::keyClicks(kind<QLineEdit>(f, "editVon"), QStringLiteral("8"));
        kind<QLineEdit>(f, "editBis")->setFocus();
        // A lone hour typed as "8" becomes "08:00" when the focus leaves the field.
        QCOMPARE(kind<QLineEdit>(f, "editVon")->text(), QStringLiteral("08:00"));
        kind<QLineEdit>(f, "editBLZ")->setText(QStringLiteral("29050000"));
        kind<QLineEdit>(f, "editKontoNr")->setText(QStringLiteral("1234567890"));
        kind<QToolButton>(f, "btnIBAN")->click();
        // The IBAN is built from the bank code and the account number; only its country prefix is
        // checked.
        QCOMPARE(kind<QLineEdit>(f, "editIBAN")->text().left(2), QStringLiteral("DE"));
        klickeBefehl(f->befehle(), 0, 2);
        QCOMPARE(zeilen(f).size(), 5);
        // nAktStall holds the id of the stable just saved. It must be above 4 because the small
        // database already has four stables.
        const int id = nAktStall;
        QVERIFY(id > 4);
        QCOMPARE(f->liste()->gewaehlteId(), id);
        // The fields are joined with '|'. The empty "bis" time is stored as 0, and the last part
        // yields 1 because the save set erstelltam.
        QCOMPARE(feld(QStringLiteral("SELECT name || '|' || strasse || '|' || ort || '|' || AErreichVon || '|' || AErreichBis "
                                     "|| '|' || (erstelltam IS NOT NULL) FROM stall WHERE id = %1").arg(id)),
                 QStringLiteral("Hof \"Am Deich\"|Deichweg 1|Bremen|08:00|0|1"));
        QVERIFY(!kind<QLabel>(f, "pnlHinweisPferde")->isVisibleTo(f));

        QVERIFY(f->zeigeStall(id));
        // The 0 stored for an empty "bis" time is shown as an empty field again when the stable is
        // reloaded.
        QCOMPARE(kind<QLineEdit>(f, "editBis")->text(), QString());
        kind<QComboBox>(f, "cmbOrt")->setEditText(QStringLiteral("Achim"));
        QVERIFY(f->speichereStall());
        QCOMPARE(feld(QStringLiteral("SELECT ort FROM stall WHERE id = %1").arg(id)), QStringLiteral("Achim"));
        // Still five rows: saving a loaded stable updates it instead of inserting a copy.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM stall")), QStringLiteral("5"));
    }

    // A reachable time stored as no time (typed where the field warned, or
    // from an earlier version) is shown as stored, by its first five
    // characters; saved unchanged, the row keeps it whole; a time typed
    // over it is stored.
    void erreichbarOhneUhrzeit_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("abc") << "abc" << "abc";
        // Only the first five characters are shown: "bis Mittag" shows as "bis M", and "8:00 Uhr"
        // shows as "8:00 " with its trailing space.
        QTest::newRow("lang") << "bis Mittag" << "bis M";
        QTest::newRow("mit Uhr") << "8:00 Uhr" << "8:00 ";
    }
    void erreichbarOhneUhrzeit()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        kleineDb();
        const int id = feld(QStringLiteral("SELECT id FROM stall WHERE name = 'Isernhof'")).toInt();
        const QString spalte = QStringLiteral("SELECT AErreichVon FROM stall WHERE id = %1").arg(id);
        // The text is written straight into the column, past the window, as an older stored value
        // would be. None of the data rows contains a quote.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE stall SET AErreichVon = '%1' WHERE id = %2").arg(gespeichert).arg(id));
        TfrmStall* f = oeffne();
        QVERIFY(f->zeigeStall(id));
        auto* editVon = kind<QLineEdit>(f, "editVon");
        QCOMPARE(editVon->text(), gezeigt);
        QVERIFY(f->speichereStall());
        // Saving unchanged keeps the whole stored text, not just the five characters shown.
        QCOMPARE(feld(spalte), gespeichert);
        editVon->setText(QStringLiteral("09:30"));
        QVERIFY(f->speichereStall());
        QCOMPARE(feld(spalte), QStringLiteral("09:30"));
    }

    // A reachable time that is no time keeps the user in its field when he
    // leaves it by a click on the bar's "Speichern": the box, the focus back
    // in the field, nothing saved or journaled, at the second click as at
    // the first. A time that is one is completed, and the same click saves it.
    void uhrzeitBeimKlickAufDieLeiste_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gespeichert");  // empty: nothing saved
        // "abc" is no time and "25" is an hour out of range, so both are refused. "9" becomes
        // "09:00" and is saved by the same click.
        QTest::newRow("bis, keine Uhrzeit") << "editBis" << "AErreichBis" << "abc" << "";
        QTest::newRow("von, Stunde zu groß") << "editVon" << "AErreichVon" << "25" << "";
        QTest::newRow("bis, eine Stunde") << "editBis" << "AErreichBis" << "9" << "09:00";
    }
    void uhrzeitBeimKlickAufDieLeiste()
    {
        QFETCH(QString, name);
        QFETCH(QString, spalte);
        QFETCH(QString, getippt);
        QFETCH(QString, gespeichert);
        kleineDb();
        // With the journal on, every write leaves lines in the journal file. Counting them before
        // and after shows whether the save wrote anything.
        DBase->setzeJournal(true);
        TfrmStall* f = oeffne();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(f->zeigeStall(3));
        auto* zeit = kind<QLineEdit>(f, qPrintable(name));
        zeit->setFocus();
        // QTRY_COMPARE polls the event loop until the field really holds the focus; keys typed
        // before that could land elsewhere.
        QTRY_COMPARE(QApplication::focusWidget(), zeit);
        QTest::keyClicks(zeit, getippt);
        const QString journal = DBase->journalDatei();
        // Counted after the typing and before the click, so only what the save itself writes would
        // change the count.
        const qsizetype zeilenVorher = journalZeilen(journal).size();
        // ifnull turns NULL into '', so a column never filled still compares as a string.
        const QString wert = QStringLiteral("SELECT ifnull(%1, '') FROM stall WHERE id = 3").arg(spalte);
        const QString vorher = feld(wert);
        const int meldungen = m_dialoge->texte().size();
        klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
        if (gespeichert.isEmpty()) {
            // The state is checked after the first click, then a second click is made and
            // everything is checked again. The message count must reach meldungen + 2 with nothing
            // written.
            for (int klick = 1; klick <= 2; ++klick) {
                QCOMPARE(m_dialoge->texte().size(), meldungen + klick);
                QCOMPARE(m_dialoge->texte().last(), QStringLiteral("\"%1\" ist keine gültige Uhrzeit!").arg(getippt));
                QCOMPARE(QApplication::focusWidget(), zeit);
                QCOMPARE(zeit->text(), getippt);
                QCOMPARE(feld(wert), vorher);
                QCOMPARE(journalZeilen(journal).size(), zeilenVorher);
                if (klick == 1) klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
            }
        } else {
            QCOMPARE(m_dialoge->texte().size(), meldungen);
            QCOMPARE(zeit->text(), gespeichert);
            QCOMPARE(feld(wert), gespeichert);
            // Only the journal lines added since the click are searched for an update of the stall
            // table.
            QVERIFY(journalZeilen(journal).mid(zeilenVorher).join(QLatin1Char('\n')).contains(
                QStringLiteral("UPDATE stall SET")));
        }
    }

    // The save itself refuses a time typed that is no time, whatever starts
    // it and whether the field was left or not (the focus gone, as after a
    // switch to another window's page and back): the message, the focus in
    // the field, nothing written or journaled, the window open on the
    // record; the questions were answered "Ja". A time that is one is
    // completed and saved on the same way; a stored text that is no time,
    // left as loaded while another field is edited, stays whole.
    void uhrzeitBeimSpeichernAufJedemWeg_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("fokusWeg");
        QTest::addColumn<QString>("vorher");     // AErreichBis before the window opens
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("erwartet");   // empty: refused
        // Six ways of leaving, each with and without the focus already gone, make twelve rows. In
        // all of them "abc" typed into the "bis" field must be refused.
        for (const char* weg : {"Speichern", "Esc", "Schliessen", "anderer Stall", "Pfeil", "Programmende"})
            for (const bool fokusWeg : {false, true})
                QTest::addRow("%s%s", weg, fokusWeg ? ", Fokus schon weg" : "")
                    << weg << fokusWeg << "" << "editBis" << "abc" << "AErreichBis" << "";
        QTest::newRow("Esc, von") << "Esc" << false << "" << "editVon" << "xyzQ" << "AErreichVon" << "";
        QTest::newRow("Esc, eine Stunde") << "Esc" << false << "" << "editBis" << "9" << "AErreichBis" << "09:00";
        QTest::newRow("Programmende, eine Stunde") << "Programmende" << true << "" << "editBis" << "9" << "AErreichBis"
                                                   << "09:00";
        // Here another field is edited, and the "abc" stored beforehand must survive the save
        // whole.
        QTest::newRow("Esc, gespeichertes abc bleibt") << "Esc" << false << "abc" << "editAnsprechpartner" << "Meier"
                                                       << "AErreichBis" << "abc";
    }
    void uhrzeitBeimSpeichernAufJedemWeg()
    {
        QFETCH(QString, weg);
        QFETCH(bool, fokusWeg);
        QFETCH(QString, vorher);
        QFETCH(QString, name);
        QFETCH(QString, getippt);
        QFETCH(QString, spalte);
        QFETCH(QString, erwartet);
        kleineDb();
        // Both times are set to 0 so the row starts without a stored time. Only the last data row
        // stores "abc" in AErreichBis.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE stall SET AErreichVon = 0, AErreichBis = '%1' WHERE id = 3")
                                .arg(vorher.isEmpty() ? QStringLiteral("0") : vorher));
        DBase->setzeJournal(true);
        TfrmStall* f = oeffne();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(f->zeigeStall(3));
        const QString stallName = kind<QLineEdit>(f, "editName")->text();
        auto* zeit = kind<QLineEdit>(f, qPrintable(name));
        zeit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), zeit);
        // Selecting all first makes the typed text replace what the field shows instead of being
        // appended to it.
        zeit->selectAll();
        QTest::keyClicks(zeit, getippt);
        // The typing must mark the record as changed; the leaving ways test the save that this
        // mark starts.
        QCOMPARE(f->bGeaendert, 1);
        if (fokusWeg)
            zeit->clearFocus();
        const QString journal = DBase->journalDatei();
        const qsizetype zeilenVorher = journalZeilen(journal).size();
        const QString wert = QStringLiteral("SELECT ifnull(%1, '') FROM stall WHERE id = 3").arg(spalte);
        const QString gespeichert = feld(wert);
        const int meldungen = m_dialoge->texte().size();
        // One "Ja" is queued for the question whether to save, so each way actually tries the
        // save.
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        if (weg == QLatin1String("Speichern"))
            klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
        else if (weg == QLatin1String("anderer Stall"))
            QVERIFY(!f->zeigeStall(1));
        else if (weg == QLatin1String("Programmende"))
            QCOMPARE(klaereAenderungenVorDemBeenden({f}), !erwartet.isEmpty());
        else
            verlasseDatensatz(f, zeit, weg);
        // Lets pending events run, such as the focus going back or a window closing, before the
        // state is checked.
        QTest::qWait(0);
        if (erwartet.isEmpty()) {
            QCOMPARE(m_dialoge->texte().size(), meldungen + 1);
            QCOMPARE(m_dialoge->texte().last(), QStringLiteral("\"%1\" ist keine gültige Uhrzeit!").arg(getippt));
            // The window still exists, nAnsicht stays 0 and the name is unchanged, so stable 3 is
            // still shown.
            QVERIFY(frmStall);
            QCOMPARE(f->nAnsicht, 0);
            QCOMPARE(kind<QLineEdit>(f, "editName")->text(), stallName);
            QTRY_COMPARE(QApplication::focusWidget(), zeit);
            QCOMPARE(zeit->text(), getippt);
            QCOMPARE(f->bGeaendert, 1);
            QCOMPARE(feld(wert), gespeichert);
            QCOMPARE(journalZeilen(journal).size(), zeilenVorher);
        } else {
            QCOMPARE(m_dialoge->texte().size(), meldungen);
            QCOMPARE(feld(wert), erwartet);
            QVERIFY(journalZeilen(journal).mid(zeilenVorher).join(QLatin1Char('\n')).contains(
                QStringLiteral("UPDATE stall SET")));
        }
    }

    // The bank code is looked up as in the customers window, the postcode
    // brings the country.
    void bankUndLand()
    {
        kleineDb();
        oeffneTestSeitenDb();
        // Switches on the automatic lookup for both the bank code and the postcode.
        BLZAuto = PLZAuto = 1;
        TfrmStall* f = oeffne();
        QVERIFY(f->zeigeStall(2));
        auto* blz = kind<QLineEdit>(f, "editBLZ");
        blz->setFocus();
        QTest::keyClicks(blz, QStringLiteral("37050198"));
        // Typed keys alone do not emit editingFinished; the lookup waits for that signal, so the
        // test emits it by hand.
        Q_EMIT blz->editingFinished();
        // The bank code is reformatted as groups of 3, 3 and 2 digits.
        QCOMPARE(blz->text(), QStringLiteral("370 501 98"));
        QCOMPARE(kind<QLineEdit>(f, "editBank")->text(), QStringLiteral("Sparkasse KölnBonn"));
        QCOMPARE(kind<QLineEdit>(f, "editBIC")->text(), QStringLiteral("COLSDE33XXX"));
        auto* plz = kind<QLineEdit>(f, "editPLZ");
        plz->setText(QStringLiteral("24986"));
        Q_EMIT plz->editingFinished();
        QCOMPARE(kind<QLineEdit>(f, "editLand")->text(), QStringLiteral("D"));
        // The changes are discarded so that closing the window in cleanup meets no unsaved record.
        f->verwirfAenderungen();
        schliesseTestSeitenDb();
    }

    // The jump box starts unticked every time, whatever the ini holds, and
    // the window stores it as unticked.
    void springenStartetAus_data()
    {
        QTest::addColumn<int>("imIni");
        // -1 leaves the ini untouched; 1 stores a ticked box before the window opens.
        QTest::newRow("nichts gespeichert") << -1;
        QTest::newRow("angehakt gespeichert") << 1;
    }
    void springenStartetAus()
    {
        QFETCH(int, imIni);
        if (imIni >= 0) {
            TIniDatei ini(sIniDatei);
            ini.schreibeInt(QStringLiteral("frmStall"), QStringLiteral("Zeige_Alle"), imIni);
            ini.speichere();
        }
        kleineDb();
        TfrmStall* f = oeffne();
        QVERIFY(!kind<QCheckBox>(f, "chkAlle")->isChecked());
        kind<QCheckBox>(f, "chkAlle")->setChecked(true);
        // The box is ticked just before closing, yet the ini must afterwards hold 0.
        f->schliesseFenster();
        // Closing is not immediate; the test waits until the window is gone before reading the ini
        // and reopening.
        QTRY_VERIFY(!frmStall);
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("frmStall"), QStringLiteral("Zeige_Alle"), -1), 0);
        f = oeffne();
        QVERIFY(!kind<QCheckBox>(f, "chkAlle")->isChecked());
    }

    void papierkorb()
    {
        kleineDb();
        TfrmStall* f = oeffne();
        QVERIFY(f->zeigeStall(1));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        // Command 4 moves the stable to the recycle bin after the queued "Ja" confirms.
        klickeBefehl(f->befehle(), 0, 4);
        QCOMPARE(feld(QStringLiteral("SELECT papierkorb FROM stall WHERE id = 1")), QStringLiteral("1"));
        // The stable is only flagged, so its two horse links stay in place and the bin row names
        // table "Stall" with index 1.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindstall WHERE stallindex = 1")), QStringLiteral("2"));
        QCOMPARE(feld(QStringLiteral("SELECT tabelle FROM papierkorb WHERE [index] = 1")), QStringLiteral("Stall"));
        QCOMPARE(zeilen(f).size(), 3);
        // The detail moves on to "50% Hof", the first remaining stable in list order.
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QStringLiteral("50% Hof"));
    }

    // With the last stable gone the detail holds none: what is typed next is
    // a new stable, and the one in the recycle bin stays as it was.
    void papierkorbDesLetzten()
    {
        // A company holding one stable only, so deleting it empties the list.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral("INSERT INTO stall (id, name, papierkorb) VALUES (1, 'Lindenhof', 0);"));
        TfrmStall* f = oeffne();
        QVERIFY(f->zeigeStall(1));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        klickeBefehl(f->befehle(), 0, TStammFenster::mLoeschen);
        QCOMPARE(f->liste()->anzahl(), 0);
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QString());
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Birkenhof"));
        // With no stable left in the detail, the save inserts a new row and leaves the stable in
        // the recycle bin unchanged.
        QVERIFY(f->speichereStall());
        QCOMPARE(feld(QStringLiteral("SELECT name || '|' || papierkorb FROM stall WHERE id = 1")), QStringLiteral("Lindenhof|1"));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM stall WHERE name = 'Birkenhof' AND papierkorb = 0")),
                 QStringLiteral("1"));
        QCOMPARE(zeilen(f), QStringList{"Birkenhof=0"});
    }

    // The customers window: choose a stable for him, or enter a new one.
    void fuerBesitzer()
    {
        kleineDb();
        TfrmStall* f = oeffne();
        // The spy records each emission with its arguments: stable id, then customer id.
        QSignalSpy gewaehlt(f, &TfrmStall::stallMitBesitzerVerbunden);
        f->waehleStallFuer(7, QStringLiteral("Brandt, Claudia"));
        QCOMPARE(f->befehle()->meldung(), QStringLiteral("Wählen Sie per Klick ein Stall aus für \"Brandt, Claudia\""));
        QCOMPARE(f->windowTitle(), QStringLiteral("Alle Ställe"));
        // Row 2 of the list is the stable the signal reports as id 2.
        const QRect zeile = f->liste()->visualRect(f->liste()->modell()->index(2, 0));
        QTest::mouseClick(f->liste()->viewport(), Qt::LeftButton, {}, zeile.center());
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.first(), (QList<QVariant>{2, 7}));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindbesitzstall WHERE stallindex = 2 AND besitzerindex = 7")),
                 QStringLiteral("1"));
        // Choosing a stable links it to the customer and closes the window.
        QTRY_VERIFY(!frmStall);

        f = oeffne();
        QSignalSpy neu(f, &TfrmStall::stallMitBesitzerVerbunden);
        // In this mode saving the new stable links it to customer 7, emits the signal once and
        // closes the window.
        f->neuerStallFuer(7, QStringLiteral("Brandt, Claudia"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Neuen Stall anlegen für Brandt, Claudia"));
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Koppelhof"));
        QVERIFY(f->speichereStall());
        QCOMPARE(neu.size(), 1);
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindbesitzstall, stall WHERE stall.id = stallindex "
                                     "AND stall.name = 'Koppelhof' AND besitzerindex = 7")),
                 QStringLiteral("1"));
        QTRY_VERIFY(!frmStall);
    }

    void keineStaelle()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        TfrmStall* f = oeffne();
        // With no stable at all, choosing one shows the message and closes the window.
        f->waehleStallFuer(7, QStringLiteral("Brandt"));
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Es gibt noch keine Ställe!"));
        QTRY_VERIFY(!frmStall);
    }

    void bild()
    {
        oeffneDemoKopie(m_ordner);
        TfrmStall* f = oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The demo database holds at least eight stables.
        QVERIFY(f->liste()->anzahl() >= 8);
        // The list view first, then the detail of stable 1, each compared against its own picture
        // file.
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmStall_liste.png"),
                    {"lstvStall", "pnlBuchstaben", "cmbSortier", "mnuBefehle"});
        QVERIFY(f->zeigeStall(1));
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmStall_detail.png"),
                    {"editName", "editStrasse", "editPLZ", "cmbOrt", "editTelefon", "editAnsprechpartner",
                     "lstvPferde"});
    }
};

TARNISEL_TEST_MAIN(TestStallUi)
#include "tst_stallui.moc"
