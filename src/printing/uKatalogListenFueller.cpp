/*
 * Fills the three catalogue lists as a report event handler, one record per row of the asking
 * window's query. datensatz writes the current row for the form's kind and then moves the cursor
 * on; for the article list, seitenAnfang also prints the sort order at every page start. Prices
 * are read from the column picked by preisSpalte for the request's price level and currency, and
 * preisInArt turns them net or gross with the row's VAT rate. Group prices are built from the
 * group's members, one VAT rate at a time. katalogListenKomponenten documents the labels each form
 * fills and must match the fill methods.
 */
#include "uKatalogListenFueller.h"
#include "uFuellerHilfe.h"

#include "katalogU.h"
#include "leistgruppeU.h"
#include "preisU.h"
#include "uAuftragslistenFueller.h"
#include "uDB.h"
#include "uDruckFunctions.h"
#include "uFarben.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <vector>

namespace {

using fueller::n;

// A column of the row; empty when the window's query does not carry it.
using fueller::wert;

// A missing column reads as 0, which the price labels treat as "no price".
double zahl(const TDBTable& t, const QString& spalte)
{
    return t.spaltenIndex(spalte) < 0 ? 0.0 : t.feldAlsFloat(spalte);
}

// A non-zero Hauptwaehrung selects the euro price columns, both in preisSpalte and for the
// purchase price.
bool euro()
{
    return Hauptwaehrung != 0;
}

}  // namespace

bool istKatalogListenFormular(int formular)
{
    return formular == 11 || formular == 12 || formular == 13;
}

std::vector<TVertragsName> katalogListenKomponenten(int formular)
{
    switch (formular) {
    case 11:
        return {{n("QRLabel1"), _("interne Nummer der Leistung")},
                {n("QRLabel2"), _("Bezeichnung der Leistung")},
                {n("QRLabel3"), _("Arbeitsdauer der Leistung")},
                {n("QRLabel4"), _("Preis der Leistung in der Preisstufe des Fensters, mit Währung")},
                {n("QRLabel5"), _("Bemerkung zur Leistung")},
                {n("QRLabel7"), _("Nummer der Leistung")}};
    case 12:
        return {{n("QRLabel1"), _("Nummer des Artikels")},
                {n("QRLabel2"), _("Bezeichnung des Artikels")},
                {n("QRLabel3"), _("Zusatz des Artikels")},
                {n("QRLabel4"), _("Einkaufspreis des Artikels")},
                {n("QRLabel5"), _("Verkaufspreis in der Preisstufe des Fensters")},
                {n("QRLabel6"), _("Lagernummer des Artikels")},
                {n("QRLabel7"), _("Lagerbestand, rot, sobald er den Mindestbestand erreicht")},
                {n("QRLabel8"), _("Mindestbestand, rot wie der Lagerbestand")},
                {n("QRLabel9"), _("Lieferant des Artikels")},
                {n("QRLabel10"), _("Währung der Preise")},
                {n("QRLabel13"), _("Sortierkriterium der Liste")}};
    case 13:
        return {{n("QRLabel1"), _("interne Nummer der Gruppe")},
                {n("QRLabel2"), _("Bezeichnung der Gruppe")},
                {n("QRLabel3"), _("Arbeitsdauer der Gruppe")},
                {n("QRLabel4"), _("Preis der Gruppe in der Preisstufe des Fensters, mit Währung")},
                {n("QRLabel5"), _("Bemerkung zur Gruppe")},
                {n("QRLabel6"), _("Leistungen und Artikel der Gruppe mit ihrer Anzahl")},
                {n("QRLabel7"), _("Nummer der Gruppe")}};
    // Any other form number has no contract and gets an empty list.
    default: return {};
    }
}

// The database and the request are held by reference and the query by pointer, none of them owned,
// so all must outlive the filler.
TKatalogListenFueller::TKatalogListenFueller(TDBase& db, TDBTable* daten, const TDruckAnfrage& anfrage, int formular)
    : m_db(db), m_daten(daten), m_anfrage(anfrage), m_formular(formular)
{
}

void TKatalogListenFueller::seitenAnfang(TReport& r)
{
    if (m_formular == 12) setzeLabel(r, n("QRLabel13"), sortierZeile(m_anfrage.sortierung));
}

void TKatalogListenFueller::datensatz(TReport& r, bool& weitere)
{
    weitere = m_daten && !m_daten->istEnde();
    if (!weitere) return;
    switch (m_formular) {
    case 11: fuelleLeistung(r); break;
    case 12: fuelleArtikel(r); break;
    // Form 13, and any other number that reaches here, is filled as a group.
    default: fuelleGruppe(r); break;
    }
    m_daten->naechster();
}

