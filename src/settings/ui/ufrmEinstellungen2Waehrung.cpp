// The pages "Zahlungsart" and "Währung" of the lookup-lists dialog.
#include "ufrmEinstellungen2.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uI.h"
#include "uNachschlageMelder.h"
#include "uSeitenListe.h"
#include "waehrungU.h"

#include <QButtonGroup>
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
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The light green of the payment kinds the cash book shows, and the blue of
// the main currency.
const QColor kKassenGruen(170, 255, 170);
const QColor kHauptwaehrungBlau(173, 211, 250);

// Column order of lstvZahlungsart, matching the header list passed to neueListenAnsicht; zsId and
// zsInKasse are created with width 0 and carry the row's id and the "-1" cash-book marker the
// other methods read.
enum TZahlungsartSpalte { zsText = 0, zsId, zsInKasse, zsKondition, zsAnzahl };

// A colour swatch: a fixed-size label filled through its style sheet, placed next to the cash-book
// choice and the main-currency hint.
QLabel* farbProbe(QWidget* eltern, const QColor& farbe)
{
    auto* probe = new QLabel(eltern);
    probe->setFixedSize(skaliere(40), skaliere(16));
    probe->setStyleSheet(QStringLiteral("QLabel { background-color: %1; border: 1px solid grey; }").arg(farbe.name()));
    return probe;
}

// A wrapped grey hint label, used on both the payment-kind page and the currency page.
QLabel* waehrungsHinweis(QWidget* eltern, const QString& text)
{
    auto* label = new QLabel(text, eltern);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("QLabel { color: #505050; }"));
    return label;
}

}  // namespace

QWidget* TfrmEinstellungen2::baueZahlungsartSeite()
{
    QWidget* seite = baueSeite(PageControl1, "tabZahlungsart", _("Zahlungsart"));
    auto* spalte = static_cast<QVBoxLayout*>(seite->layout());
    lstvZahlungsart = neueListenAnsicht(seite, "lstvZahlungsart",
                                        {{"Zahlungsart", 145}, {"ID", 0}, {"isInKasse", 0}, {"Zahlungskonditionen", 240}, {"Anzahl", 60}});
    spalte->addWidget(lstvZahlungsart, 1);
    // itemChanged also fires for text and check changes made by code; only a change in the text
    // column outside a fill counts as the user's tick, so the marker updates in zsInKasse and the
    // repaint in zeigeKassenZeilen do not store the list again.
    connect(lstvZahlungsart, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* zeile, int spalte) {
        if (spalte == zsText && !m_fuellt) kassenHakenGeaendert(zeile);
    });

    auto* kasse = benannt(new QGroupBox(_("In der Kasse anzeigen"), seite), "grpKasse");
    auto* raster = new QGridLayout(kasse);
    rbKasseAlle = benannt(new QRadioButton(_("Alle"), kasse), "rbKasseAlle");
    rbKasseWaehle = benannt(new QRadioButton(_("Z.-Art"), kasse), "rbKasseWaehle");
    btnZahlungsartKasse = neuerKnopf(kasse, "btnZahlungsartKasse", QStringLiteral("<"), _("Zahlungsart in Kasse anzeigen"));
    btnZahlungsartKasse->setFixedWidth(skaliere(30));
    raster->addWidget(rbKasseAlle, 0, 0);
    raster->addWidget(rbKasseWaehle, 0, 1);
    raster->addWidget(btnZahlungsartKasse, 0, 2);
    raster->addWidget(farbProbe(kasse, kKassenGruen), 0, 3);
    raster->setColumnStretch(4, 1);
    raster->addWidget(waehrungsHinweis(kasse, _("Sofern Sie 'Alle' auswählen, werden auch die nicht mit einer Zahlungsart versehenen "
                                       "Rechnungen in der Kasse angezeigt.")),
                      1, 0, 1, 5);
    spalte->addWidget(kasse);
    (ZahlungsartKasse == QLatin1String("alle") ? rbKasseAlle : rbKasseWaehle)->setChecked(true);
    // The stored choice is checked before these handlers are attached, so showing it does not
    // store it again.
    beiUmschaltenAuf(rbKasseAlle, [this] { setzeKasseAlle(true); });
    beiUmschaltenAuf(rbKasseWaehle, [this] { setzeKasseAlle(false); });
    connect(btnZahlungsartKasse, &QPushButton::clicked, this, &TfrmEinstellungen2::btnZahlungsartKasseClick);
    return seite;
}

