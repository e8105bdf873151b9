#pragma once
// The day list: one aTerminList record per appearance of an appointment on
// one shown day. The planner, the current-day view and the planner prints
// build it for a day (view 0) or for the week of that day (view 1) from
// the single appointments (termine) and the series (termineR):
//   std::vector<aTerminList> liste;
//   fillaTerminListe(db, liste, ansicht, datum);
//   fillaTerminListeR(db, liste, ansicht, datum);
//   std::stable_sort(…, vor-by vergleicheTerminTag)   // planner and prints
// Day numbers are whole local calendar days (days since 30 December 1899);
// times of day are fractions of a day, 0 meaning "no time".
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

struct aTerminList {
    int nID = 0;           // id of the termine or termineR row
    QString sHerkunft;     // "beschlag", "vorgang", "brhythmus" or ""
    int nArt = 0;          // display kind, see below
    double dTag = 0;       // the day this appearance is shown on
    double dBeginn = 0;    // time of day; 0 without time
    double dEnde = 0;
    QString sThema;        // subject (HTML), line breaks as <br>
    QString sBemerkung;    // remark (HTML); for "brhythmus" the horse id
    QString sOrt;          // place, escaped, line breaks as <br>
    int nBild = -1;        // 3 order, 4 shoeing, 0 series occurrence, -1 other
    int nMitarbeiter = 0;
    int nKategorie = 0;    // category of the row (zKategorie), 0 or -1 none
};

// Display kinds.
inline constexpr int nArtMitZeit = 0;
inline constexpr int nArtGanztags = 1;
inline constexpr int nArtMehrtaegig = 2;
inline constexpr int nArtBeschlagFaellig = 3;

// A row without end time (or ending when it begins) lasts 30 minutes.
inline constexpr double dHalbeStunde = 0.0208333333332;

class TDBase;

// Monday … Sunday of the week of the day.
std::array<double, 7> wochenTageVon(double tag);
// The shown days of a view: view 0 the day, view 1 the seven days of its
// week, any other view none.
std::vector<double> tageDerAnsicht(int ansicht, double datum);
// The column a day stands in: 0 in the day view, its weekday (Monday 0) in the week.
int positionDesTages(int ansicht, double tag);

// The planner's view as the planner window keeps it and hands it to the
// appointment services, the appointment dialog and the print: the shown day,
// the view (0 day, 1 week, 3 list) and the selection (the position and the
// first and last slot).
struct TPlanerZustand {
    double datum = 0;
    int ansicht = 0;
    int selPosition = 0;
    int selStart = 0;
    int selEnde = 0;
    // Monday … Sunday of the shown week.
    std::array<double, 7> wochenTage() const { return wochenTageVon(datum); }
    // The day of a column: the shown day in the day view, else the week's
    // day; none for a column outside the week.
    std::optional<double> tagAn(int position) const;
};

// Appends the appearances of the single appointments of the period: view 0
// the given day, view 1 the seven days of its week; any other view adds
// none. Appointments in the recycle bin are left out.
void fillaTerminListe(TDBase& db, std::vector<aTerminList>& liste, int ansicht, double datum);
// Appends the occurrences of the series in the same period.
void fillaTerminListeR(TDBase& db, std::vector<aTerminList>& liste, int ansicht, double datum);
// A stored subject as shown: "kd/A/17" and "pfd/A/4" stand for the name of
// customer 17 or horse 4 (escaped); any other subject stays as it is.
QString aufgeloestesThema(TDBase& db, const QString& thema);
// The words the program writes into subjects and remarks ("Vorg. => ",
// "Kasse => ", "Kunde => ", "Beschl.Rh ", "Beschlag ", "<br>Pferd(e) => "),
// written in the language of that day, in the language shown: looked up once
// for a whole list instead of for every row; in German (the words as
// stored) the texts stay as they are. The user's own text stays as it is.
class TTerminSprache {
public:
    TTerminSprache();
    QString text(const QString& text) const;

private:
    struct TAnfang {
        TAnfang(const char* w, const char* t);
        const char* wort;
        const char* trenner;
        QString deutsch;
        QString uebersetzt;
    };
    static const QString& pferdeDeutsch();

    std::array<TAnfang, 5> m_amAnfang{{{"Vorg.", " => "}, {"Kasse", " => "}, {"Kunde", " => "},
                                       {"Beschl.Rh", " "}, {"Beschlag", " "}}};
    QString m_pferde;
    // German: every text stays as stored.
    bool m_wieGespeichert = false;
};
// A stored text's line breaks (CR LF) as "<br>".
QString mitHtmlUmbruch(const QString& text);
// "kasse", "Vorg." …: an appointment's origin word, in any case and
// without the blanks around it, is one of these (lower-case) words.
bool istUrsprung(QStringView ursprung, std::initializer_list<const char*> woerter);
// Order of the day list: -1, 0 or 1 by dTag only.
int vergleicheTerminTag(const aTerminList& a, const aTerminList& b);

// The weekday of a weekly series (termineR.zeitwoche): stored as the number
// 1 (Monday) … 7 (Sunday); rows of earlier versions hold the day's name in
// the language of the time, which is still read (German or the current
// language). 0 when the text names no day.
int wochentagAusZeitwoche(const QString& zeitwoche);
QString zeitwocheText(int wochentag);

// The HTML items of the new-order dialog's day list for one day, by begin
// time: per appointment its times, subject, place and remark, then a link
// "zeit:HH:mm:ss" to take the appointment's end as the new time.
void fuelleTagesTermine(TDBase& db, QStringList& eintraege, double tag);
// "hh:mm" from such a link ("zeit:09:30:00"); empty for any other link.
QString zeitAusTagesLink(const QString& link);
