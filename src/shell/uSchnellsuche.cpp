/*
 * Opens the note editor for a new note about a quick-search hit's customer or horse, titled from
 * the database, but only with the matching right; otherwise it returns 0.
 */
#include "uSchnellsuche.h"

#include "besitzerU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"

int neueNotizBesitzer(int besitzerId)
{
    return neueNotiz(QString::fromLatin1(sNotizBesitzer), besitzerId, neueNotizTitelBesitzer(*DBase, besitzerId));
}

int neueNotizPferd(int pferdId)
{
    return neueNotiz(QString::fromLatin1(sNotizPferd), pferdId, neueNotizTitelPferd(*DBase, pferdId));
}

int oeffneNotizZumTreffer(const QString& eintrag, int id)
{
    // The customer marker is tested first, so an entry holding both opens a customer note.
    if (eintrag.contains(sSchnellKunde))
        return darf(TModul::Adressen) ? neueNotizBesitzer(id) : 0;
    if (eintrag.contains(sSchnellPferd))
        return darf(TModul::Pferde) ? neueNotizPferd(id) : 0;
    return 0;
}
