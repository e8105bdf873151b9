#pragma once
// The choices a user makes in a combo box: an entry picked from its list
// (with the mouse or keys), a key or the wheel in the box, Enter on a text
// that names an entry. QComboBox::activated reports one more: an editable
// box whose text equals an entry (case ignored) other than the one chosen
// picks that entry by itself when it loses the focus or opens its list. That
// is no choice of the user's; counted as one, a stored text would mark its
// record as changed when the user merely clicked into the box and out.
//
//     connect(TBenutzerAuswahl::von(cmbHaltung), &TBenutzerAuswahl::gewaehlt, this, &TfrmPferde::setzeGeaendert);
#include <QObject>

class QComboBox;

class TBenutzerAuswahl : public QObject {
    Q_OBJECT
public:
    // The box's watcher, made at the first call; it lives as the box's child.
    static TBenutzerAuswahl* von(QComboBox* combo);

Q_SIGNALS:
    // The user chose the entry `index`.
    void gewaehlt(int index);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    explicit TBenutzerAuswahl(QComboBox* combo);
    // Between the box's FocusOut and the next change of the focus: Qt sends
    // the box's own pick while the FocusOut is delivered.
    bool m_fokusGeht = false;
};
