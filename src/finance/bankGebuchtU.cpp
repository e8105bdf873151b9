/*
 * Matches statement rows to rows of buchung by hash, and adds or deletes those rows.
 * markiereGebuchte fetches in one query every booking whose Hash is a file hash or that hash with
 * "/" and cents, groups them by plain hash in id order, and hands them to the rows in file order.
 * merkeGebucht writes the two key forms the query reads back, and hebeGebuchtAuf deletes by the
 * ids markiereGebuchte noted in a row.
 */
#include "bankGebuchtU.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDatensatz.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <vector>

namespace {

const QChar kTeilZeichen = QLatin1Char('/');

// The hashes as one JSON array: the lookup binds a single text, however
// long the file, instead of a placeholder per row.
QString alsJsonListe(const std::vector<QString>& hashes)
{
    QJsonArray liste;
    for (const QString& h : hashes) liste.append(h);
    return QString::fromUtf8(QJsonDocument(liste).toJson(QJsonDocument::Compact));
}

struct TBuchungsEintrag {
    qint64 id = 0;
    std::optional<TCent> teil;     // none: the whole row
};

}  // namespace

void markiereGebuchte(TDBase& db, TKontoauszug& auszug)
{
    // The file's hashes sorted and each once: the lookups below search them,
    // and the engine meets them in index order (its pages in turn, not at
    // random).
    std::vector<QString> hashes;
    hashes.reserve(size_t(auszug.zeilen.size()));
    for (const TAuszugsZeile& z : auszug.zeilen)
        if (!z.hash.isEmpty())
            hashes.push_back(z.hash);
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    // Binary search over the sorted, unique hashes: the index, or -1 when the hash is not among
    // them.
    const auto stelle = [&hashes](QStringView hash) -> qsizetype {
        const auto it = std::lower_bound(hashes.cbegin(), hashes.cend(), hash,
                                         [](const QString& a, QStringView b) { return QStringView(a) < b; });
        return it != hashes.cend() && *it == hash ? it - hashes.cbegin() : -1;
    };
    std::vector<QVector<TBuchungsEintrag>> nachHash(hashes.size());
    // The file's hashes drive the join: one index range in buchung each,
    // the hash itself and its parts ("/" sorts just below "0").
    if (!hashes.empty())
        for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT b.id, b.Hash FROM json_each(?1) AS j JOIN buchung AS b"
                                                      " ON b.Hash >= j.value AND b.Hash < j.value || '0' ORDER BY b.id"),
                                       {alsJsonListe(hashes)});
             !t->istEnde(); t->naechster()) {
            const QString schluessel = t->feldAlsText(u"Hash");
            const qsizetype trenner = schluessel.indexOf(kTeilZeichen);
            TBuchungsEintrag e{t->feldAlsInt64(u"id"), std::nullopt};
            if (trenner >= 0) {
                bool ok = false;
                // A cent part that is not a number, or is 0 or less, leaves teil empty, and the
                // booking then counts as whole.
                const qint64 cent = schluessel.mid(trenner + 1).toLongLong(&ok);
                if (ok && cent > 0)
                    e.teil = cent;
            }
            // The key is cut at "/" so part bookings join their plain hash; keys that find no file
            // hash are skipped.
            const qsizetype i = stelle(trenner < 0 ? QStringView(schluessel) : QStringView(schluessel).left(trenner));
            if (i >= 0)
                nachHash[size_t(i)].push_back(e);
        }
    // The next unused booking per hash, so two rows with one hash take successive bookings rather
    // than the same ones.
    std::vector<int> naechster(hashes.size(), 0);
    for (TAuszugsZeile& z : auszug.zeilen) {
        z.gebucht = false;
        z.gebuchtTeil = 0;
        z.buchungen.clear();
        if (!z.hash.isEmpty()) {
            // Never -1 here: every non-empty row hash was collected above.
            const size_t h = size_t(stelle(z.hash));
            const QVector<TBuchungsEintrag>& eintraege = nachHash[h];
            int& i = naechster[h];
            // For a row of 10000 cents with bookings "h/4000" and "h/6000": after the first,
            // gebuchtTeil is 4000 and the row is open; after the second, 10000 >= 10000 and it is
            // booked. A booking without cents books the row at once.
            while (!z.gebucht && i < eintraege.size()) {
                const TBuchungsEintrag& e = eintraege.at(i++);
                z.buchungen << e.id;
                z.gebuchtTeil += e.teil.value_or(0);
                z.gebucht = !e.teil || z.gebuchtTeil >= z.betrag;
            }
        }
        // A row booked whole reports no part, so gebuchtTeil is non-zero only for rows still open.
        if (z.gebucht)
            z.gebuchtTeil = 0;
        z.rest = z.gebucht ? 0 : z.betrag - z.gebuchtTeil;
    }
}

int anzahlGebucht(TDBase& db, const QString& hash)
{
    // Exact match only, so part bookings ("hash/cents") are not counted.
    return db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM buchung WHERE Hash = ?1"), {hash})
        ->feldAlsInt(u"n");
}

void merkeGebucht(TDBase& db, const QString& hash, std::optional<TCent> teil)
{
    TDatensatz zeile;
    // A part is stored as the hash, "/" and the cents, such as "abc/2500".
    zeile.setze(QStringLiteral("Hash"), teil ? hash + kTeilZeichen + QString::number(*teil) : hash);
    fuegeDatensatzEin(db, QStringLiteral("buchung"), QStringLiteral("id"), zeile);
}

void hebeGebuchtAuf(TDBase& db, const TAuszugsZeile& zeile)
{
    QStringList ids;
    for (const qint64 id : zeile.buchungen)
        ids << QString::number(id);
    // The ids are formatted numbers joined straight into the IN list; a row with no noted bookings
    // deletes nothing.
    if (!ids.isEmpty())
        db.fuehreSqlAus(QStringLiteral("DELETE FROM buchung WHERE id IN (%1)").arg(ids.join(QLatin1Char(','))));
}
