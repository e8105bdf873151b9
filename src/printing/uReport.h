#pragma once
// One run of a report: a working copy of a loaded template whose components
// the fillers change by name, and the layout that raises the report events
// and lays the bands out into pages.
//
// Event order of a run (erzeuge):
//   1. vorDruck
//   2. page 1 begins: seitenAnfang, then the page header, the title and the
//      column header are laid out (so the page event can fill them)
//   3. datensatz(weitere) before each detail: weitere comes in true on the
//      first call and false on every later call; when it goes out true the
//      detail bands are laid out (and, when the event called belegEnde, the
//      document-end bands after them); when it goes out false the records end
//   4. a band whose printed content does not fit ends the page: seitenEnde,
//      the page footer at the bottom, then the next page begins as in 2 (a
//      band taller than a whole page is split between its lines); the empty
//      room a template leaves below a band's content may fall into the foot,
//      and a band that prints nothing never starts a page; the last
//      document-end band that prints something (the closing greeting) never
//      begins a page alone: when it would not fit after the band before it
//      that prints something, that band goes to the next page with it
//   5. after the last record: the summary bands, then seitenEnde and the
//      page footer of the last page
// neueSeite() may be called from datensatz: it ends the page and begins the
// next one at once (both page events); from a page event it does nothing.
// In label captions "{seite}" prints the page number and "{seiten}" the
// number of pages of the run. After each band its after-print
// handler runs (setzeNachBandDruck). nachDruck and nachVorschau are raised
// by the outputs (uReportAusgabe.h and the preview) once they are done.
#include "uReportSeiten.h"
#include "uReportVorlage.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

class TReport;
class TSatzPuffer;
struct TBandInhalt;

// The events a filler answers; every one does nothing unless overridden.
class TReportEreignisse {
public:
    virtual ~TReportEreignisse() = default;
    virtual void vorDruck(TReport&) {}
    virtual void seitenAnfang(TReport&) {}
    virtual void datensatz(TReport&, bool& weitere) {}
    virtual void seitenEnde(TReport&) {}
    virtual void nachDruck(TReport&) {}
    virtual void nachVorschau(TReport&) {}
};

class TReport {
public:
    // The report of a template file, or none: a template that cannot be
    // loaded shows "Kann Formular "%s" nicht laden (QReportDesigner)." with
    // the path and the reason (a file the reader refused: its refusal, which
    // names the file, after "Das Formular kann nicht geladen werden."), and
    // the caller stops before anything is billed, stamped or stored.
    static std::optional<TReport> lade(const QString& pfad);

    explicit TReport(TVorlage vorlage);

    const TVorlage& vorlage() const { return m_vorlage; }
    QString titel() const { return m_titel; }
    void setzeTitel(const QString& titel) { m_titel = titel; }

    // --- Components by name (any case); null when the template lacks it ---
    TKomponente* komponente(const QString& name);
    // The component when it exists and is of that kind; otherwise null, and
    // the name is noted as missing.
    TKomponente* komponente(const QString& name, TKomponentenArt art);
    // Takes a component out of this run; false when there is none.
    bool entferneKomponente(const QString& name);
    // Names the fillers asked for that the template lacks, in first-asked order.
    const QStringList& fehlendeKomponenten() const { return m_fehlend; }

    // --- Bands ---
    int bandAnzahl() const { return int(m_vorlage.baender.size()); }
    // The index of the first band of a kind, -1 when there is none.
    int bandIndex(TBandArt art) const;
    // The handler runs after each printing of the band at that index (in the
    // template's band order); false when the template has no such band.
    bool setzeNachBandDruck(int bandIndex, std::function<void()> handler);

    // --- The run ---
    // Lays the report out, raising the events in the order above.
    TReportDokument erzeuge(TReportEreignisse& ereignisse);
    // From inside datensatz: ends the page and begins the next one.
    void neueSeite();
    // From inside datensatz: this record ends a document. After its detail
    // bands the document-end bands are laid out; the document's pages are
    // kept in the result under the key (the archive name).
    void belegEnde(const QString& schluessel);
    // From seitenEnde: the page ends inside a document, which goes on on the
    // next page (a carried total and "bitte wenden!" belong at its foot).
    bool belegGehtWeiter() const { return m_belegOffen; }
    // Page being laid out, counted from 1; 0 outside a run.
    int seitenNummer() const { return int(m_dokument.seiten.size()); }
    bool laeuft() const { return m_ereignisse != nullptr; }

    // A run stops after this many pages (a filler that never ends its records).
    static constexpr int kSeitenGrenze = 10000;

private:
    void beginneSeite();
    void schliesseSeite();
    void setzeBaender(TBandArt art);
    void platziere(int bandIndex);
    void haltePlatzFuerSchluss(int davor, int schluss);
    void legeAb(int bandIndex, const TBandInhalt& inhalt);
    void schliesseBeleg();

    TVorlage m_vorlage;
    QString m_titel;
    QHash<QString, std::pair<int, int>> m_index;  // lower-case name -> band, component
    QStringList m_fehlend;
    std::vector<std::function<void()>> m_nachBand;

    TReportEreignisse* m_ereignisse = nullptr;
    TReportDokument m_dokument;
    double m_y = 0;           // next free line of the page (Punkte)
    double m_unten = 0;       // top of the page footer
    double m_koerperOben = 0; // first line below the page's header bands
    bool m_neueSeiteFaellig = false;
    bool m_seitenWechsel = false;  // inside a page event
    bool m_belegOffen = false;
    int m_belegStart = 0;
    bool m_belegEndeFaellig = false;
    QString m_belegSchluessel;
    std::shared_ptr<TSatzPuffer> m_satzPuffer;  // texts laid out on earlier pages
};
