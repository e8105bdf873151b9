/*
 * Collects a new horse, and optionally its stable, in a modal dialog and hands them to
 * speichereNeuesPferd. baueOberflaeche builds the fields and leereFelder resets them. The stable
 * part stays hidden and disabled until ">>" opens it, and that button's text is the state OK later
 * reads. A stable picked through TfrmPferdVerbind fills and locks the stable fields and keeps its
 * id. After a successful save nNeuesPferd and nNeuerStall hold the saved ids; a cancel sets both
 * to 0.
 */
#include "ufrmPferdNeu.h"

#include "pferdSpeichernU.h"
#include "pferdU.h"
#include "stallU.h"
#include "uDB.h"
#include "ufrmPferdVerbind.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFensterTeile.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uI.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfrmPferdNeu::TfrmPferdNeu(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmPferdNeu"));
    // The widgets must exist before the translation, the clearing and the postcode label below.
    baueOberflaeche();
    TranslateProperties(this);
    setWindowTitle(_("neues Pferd"));
    leereFelder();
    m_lblPlzAuto->setText(autoText(PLZAuto));
    installiereTastenVorschau(this);
    zentriereFormular(this);
}

void TfrmPferdNeu::baueOberflaeche()
{
    auto* kopfBild = benannt(new QLabel(this), "imgInfo");
    kopfBild->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* hinweis = benannt(new QLabel(_("Füllen Sie die Felder aus, zumindest die mit (*) markierten. "
                                         "Die restlichen Felder können Sie später ergänzen."),
                                       this),
                            "lblHinweis");
    hinweis->setWordWrap(true);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(kopfBild);
    kopf->addWidget(hinweis, 1);

    m_lblPName = benannt(new QLabel(_("* Name"), this), "lblPName");
    m_editPName = benannt(new QLineEdit(this), "editPName");
    m_cmbRasse = benannt(new QComboBox(this), "cmbRasse");
    m_editAlter = benannt(new QLineEdit(this), "editAlter");
    m_editAlter->setMaximumWidth(skaliere(50));
    m_cmbBeschlRhythmus = benannt(new QComboBox(this), "cmbBeschlRhythmus");
    QToolButton* btnKalender = nullptr;
    // datumsFeld returns the container and sets m_editTermin and the calendar button through its
    // reference arguments.
    QWidget* termin = datumsFeld(this, m_editTermin, btnKalender, "editTermin", "btnKalender");
    // The text of this button, ">>" or "<<", is the only record of whether the stable part is
    // open; stallTeilOffen compares it.
    m_btnMore = benannt(new QPushButton(QStringLiteral(">>"), this), "btnMore");
    m_btnMore->setAutoDefault(false);
    m_btnMore->setToolTip(_("Stall angeben"));

    auto* raster = new QGridLayout;
    raster->addWidget(m_lblPName, 0, 0);
    raster->addWidget(m_editPName, 0, 1, 1, 3);
    raster->addWidget(new QLabel(_("Rasse"), this), 1, 0);
    raster->addWidget(m_cmbRasse, 1, 1);
    raster->addWidget(new QLabel(_("Alter (Jahre)"), this), 1, 2);
    raster->addWidget(m_editAlter, 1, 3);
    raster->addWidget(new QLabel(_("Rhythmus"), this), 2, 0);
    raster->addWidget(m_cmbBeschlRhythmus, 2, 1);
    raster->addWidget(new QLabel(_("nächster Termin"), this), 2, 2);
    raster->addWidget(termin, 2, 3);
    raster->addWidget(m_btnMore, 3, 3, Qt::AlignRight);
    raster->setColumnStretch(1, 1);

    m_pnlStall = benannt(new QWidget(this), "pnlStall");
    auto* stall = new QGridLayout(m_pnlStall);
    stall->setContentsMargins(0, 6, 0, 0);
    m_lblStall = benannt(new QLabel(_("* Name"), m_pnlStall), "lblStall");
    m_editStall = benannt(new QLineEdit(m_pnlStall), "editStall");
    auto* btnChooseStall = benannt(new QToolButton(m_pnlStall), "btnChooseStall");
    btnChooseStall->setText(QStringLiteral("..."));
    btnChooseStall->setToolTip(_("Vorhandenen Stall wählen"));
    m_editSStrasse = benannt(new QLineEdit(m_pnlStall), "editSStrasse");
    m_editSLand = benannt(new QLineEdit(m_pnlStall), "editSLand");
    m_editSPlz = benannt(new QLineEdit(m_pnlStall), "editSPlz");
    m_editSPlz->setMaximumWidth(skaliere(60));
    m_cmbSOrt = benannt(new QComboBox(m_pnlStall), "cmbSOrt");
    m_cmbSOrt->setEditable(true);
    m_lblPlzAuto = benannt(new QLabel(m_pnlStall), "lblPlzAuto");
    m_lblPlzAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    m_cmbSAnrede = benannt(new QComboBox(m_pnlStall), "cmbSAnrede");
    m_cmbSAnrede->setEditable(true);
    m_editSAnsprechpartner = benannt(new QLineEdit(m_pnlStall), "editSAnsprechpartner");
    auto* titel = benannt(new QLabel(_("Stall"), m_pnlStall), "lblStallTitel");
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    stall->addWidget(titel, 0, 0, 1, 4);
    stall->addWidget(m_lblStall, 1, 0);
    auto* name = new QHBoxLayout;
    name->addWidget(m_editStall, 1);
    name->addWidget(btnChooseStall);
    stall->addLayout(name, 1, 1, 1, 3);
    stall->addWidget(new QLabel(_("Straße"), m_pnlStall), 2, 0);
    stall->addWidget(m_editSStrasse, 2, 1, 1, 3);
    stall->addWidget(new QLabel(_("Land"), m_pnlStall), 3, 0);
    stall->addWidget(m_editSLand, 3, 1, 1, 3);
    stall->addWidget(new QLabel(_("PLZ / Ort"), m_pnlStall), 4, 0);
    stall->addWidget(m_editSPlz, 4, 1);
    stall->addWidget(m_cmbSOrt, 4, 2);
    stall->addWidget(m_lblPlzAuto, 4, 3);
    stall->addWidget(new QLabel(_("Anrede"), m_pnlStall), 5, 0);
    stall->addWidget(m_cmbSAnrede, 5, 1, 1, 3);
    stall->addWidget(new QLabel(_("Ansprechpartner"), m_pnlStall), 6, 0);
    stall->addWidget(m_editSAnsprechpartner, 6, 1, 1, 3);
    stall->setColumnStretch(2, 1);

    auto* btnOk = benannt(new QPushButton(_("OK"), this), "btnOk");
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    btnOk->setAutoDefault(false);
    btnAbbruch->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOk);
    knoepfe->addWidget(btnAbbruch);

    auto* layout = new QVBoxLayout(this);
    // The fixed size constraint makes the dialog shrink and grow as the stable panel is hidden or
    // shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(kopf);
    layout->addLayout(raster);
    layout->addWidget(m_pnlStall);
    layout->addStretch(1);
    layout->addLayout(knoepfe);
    m_pnlStall->setMinimumWidth(skaliere(400));

    // A name of only spaces still counts as missing for the mandatory marker.
    connect(m_editPName, &QLineEdit::textChanged, this,
            [this](const QString& text) { zeigePflichtfeld(m_lblPName, text.trimmed().isEmpty()); });
    connect(m_editStall, &QLineEdit::textChanged, this,
            [this](const QString& text) { zeigePflichtfeld(m_lblStall, text.trimmed().isEmpty()); });
    connect(m_btnMore, &QPushButton::clicked, this, &TfrmPferdNeu::btnMoreClick);
    // activated fires only on a user's choice, so filling the box in leereFelder does not set a
    // date.
    connect(m_cmbBeschlRhythmus, &QComboBox::activated, this, &TfrmPferdNeu::cmbBeschlRhythmusChange);
    connect(btnChooseStall, &QToolButton::clicked, this, &TfrmPferdNeu::btnChooseStallClick);
    // When the postcode field is left, the place box is filled from it, with the country field
    // handed to the lookup too.
    connect(m_editSPlz, &QLineEdit::editingFinished, this, [this] { fuelleOrtZurPLZ(m_editSPlz, m_cmbSOrt, m_editSLand); });
    vervollstaendigeGetippteAnrede(m_cmbSAnrede);
    connect(btnOk, &QPushButton::clicked, this, &TfrmPferdNeu::btnOkClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &TfrmPferdNeu::reject);
}

