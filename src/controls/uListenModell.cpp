/*
 * TListenModell is a flat table model fed by an SQL query: lade runs the query and keeps one id
 * per row. Cell texts come from column rules or from fields of the current record. In window mode,
 * lade runs only a light query of the id and a few columns, and the full rows are read later, one
 * window at a time, each by the list's SQL cut to that window's ids. An optional placeholder row
 * stands in for an empty result, and footer rows follow the data rows. TListenAnsicht is the tree
 * view that owns such a model and an HTML delegate, keeps the selection across reloads and reports
 * clicks on links.
 */
#include "uListenModell.h"

#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uHtmlSicher.h"
#include "uHtmlText.h"
#include "uI.h"
#include "uTranslate.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <algorithm>

TListenModell::TListenModell(QObject* parent) : QAbstractTableModel(parent) {}

TListenModell::~TListenModell() = default;

void TListenModell::setzeSpalten(const QList<TListenSpalte>& spalten)
{
    // A reset is used because the column count may change; field positions are looked up again for
    // the new columns.
    beginResetModel();
    m_spalten = spalten;
    ordneFelderZu();
    endResetModel();
}

void TListenModell::setzeBilder(const QList<QIcon>& bilder)
{
    m_bilder = bilder;
    // Only column 0 shows images, so only that column is announced as changed.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

void TListenModell::setzeBildRegel(TBildRegel regel)
{
    m_bildRegel = std::move(regel);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

int TListenModell::bildIndex(int zeile) const
{
    // While the placeholder row is shown, only that row has an image, m_leerBild. Otherwise the
    // image rule picks an index from the row's record, and -1 means no image.
    if (zeigtLeerZeile())
        return zeile == 0 ? m_leerBild : -1;
    const TDBTable* z = this->zeile(zeile);
    return z && m_bildRegel ? m_bildRegel(*z) : -1;
}

void TListenModell::setzeLeerZeile(const QStringList& texte, int id, int bild)
{
    m_leerZeile = texte;
    m_leerId = id;
    m_leerBild = bild;
}

void TListenModell::setzeFusszeilen(const QList<QStringList>& zeilen)
{
    // Footer rows always start right after the data rows: with 20 ids and two old footers, rows 20
    // and 21 are removed and the new footers are inserted from row 20.
    const int erste = anzahlDatenzeilen();
    if (!m_fuss.isEmpty()) {
        beginRemoveRows({}, erste, erste + int(m_fuss.size()) - 1);
        m_fuss.clear();
        endRemoveRows();
    }
    if (zeilen.isEmpty())
        return;
    beginInsertRows({}, erste, erste + int(zeilen.size()) - 1);
    m_fuss = zeilen;
    endInsertRows();
}

int TListenModell::anzahlDatenzeilen() const
{
    return zeigtLeerZeile() ? 1 : int(m_ids.size());
}

void TListenModell::ordneFelderZu() const
{
    // There is one entry per column, and -1 stays where the column has a text rule or no matching
    // field is found.
    m_feldIndex.assign(size_t(m_spalten.size()), -1);
    // Read in windows, the fields are those of the full rows; they are known
    // once a window with rows was read.
    const TDBTable* quelle = m_tabelle.get();
    m_felderAusFenster = false;
    // In window mode the light table lacks most fields, so the indices come from the first window
    // that was read with rows; until then every field column stays at -1.
    if (m_fensterZeilen > 0) {
        quelle = nullptr;
        for (const auto& fenster : m_fenster)
            if (fenster && fenster->zeilenAnzahl() > 0) {
                quelle = fenster.get();
                m_felderAusFenster = true;
                break;
            }
    }
    if (!quelle)
        return;
    for (int i = 0; i < m_spalten.size(); ++i)
        if (!m_spalten[i].text && !m_spalten[i].feld.isEmpty())
            m_feldIndex[size_t(i)] = quelle->spaltenIndex(m_spalten[i].feld);
}

void TListenModell::setzeStueckweise(int fensterZeilen, const QStringList& leichteSpalten)
{
    if (rowCount() > 0 || m_tabelle)
        leere();
    m_fensterZeilen = qMax(0, fensterZeilen);
    m_leichteSpalten = leichteSpalten;
}

int TListenModell::geleseneFenster() const
{
    // A window whose read found none of its rows counts too: zeile() asks
    // the same question.
    return int(std::count_if(m_satzImFenster.begin(), m_satzImFenster.end(), [](const auto& s) { return !s.empty(); }));
}

void TListenModell::leseFenster(size_t nr) const
{
    // Example with 50 rows per window and 120 ids: window 2 covers rows 100 to 119, and its query
    // asks for 20 ids.
    const size_t von = nr * size_t(m_fensterZeilen);
    const size_t bis = std::min(von + size_t(m_fensterZeilen), m_ids.size());
    QStringList ids;
    QHash<int, int> stelle;
    ids.reserve(qsizetype(bis - von));
    stelle.reserve(qsizetype(bis - von));
    for (size_t z = von; z < bis; ++z) {
        ids << QString::number(m_ids[z]);
        // stelle maps each id to its offset within the window, so records are matched whatever
        // order the query returns them in; if an id repeats, the last offset is kept.
        stelle.insert(m_ids[z], int(z - von));
    }
    std::vector<int> saetze(bis - von, -1);
    std::unique_ptr<TDBTable> tabelle;
    try {
        // The list's own query, cut to the ids of the window (the engine
        // takes the condition into the query and reads those rows alone).
        tabelle = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM (") + m_sql + QStringLiteral(") WHERE ") +
                                          m_idFeld + QStringLiteral(" IN (") + ids.join(QLatin1Char(',')) +
                                          QLatin1Char(')'),
                                      m_parameter);
        for (int satz = 0; satz < tabelle->zeilenAnzahl(); ++satz) {
            tabelle->geheZuSatz(satz);
            // Ids the query did not return leave their slot at -1, and those rows show empty.
            const auto treffer = stelle.constFind(tabelle->feldAlsInt(m_idFeld));
            if (treffer != stelle.cend())
                saetze[size_t(*treffer)] = satz;
        }
    } catch (const std::exception&) {
        // A window that cannot be read shows empty rows, the list stays.
        tabelle.reset();
        saetze.assign(bis - von, -1);
    }
    m_fenster[nr] = std::move(tabelle);
    m_satzImFenster[nr] = std::move(saetze);
    // The field indices are taken once, from the first window read that has rows.
    if (!m_felderAusFenster)
        ordneFelderZu();
}

void TListenModell::lade(TDBase& db, const QString& sql, const QVariantList& parameter)
{
    QString abfrage = sql;
    if (m_fensterZeilen > 0) {
        // The light query: the list's own, so the rows come in its order.
        QStringList spalten{m_idFeld};
        spalten << m_leichteSpalten;
        // Example: id field "nr" and light column "name" give "SELECT nr, name FROM (<sql>)".
        abfrage = QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + sql +
                  QLatin1Char(')');
    }
    auto neu = db.oeffneAbfrage(abfrage, parameter);
    std::vector<int> ids;
    const int zeilen = neu->zeilenAnzahl();
    ids.reserve(size_t(zeilen));
    // When the result has no id field, each row's id is its row number.
    const int idSpalte = zeilen > 0 ? neu->spaltenIndex(m_idFeld) : -1;
    for (int z = 0; z < zeilen; ++z) {
        neu->geheZuSatz(z);
        ids.push_back(idSpalte >= 0 ? neu->feldAlsInt(m_idFeld) : z);
    }
    // Rows go and come, the columns stay: a reset would give the header its
    // default widths back.
    if (rowCount() > 0) {
        beginRemoveRows({}, 0, rowCount() - 1);
        m_ids.clear();
        m_zeileVonId.clear();
        m_tabelle.reset();
        m_fuss.clear();
        endRemoveRows();
    }
    // The windows are dropped in every case, because their records belong to the previous query.
    m_fenster.clear();
    m_satzImFenster.clear();
    m_db = &db;
    m_sql = sql;
    m_parameter = parameter;
    if (ids.empty()) {
        // An empty result still keeps its table, so the field indices are known; the placeholder
        // row, if one is set, is inserted as row 0.
        const bool mitLeerZeile = !m_leerZeile.isEmpty();
        if (mitLeerZeile)
            beginInsertRows({}, 0, 0);
        m_tabelle = std::move(neu);
        ordneFelderZu();
        if (mitLeerZeile)
            endInsertRows();
        return;
    }
    beginInsertRows({}, 0, int(ids.size()) - 1);
    m_tabelle = std::move(neu);
    m_ids = std::move(ids);
    if (m_fensterZeilen > 0) {
        // The count rounds up: 120 ids in windows of 50 make 3 windows, all still unread and
        // empty.
        const size_t fenster = (m_ids.size() + size_t(m_fensterZeilen) - 1) / size_t(m_fensterZeilen);
        m_fenster.resize(fenster);
        m_satzImFenster.resize(fenster);
    }
    ordneFelderZu();
    endInsertRows();
}

void TListenModell::ladeNeu()
{
    // Does nothing before the first lade.
    if (m_db)
        lade(*m_db, m_sql, m_parameter);
}

void TListenModell::leere()
{
    // Without rows no window of rows was read.
    if (rowCount() == 0) {
        m_tabelle.reset();
        return;
    }
    beginRemoveRows({}, 0, rowCount() - 1);
    m_tabelle.reset();
    m_fenster.clear();
    m_satzImFenster.clear();
    m_ids.clear();
    m_zeileVonId.clear();
    m_fuss.clear();
    endRemoveRows();
}

int TListenModell::id(int zeile) const
{
    // Footer rows and rows past the end have no id; a negative row also falls through to -1.
    if (zeile >= anzahlDatenzeilen())
        return -1;
    if (zeigtLeerZeile())
        return zeile == 0 ? m_leerId : -1;
    return zeile >= 0 && zeile < int(m_ids.size()) ? m_ids[size_t(zeile)] : -1;
}

int TListenModell::zeileMitId(int id) const
{
    // The sorted (id, row) pairs are rebuilt lazily whenever their count no longer matches m_ids,
    // then searched by binary search.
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

const TDBTable* TListenModell::leichteZeile(int zeile) const
{
    // Only in window mode: the light table is positioned on the row and returned, for the columns
    // of the light query.
    if (m_fensterZeilen <= 0 || !m_tabelle || zeile < 0 || zeile >= int(m_ids.size()))
        return nullptr;
    m_tabelle->geheZuSatz(zeile);
    return m_tabelle.get();
}

const TDBTable* TListenModell::zeile(int zeile) const
{
    if (!m_tabelle || zeile < 0 || zeile >= int(m_ids.size()))
        return nullptr;
    if (m_fensterZeilen > 0) {
        // Example: with 50 rows per window, row 123 lies in window 2 at offset 23; an unread
        // window is read on this first access.
        const size_t nr = size_t(zeile) / size_t(m_fensterZeilen);
        if (!m_satzImFenster[nr].size())
            leseFenster(nr);
        const int satz = m_satzImFenster[nr][size_t(zeile) % size_t(m_fensterZeilen)];
        // A failed read or a missing record gives null, so the caller shows an empty cell.
        if (satz < 0 || !m_fenster[nr])
            return nullptr;
        // The table is returned positioned on that record, and it stays there only until the next
        // call moves the same table.
        m_fenster[nr]->geheZuSatz(satz);
        return m_fenster[nr].get();
    }
    m_tabelle->geheZuSatz(zeile);
    return m_tabelle.get();
}

QString TListenModell::text(int zeilenNr, int spalte) const
{
    // Footer rows come after the data rows and are answered from m_fuss, one string per column,
    // and empty past the end of that row's list.
    const int fussZeile = zeilenNr - anzahlDatenzeilen();
    if (fussZeile >= 0)
        return fussZeile < m_fuss.size() ? m_fuss[fussZeile].value(spalte) : QString();
    if (zeigtLeerZeile())
        return zeilenNr == 0 ? m_leerZeile.value(spalte) : QString();
    // zeile() is called before the field-index check because it may read the window that sets
    // those indices.
    const TDBTable* z = zeile(zeilenNr);
    if (!z || spalte < 0 || spalte >= m_spalten.size())
        return {};
    const TListenSpalte& s = m_spalten[spalte];
    // A column's text rule takes precedence over its field name.
    if (s.text)
        return s.text(*z);
    if (m_feldIndex[size_t(spalte)] < 0)
        return {};
    return z->feldAlsText(s.feld);
}

int TListenModell::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The placeholder row counts as one data row.
    return anzahlDatenzeilen() + int(m_fuss.size());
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
        const QString t = text(index.row(), index.column());
        // HTML is turned into plain text for the tooltip; an empty cell gets no tooltip.
        const QString klar = istHtmlText(index.column()) ? htmlZuText(t) : t;
        return klar.isEmpty() ? QVariant() : QVariant(klartextTipp(klar));
    }
    case nHtmlRolle:
        return istHtmlText(index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_spalten[index.column()].ausrichtung | Qt::AlignVCenter);
    case IdRolle:
        return id(index.row());
    case Qt::DecorationRole:
        if (index.column() == 0) {
            const int bild = bildIndex(index.row());
            if (bild >= 0 && bild < m_bilder.size())
                return m_bilder[bild];
        }
        // Decoration falls through when column 0 has no image, so the cell rule can still supply
        // one.
        break;
    default:
        break;
    }
    // Roles not answered above go to the footer rule for footer rows and to the cell rule for data
    // rows; the placeholder row gets neither.
    const int fussZeile = index.row() - anzahlDatenzeilen();
    if (fussZeile >= 0)
        return m_fussRegel ? m_fussRegel(fussZeile, index.column(), rolle) : QVariant();
    if (m_zellRegel && !zeigtLeerZeile())
        if (const TDBTable* z = zeile(index.row()))
            return m_zellRegel(*z, index.row(), index.column(), rolle);
    return {};
}

