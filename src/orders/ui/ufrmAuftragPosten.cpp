/*
 * Runs the dialog for one hand-typed order line: it builds its widgets in code, fills them empty
 * or from a stored line, keeps the two currency price fields in step, converts the price between
 * net and gross, checks the fields on OK and writes the line. The opener sets the public fields
 * and calls leereFelder or ladePosten before exec; showEvent then does a one-time set-up that
 * depends on nWaehrung. ladePosten records a baseline (m_geladenerSatz, m_gezeigterPreis,
 * m_gezeigteWerte). rbBruttoNettoClick, werteAusFeldern and speicherePosten compare against it, so
 * a stored price that was only shown is not recomputed from its rounded text. Only the price field
 * of the order's currency, chosen by preisFeld, is read for saving.
 */
#include "ufrmAuftragPosten.h"

#include "uAuftragUiTeile.h"

#include "auftragU.h"
#include "katalogU.h"
#include "manuellerPostenU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIcons.h"
#include "uMwStFelder.h"
#include "uTranslate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Style for the label of the main currency. The constructor puts it on the base or the Euro label,
// depending on Hauptwaehrung.
const QString kHauptwaehrungStil = QStringLiteral("QLabel { background-color: #add3fa; }");
// Style showEvent gives the order's price field when a new line is typed and both currencies stay
// visible.
const QString kOrderWaehrungStil = QStringLiteral("QLineEdit { background-color: #a0fb97; }");

}  // namespace

// Two arrow buttons in a row with no margins or spacing. Both report through the one signal
// geklickt: the left arrow sends false, the right arrow sends true.
TPfeilPaar::TPfeilPaar(QWidget* parent) : QWidget(parent)
{
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(0);
    btnRunter = benannt(new QToolButton(this), "btnRunter");
    btnRunter->setArrowType(Qt::LeftArrow);
    btnHoch = benannt(new QToolButton(this), "btnHoch");
    btnHoch->setArrowType(Qt::RightArrow);
    reihe->addWidget(btnRunter);
    reihe->addWidget(btnHoch);
    connect(btnRunter, &QToolButton::clicked, this, [this] { Q_EMIT geklickt(false); });
    connect(btnHoch, &QToolButton::clicked, this, [this] { Q_EMIT geklickt(true); });
}

// The widgets must exist before TranslateProperties and leereFelder run. nWaehrung is set here
// from Hauptwaehrung, but the opener overwrites it after construction; it is only read later, in
// showEvent and on the user's actions.
TfrmAuftragPosten::TfrmAuftragPosten(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmAuftragPosten"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    baueOberflaeche();
    TranslateProperties(this);
    installiereTastenVorschau(this);
    leereFelder();
    (nabrechnungstyp == 1 ? rbBrutto : rbNetto)->setChecked(true);
    // The base currency's label takes its text from Basiswaehrung; the Euro label keeps its fixed
    // text.
    m_lblWaehrung2->setText(Basiswaehrung);
    (Hauptwaehrung == 0 ? m_lblWaehrung2 : m_lblEuro)->setStyleSheet(kHauptwaehrungStil);
    nWaehrung = Hauptwaehrung;
    resize(skaliere(467), skaliere(284));
    zentriereFormular(this);
}

