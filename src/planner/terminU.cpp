// The appointment services. Times of day are stored as fractions of a day
// and computed here in whole minutes, so 08:00 is always 480 / 1440.
#include "terminU.h"

#include "pferdU.h"
#include "planerLinkU.h"
#include "uBeschlag.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uNeueZeile.h"
#include "uPferdLink.h"
#include "uTerminListe.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <cmath>


namespace {

// 1439, the last minute of the day: every stored time of day is capped here, so "24:00" or an end
// past midnight is written as 23:59 and the fraction stays below one whole day.
constexpr int nLetzteMinute = 23 * 60 + 59;

const QString sTermine = QStringLiteral("termine");
const QString sTermineR = QStringLiteral("termineR");

// Turns minutes into a fraction of a day after the cap: 480 gives 480 / 1440 = 1/3 (08:00), while
// 1500 gives 1439 / 1440 (23:59).
double zeitAusMinuten(int minuten)
{
    return std::min(minuten, nLetzteMinute) / 1440.0;
}

// The length of a planner row in minutes; 15 when nzeiteinheit is zero or negative, so slot
// arithmetic never multiplies by zero.
int planerEinheit()
{
    return nzeiteinheit > 0 ? nzeiteinheit : 15;
}

} // namespace

// Reads the hour from characters 0–1 and the minute from 3–4; the separator itself is not checked.
// "08:30" gives 510, "24:00" gives 1440, "24:15" throws, and "8:30" throws too, since "8:" is no
// number.
int minutenAusUhrzeit(const QString& text)
{
    bool stundeOk = false, minuteOk = false;
    const int stunde = text.mid(0, 2).toInt(&stundeOk);
    const int minute = text.mid(3, 2).toInt(&minuteOk);
    if (!stundeOk || !minuteOk || stunde < 0 || stunde > 24 ||
        minute < 0 || minute > 59 || (stunde == 24 && minute != 0))
        throw EConvertError(keineGueltigeUhrzeitMeldung(text));
    return stunde * 60 + minute;
}

int erzeugeTermin(TDBase& db, int vorgangId, int pferdId, int mitarbeiterId, int kundeId, double datum,
                  const QString& ursprung, const QString& linkText, const QString& kundenName,
                  const QString& pferdeText, const QString& startZeit, int dauerIndex)
{
    // A blank or whitespace-only start time means no time: beginnzeit and endezeit are both
    // written as 0, which the day lists treat as an appointment without a time.
    const bool mitZeit = !startZeit.trimmed().isEmpty();
    const int beginn = mitZeit ? minutenAusUhrzeit(startZeit.trimmed()) : 0;
    // Entry i of the duration list is (i + 1) × 15 minutes; entry 0 writes no
    // end, which the planner shows as half an hour.
    const bool mitEnde = mitZeit && dauerIndex > 0;
    // Computed even when no end is written; for example "09:00" with index 3 gives 540 + 60 = 600
    // (10:00), and "23:30" with index 3 gives 1530, which zeitAusMinuten caps at 23:59.
    const int ende = beginn + 15 * (dauerIndex + 1);

    // Only the link's caption is escaped; the origin goes translated into the visible prefix and
    // untranslated into herkunftsLink.
    const QString thema = _(ursprung) + QStringLiteral(" => ") + herkunftsLink(ursprung, vorgangId, linkText.toHtmlEscaped());
    const QString bemerkung = _("Kunde") + QStringLiteral(" => ") +
                              planerLink({TPlanerLink::Kunde, kundeId}, kundenName.toHtmlEscaped()) +
                              QStringLiteral("<br>") + _("Pferd(e)") + QStringLiteral(" => ") + pferdeText;
    TDatensatz zeile;
    // Begin and end lie on the same day, so the appointment never spans several days.
    zeile.setze(QStringLiteral("ursprung"), ursprung)
        .setze(QStringLiteral("nPferd"), pferdId)
        .setze(QStringLiteral("nVorgang"), vorgangId)
        .setze(QStringLiteral("Thema"), thema)
        .setze(QStringLiteral("Bemerkung"), bemerkung)
        .setze(QStringLiteral("beginn"), datum)
        .setze(QStringLiteral("ende"), datum)
        .setze(QStringLiteral("beginnzeit"), mitZeit ? zeitAusMinuten(beginn) : 0.0)
        .setze(QStringLiteral("endezeit"), mitEnde ? zeitAusMinuten(ende) : 0.0)
        .setze(QStringLiteral("nMitarbeiter"), mitarbeiterId);
    return fuegeDatensatzEin(db, sTermine, sIdSpalte, setzeErstellung(zeile));
}

double beschlagsWochenanfang()
{
    return wochenanfang(tagesnummerAusDatum(heute()));
}

// A negative slot counts as slot 0; with 15-minute rows, slot 34 gives 510 minutes (08:30), and
// slot 96 gives 1440, capped at 23:59.
double slotZuUhrzeit(int slot)
{
    return zeitAusMinuten(std::max(0, slot) * planerEinheit());
}

