#include "uListenModell.h"

#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uHtmlText.h"
#include "uI.h"
#include "uTranslate.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

TListenModell::TListenModell(QObject* parent) : QAbstractTableModel(parent) {}

TListenModell::~TListenModell() = default;

void TListenModell::setzeSpalten(const QList<TListenSpalte>& spalten)
{
    beginResetModel();
    m_spalten = spalten;
    ordneFelderZu();
    endResetModel();
}

void TListenModell::setzeBilder(const QList<QIcon>& bilder, TBildRegel regel)
{
    m_bilder = bilder;
    m_bildRegel = std::move(regel);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

void TListenModell::ordneFelderZu()
{
    m_feldIndex.assign(size_t(m_spalten.size()), -1);
    if (!m_tabelle)
        return;
    for (int i = 0; i < m_spalten.size(); ++i)
        if (!m_spalten[i].text && !m_spalten[i].feld.isEmpty())
            m_feldIndex[size_t(i)] = m_tabelle->spaltenIndex(m_spalten[i].feld);
}

void TListenModell::lade(TDBase& db, const QString& sql, const QVariantList& parameter)
{
    auto neu = db.oeffneAbfrage(sql, parameter);
    std::vector<int> ids;
    const int zeilen = neu->zeilenAnzahl();
    ids.reserve(size_t(zeilen));
    const int idSpalte = zeilen > 0 ? neu->spaltenIndex(m_idFeld) : -1;
    for (int z = 0; z < zeilen; ++z) {
        neu->geheZuSatz(z);
        ids.push_back(idSpalte >= 0 ? neu->feldAlsInt(m_idFeld) : z);
    }
    // Rows go and come, the columns stay: a reset would give the header its
    // default widths back.
    if (!m_ids.empty()) {
        beginRemoveRows({}, 0, int(m_ids.size()) - 1);
        m_ids.clear();
        m_zeileVonId.clear();
        m_tabelle.reset();
        endRemoveRows();
    }
    m_db = &db;
    m_sql = sql;
    m_parameter = parameter;
    if (ids.empty()) {
        m_tabelle = std::move(neu);
        ordneFelderZu();
        return;
    }
    beginInsertRows({}, 0, int(ids.size()) - 1);
    m_tabelle = std::move(neu);
    m_ids = std::move(ids);
    ordneFelderZu();
    endInsertRows();
}

void TListenModell::ladeNeu()
{
    if (m_db)
        lade(*m_db, m_sql, m_parameter);
}

void TListenModell::leere()
{
    if (m_ids.empty())
        return;
    beginRemoveRows({}, 0, int(m_ids.size()) - 1);
    m_tabelle.reset();
    m_ids.clear();
    m_zeileVonId.clear();
    endRemoveRows();
}

int TListenModell::id(int zeile) const
{
    return zeile >= 0 && zeile < int(m_ids.size()) ? m_ids[size_t(zeile)] : -1;
}

int TListenModell::zeileMitId(int id) const
{
    if (m_zeileVonId.size() != m_ids.size()) {
        m_zeileVonId.clear();
        m_zeileVonId.reserve(m_ids.size());
        for (size_t z = 0; z < m_ids.size(); ++z)
            m_zeileVonId.emplace_back(m_ids[z], int(z));
        // Stable, so the first of several rows with one id is found.
        std::stable_sort(m_zeileVonId.begin(), m_zeileVonId.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    const auto treffer = std::lower_bound(m_zeileVonId.begin(), m_zeileVonId.end(), id,
                                          [](const auto& eintrag, int wert) { return eintrag.first < wert; });
    return treffer != m_zeileVonId.end() && treffer->first == id ? treffer->second : -1;
}

const TDBTable* TListenModell::zeile(int zeile) const
{
    if (!m_tabelle || zeile < 0 || zeile >= int(m_ids.size()))
        return nullptr;
    m_tabelle->geheZuSatz(zeile);
    return m_tabelle.get();
}

QString TListenModell::text(int zeilenNr, int spalte) const
{
    const TDBTable* z = zeile(zeilenNr);
    if (!z || spalte < 0 || spalte >= m_spalten.size())
        return {};
    const TListenSpalte& s = m_spalten[spalte];
    if (s.text)
        return s.text(*z);
    if (m_feldIndex[size_t(spalte)] < 0)
        return {};
    return z->feldAlsText(s.feld);
}

int TListenModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int TListenModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_spalten.size());
}

QVariant TListenModell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (rolle) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::ToolTipRole: {
        const QString t = htmlZuText(text(index.row(), index.column()));
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_spalten[index.column()].ausrichtung | Qt::AlignVCenter);
    case IdRolle:
        return id(index.row());
    case Qt::DecorationRole:
        if (index.column() == 0 && m_bildRegel) {
            const int bild = m_bildRegel(*zeile(index.row()));
            if (bild >= 0 && bild < m_bilder.size())
                return m_bilder[bild];
        }
        break;
    default:
        break;
    }
    if (m_zellRegel)
        return m_zellRegel(*zeile(index.row()), index.row(), index.column(), rolle);
    return {};
}

