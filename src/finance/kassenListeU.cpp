/*
 * Builds the cash book list for a query, and answers the side queries of the selection controls:
 * days with entries, payment kinds, and persons with their yearly sums. TBau does the building.
 * Its constructor picks the date columns, the period and net or gross display. baue then computes
 * the opening stock, reads the kasse rows and the paid orders, sorts unless the view is by
 * category, and appends the summary rows. Each row adds into the list's running income, expense
 * and VAT totals as it is built, so the summary rows can only be made after all reading. All sums
 * are kept in cents of the main currency.
 */
#include "kassenListeU.h"
#include "uDatum.h"
#include <QSet>

#include "auftragSummenU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// A half-open period [von, bis) in day numbers; when gesetzt is false there is no limit.
struct TZeitraum {
    bool gesetzt = false;
    double von = 0;  // first day
    double bis = 0;  // the day after the last day
};

QDate datumOderArbeitsdatum(double datum)
{
    const QDate d = datumAusTagesnummer(datum);
    // An invalid date, such as day number 0, falls back to the working date or today.
    return d.isValid() ? d : arbeitsdatumOderHeute();
}

// Month runs from the first of the date's month to the first of the next month. Quarter runs three
// months from the first of the date's month. Day is that day only. Every other mode except Alles
// gets the whole calendar year. For example, a date in May gives 1 May up to 1 June in the month
// view.
TZeitraum zeitraumVon(TKassenModus modus, double datum)
{
    const QDate d = datumOderArbeitsdatum(datum);
    const QDate jahr(d.year(), 1, 1);
    const QDate monat(d.year(), d.month(), 1);
    switch (modus) {
    case TKassenModus::Alles:
        return {};
    case TKassenModus::Monat:
        return {true, tagesnummerAusDatum(monat), tagesnummerAusDatum(monat.addMonths(1))};
    case TKassenModus::Quartal:
        return {true, tagesnummerAusDatum(monat), tagesnummerAusDatum(monat.addMonths(3))};
    case TKassenModus::Tag:
        return {true, tagesnummerAusDatum(d), tagesnummerAusDatum(d.addDays(1))};
    default:
        return {true, tagesnummerAusDatum(jahr), tagesnummerAusDatum(jahr.addYears(1))};
    }
}

TSqlBedingung zeitBedingung(const QString& spalte, const TZeitraum& z)
{
    if (!z.gesetzt)
        return {};
    // The column appears twice through %1, and the two parameters bind in order: von, then bis.
    return {QStringLiteral("(%1 >= ?) AND (%1 < ?)").arg(spalte), {z.von, z.bis}};
}

// The extra condition of a person view.
TSqlBedingung personBedingung(const TKassenAbfrage& a, const QString& tabelle)
{
    // Only the three person modes add a condition; every other mode gives an empty one.
    switch (a.modus) {
    case TKassenModus::Kunde:
        return {QStringLiteral("(%1.besitzerindex = ?)").arg(tabelle), {a.kunde}};
    case TKassenModus::Lieferant:
        return {QStringLiteral("(%1.lieferantindex = ?)").arg(tabelle), {a.lieferant}};
    case TKassenModus::Mitarbeiter:
        return {QStringLiteral("(%1.mitarbeiterindex = ?)").arg(tabelle), {a.mitarbeiter}};
    default:
        return {};
    }
}

// "E9" before "E10": runs of digits compare by their value.
QStringView ohneFuehrendeNullen(QStringView ziffern)
{
    // Leading zeros are dropped but the last digit is kept, so "007" becomes "7" and "000" becomes
    // "0".
    while (ziffern.size() > 1 && ziffern.front() == QLatin1Char('0'))
        ziffern = ziffern.mid(1);
    return ziffern;
}

// Runs of digits compare first by the length of their value and then digit by digit; all other
// characters compare one by one. So "E9" comes before "E10" (lengths 1 and 2), and "E09" equals
// "E9" at that run. The result is -1, 0 or 1.
int vergleicheNummern(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit()) ++ei;
            while (ej < b.size() && b[ej].isDigit()) ++ej;
            const QStringView za = ohneFuehrendeNullen(QStringView(a).mid(i, ei - i));
            const QStringView zb = ohneFuehrendeNullen(QStringView(b).mid(j, ej - j));
            if (za.size() != zb.size())
                return za.size() < zb.size() ? -1 : 1;
            if (const int c = za.compare(zb); c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
        } else if (a[i] != b[j]) {
            return a[i] < b[j] ? -1 : 1;
        } else {
            ++i;
            ++j;
        }
    }
    // When one string runs out, the one with less left sorts first; for example "E1" against "E1a"
    // leaves 0 and 1, giving -1.
    const qsizetype ra = a.size() - i, rb = b.size() - j;
    return ra == rb ? 0 : ra < rb ? -1 : 1;
}

