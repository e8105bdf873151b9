/*
 * Saves a shoeing protocol in one transaction and carries its effects over to the horse: the
 * last-shoeing date, the next shoeing date and the moved appointments. The next date is either the
 * day the user gave, at the chosen quarter hour, or computed from the protocol's date. The result
 * is 2 when an appointment for that next day was also created, and 1 otherwise.
 */
#include "hufprotokollSpeichernU.h"

#include "terminU.h"
#include "uBeschlag.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QDateTime>
#include <cmath>

double beginnDesTermins(TDBase& db, qint64 terminId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT beginn FROM termine WHERE id = ?1"), {terminId});
    return t->istEnde() ? 0 : t->feldAlsFloat("beginn");
}

int vorgewaehlteViertelstunde()
{
    const QTime zeit = jetzt().time();
    // Rounds down to the half hour as a quarter-hour index: 14:40 gives 56 + 2 = 58, that is
    // 14:30.
    return zeit.hour() * 4 + (zeit.minute() >= 30 ? 2 : 0);
}

int speichereHufprotokoll(TDBase& db, THufprotokollSpeichern& s)
{
    THufprotokoll& p = s.protokoll;
    // A protocol records one shoeing: without its day it would move the
    // horse's last shoeing to nowhere.
    if (p.datum <= 0)
        throw EFehler(formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Beschlag am")}));
    // Taken before writing, from the protocol as passed in, so only a new protocol gets linked to
    // its origin.
    const bool neu = p.id == 0;
    // A quarter index as a fraction of a day: 58 × 15 / 1440 is 870 minutes, 14:30.
    const double zeit = (s.viertelstunde >= 0 ? s.viertelstunde : vorgewaehlteViertelstunde()) * 15.0 / 1440.0;
    int ergebnis = 1;
    TTransaktion transaktion(db);
    schreibeHufprotokoll(db, p);
    if (neu)
        verknuepfeHufprotokoll(db, p, s.herkunft);
    double naechster = 0;
    if (s.naechsterTag > 0) {
        naechster = std::floor(s.naechsterTag) + zeit;
        p.naechsterTermin = naechster;
        if (!aendereDatensatz(db, QStringLiteral("verbindbeschlag"), QStringLiteral("id"), p.id,
                              TDatensatz().setze(QStringLiteral("naechstertermin"), naechster)))
            throw EFehler(db.letzterFehler());
    } else {
        // Without a chosen day the next shoeing is computed; a result of 0 leaves the appointments
        // unmoved.
        naechster = berechneNaechstenBeschlag(db, p.pferd, p.datum);
    }
    setzeLetztenBeschlag(db, p.pferd, p.datum);
    if (naechster > 0)
        verschiebeBeschlagTermine(db, p.pferd, naechster);
    // An appointment is created only for a day the user gave, never for a computed one.
    if (s.terminAnlegen && s.naechsterTag > 0) {
        speichereBeschlagsTermin(db, p.pferd, s.pferdName, std::floor(naechster), std::floor(naechster), zeit);
        ergebnis = 2;
    }
    transaktion.bestaetige();
    return ergebnis;
}
