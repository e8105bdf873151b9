/*
 * Fills the cash-book list (form 20) and the receipts (forms 21 and 22) through report event
 * objects that registriereKassenFueller registers per form number. TKassenbuchFueller walks a
 * prepared TKassenListe: vorDruck clears labels and prints the opening balance, seitenAnfang fills
 * the header for the kind of list, and each datensatz call hands out one row until the rows run
 * out, then fills the closing totals and VAT memos. TQuittungFueller fills one receipt from either
 * a cash entry or an order record on every page start, and its datensatz yields at most two pages
 * of it. The component lists name the labels each form fills.
 */
#include "uKassenDruck.h"

#include "auftragSummenU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QFileInfo>
#include <QHash>

#include <utility>

namespace {

// Label colours for setzeLabelFarbe, in the same format as kRot.
constexpr qint64 kSchwarz = 0;
constexpr qint64 kRot = 255;        // Windows colour value (0x00BBGGRR)
constexpr qint64 kGelb = 0x00FFFF;

// Every component is addressed by a Latin-1 name through this helper.
QString n(const char* name)
{
    return QString::fromLatin1(name);
}

// One money, one name: a currency that converts one to one into the main
// currency (a base currency "EUR" beside the Euro) prints under the main
// currency's name, so the column never shows "EUR" beside "Euro".
QString waehrungsSpalte(int waehrung)
{
    // One unit of 100 is tested: a currency whose 100 stays 100 takes the main currency's name,
    // any other rate keeps its own.
    return inHauptwaehrung(100, waehrung) == 100 ? waehrungsText(hauptwaehrungsNummer()) : waehrungsText(waehrung);
}

QString druckBetrag(TCent cent)
{
    // Ordinary amounts always print with two decimals.
    return betragZuText(ausCent(cent), 2);
}

QString mwstBetrag(TCent cent)
{
    // VAT amounts follow the configured decimals, clamped to 2 to 4: a setting of 0 gives 2, 6
    // gives 4.
    return betragZuText(ausCent(cent), qBound(2, Nachkommastellen, 4));
}

// The labels of a row that take its colour.
const char* const kZeilenLabels[] = {"QRLabel1", "QRLabel27", "QRLabel2", "QRLabel3", "QRLabel4",
                                     "qrLabel31", "qrLabel32", "QRLabel5", "QRLabel30", "QRLabel28"};

}  // namespace

// The row labels come first, then the header and footer labels and the two VAT memos.
QStringList kassenbuchKomponenten()
{
    QStringList r;
    for (const char* name : kZeilenLabels) r << n(name);
    for (const char* name : {"QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10", "QRLabel11", "QRLabel12",
                             "QRLabel13", "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel21", "QRLabel22", "QRLabel23",
                             "QRLabel24", "QRLabel25", "QRLabel26", "QRLabel29", "qrLabel33", "qrLabel34", "qrLabel35",
                             "qrMemo2", "qrMemo3"})
        r << n(name);
    return r;
}

QStringList quittungsKomponenten()
{
    QStringList r;
    for (const char* name : {"qrLogo", "qrLabel35", "qrMemo1", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9",
                             "QRLabel10", "QRLabel11", "QRLabel12", "qrBox", "QRLabel13", "QRLabel14", "qrLabel37"})
        r << n(name);
    return r;
}

// Gives "word = amount", the amount with two decimals.
QString mwstSummenText(const QString& wort, TCent betragCent)
{
    return wort + QStringLiteral(" = ") + druckBetrag(betragCent);
}

// Gives the side, the translated "USt", the rate and a percent sign, such as a side "Eingang" with
// rate 19.
QString mwstZeilenText(const QString& seite, double satz)
{
    return seite + QLatin1Char(' ') + _("USt") + QLatin1Char(' ') + zahlZuText(satz) + QStringLiteral(" %");
}

// ---- The cash-book list ------------------------------------------------------------

TKassenbuchFueller::TKassenbuchFueller(std::shared_ptr<const TKassenDruckDaten> daten) : m_daten(std::move(daten))
{
    const auto& zeilen = m_daten->liste.zeilen;
    // The last four rows of the list are never printed as rows; a list with fewer than four prints
    // none.
    m_ende = zeilen.size() >= 4 ? zeilen.size() - 4 : 0;
    // With an opening row, row 0 is shown by vorDruck as the opening balance and is skipped here.
    m_index = m_daten->liste.mitAnfangszeile ? 1 : 0;
}

