/*
 * A dialog for editing one disease entry with a name, an editable type, formatted text and a
 * sketch picture. The caller sets the headline and id with setzeEintrag, and the first show event
 * loads that entry from DBase into the fields. Loading or deleting a picture only records the
 * choice in m_neuesBild and m_bildLoeschen. OK passes the fields, that picture choice and the
 * snapshot m_gezeigt to speichereKrankheit, keeps the returned id in nID, announces the table
 * change and accepts. Abbruch only rejects, so nothing reaches the database.
 */
#include "ufrmEinstKrankheit.h"

#include "krankheitU.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uI.h"
#include "uNachschlageMelder.h"
#include "uRtfFeld.h"
#include "uTextFormat.h"
#include "ufrmMiniEdit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Unscaled size shared by the image label, which goes through skaliere, and by the placeholder
// picture, which is drawn at exactly this size.
const QSize kBildGroesse(233, 197);

}  // namespace

TfrmEinstKrankheit::TfrmEinstKrankheit(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmEinstKrankheit"));
    setWindowTitle(_("Einstellungen [2] - Krankheit"));
    lblHeadline = benannt(new QLabel(this), "lblHeadline");
    QFont fett = lblHeadline->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.3);
    lblHeadline->setFont(fett);
    editBez = benannt(new QLineEdit(this), "editBez");
    cmbTyp = benannt(new QComboBox(this), "cmbTyp");
    // Editable so a type that is not yet in the list can be typed in.
    cmbTyp->setEditable(true);
    RichEdit1 = benannt(new QTextEdit(this), "RichEdit1");
    RichEdit1->setAcceptRichText(true);
    Image1 = benannt(new QLabel(this), "Image1");
    Image1->setFixedSize(skaliere(kBildGroesse.width()), skaliere(kBildGroesse.height()));
    Image1->setFrameShape(QFrame::Box);
    // The label stretches any loaded picture to its fixed size, whatever the picture's own
    // dimensions.
    Image1->setScaledContents(true);
    btnPhotoLaden = neuerKnopf(this, "btnPhotoLaden", _("Laden"), _("Skizze oder Bild der Krankheit laden"));
    btnPhotoLoeschen = neuerKnopf(this, "btnPhotoLoeschen", _("Löschen"), _("Skizze der Krankheit entfernen"));
    btnRTF = neuerKnopf(this, "btnRTF", _("RTF"), _("Beschreibung im größeren Editor bearbeiten"));
    btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setDefault(true);
    btnAbbrechen = neuerKnopf(this, "btnAbbrechen", _("Abbruch"), {});

    auto* links = new QGridLayout;
    links->addWidget(new QLabel(_("Bezeichnung"), this), 0, 0);
    links->addWidget(editBez, 0, 1);
    links->addWidget(new QLabel(_("Typ"), this), 1, 0);
    links->addWidget(cmbTyp, 1, 1);
    links->addWidget(new QLabel(_("Text"), this), 2, 0, Qt::AlignTop);
    links->addWidget(RichEdit1, 2, 1);
    auto* rtfReihe = new QHBoxLayout;
    rtfReihe->addStretch();
    rtfReihe->addWidget(btnRTF);
    links->addLayout(rtfReihe, 3, 1);
    links->setRowStretch(2, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(_("Photo"), this));
    rechts->addWidget(Image1);
    auto* bildKnoepfe = new QHBoxLayout;
    bildKnoepfe->addWidget(btnPhotoLaden);
    bildKnoepfe->addWidget(btnPhotoLoeschen);
    rechts->addLayout(bildKnoepfe);
    rechts->addStretch();
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links, 1);
    mitte->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(lblHeadline);
    spalte->addLayout(mitte, 1);
    spalte->addLayout(knoepfe);

    connect(btnPhotoLaden, &QPushButton::clicked, this, &TfrmEinstKrankheit::btnPhotoLadenClick);
    connect(btnPhotoLoeschen, &QPushButton::clicked, this, &TfrmEinstKrankheit::btnPhotoLoeschenClick);
    connect(btnRTF, &QPushButton::clicked, this, &TfrmEinstKrankheit::btnRTFClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEinstKrankheit::btnOKClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    TranslateProperties(this);
    installiereTastenVorschau(this);
    resize(skaliere(640), skaliere(380));
    // Gives the label and m_bild a picture before lade runs, so bild() never returns an empty
    // image.
    zeigeLeeresBild();
}

// Must come before the dialog is shown, because lade reads nID only on the first show event.
void TfrmEinstKrankheit::setzeEintrag(const QString& kopf, int id)
{
    lblHeadline->setText(kopf);
    nID = id;
}

void TfrmEinstKrankheit::showEvent(QShowEvent* ereignis)
{
    // m_geladen keeps lade from running on a later show event, which would overwrite the user's
    // input with the stored values.
    if (!m_geladen) {
        m_geladen = true;
        lade();
        zentriereFormular(this);
    }
    QDialog::showEvent(ereignis);
}

