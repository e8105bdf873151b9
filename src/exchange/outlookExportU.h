#pragma once
// The calendar and contact export: appointments (table termine) go into an
// iCalendar file (RFC 5545, written by libical: folded after 75 octets, text
// escaped, CR LF), customers (table besitzer) into a vCard 3.0 file. Only
// rows not exported before (msoutlook 0 or NULL) are written; each written
// row is marked with msoutlook = 1 in one transaction that commits only once
// the file is complete on disk, so a failed export marks nothing and a
// second export writes only what is new.
//
// iCalendar: one VEVENT per appointment with UID "termine-<id>@<computer>",
// DTSTAMP (UTC), DTSTART/DTEND in the computer's time zone (its plain name
// as TZID and a VTIMEZONE of the current rules only, kalenderZoneU.h; in UTC
// where those rules do not reach),
// SUMMARY = thema, LOCATION = ort. An appointment whose end lies before its
// start is skipped and stays unmarked.
// vCard: FN "Name, Vorname", N, BDAY when set, ADR;TYPE=WORK (street,
// town, postcode, country), TEL;TYPE=WORK,VOICE,PREF, EMAIL, and the customer
// number as X-TARNISEL-KUNDENNR, which the contact import reads back.
#include <QString>
#include <optional>

class TDBase;

struct TExportMonat {
    int jahr = 0;
    int monat = 0;  // 1 .. 12
};

struct TOutlookExportErgebnis {
    int geschrieben = 0;
    int uebersprungen = 0;  // appointments ending before they begin
    QString fehler;         // nothing written or marked when not empty
};

// Appointments still to export, optionally only those of the month
// (beginning on or after its first day and ending before the day after its last).
int zaehleNeueTermine(TDBase& db, std::optional<TExportMonat> monat);
int zaehleNeueKontakte(TDBase& db);

TOutlookExportErgebnis exportiereTermine(TDBase& db, const QString& pfad, std::optional<TExportMonat> monat);
TOutlookExportErgebnis exportiereKontakte(TDBase& db, const QString& pfad);
