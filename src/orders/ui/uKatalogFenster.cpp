/*
 * TKatalogFenster builds and runs the shared part of the catalogue windows on top of
 * TStammFenster. The constructor reads the gross-display switch from the ini. setzeRahmen and
 * baueListenPanel lay out the list side and copy the head widgets into members that later calls
 * read. The list query is put together from listenFilter, the search and the sort, and is then
 * handed to baueKatalogListenSQL. Saving, copying and moving to the recycle bin all end by
 * refreshing the other catalogue lists, refilling this list and selecting the affected entry.
 * merkeGezeigteWerte and nurGeaendert work as a pair so that only changed columns are written.
 */
#include "uKatalogFenster.h"

#include "uBefehlsLeiste.h"
#include "uDB.h"
#include "uDruckAnfrage.h"
#include "uFormat.h"
#include "uFuellenDatensaetze.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uI.h"
#include "uSchema.h"
#include "uTextFormat.h"
#include "uKatalogTeile.h"
#include "uListenModell.h"
#include "uTranslate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TKatalogFenster::TKatalogFenster(QWidget* parent, const TKatalogFensterArt& art)
    : TStammFenster(parent, art.formName, art.tabWort, art.hilfeThema, QStringLiteral("nr"))
    , m_art(art)
{
    // Read before any widget exists; baueListenPanel later sets the checkbox from this value.
    bBruttoAnzeige = liesBruttoAnzeige(art.bruttoAbschnitt);
    // A group lists services and articles with their prices.
    QStringList tabellen{katalogTabellenName(art.tabelle)};
    // Services and articles hand over one table name; groups hand over four, because their list
    // also shows linked services and articles.
    if (art.tabelle == TKatalogTabelle::Leistgruppen)
        tabellen << QStringLiteral("verbindleistgruppe") << katalogTabellenName(TKatalogTabelle::Leistungen)
                 << katalogTabellenName(TKatalogTabelle::Artikel);
    folgeGespeichertemStand(tabellen);
}

void TKatalogFenster::setzeRahmen(QWidget* pnlListe, QWidget* pnlDetail, TListenAnsicht* liste, int breite,
                                  int hoehe)
{
    // The sort combo offers the table's columns.
    ordneAn(pnlListe, pnlDetail, liste, editSuche, cmbSortier, btnSort, spaltenVon(katalogTabellenName(m_art.tabelle)));
    // The menu is built after ordneAn has laid out the panels; the window size is scaled from
    // unscaled pixel values.
    baueMenue();
    resize(skaliere(breite), skaliere(hoehe));
}

QWidget* TKatalogFenster::baueListenPanel(QWidget* panel, TListenAnsicht* liste, const QString& kopieText)
{
    TKatalogKopf kopf;
    QHBoxLayout* kopfZeile = baueKatalogKopf(panel, kopf);
    // Later calls (drucke, preisStufe, setzeRahmen) read these members, so this panel must be
    // built before any of them runs.
    editSuche = kopf.editSuche;
    cmbSortier = kopf.cmbSortier;
    btnSort = kopf.btnSort;
    chkBrutto = kopf.chkBrutto;
    cmbPreisStufe = kopf.cmbPreisStufe;
    // The checkbox is set before its signal is connected, so this initial state does not trigger
    // bruttoGewechselt or a refill.
    chkBrutto->setChecked(bBruttoAnzeige);
    connect(chkBrutto, &QCheckBox::toggled, this, [this](bool an) {
        bBruttoAnzeige = an;
        bruttoGewechselt();
    });
    connect(cmbPreisStufe, &QComboBox::currentIndexChanged, this, [this] { preisStufeGewechselt(); });

    // With this policy the list's own actions form its context menu. The action is parented to the
    // list and goes away with it.
    liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* kopie = new QAction(kopieText, liste);
    kopie->setObjectName(QStringLiteral("mnuKopie"));
    liste->addAction(kopie);
    connect(kopie, &QAction::triggered, this, &TKatalogFenster::kopiereGewaehlten);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addLayout(kopfZeile);
    layout->addWidget(liste, 1);
    return panel;
}

QLineEdit* TKatalogFenster::neuesFeld(QWidget* panel, const char* name, int breite)
{
    auto* feld = benannt(new QLineEdit(panel), name);
    if (breite > 0)
        feld->setMaximumWidth(skaliere(breite));
    return feld;
}

