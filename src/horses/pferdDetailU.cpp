/*
 * Loads and saves a horse's record in the pferd table for its detail view. It also sets single
 * fields, and it moves a horse and its future appointments into the recycle bin. zeileAus builds
 * the columns to write from TPferdFelder, and ladePferdDetail reads them back. Day fields of 0 and
 * numbers never entered are stored as NULL. For an existing horse, schreibePferd writes only what
 * changed since the fields were shown. In the same transaction it sets the age date and updates
 * the stable link and owner name.
 */
#include "pferdDetailU.h"

#include "uAlleSprachen.h"
#include "pferdListeU.h"
#include "pferdVerbindU.h"
#include "schnellTextU.h"
#include "uBeschlag.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uNeueZeile.h"
#include "uPapierkorbEintrag.h"
#include "uStallZuordnung.h"
#include "uUhr.h"
#include "uFormat.h"

namespace {

// The pferd table, written through schreibeAenderung and fuegeDatensatzEin with sIdSpalte.
const QString sPferd = QStringLiteral("pferd");

// A day number as stored: NULL for none.
QVariant tagOderNull(double tag)
{
    return tag > 0 ? QVariant(tag) : QVariant();
}

// An empty optional means no value was entered and is stored as NULL, which is not the same as 0.
QVariant zahlOderNull(const std::optional<double>& zahl)
{
    return zahl ? QVariant(*zahl) : QVariant();
}

// NULL or a blank text reads as empty, so a field never filled in stays apart from a stored 0;
// anything else goes through zahlAusTextFeld.
std::optional<double> zahlAusFeld(const TDBTable& t, const char* spalte)
{
    if (t.istNull(spalte) || t.feldAlsText(spalte).trimmed().isEmpty())
        return std::nullopt;
    return zahlAusTextFeld(t, spalte);
}

// Numbered fields carry both the index and its text (nTierart with tierart, nStatus with status).
// alteram, letzterbeschlag, bProfil and papierkorb are never written from here.
TDatensatz zeileAus(const TPferdFelder& f)
{
    TDatensatz z;
    z.setze(QStringLiteral("deaktiv"), f.deaktiv ? 1 : 0)
        .setze(QStringLiteral("nTierart"), f.nTierart)
        .setze(QStringLiteral("nStatus"), f.nStatus)
        .setze(QStringLiteral("farbe"), f.farbe)
        .setze(QStringLiteral("Name"), f.name)
        .setze(QStringLiteral("kennzeichnung"), f.kennzeichnung)
        .setze(QStringLiteral("kennz_nr"), f.kennzNr)
        .setze(QStringLiteral("RassenIndex"), f.rassenIndex)
        .setze(QStringLiteral("aufgenommenAm"), tagOderNull(f.aufgenommenAm))
        .setze(QStringLiteral("geburtsdatum"), tagOderNull(f.geburtsdatum))
        .setze(QStringLiteral("Alter"), f.alter)
        .setze(QStringLiteral("todesdatum"), tagOderNull(f.todesdatum))
        .setze(QStringLiteral("idvet"), f.idVet)
        .setze(QStringLiteral("geschlecht"), f.geschlecht)
        .setze(QStringLiteral("stellungvo"), f.stellungVo)
        .setze(QStringLiteral("stellunghi"), f.stellungHi)
        .setze(QStringLiteral("gewicht"), zahlOderNull(f.gewicht))
        .setze(QStringLiteral("stockmass"), zahlOderNull(f.stockmass))
        .setze(QStringLiteral("haltung"), f.haltung)
        .setze(QStringLiteral("Bemerkung"), f.bemerkung)
        .setze(QStringLiteral("Beschlagsrhythmus"), f.beschlagsrhythmus)
        .setze(QStringLiteral("nae_termin_vet"), tagOderNull(f.naeTerminVet))
        .setze(QStringLiteral("naechsterBeschlag"), tagOderNull(f.naechsterBeschlag))
        .setze(QStringLiteral("versnr"), f.versnr)
        .setze(QStringLiteral("lebensnr"), f.lebensnr)
        .setze(QStringLiteral("schranknr"), f.schranknr)
        .setze(QStringLiteral("halsbandnr"), f.halsbandnr)
        .setze(QStringLiteral("bSchlachtpferd"), f.schlachtpferd ? 1 : 0)
        .setze(QStringLiteral("einst_vertrag"), f.einstVertrag)
        .setze(QStringLiteral("beritt_vertrag"), f.berittVertrag)
        .setze(QStringLiteral("koppel_vertrag"), f.koppelVertrag);
    // An empty address leaves the column out, so saving never clears an address already stored.
    if (!f.adresse.isEmpty())
        z.setze(QStringLiteral("adresse"), f.adresse);
    z.setze(QStringLiteral("rasse"), f.rasse)
        .setze(QStringLiteral("tierart"), f.tierart)
        .setze(QStringLiteral("status"), f.status)
        .setze(QStringLiteral("rhythmus"), f.rhythmus)
        .setze(QStringLiteral("idStall"), f.idStall)
        .setze(QStringLiteral("Stall"), f.stall)
        .setze(QStringLiteral("idKoppel"), f.idKoppel)
        .setze(QStringLiteral("Koppel"), f.koppel);
    return z;
}

}  // namespace

