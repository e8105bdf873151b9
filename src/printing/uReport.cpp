#include "uReport.h"

#include "uReportLayout.h"

#include "uDialogDienst.h"

namespace {

constexpr double kToleranz = 0.5;

}  // namespace

TReport::TReport(TVorlage vorlage)
    : m_vorlage(std::move(vorlage)), m_titel(m_vorlage.titel), m_satzPuffer(erzeugeSatzPuffer())
{
    for (int b = 0; b < int(m_vorlage.baender.size()); ++b)
        for (int k = 0; k < int(m_vorlage.baender[b].komponenten.size()); ++k)
            m_index.insert(m_vorlage.baender[b].komponenten[k].name.toLower(), {b, k});
    m_nachBand.resize(m_vorlage.baender.size());
}

std::optional<TReport> TReport::lade(const QString& pfad)
{
    TVorlageErgebnis e = ladeVorlage(pfad);
    if (!e) {
        zeigeFehler(vorlageNichtGeladen(pfad, e));
        return std::nullopt;
    }
    return TReport(std::move(*e.vorlage));
}

TKomponente* TReport::komponente(const QString& name)
{
    const auto it = m_index.constFind(name.toLower());
    if (it == m_index.constEnd()) {
        if (!m_fehlend.contains(name)) m_fehlend.append(name);
        return nullptr;
    }
    return &m_vorlage.baender[it->first].komponenten[it->second];
}

TKomponente* TReport::komponente(const QString& name, TKomponentenArt art)
{
    TKomponente* k = komponente(name);
    if (k && k->art != art) {
        if (!m_fehlend.contains(name)) m_fehlend.append(name);
        return nullptr;
    }
    return k;
}

bool TReport::entferneKomponente(const QString& name)
{
    TKomponente* k = komponente(name);
    if (!k) return false;
    k->aktiv = false;
    m_index.remove(name.toLower());
    return true;
}

int TReport::bandIndex(TBandArt art) const
{
    for (int i = 0; i < bandAnzahl(); ++i)
        if (m_vorlage.baender[i].art == art) return i;
    return -1;
}

bool TReport::setzeNachBandDruck(int bandIndex, std::function<void()> handler)
{
    if (bandIndex < 0 || bandIndex >= bandAnzahl()) return false;
    m_nachBand[bandIndex] = std::move(handler);
    return true;
}

TReportDokument TReport::erzeuge(TReportEreignisse& ereignisse)
{
    m_ereignisse = &ereignisse;
    m_dokument = TReportDokument();
    m_dokument.titel = m_titel;
    m_neueSeiteFaellig = m_belegOffen = m_belegEndeFaellig = false;
    m_belegSchluessel.clear();

    double fuss = 0;
    for (const TBand& b : m_vorlage.baender)
        if (b.art == TBandArt::Seitenfuss) fuss += mmZuPunkte(b.hoehe);
    m_unten = mmZuPunkte(m_vorlage.seitenGroesse().height() - m_vorlage.rand.bottom()) - fuss;

    ereignisse.vorDruck(*this);
    beginneSeite();
    bool erster = true;
    while (!m_dokument.abgebrochen) {
        bool weitere = erster;
        erster = false;
        ereignisse.datensatz(*this, weitere);
        if (!weitere) break;
        setzeBaender(TBandArt::Detail);
        if (m_belegEndeFaellig) {
            setzeBaender(TBandArt::Belegende);
            schliesseBeleg();
        }
    }
    if (m_belegEndeFaellig) {
        setzeBaender(TBandArt::Belegende);
        schliesseBeleg();
    }
    setzeBaender(TBandArt::Zusammenfassung);
    schliesseSeite();
    setzeSeitenzahl(m_dokument.seiten);
    m_ereignisse = nullptr;
    return std::move(m_dokument);
}

void TReport::neueSeite()
{
    // From a page event it would start pages without end.
    if (!laeuft() || m_dokument.abgebrochen || m_seitenWechsel) return;
    schliesseSeite();
    beginneSeite();
}

void TReport::belegEnde(const QString& schluessel)
{
    m_belegEndeFaellig = true;
    m_belegSchluessel = schluessel;
}

void TReport::beginneSeite()
{
    if (int(m_dokument.seiten.size()) >= kSeitenGrenze) {
        m_dokument.abgebrochen = true;
        return;
    }
    TSeite seite;
    seite.groesse = QSizeF(mmZuPunkte(m_vorlage.seitenGroesse().width()), mmZuPunkte(m_vorlage.seitenGroesse().height()));
    m_dokument.seiten.push_back(std::move(seite));
    m_y = mmZuPunkte(m_vorlage.rand.top());
    m_neueSeiteFaellig = false;
    // The page event comes first: it fills the header's labels.
    m_seitenWechsel = true;
    m_ereignisse->seitenAnfang(*this);
    m_seitenWechsel = false;
    for (int i = 0; i < bandAnzahl(); ++i) {
        const TBandArt art = m_vorlage.baender[i].art;
        if (art == TBandArt::Seitenkopf || (art == TBandArt::Titel && m_dokument.seiten.size() == 1)) {
            legeAb(i, setzeBand(m_vorlage.baender[i], seitenNummer(), m_satzPuffer.get()));
        }
    }
    for (int i = 0; i < bandAnzahl(); ++i)
        if (m_vorlage.baender[i].art == TBandArt::Spaltenkopf)
            legeAb(i, setzeBand(m_vorlage.baender[i], seitenNummer(), m_satzPuffer.get()));
    m_koerperOben = m_y;
}

