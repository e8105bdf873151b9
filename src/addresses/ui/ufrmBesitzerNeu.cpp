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

QPointer<TfrmBesitzerNeu> frmBesitzerNeu;

TfrmBesitzerNeu::TfrmBesitzerNeu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBesitzerNeu"));
    baueOberflaeche();
    TranslateProperties(this);
    setWindowTitle(_("neue Adresse"));
    installiereTastenVorschau(this);
    fuelleAnreden(m_cmbAnrede);
    fuelleFarbCombo(m_cmbStatus, nullptr, QStringLiteral("zpersonentypen"));
    m_cmbStatus->setCurrentIndex(-1);
    if (AutoDebitor == 1) {
        m_editDebitorNr->setText(QString::number(naechsteDebitorNrVorschlag(*DBase)));
        m_editKundenNr->setText(m_editDebitorNr->text());
    }
    editNameChange();
    zentriereFormular(this);
}

void TfrmBesitzerNeu::baueOberflaeche()
{
    auto* kopfText = benannt(
        new QLabel(_("Bitte füllen Sie mindestens die mit (*) gekennzeichneten Felder aus."), this), "lblInfo");
    kopfText->setWordWrap(true);

    m_cmbStatus = benannt(new THtmlComboBox(this), "cmbStatus");
    m_editKundenNr = benannt(new QLineEdit(this), "editKundenNr");
    m_cmbAnrede = benannt(new QComboBox(this), "cmbAnrede");
    m_cmbAnrede->setEditable(true);
    m_editName = benannt(new QLineEdit(this), "editName");
    m_editVorname = benannt(new QLineEdit(this), "editVorname");
    m_editZusatz = benannt(new QLineEdit(this), "editZusatz");
    m_editStrasse = benannt(new QLineEdit(this), "editStrasse");
    m_editLand = benannt(new QLineEdit(this), "editLand");
    m_editLand->setPlaceholderText(_("oder Bundesland, Kreis..."));
    m_editPLZ = benannt(new QLineEdit(this), "editPLZ");
    m_editPLZ->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    m_cmbOrt = benannt(new QComboBox(this), "cmbOrt");
    m_cmbOrt->setEditable(true);
    m_editTelefon = benannt(new QLineEdit(this), "editTelefon");
    m_editEmail = benannt(new QLineEdit(this), "editEmail");
    m_editDebitorNr = benannt(new QLineEdit(this), "editDebitorNr");
    m_editDebitorNr->setEnabled(false);
    m_editDebitorNr->hide();
    m_lblName = benannt(new QLabel(QStringLiteral("* ") + _("Name / Vorname"), this), "lblName");
    auto* lblPLZAuto = benannt(new QLabel(autoText(PLZAuto), this), "lblPLZAuto");
    lblPLZAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));

    auto* raster = new QGridLayout;
    int zeile = 0;
    const auto beschriftung = [this](const char* name, const QString& text) {
        return benannt(new QLabel(text, this), name);
    };
    const auto feld = [&](QWidget* titel, QWidget* widget) {
        raster->addWidget(titel, zeile, 0);
        raster->addWidget(widget, zeile++, 1, 1, 3);
    };
    feld(beschriftung("lblStatus", _("Status")), m_cmbStatus);
    feld(beschriftung("lblKundenNr", _("Kunden-Nr.")), m_editKundenNr);
    feld(beschriftung("lblAnrede", _("Anrede")), m_cmbAnrede);
    raster->addWidget(m_lblName, zeile, 0);
    raster->addWidget(m_editName, zeile, 1, 1, 2);
    raster->addWidget(m_editVorname, zeile++, 3);
    feld(beschriftung("lblZusatz", _("Zusatz")), m_editZusatz);
    feld(beschriftung("lblStrasse", _("Straße")), m_editStrasse);
    feld(beschriftung("lblLand", _("Land")), m_editLand);
    raster->addWidget(beschriftung("lblPLZOrt", _("PLZ / Ort")), zeile, 0);
    raster->addWidget(m_editPLZ, zeile, 1);
    raster->addWidget(m_cmbOrt, zeile, 2, 1, 2);
    raster->addWidget(lblPLZAuto, zeile++, 4);
    feld(beschriftung("lblTelefon", _("Tel.")), m_editTelefon);
    feld(beschriftung("lblEmail", _("e-Mail")), m_editEmail);
    raster->setColumnStretch(2, 1);

    QPushButton* btnOK = baueSchnellerfassung(this, kopfText, raster, 460);

    connect(m_editName, &QLineEdit::textChanged, this, &TfrmBesitzerNeu::editNameChange);
    connect(m_cmbAnrede->lineEdit(), &QLineEdit::editingFinished, this, [this] { vervollstaendigeAnrede(m_cmbAnrede); });
    connect(m_editPLZ, &QLineEdit::editingFinished, this, [this] { fuelleOrtZurPLZ(m_editPLZ, m_cmbOrt, m_editLand); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmBesitzerNeu::btnOKClick);
}

void TfrmBesitzerNeu::editNameChange()
{
    zeigePflichtfeld(m_lblName, m_editName->text().trimmed().isEmpty());
}

void TfrmBesitzerNeu::btnOKClick()
{
    const TBesitzerFelder felder{
        {QStringLiteral("nStatus"), QString::number(qMax(0, m_cmbStatus->currentData().toInt()))},
        {QStringLiteral("KundenNr"), m_editKundenNr->text()},
        {QStringLiteral("Anrede"), m_cmbAnrede->currentText()},
        {QStringLiteral("Name"), m_editName->text()},
        {QStringLiteral("Vorname"), m_editVorname->text()},
        {QStringLiteral("Zusatz"), m_editZusatz->text()},
        {QStringLiteral("Strasse"), m_editStrasse->text()},
        {QStringLiteral("Land"), m_editLand->text()},
        {QStringLiteral("PLZ"), m_editPLZ->text()},
        {QStringLiteral("Ort"), m_cmbOrt->currentText()},
        {QStringLiteral("Telefon"), m_editTelefon->text()},
        {QStringLiteral("email"), m_editEmail->text()},
        {QStringLiteral("DebitorNr"), m_editDebitorNr->text()},
    };
    // An engine error leaves the dialog open with what was typed.
    TBesitzerGespeichert gespeichert;
    if (!fuehreAusMitFehlerMeldung([&] { gespeichert = fuegeBesitzerKurzEin(*DBase, felder); })) return;
    if (gespeichert.id == 0) {
        zeigeInfo(gespeichert.fehler);
        reject();
        return;
    }
    nNeueID = gespeichert.id;
    zeigeAdressenAnzahl(*DBase);
    accept();
}

int neuerBesitzerDialog(QWidget* eltern, const QString& zusatz)
{
    TfrmBesitzerNeu dialog(eltern);
    if (!zusatz.isEmpty()) dialog.setWindowTitle(dialog.windowTitle() + QLatin1Char(' ') + zusatz);
    frmBesitzerNeu = &dialog;
    const int id = dialog.exec() == QDialog::Accepted ? dialog.nNeueID : 0;
    frmBesitzerNeu = nullptr;
    return id;
}
