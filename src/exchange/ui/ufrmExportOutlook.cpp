/*
 * Builds the export dialog: a tab widget whose current page decides what is exported, either
 * appointments to an .ics file or customers to a .vcf file, plus a record count, a progress bar
 * and the buttons. zaehle recounts the rows for the current page and period whenever the tab, the
 * "alle" choice or the month changes, and it enables export only when there is at least one row.
 * exportiere asks for a target file, runs the export function matching the page, reports the
 * result and then recounts. m_jahr is fixed once in the constructor, so the month spin box always
 * picks a month of that one year.
 */
#include "ufrmExportOutlook.h"

#include "outlookExportU.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Tab indices in the order the constructor adds the pages; zaehle and exportiere compare
// currentIndex against them, so the addTab order must stay in step with this enum.
enum { kKalender = 0, kAdressen = 1, kAufgaben = 2, kNotizen = 3 };

// Page for a kind with nothing to export; zaehle leaves the count at 0 for these indices, which
// keeps the export button disabled.
QWidget* leereSeite(const char* name)
{
    auto* seite = benannt(new QWidget, name);
    auto* l = new QVBoxLayout(seite);
    l->addWidget(new QLabel(_("Diese Daten werden nicht exportiert."), seite));
    l->addStretch();
    return seite;
}

}  // namespace

TfrmExportOutlook::TfrmExportOutlook(QWidget* parent)
    : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmExportOutlook"));
    setWindowTitle(_("MS Outlook - E X P O R T -"));
    // A working date with jahr 0 counts as unset and today is used instead; the day is pinned to 1
    // because only year and month are read afterwards.
    const QDate arbeitsdatum = tdArbeitsdatum.jahr > 0 ? QDate(tdArbeitsdatum.jahr, tdArbeitsdatum.monat, 1) : heute();
    m_jahr = arbeitsdatum.year();

    pcSeiten = benannt(new QTabWidget(this), "pcSeiten");
    auto* kalender = benannt(new QWidget, "tabKalender");
    // The year is baked into the group title, matching m_jahr, which nothing changes later.
    grpBoxZeitraum = benannt(new QGroupBox(_("Zeitraum (%1)").arg(m_jahr), kalender), "grpBoxZeitraum");
    rbAlle = benannt(new QRadioButton(_("alle noch nicht exportierten Termine"), grpBoxZeitraum), "rbAlle");
    rbMonat = benannt(new QRadioButton(_("Monat"), grpBoxZeitraum), "rbMonat");
    updownMonat = benannt(new QSpinBox(grpBoxZeitraum), "updownMonat");
    updownMonat->setRange(1, 12);
    updownMonat->setValue(arbeitsdatum.month());
    // Month is the default choice, so the first count and a direct export cover the working date's
    // month.
    rbMonat->setChecked(true);
    auto* zeitraum = new QVBoxLayout(grpBoxZeitraum);
    zeitraum->addWidget(rbAlle);
    auto* monat = new QHBoxLayout;
    monat->addWidget(rbMonat);
    monat->addWidget(updownMonat);
    monat->addStretch();
    zeitraum->addLayout(monat);
    auto* k = new QVBoxLayout(kalender);
    k->addWidget(new QLabel(_("Die Termine werden in eine iCalendar-Datei (.ics) geschrieben, die jedes "
                              "Kalenderprogramm einlesen kann."),
                            kalender));
    k->addWidget(grpBoxZeitraum);
    k->addStretch();
    pcSeiten->addTab(kalender, _("Kalender"));

    auto* adressen = benannt(new QWidget, "tabAdressen");
    rbAdressenAlleNeuen = benannt(new QRadioButton(_("Alle noch nicht übertragenen"), adressen), "rbAdressenAlleNeuen");
    rbAdressenAlleNeuen->setChecked(true);
    auto* a = new QVBoxLayout(adressen);
    a->addWidget(new QLabel(_("Die Kunden werden in eine vCard-Datei (.vcf) geschrieben, die jedes "
                              "Adressbuch einlesen kann."),
                            adressen));
    a->addWidget(rbAdressenAlleNeuen);
    a->addStretch();
    pcSeiten->addTab(adressen, _("Adressen"));
    pcSeiten->addTab(leereSeite("tabAufgaben"), _("Aufgaben"));
    pcSeiten->addTab(leereSeite("tabNotizen"), _("Notizen"));
    // Runs after all four pages exist, so the labels of every page get word wrap, including the
    // ones leereSeite creates.
    for (QLabel* l : pcSeiten->findChildren<QLabel*>())
        l->setWordWrap(true);

    lblAnzahlSaetze = benannt(new QLabel(this), "lblAnzahlSaetze");
    ProgressBar1 = benannt(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    btnExport = benannt(new QPushButton(_("Exportieren"), this), "btnExport");
    btnQuit = benannt(new QPushButton(_("Schließen"), this), "btnQuit");
    btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    btnHilfe->setVisible(hilfeInSprache());
    auto* unten = new QHBoxLayout;
    unten->addWidget(btnHilfe);
    unten->addWidget(lblAnzahlSaetze, 1);
    unten->addWidget(btnExport);
    unten->addWidget(btnQuit);
    auto* form = new QVBoxLayout(this);
    form->addWidget(pcSeiten, 1);
    form->addWidget(ProgressBar1);
    form->addLayout(unten);
    resize(440, 300);

    // Any change of page or period recounts; toggled on rbAlle fires both when it is checked and
    // when it is unchecked, and rbAlle and rbMonat share the group box, so switching to rbMonat is
    // covered too.
    connect(pcSeiten, &QTabWidget::currentChanged, this, [this] { zaehle(); });
    connect(rbAlle, &QRadioButton::toggled, this, [this] { zaehle(); });
    // Changing the month also selects the month choice, so the value just set is the one counted
    // and exported.
    connect(updownMonat, &QSpinBox::valueChanged, this, [this] {
        rbMonat->setChecked(true);
        zaehle();
    });
    connect(btnExport, &QPushButton::clicked, this, &TfrmExportOutlook::exportiere);
    connect(btnQuit, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(17); });
    installiereTastenVorschau(this);
    zentriereFormular(this);
    // First count, after all connections, so the label and the button state are correct from the
    // start.
    zaehle();
}

