/*
 * The article catalogue window: a list of articles with low-stock marking and purchase and sale
 * price columns, and a detail with the head fields, a stock group and the price fields
 * (TPreisFelder, whose extra pair is the purchase price). The constructor builds both parts, fills
 * the unit and supplier combos, empties the detail and fills the list. ladeDatensatz fills the
 * detail and remembers the stock it loaded (m_lagerGeladen). speichereDatensatz builds the record
 * in fuelleDatensatz and passes the stock only as the difference to that loaded value, then
 * reloads the detail. erhoeheLagerbestand books stock at once, keeps that difference unchanged,
 * and can open a cash-book entry.
 */
#include "ufrmArtikel.h"

#include "artikelU.h"
#include "katalogU.h"
#include "preisU.h"
#include "uBefehlsLeiste.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uDruckAnfrage.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uIni.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uFuellenDatensaetze.h"
#include "uGespeicherteAuswahl.h"
#include "uGlobal.h"
#include "uI.h"
#include "uKassenEintragAufruf.h"
#include "uKatalogTeile.h"
#include "uKontext.h"
#include "uMwStFelder.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// A guarded pointer: Qt sets it to null when the window is destroyed, so code that reaches for the
// open articles window can test it first.
QPointer<TfrmArtikel> frmArtikel;

namespace {

constexpr int kHilfeThemaArtikel = 35;
// The window's ini section, passed to the catalogue base and also used for the "b1click" key read
// in the constructor and written in speichereEinstellungen.
const QString kAbschnittArtikel = QStringLiteral("frmArtikel");

// A row counts as short when istLagerKnapp holds for its minimum quantity and stock; the name
// column then gets the prefix "[!] " and the cell rule colours the row red.
bool istKnapp(const TDBTable& z)
{
    return istLagerKnapp(z.feldAlsFloat("mindestmenge"), z.feldAlsFloat("lagerbestand"));
}

}  // namespace

// The combos are filled before leereDetail runs, so its choice of index 0 lands on their blank
// entries; the list is filled last, once the detail is empty.
TfrmArtikel::TfrmArtikel(QWidget* parent)
    : TKatalogFenster(parent, {kAbschnittArtikel, sTabWort, kHilfeThemaArtikel, TKatalogTabelle::Artikel, kAbschnittArtikel, 8, 12})
{
    // Read before the list is built, so the click handler below and the bar's "1-Klick" switch
    // start from the stored value (false when the key is absent).
    b1click = TIniDatei(sIniDatei).liesBool(kAbschnittArtikel, QStringLiteral("b1click"), false);
    QWidget* pnlListe = baueListe();
    QWidget* pnlDetail = baueDetail();
    setzeRahmen(pnlListe, pnlDetail, lstvArtikel, 820, 500);
    // "1-Klick": a click anywhere in a row opens its detail (beyond the
    // first column, which always does).
    connect(lstvArtikel, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Only while the list is shown: nAnsicht 0 is the detail, as zeigeKontext and
        // speichereDatensatz treat it.
        if (b1click && index.column() > 0 && nAnsicht == 1)
            zeigeDetailAnsicht(true);
    });
    ladeAuswahllisten();
    leereDetail();
    fuelleListe();
}

TfrmArtikel::~TfrmArtikel() = default;

void TfrmArtikel::bruttoGewechselt()
{
    // The list is refilled so its price columns switch between net and gross with the new setting.
    fuelleListe();
    // Also reached from the bar's switch while its click runs: the strip is
    // built once the click is over (zweiteEbeneGeklickt).
    QTimer::singleShot(0, this, [this] { baueZweiteEbene(); });
}

