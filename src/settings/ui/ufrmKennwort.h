#pragma once
// The users dialog "Benutzer + Zugriffsrechte": lists the users, creates,
// changes and deletes them, sets their rights, and holds the switch that
// hides the login dialog at start. The rules live in benutzerU; the dialog
// reads its controls, calls them and shows the result.
#include "benutzerU.h"
#include "uFensterAbbau.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TfrmKennwort : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmKennwort(QWidget* parent = nullptr);

public Q_SLOTS:
    void reject() override;

protected:
    // However the dialog closes, the login switch is written.
    void done(int ergebnis) override;

private:
    enum class TModus { Anzeigen, Neu, Aendern };

    void baueOberflaeche();
    void fuelleListe(int waehleNid = 0);
    void lstUserClick();
    void btnNeuClick();
    void btnAendernClick();
    void btnSpeichernClick();
    void btnAbbrechenClick();
    void btnDeleteClick();
    void setzeModus(TModus modus);
    quint16 rechteDerHaken() const;
    void zeigeRechte(quint16 rechte);
    int gewaehlteNid() const;

    TModus m_modus = TModus::Anzeigen;
    bool m_hauptkonto = false;
    QListWidget* m_lstUser = nullptr;
    QLineEdit* m_editBenutzer = nullptr;
    QLabel* m_lblKennwortAlt = nullptr;
    QLineEdit* m_editKennwortAlt = nullptr;
    QLineEdit* m_editKennwort = nullptr;
    QLabel* m_lblZugriff = nullptr;
    QList<QCheckBox*> m_rechte;  // bit 0 to 4
    // The mask the boxes showed: a save writes only the rights ticked or
    // cleared since.
    quint16 m_gezeigteRechte = 0;
    QCheckBox* m_chkLogin = nullptr;
    QPushButton* m_btnNeu = nullptr;
    QPushButton* m_btnAendern = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnSpeichern = nullptr;
    QPushButton* m_btnAbbrechen = nullptr;
    QPushButton* m_btnClose = nullptr;
};
