// The work-window base alone (a window that is no list-and-detail window):
// one instance, its tab, placement and widths, a window that refuses to close,
// and, with the dialogs' base, a window destroyed while one of its fields has
// the focus.
#include "ControlsTestHilfe.h"
#include "TestMain.h"
#include "TestSpaltenZiehen.h"
#include "TestWidgets.h"
#include "uArbeitsfenster.h"
#include "uFensterAbbau.h"
#include "uIni.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

// The own part of the probe windows: the notes of their field's end of editing.
struct TNotizEnden {
    virtual ~TNotizEnden() = default;
    QStringList enden;
};

// A field whose end of editing the window notes in its own part, as the
// record windows complete one field from another.
QLineEdit* neuesNotizFeld(QWidget* fenster, QStringList& enden)
{
    auto* feld = new QLineEdit(fenster);
    feld->setObjectName(QStringLiteral("editNotiz"));
    QObject::connect(feld, &QLineEdit::editingFinished, fenster, [feld, &enden] { enden << feld->text(); });
    return feld;
}

class TfrmNotizProbe : public TArbeitsfenster, public TNotizEnden {
public:
    static constexpr const char* sTabWort = kFensterNotizen;
    explicit TfrmNotizProbe(QWidget* parent = nullptr) : TArbeitsfenster(parent, QStringLiteral("frmNotizen"), sTabWort)
    {
        auto* layout = new QVBoxLayout(this);
        lstvNotizen = new QTreeWidget(this);
        lstvNotizen->setObjectName(QStringLiteral("lstvNotizen"));
        lstvNotizen->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Text"), QStringLiteral("Wer")});
        lstvNotizen->header()->setStretchLastSection(false);
        layout->addWidget(lstvNotizen);
        merkeSpaltenbreiten(lstvNotizen);
        editNotiz = neuesNotizFeld(this, enden);
        layout->addWidget(editNotiz);
        resize(500, 300);
    }
    QTreeWidget* lstvNotizen;
    QLineEdit* editNotiz;
    bool ungespeichert = false;
    int aktiviert = 0;

protected:
    bool darfSchliessen() override { return !ungespeichert; }
    void fensterAktiviert() override { ++aktiviert; }
};

QPointer<TfrmNotizProbe> frmNotizen;

class TNotizDialogProbe : public TDialogFenster, public TNotizEnden {
public:
    TNotizDialogProbe()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(neuesNotizFeld(this, enden));
    }
};

// Opens one kind of window with its field editNotiz.
using TNotizFensterBau = std::function<QWidget*(QMdiArea& bereich)>;

}  // namespace

Q_DECLARE_METATYPE(TNotizFensterBau)

