/*
 * The cash book window: a left panel of pages (customers, suppliers, a date tree, employees,
 * category, search) chooses which entries of the chosen year and payment kind the list on the
 * right shows. Every change of page, year, payment kind or selection ends in zeigeEintraege, which
 * has abfrage turn the current page and its selection into a query, reads the list with
 * fuelleKassenListe and hands it to the model. The slots test m_aufbau and do nothing until the
 * constructor clears it, and they fill the lists with their signals blocked so that only one load
 * follows. The split between panel and list is recomputed on show, resize and each load, until the
 * user drags the border.
 */
#include "ufrmKasse.h"

#include "kasseU.h"
#include "kassenListeU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uFeldHelfer.h"
#include "uFensterDatenFolge.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uIcons.h"
#include "uIni.h"
#include "uKassenModell.h"
#include "uKontext.h"
#include "uListenEinstellungen.h"
#include "uListenExport.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uTranslateBaum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// Guarded pointer to the open window; QPointer turns null once the window is destroyed.
// registriereKasse hands it to the window registry.
QPointer<TfrmKasse> frmKasse;

namespace {

// Section name used both for the base window and for the "Anzeige" key in the main ini.
const QString kAbschnittKasse = QStringLiteral("frmKasse");

// The kinds of the date tree's nodes (Qt::UserRole) and their value (+1).
enum TKnoten { knJahr = 0, knMonat, knTag, knQuartal, knQuartale };
// kArtRolle holds the node's TKnoten; kWertRolle holds the month (1 to 12), quarter (1 to 4) or
// day number, and is unset on the "Alle Monate" and "Alle Quartale" nodes.
constexpr int kArtRolle = Qt::UserRole;
constexpr int kWertRolle = Qt::UserRole + 1;

// Builds a flat, read-only list that selects whole rows. Titles are translated, and the widths are
// scaled by skaliere. Column 1 carries the person's id in each list, and gewaehltePerson reads it
// back from there.
QTreeWidget* personenListe(QWidget* eltern, const char* name, const QStringList& titel, const QList<int>& breiten)
{
    auto* liste = benannt(new QTreeWidget(eltern), name);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList uebersetzt;
    for (const QString& t : titel) uebersetzt << _(qPrintable(t));
    liste->setHeaderLabels(uebersetzt);
    for (int i = 0; i < breiten.size(); ++i) {
        // A width of 0 hides the column without dropping it, so its text can still be read: the
        // customer list's widths {100, 0, 45, 88, 25, 60, 0} hide the id and the status.
        if (breiten[i] == 0)
            liste->setColumnHidden(i, true);
        else
            liste->setColumnWidth(i, skaliere(breiten[i]));
    }
    return liste;
}

// Sums arrive as whole cents and are shown with two decimals.
QString summenText(TCent cent)
{
    return betragZuText(ausCent(cent), 2);
}

}  // namespace

// The order of the steps below matters. The widgets exist before verbinde wires them up, the date
// kind is set before the tree reads entry days by it, and m_aufbau is cleared only after the pages
// are filled, so a single load runs at the end.
TfrmKasse::TfrmKasse(QWidget* parent) : TArbeitsfenster(parent, kAbschnittKasse, sTabWort)
{
    setWindowIcon(ladeIcon(QStringLiteral("KASSE")));
    spltAuswahl = benannt(new QSplitter(Qt::Horizontal, this), "spltAuswahl");
    spltAuswahl->addWidget(baueLinks());
    spltAuswahl->addWidget(baueListe());
    spltAuswahl->setStretchFactor(0, 0);
    spltAuswahl->setStretchFactor(1, 1);
    spltAuswahl->setChildrenCollapsible(false);
    // Once the user has set the border himself, it stays where he put it.
    connect(spltAuswahl, &QSplitter::splitterMoved, this, [this] { m_teilungGezogen = true; });
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(baueFilter());
    haupt->addWidget(spltAuswahl, 1);
    haupt->addLayout(baueKnoepfe());
    resize(skaliere(1000), skaliere(560));
    merkeSpaltenbreiten(lstvKasse);
    installiereTastenVorschau(this, [this](QKeyEvent* e) { return taste(e); });

    // Only a stored value starting with 'Z' selects the payment date. Anything else, a missing key
    // included (its default is "T"), selects the term date.
    const TIniDatei ini(sIniDatei);
    setzeDatumsArt(ini.liesText(kAbschnittKasse, QStringLiteral("Anzeige"), QStringLiteral("T")).startsWith(QLatin1Char('Z'))
                       ? QLatin1Char('Z')
                       : QLatin1Char('T'));
    verbinde();
    // Switching to the date page emits currentChanged. seiteGewechselt ignores that while m_aufbau
    // is set.
    pgcSeiten->setCurrentIndex(sDatum);
    // Preselects the working date's day node, or its month node if no entry falls on that day.
    fuelleDatumBaum(tdArbeitsdatum.monat, tdArbeitsdatum.tag);
    m_aufbau = false;
    // The first load, for the node chosen above.
    zeigeEintraege();
    // A supplier saved in the suppliers window shows under his new name.
    folgeDatenImFenster(this, {QStringLiteral("lieferant")}, [this] { fuelleLieferanten(); });
}