TVerschiebung verschiebeTermin(TDBase& db, const TPlanerZustand& zustand, int terminId, int ersterSlot, int endSlot, int position)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT ursprung, nvorgang, npferd FROM termine WHERE (id = ?)"),
                                        {terminId});
    // Nothing is written when the appointment no longer exists.
    if (t->istEnde())
        return TVerschiebung::Keine;
    // In the day view the position is ignored; in the week view a position outside 0..6 yields no
    // day and nothing is written.
    const std::optional<double> gewaehlt = zustand.tagAn(position);
    if (!gewaehlt)
        return TVerschiebung::Keine;
    const double tag = *gewaehlt;
    const int einheit = planerEinheit();
    const int beginnMinuten = std::max(0, ersterSlot) * einheit;
    int endeMinuten = std::max(0, endSlot) * einheit;
    // A drop onto a single row still gives one row of length: with 15-minute rows, slots 32 to 32
    // become 08:00–08:15.
    if (endeMinuten == beginnMinuten)
        endeMinuten = beginnMinuten + einheit;
    const double beginn = zeitAusMinuten(beginnMinuten);
    const double ende = zeitAusMinuten(endeMinuten);

    // The appointment and the record it came from are written inside one transaction and confirmed
    // together at the end.
    TTransaktion transaktion(db);
    schreibeAenderung(db, sTermine, sIdSpalte, terminId,
                      TDatensatz()
                          .setze(QStringLiteral("beginn"), tag)
                          .setze(QStringLiteral("ende"), tag)
                          .setze(QStringLiteral("beginnzeit"), beginn)
                          .setze(QStringLiteral("endezeit"), ende));
    TVerschiebung ergebnis = TVerschiebung::Verschoben;
    // Compared trimmed and in lower case, so "Vorg.", " vorg. " and "VORGANG" all count as an
    // order's appointment.
    const QString ursprung = t->feldAlsText("ursprung").trimmed().toLower();
    const int vorgang = t->feldAlsInt("nvorgang");
    if (ursprung == QLatin1String("pferd")) {
        // A shoeing moved back before this week does not change the horse.
        if (tag >= beschlagsWochenanfang())
            setzeNaechstenBeschlag(db, t->feldAlsInt("npferd"), tag);
    } else if (ursprung == QLatin1String("vorgang") || ursprung == QLatin1String("vorg.")) {
        // The appointment has already moved; a refusing order only changes the reported result.
        if (!uebertrageTerminAufVorgang(db, vorgang, tag, beginn))
            ergebnis = TVerschiebung::VorgangGesperrt;
    } else if (ursprung == QLatin1String("kasse")) {
        // For a cash entry, nvorgang holds the cash entry's id. The working minutes come from the
        // capped times: 23:00 to 25:00 (1380 to 1500) gives 1439 − 1380 = 59.
        aendereFallsVorhanden(db, QStringLiteral("kasse"), sIdSpalte, vorgang,
                              TDatensatz()
                                  .setze(QStringLiteral("termin"), tag)
                                  .setze(QStringLiteral("uhrzeit"), beginn)
                                  .setze(QStringLiteral("arbeitsdauer"),
                                         std::min(endeMinuten, nLetzteMinute) - std::min(beginnMinuten, nLetzteMinute)));
    }
    transaktion.bestaetige();
    return ergebnis;
}

bool uebertrageTerminAufVorgang(TDBase& db, int vorgangId, double tag, double uhrzeit, std::optional<int> mitarbeiter)
{
    // A billed or posted order is a document that went out: its date stays.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT ifnull(abgerechnet, 0) <> 0 OR ifnull(nfibu, 0) <> 0 AS gesperrt, termin, uhrzeit "
                       "FROM auftrag WHERE id = ?"),
        {vorgangId});
    // An order that no longer exists counts as followed: true, and nothing is written.
    if (t->istEnde())
        return true;
    if (t->feldAlsInt("gesperrt") != 0) {
        // Kept as it is; worth a word only when the appointment differs.
        const auto minute = [](double zeit) { return std::lround(zeit * 1440); };
        // Days are compared as whole days and times as rounded minutes, so fractions that differ
        // only in their last bits still count as equal and raise no warning.
        return std::floor(t->feldAlsFloat("termin")) == std::floor(tag) &&
               minute(t->feldAlsFloat("uhrzeit")) == minute(uhrzeit);
    }
    TDatensatz zeile;
    zeile.setze(QStringLiteral("termin"), tag).setze(QStringLiteral("uhrzeit"), uhrzeit);
    // The staff member is written only when given; verschiebeTermin passes none, so dragging keeps
    // the order's staff member.
    if (mitarbeiter)
        zeile.setze(QStringLiteral("mitarbeiterindex"), *mitarbeiter);
    schreibeAenderung(db, QStringLiteral("auftrag"), sIdSpalte, vorgangId, zeile);
    return true;
}

