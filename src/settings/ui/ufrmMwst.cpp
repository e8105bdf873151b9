/*
 * Builds and runs the VAT-rate change dialog. The constructor lays out a bold header naming net or
 * gross bookkeeping, a backup button with a line for the backup's path, two tabs (increase,
 * reduce) holding two conversion buttons each, and a skip button that rejects. btnDBsichernClick
 * makes the backup and enables the four conversion buttons only when it succeeds. Each conversion
 * button calls wechsle with its direction and the price to keep; wechsle asks for confirmation
 * with the number of affected prices, converts, notifies lookups and accepts. done stores the "not
 * again" tick in the ini on every way out.
 */
#include "ufrmMwst.h"

#include "mwstWechselU.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIni.h"
#include "uNachschlageMelder.h"
#include "uTextFormat.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Builds one tab page: a bold heading at 1.3 times the label's font size, the two buttons below
// it, and a stretch that keeps them at the top. Adding the buttons to the layout reparents them
// into the page.
QWidget* seite(QWidget* eltern, const QString& ueberschrift, QPushButton* erster, QPushButton* zweiter)
{
    auto* s = new QWidget(eltern);
    auto* spalte = new QVBoxLayout(s);
    auto* kopf = new QLabel(ueberschrift, s);
    QFont fett = kopf->font();
    fett.setBold(true);
    // For example, a 9 pt label font becomes 11.7 pt.
    fett.setPointSizeF(fett.pointSizeF() * 1.3);
    kopf->setFont(fett);
    spalte->addWidget(kopf);
    spalte->addWidget(erster);
    spalte->addWidget(zweiter);
    spalte->addStretch();
    return s;
}

}  // namespace