class TBau {
public:
    TBau(TDBase& db, const TKassenAbfrage& a) : m_db(db), m_a(a)
    {
        const bool zahldatum = a.datumsArt == QLatin1Char('Z');
        // Payment-date mode ('Z') reads kasse by bezahltam unless eintragsDatum asks for the entry
        // date; orders always follow the mode.
        m_kassenSpalte = zahldatum && !a.eintragsDatum ? QStringLiteral("kasse.bezahltam") : QStringLiteral("kasse.termin");
        m_auftragSpalte = zahldatum ? QStringLiteral("auftrag.bezahltam") : QStringLiteral("auftrag.termin");
        m_zeitraum = zeitraumVon(a.modus, a.datum);
        m_l.modus = a.modus;
        m_l.mitAnfangszeile = hatAnfangszeile(a.modus);
        // Amounts are shown gross when the query asks for it or under gross accounting
        // (nabrechnungstyp 1).
        m_zeigtBrutto = a.brutto || nabrechnungstyp == 1;
        m_storno = _("Storno");
    }

    TKassenListe baue()
    {
        // The opening row must come first, so it is built before any reading. With nurAnfang only
        // the stock and that row come back, with no summary rows.
        if (m_l.mitAnfangszeile)
            rechneAnfangsbestand();
        if (m_a.nurAnfang) {
            setzeAnfangszeile();
            return std::move(m_l);
        }
        leseKasse();
        if (zeigtAuftraege(m_a.modus))
            leseAuftraege();
        if (m_a.modus != TKassenModus::Kategorie)
            sortiere();
        haengeSummenAn();
        return std::move(m_l);
    }

private:
    TSqlBedingung kassenFilter() { return zahlartFilter(m_db, m_a.zahlart, true, QStringLiteral("kasse")); }

    void rechneAnfangsbestand()
    {
        const QDate d = datumOderArbeitsdatum(m_a.datum);
        // The stock is summed from 1 January of the date's year (the year before with nurAnfang)
        // up to the period's start, or with nurAnfang up to the day of m_a.datum.
        const double start = tagesnummerAusDatum(QDate(d.year() - (m_a.nurAnfang ? 1 : 0), 1, 1));
        const double ende = m_a.nurAnfang ? std::floor(m_a.datum) : m_zeitraum.von;
        // The parameters bind as the placeholders appear: ende for "<", then start for ">=".
        const TSqlBedingung zeit{QStringLiteral("(%1 < ?) AND (%1 >= ?)"), {ende, start}};

        // Only live entries count, so cancelled ones (papierkorb 2) stay out of the stock.
        QString sql = QStringLiteral("SELECT betrag, neinaus, waehrung, mwst FROM kasse WHERE (IFNULL(kasse.papierkorb, 0) = 0)");
        QVariantList werte;
        haengeAn(sql, werte, kassenFilter());
        haengeAn(sql, werte, {zeit.sql.arg(m_kassenSpalte), zeit.parameter});
        TCent saldo = 0;
        for (auto t = m_db.oeffneAbfrage(sql, werte); !t->istEnde(); t->naechster()) {
            // Each amount is shown net or gross as the period rows show it, converted into the
            // main currency and signed by its direction.
            const TCent b = inHauptwaehrung(zeigeBetrag(kassenBetraege(t->feldAlsFloat("betrag"), t->feldAlsFloat("mwst"))),
                                            t->feldAlsInt("waehrung"));
            saldo += t->feldAlsInt("neinaus") == 0 ? b : -b;
        }

        // Paid orders count as the period rows show them, net or gross, so
        // that one period's closing stock is the next one's opening stock.
        TSqlBedingung auftraege = bezahltFilter(m_db, m_a.zahlart);
        haengeAn(auftraege.sql, auftraege.parameter, {zeit.sql.arg(m_auftragSpalte), zeit.parameter});
        // The lines of all matching orders are read in one query and found again by order id.
        const QHash<qint64, std::vector<TPosten>> posten = lesePosten(auftraege);
        for (auto t = m_db.oeffneAbfrage(QStringLiteral("SELECT auftrag.id, auftrag.mwst, auftrag.auftragstyp, auftrag.skonto, "
                                                        "auftrag.davonbezahlt, auftrag.bezahlt, auftrag.waehrung FROM auftrag WHERE ")
                                             + auftraege.sql,
                                         auftraege.parameter);
             !t->istEnde(); t->naechster())
            saldo += inHauptwaehrung(auftragsAnteil(*t, posten.value(t->feldAlsInt64("id"))).eingang,
                                     t->feldAlsInt("waehrung"));

        // The opening row gets no amount here; setzeAnfangszeile fills it from anfangsbestand
        // later, after the period's opening-stock entries have added to it.
        m_l.anfangsbestand = saldo;
        aList z;
        z.art = kzEintrag;
        z.marke = TKassenMarke::bestand;
        z.text = anfangsbestandText();
        z.waehrung = hauptwaehrungsNummer();
        m_l.zeilen.push_back(z);
    }

