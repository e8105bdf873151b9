/*
 * Stores hand-typed order lines in verbindauftrag: it loads a line, adds a free-text line and
 * changes an existing one, and it turns a typed price into its stored form. Each write checks the
 * order's lock first and runs in one TTransaktion. It recomputes the order's totals with
 * speichereAuftragsSummen before bestaetige, so a line and the totals that follow from it are
 * confirmed together. werteZeile maps TPostenWerte to the five editable columns, both for the
 * insert and for the comparison with what the dialog showed.
 */
#include "manuellerPostenU.h"

#include "auftragPostenU.h"
#include "auftragSummenU.h"
#include "auftragU.h"
#include "preisU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uTranslate.h"

namespace {

// With trotzSperre set, the lock is not even looked up. Callers run this before opening their
// transaction.
void pruefeSperre(TDBase& db, qint64 auftragId, bool trotzSperre)
{
    if (!trotzSperre && istAuftragGesperrt(db, auftragId))
        throw EFehler(_("Der Vorgang ist abgerechnet oder gebucht und kann nicht mehr geändert werden."));
}

// Gives the five columns a caller may edit and no others. aenderePosten also passes it to
// nurGeaendertSeitGezeigt as the mapper, so what is compared and what is written are the same
// columns.
TDatensatz werteZeile(const TPostenWerte& werte)
{
    return TDatensatz()
        .setze(QStringLiteral("bezeichnung"), werte.bezeichnung)
        .setze(QStringLiteral("anzahl"), werte.anzahl)
        .setze(QStringLiteral("preis"), werte.preis)
        .setze(QStringLiteral("dauer"), werte.dauer)
        .setze(QStringLiteral("mwst"), werte.mwst);
}

}  // namespace

// An unknown id does not throw; it returns a default line with vorhanden false, and callers must
// check that.
TGespeicherterPosten ladePosten(TDBase& db, qint64 zeilenId)
{
    TGespeicherterPosten p;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM verbindauftrag WHERE id = ?1"), {zeilenId});
    if (t->istEnde())
        return p;
    p.vorhanden = true;
    p.auftragId = t->feldAlsInt64("auftragindex");
    p.typ = t->feldAlsInt("typ");
    p.index = t->feldAlsInt64("index");
    // The brace list follows the member order of TPostenWerte (text, count, price, rate, minutes),
    // not the column order of werteZeile.
    p.werte = {t->feldAlsText("bezeichnung"), t->feldAlsFloat("anzahl"), t->feldAlsFloat("preis"),
               t->feldAlsFloat("mwst"), t->feldAlsInt("dauer")};
    return p;
}

qint64 fuegeManuellenPostenHinzu(TDBase& db, qint64 auftragId, qint64 vbId, const TPostenWerte& werte,
                                 bool trotzSperre)
{
    pruefeSperre(db, auftragId, trotzSperre);
    TTransaktion transaktion(db);
    // A vbId of 0 or below takes the order's first horse link. The lookup sits inside the
    // transaction, together with the insert.
    if (vbId <= 0)
        vbId = erstePferdVerbindung(db, auftragId);
    TDatensatz zeile;
    // Position 1000 and typ 99 are fixed here; the editable fields from werteZeile are copied onto
    // this row afterwards.
    zeile.setze(QStringLiteral("position"), 1000)
        .setze(QStringLiteral("auftragindex"), auftragId)
        .setze(QStringLiteral("nvbauftragindex"), vbId)
        .setze(QStringLiteral("typ"), 99);
    const TDatensatz werteTeil = werteZeile(werte);
    for (const auto& [spalte, wert] : werteTeil.felder())
        zeile.setze(spalte, wert);
    const qint64 id = fuegeDatensatzEin(db, QStringLiteral("verbindauftrag"), QStringLiteral("id"), zeile);
    // An id of 0 means the insert failed. Throwing here leaves the transaction unconfirmed.
    if (id == 0)
        throw EFehler(_("Der Posten konnte nicht gespeichert werden."));
    speichereAuftragsSummen(db, auftragId, trotzSperre);
    transaktion.bestaetige();
    return id;
}

void aenderePosten(TDBase& db, qint64 zeilenId, const TPostenWerte& werte, bool trotzSperre,
                   const std::optional<TPostenWerte>& gezeigt)
{
    // The stored line supplies the order for the lock check and the old count to compare against.
    const TGespeicherterPosten alt = ladePosten(db, zeilenId);
    if (!alt.vorhanden)
        throw EFehler(_("Datensatz nicht gefunden!"));
    pruefeSperre(db, alt.auftragId, trotzSperre);
    const TDatensatz zeile = nurGeaendertSeitGezeigt(gezeigt, werteZeile(werte), werteZeile);
    // An empty result means nothing differs, so the method returns before any transaction and
    // writes nothing.
    if (zeile.istLeer())
        return;
    TTransaktion transaktion(db);
    // The count goes through the line service: it books the stock and keeps
    // the rate lines of a group together.
    if (zeile.enthaelt(QStringLiteral("anzahl")) && werte.anzahl != alt.werte.anzahl)
        aenderePostenAnzahl(db, zeilenId, werte.anzahl, trotzSperre);
    // The full changed row is written after the count service has run. The service is called only
    // when anzahl is among the changed columns and really differs from the stored count.
    aendereZeile(db, QStringLiteral("verbindauftrag"), QStringLiteral("id"), zeilenId, zeile);
    speichereAuftragsSummen(db, alt.auftragId, trotzSperre);
    transaktion.bestaetige();
}

double gespeicherterPreis(const QString& preisText, double mwst, int eingabeArt,
                          const std::optional<TGezeigterPreis>& gezeigt, bool satzGeaendert)
{
    // A rate of 0 is passed as an empty text, so rechnePreisEingabeUm uses factor 1. Because
    // verborgen is false, a changed rate always forces the text to be re-read.
    const QString satzText = mwst == 0.0 ? QString() : zahlZuText(mwst);
    return zuSpeichernderPreis(preisText, gezeigt, satzGeaendert, false, satzText, eingabeArt);
}
