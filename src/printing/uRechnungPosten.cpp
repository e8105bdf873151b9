/*
 * Turns one order into printable invoice rows and a totals block. baueRechnungsZeilen walks a
 * single query over the order's lines, in print order. It starts a heading whenever the horse link
 * changes, formats each line's kind, count, prices and rate, and either emits the line or expands
 * a service group into members according to LAGruppeRechnung. baueSummenBlock reads only the
 * precomputed sums and payment terms and appends the titled rows in a fixed order.
 */
#include "uRechnungPosten.h"

#include "auftragsartU.h"
#include "geldU.h"
#include "leistgruppeU.h"
#include "preisU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "zahlungskondU.h"

namespace {

// The lines with their horse, the horse's stable and what the order says
// about prices; lines without a horse come last.
QString zeilenSql()
{
    // (pferd.id IS NULL) sorts false before true, so horse lines come first. They are ordered by
    // visit date, then by horse id descending, then by line position or insertion order depending
    // on LAReihenfolge. The stable subquery takes the first non-deleted stable by link id.
    return QStringLiteral(
               "SELECT auftrag.waehrung, auftrag.mwst AS auf_mwst, auftrag.auftragstyp, auftrag.abgerechnet,"
               " auftrag.besitzerindex, verbindauftrag.typ, verbindauftrag.[index] AS katalog,"
               " verbindauftrag.bezeichnung, verbindauftrag.nr, verbindauftrag.anzahl, verbindauftrag.preis,"
               " verbindauftrag.mwst, verbindauftrag.position, verbindauftrag.freezeLAGrp,"
               " vbauftragpferd.nid AS vb_nid, vbauftragpferd.termin AS vb_termin, pferd.id AS pferd_id,"
               " pferd.name AS pferd_name,"
               " (SELECT stall.name FROM verbindstall, stall WHERE verbindstall.pferdindex = pferd.id"
               " AND stall.id = verbindstall.stallindex AND stall.papierkorb = 0 ORDER BY verbindstall.id LIMIT 1)"
               " AS stall_name"
               " FROM auftrag, verbindauftrag"
               " LEFT JOIN vbauftragpferd ON (verbindauftrag.nvbauftragindex = vbauftragpferd.nid)"
               " AND (verbindauftrag.auftragindex = vbauftragpferd.nauftragindex)"
               " LEFT JOIN pferd ON (pferd.id = vbauftragpferd.npferdindex) AND (vbauftragpferd.npferdindex > 0)"
               " WHERE (auftrag.id = ?1) AND (verbindauftrag.auftragindex = auftrag.id)"
               " ORDER BY (pferd.id IS NULL), vbauftragpferd.termin ASC, vbauftragpferd.npferdindex DESC, ")
        + (LAReihenfolge == 1 ? QStringLiteral("verbindauftrag.position ASC") : QStringLiteral("verbindauftrag.rowid ASC"));
}

// "L.grp", "Lst.", "Art.", "man." and the catalogue number.
QString artText(int typ, const QString& nr)
{
    static const char* const kArten[] = {"L.grp", "Lst.", "Art.", "man."};
    // Kinds 0 to 2 index the table and 3 or 99 mean manual. Any other kind gives empty text. For
    // example, kind 1 with nr "101" gives "Lst. 101", while nr "0" or "-99" prints the kind alone.
    if (typ == 99 || typ == 3) return _(kArten[3]);
    if (typ < 0 || typ > 2) return {};
    QString text = _(kArten[typ]);
    const QString nummer = nr.trimmed();
    if (!nummer.isEmpty() && nummer != QLatin1String("0") && nummer != QLatin1String("-99"))
        text += QLatin1Char(' ') + nummer;
    return text;
}

// Unit price and line total as printed: gross when net prices print gross.
struct TBetraege {
    QString einzel;
    QString gesamt;
};

TBetraege betraege(double anzahl, double preis, double satz)
{
    // With gross printing, a price of 10 at 19 % shows a unit price of 11.90. The total is the
    // cent line amount plus its percentage, not the rounded unit price times the count.
    const TCent zeile = zeilenBetrag(anzahl, preis);
    if (nabrechnungstyp == 0 && RechpostenBrutto)
        return {preisText(preis * (1 + satz / 100.0)), betragZuText(zeile + prozentVon(zeile, satz))};
    return {preisText(preis), betragZuText(zeile)};
}

std::vector<TGruppenGlied> gliederDerGruppe(TDBase& db, const TDBTable& t, int preisstufe, const TKundenUst& ust)
{
    const QString eingefroren = t.feldAlsText("freezeLAGrp");
    // The frozen composition is used only when the order is billed and freezeLAGrp is not blank.
    // Otherwise members come from the catalogue at the price level, using the line's own rate.
    if (t.feldAlsInt("abgerechnet") != 0 && !eingefroren.trimmed().isEmpty())
        return leseEingefroreneGruppe(eingefroren);
    return gliederDerZeile(db, t.feldAlsInt64("katalog"), preisstufe, ust, t.feldAlsFloat("mwst"));
}

}  // namespace

