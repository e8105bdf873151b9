/*
 * Reads files whose path comes from outside the program, but only regular files and only up to a
 * size bound per kind of file. dateiPruefung checks the path with stat. lies repeats that check,
 * opens the file without blocking, then checks the open descriptor with fstat. That way a file
 * swapped between the two checks is still judged by what was actually opened. The read loop stops
 * one byte past the bound, so a file that grows while being read is still caught. leseDatei,
 * leseDateiAnfang and leseBildDatei all go through lies. Each refusal is returned as a translated
 * sentence naming the file.
 */
#include "uDateiLesen.h"

#include "uDateiFehler.h"
#include "uTranslate.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bounds are set in whole mebibytes so that zuGross can print them as whole numbers.
constexpr qint64 kMB = 1024 * 1024;

QString nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

QString nichtGefunden(const QString& pfad)
{
    return _("Die Datei %1 wurde nicht gefunden.").arg(nativ(pfad));
}

QString nichtLesbar(const QString& pfad, int fehlerNr)
{
    return dateiFehlerText(_("Die Datei %1 kann nicht gelesen werden.").arg(nativ(pfad)), fehlerNr);
}

QString zuGross(const QString& pfad, TDateiArt art)
{
    // The number shown is the bound divided by kMB, e.g. 1 for Zertifikat and 16384 for Datenbank.
    return _("Die Datei %1 ist größer als %2 MB; mehr liest das Programm von einer Datei dieser Art nicht.")
        .arg(nativ(pfad), QString::number(dateiGrenze(art) / kMB));
}

// Why a file of this type is not read; empty for a regular file.
QString artFehler(const QString& pfad, mode_t modus)
{
    // A folder is reported as "not found" rather than as a special file, because there is no file
    // of that name.
    switch (pfadArt(modus)) {
    case TPfadArt::Datei: return {};
    case TPfadArt::Ordner: return nichtGefunden(pfad);  // no file of that name
    case TPfadArt::Pipe:
        return _("%1 ist eine benannte Pipe, keine Datei. Das Programm liest sie nicht: es müsste warten, bis ein "
                 "anderes Programm in sie schreibt.")
            .arg(nativ(pfad));
    case TPfadArt::Geraet: return _("%1 ist ein Gerät, keine Datei. Das Programm liest es nicht.").arg(nativ(pfad));
    case TPfadArt::Anderes: break;
    }
    return _("%1 ist keine gewöhnliche Datei. Das Programm liest sie nicht.").arg(nativ(pfad));
}

// Why the file with this status is not read; empty when it may be.
QString statusFehler(const QString& pfad, const struct stat& status, TDateiArt art)
{
    // Type comes before size, so the st_size of a device or pipe is never compared with the bound.
    if (QString fehler = artFehler(pfad, status.st_mode); !fehler.isEmpty()) return fehler;
    return status.st_size > dateiGrenze(art) ? zuGross(pfad, art) : QString();
}

