/*
 * Writes catalogue rows of services, articles and groups, each public write inside a TTransaktion
 * that is confirmed only after every step has returned, so a thrown error leaves it unconfirmed.
 * Saves go through schreibeEintrag, which inserts or updates the row and then mirrors its invoice
 * position into verbindleistgruppe. A copy duplicates the row, and for a group also its member
 * rows. Deleting only flags the row and records it in the papierkorb table.
 */
#include "katalogU.h"

#include "artikelU.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "uUhr.h"

namespace {

// The recycle bin's name of the table, as its restore reads it.
QString papierkorbTabelle(TKatalogTabelle tabelle)
{
    switch (tabelle) {
    case TKatalogTabelle::Leistungen: return QStringLiteral("Leistungen");
    case TKatalogTabelle::Artikel: return QStringLiteral("Artikel");
    case TKatalogTabelle::Leistgruppen: return QStringLiteral("Leistgruppen");
    }
    return {};
}

// The kind of an order line holding the item (0 group, 1 service, 2 article).
int auftragsZeilenTyp(TKatalogTabelle tabelle)
{
    switch (tabelle) {
    case TKatalogTabelle::Leistgruppen: return 0;
    case TKatalogTabelle::Leistungen: return 1;
    case TKatalogTabelle::Artikel: return 2;
    }
    // -1 matches no order line kind, so such a value counts no orders.
    return -1;
}

double jetztTag()
{
    return tagesnummerAusDatumZeit(jetzt());
}

// The group lines of a service (typ 0) or an article (typ 1) carry its
// invoice position.
void uebernimmPositionInGruppen(TDBase& db, TKatalogTabelle tabelle, qint64 id, const TDatensatz& felder)
{
    if (tabelle == TKatalogTabelle::Leistgruppen)
        return;
    // Group lines number their kinds differently from order lines: 0 for a service, 1 for an
    // article.
    const int typ = tabelle == TKatalogTabelle::Leistungen ? 0 : 1;
    const qint64 position = felder.wert(QStringLiteral("Position")).toLongLong();
    // Only lines that differ are written, so a save that changes no position
    // adds nothing to the journal.
    db.fuehreSqlAus(QStringLiteral("UPDATE verbindleistgruppe SET position = %1 WHERE typ = %2 AND [index] = %3 "
                                   "AND IFNULL(position, -1) <> %1")
                        .arg(position)
                        .arg(typ)
                        .arg(id));
}

qint64 schreibeEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id, TDatensatz felder)
{
    const QString name = katalogTabellenName(tabelle);
    if (id <= 0) {
        // Only new rows get a creation day and user; updates keep the stored ones.
        felder.setze(QStringLiteral("erstelltam"), jetztTag()).setze(QStringLiteral("erstelltvon"), sBenutzer);
        id = fuegeDatensatzEin(db, name, QStringLiteral("id"), felder);
        // A non-positive id from the insert means nothing was stored; it is raised as an
        // exception, so the transaction is never confirmed.
        if (id <= 0)
            throw ESQLiteException(_("Der Datensatz wurde nicht gespeichert."));
    } else if (!aendereDatensatz(db, name, QStringLiteral("id"), id, felder)) {
        throw ESQLiteException(db.letzterFehler());
    }
    // The position is copied only when the saved fields include it, so a save of other columns
    // leaves the group lines untouched.
    if (felder.enthaelt(QStringLiteral("Position")))
        uebernimmPositionInGruppen(db, tabelle, id, felder);
    return id;
}

}  // namespace

QString katalogTabellenName(TKatalogTabelle tabelle)
{
    switch (tabelle) {
    case TKatalogTabelle::Leistungen: return QStringLiteral("leistungen");
    case TKatalogTabelle::Artikel: return QStringLiteral("artikel");
    case TKatalogTabelle::Leistgruppen: return QStringLiteral("leistgruppen");
    }
    return {};
}

qint64 speichereKatalogEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id, const TDatensatz& felder)
{
    TTransaktion transaktion(db);
    const qint64 ergebnis = schreibeEintrag(db, tabelle, id, felder);
    transaktion.bestaetige();
    return ergebnis;
}

