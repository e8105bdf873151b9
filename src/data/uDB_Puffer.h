#pragma once
// uDB_Puffer: small lookup tables read on every row of busy lists, plans and
// documents, loaded once when the main window is created and answered from
// memory for the rest of the run. Every cache holds every row of its table,
// keyed by the row's id, so rows with ids from another computer's range
// (20000005 …) are found like the shipped ones.
#include "uFarben.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class TDBase;

// One person type of addresses.
struct aAdrStatus {
    int nid = 0;
    QString text;
    TFarbe farbe = 0;
};

// Loaders, called in this order by the main window.
void puffer_Personentypen(TDBase& db);     // SELECT nid,text,farbe FROM zpersonentypen
void puffer_Beschlagsrhythmus(TDBase& db); // SELECT nid,tage,text FROM zbeschlagsrhythmus
void puffer_Pferdestatus(TDBase& db);      // SELECT nid,farbe FROM zpferdestatus
void puffer_MitarbeiterFarben(TDBase& db); // SELECT id,farbe FROM mitarbeiter
void puffer_Zahlungsarten(TDBase& db);     // SELECT nid,text FROM zzahlungsart

// The person type with that nid (the last row when several share it); none
// when there is none.
std::optional<aAdrStatus> holePersonentypAusPuffer(int nid);
// The person types in the order the table gave them.
const std::vector<aAdrStatus>& personentypenImPuffer();
// Frees the person types (main window closing).
void gibPersonentypenFrei();

// The interval's days; 0 for an unknown nid.
int holeRhythmusTageAusPuffer(int nid);
// Every interval's days by its nid.
const QHash<int, int>& rhythmusTageImPuffer();
// The interval's text; empty for an unknown nid.
QString holeRhythmusTextAusPuffer(int nid);

// The horse status colour as stored (decimal text); empty for an unknown nid.
QString holePferdestatusFarbeAusPuffer(int nid);
// The lookup-lists dialog keeps the cache current when it changes a colour.
void setzePferdestatusFarbeImPuffer(int nid, const QString& farbe);

// The colour of the staff member in slot (staff id + 1). Slots 0 and 1
// (ids -1 and 0: "nobody") and unknown staff are white.
TFarbe holeMitarbeiterFarbeAusPuffer(int slot);

// The payment kind's text; empty for an unknown nid.
QString holeZahlungsartTextAusPuffer(int nid);
