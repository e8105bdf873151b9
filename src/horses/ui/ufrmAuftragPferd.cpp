/*
 * Edits the horse lines of an order or of a cash entry in a two-list dialog. satz() picks the line
 * table for the current mode. Each row of the left list holds three columns: the caption, the
 * horse id and the line id, the last two hidden by a width of 0. Rows added in the dialog carry
 * the translated " - neu" mark and have no line id; istNeu, neuePferde and OK recognise them by
 * that mark. Stored lines are deleted, dated or opened as protocols at once. Added lines are
 * written only by OK, or, for a cash entry not yet stored, read back by the caller through
 * neuePferde.
 */
#include "ufrmAuftragPferd.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegister.h"
#include "uFensterTeile.h"
#include "uFormHelper.h"
#include "uFuellenDatensaetze.h"
#include "uGlobal.h"
#include "uI.h"
#include "uListenModell.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "ufrmHufprotokoll.h"
#include "ufrmPferdNeu.h"
#include "pferdU.h"
#include "uDatum.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString neuMarke()
{
    // The mark is translated, and it is the same text that istNeu searches for in a caption.
    return QStringLiteral(" - ") + _("neu");
}

// A stored line: the horse's name, and its date when it has one.
QString gespeicherteZeile(const QString& name, double termin)
{
    // A date of 0 means the line has none, so the row shows the name alone.
    return termin != 0 ? name + QStringLiteral(" - ") + tagText(termin) : name;
}

}  // namespace

TfrmAuftragPferd::TfrmAuftragPferd(TModus modus, qint64 satzId, qint64 kunde, const QList<int>& neuePferde,
                                   QWidget* parent)
    : TDialogFenster(parent), m_modus(modus), m_satzId(satzId), m_kunde(kunde)
{
    setObjectName(QStringLiteral("frmAuftragPferd"));
    const bool kasse = modus != TModus::Auftrag;
    setWindowTitle(modus == TModus::Auftrag       ? _("Pferd hinzufügen oder löschen (Vorgang)")
                   : modus == TModus::Kassenbuch ? _("Pferd hinzufügen oder löschen (Kassenbuch-Eintrag)")
                                                 : _("Pferd hinzufügen oder löschen (Kassenbuch-Eintrag, neu)"));
    lstvZiel = benannt(new QTreeWidget(this), "lstvZiel");
    // Widths of 0 hide the horse id (column 1) and the line id (column 2); the buttons read these
    // back from the hidden columns.
    richteKleineListeEin(lstvZiel, {_("Name"), QStringLiteral("ID"), QStringLiteral("VbID")}, {210, 0, 0});
    lstvZiel->setSortingEnabled(true);
    lstvZiel->sortByColumn(0, Qt::AscendingOrder);
    // Drops land on the viewport rather than on the tree itself, so the filter is installed there.
    lstvZiel->viewport()->installEventFilter(this);
    lstvZiel->setAcceptDrops(true);
    lstvZiel->setMinimumSize(skaliere(230), skaliere(220));
    lstvQuelle = benannt(new TListenAnsicht(this), "lstvQuelle");
    lstvQuelle->setzeZiehbar(QStringLiteral("pferd"));
    lstvQuelle->setMinimumSize(skaliere(200), skaliere(220));
    connect(lstvQuelle, &QAbstractItemView::doubleClicked, this, &TfrmAuftragPferd::btnHinzuClick);

    auto* btnHinzu = benannt(new QPushButton(QStringLiteral("<-"), this), "btnHinzu");
    auto* btnDelPosten = benannt(new QPushButton(QStringLiteral("-"), this), "btnDelPosten");
    auto* btnTermin = benannt(new QPushButton(_("Termin"), this), "btnTermin");
    auto* btnHufprotokoll = benannt(new QPushButton(_("Hufprotokoll"), this), "btnHufprotokoll");
    auto* btnPferdNeu = benannt(new QPushButton(_("neu"), this), "btnPferdNeu");
    btnPferdNeu->setToolTip(_("Neues Pferd..."));
    auto* btnOk = benannt(new QPushButton(_("OK"), this), "btnOk");
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    // OK is the only button left as auto-default, so Enter confirms the dialog instead of pressing
    // another button.
    for (QPushButton* k : {btnHinzu, btnDelPosten, btnTermin, btnHufprotokoll, btnPferdNeu, btnAbbruch})
        k->setAutoDefault(false);
    connect(btnHinzu, &QPushButton::clicked, this, &TfrmAuftragPferd::btnHinzuClick);
    connect(btnDelPosten, &QPushButton::clicked, this, &TfrmAuftragPferd::btnDelPostenClick);
    connect(btnTermin, &QPushButton::clicked, this, &TfrmAuftragPferd::btnTerminClick);
    connect(btnHufprotokoll, &QPushButton::clicked, this, &TfrmAuftragPferd::btnHufprotokollClick);
    connect(btnPferdNeu, &QPushButton::clicked, this, &TfrmAuftragPferd::btnPferdNeuClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmAuftragPferd::btnOkClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    // A line not stored has no date and no protocol yet.
    btnTermin->setEnabled(modus != TModus::KassenbuchNeu);
    btnHufprotokoll->setEnabled(modus != TModus::KassenbuchNeu);

    auto* raster = new QGridLayout;
    auto* links = new QLabel(QStringLiteral("<b>%1</b> %2").arg(_("Pferd(e)").toHtmlEscaped(),
                                                               (kasse ? _("des Kassenbuch-Eintrags") : _("des Vorgangs")).toHtmlEscaped()),
                             this);
    links->setObjectName(QStringLiteral("lblZiel"));
    auto* rechts = new QLabel(QStringLiteral("<b>%1</b> %2").arg(_("Pferd(e)").toHtmlEscaped(), _("des Kunden / Stalls").toHtmlEscaped()), this);
    raster->addWidget(links, 0, 0);
    raster->addWidget(rechts, 0, 2);
    raster->addWidget(lstvZiel, 1, 0);
    auto* mitte = new QVBoxLayout;
    mitte->addStretch(1);
    mitte->addWidget(btnHinzu);
    mitte->addWidget(btnDelPosten);
    mitte->addStretch(1);
    raster->addLayout(mitte, 1, 1);
    raster->addWidget(lstvQuelle, 1, 2);
    auto* hinweis = benannt(new QLabel(kasse ? _("Ziehen Sie Pferd(e) von rechts nach links, oder per Doppelklick")
                                             : _("Hinzufügen: Von rechts nach links ziehen o. Doppelklick"),
                                       this),
                            "lblHinweis");
    hinweis->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    raster->addWidget(hinweis, 2, 0, 1, 3);
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnTermin);
    knoepfe->addWidget(btnHufprotokoll);
    knoepfe->addWidget(btnPferdNeu);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOk);
    knoepfe->addWidget(btnAbbruch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raster, 1);
    layout->addLayout(knoepfe);

    // The stored lines and the record's customer are read before fuelleQuelle, which needs m_kunde
    // to offer that customer's horses. For a new cash entry, the customer comes from the caller
    // instead.
    if (modus != TModus::KassenbuchNeu) {
        fuelleZiel();
        m_kunde = kundeDesSatzes(*DBase, satz(), m_satzId);
    }
    fuelleQuelle();
    // Horses already chosen for a new cash entry return as new rows, with the horse names read
    // from the database.
    for (int pferd : neuePferde)
        fuegeNeueZeileHinzu(pferd, holePferdName(*DBase, pferd));
    installiereTastenVorschau(this);
    zentriereFormular(this);
}

