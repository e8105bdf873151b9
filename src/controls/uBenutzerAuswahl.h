#pragma once
// The choices and edits a user makes that change what a control holds:
//  - a combo box: an entry picked from its list (with the mouse or keys),
//    a key or the wheel in the box, Enter on a text that names an entry;
//  - a check box or radio button clicked;
//  - a line edit's text edited (typed, pasted, cut, dropped, undone, from
//    the keyboard or the context menu, or written by a picker as the
//    user's own edit, see waehleDatumInsFeld);
//  - a text area's text or a spin box's value changed by the mouse: the
//    entries of its context menu (paste, cut, delete, undo, redo, the
//    steps), a drop, the middle button's paste, a spin box's arrows and
//    the wheel. Their keys are the key filter's (beiGeaendertemWert). These
//    controls report no edit of their own, so the value is taken when the
//    input reaches the control and compared once the input has done its
//    work (a context menu's: once the menu has closed and run its entry).
// Qt reports each of them also when it leaves the control as it was: the
// entry the box shows picked again, the radio button already chosen
// clicked, a letter typed over itself or the same text pasted over the
// selection. Those are no change, and counted as one they would mark a
// record as changed that is not. The watcher keeps the value the control
// held before the user's input reached it (or, for a pick in the box's
// list, when the program last came back to its event loop) and reports a
// choice only when the value differs from it.
// QComboBox::activated reports one more: an editable box whose text equals
// an entry (case ignored) other than the one chosen picks that entry by
// itself when it loses the focus or opens its list. That is no choice of
// the user's; counted as one, a stored text would mark its record as
// changed when the user merely clicked into the box and out.
//
//     connect(TBenutzerAuswahl::von(cmbHaltung), &TBenutzerAuswahl::gewaehlt, this, &TfrmPferde::setzeGeaendert);
#include <QObject>
#include <QString>

class QAbstractButton;
class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

class TBenutzerAuswahl : public QObject {
    Q_OBJECT
public:
    // The control's watcher, made at the first call; it lives as the
    // control's child.
    static TBenutzerAuswahl* von(QComboBox* combo);
    static TBenutzerAuswahl* von(QAbstractButton* knopf);
    static TBenutzerAuswahl* von(QLineEdit* feld);
    static TBenutzerAuswahl* von(QPlainTextEdit* feld);
    static TBenutzerAuswahl* von(QTextEdit* feld);
    static TBenutzerAuswahl* von(QAbstractSpinBox* feld);

Q_SIGNALS:
    // The user changed the control's value: a combo box to its entry
    // `index`, a button to checked (1) or not (0); a text field or spin
    // box gives -1.
    void gewaehlt(int index);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    explicit TBenutzerAuswahl(QWidget* steuerelement);
    // The control's watcher; a new one is connected to it by `verbinde`.
    template <class TSteuerelement, class TVerbinde>
    static TBenutzerAuswahl* waechterFuer(TSteuerelement* steuerelement, TVerbinde verbinde);
    // What the control holds, to compare: a box's entry and text, a
    // button's state, a text field's text.
    QString wert() const;
    // A control that reports no edit of its own (a text area with its
    // page `seite`, a spin box): its value is compared after the mouse's
    // input.
    void vergleicheNachEingaben(QWidget* seite);
    // Reports the value changed from m_wert once the input now being
    // delivered has done its work; a context menu's once it has closed.
    void vergleicheSpaeter();
    void vergleicheNachDemMenue();
    void meldeWennAnders(const QString& vorher);
    // After every change, once the program is back in its event loop: the
    // value then is the one a later choice is compared with. A change and
    // the choice that made it arrive within one event, so the choice still
    // sees the value from before it.
    void merkeWertSpaeter();
    void meldeWennGeaendert(int index);

    QWidget* m_steuerelement;
    QString m_wert;
    bool m_merkenGeplant = false;
    // Between the box's FocusOut and the next change of the focus: Qt sends
    // the box's own pick while the FocusOut is delivered.
    bool m_fokusGeht = false;
    // Compares after the mouse's input (vergleicheNachEingaben).
    bool m_vergleichtNachEingabe = false;
};
