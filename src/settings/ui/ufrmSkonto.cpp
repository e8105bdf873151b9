/*
 * Edits one payment condition, the record nID: its name, the kind of value (text only, fixed
 * amount, percent), the effect (deduction at once, discount before a number of days, surcharge
 * after them), the days, the invoice text and a remark. It also edits an ini choice for whether
 * the payment-term text replaces or extends. On first show, lade fills the fields from the
 * database and, for an existing record, snapshots them in m_gezeigt. Typing in the amount, percent
 * or days edits regenerates a proposed invoice text through skontoVorschlag, which m_laedt holds
 * back during loading. OK reads the fields strictly, checks them with pruefeSkonto, saves with
 * speichereSkonto against the snapshot, writes the ini choice and notifies "zskonto".
 */
#include "ufrmSkonto.h"

#include "skontoU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIni.h"
#include "uNachschlageMelder.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The one formatter for every amount and percent the edits show.
QString skontoZahl(double wert)
{
    return zahlZuText(wert);
}

// A percentage typed into an edit; an empty edit is 0.
double leseProzent(const QLineEdit* feld)
{
    // Callers that step the value catch EFehler as "not a number" and leave the edit alone.
    return eingabeZuZahl(feld->text(), 0.0);
}

// The fixed amount is money: read as every typed amount ("1.234" is
// 1.234,00, "12 5" is refused); an empty edit is 0.
double leseBetrag(const QLineEdit* feld)
{
    // A nullopt from betragAusFeld also becomes 0.
    return betragAusFeld(feld).value_or(0.0);
}

}  // namespace

