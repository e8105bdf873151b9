/*
 * A payment dialog for one order or invoice. It builds its pages in the constructor, and on the
 * first show it loads the order named by sKontext. While loading, m_setzt keeps the change
 * handlers quiet. Every later input updates m_eingabe, and rechne() derives m_betraege from it
 * through berechneZahlung and shows amounts and terms. OK checks the choice and amount with
 * pruefeZahlung, asks about doubtful cases, books with bucheZahlung, sets both global flags and
 * accepts.
 */
#include "ufrmVerbuchen.h"

#include "ufrmAuftrag.h"
#include "uFensterRegister.h"

#include "auftragListeU.h"
#include "uAuftragUiTeile.h"
#include "belegNrU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uI.h"
#include "uKontext.h"
#include "uMwStFelder.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "zahlungskondU.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

// Set to true after a successful booking in btnOKClick; this file never sets them back.
bool bZahlungGebucht = false;
bool bOPZahlungGebucht = false;

namespace {

// A right-aligned amount field, read-only unless nurLesen is false.
QLineEdit* betragsFeld(QWidget* eltern, const char* name, bool nurLesen = true)
{
    auto* feld = benannt(new QLineEdit(eltern), name);
    feld->setReadOnly(nurLesen);
    feld->setAlignment(Qt::AlignRight);
    return feld;
}

}  // namespace

TfrmVerbuchen::TfrmVerbuchen(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmVerbuchen"));
    baueOberflaeche();
    TranslateProperties(this);
    setWindowTitle(_("Zahlungseingang"));
    installiereTastenVorschau(this);
    fuelleZCombo(QStringLiteral("zzahlungsart"), cmbZahlungsart);
    // No payment kind is chosen until ladeAuftrag sets the order's kind.
    cmbZahlungsart->setCurrentIndex(-1);
    fuelleBezahltAuf();
    // Thirteen discount rates in steps of 0.5: i from 0 to 12 gives 0, 0.5 … 6.0. zeigeBedingung
    // restores exactly this list when it finds another count.
    for (int i = 0; i <= 12; ++i)
        cmbSkontoProzent->addItem(zahlZuText(i * 0.5), i * 0.5);
    cmbSkontoProzent->setCurrentIndex(-1);
    // Opens on the "Zahlung" tab; the tab change reaches m_seiten through currentChanged, so the
    // page follows.
    TabSet1->setCurrentIndex(1);
    resize(skaliere(560), sizeHint().height());
    zentriereFormular(this);
}

