#pragma once
// The update dialog "Neue Version prüfen": the server's and the installed
// version, the change notes between them, and for a newer version the
// question whether to fetch it. "Ja" opens the version's download page; the
// program never starts a downloaded file. The check is uAktualisierung.h.
#include "uAktualisierung.h"
#include "uFensterAbbau.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Who asked for the check: the user waits for its answer and is told in a
// box what went wrong; the start's check only writes that to the error output.
enum class TPruefAnlass { Benutzer, Start };

class TfrmInternet : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmInternet(QWidget* parent = nullptr, TPruefAnlass anlass = TPruefAnlass::Benutzer);

    // Checks the server and shows what it found (done once when the dialog
    // is first shown).
    void pruefeVersion();
    const TUpdatePruefung& ergebnis() const { return m_ergebnis; }

    QLabel* Label1;
    QLabel* lblBugfix;
    QLabel* Label3;
    QLabel* lblVers_curr;
    QPlainTextEdit* Memo1;
    QWidget* pnlJANEIN;
    QLabel* Label2;
    QLabel* Label5;
    QPushButton* btnJa;
    QPushButton* btnNein;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void btnJaClick();

    TUpdateServer m_server;
    TPruefAnlass m_anlass;
    TUpdatePruefung m_ergebnis;
    bool m_geprueft = false;
};

// The command "mnuNeueVersion", the same from the status bar's notice
// "UpdateUeberHinweis" and the start's check "StartUpdatePruefung", the about
// box "HelpAboutItem", the overview map "mnuUebersichtskarte" and the first
// steps "mnuErsteSchritte".
void registriereInfoBefehle();
