/*
 * Fills the invoice template record by record for every order of a print list, each order as its
 * own document. vorDruck saves the designed captions, loads the logo, hooks the after-print of the
 * band that holds the line total and opens the first order. seitenAnfang fills the header on a
 * document's first page and the page labels on every page. datensatz hands out one line per record
 * and then a totals record that ends and archives the document. seitenEnde writes the carried
 * total and "bitte wenden!". They share m_index, the line list with m_naechste, m_neuerBeleg,
 * m_summenGeschrieben and the carry kept in m_uebertrag, m_zeileOffen and m_postenZaehler. With
 * commit, the header also bills the order and stamps its print date.
 */
#include "uRechnungFueller.h"
#include "uAlleSprachen.h"
#include "uFuellerHilfe.h"

#include "auftragU.h"
#include "auftragsartU.h"
#include "rechnungsNrU.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uRtf.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QFileInfo>

namespace {

using fueller::n;

// The labels of one line record. leereZeile empties and hides all of them; fuelleZeile shows all
// but the two heading labels, which follow whether the line has a heading.
const char* const kZeilenLabels[] = {"QRLabel16", "QRLabel18", "QRLabel5", "QRLabel6", "QRLabel7",
                                     "QRLabel8",  "QRLabel9",  "QRLabel10", "qrLabel37", "qrLabel45"};
// Labels whose designed captions a document may replace; the next document
// starts from the design again.
const char* const kEntworfen[] = {"qrLabel43", "qrLabel44", "qrLabel53", "qrLabel54", "qrLabel55",
                                   "lblZahlungsbedingungen", "lblZahlungspflichtig", "lblRechnungsbetrag"};

// Only these forms draw an invoice number on commit; together with form 25 they also stamp print
// dates.
bool istRechnungsForm(int formular)
{
    return formular == 7 || formular == 34 || formular == 35;
}

// Shown where a number or date is only set once the document is output with commit.
QString beimAusdruck()
{
    return _("beim \"Ausdruck\"");
}

}  // namespace

TRechnungFueller::TRechnungFueller(TDBase& db, std::vector<aDruckList> auftraege, int formular, bool commit,
                                   qint64 pferd)
    : m_db(db), m_auftraege(std::move(auftraege)), m_formular(formular), m_commit(commit), m_pferd(pferd)
{
}

QString TRechnungFueller::belegSchluessel(qint64 auftragId)
{
    // For example, order 123 is archived as "123_R".
    return QString::number(auftragId) + QStringLiteral("_R");
}

void TRechnungFueller::vorDruck(TReport& r)
{
    // Captions are read from the template once, before the first page. A label missing from the
    // template is skipped and is therefore never reset later.
    for (const char* name : kEntworfen)
        if (TKomponente* k = r.komponente(n(name), TKomponentenArt::Label)) m_entworfen.insert(n(name), k->text);
    // The logo is the same on every page: loaded once, and a missing file
    // (no logo chosen yet) is no question in the middle of a run.
    if (!Logo.isEmpty() && QFileInfo::exists(Logo)) ladeLogoQR(r, n("qrLogo"), Logo);
    // The carried total counts a row once its band is on the page.
    m_zeilenBand = false;
    // Looks for the band that holds QRLabel9, matched case-insensitively. setzeNachBandDruck's
    // result records whether the hook is installed; without it, each row is counted as soon as it
    // is filled.
    for (int b = 0; b < r.bandAnzahl() && !m_zeilenBand; ++b)
        for (const TKomponente& k : r.vorlage().baender[size_t(b)].komponenten)
            if (k.name.compare(n("QRLabel9"), Qt::CaseInsensitive) == 0) {
                m_zeilenBand = r.setzeNachBandDruck(b, [this] { zeileGelegt(); });
                break;
            }
    // With m_neuerBeleg set, the first seitenAnfang fills the header of order 0.
    m_index = 0;
    m_neuerBeleg = true;
    oeffneAuftrag(0);
}

void TRechnungFueller::zeileGelegt()
{
    // Only a row filled by datensatz and not yet counted adds to the carry, so the totals record
    // adds nothing. For example, rows of 10.00 and 5.50 laid out on page one give a carry of 15.50
    // on page two.
    if (!m_zeileOffen) return;
    m_uebertrag += *m_zeileOffen;
    ++m_postenZaehler;
    m_zeileOffen.reset();
}

