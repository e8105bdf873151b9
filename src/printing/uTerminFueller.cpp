/*
 * Fills the two appointment forms and names the components each of them writes. The
 * staff-deployment filler walks the prepared table one row per band: datensatz breaks the page
 * when the staff member index changes, fills the order, then advances the table, while
 * seitenAnfang sets the month title and reads the staff lines from the row the table currently
 * stands on. The shoeing filler instead builds its whole list once in the constructor, keeping
 * only due shoeings sorted by day, and hands out one entry per band through m_index. Both keep a
 * reference to the print request, so the request must outlive the filler.
 */
#include "uTerminFueller.h"
#include "uFuellerHilfe.h"

#include "pferdU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uStammlistenFueller.h"
#include "uTerminListe.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <algorithm>

namespace {

using fueller::n;

using fueller::wert;

// "<a> <b>", or <a> alone when <b> is empty.
QString mitTeil(const QString& a, const QString& b)
{
    // Only an empty b drops the space; an empty a still gives a leading space, e.g. mitTeil("",
    // "Anna") is " Anna", which is why callers trim the result.
    return b.isEmpty() ? a : a + QLatin1Char(' ') + b;
}

}  // namespace

bool istTerminFormular(int formular)
{
    // Forms 23 (staff deployments) and 24 (due shoeings); terminKomponenten returns an empty
    // contract for every other number.
    return formular == 23 || formular == 24;
}

std::vector<TVertragsName> terminKomponenten(int formular)
{
    std::vector<TVertragsName> r;
    if (formular == 23) {
        // The ten staff lines come from the same list the staff list form uses, so both contracts
        // describe those labels alike.
        for (const TFuellerSpalte& s : mitarbeiterSpalten()) r.push_back({n(s.label), s.zweck});
        // front() is QRLabel1, the first staff line, which fuelleMitarbeiterKopf overwrites with
        // the no-staff text when no staff member is found, so its described use differs from the
        // staff list's.
        r.front().verwendung = _("Nummer des Mitarbeiters oder \"< keinem Mitarbeiter zugeordnet >\"");
        r.push_back({n("QRLabel11"), _("Datum des Auftrags")});
        r.push_back({n("QRLabel12"), _("Uhrzeit des Auftrags")});
        r.push_back({n("QRLabel13"), _("Auftragsnummer")});
        r.push_back({n("QRLabel14"), _("Anrede, Vorname und Name des Kunden")});
        r.push_back({n("QRLabel15"), _("Straße des Kunden")});
        r.push_back({n("QRLabel16"), _("PLZ und Ort des Kunden")});
        r.push_back({n("QRLabel17"), _("Überschrift mit Monat und Jahr")});
    } else if (formular == 24) {
        r.push_back({n("QRLabel1"), _("Tag des fälligen Beschlags")});
        r.push_back({n("QRLabel2"), _("Pferd, ohne Pferd das Thema des Termins")});
        r.push_back({n("QRLabel8"), _("Überschrift mit dem Tag oder der Woche")});
        // Form 24 also carries the owner and stable components that fuellePferdBesitzer and
        // fuellePferdStall fill in each band.
        for (const TVertragsName& k : pferdBesitzerKomponenten()) r.push_back(k);
        for (const TVertragsName& k : pferdStallKomponenten()) r.push_back(k);
    }
    return r;
}

// ---- Staff deployments -----------------------------------------------------------

TEinsatzFueller::TEinsatzFueller(TDBase& db, TDBTable* daten, const TDruckAnfrage& anfrage)
    : m_db(db), m_daten(daten), m_anfrage(anfrage)
{
}

void TEinsatzFueller::seitenAnfang(TReport& r)
{
    QString titel = _("Mitarbeiter-Einsätze");
    // Month name and year are appended only for a month from 1 to 12, indexing aMonatsNamen from 0
    // (monat 3 takes aMonatsNamen[2]); any other month leaves the bare title.
    if (m_anfrage.monat >= 1 && m_anfrage.monat <= 12)
        titel += QLatin1Char(' ') + aMonatsNamen[std::size_t(m_anfrage.monat - 1)] + QLatin1Char(' ')
                 + QString::number(m_anfrage.jahr);
    setzeLabel(r, n("QRLabel17"), titel);
    // Staff lines are read from the current row only while rows remain; on an empty or missing
    // table the header gets just the title.
    if (m_daten && !m_daten->istEnde()) fuelleMitarbeiterKopf(r);
}

void TEinsatzFueller::datensatz(TReport& r, bool& weitere)
{
    // A null table counts as no rows, so the report ends at the first call.
    weitere = m_daten && !m_daten->istEnde();
    if (!weitere) return;
    const TDBTable& t = *m_daten;
    const qint64 mitarbeiter = t.feldAlsInt64("mitarbeiterindex");
    // Each staff member on pages of his own, headed by his lines.
    if (m_mitarbeiter != 0 && mitarbeiter != m_mitarbeiter) r.neueSeite();
    // Stored after the break test, so the first row, with m_mitarbeiter still 0, never starts a
    // page of its own.
    m_mitarbeiter = mitarbeiter;
    setzeLabel(r, n("QRLabel11"), t.feldAlsDatum("termin"));
    // A time of 0 prints as an empty field rather than as a converted zero time.
    setzeLabel(r, n("QRLabel12"), t.feldAlsFloat("uhrzeit") == 0 ? QString() : zeitZuText(t.feldAlsFloat("uhrzeit")));
    setzeLabel(r, n("QRLabel13"), wert(t, "auftragsnr"));
    // Nested joins with a final trim: anrede empty, vorname "Anna", name "Huber" gives " Anna
    // Huber" before trimmed() and "Anna Huber" after.
    setzeLabel(r, n("QRLabel14"), mitTeil(mitTeil(wert(t, "b_anrede"), wert(t, "b_vorname")), wert(t, "b_name")).trimmed());
    setzeLabel(r, n("QRLabel15"), wert(t, "b_strasse"));
    setzeLabel(r, n("QRLabel16"), mitTeil(wert(t, "b_plz"), wert(t, "b_ort")).trimmed());
    // Advancing last keeps the row current while its band is filled; the next call then compares
    // the following row's staff member against m_mitarbeiter.
    m_daten->naechster();
}

