// The frame of the orders window and its list: set-up, the columns with their
// colours and the sum rows, the period, the delayed search, the sort, the
// side menu and the keys. The list frame's widgets are in
// ufrmAuftragListe.cpp, the detail in ufrmAuftragDetail.cpp, the lines in
// ufrmAuftragZeilen.cpp.
#include "ufrmAuftrag.h"
#include "ufrmAuftragListe.h"

#include "auftragListeU.h"
#include "auftragU.h"
#include "auftragsartU.h"
#include "uSchema.h"
#include "ufrmAuftragNeu.h"
#include "ufrmAuftragPosten.h"
#include "ufrmVerbuchen.h"
#include "uDB.h"
#include "uRechte.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uHilfe.h"
#include "uIcons.h"
#include "VL_Menu.h"
#include "uI.h"
#include "uIni.h"
#include "uListenExport.h"
#include "uListenModell.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "zahlungskondU.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TfrmAuftrag> frmAuftrag;

TAuftragListenStand& TfrmAuftrag::listenStand()
{
    static TAuftragListenStand stand;
    return stand;
}

namespace {

const QString kAbschnittAuftrag = QStringLiteral("frmAuftrag");

// The columns of the order list; the first is the row's caption, the
// others its sub-items 0 to 14.
enum TSpalte {
    spTyp, spId, spTermin, spVorgangsNr, spRechnungsNr, spArbeitsdauer, spKosten, spSkonto, spDruckAm,
    spBezahlt, spBezahltAm, spWaehrung, spWaehrungsflag, spZahlart, spKunde, spTag, spAnzahl
};

QString datumOderLeer(const TDBTable& z, const char* spalte)
{
    return z.feldAlsDatum(spalte);
}

QString waehrungsName(int waehrung)
{
    if (waehrung == 0)
        return Basiswaehrung;
    return waehrung == 1 ? QStringLiteral("Euro") : QString();
}

qint64 jetztMs()
{
    return jetzt().toMSecsSinceEpoch();
}

// The colours of the save entry (Windows colour numbers, blue in the high byte).
constexpr TFarbe kMenueFarbeGeaendert = 0x71FFB8;  // RGB(184, 255, 113)
constexpr TFarbe kFarbeGesperrt = 0x8899F9;   // RGB(249, 153, 136)

// Icons of the side menu, in the order of their numbers.
const char* const kMenueIcons[] = {"MAINICON",  "AKT_DRUCKER", "AKT_HILFE", "AKT_LINKS",   "AKT_NEU",
                                   "AKT_PAPIERKORB", "AKT_RECHTS", "AKT_SPEICHERN", "SYNC"};
constexpr int kGesperrt = -1;  // an entry that cannot be chosen here

}  // namespace

