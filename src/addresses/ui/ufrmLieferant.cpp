/*
 * Builds the supplier master window and moves one supplier's data between its widgets and the
 * database. The window is a searchable list next to a detail panel with address and contact groups
 * and tabs. The constructor builds the list, then the detail, and fills both, so every widget
 * pointer exists before any data arrives. ladeDatensatz clears everything through leereDetail and
 * then fills the widgets from ladeLieferant. sammleFelder reads the widgets back into a
 * TLieferantFelder, which speichereLieferant hands to the database together with m_gezeigt.
 * nAktLieferant (the current id) and bDatensatzVorhanden are the shared state that notes, links,
 * deletion and saving all read.
 */
#include "ufrmLieferant.h"

#include "uDB.h"
#include "uDruckAnfrage.h"
#include "besitzerKontaktU.h"
#include "plzBlzU.h"
#include "uAllgemein.h"
#include "uBankFelder.h"
#include "uBefehlsLeiste.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFormat.h"
#include "uGespeicherteAuswahl.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uI.h"
#include "uKarte.h"
#include "uKontext.h"
#include "uListenModell.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"
#include "uSchema.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Guarded pointer to the open window. QPointer turns it back to null when the window is deleted,
// so callers can test it before use.
QPointer<TfrmLieferant> frmLieferant;

namespace {

// Help topic handed to the base window by the constructor.
constexpr int kHilfeThemaLieferant = 36;

// A field with its "@" or "www" button.
QWidget* mitKnopf(QLineEdit* edit, QPushButton* knopf)
{
    // The row takes the edit's parent. Adding the edit to the row's layout then reparents the edit
    // into the row.
    auto* zeile = new QWidget(edit->parentWidget());
    auto* l = new QHBoxLayout(zeile);
    l->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 lets the edit take all extra width while the button keeps its own size.
    l->addWidget(edit, 1);
    // Keeps the button from becoming the default button that Return would press.
    knopf->setAutoDefault(false);
    l->addWidget(knopf);
    return zeile;
}

// The quarter hours of the day; the "to" list ends with midnight.
void fuelleZeiten(QComboBox* combo, bool mitMitternacht)
{
    // Both lists get the same quarter hours in the same order, so an index means the same time in
    // either list except for the extra last entry.
    for (const QString& zeit : aViertelstunden)
        combo->addItem(zeit);
    if (mitMitternacht)
        combo->addItem(QStringLiteral("00:00"));
    // No time is shown until one is loaded or chosen; sammleFelder stores index -1 as an empty
    // text.
    combo->setCurrentIndex(-1);
}

// "00:00" in the "to" list is the midnight at its end. A stored text the
// list lacks (no quarter hour) is shown as it is stored.
void zeigeZeit(QComboBox* combo, const QString& zeit)
{
    // Runs before the count is read, so the midnight test below sees the list as fuelleZeiten
    // built it.
    entferneGespeichertenEintrag(combo);
    // Only the "to" list is longer than aViertelstunden. With N quarter hours, cmbBis has N+1
    // entries and "00:00" selects index N; cmbVon has N entries and selects index 0.
    const int mitternacht = combo->count() > int(aViertelstunden.size()) ? combo->count() - 1 : 0;
    if (zeit.isEmpty())
        combo->setCurrentIndex(-1);
    else if (zeit == QLatin1String("00:00"))
        combo->setCurrentIndex(mitternacht);
    else
        waehleGespeichertenText(combo, zeit);
}

}  // namespace

TfrmLieferant::TfrmLieferant(QWidget* parent)
    : TStammFenster(parent, QStringLiteral("frmLieferant"), sTabWort, kHilfeThemaLieferant)
{
    // The list is built before the detail, and ordneAn needs both plus the stored column settings
    // for "lieferant".
    const TSuchListe suchListe = baueListe();
    QWidget* pnlDetail = baueDetail();
    ordneAn(suchListe, pnlDetail, spaltenVon(QStringLiteral("lieferant")));
    schliesseAufbauAb(714, 430);
    // Fills salutations only now, because cmbAnrede is created inside baueDetail.
    fuelleAnreden(cmbAnrede);
    fuelleListe();
    folgeGespeichertemStand({QStringLiteral("lieferant"), QStringLiteral("notizen")});
}

TfrmLieferant::~TfrmLieferant() = default;

