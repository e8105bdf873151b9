/*
 * Saves the two quick entries. speichereSchnelleingabe checks the customer name and the shown
 * horse page first. In one transaction it then adds the customer, links or creates the stable, and
 * adds each named horse with its stable link. speichereSchnellAuftrag validates, derives the price
 * before writing, then adds or reuses the customer and the animal, links them, creates the order
 * and its line, commits, and copies the photo last. Any service that reports failure with a zero
 * id throws ESchnellAbbruch; that skips the commit, and its text becomes the returned fehler.
 */
#include "schnellEingabeU.h"

#include "auftragNeuU.h"
#include "manuellerPostenU.h"
#include "pferdDetailU.h"
#include "pferdSpeichernU.h"
#include "pferdU.h"
#include "pferdVerbindU.h"
#include "schnellTextU.h"
#include "uAllgemein.h"
#include "uPferdFotos.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uNeueZeile.h"
#include "uNotizen.h"
#include "uStallZuordnung.h"
#include "uTextFormat.h"
#include "uTranslate.h"

namespace {

// `wo` comes translated: the one new customer is "Besitzer" in the singular.
QString leerMeldung(const char* feld, const QString& wo)
{
    // The field word is translated here, and both parts fill the two %s of the message.
    return formatiere(_("Das Feld < %s > darf beim %s nicht leer sein!"), {_(feld), wo});
}

// Turns the page's -1 "empty" markers into 0 and drops a breed or rhythm text unless its index is
// positive. For example, rassenIndex -1 gives index 0 and an empty rasse, and so does rassenIndex
// 0.
TNeuesPferd alsNeuesPferd(const recPferd& p)
{
    TNeuesPferd d;
    d.name = p.name;
    d.rassenIndex = qMax(0, p.rassenIndex);
    d.rasse = p.rassenIndex > 0 ? p.rasse : QString();
    d.alter = qMax(0.0, p.alter);
    d.rhythmus = qMax(0, p.beschlagsrhythmus);
    d.rhythmusText = p.beschlagsrhythmus > 0 ? p.rhythmus : QString();
    d.naechsterTermin = qMax(0.0, p.naechsterBeschlag);
    return d;
}

// A service that reports a refusal in its result instead of raising one ends
// the whole save: the transaction is left unconfirmed and rolls back.
struct ESchnellAbbruch {
    QString fehler;
};

}  // namespace

TSchnellGespeichert speichereSchnelleingabe(const TSchnellEingabe& e)
{
    TSchnellGespeichert ergebnis;
    // Checked before any transaction opens, so a missing name writes nothing and raises nothing.
    if (e.kunde.value(QStringLiteral("Name")).trimmed().isEmpty()) {
        ergebnis.fehler = leerMeldung("Name", _("Einzahl", "Besitzer"));
        return ergebnis;
    }
    // Rejects a page index outside the list as well as an empty name. For example, with three
    // pages, gezeigteSeite 3 gives the horse-name message.
    if (e.gezeigteSeite < 0 || e.gezeigteSeite >= e.pferde.size()
        || e.pferde.at(e.gezeigteSeite).name.trimmed().isEmpty()) {
        ergebnis.fehler = leerMeldung("Name", _("Pferd"));
        return ergebnis;
    }
    try {
        // Only ESchnellAbbruch is caught below. Any other exception a service raises leaves this
        // function uncaught.
        TTransaktion transaktion(*DBase);
        const TBesitzerGespeichert kunde = fuegeBesitzerKurzEin(*DBase, e.kunde);
        if (kunde.id == 0) throw ESchnellAbbruch{kunde.fehler};
        int stallId = 0;
        // A stable picked from the list takes precedence, and the typed stable fields are then
        // ignored.
        if (e.stallId != 0) {
            stallId = e.stallId;
            verbindeStallMitBesitzer(*DBase, stallId, kunde.id);
        } else if (!e.stall.name.trimmed().isEmpty()) {
            const TStallGespeichert stall = speichereStall(*DBase, e.stall, 0, kunde.id);
            if (stall.id == 0) throw ESchnellAbbruch{stall.fehler};
            stallId = stall.id;
        }
        QList<int> pferdIds;
        for (const recPferd& p : e.pferde) {
            // Unnamed pages are skipped. The shown page was already required to have a name, so at
            // least one horse is saved.
            if (p.name.trimmed().isEmpty()) continue;
            const TNeuesPferdGespeichert pferd = speichereNeuesPferd(*DBase, alsNeuesPferd(p), kunde.id);
            if (pferd.pferdId == 0) throw ESchnellAbbruch{pferd.fehler};
            // A horse gets a stable link only when a stable was picked or created.
            if (stallId != 0) speichereStallZuordnung(*DBase, pferd.pferdId, stallId);
            pferdIds << pferd.pferdId;
        }
        transaktion.bestaetige();
        // The ids are filled only after the commit. After an abort they stay 0 and the list stays
        // empty.
        ergebnis.besitzerId = kunde.id;
        ergebnis.stallId = stallId;
        ergebnis.pferdIds = pferdIds;
    } catch (const ESchnellAbbruch& abbruch) {
        ergebnis.fehler = abbruch.fehler;
    }
    return ergebnis;
}

