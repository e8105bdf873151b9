/*
 * Builds and reads the open-items list. offenePostenAbfrage assembles SQL with bound values from a
 * TOffenePostenFilter, and ladeOffenePosten runs it. offenerPosten turns each row into a
 * TOffenerPosten, taking level, due state and amounts from the mahnungU rules on the given working
 * date. summiereOffenePosten totals rows in the main currency. The discount column shows the
 * agreed conditions while bezahlt is 0 and the booked discount otherwise.
 */
#include "offenePostenU.h"

#include "uDB.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <QDate>

#include <cmath>

namespace {

// "5 EUR", "2 %", "K2 %" for a surcharge, "-" for nothing.
QString skontoBedingung(double betrag, double prozent)
{
    // A fixed amount wins; the percent is used only when the amount is 0. For example, amount 0
    // with percent -2 gives "K2 %".
    double wert = betrag;
    QString einheit = sWaehrungText;
    if (betrag == 0.0) {
        wert = prozent;
        einheit = QStringLiteral("%");
    }
    if (wert == 0.0) return QStringLiteral("-");
    const QString zahl = zahlZuText(std::abs(wert));
    return (wert < 0 ? QStringLiteral("K") : QString()) + zahl + QLatin1Char(' ') + einheit;
}

QString gebuchtesSkonto(const TDBTable& z)
{
    // Under net accounting the stored discount is grossed up by the row's rate: 10 at 19 % shows
    // 11,90. A negative result is shown as K, the absolute amount and the currency text.
    double skonto = z.feldAlsFloat("skonto");
    if (nabrechnungstyp == 0) skonto *= 1.0 + z.feldAlsFloat("mwst") / 100.0;
    const TCent cent = inCent(skonto);
    if (cent == 0) return QStringLiteral("-");
    if (cent > 0) return betragZuText(cent);
    return QStringLiteral("K") + betragZuText(-cent) + QLatin1Char(' ') + sWaehrungText;
}

}  // namespace

bool istDatumsSpalte(const QString& spalte)
{
    // The comparison ignores case, so "GedrucktAm" counts as a date column.
    const QString s = spalte.toLower();
    return s == QLatin1String("termin") || s == QLatin1String("abgerechnetam") || s == QLatin1String("gedrucktam") ||
           s == QLatin1String("bezahltam");
}

TSqlBedingung offenePostenAbfrage(const TOffenePostenFilter& f)
{
    TSqlBedingung q;
    // Keeps billed orders (abgerechnet = -1) that are not in the recycle bin.
    q.sql = QStringLiteral("SELECT * FROM auftrag WHERE (papierkorb = 0) AND (abgerechnet = -1)");
    if (f.kundeId > 0) {
        q.sql += QStringLiteral(" AND (besitzerindex = ?)");
        q.parameter << f.kundeId;
    }
    // IS NOT 1 also keeps rows whose storniert is NULL, which "<> 1" would drop in SQL.
    q.sql += QStringLiteral(" AND ((gedrucktam > 0) OR (abgerechnetam > 0)) AND (storniert IS NOT 1)"
                            " AND (auftragstyp <> -99)");
    // The search applies only when the trimmed text is not empty and a column is given.
    if (!f.suchText.trimmed().isEmpty() && !f.suchSpalte.isEmpty()) {
        if (istDatumsSpalte(f.suchSpalte)) {
            // The orders of that day, whatever time of day the number carries.
            QDate tag;
            // If the text is no date, tag stays invalid, so only the invoice-number condition is
            // added.
            try {
                tag = datumTextZuDatum(f.suchText.trimmed());
            } catch (const EConvertError&) {
                // A text that is no date ("RE12492") is looked for in the
                // invoice number, which people quote when they ask for one.
                haengeAn(q.sql, q.parameter, enthaelt(QStringLiteral("rechnungsnr"), f.suchText.trimmed()));
            }
            if (tag.isValid()) {
                // The column name goes into the SQL text while the day number is bound. CAST drops
                // the fractional time of day.
                q.sql += QStringLiteral(" AND (CAST(%1 AS INTEGER) = ?)").arg(f.suchSpalte);
                q.parameter << qint64(tagesnummerAusDatum(tag));
            }
        } else {
            haengeAn(q.sql, q.parameter, enthaelt(f.suchSpalte, f.suchText.trimmed()));
        }
    }
    // A year below 1998, including 0, sets no limit. Otherwise the range runs from 1 January up
    // to, but not including, the next 1 January.
    if (f.jahr >= 1998) {
        q.sql += QStringLiteral(" AND (termin >= ?) AND (termin < ?)");
        q.parameter << tagesnummerAusDatum(QDate(f.jahr, 1, 1)) << tagesnummerAusDatum(QDate(f.jahr + 1, 1, 1));
    }
    // IS NOT -1 keeps both unpaid (0) and NULL rows.
    if (f.keineAusgeglichenen) q.sql += QStringLiteral(" AND (bezahlt IS NOT -1)");
    // rechnungsnr is always appended after a comma, so a caller's clause must end where one more
    // sort key can follow.
    q.sql += f.sortKlausel.isEmpty() ? QStringLiteral(" ORDER BY gedrucktam ASC") : f.sortKlausel;
    q.sql += QStringLiteral(", rechnungsnr");
    return q;
}

