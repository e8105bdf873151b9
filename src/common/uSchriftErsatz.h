#pragma once
// Windows fonts that templates and windows name, and the metric-compatible
// families every installation has (Liberation, DejaVu) that stand in for
// them: "Microsoft Sans Serif", "MS Sans Serif", "Arial", "Helvetica",
// "Tahoma" -> "Liberation Sans"; "Arial Narrow" -> "Liberation Sans"
// condensed; "Times New Roman", "Times" -> "Liberation Serif"; "Courier New",
// "Courier" -> "Liberation Mono"; "Verdana" -> "DejaVu Sans". Other names
// stay; an empty name is "Liberation Sans".
#include <QFont>
#include <QString>

struct TSchriftErsatz {
    QString familie;
    int breite = QFont::Unstretched;
};

TSchriftErsatz schriftErsatz(const QString& familie);

// A window's font of that family: the family itself where it is installed,
// else its stand-in. Named directly, the stand-in is found at once; a
// family that is not installed sends the font system to ask the font
// configuration for a list of replacements first.
QFont bildschirmSchrift(const QString& familie);
