// The free-slot search. Slot s (1 … 96) is the quarter hour that begins
// (s − 1) × 15 minutes after midnight; times are compared in whole minutes,
// so stored fractions of a day that differ in their last bits still meet.
// Every blocking appointment ends after the slot tested, and the next slot
// tested is the first one at or after that end, so the search always moves
// forward and ends.
#include "terminU.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFarben.h"
#include "uFormat.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <cmath>

namespace {

constexpr int nLetzterSlot = 96;
constexpr int nMinutenJeSlot = 15;
constexpr int nTagesschluss = 23 * 60 + 30;  // an appointment ending then leaves nothing free

int slotAbMinute(int minuten)
{
    return minuten / nMinutenJeSlot + 1;
}

int ersterSlot(TDBase& db, double tag)
{
    const QDateTime jetztZeit = jetzt();
    if (tag == tagesnummerAusDatum(jetztZeit.date())) {
        // The half hour begun, then the quarter hour after it.
        const QTime uhr = jetztZeit.time();
        const int slot = std::min(slotAbMinute(uhr.hour() * 60 + (uhr.minute() >= 30 ? 30 : 0)), nLetzterSlot);
        return slot + 1;
    }
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM settingsplaner"));
    const int aktivVon = t->istEnde() ? 0 : t->feldAlsInt("naktivvon");
    return aktivVon > 0 ? aktivVon + 1 : 1;
}

QString keinTerminFrei(double tag)
{
    return QStringLiteral("<font color=\"#") + farbeZuHex(clRed) + QStringLiteral("\" size=\"8\"><b>") +
           _("An diesem Tag (%1) ist kein Termin mehr frei!").arg(datumZuText(tag)) +
           QStringLiteral("</b></font><br><hr>");
}

} // namespace

int findeFreienTermin(TDBase& db, QString& konflikt, QString& html, double tag)
{
    konflikt.clear();
    const double erster = std::floor(tag);
    int slot = std::min(ersterSlot(db, erster), nLetzterSlot);
    if (slot == nLetzterSlot)
        return slot;
    // The end of an appointment: its end time, or 30 minutes after its begin
    // when it has none (or one that is not after its begin).
    const QString endeMinuten = QStringLiteral(
        "CAST(round(CASE WHEN ifnull(endezeit, 0) > beginnzeit THEN endezeit ELSE beginnzeit + 30.0 / 1440 END "
        "* 1440) AS INTEGER)");
    const QString sql =
        QStringLiteral("SELECT beginnzeit, thema, ") + endeMinuten +
        QStringLiteral(" AS endeMinuten FROM termine WHERE beginn >= ?1 AND beginn < ?2 "
                       "AND (ifnull(papierkorb, 0) = 0) AND (beginnzeit > 0) "
                       "AND CAST(round(beginnzeit * 1440) AS INTEGER) <= ?3 AND ") +
        endeMinuten + QStringLiteral(" > ?3 ORDER BY endeMinuten DESC LIMIT 1");
    for (;;) {
        const int minute = (slot - 1) * nMinutenJeSlot;
        const auto t = db.oeffneAbfrage(sql, {erster, erster + 1, minute});
        if (t->istEnde())
            return slot;
        const int ende = t->feldAlsInt("endeMinuten");
        konflikt = _("Es findet bereits ein Termin statt:") + QLatin1Char(' ') + _("von") + QLatin1Char(' ') +
                   zeitZuText(t->feldAlsFloat("beginnzeit")) + QLatin1Char(' ') + _("bis") + QLatin1Char(' ') +
                   zeitZuText(ende / 1440.0) + QStringLiteral("\r\r") + _("Thema") + QStringLiteral(": ") +
                   htmlZuZeile(t->feldAlsText("thema"));
        if (ende >= nTagesschluss) {
            html = keinTerminFrei(erster);
            return -1;
        }
        slot = slotAbMinute(ende + nMinutenJeSlot - 1);
    }
}
