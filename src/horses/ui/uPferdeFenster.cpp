#include "uPferdeFenster.h"

#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "uArbeitsfenster.h"

TfrmPferde* oeffnePferde(int pferdId)
{
    TfrmPferde* fenster = oeffneArbeitsfenster(frmPferde);
    if (pferdId != 0)
        fenster->zeigePferd(pferdId);
    return fenster;
}

TfrmStall* oeffneStaelle(int stallId)
{
    TfrmStall* fenster = oeffneArbeitsfenster(frmStall);
    if (stallId != 0)
        fenster->zeigeStall(stallId);
    return fenster;
}
