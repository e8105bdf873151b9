#include "uDateiDialog.h"

#include "uI.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

namespace {

QTreeView* listeDes(const QFileDialog* dialog)
{
    return dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
}

// The widest entry of the view; the tree view keeps this measure protected,
// the view's public one asks it.
int breitesterEintrag(const QAbstractItemView* ansicht, int spalte)
{
    return ansicht->sizeHintForColumn(spalte);
}

}  // namespace

TDateiDialog::TDateiDialog(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter)
    : QFileDialog(eltern, titel, ordner, filter)
{
}

// The list exists only once the dialog shows Qt's own widgets.
void TDateiDialog::showEvent(QShowEvent* ereignis)
{
    QFileDialog::showEvent(ereignis);
    QTreeView* liste = listeDes(this);
    if (m_verbunden || !liste || !liste->model()) return;
    m_verbunden = true;
    // The entries arrive while the dialog is open, their dates a little later.
    const QAbstractItemModel* modell = liste->model();
    connect(modell, &QAbstractItemModel::rowsInserted, this, &TDateiDialog::passeSpaltenAn);
    connect(modell, &QAbstractItemModel::dataChanged, this, &TDateiDialog::passeSpaltenAn);
    connect(modell, &QAbstractItemModel::layoutChanged, this, &TDateiDialog::passeSpaltenAn);
    connect(modell, &QAbstractItemModel::modelReset, this, &TDateiDialog::passeSpaltenAn);
    connect(this, &QFileDialog::directoryEntered, this, &TDateiDialog::passeSpaltenAn);
    zeigeSeitenleisteGanz();
    passeSpaltenAn();
}

void TDateiDialog::wirdBreiter(int um)
{
    if (um <= 0 || !screen()) return;
    const int breite = qMin(width() + um, screen()->availableGeometry().width());
    if (breite <= width()) return;
    resize(breite, height());
    // Placed at its first width, it would now reach beyond the screen's edge.
    holeInDenFreienBildschirm(this);
}

// The places on the left (the computer, the home folder, whatever its name).
void TDateiDialog::zeigeSeitenleisteGanz()
{
    auto* leiste = findChild<QListView*>(QStringLiteral("sidebar"));
    auto* teiler = findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!leiste || !teiler || teiler->count() < 2 || teiler->indexOf(leiste) != 0) return;
    int noetig = breitesterEintrag(leiste, 0) + 2 * leiste->frameWidth();
    if (leiste->verticalScrollBar()->isVisible()) noetig += leiste->verticalScrollBar()->width();
    QList<int> breiten = teiler->sizes();
    const int fehlt = noetig - breiten[0];
    if (fehlt <= 0) return;
    wirdBreiter(fehlt);
    breiten = teiler->sizes();
    breiten[1] -= qMax(0, noetig - breiten[0]);
    breiten[0] = noetig;
    teiler->setSizes(breiten);
}

// Wider only: a column the user widened keeps its width.
void TDateiDialog::passeSpaltenAn()
{
    QTreeView* liste = listeDes(this);
    if (!liste) return;
    QHeaderView* kopf = liste->header();
    for (int spalte = 1; spalte < kopf->count(); ++spalte) {
        if (kopf->isSectionHidden(spalte)) continue;
        const int noetig = qMax(kopf->sectionSizeHint(spalte), breitesterEintrag(liste, spalte));
        if (kopf->sectionSize(spalte) < noetig) kopf->resizeSection(spalte, noetig);
    }
    // The dialog widens so that every column is in view, within the screen.
    wirdBreiter(kopf->length() - liste->viewport()->width());
}
