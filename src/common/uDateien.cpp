#include "uDateien.h"

#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uKodierung.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString desktopOderHeimordner()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return ordnerVorhanden(desktop) ? desktop : QDir::homePath();
}

qint64 holeDateiGroesse(const QString& dateiOderMuster)
{
    const QFileInfo info(dateiOderMuster);
    const QDir ordner = info.dir();
    const QStringList treffer = ordner.entryList({info.fileName()},
                                                 QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    return treffer.isEmpty() ? -1 : QFileInfo(ordner.filePath(treffer.first())).size();
}

bool ordnerVorhanden(const QString& ordner)
{
    return !ordner.isEmpty() && QFileInfo(ordner).isDir();
}

TSchreibFehler ordnerFehlerGrund(const QString& ordner)
{
    const QString ganz = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    QString teil;
    for (const QString& stueck : ganz.split(QLatin1Char('/'))) {
        teil += stueck;
        if (!stueck.isEmpty()) {
            const QByteArray name = QFile::encodeName(teil);
            struct stat status {};
            if (::stat(name.constData(), &status) == 0) {
                if (!S_ISDIR(status.st_mode)) return {_("%1 ist kein Ordner.").arg(QDir::toNativeSeparators(teil)), false};
            } else if (errno != ENOENT || ::mkdir(name.constData(), 0777) != 0) {
                const int fehlerNr = errno;
                return {QString::fromLocal8Bit(std::strerror(fehlerNr)), fehlerNr == ENOSPC};
            }
        }
        teil += QLatin1Char('/');
    }
    return {};
}

bool legeOrdnerAn(const QString& ordner, QString* fehler, const QString& folge)
{
    if (!ordner.isEmpty() && QDir().mkpath(ordner)) return true;
    if (fehler) {
        QString satz = _("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ordner));
        if (!folge.isEmpty()) satz += QLatin1Char(' ') + folge;
        *fehler = dateiFehlerText(satz, ordnerFehlerGrund(ordner));
    }
    return false;
}

bool leseTextdateiInListe(const QString& datei, QStringList& liste)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    while (!f.atEnd()) {
        QByteArray zeile = f.readLine();
        if (!zeile.endsWith('\n'))
            break; // an unterminated last line is not returned
        zeile.chop(1);
        liste.append(textAusBytes(zeile));
    }
    return true;
}

bool waehleOrdner(QString& ordner, const QString& titel)
{
    const QString gewaehlt = dialoge().ordnerWaehlen(titel, ordner);
    if (gewaehlt.isEmpty())
        return false;
    ordner = gewaehlt;
    return true;
}

namespace {
QString& letzterDateiDialogOrdner()
{
    static QString ordner;
    return ordner;
}
}  // namespace

QString dateiDialogStart(const QString& gewuenscht)
{
    if (!gewuenscht.isEmpty() && QDir::isAbsolutePath(gewuenscht)) {
        const QFileInfo info(gewuenscht);
        if (info.exists()) return gewuenscht;
        if (info.absoluteDir().exists()) return info.absolutePath();
    }
    const QString letzter = letzterDateiDialogOrdner();
    return !letzter.isEmpty() && QFileInfo(letzter).isDir() ? letzter : sDatenPfad;
}

QString speicherDialogVorschlag(const QString& vorschlag)
{
    const QFileInfo info(vorschlag);
    if (!vorschlag.isEmpty() && QDir::isAbsolutePath(vorschlag) && (info.isDir() || info.absoluteDir().exists()))
        return vorschlag;
    const QString ordner = dateiDialogStart(QString());
    const bool mitName = !vorschlag.isEmpty() && !vorschlag.endsWith(QLatin1Char('/')) && !info.fileName().isEmpty();
    return mitName ? QDir(ordner).filePath(info.fileName()) : ordner;
}

void merkeDateiDialogOrdner(const QString& gewaehlt)
{
    if (gewaehlt.isEmpty()) return;
    const QFileInfo info(gewaehlt);
    letzterDateiDialogOrdner() = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

int modusWieDatenbank(const QString& datei, const QString& datenbank)
{
    struct stat db{}, neu{};
    if (::stat(QFile::encodeName(datenbank).constData(), &db) != 0) return 0;
    const QByteArray pfad = QFile::encodeName(datei);
    if (::stat(pfad.constData(), &neu) != 0) return errno;
    const mode_t modus = (neu.st_mode & db.st_mode & 0666) | S_IRUSR | S_IWUSR;
    if ((neu.st_mode & 07777) == modus || ::chmod(pfad.constData(), modus) == 0) return 0;
    // A file system without modes (a stick's FAT) refuses the change, and so
    // does a file of another user: neither can be narrowed from here.
    return errno == EPERM || errno == EOPNOTSUPP ? 0 : errno;
}

bool schreibeDateiAtomar(const QString& pfad, const QByteArray& inhalt, TSchreibFehler* fehler)
{
    // Unbuffered, so that every write meets the disk at once and its failure
    // is seen: Qt's save file flushes a buffered rest only at commit and
    // renames even when that flush found no room, which left an empty file
    // in place of the old one.
    QSaveFile datei(pfad);
    const auto scheitere = [&](const QString& systemText, bool platteVoll) {
        if (fehler) *fehler = {systemText, platteVoll};
        datei.cancelWriting();
        return false;
    };
    // A folder or a device under the name is named as the checks before a
    // write name it, not in Qt's words.
    const auto grund = [&] { return schreibGrund(pfad, datei.errorString()); };
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return scheitere(grund(), false);
    for (qsizetype geschrieben = 0; geschrieben < inhalt.size();) {
        // A short write gives no reason; the write of the rest that follows does.
        const qint64 neu = datei.write(inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (neu <= 0) return scheitere(datei.errorString(), datei.error() == QFileDevice::ResourceError);
        geschrieben += neu;
    }
    // Some file systems find out only when the data goes to the disk: before
    // the rename, while the old file still stands.
    if (::fdatasync(datei.handle()) != 0) {
        const int fehlerNr = errno;
        return scheitere(QString::fromLocal8Bit(std::strerror(fehlerNr)), fehlerNr == ENOSPC);
    }
    if (!datei.commit()) return scheitere(grund(), false);
    return true;
}

QString kopierFehlerText(const TKopierFehler& fehler, const QString& was)
{
    return fehler.lesen.isEmpty() ? dateiFehlerText(was, fehler.schreiben) : fehler.lesen;
}

bool kopiereDateiAtomar(const QString& quelle, const QString& ziel, TDateiArt art, TKopierFehler* fehler)
{
    QString grund;
    const std::optional<QByteArray> inhalt = leseDatei(quelle, art, &grund);
    if (!inhalt) {
        if (fehler) *fehler = {grund, {}};
        return false;
    }
    return schreibeDateiAtomar(ziel, *inhalt, fehler ? &fehler->schreiben : nullptr);
}