void TReport::schliesseSeite()
{
    // The page-end event comes first: it fills the footer's labels.
    m_seitenWechsel = true;
    m_ereignisse->seitenEnde(*this);
    m_seitenWechsel = false;
    m_y = m_unten;
    for (int i = 0; i < bandAnzahl(); ++i)
        if (m_vorlage.baender[i].art == TBandArt::Seitenfuss)
            legeAb(i, setzeBand(m_vorlage.baender[i], seitenNummer(), m_satzPuffer.get()));
}

void TReport::setzeBaender(TBandArt art)
{
    // The closing band of a document and the band before it: the last two
    // document-end bands that print something, sought from the end, so that
    // only those and the empty ones after them are laid out ahead.
    int davor = -1, schluss = -1;
    if (art == TBandArt::Belegende)
        for (int i = bandAnzahl() - 1; i >= 0 && davor < 0; --i)
            if (m_vorlage.baender[i].art == art
                && belegteHoehe(setzeBand(m_vorlage.baender[i], seitenNummer(), m_satzPuffer.get())) > 0) {
                if (schluss < 0)
                    schluss = i;
                else
                    davor = i;
            }
    for (int i = 0; i < bandAnzahl() && !m_dokument.abgebrochen; ++i) {
        if (m_vorlage.baender[i].art != art) continue;
        if (i == davor) haltePlatzFuerSchluss(davor, schluss);
        platziere(i);
    }
}

void TReport::haltePlatzFuerSchluss(int davor, int schluss)
{
    // A page of only the header, the column captions and a greeting says
    // nothing: the band before the closing one goes with it to the next page
    // when the closing band would not fit below it here.
    if (m_neueSeiteFaellig || m_y <= m_koerperOben + kToleranz) return;
    const TBandArt art = m_vorlage.baender[davor].art;
    double bisSchluss = 0;  // from the top of `davor` to the top of the closing band
    for (int i = davor; i < schluss; ++i)
        if (m_vorlage.baender[i].art == art)
            bisSchluss += setzeBand(m_vorlage.baender[i], seitenNummer(), m_satzPuffer.get()).hoehe;
    const double gesamt =
        bisSchluss + belegteHoehe(setzeBand(m_vorlage.baender[schluss], seitenNummer(), m_satzPuffer.get()));
    const double vorHoehe = belegteHoehe(setzeBand(m_vorlage.baender[davor], seitenNummer(), m_satzPuffer.get()));
    const bool passtHier = m_y + gesamt <= m_unten + kToleranz;
    const bool davorGehtOhnehin = m_y + vorHoehe > m_unten + kToleranz;
    const bool passtAufNeueSeite = m_koerperOben + gesamt <= m_unten + kToleranz;
    if (passtHier || davorGehtOhnehin || !passtAufNeueSeite) return;
    schliesseSeite();
    beginneSeite();
}

void TReport::platziere(int bandIndex)
{
    if (m_neueSeiteFaellig) {
        schliesseSeite();
        beginneSeite();
    }
    TBandInhalt inhalt = setzeBand(m_vorlage.baender[bandIndex], seitenNummer(), m_satzPuffer.get());
    // A band goes to the next page only when what it prints does not fit;
    // the empty room below its content may fall into the page's foot, and a
    // band that prints nothing never starts a page.
    const double belegt = belegteHoehe(inhalt);
    if (belegt > 0 && m_y + belegt > m_unten + kToleranz) {
        if (inhalt.hoehe <= m_unten - m_koerperOben + kToleranz) {
            schliesseSeite();
            beginneSeite();
            inhalt = setzeBand(m_vorlage.baender[bandIndex], seitenNummer(), m_satzPuffer.get());
        } else {
            // Taller than a page: the band runs on over the next pages.
            while (m_y + inhalt.hoehe > m_unten + kToleranz && !m_dokument.abgebrochen) {
                TBandInhalt rest = teileBand(inhalt, m_unten - m_y);
                if (inhalt.hoehe <= kToleranz && m_y <= m_koerperOben + kToleranz) {
                    // Not even one line fits on an empty page: it overflows here.
                    inhalt = std::move(rest);
                    break;
                }
                if (!m_belegOffen) {
                    m_belegOffen = true;
                    m_belegStart = int(m_dokument.seiten.size()) - 1;
                }
                legeAb(-1, inhalt);
                schliesseSeite();
                beginneSeite();
                inhalt = std::move(rest);
            }
        }
    }
    if (m_dokument.abgebrochen) return;
    if (!m_belegOffen) {
        m_belegOffen = true;
        m_belegStart = int(m_dokument.seiten.size()) - 1;
    }
    legeAb(bandIndex, inhalt);
    if (m_vorlage.baender[bandIndex].neueSeite) m_neueSeiteFaellig = true;
}

void TReport::legeAb(int bandIndex, const TBandInhalt& inhalt)
{
    if (m_dokument.seiten.empty()) return;
    legeAufSeite(inhalt, QPointF(mmZuPunkte(m_vorlage.rand.left()), m_y), m_dokument.seiten.back());
    m_y += inhalt.hoehe;
    if (bandIndex >= 0 && m_nachBand[bandIndex]) m_nachBand[bandIndex]();
}

void TReport::schliesseBeleg()
{
    if (m_belegOffen)
        m_dokument.belege.push_back({m_belegSchluessel, m_belegStart, int(m_dokument.seiten.size()) - 1});
    m_belegOffen = false;
    m_belegEndeFaellig = false;
    m_belegSchluessel.clear();
}
