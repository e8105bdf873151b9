/*
 * Fills the master-data lists: horses (1), customers (2, 29, 30), stables (3, 31, 32), suppliers
 * (14), employees (15) and tasks (26). einfacheSpalten pairs each plain label with its column.
 * stammlistenKomponenten lists those labels together with the computed ones and their purpose,
 * which are the names a template of the form must carry. The report drives TStammlistenFueller
 * through seitenAnfang on each page and datensatz on each record, and datensatz hands the work to
 * fuelleZeile. The table cursor is the shared state: each record moves it on one row, except forms
 * 30 and 31, which consume a whole group of rows. Form 32 prints its stable in the page header
 * from row 0.
 */
#include "uStammlistenFueller.h"
#include "uFuellerHilfe.h"

#include "besitzerU.h"
#include "pferdListeU.h"
#include "pferdU.h"
#include "uFormat.h"
#include "uKalenderAuswahl.h"
#include "uUhr.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDruckFunctions.h"
#include "uTranslate.h"

#include <utility>
#include <vector>

namespace {

// The labels that take one column each, per form.
std::vector<TFuellerSpalte> einfacheSpalten(int formular)
{
    // Each entry is a label name, the column it shows and the purpose text that
    // stammlistenKomponenten passes on.
    switch (formular) {
    case 1: return {{"QRLabel1", "ID", _("Nummer des Pferdes")}};
    case 2: case 29:
        return {{"QRLabel3", "Vorname", _("Vorname des Kunden")},     {"QRLabel10", "zusatz", _("Zusatz zum Namen des Kunden")},
                {"QRLabel4", "strasse", _("Straße des Kunden")},      {"QRLabel5", "PLZ", _("PLZ des Kunden")},
                {"QRLabel6", "Ort", _("Ort des Kunden")},             {"QRLabel7", "Telefon", _("Telefon des Kunden")},
                {"QRLabel8", "Kundennr", _("Kundennummer")},          {"QRLabel9", "land", _("Land des Kunden")},
                {"QRLabel11", "debitornr", _("Debitorennummer des Kunden")},
                {"QRLabel12", "Email", _("E-Mail-Adresse des Kunden")}};
    // Form 30 reads joined rows, so the customer's name comes from the alias besitzer_name instead
    // of Name.
    case 30:
        return {{"QRLabel2", "besitzer_name", _("Name des Kunden")}, {"QRLabel3", "vorname", _("Vorname des Kunden")},
                {"QRLabel10", "zusatz", _("Zusatz zum Namen des Kunden")}, {"QRLabel4", "strasse", _("Straße des Kunden")},
                {"QRLabel5", "PLZ", _("PLZ des Kunden")},             {"QRLabel6", "Ort", _("Ort des Kunden")},
                {"QRLabel7", "Telefon", _("Telefon des Kunden")},     {"QRLabel8", "Kundennr", _("Kundennummer")},
                {"QRLabel9", "land", _("Land des Kunden")}};
    case 3:
        return {{"QRLabel1", "ID", _("Nummer des Stalls")},  {"QRLabel2", "Name", _("Name des Stalls")},
                {"QRLabel4", "strasse", _("Straße des Stalls")}, {"QRLabel5", "PLZ", _("PLZ des Stalls")},
                {"QRLabel6", "Ort", _("Ort des Stalls")},    {"QRLabel7", "land", _("Land des Stalls")}};
    // Form 31 takes the stable's number and name from the aliases stall_ID and stall_name of its
    // joined query.
    case 31:
        return {{"QRLabel1", "stall_ID", _("Nummer des Stalls")}, {"QRLabel2", "stall_name", _("Name des Stalls")},
                {"QRLabel4", "strasse", _("Straße des Stalls")},  {"QRLabel5", "PLZ", _("PLZ des Stalls")},
                {"QRLabel6", "Ort", _("Ort des Stalls")},         {"QRLabel7", "land", _("Land des Stalls")}};
    case 14:
        return {{"QRLabel1", "ID", _("Nummer des Lieferanten")},      {"QRLabel2", "Name", _("Name des Lieferanten")},
                {"QRLabel4", "strasse", _("Straße des Lieferanten")}, {"QRLabel5", "PLZ", _("PLZ des Lieferanten")},
                {"QRLabel6", "Ort", _("Ort des Lieferanten")},        {"QRLabel7", "Telefon", _("Telefon des Lieferanten")}};
    case 15: return mitarbeiterSpalten();
    case 26: return {{"QRLabel1", "aufgabe", _("Text der Aufgabe")}};
    // Form 32 and unknown forms have no plain columns; form 32 fills only computed labels.
    default: return {};
    }
}

using fueller::n;

// A column of the row; empty when the window's query does not carry it
// (a customised list query must not stop the printout).
using fueller::wert;

QString zahl(const TDBTable& t, const char* spalte)
{
    // A missing column gives "0", so a later toInt() reads it as 0, the same as "none".
    return t.spaltenIndex(spalte) < 0 ? n("0") : t.feld(spalte);
}

QString deaktivMarke(const TDBTable& t)
{
    // The "(d) " mark needs the column and the value exactly 1; 0 or NULL gives no mark.
    return t.spaltenIndex("deaktiv") >= 0 && t.feldAlsInt("deaktiv") == 1 ? n("(d) ") : QString();
}

QString mitLeerzeichen(const QString& a, const QString& b)
{
    // The blank is added even when one side is empty, e.g. "Herr " for a stable without a contact
    // person.
    return a + QLatin1Char(' ') + b;
}

}  // namespace

