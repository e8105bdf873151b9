/*
 * Builds the due-shoeing rows from the planner's appointment list and marks those whose horse
 * another appointment already names. TPferdeNennungen gathers, once per list, the horse links plus
 * only those words of subjects and remarks that occur in the rows' horse names, so each row check
 * is a few set lookups. Dropping a row on the planner runs in one transaction: a rhythm occurrence
 * first gets a real shoeing appointment carrying the series' details, then the appointment is
 * moved to the cell, and the stored row is read back to build the planner entry.
 */
#include "faelligU.h"

#include "planerLinkU.h"
#include "uAllgemein.h"
#include "planerU.h"
#include "terminU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uNeueZeile.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uPferdLink.h"
#include "uTerminListe.h"
#include "uTranslate.h"

#include <QRegularExpression>

#include <unordered_set>

namespace {

const QString sBeschlag = QStringLiteral("beschlag");
const QString sRhythmus = QStringLiteral("brhythmus");

// The words of a text: runs of letters, digits and "_".
template <typename Aktion>
void fuerJedesWort(QStringView text, Aktion aktion)
{
    qsizetype anfang = -1;
    // The loop runs one step past the end so a word that ends the text is still passed on; "Max
    // Moritz" gives "Max" and "Moritz".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool teil = i < text.size() && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('_'));
        if (teil && anfang < 0)
            anfang = i;
        else if (!teil && anfang >= 0) {
            aktion(text.mid(anfang, i - anfang));
            anfang = -1;
        }
    }
}

// Looks a word up without copying it into a QString first.
struct TWortHash {
    using is_transparent = void;
    // Both overloads hash through QStringView so a QString and a view of the same characters land
    // in the same bucket; with is_transparent and std::equal_to<> this lets find take a
    // QStringView without a copy.
    std::size_t operator()(QStringView wort) const { return qHash(wort); }
    std::size_t operator()(const QString& wort) const { return qHash(QStringView(wort)); }
};
using TWortMenge = std::unordered_set<QString, TWortHash, std::equal_to<>>;

// Which horses the appointments of the period name: by a link to them, or
// by their name as a word of a subject or remark as read ("Max" is not named
// by "Maxima"). Built once for the list, so marking stays linear; only the
// words of the names asked for are kept.
class TPferdeNennungen {
public:
    TPferdeNennungen(const std::vector<aTerminList>& liste, const std::vector<TFaelligerBeschlag>& zeilen)
    {
        // The names' words are collected first, so only matching words of the texts are kept in
        // m_woerter and later lookups stay small.
        TWortMenge gesucht;
        for (const TFaelligerBeschlag& z : zeilen)
            fuerJedesWort(z.pferdName, [&gesucht](QStringView w) { gesucht.insert(w.toString()); });
        for (const aTerminList& t : liste) {
            // Entries of kind nArtBeschlagFaellig never count as naming a horse.
            if (t.nArt == nArtBeschlagFaellig)
                continue;
            for (const QString* html : {&t.sThema, &t.sBemerkung}) {
                // Links are taken from the HTML itself; the plain text from htmlZuZeile is what
                // the word and phrase checks use.
                merkeLinks(*html);
                const QString text = htmlZuZeile(*html);
                fuerJedesWort(text, [&](QStringView w) {
                    if (const auto it = gesucht.find(w); it != gesucht.end())
                        m_woerter.insert(*it);
                });
                m_texte << text;
            }
        }
    }

    // Matching is by exact, case-sensitive words. Every word of the name must occur somewhere in
    // the period's texts; a one-word name is then named, while a longer one must also appear as a
    // whole phrase in a single text, so "Max" in one subject and "Moritz" in another do not name
    // "Max Moritz".
    bool nennt(int pferdId, const QString& name) const
    {
        if (m_links.contains(pferdId))
            return true;
        int anzahl = 0;
        bool alle = true;
        fuerJedesWort(name, [&](QStringView w) {
            ++anzahl;
            alle = alle && m_woerter.find(w) != m_woerter.end();
        });
        // A name without any word (only punctuation) is never treated as named by text.
        if (anzahl == 0 || !alle)
            return false;
        if (anzahl == 1)
            return true;
        // A name of several words: as a phrase in one of the texts.
        const QRegularExpression phrase(QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(name.simplified()) +
                                            QStringLiteral("($|[^\\w])"),
                                        QRegularExpression::UseUnicodePropertiesOption);
        return std::any_of(m_texte.begin(), m_texte.end(), [&](const QString& t) { return phrase.match(t.simplified()).hasMatch(); });
    }

private:
    void merkeLinks(const QString& html)
    {
        for (const TPlanerLink& link : planerLinksIn(html))
            if (link.art == TPlanerLink::Pferd)
                m_links.insert(link.id);
    }