    // A cash amount as the list shows it: net entries of net accounting gross
    // when asked.
    TCent zeigeBetrag(const TKassenBetraege& b) const
    {
        return m_zeigtBrutto ? b.brutto : b.netto;
    }

    // The gross paid on an order: davonbezahlt (older orders with a header
    // rate keep it net under net accounting), the invoice's gross when it is
    // marked paid without an amount; negative for a counter-record.
    TCent bezahlterBetrag(const TDBTable& t, const TAuftragsSummen* summen) const
    {
        const double satz = t.feldAlsFloat("mwst");
        double bezahlt = t.feldAlsFloat("davonbezahlt");
        // Under net accounting, an order with a header rate keeps davonbezahlt net, so it is
        // raised: 100 at 19 % gives 119.
        if (satz != 0.0 && nabrechnungstyp == 0)
            bezahlt *= 1.0 + satz / 100.0;
        TCent cent = inCent(bezahlt);
        // An order marked paid (-1) with no amount counts with its invoice gross, taken from the
        // sums passed in or computed again.
        if (cent == 0 && t.feldAlsInt("bezahlt") == -1)
            cent = summen ? summen->brutto : berechneAuftragsSummen(m_db, t.feldAlsInt64("id")).brutto;
        // A counter-record (auftragstyp -99) turns a positive amount negative, so 50 becomes -50;
        // an amount already negative stays as it is.
        if (t.feldAlsInt("auftragstyp") == -99 && cent > 0)
            cent = -cent;
        return cent;
    }

    void leseKasse()
    {
        QString sql = QStringLiteral(
            "SELECT kasse.id, kasse.neinaus, kasse.bezeichnung, kasse.betrag, kasse.mwst, kasse.waehrung, kasse.termin, "
            "kasse.buchungsnr, kasse.besitzerindex, kasse.lieferantindex, kasse.bezahltam, kasse.papierkorb, kasse.nfibu, "
            "besitzer.name AS k_name, besitzer.vorname AS k_vorname, besitzer.kundennr AS k_kundennr, "
            "lieferant.name AS l_name, zzahlungsart.text AS z_text "
            "FROM kasse LEFT JOIN besitzer ON (besitzer.id = kasse.besitzerindex) AND (besitzer.id <> 0) "
            "LEFT JOIN lieferant ON (lieferant.id = kasse.lieferantindex) AND (lieferant.id <> 0) "
            "LEFT JOIN zzahlungsart ON (zzahlungsart.nid = kasse.bezahltwie) AND (zzahlungsart.nid <> 0) "
            "WHERE (IFNULL(kasse.papierkorb, 0) <> 1)");
        QVariantList werte;
        haengeAn(sql, werte, kassenFilter());
        haengeAn(sql, werte, personBedingung(m_a, QStringLiteral("kasse")));
        haengeAn(sql, werte, zeitBedingung(m_kassenSpalte, m_zeitraum));
        // A search column is put into the SQL only if it is among kasse's column names; an unknown
        // name adds no condition and the whole period is listed.
        if (m_a.modus == TKassenModus::Suche && !m_a.suchFeld.isEmpty()) {
            const QString feld = m_a.suchFeld.toLower();
            if (kassenSuchFelder(m_db).contains(feld))
                haengeAn(sql, werte, enthaelt(QStringLiteral("kasse.") + feld, m_a.suchText));
        }
        // The category view is ordered here by direction, description, date and id, and it is not
        // sorted again. baueKassenAnzeige places its income/expense separator by this grouping.
        if (m_a.modus == TKassenModus::Kategorie)
            sql += QStringLiteral(" ORDER BY kasse.neinaus, kasse.bezeichnung COLLATE DEUTSCH, ") + m_kassenSpalte + QStringLiteral(", kasse.id");
        for (auto t = m_db.oeffneAbfrage(sql, werte); !t->istEnde(); t->naechster())
            baueKassenZeile(*t);
    }

