#pragma once
// Window helpers: scaling fixed sizes, centring dialogs, opening the work
// windows into the main window's MDI area with their tab, keeping placement
// and column widths in the main ini between runs, moving through report
// lists, the letter buttons of the list windows and the notes grid of the
// record windows. The arithmetic behind them is in uFensterRegeln, the
// colours in uFarben.
#include "uFarben.h"
#include "uFensterRegeln.h"
#include "uTranslateBaum.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPoint>
#include <QPointer>
#include <functional>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QHeaderView;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableWidget;
class TIniDatei;
class QWidget;

// Centre of the main window in screen pixels; x is 0 until the main window
// has recorded it.
extern QPoint ptHauptfensterMitte;

// The tab strip of the open work windows, installed by the main window when
// it is created. Each takes the translated caption; the tab is found by that
// text alone. Until installed they do nothing.
using TTabHaken = std::function<void(const QString& titel)>;
extern TTabHaken fuegeTabHinzu;  // appends a tab and selects it
extern TTabHaken waehleTab;      // selects the tab with that caption
extern TTabHaken entferneTab;    // deletes the tab with that caption

// The MDI area the work windows open into, installed by the main window.
// Without one a work window opens as a window of its own.
extern QPointer<QMdiArea> mdiHauptbereich;

// The widget's background filled with that colour.
void fuelleHintergrund(QWidget* flaeche, const QColor& farbe);
// The widget's text in that colour.
void setzeSchriftfarbe(QWidget* w, const QColor& farbe);

// A leave check that refuses the text of its field puts the focus back with
// this, after its message: so a click that left the field (on a command bar,
// say) knows it was refused.
void holeFokusZurueck(QWidget* feld);
// For a control of our own that takes the focus by a click, asked when a
// mouse press reaches it: true when, during this press, the field the focus
// came from refused to be left (holeFokusZurueck) and holds the focus. Such a
// press is no click: the control neither acts on it nor takes the focus, so
// the user stays in the field he must mend.
bool klickFokusVerweigert(const QWidget* control);

// A dialog button with its name and hint that does not take Enter for itself
// (Enter belongs to the dialog's default button).
QPushButton* neuerKnopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweis);

// Widens a dialog so its title bar shows the whole title beside the icon and
// the window buttons. Call it once the title is set.
void passeBreiteAnTitelAn(QWidget* form);

// Centres a dialog on ptHauptfensterMitte, or on the screen while the main
// window has not recorded its centre, moved (and shrunk when it is larger)
// into the free part of that screen. Called before the dialog is shown, it
// centres it once more when it is shown and its layout has given it its
// size, unless it was placed otherwise in the meantime.
void zentriereFormular(QWidget* form);

// A scroll area around a part of a dialog that asks for the room of the
// whole part: where the screen has room the dialog opens as large as its
// content, and where it has not, zentriereFormular can fit the dialog to the
// screen, the part then scrolling while the buttons stay in reach. A dialog
// that uses it sizes itself to its sizeHint before it centres itself (Qt
// alone would open a window at two thirds of the screen at most).
QScrollArea* rollbereich(QWidget* inhalt);

// Moves a window (and shrinks it when it is larger) into the free part of
// the screen the dialogs open on, so none of its buttons lies beyond the
// edge; zentriereFormular ends with it, and a dialog that grows after it was
// placed calls it again.
void holeInDenFreienBildschirm(QWidget* fenster);

// What is moved and sized for a form: its MDI frame when it lives in one,
// otherwise its window.
QWidget* fensterRahmen(QWidget* form);
// Closes a form with its MDI frame when it lives in one, otherwise its
// window: the one way a window closes itself, since closing the form alone
// would leave its frame standing empty in the area and under "Fenster".
// False when the window refused.
bool schliesseMitRahmen(QWidget* form);
// Raises an open work window (restoring it when minimised) and activates it.
void holeNachVorne(QWidget* form);

// The caption of the tab that belongs to a work window's MDI frame: the one
// oeffneFenster registered, else the frame's title.
QString tabTitel(const QMdiSubWindow* rahmen);

// Parts of oeffneFenster that need no template.
QMdiSubWindow* neuerMdiRahmen();
// The one place where a window in the work area gets its first geometry.
// `freierPlatz` is the frame's geometry before the form was created: when the
// form did not place its frame (no stored placement), the frame opens in the
// middle of the work area at the form's own size or its layout's size hint,
// whichever is larger, and no smaller than its layout's minimum; a stored
// placement keeps its place and size. Either way it lies inside the area. A
// frame shown maximised (stored so, or as the active frame is) keeps that
// place and size as its normal ones.
void zeigeImRahmen(QWidget* form, QMdiSubWindow* rahmen, const QRect& freierPlatz);
// zeigeImRahmen with the window's tab; without a frame the form opens as a
// window of its own.
void zeigeArbeitsfenster(QWidget* form, QMdiSubWindow* rahmen, const QRect& freierPlatz, const QString& titel);
// Keeps the work windows inside the area when it narrows.
void halteArbeitsfensterImBereich(QMdiArea* bereich);