class TestArbeitsfenster : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTabProtokoll m_tabs;

    static TfrmNotizProbe* oeffneIn(QMdiArea& bereich)
    {
        bereich.resize(1000, 700);
        bereich.show();
        mdiHauptbereich = &bereich;
        return oeffneArbeitsfenster(frmNotizen);
    }

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        m_tabs.installiere();
    }
    void cleanup()
    {
        delete frmNotizen.data();
        TTabProtokoll::entferne();
    }

    void einmalOeffnenPlatzBehalten()
    {
        QMdiArea bereich;
        TfrmNotizProbe* form = oeffneIn(bereich);
        QCOMPARE(form->objectName(), QStringLiteral("frmNotizen"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Notizen"));
        QCOMPARE(oeffneArbeitsfenster(frmNotizen), form);
        QCOMPARE(m_tabs.hinzugefuegt, QStringList{"Notizen"});
        QCOMPARE(form->bAufbau, 1);
        QTRY_COMPARE(form->bAufbau, 0);

        fensterRahmen(form)->setGeometry(40, 50, 520, 330);
        QApplication::processEvents();
        zieheSpaltenbreite(form->lstvNotizen->header(), 0, 91);
        form->ungespeichert = true;
        QVERIFY(!form->schliesseFenster());
        QVERIFY(frmNotizen);
        QVERIFY(m_tabs.entfernt.isEmpty());
        QVERIFY(!TIniDatei(sIniDatei).hatSchluessel("frmNotizen", "Fenster"));

        form->ungespeichert = false;
        QVERIFY(form->schliesseFenster());
        QTRY_VERIFY(frmNotizen.isNull());
        QCOMPARE(m_tabs.entfernt, QStringList{"Notizen"});
        const TIniDatei ini(sIniDatei);
        QCOMPARE(ini.liesText("frmNotizen", "Fenster"), QStringLiteral("50,40,330,520"));
        QCOMPARE(ini.liesInt("frmNotizen.lstvNotizen", "width_0", 0), 91);
        // The base keeps no sort of its own.
        QVERIFY(!ini.hatSchluessel("frmNotizen", "Sort-Feld"));

        form = oeffneArbeitsfenster(frmNotizen);
        QCOMPARE(fensterRahmen(form)->geometry(), QRect(40, 50, 520, 330));
        QCOMPARE(form->lstvNotizen->header()->sectionSize(0), 91);
    }

    // Widths the program fitted are not the user's: closing stores none, so
    // next time the columns follow their texts again.
    void angepassteBreitenBleibenUngespeichert()
    {
        QMdiArea bereich;
        TfrmNotizProbe* form = oeffneIn(bereich);
        QTRY_COMPARE(form->bAufbau, 0);
        form->lstvNotizen->header()->resizeSection(0, 91);
        QVERIFY(form->schliesseFenster());
        QTRY_VERIFY(frmNotizen.isNull());
        const TIniDatei ini(sIniDatei);
        QVERIFY(ini.hatSchluessel("frmNotizen", "Fenster"));
        QVERIFY(!ini.hatAbschnitt("frmNotizen.lstvNotizen"));
    }

    void aktivierenWaehltDenTab()
    {
        QMdiArea bereich;
        TfrmNotizProbe* form = oeffneIn(bereich);
        auto* anderer = bereich.addSubWindow(new QWidget);
        anderer->show();
        bereich.setActiveSubWindow(anderer);
        const int vorher = form->aktiviert;
        m_tabs.gewaehlt.clear();
        bereich.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fensterRahmen(form)));
        QCOMPARE(m_tabs.gewaehlt, QStringList{"Notizen"});
        QCOMPARE(form->aktiviert, vorher + 1);
    }

    // A window destroyed while a field has the focus: the field ends its
    // editing as Qt takes the window down, and that must reach no handler
    // once the window's own part is gone. The main window going down takes
    // the frames of its work windows with it; a test deletes a window.
    void feldSchweigtBeimAbbau_data()
    {
        QTest::addColumn<TNotizFensterBau>("bau");
        QTest::newRow("Arbeitsfenster allein") << TNotizFensterBau([](QMdiArea&) -> QWidget* {
            return oeffneArbeitsfenster(frmNotizen);
        });
        QTest::newRow("Arbeitsfenster mit seinem Rahmen") << TNotizFensterBau([](QMdiArea& bereich) -> QWidget* {
            return oeffneIn(bereich);
        });
        QTest::newRow("Dialog") << TNotizFensterBau([](QMdiArea&) -> QWidget* {
            auto* dialog = new TNotizDialogProbe;
            dialog->show();
            return dialog;
        });
    }
    void feldSchweigtBeimAbbau()
    {
        QFETCH(TNotizFensterBau, bau);
        QMdiArea bereich;
        QWidget* fenster = bau(bereich);
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        auto* feld = kindMitName<QLineEdit>(fenster, "editNotiz");
        feld->setFocus();
        QTRY_VERIFY(feld->hasFocus());
        QTest::keyClicks(feld, QStringLiteral("Eisen"));
        // While Qt's part of the window runs, the window is no probe any more.
        int spaet = 0;
        QObject::connect(feld, &QLineEdit::editingFinished, [fenster, &spaet] {
            if (!dynamic_cast<TNotizEnden*>(fenster))
                ++spaet;
        });
        delete fensterRahmen(fenster);
        QCOMPARE(spaet, 0);
    }

    // A close the window refuses leaves its fields answering.
    void abgelehntesSchliessenLaesstFelderAntworten()
    {
        QMdiArea bereich;
        TfrmNotizProbe* form = oeffneIn(bereich);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->editNotiz->setFocus();
        QTRY_VERIFY(form->editNotiz->hasFocus());
        QTest::keyClicks(form->editNotiz, QStringLiteral("Eisen"));
        form->ungespeichert = true;
        QVERIFY(!form->schliesseFenster());
        form->lstvNotizen->setFocus();
        QTRY_COMPARE(form->enden, QStringList{"Eisen"});
        form->ungespeichert = false;
    }

    // Without a main window around it the work window is a window of its own.
    void ohneHauptfenster()
    {
        TfrmNotizProbe* form = oeffneArbeitsfenster(frmNotizen);
        QVERIFY(form->isWindow());
        QVERIFY(form->isVisible());
        QVERIFY(form->schliesseFenster());
        QTRY_VERIFY(frmNotizen.isNull());
        QCOMPARE(m_tabs.entfernt, QStringList{"Notizen"});
        QVERIFY(TIniDatei(sIniDatei).hatSchluessel("frmNotizen", "Fenster"));
    }
};

TARNISEL_TEST_MAIN(TestArbeitsfenster)
#include "tst_arbeitsfenster.moc"
