#pragma once
// The upkeep windows the registry offers: the recycle bin ("mnuPapierkorb"),
// the maintenance tools ("mnuService"), the shoeing periods
// ("mnuEinstellungen3") and the categories ("mnuEinstellungen4").
// Called once by registriereSubsysteme.
void registriereWartungsFenster();
