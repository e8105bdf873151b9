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
    registriereFenster(QString::fromUtf8(TfrmAuftrag::sTabWort), TModul::Abrechnung, frmAuftrag);
    registriereFenster(TModul::Abrechnung, frmLeistungen);
    registriereFenster(TModul::Abrechnung, frmArtikel);
    registriereFenster(TModul::Abrechnung, frmLeistgruppen);
    registriereFenster(TModul::Abrechnung, frmProfilNeu);
    registriereProfilDialog();
    registriereFenster(QString::fromUtf8(TfrmMahnung::sTabWort), TModul::Abrechnung, frmMahnung);
}
