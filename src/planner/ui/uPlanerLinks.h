#pragma once
// The records the links of the planner's texts name open in the windows of
// their subsystems, through the main window's registry (its rights check
// included): the horse in "Pferde", the customer in "Adressen", the stable
// in "Ställe", the order alone in "Vorgänge", the cash entry in "Kasse".
#include "planerLinkU.h"

// False for the kinds that are no such record (a new order, a hoof
// protocol, the legend …): their window handles them.
bool oeffnePlanerLink(const TPlanerLink& link);
