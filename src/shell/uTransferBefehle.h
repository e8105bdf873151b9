#pragma once
// The main menu's transfer commands: the whole database to and from a USB
// stick ("Sicherung"), the journal to and from a stick and from a file
// ("S-Y-N-C"). The work is done by uTransfer (data layer).

// The stick is chosen among the removable volumes; the main ini's
// [USB] Ersatzordner names a folder that stands in for a stick.
void registriereTransferBefehle();
