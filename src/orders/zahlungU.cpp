/*
 * Loads an order's payment data, computes what a payment booking amounts to, checks an entered
 * payment against those amounts and writes the booking into the order's auftrag row.
 * ladeZahlungsAuftrag reads the order with its owner and totals, and eingabeAusAuftrag seeds the
 * input from that. berechneZahlung turns order and input into deadline, discount or surcharge,
 * final amount and rest, and pruefeZahlung, ausgleichsBetrag, schliesstRechnung and bucheZahlung
 * all build on it. Amounts are TCent values, and dates are doubles whose whole part is the day.
 */
#include "zahlungU.h"

#include "auftragSummenU.h"
#include "auftragU.h"
#include "mahnungU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <cmath>

namespace {

// Drops the fraction so that deadline comparisons go by whole day only.
double ganzerTag(double datum)
{
    return std::floor(datum);
}

double arbeitsTag()
{
    return ganzerTag(tdArbeitsdatum.datum);
}

QString kundenText(const TDBTable& t)
{
    QString text = nameKommaVorname(t.feldAlsText("kd_name"), t.feldAlsText("kd_vorname"));
    // The customer number is appended in parentheses only when it is not empty, for example "
    // (4711)".
    if (!t.feldAlsText("kd_nr").isEmpty())
        text += QStringLiteral(" (") + t.feldAlsText("kd_nr") + QLatin1Char(')');
    return text;
}

// The terms' amount on G: the fixed amount (negated with the counter-record's
// other amounts) or the percent of G.
TCent bedingungsBetrag(const TZahlungsAuftrag& auftrag, const TZahlungsEingabe& eingabe)
{
    // A nonzero fixed amount takes precedence over the percent; for example, a fixed 5.00 on a
    // counter-record gives -500 cents.
    if (eingabe.festerBetrag != 0.0) {
        const TCent fest = inCent(eingabe.festerBetrag);
        return auftrag.storno ? -fest : fest;
    }
    return prozentVon(auftrag.rechnungsbetrag, eingabe.prozent);
}

// Whether the rest is settled, whatever the sign of the invoice.
bool nichtsOffen(TCent endbetrag, TCent rest)
{
    // For a positive final amount, a rest of zero or below counts as settled (overpayment
    // included); for a negative one, zero or above does. For example, endbetrag -1000 with rest
    // -200 is still open.
    return endbetrag >= 0 ? rest <= 0 : rest >= 0;
}

}  // namespace

TBedingungsArt bedingungsArt(double festerBetrag, double prozent)
{
    // The sign decides the kind, with the fixed amount checked first: fixed 0 and percent -2 gives
    // Kredit.
    const double wert = festerBetrag != 0.0 ? festerBetrag : prozent;
    if (wert > 0)
        return TBedingungsArt::Skonto;
    if (wert < 0)
        return TBedingungsArt::Kredit;
    return TBedingungsArt::Keine;
}

QStringList bezahltAufVorschlaege(TDBase& db)
{
    QStringList orte;
    const auto mandant = db.oeffneAbfrage(QStringLiteral("SELECT bank1, bank2 FROM settingsmandant WHERE nMandantNr = 1"));
    // Bank names of mandant 1 come first; the istEnde check covers a missing settings row.
    for (const char* bank : {"bank1", "bank2"})
        if (!mandant->istEnde() && !mandant->feldAlsText(bank).isEmpty())
            orte << mandant->feldAlsText(bank);
    // Then every distinct non-empty bezahltwo of all orders is added in alphabetical order,
    // skipping names already listed.
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT DISTINCT bezahltwo FROM auftrag WHERE bezahltwo <> '' ORDER BY bezahltwo"));
         !t->istEnde(); t->naechster())
        if (!orte.contains(t->feldAlsText("bezahltwo")))
            orte << t->feldAlsText("bezahltwo");
    return orte;
}

int standardKontoBuchen(TDBase& db)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT standardkontobuchen FROM kontenrahmen LIMIT 1"));
    // Gives 0 when kontenrahmen has no row.
    return t->istEnde() ? 0 : t->feldAlsInt("standardkontobuchen");
}

