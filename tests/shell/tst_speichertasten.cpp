// The keys the hints of the settings dialogs name: F8 ("Speichern [F8]")
// saves and closes a dialog as its OK button does, F9 ("Abbruch [F9]")
// closes it as its "Abbruch" does; a dialog whose hints name no F9 ignores it.
#include "HauptfensterTestHilfe.h"
#include "TestMain.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstellungen2.h"
#include "ufrmFiBuEinstellungen.h"
#include "ufrmMandanten.h"

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

class TestSpeicherTasten : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;

private Q_SLOTS:
    // Each row logs in the main account in a fresh temporary folder at a fixed date.
    void init() { meldeHauptkontoAn(m_daten, QDate(2025, 7, 5)); }
    void cleanup() { DBase.reset(); }

    void tasteDesHinweises_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("knopf");  // the button whose hint names the key
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("ergebnis");  // -1: the dialog stays open
        const int ok = QDialog::Accepted, abbruch = QDialog::Rejected;
        const char* namen[] = {"Mandant(en)", "Einstellungen [1]", "Einstellungen [2]", "FiBu-Einstellungen",
                               "Datev-Einstellungen"};
        // The OK button's object name differs in case between dialogs; index i matches the switch
        // below.
        const char* okKnopf[] = {"btnOk", "btnOK", "btnOK", "btnOk", "btnOk"};
        for (int i = 0; i < 5; ++i) {
            QTest::addRow("%s, F8", namen[i]) << i << okKnopf[i] << int(Qt::Key_F8) << ok;
            // The Datev dialog gets no F9 row here; its F9 case is the row below, which expects
            // the dialog to stay open.
            if (i < 4)
                QTest::addRow("%s, F9", namen[i]) << i << "btnAbbruch" << int(Qt::Key_F9) << abbruch;
        }
        QTest::newRow("Datev-Einstellungen, F9 nicht genannt") << 4 << "btnAbbruch" << int(Qt::Key_F9) << -1;
    }
    void tasteDesHinweises()
    {
        QFETCH(int, art);
        QFETCH(QString, knopf);
        QFETCH(int, taste);
        QFETCH(int, ergebnis);
        auto& dialoge = installiereTestDialoge();
        std::unique_ptr<QDialog> dialog;
        switch (art) {
        case 0: dialog = std::make_unique<TfrmMandanten>(); break;
        case 1: dialog = std::make_unique<TfrmEigenschaften>(); break;
        case 2: dialog = std::make_unique<TfrmEinstellungen2>(); break;
        case 3: dialog = std::make_unique<TfrmFiBuEinst>(); break;
        case 4: dialog = std::make_unique<TfrmDatev>(); break;
        }
        auto* k = dialog->findChild<QPushButton*>(knopf);
        QVERIFY(k);
        // The tooltip must name the key in QKeySequence's text, e.g. "F8", or, for the -1 row,
        // must not name it.
        if (ergebnis >= 0)
            QVERIFY2(k->toolTip().contains(QKeySequence(taste).toString()), qPrintable(k->toolTip()));
        else
            QVERIFY(!k->toolTip().contains(QKeySequence(taste).toString()));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // The key goes to the focused child so it travels the same path a user's press would,
        // falling back to the dialog itself.
        QWidget* ziel = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
        QTest::keyClick(ziel, Qt::Key(taste));
        if (ergebnis < 0) {
            QVERIFY(dialog->isVisible());
            return;
        }
        // The dialog may close only after the event loop runs, hence the retrying check; result()
        // then tells OK from cancel.
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), ergebnis);
        // Saving or cancelling must show no message dialog.
        QVERIFY2(dialoge.meldungen.isEmpty(), qPrintable(dialoge.texte().join(QLatin1Char('\n'))));
    }
};

TARNISEL_TEST_MAIN(TestSpeicherTasten)
#include "tst_speichertasten.moc"