void TfrmAuftragPosten::baueOberflaeche()
{
    memoBezeichnung = benannt(new QPlainTextEdit(this), "memoBezeichnung");
    // setzeTag gives the memo the tag nTagBehaeltEnter.
    setzeTag(memoBezeichnung, nTagBehaeltEnter);
    // Tab moves on to the count instead of being typed into the description.
    memoBezeichnung->setTabChangesFocus(true);
    editAnzahl = benannt(new QLineEdit(this), "editAnzahl");
    UpDown1 = benannt(new TPfeilPaar(this), "UpDown1");
    editPreis = benannt(new QLineEdit(this), "editPreis");
    editPreisEuro = benannt(new QLineEdit(this), "editPreisEuro");
    UpDown2 = benannt(new TPfeilPaar(this), "UpDown2");
    cmbMwSt = benannt(new QComboBox(this), "cmbMwSt");
    editDauer = benannt(new QLineEdit(this), "editDauer");
    for (QLineEdit* feld : {editAnzahl, editPreis, editPreisEuro, editDauer})
        feld->setAlignment(Qt::AlignRight);

    rbBruttoNetto = benannt(new QGroupBox(_("Eingabe als ..."), this), "rbBruttoNetto");
    rbNetto = benannt(new QRadioButton(_("Netto (*)"), rbBruttoNetto), "rbNetto");
    rbBrutto = benannt(new QRadioButton(_("Brutto"), rbBruttoNetto), "rbBrutto");
    // The ids 0 for net and 1 for gross are the values eingabeArt returns and nabrechnungstyp
    // selects in the constructor.
    auto* gruppe = new QButtonGroup(rbBruttoNetto);
    gruppe->addButton(rbNetto, 0);
    gruppe->addButton(rbBrutto, 1);
    auto* artReihe = new QHBoxLayout(rbBruttoNetto);
    artReihe->addWidget(rbNetto);
    artReihe->addWidget(rbBrutto);

    auto* imgInfo = benannt(new QLabel(this), "imgInfo");
    imgInfo->setPixmap(ladeIcon(QStringLiteral("INFO")));
    imgInfo->setStyleSheet(QStringLiteral("QLabel { background-color: white; }"));
    m_lblPferd = benannt(new QLabel(this), "lblPferd");
    m_lblWaehrungInfo = benannt(new QLabel(_("Sie können nur die markierte Währung ändern!"), this), "lblWaehrungInfo");
    m_lblWaehrung2 = benannt(new QLabel(this), "lblWaehrung2");
    m_lblEuro = benannt(new QLabel(QStringLiteral("Euro"), this), "lblEuro");

    // Row 2 holds the base currency price and row 3 the Euro price with its arrows. The currency
    // hint spans both rows in columns 3 and 4, and column 4 takes the spare width.
    auto* raster = new QGridLayout;
    raster->addWidget(benannt(new QLabel(_("Bezeichnung"), this), "lblBezeichnung"), 0, 0, Qt::AlignTop);
    raster->addWidget(memoBezeichnung, 0, 1, 1, 4);
    raster->addWidget(benannt(new QLabel(_("Menge", "Anzahl"), this), "lblAnzahl"), 1, 0);
    raster->addWidget(editAnzahl, 1, 1);
    raster->addWidget(UpDown1, 1, 2, Qt::AlignLeft);
    raster->addWidget(m_lblWaehrung2, 2, 0);
    raster->addWidget(editPreis, 2, 1);
    raster->addWidget(m_lblEuro, 3, 0);
    raster->addWidget(editPreisEuro, 3, 1);
    raster->addWidget(UpDown2, 3, 2, Qt::AlignLeft);
    raster->addWidget(m_lblWaehrungInfo, 2, 3, 2, 2);
    raster->addWidget(benannt(new QLabel(_("MwSt"), this), "lblMwSt"), 4, 0);
    auto* satzReihe = new QHBoxLayout;
    satzReihe->addWidget(cmbMwSt);
    satzReihe->addWidget(new QLabel(QStringLiteral("%"), this));
    raster->addLayout(satzReihe, 4, 1);
    raster->addWidget(benannt(new QLabel(_("Dauer (min)"), this), "lblDauer"), 5, 0);
    raster->addWidget(editDauer, 5, 1);
    auto* artPlatz = new QHBoxLayout;
    artPlatz->addWidget(rbBruttoNetto);
    artPlatz->addWidget(imgInfo);
    raster->addLayout(artPlatz, 4, 3, 2, 2);
    raster->setColumnStretch(4, 1);
    m_lblWaehrungInfo->setWordWrap(true);

    btnOk = benannt(new QPushButton(_("OK"), this), "btnOk");
    btnOk->setDefault(true);
    btnQuit = benannt(new QPushButton(_("Abbruch"), this), "btnQuit");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_lblPferd, 1);
    knoepfe->addWidget(btnOk);
    knoepfe->addWidget(btnQuit);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(raster, 1);
    haupt->addLayout(knoepfe);

    // Finishing either price field refills the other one from it.
    connect(editPreis, &QLineEdit::editingFinished, this, &TfrmAuftragPosten::editPreisExit);
    connect(editPreisEuro, &QLineEdit::editingFinished, this, &TfrmAuftragPosten::editPreisEuroExit);
    connect(UpDown1, &TPfeilPaar::geklickt, this, &TfrmAuftragPosten::UpDown1Click);
    connect(UpDown2, &TPfeilPaar::geklickt, this, &TfrmAuftragPosten::UpDown2Click);
    for (QRadioButton* r : {rbNetto, rbBrutto})
        beiUmschaltenAuf(r, [this] { rbBruttoNettoClick(); });
    connect(btnOk, &QPushButton::clicked, this, &TfrmAuftragPosten::btnOkClick);
    // Cancel only rejects the dialog, so nGespeichertID stays 0 and the opener sees that nothing
    // was written.
    connect(btnQuit, &QPushButton::clicked, this, &QDialog::reject);
}

