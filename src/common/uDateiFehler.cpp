/*
 * Builds the messages for failed file operations and tells what stands under a path. The errno
 * form turns the number into a reason text and hands it to the string form, so both forms join
 * their parts in the same way. The path checks go through zielArt and pfadArt, and a name where
 * stat finds nothing counts as a file.
 */
#include "uDateiFehler.h"

#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

QString platteVollSatz()
{
    return _("Der Datenträger ist voll. Bitte schaffen Sie dort Platz und versuchen Sie es erneut.");
}

QString ordnerSatz()
{
    return _("Unter diesem Namen steht ein Ordner.");
}

}  // namespace

QString dateiFehlerText(const QString& was, int fehlerNr)
{
    // A folder where the file belongs (the one cause the user can see in
    // the file manager) in the program's words, as the checks before a
    // write name it.
    const QString grund = fehlerNr == EISDIR ? ordnerSatz() : QString::fromLocal8Bit(std::strerror(fehlerNr));
    // Only ENOSPC adds the full-disk sentence; any other number gives just the naming sentence and
    // the reason on the next line.
    return dateiFehlerText(was, grund, fehlerNr == ENOSPC);
}

QString dateiFehlerText(const QString& was, const QString& systemText, bool platteVoll)
{
    // The parts come in a fixed order: the naming sentence, then a blank and the full-disk
    // sentence, then a newline and the system text. An empty system text adds no line.
    QString text = was;
    if (platteVoll) text += QLatin1Char(' ') + platteVollSatz();
    if (!systemText.isEmpty()) text += QLatin1Char('\n') + systemText;
    return text;
}

QString dateiNichtGeschrieben(const QString& pfad)
{
    return _("Die Datei %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(pfad));
}

QString dateiFehlerText(const QString& was, const TSchreibFehler& fehler)
{
    return dateiFehlerText(was, fehler.systemText, fehler.platteVoll);
}

QString schreibFehlerGrund(const TSchreibFehler& fehler)
{
    QStringList teile;
    // No naming sentence leads here; with neither part the result is an empty string.
    if (fehler.platteVoll) teile << platteVollSatz();
    if (!fehler.systemText.isEmpty()) teile << fehler.systemText;
    return teile.join(QLatin1Char('\n'));
}

// Sockets and any kind not tested below fall to Anderes.
TPfadArt pfadArt(mode_t modus)
{
    if (S_ISREG(modus)) return TPfadArt::Datei;
    if (S_ISDIR(modus)) return TPfadArt::Ordner;
    if (S_ISFIFO(modus)) return TPfadArt::Pipe;
    if (S_ISCHR(modus) || S_ISBLK(modus)) return TPfadArt::Geraet;
    return TPfadArt::Anderes;
}

namespace {

// What stands where a file is to be written; a name under which nothing
// stands takes a file as well as one under which a file stands.
TPfadArt zielArt(const QString& pfad)
{
    struct stat status{};
    // An empty path or a failing stat (no such name, no permission) counts as a file, so the
    // checks raise no objection and the write reports its own error.
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &status) != 0) return TPfadArt::Datei;
    return pfadArt(status.st_mode);
}

}  // namespace

QString schreibZielGrund(const QString& pfad)
{
    switch (zielArt(pfad)) {
    case TPfadArt::Datei: return {};
    case TPfadArt::Ordner: return ordnerSatz();
    default:
        // Pipe, Geraet and Anderes share this one sentence, while zielPruefung names each kind.
        return _("Unter diesem Namen steht keine gewöhnliche Datei, sondern zum Beispiel eine benannte Pipe oder ein Gerät.");
    }
}

QString schreibGrund(const QString& pfad, const QString& systemText)
{
    const QString ziel = schreibZielGrund(pfad);
    // A reason about the target replaces the system text instead of being added to it.
    return ziel.isEmpty() ? systemText : ziel;
}

QString zielPruefung(const QString& pfad)
{
    const QString name = QDir::toNativeSeparators(pfad);
    switch (zielArt(pfad)) {
    case TPfadArt::Datei: return {};
    case TPfadArt::Ordner:
        return _("%1 ist ein Ordner, keine Datei; das Programm schreibt nichts an seine Stelle.").arg(name);
    case TPfadArt::Pipe:
        return _("%1 ist eine benannte Pipe, keine Datei; das Programm schreibt nichts an ihre Stelle.").arg(name);
    case TPfadArt::Geraet:
        return _("%1 ist ein Gerät, keine Datei; das Programm schreibt nichts an seine Stelle.").arg(name);
    // Anderes leaves the switch for the general sentence after it.
    case TPfadArt::Anderes: break;
    }
    return _("%1 ist keine gewöhnliche Datei; das Programm schreibt nichts an ihre Stelle.").arg(name);
}
