/*
 * Builds the recycle-bin dialog and its properties dialog. The constructor sets up the menus, one
 * tree list and a status bar, then fills the list through ladePapierkorb. Each row keeps every
 * field of its entry in visible or hidden columns, and eintragDerZeile rebuilds a
 * TPapierkorbEintrag from those columns, so the properties, restore and empty actions read the row
 * rather than query again. Restoring and emptying reload the list afterwards even when they fail,
 * so the rows match the database. The four views share the one tree and change only the header,
 * the visible columns and the icon size.
 */
#include "ufrmPapierkorb.h"

#include "papierkorbU.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uHilfe.h"
#include "uI.h"
#include "uIcons.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QActionGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The icon of each kind, in the order of papierkorbArten().
const char* const kArtIcons[] = {"PFERD",      "ADRESSE",   "STALL",       "AUFTRAG",     "LEISTUNG", "ARTIKEL",
                                 "LSTGRUPPE",  "LIEFERANT", "MITARBEITER", "KASSE",       "RECHNUNG", "GELD",
                                 "EINNAHME",   "FIBU",      "ARTIKEL_MM",  "STORNO",      "BEHANDLUNG"};

// The columns: name, kind (translated), kind as stored, deletion date, type,
// record id, entry key; the last ones are hidden carriers.
enum TPapierkorbSpalte { pkName, pkUrsprung, pkUrsprungD, pkLoeschdatum, pkTyp, pkIndex, pkId, kPapierkorbSpalten };

// papierkorbArtPosition's result indexes kArtIcons directly, so the table must match
// papierkorbArten() in order and count. A negative position, meaning an unknown kind, falls back
// to the first icon instead of reading before the array.
QIcon artIcon(const QString& wort)
{
    const int position = papierkorbArtPosition(wort);
    return QIcon(ladeIcon(QLatin1String(kArtIcons[position < 0 ? 0 : position])));
}

// Reads the entry back from the row's columns. The deletion date comes from the UserRole data,
// because the visible text is formatted for display and would lose precision if parsed. Index and
// id are parsed with toInt, so a column holding no number yields 0.
TPapierkorbEintrag eintragDerZeile(const QTreeWidgetItem* zeile)
{
    TPapierkorbEintrag e;
    e.name = zeile->text(pkName);
    e.tabelle = zeile->text(pkUrsprungD);
    e.loeschdatum = zeile->data(pkLoeschdatum, Qt::UserRole).toDouble();
    e.index = zeile->text(pkIndex).toInt();
    e.id = zeile->text(pkId).toInt();
    return e;
}

}  // namespace

