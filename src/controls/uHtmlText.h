#pragma once
// The small HTML texts that lists and combo boxes show: a text in a colour
// is wrapped in a font tag, <font color="#RRGGBB">…</font>, the colour's hex
// digits from farbeZuHex. Names from the database are escaped first, so a
// customer called "Mayer & <Söhne>" shows as written and cannot break the
// markup.
#include "uAllgemein.h"
#include "uFarben.h"

#include <QString>

// The text, HTML-escaped, in a font tag of that colour.
QString htmlFarbText(const QString& text, TFarbe farbe);
// The same for a text that is HTML already (nothing escaped).
QString htmlFarbTag(const QString& html, TFarbe farbe);
// htmlZuText (what the user reads of such a text) lives in uAllgemein.h,
// klartextTipp (a plain text as a tooltip) in uHtmlSicher.h.