// Year and payment kind choose for every page alike: they stand above the
// pages and the list, with the arrows that hide and show the pages and the
// count of what the list shows.
QLayout* TfrmKasse::baueFilter()
{
    auto* reihe = new QHBoxLayout;
    auto* zurueck = benannt(new QToolButton(this), "btnJahrZurueck");
    zurueck->setArrowType(Qt::LeftArrow);
    auto* vor = benannt(new QToolButton(this), "btnJahrVor");
    vor->setArrowType(Qt::RightArrow);
    cmbJahr = benannt(new QComboBox(this), "cmbJahr");
    fuelleJahre(cmbJahr);
    if (cmbJahr->count() > 0 && !cmbJahr->itemText(0).at(0).isDigit())
        cmbJahr->removeItem(0);  // "* Alle *": the cash book shows one year
    // setCurrentText changes nothing when the working year is not among the entries. In that case
    // jahr() reads whichever entry is current.
    cmbJahr->setCurrentText(QString::number(tdArbeitsdatum.jahr));
    btnDatumsArt = benannt(new QToolButton(this), "btnDatumsArt");
    btnDatumsArt->setToolTip(_("Anzeige nach"));
    // The letter of the date shown, which its menu's entries lead with in
    // every language ("(T) date").
    bleibtUnuebersetzt(btnDatumsArt);
    btnDatumsArt->setPopupMode(QToolButton::InstantPopup);
    btnDatumsArt->setMinimumWidth(skaliere(36));
    auto* anzeige = new QMenu(_("Anzeige nach"), btnDatumsArt);
    // Each action sets the letter and reloads the list at once. The choice reaches the ini only
    // through speichereEinstellungen.
    anzeige->addAction(_("(T) ermin"), this, [this] { setzeDatumsArt(QLatin1Char('T')); zeigeEintraege(); });
    anzeige->addAction(_("(Z) ahlungs-Datum"), this, [this] { setzeDatumsArt(QLatin1Char('Z')); zeigeEintraege(); });
    btnDatumsArt->setMenu(anzeige);
    reihe->addWidget(new QLabel(_("Jahr"), this));
    reihe->addWidget(zurueck);
    reihe->addWidget(cmbJahr);
    reihe->addWidget(vor);
    reihe->addWidget(btnDatumsArt);
    // The arrows step through the combo by index and stop at either end. The index change then
    // drives jahrGewechselt through its signal.
    connect(zurueck, &QToolButton::clicked, this, [this] {
        if (cmbJahr->currentIndex() > 0) cmbJahr->setCurrentIndex(cmbJahr->currentIndex() - 1);
    });
    connect(vor, &QToolButton::clicked, this, [this] {
        if (cmbJahr->currentIndex() + 1 < cmbJahr->count()) cmbJahr->setCurrentIndex(cmbJahr->currentIndex() + 1);
    });

    // The two fixed entries carry the marker values kZahlartEinstellungen and kZahlartAlle as
    // data. The database's payment kinds follow with their ids as data, and abfrage passes
    // whichever is current as an int.
    cmbZahlungsart = benannt(new QComboBox(this), "cmbZahlungsart");
    cmbZahlungsart->addItem(_("s. Einstellungen [2]"), kZahlartEinstellungen);
    cmbZahlungsart->addItem(_("* Alle *"), kZahlartAlle);
    for (const auto& [nid, text] : zahlungsartenZurAuswahl(*DBase)) cmbZahlungsart->addItem(text, nid);
    // Starts on "* Alle *", the second entry.
    cmbZahlungsart->setCurrentIndex(1);
    // The row may narrow below the longest entry; the open list shows it whole.
    cmbZahlungsart->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbZahlungsart->setMinimumContentsLength(8);
    reihe->addSpacing(skaliere(12));
    reihe->addWidget(new QLabel(_("Zahlungsart"), this));
    reihe->addWidget(cmbZahlungsart);
    reihe->addSpacing(skaliere(12));

    // lblAnzahl takes the row's spare width (stretch 1). lblLadezeit shows how long the last load
    // took.
    lblAnzahl = benannt(new QLabel(this), "lblAnzahl");
    lblLadezeit = benannt(new QLabel(this), "lblLadezeit");
    lblLadezeit->setStyleSheet(QStringLiteral("color: gray;"));
    // These two arrows hide and show the whole left panel. While it is hidden, teileBreiteAuf
    // leaves the splitter alone.
    btnLinks = benannt(new QToolButton(this), "btnLinks");
    btnLinks->setArrowType(Qt::LeftArrow);
    btnLinks->setToolTip(_("Auswahl ausblenden"));
    btnRechts = benannt(new QToolButton(this), "btnRechts");
    btnRechts->setArrowType(Qt::RightArrow);
    btnRechts->setToolTip(_("Auswahl einblenden"));
    reihe->addWidget(btnLinks);
    reihe->addWidget(btnRechts);
    reihe->addWidget(lblAnzahl, 1);
    reihe->addWidget(lblLadezeit);
    return reihe;
}

