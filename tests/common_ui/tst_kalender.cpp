/*
 * Drives the date dialog TfrmKalender and its model TKalenderAuswahl through Qt Test. The model
 * tests turn a start text into a shown date, change month and year with the day and year held in
 * range, and read week numbers and the label. The dialog tests show the window, then click and key
 * it to check its labels, month strip, week column, holiday tooltips, focus path and accept or
 * reject result. init fixes the working date at 31 March 2010, so the "0" starts and the today
 * button resolve to it. cleanup clears that date and the test clock and goes back to German, so no
 * row leaves its language or clock to the next.
 */
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uKalenderAuswahl.h"
#include "uTranslateBaum.h"
#include "uUhr.h"
#include "ufrmKalender.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

// Stores the date as the global working date through its day number; an invalid QDate clears it to
// an empty TDatum, after which a "0" start falls back on the clock, as ohneArbeitsdatumHeute
// shows.
void setzeArbeitsdatum(const QDate& datum)
{
    tdArbeitsdatum = datum.isValid() ? tDatumAus(tagesnummerAusDatum(datum)) : TDatum{};
}

// The cell of the calendar's day table that shows the given day of the
// shown month (rows of other months hold only days below 15 or above 21).
QModelIndex kalenderZelle(QCalendarWidget* kalender, int tag)
{
    // The first QTableView found under the calendar is taken as its day grid.
    auto* ansicht = kalender->findChild<QTableView*>();
    QAbstractItemModel* modell = ansicht->model();
    for (int z = 0; z < modell->rowCount(); ++z)
        for (int s = 0; s < modell->columnCount(); ++s) {
            const QModelIndex i = modell->index(z, s);
            // Scanning row by row, day 1 is found in the shown month, because the earlier rows
            // hold only previous-month days above 21, and day 15 appears nowhere else; row 0 holds
            // weekday names and never matches.
            if (modell->data(i).toString() == QString::number(tag)) return i;
        }
    // An invalid index when no cell shows the day.
    return {};
}

void klickeZelle(QAbstractItemView* ansicht, const QModelIndex& zelle)
{
    // Clicks the centre of the cell's rectangle inside the viewport, so the widget must be shown
    // for the click to land on the cell.
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->visualRect(zelle).center());
}

QString text(QTableWidget* raster, int zeile, int spalte)
{
    // item() gives null for a cell without an item, so only cells the dialog filled may be read.
    return raster->item(zeile, spalte)->text();
}

}  // namespace

