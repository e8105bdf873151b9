#include "uAuftragsRegistrierung.h"

#include "uFensterRegister.h"
#include "ufrmAuftrag.h"
#include "ufrmMahnung.h"

void registriereAuftragsFenster()
{
    registriereFenster(QString::fromUtf8(TfrmAuftrag::sTabWort), TModul::Abrechnung, frmAuftrag);
    registriereFenster(QString::fromUtf8(TfrmMahnung::sTabWort), TModul::Abrechnung, frmMahnung);
}
