#include "besitzerListeU.h"

#include "uDB.h"
#include "uLikeMuster.h"

namespace {

// "(F LIKE ? ESCAPE '\')" with the pattern of the text's beginning.
QString beginntMit(const QString& spalte, const QString& anfang, QVariantList& parameter, bool nicht = false)
{
    parameter << likeBeginntMit(anfang);
    return QStringLiteral("(%1%2 LIKE ?%3%4)")
        .arg(spalte, nicht ? QStringLiteral(" NOT") : QString())
        .arg(parameter.size())
        .arg(sLikeEscape);
}

} // namespace

QString besitzerSortierSpalte(const QString& feld)
{
    const QString spalte = feld.trimmed().toLower();
    if (!spalte.isEmpty() && DBase && DBase->spalteVorhanden(QStringLiteral("besitzer"), spalte))
        return spalte;
    return QStringLiteral("name");
}

TSqlAbfrage baueBesitzerListenSQL(const TBesitzerListenFilter& filter, bool einzelsatz, int id)
{
    TSqlAbfrage abfrage;
    QString& sql = abfrage.sql;
    QVariantList& p = abfrage.parameter;
    sql = QStringLiteral("SELECT besitzer.* FROM besitzer");
    if (filter.nurBesitzerVonPferd != 0)
        sql += QStringLiteral(" LEFT JOIN verbind ON besitzer.id = verbind.besitzerindex");
    sql += QStringLiteral(" WHERE (besitzer.papierkorb = 0)");
    if (filter.nurBesitzerVonPferd != 0) {
        p << filter.nurBesitzerVonPferd;
        sql += QStringLiteral(" AND (verbind.pferdindex = ?%1)").arg(p.size());
    }
    if (einzelsatz) {
        p << id;
        sql += QStringLiteral(" AND (besitzer.id = ?%1)").arg(p.size());
        return abfrage;
    }
    sql += QStringLiteral(" AND (besitzer.id <> 0)");

    const QString feld = besitzerSortierSpalte(filter.sortierFeld);
    const QString spalte = QStringLiteral("besitzer.") + feld;
    const QString& text = filter.suchtext;
    if (!text.isEmpty()) {
        if (text.contains(QLatin1String("**")) && text.size() >= 4)
            sql += QStringLiteral(" AND (%1 OR %2)")
                       .arg(beginntMit(spalte, text.left(1), p), beginntMit(spalte, text.mid(3, 1), p));
        else
            sql += QStringLiteral(" AND ") + beginntMit(spalte, text, p);
        // The letter S leaves out the names that the button "Sch" shows.
        if (text.toUpper() == QLatin1String("S"))
            sql += QStringLiteral(" AND ") + beginntMit(spalte, QStringLiteral("Sch"), p, true);
    }
    if (filter.status > 0) {
        p << filter.status;
        sql += QStringLiteral(" AND (besitzer.nstatus = ?%1)").arg(p.size());
    }
    if (!filter.zeigeDeaktivierte) sql += QStringLiteral(" AND (besitzer.deaktiv IS NOT 1)");
    // The direction holds for the first name too: descending by name must
    // not list each name's first names ascending.
    const QString richtung = filter.aufsteigend ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    sql += QStringLiteral(" ORDER BY ") + spalte + richtung;
    if (feld == QLatin1String("name")) sql += QStringLiteral(", besitzer.vorname") + richtung;
    return abfrage;
}
