#pragma once
// An INSERT statement built from column names and values, for code that
// writes whole rows of fixed shape (the shipped rows of a new database, the
// demo generator). Values become SQL literals: whole numbers as integers,
// doubles through floatZuSqlPunkt, texts single-quoted through the one
// literal function, an invalid QVariant as NULL (sqlWert of uDatensatz.h).
#include "uDatensatz.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

// "INSERT INTO tabelle ([a],[b]) VALUES (1,'x');"
QString insertSql(const QString& tabelle, const QStringList& spalten,
                  std::initializer_list<QVariant> werte);
QString insertSql(const QString& tabelle, const QStringList& spalten, const QVariantList& werte);

class TDBase;

// Collects rows of fixed shape and writes them as multi-row INSERT
// statements, which the engine parses far faster than one statement per row
// (the generator writes a million rows this way). Rows of one table and
// column list keep their order; schreibeAlle() must run before the rows are
// read back, and before the transaction commits.
class TSammelInsert {
public:
    explicit TSammelInsert(TDBase& db, int zeilenJeAnweisung = 200);
    void zeile(const QString& tabelle, const QStringList& spalten, std::initializer_list<QVariant> werte);
    void schreibeAlle();

private:
    struct Puffer {
        QString kopf;   // "INSERT INTO t ([a],[b]) VALUES "
        QString werte;  // "(1,'x'),(2,'y')"
        int zeilen = 0;
    };
    void schreibe(Puffer& puffer);

    TDBase& m_db;
    int m_zeilenJeAnweisung;
    std::vector<std::pair<QString, Puffer>> m_puffer;  // in order of first use
};