TfrmAuftrag::TfrmAuftrag(QWidget* parent)
    : TFormMasterDetail(parent, kAbschnittAuftrag, sTabWort, QStringLiteral("auftragsnr"))
{
    m_laedt = true;
    ladeIniWerte();
    for (const char* name : aAuftragsBildNamen)
        m_bilder << QIcon(ladeIcon(QLatin1String(name)));

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(2, 2, 2, 2);
    haupt->setSpacing(2);
    mnu = new TVL_Menu(this);
    mnu->setObjectName(QStringLiteral("mnu"));
    mnu->SetDirection(mdHorizontal);
    mnu->setFixedHeight(skaliere(100));
    for (const char* name : kMenueIcons)
        mnu->ladeMenuIcon(QLatin1String(name));
    connect(mnu, &TVL_Menu::OnClick, this, [this] {
        mnu->waehleAnMaus();
        const int ebene = mnu->bEbene2Geklickt ? 1 : 0;
        const int id = ebene == 0 ? mnu->nL1 : mnu->nL2;
        for (const TVL_MenuEintrag& eintrag : ebene == 0 ? mnu->List() : mnu->List2())
            if (eintrag.objekt.id == id && eintrag.objekt.icon > 0)
                return menueGeklickt(ebene, id);
    });
    baueListenTeil();
    baueDetailTeil();
    auto* ansichten = new QWidget(this);
    auto* stapel = new QVBoxLayout(ansichten);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->addWidget(pnlGesamt);
    stapel->addWidget(pnlDetail);
    haupt->addWidget(mnu);
    haupt->addWidget(ansichten, 1);

    setzeHauptliste(lstvAuftraege, 5);
    setzeAnsichten(pnlGesamt, pnlDetail);
    setzeSortierung(cmbSortier, btnSort, spaltenVon(QStringLiteral("auftrag")));
    if (sSpracheKurz != QLatin1String("de")) {
        cmbSortier->hide();
        btnSort->hide();
    }
    TranslateProperties(this);

    // The period: the caller's for the current-day view, else the working month.
    if (!m_stand.kontext.startsWith(QLatin1String("aktuell"))) {
        m_stand.monat = tdArbeitsdatum.monat;
        m_stand.jahr = tdArbeitsdatum.jahr;
    }
    {
        const QSignalBlocker m(cmbMonat), j(cmbJahr);
        cmbMonat->setCurrentIndex(qBound(0, m_stand.monat, 12));
        cmbJahr->setCurrentIndex(qMax(0, cmbJahr->findText(QString::number(m_stand.jahr))));
    }
    setzeMonatsPfeile();

    try {
        fuelleKatalog();
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
    }
    m_detail->fuelleCombos();
    m_detail->folgeEinstellungen();
    m_stand.auftragId = 0;
    leereDetail();
    editSuche->clear();
    lblRechNrAuto->setText(QStringLiteral("  (") + (RechNrAuto != 0 ? _("auto") : _("manuell")) +
                           QStringLiteral(")  "));
    fuelleListe();
    resize(skaliere(980), skaliere(600));
    m_laedt = false;
    baueMenue();
}

TfrmAuftrag::~TfrmAuftrag()
{
    // The list's columns read this window's state: the list goes first, so a
    // last layout pass while the widgets are torn down never reaches a window
    // that is half gone; nor do the events of its own teardown reach this window.
    lstvAuftraege->removeEventFilter(this);
    lstvAuftraege->viewport()->removeEventFilter(this);
    delete lstvAuftraege;
    // The lines part asks this window for its order: it goes before the
    // header fields it reads.
    delete m_zeilen;
}

void TfrmAuftrag::ladeIniWerte()
{
    TIniDatei ini(sIniDatei);
    b1click = ini.liesBool(kAbschnittAuftrag, QStringLiteral("b1click"), false);
    bBruttoAnzeige = ini.liesInt(kAbschnittAuftrag, QStringLiteral("brutto"), 0) != 0;
    m_anzeigeDatum = ini.liesText(kAbschnittAuftrag, QStringLiteral("Anzeige"), QStringLiteral("T"));
    if (m_anzeigeDatum != QLatin1String("D") && m_anzeigeDatum != QLatin1String("Z"))
        m_anzeigeDatum = QStringLiteral("T");
    m_stand.anzeigeDatum = m_anzeigeDatum;
}

void TfrmAuftrag::speichereEinstellungen()
{
    TFormMasterDetail::speichereEinstellungen();
    m_stand.kontext.clear();
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(kAbschnittAuftrag, QStringLiteral("brutto"), bBruttoAnzeige ? 1 : 0);
    ini.schreibeText(kAbschnittAuftrag, QStringLiteral("Anzeige"), m_anzeigeDatum);
    ini.schreibeInt(kAbschnittAuftrag, QStringLiteral("Splitter"), Splitter1->sizes().value(0));
    ini.schreibeBool(kAbschnittAuftrag, QStringLiteral("b1click"), b1click);
    ini.speichere();
}

