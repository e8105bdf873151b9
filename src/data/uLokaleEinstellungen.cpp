/*
 * Reads and writes keyed text values in the local table _lokaleinstellungen. The table is created
 * only by the first write. Every reader first checks that the table exists and returns its default
 * (vorgabe, false or an empty list) without it. Reads bind the key as a parameter. Writes go
 * through fuehreSkriptAus with the values quoted by sqlText into the SQL text.
 */
#include "uLokaleEinstellungen.h"

#include "uDB.h"
#include "uDB_Help.h"

namespace {

// Put in front of each INSERT, so the first write on a database without the table creates it in
// the same script.
const QString kAnlegen = QStringLiteral("CREATE TABLE IF NOT EXISTS _lokaleinstellungen "
                                        "(schluessel TEXT PRIMARY KEY, wert TEXT NOT NULL);");

}  // namespace

QString leseLokaleEinstellung(TDBase& db, const QString& schluessel, const QString& vorgabe)
{
    if (!db.tabelleVorhanden(sLokaleEinstellungenTabelle)) return vorgabe;
    static const QString kLesen = QString::fromLatin1(kLokaleEinstellungLesen);
    const auto t = db.oeffneAbfrage(kLesen, {schluessel});
    // A present row returns its stored value, even an empty one; only a missing row gives vorgabe.
    return t->istEnde() ? vorgabe : t->feldAlsText(u"wert");
}

bool istLokaleEinstellungGesetzt(TDBase& db, const QString& schluessel)
{
    if (!db.tabelleVorhanden(sLokaleEinstellungenTabelle)) return false;
    return !db.oeffneAbfrage(QStringLiteral("SELECT 1 FROM _lokaleinstellungen WHERE schluessel=?1;"), {schluessel})
                ->istEnde();
}

void schreibeLokaleEinstellung(TDBase& db, const QString& schluessel, const QString& wert)
{
    // Written as a script: never journaled.
    db.fuehreSkriptAus(kAnlegen
                       + QStringLiteral("INSERT OR REPLACE INTO _lokaleinstellungen (schluessel, wert) VALUES (%1, %2);")
                             .arg(sqlText(schluessel), sqlText(wert)));
}

void loescheLokaleEinstellung(TDBase& db, const QString& schluessel)
{
    if (!db.tabelleVorhanden(sLokaleEinstellungenTabelle)) return;
    db.fuehreSkriptAus(QStringLiteral("DELETE FROM _lokaleinstellungen WHERE schluessel=%1;").arg(sqlText(schluessel)));
}

QStringList lokaleEinstellungsSchluessel(TDBase& db, const QString& praefix)
{
    QStringList schluessel;
    if (!db.tabelleVorhanden(sLokaleEinstellungenTabelle)) return schluessel;
    // The prefix is compared with substr instead of LIKE, so '%' and '_' in it are literal and
    // case counts. An empty prefix has length 0, compares equal to every key and lists them all.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT schluessel FROM _lokaleinstellungen"
                                                   " WHERE substr(schluessel, 1, length(?1)) = ?1 ORDER BY schluessel;"),
                                    {praefix});
    for (; !t->istEnde(); t->naechster()) schluessel << t->feldAlsText(u"schluessel");
    return schluessel;
}
