#include "TestMain.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uIni.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uI.h"
#include "uMainForm.h"
#include "uOrdner.h"
#include "uProzess.h"
#include "uSettings.h"
#include "uStart.h"
#include "uUhr.h"

#include <QAction>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

class TArbeitsfenster : public QWidget {
public:
    explicit TArbeitsfenster(QWidget* parent = nullptr) : QWidget(parent) {}
};

}  // namespace

class TestMainForm : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_daten;

private Q_SLOTS:
    void init()
    {
        setzeOrdner(m_daten.path(), QStringLiteral(TARNISEL_BIN_DIR));
        setzeSprachabhaengigeNamen();
        setzeTestUhr(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(heute()));
    }

    void cleanup()
    {
        DBase.reset();
        setzeUrlOeffner({});
    }

    void startOeffnetDieDemoDatenbankMitJournal()
    {
        const QString datei = standardDatenbank();
        QCOMPARE(QFileInfo(datei).fileName(), QStringLiteral("tarnisel_demo.db3"));
        QVERIFY(oeffneFirmenDatenbank(datei));
        QVERIFY(DBase != nullptr);
        QVERIFY(DBase->journalAn());
        QVERIFY(QFileInfo::exists(m_daten.filePath(QStringLiteral("tarnisel_demo.sql"))));
        QVERIFY(MwSt > 0);
    }

    void fehlendeDatenbankWirdGemeldet()
    {
        auto& dialoge = installiereTestDialoge();
        QVERIFY(!oeffneFirmenDatenbank(m_daten.filePath(QStringLiteral("gibtsnicht.db3"))));
        QVERIFY(DBase == nullptr);
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Datenbank-Datei nicht gefunden!")});
    }

    void arbeitsfensterBekommtSeinenTab()
    {
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QPointer<TArbeitsfenster> arbeitsfenster;
        oeffneFenster(arbeitsfenster, QStringLiteral("Pferde"));
        QVERIFY(arbeitsfenster);
        QCOMPARE(fenster.tabLeiste()->count(), 1);
        QCOMPARE(fenster.tabLeiste()->tabText(0), QStringLiteral("Pferde"));
        oeffneFenster(arbeitsfenster, QStringLiteral("Pferde"));
        QCOMPARE(fenster.tabLeiste()->count(), 1);
    }

    void hauptfensterLiestIdBasisUndPuffer()
    {
        TIniDatei ini(sIniDatei);
        ini.schreibeText(QStringLiteral("DB"), QStringLiteral("idBASIS"), QStringLiteral("20000000"));
        ini.schreibeText(QStringLiteral("DB"), QStringLiteral("bOffsetIni"), QStringLiteral("1"));
        QVERIFY(ini.speichere());
        QVERIFY(oeffneFirmenDatenbank(standardDatenbank()));
        TMainForm fenster;
        QCOMPARE(nIdBasis, 20000000);
        QVERIFY(bOffsetIni);
        QVERIFY(!personentypenImPuffer().empty());
        nIdBasis = 0;
        bOffsetIni = false;
    }

    void statusleisteZeigtDasArbeitsdatum()
    {
        TMainForm fenster;
        auto* datum = fenster.findChild<QLabel*>(QStringLiteral("lblArbeitsdatum"));
        QVERIFY(datum);
        QCOMPARE(datum->text(), QStringLiteral("Arbeitsdatum: 05.03.2026"));
    }

    void doppelklickAufsDatumWaehltEinNeuesArbeitsdatum()
    {
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto* datum = fenster.findChild<QLabel*>(QStringLiteral("lblArbeitsdatum"));
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            auto* kalender = dialog->findChild<QCalendarWidget*>(QStringLiteral("Calendar1"));
            QVERIFY(kalender);
            kalender->setSelectedDate(QDate(2026, 3, 20));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        QTest::mouseDClick(datum, Qt::LeftButton);
        QCOMPARE(tdArbeitsdatum.tag, std::uint16_t(20));
        QCOMPARE(datum->text(), QStringLiteral("Arbeitsdatum: 20.03.2026"));
    }

    void hilfeMenueOeffnetDieStartseite()
    {
        QList<QUrl> geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) { geoeffnet << url; return true; });
        TMainForm fenster;
        auto* inhalt = fenster.findChild<QAction*>(QStringLiteral("mnuHilfeInhalt"));
        QVERIFY(inhalt);
        inhalt->trigger();
        QCOMPARE(geoeffnet.size(), 1);
        QVERIFY(geoeffnet.first().toLocalFile().endsWith(QStringLiteral("help/index.html")));
    }
};

TARNISEL_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
