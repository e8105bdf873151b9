/*
 * Builds the pieces the quick-entry dialogs share: a dialog frame around a given field layout, and
 * the customer fields with their grid placement, start values and the record map read back from
 * them. TKundenKurzFelder::baue must run before beginne and felder, because both dereference the
 * widget pointers it sets. Only editZusatz may stay null, when mitZusatz is false, and felder then
 * leaves "Zusatz" out. When editing of the postcode ends, fuelleOrtZurPLZ fills the town and the
 * land.
 */
#include "uAdressFelder.h"

#include "uDB.h"
#include "uHtmlDelegate.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>

// The layouts end up under the QVBoxLayout set on dialog, so the dialog owns every widget made
// here. felder is added as given, so it must not already sit in another layout.
QPushButton* baueSchnellerfassung(QDialog* dialog, QLabel* kopfText, QLayout* felder, int breite)
{
    auto* kopfBild = benannt(new QLabel(dialog), "imgInfo");
    kopfBild->setPixmap(dialog->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(kopfBild);
    kopf->addWidget(kopfText, 1);

    auto* btnOK = benannt(new QPushButton(_("OK"), dialog), "btnOK");
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), dialog), "btnAbbruch");
    // Neither button is auto-default, so Enter in a field does not press OK by itself. OK is not
    // connected here; it is returned so the caller can wire it to its own check and accept.
    btnOK->setAutoDefault(false);
    btnAbbruch->setAutoDefault(false);
    QObject::connect(btnAbbruch, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);

    auto* haupt = new QVBoxLayout(dialog);
    haupt->addLayout(kopf);
    haupt->addSpacing(6);
    haupt->addLayout(felder);
    haupt->addStretch(1);
    haupt->addLayout(knoepfe);
    // The width is breite passed through skaliere. The height comes from the finished layout's
    // size hint, so all the fields fit vertically.
    dialog->resize(skaliere(breite), dialog->sizeHint().height());
    return btnOK;
}

