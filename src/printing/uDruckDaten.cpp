/*
 * Chooses the query that feeds each form and opens its rows before output. bereiteDatenVor first
 * asks istListenDruck, since list-driven forms need no query. It then takes the SQL from
 * datenAbfrage, which hands the window's own list query through for list forms. Other forms use
 * fixed SQL bound to ids or the month from the TDruckAnfrage. A query that yields no rows stops
 * the run with a message.
 */
#include "uDruckDaten.h"

#include "uDB.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFormat.h"
#include "uTranslate.h"

#include <QDate>

namespace {

// The ?1, ?2 placeholders in the SQL are bound from parameter in order.
TListenAbfrage abfrage(const char* sql, QVariantList parameter = {})
{
    return {QString::fromUtf8(sql), std::move(parameter)};
}

// Staff deployments of one month: the orders of a staff member between its
// first and last day, both included.
TListenAbfrage mitarbeiterEinsaetze(int monat, int jahr)
{
    // A month outside 1..12 gives an invalid date, so the result is an empty query and the form
    // gets no rows.
    const QDate erster(jahr, monat, 1);
    if (!erster.isValid()) return {};
    // Both bounds are compared with >= and <= as day numbers. For March 2023 the range runs from
    // March 1 to March 31, both included. Rows whose mitarbeiterindex is 0 or -1 are left out.
    const QDate letzter(jahr, monat, tageImMonat(jahr, monat));
    return abfrage(
        "SELECT termin, mitarbeiterindex, uhrzeit, auftragsnr, mitarbeiter.anrede AS m_anrede,"
        " mitarbeiter.name AS m_name, mitarbeiter.vorname AS m_vorname, mitarbeiter.strasse AS m_strasse,"
        " mitarbeiter.plz AS m_plz, mitarbeiter.ort AS m_ort, besitzer.anrede AS b_anrede, besitzer.name AS b_name,"
        " besitzer.vorname AS b_vorname, besitzer.strasse AS b_strasse, besitzer.plz AS b_plz, besitzer.ort AS b_ort"
        " FROM auftrag LEFT JOIN mitarbeiter ON (auftrag.mitarbeiterindex = mitarbeiter.id)"
        " LEFT JOIN besitzer ON (auftrag.besitzerindex = besitzer.id)"
        " WHERE ((auftrag.mitarbeiterindex < -1) OR (auftrag.mitarbeiterindex > 0))"
        " AND (auftrag.termin >= ?1) AND (auftrag.termin <= ?2)"
        " ORDER BY auftrag.mitarbeiterindex, auftrag.termin, auftrag.uhrzeit",
        {tagesnummerAusDatum(erster), tagesnummerAusDatum(letzter)});
}

}  // namespace

// These forms are driven by a list in memory, not a query; bereiteDatenVor returns for them before
// asking for SQL.
bool istListenDruck(int formular)
{
    switch (formular) {
    case 7: case 9: case 20: case 24: case 25: case 33: case 34: case 35: return true;
    default: return false;
    }
}

