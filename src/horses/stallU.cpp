/*
 * Reads and writes table stall for the stables window. baueStallListenSQL builds either the list
 * query or the single-row query, counting the horses linked to each stable. ladeStall maps a row
 * to TStallFelder, and the file-local stallZeile maps TStallFelder back to columns. speichereStall
 * writes that mapping inside one transaction and links a new stable to a customer through
 * verbindeStallMitBesitzer. holeStallPferde reads a stable's horses through verbindstall, together
 * with their status colours.
 */
#include "stallU.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uAnsprechpartner.h"
#include "uDeutscheSortierung.h"
#include "uSortierSpalte.h"
#include "uGlobal.h"
#include "uNeueZeile.h"
#include "uPapierkorbEintrag.h"
#include "uTranslate.h"
#include "uTextFormat.h"

int nAktStall = 0;

namespace {

const QString sStall = QStringLiteral("stall");

}  // namespace

QString stallSortierSpalte(TDBase& db, const QString& feld)
{
    return sortierSpalte(db, QStringLiteral("stall"), feld);
}

TSqlBedingung baueStallListenSQL(TDBase& db, const TStallListenFilter& filter, bool einzelsatz, int id)
{
    TSqlBedingung abfrage;
    QString& sql = abfrage.sql;
    QVariantList& p = abfrage.parameter;
    // With the LEFT JOINs a stable without horses still yields one row, where pferd.id is NULL and
    // Count gives 0. pferd.papierkorb is not filtered, so horses in the recycle bin are counted
    // too.
    sql = QStringLiteral("SELECT stall.*, Count(pferd.id) AS pferd_anz FROM (stall LEFT JOIN verbindstall "
                         "ON (stall.id = verbindstall.stallindex)) LEFT JOIN pferd ON (verbindstall.pferdindex = pferd.id) "
                         "WHERE (stall.papierkorb = 0)");
    if (einzelsatz) {
        // Single-row mode skips the id filter, the search and the ordering. A stable in the
        // recycle bin still returns no row because of papierkorb = 0.
        sql += QStringLiteral(" AND (stall.id = ?) GROUP BY stall.id");
        p << id;
        return abfrage;
    }
    // The row with id 0 never appears in the list.
    sql += QStringLiteral(" AND (stall.id <> 0)");
    // Only a column the table has reaches the SQL text.
    const QString spalte = QStringLiteral("stall.[%1]").arg(stallSortierSpalte(db, filter.sortFeld));
    // The search condition and its values are appended together, so the placeholders and the
    // parameters stay in step.
    haengeAn(sql, p, listenSuche(spalte, filter.suchtext));
    // stall.id as the last sort key gives rows with an equal sort value a fixed order from one run
    // to the next.
    sql += QStringLiteral(" GROUP BY stall.id ORDER BY ") + deutschSortiert(spalte) +
           (filter.aufsteigend ? QStringLiteral(" ASC") : QStringLiteral(" DESC")) + QStringLiteral(", stall.id");
    return abfrage;
}

std::optional<TStallFelder> ladeStall(TDBase& db, int id)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM stall WHERE id = ?"), {id});
    // No row with the id gives nothing, and no field is filled.
    if (t->istEnde())
        return std::nullopt;
    TStallFelder f;
    f.name = t->feldAlsText("Name");
    f.strasse = t->feldAlsText("Strasse");
    f.land = t->feldAlsText("Land");
    f.plz = t->feldAlsText("PLZ");
    f.ort = t->feldAlsText("Ort");
    f.telefon = t->feldAlsText("Telefon");
    f.fax = t->feldAlsText("FAX");
    // The contact and bank fields are read from the same row by liesAnsprechpartnerUndBank.
    liesAnsprechpartnerUndBank(*t, f);
    f.bemerkung = t->feldAlsText("Bemerkung");
    return f;
}

