/*
 * Fills the labels of two print forms from a result set: form 6 lists orders, form 8 invoices. The
 * report calls vorDruck once, seitenAnfang at each page and datensatz for each record. datensatz
 * fills the current record, moves the table on and sets weitere to tell whether a record was
 * printed. Totals in the main currency build up in m_summe and m_bezahlt over the records and are
 * printed only once the data has run out.
 */
#include "uAuftragslistenFueller.h"
#include "uFuellerHilfe.h"

#include "auftragsartU.h"
#include "besitzerU.h"
#include "mitarbeiterU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uKalenderAuswahl.h"
#include "uTranslate.h"

#include <QDate>

namespace {

using fueller::n;

// A date of 0 means no date and prints empty.
QString datumOderLeer(const TDBTable& t, const char* spalte)
{
    return t.feldAlsFloat(spalte) == 0 ? QString() : datumZuText(t.feldAlsFloat(spalte));
}

// An owner index of 0 prints empty.
QString besitzer(TDBase& db, const TDBTable& t)
{
    const int id = t.feldAlsInt("besitzerindex");
    return id == 0 ? QString() : holeBesitzerName(db, id, 2);
}

}  // namespace

// Lists each label of form 6 or form 8 with its meaning; any other form number gets an empty list.
std::vector<TVertragsName> auftragslistenKomponenten(int formular)
{
    if (formular == 6)
        return {{n("QRLabel1"), _("interne Nummer des Auftrags")},
                {n("QRLabel2"), _("Text des Auftrags")},
                {n("QRLabel3"), _("Betrag des Auftrags, netto oder brutto wie im Fenster")},
                {n("QRLabel4"), _("Termin des Auftrags mit Uhrzeit")},
                {n("QRLabel5"), _("Kunde des Auftrags")},
                {n("QRLabel6"), _("Pferde und Termine des Vorgangs")},
                {n("QRLabel7"), _("Auftragsnummer")},
                {n("QRLabel8"), _("Arbeitsdauer des Auftrags")},
                {n("QRLabel9"), _("Sortierkriterium der Liste")},
                {n("QRLabel10"), _("Datum des Ausdrucks")},
                {n("QRLabel11"), _("Währung des Auftrags")},
                {n("QRLabel12"), _("Summe der Beträge")}};
    if (formular == 8)
        return {{n("QRLabel1"), _("interne Nummer des Vorgangs")},
                {n("QRLabel2"), _("Text des Vorgangs")},
                {n("QRLabel3"), _("Rechnungsbetrag, netto oder brutto wie im Fenster")},
                {n("QRLabel4"), _("Rechnungsdatum")},
                {n("QRLabel5"), _("Kunde der Rechnung")},
                {n("QRLabel6"), _("Pferde und Termine des Vorgangs")},
                {n("QRLabel7"), _("Rechnungsnummer")},
                {n("QRLabel8"), _("bezahlter Betrag")},
                {n("QRLabel9"), _("Währung der Rechnung")},
                {n("QRLabel10"), _("Summe der Rechnungsbeträge")},
                {n("QRLabel11"), _("Summe bezahlt")},
                {n("QRLabel12"), _("Summe offen, nur bei Bruttobeträgen")},
                {n("QRLabel13"), _("Sortierkriterium der Liste")},
                {n("QRLabel14"), _("Überschrift mit Monat und Jahr")},
                {n("QRLabel15"), _("Datum der Zahlung")},
                {n("QRLabel16"), _("Mitarbeiter des Vorgangs")},
                {n("QRLabel17"), _("Zahlungsart")}};
    return {};
}

// A trailing word "Asc" or "Desc", in any case, is split off as the direction: "name Desc" gives
// column "name" and descending, "name" alone gives "name" with no direction, and "a b" keeps "a b"
// as the column.
TSortierAngabe teileSortierung(const QString& sortierung)
{
    const QString text = sortierung.trimmed();
    const QString letztes = text.section(QLatin1Char(' '), -1);
    TSortierAngabe s;
    s.spalte = text;
    if (!text.contains(QLatin1Char(' '))) return s;
    s.aufsteigend = letztes.compare(n("Asc"), Qt::CaseInsensitive) == 0;
    s.absteigend = letztes.compare(n("Desc"), Qt::CaseInsensitive) == 0;
    if (s.aufsteigend || s.absteigend) s.spalte = text.section(QLatin1Char(' '), 0, -2).trimmed();
    return s;
}

