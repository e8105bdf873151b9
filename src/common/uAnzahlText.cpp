/*
 * Picks the singular only for exactly one, then translates.
 */
#include "uAnzahlText.h"

#include "uTranslate.h"

QString anzahlText(qint64 anzahl, const char* einzahl, const char* mehrzahl)
{
    return _(anzahl == 1 ? einzahl : mehrzahl);
}
