// The planner's items. Times are whole minutes of the day, so a stored end
// of 0.0208333333332 day shows as the half hour it means.
#include "planerU.h"

#include "planerLinkU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFarben.h"
#include "uGlobal.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// A colour number up to this is no colour a staff member was given.
constexpr TFarbe nKeineMitarbeiterFarbe = 50;

// Rounds a day fraction to the nearest minute of the day (1440 per day): 0.0208333333332 × 1440 is
// 29.9999…, which rounds to 30, where truncation would give 29.
int minute(double zeit)
{
    return int(std::lround(zeit * 1440));
}

struct TMitarbeiter {
    QString kurz;
};

struct TKategorie {
    QString name;
    QColor farbe;
};

// The small lookups of one load, read once instead of once per item.
struct TNachschlag {
    QHash<int, TMitarbeiter> mitarbeiter;
    QHash<int, TKategorie> kategorien;

    // One instance is kept for the whole run. It is read again when neuLaden is set or when both
    // hashes are empty, so a database without staff and categories is queried on every call.
    // Callers get a reference whose content changes with the next reload.
    static const TNachschlag& aktuell(TDBase& db, bool neuLaden)
    {
        static TNachschlag n;
        if (neuLaden || (n.mitarbeiter.isEmpty() && n.kategorien.isEmpty()))
            n.lade(db);
        return n;
    }

    void lade(TDBase& db)
    {
        mitarbeiter.clear();
        kategorien.clear();
        for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT id, kuerzel, vorname, name FROM mitarbeiter"));
             !t->istEnde(); t->naechster()) {
            // A blank kuerzel falls back to first and last name, trimmed again so a missing part
            // leaves no stray space: "", "Anna", "" gives "Anna".
            QString kurz = t->feldAlsText("kuerzel").trimmed();
            if (kurz.isEmpty())
                kurz = (t->feldAlsText("vorname").trimmed() + QLatin1Char(' ') + t->feldAlsText("name").trimmed()).trimmed();
            mitarbeiter.insert(t->feldAlsInt("id"), {kurz});
        }
        for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid, name, farbe FROM zkategorie")); !t->istEnde();
             t->naechster())
            kategorien.insert(t->feldAlsInt("nid"),
                              {t->feldAlsText("name"), zuQColor(TFarbe(t->feldAlsInt64("farbe")) & 0xFFFFFF)});
    }
};

QString mitUmbruch(const QStringList& zeilen)
{
    // Only lines with visible text are joined, so an empty place leaves no leading "<br>": {"",
    // "x"} gives "x".
    QStringList gefuellt;
    for (const QString& z : zeilen)
        if (!z.trimmed().isEmpty())
            gefuellt << z;
    return gefuellt.join(QStringLiteral("<br>"));
}

TPlanerEintrag baueEintrag(const aTerminList& termin, int position, const TNachschlag& nachschlag)
{
    TPlanerEintrag e;
    // A record with nBild 0 becomes a series item, and any other value a single appointment; a
    // negative nBild is stored as -1 (no image).
    e.art = termin.nBild == 0 ? TPlanerEintrag::Serie : TPlanerEintrag::Termin;
    e.id = termin.nID;
    e.position = position;
    e.tag = termin.dTag;
    e.imKopf = termin.nArt == nArtGanztags || termin.nArt == nArtMehrtaegig;
    // Begin is kept in 0…1439 and end in begin+1…1440, so every block is at least one minute long:
    // begin 600 with a stored end of 0 gives end 601.
    e.beginnMinute = std::clamp(minute(termin.dBeginn), 0, 1439);
    e.endeMinute = std::clamp(minute(termin.dEnde), e.beginnMinute + 1, 1440);
    e.titel = planerHtml(termin.sThema);
    e.text = mitUmbruch({termin.sOrt, planerHtml(termin.sBemerkung)});
    e.bild = termin.nBild >= 0 ? termin.nBild : -1;
    e.herkunft = termin.sHerkunft;
    if (termin.nArt == nArtMehrtaegig)
        e.kopfFarbe = QColor::fromRgb(nMehrtaegigFarbe);
    // The buffer is asked with the staff number plus one; a colour number of 50 or less gives a
    // white item.
    const TFarbe farbe = holeMitarbeiterFarbeAusPuffer(termin.nMitarbeiter + 1);
    e.farbe = farbe > nKeineMitarbeiterFarbe ? zuQColor(farbe & 0xFFFFFF) : QColor(Qt::white);
    // An unknown staff id yields a default entry, so the short name stays empty.
    e.mitarbeiter = nachschlag.mitarbeiter.value(termin.nMitarbeiter).kurz;
    // Without a matching category, kategorie stays empty and kategorieFarbe stays an invalid
    // QColor.
    if (const auto k = nachschlag.kategorien.constFind(termin.nKategorie); k != nachschlag.kategorien.cend()) {
        e.kategorie = k->name;
        e.kategorieFarbe = k->farbe;
    }
    return e;
}

} // namespace