void TKassenbuchFueller::vorDruck(TReport& r)
{
    // Cleared first so that only what this print sets appears in these labels.
    for (const char* name : {"QRLabel6", "QRLabel9", "QRLabel10", "QRLabel11", "QRLabel12", "QRLabel13", "QRLabel14",
                             "QRLabel21", "QRLabel22", "QRLabel16", "QRLabel7", "QRLabel8", "QRLabel29"})
        setzeLabel(r, n(name), {});
    const TKassenListe& l = m_daten->liste;
    if (!l.mitAnfangszeile)
        return;
    // The opening balance stands above the first row.
    const aList& anfang = l.zeilen.front();
    setzeLabel(r, n("QRLabel7"), anfangsbestandText());
    setzeLabel(r, n("QRLabel8"), druckBetrag(anfang.eingang));
    setzeLabel(r, n("QRLabel10"), waehrungsSpalte(anfang.waehrung));
}

void TKassenbuchFueller::seitenAnfang(TReport& r)
{
    using S = TKassenDruckDaten::TSeite;
    const TKassenDruckDaten& d = *m_daten;
    const TKassenListe& l = d.liste;
    const QString fuer = _("für") + QLatin1Char(' ');
    switch (d.seite) {
    case S::Datum:
        // A single day reads "für den " plus the date; other periods take the translated word.
        setzeLabel(r, n("QRLabel21"), d.zeitraumArt == QLatin1String("tag") ? QStringLiteral("für den ") + d.zeitraum
                                                                              : fuer + d.zeitraum);
        // The sum line and the balance line print only when the sum line has a text.
        if (!l.summenZeile().text.isEmpty()) {
            setzeLabel(r, n("QRLabel22"), l.summenZeile().text);
            setzeLabel(r, n("QRLabel16"), l.saldoZeile().text);
        }
        setzeLabel(r, n("qrLabel33"), mwstSummenText(_("USt.E"), l.mwstEingangSumme));
        setzeLabel(r, n("qrLabel34"), mwstSummenText(_("USt.A"), l.mwstAusgangSumme));
        // The VAT balance is input minus output VAT: 1900 cents in, 700 out give 1200.
        setzeLabel(r, n("qrLabel35"), mwstSummenText(_("Saldo"), l.mwstEingangSumme - l.mwstAusgangSumme));
        break;
    case S::Kunde:
    case S::Lieferant:
    case S::Mitarbeiter: {
        const QString wort = d.seite == S::Kunde ? _("Kunde") : d.seite == S::Lieferant ? _("Lieferant") : _("Mitarbeiter");
        setzeLabel(r, n("QRLabel21"), fuer + d.person);
        setzeLabel(r, n("QRLabel22"), wort + QStringLiteral(", ") + _("Summe"));
        setzeLabel(r, n("QRLabel16"), l.saldoZeile().text);
        // Customers and staff show only input VAT, suppliers only output VAT; the balance label is
        // blanked.
        setzeLabel(r, n("qrLabel33"), d.seite == S::Lieferant ? QString() : mwstSummenText(_("USt.E"), l.mwstEingangSumme));
        setzeLabel(r, n("qrLabel34"), d.seite == S::Lieferant ? mwstSummenText(_("USt.A"), l.mwstAusgangSumme) : QString());
        setzeLabel(r, n("qrLabel35"), {});
        break;
    }
    case S::Andere:
        setzeLabel(r, n("QRLabel21"), d.zeitraum.isEmpty() ? QString() : fuer + d.zeitraum);
        setzeLabel(r, n("QRLabel16"), l.saldoZeile().text);
        setzeLabel(r, n("qrLabel33"), mwstSummenText(_("USt.E"), l.mwstEingangSumme));
        setzeLabel(r, n("qrLabel34"), mwstSummenText(_("USt.A"), l.mwstAusgangSumme));
        setzeLabel(r, n("qrLabel35"), mwstSummenText(_("Saldo"), l.mwstEingangSumme - l.mwstAusgangSumme));
        break;
    }
}

