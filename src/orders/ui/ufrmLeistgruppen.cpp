/*
 * Edits groups of services and articles: a list of all groups, and a detail with the group's
 * header fields, five price levels in base currency and euro, and its members beside the service
 * and article pick lists. Before the list fills, vorDemFuellen gathers every group's parts per VAT
 * rate and its undeliverable state, which the list's cost, duration and "[!]" cells read from
 * m_summen and m_nichtLieferbar. Loading a group runs leereDetail, then zeigeGruppenPosten, then
 * rechnePreisfelder. Members are added by drag or double click through fuegePostenHinzu: a stored
 * group writes each member at once, while a new group keeps them in the tree items' roles until
 * speichereDatensatz saves the group and its members together.
 */
#include "ufrmLeistgruppen.h"

#include "katalogU.h"
#include "leistgruppeU.h"
#include "preisU.h"
#include "uBefehlsLeiste.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uDruckAnfrage.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uFuellenDatensaetze.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIcons.h"
#include "uIni.h"
#include "uKatalogTeile.h"
#include "uListenModell.h"
#include "uMwStFelder.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The open window, if any; as a QPointer it reads null once that window is destroyed.
QPointer<TfrmLeistgruppen> frmLeistgruppen;

namespace {

// Help topic handed to the window frame in the constructor.
constexpr int kHilfeThemaLeistgruppen = 6;
// Ini section for the splitter width; baueDetail reads it and speichereEinstellungen writes it, so
// both must use this same name.
const QString kAbschnittLeistgruppen = QStringLiteral("frmLeistgruppen");
// The pictures of the pick lists.
enum TBild { bLeistung = 0, bArtikel, bArtikelKnapp };
// What a member row keeps beside its cells.
enum TRolle { rTyp = Qt::UserRole + 1, rIndex, rGlied, rAnzahl, rPreise, rDauer, rSatz };
// Columns of the members list.
enum TGliedSpalte { sId = 0, sNr, sBezeichnung, sAnzahl, sTyp, sGlied, sPreis, sMwSt };
// A group's members are services and articles: the catalogue kinds without the group.
const QStringList kGliedArt = kKatalogZiehArten.mid(1);

// Member types as the members list uses them: 0 gives "< Leistung >", any other value gives "<
// Artikel >".
QString gliedTypText(int typ)
{
    return QStringLiteral("< ") + (typ == 0 ? _("Leistung") : _("Einzahl", "Artikel")) + QStringLiteral(" >");
}

// The sum of a group at a level in the kind shown (each rate converted on its own).
double summe(const std::vector<TGruppenPreis>& teile, bool euro, bool brutto)
{
    // An empty parts list, as for a group without members, gives 0.
    double s = 0;
    for (const TGruppenPreis& t : teile)
        s += preisInArt(euro ? t.preisEuro : t.preis, t.mwst, brutto);
    return s;
}

}  // namespace

TfrmLeistgruppen::TfrmLeistgruppen(QWidget* parent)
    : TKatalogFenster(parent, {QStringLiteral("frmLeistgruppen"), sTabWort, kHilfeThemaLeistgruppen, TKatalogTabelle::Leistgruppen,
                               QStringLiteral("frmAuftrag"), 9, 13})
{
    // Both panels must exist before setzeRahmen, which also takes lstvLeistgruppen from baueListe.
    QWidget* pnlListe = baueListe();
    QWidget* pnlDetail = baueDetail();
    setWindowTitle(_("Leistungs- und Artikel- (L+A) Gruppen"));
    setzeRahmen(pnlListe, pnlDetail, lstvLeistgruppen, 900, 520);
    // The lines and the pick lists keep their widths in the main ini as the
    // group list does (the upgrade writes the pick lists', as for the
    // orders window's).
    merkeSpaltenbreiten(lstvPosten);
    merkeSpaltenbreiten(lstvLeist);
    merkeSpaltenbreiten(lstvArtikel);
    // The detail starts at its defaults, and the pick lists are filled, before the group list
    // fills.
    leereDetail();
    fuelleKatalog();
    fuelleListe();
}

TfrmLeistgruppen::~TfrmLeistgruppen() = default;

