/*
 * Takes one bank statement line into the cash book as an outgoing entry. The left group shows the
 * line (date, payee words, purpose words, read-only amount and currency); the right group chooses
 * supplier, designation, receipt number, VAT and the share booked. Clicking payee words picks a
 * matching or learned supplier, which reloads that supplier's designations; clicking purpose words
 * picks or types a designation, whose template may set VAT and share. m_fuellt keeps the handlers
 * quiet while the constructor fills the controls. Saving gathers the fields into one
 * TKassenUebernahme for uebernimmInKasse and keeps the new entry's id in nKassenEintragID.
 */
#include "ufrmKasseNeu2.h"

#include "TagViewer.h"
#include "kasseU.h"
#include "kassenEintragU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uFuellenDatensaetze.h"
#include "uGlobal.h"
#include "uMwStFelder.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The share slider moves in steps of this many percent, so its range is 0 to 100 / 5 = 20 and step
// 7 stands for 35 %.
constexpr int kProzentSchritt = 5;

// A named, right-aligned line edit, used for both amounts and the percent field.
QLineEdit* betragsFeld(QWidget* eltern, const char* name)
{
    auto* f = benannt(new QLineEdit(eltern), name);
    f->setAlignment(Qt::AlignRight);
    return f;
}

}  // namespace

// m_zeile holds the statement line as zeileFuerKasse converts it; every later step reads that
// copy, not the argument.
TfrmKasseNeu2::TfrmKasseNeu2(const TAuszugsZeile& zeile, QWidget* parent)
    : TDialogFenster(parent), m_zeile(zeileFuerKasse(zeile))
{
    setObjectName(QStringLiteral("frmKasseNeu2"));
    setWindowTitle(_("Buchung in die Kasse übernehmen"));
    baueOberflaeche();

    // From here to the reset below, the handlers wired in baueOberflaeche return early, so filling
    // the lists and setting the slider loads no designations and recomputes nothing.
    m_fuellt = true;
    // The line's date is a day number; 0 or less means none, and today's date is shown instead.
    dtp->setDate(m_zeile.datum > 0 ? datumAusTagesnummer(m_zeile.datum) : jetzt().date());
    tagLief->SetText(m_zeile.woerter);
    tagVerwendung->SetText(m_zeile.woerter);
    editBetrag->setText(feldBetragText(ausCent(m_zeile.betrag), 2));
    editWhrg->setText(m_zeile.waehrung);
    editHash->setText(m_zeile.hash);
    // An empty currency counts as euro, the same as "EUR" in any letter case; only then is the
    // label coloured.
    if (m_zeile.waehrung.compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0 || m_zeile.waehrung.isEmpty()) {
        lblWaehrung->setText(_("Euro"));
        lblWaehrung->setStyleSheet(QStringLiteral("background-color: #add1fa; padding: 2px 6px;"));
    } else {
        lblWaehrung->setText(m_zeile.waehrung);
    }
    // Any nonzero nBelegAuto fills in a previewed receipt number, but only the value 1 locks the
    // field and its button and shows "(auto)"; other values leave it editable under "auto aus".
    if (nBelegAuto) {
        fuehreAusMitFehlerMeldung([this] { editBelegNr->setText(belegNrVorschau(*DBase, 1)); });
    }
    lblAuto->setText(nBelegAuto == 1 ? _("(auto)") : _("auto aus"));
    editBelegNr->setEnabled(nBelegAuto != 1);
    btnBelegNr->setEnabled(nBelegAuto != 1);
    fuelleMwStCombo(cmbMwSt);
    cmbMwSt->setCurrentIndex(0);
    fuehreAusMitFehlerMeldung([this] {
        // Supplier id 0 asks for the designations of all suppliers at the line's date.
        cmbBezeichnung->addItems(holeKassenWerte(*DBase, QStringLiteral("bezeichnung"), 0, m_zeile.datum));
    });
    // No designation is chosen at first, so zeigeMarken marks it as required.
    cmbBezeichnung->setCurrentIndex(-1);
    fuelleLieferanten(-1);
    // Slider at its maximum (20 steps) and the text "100" together mean the whole amount.
    tBarProz->setValue(tBarProz->maximum());
    editProzent->setText(QStringLiteral("100"));
    m_fuellt = false;
    // Called directly because the slider handler was silenced while m_fuellt was set; this fills
    // editBetrag_K from the line's amount.
    rechneAnteil();

    // A payee learned at an earlier booking is offered at once: its words
    // selected, its supplier chosen.
    std::optional<TGelerntesPaar> paar;
    fuehreAusMitFehlerMeldung([&] { paar = gelerntesPaarIn(*DBase, m_zeile.woerter); });
    if (paar) {
        tagLief->SetSelected(paar->woerter);
        // m_fuellt is already false here, so selecting the supplier fires lieferantGewaehlt and
        // reloads that supplier's designations.
        waehleLieferantText(paar->lieferant);
    }
    zeigeMarken();
}

