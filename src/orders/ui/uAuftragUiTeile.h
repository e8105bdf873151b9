#pragma once
// Small pieces the orders windows share: named widgets, the line breaks
// of line texts, which the table keeps as the Windows memo wrote them (CR LF),
// and the account chooser of the "..." buttons.
#include "uFeldHelfer.h"
#include "uFensterRegister.h"

#include <QLineEdit>
#include <QString>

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

// The chart of accounts of the bookkeeping (another subsystem's dialog,
// through the registry) for an account field: the account chosen goes
// into the field.
inline void waehleKontoFuer(QLineEdit* konto)
{
    const qint64 gewaehlt = zeigeDialog(QStringLiteral("Kontenrahmen"), konto->window(), konto->text().trimmed().toLongLong());
    if (gewaehlt > 0)
        konto->setText(QString::number(gewaehlt));
}
