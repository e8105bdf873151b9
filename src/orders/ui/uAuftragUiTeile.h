#pragma once
// Small pieces the orders windows share: named widgets and the line breaks
// of line texts, which the table keeps as the Windows memo wrote them (CR LF).
#include <QString>

template <class TWidget>
TWidget* benannt(TWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A text with line breaks as the table keeps it (CR LF) and as an edit
// field shows it (LF), and on one line of a list (" / " between the lines).
inline QString mitCrLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
inline QString mitLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
inline QString einzeilig(const QString& text)
{
    return mitLf(text).replace(QLatin1Char('\n'), QStringLiteral(" / "));
}
