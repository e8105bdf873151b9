#include "bankGebuchtU.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDatensatz.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The hashes as one JSON array: the lookup binds a single text, however
// long the file, instead of a placeholder per row.
QString alsJsonListe(const QStringList& hashes)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(hashes)).toJson(QJsonDocument::Compact));
}

}  // namespace

void markiereGebuchte(TDBase& db, TKontoauszug& auszug)
{
    QStringList hashes;
    QHash<QString, int> gebucht;
    for (const TAuszugsZeile& z : auszug.zeilen)
        if (!z.hash.isEmpty() && !gebucht.contains(z.hash)) {
            gebucht.insert(z.hash, 0);
            hashes << z.hash;
        }
    // The file's hashes drive the join: one index lookup in buchung each.
    if (!hashes.isEmpty())
        for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT b.Hash, COUNT(*) AS n FROM json_each(?1) AS j"
                                                      " JOIN buchung AS b ON b.Hash = j.value GROUP BY b.Hash"),
                                       {alsJsonListe(hashes)});
             !t->istEnde(); t->naechster())
            gebucht[t->feldAlsText(u"Hash")] = t->feldAlsInt(u"n");
    for (TAuszugsZeile& z : auszug.zeilen) {
        int& uebrig = gebucht[z.hash];
        z.gebucht = !z.hash.isEmpty() && uebrig > 0;
        if (z.gebucht)
            --uebrig;
    }
}

int anzahlGebucht(TDBase& db, const QString& hash)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM buchung WHERE Hash = ?1"), {hash})
        ->feldAlsInt(u"n");
}

void merkeGebucht(TDBase& db, const QString& hash)
{
    TDatensatz zeile;
    zeile.setze(QStringLiteral("Hash"), hash);
    fuegeDatensatzEin(db, QStringLiteral("buchung"), QStringLiteral("id"), zeile);
}

void hebeGebuchtAuf(TDBase& db, const QString& hash)
{
    db.fuehreSqlAus(QStringLiteral("DELETE FROM buchung WHERE Hash = %1").arg(sqlText(hash)));
}
