#include "uDateiFehler.h"

#include "uTranslate.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString dateiFehlerText(const QString& was, int fehlerNr)
{
    return dateiFehlerText(was, QString::fromLocal8Bit(std::strerror(fehlerNr)), fehlerNr == ENOSPC);
}

namespace {

QString platteVollSatz()
{
    return _("Der Datenträger ist voll. Bitte schaffen Sie dort Platz und versuchen Sie es erneut.");
}

}  // namespace

QString dateiFehlerText(const QString& was, const QString& systemText, bool platteVoll)
{
    QString text = was;
    if (platteVoll) text += QLatin1Char(' ') + platteVollSatz();
    if (!systemText.isEmpty()) text += QLatin1Char('\n') + systemText;
    return text;
}

QString dateiFehlerText(const QString& was, const TSchreibFehler& fehler)
{
    return dateiFehlerText(was, fehler.systemText, fehler.platteVoll);
}

QString schreibFehlerGrund(const TSchreibFehler& fehler)
{
    QStringList teile;
    if (fehler.platteVoll) teile << platteVollSatz();
    if (!fehler.systemText.isEmpty()) teile << fehler.systemText;
    return teile.join(QLatin1Char('\n'));
}

QString schreibZielGrund(const QString& pfad)
{
    struct stat status{};
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode)) return _("Unter diesem Namen steht ein Ordner.");
    return _("Unter diesem Namen steht keine gewöhnliche Datei, sondern zum Beispiel eine benannte Pipe oder ein Gerät.");
}