// The order of steps matters. The columns are created before setzeAnsicht, which overrides their
// hidden flags. ladeListe runs last inside fuehreAusMitFehlerMeldung, so a failing query is
// reported and the dialog still opens with an empty list.
TfrmPapierkorb::TfrmPapierkorb(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmPapierkorb"));
    setWindowTitle(_("Papierkorb"));

    auto* menue = new QMenuBar(this);
    QMenu* datei = menue->addMenu(_("Datei"));
    mnuPapierkorbleeren = datei->addAction(_("Papierkorb leeren"), this, &TfrmPapierkorb::mnuPapierkorbleerenClick);
    mnuPapierkorbleeren->setObjectName(QStringLiteral("mnuPapierkorbleeren"));
    mnuBeenden = datei->addAction(_("Schließen"), this, &QDialog::reject);
    mnuBeenden->setObjectName(QStringLiteral("mnuBeenden"));
    menue->addMenu(_("Bearbeiten"))->setEnabled(false);
    QMenu* ansicht = menue->addMenu(_("Ansicht"));
    auto* gruppe = new QActionGroup(this);
    // Adds one checkable view item to the Ansicht menu. The items share a QActionGroup, which is
    // exclusive by default, so only one view is checked at a time. Each item calls setzeAnsicht
    // with its own kind.
    const auto ansichtsPunkt = [&](QAction*& punkt, const char* name, const QString& text, TAnsicht art) {
        punkt = ansicht->addAction(text, this, [this, art] { setzeAnsicht(art); });
        punkt->setObjectName(QLatin1String(name));
        punkt->setCheckable(true);
        gruppe->addAction(punkt);
    };
    ansichtsPunkt(mnuAnsGrosseSymbole, "mnuAnsGrosseSymbole", _("Große Symbole"), GrosseSymbole);
    ansichtsPunkt(mnuAnsKleineSymbole, "mnuAnsKleineSymbole", _("Kleine Symbole"), KleineSymbole);
    ansichtsPunkt(mnuAnsListe, "mnuAnsListe", _("Liste"), Liste);
    ansichtsPunkt(mnuAnsDetails, "mnuAnsDetails", _("Details"), Details);
    QMenu* hilfe = menue->addMenu(QStringLiteral("?"));
    mnuHilfe = hilfe->addAction(_("Hilfe"), this, [] { zeigeHilfethema(54); });
    mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));

    lstvPapierkorb = new QTreeWidget(this);
    lstvPapierkorb->setObjectName(QStringLiteral("lstvPapierkorb"));
    lstvPapierkorb->setRootIsDecorated(false);
    lstvPapierkorb->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstvPapierkorb->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvPapierkorb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvPapierkorb->setColumnCount(kPapierkorbSpalten);
    lstvPapierkorb->setHeaderLabels({_("Name"), _("Ursprung"), QStringLiteral("Ursprung_d"), _("Löschdatum"), _("Typ"),
                                     _("Index"), QStringLiteral("ID")});
    // A width of 0 marks the carrier columns (Ursprung_d, Index, ID), which are then hidden. Every
    // other width is scaled with skaliere, e.g. the name column gets skaliere(330).
    const int breiten[kPapierkorbSpalten] = {330, 120, 0, 112, 120, 0, 0};
    for (int i = 0; i < kPapierkorbSpalten; ++i) {
        lstvPapierkorb->setColumnWidth(i, skaliere(breiten[i]));
        lstvPapierkorb->setColumnHidden(i, breiten[i] == 0);
    }
    // With ActionsContextMenu, the actions added to the list below become its right-click menu.
    // Eigenschaften is shown in bold as the default item and is also what a double-click runs.
    lstvPapierkorb->setContextMenuPolicy(Qt::ActionsContextMenu);
    mnuWiederherstellen = new QAction(_("&Wiederherstellen"), lstvPapierkorb);
    mnuWiederherstellen->setObjectName(QStringLiteral("mnuWiederherstellen"));
    connect(mnuWiederherstellen, &QAction::triggered, this, &TfrmPapierkorb::mnuWiederherstellenClick);
    auto* trenner = new QAction(lstvPapierkorb);
    trenner->setSeparator(true);
    mnuEigenschaften = new QAction(_("&Eigenschaften"), lstvPapierkorb);
    mnuEigenschaften->setObjectName(QStringLiteral("mnuEigenschaften"));
    QFont fett = mnuEigenschaften->font();
    fett.setBold(true);
    mnuEigenschaften->setFont(fett);
    connect(mnuEigenschaften, &QAction::triggered, this, &TfrmPapierkorb::mnuEigenschaftenClick);
    lstvPapierkorb->addActions({mnuWiederherstellen, trenner, mnuEigenschaften});
    // The slot takes none of the signal's arguments, which Qt allows. It reads the current item
    // instead, and a double-click has just made that item current.
    connect(lstvPapierkorb, &QTreeWidget::itemDoubleClicked, this, &TfrmPapierkorb::mnuEigenschaftenClick);

    statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menue);
    layout->addWidget(lstvPapierkorb);
    layout->addWidget(statusBar);

    resize(skaliere(705), skaliere(390));
    zentriereFormular(this);
    // setChecked does not emit triggered, so the view item's lambda never runs here. Details is
    // therefore applied by an explicit call.
    mnuAnsDetails->setChecked(true);
    setzeAnsicht(Details);
    fuehreAusMitFehlerMeldung([this] { ladeListe(); });
}

