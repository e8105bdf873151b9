/*
 * Derives what the orders list shows for one row: its state picture, type text, signed cost and
 * paid amounts. It also sums those amounts under the list, steps the month and year box indexes,
 * and decides the detail lock. Every row function reads the current row of a result set passed in,
 * so the caller positions it first. The sums read exactly the columns that summenSpalten names.
 */
#include "auftragFensterU.h"

#include "auftragSummenU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uGlobal.h"
#include "uTranslate.h"

bool istLieferantenZeile(const TDBTable& auftrag)
{
    return auftrag.feldAlsText("sAuftyp") == sLieferantenBestellung;
}

TAuftragsBild auftragsBild(const TDBTable& auftrag)
{
    // A supplier order gets its picture from the delivery state alone: lieferung 1 is delivered,
    // anything above 1 is open. Otherwise a print date above 0.1 counts as printed.
    if (istLieferantenZeile(auftrag)) {
        const int lieferung = auftrag.feldAlsInt("lieferung");
        if (lieferung == 1)
            return TAuftragsBild::BestellungGeliefert;
        if (lieferung > 1)
            return TAuftragsBild::BestellungOffen;
        return auftrag.feldAlsFloat("gedrucktam") > 0.1 ? TAuftragsBild::BestellungGedruckt
                                                        : TAuftragsBild::Bestellung;
    }
    // The later checks overwrite the earlier ones. A posted order (nfibu 1 to 3) shows Fibu even
    // when it is also cancelled, paid or settled in cash.
    TAuftragsBild bild =
        auftrag.feldAlsFloat("abgerechnetam") == 0.0 ? TAuftragsBild::Auftrag : TAuftragsBild::Rechnung;
    if (auftrag.feldAlsInt("bezahlt") == -1)
        bild = TAuftragsBild::Geld;
    if (auftrag.feldAlsInt("abgerechnet") == 1)
        bild = TAuftragsBild::KasseEin;
    if (auftrag.feldAlsInt("auftragstyp") == -99 || auftrag.feldAlsInt("storniert") == 1)
        bild = TAuftragsBild::Storno;
    const int fibu = auftrag.feldAlsInt("nfibu");
    if (fibu >= 1 && fibu <= 3)
        bild = TAuftragsBild::Fibu;
    return bild;
}

QString auftragsTypText(const TDBTable& auftrag)
{
    return auftrag.feldAlsInt("auftragstyp") == -99 ? _("Storno") : auftrag.feldAlsText("sAuftyp");
}

TCent kostenBetrag(const TDBTable& auftrag, bool brutto)
{
    const TCent betrag = inCent(auftrag.feldAlsFloat(brutto ? "rechbetrag2" : "rechbetrag"));
    // Negating supplier orders lets the list sums net purchases against sales: a 50.00 order to a
    // supplier subtracts 50.00.
    return istLieferantenZeile(auftrag) ? -betrag : betrag;
}

TCent bezahltBetrag(const TDBTable& auftrag)
{
    return bezahltAusGespeichert(auftrag.feldAlsFloat("davonbezahlt"), auftrag.feldAlsInt("auftragstyp") == -99,
                                 auftrag.feldAlsFloat("mwst"), nabrechnungstyp);
}

void addiereZeile(TListenSummen& summen, const TDBTable& auftrag, bool brutto)
{
    const TCent kosten = kostenBetrag(auftrag, brutto);
    (auftrag.feldAlsText("rechnungsnr").isEmpty() ? summen.vorgaenge : summen.rechnungen) += kosten;
    if (brutto)
        summen.bezahlt += bezahltBetrag(auftrag);
}

const QStringList& summenSpalten()
{
    // Built once on first call. Its seven names must match every field kostenBetrag, bezahltBetrag
    // and addiereZeile read, or a light query would sum fields it never fetched.
    static const QStringList spalten = {QStringLiteral("sAuftyp"),      QStringLiteral("rechnungsnr"),
                                        QStringLiteral("rechbetrag"),   QStringLiteral("rechbetrag2"),
                                        QStringLiteral("davonbezahlt"), QStringLiteral("auftragstyp"),
                                        QStringLiteral("mwst")};
    return spalten;
}

TMonatsWahl vorigerMonat(TMonatsWahl wahl)
{
    if (wahl.monat == 0 && wahl.jahr == 0)
        return wahl;
    // Example: {3,5} gives {2,5}. {1,5} and {0,5} (all months) both give {12,4}. {1,1} falls to
    // {0,0}.
    if (wahl.monat >= 2)
        return {wahl.monat - 1, wahl.jahr};
    if (wahl.jahr < 2)
        return {0, 0};
    return {12, wahl.jahr - 1};
}

TMonatsWahl naechsterMonat(TMonatsWahl wahl, int letzterJahrIndex)
{
    // Example: {0,0} gives {1,1}, and {0,5} gives {1,5} through the next check. {12,7} gives {1,8}
    // unless 7 is the last year index, where it stays {12,7}.
    if (wahl.monat == 0 && wahl.jahr == 0)
        return {1, 1};
    if (wahl.monat <= 11)
        return {wahl.monat + 1, wahl.jahr};
    if (wahl.jahr >= letzterJahrIndex)
        return {12, wahl.jahr};
    return {1, wahl.jahr + 1};
}

TMonatsPfeile monatsPfeile(int monat)
{
    if (monat < 1 || monat > 12)
        return {QString(), QStringLiteral(">> ") + aMonatsNamen[0]};
    // The names are indexed from 0 for January. For monat 1 the indexes are 11 back and 1 forward;
    // for 12 they are 10 back and 0 forward.
    return {QStringLiteral("<< ") + aMonatsNamen[size_t((monat + 10) % 12)],
            aMonatsNamen[size_t(monat % 12)] + QStringLiteral(" >>")};
}

bool istDetailGesperrt(int abgerechnet, int nfibu, bool serviceModus)
{
    // Any nonzero abgerechnet or nfibu locks, including −1.
    return !serviceModus && (abgerechnet != 0 || nfibu != 0);
}