// The list's costs depend on the price level through m_summen, and the members list shows prices
// of the current level, so it is redrawn too, but only while nAnsicht is 0.
void TfrmLeistgruppen::preisStufeGewechselt()
{
    fuelleListe();
    if (nAnsicht == 0)
        zeigeGruppenPosten();
}

QWidget* TfrmLeistgruppen::baueListe()
{
    auto* panel = benannt(new QWidget(this), "pnlListe");
    lstvLeistgruppen = benannt(new TListenAnsicht(panel), "lstvLeistgruppen");
    // Builds a cell function for the base or the euro cost: it looks the row's group id up in
    // m_summen, and a group with no entry shows 0.
    const auto kosten = [this](bool euro) {
        return [this, euro](const TDBTable& z) {
            const auto it = m_summen.find(z.feldAlsInt64("id"));
            return betragZuText(it == m_summen.end() ? 0.0 : summe(it->second, euro, bBruttoAnzeige));
        };
    };
    // The column of the main currency gets a width, and the other one is hidden with width 0.
    const bool euroHaupt = Hauptwaehrung == 1;
    lstvLeistgruppen->setzeSpalten(
        {{QStringLiteral("Bezeichnung"), 250, Qt::AlignLeft, QStringLiteral("bezeichnung"),
          [this](const TDBTable& z) {
              // Groups in m_nichtLieferbar get a "[!] " prefix; the cell rule below also paints
              // them red.
              return (m_nichtLieferbar.contains(z.feldAlsInt64("id")) ? QStringLiteral("[!] ") : QString()) +
                     z.feldAlsText("bezeichnung");
          }},
         {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
         {QStringLiteral("Nr."), 40, Qt::AlignLeft, QStringLiteral("nr")},
         {QStringLiteral("Arbeitsdauer"), 85, Qt::AlignRight, QStringLiteral("arbeitsdauer"),
          [this](const TDBTable& z) {
              // The duration is summed from the group's parts in m_summen rather than read from
              // the row; a group without parts shows 0.
              int dauer = 0;
              if (const auto it = m_summen.find(z.feldAlsInt64("id")); it != m_summen.end())
                  for (const TGruppenPreis& t : it->second)
                      dauer += t.arbeitsdauer;
              return QString::number(dauer);
          }},
         {QStringLiteral("Kosten"), euroHaupt ? 0 : 70, Qt::AlignRight, QStringLiteral("kosten"), kosten(false)},
         {QStringLiteral("Kosten"), euroHaupt ? 70 : 0, Qt::AlignRight, QStringLiteral("kosteneuro"), kosten(true)},
         {QStringLiteral("Bemerkung"), 250, Qt::AlignLeft, QStringLiteral("bemerkung")}});
    lstvLeistgruppen->modell()->setzeBilder({QIcon(ladeIcon(QStringLiteral("LSTGRUPPE")))});
    lstvLeistgruppen->modell()->setzeBildRegel([](const TDBTable&) { return 0; });
    // Every row gets the band colour as background; only undeliverable groups get a red
    // foreground.
    lstvLeistgruppen->modell()->setzeZellRegel([this](const TDBTable& z, int zeile, int spalte, int rolle) -> QVariant {
        if (rolle == Qt::BackgroundRole)
            return listenBandFarbe(zeile, spalte, false, rolle);
        if (rolle == Qt::ForegroundRole && m_nichtLieferbar.contains(z.feldAlsInt64("id")))
            return QColor(Qt::red);
        return {};
    });
    return baueListenPanel(panel, lstvLeistgruppen, _("Kopie der Gruppe anlegen"));
}

QWidget* TfrmLeistgruppen::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    // Creates editNummer, editPosition, lblBezeichnung and editBezeichnung, which the grid below
    // places.
    baueNummerUndName(panel, false);
    editBemerkung = neuesFeld(panel, "editBemerkung");
    editArbeitsdauer = neuesFeld(panel, "editArbeitsdauer", 60);

    auto* kopf = benannt(new QGroupBox(_("L+A Gruppe"), panel), "grpGruppe");
    auto* g = new QGridLayout(kopf);
    g->addWidget(new QLabel(_("LstGrp-Nr."), kopf), 0, 0);
    g->addWidget(editNummer, 0, 1);
    g->addWidget(new QLabel(_("Pos. auf der Rechnung"), kopf), 0, 2);
    g->addWidget(editPosition, 0, 3);
    g->addWidget(lblBezeichnung, 1, 0);
    g->addWidget(editBezeichnung, 1, 1, 1, 3);
    g->addWidget(new QLabel(_("Bemerkung"), kopf), 2, 0);
    g->addWidget(editBemerkung, 2, 1, 1, 3);
    g->addWidget(new QLabel(_("Arbeitsdauer (min)"), kopf), 3, 0);
    g->addWidget(editArbeitsdauer, 3, 1);
    auto* preisBox = benannt(new QGroupBox(_("Preise"), panel), "grpPreise");
    auto* p = new QGridLayout(preisBox);
    auto* lblBasis = new QLabel(Basiswaehrung, preisBox);
    auto* lblEuro = new QLabel(QStringLiteral("Euro"), preisBox);
    p->addWidget(lblBasis, 0, 1, Qt::AlignHCenter);
    p->addWidget(lblEuro, 0, 2, Qt::AlignHCenter);
    // With ZweiteWaehrung set, the heading of the currency that is not the main one is hidden, as
    // its fields are in the loop.
    if (ZweiteWaehrung != 0)
        (Hauptwaehrung == 1 ? lblBasis : lblEuro)->hide();
    // Level n goes to index n-1 of editPreis and editPreisEuro; rechnePreisfelder fills all five,
    // and fuelleDatensatz saves only index 0.
    for (int stufe = 1; stufe <= 5; ++stufe) {
        auto* basis = new QLineEdit(preisBox);
        basis->setObjectName(QStringLiteral("editPreis%1").arg(stufe));
        auto* euro = new QLineEdit(preisBox);
        euro->setObjectName(QStringLiteral("editPreis%1Euro").arg(stufe));
        for (QLineEdit* f : {basis, euro}) {
            f->setAlignment(Qt::AlignRight);
            f->setMaximumWidth(skaliere(90));
        }
        editPreis.push_back(basis);
        editPreisEuro.push_back(euro);
        p->addWidget(new QLabel(stufe == 1 ? _("Preis") : _("Preis") + QStringLiteral(" %1").arg(stufe), preisBox),
                     stufe, 0);
        p->addWidget(basis, stufe, 1);
        p->addWidget(euro, stufe, 2);
        // One currency: only the main one is shown.
        if (ZweiteWaehrung != 0)
            (Hauptwaehrung == 1 ? basis : euro)->hide();
    }
    auto* oben = new QHBoxLayout;
    oben->addWidget(kopf, 3);
    oben->addWidget(preisBox, 2);

    // Kept in Splitter1 so that speichereEinstellungen can write its width.
    auto* splitter = Splitter1 = benannt(new QSplitter(Qt::Horizontal, panel), "Splitter1");
    auto* links = new QWidget(splitter);
    auto* ll = new QVBoxLayout(links);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(_("Leistungen / Artikel") + QStringLiteral(" ") + _("der L+A Gruppe "), links));
    // The header labels follow the TGliedSpalte order, which the rows' setText and setData calls
    // rely on.
    lstvPosten = benannt(new QTreeWidget(links), "lstvPosten");
    lstvPosten->setRootIsDecorated(false);
    lstvPosten->setHeaderLabels({QString(), _("Nr."), _("Bezeichnung"), _("Anz."), _("Typ"), _("Verb.-ID"), _("Preis"),
                                 _("MwSt")});
    // A width of 0 hides the column; this hides the member id column (sGlied).
    const int breiten[] = {50, 45, 200, 40, 95, 0, 70, 56};
    for (int s = 0; s < 8; ++s) {
        lstvPosten->setColumnWidth(s, skaliere(breiten[s]));
        if (breiten[s] == 0)
            lstvPosten->setColumnHidden(s, true);
    }
    // Drops must be accepted on the viewport, and its events filtered, so that eventFilter
    // receives the drop.
    lstvPosten->setAcceptDrops(true);
    lstvPosten->viewport()->setAcceptDrops(true);
    lstvPosten->viewport()->installEventFilter(this);
    // Stays hidden until rechnePreisfelder finds more than one nonzero VAT rate among the members.
    lblGemischt = benannt(new QLabel(links), "lblGemischt");
    lblGemischt->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    lblGemischt->setWordWrap(true);
    lblGemischt->hide();
    btnLoeschen = benannt(new QPushButton(_("&Löschen"), links), "btnLoeschen");
    btnLoeschen->setAutoDefault(false);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmLeistgruppen::loeschePosten);
    auto* hinweis = new QLabel(_("Hinzufügen: Von rechts nach links ziehen o. Doppelklick"), links);
    hinweis->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    auto* unten = new QHBoxLayout;
    unten->addWidget(btnLoeschen);
    unten->addWidget(hinweis, 1);
    ll->addWidget(lstvPosten, 1);
    ll->addWidget(lblGemischt);
    ll->addLayout(unten);
    auto* rechts = new QWidget(splitter);
    auto* rl = new QVBoxLayout(rechts);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(new QLabel(_("Alle") + QStringLiteral(" ") + _("Leistungen / Artikel"), rechts));
    pcKatalog = benannt(new QTabWidget(rechts), "pcKatalog");
    const QList<QIcon> bilder = {QIcon(ladeIcon(QStringLiteral("LEISTUNG"))), QIcon(ladeIcon(QStringLiteral("ARTIKEL"))),
                                 QIcon(ladeIcon(QStringLiteral("ARTIKEL_MM")))};
    lstvLeist = benannt(new TListenAnsicht(pcKatalog), "lstvLeist");
    lstvArtikel = benannt(new TListenAnsicht(pcKatalog), "lstvArtikel");
    // A group's members are services and articles: line types 1 and 2.
    richteKatalogQuelleEin(lstvLeist, 1, bilder, [this] { katalogDoppelklick(0); });
    // The double click hands on 0 for services and 1 for articles, the member types
    // fuegePostenHinzu expects.
    richteKatalogQuelleEin(lstvArtikel, 2, bilder, [this] { katalogDoppelklick(1); });
    pcKatalog->addTab(lstvLeist, _("Leistungen"));
    pcKatalog->addTab(lstvArtikel, _("Artikel"));
    rl->addWidget(pcKatalog, 1);
    splitter->addWidget(links);
    splitter->addWidget(rechts);
    // The members keep the width the user gave them; the pick lists take
    // what the window leaves.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Reads the left side's width from this window's section, the one speichereEinstellungen
    // writes back.
    ladeSplitterBreite(splitter, kAbschnittLeistgruppen, 424, 0, skaliere(360));

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addLayout(oben);
    layout->addWidget(splitter, 1);
    return panel;
}

