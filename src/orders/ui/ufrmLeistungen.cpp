/*
 * Builds the work window for services, one row per service: the list panel and the detail panel
 * are handed to the catalogue frame, then the detail is cleared and the list filled. Loading a row
 * clears the detail first and then fills the head fields, category, working time, prices,
 * description and tags. Saving first fills the base-currency prices from the Euro ones, then
 * builds a record through fuelleDatensatz and writes it inside a message wrapper; any error text
 * it returns stops the save. Tags travel as the extra field "tags" through weitereFelder and
 * zeigeWeitereFelder, and the list's price columns follow the current level and the net or gross
 * display.
 */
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
#include "uTranslateBaum.h"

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

// Help topic handed to the catalogue frame in the constructor.
constexpr int kHilfeThemaLeistungen = 35;

}  // namespace

TfrmLeistungen::TfrmLeistungen(QWidget* parent)
    : TKatalogFenster(parent, {QStringLiteral("frmLeistungen"), sTabWort, kHilfeThemaLeistungen, TKatalogTabelle::Leistungen,
                               QStringLiteral("frmLeistungen"), 7, 11})
{
    // Both panels must exist before setzeRahmen and leereDetail run, since leereDetail clears
    // widgets that baueDetail creates.
    QWidget* pnlListe = baueListe();
    QWidget* pnlDetail = baueDetail();
    setzeRahmen(pnlListe, pnlDetail, lstvLeistungen, 760, 470);
    leereDetail();
    fuelleListe();
}

TfrmLeistungen::~TfrmLeistungen() = default;

QWidget* TfrmLeistungen::baueListe()
{
    auto* panel = benannt(new QWidget(this), "pnlListe");
    lstvLeistungen = benannt(new TListenAnsicht(panel), "lstvLeistungen");
    lstvLeistungen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Returns a cell-text function for one currency. It reads the price column of the current
    // level, shows an empty cell for a price of 0, and otherwise converts the price with the row's
    // own VAT rate to net or gross, following bBruttoAnzeige.
    const auto preisText = [this](bool euro) {
        return [this, euro](const TDBTable& z) {
            const double preis = z.feldAlsFloat(preisSpalte(TKatalog::Leistung, preisStufe(), euro));
            if (preis == 0)
                return QString();
            return betragZuText(preisInArt(preis, z.feldAlsFloat("mwst"), bBruttoAnzeige));
        };
    };
    // With ZweiteWaehrung == 0 both price columns show, each titled with its currency. Otherwise
    // one column has width 0: with Hauptwaehrung == 1 the Euro column is 73 wide and the base one
    // hidden, and the reverse for any other main currency.
    const bool zweite = ZweiteWaehrung == 0;
    const bool euroHaupt = Hauptwaehrung == 1;
    const QString preis = _("Preis");
    lstvLeistungen->setzeSpalten(
        {{QStringLiteral("Bezeichnung"), 250, Qt::AlignLeft, QStringLiteral("bezeichnung")},
         {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
         {QStringLiteral("Nr."), 40, Qt::AlignLeft, QStringLiteral("nr")},
         {QStringLiteral("Arbeitsdauer"), 85, Qt::AlignRight, QStringLiteral("arbeitsdauer"),
          [](const TDBTable& z) {
              // 0 minutes gives an empty cell, 45 gives "45 min".
              const int minuten = z.feldAlsInt("arbeitsdauer");
              return minuten == 0 ? QString() : QString::number(minuten) + QStringLiteral(" ") + _("min");
          }},
         mwstSpalte(48),
         {zweite ? preis + QStringLiteral(" (Eur)") : preis, zweite || euroHaupt ? 73 : 0, Qt::AlignRight,
          QStringLiteral("preis1euro"), preisText(true)},
         {zweite ? preis + QStringLiteral(" (") + Basiswaehrung + QStringLiteral(")") : preis,
          zweite || !euroHaupt ? 73 : 0, Qt::AlignRight, QStringLiteral("preis1"), preisText(false)},
         {QStringLiteral("Tag"), 70, Qt::AlignHCenter, QStringLiteral("tags"), {}, false, "Schlagwort"},
         {QStringLiteral("Bemerkung"), 100, Qt::AlignLeft, QStringLiteral("bemerkung")},
         katFarbeSpalte()});
    lstvLeistungen->modell()->setzeZellRegel(
        [](const TDBTable& z, int zeile, int spalte, int rolle) { return katalogZelle(z, zeile, spalte, rolle, 4); });
    return baueListenPanel(panel, lstvLeistungen, _("Kopie der Leistung anlegen"));
}

QWidget* TfrmLeistungen::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    baueNummerUndName(panel, true);
    kategorie = new TKategorieFeld(panel, QStringLiteral("leistungen"));
    // A category change marks the record as changed, like edits in the other fields.
    connect(kategorie, &TKategorieFeld::geaendert, this, &TfrmLeistungen::setzeGeaendert);
    editArbeitsdauer = neuesFeld(panel, "editArbeitsdauer", 60);
    memoBemerkung = benannt(new QPlainTextEdit(panel), "memoBemerkung");
    memoBemerkung->setMaximumHeight(skaliere(70));
    tagViewer = benannt(new TTagViewer(panel), "tagViewer");
    tagViewer->SetText(QString::fromUtf8(sTagListe));
    tagViewer->setMinimumHeight(skaliere(30));
    tagViewer->setMaximumHeight(skaliere(56));
    // A click beside the tags that clears no tag changes nothing.
    connect(tagViewer, &TTagViewer::OnMouseUp, this, [this] {
        if (tagViewer->auswahlGeaendert()) setzeGeaendert();
    });
    preise = new TPreisFelder(panel, QStringLiteral("editPreis"), QStringLiteral("editPreisMA"),
                              _("Lohn für Mitarbeiter"), false);
    // Input follows the display mode, so a list showing gross prices also takes gross input in the
    // detail.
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
    auto* lblTag = new QLabel(_("Schlagwort", "Tag"), kopf);
    // Translated in its context: its English, "Tag", is another German word
    // (a day), which a later TranslateProperties must not look up again.
    bleibtUnuebersetzt(lblTag);
    g->addWidget(lblTag, 7, 0);
    g->addWidget(tagViewer, 7, 1, 1, 4);
    // Only column 2 stretches, so the number field and the category button keep their widths.
    g->setColumnStretch(2, 1);

    auto* preisBox = benannt(new QGroupBox(_("Preise"), panel), "grpPreise");
    auto* p = new QVBoxLayout(preisBox);
    p->addWidget(preise->rbBruttoNetto);
    p->addWidget(preise->preisTeil());
    p->addStretch(1);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    // The head and the price box share the width in a ratio of 3 to 2.
    layout->addWidget(kopf, 3);
    layout->addWidget(preisBox, 2);
    return panel;
}

