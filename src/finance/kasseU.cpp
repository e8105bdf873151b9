/*
 * Holds the cash book's money rules and parts of its queries: the VAT of an amount, the net, VAT
 * and gross of a stored entry, VAT sums per rate in the main currency, and payment-kind conditions
 * with bound values. addiereKassenMwSt rests on berechneKassenMwSt and addiereMwStSatz;
 * bezahltFilter appends zahlartFilter, which reads the setting through leseZahlungsartKasse and
 * may ask the database for the cash kind.
 */
#include "kasseU.h"

#include "uAlleSprachen.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QDate>
#include <QRegularExpression>

const std::array<const char*, 12> aKassenBilder = {"ADRESSE",  "KASSE_EIN",   "KASSE_AUS", "ADRESSE_DEAKT",
                                                   "AUFTRAG",  "FIBU",        "BAR_AUFTRAG", "GELD",
                                                   "LIEFERANT", "MITARBEITER", "RECHNUNG",  "STORNO"};

void addiereMwStSatz(TMwStSummen& summen, double satz, TCent wert)
{
    // Exact double equality: 7 and 7.0 merge, 7 and 6.999 make two pairs.
    for (auto& [s, summe] : summen)
        if (s == satz) {
            summe += wert;
            return;
        }
    summen.emplace_back(satz, wert);
}

TCent mwstVonBetrag(TCent betrag, double satz, bool brutto)
{
    if (satz == 0.0)
        return 0;
    // The gross share is amount × rate / (100 + rate), the /100 taking cents to units for inCent:
    // 11900 cents at 19 gives 11900 × 19 / 119 / 100 = 19,00.
    return brutto ? inCent(double(betrag) * satz / (100.0 + satz) / 100.0) : prozentVon(betrag, satz);
}

TCent berechneKassenMwSt(bool brutto, const aList& zeile)
{
    if (!zeile.hatEingang && !zeile.hatAusgang)
        return 0;
    return mwstVonBetrag(zeile.betrag(), zeile.satz, brutto);
}

TCent bruttoVonNetto(double netto, double satz)
{
    return inCent(netto * (100.0 + satz) / 100.0);
}

TKassenBetraege kassenBetraege(double betrag, double satz, int abrechnungstyp)
{
    TKassenBetraege b;
    // Any type but 1 counts as net. In both branches one amount is rounded and the last is a
    // difference, so net plus VAT always equals the gross in cents; the net branch passes the
    // unrounded stored net so the gross is rounded once.
    if (abrechnungstyp == 1) {
        b.brutto = inCent(betrag);
        b.mwst = mwstVonBetrag(b.brutto, satz, true);
        b.netto = b.brutto - b.mwst;
    } else {
        b.netto = inCent(betrag);
        b.brutto = bruttoVonNetto(betrag, satz);
        b.mwst = b.brutto - b.netto;
    }
    return b;
}

TCent addiereKassenMwSt(bool brutto, const aList& zeile, TMwStSummen& eingang, TMwStSummen& ausgang)
{
    return addiereKassenMwSt(berechneKassenMwSt(brutto, zeile), zeile, eingang, ausgang);
}

TCent addiereKassenMwSt(TCent mwst, const aList& zeile, TMwStSummen& eingang, TMwStSummen& ausgang)
{
    // The returned VAT stays in the row's currency; only the sums get the converted amount. A row
    // with both income and expense adds to the income sums only.
    const TCent haupt = inHauptwaehrung(mwst, zeile.waehrung);
    if (zeile.hatEingang)
        addiereMwStSatz(eingang, zeile.satz, haupt);
    else if (zeile.hatAusgang)
        addiereMwStSatz(ausgang, zeile.satz, haupt);
    return mwst;
}

int hauptwaehrungsNummer()
{
    return Hauptwaehrung != 0 ? 1 : 0;
}

QString anfangsbestandText()
{
    return _("Anfangsbestand");
}

bool istAnfangsbestand(const QString& text)
{
    return istInEinerSprache(text, QStringLiteral("Anfangsbestand"));
}

QStringList anfangsbestandTexte()
{
    return inAllenSprachen(QStringLiteral("Anfangsbestand"));
}

TKassenZahlarten leseZahlungsartKasse(const QString& wert)
{
    TKassenZahlarten r;
    const QString w = wert.trimmed();
    // "alle" in any case wins outright; otherwise each part that parses as a whole number is kept
    // once: " 3, x,3,5" gives 3 and 5.
    if (w.compare(QLatin1String("alle"), Qt::CaseInsensitive) == 0) {
        r.alle = true;
        return r;
    }
    for (const QString& teil : w.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = teil.trimmed().toLongLong(&ok);
        if (ok && !r.ids.contains(id))
            r.ids << id;
    }
    return r;
}

