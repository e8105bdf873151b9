// A click into an editable box of a record window and out again changes
// nothing: one table over the boxes of the horses, stables, staff,
// suppliers, customers, articles and services windows (their subsystems'
// windows together, hence here). The record holds a text of the box's list,
// as listed or in other letter case; Qt picks that entry by itself when the
// focus leaves the box. The record stays unchanged, its category keeps its
// colour and leaving it asks nothing. A choice from the list marks it.
// Nor does a choice that leaves the value as it was: the entry a box shows
// chosen again, the radio button already chosen clicked, the date shown
// taken again from the calendar.
#include "../controls/ControlsTestHilfe.h"
#include "DemoFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uFarben.h"
#include "ufrmArtikel.h"
#include "ufrmBesitzer.h"
#include "ufrmLeistungen.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "pferdU.h"
#include "uDatum.h"
#include "uDetailFelder.h"
#include "ufrmKalender.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>

namespace {

using TKlickFensterBau = std::function<TFormMasterDetail*()>;
// Brings the record `id` to the state the row starts from.
using TVorbereitung = std::function<void(int id)>;

void klickeKlickInsFeld(QWidget* w)
{
    holeNachVorn(w);
    auto* combo = qobject_cast<QComboBox*>(w);
    QTest::mouseClick(combo && combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit()) : w, Qt::LeftButton);
}

QColor farbeKlickInsFeld(const QWidget* fenster)
{
    return kindMitName<QLabel>(fenster, "lblFarbe")->palette().color(QPalette::Window);
}

}  // namespace

Q_DECLARE_METATYPE(TKlickFensterBau)
Q_DECLARE_METATYPE(TVorbereitung)

class TestKlickInsFeld : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QPointer<TFormMasterDetail> m_fenster;
    TTestDialoge* m_dialoge = nullptr;

    bool zeige(int id)
    {
        if (auto* stamm = qobject_cast<TStammFenster*>(m_fenster))
            return stamm->zeigeDatensatz(id);
        return qobject_cast<TfrmBesitzer*>(m_fenster)->zeigeBesitzer(id);
    }

