/*
 * Serves the cash-book list to Qt views. The model owns one TKassenListe plus the display lines
 * that baueKassenAnzeige builds from it, and each view row is one display line. kassenZeile
 * resolves a line to its list row, or to null for lines without one. data turns the cell's role
 * into text, alignment, font, colour, banding or a state picture. The pictures are loaded once, in
 * the constructor, and indexed by row state. TKassenDelegate asks the model whether a row is a
 * separator and, if so, draws a rule instead of the cell.
 */
#include "uKassenModell.h"

#include "uIcons.h"
#include "uTranslate.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

// Captions and alignment of the 13 columns.
struct TSpaltenKopf {
    const char* titel;
    bool rechts;
};
// Indexed by the ksp column constants, so the entries must stay in column order with exactly
// kspAnzahl of them; rechts right-aligns both the header and the cells of that column.
const TSpaltenKopf kKoepfe[kspAnzahl] = {{"Datum", false},     {"ID", false},       {"Typ", false},
                                         {"Beleg-Nr.", false}, {"Bezeichnung", false}, {"Eingang", true},
                                         {"Ausgang", true},    {"USt", true},       {"USt-Betrag", true},
                                         {"Whr.", false},      {"Bez.am", false},   {"Zahlungsart", false},
                                         {"Kunde", false}};

}  // namespace

QIcon kassenBild(int status)
{
    // A state outside the picture table gives an empty icon rather than an out-of-range read.
    if (status < 0 || status >= int(aKassenBilder.size()))
        return {};
    const QString name = QString::fromLatin1(aKassenBilder[size_t(status)]);
    // KASSE_AUS is drawn as KASSE_EIN mirrored left to right, and BAR_AUFTRAG borrows the KASSE
    // picture; every other state loads the icon of its own name.
    if (name == QLatin1String("KASSE_AUS"))
        return QIcon(QPixmap::fromImage(ladeIconBild(QStringLiteral("KASSE_EIN")).mirrored(true, false)));
    if (name == QLatin1String("BAR_AUFTRAG"))
        return QIcon(ladeIcon(QStringLiteral("KASSE")));
    return QIcon(ladeIcon(name));
}

TKassenModell::TKassenModell(QObject* parent) : QAbstractTableModel(parent)
{
    // Loads every state's picture up front, so data can hand out m_bilder[status] without loading
    // anything per cell.
    for (int i = 0; i < int(aKassenBilder.size()); ++i)
        m_bilder << kassenBild(i);
}

void TKassenModell::zeige(TKassenListe liste, QChar datumsArt)
{
    // The reset brackets the swap so attached views drop their old rows. The lines are built from
    // m_liste after the move, so they refer to the list the model keeps.
    beginResetModel();
    m_liste = std::move(liste);
    m_zeilen = baueKassenAnzeige(m_liste);
    m_datumsArt = datumsArt;
    endResetModel();
}

void TKassenModell::leere()
{
    beginResetModel();
    // Clears the list and lines but keeps m_datumsArt for the next zeige.
    m_liste = {};
    m_zeilen.clear();
    endResetModel();
}

const aList* TKassenModell::zeile(int z) const
{
    // Out-of-range rows give null, just as lines without a list row do.
    return z >= 0 && z < int(m_zeilen.size()) ? kassenZeile(m_liste, m_zeilen[size_t(z)]) : nullptr;
}

int TKassenModell::zeileVon(quint8 art, qint64 id) const
{
    // A linear scan that returns the first match; only rows that pass istDatensatz count, so other
    // lines carrying the same kind and id are skipped.
    for (int z = 0; z < int(m_zeilen.size()); ++z)
        if (const aList* a = zeile(z); a && a->art == art && a->id == id && a->istDatensatz())
            return z;
    return -1;
}

bool TKassenModell::istTrenner(int z) const
{
    return z >= 0 && z < int(m_zeilen.size()) && m_zeilen[size_t(z)].art == TKassenAnzeigeZeile::Trenner;
}

int TKassenModell::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int TKassenModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kspAnzahl;
}

