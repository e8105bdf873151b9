// Where the keys go in the list-and-detail windows, one table over the
// windows of every subsystem (hence here): a search typed key by key stays
// in the search field whatever it holds, and the list shows what it names;
// a letter button hands the focus to the list. A record opened from the
// list by double click or Enter takes the keys in its first field, and Esc
// goes back to the list, also after the question about unsaved changes and
// a page switched in the detail, and with no field focused at all. Only a
// key that can change a value marks the record as changed. With no record
// in the list, Enter and "Detail" open nothing.
#include "../controls/ControlsTestHilfe.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "AuftragFensterTestHilfe.h"
#include "DemoFensterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uListenModell.h"
#include "uUhr.h"
#include "ufrmArtikel.h"
#include "ufrmAuftrag.h"
#include "ufrmBesitzer.h"
#include "ufrmLeistgruppen.h"
#include "ufrmLeistungen.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "ufrmTelefonbuch.h"

#include "VL_Menu.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

struct TTastenFenster {
    const char* name;
    std::function<TFormMasterDetail*()> bau;
    const char* tabelle;  // the table of its records ("" for the orders)
    bool mitSuche;        // a search field above the list
    const char* erstes;   // the first field of the detail
};

const QList<TTastenFenster>& tastenFenster()
{
    static const QList<TTastenFenster> arten = {
        {"Kunden", [] { return new TfrmBesitzer; }, "besitzer", true, "editKundenNr"},
        {"Pferde", [] { return new TfrmPferde; }, "pferd", true, "editName"},
        {"Ställe", [] { return new TfrmStall; }, "stall", true, "editName"},
        {"Lieferanten", [] { return new TfrmLieferant; }, "lieferant", true, "editName"},
        {"Mitarbeiter", [] { return new TfrmMitarbeiter; }, "mitarbeiter", false, "editNr"},
        {"Telefonbuch", [] { return new TfrmTelefonbuch; }, "besitzer", true, ""},
        {"Leistungen", [] { return new TfrmLeistungen; }, "leistungen", false, "editNummer"},
        {"Artikel", [] { return new TfrmArtikel; }, "artikel", false, "editNummer"},
        {"L+A-Gruppen", [] { return new TfrmLeistgruppen; }, "leistgruppen", false, "editNummer"},
        {"Vorgänge", [] { return oeffneAuftraege(); }, "", false, "editAuftragsNr"},
    };
    return arten;
}

int tastenFensterArt(const char* name)
{
    for (int art = 0; art < tastenFenster().size(); ++art)
        if (qstrcmp(tastenFenster().at(art).name, name) == 0)
            return art;
    return -1;
}

// The records the window lists.
QString tastenGelistet(const QString& tabelle)
{
    return tabelle == QLatin1String("pferd") || tabelle == QLatin1String("besitzer")
               ? QStringLiteral("papierkorb = 0 AND coalesce(deaktiv, 0) = 0 AND id <> 0")
               : QStringLiteral("papierkorb = 0 AND id <> 0");
}

// The text of a control that takes typing.
QString eingabeText(const QWidget* w)
{
    if (auto* feld = qobject_cast<const QLineEdit*>(w))
        return feld->text();
    if (auto* box = qobject_cast<const QComboBox*>(w))
        return box->currentText();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->toPlainText();
    if (auto* text = qobject_cast<const QTextEdit*>(w))
        return text->toPlainText();
    if (auto* zahl = qobject_cast<const QAbstractSpinBox*>(w))
        return zahl->text();
    return {};
}

// A key as the user presses it: to the widget that holds the focus, with
// none to the active window, as the window system hands it over.
void drueckeTaste(Qt::Key taste)
{
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(ziel);
    QTest::keyClick(ziel, taste);
}

// The page control of the detail, if it has one, and a page of it other
// than the one in front (the last one visible from the end, when `letzte`).
QTabWidget* seitenDesDetails(const TFormMasterDetail* fenster)
{
    return fenster->detailTeil()->findChild<QTabWidget*>();
}
int andereSeite(const QTabWidget* seiten, bool letzte)
{
    for (int i = letzte ? seiten->count() - 1 : 1; i >= 1 && i < seiten->count(); i += letzte ? -1 : 1)
        if (seiten->isTabVisible(i) && seiten->isTabEnabled(i) && i != seiten->currentIndex())
            return i;
    return -1;
}

