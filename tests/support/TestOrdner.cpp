/*
 * Returns the build and source folders that the macros fix at compile time.
 */
#include "TestOrdner.h"

QString testBinOrdner()
{
    return QStringLiteral(TARNISEL_BIN_DIR);
}

QString testQuellOrdner()
{
    return QStringLiteral(TARNISEL_SOURCE_DIR);
}
