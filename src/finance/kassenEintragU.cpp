/*
 * Loads, checks, saves, cancels, books again and copies rows of the kasse table, and converts the
 * amount typed in the entry dialog into the stored amount and back. eintragAus reads a result row
 * into a TKassenEintrag, and zeileVon and neueZeileVon turn an entry back into the columns
 * written. The operations that change a row first look at the stored row where there is one and
 * refuse with a message when its state forbids the change. Otherwise their writes run in one
 * TTransaktion, which is confirmed only after the last write. Receipt numbers are drawn with
 * holeBelegNr inside that transaction.
 */
#include "kassenEintragU.h"


#include "auftragU.h"
#include "belegNrU.h"
#include "kasseU.h"
#include "terminU.h"
#include "uBeschlag.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uKontext.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uPferdLink.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QRegularExpression>

namespace {

// Computes the power of ten at compile time by recursion, for example zehnHoch(4) = 10·10·10·10·1
// = 10000.
constexpr qint64 zehnHoch(int n) { return n == 0 ? 1 : 10 * zehnHoch(n - 1); }
// The stored net's decimals as a factor, so SQL compares amounts as whole numbers.
constexpr qint64 kNettoFaktor = zehnHoch(kKassenNettoStellen);

const QString kKasse = QStringLiteral("kasse");

TKassenEintrag eintragAus(const TDBTable& t)
{
    TKassenEintrag e;
    e.id = t.feldAlsInt64("id");
    // Any nonzero neinaus reads as an expense, so richtung is always 0 or 1.
    e.richtung = t.feldAlsInt("neinaus") == 0 ? 0 : 1;
    e.bezeichnung = t.feldAlsText("bezeichnung");
    e.buchungsnr = t.feldAlsText("buchungsnr");
    e.buchungstext = t.feldAlsText("buchungstext");
    e.besitzer = t.feldAlsInt64("besitzerindex");
    e.lieferant = t.feldAlsInt64("lieferantindex");
    // A NULL staff column becomes -1, the same value the struct uses by default for no staff
    // member.
    e.mitarbeiter = t.istNull("mitarbeiterindex") ? -1 : t.feldAlsInt64("mitarbeiterindex");
    e.termin = t.feldAlsFloat("termin");
    e.uhrzeit = t.feldAlsFloat("uhrzeit");
    e.arbeitsdauer = t.feldAlsInt("arbeitsdauer");
    e.mwst = t.feldAlsFloat("mwst");
    // The stored amount is rounded to kKassenNettoStellen decimals, as zeileVon does on writing. A
    // loaded entry that is written back unchanged therefore gives the same column value.
    e.betrag = rundeBetrag(t.feldAlsFloat("betrag"), kKassenNettoStellen);
    // Any nonzero currency reads as 1.
    e.waehrung = t.feldAlsInt("waehrung") != 0 ? 1 : 0;
    e.konto = t.feldAlsInt64("konto64");
    e.bemerkung = t.feldAlsText("bemerkung");
    e.bezahltam = t.feldAlsFloat("bezahltam");
    e.bezahltwie = t.feldAlsInt("bezahltwie");
    e.bezahltwo = t.feldAlsText("bezahltwo");
    e.tags = t.feldAlsText("tags");
    e.papierkorb = t.feldAlsInt("papierkorb");
    e.fibu = t.feldAlsInt("nfibu");
    // A NULL share keeps the struct's default of 100.
    if (!t.istNull("prozentual"))
        e.prozentual = t.feldAlsFloat("prozentual");
    return e;
}

QString ohneUmbrueche(const QString& text)
{
    // The pattern is static, so it is built once. Each run of CR and LF becomes one space, so
    // "a\r\nb" becomes "a b", and both ends are trimmed.
    static const QRegularExpression umbruch(QStringLiteral("[\\r\\n]+"));
    return QString(text).replace(umbruch, QStringLiteral(" ")).trimmed();
}

// The columns the dialog writes.
TDatensatz zeileVon(const TKassenEintrag& e)
{
    TDatensatz z;
    // The person columns depend on the direction. Income writes the owner and 0 as supplier, an
    // expense the reverse, so changing the direction clears the link of the other side.
    z.setze(QStringLiteral("neinaus"), e.richtung)
        .setze(QStringLiteral("Bezeichnung"), e.bezeichnung.trimmed())
        .setze(QStringLiteral("Buchungsnr"), e.buchungsnr)
        .setze(QStringLiteral("Buchungstext"), e.buchungstext)
        .setze(QStringLiteral("Besitzerindex"), e.richtung == 0 ? e.besitzer : 0)
        .setze(QStringLiteral("Lieferantindex"), e.richtung == 1 ? e.lieferant : 0)
        .setze(QStringLiteral("Mitarbeiterindex"), e.mitarbeiter)
        .setze(QStringLiteral("Termin"), e.termin)
        .setze(QStringLiteral("Uhrzeit"), e.uhrzeit)
        .setze(QStringLiteral("Arbeitsdauer"), e.arbeitsdauer)
        .setze(QStringLiteral("mwst"), e.mwst)
        .setze(QStringLiteral("Betrag"), rundeBetrag(e.betrag, kKassenNettoStellen))
        .setze(QStringLiteral("nKonto"), e.konto)
        .setze(QStringLiteral("Bemerkung"), ohneUmbrueche(e.bemerkung))
        .setze(QStringLiteral("Waehrung"), e.waehrung)
        .setze(QStringLiteral("bezahltam"), e.bezahltam)
        .setze(QStringLiteral("bezahltwie"), e.bezahltwie)
        .setze(QStringLiteral("bezahltwo"), e.bezahltwo)
        .setze(QStringLiteral("tags"), e.tags.simplified());
    return z;
}

TDatensatz zeileVon(const TKassenFelder& f)
{
    TKassenEintrag e = f.eintrag;
    // The payment date comes from the typed text through tagAusEingabe, the same conversion
    // speichereKassenEintrag applies to the new input. Both rows of the comparison are therefore
    // converted alike.
    e.bezahltam = tagAusEingabe(f.bezahltAm);
    return zeileVon(e);
}

// The columns of a new row: the dialog's, live, unposted, made now.
TDatensatz neueZeileVon(const TKassenEintrag& e)
{
    TDatensatz z = zeileVon(e);
    // A new row starts outside the bin (0) and unposted (0), with the entry's share and the
    // current time and user as its creator.
    z.setze(QStringLiteral("papierkorb"), 0)
        .setze(QStringLiteral("nfibu"), 0)
        .setze(QStringLiteral("prozentual"), e.prozentual)
        .setze(QStringLiteral("erstelltam"), jetzt())
        .setze(QStringLiteral("erstelltvon"), sBenutzer);
    return z;
}

QString praefix(int richtung)
{
    return richtung == 0 ? sBelegPraefixE : sBelegPraefixA;
}

int start(int richtung)
{
    return richtung == 0 ? nBelegStartE : nBelegStartA;
}

QString leerMeldung(const char* feld)
{
    // The field name is translated as well as the message around it.
    return formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_(feld)});
}

