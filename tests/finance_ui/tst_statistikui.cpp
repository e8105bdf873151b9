// The statistics window on the demo database: each opener with its preset
// type and year, the rights of the billing module, the choices that stick,
// the year arrows at both ends, printing on a PDF printer and without a
// usable one, the picture on the clipboard, and every statistic drawn.
#include "StatistikFensterTestHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestPdfDrucker.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uKontext.h"
#include "uRechte.h"
#include "uReportDrucker.h"
#include "uSettings.h"
#include "ufrmKasse.h"
#include "ufrmStatistik.h"

#include <QAbstractBarSeries>
#include <QAbstractAxis>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QValueAxis>

// Needed so that QTest::addColumn and QFETCH can carry TStatistikArt in the data rows.
Q_DECLARE_METATYPE(TStatistikArt)

namespace {

// True when the chart's first series is a line series; an empty chart counts as bars.
bool istLinie(TfrmStatistik* f)
{
    const QList<QAbstractSeries*> reihen = f->AABsoftGraph1->chart()->series();
    return !reihen.isEmpty() && qobject_cast<QLineSeries*>(reihen.front());
}

// Title of the first axis with the given orientation, or an empty string if there is none.
QString achsenTitel(TfrmStatistik* f, Qt::Orientation richtung)
{
    const QList<QAbstractAxis*> achsen = f->AABsoftGraph1->chart()->axes(richtung);
    return achsen.isEmpty() ? QString() : achsen.front()->titleText();
}

}  // namespace

