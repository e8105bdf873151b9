/*
 * Edits one hoof protocol of a horse, either a new one (nModus 0) or a stored one (nModus 1). The
 * caller constructs the dialog, sets nModus, nProtokollID, nPferdID, sHerkunft, sTitel and perhaps
 * the shoeing date, and then runs exec. The constructor only builds widgets and fills the choice
 * lists; the first showEvent loads horse and protocol, because those fields are set only after
 * construction. leseFelder gathers the fields into a THufprotokoll, and speichereProtokoll stores
 * it and switches the dialog to mode 1 with the stored id. Photos are filed under the protocol id.
 * The openers return the appointment id from the last save, or 0.
 */
#include "ufrmHufprotokoll.h"

#include "hufprotokollSpeichernU.h"
#include "pferdDetailU.h"
#include "pferdListeU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uDruckAnfrage.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFormat.h"
#include "uFensterRegister.h"
#include "uFensterTeile.h"
#include "uFormHelper.h"
#include "uFuellen.h"
#include "uFuellenDatensaetze.h"
#include "uGespeicherteAuswahl.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uKontext.h"
#include "uPferdFotos.h"
#include "uRhythmusText.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "ufrm_anzeige_bild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Suffixes of the per-hoof field names, in m_hufe's order VL, VR, HL, HR; the first hoof has no
// suffix.
const std::array<const char*, 4> kHufEndungen = {"", "VR", "HL", "HR"};

QComboBox* auswahl(QWidget* eltern, const char* name, bool editierbar)
{
    auto* combo = benannt(new QComboBox(eltern), name);
    combo->setEditable(editierbar);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    return combo;
}

QString feldName(const char* basis, int huf)
{
    // For example, basis "editZWinkel" gives "editZWinkel" for hoof 0 and "editZWinkelHR" for hoof
    // 3.
    return QLatin1String(basis) + QLatin1String(kHufEndungen[std::size_t(huf)]);
}

}  // namespace

TfrmHufprotokoll::TfrmHufprotokoll(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmHufprotokoll"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(baueKopf());
    pgcProtokoll = benannt(new QTabWidget(this), "pgcProtokoll");
    // On a small screen the pages scroll; heading and buttons stay in view.
    pgcProtokoll->addTab(rollbereich(baueSeiteStandard()), _("Standard"));
    pgcProtokoll->addTab(rollbereich(baueSeiteErweitert()), _("Erweitert"));
    layout->addWidget(pgcProtokoll, 1);
    layout->addWidget(baueFuss());
    setWindowTitle(_("Hufprotokoll"));
    // The lists are filled here, before any horse is known, so that the first show can select
    // entries in them.
    fuelleListen();
    installiereTastenVorschau(this);
    // As large as its content, fitted to a smaller screen when centred.
    resize(sizeHint());
    zentriereFormular(this);
}

QWidget* TfrmHufprotokoll::baueKopf()
{
    pnlTop = benannt(new QWidget(this), "pnlTop");
    pnlTop->setAutoFillBackground(true);
    auto* kopf = new QHBoxLayout(pnlTop);
    lblHeading = benannt(new QLabel(_("Hufprotokoll"), pnlTop), "lblHeading");
    QFont gross = lblHeading->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    lblHeading->setFont(gross);
    lblEditMode = benannt(new QLabel(pnlTop), "lblEditMode");
    // Room for either state, so the heading does not move when it is set.
    lblEditMode->setMinimumWidth(qMax(lblEditMode->fontMetrics().horizontalAdvance(_("Archiviert")),
                                      lblEditMode->fontMetrics().horizontalAdvance(_("Neu"))) + 4);
    kopf->addWidget(lblHeading);
    kopf->addStretch(1);
    kopf->addWidget(lblEditMode);
    return pnlTop;
}