void TfrmAuftrag::baueMenue()
{
    if (!mnu)
        return;
    const bool liste = nAnsicht == 1;
    mnu->leereEbene(0);
    mnu->leereEbene(1);
    const TFarbe speichern = m_speichern == TSpeichern::Gesperrt    ? kFarbeGesperrt
                             : m_speichern == TSpeichern::Geaendert ? kMenueFarbeGeaendert
                                                                    : TFarbe(0);
    const TMonatsPfeile pfeile = liste ? monatsPfeile(cmbMonat->currentIndex()) : TMonatsPfeile{};
    mnu->fuegeEintragHinzu(0, liste ? _("Detail") : _("Gesamt"), 0, 1, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(0, _("Speichern"), speichern, 2, liste ? kGesperrt : 7);
    mnu->fuegeEintragHinzu(0, _("NEU"), 0, 3, 4);
    mnu->fuegeEintragHinzu(0, _("Ausblenden"), 0, 4, 5);
    mnu->fuegeEintragHinzu(0, pfeile.zurueck, 0, 5, 3);
    mnu->fuegeEintragHinzu(0, pfeile.vor, 0, 6, 6);
    mnu->fuegeEintragHinzu(0, _("Drucken"), 0, 7, 1);
    if (hilfeInSprache()) mnu->fuegeEintragHinzu(0, _("Hilfe"), 0, 8, 2);
    mnu->fuegeEintragHinzu(0, _("Aktualisieren"), 0, 9, 8);
    mnu->fuegeEintragHinzu(1, TVL_Menu::boolZuTF(b1click) + QStringLiteral(";1-Klick"), 0, 1, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, TVL_Menu::boolZuTF(bBruttoAnzeige) + QLatin1Char(';') + _("Brutto"), 0, 2, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Buchen"), 0, 3, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Stornieren"), 0, 4, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Hufprotokoll"), 0, 5, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Rechn.heute"), 0, 6, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Einstellungen"), 0, 7, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Statistik"), 0, 8, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("als PDF ausgeben"), 0, 9, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("per Email versenden"), 0, 10, TVL_Menu::kOhneIcon);
    mnu->setzeHinweis(0, 5, liste ? _("voriger Monat") : _("vorheriger Vorgang"));
    mnu->setzeHinweis(0, 6, liste ? _("nächster Monat") : _("nächster Vorgang"));
    if (m_laedt)
        return;
    mnu->zeigeZweiteEbene();
    mnu->neuZeichnen();
}

std::vector<TAuftragsZeile> TfrmAuftrag::gewaehlteZeilen() const
{
    QList<int> reihen;
    for (const QModelIndex& index : lstvAuftraege->selectionModel()->selectedRows())
        reihen << index.row();
    std::sort(reihen.begin(), reihen.end());
    const TListenModell* modell = lstvAuftraege->modell();
    std::vector<TAuftragsZeile> zeilen;
    for (int z : reihen) {
        const int id = modell->id(z);
        zeilen.push_back({id > 0 ? id : -1, modell->text(z, spTyp), modell->text(z, spRechnungsNr),
                          modell->text(z, spVorgangsNr)});
    }
    return zeilen;
}

void TfrmAuftrag::oeffneZahlungseingang()
{
    const int id = lstvAuftraege->gewaehlteId();
    if (id <= 0)
        return;
    bZahlungGebucht = false;
    TfrmVerbuchen dialog(this);
    dialog.sKontext = QStringLiteral("vorgang;") + QString::number(id);
    dialog.exec();
    if (bZahlungGebucht)
        fuelleListe();
}

// ---- Set-up of the list ----------------------------------------------------------

void TfrmAuftrag::baueListenTeil()
{
    m_liste = new TAuftragListe(m_anzeigeDatum, b1click, [this] { return tabTitel(); }, this);
    pnlGesamt = m_liste;
    lstvAuftraege = m_liste->lstvAuftraege;
    cmbMonat = m_liste->cmbMonat;
    cmbJahr = m_liste->cmbJahr;
    cmbSortier = m_liste->cmbSortier;
    btnSort = m_liste->btnSort;
    editSuche = m_liste->editSuche;
    btnAnzeigeTyp = m_liste->btnAnzeigeTyp;
    UpDown1 = m_liste->UpDown1;
    lblLoad = m_liste->lblLoad;
    connect(m_liste, &TAuftragListe::anzeigeDatumGewaehlt, this, &TfrmAuftrag::setzeAnzeigeDatum);
    connect(m_liste, &TAuftragListe::alleVorgaengeDesKunden, this, &TfrmAuftrag::alleVorgaengeDesKunden);
    connect(m_liste, &TAuftragListe::alsPdfAusgeben, this, &TfrmAuftrag::gibAuswahlAlsPdfAus);
    setzeSpalten();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TfrmAuftrag::Timer1Timer);
    connect(editSuche, &QLineEdit::textChanged, this, [this] { editSucheChange(); });
    connect(cmbMonat, &QComboBox::activated, this, &TfrmAuftrag::monatOderJahrGewaehlt);
    connect(cmbJahr, &QComboBox::activated, this, &TfrmAuftrag::monatOderJahrGewaehlt);
    connect(UpDown1, &TPfeilPaar::geklickt, this, [this](bool vor) { vor ? naechsterMonat() : vorigerMonat(); });
    connect(lstvAuftraege->header(), &QHeaderView::sectionClicked, this, &TfrmAuftrag::spalteGeklickt);
    connect(lstvAuftraege, &QAbstractItemView::clicked, this, [this] {
        if (b1click && nAnsicht == 1 && lstvAuftraege->gewaehlteId() >= 0)
            zeigeDetailAnsicht();
    });
}

