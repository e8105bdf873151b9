#include "uProzess.h"

#include "uGlobal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

std::function<bool(const QUrl&)>& urlOeffner()
{
    static std::function<bool(const QUrl&)> oeffner;
    return oeffner;
}

bool oeffneUrl(const QUrl& url)
{
    return urlOeffner() ? urlOeffner()(url) : QDesktopServices::openUrl(url);
}

int laufeUndWarte(const QString& programm, const QStringList& argumente, const QString& ordner)
{
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!ordner.isEmpty())
        prozess.setWorkingDirectory(ordner);
    prozess.start(programm, argumente);
    if (!prozess.waitForStarted(-1))
        return -1;
    while (!prozess.waitForFinished(50))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (prozess.exitStatus() != QProcess::NormalExit)
        return -1;
    return prozess.exitCode();
}

bool liegtIn(const QString& pfad, const QString& ordner)
{
    if (ordner.isEmpty())
        return false;
    const QString basis = QFileInfo(ordner).canonicalFilePath();
    return !basis.isEmpty() && (pfad == basis || pfad.startsWith(basis + QLatin1Char('/')));
}

bool istUnsereDatei(const QString& pfad, bool ordnerErwartet)
{
    const QFileInfo info(pfad);
    if (!info.exists() || info.isDir() != ordnerErwartet)
        return false;
    const QString echt = info.canonicalFilePath();
    if (!liegtIn(echt, sDatenPfad) && !liegtIn(echt, sProgPfad))
        return false;
    if (ordnerErwartet)
        return true;
    const QFileInfo ziel(echt);
    static const QStringList kStartbar = {"desktop", "sh", "bash", "exe", "bat", "cmd", "com",
                                          "appimage", "run", "bin", "jar", "py", "pl"};
    return !ziel.isExecutable() && !kStartbar.contains(ziel.suffix().toLower());
}

bool istErlaubterLink(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")
                             || schema == QLatin1String("mailto"));
}

} // namespace

bool oeffneLink(const QUrl& link)
{
    return istErlaubterLink(link) && oeffneUrl(link);
}

int starteUndWarte(const QString& programm, const QStringList& argumente)
{
    return laufeUndWarte(programm, argumente, QString());
}

int fuehreBatchAus(const QString& programm, const QStringList& argumente, const QString& ordner)
{
    return laufeUndWarte(programm, argumente, ordner);
}

bool darfOeffnen(const QString& dateiOderLink)
{
    const QUrl url(dateiOderLink);
    if (url.scheme().size() > 1)
        return istErlaubterLink(url);
    return istUnsereDatei(dateiOderLink, false);
}

bool oeffneDatei(const QString& dateiOderLink)
{
    if (!darfOeffnen(dateiOderLink))
        return false;
    const QUrl url(dateiOderLink);
    return oeffneUrl(url.scheme().size() > 1 ? url : QUrl::fromLocalFile(dateiOderLink));
}

bool zeigeOrdner(const QString& ordner)
{
    if (!istUnsereDatei(ordner, true))
        return false;
    return oeffneUrl(QUrl::fromLocalFile(QFileInfo(ordner).canonicalFilePath()));
}

void setzeUrlOeffner(std::function<bool(const QUrl&)> oeffner)
{
    urlOeffner() = std::move(oeffner);
}
