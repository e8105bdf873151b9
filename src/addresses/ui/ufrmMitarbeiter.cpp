/*
 * Builds the staff master window: a list panel of all staff beside a detail panel with the master
 * fields and tabs for phones, photo and notes, both handed to TStammFenster. The base class drives
 * the record cycle through the overrides. fuelleListe reloads the list, ladeDatensatz clears the
 * detail and refills it from ladeMitarbeiter, and leereDetail prepares a new record with a drawn
 * staff number. sammleFelder gathers the widgets for speichereMitarbeiter. Colour and photo are
 * held in m_farbe and m_foto rather than in widgets, so weitereFelder and zeigeWeitereFelder pass
 * them to and from the base as text. For a stored member, both are written to the database as soon
 * as they change.
 */
#include "ufrmMitarbeiter.h"

#include "auftragKontextU.h"
#include "uDB.h"
#include "uDruckAnfrage.h"
#include "uAllgemein.h"
#include "uBefehlsLeiste.h"
#include "uDB_Puffer.h"
#include "uDialogDienst.h"
#include "uFarbWahl.h"
#include "uFarben.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegister.h"
#include "uFotoAblage.h"
#include "uFotoPanel.h"
#include "uGlobal.h"
#include "uI.h"
#include "uKarte.h"
#include "uKontext.h"
#include "uListenModell.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Global handle to the window; being a QPointer, it reads as null once the window is destroyed.
QPointer<TfrmMitarbeiter> frmMitarbeiter;

namespace {

constexpr int kHilfeThemaMitarbeiter = 27;

// Makes a button as wide as its text plus a scaled 16-pixel margin. autoDefault is off, so the
// button never becomes the dialog's default and Enter in a field does not press it.
QPushButton* kleinerKnopf(QWidget* eltern, const QString& text, const char* name)
{
    auto* knopf = benannt(new QPushButton(text, eltern), name);
    knopf->setAutoDefault(false);
    knopf->setFixedWidth(knopf->fontMetrics().horizontalAdvance(text) + skaliere(16));
    return knopf;
}

}  // namespace

TfrmMitarbeiter::TfrmMitarbeiter(QWidget* parent)
    : TStammFenster(parent, QStringLiteral("frmMitarbeiter"), sTabWort, kHilfeThemaMitarbeiter)
{
    QWidget* pnlListe = baueListe();
    QWidget* pnlDetail = baueDetail();
    // The list panel, the detail panel and the list view go to the base layout, which arranges
    // them and ties the list to the detail.
    ordneAn(pnlListe, pnlDetail, lstvMitarbeiter);
    schliesseAufbauAb(700, 420);
    fuelleAnreden(cmbAnrede);
    fuelleListe();
    folgeGespeichertemStand({QStringLiteral("mitarbeiter"), QStringLiteral("notizen")});
}

TFeldTexte TfrmMitarbeiter::weitereFelder() const
{
    // Keys "farbe" and "foto", with the colour as a decimal number; for example, a colour value of
    // 255 travels as "255". zeigeWeitereFelder reads the same keys back.
    return {{QStringLiteral("farbe"), QString::number(m_farbe)}, {QStringLiteral("foto"), m_foto}};
}

void TfrmMitarbeiter::zeigeWeitereFelder(const TFeldTexte& felder)
{
    // Each key is applied only when present, so a map carrying just one of them leaves the other
    // as shown.
    if (felder.contains(QStringLiteral("farbe")))
        zeigeFarbe(felder.value(QStringLiteral("farbe")).toLongLong());
    if (felder.contains(QStringLiteral("foto"))) {
        m_foto = felder.value(QStringLiteral("foto"));
        zeigeFoto();
    }
}

TfrmMitarbeiter::~TfrmMitarbeiter() = default;

