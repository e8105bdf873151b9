#pragma once
// Shared by the import tests: DBase on a copy of the empty company database
// without customers (but the row 0), the computers' id ranges set anew, new
// customers without automatic debtor numbers, and a user.
#include "TestDemoDb.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uSchema.h"

#include <QTemporaryDir>

inline void oeffneFirmaOhneKunden(const QTemporaryDir& ordner)
{
    DBase = oeffneLeereFirmenKopie(ordner.path());
    DBase->fuehreSkriptAus(QStringLiteral("DELETE FROM besitzer WHERE id <> 0;"));
    aktualisiereTabellenOffsets(*DBase);
    nIdBasis = 0;
    AutoDebitor = 0;
    sBenutzer = QStringLiteral("quosk");
}
