#include "uDatenbankSperre.h"

#include <QLockFile>

#include <memory>

namespace {
std::unique_ptr<QLockFile> gSperre;
}

QString sperrDatei(const QString& datenbank)
{
    return datenbank + QStringLiteral(".lock");
}

bool sperreDatenbank(const QString& datenbank)
{
    gibDatenbankFrei();
    auto sperre = std::make_unique<QLockFile>(sperrDatei(datenbank));
    // A lock is stale only when its program is gone, never by its age.
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock(0)) return false;
    gSperre = std::move(sperre);
    return true;
}

void gibDatenbankFrei()
{
    gSperre.reset();
}