    void baueKassenZeile(const TDBTable& t)
    {
        aList z = zeileAus(t, kzEintrag, "buchungsnr");
        z.text = t.feldAlsText("bezeichnung");
        z.richtung = t.feldAlsInt("neinaus") == 0 ? 0 : 1;
        z.storniert = t.feldAlsInt("papierkorb") == 2;
        if (z.richtung == 0) {
            z.personId = t.feldAlsInt64("besitzerindex");
            z.person = personText(t.feldAlsText("k_name"), t.feldAlsText("k_vorname"), t.feldAlsText("k_kundennr"));
        } else {
            z.personId = t.feldAlsInt64("lieferantindex");
            z.person = t.feldAlsText("l_name");
        }
        // A posted row shows as FiBu; any other row shows by its direction.
        z.status = z.gebucht ? ksFibu : z.richtung == 0 ? ksEingang : ksAusgang;
        z.satz = t.feldAlsFloat("mwst");
        const TKassenBetraege betraege = kassenBetraege(t.feldAlsFloat("betrag"), z.satz);
        const TCent betrag = zeigeBetrag(betraege);

        // A cancelled row is listed with no rate and no amount, and adds to no sum.
        if (z.storniert) {
            z.satz = 0;
            z.satzText.clear();
        } else if (istAnfangsbestand(z.text)) {
            // An opening stock is a balance: no income of the period, no VAT.
            z.marke = TKassenMarke::bestand;
            // An opening-stock entry adds to anfangsbestand, with its sign from the direction. In
            // views with an opening row it is merged into that row, which takes its id, and it is
            // not listed or counted as a data row.
            m_l.anfangsbestand += z.richtung == 0 ? inHauptwaehrung(betrag, z.waehrung) : -inHauptwaehrung(betrag, z.waehrung);
            if (m_l.mitAnfangszeile) {
                m_l.zeilen.front().id = z.id;
                return;
            }
            // In views without an opening row it is listed with its amount and rate, but it enters
            // neither the income and expense totals nor the VAT sums.
            setzeBetrag(z, betrag);
            z.satzText = satzText(z.satz);
        } else {
            setzeBetrag(z, betrag);
            (z.richtung == 0 ? m_l.einnahmen : m_l.ausgaben) += inHauptwaehrung(betrag, z.waehrung);
            z.satzText = satzText(z.satz);
            // addiereKassenMwSt adds the VAT to the per-rate sums of the row's direction and
            // returns the row's VAT, which also goes into that direction's main-currency total.
            z.mwst = addiereKassenMwSt(betraege.mwst, z, m_l.mwstEingang, m_l.mwstAusgang);
            (z.richtung == 0 ? m_l.mwstEingangSumme : m_l.mwstAusgangSumme) += inHauptwaehrung(z.mwst, z.waehrung);
        }
        m_l.zeilen.push_back(std::move(z));
        ++m_l.datenZeilen;
    }

    // What cash entries and orders read alike.
    static aList zeileAus(const TDBTable& t, quint8 art, const char* nummer)
    {
        aList z;
        z.art = art;
        z.id = t.feldAlsInt64("id");
        z.datum = t.feldAlsFloat("termin");
        z.waehrung = t.feldAlsInt("waehrung") != 0 ? 1 : 0;
        const int fibu = t.feldAlsInt("nfibu");
        // Here nfibu 1 to 4 counts as posted, while TKassenEintrag::gebucht accepts only 3 or 4.
        z.gebucht = fibu >= 1 && fibu <= 4;
        z.nummer = t.feldAlsText(QLatin1StringView(nummer));
        z.zahlungsart = t.feldAlsText("z_text");
        const double bezahltAm = t.feldAlsFloat("bezahltam");
        // No payment date becomes -1, which sortDatum tests with > -1.
        z.bezahltAm = bezahltAm > 0 ? bezahltAm : -1;
        return z;
    }

    static void setzeBetrag(aList& z, TCent betrag)
    {
        if (z.richtung == 0) {
            z.hatEingang = true;
            z.eingang = betrag;
        } else {
            z.hatAusgang = true;
            z.ausgang = betrag;
        }
    }

    static QString personText(const QString& name, const QString& vorname, const QString& nr)
    {
        QString r = nameKommaVorname(name, vorname);
        if (!nr.isEmpty())
            r += QStringLiteral(" (") + nr + QLatin1Char(')');
        return r;
    }

    // The lines of every order the condition selects, in one query.
    QHash<qint64, std::vector<TPosten>> lesePosten(const TSqlBedingung& auftraege) const
    {
        QHash<qint64, std::vector<TPosten>> posten;
        // The condition's parameters serve the subquery, which selects the same orders that the
        // order query reads.
        for (auto t = m_db.oeffneAbfrage(QStringLiteral("SELECT auftragindex, anzahl, preis, mwst, dauer FROM verbindauftrag "
                                                        "WHERE auftragindex IN (SELECT auftrag.id FROM auftrag WHERE %1)")
                                             .arg(auftraege.sql),
                                         auftraege.parameter);
             !t->istEnde(); t->naechster())
            posten[t->feldAlsInt64("auftragindex")].push_back(
                {t->feldAlsFloat("anzahl"), t->feldAlsFloat("preis"), t->feldAlsFloat("mwst"), t->feldAlsFloat("dauer")});
        return posten;
    }

