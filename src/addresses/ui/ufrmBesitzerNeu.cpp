/*
 * Builds the quick-entry dialog for a new customer, stores it on OK and hands the new id back
 * through neuerBesitzerDialog. The constructor lays out the fields held in m_kunde, fills the
 * status combo, starts the field set and marks the name as required. editNameChange keeps that
 * mark current while the name is typed. btnOKClick inserts the fields and, on success, sets
 * nNeueID before accept, and neuerBesitzerDialog reads it once exec returns.
 */
#include "ufrmBesitzerNeu.h"

#include "besitzerDetailU.h"
#include "uAdressFelder.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFormHelper.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uAdressenAnzahl.h"
#include "uTranslate.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Set only while neuerBesitzerDialog runs exec; being a QPointer, it also turns null if the dialog
// is destroyed.
QPointer<TfrmBesitzerNeu> frmBesitzerNeu;

TfrmBesitzerNeu::TfrmBesitzerNeu(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmBesitzerNeu"));
    baueOberflaeche();
    TranslateProperties(this);
    setWindowTitle(_("neue Adresse"));
    installiereTastenVorschau(this);
    fuelleFarbCombo(m_kunde.cmbStatus, nullptr, QStringLiteral("zpersonentypen"));
    m_kunde.beginne();
    // Called once here so the required mark matches the still empty name before any key is typed.
    editNameChange();
    zentriereFormular(this);
}

void TfrmBesitzerNeu::baueOberflaeche()
{
    auto* kopfText = benannt(
        new QLabel(_("Bitte füllen Sie mindestens die mit (*) gekennzeichneten Felder aus."), this), "lblInfo");
    kopfText->setWordWrap(true);

    m_lblName = benannt(new QLabel(QStringLiteral("* ") + _("Name / Vorname"), this), "lblName");
    auto* raster = new QGridLayout;
    QLabel* lblPLZAuto = m_kunde.baue(this, raster, m_lblName, true);
    lblPLZAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    // The debtor number is shown but cannot be entered in the quick entry.
    m_kunde.editDebitorNr->setEnabled(false);

    QPushButton* btnOK = baueSchnellerfassung(this, kopfText, raster, 460);

    connect(m_kunde.editName, &QLineEdit::textChanged, this, &TfrmBesitzerNeu::editNameChange);
    connect(btnOK, &QPushButton::clicked, this, &TfrmBesitzerNeu::btnOKClick);
}

void TfrmBesitzerNeu::editNameChange()
{
    zeigePflichtfeld(m_lblName, m_kunde.editName->text().trimmed().isEmpty());
}

void TfrmBesitzerNeu::btnOKClick()
{
    const TBesitzerFelder felder = m_kunde.felder();
    // An engine error leaves the dialog open with what was typed.
    TBesitzerGespeichert gespeichert;
    if (!fuehreAusMitFehlerMeldung([&] { gespeichert = fuegeBesitzerKurzEin(*DBase, felder); })) return;
    // An id of 0 means the insert refused the record: its reason is shown and the dialog closes as
    // rejected, so the opener gets 0.
    if (gespeichert.id == 0) {
        zeigeInfo(gespeichert.fehler);
        reject();
        return;
    }
    // Set before accept, because the opener reads it only after exec has returned Accepted.
    nNeueID = gespeichert.id;
    zeigeAdressenAnzahl(*DBase);
    accept();
}

int neuerBesitzerDialog(QWidget* eltern, const QString& zusatz)
{
    TfrmBesitzerNeu dialog(eltern);
    if (!zusatz.isEmpty()) dialog.setWindowTitle(dialog.windowTitle() + QLatin1Char(' ') + zusatz);
    // The dialog lives on this stack frame, so the global is cleared right after exec and never
    // points past its lifetime.
    frmBesitzerNeu = &dialog;
    const int id = dialog.exec() == QDialog::Accepted ? dialog.nNeueID : 0;
    frmBesitzerNeu = nullptr;
    return id;
}
