/*
 * Answers, for a template name or a form number, which components the program fills when printing
 * and what it writes into each: the contract the designer consults before a component is deleted
 * or renamed. List forms take their contract from their fillers' own lists, chosen by form number;
 * invoices, receipts, dunning letters, the dunning list, the cash book and serial letters have
 * their lists here, chosen by the lower-cased template name. Names are compared without regard to
 * case throughout, and an unknown template gets an empty contract, so none of its components is
 * guarded.
 */
#include "uVorlagenVertrag.h"

#include "uAuftragslistenFueller.h"
#include "uDruckFunctions.h"
#include "uHufprotokollFueller.h"
#include "uKatalogListenFueller.h"
#include "uStammlistenFueller.h"
#include "uTerminFueller.h"
#include "uTranslate.h"

namespace {

using TVertrag = std::vector<TVertragsName>;

void fuegeAn(TVertrag& v, const TVertrag& mehr)
{
    // Appends in order without removing duplicates; vertragsVerwendung reports the first entry of
    // a name.
    v.insert(v.end(), mehr.begin(), mehr.end());
}

// The company footer (fuelleFirmenFuss); the invoice prints its return line
// over the company line of qrLabel116.
TVertrag firmenFuss(const QString& label116)
{
    // Eighteen entries, qrLabel109 to qrLabel126; only the use of qrLabel116 varies with the
    // document, and qrLabel113 and qrLabel117 both carry the company name.
    return {{QStringLiteral("qrLabel109"), _("Telefon der Firma")},
            {QStringLiteral("qrLabel110"), _("Fax der Firma")},
            {QStringLiteral("qrLabel111"), _("Mobiltelefon der Firma")},
            {QStringLiteral("qrLabel112"), _("E-Mail-Adresse der Firma")},
            {QStringLiteral("qrLabel113"), _("Firmenbezeichnung und Name")},
            {QStringLiteral("qrLabel114"), _("Straße, PLZ und Ort der Firma")},
            {QStringLiteral("qrLabel115"), _("erste Bankverbindung der Firma")},
            {QStringLiteral("qrLabel116"), label116},
            {QStringLiteral("qrLabel117"), _("Firmenbezeichnung und Name")},
            {QStringLiteral("qrLabel118"), _("USt-Identifikationsnummer der Firma")},
            {QStringLiteral("qrLabel119"), _("zweite Bankverbindung der Firma")},
            {QStringLiteral("qrLabel120"), _("Steuernummer der Firma")},
            {QStringLiteral("qrLabel121"), _("Bankleitzahl der Firma")},
            {QStringLiteral("qrLabel122"), _("Bank der Firma")},
            {QStringLiteral("qrLabel123"), _("IBAN der Firma")},
            {QStringLiteral("qrLabel124"), _("BIC der Firma")},
            {QStringLiteral("qrLabel125"), _("Kontonummer der Firma")},
            {QStringLiteral("qrLabel126"), _("Internetseite der Firma")}};
}

TVertrag rechnung()
{
    // The invoice's own components; vorlagenVertrag hands this contract to all four invoice-like
    // templates, and the company footer is appended after the list.
    TVertrag v = {
        {QStringLiteral("qrLogo"), _("Logo der Firma")},
        {QStringLiteral("qrMemo1"), _("Anschrift des Empfängers")},
        {QStringLiteral("qrLabel52"), _("Belegart und Nummer als Überschrift")},
        {QStringLiteral("qrLabel127"), _("Infozeile oder Lieferdatum")},
        {QStringLiteral("qrLabel53"), _("Beschriftung des Datums")},
        {QStringLiteral("qrLabel54"), _("Beschriftung der Belegnummer")},
        {QStringLiteral("qrLabel55"), _("Beschriftung der Kundennummer")},
        {QStringLiteral("QRLabel27"), _("Rechnungsdatum")},
        {QStringLiteral("QRLabel13"), _("Rechnungs- oder Vorgangsnummer")},
        {QStringLiteral("QRLabel12"), _("Kundennummer")},
        {QStringLiteral("qrLabel39"), _("Leistungsdatum")},
        {QStringLiteral("qrLabel40"), _("Auftragsnummer")},
        {QStringLiteral("lblSeite"), _("Seitenzahl im Beleg")},
        {QStringLiteral("qrLabel31"), _("Hinweis auf die Fortsetzung")},
        {QStringLiteral("lblUebertragKopf"), _("Übertrag oben auf der Folgeseite")},
        {QStringLiteral("qrLabel32"), _("Spaltenüberschrift Einzelpreis")},
        {QStringLiteral("qrLabel33"), _("Spaltenüberschrift Gesamtpreis")},
        {QStringLiteral("qrLabel34"), _("Spaltenüberschrift \"inkl.\" MwSt")},
        {QStringLiteral("QRLabel16"), _("Pferd über seinen Positionen")},
        {QStringLiteral("QRLabel18"), _("Datum über den Positionen eines Pferdes")},
        {QStringLiteral("qrLabel45"), _("Nummer der Position")},
        {QStringLiteral("QRLabel5"), _("Text der Position")},
        {QStringLiteral("QRLabel6"), _("Art der Position")},
        {QStringLiteral("QRLabel7"), _("Anzahl der Position")},
        {QStringLiteral("QRLabel8"), _("Einzelpreis der Position")},
        {QStringLiteral("QRLabel9"), _("Gesamtpreis der Position; ihr Band zählt die Positionen je Seite")},
        {QStringLiteral("qrLabel37"), _("Währung der Position")},
        {QStringLiteral("QRLabel10"), _("MwSt-Satz der Position")},
        {QStringLiteral("qrMemo2"), _("Summenblock: Bezeichnungen")},
        {QStringLiteral("qrMemo3"), _("Summenblock: Beträge")},
        {QStringLiteral("qrMemo4"), _("Summenblock: Währungen")},
        {QStringLiteral("lblZahlungsbedingungen"), _("Beschriftung der Zahlungsbedingung")},
        {QStringLiteral("lblZahlungspflichtig"), _("Beschriftung des Zahlungspflichtigen")},
        {QStringLiteral("lblRechnungsbetrag"), _("Beschriftung des Rechnungsbetrags")},
        {QStringLiteral("qrMemo5"), _("Zahlungspflichtiger im Zahlungsblock")},
        {QStringLiteral("qrLabel128"), _("Rechnungsbetrag im Zahlungsblock")},
        {QStringLiteral("qrLabel35"), _("Währung")},
        {QStringLiteral("qrLabel36"), _("Währung")},
        {QStringLiteral("qrLabel38"), _("Zahlungsbedingung oder Storno-Hinweis")},
        {QStringLiteral("qrLabel43"), _("Skonto-Hinweis")},
        {QStringLiteral("qrLabel44"), _("Skonto-Hinweis")},
        {QStringLiteral("qRTF2"), _("Hufprotokoll der Pferde")},
        {QStringLiteral("qrRTF1"), _("Bemerkung zur Zahlungsbedingung")},
        {QStringLiteral("qrRechteckOPs"), _("Rahmen um die offenen Rechnungen")},
        {QStringLiteral("qrLabel46"), _("Überschrift der offenen Rechnungen")},
        {QStringLiteral("qrLabel47"), _("Liste der offenen Rechnungen")},
        {QStringLiteral("lblUebertrag"), _("Übertrag unten auf der Seite")},
        {QStringLiteral("lblBitteWenden"), _("\"bitte wenden!\" auf einer Seite, nach der der Beleg weitergeht")},
        {QStringLiteral("qrLabelX"), _("interne Nummer des Vorgangs")},
    };
    // On the invoice qrLabel116 holds the return line above the recipient's address.
    fuegeAn(v, firmenFuss(_("Rücksendezeile über der Anschrift")));
    return v;
}

TVertrag mahnung()
{
    // The dunning letter addresses the customer through four single labels rather than one address
    // memo.
    TVertrag v = {
        {QStringLiteral("qrLogo"), _("Logo der Firma")},
        {QStringLiteral("QRLabel1"), _("Briefanrede des Kunden")},
        {QStringLiteral("QRLabel2"), _("Name des Kunden")},
        {QStringLiteral("QRLabel3"), _("Straße des Kunden")},
        {QStringLiteral("QRLabel4"), _("PLZ und Ort des Kunden")},
        {QStringLiteral("lblKundenNr"), _("Beschriftung der Kundennummer")},
        {QStringLiteral("lblRechnungsNr"), _("Beschriftung der Rechnungsnummer")},
        {QStringLiteral("QRLabel12"), _("Kundennummer")},
        {QStringLiteral("QRLabel13"), _("Rechnungsnummer")},
        {QStringLiteral("QRLabel27"), _("Rechnungsdatum")},
        {QStringLiteral("QRLabel21"), _("Datum der Mahnung")},
        {QStringLiteral("QRLabel24"), _("Überschrift der Mahnstufe")},
        {QStringLiteral("QRLabel19"), _("Anredezeile des Briefs")},
        {QStringLiteral("qrRTF1"), _("Brieftext der Mahnstufe")},
        {QStringLiteral("QRLabel11"), _("Nettobetrag")},
        {QStringLiteral("QRLabel20"), _("Beschriftung der MwSt mit ihren Sätzen")},
        {QStringLiteral("QRLabel14"), _("MwSt-Betrag")},
        {QStringLiteral("QRLabel15"), _("Bruttobetrag")},
        {QStringLiteral("QRLabel25"), _("Mahngebühr")},
        {QStringLiteral("QRLabel28"), _("Bruttobetrag mit Gebühr")},
        {QStringLiteral("QRLabel22"), _("bereits bezahlt")},
        {QStringLiteral("QRLabel17"), _("noch offener Betrag")},
        {QStringLiteral("QRLabel23"), _("offener Betrag in der zweiten Währung")},
        {QStringLiteral("QRLabel18"), _("Zahlungsfrist")},
        {QStringLiteral("QRLabel16"), _("Pferde und Termine des Vorgangs")},
        {QStringLiteral("lblBitteWenden"), _("\"bitte wenden!\" auf einer Seite, nach der der Beleg weitergeht")},
    };
    // Here qrLabel116 carries the company name, so the dunning contract names it in three footer
    // labels together with qrLabel113 and qrLabel117.
    fuegeAn(v, firmenFuss(_("Firmenbezeichnung und Name")));
    return v;
}

// A serial letter (forms 27 and 28): the first layout prints the letter as
// the template formats it, the second as plain text; the bank lines are the
// letter's own business.
TVertrag brief(bool alsText)
{
    // alsText picks the component pair: qrMemo1 and qRTF3 for the formatted letter, qrMemo5 and
    // qrMemo2 for plain text; the other three names are shared by both layouts.
    TVertrag v = {
        {QStringLiteral("qrLogo"), _("Logo der Firma")},
        {alsText ? QStringLiteral("qrMemo5") : QStringLiteral("qrMemo1"), _("Anschrift des Empfängers")},
        {QStringLiteral("QRLabel12"), _("Kundennummer")},
        {QStringLiteral("QRLabel21"), _("Datum des Briefs")},
        {alsText ? QStringLiteral("qrMemo2") : QStringLiteral("qRTF3"), _("Text des Briefs an diesen Empfänger")},
    };
    // Of the eighteen footer entries only qrLabel115 and qrLabel119 are dropped, so a letter
    // contract holds 5 + 16 = 21 names.
    for (const TVertragsName& e : firmenFuss(_("Rücksendezeile über der Anschrift")))
        if (e.name != QLatin1String("qrLabel115") && e.name != QLatin1String("qrLabel119")) v.push_back(e);
    return v;
}

TVertrag mahnliste()
{
    // The dunning list's column and sum labels, listed in column order rather than by label
    // number.
    return {{QStringLiteral("QRLabel16"), _("Hinweis \"Brutto\" und Zahl der Rechnungen")},
            {QStringLiteral("QRLabel17"), _("Sortierung und Filter der Liste")},
            {QStringLiteral("QRLabel7"), _("Spalte Rechnungsnummer")},
            {QStringLiteral("QRLabel4"), _("Spalte abgerechnet am")},
            {QStringLiteral("QRLabel5"), _("Spalte Kunde")},
            {QStringLiteral("QRLabel6"), _("Spalte fällig")},
            {QStringLiteral("QRLabel10"), _("Spalte Tage")},
            {QStringLiteral("QRLabel11"), _("Spalte Mahnstufe")},
            {QStringLiteral("QRLabel12"), _("Spalte Datum der 1. Mahnung")},
            {QStringLiteral("QRLabel13"), _("Spalte Datum der 2. Mahnung")},
            {QStringLiteral("QRLabel14"), _("Spalte Datum der 3. Mahnung")},
            {QStringLiteral("QRLabel15"), _("Spalte Datum der 4. Mahnung")},
            {QStringLiteral("QRLabel3"), _("Spalte Betrag")},
            {QStringLiteral("QRLabel2"), _("Spalte Betrag mit Gebühr")},
            {QStringLiteral("QRLabel8"), _("Spalte bezahlt")},
            {QStringLiteral("QRLabel1"), _("Spalte offen")},
            {QStringLiteral("QRLabel9"), _("Spalte Währung")},
            {QStringLiteral("QRLabel20"), _("Summe der Beträge")},
            {QStringLiteral("QRLabel21"), _("Summe mit Gebühren")},
            {QStringLiteral("QRLabel22"), _("Summe bezahlt")},
            {QStringLiteral("QRLabel23"), _("Summe offen")}};
}

TVertrag kassenbuch()
{
    // The five labels noted as emptied before printing are part of the contract as well, so
    // deleting or renaming them also asks first.
    return {{QStringLiteral("QRLabel21"), _("Zeitraum oder Person der Liste")},
            {QStringLiteral("QRLabel7"), _("Beschriftung des Anfangsbestands")},
            {QStringLiteral("QRLabel8"), _("Anfangsbestand")},
            {QStringLiteral("QRLabel10"), _("Währung des Anfangsbestands")},
            {QStringLiteral("QRLabel1"), _("Spalte Datum")},
            {QStringLiteral("QRLabel27"), _("Spalte Belegnummer")},
            {QStringLiteral("QRLabel2"), _("Spalte Text")},
            {QStringLiteral("QRLabel3"), _("Spalte Einnahme")},
            {QStringLiteral("QRLabel4"), _("Spalte Ausgabe")},
            {QStringLiteral("qrLabel31"), _("Spalte MwSt-Satz")},
            {QStringLiteral("qrLabel32"), _("Spalte MwSt-Betrag")},
            {QStringLiteral("QRLabel5"), _("Spalte Währung")},
            {QStringLiteral("QRLabel30"), _("Spalte bezahlt am und Zahlungsart")},
            {QStringLiteral("QRLabel28"), _("Spalte Person")},
            {QStringLiteral("QRLabel22"), _("Beschriftung der Summe")},
            {QStringLiteral("QRLabel16"), _("Saldo")},
            {QStringLiteral("QRLabel23"), _("Summe der Einnahmen")},
            {QStringLiteral("QRLabel24"), _("Summe der Ausgaben")},
            {QStringLiteral("QRLabel25"), _("Währung der Summen")},
            {QStringLiteral("QRLabel26"), _("Differenz der Einnahmen und Ausgaben")},
            {QStringLiteral("QRLabel12"), _("Beschriftung des Endbestands")},
            {QStringLiteral("QRLabel13"), _("Endbestand")},
            {QStringLiteral("QRLabel15"), _("Währung des Endbestands")},
            {QStringLiteral("qrLabel33"), _("Summe der MwSt der Einnahmen")},
            {QStringLiteral("qrLabel34"), _("Summe der MwSt der Ausgaben")},
            {QStringLiteral("qrLabel35"), _("Saldo der MwSt")},
            {QStringLiteral("qrMemo2"), _("MwSt-Sätze")},
            {QStringLiteral("qrMemo3"), _("MwSt-Summe je Satz")},
            {QStringLiteral("QRLabel6"), _("vor dem Druck geleert")},
            {QStringLiteral("QRLabel9"), _("vor dem Druck geleert")},
            {QStringLiteral("QRLabel11"), _("vor dem Druck geleert")},
            {QStringLiteral("QRLabel14"), _("vor dem Druck geleert")},
            {QStringLiteral("QRLabel29"), _("vor dem Druck geleert")}};
}

TVertrag quittung()
{
    // Contract of lstQuittung and lstQuittungA5; lstQuittungVorg gets the invoice contract
    // instead.
    return {{QStringLiteral("qrLogo"), _("Logo der Firma")},
            {QStringLiteral("qrMemo1"), _("Anschrift des Zahlenden oder Empfängers")},
            {QStringLiteral("QRLabel5"), _("Text der Quittung")},
            {QStringLiteral("QRLabel6"), _("Beleg- oder Rechnungsnummer")},
            {QStringLiteral("QRLabel8"), _("Datum der Zahlung")},
            {QStringLiteral("QRLabel10"), _("Pferde der Zahlung")},
            {QStringLiteral("QRLabel7"), _("Nettobetrag")},
            {QStringLiteral("QRLabel12"), _("MwSt-Satz")},
            {QStringLiteral("QRLabel11"), _("MwSt-Betrag")},
            {QStringLiteral("QRLabel9"), _("Bruttobetrag")},
            {QStringLiteral("qrLabel37"), _("Währung")},
            {QStringLiteral("qrLabel35"), _("vor dem Druck geleert")},
            {QStringLiteral("qrBox"), _("Rahmen der Teilzahlung, ohne sie weggelassen")},
            {QStringLiteral("QRLabel13"), _("Beschriftung der Teilzahlung, ohne sie weggelassen")},
            {QStringLiteral("QRLabel14"), _("bezahlter Teilbetrag")}};
}

// The list forms: each filler names the components it writes.
const std::vector<int> kListenFormulare = {1, 2, 3, 6, 8, 11, 12, 13, 14, 15, 16, 17, 23, 24, 26, 29, 30, 31, 32};

// Checks run in this order and the first that claims the number decides; a number none of them
// claims ends in terminKomponenten, which returns an empty list for anything but 23 and 24.
TVertrag listenKomponenten(int formular)
{
    if (istStammlistenFormular(formular)) return stammlistenKomponenten(formular);
    if (formular == 6 || formular == 8) return auftragslistenKomponenten(formular);
    if (istKatalogListenFormular(formular)) return katalogListenKomponenten(formular);
    if (istHufprotokollFormular(formular)) return hufprotokollKomponenten(formular);
    return terminKomponenten(formular);
}

TVertrag listenVertrag(const QString& name)
{
    // Form numbers become template names and are compared ignoring case, so the lower-cased name
    // from vorlagenVertrag still matches; the first matching form decides.
    for (int f : kListenFormulare)
        if (vorlagenName(f).compare(name, Qt::CaseInsensitive) == 0) return listenKomponenten(f);
    // No list form of that name, or one whose filler names no components: empty, and the caller
    // tries the fixed document names next.
    return {};
}

}  // namespace

