#include "uStammlistenFueller.h"

#include "besitzerU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDruckFunctions.h"
#include "uTranslate.h"

#include <utility>
#include <vector>

namespace {

using TSpalten = std::vector<std::pair<const char*, const char*>>;  // label, column

// The labels that take one column each, per form.
const TSpalten& einfacheSpalten(int formular)
{
    static const TSpalten kunden = {{"QRLabel3", "Vorname"}, {"QRLabel10", "zusatz"}, {"QRLabel4", "strasse"},
                                    {"QRLabel5", "PLZ"},     {"QRLabel6", "Ort"},     {"QRLabel7", "Telefon"},
                                    {"QRLabel8", "Kundennr"}, {"QRLabel9", "land"},   {"QRLabel11", "debitornr"},
                                    {"QRLabel12", "Email"}};
    static const TSpalten kundenMitPferden = {{"QRLabel2", "besitzer_name"}, {"QRLabel3", "vorname"},
                                              {"QRLabel10", "zusatz"},       {"QRLabel4", "strasse"},
                                              {"QRLabel5", "PLZ"},           {"QRLabel6", "Ort"},
                                              {"QRLabel7", "Telefon"},       {"QRLabel8", "Kundennr"},
                                              {"QRLabel9", "land"}};
    static const TSpalten staelle = {{"QRLabel1", "ID"},  {"QRLabel2", "Name"}, {"QRLabel4", "strasse"},
                                     {"QRLabel5", "PLZ"}, {"QRLabel6", "Ort"},  {"QRLabel7", "land"}};
    static const TSpalten staelleMitPferden = {{"QRLabel1", "stall_ID"}, {"QRLabel2", "stall_name"},
                                               {"QRLabel4", "strasse"},  {"QRLabel5", "PLZ"},
                                               {"QRLabel6", "Ort"},      {"QRLabel7", "land"}};
    static const TSpalten lieferanten = {{"QRLabel1", "ID"},  {"QRLabel2", "Name"}, {"QRLabel4", "strasse"},
                                         {"QRLabel5", "PLZ"}, {"QRLabel6", "Ort"},  {"QRLabel7", "Telefon"}};
    static const TSpalten mitarbeiter = {{"QRLabel1", "ID"},           {"QRLabel2", "Name"},
                                         {"QRLabel3", "Vorname"},      {"QRLabel4", "strasse"},
                                         {"QRLabel5", "plz"},          {"QRLabel6", "ort"},
                                         {"QRLabel7", "telefon"},      {"QRLabel8", "telefonprivat"},
                                         {"QRLabel9", "telefonhandy"}, {"QRLabel10", "fax"}};
    static const TSpalten pferde = {{"QRLabel1", "ID"}, {"QRLabel3", "Alter"}};
    static const TSpalten aufgaben = {{"QRLabel1", "aufgabe"}};
    static const TSpalten keine;
    switch (formular) {
    case 1: return pferde;
    case 2: case 29: return kunden;
    case 30: return kundenMitPferden;
    case 3: return staelle;
    case 31: return staelleMitPferden;
    case 14: return lieferanten;
    case 15: return mitarbeiter;
    case 26: return aufgaben;
    default: return keine;
    }
}

QString n(const char* name)
{
    return QString::fromLatin1(name);
}

// A column of the row; empty when the window's query does not carry it
// (a customised list query must not stop the printout).
QString wert(const TDBTable& t, const char* spalte)
{
    return t.spaltenIndex(spalte) < 0 ? QString() : t.feldAlsText(spalte);
}

QString zahl(const TDBTable& t, const char* spalte)
{
    return t.spaltenIndex(spalte) < 0 ? n("0") : t.feld(spalte);
}

QString deaktivMarke(const TDBTable& t)
{
    return t.spaltenIndex("deaktiv") >= 0 && t.feldAlsInt("deaktiv") == 1 ? n("(d) ") : QString();
}

QString mitLeerzeichen(const QString& a, const QString& b)
{
    return a + QLatin1Char(' ') + b;
}

}  // namespace

bool istStammlistenFormular(int formular)
{
    switch (formular) {
    case 1: case 2: case 3: case 14: case 15: case 26: case 29: case 30: case 31: case 32: return true;
    default: return false;
    }
}

QStringList stammlistenKomponenten(int formular)
{
    QStringList r;
    for (const auto& [label, spalte] : einfacheSpalten(formular)) r << n(label);
    switch (formular) {
    case 1: r << n("QRLabel2") << n("QRLabel4") << n("Memo1"); break;
    case 2: case 29: r << n("QRLabel2"); break;
    case 3: r << n("QRLabel3"); break;
    case 14: r << n("QRLabel3"); break;
    case 26: r << n("QRLabel2"); break;
    case 30: r << n("QRLabel11"); break;
    case 31: r << n("QRLabel3") << n("QRLabel11"); break;
    case 32:
        for (const char* l : {"QRLabel1", "QRLabel2", "QRLabel3", "QRLabel4", "QRLabel6", "QRLabel7", "QRLabel8",
                              "QRLabel20", "QRLabel21"})
            r << n(l);
        break;
    default: break;
    }
    r.sort();
    return r;
}

TStammlistenFueller::TStammlistenFueller(TDBTable* daten, int formular) : m_daten(daten), m_formular(formular) {}