void TKatalogFenster::baueNummerUndName(QWidget* panel, bool positionAusNummer)
{
    editNummer = neuesFeld(panel, "editNummer", 90);
    // The item's name; "Beschreibung" beside it is its long text, and both
    // would read "Description" in English without the context.
    lblBezeichnung = benannt(new QLabel(_("Katalog", "Bezeichnung"), panel), "lblBezeichnung");
    editBezeichnung = neuesFeld(panel, "editBezeichnung");
    connect(editBezeichnung, &QLineEdit::textChanged, this,
            [this](const QString& text) { zeigePflichtfeld(lblBezeichnung, text.trimmed().isEmpty()); });
    editPosition = neuesFeld(panel, "editPosition", 60);
    // The number is the usual position on the invoice. The catalogue number
    // is a text ("L100", "A100"); a position is a whole number, so only such
    // a number is taken, and a number with letters leaves the position empty.
    if (positionAusNummer)
        connect(editNummer, &QLineEdit::editingFinished, this, [this] {
            const QString nummer = editNummer->text().trimmed();
            bool ganzeZahl = false;
            nummer.toInt(&ganzeZahl);
            if (ganzeZahl && editPosition->text().trimmed().isEmpty())
                editPosition->setText(nummer);
        });
}

TListenSpalte TKatalogFenster::mwstSpalte(int breite)
{
    // A rate of 0 shows an empty cell; 19 shows as zahlZuText(19) followed by " %".
    return {QStringLiteral("MwSt"), breite, Qt::AlignRight, QStringLiteral("mwst"), [](const TDBTable& z) {
                const double satz = z.feldAlsFloat("mwst");
                return satz == 0 ? QString() : zahlZuText(satz) + QStringLiteral(" %");
            }};
}