void TfrmEinstellungen2::fuelleZahlungsarten(int auswahl)
{
    // The previous guard value is restored instead of false, because zeigeKassenZeilen below sets
    // and restores the same guard while this fill is still running.
    const bool vorher = m_fuellt;
    m_fuellt = true;
    lstvZahlungsart->clear();
    for (const TZahlungsartZeile& z : ladeZahlungsarten(*DBase)) {
        const int id = z.id;
        auto* zeile = new QTreeWidgetItem(lstvZahlungsart);
        zeile->setFlags(zeile->flags() | Qt::ItemIsUserCheckable);
        zeile->setText(zsText, z.text);
        zeile->setText(zsId, QString::number(id == 0 ? -1 : id));
        // A row is in the cash book when the stored value is "alle" or holds its id;
        // sammleKassenZahlungsarten writes that value as ids joined by commas, e.g. "3,7".
        const bool inKasse = ZahlungsartKasse == QLatin1String("alle") || istInListe(QString::number(id), ZahlungsartKasse);
        // The zsInKasse text "-1" is the one marker of cash-book membership; the check box and the
        // green background are derived from it in zeigeKassenZeilen.
        zeile->setText(zsInKasse, inKasse ? QStringLiteral("-1") : QString());
        zeile->setCheckState(zsText, inKasse ? Qt::Checked : Qt::Unchecked);
        zeile->setText(zsKondition, z.kondition);
        zeile->setText(zsAnzahl, QString::number(z.anzahl));
        zeile->setTextAlignment(zsAnzahl, Qt::AlignRight | Qt::AlignVCenter);
        // With the default auswahl of 0, a row is only made current if its id is 0.
        if (id == auswahl) lstvZahlungsart->setCurrentItem(zeile);
    }
    zeigeKassenZeilen();
    m_fuellt = vorher;
}

// Repaints every column of a marked row green, clears the brush of unmarked rows, and sets each
// check box to match the marker; the guard keeps these check changes from being read as ticks.
void TfrmEinstellungen2::zeigeKassenZeilen()
{
    const bool vorher = m_fuellt;
    m_fuellt = true;
    for (int i = 0; i < lstvZahlungsart->topLevelItemCount(); ++i) {
        QTreeWidgetItem* zeile = lstvZahlungsart->topLevelItem(i);
        const bool inKasse = zeile->text(zsInKasse) == QLatin1String("-1");
        for (int s = 0; s < lstvZahlungsart->columnCount(); ++s)
            zeile->setBackground(s, inKasse ? QBrush(kKassenGruen) : QBrush());
        zeile->setCheckState(zsText, inKasse ? Qt::Checked : Qt::Unchecked);
    }
    m_fuellt = vorher;
}

namespace {

// Collects the ids of the marked rows in list order; no marked row gives an empty text, e.g. rows
// 2, 5, 9 with 2 and 9 marked give "2,9".
QString sammleKassenZahlungsarten(const QTreeWidget* liste)
{
    QStringList ids;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(zsInKasse) == QLatin1String("-1")) ids << liste->topLevelItem(i)->text(zsId);
    return ids.join(QLatin1Char(','));
}

}  // namespace

// "Alle" marks every row and stores "alle"; the other choice clears every marker and stores empty
// text, so the user then marks payment kinds one by one with the check box or "<".
void TfrmEinstellungen2::setzeKasseAlle(bool alle)
{
    for (int i = 0; i < lstvZahlungsart->topLevelItemCount(); ++i)
        lstvZahlungsart->topLevelItem(i)->setText(zsInKasse, alle ? QStringLiteral("-1") : QString());
    speichereZahlungsartKasse(alle ? QStringLiteral("alle") : QString());
    zeigeKassenZeilen();
}

// Flips the marker of the current row and stores the list of marked ids; without a current row
// nothing happens.
void TfrmEinstellungen2::btnZahlungsartKasseClick()
{
    QTreeWidgetItem* zeile = lstvZahlungsart->currentItem();
    if (!zeile) return;
    zeile->setText(zsInKasse, zeile->text(zsInKasse) == QLatin1String("-1") ? QString() : QStringLiteral("-1"));
    speichereZahlungsartKasse(sammleKassenZahlungsarten(lstvZahlungsart));
    zeigeKassenZeilen();
}

void TfrmEinstellungen2::kassenHakenGeaendert(QTreeWidgetItem* zeile)
{
    // The check box the user changed becomes the marker; the list is stored and the rows
    // repainted.
    zeile->setText(zsInKasse, zeile->checkState(zsText) == Qt::Checked ? QStringLiteral("-1") : QString());
    speichereZahlungsartKasse(sammleKassenZahlungsarten(lstvZahlungsart));
    zeigeKassenZeilen();
}