QString TPlanerEintrag::klartext() const
{
    const QString rest = planerKlartext(text);
    // The title alone when the rest has no plain text, otherwise title and rest on two lines.
    return rest.isEmpty() ? planerKlartext(titel) : planerKlartext(titel) + QLatin1Char('\n') + rest;
}

TPlanerEintrag planerEintrag(TDBase& db, const aTerminList& termin, int position)
{
    // Uses the lookups as last loaded without reloading them, so staff or category changes show
    // only after the next ladePlaner.
    return baueEintrag(termin, position, TNachschlag::aktuell(db, false));
}

std::vector<TPlanerEintrag> feiertagsEintraege(int ansicht, double datum)
{
    std::vector<TPlanerEintrag> eintraege;
    // The days of the year each shown day belongs to: a week across New
    // Year shows the holidays of both years.
    for (double tag : tageDerAnsicht(ansicht, datum))
        for (const TFeiertag& f : feiertageDesJahres(tag))
            if (f.datum != 0 && std::floor(f.datum) == tag) {
                TPlanerEintrag e;
                e.art = TPlanerEintrag::Feiertag;
                e.position = positionDesTages(ansicht, tag);
                e.tag = tag;
                e.imKopf = true;
                e.titel = f.name.toHtmlEscaped();
                e.farbe = QColor::fromRgb(nFeiertagFarbe);
                e.kopfFarbe = e.farbe;
                eintraege.push_back(e);
            }
    return eintraege;
}

TPlanerLadung ladePlaner(TDBase& db, int ansicht, double datum, bool ohneVorgaenge)
{
    TPlanerLadung ladung;
    fillaTerminListe(db, ladung.tagesListe, ansicht, datum);
    fillaTerminListeR(db, ladung.tagesListe, ansicht, datum);
    // Single appointments and series occurrences share one list; the stable sort keeps their load
    // order among records that compare equal.
    std::stable_sort(ladung.tagesListe.begin(), ladung.tagesListe.end(),
                     [](const aTerminList& a, const aTerminList& b) { return vergleicheTerminTag(a, b) < 0; });
    // Reloaded once per planner load, so every item of this load sees the same current staff and
    // categories.
    const TNachschlag& nachschlag = TNachschlag::aktuell(db, true);
    const QSet<int> mitBeschlag = pferdeMitBeschlag(ladung.tagesListe);
    for (const aTerminList& termin : ladung.tagesListe) {
        // The order filter runs first, so an order record is dropped even before the due-shoeing
        // check.
        if (ohneVorgaenge && termin.sHerkunft == QLatin1String("vorgang"))
            continue;
        // Due shoeings never become planner items; they go to the side panel unless the horse's
        // shoeing is already planned in the list.
        if (termin.nArt == nArtBeschlagFaellig) {
            if (!beschlagSchonGeplant(termin, mitBeschlag))
                ladung.faellige.push_back(faelligerBeschlag(termin));
            continue;
        }
        ladung.eintraege.push_back(baueEintrag(termin, positionDesTages(ansicht, termin.dTag), nachschlag));
    }
    // Holidays are appended after all appointments.
    for (TPlanerEintrag& f : feiertagsEintraege(ansicht, datum))
        ladung.eintraege.push_back(std::move(f));
    // Marks against the whole day list, including the order appointments that ohneVorgaenge left
    // out of the items.
    markiereGeplanteBeschlaege(ladung.faellige, ladung.tagesListe);
    return ladung;
}

int aktivVonMinute()
{
    // Quarter hours clamped to 0…95, so at most 1425 (23:45): naktivvon 32 gives 480 (08:00).
    return std::clamp(naktivvon, 0, 95) * 15;
}

int aktivBisMinute()
{
    // At least one quarter hour after the start: naktivvon 32 and naktivbis 20 give max(495, 300)
    // = 495.
    return std::max(aktivVonMinute() + 15, std::clamp(naktivbis, 0, 96) * 15);
}