void TRechnungFueller::oeffneAuftrag(int index)
{
    // Resets every per-document counter; an index past the end leaves the line list empty.
    m_zeilen.clear();
    m_naechste = 0;
    m_summenGeschrieben = false;
    m_postenZaehler = 0;
    m_uebertrag = 0;
    m_zeileOffen.reset();
    if (index < int(m_auftraege.size())) m_zeilen = baueRechnungsZeilen(m_db, m_auftraege[size_t(index)].id);
}

void TRechnungFueller::seitenAnfang(TReport& r)
{
    if (m_index >= int(m_auftraege.size())) return;
    // The header is filled only on a document's first page and the page count restarts there;
    // later pages keep what fuelleKopf set.
    if (m_neuerBeleg) {
        fuelleKopf(r, m_auftraege[size_t(m_index)].id);
        m_neuerBeleg = false;
        m_seiteImBeleg = 0;
    }
    ++m_seiteImBeleg;
    // From the second page on, this states how many positions came before, counting only rows
    // already laid out.
    setzeLabel(r, n("qrLabel31"),
               m_seiteImBeleg > 1 ? anzahlText(m_postenZaehler, "Fortsetzung: bisher %1 Position",
                                               "Fortsetzung: bisher %1 Positionen")
                                        .arg(m_postenZaehler)
                                  : QString());
    setzeLabel(r, n("lblSeite"), _("Seite %1").arg(m_seiteImBeleg));
    // The carry at the head shows on continuation pages until the totals are written.
    setzeLabel(r, n("lblUebertragKopf"), m_seiteImBeleg > 1 && !m_summenGeschrieben ? uebertragText() : QString());
    setzeLabel(r, n("qrLabel35"), m_waehrungText);
}

void TRechnungFueller::seitenEnde(TReport& r)
{
    setzeLabel(r, n("qrLabel36"), m_waehrungText);
    // Once the totals are out, nothing is carried: only the rest of the
    // document follows.
    const bool weiter = r.belegGehtWeiter();
    // belegGehtWeiter tells whether the document goes on past this page; the carry at the foot
    // shows only then, and only before the totals.
    setzeLabel(r, n("lblUebertrag"), weiter && !m_summenGeschrieben ? uebertragText() : QString());
    setzeLabel(r, n("lblBitteWenden"), weiter ? _("bitte wenden!") : QString());
}

QString TRechnungFueller::uebertragText() const
{
    return _("Übertrag") + QStringLiteral(": ") + betragZuText(m_uebertrag) + QLatin1Char(' ') + m_waehrungText;
}

void TRechnungFueller::datensatz(TReport& r, bool& weitere)
{
    if (m_index >= int(m_auftraege.size())) {
        weitere = false;
        return;
    }
    // The record after the totals moves to the next order. The previous document ended with
    // belegEnde, so neueSeite starts the next one on a fresh page, where seitenAnfang fills its
    // header.
    if (m_summenGeschrieben) {
        // The next order of the list begins on a page of its own.
        ++m_index;
        // Past the last order the report stops, and the final document's totals record was the
        // last one printed.
        if (m_index >= int(m_auftraege.size())) {
            weitere = false;
            return;
        }
        oeffneAuftrag(m_index);
        m_neuerBeleg = true;
        r.neueSeite();
    }
    // Each record carries one line until the list is used up. The line's amount waits in
    // m_zeileOffen until its band has been printed.
    if (m_naechste < m_zeilen.size()) {
        const TRechnungsZeile& z = m_zeilen[m_naechste++];
        fuelleZeile(r, z);
        m_zeileOffen = z.betrag;
        if (!m_zeilenBand) zeileGelegt();
    } else {
        // The record after the last line carries the totals: it fills the memos, empties the line
        // labels and ends the document under its key. An order with no lines gets this record
        // first.
        fuelleSummen(r);
        leereZeile(r);
        r.belegEnde(belegSchluessel(m_auftraege[size_t(m_index)].id));
        m_summenGeschrieben = true;
    }
    // weitere stays true after the totals, so the next call can move to the next order or stop.
    weitere = true;
}

void TRechnungFueller::setzeEntworfen(TReport& r, const QString& name)
{
    if (m_entworfen.contains(name)) setzeLabel(r, name, m_entworfen.value(name));
}