// Counts rows for the current page only: on the calendar page it passes the month of m_jahr when
// rbMonat is checked, otherwise nullopt for all new appointments; on the address page it counts
// new contacts; other pages give 0. The count also sets the label and the enabled state of
// btnExport.
int TfrmExportOutlook::zaehle()
{
    int anzahl = 0;
    if (pcSeiten->currentIndex() == kKalender)
        anzahl = zaehleNeueTermine(*DBase, rbMonat->isChecked()
                                               ? std::optional(TExportMonat{m_jahr, updownMonat->value()})
                                               : std::nullopt);
    else if (pcSeiten->currentIndex() == kAdressen)
        anzahl = zaehleNeueKontakte(*DBase);
    lblAnzahlSaetze->setText(_("%1 Datensätze").arg(anzahl));
    btnExport->setEnabled(anzahl > 0);
    return anzahl;
}

void TfrmExportOutlook::exportiere()
{
    // Anything other than the calendar page is treated as addresses; the two empty pages cannot
    // get here because their count of 0 keeps btnExport disabled.
    const bool kalender = pcSeiten->currentIndex() == kKalender;
    const QString vorschlag = sDatenPfad + (kalender ? QStringLiteral("termine.ics") : QStringLiteral("kunden.vcf"));
    const QString pfad = dialoge().dateiSpeichern(
        _("Exportieren"), vorschlag,
        kalender ? _("iCalendar-Dateien (*.ics)") : _("vCard-Dateien (*.vcf)"));
    // An empty path means the save dialog was cancelled; nothing is changed.
    if (pfad.isEmpty())
        return;
    // Page and button stay locked during the export so the choice cannot change mid-run; btnExport
    // gets its state back from zaehle at the end, not here.
    pcSeiten->setEnabled(false);
    btnExport->setEnabled(false);
    const TOutlookExportErgebnis e =
        kalender ? exportiereTermine(*DBase, pfad, rbMonat->isChecked()
                                                       ? std::optional(TExportMonat{m_jahr, updownMonat->value()})
                                                       : std::nullopt)
                 : exportiereKontakte(*DBase, pfad);
    pcSeiten->setEnabled(true);
    if (!e.fehler.isEmpty()) {
        zeigeFehler(e.fehler);
    } else {
        // e.geschrieben is the number of records the export actually wrote.
        QString text = _("%1 Datensätze nach %2 exportiert.").arg(QString::number(e.geschrieben), pfad);
        // Appointments that end before they begin are skipped by the export; anzahlText picks the
        // singular or plural sentence by the count, for example 1 gives the "Termin endet" form.
        if (e.uebersprungen > 0)
            text += QStringLiteral("\n\n") +
                    anzahlText(e.uebersprungen, "%1 Termin endet vor seinem Beginn und wurde nicht exportiert.",
                               "%1 Termine enden vor ihrem Beginn und wurden nicht exportiert.")
                        .arg(e.uebersprungen);
        zeigeInfo(text);
    }
    // Recount after success or failure; written rows are left out of later exports, so after a
    // full export the count usually drops and the button may be disabled.
    zaehle();
}
