#pragma once
// Small helpers of the data-layer tests: a database file with a little
// schema of its own, and reading a journal back.
#include "uDB.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

inline QString leereDbDatei(const QString& pfad)
{
    QFile::remove(pfad);
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.close();
    return pfad;
}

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
    auto db = std::make_unique<TDBase>(leereDbDatei(pfad));
    db->fuehreSkriptAus(QString::fromLatin1(kKleinesSchema));
    return db;
}

// The journal's lines without their CR LF; raw bytes in *roh.
inline QStringList journalZeilen(const QString& pfad, QByteArray* roh = nullptr)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    if (roh) *roh = b;
    QStringList zeilen = QString::fromUtf8(b).split(QStringLiteral("\r\n"));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return zeilen;
}