double arbeitsdatum()
{
    // The working date when one is set (greater than 0), otherwise today's day number.
    return tdArbeitsdatum.datum > 0 ? tdArbeitsdatum.datum : tagesnummerAusDatum(jetzt().date());
}

// The posting text of the counter-entry of a posted entry.
QString gegenbuchungsText(const TKassenEintrag& e)
{
    // Without a receipt number the entry's id stands in, as in "Storno #42".
    // storniereKassenEintrag searches for exactly this text to find an earlier counter-entry, so
    // both must build it the same way.
    return QStringLiteral("Storno ") + (e.buchungsnr.isEmpty() ? QStringLiteral("#%1").arg(e.id) : e.buchungsnr);
}

}  // namespace

std::optional<TKassenEintrag> ladeKassenEintrag(TDBase& db, qint64 id)
{
    // The account through CAST: the result sets keep declared INTEGER columns in 32 bits.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT *, CAST(nkonto AS INTEGER) AS konto64 FROM kasse WHERE id = ?1"), {id});
    // No row with that id gives nullopt.
    if (t->istEnde())
        return std::nullopt;
    return eintragAus(*t);
}

int anzahlKassenPferde(TDBase& db, qint64 id)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS anz FROM vbkassepferd, pferd "
                                                   "WHERE (vbkassepferd.nkasseindex = ?1) AND (pferd.id = vbkassepferd.npferdindex)"),
                                    {id});
    // The join counts only links whose horse row exists; no result row gives 0.
    return t->istEnde() ? 0 : t->feldAlsInt("anz");
}

double eingabeZuBetrag(double eingabe, double satz, bool eingabeBrutto)
{
    if (nabrechnungstyp == 0)
        return rundeBetrag(eingabeBrutto ? ausCent(inCent(eingabe)) * 100.0 / (100.0 + satz) : eingabe, kKassenNettoStellen);
    // Otherwise the stored amount is gross in cents: a gross input is only rounded to cents, and a
    // net input is raised to gross at the rate.
    return ausCent(eingabeBrutto ? inCent(eingabe) : bruttoVonNetto(eingabe, satz));
}

