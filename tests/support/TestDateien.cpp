#include "TestDateien.h"

#include <QDir>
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
