/*
 * Fills the dunning letters and the dunning list. TMahnungFueller prints one letter per given
 * order, each on a new page and closed with its own belegEnde key. For each letter it works out
 * the dunning level, the amounts split into net and VAT, the address of the customer or supplier
 * and the level's text from settings. When committing, it also stores the working date as the
 * level's first print date. TMahnlisteFueller walks the window's query, optionally skipping rows
 * that are not due. It colours each row by whether it is due and adds the amounts in the main
 * currency for the totals written after the last row. ersetzeMahnPlatzhalter fills the
 * placeholders of a letter text.
 */
#include "uMahnFueller.h"
#include "uFuellerHilfe.h"

#include "auftragSummenU.h"
#include "LieferantU.h"
#include "auftragU.h"
#include "uAuftragslistenFueller.h"
#include "auftragsartU.h"
#include "besitzerU.h"
#include "offenePostenU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uTranslate.h"

#include <QFileInfo>

namespace {

using fueller::n;

// Windows colour values (0x00BBGGRR).
constexpr qint64 kRot = 255;
// 16711680 is 0xFF0000, full blue in this byte order.
constexpr qint64 kBlau = 16711680;
constexpr qint64 kSchwarz = 0;

// The amount text and the currency text joined by a space.
QString mitWaehrung(TCent cent, const QString& waehrung)
{
    return betragZuText(cent) + QLatin1Char(' ') + waehrung;
}

// "19%" for a header rate, else each line rate: "19%,7%".
QString mwstSaetze(const TAuftragsSummen& s)
{
    QStringList saetze;
    // A header rate prints alone. Otherwise line rates of zero are left out, and no rates at all
    // give an empty string.
    if (s.festeMwSt) {
        saetze << zahlZuText(s.festerSatz) + QLatin1Char('%');
    } else {
        for (const TMwStAnteil& a : s.mwst)
            if (a.satz != 0.0) saetze << zahlZuText(a.satz) + QLatin1Char('%');
    }
    return saetze.join(QLatin1Char(','));
}

}  // namespace

// Replaces every occurrence of #name, #biszum, #mahn1datum to #mahn4datum and #mandant. Letter n
// takes its date from briefGedruckt[n-1].
QString ersetzeMahnPlatzhalter(QString text, const QString& name, const QString& bisZum,
                               const std::array<double, 4>& briefGedruckt, const QString& mandant)
{
    text.replace(n("#name"), name);
    text.replace(n("#biszum"), bisZum);
    for (int brief = 1; brief <= 4; ++brief) {
        const double datum = briefGedruckt[size_t(brief - 1)];
        // A letter never printed has no date (never the day-number origin).
        text.replace(QStringLiteral("#mahn%1datum").arg(brief), tagText(datum));
    }
    return text.replace(n("#mandant"), mandant);
}

// ---- Letters --------------------------------------------------------------------------------

TMahnungFueller::TMahnungFueller(TDBase& db, std::vector<aDruckList> auftraege, int festeStufe, bool commit)
    : m_db(db), m_auftraege(std::move(auftraege)), m_festeStufe(festeStufe), m_commit(commit)
{
}

// The key of one letter, order id and level, for example 1234 at level 2 gives "1234_M2". An order
// that is not found yields level 0.
QString TMahnungFueller::belegSchluessel(qint64 auftragId, int stufe)
{
    return QStringLiteral("%1_M%2").arg(auftragId).arg(stufe);
}

// The template's captions for customer and invoice number are saved before any letter overwrites
// them. A supplier letter can then swap them and a later customer letter put them back. m_index is
// reset so each print run starts at the first order.
void TMahnungFueller::vorDruck(TReport& r)
{
    if (!Logo.isEmpty() && QFileInfo::exists(Logo)) ladeLogoQR(r, n("qrLogo"), Logo);
    fuelleFirmenFuss(r, Mandant);
    const TKomponente* kunde = r.komponente(n("lblKundenNr"), TKomponentenArt::Label);
    const TKomponente* rechnung = r.komponente(n("lblRechnungsNr"), TKomponentenArt::Label);
    m_kundenNrTitel = kunde ? kunde->text : QString();
    m_rechnungsNrTitel = rechnung ? rechnung->text : QString();
    m_index = 0;
}

void TMahnungFueller::seitenEnde(TReport& r)
{
    // The note appears only on pages whose letter goes on past this page.
    setzeLabel(r, n("lblBitteWenden"), r.belegGehtWeiter() ? _("bitte wenden!") : QString());
}

