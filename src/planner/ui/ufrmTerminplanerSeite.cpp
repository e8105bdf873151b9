// The side panel of the planner: the due shoeings of the shown period and
// the task block.
#include "ufrmTerminplaner.h"

#include "aufgabenU.h"
#include "planerLinkU.h"
#include "uDatenMelder.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uHtmlDelegate.h"
#include "uPlanerAnsicht.h"
#include "ufrmLegende.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Task block: the entry row, the separator, then one task a row.
constexpr int kEingabeZeile = 0;
// Row and column indexes of the task table; rows below kErsteAufgabe are never tasks, which the
// change handler and the context menu both test.
constexpr int kTrennZeile = 1;
constexpr int kErsteAufgabe = 2;
enum { kSpalteId = 0, kSpalteLeer = 1, kSpalteHaken = 2, kSpalteText = 3 };

// Placeholder of the entry cell; the click and change handlers compare against it, so a task typed
// with exactly this text is never saved.
QString hinweis()
{
    return _("Hier klicken, um Aufgabe zu erstellen");
}

// The due list hands its row's key to the planner when dragged.
class TFaelligTabelle : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    // Only the due-list type is offered, so the drag carries nothing but the key.
    QStringList mimeTypes() const override { return {QLatin1String(sFaelligMimeTyp)}; }
    // The key is read from hidden column 0 of the first dragged cell's row; an empty selection or
    // an empty key returns null, so no drag starts. The key travels as UTF-8 bytes.
    QMimeData* mimeData(const QList<QTableWidgetItem*>& zellen) const override
    {
        if (zellen.isEmpty())
            return nullptr;
        const QTableWidgetItem* schluessel = item(zellen.front()->row(), 0);
        if (!schluessel || schluessel->text().isEmpty())
            return nullptr;
        auto* daten = new QMimeData;
        daten->setData(QLatin1String(sFaelligMimeTyp), schluessel->text().toUtf8());
        return daten;
    }
};

} // namespace

