#pragma once
// Counted texts. The catalogue knows no plural forms, so the count 1 has a
// German text and a catalogue entry of its own ("%d Objekt bleibt …" beside
// "%d Objekte bleiben …").
#include <QString>

// The translated text for the count. Both texts carry the same placeholders,
// the count's included, so the caller fills the one returned as it would
// fill either.
QString anzahlText(qint64 anzahl, const char* einzahl, const char* mehrzahl);
