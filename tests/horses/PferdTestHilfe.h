#pragma once
// Small helpers of the horse and stable tests: day numbers, the first value
// of a query as text, a company database with rows of the test's own. The
// helpers of the window tests are in tests/horses_ui/PferdUiHilfe.h.
#include "TestDemoDb.h"
#include "uDB.h"
#include "uSchema.h"
#include "uFormat.h"

#include <QDateTime>
#include <QTest>

inline double tag(int jahr, int monat, int tagImMonat, int stunde = 0)
{
    return tagesnummerAusDatumZeit(QDateTime(QDate(jahr, monat, tagImMonat), QTime(stunde, 0)));
}

// The first column of the query's first row; "<keine>" without a row.
inline QString feld(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    return t->istEnde() ? QStringLiteral("<keine>") : t->feldAlsText(t->spaltenName(0));
}

// DBase on a fresh empty company database holding the rows of the script.
inline void oeffneFirmaMit(const QString& ordner, const QString& skript)
{
    DBase = oeffneLeereFirmenKopie(ordner);
    DBase->fuehreSkriptAus(skript);
    aktualisiereTabellenOffsets(*DBase);
}