qint64 speichereArtikelMitLager(TDBase& db, qint64 id, const TDatensatz& felder, double lagerDifferenz)
{
    TTransaktion transaktion(db);
    TDatensatz zeile = felder;
    // For a new article the typed difference is the starting stock, so a difference of 5 gives
    // Lagerbestand 5.
    if (id <= 0)
        zeile.setze(QStringLiteral("Lagerbestand"), lagerDifferenz);
    const qint64 ergebnis = schreibeEintrag(db, TKatalogTabelle::Artikel, id, zeile);
    // For a stored article the difference is booked onto the current stock after the row is
    // written. For example, the window showed 10 and 13 was typed, a difference of 3; if another
    // booking has meanwhile made it 12, the result is 15.
    if (id > 0)
        bucheLagerZu(db, ergebnis, lagerDifferenz);
    transaktion.bestaetige();
    return ergebnis;
}

qint64 kopiereKatalogEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id)
{
    const QString name = katalogTabellenName(tabelle);
    TTransaktion transaktion(db);
    // The id column is left out so the copy receives a new one.
    const qint64 kopie = db.kopiereDatensatz(name, QStringLiteral("id"), {QStringLiteral("id")}, int(id));
    // A missing source yields no copy: 0 is returned and the transaction is left unconfirmed.
    if (kopie <= 0)
        return 0;
    // The name gets the translated suffix, so "Hufeisen" becomes "Hufeisen (Kopie)", and a null
    // name becomes just the suffix.
    db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET bezeichnung = IFNULL(bezeichnung, '') || %2, appid = 1, "
                                   "erstelltam = %3, erstelltvon = %4 WHERE id = %5")
                        .arg(name, sqlText(QStringLiteral(" (") + _("Kopie") + QStringLiteral(")")),
                             floatZuSqlPunkt(jetztTag()), sqlText(sBenutzer))
                        .arg(kopie));
    if (tabelle == TKatalogTabelle::Leistgruppen) {
        auto glieder = db.oeffneAbfrage(
            QStringLiteral("SELECT id FROM verbindleistgruppe WHERE leistgruppeindex = ?1 ORDER BY id"), {id});
        // Each member row is duplicated and repointed to the copy, so the source group keeps its
        // own members.
        for (; !glieder->istEnde(); glieder->naechster()) {
            const int glied = db.kopiereDatensatz(QStringLiteral("verbindleistgruppe"), QStringLiteral("id"),
                                                  {QStringLiteral("id")}, glieder->feldAlsInt("id"));
            db.fuehreSqlAus(QStringLiteral("UPDATE verbindleistgruppe SET leistgruppeindex = %1 WHERE id = %2")
                                .arg(kopie)
                                .arg(glied));
        }
    }
    transaktion.bestaetige();
    return kopie;
}

int zaehleAuftraegeMitEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id)
{
    // COUNT DISTINCT counts an order once however many of its lines use the item, and an order
    // with a null papierkorb counts as not deleted.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT COUNT(DISTINCT v.auftragindex) AS n FROM verbindauftrag v JOIN auftrag a ON "
                       "a.id = v.auftragindex WHERE v.typ = ?1 AND v.[index] = ?2 AND IFNULL(a.papierkorb, 0) = 0"),
        {auftragsZeilenTyp(tabelle), id});
    return t->istEnde() ? 0 : t->feldAlsInt("n");
}

void verschiebeKatalogEintragInPapierkorb(TDBase& db, TKatalogTabelle tabelle, qint64 id, const QString& name)
{
    TTransaktion transaktion(db);
    // The row stays in its table and is only flagged; the papierkorb entry keeps the table name
    // and id for restoring it.
    db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET papierkorb = 1 WHERE id = %2")
                        .arg(katalogTabellenName(tabelle), QString::number(id)));
    db.fuegeEinSql(QStringLiteral("INSERT INTO papierkorb (name,tabelle,loeschdatum,[index]) VALUES (%1,%2,%3,%4)")
                       .arg(sqlText(name), sqlText(papierkorbTabelle(tabelle)), floatZuSqlPunkt(jetztTag()),
                            QString::number(id)),
                   QStringLiteral("papierkorb"), QStringLiteral("ID"));
    transaktion.bestaetige();
}

double preisInArt(double gespeichert, double mwst, bool brutto)
{
    if (mwst == -1)
        return gespeichert;
    const double faktor = 1.0 + mwst / 100.0;
    // With 19 % the factor is 1.19: a net-stored 100 shown gross is 119, and a gross-stored 119
    // shown net is 100. Any other combination needs no conversion.
    if (nabrechnungstyp == 0 && brutto)
        return gespeichert * faktor;
    if (nabrechnungstyp == 1 && !brutto)
        return gespeichert / faktor;
    return gespeichert;
}
