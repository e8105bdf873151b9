/*
 * Loads an order's header and writes it back. ladeGespeichertenKopf reads one auftrag row into a
 * value; speichereAuftragsKopf turns a TAuftragsKopf into a column set through kopfZeile. When the
 * header as shown is given, it writes only the differences. It then recomputes the totals and
 * moves the order's appointments, all in one transaction after the lock check.
 * speichereAuftragsBemerkung writes the remark alone under the same lock. kopfZeile reads the
 * party's name from the database, so the address column always reflects the current customer or
 * supplier record.
 */
#include "auftragKopfU.h"

#include "LieferantU.h"
#include "auftragSummenU.h"
#include "auftragU.h"
#include "auftragsartU.h"
#include "besitzerU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uTranslate.h"

namespace {

// One minute as a fraction of a day, the unit of uhrzeit.
constexpr double kMinute = 1.0 / 1440.0;

// The order's own appointments (origin "vorgang" or, in older rows, "Vorg."),
// not those of a cash entry that carries the same number.
void verschiebeAuftragsTermin(TDBase& db, qint64 auftragId, const TAuftragsKopf& kopf)
{
    // An order without a date leaves its appointments untouched.
    if (kopf.termin <= 0)
        return;
    // Example: 90 minutes gives 90/1440 = 0.0625 of a day. No duration gives 30/1440 ≈ 0.0208.
    const double laenge = kopf.dauer > 0 ? kopf.dauer * kMinute : 30 * kMinute;
    const auto termine = db.oeffneAbfrage(
        QStringLiteral("SELECT id FROM termine WHERE nvorgang = ?1 AND lower(ursprung) IN ('vorgang', 'vorg.')"),
        {auftragId});
    // Every matching appointment is moved to the same day, starting at the order's time; only the
    // end time carries the length.
    for (; !termine->istEnde(); termine->naechster())
        aendereZeile(db, QStringLiteral("termine"), QStringLiteral("id"), termine->feldAlsInt64("id"),
                     TDatensatz()
                         .setze(QStringLiteral("beginn"), kopf.termin)
                         .setze(QStringLiteral("ende"), kopf.termin)
                         .setze(QStringLiteral("beginnzeit"), kopf.uhrzeit)
                         .setze(QStringLiteral("endezeit"), kopf.uhrzeit + laenge));
}

}  // namespace

std::optional<TGespeicherterKopf> ladeGespeichertenKopf(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT mwst, auftragsnr, rechnungsnr, bezeichnung, auftragstyp, besitzerindex, mitarbeiterindex, "
                       "termin, uhrzeit, waehrung, npreisstufe, arbeitsdauer, abgerechnet, nfibu, skontotage, "
                       "skontobetrag, skontoprozent, nkonto, belegnr, buchungstext, bemerkung, bezahltwie, "
                       "zahlungsart, geliefertam, versandart, lieferbedingung FROM auftrag WHERE id = ?1"),
        {auftragId});
    // An unknown id gives nullopt rather than an empty header.
    if (t->istEnde())
        return std::nullopt;
    TGespeicherterKopf k;
    k.mwst = t->feldAlsFloat("mwst");
    k.auftragsnr = t->feldAlsText("auftragsnr");
    k.rechnungsnr = t->feldAlsText("rechnungsnr");
    k.bezeichnung = t->feldAlsText("bezeichnung");
    k.auftragstyp = t->feldAlsInt("auftragstyp");
    k.besitzerindex = t->feldAlsInt64("besitzerindex");
    k.mitarbeiterindex = t->feldAlsInt("mitarbeiterindex");
    k.termin = t->feldAlsFloat("termin");
    k.uhrzeit = t->feldAlsFloat("uhrzeit");
    k.waehrung = t->feldAlsInt("waehrung");
    k.preisstufe = t->feldAlsText("npreisstufe");
    k.arbeitsdauer = t->feldAlsText("arbeitsdauer");
    k.abgerechnet = t->feldAlsInt("abgerechnet");
    k.nfibu = t->feldAlsInt("nfibu");
    k.skontotage = t->feldAlsInt("skontotage");
    k.skontobetrag = t->feldAlsFloat("skontobetrag");
    k.skontoprozent = t->feldAlsFloat("skontoprozent");
    k.konto = t->feldAlsInt("nkonto");
    k.belegnr = t->feldAlsText("belegnr");
    k.buchungstext = t->feldAlsText("buchungstext");
    k.bemerkung = t->feldAlsText("bemerkung");
    k.bezahltwie = t->feldAlsInt("bezahltwie");
    k.zahlungsart = t->feldAlsText("zahlungsart");
    k.geliefertam = t->feldAlsFloat("geliefertam");
    k.versandart = t->feldAlsText("versandart");
    k.lieferbedingung = t->feldAlsText("lieferbedingung");
    return k;
}

QString auftragsAdresse(TDBase& db, qint64 besitzerindex, bool lieferant)
{
    // The index is narrowed to int for both lookups. A supplier order reads the supplier's name;
    // any other order reads the customer's name.
    return lieferant ? holeLieferantName(db, int(besitzerindex)) : holeBesitzerName(db, int(besitzerindex), 2);
}

