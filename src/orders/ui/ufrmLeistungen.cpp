#include "ufrmLeistungen.h"

#include "TagViewer.h"
#include "katalogU.h"
#include "preisU.h"
#include "uBefehlsLeiste.h"
#include "uDB.h"
#include "uDruckAnfrage.h"
#include "uFarben.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormat.h"
#include "uTextFormat.h"
#include "uFensterRegeln.h"
#include "uFuellen.h"
#include "uFuellenDatensaetze.h"
#include "uGlobal.h"
#include "uI.h"
#include "uKatalogTeile.h"
#include "uMwStFelder.h"
#include "uTranslate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TfrmLeistungen> frmLeistungen;

namespace {

constexpr int kHilfeThema = 35;
const QString kAbschnitt = QStringLiteral("frmLeistungen");

}  // namespace

TfrmLeistungen::TfrmLeistungen(QWidget* parent)
    : TStammFenster(parent, QStringLiteral("frmLeistungen"), sTabWort, kHilfeThema, QStringLiteral("nr"))
{
    bBruttoAnzeige = liesBruttoAnzeige(kAbschnitt);
    QWidget* pnlListe = baueListe();
    QWidget* pnlDetail = baueDetail();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(mnuBefehle);
    layout->addWidget(pnlListe, 1);
    layout->addWidget(pnlDetail, 1);
    setzeHauptliste(lstvLeistungen);
    setzeAnsichten(pnlListe, pnlDetail);
    setzeSuchfeld(editSuche);
    setzeSortierung(cmbSortier, btnSort, QStringLiteral("SELECT * FROM leistungen LIMIT 1"));
    baueMenue();
    resize(skaliere(760), skaliere(470));
    leereDetail();
    fuelleListe();
}

TfrmLeistungen::~TfrmLeistungen() = default;

