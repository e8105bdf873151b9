#pragma once
// Fonts and text measurement of the report layer. Templates name Windows
// fonts; they are drawn with metric-compatible fonts that every installation
// has (Liberation, DejaVu), and measured on a fixed 1200-dpi device without
// hinting, so a report breaks its lines and pages alike on every machine.
#include "uReportVorlage.h"

#include <QFont>
#include <QString>

class QPaintDevice;

// The report font of a template's family: its stand-in (schriftErsatz).
QFont reportSchrift(const QString& familie, double punktGroesse, bool fett = false, bool kursiv = false,
                    bool unterstrichen = false);
QFont reportSchrift(const TSchrift& schrift);
// The same mapping for a font read from rich text.
QFont reportSchrift(const QFont& font);

// The device every report text is measured on (1200 dpi).
QPaintDevice* messGeraet();