void TfrmVerbuchen::baueOberflaeche()
{
    lblKopf = benannt(new QLabel(this), "lblKopf");
    QFont fett = lblKopf->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    lblKopf->setFont(fett);

    TabSet1 = benannt(new QTabBar(this), "TabSet1");
    TabSet1->addTab(QStringLiteral("  ") + _("Standard") + QStringLiteral("  "));
    TabSet1->addTab(QStringLiteral("  ") + _("Zahlung") + QStringLiteral("  "));
    m_seiten = new QStackedWidget(this);
    m_seiten->addWidget(baueStandardSeite());
    m_seiten->addWidget(baueZahlungsSeite());
    connect(TabSet1, &QTabBar::currentChanged, m_seiten, &QStackedWidget::setCurrentIndex);

    auto* wahl = benannt(new QGroupBox(this), "grpWahl");
    rbBezahlt = benannt(new QRadioButton(_("bezahlt"), wahl), "rbBezahlt");
    rbVollBezahlt = benannt(new QRadioButton(_("bezahlt + ausgleichen"), wahl), "rbVollBezahlt");
    rbTeilbezahlt = benannt(new QRadioButton(_("teilbezahlt"), wahl), "rbTeilbezahlt");
    auto* wahlReihe = new QHBoxLayout(wahl);
    wahlReihe->addWidget(rbBezahlt);
    wahlReihe->addWidget(rbVollBezahlt);
    wahlReihe->addWidget(rbTeilbezahlt);
    // Choosing "bezahlt" or "bezahlt + ausgleichen" fills the payment field, whose change then
    // recomputes the amounts.
    beiUmschaltenAuf(rbBezahlt, [this] { rbBezahltClick(); });
    beiUmschaltenAuf(rbVollBezahlt, [this] { rbVollBezahltClick(); });
    // "teilbezahlt" only moves the focus to the amount field; the amount is typed in.
    connect(rbTeilbezahlt, &QRadioButton::clicked, this, [this] { editTeilzahlung1->setFocus(); });

    btnRechnung = benannt(new QPushButton(_("&Rechnung"), this), "btnRechnung");
    btnEinstellungen = benannt(new QPushButton(_("Einstellungen"), this), "btnEinstellungen");
    btnRechnung->setToolTip(_("Rechnung drucken"));
    connect(btnRechnung, &QPushButton::clicked, this, &TfrmVerbuchen::btnRechnungClick);
    // The lookup lists of the main menu's "Einstellungen [2]" on the page of the payment kinds.
    connect(btnEinstellungen, &QPushButton::clicked, this,
            [] { fuehreBefehlAus(QStringLiteral("mnuEinstellungen2"), TSeitenKontext{QStringLiteral("0")}.text()); });
    btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnQuit = benannt(new QPushButton(_("Abbruch"), this), "btnQuit");
    // With autoDefault off, none of these buttons becomes the default when focused, so Return in a
    // field presses nothing.
    for (QPushButton* k : {btnRechnung, btnEinstellungen, btnOK, btnQuit})
        k->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnRechnung);
    knoepfe->addWidget(btnEinstellungen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnQuit);
    connect(btnOK, &QPushButton::clicked, this, &TfrmVerbuchen::btnOKClick);
    connect(btnQuit, &QPushButton::clicked, this, [this] {
        // A cancel clears bVollBezahlt before the dialog closes.
        bVollBezahlt = false;
        reject();
    });

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(lblKopf);
    haupt->addWidget(TabSet1);
    haupt->addWidget(m_seiten);
    haupt->addWidget(baueBetraege());
    haupt->addWidget(wahl);
    haupt->addLayout(knoepfe);
}

QWidget* TfrmVerbuchen::baueStandardSeite()
{
    auto* seite = new QWidget(this);
    auto* raster = new QGridLayout(seite);
    lblKunde = benannt(new QLabel(seite), "lblKunde");
    lblRechNr = benannt(new QLabel(seite), "lblRechNr");
    // Values from the database, shown as written.
    lblKunde->setTextFormat(Qt::PlainText);
    lblRechNr->setTextFormat(Qt::PlainText);
    editBelegNr = benannt(new QLineEdit(seite), "editBelegNr");
    btnBelegNr = benannt(new QToolButton(seite), "btnBelegNr");
    btnBelegNr->setText(QStringLiteral("..."));
    btnBelegNr->setToolTip(_("nächste Beleg-Nr."));
    lblBelegAuto = benannt(new QLabel(seite), "lblBelegAuto");
    editKonto = benannt(new QLineEdit(seite), "editKonto");
    btnKonten = benannt(new QToolButton(seite), "btnKonten");
    btnKonten->setText(QStringLiteral("..."));
    connect(btnKonten, &QToolButton::clicked, this, [this] { waehleKontoFuer(editKonto); });
    raster->addWidget(new QLabel(_("Kunde"), seite), 0, 0);
    raster->addWidget(lblKunde, 0, 1, 1, 3);
    raster->addWidget(new QLabel(_("Rechnungs-Nr."), seite), 1, 0);
    raster->addWidget(lblRechNr, 1, 1, 1, 3);
    raster->addWidget(new QLabel(_("Beleg-Nr."), seite), 2, 0);
    raster->addWidget(editBelegNr, 2, 1);
    raster->addWidget(btnBelegNr, 2, 2);
    raster->addWidget(lblBelegAuto, 2, 3);
    raster->addWidget(new QLabel(_("Konto"), seite), 3, 0);
    raster->addWidget(editKonto, 3, 1);
    raster->addWidget(btnKonten, 3, 2);
    raster->setColumnStretch(1, 1);
    connect(btnBelegNr, &QToolButton::clicked, this, [this] {
        try {
            // Gets the next receipt number on request; on an error the message is shown and the
            // field is left unchanged.
            editBelegNr->setText(holeBelegNr(*DBase, QStringLiteral("E"), sBelegPraefixE, nBelegStartE, false));
        } catch (const EFehler& fehler) {
            zeigeFehler(fehler.meldung());
        }
    });
    return seite;
}

