// The list view of the planner: the single appointments of the month and
// every series, in two groups.
#include "ufrmTerminplaner.h"

#include "terminDialogU.h"
#include "terminU.h"
#include "uDatenMelder.h"
#include "uDatum.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uHtmlDelegate.h"
#include "uHtmlText.h"
#include "uIcons.h"
#include "uPlanerLinks.h"
#include "uPlanerZeichnen.h"
#include "vorgangZuTerminU.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Column order of the list; kId carries the appointment id as text and stays hidden, and a row
// whose kId text is empty is a group row, which the double-click, delete and link paths all skip.
// kSpalten is the column count used by every loop over columns.
enum TSpalte { kId = 0, kArt, kBetreff, kOrt, kBeginn, kEnde, kBemerkung, kAktion, kSpalten };
// Custom data roles stored on the kId cell: kSerienRolle tells a series row from a single
// appointment, kTagRolle holds the day number of the appointment's beginning for links that need a
// day.
constexpr int kSerienRolle = Qt::UserRole + 10;
constexpr int kTagRolle = Qt::UserRole + 11;

} // namespace

void TfrmTerminplaner::baueListe()
{
    lstTermine = benannt(new QTreeWidget(this), "lstTermine");
    lstTermine->setColumnCount(kSpalten);
    lstTermine->setHeaderLabels({QStringLiteral("ID"), QString(), _("Betreff"), QStringLiteral("Termin-Ort"), _("Beginn"),
                                 _("Ende"), _("Bemerkung"), _("Aktion")});
    // One unscaled width per column in enum order; the id column gets 0 because it is hidden
    // anyway.
    const int breiten[] = {0, 150, 220, 100, 120, 125, 190, 190};
    for (int s = 0; s < kSpalten; ++s)
        lstTermine->setColumnWidth(s, skaliere(breiten[s]));
    lstTermine->setColumnHidden(kId, true);
    lstTermine->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstTermine->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstTermine->setRootIsDecorated(true);
    // The groups open and close at the first shown column.
    lstTermine->setTreePosition(kArt);
    lstTermine->setUniformRowHeights(true);
    lstTermine->setAlternatingRowColors(true);
    lstTermine->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listenDelegate = new THtmlDelegate(lstTermine);
    // Row height is 0.1875 of the logical DPI but at least 18, plus 2: at 96 dpi that gives 18 + 2
    // = 20, at 144 dpi 27 + 2 = 29.
    m_listenDelegate->setzeZeilenHoehe(std::max(18, int(std::lround(logicalDpiY() * 0.1875))) + 2);
    lstTermine->setItemDelegate(m_listenDelegate);
    // The viewport, not the tree, receives the mouse events, so eventFilter below hooks it. Mouse
    // tracking makes MouseMove arrive without a pressed button, which the hand cursor over links
    // needs.
    lstTermine->viewport()->installEventFilter(this);
    lstTermine->viewport()->setMouseTracking(true);
    connect(lstTermine, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* z) { listeDoppelklick(z); });
}

// Used both for new rows and to refresh an existing row after a dialog, so it overwrites every
// column rather than appending. Series rows get image 0 and their kind text, single appointments
// image 2 and no kind text.
void TfrmTerminplaner::fuelleListenZeile(QTreeWidgetItem* zeile, const TListenTermin& t)
{
    zeile->setText(kId, QString::number(t.id));
    zeile->setData(kId, kSerienRolle, t.serie);
    zeile->setData(kId, kTagRolle, t.beginnTag);
    zeile->setIcon(kArt, planerBild(t.serie ? 0 : 2));
    zeile->setText(kArt, t.serie ? t.art : QString());
    // Marks a cell with nHtmlRolle so the HTML delegate renders its text as markup; place, begin
    // and end stay plain text.
    const auto html = [zeile](int spalte, const QString& text) {
        zeile->setText(spalte, text);
        zeile->setData(spalte, nHtmlRolle, true);
    };
    html(kBetreff, t.thema);
    zeile->setText(kOrt, t.ort);
    zeile->setText(kBeginn, t.beginn);
    zeile->setText(kEnde, t.ende);
    // The remark is copied before replacing, because replace changes the string in place; breaks
    // become blanks so the remark stays on one line of the uniform-height rows.
    html(kBemerkung, QString(t.bemerkung).replace(QStringLiteral("<br>"), QStringLiteral(" ")));
    html(kAktion, t.aktion);
}

