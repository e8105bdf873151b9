// The typed record writer.
#include "uDatensatz.h"

#include "uDBIntern.h"
#include "uDB_Help.h"
#include "uFormat.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace {

// Names reach the SQL text as they are: only the program's own plain names.
void pruefeName(const QString& name)
{
    // The name must be non-empty, must not begin with a digit, and may hold only ASCII letters,
    // digits and "_". For example, "tabelle_1" passes, while "2tab" and "Straße" both throw.
    bool gut = !name.isEmpty() && !name.front().isDigit();
    for (QChar c : name)
        gut = gut && (c == QLatin1Char('_') || (c.unicode() < 0x80 && c.isLetterOrNumber()));
    if (!gut) throw EAssertionFailed(QStringLiteral("Kein gültiger Tabellen- oder Spaltenname: ") + name);
}

}  // namespace

// Linear search over the columns in the order they were set; the first match wins, and -1 means
// the column is absent.
qsizetype TDatensatz::index(const QString& spalte) const
{
    // Names that match regardless of case have the same length: comparing
    // that first spares the letter-by-letter comparison of nearly every
    // column a row of many is looked for in.
    for (qsizetype i = 0; i < m_felder.size(); ++i)
        if (m_felder[i].first.size() == spalte.size() && m_felder[i].first.compare(spalte, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TDatensatz& TDatensatz::setze(const QString& spalte, const QVariant& wert)
{
    // A column renamed only in case overwrites the existing pair in place. Setting "Name" and then
    // "name" keeps the spelling "Name" and its position, but takes the new value.
    const qsizetype i = index(spalte);
    if (i >= 0)
        m_felder[i].second = wert;
    else
        m_felder.append({spalte, wert});
    return *this;
}

bool TDatensatz::enthaelt(const QString& spalte) const
{
    return index(spalte) >= 0;
}

QVariant TDatensatz::wert(const QString& spalte) const
{
    const qsizetype i = index(spalte);
    return i >= 0 ? m_felder[i].second : QVariant();
}

TDatensatz nurGeaenderte(const TDatensatz& vorher, const TDatensatz& nachher)
{
    TDatensatz ergebnis;
    // Values are compared as their SQL literals, so int 5 and qint64 5 count as equal, as do
    // QVariant() and a null QString (both "NULL"). Columns that only `vorher` has are left out of
    // the result.
    for (const auto& [spalte, wert] : nachher.felder())
        if (!vorher.enthaelt(spalte) || sqlWert(vorher.wert(spalte)) != sqlWert(wert)) ergebnis.setze(spalte, wert);
    return ergebnis;
}

QString sqlWert(const QVariant& wert)
{
    if (!wert.isValid() || wert.isNull()) return QStringLiteral("NULL");
    switch (wert.typeId()) {
    case QMetaType::Bool:
        return wert.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::SChar:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        // All signed types and the narrower unsigned ones fit in qint64. ULongLong gets its own
        // branch so that values above the qint64 range do not print as negative.
        return QString::number(wert.toLongLong());
    case QMetaType::ULongLong:
        return QString::number(wert.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = wert.toDouble();
        if (std::isnan(d)) return QStringLiteral("NULL");
        // A literal too large for a double, which the engine reads as an infinity of that sign.
        if (std::isinf(d)) return d > 0 ? QStringLiteral("9e999") : QStringLiteral("-9e999");
        return floatZuSqlPunkt(d);
    }
    case QMetaType::QDate: {
        const QDate d = wert.toDate();
        return d.isValid() ? floatZuSqlPunkt(tagesnummerAusDatum(d)) : QStringLiteral("NULL");
    }
    case QMetaType::QDateTime: {
        const QDateTime d = wert.toDateTime();
        return d.isValid() ? floatZuSqlPunkt(tagesnummerAusDatumZeit(d)) : QStringLiteral("NULL");
    }
    case QMetaType::QTime: {
        const QTime t = wert.toTime();
        // Example: 12:00:00 gives 43200000 / 86400000 = 0.5 of the day.
        return t.isValid() ? floatZuSqlPunkt(t.msecsSinceStartOfDay() / 86400000.0) : QStringLiteral("NULL");
    }
    case QMetaType::QByteArray:
        // Blob literal in hex: the bytes 0x01 0xAB give X'01ab'.
        return QStringLiteral("X'") + QString::fromLatin1(wert.toByteArray().toHex()) + QLatin1Char('\'');
    default:
        // Text, and every other type, goes through its toString form into the shared text literal.
        return sqlText(wert.toString());
    }
}

int fuegeDatensatzEin(TDBase& db, const QString& tabelle, const QString& idSpalte, const TDatensatz& zeile)
{
    pruefeName(tabelle);
    pruefeName(idSpalte);
    if (zeile.istLeer())
        return db.fuegeEinSql(QStringLiteral("INSERT INTO %1 DEFAULT VALUES;").arg(tabelle), tabelle, idSpalte);
    QString spalten;
    QString werte;
    // Room for the usual row at once: a list grown a few characters at a
    // time is copied again and again.
    spalten.reserve(zeile.felder().size() * 16);
    werte.reserve(zeile.felder().size() * 16);
    for (const auto& [spalte, wert] : zeile.felder()) {
        pruefeName(spalte);
        if (!spalten.isEmpty()) {
            spalten += QLatin1Char(',');
            werte += QLatin1Char(',');
        }
        // Brackets quote each column name, so a name that is also an SQL keyword still works in
        // the statement.
        spalten += QLatin1Char('[');
        spalten += spalte;
        spalten += QLatin1Char(']');
        werte += sqlWert(wert);
    }
    // The column list and the value list line up one to one, in the order the columns were set.
    return db.fuegeZeileEin(tabelle, idSpalte, spalten, werte);
}

bool aendereDatensatz(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 id,
                      const TDatensatz& zeile)
{
    QString& fehler = TDBaseIntern::letzterFehler(db);
    // The error text is cleared first, so a success leaves it empty.
    fehler.clear();
    try {
        pruefeName(tabelle);
        pruefeName(idSpalte);
        QStringList spalten;
        QStringList literale;
        for (const auto& [spalte, wert] : zeile.felder()) {
            pruefeName(spalte);
            spalten << QLatin1Char('[') + spalte + QLatin1Char(']');
            literale << sqlWert(wert);
        }
        // The result holds one flag per column, in the same order as `spalten`, and is empty when
        // no row has this id.
        const auto geaendert = geaenderteSpalten(db, tabelle, idSpalte, id, spalten, literale);
        if (!geaendert) {
            fehler = QStringLiteral("Row %1=%2 of table %3 not found").arg(idSpalte, QString::number(id), tabelle);
            return false;
        }
        QString liste;
        for (qsizetype i = 0; i < spalten.size(); ++i) {
            if (!(*geaendert)[size_t(i)]) continue;
            if (!liste.isEmpty()) liste += QLatin1Char(',');
            liste += spalten[i] + QLatin1Char('=') + literale[i];
        }
        // When no column differs, nothing is written or journaled and the call still counts as a
        // success.
        if (liste.isEmpty()) return true;
        db.fuehreAenderungAus(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4;").arg(tabelle, liste, idSpalte, QString::number(id)));
        return true;
    } catch (const std::exception& e) {
        fehler = ausnahmeText(e);
    }
    return false;
}
