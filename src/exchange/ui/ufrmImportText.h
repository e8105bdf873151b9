#pragma once
// "Text / CSV Datenimport": a wizard of four steps that reads a text or CSV
// file (textImportU.h), shows it cut into records and fields in the grid,
// lets the user assign each field to a column of one of the importable
// tables and inserts the ticked records as new rows. Step 1 chooses the
// file, step 2 the separators (and whether the first record holds the field
// names), step 3 the table and the mapping, step 4 the records, those
// without a value in the table's required column shown as not importable,
// and the bar that moves while they are written.
#include "textImportU.h"
#include "uFensterAbbau.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class THtmlComboBox;

// "Trennzeichen": the separator chooser; ergebnis holds the code in and out.
class TfrmTrennzeichen : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmTrennzeichen(const QString& code, QWidget* parent = nullptr);
    QString ergebnis() const;

    QList<QRadioButton*> rgTrennzeichen;  // in the order of the codes, "Andere" last
    QLineEdit* editTrennzeichen;
    QPushButton* btnOk;
};

class TfrmImportText : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmImportText(QWidget* parent = nullptr);

    // Reads and cuts the file as choosing it does; false after a message.
    bool ladeDatei(const QString& pfad);
    // Re-cuts the text with the separators of step 2.
    void schneide();
    // Assigns the field (0-based) to a column of the chosen table; "" unmaps.
    void weiseZu(int feld, const QString& spalte);
    int anzahlSaetze() const;
    // Steps on as btnWeiter does; on the last step it imports.
    void weiter();

    QTabWidget* pcSchritte;
    QLineEdit* editPfad;
    QPushButton* btnOeffnen;
    QLabel* lblDateiTyp;
    QLabel* lblDatensaetze;
    QLabel* lblDatenfelder;
    QLineEdit* editTrennzeichen2;
    QPushButton* btnAuswahl;
    QCheckBox* chkTabstopp;
    QCheckBox* chkSemikolon;
    QCheckBox* chkKomma;
    QCheckBox* chkLeerzeichen;
    QCheckBox* chkAndere;
    QLineEdit* editTrennzeichen;
    QCheckBox* chkKopfzeile;
    QComboBox* cmbTabellen;
    THtmlComboBox* cmbStatus;
    QTreeWidget* lstvVergleich;
    QTreeWidget* lstvKontakte;
    QCheckBox* chkSelectAll;
    QLabel* lblEintraege;
    QProgressBar* ProgressBar1;  // moves while the records are written
    QTableWidget* grd;
    QPushButton* btnWeiter;

private:
    void waehleDatei();
    // The path typed into editPfad, loaded when the field is left.
    void pfadGetippt();
    void waehleTrenner();
    QString feldTrenner() const;
    void fuelleGitter();
    void fuelleVergleich();
    void fuelleSaetze();
    void zeigeAnzahl();
    void vergleichGeklickt(QTreeWidgetItem* zeile);
    void importiere();
    void seiteGewechselt(int seite);
    // The records without the header record.
    QList<QStringList> datenSaetze() const;
    // The line of the file each of them begins on.
    QList<int> datenZeilen() const;

    QString m_pfad;  // the file whose lines are shown
    QString m_text;
    TTextSaetze m_schnitt;
    QStringList m_zuordnung;  // per field: the column, or empty
    QStringList m_spalten;    // the columns of the chosen table
    bool m_fertig = false;
};
