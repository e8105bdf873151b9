/*
 * Checks each journal line that mentions the table kennwort against the four statement forms the
 * program writes, and keeps a map of user ids to names so that later lines are judged against the
 * users that earlier lines of the same replay added or removed. The constructor reads the stored
 * ids and names once. pruefe must then be called for every line in journal order, because an id
 * update is accepted only on the line right after an accepted INSERT, whose name it stores. A line
 * that does not name kennwort is Fremd without further checks, and a line of a known form with
 * values outside the program's rules is Falsch with a reason.
 */
#include "uJournalBenutzer.h"

#include "uDB.h"
#include "uKennwort.h"
#include "uRechte.h"
#include "uTranslate.h"

#include <QRegularExpression>

namespace {

// The hash of the current parameters: "$argon2id$v=19$m=…,t=…,p=…$" and 16
// bytes of salt and 32 of hash in base64 without padding.
QString hashMuster()
{
    // The default-constructed parameters are the ones hashes are made with now, so a hash made
    // with other parameters does not match.
    const TArgon2Parameter p;
    // escape makes the dollar signs match literally instead of acting as anchors.
    return QRegularExpression::escape(QStringLiteral("$argon2id$v=19$m=%1,t=%2,p=%3$")
                                          .arg(p.speicherKiB)
                                          .arg(p.durchlaeufe)
                                          .arg(p.bahnen)) +
           QStringLiteral("[A-Za-z0-9+/]{22}\\$[A-Za-z0-9+/]{43}");
}

// art indexes alle: 0 INSERT, 1 id update, 2 password/rights update, 3 DELETE. The static patterns
// are built once, on the first call.
const QRegularExpression& muster(int art)
{
    static const QString hash = hashMuster();
    // Groups: 1 is the name with quotes still doubled, 2 the hash, 3 the rights of at most five
    // digits.
    static const QRegularExpression insert(
        QStringLiteral("^INSERT INTO kennwort \\(\\[Username\\],\\[Password\\],\\[rechte\\]\\) VALUES "
                       "\\('((?:[^']|'')*)','(%1)',([0-9]{1,5})\\);$")
            .arg(hash));
    static const QRegularExpression idUpdate(
        QStringLiteral("^UPDATE kennwort SET nID=([0-9]{1,10}) WHERE rowid=%d;$"));
    // Both SET parts are optional here (groups 1 hash, 2 comma, 3 rights, 4 nID), so pruefe
    // decides which combinations count.
    static const QRegularExpression update(
        QStringLiteral("^UPDATE kennwort SET (?:\\[Password\\]='(%1)')?(,)?(?:\\[rechte\\]=([0-9]{1,5}))? "
                       "WHERE nID = ([0-9]{1,10});$")
            .arg(hash));
    static const QRegularExpression loeschen(QStringLiteral("^DELETE FROM kennwort WHERE nID=([0-9]{1,10});$"));
    static const QRegularExpression* alle[] = {&insert, &idUpdate, &update, &loeschen};
    return *alle[art];
}

// Anything that names the table kennwort in any spelling.
bool nenntKennwort(const QByteArray& zeile)
{
    // Lower-casing catches every spelling, and a match anywhere in the line, even inside a
    // literal, sends it on to the form checks.
    return zeile.toLower().contains("kennwort");
}

}  // namespace

bool istProgrammHash(const QString& wert)
{
    // The same pattern as in muster, anchored at both ends so the whole value must be one hash.
    static const QRegularExpression ganz(QStringLiteral("^%1$").arg(hashMuster()));
    return ganz.match(wert).hasMatch();
}

TBenutzerZeilen::TBenutzerZeilen(TDBase& db)
{
    // Without the table the map stays empty, so no name counts as taken.
    if (!db.tabelleVorhanden(QStringLiteral("kennwort"))) return;
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT nID, Username FROM kennwort;"));
    // A multimap keeps every row even if two rows share one nID.
    for (; !t->istEnde(); t->naechster()) m_namen.insert(t->feldAlsInt64(u"nID"), t->feldAlsText(u"Username"));
}

TBenutzerZeilen::TArt TBenutzerZeilen::pruefe(const QByteArray& zeile, QString* grund)
{
    // The flag is cleared on every call, including lines of other tables. After INSERT, a line of
    // another table, then UPDATE nID, the update is Fremd.
    const bool insertDavor = m_insertOffen;
    m_insertOffen = false;
    if (!nenntKennwort(zeile)) return TArt::Fremd;
    const QString text = QString::fromUtf8(zeile);
    auto falsch = [&](const QString& warum) {
        if (grund) *grund = warum;
        return TArt::Falsch;
    };
    // At most five digits, so the number cannot overflow; anything above nAlleRechte is refused.
    auto rechteFalsch = [](const QString& wert) { return wert.toLongLong() > nAlleRechte; };
    auto istHaupt = [&](qint64 nid) {
        for (auto it = m_namen.constFind(nid); it != m_namen.cend() && it.key() == nid; ++it)
            if (it.value().compare(sHauptkonto, Qt::CaseInsensitive) == 0) return true;
        return false;
    };

    if (const auto t = muster(0).match(text); t.hasMatch()) {
        const QString name = t.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
        // size counts UTF-16 units: "abc" gives 3 and is refused.
        if (name.size() < 4 || name.size() > 64 ||
            std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
            return falsch(_("legt einen Benutzer mit einem Namen an, den das Programm nicht vergibt"));
        if (name.compare(sHauptkonto, Qt::CaseInsensitive) == 0)
            return falsch(_("legt ein zweites Hauptkonto \"%1\" an").arg(sHauptkonto));
        for (const QString& vorhanden : m_namen)
            if (vorhanden.compare(name, Qt::CaseInsensitive) == 0)
                return falsch(_("legt den Benutzer \"%1\" ein zweites Mal an").arg(name));
        if (rechteFalsch(t.captured(3))) return falsch(_("setzt Rechte außerhalb der Rechte des Programms"));
        m_neuerName = name;
        m_insertOffen = true;
        return TArt::Passt;
    }
    if (const auto t = muster(1).match(text); t.hasMatch()) {
        if (!insertDavor) return TArt::Fremd;  // the replay refuses it without its INSERT
        const qint64 nid = t.captured(1).toLongLong();
        // This also refuses the main account's id, which is already in the map.
        if (m_namen.contains(nid)) return falsch(_("vergibt die Benutzernummer %1 ein zweites Mal").arg(nid));
        m_namen.insert(nid, m_neuerName);
        return TArt::Passt;
    }
    if (const auto t = muster(2).match(text); t.hasMatch()) {
        // An unmatched optional group captures empty, which tells whether the part is present.
        const bool mitKennwort = !t.captured(1).isEmpty();
        const bool mitRechten = !t.captured(3).isEmpty();
        // Password, rechte or both, joined by one comma.
        if ((!mitKennwort && !mitRechten) || (t.captured(2).isEmpty() != !(mitKennwort && mitRechten)))
            return TArt::Fremd;
        if (mitRechten && rechteFalsch(t.captured(3))) return falsch(_("setzt Rechte außerhalb der Rechte des Programms"));
        return TArt::Passt;
    }
    if (const auto t = muster(3).match(text); t.hasMatch()) {
        if (istHaupt(t.captured(1).toLongLong()))
            return falsch(_("löscht das Hauptkonto \"%1\"").arg(sHauptkonto));
        // remove drops every entry with that id.
        m_namen.remove(t.captured(1).toLongLong());
        return TArt::Passt;
    }
    return TArt::Fremd;
}
