#pragma once
// pferdU: what every part of the program uses when it deals with a horse:
// the fixed texts of the horse window, name, breed, status and rhythm
// lookups, the horses of an order or a customer, the horse history and the
// illnesses. Functions work on the database they are given; a lookup that
// finds no row gives its neutral value (empty text, 0, or true for
// istPferdDeaktiv). Errors of the engine reach the caller.
// The shoeing dates are in uBeschlag.h, the horse link in uPferdLink.h.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class TDBase;

// Kind texts of the horse history by the row's typ: "Hufprotokoll",
// "Auftrag", "Kasse", "Kotuntersuchung".
extern std::array<QString, 4> aHistorienArten;
// Sexes by pferd.geschlecht: "", "Hengst", "Wallach", "Stute".
extern std::array<QString, 4> aGeschlechter;
// The preset coat colours.
extern std::array<QString, 20> aFarben;
// Fills the three tables with the translated texts (the horse window does
// so when it is created; until then they are empty).
void fuelleFesteListenPferd();
// The sex index (1 Hengst, 2 Wallach, 3 Stute) of a sex written as text in
// German or in any other language of the program, whatever its case; 0 for
// an empty or unknown text.
int geschlechtAusText(const QString& text);

// The coat colours to offer: the colours stored with horses, in the order
// the database gives them, then every preset colour not among them (compared
// without case).
QStringList holeFarbenAuswahl(TDBase& db);

// The colour of a horse status as stored (a Windows colour number); 0 when
// there is no such status.
int holeStatusFarbe(TDBase& db, int statusNid);

QString holePferdName(TDBase& db, int pferdId);
QString holeRasse(TDBase& db, int rasseNid);
// True when the horse is deactivated or does not exist.
bool istPferdDeaktiv(TDBase& db, int pferdId);

// Days of a shoeing rhythm; 0 when there is no such rhythm.
int holeRhythmusTage(TDBase& db, int rhythmusNid);
// A rhythm as a horse keeps its copy (pferd.rhythmus, rhythmusText of
// uRhythmusText.h): "7 Wochen (49 T.)"; empty when there is no such rhythm.
QString holeRhythmusText(TDBase& db, int rhythmusNid);

// "Bella - 01.03.2025, Max" : the horses of the order with their line dates
// (a date only when set), by date and name.
QString holePferdeTermineVonAuftrag(TDBase& db, int auftragId);

// Number and names (joined by ", ") of the customer's horses, deactivated
// ones and those in the recycle bin included.
int zaehlePferdeVonBesitzer(TDBase& db, int besitzerId);
QString holePferdeNamenVonBesitzer(TDBase& db, int besitzerId);

// One row of the horse history, newest first: the record id (hoof
// protocol, order or cash entry), its kind text, its date text and the days
// to the next older dated row ("14 Tage"; empty for the oldest).
struct TPferdHistorienZeile {
    QString id;
    QString art;
    QString datum;
    QString abstand;
};
// Hoof protocols whatever their state; orders and cash entries only while
// they are not in the recycle bin.
QList<TPferdHistorienZeile> holePferdHistorie(TDBase& db, int pferdId);

// One illness of the horse: the link row's id, the illness's type and text,
// from and to as date texts (empty when open).
struct TPferdKrankheitsZeile {
    QString id;
    QString typ;
    QString text;
    QString von;
    QString bis;
};
QList<TPferdKrankheitsZeile> holePferdKrankheiten(TDBase& db, int pferdId);

// The caption of the note editor for a new note of the horse.
QString neueNotizTitelPferd(TDBase& db, int pferdId);
