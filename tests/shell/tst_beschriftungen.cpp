// Nothing cut: every work window, opened on the demo in the main window at
// its first size and at 1600 x 1000, in its list and its detail view, shows
// each label's text whole.
#include "HauptfensterTestHilfe.h"
#include "TestBeschriftung.h"
#include "TestBild.h"
#include "TestMain.h"
#include "loginU.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uFormMasterDetail.h"
#include "uMainForm.h"
#include "uQtUebersetzung.h"
#include "ufrmAuftragNeu.h"
#include "ufrmBesitzerNeu.h"
#include "ufrmKalender.h"
#include "ufrmKennwort.h"
#include "ufrmLogin.h"
#include "ufrmMandanten.h"
#include "ufrmMiniEdit.h"
#include "ufrmPferdNeu.h"

#include <functional>

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

void warteAufAnzeige(TMainForm& fenster)
{
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
}

QString bildName(const QString& titel, const QSize& groesse, const char* ansicht)
{
    QString name = titel;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return QStringLiteral("beschriftung_%1_%2x%3_%4.png").arg(name).arg(groesse.width()).arg(groesse.height()).arg(QLatin1String(ansicht));
}

// A title bar's icon and its buttons (minimise, maximise, close).
constexpr int kTitelKnoepfe = 120;

}  // namespace

Q_DECLARE_METATYPE(std::function<QWidget*()>)

class TestBeschriftungen : public QObject {
    Q_OBJECT
    QTemporaryDir m_daten;

    // Every label of the window and, for a list-and-detail window, of its
    // other view.
    static QStringList pruefe(QWidget* form, const QString& titel, const QSize& groesse)
    {
        QCoreApplication::processEvents();
        speichereBild(form, bildName(titel, groesse, "erste"));
        QStringList befunde = abgeschnitteneBeschriftungen(form);
        if (auto* md = qobject_cast<TFormMasterDetail*>(form)) {
            if (md->nAnsicht == 0)
                md->zeigeListenAnsicht();
            else
                md->zeigeDetailAnsicht();
            QCoreApplication::processEvents();
            speichereBild(form, bildName(titel, groesse, "zweite"));
            befunde += abgeschnitteneBeschriftungen(form);
        }
        if (!befunde.isEmpty())
            befunde << QStringLiteral("Fenster %1 x %2, braucht mindestens %3 x %4")
                           .arg(form->width()).arg(form->height()).arg(form->minimumSizeHint().width()).arg(form->minimumSizeHint().height());
        for (QString& befund : befunde) befund.prepend(titel + QStringLiteral(" ") + QString::number(groesse.width()) + QStringLiteral(": "));
        return befunde;
    }

private Q_SLOTS:
    void init()
    {
        bereiteHauptfensterTestVor(m_daten, QDate(2026, 3, 5));
        ladeStartIni();
        bereiteDatenbankPfadVor();
        QVERIFY(anmelden(sLoginDatum, sHauptkonto, QString(), {}));
        autoaktuell = false;
        // Qt's own buttons in German, as the program shows them.
        ladeQtUebersetzung(QStringLiteral("de"));
    }
    void cleanup()
    {
        DBase.reset();
        leereRegister();
    }

    void keinTextAbgeschnitten_data()
    {
        QTest::addColumn<QSize>("groesse");
        // The main window's first size; the headless screen is smaller.
        QTest::newRow("erste Größe") << QSize(990, 650);
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
    }
    void keinTextAbgeschnitten()
    {
        QFETCH(QSize, groesse);
        TMainForm fenster;
        fenster.resize(groesse);
        warteAufAnzeige(fenster);
        QCOMPARE(fenster.size(), groesse);
        const QStringList titel = gebauteFenster();
        QVERIFY(titel.size() >= 6);
        QStringList befunde;
        for (const QString& t : titel) {
            QWidget* form = oeffneArbeitsfenster(t);
            QVERIFY2(form, qPrintable(t));
            befunde += pruefe(form, t, fenster.size());
            if (auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget())) rahmen->close();
            else form->close();
            QCoreApplication::processEvents();
        }
        for (const QString& befund : std::as_const(befunde)) qWarning("%s", qPrintable(befund));
        QCOMPARE(befunde.size(), 0);
    }

    // The dialogs at the size they open with; the title bar needs room for
    // the title and its three buttons as well.
    void dialogeZeigenAllesGanz_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("erzeuge");
        QTest::newRow("Anmeldung") << std::function<QWidget*()>([] { return new TfrmLogin; });
        QTest::newRow("Kennwort") << std::function<QWidget*()>([] { return new TfrmKennwort; });
        QTest::newRow("neuer Kunde") << std::function<QWidget*()>([] { return new TfrmBesitzerNeu; });
        QTest::newRow("neues Pferd") << std::function<QWidget*()>([] { return new TfrmPferdNeu; });
        QTest::newRow("neuer Vorgang") << std::function<QWidget*()>([] { return new TfrmAuftragNeu; });
        QTest::newRow("Mandanten") << std::function<QWidget*()>([] { return new TfrmMandanten; });
        QTest::newRow("Kalender") << std::function<QWidget*()>([] { return new TfrmKalender(QStringLiteral("05.03.2026")); });
        QTest::newRow("Notiz") << std::function<QWidget*()>([] { return new TfrmMiniEdit; });
    }
    void dialogeZeigenAllesGanz()
    {
        QFETCH(std::function<QWidget*()>, erzeuge);
        std::unique_ptr<QWidget> dialog(erzeuge());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCoreApplication::processEvents();
        speichereBild(dialog.get(), QStringLiteral("dialog_%1.png").arg(QString::fromUtf8(QTest::currentDataTag())));
        QStringList befunde = abgeschnitteneBeschriftungen(dialog.get());
        const int titel = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + kTitelKnoepfe;
        if (titel > dialog->width())
            befunde << QStringLiteral("Titel \"%1\" (braucht %2, hat %3)")
                           .arg(dialog->windowTitle(), QString::number(titel), QString::number(dialog->width()));
        for (const QString& befund : std::as_const(befunde)) qWarning("%s", qPrintable(befund));
        QCOMPARE(befunde.size(), 0);
    }
};

TARNISEL_TEST_MAIN(TestBeschriftungen)
#include "tst_beschriftungen.moc"