QVariant TListenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= m_spalten.size())
        return {};
    if (rolle == Qt::DisplayRole)
        return _(m_spalten[abschnitt].titel);
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_spalten[abschnitt].ausrichtung | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TListenModell::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

TListenAnsicht::TListenAnsicht(QWidget* parent)
    : QTreeView(parent), m_modell(new TListenModell(this)), m_delegate(new THtmlDelegate(this))
{
    setModel(m_modell);
    setItemDelegate(m_delegate);
    m_delegate->setzeZeilenHoehe(nZeilenHoehe);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
}

void TListenAnsicht::setzeSpalten(const QList<TListenSpalte>& spalten, bool behalteKoepfe)
{
    QList<TListenSpalte> neu = spalten;
    const bool behalten = behalteKoepfe && m_modell->columnCount() == spalten.size();
    QList<int> breiten;
    for (int i = 0; i < neu.size(); ++i) {
        if (behalten) {
            neu[i].titel = m_modell->spalten()[i].titel;
            breiten << header()->sectionSize(i);
        } else {
            breiten << skaliere(neu[i].breite);
        }
    }
    m_modell->setzeSpalten(neu);
    for (int i = 0; i < breiten.size(); ++i)
        header()->resizeSection(i, breiten[i]);
    passeLetzteSpalteAn(this);
}

void TListenAnsicht::lade(const QString& sql, const QVariantList& parameter)
{
    const int vorher = gewaehlteId();
    m_modell->lade(*DBase, sql, parameter);
    if (anzahl() > 0 && !(vorher >= 0 && waehleId(vorher)))
        waehleZeile(0);
    Q_EMIT geladen();
}

void TListenAnsicht::ladeNeu()
{
    const int vorher = gewaehlteId();
    m_modell->ladeNeu();
    if (anzahl() > 0 && !(vorher >= 0 && waehleId(vorher)))
        waehleZeile(0);
    Q_EMIT geladen();
}

int TListenAnsicht::gewaehlteZeile() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList zeilen = selectionModel()->selectedRows();
    if (zeilen.isEmpty())
        return -1;
    return std::min_element(zeilen.begin(), zeilen.end(),
                            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); })
        ->row();
}

int TListenAnsicht::gewaehlteId() const
{
    return m_modell->id(gewaehlteZeile());
}

QString TListenAnsicht::gewaehlterText(int spalte) const
{
    return m_modell->text(gewaehlteZeile(), spalte);
}

bool TListenAnsicht::waehleId(int id)
{
    const int zeile = m_modell->zeileMitId(id);
    if (zeile < 0)
        return false;
    waehleZeile(zeile);
    return true;
}

void TListenAnsicht::waehleZeile(int zeile)
{
    if (zeile < 0 || zeile >= anzahl())
        return;
    const QModelIndex index = m_modell->index(zeile, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void TListenAnsicht::resizeEvent(QResizeEvent* ereignis)
{
    QTreeView::resizeEvent(ereignis);
    passeLetzteSpalteAn(this);
}
