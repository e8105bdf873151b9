#pragma once
// The services of the orders and addresses subsystems that the schema
// upgrade needs (order totals, the address text of an order), handed to the
// upgrade steps of the data layer.
#include "uDB_UpdateSchritte.h"

// New each time: the totals follow the accounting kind of the database's
// settings and the cash rounding of the main ini, read at the first order
// (the upgrade runs before the settings are loaded).
TUpgradeDienste upgradeDienste();
