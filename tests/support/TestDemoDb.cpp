/*
 * Gives a test its own writable copy of the built demo database in the test's folder.
 */
#include "TestDemoDb.h"

#include "uDB.h"

#include <QDir>
#include <QFile>
#include <QTest>

std::unique_ptr<TDBase> oeffneDemoKopie(const QString& ordner)
{
    const QString quelle = QStringLiteral(TARNISEL_BIN_DIR "/tarnisel_demo.db3");
    const QString ziel = QDir(ordner).filePath(QStringLiteral("demo.db3"));
    // QFile::copy does not overwrite, so any earlier copy is removed first.
    QFile::remove(ziel);
    // A lambda holds QVERIFY2 because its bare return would not compile in a function returning a
    // pointer.
    [&] { QVERIFY2(QFile::copy(quelle, ziel), qPrintable(quelle)); }();
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    return std::make_unique<TDBase>(ziel);
}
