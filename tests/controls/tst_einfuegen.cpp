// A paste into a text area while the clipboard holds data without any
// format, as the X11 clipboard does while no program owns it, ended the
// program (Qt 6.4 reads the first of no formats; uAnwendung.h). The
// program's application object, which the window tests run in too, guards
// every text area: the plain and the formatted ones of the windows and the
// note editor's. A paste of text still pastes, and the context menu offers
// "Einfügen" only when there is something to paste. The selection's two
// ways (Ctrl+Shift+Insert, the middle button) exist only where the system
// keeps a selection, which the headless platform does not: their tests
// hand synthetic events to the guard with a selection of their own.
#include "TestMain.h"
#include "uAnwendung.h"
#include "ufrmMiniEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace {

enum TFeldArt { Schlicht, Formatiert, Notiz };

// A window with a text area of that kind, holding "Huf: " with the cursor at
// its end; feld is the area.
std::unique_ptr<QWidget> textFenster(int art, QAbstractScrollArea*& feld)
{
    std::unique_ptr<QWidget> fenster;
    if (art == Notiz) {
        auto editor = std::make_unique<TfrmMiniEdit>();
        feld = editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
        fenster = std::move(editor);
    } else if (art == Formatiert) {
        auto* e = new QTextEdit;
        fenster.reset(e);
        feld = e;
    } else {
        auto* e = new QPlainTextEdit;
        fenster.reset(e);
        feld = e;
    }
    if (auto* text = qobject_cast<QTextEdit*>(feld)) {
        text->setPlainText(QStringLiteral("Huf: "));
        text->moveCursor(QTextCursor::End);
    } else if (auto* schlicht = qobject_cast<QPlainTextEdit*>(feld)) {
        schlicht->setPlainText(QStringLiteral("Huf: "));
        schlicht->moveCursor(QTextCursor::End);
    }
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    feld->setFocus();
    return fenster;
}

QString inhalt(const QAbstractScrollArea* feld)
{
    if (const auto* text = qobject_cast<const QTextEdit*>(feld)) return text->toPlainText();
    return qobject_cast<const QPlainTextEdit*>(feld)->toPlainText();
}

// The clipboard: the text, or data without any format for a null text.
void legeInAblage(const QString& text)
{
    auto* daten = new QMimeData;
    if (!text.isNull()) daten->setText(text);
    QGuiApplication::clipboard()->setMimeData(daten);
}

void feldArten()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("ablage");
    for (const auto& [name, art] : {std::pair{"QPlainTextEdit", Schlicht}, std::pair{"QTextEdit", Formatiert},
                                    std::pair{"Notiz-Editor", Notiz}}) {
        QTest::addRow("%s, Ablage ohne Format", name) << int(art) << QString();
        QTest::addRow("%s, Ablage mit Text", name) << int(art) << QStringLiteral("links vorne");
    }
}

// The guard on a system that keeps a selection, here one of its own.
class TAuswahlSchutz : public TEinfuegeSchutz {
public:
    std::unique_ptr<QMimeData> auswahl = std::make_unique<QMimeData>();

protected:
    bool hatAuswahl() const override { return true; }
    const QMimeData* ablage(QClipboard::Mode modus) const override
    {
        return modus == QClipboard::Selection ? auswahl.get() : TEinfuegeSchutz::ablage(modus);
    }
};

// Counts the events of one type that reach the object, after the
// application's filters have let them through.
class TEreignisZaehler : public QObject {
public:
    TEreignisZaehler(QObject* ziel, QEvent::Type typ) : m_typ(typ) { ziel->installEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == m_typ) ++anzahl;
        return false;
    }

private:
    QEvent::Type m_typ;
};

}  // namespace