std::vector<TVertragsName> vorlagenVertrag(const QString& vorlagenName)
{
    // Lower-casing once lets the comparisons below use lower-case literals, e.g. "lstRechnung_Mac"
    // becomes "lstrechnung_mac" and gets the invoice contract.
    const QString n = vorlagenName.toLower();
    // List forms are tried first; only a name that yields no list contract reaches the fixed names
    // below.
    if (TVertrag liste = listenVertrag(n); !liste.empty()) return liste;
    // Four templates share the invoice contract, the receipt of a transaction among them.
    if (n == QLatin1String("lstrechnung") || n == QLatin1String("lstrechnung2") || n == QLatin1String("lstrechnung_mac")
        || n == QLatin1String("lstquittungvorg"))
        return rechnung();
    if (n == QLatin1String("lstmahnung") || n == QLatin1String("lstmahnung_mac")) return mahnung();
    if (n == QLatin1String("lstmahnliste")) return mahnliste();
    if (n == QLatin1String("lstbrief")) return brief(false);
    if (n == QLatin1String("lstbrief2")) return brief(true);
    if (n == QLatin1String("lstkassenbuch")) return kassenbuch();
    // Both receipt templates share one contract.
    if (n == QLatin1String("lstquittung") || n == QLatin1String("lstquittunga5")) return quittung();
    // Any other name has no contract, and darfVerlieren then removes or renames its components
    // without asking.
    return {};
}

