#pragma once
// Where the sketch of an animal kind lies and what the database keeps of it:
// the picture's name in zTierarten.skizze_dateiname (the picture in the
// folder "sonst" of the data folder) and a horse's colour scale in
// pferd.sFarbSkala.
#include <QString>
#include <memory>

class TDBase;

class TDBTable;

// sDatenPfad + "sonst", created when missing.
QString tierSkizzenOrdner();
// Full path of the kind's sketch picture; empty when it has none. A stored
// name is taken without any folder part, so it stays in the sketch folder.
QString skizzenBild(TDBase& db, int tierart);
// The animal kinds (nID, text) by text.
std::unique_ptr<TDBTable> ladeTierarten(TDBase& db);
// Copies the picture into the sketch folder as the kind's text (letters,
// digits, blanks, "_", "-" kept) plus the picture's extension and records
// that name; gives the new path. EFehler when it cannot be copied.
QString uebernehmeSkizze(TDBase& db, int tierart, const QString& quelle);
QString farbSkalaVon(TDBase& db, int pferdId);
void speichereFarbSkala(TDBase& db, int pferdId, const QString& skala);
