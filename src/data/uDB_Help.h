#pragma once
// uDB_Help: the SQL literal helpers. Numbers in SQL always use
// "."; dates are REAL day numbers since 30 December 1899.
//
// Text literals: sqlText is THE literal function for texts. It gives a
// single-quoted literal with every inner ' doubled. A text with line breaks,
// NUL characters or the mask "+!" is written so that the statement stays one
// journal line and the mask can never be mistaken for part of the text, in a
// form whose depth does not grow with their number: each is written as a
// marker character the text does not hold (the pilcrow, else one of the
// private use area) followed by a letter, and one replace() around the
// literal per kind restores them:
//   replace('Zeile 1¶cZeile 2','¶c',char(13,10))
// (c CR LF, r CR, n LF, 0 NUL, p "+!"). The result can stand directly in a
// statement and in sWerte (the token scanners of fuelleVorlage and
// bildeAenderungsUpdate understand it). Journals of earlier versions wrote
// line breaks as '||char(13,10)||' chains; they still replay.
//
// The old mask stays for writers that collect a text as
// "'" + anfzMaskieren(text) + "'": the mask "+!" stands for one ' and becomes
// '' when the statement is finished (maskeZuAnfzPaar, fuelleVorlage).
// Widget helpers (editDatumZuSql, comboObjektId …) are in uDB_HelpWidgets.h of the controls.
#include <QString>
#include <QStringList>

// 'text' with ' doubled; line breaks, NULs and "+!" as described above.
QString sqlText(const QString& text);
// null for an empty text, else sqlText.
QString sqlTextOderNull(const QString& text);

// Every occurrence of alt replaced by neu, left to right, case-sensitive.
QString dbErsetzeAlle(const QString& text, const QString& alt, const QString& neu);

// The number in the shortest general form (15 significant digits) with ".".
QString floatZuSql(double wert);
QString zahlZuSql(double wert);
QString floatZuSqlPunkt(double wert);

// The day number of the date as a number literal.
QString datumZuSql(int jahr, int monat, int tag);
// "null" for an empty, blank or "0" text; otherwise the date text in the
// short date format as a day number. EConvertError for an invalid date.
QString datumTextZuSql(const QString& datumText);

// "null" when empty, else the text unchanged (no quotes added: the caller
// must hand in SQL, never user input; use sqlTextOderNull for that).
QString textOderNull(const QString& text);
// "null" when empty, else the number (either separator) written with ".".
// Anything that is not a number raises EConvertError, so no text reaches
// the SQL unchecked.
QString zahlTextOderNull(const QString& text);
// "0.0" when empty, else the text read as a number (system separator) and
// written with floatZuSqlPunkt. EConvertError for a non-number.
QString textZuSqlZahl(const QString& text);

// Fills each "%s" of the template with the next value token of the values
// ("'x', 5, 'y'"); masks "+!" become ''. Remaining "%s" stay.
QString fuelleVorlage(const QString& vorlage, const QString& werte);

// Splits a value list ("'a, b', 5, null") at its top-level commas; each value
// trimmed, quoted literals kept with their quotes.
QStringList teileWerte(const QString& werte);
