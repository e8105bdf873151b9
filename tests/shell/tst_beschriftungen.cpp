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

}  // namespace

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
        QTest::newRow("erste Größe") << QSize();
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
    }
    void keinTextAbgeschnitten()
    {
        QFETCH(QSize, groesse);
        TMainForm fenster;
        if (groesse.isValid()) fenster.resize(groesse);
        warteAufAnzeige(fenster);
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
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }
};

TARNISEL_TEST_MAIN(TestBeschriftungen)
#include "tst_beschriftungen.moc"
