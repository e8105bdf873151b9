#pragma once
// Small helpers without a better home: program version, debugger test, the
// e-mail link, text clean-ups, the colour of an HTML fragment. The helpers
// that read the company database are in uAllgemeinDB.h (data layer).
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>
#include <functional>

// True while a debugger (any tracer) is attached to this process.
bool debuggerAktiv();

// The four numbers of the program's version; 0.0.0.0 when the build gave none.
void holeProgrammVersion(quint16& major, quint16& minor, quint16& release, quint16& build);
// The same from a version text "8.8.0.0" (for tests and the start-up).
void versionAusText(const QString& text, quint16& major, quint16& minor, quint16& release,
                    quint16& build);

// The link "mailto:address?subject=…&Body=…" (query only when subject or
// body is not empty), percent-encoded.
QUrl bildeMailLink(const QString& adresse, const QString& betreff, const QString& text);
// An empty address shows "Keine e-Mail Adresse angegeben" and gives false;
// otherwise the link goes to the desktop's mail program (oeffneLink). When
// no mail program takes it, the address goes to the clipboard, a message says
// so and the result is false.
bool pruefeEMail(const QString& adresse, const QString& betreff, const QString& text);
// Opens an http(s) address in the desktop's browser. When no browser takes
// it, the address goes to the clipboard, a message says so and the result is
// false.
bool zeigeWebseite(const QUrl& adresse);


QString entferneLeerzeichen(const QString& text);
// Bank code "123 456 78": blanks removed, groups of 3, 3 and 2, trimmed.
QString formatiereBLZ(const QString& text);
// A typed amount (eingabeAlsZahl, four decimals kept): blanks around the
// number, between a sign or the currency and the number, and the currency
// before or after it ("€", "EUR", "Euro" or the base currency's name, any
// case) are allowed. Inside the number a blank only separates thousands
// groups ("1 234,56"), and the settings' thousands separator followed by
// groups of three digits and no decimal separator groups thousands ("1.234"
// in German is 1.234,00; "0.125" stays 0,125). Any other blank, letter or
// sign gives EConvertError "'%s' ist kein gültiger Fließkommawert" quoting
// the text as typed.
double textZuBetrag(const QString& text);

// Starts a program with its arguments (no shell) and returns at once.
bool starteProgramm(const QString& programm, const QStringList& argumente = {});

// Every "<…>" removed, and every stray ">".
QString entferneHtmlTags(const QString& text);
// What the user reads of a small HTML text: the tags removed and the
// entities turned back into characters. Used for sorting, for keyboard
// search in HTML lists and for matching names in appointment texts.
QString htmlZuText(const QString& text);
// The same on one line, each <br> a blank: a planner subject or remark where
// it is printed or written out as plain text.
QString htmlZuZeile(const QString& text);
// The six hex digits after the first color="# up to the next "> ; empty
// when there is none.
QString holeHtmlFarbe(const QString& html);

int gibNull();