QWidget* TfrmArtikel::baueListe()
{
    auto* panel = benannt(new QWidget(this), "pnlListe");
    lstvArtikel = benannt(new TListenAnsicht(panel), "lstvArtikel");
    lstvArtikel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Builds the cell text of a price column: true gives the sale price of the chosen level, false
    // the purchase price, read from the Euro column when Hauptwaehrung is 1. A stored 0 shows as
    // an empty cell; any other price is turned into the display kind with the row's own VAT rate.
    const auto preisText = [this](bool verkauf) {
        return [this, verkauf](const TDBTable& z) {
            const bool euro = Hauptwaehrung == 1;
            const QString spalte = verkauf ? preisSpalte(TKatalog::Artikel, preisStufe(), euro)
                                           : (euro ? QStringLiteral("ekpreiseuro") : QStringLiteral("ekpreis"));
            const double preis = z.feldAlsFloat(spalte);
            return preis == 0 ? QString() : betragZuText(preisInArt(preis, z.feldAlsFloat("mwst"), bBruttoAnzeige));
        };
    };
    lstvArtikel->setzeSpalten(
        {{QStringLiteral("Bezeichnung"), 220, Qt::AlignLeft, QStringLiteral("bezeichnung"),
          [](const TDBTable& z) {
              return (istKnapp(z) ? QStringLiteral("[!] ") : QString()) + z.feldAlsText("bezeichnung");
          }},
         {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
         {QStringLiteral("Einheit"), 60, Qt::AlignLeft, QStringLiteral("einheit")},
         {QStringLiteral("Nr."), 45, Qt::AlignLeft, QStringLiteral("nr")},
         {QStringLiteral("Zusatz"), 120, Qt::AlignLeft, QStringLiteral("zusatz")},
         {QStringLiteral("Lieferant"), 120, Qt::AlignLeft, QStringLiteral("lieferantname"),
          [](const TDBTable& z) { return z.feldAlsText("lieferantname"); }},
         {QStringLiteral("EK-Preis"), 60, Qt::AlignRight, QStringLiteral("ekpreis"), preisText(false)},
         mwstSpalte(38),
         {QStringLiteral("VK-Preis"), 60, Qt::AlignRight, QStringLiteral("vkpreis1"), preisText(true)},
         {QStringLiteral("Lagerbestand"), 85, Qt::AlignRight, QStringLiteral("lagerbestand"),
          [](const TDBTable& z) { return zahlZuText(z.feldAlsFloat("lagerbestand")); }},
         {QStringLiteral("Mindestmenge"), 90, Qt::AlignRight, QStringLiteral("mindestmenge"),
          [](const TDBTable& z) { return zahlZuText(z.feldAlsFloat("mindestmenge")); }},
         katFarbeSpalte()});
    // Red for a short row wins over every other foreground; all other roles and cells are left to
    // katalogZelle.
    lstvArtikel->modell()->setzeZellRegel([](const TDBTable& z, int zeile, int spalte, int rolle) -> QVariant {
        // Low stock outweighs the category's colour.
        if (rolle == Qt::ForegroundRole && istKnapp(z))
            return QColor(Qt::red);
        return katalogZelle(z, zeile, spalte, rolle, 7);
    });
    return baueListenPanel(panel, lstvArtikel, _("Kopie des Artikels anlegen"));
}

QWidget* TfrmArtikel::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    baueNummerUndName(panel, true);
    editZusatz = neuesFeld(panel, "editZusatz");
    memoBeschreibung = benannt(new QPlainTextEdit(panel), "memoBeschreibung");
    memoBeschreibung->setMaximumHeight(skaliere(60));
    cmbEinheit = benannt(new QComboBox(panel), "cmbEinheit");
    cmbLieferant = benannt(new QComboBox(panel), "cmbLieferant");
    kategorie = new TKategorieFeld(panel, QStringLiteral("artikel"));
    connect(kategorie, &TKategorieFeld::geaendert, this, &TfrmArtikel::setzeGeaendert);
    editLagerNr = neuesFeld(panel, "editLagerNr", 90);
    editLagerOrt = neuesFeld(panel, "editLagerOrt");
    editLagerbestand = neuesFeld(panel, "editLagerbestand", 80);
    editLagerbestand->setAlignment(Qt::AlignRight);
    btnLagerbestand = benannt(new QToolButton(panel), "btnLagerbestand");
    btnLagerbestand->setText(QStringLiteral("..."));
    btnLagerbestand->setToolTip(_("Lagerbestand erhöhen um ..."));
    connect(btnLagerbestand, &QToolButton::clicked, this, &TfrmArtikel::erhoeheLagerbestand);
    editMindestmenge = neuesFeld(panel, "editMindestmenge", 80);
    editMindestmenge->setAlignment(Qt::AlignRight);
    lblMindestmenge = benannt(new QLabel(_("Lagerbestand <= Mindestmenge"), panel), "lblMindestmenge");
    lblMindestmenge->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    // Both fields re-evaluate the warning on every keystroke, so the red label follows the typed
    // values before any save.
    for (QLineEdit* f : {editLagerbestand, editMindestmenge})
        connect(f, &QLineEdit::textChanged, this, &TfrmArtikel::zeigeLagerWarnung);
    // The stem "editVKPreis" names the five sale-price levels; the extra pair "editEKPreis" is the
    // purchase price, converted between net and gross like the levels (true). Input starts in the
    // kind of the list's gross display.
    preise = new TPreisFelder(panel, QStringLiteral("editVKPreis"), QStringLiteral("editEKPreis"), _("EK-Preis"), true);
    preise->setzeEingabeBrutto(bBruttoAnzeige);

    auto* kopf = benannt(new QGroupBox(_("Einzahl", "Artikel"), panel), "grpArtikel");
    auto* g = new QGridLayout(kopf);
    // z is the row counter; it steps on after the last widget of each row.
    int z = 0;
    g->addWidget(new QLabel(_("Artikel-Nr."), kopf), z, 0);
    g->addWidget(editNummer, z++, 1);
    g->addWidget(lblBezeichnung, z, 0);
    g->addWidget(editBezeichnung, z++, 1, 1, 4);
    g->addWidget(new QLabel(_("Zusatz"), kopf), z, 0);
    g->addWidget(editZusatz, z++, 1, 1, 4);
    g->addWidget(new QLabel(_("Einheit"), kopf), z, 0);
    g->addWidget(cmbEinheit, z++, 1);
    g->addWidget(new QLabel(_("MwSt"), kopf), z, 0);
    g->addWidget(preise->cmbMwSt, z++, 1);
    g->addWidget(new QLabel(_("Kategorie"), kopf), z, 0);
    g->addWidget(kategorie->cmbKategorie, z, 1, 1, 2);
    g->addWidget(kategorie->lblFarbe, z, 3);
    g->addWidget(kategorie->btnKatFarbe, z++, 4);
    g->addWidget(new QLabel(_("Lieferant"), kopf), z, 0);
    g->addWidget(cmbLieferant, z++, 1, 1, 4);
    g->addWidget(new QLabel(_("Pos. auf der Rechnung"), kopf), z, 0);
    g->addWidget(editPosition, z++, 1);
    g->addWidget(new QLabel(_("Beschreibung"), kopf), z, 0, Qt::AlignTop);
    g->addWidget(memoBeschreibung, z++, 1, 1, 4);
    g->setColumnStretch(2, 1);

    auto* lager = benannt(new QGroupBox(_("Lager"), panel), "grpLager");
    auto* l = new QGridLayout(lager);
    l->addWidget(new QLabel(_("Lager-Nr."), lager), 0, 0);
    l->addWidget(editLagerNr, 0, 1);
    l->addWidget(new QLabel(_("Lagerort"), lager), 0, 2);
    l->addWidget(editLagerOrt, 0, 3, 1, 2);
    l->addWidget(new QLabel(_("Lagerbestand"), lager), 1, 0);
    l->addWidget(editLagerbestand, 1, 1);
    l->addWidget(btnLagerbestand, 1, 2);
    l->addWidget(new QLabel(_("Mindestmenge"), lager), 1, 3);
    l->addWidget(editMindestmenge, 1, 4);
    l->addWidget(lblMindestmenge, 2, 0, 1, 5);

    // The price group stacks the net/gross choice above the grid of price fields; the stretch
    // keeps both at the top.
    auto* preisBox = benannt(new QGroupBox(_("Preise"), panel), "grpPreise");
    auto* p = new QVBoxLayout(preisBox);
    p->addWidget(preise->rbBruttoNetto);
    p->addWidget(preise->preisTeil());
    p->addStretch(1);

    auto* links = new QVBoxLayout;
    links->addWidget(kopf);
    links->addWidget(lager);
    links->addStretch(1);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    // The left column (head and stock) gets three parts of the width, the price group two.
    layout->addLayout(links, 3);
    layout->addWidget(preisBox, 2);
    return panel;
}

