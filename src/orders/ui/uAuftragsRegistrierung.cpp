#include "uAuftragsRegistrierung.h"

#include "uFensterRegister.h"
#include "ufrmAuftrag.h"

void registriereAuftragsFenster()
{
    registriereFenster(QString::fromUtf8(TfrmAuftrag::sTabWort), TModul::Abrechnung, frmAuftrag);
}
