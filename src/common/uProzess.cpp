#include "uProzess.h"

#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

std::function<bool(const QUrl&)>& urlOeffner()
{
    static std::function<bool(const QUrl&)> oeffner;
    return oeffner;
}

constexpr int kOeffnerWarteMs = 3000;
// xdg-mime is a shell script that reads the desktop's lists: on a busy
// machine it may need more than a moment, and a late answer must not count
// as a program being set up.
constexpr int kMimeAbfrageWarteMs = 10000;

// The desktop's opener (xdg-open) answers whether a program took the link or
// file; QDesktopServices tells only whether it could start that opener, so a
// link that no program takes would vanish without a word. Without a screen
// no program could show anything.
bool desktopOeffnet(const QUrl& url)
{
    const QString plattform = QGuiApplication::platformName();
    if (plattform == QLatin1String("offscreen") || plattform == QLatin1String("minimal")) return false;
    const QString oeffner = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (oeffner.isEmpty()) return QDesktopServices::openUrl(url);
    return starteUndPruefe(oeffner, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)},
                           kOeffnerWarteMs);
}

bool oeffneUrl(const QUrl& url)
{
    return urlOeffner() ? urlOeffner()(url) : desktopOeffnet(url);
}

// The exit code, or -1 when the program could not be started (the reason in
// *fehler) or crashed.
int laufeUndWarte(const QString& programm, const QStringList& argumente, const QString& ordner,
                  QString* fehler)
{
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!ordner.isEmpty())
        prozess.setWorkingDirectory(ordner);
    prozess.start(programm, argumente);
    if (!prozess.waitForStarted(-1)) {
        if (fehler)
            *fehler = prozess.errorString();
        return -1;
    }
    // The end may also be noticed while the events run; waitForFinished
    // answers false for a process that has already ended, so ask the state.
    while (prozess.state() != QProcess::NotRunning) {
        if (!prozess.waitForFinished(50))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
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

// A file that the desktop would run rather than show.
bool istStartbar(const QString& echt)
{
    const QFileInfo ziel(echt);
    static const QStringList kStartbar = {"desktop", "sh", "bash", "exe", "bat", "cmd", "com",
                                          "appimage", "run", "bin", "jar", "py", "pl"};
    return ziel.isExecutable() || kStartbar.contains(ziel.suffix().toLower());
}

bool istUnsereDatei(const QString& pfad, bool ordnerErwartet)
{
    const QFileInfo info(pfad);
    if (!info.exists() || info.isDir() != ordnerErwartet)
        return false;
    const QString echt = info.canonicalFilePath();
    if (!liegtIn(echt, sDatenPfad) && !liegtIn(echt, sProgPfad))
        return false;
    return ordnerErwartet || !istStartbar(echt);
}

bool istErlaubterLink(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    static const QStringList kErlaubt = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                         QStringLiteral("tel"), QStringLiteral("skype")};
    return url.isValid() && kErlaubt.contains(schema);
}

} // namespace

bool oeffneLink(const QUrl& link)
{
    return istErlaubterLink(link) && oeffneUrl(link);
}

bool starteUndPruefe(const QString& programm, const QStringList& argumente, int wartezeitMs)
{
    auto* prozess = new QProcess(QCoreApplication::instance());
    prozess->start(programm, argumente);
    if (!prozess->waitForStarted()) {
        delete prozess;
        return false;
    }
    QElapsedTimer uhr;
    uhr.start();
    while (prozess->state() != QProcess::NotRunning && uhr.elapsed() < wartezeitMs) {
        if (!prozess->waitForFinished(50)) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    }
    if (prozess->state() != QProcess::NotRunning) {
        // It goes on by itself and is freed when it ends.
        QObject::connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
        return true;
    }
    const bool angenommen = prozess->exitStatus() == QProcess::NormalExit && prozess->exitCode() == 0;
    delete prozess;
    return angenommen;
}

int starteUndWarte(const QString& programm, const QStringList& argumente)
{
    return laufeUndWarte(programm, argumente, QString(), nullptr);
}

int oeffneUndWarte(const QString& programm, const QStringList& argumente, const QString& ordner)
{
    QString fehler;
    const int ergebnis = laufeUndWarte(programm, argumente, ordner, &fehler);
    if (!fehler.isEmpty())
        zeigeFehler(programm + QStringLiteral(": ") + fehler);
    return ergebnis;
}

int fuehreBatchAus(const QString& programm, const QStringList& argumente, const QString& ordner)
{
    return oeffneUndWarte(programm, argumente, ordner);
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

bool oeffneGewaehlteDatei(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.isFile() || istStartbar(info.canonicalFilePath()))
        return false;
    return oeffneUrl(QUrl::fromLocalFile(info.canonicalFilePath()));
}

bool zeigeOrdner(const QString& ordner)
{
    if (!istUnsereDatei(ordner, true))
        return false;
    return oeffneUrl(QUrl::fromLocalFile(QFileInfo(ordner).canonicalFilePath()));
}

bool hatProgrammFuer(const QString& mimeTyp)
{
    // A desktop put in by a test takes every file it is handed.
    if (urlOeffner()) return true;
    const QString abfrage = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (abfrage.isEmpty()) return true;  // not to be asked: the opener's answer decides
    QProcess prozess;
    prozess.start(abfrage, {QStringLiteral("query"), QStringLiteral("default"), mimeTyp});
    if (!prozess.waitForFinished(kMimeAbfrageWarteMs)) {
        prozess.kill();
        prozess.waitForFinished(1000);
        return true;
    }
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) return true;
    return !QString::fromLocal8Bit(prozess.readAllStandardOutput()).trimmed().isEmpty();
}

void zeigePdf(const QString& datei)
{
    // xdg-open may report success although no program shows the file, so the
    // desktop is asked first whether any program is set up for PDF files.
    const bool betrachter = hatProgrammFuer(QStringLiteral("application/pdf"));
    if (betrachter && oeffneDatei(datei)) return;
    const QString ordner = QFileInfo(datei).absolutePath();
    const QString grund = betrachter ? _("Es konnte kein Programm zum Anzeigen geöffnet werden.")
                                     : _("Auf diesem Rechner ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.");
    const QString text = _("Die PDF-Datei wurde gespeichert:") + QStringLiteral("\n") + QDir::toNativeSeparators(datei)
                         + QStringLiteral("\n\n") + grund + QLatin1Char(' ') + _("Möchten Sie den Ordner öffnen?");
    if (frageJaNein(text) && !zeigeOrdner(ordner))
        zeigeInfo(_("Der Ordner konnte nicht geöffnet werden:") + QStringLiteral("\n") + QDir::toNativeSeparators(ordner));
}

void setzeUrlOeffner(std::function<bool(const QUrl&)> oeffner)
{
    urlOeffner() = std::move(oeffner);
}
