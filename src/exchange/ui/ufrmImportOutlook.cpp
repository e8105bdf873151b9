/*
 * Two-step import of vCard contacts. ladeDatei reads the cards into m_karten and fills step 1 with
 * one row per card: a ticked row if the card has a name, otherwise a row marked as not importable.
 * Step 2's mapping list is rebuilt from m_zuordnung by fuelleVergleich after every change;
 * clicking a row opens TfrmImport1, and its choice comes back through weiseZu. importiere collects
 * the ticked rows, calls importiereKontakte under a progress run and reports the totals. Each
 * step-1 row keeps its card's index in column 1's UserRole, so sorting the list never breaks the
 * link to m_karten.
 */
#include "ufrmImportOutlook.h"

#include "uAdressenAnzahl.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFortschrittsLauf.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uImportZeilen.h"
#include "uTranslate.h"
#include "ufrmImport1.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Columns of the mapping list.
enum { kFeld = 0, kFeldIdx = 1, kZiel = 2, kZielIdx = 3 };

}  // namespace

TfrmImportOutlook::TfrmImportOutlook(QWidget* parent)
    : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmImportOutlook"));
    setWindowTitle(_("MS Outlook - I M P O R T -"));

    editDatei = benannt(new QLineEdit(this), "editDatei");
    editDatei->setReadOnly(true);
    editDatei->setPlaceholderText(_("vCard-Datei (.vcf) wählen"));
    btnDatei = benannt(new QPushButton(QStringLiteral("..."), this), "btnDatei");
    btnDatei->setToolTip(_("vCard-Datei öffnen"));

    pcSchritte = benannt(new QTabWidget(this), "pcSchritte");
    auto* schritt1 = benannt(new QWidget, "tabSchritt1");
    lblEIntraege = benannt(new QLabel(schritt1), "lblEIntraege");
    lstvKontakte = benannt(new QTreeWidget(schritt1), "lstvKontakte");
    lstvKontakte->setHeaderLabels({_("Name"), _("Nr")});
    lstvKontakte->setRootIsDecorated(false);
    lstvKontakte->setColumnWidth(0, 200);
    lstvKontakte->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvKontakte->setSortingEnabled(true);
    chkSelectAll = benannt(new QCheckBox(_("alle an / ab-wählen"), schritt1), "chkSelectAll");
    btnWeiter1 = benannt(new QPushButton(_("weiter >>"), schritt1), "btnWeiter1");
    auto* s1 = new QVBoxLayout(schritt1);
    s1->addWidget(lblEIntraege);
    s1->addWidget(lstvKontakte, 1);
    auto* s1unten = new QHBoxLayout;
    s1unten->addWidget(chkSelectAll);
    s1unten->addStretch();
    s1unten->addWidget(btnWeiter1);
    s1->addLayout(s1unten);
    pcSchritte->addTab(schritt1, _("Schritt 1"));

    auto* schritt2 = benannt(new QWidget, "tabSchritt2");
    Label4 = benannt(new QLabel(_("Die Liste zeigt die Felder des Kontaktes, die übernommen werden können, und "
                                  "die Kundenfelder, die sie füllen."),
                                schritt2),
                     "Label4");
    Label5 = benannt(new QLabel(_("Klicken Sie auf eine Zeile, um dem Kontaktfeld ein anderes Kundenfeld "
                                  "zuzuweisen."),
                                schritt2),
                     "Label5");
    Label4->setWordWrap(true);
    Label5->setWordWrap(true);
    lstvVergleich = benannt(new QTreeWidget(schritt2), "lstvVergleich");
    lstvVergleich->setHeaderLabels({_("Outlook-Kontakt-Information"), _("Outl.Idx"), _("\"dasTarnisel\"-Bezeich."),
                                    _("dasTarnisel.Idx")});
    lstvVergleich->setRootIsDecorated(false);
    lstvVergleich->setColumnWidth(kFeld, 220);
    // The index columns stay hidden; vergleichGeklickt reads the 1-based field number from
    // kFeldIdx.
    lstvVergleich->hideColumn(kFeldIdx);
    lstvVergleich->hideColumn(kZielIdx);
    cmbStatus = benannt(new THtmlComboBox(schritt2), "cmbStatus");
    btnImport = benannt(new QPushButton(_("Importieren"), schritt2), "btnImport");
    ProgressBar1 = benannt(new QProgressBar(schritt2), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    auto* s2 = new QVBoxLayout(schritt2);
    s2->addWidget(Label4);
    s2->addWidget(Label5);
    s2->addWidget(lstvVergleich, 1);
    auto* s2unten = new QHBoxLayout;
    s2unten->addWidget(new QLabel(_("Importieren als"), schritt2));
    s2unten->addWidget(cmbStatus, 1);
    s2unten->addWidget(btnImport);
    s2->addLayout(s2unten);
    s2->addWidget(ProgressBar1);
    pcSchritte->addTab(schritt2, _("Schritt 2"));

    // Side panel with the fields of the current card; hidden until btnGroesser shows it, and
    // schalteBreite grows the window by its minimum width.
    m_seite = benannt(new QWidget(this), "pnlKontakt");
    auto* seite = new QVBoxLayout(m_seite);
    seite->setContentsMargins(0, 0, 0, 0);
    seite->addWidget(new QLabel(_("Felder des Outlook-Kontaktes"), m_seite));
    ListBox1 = benannt(new QListWidget(m_seite), "ListBox1");
    seite->addWidget(ListBox1, 1);
    auto* hinweis = new QLabel(_("Wählen Sie unter Schritt 1 einen repräsentativen Kontakt aus, um in Schritt 2 zu "
                                 "überprüfen, ob Sie die richtigen Felder zugewiesen haben."),
                               m_seite);
    hinweis->setWordWrap(true);
    seite->addWidget(hinweis);
    m_seite->setMinimumWidth(260);
    m_seite->hide();
    btnGroesser = benannt(new QPushButton(QStringLiteral(">>"), this), "btnGroesser");
    btnGroesser->setToolTip(_("Felder des Kontaktes zeigen"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(_("vCard-Datei"), this));
    oben->addWidget(editDatei, 1);
    oben->addWidget(btnDatei);
    oben->addWidget(btnGroesser);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(pcSchritte, 1);
    mitte->addWidget(m_seite);
    auto* form = new QVBoxLayout(this);
    form->addLayout(oben);
    form->addLayout(mitte, 1);
    resize(460, 520);

    // Index 0 of this combo is read by importiere as no status (-1); any other entry's data is
    // passed on as the status.
    fuelleFarbCombo(nullptr, cmbStatus, QStringLiteral("zpersonentypen"));
    // The mapping list is filled before any file is loaded, from the default state of m_zuordnung.
    fuelleVergleich();
    zeigeAnzahl();
    // Import stays disabled until ladeDatei has loaded a file successfully.
    btnImport->setEnabled(false);

    connect(btnDatei, &QPushButton::clicked, this, &TfrmImportOutlook::waehleDatei);
    connect(btnWeiter1, &QPushButton::clicked, this, [this] { pcSchritte->setCurrentIndex(1); });
    // Connected to clicked, not toggled, so the setChecked in fuelleKontakte does not run
    // setzeAlleImportierbaren.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool an) {
        setzeAlleImportierbaren(lstvKontakte, an);
        zeigeAnzahl();
    });
    // itemChanged fires when a check box changes, so the count in lblEIntraege follows every tick.
    connect(lstvKontakte, &QTreeWidget::itemChanged, this, [this] { zeigeAnzahl(); });
    connect(lstvKontakte, &QTreeWidget::currentItemChanged, this, [this] { zeigeKontakt(); });
    connect(lstvVergleich, &QTreeWidget::itemClicked, this, &TfrmImportOutlook::vergleichGeklickt);
    connect(btnImport, &QPushButton::clicked, this, &TfrmImportOutlook::importiere);
    connect(btnGroesser, &QPushButton::clicked, this, &TfrmImportOutlook::schalteBreite);
    installiereTastenVorschau(this);
    zentriereFormular(this);
}

