#include "TestDateien.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    QVERIFY2(datei.open(QIODevice::WriteOnly), qPrintable(pfad));
    QVERIFY2(datei.write(inhalt) == inhalt.size(), qPrintable(pfad));
}

QByteArray liesDatei(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void kopiereOrdner(const QString& von, const QString& nach)
{
    QDir().mkpath(nach);
    QDirIterator it(von, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString quelle = it.next();
        const QString ziel = nach + quelle.mid(von.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(ziel);
        else
            QFile::copy(quelle, ziel);
    }
}
