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
#include "uGlobal.h"
#include "uI.h"
#include "uKassenEintragAufruf.h"
#include "uKatalogTeile.h"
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
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TfrmArtikel> frmArtikel;

namespace {

constexpr int kHilfeThema = 35;
const QString kAbschnitt = QStringLiteral("frmArtikel");

bool istKnapp(const TDBTable& z)
{
    return istLagerKnapp(z.feldAlsFloat("mindestmenge"), z.feldAlsFloat("lagerbestand"));
}

}  // namespace

TfrmArtikel::TfrmArtikel(QWidget* parent)
    : TStammFenster(parent, QStringLiteral("frmArtikel"), sTabWort, kHilfeThema, QStringLiteral("nr"))
{
    bBruttoAnzeige = liesBruttoAnzeige(kAbschnitt);
    b1click = TIniDatei(sIniDatei).liesBool(kAbschnitt, QStringLiteral("b1click"), false);
    QWidget* pnlListe = baueListe();
    QWidget* pnlDetail = baueDetail();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(mnuBefehle);
    layout->addWidget(pnlListe, 1);
    layout->addWidget(pnlDetail, 1);
    setzeHauptliste(lstvArtikel);
    // "1-Klick": a click anywhere in a row opens its detail (beyond the
    // first column, which always does).
    connect(lstvArtikel, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (b1click && index.column() > 0 && nAnsicht == 1)
            zeigeDetailAnsicht(true);
    });
    setzeAnsichten(pnlListe, pnlDetail);
    setzeSuchfeld(editSuche);
    setzeSortierung(cmbSortier, btnSort, QStringLiteral("SELECT artikel.* FROM artikel LIMIT 1"));
    baueMenue();
    resize(skaliere(820), skaliere(500));
    ladeAuswahllisten();
    leereDetail();
    fuelleListe();
}

TfrmArtikel::~TfrmArtikel() = default;