QWidget* TfrmVerbuchen::baueZahlungsSeite()
{
    auto* seite = new QWidget(this);
    auto* raster = new QGridLayout(seite);
    editBezahltam = benannt(new QLineEdit(seite), "editBezahltam");
    btnKalender = benannt(new QToolButton(seite), "btnKalender");
    btnKalender->setText(QStringLiteral("..."));
    btnBezahltAm = benannt(new QToolButton(seite), "btnBezahltAm");
    btnBezahltAm->setText(_("heute"));
    btnBezahltAm->setToolTip(_("Arbeitsdatum"));
    cmbZahlungsart = benannt(new QComboBox(seite), "cmbZahlungsart");
    cmbBezahltAuf = benannt(new QComboBox(seite), "cmbBezahltAuf");
    cmbBezahltAuf->setEditable(true);
    raster->addWidget(new QLabel(_("Bezahlt am"), seite), 0, 0);
    raster->addWidget(editBezahltam, 0, 1);
    raster->addWidget(btnKalender, 0, 2);
    raster->addWidget(btnBezahltAm, 0, 3);
    raster->addWidget(new QLabel(_("Zahlungsart"), seite), 1, 0);
    raster->addWidget(cmbZahlungsart, 1, 1, 1, 3);
    raster->addWidget(new QLabel(_("Bezahlt auf"), seite), 2, 0);
    raster->addWidget(cmbBezahltAuf, 2, 1, 1, 3);
    raster->setColumnStretch(1, 1);
    connect(btnKalender, &QToolButton::clicked, this, [this] { waehleDatumInsFeld(editBezahltam, this); });
    connect(btnBezahltAm, &QToolButton::clicked, this, [this] { editBezahltam->setText(tdArbeitsdatum.datumText); });
    // textChanged also fires when the text is set from code; the handler ignores those changes
    // while m_setzt is set.
    connect(editBezahltam, &QLineEdit::textChanged, this, &TfrmVerbuchen::editBezahltamChange);
    // activated fires only on a choice by the user, so setting the kind in ladeAuftrag does not
    // load its terms.
    connect(cmbZahlungsart, &QComboBox::activated, this, &TfrmVerbuchen::cmbZahlungsartChange);
    return seite;
}

