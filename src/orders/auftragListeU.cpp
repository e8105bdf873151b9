/*
 * Builds the SQL and parameters behind the orders list and its sums from one query description.
 * The context chooses the WHERE clause: an owner, staff member, horse or single order, or for the
 * plain list the search, unpaid filter and period. Column names coming from the window pass
 * through auftragSpalte before they reach the SQL. Search text is bound as a parameter.
 * auftragAbfrageAusStand builds a query from a saved list state, and auftragsDruckAbfrage widens a
 * window's query for printing.
 */
#include "auftragListeU.h"

#include "auftragsartU.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDeutscheSortierung.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <QStringList>

namespace {

// The name of a column of auftrag as the table has it, or empty.
QString auftragSpalte(TDBase& db, const QString& name)
{
    QStringList spalten;
    // Reads the table's column names on every call, so a check follows the table as it stands.
    db.leseSpaltennamen(QStringLiteral("auftrag"), spalten, 1000);
    // Example: " Auftrag.Termin" becomes "termin" and is returned only if auftrag has that column.
    QString spalte = name.trimmed().toLower();
    if (spalte.startsWith(QLatin1String("auftrag.")))
        spalte = spalte.mid(8);
    return spalten.contains(spalte) ? spalte : QString();
}

// "auftrag.termin DESC, auftrag.id" from "termin desc, id"; empty when the
// text names no order or any part is no column of the list.
QString sortierKlausel(TDBase& db, const QString& sortierung, bool mitKunde)
{
    QStringList klausel;
    for (const QString& teil : sortierung.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Example: "termin desc, id" gives the parts "termin desc" and "id". "termin desc" splits
        // into name termin and direction DESC, producing "auftrag.termin DESC". A part of three
        // words rejects the whole text.
        QStringList woerter = teil.simplified().split(QLatin1Char(' '));
        QString richtung;
        if (woerter.size() == 2) {
            richtung = woerter.takeLast().toUpper();
            if (richtung != QLatin1String("ASC") && richtung != QLatin1String("DESC"))
                return {};
        }
        if (woerter.size() != 1)
            return {};
        const QString name = woerter.first();
        // A bare "asc" or "desc" part is skipped rather than rejected.
        if (name.compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0)
            continue;
        QString spalte;
        // "kunde" is accepted only when mitKunde is set, since the Kunde column exists only in the
        // supplier query.
        if (mitKunde && name.compare(QLatin1String("kunde"), Qt::CaseInsensitive) == 0)
            spalte = deutschSortiert(QStringLiteral("Kunde"));
        else if (const QString s = auftragSpalte(db, name); !s.isEmpty())
            spalte = QStringLiteral("auftrag.") + s;
        else
            return {};
        klausel << (richtung.isEmpty() ? spalte : spalte + QLatin1Char(' ') + richtung);
    }
    return klausel.join(QStringLiteral(", "));
}

// The LIKE pattern of a typed search: its own "%", "_" and "\" escaped.
QString suchMuster(const QString& text)
{
    QString maskiert;
    // Example: "a_b" becomes "a\_b" before sLikeJoker is put on both sides. This matches the
    // ESCAPE '\' of the search clause.
    for (QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            maskiert += QLatin1Char('\\');
        maskiert += c;
    }
    return sLikeJoker + maskiert + sLikeJoker;
}

bool istAuftragsDatumsSpalte(const QString& spalte)
{
    return spalte == QLatin1String("termin") || spalte == QLatin1String("abgerechnetam") ||
           spalte == QLatin1String("gedrucktam") || spalte == QLatin1String("bezahltam");
}

QString zeitraumSpalte(const QString& anzeigeDatum)
{
    // "D" filters by print date, "Z" by payment date, and any other value by the order date.
    if (anzeigeDatum == QLatin1String("D"))
        return QStringLiteral("auftrag.gedrucktam");
    if (anzeigeDatum == QLatin1String("Z"))
        return QStringLiteral("auftrag.bezahltam");
    return QStringLiteral("auftrag.termin");
}

// "auftrag.a, auftrag.b" of the named columns that auftrag has; "auftrag.*"
// for none.
QString auswahlSpalten(TDBase& db, const QStringList& namen)
{
    QStringList auswahl;
    // Names the table lacks are dropped silently; only when every name is dropped does the query
    // fall back to all columns.
    for (const QString& name : namen)
        if (const QString spalte = auftragSpalte(db, name); !spalte.isEmpty())
            auswahl << QStringLiteral("auftrag.") + spalte;
    return auswahl.isEmpty() ? QStringLiteral("auftrag.*") : auswahl.join(QStringLiteral(", "));
}

}  // namespace

