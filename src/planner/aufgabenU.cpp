/*
 * Keeps the to-do list in the table aufgaben: load, add, rename, tick and delete. Writes go
 * through schreibe, which turns a failed update into an EFehler carrying the database's message; a
 * delete's outcome is not checked.
 */
#include "aufgabenU.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uTranslate.h"

namespace {

const QString sAufgaben = QStringLiteral("aufgaben");
const QString sNid = QStringLiteral("nID");

void schreibe(TDBase& db, int aufgabeId, const TDatensatz& zeile)
{
    if (!aendereDatensatz(db, sAufgaben, sNid, aufgabeId, zeile))
        throw EFehler(_("Die Aufgabe konnte nicht gespeichert werden.") + QLatin1Char(' ') + db.letzterFehler());
}

} // namespace

std::vector<TAufgabe> ladeAufgaben(TDBase& db, bool erledigteVerbergen)
{
    std::vector<TAufgabe> aufgaben;
    // ifnull makes a task whose fertig is NULL count as open, so it stays listed when done ones
    // are hidden.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nID, fertig, aufgabe FROM aufgaben") +
                                        (erledigteVerbergen ? QStringLiteral(" WHERE ifnull(fertig, 0) <> 1") : QString()) +
                                        QStringLiteral(" ORDER BY pos, nID DESC"));
    for (; !t->istEnde(); t->naechster())
        aufgaben.push_back({t->feldAlsInt("nID"), t->feldAlsInt("fertig") == 1, t->feldAlsText("aufgabe")});
    return aufgaben;
}

int fuegeAufgabeEin(TDBase& db, const QString& text)
{
    // A text of blanks alone counts as empty, yet a non-empty text is stored untrimmed.
    if (text.trimmed().isEmpty())
        return 0;
    return fuegeDatensatzEin(db, sAufgaben, sNid, TDatensatz().setze(QStringLiteral("aufgabe"), text).setze(QStringLiteral("fertig"), 0));
}

void aendereAufgabe(TDBase& db, int aufgabeId, const QString& text)
{
    schreibe(db, aufgabeId, TDatensatz().setze(QStringLiteral("aufgabe"), text));
}

void setzeAufgabeFertig(TDBase& db, int aufgabeId, bool fertig)
{
    schreibe(db, aufgabeId, TDatensatz().setze(QStringLiteral("fertig"), fertig ? 1 : 0));
}

void loescheAufgabe(TDBase& db, int aufgabeId)
{
    db.fuehreSqlAus(QStringLiteral("DELETE FROM aufgaben WHERE nID = %1").arg(aufgabeId));
}