// A trimmed text that welchesInEinerSprache matches to one of the two kinds comes back in its
// listed form, and a blank text comes back as the first kind. Any other text comes back unchanged,
// untrimmed.
QString kennzeichnungAusText(const QString& gespeichert)
{
    static const QStringList arten = {QStringLiteral("Chip-Nr."), QStringLiteral("Brandzeichen")};
    if (const int art = welchesInEinerSprache(gespeichert.trimmed(), arten); art >= 0)
        return arten[art];
    return gespeichert.trimmed().isEmpty() ? arten[0] : gespeichert;
}

// Returns nullopt when no horse has this id.
std::optional<TPferdFelder> ladePferdDetail(TDBase& db, int id)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM pferd WHERE id = ?"), {id});
    if (t->istEnde())
        return std::nullopt;
    TPferdFelder f;
    f.name = t->feldAlsText("name");
    f.nTierart = t->feldAlsInt("nTierart");
    f.tierart = t->feldAlsText("tierart");
    f.nStatus = t->feldAlsInt("nStatus");
    // status is kept as text and read as a number cut down to int.
    f.status = int(zahlAusTextFeld(*t, "status"));
    // Only exactly 1 counts as deactivated; bProfil below counts any nonzero value.
    f.deaktiv = t->feldAlsInt("deaktiv") == 1;
    f.farbe = t->feldAlsText("farbe");
    f.kennzeichnung = t->feldAlsText("kennzeichnung");
    f.kennzNr = t->feldAlsText("kennz_nr");
    f.rassenIndex = t->feldAlsInt("RassenIndex");
    f.rasse = t->feldAlsText("rasse");
    f.aufgenommenAm = t->feldAlsFloat("aufgenommenAm");
    f.geburtsdatum = t->feldAlsFloat("geburtsdatum");
    f.todesdatum = t->feldAlsFloat("todesdatum");
    f.alter = zahlAusTextFeld(*t, "Alter");
    // The day the age was stored, which schreibePferd sets whenever it writes Alter.
    f.alteram = t->feldAlsFloat("alteram");
    f.geschlecht = geschlechtIndex(*t);
    f.stellungVo = int(zahlAusTextFeld(*t, "stellungvo"));
    f.stellungHi = int(zahlAusTextFeld(*t, "stellunghi"));
    f.gewicht = zahlAusFeld(*t, "gewicht");
    f.stockmass = zahlAusFeld(*t, "stockmass");
    f.haltung = t->feldAlsText("haltung");
    f.bemerkung = t->feldAlsText("Bemerkung");
    f.beschlagsrhythmus = t->feldAlsInt("Beschlagsrhythmus");
    f.rhythmus = t->feldAlsText("rhythmus");
    f.naechsterBeschlag = t->feldAlsFloat("naechsterBeschlag");
    f.naeTerminVet = t->feldAlsFloat("nae_termin_vet");
    f.letzterBeschlag = t->feldAlsFloat("letzterbeschlag");
    f.versnr = t->feldAlsText("versnr");
    f.lebensnr = t->feldAlsText("lebensnr");
    f.schranknr = t->feldAlsText("schranknr");
    f.halsbandnr = t->feldAlsText("halsbandnr");
    f.schlachtpferd = t->feldAlsInt("bSchlachtpferd") == 1;
    f.einstVertrag = t->feldAlsText("einst_vertrag");
    f.berittVertrag = t->feldAlsText("beritt_vertrag");
    f.koppelVertrag = t->feldAlsText("koppel_vertrag");
    f.adresse = t->feldAlsText("adresse");
    f.idStall = t->feldAlsInt("idStall");
    f.stall = t->feldAlsText("Stall");
    f.idKoppel = t->feldAlsInt("idKoppel");
    f.koppel = t->feldAlsText("Koppel");
    f.idVet = t->feldAlsInt("idvet");
    f.profil = t->feldAlsInt("bProfil") != 0;
    // When no stable is copied into the row, the earliest verbindstall link (lowest id) fills in
    // the stable shown.
    if (f.idStall == 0) {
        // Horses linked to a stable by older versions carry no copy of it.
        const auto s = db.oeffneAbfrage(
            QStringLiteral("SELECT stall.id, stall.name FROM verbindstall, stall WHERE verbindstall.pferdindex = ? "
                           "AND stall.id = verbindstall.stallindex ORDER BY verbindstall.id LIMIT 1"),
            {id});
        if (!s->istEnde()) {
            f.idStall = s->feldAlsInt("id");
            f.stall = s->feldAlsText("name");
        }
    }
    return f;
}

