/*
 * Runs the settings dialog: a list on the left picks one page of a stacked widget that holds 18
 * pages of controls. The constructor loads the stored TEigenschaften, spreads them over the
 * controls with zeige and takes a snapshot with eingabe. m_laedt stays set until the end of the
 * constructor, and while it is set the number previews skip their database queries. OK reads the
 * controls again, lets pruefeEigenschaften jump to the page with the error, and saves against the
 * snapshot. Some buttons act at once instead of waiting for OK: the decimal setting, the price
 * raise, the order types and the dunning texts. The globals frmEigenschaften and
 * nEigenschaftenSeite let oeffneEigenschaftenDialog bring an open dialog forward and reopen the
 * last page.
 */
#include "ufrmEigenschaften.h"

#include "auftragstypEditU.h"
#include "nachschlageU.h"
#include "uAllgemein.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGespeicherteAuswahl.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uListenModell.h"
#include "uNachschlageMelder.h"
#include "uProzess.h"
#include "uRadioGruppe.h"
#include "uRtfFeld.h"
#include "uSeitenListe.h"
#include "uTextFormat.h"
#include "ufrmAllgEingabe.h"
#include "ufrmAllgEingabe2.h"
#include "ufrmEinstellungen2.h"
#include "ufrmMiniEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

// A QPointer, so it turns null when the dialog is destroyed; oeffneEigenschaftenDialog tests it to
// reuse an open dialog instead of creating a second one.
QPointer<TfrmEigenschaften> frmEigenschaften;
// The page last shown, kept across openings; the list's row change and zeigeSeite both update it.
int nEigenschaftenSeite = 0;

namespace {

// One entry per list row (esAnzahlSeiten of them). The order must match the addWidget order in
// baueOberflaeche, because row i shows stack page i.
constexpr TSeitenEintrag kSeiten[esAnzahlSeiten] = {
    {"Allgemeines", "EINSTELLUNGEN"}, {"Allgemeines 2", "EINSTELLUNGEN"}, {"International", "ADRESSBUCH"},
    {"Terminplaner", "KALENDER"},     {"Listenansicht", "FOLDER"},      {"Anzeige", "EINSTELLUNGEN"},
    {"Buchhaltung 1", "FIBU32"},      {"Buchhaltung 2", "FIBU32"},      {"Vorgang", "AUFTRAG"},
    {"Rechnung", "RECHNUNG"},         {"Rechnung 2", "RECHNUNG"},       {"Rechnung 3", "RECHNUNG"},
    {"Rechnung 4", "RECHNUNG"},       {"Rechnung 5", "RECHNUNG"},       {"Mahnung 1", "AUSRUF"},
    {"Mahnung 2", "AUSRUF"},          {"Kasse", "KASSE"},
};

// The pages whose caption is a translated word and a digit.
const TSeitenEintrag* seitenEintraege()
{
    return kSeiten;
}

}  // namespace

TfrmEigenschaften::TfrmEigenschaften(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmEigenschaften"));
    frmEigenschaften = this;
    setWindowTitle(_("Einstellungen"));
    baueOberflaeche();
    TranslateProperties(this);
    btnHilfe->setVisible(hilfeInSprache());
    installiereTastenVorschau(this);
    // The snapshot is taken right after filling, so it holds the controls' own readings, fallbacks
    // included; speichereEigenschaften compares the final input against it.
    zeige(ladeEigenschaften(*DBase));
    m_gezeigt = eingabe();
    fuelleAuftragstypenListe();
    // The previews were skipped while m_laedt was set, so they are filled explicitly once it is
    // cleared.
    m_laedt = false;
    // The invoice-number preview once at creation; the receipt previews likewise.
    zeigeRechnungsNr();
    zeigeBelegNr();
    zeigeVorschauen();
    resize(skaliere(820), skaliere(600));
    zentriereFormular(this);
    // The clamp keeps a remembered page index inside the list, so a stale or negative value cannot
    // select a missing row.
    zeigeSeite(std::clamp(nEigenschaftenSeite, 0, int(esAnzahlSeiten) - 1));
}