// Opens a work window at most once. While `instanz` holds the window it is
// brought to the front and no second tab is added. Otherwise the form is
// created (its constructor is its set-up and may read its placement: its MDI
// frame is already in place), stored in `instanz`, shown, and its translated
// caption is passed to fuegeTabHinzu. Whenever its MDI frame becomes the
// active one, waehleTab gets the same caption. The window frees itself when
// closed and QPointer empties `instanz`; its own close handler calls
// entferneTab and saves its placement and column widths.
template <class TForm>
TForm* oeffneFenster(QPointer<TForm>& instanz, const QString& titel)
{
    if (instanz) {
        holeNachVorne(instanz);
        return instanz;
    }
    QMdiSubWindow* rahmen = neuerMdiRahmen();
    const QRect freierPlatz = rahmen ? rahmen->geometry() : QRect();
    TForm* form = nullptr;
    try {
        form = new TForm(rahmen);
    } catch (...) {
        // A form that could not be built (its database table missing)
        // leaves no empty frame in the work area.
        delete rahmen;
        throw;
    }
    instanz = form;
    // A form that restores its placement after its constructor does so here,
    // before its frame is shown.
    if constexpr (requires { form->nachDemAufbau(); })
        form->nachDemAufbau();
    zeigeArbeitsfenster(form, rahmen, freierPlatz, titel);
    return form;
}

// Placement under key `Fenster` of the form's section (its objectName). An
// empty ini path means the main ini. A window of its own is first centred on
// the screen; a stored place that lies on no screen is not applied, height
// and width only on a window the user can resize.
void ladeFensterposition(QWidget* form, const QString& iniPfad = {});
void speichereFensterposition(QWidget* form, const QString& iniPfad = {});

// The width of a splitter's first part, which the user drags, under key
// "Splitter" of the section in the main ini, stored as at 96 dots per inch
// (gespeicherteBreite): read when the window is built (vorgabe when the key
// is missing, never below mindestens), written when it closes: the width it
// read until the user drags the divider, then the width he left. The second
// part starts at rest; which part takes what the window leaves is the
// caller's stretch.
void ladeSplitterBreite(QSplitter* splitter, const QString& abschnitt, int vorgabe, int mindestens, int rest);
void schreibeSplitterBreite(TIniDatei& ini, const QString& abschnitt, const QSplitter* splitter);

// Column widths of a list (tree or table view) in the section
// "<form>.<list>"; a stored width of a column missing from the ini keeps the
// column's current width.
void speichereSpaltenbreiten(QWidget* form, QAbstractItemView* liste, const QString& iniPfad = {});
void ladeSpaltenbreiten(QWidget* form, QAbstractItemView* liste, const QString& iniPfad = {});
// From here on a column border the user drags (or double-clicks) makes the
// list's widths his own: kept as they are and worth storing. Until then, and
// unless they were loaded from the ini, the columns follow their texts.
void folgeBenutzerBreiten(QAbstractItemView* liste);
bool hatEigeneBreiten(const QAbstractItemView* liste);
// Lets the columns fill the list: cut columns are widened to their contents
// first, the last visible column takes the rest (a list whose widths were
// stored keeps them and only fills the room); call after the columns are
// built, after each filling and on every resize. Only the rows in view are
// measured, unless the list is marked with misstAlleZeilen.
void passeLetzteSpalteAn(QAbstractItemView* liste);
// Marks a list held whole in memory, whose lines further down (such as its
// sums) must not be cut: its columns are measured over every row.
void misstAlleZeilen(QAbstractItemView* liste);
// The width the list needs to show its columns up to letzteSpalte whole,
// by the same measure as passeLetzteSpalteAn (stored widths where the user
// set them), with its frame and the room for the scroll bar.
int breiteBisSpalte(QAbstractItemView* liste, int letzteSpalte);
// The column header of a tree or table view, none for other views.
QHeaderView* spaltenKopf(QAbstractItemView* liste);

// Report lists carry the record id in their second column; sum rows carry
// "-1". Both move the selection one row and return the id of the selected
// row; -1 for an empty list or one without selection. naechsterEintrag never
// moves onto a sum row. An id that is no number raises EConvertError.
inline constexpr int nSpalteId = 1;
int vorherigerEintrag(QAbstractItemView* liste);
int naechsterEintrag(QAbstractItemView* liste);

// A letter button of a list window: selects "Name" in the sort combo and
// returns the combo's text as the new sort field; with the jump box ticked
// selects the first row that begins with the button's letters, otherwise
// puts the button's filter text into the search field.
QString buchstabenFilter(const QString& buchstaben, QComboBox* sortierung, QLineEdit* suche,
                         QCheckBox* springen, QAbstractItemView* liste);

// The small notes grid of a record window: hidden id column, mark column,
// date and text; the text column takes the rest of the width.
void richteNotizGitterEin(QTableWidget* gitter);
void passeNotizGitterAn(QTableWidget* gitter);
