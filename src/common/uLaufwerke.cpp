/*
 * Lists the mount folders of mounted volumes, split into removable and fixed ones, and answers
 * name and validity questions for such a folder. A volume counts as removable when it is mounted
 * below /media or /run/media, or when its disk's removable flag under sysfs reads "1"; the disk is
 * found by cutting the partition number off the device name. A folder set through
 * setzeErsatzLaufwerk lives in a function-local static and heads the removable list while it
 * exists as a folder.
 */
#include "uLaufwerke.h"

#include "uFehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace {

QString& ersatzOrdner()
{
    // Empty until setzeErsatzLaufwerk is first called; it keeps its value for the rest of the run.
    static QString ordner;
    return ordner;
}

// "sdb1" -> "sdb", "mmcblk0p1" -> "mmcblk0", "nvme0n1p2" -> "nvme0n1".
QString datentraegerVon(const QString& geraet)
{
    QString name = QFileInfo(geraet).fileName();
    // Disks whose names end in a digit mark the partition with 'p': "mmcblk0p1" becomes "mmcblk0".
    static const QRegularExpression mitP(QStringLiteral("^((?:mmcblk|nvme\\d+n|loop)\\d+)p\\d+$"));
    static const QRegularExpression ohneP(QStringLiteral("^([a-z]+)\\d+$"));
    QRegularExpressionMatch treffer = mitP.match(name);
    if (treffer.hasMatch())
        return treffer.captured(1);
    // Only sd, vd and hd names lose their trailing digits; any other name, such as "sr0" or a
    // whole disk "mmcblk0", is returned unchanged.
    if (name.startsWith(QLatin1String("sd")) || name.startsWith(QLatin1String("vd"))
        || name.startsWith(QLatin1String("hd"))) {
        treffer = ohneP.match(name);
        if (treffer.hasMatch())
            return treffer.captured(1);
    }
    return name;
}

bool istWechselbar(const TVolume& volume, const QString& sysRoot)
{
    // The mount place is checked first, so a volume below /media is removable whatever its device
    // is.
    if (volume.pfad.startsWith(QLatin1String("/media/")) || volume.pfad.startsWith(QLatin1String("/run/media/")))
        return true;
    // Devices outside /dev have no sysfs entry to read and are never removable.
    if (!volume.geraet.startsWith(QLatin1String("/dev/")))
        return false;
    QFile merkmal(sysRoot + QLatin1String("/block/") + datentraegerVon(volume.geraet) + QLatin1String("/removable"));
    // A flag file that is missing or unreadable means not removable; only the trimmed content "1"
    // means removable.
    return merkmal.open(QIODevice::ReadOnly) && merkmal.readAll().trimmed() == "1";
}

} // namespace

void setzeErsatzLaufwerk(const QString& ordner)
{
    ersatzOrdner() = ordner;
}

QList<TVolume> wechseldatentraeger(const QList<TVolume>& volumes, const QString& sysRoot)
{
    QList<TVolume> ergebnis;
    for (const TVolume& v : volumes)
        if (istWechselbar(v, sysRoot))
            ergebnis.append(v);
    return ergebnis;
}

QList<TVolume> eingehaengteVolumes()
{
    QList<TVolume> ergebnis;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (info.isValid() && info.isReady())
            ergebnis.append({info.rootPath(), QString::fromLocal8Bit(info.device()), info.name()});
    }
    return ergebnis;
}

int laufwerkeNachTyp(TLaufwerksTyp typ, QStringList& liste)
{
    liste.clear();
    const QList<TVolume> alle = eingehaengteVolumes();
    const QList<TVolume> wechselbar = wechseldatentraeger(alle, QStringLiteral("/sys"));
    if (typ == TLaufwerksTyp::Wechseldatentraeger) {
        // The folder is checked on each call, so one removed after it was set is no longer
        // offered.
        if (QFileInfo(ersatzOrdner()).isDir())
            liste.append(ersatzOrdner());
        for (const TVolume& v : wechselbar)
            liste.append(v.pfad);
    } else {
        for (const TVolume& v : alle) {
            const bool istWechselbar = std::any_of(wechselbar.begin(), wechselbar.end(),
                                                   [&](const TVolume& w) { return w.pfad == v.pfad; });
            // Fixed means mounted from a /dev device and not in the removable list; the two lists
            // are matched by mount folder.
            if (!istWechselbar && v.geraet.startsWith(QLatin1String("/dev/")))
                liste.append(v.pfad);
        }
    }
    return int(liste.size());
}

QString holeLaufwerksName(const QString& laufwerk)
{
    QString name = QStorageInfo(laufwerk).name();
    // The set folder always shows its own folder name, not the label of the volume it lies on.
    if (name.isEmpty() || laufwerk == ersatzOrdner())
        name = QDir(laufwerk).dirName();
    return QStringLiteral("[%1]").arg(name);
}

bool laufwerkGueltig(const QString& laufwerk)
{
    // Empty or relative text throws; an absolute folder that does not exist only returns false.
    if (laufwerk.isEmpty() || !QDir::isAbsolutePath(laufwerk))
        throw EConvertError(QStringLiteral("Not a valid drive ID"));
    if (!QFileInfo(laufwerk).isDir())
        return false;
    const QStorageInfo info(laufwerk);
    return info.isValid() && info.isReady();
}