    // What a paid order brings into the cash book: the paid amount as the
    // list shows it (net or gross), the VAT of the money received and its
    // rates.
    struct TAuftragsAnteil {
        TCent eingang = 0;
        TCent mwst = 0;
        std::vector<TMwStAnteil> jeSatz;
        TAuftragsSummen summen;
    };

    TAuftragsAnteil auftragsAnteil(const TDBTable& t, const std::vector<TPosten>& posten) const
    {
        TAuftragsAnteil a;
        a.summen = berechneSummen(posten, summenRahmen(t));
        const TCent bezahlt = bezahlterBetrag(t, &a.summen);
        a.jeSatz = mwstDerZahlung(a.summen, bezahlt);
        a.mwst = mwstSumme(a.jeSatz);
        // In a net view the VAT of the money received is taken off: 11900 cents paid with 1900
        // cents VAT give 10000.
        a.eingang = m_zeigtBrutto ? bezahlt : bezahlt - a.mwst;
        return a;
    }

    void leseAuftraege()
    {
        TSqlBedingung filter = bezahltFilter(m_db, m_a.zahlart);
        haengeAn(filter.sql, filter.parameter, personBedingung(m_a, QStringLiteral("auftrag")));
        haengeAn(filter.sql, filter.parameter, zeitBedingung(m_auftragSpalte, m_zeitraum));

        const QHash<qint64, std::vector<TPosten>> posten = lesePosten(filter);

        const QString sql = QStringLiteral(
            "SELECT auftrag.id, auftrag.bezeichnung, auftrag.termin, auftrag.bezahltam, auftrag.rechnungsnr, "
            "auftrag.besitzerindex, auftrag.waehrung, auftrag.mwst, auftrag.auftragstyp, auftrag.skonto, "
            "auftrag.davonbezahlt, auftrag.bezahlt, auftrag.abgerechnet, auftrag.abgerechnetam, auftrag.nfibu, "
            "besitzer.name AS k_name, besitzer.vorname AS k_vorname, besitzer.kundennr AS k_kundennr, "
            "zzahlungsart.text AS z_text "
            "FROM auftrag LEFT JOIN besitzer ON (auftrag.besitzerindex = besitzer.id) AND (besitzer.id <> 0) "
            "LEFT JOIN zzahlungsart ON (zzahlungsart.nid = auftrag.bezahltwie) AND (zzahlungsart.nid <> 0) "
            "WHERE ") + filter.sql;
        for (auto t = m_db.oeffneAbfrage(sql, filter.parameter); !t->istEnde(); t->naechster())
            baueAuftragsZeile(*t, posten.value(t->feldAlsInt64("id")));
    }

    void baueAuftragsZeile(const TDBTable& t, const std::vector<TPosten>& posten)
    {
        const TAuftragsAnteil anteil = auftragsAnteil(t, posten);
        aList z = zeileAus(t, kzAuftrag, "rechnungsnr");
        const bool storno = t.feldAlsInt("auftragstyp") == -99;
        z.text = storno ? m_storno : t.feldAlsText("bezeichnung");
        z.richtung = 0;
        z.personId = t.feldAlsInt64("besitzerindex");
        z.person = personText(t.feldAlsText("k_name"), t.feldAlsText("k_vorname"), t.feldAlsText("k_kundennr"));

        // The checks run in order and a later one wins: invoiced, paid, cash order,
        // counter-record, posted. For example, an invoiced order marked paid ends as ksBezahlt. An
        // order none of them fits also shows as paid.
        z.status = ksKeiner;
        if (t.feldAlsFloat("abgerechnetam") != 0.0) z.status = ksRechnung;
        if (t.feldAlsInt("bezahlt") == -1) z.status = ksBezahlt;
        if (t.feldAlsInt("abgerechnet") == 1) z.status = ksBarAuftrag;
        if (storno) z.status = ksStorno;
        if (z.gebucht) z.status = ksFibu;
        if (z.status == ksKeiner) z.status = ksBezahlt;

        std::vector<double> saetze;
        for (const TMwStAnteil& a : anteil.jeSatz) {
            // Orders are always income, so each rate's VAT goes into the income per-rate sums in
            // the main currency.
            addiereMwStSatz(m_l.mwstEingang, a.satz, inHauptwaehrung(a.mwst, z.waehrung));
            saetze.push_back(a.satz);
        }
        std::sort(saetze.begin(), saetze.end());
        QStringList texte;
        for (double s : saetze) texte << satzText(s);
        // The rates are sorted and joined by "/", so 19 and 7 give "7/19".
        z.satzText = texte.join(QLatin1Char('/'));
        // The row's single rate is the fixed header rate when the sums have one, else the only
        // rate, else 0 for mixed rates.
        z.satz = anteil.summen.festeMwSt ? anteil.summen.festerSatz : saetze.size() == 1 ? saetze.front() : 0.0;
        z.mwst = anteil.mwst;
        z.hatEingang = true;
        z.eingang = anteil.eingang;
        m_l.einnahmen += inHauptwaehrung(z.eingang, z.waehrung);
        m_l.mwstEingangSumme += inHauptwaehrung(anteil.mwst, z.waehrung);
        m_l.zeilen.push_back(std::move(z));
        ++m_l.datenZeilen;
    }