bool TfrmLeistungen::zeigeLeistung(int id)
{
    return zeigeDatensatz(id);
}

void TfrmLeistungen::merkeAktuell(int id)
{
    // Negative ids are kept as 0; -1 becomes 0.
    nAktLeistung = std::max(id, 0);
}

TFeldTexte TfrmLeistungen::weitereFelder() const
{
    return {{QStringLiteral("tags"), tagViewer->Selected()}};
}

void TfrmLeistungen::zeigeWeitereFelder(const TFeldTexte& felder)
{
    // The tags are set only when the key is present, so other extra fields leave the shown tags as
    // they are.
    if (felder.contains(QStringLiteral("tags")))
        tagViewer->SetSelected(felder.value(QStringLiteral("tags")));
}

void TfrmLeistungen::leereDetail()
{
    // Resets the save command's colour along with the fields.
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    for (QLineEdit* feld : {editNummer, editBezeichnung, editArbeitsdauer, editPosition})
        feld->clear();
    memoBemerkung->clear();
    kategorie->leere();
    preise->leere();
    tagViewer->SetSelected({});
    zeigePflichtfeld(lblBezeichnung, true);
}

void TfrmLeistungen::ladeDatensatz(int id)
{
    // Clearing first means a missing row leaves an empty detail. nAktLeistung is still set to the
    // requested id before that check.
    leereDetail();
    nAktLeistung = id;
    const auto z = ladeEintrag(id);
    // No row found: bDatensatzVorhanden is left untouched and nothing more is shown.
    if (z->istEnde())
        return;
    zeigeKopfFelder(*z);
    kategorie->lade(z->feldAlsText("s_kat_u_farbe"));
    const int minuten = z->feldAlsInt("arbeitsdauer");
    editArbeitsdauer->setText(minuten == 0 ? QString() : QString::number(minuten));
    // Prices are read with "PreisMA" as the wage column, the same name fuelleDatensatz writes
    // back.
    preise->zeigeAusZeile(*z, TKatalog::Leistung, QStringLiteral("PreisMA"));
    memoBemerkung->setPlainText(z->feldAlsText("bemerkung"));
    tagViewer->SetSelected(z->feldAlsText("tags"));
    bDatensatzVorhanden = 1;
}

bool TfrmLeistungen::speichereDatensatz()
{
    // Saving works only in view 0; in any other view nothing is written and false is returned.
    if (nAnsicht != 0)
        return false;
    const bool neu = istNeu();
    qint64 id = 0;
    // Runs before the record is built, so the base-currency fields already hold what is derived
    // from the Euro input.
    preise->fuelleBasisAusEuro();
    if (!speichereMitMeldung([&]() -> QString {
            TDatensatz f;
            if (const QString fehler = fuelleDatensatz(f, neu); !fehler.isEmpty())
                return fehler;
            // A new service passes id 0 and the full record; a stored one passes its id and only
            // the changed fields. The id returned is passed to nachDemSpeichern.
            id = speichereKatalogEintrag(*DBase, TKatalogTabelle::Leistungen, neu ? 0 : nAktLeistung,
                                         neu ? f : nurGeaendert(f));
            return {};
        }))
        return false;
    nachDemSpeichern(id);
    // Refreshes the category list after a successful save.
    kategorie->aktualisiere();
    return true;
}

QString TfrmLeistungen::fuelleDatensatz(TDatensatz& f, bool neu) const
{
    if (const QString fehler = setzeKopfFelder(f); !fehler.isEmpty())
        return fehler;
    f.setze(QStringLiteral("Tags"), tagViewer->Selected());
    if (const auto katFarbe = kategorie->wert(neu))
        f.setze(QStringLiteral("s_kat_u_farbe"), *katFarbe);
    // The field's name goes along so that a faulty entry can be reported under "Arbeitsdauer".
    f.setze(QStringLiteral("Arbeitsdauer"), ganzeZahlAusFeld(editArbeitsdauer, _("Arbeitsdauer")));
    preise->schreibeInDatensatz(f, TKatalog::Leistung, QStringLiteral("PreisMA"));
    // Stored on one line: "a\nb " becomes "a b".
    f.setze(QStringLiteral("Bemerkung"), memoBemerkung->toPlainText().trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return {};
}

QString TfrmLeistungen::mehrzahl() const
{
    return _("Leistungen");
}
