#pragma once
// The stables window ("Ställe"): the list of stables with the number of
// horses in each, and the detail of one stable with its address, contact
// person and hours, bank data, its horses and its customers. The customers
// window uses it to choose a stable for a customer or to enter a new one
// for him, through its record-window functions (uDatensatzFenster.h).
#include "stallU.h"
#include "uDatensatzFenster.h"
#include "uStammFenster.h"

#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TBankFelder;
class TNotizSeite;
class QTreeWidget;
class TListenAnsicht;

class TfrmStall : public TStammFenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterStaelle;
    explicit TfrmStall(QWidget* parent = nullptr);
    ~TfrmStall() override;

    // Selects the stable and shows its detail; "Datensatz nicht gefunden!"
    // and false when the list does not hold it.
    bool zeigeStall(int stallId);
    bool zeigeId(int id) override { return zeigeStall(id); }
    // Choose mode: the stable the user opens is linked to the customer and
    // the window closes.
    void waehleStallFuer(int besitzerId, const QString& besitzerName);
    // A new stable that its save links to the customer, then the window closes.
    void neuerStallFuer(int besitzerId, const QString& besitzerName);
    // One of the two for the customer; the link is reported to his window.
    bool verknuepfeMitBesitzer(const TBesitzerVerknuepfung& verknuepfung) override;
    void neuerStall();
    bool legeNeuAn() override
    {
        neuerStall();
        return true;
    }
    // Fills the list; with einzelsatz the row of that stable is refreshed
    // (added when missing) and selected.
    void fuelleListe(bool einzelsatz, int stallId);
    bool fuelleListeMit(int id) override
    {
        fuelleListe(true, id);
        return true;
    }

    // The list's query (the print dialog prints it).
    TSqlBedingung baueListenSQL(bool einzelsatz, int id) const;

    bool speichereStall();
    void btnKillClick();

    TListenAnsicht* liste() const { return lstvStall; }

Q_SIGNALS:
    // A stable was linked to the customer (chosen or newly entered for him).
    void stallMitBesitzerVerbunden(int stallId, int besitzerId);

protected:
    void fuelleListe() override;
    void ladeDatensatz(int id) override;
    void drucke() override;
    bool speichereDatensatz() override { return speichereStall(); }
    void neuerDatensatz() override { neuerStall(); }
    void loescheDatensatz() override { btnKillClick(); }
    void merkeAktuell(int id) override;
    int aktuelleId() const override;

    void leereDetail() override;
    void merkeGezeigteWerte() override { m_gezeigt = sammleFelder(); }

private:
    TSuchListe baueListe();
    QWidget* baueDetail();
    TStallFelder sammleFelder() const;
    void ladePferde(int stallId);
    void ladeKunden(int stallId);
    void verbindeMitBesitzer(int stallId);
    void zeigeHinweise(bool zeigen);


    // The fields as they showed the stored stable.
    std::optional<TStallFelder> m_gezeigt;
    // Told of a stable linked to the customer who asked for it.
    std::function<void(int stallId)> m_verbunden;

    TListenAnsicht* lstvStall = nullptr;

    QLabel* lblName = nullptr;
    QLineEdit* editName = nullptr;
    QLineEdit* editStrasse = nullptr;
    QLineEdit* editLand = nullptr;
    QLineEdit* editPLZ = nullptr;
    QComboBox* cmbOrt = nullptr;
    QLineEdit* editTelefon = nullptr;
    QLineEdit* editFax = nullptr;
    QComboBox* cmbAnrede = nullptr;
    QLineEdit* editAnsprechpartner = nullptr;
    QLineEdit* editTelefonPrivat = nullptr;
    QLineEdit* editTelefonHandy = nullptr;
    QLineEdit* editVon = nullptr;
    QLineEdit* editBis = nullptr;
    QLineEdit* editBLZ = nullptr;
    QLineEdit* editBank = nullptr;
    QLineEdit* editBIC = nullptr;
    QLineEdit* editKontoNr = nullptr;
    QLineEdit* editIBAN = nullptr;
    QFrame* shpIBAN = nullptr;
    TBankFelder* m_bank = nullptr;
    QPlainTextEdit* memoBemerkung = nullptr;
    QTabWidget* tabSeiten = nullptr;
    QTreeWidget* lstvPferde = nullptr;
    QTreeWidget* lstvKunden = nullptr;
    TNotizSeite* m_notizen = nullptr;
    QLabel* pnlHinweisPferde = nullptr;
    QLabel* pnlHinweisKunden = nullptr;
};

extern QPointer<TfrmStall> frmStall;