// For "name Desc" this gives "Sortierkriterium: name, abst.".
QString sortierZeile(const QString& sortierung)
{
    const TSortierAngabe s = teileSortierung(sortierung);
    QString zeile = _("Sortierkriterium") + QStringLiteral(": ") + s.spalte;
    if (s.aufsteigend) zeile += n(", aufst.");
    if (s.absteigend) zeile += n(", abst.");
    return zeile;
}

TAuftragslistenFueller::TAuftragslistenFueller(TDBase& db, TDBTable* daten, const TDruckAnfrage& anfrage, int formular)
    : m_db(db), m_daten(daten), m_anfrage(anfrage), m_formular(formular)
{
}

void TAuftragslistenFueller::vorDruck(TReport& r)
{
    if (m_formular != 8) return;
    // The total labels of form 8 are cleared so they stay empty until datensatz fills them at the
    // end of the data.
    for (const char* l : {"QRLabel10", "QRLabel11", "QRLabel12"}) setzeLabel(r, n(l), QString());
}

void TAuftragslistenFueller::seitenAnfang(TReport& r)
{
    if (m_formular == 6) {
        setzeLabel(r, n("QRLabel9"), sortierZeile(m_anfrage.sortierung));
        // Form 6 prints the working date, or today's date when there is none.
        setzeLabel(r, n("QRLabel10"), _("Datum") + QStringLiteral(": ") + datumZuText(tagesnummerAusDatum(arbeitsdatumOderHeute())));
        return;
    }
    // Every form other than 6 takes the invoice layout.
    setzeLabel(r, n("QRLabel13"), sortierZeile(m_anfrage.sortierung));
    // A whole year (month 0) names the year alone.
    const QString monat = m_anfrage.monat >= 1 && m_anfrage.monat <= 12
                              ? aMonatsNamen[std::size_t(m_anfrage.monat - 1)] + QLatin1Char(' ')
                              : QString();
    setzeLabel(r, n("QRLabel14"), _("Rechnungs-Liste") + QLatin1Char(' ') + monat + QString::number(m_anfrage.jahr));
}

void TAuftragslistenFueller::datensatz(TReport& r, bool& weitere)
{
    // A null table counts as the end of the data.
    weitere = m_daten && !m_daten->istEnde();
    if (!weitere) {
        if (m_formular == 6) {
            setzeLabel(r, n("QRLabel12"), betragZuText(m_summe));
            return;
        }
        setzeLabel(r, n("QRLabel10"), betragZuText(m_summe));
        setzeLabel(r, n("QRLabel11"), betragZuText(m_bezahlt));
        // The open amount is printed only for gross amounts when nabrechnungstyp is 0; otherwise
        // the label stays as vorDruck left it.
        if (m_anfrage.brutto && nabrechnungstyp == 0) setzeLabel(r, n("QRLabel12"), betragZuText(m_summe - m_bezahlt));
        return;
    }
    if (m_formular == 6)
        fuelleAuftrag(r);
    else
        fuelleRechnung(r);
    m_daten->naechster();
}

