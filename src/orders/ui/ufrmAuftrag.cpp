// The frame of the orders window: set-up, the ties to the list part, the
// views, the side menu and the keys. The list (its columns, sum rows,
// period, search and sort) is in ufrmAuftragListe.cpp, the detail in
// ufrmAuftragDetail.cpp, the lines in ufrmAuftragZeilen.cpp.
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
#include "uFehlerMeldung.h"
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
#include "uKontext.h"
#include "uListenModell.h"
#include "uTranslate.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TfrmAuftrag> frmAuftrag;

TAuftragListenStand& TfrmAuftrag::listenStand()
{
    // A function-local static, made on the first call and kept until the program ends. Each window
    // binds m_stand to it, so closing the window leaves the context, period and current order in
    // place for the next one.
    static TAuftragListenStand stand;
    return stand;
}

namespace {

const QString kAbschnittAuftrag = QStringLiteral("frmAuftrag");

// The colours of the save entry (Windows colour numbers, blue in the high byte).
constexpr TFarbe kMenueFarbeGeaendert = 0x71FFB8;  // RGB(184, 255, 113)
constexpr TFarbe kFarbeGesperrt = 0x8899F9;   // RGB(249, 153, 136)

// Icons of the side menu, in the order of their numbers.
const char* const kMenueIcons[] = {"MAINICON",  "AKT_DRUCKER", "AKT_HILFE", "AKT_LINKS",   "AKT_NEU",
                                   "AKT_PAPIERKORB", "AKT_RECHTS", "AKT_SPEICHERN", "SYNC"};
// Passed as the icon of an entry. The click handler acts only on entries whose icon is above 0, so
// a click on such an entry is ignored.
constexpr int kGesperrt = -1;  // an entry that cannot be chosen here

// Side-menu ids, level 1 and level 2.
enum TMenue1 { mDetail = 1, mSpeichern, mNeu, mAusblenden, mZurueck, mVor, mDrucken, mHilfe, mAktualisieren };
enum TMenue2 {
    mEinKlick = 1, mBrutto, mBuchen, mStornieren, mHufprotokoll, mRechnungenHeute, mEinstellungen, mStatistik,
    mAlsPdf, mPerEmail
};

}  // namespace

TfrmAuftrag::TfrmAuftrag(QWidget* parent)
    : TFormMasterDetail(parent, kAbschnittAuftrag, sTabWort, QStringLiteral("auftragsnr"))
{
    // Stays true through the whole set-up. The list part reads it through its callback, and
    // baueMenue stops early while it is set, so nothing is redrawn half-built.
    m_laedt = true;
    ladeIniWerte();
    // Filled before baueListenTeil, which hands m_bilder to the list part.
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
    // Finds the entry under the mouse. It then looks up that entry's id in the level that was
    // clicked and runs only an entry found there with an icon above 0. For example, "Speichern" in
    // the list view carries kGesperrt and does nothing. Errors of the command are shown by
    // fuehreAusMitFehlerMeldung instead of leaving the slot.
    connect(mnu, &TVL_Menu::OnClick, this, [this] {
        mnu->waehleAnMaus();
        const int ebene = mnu->bEbene2Geklickt ? 1 : 0;
        const int id = ebene == 0 ? mnu->nL1 : mnu->nL2;
        for (const TVL_MenuEintrag& eintrag : ebene == 0 ? mnu->List() : mnu->List2())
            if (eintrag.objekt.id == id && eintrag.objekt.icon > 0) {
                fuehreAusMitFehlerMeldung([&] { menueGeklickt(ebene, id); });
                return;
            }
    });
    // Both parts must exist before the layout below takes m_liste and pnlDetail and before
    // basisTeile is read.
    baueListenTeil();
    baueDetailTeil();
    auto* ansichten = new QWidget(this);
    auto* stapel = new QVBoxLayout(ansichten);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->addWidget(m_liste);
    stapel->addWidget(pnlDetail);
    haupt->addWidget(mnu);
    haupt->addWidget(ansichten, 1);

    const TAuftragListe::TBasisTeile basis = m_liste->basisTeile();
    setzeHauptliste(basis.liste, 5);
    setzeAnsichten(m_liste, pnlDetail);
    setzeSortierung(basis.sortierung, basis.richtung, spaltenVon(QStringLiteral("auftrag")));
    TranslateProperties(this);

    // The period: the caller's for the current-day view, else the working month.
    if (m_stand.kontext.art != TAuftragKontextArt::Aktuell) {
        m_stand.monat = tdArbeitsdatum.monat;
        m_stand.jahr = tdArbeitsdatum.jahr;
    }
    m_liste->zeigePeriode(m_stand.monat, m_stand.jahr);
    m_liste->setzeMonatsPfeile();

    // A failed catalogue load is shown and the window is still built.
    try {
        fuelleKatalog();
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
    }
    m_detail->richteEin();
    // No order is current at the start. The detail is emptied before the first fill, so the fill
    // cannot leave an order of an earlier window loaded.
    m_stand.auftragId = 0;
    leereDetail();
    fuelleListe();
    resize(skaliere(980), skaliere(600));
    // Cleared before the last baueMenue, so that call gets past the loading check, shows the
    // second level and redraws.
    m_laedt = false;
    baueMenue();
}

