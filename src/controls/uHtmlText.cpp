#include "uHtmlText.h"

#include "uAllgemein.h"

#include <QTextDocument>

QString htmlFarbText(const QString& text, TFarbe farbe)
{
    return htmlFarbTag(text.toHtmlEscaped(), farbe);
}

QString htmlFarbTag(const QString& html, TFarbe farbe)
{
    return QStringLiteral("<font color=\"#%1\">%2</font>").arg(farbeZuHex(farbe), html);
}

QString klartextTipp(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString htmlZuText(const QString& text)
{
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')))
        return text;
    QString ergebnis = entferneHtmlTags(text);
    ergebnis.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return ergebnis;
}