QWidget* TfrmVerbuchen::baueBetraege()
{
    auto* kasten = benannt(new QGroupBox(_("Beträge"), this), "grpBetraege");
    auto* raster = new QGridLayout(kasten);
    editRBetrag = betragsFeld(kasten, "editRBetrag");
    editRBetrag1 = betragsFeld(kasten, "editRBetrag1");
    editBezahlt = betragsFeld(kasten, "editBezahlt");
    editBezahlt1 = betragsFeld(kasten, "editBezahlt1");
    editSkonto1 = betragsFeld(kasten, "editSkonto1");
    editMahngebuehr = betragsFeld(kasten, "editMahngebuehr");
    editEndbetrag1 = betragsFeld(kasten, "editEndbetrag1");
    // Only the gross payment can be edited; the hidden editTeilzahlung holds its net value.
    editTeilzahlung1 = betragsFeld(kasten, "editTeilzahlung1", false);
    editTeilzahlung = betragsFeld(kasten, "editTeilzahlung");
    editTeilzahlung->hide();
    editRestBetrag1 = betragsFeld(kasten, "editRestBetrag1");
    chkSkonto = benannt(new QCheckBox(_("Skonto"), kasten), "chkSkonto");
    cmbSkontoProzent = benannt(new QComboBox(kasten), "cmbSkontoProzent");
    lblSkontoProzent = benannt(new QLabel(QStringLiteral("%"), kasten), "lblSkontoProzent");
    lblSkontoBisZum = benannt(new QLabel(kasten), "lblSkontoBisZum");
    QFont fett = editEndbetrag1->font();
    fett.setBold(true);
    editEndbetrag1->setFont(fett);
    editTeilzahlung1->setFont(fett);

    int zeile = 0;
    raster->addWidget(new QLabel(_("netto"), kasten), zeile, 1, Qt::AlignRight);
    raster->addWidget(new QLabel(_("brutto"), kasten), zeile++, 2, Qt::AlignRight);
    raster->addWidget(new QLabel(_("Rechnungsbetrag"), kasten), zeile, 0);
    raster->addWidget(editRBetrag, zeile, 1);
    raster->addWidget(editRBetrag1, zeile++, 2);
    raster->addWidget(new QLabel(_("davon bezahlt"), kasten), zeile, 0);
    raster->addWidget(editBezahlt, zeile, 1);
    raster->addWidget(editBezahlt1, zeile++, 2);
    auto* skontoReihe = new QHBoxLayout;
    skontoReihe->addWidget(chkSkonto);
    skontoReihe->addWidget(cmbSkontoProzent);
    skontoReihe->addWidget(lblSkontoProzent);
    skontoReihe->addStretch(1);
    raster->addLayout(skontoReihe, zeile, 0, 1, 2);
    raster->addWidget(editSkonto1, zeile++, 2);
    raster->addWidget(lblSkontoBisZum, zeile++, 0, 1, 3);
    raster->addWidget(new QLabel(_("Mahngebühr"), kasten), zeile, 0);
    raster->addWidget(editMahngebuehr, zeile++, 2);
    raster->addWidget(new QLabel(_("Endbetrag"), kasten), zeile, 0);
    raster->addWidget(editEndbetrag1, zeile++, 2);
    raster->addWidget(new QLabel(_("Zahlung"), kasten), zeile, 0);
    raster->addWidget(editTeilzahlung, zeile, 1);
    raster->addWidget(editTeilzahlung1, zeile++, 2);
    raster->addWidget(new QLabel(_("Rest"), kasten), zeile, 0);
    raster->addWidget(editRestBetrag1, zeile++, 2);
    raster->setColumnStretch(0, 1);

    // Every change to the payment recomputes the amounts while the user types.
    connect(editTeilzahlung1, &QLineEdit::textChanged, this, &TfrmVerbuchen::editTeilzahlung1Change);
    connect(chkSkonto, &QCheckBox::clicked, this, &TfrmVerbuchen::chkSkontoClick);
    connect(cmbSkontoProzent, &QComboBox::activated, this, &TfrmVerbuchen::cmbSkontoProzentChange);
    return kasten;
}

void TfrmVerbuchen::fuelleBezahltAuf()
{
    cmbBezahltAuf->clear();
    cmbBezahltAuf->addItems(bezahltAufVorschlaege(*DBase));
    // The suggestions are offered, but none is preselected.
    cmbBezahltAuf->setCurrentIndex(-1);
}

void TfrmVerbuchen::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // The order is loaded on the first show only, so sKontext is read then and not at
    // construction; later shows only move the focus back to the payment.
    if (!m_geladen)
        ladeAuftrag();
    editTeilzahlung1->setFocus();
}

// ---- Loading --------------------------------------------------------------------------

void TfrmVerbuchen::btnRechnungClick()
{
    // Without the orders window there is nothing to print.
    if (!frmAuftrag)
        return;
    frmAuftrag->druckeAuswahl();
    // A printed invoice got its number: the dialog shows it.
    ladeAuftrag();
}

