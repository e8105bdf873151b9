#pragma once
// The arithmetic and ini entries behind the window helpers of uI: scaling of
// fixed pixel sizes, the stored window placement, column widths, the letter
// buttons of the list windows. No widgets here, so the schema upgrade and the
// tests use them without a window.
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

// pixels × dpi / 96, truncated toward zero.
int skaliere(int pixel, int dpi);
// The same with the primary screen's logical dots per inch. Qt already maps
// a scaled desktop to device-independent pixels and reports 96 there, so
// nothing is scaled twice.
int skaliere(int pixel);
// The primary screen's logical dots per inch that skaliere scales by.
int bildschirmDpi();

// A width the user drags (the first part of a splitter) is stored as at 96
// dots per inch, as every fixed size is given: the width shown for a stored
// one, and the one stored for a shown one, both rounded. So a window opened
// and closed at any scale of 96 dpi or more stores what it read, and a width
// never grows with each close on a screen of another scale.
int gezeigteBreite(int gespeichert, int dpi);
int gespeicherteBreite(int gezeigt, int dpi);

// Key `Fenster` of a form's section: "top,left,height,width", or four times
// -1 for a maximised window.
struct TFensterPosition {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    bool maximiert() const { return top == -1 && left == -1 && height == -1 && width == -1; }
};
inline const QString sFensterSchluessel = QStringLiteral("Fenster");

// Empty text: nothing stored. Missing numbers count as 0, numbers beyond the
// fourth are ignored. A part that is no whole number makes the whole value
// unusable, so a damaged ini entry leaves the window where its set-up put it
// instead of stopping the window from opening (docs/own-rules.md); its next
// close writes a good value.
std::optional<TFensterPosition> liesFensterWert(const QString& text);
QString fensterWert(const TFensterPosition& position);
QString fensterWertMaximiert();

// Section of a list's column widths: the form's and the list's names joined
// by "."; key of column n (from 0): "width_" and n.
QString spaltenAbschnitt(const QString& formName, const QString& listenName);
QString spaltenSchluessel(int spalte);

// An empty ini path means the main ini (sIniDatei).
QString iniPfadOderHaupt(const QString& iniPfad);

// Writes the widths under width_0, width_1 … of the list's section; fewer
// than two widths write nothing.
void schreibeSpaltenbreiten(const QString& formName, const QString& listenName,
                            const QList<int>& breiten, const QString& iniPfad = {});
// Erases the list's section, so the list starts again with its built-in widths.
void loescheIniAbschnitt(const QString& iniPfad, const QString& formName, const QString& listenName);

// The widths after the last visible column (the last of non-zero width, or
// column 0) has taken the free room: verfuegbar − sum of all widths, never
// negative. Columns of width 0 stay hidden.
// With the width each column's contents need (bedarf), a visible column
// whose contents would be cut is widened to them (never beyond verfuegbar;
// the list then scrolls sideways), the last column first lends what it has
// beyond its own need, and the free room that is left goes to it: the
// columns use the room the list has and cut no text. When the need was
// measured over every row (bedarfGanz), columns that together are wider than
// the list also give back what they hold beyond it; measured over the rows in
// view only, a column keeps its width for the rows further down.
QList<int> aufgefuellteBreiten(QList<int> breiten, int verfuegbar, const QList<int>& bedarf = {},
                               bool bedarfGanz = false);

// The width of a choice panel beside a list in a window of gesamt pixels:
// what the list leaves when it gets listenBedarf, never narrower than the
// panel's least width nor wider than it wishes to be.
int breiteNebenListe(int gesamt, int listenBedarf, int mindestens, int gewuenscht);

// The search text of a letter button: for a caption of two or more
// characters other than "Sch" its first character, "**" and its second
// ("IJ" gives "I**J"); otherwise the caption itself.
QString buchstabenFilterText(const QString& buchstaben);
// Whether a row caption belongs to the button when the list jumps instead of
// filtering: its first character, upper-cased, is the button's first or
// second character.
bool passtZuBuchstaben(const QString& zeilentext, const QString& buchstaben);

// A stored place moved into the area (of several, the one it shares most
// with) and shrunk to fit it, so a window never opens out of reach; an empty
// or inverted place gives the default one.
QRect legeAufBildschirm(const QRect& gespeichert, const QList<QRect>& schirme, const QRect& vorgabe);