private Q_SLOTS:
    void init() { m_dialoge = bereiteDemoFensterVor(m_ordner); }
    void cleanup() { schliesseDemoFenster(m_fenster); }

    void klickAendertNichts_data()
    {
        QTest::addColumn<TKlickFensterBau>("bau");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("feld");    // the box ...
        QTest::addColumn<QString>("weiter");  // ... and the field clicked after it
        QTest::addColumn<bool>("klein");      // the stored text in small letters

        struct TFall {
            const char* name;
            TKlickFensterBau bau;
            const char* tabelle;
            const char* spalte;
            const char* feld;
            const char* weiter;
        };
        const TFall faelle[] = {
            {"Pferd, Haltung", [] { return new TfrmPferde; }, "pferd", "haltung", "cmbHaltung", "editName"},
            {"Pferd, Farbe", [] { return new TfrmPferde; }, "pferd", "farbe", "cmbFarbe", "editName"},
            {"Stall, Anrede", [] { return new TfrmStall; }, "stall", "anrede", "cmbAnrede", "editName"},
            {"Mitarbeiter, Anrede", [] { return new TfrmMitarbeiter; }, "mitarbeiter", "anrede", "cmbAnrede", "editName"},
            {"Lieferant, Anrede", [] { return new TfrmLieferant; }, "lieferant", "anrede", "cmbAnrede", "editName"},
            {"Kunde, Anrede", [] { return new TfrmBesitzer; }, "besitzer", "anrede", "cmbAnrede", "editName"},
            {"Artikel, Kategorie", [] { return new TfrmArtikel; }, "artikel", "s_kat_u_farbe", "cmbKategorie",
             "editBezeichnung"},
            {"Leistung, Kategorie", [] { return new TfrmLeistungen; }, "leistungen", "s_kat_u_farbe", "cmbKategorie",
             "editBezeichnung"},
        };
        for (const TFall& f : faelle)
            for (const bool klein : {false, true})
                QTest::addRow("%s%s", f.name, klein ? ", klein geschrieben" : "")
                    << f.bau << QString::fromLatin1(f.tabelle) << QString::fromLatin1(f.spalte)
                    << QString::fromLatin1(f.feld) << QString::fromLatin1(f.weiter) << klein;
    }
    void klickAendertNichts()
    {
        QFETCH(TKlickFensterBau, bau);
        QFETCH(QString, tabelle);
        QFETCH(QString, spalte);
        QFETCH(QString, feld);
        QFETCH(QString, weiter);
        QFETCH(bool, klein);

        const bool kategorie = spalte == QLatin1String("s_kat_u_farbe");
        const QString eintrag = kategorie ? QStringLiteral("Huf") : QString();
        const QString gelistet = tabelle == QLatin1String("pferd") || tabelle == QLatin1String("besitzer")
                                     ? QStringLiteral("papierkorb = 0 AND coalesce(deaktiv, 0) = 0")
                                     : QStringLiteral("papierkorb = 0");
        const int id = int(zahl(*DBase, QStringLiteral("SELECT min(id) FROM %1 WHERE %2").arg(tabelle, gelistet)));
        const int andere = int(zahl(*DBase, QStringLiteral("SELECT max(id) FROM %1 WHERE %2").arg(tabelle, gelistet)));
        QVERIFY(id > 0 && andere > id);
        if (kategorie) {
            // Two items of one category in two colours; the record shown has
            // the colour of the later entry.
            DBase->fuehreSqlAus(QStringLiteral("UPDATE %1 SET s_kat_u_farbe = 'Huf|255' WHERE id = %2").arg(tabelle).arg(andere));
            DBase->fuehreSqlAus(QStringLiteral("UPDATE %1 SET s_kat_u_farbe = '%2|65280' WHERE id = %3")
                                    .arg(tabelle, klein ? QStringLiteral("huf") : eintrag)
                                    .arg(id));
        }
        m_fenster = bau();
        m_fenster->resize(1100, 700);
        m_fenster->show();
        m_fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        auto* box = kindMitName<QComboBox>(m_fenster, qPrintable(feld));
        QVERIFY(box->isEditable());
        QString text = eintrag;
        if (!kategorie) {
            for (int i = 0; i < box->count() && text.isEmpty(); ++i)
                if (box->itemText(i).toLower() != box->itemText(i))
                    text = box->itemText(i);
            QVERIFY2(!text.isEmpty(), "the list offers an entry");
            DBase->fuehreSqlAus(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE id = %4")
                                    .arg(tabelle, spalte, klein ? text.toLower() : text)
                                    .arg(id));
        }

        QVERIFY(zeige(id));
        // The box shows the stored text where its list holds it as stored (the
        // colours and categories of the items are listed), else the entry.
        if (box->findText(text.toLower()) >= 0 && klein)
            text = text.toLower();
        QCOMPARE(m_fenster->nAnsicht, 0);
        QCOMPARE(m_fenster->bGeaendert, 0);
        const QColor farbe = kategorie ? farbeKlickInsFeld(m_fenster) : QColor();
        if (kategorie)
            QCOMPARE(farbe, QColor(0, 255, 0));
        auto* naechstes = kindMitName<QLineEdit>(m_fenster, qPrintable(weiter));
        klickeKlickInsFeld(box);
        QTRY_VERIFY(box->hasFocus());
        klickeKlickInsFeld(naechstes);
        QTRY_VERIFY(naechstes->hasFocus());
        QCOMPARE(box->currentText(), text);
        QCOMPARE(m_fenster->bGeaendert, 0);
        if (kategorie)
            QCOMPARE(farbeKlickInsFeld(m_fenster), farbe);
        QTest::keyClick(naechstes, Qt::Key_Escape);
        QCOMPARE(m_fenster->nAnsicht, 1);
        QVERIFY2(m_dialoge->fragen.isEmpty(), qPrintable(m_dialoge->fragen.join(QLatin1Char('|'))));

        // Picked from the list, another entry marks the record (and a
        // category takes the entry's colour).
        QVERIFY(zeige(id));
        klickeKlickInsFeld(box);
        box->showPopup();
        QAbstractItemView* liste = box->view();
        QTRY_VERIFY(liste->isVisible());
        int gewaehlt = -1;
        for (int i = 0; i < box->count() && gewaehlt < 0; ++i)
            if (box->itemText(i) != box->currentText() || (kategorie && box->itemData(i) != box->currentData()))
                gewaehlt = i;
        QVERIFY(gewaehlt >= 0);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(gewaehlt, 0)).center());
        QTRY_COMPARE(box->currentIndex(), gewaehlt);
        QCOMPARE(m_fenster->bGeaendert, 1);
        if (kategorie)
            QCOMPARE(farbeKlickInsFeld(m_fenster), QColor(zuQColor(box->itemData(gewaehlt).value<quint32>())));
    }

    // The same choice again leaves the record unchanged and leaving it asks
    // nothing; another entry, the other button or another date marks it.
    void gleicheWahlAendertNichts_data()
    {
        QTest::addColumn<TKlickFensterBau>("bau");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("art");      // Enter or Maus in the box's list, Knopf, Kalender (the button "...")
        QTest::addColumn<QString>("anderer");  // the other radio button; the date field beside the calendar button
        QTest::addColumn<TVorbereitung>("vorbereitung");

        const TVorbereitung nichts = [](int) {};
        // A rhythm whose next date the horse has already: the rhythm chosen
        // again brings the date shown.
        const TVorbereitung rhythmusStimmt = [](int id) {
            const int nid = int(zahl(*DBase, QStringLiteral("SELECT min(nid) FROM zbeschlagsrhythmus WHERE nid <> 0 AND tage > 0")));
            QVERIFY(nid > 0);
            const double naechster = datumPlusTage(holeRhythmusTage(*DBase, nid), tagesnummerAusDatum(arbeitsdatumOderHeute()));
            DBase->fuehreSqlAus(QStringLiteral("UPDATE pferd SET beschlagsrhythmus = %1, rhythmus = '%2', "
                                               "naechsterBeschlag = %3 WHERE id = %4")
                                    .arg(nid)
                                    .arg(holeRhythmusText(*DBase, nid).replace(QLatin1Char('\''), QStringLiteral("''")))
                                    .arg(naechster)
                                    .arg(id));
        };
        const TVorbereitung geburtstag = [](int id) {
            DBase->fuehreSqlAus(QStringLiteral("UPDATE mitarbeiter SET geburtstag = %1 WHERE id = %2")
                                    .arg(tagesnummerAusDatum(QDate(1980, 3, 5)))
                                    .arg(id));
        };
        const auto pferde = [] { return new TfrmPferde; };
        const auto leistungen = [] { return new TfrmLeistungen; };
        QTest::newRow("Pferd, Geschl., Enter auf dem gezeigten")
            << TKlickFensterBau(pferde) << "pferd" << "cmbGeschlecht" << "Enter" << "" << nichts;
        QTest::newRow("Pferd, Rhythmus, Enter auf dem gezeigten")
            << TKlickFensterBau(pferde) << "pferd" << "cmbRhythmus" << "Enter" << "" << rhythmusStimmt;
        QTest::newRow("Leistung, MwSt, Maus auf dem gezeigten")
            << TKlickFensterBau(leistungen) << "leistungen" << "cmbMwSt" << "Maus" << "" << nichts;
        QTest::newRow("Leistung, Netto (*), schon gewählt")
            << TKlickFensterBau(leistungen) << "leistungen" << "rbNetto" << "Knopf" << "rbBrutto" << nichts;
        QTest::newRow("Mitarbeiter, Geburtstag, gleicher Tag im Kalender")
            << TKlickFensterBau([] { return new TfrmMitarbeiter; }) << "mitarbeiter" << "btnGeburtstag" << "Kalender"
            << "editGeburtstag" << geburtstag;
    }
    void gleicheWahlAendertNichts()
    {
        QFETCH(TKlickFensterBau, bau);
        QFETCH(QString, tabelle);
        QFETCH(QString, feld);
        QFETCH(QString, art);
        QFETCH(QString, anderer);
        QFETCH(TVorbereitung, vorbereitung);

        const QString gelistet = tabelle == QLatin1String("pferd")
                                     ? QStringLiteral("papierkorb = 0 AND coalesce(deaktiv, 0) = 0")
                                     : QStringLiteral("papierkorb = 0");
        const int id = int(zahl(*DBase, QStringLiteral("SELECT min(id) FROM %1 WHERE %2").arg(tabelle, gelistet)));
        QVERIFY(id > 0);
        vorbereitung(id);
        m_fenster = bau();
        m_fenster->resize(1100, 700);
        m_fenster->show();
        m_fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        QVERIFY(zeige(id));
        QCOMPARE(m_fenster->nAnsicht, 0);
        QCOMPARE(m_fenster->bGeaendert, 0);
        auto* steuerelement = kindMitName<QWidget>(m_fenster, qPrintable(feld));
        holeNachVorn(steuerelement);
        QTRY_VERIFY(steuerelement->isVisible());
        auto* box = qobject_cast<QComboBox*>(steuerelement);
        auto* knopf = qobject_cast<QAbstractButton*>(steuerelement);
        QWidget* wertFeld = art == QLatin1String("Kalender") ? kindMitName<QWidget>(m_fenster, qPrintable(anderer))
                                                               : steuerelement;
        const bool mitEnter = art == QLatin1String("Enter");
        // Takes `datum` in the calendar the button opens (the date it opens
        // on when none is given).
        const auto nimmImKalender = [&](const QDate& datum) {
            beimModalenDialog<TfrmKalender>([datum](TfrmKalender* kalender) {
                if (datum.isValid())
                    kindMitName<QCalendarWidget>(kalender, "Calendar1")->setSelectedDate(datum);
                kindMitName<QPushButton>(kalender, "btnOK")->click();
            });
            QTest::mouseClick(steuerelement, Qt::LeftButton);
        };
        const QString wert = eingabeWert(wertFeld);

        if (box) {
            QVERIFY(box->currentIndex() >= 0);
            QVERIFY(waehleAusDerListe(box, box->currentIndex(), mitEnter));
        } else if (knopf) {
            QVERIFY(knopf->isCheckable() ? knopf->isChecked() : true);
            if (art == QLatin1String("Kalender"))
                nimmImKalender({});
            else
                QVERIFY(klickeKnopf(knopf));
        }
        QCOMPARE(eingabeWert(wertFeld), wert);
        QCOMPARE(m_fenster->bGeaendert, 0);
        QTest::keyClick(m_fenster->focusWidget() ? m_fenster->focusWidget() : m_fenster.data(), Qt::Key_Escape);
        QCOMPARE(m_fenster->nAnsicht, 1);
        QVERIFY2(m_dialoge->fragen.isEmpty(), qPrintable(m_dialoge->fragen.join(QLatin1Char('|'))));

        QVERIFY(zeige(id));
        if (box)
            QVERIFY(waehleAusDerListe(box, box->currentIndex() == 1 ? 2 : 1, mitEnter));
        else if (art == QLatin1String("Kalender"))
            nimmImKalender(QDate(1981, 4, 6));
        else
            QVERIFY(klickeKnopf(kindMitName<QAbstractButton>(m_fenster, qPrintable(anderer))));
        QVERIFY(eingabeWert(wertFeld) != wert);
        QCOMPARE(m_fenster->bGeaendert, 1);
    }
};

TARNISEL_TEST_MAIN(TestKlickInsFeld)
#include "tst_klickinsfeld.moc"