void TfrmArtikel::ladeAuswahllisten()
{
    // Index 0 is a blank entry with data 0, so "no unit" saves Einheitindex 0 and an empty name;
    // each unit carries its id as item data.
    cmbEinheit->clear();
    cmbEinheit->addItem(QString(), 0);
    for (auto t = ladeEinheiten(*DBase); !t->istEnde(); t->naechster())
        cmbEinheit->addItem(t->feldAlsText("einheit"), t->feldAlsInt("id"));
    fuelleLieferantenCombo(cmbLieferant, 0);
    // The blank supplier entry is put at index 0 with data 0, so no supplier saves Lieferantindex
    // 0.
    cmbLieferant->insertItem(0, QString(), 0);
    cmbLieferant->setCurrentIndex(0);
}

TKatalogListenFilter TfrmArtikel::listenFilter() const
{
    // The supplier filter is set by zeigeKontext; the "zu bestellende Artikel" switch limits the
    // list to articles to order.
    TKatalogListenFilter filter;
    filter.lieferant = nFilterLieferant;
    filter.nurZuBestellen = bNurZuBestellende;
    return filter;
}

bool TfrmArtikel::zeigeArtikel(int id)
{
    return zeigeDatensatz(id);
}

bool TfrmArtikel::zeigeKontext(const QString& kontext)
{
    const TKontext k = TKontext::ausText(kontext);
    // A supplier context filters by that supplier's id; any other context clears the filter (0).
    nFilterLieferant = k.art == TKontextArt::Lieferanten ? int(k.id) : 0;
    // An open detail that must not be left keeps the window as it is; the call still reports
    // success.
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return true;
    if (nAnsicht == 0)
        zeigeListenAnsicht();
    fuelleListe();
    return true;
}