std::vector<TRechnungsZeile> baueRechnungsZeilen(TDBase& db, qint64 auftragId)
{
    std::vector<TRechnungsZeile> zeilen;
    const auto t = db.oeffneAbfrage(zeilenSql(), {auftragId});
    // An order without lines yields no rows. The order-level fields are read from the first row
    // because every row carries the same order.
    if (t->istEnde()) return zeilen;
    const bool lieferant = istLieferantenBestellung(db, t->feldAlsInt("auftragstyp"));
    const TKundenUst ust = lieferant ? TKundenUst{} : holeKundenUst(db, t->feldAlsInt64("besitzerindex"));
    const int preisstufe = holePreisstufe(db, auftragId);
    // A cancellation prints the invoice's lines with every amount negated,
    // as its totals are.
    const double vorzeichen = t->feldAlsInt("auftragstyp") == -99 ? -1 : 1;

    // Starting at 0 makes the first horse line open a heading. "Allgemein" is written only after a
    // horse heading (letzterKopf > 0), and because horse lines sort first it appears at most once.
    qint64 letzterKopf = 0;  // horse link of the last heading, -1 the neutral one
    int laufendeNr = 0;
    for (; !t->istEnde(); t->naechster()) {
        TRechnungsZeile z;
        const bool mitPferd = !t->istNull("pferd_id");
        if (mitPferd && t->feldAlsInt64("vb_nid") != letzterKopf) {
            letzterKopf = t->feldAlsInt64("vb_nid");
            z.kopf = t->feldAlsText("pferd_name");
            if (PferdStall == 1 && !t->feldAlsText("stall_name").trimmed().isEmpty())
                z.kopf += QStringLiteral(" (") + t->feldAlsText("stall_name").trimmed() + QLatin1Char(')');
            if (t->feldAlsFloat("vb_termin") > 0) z.kopfDatum = datumZuText(t->feldAlsFloat("vb_termin"));
        } else if (!mitPferd && letzterKopf > 0) {
            letzterKopf = -1;
            z.kopf = _("Allgemein");
        }

        const double festerSatz = t->feldAlsFloat("auf_mwst");
        // A nonzero order-wide rate overrides every line's own rate.
        const double satz = festerSatz != 0 ? festerSatz : t->feldAlsFloat("mwst");
        const QString satzAnzeige = satz != 0 ? satzText(satz) : QStringLiteral("-");
        const int typ = t->feldAlsInt("typ");
        const double anzahl = t->feldAlsFloat("anzahl");
        // Positions from 900 on get no number and do not advance the count.
        const QString nummer = t->feldAlsInt("position") < 900 ? QString::number(++laufendeNr) : QString();

        // The copy is taken before the line's fields are set, so it carries only the heading. In
        // mode 3 the first member takes over this heading and the group's number.
        TRechnungsZeile kopfZeile = z;
        z.nummer = nummer;
        z.text = t->feldAlsText("bezeichnung");
        z.art = artText(typ, t->feldAlsText("nr"));
        z.anzahl = anzahlText(anzahl);
        const TBetraege b = betraege(anzahl, vorzeichen * t->feldAlsFloat("preis"), satz);
        z.einzelpreis = b.einzel;
        z.gesamt = b.gesamt;
        z.mwst = satzAnzeige;

        // Lines that are not groups, and every line in mode 0, print as they are.
        if (typ != 0 || LAGruppeRechnung == 0) {
            zeilen.push_back(z);
            continue;
        }
        const std::vector<TGruppenGlied> glieder = gliederDerGruppe(db, *t, preisstufe, ust);
        const bool euro = t->feldAlsInt("waehrung") == 1;
        // The group line also prints when the group has no members, even in mode 3, so an empty
        // group never vanishes. Mode 2 blanks its amounts.
        if (LAGruppeRechnung == 1 || LAGruppeRechnung == 2 || glieder.empty()) {
            if (!glieder.empty()) z.stil = TZeilenStil::Gruppe;
            if (LAGruppeRechnung == 2 && !glieder.empty()) z.einzelpreis = z.gesamt = z.mwst = QString();
            zeilen.push_back(z);
        }
        bool erstes = true;
        for (const TGruppenGlied& g : glieder) {
            TRechnungsZeile m = LAGruppeRechnung == 3 && erstes ? kopfZeile : TRechnungsZeile{};
            if (LAGruppeRechnung == 3 && erstes) m.nummer = nummer;
            erstes = false;
            // A negative member count counts as 1. For example, a group line count of 2 with a
            // member count of 3 gives 6.
            const double gliedAnzahl = (g.anzahl < 0 ? 1 : g.anzahl) * anzahl;
            m.text = g.text;
            // Member kinds are shifted by one: 0 gives "Lst.", 1 gives "Art.", 2 gives "man.", and
            // a negative kind gives "Lst.".
            m.art = artText(g.typ < 0 ? 1 : g.typ + 1, g.nr);
            m.anzahl = anzahlText(gliedAnzahl);
            m.mwst = satzAnzeige;
            m.stil = LAGruppeRechnung == 3 ? TZeilenStil::Normal : TZeilenStil::Glied;
            // In mode 1 members show "-" and no total, because the group line carries the amount.
            if (LAGruppeRechnung == 1) {
                m.einzelpreis = QStringLiteral("-");
            } else {
                // Currency 1 uses the member's euro price. A negative price counts as 0 before the
                // cancellation sign is applied.
                const double preis = euro ? g.preisEuro : g.preis;
                const TBetraege gb = betraege(gliedAnzahl, vorzeichen * (preis < 0 ? 0 : preis), satz);
                m.einzelpreis = gb.einzel;
                m.gesamt = gb.gesamt;
            }
            zeilen.push_back(m);
        }
    }
    return zeilen;
}

