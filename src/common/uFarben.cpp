/*
 * Converts between the stored 0x00BBGGRR colour numbers, QColor and texts. systemFarbe maps
 * flagged numbers to palette entries through a 31-slot table. zuQColor tries that mapping first
 * and otherwise splits the number into bytes. farbeZuHex and lesbareSchriftfarbe go through
 * zuQColor, so their result for a system colour depends on the application palette at the time of
 * the call. Bad texts are reported through keinGueltigerIntegerwert.
 */
#include "uFarben.h"

#include "uFormat.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

using G = QPalette::ColorGroup;
using R = QPalette::ColorRole;

// Windows system-colour indexes 0 to 30 (COLOR_SCROLLBAR … COLOR_MENUBAR) and
// the palette entry that plays the same part on this desktop. Index 25 is
// unused by Windows.
const std::array<std::optional<TSystemFarbe>, 31> aSystemFarben{{
    TSystemFarbe{G::Active, R::Button},           //  0 scroll bar
    TSystemFarbe{G::Active, R::Window},           //  1 desktop
    TSystemFarbe{G::Active, R::Highlight},        //  2 active caption
    TSystemFarbe{G::Inactive, R::Highlight},      //  3 inactive caption
    TSystemFarbe{G::Active, R::Window},           //  4 menu
    TSystemFarbe{G::Active, R::Base},             //  5 window
    TSystemFarbe{G::Active, R::Shadow},           //  6 window frame
    TSystemFarbe{G::Active, R::WindowText},       //  7 menu text
    TSystemFarbe{G::Active, R::Text},             //  8 window text
    TSystemFarbe{G::Active, R::HighlightedText},  //  9 caption text
    TSystemFarbe{G::Active, R::Window},           // 10 active border
    TSystemFarbe{G::Inactive, R::Window},         // 11 inactive border
    TSystemFarbe{G::Active, R::Dark},             // 12 application workspace
    TSystemFarbe{G::Active, R::Highlight},        // 13 highlight
    TSystemFarbe{G::Active, R::HighlightedText},  // 14 highlighted text
    TSystemFarbe{G::Active, R::Button},           // 15 button face
    TSystemFarbe{G::Active, R::Dark},             // 16 button shadow
    TSystemFarbe{G::Disabled, R::Text},           // 17 grey text
    TSystemFarbe{G::Active, R::ButtonText},       // 18 button text
    TSystemFarbe{G::Inactive, R::HighlightedText},// 19 inactive caption text
    TSystemFarbe{G::Active, R::Light},            // 20 button highlight
    TSystemFarbe{G::Active, R::Shadow},           // 21 3D dark shadow
    TSystemFarbe{G::Active, R::Midlight},         // 22 3D light
    TSystemFarbe{G::Active, R::ToolTipText},      // 23 info text
    TSystemFarbe{G::Active, R::ToolTipBase},      // 24 info background
    std::nullopt,                                 // 25 unused
    TSystemFarbe{G::Active, R::Link},             // 26 hot light
    TSystemFarbe{G::Active, R::Highlight},        // 27 gradient active caption
    TSystemFarbe{G::Inactive, R::Highlight},      // 28 gradient inactive caption
    TSystemFarbe{G::Active, R::Highlight},        // 29 menu highlight
    TSystemFarbe{G::Active, R::Window},           // 30 menu bar
}};

bool istHexZiffer(QChar z)
{
    return (z >= u'0' && z <= u'9') || (z >= u'A' && z <= u'F') || (z >= u'a' && z <= u'f');
}

// Reads two characters from the given position in base 16, so "FF0000" at position 0 gives 255. A
// bad pair would silently give 0, which is why hexZuFarbe checks every digit first.
int hexByte(const QString& text, int position)
{
    return QStringView(text).mid(position, 2).toInt(nullptr, 16);
}

}  // namespace

bool systemFarbe(TFarbe farbe, TSystemFarbe& eintrag)
{
    // Only the top byte decides: 0x80000005 passes with index 5, while clNone (0x1FFFFFFF) and
    // clDefault (0x20000000) fail here.
    if ((farbe & 0xFF000000) != clSystemFarbe)
        return false;
    const TFarbe index = farbe & 0x00FFFFFF;
    // Index 25 and any index from 31 up, such as 0x800000FF, give false.
    if (index >= aSystemFarben.size() || !aSystemFarben[index])
        return false;
    eintrag = *aSystemFarben[index];
    return true;
}

QColor zuQColor(TFarbe farbe)
{
    return zuQColor(farbe, QGuiApplication::palette());
}

QColor zuQColor(TFarbe farbe, const QPalette& palette)
{
    // Checked first because, split into bytes, clNone would read as white.
    if (farbe == clNone || farbe == clDefault)
        return {};
    TSystemFarbe eintrag;
    if (systemFarbe(farbe, eintrag))
        return palette.color(eintrag.gruppe, eintrag.rolle);
    // Red is the lowest byte, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33; a top byte
    // other than the system flag is ignored.
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

TFarbe zuTFarbe(const QColor& farbe)
{
    if (!farbe.isValid())
        return clNone;
    return TFarbe(farbe.red()) | (TFarbe(farbe.green()) << 8) | (TFarbe(farbe.blue()) << 16);
}

QString farbeZuHex(TFarbe farbe)
{
    const QColor c = zuQColor(farbe);
    if (!c.isValid())
        return QStringLiteral("000000");
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

TFarbe hexZuFarbe(const QString& text)
{
    if (text.isEmpty())
        return clBlack;
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), istHexZiffer))
        keinGueltigerIntegerwert(text);
    // The text's first pair is red and goes into the lowest byte, so "FF8000" gives 0x000080FF.
    return TFarbe(hexByte(text, 0)) | (TFarbe(hexByte(text, 2)) << 8) | (TFarbe(hexByte(text, 4)) << 16);
}

TFarbe textZuFarbe(const QString& text)
{
    // Blanks around the text are dropped before the prefix check; "$" and "0x" in any case select
    // base 16, and everything else is read in base 10.
    const QString t = text.trimmed();
    bool ok = false;
    qint64 wert = 0;
    if (t.startsWith(QLatin1Char('$')))
        wert = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        wert = t.mid(2).toLongLong(&ok, 16);
    else
        wert = t.toLongLong(&ok, 10);
    // The range admits the negative signed form of a system colour as well as the unsigned one:
    // -2147483643 and "$80000005" both wrap to clWindow.
    if (!ok || wert < INT32_MIN || wert > UINT32_MAX)
        keinGueltigerIntegerwert(text);
    return TFarbe(quint32(wert));
}

TFarbe lesbareSchriftfarbe(TFarbe farbe)
{
    const QColor c = zuQColor(farbe);
    if (!c.isValid() || c.lightness() < 150)
        return farbe;
    // White has saturation 0, so clWhite lands here.
    if (c.hslSaturation() < 40)
        return clBlack;
    // darker divides the HSV value by factor/100, and the factor grows with lightness: lightness
    // 150 gives 200 (half the value) and lightness 200 gives 300 (a third).
    return zuTFarbe(c.darker(100 + (c.lightness() - 100) * 2));
}