const QStringList& auftragsListenSpalten()
{
    static const QStringList spalten = {
        QStringLiteral("id"),           QStringLiteral("sAuftyp"),       QStringLiteral("auftragstyp"),
        QStringLiteral("termin"),       QStringLiteral("uhrzeit"),       QStringLiteral("auftragsnr"),
        QStringLiteral("rechnungsnr"),  QStringLiteral("arbeitsdauer"),  QStringLiteral("rechbetrag"),
        QStringLiteral("rechbetrag2"),  QStringLiteral("mwst"),          QStringLiteral("skonto"),
        QStringLiteral("skontobetrag"), QStringLiteral("skontoprozent"), QStringLiteral("angebotam"),
        QStringLiteral("gedrucktam"),   QStringLiteral("abgerechnet"),   QStringLiteral("abgerechnetam"),
        QStringLiteral("bezahlt"),      QStringLiteral("davonbezahlt"),  QStringLiteral("bezahltam"),
        QStringLiteral("bezahltwie"),   QStringLiteral("waehrung"),      QStringLiteral("adresse"),
        QStringLiteral("zahlungsart"),  QStringLiteral("lieferung"),     QStringLiteral("storniert"),
        QStringLiteral("nfibu"),        QStringLiteral("besitzerindex")};
    return spalten;
}

