#pragma once
// pferdDetailU: a horse row (table pferd) as the horses window's detail
// shows and saves it, and what the detail does with the record as a whole:
// deactivate it, move it into the recycle bin, write a hoof stance. The
// window reads its fields into a TPferdFelder and shows what comes back;
// the save with the horse's shoeing series and appointment is
// pferdSpeichernU's (it needs the planner).
#include <QString>
#include <optional>

class TDBase;

struct TPferdFelder {
    QString name;
    int nTierart = 0;               // nid of zTierarten; 0 none
    QString tierart;                // its text
    int nStatus = 0;                // nid of zpferdestatus; 0 none
    int status = 0;                 // its colour
    bool deaktiv = false;
    QString farbe;                  // coat colour
    QString kennzeichnung;          // "Chip-Nr." or "Brandzeichen", German in every language
    QString kennzNr;
    int rassenIndex = 0;            // nid of zpferderassen; 0 none
    QString rasse;
    double aufgenommenAm = 0;       // day numbers; 0 none
    double geburtsdatum = 0;
    double todesdatum = 0;
    double alter = 0;               // years as entered; 0 none
    double alteram = 0;             // when the age was stored; written by every save
    int geschlecht = 0;             // index into aGeschlechter
    int stellungVo = 0;             // hoof stances 1 to 5; 0 none
    int stellungHi = 0;
    std::optional<double> gewicht;  // kg
    std::optional<double> stockmass;  // m
    QString haltung;
    QString bemerkung;              // one line
    int beschlagsrhythmus = 0;      // nid of zbeschlagsrhythmus; 0 none
    QString rhythmus;               // the rhythm's copy as stored (holeRhythmusText, pferdU.h)
    double naechsterBeschlag = 0;
    double naeTerminVet = 0;
    double letzterBeschlag = 0;     // shown only; written by the shoeing services
    QString versnr, lebensnr, schranknr, halsbandnr;
    bool schlachtpferd = false;
    QString einstVertrag, berittVertrag, koppelVertrag;
    QString adresse;                // an owner's name for the lists, as stored; written when not empty
    // When the owners changed in the window: the first of its owners list,
    // whose name (setzeBesitzerNameInPferd) the save writes over whatever
    // the row holds by then. 0: the owner text is left as it is.
    int ersterBesitzer = 0;
    int idStall = 0;
    QString stall;
    int idKoppel = 0;
    QString koppel;
    int idVet = 0;
    bool profil = false;            // shown only
};

// The identification kind as kennzeichnung keeps it: "Chip-Nr." or
// "Brandzeichen", read in German or any other language of the program;
// "Chip-Nr." for none; any other text as it is.
QString kennzeichnungAusText(const QString& gespeichert);

// The live or deleted horse's row; nothing when no row has the id. A horse
// whose stable link was kept without the copy on the horse shows the
// stable of its link.
std::optional<TPferdFelder> ladePferdDetail(TDBase& db, int id);

// Writes the fields as a new horse (id 0: with its creation time and user;
// returns the new id) or over the stored one (only the changed columns),
// and, when the stable differs from `geladenerStall` (the stable the horse
// had when it was loaded; 0 for a new horse), puts the horse into that
// stable. With `gezeigt`, the fields as the window showed the stored horse,
// only the columns whose value differs from what those would write are
// written: an unchanged save writes nothing, an empty field loaded from NULL
// stays NULL. The day of the age (alteram) is written with the age; the
// owner text of `ersterBesitzer` when it is given. One transaction; a row
// that cannot be written raises EFehler and leaves nothing written.
int schreibePferd(TDBase& db, const TPferdFelder& felder, int id, int geladenerStall,
                  const std::optional<TPferdFelder>& gezeigt = std::nullopt);

// deaktiv 1 or 0.
void setzePferdDeaktiv(TDBase& db, int id, bool deaktiv);

// The horse into the recycle bin (entry "Pferd" with its caption), with its
// shoeing series and its shoeing appointments from this week's Monday at
// the present time of day on; earlier appointments stay. One transaction.
void verschiebePferdInPapierkorb(TDBase& db, int id, const QString& titel);

// Writes the front ("vorne") or hind stance (0 or 1 to 5); 0 clears it.
void setzePferdStellung(TDBase& db, int id, bool vorne, int stellung);

// Writes the animal kind: its id (zTierarten.nID) and its text as the
// lookup list holds it.
void setzePferdTierart(TDBase& db, int id, int tierart);