QWidget* TfrmMitarbeiter::baueListe()
{
    auto* panel = benannt(new QWidget(this), "pnlListe");
    lstvMitarbeiter = benannt(new TListenAnsicht(panel), "lstvMitarbeiter");
    // The id column gets width 0, so it is carried in the model without taking space. Column
    // indices matter below: Name is 0, Ma-ID is 1, Ma-Nr is 2.
    lstvMitarbeiter->setzeSpalten({{QStringLiteral("Name"), 100, Qt::AlignLeft, QStringLiteral("name")},
                                   {QStringLiteral("Ma-ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                                   {QStringLiteral("Ma-Nr"), 45, Qt::AlignLeft, QStringLiteral("nr")},
                                   {QStringLiteral("Vorname"), 100, Qt::AlignLeft, QStringLiteral("vorname")},
                                   {QStringLiteral("Straße"), 120, Qt::AlignLeft, QStringLiteral("strasse")},
                                   {QStringLiteral("PLZ"), 60, Qt::AlignLeft, QStringLiteral("plz")},
                                   {QStringLiteral("Ort"), 100, Qt::AlignLeft, QStringLiteral("ort")},
                                   {QStringLiteral("Telefon"), 85, Qt::AlignLeft, QStringLiteral("telefon")}});
    // The staff member's colour marks the number cell, as in the planner.
    lstvMitarbeiter->modell()->setzeZellRegel([](const TDBTable& z, int zeile, int spalte, int rolle) -> QVariant {
        // Column 2 is the staff number. Its background comes from the colour buffer, looked up
        // with the row's id plus one. A colour of 0 or less falls through to the ordinary banding.
        if (spalte == 2 && rolle == Qt::BackgroundRole) {
            const TFarbe farbe = holeMitarbeiterFarbeAusPuffer(z.feldAlsInt("id") + 1);
            if (farbe > 0)
                return zuQColor(farbe);
        }
        return listenBandFarbe(zeile, spalte, false, rolle);
    });
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(lstvMitarbeiter, 1);
    return panel;
}

QWidget* TfrmMitarbeiter::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    feld(panel, editNr, "editNr");
    editNr->setMaximumWidth(skaliere(80));
    shpFarbe = benannt(new QFrame(panel), "shpFarbe");
    shpFarbe->setFixedSize(skaliere(24), skaliere(20));
    shpFarbe->setFrameShape(QFrame::Box);
    shpFarbe->setAutoFillBackground(true);
    auto* btnFarbe = kleinerKnopf(panel, QStringLiteral("..."), "btnFarbe");
    connect(btnFarbe, &QPushButton::clicked, this, &TfrmMitarbeiter::waehleFarbe);
    cmbAnrede = benannt(new QComboBox(panel), "cmbAnrede");
    cmbAnrede->setEditable(true);
    vervollstaendigeGetippteAnrede(cmbAnrede);
    baueNamensFeld(panel, lblName, editName);
    feld(panel, editVorname, "editVorname");
    feld(panel, editKuerzel, "editKuerzel");
    editKuerzel->setMaximumWidth(skaliere(60));
    // Leaving either name field recomputes the initials from first and last name, which overwrites
    // initials typed by hand.
    for (QLineEdit* name : {editName, editVorname})
        connect(name, &QLineEdit::editingFinished, this,
                [this] { editKuerzel->setText(mitarbeiterKuerzel(editVorname->text(), editName->text())); });
    feld(panel, editStrasse, "editStrasse");
    feld(panel, editPLZ, "editPLZ");
    // A postcode whole, however narrow the town beside it leaves the row.
    editPLZ->setFixedWidth(editPLZ->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    cmbOrt = neueOrtAuswahl(panel);
    // Leaving the postcode fills the town list. Unlike the supplier dialog, no country field is
    // passed.
    connect(editPLZ, &QLineEdit::editingFinished, this, [this] { fuelleOrtZurPLZ(editPLZ, cmbOrt); });
    auto* lblPLZAuto = benannt(new QLabel(autoText(PLZAuto), panel), "lblPLZAuto");
    lblPLZAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    feld(panel, editGeburtstag, "editGeburtstag");
    editGeburtstag->setMaximumWidth(skaliere(90));
    auto* btnGeburtstag = kleinerKnopf(panel, QStringLiteral("..."), "btnGeburtstag");
    connect(btnGeburtstag, &QPushButton::clicked, this, [this] { waehleDatumInsFeld(editGeburtstag, this); });
    cmbPosition = benannt(new QComboBox(panel), "cmbPosition");
    cmbPosition->setEditable(true);
    auto* btnKarte = benannt(new QPushButton(_("Karte"), panel), "btnKarte");
    btnKarte->setAutoDefault(false);
    connect(btnKarte, &QPushButton::clicked, this, [this] { zeigeKarte(cmbOrt->currentText(), editStrasse->text()); });
    memoBemerkung = benannt(new QPlainTextEdit(panel), "memoBemerkung");
    // Kept hidden, but ladeDatensatz still fills it and sammleFelder still reads it, so the stored
    // remark goes back unchanged with each save.
    memoBemerkung->hide();

    auto* stamm = benannt(new QGroupBox(_("Mitarbeiter"), panel), "grpMitarbeiter");
    auto* g = new QGridLayout(stamm);
    int z = 0;
    auto* nrReihe = new QHBoxLayout;
    nrReihe->addWidget(editNr);
    nrReihe->addSpacing(skaliere(12));
    nrReihe->addWidget(new QLabel(_("Farbe"), stamm));
    nrReihe->addWidget(shpFarbe);
    nrReihe->addWidget(btnFarbe);
    nrReihe->addStretch(1);
    g->addWidget(new QLabel(_("Ma-Nr"), stamm), z, 0);
    g->addLayout(nrReihe, z++, 1, 1, 3);
    g->addWidget(new QLabel(_("Anrede"), stamm), z, 0);
    g->addWidget(cmbAnrede, z++, 1, 1, 3);
    g->addWidget(lblName, z, 0);
    g->addWidget(editName, z++, 1, 1, 3);
    g->addWidget(new QLabel(_("Vorname"), stamm), z, 0);
    g->addWidget(editVorname, z++, 1, 1, 3);
    g->addWidget(new QLabel(_("MA-Kürzel"), stamm), z, 0);
    g->addWidget(editKuerzel, z++, 1);
    g->addWidget(new QLabel(_("Straße"), stamm), z, 0);
    g->addWidget(editStrasse, z++, 1, 1, 3);
    g->addWidget(new QLabel(_("PLZ / Ort"), stamm), z, 0);
    g->addWidget(editPLZ, z, 1);
    g->addWidget(cmbOrt, z, 2);
    g->addWidget(lblPLZAuto, z++, 3);
    auto* gebReihe = new QHBoxLayout;
    gebReihe->addWidget(editGeburtstag);
    gebReihe->addWidget(btnGeburtstag);
    gebReihe->addStretch(1);
    gebReihe->addWidget(btnKarte);
    g->addWidget(new QLabel(_("Geburtstag"), stamm), z, 0);
    g->addLayout(gebReihe, z++, 1, 1, 3);
    g->addWidget(new QLabel(_("Pos.i.Unternehmen"), stamm), z, 0);
    g->addWidget(cmbPosition, z++, 1, 1, 3);
    g->setColumnStretch(2, 1);
    // The stretch sits on the row after the last field, so the fields stay packed at the top of
    // the group.
    g->setRowStretch(z, 1);

    pcMitarbeiter = benannt(new QTabWidget(panel), "pcMitarbeiter");
    pcMitarbeiter->addTab(baueSeiteInfo(), _("Tel./Info"));
    pcMitarbeiter->addTab(baueSeiteFoto(), _("Foto"));
    // The notes page asks for its owner through the lambda, which gives 0 while the detail holds
    // no stored record and the current id otherwise.
    m_notizen = new TNotizSeite(pcMitarbeiter, QLatin1String(sNotizMitarbeiter), "Mitarbeiter", QStringLiteral("N"),
                                [this] { return bDatensatzVorhanden ? nAktMitarbeiter : 0; });
    pcMitarbeiter->addTab(m_notizen, _("Notizen"));

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(stamm, 1);
    layout->addWidget(pcMitarbeiter, 1);
    return panel;
}

QWidget* TfrmMitarbeiter::baueSeiteInfo()
{
    auto* seite = benannt(new QWidget(pcMitarbeiter), "tabInfo");
    feld(seite, editTelefon, "editTelefon");
    feld(seite, editTelefonPrivat, "editTelefonPrivat");
    feld(seite, editTelefonHandy, "editTelefonHandy");
    feld(seite, editFax, "editFax");
    feld(seite, editEmail, "editEmail");
    auto* btnEmail = kleinerKnopf(seite, QStringLiteral("@"), "btnEmail");
    connect(btnEmail, &QPushButton::clicked, this, [this] { pruefeEMail(editEmail->text(), {}, {}); });
    auto* mail = new QHBoxLayout;
    mail->addWidget(editEmail, 1);
    mail->addWidget(btnEmail);
    auto* f = new QFormLayout(seite);
    f->addRow(_("Telefon"), editTelefon);
    f->addRow(_("Tel. privat"), editTelefonPrivat);
    f->addRow(_("Tel. mobil"), editTelefonHandy);
    f->addRow(_("Fax"), editFax);
    f->addRow(_("e-Mail"), mail);
    return seite;
}

QWidget* TfrmMitarbeiter::baueSeiteFoto()
{
    auto* seite = benannt(new QWidget(pcMitarbeiter), "tabFoto");
    grpFoto = benannt(new QGroupBox(_("Bild"), seite), "grpFoto");
    // Files dropped on the panel go through setzeFoto, like files loaded with the button.
    pnlFoto = benannt(new TFotoAblage(grpFoto, [this](const QString& datei) { setzeFoto(datei); }), "pnlFoto");
    imgFoto = benannt(new QLabel(pnlFoto), "imgFoto");
    imgFoto->setCursor(Qt::PointingHandCursor);
    imgFoto->setToolTip(_("<Klick> für vollst. Ansicht"));
    // Lets eventFilter catch a click on the picture and open the full view.
    imgFoto->installEventFilter(this);
    lblFotoDrop = benannt(new QLabel(_("Foto (als jpg, bmp etc.) hier fallen lassen"), pnlFoto), "lblFotoDrop");
    lblFotoDrop->setAlignment(Qt::AlignCenter);
    lblFotoDrop->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(pnlFoto);
    panelLayout->addWidget(lblFotoDrop);
    auto* gruppenLayout = new QVBoxLayout(grpFoto);
    gruppenLayout->addWidget(pnlFoto);
    auto* btnLaden = benannt(new QPushButton(_("... Laden"), seite), "btnFotoLaden");
    auto* btnKein = benannt(new QPushButton(_("kein Foto"), seite), "btnKeinFoto");
    // waehleBild fills datei only when a file was picked and returns an error text. With no file,
    // the panel goes back to the photo held in m_foto.
    connect(btnLaden, &QPushButton::clicked, this, [this] {
        QString datei;
        const QString fehler = waehleBild(imgFoto, grpFoto, lblFotoDrop, datei, pnlFoto);
        if (!datei.isEmpty())
            nimmFoto(datei, fehler);
        else
            zeigeFoto();
    });
    // Passes an empty path to setzeFoto. If no error comes back, m_foto is cleared and, for a
    // stored member, so is the stored photo.
    connect(btnKein, &QPushButton::clicked, this, [this] { setzeFoto(QString()); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnLaden);
    knoepfe->addWidget(btnKein);
    knoepfe->addStretch(1);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(grpFoto, 1);
    layout->addLayout(knoepfe);
    return seite;
}

void TfrmMitarbeiter::fuelleListe()
{
    // The whole list, with no single record singled out.
    fuelleListe(false, 0);
}

void TfrmMitarbeiter::fuelleListe(bool einzelsatz, int id)
{
    // The SQL comes from a lambda, so it is built only when fuelleHauptliste calls it.
    // nAktMitarbeiter is handed over along with the flag and id.
    fuelleHauptliste([] { return baueMitarbeiterListenSQL(*DBase); }, einzelsatz, id, nAktMitarbeiter);
}

void TfrmMitarbeiter::merkeAktuell(int id)
{
    // Negative ids are clamped to 0, the value the other methods test against to mean no current
    // member.
    nAktMitarbeiter = std::max(id, 0);
}

bool TfrmMitarbeiter::zeigeMitarbeiter(int id)
{
    return zeigeDatensatz(id);
}

void TfrmMitarbeiter::neuerMitarbeiter()
{
    // When the base refuses to start a new record, focus stays where it was.
    if (!beginneNeuenDatensatz())
        return;
    cmbAnrede->setFocus();
}

void TfrmMitarbeiter::leereDetail()
{
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    for (QLineEdit* f : {editName, editVorname, editKuerzel, editStrasse, editPLZ, editGeburtstag, editTelefon,
                         editTelefonPrivat, editTelefonHandy, editFax, editEmail})
        f->clear();
    // A cleared detail already shows the next staff number from naechsteMitarbeiterNr.
    editNr->setText(QString::number(naechsteMitarbeiterNr(*DBase)));
    // Back to the same default that m_farbe starts with.
    zeigeFarbe(16777215);
    // An editable combo needs both steps: index -1 drops the selection, and the empty edit text
    // clears what was typed.
    cmbAnrede->setCurrentIndex(-1);
    cmbAnrede->setEditText({});
    cmbOrt->clear();
    cmbOrt->setEditText({});
    cmbPosition->setEditText({});
    memoBemerkung->clear();
    m_foto.clear();
    zeigeFoto();
    m_notizen->zeige(0);
    zeigePflichtfeld(lblName, true);
}

void TfrmMitarbeiter::ladeDatensatz(int id)
{
    // Clears first so no field of the previous member survives. When ladeMitarbeiter finds
    // nothing, the method returns with an empty detail but with nAktMitarbeiter already set to id.
    leereDetail();
    nAktMitarbeiter = id;
    const auto geladen = ladeMitarbeiter(*DBase, id);
    if (!geladen)
        return;
    const TMitarbeiterFelder& f = *geladen;
    editNr->setText(f.nr);
    zeigeFarbe(f.farbe);
    zeigeTextImFeld(cmbAnrede, f.anrede);
    editName->setText(f.name);
    editVorname->setText(f.vorname);
    editKuerzel->setText(f.kuerzel);
    editStrasse->setText(f.strasse);
    editPLZ->setText(f.plz);
    zeigeTextImFeld(cmbOrt, f.ort);
    editGeburtstag->setText(f.geburtstag);
    zeigeTextImFeld(cmbPosition, f.position);
    editTelefon->setText(f.telefon);
    editTelefonPrivat->setText(f.telefonPrivat);
    editTelefonHandy->setText(f.telefonHandy);
    editFax->setText(f.fax);
    editEmail->setText(f.email);
    memoBemerkung->setPlainText(f.bemerkung);
    m_foto = f.foto;
    zeigeFoto();
    // Set only after a successful load, so a failed load never marks the detail as a stored
    // record.
    bDatensatzVorhanden = 1;
    m_notizen->zeige(id);
}

void TfrmMitarbeiter::zeigeFarbe(qint64 farbe)
{
    // Stored before painting so that sammleFelder and weitereFelder read the colour shown. The
    // palette takes effect because the frame fills its background.
    m_farbe = farbe;
    QPalette palette = shpFarbe->palette();
    palette.setColor(QPalette::Window, zuQColor(TFarbe(farbe)));
    shpFarbe->setPalette(palette);
}

void TfrmMitarbeiter::zeigeFoto()
{
    // With no path, the panel shows the drop hint instead of a picture.
    if (m_foto.isEmpty())
        keinBild(false, imgFoto, grpFoto, pnlFoto, lblFotoDrop);
    else
        ladeBild(m_foto, imgFoto, grpFoto, pnlFoto, lblFotoDrop);
}

TMitarbeiterFelder TfrmMitarbeiter::sammleFelder() const
{
    TMitarbeiterFelder f;
    f.nr = editNr->text();
    f.farbe = m_farbe;
    f.anrede = cmbAnrede->currentText();
    // Only the name is trimmed before it is stored; the other texts go as typed.
    f.name = editName->text().trimmed();
    f.vorname = editVorname->text();
    f.kuerzel = editKuerzel->text();
    f.strasse = editStrasse->text();
    f.plz = editPLZ->text();
    f.ort = cmbOrt->currentText();
    f.geburtstag = editGeburtstag->text();
    f.position = cmbPosition->currentText();
    f.telefon = editTelefon->text();
    f.telefonPrivat = editTelefonPrivat->text();
    f.telefonHandy = editTelefonHandy->text();
    f.fax = editFax->text();
    f.email = editEmail->text();
    f.bemerkung = memoBemerkung->toPlainText();
    f.foto = m_foto;
    return f;
}

bool TfrmMitarbeiter::speichereMitarbeiter()
{
    // Captured before the save, because the save and ladeDetail may change bDatensatzVorhanden.
    const bool neu = !bDatensatzVorhanden;
    const int id =
        speichereDetail(nAktMitarbeiter, [this](int bisher) {
            // bisher 0 is a new member, so no earlier values are passed. Otherwise m_gezeigt, the
            // fields as they were last shown, goes along with the current fields.
            return ::speichereMitarbeiter(*DBase, sammleFelder(), bisher, bisher != 0 ? m_gezeigt : std::nullopt);
        });
    // An id of 0 means nothing was stored; the list and detail stay as they are.
    if (id == 0)
        return false;
    // The list is refreshed around the saved id before the base is told which record was saved.
    fuelleListe(true, id);
    gespeichertAls(id);
    if (neu)
        ladeDetail(id);   // shows the number drawn
    return true;
}

void TfrmMitarbeiter::waehleFarbe()
{
    // With a stored record but no selected list row, the colour dialog is not offered.
    if (bDatensatzVorhanden && lstvMitarbeiter->gewaehlteZeile() < 0)
        return;
    const QColor farbe = waehleFarbeDialog(zuQColor(TFarbe(m_farbe)), this);
    if (!farbe.isValid())
        return;
    zeigeFarbe(zuTFarbe(farbe));
    // Only a stored member with a positive id is written at once, and the list reloads only when
    // that write succeeded, so the number cell shows the new colour. A new member carries the
    // colour through sammleFelder.
    if (bDatensatzVorhanden && nAktMitarbeiter > 0 &&
        fuehreAusMitFehlerMeldung([&] { setzeMitarbeiterFarbe(*DBase, nAktMitarbeiter, m_farbe); }))
        lstvMitarbeiter->ladeNeu();
}

void TfrmMitarbeiter::setzeFoto(const QString& datei)
{
    // ladeNeuesBild shows the picture and returns an error text, which is empty when the picture
    // was taken.
    nimmFoto(datei, ladeNeuesBild(datei, imgFoto, grpFoto, pnlFoto, lblFotoDrop));
}

void TfrmMitarbeiter::nimmFoto(const QString& datei, const QString& fehler)
{
    // On an error the message is shown and the panel returns to m_foto, which stays unchanged.
    if (!fehler.isEmpty()) {
        zeigeInfo(fehler);
        zeigeFoto();
        return;
    }
    m_foto = datei;
    // A new staff member takes the picture with its insert.
    if (bDatensatzVorhanden && nAktMitarbeiter > 0)
        fuehreAusMitFehlerMeldung([&] { setzeMitarbeiterFoto(*DBase, nAktMitarbeiter, datei); });
}

bool TfrmMitarbeiter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only a release on the picture while a photo is set opens the full view and consumes the
    // event; every other event goes to the base.
    if (objekt == imgFoto && ereignis->type() == QEvent::MouseButtonRelease && !m_foto.isEmpty()) {
        zeigeBild(m_foto);
        return true;
    }
    return TStammFenster::eventFilter(objekt, ereignis);
}

void TfrmMitarbeiter::btnKillClick()
{
    // With no current member there is nothing to delete.
    if (nAktMitarbeiter == 0)
        return;
    const auto gespeichert = ladeMitarbeiter(*DBase, nAktMitarbeiter);
    // The stored name is preferred; if the record cannot be loaded, column 0 of the selected row
    // (the name) is used. A row of -1 is clamped to 0 before it is passed on.
    const QString name = gespeichert ? gespeichert->name : lstvMitarbeiter->gewaehlterText(0);
    // The row that takes its place is shown next.
    verschiebeAktuellenInPapierkorb(nAktMitarbeiter, name, std::max(lstvMitarbeiter->gewaehlteZeile(), 0),
                                    [](int id, const QString& name) { verschiebeMitarbeiterInPapierkorb(*DBase, id, name); });
}

void TfrmMitarbeiter::baueZweiteEbene()
{
    setzeZweiteEbene({{mVorgaenge, _("Vorgänge")}, {mKasse, _("Kasse")}});
}

void TfrmMitarbeiter::zweiteEbeneGeklickt(int id)
{
    // The links need a stored member; at 0 or below nothing opens.
    if (nAktMitarbeiter <= 0)
        return;
    // The orders window and the cash book are other subsystems' windows: they
    // open through the main window and are asked for this member's rows.
    if (id == mVorgaenge)
        zeigeKontextIn(kFensterVorgaenge, TAuftragKontext{TAuftragKontextArt::Mitarbeiter, nAktMitarbeiter}.text());
    else if (id == mKasse)
        zeigeKontextIn(kFensterKasse, TKontext{TKontextArt::Mitarbeiter, nAktMitarbeiter}.text());
}

void TfrmMitarbeiter::drucke()
{
    // The request carries fixed type and form codes and is shown in the print dialog with this
    // window as parent.
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 11;
    anfrage.formular = 15;
    zeigeDruckDialog(anfrage, this);
}
