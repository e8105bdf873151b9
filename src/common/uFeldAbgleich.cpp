/*
 * Starts from the typed fields and, key by key, swaps in the stored text where the typed one still
 * equals the shown one. Keys found only in `angezeigt` or `gespeichert` are never added.
 */
#include "uFeldAbgleich.h"

TFeldTexte mitEigenenAenderungen(const TFeldTexte& angezeigt, const TFeldTexte& eingegeben,
                                 const TFeldTexte& gespeichert)
{
    TFeldTexte ergebnis = eingegeben;
    for (auto it = ergebnis.begin(); it != ergebnis.end(); ++it) {
        const auto alt = angezeigt.constFind(it.key());
        const auto neu = gespeichert.constFind(it.key());
        if (alt != angezeigt.cend() && alt.value() == it.value() && neu != gespeichert.cend())
            it.value() = neu.value();
    }
    return ergebnis;
}