void TfrmAuftrag::setzeSpalten()
{
    const auto t = [](TSpalte s, const char* titel, int breite, Qt::Alignment a, const char* feld,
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
          [this](const TDBTable& z) { return betragZuText(kostenBetrag(z, bBruttoAnzeige)); }),
        t(spSkonto, "Skonto", 60, r, "skonto", [](const TDBTable& z) { return formatiereSkonto(false, z); }),
        t(spDruckAm, "Druck am", 85, r, "gedrucktam",
          [](const TDBTable& z) {
              if (z.feldAlsText("sAuftyp") == QLatin1String("Angebot"))
                  return QStringLiteral("A") + datumOderLeer(z, "angebotam");
              return datumOderLeer(z, "gedrucktam");
          }),
        t(spBezahlt, "Bezahlt", 65, r, "davonbezahlt",
          [this](const TDBTable& z) {
              if (!bBruttoAnzeige)
                  return z.feldAlsInt("bezahlt") == -1 ? _("ja") : QString();
              const TCent bezahlt = bezahltBetrag(z);
              return bezahlt == 0 ? QString() : betragZuText(bezahlt);
          }),
        t(spBezahltAm, "Bez.am", 80, r, "bezahltam", [](const TDBTable& z) { return datumOderLeer(z, "bezahltam"); }),
        t(spWaehrung, "Whr.", 40, c, "waehrung",
          [](const TDBTable& z) { return waehrungsName(z.feldAlsInt("waehrung")); }),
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
    modell->setzeBilder(m_bilder);
    modell->setzeBildRegel([](const TDBTable& z) { return int(auftragsBild(z)); });
    modell->setzeZellRegel([this](const TDBTable& z, int zeile, int spalte, int rolle) {
        return zellFarbe(z, zeile, spalte, rolle);
    });
    modell->setzeFussRegel([this](int fussZeile, int spalte, int rolle) -> QVariant {
        Q_UNUSED(spalte);
        if (rolle == Qt::ForegroundRole && fussZeile == 3)
            return QColor(Qt::blue);
        return {};
    });
}