void TfrmTerminplaner::ladeListe(const QString& suchtext)
{
    m_suchtext = suchtext;
    // The data notifier's stand is taken before loading.
    m_standTermine = datenMelder().stand();
    lstTermine->clear();
    std::vector<TListenTermin> termine, serien;
    // Both loads run in one error-handled call; if either fails the method returns after the
    // clear, leaving the list without groups.
    if (!fuehreAusMitFehlerMeldung([&] {
            termine = ladeMonatsTermine(*DBase, m_zustand.datum, suchtext);
            serien = ladeSerien(*DBase);
        }))
        return;
    // Group rows carry only a bold caption in the subject column and a button-coloured background
    // over all columns. With only ItemIsEnabled they cannot be selected, and their empty id keeps
    // them out of deletion and editing.
    const auto gruppe = [this](const QString& text) {
        auto* g = new QTreeWidgetItem(lstTermine);
        g->setText(kBetreff, text);
        QFont fett = g->font(kBetreff);
        fett.setBold(true);
        g->setFont(kBetreff, fett);
        for (int s = 0; s < kSpalten; ++s)
            g->setBackground(s, palette().color(QPalette::Button));
        g->setFirstColumnSpanned(false);
        g->setFlags(Qt::ItemIsEnabled);
        return g;
    };
    // The caption carries the group's count, for example three appointments give "Termin (3)".
    m_gruppeTermine = gruppe(_("Termin") + QStringLiteral(" (%1)").arg(termine.size()));
    for (const TListenTermin& t : termine)
        fuelleListenZeile(new QTreeWidgetItem(m_gruppeTermine), t);
    m_gruppeSerien = gruppe(_("Serientermin") + QStringLiteral(" (%1)").arg(serien.size()));
    for (const TListenTermin& t : serien)
        fuelleListenZeile(new QTreeWidgetItem(m_gruppeSerien), t);
    lstTermine->expandAll();
    // The status line shows the span from m_zustand.datum to the last day of its month, the search
    // text only when it is not blank, and the month name; month 1 to 12 maps to index 0 to 11 of
    // aMonatsNamen, so March reads index 2.
    const QDate d = datumAusTagesnummer(m_zustand.datum);
    zeigeStatus(datumZuText(m_zustand.datum) + QStringLiteral(" - ") +
                datumZuText(letzterTagDesMonats(m_zustand.datum)) +
                (suchtext.trimmed().isEmpty() ? QString() : QStringLiteral("   ") + _("Suche") + QStringLiteral(": ") + suchtext) +
                QStringLiteral("   ") + aMonatsNamen[std::size_t(d.month() - 1)]);
}

// Opens the appointment behind a row. The planner's selection is set to the row's group before
// opening: its top-level index is 0 for single appointments and 1 for series.
void TfrmTerminplaner::listeDoppelklick(QTreeWidgetItem* zeile)
{
    if (!zeile || zeile->text(kId).isEmpty())
        return;
    const int id = zeile->text(kId).toInt();
    const bool serie = zeile->data(kId, kSerienRolle).toBool();
    m_zustand.selPosition = 1;
    m_zustand.selStart = m_zustand.selEnde = lstTermine->indexOfTopLevelItem(zeile->parent());
    // When the dialog is not confirmed nothing is reloaded.
    if (!oeffneBestehendenTermin(id, serie ? nArtSerie : nArtEinzel))
        return;
    // Only this one row is reread and refilled in place instead of reloading the list; if the read
    // fails or yields nothing the row keeps its old content.
    std::optional<TListenTermin> neu;
    fuehreAusMitFehlerMeldung([&] { neu = ladeListenTermin(*DBase, id, serie); });
    if (neu)
        fuelleListenZeile(zeile, *neu);
}