    QSet<int> m_links;
    TWortMenge m_woerter;
    QStringList m_texte;
};

// A shoeing appointment made from a rhythm series takes the series' place,
// staff member and category where it has none, so it shows as dropped.
void uebernimmSerienAngaben(TDBase& db, int serienId, int terminId)
{
    const auto serie = db.oeffneAbfrage(
        QStringLiteral("SELECT ort, nMitarbeiter, Kategorie FROM termineR WHERE id = ?"), {serienId});
    const auto termin = db.oeffneAbfrage(
        QStringLiteral("SELECT ort, nMitarbeiter, Kategorie FROM termine WHERE id = ?"), {terminId});
    if (serie->istEnde() || termin->istEnde())
        return;
    TDatensatz zeile;
    // Only empty fields are filled: a blank place, and staff or category ids of 0 or less when the
    // series has a positive one.
    if (termin->feldAlsText("ort").trimmed().isEmpty() && !serie->feldAlsText("ort").trimmed().isEmpty())
        zeile.setze(QStringLiteral("ort"), serie->feldAlsText("ort"));
    for (const char* spalte : {"nMitarbeiter", "Kategorie"})
        if (termin->feldAlsInt(spalte) <= 0 && serie->feldAlsInt(spalte) > 0)
            zeile.setze(QLatin1String(spalte), serie->feldAlsInt(spalte));
    // Nothing is written when the appointment already has all three.
    if (!zeile.istLeer())
        schreibeAenderung(db, QStringLiteral("termine"), QStringLiteral("id"), terminId, zeile);
}

} // namespace

bool TFaelligerBeschlag::istRhythmus() const
{
    return schluessel.startsWith(sRhythmus + QLatin1Char(';'));
}

int TFaelligerBeschlag::id() const
{
    // "brhythmus;12" gives 12; a missing or non-numeric part gives 0.
    return schluessel.section(QLatin1Char(';'), 1, 1).toInt();
}

QString TFaelligerBeschlag::html() const
{
    QString text = datumZuText(tag) + QStringLiteral("   ") + zeitspanne + QStringLiteral("<br>") + thema;
    if (geplant)
        text += QStringLiteral(" (") + _("geplant") + QLatin1Char(')');
    else if (pferdId > 0)
        text += QStringLiteral("  (") + planerLink({TPlanerLink::NaechsteWoche, pferdId}, _("nä.Woche").toHtmlEscaped()) +
                QLatin1Char(')');
    return text;
}

QSet<int> pferdeMitBeschlag(const std::vector<aTerminList>& liste)
{
    QSet<int> pferde;
    // Entries without a horse link yield 0 or less and are skipped.
    for (const aTerminList& t : liste)
        if (t.sHerkunft == sBeschlag)
            if (const int pferd = pferdIdAusLink(t.sThema); pferd > 0)
                pferde.insert(pferd);
    return pferde;
}

bool beschlagSchonGeplant(const aTerminList& eintrag, const QSet<int>& pferdeMitBeschlag)
{
    return eintrag.sHerkunft == sRhythmus && pferdeMitBeschlag.contains(pferdIdAusLink(eintrag.sThema));
}