QWidget* TfrmKasse::baueLinks()
{
    // The pages are added in the order Kunden, Lieferanten, Datum, Mitarbeiter, Kategorie, Suche.
    // currentIndex() is compared with sKunde, sDatum and the other page constants throughout, so
    // this order and those constants must agree.
    pnlLinks = benannt(new QWidget(this), "pnlLinks");
    auto* layout = new QVBoxLayout(pnlLinks);
    layout->setContentsMargins(0, 0, 0, 0);

    pgcSeiten = benannt(new QTabWidget(pnlLinks), "pgcSeiten");
    // A narrow panel scrolls its tabs rather than cutting their names.
    pgcSeiten->setUsesScrollButtons(true);
    pgcSeiten->setElideMode(Qt::ElideNone);
    pgcSeiten->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));

    auto* tabKunde = benannt(new QWidget(pgcSeiten), "tabKunde");
    auto* kunde = new QVBoxLayout(tabKunde);
    cmbSortKunde = benannt(new QComboBox(tabKunde), "cmbSortKunde");
    chkOhneDeaktive = benannt(new QCheckBox(_("ohne deaktive"), tabKunde), "chkOhneDeaktive");
    chkOhneDeaktive->setChecked(true);
    // One above the other, so the panel can narrow.
    auto* kundeOben = new QVBoxLayout;
    kundeOben->addWidget(cmbSortKunde);
    kundeOben->addWidget(chkOhneDeaktive);
    // Seven columns, filled in this order by fuelleKunden. Column 3 (Vorname) is also read by
    // sammleEintraege for the printed caption.
    lstvBesitzer = personenListe(tabKunde, "lstvBesitzer",
                                 {QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("Kd.-Nr"), QStringLiteral("Vorname"),
                                  QStringLiteral("#"), QStringLiteral("EUR"), QStringLiteral("Status")},
                                 {100, 0, 45, 88, 25, 60, 0});
    kunde->addLayout(kundeOben);
    kunde->addWidget(lstvBesitzer, 1);

    auto* tabLief = benannt(new QWidget(pgcSeiten), "tabLief");
    auto* lief = new QVBoxLayout(tabLief);
    cmbSortLief = benannt(new QComboBox(tabLief), "cmbSortLief");
    lstvLieferanten = personenListe(tabLief, "lstvLieferanten",
                                    {QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("#"), QStringLiteral("EUR")},
                                    {180, 0, 35, 70});
    lief->addWidget(cmbSortLief);
    lief->addWidget(lstvLieferanten, 1);
    // Index 0 sorts by name, 1 by count, 2 by sum, exactly as fuelleSortiert reads the box's
    // index.
    for (QComboBox* sort : {cmbSortKunde, cmbSortLief})
        sort->addItems({_("Name"), _("Anzahl"), _("Summe")});

    auto* tabDatum = benannt(new QWidget(pgcSeiten), "tabDatum");
    auto* datum = new QVBoxLayout(tabDatum);
    tvDatum = benannt(new QTreeWidget(tabDatum), "tvDatum");
    tvDatum->setHeaderHidden(true);
    datum->addWidget(tvDatum, 1);

    auto* tabMit = benannt(new QWidget(pgcSeiten), "tabMit");
    auto* mit = new QVBoxLayout(tabMit);
    lstvMitarbeiter = personenListe(tabMit, "lstvMitarbeiter",
                                    {QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("#"), QStringLiteral("EUR")},
                                    {180, 0, 35, 70});
    mit->addWidget(lstvMitarbeiter, 1);

    auto* tabKat = benannt(new QWidget(pgcSeiten), "tabKat");
    auto* kat = new QVBoxLayout(tabKat);
    auto* katText = new QLabel(_("Die Einträge des Jahres nach Eingang und Ausgang, darin nach Bezeichnung."), tabKat);
    katText->setWordWrap(true);
    btnAnzeigen = benannt(new QPushButton(_("anzeigen"), tabKat), "btnAnzeigen");
    kat->addWidget(katText);
    kat->addWidget(btnAnzeigen);
    kat->addStretch(1);

    auto* tabSuche = benannt(new QWidget(pgcSeiten), "tabSuche");
    auto* suche = new QVBoxLayout(tabSuche);
    cmbSuche_in_Feld = benannt(new QComboBox(tabSuche), "cmbSuche_in_Feld");
    cmbSuche_in_Feld->addItems(kassenSuchFelder(*DBase));
    // Preselects the "bezeichnung" field if the database offers it; otherwise the first field
    // stays current.
    cmbSuche_in_Feld->setCurrentText(QStringLiteral("bezeichnung"));
    // The longest column name would hold the whole panel wide.
    cmbSuche_in_Feld->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbSuche_in_Feld->setMinimumContentsLength(8);
    editSuche_nach_Text = benannt(new QLineEdit(tabSuche), "editSuche_nach_Text");
    btnSuche = benannt(new QPushButton(_("Suche..."), tabSuche), "btnSuche");
    suche->addWidget(new QLabel(_("Suche in Feld"), tabSuche));
    suche->addWidget(cmbSuche_in_Feld);
    suche->addWidget(new QLabel(_("Suche nach Text"), tabSuche));
    suche->addWidget(editSuche_nach_Text);
    suche->addWidget(btnSuche);
    suche->addStretch(1);

    pgcSeiten->addTab(tabKunde, _("Kunden"));
    pgcSeiten->addTab(tabLief, _("Lieferanten"));
    pgcSeiten->addTab(tabDatum, _("Datum"));
    pgcSeiten->addTab(tabMit, _("Mitarbeiter"));
    pgcSeiten->addTab(tabKat, _("Kategorie"));
    pgcSeiten->addTab(tabSuche, _("Suche"));
    layout->addWidget(pgcSeiten, 1);
    // Given room, the panel shows every tab and the person lists' columns.
    m_linksGewuenscht = qMax(skaliere(330), pgcSeiten->tabBar()->sizeHint().width() + skaliere(8));

    // Every list is shown gross and by the entries' own date.
    chkBruttoAnzeige = benannt(new QCheckBox(_("Brutto-Anzeige"), pnlLinks), "chkBruttoAnzeige");
    chk_Ignoriere_Zahldatum_Kasse = benannt(new QCheckBox(_("Ignoriere Zhl.-Dat."), pnlLinks), "chk_Ignoriere_Zahldatum_Kasse");
    // Hidden and checked, both boxes still feed abfrage as brutto and eintragsDatum. The user
    // cannot change them here.
    for (QCheckBox* c : {chkBruttoAnzeige, chk_Ignoriere_Zahldatum_Kasse}) {
        c->setChecked(true);
        c->hide();
    }
    return pnlLinks;
}