qint64 holeBarId(TDBase& db)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid FROM zzahlungsart WHERE LOWER(text) = 'bar' LIMIT 1"));
    return t->istEnde() ? 0 : t->feldAlsInt64("nid");
}

namespace {

// "(<spalte> IN (?, ?, …)" with the ids bound.
TSqlBedingung inListe(const QString& spalte, const QList<qint64>& ids, const QString& rest = {})
{
    TSqlBedingung b;
    QStringList fragen;
    for (qint64 id : ids) {
        fragen << QStringLiteral("?");
        b.parameter << id;
    }
    // rest goes before the closing parenthesis; column c with ids 3 and 5 gives "(c IN (?,?))"
    // with 3 and 5 bound.
    b.sql = QStringLiteral("(%1 IN (%2)%3)").arg(spalte, fragen.join(QLatin1Char(',')), rest);
    return b;
}

}  // namespace

TSqlBedingung zahlartFilter(TDBase& db, int auswahl, bool kassenZeilen, const QString& tabelle)
{
    // IFNULL turns a missing payment kind into 0, so such rows meet the list entry 0.
    const QString spalte = QStringLiteral("IFNULL(%1.bezahltwie, 0)").arg(tabelle);
    if (auswahl == kZahlartAlle)
        return {};
    if (auswahl == kZahlartEinstellungen) {
        const TKassenZahlarten arten = leseZahlungsartKasse(ZahlungsartKasse);
        if (arten.alle)
            return {};
        if (arten.ids.isEmpty())
            return kassenZeilen ? TSqlBedingung{} : inListe(spalte, {-1});
        // Cash entries without a payment kind count as cash.
        return kassenZeilen ? inListe(spalte, arten.ids + QList<qint64>{-1, 0}) : inListe(spalte, arten.ids);
    }
    // For cash entries the cash kind returns no condition, so entries of every kind show; orders
    // keep the exact match.
    if (kassenZeilen && auswahl == holeBarId(db))
        return {};
    return {QStringLiteral("(%1 = ?)").arg(spalte), {auswahl}};
}

TSqlBedingung bezahltFilter(TDBase& db, int auswahl)
{
    TSqlBedingung b{QStringLiteral("(auftrag.papierkorb = 0) AND ((auftrag.bezahlt = -1) OR (IFNULL(auftrag.davonbezahlt, 0) <> 0))"),
                    {}};
    haengeAn(b.sql, b.parameter, zahlartFilter(db, auswahl, false, QStringLiteral("auftrag")));
    return b;
}

QStringList holeKassenWerte(TDBase& db, const QString& spalte, qint64 lieferant, double datum)
{
    const QString s = spalte.toLower();
    // The column name is spliced into the SQL, so only these two names pass; any other gives an
    // empty list.
    if (s != QLatin1String("bezeichnung") && s != QLatin1String("bezahltwo"))
        return {};
    // An invalid day number falls back to the working date or today; the year runs from its first
    // day up to, not including, the next year's first day.
    const int jahr = (datumAusTagesnummer(datum).isValid() ? datumAusTagesnummer(datum) : arbeitsdatumOderHeute()).year();
    QString sql = QStringLiteral("SELECT DISTINCT %1 FROM kasse WHERE (IFNULL(%1, '') <> '') AND (termin >= ?) AND (termin < ?)").arg(s);
    QVariantList werte{tagesnummerAusDatum(QDate(jahr, 1, 1)), tagesnummerAusDatum(QDate(jahr + 1, 1, 1))};
    if (lieferant != 0) {
        sql += QStringLiteral(" AND (lieferantindex = ?)");
        werte << lieferant;
    }
    sql += QStringLiteral(" ORDER BY ") + s + QStringLiteral(" COLLATE DEUTSCH");
    QStringList r;
    for (auto t = db.oeffneAbfrage(sql, werte); !t->istEnde(); t->naechster())
        r << t->feldAlsText(s);
    return r;
}

QStringList holeKassenTags(TDBase& db)
{
    // Words are split on whitespace runs; contains compares with case, so "Bar" and "bar" both
    // stay.
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    QStringList r;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT DISTINCT tags FROM kasse WHERE IFNULL(tags, '') <> ''"));
         !t->istEnde(); t->naechster())
        for (const QString& wort : t->feldAlsText("tags").split(leer, Qt::SkipEmptyParts))
            if (!r.contains(wort))
                r << wort;
    return r;
}