void TfrmEigenschaften::baueOberflaeche()
{
    PageControl1 = benannt(new QStackedWidget(this), "PageControl1");
    // The page builders create the page controls that the connections further down use, so every
    // connect must come after these calls.
    PageControl1->addWidget(baueAllgemeines());
    PageControl1->addWidget(baueAllgemeines2());
    PageControl1->addWidget(baueInternational());
    PageControl1->addWidget(baueTerminplaner());
    PageControl1->addWidget(baueListenansicht());
    PageControl1->addWidget(baueAnzeige());
    PageControl1->addWidget(baueBuchhaltung1());
    PageControl1->addWidget(baueBuchhaltung2());
    PageControl1->addWidget(baueVorgang());
    PageControl1->addWidget(baueRechnung());
    PageControl1->addWidget(baueRechnung2());
    PageControl1->addWidget(baueRechnung3());
    PageControl1->addWidget(baueRechnung4());
    PageControl1->addWidget(baueRechnung5());
    PageControl1->addWidget(baueMahnung1());
    PageControl1->addWidget(baueMahnung2());
    PageControl1->addWidget(baueKasse());
    // Net or gross billing is set once for the data; no entry leads here.
    PageControl1->addWidget(baueBuchhaltungArt());
    // The list rows map one to one onto the first esAnzahlSeiten stack pages.
    cLstBox = baueSeitenListe(this, seitenEintraege(), esAnzahlSeiten, PageControl1);
    connect(cLstBox, &QListWidget::currentRowChanged, this, [](int zeile) {
        // Row -1, reported while the list has no current row, would be no page, so it is not
        // remembered.
        if (zeile >= 0) nEigenschaftenSeite = zeile;
    });

    btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setToolTip(_("Speichern [F8]"));
    btnOK->setDefault(true);
    btnAbbruch = neuerKnopf(this, "btnAbbruch", _("Abbruch"), _("Abbruch [F9]"));
    btnHilfe = neuerKnopf(this, "btnHilfe", QStringLiteral("?"), _("Hilfe-Thema zeigen"));
    btnE2 = neuerKnopf(this, "btnE2", QStringLiteral("E2 >>"), _("Einstellungen [2]"));
    btnE2->hide();
    auto* fuss = benannt(new QLabel(_("Ändern Sie hier häufig genutzte Vorgabewerte"), this), "lblFuss");
    fuss->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(fuss);
    knoepfe->addStretch();
    knoepfe->addWidget(btnE2);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);
    auto* oben = new QHBoxLayout;
    oben->addWidget(cLstBox);
    oben->addWidget(PageControl1, 1);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben, 1);
    spalte->addLayout(knoepfe);

    connect(btnOK, &QPushButton::clicked, this, &TfrmEigenschaften::btnOKClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    // F8 and F9 click the buttons, so the keys take the same path as the mouse, including the
    // checks in btnOKClick.
    connect(new QShortcut(Qt::Key_F8, this), &QShortcut::activated, btnOK, &QPushButton::click);
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, btnAbbruch, &QPushButton::click);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(2); });
    connect(btnE2, &QPushButton::clicked, this, [this] { oeffneEinstellungen2(this); });
    connect(btnWaehrung, &QPushButton::clicked, this, [this] { oeffneEinstellungen2(this, e2Waehrung); });

    // Actions of the pages.
    connect(btnFensterposition, &QPushButton::clicked, this, &TfrmEigenschaften::setzeFensterpositionZurueck);
    // Fills in a preset circle pattern; the textChanged connection below then updates the
    // next-number preview.
    connect(btnAutoRechNr, &QPushButton::clicked, this, [this] { editRechkreis->setText(QStringLiteral("RE{JJ}{Q}")); });
    connect(editRechkreis, &QLineEdit::textChanged, this, &TfrmEigenschaften::zeigeRechnungsNr);
    connect(editRechstart, &QLineEdit::textChanged, this, &TfrmEigenschaften::zeigeRechnungsNr);
    connect(chkRechNrAuto, &QCheckBox::clicked, this, &TfrmEigenschaften::chkRechNrAutoClick);
    // "neu hochzählen", as every setting of the invoice numbers, takes effect
    // only with OK: "Abbruch" must never leave a circle that restarts.
    connect(chkRechNrWechsel, &QCheckBox::clicked, this, &TfrmEigenschaften::zeigeRechnungsNr);
    // A change in any prefix or start field recomputes both receipt previews.
    for (QLineEdit* f : {editPraefixE, editStartE, editPraefixA, editStartA})
        connect(f, &QLineEdit::textChanged, this, &TfrmEigenschaften::zeigeBelegNr);
    for (QLineEdit* f : {editZahlenBis, editBezahltText, editMahngebuehrText, editInfoZeile})
        connect(f, &QLineEdit::textChanged, this, &TfrmEigenschaften::zeigeVorschauen);
    connect(btnStdZahlenBis, &QPushButton::clicked, this,
            [this] { editZahlenBis->setText(_("Bitte zahlen Sie innerhalb von %d Tagen ab Rechnungsdatum zum %s")); });
    connect(btnBezahltText, &QPushButton::clicked, this, [this] { editBezahltText->setText(_("Betrag erhalten am %s.")); });
    connect(btnMahngebuehr, &QPushButton::clicked, this, [this] { editMahngebuehrText->setText(_("inkl. %s Mahngebühren")); });
    connect(btnSummenzeilen, &QPushButton::clicked, this, [this] {
        const char* texte[] = {"Nettobetrag", "Umsatzsteuer", "Rechnungsbetrag", "Rechnungsbetrag minus Skonto",
                               "Stornobetrag", "Rechnungsbetrag mit Kredit"};
        // Resets all six sum-line captions; the texts are translated at the time of the click.
        for (int i = 0; i < 6; ++i) editSumme[i]->setText(_(texte[i]));
    });
    // The number of decimals and the rounding take effect at once.
    connect(btnNachkommastellen, &QPushButton::clicked, this, [this] {
        // Toggles between 2 and 4 decimals; the global Nachkommastellen is written right away, and
        // eingabe later reads the button's text.
        btnNachkommastellen->setText(btnNachkommastellen->text() == QLatin1String("2") ? QStringLiteral("4")
                                                                                       : QStringLiteral("2"));
        Nachkommastellen = btnNachkommastellen->text().toInt();
    });
    for (QGroupBox* g : {rgNachkommaRunden, rgRechnungPferdStall, rgLAGruppeRechnung})
        connect(knopfGruppe(g), &QButtonGroup::idClicked, this, [this] {
            const int index = gruppenIndex(rgNachkommaRunden);
            // With nothing checked the index is -1, and NachkommaRunden keeps its value.
            if (index >= 0) NachkommaRunden = index;
        });
    connect(btnPreisArt, &QPushButton::clicked, this, [this] { erhoehePreiseClick(true); });
    connect(btnPreisLeist, &QPushButton::clicked, this, [this] { erhoehePreiseClick(false); });
    // A price raised once is not raised again by a second click: the
    // percentage must be typed anew.
    connect(editPreisArt, &QLineEdit::textEdited, this, [this] { btnPreisArt->setEnabled(true); });
    connect(editPreisLeist, &QLineEdit::textEdited, this, [this] { btnPreisLeist->setEnabled(true); });
    connect(btnStdVorgangsTyp, &QPushButton::clicked, this, &TfrmEigenschaften::btnStdVorgangsTypClick);
    connect(btnAufTypNeu, &QPushButton::clicked, this, &TfrmEigenschaften::btnAufTypNeuClick);
    connect(btnAufTypEdit, &QPushButton::clicked, this, &TfrmEigenschaften::btnAufTypEditClick);
    connect(btnAufTypDel, &QPushButton::clicked, this, &TfrmEigenschaften::btnAufTypDelClick);
    // A double click on a row edits that type, the same as the edit button.
    connect(lstvAuftragstyp, &QAbstractItemView::doubleClicked, this, &TfrmEigenschaften::btnAufTypEditClick);
    connect(btnVerzeichnis, &QPushButton::clicked, this, [] { zeigeOrdner(sDatenPfad + sReportPfad); });
}