bool TListenModell::istHtmlText(int spalte) const
{
    // Only columns with a text rule can hold HTML, and none do while the placeholder row is shown.
    return spalte >= 0 && spalte < m_spalten.size() && m_spalten[spalte].html && m_spalten[spalte].text
           && !zeigtLeerZeile();
}

QVariant TListenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= m_spalten.size())
        return {};
    if (rolle == Qt::DisplayRole)
        return m_spalten[abschnitt].kontext ? _(m_spalten[abschnitt].kontext, m_spalten[abschnitt].titel)
                                            : _(m_spalten[abschnitt].titel);
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_spalten[abschnitt].ausrichtung | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TListenModell::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Only data rows can be dragged, never footer rows or the placeholder row, and only after
    // setzeZiehbar has named a kind.
    if (!m_ziehArt.isEmpty() && !zeigtLeerZeile() && index.row() < anzahlDatenzeilen())
        f |= Qt::ItemIsDragEnabled;
    return f;
}

QString TListenModell::mimeTyp(const QString& art)
{
    return QStringLiteral("application/x-tarnisel-") + art;
}

QList<int> TListenModell::idsAusMime(const QMimeData* daten, const QString& art)
{
    QList<int> ids;
    if (!daten || !daten->hasFormat(mimeTyp(art)))
        return ids;
    // The ids travel as comma-separated decimal text, such as "12,7,30"; empty parts are skipped.
    for (const QByteArray& teil : daten->data(mimeTyp(art)).split(','))
        if (!teil.isEmpty())
            ids << teil.toInt();
    return ids;
}

