/*
 * Reads and writes the server settings in section Server of an ini file, keeps the account's
 * password in a file of its own in the data folder, combines both into the HTTPS client's access
 * data and checks the settings before use. liesServerEinstellungen and schreibeServerEinstellungen
 * use the same four keys. serverZugang reads the password from its file on each call. Reading,
 * writing and removing the password all take the file name from serverKennwortDatei, so they
 * always agree on one path.
 */
#include "uServerZugang.h"

#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uFehler.h"
#include "uIni.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kAbschnitt = QStringLiteral("Server");

}  // namespace

TServerEinstellungen liesServerEinstellungen(const QString& iniDatei)
{
    const TIniDatei ini(iniDatei);
    TServerEinstellungen e;
    e.adresse = ini.liesText(kAbschnitt, QStringLiteral("Adresse"));
    e.konto = ini.liesText(kAbschnitt, QStringLiteral("Konto"));
    e.austauschname = ini.liesText(kAbschnitt, QStringLiteral("Austauschname"));
    e.caDatei = ini.liesText(kAbschnitt, QStringLiteral("CADatei"));
    return e;
}

void schreibeServerEinstellungen(const QString& iniDatei, const TServerEinstellungen& e)
{
    TIniDatei ini(iniDatei);
    ini.schreibeText(kAbschnitt, QStringLiteral("Adresse"), e.adresse);
    ini.schreibeText(kAbschnitt, QStringLiteral("Konto"), e.konto);
    ini.schreibeText(kAbschnitt, QStringLiteral("Austauschname"), e.austauschname);
    ini.schreibeText(kAbschnitt, QStringLiteral("CADatei"), e.caDatei);
    // When speichere fails, EFehler carries the ini's own reason text.
    if (!ini.speichere()) throw EFehler(ini.speicherFehlerText());
}

QString serverKennwortDatei(const QString& datenPfad)
{
    return QDir(datenPfad).filePath(QStringLiteral("server.kennwort"));
}

QString liesServerKennwort(const QString& datenPfad)
{
    QFile f(serverKennwortDatei(datenPfad));
    // A missing or unreadable file gives an empty password, the same as having none; the content
    // is taken whole and untrimmed, so a trailing newline would be part of the password.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void schreibeServerKennwort(const QString& datenPfad, const QString& kennwort)
{
    const QString datei = serverKennwortDatei(datenPfad);
    // An empty password means none: the file is removed, and a failure to remove it is not
    // reported.
    if (kennwort.isEmpty()) {
        QFile::remove(datei);
        return;
    }
    // The bytes go to a side file that is renamed over the real one at the end, so a reader finds
    // either the old or the new password, never a half-written one.
    const QString zwischen = datei + QStringLiteral(".unfertig");
    const QByteArray pfad = QFile::encodeName(zwischen);
    ::unlink(pfad.constData());
    // Created with the final mode, so the password is never readable by others.
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // nr keeps the first errno met; once it is nonzero every later step is skipped, and at the end
    // it decides between returning and cleaning up with an exception. O_EXCL after the unlink
    // makes open fail rather than reuse a file that appeared in between.
    int nr = fd < 0 ? errno : 0;
    const QByteArray bytes = kennwort.toUtf8();
    // A short write gives no reason; the write of the rest that follows does.
    for (qsizetype geschrieben = 0; nr == 0 && geschrieben < bytes.size();) {
        // Example: for 10 bytes, a write of 4 moves geschrieben to 4 and the next call asks for
        // the remaining 6; EINTR just retries, and a write of 0 counts as EIO so the loop cannot
        // spin.
        const ssize_t neu = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        if (neu > 0) geschrieben += neu;
        else if (neu == 0 || errno != EINTR) nr = neu < 0 ? errno : EIO;
    }
    // fsync before the rename, so the file that takes the real name already holds its bytes on
    // disk.
    if (nr == 0 && ::fsync(fd) != 0) nr = errno;
    // Closed wherever open succeeded, also after a failed write or fsync.
    if (fd >= 0) ::close(fd);
    // rename replaces an existing password file in one step.
    if (nr == 0 && ::rename(pfad.constData(), QFile::encodeName(datei).constData()) != 0) nr = errno;
    if (nr == 0) return;
    ::unlink(pfad.constData());
    // On any failure the side file is removed and an earlier password file is left as it was; the
    // message names the real file together with the errno.
    throw EFehler(dateiFehlerText(
        dateiNichtGeschrieben(datei), nr));
}

THttpsZugang serverZugang(const TServerEinstellungen& e, const QString& datenPfad)
{
    THttpsZugang z;
    z.konto = e.konto;
    // The settings carry no password; it comes from the data folder, empty when there is no file.
    z.kennwort = liesServerKennwort(datenPfad);
    z.caDatei = e.caDatei;
    return z;
}

QString pruefeServerEinstellungen(const TServerEinstellungen& e)
{
    // Trimmed only for the check; the stored address keeps its blanks. StrictMode makes QUrl
    // refuse characters that tolerant parsing would repair.
    const QUrl url(e.adresse.trimmed(), QUrl::StrictMode);
    // A path below the host passes, but credentials, a query or a fragment in the address do not.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty())
        return _("Bitte geben Sie die Serveradresse vollständig an, beginnend mit https://");
    if (e.austauschname.trimmed().isEmpty()) return _("Bitte geben Sie einen Austauschnamen an.");
    // Checked on the untrimmed name, so leading or trailing blanks pass here and count toward the
    // 60 characters.
    for (const QChar c : e.austauschname)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return _("Der Austauschname darf keine Schrägstriche und Steuerzeichen enthalten.");
    // size() counts UTF-16 units, so a character outside the basic plane counts twice.
    if (e.austauschname.size() > 60) return _("Der Austauschname darf höchstens 60 Zeichen lang sein.");
    // An empty CA file name means none and is not checked at all.
    if (!e.caDatei.isEmpty() && !QFile::exists(e.caDatei))
        return _("Die Zertifikatsdatei %1 gibt es nicht.").arg(QDir::toNativeSeparators(e.caDatei));
    // A folder, a pipe or a device would be refused only at the next upload.
    if (!e.caDatei.isEmpty()) return dateiPruefung(e.caDatei, TDateiArt::Zertifikat);
    return {};
}