void TfrmVerbuchen::ladeAuftrag()
{
    // m_setzt stays set until loading is done, including the early return, so the programmatic
    // field changes do not reach m_eingabe.
    m_geladen = true;
    m_setzt = true;
    // The invoice is printed from the orders window's selection; from the
    // open items there is none.
    const TKontext kontext = TKontext::ausText(sKontext);
    const bool vorgang = kontext.art == TKontextArt::Vorgang;
    btnRechnung->setEnabled(vorgang && kontext.id > 0 && frmAuftrag);
    // Other kinds of context pass 0 instead of their id.
    const qint64 id = vorgang || kontext.art == TKontextArt::Mahnung ? kontext.id : 0;
    m_auftrag = ladeZahlungsAuftrag(*DBase, id);
    if (!m_auftrag.vorhanden) {
        m_setzt = false;
        return;
    }
    // Currency 0 shows the base currency; any other value shows "Euro".
    m_waehrung = m_auftrag.waehrung == 0 ? Basiswaehrung : QStringLiteral("Euro");
    zeigeBetrag(editRBetrag, m_auftrag.netto);
    zeigeBetrag(editRBetrag1, m_auftrag.rechnungsbetrag);
    editBezahltam->setText(tagText(m_auftrag.bezahltam));
    // findData gives -1 for a kind that is not in the list, which leaves no kind chosen.
    cmbZahlungsart->setCurrentIndex(m_auftrag.bezahltwie != 0 ? cmbZahlungsart->findData(m_auftrag.bezahltwie) : -1);
    cmbBezahltAuf->setCurrentText(m_auftrag.bezahltwo);
    m_eingabe = eingabeAusAuftrag(m_auftrag);
    chkSkonto->setChecked(m_eingabe.skontoAn);
    editKonto->setText(m_auftrag.konto != 0 ? QString::number(m_auftrag.konto) : QString());
    lblKunde->setText(m_auftrag.kunde);

    QFont schmal = lblRechNr->font();
    // abgerechnet 1 is handled as a cash sale. There is no invoice number, and the receipt number
    // comes from the order or, with nBelegAuto set, a new one is drawn. Other values show the
    // invoice number or a hint; -1 names the invoice in the header.
    if (m_auftrag.abgerechnet == 1) {
        lblRechNr->setText(QStringLiteral("-"));
        lblKopf->setText(_("Barzahlung(s-Vorgang)"));
        if (!m_auftrag.rechnungsnr.isEmpty())
            editBelegNr->setText(m_auftrag.rechnungsnr);
        else if (nBelegAuto)
            editBelegNr->setText(holeBelegNr(*DBase, QStringLiteral("E"), sBelegPraefixE, nBelegStartE, false));
    } else {
        if (m_auftrag.rechnungsnr.isEmpty()) {
            lblRechNr->setText(_("wird bei Rechnungsdruck erstellt"));
            // The long hint text is set in a narrower font.
            schmal.setStretch(QFont::SemiCondensed);
        } else {
            lblRechNr->setText(m_auftrag.rechnungsnr);
        }
        editBelegNr->setText(QStringLiteral("-"));
        lblKopf->setText(m_auftrag.abgerechnet == -1 ? formatiere(_("Rechnung %s buchen"), {m_auftrag.rechnungsnr})
                                                     : _("Vorgang buchen"));
    }
    lblRechNr->setFont(schmal);
    lblBelegAuto->setText(nBelegAuto ? _("(auto)") : _("auto aus"));
    // Setting rbBezahlt runs rbBezahltClick, which writes 0,00 into the payment; the handler
    // ignores it because m_setzt is set. With neither case, no choice is checked, and OK asks for
    // one.
    if (m_auftrag.istBezahlt)
        rbBezahlt->setChecked(true);
    else if (m_auftrag.bezahlt != 0)
        rbTeilbezahlt->setChecked(true);
    // The net paid amount is the gross divided by faktor(): with a fixed rate of 19, a gross of
    // 119.00 shows 100.00.
    zeigeBetrag(editBezahlt, inCent(ausCent(m_auftrag.bezahlt) / faktor()));
    zeigeBetrag(editBezahlt1, m_auftrag.bezahlt);
    rechne();
    m_setzt = false;
}

double TfrmVerbuchen::faktor() const
{
    // With a fixed VAT rate the factor is 1 + rate/100, e.g. 1.19 for 19; otherwise it is 1, and
    // net equals gross.
    return m_auftrag.festeMwSt ? 1.0 + m_auftrag.festerSatz / 100.0 : 1.0;
}

void TfrmVerbuchen::zeigeBetrag(QLineEdit* feld, TCent betrag)
{
    // Amounts are shown with two decimals.
    feld->setText(feldBetragText(ausCent(betrag), 2));
}