void TRechnungFueller::fuelleKopf(TReport& r, qint64 auftragId)
{
    // qrLabel127 starts with InfoZeile; below, a delivery date replaces it.
    setzeLabel(r, n("qrLabel127"), InfoZeile);
    setzeLabel(r, n("qrLabelX"), QString::number(auftragId));
    // The envelope window shows the sender in one line above the address.
    setzeLabel(r, n("qrLabel116"), ruecksendeZeile(Mandant));
    // Restoring the captions and clearing the memos first keeps a document from inheriting the
    // previous document's replacements.
    for (const char* name : kEntworfen) setzeEntworfen(r, n(name));
    for (const char* memo : {"qrMemo2", "qrMemo3", "qrMemo4"}) leereMemo(r, n(memo));
    m_bedingung = {};

    // When the order row is missing, the header keeps the reset captions, kunde stays 0 and the
    // open-invoice block stays hidden.
    const auto t = m_db.oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {auftragId});
    qint64 kunde = 0;
    if (!t->istEnde()) {
        // The stored title (German as shipped, or the user's own) decides,
        // matched in every language; only the printed title is translated.
        const QString gespeichert = t->feldAlsText("bezeichnung");
        // The shipped placeholder title prints as "Ihre Rechnung"; any other stored title prints
        // as stored.
        QString titel = gespeichert == QLatin1String("< Neue Rechnung >") ? _("Ihre Rechnung") : gespeichert;
        // A cancellation is a document of its own: it names the invoice it
        // takes back, asks for no payment and grants no discount.
        const bool storno = istStorno(*t);
        const TStornierteRechnung storniert = stornierteRechnung(m_db, *t);
        if (storno) titel = _("Storno zur Rechnung %1").arg(storniert.nummer);
        setzeLabel(r, n("qrLabel52"), QStringLiteral("  %1  ").arg(titel));
        m_waehrungText = waehrungsText(t->feldAlsInt("waehrung"));
        const bool bezahlt = t->feldAlsInt("bezahlt") != 0;
        const bool abgerechnet = t->feldAlsInt("abgerechnet") != 0;
        // Only a billed order or a cancellation shows its stored number; any other shows "beim
        // Ausdruck" unless billing below assigns one.
        QString nummer = abgerechnet || storno ? t->feldAlsText("rechnungsnr") : QString();
        // A billed order shows its print date; any other shows the working date.
        double datum = abgerechnet ? t->feldAlsFloat("gedrucktam") : tdArbeitsdatum.datum;
        if (storno && datum == 0) datum = tdArbeitsdatum.datum;  // stamped at its first print
        if (t->feldAlsFloat("geliefertam") > 0) setzeLabel(r, n("qrLabel127"), datumZuText(t->feldAlsFloat("geliefertam")));

        // Only output with commit changes data. rechneAuftragAb bills and numbers an unbilled
        // invoice whose title istRechnungsTitel accepts. An offer stamps angebotam with the
        // current moment; any other order stamps gedrucktam only at its first print and afterwards
        // shows the first date.
        if (m_commit) {
            // A cancellation takes an invoice back; it never draws a number of its own.
            if (istRechnungsForm(m_formular) && !abgerechnet && !storno && istRechnungsTitel(gespeichert, true))
                nummer = rechneAuftragAb(m_db, auftragId, true);
            if (istRechnungsForm(m_formular) || m_formular == 25) {
                if (istAngebot(*t)) {
                    aendereZeile(m_db, n("auftrag"), n("id"), auftragId,
                                 TDatensatz().setze(n("angebotam"), tagesnummerAusDatumZeit(jetzt())));
                } else if (t->feldAlsFloat("gedrucktam") == 0) {
                    aendereZeile(m_db, n("auftrag"), n("id"), auftragId,
                                 TDatensatz().setze(n("gedrucktam"), tdArbeitsdatum.datum));
                    datum = tdArbeitsdatum.datum;
                } else {
                    datum = t->feldAlsFloat("gedrucktam");
                }
            }
        }

        // An invoice, a cash sale and the cancellation of an invoice show the invoice number.
        if (!storno && !enthaeltInEinerSprache(gespeichert, QStringLiteral("Rechnung")) &&
            !enthaeltInEinerSprache(gespeichert, QStringLiteral("Barzahlung"))) {
            // Documents whose title is neither an invoice nor a cash sale get general captions and
            // show their order number instead.
            setzeLabel(r, n("qrLabel53"), _("Datum"));
            setzeLabel(r, n("qrLabel54"), _("Vorgangsnummer"));
            setzeLabel(r, n("qrLabel55"), _("Kundennummer"));
            setzeLabel(r, n("QRLabel13"), t->feldAlsText("auftragsnr"));
        } else {
            setzeLabel(r, n("QRLabel13"), nummer.isEmpty() ? beimAusdruck() : nummer);
        }
        // This comes after the branch above, so a supplier order's captions and order number
        // always win.
        const bool lieferant = istLieferantenBestellung(m_db, t->feldAlsInt("auftragstyp"));
        if (lieferant) {
            setzeLabel(r, n("qrLabel54"), _("Auftr.-Nr."));
            setzeLabel(r, n("qrLabel55"), _("Kred-Nr."));
            setzeLabel(r, n("QRLabel13"), t->feldAlsText("auftragsnr"));
        }
        if (storno) setzeLabel(r, n("qrLabel53"), _("Datum"));
        setzeLabel(r, n("QRLabel27"), datum > 0 ? datumZuText(datum) : beimAusdruck());

        kunde = t->feldAlsInt64("besitzerindex");
        // A negative result from leereMemo for qrMemo1 raises the template warning once per
        // filler, not once per document.
        if (leereMemo(r, n("qrMemo1")) < 0 && !m_vorlageGewarnt) {
            m_vorlageGewarnt = true;
            zeigeWarnung(_("Druckformular (%s) veraltet oder fehlerhaft!").replace(QLatin1String("%s"), r.titel()));
        }
        leereMemo(r, n("qrMemo5"));
        // Kind 2 fills the supplier's address and 1 the customer's; the number it returns prints,
        // or "-" when empty.
        const int art = lieferant ? 2 : 1;
        const QString kundenNr = fuelleAdressblock(m_db, r, kunde, art);
        setzeLabel(r, n("QRLabel12"), kundenNr.isEmpty() ? QStringLiteral("-") : kundenNr);

        const QString huf = hufprotokollFuerRechnung(m_db, auftragId, m_pferd);
        setzeRichText(r, huf, n("qRTF2"));
        setzeAktiv(r, n("qRTF2"), !huf.isEmpty());
        // The net captions apply only when nabrechnungstyp is 0 and RechpostenBrutto is off.
        const bool netto = nabrechnungstyp == 0 && !RechpostenBrutto;
        setzeLabel(r, n("qrLabel32"), netto ? _("Nettoeinzel-") : _("Einzel-"));
        setzeLabel(r, n("qrLabel33"), netto ? _("Nettogesamt-") : _("Gesamt-"));
        setzeLabel(r, n("qrLabel34"), netto ? QString() : _("inkl."));

        // The terms are computed from the date shown, so the due date counts from it. A
        // cancellation discards them all except the order's remark, so its totals deduct no
        // discount.
        m_bedingung = zahlungsbedingungText(m_db, *t, datum, sKundenBankverbindung);
        if (storno) {
            m_bedingung = {};
            m_bedingung.bemerkung = rtfZuText(t->feldAlsText("bemerkung"), QStringLiteral("\n"));
        }
        setzeRichText(r, m_bedingung.bemerkung, n("qrRTF1"));
        setzeAktiv(r, n("qrRTF1"), !m_bedingung.bemerkung.isEmpty());
        // qrLabel38 shows the cancellation note, the paid text with "%s" replaced by the payment
        // date, nothing for a supplier order, or otherwise the terms.
        if (storno) {
            setzeLabel(r, n("lblZahlungsbedingungen"), _("Hinweis"));
            setzeLabel(r, n("lblZahlungspflichtig"), _("Kunde"));
            setzeLabel(r, n("lblRechnungsbetrag"), Summe5);
            setzeLabel(r, n("qrLabel38"), storniert.datum > 0 ? _("Dieses Storno hebt die Rechnung %1 vom %2 auf.")
                                                                   .arg(storniert.nummer, datumZuText(storniert.datum))
                                                             : _("Dieses Storno hebt die Rechnung %1 auf.")
                                                                   .arg(storniert.nummer));
        } else if (bezahlt) {
            QString text = BezahltText.isEmpty() ? _("Betrag erhalten.") : BezahltText;
            const double am = t->feldAlsFloat("bezahltam");
            setzeLabel(r, n("qrLabel38"), text.replace(QLatin1String("%s"), tagText(am)));
        } else if (lieferant) {
            // The supplier sets the terms of an order we place.
            setzeLabel(r, n("lblZahlungsbedingungen"), QString());
            setzeLabel(r, n("qrLabel38"), QString());
        } else {
            setzeLabel(r, n("qrLabel38"), m_bedingung.text);
        }
        setzeLabel(r, n("qrLabel39"), datumZuText(t->feldAlsFloat("termin")));
        setzeLabel(r, n("qrLabel40"), t->feldAlsText("auftragsnr"));
        // Without a discount the note takes no room.
        for (const char* name : {"qrLabel43", "qrLabel44"}) {
            // Without a discount the two labels are emptied as well as hidden.
            if (!m_bedingung.mitSkonto) setzeLabel(r, n(name), QString());
            setzeAktiv(r, n(name), m_bedingung.mitSkonto);
        }
    }

    // The offeneRechnungen setting turns the lookup on; with kunde 0 the block stays hidden even
    // when invoices are found.
    const TOffeneRechnungen offen = offeneRechnungen ? holeOffeneRechnungen(m_db, kunde, auftragId) : TOffeneRechnungen{};
    const bool mitOffenen = kunde != 0 && offen.anzahl > 0;
    QString ueberschrift = _("Sie haben %d offene Rechnung(en)") + QStringLiteral(": ");
    // For example, with three open invoices "%d" becomes "3".
    ueberschrift.replace(QLatin1String("%d"), QString::number(offen.anzahl));
    setzeLabel(r, n("qrLabel46"), mitOffenen ? ueberschrift : QString());
    setzeLabel(r, n("qrLabel47"), mitOffenen ? offen.text : QString());
    setzeFormAktiv(r, n("qrRechteckOPs"), mitOffenen);
    setzeAktiv(r, n("qrLabel46"), mitOffenen);
    setzeAktiv(r, n("qrLabel47"), mitOffenen);
}

