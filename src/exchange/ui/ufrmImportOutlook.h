#pragma once
// "MS Outlook - I M P O R T -": contacts of a vCard file (exported by the
// desktop's or the phone's address book) become new customers. Step 1 lists
// the cards with check boxes; step 2 shows the 56 contact fields with the
// customer field each fills (a click opens the field chooser) and imports
// the ticked cards in one transaction (kontaktImportU.h). The list on the
// right shows the fields of the card clicked in step 1, so the user sees
// what a mapping would take over.
#include "kontaktImportU.h"
#include "uFensterAbbau.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class THtmlComboBox;

class TfrmImportOutlook : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmImportOutlook(QWidget* parent = nullptr);

    // Reads the file and fills both steps; false (after a message) when it
    // cannot be read or holds no card.
    bool ladeDatei(const QString& pfad);
    // Assigns the contact field (0 .. 55) to the target (1 .. 19) as the
    // field chooser does.
    void weiseZu(int feld, int ziel);
    const TKontaktZuordnung& zuordnung() const { return m_zuordnung; }

    QLineEdit* editDatei;
    QPushButton* btnDatei;
    QTabWidget* pcSchritte;
    QLabel* lblEIntraege;
    QTreeWidget* lstvKontakte;
    QCheckBox* chkSelectAll;
    QPushButton* btnWeiter1;
    QLabel* Label4;
    QLabel* Label5;
    QTreeWidget* lstvVergleich;
    THtmlComboBox* cmbStatus;
    QPushButton* btnImport;
    QProgressBar* ProgressBar1;
    QListWidget* ListBox1;
    QPushButton* btnGroesser;

private:
    void waehleDatei();
    void fuelleKontakte();
    void fuelleVergleich();
    void zeigeAnzahl();
    void zeigeKontakt();
    void vergleichGeklickt(QTreeWidgetItem* zeile);
    void importiere();
    void schalteBreite();

    QList<TVCard> m_karten;
    TKontaktZuordnung m_zuordnung;
    QWidget* m_seite = nullptr;
};