TfrmMwst::TfrmMwst(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmMwst"));
    setWindowTitle(_("Mwst"));
    // A nabrechnungstyp of 0 shows net bookkeeping and any other value shows gross. The same value
    // is handed to wechsleMwSt.
    lblBruttoNetto = benannt(new QLabel(nabrechnungstyp == 0 ? _("Netto-Buchhaltung") : _("Brutto-Buchhaltung"), this),
                             "lblBruttoNetto");
    QFont fett = lblBruttoNetto->font();
    fett.setBold(true);
    lblBruttoNetto->setFont(fett);
    auto* erklaerung = new QLabel(
        _("Stellen Sie hier die Mehrwertsteuersätze Ihrer Leistungen und Artikel um. Sichern Sie zuerst die Datenbank; "
          "erst danach lassen sich die Preise umstellen."),
        this);
    erklaerung->setWordWrap(true);
    btnDBsichern = neuerKnopf(this, "btnDBsichern", _("Datenbank sichern"), {});
    lblSicherung = benannt(new QLabel(this), "lblSicherung");
    lblSicherung->setWordWrap(true);
    btnUeberspringen = neuerKnopf(this, "btnUeberspringen", _("Überspringen, Preise sind schon angepasst"), {});
    chkFensternichtmehrzeigen = benannt(new QCheckBox(_("dieses Fenster nicht mehr zeigen"), this),
                                        "chkFensternichtmehrzeigen");
    // Ticked from the start, so any close writes 2 unless the user unticks the box.
    chkFensternichtmehrzeigen->setChecked(true);
    Button1 = neuerKnopf(this, "Button1", _("a) Nettopreis beibehalten, MwSt.reduzierung an Kunden weitergeben"), {});
    Button2 = neuerKnopf(this, "Button2", _("b) Bruttopreis beibehalten, Nettopreis anpassen"), {});
    Button3 = neuerKnopf(this, "Button3", _("(A) Jetzt Bruttopreise erhöhen"), {});
    Button4 = neuerKnopf(this, "Button4", _("(B) Jetzt Nettopreise erhöhen, Brutto beibehalten"), {});
    pcMwStanpassen = benannt(new QTabWidget(this), "pcMwStanpassen");
    pcMwStanpassen->setTabPosition(QTabWidget::South);
    // The increase tab comes first and holds Button3 and Button4. The reduce tab holds Button1 and
    // Button2.
    pcMwStanpassen->addTab(seite(pcMwStanpassen, _("16% (5%) --> 19% (7%)"), Button3, Button4), _("erhöhen"));
    pcMwStanpassen->addTab(seite(pcMwStanpassen, _("19% (7%) --> 16% (5%) - Bitte wählen"), Button1, Button2),
                           _("reduzieren"));
    // All four stay disabled until a backup succeeds in btnDBsichernClick.
    for (QPushButton* k : {Button1, Button2, Button3, Button4}) {
        k->setEnabled(false);
        k->setMinimumHeight(skaliere(36));
    }

    // The backup's path goes on its own line: a long folder would squeeze it beside the button.
    auto* sichern = new QHBoxLayout;
    sichern->addWidget(btnDBsichern);
    sichern->addStretch();
    auto* unten = new QHBoxLayout;
    unten->addWidget(chkFensternichtmehrzeigen);
    unten->addStretch();
    unten->addWidget(btnUeberspringen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(lblBruttoNetto);
    spalte->addWidget(erklaerung);
    spalte->addLayout(sichern);
    spalte->addWidget(lblSicherung);
    spalte->addWidget(pcMwStanpassen, 1);
    spalte->addLayout(unten);

    connect(btnDBsichern, &QPushButton::clicked, this, &TfrmMwst::btnDBsichernClick);
    // Skipping only rejects. done still records the checkbox.
    connect(btnUeberspringen, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, [this] { wechsle(TMwStRichtung::Senken, TPreisBehalten::Netto); });
    connect(Button2, &QPushButton::clicked, this, [this] { wechsle(TMwStRichtung::Senken, TPreisBehalten::Brutto); });
    connect(Button3, &QPushButton::clicked, this, [this] { wechsle(TMwStRichtung::Erhoehen, TPreisBehalten::Netto); });
    connect(Button4, &QPushButton::clicked, this, [this] { wechsle(TMwStRichtung::Erhoehen, TPreisBehalten::Brutto); });
    TranslateProperties(this);
    installiereTastenVorschau(this);
    resize(skaliere(677), skaliere(489));
    zentriereFormular(this);
}

void TfrmMwst::btnDBsichernClick()
{
    try {
        // Returns the copy's path, which is shown with the platform's separators, such as
        // backslashes on Windows.
        const QString kopie = sichereVorMwStWechsel(*DBase);
        lblSicherung->setText(formatiere(_("Gesichert und geprüft: %s"), {QDir::toNativeSeparators(kopie)}));
    } catch (const EFehler& fehler) {
        zeigeFehler(formatiere(_("Die Datenbank konnte nicht gesichert werden; die Preise bleiben unverändert.\n\n%s"),
                               {fehler.meldung()}));
        // Leaving here skips the loop below, so a failed first backup keeps the conversion buttons
        // disabled. Buttons enabled by an earlier success stay enabled.
        return;
    }
    for (QPushButton* k : {Button1, Button2, Button3, Button4}) k->setEnabled(true);
}

void TfrmMwst::wechsle(TMwStRichtung richtung, TPreisBehalten behalten)
{
    const bool senken = richtung == TMwStRichtung::Senken;
    // Counted before asking, only for the message. The count depends on the direction alone.
    const int betroffen = zaehleBetroffenePreise(*DBase, richtung);
    // anzahlText picks the singular text for a count of 1 and the plural otherwise. %s is filled
    // with the direction's rate pair and %d with the count.
    const QString frage = formatiere(
        anzahlText(betroffen,
                   "Die Mehrwertsteuer von %s wird jetzt umgestellt; %d Leistung oder Artikel ist betroffen.\n\nFortfahren?",
                   "Die Mehrwertsteuer von %s wird jetzt umgestellt; %d Leistungen und Artikel sind betroffen.\n\nFortfahren?"),
        {senken ? QStringLiteral("19 % (7 %) -> 16 % (5 %)") : QStringLiteral("16 % (5 %) -> 19 % (7 %)"), betroffen});
    // Answering no changes nothing and leaves the dialog open.
    if (!frageJaNein(frage)) return;
    try {
        wechsleMwSt(*DBase, richtung, behalten, nabrechnungstyp);
    } catch (const EFehler& fehler) {
        zeigeFehler(formatiere(_("Die Umstellung ist fehlgeschlagen; alle Preise und Steuersätze sind unverändert.\n\n%s"),
                               {fehler.meldung()}));
        // On failure the dialog stays open with the buttons still enabled, so another attempt is
        // possible.
        return;
    }
    // Runs only after a successful conversion. Lookups of "settings" are told to reload before the
    // dialog closes as accepted.
    meldeNachschlageGeaendert(QStringLiteral("settings"));
    zeigeInfo(_("Die Mehrwertsteuer wurde umgestellt."));
    accept();
}

// accept, reject and the skip button all end here, so the ini is written however the dialog
// closes.
void TfrmMwst::done(int ergebnis)
{
    // However the dialog closes: with the box ticked it does not come back at the start.
    zeige_fenster_mwst = chkFensternichtmehrzeigen->isChecked() ? 2 : 1;
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("zeige_fenster_mwst"), zeige_fenster_mwst);
    ini.speichere();
    QDialog::done(ergebnis);
}