TStammFenster::TSuchListe TfrmLieferant::baueListe()
{
    const TSuchListe suchListe = baueSuchListe("lstvLieferant");
    lstvLieferant = suchListe.liste;
    // Each entry gives a title, a width, an alignment and a field name. The ID column has width 0,
    // so it stays in the list but takes no space.
    lstvLieferant->setzeSpalten({{QStringLiteral("Name"), 150, Qt::AlignLeft, QStringLiteral("name")},
                                 {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                                 {QStringLiteral("Straße"), 120, Qt::AlignLeft, QStringLiteral("strasse")},
                                 {QStringLiteral("PLZ"), 60, Qt::AlignLeft, QStringLiteral("plz")},
                                 {QStringLiteral("Ort"), 100, Qt::AlignLeft, QStringLiteral("ort")},
                                 {QStringLiteral("Ansprechpartner"), 100, Qt::AlignLeft, QStringLiteral("ansprechpartner")}});
    // A cell's look depends only on its row and column through listenBandFarbe; the table argument
    // is ignored.
    lstvLieferant->modell()->setzeZellRegel([](const TDBTable&, int zeile, int spalte, int rolle) {
        return listenBandFarbe(zeile, spalte, false, rolle);
    });
    return suchListe;
}

// The left column stacks the address and contact groups, and the right column holds the tabs. Both
// halves get stretch 1 and so share the width equally.
QWidget* TfrmLieferant::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    baueNamensFeld(panel, lblName, editName);
    feld(panel, editZusatz, "editZusatz");
    feld(panel, editStrasse, "editStrasse");
    feld(panel, editPLZ, "editPLZ");
    // A postcode whole, however narrow the town beside it leaves the row.
    editPLZ->setFixedWidth(editPLZ->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    cmbOrt = neueOrtAuswahl(panel);
    // editingFinished fires on Return or on leaving the field, and fuelleOrtZurPLZ then fills the
    // town box for the typed postcode.
    connect(editPLZ, &QLineEdit::editingFinished, this, [this] { fuelleOrtZurPLZ(editPLZ, cmbOrt); });
    auto* btnKarte = benannt(new QPushButton(_("Karte"), panel), "btnKarte");
    btnKarte->setAutoDefault(false);
    // The map is asked for town and street only, not the postcode.
    connect(btnKarte, &QPushButton::clicked, this, [this] { zeigeKarte(cmbOrt->currentText(), editStrasse->text()); });
    // Grey hint showing the state of the PLZAuto setting.
    auto* lblPLZAuto = benannt(new QLabel(autoText(PLZAuto), panel), "lblPLZAuto");
    lblPLZAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));

    auto* adresse = benannt(new QGroupBox(_("Anschrift"), panel), "grpAnschrift");
    auto* a = new QGridLayout(adresse);
    a->addWidget(lblName, 0, 0);
    a->addWidget(editName, 0, 1, 1, 3);
    a->addWidget(new QLabel(_("Zusatz"), adresse), 1, 0);
    a->addWidget(editZusatz, 1, 1, 1, 3);
    a->addWidget(new QLabel(_("Straße"), adresse), 2, 0);
    a->addWidget(editStrasse, 2, 1, 1, 3);
    a->addWidget(new QLabel(_("PLZ / Ort"), adresse), 3, 0);
    a->addWidget(editPLZ, 3, 1);
    a->addWidget(cmbOrt, 3, 2);
    a->addWidget(lblPLZAuto, 3, 3);
    a->addWidget(btnKarte, 4, 3);
    a->setColumnStretch(2, 1);

    cmbAnrede = benannt(new QComboBox(panel), "cmbAnrede");
    // Editable, so a salutation not in the list can be typed and is saved as typed.
    cmbAnrede->setEditable(true);
    vervollstaendigeGetippteAnrede(cmbAnrede);
    feld(panel, editAnsprechpartner, "editAnsprechpartner");
    feld(panel, editATelefon, "editATelefon");
    feld(panel, editAHandy, "editAHandy");
    feld(panel, editAEmail, "editAEmail");
    auto* btnAEmail = benannt(new QPushButton(QStringLiteral("@"), panel), "btnAEmail");
    connect(btnAEmail, &QPushButton::clicked, this, [this] { pruefeEMail(editAEmail->text(), {}, {}); });
    cmbVon = benannt(new QComboBox(panel), "cmbVon");
    cmbBis = benannt(new QComboBox(panel), "cmbBis");
    fuelleZeiten(cmbVon, false);
    // Only the "to" list ends with midnight; see zeigeZeit for how "00:00" is told apart.
    fuelleZeiten(cmbBis, true);
    auto* kontakt = benannt(new QGroupBox(_("Ansprechpartner"), panel), "grpAnsprechpartner");
    auto* k = new QGridLayout(kontakt);
    k->addWidget(new QLabel(_("Anrede"), kontakt), 0, 0);
    k->addWidget(cmbAnrede, 0, 1, 1, 4);
    k->addWidget(new QLabel(_("Name"), kontakt), 1, 0);
    k->addWidget(editAnsprechpartner, 1, 1, 1, 4);
    k->addWidget(new QLabel(_("Telefon"), kontakt), 2, 0);
    k->addWidget(editATelefon, 2, 1, 1, 4);
    k->addWidget(new QLabel(_("Tel. mobil"), kontakt), 3, 0);
    k->addWidget(editAHandy, 3, 1, 1, 4);
    k->addWidget(new QLabel(_("e-Mail"), kontakt), 4, 0);
    // The e-mail edit already has panel as its parent here, so the button row is created on panel
    // as well.
    k->addWidget(mitKnopf(editAEmail, btnAEmail), 4, 1, 1, 4);
    k->addWidget(new QLabel(_("Erreichbar"), kontakt), 5, 0);
    k->addWidget(cmbVon, 5, 1);
    k->addWidget(new QLabel(_("bis"), kontakt), 5, 2, Qt::AlignRight);
    k->addWidget(cmbBis, 5, 3);
    k->addWidget(new QLabel(_("nach Uhrzeit", "Uhr"), kontakt), 5, 4);
    k->setColumnStretch(1, 1);
    k->setColumnStretch(3, 1);

    pcLieferant = benannt(new QTabWidget(panel), "pcLieferant");
    pcLieferant->addTab(baueSeiteInfo(), _("Tel./Info"));
    pcLieferant->addTab(baueSeiteZahlung(), _("Zahlungsbed."));
    pcLieferant->addTab(baueSeiteBank(), _("Bank"));
    pcLieferant->addTab(baueSeiteFibu(), _("FiBu"));
    // Notes key off the id only while bDatensatzVorhanden says a stored supplier is shown;
    // otherwise the page gets 0, so an unsaved supplier's notes never attach to an earlier id.
    m_notizen = new TNotizSeite(pcLieferant, QLatin1String(sNotizLieferant), "Lieferant", QStringLiteral("N"),
                                [this] { return bDatensatzVorhanden ? nAktLieferant : 0; });
    pcLieferant->addTab(m_notizen, _("Notizen"));

    auto* links = new QVBoxLayout;
    links->addWidget(adresse);
    links->addWidget(kontakt);
    links->addStretch(1);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addLayout(links, 1);
    layout->addWidget(pcLieferant, 1);
    return panel;
}