namespace {

// Builds the full column set of a header. The terms are set only when chosen. A delivery date of 0
// becomes NULL. The invoice number is set only when present. The address is read fresh from the
// party the type points to.
TDatensatz kopfZeile(TDBase& db, const TAuftragsKopf& kopf)
{
    TDatensatz zeile;
    zeile.setze(QStringLiteral("Auftragstyp"), kopf.auftragstyp)
        .setze(QStringLiteral("sAuftyp"), kopf.typText)
        .setze(QStringLiteral("auftragsnr"), kopf.auftragsnr)
        .setze(QStringLiteral("bezeichnung"), kopf.bezeichnung)
        .setze(QStringLiteral("besitzerindex"), kopf.besitzerindex)
        .setze(QStringLiteral("mitarbeiterindex"), kopf.mitarbeiterindex)
        .setze(QStringLiteral("termin"), kopf.termin)
        .setze(QStringLiteral("uhrzeit"), kopf.uhrzeit)
        .setze(QStringLiteral("npreisstufe"), kopf.preisstufe)
        .setze(QStringLiteral("bezahltwie"), kopf.bezahltwie);
    if (kopf.bedingung)
        zeile.setze(QStringLiteral("zahlungsart"), kopf.bedingung->text)
            .setze(QStringLiteral("skontotage"), kopf.bedingung->tage)
            .setze(QStringLiteral("skontobetrag"), kopf.bedingung->betrag)
            .setze(QStringLiteral("skontoprozent"), kopf.bedingung->prozent)
            .setze(QStringLiteral("skontotext"), kopf.bedingung->rechText);
    zeile.setze(QStringLiteral("geliefertam"), kopf.geliefertam > 0 ? QVariant(kopf.geliefertam) : QVariant())
        .setze(QStringLiteral("versandart"), kopf.versandart)
        .setze(QStringLiteral("lieferbedingung"), kopf.lieferbedingung);
    if (kopf.rechnungsnr)
        zeile.setze(QStringLiteral("rechnungsnr"), *kopf.rechnungsnr);
    const bool lieferant = istLieferantenBestellung(db, kopf.auftragstyp);
    zeile.setze(QStringLiteral("belegnr"), kopf.belegnr)
        .setze(QStringLiteral("buchungstext"), kopf.buchungstext)
        .setze(QStringLiteral("bemerkung"), kopf.bemerkung)
        .setze(QStringLiteral("adresse"), auftragsAdresse(db, kopf.besitzerindex, lieferant))
        .setze(QStringLiteral("nkonto"), kopf.konto);
    return zeile;
}

}  // namespace

void speichereAuftragsKopf(TDBase& db, qint64 auftragId, const TAuftragsKopf& kopf, bool trotzSperre,
                           const TAuftragsKopf* angezeigt)
{
    // The lock is checked before any write, so a refused save changes nothing.
    if (!trotzSperre && istAuftragGesperrt(db, auftragId))
        throw EFehler(_("Der Vorgang ist abgerechnet oder gebucht und kann nicht mehr geändert werden."));
    TDatensatz zeile = kopfZeile(db, kopf);
    // Both sides are built by kopfZeile with the same database. The address therefore differs, and
    // is written, only when the party or type changed.
    if (angezeigt) zeile = nurGeaenderte(kopfZeile(db, *angezeigt), zeile);

    // The update, totals and appointment move share one transaction. bestaetige is reached only
    // when none of them threw.
    TTransaktion transaktion(db);
    aendereZeile(db, QStringLiteral("auftrag"), QStringLiteral("id"), auftragId, zeile);
    // Runs after the update so the totals are computed on the row as just written.
    speichereAuftragsSummen(db, auftragId, true);
    // The appointment follows the order's date, time and length as stored
    // now; untouched here, it stays where the planner put it.
    if (!angezeigt || angezeigt->termin != kopf.termin || angezeigt->uhrzeit != kopf.uhrzeit ||
        angezeigt->dauer != kopf.dauer) {
        // The date and time are reread from the stored row. When only the length changed, the
        // appointment keeps a date the planner set meanwhile and changes only its end.
        TAuftragsKopf termin = kopf;
        const auto t = db.oeffneAbfrage(QStringLiteral("SELECT termin, uhrzeit FROM auftrag WHERE id = ?1"), {auftragId});
        if (!t->istEnde()) {
            termin.termin = t->feldAlsFloat("termin");
            termin.uhrzeit = t->feldAlsFloat("uhrzeit");
        }
        verschiebeAuftragsTermin(db, auftragId, termin);
    }
    transaktion.bestaetige();
}

void speichereAuftragsBemerkung(TDBase& db, qint64 auftragId, const QString& bemerkung, bool trotzSperre)
{
    // The remark uses the same lock but writes outside a transaction and leaves the totals and
    // appointments alone.
    if (!trotzSperre && istAuftragGesperrt(db, auftragId))
        throw EFehler(_("Der Vorgang ist abgerechnet oder gebucht und kann nicht mehr geändert werden."));
    TDatensatz zeile;
    zeile.setze(QStringLiteral("bemerkung"), bemerkung);
    aendereZeile(db, QStringLiteral("auftrag"), QStringLiteral("id"), auftragId, zeile);
}
