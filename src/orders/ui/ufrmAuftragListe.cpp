// The list part of the orders window: the bar above the list, the list with
// its columns, colours and sum rows, the period, the date kind, the delayed
// search and the sort by a column head.
#include "ufrmAuftragListe.h"

#include "uAlleSprachen.h"
#include "auftragU.h"
#include "auftragsartU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormMasterDetail.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTextFormat.h"
#include "uUhr.h"
#include "zahlungskondU.h"
#include "uFuellen.h"
#include "uListenExport.h"
#include "uListenModell.h"
#include "uTranslate.h"
#include "uTranslateBaum.h"
#include "uDatumFelder.h"
#include "ufrmAuftragPosten.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The columns of the order list; the first is the row's caption, the
// others its sub-items 0 to 14.
enum TAuftragsSpalte {
    // The order of these names must match the order of the columns built in setzeSpalten, since
    // the model's column indexes are compared with them. spAnzahl is not a column but the count of
    // columns (16): each footer row is a string list of that length, one entry per column.
    spTyp, spId, spTermin, spVorgangsNr, spRechnungsNr, spArbeitsdauer, spKosten, spSkonto, spDruckAm,
    spBezahlt, spBezahltAm, spWaehrung, spWaehrungsflag, spZahlart, spKunde, spTag, spAnzahl
};

// The currency column's text: 0 gives the base currency's name, 1 gives "Euro", and any other
// value gives an empty cell.
QString listenWaehrungsName(int waehrung)
{
    if (waehrung == 0)
        return Basiswaehrung;
    return waehrung == 1 ? QStringLiteral("Euro") : QString();
}

// The current time as milliseconds since the epoch; the delayed search compares two of these
// values to measure the pause between keys.
qint64 jetztMsListe()
{
    return jetzt().toMSecsSinceEpoch();
}

}  // namespace

