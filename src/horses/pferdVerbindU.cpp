/*
 * Writes the horse's links: owners in verbind, vet, stable and paddock on the horse row, illnesses
 * in verbindpferdkrankheit, and deletes hoof protocols. verbindListenSQL gives the choice list of
 * a TVerbindModus, speichereVerbindAuswahl writes the chosen entry within one transaction, and
 * auswahlText gives the text to show for it. Illness links load into a TKrankheitsVerbindung and
 * save back through krankheitsZeile, which both the insert and the changed-column comparison use,
 * so both write the same columns.
 */
#include "pferdVerbindU.h"

#include "besitzerU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uNeueZeile.h"
#include "uStallZuordnung.h"
#include "uTranslate.h"

namespace {

// von and bis go from entered text to day numbers through tagAusEingabe; pferdindex is not part of
// this set and is added only on insert.
TDatensatz krankheitsZeile(const TKrankheitsVerbindung& k)
{
    return TDatensatz()
        .setze(QStringLiteral("krankheitindex"), k.krankheitId)
        .setze(QStringLiteral("von"), tagAusEingabe(k.von))
        .setze(QStringLiteral("bis"), tagAusEingabe(k.bis))
        .setze(QStringLiteral("behandlung"), k.behandlung)
        .setze(QStringLiteral("therapie"), k.therapie)
        .setze(QStringLiteral("iZustand"), k.zustand);
}

}  // namespace

TSqlBedingung verbindListenSQL(TDBase& db, TVerbindModus modus)
{
    switch (modus) {
    case TVerbindModus::Besitzer:
        return {QStringLiteral("SELECT * FROM besitzer WHERE (id <> 0) AND (papierkorb = 0) ORDER BY name COLLATE DEUTSCH, vorname COLLATE DEUTSCH, id"), {}};
    case TVerbindModus::Veterinaer:
        // Vets are persons whose status equals the person type found for "Tierarzt" or
        // "Veterinär"; ifnull turns a NULL status into 0.
        return {QStringLiteral("SELECT * FROM besitzer WHERE (id <> 0) AND (papierkorb = 0) AND (ifnull(nStatus, 0) = ?) "
                               "ORDER BY name COLLATE DEUTSCH, vorname COLLATE DEUTSCH, id"),
                {holePersonentyp(db, {_("Tierarzt"), _("Veterinär")})}};
    case TVerbindModus::Stall:
        return {QStringLiteral("SELECT * FROM stall WHERE (id <> 0) AND (papierkorb = 0) ORDER BY name COLLATE DEUTSCH, id"), {}};
    case TVerbindModus::Koppel:
        return {QStringLiteral("SELECT * FROM koppel WHERE (id <> 0) AND (papierkorb = 0) ORDER BY bezeichnung COLLATE DEUTSCH, id"), {}};
    case TVerbindModus::Krankheit:
        // Illnesses have no recycle bin condition and sort by type, then text.
        return {QStringLiteral("SELECT * FROM zpferdekrankheiten WHERE (nid <> 0) ORDER BY typ, text COLLATE DEUTSCH"), {}};
    }
    // Reached only with a value outside the enum; the condition stays empty.
    return {};
}