void loescheTermin(TDBase& db, int terminId)
{
    db.fuehreSqlAus(QStringLiteral("DELETE FROM termine WHERE id=%1").arg(terminId));
}

void loescheTerminSerie(TDBase& db, int serienId)
{
    db.fuehreSqlAus(QStringLiteral("DELETE FROM termineR WHERE id=%1").arg(serienId));
}

bool speichereBeschlagsRhythmus(TDBase& db, int pferdId, const QString& pferdName, int rhythmusNid, double start)
{
    // A rhythm counts only when its id is positive and holeRhythmusTage reports more than zero
    // days for it.
    const bool mitRhythmus = rhythmusNid > 0 && holeRhythmusTage(db, rhythmusNid) > 0;
    TTransaktion transaktion(db, TTransaktion::Teil);
    // Of several live shoeing series of the horse, only the one with the lowest id is updated; the
    // others stay as they are.
    const auto vorhanden = db.oeffneAbfrage(
        QStringLiteral("SELECT id FROM termineR WHERE (nPferd = ?) AND (lower(ursprung) = 'pferd') "
                       "AND (ifnull(papierkorb, 0) = 0) ORDER BY id LIMIT 1"),
        {pferdId});
    if (!mitRhythmus) {
        // The series is kept, but with rhythm 0, which the day lists' rhythm case skips, so it no
        // longer shows on any day.
        if (!vorhanden->istEnde())
            schreibeAenderung(db, sTermineR, sIdSpalte, vorhanden->feldAlsInt64("id"),
                              TDatensatz().setze(QStringLiteral("rhythmus"), 0));
        transaktion.bestaetige();
        return false;
    }
    TDatensatz zeile;
    zeile.setze(QStringLiteral("ursprung"), QStringLiteral("pferd"))
        .setze(QStringLiteral("npferd"), pferdId)
        .setze(QStringLiteral("thema"), _("Beschl.Rh") + QLatin1Char(' ') + pferdLink(pferdId, pferdName))
        .setze(QStringLiteral("typ"), 1)
        .setze(QStringLiteral("zeitpunkt"), start)
        .setze(QStringLiteral("rhythmus"), rhythmusNid);
    bool eingefuegt = false;
    if (vorhanden->istEnde()) {
        fuegeDatensatzEin(db, sTermineR, sIdSpalte, setzeErstellung(zeile));
        eingefuegt = true;
    } else {
        // The update writes the same columns as the insert, subject included, so the link follows
        // a renamed horse.
        schreibeAenderung(db, sTermineR, sIdSpalte, vorhanden->feldAlsInt64("id"), zeile);
    }
    transaktion.bestaetige();
    return eingefuegt;
}

int speichereBeschlagsTermin(TDBase& db, int pferdId, const QString& pferdName, double ersterTag, double letzterTag,
                             double zeit)
{
    // From this week's Monday 00:00, so the appointment of this week is found
    // on every day of the week and no second one is made.
    const double montag = beschlagsWochenanfang();
    // The time is rounded to whole minutes so the end is exactly 30 minutes later: 0.5 (12:00)
    // gives 720, and an end of 750 (12:30).
    const int beginnMinuten = int(std::lround(zeit * 1440));
    TTransaktion transaktion(db, TTransaktion::Teil);
    // Ordered by begin, then id: the earliest shoeing from this Monday on is reused, and any later
    // ones stay untouched.
    const auto vorhanden = db.oeffneAbfrage(
        QStringLiteral("SELECT id FROM termine WHERE (nPferd = ?) AND (lower(ursprung) = 'pferd') AND (beginn >= ?) "
                       "AND (ifnull(papierkorb, 0) = 0) ORDER BY beginn, id LIMIT 1"),
        {pferdId, montag});
    TDatensatz zeile;
    zeile.setze(QStringLiteral("ursprung"), QStringLiteral("pferd"))
        .setze(QStringLiteral("npferd"), pferdId)
        .setze(QStringLiteral("thema"), _("Beschlag") + QLatin1Char(' ') + pferdLink(pferdId, pferdName))
        .setze(QStringLiteral("beginn"), ersterTag)
        .setze(QStringLiteral("ende"), letzterTag)
        .setze(QStringLiteral("beginnzeit"), zeit)
        .setze(QStringLiteral("endezeit"), zeitAusMinuten(beginnMinuten + 30));
    int id = 0;
    if (vorhanden->istEnde()) {
        id = fuegeDatensatzEin(db, sTermine, sIdSpalte, setzeErstellung(zeile));
    } else {
        // The existing row keeps its id, which is returned just as a new row's id would be.
        id = vorhanden->feldAlsInt("id");
        schreibeAenderung(db, sTermine, sIdSpalte, id, zeile);
    }
    transaktion.bestaetige();
    return id;
}