void TKassenbuchFueller::datensatz(TReport& r, bool& weitere)
{
    // Once every row is out, this call ends the data and fills the closing part instead of a row.
    if (m_index >= m_ende) {
        weitere = false;
        fuelleSchluss(r);
        return;
    }
    weitere = true;
    // The index moves on only after a row is handed out.
    fuelleZeile(r, m_daten->liste.zeilen[m_index++]);
}

void TKassenbuchFueller::fuelleZeile(TReport& r, const aList& z)
{
    QHash<QString, QString> text;
    text[n("QRLabel1")] = tagText(z.datum);
    const QString bezahlt = z.bezahltAm > 0 ? datumOhneJahr(z.bezahltAm) : QString();
    // Paid date without year and payment type; trimming drops the space when either is empty.
    text[n("QRLabel30")] = (bezahlt + QLatin1Char(' ') + z.zahlungsart).trimmed();
    text[n("QRLabel2")] = z.text;
    text[n("QRLabel3")] = z.hatEingang ? druckBetrag(z.eingang) : QString();
    text[n("QRLabel4")] = z.hatAusgang ? druckBetrag(z.ausgang) : QString();
    if (z.storniert) {
        // A cancelled entry shows the word in its direction's column (0: income, else expense),
        // and its rate and VAT columns stay unset.
        text[n(z.richtung == 0 ? "QRLabel3" : "QRLabel4")] = _("storniert");
    } else {
        // A rate text "0" counts as no rate, yet a nonzero VAT amount still prints.
        const bool mitSatz = !z.satzText.isEmpty() && z.satzText != QLatin1String("0");
        text[n("qrLabel31")] = mitSatz ? z.satzText + QStringLiteral(" %") : QString();
        text[n("qrLabel32")] = mitSatz || z.mwst != 0 ? mwstBetrag(z.mwst) : QString();
    }
    text[n("QRLabel5")] = waehrungsSpalte(z.waehrung);
    text[n("QRLabel27")] = z.nummer;
    text[n("QRLabel28")] = z.person;
    // Expenses print their amount, rate, VAT and currency in red, a
    // cancellation of an invoice entirely.
    static const QStringList ausgabeRot = {n("QRLabel4"), n("qrLabel31"), n("qrLabel32"), n("QRLabel5")};
    for (const char* name : kZeilenLabels) {
        const QString k = n(name);
        const bool rot = z.status == ksStorno || (z.richtung == 1 && ausgabeRot.contains(k));
        // Every row label is set, empty when not filled, so a previous row's text never carries
        // over.
        setzeLabelFarbe(r, k, text.value(k), rot ? kRot : kSchwarz);
    }
}

void TKassenbuchFueller::fuelleSchluss(TReport& r)
{
    using S = TKassenDruckDaten::TSeite;
    const TKassenListe& l = m_daten->liste;
    // Only date and other lists print a closing balance; person lists blank its currency.
    if (m_daten->seite == S::Datum || m_daten->seite == S::Andere) {
        setzeLabel(r, n("QRLabel12"), _("Endbestand"));
        setzeLabel(r, n("QRLabel13"), druckBetrag(l.endbestand()));
        setzeLabel(r, n("QRLabel15"), waehrungsText(hauptwaehrungsNummer()));
    } else {
        setzeLabel(r, n("QRLabel15"), {});
    }
    setzeLabel(r, n("QRLabel23"), druckBetrag(l.einnahmen));
    setzeLabel(r, n("QRLabel24"), druckBetrag(l.ausgaben));
    setzeLabel(r, n("QRLabel25"), waehrungsText(hauptwaehrungsNummer()));
    const TCent differenz = l.einnahmen - l.ausgaben;
    // Only a positive difference gets a plus sign here; zero and negative values get none added.
    setzeLabel(r, n("QRLabel26"), (differenz > 0 ? QStringLiteral("+") : QString()) + druckBetrag(differenz));
    leereMemo(r, n("qrMemo2"));
    leereMemo(r, n("qrMemo3"));
    // The VAT breakdown needs both memos; if either is missing the print stops after clearing
    // them.
    if (!r.komponente(n("qrMemo2"), TKomponentenArt::Memo) || !r.komponente(n("qrMemo3"), TKomponentenArt::Memo))
        return;
    // Each rate adds its text to one memo and its sum to the other, so both memos stay aligned
    // line by line.
    const auto zeilen = [&r](const QString& seite, const TMwStSummen& summen) {
        for (const auto& [satz, summe] : summen) {
            fuegeMemoZeileHinzu(r, n("qrMemo2"), mwstZeilenText(seite, satz));
            fuegeMemoZeileHinzu(r, n("qrMemo3"), druckBetrag(summe));
        }
    };
    zeilen(_("Eingang"), l.mwstEingang);
    zeilen(_("Ausgang"), l.mwstAusgang);
}

