/*
 * Carries out the guards and statement forms of the upgrade steps on a TDBase. The existence
 * checks invert its table and column lookups. The statement helpers turn a definition list, split
 * by spaltenListe and bracketed by spaltenDefinition, into ALTER, CREATE or DROP text. Two
 * routines prepare a table for renumbering or rebuilding. None of them begins or ends a
 * transaction, so every statement belongs to the transaction of the running step.
 */
#include "uDB_UpdateHilfe.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uSchema.h"

TUpgradeSchritt schritt(double nummer, std::function<void(TDBase& db, const TFortschrittProc& fortschritt)> arbeit)
{
    // Guard equals number, so a step runs only while the database lies more than 0.01 below it: at
    // version 5.3, step 5.4 runs (5.31 < 5.4) and step 5.3 does not.
    return {nummer, nummer, std::move(arbeit)};
}

bool spalteFehlt(TDBase& db, const char* tabelle, const char* spalte)
{
    return !db.spalteVorhanden(QString::fromLatin1(tabelle), QString::fromLatin1(spalte));
}

bool tabelleFehlt(TDBase& db, const char* tabelle)
{
    return !db.tabelleVorhanden(QString::fromLatin1(tabelle));
}

bool boxSpalteFehlt(TDBase& db, const char* spalte)
{
    // The table is asked first; otherwise spalteFehlt would call a column of the dropped table
    // missing and the step would add it to a table that is gone.
    return !tabelleFehlt(db, "stallboxen") && spalteFehlt(db, "stallboxen", spalte);
}

void fuegeSpaltenHinzu(TDBase& db, const char* tabelle, const char* definitionen)
{
    // No column is checked here, so callers ask spalteFehlt first; a column that already exists
    // makes its ALTER TABLE fail.
    for (const QString& definition : spaltenListe(definitionen))
        db.fuehreSqlAus(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2;")
                            .arg(QString::fromLatin1(tabelle), spaltenDefinition(definition)));
}

void ergaenzeSpalten(TDBase& db, const char* tabelle, const char* definitionen)
{
    const QString name = QString::fromLatin1(tabelle);
    for (const QString& definition : spaltenListe(definitionen)) {
        // The name is the text before the first space: "versnr TEXT" gives "versnr".
        if (db.spalteVorhanden(name, definition.section(QLatin1Char(' '), 0, 0)))
            continue;
        db.fuehreSqlAus(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2;").arg(name, spaltenDefinition(definition)));
    }
}

bool legeTabelleAn(TDBase& db, const char* tabelle, const char* definitionen)
{
    // False for an existing table lets a caller seed a table only when it was just created, as
    // step 6.2 does with _tblOffsets.
    if (!tabelleFehlt(db, tabelle))
        return false;
    db.fuehreSqlAus(createTabelleSql(QString::fromLatin1(tabelle), spaltenListe(definitionen)));
    return true;
}

void entferneTabelle(TDBase& db, const char* tabelle)
{
    if (!tabelleFehlt(db, tabelle))
        db.fuehreSqlAus(QStringLiteral("DROP TABLE \"%1\";").arg(QString::fromLatin1(tabelle)));
}

void ergaenzeTabellenOffset(TDBase& db, const QString& tabelle)
{
    db.fuehreSqlAus(sqlErgaenzeTabellenOffset(tabelle));
}

void vergibFehlendeIds(TDBase& db, const QString& tabelle, const QString& idSpalte)
{
    // Row by row through the one id allocation, so whichever counter this
    // computer uses (table or ini file) knows every id given out; the table's
    // counter first stands above every id the table holds.
    db.fuehreSqlAus(sqlErgaenzeTabellenOffset(tabelle));
    db.fuehreSqlAus(sqlHebeTabellenOffset(tabelle, idSpalte));
    const auto zeilen =
        db.oeffneAbfrage(QStringLiteral("SELECT rowid AS r FROM \"%1\" WHERE [%2] IS NULL ORDER BY rowid;")
                             .arg(tabelle, idSpalte));
    for (; !zeilen->istEnde(); zeilen->naechster()) {
        const int id = db.naechsteId(tabelle, idSpalte);
        db.fuehreSqlAus(QStringLiteral("UPDATE \"%1\" SET [%2]=%3 WHERE rowid=%4;")
                            .arg(tabelle, idSpalte, QString::number(id), QString::number(zeilen->feldAlsInt64(u"r"))));
    }
}

void entferneIndizes(TDBase& db, const QString& tabelle)
{
    // sql IS NOT NULL leaves out the indexes SQLite makes itself for UNIQUE and PRIMARY KEY
    // constraints, which cannot be dropped; LOWER on both sides matches the table name whatever
    // its case.
    const auto indizes = db.oeffneAbfrage(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL "
                       "AND LOWER(tbl_name)=LOWER(?1);"),
        {tabelle});
    for (; !indizes->istEnde(); indizes->naechster())
        db.fuehreSqlAus(QStringLiteral("DROP INDEX \"%1\";").arg(indizes->feldAlsText(u"name")));
}