// Grid columns: 0 holds the captions and 1 to 3 the fields. The name row splits editName over
// columns 1–2 and puts editVorname in 3. The postcode row puts editPLZ in 1, cmbOrt in 2–3 and the
// returned note in column 4.
QLabel* TKundenKurzFelder::baue(QWidget* eltern, QGridLayout* raster, QLabel* lblName, bool mitZusatz)
{
    const auto beschriftung = [eltern](const char* name, const QString& text) {
        return benannt(new QLabel(text, eltern), name);
    };
    const auto zeile = [eltern](const char* name) { return benannt(new QLineEdit(eltern), name); };
    // The combo boxes are editable, so a salutation or town missing from the list can be typed.
    const auto auswahl = [eltern](const char* name) {
        auto* c = benannt(new QComboBox(eltern), name);
        c->setEditable(true);
        return c;
    };
    cmbStatus = benannt(new THtmlComboBox(eltern), "cmbStatus");
    editKundenNr = zeile("editKundenNr");
    cmbAnrede = auswahl("cmbAnrede");
    editName = zeile("editName");
    editVorname = zeile("editVorname");
    // editZusatz is created only with mitZusatz; otherwise it stays null and felder skips it.
    if (mitZusatz) editZusatz = zeile("editZusatz");
    editStrasse = zeile("editStrasse");
    editLand = zeile("editLand");
    editLand->setPlaceholderText(_("oder Bundesland, Kreis..."));
    editPLZ = zeile("editPLZ");
    // Wide enough for seven digits plus 16 pixels of margin.
    editPLZ->setMaximumWidth(eltern->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    cmbOrt = auswahl("cmbOrt");
    editTelefon = zeile("editTelefon");
    editEmail = zeile("editEmail");
    editDebitorNr = zeile("editDebitorNr");
    // The debtor number is never shown, but felder still writes it into the record; beginne fills
    // it.
    editDebitorNr->hide();
    auto* lblPLZAuto = beschriftung("lblPLZAuto", autoText(PLZAuto));

    int z = 0;
    // feld puts a caption in column 0 and the widget across columns 1 to 3, then moves z to the
    // next row. Rows that need another split are placed by hand and advance z themselves.
    const auto feld = [&](QWidget* titel, QWidget* w) {
        raster->addWidget(titel, z, 0);
        raster->addWidget(w, z++, 1, 1, 3);
    };
    feld(beschriftung("lblStatus", _("Status")), cmbStatus);
    feld(beschriftung("lblKundenNr", _("Kunden-Nr.")), editKundenNr);
    feld(beschriftung("lblAnrede", _("Anrede")), cmbAnrede);
    raster->addWidget(lblName, z, 0);
    raster->addWidget(editName, z, 1, 1, 2);
    raster->addWidget(editVorname, z++, 3);
    if (mitZusatz) feld(beschriftung("lblZusatz", _("Zusatz")), editZusatz);
    feld(beschriftung("lblStrasse", _("Straße")), editStrasse);
    feld(beschriftung("lblLand", _("Land")), editLand);
    raster->addWidget(beschriftung("lblPLZOrt", _("PLZ / Ort")), z, 0);
    raster->addWidget(editPLZ, z, 1);
    raster->addWidget(cmbOrt, z, 2, 1, 2);
    raster->addWidget(lblPLZAuto, z++, 4);
    feld(beschriftung("lblTelefon", _("Tel.")), editTelefon);
    feld(beschriftung("lblEmail", _("e-Mail")), editEmail);
    // Column 2, the wide part of the name and town rows, takes the spare width.
    raster->setColumnStretch(2, 1);

    vervollstaendigeGetippteAnrede(cmbAnrede);
    // eltern is the connection's context, so the connection ends with eltern. The lambda captures
    // this, so the TKundenKurzFelder must outlive eltern's widgets.
    QObject::connect(editPLZ, &QLineEdit::editingFinished, eltern, [this] { fuelleOrtZurPLZ(editPLZ, cmbOrt, editLand); });
    return lblPLZAuto;
}

void TKundenKurzFelder::beginne()
{
    fuelleAnreden(cmbAnrede);
    // Index -1 leaves no status chosen; felder then turns the missing data into status 0.
    cmbStatus->setCurrentIndex(-1);
    // With AutoDebitor 1, the proposed next debtor number goes into both fields, so a new
    // customer's number equals his debtor number unless the user changes it.
    if (AutoDebitor == 1) {
        editDebitorNr->setText(QString::number(naechsteDebitorNrVorschlag(*DBase)));
        editKundenNr->setText(editDebitorNr->text());
    }
}

TBesitzerFelder TKundenKurzFelder::felder() const
{
    // With no status chosen, currentData converts to 0, and negative data is clamped to 0 by qMax;
    // for example, -1 gives "0".
    TBesitzerFelder f{
        {QStringLiteral("nStatus"), QString::number(qMax(0, cmbStatus->currentData().toInt()))},
        {QStringLiteral("KundenNr"), editKundenNr->text()},
        {QStringLiteral("Anrede"), cmbAnrede->currentText()},
        {QStringLiteral("Name"), editName->text()},
        {QStringLiteral("Vorname"), editVorname->text()},
        {QStringLiteral("Strasse"), editStrasse->text()},
        {QStringLiteral("Land"), editLand->text()},
        {QStringLiteral("PLZ"), editPLZ->text()},
        {QStringLiteral("Ort"), cmbOrt->currentText()},
        {QStringLiteral("Telefon"), editTelefon->text()},
        {QStringLiteral("email"), editEmail->text()},
        {QStringLiteral("DebitorNr"), editDebitorNr->text()},
    };
    // "Zusatz" is added only when baue created its field.
    if (editZusatz)
        f.insert(QStringLiteral("Zusatz"), editZusatz->text());
    return f;
}