// Rebuilds the list from scratch on every call. The rights from offeneRechte() go to
// ladePapierkorb, and the same rights go to zaehleLoeschbare and leerePapierkorb when the bin is
// emptied.
void TfrmPapierkorb::ladeListe()
{
    lstvPapierkorb->clear();
    for (const TPapierkorbEintrag& e : ladePapierkorb(*DBase, offeneRechte())) {
        auto* zeile = new QTreeWidgetItem(lstvPapierkorb);
        zeile->setText(pkName, e.name);
        // The translated kind is shown to the user. The stored kind goes into the hidden column
        // because the icon lookup and restoring need the untranslated word.
        zeile->setText(pkUrsprung, _(e.tabelle));
        zeile->setText(pkUrsprungD, e.tabelle);
        zeile->setText(pkLoeschdatum, datumZuText(e.loeschdatum));
        // Keeps the raw date value next to its display text so that eintragDerZeile can hand on
        // the exact number.
        zeile->setData(pkLoeschdatum, Qt::UserRole, e.loeschdatum);
        zeile->setText(pkTyp, _("Datensatz"));
        zeile->setText(pkIndex, QString::number(e.index));
        zeile->setText(pkId, QString::number(e.id));
        zeile->setIcon(pkName, artIcon(e.tabelle));
    }
    // The status bar counts the rows just loaded, e.g. "3 Objekt(e)" for three entries.
    zeigeAnzahl();
}

void TfrmPapierkorb::zeigeAnzahl()
{
    statusBar->showMessage(formatiere(_("%d Objekt(e)"), {lstvPapierkorb->topLevelItemCount()}));
}

void TfrmPapierkorb::setzeAnsicht(TAnsicht ansicht)
{
    // One list serves the four views: the symbol views and the plain list
    // show the names only, with large or small symbols.
    const bool details = ansicht == Details;
    lstvPapierkorb->setHeaderHidden(!details);
    // The loop starts at pkUrsprung, so the name column stays visible in every view. The carrier
    // columns stay hidden even in Details, which therefore shows Name, Ursprung, Löschdatum and
    // Typ.
    for (int i = pkUrsprung; i < kPapierkorbSpalten; ++i)
        lstvPapierkorb->setColumnHidden(i, !details || i == pkUrsprungD || i == pkIndex || i == pkId);
    // Only the large-symbol view uses 32-pixel icons; small symbols, list and details all use 16
    // pixels.
    const int groesse = ansicht == GrosseSymbole ? 32 : 16;
    lstvPapierkorb->setIconSize(QSize(groesse, groesse));
}