void TMahnungFueller::datensatz(TReport& r, bool& weitere)
{
    if (m_index >= m_auftraege.size()) {
        weitere = false;
        return;
    }
    // Every letter starts on a page of its own.
    if (m_index > 0) r.neueSeite();
    const qint64 id = m_auftraege[m_index].id;
    const int stufe = fuelleBrief(r, id);
    r.belegEnde(belegSchluessel(id, stufe));
    ++m_index;
    weitere = true;
}

// Fills one letter and returns the level it printed, or 0 when the order row does not exist.
int TMahnungFueller::fuelleBrief(TReport& r, qint64 auftragId)
{
    const auto t = m_db.oeffneAbfrage(n("SELECT * FROM auftrag WHERE id = ?1"), {auftragId});
    if (t->istEnde()) return 0;
    const TMahnDaten daten = mahnDatenAus(*t);
    const int waehrung = daten.waehrung;
    const QString wText = waehrungsText(waehrung);
    setzeLabel(r, n("QRLabel27"), tagText(daten.gedrucktam));
    setzeLabel(r, n("QRLabel21"), datumZuText(tdArbeitsdatum.datum));

    int stufe = druckMahnstufe(daten, tdArbeitsdatum.datum);
    // A fixed level from 1 to 4 overrides the computed one; any other value keeps the computed
    // level.
    if (m_festeStufe >= 1 && m_festeStufe <= 4) stufe = m_festeStufe;
    const TMahnBetrag betrag = mahnBetrag(daten, stufe);
    // When fees are switched on (mahngebuehrein 1), "%s" in the fee text is replaced by the fee
    // with currency. Otherwise the label gets a single space.
    setzeLabel(r, n("QRLabel25"), mahngebuehrein == 1 ? QString(MahngebuehrText).replace(n("%s"), mitWaehrung(betrag.gebuehr, wText))
                                                      : QStringLiteral(" "));

    // The level's print date is written only on a committing run and only if that letter has no
    // date yet, so reprints keep the date of the first print.
    if (m_commit && stufe >= 1 && daten.briefGedruckt[size_t(stufe - 1)] <= 0)
        aendereZeile(m_db, n("auftrag"), n("id"), auftragId,
                     TDatensatz().setze(QStringLiteral("mahnstufe%1druck").arg(stufe), tdArbeitsdatum.datum));

    // The payment deadline is the working date plus mahnbiszum days.
    const QString bisZum = datumZuText(tdArbeitsdatum.datum + mahnbiszum);
    setzeLabel(r, n("QRLabel18"), bisZum);

    // The invoice amount is split by the VAT it holds after a discount, as
    // the cash book counts it, so net + VAT is the amount shown.
    const TAuftragsSummen summen = berechneAuftragsSummen(m_db, *t);
    const TCent mwst = mwstSumme(mwstDerZahlung(summen, betrag.betrag));
    setzeLabel(r, n("QRLabel20"), Summe2 + QLatin1Char(' ') + mwstSaetze(summen));
    // Net is the amount minus its VAT, so net and VAT add up exactly to the amount shown on
    // QRLabel15.
    setzeLabel(r, n("QRLabel11"), mitWaehrung(betrag.betrag - mwst, wText));
    setzeLabel(r, n("QRLabel14"), mitWaehrung(mwst, wText));
    setzeLabel(r, n("QRLabel15"), mitWaehrung(betrag.betrag, wText));
    setzeLabel(r, n("QRLabel22"), mitWaehrung(betrag.bezahlt, wText));
    setzeLabel(r, n("QRLabel28"), mitWaehrung(betrag.gesamt(), wText));
    setzeLabel(r, n("QRLabel17"), mitWaehrung(betrag.offen(), wText));
    // The open amount is also shown in the other of the two currencies, numbered 0 and 1, and only
    // when ZweiteWaehrung is 0.
    if (ZweiteWaehrung == 0)
        setzeLabel(r, n("QRLabel23"), QStringLiteral("( ") + mitWaehrung(inZweitwaehrung(betrag.offen(), waehrung),
                                                                         waehrungsText(waehrung == 0 ? 1 : 0)) +
                                          QStringLiteral(" )"));
    else
        setzeLabel(r, n("QRLabel23"), QString());
    setzeLabel(r, n("QRLabel16"), holePferdeTermineVonAuftrag(m_db, int(auftragId)));

    QString anrede, name;
    // Supplier orders get creditor and order-number captions and the order number. Customer orders
    // get the saved captions and the invoice number.
    const bool lieferant = istLieferantenBestellung(m_db, t->feldAlsInt("auftragstyp"));
    setzeLabel(r, n("lblKundenNr"), lieferant ? _("Kred-Nr.") : m_kundenNrTitel);
    setzeLabel(r, n("lblRechnungsNr"), lieferant ? _("Auftr.-Nr.") : m_rechnungsNrTitel);
    setzeLabel(r, n("QRLabel13"), t->feldAlsText(lieferant ? "auftragsnr" : "rechnungsnr"));
    tAdresse lieferAdresse;
    if (lieferant && ladeAdresseLieferant(m_db, t->feldAlsInt("besitzerindex"), lieferAdresse)) {
        anrede = lieferAdresse.anrede;
        name = lieferAdresse.name;
        setzeLabel(r, n("QRLabel1"), anrede.isEmpty() ? QString() : holeBriefanrede(m_db, anrede));
        setzeLabel(r, n("QRLabel2"), lieferAdresse.vornameName);
        setzeLabel(r, n("QRLabel3"), lieferAdresse.strasse);
        setzeLabel(r, n("QRLabel4"), lieferAdresse.plzOrt);
        setzeLabel(r, n("QRLabel12"), lieferAdresse.kundenNr);
        setzeLabel(r, n("QRLabel19"), _("Sehr geehrte(r)") + QLatin1Char(' ') + anrede + QLatin1Char(' ') + name);
    }
    // The owner row is read for every order but used only for customer orders. A supplier whose
    // address cannot be loaded leaves the address labels as they were.
    const auto k = m_db.oeffneAbfrage(n("SELECT * FROM besitzer WHERE id = ?1"), {t->feldAlsInt64("besitzerindex")});
    if (!lieferant && !k->istEnde()) {
        anrede = k->feldAlsText("anrede");
        name = k->feldAlsText("name");
        const QString vorname = k->feldAlsText("vorname").trimmed();
        setzeLabel(r, n("QRLabel1"), anrede.isEmpty() ? QString() : holeBriefanrede(m_db, anrede));
        setzeLabel(r, n("QRLabel2"), vorname.isEmpty() ? name : vorname + QLatin1Char(' ') + name);
        setzeLabel(r, n("QRLabel3"), k->feldAlsText("strasse"));
        const QString land = k->feldAlsText("land").trimmed();
        // A country prefixes the postcode with a dash, so "D", "12345" and "Berlin" give "D-12345
        // Berlin".
        setzeLabel(r, n("QRLabel4"), (land.isEmpty() ? QString() : land + QLatin1Char('-')) + k->feldAlsText("plz") +
                                         QLatin1Char(' ') + k->feldAlsText("ort"));
        setzeLabel(r, n("QRLabel12"), k->feldAlsText("kundennr"));
        setzeLabel(r, n("QRLabel19"), _("Sehr geehrte(r)") + QLatin1Char(' ') + anrede + QLatin1Char(' ') + name);
    }

    QString text;
    QString titel;
    // Level 0 prints no title and an empty text. A level without a caption in settings is titled
    // "<level>. Mahnung".
    if (stufe >= 1) {
        const auto s = m_db.oeffneAbfrage(
            QStringLiteral("SELECT mahnstufe%1text AS text, mahnstufe%1caption AS caption FROM settings").arg(stufe));
        if (!s->istEnde()) {
            text = s->feldAlsText("text");
            titel = s->feldAlsText("caption");
        }
        if (titel.isEmpty()) titel = _("%1. Mahnung").arg(stufe);
    }
    setzeLabel(r, n("QRLabel24"), stufe >= 1 ? QStringLiteral("   ") + titel + QStringLiteral("   ") : QString());
    // #name becomes the salutation and surname of the address used, or a single space when neither
    // address was found.
    text = ersetzeMahnPlatzhalter(text, anrede + QLatin1Char(' ') + name, bisZum, daten.briefGedruckt, Mandant.vollerName);
    setzeRichText(r, text, n("qrRTF1"));
    return stufe;
}

