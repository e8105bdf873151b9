#pragma once
// The options dialog's rules, without a window: which stored value each
// control shows, the checks OK makes before anything is written, the order
// in which OK writes the main ini, lang.ini and the settings tables, the
// previews, and the actions that run at once (price increases, the standard
// order type). The dialog fills a TEigenschaften from its controls and hands
// it over; what is stored is read back through the loaders of the settings
// tables and the main ini (uSettings.h, uIniLaden.h), so the program-wide
// values are current when the dialog closes.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TDBase;

enum class TStartFenster { Keins, Planer, Aktuell, Staelle };

// The pages of the dialog, as the list on its left numbers them.
enum TEigenschaftenSeite {
    esAllgemeines = 0, esAllgemeines2, esInternational, esTerminplaner, esListenansicht, esAnzeige,
    esBuchhaltung1, esBuchhaltung2, esVorgang, esRechnung, esRechnung2, esRechnung3, esRechnung4, esRechnung5,
    esMahnung1, esMahnung2, esKasse, esAnzahlSeiten
};

struct TEigenschaften {
    // Allgemeines, Allgemeines 2
    bool einfacheDarstellung = false;
    TStartFenster startFenster = TStartFenster::Keins;
    bool updatePruefen = true;
    int doppelklick = 0;  // 0 detail window, 1 into the order; other stored values are kept
    // International: a stored language or country that the lists do not
    // offer is kept as it is.
    QString sprache;
    QString land;
    bool plzAuto = true;
    bool blzAuto = true;
    bool zweiteWaehrungAusblenden = true;
    // Terminplaner (indexes of the quarter hours, minutes, colour scheme)
    int aktivVon = 0;
    int aktivBis = 0;
    int zeiteinheit = 15;
    int planerFarbe = 0;
    // Listenansicht, Anzeige
    int listviewstyle = 4;
    int buttonstyle = 0;
    int schnelleingabe = 0;
    // Buchhaltung 1: invoice numbers
    QString rechKreis;
    QString rechStart;
    bool rechNrAuto = true;
    bool rechNrWechsel = false;
    // Buchhaltung 2: debtor and creditor numbers
    bool autoDebitor = false;
    QString startDebitor;
    bool autoKreditor = false;
    QString startKreditor;
    // Rechnung … Rechnung 5
    QString hufprotokoll;  // "1;3;7;"
    bool offeneRechnungen = true;
    QString zahlenBis;
    QString bezahltText;
    int pferdStall = 1;
    bool rechpostenBrutto = false;
    int nachkommastellen = 2;
    int nachkommaRunden = 0;
    int laGruppe = 0;
    int laReihenfolge = 0;
    bool umsatzsteuer = true;
    std::array<QString, 6> summen;
    QString infoZeile;
    // Mahnung 1, Mahnung 2
    std::array<QString, 4> mahnTage;
    QString mahnBisZum;
    std::array<QString, 4> mahnGebuehr;
    bool mahngebuehrAktiv = false;
    QString mahngebuehrText;
    // Kasse
    bool belegAuto = true;
    QString praefixE;
    QString startE;
    QString praefixA;
    QString startA;
};

// Runs the loaders of the settings tables and the main ini, then gives what
// the dialog shows.
TEigenschaften ladeEigenschaften(TDBase& db);

// The first value OK refuses, with the page that holds it and the message.
struct TEigenschaftenFehler {
    int seite;
    QString meldung;
};
std::optional<TEigenschaftenFehler> pruefeEigenschaften(TDBase& db, const TEigenschaften& e);

// Checks everything first; refused values raise EFehler and nothing is
// written. Then writes lang.ini, the main ini, the settings tables (one
// transaction) and the program-wide values. With `gezeigt`, what the dialog
// showed, only the columns of the settings tables the user changed since
// are written (the others keep what the rows hold now, another computer's
// change included), and an unchanged OK writes no row.
void speichereEigenschaften(TDBase& db, const TEigenschaften& e,
                            const std::optional<TEigenschaften>& gezeigt = std::nullopt);

// --- Lists the pages offer -----------------------------------------------------
// The seven language names of the language list.
QStringList sprachListe();
// The twelve countries: "D - Deutschland" …; code() gives the code of an entry.
QStringList laenderListe();
QString landCode(const QString& eintrag);
// "00:00" … "23:45".
QStringList viertelstunden();
// A planner unit as its list shows it: "15 Minuten".
QString zeiteinheitText(int minuten);
// The digits 1 to 7 of the hoof-protocol items on the invoice.
bool hufprotokollEnthaelt(const QString& text, int ziffer);
QString hufprotokollText(const std::array<bool, 7>& angekreuzt);

// --- Checks of single fields ---------------------------------------------------
// A dunning day above 9000 becomes 9000; other texts stay.
QString begrenzeMahnTag(const QString& text);
// The message for days out of order ("Mahnstufe 2 muss größer als Mahnstufe
// 1 sein!"), none when they are in order; EConvertError for a text that is no
// whole number.
std::optional<QString> pruefeMahnstufen(const std::array<QString, 4>& tage);

// --- Previews (they change nothing, neither stored nor in memory) --------------
// The number the next invoice gets once OK has stored this circle, start and
// "neu hochzählen" (nrWechsel): a circle or start that differs from the
// stored one is new for OK, which keeps its start for the first number;
// empty when the circle cannot give one.
QString rechnungsNrVorschau(TDBase& db, const QString& kreis, const QString& start, bool nrWechsel);
// The circle and start together are longer than 12 characters.
bool rechnungsNrZuLang(const QString& kreis, const QString& start);
QString belegNrVorschau(TDBase& db, const QString& kreis, const QString& praefix, const QString& start);
QString zahlenBisVorschau(const QString& text);
QString bezahltVorschau(const QString& text);
QString mahngebuehrVorschau(const QString& text);

// --- Actions that run at once -------------------------------------------------
// The factor of a price increase in percent ("2,5" -> 1.025). EFehler for
// a text that is no number and for -100 % or less.
double preisFaktor(const QString& prozent);
// The items (rows) a price increase of the table changes.
int zaehlePreisZeilen(TDBase& db, const QString& tabelle);
// Multiplies every price of the table ("artikel": five levels, "leistungen":
// the staff price and five levels; both currencies) by the factor, in one
// transaction; returns the rows changed.
int erhoehePreise(TDBase& db, const QString& tabelle, double faktor);

// --- The dunning letters' captions and texts --------------------------------
// The caption (settings.mahnstufeNcaption) and the letter text
// (settings.mahnstufeNtext) of the dunning levels 1 to 4, as stored; empty
// when there is none. Another level is refused with EFehler. They are
// written through speichereSettings: a database without the settings row
// gets one, so the text is never lost.
QString mahnUeberschrift(TDBase& db, int stufe);
// What the caption's editor proposes: the stored caption, else "N. Mahnung".
QString mahnUeberschriftVorschlag(TDBase& db, int stufe);
void speichereMahnUeberschrift(TDBase& db, int stufe, const QString& text);
QString mahnText(TDBase& db, int stufe);
void speichereMahnText(TDBase& db, int stufe, const QString& text);
// The dunning level whose caption a general input mode writes
// ("mahnstufe1caption" … "mahnstufe4caption", any case); 0 for another mode.
int mahnUeberschriftStufe(const QString& modus);

// The standard order type (main ini Vorgang/StdAuftragsTyp and its
// program-wide value).
void setzeStandardAuftragstyp(int id);

// "Fensterpos. zurücksetzen": the main window's place in the main ini.
void setzeHauptfensterPlatzZurueck();
