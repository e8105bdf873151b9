// The orders window reaching other subsystems' windows: the appointment of
// an order in the planner's date dialog, and the order's horses and hoof
// records.
#include "../orders_ui/AuftragUiHilfe.h"
#include "TestOrdner.h"
#include "TestDatumsEingabe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uDruckAnfrage.h"
#include "uEinstellungenFenster.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uPdfLauf.h"
#include "uProzess.h"
#include "ufrmMiniEdit.h"
#include "uPferdeFenster.h"
#include "ufrmAuftragPferd.h"
#include "ufrmHufprotokoll.h"
#include "ufrmHufprotokoll1.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QLineEdit>
#include <QTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QToolButton>

namespace {

int zaehle(const QString& sql)
{
    return int(zahl(*DBase, sql));
}

class TKundenProbe : public QWidget, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = "Adressen";
    using QWidget::QWidget;
    bool zeigeId(int id) override
    {
        gezeigt << id;
        return true;
    }
    QList<int> gezeigt;
};
QPointer<TKundenProbe> frmKundenProbe;

}  // namespace

class TestAuftragAktionenFenster : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    std::vector<TDruckAnfrage> m_anfragen;
    TDruckErgebnis m_ergebnis;

    // The orders of June 2025 in the list; the first unbilled and the first
    // billed one of them.
    qint64 offenerAuftrag()
    {
        return zahl(*DBase, QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = 0 AND papierkorb = 0 AND "
                                           "termin >= 45809 AND termin < 45839 AND auftragstyp <> -99 ORDER BY id LIMIT 1"));
    }
    qint64 rechnung()
    {
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = -1, abgerechnetam = 45823, rechnungsnr = "
                                           "'RE4711', nfibu = 0, storniert = NULL WHERE id = %1")
                                .arg(id));
        return id;
    }

    TfrmAuftrag* fenster()
    {
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        return f;
    }

    void waehle(TfrmAuftrag* f, std::initializer_list<qint64> ids)
    {
        f->liste()->lstvAuftraege->clearSelection();
        TListenModell* m = f->liste()->lstvAuftraege->modell();
        for (qint64 id : ids)
            f->liste()->lstvAuftraege->selectionModel()->select(m->index(m->zeileMitId(int(id)), 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f->liste()->lstvAuftraege->selectionModel()->setCurrentIndex(m->index(m->zeileMitId(int(*ids.begin())), 0),
                                                            QItemSelectionModel::NoUpdate);
    }

private Q_SLOTS:
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        installiereTestDialoge();
        m_anfragen.clear();
        m_ergebnis = {};
        setzeDruckDialog([this](const TDruckAnfrage& a, QWidget*) {
            m_anfragen.push_back(a);
            // An invoice that goes out is billed by the print run.
            if (m_ergebnis.rechnungGedruckt)
                for (const aDruckList& e : a.auftraege)
                    DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = -1, rechnungsnr = 'RE%1' "
                                                       "WHERE id = %1")
                                            .arg(e.id));
            return m_ergebnis;
        });
    }
    void cleanup()
    {
        setzeDruckDialog({});
        schliesseAuftragsTest();
    }

    // "&Termin" sets the date of the active horse page; a page without
    // horse link gets one first; a wrong date changes nothing.
    void termin()
    {
        const qint64 id = offenerAuftrag();
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(id);
        const qint64 verbindung = f->pferdVerbindung(f->aktivePostenliste());
        QVERIFY(verbindung > 0);
        auto& d = installiereTestDialoge();
        // The date is typed into the general input dialog.
        registriereEinstellungsFenster();
        tippeDatumBeimNaechstenDialog(QStringLiteral("20.06.2025"));
        f->zeilen()->btnTermin->click();
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT termin FROM vbauftragpferd WHERE nid = %1").arg(verbindung)),
                 qint64(tagesnummerAusDatum(QDate(2025, 6, 20))));
        tippeDatumBeimNaechstenDialog(QStringLiteral("31.02.2025"));
        f->zeilen()->btnTermin->click();
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT termin FROM vbauftragpferd WHERE nid = %1").arg(verbindung)),
                 qint64(tagesnummerAusDatum(QDate(2025, 6, 20))));

        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag WHERE auftragindex = %1").arg(id));
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM vbauftragpferd WHERE nauftragindex = %1").arg(id));
        f->ladeAuftrag(id);
        QCOMPARE(f->pferdVerbindung(f->aktivePostenliste()), qint64(-1));
        tippeDatumBeimNaechstenDialog(QStringLiteral("21.06.2025"));
        f->zeilen()->btnTermin->click();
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
        f->zeilen()->btnPferd->click();
        schliesseDialog();
        f->zeilen()->btnProtokoll2->click();
        QVERIFY2(gesehen.size() >= 2, qPrintable(gesehen.join(QLatin1Char(','))));
        QCOMPARE(gesehen[0], QStringLiteral("frmAuftragPferd"));
        QCOMPARE(gesehen[1].toLongLong(), pferde);
        if (pferde > 0)
            QVERIFY(gesehen.value(2) == QLatin1String("frmHufprotokoll") || gesehen.value(2) == QLatin1String("frmHufprotokoll1"));
    }
};

TARNISEL_TEST_MAIN(TestAuftragAktionenFenster)
#include "tst_auftragaktionenfenster.moc"
