#pragma once
// The upkeep windows the registry offers: the recycle bin ("mnuPapierkorb")
// and the maintenance tools ("mnuService"). Called once by
// registriereSubsysteme.
void registriereWartungsFenster();