QWidget* TfrmHufprotokoll::baueSeiteStandard()
{
    auto* seite = benannt(new QWidget(this), "tabStandard");
    auto* kopf = benannt(new QGroupBox(_("Pferd"), seite), "grpPferd");
    auto* raster = new QGridLayout(kopf);
    QToolButton* btnKalender = nullptr;
    // datumsFeld sets editBeschlagAm and btnKalender through its reference arguments and returns
    // the widget that holds both.
    QWidget* datum = datumsFeld(kopf, editBeschlagAm, btnKalender, "editBeschlagAm", "btnKalender");
    auto* UpDown1 = benannt(new QWidget(kopf), "UpDown1");
    auto* pfeile = new QHBoxLayout(UpDown1);
    pfeile->setContentsMargins(0, 0, 0, 0);
    pfeile->setSpacing(0);
    for (int richtung : {-1, 1}) {
        auto* pfeil = benannt(new QToolButton(UpDown1), richtung < 0 ? "btnTagZurueck" : "btnTagVor");
        pfeil->setArrowType(richtung < 0 ? Qt::LeftArrow : Qt::RightArrow);
        pfeil->setToolTip(richtung < 0 ? _("einen Tag zurück") : _("einen Tag vor"));
        // Each arrow moves the shoeing date by its own direction, one day back or one day forward.
        connect(pfeil, &QToolButton::clicked, this, [this, richtung] { verschiebeDatum(richtung); });
        pfeile->addWidget(pfeil);
    }
    editPPN = benannt(new QLineEdit(kopf), "editPPN");
    cmbTierart = auswahl(kopf, "cmbTierart", false);
    cmbGeschlecht = auswahl(kopf, "cmbGeschlecht", false);
    editAlter = benannt(new QLineEdit(kopf), "editAlter");
    editPferdID = benannt(new QLineEdit(kopf), "editPferdID");
    cmbStatus = benannt(new THtmlComboBox(kopf), "cmbStatus");
    editRhythmus = benannt(new QLineEdit(kopf), "editRhythmus");
    editRhythmus->setReadOnly(true);
    cmbBehandlung = auswahl(kopf, "cmbBehandlung", true);
    memoDiagnose = benannt(new QPlainTextEdit(kopf), "memoDiagnose");
    memoDiagnose->setTabChangesFocus(true);
    memoDiagnose->setMaximumHeight(skaliere(60));
    cmbBesonderheiten = auswahl(kopf, "cmbBesonderheiten", true);
    cmbPflegeHinweis = auswahl(kopf, "cmbPflegeHinweis", true);
    cmbMitarbeiter = auswahl(kopf, "cmbMitarbeiter", false);

    auto* datumZeile = new QHBoxLayout;
    datumZeile->addWidget(datum);
    datumZeile->addWidget(UpDown1);
    datumZeile->addStretch(1);
    int z = 0;
    // Puts a label and its field into columns spalte and spalte+1 of row z. The caller advances z
    // itself, so two fields can share a row. Labels marked as required join m_pflichtLabels in the
    // order that markiereLeereFelder tests its fields.
    const auto zeile = [&](const char* name, const QString& text, QWidget* feld, int spalte, bool pflicht) {
        auto* label = benannt(new QLabel(text, kopf), name);
        label->setAutoFillBackground(true);
        raster->addWidget(label, z, spalte);
        raster->addWidget(feld, z, spalte + 1);
        if (pflicht)
            m_pflichtLabels << label;
        return label;
    };
    raster->addWidget(benannt(new QLabel(_("Beschlag am"), kopf), "lblBeschlagAm"), z, 0);
    raster->addLayout(datumZeile, z++, 1);
    zeile("lblPPN", _("PPN / Name"), editPPN, 0, true);
    zeile("lblTierart", _("Tierart"), cmbTierart, 2, true);
    ++z;
    zeile("lblGeschlecht", _("Geschl."), cmbGeschlecht, 0, true);
    zeile("lblAlter", _("Alter (Jahre)"), editAlter, 2, true);
    ++z;
    zeile("lblPferdID", _("Pferd-ID"), editPferdID, 0, true);
    zeile("lblStatus", _("Status"), cmbStatus, 2, true);
    ++z;
    zeile("lblBehandlung", _("Behandlung"), cmbBehandlung, 0, true);
    lblRhythmus = zeile("lblRhythmus", _("Rhythmus"), editRhythmus, 2, false);
    ++z;
    auto* lblDiagnose = benannt(new QLabel(_("Diagnose"), kopf), "lblDiagnose");
    lblDiagnose->setAutoFillBackground(true);
    // The diagnosis label is added by hand because its field spans three columns and the label
    // aligns to the top. In m_pflichtLabels it must stay between treatment and staff member.
    m_pflichtLabels << lblDiagnose;
    raster->addWidget(lblDiagnose, z, 0, Qt::AlignTop);
    raster->addWidget(memoDiagnose, z++, 1, 1, 3);
    zeile("lblBesonderheiten", _("Besonderheiten"), cmbBesonderheiten, 0, false);
    zeile("lblPflegeHinweis", _("Pflegehinweis"), cmbPflegeHinweis, 2, false);
    ++z;
    zeile("lblMitarbeiter", _("Mitarbeiter"), cmbMitarbeiter, 0, true);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    raster->setRowStretch(z + 1, 1);

    auto* hufe = benannt(new QGroupBox(_("Hufe"), seite), "grpHufe");
    auto* hufRaster = new QGridLayout(hufe);
    auto* ticks = new QHBoxLayout;
    const std::array<QString, 4> titel = {_("vorne links (VL)"), _("vorne rechts (VR)"), _("hinten links (HL)"),
                                          _("hinten rechts (HR)")};
    const std::array<const char*, 4> kurz = {"VL", "VR", "HL", "HR"};
    for (int h = 0; h < 4; ++h) {
        THufFelder& f = m_hufe[std::size_t(h)];
        f.tick = benannt(new QCheckBox(QLatin1String(kurz[std::size_t(h)]), hufe),
                         (QStringLiteral("chk_") + QLatin1String(kurz[std::size_t(h)])).toLatin1().constData());
        ticks->addWidget(f.tick);
        // Hoofs 0 to 3 go to grid rows 1, 1, 2, 2 and columns 0, 1, 0, 1; row 0 holds the row of
        // ticks.
        hufRaster->addWidget(baueHuf(h, titel[std::size_t(h)], QLatin1String(kurz[std::size_t(h)])), 1 + h / 2, h % 2);
        // Unticking a hoof hides its group of fields, and ticking it shows them again.
        connect(f.tick, &QCheckBox::toggled, f.gruppe, &QWidget::setVisible);
    }
    ticks->addStretch(1);
    hufRaster->addLayout(ticks, 0, 0, 1, 2);
    hufRaster->setRowStretch(3, 1);
    hufRaster->setColumnStretch(0, 1);
    hufRaster->setColumnStretch(1, 1);

    auto* layout = new QHBoxLayout(seite);
    layout->addWidget(kopf, 1);
    layout->addWidget(hufe, 1);
    // Every change in a field with a required label runs the empty-field marks again.
    for (QLineEdit* feld : {editPPN, editAlter, editPferdID})
        connect(feld, &QLineEdit::textChanged, this, &TfrmHufprotokoll::markiereLeereFelder);
    for (QComboBox* combo : {cmbTierart, cmbGeschlecht, static_cast<QComboBox*>(cmbStatus), cmbMitarbeiter})
        connect(combo, &QComboBox::currentIndexChanged, this, &TfrmHufprotokoll::markiereLeereFelder);
    connect(cmbBehandlung, &QComboBox::editTextChanged, this, &TfrmHufprotokoll::markiereLeereFelder);
    connect(memoDiagnose, &QPlainTextEdit::textChanged, this, &TfrmHufprotokoll::markiereLeereFelder);
    return seite;
}

