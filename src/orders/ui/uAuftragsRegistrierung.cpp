#include "uAuftragsRegistrierung.h"

#include "uFensterRegister.h"
#include "ufrmArtikel.h"
#include "ufrmAuftrag.h"
#include "ufrmLeistungen.h"

void registriereAuftragsFenster()
{
    registriereFenster(QString::fromUtf8(TfrmAuftrag::sTabWort), TModul::Abrechnung, frmAuftrag);
    registriereFenster(TModul::Abrechnung, frmLeistungen);
    registriereFenster(TModul::Abrechnung, frmArtikel);
}
