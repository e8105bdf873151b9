/*
 * Edits one order type: its name, the report template it prints with and a printed title. The
 * caller sets nID before showing the dialog. On the first show the type is loaded from the
 * database and the template combo is filled with the available templates. For an existing type,
 * the loaded values are kept as a snapshot. OK checks the name, refuses a rename that
 * umbenennungVerboten rejects, and stores the type with that snapshot. It then writes the stored
 * id back into nID, where the caller can read it.
 */
#include "ufrmAllgEingabe2.h"

#include "auftragstypEditU.h"
#include "uDB.h"
#include "uDruckFormulare.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uI.h"
#include "uTextFormat.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAllgEingabe2::TfrmAllgEingabe2(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmAllgEingabe2"));
    lblFeld = benannt(new QLabel(_("Bezeichnung"), this), "lblFeld");
    editBez = benannt(new QLineEdit(this), "editBez");
    lblTyp = benannt(new QLabel(_("Formular"), this), "lblTyp");
    cmbTyp = benannt(new QComboBox(this), "cmbTyp");
    // Editable, so a template name that is not in the list can be typed; eingabe reads
    // currentText, not the index.
    cmbTyp->setEditable(true);
    // The shipped templates and the data folder's own, which the print finds alike.
    const QString ordner = sDatenPfad + sReportPfad + QLatin1Char('/');
    // The tooltip shows the data folder's report path with the *.qr2 pattern, so the user sees
    // where the listed templates come from.
    cmbTyp->setToolTip(QDir::toNativeSeparators(ordner) + QStringLiteral("*.qr2"));
    auto* lblTitel = benannt(new QLabel(_("Titel"), this), "Label7");
    editTitel = benannt(new QLineEdit(this), "editTitel");
    // The title is limited to nTitelLaenge characters while typing, so no longer title can reach
    // eingabe.
    editTitel->setMaxLength(nTitelLaenge);
    btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setDefault(true);
    btnAbbrechen = neuerKnopf(this, "btnAbbrechen", _("Abbrechen"), {});
    auto* raster = new QGridLayout(this);
    raster->addWidget(lblFeld, 0, 0);
    raster->addWidget(editBez, 0, 1);
    raster->addWidget(lblTyp, 1, 0);
    raster->addWidget(cmbTyp, 1, 1);
    raster->addWidget(lblTitel, 2, 0);
    raster->addWidget(editTitel, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    raster->addLayout(knoepfe, 3, 0, 1, 2);
    raster->setColumnStretch(1, 1);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAllgEingabe2::btnOKClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    TranslateProperties(this);
    installiereTastenVorschau(this);
    setMinimumWidth(skaliere(282));
}

void TfrmAllgEingabe2::showEvent(QShowEvent* ereignis)
{
    // Loading happens on the first show only. A later show, such as after minimising, must not
    // overwrite what the user typed or add the templates to the combo a second time.
    if (!m_geladen) {
        m_geladen = true;
        const TAuftragstyp typ = ladeAuftragstyp(*DBase, nID);
        editBez->setText(typ.text);
        editTitel->setText(typ.titel);
        const QStringList vorlagen = verfuegbareVorlagen();
        cmbTyp->addItems(vorlagen);
        // A stored form that the folder does not offer stays as the text of
        // the field, so OK keeps it unless the user picks or types another.
        cmbTyp->setCurrentIndex(vorlagenIndex(vorlagen, typ.report));
        if (cmbTyp->currentIndex() < 0) cmbTyp->setEditText(typ.report);
        // A loaded id of 0, as for nID 0, leaves m_gezeigt empty, so speichereAuftragstyp gets no
        // earlier state for a new type.
        if (typ.id != 0) m_gezeigt = eingabe();
        adjustSize();
        // adjustSize comes first so the dialog is centred at its final size.
        zentriereFormular(this);
    }
    QDialog::showEvent(ereignis);
}

TAuftragstyp TfrmAllgEingabe2::eingabe() const
{
    TAuftragstyp typ;
    typ.id = nID;
    typ.text = editBez->text();
    typ.report = cmbTyp->currentText();
    typ.titel = editTitel->text();
    return typ;
}

void TfrmAllgEingabe2::btnOKClick()
{
    // A name of only blanks counts as empty; the dialog stays open with all input kept.
    if (editBez->text().trimmed().isEmpty()) {
        zeigeWarnung(formatiere(_("Das Feld < %s > darf nicht leer sein!"), {lblFeld->text()}));
        return;
    }
    const TAuftragstyp typ = eingabe();
    // The supplier type keeps its name: the stored one comes back, and OK
    // again stores form and title under it.
    if (const QString grund = umbenennungVerboten(*DBase, typ); !grund.isEmpty()) {
        zeigeWarnung(grund);
        editBez->setText(ladeAuftragstyp(*DBase, nID).text);
        return;
    }
    try {
        // nID takes the returned id so the caller can select the stored type after accept, as
        // btnAufTypNeuClick does with dialog.nID.
        nID = speichereAuftragstyp(*DBase, typ, m_gezeigt);
    } catch (const EFehler& fehler) {
        // On a failed save the dialog stays open, so nothing the user typed is lost.
        zeigeFehler(fehler.meldung());
        return;
    }
    accept();
}