QWidget* TfrmLeistungen::baueListe()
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
    });
    connect(cmbPreisStufe, &QComboBox::currentIndexChanged, this, [this] { fuelleListe(); });

    lstvLeistungen = benannt(new TListenAnsicht(panel), "lstvLeistungen");
    lstvLeistungen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto preisText = [this](bool euro) {
        return [this, euro](const TDBTable& z) {
            const double preis = z.feldAlsFloat(preisSpalte(TKatalog::Leistung, preisStufe(), euro));
            if (preis == 0)
                return QString();
            return betragZuText(preisInArt(preis, z.feldAlsFloat("mwst"), bBruttoAnzeige));
        };
    };
    const bool zweite = ZweiteWaehrung == 0;
    const bool euroHaupt = Hauptwaehrung == 1;
    const QString preis = _("Preis");
    lstvLeistungen->setzeSpalten(
        {{QStringLiteral("Bezeichnung"), 250, Qt::AlignLeft, QStringLiteral("bezeichnung")},
         {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
         {QStringLiteral("Nr."), 40, Qt::AlignLeft, QStringLiteral("nr")},
         {QStringLiteral("Arbeitsdauer"), 85, Qt::AlignRight, QStringLiteral("arbeitsdauer"),
          [](const TDBTable& z) {
              const int minuten = z.feldAlsInt("arbeitsdauer");
              return minuten == 0 ? QString() : QString::number(minuten) + QStringLiteral(" ") + _("min");
          }},
         {QStringLiteral("MwSt"), 48, Qt::AlignRight, QStringLiteral("mwst"),
          [](const TDBTable& z) {
              const double satz = z.feldAlsFloat("mwst");
              return satz == 0 ? QString() : zahlZuText(satz) + QStringLiteral(" %");
          }},
         {zweite ? preis + QStringLiteral(" (Eur)") : preis, zweite || euroHaupt ? 73 : 0, Qt::AlignRight,
          QStringLiteral("preis1euro"), preisText(true)},
         {zweite ? preis + QStringLiteral(" (") + Basiswaehrung + QStringLiteral(")") : preis,
          zweite || !euroHaupt ? 73 : 0, Qt::AlignRight, QStringLiteral("preis1"), preisText(false)},
         {QStringLiteral("Tag"), 70, Qt::AlignHCenter, QStringLiteral("tags")},
         {QStringLiteral("Bemerkung"), 100, Qt::AlignLeft, QStringLiteral("bemerkung")},
         {QStringLiteral("Kat.Farbe"), 0, Qt::AlignRight, QStringLiteral("s_kat_u_farbe"),
          [](const TDBTable& z) { return holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")); }}});
    lstvLeistungen->modell()->setzeZellRegel([](const TDBTable& z, int zeile, int spalte, int rolle) -> QVariant {
        if (rolle == Qt::BackgroundRole)
            return listenBandFarbe(zeile, spalte, false, rolle);
        if (rolle == Qt::FontRole && spalte == 4 && z.feldAlsFloat("mwst") != 0 && z.feldAlsFloat("mwst") != MwSt) {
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
    });
    lstvLeistungen->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* kopie = new QAction(_("Kopie der Leistung anlegen"), lstvLeistungen);
    kopie->setObjectName(QStringLiteral("mnuKopie"));
    lstvLeistungen->addAction(kopie);
    connect(kopie, &QAction::triggered, this, &TfrmLeistungen::kopiereLeistung);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addLayout(kopfZeile);
    layout->addWidget(lstvLeistungen, 1);
    return panel;
}

QWidget* TfrmLeistungen::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    editNummer = benannt(new QLineEdit(panel), "editNummer");
    editNummer->setMaximumWidth(skaliere(90));
    lblBezeichnung = benannt(new QLabel(_("Bezeichnung"), panel), "lblBezeichnung");
    editBezeichnung = benannt(new QLineEdit(panel), "editBezeichnung");
    connect(editBezeichnung, &QLineEdit::textChanged, this,
            [this](const QString& text) { zeigePflichtfeld(lblBezeichnung, text.trimmed().isEmpty()); });
    kategorie = new TKategorieFeld(panel, QStringLiteral("leistungen"));
    connect(kategorie, &TKategorieFeld::geaendert, this, &TfrmLeistungen::setzeGeaendert);
    editArbeitsdauer = benannt(new QLineEdit(panel), "editArbeitsdauer");
    editArbeitsdauer->setMaximumWidth(skaliere(60));
    editPosition = benannt(new QLineEdit(panel), "editPosition");
    editPosition->setMaximumWidth(skaliere(60));
    // The number is the usual position on the invoice.
    connect(editNummer, &QLineEdit::editingFinished, this, [this] {
        if (editPosition->text().trimmed().isEmpty())
            editPosition->setText(editNummer->text().trimmed());
    });
    memoBemerkung = benannt(new QPlainTextEdit(panel), "memoBemerkung");
    memoBemerkung->setMaximumHeight(skaliere(70));
    tagViewer = benannt(new TTagViewer(panel), "tagViewer");
    tagViewer->SetText(QString::fromUtf8(sTagListe));
    tagViewer->setMinimumHeight(skaliere(30));
    tagViewer->setMaximumHeight(skaliere(56));
    connect(tagViewer, &TTagViewer::OnMouseUp, this, [this] { setzeGeaendert(); });
    preise = new TPreisFelder(panel, QStringLiteral("editPreis"), QStringLiteral("editPreisMA"),
                              _("Lohn für Mitarbeiter"), false);
    preise->setzeEingabeBrutto(bBruttoAnzeige);

    auto* kopf = benannt(new QGroupBox(_("Leistung"), panel), "grpLeistung");
    auto* g = new QGridLayout(kopf);
    g->addWidget(new QLabel(_("Leistungs-Nr."), kopf), 0, 0);
    g->addWidget(editNummer, 0, 1);
    g->addWidget(lblBezeichnung, 1, 0);
    g->addWidget(editBezeichnung, 1, 1, 1, 4);
    g->addWidget(new QLabel(_("Kategorie"), kopf), 2, 0);
    g->addWidget(kategorie->cmbKategorie, 2, 1, 1, 2);
    g->addWidget(kategorie->lblFarbe, 2, 3);
    g->addWidget(kategorie->btnKatFarbe, 2, 4);
    g->addWidget(new QLabel(_("Arbeitsdauer (min)"), kopf), 3, 0);
    g->addWidget(editArbeitsdauer, 3, 1);
    g->addWidget(new QLabel(_("MwSt"), kopf), 4, 0);
    g->addWidget(preise->cmbMwSt, 4, 1);
    g->addWidget(new QLabel(_("Pos. auf der Rechnung"), kopf), 5, 0);
    g->addWidget(editPosition, 5, 1);
    g->addWidget(new QLabel(_("Beschreibung"), kopf), 6, 0, Qt::AlignTop);
    g->addWidget(memoBemerkung, 6, 1, 1, 4);
    g->addWidget(new QLabel(_("Tag"), kopf), 7, 0);
    g->addWidget(tagViewer, 7, 1, 1, 4);
    g->setColumnStretch(2, 1);

    auto* preisBox = benannt(new QGroupBox(_("Preise"), panel), "grpPreise");
    auto* p = new QVBoxLayout(preisBox);
    p->addWidget(preise->rbBruttoNetto);
    p->addWidget(preise->preisTeil());
    p->addStretch(1);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(kopf, 3);
    layout->addWidget(preisBox, 2);
    return panel;
}

int TfrmLeistungen::preisStufe() const
{
    return cmbPreisStufe->currentIndex() + 1;
}

TSqlBedingung TfrmLeistungen::baueListenSQL(bool einzelsatz, int id) const
{
    TSqlBedingung abfrage;
    abfrage.sql = QStringLiteral(
        "SELECT * FROM leistungen WHERE (papierkorb = 0) AND ((appid = 1) OR (appid is null))");
    if (einzelsatz) {
        abfrage.sql += QStringLiteral(" AND (id = ?)");
        abfrage.parameter << id;
        return abfrage;
    }
    abfrage.sql += QStringLiteral(" AND (id <> 0)");
    haengeAn(abfrage.sql, abfrage.parameter, suchBedingung());
    abfrage.sql += sortierKlausel();
    return abfrage;
}

void TfrmLeistungen::fuelleListe()
{
    const TSqlBedingung abfrage = baueListenSQL(false, 0);
    lstvLeistungen->lade(abfrage.sql, abfrage.parameter);
    zeigeAnzahl(lstvLeistungen->anzahl());
    listeGefuellt(nAktLeistung);
}

bool TfrmLeistungen::zeigeLeistung(int id)
{
    return zeigeDatensatz(id);
}

void TfrmLeistungen::merkeAktuell(int id)
{
    nAktLeistung = std::max(id, 0);
}

void TfrmLeistungen::leereDetail()
{
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    for (QLineEdit* feld : {editNummer, editBezeichnung, editArbeitsdauer, editPosition})
        feld->clear();
    memoBemerkung->clear();
    kategorie->leere();
    preise->leere();
    tagViewer->SetSelected({});
    zeigePflichtfeld(lblBezeichnung, true);
}

void TfrmLeistungen::ladeDetail(int id)
{
    leereDetail();
    nAktLeistung = id;
    const auto z = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM leistungen WHERE id = ?1"), {id});
    if (z->istEnde())
        return;
    editNummer->setText(z->feldAlsText("nr"));
    editBezeichnung->setText(z->feldAlsText("bezeichnung"));
    kategorie->lade(z->feldAlsText("s_kat_u_farbe"));
    const int minuten = z->feldAlsInt("arbeitsdauer");
    editArbeitsdauer->setText(minuten == 0 ? QString() : QString::number(minuten));
    const double satz = z->feldAlsFloat("mwst");
    waehleMwSt(preise->cmbMwSt, satz);
    TPreisFelder::TPreise basis{}, euro{};
    for (int stufe = 1; stufe <= 5; ++stufe) {
        basis[stufe - 1] = z->feldAlsFloat(preisSpalte(TKatalog::Leistung, stufe, false));
        euro[stufe - 1] = z->feldAlsFloat(preisSpalte(TKatalog::Leistung, stufe, true));
    }
    basis[TPreisFelder::kExtra] = z->feldAlsFloat("preisma");
    euro[TPreisFelder::kExtra] = z->feldAlsFloat("preismaeuro");
    preise->zeigeGespeichert(basis, euro, satz);
    const int position = z->feldAlsInt("position");
    editPosition->setText(position == 0 ? QString() : QString::number(position));
    memoBemerkung->setPlainText(z->feldAlsText("bemerkung"));
    tagViewer->SetSelected(z->feldAlsText("tags"));
    bDatensatzVorhanden = 1;
}

bool TfrmLeistungen::speichereDatensatz()
{
    if (nAnsicht != 0)
        return false;
    const bool neu = !bDatensatzVorhanden || nAktLeistung <= 0;
    qint64 id = 0;
    if (!speichereMitMeldung([&]() -> QString {
            const QString name = editBezeichnung->text().trimmed();
            if (name.isEmpty())
                return formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Bezeichnung")});
            preise->fuelleBasisAusEuro();
            TDatensatz f;
            f.setze(QStringLiteral("Tags"), tagViewer->Selected());
            const QString nummer = editNummer->text().trimmed();
            f.setze(QStringLiteral("Nr"), nummer.isEmpty() ? QStringLiteral("0") : nummer);
            f.setze(QStringLiteral("Bezeichnung"), name);
            if (const auto katFarbe = kategorie->wert(neu))
                f.setze(QStringLiteral("s_kat_u_farbe"), *katFarbe);
            f.setze(QStringLiteral("Arbeitsdauer"), ganzeZahlAusFeld(editArbeitsdauer, _("Arbeitsdauer")));
            f.setze(QStringLiteral("MwSt"), mwStAusCombo(preise->cmbMwSt));
            for (int stufe = 1; stufe <= 5; ++stufe) {
                f.setze(preisSpalte(TKatalog::Leistung, stufe, false), preise->gespeichert(stufe - 1, false));
                f.setze(preisSpalte(TKatalog::Leistung, stufe, true), preise->gespeichert(stufe - 1, true));
            }
            f.setze(QStringLiteral("Position"), ganzeZahlAusFeld(editPosition, _("Position")));
            f.setze(QStringLiteral("Bemerkung"),
                    memoBemerkung->toPlainText().trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')));
            f.setze(QStringLiteral("PreisMA"), preise->gespeichert(TPreisFelder::kExtra, false));
            f.setze(QStringLiteral("PreisMAEuro"), preise->gespeichert(TPreisFelder::kExtra, true));
            f.setze(QStringLiteral("appID"), 1);
            id = speichereKatalogEintrag(*DBase, TKatalogTabelle::Leistungen, neu ? 0 : nAktLeistung, f);
            return {};
        }))
        return false;
    nAktLeistung = int(id);
    bDatensatzVorhanden = 1;
    bGeaendert = 0;
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    aktualisiereKatalogListen();
    leereSuche();
    fuelleListe();
    lstvLeistungen->waehleId(nAktLeistung);
    kategorie->aktualisiere();
    return true;
}

void TfrmLeistungen::neuerDatensatz()
{
    if (!darfDatensatzVerlassen())
        return;
    bDatensatzVorhanden = 0;
    if (nAnsicht == 1)
        zeigeDetailAnsicht(false);
    lstvLeistungen->clearSelection();
    nAktLeistung = 0;
    leereDetail();
    editNummer->setFocus();
}

void TfrmLeistungen::loescheDatensatz()
{
    const QList<int> ids = gewaehlteIds(lstvLeistungen);
    if (ids.isEmpty())
        return;
    const int zeile = lstvLeistungen->gewaehlteZeile();
    if (!verschiebeKatalogInPapierkorb(TKatalogTabelle::Leistungen, ids, gewaehlteTexte(lstvLeistungen),
                                       _("Leistungen")))
        return;
    aktualisiereKatalogListen();
    bGeaendert = 0;
    nAktLeistung = 0;
    fuelleListe();
    if (lstvLeistungen->anzahl() > 0) {
        lstvLeistungen->waehleZeile(std::min(zeile, lstvLeistungen->anzahl() - 1));
        merkeAktuell(lstvLeistungen->gewaehlteId());
        if (nAnsicht == 0)
            ladeDetail(nAktLeistung);
    } else if (nAnsicht == 0) {
        zeigeListenAnsicht();
    }
}

void TfrmLeistungen::kopiereLeistung()
{
    const int quelle = lstvLeistungen->gewaehlteId();
    if (quelle <= 0 || !darfDatensatzVerlassen())
        return;
    qint64 kopie = 0;
    if (!speichereMitMeldung([&] {
            kopie = kopiereKatalogEintrag(*DBase, TKatalogTabelle::Leistungen, quelle);
            return QString();
        }))
        return;
    aktualisiereKatalogListen();
    leereSuche();
    fuelleListe();
    lstvLeistungen->waehleId(int(kopie));
    merkeAktuell(int(kopie));
    if (nAnsicht == 0)
        ladeDetail(nAktLeistung);
}

void TfrmLeistungen::drucke()
{
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 7;
    anfrage.formular = 11;
    anfrage.listenAbfrage = [this](int) {
        const TSqlBedingung abfrage = baueListenSQL(false, 0);
        return TListenAbfrage{abfrage.sql, abfrage.parameter};
    };
    zeigeDruckDialog(anfrage, this);
}

void TfrmLeistungen::speichereEinstellungen()
{
    TStammFenster::speichereEinstellungen();
    schreibeBruttoAnzeige(kAbschnitt, bBruttoAnzeige);
}