QWidget* TfrmKasse::baueListe()
{
    auto* rechts = new QWidget(this);
    auto* layout = new QVBoxLayout(rechts);
    layout->setContentsMargins(0, 0, 0, 0);
    lstvKasse = benannt(new QTreeView(rechts), "lstvKasse");
    // The model and the delegate are parented to the view, which therefore deletes them.
    modell = new TKassenModell(lstvKasse);
    lstvKasse->setModel(modell);
    lstvKasse->setItemDelegate(new TKassenDelegate(lstvKasse));
    lstvKasse->setRootIsDecorated(false);
    lstvKasse->setUniformRowHeights(true);
    lstvKasse->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvKasse->setSelectionMode(QAbstractItemView::SingleSelection);
    lstvKasse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvKasse->setContextMenuPolicy(Qt::CustomContextMenu);
    lstvKasse->setIconSize(QSize(skaliere(16), skaliere(16)));
    // One width per model column, where 0 hides the column. Should kspAnzahl ever exceed the
    // thirteen values given, the array's remaining elements would be zero and those columns
    // hidden.
    const int breiten[kspAnzahl] = {78, 0, 0, 72, 170, 95, 90, 55, 85, 40, 55, 80, 160};
    for (int i = 0; i < kspAnzahl; ++i) {
        lstvKasse->setColumnWidth(i, skaliere(breiten[i]));
        lstvKasse->setColumnHidden(i, breiten[i] == 0);
    }
    // Runs after the widths are set, because it only ever widens the VAT column.
    sichereSatzBreite();
    // The whole year's rows are in memory: measured whole, a month's sum
    // lines keep their room while the columns fit the list.
    haltSpaltenAngepasst(lstvKasse, true);
    layout->addWidget(lstvKasse, 1);

    // The only action copies the row under the cursor via kopiereEintrag. The menu opens at the
    // click point, mapped from viewport coordinates to global ones.
    mnuListe = new QMenu(lstvKasse);
    mnuListe->setObjectName(QStringLiteral("mnuListe"));
    QAction* kopie = mnuListe->addAction(_("Kopie des Eintrags anlegen"), this, &TfrmKasse::kopiereEintrag);
    kopie->setObjectName(QStringLiteral("mnuKopie"));
    connect(lstvKasse, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mnuListe->popup(lstvKasse->viewport()->mapToGlobal(p)); });
    return rechts;
}

// The month sum lines put captions such as "USt.E=", "USt.A=" and "Saldo=" (translated) into the
// VAT column. The column is widened to the widest caption plus 12 scaled px and is never narrowed.
void TfrmKasse::sichereSatzBreite()
{
    const QFontMetrics fm(lstvKasse->font());
    int breite = lstvKasse->columnWidth(kspUSt);
    for (const char* wort : {"USt.E", "USt.A", "Saldo"})
        breite = std::max(breite, fm.horizontalAdvance(_(wort) + QLatin1Char('=')) + skaliere(12));
    if (breite != lstvKasse->columnWidth(kspUSt)) lstvKasse->setColumnWidth(kspUSt, breite);
}

void TfrmKasse::showEvent(QShowEvent* ereignis)
{
    // Measured again on every show, because column widths and the splitter size are only final
    // once the window is visible.
    TArbeitsfenster::showEvent(ereignis);
    sichereSatzBreite();
    messeListe();
}

void TfrmKasse::resizeEvent(QResizeEvent* ereignis)
{
    // The border is re-split on every resize of the window, within the limits teileBreiteAuf
    // keeps.
    TArbeitsfenster::resizeEvent(ereignis);
    teileBreiteAuf();
}

void TfrmKasse::messeListe()
{
    // The amounts and their VAT are what the book is read for: the list
    // gets the room to show its columns up to the VAT amount whole.
    m_listenBedarf = breiteBisSpalte(lstvKasse, kspUStBetrag);
    teileBreiteAuf();
}

void TfrmKasse::teileBreiteAuf()
{
    // Nothing is split once the user has dragged the border, before the list has been measured
    // (m_listenBedarf 0) or while the panel is hidden.
    if (m_teilungGezogen || m_listenBedarf == 0 || !pnlLinks->isVisible()) return;
    // Example: a splitter 1000 px wide with a 5 px handle leaves 995 px. If breiteNebenListe gives
    // the panel 330 px, the list gets 665 px.
    const int gesamt = spltAuswahl->width() - spltAuswahl->handleWidth();
    const int links = breiteNebenListe(gesamt, m_listenBedarf, pnlLinks->minimumSizeHint().width(), m_linksGewuenscht);
    spltAuswahl->setSizes({links, gesamt - links});
}

QLayout* TfrmKasse::baueKnoepfe()
{
    btnNeuE = neuerKnopf(this, "btnNeuE", _("Eingang"), _("Neuer Eingang"));
    btnNeuE->setIcon(ladeIcon(QStringLiteral("KASSE_EIN")));
    btnNeuA = neuerKnopf(this, "btnNeuA", _("Ausgang"), _("Neuer Ausgang"));
    btnNeuA->setIcon(kassenBild(ksAusgang));
    btnStorno = neuerKnopf(this, "btnStorno", _("Kasse", "Stornieren"), _("Eintrag stornieren [Entf]"));
    btnKassenListe = neuerKnopf(this, "btnKassenListe", _("Kassen-Liste"), _("Die Liste drucken"));
    btnKassenListe->setIcon(ladeIcon(QStringLiteral("DRUCKEN")));
    btnQuittung = neuerKnopf(this, "btnQuittung", _("Quittung"), _("Quittung des Eintrags drucken"));
    btnExport = neuerKnopf(this, "btnExport", _("Export"), _("Liste exportieren..."));
    btnEinstellungen = neuerKnopf(this, "btnEinstellungen", _("E"), _("Einstellungen"));
    btnStatistik = neuerKnopf(this, "btnStatistik", QStringLiteral("S"), _("Statistik"));
    btnHilfe = neuerKnopf(this, "btnHilfe", QStringLiteral("?"), _("Hilfe"));
    btnSchliessen = neuerKnopf(this, "btnSchliessen", _("Schließen"), _("Schließt dieses Fenster (<Esc>)"));
    // The three one-letter buttons stay narrow. Help is shown only when help exists in the current
    // language.
    for (QPushButton* k : {btnEinstellungen, btnStatistik, btnHilfe})
        k->setFixedWidth(skaliere(28));
    btnHilfe->setVisible(hilfeInSprache());
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {btnNeuE, btnNeuA, btnStorno, btnKassenListe, btnQuittung, btnExport})
        knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    for (QPushButton* k : {btnEinstellungen, btnStatistik, btnHilfe, btnSchliessen})
        knoepfe->addWidget(k);
    return knoepfe;
}

