#pragma once
// Small helpers of the data-layer tests: a database file with a little
// schema of its own, an empty company database, the first value of a query,
// and reading a journal back.
#include "TestDateien.h"
#include "TestDb.h"
#include "uDB.h"
#include "uSchema.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// kunde (id, name, ort, notiz, geburt REAL), artikel (nid, text, preis REAL,
// menge INTEGER), with indexes on the id columns and one _tblOffsets row each.
inline const char* kKleinesSchema =
    "CREATE TABLE kunde ([id] INTEGER, [name] TEXT, [ort] TEXT, [notiz] TEXT, [geburt] REAL, "
    "[papierkorb] INTEGER DEFAULT 0);"
    "CREATE INDEX idx_kunde_id ON kunde (id);"
    "CREATE TABLE artikel ([nid] INTEGER, [text] TEXT, [preis] REAL, [menge] INTEGER, [Alter] INTEGER);"
    "CREATE INDEX idx_artikel_nid ON artikel (nid);"
    "CREATE TABLE _tblOffsets (tbl TEXT, idMax INTEGER DEFAULT 0);"
    "INSERT INTO _tblOffsets (tbl, idMax) VALUES ('kunde', 0);"
    "INSERT INTO _tblOffsets (tbl, idMax) VALUES ('Artikel', 0);";

inline std::unique_ptr<TDBase> kleineDb(const QString& pfad)
{
    return neueDb(pfad, QString::fromLatin1(kKleinesSchema));
}

// The empty company database of the current schema, as the build writes it.
inline std::unique_ptr<TDBase> leereFirmenDb(const QString& pfad)
{
    erzeugeLeereDatenbankDatei(pfad, {QStringLiteral("8.8.0.0"), QStringLiteral("test"), QStringLiteral("ABCD1234"),
                                      QDateTime(QDate(2024, 1, 2), QTime(3, 4))});
    return std::make_unique<TDBase>(pfad);
}

// The first column of the query's first row as a number; -1 without a row.
inline qint64 zahl(TDBase& db, const QString& sql)
{
    auto t = db.oeffneAbfrage(sql);
    return t->istEnde() ? -1 : t->feldAlsInt64(t->spaltenName(0));
}

// The journal's lines without their CR LF; raw bytes in *roh.
inline QStringList journalZeilen(const QString& pfad, QByteArray* roh = nullptr)
{
    const QByteArray b = liesDatei(pfad);
    if (roh) *roh = b;
    QStringList zeilen = QString::fromUtf8(b).split(QStringLiteral("\r\n"));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return zeilen;
}

// Every table's rows as sorted texts of quote()d cells (type and value),
// leaving out the tables each copy keeps for itself.
inline QMap<QString, QStringList> tabellenInhalt(TDBase& db)
{
    QMap<QString, QStringList> ergebnis;
    auto tabellen = db.oeffneAbfrage(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
    for (; !tabellen->istEnde(); tabellen->naechster()) {
        const QString tabelle = tabellen->feldAlsText(u"name");
        if (istLokaleTabelle(tabelle)) continue;
        QStringList spalten;
        db.leseSpaltennamen(tabelle, spalten, 1000);
        QStringList teile;
        for (const QString& s : spalten) teile << QStringLiteral("quote([%1])").arg(s);
        auto t = db.oeffneAbfrage(
            QStringLiteral("SELECT %1 AS z FROM \"%2\"").arg(teile.join(QStringLiteral("||'|'||")), tabelle));
        QStringList zeilen;
        for (; !t->istEnde(); t->naechster()) zeilen << t->feldAlsText(u"z");
        zeilen.sort();
        ergebnis.insert(tabelle, zeilen);
    }
    return ergebnis;
}