void TKatalogListenFueller::fuelleLeistung(TReport& r)
{
    const TDBTable& t = *m_daten;
    setzeLabel(r, n("QRLabel1"), wert(t, "id"));
    setzeLabel(r, n("QRLabel7"), wert(t, "nr"));
    setzeLabel(r, n("QRLabel2"), wert(t, "bezeichnung"));
    // The working time is cut to whole minutes, so 45.7 prints "45 min".
    setzeLabel(r, n("QRLabel3"), QString::number(int(zahl(t, n("arbeitsdauer")))) + QLatin1Char(' ') + _("min"));
    const double preis = zahl(t, preisSpalte(TKatalog::Leistung, gueltigePreisstufe(m_anfrage.preisStufe), euro()));
    // A price of 0 leaves the label empty rather than printing "0,00 €".
    setzeLabel(r, n("QRLabel4"),
               preis == 0 ? QString()
                          : betragZuText(preisInArt(preis, zahl(t, n("mwst")), m_anfrage.brutto)) + QLatin1Char(' ')
                                + sWaehrungText);
    setzeLabel(r, n("QRLabel5"), wert(t, "bemerkung"));
}

void TKatalogListenFueller::fuelleArtikel(TReport& r)
{
    const TDBTable& t = *m_daten;
    setzeLabel(r, n("QRLabel1"), wert(t, "nr"));
    setzeLabel(r, n("QRLabel2"), wert(t, "bezeichnung"));
    setzeLabel(r, n("QRLabel3"), wert(t, "zusatz"));
    setzeLabel(r, n("QRLabel9"), wert(t, "lieferantname"));
    const double satz = zahl(t, n("mwst"));
    const double einkauf = zahl(t, euro() ? n("ekpreiseuro") : n("ekpreis"));
    const double verkauf = zahl(t, preisSpalte(TKatalog::Artikel, gueltigePreisstufe(m_anfrage.preisStufe), euro()));
    setzeLabel(r, n("QRLabel4"), einkauf == 0 ? QString() : betragZuText(preisInArt(einkauf, satz, m_anfrage.brutto)));
    // A missing sales price prints a single space, while a missing purchase price leaves its label
    // empty.
    setzeLabel(r, n("QRLabel5"), verkauf == 0 ? n(" ") : betragZuText(preisInArt(verkauf, satz, m_anfrage.brutto)));
    setzeLabel(r, n("QRLabel10"), sWaehrungText);
    setzeLabel(r, n("QRLabel6"), wert(t, "lagernr"));
    const int minimum = int(zahl(t, n("mindestmenge")));
    const double bestand = zahl(t, n("lagerbestand"));
    // Red needs a positive minimum at or above the stock. With minimum 5, a stock of 5 prints red
    // and a stock of 5.5 black. A minimum of 0 never turns red. The minimum is cut to a whole
    // number first.
    const qint64 farbe = minimum > 0 && minimum >= bestand ? clRed : clBlack;
    setzeLabelFarbe(r, n("QRLabel7"), zahlZuText(bestand), farbe);
    setzeLabelFarbe(r, n("QRLabel8"), QString::number(minimum), farbe);
}

// A group: its members as "(<count> x <text>, …)", their working time and
// their price at the level, each rate converted on its own.
void TKatalogListenFueller::fuelleGruppe(TReport& r)
{
    const TDBTable& t = *m_daten;
    const qint64 id = t.feldAlsInt64("id");
    const int stufe = gueltigePreisstufe(m_anfrage.preisStufe);
    setzeLabel(r, n("QRLabel1"), wert(t, "id"));
    setzeLabel(r, n("QRLabel7"), wert(t, "nr"));
    setzeLabel(r, n("QRLabel2"), wert(t, "bezeichnung"));
    QStringList glieder;
    // Each member prints its count and text, for example "(2 x Hufeisen, 1 x Beschlag)". A group
    // without members leaves the label empty.
    for (const TGruppenGlied& g : holeGruppenGlieder(m_db, id, stufe))
        glieder << betragZuText(g.anzahl) + QStringLiteral(" x ") + g.text;
    setzeLabel(r, n("QRLabel6"), glieder.isEmpty() ? QString() : QLatin1Char('(') + glieder.join(n(", ")) + QLatin1Char(')'));
    double preis = 0;
    int minuten = 0;
    // Each VAT rate's share is turned net or gross with its own rate before adding, so mixed rates
    // give the right gross sum. A group with no entries prints "0 min" and a zero price.
    for (const TGruppenPreis& p : berechneGruppenPreiseJeSatz(m_db, id, stufe)) {
        preis += preisInArt(euro() ? p.preisEuro : p.preis, p.mwst, m_anfrage.brutto);
        minuten += p.arbeitsdauer;
    }
    setzeLabel(r, n("QRLabel3"), QString::number(minuten) + QLatin1Char(' ') + _("min"));
    setzeLabel(r, n("QRLabel4"), betragZuText(preis) + QLatin1Char(' ') + sWaehrungText);
    setzeLabel(r, n("QRLabel5"), wert(t, "bemerkung"));
}