void TfrmArtikel::merkeAktuell(int id)
{
    // Negative ids are kept as 0.
    nAktArtikel = std::max(id, 0);
}

void TfrmArtikel::baueZweiteEbene()
{
    // Each entry is a toggle showing the given state; only "1-Klick" is drawn blue.
    const auto schalter = [](int id, const QString& text, bool an) {
        TBefehlsLeiste::TEintrag e;
        e.id = id;
        e.text = text;
        e.schalter = true;
        e.an = an;
        e.schalterBlau = id == m1Klick;
        return e;
    };
    mnuBefehle->setzeEintraege(1, {schalter(m1Klick, _("1-Klick"), b1click), schalter(mBrutto, _("Brutto"), bBruttoAnzeige),
                                   schalter(mZuBestellen, _("zu bestellende Artikel"), bNurZuBestellende)});
}

void TfrmArtikel::zweiteEbeneGeklickt(int id)
{
    switch (id) {
    case m1Klick:
        b1click = !b1click;
        break;
    case mBrutto:
        chkBrutto->setChecked(!bBruttoAnzeige);  // its handler builds the strip
        return;
    case mZuBestellen:
        bNurZuBestellende = !bNurZuBestellende;
        fuelleListe();
        break;
    default:
        break;
    }
    // The bar flips the clicked switch itself once the click is handled, and
    // draws only that entry; the strip is built anew after that, so the
    // switches show the state set here and the whole bar is drawn.
    QTimer::singleShot(0, this, [this] { baueZweiteEbene(); });
}

void TfrmArtikel::leereDetail()
{
    // A new or emptied detail starts with the stock field "0" and m_lagerGeladen 0, so saving a
    // new article with 12 typed books 12 - 0 = 12.
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    for (QLineEdit* f : {editNummer, editBezeichnung, editZusatz, editPosition, editLagerNr, editLagerOrt,
                         editMindestmenge})
        f->clear();
    editLagerbestand->setText(QStringLiteral("0"));
    m_lagerGeladen = 0;
    memoBeschreibung->clear();
    // Any extra entry shown for the previous record's stored unit or supplier is removed before
    // the blank entry at index 0 is chosen.
    for (QComboBox* combo : {cmbEinheit, cmbLieferant}) {
        entferneGespeichertenEintrag(combo);
        combo->setCurrentIndex(0);
    }
    kategorie->leere();
    preise->leere();
    zeigePflichtfeld(lblBezeichnung, true);
    zeigeLagerWarnung();
}

void TfrmArtikel::zeigeLagerWarnung()
{
    // An empty field or one that is no number counts as 0, so typing half a number never raises;
    // the label shows only while istLagerKnapp holds for the two values.
    const auto zahl = [](const QLineEdit* f) {
        try {
            return zahlAusFeld(f).value_or(0.0);
        } catch (const EConvertError&) {
            return 0.0;
        }
    };
    lblMindestmenge->setVisible(istLagerKnapp(zahl(editMindestmenge), zahl(editLagerbestand)));
}

