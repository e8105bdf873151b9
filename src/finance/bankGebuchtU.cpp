#include "bankGebuchtU.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDatensatz.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QChar kTeilZeichen = QLatin1Char('/');

// The hashes as one JSON array: the lookup binds a single text, however
// long the file, instead of a placeholder per row.
QString alsJsonListe(const QStringList& hashes)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(hashes)).toJson(QJsonDocument::Compact));
}

struct TBuchungsEintrag {
    qint64 id = 0;
    std::optional<TCent> teil;     // none: the whole row
};

}  // namespace

void markiereGebuchte(TDBase& db, TKontoauszug& auszug)
{
    QStringList hashes;
    QHash<QString, QVector<TBuchungsEintrag>> nachHash;
    for (const TAuszugsZeile& z : auszug.zeilen)
        if (!z.hash.isEmpty() && !nachHash.contains(z.hash)) {
            nachHash.insert(z.hash, {});
            hashes << z.hash;
        }
    // The file's hashes drive the join: one index range in buchung each,
    // the hash itself and its parts ("/" sorts just below "0").
    if (!hashes.isEmpty())
        for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT b.id, b.Hash FROM json_each(?1) AS j JOIN buchung AS b"
                                                      " ON b.Hash >= j.value AND b.Hash < j.value || '0' ORDER BY b.id"),
                                       {alsJsonListe(hashes)});
             !t->istEnde(); t->naechster()) {
            const QString schluessel = t->feldAlsText(u"Hash");
            const qsizetype trenner = schluessel.indexOf(kTeilZeichen);
            TBuchungsEintrag e{t->feldAlsInt64(u"id"), std::nullopt};
            if (trenner >= 0) {
                bool ok = false;
                const qint64 cent = schluessel.mid(trenner + 1).toLongLong(&ok);
                if (ok && cent > 0)
                    e.teil = cent;
            }
            const QString hash = trenner < 0 ? schluessel : schluessel.left(trenner);
            if (const auto it = nachHash.find(hash); it != nachHash.end())
                it->push_back(e);
        }
    QHash<QString, int> naechster;
    for (TAuszugsZeile& z : auszug.zeilen) {
        z.gebucht = false;
        z.gebuchtTeil = 0;
        z.buchungen.clear();
        if (!z.hash.isEmpty()) {
            const QVector<TBuchungsEintrag>& eintraege = nachHash[z.hash];
            int& i = naechster[z.hash];
            while (!z.gebucht && i < eintraege.size()) {
                const TBuchungsEintrag& e = eintraege.at(i++);
                z.buchungen << e.id;
                z.gebuchtTeil += e.teil.value_or(0);
                z.gebucht = !e.teil || z.gebuchtTeil >= z.betrag;
            }
        }
        if (z.gebucht)
            z.gebuchtTeil = 0;
        z.rest = z.gebucht ? 0 : z.betrag - z.gebuchtTeil;
    }
}

int anzahlGebucht(TDBase& db, const QString& hash)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM buchung WHERE Hash = ?1"), {hash})
        ->feldAlsInt(u"n");
}

void merkeGebucht(TDBase& db, const QString& hash, std::optional<TCent> teil)
{
    TDatensatz zeile;
    zeile.setze(QStringLiteral("Hash"), teil ? hash + kTeilZeichen + QString::number(*teil) : hash);
    fuegeDatensatzEin(db, QStringLiteral("buchung"), QStringLiteral("id"), zeile);
}

void hebeGebuchtAuf(TDBase& db, const TAuszugsZeile& zeile)
{
    QStringList ids;
    for (const qint64 id : zeile.buchungen)
        ids << QString::number(id);
    if (!ids.isEmpty())
        db.fuehreSqlAus(QStringLiteral("DELETE FROM buchung WHERE id IN (%1)").arg(ids.join(QLatin1Char(','))));
}