void TfrmPferdNeu::leereFelder()
{
    for (QLineEdit* feld : {m_editPName, m_editAlter, m_editTermin, m_editStall, m_editSStrasse, m_editSLand,
                            m_editSPlz, m_editSAnsprechpartner})
        feld->clear();
    fuelleRassenCombo(m_cmbRasse);
    fuelleRhythmusCombo(m_cmbBeschlRhythmus);
    fuelleAnreden(m_cmbSAnrede);
    m_cmbSOrt->clear();
    // 0 means no stored stable has been picked.
    m_gewaehlterStall = 0;
    m_pnlStall->setEnabled(false);
    m_pnlStall->hide();
    m_btnMore->setText(QStringLiteral(">>"));
    // Both mandatory labels start marked, since every field is empty.
    zeigePflichtfeld(m_lblPName, true);
    zeigePflichtfeld(m_lblStall, true);
}

bool TfrmPferdNeu::stallTeilOffen() const
{
    return m_btnMore->text() == QLatin1String("<<");
}

void TfrmPferdNeu::btnMoreClick()
{
    // Closing the part also disables it, and btnOkClick then passes mitStall as false.
    const bool oeffnen = !stallTeilOffen();
    m_btnMore->setText(oeffnen ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_pnlStall->setEnabled(oeffnen);
    m_pnlStall->setVisible(oeffnen);
}

void TfrmPferdNeu::cmbBeschlRhythmusChange()
{
    // The rhythm's days added to the working date give the next date, e.g. a 42-day rhythm puts it
    // 42 days after the working date; a rhythm without days empties the field.
    const int tage = holeRhythmusTage(*DBase, m_cmbBeschlRhythmus->currentData().toInt());
    const double arbeitstag = tagesnummerAusDatum(arbeitsdatumOderHeute());
    m_editTermin->setText(tage > 0 ? datumZuText(datumPlusTage(tage, arbeitstag)) : QString());
}

void TfrmPferdNeu::btnChooseStallClick()
{
    TfrmPferdVerbind auswahl(TVerbindModus::Stall, this);
    // Only a selection is wanted; the typed horse name goes along to the chooser.
    auswahl.bNurAuswahl = true;
    auswahl.sPferdName = m_editPName->text();
    if (auswahl.exec() != QDialog::Accepted)
        return;
    const std::optional<TStallFelder> stall = ladeStall(*DBase, auswahl.nAuswahlID);
    // A cancel, or a stable that does not load, leaves the fields and m_gewaehlterStall as they
    // were.
    if (!stall)
        return;
    m_gewaehlterStall = auswahl.nAuswahlID;
    m_editStall->setText(stall->name);
    m_editSStrasse->setText(stall->strasse);
    m_editSPlz->setText(stall->plz);
    m_cmbSOrt->setEditText(stall->ort);
    m_editSLand->setText(stall->land);
    m_cmbSAnrede->setEditText(stall->anrede);
    m_editSAnsprechpartner->setText(stall->ansprechpartner);
    // A chosen stable is taken as it is stored.
    for (QWidget* feld : std::initializer_list<QWidget*>{m_editStall, m_editSStrasse, m_editSPlz, m_cmbSOrt, m_editSLand,
                                                         m_cmbSAnrede, m_editSAnsprechpartner})
        feld->setEnabled(false);
}

void TfrmPferdNeu::btnOkClick()
{
    TNeuesPferd d;
    try {
        // Both conversions run before anything else: a bad age or date shows the message and
        // leaves the dialog open. An empty age becomes 0.
        d.alter = zahlAusFeld(m_editAlter).value_or(0);
        d.naechsterTermin = tagAusFeld(m_editTermin);
    } catch (const EConvertError& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }
    d.name = m_editPName->text().trimmed();
    d.rassenIndex = m_cmbRasse->currentData().toInt();
    // The breed text is sent only for an entry whose id is above zero.
    d.rasse = d.rassenIndex > 0 ? m_cmbRasse->currentText() : QString();
    d.rhythmus = m_cmbBeschlRhythmus->currentData().toInt();
    d.rhythmusText = holeRhythmusText(*DBase, d.rhythmus);
    // The stable fields are collected either way; mitStall tells the save whether the part was
    // open, and stallId is non-zero only for a picked stable.
    d.mitStall = stallTeilOffen();
    d.stallId = m_gewaehlterStall;
    d.stallName = m_editStall->text().trimmed();
    d.strasse = m_editSStrasse->text();
    d.land = m_editSLand->text();
    d.plz = m_editSPlz->text();
    d.ort = m_cmbSOrt->currentText();
    d.anrede = m_cmbSAnrede->currentText();
    d.ansprechpartner = m_editSAnsprechpartner->text();
    TNeuesPferdGespeichert g;
    // An exception from the save is shown by fuehreAusMitFehlerMeldung and keeps the dialog open;
    // a message in g.fehler is shown as info and does the same.
    if (!fuehreAusMitFehlerMeldung([&] { g = speichereNeuesPferd(*DBase, d, nBesitzer); }))
        return;
    if (!g.fehler.isEmpty()) {
        zeigeInfo(g.fehler);
        return;
    }
    // The ids are set only here, just before accept, so the caller reads them after exec.
    nNeuesPferd = g.pferdId;
    nNeuerStall = g.stallId;
    accept();
}

void TfrmPferdNeu::reject()
{
    // Zeroed so a caller that reads the ids after a cancel gets 0; Esc ends here too, since
    // QDialog routes it through reject.
    nNeuesPferd = 0;
    nNeuerStall = 0;
    QDialog::reject();
}

int neuesPferdFuerBesitzer(int besitzerId, QWidget* parent)
{
    // nBesitzer must be set before exec, since btnOkClick passes it to the save; the result is the
    // new horse's id, or 0 when the dialog is cancelled.
    TfrmPferdNeu dialog(parent);
    dialog.nBesitzer = besitzerId;
    return dialog.exec() == QDialog::Accepted ? dialog.nNeuesPferd : 0;
}