double betragZuEingabe(double betrag, double satz, bool eingabeBrutto)
{
    const TKassenBetraege b = kassenBetraege(betrag, satz);
    if (nabrechnungstyp == 0)
        return eingabeBrutto ? ausCent(b.brutto) : rundeBetrag(betrag, kKassenNettoStellen);
    return ausCent(eingabeBrutto ? b.brutto : b.netto);
}

int eingabeStellen(double eingabe)
{
    // An input that equals itself rounded to cents shows two decimals, so 12.5 gives 2 and 12.5042
    // gives kKassenNettoStellen.
    return ausCent(inCent(eingabe)) == eingabe ? 2 : kKassenNettoStellen;
}

double zuSpeichernderKassenBetrag(double eingabe, const QString& text, const std::optional<TGezeigterPreis>& gezeigt,
                                  bool satzGeaendert, double satz, bool eingabeBrutto)
{
    if (stehtFuerGespeichertenPreis(text, gezeigt, satzGeaendert, false))
        return gezeigt->gespeichert;
    return eingabeZuBetrag(eingabe, satz, eingabeBrutto);
}

QString belegKreis(int richtung)
{
    return richtung == 0 ? QStringLiteral("E") : QStringLiteral("A");
}

QString belegNrVorschau(TDBase& db, int richtung)
{
    // The last argument is false here and true wherever a row is written, so a preview leaves the
    // number to be drawn.
    return holeBelegNr(db, belegKreis(richtung), praefix(richtung), start(richtung), false);
}

TKassenSpeicherErgebnis speichereKassenEintrag(TDBase& db, const TKassenSpeichern& s)
{
    TKassenSpeicherErgebnis r;
    TKassenEintrag e = s.eintrag;
    // Id 0 marks a new entry.
    const bool neu = e.id == 0;
    std::optional<TKassenEintrag> gespeichert;
    // An existing entry is reloaded, so that the posted lock and the fallback comparison use what
    // the database holds and not what the dialog passed.
    if (!neu) {
        gespeichert = ladeKassenEintrag(db, e.id);
        if (!gespeichert) {
            r.meldung = _("Datensatz nicht gefunden!");
            return r;
        }
        if (gespeichert->gebucht()) {
            r.meldung = _("Dieser Eintrag war bereits in der FiBu. Sie können ihn nicht mehr ändern.");
            return r;
        }
    }
    // The checks stop at the first failure and return only a message, with ok still false and
    // nothing written.
    if (!s.richtungGewaehlt) {
        r.meldung = _("Wählen Sie: Eingang oder Ausgang");
        return r;
    }
    if (s.betragLeer) {
        r.meldung = leerMeldung("Betrag");
        return r;
    }
    if (e.bezeichnung.trimmed().isEmpty()) {
        r.meldung = leerMeldung("Bezeichnung");
        return r;
    }
    try {
        // A payment date that is no date throws EConvertError; its message becomes the refusal
        // before the transaction starts.
        if (s.bezahltAm)
            e.bezahltam = tagAusEingabe(*s.bezahltAm);
    } catch (const EConvertError& f) {
        r.meldung = f.meldung();
        return r;
    }

    // bestaetige is reached only after all the writes below; a thrown EFehler skips it.
    TTransaktion transaktion(db);
    if (neu && s.automatischeNummer)
        e.buchungsnr = holeBelegNr(db, belegKreis(e.richtung), praefix(e.richtung), start(e.richtung), true);
    if (neu) {
        e.id = fuegeDatensatzEin(db, kKasse, QStringLiteral("id"), neueZeileVon(e));
        // An id of 0 means the insert failed; the throw leaves the transaction unconfirmed.
        if (e.id == 0)
            throw EFehler(_("Der Kassenbuch-Eintrag konnte nicht gespeichert werden."));
    } else {
        // Only what the dialog changed: a field shown as stored writes nothing
        // (an empty text stays NULL).
        const TDatensatz zeile = zeileVon(e);
        // The lambda builds the shown fields into a row the same way the new row is built, so
        // nurGeaendertSeitGezeigt compares like with like. Without shown fields, the row is
        // compared with the stored row loaded above.
        const auto gezeigteZeile = [](const TKassenFelder& f) { return zeileVon(f); };
        aendereZeile(db, kKasse, QStringLiteral("id"), e.id,
                     s.gezeigt ? nurGeaendertSeitGezeigt(s.gezeigt, zeile, gezeigteZeile)
                               : nurGeaenderte(zeileVon(*gespeichert), zeile));
    }
    // A horse link is written for a new or an existing entry whenever a horse is given. Further
    // horses are linked only for a new entry, each in a vbkassepferd row of its own with the
    // entry's date.
    if (s.pferd > 0) {
        fuegeDatensatzEin(db, QStringLiteral("vbkassepferd"), QStringLiteral("nid"),
                          TDatensatz()
                              .setze(QStringLiteral("nKasseindex"), e.id)
                              .setze(QStringLiteral("nPferdindex"), s.pferd)
                              .setze(QStringLiteral("nhufprotokoll"), 0)
                              .setze(QStringLiteral("termin"), e.termin));
    }
    if (neu)
        for (int pferd : s.weiterePferde)
            fuegeDatensatzEin(db, QStringLiteral("vbkassepferd"), QStringLiteral("nid"),
                              TDatensatz()
                                  .setze(QStringLiteral("nKasseindex"), e.id)
                                  .setze(QStringLiteral("nPferdindex"), pferd)
                                  .setze(QStringLiteral("nhufprotokoll"), 0)
                                  .setze(QStringLiteral("termin"), e.termin));
    if (neu) {
        if (s.pferd > 0) {
            // For a new entry with a horse, the last shoeing is set to the entry's date. When the
            // next date comes out positive, the horse's shoeing appointments are moved to it.
            setzeLetztenBeschlag(db, int(s.pferd), e.termin);
            const double naechster = berechneNaechstenBeschlag(db, int(s.pferd), e.termin);
            if (naechster > 0)
                verschiebeBeschlagTermine(db, int(s.pferd), naechster);
        }
        // No appointment is made when herkunft parses to the planner. The appointment is titled
        // with the receipt number, or with the description when there is no number.
        if (s.terminAnlegen && TKontext::ausText(s.herkunft).art != TKontextArt::Terminplaner)
            erzeugeTermin(db, int(e.id), int(s.pferd), int(e.mitarbeiter), int(e.richtung == 0 ? e.besitzer : 0), e.termin,
                          QStringLiteral("Kasse"), e.buchungsnr.isEmpty() ? e.bezeichnung : e.buchungsnr, s.kundenText,
                          s.pferd > 0 ? pferdLink(int(s.pferd), s.pferdText) : QString(), s.zeitText, s.dauerIndex);
    }
    transaktion.bestaetige();
    r.ok = true;
    r.id = e.id;
    r.nummer = e.buchungsnr;
    return r;
}

