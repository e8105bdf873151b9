#pragma once
// The rules of the appointment dialog ("Neuer Termin") without its window:
// what a new appointment starts with (day and times from the planner's
// selection), the checks and the save of the four kinds, and the loading of
// an existing appointment or series with the text of its info panel.
//
//   TTerminFelder f = neuerTerminVorgabe(zustand, art);  // or ladeTermin(db, art, id)
//   … the window shows f, the user edits …
//   const QString fehler = pruefeTermin(f);       // empty: fine
//   if (fehler.isEmpty()) speichereTermin(db, f);  // one transaction
//
// Kinds (art): 0 series (termineR), 1 single appointment, 2 the
// appointment of an order, 3 a horse's shoeing appointment (all three in
// termine). A new order with its appointment is made by the order creator;
// see terminVorgangU.h.
#include <QString>

class TDBase;
struct TPlanerZustand;

inline constexpr int nArtSerie = 0;
inline constexpr int nArtEinzel = 1;
inline constexpr int nArtVorgang = 2;
inline constexpr int nArtBeschlag = 3;

// Series types (termineR.typ).
inline constexpr int nSerieRhythmisch = 1;
inline constexpr int nSerieWoechentlich = 2;
inline constexpr int nSerieMonatlich = 3;
inline constexpr int nSerieJaehrlich = 4;

struct TTerminFelder {
    int art = nArtEinzel;
    int id = 0;                 // the row; 0 for a new appointment
    QString thema;              // the subject (HTML when it holds links)
    QString ort;
    QString bemerkung;
    double beginn = 0;          // day numbers
    double ende = 0;
    QString beginnZeit;         // "hh:mm"; for a series its begin and end
    QString endeZeit;
    bool ganztaegig = false;
    int mitarbeiter = -1;       // -1 none
    int kategorie = -1;         // -1 none
    // A series.
    int serienTyp = 0;          // 0 none chosen, else nSerie…
    int rhythmus = 0;           // zbeschlagsrhythmus.nid
    QString serienStart;        // date text
    int wochentag = 0;          // 1 Monday … 7 Sunday
    int monatstag = 0;          // 1 … 31
    // A shoeing appointment and the appointment of an order.
    int pferd = 0;              // the horse of a shoeing appointment
    int vorgang = 0;            // termine.nvorgang
    QString ursprung;           // termine.ursprung as stored
};

// A new appointment at the planner's selection: the day by the view (day
// and list view the shown day, week view the day of position selPosition),
// the begin at slot selStart and the end at slot selEnde (one row later
// when both are the same), in rows of nzeiteinheit minutes; of kind art.
TTerminFelder neuerTerminVorgabe(const TPlanerZustand& zustand, int art);
// Whether the day lies before the working date (the dialog warns).
bool liegtInVergangenheit(double tag);
// The start date a series type proposes for a new series: the selected day
// in the week view, the shown day in the list view, none (0) in the day view.
double serienStartVorgabe(const TPlanerZustand& zustand);

// "hh:mm" of a number of minutes after midnight.
QString minutenText(int minuten);
// The series' length "hh:mm Std." from its begin to its end; empty when
// either is no time.
QString dauerText(const QString& beginn, const QString& ende);

// The first check the save would fail, as its message; empty when the
// fields may be saved. Every series needs a start date (a series without
// one would never show).
QString pruefeTermin(const TTerminFelder& f);

// What saving wrote.
struct TTerminGespeichert {
    int id = 0;
    bool vorgangGesperrt = false;  // the order is billed or posted and kept its date
};

// Saves kinds 0, 1 and 3 (new or changed) and a changed kind 2 in one
// transaction: a new row with a new id, a changed one as the logged update
// of the columns whose value differs from the appointment as ladeTermin
// reads it (saved unchanged, nothing is written).
// A shoeing appointment on or after this week's Monday sets the horse's next
// shoeing date; a changed appointment of an order moves the order's date,
// time and staff member (not those of a billed or posted order). Throws
// EConvertError for a date or time that is no date or time; nothing is
// written then.
TTerminGespeichert speichereTermin(TDBase& db, const TTerminFelder& f);

// What the dialog shows for an existing appointment (kinds 1, 2, 3) or
// series (kind 0): its fields, the text of the info panel (HTML with links;
// names escaped) and the horse of a shoeing appointment. gefunden is false
// when the row no longer exists.
struct TTerminAnsicht {
    bool gefunden = false;
    TTerminFelder felder;
    QString info;
};
TTerminAnsicht ladeTermin(TDBase& db, int art, int id);
