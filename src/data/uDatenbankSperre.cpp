#include "uDatenbankSperre.h"

#include <QLockFile>

#include <future>
#include <memory>
#include <optional>

namespace {
std::unique_ptr<QLockFile> gSperre;

// The lock begun ahead, with its database.
struct TVorabSperre {
    QString datenbank;
    std::future<std::unique_ptr<QLockFile>> sperre;
};
std::optional<TVorabSperre> gVorabSperre;

// The lock, or nothing when another running program holds it.
std::unique_ptr<QLockFile> nimmSperre(const QString& datenbank)
{
    auto sperre = std::make_unique<QLockFile>(sperrDatei(datenbank));
    // A lock is stale only when its program is gone, never by its age.
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock(0)) return nullptr;
    return sperre;
}

// The lock begun ahead when it is this database's and was taken; one of
// another database is given up.
std::unique_ptr<QLockFile> nimmVorabSperre(const QString& datenbank)
{
    if (!gVorabSperre) return nullptr;
    std::unique_ptr<QLockFile> sperre = gVorabSperre->sperre.get();
    const bool passt = gVorabSperre->datenbank == datenbank;
    gVorabSperre.reset();
    return passt ? std::move(sperre) : nullptr;
}
}  // namespace

QString sperrDatei(const QString& datenbank)
{
    return datenbank + QStringLiteral(".lock");
}

bool sperreDatenbank(const QString& datenbank)
{
    gibDatenbankFrei();
    // One begun ahead that another program held then is tried again now.
    std::unique_ptr<QLockFile> sperre = nimmVorabSperre(datenbank);
    if (!sperre) sperre = nimmSperre(datenbank);
    if (!sperre) return false;
    gSperre = std::move(sperre);
    return true;
}

void beginneDatenbankSperre(const QString& datenbank)
{
    nimmVorabSperre({});  // one begun before is given up
    gVorabSperre = TVorabSperre{datenbank, std::async(std::launch::async, nimmSperre, datenbank)};
}

void gibDatenbankFrei()
{
    gSperre.reset();
}