void TfrmImportOutlook::waehleDatei()
{
    const QString pfad = dialoge().dateiOeffnen(_("vCard-Datei öffnen"), sDatenPfad,
                                                _("vCard-Dateien (*.vcf *.vcard);;Alle Dateien (*)"));
    if (!pfad.isEmpty())
        ladeDatei(pfad);
}

// Reads into a local list first, so a failed read leaves the previous cards, lists and path
// untouched.
bool TfrmImportOutlook::ladeDatei(const QString& pfad)
{
    QList<TVCard> karten;
    QString fehler;
    if (!leseKontaktDatei(pfad, karten, fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    m_karten = karten;
    editDatei->setText(pfad);
    fuelleKontakte();
    // Once a file has loaded, import stays enabled, also after a later failed load.
    btnImport->setEnabled(true);
    return true;
}

void TfrmImportOutlook::fuelleKontakte()
{
    // Blocks signals while the rows are built, so setCheckState does not run zeigeAnzahl once per
    // row; the count is done once at the end.
    const QSignalBlocker sperre(lstvKontakte);
    lstvKontakte->clear();
    for (int k = 0; k < m_karten.size(); ++k) {
        const TVCard& karte = m_karten.at(k);
        auto* zeile = new QTreeWidgetItem(lstvKontakte);
        // Right-aligned to width 3, so text sorting on this column matches numeric order up to 999
        // cards; for example k = 6 gives "  7".
        zeile->setText(1, QStringLiteral("%1").arg(k + 1, 3));
        // The card index stored here is what zeigeKontakt uses; the shown number is the same index
        // plus one.
        zeile->setData(1, Qt::UserRole, k);
        if (kontaktHatNamen(karte)) {
            zeile->setText(0, kontaktAnzeigeName(karte));
            zeile->setCheckState(0, Qt::Checked);
            continue;
        }
        // Shown with what the card has, so that the user finds it in the
        // address book; without a check box, and counted as skipped.
        QString hinweis = karte.erster(QStringLiteral("EMAIL"));
        if (hinweis.isEmpty())
            hinweis = karte.erster(QStringLiteral("ORG"));
        markiereNichtImportierbar(zeile, _("nicht importierbar: ohne Namen") +
                                             (hinweis.isEmpty() ? QString() : QStringLiteral(" (") + hinweis + QLatin1Char(')')));
    }
    // Sorted by name; the card index in UserRole keeps each row tied to its card.
    lstvKontakte->sortByColumn(0, Qt::AscendingOrder);
    passeLetzteSpalteAn(lstvKontakte);
    // setChecked does not emit clicked, so the rows keep their ticks from above and only the box
    // is synced.
    chkSelectAll->setChecked(true);
    zeigeAnzahl();
}

// One row per contact field, 0 to kAnzahlKontaktFelder - 1, with the 1-based number in the hidden
// column. A target of 0 or less means unmapped and leaves both target columns empty.
void TfrmImportOutlook::fuelleVergleich()
{
    lstvVergleich->clear();
    const QStringList& namen = kontaktFeldNamen();
    for (int feld = 0; feld < kAnzahlKontaktFelder; ++feld) {
        auto* zeile = new QTreeWidgetItem(lstvVergleich);
        // Field names are translated only at display time; kontaktFeldNamen holds the untranslated
        // keys.
        zeile->setText(kFeld, _(namen.at(feld)));
        zeile->setText(kFeldIdx, QString::number(feld + 1));
        const int ziel = m_zuordnung.ziel(feld);
        zeile->setText(kZiel, ziel > 0 ? _(kundenZiel(ziel).text) : QString());
        zeile->setText(kZielIdx, ziel > 0 ? QString::number(ziel) : QString());
    }
}

// Counts ticked top-level rows; rows marked as not importable have no check box, so they add to
// the total but never to the ticked count.
void TfrmImportOutlook::zeigeAnzahl()
{
    int angehakt = 0;
    for (int i = 0; i < lstvKontakte->topLevelItemCount(); ++i)
        if (lstvKontakte->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++angehakt;
    lblEIntraege->setText(_("%1 von %2 Einträgen").arg(angehakt).arg(lstvKontakte->topLevelItemCount()));
}

void TfrmImportOutlook::zeigeKontakt()
{
    // Cleared first, so when no row is current the panel stays empty.
    ListBox1->clear();
    const QTreeWidgetItem* zeile = lstvKontakte->currentItem();
    if (!zeile)
        return;
    // Looks the card up by the index stored in UserRole, not by row position, which changes with
    // sorting. werte must hold at least kAnzahlKontaktFelder entries for the loop below.
    const QStringList werte = kontaktWerte(m_karten.at(zeile->data(1, Qt::UserRole).toInt()));
    for (int feld = 0; feld < kAnzahlKontaktFelder; ++feld)
        if (!werte.at(feld).isEmpty())
            ListBox1->addItem(_(kontaktFeldNamen().at(feld)) + QStringLiteral(" = ") +
                              QString(werte.at(feld)).replace(QLatin1Char('\n'), QStringLiteral(" / ")));
}

// Sets the target in m_zuordnung and rebuilds the whole mapping list, so the shown names and
// numbers follow at once.
void TfrmImportOutlook::weiseZu(int feld, int ziel)
{
    m_zuordnung.setze(feld, ziel);
    fuelleVergleich();
}

void TfrmImportOutlook::vergleichGeklickt(QTreeWidgetItem* zeile)
{
    if (!zeile)
        return;
    // The hidden column holds feld + 1, so this gives back the 0-based field.
    const int feld = zeile->text(kFeldIdx).toInt() - 1;
    TfrmImport1 dialog(this);
    dialog.editOutlook->setText(zeile->text(kFeld));
    // Targets 1 to kAnzahlKundenZiele, each entry carrying its number as data; there is no empty
    // entry, so this chooser cannot clear a mapping.
    for (int ziel = 1; ziel <= kAnzahlKundenZiele; ++ziel)
        dialog.cmbDasTarnisel->addItem(_(kundenZiel(ziel).text), ziel);
    // For an unmapped field findData finds no entry and returns -1, which leaves the list with no
    // selection; gewaehlt then gives -1 unless the user picks one.
    dialog.cmbDasTarnisel->setCurrentIndex(dialog.cmbDasTarnisel->findData(m_zuordnung.ziel(feld)));
    dialog.exec();
    // Only a confirmed choice with a real target (above 0) changes the mapping.
    if (!dialog.abgebrochen && dialog.gewaehlt() > 0)
        weiseZu(feld, dialog.gewaehlt());
}

void TfrmImportOutlook::importiere()
{
    const TImportAuswahl auswahl = gewaehlteSaetze(lstvKontakte);
    // Index 0 is taken as no status and passed on as -1.
    const int status = cmbStatus->currentIndex() > 0 ? cmbStatus->currentData().toInt() : -1;
    TKontaktImportErgebnis ergebnis;
    {
        // The progress run is limited to this block, so it ends before any error or result message
        // is shown.
        TFortschrittsLauf lauf(this, ProgressBar1);
        ergebnis = importiereKontakte(*DBase, m_karten, auswahl.saetze, m_zuordnung, status, lauf.rueckmeldung());
    }
    // Cards without a name, which could not be ticked, are added to those the import itself
    // skipped, so the message shows one total.
    ergebnis.ohneNamen += auswahl.nichtImportierbar;
    if (!ergebnis.fehler.isEmpty()) {
        // The bar is reset on error so it does not show a partial run as progress.
        ProgressBar1->setValue(0);
        zeigeFehler(ergebnis.fehler);
        return;
    }
    // Refreshes the shown address count after new customers were written.
    zeigeAdressenAnzahl(*DBase);
    zeigeInfo(kontaktImportMeldung(ergebnis));
}

void TfrmImportOutlook::schalteBreite()
{
    // Showing grows the window by the panel's minimum width plus 10; hiding shrinks it by the
    // panel's current width plus 10. For example, a width of 460 becomes 730 when the panel is
    // shown.
    const bool zeigen = !m_seite->isVisible();
    m_seite->setVisible(zeigen);
    btnGroesser->setText(zeigen ? QStringLiteral("<<") : QStringLiteral(">>"));
    resize(zeigen ? width() + m_seite->minimumWidth() + 10 : width() - m_seite->width() - 10, height());
}