// Both pick lists are refilled, and their colour rules set anew on each fill.
void TfrmLeistgruppen::fuelleKatalog()
{
    fuelleLeistungen(lstvLeist, bLeistung);
    fuelleArtikelListe(lstvArtikel, bArtikel, bArtikelKnapp);
    // Each list's rule colours its rows' text by their category colour.
    for (TListenAnsicht* liste : {lstvLeist, lstvArtikel})
        liste->modell()->setzeZellRegel([liste](const TDBTable& z, int, int, int rolle) -> QVariant {
            // Only the foreground role is answered, and nothing at all while the model has no data
            // rows.
            if (rolle != Qt::ForegroundRole || liste->modell()->anzahlDatenzeilen() == 0)
                return {};
            // An invalid colour leaves the default text colour.
            const QColor c = katalogFarbe(holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")));
            return c.isValid() ? QVariant(c) : QVariant();
        });
}

// Runs before the group list fills, at the current price level.
void TfrmLeistgruppen::vorDemFuellen()
{
    // The sums of all groups from one query, not one per row.
    m_summen = berechneAlleGruppenPreiseJeSatz(*DBase, preisStufe());
    // Groups listed here get "[!]" and red text in the list.
    m_nichtLieferbar = nichtLieferbareGruppen(*DBase);
}

bool TfrmLeistgruppen::zeigeLeistgruppe(int id)
{
    return zeigeDatensatz(id);
}

// Ids below 0 are kept as 0, which zeigeGruppenPosten and rechnePreisfelder treat as no stored
// group.
void TfrmLeistgruppen::merkeAktuell(int id)
{
    nAktLeistgruppe = std::max(id, 0);
}

void TfrmLeistgruppen::leereDetail()
{
    // Clears the colour of the save command.
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    for (QLineEdit* f : {editNummer, editBezeichnung, editBemerkung, editPosition})
        f->clear();
    // Duration and all ten price fields start at "0", not empty.
    editArbeitsdauer->setText(QStringLiteral("0"));
    for (size_t i = 0; i < editPreis.size(); ++i) {
        editPreis[i]->setText(QStringLiteral("0"));
        editPreisEuro[i]->setText(QStringLiteral("0"));
    }
    lstvPosten->clear();
    lblGemischt->hide();
    // Marks the name as a required field.
    zeigePflichtfeld(lblBezeichnung, true);
}

void TfrmLeistgruppen::ladeDatensatz(int id)
{
    // Clearing first means an id with no row leaves an empty detail; only nAktLeistgruppe changes.
    leereDetail();
    nAktLeistgruppe = id;
    const auto z = ladeEintrag(id);
    if (z->istEnde())
        return;
    zeigeKopfFelder(*z);
    editBemerkung->setText(z->feldAlsText("bemerkung"));
    // Must be set before zeigeGruppenPosten, which only reads members from the database for a
    // stored record.
    bDatensatzVorhanden = 1;
    zeigeGruppenPosten();
}

void TfrmLeistgruppen::zeigeGruppenPosten()
{
    // Without a stored group the tree holds the unsaved members, so it is not cleared; only the
    // totals are recomputed.
    if (!bDatensatzVorhanden || nAktLeistgruppe <= 0) {
        rechnePreisfelder();
        return;
    }
    lstvPosten->clear();
    const bool euro = Hauptwaehrung == 1;
    // The third argument passes whether LAReihenfolge is 1 to the loading call.
    const auto glieder = ladeGruppenGlieder(*DBase, nAktLeistgruppe, LAReihenfolge == 1);
    for (; !glieder->istEnde(); glieder->naechster()) {
        const int typ = glieder->feldAlsInt("typ");
        // idx is the service or article id; the member's own row id goes to rGlied, which
        // loeschePosten uses to delete it.
        const qint64 index = glieder->feldAlsInt64("idx");
        const double anzahl = glieder->feldAlsFloat("anzahl");
        const TKatalog katalog = typ == 0 ? TKatalog::Leistung : TKatalog::Artikel;
        auto* zeile = new QTreeWidgetItem(lstvPosten);
        zeile->setData(sId, rTyp, typ);
        zeile->setData(sId, rIndex, index);
        zeile->setData(sId, rGlied, glieder->feldAlsInt64("id"));
        zeile->setData(sId, rAnzahl, anzahl);
        zeile->setText(sId, QString::number(index));
        zeile->setText(sAnzahl, zahlZuText(anzahl));
        zeile->setText(sGlied, glieder->feldAlsText("id"));
        const auto item = ladeKatalogEintrag(*DBase, typ == 0 ? TKatalogTabelle::Leistungen : TKatalogTabelle::Artikel,
                                             index);
        // A member whose service or article no longer exists still gets a row, marked deleted and
        // with "-" in its cells.
        if (item->istEnde()) {
            zeile->setText(sNr, QStringLiteral("-"));
            zeile->setText(sBezeichnung, QStringLiteral("** ") + _("gelöscht") + QStringLiteral(" **"));
            zeile->setText(sTyp, QStringLiteral("-"));
            zeile->setText(sPreis, QStringLiteral("-"));
            zeile->setText(sMwSt, QStringLiteral("-"));
            continue;
        }
        // Only articles (type 1) can run short; such a row gets the short-stock icon, "[!]" and
        // red text in every column.
        const bool knapp = typ == 1 && istLagerKnapp(item->feldAlsFloat("mindestmenge"), item->feldAlsFloat("lagerbestand"));
        zeile->setIcon(sId, QIcon(ladeIcon(typ == 0 ? QStringLiteral("LEISTUNG")
                                                    : knapp ? QStringLiteral("ARTIKEL_MM") : QStringLiteral("ARTIKEL"))));
        zeile->setText(sNr, item->feldAlsText("nr"));
        zeile->setText(sBezeichnung, (knapp ? QStringLiteral("[!] ") : QString()) + item->feldAlsText("bezeichnung"));
        if (knapp)
            for (int s = 0; s < lstvPosten->columnCount(); ++s)
                zeile->setForeground(s, QColor(Qt::red));
        zeile->setText(sTyp, gliedTypText(typ));
        // The price shown is that of the current price level in the main currency.
        zeile->setText(sPreis, betragZuText(item->feldAlsFloat(preisSpalte(katalog, preisStufe(), euro))));
        const double satz = item->feldAlsFloat("mwst");
        // A rate of 0 shows as an empty cell.
        zeile->setText(sMwSt, satz == 0 ? QString() : betragZuText(satz, 1) + QStringLiteral(" %"));
        for (int s : {int(sAnzahl), int(sPreis), int(sMwSt)})
            zeile->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
    }
    passeLetzteSpalteAn(lstvPosten);
    rechnePreisfelder();
}

// Sets the five price levels in both currencies, the duration, and the mixed-rate note from the
// members.
void TfrmLeistgruppen::rechnePreisfelder()
{
    int dauer = 0;
    QList<double> saetze;
    const auto merkeSatz = [&saetze](double satz) {
        if (satz != 0 && !saetze.contains(satz))
            saetze << satz;
    };
    // A stored group asks the database once per level, five calls in all.
    if (bDatensatzVorhanden && nAktLeistgruppe > 0) {
        // A stored group: the group price of the orders, level by level.
        for (int stufe = 1; stufe <= 5; ++stufe) {
            double basis = 0, euro = 0;
            for (const TGruppenPreis& teil : berechneGruppenPreiseJeSatz(*DBase, nAktLeistgruppe, stufe)) {
                basis += teil.preis;
                euro += teil.preisEuro;
                // Duration and rates are the same at every level, so they are taken only at level
                // 1, to count them once.
                if (stufe == 1) {
                    dauer += teil.arbeitsdauer;
                    merkeSatz(teil.mwst);
                }
            }
            editPreis[size_t(stufe - 1)]->setText(feldBetragText(basis, 2));
            editPreisEuro[size_t(stufe - 1)]->setText(feldBetragText(euro, 2));
        }
    } else {
        // A new group: its members live in the window until the first save.
        std::vector<double> basis(5, 0.0), euro(5, 0.0);
        for (int i = 0; i < lstvPosten->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* z = lstvPosten->topLevelItem(i);
            const double anzahl = z->data(sId, rAnzahl).toDouble();
            const QVariantList preise = z->data(sId, rPreise).toList();
            // Only a row carrying all ten prices (levels 1 to 5 in base, then in euro) is summed;
            // e.g. a count of 2 at a level-1 base price of 12.50 adds 25.00 to basis[0].
            for (int s = 0; s < 5 && preise.size() == 10; ++s) {
                basis[size_t(s)] += anzahl * preise[s].toDouble();
                euro[size_t(s)] += anzahl * preise[5 + s].toDouble();
            }
            // Rounded per row: a count of 1.5 at 25 minutes adds 38; articles carry a duration of
            // 0.
            dauer += qRound(anzahl * z->data(sId, rDauer).toDouble());
            // merkeSatz skips a rate of 0 and any rate already kept, so each rate counts once.
            merkeSatz(z->data(sId, rSatz).toDouble());
        }
        for (size_t s = 0; s < 5; ++s) {
            editPreis[s]->setText(feldBetragText(basis[s], 2));
            editPreisEuro[s]->setText(feldBetragText(euro[s], 2));
        }
    }
    editArbeitsdauer->setText(QString::number(dauer));
    std::sort(saetze.begin(), saetze.end());
    QStringList texte;
    for (double s : std::as_const(saetze))
        texte << zahlZuText(s) + QStringLiteral(" %");
    lblGemischt->setText(formatiere(_("Diese Gruppe enthält mehrere MwSt-Sätze (%s): im Vorgang wird sie je Satz auf "
                                      "eigene Zeilen verteilt."),
                                    {texte.join(QStringLiteral(", "))}));
    // The note shows only with two or more distinct rates, listed in rising order, e.g. "7 %, 19
    // %".
    lblGemischt->setVisible(saetze.size() > 1);
}

void TfrmLeistgruppen::fuegePostenHinzu(int typ, int id)
{
    // Ignored unless nAnsicht is 0 and the id is positive.
    if (nAnsicht != 0 || id <= 0)
        return;
    // A stored group gets the member in the database at once; the empty string tells
    // speichereMitMeldung there was no error.
    if (bDatensatzVorhanden && nAktLeistgruppe > 0) {
        TGliedErgebnis ergebnis = TGliedErgebnis::Neu;
        if (!speichereMitMeldung([&] {
                ergebnis = fuegeGruppenGliedHinzu(*DBase, nAktLeistgruppe, typ, id);
                return QString();
            }))
            return;
        // A member whose VAT rate differs from the group's is not added, and the user is told.
        if (ergebnis == TGliedErgebnis::AndererSatz) {
            zeigeFehler(_("Nur 1 MwSt-Satz pro Leistungsgruppe erlaubt!"));
            return;
        }
        // Members and the list are reloaded, as the group's sums changed.
        zeigeGruppenPosten();
        fuelleListe();
        return;
    }
    // A new group: a repeated item raises its count.
    for (int i = 0; i < lstvPosten->topLevelItemCount(); ++i) {
        QTreeWidgetItem* z = lstvPosten->topLevelItem(i);
        if (z->data(sId, rTyp).toInt() == typ && z->data(sId, rIndex).toLongLong() == id) {
            const double anzahl = z->data(sId, rAnzahl).toDouble() + 1;
            z->setData(sId, rAnzahl, anzahl);
            z->setText(sAnzahl, zahlZuText(anzahl));
            rechnePreisfelder();
            return;
        }
    }
    const TKatalog katalog = typ == 0 ? TKatalog::Leistung : TKatalog::Artikel;
    const auto item =
        ladeKatalogEintrag(*DBase, typ == 0 ? TKatalogTabelle::Leistungen : TKatalogTabelle::Artikel, id);
    if (item->istEnde())
        return;
    // Ten values, base levels 1 to 5 then euro levels 1 to 5, the layout rechnePreisfelder
    // expects.
    QVariantList preise;
    for (const bool euro : {false, true})
        for (int stufe = 1; stufe <= 5; ++stufe)
            preise << item->feldAlsFloat(preisSpalte(katalog, stufe, euro));
    auto* zeile = new QTreeWidgetItem(lstvPosten);
    zeile->setData(sId, rTyp, typ);
    zeile->setData(sId, rIndex, qint64(id));
    // A member id of 0 marks an unsaved member, which loeschePosten only removes from the tree.
    zeile->setData(sId, rGlied, qint64(0));
    zeile->setData(sId, rAnzahl, 1.0);
    zeile->setData(sId, rPreise, preise);
    // Only services bring a working duration.
    zeile->setData(sId, rDauer, typ == 0 ? item->feldAlsFloat("arbeitsdauer") : 0.0);
    zeile->setData(sId, rSatz, item->feldAlsFloat("mwst"));
    zeile->setIcon(sId, QIcon(ladeIcon(typ == 0 ? QStringLiteral("LEISTUNG") : QStringLiteral("ARTIKEL"))));
    zeile->setText(sId, QString::number(id));
    zeile->setText(sNr, item->feldAlsText("nr"));
    zeile->setText(sBezeichnung, item->feldAlsText("bezeichnung"));
    zeile->setText(sAnzahl, QStringLiteral("1"));
    zeile->setText(sTyp, gliedTypText(typ));
    // Shows the level-1 price in the main currency.
    zeile->setText(sPreis, betragZuText(item->feldAlsFloat(preisSpalte(katalog, 1, Hauptwaehrung == 1))));
    const double satz = item->feldAlsFloat("mwst");
    zeile->setText(sMwSt, satz == 0 ? QString() : betragZuText(satz, 1) + QStringLiteral(" %"));
    passeLetzteSpalteAn(lstvPosten);
    rechnePreisfelder();
}

void TfrmLeistgruppen::loeschePosten()
{
    QTreeWidgetItem* zeile = lstvPosten->currentItem();
    if (!zeile || !frageJaNein(_("Soll der Posten wirklich gelöscht werden?")))
        return;
    const qint64 glied = zeile->data(sId, rGlied).toLongLong();
    // A stored member is deleted in the database, then members and list are reloaded; an unsaved
    // one is just removed from the tree.
    if (glied > 0) {
        if (!speichereMitMeldung([&] {
                loescheGruppenGlied(*DBase, glied);
                return QString();
            }))
            return;
        zeigeGruppenPosten();
        fuelleListe();
    } else {
        delete zeile;
        rechnePreisfelder();
    }
    // Afterwards the first remaining row is selected, if there is one.
    if (lstvPosten->topLevelItemCount() > 0)
        lstvPosten->setCurrentItem(lstvPosten->topLevelItem(0));
}

void TfrmLeistgruppen::katalogDoppelklick(int typ)
{
    TListenAnsicht* liste = typ == 0 ? lstvLeist : lstvArtikel;
    // With the setting Doppelklick the row becomes a member; otherwise its own window opens, but
    // only for a selected row with an id above 0.
    if (Doppelklick != 0)
        fuegePostenHinzu(typ, liste->gewaehlteId());
    else if (liste->gewaehlteId() > 0)
        zeigeDatensatzIn(typ == 0 ? kFensterLeistungen : kFensterArtikel, liste->gewaehlteId());
}

bool TfrmLeistgruppen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Drops on the members viewport are unpacked by nimmAblage, which accepts the kinds in
    // kGliedArt and hands each dropped row to fuegePostenHinzu.
    if (objekt == lstvPosten->viewport() && TListenModell::istAblage(ereignis))
        return TListenModell::nimmAblage(ereignis, kGliedArt, [this](int typ, int id) { fuegePostenHinzu(typ, id); });
    // All other events go on to TStammFenster.
    return TStammFenster::eventFilter(objekt, ereignis);
}