// ---- Computing -------------------------------------------------------------------------

void TfrmVerbuchen::rechne()
{
    // Before an order is loaded, nothing is computed. The discount is shown as an absolute amount,
    // whether it is a discount or a charge.
    if (!m_auftrag.vorhanden)
        return;
    m_betraege = berechneZahlung(m_auftrag, m_eingabe);
    zeigeBetrag(editSkonto1, std::abs(m_betraege.skonto));
    zeigeBetrag(editMahngebuehr, m_auftrag.mahngebuehr);
    zeigeBetrag(editEndbetrag1, m_betraege.endbetrag);
    zeigeBetrag(editRestBetrag1, m_betraege.rest);
    zeigeBedingung();
}

void TfrmVerbuchen::zeigeBedingung()
{
    // The rate box and the deadline line show only while the checkbox is on; with a credit the
    // checkbox reads "Kredit".
    const bool an = chkSkonto->isChecked();
    cmbSkontoProzent->setVisible(an);
    lblSkontoProzent->setVisible(an);
    lblSkontoBisZum->setVisible(an);
    const TBedingungsArt art = m_betraege.art;
    const bool kredit = art == TBedingungsArt::Kredit;
    chkSkonto->setText(kredit ? _("Kredit") : _("Skonto"));
    {
        // Signals are blocked, so rebuilding or repositioning the box starts no handler.
        const QSignalBlocker sperre(cmbSkontoProzent);
        // A fixed amount replaces the rate list with that single amount and the unit "Euro".
        // cmbSkontoProzentChange then ignores the box.
        if (m_eingabe.festerBetrag != 0.0) {
            cmbSkontoProzent->clear();
            cmbSkontoProzent->addItem(zahlZuText(std::abs(m_eingabe.festerBetrag)));
            cmbSkontoProzent->setCurrentIndex(0);
            lblSkontoProzent->setText(QStringLiteral("Euro"));
        } else {
            if (cmbSkontoProzent->count() != 13) {
                cmbSkontoProzent->clear();
                for (int i = 0; i <= 12; ++i)
                    cmbSkontoProzent->addItem(zahlZuText(i * 0.5), i * 0.5);
            }
            // The absolute rate is looked up as text: a credit of -2.5 selects the 2.5 entry. A
            // rate off the 0.5 grid finds nothing and shows no entry.
            cmbSkontoProzent->setCurrentIndex(cmbSkontoProzent->findText(zahlZuText(std::abs(m_eingabe.prozent))));
            lblSkontoProzent->setText(QStringLiteral("%"));
        }
    }
    QString text;
    QString farbe = QStringLiteral("black");
    // Without terms, or with tage -1, the line reads "sofort"; only a discount with tage -1 turns
    // green.
    if (art == TBedingungsArt::Keine) {
        text = _("sofort");
    } else if (m_auftrag.tage == -1) {
        text = _("sofort");
        farbe = kredit ? QStringLiteral("black") : QStringLiteral("green");
    } else {
        // "%f" is replaced with "%.2f" after translation, so the translated templates keep a plain
        // %f and the amount is shown with two decimals.
        const QString vorlage = (kredit ? _("%f %s Aufschlag ab dem %s") : _("%f %s Abschlag bis zum %s"))
                                    .replace(QLatin1String("%f"), QLatin1String("%.2f"));
        text = formatiere(vorlage, {ausCent(std::abs(m_betraege.bedingung)), m_waehrung, datumZuText(m_betraege.frist)});
        if (kredit)
            farbe = m_betraege.fristEingehalten ? QStringLiteral("black") : QStringLiteral("red");
        else
            farbe = m_betraege.fristEingehalten ? QStringLiteral("green") : QStringLiteral("grey");
    }
    lblSkontoBisZum->setText(text);
    lblSkontoBisZum->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(farbe));
}

// ---- Handlers -------------------------------------------------------------------------