QString kassenStornoFrage(const TKassenEintrag& e)
{
    QString frage = formatiere(_("Soll \"%s\" wirklich storniert werden?"), {e.bezeichnung});
    // Only a posted entry gets a second paragraph about the counter-entry.
    if (e.gebucht())
        frage += QStringLiteral("\n\n")
                 + _("Der Eintrag ist bereits an die FiBu übergeben. Er bleibt unverändert; eine Gegenbuchung mit dem "
                     "negativen Betrag wird angelegt und mit der nächsten Übergabe an die FiBu gebucht.");
    return frage;
}

TKassenStorno storniereKassenEintrag(TDBase& db, qint64 id)
{
    TKassenStorno r;
    const std::optional<TKassenEintrag> e = ladeKassenEintrag(db, id);
    // An entry in the bin (papierkorb 1) counts as missing.
    if (!e || e->papierkorb == 1) {
        r.meldung = _("Datensatz nicht gefunden!");
        return r;
    }
    if (e->storniert()) {
        r.art = TKassenStornoArt::SchonStorniert;
        r.meldung = _("Dieser Eintrag ist bereits storniert.");
        return r;
    }
    TTransaktion transaktion(db);
    // An unposted entry is only marked papierkorb 2; its row stays and keeps every other value.
    if (!e->gebucht()) {
        aendereZeile(db, kKasse, QStringLiteral("id"), id, TDatensatz().setze(QStringLiteral("papierkorb"), 2));
        transaktion.bestaetige();
        r.art = TKassenStornoArt::Storniert;
        return r;
    }
    // A posted entry is looked for among live counter-entries with the same posting text, the same
    // direction and the negated amount. Amounts compare as whole numbers scaled by kNettoFaktor,
    // so with four decimals a betrag of 12.5042 is matched against ROUND(betrag·10000) = -125042.
    const auto vorhanden = db.oeffneAbfrage(
        QStringLiteral("SELECT id FROM kasse WHERE (IFNULL(papierkorb, 0) = 0) AND (buchungstext = ?1) AND (neinaus = ?2) "
                       "AND (ROUND(betrag * %1) = ?3)")
            .arg(kNettoFaktor),
        {gegenbuchungsText(*e), e->richtung, qRound64(-e->betrag * kNettoFaktor)});
    if (!vorhanden->istEnde()) {
        r.art = TKassenStornoArt::SchonStorniert;
        r.meldung = _("Dieser Eintrag ist bereits durch eine Gegenbuchung storniert.");
        return r;
    }
    // The counter-entry starts as a copy of the original with id 0, so it is inserted as a new
    // row. It is prefixed "Storno", negated, dated and paid on the working date, and has no time
    // or duration.
    TKassenEintrag gegen = *e;
    gegen.id = 0;
    gegen.bezeichnung = _("Storno") + QLatin1Char(' ') + e->bezeichnung;
    gegen.buchungstext = gegenbuchungsText(*e);
    gegen.betrag = -e->betrag;
    gegen.termin = arbeitsdatum();
    gegen.uhrzeit = 0;
    gegen.arbeitsdauer = 0;
    gegen.bezahltam = gegen.termin;
    gegen.bemerkung = formatiere(_("Gegenbuchung zu Beleg %s vom %s"), {e->buchungsnr, datumZuText(e->termin)});
    // A number is drawn only with automatic numbers. neueZeileVon writes nfibu 0, so the
    // counter-entry is unposted.
    gegen.buchungsnr = nBelegAuto ? holeBelegNr(db, belegKreis(e->richtung), praefix(e->richtung), start(e->richtung), true)
                                  : QString();
    r.gegenbuchung = fuegeDatensatzEin(db, kKasse, QStringLiteral("id"), neueZeileVon(gegen));
    if (r.gegenbuchung == 0)
        throw EFehler(_("Der Kassenbuch-Eintrag konnte nicht gespeichert werden."));
    transaktion.bestaetige();
    r.art = TKassenStornoArt::Gegenbuchung;
    return r;
}