    // The rate as text ("19", "7,5"); the few rates of a list made once.
    QString satzText(double satz)
    {
        // Rates are matched by exact double equality; a new rate is formatted once and kept for
        // the rest of the list.
        for (const auto& [s, text] : m_satzTexte)
            if (s == satz) return text;
        m_satzTexte.emplace_back(satz, zahlZuText(satz));
        return m_satzTexte.back().second;
    }

    double sortDatum(const aList& z) const
    {
        // In payment-date mode a row with a payment date sorts by it; every other row sorts by its
        // own date.
        if (m_a.datumsArt == QLatin1Char('Z') && z.bezahltAm > -1)
            return z.bezahltAm;
        return z.datum;
    }

    void sortiere()
    {
        // The opening row stays first. Rows compare by whole day first and then by natural receipt
        // number, and the stable sort keeps the reading order of equal rows.
        auto anfang = m_l.zeilen.begin() + (m_l.mitAnfangszeile ? 1 : 0);
        std::stable_sort(anfang, m_l.zeilen.end(), [this](const aList& a, const aList& b) {
            const double da = std::floor(sortDatum(a)), db = std::floor(sortDatum(b));
            if (da != db)
                return da < db;
            return vergleicheNummern(a.nummer, b.nummer) < 0;
        });
    }

    aList summenZeile(const QString& text, const QString& satzText, TCent mwst) const
    {
        aList z;
        z.text = text;
        z.waehrung = hauptwaehrungsNummer();
        z.satzText = satzText;
        z.mwst = mwst;
        return z;
    }

    void setzeAnfangszeile()
    {
        if (!m_l.mitAnfangszeile)
            return;
        aList& anfang = m_l.zeilen.front();
        anfang.hatEingang = true;
        anfang.eingang = m_l.anfangsbestand;
    }

    void haengeSummenAn()
    {
        const QDate d = datumOderArbeitsdatum(m_a.datum);
        QString summe, saldo;
        // Quarter, Alles and the other views get no heading for the sum row and just "Saldo" for
        // the balance.
        switch (m_a.modus) {
        case TKassenModus::Monat:
            summe = formatiere(_("Summe für %d / %d"), {d.month(), d.year()});
            saldo = formatiere(_("Saldo für %d / %d"), {d.month(), d.year()});
            break;
        case TKassenModus::Tag:
            summe = formatiere(_("Summe für %s"), {datumZuText(d)});
            saldo = formatiere(_("Saldo für %s"), {datumZuText(d)});
            break;
        case TKassenModus::Jahr:
            summe = formatiere(_("Summe für %d"), {d.year()});
            saldo = formatiere(_("Saldo für %d"), {d.year()});
            break;
        default:
            saldo = _("Saldo");
            break;
        }
        setzeAnfangszeile();
        // Four rows follow in a fixed order that baueKassenAnzeige counts from the end. The sum
        // row holds income, expenses and income VAT. The balance holds income minus expenses and
        // expense VAT. The closing stock holds the VAT difference. Last comes the technical totals
        // row "Ein_Aus". With 500 income and 200 expenses, the balance row shows 300.
        aList s = summenZeile(summe, _("USt.E") + QLatin1Char('='), m_l.mwstEingangSumme);
        s.hatEingang = s.hatAusgang = true;
        s.eingang = m_l.einnahmen;
        s.ausgang = m_l.ausgaben;
        m_l.zeilen.push_back(s);
        aList b = summenZeile(saldo, _("USt.A") + QLatin1Char('='), m_l.mwstAusgangSumme);
        b.marke = TKassenMarke::saldo;
        b.hatEingang = true;
        b.eingang = m_l.einnahmen - m_l.ausgaben;
        m_l.zeilen.push_back(b);
        aList e = summenZeile(_("Endbestand"), _("Saldo") + QLatin1Char('='), m_l.mwstEingangSumme - m_l.mwstAusgangSumme);
        e.marke = TKassenMarke::bestand;
        e.hatEingang = true;
        e.eingang = m_l.endbestand();
        m_l.zeilen.push_back(e);
        aList t = summenZeile(QStringLiteral("Ein_Aus"), {}, 0);
        t.hatEingang = t.hatAusgang = true;
        t.eingang = m_l.einnahmen;
        t.ausgang = m_l.ausgaben;
        m_l.zeilen.push_back(t);
    }

