/*
 * Builds the horses list's query and works out what the list shows. baueListenSQL appends SQL text
 * and bound values to one TSqlBedingung together, so each "?" gets its value in the same order,
 * and the sort column goes through pferdSortierSpalte before it is put into the text. The column
 * table is a function-local static that sichtbarePferdSpalten and pferdSpaltenText both walk by
 * index, so visibility flags and captions line up position by position. pferdAlter computes the
 * age; pferdAlterText formats it, and the row overload reads the columns and passes them on.
 */
#include "pferdListeU.h"

#include "pferdU.h"
#include "uDB.h"
#include "uDeutscheSortierung.h"
#include "uSortierSpalte.h"
#include "uFormat.h"

#include <cmath>

namespace {

// Ages above this are typing slips.
constexpr double kHoechstesAlter = 62;

// Ages from a birth date count years of 365 days.
constexpr double kTageJeJahr = 365.0;

}  // namespace

QString pferdSortierSpalte(TDBase& db, const QString& feld)
{
    return sortierSpalte(db, QStringLiteral("pferd"), feld);
}

TSqlBedingung baueListenSQL(TDBase& db, const TPferdListenFilter& filter, bool einzelsatz, int id)
{
    TSqlBedingung abfrage;
    QString& sql = abfrage.sql;
    QVariantList& p = abfrage.parameter;
    sql = QStringLiteral("SELECT pferd.* FROM pferd");
    // The join and its owner condition below share the same test; with the condition on
    // verbind.besitzerindex in WHERE, a horse with no link to that customer drops out as with an
    // inner join.
    if (filter.nurVonBesitzer != 0)
        sql += QStringLiteral(" LEFT JOIN verbind ON pferd.id = verbind.pferdindex");
    sql += QStringLiteral(" WHERE (pferd.papierkorb = 0)");
    if (filter.nurVonBesitzer != 0) {
        sql += QStringLiteral(" AND (verbind.besitzerindex = ?)");
        p << filter.nurVonBesitzer;
    }
    // A single row returns before the search, status and deactivated filters and before ORDER BY,
    // so a deactivated or non-matching horse is still found; the recycle bin and owner conditions
    // still apply.
    if (einzelsatz) {
        sql += QStringLiteral(" AND (pferd.id = ?)");
        p << id;
        return abfrage;
    }
    // Row id 0 is kept out of the full list only, not out of a single-row query.
    sql += QStringLiteral(" AND (pferd.id <> 0)");
    // Only a column the table has reaches the SQL text.
    const QString spalte = QStringLiteral("pferd.[%1]").arg(pferdSortierSpalte(db, filter.sortFeld));
    haengeAn(sql, p, listenSuche(spalte, filter.suchtext));
    if (filter.status > 0) {
        sql += QStringLiteral(" AND (pferd.nstatus = ?)");
        p << filter.status;
    }
    // A NULL deaktiv counts as active.
    if (!filter.zeigeDeaktivierte)
        sql += QStringLiteral(" AND (pferd.deaktiv IS NULL OR pferd.deaktiv = 0)");
    // pferd.id breaks ties between equal sort values and always ascends, whichever direction the
    // sort column takes.
    sql += QStringLiteral(" ORDER BY ") + deutschSortiert(spalte) + (filter.aufsteigend ? QStringLiteral(" ASC") : QStringLiteral(" DESC")) +
           QStringLiteral(", pferd.id");
    return abfrage;
}

