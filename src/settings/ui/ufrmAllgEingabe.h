#pragma once
// The general input dialog: one text, or one text and one choice, written
// where its mode says.
//
//   mode                                  shows                    OK writes
//   a lookup table ("ztierarten", …,       the text                 column text of the table (units:
//     "einheit")                                                     einheit), a new row or row nID
//   "zbeschlagsrhythmus"                   text, days 0 to 365      text and tage
//   "zzahlungsart"                         text, payment condition  text and nskonto (0 for none)
//   "zanrede"                              text, letter salutation  text and briefanrede
//   "futterplan"                           type and abbreviation    a new feed-plan type (nErgebnisId)
//   "vbauftragpferd", "vbkassepferd"       a date, calendar, arrows the date of the horse link nID; the
//                                                                    horse's shoeing appointments follow a
//                                                                    date after this week's Monday
//   "auftragneu"                           a date, calendar, arrows nothing; ergebnisDatum() for the caller
//   "mahnstufe1caption" … "mahnstufe4caption"  the text           that column of settings
//
// A mode not in the table only closes the dialog. Every value is written
// as typed (quotes included); an empty name or an invalid date is refused
// and the dialog stays open. A stored entry's text or a caption left as it
// is stored, and a choice left as shown, is not written; a stored number of
// days the list does not offer is shown as an entry of its own. The
// callers of other subsystems open it through the registry
// (zeigeDialog("AllgEingabe.<mode>", …), uEinstellungenFenster.h).
#include "nachschlageU.h"
#include "uFensterAbbau.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

class TfrmAllgEingabe : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmAllgEingabe(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown.
    QString sModus;
    int nID = 0;    // the row to change
    int nEdit = 0;  // 0 new row, 1 change row nID
    QString sZahlungsartText;  // "zzahlungsart": the condition text to preselect

    // Set by the dialog.
    int nErgebnisId = 0;      // the row written (lookup tables, "futterplan")
    double ergebnisDatum() const { return m_datum; }

    QLabel* lblFeld;
    QLineEdit* editBez;
    QLabel* lblTyp;
    QComboBox* cmbTyp;
    QToolButton* btnKalender;
    QWidget* UpDown1;
    QPushButton* btnOK;
    QPushButton* btnAbbrechen;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    bool istDatumsModus() const;
    void richteModusEin();
    void btnKalenderClick();
    void verschiebeTag(int tage);
    void btnOKClick();
    QVariant zweiterWert(const TNachschlageTabelle& tabelle) const;
    void speichereNachschlage();
    void speichereDatum();

    bool m_eingerichtet = false;
    double m_datum = 0;
    // The stored text and the choice as the dialog showed it.
    TNachschlageWerte m_gezeigt;
};

extern QPointer<TfrmAllgEingabe> frmAllgEingabe;