void TStammlistenFueller::seitenAnfang(TReport& r)
{
    // The stable of form 32 heads every page; all its rows carry it.
    if (m_formular == 32 && m_daten && m_daten->zeilenAnzahl() > 0) {
        const int zeile = m_daten->cursor();
        m_daten->geheZuSatz(0);
        fuelleStallKopf(r);
        m_daten->geheZuSatz(zeile);
    }
}

void TStammlistenFueller::datensatz(TReport& r, bool& weitere)
{
    if (m_formular == 32 && m_daten && !m_daten->istEnde() && m_daten->feldAlsInt64("pferd_ID") == 0) {
        // The stable's own row (no horse, or a link to a horse that is gone).
        const bool einzige = m_daten->zeilenAnzahl() == 1;
        m_daten->naechster();
        if (einzige && weitere) {
            setzeLabel(r, n("QRLabel20"), QString());
            setzeLabel(r, n("QRLabel21"), QString());
            return;  // the stable's lines alone, in the header
        }
    }
    weitere = m_daten && !m_daten->istEnde();
    if (!weitere) return;
    fuelleZeile(r);
}

void TStammlistenFueller::fuelleZeile(TReport& r)
{
    TDBTable& t = *m_daten;
    for (const auto& [label, spalte] : einfacheSpalten(m_formular)) setzeLabel(r, n(label), wert(t, spalte));
    switch (m_formular) {
    case 1: {
        setzeLabel(r, n("QRLabel2"), deaktivMarke(t) + wert(t, "Name"));
        const int rasse = zahl(t, "RassenIndex").toInt();
        setzeLabel(r, n("QRLabel4"), rasse == 0 ? n(" ") : holeRasse(rasse));
        leereMemo(r, n("Memo1"));
        fuegeMemoZeileHinzu(r, n("Memo1"), wert(t, "Bemerkung"));
        break;
    }
    case 2: case 29: setzeLabel(r, n("QRLabel2"), deaktivMarke(t) + wert(t, "Name")); break;
    case 3: case 14: setzeLabel(r, n("QRLabel3"), mitLeerzeichen(wert(t, "anrede"), wert(t, "Ansprechpartner"))); break;
    case 26: setzeLabel(r, n("QRLabel2"), t.feldAlsInt("fertig") == 1 ? _("ja") : _("nein")); break;
    case 30: fuelleGruppe(r, "besitzer_ID", ", "); return;
    case 31:
        setzeLabel(r, n("QRLabel3"), mitLeerzeichen(wert(t, "anrede"), wert(t, "ansprechpartner")));
        fuelleGruppe(r, "stall_ID", ", ");
        return;
    case 32: fuellePferdMitBesitzer(r); break;
    default: break;
    }
    t.naechster();
}

// The horse names of the rows of one customer or stable, joined; the set
// then stands on the next group.
void TStammlistenFueller::fuelleGruppe(TReport& r, const char* schluessel, const char* trenner)
{
    TDBTable& t = *m_daten;
    const qint64 gruppe = t.feldAlsInt64(schluessel);
    QStringList namen;
    do {
        const QString name = wert(t, "pferd_name");
        if (!name.isEmpty()) namen << name;  // a customer or stable without horses
        t.naechster();
    } while (!t.istEnde() && t.feldAlsInt64(schluessel) == gruppe);
    setzeLabel(r, n("QRLabel11"), namen.join(QLatin1String(trenner)));
}

void TStammlistenFueller::fuelleStallKopf(TReport& r)
{
    const TDBTable& t = *m_daten;
    setzeLabel(r, n("QRLabel1"), wert(t, "stall_name"));
    setzeLabel(r, n("QRLabel2"), QStringLiteral("(%1)").arg(zahl(t, "stall_ID")));
    setzeLabel(r, n("QRLabel3"), wert(t, "stall_strasse"));
    setzeLabel(r, n("QRLabel4"), mitLeerzeichen(wert(t, "stall_PLZ"), wert(t, "stall_Ort")));
    setzeLabel(r, n("QRLabel6"), wert(t, "stall_land"));
    setzeLabel(r, n("QRLabel7"), wert(t, "stall_Telefon"));
    setzeLabel(r, n("QRLabel8"), mitLeerzeichen(wert(t, "stall_anrede"), wert(t, "ansprechpartner")));
}

void TStammlistenFueller::fuellePferdMitBesitzer(TReport& r)
{
    const TDBTable& t = *m_daten;
    const double naechster = t.spaltenIndex("naechsterbeschlag") < 0 ? 0 : t.feldAlsFloat("naechsterbeschlag");
    setzeLabel(r, n("QRLabel20"), wert(t, "pferd_name") + QStringLiteral(", ") + _("nächster Termin") + QStringLiteral(": ")
                                      + (naechster == 0 ? n("-") : t.feldAlsDatum("naechsterbeschlag")));
    const QString besitzer = wert(t, "besitzer_name");
    setzeLabel(r, n("QRLabel21"),
               besitzer.isEmpty()
                   ? n("-")
                   : QStringLiteral("%1 %2, %3 (%4), %5: %6, %7: %8")
                         .arg(wert(t, "besitzer_anrede"), besitzer, wert(t, "vorname"), wert(t, "kundennr"),
                              _("Telefon"), wert(t, "besitzer_telefon"), _("Tel. mobil"), wert(t, "telefonhandy")));
}
