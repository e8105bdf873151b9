#pragma once
// The contact person and the bank account of a supplier (lieferant) and of a
// stable (stall): both tables keep them in the same columns (Anrede,
// Ansprechpartner, ATelefonPrivat, ATelefonHandy, AErreichVon, AErreichBis;
// BLZ, bank, KontoNr, iban), read and written here for both. TFelder is the
// record unit's struct of fields, which names them alike: anrede,
// ansprechpartner, telefonPrivat, telefonHandy, erreichVon, erreichBis
// ("hh:mm", empty when not given); blz, bank, kontoNr, iban.
#include "uAllgemein.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uErreichbar.h"
#include "uGlobal.h"
#include "uIBAN.h"

// The row's contact person and bank account; the bank code in groups while
// BLZAuto is on.
template <class TFelder>
void liesAnsprechpartnerUndBank(const TDBTable& t, TFelder& f)
{
    f.anrede = t.feldAlsText("Anrede");
    f.ansprechpartner = t.feldAlsText("Ansprechpartner");
    f.telefonPrivat = t.feldAlsText("ATelefonPrivat");
    f.telefonHandy = t.feldAlsText("ATelefonHandy");
    f.erreichVon = erreichbarAus(t.feldAlsText("AErreichVon"));
    f.erreichBis = erreichbarAus(t.feldAlsText("AErreichBis"));
    f.blz = BLZAuto == 1 ? formatiereBLZ(t.feldAlsText("BLZ")) : t.feldAlsText("BLZ");
    f.bank = t.feldAlsText("bank");
    f.kontoNr = t.feldAlsText("KontoNr");
    f.iban = t.feldAlsText("iban");
}

// The columns of the contact person and the bank account for the record
// writer, the hours as stored (0 for none), the IBAN as elektronischeIBAN
// gives it; `blz` is the bank code as the unit stores it.
template <class TFelder>
void setzeAnsprechpartnerUndBank(TDatensatz& zeile, const TFelder& f, const QString& blz)
{
    zeile.setze(QStringLiteral("Anrede"), f.anrede)
        .setze(QStringLiteral("Ansprechpartner"), f.ansprechpartner)
        .setze(QStringLiteral("ATelefonPrivat"), f.telefonPrivat)
        .setze(QStringLiteral("ATelefonHandy"), f.telefonHandy)
        .setze(QStringLiteral("AErreichVon"), erreichbarWert(f.erreichVon))
        .setze(QStringLiteral("AErreichBis"), erreichbarWert(f.erreichBis))
        .setze(QStringLiteral("BLZ"), blz)
        .setze(QStringLiteral("bank"), f.bank)
        .setze(QStringLiteral("KontoNr"), f.kontoNr)
        .setze(QStringLiteral("iban"), elektronischeIBAN(f.iban));
}