// Called by the constructor, and usable again to reset the dialog. The VAT combo is refilled on
// every call, so any earlier rate choice is lost.
void TfrmAuftragPosten::leereFelder()
{
    fuelleMwStCombo(cmbMwSt);
    memoBezeichnung->clear();
    editPreis->clear();
    editPreisEuro->clear();
    editDauer->clear();
    editAnzahl->setText(QStringLiteral("1"));
}

// If the line is not found, every field keeps its current content. Only the order currency's field
// gets the stored price; showEvent fills the other field from it.
void TfrmAuftragPosten::ladePosten()
{
    const TGespeicherterPosten p = ::ladePosten(*DBase, nPostenID);
    if (!p.vorhanden)
        return;
    memoBezeichnung->setPlainText(mitLf(p.werte.bezeichnung));
    editAnzahl->setText(zahlZuText(p.werte.anzahl));
    preisFeld()->setText(feldBetragText(p.werte.preis, 4));
    editDauer->setText(QString::number(p.werte.dauer));
    waehleMwSt(cmbMwSt, p.werte.mwst);
    // A non-zero header rate of the order replaces the line's own rate in the combo and locks the
    // combo.
    const double festerSatz = festerMwStSatz(*DBase, p.auftragId);
    if (festerSatz != 0.0)
        setzeFesteMwSt(festerSatz);
    // The baseline is taken only after every field is filled: the rate as shown, the price text
    // with the stored value behind it, and the values the fields give now. melden is false, so
    // nothing is reported while loading.
    m_geladenerSatz = mwStAusCombo(cmbMwSt);
    m_gezeigterPreis = TGezeigterPreis{preisFeld()->text(), p.werte.preis};
    m_gezeigteWerte = werteAusFeldern(false);
    // The rate an order of an older database fixes is the order's: the line
    // takes it with the next OK, as a change.
    if (m_gezeigteWerte && festerSatz != 0.0)
        m_gezeigteWerte->mwst = p.werte.mwst;
}

// For a new line m_geladenerSatz stays 0, so any non-zero rate in the combo counts as changed.
bool TfrmAuftragPosten::satzGeaendert() const
{
    return mwStAusCombo(cmbMwSt) != m_geladenerSatz;
}

// Also used by the orders window on a new line, before exec; the disabled combo keeps the user
// from choosing another rate.
void TfrmAuftragPosten::setzeFesteMwSt(double satz)
{
    waehleMwSt(cmbMwSt, satz);
    cmbMwSt->setEnabled(false);
}

// The given caption follows "Pferd, Termin : " in the label beside OK.
void TfrmAuftragPosten::setzePferd(const QString& seite)
{
    m_lblPferd->setText(_("Pferd, Termin") + QStringLiteral(" : ") + seite);
}

int TfrmAuftragPosten::eingabeArt() const
{
    return rbBrutto->isChecked() ? 1 : 0;
}

// nWaehrung 0 chooses the base currency field; any other value chooses the Euro field.
QLineEdit* TfrmAuftragPosten::preisFeld() const
{
    return nWaehrung == 0 ? editPreis : editPreisEuro;
}