TCent schnellAuftragGesamt(const QString& summe, const QString& rabatt)
{
    // A blank text counts as 0. Any other text goes through textZuBetrag, which may throw for a
    // text that is no amount.
    const auto zahl = [](const QString& text) { return text.trimmed().isEmpty() ? 0.0 : textZuBetrag(text); };
    const TCent brutto = inCent(zahl(summe));
    // The discount is taken from the cent amount, so rounding to cents happens before the
    // percentage is applied.
    return brutto - prozentVon(brutto, zahl(rabatt));
}

QString pruefeSchnellAuftrag(const TSchnellAuftragEingabe& e)
{
    // Each failing check overwrites meldung, so the last one that fails is the message returned.
    // The order of these checks sets the priority.
    QString meldung;
    if (e.mitBehandlung && e.behandlung.trimmed().isEmpty())
        meldung = _("Geben Sie zuerst eine Behandlung ein!");
    if (e.mitTier && (e.tierAusListe ? e.tierId <= 0 : e.tierText.trimmed().isEmpty()))
        meldung = _("Geben Sie zuerst ein Tier ein!");
    if (e.kundeAusListe ? e.kundeId <= 0 : e.kundenText.trimmed().isEmpty())
        meldung = _("Geben Sie zuerst einen Kunden ein!");
    return meldung;
}

