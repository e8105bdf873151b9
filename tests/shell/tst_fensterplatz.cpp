// Where and how large a window opens the first time (no placement stored),
// in the main window at its first size, in German and in English: every
// registered work window and the service window lie inside the work area, in
// its middle, no smaller than their layouts' minimum (as far as the area has
// room); the first steps open at their own size 50, 50 into the work area.
#include "HauptfensterTestHilfe.h"
#include "SpracheTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "uFensterRegeln.h"
#include "uQtUebersetzung.h"
#include "uTranslateBaum.h"
#include "ufrmInitial.h"
#include "ufrmService.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {


QString groesse(const QSize& s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

void sprachZeilen()
{
    QTest::addColumn<QString>("sprache");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("en") << QStringLiteral("en");
}

// What is wrong with the place of a window in its work-area frame.
QStringList platzBefunde(QWidget* form)
{
    QStringList befunde;
    auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (!rahmen) return {QStringLiteral("kein Rahmen im Arbeitsbereich")};
    const QRect bereich = rahmen->mdiArea()->viewport()->rect();
    const QRect lage = rahmen->geometry();
    const QSize rand = rahmen->size() - form->size();
    if (!bereich.contains(lage))
        befunde << QStringLiteral("liegt bei %1, %2 (%3) nicht im Arbeitsbereich (%4)")
                       .arg(lage.x()).arg(lage.y()).arg(groesse(lage.size()), groesse(bereich.size()));
    const QSize platz = bereich.size() - rand;
    const QSize mindestens = form->minimumSizeHint().boundedTo(platz);
    if (form->width() < mindestens.width() || form->height() < mindestens.height())
        befunde << QStringLiteral("ist %1 groß, braucht %2").arg(groesse(form->size()), groesse(mindestens));
    if ((lage.center() - bereich.center()).manhattanLength() > 2)
        befunde << QStringLiteral("nicht in der Mitte: %1, %2").arg(lage.x()).arg(lage.y());
    return befunde;
}

}  // namespace

class TestFensterplatz : public QObject {
    Q_OBJECT
    QTemporaryDir m_daten;

    void oeffneHauptfenster(TMainForm& fenster)
    {
        fenster.resize(990, 650);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
    }

private Q_SLOTS:
    void init()
    {
        meldeHauptkontoAn(m_daten, QDate(2026, 3, 5));
        bErsteSchritte = false;
    }
    void cleanup() { beendeSprachTest(); }

    // Each window opened while the one before is still open, as a user
    // opens them: the area's own placement would put it into a free corner.
    void ersteOeffnung_data() { sprachZeilen(); }
    void ersteOeffnung()
    {
        QFETCH(QString, sprache);
        setzeTestSprache(sprache);
        TMainForm fenster;
        oeffneHauptfenster(fenster);
        QStringList befunde;
        QWidget* vorige = nullptr;
        const auto pruefe = [&](QWidget* form, const QString& titel) {
            QCoreApplication::processEvents();
            speichereBild(form, QStringLiteral("platz_%1_%2.png").arg(titel, sprache).replace(QLatin1Char(' '), QLatin1Char('_')));
            const QStringList b = platzBefunde(form);
            for (const QString& z : b) befunde << titel + QStringLiteral(": ") + z;
            if (vorige) fensterRahmen(vorige)->close();
            vorige = form;
        };
        for (const QString& titel : gebauteFenster()) {
            QWidget* form = oeffneArbeitsfenster(titel);
            QVERIFY2(form, qPrintable(titel));
            pruefe(form, titel);
        }
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuService")));
        QVERIFY(frmService);
        pruefe(frmService, QStringLiteral("Service"));
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }

    void ersteSchritte_data() { sprachZeilen(); }
    void ersteSchritte()
    {
        QFETCH(QString, sprache);
        setzeTestSprache(sprache);
        TMainForm fenster;
        oeffneHauptfenster(fenster);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuErsteSchritte")));
        QVERIFY(frmInitial);
        QVERIFY(QTest::qWaitForWindowExposed(frmInitial));
        speichereBild(frmInitial, QStringLiteral("platz_Erste_Schritte_%1.png").arg(sprache));
        // Its own size, in German and in English: the texts fit it.
        QCOMPARE(frmInitial->size(), QSize(skaliere(697), skaliere(390)));
        QVERIFY(frmInitial->minimumSizeHint().width() <= skaliere(697));
        // 50, 50 into the work area, unless the (small, headless) screen
        // needs it moved to show it whole.
        const QRect schirm = frmInitial->screen()->availableGeometry();
        const QRect ziel(mdiHauptbereich->viewport()->mapToGlobal(QPoint(skaliere(50), skaliere(50))),
                         frmInitial->frameGeometry().size());
        QCOMPARE(frmInitial->pos(), legeAufBildschirm(ziel, {schirm}, ziel).topLeft());
        QVERIFY(schirm.contains(frmInitial->frameGeometry()));
        frmInitial->close();
        QTRY_VERIFY(!frmInitial);
    }
};

TARNISEL_TEST_MAIN(TestFensterplatz)
#include "tst_fensterplatz.moc"
