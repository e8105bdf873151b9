// A click into an editable box of a record window and out again changes
// nothing: one table over the boxes of the horses, stables, staff,
// suppliers, customers, articles and services windows (their subsystems'
// windows together, hence here). The record holds a text of the box's list,
// as listed or in other letter case; Qt picks that entry by itself when the
// focus leaves the box. The record stays unchanged, its category keeps its
// colour and leaving it asks nothing. A choice from the list marks it.
// Nor does a choice that leaves the value as it was: the entry a box shows
// chosen again, the radio button already chosen clicked, the date shown
// taken again from the calendar. A change made without a key (a date taken
// from the calendar, a paste, cut or delete from a field's context menu, a
// category's colour from the colour dialog) marks the record as a typed
// one does; the same date, the same text pasted over itself, the menu
// closed without a choice and the colour shown chosen again mark nothing.
#include "../controls/ControlsTestHilfe.h"
#include "DemoFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uFarben.h"
#include "ufrmArtikel.h"
#include "ufrmAuftrag.h"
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
#include "uFarbWahl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyleOptionSpinBox>
#include <QTextEdit>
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

// Runs what the program does after an input once it is back in its event
// loop, as it does before the user's next input.
void laufeNach()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Opens the text field's context menu as the right mouse button does and
// takes the entry `eintrag` ("Einfügen", "Ausschneiden", "Löschen", a spin
// box's "Schritt hoch") with the keys; with none, closes the menu with Esc.
// False when no menu opened or it lacks the entry (or has it off).
bool imKontextmenue(QWidget* feld, const QString& eintrag)
{
    // The entry as the text fields name it, and as it reads untranslated.
    static const QHash<QString, QStringList> namen = {
        {QStringLiteral("Einfügen"), {QStringLiteral("edit-paste"), QStringLiteral("Paste")}},
        {QStringLiteral("Ausschneiden"), {QStringLiteral("edit-cut"), QStringLiteral("Cut")}},
        {QStringLiteral("Löschen"), {QStringLiteral("edit-delete"), QStringLiteral("Delete")}},
        {QStringLiteral("Schritt hoch"), {QStringLiteral("Step up")}},
    };
    const QStringList gesucht = namen.value(eintrag) << eintrag;
    auto* bereich = qobject_cast<QAbstractScrollArea*>(feld);
    QWidget* ziel = bereich ? bereich->viewport() : feld;
    bool gewaehlt = false;
    bool geoeffnet = false;
    // Chosen a moment after the menu came up, as the user chooses: the
    // text fields' own menus pop up and return, a spin box's runs its own
    // loop.
    QTimer warte;
    warte.setInterval(5);
    QObject::connect(&warte, &QTimer::timeout, &warte, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue)
            return;
        warte.stop();
        geoeffnet = true;
        QAction* aktion = nullptr;
        for (QAction* a : menue->actions())
            if (!eintrag.isEmpty() &&
                (gesucht.contains(a->objectName()) || gesucht.contains(a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')))))
                aktion = a;
        if (!aktion) {
            QTest::keyClick(menue, Qt::Key_Escape);
            return;
        }
        gewaehlt = aktion->isEnabled();
        menue->setActiveAction(aktion);
        QTest::keyClick(menue, Qt::Key_Return);
    });
    warte.start();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), ziel->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ziel, &ereignis);
    if (!QTest::qWaitFor([&] { return geoeffnet; }, 2000))
        return false;
    laufeNach();
    return geoeffnet && (eintrag.isEmpty() || gewaehlt);
}

// The middle of a spin box's arrow up or down.
QPoint pfeil(QWidget* feld, bool hoch)
{
    QStyleOptionSpinBox option;
    option.initFrom(feld);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.frame = true;
    return feld->style()
        ->subControlRect(QStyle::CC_SpinBox, &option, hoch ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, feld)
        .center();
}

// What a text field holds, or the colour a label shows.
QString wertKlickInsFeld(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->palette().color(QPalette::Window).name();
    return eingabeWert(w);
}

void markiereAlles(QWidget* feld)
{
    if (auto* zeile = qobject_cast<QLineEdit*>(feld))
        zeile->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(feld))
        text->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(feld))
        text->selectAll();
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
        if (auto* auftraege = qobject_cast<TfrmAuftrag*>(m_fenster)) {
            auftraege->zeigeAuftrag(id);
            return auftraege->nAnsicht == 0 && TfrmAuftrag::listenStand().auftragId == id;
        }
        return qobject_cast<TfrmBesitzer*>(m_fenster)->zeigeBesitzer(id);
    }

    // The window `bau` makes, shown and active, on the record `id` in its
    // detail, unchanged.
    void oeffneAuf(const TKlickFensterBau& bau, int id)
    {
        m_fenster = bau();
        m_fenster->resize(1100, 700);
        m_fenster->show();
        m_fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        QVERIFY(zeige(id));
        QCOMPARE(m_fenster->nAnsicht, 0);
        QCOMPARE(m_fenster->bGeaendert, 0);
    }