bool istStammlistenFormular(int formular)
{
    switch (formular) {
    // The forms of einfacheSpalten plus 32, which has only computed labels.
    case 1: case 2: case 3: case 14: case 15: case 26: case 29: case 30: case 31: case 32: return true;
    default: return false;
    }
}

std::vector<TFuellerSpalte> mitarbeiterSpalten()
{
    return {{"QRLabel1", "id", _("Nummer des Mitarbeiters")},
            {"QRLabel2", "name", _("Name des Mitarbeiters")},
            {"QRLabel3", "vorname", _("Vorname des Mitarbeiters")},
            {"QRLabel4", "strasse", _("Straße des Mitarbeiters")},
            {"QRLabel5", "plz", _("PLZ des Mitarbeiters")},
            {"QRLabel6", "ort", _("Ort des Mitarbeiters")},
            {"QRLabel7", "telefon", _("Telefon des Mitarbeiters")},
            {"QRLabel8", "telefonprivat", _("private Telefonnummer des Mitarbeiters")},
            {"QRLabel9", "telefonhandy", _("Mobiltelefon des Mitarbeiters")},
            {"QRLabel10", "fax", _("Fax des Mitarbeiters")}};
}

std::vector<TVertragsName> stammlistenKomponenten(int formular)
{
    std::vector<TVertragsName> r;
    // Plain columns first, then the computed labels of the form; form 32 consists of computed
    // labels only.
    for (const TFuellerSpalte& s : einfacheSpalten(formular)) r.push_back({n(s.label), s.zweck});
    const QString ansprechpartner = _("Anrede und Ansprechpartner des Stalls");
    switch (formular) {
    case 1:
        r.push_back({n("QRLabel2"), _("Name des Pferdes, ein deaktiviertes mit \"(d)\" davor")});
        r.push_back({n("QRLabel3"), _("Alter des Pferdes")});
        r.push_back({n("QRLabel4"), _("Rasse des Pferdes")});
        r.push_back({n("Memo1"), _("Bemerkung zum Pferd")});
        break;
    case 2: case 29: r.push_back({n("QRLabel2"), _("Name des Kunden, ein deaktivierter mit \"(d)\" davor")}); break;
    case 3: r.push_back({n("QRLabel3"), ansprechpartner}); break;
    case 14: r.push_back({n("QRLabel3"), _("Anrede und Ansprechpartner des Lieferanten")}); break;
    case 26: r.push_back({n("QRLabel2"), _("\"ja\", wenn die Aufgabe erledigt ist, sonst \"nein\"")}); break;
    case 30: r.push_back({n("QRLabel11"), _("Namen der Pferde des Kunden, durch Kommas getrennt")}); break;
    case 31:
        r.push_back({n("QRLabel3"), ansprechpartner});
        r.push_back({n("QRLabel11"), _("Namen der Pferde im Stall, durch Kommas getrennt")});
        break;
    case 32:
        r.push_back({n("QRLabel1"), _("Name des Stalls")});
        r.push_back({n("QRLabel2"), _("Nummer des Stalls in Klammern")});
        r.push_back({n("QRLabel3"), _("Straße des Stalls")});
        r.push_back({n("QRLabel4"), _("PLZ und Ort des Stalls")});
        r.push_back({n("QRLabel6"), _("Land des Stalls")});
        r.push_back({n("QRLabel7"), _("Telefon des Stalls")});
        r.push_back({n("QRLabel8"), ansprechpartner});
        r.push_back({n("QRLabel20"), _("Name des Pferdes und sein nächster Termin")});
        r.push_back({n("QRLabel21"), _("Besitzer des Pferdes mit Kundennummer und Telefonnummern")});
        break;
    default: break;
    }
    return r;
}

// The table is held by pointer and is not owned; its cursor is moved by every fill.
TStammlistenFueller::TStammlistenFueller(TDBase& db, TDBTable* daten, int formular)
    : m_db(db), m_daten(daten), m_formular(formular)
{
}

void TStammlistenFueller::seitenAnfang(TReport& r)
{
    // The stable of form 32 heads every page; all its rows carry it.
    if (m_formular == 32 && m_daten && m_daten->zeilenAnzahl() > 0) {
        // The cursor is saved and restored, so the record walk goes on at the same row after the
        // header.
        const int zeile = m_daten->cursor();
        m_daten->geheZuSatz(0);
        fuelleStallKopf(r);
        m_daten->geheZuSatz(zeile);
    }
}

