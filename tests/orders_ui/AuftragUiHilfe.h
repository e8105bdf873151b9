#pragma once
// Shared pieces of the orders-window tests: their set-up and cleanup
// (bereiteAuftragsTestVor, AuftragFensterTestHilfe.h) and the amount field.
#include "../controls/ControlsTestHilfe.h"
#include "AuftragFensterTestHilfe.h"
#include "TestDialoge.h"
#include "TestWidgets.h"
#include "auftragListeU.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uSettings.h"
#include "uUhr.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragPosten.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// The amount field of the order's currency: the one the detail fills.
inline QLineEdit* betragsFeld(const TfrmAuftrag* f)
{
    return kindMitName<QLineEdit>(f->detail(), f->detail()->istEuro() ? "editKostenEuro" : "editKosten");
}