TSchnellAuftragGespeichert speichereSchnellAuftrag(const TSchnellAuftragEingabe& e)
{
    TSchnellAuftragGespeichert ergebnis;
    ergebnis.fehler = pruefeSchnellAuftrag(e);
    if (!ergebnis.fehler.isEmpty()) return ergebnis;
    // Read before anything is written: a sum that is no amount writes nothing.
    const QString betrag = e.rabatt.trimmed().isEmpty() ? e.summe
                                                        : betragZuText(schnellAuftragGesamt(e.summe, e.rabatt));
    // inkl is passed as 1 or 0. Without an order the price stays 0 and betrag is never priced.
    const double preis = e.mitAuftrag ? gespeicherterPreis(betrag, e.mwst, e.inkl ? 1 : 0) : 0;
    try {
        TTransaktion transaktion(*DBase);
        int besitzerId = e.kundeId;
        // A customer picked from the list keeps kundeId, and nothing is written for him.
        if (!e.kundeAusListe) {
            const TKundenText k = leseKundenText(e.kundenText);
            // Every customer gets his own number: the next debtor number,
            // drawn here, is his customer number too.
            const QString nr = QString::number(naechsteDebitorNrVorschlag(*DBase));
            const TBesitzerFelder felder{
                {QStringLiteral("KundenNr"), nr},
                {QStringLiteral("DebitorNr"), nr},
                {QStringLiteral("Anrede"), e.anrede},
                {QStringLiteral("Name"), k.name},
                {QStringLiteral("Vorname"), k.vorname},
                {QStringLiteral("Strasse"), k.strasse},
                {QStringLiteral("PLZ"), k.plz},
                {QStringLiteral("Ort"), k.ort},
                {QStringLiteral("Telefon"), e.telefon},
                {QStringLiteral("Telefonhandy"), e.handy.isEmpty() ? k.handy : e.handy},
                {QStringLiteral("email"), e.email.isEmpty() ? k.email : e.email},
            };
            const TBesitzerGespeichert kunde = fuegeBesitzerKurzEin(*DBase, felder);
            if (kunde.id == 0) throw ESchnellAbbruch{kunde.fehler};
            besitzerId = kunde.id;
        }
        // Stays -1 when no animal is wanted, and that is also the value returned.
        int pferdId = -1;
        QString pferdName;
        if (e.mitTier) {
            pferdId = e.tierId;
            if (!e.tierAusListe) {
                const TTierText t = leseTierText(e.tierText);
                TNeuesPferd neu;
                neu.name = t.name;
                // The owner argument is 0 here; the owner link is written further down by
                // speichereVerbindAuswahl, for picked and new animals alike.
                const TNeuesPferdGespeichert pferd = speichereNeuesPferd(*DBase, neu, 0);
                if (pferd.pferdId == 0) throw ESchnellAbbruch{pferd.fehler};
                pferdId = pferd.pferdId;
                const int art = findeTierart(*DBase, t.art);
                // An empty kind word, or one findeTierart does not find (a negative result),
                // leaves the kind unset.
                if (!t.art.isEmpty() && art >= 0)
                    setzePferdTierart(*DBase, pferdId, art);
                if (!e.notiz.trimmed().isEmpty()) fuegeNotizEin(*DBase, QLatin1String(sNotizPferd), pferdId, e.notiz);
            }
            speichereVerbindAuswahl(*DBase, TVerbindModus::Besitzer, pferdId, besitzerId, {});
            // The name is read back from the database, so a picked animal gets its stored name as
            // well.
            pferdName = holePferdName(*DBase, pferdId);
        }
        if (e.mitAuftrag) {
            TAuftrag a;
            a.idKunde = besitzerId;
            a.termin = e.termin;
            a.beschlagEintragen = false;
            // Any non-zero Hauptwaehrung maps to currency 1.
            a.waehrung = Hauptwaehrung != 0 ? 1 : 0;
            if (pferdId > 0)
                a.pferde << QStringLiteral("%1;%2;%3").arg(QString::number(pferdId), datumZuText(e.termin), pferdName);
            const TAufResult auftrag = erstelleAuftrag(*DBase, a);
            ergebnis.auftragId = auftrag.id;
            // An order's amounts come from its lines: without a treatment a
            // typed sum becomes a flat-rate line, so the order keeps it.
            if (e.mitBehandlung || preis != 0) {
                TPostenWerte werte;
                werte.bezeichnung = e.mitBehandlung ? e.behandlung : _("Pauschale");
                werte.preis = preis;
                werte.mwst = e.mwst;
                // Uses the first entry of the order's vbIds, so erstelleAuftrag must return at
                // least one.
                ergebnis.postenId = fuegeManuellenPostenHinzu(*DBase, auftrag.id, auftrag.vbIds.front(), werte);
            }
        }
        transaktion.bestaetige();
        ergebnis.besitzerId = besitzerId;
        ergebnis.pferdId = pferdId;
        // A file cannot be rolled back, so it follows the committed records.
        if (pferdId > 0 && !e.tierAusListe && !e.fotoDatei.isEmpty()) {
            try {
                speicherePferdFoto(pferdId, e.fotoDatei);
            } catch (const EFehler& fehler) {
                // A failed copy does not undo the committed records. It is reported in fotoFehler
                // alone.
                ergebnis.fotoFehler = fehler.meldung();
            }
        }
    } catch (const ESchnellAbbruch& abbruch) {
        // The whole result is reset, because auftragId may already have been set before the abort.
        ergebnis = {};
        ergebnis.fehler = abbruch.fehler;
    }
    return ergebnis;
}