void TfrmKasseNeu2::baueOberflaeche()
{
    auto* zeile = benannt(new QGroupBox(_("Kontoauszug"), this), "grpZeile");
    dtp = benannt(new TDatumsFeld(zeile), "dtp");
    tagLief = benannt(new TTagViewer(zeile), "tagLief");
    tagVerwendung = benannt(new TTagViewer(zeile), "tagVerwendung");
    for (TTagViewer* t : {tagLief, tagVerwendung}) {
        t->MultiSelect = true;
        t->bStripTags = true;
        t->setMinimumHeight(skaliere(70));
    }
    editBuchtext = benannt(new QLineEdit(zeile), "editBuchtext");
    editBetrag = betragsFeld(zeile, "editBetrag");
    // The statement amount stays fixed; only the share in editBetrag_K is booked and may be
    // edited.
    editBetrag->setReadOnly(true);
    editWhrg = benannt(new QLineEdit(zeile), "editWhrg");
    editWhrg->setReadOnly(true);
    editWhrg->setMaximumWidth(skaliere(60));
    auto* links = new QGridLayout(zeile);
    links->addWidget(new QLabel(_("Datum"), zeile), 0, 0);
    links->addWidget(dtp, 0, 1, Qt::AlignLeft);
    links->addWidget(new QLabel(_("Lieferant"), zeile), 1, 0, Qt::AlignTop);
    links->addWidget(tagLief, 1, 1);
    links->addWidget(new QLabel(_("Verwendungszweck"), zeile), 2, 0, Qt::AlignTop);
    links->addWidget(tagVerwendung, 2, 1);
    links->addWidget(new QLabel(_("Buchungstext"), zeile), 3, 0);
    links->addWidget(editBuchtext, 3, 1);
    auto* betrag = new QHBoxLayout;
    betrag->addWidget(editBetrag, 1);
    betrag->addWidget(new QLabel(_("Währung"), zeile));
    betrag->addWidget(editWhrg);
    links->addWidget(new QLabel(_("Betrag"), zeile), 4, 0);
    links->addLayout(betrag, 4, 1);
    links->setRowStretch(1, 1);
    links->setRowStretch(2, 1);

    auto* eintrag = benannt(new QGroupBox(_("Kassenbuch: Ausgang"), this), "grpKasse");
    m_lblLieferant = benannt(new QLabel(_("Lieferant"), eintrag), "lblLieferant");
    cmbLieferant = benannt(new QComboBox(eintrag), "cmbLieferant");
    cmbLieferant->setMinimumContentsLength(24);
    btnLieferantNeu = benannt(new QToolButton(eintrag), "btnLieferantNeu");
    btnLieferantNeu->setText(_("neu"));
    btnLieferantNeu->setToolTip(_("Neuer Lieferant"));
    m_lblBezeichnung = benannt(new QLabel(_("Bezeichnung"), eintrag), "lblBezeichnung");
    cmbBezeichnung = benannt(new QComboBox(eintrag), "cmbBezeichnung");
    cmbBezeichnung->setEditable(true);
    editBelegNr = benannt(new QLineEdit(eintrag), "editBelegNr");
    lblAuto = benannt(new QLabel(eintrag), "lblAuto");
    btnBelegNr = benannt(new QToolButton(eintrag), "btnBelegNr");
    btnBelegNr->setText(QStringLiteral("#"));
    btnBelegNr->setToolTip(_("autom. Beleg-Nr. vergeben"));
    editBetrag_K = betragsFeld(eintrag, "editBetrag_K");
    m_lblMwSt = benannt(new QLabel(_("% MwSt"), eintrag), "lblMwSt");
    cmbMwSt = benannt(new QComboBox(eintrag), "cmbMwSt");
    tBarProz = benannt(new QSlider(Qt::Horizontal, eintrag), "tBarProz");
    tBarProz->setRange(0, 100 / kProzentSchritt);
    tBarProz->setPageStep(1);
    tBarProz->setTickPosition(QSlider::TicksBelow);
    tBarProz->setToolTip(_("Anteil des Betrags, der in die Kasse gebucht wird"));
    editProzent = betragsFeld(eintrag, "editProzent");
    // The validator limits typed text to 0 to 100; an empty field still passes and reads as 0
    // percent.
    editProzent->setValidator(new QIntValidator(0, 100, editProzent));
    editProzent->setMaximumWidth(skaliere(50));
    lblWaehrung = benannt(new QLabel(eintrag), "lblWaehrung");
    editHash = benannt(new QLineEdit(eintrag), "editHash");
    // The hidden hash travels unchanged from the statement line into the save.
    editHash->setVisible(false);

    auto* rechts = new QGridLayout(eintrag);
    rechts->addWidget(m_lblLieferant, 0, 0);
    auto* lief = new QHBoxLayout;
    lief->addWidget(cmbLieferant, 1);
    lief->addWidget(btnLieferantNeu);
    rechts->addLayout(lief, 0, 1, 1, 3);
    rechts->addWidget(m_lblBezeichnung, 1, 0);
    rechts->addWidget(cmbBezeichnung, 1, 1, 1, 3);
    rechts->addWidget(new QLabel(_("Beleg-Nr."), eintrag), 2, 0);
    auto* beleg = new QHBoxLayout;
    beleg->addWidget(editBelegNr, 1);
    beleg->addWidget(btnBelegNr);
    beleg->addWidget(lblAuto);
    rechts->addLayout(beleg, 2, 1, 1, 3);
    rechts->addWidget(new QLabel(_("Betrag"), eintrag), 3, 0);
    rechts->addWidget(editBetrag_K, 3, 1);
    rechts->addWidget(lblWaehrung, 3, 2);
    rechts->addWidget(m_lblMwSt, 4, 0);
    rechts->addWidget(cmbMwSt, 4, 1);
    rechts->addWidget(new QLabel(_("Anteil"), eintrag), 5, 0);
    auto* anteil = new QHBoxLayout;
    anteil->addWidget(tBarProz, 1);
    anteil->addWidget(editProzent);
    anteil->addWidget(new QLabel(QStringLiteral("%"), eintrag));
    rechts->addLayout(anteil, 5, 1, 1, 3);
    rechts->setRowStretch(6, 1);
    rechts->setColumnStretch(1, 1);

    btnSpeichern = benannt(new QPushButton(_("Speichern"), this), "btnSpeichern");
    btnSpeichern->setDefault(true);
    btnAbbrechen = benannt(new QPushButton(_("Abbrechen"), this), "btnAbbrechen");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnSpeichern);
    knoepfe->addWidget(btnAbbrechen);

    auto* spalten = new QHBoxLayout;
    spalten->addWidget(zeile, 1);
    spalten->addWidget(eintrag, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(spalten, 1);
    haupt->addLayout(knoepfe);
    resize(skaliere(781), skaliere(363));

    // A click beside the words selects none: the supplier and the text the
    // user chose stay.
    connect(tagLief, &TTagViewer::OnMouseUp, this, [this] {
        if (tagLief->auswahlGeaendert()) lieferantWoerterGeklickt();
    });
    connect(tagVerwendung, &TTagViewer::OnMouseUp, this, [this] {
        if (tagVerwendung->auswahlGeaendert()) verwendungWoerterGeklickt();
    });
    connect(cmbLieferant, &QComboBox::currentIndexChanged, this, [this] { lieferantGewaehlt(); });
    connect(cmbBezeichnung, &QComboBox::currentTextChanged, this, [this] { bezeichnungGewaehlt(); });
    connect(cmbMwSt, &QComboBox::currentTextChanged, this, [this] { zeigeMarken(); });
    connect(tBarProz, &QSlider::valueChanged, this, [this](int stufe) {
        if (m_fuellt) return;
        // The blocker keeps editProzent silent while its text is set; rechneAnteil is then called
        // once directly.
        const QSignalBlocker sperre(editProzent);
        editProzent->setText(QString::number(stufe * kProzentSchritt));
        rechneAnteil();
    });
    // Typing a percent recomputes the share but leaves the slider where it was.
    connect(editProzent, &QLineEdit::textEdited, this, [this] { rechneAnteil(); });
    connect(btnBelegNr, &QToolButton::clicked, this, [this] {
        fuehreAusMitFehlerMeldung([this] { editBelegNr->setText(belegNrVorschau(*DBase, 1)); });
    });
    connect(btnLieferantNeu, &QToolButton::clicked, this, [this] {
        // The new-supplier dialog starts with the selected payee words as its designation; a
        // positive id refills the list with that supplier chosen, anything else leaves the list
        // untouched.
        const qint64 id = zeigeDialog(QStringLiteral("LieferantNeu"), this, 0, alsBezeichnung(geklickteLieferantWoerter()));
        if (id > 0) fuelleLieferanten(id);
    });
    connect(btnSpeichern, &QPushButton::clicked, this, [this] {
        if (speichere()) accept();
    });
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// The texts in combo order, so an index returned by lieferantZuWoertern is also a combo index.
QStringList TfrmKasseNeu2::lieferantenTexte() const
{
    QStringList texte;
    for (int i = 0; i < cmbLieferant->count(); ++i)
        texte << cmbLieferant->itemText(i);
    return texte;
}

QString TfrmKasseNeu2::geklickteLieferantWoerter() const
{
    return tagLief->Selected().trimmed();
}

// A value of 0 or less leaves the refilled combo with no supplier chosen.
void TfrmKasseNeu2::fuelleLieferanten(qint64 waehle)
{
    fuehreAusMitFehlerMeldung([&] { fuelleLieferantenCombo(cmbLieferant, int(waehle)); });
    if (waehle <= 0)
        cmbLieferant->setCurrentIndex(-1);
    zeigeMarken();
}

// An entry matches if it equals the text or starts with it followed by ", ": "Meier" finds "Meier,
// Hof" but not "Meierhof". The first match in list order wins; an empty or unmatched text leaves
// the choice as it was.
void TfrmKasseNeu2::waehleLieferantText(const QString& text)
{
    if (text.isEmpty())
        return;
    for (int i = 0; i < cmbLieferant->count(); ++i) {
        const QString eintrag = cmbLieferant->itemText(i);
        if (eintrag == text || eintrag.startsWith(text + QStringLiteral(", "))) {
            cmbLieferant->setCurrentIndex(i);
            return;
        }
    }
}

void TfrmKasseNeu2::lieferantWoerterGeklickt()
{
    const QString woerter = geklickteLieferantWoerter();
    // The supplier matched to the words is chosen first; a supplier learned for the same words,
    // chosen after it, wins over it.
    const int passend = lieferantZuWoertern(lieferantenTexte(), woerter);
    if (passend >= 0)
        cmbLieferant->setCurrentIndex(passend);
    QString gelernt;
    fuehreAusMitFehlerMeldung([&] { gelernt = gelernterLieferant(*DBase, woerter); });
    waehleLieferantText(gelernt);
    zeigeMarken();
}

void TfrmKasseNeu2::verwendungWoerterGeklickt()
{
    const QString woerter = tagVerwendung->Selected().trimmed();
    // An empty selection changes nothing, so a click beside the words keeps the chosen
    // designation.
    if (woerter.isEmpty())
        return;
    QStringList bezeichnungen;
    for (int i = 0; i < cmbBezeichnung->count(); ++i)
        bezeichnungen << cmbBezeichnung->itemText(i);
    const int passend = bezeichnungZuWoertern(bezeichnungen, woerter);
    if (passend >= 0)
        cmbBezeichnung->setCurrentIndex(passend);
    else
        cmbBezeichnung->setCurrentText(alsBezeichnung(woerter));
    // Called directly because setting the same text again emits no change signal, and the template
    // should still apply.
    bezeichnungGewaehlt();
}

void TfrmKasseNeu2::lieferantGewaehlt()
{
    if (m_fuellt)
        return;
    // The supplier id comes from the item data; no choice gives 0, and only a positive id reloads
    // designations.
    const qint64 id = cmbLieferant->currentIndex() >= 0 ? cmbLieferant->currentData().toLongLong() : 0;
    if (id > 0) {
        QStringList werte;
        fuehreAusMitFehlerMeldung([&] {
            werte = holeKassenWerte(*DBase, QStringLiteral("bezeichnung"), id, tagesnummerAusDatum(dtp->date()));
        });
        // A supplier without entries of the year leaves no designation of
        // another supplier behind.
        {
            // The blocker stops bezeichnungGewaehlt firing for each clear and add; it runs once
            // below on the final choice.
            const QSignalBlocker sperre(cmbBezeichnung);
            cmbBezeichnung->clear();
            cmbBezeichnung->addItems(werte);
            cmbBezeichnung->setCurrentIndex(werte.isEmpty() ? -1 : 0);
        }
        bezeichnungGewaehlt();
    }
    zeigeMarken();
}

void TfrmKasseNeu2::bezeichnungGewaehlt()
{
    if (m_fuellt)
        return;
    std::optional<TKassenVorlage> vorlage;
    fuehreAusMitFehlerMeldung([&] { vorlage = kassenVorlage(*DBase, cmbBezeichnung->currentText().trimmed()); });
    // A template fills the VAT only while the VAT box is still empty, so a rate the user chose
    // stays. Its percent sets the slider, whose handler updates the percent text and the share.
    if (vorlage && cmbMwSt->currentText().trimmed().isEmpty()) {
        waehleMwSt(cmbMwSt, vorlage->mwst);
        if (vorlage->prozentual)
            tBarProz->setValue(sliderStufe(*vorlage->prozentual));
    }
    zeigeMarken();
}

void TfrmKasseNeu2::rechneAnteil()
{
    // Text that is no number reads as 0, which books a share of 0.
    const int prozent = editProzent->text().trimmed().toInt();
    editBetrag_K->setText(feldBetragText(ausCent(anteilVomBetrag(m_zeile.betrag, prozent)), 2));
}

void TfrmKasseNeu2::zeigeMarken()
{
    // Each label is marked while its field is empty: no supplier chosen, a blank designation or a
    // blank VAT rate.
    zeigePflichtfeld(m_lblLieferant, cmbLieferant->currentIndex() < 0);
    zeigePflichtfeld(m_lblBezeichnung, cmbBezeichnung->currentText().trimmed().isEmpty());
    zeigePflichtfeld(m_lblMwSt, cmbMwSt->currentText().trimmed().isEmpty());
}

bool TfrmKasseNeu2::speichere()
{
    TKassenUebernahme u;
    u.hash = editHash->text();
    u.datum = tagesnummerAusDatum(dtp->date());
    u.bezeichnung = cmbBezeichnung->currentText().trimmed();
    u.buchungstext = editBuchtext->text().trimmed();
    u.belegNr = editBelegNr->text().trimmed();
    // Without a chosen supplier, id 0 and an empty text are passed.
    u.lieferant = cmbLieferant->currentIndex() >= 0 ? cmbLieferant->currentData().toLongLong() : 0;
    u.lieferantText = cmbLieferant->currentIndex() >= 0 ? cmbLieferant->currentText() : QString();
    u.geklickt = geklickteLieferantWoerter();
    u.prozent = editProzent->text().trimmed().toInt();
    TKassenSpeicherErgebnis ergebnis;
    const bool ohneFehler = fuehreAusMitFehlerMeldung([&] {
        // The amount conversion and the VAT reading run inside the error wrapper, so a text that
        // is no amount shows a message and the save returns false before uebernimmInKasse is
        // called.
        u.anteil = inCent(textZuBetrag(editBetrag_K->text()));
        u.mwst = mwStAusCombo(cmbMwSt);
        ergebnis = uebernimmInKasse(*DBase, u);
    });
    if (!ohneFehler)
        return false;
    // A refusal from uebernimmInKasse is shown with its own message, and the dialog stays open.
    if (!ergebnis.ok) {
        dialoge().meldung(TMeldungsArt::Fehler, ergebnis.meldung, windowTitle());
        return false;
    }
    // Only a successful save sets the id; the Save button then closes the dialog with accept.
    nKassenEintragID = ergebnis.id;
    return true;
}