TSummenBlock baueSummenBlock(const TAuftragsSummen& s, const TZahlungsbedingung& bedingung)
{
    TSummenBlock block;
    const QString waehrung = waehrungsText(s.waehrung);
    auto zeile = [&](const QString& titel, const QString& betrag, const QString& w) {
        block.zeilen.push_back({titel, betrag, w});
    };
    zeile(Summe1, betragZuText(s.netto), waehrung);
    if (Umsatzsteuer) {
        // When VAT is on but there are no rates, a single "-" row stands in for the VAT rows.
        if (s.mwst.empty()) zeile(Summe2 + QStringLiteral(" - %"), QStringLiteral("-"), QString());
        for (const TMwStAnteil& m : s.mwst)
            zeile(Summe2 + QStringLiteral("  ") + satzText(m.satz) + QStringLiteral(" %"), betragZuText(m.mwst), waehrung);
    }
    if (s.rundungRechnung() != 0) zeile(_("Rundung"), betragZuText(s.rundungRechnung()), waehrung);
    // An empty row separates the net part from the invoice amount.
    zeile(QString(), QString(), QString());

    zeile(s.storno ? Summe5 : Summe3, betragZuText(s.rechnungsbetrag), waehrung);
    block.gesamt = betragZuText(s.rechnungsbetrag);
    TCent zahlbar = s.rechnungsbetrag;
    // A discount row appears only with mitSkonto, outside a cancellation, and with a nonzero
    // result. A positive skonto uses Summe4 and a negative one uses Summe6. For example, 100.00
    // less 2.00 prints the cash-rounded 98.00.
    if (bedingung.mitSkonto && !s.storno) {
        const TCent skonto = skontoAusBedingung(s.rechnungsbetrag, bedingung.kond);
        if (skonto != 0) {
            zahlbar = rundeKassenbetrag(s.rechnungsbetrag - skonto);
            zeile(skonto > 0 ? Summe4 : Summe6, betragZuText(zahlbar), waehrung);
        }
    }
    // The second-currency row converts the payable amount, after any discount. Its label is "Euro"
    // when the order currency is 0, otherwise Basiswaehrung.
    if (ZweiteWaehrung == 0)
        zeile(QString(), QStringLiteral("(") + betragZuText(inZweitwaehrung(zahlbar, s.waehrung)),
              (s.waehrung == 0 ? QStringLiteral("Euro") : Basiswaehrung) + QLatin1Char(')'));
    return block;
}
