/*
 * Gives other code a supplier's address, name and cash-discount terms from table lieferant, and
 * stores a new supplier. Each reader runs one query by id, and an empty result counts as a missing
 * supplier. Creditor numbers come from this computer's numbering block, and only when AutoDebitor
 * is 1.
 */
#include "LieferantU.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uNeueZeile.h"
#include "uNummernBlock.h"
#include "uTranslate.h"

bool ladeAdresseLieferant(TDBase& db, int lieferantId, tAdresse& adresse)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM lieferant WHERE id = ?"), {lieferantId});
    // No row for this id: the caller's address record is left untouched.
    if (t->istEnde())
        return false;
    const QString name = t->feldAlsText("name");
    adresse.id = lieferantId;
    adresse.name = name;
    // Both name forms take the name alone, since no first name is read.
    adresse.nameVorname = name;
    adresse.vornameName = name;
    adresse.zusatz = t->feldAlsText("zusatz");
    adresse.strasse = t->feldAlsText("strasse");
    adresse.plz = t->feldAlsText("plz");
    adresse.ort = t->feldAlsText("ort");
    adresse.plzOrt = adresse.plz + QLatin1Char(' ') + adresse.ort;
    adresse.land = t->feldAlsText("land");
    // The creditor number fills the customer-number slot.
    adresse.kundenNr = t->feldAlsText("kreditornr");
    adresse.email = t->feldAlsText("email");
    adresse.kontoNr = t->feldAlsText("kontonr");
    adresse.bank = t->feldAlsText("bank");
    adresse.blz = t->feldAlsText("blz");
    return true;
}

QString holeLieferantName(TDBase& db, int lieferantId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT name FROM lieferant WHERE id = ?"), {lieferantId});
    return t->istEnde() ? QString() : t->feldAlsText("name");
}

void holeLieferantSkonto(TDBase& db, int lieferantId, double& prozent, quint8& tage)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT skonto,skontotage FROM lieferant WHERE id = ?"),
                                        {lieferantId});
    prozent = t->istEnde() ? 0.0 : t->feldAlsFloat("skonto");
    // The day count is clamped before narrowing to quint8, so 300 becomes 255 and -5 becomes 0.
    tage = t->istEnde() ? 0 : quint8(qBound(0, t->feldAlsInt("skontotage"), 255));
}

namespace {

bool kreditorNrAutomatisch()
{
    // The debtor setting governs creditor numbers as well.
    return AutoDebitor == 1;
}

} // namespace

qint64 naechsteKreditorNrImBlock(TDBase& db)
{
    return naechsteNummerImBlock(db, QStringLiteral("lieferant"), {QStringLiteral("kreditornr")},
                                 TNummernArt::Kreditor, StartKreditor);
}

qint64 vorschlagKreditorNr(TDBase& db)
{
    // Returns 0 as the proposal when numbers are typed by hand.
    return kreditorNrAutomatisch() ? naechsteKreditorNrImBlock(db) : 0;
}

int fuegeLieferantEin(TDBase& db, const TNeuerLieferant& lieferant)
{
    // The name is checked after trimming, so "   " is refused as well, before any transaction or
    // number draw.
    if (lieferant.name.trimmed().isEmpty()) {
        zeigeInfo(_("Das Feld < %1 > darf beim %2 nicht leer sein!").arg(_("Name"), _("Lieferant")));
        return 0;
    }
    // The transaction opens before the number is drawn, so the number and the insert are committed
    // together.
    TTransaktion transaktion(db);
    TDatensatz zeile;
    zeile.setze(QStringLiteral("Name"), lieferant.name.trimmed())
        .setze(QStringLiteral("Zusatz"), lieferant.zusatz)
        .setze(QStringLiteral("Strasse"), lieferant.strasse)
        .setze(QStringLiteral("land"), lieferant.land)
        .setze(QStringLiteral("PLZ"), lieferant.plz)
        .setze(QStringLiteral("Ort"), lieferant.ort)
        .setze(QStringLiteral("Telefon"), lieferant.telefon)
        .setze(QStringLiteral("KreditorNr"),
               kreditorNrAutomatisch() ? QVariant(naechsteKreditorNrImBlock(db)) : QVariant())
        .setze(QStringLiteral("Anrede"), lieferant.anrede)
        .setze(QStringLiteral("Ansprechpartner"), lieferant.ansprechpartner)
        .setze(QStringLiteral("aTelefonPrivat"), lieferant.telefon);
    const int id = fuegeDatensatzEin(db, QStringLiteral("lieferant"), QStringLiteral("id"), setzeErstellung(zeile));
    // The commit comes only after the insert has returned its id.
    transaktion.bestaetige();
    return id;
}