void TfrmArtikel::ladeDatensatz(int id)
{
    // The detail is emptied first; when the row is missing it stays empty, with nAktArtikel
    // already set to the id.
    leereDetail();
    nAktArtikel = id;
    const auto z = ladeEintrag(id);
    if (z->istEnde())
        return;
    zeigeKopfFelder(*z);
    editZusatz->setText(z->feldAlsText("zusatz"));
    // The extra pair reads the columns EKPreis and EKPreisEuro.
    preise->zeigeAusZeile(*z, TKatalog::Artikel, QStringLiteral("EKPreis"));
    memoBeschreibung->setPlainText(z->feldAlsText("beschreibung"));
    kategorie->lade(z->feldAlsText("s_kat_u_farbe"));
    // A unit deleted since shows the name the article keeps (a name without
    // a unit, as an earlier version stored it, alike), a supplier in the
    // recycle bin or gone is named as such: never blank, kept unchanged.
    m_einheitIndexGespeichert = z->feldAlsVariant("einheitindex");
    m_einheitGespeichert = z->feldAlsVariant("einheit");
    const QString einheitName = z->feldAlsText("einheit");
    if (const int einheit = z->feldAlsInt("einheitindex"); einheit > 0)
        waehleGespeicherteWahl(cmbEinheit, einheit, einheitName, _("Einheit fehlt"));
    else if (!einheitName.isEmpty())
        waehleGespeichertenText(cmbEinheit, einheitName);
    // A supplier index of 0 or below leaves the blank entry chosen.
    if (const int lieferant = z->feldAlsInt("lieferantindex"); lieferant > 0)
        waehleLieferant(cmbLieferant, lieferant);
    editLagerNr->setText(z->feldAlsText("lagernr"));
    editLagerOrt->setText(z->feldAlsText("lagerort"));
    // The baseline for the stock difference a save books.
    m_lagerGeladen = z->feldAlsFloat("lagerbestand");
    editLagerbestand->setText(zahlZuText(m_lagerGeladen));
    const double mindest = z->feldAlsFloat("mindestmenge");
    // A minimum of 0 shows as empty; a save turns the empty field back into 0.
    editMindestmenge->setText(mindest == 0 ? QString() : zahlZuText(mindest));
    zeigeLagerWarnung();
    bDatensatzVorhanden = 1;
}

bool TfrmArtikel::speichereDatensatz()
{
    // Saving happens only from the detail.
    if (nAnsicht != 0)
        return false;
    const bool neu = istNeu();
    qint64 id = 0;
    // Done before the record is built: an empty base price of level 1 is filled from its Euro
    // partner, so it is stored too.
    preise->fuelleBasisAusEuro();
    // speichereMitMeldung runs this; an error text from fuelleDatensatz stops the save before
    // anything is written.
    if (!speichereMitMeldung([&]() -> QString {
            TDatensatz f;
            if (const QString fehler = fuelleDatensatz(f, neu); !fehler.isEmpty())
                return fehler;
            const double lagerNeu = zahlAusFeld(editLagerbestand).value_or(0.0);
            // A new article stores the whole record and the whole typed stock; an existing one
            // stores only changed fields and the difference, e.g. loaded 10, field 14 passes 4.
            id = speichereArtikelMitLager(*DBase, neu ? 0 : nAktArtikel, neu ? f : nurGeaendert(f),
                                          lagerNeu - (neu ? 0 : m_lagerGeladen));
            return {};
        }))
        return false;
    nachDemSpeichern(id);
    kategorie->aktualisiere();
    // The detail shows the stock as it now is, bookings of others included.
    ladeDetail(nAktArtikel);
    return true;
}

