#pragma once
// Creating an order, offer, invoice or supplier order: its row, its horse
// links, the horses' shoeing dates, the lines of their service profiles and
// its planner appointment, all in one transaction on the database it is
// handed; a failure anywhere leaves none of them behind.
//
// Order numbers: the prefix followed by the next number of this computer's
// block, derived from the highest number drawn there (the digits at the end
// of auftragsnr, whatever their prefix), so a number never repeats, not after
// deletions and not across computers. The first computer's first number is
// 10002, the number an empty table always gave.
#include "zahlungskondU.h"

#include <QString>
#include <QStringList>
#include <vector>

class TDBase;

// The input of erstelleAuftrag.
struct TAuftrag {
    QString nrPraefix = QStringLiteral("AUF");  // "AUF", "ANG"
    qint64 idKunde = 0;          // customer, or supplier for a supplier order
    qint64 idHufprotokoll = 0;   // hoof protocol linked when the order comes from the planner
    qint64 idMitarbeiter = 0;
    // "terminplaner;" + appointment id links that appointment; any other
    // origin makes the order's own appointment.
    QString ursprung;
    QString uhrzeit;             // "hh:mm" or empty
    QString bezeichnung;         // title
    QString terminText;          // the party's name for the appointment (HTML tags dropped); empty: the address text
    double termin = 0;           // order date (day number)
    int auftragstyp = 0;
    int waehrung = 0;            // 0 base currency, 1 Euro
    int preisstufe = 1;
    int bezahltwie = 0;
    int nKonto = -1;             // -1 automatic
    int dauer = 0;               // duration index: entry i is (i + 1) × 15 minutes
    TZahlungskond zahlungskond;  // carried; billing copies the condition
    // One entry per horse: id ";" date text ";" name (the name may hold ";").
    QStringList pferde;
    bool mitProfil = false;      // add the service-profile lines of each horse (or of the customer)
    bool beschlagEintragen = true;  // record a shoeing for each horse (false for profile invoices)
    QString monat;               // billing month of profile invoices
};

// A profile line whose catalogue item is gone (purged by an earlier
// version, or deleted on another computer): its description, and the horse
// whose profile it is (empty for the customer's own profile).
struct TFehlenderProfilPosten {
    QString bezeichnung;
    QString pferd;
};

struct TAufResult {
    qint64 id = 0;
    QString auftragsNr;
    std::vector<qint64> vbIds;   // horse link of each entry of pferde; [0] the one link of an order without horses
    // With mitProfil: the profile lines left out, their item being gone.
    std::vector<TFehlenderProfilPosten> fehlendeProfilPosten;
};

inline const QString sAuftragsPraefix = QStringLiteral("AUF");

// "item – horse", or "item – kunde" for a line of the customer's own profile.
QString fehlenderPostenText(const TFehlenderProfilPosten& posten, const QString& kunde);
// The note naming profile items left out: the heading for one or several
// (catalogue texts), then one line each; empty when zeilen is.
QString fehlendePostenHinweis(const QStringList& zeilen, const char* einer, const char* mehrere);
// The note on the one order just made when items of its profiles are gone,
// naming each; empty when none was left out.
QString fehlendeProfilPostenHinweis(const TAufResult& ergebnis, const QString& kunde);

TAufResult erstelleAuftrag(TDBase& db, const TAuftrag& auftrag);

// The next order number of this computer's block with the prefix.
QString holeNaechsteAuftragsNr(TDBase& db, const QString& praefix);

// Adds the service-profile lines of the horse (or, nachKunde, of the
// customer) to the order on the horse link vbId: each profile row's item at
// its count (anzahl, or when that is 0 the last positive of J, Q, M, W);
// rows whose item is gone are skipped and named in fehlend with pferdName
// (empty for the customer's own profile). True when the profile had a row.
bool uebernimmProfil(TDBase& db, bool nachKunde, qint64 pferdId, const QString& pferdName, qint64 kundeId,
                     qint64 auftragId, qint64 vbId, std::vector<TFehlenderProfilPosten>& fehlend);
