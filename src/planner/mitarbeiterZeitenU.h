#pragma once
// Staff absences ("Mitarbeiter Zeiten") without their window: one month of
// every staff member (not in the recycle bin) with the absences that touch
// it and the order numbers of their orders per day; entering an absence (a
// new row of mitarbeiterzeiten with its id) and removing one absence whole;
// the orders of one staff member on one day for the info popup.
#include <QColor>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

class TDBase;

// Absence types 1 … 6 (mitarbeiterzeiten.typ) and their colours; entry 0 is
// never written.
inline constexpr int nAusfallTypen = 6;
extern const std::array<QColor, nAusfallTypen + 1> aAusfallFarben;
// "Urlaub", "Sonderurlaub" … (translated), index = type; entry 0 empty.
QString ausfallName(int typ);

struct TAusfallMitarbeiter {
    int id = 0;
    QString text;   // "name, vorname (nr)", "name (nr)" without first name
};

// One absence clipped to the shown month: days of the month 1 … tage.
struct TAusfall {
    int id = 0;
    int mitarbeiter = 0;
    int typ = 0;
    int vonTag = 0;
    int bisTag = 0;
};

struct TAusfallMonat {
    int jahr = 0;
    int monat = 0;
    int tage = 0;
    std::vector<TAusfallMitarbeiter> mitarbeiter;
    std::vector<TAusfall> ausfaelle;                 // later ones paint over earlier ones
    std::map<std::pair<int, int>, QString> auftraege; // (staff, day) -> order number, the latest order of the day
    // The type that colours the day of the staff member (the last absence
    // covering it); 0 none.
    int typAm(int mitarbeiterId, int tag) const;
};

TAusfallMonat ladeAusfallMonat(TDBase& db, int jahr, int monat);

// The question before an absence is saved: "5.3. - 8.3. als Termin für
// <name> speichern?".
QString ausfallFrage(int vonTag, int bisTag, int monat, const QString& mitarbeiter);

// Saves the absence of the staff member from day vonTag to day bisTag of
// the month (swapped when given backwards) with a new id; returns it.
int speichereAusfall(TDBase& db, int mitarbeiterId, int jahr, int monat, int vonTag, int bisTag, int typ);

// One stored absence, whole: its dates are day numbers.
struct TAusfallEintrag {
    qint64 id = 0;
    int typ = 0;
    double von = 0;
    double bis = 0;
};
// The absence of the staff member whose colour the day of the month shows,
// with its full range (which may reach into other months).
std::optional<TAusfallEintrag> ausfallAm(TDBase& db, int mitarbeiterId, int jahr, int monat, int tag);
// "Urlaub 28.11.2023 – 11.12.2023 entfernen?"
QString ausfallEntfernenFrage(const TAusfallEintrag& ausfall);
void loescheAusfall(TDBase& db, qint64 id);

// The orders of the staff member on the day, by time: time, number (the
// invoice number when there is one) and the customer.
struct TAusfallAuftrag {
    QString uhrzeit;
    QString auftrag;
    int id = 0;
    QString kunde;
};
std::vector<TAusfallAuftrag> auftraegeAm(TDBase& db, int mitarbeiterId, double tag);
// "Name, Vorname" of the staff member; empty when there is none.
QString mitarbeiterName(TDBase& db, int mitarbeiterId);