void TfrmVerbuchen::editTeilzahlung1Change()
{
    // Changes made during loading are ignored. A lone "-" is a negative amount still being typed,
    // and it changes nothing.
    if (m_setzt)
        return;
    const QString text = editTeilzahlung1->text().trimmed();
    if (text == QLatin1String("-"))
        return;
    double betrag = 0;
    // An empty field counts as a payment of 0.
    if (!text.isEmpty()) {
        try {
            betrag = textZuBetrag(text);
        } catch (const EConvertError&) {
            // Half a currency name ("12 EU") is no amount yet: OK says what is wrong.
            return;
        }
    }
    m_eingabe.zahlung = inCent(betrag);
    const QSignalBlocker sperre(editTeilzahlung);
    // The hidden net field gets gross divided by faktor() with four decimals, set without signals.
    editTeilzahlung->setText(feldBetragText(betrag / faktor(), 4));
    rechne();
}

void TfrmVerbuchen::chkSkontoClick()
{
    // The checkbox state goes straight into the input, and the amounts are recomputed.
    m_eingabe.skontoAn = chkSkonto->isChecked();
    rechne();
}

void TfrmVerbuchen::cmbSkontoProzentChange()
{
    // A fixed amount is not a rate, so a choice in the box is ignored then.
    if (m_eingabe.festerBetrag != 0.0)
        return;
    const double wert = cmbSkontoProzent->currentData().toDouble();
    // With a credit the rate is stored as negative: choosing 2.0 stores -2.0.
    m_eingabe.prozent = m_betraege.art == TBedingungsArt::Kredit ? -wert : wert;
    rechne();
}

void TfrmVerbuchen::cmbZahlungsartChange()
{
    // A billed invoice keeps its printed terms; the kind is read when booking.
    if (!zahlungsartBringtBedingung(m_auftrag))
        return;
    // Loads the terms of the chosen payment kind.
    const TZahlungskond k =
        ladeZahlungskond(*DBase, cmbZahlungsart->currentData().toInt(), TKondQuelle::Zahlungsart);
    // The terms count only when some field is set. Without them, tage becomes -1 (shown as
    // "sofort") and the rate 0, which turns the discount off.
    const bool hatZeile = !k.text.isEmpty() || k.tage != 0 || k.prozent != 0.0 || k.betrag != 0.0;
    m_auftrag.tage = hatZeile ? k.tage : -1;
    m_eingabe.prozent = hatZeile ? k.prozent : 0.0;
    m_eingabe.skontoAn = m_eingabe.prozent != 0.0;
    m_eingabe.art = bedingungsArt(0, m_eingabe.prozent);
    chkSkonto->setChecked(m_eingabe.skontoAn);
    rechne();
}

void TfrmVerbuchen::editBezahltamChange()
{
    // An empty date is ignored; an unreadable one sets the payment date to 0 before recomputing.
    if (m_setzt || editBezahltam->text().trimmed().isEmpty())
        return;
    try {
        m_eingabe.zahlungsdatum = datumTextZuTagesnummer(editBezahltam->text());
    } catch (const EConvertError&) {
        m_eingabe.zahlungsdatum = 0;
    }
    rechne();
}

void TfrmVerbuchen::rbBezahltClick()
{
    // Sets the payment to 0,00; the field change then recomputes the amounts.
    editTeilzahlung1->setText(feldBetragText(0, 2));
}

void TfrmVerbuchen::rbVollBezahltClick()
{
    // Fills in the amount that ausgleichsBetrag derives from the order and the current input.
    editTeilzahlung1->setText(feldBetragText(ausCent(ausgleichsBetrag(m_auftrag, m_eingabe)), 2));
}

QString TfrmVerbuchen::restOffenFrage(TZahlungsWahl wahl) const
{
    // The remaining amount comes from the last rechne().
    QString frage = _("Es bleiben %1 offen. Trotzdem als bezahlt buchen?").arg(betragZuText(m_betraege.rest));
    // "bezahlt" set the payment to 0,00: say what books the amount.
    if (wahl == TZahlungsWahl::Bezahlt && m_eingabe.zahlung == 0)
        frage += QStringLiteral("\n\n") +
                 _("„bezahlt“ setzt die Zahlung auf 0,00. Den Betrag bucht „bezahlt + ausgleichen“, "
                   "oder geben Sie ihn nach der Wahl „bezahlt“ ein.");
    return frage;
}