QWidget* TfrmTerminplaner::baueSeitenleiste()
{
    pnlSeite = benannt(new QWidget(this), "pnlSeite");
    // Both buttons share pnlSeite as parent and so are auto-exclusive: checking one unchecks the
    // other, which is why only rbAufgaben's toggled signal needs a connection.
    rbAufgaben = benannt(new QRadioButton(_("Aufgaben"), pnlSeite), "rbAufgaben");
    rbBeschlag = benannt(new QRadioButton(_("Beschlagstermine"), pnlSeite), "rbBeschlag");
    rbBeschlag->setChecked(true);

    auto* beschlag = new QWidget(pnlSeite);
    lblBeschlagKopf = benannt(new QLabel(beschlag), "lblBeschlagKopf");
    lblBeschlagKopf->setTextFormat(Qt::RichText);
    lblBeschlagKopf->setWordWrap(true);
    // All visible texts are HTML-escaped before they go into the markup; the legend link is built
    // by planerLink, and activating it goes through folgeLink like other planner links.
    lblBeschlagKopf->setText(
        QStringLiteral("<b>%1</b>&nbsp;&nbsp;").arg(_("Beschlagstermine").toHtmlEscaped()) +
        planerLink({TPlanerLink::Legende, 0}, QStringLiteral("<font face=\"Arial Narrow\" size=\"2\" color=\"green\">%1</font>")
                                                  .arg(_("Legende").toHtmlEscaped())) +
        QStringLiteral("<br><font face=\"Arial Narrow\" size=\"2\" color=\"navy\">%1</font>")
            .arg(_("ziehen Sie den Beschlagstermin nach links").toHtmlEscaped()));
    connect(lblBeschlagKopf, &QLabel::linkActivated, this, &TfrmTerminplaner::folgeLink);
    connect(lblBeschlagKopf, &QLabel::linkHovered, this, &TfrmTerminplaner::zeigeLinkStatus);

    // Starts with no rows and two columns: column 0 holds the hidden key that mimeData reads,
    // column 1 the HTML text with its icon.
    grdBeschlag = benannt(new TFaelligTabelle(0, 2, beschlag), "grdBeschlag");
    grdBeschlag->horizontalHeader()->hide();
    grdBeschlag->verticalHeader()->hide();
    grdBeschlag->setColumnHidden(0, true);
    grdBeschlag->horizontalHeader()->setStretchLastSection(true);
    grdBeschlag->verticalHeader()->setDefaultSectionSize(skaliere(40));
    grdBeschlag->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBeschlag->setSelectionMode(QAbstractItemView::SingleSelection);
    grdBeschlag->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows can be dragged out to the planner but nothing can be dropped onto this table.
    grdBeschlag->setDragEnabled(true);
    grdBeschlag->setDragDropMode(QAbstractItemView::DragOnly);
    grdBeschlag->setIconSize(QSize(skaliere(16), skaliere(16)));
    grdBeschlag->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: #FF8000; }"));
    m_faelligDelegate = new THtmlDelegate(grdBeschlag);
    m_faelligDelegate->setzeUmbruch(true);
    grdBeschlag->setItemDelegate(m_faelligDelegate);
    // The same eventFilter as the list handles hover and clicks on links in the due rows.
    grdBeschlag->viewport()->installEventFilter(this);
    grdBeschlag->viewport()->setMouseTracking(true);
    auto* beschlagSpalte = new QVBoxLayout(beschlag);
    beschlagSpalte->setContentsMargins(0, 0, 0, 0);
    beschlagSpalte->addWidget(lblBeschlagKopf);
    beschlagSpalte->addWidget(grdBeschlag, 1);

    // Four columns matching kSpalteId to kSpalteText.
    grdAufgaben = benannt(new QTableWidget(0, 4, pnlSeite), "grdAufgaben");
    grdAufgaben->setHorizontalHeaderLabels({QStringLiteral("ID"), QString(), QString(), _("Aufgabenblock")});
    grdAufgaben->verticalHeader()->hide();
    grdAufgaben->setColumnHidden(kSpalteId, true);
    grdAufgaben->setColumnWidth(kSpalteLeer, skaliere(18));
    grdAufgaben->setColumnWidth(kSpalteHaken, skaliere(22));
    grdAufgaben->horizontalHeader()->setStretchLastSection(true);
    grdAufgaben->setShowGrid(false);
    grdAufgaben->setStyleSheet(QStringLiteral("QTableWidget::item { border-bottom: 1px solid #808080; }"));
    // The same DPI formula as the list's rows, without the extra 2 pixels.
    grdAufgaben->verticalHeader()->setDefaultSectionSize(std::max(18, int(std::lround(logicalDpiY() * 0.1875))));
    // Editing starts only on a click on an already selected cell or the edit key; the entry cell
    // is opened directly by aufgabeGeklickt instead.
    grdAufgaben->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    grdAufgaben->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdAufgaben, &QTableWidget::cellClicked, this, &TfrmTerminplaner::aufgabeGeklickt);
    connect(grdAufgaben, &QTableWidget::cellChanged, this, &TfrmTerminplaner::aufgabeGeaendert);
    connect(grdAufgaben, &QTableWidget::customContextMenuRequested, this, &TfrmTerminplaner::aufgabenMenue);

    m_seiten = benannt(new QStackedWidget(pnlSeite), "seitenSeite");
    m_seiten->addWidget(grdAufgaben);
    m_seiten->addWidget(beschlag);
    // Index 1 is the shoeing page, matching rbBeschlag being checked at start; index 0 is the task
    // table.
    m_seiten->setCurrentIndex(1);
    connect(rbAufgaben, &QRadioButton::toggled, this, [this](bool an) { m_seiten->setCurrentIndex(an ? 0 : 1); });

    auto* wahl = new QHBoxLayout;
    wahl->addWidget(rbAufgaben);
    wahl->addWidget(rbBeschlag);
    wahl->addStretch(1);
    auto* spalte = new QVBoxLayout(pnlSeite);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->addLayout(wahl);
    spalte->addWidget(m_seiten, 1);
    return pnlSeite;
}

// The row count follows m_faellige; setItem replaces the items of earlier fills. A negative bild
// means the row gets no icon.
void TfrmTerminplaner::fuelleFaellige()
{
    grdBeschlag->setRowCount(int(m_faellige.size()));
    for (int i = 0; i < int(m_faellige.size()); ++i) {
        const TFaelligerBeschlag& z = m_faellige[std::size_t(i)];
        auto* schluessel = new QTableWidgetItem(z.schluessel);
        auto* text = new QTableWidgetItem(z.html());
        text->setData(nHtmlRolle, true);
        // The text cell is selectable and draggable but not editable.
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        if (z.bild >= 0)
            text->setIcon(planerBild(z.bild));
        grdBeschlag->setItem(i, 0, schluessel);
        grdBeschlag->setItem(i, 1, text);
    }
}

void TfrmTerminplaner::markiereGeplanteBeschlaege()
{
    ::markiereGeplanteBeschlaege(m_faellige, m_tagesListe);
    fuelleFaellige();
}