void setzeBesitzerNameInPferd(TDBase& db, int pferdId, int besitzerId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT name, vorname FROM besitzer WHERE id = ?"), {besitzerId});
    // An unknown owner leaves the horse's owner text as it is.
    if (t->istEnde())
        return;
    aendereFallsVorhanden(db, QStringLiteral("pferd"), sIdSpalte, pferdId,
                          TDatensatz().setze(QStringLiteral("adresse"),
                                             nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname"))));
}

void verbindeBesitzer(TDBase& db, int pferdId, int besitzerId)
{
    // Looks for the pair first, so this function never inserts the same horse and owner twice.
    const auto vorhanden = db.oeffneAbfrage(
        QStringLiteral("SELECT id FROM verbind WHERE (pferdindex = ?) AND (besitzerindex = ?)"), {pferdId, besitzerId});
    if (vorhanden->istEnde())
        fuegeDatensatzEin(db, QStringLiteral("verbind"), sIdSpalte,
                          TDatensatz().setze(QStringLiteral("pferdindex"), pferdId).setze(QStringLiteral("besitzerindex"), besitzerId));
}

void loescheBesitzerVerbindung(TDBase& db, int pferdId, int besitzerId)
{
    // Removes every verbind row of this pair; the ids go into the text as decimal numbers.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM verbind WHERE (pferdindex = %1) AND (besitzerindex = %2)")
                            .arg(QString::number(pferdId), QString::number(besitzerId)));
}

void speichereVerbindAuswahl(TDBase& db, TVerbindModus modus, int pferdId, int auswahlId, const QString& titel)
{
    TTransaktion transaktion(db);
    switch (modus) {
    case TVerbindModus::Besitzer:
        verbindeBesitzer(db, pferdId, auswahlId);
        setzeBesitzerNameInPferd(db, pferdId, auswahlId);
        break;
    case TVerbindModus::Veterinaer:
        // Only idvet is written; the paddock case below also stores the title as its copy in
        // koppel.
        schreibeAenderung(db, QStringLiteral("pferd"), sIdSpalte, pferdId, TDatensatz().setze(QStringLiteral("idvet"), auswahlId));
        break;
    case TVerbindModus::Stall:
        speichereStallZuordnung(db, pferdId, auswahlId);
        break;
    case TVerbindModus::Koppel:
        schreibeAenderung(db, QStringLiteral("pferd"), sIdSpalte, pferdId,
                          TDatensatz().setze(QStringLiteral("idKoppel"), auswahlId).setze(QStringLiteral("koppel"), titel));
        break;
    case TVerbindModus::Krankheit:
        // Illness links are written through speichereKrankheitsVerbindung, not here.
        break;
    }
    // Reached only when the chosen case's writes have returned.
    transaktion.bestaetige();
}

QString auswahlText(TVerbindModus modus, const QString& titel, int auswahlId)
{
    // Example: stable "Nord" with id 12 shows as "Nord (12)"; owner, paddock and illness show the
    // title alone.
    if (modus == TVerbindModus::Veterinaer || modus == TVerbindModus::Stall)
        return QStringLiteral("%1 (%2)").arg(titel, QString::number(auswahlId));
    return titel;
}

std::optional<TKrankheitsVerbindung> ladeKrankheitsVerbindung(TDBase& db, int linkId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM verbindpferdkrankheit WHERE id = ?"), {linkId});
    if (t->istEnde())
        return std::nullopt;
    TKrankheitsVerbindung k;
    k.krankheitId = t->feldAlsInt("krankheitindex");
    const double von = t->feldAlsFloat("von");
    const double bis = t->feldAlsFloat("bis");
    // Day numbers become display text through tagText, the counterpart of tagAusEingabe in
    // krankheitsZeile.
    k.von = tagText(von);
    k.bis = tagText(bis);
    k.behandlung = t->feldAlsText("behandlung");
    k.therapie = t->feldAlsText("therapie");
    k.zustand = t->feldAlsInt("iZustand");
    return k;
}

int speichereKrankheitsVerbindung(TDBase& db, int pferdId, int linkId, const TKrankheitsVerbindung& k,
                                  const std::optional<TKrankheitsVerbindung>& gezeigt)
{
    const TDatensatz zeile = krankheitsZeile(k);
    // An existing link writes only the columns that differ from what `gezeigt` would write; with
    // none it writes nothing, and it returns the same link id either way.
    if (linkId != 0) {
        const TDatensatz geaendert = nurGeaendertSeitGezeigt(gezeigt, zeile, krankheitsZeile);
        if (!geaendert.istLeer())
            schreibeAenderung(db, QStringLiteral("verbindpferdkrankheit"), sIdSpalte, linkId, geaendert);
        return linkId;
    }
    // A new link gets pferdindex and then every column of krankheitsZeile; the id
    // fuegeDatensatzEin returns is passed back.
    TDatensatz neu;
    neu.setze(QStringLiteral("pferdindex"), pferdId);
    for (const auto& [spalte, wert] : zeile.felder())
        neu.setze(spalte, wert);
    return fuegeDatensatzEin(db, QStringLiteral("verbindpferdkrankheit"), sIdSpalte, neu);
}

void loescheKrankheitsVerbindung(TDBase& db, int pferdId, int linkId)
{
    // The pferdindex condition means a link id that belongs to another horse deletes nothing.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM verbindpferdkrankheit WHERE (id = %1) AND (pferdindex = %2)")
                            .arg(linkId)
                            .arg(pferdId));
}

void loescheHufprotokoll(TDBase& db, int pferdId, int protokollId)
{
    // Likewise a protocol id of another horse deletes nothing.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM verbindbeschlag WHERE (id = %1) AND (pferdindex = %2)")
                            .arg(protokollId)
                            .arg(pferdId));
}