void TfrmKasse::verbinde()
{
    connect(pgcSeiten, &QTabWidget::currentChanged, this, &TfrmKasse::seiteGewechselt);
    connect(cmbJahr, &QComboBox::currentIndexChanged, this, &TfrmKasse::jahrGewechselt);
    // On the search page a change of payment kind does not search. There only the button or Enter
    // starts a search.
    connect(cmbZahlungsart, &QComboBox::currentIndexChanged, this, [this] {
        if (pgcSeiten->currentIndex() != sSuche) zeigeEintraege();
    });
    connect(tvDatum, &QTreeWidget::itemSelectionChanged, this, &TfrmKasse::zeigeEintraege);
    for (QTreeWidget* liste : {lstvBesitzer, lstvLieferanten, lstvMitarbeiter})
        connect(liste, &QTreeWidget::itemSelectionChanged, this, &TfrmKasse::zeigeEintraege);
    connect(cmbSortKunde, &QComboBox::currentIndexChanged, this, &TfrmKasse::fuelleKunden);
    connect(chkOhneDeaktive, &QCheckBox::toggled, this, &TfrmKasse::fuelleKunden);
    connect(cmbSortLief, &QComboBox::currentIndexChanged, this, &TfrmKasse::fuelleLieferanten);
    connect(btnAnzeigen, &QPushButton::clicked, this, &TfrmKasse::zeigeEintraege);
    connect(btnSuche, &QPushButton::clicked, this, &TfrmKasse::zeigeEintraege);
    connect(editSuche_nach_Text, &QLineEdit::returnPressed, this, &TfrmKasse::zeigeEintraege);

    // A click in the first five columns opens the row, a double click anywhere.
    connect(lstvKasse, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() <= kspBezeichnung) oeffneEintrag(i.row());
    });
    // A double click in the first columns does not open the row twice: its first click has already
    // opened it through clicked.
    connect(lstvKasse, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() > kspBezeichnung) oeffneEintrag(i.row());
    });
    // The argument picks the kind of the new entry: 0 for an income (Eingang), 1 for an expense
    // (Ausgang).
    connect(btnNeuE, &QPushButton::clicked, this, [this] { neuerEintrag(0); });
    connect(btnNeuA, &QPushButton::clicked, this, [this] { neuerEintrag(1); });
    connect(btnStorno, &QPushButton::clicked, this, &TfrmKasse::storniereEintrag);
    connect(btnKassenListe, &QPushButton::clicked, this, &TfrmKasse::druckeListe);
    connect(btnQuittung, &QPushButton::clicked, this, &TfrmKasse::druckeQuittung);
    // The export menu asks for the list only when an export is chosen, so it always gets what is
    // shown at that moment.
    btnExport->setMenu(erzeugeExportMenue(btnExport, [this] { return exportDerListe(); }));
    connect(btnEinstellungen, &QPushButton::clicked, this,
            [] { fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), TSeitenKontext{QStringLiteral("tabKasse")}.text()); });
    connect(btnStatistik, &QPushButton::clicked, this,
            [this] { fuehreBefehlAus(QStringLiteral("Statistik"), TSeitenKontext{QStringLiteral("4"), cmbJahr->currentText()}.text()); });
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(38); });
    connect(btnSchliessen, &QPushButton::clicked, this, &TfrmKasse::schliesseFenster);
    connect(btnLinks, &QToolButton::clicked, this, [this] { pnlLinks->hide(); });
    connect(btnRechts, &QToolButton::clicked, this, [this] { pnlLinks->show(); });
}

bool TfrmKasse::taste(QKeyEvent* e)
{
    // Delete cancels an entry only while the list has the focus, so Delete in the search field
    // still edits the text. Returning true consumes the key; false passes it on.
    if (e->key() == Qt::Key_Delete && lstvKasse->hasFocus()) {
        storniereEintrag();
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        schliesseFenster();
        return true;
    }
    return false;
}

void TfrmKasse::setzeDatumsArt(QChar art)
{
    // Any letter other than 'Z' becomes 'T', and the button shows the chosen letter.
    m_datumsArt = art == QLatin1Char('Z') ? QLatin1Char('Z') : QLatin1Char('T');
    btnDatumsArt->setText(QString(m_datumsArt));
}

void TfrmKasse::speichereEinstellungen()
{
    // Only the date kind is stored; year, page and payment kind are not.
    TIniDatei ini(sIniDatei);
    ini.schreibeText(kAbschnittKasse, QStringLiteral("Anzeige"), QString(m_datumsArt));
    ini.speichere();
}

int TfrmKasse::jahr() const
{
    bool ok = false;
    const int j = cmbJahr->currentText().toInt(&ok);
    // Falls back to the working year when the combo's text is not a number, for example when the
    // combo is empty.
    return ok ? j : tdArbeitsdatum.jahr;
}

// ---- Pages ------------------------------------------------------------------------------