// ---- The list ------------------------------------------------------------------------------

TMahnlisteFueller::TMahnlisteFueller(TDBase& db, TDBTable* daten, const TDruckAnfrage& anfrage)
    : m_db(db), m_daten(daten), m_nurFaellige(anfrage.nurFaellige), m_brutto(anfrage.brutto),
      m_sortierung(anfrage.sortierung)
{
    // The count shown in the header covers all rows of the query, including those skipped as not
    // due.
    if (m_daten) m_anzahl = m_daten->zeilenAnzahl();
}

void TMahnlisteFueller::seitenAnfang(TReport& r)
{
    // For example, "Brutto(12)" for a gross list of twelve rows, or "(12)" for a net one.
    setzeLabel(r, n("QRLabel16"), (m_brutto ? _("Brutto") : QString()) + QStringLiteral("(%1)").arg(m_anzahl));
    const TSortierAngabe sortierung = teileSortierung(m_sortierung);
    QString sortiert = _("Sortierkriterium") + QStringLiteral(": ") + sortierung.spalte;
    if (sortierung.aufsteigend) sortiert += QStringLiteral(", ") + _("aufst.");
    if (sortierung.absteigend) sortiert += QStringLiteral(", ") + _("abst.");
    sortiert += QLatin1Char(' ') + (m_nurFaellige ? _("(nur Anzumahnende)") : _("(auch nicht anzumahnende)"));
    setzeLabel(r, n("QRLabel17"), sortiert);
}