TfrmAuftrag::~TfrmAuftrag()
{
    // The list's columns read this window's state: the list goes first, so a
    // last layout pass while the widgets are torn down never reaches a window
    // that is half gone; nor do the events of its own teardown reach this window.
    m_liste->entferneListe(this);
    // The lines part asks this window for its order: it goes before the
    // header fields it reads.
    delete m_zeilen;
}

void TfrmAuftrag::ladeIniWerte()
{
    TIniDatei ini(sIniDatei);
    b1click = ini.liesBool(kAbschnittAuftrag, QStringLiteral("b1click"), false);
    bBruttoAnzeige = ini.liesInt(kAbschnittAuftrag, QStringLiteral("brutto"), 0) != 0;
    QString anzeige = ini.liesText(kAbschnittAuftrag, QStringLiteral("Anzeige"), QStringLiteral("T"));
    // Only "D", "Z" and "T" are kept. Any other stored value, such as an empty one, becomes "T".
    if (anzeige != QLatin1String("D") && anzeige != QLatin1String("Z"))
        anzeige = QStringLiteral("T");
    // The list part starts with it.
    m_stand.anzeigeDatum = anzeige;
}

void TfrmAuftrag::speichereEinstellungen()
{
    TFormMasterDetail::speichereEinstellungen();
    // The shared context is dropped here, so a later opening shows the period unless its caller
    // sets a context again.
    m_stand.kontext = {};
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(kAbschnittAuftrag, QStringLiteral("brutto"), bBruttoAnzeige ? 1 : 0);
    ini.schreibeText(kAbschnittAuftrag, QStringLiteral("Anzeige"), m_liste->anzeigeDatum());
    m_zeilen->schreibeSplitterBreite(ini);
    ini.schreibeBool(kAbschnittAuftrag, QStringLiteral("b1click"), b1click);
    // The values above reach the file only with this call.
    ini.speichere();
}