QVariant TKassenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= kspAnzahl)
        return {};
    if (rolle == Qt::DisplayRole)
        return abschnitt == kspPerson ? _("Kunde") + QLatin1Char('/') + _("Lieferant") : _(kKoepfe[abschnitt].titel);
    if (rolle == Qt::TextAlignmentRole)
        return int(kKoepfe[abschnitt].rechts ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant TKassenModell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= int(m_zeilen.size()))
        return {};
    const TKassenAnzeigeZeile& z = m_zeilen[size_t(index.row())];
    const int spalte = index.column();
    const aList* a = kassenZeile(m_liste, z);
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The tooltip repeats the cell text, so text cut off by a narrow column can still be read.
        return kassenZellText(m_liste, z, spalte);
    case Qt::TextAlignmentRole:
        return int(kKoepfe[spalte].rechts       ? Qt::AlignRight | Qt::AlignVCenter
                   : spalte == kspBezahltAm ? Qt::AlignHCenter | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::DecorationRole:
        if (spalte == kspDatum && a && a->status >= 0 && a->status < m_bilder.size())
            return m_bilder[a->status];
        return {};
    case Qt::FontRole: {
        // The text of a stock or balance row is bold, what the row is telling, not a word in it.
        const bool markiert = spalte == kspBezeichnung && a && a->marke != TKassenMarke::keine;
        // Incoming and outgoing amounts and marked descriptions are bold. VAT lines get an
        // explicit regular font in their other columns.
        if (spalte == kspEingang || spalte == kspAusgang || markiert || z.art == TKassenAnzeigeZeile::Steuer) {
            QFont f;
            f.setBold(spalte == kspEingang || spalte == kspAusgang || markiert);
            return f;
        }
        return {};
    }
    case Qt::ForegroundRole: {
        if (!a)
            return {};
        // The checks run in priority order: a cancellation is red in every column, stock rows are
        // navy except the currency, receipt numbers are grey, then expense amounts and an expense
        // row's VAT columns (sums excepted) are red. Last comes the blue date column chosen by
        // m_datumsArt.
        if (a->status == ksStorno)
            return QColor(Qt::red);
        if (a->marke == TKassenMarke::bestand && spalte != kspWaehrung)
            return QColor(0x000080);
        if (spalte == kspBeleg)
            return QColor(Qt::gray);
        if (spalte == kspAusgang)
            return QColor(Qt::red);
        if ((spalte == kspUSt || spalte == kspUStBetrag) && a->hatAusgang && a->art != kzSumme)
            return QColor(Qt::red);
        if ((spalte == kspDatum && m_datumsArt == QLatin1Char('T')) || (spalte == kspBezahltAm && m_datumsArt == QLatin1Char('Z')))
            return QColor(Qt::blue);
        return {};
    }
    case Qt::BackgroundRole: {
        // Rows in bands of two within each group of four: rows 0 and 1 shade all columns, with the
        // first five darker. Rows 2 and 3 shade only the first five. For example, row 5 gives 5 %
        // 4 = 1, so it is fully shaded; row 6 gives 2, so only its first five columns are. Sum
        // rows and lines without a row are never shaded.
        if (!a || a->art == kzSumme)
            return {};
        const int band = index.row() % 4;
        if (band < 2)
            return QColor(spalte < 5 ? 0xB7D3FF : 0xEEF5FF);
        if (spalte < 5)
            return QColor(0xCADFFF);
        return {};
    }
    default:
        return {};
    }
}

void TKassenDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* m = qobject_cast<const TKassenModell*>(index.model());
    // Rows that are not separators, or cells of another model, are painted normally. A separator
    // gets only a line across the vertical middle, with no text and no selection highlight.
    if (!m || !m->istTrenner(index.row())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Saving and restoring the painter keeps the pen change from reaching later cells.
    painter->save();
    painter->setPen(QPen(QColor(0x1F3A5F), 1));
    const int y = option.rect.center().y();
    painter->drawLine(option.rect.left(), y, option.rect.right(), y);
    painter->restore();
}