QWidget* TfrmLieferant::baueSeiteInfo()
{
    auto* seite = benannt(new QWidget(pcLieferant), "tabInfo");
    feld(seite, editTelefon, "editTelefon");
    feld(seite, editFax, "editFax");
    feld(seite, editURL, "editURL");
    feld(seite, editEmail, "editEmail");
    auto* btnWWW = benannt(new QPushButton(QStringLiteral("www"), seite), "btnWWW");
    connect(btnWWW, &QPushButton::clicked, this, [this] {
        // Surrounding spaces are dropped before the empty check, so a field holding only blanks
        // counts as empty.
        const QString text = editURL->text().trimmed();
        if (text.isEmpty()) {
            zeigeInfo(_("Keine Web-Adresse angegeben"));
            return;
        }
        // webLink turns the typed text into a link, and an invalid result is reported along with
        // the text.
        const QUrl link = webLink(text);
        if (!link.isValid())
            zeigeInfo(_("Keine gültige Web-Adresse:") + QLatin1Char(' ') + text);
        else
            zeigeWebseite(link);
    });
    auto* btnEmail = benannt(new QPushButton(QStringLiteral("@"), seite), "btnEmail");
    connect(btnEmail, &QPushButton::clicked, this, [this] { pruefeEMail(editEmail->text(), {}, {}); });
    auto* f = new QFormLayout(seite);
    f->addRow(_("Telefon"), editTelefon);
    f->addRow(_("Fax"), editFax);
    f->addRow(_("Internet"), mitKnopf(editURL, btnWWW));
    f->addRow(_("e-Mail"), mitKnopf(editEmail, btnEmail));
    return seite;
}