int TfrmEigenschaften::seite() const
{
    return PageControl1->currentIndex();
}

void TfrmEigenschaften::zeigeSeite(int s)
{
    // Both the list row and the stack are set, and the page is remembered, so a page chosen by
    // code looks the same as one picked by hand.
    cLstBox->setCurrentRow(s);
    PageControl1->setCurrentIndex(s);
    nEigenschaftenSeite = s;
}

void TfrmEigenschaften::zeige(const TEigenschaften& e)
{
    chkEinfach->setChecked(e.einfacheDarstellung);
    // With none of the three checked, eingabe reads the start window as Keins.
    rbAutoTerminplaner->setChecked(e.startFenster == TStartFenster::Planer);
    rbAutoAktuell->setChecked(e.startFenster == TStartFenster::Aktuell);
    rbAutoStaelle->setChecked(e.startFenster == TStartFenster::Staelle);
    chkUpdateInternet->setChecked(e.updatePruefen);
    rbDoppelklick0->setChecked(e.doppelklick == 0);
    rbDoppelklick1->setChecked(e.doppelklick == 1);
    // A stored language or country the lists do not offer is shown as
    // stored (the country by its code) and kept.
    waehleGespeichertenText(cmbSprache, e.sprache);
    // Compares each entry's code with the stored code; the last match wins, and with no match the
    // stored code is shown as text.
    int land = -1;
    for (int i = 0; i < cmbLand->count(); ++i)
        if (landCode(cmbLand->itemText(i)) == e.land) land = i;
    if (land >= 0)
        cmbLand->setCurrentIndex(land);
    else
        waehleGespeichertenText(cmbLand, e.land);
    chkPLZAuto->setChecked(e.plzAuto);
    chkBLZAuto->setChecked(e.blzAuto);
    chkZweiteWaehrung->setChecked(e.zweiteWaehrungAusblenden);
    {
        // Blocked so that no handler on the start combo can move the end before the stored end is
        // set below.
        const QSignalBlocker still(cmbUhrAnfang);
        cmbUhrAnfang->setCurrentIndex(e.aktivVon);
    }
    cmbUhrEnde->setCurrentIndex(e.aktivBis);
    Label60->setVisible(e.aktivVon == 0);
    Label61->setVisible(e.aktivBis == 0);
    // A unit or colour the lists do not offer (set elsewhere) is shown as
    // stored and kept.
    waehleGespeicherteId(cmbZeitEinheit, e.zeiteinheit, zeiteinheitText(e.zeiteinheit));
    waehleGespeicherteId(cmbPlanerFarbe, e.planerFarbe, QString::number(e.planerFarbe));
    // Styles 1 to 4 check buttons 0 to 3. Any other value leaves all four unchecked, and eingabe
    // then keeps the global Listviewstyle.
    for (int i = 0; i < 4; ++i) SpeedButton[i]->setChecked(e.listviewstyle == i + 1);
    btnGrafik->setChecked(e.buttonstyle == 0);
    btnText->setChecked(e.buttonstyle == 1);
    setzeGruppenIndex(rgSchnelleingabe, e.schnelleingabe);
    // The billing type comes from the global nabrechnungstyp, not from the stored properties.
    rbNettoAbrechnung->setChecked(nabrechnungstyp == 0);
    rbBruttoAbrechnung->setChecked(nabrechnungstyp != 0);

    editRechkreis->setText(e.rechKreis);
    editRechstart->setText(e.rechStart);
    chkRechNrAuto->setChecked(e.rechNrAuto);
    chkRechNrWechsel->setChecked(e.rechNrWechsel);
    // setChecked does not emit clicked, so the dependent fields are enabled or disabled here by
    // hand.
    chkRechNrAutoClick();
    chkAutoDebitor->setChecked(e.autoDebitor);
    editStartDeb->setText(e.startDebitor);
    chkAutoKreditor->setChecked(e.autoKreditor);
    editStartKred->setText(e.startKreditor);

    // Check box i shows entry i+1 of the hufprotokoll text.
    for (int i = 0; i < 7; ++i) chkInfo[i]->setChecked(hufprotokollEnthaelt(e.hufprotokoll, i + 1));
    chkOffeneRechnungen->setChecked(e.offeneRechnungen);
    editZahlenBis->setText(e.zahlenBis);
    editBezahltText->setText(e.bezahltText);
    setzeGruppenIndex(rgRechnungPferdStall, e.pferdStall);
    chkRechPostenBrutto->setChecked(e.rechpostenBrutto);
    // Gross item prices can be changed only under net billing.
    chkRechPostenBrutto->setEnabled(nabrechnungstyp == 0);
    btnNachkommastellen->setText(QString::number(e.nachkommastellen));
    setzeGruppenIndex(rgNachkommaRunden, e.nachkommaRunden);
    setzeGruppenIndex(rgLAGruppeRechnung, e.laGruppe);
    setzeGruppenIndex(rgLAReihenfolge, e.laReihenfolge);
    chkUmsatzsteuer->setChecked(e.umsatzsteuer);
    for (int i = 0; i < 6; ++i) editSumme[i]->setText(e.summen[i]);
    editInfoZeile->setText(e.infoZeile);
    for (int i = 0; i < 4; ++i) {
        editMahn[i]->setText(e.mahnTage[i]);
        editMahnGeb[i]->setText(e.mahnGebuehr[i]);
    }
    editMahnbiszum->setText(e.mahnBisZum);
    chkMahngebuehr->setChecked(e.mahngebuehrAktiv);
    editMahngebuehrText->setText(e.mahngebuehrText);
    chkBelegAuto->setChecked(e.belegAuto);
    editPraefixE->setText(e.praefixE);
    editStartE->setText(e.startE);
    editPraefixA->setText(e.praefixA);
    editStartA->setText(e.startA);
}