// m_gezeigt limits the set-up to the first show, when the opener has already set nWaehrung and
// bearbeiten.
void TfrmAuftragPosten::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (m_gezeigt)
        return;
    m_gezeigt = true;
    // With ZweiteWaehrung 1, only the order currency's field, label and arrows remain visible and
    // enabled, and the hint is hidden.
    if (ZweiteWaehrung == 1) {
        // Only the order's currency can be typed.
        const bool basis = nWaehrung == 0;
        for (QWidget* w : {static_cast<QWidget*>(editPreisEuro), static_cast<QWidget*>(m_lblEuro),
                           static_cast<QWidget*>(UpDown2)})
            w->setVisible(!basis);
        editPreisEuro->setEnabled(!basis);
        editPreis->setVisible(basis);
        editPreis->setEnabled(basis);
        m_lblWaehrung2->setVisible(basis);
        m_lblWaehrungInfo->hide();
    } else if (bearbeiten == 0) {
        preisFeld()->setStyleSheet(kOrderWaehrungStil);
    }
    // The hidden or secondary field is recomputed from the order's field before the cap is read
    // from the Euro field.
    if (nWaehrung == 0)
        editPreisExit();
    else
        editPreisEuroExit();
    const double euro = editPreisEuro->text().trimmed().isEmpty() ? 0 : textZuBetrag(editPreisEuro->text());
    // The cap is twice the Euro price, rounded to 0.05. For example, 12.34 becomes round(246.8) =
    // 247, then 247 / 20 = 12.35, doubled to 24.70. An empty or non-positive price leaves 0,
    // meaning no cap.
    m_hoechsterEuroPreis = euro > 0 ? 2 * std::round(euro * 20) / 20 : 0;
    preisFeld()->setFocus();
}

// Empties the Euro field, then refills it from editPreis through umrechnenInZweitwaehrung.
void TfrmAuftragPosten::editPreisExit()
{
    editPreisEuro->clear();
    umrechnenInZweitwaehrung(editPreis, editPreisEuro, 4);
}

// The mirror of editPreisExit: empties editPreis and refills it from the Euro field.
void TfrmAuftragPosten::editPreisEuroExit()
{
    editPreis->clear();
    umrechnenInErstwaehrung(editPreisEuro, editPreis, 4);
}

// Steps the count by 1 and never goes below 0. Text that does not read as a number counts as 0, so
// pressing up on it gives 1. For example, 3 with down gives 2.
void TfrmAuftragPosten::UpDown1Click(bool hoch)
{
    const QString text = editAnzahl->text().trimmed();
    // An exact "0" with down returns at once and leaves the text as it is.
    if (!hoch && text == QLatin1String("0"))
        return;
    double anzahl = 0;
    anzahl = eingabeAlsZahl(text).value_or(0.0);
    editAnzahl->setText(zahlZuText(qMax(0.0, anzahl + (hoch ? 1 : -1))));
}

// Steps the Euro price by 0.05, then recomputes editPreis from it with the argument 2.
void TfrmAuftragPosten::UpDown2Click(bool hoch)
{
    // An empty field is set to "0" first, even when the following down press then returns without
    // stepping.
    if (editPreisEuro->text().trimmed().isEmpty())
        editPreisEuro->setText(QStringLiteral("0"));
    if (!hoch && editPreisEuro->text().trimmed() == QLatin1String("0"))
        return;
    const double alt = textZuBetrag(editPreisEuro->text());
    double neu = qMax(0.0, alt + (hoch ? 0.05 : -0.05));
    // Only up presses are capped. For example, with a cap of 24.70, up from 24.68 gives 24.73,
    // which is clamped to 24.70. Down presses only stop at 0.
    if (hoch && m_hoechsterEuroPreis > 0)
        neu = qMin(neu, m_hoechsterEuroPreis);
    editPreisEuro->setText(feldBetragText(neu, 2));
    editPreis->clear();
    umrechnenInErstwaehrung(editPreisEuro, editPreis, 2);
}

// eingabeArt is read after the toggle, so brutto is the mode just chosen.
void TfrmAuftragPosten::rbBruttoNettoClick()
{
    QLineEdit* feld = preisFeld();
    const bool brutto = eingabeArt() == 1;
    // While the field still shows the stored line's price unchanged, with the rate unchanged, the
    // price is converted from the stored value rather than from the rounded text. Gross is written
    // with 2 places and net with 4. Updating the remembered text keeps the match for the next
    // toggle and for OK.
    if (stehtFuerGespeichertenPreis(feld->text(), m_gezeigterPreis, satzGeaendert(), false)) {
        // From the stored price, not from the cents shown: OK then keeps it.
        feld->setText(feldBetragText(preisInArt(m_gezeigterPreis->gespeichert, m_geladenerSatz, brutto), brutto ? 2 : 4));
        m_gezeigterPreis->text = feld->text();
        return;
    }
    // Otherwise, the field's own text is converted in place with the combo's current rate.
    const double satz = mwStAusCombo(cmbMwSt);
    if (brutto)
        rechneNettoZuBrutto(feld, feld, false, satz, 2);
    else
        rechneBruttoZuNetto(feld, feld, false, satz, 4);
}

