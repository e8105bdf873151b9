#pragma once
// Enter and Esc in the program's forms. While bEnterWeiter is on, Enter
// moves the focus to the next control instead of pressing a default button,
// except in a control whose tag is 99 (multi-line remarks); Esc closes the
// form. A form gets this "key preview" with installiereTastenVorschau: every
// key press aimed at one of its controls passes its handler first.
//
//     TfrmNeuerKunde::TfrmNeuerKunde(QWidget* parent) : TDialogFenster(parent) {
//         ... build the controls; memoBemerkung gets setzeTag(memoBemerkung, nTagBehaeltEnter) ...
//         installiereTastenVorschau(this);            // formTasteGedrueckt
//     }
//
// The list windows (TFormMasterDetail) install their own handler, which adds
// the list keys and falls back to these rules.
#include <QString>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QPlainTextEdit;
class QWidget;

// Enter moves on (set by the main window when it is created; nothing
// clears it).
extern bool bEnterWeiter;

// The tag of a control that keeps Enter (a new line in a remark field).
inline constexpr int nTagBehaeltEnter = 99;
void setzeTag(QWidget* steuerelement, int tag);
int tagVon(const QWidget* steuerelement);

// A box of several lines in which Enter, in any form and with any modifier,
// starts a new line (the free text of a quick entry, read line by line).
void nimmEnterAlsNeueZeile(QPlainTextEdit* box);

// The forms whose controls keep Enter where the tag is 99; in every other
// form Enter in such a control does nothing.
bool istListenfensterName(const QString& formName);

// The Enter and Esc rules for a key press in the form; true when the key
// was used (it then reaches no control).
bool formTasteGedrueckt(QWidget* form, QKeyEvent* taste);
// The Esc rule alone: Esc closes the form (a dialog is rejected, a work
// window closed with its frame); true when the key was Esc. For windows
// whose Enter belongs to their own controls.
bool escSchliesst(QWidget* form, QKeyEvent* taste);
// Return and the keypad's Enter alike.
bool istEnter(const QKeyEvent* taste);
// The shared key-down hook: nothing of its own; windows call it first and
// add their keys after.
bool formTasteNieder(QWidget* form, QKeyEvent* taste);

// Moves the focus to the next control of the form in tab order that can
// take it.
void fokusAufNaechstes(QWidget* form);

// Moves the focus to the first control inside `teil`, in tab order, that
// takes typing, else (all of them read-only) to the first that takes the
// focus; false when it holds none.
bool fokusAufErstesFeld(QWidget* teil);
// Whether the key, aimed at the control, can change its value: printable
// text, Backspace and Delete (the word and line deletions too), cut, paste,
// undo and redo in a control that takes typing; the arrows and page keys in
// a spin box; Enter in a box of several lines. Not: Ctrl+C, Ctrl+A, Shift,
// the arrows, Home and End in a text, the F keys, Tab, anything aimed at a
// read-only control. A drop-down's choice is told by the box itself
// (TBenutzerAuswahl).
bool tasteAendertWert(const QWidget* ziel, const QKeyEvent* taste);
// In a key preview: the control the key was sent to, the focused one as a
// rule (with no control focused, the window).
QWidget* tastenZiel();
// Runs `geaendert` once the key that is being handled now has reached the
// control `ziel`, if the key changed what the control holds; a key that
// changes nothing (Ctrl+V with nothing copied, Backspace at the start of
// the text, Undo with nothing to undo) runs nothing. For a key preview,
// which sees the key before the control does.
void beiGeaendertemWert(QWidget* ziel, std::function<void()> geaendert);

// Runs `gewaehlt` when the user makes the radio button the choice: a click,
// Space, an arrow key or its shortcut that switches it on. A click on the
// choice already made runs nothing, so a handler that fills in values does
// not overwrite what was typed since; the program checking the button
// (loading a record) runs nothing either.
void beiUmschaltenAuf(QAbstractButton* knopf, std::function<void()> gewaehlt);

// Key preview for the form: the handler (formTasteGedrueckt when none is
// given) sees every key press aimed at the form or one of its controls
// before the control does; returning true swallows the key. Popups (an
// open combo list, a menu) and editors inside item views keep their keys.
// The preview ends when the form is destroyed.
using TTastenHandler = std::function<bool(QKeyEvent* taste)>;
void installiereTastenVorschau(QWidget* form, TTastenHandler handler = {});
