/*
 * Turns a built cash list into the lines its window shows, and gives the text of each cell of such
 * a line. baueKassenAnzeige walks the list's rows once. It puts in separator lines, skips the
 * summary rows a view hides, and then appends one VAT line for each nonzero rate, income rates
 * first. kassenZellText and kassenZeile find a line's row again by its index, so the lines fit
 * only the list they were built from.
 */
#include "kassenAnzeigeU.h"

#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"

namespace {

bool istPersonenAnsicht(TKassenModus m)
{
    return m == TKassenModus::Kunde || m == TKassenModus::Lieferant || m == TKassenModus::Mitarbeiter;
}

QString betrag(TCent cent)
{
    return betragZuText(ausCent(cent), 2);
}

TKassenAnzeigeZeile trenner()
{
    TKassenAnzeigeZeile z;
    z.art = TKassenAnzeigeZeile::Trenner;
    return z;
}

TKassenAnzeigeZeile daten(int zeile)
{
    TKassenAnzeigeZeile z;
    z.zeile = zeile;
    return z;
}

}  // namespace

std::vector<TKassenAnzeigeZeile> baueKassenAnzeige(const TKassenListe& l)
{
    std::vector<TKassenAnzeigeZeile> r;
    const int anzahl = int(l.zeilen.size());
    // The four summary rows are counted from the end of the list. With fewer than four rows there
    // is nothing to place them by, so the result is empty.
    if (anzahl < 4)
        return r;
    r.reserve(size_t(anzahl) + 8);
    // With 10 rows, summe is 6: rows 6 to 8 are the sum, the balance and the closing stock. Row 9
    // is never reached, because the loop stops before anzahl - 1.
    const int summe = anzahl - 4;  // the sum row; the totals row (anzahl - 1) is never shown
    const bool mitTrennerNachAnfang = l.modus == TKassenModus::Monat || l.modus == TKassenModus::Tag
                                      || l.modus == TKassenModus::Jahr;
    for (int i = 0; i < anzahl - 1; ++i) {
        // Only the month, day and year views get a separator after the opening-stock row (index
        // 1), and only when the list has one. Every view gets a separator before the sum row.
        if ((mitTrennerNachAnfang && i == 1 && l.mitAnfangszeile) || i == summe)
            r.push_back(trenner());
        // In the category view the rows come ordered by direction. A change of direction between
        // two neighbouring data rows therefore marks where income ends and expenses begin; the
        // summary rows are left out of this test.
        if (l.modus == TKassenModus::Kategorie && i > 0 && i < summe && l.zeilen[size_t(i)].richtung != l.zeilen[size_t(i - 1)].richtung)
            r.push_back(trenner());
        // Person views show only the balance of the summary rows.
        if (istPersonenAnsicht(l.modus) && i >= summe && i != summe + 1)
            continue;
        // For a person view with summe 6, rows 6 and 8 were skipped above, so the balance (row 7)
        // is the only summary row that reaches here.
        r.push_back(daten(i));
    }
    // Appends one Steuer line for each rate of the given sums and leaves out the zero rate. Such a
    // line has no row index (-1) and carries its own text and sum.
    const auto steuer = [&r](const QString& seite, const TMwStSummen& summen) {
        for (const auto& [satz, summe] : summen)
            if (satz != 0.0)
                r.push_back({TKassenAnzeigeZeile::Steuer, -1,
                             seite + QLatin1Char(' ') + _("USt") + QLatin1Char(' ') + zahlZuText(satz) + QStringLiteral(" %"),
                             summe});
    };
    steuer(_("Eingang"), l.mwstEingang);
    steuer(_("Ausgang"), l.mwstAusgang);
    return r;
}

const aList* kassenZeile(const TKassenListe& l, const TKassenAnzeigeZeile& z)
{
    // Only a data line whose index lies inside the list gives a row; separators, VAT lines and
    // indices out of range give null.
    return z.art == TKassenAnzeigeZeile::Daten && z.zeile >= 0 && z.zeile < int(l.zeilen.size()) ? &l.zeilen[size_t(z.zeile)]
                                                                                                  : nullptr;
}

QString kassenZellText(const TKassenListe& l, const TKassenAnzeigeZeile& z, int spalte)
{
    if (z.art == TKassenAnzeigeZeile::Trenner)
        return spalte == kspId ? QStringLiteral("-1") : spalte == kspTyp ? QStringLiteral("0") : QString();
    if (z.art == TKassenAnzeigeZeile::Steuer) {
        switch (spalte) {
        case kspId: return QStringLiteral("-1");
        case kspTyp: return QStringLiteral("0");
        case kspBezeichnung: return z.steuerText;
        case kspUStBetrag: return betrag(z.steuer);
        default: return {};
        }
    }
    const aList* a = kassenZeile(l, z);
    if (!a)
        return {};
    const bool summenZeile = a->art == kzSumme;
    switch (spalte) {
    case kspDatum: return a->datum > 0 ? datumOhneJahr(a->datum) : QString();
    case kspId: return QString::number(a->id);
    case kspTyp: return QString::number(a->art);
    case kspBeleg: return a->nummer;
    case kspBezeichnung: return a->text;
    case kspEingang:
        // A cancelled entry shows "storniert" in the column of its own direction and nothing in
        // the other, in place of its amount.
        if (a->storniert) return a->richtung == 0 ? _("storniert") : QString();
        return a->hatEingang ? betrag(a->eingang) : QString();
    case kspAusgang:
        if (a->storniert) return a->richtung == 1 ? _("storniert") : QString();
        return a->hatAusgang ? betrag(a->ausgang) : QString();
    case kspUSt:
        // No rate is shown for a cancelled entry, a row without rate text or the rate "0". A text
        // that already holds "=" (the summary rows' labels) is shown as it stands; any other text
        // gets " %".
        if (a->storniert || a->satzText.isEmpty() || a->satzText == QLatin1String("0")) return {};
        return a->satzText.contains(QLatin1Char('=')) ? a->satzText : a->satzText + QStringLiteral(" %");
    case kspUStBetrag:
        // Summary rows use two decimals. Other rows use Nachkommastellen clamped to 2..4, so a
        // setting of 6 shows 4 decimals and a setting of 1 shows 2.
        if (a->storniert || (!summenZeile && a->status == ksKeiner)) return {};
        return betragZuText(ausCent(a->mwst), summenZeile ? 2 : qBound(2, Nachkommastellen, 4));
    case kspWaehrung: return waehrungsText(a->waehrung);
    case kspBezahltAm: return a->bezahltAm > 0 ? datumOhneJahr(a->bezahltAm) : QString();
    case kspZahlungsart: return a->zahlungsart;
    case kspPerson: return a->person;
    default: return {};
    }
}
