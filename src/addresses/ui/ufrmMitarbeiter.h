#pragma once
// The staff window ("Mitarbeiter"): the list of the staff by name and the
// detail of one staff member with staff number, colour, salutation, names,
// initials, address, birthday, position, phones, e-mail, photo and notes.
// From a staff member it opens the orders window on that member's orders
// and the cash book on that member's entries. What it does with the data
// is mitarbeiterU's.
#include "mitarbeiterU.h"
#include "uDatensatzFenster.h"
#include "uStammFenster.h"

#include <QPointer>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TNotizSeite;

class TfrmMitarbeiter : public TStammFenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterMitarbeiter;
    explicit TfrmMitarbeiter(QWidget* parent = nullptr);
    ~TfrmMitarbeiter() override;

    bool zeigeMitarbeiter(int id);
    void neuerMitarbeiter();
    bool zeigeId(int id) override { return zeigeMitarbeiter(id); }
    bool legeNeuAn() override
    {
        neuerMitarbeiter();
        return true;
    }
    void fuelleListe(bool einzelsatz, int id);
    bool speichereMitarbeiter();
    void btnKillClick();
    // The colour dialog for the selected staff member ("...").
    void waehleFarbe();
    // The photo dropped or none: shown, then taken as nimmFoto takes it.
    void setzeFoto(const QString& datei);
    // A photo the panel shows already; fehler: why it is not taken, and the
    // panel goes back to the stored photo. A stored staff member's is written at once.
    void nimmFoto(const QString& datei, const QString& fehler);

    TListenAnsicht* liste() const { return lstvMitarbeiter; }

    enum TVerweis { mVorgaenge = 1, mKasse = 2 };

protected:
    void fuelleListe() override;
    void ladeDatensatz(int id) override;
    void drucke() override;
    bool speichereDatensatz() override { return speichereMitarbeiter(); }
    void neuerDatensatz() override { neuerMitarbeiter(); }
    void loescheDatensatz() override { btnKillClick(); }
    void merkeAktuell(int id) override;
    int aktuelleId() const override { return nAktMitarbeiter; }
    // The colour and the photo chosen in the detail.
    TFeldTexte weitereFelder() const override;
    void zeigeWeitereFelder(const TFeldTexte& felder) override;
    void baueZweiteEbene() override;
    void zweiteEbeneGeklickt(int id) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void leereDetail() override;
    void merkeGezeigteWerte() override { m_gezeigt = sammleFelder(); }

private:
    QWidget* baueListe();
    QWidget* baueDetail();
    QWidget* baueSeiteInfo();
    QWidget* baueSeiteFoto();
    TMitarbeiterFelder sammleFelder() const;
    // The fields as they showed the stored staff member.
    std::optional<TMitarbeiterFelder> m_gezeigt;
    void zeigeFarbe(qint64 farbe);
    void zeigeFoto();

    TListenAnsicht* lstvMitarbeiter = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* editNr = nullptr;
    QFrame* shpFarbe = nullptr;
    QComboBox* cmbAnrede = nullptr;
    QLineEdit* editName = nullptr;
    QLineEdit* editVorname = nullptr;
    QLineEdit* editKuerzel = nullptr;
    QLineEdit* editStrasse = nullptr;
    QLineEdit* editPLZ = nullptr;
    QComboBox* cmbOrt = nullptr;
    QLineEdit* editGeburtstag = nullptr;
    QComboBox* cmbPosition = nullptr;
    QTabWidget* pcMitarbeiter = nullptr;
    QLineEdit* editTelefon = nullptr;
    QLineEdit* editTelefonPrivat = nullptr;
    QLineEdit* editTelefonHandy = nullptr;
    QLineEdit* editFax = nullptr;
    QLineEdit* editEmail = nullptr;
    QPlainTextEdit* memoBemerkung = nullptr;
    QGroupBox* grpFoto = nullptr;
    QWidget* pnlFoto = nullptr;
    QLabel* imgFoto = nullptr;
    QLabel* lblFotoDrop = nullptr;
    TNotizSeite* m_notizen = nullptr;
    qint64 m_farbe = 16777215;
    QString m_foto;
};

extern QPointer<TfrmMitarbeiter> frmMitarbeiter;