TfrmSkonto::TfrmSkonto(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmSkonto"));
    setWindowTitle(_("Zahlungskonditionen"));
    editBezeichnung = benannt(new QLineEdit(this), "editBezeichnung");

    auto* artBox = benannt(new QGroupBox(_("Wert"), this), "grpArt");
    rbNurText = benannt(new QRadioButton(_("Nur Text"), artBox), "rbNurText");
    rbFestbetrag = benannt(new QRadioButton(_("Festbetrag"), artBox), "rbFestbetrag");
    rbProzent = benannt(new QRadioButton(_("Prozent"), artBox), "rbProzent");
    // Each group makes its three buttons exclusive. eingabe reads which one is checked to set the
    // kind or effect.
    m_arten = new QButtonGroup(this);
    for (QRadioButton* r : {rbNurText, rbFestbetrag, rbProzent}) m_arten->addButton(r);
    editBetrag = benannt(new QLineEdit(artBox), "editBetrag");
    editProzent = benannt(new QLineEdit(artBox), "editProzent");
    for (QLineEdit* f : {editBetrag, editProzent}) {
        f->setAlignment(Qt::AlignRight);
        f->setFixedWidth(skaliere(70));
    }
    // Each arrow pair calls betragHoch or prozentHoch with +1 or -1.
    updownBetrag = neuesUpDown("updownBetrag", [this](int s) { betragHoch(s); });
    updownProzent = neuesUpDown("updownProzent", [this](int s) { prozentHoch(s); });
    lblWaehrung = benannt(new QLabel(QStringLiteral("(") + sWaehrungText + QLatin1Char(')'), artBox), "lblWaehrung");
    auto* artRaster = new QGridLayout(artBox);
    artRaster->addWidget(rbNurText, 0, 0);
    artRaster->addWidget(rbFestbetrag, 1, 0);
    artRaster->addWidget(editBetrag, 1, 1);
    artRaster->addWidget(updownBetrag, 1, 2);
    artRaster->addWidget(lblWaehrung, 1, 3);
    artRaster->addWidget(rbProzent, 2, 0);
    artRaster->addWidget(editProzent, 2, 1);
    artRaster->addWidget(updownProzent, 2, 2);
    artRaster->addWidget(new QLabel(QStringLiteral("%"), artBox), 2, 3);
    artRaster->setColumnStretch(4, 1);

    auto* wirkungBox = benannt(new QGroupBox(_("Wirkung"), this), "grpWirkung");
    rbAutomatik = benannt(new QRadioButton(_("Automatisch von der Rechnung abziehen"), wirkungBox), "rbAutomatik");
    rbSkonto = benannt(new QRadioButton(_("Skonto (Abzug bei Zahlung < Tage)"), wirkungBox), "rbSkonto");
    rbKredit = benannt(new QRadioButton(_("Kredit (Aufschlag bei Zahlung > Tage)"), wirkungBox), "rbKredit");
    m_wirkungen = new QButtonGroup(this);
    for (QRadioButton* r : {rbAutomatik, rbSkonto, rbKredit}) m_wirkungen->addButton(r);
    editTage = benannt(new QLineEdit(QStringLiteral("0"), wirkungBox), "editTage");
    editTage->setAlignment(Qt::AlignRight);
    editTage->setFixedWidth(skaliere(70));
    updownTage = neuesUpDown("updownTage", [this](int s) { tageHoch(s); });
    auto* wirkungRaster = new QGridLayout(wirkungBox);
    wirkungRaster->addWidget(rbAutomatik, 0, 0, 1, 4);
    wirkungRaster->addWidget(rbSkonto, 1, 0, 1, 4);
    wirkungRaster->addWidget(rbKredit, 2, 0, 1, 4);
    wirkungRaster->addWidget(new QLabel(_("Tage"), wirkungBox), 3, 0);
    wirkungRaster->addWidget(editTage, 3, 1);
    wirkungRaster->addWidget(updownTage, 3, 2);
    wirkungRaster->setColumnStretch(3, 1);

    Memo1 = benannt(new QPlainTextEdit(this), "Memo1");
    Memo2 = benannt(new QPlainTextEdit(this), "Memo2");
    for (QPlainTextEdit* m : {Memo1, Memo2}) m->setFixedHeight(skaliere(54));
    rgText = benannt(new QGroupBox(_("Zahlungsziel auf der Rechnung"), this), "rgText");
    m_textArt = new QButtonGroup(this);
    auto* textSpalte = new QVBoxLayout(rgText);
    // Each button's id equals its index: 0 replaces the payment-term text, 1 extends it.
    // btnOKClick stores this id in the ini.
    const char* textArten[] = {"\"Zahlungsziel\" Text ersetzen", "\"Zahlungsziel\" Text ergänzen"};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(_(textArten[i]), rgText);
        r->setObjectName(QStringLiteral("rgText%1").arg(i));
        m_textArt->addButton(r, i);
        textSpalte->addWidget(r);
    }
    // A stored value other than 0 or 1 finds no button, so neither is checked. OK then stores
    // max(0, -1) = 0.
    if (QAbstractButton* r = m_textArt->button(ZahlungsZielTextErgaenzen)) r->setChecked(true);

    btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setDefault(true);
    btnAbbrechen = neuerKnopf(this, "btnAbbrechen", _("Abbrechen"), {});

    auto* raster = new QGridLayout(this);
    raster->addWidget(new QLabel(_("Bezeichnung"), this), 0, 0);
    raster->addWidget(editBezeichnung, 0, 1, 1, 2);
    raster->addWidget(artBox, 1, 0, 1, 2);
    raster->addWidget(wirkungBox, 1, 2);
    raster->addWidget(new QLabel(_("Text"), this), 2, 0, Qt::AlignTop);
    raster->addWidget(Memo1, 2, 1, 1, 2);
    raster->addWidget(new QLabel(_("Bemerkung"), this), 3, 0, Qt::AlignTop);
    raster->addWidget(Memo2, 3, 1, 1, 2);
    raster->addWidget(rgText, 4, 1, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    raster->addLayout(knoepfe, 5, 0, 1, 3);

    // Each kind button passes itself to waehleArt, which enables the matching edit.
    for (QRadioButton* r : {rbNurText, rbFestbetrag, rbProzent})
        beiUmschaltenAuf(r, [this, r] { waehleArt(r); });
    for (QRadioButton* r : {rbAutomatik, rbSkonto, rbKredit})
        beiUmschaltenAuf(r, [this] { waehleWirkung(); });
    // Every change in the three edits reruns the proposal. This includes changes made by code,
    // such as waehleArt clearing an edit.
    for (QLineEdit* f : {editBetrag, editProzent, editTage})
        connect(f, &QLineEdit::textChanged, this, &TfrmSkonto::zeigeVorschau);
    connect(btnOK, &QPushButton::clicked, this, &TfrmSkonto::btnOKClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    TranslateProperties(this);
    installiereTastenVorschau(this);
    // Placeholders only: on first show, lade overwrites both edits from the record.
    editBetrag->setText(skontoZahl(0));
    editProzent->setText(skontoZahl(0));
}

TfrmSkonto::~TfrmSkonto() = default;

// Builds two stacked tool buttons, up first. They are named name+"Hoch" and name+"Runter", and
// each calls its own copy of schritt with +1 or -1.
QWidget* TfrmSkonto::neuesUpDown(const char* name, std::function<void(int)> schritt)
{
    auto* feld = benannt(new QWidget(this), name);
    auto* spalte = new QVBoxLayout(feld);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    for (const int richtung : {1, -1}) {
        auto* knopf = new QToolButton(feld);
        knopf->setObjectName(QLatin1String(name) + (richtung > 0 ? QStringLiteral("Hoch") : QStringLiteral("Runter")));
        knopf->setArrowType(richtung > 0 ? Qt::UpArrow : Qt::DownArrow);
        knopf->setFixedSize(skaliere(16), skaliere(11));
        connect(knopf, &QToolButton::clicked, this, [schritt, richtung] { schritt(richtung); });
        spalte->addWidget(knopf);
    }
    return feld;
}

// nID is read here at first show, not in the constructor, so a value set between construction and
// showing is the one loaded. The size is fitted and the dialog centered after the fields are
// filled.
void TfrmSkonto::showEvent(QShowEvent* ereignis)
{
    if (!m_geladen) {
        m_geladen = true;
        lade();
        adjustSize();
        zentriereFormular(this);
    }
    QDialog::showEvent(ereignis);
}

void TfrmSkonto::lade()
{
    // With m_laedt set, zeigeVorschau returns at once. Filling the edits therefore cannot
    // overwrite Memo1 before the stored text is set.
    m_laedt = true;
    const TSkontoEingabe e = ladeSkontoEingabe(*DBase, nID);
    // These loaded values are what waehleArt refills when the kind is switched later. Typed values
    // are not kept across a switch.
    m_betrag = e.betrag;
    m_prozent = e.prozent;
    editBezeichnung->setText(e.bezeichnung);
    editBetrag->setText(skontoZahl(e.betrag));
    editProzent->setText(skontoZahl(e.prozent));
    // Negative stored days show as 0. For example, -3 becomes "0".
    editTage->setText(QString::number(std::max(e.tage, 0)));
    // An effect matching none of the three leaves every effect button unchecked.
    QRadioButton* wirkung = e.wirkung == TWirkung::Sofort ? rbAutomatik
                            : e.wirkung == TWirkung::Skonto ? rbSkonto
                            : e.wirkung == TWirkung::Kredit ? rbKredit
                                                            : nullptr;
    if (wirkung) wirkung->setChecked(true);
    QRadioButton* art = e.art == TWertArt::Festbetrag ? rbFestbetrag
                        : e.art == TWertArt::Prozent ? rbProzent
                        : e.art == TWertArt::NurText ? rbNurText
                                                     : nullptr;
    if (art) art->setChecked(true);
    // Called even when art is nullptr. No branch in waehleArt matches then, so the edits keep
    // their text while every value, effect and days control is disabled.
    waehleArt(art);
    // May put "sofort" into the days edit. Its call to zeigeVorschau does nothing here because
    // m_laedt is still set.
    waehleWirkung();
    // The stored texts win over any proposal.
    Memo1->setPlainText(e.rechtext);
    Memo2->setPlainText(e.bemerkung);
    m_laedt = false;
    // The snapshot exists only for an existing record; a new one (nID 0) leaves m_gezeigt empty.
    // eingabe(false) never throws, and unreadable edits become 0 in the snapshot.
    if (nID != 0) m_gezeigt = eingabe(false);
}

void TfrmSkonto::waehleArt(QRadioButton* art)
{
    // Clears the yellow and red highlight that a failed OK puts on the kind buttons.
    setzeFarbenZurueck();
    if (art == rbNurText) {
        editBetrag->clear();
        editProzent->clear();
    } else if (art == rbProzent) {
        // The value comes from the loaded record, not from the last typed value. For example, with
        // 2 % loaded, typing 3 and then switching to fixed amount and back shows 2 again.
        editProzent->setText(skontoZahl(m_prozent));
        editBetrag->clear();
    } else if (art == rbFestbetrag) {
        editBetrag->setText(skontoZahl(m_betrag));
        editProzent->clear();
    }
    const bool betrag = art == rbFestbetrag, prozent = art == rbProzent;
    editBetrag->setEnabled(betrag);
    updownBetrag->setEnabled(betrag);
    editProzent->setEnabled(prozent);
    updownProzent->setEnabled(prozent);
    // Effects only make sense with a value, so they are enabled for fixed amount and percent only.
    for (QWidget* w : {static_cast<QWidget*>(rbAutomatik), static_cast<QWidget*>(rbSkonto),
                       static_cast<QWidget*>(rbKredit)})
        w->setEnabled(betrag || prozent);
    // Days are editable only with a value and no automatic deduction.
    const bool tage = (betrag || prozent) && !rbAutomatik->isChecked();
    editTage->setEnabled(tage);
    updownTage->setEnabled(tage);
}

void TfrmSkonto::waehleWirkung()
{
    const QString sofort = _("sofort");
    const bool mitWert = rbFestbetrag->isChecked() || rbProzent->isChecked();
    // The automatic effect shows the translated "sofort" in place of days. eingabe skips reading
    // days for this effect, so that text is never parsed.
    if (rbAutomatik->isChecked()) {
        editTage->setText(sofort);
        editTage->setEnabled(false);
        updownTage->setEnabled(false);
    } else {
        // Leaving automatic turns "sofort" back into "0", so the days edit reads as a number
        // again.
        if (editTage->text() == sofort) editTage->setText(QStringLiteral("0"));
        editTage->setEnabled(mitWert);
        updownTage->setEnabled(mitWert);
    }
    zeigeVorschau();
}

void TfrmSkonto::setzeFarbenZurueck()
{
    for (QRadioButton* r : {rbNurText, rbFestbetrag, rbProzent}) r->setStyleSheet(QString());
}

TSkontoEingabe TfrmSkonto::eingabe(bool genau) const
{
    TSkontoEingabe e;
    e.bezeichnung = editBezeichnung->text();
    e.art = rbNurText->isChecked()      ? TWertArt::NurText
            : rbFestbetrag->isChecked() ? TWertArt::Festbetrag
            : rbProzent->isChecked()    ? TWertArt::Prozent
                                        : TWertArt::Keine;
    e.wirkung = rbAutomatik->isChecked() ? TWirkung::Sofort
                : rbSkonto->isChecked()  ? TWirkung::Skonto
                : rbKredit->isChecked()  ? TWirkung::Kredit
                                         : TWirkung::Keine;
    // The result type is deduced from lesen(), so vorgabe must match it: 0.0 for the money fields
    // and 0 for the days. throw; rethrows the original exception.
    const auto lies = [genau](const auto& lesen, auto vorgabe) {
        try {
            return lesen();
        } catch (const EFehler&) {
            if (genau) throw;
            return vorgabe;
        }
    };
    // std::abs drops any sign, so an edit that reads as -2 is stored as 2. The same holds for the
    // percent.
    e.betrag = lies([this] { return std::abs(leseBetrag(editBetrag)); }, 0.0);
    e.prozent = lies([this] { return std::abs(leseProzent(editProzent)); }, 0.0);
    // With the Sofort effect the days are not read, and e.tage keeps its default from
    // TSkontoEingabe.
    if (e.wirkung != TWirkung::Sofort) {
        e.tage = lies(
            [this] {
                bool ok = false;
                // Surrounding blanks are trimmed. Text such as "", "sofort" or "1.5" fails toInt
                // and goes to keinGueltigerIntegerwert.
                const int tage = editTage->text().trimmed().toInt(&ok);
                if (!ok) keinGueltigerIntegerwert(editTage->text());
                return tage;
            },
            0);
    }
    e.rechtext = Memo1->toPlainText();
    e.bemerkung = Memo2->toPlainText();
    return e;
}

void TfrmSkonto::zeigeVorschau()
{
    if (m_laedt) return;
    // Only from values OK would take: "abc" is no "0,0 %", and the text
    // stays as it was until the edit reads as a number again.
    TSkontoEingabe e;
    try {
        e = eingabe(true);
    } catch (const EFehler&) {
        return;
    }
    // An empty proposal leaves Memo1 as it is. A non-empty one replaces it, including text the
    // user typed.
    const QString vorschlag = skontoVorschlag(e);
    if (!vorschlag.isEmpty()) Memo1->setPlainText(vorschlag);
}

void TfrmSkonto::tageHoch(int schritt)
{
    bool ok = false;
    // Unlike eingabe, the text is not trimmed here, and "sofort" or any unreadable text makes the
    // arrows do nothing.
    const int tage = editTage->text().toInt(&ok);
    // The down arrow stops at 0: from 1 it goes to 0, and from 0 it does nothing.
    if (!ok || (schritt < 0 && tage <= 0)) return;
    editTage->setText(QString::number(tage + schritt));
}

void TfrmSkonto::prozentHoch(int schritt)
{
    // Pressing an arrow first selects percent. waehleArt then refills the edit with the loaded
    // percent before the step.
    if (!rbProzent->isChecked()) {
        rbProzent->setChecked(true);
        waehleArt(rbProzent);
    }
    double wert = 0;
    try {
        wert = leseProzent(editProzent);
    } catch (const EFehler&) {
        return;
    }
    if (schritt < 0 && wert <= 0) return;
    // Steps are 0.5 and clamped at 0. For example, 2 goes up to 2,5, and 0,3 goes down to max(0,
    // -0,2) = 0.
    editProzent->setText(skontoZahl(std::max(0.0, wert + 0.5 * schritt)));
}

void TfrmSkonto::betragHoch(int schritt)
{
    if (!rbFestbetrag->isChecked()) {
        rbFestbetrag->setChecked(true);
        waehleArt(rbFestbetrag);
    }
    double wert = 0;
    try {
        // The amount is truncated before stepping, so 12,40 up gives 17 and 3,50 down gives max(0,
        // 3 - 5) = 0.
        wert = std::trunc(leseBetrag(editBetrag));
    } catch (const EFehler&) {
        return;
    }
    if (schritt < 0 && wert <= 0) return;
    editBetrag->setText(skontoZahl(std::max(0.0, wert + 5.0 * schritt)));
}

void TfrmSkonto::btnOKClick()
{
    TSkontoEingabe e;
    try {
        // The strict read stops OK on the first unreadable edit and shows its message as a
        // warning.
        e = eingabe(true);
    } catch (const EFehler& fehler) {
        zeigeWarnung(fehler.meldung());
        return;
    }
    switch (pruefeSkonto(e)) {
    case TSkontoFehler::KeineArt:
        // No message: the three kind buttons turn yellow with red text until waehleArt clears them
        // on the next choice of kind.
        for (QRadioButton* r : {rbNurText, rbFestbetrag, rbProzent})
            r->setStyleSheet(QStringLiteral("QRadioButton { background-color: rgb(255,255,0); color: rgb(255,0,0); }"));
        return;
    case TSkontoFehler::KeineWirkung:
        zeigeWarnung(_("Wählen Sie Sofortabzug, Skonto oder Kredit."));
        return;
    case TSkontoFehler::Keiner:
        break;
    }
    try {
        // The saved record's id is kept in nID, which lade reads at the first show. The snapshot
        // is passed along with the fields.
        nID = speichereSkonto(*DBase, nID, e, m_gezeigt);
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }
    // Written only after a successful save. With no text button checked, checkedId is -1 and 0 is
    // stored.
    ZahlungsZielTextErgaenzen = std::max(0, m_textArt->checkedId());
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(QStringLiteral("Abrechnung"), QStringLiteral("ZahlungsZielTextErgaenzen"), ZahlungsZielTextErgaenzen);
    ini.speichere();
    // Lookups of "zskonto" are told to reload before the dialog closes as accepted.
    meldeNachschlageGeaendert(QStringLiteral("zskonto"));
    accept();
}