TFaelligerBeschlag faelligerBeschlag(const aTerminList& eintrag)
{
    TFaelligerBeschlag z;
    z.schluessel = (eintrag.sHerkunft == sRhythmus ? sRhythmus : sBeschlag) + QLatin1Char(';') +
                   QString::number(eintrag.nID);
    z.tag = eintrag.dTag;
    // An appointment beginning at 0 and ending before 0.021 counts as without time and keeps an
    // empty span.
    if (!(eintrag.dBeginn == 0 && eintrag.dEnde < 0.021))
        z.zeitspanne = zeitZuText(eintrag.dBeginn) + QStringLiteral(" - ") + zeitZuText(eintrag.dEnde);
    z.thema = planerHtml(eintrag.sThema);
    zerlegePferdLink(eintrag.sThema, z.pferdId, z.pferdName);
    return z;
}

void markiereGeplanteBeschlaege(std::vector<TFaelligerBeschlag>& zeilen, const std::vector<aTerminList>& liste)
{
    if (zeilen.empty())
        return;
    const TPferdeNennungen nennungen(liste, zeilen);
    for (TFaelligerBeschlag& z : zeilen) {
        // Rows without a horse name keep geplant false and bild -1.
        if (z.pferdName.isEmpty())
            continue;
        z.geplant = nennungen.nennt(z.pferdId, z.pferdName);
        // bild is -1 unless planned; a "beschlag" key gives 1, a rhythm key 2, any other key 0.
        z.bild = !z.geplant ? -1 : z.schluessel.startsWith(sBeschlag) ? 1 : z.istRhythmus() ? 2 : 0;
    }
}

bool planeFaelligenBeschlag(TDBase& db, const TPlanerZustand& zustand, const TFaelligerBeschlag& zeile, int slot, int position, TPlanerEintrag& eintrag,
                            QString& meldung)
{
    meldung.clear();
    if (zeile.pferdId <= 0)
        return false;
    if (zeile.geplant) {
        meldung = _("Das Pferd < %1 > hat diese Woche bereits einen Beschlag / Vorgang.\nLegen Sie stattdessen einen "
                    "Termin manuell an.")
                      .arg(zeile.pferdName);
        return false;
    }
    // A position that maps to no day ends the drop without a message.
    const std::optional<double> gewaehlt = zustand.tagAn(position);
    if (!gewaehlt)
        return false;
    const double tag = *gewaehlt;
    TTransaktion transaktion(db);
    int terminId = zeile.id();
    if (zeile.istRhythmus()) {
        // A rhythm occurrence is not itself an appointment: one is created for the chosen day and
        // slot time, and it is that new id that gets moved.
        terminId = speichereBeschlagsTermin(db, zeile.pferdId, zeile.pferdName, tag, tag, slotZuUhrzeit(slot));
        uebernimmSerienAngaben(db, zeile.id(), terminId);
    }
    // A refused move returns false before the transaction is confirmed.
    if (verschiebeTermin(db, zustand, terminId, slot, slot + 1, position) == TVerschiebung::Keine)
        return false;
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT thema, ort, bemerkung, beginnzeit, endezeit, nMitarbeiter, Kategorie FROM termine WHERE id = ?"),
        {terminId});
    // The row is read inside the transaction, after the move, so the entry shows the stored
    // subject, times, place and staff.
    transaktion.bestaetige();

    aTerminList termin;
    termin.nID = terminId;
    termin.sHerkunft = sBeschlag;
    termin.dTag = tag;
    termin.nBild = 4;
    // This subject is kept only when the row cannot be read back.
    termin.sThema = _("Beschlag") + QLatin1Char(' ') + pferdLink(zeile.pferdId, zeile.pferdName);
    if (!t->istEnde()) {
        const TTerminSprache sprache;
        termin.sThema = mitHtmlUmbruch(sprache.text(t->feldAlsText("thema")));
        termin.dBeginn = t->feldAlsFloat("beginnzeit");
        termin.dEnde = t->feldAlsFloat("endezeit");
        termin.sOrt = mitHtmlUmbruch(t->feldAlsText("ort").toHtmlEscaped());
        termin.sBemerkung = mitHtmlUmbruch(sprache.text(t->feldAlsText("bemerkung")));
        termin.nMitarbeiter = t->feldAlsInt("nMitarbeiter");
        termin.nKategorie = t->feldAlsInt("Kategorie");
    }
    eintrag = planerEintrag(db, termin, positionDesTages(zustand.ansicht, tag));
    return true;
}
