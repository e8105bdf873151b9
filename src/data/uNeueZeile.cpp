/*
 * Writes rows through the record writer and turns a failed change into an EFehler.
 * aendereFallsVorhanden first checks that the row exists. Only then does it call
 * schreibeAenderung, so a vanished row returns false instead of raising.
 */
#include "uNeueZeile.h"

#include "uDB.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "uUhr.h"

TDatensatz& setzeErstellung(TDatensatz& zeile)
{
    // Returns the same record, so more setze calls can be chained after it.
    return zeile.setze(QStringLiteral("erstelltam"), tagesnummerAusDatumZeit(jetzt()))
        .setze(QStringLiteral("erstelltvon"), sBenutzer);
}

void schreibeAenderung(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 id,
                       const TDatensatz& zeile)
{
    if (!aendereDatensatz(db, tabelle, idSpalte, id, zeile))
        throw EFehler(_("Der Datensatz konnte nicht gespeichert werden:") + QLatin1Char(' ') + db.letzterFehler());
}

bool aendereFallsVorhanden(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 id,
                           const TDatensatz& zeile)
{
    // Table and column names go into the SQL text; only the id is bound. LIMIT 1 stops at the
    // first match.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT 1 FROM %1 WHERE [%2] = ? LIMIT 1").arg(tabelle, idSpalte), {id});
    if (t->istEnde())
        return false;
    schreibeAenderung(db, tabelle, idSpalte, id, zeile);
    return true;
}