TAuftragListe::TAuftragListe(TFormMasterDetail& fenster, TAuftragListenStand& stand, bool einKlick, const QList<QIcon>& bilder, TFenster anbindung, QWidget* parent)
    : QWidget(parent), m_fenster(fenster), m_stand(stand), m_anbindung(std::move(anbindung))
{
    // Both values are copied before any lambda captures them. The date kind in the stand at
    // construction ticks its menu entry and becomes the button's letter.
    const QString ersteArt = m_stand.anzeigeDatum;
    const std::function<QString()> titel = m_anbindung.titel;
    setObjectName(QStringLiteral("pnlGesamt"));
    auto* leiste = new QHBoxLayout;
    cmbMonat = new QComboBox(this);
    cmbMonat->setObjectName(QStringLiteral("cmbMonat"));
    cmbMonat->addItem(_("* Alle *"));
    // Index 0 is "all months" and the month names follow it, so an index from 1 on is the month's
    // number; zeigePeriode and m_stand.monat rely on this.
    for (const QString& name : aMonatsNamen)
        cmbMonat->addItem(name);
    cmbJahr = new QComboBox(this);
    cmbJahr->setObjectName(QStringLiteral("cmbJahr"));
    // monatOderJahrGewaehlt turns a year index into a year by adding 1997, so the box's first
    // entry stands for 1997.
    fuelleJahre(cmbJahr);
    UpDown1 = new TPfeilPaar(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    btnAnzeigeTyp = new QToolButton(this);
    btnAnzeigeTyp->setObjectName(QStringLiteral("btnAnzeigeTyp"));
    btnAnzeigeTyp->setToolTip(_("Datum der Anzeige: Termin, Druck- oder Zahlungsdatum"));
    // The letter of the date shown, which its menu's entries lead with.
    bleibtUnuebersetzt(btnAnzeigeTyp);
    m_anzeigeMenue = new QMenu(btnAnzeigeTyp);
    // Each entry's objectName carries its letter at position 3 ("mnuTdatum" gives 'T').
    // zeigeAnzeigeDatum ticks entries by comparing that character, so new entries must keep the
    // pattern.
    const auto anzeigeEintrag = [this, ersteArt](const char* name, const QString& text, const QString& art) {
        QAction* a = m_anzeigeMenue->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(art == ersteArt);
        connect(a, &QAction::triggered, this, [this, art] { setzeAnzeigeDatum(art); });
    };
    anzeigeEintrag("mnuTdatum", _("T - Termin"), QStringLiteral("T"));
    anzeigeEintrag("mnuDdatum", _("D - Druckdatum"), QStringLiteral("D"));
    anzeigeEintrag("mnuZdatum", _("Z - Zahlungsdatum"), QStringLiteral("Z"));
    btnAnzeigeTyp->setMenu(m_anzeigeMenue);
    // With InstantPopup, a click opens the menu at once; the button itself triggers nothing.
    btnAnzeigeTyp->setPopupMode(QToolButton::InstantPopup);
    btnAnzeigeTyp->setText(ersteArt);
    auto* lblSuche = new QLabel(_("Suche:"), this);
    editSuche = new QLineEdit(this);
    editSuche->setObjectName(QStringLiteral("editSuche"));
    editSuche->setClearButtonEnabled(true);
    cmbSortier = new QComboBox(this);
    cmbSortier->setObjectName(QStringLiteral("cmbSortier"));
    btnSort = new QToolButton(this);
    btnSort->setObjectName(QStringLiteral("btnSort"));
    // The sort columns are the German names of the table's columns.
    if (sSpracheKurz != QLatin1String("de")) {
        cmbSortier->hide();
        btnSort->hide();
    }
    lblLoad = new QLabel(this);
    lblLoad->setObjectName(QStringLiteral("lblLoad"));
    lblLoad->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    leiste->addWidget(cmbMonat);
    leiste->addWidget(cmbJahr);
    leiste->addWidget(UpDown1);
    leiste->addWidget(btnAnzeigeTyp);
    leiste->addSpacing(12);
    leiste->addWidget(lblSuche);
    leiste->addWidget(editSuche, 1);
    leiste->addWidget(cmbSortier);
    leiste->addWidget(btnSort);
    leiste->addWidget(lblLoad);

    // The list as shown: exported to a file, or shown in the browser.
    auto* btnExport = new QToolButton(this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setText(_("Export"));
    btnExport->setToolTip(_("Liste exportieren"));
    // The export is built only when an entry is chosen, so it holds the rows and the title as they
    // are at that moment.
    btnExport->setMenu(erzeugeExportMenue(btnExport, [this, titel] { return exportListe(lstvAuftraege, titel()); }));
    btnExport->setPopupMode(QToolButton::InstantPopup);
    auto* btnHtml = new QToolButton(this);
    btnHtml->setObjectName(QStringLiteral("btnHtml"));
    btnHtml->setText(QStringLiteral("HTML"));
    btnHtml->setToolTip(_("Liste im Browser zeigen"));
    connect(btnHtml, &QToolButton::clicked, this,
            [this, titel] { zeigeListeImBrowser(exportListe(lstvAuftraege, titel())); });
    leiste->addWidget(btnExport);
    leiste->addWidget(btnHtml);

    lstvAuftraege = new TListenAnsicht(this);
    lstvAuftraege->setObjectName(QStringLiteral("lstvAuftraege"));
    // This needs lstvAuftraege, so it must come after the list is created.
    setzeEinKlick(einKlick);
    // The actions added to the list below make up its right-click menu.
    lstvAuftraege->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* alleDesKunden = new QAction(_("alle Vorgänge des Kunden"), lstvAuftraege);
    alleDesKunden->setObjectName(QStringLiteral("mnuAlleVorgdesKunden"));
    lstvAuftraege->addAction(alleDesKunden);
    connect(alleDesKunden, &QAction::triggered, this, [this] { alleVorgaengeDesKunden(); });
    auto* alsPdf = new QAction(_("als PDF ausgeben"), lstvAuftraege);
    alsPdf->setObjectName(QStringLiteral("mnuAlsPDF"));
    lstvAuftraege->addAction(alsPdf);
    // false gives a PDF file; the next entry sends the same output by email with true.
    connect(alsPdf, &QAction::triggered, this, [this] { Q_EMIT alsPdfAusgeben(false); });
    auto* perEmail = new QAction(_("per Email versenden"), lstvAuftraege);
    perEmail->setObjectName(QStringLiteral("mnuPerEmail"));
    lstvAuftraege->addAction(perEmail);
    connect(perEmail, &QAction::triggered, this, [this] { Q_EMIT alsPdfAusgeben(true); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(leiste);
    layout->addWidget(lstvAuftraege, 1);

    // Must run after the list exists, because it fills the list's model.
    setzeSpalten(bilder);
    // A one-second single shot. editSucheChange restarts it on each quick key, and when it runs
    // out, Timer1Timer starts the search.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TAuftragListe::Timer1Timer);
    connect(editSuche, &QLineEdit::textChanged, this, [this] { editSucheChange(); });
    // activated fires only for choices made by the user, so setting the index from code never
    // refills the list.
    connect(cmbMonat, &QComboBox::activated, this, &TAuftragListe::monatOderJahrGewaehlt);
    connect(cmbJahr, &QComboBox::activated, this, &TAuftragListe::monatOderJahrGewaehlt);
    connect(UpDown1, &TPfeilPaar::geklickt, this, [this](bool vor) { vor ? naechsterMonat() : vorigerMonat(); });
    connect(lstvAuftraege->header(), &QHeaderView::sectionClicked, this, &TAuftragListe::spalteGeklickt);
    // A click reports the id of the row now chosen; for a sum row that is the id the model gives
    // it.
    connect(lstvAuftraege, &QAbstractItemView::clicked, this,
            [this] { Q_EMIT zeileGewaehlt(lstvAuftraege->gewaehlteId()); });
}

// The filters are removed from the list and from its viewport, because both may carry them.
// Afterwards lstvAuftraege is null, and every other member here dereferences it.
void TAuftragListe::entferneListe(QObject* waechter)
{
    lstvAuftraege->removeEventFilter(waechter);
    lstvAuftraege->viewport()->removeEventFilter(waechter);
    delete lstvAuftraege;
    lstvAuftraege = nullptr;
}

void TAuftragListe::zeigePeriode(int monat, int jahr)
{
    const QSignalBlocker m(cmbMonat), j(cmbJahr);
    // The month index is clamped to 0..12. A year that is missing from the box (findText gives -1)
    // falls back to the first entry.
    cmbMonat->setCurrentIndex(qBound(0, monat, 12));
    cmbJahr->setCurrentIndex(qMax(0, cmbJahr->findText(QString::number(jahr))));
}

void TAuftragListe::zeigeAnzeigeDatum(const QString& art)
{
    btnAnzeigeTyp->setText(art);
    // Example: art "Z" ticks only mnuZdatum. art must not be empty, because at(0) is read.
    for (QAction* a : m_anzeigeMenue->actions())
        a->setChecked(a->objectName().at(3) == art.at(0));
}

std::vector<TAuftragsZeile> TAuftragListe::gewaehlteZeilen() const
{
    QList<int> reihen;
    for (const QModelIndex& index : lstvAuftraege->selectionModel()->selectedRows())
        reihen << index.row();
    // The rows are sorted by their position, so the result follows the list's order and not the
    // order in which they were selected.
    std::sort(reihen.begin(), reihen.end());
    const TListenModell* modell = lstvAuftraege->modell();
    std::vector<TAuftragsZeile> zeilen;
    for (int z : reihen) {
        const int id = modell->id(z);
        // A row whose id is not positive is given the id -1. The second text is the Vorgangs-Nr.
        // column, which shows the invoice number when the order has one.
        zeilen.push_back({id > 0 ? id : -1, modell->text(z, spTyp), modell->text(z, spVorgangsNr)});
    }
    return zeilen;
}

void TAuftragListe::setzeSpalten(const QList<QIcon>& bilder)
{
    // s only labels each call with its column; the list's order alone decides the index.
    const auto t = [](TAuftragsSpalte s, const char* titel, int breite, Qt::Alignment a, const char* feld,
                      std::function<QString(const TDBTable&)> text = {}) {
        Q_UNUSED(s);
        return TListenSpalte{QLatin1String(titel), breite, a, QLatin1String(feld), std::move(text)};
    };
    const Qt::Alignment r = Qt::AlignRight, c = Qt::AlignHCenter, l = Qt::AlignLeft;
    QList<TListenSpalte> spalten = {
        t(spTyp, "Typ", 110, l, "sAuftyp", [](const TDBTable& z) { return auftragsTypText(z); }),
        t(spId, "ID", 0, l, "id"),
        t(spTermin, "Termin", 115, l, "termin",
          [](const TDBTable& z) {
              // The time is added only when uhrzeit is above 0, so an order without a time shows
              // just its date.
              const double zeit = z.feldAlsFloat("uhrzeit");
              return z.feldAlsDatum("termin") + (zeit > 0 ? QStringLiteral(" ") + zeitZuText(zeit) : QString());
          }),
        t(spVorgangsNr, "Vorgangs-Nr.", 90, l, "auftragsnr",
          [](const TDBTable& z) {
              const QString re = z.feldAlsText("rechnungsnr");
              return re.isEmpty() ? z.feldAlsText("auftragsnr") : re;
          }),
        t(spRechnungsNr, "Rechnungs-Nr.", 0, l, "rechnungsnr"),
        t(spArbeitsdauer, "Arbeitsdauer", 0, r, "arbeitsdauer",
          [](const TDBTable& z) { return z.feldAlsText("arbeitsdauer") + QStringLiteral(" min"); }),
        t(spKosten, "Kosten", 70, r, "rechbetrag",
          [this](const TDBTable& z) { return betragZuText(kostenBetrag(z, m_anbindung.brutto())); }),
        t(spSkonto, "Skonto", 60, r, "skonto", [](const TDBTable& z) { return formatiereSkonto(false, z); }),
        t(spDruckAm, "Druck am", 85, r, "gedrucktam",
          [](const TDBTable& z) {
              // An offer shows its offer date with a leading "A" in place of the print date.
              if (z.feldAlsText("sAuftyp") == QLatin1String("Angebot"))
                  return QStringLiteral("A") + z.feldAlsDatum("angebotam");
              return z.feldAlsDatum("gedrucktam");
          }),
        t(spBezahlt, "Bezahlt", 65, r, "davonbezahlt",
          [this](const TDBTable& z) {
              // Without gross amounts the column shows only "ja" for bezahlt == -1. With them it
              // shows the paid amount, and an empty cell for 0.
              if (!m_anbindung.brutto())
                  return z.feldAlsInt("bezahlt") == -1 ? _("ja") : QString();
              const TCent bezahlt = bezahltBetrag(z);
              return bezahlt == 0 ? QString() : betragZuText(bezahlt);
          }),
        t(spBezahltAm, "Bez.am", 80, r, "bezahltam", [](const TDBTable& z) { return z.feldAlsDatum("bezahltam"); }),
        t(spWaehrung, "Whr.", 40, c, "waehrung",
          [](const TDBTable& z) { return listenWaehrungsName(z.feldAlsInt("waehrung")); }),
        t(spWaehrungsflag, "Währungsflag", 0, l, "waehrung"),
        t(spZahlart, "Zahl.art", 85, c, "bezahltwie",
          [](const TDBTable& z) { return holeZahlungsartTextAusPuffer(z.feldAlsInt("bezahltwie")); }),
        t(spKunde, "Kunde/Adresse", 200, l, "adresse"),
        t(spTag, "TAG", 0, l, "zahlungsart"),
    };
    lstvAuftraege->setzeSpalten(spalten);
    TListenModell* modell = lstvAuftraege->modell();
    // Every order of all years can be hundreds of thousands of rows: they
    // are read a window at a time, the count and the sums from one light
    // pass over the ids and the summed columns.
    modell->setzeStueckweise(nListenFenster, summenSpalten());
    modell->setzeBilder(bilder);
    // The number auftragsBild gives for a row is used as an index into the images set just above.
    modell->setzeBildRegel([](const TDBTable& z) { return int(auftragsBild(z)); });
    modell->setzeZellRegel([this](const TDBTable& z, int zeile, int spalte, int rolle) {
        return zellFarbe(z, zeile, spalte, rolle);
    });
    // Footer row 3 is the "bezahlt" row written by schreibeSummenZeilen; it is drawn in blue.
    modell->setzeFussRegel([this](int fussZeile, int spalte, int rolle) -> QVariant {
        Q_UNUSED(spalte);
        if (rolle == Qt::ForegroundRole && fussZeile == 3)
            return QColor(Qt::blue);
        return {};
    });
}

// Gives the colours and fonts per cell. In each role the first rule that matches wins, so the
// order of the checks sets which rule takes precedence.
QVariant TAuftragListe::zellFarbe(const TDBTable& z, int zeile, int spalte, int rolle) const
{
    switch (rolle) {
    case Qt::BackgroundRole: {
        // Rows alternate in pairs: rows 0, 1, 4, 5 and so on get the band, while rows 2, 3, 6, 7
        // do not.
        const bool band = zeile % 4 < 2;
        // The direct-debit green on the Vorgangs-Nr. column is checked before the other rules and
        // is independent of the band. The payment kind's text is matched in any language.
        if (spalte == spVorgangsNr &&
            enthaeltInEinerSprache(holeZahlungsartTextAusPuffer(z.feldAlsInt("bezahltwie")), QStringLiteral("Lastschrift")))
            return QColor(0xb0, 0xff, 0x62);
        if (spalte == spTyp)
            return band ? QColor(183, 211, 255) : QColor(202, 223, 255);
        return band ? QVariant(QColor(238, 245, 255)) : QVariant();
    }
    case Qt::ForegroundRole: {
        // auftragstyp -99 is red before any other rule, even for a cancelled order.
        if (z.feldAlsInt("auftragstyp") == -99)
            return QColor(Qt::red);
        if (auftragsBild(z) == TAuftragsBild::Storno)
            return QColor(0xc0, 0xc0, 0xc0);
        // With gross amounts, a paid sum that is not zero and differs from the gross cost turns
        // the paid cell red; a sum of 0 stays uncoloured.
        if (spalte == spBezahlt && m_anbindung.brutto() && bezahltBetrag(z) != 0 &&
            bezahltBetrag(z) != kostenBetrag(z, true))
            return QColor(Qt::red);
        // The column of the date kind now shown is blue: D gives Druck am, Z gives Bez.am, and
        // anything else gives Termin.
        const int datumsSpalte = anzeigeDatum() == QLatin1String("D")   ? spDruckAm
                                 : anzeigeDatum() == QLatin1String("Z") ? spBezahltAm
                                                                        : spTermin;
        if (spalte == datumsSpalte)
            return QColor(Qt::blue);
        return {};
    }
    case Qt::FontRole: {
        if (spalte != spKosten && spalte != spSkonto)
            return {};
        const QString skonto = formatiereSkonto(false, z);
        // Kosten is bold only when the discount text holds neither '%' nor '-'. Skonto is bold
        // only when its text holds no '%'.
        const bool fett = spalte == spKosten ? !skonto.contains(QLatin1Char('%')) && !skonto.contains(QLatin1Char('-'))
                                             : !skonto.contains(QLatin1Char('%'));
        if (!fett)
            return {};
        QFont schrift = lstvAuftraege->font();
        schrift.setBold(true);
        return schrift;
    }
    default:
        return {};
    }
}

// ---- The list's rows ------------------------------------------------------------------

int TAuftragListe::gewaehlteId() const
{
    return lstvAuftraege->gewaehlteId();
}

int TAuftragListe::gewaehlteZeile() const
{
    return lstvAuftraege->gewaehlteZeile();
}

int TAuftragListe::anzahlAuftraege() const
{
    return lstvAuftraege->modell()->anzahlDatenzeilen();
}

int TAuftragListe::anzahlZeilen() const
{
    return lstvAuftraege->anzahl();
}

int TAuftragListe::idInZeile(int zeile) const
{
    return lstvAuftraege->modell()->id(zeile);
}

bool TAuftragListe::waehleId(int id)
{
    return lstvAuftraege->waehleId(id);
}

void TAuftragListe::waehleZeile(int zeile)
{
    lstvAuftraege->waehleZeile(zeile);
}

bool TAuftragListe::hatAuswahl() const
{
    return lstvAuftraege->selectionModel()->hasSelection();
}

void TAuftragListe::waehleAlle()
{
    lstvAuftraege->selectAll();
}

bool TAuftragListe::hatFokus() const
{
    return lstvAuftraege->hasFocus();
}

void TAuftragListe::fokussiere()
{
    lstvAuftraege->setFocus();
}

void TAuftragListe::setzeEinKlick(bool einKlick)
{
    // One click allows a single row; otherwise several rows can be chosen with the usual keys.
    lstvAuftraege->setSelectionMode(einKlick ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::ExtendedSelection);
}

void TAuftragListe::ladeNeu()
{
    // Reading the rows anew drops the closing rows; they are written as
    // every fill writes them.
    lstvAuftraege->ladeNeu();
    schreibeSummenZeilen();
}

TAuftragListe::TBasisTeile TAuftragListe::basisTeile() const
{
    return {lstvAuftraege, cmbSortier, btnSort};
}

// ---- Filling the list --------------------------------------------------------------

QString TAuftragListe::sortierung() const
{
    // Example: sSortFeld "termin" with nSortRichtung 0 gives "termin DESC". Only 1 gives
    // ascending.
    return m_fenster.sSortFeld + (m_fenster.nSortRichtung == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

TAuftragAbfrage TAuftragListe::listenAbfrage() const
{
    // The period, date kind and context come from the stand. The typed filter is searched in the
    // column the sort box names.
    TAuftragAbfrage abfrage = auftragAbfrageAusStand(m_stand);
    abfrage.sortierung = sortierung();
    abfrage.suchText = m_fenster.sBuchstabenFilter;
    abfrage.suchSpalte = cmbSortier->currentText();
    abfrage.spalten = auftragsListenSpalten();
    return abfrage;
}

void TAuftragListe::fuelle()
{
    QElapsedTimer uhr;
    uhr.start();
    const TAuftragSQL sql = baueAuftragSQL(*DBase, listenAbfrage());
    // When the query names one order, the stand takes it now and the list selects it once loaded.
    if (sql.auftragId >= 0)
        m_stand.auftragId = sql.auftragId;
    lstvAuftraege->lade(sql.sql, sql.parameter);
    if (sql.auftragId >= 0)
        lstvAuftraege->waehleId(int(sql.auftragId));
    schreibeSummenZeilen();
    const int id = lstvAuftraege->gewaehlteId();
    // After loading, the stand keeps the id of the selected row, or 0 when no positive id is
    // selected.
    m_stand.auftragId = id > 0 ? id : 0;
    Q_EMIT gefuellt(lstvAuftraege->modell()->anzahlDatenzeilen());
    // The elapsed milliseconds are divided by the milliseconds in a day, because sekundenZuText
    // takes a fraction of a day.
    lblLoad->setText(sekundenZuText(uhr.elapsed() / 86400000.0) + QStringLiteral(" [s]"));
    // The list takes the focus only when the window is not loading, the fill was not started by
    // typing (so the cursor stays in the search field), nAnsicht is 1 and the list is visible.
    if (!m_anbindung.laedt() && !m_suchtGetipptes && m_fenster.nAnsicht == 1 && lstvAuftraege->isVisible())
        lstvAuftraege->setFocus();
}

void TAuftragListe::schreibeSummenZeilen()
{
    TListenModell* modell = lstvAuftraege->modell();
    TListenSummen summen;
    // Every row of the list, from the light rows the list read them with.
    if (modell->istStueckweise()) {
        for (int z = 0; z < modell->anzahlDatenzeilen(); ++z)
            if (const TDBTable* zeile = modell->leichteZeile(z))
                addiereZeile(summen, *zeile, m_anbindung.brutto());
    } else {
        for (int z = 0; z < modell->anzahlDatenzeilen(); ++z)
            if (const TDBTable* zeile = modell->zeile(z))
                addiereZeile(summen, *zeile, m_anbindung.brutto());
    }
    const QString minus1 = QStringLiteral("-1");
    const auto summenZeile = [&](const QString& titel, TCent betrag) {
        // One empty string per column. Only the caption, the id "-1", the amount and the currency
        // are set.
        QStringList zeile(spAnzahl);
        zeile[spTyp] = titel;
        zeile[spId] = minus1;
        zeile[spKosten] = betragZuText(betrag);
        zeile[spWaehrung] = sWaehrungText;
        return zeile;
    };
    QStringList bezahlt(spAnzahl);
    bezahlt[spTyp] = _("bezahlt");
    bezahlt[spId] = minus1;
    // The paid total and its currency appear only with gross amounts; otherwise the row shows just
    // its caption.
    if (m_anbindung.brutto()) {
        bezahlt[spBezahlt] = betragZuText(summen.bezahlt);
        bezahlt[spWaehrung] = sWaehrungText;
    }
    // Four footer rows: a line of 22 dashes, the sum of the orders, the sum of the invoices, and
    // the paid row, each with id -1.
    modell->setzeFusszeilen({{QString(22, QLatin1Char('-')), minus1},
                             summenZeile(_("Summe Vorg."), summen.vorgaenge),
                             summenZeile(_("Summe Rechn."), summen.rechnungen),
                             bezahlt});
}

// ---- Period, display kind, search, sort ------------------------------------------------

void TAuftragListe::waehleMonatUndJahr(TMonatsWahl wahl)
{
    {
        // Both indexes are set without signals, and then the list is refilled once. wahl.jahr is
        // an index in the year box, not a year.
        const QSignalBlocker m(cmbMonat), j(cmbJahr);
        cmbMonat->setCurrentIndex(wahl.monat);
        cmbJahr->setCurrentIndex(wahl.jahr);
    }
    monatOderJahrGewaehlt();
}

void TAuftragListe::monatOderJahrGewaehlt()
{
    // Choosing a period ends any customer context that alleVorgaengeDesKunden set. Index 0 of the
    // year box stands for 1997.
    m_stand.kontext = {};
    m_stand.monat = cmbMonat->currentIndex();
    m_stand.jahr = cmbJahr->currentIndex() + 1997;
    setzeMonatsPfeile();
    fuelle();
}

void TAuftragListe::vorigerMonat()
{
    const TMonatsWahl vorher{cmbMonat->currentIndex(), cmbJahr->currentIndex()};
    const TMonatsWahl neu = ::vorigerMonat(vorher);
    // The list is refilled only when the step moved the period. naechsterMonat passes the last
    // year index as its limit and always refills.
    if (!(neu == vorher))
        waehleMonatUndJahr(neu);
}

void TAuftragListe::naechsterMonat()
{
    waehleMonatUndJahr(::naechsterMonat({cmbMonat->currentIndex(), cmbJahr->currentIndex()}, cmbJahr->count() - 1));
}

void TAuftragListe::setzeMonatsPfeile()
{
    // The arrow tooltips follow the month index, and periodeGezeigt tells the window the period
    // changed.
    const TMonatsPfeile pfeile = monatsPfeilTexte();
    UpDown1->btnRunter->setToolTip(pfeile.zurueck);
    UpDown1->btnHoch->setToolTip(pfeile.vor);
    Q_EMIT periodeGezeigt();
}

QString TAuftragListe::jahrText() const
{
    return cmbJahr->currentText();
}

TMonatsPfeile TAuftragListe::monatsPfeilTexte() const
{
    return monatsPfeile(cmbMonat->currentIndex());
}

void TAuftragListe::setzeAnzeigeDatum(const QString& art)
{
    m_stand.anzeigeDatum = art;
    zeigeAnzeigeDatum(art);
    // The refill also ends the customer context. The sort column is chosen afterwards, and only
    // when the sort box has an entry matching the date kind, compared without regard to case.
    monatOderJahrGewaehlt();
    const QString spalte = art == QLatin1String("D")   ? QStringLiteral("Gedrucktam")
                           : art == QLatin1String("Z") ? QStringLiteral("Bezahltam")
                                                       : QStringLiteral("Termin");
    const int eintrag = cmbSortier->findText(spalte, Qt::MatchFixedString);
    if (eintrag >= 0) {
        const QSignalBlocker sperre(cmbSortier);
        cmbSortier->setCurrentIndex(eintrag);
        m_fenster.setzeSortFeld(spalte);
    }
}

// The search runs once typing pauses: at once when the key came more than
// 699 ms after the previous one, otherwise when the timer runs out.
void TAuftragListe::editSucheChange()
{
    // While the window loads, text set into the field starts no search.
    if (m_anbindung.laedt())
        return;
    const qint64 jetztZeit = jetztMsListe();
    // The first character typed resets the clock, so the gap is 0 and the timer starts: one letter
    // alone never searches at once. The timer's own call skips this reset.
    if (editSuche->text().size() == 1 && !m_suchUhrLaeuftAb)
        m_suchZeit = jetztZeit;
    // Example: "a" at 0 ms starts the timer, and "ab" at 300 ms restarts it. When it runs out,
    // Timer1Timer makes the gap 701 ms, so the search runs. Clearing the field after a pause
    // searches with an empty filter at once.
    if (jetztZeit - m_suchZeit > 699) {
        Timer1->stop();
        m_suchZeit = jetztZeit;
        m_fenster.sBuchstabenFilter = editSuche->text();
        // Without a chosen sort column, the list sorts by termin.
        m_fenster.setzeSortFeld(cmbSortier->currentIndex() < 0 ? QStringLiteral("termin") : cmbSortier->currentText());
        // The user types on in the search field.
        const QScopedValueRollback getippt(m_suchtGetipptes, true);
        fuelle();
    } else {
        m_suchZeit = jetztZeit;
        Timer1->start();
    }
}

void TAuftragListe::Timer1Timer()
{
    // The timer's own call searches even for one character.
    m_suchZeit = jetztMsListe() - 701;
    m_suchUhrLaeuftAb = true;
    editSucheChange();
    m_suchUhrLaeuftAb = false;
}

void TAuftragListe::spalteGeklickt(int spalte)
{
    QString feld;
    switch (spalte) {
    case spTermin: feld = QStringLiteral("termin"); break;
    case spVorgangsNr: feld = QStringLiteral("auftragsnr"); break;
    case spArbeitsdauer: feld = QStringLiteral("arbeitsdauer"); break;
    case spBezahlt: feld = QStringLiteral("davonbezahlt"); break;
    default: return;  // the other columns do not sort
    }
    if (spalte == m_letzteSortierSpalte)
        m_fenster.nSortRichtung = m_fenster.nSortRichtung == 1 ? 0 : 1;
    m_letzteSortierSpalte = spalte;
    m_fenster.setzeSortFeld(feld);
    {
        const QSignalBlocker sperre(cmbSortier);
        // The sort box is matched without regard to case. A field missing from it leaves the box
        // with no entry chosen.
        cmbSortier->setCurrentIndex(cmbSortier->findText(feld, Qt::MatchFixedString));
    }
    fuelle();
}

// Works as a toggle. When the search field already holds the working date, the period saved before
// is restored and the search is cleared. Otherwise the current period is saved, and the working
// date's month, with its date as the search text, is shown sorted by Termin.
void TAuftragListe::rechnungenHeute()
{
    // A choice of the period, like the month box: the context ends.
    m_stand.kontext = {};
    if (editSuche->text() == tdArbeitsdatum.datumText) {
        {
            const QSignalBlocker m(cmbMonat), j(cmbJahr);
            cmbMonat->setCurrentIndex(m_rechnungenHeuteVorher.monat);
            cmbJahr->setCurrentIndex(m_rechnungenHeuteVorher.jahr);
        }
        m_stand.monat = cmbMonat->currentIndex();
        m_stand.jahr = cmbJahr->currentIndex() + 1997;
        setzeMonatsPfeile();
        editSuche->clear();
        m_fenster.sBuchstabenFilter.clear();
        fuelle();
        return;
    }
    m_rechnungenHeuteVorher = {cmbMonat->currentIndex(), cmbJahr->currentIndex()};
    m_stand.monat = tdArbeitsdatum.monat;
    m_stand.jahr = tdArbeitsdatum.jahr;
    {
        // The field and the boxes change without signals, so editSucheChange does not search on
        // its own before the single fill below.
        const QSignalBlocker m(cmbMonat), j(cmbJahr), s(cmbSortier), e(editSuche);
        cmbSortier->setCurrentIndex(cmbSortier->findText(QStringLiteral("Termin"), Qt::MatchFixedString));
        cmbMonat->setCurrentIndex(tdArbeitsdatum.monat);
        // The reverse of the mapping in monatOderJahrGewaehlt: year minus 1997 gives the box's
        // index.
        cmbJahr->setCurrentIndex(tdArbeitsdatum.jahr - 1997);
        editSuche->setText(tdArbeitsdatum.datumText);
    }
    setzeMonatsPfeile();
    m_fenster.sBuchstabenFilter = editSuche->text();
    m_fenster.setzeSortFeld(QStringLiteral("termin"));
    fuelle();
}

void TAuftragListe::alleVorgaengeDesKunden()
{
    const int id = lstvAuftraege->gewaehlteId();
    // Without a selected row, or on a footer row (id -1), nothing happens.
    if (id <= 0)
        return;
    const qint64 kunde = holeAuftragsKunde(*DBase, id);
    // A supplier order lists all orders of its supplier, and any other order lists those of its
    // customer. The context holds until a period is chosen again.
    m_stand.kontext = {holeAuftragstypTextZuAuftrag(*DBase, id) == sLieferantenBestellung ? TAuftragKontextArt::Lieferant
                                                                                         : TAuftragKontextArt::Kunde,
                       kunde};
    fuelle();
}
