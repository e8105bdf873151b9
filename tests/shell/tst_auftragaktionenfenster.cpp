// The orders window reaching other subsystems' windows: the appointment of
// an order in the planner's date dialog, and the order's horses and hoof
// records.
#include "../data/DBTestHilfe.h"
#include "AuftragFensterTestHilfe.h"
#include "TestOrdner.h"
#include "TestDatumsEingabe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uEinstellungenFenster.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uPferdeFenster.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragPferd.h"
#include "ufrmHufprotokoll.h"
#include "ufrmHufprotokoll1.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>

namespace {

int zaehle(const QString& sql)
{
    return int(zahl(*DBase, sql));
}

}  // namespace

class TestAuftragAktionenFenster : public TAuftragsFensterTest {
    Q_OBJECT

private Q_SLOTS:
    void init() { richteAuftragsFensterEin(); }
    void cleanup() { raeumeAuftragsFensterAuf(); }

    // "&Termin" sets the date of the active horse page; a page without
    // horse link gets one first; a wrong date changes nothing.
    void termin()
    {
        const qint64 id = offenerAuftrag();
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(id);
        const qint64 verbindung = f->zeilen()->pferdVerbindung(f->zeilen()->aktivePostenliste());
        QVERIFY(verbindung > 0);
        auto& d = installiereTestDialoge();
        // The date is typed into the general input dialog.
        registriereEinstellungsFenster();
        tippeDatumBeimNaechstenDialog(QStringLiteral("20.06.2025"));
        kindMitName<QPushButton>(f->zeilen(), "btnTermin")->click();
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT termin FROM vbauftragpferd WHERE nid = %1").arg(verbindung)),
                 qint64(tagesnummerAusDatum(QDate(2025, 6, 20))));
        tippeDatumBeimNaechstenDialog(QStringLiteral("31.02.2025"));
        kindMitName<QPushButton>(f->zeilen(), "btnTermin")->click();
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT termin FROM vbauftragpferd WHERE nid = %1").arg(verbindung)),
                 qint64(tagesnummerAusDatum(QDate(2025, 6, 20))));

        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag WHERE auftragindex = %1").arg(id));
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM vbauftragpferd WHERE nauftragindex = %1").arg(id));
        f->ladeAuftrag(id);
        QCOMPARE(f->zeilen()->pferdVerbindung(f->zeilen()->aktivePostenliste()), qint64(-1));
        tippeDatumBeimNaechstenDialog(QStringLiteral("21.06.2025"));
        kindMitName<QPushButton>(f->zeilen(), "btnTermin")->click();
        QCOMPARE(zaehle(QStringLiteral("SELECT COUNT(*) FROM vbauftragpferd WHERE nauftragindex = %1 AND termin = %2")
                            .arg(id)
                            .arg(tagesnummerAusDatum(QDate(2025, 6, 21)))),
                 1);
    }

    // "&Pferd(e)" opens the horses of the order, "&Hufprotokoll" the protocol
    // of its horse (through the choice when it has several).
    void pferdeUndHufprotokoll()
    {
        registrierePferdeFenster();
        // The test runs as a user who may open the horse dialogs.
        setzeRechtePruefung([](TModul) { return true; });
        const auto zuruecksetzen = qScopeGuard([] { setzeRechtePruefung({}); });
        const qint64 id = offenerAuftrag();
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(id);
        const qint64 pferde = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM vbauftragpferd WHERE nauftragindex = %1 "
                                                          "AND npferdindex > 0").arg(id));
        QStringList gesehen;
        const auto schliesseDialog = [&gesehen] {
            QTimer::singleShot(0, [&gesehen] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                        gesehen << d->objectName();
                        if (auto* pferde = qobject_cast<TfrmAuftragPferd*>(d))
                            gesehen << QString::number(pferde->lstvZiel->topLevelItemCount());
                        d->reject();
                        return;
                    }
            });
        };
        schliesseDialog();
        kindMitName<QPushButton>(f->zeilen(), "btnPferd")->click();
        schliesseDialog();
        kindMitName<QPushButton>(f->zeilen(), "btnProtokoll2")->click();
        QVERIFY2(gesehen.size() >= 2, qPrintable(gesehen.join(QLatin1Char(','))));
        QCOMPARE(gesehen[0], QStringLiteral("frmAuftragPferd"));
        QCOMPARE(gesehen[1].toLongLong(), pferde);
        if (pferde > 0)
            QVERIFY(gesehen.value(2) == QLatin1String("frmHufprotokoll") || gesehen.value(2) == QLatin1String("frmHufprotokoll1"));
    }
};

TARNISEL_TEST_MAIN(TestAuftragAktionenFenster)
#include "tst_auftragaktionenfenster.moc"