QWidget* TfrmHufprotokoll::baueHuf(int huf, const QString& titel, const QString& kuerzel)
{
    THufFelder& f = m_hufe[std::size_t(huf)];
    f.gruppe = benannt(new QGroupBox(titel, this), (QStringLiteral("grp_") + kuerzel).toLatin1().constData());
    auto* raster = new QGridLayout(f.gruppe);
    const auto name = [huf](const char* basis) { return feldName(basis, huf).toLatin1(); };
    f.winkel = benannt(new QLineEdit(f.gruppe), name("editZWinkel").constData());
    f.breite = benannt(new QLineEdit(f.gruppe), name("editHufBreite").constData());
    f.strahlfaeule = auswahl(f.gruppe, name("cmbStrahlfaeule").constData(), true);
    f.hornqualitaet = auswahl(f.gruppe, name("cmbHornQualitaet").constData(), true);
    f.eisengroesse = benannt(new QLineEdit(f.gruppe), name("editEisengroesse").constData());
    f.eisenart = auswahl(f.gruppe, name("cmbEisenArt").constData(), true);
    int z = 0;
    for (const auto& [text, feld] : std::initializer_list<std::pair<QString, QWidget*>>{
             {_("Zehenwandwinkel"), f.winkel}, {_("Hufbreite"), f.breite}, {_("Strahlfäule"), f.strahlfaeule},
             {_("Hornqualität"), f.hornqualitaet}, {_("Eisengröße"), f.eisengroesse}, {_("Eisenart"), f.eisenart}}) {
        raster->addWidget(new QLabel(text, f.gruppe), z, 0);
        raster->addWidget(feld, z++, 1);
    }
    raster->setColumnStretch(1, 1);
    return f.gruppe;
}

QWidget* TfrmHufprotokoll::baueSeiteErweitert()
{
    auto* seite = benannt(new QWidget(this), "tabErweitert");
    Memo2 = benannt(new QPlainTextEdit(seite), "Memo2");
    setzeTag(Memo2, nTagBehaeltEnter);
    ThumbnailList1 = benannt(new QListWidget(seite), "ThumbnailList1");
    ThumbnailList1->setViewMode(QListView::IconMode);
    ThumbnailList1->setIconSize(QSize(skaliere(96), skaliere(72)));
    ThumbnailList1->setResizeMode(QListView::Adjust);
    ThumbnailList1->setToolTip(_("Öffnen per Doppelklick"));
    connect(ThumbnailList1, &QListWidget::itemDoubleClicked, this, &TfrmHufprotokoll::zeigeFoto);
    auto* btnPhotoLaden = benannt(new QPushButton(_("Photo Laden"), seite), "btnPhotoLaden");
    auto* btnPhotoLoeschen = benannt(new QPushButton(_("Photo Löschen"), seite), "btnPhotoLoeschen");
    for (QPushButton* k : {btnPhotoLaden, btnPhotoLoeschen})
        k->setAutoDefault(false);
    connect(btnPhotoLaden, &QPushButton::clicked, this, &TfrmHufprotokoll::btnPhotoLadenClick);
    connect(btnPhotoLoeschen, &QPushButton::clicked, this, &TfrmHufprotokoll::btnPhotoLoeschenClick);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnPhotoLaden);
    knoepfe->addWidget(btnPhotoLoeschen);
    knoepfe->addStretch(1);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(new QLabel(_("Bemerkung"), seite));
    layout->addWidget(Memo2, 1);
    layout->addWidget(new QLabel(_("Fotos"), seite));
    layout->addWidget(ThumbnailList1, 1);
    layout->addLayout(knoepfe);
    return seite;
}