// The staff member's lines; an order without staff member (or of one that
// is gone) gets "< keinem Mitarbeiter zugeordnet >" and no address, never
// the lines of the staff member before it.
void TEinsatzFueller::fuelleMitarbeiterKopf(TReport& r)
{
    const qint64 id = m_daten->feldAlsInt64("mitarbeiterindex");
    // The query runs even for id 0; gefunden below ignores its result in that case.
    const auto t = m_db.oeffneAbfrage(QStringLiteral("SELECT * FROM mitarbeiter WHERE id = ?1"), {id});
    const bool gefunden = id > 0 && !t->istEnde();
    // The labels are written with blanks rather than skipped, and the not-found text then replaces
    // only QRLabel1.
    for (const TFuellerSpalte& s : mitarbeiterSpalten()) setzeLabel(r, n(s.label), gefunden ? wert(*t, s.spalte) : QString());
    if (!gefunden)
        setzeLabel(r, n("QRLabel1"), QStringLiteral("< ") + _("keinem Mitarbeiter zugeordnet") + QStringLiteral(" >"));
}

// ---- Due shoeing appointments ------------------------------------------------------

std::vector<TFaelligerTermin> faelligeBeschlagTermine(TDBase& db, int ansicht, double tag)
{
    std::vector<aTerminList> liste;
    // Both fill functions receive the same list, view and day, and write into that one list.
    fillaTerminListe(db, liste, ansicht, tag);
    fillaTerminListeR(db, liste, ansicht, tag);
    // stable_sort orders by day while entries of the same day keep the order in which the two fill
    // calls produced them.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const aTerminList& a, const aTerminList& b) { return vergleicheTerminTag(a, b) < 0; });
    std::vector<TFaelligerTermin> termine;
    for (const aTerminList& e : liste) {
        // Every appointment kind other than a due shoeing is dropped here.
        if (e.nArt != nArtBeschlagFaellig) continue;
        TFaelligerTermin f;
        f.tag = e.dTag;
        f.thema = htmlZuZeile(e.sThema);
        // For a rhythm occurrence the remark holds the horse number; text that does not parse
        // gives 0 from toLongLong, and the band then prints the subject instead.
        if (e.sHerkunft == QLatin1String("brhythmus")) {
            // The occurrence of a horse's shoeing rhythm names its horse.
            f.pferd = e.sBemerkung.trimmed().toLongLong();
        } else {
            // A horse's own shoeing appointment keeps its horse in the row.
            const auto t = db.oeffneAbfrage(QStringLiteral("SELECT npferd FROM termine WHERE id = ?1"), {e.nID});
            // No matching row leaves pferd at 0, so the band falls back to the subject.
            if (!t->istEnde()) f.pferd = t->feldAlsInt64("npferd");
        }
        termine.push_back(f);
    }
    return termine;
}

// The list is built once here from the request's view and day; seitenAnfang reads the request
// again for the title.
TBeschlagFueller::TBeschlagFueller(TDBase& db, const TDruckAnfrage& anfrage)
    : m_db(db), m_anfrage(anfrage), m_termine(faelligeBeschlagTermine(db, anfrage.planerAnsicht, anfrage.planerTag))
{
}

void TBeschlagFueller::seitenAnfang(TReport& r)
{
    // View 0 titles a single day, view 1 the first and last of the seven days wochenTageVon
    // returns; any other view leaves QRLabel8 as the template has it.
    if (m_anfrage.planerAnsicht == 0) {
        setzeLabel(r, n("QRLabel8"), formatiere(_("Beschlagstermine für den %s"), {datumZuText(m_anfrage.planerTag)}));
    } else if (m_anfrage.planerAnsicht == 1) {
        const std::array<double, 7> woche = wochenTageVon(m_anfrage.planerTag);
        setzeLabel(r, n("QRLabel8"), formatiere(_("Beschlagstermine für die Woche vom %s bis %s"),
                                                {datumZuText(woche[0]), datumZuText(woche[6])}));
    }
}

void TBeschlagFueller::datensatz(TReport& r, bool& weitere)
{
    // Each band takes the next entry; an empty list ends the report at the first call.
    weitere = m_index < m_termine.size();
    if (!weitere) return;
    const TFaelligerTermin& t = m_termine[m_index++];
    setzeLabel(r, n("QRLabel1"), datumZuText(t.tag));
    // A known horse prints its name, otherwise the appointment's subject.
    setzeLabel(r, n("QRLabel2"), t.pferd > 0 ? holePferdName(m_db, int(t.pferd)) : t.thema);
    // Owner and stable are filled with the horse number even when it is 0.
    fuellePferdBesitzer(m_db, r, t.pferd);
    fuellePferdStall(m_db, r, t.pferd);
}
