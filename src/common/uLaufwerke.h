#pragma once
// Drives in the sense of the transfer by stick: on Linux there are no drive
// letters; a "drive" is the mount folder of a volume.
#include <QList>
#include <QString>
#include <QStringList>

enum class TLaufwerksTyp { Wechseldatentraeger, Festplatte };

struct TVolume {
    QString pfad;   // mount folder
    QString geraet; // "/dev/sdb1"
    QString name;   // volume label
};

// Empties the list and adds the mount folders of the volumes of that type;
// for removable volumes the stand-in folder (if set and present) comes first.
// Returns how many were added.
int laufwerkeNachTyp(TLaufwerksTyp typ, QStringList& liste);
// "[label]" of the volume of that folder; the folder's own name when the
// volume has no label.
QString holeLaufwerksName(const QString& laufwerk);
// True when the folder exists on a mounted, ready volume; raises EConvertError
// "Not a valid drive ID" for a text that is no absolute path.
bool laufwerkGueltig(const QString& laufwerk);

// A folder that stands in for a USB stick (set from the main ini, and by tests).
void setzeErsatzLaufwerk(const QString& ordner);

// The removable ones of the given volumes, judged by <sysRoot>/block/<disk>/removable
// and by mounts below /media and /run/media.
QList<TVolume> wechseldatentraeger(const QList<TVolume>& volumes, const QString& sysRoot);
// The volumes mounted now (QStorageInfo).
QList<TVolume> eingehaengteVolumes();
