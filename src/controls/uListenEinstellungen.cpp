/*
 * Sets up report lists with their columns, captions and widths, and keeps their columns fitted. A
 * helper object folds resizes and row changes into one fitting per turn of the event loop. The
 * file also reads, writes and checks the per-window sort settings in the main ini and turns an
 * allowed column into an ORDER BY clause.
 */
#include "uListenEinstellungen.h"

#include "uDB.h"
#include "uDeutscheSortierung.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uIni.h"
#include "uTranslate.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Keeps the columns of a list fitted to its room and its rows: after each
// resize and each change of rows, once the changes of that moment are done.
constexpr char kSpaltenAnpassung[] = "tarniselSpaltenAnpassung";

// The helper's QObject parent is the list it watches, so it is deleted together with that list;
// haltSpaltenAngepasst ensures that each list gets at most one.
class TSpaltenAnpassung : public QObject {
public:
    explicit TSpaltenAnpassung(QTreeView* liste) : QObject(liste), m_liste(liste)
    {
        // Resize events arrive at the viewport, whose size is the room the columns share.
        liste->viewport()->installEventFilter(this);
        QAbstractItemModel* modell = liste->model();
        // Inserted rows, a model reset and changed cell data each schedule a fitting.
        connect(modell, &QAbstractItemModel::rowsInserted, this, &TSpaltenAnpassung::vormerken);
        connect(modell, &QAbstractItemModel::modelReset, this, &TSpaltenAnpassung::vormerken);
        connect(modell, &QAbstractItemModel::dataChanged, this, &TSpaltenAnpassung::vormerken);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Resize) vormerken();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    void vormerken()
    {
        // The flag folds a burst of signals, such as many rowsInserted from one load, into a
        // single fitting, which the zero-delay timer runs once control returns to the event loop.
        if (m_vorgemerkt) return;
        m_vorgemerkt = true;
        QTimer::singleShot(0, this, [this] {
            m_vorgemerkt = false;
            // The QPointer becomes null if the view was destroyed before the timer fired, and the
            // fitting is then skipped.
            if (m_liste) passeLetzteSpalteAn(m_liste);
        });
    }

    QPointer<QTreeView> m_liste;
    bool m_vorgemerkt = false;
};

}  // namespace

void richteListeEin(QTreeWidget* liste, const QStringList& titel, const QList<int>& breiten)
{
    // A new tree widget has one column captioned with its number, which is
    // no column of ours yet.
    const bool leer = liste->columnCount() == 1 && liste->headerItem()->text(0) == QLatin1String("1");
    // Example: a fresh widget counts 0 existing columns, so three captions become columns 0 to 2;
    // a widget that already has 2 columns gets them as columns 2 to 4.
    const int vorhanden = leer ? 0 : liste->columnCount();
    const int alle = vorhanden + int(titel.size());
    liste->setColumnCount(alle);
    QTreeWidgetItem* kopf = liste->headerItem();
    for (int i = 0; i < titel.size(); ++i) {
        kopf->setText(vorhanden + i, _(titel[i]));
        // A caption with no width at its position gets 100 before scaling.
        liste->header()->resizeSection(vorhanden + i, skaliere(i < breiten.size() ? breiten[i] : 100));
    }
    liste->setRootIsDecorated(false);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Stretching is off because passeLetzteSpalteAn hands out the free room itself; a minimum size
    // of 0 lets columns shrink to nothing.
    liste->header()->setStretchLastSection(false);
    liste->header()->setMinimumSectionSize(0);
    passeLetzteSpalteAn(liste);
    haltSpaltenAngepasst(liste);
}

void haltSpaltenAngepasst(QTreeView* liste, bool alleZeilen)
{
    if (alleZeilen) misstAlleZeilen(liste);
    // The dynamic property marks a list that is already watched, so a second call adds no second
    // watcher; misstAlleZeilen still runs on every call where alleZeilen is true.
    if (liste->property(kSpaltenAnpassung).toBool()) return;
    liste->setProperty(kSpaltenAnpassung, true);
    new TSpaltenAnpassung(liste);
}

void richteAdvListeEin(QTreeWidget* liste, const QStringList& titel, const QList<int>& breiten)
{
    // The delegate is parented to the list and set up before richteListeEin fits the columns.
    auto* delegate = new THtmlDelegate(liste);
    delegate->setzeZeilenHoehe(nZeilenHoehe);
    liste->setItemDelegate(delegate);
    liste->setUniformRowHeights(true);
    liste->setAllColumnsShowFocus(true);
    richteListeEin(liste, titel, breiten);
}

QString ladeSortierung(const QString& abschnitt)
{
    const TSortierung s = liesSortierung(abschnitt);
    return s.feld + QLatin1Char(';') + QString::number(s.richtung) + QLatin1Char(';') + QString::number(s.alle);
}

TSortierung liesSortierung(const QString& abschnitt)
{
    const TIniDatei ini(sIniDatei);
    TSortierung s;
    s.feld = ini.liesText(abschnitt, sSortFeldSchluessel).trimmed();
    // The field is text only: a ";" in it would shift the other two values
    // of the joined form.
    s.feld.remove(QLatin1Char(';'));
    // Missing keys give direction 1 (ascending) and alle 0.
    s.richtung = ini.liesInt(abschnitt, sSortRichtungSchluessel, 1);
    s.alle = ini.liesInt(abschnitt, sZeigeAlleSchluessel, 0);
    return s;
}

void speichereSortierung(const QWidget* fenster, const QString& feld, int richtung, int alle)
{
    if (!fenster)
        return;
    TIniDatei ini(sIniDatei);
    // The section is the window's objectName, so two windows that share a name also share their
    // sort settings.
    ini.schreibeText(fenster->objectName(), sSortFeldSchluessel, feld);
    ini.schreibeInt(fenster->objectName(), sSortRichtungSchluessel, richtung);
    ini.schreibeInt(fenster->objectName(), sZeigeAlleSchluessel, alle);
    // Nothing reaches the file until speichere is called.
    ini.speichere();
}

QString erlaubtesSortFeld(const QString& feld, const QStringList& erlaubt, const QString& standard)
{
    const QString gesucht = feld.trimmed();
    if (gesucht.isEmpty())
        return standard;
    // Example: " Name " checked against {"nr", "name"} returns "name", in the list's own spelling;
    // "name; x" matches nothing and returns standard.
    for (const QString& e : erlaubt)
        if (e.compare(gesucht, Qt::CaseInsensitive) == 0)
            return e;
    return standard;
}

QString sqlBezeichner(const QString& feld)
{
    // Each part between dots goes through sqlName on its own, so "artikel.nr" keeps its dot
    // between two names.
    QStringList teile = feld.trimmed().split(QLatin1Char('.'));
    for (QString& teil : teile)
        teil = sqlName(teil);
    return teile.join(QLatin1Char('.'));
}

QString sortierKlausel(const QString& feld, int richtung)
{
    // Only 1 sorts ascending; 0, -1 or any other value gives DESC.
    return QStringLiteral(" ORDER BY ") + deutschSortiert(sqlBezeichner(feld)) + (richtung == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}
