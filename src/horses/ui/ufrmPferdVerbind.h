#pragma once
// The horse link dialog ("Auswahl"): the one dialog through which a horse
// gets an owner, a vet, a stable, a paddock or an illness with its dates,
// treatment, therapy and general condition. The opener sets the mode (and,
// for a vet, stable or paddock of a horse not yet stored, bNurAuswahl: then
// nothing is written and only the choice is handed back), shows it modally
// and reads nAuswahlID and sAuswahlText after QDialog::Accepted.
#include "pferdVerbindU.h"
#include "uFensterAbbau.h"

#include <QList>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TListenAnsicht;

class TfrmPferdVerbind : public TDialogFenster {
    Q_OBJECT
public:
    // The horse pferdId with its caption pferdName unless set otherwise.
    explicit TfrmPferdVerbind(TVerbindModus modus, QWidget* parent = nullptr, int pferdId = 0,
                              const QString& pferdName = {});

    TVerbindModus nVerbindModus;
    bool bNurAuswahl = false;
    int nKrankheitModus = 0;       // illness: 0 add, 1 change nKrankheitLinkID
    int nKrankheitLinkID = 0;
    int nPferdID = 0;
    QString sPferdName;

    int nAuswahlID = 0;
    int nBoxNr = 0;
    QString sAuswahlText;
    int nZustand = 0;

    TListenAnsicht* liste() const { return m_lv; }
    // Fills the list of the mode (with the illness link to change, its values).
    void fuelleListe();
    // Writes or hands back the chosen row; false when no row is chosen or a
    // date is not valid (then nothing is written).
    bool speichereAuswahl();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueOberflaeche();
    void waehleZustand(int zustand);
    void btnOKClick();
    // The illness as its controls hold it, dates as typed.
    TKrankheitsVerbindung krankheitAusFeldern() const;

    QLabel* m_lblKopf = nullptr;
    TListenAnsicht* m_lv = nullptr;
    QWidget* m_pnlKrankheit = nullptr;
    QPlainTextEdit* m_memoBehandlung = nullptr;
    QPlainTextEdit* m_memoTherapie = nullptr;
    QLineEdit* m_editVon = nullptr;
    QLineEdit* m_editBis = nullptr;
    QList<QFrame*> m_zustand;
    QPushButton* m_btnOK = nullptr;
    // What the controls gave as they showed the illness to change.
    std::optional<TKrankheitsVerbindung> m_krankheitGezeigt;
};