namespace {

// Builds the column values that are written. It serves both for the fields to save and, through
// nurGeaendertSeitGezeigt, for what the shown fields would write, so both sides are compared in
// the same form.
TDatensatz stallZeile(const TStallFelder& f)
{
    TDatensatz zeile;
    zeile.setze(QStringLiteral("Name"), f.name)
        .setze(QStringLiteral("Strasse"), f.strasse)
        .setze(QStringLiteral("Land"), f.land)
        .setze(QStringLiteral("PLZ"), f.plz)
        .setze(QStringLiteral("Ort"), f.ort)
        .setze(QStringLiteral("Telefon"), f.telefon)
        .setze(QStringLiteral("FAX"), f.fax);
    // While BLZAuto is 1 the bank code is passed on with its blanks removed, so "123 456 78" is
    // written as "12345678".
    setzeAnsprechpartnerUndBank(zeile, f, BLZAuto == 1 ? entferneLeerzeichen(f.blz) : f.blz);
    zeile.setze(QStringLiteral("Bemerkung"), f.bemerkung);
    return zeile;
}

}  // namespace

TStallGespeichert speichereStall(TDBase& db, const TStallFelder& f, int id, int fuerBesitzer,
                                 const std::optional<TStallFelder>& gezeigt)
{
    // A name that is empty or only blanks is rejected before any transaction opens; the caller
    // gets id 0 and a translated message naming the field.
    if (f.name.trimmed().isEmpty())
        return {0, formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Name")})};
    TDatensatz zeile = stallZeile(f);
    // The insert and the customer link are confirmed together by the single bestaetige at the end.
    TTransaktion transaktion(db);
    if (id == 0) {
        id = fuegeDatensatzEin(db, sStall, sIdSpalte, setzeErstellung(zeile));
        if (fuerBesitzer != 0)
            verbindeStallMitBesitzer(db, id, fuerBesitzer);
    } else {
        // zeile keeps only the columns whose value differs from what stallZeile makes of the shown
        // fields.
        zeile = nurGeaendertSeitGezeigt(gezeigt, zeile, stallZeile);
        schreibeAenderung(db, sStall, sIdSpalte, id, zeile);
    }
    transaktion.bestaetige();
    return {id, {}};
}

// Each call inserts a new verbindbesitzstall row; an existing link of the same pair is not looked
// up.
void verbindeStallMitBesitzer(TDBase& db, int stallId, int besitzerId)
{
    fuegeDatensatzEin(db, QStringLiteral("verbindbesitzstall"), sIdSpalte,
                      TDatensatz().setze(QStringLiteral("StallIndex"), stallId).setze(QStringLiteral("BesitzerIndex"), besitzerId));
}

void verschiebeStallInPapierkorb(TDBase& db, int id, const QString& name)
{
    verschiebeDatensatzInPapierkorb(db, sStall, id, name, QStringLiteral("Stall"));
}

// Horses come in through verbindstall. Horses in the recycle bin are left out, while deactivated
// ones stay in. The order is by name in German collation, then by id.
QList<TStallPferd> holeStallPferde(TDBase& db, int stallId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT pferd.id AS pferd_id, pferd.name, pferd.deaktiv, zpferdestatus.farbe "
                       "FROM (pferd LEFT JOIN zpferdestatus ON pferd.nstatus = zpferdestatus.nid) "
                       "LEFT JOIN verbindstall ON (pferd.id = verbindstall.pferdindex) "
                       "WHERE (verbindstall.stallindex = ?) AND (pferd.papierkorb = 0) ORDER BY pferd.name COLLATE DEUTSCH, pferd.id"),
        {stallId});
    QList<TStallPferd> pferde;
    for (; !t->istEnde(); t->naechster()) {
        TStallPferd p;
        p.id = t->feldAlsInt("pferd_id");
        p.deaktiv = t->feldAlsInt("deaktiv") == 1;
        p.name = (p.deaktiv ? QStringLiteral("(d) ") : QString()) + t->feldAlsText("name");
        bool ok = false;
        // The colour text is parsed as an integer. "255" gives hatFarbe true and TFarbe(255); an
        // empty or non-numeric value gives hatFarbe false and clBlack.
        const qint64 farbe = t->feldAlsText("farbe").trimmed().toLongLong(&ok);
        p.hatFarbe = ok;
        p.farbe = ok ? TFarbe(farbe) : clBlack;
        pferde << p;
    }
    return pferde;
}
