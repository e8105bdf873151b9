/*
 * Saves a horse from the horse window (speicherePferd) or from the new-horse dialog
 * (speichereNeuesPferd). Each opens one TTransaktion and confirms it with bestaetige only after
 * every write. Input checks return their message before the transaction opens, so a rejected entry
 * writes nothing. Both functions add the shoeing series and a noon appointment when a next-shoeing
 * day is given, and both link a new horse to an owner through verbindeMitBesitzer.
 */
#include "pferdSpeichernU.h"

#include "pferdVerbindU.h"
#include "stallU.h"
#include "terminU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uNeueZeile.h"
#include "uStallZuordnung.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <cmath>

namespace {

// Shoeing appointments made here begin at noon.
constexpr double kMittag = 0.5;

QString leerMeldung(const char* feld, const char* wo)
{
    // Both the field and the place are translated before they go into the message.
    return formatiere(_("Das Feld < %s > darf beim %s nicht leer sein!"), {_(feld), _(wo)});
}

// The new horse's owner, whose name the horse then shows in its lists as
// the horse window's owner "+" writes it.
void verbindeMitBesitzer(TDBase& db, int pferdId, int besitzerId)
{
    speichereVerbindAuswahl(db, TVerbindModus::Besitzer, pferdId, besitzerId, {});
}

}  // namespace

TPferdGespeichert speicherePferd(TDBase& db, const TPferdFelder& felder, const TPferdFelder& geladen, int id, int fuerBesitzer,
                                 const std::optional<TPferdFelder>& gezeigt)
{
    // Checked before the transaction opens, so an empty name leaves the database untouched.
    if (felder.name.trimmed().isEmpty())
        return {0, formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Name")})};
    const bool neu = id == 0;
    TTransaktion transaktion(db);
    // An existing horse passes its loaded stable to schreibePferd; a new horse passes 0. The
    // returned id is used by every write that follows.
    id = schreibePferd(db, felder, id, neu ? 0 : geladen.idStall, gezeigt);
    // An unchanged date is not written again: the appointment keeps the time
    // it was given in the planner, and no second one is made for a past day.
    const double tag = felder.naechsterBeschlag;
    if (tag > 0) {
        // Whole days are compared, so a loaded 45000.0 and a new 45000.5 count as the same day,
        // and no new appointment is made.
        const bool tagNeu = neu || std::floor(tag) != std::floor(geladen.naechsterBeschlag);
        // The series is also rewritten when only the rhythm or the name changed, since both are
        // passed into it.
        if (tagNeu || felder.beschlagsrhythmus != geladen.beschlagsrhythmus || felder.name != geladen.name)
            speichereBeschlagsRhythmus(db, id, felder.name, felder.beschlagsrhythmus, tag);
        if (tagNeu)
            speichereBeschlagsTermin(db, id, felder.name, tag, tag, kMittag);
    }
    // Only a new horse is linked. An existing horse keeps its owners.
    if (neu && fuerBesitzer != 0)
        verbindeMitBesitzer(db, id, fuerBesitzer);
    transaktion.bestaetige();
    return {id, {}};
}

TNeuesPferdGespeichert speichereNeuesPferd(TDBase& db, const TNeuesPferd& d, int besitzerId)
{
    TNeuesPferdGespeichert ergebnis;
    // Both checks run before the transaction, so a missing name writes nothing.
    if (d.name.trimmed().isEmpty()) {
        ergebnis.fehler = leerMeldung("Name", "Pferd");
        return ergebnis;
    }
    if (d.mitStall && d.stallId == 0 && d.stallName.trimmed().isEmpty()) {
        ergebnis.fehler = leerMeldung("Name", "Stall");
        return ergebnis;
    }
    TTransaktion transaktion(db);
    TDatensatz pferd;
    pferd.setze(QStringLiteral("Name"), d.name)
        .setze(QStringLiteral("RassenIndex"), d.rassenIndex)
        .setze(QStringLiteral("rasse"), d.rasse)
        .setze(QStringLiteral("Alter"), d.alter)
        // The day the age refers to; without an age there is none.
        .setze(QStringLiteral("alteram"), d.alter > 0 ? tagesnummerAusDatum(heute()) : 0.0)
        .setze(QStringLiteral("Beschlagsrhythmus"), d.rhythmus)
        .setze(QStringLiteral("rhythmus"), d.rhythmusText)
        .setze(QStringLiteral("naechsterBeschlag"), d.naechsterTermin);
    // The new horse's id is what the series, the appointment and the links below refer to.
    ergebnis.pferdId = fuegeDatensatzEin(db, QStringLiteral("pferd"), QStringLiteral("id"), setzeErstellung(pferd));
    if (d.naechsterTermin > 0) {
        speichereBeschlagsRhythmus(db, ergebnis.pferdId, d.name, d.rhythmus, d.naechsterTermin);
        speichereBeschlagsTermin(db, ergebnis.pferdId, d.name, d.naechsterTermin, d.naechsterTermin, kMittag);
    }
    if (d.mitStall) {
        ergebnis.stallId = d.stallId;
        // A stable id of 0 means a new stable is built from the dialog's fields and inserted.
        if (ergebnis.stallId == 0) {
            TDatensatz stall;
            stall.setze(QStringLiteral("Name"), d.stallName)
                .setze(QStringLiteral("Strasse"), d.strasse)
                .setze(QStringLiteral("Land"), d.land)
                .setze(QStringLiteral("PLZ"), d.plz)
                .setze(QStringLiteral("Ort"), d.ort)
                .setze(QStringLiteral("Anrede"), d.anrede)
                .setze(QStringLiteral("Ansprechpartner"), d.ansprechpartner);
            ergebnis.stallId = fuegeDatensatzEin(db, QStringLiteral("stall"), QStringLiteral("id"), setzeErstellung(stall));
        }
        // The horse shows the stable it was put in.
        speichereStallZuordnung(db, ergebnis.pferdId, ergebnis.stallId);
    }
    // The stable is linked to the owner only when one was chosen or created.
    if (besitzerId != 0) {
        verbindeMitBesitzer(db, ergebnis.pferdId, besitzerId);
        if (ergebnis.stallId != 0)
            verbindeStallMitBesitzer(db, ergebnis.stallId, besitzerId);
    }
    transaktion.bestaetige();
    return ergebnis;
}