TPferdSatz TfrmAuftragPferd::satz() const
{
    // Both cash entry modes, stored and new, work on the cash book's lines.
    return m_modus == TModus::Auftrag ? TPferdSatz::Auftrag : TPferdSatz::Kassenbuch;
}

void TfrmAuftragPferd::fuelleZiel()
{
    lstvZiel->clear();
    for (const TPferdZeile& z : holePferdZeilen(*DBase, satz(), m_satzId))
        new QTreeWidgetItem(lstvZiel, {gespeicherteZeile(z.name, z.termin), QString::number(z.pferd), QString::number(z.nid)});
}

void TfrmAuftragPferd::fuelleQuelle()
{
    // A record without a customer offers no horses.
    fuellePferdeListe(lstvQuelle, QStringLiteral("verbind.besitzerindex"), int(m_kunde));
    lstvQuelle->setFocus();
}

bool TfrmAuftragPferd::istNeu(const QTreeWidgetItem* zeile) const
{
    return zeile->text(0).contains(neuMarke());
}

void TfrmAuftragPferd::fuegeNeueZeileHinzu(int pferd, const QString& name)
{
    // An id of 0 or below, as when no source row is chosen, adds nothing.
    if (pferd <= 0)
        return;
    new QTreeWidgetItem(lstvZiel, {name + neuMarke(), QString::number(pferd), QString()});
}

QList<int> TfrmAuftragPferd::neuePferde() const
{
    QList<int> pferde;
    for (int i = 0; i < lstvZiel->topLevelItemCount(); ++i)
        if (istNeu(lstvZiel->topLevelItem(i)))
            pferde << lstvZiel->topLevelItem(i)->text(1).toInt();
    return pferde;
}

void TfrmAuftragPferd::btnHinzuClick()
{
    if (lstvQuelle->gewaehlteZeile() < 0)
        return;
    fuegeNeueZeileHinzu(lstvQuelle->gewaehlteId(), lstvQuelle->gewaehlterText(0));
}