QWidget* TfrmEinstellungen2::baueWaehrungSeite()
{
    QWidget* seite = baueSeite(PageControl1, "tabWaehrung", _("Währungs-Einstellungen"));
    auto* spalte = static_cast<QVBoxLayout*>(seite->layout());

    auto* steuer = benannt(new QGroupBox(_("Mehrwertsteuer"), seite), "grpMwSt");
    auto* steuerRaster = new QGridLayout(steuer);
    txtMwSt = benannt(new QLineEdit(steuer), "txtMwSt");
    txtMwSt2 = benannt(new QLineEdit(steuer), "txtMwSt2");
    for (QLineEdit* feld : {txtMwSt, txtMwSt2}) {
        feld->setFixedWidth(skaliere(70));
        feld->setAlignment(Qt::AlignRight);
    }
    steuerRaster->addWidget(new QLabel(_("Mehrwertsteuer"), steuer), 0, 0);
    steuerRaster->addWidget(txtMwSt, 0, 1);
    steuerRaster->addWidget(new QLabel(QStringLiteral("%"), steuer), 0, 2);
    steuerRaster->addWidget(new QLabel(_("MwSt 2"), steuer), 1, 0);
    steuerRaster->addWidget(txtMwSt2, 1, 1);
    steuerRaster->addWidget(new QLabel(QStringLiteral("%"), steuer), 1, 2);
    steuerRaster->setColumnStretch(3, 1);
    spalte->addWidget(steuer);

    auto* waehrung = benannt(new QGroupBox(_("Währung"), seite), "grpWaehrung");
    auto* raster = new QGridLayout(waehrung);
    cmbWaehrung = benannt(new QComboBox(waehrung), "cmbWaehrung");
    // Editable, so a currency code outside the six given ones can be typed; fuelleWaehrung shows
    // the stored code as edit text.
    cmbWaehrung->setEditable(true);
    cmbWaehrung->addItems({QStringLiteral("DKK"), QStringLiteral("SEK"), QStringLiteral("GBP"), QStringLiteral("CHF"),
                           QStringLiteral("CAD"), QStringLiteral("USD")});
    cmbWaehrung->setFixedWidth(skaliere(90));
    rbWaehrung = benannt(new QRadioButton(waehrung), "rbWaehrung");
    rbEuro = benannt(new QRadioButton(_("Euro (EUR)"), waehrung), "rbEuro");
    auto* gruppe = new QButtonGroup(waehrung);
    gruppe->addButton(rbWaehrung);
    gruppe->addButton(rbEuro);
    // Two labels of the same text, one beside each radio button; zeigeHauptwaehrung shows only the
    // one next to the checked button.
    lblHauptwaehrungBasis = benannt(new QLabel(_("Hauptwährung"), waehrung), "lblHauptwaehrung1");
    lblHauptwaehrungEuro = benannt(new QLabel(_("Hauptwährung"), waehrung), "lblHauptwaehrung2");
    for (QLabel* l : {lblHauptwaehrungBasis, lblHauptwaehrungEuro})
        l->setStyleSheet(QStringLiteral("QLabel { background-color: %1; padding: 1px 4px; }").arg(kHauptwaehrungBlau.name()));
    raster->addWidget(cmbWaehrung, 0, 0);
    raster->addWidget(waehrungsHinweis(waehrung, _("z.B. SFr für \"Nicht-Euro\"-Land Schweiz")), 0, 1, 1, 3);
    raster->addWidget(rbWaehrung, 1, 0);
    raster->addWidget(lblHauptwaehrungBasis, 1, 1);
    raster->addWidget(rbEuro, 2, 0);
    raster->addWidget(lblHauptwaehrungEuro, 2, 1);
    auto* probe = new QHBoxLayout;
    QLabel* farbHinweis = waehrungsHinweis(waehrung, _("Die Hauptwährung wird im Programm durch folgende Farbe gekennzeichnet"));
    farbHinweis->setWordWrap(false);
    probe->addWidget(farbHinweis);
    probe->addWidget(farbProbe(waehrung, kHauptwaehrungBlau));
    probe->addStretch();
    raster->addLayout(probe, 3, 0, 1, 4);
    raster->setColumnStretch(3, 1);
    spalte->addWidget(waehrung);

    auto* faktoren = benannt(new QGroupBox(_("Umrechnung"), seite), "grpEurofaktor");
    auto* fRaster = new QGridLayout(faktoren);
    txtEuro1 = benannt(new QLineEdit(faktoren), "txtEuro1");
    txtEuro1seit = benannt(new QLineEdit(faktoren), "txtEuro1seit");
    txtEuro2 = benannt(new QLineEdit(faktoren), "txtEuro2");
    txtEuro2seit = benannt(new QLineEdit(faktoren), "txtEuro2seit");
    for (QLineEdit* feld : {txtEuro1, txtEuro2}) {
        feld->setFixedWidth(skaliere(90));
        feld->setAlignment(Qt::AlignRight);
    }
    for (QLineEdit* feld : {txtEuro1seit, txtEuro2seit}) feld->setFixedWidth(skaliere(90));
    fRaster->addWidget(new QLabel(_("Eurofaktor 1"), faktoren), 0, 0);
    fRaster->addWidget(txtEuro1, 0, 1);
    fRaster->addWidget(new QLabel(_("seit"), faktoren), 0, 2);
    fRaster->addWidget(txtEuro1seit, 0, 3);
    fRaster->addWidget(new QLabel(_("Eurofaktor 2"), faktoren), 1, 0);
    fRaster->addWidget(txtEuro2, 1, 1);
    fRaster->addWidget(new QLabel(_("seit"), faktoren), 1, 2);
    fRaster->addWidget(txtEuro2seit, 1, 3);
    fRaster->setColumnStretch(4, 1);
    spalte->addWidget(faktoren);
    spalte->addStretch();

    // Both buttons are connected, so one switch runs zeigeHauptwaehrung twice; it only reads the
    // check states, so each run gives the same result.
    connect(rbEuro, &QRadioButton::toggled, this, &TfrmEinstellungen2::zeigeHauptwaehrung);
    connect(rbWaehrung, &QRadioButton::toggled, this, &TfrmEinstellungen2::zeigeHauptwaehrung);
    // The base-currency radio button has no text of its own; it shows whatever the combo holds.
    connect(cmbWaehrung, &QComboBox::currentTextChanged, this, [this](const QString& text) { rbWaehrung->setText(text); });
    return seite;
}

