#pragma once
// TfrmMahnung, the work window "Offene Posten": the billed invoices not yet
// paid, with the dunning level each has reached, whether the next letter is
// due, the fee, the discount terms, what was paid and what is still open.
// From here the user prints the due dunning letters at once ("automatisch")
// or the selected ones ("manuell", at their own or a fixed level), prints
// the list, books incoming payments and jumps to the customer or the order.
// Every value of a row comes from offenePostenU (the dunning rules); the
// letters' print dates are stamped by the letter filler, only once the
// output went out.
#include "uArbeitsfenster.h"
#include "uDatensatzFenster.h"
#include "offenePostenU.h"
#include "uDruckAnfrage.h"

#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;

class TfrmMahnung : public TArbeitsfenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterOffenePosten;
    explicit TfrmMahnung(QWidget* parent = nullptr);

    // The list's columns.
    enum Spalte {
        spAnmahnen, spBezeichnung, spId, spRechnungsNr, spBetrag, spGebuehr, spGesamt, spSkonto, spBezahlt,
        spOffen, spWaehrung, spWaehrungsFlag, spTermin, spRechDruck, spKunde, spTage, spStufe, spSt1, spSt2,
        spSt3, spSt4, spAnzahl
    };

    // "kunden;17": that customer's invoices of all years; "aktuell;-": all
    // years; anything else: the year of the working date.
    bool zeigeKontext(const QString& kontext) override;
    // "automatisch" from the current-day view: all years, then the due letters.
    bool mahneAutomatisch() override;

    void fuelleListe();
    // The request of the print dialog for the form and print list.
    TDruckAnfrage druckAnfrage(int formular, const std::vector<aDruckList>& auftraege) const;
    // Prints the due letters (automatic) or the selected ones.
    void druckeMahnungen(bool automatisch);
    void druckeListe();
    void bucheZahlung();
    void zeigeKunde();
    void zeigeVorgang();
    void alleVorgaengeDesKunden();
    void schalteSumme();

    // The level a manual print uses: 0 each order's own, 1..4 fixed.
    int manuelleStufe() const;
    const std::vector<TOffenerPosten>& posten() const { return m_posten; }
    TOffenePostenSumme summe() const { return m_summe; }

    QTreeWidget* lstvMahnungen = nullptr;
    QComboBox* cmbJahr = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    QLineEdit* editSuche = nullptr;
    QPushButton* btnAutomatisch = nullptr;
    QPushButton* btnManuell = nullptr;
    QToolButton* btnManuellStufe = nullptr;
    QPushButton* btnMahnListe = nullptr;
    QPushButton* btnBuchen = nullptr;
    QToolButton* btnExport = nullptr;
    QToolButton* btnEinstellungen = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnSumme = nullptr;
    QLineEdit* editSumBezahlt = nullptr;
    QPushButton* btnClose = nullptr;
    QCheckBox* chkAusgebucht = nullptr;
    QAction* mnuMahnStufeInd = nullptr;
    std::array<QAction*, 4> mnuMahnstufe{};
    QMenu* mnuListe = nullptr;

protected:
    void speichereEinstellungen() override;
    void fensterAktiviert() override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void baueOberflaeche();
    void zeigeSumme();
    std::vector<aDruckList> druckListe(bool nurFaellige) const;
    // The window's filters, search and sort as the list shows them.
    TOffenePostenFilter filter() const;
    qint64 gewaehlteId() const;
    void nachDruck(bool gedruckt);

    QString m_kontext;          // the consumed sMahnungFilter
    qint64 m_kundeId = 0;
    QString m_kundenName;
    std::vector<TOffenerPosten> m_posten;
    TOffenePostenSumme m_summe;
    bool m_aufbau = true;
};

// The one open-items window.
extern QPointer<TfrmMahnung> frmMahnung;
// "Summe" (0), "Bezahlt" (1) or "Offen" (2); kept while the program runs.
extern int nSummenModus;