    TDBase& m_db;
    // The query is held by reference, so it must outlive the builder; fuelleKassenListe uses both
    // within one expression.
    const TKassenAbfrage& m_a;
    TKassenListe m_l;
    QString m_kassenSpalte;
    QString m_auftragSpalte;
    TZeitraum m_zeitraum;
    bool m_zeigtBrutto = true;
    QString m_storno;
    std::vector<std::pair<double, QString>> m_satzTexte;
};

}  // namespace

bool hatAnfangszeile(TKassenModus modus)
{
    return modus == TKassenModus::Monat || modus == TKassenModus::Tag || modus == TKassenModus::Jahr
           || modus == TKassenModus::Quartal;
}

bool zeigtAuftraege(TKassenModus modus)
{
    const int m = int(modus);
    // Orders are included for modes whose numeric value is at most 4, and for the quarter view.
    return m <= 4 || modus == TKassenModus::Quartal;
}

TKassenListe fuelleKassenListe(TDBase& db, const TKassenAbfrage& abfrage)
{
    // baue moves the list out of the builder, so each builder is used once.
    return TBau(db, abfrage).baue();
}

QStringList kassenSuchFelder(TDBase& db)
{
    QStringList namen;
    db.leseSpaltennamen(QStringLiteral("kasse"), namen);
    return namen;
}

QList<int> kassenTageDesJahres(TDBase& db, int jahr, bool nachZahlungsdatum)
{
    const QVariantList zeitraum{tagesnummerAusDatum(QDate(jahr, 1, 1)), tagesnummerAusDatum(QDate(jahr + 1, 1, 1))};
    QSet<int> tage;
    // The days of the year that have live or cancelled entries (the bin is left out) are read by
    // entry date; nachZahlungsdatum changes only the column used for orders.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT DISTINCT CAST(termin AS INT) AS t FROM kasse WHERE (id <> 0) "
                                                  "AND (IFNULL(papierkorb, 0) <> 1) AND (termin >= ?1) AND (termin < ?2)"),
                                   zeitraum);
         !t->istEnde(); t->naechster())
        tage.insert(t->feldAlsInt("t"));
    const QString spalte = nachZahlungsdatum ? QStringLiteral("bezahltam") : QStringLiteral("termin");
    const TSqlBedingung auftraege = bezahltFilter(db, kZahlartEinstellungen);
    // The two date placeholders come before the condition in the SQL, so zeitraum comes first in
    // the parameters. The set merges days found in both queries before they are sorted ascending.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT DISTINCT CAST(auftrag.%1 AS INT) AS t FROM auftrag "
                                                  "WHERE (auftrag.%1 >= ?) AND (auftrag.%1 < ?) AND %2")
                                       .arg(spalte, auftraege.sql),
                                   zeitraum + auftraege.parameter);
         !t->istEnde(); t->naechster())
        tage.insert(t->feldAlsInt("t"));
    QList<int> sortiert = tage.values();
    std::sort(sortiert.begin(), sortiert.end());
    return sortiert;
}

QList<QPair<int, QString>> zahlungsartenZurAuswahl(TDBase& db)
{
    QList<QPair<int, QString>> arten;
    // Leaves out nid 0 and orders the kinds by nid.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid, text FROM zzahlungsart WHERE nid <> 0 ORDER BY nid"));
         !t->istEnde(); t->naechster())
        arten.append({t->feldAlsInt("nid"), t->feldAlsText("text")});
    return arten;
}

