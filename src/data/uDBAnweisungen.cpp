// The prepared statements a connection keeps for its queries (uDBIntern.h).
#include "uDBIntern.h"
#include "uTranslate.h"

#include <sqlite3.h>

#include <algorithm>

// Lends the kept statement for the same SQL text and removes it from the pool, so no two callers
// hold it at once; otherwise it compiles a new one and raises on failure. The value kept with it
// moves to the caller.
sqlite3_stmt* TAnweisungsPuffer::leihe(const QString& sql, std::shared_ptr<const void>* beigabe)
{
    // Few places, compared by length first: a linear search costs next to
    // nothing beside the compilation it saves.
    const auto platz = std::find_if(m_plaetze.begin(), m_plaetze.end(), [&sql](const TPlatz& p) {
        return p.sql.size() == sql.size() && p.sql == sql;
    });
    if (platz != m_plaetze.end()) {
        sqlite3_stmt* anweisung = platz->anweisung;
        if (beigabe) *beigabe = std::move(platz->beigabe);
        *platz = std::move(m_plaetze.back());
        m_plaetze.pop_back();
        return anweisung;
    }
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* anweisung = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, u.constData(), int(u.size()), &anweisung, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(anweisung);
        wirfDbFehler(m_db, _("Die Datenbank-Anweisung konnte nicht ausgeführt werden."), sql);
    }
    // A text that is empty or holds only a comment prepares without error yet yields no statement.
    if (!anweisung) wirfDbFehler(m_db, _("Die Datenbank-Anweisung konnte nicht vorbereitet werden."), sql);
    return anweisung;
}

void TAnweisungsPuffer::gibZurueck(const QString& sql, sqlite3_stmt* anweisung, bool gelungen,
                                   std::shared_ptr<const void> beigabe)
{
    if (!anweisung) return;
    const bool schonDa = std::any_of(m_plaetze.begin(), m_plaetze.end(),
                                     [&sql](const TPlatz& p) { return p.sql.size() == sql.size() && p.sql == sql; });
    // A failed run, a text already in the pool or a failed reset gets finalized instead of kept.
    if (!gelungen || schonDa || sqlite3_reset(anweisung) != SQLITE_OK) {
        sqlite3_finalize(anweisung);
        return;
    }
    sqlite3_clear_bindings(anweisung);
    // Full pool: the place with the smallest clock value, the one returned longest ago, is
    // finalized.
    if (int(m_plaetze.size()) >= kPlaetze) {
        const auto aeltester = std::min_element(m_plaetze.begin(), m_plaetze.end(),
                                                [](const TPlatz& a, const TPlatz& b) { return a.zuletzt < b.zuletzt; });
        sqlite3_finalize(aeltester->anweisung);
        m_plaetze.erase(aeltester);
    }
    // The clock rises with each return, and that order decides which place goes first.
    m_plaetze.push_back({sql, anweisung, ++m_uhr, std::move(beigabe)});
}

void TAnweisungsPuffer::leere()
{
    // Every kept statement is finalized here, so none outlives the connection that prepared it.
    for (const TPlatz& p : m_plaetze) sqlite3_finalize(p.anweisung);
    m_plaetze.clear();
}
