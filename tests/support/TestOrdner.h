#pragma once
// The folders of the build a test reads from: the program's folder with its
// catalogues and databases, and the source tree with templates and fixtures.
// They are compiled into the support library alone, so that the test sources
// themselves carry no absolute path and a clone in another folder finds
// them in the compiler cache.
#include <QString>
#include <QtGlobal>

QString testBinOrdner();
QString testQuellOrdner();

// The folder for pictures of pages: TARNISEL_BILDER when it names one, the
// test's own temporary folder otherwise.
inline QString bildOrdner(const QString& testOrdner)
{
    const QString ordner = qEnvironmentVariable("TARNISEL_BILDER");
    return ordner.isEmpty() ? testOrdner : ordner;
}
