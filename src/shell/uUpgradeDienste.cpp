/*
 * Builds the callbacks that the schema upgrade uses to get an order's net and gross totals and its
 * address text. The callbacks call the orders and address code directly against the database being
 * upgraded.
 */
#include "uUpgradeDienste.h"

#include "auftragKopfU.h"
#include "auftragSummenU.h"
#include "auftragsartU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uIni.h"

#include <memory>
#include <optional>

namespace {

struct TSummenArt {
    int abrechnungstyp = 0;
    int rundungsModus = 0;
};

// Reads the accounting kind from the first settings row, or 0 if there is none. The rounding mode
// comes from the main ini and defaults to 0.
TSummenArt leseSummenArt(TDBase& db)
{
    TSummenArt art;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nabrechnungstyp FROM settings LIMIT 1;"));
    if (!t->istEnde())
        art.abrechnungstyp = t->feldAlsInt(u"nabrechnungstyp");
    art.rundungsModus = TIniDatei(sIniDatei).liesInt(QStringLiteral("Abrechnung"), QStringLiteral("NachkommaRunden"), 0);
    return art;
}

} // namespace

TUpgradeDienste upgradeDienste()
{
    TUpgradeDienste dienste;
    // Shared by every copy of the callback, so the settings are read once, at the first order, and
    // not when the services are built.
    auto art = std::make_shared<std::optional<TSummenArt>>();
    dienste.auftragsBetraege = [art](TDBase& db, const TDBTable& auftrag) {
        if (!*art)
            *art = leseSummenArt(db);
        TSummenRahmen rahmen = summenRahmen(auftrag);
        rahmen.abrechnungstyp = (*art)->abrechnungstyp;
        rahmen.rundungsModus = (*art)->rundungsModus;
        const TAuftragsSummen summen = berechneSummen(holePosten(db, auftrag.feldAlsInt64(u"id")), rahmen);
        // Totals are computed in cents and converted back for the pair (net, gross).
        return std::pair{ausCent(summen.netto), ausCent(summen.brutto)};
    };
    dienste.auftragsAdresse = [](TDBase& db, int auftragstyp, int besitzerindex) {
        return auftragsAdresse(db, besitzerindex, istLieferantenBestellung(db, auftragstyp));
    };
    return dienste;
}
