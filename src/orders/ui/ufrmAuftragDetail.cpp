// The detail of the orders window: the header part (TAuftragDetail, its
// fields and how the payment terms follow the payment kind), and the
// window's side of the detail: how an order is loaded into it and cleared,
// when it is locked, and how the header is saved.
#include "ufrmAuftragDetail.h"
#include "ufrmAuftrag.h"

#include "auftragKopfU.h"
#include "auftragPferdU.h"
#include "uAuftragUiTeile.h"
#include "uBenutzerAuswahl.h"
#include "auftragListeU.h"
#include "auftragSummenU.h"
#include "auftragsartU.h"
#include "preisU.h"
#include "ufrmAuftragPosten.h"
#include "uDB.h"
#include "uRechte.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uFuellenDatensaetze.h"
#include "uGespeicherteAuswahl.h"
#include "uNachschlageMelder.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uIni.h"
#include "uFormHelper.h"
#include "auftragU.h"
#include "uMwStFelder.h"
#include "uRtfFeld.h"
#include "uTranslate.h"
#include "zahlungskondU.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Marks the detail as editable: the strip above the header takes this colour, and sperre swaps it
// for kZeileGesperrt. kBerechnet marks an order that has an invoice number, kWaehrungFeld the
// amount field of the order's currency, and kHauptwaehrung the label of the main currency.
const QColor kEditierbar(0xb8, 0xff, 0x71);
const QColor kZeileGesperrt(0xf9, 0x99, 0x88);
const QColor kBerechnet(0x83, 0xf3, 0x7c);
const QColor kWaehrungFeld(0xa0, 0xfb, 0x97);
const QColor kHauptwaehrung(0xad, 0xd3, 0xfa);

// An invalid colour turns the auto fill off and falls back to white. Both palette roles are set:
// plain widgets paint with Window, while line edits and text edits paint with Base, so one call
// colours either kind.
void faerbe(QWidget* w, const QColor& farbe)
{
    w->setAutoFillBackground(farbe.isValid());
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe.isValid() ? farbe : QColor(Qt::white));
    p.setColor(QPalette::Base, farbe.isValid() ? farbe : QColor(Qt::white));
    w->setPalette(p);
}

// Returns the time as a fraction of a day, the form the header stores. "12:00" gives 43200000 ms /
// 86400000 = 0.5, and an empty box gives 0. Text that does not normalise to a valid hh:mm throws
// EConvertError, which makes liesKopf and any save that relies on it fail.
double zeitAus(const QComboBox* combo)
{
    const QString text = combo->currentText().trimmed();
    if (text.isEmpty())
        return 0;
    bool gueltig = true;
    const QTime zeit = QTime::fromString(normalisiereUhrzeit(text, gueltig), QStringLiteral("hh:mm"));
    if (!gueltig || !zeit.isValid())
        throw EConvertError(keineGueltigeUhrzeitMeldung(text));
    return zeit.msecsSinceStartOfDay() / 86400000.0;
}

// The label is parented to eltern, so Qt deletes it together with that widget and no pointer to it
// is kept.
QLabel* detailBeschriftung(QWidget* eltern, const QString& text)
{
    return new QLabel(text, eltern);
}

}  // namespace

// ---- The header part (TAuftragDetail) ------------------------------------------------

