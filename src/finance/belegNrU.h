#pragma once
// Receipt numbers of the cash book: two number circles, income ("E", table
// belegnrE) and expense ("A", table belegnrA). Within a table a circle is the
// pair of prefix and start number (b_kreis, b_start); changing either in the
// settings starts a new circle whose count begins again at 1, and going back
// continues the old one. Each committed number keeps one row: the number
// text, its numeric part, the prefix, the start and the running count.
//
// The number is the prefix followed by count + start, without leading zeros
// or separator ("E2" for the first income number with prefix "E" and start 1).
// The start is this computer's: computer n of the id ranges adds n receipt
// number blocks to it (uNummernBlock.h), so two computers never hand out the
// same receipt number; the first computer draws exactly count + start.
//
// Callers preview without commit while a dialog is open and draw with commit
// when they save, inside the transaction that writes the row using the
// number; a committed number is never given back.
#include <QString>

class TDBase;

// The circle table of "E" or "A" ("belegnrE", "belegnrA"); any other circle
// is a programming error (EAssertionFailed).
QString belegNrTabelle(const QString& kreis);

// The next receipt number of the circle (prefix, start). With commit its row
// is inserted, so the next call returns the following number; without commit
// nothing is written. A block used up raises EFehler with a message for the
// user.
QString holeBelegNr(TDBase& db, const QString& kreis, const QString& praefix, qint64 start, bool commit);