TEigenschaften TfrmEigenschaften::eingabe() const
{
    // What the controls do not show stays as stored.
    TEigenschaften e;
    e.einfacheDarstellung = chkEinfach->isChecked();
    e.startFenster = rbAutoTerminplaner->isChecked() ? TStartFenster::Planer
                     : rbAutoAktuell->isChecked()    ? TStartFenster::Aktuell
                     : rbAutoStaelle->isChecked()    ? TStartFenster::Staelle
                                                     : TStartFenster::Keins;
    e.updatePruefen = chkUpdateInternet->isChecked();
    // When neither button is checked, the global Doppelklick is kept.
    e.doppelklick = rbDoppelklick0->isChecked() ? 0 : rbDoppelklick1->isChecked() ? 1 : Doppelklick;
    // With no list entry current, as for a stored language the list lacks, the global sSprache is
    // kept.
    e.sprache = cmbSprache->currentIndex() >= 0 ? cmbSprache->currentText() : sSprache;
    e.land = cmbLand->currentIndex() >= 0 ? landCode(cmbLand->currentText()) : sLand;
    e.plzAuto = chkPLZAuto->isChecked();
    e.blzAuto = chkBLZAuto->isChecked();
    e.zweiteWaehrungAusblenden = chkZweiteWaehrung->isChecked();
    e.aktivVon = cmbUhrAnfang->currentIndex();
    e.aktivBis = cmbUhrEnde->currentIndex();
    // currentData holds the id; with no current item toInt yields 0.
    e.zeiteinheit = cmbZeitEinheit->currentData().toInt();
    e.planerFarbe = cmbPlanerFarbe->currentData().toInt();
    e.listviewstyle = Listviewstyle;
    for (int i = 0; i < 4; ++i)
        if (SpeedButton[i]->isChecked()) e.listviewstyle = i + 1;
    e.buttonstyle = btnGrafik->isChecked() ? 0 : btnText->isChecked() ? 1 : Buttonstyle;
    // max turns -1, meaning nothing checked, into 0.
    e.schnelleingabe = std::max(0, gruppenIndex(rgSchnelleingabe));
    e.rechKreis = editRechkreis->text();
    // A blank start is stored as "0"; any other text is stored untrimmed.
    e.rechStart = editRechstart->text().trimmed().isEmpty() ? QStringLiteral("0") : editRechstart->text();
    e.rechNrAuto = chkRechNrAuto->isChecked();
    e.rechNrWechsel = chkRechNrWechsel->isChecked();
    e.autoDebitor = chkAutoDebitor->isChecked();
    e.startDebitor = editStartDeb->text();
    e.autoKreditor = chkAutoKreditor->isChecked();
    e.startKreditor = editStartKred->text();
    std::array<bool, 7> info{};
    for (int i = 0; i < 7; ++i) info[i] = chkInfo[i]->isChecked();
    e.hufprotokoll = hufprotokollText(info);
    e.offeneRechnungen = chkOffeneRechnungen->isChecked();
    e.zahlenBis = editZahlenBis->text();
    e.bezahltText = editBezahltText->text();
    e.pferdStall = std::max(0, gruppenIndex(rgRechnungPferdStall));
    e.rechpostenBrutto = chkRechPostenBrutto->isChecked();
    e.nachkommastellen = btnNachkommastellen->text().toInt();
    // Read from the global that the rounding group updates at once, not from the group itself.
    e.nachkommaRunden = NachkommaRunden;
    e.laGruppe = std::max(0, gruppenIndex(rgLAGruppeRechnung));
    e.laReihenfolge = std::max(0, gruppenIndex(rgLAReihenfolge));
    e.umsatzsteuer = chkUmsatzsteuer->isChecked();
    for (int i = 0; i < 6; ++i) e.summen[i] = editSumme[i]->text();
    e.infoZeile = editInfoZeile->text();
    for (int i = 0; i < 4; ++i) {
        e.mahnTage[i] = editMahn[i]->text();
        e.mahnGebuehr[i] = editMahnGeb[i]->text();
    }
    e.mahnBisZum = editMahnbiszum->text();
    e.mahngebuehrAktiv = chkMahngebuehr->isChecked();
    e.mahngebuehrText = editMahngebuehrText->text();
    e.belegAuto = chkBelegAuto->isChecked();
    e.praefixE = editPraefixE->text();
    e.startE = editStartE->text();
    e.praefixA = editPraefixA->text();
    e.startA = editStartA->text();
    return e;
}

