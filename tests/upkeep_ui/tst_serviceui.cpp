// The maintenance window: reached from the menu command, one window at most,
// "Anpassungen vornehmen" enabled by its check boxes, the tools' results in
// the log, and the SQL box and the duplicate finder kept to the main account.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "uFensterRegister.h"
#include "uProzess.h"
#include "uI.h"
#include "uRechte.h"
#include "uWartungsFenster.h"
#include "ufrmService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// Each test logs in as the main account. cleanup deletes the shared service window, because the
// menu command leaves it open after the test ends.
class TestServiceUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void init()
    {
        m_dialoge = &bereiteEinstellungenVor(m_ordner, true);
        // The tests run as the main account unless one sets sBenutzer itself, as the SQL and
        // duplicate test does.
        sBenutzer = sHauptkonto;
        leereRegister();
        registriereWartungsFenster();
    }
    void cleanup()
    {
        // frmService is cleared when its window is destroyed; deleting a null pointer does nothing
        // when no window was opened.
        delete frmService.data();
        DBase.reset();
    }

    void menueOeffnetEinFenster()
    {
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuService")));
        QPointer<TfrmService> erstes = frmService;
        QVERIFY(erstes && erstes->isVisible());
        // A second command brings back the same window instead of creating another one.
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuService")));
        QCOMPARE(frmService.data(), erstes.data());
        QCOMPARE(frmService->seiten->currentIndex(), 0);
        frmService->seiten->setCurrentIndex(1);
        PRUEFE_BILD(frmService.data(), QStringLiteral("service_anpassungen.png"),
                    {QStringLiteral("cmbMwSt"), QStringLiteral("btnOk")});
        frmService->seiten->setCurrentIndex(2);
        PRUEFE_BILD(frmService.data(), QStringLiteral("service_werkzeuge.png"), {QStringLiteral("btnDoubles")});
    }

    void imHauptfensterOhneReiter()
    {
        QMdiArea bereich;
        bereich.resize(1000, 700);
        // With mdiHauptbereich set, the command puts the window into a sub-window of this area. It
        // is cleared at the end so later tests get top-level windows again.
        mdiHauptbereich = &bereich;
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuService")));
        auto* rahmen = qobject_cast<QMdiSubWindow*>(fensterRahmen(frmService.data()));
        QVERIFY(rahmen);
        QCOMPARE(rahmen->mdiArea(), &bereich);
        QCOMPARE(rahmen->windowTitle(), QStringLiteral("Service"));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuService")));
        QCOMPARE(bereich.subWindowList().size(), 1);
        rahmen->close();
        // The frame is deleted later, so the posted deferred deletes are run before checking that
        // frmService has been cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmService);
        mdiHauptbereich = nullptr;
    }

    void anpassungenNurMitHaken()
    {
        TfrmService fenster;
        // btnOk is enabled only while at least one adjustment box is ticked, and is disabled again
        // when the last one is cleared.
        QVERIFY(!fenster.btnOk->isEnabled());
        fenster.chkTermine_R->setChecked(true);
        QVERIFY(fenster.btnOk->isEnabled());
        fenster.chkTermine_R->setChecked(false);
        QVERIFY(!fenster.btnOk->isEnabled());
    }

    void mwstAnpassungFragtUndSetzt()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO artikel (id, bezeichnung, mwst) VALUES (9001, 'Stollen', 0)"));
        TfrmService fenster;
        fenster.chkMwSt->setChecked(true);
        m_dialoge->antworten << TAntwort::Ja;
        fenster.btnOk->click();
        QCOMPARE(m_dialoge->fragen.size(), 1);
        // The question gives the rate with a German decimal comma, 19,00 %, and a single Ja lets
        // the stored 0 become 19.
        QVERIFY(m_dialoge->fragen.front().contains(QStringLiteral("mit der MwSt 19,00 %")));
        QCOMPARE(wert(QStringLiteral("SELECT mwst FROM artikel WHERE id = 9001")).toDouble(), 19.0);
    }

    void zahlungsartOhneAuswahlBleibtOffen()
    {
        TfrmService fenster;
        fenster.show();
        fenster.chk_ZArt_Kunden->setChecked(true);
        fenster.btnOk->click();
        // Ticking the payment-type box without choosing a type shows one message and leaves the
        // window open.
        QVERIFY(fenster.isVisible());
        QCOMPARE(m_dialoge->meldungen.size(), 1);
    }

    void zaehlerImLog()
    {
        TfrmService fenster;
        fenster.btn_tblOffsets->click();
        // A tool's result is shown by switching to the log page Memo5.
        QCOMPARE(fenster.seiten->currentWidget(), fenster.Memo5);
        QVERIFY(fenster.Memo5->toPlainText().contains(QStringLiteral("besitzer, ")));
    }

    // The amounts check on the demo, whose amounts agree with their lines,
    // says so and asks nothing. With an open order's net amount wrong and a
    // billed one's working time wrong it lists both, asks about the open one
    // only and on "Ja" mends its net amount, leaving rechbetrag2 and the
    // billed order as they were; "Nein" writes nothing.
    void betragsCheckFragtUndMeldet()
    {
        NachkommaRunden = 2;
        {
            // The block ends the first window before the data is altered, so the later runs start
            // with fresh windows.
            TfrmService fenster;
            fenster.btnRechBetragDauer->click();
            QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Alle Datensätze korrekt!")});
            QVERIFY(m_dialoge->fragen.isEmpty());
            QCOMPARE(fenster.seiten->currentWidget(), fenster.Memo5);
        }
        // The open order is the first one by id that is neither billed nor posted and has a net
        // amount above 1.
        const QString offenSql = QStringLiteral("SELECT id FROM auftrag WHERE IFNULL(abgerechnet, 0) = 0 AND "
                                                "IFNULL(nfibu, 0) = 0 AND rechbetrag > 1 ORDER BY id LIMIT 1");
        const qint64 offen = wert(offenSql).toLongLong();
        const qint64 abgerechnet =
            wert(QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet <> 0 ORDER BY id LIMIT 1")).toLongLong();
        QVERIFY(offen > 0 && abgerechnet > 0);
        // Amounts as SQL prints them, free of the locale of the text columns.
        const auto betrag = [](const char* spalte, qint64 id) {
            // printf gives a dot decimal, e.g. 12.50, whatever the locale.
            return wert(QStringLiteral("SELECT printf('%.2f', %1) FROM auftrag WHERE id = %2").arg(QLatin1String(spalte)).arg(id));
        };
        const QString netto = betrag("rechbetrag", offen);
        QVERIFY(netto.toDouble() > 1);
        const int dauer = wert(QStringLiteral("SELECT arbeitsdauer FROM auftrag WHERE id = %1").arg(abgerechnet)).toInt();
        // The open order's net amount becomes 10 too high and rechbetrag2 is set to 999.99; the
        // billed order's working time becomes 7 too long.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechbetrag = rechbetrag + 10, rechbetrag2 = 999.99 "
                                           "WHERE id = %1").arg(offen));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET arbeitsdauer = arbeitsdauer + 7 WHERE id = %1").arg(abgerechnet));
        const auto zeile = [](qint64 id) {
            return wert(QStringLiteral("SELECT rechbetrag || '/' || rechbetrag2 || '/' || arbeitsdauer FROM auftrag "
                                       "WHERE id = %1").arg(id));
        };
        // Snapshots join rechbetrag, rechbetrag2 and arbeitsdauer with '/', so any change to the
        // three shows up in one comparison.
        const QString offenVorher = zeile(offen), abgerechnetVorher = zeile(abgerechnet);

        // Nein comes first, so the Ja run still finds the wrong amount to mend.
        for (const TAntwort antwort : {TAntwort::Nein, TAntwort::Ja}) {
            // Each run gets a new dialog stub, so fragen and meldungen hold only that run's
            // traffic.
            m_dialoge = &installiereTestDialoge();
            m_dialoge->antworten << antwort;
            TfrmService fenster;
            fenster.btnRechBetragDauer->click();
            // Only the open order is counted as correctable; the billed one is logged but never
            // offered.
            QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("1 Datensatz korrigieren ?")});
            const QString log = fenster.Memo5->toPlainText();
            QVERIFY2(log.contains(QStringLiteral("Auftrag %1: netto ").arg(offen)), qPrintable(log));
            // For example, a stored time of 30 gives "Dauer 37 statt 30" in the log.
            QVERIFY2(log.contains(QStringLiteral("Auftrag %1: netto ").arg(abgerechnet) ) &&
                         log.contains(QStringLiteral("Dauer %1 statt %2 (abgerechnet, nicht geändert)").arg(dauer + 7).arg(dauer)),
                     qPrintable(log));
            QCOMPARE(zeile(abgerechnet), abgerechnetVorher);
            if (antwort == TAntwort::Nein) {
                QCOMPARE(zeile(offen), offenVorher);
                QVERIFY(m_dialoge->meldungen.isEmpty());
            } else {
                QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("1 Datensatz korrigiert")});
                // On Ja the net amount returns to its value before the +10, while rechbetrag2
                // keeps 999.99.
                QCOMPARE(betrag("rechbetrag", offen), netto);
                QCOMPARE(betrag("rechbetrag2", offen), QStringLiteral("999.99"));
            }
        }
        QCOMPARE(NachkommaRunden, 2);
    }

    // Run twice in one window, the check lists only what its second run
    // found: the order mended in between is gone from the log.
    void betragsCheckZeigtNurSeinenLauf()
    {
        const auto ids = [] {
            QList<qint64> r;
            const auto t = DBase->oeffneAbfrage(QStringLiteral(
                "SELECT id FROM auftrag WHERE IFNULL(abgerechnet, 0) = 0 AND IFNULL(nfibu, 0) = 0 AND rechbetrag > 1 "
                "ORDER BY id LIMIT 2"));
            for (; !t->istEnde(); t->naechster()) r << t->feldAlsInt64("id");
            return r;
        }();
        QCOMPARE(ids.size(), 2);
        const auto verschiebe = [](qint64 id, int um) {
            DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET arbeitsdauer = arbeitsdauer + %1 WHERE id = %2")
                                    .arg(um).arg(id));
        };
        TfrmService fenster;
        QStringList logs;
        // Each pass breaks one order by 7, runs the check answering Nein, saves the log, then
        // undoes the change. The second run therefore finds only the second order.
        for (const qint64 id : ids) {
            verschiebe(id, 7);
            m_dialoge->antworten << TAntwort::Nein;
            fenster.btnRechBetragDauer->click();
            logs << fenster.Memo5->toPlainText();
            verschiebe(id, -7);
        }
        const QString erster = QStringLiteral("Auftrag %1: ").arg(ids[0]);
        const QString zweiter = QStringLiteral("Auftrag %1: ").arg(ids[1]);
        // One line that starts with the first order; without a newline nothing from another run
        // was kept.
        QVERIFY2(logs[0].startsWith(erster) && !logs[0].contains(QLatin1Char('\n')), qPrintable(logs[0]));
        QVERIFY2(logs[1].startsWith(zweiter) && !logs[1].contains(QLatin1Char('\n')), qPrintable(logs[1]));
        QCOMPARE(m_dialoge->fragen,
                 (QStringList{QStringLiteral("1 Datensatz korrigieren ?"), QStringLiteral("1 Datensatz korrigieren ?")}));
    }

    void sqlUndDoublettenNurFuerHauptkonto_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("SQL") << "btnSQL";
        QTest::newRow("Doubletten") << "btnDoubles";
    }
    void sqlUndDoublettenNurFuerHauptkonto()
    {
        QFETCH(QString, knopf);
        // Any user other than the main account is turned away.
        sBenutzer = QStringLiteral("gesell");
        TfrmService fenster;
        fenster.findChild<QPushButton*>(knopf)->click();
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(m_dialoge->fragen.isEmpty());
        // A refused tool shows one message, asks nothing and leaves the log empty.
        QCOMPARE(fenster.Memo5->toPlainText(), QString());
    }

    void sqlBoxMitFrageNachDemJournal()
    {
        TfrmService fenster;
        m_dialoge->eingaben << QStringLiteral("UPDATE settings SET Basiswaehrung = 'CHF'");
        // Answers are used in order. With the update applied and no 'CHF' in the journal, the
        // first Ja runs the statement and the Nein keeps it out of the journal.
        m_dialoge->antworten << TAntwort::Ja << TAntwort::Nein;
        fenster.btnSQL->click();
        QCOMPARE(wert(QStringLiteral("SELECT Basiswaehrung FROM settings")), QStringLiteral("CHF"));
        QFile journal(DBase->journalDatei());
        // The journal file may not exist at all; either way it must not contain the statement.
        QVERIFY(!journal.open(QIODevice::ReadOnly) || !journal.readAll().contains("'CHF'"));
    }

    // Where no program opens the ini, the user is told where it lies.
    void iniOhneProgrammSagtWoSieLiegt()
    {
        TfrmService fenster;
        // An opener that always fails stands for a system with no program for the ini file.
        setzeUrlOeffner([](const QUrl&) { return false; });
        fenster.btnIni->click();
        // The opener is reset before the comparison, so a failing compare does not pass the stub
        // on to later tests.
        setzeUrlOeffner({});
        QCOMPARE(m_dialoge->texte(),
                 QStringList{QStringLiteral("Die Datei konnte mit keinem Programm geöffnet werden. Sie liegt hier:\n")
                             + QDir::toNativeSeparators(sIniDatei)});
    }
};

TARNISEL_TEST_MAIN(TestServiceUi)
#include "tst_serviceui.moc"
