#include "uDateiFehler.h"

#include "uTranslate.h"

#include <cerrno>
#include <cstring>

QString dateiFehlerText(const QString& was, int fehlerNr)
{
    return dateiFehlerText(was, QString::fromLocal8Bit(std::strerror(fehlerNr)), fehlerNr == ENOSPC);
}

QString dateiFehlerText(const QString& was, const QString& systemText, bool platteVoll)
{
    QString text = was;
    if (platteVoll)
        text += QLatin1Char(' ') + _("Der Datenträger ist voll. Bitte schaffen Sie dort Platz und versuchen Sie es "
                                     "erneut.");
    if (!systemText.isEmpty()) text += QLatin1Char('\n') + systemText;
    return text;
}
