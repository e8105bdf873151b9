#pragma once
// The program's own texts carry printf-style placeholders ("bis %d Tage - %s
// Skonto", "< %d > %s angezeigt"), and their translations keep them, so the
// values are put in after translating: formatiere of the translated text
// with the values in order.
#include <QString>
#include <QVariantList>

// Replaces, in order, %s (text), %d (whole number), %f and %.Nf (number
// with N decimals, 6 by default, the program's decimal separator); %% is a
// percent sign. A width before the type ("%3d", "%-5s") pads with blanks.
// Placeholders without a value stay as they are, and so do those whose
// width or number of decimals lies beyond the bounds below (a template typed
// by a user could ask for hundreds of megabytes of blanks otherwise): they
// show as written, which tells the reader what to mend.
inline constexpr int kHoechsteFormatBreite = 255;
inline constexpr int kHoechsteFormatStellen = 20;
QString formatiere(const QString& vorlage, const QVariantList& werte);