bool TfrmAuftragPferd::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == lstvZiel->viewport()) {
        if (ereignis->type() == QEvent::DragEnter || ereignis->type() == QEvent::DragMove) {
            auto* ziehen = static_cast<QDropEvent*>(ereignis);
            // Only drags coming from the right list or its viewport are accepted. Any other drag
            // goes on to the base class filter.
            if (ziehen->source() == lstvQuelle || ziehen->source() == lstvQuelle->viewport()) {
                ziehen->acceptProposedAction();
                return true;
            }
        } else if (ereignis->type() == QEvent::Drop) {
            auto* ablegen = static_cast<QDropEvent*>(ereignis);
            if (ablegen->source() == lstvQuelle || ablegen->source() == lstvQuelle->viewport()) {
                // A drop adds the source list's selected row, exactly like "<-".
                btnHinzuClick();
                ablegen->acceptProposedAction();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TfrmAuftragPferd::btnDelPostenClick()
{
    QTreeWidgetItem* zeile = lstvZiel->currentItem();
    if (!zeile)
        return;
    if (dialoge().frage(formatiere(_("Soll \"%s\" wirklich gelöscht werden?"), {zeile->text(0)}), {}, false)
        == TAntwort::Nein)
        return;
    // A stored line is deleted from the database first, and if that fails the row stays. A new row
    // is only removed from the list.
    if (!istNeu(zeile)
        && !fuehreAusMitFehlerMeldung([&] { loeschePferdZeile(*DBase, satz(), m_satzId, zeile->text(2).toLongLong()); }))
        return;
    delete zeile;
}

void TfrmAuftragPferd::btnTerminClick()
{
    QTreeWidgetItem* zeile = lstvZiel->currentItem();
    // A new row has no line id in column 2, so it has no date to change.
    if (!zeile || istNeu(zeile))
        return;
    // Column 2 holds the id of the stored line.
    const qint64 nid = zeile->text(2).toLongLong();
    const QString tabelle = pferdZeilenTabelle(satz());
    // The line's current date becomes the input dialog's starting text.
    const double termin = terminDerPferdZeile(*DBase, satz(), nid);
    // The general input dialog stores the date in the line and moves the horse's shoeing with it.
    if (zeigeDialog(QStringLiteral("AllgEingabe.") + tabelle, this, nid, tagText(termin)) == 0)
        return;
    // Only this row's caption: the rows added but not stored yet stay until OK.
    zeile->setText(0, gespeicherteZeile(holePferdName(*DBase, zeile->text(1).toInt()), terminDerPferdZeile(*DBase, satz(), nid)));
}

void TfrmAuftragPferd::btnHufprotokollClick()
{
    QTreeWidgetItem* zeile = lstvZiel->currentItem();
    if (!zeile)
        return;
    // A protocol is linked to a stored line; the line is stored by OK only,
    // so that "Abbrechen" still drops it.
    if (istNeu(zeile)) {
        zeigeInfo(_("Das Hufprotokoll dieses Pferdes lässt sich erst öffnen, wenn es mit OK gespeichert ist."));
        return;
    }
    // Opens the protocol by the line id from column 2. The first argument selects the cash book's
    // lines or the order's lines.
    zeigeHufprotokollDerZeile(satz() == TPferdSatz::Kassenbuch, m_satzId, zeile->text(2).toLongLong(), this);
}

// Only a stored horse (a result other than 0) refreshes the right list. The new horse is not added
// to the left list by itself.
void TfrmAuftragPferd::btnPferdNeuClick()
{
    // The new horse is linked to the record's customer, when it has one.
    if (neuesPferdFuerBesitzer(int(m_kunde), this) != 0)
        fuelleQuelle();
}

void TfrmAuftragPferd::btnOkClick()
{
    // For a new cash entry nothing is stored here; the caller reads neuePferde() after exec. The
    // other modes store every new row with the working date, and a failure keeps the dialog open.
    if (m_modus != TModus::KassenbuchNeu
        && !fuehreAusMitFehlerMeldung(
            [this] { speichereNeuePferdZeilen(*DBase, satz(), m_satzId, neuePferde(), tdArbeitsdatum.datum); }))
        return;
    accept();
}

bool zeigeAuftragPferde(qint64 auftragId, QWidget* eltern)
{
    TfrmAuftragPferd dialog(TfrmAuftragPferd::TModus::Auftrag, auftragId, 0, {}, eltern);
    // Returns true only when the dialog ended with OK.
    return dialog.exec() == QDialog::Accepted;
}

bool zeigeKassenPferde(qint64 kasseId, QWidget* eltern)
{
    TfrmAuftragPferd dialog(TfrmAuftragPferd::TModus::Kassenbuch, kasseId, 0, {}, eltern);
    return dialog.exec() == QDialog::Accepted;
}