void TfrmEigenschaften::btnOKClick()
{
    const TEigenschaften e = eingabe();
    // A returned error carries the page to show and the message, and the dialog stays open.
    if (const auto fehler = pruefeEigenschaften(*DBase, e)) {
        zeigeSeite(fehler->seite);
        zeigeInfo(fehler->meldung);
        return;
    }
    try {
        // The construction snapshot goes along with the input, so the save can tell what the user
        // changed.
        speichereEigenschaften(*DBase, e, m_gezeigt);
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }
    // The open windows follow: number circles, currency, the planner's hours and colours.
    meldeNachschlageGeaendert(QStringLiteral("settings"));
    meldeNachschlageGeaendert(QStringLiteral("settingsplaner"));
    accept();
}

void TfrmEigenschaften::chkRechNrAutoClick()
{
    const bool an = chkRechNrAuto->isChecked();
    // The check box turns red while automatic numbering is off, and the circle fields are locked.
    chkRechNrAuto->setStyleSheet(an ? QString() : QStringLiteral("QCheckBox { color: rgb(255,0,0); }"));
    editRechkreis->setEnabled(an);
    editRechstart->setEnabled(an);
    btnAutoRechNr->setEnabled(an);
}

void TfrmEigenschaften::zeigeRechnungsNr()
{
    // The too-long warning needs no database, so it is updated even while loading; the preview
    // waits until m_laedt is cleared.
    pnlRechNr->setVisible(rechnungsNrZuLang(editRechkreis->text(), editRechstart->text()));
    if (m_laedt) return;
    editNaechsteRechNr->setText(
        rechnungsNrVorschau(*DBase, editRechkreis->text(), editRechstart->text(), chkRechNrWechsel->isChecked()));
}