void TRechnungFueller::fuelleZeile(TReport& r, const TRechnungsZeile& z)
{
    // A line with a heading shows the heading and its date; the other line labels are shown for
    // every line.
    const bool kopf = !z.kopf.isEmpty();
    setzeLabel(r, n("QRLabel16"), z.kopf);
    setzeLabel(r, n("QRLabel18"), z.kopfDatum);
    setzeAktiv(r, n("QRLabel16"), kopf);
    setzeAktiv(r, n("QRLabel18"), kopf);
    for (const char* name : kZeilenLabels)
        if (qstrcmp(name, "QRLabel16") != 0 && qstrcmp(name, "QRLabel18") != 0) setzeAktiv(r, n(name), true);
    setzeLabel(r, n("QRLabel5"), z.text);
    setzeLabel(r, n("QRLabel6"), z.art);
    setzeLabel(r, n("QRLabel7"), z.anzahl);
    setzeLabel(r, n("QRLabel8"), z.einzelpreis);
    setzeLabel(r, n("QRLabel9"), z.gesamt);
    // The currency appears only on a line that has a total.
    setzeLabel(r, n("qrLabel37"), z.gesamt.isEmpty() ? QString() : m_waehrungText);
    setzeLabel(r, n("QRLabel10"), z.mwst);
    setzeLabel(r, n("qrLabel45"), z.nummer);
    const bool gruppe = z.stil == TZeilenStil::Gruppe;
    // Group lines are styled in bold across the whole row; a member line only sets the second
    // style flag on its text.
    setzeLabelStil(r, n("QRLabel5"), gruppe, z.stil == TZeilenStil::Glied, gruppe);
    for (const char* name : {"QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "qrLabel37", "QRLabel10"})
        setzeLabelStil(r, n(name), gruppe, false, false);
}

// Used on the totals record, so that record prints no line.
void TRechnungFueller::leereZeile(TReport& r)
{
    // The record that carries the totals prints no line.
    for (const char* name : kZeilenLabels) {
        setzeLabel(r, n(name), QString());
        setzeAktiv(r, n(name), false);
    }
}

void TRechnungFueller::fuelleSummen(TReport& r)
{
    // The totals are recomputed from the database for the current order and use m_bedingung as set
    // by fuelleKopf, so the header must have been filled for this same order first.
    const TAuftragsSummen summen = berechneAuftragsSummen(m_db, m_auftraege[size_t(m_index)].id);
    const TSummenBlock block = baueSummenBlock(summen, m_bedingung);
    for (const char* memo : {"qrMemo2", "qrMemo3", "qrMemo4"}) leereMemo(r, n(memo));
    // The three memos grow in parallel, one entry each per totals line, so title, amount and
    // currency stay on the same row.
    for (const TSummenZeile& z : block.zeilen) {
        fuegeMemoZeileHinzu(r, n("qrMemo2"), z.titel);
        fuegeMemoZeileHinzu(r, n("qrMemo3"), z.betrag);
        fuegeMemoZeileHinzu(r, n("qrMemo4"), z.waehrung);
    }
    setzeLabel(r, n("qrLabel128"), block.gesamt);
}
