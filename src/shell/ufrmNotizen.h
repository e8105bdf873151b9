#pragma once
// The notes window: the notes of all records the user may open (by the
// rights of their windows), newest first, searched by the text the user
// reads. A double click, Enter or "Notiz" edits the selected
// note, "Löschen" deletes it after asking, "Datensatz" shows the customer a
// customer's note belongs to.
#include "uArbeitsfenster.h"

#include <QPointer>

class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmNotizen : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterNotizen;
    explicit TfrmNotizen(QWidget* parent = nullptr);

    // Fills the list with the notes whose text contains the search text.
    void fuelleNotizListe(const QString& suchtext);
    void bearbeiteNotiz();
    void loescheNotiz();
    void zeigeDatensatz();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    bool taste(QKeyEvent* ereignis);
    void aktualisiereKnoepfe();
    // Kind word and record id of the selected row; false without one.
    bool auswahl(QString& tabelle, int& tabelleId, int& notizId) const;

    QLineEdit* m_editSuch;
    QTreeWidget* m_lvNotizen;
    QPushButton* m_btnDatensatz;
};

extern QPointer<TfrmNotizen> frmNotizen;