TZahlungsAuftrag ladeZahlungsAuftrag(TDBase& db, qint64 auftragId)
{
    TZahlungsAuftrag a;
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT auftrag.*, besitzer.name AS kd_name, besitzer.vorname AS kd_vorname, "
                       "besitzer.kundennr AS kd_nr FROM auftrag LEFT JOIN besitzer "
                       "ON auftrag.besitzerindex = besitzer.id WHERE auftrag.id = ?1"),
        {auftragId});
    // An unknown id returns a default TZahlungsAuftrag whose vorhanden stays false.
    if (t->istEnde())
        return a;
    const TAuftragsSummen summen = berechneAuftragsSummen(db, *t);
    a.vorhanden = true;
    a.id = auftragId;
    a.storno = summen.storno;
    a.festeMwSt = summen.festeMwSt;
    a.festerSatz = summen.festerSatz;
    a.waehrung = summen.waehrung;
    a.netto = summen.netto;
    a.rechnungsbetrag = summen.rechnungsbetrag;
    a.bezahlt = summen.bezahlt;
    // A dunning fee is added only when mahngebuehrein is 1 and the order is not a counter-record.
    a.mahngebuehr = mahngebuehrein == 1 && !a.storno ? holeMahngebuehr(mahnDatenAus(*t)) : 0;
    const double gedruckt = t->feldAlsFloat("gedrucktam");
    // The invoice date is the day the invoice was printed, or the working date if gedrucktam is 0
    // or less.
    a.rechnungsdatum = gedruckt > 0 ? ganzerTag(gedruckt) : arbeitsTag();
    a.tage = t->feldAlsInt("skontotage");
    a.festerBetrag = t->feldAlsFloat("skontobetrag");
    a.prozent = t->feldAlsFloat("skontoprozent");
    a.abgerechnet = t->feldAlsInt("abgerechnet");
    a.rechnungsnr = t->feldAlsText("rechnungsnr");
    // -1 in bezahlt means paid, the same value bucheZahlung writes.
    a.istBezahlt = t->feldAlsInt("bezahlt") == -1;
    a.bezahltam = t->feldAlsFloat("bezahltam");
    a.bezahltwie = t->feldAlsInt("bezahltwie");
    a.bezahltwo = t->feldAlsText("bezahltwo");
    a.konto = t->feldAlsInt("nKonto2");
    // Account 0 falls back to the standard booking account.
    if (a.konto == 0)
        a.konto = standardKontoBuchen(db);
    a.kunde = kundenText(*t);
    return a;
}

bool zahlungsartBringtBedingung(const TZahlungsAuftrag& auftrag)
{
    return auftrag.abgerechnet != -1;
}

double skontoFrist(const TZahlungsAuftrag& auftrag)
{
    // tage -1 makes the invoice date itself the deadline. For example, invoice day 100 with tage
    // 10 gives a deadline of day 110.
    return auftrag.tage == -1 ? auftrag.rechnungsdatum : datumPlusTage(auftrag.tage, auftrag.rechnungsdatum);
}

bool skontoAnfangs(const TZahlungsAuftrag& auftrag)
{
    return bedingungsArt(auftrag.festerBetrag, auftrag.prozent) != TBedingungsArt::Keine;
}

TZahlungsEingabe eingabeAusAuftrag(const TZahlungsAuftrag& auftrag)
{
    TZahlungsEingabe e;
    e.art = bedingungsArt(auftrag.festerBetrag, auftrag.prozent);
    e.festerBetrag = auftrag.festerBetrag;
    e.prozent = auftrag.prozent;
    e.zahlungsdatum = auftrag.bezahltam > 0 ? ganzerTag(auftrag.bezahltam) : arbeitsTag();
    e.skontoAn = skontoAnfangs(auftrag);
    return e;
}

TZahlungsBetraege berechneZahlung(const TZahlungsAuftrag& auftrag, const TZahlungsEingabe& eingabe)
{
    TZahlungsBetraege b;
    // With that deadline of day 110, paying on day 110 keeps it and paying on day 111 misses it.
    const double tag = eingabe.zahlungsdatum > 0 ? ganzerTag(eingabe.zahlungsdatum) : arbeitsTag();
    b.frist = skontoFrist(auftrag);
    b.fristEingehalten = tag <= b.frist;
    b.art = eingabe.art != TBedingungsArt::Keine ? eingabe.art
                                                 : bedingungsArt(auftrag.festerBetrag, auftrag.prozent);
    b.bedingung = bedingungsBetrag(auftrag, eingabe);
    // Nothing is granted unless skontoAn is set. A discount applies only within the deadline, and
    // a surcharge only after it is missed. For example, 2% of 10000 cents paid in time gives
    // skonto 200 and 9800 before rundeKassenbetrag. A surcharge's bedingung is negative, so
    // subtracting it raises the final amount.
    const bool gewaehrt = eingabe.skontoAn && !(b.art == TBedingungsArt::Skonto && !b.fristEingehalten) &&
                          !(b.art == TBedingungsArt::Kredit && b.fristEingehalten);
    b.skonto = gewaehrt ? b.bedingung : 0;
    b.endbetrag = rundeKassenbetrag(auftrag.rechnungsbetrag - b.skonto + auftrag.mahngebuehr);
    // Earlier payments and this payment both reduce the rest.
    b.rest = b.endbetrag - auftrag.bezahlt - eingabe.zahlung;
    return b;
}

TCent ausgleichsBetrag(const TZahlungsAuftrag& auftrag, const TZahlungsEingabe& eingabe)
{
    // The rest with this payment set to zero is the amount that would settle the invoice now.
    TZahlungsEingabe ohneZahlung = eingabe;
    ohneZahlung.zahlung = 0;
    return berechneZahlung(auftrag, ohneZahlung).rest;
}

