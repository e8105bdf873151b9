/*
 * Keeps in-memory copies of five lookup tables in file-level globals. Each loader clears its cache
 * and then reads every row of its table, so calling a loader again reloads that table. Person
 * types are kept twice: as a vector in the order the table returned them, and as a hash from nid
 * to a position in that vector. The getters never touch the database; an unknown id gets a default
 * value (none, 0, empty text or white).
 */
#include "uDB_Puffer.h"

#include "uDB.h"

#include <QHash>
#include <QVariant>

namespace {

std::vector<aAdrStatus> g_personentypen;
// Insert overwrites an existing key, so when nids repeat the index ends up pointing at the last of
// those rows.
QHash<int, qsizetype> g_personentypIndex;  // nid -> position of its last row
QHash<int, int> g_rhythmusTage;
QHash<int, QString> g_rhythmusText;
QHash<int, QString> g_pferdestatusFarbe;
QHash<int, TFarbe> g_mitarbeiterFarbe;     // by staff id
QHash<int, QString> g_zahlungsartText;

// A colour stored as a number or as its decimal text; anything else is black.
TFarbe farbeAus(const TDBTable& tabelle, const char* spalte)
{
    bool ok = false;
    // Text is trimmed before it is parsed, so " 255" gives 255; "abc", an empty value or NULL
    // gives 0.
    const qint64 wert = tabelle.feldAlsVariant(spalte).toString().trimmed().toLongLong(&ok);
    return ok ? static_cast<TFarbe>(wert) : 0;
}

} // namespace

void puffer_Personentypen(TDBase& db)
{
    // The vector and its index are cleared together, so the index never points past the vector or
    // at rows from an earlier load.
    gibPersonentypenFrei();
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid,text,farbe FROM zpersonentypen"));
    for (; !t->istEnde(); t->naechster()) {
        const aAdrStatus typ{t->feldAlsInt("nid"), t->feldAlsText("text"), farbeAus(*t, "farbe")};
        // The position is taken before push_back, so it names the row about to be appended: the
        // third row gets position 2.
        g_personentypIndex.insert(typ.nid, qsizetype(g_personentypen.size()));
        g_personentypen.push_back(typ);
    }
}

void puffer_Beschlagsrhythmus(TDBase& db)
{
    g_rhythmusTage.clear();
    g_rhythmusText.clear();
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid,tage,text FROM zbeschlagsrhythmus"));
    for (; !t->istEnde(); t->naechster()) {
        const int nid = t->feldAlsInt("nid");
        g_rhythmusTage.insert(nid, t->feldAlsInt("tage"));
        g_rhythmusText.insert(nid, t->feldAlsText("text"));
    }
}

void puffer_Pferdestatus(TDBase& db)
{
    g_pferdestatusFarbe.clear();
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid,farbe FROM zpferdestatus"));
    for (; !t->istEnde(); t->naechster())
        g_pferdestatusFarbe.insert(t->feldAlsInt("nid"), t->feldAlsText("farbe"));
}

void puffer_MitarbeiterFarben(TDBase& db)
{
    g_mitarbeiterFarbe.clear();
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT id,farbe FROM mitarbeiter"));
    for (; !t->istEnde(); t->naechster())
        g_mitarbeiterFarbe.insert(t->feldAlsInt("id"), farbeAus(*t, "farbe"));
}

void puffer_Zahlungsarten(TDBase& db)
{
    g_zahlungsartText.clear();
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid,text FROM zzahlungsart"));
    for (; !t->istEnde(); t->naechster())
        g_zahlungsartText.insert(t->feldAlsInt("nid"), t->feldAlsText("text"));
}

std::optional<aAdrStatus> holePersonentypAusPuffer(int nid)
{
    const auto it = g_personentypIndex.constFind(nid);
    if (it == g_personentypIndex.cend())
        return std::nullopt;
    // The index only ever holds positions of rows pushed in the same load, so this access stays
    // inside the vector.
    return g_personentypen[std::size_t(*it)];
}

const std::vector<aAdrStatus>& personentypenImPuffer()
{
    return g_personentypen;
}

void gibPersonentypenFrei()
{
    g_personentypen.clear();
    g_personentypIndex.clear();
}

int holeRhythmusTageAusPuffer(int nid)
{
    return g_rhythmusTage.value(nid, 0);
}

const QHash<int, int>& rhythmusTageImPuffer()
{
    return g_rhythmusTage;
}

QString holeRhythmusTextAusPuffer(int nid)
{
    return g_rhythmusText.value(nid);
}

QString holePferdestatusFarbeAusPuffer(int nid)
{
    return g_pferdestatusFarbe.value(nid);
}

void setzePferdestatusFarbeImPuffer(int nid, const QString& farbe)
{
    g_pferdestatusFarbe.insert(nid, farbe);
}

TFarbe holeMitarbeiterFarbeAusPuffer(int slot)
{
    // Slots are shifted by one: slot 1 gives id 0 and slot 0 gives id -1, and both are white; slot
    // 5 reads staff id 4.
    const int id = slot - 1;
    // Ids -1 and 0 stand for "no staff member" and always draw white.
    if (id <= 0)
        return clWhite;
    // A staff id missing from the table is also white.
    return g_mitarbeiterFarbe.value(id, clWhite);
}

QString holeZahlungsartTextAusPuffer(int nid)
{
    return g_zahlungsartText.value(nid);
}
