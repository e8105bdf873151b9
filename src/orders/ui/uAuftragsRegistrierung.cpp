/*
 * Registers the billing module's windows (orders, services, articles, groups, new profile and
 * dunning) under TModul::Abrechnung, and the profile dialog through its own call.
 */
#include "uAuftragsRegistrierung.h"

#include "uFensterRegister.h"
#include "ufrmAuftrag.h"
#include "ufrmArtikel.h"
#include "ufrmLeistgruppen.h"
#include "ufrmLeistungen.h"
#include "ufrmProfil.h"
#include "ufrmProfilNeu.h"
#include "ufrmMahnung.h"

void registriereAuftragsFenster()
{
    registriereFenster(TModul::Abrechnung, frmAuftrag);
    registriereFenster(TModul::Abrechnung, frmLeistungen);
    registriereFenster(TModul::Abrechnung, frmArtikel);
    registriereFenster(TModul::Abrechnung, frmLeistgruppen);
    registriereFenster(TModul::Abrechnung, frmProfilNeu);
    registriereProfilDialog();
    registriereFenster(TModul::Abrechnung, frmMahnung);
}