bool TListenModell::istAblage(const QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    return art == QEvent::DragEnter || art == QEvent::DragMove || art == QEvent::Drop;
}

bool TListenModell::nimmAblage(QEvent* ereignis, const QStringList& arten,
                               const std::function<void(int art, int id)>& fuegeHinzu)
{
    // The cast requires that the caller checked istAblage first.
    auto* ablage = static_cast<QDropEvent*>(ereignis);
    // The kinds are tried in order, and the first one whose MIME data holds ids decides; its
    // position in arten is passed as art.
    for (int art = 0; art < arten.size(); ++art) {
        const QList<int> ids = idsAusMime(ablage->mimeData(), arten.at(art));
        if (ids.isEmpty())
            continue;
        // Drag-enter and drag-move events are only accepted, so the cursor shows that a drop is
        // allowed; ids are added only on the drop itself.
        if (ereignis->type() == QEvent::Drop)
            for (const int id : ids)
                fuegeHinzu(art, id);
        ablage->acceptProposedAction();
        return true;
    }
    return false;
}

QStringList TListenModell::mimeTypes() const
{
    return m_ziehArt.isEmpty() ? QStringList() : QStringList{mimeTyp(m_ziehArt), QStringLiteral("text/plain")};
}

QMimeData* TListenModell::mimeData(const QModelIndexList& indexe) const
{
    if (m_ziehArt.isEmpty())
        return nullptr;
    // A row selected across several columns gives several indexes; each row is counted once, and
    // the rows are sorted in ascending order.
    QList<int> zeilen;
    for (const QModelIndex& index : indexe)
        if (!zeilen.contains(index.row()))
            zeilen << index.row();
    std::sort(zeilen.begin(), zeilen.end());
    QByteArrayList ids;
    QStringList texte;
    for (const int zeile : std::as_const(zeilen)) {
        ids << QByteArray::number(id(zeile));
        const QString t = text(zeile, 0);
        // The plain text of column 0, one line per row, serves targets that take only text.
        texte << (istHtmlText(0) ? htmlZuText(t) : t);
    }
    auto* daten = new QMimeData;
    daten->setData(mimeTyp(m_ziehArt), ids.join(','));
    daten->setText(texte.join(QLatin1Char('\n')));
    return daten;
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
    // Links in HTML cells show the hand cursor.
    setMouseTracking(true);
}