TListenSpalte TKatalogFenster::katFarbeSpalte()
{
    return {QStringLiteral("Kat.Farbe"), 0, Qt::AlignRight, QStringLiteral("s_kat_u_farbe"),
            [](const TDBTable& z) { return holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")); }};
}

// The band colour is returned before the other roles are tested. Only a rate that is neither 0 nor
// the global MwSt is bold, so with MwSt 19 a row at 7 is bold and a row at 0 is not. An invalid
// category colour falls through to {}, which keeps the view's default colour.
QVariant TKatalogFenster::katalogZelle(const TDBTable& z, int zeile, int spalte, int rolle, int mwstSpalte)
{
    if (rolle == Qt::BackgroundRole)
        return listenBandFarbe(zeile, spalte, false, rolle);
    const double satz = z.feldAlsFloat("mwst");
    if (rolle == Qt::FontRole && spalte == mwstSpalte && satz != 0 && satz != MwSt) {
        QFont fett;
        fett.setBold(true);
        return fett;
    }
    if (rolle == Qt::ForegroundRole && spalte > 0) {
        const QColor farbe = katalogFarbe(holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")));
        if (farbe.isValid())
            return farbe;
    }
    return {};
}

int TKatalogFenster::preisStufe() const
{
    // Combo index 0 to 4 maps to price levels 1 to 5.
    return cmbPreisStufe->currentIndex() + 1;
}

TKatalogListenFilter TKatalogFenster::listenFilter() const
{
    return {};
}

TSqlBedingung TKatalogFenster::baueListenSQL() const
{
    return baueListenSQL(0, 0);
}

// Search, sort and copy values are written over whatever a window's listenFilter sets in those
// fields.
TSqlBedingung TKatalogFenster::baueListenSQL(qint64 kopie, qint64 kopieVon) const
{
    TKatalogListenFilter filter = listenFilter();
    filter.suche = suchBedingung();
    filter.sortierung = sortierKlausel();
    filter.kopie = kopie;
    filter.kopieVon = kopieVon;
    return baueKatalogListenSQL(m_art.tabelle, filter);
}

void TKatalogFenster::fuelleListe()
{
    vorDemFuellen();
    ladeListe(baueListenSQL());
}

void TKatalogFenster::ladeListe(const TSqlBedingung& abfrage)
{
    // The count is shown from the loaded list, then listeGefuellt gets the current id so the
    // selection can follow it.
    hauptliste()->lade(abfrage.sql, abfrage.parameter);
    zeigeAnzahl(hauptliste()->anzahl());
    listeGefuellt(aktuelleId());
}

void TKatalogFenster::ladeListeNeu()
{
    vorDemFuellen();
    TStammFenster::ladeListeNeu();
}

std::unique_ptr<TDBTable> TKatalogFenster::ladeEintrag(int id) const
{
    return ladeKatalogEintrag(*DBase, m_art.tabelle, id);
}

void TKatalogFenster::zeigeKopfFelder(const TDBTable& z)
{
    editNummer->setText(z.feldAlsText("nr"));
    editBezeichnung->setText(z.feldAlsText("bezeichnung"));
    const int position = z.feldAlsInt("position");
    editPosition->setText(position == 0 ? QString() : QString::number(position));
}

QString TKatalogFenster::setzeKopfFelder(TDatensatz& f) const
{
    const QString name = editBezeichnung->text().trimmed();
    // An empty name returns the message before f is touched.
    if (name.isEmpty())
        return formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Katalog", "Bezeichnung")});
    const QString nummer = editNummer->text().trimmed();
    // An empty number is stored as "0"; an empty position is stored as 0, through
    // ganzeZahlAusFeld.
    f.setze(QStringLiteral("Nr"), nummer.isEmpty() ? QStringLiteral("0") : nummer);
    f.setze(QStringLiteral("Bezeichnung"), name);
    f.setze(QStringLiteral("Position"), ganzeZahlAusFeld(editPosition, _("Position")));
    f.setze(QStringLiteral("appID"), 1);
    return {};
}

void TKatalogFenster::merkeGezeigteWerte()
{
    // Cleared first, so a new entry, a non-empty message or a conversion error leaves nothing
    // remembered. nurGeaendert then returns the full record.
    m_gezeigt.reset();
    if (istNeu())
        return;
    TDatensatz f;
    try {
        if (fuelleDatensatz(f, false).isEmpty())
            m_gezeigt = f;
    } catch (const EFehler&) {
        // A field that reads as no number: the save writes every column.
    }
}

TDatensatz TKatalogFenster::nurGeaendert(const TDatensatz& f) const
{
    return m_gezeigt ? nurGeaenderte(*m_gezeigt, f) : f;
}

// The search is cleared before the refill so that the saved entry appears in the list and waehleId
// can select it. merkeGezeigtenStand runs after bGeaendert is reset, so the remembered state is
// the unchanged one.
void TKatalogFenster::nachDemSpeichern(qint64 id)
{
    merkeAktuell(int(id));
    bDatensatzVorhanden = 1;
    bGeaendert = 0;
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    merkeGezeigtenStand();
    aktualisiereKatalogListen();
    leereSuche();
    fuelleListe();
    hauptliste()->waehleId(int(id));
}

void TKatalogFenster::neuerDatensatz()
{
    // If beginneNeuenDatensatz returns false, nothing else happens and the focus stays where it
    // was.
    if (!beginneNeuenDatensatz())
        return;
    editNummer->setFocus();
}

void TKatalogFenster::loescheDatensatz()
{
    TListenAnsicht* liste = hauptliste();
    const QList<int> ids = gewaehlteIds(liste);
    if (ids.isEmpty())
        return;
    // The selected row is remembered before the move, so the selection can stay at the same place
    // after the refill.
    const int zeile = liste->gewaehlteZeile();
    if (!verschiebeKatalogInPapierkorb(m_art.tabelle, ids, gewaehlteTexte(liste), mehrzahl()))
        return;
    aktualisiereKatalogListen();
    bGeaendert = 0;
    merkeAktuell(0);
    fuelleListe();
    if (liste->anzahl() > 0) {
        // The old row index is clamped to the new end. For example, after deleting row 4 of 5, the
        // list has 4 rows and row 3 is selected.
        liste->waehleZeile(std::min(zeile, liste->anzahl() - 1));
        merkeAktuell(liste->gewaehlteId());
        if (nAnsicht == 0)
            ladeDetail(aktuelleId());
    } else if (nAnsicht == 0) {
        zeigeListenAnsicht();
    }
}

void TKatalogFenster::kopiereGewaehlten()
{
    const int quelle = hauptliste()->gewaehlteId();
    // Pending changes are settled before copying; a source id of 0 or less means nothing is
    // selected.
    if (quelle <= 0 || !klaereAenderungenFuerBefehl())
        return;
    qint64 kopie = 0;
    // The lambda returns an empty text, which speichereMitMeldung treats as success. kopie is
    // captured by reference to receive the new id.
    if (!speichereMitMeldung([&] {
            kopie = kopiereKatalogEintrag(*DBase, m_art.tabelle, quelle);
            return QString();
        }))
        return;
    aktualisiereKatalogListen();
    // The copy matches the search as its source does; until the list is
    // filled anew it stands next to it, where the user looks.
    vorDemFuellen();
    // The copy's id and its source's id go into the query, so the copy is placed beside its
    // source.
    ladeListe(baueListenSQL(kopie, quelle));
    hauptliste()->waehleId(int(kopie));
    merkeAktuell(int(kopie));
    if (nAnsicht == 0)
        ladeDetail(aktuelleId());
}

void TKatalogFenster::drucke()
{
    TDruckAnfrage anfrage;
    anfrage.druckTyp = m_art.druckTyp;
    anfrage.formular = m_art.formular;
    const TSqlBedingung abfrage = baueListenSQL();
    // The query is captured by value, so printing uses the list query as it stood when drucke was
    // called; the int argument is not used.
    anfrage.listenAbfrage = [abfrage](int) { return TListenAbfrage{abfrage.sql, abfrage.parameter}; };
    // The prices as the list shows them, and its sort order for the article list.
    anfrage.preisStufe = preisStufe();
    anfrage.brutto = bBruttoAnzeige;
    // nSortRichtung 1 appends " ASC" and any other value appends " DESC", for example "bezeichnung
    // DESC".
    anfrage.sortierung = cmbSortier->currentText() + (nSortRichtung == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    zeigeDruckDialog(anfrage, this);
}

void TKatalogFenster::speichereEinstellungen()
{
    // The base class saves its settings first, then the gross-display switch goes into the
    // window's own ini section.
    TStammFenster::speichereEinstellungen();
    schreibeBruttoAnzeige(m_art.bruttoAbschnitt, bBruttoAnzeige);
}
