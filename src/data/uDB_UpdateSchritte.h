#pragma once
// The ordered upgrade steps 2.0 to 8.8 of the company database, for
// aktualisiereDb (uDB_Update.h). Each step adds what its version brought:
// columns and tables, each only where it is missing, and the data those
// need (uDB_Update_Fcts.h, uDB_FixIDs.h). The main ini, where a step reads or
// writes it, is sIniDatei.
//
// Two steps need services of the subsystems above the data layer (the
// totals of an order, the names of its customer or supplier); the caller
// hands them in.
#include "uDB_Update.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class TDBTable;

struct TUpgradeDienste {
    // Net and gross amount of the order whose row is the current row of the
    // result set (columns id, mwst, auftragstyp, skonto, davonbezahlt,
    // waehrung, besitzerindex), computed from its lines.
    std::function<std::pair<double, double>(TDBase& db, const TDBTable& auftrag)> auftragsBetraege;
    // The address text the orders list shows for an order of this type and
    // person: for a supplier order the supplier's name, else the customer's
    // name, first name and customer number; empty when the person is gone.
    std::function<QString(TDBase& db, int auftragstyp, int besitzerindex)> auftragsAdresse;
};

// Every step, in the order aktualisiereDb runs them.
std::vector<TUpgradeSchritt> upgradeSchritte(const TUpgradeDienste& dienste);

// The steps of one series each.
std::vector<TUpgradeSchritt> upgradeSchritte2bis5();
std::vector<TUpgradeSchritt> upgradeSchritte6(const TUpgradeDienste& dienste);
std::vector<TUpgradeSchritt> upgradeSchritte7bis8();
