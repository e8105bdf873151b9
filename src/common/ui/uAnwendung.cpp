#include "uAnwendung.h"

#include "uFehler.h"
#include "uFehlerMeldung.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A text area of either kind, which the keys reach.
bool istTextFeld(const QObject* objekt)
{
    return qobject_cast<const QTextEdit*>(objekt) || qobject_cast<const QPlainTextEdit*>(objekt);
}

// The viewport of a text area, which the mouse's events reach.
bool istTextFlaeche(const QObject* objekt)
{
    const QObject* feld = objekt ? objekt->parent() : nullptr;
    const auto* bereich = qobject_cast<const QAbstractScrollArea*>(feld);
    return bereich && istTextFeld(bereich) && bereich->viewport() == objekt;
}

// Data on the clipboard (or in the selection) that offer no format: a text
// area's paste would end the program.
bool nichtsZumEinfuegen(const QMimeData* daten)
{
    return daten && daten->formats().isEmpty();
}

}  // namespace

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv)
{
    installEventFilter(new TEinfuegeSchutz(this));
}

bool TAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const EFehler& fehler) {
        zeigeFehlerMeldung(fehler);
        return false;
    }
}

bool TEinfuegeSchutz::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Every event of every object passes here: the object first, the keys
    // next, the clipboard last.
    if (ereignis->type() == QEvent::KeyPress) {
        if (!istTextFeld(objekt)) return false;
        const auto* taste = static_cast<const QKeyEvent*>(ereignis);
        // Ctrl+Shift+Insert pastes the selection where the system keeps one,
        // as the text area itself decides (the X11 keys bind it to Paste;
        // where a scheme does not, the text area does nothing with it).
        const bool auswahl = taste->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                             taste->key() == Qt::Key_Insert && hatAuswahl();
        if (!(auswahl || taste->matches(QKeySequence::Paste))) return false;
        return nichtsZumEinfuegen(ablage(auswahl ? QClipboard::Selection : QClipboard::Clipboard));
    }
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<const QMouseEvent*>(ereignis);
        return istTextFlaeche(objekt) && maus->button() == Qt::MiddleButton && hatAuswahl() &&
               nichtsZumEinfuegen(ablage(QClipboard::Selection));
    }
    return false;
}

bool TEinfuegeSchutz::hatAuswahl() const
{
    return QGuiApplication::clipboard()->supportsSelection();
}

const QMimeData* TEinfuegeSchutz::ablage(QClipboard::Mode modus) const
{
    return QGuiApplication::clipboard()->mimeData(modus);
}
