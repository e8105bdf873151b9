#pragma once
// The program's application object. The program's main and the window
// tests' main make it, so that what it keeps for every window holds in both:
//  - An error the program raises inside an event (the database engine's, a
//    conversion's, a file's: EFehler) ends in the application's error box
//    and the program goes on. Qt's event loop passes no exception on: one
//    that left a window's handler ended the program.
//  - A paste into a text area does nothing while the clipboard offers no
//    format at all (TEinfuegeSchutz below).
#include <QApplication>
#include <QClipboard>

class QMimeData;

class TAnwendung : public QApplication {
    Q_OBJECT
public:
    TAnwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Qt 6.4 ends the program on a paste into a QTextEdit or QPlainTextEdit
// (the note editor, every remark field) when the clipboard holds data
// without any format, as the X11 clipboard does while no program owns it:
// QWidgetTextControl::insertFromMimeData compares the first of the data's
// formats with "text/markdown" without asking whether there is one, and
// reads the first element of an empty list. Ctrl+V (Shift+Insert,
// Ctrl+Shift+Insert for the selection) and the middle button's paste of the
// selection go there unchecked; the context menu's "Einfügen" and a drop
// ask first whether the data hold something to insert. This filter, which
// TAnwendung installs, takes those two ways away while the clipboard (or
// the selection) holds nothing to insert; a clipboard with text pastes as
// before.
class TEinfuegeSchutz : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // The system's clipboard: whether it keeps a selection (X11 does), and
    // what the clipboard or the selection holds. A test stands in for a
    // system with a selection, which the headless platform lacks.
    virtual bool hatAuswahl() const;
    virtual const QMimeData* ablage(QClipboard::Mode modus) const;
};
