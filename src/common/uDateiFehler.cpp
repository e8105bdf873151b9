#include "uDateiFehler.h"

#include "uTranslate.h"

#include <QDir>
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

namespace {

enum class TZielArt { DateiOderNichts, Ordner, Pipe, Geraet, Anderes };

TZielArt zielArt(const QString& pfad)
{
    struct stat status{};
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return TZielArt::DateiOderNichts;
    if (S_ISDIR(status.st_mode)) return TZielArt::Ordner;
    if (S_ISFIFO(status.st_mode)) return TZielArt::Pipe;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return TZielArt::Geraet;
    return TZielArt::Anderes;
}

}  // namespace

QString schreibZielGrund(const QString& pfad)
{
    switch (zielArt(pfad)) {
    case TZielArt::DateiOderNichts: return {};
    case TZielArt::Ordner: return _("Unter diesem Namen steht ein Ordner.");
    default:
        return _("Unter diesem Namen steht keine gewöhnliche Datei, sondern zum Beispiel eine benannte Pipe oder ein Gerät.");
    }
}

QString zielPruefung(const QString& pfad)
{
    const QString name = QDir::toNativeSeparators(pfad);
    switch (zielArt(pfad)) {
    case TZielArt::DateiOderNichts: return {};
    case TZielArt::Ordner:
        return _("%1 ist ein Ordner, keine Datei; das Programm schreibt nichts an seine Stelle.").arg(name);
    case TZielArt::Pipe:
        return _("%1 ist eine benannte Pipe, keine Datei; das Programm schreibt nichts an ihre Stelle.").arg(name);
    case TZielArt::Geraet:
        return _("%1 ist ein Gerät, keine Datei; das Programm schreibt nichts an seine Stelle.").arg(name);
    case TZielArt::Anderes: break;
    }
    return _("%1 ist keine gewöhnliche Datei; das Programm schreibt nichts an ihre Stelle.").arg(name);
}