TListenAbfrage datenAbfrage(int formular, const TDruckAnfrage& a)
{
    switch (formular) {
    case 1: case 2: case 3: case 6: case 8: case 10: case 11: case 12: case 13: case 27: case 28: case 29:
        // Forms that print the window's own list depend on the window handing listenAbfrage over;
        // without it the query is empty and the run ends as an empty printout.
        return a.listenAbfrage ? a.listenAbfrage(formular) : TListenAbfrage{};
    case 14: return abfrage("SELECT * FROM lieferant WHERE (id <> 0) AND (papierkorb = 0)");
    case 15: return abfrage("SELECT * FROM Mitarbeiter WHERE (id <> 0) AND (papierkorb = 0)");
    case 16: return abfrage("SELECT * FROM verbindbeschlag WHERE (id = ?1)", {a.datensatzId});
    case 17: return abfrage("SELECT * FROM verbindbeschlag WHERE (id <> 0) AND (pferdindex = ?1)", {a.datensatzId});
    case 21: case 22:
        // Receipts read one row by kassenEintragId: from the cash book when quittungQuelle is 1,
        // from the orders when it is 2. Any other source gives an empty query.
        if (a.quittungQuelle == 1) return abfrage("SELECT * FROM kasse WHERE (id = ?1)", {a.kassenEintragId});
        if (a.quittungQuelle == 2) return abfrage("SELECT * FROM auftrag WHERE (id = ?1)", {a.kassenEintragId});
        return {};
    case 23: return mitarbeiterEinsaetze(a.monat, a.jahr);
    case 26: return abfrage("SELECT * FROM Aufgaben WHERE (nid <> 0) ORDER BY pos");
    case 30: {
        TListenAbfrage q = abfrage(
            "SELECT besitzer.id AS besitzer_ID, besitzer.name AS besitzer_name, pferd.name AS pferd_name, *"
            " FROM besitzer LEFT JOIN verbind ON besitzer.id = verbind.besitzerindex"
            " LEFT JOIN pferd ON verbind.pferdindex = pferd.id"
            " WHERE (besitzer.id <> 0) AND (besitzer.papierkorb = 0)");
        // IFNULL counts a NULL deaktiv as active, so only customers marked deactivated drop out.
        // The condition must join the WHERE before ORDER BY is appended.
        if (!a.mitDeaktivierten) q.sql += QStringLiteral(" AND (IFNULL(besitzer.deaktiv, 0) = 0)");
        // Sorting by id after the name keeps each customer's horses together even when two
        // customers share a name; the stable list below does the same.
        q.sql += QStringLiteral(" ORDER BY besitzer.name COLLATE DEUTSCH, besitzer.id, pferd.name COLLATE DEUTSCH");
        return q;
    }
    case 31:
        return abfrage(
            "SELECT stall.id AS stall_ID, pferd.id AS pferd_ID, stall.name AS stall_name, pferd.name AS pferd_name, *"
            " FROM stall LEFT JOIN verbindstall ON stall.id = verbindstall.stallindex"
            " LEFT JOIN pferd ON verbindstall.pferdindex = pferd.id"
            " WHERE (stall.id <> 0) AND (stall.papierkorb = 0) ORDER BY stall.name COLLATE DEUTSCH, stall.id, pferd.name COLLATE DEUTSCH");
    case 32:
        // The deaktiv test accepts NULL, so a stable with no horses still yields its one row
        // through the LEFT JOINs instead of vanishing.
        return abfrage(
            "SELECT pferd.id AS pferd_ID, pferd.name AS pferd_name, stall.id AS stall_ID, stall.name AS stall_name,"
            " stall.strasse AS stall_strasse, stall.plz AS stall_PLZ, stall.ort AS stall_Ort, stall.land AS stall_Land,"
            " stall.telefon AS stall_Telefon, stall.anrede AS stall_anrede, besitzer.anrede AS besitzer_Anrede,"
            " besitzer.name AS besitzer_Name, vorname, kundennr, besitzer.telefon AS besitzer_Telefon, telefonhandy,"
            " ansprechpartner, naechsterbeschlag FROM stall"
            " LEFT JOIN verbindstall ON stall.id = verbindstall.stallindex"
            " LEFT JOIN pferd ON verbindstall.pferdindex = pferd.id"
            " LEFT JOIN verbind ON pferd.id = verbind.pferdindex"
            " LEFT JOIN besitzer ON verbind.besitzerindex = besitzer.id"
            " WHERE (stall.papierkorb = 0) AND (stall.id = ?1) AND (pferd.deaktiv = 0 OR pferd.deaktiv IS NULL)"
            " ORDER BY naechsterbeschlag",
            {a.datensatzId});
    // Forms without a query here, such as 4, 18 and 19, get empty SQL.
    default: return {};
    }
}

// The order of checks matters: list-driven forms, then forms printed without data, then the query.
TDruckDaten bereiteDatenVor(TDBase& db, int formular, const TDruckAnfrage& anfrage)
{
    TDruckDaten d;
    if (istListenDruck(formular)) {
        d.listenDruck = true;
        return d;
    }
    // Forms 4, 18 and 19 print without rows: daten stays null and weiter stays true.
    if (formular == 4 || formular == 18 || formular == 19) return d;
    const TListenAbfrage q = datenAbfrage(formular, anfrage);
    // Empty SQL still gets a table object, so daten is set for the empty-row check below and for
    // the filler.
    d.daten = q.sql.isEmpty() ? std::make_unique<TDBTable>(QString(), nullptr)
                              : db.oeffneAbfrage(q.sql, q.parameter);
    if (d.daten->istEnde()) {
        QString text = _("Der Ausdruck ergibt nur eine leere Seite!");
        if (formular == 8)
            text += QStringLiteral("\r\r") + _("Versuchen Sie stattdessen eine Vorgangs-Liste zu drucken.");
        zeigeInfo(text);
        // weiter false tells the caller to stop; the table is returned all the same.
        d.weiter = false;
    }
    return d;
}