void TfrmEigenschaften::zeigeBelegNr()
{
    if (m_laedt) return;
    for (auto [kreis, praefix, start, beispiel] :
         {std::tuple{"E", editPraefixE, editStartE, editExBelegE}, std::tuple{"A", editPraefixA, editStartA, editExBelegA}}) {
        const QString s = start->text().trimmed();
        if (s.isEmpty() || s == QLatin1String("###")) continue;
        beispiel->setText(belegNrVorschau(*DBase, QLatin1String(kreis), praefix->text(), s));
    }
}

void TfrmEigenschaften::zeigeVorschauen()
{
    // Formats the texts only and queries nothing, so it needs no m_laedt guard.
    editZahlenBis2->setText(zahlenBisVorschau(editZahlenBis->text()));
    editBezahltText2->setText(bezahltVorschau(editBezahltText->text()));
    editMahngebuehrText2->setText(mahngebuehrVorschau(editMahngebuehrText->text()));
}

void TfrmEigenschaften::cmbUhrAnfangChange()
{
    const int anfang = cmbUhrAnfang->currentIndex();
    // The end lies after the start; after 23:45 there is none.
    if (cmbUhrEnde->currentIndex() < anfang) cmbUhrEnde->setCurrentIndex(anfang + 1 < cmbUhrEnde->count() ? anfang + 1 : -1);
}