TAuftragSQL baueAuftragSQL(TDBase& db, const TAuftragAbfrage& a)
{
    TAuftragSQL ergebnis;
    const TAuftragKontextArt art = a.kontext.art;

    QString auswahl;
    // Row queries select columns. In the supplier context they add the supplier's name as Kunde
    // for display and sorting. Otherwise the query yields only the two sums.
    if (a.zeilen)
        auswahl = (art == TAuftragKontextArt::Lieferant ? QStringLiteral("(SELECT lieferant.name FROM lieferant WHERE "
                                                               "lieferant.id = auftrag.besitzerindex LIMIT 1) AS Kunde, ")
                                              : QString()) +
                  auswahlSpalten(db, a.spalten);
    else if (a.bruttoSummen)
        // The paid amount of older orders with a header rate was kept net
        // under net accounting.
        auswahl = nabrechnungstyp == 0
            ? QStringLiteral("SUM(auftrag.rechbetrag2) AS sum_r, "
                             "SUM(auftrag.davonbezahlt*(1.0+IFNULL(auftrag.mwst,0)/100.0)) AS sum_b")
            : QStringLiteral("SUM(auftrag.rechbetrag2) AS sum_r, SUM(auftrag.davonbezahlt) AS sum_b");
    else
        auswahl = QStringLiteral("SUM(auftrag.rechbetrag) AS sum_r, SUM(auftrag.davonbezahlt) AS sum_b");

    // Rows in the trash never appear. nurAbgerechnete keeps abgerechnet −1 or 1.
    QString bedingung = a.nurAbgerechnete
        ? QStringLiteral("(auftrag.papierkorb = 0) AND ((auftrag.abgerechnet = -1) OR (auftrag.abgerechnet = 1))")
        : QStringLiteral("(auftrag.papierkorb = 0)");
    if (!a.mitStornierten)
        bedingung += QStringLiteral(" AND (auftrag.storniert IS NOT 1) AND (auftrag.auftragstyp <> -99)");

    const QString vonAuftrag = QStringLiteral(" FROM auftrag");
    const qint64 id = a.kontext.id;
    QString rest;
    switch (art) {
    case TAuftragKontextArt::Kunde:
    case TAuftragKontextArt::Lieferant:
        // Customers and suppliers count their ids apart, so a supplier order
        // may carry a customer's number in besitzerindex: the type decides.
        rest = vonAuftrag + QStringLiteral(" WHERE %1 AND (auftrag.id <> 0) AND (auftrag.besitzerindex = ?1) AND %2%3")
                                .arg(bedingung, art == TAuftragKontextArt::Lieferant ? QString() : QStringLiteral("NOT "),
                                     sqlIstLieferantenTyp(QStringLiteral("auftrag.auftragstyp")));
        ergebnis.parameter << id;
        break;
    case TAuftragKontextArt::Mitarbeiter:
        rest = vonAuftrag + QStringLiteral(" WHERE %1 AND (auftrag.id <> 0) AND (auftrag.mitarbeiterindex = ?1)")
                                .arg(bedingung);
        ergebnis.parameter << id;
        break;
    case TAuftragKontextArt::Pferd:
        // A subquery, not a join: an order with two lines of the horse is
        // counted once in the sums too.
        rest = vonAuftrag + QStringLiteral(" WHERE %1 AND (auftrag.id IN (SELECT nauftragindex FROM vbauftragpferd "
                                           "WHERE npferdindex = ?1))")
                                .arg(bedingung);
        ergebnis.parameter << id;
        break;
    case TAuftragKontextArt::PferdAuftrag:
    case TAuftragKontextArt::Terminplaner:
    case TAuftragKontextArt::FiBu:
    case TAuftragKontextArt::Mahnungen:
    case TAuftragKontextArt::Behandlung:
    case TAuftragKontextArt::Aktuell:
    case TAuftragKontextArt::Kasse:
        // Every single-order context filters on ?1. Only Kasse also excludes order 0, so the
        // others can show it.
        rest = vonAuftrag + QStringLiteral(" WHERE %1%2 AND (auftrag.id = ?1)")
                                .arg(bedingung, art == TAuftragKontextArt::Kasse ? QStringLiteral(" AND (auftrag.id <> 0)")
                                                                       : QString());
        ergebnis.parameter << id;
        // auftragId is set only for the single-order contexts.
        ergebnis.auftragId = id;
        break;
    case TAuftragKontextArt::Liste: {
        rest = vonAuftrag + QStringLiteral(" WHERE %1 AND (auftrag.id <> 0)").arg(bedingung);
        if (a.nurUnbezahlte)
            rest += QStringLiteral(" AND (auftrag.bezahlt IS NOT -1)");
        // The search column must exist in auftrag before it is spliced into the SQL; otherwise the
        // search is ignored.
        const QString suchSpalte = auftragSpalte(db, a.suchSpalte);
        if (!a.suchText.isEmpty() && !suchSpalte.isEmpty()) {
            QString text = a.suchText;
            if (istAuftragsDatumsSpalte(suchSpalte)) {
                try {
                    // In a date column, a typed date is searched as its day number in SQL form.
                    // Text that does not convert stays as typed.
                    text = floatZuSqlPunkt(datumTextZuTagesnummer(a.suchText));
                } catch (const EConvertError&) {
                    // not a date: searched as typed
                }
            }
            ergebnis.parameter << suchMuster(text);
            // The placeholder number is the parameter count after the append. The plain list binds
            // nothing before it, so this is ?1.
            rest += QStringLiteral(" AND (auftrag.%1 LIKE ?%2 ESCAPE '\\')").arg(suchSpalte, QString::number(ergebnis.parameter.size()));
        }
        // jahr is a calendar year here, not a box index. Month 0 spans the whole year, from 1
        // January through 31 December.
        if (a.jahr >= 1998 && a.monat >= 0 && a.monat <= 12) {
            const QString spalte = zeitraumSpalte(a.anzeigeDatum);
            const int vonMonat = a.monat > 0 ? a.monat : 1;
            const int bisMonat = a.monat > 0 ? a.monat : 12;
            // The upper bound is the last day plus one, exclusive, so fractional day numbers later
            // on the last day still count. Example: February 2024 ends before day(29 February
            // 2024) + 1.
            rest += QStringLiteral(" AND (%1 >= %2) AND (%1 < (%3+1))")
                        .arg(spalte, datumZuSql(a.jahr, vonMonat, 1),
                             datumZuSql(a.jahr, bisMonat, tageImMonat(a.jahr, bisMonat)));
        }
        break;
    }
    }

    ergebnis.sql = QStringLiteral("SELECT ") + auswahl + rest;
    // Only row queries are sorted. An empty or rejected sort text leaves the rows unordered.
    if (a.zeilen) {
        const QString klausel = sortierKlausel(db, a.sortierung, art == TAuftragKontextArt::Lieferant);
        if (!klausel.isEmpty())
            ergebnis.sql += QStringLiteral(" ORDER BY ") + klausel;
    }
    return ergebnis;
}

TAuftragAbfrage auftragAbfrageAusStand(const TAuftragListenStand& stand)
{
    TAuftragAbfrage a;
    a.kontext = stand.kontext;
    // An empty date choice becomes "T", which zeitraumSpalte maps to the order date. Search, sort
    // and filters keep the defaults of TAuftragAbfrage.
    a.anzeigeDatum = stand.anzeigeDatum.isEmpty() ? QStringLiteral("T") : stand.anzeigeDatum;
    a.monat = stand.monat;
    a.jahr = stand.jahr;
    return a;
}

TAuftragAbfrage auftragsDruckAbfrage(const TAuftragAbfrage& fenster, bool nurAbgerechnete)
{
    // A print query keeps the window's context and period, including the sort. It drops the search
    // text and unpaid filter and includes cancelled orders.
    TAuftragAbfrage a = fenster;
    a.zeilen = true;
    a.suchText.clear();
    a.mitStornierten = true;
    a.nurUnbezahlte = false;
    a.nurAbgerechnete = nurAbgerechnete;
    // Clearing the list makes auswahlSpalten select auftrag.*.
    a.spalten.clear();  // a form may print any column
    return a;
}
