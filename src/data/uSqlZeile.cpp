/*
 * Builds INSERT statements as text, turning each value into a literal through sqlWert. insertSql
 * makes one single-row statement. TSammelInsert::zeile collects rows in a buffer for each table
 * and column list, and sends a buffer to the database once it holds m_zeilenJeAnweisung rows.
 * schreibeAlle then writes whatever rows remain.
 */
#include "uSqlZeile.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uFehler.h"

#include <algorithm>

namespace {

// "INSERT INTO tabelle ([a],[b]) VALUES "
QString insertKopf(const QString& tabelle, const QStringList& spalten)
{
    QString sql = QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (");
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        if (i)
            sql += QLatin1Char(',');
        sql += QLatin1Char('[') + spalten[i] + QLatin1Char(']');
    }
    sql += QStringLiteral(") VALUES ");
    return sql;
}

// Appends "(1,'x')".
template <class Werte>
void haengeZeileAn(QString& ziel, const Werte& werte)
{
    ziel += QLatin1Char('(');
    bool erster = true;
    for (const QVariant& wert : werte) {
        if (!erster)
            ziel += QLatin1Char(',');
        erster = false;
        ziel += sqlWert(wert);
    }
    ziel += QLatin1Char(')');
}

} // namespace

QString insertSql(const QString& tabelle, const QStringList& spalten, const QVariantList& werte)
{
    // Mismatched counts throw before any SQL text is built.
    if (spalten.size() != werte.size())
        throw EAssertionFailed(QStringLiteral("Spalten und Werte passen nicht zusammen: ") + tabelle);
    QString sql = insertKopf(tabelle, spalten);
    haengeZeileAn(sql, werte);
    sql += QLatin1Char(';');
    return sql;
}

QString insertSql(const QString& tabelle, const QStringList& spalten, std::initializer_list<QVariant> werte)
{
    return insertSql(tabelle, spalten, QVariantList(werte));
}

TSammelInsert::TSammelInsert(TDBase& db, int zeilenJeAnweisung)
    : m_db(db), m_zeilenJeAnweisung(zeilenJeAnweisung) {}

void TSammelInsert::zeile(const QString& tabelle, const QStringList& spalten, std::initializer_list<QVariant> werte)
{
    if (spalten.size() != static_cast<qsizetype>(werte.size()))
        throw EAssertionFailed(QStringLiteral("Spalten und Werte passen nicht zusammen: ") + tabelle);
    // The key joins table and columns, so one table written with two column lists gets two
    // buffers, each with its own header.
    const QString schluessel = tabelle + QLatin1Char('|') + spalten.join(QLatin1Char(','));
    auto it = std::find_if(m_puffer.begin(), m_puffer.end(),
                           [&](const auto& eintrag) { return eintrag.first == schluessel; });
    if (it == m_puffer.end()) {
        m_puffer.push_back({schluessel, Puffer{insertKopf(tabelle, spalten), QString(), 0}});
        it = std::prev(m_puffer.end());
    }
    Puffer& puffer = it->second;
    // Rows after the first are comma-separated, giving "(1,'x'),(2,'y')".
    if (puffer.zeilen)
        puffer.werte += QLatin1Char(',');
    haengeZeileAn(puffer.werte, werte);
    // With the default of 200, the 200th row triggers a write and the counter restarts at zero.
    if (++puffer.zeilen >= m_zeilenJeAnweisung)
        schreibe(puffer);
}

void TSammelInsert::schreibe(Puffer& puffer)
{
    // An empty buffer is skipped, so calling schreibeAlle again sends nothing twice.
    if (puffer.zeilen == 0)
        return;
    // The buffer is cleared only after fuehreSqlAus returns; if it throws, the rows stay buffered.
    m_db.fuehreSqlAus(puffer.kopf + puffer.werte + QLatin1Char(';'));
    puffer.werte.clear();
    puffer.zeilen = 0;
}

void TSammelInsert::schreibeAlle()
{
    for (auto& [schluessel, puffer] : m_puffer)
        schreibe(puffer);
}
