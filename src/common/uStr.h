#pragma once
// Small text operations shared by the whole program: replacing, filtering,
// splitting separated lines into fields and picking single fields.
// Positions and field numbers count from 1.
#include <QString>
#include <QStringList>

// Non-overlapping replacement scanning from the left; an inserted replacement
// is never searched again. Without case sensitivity only A-Z/a-z are folded.
QString ersetzeText(const QString& text, const QString& suche, const QString& ersatz,
                    bool grossKleinBeachten);
QString ersetzeAlle(const QString& text, const QString& suche, const QString& ersatz);

QString nurZiffern(const QString& text);          // only 0-9
QString nurBuchstaben(const QString& text);       // only A-Z and a-z
QString entferneZeichen(const QString& text, QChar zeichen);
// "abc" in double quotes loses both quotes; a text with an inner quote only
// its leading one; a text not beginning with a quote stays as it is.
QString entferneAnfuehrungszeichen(const QString& text);

inline int minInt(int a, int b) { return a < b ? a : b; }
inline int maxInt(int a, int b) { return a > b ? a : b; }

// Each character upper-cased and moved n places along the program's own
// alphabet (round from its end to its start); other characters stay.
QString verschiebeZeichen(const QString& text, int n);

// Splitting into the caller's fixed number of entries (felder.size()). All
// entries are emptied first; a line with more fields than entries raises
// EFehler before anything is stored.
void csv_to_sArr(const QString& text, QStringList& felder);                 // separator ';'
int csv_to_sArrC(QChar trenner, const QString& text, QStringList& felder);  // -> number of fields
// Like csv_to_sArrC; a field that begins with a double quote runs to the next
// double quote and keeps its quotes, so it may hold the separator. A line
// ending in a quoted field counts one empty field after it. A missing closing
// quote makes the rest of the line the quoted value.
int csv_to_sArrC_ANFZ(QChar trenner, const QString& text, QStringList& felder);

// The n-th field (n <= 1: the first), trimmed; empty when there are fewer.
void holeFeld(const QString& text, QChar trenner, int n, QString& feld);
QString holeFeld(const QString& text, QChar trenner, int n);
void holeFeldText(const QString& text, QChar trenner, int n, QString& feld, const QString& vorgabe);
// The field as an integer, the default when it is empty; throws EConvertError
// when it is no integer.
int holeFeldZahl(const QString& text, QChar trenner, int n, int vorgabe);