namespace {

struct TSumme {
    int anzahl = 0;
    TCent summe = 0;
};

QVariantList jahresZeitraum(int jahr)
{
    return {tagesnummerAusDatum(QDate(jahr, 1, 1)), tagesnummerAusDatum(QDate(jahr + 1, 1, 1))};
}

// The SQL groups by person and currency, so a person with rows in two currencies gives two result
// rows. Both are converted into the main currency and added up here.
void zaehle(TDBase& db, QHash<qint64, TSumme>& summen, const QString& sql, const QVariantList& werte)
{
    for (auto t = db.oeffneAbfrage(sql, werte); !t->istEnde(); t->naechster()) {
        TSumme& s = summen[t->feldAlsInt64("person")];
        s.anzahl += t->feldAlsInt("anzahl");
        s.summe += inHauptwaehrung(inCent(t->feldAlsFloat("summe")), t->feldAlsInt("waehrung"));
    }
}

// The rows of a person table, each with its sums; without sums only where
// every row is asked for.
QList<TKassenPerson> personenMitSummen(TDBase& db, const QString& sql, const QHash<qint64, TSumme>& summen, bool alle)
{
    QList<TKassenPerson> personen;
    for (auto t = db.oeffneAbfrage(sql); !t->istEnde(); t->naechster()) {
        TKassenPerson p;
        p.id = t->feldAlsInt64("id");
        // Without alle, a person with no rows in the year is skipped. Columns the person query
        // does not select (spaltenIndex < 0) keep their defaults.
        if (!alle && !summen.contains(p.id)) continue;
        p.name = t->feldAlsText("name");
        if (t->spaltenIndex("vorname") >= 0) p.vorname = t->feldAlsText("vorname");
        if (t->spaltenIndex("kundennr") >= 0) p.kundennr = t->feldAlsText("kundennr");
        if (t->spaltenIndex("status") >= 0) p.status = t->feldAlsText("status");
        if (t->spaltenIndex("deaktiv") >= 0) p.deaktiv = t->feldAlsInt("deaktiv") == 1;
        const TSumme s = summen.value(p.id);
        p.anzahl = s.anzahl;
        p.summe = s.summe;
        personen.append(p);
    }
    return personen;
}

}  // namespace

QList<TKassenPerson> kassenKunden(TDBase& db, int jahr)
{
    const QVariantList zeitraum = jahresZeitraum(jahr);
    QHash<qint64, TSumme> summen;
    zaehle(db, summen,
           QStringLiteral("SELECT besitzerindex AS person, waehrung, COUNT(*) AS anzahl, SUM(betrag) AS summe FROM kasse "
                          "WHERE (IFNULL(papierkorb, 0) = 0) AND (neinaus = 0) AND (termin >= ?1) AND (termin < ?2) "
                          "GROUP BY besitzerindex, waehrung"),
           zeitraum);
    // Customer sums also add davonbezahlt of paid orders of every payment kind. The condition
    // comes first in the SQL, so its parameters come before zeitraum.
    const TSqlBedingung bezahlt = bezahltFilter(db, kZahlartAlle);
    zaehle(db, summen,
           QStringLiteral("SELECT besitzerindex AS person, waehrung, COUNT(*) AS anzahl, SUM(davonbezahlt) AS summe FROM auftrag "
                          "WHERE %1 AND (termin >= ?) AND (termin < ?) GROUP BY besitzerindex, waehrung")
               .arg(bezahlt.sql),
           bezahlt.parameter + zeitraum);
    return personenMitSummen(db,
                             QStringLiteral("SELECT id, name, vorname, kundennr, deaktiv, status FROM besitzer "
                                            "WHERE (id <> 0) AND (papierkorb = 0)"),
                             summen, false);
}

QList<TKassenPerson> kassenLieferanten(TDBase& db, int jahr)
{
    QHash<qint64, TSumme> summen;
    // Supplier sums count only live expense entries (neinaus 1).
    zaehle(db, summen,
           QStringLiteral("SELECT lieferantindex AS person, waehrung, COUNT(*) AS anzahl, SUM(betrag) AS summe FROM kasse "
                          "WHERE (IFNULL(papierkorb, 0) = 0) AND (neinaus = 1) AND (termin >= ?1) AND (termin < ?2) "
                          "GROUP BY lieferantindex, waehrung"),
           jahresZeitraum(jahr));
    return personenMitSummen(db, QStringLiteral("SELECT id, name FROM lieferant WHERE (id <> 0) AND (papierkorb = 0)"),
                             summen, false);
}

QList<TKassenPerson> kassenMitarbeiter(TDBase& db, int jahr)
{
    QHash<qint64, TSumme> summen;
    // Staff sums are signed, income minus expenses. Every staff member is listed, including those
    // without entries in the year (alle is true).
    zaehle(db, summen,
           QStringLiteral("SELECT mitarbeiterindex AS person, waehrung, COUNT(*) AS anzahl, "
                          "SUM(CASE WHEN neinaus = 0 THEN betrag ELSE -betrag END) AS summe FROM kasse "
                          "WHERE (IFNULL(papierkorb, 0) = 0) AND (termin >= ?1) AND (termin < ?2) "
                          "GROUP BY mitarbeiterindex, waehrung"),
           jahresZeitraum(jahr));
    return personenMitSummen(db,
                             QStringLiteral("SELECT id, name, vorname FROM mitarbeiter WHERE (id <> 0) AND (papierkorb = 0)"),
                             summen, true);
}