void TMahnlisteFueller::datensatz(TReport& r, bool& weitere)
{
    if (!weitere && m_daten) m_daten->naechster();
    // Only due rows are printed in this mode; rows that are not due are passed over before any
    // label is written.
    if (m_daten && m_nurFaellige)
        while (!m_daten->istEnde() && !offenerPosten(*m_daten, tdArbeitsdatum.datum).faellig) m_daten->naechster();
    // After the last row the totals are written: amount, amount plus fees, paid, and open as
    // amount plus fees minus paid. For example, 100, 5 and 30 give 100, 105, 30 and 75.
    if (!m_daten || m_daten->istEnde()) {
        weitere = false;
        setzeLabel(r, n("QRLabel20"), betragZuText(m_betrag));
        setzeLabel(r, n("QRLabel21"), betragZuText(m_betrag + m_gebuehr));
        setzeLabel(r, n("QRLabel22"), betragZuText(m_bezahlt));
        setzeLabel(r, n("QRLabel23"), betragZuText(m_betrag + m_gebuehr - m_bezahlt));
        return;
    }
    // The row labels show each row in its own currency, while the totals add the converted
    // amounts.
    const TOffenerPosten p = offenerPosten(*m_daten, tdArbeitsdatum.datum);
    const qint64 farbe = p.faellig ? kRot : kSchwarz;
    // The sums add every row in the main currency, as the window does.
    m_betrag += inHauptwaehrung(p.betrag.betrag, p.waehrung);
    m_gebuehr += inHauptwaehrung(p.betrag.gebuehr, p.waehrung);
    m_bezahlt += inHauptwaehrung(p.betrag.bezahlt, p.waehrung);
    setzeLabelFarbe(r, n("QRLabel7"), p.rechnungsNr, farbe);
    setzeLabelFarbe(r, n("QRLabel3"), betragZuText(p.betrag.betrag), farbe);
    // Paid amounts are blue in every row; the other columns are red when due and black otherwise.
    setzeLabelFarbe(r, n("QRLabel8"), betragZuText(p.betrag.bezahlt), kBlau);
    setzeLabelFarbe(r, n("QRLabel2"), betragZuText(p.betrag.gesamt()), farbe);
    setzeLabelFarbe(r, n("QRLabel1"), betragZuText(p.betrag.offen()), farbe);
    setzeLabelFarbe(r, n("QRLabel9"), waehrungsText(p.waehrung), farbe);
    setzeLabel(r, n("QRLabel4"), tagText(p.abgerechnetam));
    setzeLabelFarbe(r, n("QRLabel5"), p.besitzer > 0 ? holeBesitzerName(m_db, int(p.besitzer), 2) : QString(), farbe);
    setzeLabelFarbe(r, n("QRLabel6"), p.faellig ? n("Ja") : n("Nein"), farbe);
    // A negative day count leaves the column empty.
    setzeLabelFarbe(r, n("QRLabel10"), p.tage >= 0 ? QString::number(p.tage) : QString(), farbe);
    // The level of the next letter, the one a dunning run prints; the
    // window's column shows the level by age.
    setzeLabelFarbe(r, n("QRLabel11"), QString::number(druckMahnstufe(p.daten, tdArbeitsdatum.datum)), farbe);
    // QRLabel12 to QRLabel15 get the print dates of letters 1 to 4.
    for (int brief = 1; brief <= 4; ++brief) setzeLabel(r, QStringLiteral("QRLabel%1").arg(11 + brief), briefDatum(p, brief));
    weitere = true;
}