void TfrmKasse::fuelleDatumBaum(int monat, int tag)
{
    // Signals stay blocked while the tree is rebuilt and its node chosen. Every caller runs
    // zeigeEintraege itself afterwards, so there is one load, not one per change.
    const QSignalBlocker sperre(tvDatum);
    tvDatum->clear();
    // The days of the year that have entries, as day numbers, taken by payment date when the kind
    // is 'Z'.
    const QList<int> sortiert = kassenTageDesJahres(*DBase, jahr(), m_datumsArt == QLatin1Char('Z'));

    auto* wurzel = new QTreeWidgetItem(tvDatum, {_("Alle Monate")});
    wurzel->setData(0, kArtRolle, knJahr);
    QTreeWidgetItem* gewaehlt = wurzel;
    // Each month node gets those of the listed days that fall in it; the whole list is scanned
    // once per month. A month without entries keeps an empty node.
    for (int m = 1; m <= 12; ++m) {
        auto* knoten = new QTreeWidgetItem(wurzel, {aMonatsNamen[size_t(m - 1)]});
        knoten->setData(0, kArtRolle, knMonat);
        knoten->setData(0, kWertRolle, m);
        for (int d : std::as_const(sortiert)) {
            const QDate datum = datumAusTagesnummer(d);
            if (datum.month() != m) continue;
            auto* tagKnoten = new QTreeWidgetItem(knoten, {datumZuText(datum)});
            tagKnoten->setData(0, kArtRolle, knTag);
            tagKnoten->setData(0, kWertRolle, d);
            // Example: monat 3, tag 15 selects the node of 15 March if an entry falls on that day.
            // Otherwise March itself is selected (below). With monat 0, as jahrGewechselt passes,
            // "Alle Months" stays selected and collapsed.
            if (m == monat && datum.day() == tag) gewaehlt = tagKnoten;
        }
        if (m == monat) {
            knoten->setExpanded(true);
            if (gewaehlt == wurzel) gewaehlt = knoten;
        }
    }
    // The "Alle Quartale" node itself carries no value. abfrage returns nothing for it, so
    // selecting it empties the list.
    auto* quartale = new QTreeWidgetItem(tvDatum, {_("Alle Quartale")});
    quartale->setData(0, kArtRolle, knQuartale);
    for (int q = 1; q <= 4; ++q) {
        auto* knoten = new QTreeWidgetItem(quartale, {QStringLiteral("Q%1").arg(q)});
        knoten->setData(0, kArtRolle, knQuartal);
        knoten->setData(0, kWertRolle, q);
    }
    quartale->setExpanded(true);
    wurzel->setExpanded(monat >= 1 && monat <= 12);
    // setCurrentItem also selects the node, which abfrage requires.
    tvDatum->setCurrentItem(gewaehlt);
}

void TfrmKasse::fuelleSortiert(QTreeWidget* liste, QList<QTreeWidgetItem*> zeilen, int sortierung, qint64 auswahl)
{
    // Name, count or sum (the latter two largest first).
    std::stable_sort(zeilen.begin(), zeilen.end(), [sortierung](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        // Count and sum (in cents) are read from the roles UserRole+1 and +2, which the customer
        // and supplier rows set. The employee rows do not set them, and fuelleMitarbeiter always
        // passes 0 (by name). The stable sort keeps the database's order among equal keys.
        if (sortierung == 1) return a->data(0, Qt::UserRole + 1).toInt() > b->data(0, Qt::UserRole + 1).toInt();
        if (sortierung == 2) return a->data(0, Qt::UserRole + 2).toLongLong() > b->data(0, Qt::UserRole + 2).toLongLong();
        return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
    });
    // Signals stay blocked so that restoring the earlier person does not start a load. clear()
    // deletes the old rows, and the new ones become owned by the list.
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addTopLevelItems(zeilen);
    // Reselects the row whose hidden id matches. With auswahl 0 no row is selected.
    for (QTreeWidgetItem* z : std::as_const(zeilen))
        if (auswahl != 0 && z->text(1).toLongLong() == auswahl) {
            liste->setCurrentItem(z);
            liste->scrollToItem(z);
        }
}

void TfrmKasse::fuelleKunden()
{
    // The id selected before the refill, so a resort or a year change keeps the same person chosen
    // if they are still listed.
    const qint64 vorher = gewaehltePerson(lstvBesitzer);
    QList<QTreeWidgetItem*> zeilen;
    for (const TKassenPerson& p : kassenKunden(*DBase, jahr())) {
        // Deactivated customers are skipped while "ohne deaktive" is checked. Otherwise they
        // appear with "(d) " before the name, an own icon and a tinted name cell.
        if (p.deaktiv && chkOhneDeaktive->isChecked()) continue;
        // The "(d) " prefix is part of the sort text. Since '(' compares below every letter, shown
        // deactivated customers come first when sorting by name.
        auto* z = new QTreeWidgetItem({(p.deaktiv ? QStringLiteral("(d) ") : QString()) + p.name, QString::number(p.id),
                                       p.kundennr, p.vorname, QString::number(p.anzahl), summenText(p.summe), p.status});
        z->setIcon(0, QIcon(ladeIcon(p.deaktiv ? QStringLiteral("ADRESSE_DEAKT") : QStringLiteral("ADRESSE"))));
        z->setData(0, Qt::UserRole + 1, p.anzahl);
        z->setData(0, Qt::UserRole + 2, p.summe);
        z->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        if (p.deaktiv)
            z->setBackground(0, QColor(0xBBBBEE));
        zeilen << z;
    }
    fuelleSortiert(lstvBesitzer, zeilen, cmbSortKunde->currentIndex(), vorher);
}

void TfrmKasse::fuelleLieferanten()
{
    const qint64 vorher = gewaehltePerson(lstvLieferanten);
    QList<QTreeWidgetItem*> zeilen;
    for (const TKassenPerson& p : kassenLieferanten(*DBase, jahr())) {
        auto* z = new QTreeWidgetItem({p.name, QString::number(p.id), QString::number(p.anzahl), summenText(p.summe)});
        z->setIcon(0, QIcon(ladeIcon(QStringLiteral("LIEFERANT"))));
        z->setData(0, Qt::UserRole + 1, p.anzahl);
        z->setData(0, Qt::UserRole + 2, p.summe);
        z->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        zeilen << z;
    }
    fuelleSortiert(lstvLieferanten, zeilen, cmbSortLief->currentIndex(), vorher);
}

void TfrmKasse::fuelleMitarbeiter()
{
    QList<QTreeWidgetItem*> zeilen;
    for (const TKassenPerson& p : kassenMitarbeiter(*DBase, jahr())) {
        // Employees are shown as "name, first name" via nameKommaVorname.
        const QString name = nameKommaVorname(p.name, p.vorname);
        auto* z = new QTreeWidgetItem({name, QString::number(p.id), QString::number(p.anzahl), summenText(p.summe)});
        z->setIcon(0, QIcon(ladeIcon(QStringLiteral("MITARBEITER"))));
        z->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        zeilen << z;
    }
    fuelleSortiert(lstvMitarbeiter, zeilen, 0, gewaehltePerson(lstvMitarbeiter));
}