// The file descriptor, closed when it goes.
class TOffeneDatei {
public:
    // Takes ownership of the descriptor; a negative one from a failed open is never closed, and
    // copying is deleted so the descriptor cannot be closed twice.
    explicit TOffeneDatei(int fd) : m_fd(fd) {}
    ~TOffeneDatei()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    TOffeneDatei(const TOffeneDatei&) = delete;
    TOffeneDatei& operator=(const TOffeneDatei&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

qint64 dateiGrenze(TDateiArt art)
{
    switch (art) {
    case TDateiArt::Kontoauszug: return 256 * kMB;
    case TDateiArt::Kontakte: return 64 * kMB;
    case TDateiArt::Textimport: return 64 * kMB;
    case TDateiArt::Kontenrahmen: return 16 * kMB;
    case TDateiArt::Einstellungen: return 16 * kMB;
    case TDateiArt::Brief: return 16 * kMB;
    case TDateiArt::Dokument: return 64 * kMB;
    case TDateiArt::Bild: return 128 * kMB;
    case TDateiArt::Zertifikat: return kMB;
    case TDateiArt::Journal: return 512 * kMB;
    case TDateiArt::Datenbank: return 16 * 1024 * kMB;
    case TDateiArt::Buchungen: return 256 * kMB;
    case TDateiArt::Katalog: return 16 * kMB;
    }
    // Reached only for a value outside the enumerators; a bound of 0 refuses every file that is
    // not empty.
    return 0;
}

QString dateiPruefung(const QString& pfad, TDateiArt art)
{
    struct stat status{};
    // A NUL would cut the encoded C string short, so stat would see a different path; such a path
    // is reported as not found.
    if (pfad.isEmpty() || pfad.contains(QChar(0))) return nichtGefunden(pfad);
    if (::stat(QFile::encodeName(pfad).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? nichtGefunden(pfad) : nichtLesbar(pfad, errno);
    return statusFehler(pfad, status, art);
}

namespace {

// The whole file (laenge < 0) or its first laenge bytes.
std::optional<QByteArray> lies(const QString& pfad, TDateiArt art, qint64 laenge, QString* fehler)
{
    // Stores the reason only when the caller asked for it, and gives the empty result every
    // refusal returns.
    const auto abgelehnt = [fehler](const QString& grund) -> std::optional<QByteArray> {
        if (fehler) *fehler = grund;
        return std::nullopt;
    };
    if (QString grund = dateiPruefung(pfad, art); !grund.isEmpty()) return abgelehnt(grund);
    // Without waiting even if a pipe took the file's place since it was asked
    // about: the open file's own type decides.
    const TOffeneDatei datei(::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (datei.fd() < 0) return abgelehnt(errno == ENOENT ? nichtGefunden(pfad) : nichtLesbar(pfad, errno));
    struct stat status{};
    if (::fstat(datei.fd(), &status) != 0) return abgelehnt(nichtLesbar(pfad, errno));
    // Repeats the check on the descriptor itself; the descriptor closes when datei goes out of
    // scope on this return.
    if (QString grund = statusFehler(pfad, status, art); !grund.isEmpty()) return abgelehnt(grund);

    // One byte beyond the bound tells a file that grew past it while read;
    // a beginning ends where it is asked to.
    const qint64 hoechstens = laenge < 0 ? dateiGrenze(art) + 1 : laenge;
    QByteArray inhalt;
    // With st_size + 1 bytes, an unchanged 1000-byte file is read into 1001 bytes and ends on a
    // read of 0 bytes, with no resize. A prefix of 16 bytes stops at 16 without reading further.
    inhalt.resize(qMin<qint64>(status.st_size + 1, hoechstens));
    qint64 gelesen = 0;
    for (;;) {
        // With laenge 0, hoechstens and the size are both 0, so the loop breaks at once and an
        // empty array is returned.
        if (gelesen == inhalt.size()) {
            if (inhalt.size() >= hoechstens) break;
            // Doubling happens only when the file has grown past its stat size; it stops at
            // hoechstens.
            inhalt.resize(qMin<qint64>(inhalt.size() * 2, hoechstens));
        }
        const ssize_t neu = ::read(datei.fd(), inhalt.data() + gelesen, size_t(inhalt.size() - gelesen));
        // A read interrupted by a signal is retried, not reported.
        if (neu < 0 && errno == EINTR) continue;
        if (neu < 0) return abgelehnt(nichtLesbar(pfad, errno));
        if (neu == 0) break;
        gelesen += neu;
    }
    // Only a whole-file read can get here with more bytes than the bound, because of the extra
    // byte.
    if (laenge < 0 && gelesen > dateiGrenze(art)) return abgelehnt(zuGross(pfad, art));
    // Drops the spare capacity, and the tail if the file shrank.
    inhalt.truncate(gelesen);
    return inhalt;
}

}  // namespace

std::optional<QByteArray> leseDatei(const QString& pfad, TDateiArt art, QString* fehler)
{
    return lies(pfad, art, -1, fehler);
}

std::optional<QByteArray> leseDateiAnfang(const QString& pfad, TDateiArt art, qint64 laenge, QString* fehler)
{
    // A negative laenge is clamped to 0, so a prefix read can never turn into a whole-file read.
    return lies(pfad, art, qMax<qint64>(laenge, 0), fehler);
}

TBildDatei leseBildDatei(const QString& pfad, bool drehen)
{
    TBildDatei ergebnis;
    std::optional<QByteArray> bytes = leseDatei(pfad, TDateiArt::Bild, &ergebnis.abgelehnt);
    if (!bytes) return ergebnis;
    ergebnis.inhalt = std::move(*bytes);
    // The buffer reads ergebnis.inhalt in place, so the decoded bytes are the same ones the caller
    // gets back.
    QBuffer puffer(&ergebnis.inhalt);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    // When drehen is false, the EXIF orientation is ignored and the pixels stay as stored.
    leser.setAutoTransform(drehen);
    ergebnis.bild = leser.read();
    // leseFehler is set only when the file was read but no picture could be decoded from it.
    if (ergebnis.bild.isNull()) ergebnis.leseFehler = leser.errorString();
    return ergebnis;
}

QString bildDateiFilter()
{
    // Qt filter syntax, with entries separated by ";;". The labels are translated; the patterns
    // are not.
    return _("Alle") + QStringLiteral(" (*.jpg *.jpeg *.png *.bmp *.gif *.ico);;") + _("JPEG-Grafikdatei")
           + QStringLiteral(" (*.jpg *.jpeg);;") + _("PNG-Grafikdatei") + QStringLiteral(" (*.png);;") + _("Bitmaps")
           + QStringLiteral(" (*.bmp);;") + _("GIF-Grafikdatei") + QStringLiteral(" (*.gif);;") + _("Symbole")
           + QStringLiteral(" (*.ico)");
}