void TListenAnsicht::setzeSpalten(const QList<TListenSpalte>& spalten, bool behalteKoepfe)
{
    QList<TListenSpalte> neu = spalten;
    // Old captions and widths are kept only when asked for and the column count is unchanged;
    // otherwise the widths come from each new column's breite, scaled with skaliere.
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
    // The widths are set after the model's reset, which would otherwise give the header its
    // default sizes.
    for (int i = 0; i < breiten.size(); ++i)
        header()->resizeSection(i, breiten[i]);
    passeLetzteSpalteAn(this);
}

void TListenAnsicht::lade(const QString& sql, const QVariantList& parameter)
{
    // The selected id is remembered before loading; afterwards that row is selected again if it
    // still exists, otherwise the first row is selected.
    const int vorher = gewaehlteId();
    m_modell->lade(*DBase, sql, parameter);
    if (anzahl() > 0 && !(vorher >= 0 && waehleId(vorher)))
        waehleZeile(0);
    passeLetzteSpalteAn(this);
    Q_EMIT geladen();
}

void TListenAnsicht::ladeNeu()
{
    const int vorher = gewaehlteId();
    m_modell->ladeNeu();
    if (anzahl() > 0 && !(vorher >= 0 && waehleId(vorher)))
        waehleZeile(0);
    passeLetzteSpalteAn(this);
    Q_EMIT geladen();
}

