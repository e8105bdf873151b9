#pragma once
// The rules behind the new-order dialog ("Neuer Vorgang / Rechnung") that need
// no window: where the dialog was opened from, the defaults a new order starts
// with, the terms line of a payment kind, the note of a day, the first free
// time of a day, and the TAuftrag the dialog's fields describe. The dialog
// reads its controls into TVorgangsEingabe, calls baueAuftrag and hands the
// result to erstelleAuftrag (auftragNeuU.h).
#include "auftragNeuU.h"

#include <QList>
#include <QString>

class TDBase;

// --- Where the dialog was opened from ----------------------------------------

// The origin text of the opener: "besitzer;17" (the customer window, the
// quick entry), "pferd;40" (the horse window), "terminplaner;5" (the
// planner), "Vorgang" (the orders window) or empty (the main menu, the
// current-day view).
struct TVorgangsUrsprung {
    enum Art { Leer, Besitzer, Pferd, Terminplaner, Vorgang, Anderer };
    Art art = Leer;
    int id = 0;  // the number after ";" (0 when there is none)
};
TVorgangsUrsprung leseUrsprung(const QString& ursprung);

// --- Defaults ------------------------------------------------------------------

// The standard order type (StdAuftragsTyp): its text, which the type list
// selects, and the title a new order starts with ("Ihre Rechnung" when the
// type has none or does not exist).
struct TStandardTyp {
    QString text;
    QString titel;
};
TStandardTyp holeStandardTyp(TDBase& db, int nid);

// The revenue account a new order shows for "Konto": the standard account of
// the chart of accounts; 0 without one.
int holeStandardkonto(TDBase& db);

// The number prefix of an order of that type: "ANG" for exactly "Angebot",
// else sAuftragsPraefix ("AUF").
QString auftragsPraefix(const QString& typText);

// --- The terms of a payment kind --------------------------------------------------

// What the dialog shows for the terms of the chosen payment kind: the days
// (or "sofort"), the fixed amount ("Euro") or else the percent ("%") without
// sign, and whether it is a discount ("Skonto") or a surcharge ("Kredit").
struct TKonditionsAnzeige {
    bool sofort = false;
    int tage = 0;
    QString wert;       // shortest form, "0" without amount and percent
    QString einheit;    // "Euro", "%" or empty
    int art = 0;        // 1 discount, -1 surcharge, 0 neither
};
TKonditionsAnzeige konditionsAnzeige(TDBase& db, int zahlungsart);

// --- The day ----------------------------------------------------------------------------

// The note beside the date: "Sonntag" (in red) on a Sunday, the name of a
// public holiday on that day (the holiday wins over "Sonntag" and keeps the
// red of a Sunday); empty on other days.
struct TTagesNotiz {
    QString text;
    bool rot = false;
};
TTagesNotiz tagesNotiz(double tag);

// The first free quarter hour of the day (findeFreienTermin): its number 1 …
// 96 (-1 when none), the note shown first in the day's list, and the time
// the time combo takes ("00:00" when nothing is free).
struct TFreieZeit {
    int slot = -1;
    QString html;
    QString uhrzeit;
};
TFreieZeit freieZeit(TDBase& db, double tag);

// --- The order ---------------------------------------------------------------------------

// One horse of the order's list: id, its date as shown ("dd.MM.yyyy") and
// its name.
struct TZielPferd {
    qint64 id = 0;
    QString termin;
    QString name;
};

// The dialog's fields as the user left them.
struct TVorgangsEingabe {
    qint64 partei = 0;            // customer, or supplier for a supplier order
    QString parteiText;           // the party's entry as shown
    qint64 hufprotokoll = 0;
    qint64 mitarbeiter = -1;
    QString ursprung;
    QString uhrzeit;              // "hh:mm"
    QString titel;
    double datum = 0;
    int typ = 0;
    QString typText;
    bool euro = true;
    int preisstufe = 1;
    int zahlungsart = 0;
    bool autoKonto = true;
    QString kontoText;            // the account typed for "Konto"
    int dauer = 1;                // duration index: (i + 1) × 15 minutes
    QList<TZielPferd> pferde;     // in list order
    bool mitProfil = false;
};

// The input of erstelleAuftrag for these fields: prefix by type, account -1
// with "Automatik-Konten", the payment kind's terms, one entry per horse.
// Throws EConvertError when the typed account is no whole number.
TAuftrag baueAuftrag(TDBase& db, const TVorgangsEingabe& eingabe);