void TfrmTerminplaner::zeigeLegende(const QPoint& wo)
{
    static const char* const zeilen[] = {
        "<IMG src=\"idx:0\"> Beschlagsrhythmus<br><font face=\"Arial Narrow\">es werden alle Beschlagsrhythmen, die an "
        "den Pferden definiert sind, angezeigt</font>",
        "<IMG src=\"idx:1\"> bereits geplanter Beschlag<br><font face=\"Arial Narrow\">ein Beschlag, der bereits im Planer "
        "steht</font>",
        "<IMG src=\"idx:2\"> bereits geplanter Beschlagstermin<br><font face=\"Arial Narrow\">ein Beschlags-Rhythmus, der "
        "bereits im Planer steht (Beschlagsrhythmen werden automatisch angezeigt)</font>"};
    QStringList legende;
    for (const char* zeile : zeilen)
        legende << _(zeile);
    // The window is centred horizontally on the given point and placed 20 pixels below it, then
    // shown modally.
    TfrmLegende fenster(legende, this);
    fenster.move(wo.x() - fenster.width() / 2, wo.y() + 20);
    fenster.exec();
}

// ---- Task block ---------------------------------------------------------------------

void TfrmTerminplaner::ladeAufgaben()
{
    // While m_aufgabenFuellen is true the cellChanged signals raised by setItem are ignored by
    // aufgabeGeaendert; without it each filled cell would be written back to the database.
    m_aufgabenFuellen = true;
    grdAufgaben->clearContents();
    std::vector<TAufgabe> aufgaben;
    fuehreAusMitFehlerMeldung([&] { aufgaben = ::ladeAufgaben(*DBase); });
    // If the load fails the list stays empty, so only the entry and separator rows remain.
    grdAufgaben->setRowCount(kErsteAufgabe + int(aufgaben.size()));
    const auto leer = [] {
        auto* z = new QTableWidgetItem;
        z->setFlags(Qt::ItemIsEnabled);
        return z;
    };
    // Every cell of the entry and separator rows first gets a non-editable item, so clicks on the
    // empty columns cannot edit them.
    for (int s = 0; s < 4; ++s) {
        grdAufgaben->setItem(kEingabeZeile, s, leer());
        auto* trenner = leer();
        trenner->setBackground(palette().color(QPalette::Button));
        grdAufgaben->setItem(kTrennZeile, s, trenner);
    }
    grdAufgaben->setRowHeight(kTrennZeile, 4);
    // Replaces the blank item in the text column with the editable, grey placeholder.
    auto* eingabe = new QTableWidgetItem(hinweis());
    eingabe->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable);
    eingabe->setForeground(QColor(0x70, 0x70, 0x70));
    grdAufgaben->setItem(kEingabeZeile, kSpalteText, eingabe);
    for (int i = 0; i < int(aufgaben.size()); ++i) {
        const TAufgabe& a = aufgaben[std::size_t(i)];
        const int zeile = kErsteAufgabe + i;
        grdAufgaben->setItem(zeile, kSpalteId, new QTableWidgetItem(QString::number(a.id)));
        grdAufgaben->setItem(zeile, kSpalteLeer, leer());
        auto* haken = new QTableWidgetItem;
        // The check box can be toggled but its cell not edited; toggling reaches aufgabeGeaendert
        // through cellChanged.
        haken->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        haken->setCheckState(a.fertig ? Qt::Checked : Qt::Unchecked);
        grdAufgaben->setItem(zeile, kSpalteHaken, haken);
        auto* text = new QTableWidgetItem(a.text);
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable);
        grdAufgaben->setItem(zeile, kSpalteText, text);
    }
    m_aufgabenFuellen = false;
    m_standAufgaben = datenMelder().stand();
}

// A click on the entry cell clears the placeholder and opens the editor; a click anywhere else
// puts the placeholder back when the entry is empty. Both text changes happen under the fill flag
// so they write nothing.
void TfrmTerminplaner::aufgabeGeklickt(int zeile, int spalte)
{
    QTableWidgetItem* eingabe = grdAufgaben->item(kEingabeZeile, kSpalteText);
    if (!eingabe)
        return;
    m_aufgabenFuellen = true;
    if (zeile == kEingabeZeile && spalte == kSpalteText) {
        if (eingabe->text() == hinweis())
            eingabe->setText(QString());
        eingabe->setForeground(palette().color(QPalette::Text));
        // The flag is cleared before the editor opens so that committing the typed text does reach
        // aufgabeGeaendert.
        m_aufgabenFuellen = false;
        grdAufgaben->editItem(eingabe);
        return;
    }
    if (eingabe->text().isEmpty()) {
        eingabe->setText(hinweis());
        eingabe->setForeground(QColor(0x70, 0x70, 0x70));
    }
    m_aufgabenFuellen = false;
}

