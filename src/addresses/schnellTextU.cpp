/*
 * Parses the quick-entry free text into customer and animal fields and finds matching records in
 * the database. Each value is split off its own line at the first blank, so a missing or empty
 * line leaves its values empty instead of shifting the lines below. findeTierart matches an animal
 * kind by a literal prefix of its text, and findeKundeAusText finds a customer by exact name,
 * first name, postcode and place.
 */
#include "schnellTextU.h"

#include "uDB.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The text before the first blank and the text after it, both trimmed; a
// line without a blank is all `rest`.
void teileAmErstenLeerzeichen(const QString& zeile, QString& erstes, QString& rest)
{
    const QString t = zeile.trimmed();
    // Only a space splits; a tab stays inside the text.
    const int pos = t.indexOf(QLatin1Char(' '));
    if (pos < 0) {
        erstes.clear();
        // A single word lands in `rest`, so a line reading only "Muster" gives an empty first name
        // and the name "Muster".
        rest = t;
        return;
    }
    // "10115 Berlin Mitte" gives "10115" and "Berlin Mitte".
    erstes = t.left(pos).trimmed();
    rest = t.mid(pos + 1).trimmed();
}

}  // namespace

TKundenText leseKundenText(const QString& text)
{
    static const QRegularExpression zeilenEnde(QStringLiteral("\r\n|\r|\n"));
    const QStringList zeilen = text.split(zeilenEnde);
    // Line numbers count from 1; a line past the end gives an empty text, and an empty line in
    // between still holds its place.
    const auto zeile = [&](int nr) { return nr <= zeilen.size() ? zeilen.at(nr - 1).trimmed() : QString(); };
    TKundenText k;
    teileAmErstenLeerzeichen(zeile(1), k.vorname, k.name);
    k.strasse = zeile(2);
    teileAmErstenLeerzeichen(zeile(3), k.plz, k.ort);
    k.handy = zeile(4);
    k.email = zeile(5);
    return k;
}

TTierText leseTierText(const QString& text)
{
    TTierText t;
    teileAmErstenLeerzeichen(text, t.art, t.name);
    return t;
}

int findeTierart(TDBase& db, const QString& wort)
{
    if (wort.trimmed().isEmpty())
        return -1;
    // The word is matched literally: its own % and _ do not act as wildcards.
    QString muster = wort.trimmed();
    // The backslash is escaped first so the escapes added for % and _ are not doubled.
    muster.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    // With the trailing %, the word matches as a prefix; when several kinds match, the one stored
    // first wins.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT nID FROM zTierarten WHERE text LIKE ? ESCAPE '\\' ORDER BY rowid LIMIT 1"),
        {muster + QLatin1Char('%')});
    return t->istEnde() ? -1 : t->feldAlsInt("nID");
}

QString holeTierartText(TDBase& db, int nid)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text FROM zTierarten WHERE nID = ?"), {nid});
    return t->istEnde() ? QString() : t->feldAlsText("text");
}

int findeKundeAusText(TDBase& db, const TKundenText& k)
{
    // All four values must match exactly, and the lowest matching id is returned.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT id FROM besitzer WHERE name = ? AND vorname = ? AND plz = ? AND ort = ? "
                       "AND (papierkorb = 0) ORDER BY id LIMIT 1"),
        {k.name, k.vorname, k.plz, k.ort});
    return t->istEnde() ? 0 : t->feldAlsInt("id");
}