QWidget* TfrmHufprotokoll::baueFuss()
{
    auto* fuss = new QWidget(this);
    auto* layout = new QHBoxLayout(fuss);
    layout->setContentsMargins(0, 0, 0, 0);
    lblNaechsterTermin = benannt(new QLabel(_("nächster Termin"), fuss), "lblNaechsterTermin");
    QToolButton* btnKalender1 = nullptr;
    QWidget* termin = datumsFeld(fuss, editNaechsterTermin, btnKalender1, "editNaechsterTermin", "btnKalender1");
    connect(editNaechsterTermin, &QLineEdit::editingFinished, this, &TfrmHufprotokoll::naechsterTerminVerlassen);
    connect(editNaechsterTermin, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            lblNaechsterTermin->setStyleSheet({});
    });
    cmbUhrzeit = auswahl(fuss, "cmbUhrzeit", false);
    for (const QString& zeit : aViertelstunden)
        cmbUhrzeit->addItem(zeit);
    cmbUhrzeit->setCurrentIndex(vorgewaehlteViertelstunde());
    chkTerminAnlegen = benannt(new QCheckBox(_("neuen Termin anlegen"), fuss), "chkTerminAnlegen");
    btnOK = benannt(new QPushButton(_("OK"), fuss), "btnOK");
    btnQuit = benannt(new QPushButton(_("Abbrechen"), fuss), "btnQuit");
    btnDrucken = benannt(new QPushButton(_("Drucken"), fuss), "btnDrucken");
    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), fuss), "btnHilfe");
    // The help button appears only when help exists in the current language.
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(33); });
    for (QPushButton* k : {btnQuit, btnDrucken, btnHilfe})
        k->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &TfrmHufprotokoll::btnOKClick);
    connect(btnQuit, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmHufprotokoll::btnDruckenClick);
    layout->addWidget(lblNaechsterTermin);
    layout->addWidget(termin);
    layout->addWidget(cmbUhrzeit);
    layout->addWidget(chkTerminAnlegen);
    layout->addStretch(1);
    layout->addWidget(btnDrucken);
    layout->addWidget(btnHilfe);
    layout->addWidget(btnOK);
    layout->addWidget(btnQuit);
    return fuss;
}

void TfrmHufprotokoll::fuelleListen()
{
    fuelleZCombo(QStringLiteral("zTierarten"), cmbTierart);
    fuelleFarbCombo(cmbStatus, nullptr, QStringLiteral("zpferdestatus"));
    cmbGeschlecht->addItems({QString(), _("Hengst"), _("Wallach"), _("Stute")});
    fuelleZCombo(QStringLiteral("zBesonderheiten"), cmbBesonderheiten);
    fuelleMitarbeiterCombo(cmbMitarbeiter, -1);
    fuelleZCombo(QStringLiteral("zPflegeHinweise"), cmbPflegeHinweis);
    for (THufFelder& f : m_hufe) {
        fuelleZCombo(QStringLiteral("zHornqualitaet"), f.hornqualitaet);
        fuelleZCombo(QStringLiteral("zEisenart"), f.eisenart);
        fuelleZCombo(QStringLiteral("zStrahlfaeule"), f.strahlfaeule);
    }
    // Nothing is preselected; the horse or the protocol fills these boxes on the first show.
    for (QComboBox* combo : {cmbTierart, cmbGeschlecht, static_cast<QComboBox*>(cmbStatus), cmbMitarbeiter})
        combo->setCurrentIndex(-1);
    // All four hoofs start ticked, so their groups are visible.
    for (THufFelder& f : m_hufe)
        f.tick->setChecked(true);
}

void TfrmHufprotokoll::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Only the first show loads data, so later shows keep whatever the user has typed.
    if (m_aktiviert)
        return;
    m_aktiviert = true;
    aktiviere();
}

void TfrmHufprotokoll::aktiviere()
{
    // Mode 0 shows "Neu" on white. Any other mode shows "Archiviert" in green, with OK hidden.
    if (nModus == 0) {
        lblEditMode->setText(_("Neu"));
        pnlTop->setStyleSheet(QStringLiteral("#pnlTop { background: white; }"));
    } else {
        lblEditMode->setText(_("Archiviert"));
        pnlTop->setStyleSheet(QStringLiteral("#pnlTop { background: rgb(198, 250, 202); }"));
        lblEditMode->setStyleSheet(QStringLiteral("QLabel { color: green; }"));
        lblHeading->setStyleSheet(QStringLiteral("QLabel { color: green; }"));
        btnOK->hide();
    }
    // The order matters. The horse comes first, setting the age, rhythm and a derived next date.
    // The marks follow, then the stored protocol is written over them, and finally its photos are
    // listed.
    ladePferd();
    markiereLeereFelder();
    ladeProtokoll();
    zeigeFotos();
    // The question waits until the window stands on the screen at its size:
    // asked while it is being shown, it would leave it a blank strip where no
    // window manager draws it.
    if (nModus == 0)
        QMetaObject::invokeMethod(this, &TfrmHufprotokoll::bieteVorlageAn, Qt::QueuedConnection);
}