bool bucheKassenEintragWieder(TDBase& db, qint64 id, QString* meldung)
{
    const std::optional<TKassenEintrag> e = ladeKassenEintrag(db, id);
    QString grund;
    // The first reason found wins; meldung may be null, in which case only false is returned.
    if (!e)
        grund = _("Datensatz nicht gefunden!");
    else if (e->gebucht())
        grund = _("Dieser Eintrag war bereits in der FiBu. Sie können ihn nicht mehr ändern.");
    else if (!e->storniert())
        grund = _("Dieser Eintrag ist nicht storniert.");
    if (!grund.isEmpty()) {
        if (meldung) *meldung = grund;
        return false;
    }
    TTransaktion transaktion(db);
    // Setting papierkorb back to 0 puts the entry back into every sum.
    aendereZeile(db, kKasse, QStringLiteral("id"), id, TDatensatz().setze(QStringLiteral("papierkorb"), 0));
    transaktion.bestaetige();
    return true;
}

qint64 kopiereKassenEintrag(TDBase& db, qint64 id)
{
    const std::optional<TKassenEintrag> e = ladeKassenEintrag(db, id);
    if (!e)
        return 0;
    TTransaktion transaktion(db);
    const qint64 neu = db.kopiereDatensatz(kKasse, QStringLiteral("id"),
                                           {QStringLiteral("id"), QStringLiteral("buchungsnr")}, int(id));
    // A failed copy returns 0 before bestaetige.
    if (neu == 0)
        return 0;
    const QString nummer = nBelegAuto ? holeBelegNr(db, belegKreis(e->richtung), praefix(e->richtung), start(e->richtung), true)
                                      : QString();
    // The copy is reset whatever the original's state: its description gets " (Kopie)", it gets a
    // fresh number or none, it is live and unposted, and it is marked as made now by the current
    // user.
    aendereZeile(db, kKasse, QStringLiteral("id"), neu,
                 TDatensatz()
                     .setze(QStringLiteral("Bezeichnung"), e->bezeichnung + QStringLiteral(" (") + _("Kopie") + QLatin1Char(')'))
                     .setze(QStringLiteral("Buchungsnr"), nummer)
                     .setze(QStringLiteral("papierkorb"), 0)
                     .setze(QStringLiteral("nfibu"), 0)
                     .setze(QStringLiteral("erstelltam"), jetzt())
                     .setze(QStringLiteral("erstelltvon"), sBenutzer));
    transaktion.bestaetige();
    return neu;
}