const QList<TPferdSpalte>& pferdListenSpalten()
{
    static const QList<TPferdSpalte> spalten = {
        {QStringLiteral("Name"), 160, 'l'},
        {QStringLiteral("ID"), 0, 'l'},
        {QStringLiteral("Status"), 0, 'l'},
        {QStringLiteral("Adresse"), 130, 'l'},
        {QStringLiteral("Rasse"), 130, 'l'},
        {QStringLiteral("Alter"), 50, 'c'},
        {QStringLiteral("Geschlecht"), 78, 'l'},
        {QStringLiteral("Stall"), 130, 'l'},
        {QStringLiteral("-/-"), 0, 'l'},
        {QStringLiteral("Rhythmus"), 90, 'l'},
        {QStringLiteral("<< Termin"), 80, 'l'},
        {QStringLiteral("Termin >>"), 80, 'l'},
        {QStringLiteral("Termin >> Veterinär"), 80, 'l'},
    };
    return spalten;
}

// Example: "Name;Termin >> Veterinär;" splits into "Name", "Termin >> Veterinär" and "", so
// "Termin >>" is not found; an empty text makes every flag true.
QList<bool> sichtbarePferdSpalten(const QString& iniText)
{
    // Whole entries are compared: "Termin >>" must not show because
    // "Termin >> Veterinär" does.
    const QStringList eintraege = iniText.split(QLatin1Char(';'));
    QList<bool> sichtbar;
    for (const TPferdSpalte& spalte : pferdListenSpalten())
        sichtbar << (iniText.isEmpty() || eintraege.contains(spalte.titel));
    return sichtbar;
}

// Flags missing from a shorter list count as visible; each caption is followed by ";", which is
// the form sichtbarePferdSpalten splits.
QString pferdSpaltenText(const QList<bool>& sichtbar)
{
    QString text;
    const QList<TPferdSpalte>& spalten = pferdListenSpalten();
    for (int i = 0; i < spalten.size(); ++i)
        if (sichtbar.value(i, true))
            text += spalten[i].titel + QLatin1Char(';');
    return text;
}

std::optional<double> pferdAlter(double geburtsdatum, double alter, double alteram, double jetzt, int bezugsJahr)
{
    // Example: 1000 days since birth gives 1000 / 365 = 2.74, truncated to 2.
    if (geburtsdatum > 0)
        return std::trunc((jetzt - geburtsdatum) / kTageJeJahr);
    // Either value 0 means no entered age. Example: age 5 entered three calendar years before
    // bezugsJahr gives 8, whatever the days within those years.
    if (alter == 0 || alteram == 0)
        return std::nullopt;
    return alter + (bezugsJahr - datumAusTagesnummer(alteram).year());
}

QString pferdAlterText(double geburtsdatum, double alter, double alteram, double jetzt, int bezugsJahr)
{
    const std::optional<double> jahre = pferdAlter(geburtsdatum, alter, alteram, jetzt, bezugsJahr);
    if (!jahre)
        return {};
    // Only an entered age is replaced by "-"; an age from a birth date shows its number, however
    // large.
    if (geburtsdatum <= 0 && *jahre > kHoechstesAlter)
        return QStringLiteral("-");
    return zahlZuText(*jahre);
}

QString pferdAlterText(const TDBTable& zeile, double jetzt, int bezugsJahr)
{
    return pferdAlterText(zeile.feldAlsFloat("geburtsdatum"), zahlAusTextFeld(zeile, "Alter"),
                          zeile.feldAlsFloat("alteram"), jetzt, bezugsJahr);
}

double zahlAusTextFeld(const TDBTable& zeile, const char* spalte)
{
    // Reads the column's SQL value and parses it as entered text; anything that does not parse
    // gives 0.
    return eingabeAlsZahl(zeile.feldSql(spalte)).value_or(0.0);
}

int geschlechtIndex(const TDBTable& zeile)
{
    const QString text = zeile.feldAlsText("geschlecht").trimmed();
    bool ok = false;
    const int index = text.toInt(&ok);
    // A numeric text outside the indices of aGeschlechter, such as "7" or "-1", gives 0;
    // non-numeric text such as "Stute" goes through geschlechtAusText.
    if (ok)
        return index >= 0 && index < int(aGeschlechter.size()) ? index : 0;
    return geschlechtAusText(text);
}
