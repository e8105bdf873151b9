// The date field with its "..." button: the picker opens on the field's date,
// on the working date while the field is empty; a chosen date is written
// into the field, and a picker closed without a choice leaves the field as
// it was, an empty one empty.
#include "TestMain.h"
#include "TestWidgets.h"
#include "uDatum.h"
#include "uFeldHelfer.h"
#include "uGlobal.h"
#include "ufrmKalender.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Drives the date field built by datumsFeld through its button and the calendar picker. It holds
// the real working date in m_arbeitsdatum so that each test can pin tdArbeitsdatum to a fixed day.
class TestDatumsFeld : public QObject {
    Q_OBJECT

    TDatum m_arbeitsdatum;

private Q_SLOTS:
    // Sets the working date to 3 March 2025, after saving the current one. Cases with an empty
    // field or a non-date then open the picker on a known day, whatever the clock says.
    void init()
    {
        installiereTestDialoge();
        ladeTagUndMonatsnamen();
        m_arbeitsdatum = tdArbeitsdatum;
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 3, 3)));
    }
    // Puts the saved working date back, so later tests see the global as it was.
    void cleanup() { tdArbeitsdatum = m_arbeitsdatum; }

    // "12.13" is no date, so the picker opens on the working date. "Heute" writes the working
    // date, 03.03.2025, not the system day.
    void knopfSchreibtNurDasGewaehlte_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("wahl");  // "Esc", "Heute" or the day chosen with OK
        QTest::addColumn<QDate>("gezeigt");
        QTest::addColumn<QString>("ergebnis");
        const QDate arbeitstag(2025, 3, 3);
        QTest::newRow("leer, Esc") << "" << "Esc" << arbeitstag << "";
        QTest::newRow("Datum, Esc") << "12.05.2025" << "Esc" << QDate(2025, 5, 12) << "12.05.2025";
        QTest::newRow("kein Datum, Esc") << "12.13" << "Esc" << arbeitstag << "12.13";
        QTest::newRow("leer, Tag gewählt") << "" << "20.03.2025" << arbeitstag << "20.03.2025";
        QTest::newRow("Datum, anderer Tag") << "12.05.2025" << "14.05.2025" << QDate(2025, 5, 12) << "14.05.2025";
        QTest::newRow("leer, Heute") << "" << "Heute" << arbeitstag << "03.03.2025";
    }
    void knopfSchreibtNurDasGewaehlte()
    {
        QFETCH(QString, start);
        QFETCH(QString, wahl);
        QFETCH(QDate, gezeigt);
        QFETCH(QString, ergebnis);
        QWidget fenster;
        QLineEdit* feld = nullptr;
        QToolButton* knopf = nullptr;
        datumsFeld(&fenster, feld, knopf, "editDatum", "btnDatum");
        fenster.show();
        feld->setText(start);
        QDate geoeffnetAuf;
        // The handler is set up before the click at 257 opens the picker. It first records the
        // date the calendar shows, so gezeigt checks where the picker opened.
        beimModalenDialog<TfrmKalender>([&](TfrmKalender* kalender) {
            auto* monat = kindMitName<QCalendarWidget>(kalender, "Calendar1");
            geoeffnetAuf = monat->selectedDate();
            if (wahl == QLatin1String("Esc")) {
                // Escape goes to the widget holding focus, or to the dialog itself when nothing
                // has focus.
                QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : kalender;
                QTest::keyClick(ziel, Qt::Key_Escape);
            } else if (wahl == QLatin1String("Heute")) {
                kindMitName<QPushButton>(kalender, "btnHeute")->click();
            } else {
                monat->setSelectedDate(QDate::fromString(wahl, QStringLiteral("dd.MM.yyyy")));
                kindMitName<QPushButton>(kalender, "btnOK")->click();
            }
            // Whatever the choice left open is rejected, so the modal picker always ends and
            // knopf->click() returns.
            if (kalender->isVisible()) kalender->reject();
        });
        knopf->click();
        QCOMPARE(geoeffnetAuf, gezeigt);
        QCOMPARE(feld->text(), ergebnis);
    }
};

TARNISEL_TEST_MAIN(TestDatumsFeld)
#include "tst_datumsfeld.moc"