std::vector<TVertragsName> vertragDesFormulars(int formular)
{
    // Form number to template name, then the same lookup as for a name.
    return vorlagenVertrag(vorlagenName(formular));
}

QStringList vertragsVorlagen()
{
    // The twelve fixed names here are the same twelve vorlagenVertrag recognises, written in mixed
    // case; every lookup ignores case.
    QStringList r = {QStringLiteral("lstRechnung"),   QStringLiteral("lstRechnung2"), QStringLiteral("lstRechnung_Mac"),
                     QStringLiteral("lstQuittungVorg"), QStringLiteral("lstKassenbuch"), QStringLiteral("lstQuittung"),
                     QStringLiteral("lstQuittungA5"), QStringLiteral("lstMahnung"),    QStringLiteral("lstMahnung_Mac"), QStringLiteral("lstMahnliste"),
                     QStringLiteral("lstBrief"),      QStringLiteral("lstBrief2")};
    // The nineteen list forms follow, so the result holds 31 names with the fixed documents first.
    for (int f : kListenFormulare) r << vorlagenName(f);
    return r;
}

QString vertragsVerwendung(const std::vector<TVertragsName>& vertrag, const QString& komponente)
{
    // Linear search with the first case-insensitive match winning; an unknown component or empty
    // contract gives an empty string, which darfVerlieren and fuegeKomponenteHinzu read as not
    // written by any filler.
    for (const TVertragsName& e : vertrag)
        if (e.name.compare(komponente, Qt::CaseInsensitive) == 0) return e.verwendung;
    return {};
}
