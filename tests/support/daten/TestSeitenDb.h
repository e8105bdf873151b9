#pragma once
// The postcode and bank-code side databases opened as the login opens them
// (read-only), from the build's program folder or from a test's own folder.
#include "uDB.h"
#include "TestOrdner.h"

#include <QDir>
#include <QTest>
#include <memory>

inline void oeffneTestSeitenDb(const QString& ordner = testBinOrdner())
{
    const auto oeffne = [&](std::unique_ptr<TDBase>& db, const char* name) {
        const QString datei = QDir(ordner).filePath(QLatin1String(name));
        [&] { QVERIFY2(QFileInfo(datei).isFile(), qPrintable(datei)); }();
        db = std::make_unique<TDBase>(datei);
        db->fuehreSkriptAus(QStringLiteral("PRAGMA query_only=1;"));
    };
    oeffne(DBase_PLZ, "d_plz.db3");
    oeffne(DBase_BLZ, "d_blz.db3");
}

inline void schliesseTestSeitenDb()
{
    DBase_PLZ.reset();
    DBase_BLZ.reset();
}