// Changes are ignored while filling. In the entry row only real text in the text column creates a
// task; for task rows the text or check column writes that one field.
void TfrmTerminplaner::aufgabeGeaendert(int zeile, int spalte)
{
    if (m_aufgabenFuellen)
        return;
    QTableWidgetItem* zelle = grdAufgaben->item(zeile, spalte);
    if (!zelle)
        return;
    if (zeile == kEingabeZeile) {
        const QString text = zelle->text().trimmed();
        if (spalte != kSpalteText || text.isEmpty() || text == hinweis())
            return;
        int id = 0;
        // An id of 0 counts as failure; in both cases the typed text stays in the entry cell.
        if (!fuehreAusMitFehlerMeldung([&] { id = fuegeAufgabeEin(*DBase, text); }) || id == 0)
            return;
        // The new task comes first, as it will after the next load.
        m_aufgabenFuellen = true;
        grdAufgaben->insertRow(kErsteAufgabe);
        grdAufgaben->setItem(kErsteAufgabe, kSpalteId, new QTableWidgetItem(QString::number(id)));
        auto* leer = new QTableWidgetItem;
        leer->setFlags(Qt::ItemIsEnabled);
        grdAufgaben->setItem(kErsteAufgabe, kSpalteLeer, leer);
        auto* haken = new QTableWidgetItem;
        haken->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        haken->setCheckState(Qt::Unchecked);
        grdAufgaben->setItem(kErsteAufgabe, kSpalteHaken, haken);
        auto* neu = new QTableWidgetItem(text);
        neu->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable);
        grdAufgaben->setItem(kErsteAufgabe, kSpalteText, neu);
        // zelle is the entry cell here; resetting it under the fill flag keeps this change from
        // creating a second task.
        zelle->setText(hinweis());
        zelle->setForeground(QColor(0x70, 0x70, 0x70));
        m_aufgabenFuellen = false;
        m_standAufgaben = datenMelder().stand();
        return;
    }
    // The separator row never writes anything.
    if (zeile < kErsteAufgabe)
        return;
    const QTableWidgetItem* idZelle = grdAufgaben->item(zeile, kSpalteId);
    const QTableWidgetItem* textZelle = grdAufgaben->item(zeile, kSpalteText);
    // A text cell with UserRole true marks a task deleted through the context menu.
    if (!idZelle || !textZelle || textZelle->data(Qt::UserRole).toBool())
        return;  // deleted: nothing more until the next load
    const int id = idZelle->text().toInt();
    if (spalte == kSpalteText)
        fuehreAusMitFehlerMeldung([&] { aendereAufgabe(*DBase, id, zelle->text()); });
    else if (spalte == kSpalteHaken)
        fuehreAusMitFehlerMeldung([&] { setzeAufgabeFertig(*DBase, id, zelle->checkState() == Qt::Checked); });
    // The block already shows what was written.
    m_standAufgaben = datenMelder().stand();
}

void TfrmTerminplaner::aufgabenMenue(const QPoint& wo)
{
    // rowAt gives -1 below the last row, so the test also excludes empty space along with the
    // entry and separator rows.
    const int zeile = grdAufgaben->rowAt(wo.y());
    if (zeile < kErsteAufgabe)
        return;
    grdAufgaben->selectRow(zeile);
    QTableWidgetItem* text = grdAufgaben->item(zeile, kSpalteText);
    if (!text || text->data(Qt::UserRole).toBool())
        return;
    // The menu runs modally; the flag records whether the delete action was chosen before exec
    // returns.
    QMenu menue(this);
    bool loeschen = false;
    connect(menue.addAction(_("löschen")), &QAction::triggered, this, [&loeschen] { loeschen = true; });
    menue.exec(grdAufgaben->viewport()->mapToGlobal(wo));
    if (!loeschen)
        return;
    const int id = grdAufgaben->item(zeile, kSpalteId)->text().toInt();
    if (!fuehreAusMitFehlerMeldung([&] { loescheAufgabe(*DBase, id); }))
        return;
    // The deleted row stays in the table, marked "GELÖSCHT" and flagged in UserRole, with text and
    // check box disabled; it disappears only at the next load.
    m_aufgabenFuellen = true;
    text->setText(_("GELÖSCHT"));
    text->setData(Qt::UserRole, true);
    text->setFlags(Qt::ItemIsEnabled);
    if (QTableWidgetItem* haken = grdAufgaben->item(zeile, kSpalteHaken))
        haken->setFlags(Qt::NoItemFlags);
    m_aufgabenFuellen = false;
    m_standAufgaben = datenMelder().stand();
}
