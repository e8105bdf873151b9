#pragma once
// The recycle-bin window "Papierkorb": lists the records the windows moved to
// the bin, shows the properties of one, restores the selected ones and
// empties the bin (papierkorbU.h holds the rules). Opened modally from the
// main menu; Esc closes it, Ctrl+A selects every row.
#include "uFensterAbbau.h"

class QAction;
class QLabel;
class QMenuBar;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
struct TPapierkorbEintrag;

class TfrmPapierkorb : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmPapierkorb(QWidget* parent = nullptr);

    QTreeWidget* lstvPapierkorb;
    QStatusBar* statusBar;
    QAction* mnuPapierkorbleeren;
    QAction* mnuBeenden;
    QAction* mnuAnsGrosseSymbole;
    QAction* mnuAnsKleineSymbole;
    QAction* mnuAnsListe;
    QAction* mnuAnsDetails;
    QAction* mnuHilfe;
    QAction* mnuWiederherstellen;
    QAction* mnuEigenschaften;

    void ladeListe();
    void mnuPapierkorbleerenClick();
    void mnuWiederherstellenClick();
    void mnuEigenschaftenClick();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    enum TAnsicht { GrosseSymbole, KleineSymbole, Liste, Details };
    void setzeAnsicht(TAnsicht ansicht);
    void zeigeAnzahl();
};

// The properties of one entry: name, kind, deletion and creation date.
class TfrmPapierkorbProps : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmPapierkorbProps(const TPapierkorbEintrag& eintrag, QWidget* parent = nullptr);

    QLabel* lblName;
    QLabel* lblTyp;
    QLabel* lblUrsprung;
    QLabel* lblGroesse;
    QLabel* lblgeloescht;
    QLabel* lblerstellt;
};