// Clicks "Detail", the first entry of the window's side menu.
void klickeDetail(TFormMasterDetail* fenster)
{
    if (auto* stamm = qobject_cast<TStammFenster*>(fenster))
        klickeBefehl(stamm->befehle(), 0, TStammFenster::mDetail);
    else if (auto* kunden = qobject_cast<TfrmBesitzer*>(fenster))
        klickeSeitenMenue(kunden->seitenMenue(), 0, 0);
    else if (auto* auftraege = qobject_cast<TfrmAuftrag*>(fenster))
        klickeSeitenMenue(auftraege->seitenMenue(), 0, 0);
}

}  // namespace

class TestListenTasten : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QPointer<TFormMasterDetail> m_fenster;
    TTestDialoge* m_dialoge = nullptr;
    bool m_auftraege = false;

    // The window of row `art` of tastenFenster() on the demo database,
    // shown and active.
    bool zeigeFenster(int art)
    {
        m_fenster = tastenFenster().at(art).bau();
        m_fenster->resize(1100, 700);
        m_fenster->show();
        m_fenster->activateWindow();
        return QTest::qWaitForWindowActive(m_fenster);
    }
    void bereiteVor(int art)
    {
        m_auftraege = qstrlen(tastenFenster().at(art).tabelle) == 0;
        if (m_auftraege) {
            // The orders of June 2025, the demo's last month.
            bereiteAuftragsTestVor(m_ordner);
            m_dialoge = &installiereTestDialoge();
        } else {
            m_dialoge = bereiteDemoFensterVor(m_ordner);
        }
    }
    // The same window inside the work area of a main window, as the program
    // shows it: a key that no field holds goes to the main window.
    std::unique_ptr<QMainWindow> m_haupt;
    bool zeigeFensterImBereich(int art)
    {
        m_haupt = std::make_unique<QMainWindow>();
        auto* bereich = new QMdiArea(m_haupt.get());
        m_haupt->setCentralWidget(bereich);
        m_haupt->resize(1300, 850);
        mdiHauptbereich = bereich;
        m_haupt->show();
        if (!QTest::qWaitForWindowActive(m_haupt.get()))
            return false;
        m_fenster = tastenFenster().at(art).bau();
        QMdiSubWindow* rahmen = qobject_cast<QMdiSubWindow*>(fensterRahmen(m_fenster));
        if (!rahmen)
            rahmen = bereich->addSubWindow(m_fenster);
        rahmen->resize(1150, 750);
        rahmen->show();
        bereich->setActiveSubWindow(rahmen);
        return QTest::qWaitForWindowActive(m_haupt.get());
    }
    // A record of the list whose fields take typing (for the orders one not
    // billed yet).
    int offeneZeile()
    {
        return m_auftraege ? m_fenster->hauptliste()->modell()->zeileMitId(int(zahl(*DBase, QStringLiteral(
                                 "SELECT id FROM auftrag WHERE abgerechnet = 0 AND papierkorb = 0 AND termin >= 45809 "
                                 "AND termin < 45839 AND auftragstyp <> -99 ORDER BY id LIMIT 1"))))
                           : 0;
    }
    bool zeigeDatensatz(int id)
    {
        if (auto* stamm = qobject_cast<TStammFenster*>(m_fenster))
            return stamm->zeigeDatensatz(id);
        return qobject_cast<TfrmBesitzer*>(m_fenster)->zeigeBesitzer(id);
    }

