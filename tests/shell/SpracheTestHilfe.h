#pragma once
// The program's texts and Qt's own in one language for the tests that open
// windows in German and in English ("de", "en").
#include "TestOrdner.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uQtUebersetzung.h"
#include "uTranslate.h"
#include "uTranslateBaum.h"

#include <QApplication>

inline void setzeTestSprache(const QString& kurz)
{
    const bool englisch = kurz == QLatin1String("en");
    sSprache = englisch ? QStringLiteral("english") : QStringLiteral("deutsch");
    sSpracheKurz = kurz;
    setzeUebersetzung(sSprache, englisch ? testBinOrdner() + QStringLiteral("/") : QString());
    TranslateProperties(qApp);
    ladeQtUebersetzung(kurz);
}

// The end of such a test: German again, the database closed, the windows
// forgotten.
inline void beendeSprachTest()
{
    setzeTestSprache(QStringLiteral("de"));
    DBase.reset();
    leereRegister();
}
