#pragma once
// What the logged-in user may open. Every user of table kennwort has a
// rights mask, one bit per module; the main window shows a module's menus
// and opens its windows only while its bit is set. The main account alone
// manages the users.
#include <QString>
#include <QtGlobal>

class TDBase;

enum class TRecht : quint16 {
    Pferde = 1,       // horses
    Adressen = 2,     // customers and suppliers
    Stall = 4,        // stables (check box "Team")
    Abrechnung = 8,   // orders and invoices
    Finanzen = 16,    // bookkeeping and cash book
};
inline constexpr quint16 nAlleRechte = 31;

// The main account: manages the users and cannot be deleted.
inline const QString sHauptkonto = QStringLiteral("quosk");
// The service account: its login switches the service mode on.
inline const QString sServicekonto = QStringLiteral("plivern");

// The mask of the logged-in user; 0 until a login succeeded.
extern quint16 nRechte;
// On after a successful login of the service account, for the rest of the run.
extern bool bServiceModus;

// Whether the logged-in user may use the module.
bool hatRecht(TRecht recht);
// Whether the logged-in user (sBenutzer) is the main account.
bool istHauptkonto();

// nRechte := the mask of the user's row in kennwort, 0 without a row. A
// database from before the rights (no column rechte) opens every module.
void ladeRechte(TDBase& db, const QString& benutzer);
