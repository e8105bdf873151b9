#include "bankGebuchtU.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDatensatz.h"

#include <QHash>

namespace {

// One query for a whole statement file as a rule.
constexpr int kJeAbfrage = 5000;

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
    for (qsizetype ab = 0; ab < hashes.size(); ab += kJeAbfrage) {
        const QStringList teil = hashes.mid(ab, kJeAbfrage);
        QVariantList werte(teil.cbegin(), teil.cend());
        const QString platzhalter = QStringLiteral("?,").repeated(teil.size()).chopped(1);
        for (auto t = db.oeffneAbfrage(
                 QStringLiteral("SELECT Hash, COUNT(*) AS n FROM buchung WHERE Hash IN (%1) GROUP BY Hash").arg(platzhalter),
                 werte);
             !t->istEnde(); t->naechster())
            gebucht[t->feldAlsText(u"Hash")] = t->feldAlsInt(u"n");
    }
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
