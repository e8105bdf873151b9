#pragma once
// The typed record writer: one row as column-to-value pairs, rendered to SQL
// literals here, inserted with a new id or written as the logged update of
// the columns that changed, both through the journal. Services and windows
// hand their values over as they are; none of them builds SQL text from its
// fields.
//
//   TDatensatz z;
//   z.setze(u"Name"_s, name).setze(u"geburtstag"_s, geburt).setze(u"bezahlt"_s, true);
//   const int id = fuegeDatensatzEin(db, u"besitzer"_s, u"id"_s, z);
//   ...
//   if (!aendereDatensatz(db, u"besitzer"_s, u"id"_s, id, z)) zeigeFehler(db.letzterFehler());
#include "uDB.h"
#include "uFehler.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

// One row to write: column -> value, in the order set. QVariant() or a null
// QVariant is NULL; QString is text; bool is -1/0 (the business tables' flags);
// int/qint64 integers; double numbers with "."; QDate/QDateTime day numbers
// (days since 30 Dec 1899, with the time as fraction).
class TDatensatz {
public:
    // Sets the column's value; a column set before (in any case) keeps its
    // place and takes the new value.
    TDatensatz& setze(const QString& spalte, const QVariant& wert);
    bool enthaelt(const QString& spalte) const;
    // The value set for the column; QVariant() when it was not set.
    QVariant wert(const QString& spalte) const;
    const QList<QPair<QString, QVariant>>& felder() const { return m_felder; }
    bool istLeer() const { return m_felder.isEmpty(); }

private:
    qsizetype index(const QString& spalte) const;
    QList<QPair<QString, QVariant>> m_felder;
};

// The columns of `nachher` whose value differs from `vorher`'s (or that
// `vorher` lacks): what a window changed since it showed the record.
TDatensatz nurGeaenderte(const TDatensatz& vorher, const TDatensatz& nachher);

// What a window changed since it showed a stored record: the columns of
// `zeile` that differ from the row `bau` makes of the values it showed.
// Without shown values, or when one of them does not convert (a stored value
// the save would refuse, which the user may just have mended), the whole row.
template <class Felder, class Bau>
TDatensatz nurGeaendertSeitGezeigt(const std::optional<Felder>& gezeigt, const TDatensatz& zeile, Bau&& bau)
{
    if (!gezeigt)
        return zeile;
    try {
        return nurGeaenderte(bau(*gezeigt), zeile);
    } catch (const EConvertError&) {
        return zeile;
    }
}

// The SQL literal of a value (texts through the one literal function sqlText, numbers with a
// point, day numbers, NULL). A QTime is the fraction of its day, a QByteArray a blob, a
// double that is not a number NULL; an invalid QDate/QDateTime/QTime is NULL.
QString sqlWert(const QVariant& wert);

// Inserts the row with a new id (the id allocator of naechsteId, journaled with the
// "%d" id update like fuegeEin); erstelltam/erstelltvon are NOT added automatically.
// Returns the new id; 0 when no row was inserted. A part of the open transaction (TTransaktion::Teil).
// Table and column names are the program's own (letters, digits, "_"); any other name
// is a programming error (EAssertionFailed). Engine errors are raised.
// The key column of most of the company's tables.
inline const QString sIdSpalte = QStringLiteral("id");

int fuegeDatensatzEin(TDBase& db, const QString& tabelle, const QString& idSpalte, const TDatensatz& zeile);

// The logged update: compares with the stored row (typed, NULL-aware) and writes and
// journals only the changed columns. False with db.letzterFehler() on failure (row missing
// counts as failure); true when nothing differed.
[[nodiscard]] bool aendereDatensatz(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 id,
                                    const TDatensatz& zeile);