void TfrmAuftragPosten::btnOkClick()
{
    // When only the Euro price was typed, editPreis is filled from it first, so the check for a
    // price below passes.
    if (editPreis->text().trimmed().isEmpty())
        editPreisEuroExit();
    const auto fehlt = [](QWidget* feld, const QString& text) {
        zeigeInfo(text);
        feld->setFocus();
    };
    // The checks run in order: description, count, price. The first empty one gets a message and
    // the focus, and the dialog stays open.
    if (memoBezeichnung->toPlainText().trimmed().isEmpty())
        return fehlt(memoBezeichnung, _("Geben Sie einen Namen ein."));
    if (editAnzahl->text().trimmed().isEmpty())
        return fehlt(editAnzahl, _("Geben Sie eine Anzahl ein."));
    // When editPreis is hidden, because the order is in Euro with ZweiteWaehrung 1, the focus goes
    // to the Euro field.
    if (editPreis->text().trimmed().isEmpty())
        return fehlt(editPreis->isVisible() ? editPreis : editPreisEuro, _("Geben Sie einen Preis ein."));
    // The dialog closes only after a successful save. A failed save leaves all fields as typed,
    // ready for another OK.
    if (speicherePosten())
        accept();
}

std::optional<TPostenWerte> TfrmAuftragPosten::werteAusFeldern(bool melden) const
{
    const auto fehler = [melden](QWidget* feld, const QString& text) -> std::optional<TPostenWerte> {
        if (melden) {
            zeigeInfo(text);
            feld->setFocus();
        }
        return std::nullopt;
    };
    TPostenWerte werte;
    try {
        // A count that does not convert fails with its own message.
        werte.anzahl = eingabeZuZahl(editAnzahl->text());
    } catch (const EConvertError&) {
        return fehler(editAnzahl, _("Geben Sie eine gültige Anzahl ein."));
    }
    const QString dauer = editDauer->text().trimmed();
    bool ganz = true;
    // An empty duration counts as 0 minutes. Text such as "1.5" makes toInt clear ganz, so reading
    // fails.
    werte.dauer = dauer.isEmpty() ? 0 : dauer.toInt(&ganz);
    if (!ganz)
        return fehler(editDauer, _("Geben Sie die Dauer in ganzen Minuten ein."));
    // The rate is taken from the combo even when it is locked to the order's header rate.
    werte.mwst = mwStAusCombo(cmbMwSt);
    try {
        // Only the order's currency is stored; the other field only follows
        // it. The fields keep what the user sees, so a refused save leaves
        // them as typed and a second OK reads them the same way.
        werte.preis = gespeicherterPreis(preisFeld()->text(), werte.mwst, eingabeArt(), m_gezeigterPreis, satzGeaendert());
    } catch (const EConvertError& f) {
        // A price that does not convert reports the converter's own message on the order's price
        // field.
        return fehler(preisFeld(), f.meldung());
    }
    // The text goes through mitCrLf, just as ladePosten passed the stored text through mitLf.
    werte.bezeichnung = mitCrLf(memoBezeichnung->toPlainText());
    return werte;
}

bool TfrmAuftragPosten::speicherePosten()
{
    // A field that does not read has already been reported and focused, so returning false is
    // enough.
    const std::optional<TPostenWerte> gelesen = werteAusFeldern(true);
    if (!gelesen)
        return false;
    const TPostenWerte& werte = *gelesen;
    try {
        if (bearbeiten == 0) {
            // A new line returns its id, which the orders window uses to adopt the horse link of a
            // page without one.
            nGespeichertID = fuegeManuellenPostenHinzu(*DBase, nAuftragID, nPferdVerbindung, werte, bTrotzSperre);
        } else {
            // m_gezeigteWerte is passed as the baseline of what the fields showed; for a line from
            // an older database with a header rate, it holds the line's own stored rate.
            aenderePosten(*DBase, nPostenID, werte, bTrotzSperre, m_gezeigteWerte);
            nGespeichertID = nPostenID;
        }
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return false;
    }
    return true;
}
