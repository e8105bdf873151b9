#pragma once
// The hoof protocol: one row of verbindbeschlag records one shoeing of one
// horse: the date, the horse's head data as they were that day, treatment,
// diagnosis, peculiarities and care hint, the staff member, per hoof (VL, VR,
// HL, HR) toe wall angle, hoof width, thrush, horn quality, shoe size and
// shoe type, a remark and the next appointment.
//
// Which hooves a protocol covers is kept in edit_huf1_4 as 255 minus the sum
// of the ticks (VL 1, VR 2, HL 4, HR 8): 240 all four, 255 none. Rows from
// before the column existed hold 0, read as 254 (VL alone).
//
// A new protocol is linked to where it was opened from (herkunft, a record
// context of uKontext.h): an appointment, an order, a cash entry or the
// horse window ("terminplaner;5", "vorgang;30", "kassenbuch;60", "pferd;0").
// An order's or cash entry's horse line is linked when it is the
// protocol's horse on the protocol's calendar day.
#include <QString>
#include <array>
#include <optional>

class TDBase;

enum THufBit { hufVL = 1, hufVR = 2, hufHL = 4, hufHR = 8, hufAlle = 15 };

int hufeZuWert(int hufe);
int wertZuHufe(int gespeichert);

struct THufDaten {
    QString zehenwandwinkel, hufbreite, strahlfaeule, hornqualitaet, eisengroesse, eisenart;
};

struct THufprotokoll {
    qint64 id = 0;
    int pferd = 0;
    double datum = 0;            // day number of the shoeing
    double datumBis = 0;         // 0: none
    QString ppnName, tierart, geschlecht, alter, pferdNr;
    QString behandlung, diagnose, besonderheiten, pflegehinweis, bemerkung;
    qint64 mitarbeiter = -1;     // -1: none
    int hufe = hufAlle;          // THufBit ticks
    std::array<THufDaten, 4> huf;  // VL, VR, HL, HR
    double naechsterTermin = 0;  // date with time of day; 0 none
};

std::optional<THufprotokoll> ladeHufprotokoll(TDBase& db, qint64 id);
// The horse's newest protocol by date; 0 when it has none.
qint64 neuestesHufprotokoll(TDBase& db, int pferdId);
// The protocol as a template of a new one: every field but the id, the
// dates and the next appointment.
THufprotokoll alsVorlage(THufprotokoll p);

// Writes the protocol's fields (not the next appointment): a new row when
// p.id is 0 (then p.id holds the new id), else the columns whose value
// differs from the stored protocol as ladeHufprotokoll reads it (an unchanged
// protocol writes nothing, an empty field loaded from NULL stays NULL).
// Raises EFehler with the engine's message.
void schreibeHufprotokoll(TDBase& db, THufprotokoll& p);
// Links a new protocol to its origin (see above); auftragindex -1 for one
// written from the horse window. Unknown origins link nothing.
void verknuepfeHufprotokoll(TDBase& db, const THufprotokoll& p, const QString& herkunft);
// The horse line of an order or cash entry a protocol is opened for: its
// horse, date and protocol (0 none).
struct THufprotokollZeile {
    int pferd = 0;
    double termin = 0;
    qint64 protokoll = 0;
};
std::optional<THufprotokollZeile> holeProtokollZeile(TDBase& db, bool kasse, qint64 zeilenId);
// An order's lines with a horse, by name: the chooser lists them, and an
// order with only one opens that line's protocol directly.
struct TAuftragsPferdZeile {
    qint64 nid = 0;
    int pferd = 0;
    QString name;
    double termin = 0;
    qint64 protokoll = 0;
};
QList<TAuftragsPferdZeile> holeAuftragsPferdZeilen(TDBase& db, qint64 auftragId);