void TfrmEinstellungen2::fuelleWaehrung()
{
    const TWaehrungEingabe e = ladeWaehrung();
    txtMwSt->setText(e.mwst);
    txtMwSt2->setText(e.mwst2);
    cmbWaehrung->setEditText(e.basiswaehrung);
    rbWaehrung->setText(e.basiswaehrung);
    (e.hauptwaehrung == 0 ? rbWaehrung : rbEuro)->setChecked(true);
    txtEuro1->setText(e.euro1);
    txtEuro1seit->setText(e.euro1Seit);
    txtEuro2->setText(e.euro2);
    txtEuro2seit->setText(e.euro2Seit);
    zeigeHauptwaehrung();
    // The snapshot is taken from the widgets after they are filled, not from the loaded values, so
    // OK compares like with like, e.g. the combo's current text.
    m_gezeigteWaehrung = waehrungEingabe();
}

void TfrmEinstellungen2::zeigeHauptwaehrung()
{
    lblHauptwaehrungBasis->setVisible(rbWaehrung->isChecked());
    lblHauptwaehrungEuro->setVisible(rbEuro->isChecked());
}

TWaehrungEingabe TfrmEinstellungen2::waehrungEingabe() const
{
    TWaehrungEingabe e;
    e.mwst = txtMwSt->text();
    e.mwst2 = txtMwSt2->text();
    e.basiswaehrung = cmbWaehrung->currentText();
    // 0 for the base currency, 1 for Euro, -1 when neither button is checked.
    e.hauptwaehrung = rbWaehrung->isChecked() ? 0 : (rbEuro->isChecked() ? 1 : -1);
    e.euro1 = txtEuro1->text();
    e.euro1Seit = txtEuro1seit->text();
    e.euro2 = txtEuro2->text();
    e.euro2Seit = txtEuro2seit->text();
    return e;
}

void TfrmEinstellungen2::btnOKClick()
{
    const TWaehrungEingabe e = waehrungEingabe();
    try {
        // Passes the snapshot from fuelleWaehrung so only what changed since showing is written.
        speichereWaehrung(*DBase, e, m_gezeigteWaehrung);
    } catch (const EFehler& fehler) {
        // A failed save shows the currency page and the message and keeps the dialog open; only a
        // successful save notifies the "settings" lookup and closes it.
        zeigeSeite(e2Waehrung);
        zeigeWarnung(fehler.meldung());
        return;
    }
    meldeNachschlageGeaendert(QStringLiteral("settings"));
    accept();
}