void TfrmHufprotokoll::ladePferd()
{
    if (nModus == 1) {
        // In mode 1 the horse comes from the stored protocol. Without a protocol id, or when the
        // protocol cannot be read, the method returns before loading anything, including the
        // rhythm colouring.
        const auto p = nProtokollID ? ladeHufprotokoll(*DBase, nProtokollID) : std::nullopt;
        if (!p)
            return;
        nPferdID = p->pferd;
    }
    if (const auto pferd = ladePferdDetail(*DBase, nPferdID)) {
        sPferdName = pferd->name;
        editRhythmus->setText(rhythmusAnzeige(pferd->rhythmus));
        nRhythmusTage = holeRhythmusTage(*DBase, pferd->beschlagsrhythmus);
        // The horse's kind and status deleted since are shown, never blank.
        m_tierartGespeichert = pferd->tierart;
        waehleGespeicherteWahl(cmbTierart, pferd->nTierart, pferd->tierart, _("Tierart fehlt"));
        // Values 1 to 3 select Hengst, Wallach or Stute, since the list starts with an empty entry
        // at index 0. Any other value leaves nothing chosen.
        cmbGeschlecht->setCurrentIndex(pferd->geschlecht >= 1 && pferd->geschlecht <= 3 ? pferd->geschlecht : -1);
        // The age as the horse window counts it, on the day of the shoeing.
        const std::optional<double> alter = pferdAlter(pferd->geburtsdatum, pferd->alter, pferd->alteram,
                                                       protokollTag(), datumAusTagesnummer(protokollTag()).year());
        // The age is rounded to whole years, so 7.6 shows 8. When the age is unknown the field
        // stays empty.
        editAlter->setText(alter ? QString::number(std::lround(*alter)) : QString());
        editPferdID->setText(QString::number(nPferdID));
        waehleGespeicherteWahl(cmbStatus, pferd->nStatus, QString(), _("Status fehlt"));
    }
    // Without a rhythm, the rhythm label and the appointment tick both turn red, since no next
    // date can be derived.
    if (nRhythmusTage == 0) {
        lblRhythmus->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        chkTerminAnlegen->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));
    }
    // Only an empty next-date field is filled, with the shoeing date plus the rhythm's days. A
    // shoeing date that cannot be read turns the label red and leaves the field empty.
    if (editNaechsterTermin->text().trimmed().isEmpty() && !editBeschlagAm->text().trimmed().isEmpty()) {
        try {
            editNaechsterTermin->setText(tagText(datumPlusTage(nRhythmusTage, tagAusFeld(editBeschlagAm))));
        } catch (const EConvertError&) {
            lblNaechsterTermin->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
            editNaechsterTermin->clear();
        }
    }
}

double TfrmHufprotokoll::protokollTag() const
{
    try {
        const double tag = tagAusFeld(editBeschlagAm);
        if (tag > 0)
            return tag;
    } catch (const EConvertError&) {
        // The age counts to today then.
    }
    // Today's day number is used when the field is empty, cannot be read, or holds a day of 0 or
    // below.
    return tagesnummerAusDatumZeit(jetzt());
}

void TfrmHufprotokoll::markiereLeereFelder()
{
    // These tests must keep the order of m_pflichtLabels: PPN, kind, sex, age, horse id, status,
    // treatment, diagnosis, staff member. value() returns false for any label past the end of this
    // list.
    const QList<bool> leer = {
        editPPN->text().trimmed().isEmpty(),         cmbTierart->currentText().isEmpty(),
        cmbGeschlecht->currentText().isEmpty(),      editAlter->text().trimmed().isEmpty(),
        editPferdID->text().trimmed().isEmpty(),     cmbStatus->currentIndex() < 0,
        cmbBehandlung->currentText().trimmed().isEmpty(), memoDiagnose->toPlainText().trimmed().isEmpty(),
        cmbMitarbeiter->currentText().isEmpty()};
    // The marks are hints of what a protocol usually holds; nothing stops a save.
    for (int i = 0; i < m_pflichtLabels.size(); ++i)
        m_pflichtLabels[i]->setStyleSheet(nModus == 0 && leer.value(i)
                                              ? QStringLiteral("QLabel { background: yellow; color: red; }")
                                              : QString());
}

void TfrmHufprotokoll::ladeProtokoll()
{
    if (nModus == 1) {
        if (const auto p = ladeHufprotokoll(*DBase, nProtokollID)) {
            nPferdID = p->pferd;
            zeigeProtokoll(*p, false);
        }
    }
    // An empty next date always leaves its label red, including after a stored protocol has been
    // shown.
    if (editNaechsterTermin->text().trimmed().isEmpty())
        lblNaechsterTermin->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    // A title from the caller takes precedence over the one built from the horse's name.
    setWindowTitle(sTitel.isEmpty() ? formatiere(_("Hufprotokoll für < %s >"), {sPferdName}) : sTitel);
}

