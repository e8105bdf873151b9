#pragma once
// Colours as the program stores them: Windows colour numbers with red in the
// lowest byte and blue in the third (0x00BBGGRR), system colours as
// 0x80000000 plus the Windows system-colour index. Settings, the database and
// the ini files keep these numbers; the windows need QColor.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QtGlobal>

using TFarbe = quint32;

inline constexpr TFarbe clBlack = 0x000000;
inline constexpr TFarbe clRed = 0x0000FF;
inline constexpr TFarbe clWhite = 0xFFFFFF;
inline constexpr TFarbe clSystemFarbe = 0x80000000;  // flag of the system colours
inline constexpr TFarbe clWindow = 0x80000005;
inline constexpr TFarbe clWindowText = 0x80000008;
inline constexpr TFarbe clHighlight = 0x8000000D;
inline constexpr TFarbe clHighlightText = 0x8000000E;
inline constexpr TFarbe clBtnFace = 0x8000000F;
inline constexpr TFarbe clGrayText = 0x80000011;
inline constexpr TFarbe clBtnText = 0x80000012;
inline constexpr TFarbe clInfoText = 0x80000017;
inline constexpr TFarbe clInfoBk = 0x80000018;
inline constexpr TFarbe clNone = 0x1FFFFFFF;
inline constexpr TFarbe clDefault = 0x20000000;

// The palette entry that stands in for a Windows system colour.
struct TSystemFarbe {
    QPalette::ColorGroup gruppe;
    QPalette::ColorRole rolle;
};
// For a system colour number its palette entry; false for any other number
// and for unknown system-colour indexes.
bool systemFarbe(TFarbe farbe, TSystemFarbe& eintrag);

// clNone and clDefault give an invalid QColor; a system colour is looked up
// in the palette (the application's when none is given).
QColor zuQColor(TFarbe farbe);
QColor zuQColor(TFarbe farbe, const QPalette& palette);
// An invalid QColor gives clNone; the alpha channel is dropped.
TFarbe zuTFarbe(const QColor& farbe);

// Six upper-case hexadecimal digits, red first: red 255 gives "FF0000".
// A system colour is first resolved through the application's palette.
QString farbeZuHex(TFarbe farbe);
// "RRGGBB" back to a colour number; empty text gives black. Anything but six
// hexadecimal digits raises EConvertError.
TFarbe hexZuFarbe(const QString& text);
// A colour number as the stored texts write it: decimal (negative for the
// system colours) or hexadecimal after "$" or "0x" ("$00bcbcbc"). Anything
// else raises EConvertError.
TFarbe textZuFarbe(const QString& text);

// The lookup colours (person types, horse states, categories) are pale
// colours meant for backgrounds. As a text colour they are darkened until
// they can be read on white; white and near-grey pale colours give black.
TFarbe lesbareSchriftfarbe(TFarbe farbe);