int TListenAnsicht::gewaehlteZeile() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList zeilen = selectionModel()->selectedRows();
    if (zeilen.isEmpty())
        return -1;
    // With several rows selected, the topmost one counts.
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
    // The whole row is selected and made current, then scrolled into view.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void TListenAnsicht::setzeZiehbar(const QString& art)
{
    m_modell->setzeZiehbar(art);
    setDragEnabled(!art.isEmpty());
    // DragOnly: the view offers its rows to be dragged but accepts nothing dropped on it.
    setDragDropMode(art.isEmpty() ? QAbstractItemView::NoDragDrop : QAbstractItemView::DragOnly);
}

void TListenAnsicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // The link is looked up before the base class handles the release, and the signal is sent
    // after it, so the click's selection is already made when listeners react.
    const QString ziel = ereignis->button() == Qt::LeftButton
                             ? m_delegate->ankerBei(this, ereignis->position().toPoint())
                             : QString();
    QTreeView::mouseReleaseEvent(ereignis);
    if (!ziel.isEmpty())
        Q_EMIT ankerGeklickt(ziel);
}

void TListenAnsicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    QTreeView::mouseMoveEvent(ereignis);
    const bool aufAnker = !m_delegate->ankerBei(this, ereignis->position().toPoint()).isEmpty();
    // Mouse tracking, switched on in the constructor, makes this run without a button held, so the
    // cursor changes as soon as it passes over a link.
    viewport()->setCursor(aufAnker ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TListenAnsicht::resizeEvent(QResizeEvent* ereignis)
{
    QTreeView::resizeEvent(ereignis);
    passeLetzteSpalteAn(this);
}
