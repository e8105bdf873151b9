#include "TestDateien.h"

#include "uDB.h"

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

std::unique_ptr<TDBase> neueDb(const QString& pfad, const QString& skript)
{
    QFile::remove(pfad);
    schreibeDatei(pfad);
    auto db = std::make_unique<TDBase>(pfad);
    if (!skript.isEmpty()) db->fuehreSkriptAus(skript);
    return db;
}
