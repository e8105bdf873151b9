#pragma once
// Where the sketch of an animal kind lies and what the database keeps of it:
// the picture's name in zTierarten.skizze_dateiname (the picture in the
// folder "sonst" of the data folder) and a horse's colour scale in
// pferd.sFarbSkala.
#include <QString>
#include <memory>

class TDBTable;

// sDatenPfad + "sonst", created when missing.
QString tierSkizzenOrdner();
// Full path of the kind's sketch picture; empty when it has none. A stored
// name is taken without any folder part, so it stays in the sketch folder.
QString skizzenBild(int tierart);
// The animal kinds (nID, text) by text.
std::unique_ptr<TDBTable> ladeTierarten();
// Copies the picture into the sketch folder as the kind's text (letters,
// digits, blanks, "_", "-" kept) plus the picture's extension and records
// that name; gives the new path. EFehler when it cannot be copied.
QString uebernehmeSkizze(int tierart, const QString& quelle);
QString farbSkalaVon(int pferdId);
void speichereFarbSkala(int pferdId, const QString& skala);