void TfrmAuftrag::baueMenue()
{
    if (!mnu)
        return;
    // 1 is the list view and 0 is the detail. Several entries below change their text, icon or
    // hint with it.
    const bool liste = nAnsicht == 1;
    mnu->leereEbene(0);
    mnu->leereEbene(1);
    // The colour of the save entry follows m_speichern: the refused colour for Gesperrt, the
    // changed colour for Geaendert, else 0.
    const TFarbe speichern = m_speichern == TSpeichern::Gesperrt    ? kFarbeGesperrt
                             : m_speichern == TSpeichern::Geaendert ? kMenueFarbeGeaendert
                                                                    : TFarbe(0);
    // Only the list view has month texts for the arrows. In the detail the arrows keep empty texts
    // and step through rows, as their hints say.
    const TMonatsPfeile pfeile = liste ? m_liste->monatsPfeilTexte() : TMonatsPfeile{};
    mnu->fuegeEintragHinzu(0, liste ? _("Detail") : _("Ansicht", "Gesamt"), 0, mDetail, TVL_Menu::kOhneIcon);
    // In the list view there is nothing to save, so the entry gets kGesperrt and its clicks are
    // ignored.
    mnu->fuegeEintragHinzu(0, _("Speichern"), speichern, mSpeichern, liste ? kGesperrt : 7);
    mnu->fuegeEintragHinzu(0, _("NEU"), 0, mNeu, 4);
    mnu->fuegeEintragHinzu(0, _("Ausblenden"), 0, mAusblenden, 5);
    mnu->fuegeEintragHinzu(0, pfeile.zurueck, 0, mZurueck, 3);
    mnu->fuegeEintragHinzu(0, pfeile.vor, 0, mVor, 6);
    mnu->fuegeEintragHinzu(0, _("Drucken"), 0, mDrucken, 1);
    if (hilfeInSprache()) mnu->fuegeEintragHinzu(0, _("Hilfe"), 0, mHilfe, 2);
    mnu->fuegeEintragHinzu(0, _("Aktualisieren"), 0, mAktualisieren, 8);
    // The switch's state goes before its text, separated by ';', so the entry shows the current
    // setting.
    mnu->fuegeEintragHinzu(1, TVL_Menu::boolZuTF(b1click) + QLatin1Char(';') + _("1-Klick"), 0, mEinKlick, TVL_Menu::kOhneIcon,
                           true);
    mnu->fuegeEintragHinzu(1, TVL_Menu::boolZuTF(bBruttoAnzeige) + QLatin1Char(';') + _("Brutto"), 0, mBrutto, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Buchen"), 0, mBuchen, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Stornieren"), 0, mStornieren, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Hufprotokoll"), 0, mHufprotokoll, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Rechn.heute"), 0, mRechnungenHeute, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Einstellungen"), 0, mEinstellungen, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("Statistik"), 0, mStatistik, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("als PDF ausgeben"), 0, mAlsPdf, TVL_Menu::kOhneIcon);
    mnu->fuegeEintragHinzu(1, _("per Email versenden"), 0, mPerEmail, TVL_Menu::kOhneIcon);
    mnu->setzeHinweis(0, mZurueck, liste ? _("voriger Monat") : _("vorheriger Vorgang"));
    mnu->setzeHinweis(0, mVor, liste ? _("nächster Monat") : _("nächster Vorgang"));
    // While loading, the entries are only listed. The constructor calls again once m_laedt is
    // false to show and draw them.
    if (m_laedt)
        return;
    mnu->zeigeZweiteEbene();
    mnu->neuZeichnen();
}

std::vector<TAuftragsZeile> TfrmAuftrag::gewaehlteZeilen() const
{
    return m_liste->gewaehlteZeilen();
}

void TfrmAuftrag::oeffneZahlungseingang()
{
    const int id = m_liste->gewaehlteId();
    if (id <= 0)
        return;
    // Cleared before the dialog, so only a payment booked in this dialog leads to the refill
    // below.
    bZahlungGebucht = false;
    TfrmVerbuchen dialog(this);
    dialog.sKontext = TKontext{TKontextArt::Vorgang, id}.text();
    dialog.exec();
    if (!bZahlungGebucht)
        return;
    // The list is refilled first. Then the detail takes the booked payment kind and terms of order
    // id.
    fuelleListe();
    uebernehmeGebuchteZahlung(id);
}

// ---- Set-up of the list ----------------------------------------------------------

void TfrmAuftrag::baueListenTeil()
{
    // The callbacks let the list read the tab title, the gross switch and the loading flag at the
    // moment it needs them.
    m_liste = new TAuftragListe(*this, m_stand, b1click, m_bilder,
                                {[this] { return tabTitel(); }, [this] { return bBruttoAnzeige; },
                                 [this] { return m_laedt; }},
                                this);
    connect(m_liste, &TAuftragListe::alsPdfAusgeben, this, &TfrmAuftrag::gibAuswahlAlsPdfAus);
    connect(m_liste, &TAuftragListe::gefuellt, this, &TfrmAuftrag::listeGefuellt);
    // The arrow texts depend on the period and appear only in the list view, so the menu is
    // rebuilt only there.
    connect(m_liste, &TAuftragListe::periodeGezeigt, this, [this] {
        if (nAnsicht == 1)
            baueMenue();
    });
    // One click opens the detail when the window is set so.
    connect(m_liste, &TAuftragListe::zeileGewaehlt, this, [this](int id) {
        // Rows with an id below 0 never open the detail; sum rows carry -1.
        if (b1click && nAnsicht == 1 && id >= 0)
            zeigeDetailAnsicht();
    });
}

// ---- The list ---------------------------------------------------------------------------

void TfrmAuftrag::fuelleListe()
{
    m_liste->fuelle();
}

void TfrmAuftrag::listeGefuellt(int anzahl)
{
    ++nListenFuellungen;
    zeigeAnzahl(anzahl);
}

void TfrmAuftrag::vorigerMonat()
{
    m_liste->vorigerMonat();
}

void TfrmAuftrag::naechsterMonat()
{
    m_liste->naechsterMonat();
}

// ---- Views, menu and keys ---------------------------------------------------------------