TOffenerPosten offenerPosten(const TDBTable& z, double arbeitsdatum)
{
    TOffenerPosten p;
    p.id = z.feldAlsInt64("id");
    p.bezeichnung = z.feldAlsText("bezeichnung");
    p.rechnungsNr = z.feldAlsText("rechnungsnr");
    p.besitzer = z.feldAlsInt64("besitzerindex");
    p.waehrung = z.feldAlsInt("waehrung");
    p.termin = z.feldAlsFloat("termin");
    p.abgerechnetam = z.feldAlsFloat("abgerechnetam");
    p.daten = mahnDatenAus(z);
    p.bezahlt = p.daten.bezahlt == -1;
    // The list shows the fee of the highest printed letter, matching what the letter printed.
    p.betrag = mahnBetrag(p.daten, hoechsteGedruckteStufe(p.daten));
    // tage stays -1 for an invoice that was never printed.
    if (p.daten.gedrucktam > 0) p.tage = datumsDifferenz(deTage, arbeitsdatum, p.daten.gedrucktam);
    p.stufe = mahnstufe(p.daten, arbeitsdatum);
    // On top of the rule, a row is due only with a positive amount and not booked as paid.
    p.faellig = istMahnungFaellig(p.daten, arbeitsdatum) && p.betrag.betrag > 0 && !p.bezahlt;
    // Any bezahlt other than 0 shows the booked discount.
    if (p.daten.bezahlt == 0)
        p.skonto = skontoBedingung(z.feldAlsFloat("skontoBetrag"), z.feldAlsFloat("skontoProzent"));
    else
        p.skonto = gebuchtesSkonto(z);
    return p;
}

std::vector<TOffenerPosten> ladeOffenePosten(TDBase& db, const TSqlBedingung& abfrage, double arbeitsdatum)
{
    std::vector<TOffenerPosten> r;
    const auto t = db.oeffneAbfrage(abfrage.sql, abfrage.parameter);
    for (; !t->istEnde(); t->naechster()) r.push_back(offenerPosten(*t, arbeitsdatum));
    return r;
}

QString briefDatum(const TOffenerPosten& p, int brief)
{
    // The clamp keeps the index inside the array: brief 0 reads letter 1 and brief 9 reads letter
    // 4.
    return tagText(p.daten.briefGedruckt[std::clamp(brief, 1, 4) - 1]);
}

TOffenePostenSumme summiereOffenePosten(const std::vector<TOffenerPosten>& posten)
{
    TOffenePostenSumme s;
    for (const TOffenerPosten& p : posten) {
        // Each row is converted before it is added, so invoices in different currencies sum in one
        // unit.
        s.betrag += inHauptwaehrung(p.betrag.betrag, p.waehrung);
        s.bezahlt += inHauptwaehrung(p.betrag.bezahlt, p.waehrung);
    }
    return s;
}