void TfrmTerminplaner::loescheListenZeilen()
{
    // In the order of the list; "Nein" ends the whole deletion.
    std::vector<QTreeWidgetItem*> zeilen;
    // Null groups are skipped, as are selected rows without an id. Single appointments are
    // collected before series, so questions come in that order.
    for (QTreeWidgetItem* gruppe : {m_gruppeTermine, m_gruppeSerien})
        if (gruppe)
            for (int i = 0; i < gruppe->childCount(); ++i)
                if (gruppe->child(i)->isSelected() && !gruppe->child(i)->text(kId).isEmpty())
                    zeilen.push_back(gruppe->child(i));
    if (zeilen.empty())
        return;
    for (QTreeWidgetItem* zeile : zeilen) {
        const bool serie = zeile->data(kId, kSerienRolle).toBool();
        const QString frage = serie ? _("Diese Termin-Serie mit allen ihren Terminen wirklich löschen?")
                                    : _("Diesen Termin wirklich löschen?");
        // The subject is HTML in the list, so it is turned into plain text for the question.
        if (!frageJaNein(frage + QStringLiteral("\n\n") + htmlZuText(zeile->text(kBetreff))))
            return;
        const int id = zeile->text(kId).toInt();
        // A failed deletion also ends the loop without reloading, so rows deleted before it stay
        // visible until the next load.
        if (!fuehreAusMitFehlerMeldung([&] { serie ? loescheTerminSerie(*DBase, id) : ::loescheTermin(*DBase, id); }))
            return;
    }
    // Reached only when every selected row was confirmed and deleted.
    setzeAnsicht(true);
    ladeListe();
}

// General planner links are handled first by oeffnePlanerLink; only the remaining kinds need the
// clicked row, so a null row ends here.
void TfrmTerminplaner::folgeListenLink(QTreeWidgetItem* zeile, const QString& ziel)
{
    const TPlanerLink link = zerlegePlanerLink(ziel);
    if (oeffnePlanerLink(link))
        return;
    if (!zeile)
        return;
    const int terminId = zeile->text(kId).toInt();
    const double tag = zeile->data(kId, kTagRolle).toDouble();
    switch (link.art) {
    case TPlanerLink::NeuerVorgang:
        // The time is passed empty, so preparing the order picks the next free quarter hour of the
        // appointment's day; link.id goes in as the horse id.
        fuehreBefehlAus(QStringLiteral("vorgangZuTermin"), vorgangZuTerminKontext(terminId, QString(), link.id, tag));
        break;
    case TPlanerLink::Hufprotokoll:
    case TPlanerLink::NeuesHufprotokoll:
        // 2: the protocol also made the next shoeing appointment.
        if (int(zeigeDialog(QStringLiteral("Hufprotokoll.Termin"), this, terminId, ziel)) == 2) {
            setzeAnsicht(true);
            ladeListe();
            return;
        }
        break;
    default:
        // Other link kinds neither open anything here nor refresh the row.
        return;
    }
    std::optional<TListenTermin> neu;
    // The refresh reads the row as a single appointment, since these link kinds are followed on
    // appointment rows.
    fuehreAusMitFehlerMeldung([&] { neu = ladeListenTermin(*DBase, terminId, false); });
    if (neu)
        fuelleListenZeile(zeile, *neu);
}

// Serves both the list's and the due table's viewport, choosing the matching view and delegate so
// the same anchor test works for both. Events of every other object go straight to the base class.
bool TfrmTerminplaner::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool liste = lstTermine && objekt == lstTermine->viewport();
    const bool faellig = grdBeschlag && objekt == grdBeschlag->viewport();
    if (!liste && !faellig)
        return TArbeitsfenster::eventFilter(objekt, ereignis);
    QAbstractItemView* ansicht = liste ? static_cast<QAbstractItemView*>(lstTermine) : grdBeschlag;
    const THtmlDelegate* delegate = liste ? m_listenDelegate : m_faelligDelegate;
    // The cursor becomes a hand only over an anchor, and the status line shows the anchor's target
    // or clears on leaving.
    if (ereignis->type() == QEvent::MouseMove) {
        const QPoint punkt = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
        const QString anker = delegate->ankerBei(ansicht, punkt);
        ansicht->viewport()->setCursor(anker.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        zeigeLinkStatus(anker);
    } else if (ereignis->type() == QEvent::Leave) {
        zeigeLinkStatus({});
    } else if (ereignis->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton) {
            const QString anker = delegate->ankerBei(ansicht, maus->position().toPoint());
            // A left release over an anchor is consumed by returning true; the list passes the row
            // under the pointer, which may be null, while the due table follows the link without a
            // row.
            if (!anker.isEmpty()) {
                if (liste)
                    folgeListenLink(lstTermine->itemAt(maus->position().toPoint()), anker);
                else
                    folgeLink(anker);
                return true;
            }
        }
    }
    return TArbeitsfenster::eventFilter(objekt, ereignis);
}
