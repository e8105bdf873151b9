#include "uDateien.h"

#include "uDialogDienst.h"
#include "uFehler.h"
#include "uKodierung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

void holeSpezialordner(QString& pfad)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        throw EFehler(QStringLiteral("SHGetPathFromIDList failed: invalid pidl"));
    pfad = desktop;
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
