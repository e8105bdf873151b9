/*
 * Gathers the about box's technical lines: it reads the processor clock and memory figures from
 * the Linux /proc files, formats them and the database size in megabytes, and picks the language's
 * own info text file when one exists.
 */
#include "aboutU.h"

#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// For a line "MemTotal:  16318908 kB" the key "MemTotal" gives 16318908. A missing file or key
// gives 0.
qint64 meminfo(const char* schluessel)
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray praefix = QByteArray(schluessel) + ':';
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith(praefix)) return zeile.mid(praefix.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

}  // namespace

double messeCpuTakt()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // MultilineOption lets ^ match at every line start; only the first "cpu MHz" line counts, e.g.
    // "cpu MHz : 2096.024" gives 2096.024.
    static const QRegularExpression re(QStringLiteral("^cpu MHz\\s*:\\s*([0-9.]+)"), QRegularExpression::MultilineOption);
    const auto treffer = re.match(QString::fromLatin1(f.readAll()));
    return treffer.hasMatch() ? treffer.captured(1).toDouble() : 0;
}

qint64 holeSpeicher(int art)
{
    switch (art) {
    case 0: return meminfo("MemTotal");
    case 1: return meminfo("MemAvailable");
    case 2: return meminfo("SwapTotal");
    case 3: return meminfo("SwapFree");
    // Each part that cannot be read adds 0.
    case 4: return meminfo("MemTotal") + meminfo("SwapTotal");
    case 5: return meminfo("MemAvailable") + meminfo("SwapFree");
    default: return 0;
    }
}

QString cpuText(double mhz)
{
    return _("CPU-Geschw.") + QLatin1Char(' ') + festeZahlZuText(mhz, 3) + QStringLiteral(" MHz");
}

QString speicherText(qint64 freiKB, qint64 gesamtKB)
{
    // KB are divided by 1024: 2097152 KB becomes 2048 MB.
    return _("freies RAM") + QLatin1Char(' ') + festeZahlZuText(freiKB / 1024.0, 3) + QStringLiteral(" / ") +
           festeZahlZuText(gesamtKB / 1024.0, 3) + QStringLiteral(" Mb");
}

QString infoTextDatei(const QString& name)
{
    const QString deutsch = sProgPfad + name;
    if (istDeutsch())
        return deutsch;
    const QFileInfo datei(name);
    // "Aenderungen.txt" with language "en" becomes "Aenderungen_en.txt" in the program folder.
    const QString eigene =
        sProgPfad + datei.completeBaseName() + QLatin1Char('_') + sSpracheKurz + QLatin1Char('.') + datei.suffix();
    return QFileInfo::exists(eigene) ? eigene : deutsch;
}

QString datenbankGroesseText(qint64 bytes)
{
    return _("Datenbank-Größe") + QStringLiteral(": ") + festeZahlZuText(bytes / 1024.0 / 1024.0, 3) +
           QStringLiteral(" Mb");
}