bool TfrmEigenschaften::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Checks run only after loading, when a dunning field loses focus.
    if (ereignis->type() == QEvent::FocusOut && !m_laedt) {
        for (QLineEdit* f : editMahn)
            if (objekt == f) pruefeMahnstufenBeimVerlassen();
        for (QLineEdit* f : editMahnGeb) {
            if (objekt != f || f->text().trimmed().isEmpty()) continue;
            try {
                // The amount is parsed and formatted again without thousands separators. If
                // parsing throws, a warning shows and the text stays as typed.
                f->setText(betragZuText(textZuBetrag(f->text())).remove(formatEinstellungen().tausenderTrenner));
            } catch (const EFehler& fehler) {
                zeigeWarnung(fehler.meldung());
            }
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TfrmEigenschaften::pruefeMahnstufenBeimVerlassen()
{
    std::array<QString, 4> tage;
    for (int i = 0; i < 4; ++i) {
        // Each day field is limited by begrenzeMahnTag before the four levels are checked
        // together.
        editMahn[i]->setText(begrenzeMahnTag(editMahn[i]->text()));
        tage[i] = editMahn[i]->text();
    }
    try {
        if (const auto meldung = pruefeMahnstufen(tage)) zeigeInfo(*meldung);
    } catch (const EFehler& fehler) {
        zeigeWarnung(fehler.meldung());
    }
}

void TfrmEigenschaften::erhoehePreiseClick(bool artikel)
{
    QLineEdit* feld = artikel ? editPreisArt : editPreisLeist;
    QPushButton* knopf = artikel ? btnPreisArt : btnPreisLeist;
    const QString tabelle = artikel ? QStringLiteral("artikel") : QStringLiteral("leistungen");
    double faktor = 1;
    try {
        // A percentage that cannot be parsed gives a warning and changes nothing.
        faktor = preisFaktor(feld->text());
    } catch (const EFehler& fehler) {
        zeigeWarnung(fehler.meldung());
        return;
    }
    // The count of rows goes into the confirmation, worded in singular or plural by anzahlText.
    const int anzahl = zaehlePreisZeilen(*DBase, tabelle);
    const QString frage = formatiere(
        artikel ? anzahlText(anzahl,
                             "Alle Preise von %d Artikel (beide Währungen, alle Preisstufen) werden mit %s "
                             "multipliziert.\n\nFortfahren?",
                             "Alle Preise von %d Artikeln (beide Währungen, alle Preisstufen) werden mit %s "
                             "multipliziert.\n\nFortfahren?")
                : anzahlText(anzahl,
                             "Alle Preise von %d Leistung (beide Währungen, alle Preisstufen) werden mit %s "
                             "multipliziert.\n\nFortfahren?",
                             "Alle Preise von %d Leistungen (beide Währungen, alle Preisstufen) werden mit %s "
                             "multipliziert.\n\nFortfahren?"),
        {anzahl, zahlZuText(faktor)});
    if (!frageJaNein(frage)) return;
    try {
        erhoehePreise(*DBase, tabelle, faktor);
    } catch (const EFehler& fehler) {
        zeigeFehler(formatiere(_("Die Preise wurden nicht geändert.\n\n%s"), {fehler.meldung()}));
        return;
    }
    // clear() emits textChanged, not textEdited, so the button stays disabled until the user types
    // a new percentage.
    feld->clear();
    knopf->setEnabled(false);
    meldeNachschlageGeaendert(tabelle);
    zeigeInfo(_("Fertig!"));
}

void TfrmEigenschaften::fuelleAuftragstypenListe(int auswahl)
{
    // ID and isStd have width 0, which keeps them out of sight while the row still carries its id.
    lstvAuftragstyp->setzeSpalten({{QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("nid")},
                                   {QStringLiteral("isStd"), 0, Qt::AlignLeft, {}},
                                   {QStringLiteral("Typ"), 150, Qt::AlignLeft, QStringLiteral("text")},
                                   {QStringLiteral("Formular"), 120, Qt::AlignLeft, QStringLiteral("report")},
                                   {QStringLiteral("Titel"), 120, Qt::AlignLeft, QStringLiteral("titel")}});
    const QString rechnung = _("Rechnung");
    lstvAuftragstyp->modell()->setzeZellRegel([rechnung](const TDBTable& z, int, int, int rolle) -> QVariant {
        // The standard type is shown green, and every type whose name contains the translated word
        // for invoice is shown bold.
        if (rolle == Qt::BackgroundRole && z.feldAlsInt("nid") == StdAuftragsTyp) return QColor(170, 255, 170);
        if (rolle == Qt::FontRole && z.feldAlsText("text").contains(rechnung)) {
            QFont fett;
            fett.setBold(true);
            return fett;
        }
        return {};
    });
    fuelleAuftragstypen(lstvAuftragstyp, StdAuftragsTyp);
    // After a refill the given type is selected again; 0 selects none.
    if (auswahl > 0) lstvAuftragstyp->waehleId(auswahl);
}

void TfrmEigenschaften::btnStdVorgangsTypClick()
{
    const int id = lstvAuftragstyp->gewaehlteId();
    if (id <= 0) return;
    // The list is rebuilt so the green mark moves to the new standard type.
    setzeStandardAuftragstyp(id);
    fuelleAuftragstypenListe(id);
}

void TfrmEigenschaften::btnAufTypNeuClick()
{
    TfrmAllgEingabe2 dialog(this);
    dialog.setWindowTitle(formatiere(_("neuer %s"), {_("Vorgangstyp")}));
    // nID 0 makes the dialog create a type, and after accept it holds the new id for the
    // selection.
    dialog.nID = 0;
    if (dialog.exec() == QDialog::Accepted) {
        meldeNachschlageGeaendert(QStringLiteral("zauftragstyp"));
        fuelleAuftragstypenListe(dialog.nID);
    }
}

void TfrmEigenschaften::btnAufTypEditClick()
{
    const int id = lstvAuftragstyp->gewaehlteId();
    if (id <= 0) return;
    TfrmAllgEingabe2 dialog(this);
    dialog.setWindowTitle(formatiere(_("%s ändern"), {_("Vorgangs-Typ")}));
    dialog.nID = id;
    if (dialog.exec() == QDialog::Accepted) {
        meldeNachschlageGeaendert(QStringLiteral("zauftragstyp"));
        fuelleAuftragstypenListe(id);
    }
}

void TfrmEigenschaften::btnAufTypDelClick()
{
    const int id = lstvAuftragstyp->gewaehlteId();
    if (id <= 0) return;
    if (!frageJaNein(_("Diesen Eintrag wirklich löschen?"))) return;
    int anzahl = 0;
    try {
        // The outcome decides the message; for a type in use, anzahl is filled with its use count.
        switch (loescheAuftragstyp(*DBase, id, &anzahl)) {
        case TTypLoeschung::IstStandard:
            zeigeInfo(_("Der Standard-Vorgangstyp kann nicht gelöscht werden. Setzen Sie zuerst einen anderen Typ als Standard."));
            return;
        case TTypLoeschung::Verwendet:
            zeigeInfo(verwendetMeldung(anzahl));
            return;
        case TTypLoeschung::Geloescht:
            break;
        }
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }
    meldeNachschlageGeaendert(QStringLiteral("zauftragstyp"));
    fuelleAuftragstypenListe();
}

void TfrmEigenschaften::btnMahnClick(int stufe)
{
    const QString vorschlag = mahnUeberschriftVorschlag(*DBase, stufe);
    TfrmAllgEingabe dialog(this);
    dialog.setWindowTitle(_("Mahnungs-Überschrift ändern"));
    // The mode key is built from the level, e.g. level 2 gives "mahnstufe2caption"; the dialog's
    // result is not read here.
    dialog.sModus = QStringLiteral("mahnstufe%1caption").arg(stufe);
    dialog.editBez->setText(vorschlag);
    dialog.exec();
}

void TfrmEigenschaften::btnEditMahnClick(int stufe)
{
    // A dunning letter is printed as rich text: the notes' "Nur Text" would
    // strip its formatting on the first OK.
    TfrmMiniEdit editor(this, TEditorArt::RichText);
    editor.setzeText(mahnText(*DBase, stufe));
    editor.setWindowTitle(formatiere(_("Text für Mahnstufe %d bearbeiten"), {stufe}));
    QString legende = QStringLiteral("<font face=\"Arial Narrow\"><b>") + _("Mahnung") + QStringLiteral("</b><br><br>") +
                      _("Folgende Variablen können Sie frei in den Text einsetzen:") + QStringLiteral("<br><br>");
    legende += QStringLiteral("<b>#name</b> => ") + _("Anrede") + QStringLiteral(" + ") + _("Nachname") +
               QStringLiteral(",<br><b>#biszum</b> => ") + _("zahlen bis zum") + QStringLiteral("<br><b>#mandant</b> => ") +
               _("Ihr Name");
    for (int i = 1; i <= 4; ++i)
        legende += QStringLiteral("<br><b>#mahn%1datum</b> => ").arg(i) + formatiere(_("Datum der %d Mahnung"), {i});
    legende += QStringLiteral("</font>");
    // The legend goes to the editor through the global sEditorLegende, so it must be set before
    // zeigeLegende.
    sEditorLegende = legende;
    editor.zeigeLegende(true);
    // Stored before the editor closes: a refused save keeps it open with the text.
    editor.setzeSpeichern([stufe](const QString& text) {
        return fuehreAusMitFehlerMeldung([&] { speichereMahnText(*DBase, stufe, text); });
    });
    editor.exec();
}

void TfrmEigenschaften::setzeFensterpositionZurueck()
{
    // The stored main-window place is reset first. Then the window named "MainForm" is restored to
    // 990 by 650 and centred on the free area of its screen.
    setzeHauptfensterPlatzZurueck();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* haupt = qobject_cast<QMainWindow*>(w);
        if (!haupt || haupt->objectName() != QLatin1String("MainForm")) continue;
        haupt->showNormal();
        haupt->resize(990, 650);
        if (QScreen* schirm = haupt->screen())
            haupt->move(schirm->availableGeometry().center() - QPoint(haupt->width() / 2, haupt->height() / 2));
    }
    // Focus returns to this dialog after the main window was moved.
    activateWindow();
}

int TfrmEigenschaften::seiteNamens(const QString& name) const
{
    // Looks a page up by the objectName of its widget and returns -1 when no page has that name.
    for (int i = 0; i < esAnzahlSeiten; ++i)
        if (PageControl1->widget(i)->objectName() == name) return i;
    return -1;
}

int oeffneEigenschaftenDialog(QWidget* eltern, const QString& seite)
{
    bool zahl = false;
    // Example: "3" opens page 3; an empty or blank text opens page 0; any other text is looked up
    // as a page name, and an unknown name gives page 0.
    const int nummer = seite.trimmed().toInt(&zahl);
    if (zahl || seite.trimmed().isEmpty()) return oeffneEigenschaftenDialog(eltern, zahl ? nummer : 0);
    // With a dialog already open, the page is looked up there, and the int overload brings that
    // dialog forward.
    if (frmEigenschaften) return oeffneEigenschaftenDialog(eltern, std::max(0, frmEigenschaften->seiteNamens(seite)));
    TfrmEigenschaften dialog(eltern);
    // Without an open dialog, a new one is built, the name is looked up among its pages, and it
    // runs modally.
    dialog.zeigeSeite(std::max(0, dialog.seiteNamens(seite.trimmed())));
    return dialog.exec();
}

int oeffneEigenschaftenDialog(QWidget* eltern, int seite)
{
    // A negative page keeps the remembered one.
    if (seite >= 0) nEigenschaftenSeite = seite;
    if (frmEigenschaften) {
        frmEigenschaften->zeigeSeite(nEigenschaftenSeite);
        holeNachVorne(frmEigenschaften);
        // An open dialog is only shown at the page and brought forward; the call returns Rejected
        // at once, without waiting for it.
        return QDialog::Rejected;
    }
    TfrmEigenschaften dialog(eltern);
    return dialog.exec();
}