TAuftragDetail::TAuftragDetail(QWidget* parent) : QWidget(parent)
{
    // The object name and the widget names set through benannt let layouts and stored settings
    // find these widgets by name.
    setObjectName(QStringLiteral("pnlDetailKopf"));
    Shape1 = benannt(new QWidget(this), "Shape1");
    // A thin coloured strip above the header. Its colour is the only place where locked and
    // editable show across the whole detail.
    Shape1->setFixedHeight(6);
    faerbe(Shape1, kEditierbar);
    auto* oben = new QHBoxLayout;
    // The header fields and the tab pages share the row in a 3:4 ratio.
    oben->addWidget(baueKopf(), 3);
    oben->addWidget(baueKopfSeiten(), 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(Shape1);
    layout->addLayout(oben);
}

QWidget* TAuftragDetail::baueKopf()
{
    auto* kopf = benannt(new QWidget(this), "pnlKopf");
    auto* raster = new QGridLayout(kopf);
    raster->setContentsMargins(2, 2, 2, 2);
    editAuftragsNr = benannt(new QLineEdit(kopf), "editAuftragsNr");
    cmbTyp = benannt(new QComboBox(kopf), "cmbTyp");
    editDate = benannt(new QLineEdit(kopf), "editDate");
    // The width fits a date with a four-digit year, plus 12 px for the frame and margins.
    editDate->setMaximumWidth(editDate->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    btnKalender = benannt(new QToolButton(kopf), "btnKalender");
    btnKalender->setText(QStringLiteral("..."));
    cmbUhrzeit = benannt(new QComboBox(kopf), "cmbUhrzeit");
    cmbUhrzeit->setEditable(true);
    // The empty first entry stands for "no time". leere goes back to index 0, and zeitAus reads
    // that entry as 0.
    cmbUhrzeit->addItem(QString());
    for (const QString& zeit : aViertelstunden)
        cmbUhrzeit->addItem(zeit);
    lblBesitzer = benannt(new QLabel(_("Kunde"), kopf), "lblBesitzer");
    cmbBesitzer = benannt(new THtmlComboBox(kopf), "cmbBesitzer");
    btnZeigeKunde = benannt(new QToolButton(kopf), "btnZeigeKunde");
    btnZeigeKunde->setText(QStringLiteral(">"));
    btnZeigeKunde->setToolTip(_("Kunde bzw. Lieferant anzeigen"));
    cmbMitarbeiter = benannt(new QComboBox(kopf), "cmbMitarbeiter");
    editBezeichnung = benannt(new QLineEdit(kopf), "editBezeichnung");
    // The title holds at most 50 characters.
    editBezeichnung->setMaxLength(50);

    auto* terminReihe = new QHBoxLayout;
    terminReihe->addWidget(editDate);
    terminReihe->addWidget(btnKalender);
    terminReihe->addWidget(detailBeschriftung(kopf, _("Uhr")));
    terminReihe->addWidget(cmbUhrzeit);
    terminReihe->addStretch(1);
    auto* kundenReihe = new QHBoxLayout;
    kundenReihe->addWidget(cmbBesitzer, 1);
    kundenReihe->addWidget(btnZeigeKunde);

    // Each label goes to column 0 and its field to column 1 on the same row, and zeile is only
    // incremented at the field. After the six rows zeile is 6, and the stretch on that row keeps
    // the fields at the top.
    int zeile = 0;
    raster->addWidget(detailBeschriftung(kopf, _("Vorgangs-Nr.")), zeile, 0);
    raster->addWidget(editAuftragsNr, zeile++, 1);
    raster->addWidget(detailBeschriftung(kopf, _("Auftragstyp")), zeile, 0);
    raster->addWidget(cmbTyp, zeile++, 1);
    raster->addWidget(detailBeschriftung(kopf, _("Termin")), zeile, 0);
    raster->addLayout(terminReihe, zeile++, 1);
    raster->addWidget(lblBesitzer, zeile, 0);
    raster->addLayout(kundenReihe, zeile++, 1);
    raster->addWidget(detailBeschriftung(kopf, _("Mitarbeiter")), zeile, 0);
    raster->addWidget(cmbMitarbeiter, zeile++, 1);
    raster->addWidget(detailBeschriftung(kopf, _("Titel")), zeile, 0);
    raster->addWidget(editBezeichnung, zeile++, 1);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(zeile, 1);

    // The calendar button writes its date into editDate, and leaving the field checks the typed
    // date.
    connect(btnKalender, &QToolButton::clicked, this, [this] { waehleDatumInsFeld(editDate, this); });
    connect(editDate, &QLineEdit::editingFinished, this, [this] { pruefeDatum(editDate); });
    // QComboBox::activated is emitted only for a choice the user makes, not for setCurrentIndex.
    // Filling the boxes while loading an order therefore neither replaces the title nor triggers
    // the customer defaults.
    connect(cmbTyp, &QComboBox::activated, this, &TAuftragDetail::cmbTypChange);
    // These two connections forward to the detail's own signals. The window connects to those in
    // baueDetailTeil, so the header itself never opens a customer or reads customer defaults.
    connect(cmbBesitzer, &QComboBox::activated, this, &TAuftragDetail::kundeGewaehlt);
    connect(btnZeigeKunde, &QToolButton::clicked, this, &TAuftragDetail::kundeZeigen);
    return kopf;
}

QWidget* TAuftragDetail::baueKopfSeiten()
{
    PageControl3 = benannt(new QTabWidget(this), "PageControl3");

    // "Info": currency, amount and duration.
    auto* info = benannt(new QWidget(PageControl3), "tabInfo");
    auto* infoRaster = new QGridLayout(info);
    auto* waehrung = benannt(new QGroupBox(_("Währung"), info), "grpWaehrung");
    // The group ids 0 and 1 match the stored currency value, where 1 is Euro. zeigeWaehrung uses
    // the same convention.
    rbWaehrung = benannt(new QRadioButton(Basiswaehrung, waehrung), "rbWaehrung");
    rbEuro = benannt(new QRadioButton(QStringLiteral("Euro"), waehrung), "rbEuro");
    m_waehrungGruppe = new QButtonGroup(waehrung);
    m_waehrungGruppe->addButton(rbWaehrung, 0);
    m_waehrungGruppe->addButton(rbEuro, 1);
    // The buttons only display the order's currency and are set by zeigeWaehrung; the user never
    // changes them here.
    rbWaehrung->setEnabled(false);
    rbEuro->setEnabled(false);
    auto* waehrungReihe = new QHBoxLayout(waehrung);
    waehrungReihe->addWidget(rbWaehrung);
    waehrungReihe->addWidget(rbEuro);
    auto* waehrungHinweis = benannt(new QLabel(_("Währung nur bei Vorgang-Neuanlage einstellbar"), info),
                                    "lblWaehrungHinweis");
    waehrungHinweis->setWordWrap(true);
    waehrungHinweis->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    lblWaehrung2 = benannt(new QLabel(Basiswaehrung, info), "lblWaehrung2");
    lblEuro = benannt(new QLabel(QStringLiteral("Euro"), info), "lblEuro");
    editKosten = benannt(new QLineEdit(info), "editKosten");
    editKostenEuro = benannt(new QLineEdit(info), "editKostenEuro");
    editDauer = benannt(new QLineEdit(info), "editDauer");
    // Amount and duration are computed values written by zeigeKosten and ladeDetail, so they are
    // read-only.
    for (QLineEdit* feld : {editKosten, editKostenEuro, editDauer}) {
        feld->setReadOnly(true);
        feld->setAlignment(Qt::AlignRight);
    }
    (Hauptwaehrung == 0 ? lblWaehrung2 : lblEuro)
        ->setStyleSheet(QStringLiteral("QLabel { background-color: %1; }").arg(kHauptwaehrung.name()));
    // The currency group spans columns 0 and 1, and the hint beside it spans columns 2 and 3.
    infoRaster->addWidget(waehrung, 0, 0, 1, 2);
    infoRaster->addWidget(waehrungHinweis, 0, 2, 1, 2);
    infoRaster->addWidget(detailBeschriftung(info, _("Kosten")), 1, 0);
    infoRaster->addWidget(lblWaehrung2, 1, 1);
    infoRaster->addWidget(editKosten, 1, 2);
    // With the second currency hidden both share one row; one is shown.
    const int euroZeile = ZweiteWaehrung == 1 ? 1 : 2;
    infoRaster->addWidget(lblEuro, euroZeile, 1);
    infoRaster->addWidget(editKostenEuro, euroZeile, 2);
    infoRaster->addWidget(detailBeschriftung(info, _("Dauer (min)")), 3, 0);
    infoRaster->addWidget(editDauer, 3, 2);
    infoRaster->setColumnStretch(3, 1);
    infoRaster->setRowStretch(4, 1);
    PageControl3->addTab(info, _("Info"));
    // Runs once at construction. A later change of ZweiteWaehrung does not rebuild this layout.
    if (ZweiteWaehrung == 1) {
        // One amount, in the order's currency (zeigeWaehrung); the main
        // currency's until an order is shown.
        waehrung->hide();
        waehrungHinweis->hide();
        zeigeWaehrung(Hauptwaehrung);
    }

    // "Rech-Nr."
    auto* rech = benannt(new QWidget(PageControl3), "tabRechNr");
    auto* rechRaster = new QGridLayout(rech);
    editRechNr = benannt(new QLineEdit(rech), "editRechNr");
    lblRechNrAuto = benannt(new QLabel(rech), "lblRechNrAuto");
    // A 14 px square that turns kBerechnet in zeigeKopf once the order has an invoice number, and
    // stays white otherwise.
    shpAbgerechnet = benannt(new QWidget(rech), "shpAbgerechnet");
    shpAbgerechnet->setFixedSize(14, 14);
    faerbe(shpAbgerechnet, Qt::white);
    auto* hinweis1 = new QLabel(
        _("Standard ist: Die Rechnungs-Nr. wird automatisch vergeben (änderbar in den Einstellungen)"), rech);
    auto* hinweis2 = new QLabel(_("sinnvoll sind max. 12 Zeichen (= DATEV-Maximum)"), rech);
    for (QLabel* l : {hinweis1, hinweis2}) {
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    }
    rechRaster->addWidget(detailBeschriftung(rech, _("Rech-Nr.")), 0, 0);
    rechRaster->addWidget(editRechNr, 0, 1);
    rechRaster->addWidget(shpAbgerechnet, 0, 2);
    rechRaster->addWidget(lblRechNrAuto, 0, 3);
    rechRaster->addWidget(hinweis1, 1, 0, 1, 4);
    rechRaster->addWidget(hinweis2, 2, 0, 1, 4);
    rechRaster->setColumnStretch(1, 1);
    rechRaster->setRowStretch(3, 1);
    PageControl3->addTab(rech, _("Rech-Nr."));

    // "Lieferung"
    auto* lief = benannt(new QWidget(PageControl3), "tabLieferung");
    auto* liefForm = new QFormLayout(lief);
    cmbVersandart = benannt(new QComboBox(lief), "cmbVersandart");
    cmbLieferbed = benannt(new QComboBox(lief), "cmbLieferbed");
    // Both boxes are editable, so a shipping kind or delivery term can be typed freely. liesKopf
    // reads the current text, not the item data.
    cmbVersandart->setEditable(true);
    cmbLieferbed->setEditable(true);
    editLieferdatum = benannt(new QLineEdit(lief), "editLieferdatum");
    btnLieferdatum = benannt(new QToolButton(lief), "btnLieferdatum");
    btnLieferdatum->setText(QStringLiteral("..."));
    auto* lieferReihe = new QHBoxLayout;
    lieferReihe->addWidget(editLieferdatum);
    lieferReihe->addWidget(btnLieferdatum);
    liefForm->addRow(_("Versandart"), cmbVersandart);
    liefForm->addRow(_("Lieferbedingung"), cmbLieferbed);
    liefForm->addRow(_("Lieferdatum"), lieferReihe);
    PageControl3->addTab(lief, _("Lieferung"));
    // Works like the appointment date: the button fills the field, and leaving the field checks
    // the typed date.
    connect(btnLieferdatum, &QToolButton::clicked, this, [this] { waehleDatumInsFeld(editLieferdatum, this); });
    connect(editLieferdatum, &QLineEdit::editingFinished, this, [this] { pruefeDatum(editLieferdatum); });

    // "Zahlung": price level, payment kind and terms.
    auto* zahl = benannt(new QWidget(PageControl3), "tabZahlung");
    auto* zahlRaster = new QGridLayout(zahl);
    editPreisStufe = benannt(new QLineEdit(zahl), "editPreisStufe");
    editPreisStufe->setMaximumWidth(40);
    cmbZahlungsart = benannt(new QComboBox(zahl), "cmbZahlungsart");
    cmbZahlungskond = benannt(new QComboBox(zahl), "cmbZahlungskond");
    editSkontoTage = benannt(new QLineEdit(zahl), "editSkontoTage");
    editSkontoProzent = benannt(new QLineEdit(zahl), "editSkontoProzent");
    // The terms fields are read-only. They only display what zeigeZahlungsbedingung derives from
    // the payment kind or condition.
    for (QLineEdit* feld : {editSkontoTage, editSkontoProzent}) {
        feld->setReadOnly(true);
        feld->setMaximumWidth(50);
        feld->setAlignment(Qt::AlignRight);
    }
    lblZKond = benannt(new QLabel(_("Skonto"), zahl), "lblZKond");
    lblSkontoTage = benannt(new QLabel(_("Tage"), zahl), "lblSkontoTage");
    lblSkontoProzent = benannt(new QLabel(QStringLiteral("%"), zahl), "lblSkontoProzent");
    auto* bedingungReihe = new QHBoxLayout;
    bedingungReihe->addWidget(editSkontoTage);
    bedingungReihe->addWidget(lblSkontoTage);
    bedingungReihe->addSpacing(8);
    bedingungReihe->addWidget(lblZKond);
    bedingungReihe->addWidget(editSkontoProzent);
    bedingungReihe->addWidget(lblSkontoProzent);
    bedingungReihe->addStretch(1);
    zahlRaster->addWidget(detailBeschriftung(zahl, _("Preisstufe")), 0, 0);
    zahlRaster->addWidget(editPreisStufe, 0, 1, Qt::AlignLeft);
    zahlRaster->addWidget(detailBeschriftung(zahl, _("Zahlungsart")), 1, 0);
    zahlRaster->addWidget(cmbZahlungsart, 1, 1);
    zahlRaster->addWidget(detailBeschriftung(zahl, _("Zahlungskond.")), 2, 0);
    zahlRaster->addWidget(cmbZahlungskond, 2, 1);
    zahlRaster->addLayout(bedingungReihe, 3, 1);
    zahlRaster->setColumnStretch(1, 1);
    zahlRaster->setRowStretch(4, 1);
    PageControl3->addTab(zahl, _("Zahlung"));
    // activated again, so a programmatic choice does not recompute the displayed terms; only the
    // user's choice does.
    connect(cmbZahlungsart, &QComboBox::activated, this, &TAuftragDetail::cmbZahlungsartChange);
    connect(cmbZahlungskond, &QComboBox::activated, this, &TAuftragDetail::cmbZahlungskondChange);

    // "FiBu": the revenue account, receipt number and posting text.
    auto* fibu = benannt(new QWidget(PageControl3), "tabFibu");
    auto* fibuRaster = new QGridLayout(fibu);
    // The two buttons form an exclusive group. leere drops the exclusivity for a moment, because
    // an exclusive group will not uncheck its checked button.
    rbAutoKonto = benannt(new QRadioButton(_("Automatik-Konten"), fibu), "rbAutoKonto");
    rbKonto = benannt(new QRadioButton(_("Konto"), fibu), "rbKonto");
    m_kontoGruppe = new QButtonGroup(fibu);
    m_kontoGruppe->addButton(rbAutoKonto);
    m_kontoGruppe->addButton(rbKonto);
    editKonto = benannt(new QLineEdit(fibu), "editKonto");
    btnKonten = benannt(new QToolButton(fibu), "btnKonten");
    btnKonten->setText(QStringLiteral("..."));
    // The account is compared before and after the picker. Cancelling the picker, or choosing the
    // same account, therefore neither switches the radio buttons nor marks the order changed.
    connect(btnKonten, &QToolButton::clicked, this, [this] {
        const QString vorher = editKonto->text();
        waehleKontoFuer(editKonto);
        // A chosen account is the order's own account, to be saved.
        if (editKonto->text() != vorher) editKontoChange();
    });
    editBelegNr = benannt(new QLineEdit(fibu), "editBelegNr");
    editBuchungstext = benannt(new QLineEdit(fibu), "editBuchungstext");
    fibuRaster->addWidget(rbAutoKonto, 0, 0, 1, 2);
    fibuRaster->addWidget(rbKonto, 1, 0);
    fibuRaster->addWidget(editKonto, 1, 1);
    fibuRaster->addWidget(btnKonten, 1, 2);
    fibuRaster->addWidget(detailBeschriftung(fibu, _("Beleg-Nr.")), 2, 0);
    fibuRaster->addWidget(editBelegNr, 2, 1, 1, 2);
    fibuRaster->addWidget(detailBeschriftung(fibu, _("Buchungstext")), 3, 0);
    fibuRaster->addWidget(editBuchungstext, 3, 1, 1, 2);
    fibuRaster->setColumnStretch(1, 1);
    fibuRaster->setRowStretch(4, 1);
    PageControl3->addTab(fibu, _("FiBu"));
    // A number typed chooses "Konto", an emptied field "Automatik-Konten".
    connect(TBenutzerAuswahl::von(editKonto), &TBenutzerAuswahl::gewaehlt, this, &TAuftragDetail::editKontoChange);

    // "Bemerkung": the remark printed on the invoice.
    auto* bem = benannt(new QWidget(PageControl3), "tabBemerkung");
    auto* bemLayout = new QVBoxLayout(bem);
    RichEdit1 = benannt(new QTextEdit(bem), "RichEdit1");
    setzeTag(RichEdit1, nTagBehaeltEnter);
    btnEditBemerkung = benannt(new QToolButton(bem), "btnEditBemerkung");
    btnEditBemerkung->setText(QStringLiteral("+"));
    btnEditBemerkung->setToolTip(_("Bemerkung im Editor bearbeiten"));
    auto* bemKopf = new QHBoxLayout;
    bemKopf->addWidget(detailBeschriftung(bem, _("...auf der Rechnung")), 1);
    bemKopf->addWidget(btnEditBemerkung);
    bemLayout->addLayout(bemKopf);
    bemLayout->addWidget(RichEdit1, 1);
    PageControl3->addTab(bem, _("Bemerkung"));
    connect(btnEditBemerkung, &QToolButton::clicked, this, &TAuftragDetail::bemerkungBearbeiten);

    // "wichtig!": the notice of a posted order.
    tabMeldung = benannt(new QWidget(PageControl3), "tabMeldung");
    auto* meldungLayout = new QHBoxLayout(tabMeldung);
    auto* bild = new QLabel(tabMeldung);
    // The standard message-box warning icon of the current style, at 32×32 pixels.
    bild->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* meldung = benannt(
        new QLabel(_("Dieser Vorgang war bereits in der FiBu. Sie können ihn nicht mehr ändern."), tabMeldung),
        "lblMeldung");
    meldung->setWordWrap(true);
    meldungLayout->addWidget(bild, 0, Qt::AlignTop);
    meldungLayout->addWidget(meldung, 1, Qt::AlignTop);
    PageControl3->addTab(tabMeldung, _("wichtig!"));
    return PageControl3;
}

// Fills the boxes, subscribes them to later changes in the settings dialogs, and shows next to the
// invoice number whether numbers are assigned automatically.
void TAuftragDetail::richteEin()
{
    fuelleCombos();
    folgeEinstellungen();
    lblRechNrAuto->setText(QStringLiteral("  (") + (RechNrAuto != 0 ? _("auto") : _("manuell")) + QStringLiteral(")  "));
}

void TAuftragDetail::fuelleCombos()
{
    fuelleBesitzerCombo(cmbBesitzer, QStringLiteral("kein"), 0);
    fuelleMitarbeiterCombo(cmbMitarbeiter, -1);
    fuelleZCombo(QStringLiteral("zzahlungsart"), cmbZahlungsart);
    fuelleZCombo(QStringLiteral("zskonto"), cmbZahlungskond);
    fuelleZCombo(QStringLiteral("zversandart"), cmbVersandart);
    fuelleZCombo(QStringLiteral("zlieferbedingung"), cmbLieferbed);
    fuelleAuftragstypCombo(cmbTyp);
    // No order type is chosen until an order is shown. This way a new window does not show the
    // first listed type.
    cmbTyp->setCurrentIndex(-1);
}

// Each lookup box is refilled when its own table changes. The currency labels follow a change of
// the base currency.
void TAuftragDetail::folgeEinstellungen()
{
    // The lookup lists and the currency follow the settings dialogs while the window is open.
    for (auto [tabelle, combo] : {std::pair{"zzahlungsart", cmbZahlungsart}, std::pair{"zskonto", cmbZahlungskond},
                                  std::pair{"zversandart", cmbVersandart}, std::pair{"zlieferbedingung", cmbLieferbed}}) {
        // The table name is copied into a QString by value. The refill lambda keeps its own copy,
        // which stays valid after the loop ends.
        const QString name = QLatin1String(tabelle);
        folgeNachschlage(combo, {name}, [name, combo] { fuelleZCombo(name, combo); });
    }
    folgeNachschlage(cmbTyp, {QStringLiteral("zauftragstyp")}, [this] {
        fuelleAuftragstypCombo(cmbTyp);
    });
    // Only the texts are renamed here. Which currency is the main one, and the layout built in
    // baueKopfSeiten, stay as they were at construction.
    folgeNachschlage(this, {QStringLiteral("settings")}, [this] {
        rbWaehrung->setText(Basiswaehrung);
        lblWaehrung2->setText(Basiswaehrung);
    });
}

void TAuftragDetail::leere()
{
    for (QLineEdit* feld : {editAuftragsNr, editBezeichnung, editPreisStufe, editDate, editDauer, editKosten,
                            editKostenEuro, editSkontoTage, editSkontoProzent, editLieferdatum, editBelegNr,
                            editBuchungstext, editKonto})
        feld->clear();
    // The currency colouring is removed as well; zeigeWaehrung applies it again for the next
    // order.
    faerbe(editKosten, Qt::white);
    faerbe(editKostenEuro, Qt::white);
    // The condition box too: an order whose condition it does not list must
    // not keep, and save, the one of the order shown before.
    for (QComboBox* combo : {cmbTyp, static_cast<QComboBox*>(cmbBesitzer), cmbMitarbeiter, cmbZahlungskond})
        combo->setCurrentIndex(-1);
    // Index 0 is the empty "no time" entry, not -1. The editable time box would otherwise keep the
    // previous order's edit text.
    cmbUhrzeit->setCurrentIndex(0);
    // In editable boxes, setCurrentIndex(-1) can leave the typed text in place, so the edit text
    // is cleared as well.
    cmbVersandart->setCurrentIndex(-1);
    cmbVersandart->setEditText(QString());
    cmbLieferbed->setCurrentIndex(-1);
    cmbLieferbed->setEditText(QString());
    RichEdit1->clear();
    PageControl3->setTabVisible(PageControl3->indexOf(tabMeldung), false);
    // With automatic numbers the field shows a placeholder and is read-only. liesKopf never reads
    // the field in that mode, so the placeholder is never stored as a number.
    editRechNr->setText(RechNrAuto != 0 ? _("*automatisch vergeben*") : QString());
    editRechNr->setReadOnly(RechNrAuto != 0);
    // Exclusivity is switched off just long enough to uncheck both buttons; with it on, the
    // checked one would stay checked.
    m_kontoGruppe->setExclusive(false);
    rbAutoKonto->setChecked(false);
    rbKonto->setChecked(false);
    m_kontoGruppe->setExclusive(true);
}

// Example: for waehrung 1, Euro is checked. If the second currency is shown, the Euro amount field
// is coloured. If it is hidden, only the Euro label and field are visible. Every other value
// counts as the base currency.
void TAuftragDetail::zeigeWaehrung(int waehrung)
{
    const bool euro = waehrung == 1;
    (euro ? rbEuro : rbWaehrung)->setChecked(true);
    faerbe(editKosten, Qt::white);
    faerbe(editKostenEuro, Qt::white);
    if (ZweiteWaehrung != 1) {
        faerbe(euro ? editKostenEuro : editKosten, kWaehrungFeld);
        return;
    }
    // With the second currency hidden the one amount shown is the order's,
    // whichever currency is the main one.
    editKosten->setVisible(!euro);
    lblWaehrung2->setVisible(!euro);
    editKostenEuro->setVisible(euro);
    lblEuro->setVisible(euro);
}

// The order's currency is read back from the radio button that zeigeWaehrung checked last.
// zeigeKosten and zeilenAuftrag rely on this.
bool TAuftragDetail::istEuro() const
{
    return rbEuro->isChecked();
}

// The amount goes into the field of the order's currency, and the other field is emptied, so the
// two never show different values at once.
void TAuftragDetail::zeigeKosten(const QString& betrag, int dauer)
{
    const bool euro = istEuro();
    (euro ? editKostenEuro : editKosten)->setText(betrag);
    (euro ? editKosten : editKostenEuro)->clear();
    editDauer->setText(QString::number(dauer));
}

void TAuftragDetail::zeigeKopf(const TGespeicherterKopf& t, const QString& typText, bool lieferant)
{
    // The square shows whether an invoice number is stored at all, not whether the order is
    // billed.
    faerbe(shpAbgerechnet, t.rechnungsnr.isEmpty() ? QColor(Qt::white) : kBerechnet);
    editAuftragsNr->setText(t.auftragsnr);
    editBezeichnung->setText(t.bezeichnung);
    editDate->setText(tagText(t.termin));
    // A time of 0 shows as the empty first entry of the time box.
    zeigeTextImFeld(cmbUhrzeit, t.uhrzeit > 0 ? zeitZuText(t.uhrzeit) : QString());
    waehleMitarbeiter(cmbMitarbeiter, t.mitarbeiterindex);
    zeigeWaehrung(t.waehrung);
    editPreisStufe->setText(t.preisstufe);
    editDauer->setText(t.arbeitsdauer);
    // -1 stands for automatic accounts. A stored 0 checks neither button, so both stay as leere
    // left them and the account field stays empty.
    if (t.konto == -1) {
        rbAutoKonto->setChecked(true);
    } else if (t.konto != 0) {
        rbKonto->setChecked(true);
        editKonto->setText(QString::number(t.konto));
    }
    editBelegNr->setText(t.belegnr);
    editBuchungstext->setText(t.buchungstext);
    // The notice tab is visible only for nfibu from 1 to 3. Whether fields are locked is decided
    // separately, in ladeDetail.
    PageControl3->setTabVisible(PageControl3->indexOf(tabMeldung), t.nfibu >= 1 && t.nfibu <= 3);
    setzeRtfText(t.bemerkung, RichEdit1);
    zeigeZahlungsart(t.bezahltwie);
    // Billing stores the condition's invoice sentence where the window stored its name.
    const qint64 kondId = kondAusAuftragsText(*DBase, t.zahlungsart);
    entferneGespeichertenEintrag(cmbZahlungskond);
    const int kond = kondId != 0 ? cmbZahlungskond->findData(int(kondId)) : -1;
    // A text no condition has (an earlier version's or an import's, an
    // invoice sentence edited since billing, a condition deleted since) is
    // shown as stored; terms stored without any text are named missing.
    // Either stays chosen and keeps the order's terms.
    if (kond >= 0)
        cmbZahlungskond->setCurrentIndex(kond);
    else if (!t.zahlungsart.isEmpty())
        waehleGespeichertenText(cmbZahlungskond, t.zahlungsart);
    else if (t.skontotage == 0 && t.skontoprozent == 0.0 && t.skontobetrag == 0.0)
        cmbZahlungskond->setCurrentIndex(0);
    else
        waehleGespeichertenText(cmbZahlungskond, fehltEintrag(_("Zahlungskondition fehlt")));
    // Delivery date, shipping kind and delivery term are shown as stored. The editable boxes keep
    // a text even when it is not in their list.
    editLieferdatum->setText(tagText(t.geliefertam));
    zeigeTextImFeld(cmbVersandart, t.versandart);
    zeigeTextImFeld(cmbLieferbed, t.lieferbedingung);
    editRechNr->setText(t.rechnungsnr);
    // If the type's text is not listed, findText returns -1 and no type is chosen.
    cmbTyp->setCurrentIndex(cmbTyp->findText(typText));
    // The owner box is refilled on every load, because an order of the other kind needs a
    // different list and a different label.
    if (lieferant) {
        fuelleLieferantenCombo(cmbBesitzer, int(t.besitzerindex));
        lblBesitzer->setText(_("Lieferant"));
    } else {
        fuelleBesitzerCombo(cmbBesitzer, QStringLiteral("kein"), 0);
        lblBesitzer->setText(_("Kunde"));
    }
    // A deactivated customer, one in the recycle bin, stays shown.
    if (t.besitzerindex > 0)
        (lieferant ? waehleLieferant : waehleBesitzer)(cmbBesitzer, int(t.besitzerindex));
}

// Used both when an order is loaded and after a payment is booked. The payment kind is chosen
// while the box is being refilled.
void TAuftragDetail::zeigeZahlungsart(int bezahltwie)
{
    fuelleZComboMitAuswahl(QStringLiteral("zzahlungsart"), cmbZahlungsart, bezahltwie);
}

// Applies a chosen customer's defaults. The price level is always overwritten, and the payment
// kind only when the customer has one (non-zero). The previous values are kept to decide whether
// the order has changed.
void TAuftragDetail::zeigeKundenVorgaben(const TKundenVorgaben& vorgaben)
{
    const QString stufe = editPreisStufe->text();
    const int zahlungsart = cmbZahlungsart->currentIndex();
    editPreisStufe->setText(QString::number(vorgaben.preisstufe));
    if (vorgaben.zahlungsweise != 0) {
        cmbZahlungsart->setCurrentIndex(cmbZahlungsart->findData(vorgaben.zahlungsweise));
        // The displayed terms follow the new payment kind. The chosen condition is not touched.
        cmbZahlungsartChange();
    }
    // geaendert is emitted only when a field actually changed. A customer whose price level and
    // payment kind equal those shown leaves the order unmarked.
    if (editPreisStufe->text() != stufe || cmbZahlungsart->currentIndex() != zahlungsart)
        Q_EMIT geaendert();
}

// The owner id is the current entry's data. An empty choice reads as 0, and zeigeKunde does
// nothing for 0.
int TAuftragDetail::kundeId() const
{
    return cmbBesitzer->currentData().toInt();
}

QString TAuftragDetail::auftragsNr() const
{
    return editAuftragsNr->text();
}

// The appointment date as the day value of the field. liesKopf uses it, and so do the horse pages
// as their default date.
double TAuftragDetail::termin() const
{
    return tagAusFeld(editDate);
}

// The remark is exchanged as RTF in both directions. The editor in btnEditBemerkungClick reads
// this text and writes it back through setzeBemerkung.
QString TAuftragDetail::bemerkung() const
{
    return holeRtfText(RichEdit1);
}

void TAuftragDetail::setzeBemerkung(const QString& rtf)
{
    setzeRtfText(rtf, RichEdit1);
}

// Every input of the header is disabled or enabled, and the strip is recoloured. The tab pages
// themselves stay usable, so a locked order can still be browsed.
void TAuftragDetail::sperre(bool sperren)
{
    faerbe(Shape1, sperren ? kZeileGesperrt : kEditierbar);
    for (QWidget* w : std::initializer_list<QWidget*>{editAuftragsNr, cmbTyp, editDate, btnKalender, cmbUhrzeit,
                                                      cmbBesitzer, cmbMitarbeiter, editBezeichnung, editRechNr,
                                                      cmbVersandart, cmbLieferbed, editLieferdatum, btnLieferdatum,
                                                      editPreisStufe, cmbZahlungsart, cmbZahlungskond, rbAutoKonto,
                                                      rbKonto, editKonto, editBelegNr, editBuchungstext, RichEdit1,
                                                      btnEditBemerkung})
        w->setEnabled(!sperren);
    btnKonten->setEnabled(!sperren);
}

// The terms of d days (-1 "sofort"), a fixed amount b and a percent p.
void TAuftragDetail::zeigeZahlungsbedingung(int tage, double betrag, double prozent)
{
    // Example: tage -1 hides the days field and shows "sofort"; tage 10 shows "10" followed by
    // "Tage".
    editSkontoTage->setVisible(tage != -1);
    lblSkontoTage->setText(tage == -1 ? _("sofort") : _("Tage"));
    editSkontoTage->setText(tage == -1 ? QString() : QString::number(tage));
    // A fixed amount takes precedence over a percentage and switches the unit label to "Euro".
    // With betrag 0 and prozent 2 the result is "2 %".
    const double wert = betrag != 0.0 ? betrag : prozent;
    lblSkontoProzent->setText(betrag != 0.0 ? QStringLiteral("Euro") : QStringLiteral("%"));
    // A positive value is a discount, shown in red as "Skonto". A negative value is a surcharge:
    // its sign is dropped and it is shown in green as "Kredit". Zero shows as "0" with the label
    // unstyled.
    if (wert > 0) {
        editSkontoProzent->setText(zahlZuText(wert));
        lblZKond->setText(_("Skonto"));
        lblZKond->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    } else if (wert < 0) {
        editSkontoProzent->setText(zahlZuText(-wert));
        lblZKond->setText(_("Kredit"));
        lblZKond->setStyleSheet(QStringLiteral("QLabel { color: #008000; }"));
    } else {
        editSkontoProzent->setText(QStringLiteral("0"));
        lblZKond->setText(_("Skonto"));
        lblZKond->setStyleSheet(QString());
    }
}

// Shows the terms of the newly chosen payment kind. The choice in the condition box is not taken
// into account here.
void TAuftragDetail::cmbZahlungsartChange()
{
    const TZahlungskond k =
        ladeZahlungskond(*DBase, cmbZahlungsart->currentData().toInt(), TKondQuelle::Zahlungsart);
    zeigeZahlungsbedingung(k.tage, k.betrag, k.prozent);
}

// The condition the two boxes choose: the condition's own entry, or with the
// empty entry the condition of the chosen payment kind, as billing takes it
// for the entry of a condition deleted since as well.
TZahlungskond TAuftragDetail::gewaehlteZahlungskond() const
{
    // Entry data 0 is the box's empty entry. It means no condition of its own, so the payment kind
    // decides.
    const int nid = cmbZahlungskond->currentData().toInt();
    if (nid != 0)
        return ladeZahlungskond(*DBase, nid, TKondQuelle::Kondition);
    // If no payment kind is chosen, -1 is passed on to ladeZahlungskond.
    return ladeZahlungskond(*DBase, cmbZahlungsart->currentIndex() < 0 ? -1 : cmbZahlungsart->currentData().toInt(),
                            TKondQuelle::Zahlungsart);
}

// Unlike cmbZahlungsartChange, this uses both boxes through gewaehlteZahlungskond, so the empty
// entry shows the payment kind's terms.
void TAuftragDetail::cmbZahlungskondChange()
{
    const TZahlungskond k = gewaehlteZahlungskond();
    zeigeZahlungsbedingung(k.tage, k.betrag, k.prozent);
}

// holeAuftragstypTitel receives the current title and returns the title to show for the chosen
// type.
void TAuftragDetail::cmbTypChange()
{
    const QString vorher = editBezeichnung->text();
    editBezeichnung->setText(holeAuftragstypTitel(*DBase, cmbTyp->currentData().toInt(), vorher));
    // The type chosen again may still bring its title over one typed since.
    if (editBezeichnung->text() != vorher)
        Q_EMIT geaendert();
}

// Typing an account number selects "Konto", and an emptied field selects automatic accounts.
// Either way the order counts as changed.
void TAuftragDetail::editKontoChange()
{
    (editKonto->text().isEmpty() ? rbAutoKonto : rbKonto)->setChecked(true);
    Q_EMIT geaendert();
}

// Reads every header field into one value for saving and for comparison. Reading stops at the
// first invalid value, and the time is checked before the price level.
TAuftragsKopf TAuftragDetail::liesKopf() const
{
    TAuftragsKopf kopf;
    kopf.auftragstyp = cmbTyp->currentData().toInt();
    kopf.typText = cmbTyp->currentText();
    kopf.auftragsnr = editAuftragsNr->text();
    kopf.bezeichnung = editBezeichnung->text();
    kopf.besitzerindex = kundeId();
    // When no employee is chosen, -1 is stored; otherwise the employee id from the entry data.
    kopf.mitarbeiterindex = cmbMitarbeiter->currentIndex() < 0 ? -1 : cmbMitarbeiter->currentData().toInt();
    kopf.termin = termin();
    kopf.uhrzeit = zeitAus(cmbUhrzeit);
    bool ok = false;
    // An empty or non-numeric price level leaves ok false and is handed to
    // keinGueltigerIntegerwert.
    kopf.preisstufe = editPreisStufe->text().trimmed().toInt(&ok);
    if (!ok)
        keinGueltigerIntegerwert(editPreisStufe->text());
    liesZahlung(kopf);
    kopf.geliefertam = tagAusFeld(editLieferdatum);
    kopf.versandart = cmbVersandart->currentText();
    kopf.lieferbedingung = cmbLieferbed->currentText();
    // The invoice number is taken from the field only when numbers are assigned by hand. With
    // automatic numbers it stays empty in the header.
    if (RechNrAuto == 0)
        kopf.rechnungsnr = editRechNr->text();
    kopf.belegnr = editBelegNr->text();
    kopf.buchungstext = editBuchungstext->text();
    kopf.bemerkung = bemerkung();
    // Automatic accounts, or "Konto" with an empty field, give -1. Only a filled field under
    // "Konto" is converted and checked.
    kopf.konto = rbKonto->isChecked() && !editKonto->text().trimmed().isEmpty()
                     ? editKonto->text().trimmed().toInt(&ok)
                     : -1;
    if (rbKonto->isChecked() && !editKonto->text().trimmed().isEmpty() && !ok)
        keinGueltigerIntegerwert(editKonto->text());
    // The duration is not checked; text that does not convert reads as 0.
    kopf.dauer = editDauer->text().trimmed().toInt();
    return kopf;
}

// The payment kind is read as -1 when none is chosen. bedingung stays empty unless an entry from
// the box's own list is chosen, and empty keeps the terms the order already holds.
void TAuftragDetail::liesZahlung(TAuftragsKopf& kopf) const
{
    kopf.bezahltwie = cmbZahlungsart->currentIndex() < 0 ? -1 : cmbZahlungsart->currentData().toInt();
    kopf.bedingung.reset();
    // The entry of a condition deleted since keeps the terms the order holds.
    if (cmbZahlungskond->currentIndex() >= 0 && !zeigtGespeichertenEintrag(cmbZahlungskond))
        kopf.bedingung = gewaehlteZahlungskond();
}

// ---- The window's side: building, clearing, loading, locking and saving the detail ----

void TfrmAuftrag::baueDetailTeil()
{
    pnlDetail = benannt(new QWidget(this), "pnlDetail");
    m_detail = new TAuftragDetail(pnlDetail);
    // The detail's signals reach the window here. Changes mark the order, and the owner button and
    // remark button act on the selected order.
    connect(m_detail, &TAuftragDetail::geaendert, this, &TfrmAuftrag::editChanged);
    connect(m_detail, &TAuftragDetail::kundeGewaehlt, this, &TfrmAuftrag::cmbBesitzerChange);
    connect(m_detail, &TAuftragDetail::kundeZeigen, this, &TfrmAuftrag::zeigeKunde);
    connect(m_detail, &TAuftragDetail::bemerkungBearbeiten, this, &TfrmAuftrag::btnEditBemerkungClick);

    // The lines part asks for the current order through this function at the time of each call. It
    // therefore always sees the current m_stand.auftragId and VAT settings, never a copy taken at
    // construction.
    m_zeilen = new TAuftragZeilen(m_bilder, [this] { return zeilenAuftrag(); }, pnlDetail);
    for (TListenAnsicht* liste : m_zeilen->spaltenListen())
        merkeSpaltenbreiten(liste);
    connect(m_zeilen, &TAuftragZeilen::pferdeOeffnen, this, &TfrmAuftrag::oeffnePferde);
    connect(m_zeilen, &TAuftragZeilen::hufprotokollOeffnen, this, &TfrmAuftrag::oeffneHufprotokoll);
    connect(m_zeilen, &TAuftragZeilen::lieferungOeffnen, this, &TfrmAuftrag::btnLieferungClick);
    connect(m_zeilen, &TAuftragZeilen::terminAendern, this, &TfrmAuftrag::aendereTermin);
    // Changed lines change the total at once. The list row is refreshed only later, through
    // m_listeVeraltet.
    connect(m_zeilen, &TAuftragZeilen::postenGeaendert, this, [this] {
        zeigeBetrag();
        // The list row shows the new amount once the list is shown again.
        m_listeVeraltet = true;
    });

    // The header keeps its own height, and the lines take all remaining space.
    auto* layout = new QVBoxLayout(pnlDetail);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(m_detail);
    layout->addWidget(m_zeilen, 1);
}

// m_laedt keeps the signals fired while clearing from marking the order changed. The previous
// value is restored, so a call from inside ladeDetail does not end its loading state early.
void TfrmAuftrag::leereDetail()
{
    const bool vorher = m_laedt;
    m_laedt = true;
    // State Normal also resets bGeaendert and rebuilds the menu.
    setzeSpeichernZustand(TSpeichern::Normal);
    m_detail->leere();
    m_zeilen->leere();
    // Clearing unlocks the detail. ladeDetail locks it again if the new order requires it.
    bGesperrt = false;
    m_laedt = vorher;
}

void TfrmAuftrag::ladeDetail(qint64 id)
{
    const bool vorher = m_laedt;
    m_laedt = true;
    // Cleared first, so an id without a stored header leaves an empty detail rather than the
    // previous order.
    leereDetail();
    m_zeilen->entferneWeiterePferdeSeiten();
    const std::optional<TGespeicherterKopf> gespeichert = ladeGespeichertenKopf(*DBase, id);
    if (gespeichert) {
        const TGespeicherterKopf& t = *gespeichert;
        // A stored VAT rate other than 0 makes the order's VAT fixed. Otherwise dFesteMwSt is -1,
        // and zeilenAuftrag then passes no fixed rate on.
        bFesteMwSt = t.mwst != 0.0;
        dFesteMwSt = bFesteMwSt ? t.mwst : -1;
        nKundeID = t.besitzerindex;
        // Whether this is a supplier order is decided by its type. It must be set before
        // zeigeKopf, which fills the owner box according to it.
        bLieferantenAuftrag = istLieferantenBestellung(*DBase, t.auftragstyp);
        m_detail->zeigeKopf(t, holeAuftragstypText(*DBase, t.auftragstyp), bLieferantenAuftrag);
        // zeigeBetrag sums the order in m_stand.auftragId, not the id passed in.
        zeigeBetrag();

        // An abgerechnet value of -1 marks the order as billed.
        bAuftragAbgerechnet = t.abgerechnet == -1;
        sperreDetail(istDetailGesperrt(t.abgerechnet, t.nfibu, bServiceModus));
        // Called after zeigeKopf because it overwrites the terms that zeigeKopf's choice of
        // condition would display.
        zeigeGespeicherteBedingung(id, t);
        m_zeilen->erlaubeLieferung(bLieferantenAuftrag);
        if (bLieferantenAuftrag) {
            // Supplier orders have no customer VAT ids, marked -1.
            dKundenUst1 = dKundenUst2 = -1;
        } else {
            const TKundenUst ust = holeKundenUst(*DBase, nKundeID);
            dKundenUst1 = ust.ust1;
            dKundenUst2 = ust.ust2;
        }
    }

    // One page per horse link, the first page reused.
    const double kopfDatum = m_detail->termin();
    std::vector<TAuftragZeilen::TPferdSeite> seiten;
    for (const TPferdZeile& seite : ladeAuftragsPferdSeiten(*DBase, id))
        seiten.push_back({pferdSeitenTitel(seite.name, seite.pferd, seite.termin > 0 ? seite.termin : kopfDatum),
                          seite.nid > 0 ? seite.nid : qint64(-1)});
    m_zeilen->zeigePferdSeiten(seiten);
    // The header as shown, to tell the user's own changes at saving.
    m_angezeigterKopf.reset();
    if (gespeichert) {
        try {
            m_angezeigterKopf = m_detail->liesKopf();
        } catch (const EFehler&) {
        }
    }
    m_laedt = vorher;
}

// Billed orders show the terms stored with them; the argument order of days, amount and percent
// matches zeigeZahlungsbedingung.
void TfrmAuftrag::zeigeGespeicherteBedingung(qint64 id, const TGespeicherterKopf& t)
{
    if (t.abgerechnet != 0) {
        m_detail->zeigeZahlungsbedingung(t.skontotage, t.skontobetrag, t.skontoprozent);
    } else {
        // What billing will copy: the chosen condition, else the payment kind's.
        const TZahlungskond k = ladeAbrechnungsKond(*DBase, id);
        m_detail->zeigeZahlungsbedingung(k.tage, k.betrag, k.prozent);
    }
}

void TfrmAuftrag::uebernehmeGebuchteZahlung(qint64 id)
{
    // Acts only on the order currently shown, and only when a snapshot exists to adjust.
    if (id != m_stand.auftragId || !m_angezeigterKopf)
        return;
    const std::optional<TGespeicherterKopf> gespeichert = ladeGespeichertenKopf(*DBase, id);
    if (!gespeichert)
        return;
    const bool vorher = m_laedt;
    m_laedt = true;
    TAuftragsKopf vorDerBuchung;
    // The payment as the user had it before the booking, so it can be told apart from the booked
    // payment afterwards.
    m_detail->liesZahlung(vorDerBuchung);
    m_detail->zeigeZahlungsart(gespeichert->bezahltwie);
    zeigeGespeicherteBedingung(id, *gespeichert);
    zeigeBetrag();
    // The booked kind counts as shown, so a save writes it only when the user
    // chooses another; terms the user chose before the booking stay his change.
    TAuftragsKopf gebucht;
    m_detail->liesZahlung(gebucht);
    m_angezeigterKopf->bezahltwie = gebucht.bezahltwie;
    // Example: the snapshot holds condition A and the user chose B before the booking. Then
    // vorDerBuchung differs from the snapshot, so the snapshot keeps A, and a save still writes B
    // as the user's change.
    if (vorDerBuchung.bedingung == m_angezeigterKopf->bedingung)
        m_angezeigterKopf->bedingung = gebucht.bedingung;
    m_laedt = vorher;
}

// Everything the lines part needs about the order, built anew on every call. festeMwSt is set only
// when the VAT rate is fixed.
TAuftragZeilen::TAuftrag TfrmAuftrag::zeilenAuftrag() const
{
    TAuftragZeilen::TAuftrag a;
    a.id = m_stand.auftragId;
    a.kunde = nKundeID;
    a.lieferant = bLieferantenAuftrag;
    a.euro = m_detail->istEuro();
    if (bFesteMwSt)
        a.festeMwSt = dFesteMwSt;
    return a;
}

// Example: an empty name, no horse and date 0 give "< kein Pferd >, ". A horse with an empty name
// keeps the empty name, followed by the date without the year.
QString TfrmAuftrag::pferdSeitenTitel(const QString& name, qint64 pferd, double termin) const
{
    QString titel = name;
    if (titel.trimmed().isEmpty() && pferd <= 0)
        titel = _("< kein Pferd >");
    return titel + QStringLiteral(", ") + (termin > 0 ? datumOhneJahr(termin) : QString());
}

// Nothing is shown without an order or without sums. In that case the fields keep their last
// value, or stay empty after leere.
void TfrmAuftrag::zeigeBetrag()
{
    if (m_stand.auftragId <= 0)
        return;
    const TAuftragsSummen s = berechneAuftragsSummen(*DBase, m_stand.auftragId);
    if (!s.vorhanden)
        return;
    // Gross or net follows the window's display setting.
    TCent betrag = bBruttoAnzeige ? s.brutto : s.netto;
    // With a fixed VAT rate the discount is added back to the amount.
    if (s.festeMwSt)
        betrag += s.skonto;
    m_detail->zeigeKosten(feldBetragText(ausCent(betrag), 2), s.arbeitsdauer);
}

// bGesperrt is checked later by the remark editor and by speichereAuftrag.
void TfrmAuftrag::sperreDetail(bool sperren)
{
    bGesperrt = sperren;
    m_detail->sperre(sperren);
    m_zeilen->sperre(sperren);
}

// Supplier orders take no customer defaults.
void TfrmAuftrag::cmbBesitzerChange()
{
    // The customer chosen is marked as every box's choice is; the defaults
    // he brings mark the order where they change a field.
    if (bLieferantenAuftrag)
        return;
    m_detail->zeigeKundenVorgaben(holeKundenVorgaben(*DBase, m_detail->kundeId()));
}

// Changes made while loading or clearing (m_laedt) do not mark the order changed.
void TfrmAuftrag::editChanged()
{
    if (m_laedt)
        return;
    bGeaendert = 1;
    setzeSpeichernZustand(TSpeichern::Geaendert);
}

// The menu is rebuilt on every state change. Normal also resets the change flag.
void TfrmAuftrag::setzeSpeichernZustand(TSpeichern zustand)
{
    m_speichern = zustand;
    if (zustand == TSpeichern::Normal)
        bGeaendert = 0;
    baueMenue();
}

// Returns false, without writing anything, when there is no order. A locked order only switches
// the state to Gesperrt.
bool TfrmAuftrag::speichereAuftrag()
{
    if (m_stand.auftragId <= 0)
        return false;
    if (bGesperrt) {
        setzeSpeichernZustand(TSpeichern::Gesperrt);
        return false;
    }
    TAuftragsKopf kopf;
    try {
        kopf = m_detail->liesKopf();
        // Only what the user changed: a date moved in the planner or a
        // change replayed meanwhile is not written back.
        speichereAuftragsKopf(*DBase, m_stand.auftragId, kopf, bServiceModus,
                              m_angezeigterKopf ? &*m_angezeigterKopf : nullptr);
    } catch (const EFehler& fehler) {
        // On a failed read or write the state stays as it was, so the order still counts as
        // changed.
        zeigeFehler(fehler.meldung());
        return false;
    }
    // The written header becomes the new snapshot, so the next save compares against what is now
    // stored.
    m_angezeigterKopf = kopf;
    zeigeBetrag();
    // The list row shows the new values only after the list is next refilled.
    m_listeVeraltet = true;
    setzeSpeichernZustand(TSpeichern::Normal);
    return true;
}