// ---- Receipts -----------------------------------------------------------------------

std::optional<TKassenDruckDaten> kassenbuchDesTages(TDBase& db, double tag)
{
    TKassenAbfrage abfrage;
    abfrage.modus = TKassenModus::Tag;
    abfrage.datum = tag;
    TKassenDruckDaten d;
    d.liste = fuelleKassenListe(db, abfrage);
    // A day with neither data rows nor an opening row gives no list to print.
    if (d.liste.datenZeilen == 0 && !d.liste.mitAnfangszeile) return std::nullopt;
    d.seite = TKassenDruckDaten::TSeite::Datum;
    d.zeitraum = datumZuText(tag);
    d.zeitraumArt = QStringLiteral("tag");
    return d;
}

QString pferdeZuKasse(TDBase& db, qint64 kasseId)
{
    QStringList pferde;
    // Horses come ordered by date, then by name in German collation.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT pferd.name, vbkassepferd.termin FROM pferd, vbkassepferd "
                                                  "WHERE (vbkassepferd.npferdindex = pferd.id) AND (vbkassepferd.nkasseindex = ?1) "
                                                  "ORDER BY vbkassepferd.termin, pferd.name COLLATE DEUTSCH"),
                                   {kasseId});
         !t->istEnde(); t->naechster()) {
        // A horse line without a date names the horse alone: day 0 is no date.
        const double termin = t->feldAlsFloat("termin");
        pferde << (termin > 0 ? t->feldAlsText("name") + QStringLiteral(" - ") + datumZuText(termin) : t->feldAlsText("name"));
    }
    // All horses of the entry join into one line.
    return pferde.join(QStringLiteral(", "));
}

TQuittungFueller::TQuittungFueller(TDBase& db, int quelle, TDBTable* daten) : m_db(db), m_quelle(quelle), m_daten(daten)
{
}