QVariant TfrmAuftrag::zellFarbe(const TDBTable& z, int zeile, int spalte, int rolle) const
{
    switch (rolle) {
    case Qt::BackgroundRole: {
        const bool band = zeile % 4 < 2;
        if (spalte == spVorgangsNr &&
            holeZahlungsartTextAusPuffer(z.feldAlsInt("bezahltwie")).contains(_("Lastschrift")))
            return QColor(0xb0, 0xff, 0x62);
        if (spalte == spTyp)
            return band ? QColor(183, 211, 255) : QColor(202, 223, 255);
        return band ? QVariant(QColor(238, 245, 255)) : QVariant();
    }
    case Qt::ForegroundRole: {
        if (z.feldAlsInt("auftragstyp") == -99)
            return QColor(Qt::red);
        if (auftragsBild(z) == TAuftragsBild::Storno)
            return QColor(0xc0, 0xc0, 0xc0);
        if (spalte == spBezahlt && bBruttoAnzeige && bezahltBetrag(z) != 0 &&
            bezahltBetrag(z) != kostenBetrag(z, true))
            return QColor(Qt::red);
        const int datumsSpalte = m_anzeigeDatum == QLatin1String("D")   ? spDruckAm
                                 : m_anzeigeDatum == QLatin1String("Z") ? spBezahltAm
                                                                        : spTermin;
        if (spalte == datumsSpalte)
            return QColor(Qt::blue);
        return {};
    }
    case Qt::FontRole: {
        if (spalte != spKosten && spalte != spSkonto)
            return {};
        const QString skonto = formatiereSkonto(false, z);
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

// ---- Filling the list --------------------------------------------------------------

QString TfrmAuftrag::sortierung() const
{
    return sSortFeld + (nSortRichtung == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

TAuftragAbfrage TfrmAuftrag::listenAbfrage() const
{
    TAuftragAbfrage abfrage = auftragAbfrageAusStand(m_stand);
    abfrage.sortierung = sortierung();
    abfrage.suchText = sBuchstabenFilter;
    abfrage.suchSpalte = cmbSortier->currentText();
    abfrage.spalten = auftragsListenSpalten();
    return abfrage;
}

void TfrmAuftrag::fuelleListe()
{
    QElapsedTimer uhr;
    uhr.start();
    ++nListenFuellungen;
    const TAuftragSQL sql = baueAuftragSQL(*DBase, listenAbfrage());
    if (sql.auftragId >= 0)
        m_stand.auftragId = sql.auftragId;
    lstvAuftraege->lade(sql.sql, sql.parameter);
    if (sql.auftragId >= 0)
        lstvAuftraege->waehleId(int(sql.auftragId));
    schreibeSummenZeilen();
    const int id = lstvAuftraege->gewaehlteId();
    m_stand.auftragId = id > 0 ? id : 0;
    zeigeAnzahl(lstvAuftraege->modell()->anzahlDatenzeilen());
    lblLoad->setText(sekundenZuText(uhr.elapsed() / 86400000.0) + QStringLiteral(" [s]"));
    if (!m_laedt && nAnsicht == 1 && lstvAuftraege->isVisible())
        lstvAuftraege->setFocus();
}

void TfrmAuftrag::schreibeSummenZeilen()
{
    TListenModell* modell = lstvAuftraege->modell();
    TListenSummen summen;
    // Every row of the list, from the light rows the list read them with.
    if (modell->istStueckweise()) {
        for (int z = 0; z < modell->anzahlDatenzeilen(); ++z)
            if (const TDBTable* zeile = modell->leichteZeile(z))
                addiereZeile(summen, *zeile, bBruttoAnzeige);
    } else {
        for (int z = 0; z < modell->anzahlDatenzeilen(); ++z)
            if (const TDBTable* zeile = modell->zeile(z))
                addiereZeile(summen, *zeile, bBruttoAnzeige);
    }
    const QString minus1 = QStringLiteral("-1");
    const auto summenZeile = [&](const QString& titel, TCent betrag) {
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
    if (bBruttoAnzeige) {
        bezahlt[spBezahlt] = betragZuText(summen.bezahlt);
        bezahlt[spWaehrung] = sWaehrungText;
    }
    modell->setzeFusszeilen({{QString(22, QLatin1Char('-')), minus1},
                             summenZeile(_("Summe Vorg."), summen.vorgaenge),
                             summenZeile(_("Summe Rechn."), summen.rechnungen),
                             bezahlt});
}

// ---- Period, display kind, search, sort ------------------------------------------------

void TfrmAuftrag::waehleMonatUndJahr(TMonatsWahl wahl)
{
    {
        const QSignalBlocker m(cmbMonat), j(cmbJahr);
        cmbMonat->setCurrentIndex(wahl.monat);
        cmbJahr->setCurrentIndex(wahl.jahr);
    }
    monatOderJahrGewaehlt();
}

void TfrmAuftrag::monatOderJahrGewaehlt()
{
    m_stand.kontext.clear();
    m_stand.monat = cmbMonat->currentIndex();
    m_stand.jahr = cmbJahr->currentIndex() + 1997;
    setzeMonatsPfeile();
    fuelleListe();
}

void TfrmAuftrag::vorigerMonat()
{
    const TMonatsWahl vorher{cmbMonat->currentIndex(), cmbJahr->currentIndex()};
    const TMonatsWahl neu = ::vorigerMonat(vorher);
    if (!(neu == vorher))
        waehleMonatUndJahr(neu);
}

void TfrmAuftrag::naechsterMonat()
{
    waehleMonatUndJahr(::naechsterMonat({cmbMonat->currentIndex(), cmbJahr->currentIndex()}, cmbJahr->count() - 1));
}

void TfrmAuftrag::setzeMonatsPfeile()
{
    const TMonatsPfeile pfeile = monatsPfeile(cmbMonat->currentIndex());
    UpDown1->btnRunter->setToolTip(pfeile.zurueck);
    UpDown1->btnHoch->setToolTip(pfeile.vor);
    if (nAnsicht == 1)
        baueMenue();
}

void TfrmAuftrag::setzeAnzeigeDatum(const QString& art)
{
    m_anzeigeDatum = art;
    m_stand.anzeigeDatum = art;
    m_liste->zeigeAnzeigeDatum(art);
    monatOderJahrGewaehlt();
    const QString spalte = art == QLatin1String("D")   ? QStringLiteral("Gedrucktam")
                           : art == QLatin1String("Z") ? QStringLiteral("Bezahltam")
                                                       : QStringLiteral("Termin");
    const int eintrag = cmbSortier->findText(spalte, Qt::MatchFixedString);
    if (eintrag >= 0) {
        const QSignalBlocker sperre(cmbSortier);
        cmbSortier->setCurrentIndex(eintrag);
        setzeSortFeld(spalte);
    }
}

// The search runs once typing pauses: at once when the key came more than
// 699 ms after the previous one, otherwise when the timer runs out.
void TfrmAuftrag::editSucheChange()
{
    if (m_laedt)
        return;
    const qint64 jetztZeit = jetztMs();
    if (editSuche->text().size() == 1 && !Timer1->property("laeuftAb").toBool())
        m_suchZeit = jetztZeit;
    if (jetztZeit - m_suchZeit > 699) {
        Timer1->stop();
        m_suchZeit = jetztZeit;
        sBuchstabenFilter = editSuche->text();
        setzeSortFeld(cmbSortier->currentIndex() < 0 ? QStringLiteral("termin") : cmbSortier->currentText());
        fuelleListe();
    } else {
        m_suchZeit = jetztZeit;
        Timer1->start();
    }
}

void TfrmAuftrag::Timer1Timer()
{
    // The timer's own call searches even for one character.
    m_suchZeit = jetztMs() - 701;
    Timer1->setProperty("laeuftAb", true);
    editSucheChange();
    Timer1->setProperty("laeuftAb", false);
}

void TfrmAuftrag::spalteGeklickt(int spalte)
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
        nSortRichtung = nSortRichtung == 1 ? 0 : 1;
    m_letzteSortierSpalte = spalte;
    setzeSortFeld(feld);
    {
        const QSignalBlocker sperre(cmbSortier);
        cmbSortier->setCurrentIndex(cmbSortier->findText(feld, Qt::MatchFixedString));
    }
    fuelleListe();
}

void TfrmAuftrag::rechnungenHeute()
{
    // A choice of the period, like the month box: the context ends.
    m_stand.kontext.clear();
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
        sBuchstabenFilter.clear();
        fuelleListe();
        return;
    }
    m_rechnungenHeuteVorher = {cmbMonat->currentIndex(), cmbJahr->currentIndex()};
    m_stand.monat = tdArbeitsdatum.monat;
    m_stand.jahr = tdArbeitsdatum.jahr;
    {
        const QSignalBlocker m(cmbMonat), j(cmbJahr), s(cmbSortier), e(editSuche);
        cmbSortier->setCurrentIndex(cmbSortier->findText(QStringLiteral("Termin"), Qt::MatchFixedString));
        cmbMonat->setCurrentIndex(tdArbeitsdatum.monat);
        cmbJahr->setCurrentIndex(tdArbeitsdatum.jahr - 1997);
        editSuche->setText(tdArbeitsdatum.datumText);
    }
    setzeMonatsPfeile();
    sBuchstabenFilter = editSuche->text();
    setzeSortFeld(QStringLiteral("termin"));
    fuelleListe();
}

void TfrmAuftrag::alleVorgaengeDesKunden()
{
    const int id = lstvAuftraege->gewaehlteId();
    if (id <= 0)
        return;
    const qint64 kunde = holeAuftragsKunde(*DBase, id);
    m_stand.kontext = (holeAuftragstypTextZuAuftrag(*DBase, id) == sLieferantenBestellung ? QStringLiteral("lieferant;")
                                                                                         : QStringLiteral("kunden;")) +
                     QString::number(kunde);
    fuelleListe();
}

// ---- Views, menu and keys ---------------------------------------------------------------

void TfrmAuftrag::auswahlUebernommen(int id)
{
    m_stand.auftragId = id;
    setzeSpeichernZustand(TSpeichern::Normal);
}

void TfrmAuftrag::ladeDetail(int id)
{
    ladeAuftrag(id);
}

void TfrmAuftrag::ladeAuftrag(qint64 id)
{
    const bool vorher = m_laedt;
    m_laedt = true;
    m_stand.auftragId = id;
    ladeDetail(id);
    fuellePosten(id);
    m_laedt = vorher;
}

void TfrmAuftrag::ansichtGewechselt()
{
    if (nAnsicht == 0) {
        m_stand.auftragId = lstvAuftraege->gewaehlteId();
        if (m_stand.auftragId <= 0) {
            leereDetail();
            m_zeilen->entferneWeiterePferdeSeiten();
            lstvAuftrag1->modell()->leere();
        }
    } else if (m_listeVeraltet) {
        m_listeVeraltet = false;
        fuelleListe();
    }
    baueMenue();
}

void TfrmAuftrag::geaendertMarkiert()
{
    editChanged();
}

void TfrmAuftrag::aenderungenVerworfen()
{
    setzeSpeichernZustand(TSpeichern::Normal);
}

void TfrmAuftrag::zeigeAuftrag(qint64 id)
{
    if (!darfDatensatzVerlassen())
        return;
    m_stand.auftragId = id;
    if (lstvAuftraege->modell()->anzahlDatenzeilen() == 0)
        return;
    if (!lstvAuftraege->waehleId(int(id))) {
        zeigeWarnung(_("Datensatz nicht gefunden!"));
        return;
    }
    lstvAuftraege->setFocus();
    if (!b1click)
        zeigeDetailAnsicht();
}

bool TfrmAuftrag::zeigeKontext(const QString& kontext)
{
    if (!darfDatensatzVerlassen())
        return true;
    m_stand.kontext = kontext;
    fuelleListe();
    leereDetail();
    const int erstes = lstvAuftraege->modell()->anzahlDatenzeilen() > 0 ? lstvAuftraege->modell()->id(0) : -1;
    if (erstes > 0 && lstvAuftraege->waehleId(erstes)) {
        lstvAuftraege->setFocus();
        ladeAuftrag(erstes);
    }
    return true;
}

void TfrmAuftrag::zeigeNeuenAuftrag(qint64 id, const QDate& tag)
{
    m_stand.tag = tag.day();
    {
        const QSignalBlocker m(cmbMonat), j(cmbJahr);
        cmbMonat->setCurrentIndex(tag.month());
        cmbJahr->setCurrentIndex(qMax(0, cmbJahr->findText(QString::number(tag.year()))));
    }
    // Both clear the context and fill the list of the chosen month.
    if (m_anzeigeDatum != QLatin1String("T"))
        setzeAnzeigeDatum(QStringLiteral("T"));
    else
        monatOderJahrGewaehlt();
    zeigeAuftrag(id);
}

void TfrmAuftrag::neuerVorgang()
{
    if (!darfDatensatzVerlassen())
        return;
    // OK lands back here on the new order.
    ::neuerVorgang(this, QStringLiteral("Vorgang"));
}

void TfrmAuftrag::zeigeDetailOderListe()
{
    if (nAnsicht == 1)
        zeigeDetailAnsicht();
    else if (darfDatensatzVerlassen())
        zeigeListenAnsicht();
}

void TfrmAuftrag::waehleNachbarn(bool vor)
{
    const int zeile = lstvAuftraege->gewaehlteZeile();
    const int ziel = vor ? zeile + 1 : zeile - 1;
    if (zeile < 0 || ziel < 0 || lstvAuftraege->modell()->id(ziel) < 0)
        return;
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return;
    lstvAuftraege->waehleZeile(ziel);
    m_stand.auftragId = lstvAuftraege->gewaehlteId();
    if (nAnsicht == 0)
        ladeAuftrag(m_stand.auftragId);
}

void TfrmAuftrag::menueGeklickt(int ebene, int id)
{
    if (ebene == 0) {
        switch (id) {
        case 1: zeigeDetailOderListe(); break;
        case 2: speichereAuftrag(); break;
        case 3: neuerVorgang(); break;
        case 4: verschiebeAuswahlInPapierkorb(); break;
        case 7: druckeAuswahl(); break;
        case 5: nAnsicht == 1 ? vorigerMonat() : waehleNachbarn(false); break;
        case 6: nAnsicht == 1 ? naechsterMonat() : waehleNachbarn(true); break;
        case 8: zeigeHilfethema(30); break;
        case 9: fuelleListe(); break;
        default: break;
        }
        return;
    }
    // The menu flips a switch's tick itself once the click is handled; the
    // menu is built anew after that.
    switch (id) {
    case 1:
        b1click = !b1click;
        lstvAuftraege->setSelectionMode(b1click ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
        QTimer::singleShot(0, this, &TfrmAuftrag::baueMenue);
        break;
    case 2:
        bBruttoAnzeige = !bBruttoAnzeige;
        fuelleListe();
        zeigeBetrag();
        QTimer::singleShot(0, this, &TfrmAuftrag::baueMenue);
        break;
    case 3: oeffneZahlungseingang(); break;
    case 4: storniereAuswahl(); break;
    case 5: oeffneHufprotokoll(); break;
    case 6: rechnungenHeute(); break;
    // The options and the statistics of the main menu, once they are built.
    case 7: fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), QStringLiteral("9")); break;  // page "Rechnung"
    // The statistics of the orders per month for the year shown here.
    case 8: fuehreBefehlAus(QStringLiteral("Statistik"), QStringLiteral("3;") + cmbJahr->currentText()); break;
    case 9: gibAuswahlAlsPdfAus(false); break;
    case 10: gibAuswahlAlsPdfAus(true); break;
    default: break;
    }
}

bool TfrmAuftrag::tasteGedrueckt(QKeyEvent* taste)
{
    if (lstvAuftraege->modell()->anzahlDatenzeilen() > 0) {
        if (taste->key() == Qt::Key_A && taste->modifiers() == Qt::ControlModifier && nAnsicht == 1 && !b1click) {
            lstvAuftraege->selectAll();
            return true;
        }
        if (taste->key() == Qt::Key_F2 && !m_laedt) {
            neuerVorgang();
            return true;
        }
        if (taste->key() == Qt::Key_Delete && taste->modifiers() == Qt::NoModifier && nAnsicht == 1
            && lstvAuftraege->hasFocus()) {
            verschiebeAuswahlInPapierkorb();
            return true;
        }
        if (taste->key() == Qt::Key_F5 && m_stand.auftragId > 0) {
            ladeAuftrag(m_stand.auftragId);
            return true;
        }
    }
    return TFormMasterDetail::tasteGedrueckt(taste);
}

TfrmAuftrag* oeffneAuftraege(const QString& kontext, qint64 auftragId)
{
    TfrmAuftrag::listenStand().kontext = kontext;
    const bool offen = frmAuftrag;
    // Through the registry when the main window has it (the rights check is
    // there), else straight.
    const QString titel = QString::fromUtf8(TfrmAuftrag::sTabWort);
    TfrmAuftrag* fenster = istFensterGebaut(titel) ? qobject_cast<TfrmAuftrag*>(oeffneArbeitsfenster(titel))
                                                   : oeffneFenster(frmAuftrag, titel);
    if (!fenster)
        return nullptr;
    if (offen)
        fenster->fuelleListe();
    if (auftragId > 0)
        fenster->zeigeAuftrag(auftragId);
    return fenster;
}