bool TfrmLeistgruppen::speichereDatensatz()
{
    // Saving is refused unless nAnsicht is 0.
    if (nAnsicht != 0)
        return false;
    const bool neu = istNeu();
    qint64 id = 0;
    if (!speichereMitMeldung([&]() -> QString {
            TDatensatz f;
            if (const QString fehler = fuelleDatensatz(f, neu); !fehler.isEmpty())
                return fehler;
            // An existing group saves only its changed header fields; its members were stored as
            // they were added.
            if (!neu) {
                id = speichereKatalogEintrag(*DBase, TKatalogTabelle::Leistgruppen, nAktLeistgruppe, nurGeaendert(f));
                return {};
            }
            // A new group's members are read from the tree in row order, as type, catalogue id and
            // count, and saved with the header in one call.
            std::vector<TNeuesGlied> glieder;
            for (int i = 0; i < lstvPosten->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* z = lstvPosten->topLevelItem(i);
                glieder.push_back({z->data(sId, rTyp).toInt(), z->data(sId, rIndex).toLongLong(),
                                   z->data(sId, rAnzahl).toDouble()});
            }
            id = speichereNeueGruppe(*DBase, f, glieder);
            return {};
        }))
        return false;
    // zeigeGruppenPosten then shows the members again and recomputes the price fields.
    nachDemSpeichern(id);
    zeigeGruppenPosten();
    return true;
}