// Every page start fills the receipt: its second page (the copy kept)
// shows the same as the first.
void TQuittungFueller::seitenAnfang(TReport& r)
{
    // The logo is loaded on every page start, only when a logo path is set and the file exists.
    if (!Logo.isEmpty() && QFileInfo::exists(Logo))
        ladeLogoQR(r, n("qrLogo"), Logo);
    // Without a current record only the logo is printed.
    if (!m_daten || m_daten->istEnde())
        return;
    const TDBTable& t = *m_daten;
    setzeLabel(r, n("QRLabel12"), {});
    setzeLabel(r, n("qrLabel35"), {});
    // Source 1 reads a cash entry; any other source reads an order, which counts as direction 0.
    const bool kasse = m_quelle == 1;
    const int art = kasse ? t.feldAlsInt("neinaus") : 0;
    qint64 farbe = kGelb;
    leereMemo(r, n("qrMemo1"));
    // Direction 0 prints the customer's address in black, 1 the supplier's in red; any other
    // direction gets no address and yellow. Index 0 or -1 means no party.
    if (art == 0) {
        const qint64 kunde = t.feldAlsInt64("besitzerindex");
        if (kunde != 0 && kunde != -1) fuelleAdressblock(m_db, r, kunde, 1);
        farbe = kSchwarz;
    } else if (art == 1) {
        const qint64 lieferant = t.feldAlsInt64("lieferantindex");
        if (lieferant != 0 && lieferant != -1) fuelleAdressblock(m_db, r, lieferant, 2);
        farbe = kRot;
    }
    // The colour applies only to cash entries; orders always print black.
    setzeLabelFarbe(r, n("QRLabel5"), t.feldAlsText("bezeichnung"), kasse ? farbe : kSchwarz);

    TCent netto = 0, brutto = 0, bezahlt = 0;
    double datum = 0;
    if (kasse) {
        setzeLabelFarbe(r, n("QRLabel6"), t.feldAlsText("buchungsnr"), farbe);
        const double satz = t.feldAlsFloat("mwst");
        const TKassenBetraege b = kassenBetraege(t.feldAlsFloat("betrag"), satz);
        netto = b.netto;
        brutto = b.brutto;
        // A cash entry counts as paid in full.
        bezahlt = brutto;
        // The rate prints with one decimal: 19 gives "(19.0 %)".
        setzeLabel(r, n("QRLabel12"), formatiere(QStringLiteral("(%.1f %%)"), {satz}));
        setzeLabel(r, n("QRLabel10"), pferdeZuKasse(m_db, t.feldAlsInt64("id")));
        datum = t.feldAlsFloat("termin");
    } else {
        setzeLabel(r, n("QRLabel6"), t.feldAlsText("rechnungsnr"));
        // The amounts the invoice was billed and paid with, as stored: the
        // lines of a billed order may still change in the service mode.
        const TSummenRahmen rahmen = summenRahmen(t);
        // A cancellation turns both stored amounts negative.
        const TCent vorzeichen = rahmen.storno ? -1 : 1;
        netto = vorzeichen * inCent(t.feldAlsFloat("rechbetrag"));
        brutto = vorzeichen * inCent(t.feldAlsFloat("rechbetrag2"));
        bezahlt = bezahltAusGespeichert(rahmen.davonBezahlt, rahmen.storno, rahmen.festerSatz, rahmen.abrechnungstyp);
        setzeLabel(r, n("QRLabel10"), holePferdeTermineVonAuftrag(m_db, t.feldAlsInt("id")));
        datum = t.feldAlsFloat("bezahltam");
    }
    setzeLabel(r, n("QRLabel7"), druckBetrag(netto));
    setzeLabel(r, n("QRLabel9"), druckBetrag(brutto));
    // The VAT is gross minus net: 11900 and 10000 cents give 1900.
    setzeLabel(r, n("QRLabel11"), druckBetrag(brutto - netto));
    // Cent values are whole, so this holds only when paid equals gross; then the paid box is
    // removed.
    if (qAbs(bezahlt - brutto) < 1) {
        // std::exchange removes the box only on the first page; later page starts find it already
        // gone.
        if (!std::exchange(m_ohneBezahltBox, true))
            for (const char* name : {"qrBox", "QRLabel13", "QRLabel14"}) r.entferneKomponente(n(name));
    } else {
        setzeLabel(r, n("QRLabel14"), druckBetrag(bezahlt));
    }
    setzeLabel(r, n("QRLabel8"), tagText(datum));
    // Any nonzero stored currency prints currency 1, zero prints currency 0.
    setzeLabel(r, n("qrLabel37"), waehrungsText(t.feldAlsInt("waehrung") != 0 ? 1 : 0));
}

void TQuittungFueller::datensatz(TReport& r, bool& weitere)
{
    // Two pages of the same receipt: one for the payer, one kept.
    weitere = m_seiten < 2 && m_daten && !m_daten->istEnde();
    // Trace: the first call turns m_seiten 0 into 1 without a page break, the second turns 1 into
    // 2 and starts the copy page, the third stops because m_seiten is 2.
    if (weitere && m_seiten++ == 1)
        r.neueSeite();
}

void registriereKassenFueller()
{
    registriereFueller(20, [](const TFuellerKontext& k) -> std::unique_ptr<TReportEreignisse> {
        auto daten = std::dynamic_pointer_cast<const TKassenDruckDaten>(k.anfrage.listenDaten);
        // Form 20 gets a filler only when the request carries cash-book print data.
        if (!daten) return nullptr;
        return std::make_unique<TKassenbuchFueller>(std::move(daten));
    });
    // Both receipt forms share the same filler.
    for (int formular : {21, 22})
        registriereFueller(formular, [](const TFuellerKontext& k) -> std::unique_ptr<TReportEreignisse> {
            return std::make_unique<TQuittungFueller>(k.db, k.anfrage.quittungQuelle, k.daten);
        });
}