void TfrmEinstKrankheit::lade()
{
    cmbTyp->clear();
    cmbTyp->addItems(krankheitsTypen(*DBase));
    const TKrankheit k = ladeKrankheit(*DBase, nID);
    editBez->setText(k.name);
    // Set after the items are filled, so a stored type shows even when it is not among the listed
    // types.
    cmbTyp->setEditText(k.typ);
    setzeRtfText(k.beschreibung, RichEdit1);
    m_skizze = k.skizze;
    // The snapshot is read back from the filled fields, so OK compares like with like and sees
    // only the user's edits; with id 0 it stays empty.
    if (k.id != 0) m_gezeigt = eingabe();
    // A stored sketch that cannot be read falls back to the placeholder without a message.
    const TBildDatei gelesen = leseBildDatei(skizzenPfad(m_skizze), false);
    if (gelesen.ok())
        zeigeBild(gelesen.bild);
    else
        zeigeLeeresBild();
}

TKrankheit TfrmEinstKrankheit::eingabe() const
{
    TKrankheit k;
    k.id = nID;
    k.name = editBez->text();
    k.typ = cmbTyp->currentText();
    k.beschreibung = holeRtfText(RichEdit1);
    // Always carries the stored file name; a newly chosen picture travels separately in
    // TSkizzenAenderung.
    k.skizze = m_skizze;
    return k;
}

void TfrmEinstKrankheit::zeigeLeeresBild()
{
    QImage bild(kBildGroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setPen(QPen(Qt::red));
    // Red diagonals from corner to corner, for example (0,0) to (232,196) at the size 233×197.
    maler.drawLine(0, 0, bild.width() - 1, bild.height() - 1);
    maler.drawLine(0, bild.height() - 1, bild.width() - 1, 0);
    maler.setPen(Qt::black);
    // The baseline is 30 plus the ascent, so the top of the text sits 30 pixels down and 75
    // across.
    maler.drawText(QPoint(75, 30 + maler.fontMetrics().ascent()), _("kein Bild geladen"));
    maler.end();
    m_bild = bild;
    Image1->setPixmap(QPixmap::fromImage(bild));
}

void TfrmEinstKrankheit::zeigeBild(const QImage& bild)
{
    m_bild = bild;
    Image1->setPixmap(QPixmap::fromImage(bild));
}

bool TfrmEinstKrankheit::ladeBild(const QString& pfad)
{
    const TBildDatei gelesen = leseBildDatei(pfad, false);
    // On failure no state changes; the message is the file's rejection text when there is one,
    // otherwise the file name with the read error.
    if (!gelesen.ok()) {
        zeigeWarnung(gelesen.abgelehnt.isEmpty() ? formatiere(_("Das Bild %s kann nicht gelesen werden: %s"),
                                                              {QFileInfo(pfad).fileName(), gelesen.leseFehler})
                                                  : gelesen.abgelehnt);
        return false;
    }
    m_neuesBild = pfad;
    // A load after Löschen cancels the pending delete.
    m_bildLoeschen = false;
    zeigeBild(gelesen.bild);
    return true;
}

void TfrmEinstKrankheit::btnPhotoLadenClick()
{
    const QString pfad = dialoge().dateiOeffnen(_("Bild laden"), {}, bildDateiFilter());
    // An empty path means the file dialog was cancelled, so nothing changes.
    if (!pfad.isEmpty()) ladeBild(pfad);
}

void TfrmEinstKrankheit::btnPhotoLoeschenClick()
{
    // Drops any pending new picture so OK sends only the delete; m_skizze stays, so eingabe still
    // names the stored file.
    m_neuesBild.clear();
    m_bildLoeschen = true;
    zeigeLeeresBild();
}

void TfrmEinstKrankheit::btnRTFClick()
{
    TfrmMiniEdit editor(this);
    editor.zeigeLegende(false);
    editor.setWindowTitle(_("Krankheit bearbeiten"));
    editor.setzeText(holeRtfText(RichEdit1));
    // Writes back only when the editor is accepted and reports a change, so cancelling leaves
    // RichEdit1 untouched.
    if (editor.exec() == QDialog::Accepted && editor.geaendert()) setzeRtfText(editor.text(), RichEdit1);
}

void TfrmEinstKrankheit::btnOKClick()
{
    // trimmed rejects a name made only of spaces too, and the dialog stays open with focus on the
    // field.
    if (editBez->text().trimmed().isEmpty()) {
        zeigeWarnung(formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Bezeichnung")}));
        editBez->setFocus();
        return;
    }
    try {
        // On EFehler the dialog stays open with all input kept; on success nID holds the saved
        // entry's id for the caller to select.
        nID = speichereKrankheit(*DBase, eingabe(), TSkizzenAenderung{m_neuesBild, m_bildLoeschen}, m_gezeigt);
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }
    // Announced only after a successful save, just before the dialog closes.
    meldeNachschlageGeaendert(QStringLiteral("zpferdekrankheiten"));
    accept();
}