TZahlungsPruefung pruefeZahlung(TZahlungsWahl wahl, bool betragLeer, const TZahlungsBetraege& betraege,
                                TCent zahlung)
{
    if (wahl == TZahlungsWahl::Keine)
        return TZahlungsPruefung::KeineWahl;
    if (betragLeer) {
        // An empty amount passes only when nothing remains to be paid.
        return betraege.rest != 0 ? TZahlungsPruefung::BetragFehlt : TZahlungsPruefung::Ok;
    }
    // A payment is over when it exceeds the final amount in the invoice's direction.
    const bool ueber = betraege.endbetrag >= 0 ? zahlung > betraege.endbetrag : zahlung < betraege.endbetrag;
    if (ueber)
        return TZahlungsPruefung::UeberRechnungswert;
    // Bezahlt and Ausgleichen close the invoice, so they need the rest settled.
    const bool schliesst = wahl == TZahlungsWahl::Bezahlt || wahl == TZahlungsWahl::Ausgleichen;
    if (schliesst && !nichtsOffen(betraege.endbetrag, betraege.rest))
        return TZahlungsPruefung::RestOffen;
    return TZahlungsPruefung::Ok;
}

TCent erhoehtOffenenBetrag(const TZahlungsBetraege& betraege, TCent zahlung)
{
    const bool gegenRichtung = betraege.endbetrag >= 0 ? zahlung < 0 : zahlung > 0;
    // A payment against the invoice's direction returns its size, for example -300 on a positive
    // invoice gives 300. Otherwise it returns 0.
    return gegenRichtung ? std::abs(zahlung) : 0;
}

bool schliesstRechnung(const TZahlungsAuftrag& auftrag, const TZahlungsBuchung& buchung)
{
    // Teilbezahlt closes only if its own computed rest is settled, using the same adjustments
    // bucheZahlung makes.
    if (buchung.wahl == TZahlungsWahl::Bezahlt || buchung.wahl == TZahlungsWahl::Ausgleichen)
        return true;
    if (buchung.wahl != TZahlungsWahl::Teilbezahlt)
        return false;
    TZahlungsEingabe eingabe = buchung.eingabe;
    if (buchung.betragLeer)
        eingabe.zahlung = 0;
    if (buchung.bedingungenBehalten)
        eingabe.skontoAn = false;
    const TZahlungsBetraege b = berechneZahlung(auftrag, eingabe);
    return nichtsOffen(b.endbetrag, b.rest);
}

void bucheZahlung(TDBase& db, const TZahlungsAuftrag& auftrag, const TZahlungsBuchung& buchung)
{
    // The same adjustments as in schliesstRechnung, so both see the same amounts.
    TZahlungsEingabe eingabe = buchung.eingabe;
    if (buchung.betragLeer)
        eingabe.zahlung = 0;
    if (buchung.bedingungenBehalten)
        eingabe.skontoAn = false;
    const TZahlungsBetraege b = berechneZahlung(auftrag, eingabe);
    // The table keeps a counter-record's amounts as copied from its invoice.
    const double vorzeichen = auftrag.storno ? -1.0 : 1.0;
    // The discount is stored negated for counter-records, and as 0 when terms are off.
    const double skonto = eingabe.skontoAn ? vorzeichen * ausCent(b.skonto) : 0.0;

    // The row is written between creating the transaction and bestaetige.
    TTransaktion transaktion(db);
    const TAuftragsSummen summen = berechneAuftragsSummen(db, auftrag.id);
    TDatensatz zeile;
    zeile.setze(QStringLiteral("nKonto2"), buchung.konto);
    // Keeping the terms leaves skonto, skontoprozent and rechbetrag2 untouched.
    if (!buchung.bedingungenBehalten)
        zeile.setze(QStringLiteral("skonto"), skonto)
            .setze(QStringLiteral("skontoprozent"), eingabe.skontoAn ? eingabe.prozent : 0.0);
    // -1 marks the invoice closed, and 0 marks it open.
    zeile.setze(QStringLiteral("bezahlt"), schliesstRechnung(auftrag, buchung) ? -1 : 0);
    if (!buchung.betragLeer) {
        // davonBezahlt holds earlier payments plus this one, and is written only when an amount
        // was entered. For example, 1190 at a 19% header rate is stored as 1000 under net
        // accounting.
        double bezahlt = vorzeichen * ausCent(auftrag.bezahlt + eingabe.zahlung);
        // Older orders with a header rate keep the paid amount net under net accounting.
        if (auftrag.festeMwSt && nabrechnungstyp == 0)
            bezahlt = rundeBetrag(bezahlt / (1.0 + auftrag.festerSatz / 100.0), 4);
        zeile.setze(QStringLiteral("davonBezahlt"), bezahlt);
    }
    // A missing date is stored as 0, and a negative payment kind is stored as 0.
    zeile.setze(QStringLiteral("bezahltam"), buchung.bezahltam > 0 ? ganzerTag(buchung.bezahltam) : 0.0)
        .setze(QStringLiteral("bezahltwie"), qMax(0, buchung.bezahltwie))
        .setze(QStringLiteral("bezahltwo"), buchung.bezahltwo);
    if (!buchung.bedingungenBehalten)
        zeile.setze(QStringLiteral("rechbetrag2"), ausCent(bruttoNachSkonto(summen, skonto)));
    aendereZeile(db, QStringLiteral("auftrag"), QStringLiteral("id"), auftrag.id, zeile);
    transaktion.bestaetige();
}
