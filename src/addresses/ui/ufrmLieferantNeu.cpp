/*
 * Builds and runs the quick-entry dialog for a new supplier. The constructor lays out the fields,
 * fills the salutations, puts a creditor-number proposal in a hidden field when AutoDebitor is 1,
 * and marks the name as required. Typing a name re-checks that mark, leaving the postcode fills in
 * the town and country, and Enter moves focus from field to field. OK gathers the fields into a
 * TNeuerLieferant and stores it with fuegeLieferantEin. The dialog then closes accepted only when
 * the returned id is positive, so nNeueID is meaningful to the opener only after Accepted.
 */
#include "ufrmLieferantNeu.h"

#include "uAdressFelder.h"

#include "LieferantU.h"
#include "uDB.h"
#include "uFehlerMeldung.h"
#include "uGlobal.h"
#include "uI.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


TfrmLieferantNeu::TfrmLieferantNeu(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmLieferantNeu"));
    baueOberflaeche();
    TranslateProperties(this);
    setWindowTitle(_("neuer Lieferant"));
    fuelleAnreden(m_cmbAnrede);
    if (AutoDebitor == 1)
        m_editKreditorNr->setText(QString::number(vorschlagKreditorNr(*DBase)));
    m_lblPLZ->setText(autoText(PLZAuto));
    // Called once by hand so that the required mark on the name label matches the still-empty
    // field before any textChanged fires.
    editNameChange();
    zentriereFormular(this);
}

void TfrmLieferantNeu::baueOberflaeche()
{
    auto* kopfText = benannt(new QLabel(_("Neuen Lieferanten anlegen"), this), "lblKopf");
    QFont fett = kopfText->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    kopfText->setFont(fett);

    editName = benannt(new QLineEdit(this), "editName");
    m_editZusatz = benannt(new QLineEdit(this), "editZusatz");
    m_editStrasse = benannt(new QLineEdit(this), "editStrasse");
    m_editLand = benannt(new QLineEdit(this), "editLand");
    m_editPLZ = benannt(new QLineEdit(this), "editPLZ");
    // Wide enough for six zeros plus 16 pixels of padding, so a postcode fits without the field
    // taking the row's spare width.
    m_editPLZ->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    m_cmbOrt = benannt(new QComboBox(this), "cmbOrt");
    m_cmbOrt->setEditable(true);
    m_cmbAnrede = benannt(new QComboBox(this), "cmbAnrede");
    m_cmbAnrede->setEditable(true);
    m_editAnsprechpartner = benannt(new QLineEdit(this), "editAnsprechpartner");
    m_editTelefon = benannt(new QLineEdit(this), "editTelefon");
    m_editKreditorNr = benannt(new QLineEdit(this), "editKreditorNr");
    m_editKreditorNr->hide();

    m_lblName = benannt(new QLabel(_("* Name"), this), "lblName");
    m_lblPLZ = benannt(new QLabel(this), "lblPLZAuto");
    m_lblPLZ->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));

    auto* raster = new QGridLayout;
    int zeile = 0;
    // Puts a label in column 0 and its widget across columns 1 to 3 of the current row, then
    // advances the row. The postcode row below is built by hand because it splits those columns
    // into postcode, town and the auto label.
    const auto feld = [&](QWidget* beschriftung, QWidget* widget) {
        raster->addWidget(beschriftung, zeile, 0);
        raster->addWidget(widget, zeile++, 1, 1, 3);
    };
    const auto beschriftung = [this](const char* name, const QString& text) {
        return benannt(new QLabel(text, this), name);
    };
    feld(m_lblName, editName);
    feld(beschriftung("lblZusatz", _("Zusatz")), m_editZusatz);
    feld(beschriftung("lblStrasse", _("Straße")), m_editStrasse);
    feld(beschriftung("lblLand", _("Land")), m_editLand);
    raster->addWidget(beschriftung("lblPLZOrt", _("PLZ / Ort")), zeile, 0);
    raster->addWidget(m_editPLZ, zeile, 1);
    raster->addWidget(m_cmbOrt, zeile, 2);
    raster->addWidget(m_lblPLZ, zeile++, 3);
    feld(beschriftung("lblAnrede", _("Anrede")), m_cmbAnrede);
    feld(beschriftung("lblAnsprechpartner", _("Ansprechpartner")), m_editAnsprechpartner);
    feld(beschriftung("lblTelefon", _("Tel.")), m_editTelefon);
    // Column 2 holds the town in the postcode row, so only that column takes the spare width.
    raster->setColumnStretch(2, 1);

    // The header label, the grid and a width of 420 go to baueSchnellerfassung, which hands back
    // the OK button wired below.
    QPushButton* btnOK = baueSchnellerfassung(this, kopfText, raster, 420);

    connect(editName, &QLineEdit::textChanged, this, &TfrmLieferantNeu::editNameChange);
    vervollstaendigeGetippteAnrede(m_cmbAnrede);
    connect(m_editPLZ, &QLineEdit::editingFinished, this, &TfrmLieferantNeu::editPLZExit);
    connect(btnOK, &QPushButton::clicked, this, &TfrmLieferantNeu::btnOKClick);
}

void TfrmLieferantNeu::keyPressEvent(QKeyEvent* ereignis)
{
    // Enter moves on to the next field, as in every dialog of the program.
    const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // A focused push button is excluded, so Enter on it still reaches QDialog and presses it.
    if (enter && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void TfrmLieferantNeu::editNameChange()
{
    // The name counts as missing when it is empty after trimming, so a name of spaces alone keeps
    // the mark.
    zeigePflichtfeld(m_lblName, editName->text().trimmed().isEmpty());
}

void TfrmLieferantNeu::editPLZExit()
{
    fuelleOrtZurPLZ(m_editPLZ, m_cmbOrt, m_editLand);
}

void TfrmLieferantNeu::btnOKClick()
{
    const TNeuerLieferant lieferant{editName->text(),
                                    m_editZusatz->text(),
                                    m_editStrasse->text(),
                                    m_editLand->text(),
                                    m_editPLZ->text(),
                                    m_cmbOrt->currentText(),
                                    m_editTelefon->text(),
                                    m_cmbAnrede->currentText(),
                                    m_editAnsprechpartner->text()};
    // An engine error leaves the dialog open with what was typed.
    if (!fuehreAusMitFehlerMeldung([&] { nNeueID = fuegeLieferantEin(*DBase, lieferant); })) return;
    // An id of zero or less from the insert ends the dialog as rejected, so the opener is never
    // handed an unstored id.
    if (nNeueID > 0)
        accept();
    else
        reject();
}