class TestKalender : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Test dialogs are installed before each test; waehleDatumModal answers its modal dialog
        // through beimModalenDialog.
        installiereTestDialoge();
        ladeTagUndMonatsnamen();
        // With the 31st, a move to April or September must clamp the day to 30, as monatsLeiste
        // and the key tests expect; "0" starts and the today button also resolve to this date.
        setzeArbeitsdatum(QDate(2010, 3, 31));
    }
    void cleanup()
    {
        // Order matters: the date and clock are cleared first, then German is set again and the
        // day and month names are reloaded, so the next test starts from German names.
        setzeArbeitsdatum({});
        setzeTestUhr({});
        setzeUebersetzung(QStringLiteral("deutsch"), QString());
        TranslateProperties(nullptr);
        ladeTagUndMonatsnamen();
    }

    void startText_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QDate>("gezeigt");
        // "0", an empty text and a non-date text all show the working date.
        QTest::newRow("zero") << "0" << QDate(2010, 3, 31);
        QTest::newRow("empty") << "" << QDate(2010, 3, 31);
        QTest::newRow("no date") << "Ostern" << QDate(2010, 3, 31);
        QTest::newRow("date") << "15.06.2012" << QDate(2012, 6, 15);
        // A year before 1900 gives 1 January 1900: the whole date is replaced, not only the year.
        QTest::newRow("before the first year") << "01.01.1850" << QDate(1900, 1, 1);
    }
    void startText()
    {
        QFETCH(QString, start);
        QFETCH(QDate, gezeigt);
        const TKalenderAuswahl auswahl(start);
        QCOMPARE(auswahl.datum(), gezeigt);
        // datumText returns the start text unchanged even when it is no date, so a cancelled
        // choice can hand back exactly what came in.
        QCOMPARE(auswahl.datumText(), start);
    }

    void ohneArbeitsdatumHeute()
    {
        setzeArbeitsdatum({});
        // With no working date, "0" takes the test clock's day, here the leap day 29 February
        // 2024.
        setzeTestUhr(QDateTime(QDate(2024, 2, 29), QTime(10, 0)));
        QCOMPARE(TKalenderAuswahl(QStringLiteral("0")).datum(), QDate(2024, 2, 29));
    }

    void monatsLeiste_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("monat");
        QTest::addColumn<QDate>("gezeigt");
        // The day is clamped to the target month's length: 31 March to April gives 30, 31 January
        // 2012 to February gives 29, 30 January 2011 gives 28; a day that fits, like the 15th, is
        // kept.
        QTest::newRow("31 March to April") << QDate(2010, 3, 31) << 4 << QDate(2010, 4, 30);
        QTest::newRow("31 January to leap February") << QDate(2012, 1, 31) << 2 << QDate(2012, 2, 29);
        QTest::newRow("30 January to February") << QDate(2011, 1, 30) << 2 << QDate(2011, 2, 28);
        QTest::newRow("day kept") << QDate(2010, 5, 15) << 1 << QDate(2010, 1, 15);
        QTest::newRow("December") << QDate(2010, 11, 30) << 12 << QDate(2010, 12, 30);
    }
    void monatsLeiste()
    {
        QFETCH(QDate, start);
        QFETCH(int, monat);
        QFETCH(QDate, gezeigt);
        // datumZuText turns the start into the date text of the settings, so the model starts from
        // text as the dialog does.
        TKalenderAuswahl auswahl(datumZuText(start));
        auswahl.waehleMonat(monat);
        QCOMPARE(auswahl.datum(), gezeigt);
    }

    void jahresKnoepfe_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("jahre");
        QTest::addColumn<QDate>("gezeigt");
        // Years are added with the day clamped, so 29 February 2008 plus one gives 28 February
        // 2009 while minus four keeps 29 February 2004.
        QTest::newRow("+1") << QDate(2010, 6, 15) << 1 << QDate(2011, 6, 15);
        QTest::newRow("-10") << QDate(2010, 6, 15) << -10 << QDate(2000, 6, 15);
        QTest::newRow("29 February +1") << QDate(2008, 2, 29) << 1 << QDate(2009, 2, 28);
        QTest::newRow("29 February -4") << QDate(2008, 2, 29) << -4 << QDate(2004, 2, 29);
        // The year is held within 1900 to 9999: 1905 minus ten stops at 1900, 9995 plus ten at
        // 9999.
        QTest::newRow("below the first year") << QDate(1905, 7, 1) << -10 << QDate(1900, 7, 1);
        QTest::newRow("beyond the last year") << QDate(9995, 7, 1) << 10 << QDate(9999, 7, 1);
    }
    void jahresKnoepfe()
    {
        QFETCH(QDate, start);
        QFETCH(int, jahre);
        QFETCH(QDate, gezeigt);
        TKalenderAuswahl auswahl(datumZuText(start));
        auswahl.blaettereJahre(jahre);
        QCOMPARE(auswahl.datum(), gezeigt);
    }

    void wochenNummern_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QList<int>>("wochen");
        // Six rows are always listed; 1 January 2010 lies in week 53 of 2009. February 2010 and
        // December 2008 both begin on a Monday, and each list starts one week earlier (4, 48), so
        // a full row of the previous month comes first; 31 December 2008 lies in week 1 of 2009.
        QTest::newRow("January 2010") << QDate(2010, 1, 20) << QList<int>{53, 1, 2, 3, 4, 5};
        QTest::newRow("February 2010 begins on a Monday") << QDate(2010, 2, 1) << QList<int>{4, 5, 6, 7, 8, 9};
        QTest::newRow("December 2008") << QDate(2008, 12, 31) << QList<int>{48, 49, 50, 51, 52, 1};
    }
    void wochenNummern()
    {
        QFETCH(QDate, datum);
        QFETCH(QList<int>, wochen);
        QCOMPARE(TKalenderAuswahl(datumZuText(datum)).wochenNummern(), wochen);
    }

    void beschriftung()
    {
        // The label is built from the loaded month names, so German gives "März".
        QCOMPARE(TKalenderAuswahl(QStringLiteral("31.03.2010")).beschriftung(), QStringLiteral("31. März 2010"));
    }

    void fensterZeigtStartDatum()
    {
        // The month strip has two rows of six, so January sits at row 0, column 0, December at row
        // 1, column 5, and the current March at column 2.
        TfrmKalender kalender(QStringLiteral("0"));
        QCOMPARE(kalender.windowTitle(), QStringLiteral("Wählen Sie ein Datum aus"));
        QCOMPARE(kalender.findChild<QLabel*>("lblJahr")->text(), QStringLiteral("2010"));
        QCOMPARE(kalender.findChild<QLabel*>("Label1")->text(), QStringLiteral("31. März 2010"));
        QCOMPARE(kalender.findChild<QCalendarWidget*>("Calendar1")->selectedDate(), QDate(2010, 3, 31));
        QCOMPARE(kalender.findChild<QCalendarWidget*>("Calendar1")->firstDayOfWeek(), Qt::Monday);
        auto* monate = kalender.findChild<QTableWidget*>("grdMonth");
        QCOMPARE(text(monate, 0, 0), QStringLiteral("Januar"));
        QCOMPARE(text(monate, 1, 5), QStringLiteral("Dezember"));
        QCOMPARE(monate->currentColumn(), 2);
        QCOMPARE(kalender.findChild<QPushButton*>("btnHeute")->text(), QStringLiteral("Heute  [ 31.03.2010 ]"));
        QVERIFY(kalender.findChild<QLabel*>("imgICO"));
    }

    // The week cells stand beside the calendar rows they number, also for a
    // month that begins on a Monday.
    void wochenZellenNebenDenZeilen_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("zellen");
        // Row 0 is the "KW" heading and each later row one zero-padded week, seven rows to match
        // the day table's heading row and six weeks.
        QTest::newRow("January 2010") << "20.01.2010" << QStringList{"KW", "53", "01", "02", "03", "04", "05"};
        QTest::newRow("February 2010") << "01.02.2010" << QStringList{"KW", "04", "05", "06", "07", "08", "09"};
    }
    void wochenZellenNebenDenZeilen()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, zellen);
        TfrmKalender kalender(start);
        auto* wochen = kalender.findChild<QTableWidget*>("grdKW");
        QStringList gezeigt;
        for (int z = 0; z < wochen->rowCount(); ++z) gezeigt << text(wochen, z, 0);
        QCOMPARE(gezeigt, zellen);

        // First of the start month by addDays(1 - day): 20.01.2010 goes back 19 days to 1 January.
        const QDate erster = datumTextZuDatum(start).addDays(1 - datumTextZuDatum(start).day());
        // The week cell in the row of day 1 must carry that day's week, which proves the rows of
        // the two tables line up.
        const int zeileDesErsten = kalenderZelle(kalender.findChild<QCalendarWidget*>(), 1).row();
        // Padded to two digits: 1 February 2010 is week 5 and shows "05", 1 January 2010 shows
        // "53".
        QCOMPARE(text(wochen, zeileDesErsten, 0), QStringLiteral("%1").arg(erster.weekNumber(), 2, 10, QLatin1Char('0')));
    }

    // The week numbers are not only in the cells but visible: the column
    // fills the strip, so the centred text lies inside it.
    void wochenSpalteIstSichtbar()
    {
        TfrmKalender kalender(QStringLiteral("20.01.2010"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        auto* wochen = kalender.findChild<QTableWidget*>("grdKW");
        // The single column fills the viewport; with the cell inside the viewport and wider than
        // "53", no week number can be cut.
        QCOMPARE(wochen->columnWidth(0), wochen->viewport()->width());
        const QRect zelle = wochen->visualItemRect(wochen->item(1, 0));
        QVERIFY(wochen->viewport()->rect().contains(zelle));
        QVERIFY(wochen->fontMetrics().horizontalAdvance(QStringLiteral("53")) < zelle.width());
    }

    void feiertageSindMarkiert()
    {
        TfrmKalender kalender(QStringLiteral("01.04.2010"));
        auto* tage = kalender.findChild<QCalendarWidget*>();
        // Holidays of the shown year carry their names as tooltips: Easter Monday 2010 falls on 5
        // April, and the day after has no tooltip.
        QCOMPARE(tage->dateTextFormat(QDate(2010, 4, 5)).toolTip(), QStringLiteral("Ostermontag"));
        QCOMPARE(tage->dateTextFormat(QDate(2010, 12, 25)).toolTip(), QStringLiteral("1. Weihnachtstag"));
        QVERIFY(tage->dateTextFormat(QDate(2010, 4, 6)).toolTip().isEmpty());
        // Another year marks its own days.
        kalender.findChild<QToolButton*>("SpeedButton4")->click();
        QCOMPARE(tage->dateTextFormat(QDate(2020, 4, 13)).toolTip(), QStringLiteral("Ostermontag"));
        QVERIFY(tage->dateTextFormat(QDate(2010, 4, 5)).toolTip().isEmpty());
    }

    // The arrow keys choose the month in the strip; below its second row
    // (or with Tab) they reach the days, where they move the day.
    void pfeiltastenWaehlenMonatUndTag()
    {
        TfrmKalender kalender(QStringLiteral("31.03.2010"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        auto* monate = kalender.findChild<QTableWidget*>("grdMonth");
        auto* tage = kalender.findChild<QCalendarWidget*>();
        auto* beschriftung = kalender.findChild<QLabel*>("Label1");
        monate->setFocus();
        // Right moves from March to April, clamping the 31st to the 30th.
        QTest::keyClick(monate, Qt::Key_Right);
        QCOMPARE(beschriftung->text(), QStringLiteral("30. April 2010"));
        QCOMPARE(tage->selectedDate(), QDate(2010, 4, 30));
        QCOMPARE(monate->currentColumn(), 3);
        // Down moves one strip row, six months on, from April to October.
        QTest::keyClick(monate, Qt::Key_Down);
        QCOMPARE(beschriftung->text(), QStringLiteral("30. Oktober 2010"));
        QCOMPARE(monate->currentRow(), 1);
        // Left goes back to September, where the 30th still fits.
        QTest::keyClick(monate, Qt::Key_Left);
        QCOMPARE(tage->selectedDate(), QDate(2010, 9, 30));
        // Down from the strip's second row leaves the strip and puts the focus on a child of the
        // calendar.
        QTest::keyClick(monate, Qt::Key_Down);
        QVERIFY(tage->isAncestorOf(QApplication::focusWidget()));
        // In the day table Left moves one day back, 30 to 29 September, and the label follows.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(tage->selectedDate(), QDate(2010, 9, 29));
        QCOMPARE(beschriftung->text(), QStringLiteral("29. September 2010"));
        QCOMPARE(kalender.result(), 0);  // moving is no choice
        // Return in the day table takes the selected day as the dialog's result.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(kalender.datumText(), QStringLiteral("29.09.2010"));

        // A second dialog checks the Tab path from the strip, since the first one already has its
        // focus in the days.
        TfrmKalender zweiter(QStringLiteral("31.03.2010"));
        zweiter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zweiter));
        zweiter.findChild<QTableWidget*>("grdMonth")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(zweiter.findChild<QCalendarWidget*>()->isAncestorOf(QApplication::focusWidget()));
    }

    void monatsLeisteUndEscape()
    {
        TfrmKalender kalender(QStringLiteral("31.03.2010"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        auto* monate = kalender.findChild<QTableWidget*>("grdMonth");
        // A click on April in the strip clamps the 31st to the 30th as the Right key does.
        klickeZelle(monate, monate->model()->index(0, 3));
        QCOMPARE(kalender.findChild<QLabel*>("Label1")->text(), QStringLiteral("30. April 2010"));
        QCOMPARE(kalender.findChild<QCalendarWidget*>()->selectedDate(), QDate(2010, 4, 30));
        QTest::mouseClick(kalender.findChild<QToolButton*>("SpeedButton4"), Qt::LeftButton);
        QCOMPARE(kalender.findChild<QLabel*>("lblJahr")->text(), QStringLiteral("2020"));

        // Escape rejects, and datumText gives back the start text although month and year have
        // changed.
        QTest::keyClick(&kalender, Qt::Key_Escape);
        QCOMPARE(kalender.result(), int(QDialog::Rejected));
        QCOMPARE(kalender.datumText(), QStringLiteral("31.03.2010"));
    }

    void jahreUndOk()
    {
        TfrmKalender kalender(QStringLiteral("31.03.2010"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        // The five clicks together leave the year at 2009; SpeedButton4 alone adds ten years.
        for (const char* knopf : {"SpeedButton2", "SpeedButton4", "SpeedButton3", "SpeedButton1", "SpeedButton1"})
            QTest::mouseClick(kalender.findChild<QToolButton*>(knopf), Qt::LeftButton);
        QCOMPARE(kalender.findChild<QLabel*>("lblJahr")->text(), QStringLiteral("2009"));
        QTest::mouseClick(kalender.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        QCOMPARE(kalender.result(), int(QDialog::Accepted));
        QCOMPARE(kalender.datumText(), QStringLiteral("31.03.2009"));
    }

    void tagImKalenderGeklickt()
    {
        TfrmKalender kalender(QStringLiteral("31.03.2010"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        auto* kalenderWidget = kalender.findChild<QCalendarWidget*>("Calendar1");
        // A single click on a day accepts the dialog with that day at once.
        klickeZelle(kalenderWidget->findChild<QTableView*>(), kalenderZelle(kalenderWidget, 15));
        QCOMPARE(kalender.result(), int(QDialog::Accepted));
        QCOMPARE(kalender.datumText(), QStringLiteral("15.03.2010"));
    }

    void heute()
    {
        TfrmKalender kalender(QStringLiteral("01.01.2000"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        // The today button accepts with the working date, not with the start date 1.1.2000.
        QTest::mouseClick(kalender.findChild<QPushButton*>("btnHeute"), Qt::LeftButton);
        QCOMPARE(kalender.result(), int(QDialog::Accepted));
        QCOMPARE(kalender.datumText(), QStringLiteral("31.03.2010"));
    }

    void eingabetasteWieOk()
    {
        TfrmKalender kalender(QStringLiteral("12.12.2012"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        // Return on the dialog itself accepts the shown date, here the start.
        QTest::keyClick(&kalender, Qt::Key_Return);
        QCOMPARE(kalender.result(), int(QDialog::Accepted));
        QCOMPARE(kalender.datumText(), QStringLiteral("12.12.2012"));
    }

    void waehleDatumModal_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("ergebnis");
        // waehleDatum shows the dialog modally: Escape keeps the non-date start "Ostern", while
        // Return takes the date shown for it, the working date.
        QTest::newRow("escape keeps the start text") << int(Qt::Key_Escape) << "Ostern";
        QTest::newRow("return takes the working date") << int(Qt::Key_Return) << "31.03.2010";
    }
    void waehleDatumModal()
    {
        QFETCH(int, taste);
        QFETCH(QString, ergebnis);
        // The handler is set before waehleDatum runs and presses the row's key on the modal
        // dialog.
        beimModalenDialog<QWidget>([taste](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key(taste)); });
        QCOMPARE(waehleDatum(QStringLiteral("Ostern")), ergebnis);
    }

    // Every month's name fits its cell of the strip whole, measured with the
    // strip's font in the room the style leaves inside a cell.
    void monatsNamenGanz_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("deutsch") << QStringLiteral("deutsch");
        QTest::newRow("english") << QStringLiteral("english");
    }
    void monatsNamenGanz()
    {
        QFETCH(QString, sprache);
        // Only English needs the catalogue from the test binary folder; the names are reloaded so
        // that aMonatsNamen and the strip use the English month names.
        if (sprache != QLatin1String("deutsch")) {
            setzeUebersetzung(sprache, testBinOrdner() + QStringLiteral("/"));
            ladeTagUndMonatsnamen();
        }
        TfrmKalender kalender(QStringLiteral("0"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        auto* leiste = kalender.findChild<QTableWidget*>(QStringLiteral("grdMonth"));
        QVERIFY(leiste);
        const QFontMetrics masse(leiste->font());
        // Room on each side is the style's focus frame margin plus one pixel; a margin of 2, for
        // example, leaves the cell width minus 6 for the text.
        const int rand = leiste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, leiste) + 1;
        QStringList abgeschnitten;
        for (int monat = 0; monat < 12; ++monat) {
            // Month index 0..11 maps to row monat/6 and column monat%6: September, index 8, lies
            // at row 1, column 2.
            QTableWidgetItem* zelle = leiste->item(monat / 6, monat % 6);
            QCOMPARE(zelle->text(), aMonatsNamen[monat]);
            // The cell's rectangle leaves out the grid line already.
            const int platz = leiste->visualItemRect(zelle).width() - 2 * rand;
            // elidedText returns the text unchanged only when it fits, so any difference marks a
            // name that would be cut.
            const QString gezeigt = masse.elidedText(zelle->text(), Qt::ElideRight, platz);
            if (gezeigt != zelle->text()) abgeschnitten << gezeigt;
            // The cell lies whole inside the strip.
            if (!leiste->viewport()->rect().contains(leiste->visualItemRect(zelle)))
                abgeschnitten << zelle->text() + QStringLiteral(" (außerhalb)");
        }
        // All cut names are collected and listed in one failure message.
        QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QStringLiteral(", "))));
        // Confirms that English names were really loaded, so this row did not measure the German
        // names twice.
        if (sprache == QLatin1String("english")) QCOMPARE(aMonatsNamen[8], QStringLiteral("September"));
    }

    // The weekday row above the days speaks the language of the month strip
    // beside it, Monday first.
    void wochentageInDerSprache_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("wochentage");
        QTest::addColumn<QString>("monat");
        QTest::newRow("deutsch") << false << "Mo. Di. Mi. Do. Fr. Sa. So." << "März";
        QTest::newRow("englisch") << true << "Mon Tue Wed Thu Fri Sat Sun" << "March";
    }
    void wochentageInDerSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, wochentage);
        QFETCH(QString, monat);
        const TEnglisch sprache(englisch);
        TfrmKalender kalender(QStringLiteral("0"));
        kalender.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kalender));
        const QAbstractItemModel* tage =
            kalender.findChild<QCalendarWidget*>(QStringLiteral("Calendar1"))->findChild<QTableView*>()->model();
        QStringList reihe;
        // Row 0 of the day model is the weekday heading; its seven texts, joined by spaces, must
        // start with Monday in the row's language.
        for (int s = 0; s < tage->columnCount(); ++s) reihe << tage->data(tage->index(0, s)).toString();
        QCOMPARE(reihe.join(QLatin1Char(' ')), wochentage);
        // Row 0, column 2 of the strip is March, named in the same language.
        QCOMPARE(text(kalender.findChild<QTableWidget*>(QStringLiteral("grdMonth")), 0, 2), monat);
    }

    void englisch()
    {
        // The catalogue in the test binary folder is applied through TranslateProperties(qApp)
        // before the dialog is built, so the title, the "CW" heading and the today button come up
        // in English.
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        TfrmKalender kalender(QStringLiteral("0"));
        QCOMPARE(kalender.windowTitle(), QStringLiteral("Choose a date"));
        QCOMPARE(text(kalender.findChild<QTableWidget*>("grdKW"), 0, 0), QStringLiteral("CW"));
        QCOMPARE(kalender.findChild<QPushButton*>("btnHeute")->text(), QStringLiteral("Today  [ 31.03.2010 ]"));
    }
};

TARNISEL_TEST_MAIN(TestKalender)
#include "tst_kalender.moc"