private Q_SLOTS:
    void cleanup()
    {
        if (m_auftraege) {
            if (m_fenster)
                m_fenster->verwirfAenderungen();
            schliesseAuftragsTest();
        } else {
            schliesseDemoFenster(m_fenster);
        }
        m_haupt.reset();
        mdiHauptbereich = nullptr;
    }

    void suchfeldBehaeltGetipptes_data()
    {
        QTest::addColumn<int>("art");
        for (int art = 0; art < tastenFenster().size(); ++art)
            if (tastenFenster().at(art).mitSuche)
                QTest::newRow(tastenFenster().at(art).name) << art;
    }
    void suchfeldBehaeltGetipptes()
    {
        QFETCH(int, art);
        bereiteVor(art);
        const QString tabelle = QString::fromLatin1(tastenFenster().at(art).tabelle);
        // Blanks, an apostrophe, a hyphen, a dot and digits (a 0 among
        // them): none of them passes the list's type-ahead.
        const QStringList texte = {QStringLiteral("St. O'Neil-Hof 10"), QStringLiteral("10-"),
                                   QStringLiteral("van der B")};
        QList<int> ids;
        for (const QString& text : texte) {
            const int id = int(zahl(*DBase, QStringLiteral("SELECT min(id) FROM %1 WHERE %2 AND name NOT LIKE '%Probe'")
                                                .arg(tabelle, tastenGelistet(tabelle))));
            QVERIFY(id > 0);
            QString name = text + QStringLiteral(" Probe");
            DBase->fuehreSqlAus(QStringLiteral("UPDATE %1 SET name = '%2' WHERE id = %3")
                                    .arg(tabelle, name.replace(QLatin1Char('\''), QStringLiteral("''")))
                                    .arg(id));
            ids << id;
        }
        QVERIFY(zeigeFenster(art));
        TListenAnsicht* liste = m_fenster->hauptliste();
        QLineEdit* suche = m_fenster->suchfeld();
        for (int i = 0; i < texte.size(); ++i) {
            const QString& text = texte.at(i);
            suche->clear();
            QTest::mouseClick(suche, Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), suche);
            for (const QChar zeichen : text)
                QTest::keyClick(QApplication::focusWidget(), zeichen.toLatin1());
            QCOMPARE(suche->text(), text);
            QCOMPARE(QApplication::focusWidget(), suche);

            // The list shows the names beginning with the text, the one
            // named for the test among them.
            const TListenModell* modell = liste->modell();
            QVERIFY2(modell->zeileMitId(ids.at(i)) >= 0, qPrintable(text));
            for (int zeile = 0; zeile < modell->anzahlDatenzeilen(); ++zeile)
                QVERIFY2(modell->zeile(zeile)->feldAlsText("name").startsWith(text, Qt::CaseInsensitive),
                         qPrintable(modell->zeile(zeile)->feldAlsText("name")));
        }

        // A letter button filters and hands the focus to the list.
        QTest::mouseClick(kindMitName<QToolButton>(m_fenster, "btnBuchstabe_S"), Qt::LeftButton);
        QCOMPARE(suche->text(), QStringLiteral("S"));
        QCOMPARE(QApplication::focusWidget(), liste);
    }

    // The orders window searches once the typing pauses, at once when a
    // key comes after a pause; either way the keys stay in the field.
    void auftragsSucheBehaeltGetipptes_data()
    {
        QTest::addColumn<int>("pause");  // ms of the clock between two keys
        QTest::newRow("langsam") << 2000;
        QTest::newRow("schnell") << 100;
    }
    void auftragsSucheBehaeltGetipptes()
    {
        QFETCH(int, pause);
        const int art = tastenFensterArt("Vorgänge");
        bereiteVor(art);
        const QString text = QStringLiteral("AUF 10-2.");
        const int id = int(zahl(*DBase, QStringLiteral("SELECT id FROM auftrag WHERE papierkorb = 0 AND termin >= 45809 "
                                                       "AND termin < 45839 AND auftragstyp <> -99 ORDER BY id LIMIT 1")));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragsnr = '%1 Probe' WHERE id = %2").arg(text).arg(id));
        QVERIFY(zeigeFenster(art));
        auto* sortierung = kindMitName<QComboBox>(m_fenster, "cmbSortier");
        sortierung->setCurrentIndex(sortierung->findText(QStringLiteral("auftragsnr"), Qt::MatchFixedString));
        QVERIFY(sortierung->currentIndex() >= 0);
        auto* suche = kindMitName<QLineEdit>(m_fenster, "editSuche");
        QTest::mouseClick(suche, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), suche);
        QDateTime uhr(QDate(2025, 6, 15), QTime(10, 0));
        for (const QChar zeichen : text) {
            uhr = uhr.addMSecs(pause);
            setzeTestUhr(uhr);
            QTest::keyClick(QApplication::focusWidget(), zeichen.toLatin1());
        }
        // The search that waited for the pause has run.
        QTRY_VERIFY(!kindMitName<QTimer>(m_fenster, "Timer1")->isActive());
        QCOMPARE(suche->text(), text);
        QCOMPARE(QApplication::focusWidget(), suche);
        const TListenModell* modell = m_fenster->hauptliste()->modell();
        QCOMPARE(modell->anzahlDatenzeilen(), 1);
        QCOMPARE(modell->id(0), id);
    }

    void geoeffneterDatensatzNimmtTasten_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("doppelklick");
        for (int art = 0; art < tastenFenster().size(); ++art) {
            if (qstrcmp(tastenFenster().at(art).name, "Telefonbuch") == 0)
                continue;  // an entry opens in a dialog of its own
            QTest::addRow("%s, Doppelklick", tastenFenster().at(art).name) << art << true;
            QTest::addRow("%s, Enter", tastenFenster().at(art).name) << art << false;
        }
    }
    void geoeffneterDatensatzNimmtTasten()
    {
        QFETCH(int, art);
        QFETCH(bool, doppelklick);
        bereiteVor(art);
        QVERIFY(zeigeFenster(art));
        TListenAnsicht* liste = m_fenster->hauptliste();
        QTRY_VERIFY(liste->modell()->anzahlDatenzeilen() > 0);
        // An order not billed yet, whose fields take typing.
        const int nr = m_auftraege ? liste->modell()->zeileMitId(int(zahl(*DBase, QStringLiteral(
                                         "SELECT id FROM auftrag WHERE abgerechnet = 0 AND papierkorb = 0 AND termin >= 45809 "
                                         "AND termin < 45839 AND auftragstyp <> -99 ORDER BY id LIMIT 1"))))
                                   : 0;
        QVERIFY(nr >= 0);
        // A double click into the last wide column, beside the columns whose
        // single click opens.
        const QHeaderView* kopf = liste->header();
        int spalte = -1;
        for (int sichtbar = kopf->count() - 1; sichtbar >= 0 && spalte < 0; --sichtbar)
            if (!kopf->isSectionHidden(kopf->logicalIndex(sichtbar)) && kopf->sectionSize(kopf->logicalIndex(sichtbar)) > 20)
                spalte = kopf->logicalIndex(sichtbar);
        QVERIFY(spalte >= 0);
        const auto oeffne = [&] {
            const QModelIndex zeile = liste->model()->index(nr, spalte);
            liste->scrollTo(zeile);
            if (doppelklick) {
                // A click, then the second press.
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(zeile).center());
                QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(zeile).center());
            } else {
                liste->waehleZeile(nr);
                liste->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        };

        oeffne();
        QTRY_COMPARE(m_fenster->nAnsicht, 0);
        QWidget* feld = QApplication::focusWidget();
        QVERIFY(feld);
        QVERIFY2(m_fenster->detailTeil()->isAncestorOf(feld), feld->metaObject()->className());
        QCOMPARE(feld->objectName(), QString::fromLatin1(tastenFenster().at(art).erstes));
        speichereBild(m_fenster, QStringLiteral("detail_%1.png").arg(QString::fromUtf8(tastenFenster().at(art).name)));
        QTest::keyClick(feld, Qt::Key_Escape);
        QCOMPARE(m_fenster->nAnsicht, 1);
        QVERIFY2(m_dialoge->fragen.isEmpty(), qPrintable(m_dialoge->fragen.join(QLatin1Char('|'))));

        oeffne();
        QTRY_COMPARE(m_fenster->nAnsicht, 0);
        QCOMPARE(QApplication::focusWidget(), feld);
        const QString vorher = eingabeText(feld);
        QTest::keyClick(feld, Qt::Key_Home);
        QTest::keyClick(feld, 'Q');
        QCOMPARE(eingabeText(feld), QLatin1Char('Q') + vorher);
        QCOMPARE(m_fenster->bGeaendert, 1);
    }

    void nurAenderndeTastenMarkieren_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mit");
        QTest::addColumn<bool>("markiert");
        QTest::addColumn<int>("cursor");  // -2 "a@" selected, -1 the text's end, else the position
        QTest::addColumn<QString>("kopiert");

        struct TFeld {
            const char* fenster;
            const char* text;  // a text field of the detail
            const char* box;   // a drop-down of the detail
        };
        const TFeld felder[] = {{"Kunden", "editEmail", "cmbAnrede"},
                                {"Pferde", "editName", "cmbHaltung"},
                                {"Ställe", "editName", "cmbAnrede"}};
        struct TTaste {
            const char* name;
            int taste;
            Qt::KeyboardModifiers mit;
            bool markiert;
        };
        const TTaste tasten[] = {
            {"Strg+C", Qt::Key_C, Qt::ControlModifier, false},
            {"Strg+A", Qt::Key_A, Qt::ControlModifier, false},
            {"Umschalt", Qt::Key_Shift, Qt::ShiftModifier, false},
            {"Pfeil links", Qt::Key_Left, Qt::NoModifier, false},
            {"Ende", Qt::Key_End, Qt::NoModifier, false},
            {"F3", Qt::Key_F3, Qt::NoModifier, false},
            {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
            {"Buchstabe", Qt::Key_K, Qt::NoModifier, true},
            {"Leertaste", Qt::Key_Space, Qt::NoModifier, true},
            {"Rücktaste", Qt::Key_Backspace, Qt::NoModifier, true},
            {"Entf", Qt::Key_Delete, Qt::NoModifier, true},
            {"Strg+V", Qt::Key_V, Qt::ControlModifier, true},
            {"Strg+X", Qt::Key_X, Qt::ControlModifier, true},
        };
        for (const TFeld& f : felder) {
            const int art = tastenFensterArt(f.fenster);
            for (const TTaste& t : tasten)
                QTest::addRow("%s, %s", f.fenster, t.name)
                    << art << QString::fromLatin1(f.text) << t.taste << int(t.mit) << t.markiert << -2 << "eingefügt";
            // An arrow in the drop-down chooses the next entry.
            QTest::addRow("%s, Pfeil in der Auswahl", f.fenster)
                << art << QString::fromLatin1(f.box) << int(Qt::Key_Down) << int(Qt::NoModifier) << true << -2
                << "eingefügt";
        }
        // Keys that could change the name but, where they meet it, change
        // nothing: the horse stays unchanged.
        struct TLeer {
            const char* name;
            int taste;
            Qt::KeyboardModifiers mit;
            int cursor;
            const char* kopiert;
            bool markiert;
        };
        const TLeer leere[] = {
            {"Strg+V, nichts kopiert", Qt::Key_V, Qt::ControlModifier, -1, "", false},
            {"Umschalt+Einfg, nichts kopiert", Qt::Key_Insert, Qt::ShiftModifier, -1, "", false},
            {"Rücktaste am Anfang", Qt::Key_Backspace, Qt::NoModifier, 0, "", false},
            {"Entf am Ende", Qt::Key_Delete, Qt::NoModifier, -1, "", false},
            {"Strg+X ohne Auswahl", Qt::Key_X, Qt::ControlModifier, 3, "", false},
            {"Strg+Z, nichts rückgängig", Qt::Key_Z, Qt::ControlModifier, -1, "", false},
            {"Strg+V am Ende", Qt::Key_V, Qt::ControlModifier, -1, "eingefügt", true},
            {"Rücktaste am Ende", Qt::Key_Backspace, Qt::NoModifier, -1, "", true},
            {"Entf am Anfang", Qt::Key_Delete, Qt::NoModifier, 0, "", true},
        };
        const int pferde = tastenFensterArt("Pferde");
        for (const TLeer& t : leere)
            QTest::addRow("Pferde, %s", t.name) << pferde << "editName" << t.taste << int(t.mit) << t.markiert
                                                << t.cursor << QString::fromUtf8(t.kopiert);
    }
    void nurAenderndeTastenMarkieren()
    {
        QFETCH(int, art);
        QFETCH(QString, feld);
        QFETCH(int, taste);
        QFETCH(int, mit);
        QFETCH(bool, markiert);
        QFETCH(int, cursor);
        QFETCH(QString, kopiert);
        bereiteVor(art);
        const QString tabelle = QString::fromLatin1(tastenFenster().at(art).tabelle);
        const int id = int(zahl(*DBase, QStringLiteral("SELECT min(id) FROM %1 WHERE %2").arg(tabelle, tastenGelistet(tabelle))));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE %1 SET %2 = 'a@b.de' WHERE id = %3")
                                .arg(tabelle, feld == QLatin1String("editEmail") ? QStringLiteral("email") : QStringLiteral("name"))
                                .arg(id));
        if (kopiert.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(kopiert);
        QVERIFY(zeigeFenster(art));
        QVERIFY(zeigeDatensatz(id));
        QCOMPARE(m_fenster->nAnsicht, 0);
        QCOMPARE(m_fenster->bGeaendert, 0);

        QWidget* ziel = kindMitName<QWidget>(m_fenster, qPrintable(feld));
        ziel->setFocus();
        QTRY_VERIFY(ziel->hasFocus());
        if (auto* box = qobject_cast<QComboBox*>(ziel)) {
            box->setCurrentIndex(0);
            QVERIFY(box->count() > 1);
        } else if (auto* text = qobject_cast<QLineEdit*>(ziel); cursor == -2) {
            // "a@" selected: what copying, cutting and typing act on.
            text->setSelection(0, 2);
        } else {
            text->setCursorPosition(cursor < 0 ? text->text().size() : cursor);
        }
        const QString vorher = eingabeText(ziel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste), Qt::KeyboardModifiers(mit));
        QCOMPARE(m_fenster->bGeaendert, markiert ? 1 : 0);
        if (markiert)
            QVERIFY2(eingabeText(ziel) != vorher, qPrintable(vorher));
        else
            QCOMPARE(eingabeText(ziel), vorher);
        if (taste == Qt::Key_C)
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a@"));
        if (!markiert) {
            // Nothing to save: Esc goes back to the list without a question.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCOMPARE(m_dialoge->fragen, QStringList());
            QCOMPARE(m_fenster->nAnsicht, 1);
        }
    }

    // A record opened with a page of the detail in front (the customers'
    // "Tel./Info"), a letter typed, Esc and "Nein" to the question (a
    // window of its own that takes the activation while it is open), the
    // same record opened again, another page clicked: Esc goes back to the
    // list.
    void escNachDerFrageUndEinerSeite_data()
    {
        QTest::addColumn<int>("art");
        for (int art = 0; art < tastenFenster().size(); ++art)
            if (qstrlen(tastenFenster().at(art).erstes) > 0)
                QTest::newRow(tastenFenster().at(art).name) << art;
    }
    void escNachDerFrageUndEinerSeite()
    {
        QFETCH(int, art);
        bereiteVor(art);
        QVERIFY(zeigeFensterImBereich(art));
        TListenAnsicht* liste = m_fenster->hauptliste();
        QTRY_VERIFY(liste->modell()->anzahlDatenzeilen() > 0);
        const int nr = offeneZeile();
        QVERIFY(nr >= 0);
        QTabWidget* seiten = seitenDesDetails(m_fenster);
        if (seiten && andereSeite(seiten, false) >= 0)
            seiten->setCurrentIndex(andereSeite(seiten, false));
        const auto oeffne = [&] {
            liste->waehleZeile(nr);
            liste->setFocus();
            drueckeTaste(Qt::Key_Return);
        };
        m_dialoge->beimZeigen = [](const QString&) {
            QDialog frage(QApplication::activeWindow());
            frage.setModal(true);
            frage.show();
            QVERIFY(QTest::qWaitForWindowActive(&frage));
            frage.hide();
        };

        oeffne();
        QCOMPARE(m_fenster->nAnsicht, 0);
        drueckeTaste(Qt::Key_Q);
        QCOMPARE(m_fenster->bGeaendert, 1);
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        drueckeTaste(Qt::Key_Escape);
        QCOMPARE(m_dialoge->fragen.size(), 1);
        QCOMPARE(m_fenster->nAnsicht, 1);
        QVERIFY(QTest::qWaitForWindowActive(m_haupt.get()));

        oeffne();
        QCOMPARE(m_fenster->nAnsicht, 0);
        QWidget* feld = QApplication::focusWidget();
        QVERIFY(feld);
        QCOMPARE(feld->objectName(), QString::fromLatin1(tastenFenster().at(art).erstes));
        if (seiten && andereSeite(seiten, true) >= 0) {
            const int seite = andereSeite(seiten, true);
            QTest::mouseClick(seiten->tabBar(), Qt::LeftButton, {}, seiten->tabBar()->tabRect(seite).center());
            QTRY_COMPARE(seiten->currentIndex(), seite);
        }
        drueckeTaste(Qt::Key_Escape);
        QTRY_COMPARE(m_fenster->nAnsicht, 1);
        QCOMPARE(m_dialoge->fragen.size(), 1);
    }

    // Esc goes back to the list while no widget holds the focus: in the
    // main window the key goes to the main window itself.
    void escOhneFeldImFokus_data()
    {
        QTest::addColumn<int>("art");
        for (int art = 0; art < tastenFenster().size(); ++art)
            if (qstrlen(tastenFenster().at(art).erstes) > 0)
                QTest::newRow(tastenFenster().at(art).name) << art;
    }
    void escOhneFeldImFokus()
    {
        QFETCH(int, art);
        bereiteVor(art);
        QVERIFY(zeigeFensterImBereich(art));
        TListenAnsicht* liste = m_fenster->hauptliste();
        QTRY_VERIFY(liste->modell()->anzahlDatenzeilen() > 0);
        liste->waehleZeile(offeneZeile());
        liste->setFocus();
        drueckeTaste(Qt::Key_Return);
        QCOMPARE(m_fenster->nAnsicht, 0);
        QApplication::focusWidget()->clearFocus();
        QTRY_VERIFY(!QApplication::focusWidget());
        drueckeTaste(Qt::Key_Escape);
        QCOMPARE(m_fenster->nAnsicht, 1);
        QVERIFY(m_fenster->isVisible());
    }

    // With no record in the list (a search that finds none, or every record
    // in the recycle bin), Enter and the side menu's "Detail" leave the list
    // in front: no empty detail that "Speichern" would store as a new record.
    void leereListeOeffnetNichts_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("suche");
        for (int art = 0; art < tastenFenster().size(); ++art) {
            const TTastenFenster& f = tastenFenster().at(art);
            // The phone book opens its entries in a dialog of their own.
            if (qstrlen(f.erstes) == 0)
                continue;
            if (f.mitSuche || qstrlen(f.tabelle) == 0)
                QTest::addRow("%s, Suche", f.name) << art << true;
            QTest::addRow("%s, Papierkorb", f.name) << art << false;
        }
    }
    void leereListeOeffnetNichts()
    {
        QFETCH(int, art);
        QFETCH(bool, suche);
        bereiteVor(art);
        const QString tabelle = m_auftraege ? QStringLiteral("auftrag") : QString::fromLatin1(tastenFenster().at(art).tabelle);
        if (!suche)
            DBase->fuehreSqlAus(QStringLiteral("UPDATE %1 SET papierkorb = 1").arg(tabelle));
        const qint64 vorher = zahl(*DBase, QStringLiteral("SELECT count(*) FROM %1").arg(tabelle));
        QVERIFY(zeigeFenster(art));
        TListenAnsicht* liste = m_fenster->hauptliste();
        if (suche) {
            auto* feld = kindMitName<QLineEdit>(m_fenster, "editSuche");
            QTest::mouseClick(feld, Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), feld);
            // The orders search runs once the typing pauses.
            QDateTime uhr(QDate(2025, 6, 15), QTime(10, 0));
            for (const char zeichen : {'z', 'z', 'q', 'x'}) {
                uhr = uhr.addSecs(2);
                setzeTestUhr(uhr);
                QTest::keyClick(feld, zeichen);
            }
            if (auto* uhrwerk = m_fenster->findChild<QTimer*>(QStringLiteral("Timer1")))
                QTRY_VERIFY(!uhrwerk->isActive());
        }
        QCOMPARE(liste->modell()->anzahlDatenzeilen(), 0);

        drueckeTaste(Qt::Key_Return);
        QCOMPARE(m_fenster->nAnsicht, 1);
        // A sum row chosen is no record either.
        if (liste->anzahl() > 0)
            liste->waehleZeile(0);
        drueckeTaste(Qt::Key_Return);
        QCOMPARE(m_fenster->nAnsicht, 1);
        klickeDetail(m_fenster);
        QCOMPARE(m_fenster->nAnsicht, 1);
        QVERIFY(m_dialoge->fragen.isEmpty());
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM %1").arg(tabelle)), vorher);
    }
};

TARNISEL_TEST_MAIN(TestListenTasten)
#include "tst_listentasten.moc"
