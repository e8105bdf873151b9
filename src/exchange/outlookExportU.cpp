/*
 * Exports appointments and customers that were not exported before: appointments into an iCalendar
 * text built with libical, customers into vCard text built line by line. Both exports and both
 * counters choose their rows with the same kNeu condition, so a count shown before an export
 * matches what is written. Each export builds its whole file in memory and collects the ids it
 * wrote. markiereUndSchreibe then sets msoutlook in a transaction and writes the file, and the
 * transaction commits only after the write, so a failed export leaves every row unmarked.
 */
#include "outlookExportU.h"

#include "kalenderZoneU.h"
#include "uAllgemein.h"
#include "uDateien.h"
#include "uDateiFehler.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "vCardU.h"

#include <QDate>
#include <QTimeZone>

#include <libical/ical.h>

namespace {

// NULL is tested alongside 0 because a row that was never touched may hold no value in msoutlook
// at all.
const QString kNeu = QStringLiteral("((msoutlook = 0) OR (msoutlook IS NULL))");

struct TTerminFilter {
    QString sql;
    QVariantList parameter;
};

// With a month, both bounds are day numbers. For March 2024 the filter keeps rows with beginn on
// or after 1 March and ende before 1 April, so an appointment ending on 31 March is included.
// addMonths(1) takes December over into January of the next year.
TTerminFilter terminFilter(std::optional<TExportMonat> monat)
{
    TTerminFilter f{QStringLiteral(" FROM termine WHERE ") + kNeu, {}};
    if (monat) {
        const QDate erster(monat->jahr, monat->monat, 1);
        f.sql += QStringLiteral(" AND (beginn >= ?) AND (ende < ?)");
        f.parameter << tagesnummerAusDatum(erster) << tagesnummerAusDatum(erster.addMonths(1));
    }
    return f;
}

// The computer's id keeps the UIDs of different computers apart; a fixed text is used when that id
// is empty.
QString uidSuffix()
{
    return QLatin1Char('@') + (sRechnerID.isEmpty() ? QStringLiteral("tarnisel") : sRechnerID);
}

// Writes the bytes atomically; false with the reason in fehler.
bool schreibeDatei(const QString& pfad, const QByteArray& inhalt, QString& fehler)
{
    TSchreibFehler grund;
    if (schreibeDateiAtomar(pfad, inhalt, &grund)) return true;
    fehler = dateiFehlerText(dateiNichtGeschrieben(pfad), grund);
    return false;
}

// Marks the rows and writes the file: the marks commit only after the file.
TOutlookExportErgebnis markiereUndSchreibe(TDBase& db, const QString& tabelle, const QList<qint64>& ids,
                                          const QString& pfad, const QByteArray& inhalt)
{
    TOutlookExportErgebnis ergebnis;
    // The UPDATEs run first and the file is written while the transaction is still open. If the
    // write fails or the SQL throws EFehler, everything is rolled back, and geschrieben stays 0.
    TTransaktion transaktion(db);
    try {
        // The ids are integers read from the database, and the callers in this file pass literal
        // table names, so the formatted statement holds no outside text.
        for (const qint64 id : ids)
            db.fuehreSqlAus(
                QStringLiteral("UPDATE %1 SET msoutlook=1 WHERE id=%2").arg(tabelle, QString::number(id)));
        if (!schreibeDatei(pfad, inhalt, ergebnis.fehler)) {
            transaktion.verwerfe();
            return ergebnis;
        }
        transaktion.bestaetige();
    } catch (const EFehler& e) {
        transaktion.verwerfe();
        ergebnis.fehler = e.meldung();
        return ergebnis;
    }
    ergebnis.geschrieben = int(ids.size());
    return ergebnis;
}

// Copies the wall-clock fields only, to whole seconds. With a null zone the result is a floating
// time, which fuegeZeitHinzu then tags with a TZID parameter; is_date 0 always makes it a
// date-time.
icaltimetype icalZeit(const QDateTime& zeit, icaltimezone* zone)
{
    icaltimetype t = icaltime_null_time();
    t.year = zeit.date().year();
    t.month = zeit.date().month();
    t.day = zeit.date().day();
    t.hour = zeit.time().hour();
    t.minute = zeit.time().minute();
    t.second = zeit.time().second();
    t.is_date = 0;
    t.zone = zone;
    return t;
}

// Builds one STANDARD or DAYLIGHT part per rule, with its onset as floating local time, its
// offsets in seconds, and its abbreviation and RRULE only when they are set. The caller owns the
// component until it is added to the calendar.
icalcomponent* vtimezone(const TKalenderZone& zone)
{
    icalcomponent* vtz = icalcomponent_new(ICAL_VTIMEZONE_COMPONENT);
    icalcomponent_add_property(vtz, icalproperty_new_tzid(zone.tzid.constData()));
    for (const TZonenRegel& r : zone.regeln) {
        icalcomponent* teil = icalcomponent_new(r.sommerzeit ? ICAL_XDAYLIGHT_COMPONENT : ICAL_XSTANDARD_COMPONENT);
        icalcomponent_add_property(teil, icalproperty_new_dtstart(icalZeit(r.beginn, nullptr)));
        icalcomponent_add_property(teil, icalproperty_new_tzoffsetfrom(r.vonSekunden));
        icalcomponent_add_property(teil, icalproperty_new_tzoffsetto(r.nachSekunden));
        if (!r.kuerzel.isEmpty())
            icalcomponent_add_property(teil, icalproperty_new_tzname(r.kuerzel.toUtf8().constData()));
        if (!r.wiederholung.isEmpty())
            icalcomponent_add_property(
                teil, icalproperty_new_rrule(icalrecurrencetype_from_string(r.wiederholung.toLatin1().constData())));
        icalcomponent_add_component(vtz, teil);
    }
    return vtz;
}

// Adds DTSTART or DTEND: the wall-clock time with the zone's TZID while its
// rules hold, else the same moment in UTC.
void fuegeZeitHinzu(icalcomponent* termin, icalproperty* (*neu)(icaltimetype), const QDateTime& lokal,
                    const TKalenderZone& zone)
{
    // This is decided per date, so one appointment can carry a TZID while another, on a day the
    // rules do not reach, goes out in UTC.
    if (zone.gilt(lokal.date())) {
        icalproperty* eigenschaft = neu(icalZeit(lokal, nullptr));
        icalproperty_add_parameter(eigenschaft, icalparameter_new_tzid(zone.tzid.constData()));
        icalcomponent_add_property(termin, eigenschaft);
        return;
    }
    // The stored time is labelled UTC but is really wall-clock time; it is read again as a time in
    // the zone and only then converted to UTC.
    const QDateTime utc = QDateTime(lokal.date(), lokal.time(), zone.zone).toUTC();
    icalcomponent_add_property(termin, neu(icalZeit(utc, icaltimezone_get_utc_timezone())));
}

}  // namespace

