/*
 * Copies a database file from the test program's folder into a test folder under a new name and
 * opens it. Both public functions differ only in the source and target names.
 */
#include "TestDemoDb.h"
#include "TestOrdner.h"

#include "uDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

std::unique_ptr<TDBase> oeffneKopie(const QString& name, const QString& ordner, const QString& zielName)
{
    const QString quelle = testBinOrdner() + QStringLiteral("/") + name;
    const QString ziel = QDir(ordner).filePath(zielName);
    QFile::remove(ziel);
    // A .sql file of the same base name beside the copy is removed too, for example demo.sql for
    // demo.db3.
    QFile::remove(QDir(ordner).filePath(QFileInfo(zielName).completeBaseName() + QStringLiteral(".sql")));
    // The lambda lets QVERIFY2, which returns on failure, work in a function that returns a value.
    // The test is then marked failed, but the file is still opened.
    [&] { QVERIFY2(QFile::copy(quelle, ziel), qPrintable(quelle)); }();
    // The copy gets owner read and write rights so the test can change it whatever rights the
    // source file had.
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    return std::make_unique<TDBase>(ziel);
}

} // namespace

std::unique_ptr<TDBase> oeffneLeereFirmenKopie(const QString& ordner)
{
    return oeffneKopie(QStringLiteral("tarnisel_d.db3"), ordner, QStringLiteral("firma.db3"));
}

std::unique_ptr<TDBase> oeffneDemoKopie(const QString& ordner)
{
    return oeffneKopie(QStringLiteral("tarnisel_demo.db3"), ordner, QStringLiteral("demo.db3"));
}