QString TfrmArtikel::fuelleDatensatz(TDatensatz& f, bool neu) const
{
    // The head fields come first; their error text is returned as it is, and the rest is then not
    // written.
    if (const QString fehler = setzeKopfFelder(f); !fehler.isEmpty())
        return fehler;
    f.setze(QStringLiteral("Zusatz"), editZusatz->text());
    preise->schreibeInDatensatz(f, TKatalog::Artikel, QStringLiteral("EKPreis"));
    // Trimmed, with each line break turned into a space: "Rot\nGroß" is stored as "Rot Groß".
    f.setze(QStringLiteral("Beschreibung"), memoBeschreibung->toPlainText().trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (zeigtGespeichertenEintrag(cmbEinheit)) {
        // Never the entry's text: it may be the "missing" label.
        f.setze(QStringLiteral("Einheitindex"), m_einheitIndexGespeichert);
        f.setze(QStringLiteral("Einheit"), m_einheitGespeichert);
    } else {
        // The blank entry stores index 0 and an empty unit name.
        f.setze(QStringLiteral("Einheitindex"), cmbEinheit->currentData().toInt());
        f.setze(QStringLiteral("Einheit"), cmbEinheit->currentText());
    }
    // Without a value (a new item with no colour chosen) the column is left out of the record.
    if (const auto katFarbe = kategorie->wert(neu))
        f.setze(QStringLiteral("s_kat_u_farbe"), *katFarbe);
    f.setze(QStringLiteral("Lieferantindex"), cmbLieferant->currentData().toInt());
    f.setze(QStringLiteral("LagerNr"), editLagerNr->text());
    f.setze(QStringLiteral("LagerOrt"), editLagerOrt->text());
    // Only a whole number passes: an empty field gives 0, while "2,5" or "abc" raises
    // EConvertError naming "Mindestmenge", which ends the save.
    f.setze(QStringLiteral("Mindestmenge"), ganzeZahlAusFeld(editMindestmenge, _("Mindestmenge")));
    return {};
}

QString TfrmArtikel::mehrzahl() const
{
    return _("Artikel");
}

void TfrmArtikel::erhoeheLagerbestand()
{
    // A number that does not convert is named and asked for again, with the
    // text as typed, until one converts or the user cancels.
    double menge = 0;
    QString text;
    for (;;) {
        const std::optional<QString> eingabe =
            dialoge().eingabe(_("Lagerbestand erhöhen um ..."), _("Menge (eine Zahl)"), text, {});
        if (!eingabe)
            return;
        try {
            menge = eingabeZuZahl(*eingabe);
            break;
        } catch (const EConvertError& fehler) {
            zeigeFehler(QString::fromUtf8(fehler.what()));
            text = *eingabe;
        }
    }
    // An increase of 0 books nothing and asks nothing.
    if (menge == 0)
        return;
    // The increase is booked at once as a difference, so what orders booked
    // meanwhile stays; the field and the loaded stock move by the same amount.
    if (nAktArtikel > 0 && bDatensatzVorhanden) {
        if (!fuehreAusMitFehlerMeldung([&] { bucheLagerZu(*DBase, nAktArtikel, menge); }))
            return;
        m_lagerGeladen += menge;
        lstvArtikel->ladeNeu();
    }
    double feld = 0;
    // A field that is no number is replaced by the stock loaded, bookings included: feld + menge
    // then equals m_lagerGeladen.
    try {
        feld = zahlAusFeld(editLagerbestand).value_or(0.0);
    } catch (const EConvertError&) {
        feld = m_lagerGeladen - menge;
    }
    editLagerbestand->setText(zahlZuText(feld + menge));
    if (!frageJaNein(_("Wollen Sie eine Quittung (Ausgang) für diesen Artikel eingeben?")))
        return;
    // The purchase price as it is stored (as a save would store it), not
    // as the field shows it: net under net accounting, whatever the input kind.
    double ekEuro = 0;
    // The Euro purchase price is taken first; when it is 0 the base price is divided by
    // Eurofaktor1, e.g. 20 with a factor of 2 gives 10. A field that is no number gives 0.
    try {
        ekEuro = preise->gespeichert(TPreisFelder::kExtra, true);
        if (ekEuro == 0)
            ekEuro = preise->gespeichert(TPreisFelder::kExtra, false) / Eurofaktor1;
    } catch (const EConvertError&) {
        ekEuro = 0;
    }
    TKassenEintragAufruf aufruf;
    aufruf.herkunft = QStringLiteral("Artikel");
    aufruf.richtung = 1;
    aufruf.datum = tagesnummerAusDatumZeit(jetzt());
    // The entry text is the name with the amount, e.g. "Schraube (x 3)", and the amount is the
    // purchase price times the amount, e.g. 4.5 × 3 = 13.5.
    aufruf.text = editBezeichnung->text().trimmed() + QStringLiteral(" (x ") + betragZuText(menge) + QStringLiteral(")");
    aufruf.betragEuro = ekEuro * menge;
    aufruf.mwst = mwStAusCombo(preise->cmbMwSt);
    aufruf.titel = _("Neuer") + QStringLiteral(" ") + _("Kassenbuch-Eintrag");
    zeigeKassenEintragDialog(aufruf, this);
}

void TfrmArtikel::speichereEinstellungen()
{
    // The base's settings are written first; the "1-Klick" switch is then stored in the window's
    // own section.
    TKatalogFenster::speichereEinstellungen();
    TIniDatei ini(sIniDatei);
    ini.schreibeBool(kAbschnittArtikel, QStringLiteral("b1click"), b1click);
    ini.speichere();
}