class TestStatistikUi : public TStatistikFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // Opening again while open only brings it up: statistic and year stay.
    void zweitesOeffnenAendertNichts()
    {
        // Registers the finance windows so the command "Statistik" can be resolved.
        registriereFinanzFenster();
        // The argument is type and year separated by a semicolon: statistic 3 for 2024.
        QVERIFY(fuehreBefehlAus(QStringLiteral("Statistik"), QStringLiteral("3;2024")));
        TfrmStatistik* f = fenster();
        // A second command with another preset must return the same window with statistic 3 and
        // year 2024 unchanged.
        QVERIFY(fuehreBefehlAus(QStringLiteral("Statistik"), QStringLiteral("4;2022")));
        QCOMPARE(fenster(), f);
        QCOMPARE(f->cmbStat->currentIndex(), 3);
        QCOMPARE(f->cmbJahr->currentText(), QStringLiteral("2024"));
        // The preset counts at the next creation.
        f->schliesseFenster();
        // Lets the closing take effect before the window is opened again.
        QApplication::processEvents();
        QVERIFY(oeffne());
        QCOMPARE(fenster()->cmbStat->currentIndex(), 4);
        QCOMPARE(fenster()->cmbJahr->currentText(), QStringLiteral("2022"));
    }

    // The orders window's "Statistik" while its year reads "* Alle *" opens
    // the statistics on the working year instead of failing on the text.
    void ohneJahrOeffnetImArbeitsjahr()
    {
        registriereFinanzFenster();
        // A stored year of 2022 is set so the test shows that the working date's year wins, not
        // this stored year.
        nStatistikJahr = 2022;
        QVERIFY(fuehreBefehlAus(QStringLiteral("Statistik"), TSeitenKontext{QStringLiteral("3"), QStringLiteral("* Alle *")}.text()));
        QVERIFY(fenster());
        QCOMPARE(fenster()->cmbStat->currentIndex(), 3);
        QCOMPARE(fenster()->cmbJahr->currentText(), QString::number(tdArbeitsdatum.jahr));
    }

    // The cash book's "S" opens the profitability of its year.
    void ausDerKasse()
    {
        auto* kasse = qobject_cast<TfrmKasse*>(oeffneArbeitsfenster(kFensterKasse));
        QVERIFY(kasse);
        // The cash book's year is handed on to the statistics window, which opens on
        // profitability.
        kasse->cmbJahr->setCurrentText(QStringLiteral("2024"));
        kasse->btnStatistik->click();
        QVERIFY(fenster());
        QCOMPARE(fenster()->cmbStat->currentIndex(), int(TStatistikArt::Rentabilitaet));
        QCOMPARE(fenster()->cmbJahr->currentText(), QStringLiteral("2024"));
        kasse->schliesseFenster();
    }

    void ohneRechtKeinFenster()
    {
        // Only bit 0 is set, so the billing right is missing: no window opens and one "Keine
        // Berechtigung" message is shown.
        nRechte = 1 << 0;  // horses only
        auto& dialoge = installiereTestDialoge();
        QVERIFY(!oeffneArbeitsfenster(kFensterStatistik));
        QVERIFY(!fenster());
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY(dialoge.texte().front().startsWith(QStringLiteral("Keine Berechtigung")));
    }

    // The type picked is kept (not the payment behaviour's); the line style
    // stays for every statistic picked later.
    void auswahlBleibt()
    {
        TfrmStatistik* f = oeffne();
        QVERIFY(f);
        QVERIFY(!istLinie(f));
        // setCurrentIndex does not emit activated, which only user input does, so the signal is
        // emitted by hand to run the window's handler.
        f->cmbAnzeige->setCurrentIndex(1);
        Q_EMIT f->cmbAnzeige->activated(1);
        QVERIFY(istLinie(f));
        f->cmbStat->setCurrentIndex(5);
        Q_EMIT f->cmbStat->activated(5);
        // The picked type 5 is stored in nStatistikTyp.
        QCOMPARE(nStatistikTyp, quint8(5));
        QVERIFY(istLinie(f));
        f->cmbStat->setCurrentIndex(int(TStatistikArt::Zahlungsmoral));
        Q_EMIT f->cmbStat->activated(int(TStatistikArt::Zahlungsmoral));
        // Picking the payment behaviour leaves the stored type at 5.
        QCOMPARE(nStatistikTyp, quint8(5));
        QCOMPARE(nStatistikJahr, quint16(2025));
    }

    void jahrespfeile()
    {
        TfrmStatistik* f = oeffne();
        QVERIFY(f);
        auto* zurueck = f->findChild<QToolButton*>(QStringLiteral("UpDown1Zurueck"));
        auto* vor = f->findChild<QToolButton*>(QStringLiteral("UpDown1Vor"));
        // One step back from the opening year lands on 2024.
        zurueck->click();
        QCOMPARE(f->cmbJahr->currentText(), QStringLiteral("2024"));
        // Index 0 is the all-years entry; back stays there and gewaehltesJahr reports 0.
        f->cmbJahr->setCurrentIndex(0);
        zurueck->click();
        QCOMPARE(f->cmbJahr->currentIndex(), 0);
        QCOMPARE(f->gewaehltesJahr(), 0);
        // Forward from all years goes to the first real year, 1998; forward from the last entry,
        // 2027, stays put.
        vor->click();
        QCOMPARE(f->cmbJahr->currentText(), QStringLiteral("1998"));
        f->cmbJahr->setCurrentIndex(f->cmbJahr->count() - 1);
        vor->click();
        QCOMPARE(f->cmbJahr->currentText(), QStringLiteral("2027"));
    }

    void andereSpracheNurBalken()
    {
        // Outside German the display choice is hidden and a line choice set in code is ignored:
        // bars are drawn.
        sSpracheKurz = QStringLiteral("en");
        TfrmStatistik* f = oeffne();
        QVERIFY(f);
        QVERIFY(!f->cmbAnzeige->isVisible());
        f->cmbAnzeige->setCurrentIndex(1);
        f->zeigeStatistik();
        QVERIFY(!istLinie(f));
    }

    void druckenAufPdfDrucker()
    {
        const QString pdf = m_ordner.filePath(QStringLiteral("statistik.pdf"));
        // The old PDF is removed so the file read below can only come from this print.
        QFile::remove(pdf);
        setzePdfDrucker(pdf);
        TfrmStatistik* f = oeffne();
        QVERIFY(f);
        auto& dialoge = installiereTestDialoge();
        f->btnPrint->click();
        QVERIFY(dialoge.texte().isEmpty());
        QFile datei(pdf);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        // A page object may be followed by a newline, a space or ">", so all three forms are
        // counted and must add up to exactly one page; "/Type /Pages" matches none of them.
        QCOMPARE(inhalt.count(QByteArrayLiteral("/Type /Page\n")) + inhalt.count(QByteArrayLiteral("/Type /Page ")) +
                     inhalt.count(QByteArrayLiteral("/Type /Page>")),
                 1);
        QVERIFY(inhalt.size() > 5000);
    }

    void druckenOhneDrucker()
    {
        // One printer name whose factory returns nullptr, so druckeDiagramm fails with the one
        // message about a missing printer.
        setzeDruckerQuelle({QStringLiteral("Microsoft XPS Document Writer")}, [](const QString&) { return nullptr; });
        TfrmStatistik* f = oeffne();
        QVERIFY(f);
        auto& dialoge = installiereTestDialoge();
        QVERIFY(!f->druckeDiagramm());
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Kein gültiger Drucker installiert!")});
    }

    void zwischenablage()
    {
        TfrmStatistik* f = oeffne();
        QVERIFY(f);
        // Cleared first, so the picture found afterwards must come from the button.
        QApplication::clipboard()->clear();
        f->btnClipboard->click();
        const QPixmap bild = QApplication::clipboard()->pixmap();
        QVERIFY(!bild.isNull());
        // The pixmap size is divided by its device pixel ratio so it compares in logical pixels
        // with the chart widget.
        QCOMPARE(bild.size() / bild.devicePixelRatio(), f->AABsoftGraph1->size());
    }

    // Every statistic over the demo data for all years: columns, axis
    // headers (the value axis titled by its unit: the main currency, days,
    // a count), a legend, and nothing of the window cut.
    void jedeStatistikGezeichnet_data()
    {
        QTest::addColumn<TStatistikArt>("art");
        QTest::addColumn<QString>("einheit");
        // One row per statistic from 0 up to kAnzahlStatistiken - 1, with its expected value-axis
        // title: "Anzahl" for the three counting statistics, "Tage" for payment behaviour,
        // otherwise "Euro".
        for (int e = 0; e < kAnzahlStatistiken; ++e) {
            const auto art = TStatistikArt(e);
            const bool stueck = art == TStatistikArt::Leistungen || art == TStatistikArt::Artikel ||
                                art == TStatistikArt::Gruppen;
            QTest::newRow(qPrintable(QStringLiteral("statistik-%1").arg(e)))
                << art << (stueck ? QStringLiteral("Anzahl")
                                  : art == TStatistikArt::Zahlungsmoral ? QStringLiteral("Tage") : QStringLiteral("Euro"));
        }
    }

    void jedeStatistikGezeichnet()
    {
        QFETCH(TStatistikArt, art);
        QFETCH(QString, einheit);
        // The demo orders carry no group lines; two orders get one.
        if (art == TStatistikArt::Gruppen)
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindauftrag (id, auftragindex, typ, bezeichnung) "
                                               "SELECT 900000 + id, id, 0, 'Beschlag komplett' FROM auftrag LIMIT 2"));
        TfrmStatistik* f = oeffne();
        QVERIFY(f);
        // Index 0 selects all years, so every statistic covers the whole demo data.
        f->cmbJahr->setCurrentIndex(0);
        f->cmbStat->setCurrentIndex(int(art));
        Q_EMIT f->cmbStat->activated(int(art));
        QVERIFY2(f->tabelle().spalten() > 0, qPrintable(statistikName(art)));
        QVERIFY(!f->AABsoftGraph1->chart()->title().isEmpty());
        QVERIFY(!achsenTitel(f, Qt::Horizontal).isEmpty());
        QCOMPARE(achsenTitel(f, Qt::Vertical), einheit);
        QVERIFY(f->AABsoftGraph1->chart()->legend()->isVisible());
        // Every value-axis label is a different whole number.
        const auto* yAchse = qobject_cast<QValueAxis*>(f->AABsoftGraph1->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(yAchse);
        QSet<QString> beschriftungen;
        // Tick i sits at min + i * (max - min) / (tickCount - 1), rounded to whole numbers; with
        // min 0, max 2 and 5 ticks the 0.5 steps round to repeated labels, and the set comes out
        // smaller than the tick count.
        for (int i = 0; i < yAchse->tickCount(); ++i)
            beschriftungen.insert(QString::number(
                yAchse->min() + i * (yAchse->max() - yAchse->min()) / (yAchse->tickCount() - 1), 'f', 0));
        QCOMPARE(beschriftungen.size(), yAchse->tickCount());
        // Lets the chart finish laying out before the picture is checked.
        QApplication::processEvents();
        const QStringList maengel = pruefeBild(f, QStringLiteral("statistik-%1.png").arg(int(art)),
                                               {QStringLiteral("cmbStat"), QStringLiteral("cmbJahr"),
                                                QStringLiteral("btnPrint"), QStringLiteral("btnClipboard")});
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QLatin1Char('\n'))));
    }

    // The months of one year carry German month names.
    void monatsnamen()
    {
        TfrmStatistik* f = oeffne();
        QVERIFY(f);
        f->cmbStat->setCurrentIndex(int(TStatistikArt::Rentabilitaet));
        f->cmbJahr->setCurrentText(QStringLiteral("2024"));
        // The year is set first, so the emitted activated redraws profitability for 2024 with one
        // category per month.
        Q_EMIT f->cmbStat->activated(int(TStatistikArt::Rentabilitaet));
        auto* achse = qobject_cast<QBarCategoryAxis*>(f->AABsoftGraph1->chart()->axes(Qt::Horizontal).front());
        QVERIFY(achse);
        QCOMPARE(achse->categories().size(), 12);
        // Index 2 is the third month, shown with its German abbreviation.
        QCOMPARE(achse->categories().at(2), QStringLiteral("Mär"));
        QCOMPARE(achse->categories().at(11), QStringLiteral("Dez"));
        QCOMPARE(achse->titleText(), QStringLiteral("Monate"));
        speichereBild(f, QStringLiteral("statistik-rentabilitaet-2024.png"));
    }
};

TARNISEL_TEST_MAIN(TestStatistikUi)
#include "tst_statistikui.moc"