void TfrmVerbuchen::btnOKClick()
{
    // If no choice is checked, wahl stays Keine, which pruefeZahlung reports as KeineWahl.
    TZahlungsWahl wahl = TZahlungsWahl::Keine;
    if (rbBezahlt->isChecked())
        wahl = TZahlungsWahl::Bezahlt;
    else if (rbVollBezahlt->isChecked())
        wahl = TZahlungsWahl::Ausgleichen;
    else if (rbTeilbezahlt->isChecked())
        wahl = TZahlungsWahl::Teilbezahlt;
    // An unreadable amount is reported and focused, and nothing is booked; an empty field books a
    // payment of 0.
    const bool leer = editTeilzahlung1->text().trimmed().isEmpty();
    if (!leer) {
        try {
            m_eingabe.zahlung = inCent(textZuBetrag(editTeilzahlung1->text()));
        } catch (const EConvertError& fehler) {
            zeigeInfo(fehler.meldung() + QLatin1Char('\n') + _("Geben Sie einen gültigen Betrag ein!"));
            editTeilzahlung1->setFocus();
            return;
        }
    } else {
        m_eingabe.zahlung = 0;
    }
    // The amounts are recomputed with the final payment before they are checked.
    rechne();
    // The first switch stops at hard faults. Next comes the question about a negative payment. The
    // second switch then asks about a payment over the invoice value or an amount left open.
    const TZahlungsPruefung pruefung = pruefeZahlung(wahl, leer, m_betraege, m_eingabe.zahlung);
    switch (pruefung) {
    case TZahlungsPruefung::KeineWahl:
        zeigeInfo(_("Geben Sie zuerst ein, ob \"teilbezahlt\" oder \"bezahlt\" (und ausgeglichen)!"));
        return;
    case TZahlungsPruefung::BetragFehlt:
        editTeilzahlung1->setFocus();
        zeigeInfo(_("Geben Sie einen Betrag ein!"));
        return;
    default:
        break;
    }
    // Asks only when the payment would raise the open amount, i.e. mehr is greater than 0.
    if (const TCent mehr = erhoehtOffenenBetrag(m_betraege, m_eingabe.zahlung);
        mehr > 0 && !frageJaNein(_("Eine negative Zahlung erhöht den offenen Betrag um %1. Trotzdem buchen?")
                                     .arg(betragZuText(mehr))))
        return;
    switch (pruefung) {
    case TZahlungsPruefung::UeberRechnungswert:
        if (!frageJaNein(_("Dieser Betrag übersteigt den Rechnungswert! Trotzdem buchen?")))
            return;
        break;
    case TZahlungsPruefung::RestOffen:
        if (!frageJaNein(restOffenFrage(wahl)))
            return;
        break;
    default:
        break;
    }
    // Only "bezahlt" sets bVollBezahlt; "bezahlt + ausgleichen" leaves it false.
    bVollBezahlt = wahl == TZahlungsWahl::Bezahlt;
    TZahlungsBuchung buchung;
    buchung.wahl = wahl;
    buchung.betragLeer = leer;
    buchung.eingabe = m_eingabe;
    try {
        buchung.bezahltam = tagAusEingabe(editBezahltam->text());
        const QString konto = editKonto->text().trimmed();
        bool ok = true;
        // An empty account books 0; an unreadable one is passed to keinGueltigerIntegerwert.
        buchung.konto = konto.isEmpty() ? 0 : konto.toInt(&ok);
        if (!ok)
            keinGueltigerIntegerwert(konto);
        // With no kind chosen, 0 is booked.
        buchung.bezahltwie = cmbZahlungsart->currentIndex() < 0 ? 0 : cmbZahlungsart->currentData().toInt();
        buchung.bezahltwo = cmbBezahltAuf->currentText();
        bucheZahlung(*DBase, m_auftrag, buchung);
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }
    // The flags are set only after bucheZahlung has returned.
    bZahlungGebucht = true;
    bOPZahlungGebucht = true;
    accept();
}