void TfrmAuftrag::auswahlUebernommen(int id)
{
    // A newly taken selection starts with the save entry in its usual state.
    m_stand.auftragId = id;
    setzeSpeichernZustand(TSpeichern::Normal);
}

// The base class calls this int overload. It passes to ladeAuftrag so the lines load along with
// the header.
void TfrmAuftrag::ladeDetail(int id)
{
    ladeAuftrag(id);
}

// The previous flag is saved and restored, so a load during set-up leaves m_laedt true. The header
// goes through the qint64 overload of ladeDetail, then the lines.
void TfrmAuftrag::ladeAuftrag(qint64 id)
{
    const bool vorher = m_laedt;
    m_laedt = true;
    m_stand.auftragId = id;
    ladeDetail(id);
    m_zeilen->fuellePosten(id);
    m_laedt = vorher;
}

void TfrmAuftrag::ansichtGewechselt()
{
    // On switching to the detail it takes the list's selection. With none selected, or a sum row,
    // the detail is emptied and the extra horse pages are removed.
    if (nAnsicht == 0) {
        m_stand.auftragId = m_liste->gewaehlteId();
        if (m_stand.auftragId <= 0) {
            leereDetail();
            m_zeilen->entferneWeiterePferdeSeiten();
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
    // Unsaved changes are settled first; if the user stays with them, nothing changes.
    if (!darfDatensatzVerlassen())
        return;
    m_stand.auftragId = id;
    // An empty list returns without a warning, with the id already stored as current.
    if (m_liste->anzahlAuftraege() == 0)
        return;
    if (!m_liste->waehleId(int(id))) {
        zeigeWarnung(_("Datensatz nicht gefunden!"));
        return;
    }
    m_liste->fokussiere();
    // The detail is opened here only when the one-click setting is off.
    if (!b1click)
        zeigeDetailAnsicht();
}

bool TfrmAuftrag::zeigeKontext(const QString& kontext)
{
    // Returns true even when the user stays on the unsaved order; the context is then not applied.
    if (!darfDatensatzVerlassen())
        return true;
    m_stand.kontext = TAuftragKontext::ausText(kontext);
    fuelleListe();
    leereDetail();
    // -1 for an empty list. A first row with an id of 0 or below is neither selected nor loaded.
    const int erstes = m_liste->anzahlAuftraege() > 0 ? m_liste->idInZeile(0) : -1;
    if (erstes > 0 && m_liste->waehleId(erstes)) {
        m_liste->fokussiere();
        ladeAuftrag(erstes);
    }
    return true;
}

void TfrmAuftrag::zeigeNeuenAuftrag(qint64 id, const QDate& tag)
{
    // The day is stored before the period of its month is set.
    m_stand.tag = tag.day();
    m_liste->zeigePeriode(tag.month(), tag.year());
    // Both clear the context and fill the list of the chosen month.
    if (m_liste->anzeigeDatum() != QLatin1String("T"))
        m_liste->setzeAnzeigeDatum(QStringLiteral("T"));
    else
        m_liste->monatOderJahrGewaehlt();
    zeigeAuftrag(id);
}

void TfrmAuftrag::neuerVorgang()
{
    // The dialog may be cancelled: the order shown then stays.
    if (!klaereAenderungenFuerBefehl())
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

// Example: on row 3, vor targets row 4 and false targets row 2. On row 0, false targets -1 and
// returns. A target past the end or on a sum row has an id below 0 and returns too.
void TfrmAuftrag::waehleNachbarn(bool vor)
{
    const int zeile = m_liste->gewaehlteZeile();
    const int ziel = vor ? zeile + 1 : zeile - 1;
    if (zeile < 0 || ziel < 0 || m_liste->idInZeile(ziel) < 0)
        return;
    // Only the detail replaces the order shown, so only there are unsaved changes settled before
    // moving.
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return;
    m_liste->waehleZeile(ziel);
    m_stand.auftragId = m_liste->gewaehlteId();
    if (nAnsicht == 0)
        ladeAuftrag(m_stand.auftragId);
}

void TfrmAuftrag::menueGeklickt(int ebene, int id)
{
    if (ebene == 0) {
        switch (id) {
        case mDetail: zeigeDetailOderListe(); break;
        case mSpeichern: speichereAuftrag(); break;
        case mNeu: neuerVorgang(); break;
        case mAusblenden: verschiebeAuswahlInPapierkorb(); break;
        case mDrucken: druckeAuswahl(); break;
        // The same two entries change the month in the list view and step through rows in the
        // detail.
        case mZurueck: nAnsicht == 1 ? vorigerMonat() : waehleNachbarn(false); break;
        case mVor: nAnsicht == 1 ? naechsterMonat() : waehleNachbarn(true); break;
        case mHilfe: zeigeHilfethema(30); break;
        case mAktualisieren: fuelleListe(); break;
        default: break;
        }
        return;
    }
    // The menu flips a switch's tick itself once the click is handled; the
    // menu is built anew after that.
    switch (id) {
    case mEinKlick:
        b1click = !b1click;
        m_liste->setzeEinKlick(b1click);
        QTimer::singleShot(0, this, &TfrmAuftrag::baueMenue);
        break;
    case mBrutto:
        bBruttoAnzeige = !bBruttoAnzeige;
        // Both the list and the detail's amount are redrawn so they show the new gross setting.
        fuelleListe();
        zeigeBetrag();
        QTimer::singleShot(0, this, &TfrmAuftrag::baueMenue);
        break;
    case mBuchen: oeffneZahlungseingang(); break;
    case mStornieren: storniereAuswahl(); break;
    case mHufprotokoll: oeffneHufprotokoll(); break;
    case mRechnungenHeute: m_liste->rechnungenHeute(); break;
    // The options and the statistics of the main menu, once they are built.
    case mEinstellungen: fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), TSeitenKontext{QStringLiteral("9")}.text()); break;  // page "Rechnung"
    // The statistics of the orders per month for the year shown here.
    case mStatistik: fuehreBefehlAus(QStringLiteral("Statistik"), TSeitenKontext{QStringLiteral("3"), m_liste->jahrText()}.text()); break;
    case mAlsPdf: gibAuswahlAlsPdfAus(false); break;
    case mPerEmail: gibAuswahlAlsPdfAus(true); break;
    default: break;
    }
}

bool TfrmAuftrag::tasteGedrueckt(QKeyEvent* taste)
{
    // With an empty list none of these keys is taken here. F2 then goes to the base class as well.
    if (m_liste->anzahlAuftraege() > 0) {
        // Ctrl+A selects all rows only in the list view without one-click.
        if (taste->key() == Qt::Key_A && taste->modifiers() == Qt::ControlModifier && nAnsicht == 1 && !b1click) {
            m_liste->waehleAlle();
            return true;
        }
        if (taste->key() == Qt::Key_F2 && !m_laedt) {
            neuerVorgang();
            return true;
        }
        // Only while the list has focus, so Delete in a text field still edits the text.
        if (taste->key() == Qt::Key_Delete && taste->modifiers() == Qt::NoModifier && nAnsicht == 1
            && m_liste->hatFokus()) {
            verschiebeAuswahlInPapierkorb();
            return true;
        }
        // Reloads the current order and discards what the detail showed.
        if (taste->key() == Qt::Key_F5 && m_stand.auftragId > 0) {
            ladeAuftrag(m_stand.auftragId);
            return true;
        }
    }
    return TFormMasterDetail::tasteGedrueckt(taste);
}

TfrmAuftrag* oeffneAuftraege(const TAuftragKontext& kontext, qint64 auftragId)
{
    // An open window's unsaved order is settled first: the list filled for
    // the context would make another order the current one under its typing.
    if (frmAuftrag && !frmAuftrag->darfDatensatzVerlassen())
        return nullptr;
    TfrmAuftrag::listenStand().kontext = kontext;
    // Read before opening, because opening builds the window and sets frmAuftrag. A newly built
    // window fills its list itself, so only one that was already open is refilled below.
    const bool offen = frmAuftrag;
    // Through the registry when the main window has it (the rights check is
    // there), else straight.
    const QString titel = QString::fromUtf8(TfrmAuftrag::sTabWort);
    // The registry path is taken when the main window has built the entry. If it returns no orders
    // window, the cast gives nullptr and the function returns nullptr.
    TfrmAuftrag* fenster = istFensterGebaut(titel) ? qobject_cast<TfrmAuftrag*>(oeffneArbeitsfenster(titel))
                                                   : oeffneFenster(frmAuftrag, titel);
    if (!fenster)
        return nullptr;
    if (offen)
        fenster->fuelleListe();
    // Only an id above 0 is selected and shown.
    if (auftragId > 0)
        fenster->zeigeAuftrag(auftragId);
    return fenster;
}
