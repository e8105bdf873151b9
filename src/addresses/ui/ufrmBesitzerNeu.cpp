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
    fuelleAnreden(m_kunde.cmbAnrede);
    fuelleFarbCombo(m_kunde.cmbStatus, nullptr, QStringLiteral("zpersonentypen"));
    m_kunde.cmbStatus->setCurrentIndex(-1);
    if (AutoDebitor == 1) {
        m_kunde.editDebitorNr->setText(QString::number(naechsteDebitorNrVorschlag(*DBase)));
        m_kunde.editKundenNr->setText(m_kunde.editDebitorNr->text());
    }
    editNameChange();
    zentriereFormular(this);
}

void TfrmBesitzerNeu::baueOberflaeche()
{
    auto* kopfText = benannt(
        new QLabel(_("Bitte füllen Sie mindestens die mit (*) gekennzeichneten Felder aus."), this), "lblInfo");
    kopfText->setWordWrap(true);

    m_kunde.cmbStatus = benannt(new THtmlComboBox(this), "cmbStatus");
    m_kunde.editKundenNr = benannt(new QLineEdit(this), "editKundenNr");
    m_kunde.cmbAnrede = benannt(new QComboBox(this), "cmbAnrede");
    m_kunde.cmbAnrede->setEditable(true);
    m_kunde.editName = benannt(new QLineEdit(this), "editName");
    m_kunde.editVorname = benannt(new QLineEdit(this), "editVorname");
    m_kunde.editZusatz = benannt(new QLineEdit(this), "editZusatz");
    m_kunde.editStrasse = benannt(new QLineEdit(this), "editStrasse");
    m_kunde.editLand = benannt(new QLineEdit(this), "editLand");
    m_kunde.editLand->setPlaceholderText(_("oder Bundesland, Kreis..."));
    m_kunde.editPLZ = benannt(new QLineEdit(this), "editPLZ");
    m_kunde.editPLZ->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    m_kunde.cmbOrt = benannt(new QComboBox(this), "cmbOrt");
    m_kunde.cmbOrt->setEditable(true);
    m_kunde.editTelefon = benannt(new QLineEdit(this), "editTelefon");
    m_kunde.editEmail = benannt(new QLineEdit(this), "editEmail");
    m_kunde.editDebitorNr = benannt(new QLineEdit(this), "editDebitorNr");
    m_kunde.editDebitorNr->setEnabled(false);
    m_kunde.editDebitorNr->hide();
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
    feld(beschriftung("lblStatus", _("Status")), m_kunde.cmbStatus);
    feld(beschriftung("lblKundenNr", _("Kunden-Nr.")), m_kunde.editKundenNr);
    feld(beschriftung("lblAnrede", _("Anrede")), m_kunde.cmbAnrede);
    raster->addWidget(m_lblName, zeile, 0);
    raster->addWidget(m_kunde.editName, zeile, 1, 1, 2);
    raster->addWidget(m_kunde.editVorname, zeile++, 3);
    feld(beschriftung("lblZusatz", _("Zusatz")), m_kunde.editZusatz);
    feld(beschriftung("lblStrasse", _("Straße")), m_kunde.editStrasse);
    feld(beschriftung("lblLand", _("Land")), m_kunde.editLand);
    raster->addWidget(beschriftung("lblPLZOrt", _("PLZ / Ort")), zeile, 0);
    raster->addWidget(m_kunde.editPLZ, zeile, 1);
    raster->addWidget(m_kunde.cmbOrt, zeile, 2, 1, 2);
    raster->addWidget(lblPLZAuto, zeile++, 4);
    feld(beschriftung("lblTelefon", _("Tel.")), m_kunde.editTelefon);
    feld(beschriftung("lblEmail", _("e-Mail")), m_kunde.editEmail);
    raster->setColumnStretch(2, 1);

    QPushButton* btnOK = baueSchnellerfassung(this, kopfText, raster, 460);

    connect(m_kunde.editName, &QLineEdit::textChanged, this, &TfrmBesitzerNeu::editNameChange);
    connect(m_kunde.cmbAnrede->lineEdit(), &QLineEdit::editingFinished, this, [this] { vervollstaendigeAnrede(m_kunde.cmbAnrede); });
    connect(m_kunde.editPLZ, &QLineEdit::editingFinished, this, [this] { fuelleOrtZurPLZ(m_kunde.editPLZ, m_kunde.cmbOrt, m_kunde.editLand); });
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
