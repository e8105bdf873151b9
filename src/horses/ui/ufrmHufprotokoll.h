#pragma once
// The hoof protocol window ("Hufprotokoll"): one shoeing of one horse, its
// head data as they were that day, treatment and diagnosis, per hoof the
// findings and the shoeing, a remark, photos and the next appointment. A new
// protocol (nModus 0) is saved by OK; an archived one (nModus 1) is shown
// without OK but still takes photos. Opened modally through
// zeigeHufprotokoll; the opener reads the result there.
#include "hufprotokollU.h"
#include "uFensterAbbau.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class THtmlComboBox;

class TfrmHufprotokoll : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmHufprotokoll(QWidget* parent = nullptr);

    int nModus = 0;            // 0 new, 1 archived
    qint64 nProtokollID = 0;   // the protocol shown; after saving a new one its id
    int nPferdID = 0;          // the horse of a new protocol
    QString sHerkunft;         // "terminplaner;<id>", "vorgang;<id>", "kassenbuch;<id>", "pferd;0" (read as TKontext) or empty
    QLineEdit* editBeschlagAm = nullptr;
    QString sTitel;            // the opener's caption; empty: "Hufprotokoll für < horse >"
    // 0 cancelled, 1 saved, 2 saved and the next appointment put in the planner.
    int nTerminGespeichert = 0;

    // Saves the fields; false (with the message shown) when nothing was saved.
    bool speichereProtokoll();
    void zeigeFotos();
    void ladeFoto(const QString& datei);
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    struct THufFelder {
        QCheckBox* tick = nullptr;
        QGroupBox* gruppe = nullptr;
        QLineEdit* winkel = nullptr;
        QLineEdit* breite = nullptr;
        QComboBox* strahlfaeule = nullptr;
        QComboBox* hornqualitaet = nullptr;
        QLineEdit* eisengroesse = nullptr;
        QComboBox* eisenart = nullptr;
    };

    QWidget* baueKopf();
    QWidget* baueSeiteStandard();
    QWidget* baueSeiteErweitert();
    QWidget* baueHuf(int huf, const QString& titel, const QString& endung);
    QWidget* baueFuss();
    void fuelleListen();
    void aktiviere();
    void ladePferd();
    // The protocol's day; today while its field holds no date.
    double protokollTag() const;
    void markiereLeereFelder();
    void ladeProtokoll();
    // Offers the horse's newest protocol as the template of a new one.
    void bieteVorlageAn();
    void zeigeProtokoll(const THufprotokoll& p, bool alsVorlage);
    THufprotokoll leseFelder() const;
    void verschiebeDatum(int tage);
    void naechsterTerminVerlassen();
    void btnOKClick();
    void btnDruckenClick();
    void btnPhotoLadenClick();
    void btnPhotoLoeschenClick();
    void zeigeFoto();
    bool speichereVorFoto();

    QLabel* lblHeading = nullptr;
    QLabel* lblEditMode = nullptr;
    QWidget* pnlTop = nullptr;
    QTabWidget* pgcProtokoll = nullptr;
    QLineEdit* editPPN = nullptr;
    QComboBox* cmbTierart = nullptr;
    QComboBox* cmbGeschlecht = nullptr;
    QLineEdit* editAlter = nullptr;
    QLineEdit* editPferdID = nullptr;
    THtmlComboBox* cmbStatus = nullptr;
    QLineEdit* editRhythmus = nullptr;
    QLabel* lblRhythmus = nullptr;
    QComboBox* cmbBehandlung = nullptr;
    QPlainTextEdit* memoDiagnose = nullptr;
    QComboBox* cmbBesonderheiten = nullptr;
    QComboBox* cmbPflegeHinweis = nullptr;
    QComboBox* cmbMitarbeiter = nullptr;
    std::array<THufFelder, 4> m_hufe;
    QPlainTextEdit* Memo2 = nullptr;
    QListWidget* ThumbnailList1 = nullptr;
    QLineEdit* editNaechsterTermin = nullptr;
    QLabel* lblNaechsterTermin = nullptr;
    QComboBox* cmbUhrzeit = nullptr;
    QCheckBox* chkTerminAnlegen = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnQuit = nullptr;
    QPushButton* btnDrucken = nullptr;
    // The labels marked while their field is empty, in the order of the fields.
    QList<QLabel*> m_pflichtLabels;

    QString sPferdName;
    // The kind's text behind the entry added for a kind the list lacks: what
    // the protocol stores while that entry is chosen.
    QString m_tierartGespeichert;
    int nRhythmusTage = 0;
    bool m_aktiviert = false;
};

// How an opener shows a protocol (see TfrmHufprotokoll above).
struct THufprotokollAufruf {
    int modus = 0;
    qint64 protokoll = 0;      // mode 1
    int pferd = 0;             // mode 0
    double datum = 0;          // the proposed date; 0 none (mode 1 loads the stored one)
    QString herkunft;
    QString titel;             // a caption of the opener's; empty: the window's own
};
// Shows the window modally; its nTerminGespeichert.
int zeigeHufprotokoll(const THufprotokollAufruf& aufruf, QWidget* eltern);
// The protocol of a horse line of an order (kasse false) or cash entry: a new
// one when the line has none, else the line's; opened on the line's date
// with the record as origin. 0 when the line is gone or nothing was saved.
int zeigeHufprotokollDerZeile(bool kasse, qint64 satzId, qint64 zeilenId, QWidget* eltern);
// The protocol of a planner link "hufprotokoll;<mode>;<id>" (mode 0: a new
// protocol of horse id, 1: the protocol id) on the appointment's day, with
// the appointment as origin; 0 for another link or when nothing was saved.
int zeigeHufprotokollDesTermins(qint64 terminId, const QString& link, QWidget* eltern);