// Returns the horse's id, the new one when id was 0. All writes share one transaction, and
// bestaetige comes last.
int schreibePferd(TDBase& db, const TPferdFelder& felder, int id, int geladenerStall,
                  const std::optional<TPferdFelder>& gezeigt)
{
    TTransaktion transaktion(db);
    TDatensatz zeile = zeileAus(felder);
    // zeileAus builds the row on both sides, so the comparison against the fields shown matches
    // column for column and only edited columns stay.
    if (id != 0)
        zeile = nurGeaendertSeitGezeigt(gezeigt, zeile, zeileAus);
    // The age counts on from the day it was stored.
    if (zeile.enthaelt(QStringLiteral("Alter")))
        zeile.setze(QStringLiteral("alteram"), tagesnummerAusDatumZeit(jetzt()));
    // setzeErstellung adds the creation data to the row of a new horse only.
    if (id == 0)
        id = fuegeDatensatzEin(db, sPferd, sIdSpalte, setzeErstellung(zeile));
    else
        schreibeAenderung(db, sPferd, sIdSpalte, id, zeile);
    // The link follows the stable shown, never one left over from another horse.
    if (felder.idStall != geladenerStall)
        speichereStallZuordnung(db, id, felder.idStall);
    // Runs only when a first owner is given, so that owner's name is written into the horse.
    if (felder.ersterBesitzer != 0)
        setzeBesitzerNameInPferd(db, id, felder.ersterBesitzer);
    transaktion.bestaetige();
    return id;
}

void setzePferdDeaktiv(TDBase& db, int id, bool deaktiv)
{
    // Writes only the deaktiv column, 1 or 0, and leaves every other field as it is.
    schreibeAenderung(db, sPferd, sIdSpalte, id, TDatensatz().setze(QStringLiteral("deaktiv"), deaktiv ? 1 : 0));
}

void verschiebePferdInPapierkorb(TDBase& db, int id, const QString& titel)
{
    TTransaktion transaktion(db);
    // The horse is flagged and listed in the recycle bin, then its appointments follow, all in one
    // transaction.
    schreibeAenderung(db, sPferd, sIdSpalte, id, TDatensatz().setze(QStringLiteral("papierkorb"), 1));
    legeInPapierkorb(db, titel, QStringLiteral("Pferd"), id);
    // bedingung is appended after the npferd test. werte must fill the ? placeholders in that
    // order: the horse id first, then the extra values.
    const auto inPapierkorb = [&db](const QString& tabelle, const QString& bedingung, const QVariantList& werte) {
        const auto t = db.oeffneAbfrage(
            QStringLiteral("SELECT id FROM %1 WHERE (lower(ursprung) = 'pferd') AND (npferd = ?)%2").arg(tabelle, bedingung),
            werte);
        for (; !t->istEnde(); t->naechster())
            schreibeAenderung(db, tabelle, sIdSpalte, t->feldAlsInt64("id"),
                              TDatensatz().setze(QStringLiteral("papierkorb"), 1));
    };
    // Every entry of termineR that came from this horse is flagged, with no date limit.
    inPapierkorb(QStringLiteral("termineR"), {}, {id});
    // Shoeings that are done stay in the planner's history.
    inPapierkorb(QStringLiteral("termine"), QStringLiteral(" AND (beginn >= ?)"), {id, beschlagsStichtag()});
    transaktion.bestaetige();
}

void setzePferdTierart(TDBase& db, int id, int tierart)
{
    // Index and text are written together, the text from holeTierartText, so the two never
    // disagree.
    schreibeAenderung(db, sPferd, sIdSpalte, id,
                      TDatensatz()
                          .setze(QStringLiteral("nTierart"), tierart)
                          .setze(QStringLiteral("tierart"), holeTierartText(db, tierart)));
}

void setzePferdStellung(TDBase& db, int id, bool vorne, int stellung)
{
    // vorne picks the front or the hind column; a value of 0 or less is stored as NULL.
    schreibeAenderung(db, sPferd, sIdSpalte, id,
                      TDatensatz().setze(vorne ? QStringLiteral("stellungvo") : QStringLiteral("stellunghi"),
                                         stellung > 0 ? QVariant(stellung) : QVariant()));
}