int zaehleNeueTermine(TDBase& db, std::optional<TExportMonat> monat)
{
    const TTerminFilter f = terminFilter(monat);
    return db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS anzahl") + f.sql, f.parameter)->feldAlsInt("anzahl");
}

int zaehleNeueKontakte(TDBase& db)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS anzahl FROM besitzer WHERE id <> 0 AND ") + kNeu)
        ->feldAlsInt("anzahl");
}

TOutlookExportErgebnis exportiereTermine(TDBase& db, const QString& pfad, std::optional<TExportMonat> monat)
{
    // The rules are those of the current year. When the zone has no tzid, no VTIMEZONE is added.
    const TKalenderZone zone = kalenderZone(QTimeZone::systemTimeZone(), jetzt().date().year());
    icalcomponent* kalender = icalcomponent_vanew(
        ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
        icalproperty_new_prodid("-//Tarnisel//Hufschmied-Büro//DE"), icalproperty_new_calscale("GREGORIAN"),
        nullptr);
    if (!zone.tzid.isEmpty())
        icalcomponent_add_component(kalender, vtimezone(zone));

    const QDateTime stempel = jetzt().toUTC();
    // A single DTSTAMP is used for every event. Its zone is set to UTC afterwards because icalZeit
    // was given no zone.
    icaltimetype dtstamp = icalZeit(stempel, nullptr);
    dtstamp.zone = icaltimezone_get_utc_timezone();

    TOutlookExportErgebnis ergebnis;
    QList<qint64> ids;
    const TTerminFilter f = terminFilter(monat);
    // Ordering by day, time and id gives the events the same order each time the file is written.
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT id, thema, ort, beginn, beginnzeit, ende, endezeit") + f.sql +
                 QStringLiteral(" ORDER BY beginn, beginnzeit, id"),
             f.parameter);
         !t->istEnde(); t->naechster()) {
        // Wall-clock times, held as UTC so that none falls into the hour the clocks skip.
        const QDateTime beginn(datumAusTagesnummer(t->feldAlsFloat("beginn")),
                               zeitAusTagesnummer(t->feldAlsFloat("beginnzeit")), QTimeZone::utc());
        const QDateTime ende(datumAusTagesnummer(t->feldAlsFloat("ende")),
                             zeitAusTagesnummer(t->feldAlsFloat("endezeit")), QTimeZone::utc());
        // A skipped appointment is not added to ids, so it stays unmarked and is offered, and
        // counted as skipped, again on the next export.
        if (ende < beginn) {
            ++ergebnis.uebersprungen;
            continue;
        }
        const qint64 id = t->feldAlsInt64("id");
        // Gives a UID such as "termine-42@" followed by the computer's id, the same on every
        // export of that row.
        const QByteArray uid = (QStringLiteral("termine-") + QString::number(id) + uidSuffix()).toUtf8();
        icalcomponent* termin = icalcomponent_vanew(
            ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()), icalproperty_new_dtstamp(dtstamp),
            nullptr);
        fuegeZeitHinzu(termin, icalproperty_new_dtstart, beginn, zone);
        fuegeZeitHinzu(termin, icalproperty_new_dtend, ende, zone);
        icalcomponent_add_property(termin, icalproperty_new_summary(htmlZuZeile(t->feldAlsText("thema")).toUtf8().constData()));
        if (const QString ort = t->feldAlsText("ort"); !ort.isEmpty())
            icalcomponent_add_property(termin, icalproperty_new_location(ort.toUtf8().constData()));
        icalcomponent_add_component(kalender, termin);
        ids << id;
    }
    // The _r variant returns a buffer the caller must free, so the text is copied first. Freeing
    // the calendar also frees every event and the VTIMEZONE added to it.
    char* text = icalcomponent_as_ical_string_r(kalender);
    const QByteArray inhalt(text);
    icalmemory_free_buffer(text);
    icalcomponent_free(kalender);

    // Only the written count and the error are taken from the call, so uebersprungen keeps the
    // loop's count even when writing fails.
    const TOutlookExportErgebnis geschrieben = markiereUndSchreibe(db, QStringLiteral("termine"), ids, pfad, inhalt);
    ergebnis.geschrieben = geschrieben.geschrieben;
    ergebnis.fehler = geschrieben.fehler;
    return ergebnis;
}