class TestEinfuegen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    void laeuftInDerAnwendungDesProgramms() { QVERIFY(qobject_cast<TAnwendung*>(QCoreApplication::instance())); }

    // Ctrl+V and Shift+Insert: nothing from data without a format, the text
    // from a clipboard with text; the program goes on either way.
    void tastenFuegenEin_data()
    {
        feldArten();
    }
    void tastenFuegenEin()
    {
        QFETCH(int, art);
        QFETCH(QString, ablage);
        legeInAblage(ablage);
        QAbstractScrollArea* feld = nullptr;
        const auto fenster = textFenster(art, feld);
        QVERIFY(feld);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(inhalt(feld), QStringLiteral("Huf: ") + ablage);
        QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(inhalt(feld), QStringLiteral("Huf: ") + ablage + ablage);
    }

    // Ctrl+Shift+Insert and the middle button's release paste the
    // selection: the guard keeps them from the text area while the selection
    // offers no format, whatever the clipboard holds, and lets them through
    // while it holds text.
    void auswahlFuegtEin_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("maus");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<bool>("durch");
        for (const auto& [name, art] : {std::pair{"QPlainTextEdit", Schlicht}, std::pair{"QTextEdit", Formatiert},
                                        std::pair{"Notiz-Editor", Notiz}}) {
            for (const auto& [weg, maus] : {std::pair{"Strg+Umschalt+Einfg", false}, std::pair{"mittlere Taste", true}}) {
                QTest::addRow("%s, %s, Auswahl ohne Format", name, weg)
                    << int(art) << maus << QString() << QStringLiteral("links vorne") << false;
                QTest::addRow("%s, %s, Auswahl mit Text", name, weg)
                    << int(art) << maus << QStringLiteral("links vorne") << QString() << true;
            }
        }
    }
    void auswahlFuegtEin()
    {
        QFETCH(int, art);
        QFETCH(bool, maus);
        QFETCH(QString, auswahl);
        QFETCH(QString, ablage);
        QFETCH(bool, durch);
        legeInAblage(ablage);
        QAbstractScrollArea* feld = nullptr;
        const auto fenster = textFenster(art, feld);
        TAuswahlSchutz schutz;
        if (!auswahl.isNull()) schutz.auswahl->setText(auswahl);
        qApp->installEventFilter(&schutz);
        if (maus) {
            // The mouse's events reach the text area's viewport.
            TEreignisZaehler zaehler(feld->viewport(), QEvent::MouseButtonRelease);
            QMouseEvent loslassen(QEvent::MouseButtonRelease, QPointF(5, 5), feld->viewport()->mapToGlobal(QPointF(5, 5)),
                                  Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(feld->viewport(), &loslassen);
            QCOMPARE(zaehler.anzahl, durch ? 1 : 0);
        } else {
            TEreignisZaehler zaehler(feld, QEvent::KeyPress);
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
            QApplication::sendEvent(feld, &taste);
            QCOMPARE(zaehler.anzahl, durch ? 1 : 0);
        }
        // Neither way reaches beyond the guard on other events.
        TEreignisZaehler zaehler(feld, QEvent::KeyPress);
        QTest::keyClick(feld, Qt::Key_A);
        QCOMPARE(zaehler.anzahl, 1);
        QCOMPARE(inhalt(feld), QStringLiteral("Huf: a"));
    }

    // The context menu's "Einfügen" asks first: off while the clipboard
    // holds nothing to paste.
    void kontextmenueFragtErst_data()
    {
        feldArten();
    }
    void kontextmenueFragtErst()
    {
        QFETCH(int, art);
        QFETCH(QString, ablage);
        legeInAblage(ablage);
        QAbstractScrollArea* feld = nullptr;
        const auto fenster = textFenster(art, feld);
        // The standard menu pops up and returns, the note editor's runs
        // its own loop: the menu is read while it is up, either way.
        std::optional<bool> einfuegenAn;
        const auto liesMenue = [&einfuegenAn] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue || einfuegenAn) return;
            for (QAction* a : menue->actions())
                if (a->objectName() == QLatin1String("edit-paste") || a->text() == QStringLiteral("&Einfügen"))
                    einfuegenAn = a->isEnabled();
            menue->close();
        };
        QTimer::singleShot(0, this, liesMenue);
        QContextMenuEvent ereignis(QContextMenuEvent::Keyboard, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(feld, &ereignis);
        liesMenue();
        QVERIFY(einfuegenAn);
        QCOMPARE(*einfuegenAn, !ablage.isNull());
    }
};

TARNISEL_TEST_MAIN(TestEinfuegen)
#include "tst_einfuegen.moc"