void TfrmHufprotokoll::bieteVorlageAn()
{
    const qint64 neuestes = neuestesHufprotokoll(*DBase, nPferdID);
    // Mode and protocol are checked here because the call runs later from the event queue. Without
    // an earlier protocol, the user is not asked at all.
    if (nModus != 0 || neuestes == 0
        || !frageJaNein(formatiere(_("%s mit Vorgaben aus letztem Protokoll füllen?"), {_("Hufprotokoll")})))
        return;
    const auto p = ladeHufprotokoll(*DBase, neuestes);
    if (!p)
        return;
    // Until the first save the template's photos are shown.
    nProtokollID = neuestes;
    zeigeProtokoll(*p, true);
    zeigeFotos();
}

void TfrmHufprotokoll::zeigeProtokoll(const THufprotokoll& p, bool alsVorlage)
{
    // A template keeps the shoeing date already in the field. A stored protocol's date loses its
    // time part through floor.
    if (!alsVorlage && p.datum != 0)
        editBeschlagAm->setText(tagText(std::floor(p.datum)));
    editPPN->setText(p.ppnName);
    // A template fills what it holds; the horse's animal kind and sex stay
    // where it holds none. The sex is read in the language it was written in.
    if (alsVorlage) {
        if (const int tierart = cmbTierart->findText(p.tierart); tierart >= 0)
            cmbTierart->setCurrentIndex(tierart);
    } else {
        // A stored protocol shows its own kind, one the list no longer holds
        // too; the entry shown for the horse's kind goes.
        m_tierartGespeichert = p.tierart;
        if (p.tierart.isEmpty())
            waehleLeer(cmbTierart);
        else
            waehleGespeichertenText(cmbTierart, p.tierart);
    }
    const int geschlecht = geschlechtAusText(p.geschlecht);
    // A template changes the sex only when its text can be read as one. A stored protocol always
    // sets the sex, and a text that cannot be read clears it.
    if (geschlecht > 0 || !alsVorlage)
        cmbGeschlecht->setCurrentIndex(geschlecht > 0 ? geschlecht : -1);
    // A template's age is that of an earlier shoeing: the horse's own counts
    // where it is known.
    if (!p.alter.isEmpty() && !(alsVorlage && !editAlter->text().isEmpty()))
        editAlter->setText(p.alter);
    if (!p.pferdNr.isEmpty())
        editPferdID->setText(p.pferdNr);
    zeigeTextImFeld(cmbBehandlung, p.behandlung);
    memoDiagnose->setPlainText(p.diagnose);
    // A stored protocol shows its staff member even from the recycle bin; a
    // template offers only the staff of today.
    if (alsVorlage) {
        entferneGespeichertenEintrag(cmbMitarbeiter);
        // findData returns -1 for a staff member not in today's list, which leaves the box empty.
        cmbMitarbeiter->setCurrentIndex(p.mitarbeiter > 0 ? cmbMitarbeiter->findData(p.mitarbeiter) : -1);
    } else
        waehleMitarbeiter(cmbMitarbeiter, int(p.mitarbeiter));
    zeigeTextImFeld(cmbBesonderheiten, p.besonderheiten);
    zeigeTextImFeld(cmbPflegeHinweis, p.pflegehinweis);
    for (int h = 0; h < 4; ++h) {
        THufFelder& f = m_hufe[std::size_t(h)];
        const THufDaten& d = p.huf[std::size_t(h)];
        // Bit h of hufe stands for hoof h: 1 is VL, 2 VR, 4 HL and 8 HR. For example, 5 ticks only
        // VL and HL, and the other two groups are hidden.
        f.tick->setChecked((p.hufe & (1 << h)) != 0);
        f.gruppe->setVisible(f.tick->isChecked());
        f.winkel->setText(d.zehenwandwinkel);
        f.breite->setText(d.hufbreite);
        zeigeTextImFeld(f.strahlfaeule, d.strahlfaeule);
        zeigeTextImFeld(f.hornqualitaet, d.hornqualitaet);
        f.eisengroesse->setText(d.eisengroesse);
        zeigeTextImFeld(f.eisenart, d.eisenart);
    }
    Memo2->setPlainText(p.bemerkung);
    if (!alsVorlage && p.naechsterTermin != 0) {
        editNaechsterTermin->setText(tagText(std::floor(p.naechsterTermin)));
        // The day fraction becomes minutes: 0.375 of a day is 540 minutes, looked up as "09:00". A
        // time that is not in the quarter-hour list finds -1 and leaves the box without a
        // selection.
        const int minuten = int(std::lround((p.naechsterTermin - std::floor(p.naechsterTermin)) * 1440));
        cmbUhrzeit->setCurrentIndex(cmbUhrzeit->findText(
            QStringLiteral("%1:%2").arg(minuten / 60, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0'))));
    }
}

THufprotokoll TfrmHufprotokoll::leseFelder() const
{
    THufprotokoll p;
    p.pferd = nPferdID;
    // tagAusFeld throws on a date it cannot read. Inside speichereProtokoll that ends the save
    // before anything is stored.
    p.datum = tagAusFeld(editBeschlagAm);
    p.ppnName = editPPN->text();
    // While the box shows the stored entry (a kind deleted since), the stored text is written back
    // rather than the caption shown.
    p.tierart = zeigtGespeichertenEintrag(cmbTierart) ? m_tierartGespeichert : cmbTierart->currentText();
    p.geschlecht = cmbGeschlecht->currentText();
    p.alter = editAlter->text();
    p.pferdNr = editPferdID->text();
    p.behandlung = cmbBehandlung->currentText();
    p.diagnose = memoDiagnose->toPlainText();
    p.bemerkung = Memo2->toPlainText();
    p.besonderheiten = cmbBesonderheiten->currentText();
    p.pflegehinweis = cmbPflegeHinweis->currentText();
    // The staff member is -1 when none is chosen or the chosen entry carries no data.
    p.mitarbeiter = cmbMitarbeiter->currentIndex() >= 0 && cmbMitarbeiter->currentData().isValid()
                        ? cmbMitarbeiter->currentData().toLongLong()
                        : -1;
    p.hufe = 0;
    for (int h = 0; h < 4; ++h) {
        const THufFelder& f = m_hufe[std::size_t(h)];
        // The ticks build the bitmask, but the fields of every hoof are read, ticked or not.
        if (f.tick->isChecked())
            p.hufe |= 1 << h;
        p.huf[std::size_t(h)] = {f.winkel->text(),        f.breite->text(),       f.strahlfaeule->currentText(),
                                 f.hornqualitaet->currentText(), f.eisengroesse->text(), f.eisenart->currentText()};
    }
    return p;
}

bool TfrmHufprotokoll::speichereProtokoll()
{
    return fuehreAusMitFehlerMeldung([this] {
        THufprotokollSpeichern s;
        s.protokoll = leseFelder();
        // A template's id is only borrowed: a new protocol always gets a row of its own.
        s.protokoll.id = nModus == 1 ? nProtokollID : 0;
        s.herkunft = sHerkunft;
        s.pferdName = sPferdName;
        s.naechsterTag = tagAusFeld(editNaechsterTermin);
        s.viertelstunde = cmbUhrzeit->currentIndex();
        s.terminAnlegen = chkTerminAnlegen->isChecked();
        nTerminGespeichert = speichereHufprotokoll(*DBase, s);
        // The id is read back out of s after the save, and nModus becomes 1. Later saves, prints
        // and photo actions then all refer to that stored row.
        nProtokollID = s.protokoll.id;
        nModus = 1;
    });
}

void TfrmHufprotokoll::verschiebeDatum(int tage)
{
    fuehreAusMitFehlerMeldung([this, tage] {
        const double tag = tagAusFeld(editBeschlagAm) + tage;
        editBeschlagAm->setText(tagText(tag));
        // The next date follows the shoeing date only when the horse has a rhythm; otherwise the
        // next date stays as it was.
        if (nRhythmusTage > 0)
            editNaechsterTermin->setText(tagText(datumPlusTage(nRhythmusTage, tag)));
    });
}

void TfrmHufprotokoll::naechsterTerminVerlassen()
{
    try {
        const double tag = tagAusFeld(editNaechsterTermin);
        // Rewrites the entry in the date format of tagText, and clears text that cannot be read as
        // a date.
        editNaechsterTermin->setText(tagText(tag));
    } catch (const EConvertError&) {
        editNaechsterTermin->clear();
    }
    if (editNaechsterTermin->text().trimmed().isEmpty())
        chkTerminAnlegen->setChecked(false);
}

void TfrmHufprotokoll::btnOKClick()
{
    if (speichereProtokoll())
        accept();
}

void TfrmHufprotokoll::reject()
{
    // A cancel reports no appointment, even when a print or photo action saved one earlier.
    nTerminGespeichert = 0;
    QDialog::reject();
}

void TfrmHufprotokoll::btnDruckenClick()
{
    // A new protocol is stored first, because the print request names it by its id. Declining, or
    // a failed save, prints nothing.
    if (nModus == 0) {
        if (!frageJaNein(_("Zuerst speichern?")) || !speichereProtokoll())
            return;
    }
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 12;
    anfrage.formular = 16;
    anfrage.datensatzId = nProtokollID;
    anfrage.pferdId = nPferdID;
    zeigeDruckDialog(anfrage, this);
}

bool TfrmHufprotokoll::speichereVorFoto()
{
    // Photos are filed under the protocol id, so a new protocol is saved first; declining stops
    // the photo action.
    return nModus != 0 || (frageJaNein(_("Zuerst speichern?")) && speichereProtokoll());
}

void TfrmHufprotokoll::btnPhotoLadenClick()
{
    if (!speichereVorFoto())
        return;
    const QString datei = dialoge().dateiOeffnen(_("Photo Laden"), QString(), bildDateiFilter());
    if (!datei.isEmpty())
        ladeFoto(datei);
}

void TfrmHufprotokoll::ladeFoto(const QString& datei)
{
    // The thumbnails are rebuilt even when storing the photo fails.
    fuehreAusMitFehlerMeldung([&] { speicherePferdFoto(int(nProtokollID), datei, TFotoArt::Hufprotokoll); });
    zeigeFotos();
}

void TfrmHufprotokoll::btnPhotoLoeschenClick()
{
    // A new protocol has no photos yet: those shown belong to the protocol
    // it took as its template and stay with it.
    if (nModus == 0)
        return;
    if (QListWidgetItem* foto = ThumbnailList1->currentItem()) {
        loeschePferdFoto(int(nProtokollID), foto->text(), TFotoArt::Hufprotokoll);
        zeigeFotos();
    }
}

void TfrmHufprotokoll::zeigeFotos()
{
    ThumbnailList1->clear();
    for (const QString& name : pferdFotoDateien(int(nProtokollID), TFotoArt::Hufprotokoll)) {
        const QString pfad = pferdFotoPfad(int(nProtokollID), name, TFotoArt::Hufprotokoll);
        // A picture that cannot be read is still listed by name, with an empty icon.
        const QPixmap bild = QPixmap::fromImage(leseBildDatei(pfad, false).bild);
        new QListWidgetItem(bild.isNull() ? QIcon() : QIcon(bild.scaled(ThumbnailList1->iconSize(), Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation)),
                            name, ThumbnailList1);
    }
}

void TfrmHufprotokoll::zeigeFoto()
{
    const int zeile = ThumbnailList1->currentRow();
    if (zeile < 0)
        return;
    QList<TBildListenEintrag> liste;
    for (int i = 0; i < ThumbnailList1->count(); ++i) {
        const QString pfad = pferdFotoPfad(int(nProtokollID), ThumbnailList1->item(i)->text(), TFotoArt::Hufprotokoll);
        liste << TBildListenEintrag{pfad, fotoBeschreibung(pfad)};
    }
    // The viewer gets every thumbnail's path and the current row, so it can page through all of
    // the protocol's photos.
    zeigeBildAn(liste[zeile].datei, this, liste, zeile);
}

int zeigeHufprotokoll(const THufprotokollAufruf& aufruf, QWidget* eltern)
{
    TfrmHufprotokoll fenster(eltern);
    // aktiviere reads these fields on the first show, after exec has started. A protocol id is
    // kept only in mode 1.
    fenster.nModus = aufruf.modus;
    fenster.nProtokollID = aufruf.modus == 1 ? aufruf.protokoll : 0;
    fenster.nPferdID = aufruf.pferd;
    fenster.sHerkunft = aufruf.herkunft;
    // The time part of the date is cut off; a date of 0 or below leaves the field as it is.
    if (aufruf.datum > 0)
        fenster.editBeschlagAm->setText(tagText(std::floor(aufruf.datum)));
    fenster.sTitel = aufruf.titel;
    fenster.exec();
    // Returns the appointment id from the last save, or 0 after a cancel or when nothing was
    // saved.
    return fenster.nTerminGespeichert;
}

int zeigeHufprotokollDerZeile(bool kasse, qint64 satzId, qint64 zeilenId, QWidget* eltern)
{
    const auto zeile = holeProtokollZeile(*DBase, kasse, zeilenId);
    if (!zeile)
        return 0;
    THufprotokollAufruf a;
    // A line that has a protocol opens it archived. Otherwise a new protocol opens for the line's
    // horse and date.
    a.modus = zeile->protokoll > 0 ? 1 : 0;
    a.protokoll = zeile->protokoll;
    a.pferd = zeile->pferd;
    a.datum = zeile->termin;
    // The origin records whether the protocol came from a cash entry or an order, together with
    // its id.
    a.herkunft = TKontext{kasse ? TKontextArt::Kassenbuch : TKontextArt::Vorgang, satzId}.text();
    return zeigeHufprotokoll(a, eltern);
}

int zeigeHufprotokollDesTermins(qint64 terminId, const QString& link, QWidget* eltern)
{
    const QStringList teile = link.split(QLatin1Char(';'));
    // The link needs at least three ';'-separated parts, the first being "hufprotokoll" in any
    // letter case. For example, "hufprotokoll;1;42" opens stored protocol 42, and
    // "Hufprotokoll;0;7" opens a new protocol for horse 7. Any other link opens nothing and
    // returns 0.
    if (teile.size() < 3 || teile[0].compare(QLatin1String("hufprotokoll"), Qt::CaseInsensitive) != 0)
        return 0;
    THufprotokollAufruf a;
    a.modus = teile[1].trimmed() == QLatin1String("1") ? 1 : 0;
    const qint64 id = teile[2].trimmed().toLongLong();
    if (a.modus == 1)
        a.protokoll = id;
    else
        a.pferd = int(id);
    // The appointment's start becomes the shoeing date, and the appointment becomes the protocol's
    // origin.
    a.datum = beginnDesTermins(*DBase, terminId);
    a.herkunft = TKontext{TKontextArt::Terminplaner, terminId}.text();
    return zeigeHufprotokoll(a, eltern);
}