TOutlookExportErgebnis exportiereKontakte(TDBase& db, const QString& pfad)
{
    QByteArray inhalt;
    QList<qint64> ids;
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT id, anrede, name, vorname, geburtstag, strasse, plz, ort, land, telefon, email, "
                            "kundennr FROM besitzer WHERE id <> 0 AND ") +
             kNeu + QStringLiteral(" ORDER BY id"));
         !t->istEnde(); t->naechster()) {
        const qint64 id = t->feldAlsInt64("id");
        const QString name = t->feldAlsText("name");
        const QString vorname = t->feldAlsText("vorname");
        // Each property line goes through vCardZeile and each value through vCardText; the lines
        // written directly here already end in CR LF.
        inhalt += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        inhalt += vCardZeile(QStringLiteral("UID:besitzer-") + QString::number(id) + uidSuffix());
        inhalt += vCardZeile(QStringLiteral("FN:") + vCardText(nameKommaVorname(name, vorname)));
        // The N parts are family;given;additional;prefix;suffix. anrede fills the prefix, and the
        // additional and suffix parts stay empty.
        inhalt += vCardZeile(QStringLiteral("N:%1;%2;;%3;").arg(vCardText(name), vCardText(vorname),
                                                                vCardText(t->feldAlsText("anrede"))));
        const double geburtstag = t->feldAlsFloat("geburtstag");
        // A day number of 0 means no birthday is set; any other value is written as yyyy-MM-dd.
        if (geburtstag != 0)
            inhalt += vCardZeile(QStringLiteral("BDAY:") +
                                 datumAusTagesnummer(geburtstag).toString(QStringLiteral("yyyy-MM-dd")));
        // The ADR parts are PO box;extended;street;locality;region;code;country, so street, town,
        // an empty region, postcode and country are filled. The line is written even when every
        // part is empty.
        inhalt += vCardZeile(QStringLiteral("ADR;TYPE=WORK:;;%1;%2;;%3;%4")
                                 .arg(vCardText(t->feldAlsText("strasse")), vCardText(t->feldAlsText("ort")),
                                      vCardText(t->feldAlsText("plz")), vCardText(t->feldAlsText("land"))));
        if (const QString telefon = t->feldAlsText("telefon"); !telefon.isEmpty())
            inhalt += vCardZeile(QStringLiteral("TEL;TYPE=WORK,VOICE,PREF:") + vCardText(telefon));
        if (const QString email = t->feldAlsText("email"); !email.isEmpty())
            inhalt += vCardZeile(QStringLiteral("EMAIL;TYPE=INTERNET:") + vCardText(email));
        if (const QString kundenNr = t->feldAlsText("kundennr"); !kundenNr.isEmpty())
            inhalt += vCardZeile(QStringLiteral("X-TARNISEL-KUNDENNR:") + vCardText(kundenNr));
        inhalt += "END:VCARD\r\n";
        ids << id;
    }
    // With no new customers the file is still written, holding no cards, and nothing is marked.
    return markiereUndSchreibe(db, QStringLiteral("besitzer"), ids, pfad, inhalt);
}