qint64 TfrmKasse::gewaehltePerson(QTreeWidget* liste) const
{
    const QTreeWidgetItem* z = liste->currentItem();
    // 0 when there is no current row or it is not selected. After clearSelection the current row
    // remains but no longer counts, which keeps the list empty until the user picks someone.
    return z && z->isSelected() ? z->text(1).toLongLong() : 0;
}

void TfrmKasse::seiteGewechselt(int seite)
{
    // Every page change empties the entry list. A person page shows nothing until a person is
    // chosen, and Kategorie and Suche wait for their buttons.
    if (m_aufbau) return;
    modell->leere();
    lblAnzahl->clear();
    QTreeWidget* liste = seite == sKunde ? lstvBesitzer : seite == sLieferant ? lstvLieferanten
                         : seite == sMitarbeiter ? lstvMitarbeiter : nullptr;
    if (liste) {
        // The person lists are filled lazily on their first visit and then kept until
        // jahrGewechselt empties them.
        if (liste->topLevelItemCount() == 0) {
            if (seite == sKunde) fuelleKunden();
            else if (seite == sLieferant) fuelleLieferanten();
            else fuelleMitarbeiter();
        }
        // The selection is cleared with signals blocked, so no load starts for the row that was
        // selected before.
        const QSignalBlocker sperre(liste);
        liste->clearSelection();
    } else if (seite == sDatum) {
        const QSignalBlocker sperre(tvDatum);
        tvDatum->clearSelection();
    }
}

void TfrmKasse::jahrGewechselt()
{
    if (m_aufbau) return;
    // All three person lists are emptied, so the pages not currently open refill for the new year
    // on their next visit.
    for (QTreeWidget* liste : {lstvBesitzer, lstvLieferanten, lstvMitarbeiter}) {
        const QSignalBlocker sperre(liste);
        liste->clear();
    }
    switch (pgcSeiten->currentIndex()) {
    // The date tree is rebuilt with no month chosen, so "Alle Monate" is selected and the whole
    // year is loaded.
    case sDatum: fuelleDatumBaum(0, 0); break;
    case sKunde: fuelleKunden(); break;
    case sLieferant: fuelleLieferanten(); break;
    case sMitarbeiter: fuelleMitarbeiter(); break;
    default: break;
    }
    zeigeEintraege();
}

bool TfrmKasse::zeigeKontext(const QString& kontext)
{
    // Only customer, supplier and employee contexts with a positive id change anything. Every
    // other context is accepted unchanged, and the method always returns true.
    const auto [art, id] = TKontext::ausText(kontext);
    QTreeWidget* liste = nullptr;
    int seite = -1;
    switch (art) {
    case TKontextArt::Kunden: liste = lstvBesitzer; seite = sKunde; break;
    case TKontextArt::Lieferant:
    case TKontextArt::Lieferanten: liste = lstvLieferanten; seite = sLieferant; break;
    case TKontextArt::Mitarbeiter: liste = lstvMitarbeiter; seite = sMitarbeiter; break;
    default: break;
    }
    if (!liste || id <= 0) return true;
    {
        // The page is switched with signals blocked, so seiteGewechselt does not clear what is
        // chosen next.
        const QSignalBlocker sperre(pgcSeiten);
        pgcSeiten->setCurrentIndex(seite);
    }
    modell->leere();
    if (seite == sKunde) fuelleKunden();
    else if (seite == sLieferant) fuelleLieferanten();
    else fuelleMitarbeiter();
    const QSignalBlocker sperre(liste);
    liste->clearSelection();
    // Selects the person by the hidden id column. If the id is not among the rows, nothing is
    // selected and the list stays empty.
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(1).toLongLong() == id)
            liste->setCurrentItem(liste->topLevelItem(i));
    if (liste->currentItem()) liste->scrollToItem(liste->currentItem());
    zeigeEintraege();
    return true;
}

// ---- The entry list ----------------------------------------------------------------------

std::optional<TKassenAbfrage> TfrmKasse::abfrage() const
{
    // The base of every query: 1 January of the year shown, the display flags, the date kind and
    // the payment kind's data value.
    TKassenAbfrage a;
    const int j = jahr();
    a.datum = tagesnummerAusDatum(QDate(j, 1, 1));
    a.brutto = chkBruttoAnzeige->isChecked();
    a.eintragsDatum = chk_Ignoriere_Zahldatum_Kasse->isChecked();
    a.datumsArt = m_datumsArt;
    a.zahlart = cmbZahlungsart->currentData().toInt();
    switch (pgcSeiten->currentIndex()) {
    case sKunde:
        // On a person page the query needs a selected person; without one, std::nullopt tells
        // zeigeEintraege to empty the list.
        if ((a.kunde = gewaehltePerson(lstvBesitzer)) == 0) return std::nullopt;
        a.modus = TKassenModus::Kunde;
        return a;
    case sLieferant:
        if ((a.lieferant = gewaehltePerson(lstvLieferanten)) == 0) return std::nullopt;
        a.modus = TKassenModus::Lieferant;
        return a;
    case sMitarbeiter:
        if ((a.mitarbeiter = gewaehltePerson(lstvMitarbeiter)) == 0) return std::nullopt;
        a.modus = TKassenModus::Mitarbeiter;
        return a;
    case sKategorie:
        a.modus = TKassenModus::Kategorie;
        return a;
    case sSuche:
        a.modus = TKassenModus::Suche;
        a.suchFeld = cmbSuche_in_Feld->currentText();
        a.suchText = editSuche_nach_Text->text();
        return a;
    default: break;
    }
    // On the date page the selected node decides, and an unselected current node counts as no
    // choice.
    const QTreeWidgetItem* knoten = tvDatum->currentItem();
    if (!knoten || !knoten->isSelected()) return std::nullopt;
    const int wert = knoten->data(0, kWertRolle).toInt();
    switch (knoten->data(0, kArtRolle).toInt()) {
    case knJahr: a.modus = TKassenModus::Jahr; break;
    case knMonat:
        a.modus = TKassenModus::Monat;
        a.datum = tagesnummerAusDatum(QDate(j, wert, 1));
        break;
    case knTag:
        a.modus = TKassenModus::Tag;
        a.datum = wert;
        break;
    case knQuartal:
        a.modus = TKassenModus::Quartal;
        // The quarter starts in month 3q-2: Q1 gives January, Q3 gives July, Q4 gives October.
        a.datum = tagesnummerAusDatum(QDate(j, 3 * wert - 2, 1));
        break;
    // "Alle Quartale" and any node without a known kind produce no query.
    default: return std::nullopt;
    }
    return a;
}