QWidget* TfrmLieferant::baueSeiteZahlung()
{
    auto* seite = benannt(new QWidget(pcLieferant), "tabZahlung");
    feld(seite, editZahlungsbed, "editZahlungsbed");
    feld(seite, editZahlungsweise, "editZahlungsweise");
    editSkonto = benannt(new QDoubleSpinBox(seite), "editSkonto");
    // A percentage from 0 to 100 in steps of 0.5, for example 2.5.
    editSkonto->setRange(0, 100);
    editSkonto->setSingleStep(0.5);
    editSkonto->setSuffix(QStringLiteral(" %"));
    // The settings' decimal separator, not the language's ("2,5 %").
    editSkonto->setLocale(systemLocale());
    editSkontoTage = benannt(new QSpinBox(seite), "editSkontoTage");
    // Discount days are limited to 0 through 365.
    editSkontoTage->setRange(0, 365);
    auto* f = new QFormLayout(seite);
    f->addRow(_("Zahlungsbedingung"), editZahlungsbed);
    f->addRow(_("Zahlungsweise"), editZahlungsweise);
    f->addRow(_("Skonto"), editSkonto);
    f->addRow(_("Skonto-Tage"), editSkontoTage);
    return seite;
}

QWidget* TfrmLieferant::baueSeiteBank()
{
    auto* seite = benannt(new QWidget(pcLieferant), "tabBank");
    feld(seite, editBLZ, "editBLZ");
    feld(seite, editBank, "editBank");
    feld(seite, editBIC, "editBIC");
    feld(seite, editKontoNr, "editKontoNr");
    feld(seite, editIBAN, "editIBAN");
    auto* btnIBAN = benannt(new QPushButton(_("< BIC / IBAN"), seite), "btnIBAN");
    btnIBAN->setAutoDefault(false);
    shpIBAN = benannt(new QFrame(seite), "shpIBAN");
    // A small scaled box beside the IBAN, handed to TBankFelder with the edits.
    shpIBAN->setFixedSize(skaliere(12), skaliere(12));
    shpIBAN->setFrameShape(QFrame::Box);
    // TBankFelder works on the bank edits and the IBAN box, looks banks up with
    // sucheBankNameUndBIC, and gets the BLZAuto setting as a flag. The window is its parent and
    // owns it.
    m_bank = new TBankFelder({editBLZ, editBank, editBIC, editKontoNr, editIBAN, shpIBAN}, sucheBankNameUndBIC,
                             BLZAuto == 1, this);
    // The button is wired straight to TBankFelder::bicUndIban; the window adds no logic of its
    // own.
    connect(btnIBAN, &QPushButton::clicked, m_bank, &TBankFelder::bicUndIban);
    auto* lblBLZAuto = benannt(new QLabel(autoText(BLZAuto), seite), "lblBLZAuto");
    lblBLZAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    auto* b = new QGridLayout(seite);
    b->addWidget(new QLabel(_("BLZ"), seite), 0, 0);
    b->addWidget(editBLZ, 0, 1);
    b->addWidget(lblBLZAuto, 0, 2);
    b->addWidget(new QLabel(_("Bank"), seite), 1, 0);
    b->addWidget(editBank, 1, 1, 1, 3);
    b->addWidget(new QLabel(_("BIC"), seite), 2, 0);
    b->addWidget(editBIC, 2, 1, 1, 3);
    b->addWidget(new QLabel(_("Konto-Nr."), seite), 3, 0);
    b->addWidget(editKontoNr, 3, 1, 1, 3);
    b->addWidget(btnIBAN, 4, 0);
    b->addWidget(editIBAN, 4, 1, 1, 2);
    b->addWidget(shpIBAN, 4, 3);
    b->setColumnStretch(1, 1);
    b->setRowStretch(5, 1);
    return seite;
}

