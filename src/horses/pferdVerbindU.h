#pragma once
// pferdVerbindU: what the horse link dialog lists and writes in its five
// modes: an owner (verbind), a vet (pferd.idvet), a stable (through
// speichereStallZuordnung), a paddock (pferd.idKoppel and koppel) or an
// illness with its dates, treatment, therapy and general condition
// (verbindpferdkrankheit). Texts are written as they were typed.
#include "uDB_Suche.h"

#include <QString>
#include <optional>

class TDBase;

enum class TVerbindModus { Besitzer = 0, Veterinaer = 1, Stall = 2, Koppel = 4, Krankheit = 5 };

// The rows the dialog lists in the mode (values bound to its "?").
TSqlBedingung verbindListenSQL(TDBase& db, TVerbindModus modus);

// Writes the chosen row for the horse: an owner is linked once (and his
// name copied into the horse's owner text), the vet, stable or paddock
// replaces the horse's one. `titel` is the row's caption (the stable's or
// paddock's name). Illnesses go through speichereKrankheitsVerbindung.
void speichereVerbindAuswahl(TDBase& db, TVerbindModus modus, int pferdId, int auswahlId, const QString& titel);

// What the dialog hands back in choose-only mode: the caption, and for a
// vet or a stable its id in parentheses, "Lindenhof (17)".
QString auswahlText(TVerbindModus modus, const QString& titel, int auswahlId);

// The owner text of the horse becomes the customer's name in the owners
// list's form (nameKommaVorname: "Meier, Anna", "Zappa"), built from his
// row; written only where it differs from what the horse holds. A customer
// or horse that is gone changes nothing.
void setzeBesitzerNameInPferd(TDBase& db, int pferdId, int besitzerId);
// Links the customer to the horse as an owner, once; the horse's owner
// text stays as it is.
void verbindeBesitzer(TDBase& db, int pferdId, int besitzerId);
// Unlinks the owner; the horse's owner text stays.
void loescheBesitzerVerbindung(TDBase& db, int pferdId, int besitzerId);

// One illness of a horse.
struct TKrankheitsVerbindung {
    int krankheitId = 0;      // nid of zpferdekrankheiten
    QString von;              // dates as typed; empty open
    QString bis;
    QString behandlung;
    QString therapie;
    int zustand = 0;          // general condition 1 (bad) to 6 (good); 0 none
};
std::optional<TKrankheitsVerbindung> ladeKrankheitsVerbindung(TDBase& db, int linkId);
// Adds the illness to the horse (linkId 0, returns the new link's id) or
// changes the link. A change with `gezeigt`, the illness as the dialog showed
// it, writes only what differs from it: a text left as shown stays as stored
// (NULL stays NULL, line breaks as they were), and an unchanged dialog
// writes and journals nothing. A date that is none raises EConvertError
// before anything is written.
int speichereKrankheitsVerbindung(TDBase& db, int pferdId, int linkId, const TKrankheitsVerbindung& krankheit,
                                  const std::optional<TKrankheitsVerbindung>& gezeigt = std::nullopt);
// Removes one illness of the horse.
void loescheKrankheitsVerbindung(TDBase& db, int pferdId, int linkId);
// Deletes one hoof protocol of the horse; the horse's shoeing dates stay.
void loescheHufprotokoll(TDBase& db, int pferdId, int protokollId);