private Q_SLOTS:
    void init() { m_dialoge = bereiteDemoAuftragsFensterVor(m_ordner); }
    void cleanup()
    {
        setzeFarbWahl({});
        schliesseDemoFenster(m_fenster);
        schliesseAuftragsTest();
    }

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
        oeffneAuf(bau, id);
        if (QTest::currentTestFailed())
            return;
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

    // A change made without a key marks the record and leaving it asks; the
    // same value marks nothing and leaving asks nothing.
    void ohneTasteGeaendert_data()
    {
        QTest::addColumn<TKlickFensterBau>("bau");
        QTest::addColumn<QString>("auswahl");  // the record's id
        QTest::addColumn<QString>("vorher");   // what the record holds first (an UPDATE of it, %1 its id)
        QTest::addColumn<QString>("feld");     // the button "..." or the text field
        QTest::addColumn<QString>("wertFeld"); // where the value shows
        // Kalender: the date shown taken again, then another; Farbe: the
        // colour shown chosen again, then another; Pfeil: a spin box at 0
        // clicked down, then up; otherwise the entry of the field's context
        // menu: for "Einfügen" first the field's own text pasted over it,
        // else the menu first closed without a choice.
        QTest::addColumn<QString>("art");

        const QString kunde = QStringLiteral("SELECT min(id) FROM besitzer WHERE papierkorb = 0 AND coalesce(deaktiv, 0) = 0");
        const QString pferd = QStringLiteral("SELECT min(id) FROM pferd WHERE papierkorb = 0 AND coalesce(deaktiv, 0) = 0");
        const QString auftrag = QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = 0 AND papierkorb = 0 AND "
                                               "termin >= 45809 AND termin < 45839 AND auftragstyp <> -99 ORDER BY id LIMIT 1");
        const QString tag = QString::number(tagesnummerAusDatum(QDate(1980, 3, 5)));
        const auto kunden = [] { return static_cast<TFormMasterDetail*>(new TfrmBesitzer); };
        const auto pferde = [] { return static_cast<TFormMasterDetail*>(new TfrmPferde); };
        const auto auftraege = [] { return static_cast<TFormMasterDetail*>(oeffneAuftraege()); };
        const auto reihe = [](const char* name, const std::function<TFormMasterDetail*()>& bau, const QString& auswahl,
                              const QString& vorher, const char* feld, const char* wertFeld, const char* art) {
            QTest::newRow(name) << TKlickFensterBau(bau) << auswahl << vorher << QString::fromLatin1(feld)
                                << QString::fromLatin1(wertFeld) << QString::fromUtf8(art);
        };
        reihe("Kunde, Geburtstag, Kalender", kunden, kunde,
              QStringLiteral("UPDATE besitzer SET geburtstag = %1 WHERE id = %2").arg(tag, QStringLiteral("%1")),
              "btnGeburtstag", "editGeburtstag", "Kalender");
        reihe("Pferd, Geburtstag, Kalender", pferde, pferd,
              QStringLiteral("UPDATE pferd SET geburtsdatum = %1 WHERE id = %2").arg(tag, QStringLiteral("%1")),
              "btnGeburtstag", "editGeburtstag", "Kalender");
        reihe("Auftrag, Termin, Kalender", auftraege, auftrag, {}, "btnKalender", "editDate", "Kalender");
        reihe("Auftrag, Lieferdatum, Kalender", auftraege, auftrag,
              QStringLiteral("UPDATE auftrag SET geliefertam = %1 WHERE id = %2").arg(tag, QStringLiteral("%1")),
              "btnLieferdatum", "editLieferdatum", "Kalender");
        reihe("Kunde, Name, Einfügen", kunden, kunde, {}, "editName", "editName", "Einfügen");
        reihe("Kunde, Adresse 2, Einfügen", kunden, kunde,
              QStringLiteral("UPDATE besitzer SET adresse2 = 'Hinterhof' WHERE id = %1"), "memoAdresse2",
              "memoAdresse2", "Einfügen");
        reihe("Pferd, zu tun, Ausschneiden", pferde, pferd,
              QStringLiteral("UPDATE pferd SET bemerkung = 'Eisen prüfen' WHERE id = %1"), "Memo1", "Memo1",
              "Ausschneiden");
        reihe("Stall, Name, Löschen", [] { return static_cast<TFormMasterDetail*>(new TfrmStall); },
              QStringLiteral("SELECT min(id) FROM stall WHERE papierkorb = 0"), {}, "editName", "editName", "Löschen");
        const QString bemerkung = QStringLiteral("UPDATE auftrag SET bemerkung = 'Bitte bar' WHERE id = %1");
        reihe("Auftrag, Bemerkung, Einfügen", auftraege, auftrag, bemerkung, "RichEdit1", "RichEdit1", "Einfügen");
        reihe("Auftrag, Bemerkung, Löschen", auftraege, auftrag, bemerkung, "RichEdit1", "RichEdit1", "Löschen");
        const QString lieferant = QStringLiteral("SELECT min(id) FROM lieferant WHERE papierkorb = 0");
        const auto lieferanten = [] { return static_cast<TFormMasterDetail*>(new TfrmLieferant); };
        reihe("Lieferant, Skonto-Tage, Pfeil", lieferanten, lieferant,
              QStringLiteral("UPDATE lieferant SET skontotage = 0 WHERE id = %1"), "editSkontoTage", "editSkontoTage",
              "Pfeil");
        reihe("Lieferant, Skonto, Schritt hoch", lieferanten, lieferant,
              QStringLiteral("UPDATE lieferant SET skonto = 0 WHERE id = %1"), "editSkonto", "editSkonto",
              "Schritt hoch");
        reihe("Artikel, Kategoriefarbe", [] { return static_cast<TFormMasterDetail*>(new TfrmArtikel); },
              QStringLiteral("SELECT min(id) FROM artikel WHERE papierkorb = 0"),
              QStringLiteral("UPDATE artikel SET s_kat_u_farbe = 'Huf|65280' WHERE id = %1"), "btnKatFarbe", "lblFarbe",
              "Farbe");
        reihe("Leistung, Kategoriefarbe", [] { return static_cast<TFormMasterDetail*>(new TfrmLeistungen); },
              QStringLiteral("SELECT min(id) FROM leistungen WHERE papierkorb = 0"),
              QStringLiteral("UPDATE leistungen SET s_kat_u_farbe = '|255' WHERE id = %1"), "btnKatFarbe", "lblFarbe",
              "Farbe");
    }
    void ohneTasteGeaendert()
    {
        QFETCH(TKlickFensterBau, bau);
        QFETCH(QString, auswahl);
        QFETCH(QString, vorher);
        QFETCH(QString, feld);
        QFETCH(QString, wertFeld);
        QFETCH(QString, art);

        const int id = int(zahl(*DBase, auswahl));
        QVERIFY(id > 0);
        if (!vorher.isEmpty())
            DBase->fuehreSqlAus(vorher.arg(id));
        oeffneAuf(bau, id);
        if (QTest::currentTestFailed())
            return;
        auto* steuerelement = kindMitName<QWidget>(m_fenster, qPrintable(feld));
        auto* anzeige = kindMitName<QWidget>(m_fenster, qPrintable(wertFeld));
        holeNachVorn(steuerelement);
        QTRY_VERIFY(steuerelement->isVisible());
        const QString wert = wertKlickInsFeld(anzeige);
        QVERIFY(!wert.isEmpty());

        // The same value first, then another; false when the context menu
        // did not offer its entry.
        const auto aendere = [&](bool anders) {
            if (art == QLatin1String("Kalender")) {
                beimModalenDialog<TfrmKalender>([anders](TfrmKalender* kalender) {
                    if (anders)
                        kindMitName<QCalendarWidget>(kalender, "Calendar1")->setSelectedDate(QDate(1981, 4, 6));
                    kindMitName<QPushButton>(kalender, "btnOK")->click();
                });
                QTest::mouseClick(steuerelement, Qt::LeftButton);
            } else if (art == QLatin1String("Farbe")) {
                setzeFarbWahl([anders](const QColor& start, QWidget*) { return anders ? QColor(10, 20, 200) : start; });
                QTest::mouseClick(steuerelement, Qt::LeftButton);
            } else if (art == QLatin1String("Pfeil")) {
                QTest::mouseClick(steuerelement, Qt::LeftButton, {}, pfeil(steuerelement, anders));
                laufeNach();
            } else {
                steuerelement->setFocus();
                markiereAlles(steuerelement);
                const bool einfuegen = art == QStringLiteral("Einfügen");
                auto* formatiert = qobject_cast<QTextEdit*>(steuerelement);
                QGuiApplication::clipboard()->setText(anders       ? QStringLiteral("Neuer Text")
                                                      : formatiert ? formatiert->toPlainText()
                                                                   : wert);
                return imKontextmenue(steuerelement, anders || einfuegen ? art : QString());
            }
            return true;
        };
        QVERIFY(aendere(false));
        QCOMPARE(wertKlickInsFeld(anzeige), wert);
        QCOMPARE(m_fenster->bGeaendert, 0);
        QVERIFY(m_fenster->darfDatensatzVerlassen());
        QVERIFY2(m_dialoge->fragen.isEmpty(), qPrintable(m_dialoge->fragen.join(QLatin1Char('|'))));

        QVERIFY(aendere(true));
        QVERIFY(wertKlickInsFeld(anzeige) != wert);
        QCOMPARE(m_fenster->bGeaendert, 1);
        m_dialoge->antworten.enqueue(TAntwort::Abbrechen);
        QVERIFY(!m_fenster->darfDatensatzVerlassen());
        QCOMPARE(m_dialoge->fragen.size(), 1);
    }
};

TARNISEL_TEST_MAIN(TestKlickInsFeld)
#include "tst_klickinsfeld.moc"
