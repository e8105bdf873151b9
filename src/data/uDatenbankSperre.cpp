#include "uDatenbankSperre.h"

#include "uDB.h"
#include "uTranslate.h"

#include <QLockFile>

#include <future>
#include <memory>
#include <optional>

namespace {
std::unique_ptr<QLockFile> gSperre;
// The connection opened under gSperre ahead of the login, until it takes it.
std::unique_ptr<TDBase> gVorabVerbindung;

// What the thread begun ahead made: the lock and the connection opened under it.
struct TVorab {
    std::unique_ptr<QLockFile> sperre;
    std::unique_ptr<TDBase> verbindung;
};
struct TVorabSperre {
    QString datenbank;
    std::future<TVorab> vorab;
};
std::optional<TVorabSperre> gVorabSperre;

// The lock, or nothing when it cannot be taken (why, in fehler when given).
std::unique_ptr<QLockFile> nimmSperre(const QString& datenbank, TSperrFehler* fehler = nullptr)
{
    auto sperre = std::make_unique<QLockFile>(sperrDatei(datenbank));
    // A lock is stale only when its program is gone, never by its age.
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock(0)) {
        // Only a lock file that is there and held means another program;
        // any other failure is the folder refusing to take the file.
        if (fehler)
            *fehler = sperre->error() == QLockFile::LockFailedError ? TSperrFehler::belegt
                                                                    : TSperrFehler::ordnerNichtBeschreibbar;
        return nullptr;
    }
    return sperre;
}

TVorab sperreUndOeffne(const QString& datenbank)
{
    // Its messages are thrown away, and the catalogue is the main thread's.
    const TNurDeutschAufDiesemThread nurDeutsch;
    TVorab vorab{nimmSperre(datenbank), nullptr};
    if (!vorab.sperre) return vorab;
    try {
        vorab.verbindung = std::make_unique<TDBase>(datenbank);
    } catch (...) {
        // The login opens it again and says what keeps it out.
    }
    return vorab;
}

// The lock begun ahead when it is this database's and was taken, its
// connection kept for the login; one of another database is given up.
std::unique_ptr<QLockFile> nimmVorabSperre(const QString& datenbank)
{
    if (!gVorabSperre) return nullptr;
    TVorab vorab = gVorabSperre->vorab.get();
    const bool passt = gVorabSperre->datenbank == datenbank;
    gVorabSperre.reset();
    if (!passt) return nullptr;
    gVorabVerbindung = std::move(vorab.verbindung);
    return std::move(vorab.sperre);
}
}  // namespace

QString sperrDatei(const QString& datenbank)
{
    return datenbank + QStringLiteral(".lock");
}

bool sperreDatenbank(const QString& datenbank, TSperrFehler* fehler)
{
    gibDatenbankFrei();
    if (fehler) *fehler = TSperrFehler::keiner;
    // One begun ahead that another program held then is tried again now.
    std::unique_ptr<QLockFile> sperre = nimmVorabSperre(datenbank);
    if (!sperre) sperre = nimmSperre(datenbank, fehler);
    if (!sperre) return false;
    gSperre = std::move(sperre);
    return true;
}

void beginneDatenbankSperre(const QString& datenbank)
{
    verwirfVorabSperre();
    gVorabSperre = TVorabSperre{datenbank, std::async(std::launch::async, sperreUndOeffne, datenbank)};
}

std::unique_ptr<TDBase> nimmVorabVerbindung()
{
    return std::move(gVorabVerbindung);
}

void verwirfVorabSperre()
{
    nimmVorabSperre({});
}

void gibDatenbankFrei()
{
    // The connection before the lock it was opened under.
    gVorabVerbindung.reset();
    gSperre.reset();
}
