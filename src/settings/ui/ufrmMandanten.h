#pragma once
// The company dialog "Mandant(en)": the owner's name, the address, phone
// numbers, tax numbers, two bank connections (the IBAN formed from code and
// account and checked) and the logo, which is loaded by "... Laden", by
// dropping a picture on its box, or set to none. OK stores everything
// (uMandantDialog.h); a failed save is shown and the dialog stays open.
#include "uBankFelder.h"
#include "uFensterAbbau.h"
#include "uMandantDialog.h"

#include <QPointer>
#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMandanten : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmMandanten(QWidget* parent = nullptr);

    // The logo the dialog shows and stores on OK.
    const QString& logo() const { return m_logo; }
    // Loads a picture as the logo; false when it cannot be read, with the
    // reason in fehler when given: the logo so far then stays shown and kept.
    bool ladeLogo(const QString& pfad, QString* fehler = nullptr);
    // Files dropped on the logo box.
    void logoFallenGelassen(const QStringList& dateien);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueOberflaeche();
    QWidget* baueBank(TBankFelder::TFelder& felder, TBankFelder*& regeln, int nr);
    QGroupBox* baueLogo();
    void zeigeMandant();
    TMandantEingabe eingabe() const;
    void tauscheBanken();
    void zeigeLogo(const QImage& bild);
    void zeigeLogoLeer(bool fehlt);
    void waehleLogo();
    void zeigeLogoGross();
    void okGeklickt();

    QLineEdit* editVorname;
    QLineEdit* editName;
    QLineEdit* editBezeichnung;
    QLineEdit* editStrasse;
    QLineEdit* editLand;
    QLineEdit* editPLZ;
    QComboBox* cmbOrt;
    QLineEdit* editTelA;
    QLineEdit* editTelB;
    QLineEdit* editTelC;
    QLineEdit* editEMail;
    QLineEdit* editWebseite;
    QLineEdit* editUStIdNr;
    QLineEdit* editSteuernummer;
    QLineEdit* editMandNr;
    QLineEdit* editFilialNr;
    TBankFelder::TFelder m_bank1{};
    TBankFelder::TFelder m_bank2{};
    TBankFelder* m_bankRegeln1 = nullptr;
    TBankFelder* m_bankRegeln2 = nullptr;
    QGroupBox* grpLogo = nullptr;
    QFrame* pnlDragFotos = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblDragDropLogo = nullptr;
    QPushButton* btnLogoBlank = nullptr;
    QString m_logo;
    bool m_logoGewaehlt = false;  // a picture was loaded or "kein Logo" pressed
    // The fields as they showed the company: OK writes what changed since.
    std::optional<TMandantEingabe> m_gezeigt;
};

extern QPointer<TfrmMandanten> frmMandanten;