std::optional<TKassenDruckDaten> TfrmKasse::sammleEintraege() const
{
    // The print data read the list anew with the same query as the screen, and add a caption for
    // the page.
    const std::optional<TKassenAbfrage> a = abfrage();
    if (!a) return std::nullopt;
    using S = TKassenDruckDaten::TSeite;
    TKassenDruckDaten d;
    d.liste = fuelleKassenListe(*DBase, *a);
    const QTreeWidgetItem* knoten = tvDatum->currentItem();
    switch (pgcSeiten->currentIndex()) {
    case sDatum:
        d.seite = S::Datum;
        if (knoten) {
            const int art = knoten->data(0, kArtRolle).toInt();
            // The year node prints just the year. A month or quarter node prints its text followed
            // by a space and the year, for example "Q2 " and then the year. A day node prints its
            // own text, which already holds the full date.
            d.zeitraum = art == knJahr ? cmbJahr->currentText() : knoten->text(0) + (art == knTag ? QString() : QLatin1Char(' ') + cmbJahr->currentText());
            d.zeitraumArt = art == knTag ? QStringLiteral("tag") : art == knMonat ? QStringLiteral("monat") : QString();
        }
        break;
    case sKunde: {
        d.seite = S::Kunde;
        const QTreeWidgetItem* z = lstvBesitzer->currentItem();
        // The customer caption joins the name (with "(d) " if present) and the first name with ",
        // ", leaving out the comma when there is no first name.
        d.person = z ? z->text(0) + (z->text(3).isEmpty() ? QString() : QStringLiteral(", ") + z->text(3)) : QString();
        break;
    }
    case sLieferant:
        d.seite = S::Lieferant;
        d.person = lstvLieferanten->currentItem() ? lstvLieferanten->currentItem()->text(0) : QString();
        break;
    case sMitarbeiter:
        d.seite = S::Mitarbeiter;
        d.person = lstvMitarbeiter->currentItem() ? lstvMitarbeiter->currentItem()->text(0) : QString();
        break;
    default:
        // Kategorie and Suche print the year as their period.
        d.seite = S::Andere;
        d.zeitraum = cmbJahr->currentText();
        break;
    }
    return d;
}

void TfrmKasse::zeigeEintraege()
{
    // Ignored during construction. The constructor calls it once after clearing m_aufbau.
    if (m_aufbau) return;
    QElapsedTimer uhr;
    uhr.start();
    const std::optional<TKassenAbfrage> a = abfrage();
    // No query (nothing selected, or an unusable node) leaves an empty list and an empty count.
    if (!a) {
        modell->leere();
        lblAnzahl->clear();
        return;
    }
    TKassenListe liste = fuelleKassenListe(*DBase, *a);
    // Taken before the list is moved into the model.
    const int daten = liste.datenZeilen;
    modell->zeige(std::move(liste), m_datumsArt);
    // The count line counts entries as the caption does, not the list's
    // opening, sum, separator and VAT lines.
    const QString anzahl = formatiere(_("< %d > %s angezeigt"), {daten, _("Einträge")});
    setWindowTitle(tabTitel() + QLatin1Char(' ') + anzahl);
    lblAnzahl->setText(anzahl);
    // The elapsed seconds are divided by 86400, so sekundenZuText receives the time as a fraction
    // of a day: 0.5 s becomes about 5.8e-6.
    lblLadezeit->setText(sekundenZuText(uhr.nsecsElapsed() / 1e9 / 86400.0) + QStringLiteral(" [s]"));
    // Measured once the view has laid out its new rows.
    QTimer::singleShot(0, this, &TfrmKasse::messeListe);
}

int TfrmKasse::gewaehlteZeile() const
{
    const QModelIndex i = lstvKasse->currentIndex();
    // -1 when no row is both current and selected.
    return i.isValid() && lstvKasse->selectionModel()->isSelected(i) ? i.row() : -1;
}

void TfrmKasse::waehleEintrag(quint8 art, qint64 id)
{
    // Finds the model row of the entry by kind and id. If the entry is not in the current list,
    // nothing changes.
    const int zeile = modell->zeileVon(art, id);
    if (zeile < 0) return;
    lstvKasse->setCurrentIndex(modell->index(zeile, 0));
    lstvKasse->scrollTo(modell->index(zeile, 0));
}

void TfrmKasse::zeigeDatum(double datum)
{
    const QDate d = datumAusTagesnummer(datum);
    if (!d.isValid()) return;
    {
        // Year and page are set with signals blocked, so jahrGewechselt and seiteGewechselt do not
        // run. The blockers end at the closing brace, before the tree is rebuilt for the year that
        // jahr() now reads.
        const QSignalBlocker sperre(cmbJahr);
        cmbJahr->setCurrentText(QString::number(d.year()));
        const QSignalBlocker seiten(pgcSeiten);
        pgcSeiten->setCurrentIndex(sDatum);
    }
    // Preselects that day's node, or its month if the day has no entry, and then loads once.
    fuelleDatumBaum(d.month(), d.day());
    zeigeEintraege();
}

// ---- Registration ------------------------------------------------------------------------

void registriereKasse()
{
    // Makes the window known to the finance module through the global pointer, which stays null
    // until the window is created.
    registriereFenster(TModul::Finanzen, frmKasse);
}
