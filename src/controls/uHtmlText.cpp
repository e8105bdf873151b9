/*
 * Wraps text in a colour font tag; htmlFarbText escapes plain text first, htmlFarbTag does not.
 */
#include "uHtmlText.h"

#include "uAllgemein.h"

QString htmlFarbText(const QString& text, TFarbe farbe)
{
    return htmlFarbTag(text.toHtmlEscaped(), farbe);
}

QString htmlFarbTag(const QString& html, TFarbe farbe)
{
    return QStringLiteral("<font color=\"#%1\">%2</font>").arg(farbeZuHex(farbe), html);
}
