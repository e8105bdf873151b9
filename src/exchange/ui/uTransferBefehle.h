#pragma once
// The main menu's transfer commands: the whole database to and from a USB
// stick ("Sicherung"), the journal to and from a stick and from a file
// ("S-Y-N-C"), and the journal to and from the server with its setup. The
// work is done by uTransfer and uServerTransfer (data layer).

// The stick is chosen among the removable volumes; the main ini's
// [USB] Ersatzordner names a folder that stands in for a stick.
#include "uTransfer.h"
#include "uTransferDialog.h"

// Called once by registriereSubsysteme.
void registriereTransferBefehle();

// The files that travel with the whole database of the open company.
TTransferDateien transferDateien();

// Asks for the stick: the removable volumes (the stand-in folder first); none:
// offers a folder choice; several: an input box titled titel (translated by
// the caller). Empty when none was chosen.
QString waehleUsbStick(const QString& titel);