void TStammlistenFueller::datensatz(TReport& r, bool& weitere)
{
    // The stable's own row (pferd_ID 0) is skipped by moving past it. For a stable with just that
    // row, and weitere coming in true, the horse and owner labels are cleared and one empty detail
    // line prints. The next call then finds the end and returns weitere false.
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
    // weitere is recomputed from the cursor, so a skipped stable row followed by horses goes
    // straight on to the first horse.
    weitere = m_daten && !m_daten->istEnde();
    if (!weitere) return;
    fuelleZeile(r);
}

void TStammlistenFueller::fuelleZeile(TReport& r)
{
    TDBTable& t = *m_daten;
    // The plain columns are set first; the switch then adds the computed labels of the form.
    for (const TFuellerSpalte& s : einfacheSpalten(m_formular)) setzeLabel(r, n(s.label), wert(t, s.spalte));
    switch (m_formular) {
    case 1: {
        setzeLabel(r, n("QRLabel2"), deaktivMarke(t) + wert(t, "Name"));
        // As the horse window's list shows it: from the birth date, else the
        // entered age counted on to the working date's year.
        setzeLabel(r, n("QRLabel3"), pferdAlterText(t, tagesnummerAusDatumZeit(jetzt()), arbeitsdatumOderHeute().year()));
        // A missing or 0 breed index prints a blank instead of asking holeRasse.
        const int rasse = zahl(t, "RassenIndex").toInt();
        setzeLabel(r, n("QRLabel4"), rasse == 0 ? n(" ") : holeRasse(m_db, rasse));
        leereMemo(r, n("Memo1"));
        fuegeMemoZeileHinzu(r, n("Memo1"), wert(t, "Bemerkung"));
        break;
    }
    case 2: case 29: setzeLabel(r, n("QRLabel2"), deaktivMarke(t) + wert(t, "Name")); break;
    case 3: case 14: setzeLabel(r, n("QRLabel3"), mitLeerzeichen(wert(t, "anrede"), wert(t, "Ansprechpartner"))); break;
    // Only fertig equal to 1 prints "ja"; any other value prints "nein".
    case 26: setzeLabel(r, n("QRLabel2"), t.feldAlsInt("fertig") == 1 ? _("ja") : _("nein")); break;
    // return instead of break: fuelleGruppe already stands on the next group, and the
    // t.naechster() below would skip that group's first row.
    case 30: fuelleGruppe(r, "besitzer_ID", ", "); return;
    case 31:
        setzeLabel(r, n("QRLabel3"), mitLeerzeichen(wert(t, "anrede"), wert(t, "ansprechpartner")));
        fuelleGruppe(r, "stall_ID", ", ");
        return;
    case 32: fuellePferdMitBesitzer(r); break;
    default: break;
    }
    // Every form not consuming a group moves on by exactly one row here.
    t.naechster();
}

// The horse names of the rows of one customer or stable, joined; the set
// then stands on the next group.
void TStammlistenFueller::fuelleGruppe(TReport& r, const char* schluessel, const char* trenner)
{
    // The rows of one key must follow each other; a key that comes back later forms a group of its
    // own. Example: rows (5, "Anna"), (5, ""), (5, "Bella"), (7, "Cito") give "Anna, Bella" for
    // key 5 and leave the cursor on the row of 7.
    TDBTable& t = *m_daten;
    const qint64 gruppe = t.feldAlsInt64(schluessel);
    QStringList namen;
    // do-while: the current row always counts, even when it is the last one.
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
    // The stable number is shown in parentheses, "(0)" when the query lacks the column.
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
    // A missing column and a 0 value both print "-" as the next date, e.g. "Fury, nächster Termin:
    // -".
    const double naechster = t.spaltenIndex("naechsterbeschlag") < 0 ? 0 : t.feldAlsFloat("naechsterbeschlag");
    setzeLabel(r, n("QRLabel20"), wert(t, "pferd_name") + QStringLiteral(", ") + _("nächster Termin") + QStringLiteral(": ")
                                      + (naechster == 0 ? n("-") : t.feldAlsDatum("naechsterbeschlag")));
    const QString besitzer = wert(t, "besitzer_name");
    // Without an owner name the whole line is "-". Otherwise it gives the salutation, the name as
    // nameKommaVorname forms it, the customer number in parentheses, then the labelled phone and
    // mobile numbers.
    setzeLabel(r, n("QRLabel21"),
               besitzer.isEmpty()
                   ? n("-")
                   : QStringLiteral("%1 %2 (%3), %4: %5, %6: %7")
                         .arg(wert(t, "besitzer_anrede"), nameKommaVorname(besitzer, wert(t, "vorname")), wert(t, "kundennr"),
                              _("Telefon"), wert(t, "besitzer_telefon"), _("Tel. mobil"), wert(t, "telefonhandy")));
}
