#pragma once
// The login dialog "Anmeldung": the first window the user sees. A frameless,
// screen-centred dialog with the program's logo, the version texts, the
// fields for the working day, the user and the password, and a fold-out
// list of the database files of the database folder. OK hands the entries to
// anmelden (loginU); the dialog stays open until a login succeeds or the user
// cancels. While the login upgrades the database it shows the progress.
#include "uDB_Update.h"
#include "uFensterAbbau.h"

#include <QDateTime>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

class TfrmLogin : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget* parent = nullptr);

    bool istAufgeklappt() const { return m_aufgeklappt; }

public Q_SLOTS:
    // Cancel: the start ends without the main window.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void baueOberflaeche();
    void FormActivate();
    void btnOKClick();
    void btnDatumClick();
    void btnWaehleVerzeichnisClick();
    void lstDatenbankenDblClick(QListWidgetItem* eintrag);
    void fuelleDatenbankListe();
    void klappeAuf(bool auf);
    // The progress display of the schema upgrade (TFortschrittProc).
    void zeigeFortschritt(quint8 art, quint16 gesamt, quint16 eintrag, quint16 position, qint32 anzahl);
    void zeigeEingaben();
    // After a failed login: OK waits (counting down on its caption) until
    // the brake's time has passed by the program's clock.
    void beginneWarten(const QDateTime& freiAb);
    void warteWeiter();

    QWidget* m_pnlBottom = nullptr;
    QLineEdit* m_editDatum = nullptr;
    QLineEdit* m_editBenutzer = nullptr;
    QLineEdit* m_editPasswort = nullptr;
    QWidget* m_pnlDatenbank = nullptr;
    QLabel* m_lblDatenbank = nullptr;
    QListWidget* m_lstDatenbanken = nullptr;
    QCheckBox* m_chkDBStandard = nullptr;
    QProgressBar* m_pbar = nullptr;
    QLabel* m_lblFortschritt = nullptr;
    QPushButton* m_btnOK = nullptr;
    QTimer* m_warteUhr = nullptr;
    // While OK waits: until when, and how long the wait was when it began.
    QDateTime m_freiAb;
    int m_warteMs = 0;
    bool m_wartet = false;
    bool m_aufgeklappt = false;
    bool m_erstesAktivieren = true;
    bool m_versucht = false;  // the login was called at least once
};

// Shows the login dialog modally; true after a successful login, false when
// the user cancelled (bStartAbbruch set).
bool zeigeLogin();
