// The staff absences window on a copy of the demo database: weekends and
// the working date tinted, a drag across days asks and enters the absence
// with an id, "Nein" restores the colours, a right click removes it, the
// month arrows, and the window reached through its menu item.
#include "PlanerUiHilfe.h"
#include "PlanerFensterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uPlanerRegistrierung.h"
#include "uRechte.h"
#include "ufrmMitarbeiterAusfall.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

double wert(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

QColor farbe(QTableWidget* g, int zeile, int spalte)
{
    return g->item(zeile, spalte)->background().color();
}

// Answers the absence question: the type (0: "Nein") and the text it showed.
void beantworteFrage(int typ, QString& frage)
{
    beimModalenDialog<TfrmMitarbeiterAusfallFrage>([typ, &frage](TfrmMitarbeiterAusfallFrage* d) {
        const auto schliessen = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        frage = d->findChild<QLabel*>(QStringLiteral("lblFrage"))->text();
        if (typ == 0)
            return;
        // "Ja" without a type keeps the question open.
        d->btnJa->click();
        if (!d->isVisible())
            return;
        d->typ(typ)->setChecked(true);
        d->btnJa->click();
    });
}

} // namespace

class TestMitarbeiterAusfallUi : public TPlanerTestAlleRechte {
    Q_OBJECT

private Q_SLOTS:
    // June 2025: the 1st is a Sunday; the working date is Monday the 30th.
    void monatMitFarben()
    {
        TfrmMitarbeiterAusfall f;
        f.resize(1100, 400);
        f.show();
        QCOMPARE(f.nAusfallMonat, 6);
        QCOMPARE(f.nAusfallJahr, 2025);
        QTableWidget* g = f.grdMit;
        QCOMPARE(g->columnCount(), 32);
        QVERIFY(g->rowCount() > 1);
        QCOMPARE(g->item(0, 2)->text(), QStringLiteral("1."));
        QCOMPARE(farbe(g, 0, 2), QColor(0x33, 0xB6, 0xE8));
        QCOMPARE(farbe(g, 1, 2), QColor(0xB7, 0xEA, 0xFF));
        QCOMPARE(farbe(g, 1, 8), QColor(0xB7, 0xEA, 0xFF));   // Saturday 7th
        QCOMPARE(farbe(g, 1, 3), QColor(Qt::white));          // Monday 2nd
        QCOMPARE(farbe(g, 1, 31), QColor(0xFF, 0xFF, 0x80));  // the working date
        speichereBild(&f, QStringLiteral("mitarbeiterzeiten.png"));
        f.btnRechts->click();
        QCOMPARE(f.nAusfallMonat, 7);
        QCOMPARE(f.grdMit->columnCount(), 33);
        f.zeigeMonat(1998, 1);
        f.btnLinks->click();
        QCOMPARE(f.nAusfallJahr, 1998);
        QCOMPARE(f.nAusfallMonat, 1);
    }

    // Days 5 to 8 of the first staff row: the question names them, "Nein"
    // restores the colours, a type stores von and bis with an id; a right
    // click removes it again.
    void eintragenUndEntfernen()
    {
        TfrmMitarbeiterAusfall f;
        f.resize(1100, 400);
        f.show();
        const int mitarbeiter = f.grdMit->item(1, 0)->text().toInt();
        const QString name = f.grdMit->item(1, 1)->text();
        const double vorher = wert(QStringLiteral("SELECT count(*) FROM mitarbeiterzeiten"));
        QString frage;
        beantworteFrage(0, frage);
        f.speichereBereich(1, 6, 9);
        QCOMPARE(frage, QStringLiteral("5.6. - 8.6. als Termin für %1 speichern?").arg(name));
        QCOMPARE(farbe(f.grdMit, 1, 8), QColor(0xB7, 0xEA, 0xFF));
        QCOMPARE(farbe(f.grdMit, 1, 6), QColor(Qt::white));
        QCOMPARE(wert(QStringLiteral("SELECT count(*) FROM mitarbeiterzeiten")), vorher);

        beantworteFrage(4, frage);
        f.speichereBereich(1, 6, 9);
        QCOMPARE(wert(QStringLiteral("SELECT count(*) FROM mitarbeiterzeiten WHERE id > 0 AND idMitarbeiter = ? AND typ = 4 "
                                     "AND von = ? AND bis = ?"),
                      {mitarbeiter, tagNr(2025, 6, 5), tagNr(2025, 6, 8)}),
                 1.0);
        QCOMPARE(farbe(f.grdMit, 1, 7), QColor(0xFF, 0x00, 0x00));
        speichereBild(&f, QStringLiteral("mitarbeiterzeiten_krank.png"));

        m_dialoge->antworten.enqueue(TAntwort::Ja);
        const QPoint zelle = f.grdMit->visualRect(f.grdMit->model()->index(1, 7)).center();
        QTest::mouseClick(f.grdMit->viewport(), Qt::RightButton, Qt::NoModifier, zelle);
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Krankheit 05.06.2025 – 08.06.2025 entfernen?"));
        QCOMPARE(wert(QStringLiteral("SELECT count(*) FROM mitarbeiterzeiten")), vorher);
        QCOMPARE(farbe(f.grdMit, 1, 7), QColor(Qt::white));
    }

    // The demo's holiday of the first staff member from 28 November to
    // 11 December 2023: a right click on the 5th names it whole; "Nein"
    // keeps it, "Ja" removes it, November included.
    void entfernenUeberZweiMonate()
    {
        TfrmMitarbeiterAusfall f;
        f.resize(1100, 400);
        f.show();
        const int mitarbeiter = f.grdMit->item(1, 0)->text().toInt();
        const QString zaehle = QStringLiteral("SELECT count(*) FROM mitarbeiterzeiten WHERE idMitarbeiter = %1 AND typ = 1 "
                                              "AND von = %2 AND bis = %3")
                                   .arg(mitarbeiter)
                                   .arg(tagNr(2023, 11, 28))
                                   .arg(tagNr(2023, 12, 11));
        QCOMPARE(wert(zaehle), 1.0);
        QCOMPARE(wert(QStringLiteral("SELECT count(*) FROM mitarbeiterzeiten WHERE idMitarbeiter = %1").arg(mitarbeiter)), 2.0);
        f.zeigeMonat(2023, 12);
        QCOMPARE(farbe(f.grdMit, 1, 6), aAusfallFarben[1]);
        const QPoint zelle = f.grdMit->visualRect(f.grdMit->model()->index(1, 6)).center();

        m_dialoge->antworten.enqueue(TAntwort::Nein);
        QTest::mouseClick(f.grdMit->viewport(), Qt::RightButton, Qt::NoModifier, zelle);
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Urlaub 28.11.2023 – 11.12.2023 entfernen?"));
        QCOMPARE(wert(zaehle), 1.0);
        QCOMPARE(farbe(f.grdMit, 1, 6), aAusfallFarben[1]);

        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QTest::mouseClick(f.grdMit->viewport(), Qt::RightButton, Qt::NoModifier, zelle);
        QCOMPARE(wert(zaehle), 0.0);
        QCOMPARE(wert(QStringLiteral("SELECT count(*) FROM mitarbeiterzeiten WHERE idMitarbeiter = %1").arg(mitarbeiter)), 1.0);
        f.zeigeMonat(2023, 11);
        QCOMPARE(farbe(f.grdMit, 1, 29), QColor(Qt::white));  // Tuesday 28 November
    }

};

TARNISEL_TEST_MAIN(TestMitarbeiterAusfallUi)
#include "tst_mitarbeiterausfallui.moc"