QWidget* TfrmArtikel::baueListe()
{
    auto* panel = benannt(new QWidget(this), "pnlListe");
    TKatalogKopf kopf;
    QHBoxLayout* kopfZeile = baueKatalogKopf(panel, kopf);
    editSuche = kopf.editSuche;
    cmbSortier = kopf.cmbSortier;
    btnSort = kopf.btnSort;
    chkBrutto = kopf.chkBrutto;
    cmbPreisStufe = kopf.cmbPreisStufe;
    chkBrutto->setChecked(bBruttoAnzeige);
    connect(chkBrutto, &QCheckBox::toggled, this, [this](bool an) {
        bBruttoAnzeige = an;
        fuelleListe();
        baueZweiteEbene();
    });
    connect(cmbPreisStufe, &QComboBox::currentIndexChanged, this, [this] { fuelleListe(); });

    lstvArtikel = benannt(new TListenAnsicht(panel), "lstvArtikel");
    lstvArtikel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto preisText = [this](bool verkauf) {
        return [this, verkauf](const TDBTable& z) {
            const bool euro = Hauptwaehrung == 1;
            const QString spalte = verkauf ? preisSpalte(TKatalog::Artikel, cmbPreisStufe->currentIndex() + 1, euro)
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
         {QStringLiteral("MwSt"), 38, Qt::AlignRight, QStringLiteral("mwst"),
          [](const TDBTable& z) {
              const double satz = z.feldAlsFloat("mwst");
              return satz == 0 ? QString() : zahlZuText(satz) + QStringLiteral(" %");
          }},
         {QStringLiteral("VK-Preis"), 60, Qt::AlignRight, QStringLiteral("vkpreis1"), preisText(true)},
         {QStringLiteral("Lagerbestand"), 85, Qt::AlignRight, QStringLiteral("lagerbestand"),
          [](const TDBTable& z) { return zahlZuText(z.feldAlsFloat("lagerbestand")); }},
         {QStringLiteral("Mindestmenge"), 90, Qt::AlignRight, QStringLiteral("mindestmenge"),
          [](const TDBTable& z) { return zahlZuText(z.feldAlsFloat("mindestmenge")); }},
         {QStringLiteral("Kat.Farbe"), 0, Qt::AlignRight, QStringLiteral("s_kat_u_farbe"),
          [](const TDBTable& z) { return holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")); }}});
    lstvArtikel->modell()->setzeZellRegel([](const TDBTable& z, int zeile, int spalte, int rolle) -> QVariant {
        if (rolle == Qt::BackgroundRole)
            return listenBandFarbe(zeile, spalte, false, rolle);
        if (rolle == Qt::FontRole && spalte == 7 && z.feldAlsFloat("mwst") != 0 && z.feldAlsFloat("mwst") != MwSt) {
            QFont fett;
            fett.setBold(true);
            return fett;
        }
        if (rolle == Qt::ForegroundRole) {
            if (istKnapp(z))
                return QColor(Qt::red);
            const QColor farbe = katalogFarbe(holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")));
            if (spalte > 0 && farbe.isValid())
                return farbe;
        }
        return {};
    });
    lstvArtikel->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* kopie = new QAction(_("Kopie des Artikels anlegen"), lstvArtikel);
    kopie->setObjectName(QStringLiteral("mnuKopie"));
    lstvArtikel->addAction(kopie);
    connect(kopie, &QAction::triggered, this, &TfrmArtikel::kopiereArtikel);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addLayout(kopfZeile);
    layout->addWidget(lstvArtikel, 1);
    return panel;
}

QWidget* TfrmArtikel::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    const auto feld = [panel](QLineEdit*& edit, const char* name, int breite = 0) {
        edit = benannt(new QLineEdit(panel), name);
        if (breite > 0)
            edit->setMaximumWidth(skaliere(breite));
        return edit;
    };
    feld(editNummer, "editNummer", 90);
    lblBezeichnung = benannt(new QLabel(_("Bezeichnung"), panel), "lblBezeichnung");
    feld(editBezeichnung, "editBezeichnung");
    connect(editBezeichnung, &QLineEdit::textChanged, this,
            [this](const QString& text) { zeigePflichtfeld(lblBezeichnung, text.trimmed().isEmpty()); });
    feld(editZusatz, "editZusatz");
    feld(editPosition, "editPosition", 60);
    connect(editNummer, &QLineEdit::editingFinished, this, [this] {
        if (editPosition->text().trimmed().isEmpty())
            editPosition->setText(editNummer->text().trimmed());
    });
    memoBeschreibung = benannt(new QPlainTextEdit(panel), "memoBeschreibung");
    memoBeschreibung->setMaximumHeight(skaliere(60));
    cmbEinheit = benannt(new QComboBox(panel), "cmbEinheit");
    cmbLieferant = benannt(new QComboBox(panel), "cmbLieferant");
    kategorie = new TKategorieFeld(panel, QStringLiteral("artikel"));
    connect(kategorie, &TKategorieFeld::geaendert, this, &TfrmArtikel::setzeGeaendert);
    feld(editLagerNr, "editLagerNr", 90);
    feld(editLagerOrt, "editLagerOrt");
    feld(editLagerbestand, "editLagerbestand", 80);
    editLagerbestand->setAlignment(Qt::AlignRight);
    btnLagerbestand = benannt(new QToolButton(panel), "btnLagerbestand");
    btnLagerbestand->setText(QStringLiteral("..."));
    btnLagerbestand->setToolTip(_("Lagerbestand erhöhen um ..."));
    connect(btnLagerbestand, &QToolButton::clicked, this, &TfrmArtikel::erhoeheLagerbestand);
    feld(editMindestmenge, "editMindestmenge", 80);
    editMindestmenge->setAlignment(Qt::AlignRight);
    lblMindestmenge = benannt(new QLabel(_("Lagerbestand <= Mindestmenge"), panel), "lblMindestmenge");
    lblMindestmenge->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    for (QLineEdit* f : {editLagerbestand, editMindestmenge})
        connect(f, &QLineEdit::textChanged, this, &TfrmArtikel::zeigeLagerWarnung);
    preise = new TPreisFelder(panel, QStringLiteral("editVKPreis"), QStringLiteral("editEKPreis"), _("EK-Preis"), true);
    preise->setzeEingabeBrutto(bBruttoAnzeige);

    auto* kopf = benannt(new QGroupBox(_("Artikel"), panel), "grpArtikel");
    auto* g = new QGridLayout(kopf);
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
    layout->addLayout(links, 3);
    layout->addWidget(preisBox, 2);
    return panel;
}

void TfrmArtikel::ladeAuswahllisten()
{
    cmbEinheit->clear();
    cmbEinheit->addItem(QString(), 0);
    for (auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT id, einheit FROM einheit WHERE (id <> 0) ORDER BY einheit"));
         !t->istEnde(); t->naechster())
        cmbEinheit->addItem(t->feldAlsText("einheit"), t->feldAlsInt("id"));
    fuelleLieferantenCombo(cmbLieferant, 0);
    cmbLieferant->insertItem(0, QString(), 0);
    cmbLieferant->setCurrentIndex(0);
}

TSqlBedingung TfrmArtikel::baueListenSQL(bool einzelsatz, int id) const
{
    // The join lies inside, so the search and sort columns name the
    // article's columns alone (the supplier has a name and an addition too).
    TSqlBedingung abfrage;
    abfrage.sql = QStringLiteral(
        "SELECT * FROM (SELECT DISTINCT artikel.*, lieferant.name AS lieferantname FROM artikel LEFT JOIN lieferant ON "
        "(artikel.lieferantindex = lieferant.id AND lieferant.papierkorb = 0) WHERE (artikel.id <> 0) AND "
        "(artikel.papierkorb = 0) AND ((artikel.appid = 1) OR (artikel.appid is null))");
    if (nFilterLieferant > 0) {
        abfrage.sql += QStringLiteral(" AND (lieferant.id = ?)");
        abfrage.parameter << nFilterLieferant;
    }
    abfrage.sql += QStringLiteral(") WHERE (id <> 0)");
    if (einzelsatz) {
        abfrage.sql += QStringLiteral(" AND (id = ?)");
        abfrage.parameter << id;
        return abfrage;
    }
    haengeAn(abfrage.sql, abfrage.parameter, suchBedingung());
    if (bNurZuBestellende)
        abfrage.sql += QStringLiteral(" AND (mindestmenge > 0) AND (IFNULL(lagerbestand, 0) <= mindestmenge)");
    abfrage.sql += sortierKlausel();
    return abfrage;
}

void TfrmArtikel::fuelleListe()
{
    const TSqlBedingung abfrage = baueListenSQL(false, 0);
    lstvArtikel->lade(abfrage.sql, abfrage.parameter);
    zeigeAnzahl(lstvArtikel->anzahl());
    listeGefuellt(nAktArtikel);
}

bool TfrmArtikel::zeigeArtikel(int id)
{
    return zeigeDatensatz(id);
}

void TfrmArtikel::zeigeKontext(const QString& kontext)
{
    const QString praefix = QStringLiteral("lieferanten;");
    nFilterLieferant = kontext.startsWith(praefix) ? kontext.mid(praefix.size()).toInt() : 0;
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return;
    if (nAnsicht == 0)
        zeigeListenAnsicht();
    fuelleListe();
}

void TfrmArtikel::merkeAktuell(int id)
{
    nAktArtikel = std::max(id, 0);
}

void TfrmArtikel::baueZweiteEbene()
{
    const auto schalter = [](int id, const QString& text, bool an) {
        TBefehlsLeiste::TEintrag e;
        e.id = id;
        e.text = text;
        e.schalter = true;
        e.an = an;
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
        chkBrutto->setChecked(!bBruttoAnzeige);
        break;
    case mZuBestellen:
        bNurZuBestellende = !bNurZuBestellende;
        fuelleListe();
        break;
    default:
        break;
    }
    baueZweiteEbene();
}

void TfrmArtikel::leereDetail()
{
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    for (QLineEdit* f : {editNummer, editBezeichnung, editZusatz, editPosition, editLagerNr, editLagerOrt,
                         editMindestmenge})
        f->clear();
    editLagerbestand->setText(QStringLiteral("0"));
    m_lagerGeladen = 0;
    memoBeschreibung->clear();
    cmbEinheit->setCurrentIndex(0);
    cmbLieferant->setCurrentIndex(0);
    kategorie->leere();
    preise->leere();
    zeigePflichtfeld(lblBezeichnung, true);
    zeigeLagerWarnung();
}

void TfrmArtikel::zeigeLagerWarnung()
{
    const auto zahl = [](const QLineEdit* f) {
        try {
            return zahlAusFeld(f).value_or(0.0);
        } catch (const EConvertError&) {
            return 0.0;
        }
    };
    lblMindestmenge->setVisible(istLagerKnapp(zahl(editMindestmenge), zahl(editLagerbestand)));
}

void TfrmArtikel::ladeDetail(int id)
{
    leereDetail();
    nAktArtikel = id;
    const auto z = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM artikel WHERE id = ?1"), {id});
    if (z->istEnde())
        return;
    editNummer->setText(z->feldAlsText("nr"));
    editBezeichnung->setText(z->feldAlsText("bezeichnung"));
    editZusatz->setText(z->feldAlsText("zusatz"));
    const double satz = z->feldAlsFloat("mwst");
    waehleMwSt(preise->cmbMwSt, satz);
    TPreisFelder::TPreise basis{}, euro{};
    for (int stufe = 1; stufe <= 5; ++stufe) {
        basis[stufe - 1] = z->feldAlsFloat(preisSpalte(TKatalog::Artikel, stufe, false));
        euro[stufe - 1] = z->feldAlsFloat(preisSpalte(TKatalog::Artikel, stufe, true));
    }
    basis[TPreisFelder::kExtra] = z->feldAlsFloat("ekpreis");
    euro[TPreisFelder::kExtra] = z->feldAlsFloat("ekpreiseuro");
    preise->zeigeGespeichert(basis, euro, satz);
    const int position = z->feldAlsInt("position");
    editPosition->setText(position == 0 ? QString() : QString::number(position));
    memoBeschreibung->setPlainText(z->feldAlsText("beschreibung"));
    kategorie->lade(z->feldAlsText("s_kat_u_farbe"));
    const int einheit = cmbEinheit->findData(z->feldAlsInt("einheitindex"));
    cmbEinheit->setCurrentIndex(std::max(einheit, 0));
    const int lieferant = cmbLieferant->findData(z->feldAlsInt("lieferantindex"));
    cmbLieferant->setCurrentIndex(std::max(lieferant, 0));
    editLagerNr->setText(z->feldAlsText("lagernr"));
    editLagerOrt->setText(z->feldAlsText("lagerort"));
    m_lagerGeladen = z->feldAlsFloat("lagerbestand");
    editLagerbestand->setText(zahlZuText(m_lagerGeladen));
    const double mindest = z->feldAlsFloat("mindestmenge");
    editMindestmenge->setText(mindest == 0 ? QString() : zahlZuText(mindest));
    zeigeLagerWarnung();
    bDatensatzVorhanden = 1;
}

bool TfrmArtikel::speichereDatensatz()
{
    if (nAnsicht != 0)
        return false;
    const bool neu = !bDatensatzVorhanden || nAktArtikel <= 0;
    qint64 id = 0;
    double lagerNeu = 0;
    if (!speichereMitMeldung([&]() -> QString {
            const QString name = editBezeichnung->text().trimmed();
            if (name.isEmpty())
                return formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Bezeichnung")});
            preise->fuelleBasisAusEuro();
            TDatensatz f;
            const QString nummer = editNummer->text().trimmed();
            f.setze(QStringLiteral("Nr"), nummer.isEmpty() ? QStringLiteral("0") : nummer);
            f.setze(QStringLiteral("Bezeichnung"), name);
            f.setze(QStringLiteral("Zusatz"), editZusatz->text());
            f.setze(QStringLiteral("MwSt"), mwStAusCombo(preise->cmbMwSt));
            for (int stufe = 1; stufe <= 5; ++stufe) {
                f.setze(preisSpalte(TKatalog::Artikel, stufe, false), preise->gespeichert(stufe - 1, false));
                f.setze(preisSpalte(TKatalog::Artikel, stufe, true), preise->gespeichert(stufe - 1, true));
            }
            f.setze(QStringLiteral("EKPreis"), preise->gespeichert(TPreisFelder::kExtra, false));
            f.setze(QStringLiteral("EKPreisEuro"), preise->gespeichert(TPreisFelder::kExtra, true));
            f.setze(QStringLiteral("Position"), ganzeZahlAusFeld(editPosition, _("Position")));
            f.setze(QStringLiteral("Beschreibung"),
                    memoBeschreibung->toPlainText().trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')));
            f.setze(QStringLiteral("Einheitindex"), cmbEinheit->currentData().toInt());
            f.setze(QStringLiteral("Einheit"), cmbEinheit->currentText());
            if (const auto katFarbe = kategorie->wert(neu))
                f.setze(QStringLiteral("s_kat_u_farbe"), *katFarbe);
            f.setze(QStringLiteral("Lieferantindex"), cmbLieferant->currentData().toInt());
            f.setze(QStringLiteral("LagerNr"), editLagerNr->text());
            f.setze(QStringLiteral("LagerOrt"), editLagerOrt->text());
            lagerNeu = zahlAusFeld(editLagerbestand).value_or(0.0);
            f.setze(QStringLiteral("Mindestmenge"), ganzeZahlAusFeld(editMindestmenge, _("Mindestmenge")));
            f.setze(QStringLiteral("appID"), 1);
            id = speichereArtikelMitLager(*DBase, neu ? 0 : nAktArtikel, f, lagerNeu - (neu ? 0 : m_lagerGeladen));
            return {};
        }))
        return false;
    nAktArtikel = int(id);
    bDatensatzVorhanden = 1;
    bGeaendert = 0;
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    aktualisiereKatalogListen();
    leereSuche();
    fuelleListe();
    lstvArtikel->waehleId(nAktArtikel);
    kategorie->aktualisiere();
    // The detail shows the stock as it now is, bookings of others included.
    ladeDetail(nAktArtikel);
    return true;
}

void TfrmArtikel::neuerDatensatz()
{
    if (!darfDatensatzVerlassen())
        return;
    bDatensatzVorhanden = 0;
    if (nAnsicht == 1)
        zeigeDetailAnsicht(false);
    lstvArtikel->clearSelection();
    nAktArtikel = 0;
    leereDetail();
    editNummer->setFocus();
}

void TfrmArtikel::loescheDatensatz()
{
    const QList<int> ids = gewaehlteIds(lstvArtikel);
    if (ids.isEmpty())
        return;
    const int zeile = lstvArtikel->gewaehlteZeile();
    if (!verschiebeKatalogInPapierkorb(TKatalogTabelle::Artikel, ids, gewaehlteTexte(lstvArtikel), _("Artikel")))
        return;
    aktualisiereKatalogListen();
    bGeaendert = 0;
    nAktArtikel = 0;
    fuelleListe();
    if (lstvArtikel->anzahl() > 0) {
        lstvArtikel->waehleZeile(std::min(zeile, lstvArtikel->anzahl() - 1));
        merkeAktuell(lstvArtikel->gewaehlteId());
        if (nAnsicht == 0)
            ladeDetail(nAktArtikel);
    } else if (nAnsicht == 0) {
        zeigeListenAnsicht();
    }
}

void TfrmArtikel::kopiereArtikel()
{
    const int quelle = lstvArtikel->gewaehlteId();
    if (quelle <= 0 || !darfDatensatzVerlassen())
        return;
    qint64 kopie = 0;
    if (!speichereMitMeldung([&] {
            kopie = kopiereKatalogEintrag(*DBase, TKatalogTabelle::Artikel, quelle);
            return QString();
        }))
        return;
    aktualisiereKatalogListen();
    leereSuche();
    fuelleListe();
    lstvArtikel->waehleId(int(kopie));
    merkeAktuell(int(kopie));
    if (nAnsicht == 0)
        ladeDetail(nAktArtikel);
}

void TfrmArtikel::erhoeheLagerbestand()
{
    const std::optional<QString> eingabe =
        dialoge().eingabe(_("Lagerbestand erhöhen um ..."), _("Menge (eine Zahl)"), QString(), {});
    if (!eingabe)
        return;
    double menge = 0;
    try {
        menge = textZuZahl(eingabe->trimmed());
    } catch (const EConvertError& fehler) {
        zeigeFehler(QString::fromUtf8(fehler.what()));
        return;
    }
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
    try {
        feld = zahlAusFeld(editLagerbestand).value_or(0.0);
    } catch (const EConvertError&) {
        feld = m_lagerGeladen - menge;
    }
    editLagerbestand->setText(zahlZuText(feld + menge));
    if (!frageJaNein(_("Wollen Sie eine Quittung (Ausgang) für diesen Artikel eingeben?")))
        return;
    double ekEuro = 0;
    try {
        const auto euro = zahlAusFeld(preise->euro[TPreisFelder::kExtra]);
        ekEuro = euro ? *euro : zahlAusFeld(preise->basis[TPreisFelder::kExtra]).value_or(0.0) / Eurofaktor1;
    } catch (const EConvertError&) {
        ekEuro = 0;
    }
    TKassenEintragAufruf aufruf;
    aufruf.herkunft = QStringLiteral("Artikel");
    aufruf.richtung = 1;
    aufruf.datum = tagesnummerAusDatumZeit(jetzt());
    aufruf.text = editBezeichnung->text().trimmed() + QStringLiteral(" (x ") + betragZuText(menge) + QStringLiteral(")");
    aufruf.betragEuro = rundeBetrag(ekEuro * menge, 2);
    aufruf.titel = _("Neuer") + QStringLiteral(" ") + _("Kassenbuch-Eintrag");
    zeigeKassenEintragDialog(aufruf, this);
}

void TfrmArtikel::drucke()
{
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 8;
    anfrage.formular = 12;
    anfrage.listenAbfrage = [this](int) {
        const TSqlBedingung abfrage = baueListenSQL(false, 0);
        return TListenAbfrage{abfrage.sql, abfrage.parameter};
    };
    zeigeDruckDialog(anfrage, this);
}

void TfrmArtikel::speichereEinstellungen()
{
    TStammFenster::speichereEinstellungen();
    schreibeBruttoAnzeige(kAbschnitt, bBruttoAnzeige);
    TIniDatei ini(sIniDatei);
    ini.schreibeBool(kAbschnitt, QStringLiteral("b1click"), b1click);
    ini.speichere();
}