void TAuftragslistenFueller::fuelleAuftrag(TReport& r)
{
    const TDBTable& t = *m_daten;
    setzeLabel(r, n("QRLabel1"), t.feld("id"));
    setzeLabel(r, n("QRLabel2"), t.feldAlsText("bezeichnung"));
    setzeLabel(r, n("QRLabel7"), t.feldAlsText("auftragsnr"));
    // The duration column may be missing from the result set; a duration of 0 prints a blank.
    const int dauer = t.spaltenIndex("arbeitsdauer") < 0 ? 0 : t.feldAlsInt("arbeitsdauer");
    setzeLabel(r, n("QRLabel8"), dauer == 0 ? n(" ") : QString::number(dauer) + n(" min"));
    TCent betrag = inCent(t.feldAlsFloat(m_anfrage.brutto ? "rechbetrag2" : "rechbetrag"));
    // Orders of the type "Bestellung an Lieferant" count negative, so they lower the total.
    if (holeAuftragstypText(m_db, t.feldAlsInt("auftragstyp")) == n("Bestellung an Lieferant")) betrag = -betrag;
    const int waehrung = t.feldAlsInt("waehrung");
    setzeLabel(r, n("QRLabel3"), betragZuText(betrag));
    // The row shows the amount in its own currency, while the total adds it converted to the main
    // currency.
    m_summe += inHauptwaehrung(betrag, waehrung);
    setzeLabel(r, n("QRLabel11"), waehrungsText(waehrung));
    const double termin = t.feldAlsFloat("termin");
    QString wann = n(" ");
    // A date of 0 prints a blank, and the time is added only when it is not 0.
    if (termin != 0) {
        wann = datumZuText(termin);
        if (t.feldAlsFloat("uhrzeit") != 0) wann += QLatin1Char(' ') + zeitZuText(t.feldAlsFloat("uhrzeit"));
    }
    setzeLabel(r, n("QRLabel4"), wann);
    setzeLabel(r, n("QRLabel5"), besitzer(m_db, t));
    setzeLabel(r, n("QRLabel6"), holePferdeTermineVonAuftrag(m_db, t.feldAlsInt("id")));
}

void TAuftragslistenFueller::fuelleRechnung(TReport& r)
{
    const TDBTable& t = *m_daten;
    // Gross amounts are used only when they are requested and nabrechnungstyp is 0.
    const bool brutto = m_anfrage.brutto && nabrechnungstyp == 0;
    setzeLabel(r, n("QRLabel1"), t.feld("id"));
    setzeLabel(r, n("QRLabel2"), t.feldAlsText("bezeichnung"));
    setzeLabel(r, n("QRLabel7"), t.feldAlsText("rechnungsnr"));
    const double satz = t.feldAlsFloat("mwst");
    const TCent betrag = rundeKassenbetrag(inCent(t.feldAlsFloat(brutto ? "rechbetrag2" : "rechbetrag")));
    const int waehrung = t.feldAlsInt("waehrung");
    setzeLabel(r, n("QRLabel3"), betragZuText(betrag));
    m_summe += inHauptwaehrung(betrag, waehrung);
    double bezahlt = t.feldAlsFloat("davonbezahlt");
    // When nabrechnungstyp is 0 and the rate is not 0, the paid amount is scaled by the rate
    // whatever brutto says: 100 at 19 becomes 119.
    if (nabrechnungstyp == 0 && satz != 0) bezahlt *= 1 + satz / 100;
    setzeLabel(r, n("QRLabel8"), betragZuText(inCent(bezahlt)));
    m_bezahlt += inHauptwaehrung(inCent(bezahlt), waehrung);
    setzeLabel(r, n("QRLabel9"), waehrungsText(waehrung));
    setzeLabel(r, n("QRLabel17"), holeZahlungsartTextAusPuffer(t.feldAlsInt("bezahltwie")));
    setzeLabel(r, n("QRLabel15"), datumOderLeer(t, "bezahltam"));
    setzeLabel(r, n("QRLabel4"), datumOderLeer(t, "abgerechnetam"));
    setzeLabel(r, n("QRLabel5"), besitzer(m_db, t));
    const int mitarbeiter = t.feldAlsInt("mitarbeiterindex");
    // A staff index of 0 prints empty.
    setzeLabel(r, n("QRLabel16"), mitarbeiter == 0 ? QString() : holeMitarbeiterName(m_db, mitarbeiter));
    setzeLabel(r, n("QRLabel6"), holePferdeTermineVonAuftrag(m_db, t.feldAlsInt("id")));
}