// Ctrl+A selects every row but keeps the focused row: the current item, or the first row when
// there is none. It is made current again with NoUpdate so the selection stays whole, then
// scrolled into view. All other keys go to QDialog, so Esc still rejects the dialog.
void TfrmPapierkorb::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->matches(QKeySequence::SelectAll)) {
        QTreeWidgetItem* vorher = lstvPapierkorb->currentItem();
        if (!vorher) vorher = lstvPapierkorb->topLevelItem(0);
        lstvPapierkorb->selectAll();
        if (vorher) {
            lstvPapierkorb->setCurrentItem(vorher, 0, QItemSelectionModel::NoUpdate);
            lstvPapierkorb->scrollToItem(vorher);
        }
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// Uses the current row when it is selected. Otherwise it takes the first of the selected rows, and
// with nothing selected it does nothing.
void TfrmPapierkorb::mnuEigenschaftenClick()
{
    QTreeWidgetItem* zeile = lstvPapierkorb->currentItem();
    if (!zeile || !zeile->isSelected()) {
        const auto auswahl = lstvPapierkorb->selectedItems();
        if (auswahl.isEmpty()) return;
        zeile = auswahl.front();
    }
    TfrmPapierkorbProps dialog(eintragDerZeile(zeile), this);
    dialog.exec();
}

// Collects the selected rows in list order before anything changes. ladeListe later deletes these
// items, so everything needed from them is read first.
void TfrmPapierkorb::mnuWiederherstellenClick()
{
    QList<QTreeWidgetItem*> zeilen;
    for (int i = 0; i < lstvPapierkorb->topLevelItemCount(); ++i)
        if (lstvPapierkorb->topLevelItem(i)->isSelected()) zeilen << lstvPapierkorb->topLevelItem(i);
    if (zeilen.isEmpty()) return;
    QStringList abgelehnt;
    // Each entry is restored separately. A false result marks an unknown kind and its name is
    // collected; an exception ends the loop and is reported, and entries restored before it stay
    // restored.
    fuehreAusMitFehlerMeldung([&] {
        for (const QTreeWidgetItem* zeile : zeilen)
            if (!stelleEintragWiederHer(*DBase, eintragDerZeile(zeile))) abgelehnt << zeile->text(pkName);
    });
    // The reload happens whether or not the restore failed, so the list shows what is still in the
    // bin. The rejected names were copied as text, so they survive the deletion of the rows.
    ladeListe();
    if (!abgelehnt.isEmpty())
        dialoge().meldung(TMeldungsArt::Warnung,
                          formatiere(_("Diese Einträge haben eine unbekannte Art und werden nicht wiederhergestellt:\n%s"),
                                     {abgelehnt.join(QLatin1Char('\n'))}),
                          windowTitle());
}

// Counts first and gives up without asking if counting fails. After confirmation it empties the
// bin and reloads the list in any case. Entries that leerePapierkorb returns in behalten are
// listed in one message, and only when emptying succeeded; anzahlText picks the singular text for
// one entry, e.g. "1 Objekt bleibt im Papierkorb…".
void TfrmPapierkorb::mnuPapierkorbleerenClick()
{
    int anzahl = 0;
    if (!fuehreAusMitFehlerMeldung([&] { anzahl = zaehleLoeschbare(*DBase, offeneRechte()); })) return;
    if (dialoge().frage(formatiere(_("Sollen diese %d Objekte wirklich gelöscht werden?"), {anzahl}), windowTitle(),
                        false) != TAntwort::Ja)
        return;
    TLeerErgebnis ergebnis;
    const bool gelungen = fuehreAusMitFehlerMeldung([&] { ergebnis = leerePapierkorb(*DBase, offeneRechte()); });
    ladeListe();
    if (gelungen && !ergebnis.behalten.isEmpty())
        dialoge().meldung(TMeldungsArt::Information,
                          formatiere(anzahlText(ergebnis.behalten.size(),
                                                "%d Objekt bleibt im Papierkorb, weil Aufträge, Kassenbuchungen, "
                                                "Behandlungen, Termine oder Profile darauf verweisen:\n%s",
                                                "%d Objekte bleiben im Papierkorb, weil Aufträge, Kassenbuchungen, "
                                                "Behandlungen, Termine oder Profile auf sie verweisen:\n%s"),
                                     {int(ergebnis.behalten.size()), ergebnis.behalten.join(QLatin1Char('\n'))}),
                          windowTitle());
}

// Shows the entry's icon at 32 pixels and its name, followed by a form of its values. The size is
// always "-". OK and Abbrechen both only close the dialog, and nothing is saved.
TfrmPapierkorbProps::TfrmPapierkorbProps(const TPapierkorbEintrag& eintrag, QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmPapierkorbProps"));
    setWindowTitle(formatiere(_("Eigenschaften von %s"), {eintrag.name}));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    auto* symbol = new QLabel(this);
    symbol->setPixmap(artIcon(eintrag.tabelle).pixmap(32, 32));
    lblName = new QLabel(eintrag.name, this);
    lblName->setObjectName(QStringLiteral("lblName"));
    kopf->addWidget(symbol);
    kopf->addWidget(lblName, 1);
    layout->addLayout(kopf);
    auto* form = new QFormLayout;
    const auto wertFeld = [this, form](QLabel*& feld, const char* name, const QString& beschriftung, const QString& text) {
        feld = new QLabel(text, this);
        feld->setObjectName(QLatin1String(name));
        form->addRow(beschriftung, feld);
    };
    double erstellt = 0;
    // If reading the creation date fails, the error is reported and erstellt stays 0, and the
    // dialog still opens and shows tagText(0).
    fuehreAusMitFehlerMeldung([&] { erstellt = erstelltAm(*DBase, eintrag); });
    wertFeld(lblTyp, "lblTyp", _("Typ"), _("Datensatz"));
    wertFeld(lblUrsprung, "lblUrsprung", _("Ursprung"), _(eintrag.tabelle));
    wertFeld(lblGroesse, "lblGroesse", _("Größe"), QStringLiteral("-"));
    wertFeld(lblgeloescht, "lblgeloescht", _("Gelöscht"), datumZuText(eintrag.loeschdatum));
    wertFeld(lblerstellt, "lblerstellt", _("Erstellt"), tagText(erstellt));
    layout->addLayout(form);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(_("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(_("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    zentriereFormular(this);
}