QWidget* TfrmLieferant::baueSeiteFibu()
{
    auto* seite = benannt(new QWidget(pcLieferant), "tabFibu");
    feld(seite, editKreditorNr, "editKreditorNr");
    // Drawn numbers are this computer's and not typed.
    editKreditorNr->setReadOnly(AutoKreditor == 1);
    // The label text follows the same AutoKreditor test as the read-only state above, so the two
    // never disagree.
    auto* lblAuto = benannt(new QLabel(AutoKreditor == 1 ? _("(auto)") : _("auto aus"), seite), "lblKreditorAuto");
    lblAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    auto* g = new QGridLayout(seite);
    g->addWidget(new QLabel(_("Kreditor-Nr."), seite), 0, 0);
    g->addWidget(editKreditorNr, 0, 1);
    g->addWidget(lblAuto, 0, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(1, 1);
    return seite;
}

TSqlBedingung TfrmLieferant::baueListenSQL(bool einzelsatz, int id) const
{
    // The letter filter, sort field and sort direction come from the base window's state;
    // nSortRichtung == 1 is passed as a single flag.
    return baueLieferantenListenSQL(*DBase, {sBuchstabenFilter, sSortFeld, nSortRichtung == 1}, einzelsatz, id);
}

void TfrmLieferant::fuelleListe()
{
    // The full list, with no single row to refresh.
    fuelleListe(false, 0);
}

void TfrmLieferant::fuelleListe(bool einzelsatz, int id)
{
    // A supplier outside the search (a new one) is shown all the same.
    fuelleHauptliste([this] { return baueListenSQL(false, 0); }, einzelsatz, id, nAktLieferant);
}

void TfrmLieferant::merkeAktuell(int id)
{
    // Negative ids are stored as 0, so -1 becomes 0 and means no current supplier.
    nAktLieferant = std::max(id, 0);
}

bool TfrmLieferant::zeigeLieferant(int id)
{
    return zeigeDatensatz(id);
}

void TfrmLieferant::neuerLieferant()
{
    // The base window may refuse to start a new record, and then nothing here changes.
    if (!beginneNeuenDatensatz())
        return;
    // A new supplier starts with a proposed creditor number; the final one shows after saving.
    editKreditorNr->setText(vorschlagKreditorNrFenster(*DBase));
    editName->setFocus();
}

void TfrmLieferant::leereDetail()
{
    // Resets the colour of the save command.
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    // Every QLineEdit of the detail is cleared here; an edit left out of this list would carry the
    // previous supplier's text into the next one.
    for (QLineEdit* f : {editName, editZusatz, editStrasse, editPLZ, editAnsprechpartner, editATelefon, editAHandy,
                         editAEmail, editTelefon, editFax, editURL, editEmail, editZahlungsbed, editZahlungsweise,
                         editBLZ, editBank, editBIC, editKontoNr, editIBAN, editKreditorNr})
        f->clear();
    cmbOrt->clear();
    // clear() removes the town list's entries, and setEditText also empties the typed text.
    cmbOrt->setEditText({});
    cmbAnrede->setCurrentIndex(-1);
    cmbAnrede->setEditText({});
    // An empty time sets index -1 in both lists.
    zeigeZeit(cmbVon, {});
    zeigeZeit(cmbBis, {});
    editSkonto->setValue(0);
    editSkontoTage->setValue(0);
    // Id 0 empties the notes page.
    m_notizen->zeige(0);
    // Tells the bank fields their current, now empty, contents are the loaded state.
    m_bank->geladen();
    zeigePflichtfeld(lblName, true);
}

void TfrmLieferant::ladeDatensatz(int id)
{
    // Clearing first leaves any field the record lacks empty. nAktLieferant is set even when
    // loading fails, but then the fields stay empty and bDatensatzVorhanden is not set here.
    leereDetail();
    nAktLieferant = id;
    const auto geladen = ladeLieferant(*DBase, id);
    if (!geladen)
        return;
    const TLieferantFelder& f = *geladen;
    editName->setText(f.name);
    editZusatz->setText(f.zusatz);
    editStrasse->setText(f.strasse);
    editPLZ->setText(f.plz);
    zeigeTextImFeld(cmbOrt, f.ort);
    zeigeTextImFeld(cmbAnrede, f.anrede);
    editAnsprechpartner->setText(f.ansprechpartner);
    editATelefon->setText(f.telefonPrivat);
    editAHandy->setText(f.telefonHandy);
    editAEmail->setText(f.aemail);
    zeigeZeit(cmbVon, f.erreichVon);
    zeigeZeit(cmbBis, f.erreichBis);
    editTelefon->setText(f.telefon);
    editFax->setText(f.fax);
    editURL->setText(f.url);
    editEmail->setText(f.email);
    editZahlungsbed->setText(f.zahlungsbed);
    editZahlungsweise->setText(f.zahlungsweise);
    // Discount is stored as text and read with the decimal separator from the format settings.
    editSkonto->setValue(textZuZahl(f.skonto, formatEinstellungen().dezimalTrenner));
    // Text that is not a whole number gives 0 days.
    editSkontoTage->setValue(f.skontotage.toInt());
    editBLZ->setText(f.blz);
    editBank->setText(f.bank);
    editKontoNr->setText(f.kontoNr);
    editIBAN->setText(f.iban);
    // Called once the bank edits hold the record's values.
    m_bank->geladen();
    editKreditorNr->setText(f.kreditorNr);
    bDatensatzVorhanden = 1;
    m_notizen->zeige(id);
}

TLieferantFelder TfrmLieferant::sammleFelder() const
{
    TLieferantFelder f;
    // Only the name is trimmed; every other text is saved as shown.
    f.name = editName->text().trimmed();
    f.zusatz = editZusatz->text();
    f.strasse = editStrasse->text();
    f.plz = editPLZ->text();
    f.ort = cmbOrt->currentText();
    f.anrede = cmbAnrede->currentText();
    f.ansprechpartner = editAnsprechpartner->text();
    f.telefonPrivat = editATelefon->text();
    f.telefonHandy = editAHandy->text();
    f.aemail = editAEmail->text();
    // A list with no selection gives an empty text, not whatever edit text the box may hold.
    f.erreichVon = cmbVon->currentIndex() < 0 ? QString() : cmbVon->currentText();
    f.erreichBis = cmbBis->currentIndex() < 0 ? QString() : cmbBis->currentText();
    f.telefon = editTelefon->text();
    f.fax = editFax->text();
    f.url = editURL->text();
    f.email = editEmail->text();
    f.zahlungsbed = editZahlungsbed->text();
    f.zahlungsweise = editZahlungsweise->text();
    // Both spin box values are saved as number text.
    f.skonto = QString::number(editSkonto->value());
    f.skontotage = QString::number(editSkontoTage->value());
    f.blz = editBLZ->text();
    f.bank = editBank->text();
    f.kontoNr = editKontoNr->text();
    f.iban = editIBAN->text();
    f.kreditorNr = editKreditorNr->text();
    return f;
}

bool TfrmLieferant::speichereLieferant()
{
    // Taken before saving, because saving makes the supplier a stored one.
    const bool neu = !bDatensatzVorhanden;
    const int id =
        speichereDetail(nAktLieferant, [this](int bisher) {
            return ::speichereLieferant(*DBase, sammleFelder(), bisher, bisher != 0 ? m_gezeigt : std::nullopt);
        });
    if (id == 0)
        return false;
    // Refreshes and selects just the saved supplier's row, adding it if the search left it out.
    fuelleListe(true, id);
    gespeichertAls(id);
    if (neu)
        ladeDetail(id);   // shows the creditor number drawn
    return true;
}

void TfrmLieferant::btnKillClick()
{
    // Nothing to delete without a current supplier.
    if (nAktLieferant == 0)
        return;
    const auto gespeichert = ladeLieferant(*DBase, nAktLieferant);
    // The stored name is preferred; if the record cannot be loaded, the list's first column for
    // the selected row is used.
    const QString name = gespeichert ? gespeichert->name : lstvLieferant->gewaehlterText(0);
    // The row that takes its place is shown next.
    verschiebeAktuellenInPapierkorb(nAktLieferant, name, std::max(lstvLieferant->gewaehlteZeile(), 0),
                                    [](int id, const QString& name) { verschiebeLieferantInPapierkorb(*DBase, id, name); });
}

void TfrmLieferant::baueZweiteEbene()
{
    // The ids match TVerweis, which zweiteEbeneGeklickt compares against.
    setzeZweiteEbene({{mKasse, _("Kasse")}, {mArtikel, _("Artikel")}});
}

void TfrmLieferant::zweiteEbeneGeklickt(int id)
{
    if (id == mKasse)
        oeffneVerweis(kFensterKasse);
    else if (id == mArtikel)
        oeffneVerweis(kFensterArtikel);
}

void TfrmLieferant::oeffneVerweis(const QString& fenster)
{
    // Without a current supplier there is nothing to filter by, so no window opens.
    if (nAktLieferant <= 0)
        return;
    // The cash book and the articles are other subsystems' windows: they
    // open through the main window and are asked for this supplier's rows.
    zeigeKontextIn(fenster, TKontext{TKontextArt::Lieferanten, nAktLieferant}.text());
}

void TfrmLieferant::drucke()
{
    // Only the print type and form are set; every other field stays as TDruckAnfrage is
    // constructed.
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 10;
    anfrage.formular = 14;
    zeigeDruckDialog(anfrage, this);
}
