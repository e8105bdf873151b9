#pragma once
// The supplier window ("Lieferanten"): the list of suppliers with search,
// letter buttons and sort, and the detail of one supplier with its address,
// contact person and the hours the contact can be reached, phone and
// internet, payment terms, bank data, creditor number and notes. From a
// supplier it opens the cash book on that supplier's entries and the
// article catalogue on its articles. What it does with the data is
// lieferantDetailU's.
#include "lieferantDetailU.h"
#include "uDatensatzFenster.h"
#include "uStammFenster.h"

#include <QPointer>

class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class TBankFelder;
class TNotizSeite;

class TfrmLieferant : public TStammFenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterLieferanten;
    explicit TfrmLieferant(QWidget* parent = nullptr);
    ~TfrmLieferant() override;

    // Selects the supplier and shows its detail; false (nothing changed
    // but the message) when the list does not hold it.
    bool zeigeLieferant(int id);
    bool zeigeId(int id) override { return zeigeLieferant(id); }
    // The same for nAktLieferant.
    bool zeigeLieferant() { return zeigeLieferant(nAktLieferant); }
    void neuerLieferant();
    bool legeNeuAn() override
    {
        neuerLieferant();
        return true;
    }
    // Fills the list; with einzelsatz the row of that supplier is refreshed
    // (added when missing) and selected.
    void fuelleListe(bool einzelsatz, int id);
    // The list's query (the print dialog prints it).
    TSqlBedingung baueListenSQL(bool einzelsatz, int id) const;
    bool speichereLieferant();
    void btnKillClick();

    TListenAnsicht* liste() const { return lstvLieferant; }

    // The second level of the bar.
    enum TVerweis { mKasse = 1, mArtikel = 2 };

protected:
    void fuelleListe() override;
    void ladeDatensatz(int id) override;
    void drucke() override;
    bool speichereDatensatz() override { return speichereLieferant(); }
    void neuerDatensatz() override { neuerLieferant(); }
    void loescheDatensatz() override { btnKillClick(); }
    void merkeAktuell(int id) override;
    int aktuelleId() const override { return nAktLieferant; }
    void baueZweiteEbene() override;
    void zweiteEbeneGeklickt(int id) override;

    void leereDetail() override;
    void merkeGezeigteWerte() override { m_gezeigt = sammleFelder(); }

private:
    TSuchListe baueListe();
    QWidget* baueDetail();
    QWidget* baueSeiteInfo();
    QWidget* baueSeiteZahlung();
    QWidget* baueSeiteBank();
    QWidget* baueSeiteFibu();
    TLieferantFelder sammleFelder() const;
    void oeffneVerweis(const QString& fenster);

    // The fields as they showed the stored supplier.
    std::optional<TLieferantFelder> m_gezeigt;
    TListenAnsicht* lstvLieferant = nullptr;

    QLabel* lblName = nullptr;
    QLineEdit* editName = nullptr;
    QLineEdit* editZusatz = nullptr;
    QLineEdit* editStrasse = nullptr;
    QLineEdit* editPLZ = nullptr;
    QComboBox* cmbOrt = nullptr;
    QComboBox* cmbAnrede = nullptr;
    QLineEdit* editAnsprechpartner = nullptr;
    QLineEdit* editATelefon = nullptr;
    QLineEdit* editAHandy = nullptr;
    QLineEdit* editAEmail = nullptr;
    QComboBox* cmbVon = nullptr;
    QComboBox* cmbBis = nullptr;
    QTabWidget* pcLieferant = nullptr;
    QLineEdit* editTelefon = nullptr;
    QLineEdit* editFax = nullptr;
    QLineEdit* editURL = nullptr;
    QLineEdit* editEmail = nullptr;
    QLineEdit* editZahlungsbed = nullptr;
    QLineEdit* editZahlungsweise = nullptr;
    QDoubleSpinBox* editSkonto = nullptr;
    QSpinBox* editSkontoTage = nullptr;
    QLineEdit* editBLZ = nullptr;
    QLineEdit* editBank = nullptr;
    QLineEdit* editBIC = nullptr;
    QLineEdit* editKontoNr = nullptr;
    QLineEdit* editIBAN = nullptr;
    QFrame* shpIBAN = nullptr;
    TBankFelder* m_bank = nullptr;
    QLineEdit* editKreditorNr = nullptr;
    TNotizSeite* m_notizen = nullptr;
};

extern QPointer<TfrmLieferant> frmLieferant;
