/*
 * Builds the phone book as one UNION query over customers (besitzer), staff (mitarbeiter) and
 * suppliers (lieferant) under shared column names, and loads and saves single entries. A typ
 * column of 0, 1 or 2 tells the kinds apart and matches TTelefonArt. Search and order both work on
 * the column that the sort choice names. For load and save, spaltenVon maps the shared names back
 * to each table's own columns, which differ for suppliers.
 */
#include "telefonbuchU.h"

#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDeutscheSortierung.h"
#include "uNeueZeile.h"
#include "uTranslate.h"

#include <array>

namespace {

struct TSortierung {
    const char* wort;
    const char* spalte;
};
// The table gives both the word shown for each sort choice and the result column it sorts by; its
// order is the order telefonbuchSortierungen returns.
constexpr std::array<TSortierung, 6> kSortierungen{{{"Name", "name"},
                                                    {"Vorname", "vorname"},
                                                    {"Telefon", "telefon"},
                                                    {"Mobil", "telefonhandy"},
                                                    {"Fax", "fax"},
                                                    {"Email", "email"}}};

// The columns of a table under the names of the phone book.
struct TSpalten {
    const char* zweitname;
    const char* privat;
    const char* mobil;
};
// Customers and staff share their column names; only suppliers use other ones.
TSpalten spaltenVon(TTelefonArt art)
{
    if (art == TTelefonArt::Lieferant)
        return {"zusatz", "ATelefonprivat", "ATelefonhandy"};
    return {"vorname", "telefonprivat", "telefonhandy"};
}

}  // namespace

QStringList telefonbuchSortierungen()
{
    QStringList woerter;
    for (const TSortierung& s : kSortierungen)
        woerter << QString::fromLatin1(s.wort);
    return woerter;
}

QString telefonbuchSortSpalte(const QString& sortierung)
{
    for (const TSortierung& s : kSortierungen)
        if (sortierung.compare(QLatin1String(s.wort), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.spalte);
    // Only names from the table or "name" are returned, so the result can go into the SQL text.
    return QStringLiteral("name");
}

TSqlBedingung baueTelefonbuchSQL(const TTelefonbuchFilter& filter)
{
    // The three tables under one set of column names; the search and the
    // order work on those names, so for a supplier they see its addition and
    // its contact person's phones.
    QString teile = QStringLiteral(
        "SELECT deaktiv, id, name, telefon, fax, email, vorname, telefonprivat, telefonhandy, 0 AS typ, nstatus "
        "FROM besitzer WHERE (id <> 0) AND (papierkorb = 0)");
    if (!filter.deaktiveZeigen)
        teile += QStringLiteral(" AND (deaktiv IS NOT 1)");
    teile += QStringLiteral(
        " UNION ALL SELECT 0, id, name, telefon, fax, email, vorname, telefonprivat, telefonhandy, 1, 0 "
        "FROM mitarbeiter WHERE (id <> 0) AND (papierkorb = 0)"
        " UNION ALL SELECT 0, id, name, telefon, fax, email, zusatz, ATelefonprivat, ATelefonhandy, 2, 0 "
        "FROM lieferant WHERE (id <> 0) AND (papierkorb = 0)");
    TSqlBedingung abfrage;
    // WHERE 1 gives the search condition that haengeAn appends a clause to join.
    abfrage.sql = QStringLiteral("SELECT * FROM (") + teile + QStringLiteral(") WHERE 1");
    const QString spalte = telefonbuchSortSpalte(filter.sortierung);
    haengeAn(abfrage.sql, abfrage.parameter, listenSuche(spalte, filter.suchtext));
    // ASC or DESC applies only to the chosen column; equal values then sort customers before staff
    // before suppliers, and by id within each kind.
    abfrage.sql += QStringLiteral(" ORDER BY ") + deutschSortiert(spalte) +
                   (filter.aufsteigend ? QStringLiteral(" ASC") : QStringLiteral(" DESC")) +
                   QStringLiteral(", typ, id");
    return abfrage;
}

QString telefonTabelle(TTelefonArt art)
{
    switch (art) {
    case TTelefonArt::Mitarbeiter: return QStringLiteral("mitarbeiter");
    case TTelefonArt::Lieferant: return QStringLiteral("lieferant");
    case TTelefonArt::Kunde: break;
    }
    // Customers, and any value outside the enum, map to besitzer.
    return QStringLiteral("besitzer");
}

QString telefonArtText(int typ, int personentyp)
{
    if (typ == int(TTelefonArt::Mitarbeiter))
        return _("Mitarbeiter");
    if (typ == int(TTelefonArt::Lieferant))
        return _("Lieferant");
    // Any typ other than staff or supplier is treated as a customer; a person type that is missing
    // from the cache or has no text shows "Kunde".
    const auto status = holePersonentypAusPuffer(personentyp);
    return status && !status->text.isEmpty() ? status->text : _("Kunde");
}

TTelefonEintrag ladeTelefonEintrag(TDBase& db, TTelefonArt art, int id)
{
    TTelefonEintrag e;
    e.art = art;
    e.id = id;
    // Table and columns are the program's own, chosen by the kind.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(telefonTabelle(art)), {id});
    if (t->istEnde())
        return e;
    const TSpalten s = spaltenVon(art);
    e.name = t->feldAlsText("name");
    e.zweitname = t->feldAlsText(QLatin1String(s.zweitname));
    e.telefon = t->feldAlsText("telefon");
    e.privat = t->feldAlsText(QLatin1String(s.privat));
    e.mobil = t->feldAlsText(QLatin1String(s.mobil));
    e.fax = t->feldAlsText("fax");
    e.email = t->feldAlsText("email");
    if (art == TTelefonArt::Kunde)
        e.email2 = t->feldAlsText("email2");
    return e;
}

namespace {

TDatensatz telefonZeile(const TTelefonEintrag& e)
{
    const TSpalten s = spaltenVon(e.art);
    TDatensatz zeile;
    // Name and first name/addition are never written; the private and mobile columns follow the
    // entry's kind.
    zeile.setze(QStringLiteral("telefon"), e.telefon)
        .setze(QString::fromLatin1(s.privat), e.privat)
        .setze(QString::fromLatin1(s.mobil), e.mobil)
        .setze(QStringLiteral("fax"), e.fax)
        .setze(QStringLiteral("email"), e.email);
    if (e.art == TTelefonArt::Kunde)
        zeile.setze(QStringLiteral("email2"), e.email2);
    return zeile;
}

}  // namespace

bool speichereTelefonEintrag(TDBase& db, const TTelefonEintrag& e, const std::optional<TTelefonEintrag>& gezeigt)
{
    // Comparing the row built from the shown entry with the row built from the current one leaves
    // only the changed columns, so an unchanged OK passes an empty row.
    const TDatensatz zeile = gezeigt ? nurGeaenderte(telefonZeile(*gezeigt), telefonZeile(e)) : telefonZeile(e);
    return aendereFallsVorhanden(db, telefonTabelle(e.art), QStringLiteral("id"), e.id, zeile);
}