QString TfrmLeistgruppen::fuelleDatensatz(TDatensatz& f, bool neu) const
{
    Q_UNUSED(neu);
    // An error in the header fields stops before any other field is set.
    if (const QString fehler = setzeKopfFelder(f); !fehler.isEmpty())
        return fehler;
    f.setze(QStringLiteral("Bemerkung"), editBemerkung->text().trimmed());
    f.setze(QStringLiteral("arbeitsdauer"), ganzeZahlAusFeld(editArbeitsdauer, _("Arbeitsdauer")));
    // Only level 1 is saved, as kosten and kosteneuro; a price that cannot be read saves as 0.
    f.setze(QStringLiteral("kosten"), betragAusFeld(editPreis[0]).value_or(0.0));
    f.setze(QStringLiteral("kosteneuro"), betragAusFeld(editPreisEuro[0]).value_or(0.0));
    return {};
}

QString TfrmLeistgruppen::mehrzahl() const
{
    return _("L+A Gruppen");
}

void TfrmLeistgruppen::speichereEinstellungen()
{
    TKatalogFenster::speichereEinstellungen();
    TIniDatei ini(sIniDatei);
    // The splitter width goes to the same section that ladeSplitterBreite reads, after the frame's
    // own settings; speichere then writes the file.
    schreibeSplitterBreite(ini, kAbschnittLeistgruppen, Splitter1);
    ini.speichere();
}
