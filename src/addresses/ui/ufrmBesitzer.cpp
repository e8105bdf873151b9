// The customer window: construction, the list, the side menu and the
// opening protocol. The detail is in ufrmBesitzerDetail.cpp, the linked
// records and contacts in ufrmBesitzerVerweise.cpp.
#include "ufrmBesitzer.h"

#include "uBesitzerName.h"
#include "uDB.h"
#include "uFehlerMeldung.h"
#include "uDruckAnfrage.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmTelefonbuch.h"

#include "auftragKontextU.h"
#include "VL_Menu.h"
#include "besitzerDetailU.h"
#include "besitzerU.h"
#include "pferdU.h"
#include "plzBlzU.h"
#include "uAdressFelder.h"
#include "uAllgemein.h"
#include "uAllgemeinDB.h"
#include "uDatum.h"
#include "uFarben.h"
#include "uFensterRegister.h"
#include "uFotoPanel.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uHtmlDelegate.h"
#include "uHtmlText.h"
#include "uIcons.h"
#include "uIni.h"
#include "uKontext.h"
#include "uSchema.h"
#include "uTextFormat.h"
#include "ufrmBankAuswahl.h"
#include "ufrmBanken.h"
#include "ufrmBesitzerNeu.h"
#include "ufrmLieferantNeu.h"
#include "ufrmPLZ.h"
#include "ufrmQuick.h"
#include "ufrmQuick2.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// A QPointer, so it turns null by itself when the window is destroyed.
QPointer<TfrmBesitzer> frmBesitzer;

namespace {

// Side-menu ids, level 1 and level 2.
enum TMenue1 { mDetail = 1, mSpeichern, mNeu, mLoeschen, mZurueck, mVor, mDrucken, mHilfe };
// seitenMenueKlick compares nL1 and nL2 against these ids, so they must match the ids passed to
// fuegeEintragHinzu in baueSeitenMenue.
enum TMenue2 { mDeaktiv = 1, mProfil, mVorgaenge, mNeuerVorgang, mKasse, mOffenePosten };

// Icons of the side menu, loaded in this order (index = icon number).
const char* const kIcons[] = {"MAINICON", "AKT_DRUCKER", "AKT_HILFE", "AKT_LINKS",
                              "AKT_NEU",  "AKT_PAPIERKORB", "AKT_RECHTS", "AKT_SPEICHERN"};
constexpr int kIconOhne = 127;

// The windows of other parts of the program the side menu opens.
// The new-order dialog, opened for a customer with "besitzer;" and the id.
const char* const kBefehlNeuerVorgang = "mnuNewAuftrag";

// Does nothing without a current customer (id 0 or below); otherwise it runs the new-order command
// with the customer's context text.
void neuerVorgangFuerKunden(int nAktBesitzer)
{
    if (nAktBesitzer > 0)
        fuehreBefehlAus(QString::fromLatin1(kBefehlNeuerVorgang), TKontext{TKontextArt::Besitzer, nAktBesitzer}.text());
}

constexpr TFarbe kListeLastschrift = 0x62FFB0;  // #B0FF62 as Windows colour
constexpr TFarbe kDeaktivFarbe = 0xEEBBBB;      // "bbbbee"
constexpr TFarbe kBand = 0xFFF5EE;              // #EEF5FF
constexpr TFarbe kErsteSpalteBand = 0xFFD3B7;   // #B7D3FF
constexpr TFarbe kErsteSpalte = 0xFFDFCA;       // #CADFFF
constexpr TFarbe kDeaktivMenue = 0xFFB3B1;      // #B1B3FF
constexpr TFarbe kOffenePostenMenue = 0x8899F9; // #F99988
constexpr TFarbe clGeaendert = 0x71FFB8;        // #B8FF71: unsaved changes

} // namespace

// Returns an empty QVariant, which leaves the view's own text colour, in three cases: an empty
// status colour, "0", or a non-black colour for which lesbareSchriftfarbe answers black. Otherwise
// it returns the readable colour it got.
QVariant lesbareSchrift(const QString& farbe)
{
    // White and grey stay the list's own text colour.
    if (farbe.isEmpty() || farbe == QLatin1String("0")) return {};
    // The status field holds the colour as a number; text that is not a number converts to 0.
    const TFarbe gespeichert = TFarbe(farbe.toUInt());
    const TFarbe lesbar = lesbareSchriftfarbe(gespeichert);
    if (lesbar == clBlack && gespeichert != clBlack) return {};
    return zuQColor(lesbar);
}

namespace {

// Deactivated customers (deaktiv = 1) get the prefix "(d) ". zeigeZeilenMenue reads this prefix
// back from column 0, so the two must change together.
QString anzeigeName(const TDBTable& z)
{
    return (z.feldAlsInt("deaktiv") == 1 ? QStringLiteral("(d) ") : QString()) + z.feldAlsText("name");
}

} // namespace

TfrmBesitzer::TfrmBesitzer(QWidget* parent) : TFormMasterDetail(parent, QStringLiteral("frmBesitzer"), sTabWort, QStringLiteral("name"))
{
    // m_erzeugen is cleared only at the end of the constructor, after the first fill of the list.
    bEnterImDetailWeiter = false;
    setzeDeaktiveSchluessel(QStringLiteral("zeigedeaktive"));

    m_menu = new TVL_Menu(this);
    m_menu->setObjectName(QStringLiteral("mnuBesitzer"));
    m_menu->SetDirection(mdHorizontal);
    m_menu->setFixedHeight(skaliere(100));
    for (const char* icon : kIcons) m_menu->ladeMenuIcon(QLatin1String(icon));
    connect(m_menu, &TVL_Menu::OnClick, this, [this] { fuehreAusMitFehlerMeldung([this] { seitenMenueKlick(); }); });

    m_pnlListe = baueListenTeil();
    m_pnlDetail = baueDetailTeil();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_menu);
    layout->addWidget(m_pnlListe, 1);
    layout->addWidget(m_pnlDetail, 1);
    setzeAnsichten(m_pnlListe, m_pnlDetail);
    resize(skaliere(900), skaliere(600));

    TranslateProperties(this);
    fuelleDetailCombos();
    folgeEinstellungen();
    baueSeitenMenue();
    // The window starts with no current customer and an empty detail.
    nAktBesitzer = 0;
    leereDetail();
    {
        // The blocker keeps the clearing from reaching the search field's handlers, so the list is
        // filled once, by fuelleListe below.
        const QSignalBlocker sperre(m_editSuche);
        m_editSuche->clear();
    }
    fuelleListe(false, 0);
    // fuelleListe gives the list the focus only while m_erzeugen is false, which holds from here
    // on.
    m_erzeugen = false;
}

TfrmBesitzer::~TfrmBesitzer() = default;

// ---- List --------------------------------------------------------------------

QWidget* TfrmBesitzer::baueListenTeil()
{
    auto* teil = benannt(new QWidget(this), "pnlListe");
    m_editSuche = benannt(new QLineEdit(teil), "editSuche");
    m_editSuche->setPlaceholderText(_("Suche"));
    m_cmbStatus1 = benannt(new THtmlComboBox(teil), "cmbStatus1");
    m_cmbSortier = benannt(new QComboBox(teil), "cmbSortier");
    m_btnSort = benannt(new QToolButton(teil), "btnSort");
    m_chkAlle = benannt(new QCheckBox(teil), "chkAlle");
    m_lblLoad = benannt(new QLabel(teil), "lblLoad");
    m_lstvBesitzer = benannt(new TListenAnsicht(teil), "lstvBesitzer");
    m_lstvBesitzer->setContextMenuPolicy(Qt::CustomContextMenu);

    // Each column gives a caption, a width, an alignment, a field and an optional text function.
    // ID, Status and TAG have width 0, yet the cell rule still reads status and zahlungsweise from
    // the row.
    const QList<TListenSpalte> spalten = {
        {QStringLiteral("Name"), 115, Qt::AlignLeft, QStringLiteral("name"), anzeigeName},
        {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
        {QStringLiteral("Kunden-Nr."), 70, Qt::AlignLeft, QStringLiteral("kundennr")},
        {QStringLiteral("Vorname"), 100, Qt::AlignLeft, QStringLiteral("vorname")},
        {QStringLiteral("Straße"), 120, Qt::AlignLeft, QStringLiteral("strasse")},
        {QStringLiteral("Land"), 50, Qt::AlignLeft, QStringLiteral("land")},
        {QStringLiteral("PLZ"), 60, Qt::AlignLeft, QStringLiteral("plz")},
        {QStringLiteral("Ort"), 100, Qt::AlignLeft, QStringLiteral("ort")},
        {QStringLiteral("Telefon"), 80, Qt::AlignLeft, QStringLiteral("telefon")},
        {QStringLiteral("Status"), 0, Qt::AlignLeft, QStringLiteral("status")},
        {QStringLiteral("Email"), 80, Qt::AlignLeft, QStringLiteral("email")},
        {QStringLiteral("TAG"), 0, Qt::AlignLeft, QStringLiteral("zahlungsweise")},
    };
    m_lstvBesitzer->setzeSpalten(spalten);
    // The main window looks the direct-debit kind up once; a window opened
    // without it asks itself.
    const QString lastschrift = sLastschriftId.isEmpty() ? holeLastschriftId(*DBase) : sLastschriftId;
    m_lstvBesitzer->modell()->setzeZellRegel(
        [lastschrift](const TDBTable& z, int zeile, int spalte, int rolle) -> QVariant {
            // Rows are banded in pairs: rows 0 and 1 are banded, rows 2 and 3 are not. For
            // example, row 5 gives 5 % 4 = 1, so it is banded.
            const bool band = zeile % 4 < 2;
            // Column 0 takes the first colour that applies: deactivated, then direct debit, then
            // the band. Columns 1 to 3 get the first-column colours, and the rest get the light
            // band or nothing.
            if (rolle == Qt::BackgroundRole) {
                if (spalte == 0 && z.feldAlsInt("deaktiv") == 1) return zuQColor(kDeaktivFarbe);
                if (spalte == 0 && z.feldAlsText("zahlungsweise") == lastschrift) return zuQColor(kListeLastschrift);
                if (spalte < 4) return zuQColor(band ? kErsteSpalteBand : kErsteSpalte);
                return band ? QVariant(zuQColor(kBand)) : QVariant();
            }
            // The text colour follows the status colour in every column except the name.
            if (rolle == Qt::ForegroundRole && spalte > 0) return lesbareSchrift(z.feldAlsText("status"));
            return {};
        });
    setzeHauptliste(m_lstvBesitzer, 4);
    // Whoever fills the list anew (a search, a save, a restore from the
    // recycle bin, an import elsewhere), the caption counts what it shows.
    connect(m_lstvBesitzer, &TListenAnsicht::geladen, this, [this] { zeigeAnzahl(m_lstvBesitzer->anzahl()); });
    setzeSuchfeld(m_editSuche);
    setzeSortierung(m_cmbSortier, m_btnSort, spaltenVon(QStringLiteral("besitzer")));
    fuelleFarbCombo(nullptr, m_cmbStatus1, QStringLiteral("zpersonentypen"));
    // activated fires only on a user's choice, and each choice refills the list from scratch.
    connect(m_cmbStatus1, &QComboBox::activated, this, [this] { fuelleListe(false, 0); });
    // Typing in the search unticks chkAlle, and ticking chkAlle empties the search.
    connect(m_editSuche, &QLineEdit::textEdited, this, [this] { m_chkAlle->setChecked(false); });
    connect(m_chkAlle, &QCheckBox::clicked, this, [this](bool an) {
        if (an) m_editSuche->clear();
    });
    connect(m_lstvBesitzer, &QWidget::customContextMenuRequested, this, &TfrmBesitzer::zeigeZeilenMenue);
    // The filter picks up key releases in the list and Delete in the horse and stable lists (see
    // eventFilter).
    m_lstvBesitzer->installEventFilter(this);
    // The sort controls are hidden for every interface language except German; an empty language
    // keeps them.
    if (!sSpracheKurz.isEmpty() && sSpracheKurz != QLatin1String("de")) {
        m_cmbSortier->hide();
        m_btnSort->hide();
    }

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(_("Suche"), teil));
    kopf->addWidget(m_editSuche, 2);
    kopf->addWidget(new QLabel(_("Status"), teil));
    kopf->addWidget(m_cmbStatus1, 1);
    kopf->addWidget(m_cmbSortier, 1);
    kopf->addWidget(m_btnSort);
    kopf->addStretch(1);
    kopf->addWidget(m_lblLoad);
    auto* buchstaben = new QHBoxLayout;
    buchstaben->addWidget(m_chkAlle);
    buchstaben->addWidget(erzeugeBuchstabenLeiste(m_chkAlle, true), 1);
    auto* layout = new QVBoxLayout(teil);
    layout->addLayout(kopf);
    layout->addLayout(buchstaben);
    layout->addWidget(m_lstvBesitzer, 1);
    return teil;
}

TBesitzerListenFilter TfrmBesitzer::listenFilter() const
{
    TBesitzerListenFilter filter;
    filter.suchtext = sBuchstabenFilter;
    filter.sortierFeld = sSortFeld;
    filter.aufsteigend = nSortRichtung == 1;
    // Index 0 of the status combo filters nothing (status 0); any other index passes its data.
    filter.status = m_cmbStatus1->currentIndex() > 0 ? m_cmbStatus1->currentData().toInt() : 0;
    filter.zeigeDeaktivierte = bZeigeDeaktive != 0;
    // This is the limit to one horse's owners, set by begrenzeNaechsteListe; fuelleListe calls
    // nimmBegrenzung right after building its query.
    filter.nurBesitzerVonPferd = begrenzung();
    return filter;
}

TSqlAbfrage TfrmBesitzer::baueListenSQL(bool einzelsatz, int id)
{
    // The print's query: the same filter as the list, but with every column, because
    // nurListenSpalten stays false.
    return baueBesitzerListenSQL(*DBase, listenFilter(), einzelsatz, id);
}

void TfrmBesitzer::fuelleListe(bool nurZeile, int id)
{
    QElapsedTimer uhr;
    uhr.start();
    // The list reads only what it shows; the print (baueListenSQL) reads
    // every column for its templates.
    TBesitzerListenFilter filter = listenFilter();
    filter.nurListenSpalten = true;
    const TSqlAbfrage abfrage = baueBesitzerListenSQL(*DBase, filter, false, 0);
    // Called after the query is built, so a limit set beforehand applies to this one fill.
    nimmBegrenzung();
    m_lstvBesitzer->lade(abfrage.sql, abfrage.parameter);
    // A saved customer that the search would hide is shown all the same:
    // the search is emptied, which fills the list anew.
    if (nurZeile && !m_lstvBesitzer->waehleId(id) && !m_editSuche->text().isEmpty()) {
        m_editSuche->clear();
        m_lstvBesitzer->waehleId(id);
    }
    // The current customer follows the selection after reloading; with no row selected it becomes
    // 0.
    uebernimmZeile();
    // The elapsed milliseconds are passed as a fraction of a day (86400000 ms); for example, 432
    // ms gives 0.000005.
    m_lblLoad->setText(sekundenZuText(uhr.elapsed() / 86400000.0) + QStringLiteral(" [s]"));
    if (!m_erzeugen) gibListeDenFokus(m_lstvBesitzer);
}

bool TfrmBesitzer::fuelleListeMit(int id)
{
    // Without unsaved changes, the list reloads with id selected, and in the detail view (nAnsicht
    // 0) the detail is shown again for the new current customer.
    if (!hatUngespeicherteAenderungen()) {
        fuelleListe(true, id);
        if (nAnsicht == 0 && nAktBesitzer > 0) zeigeDetailAnsicht(true);
        return true;
    }
    // The customer the user is editing stays the current one, his row
    // selected (docs/own-rules.md); a new customer not saved yet has no row.
    const int bearbeitet = nAktBesitzer;
    fuelleListe(true, id);
    // fuelleListe moved nAktBesitzer to the selected row, so it is set back to the customer being
    // edited.
    nAktBesitzer = bearbeitet;
    // The selection is cleared when no record exists yet, when the edited id is not positive, or
    // when its row is missing from the reloaded list, so that no other row looks current.
    if (bDatensatzVorhanden == 0 || bearbeitet <= 0 || !m_lstvBesitzer->waehleId(bearbeitet))
        m_lstvBesitzer->clearSelection();
    return true;
}

void TfrmBesitzer::uebernimmZeile()
{
    // A gewaehlteId below 0, meaning no row, becomes 0, the value for no current customer.
    nAktBesitzer = std::max(0, m_lstvBesitzer->gewaehlteId());
}

QString TfrmBesitzer::gewaehlterName() const
{
    // Empty when no row is selected or the model has no row at that index; otherwise name and
    // first name joined by nameKommaVorname.
    const int gewaehlt = m_lstvBesitzer->gewaehlteZeile();
    const TDBTable* zeile = gewaehlt >= 0 ? m_lstvBesitzer->modell()->zeile(gewaehlt) : nullptr;
    return zeile ? nameKommaVorname(zeile->feldAlsText("name"), zeile->feldAlsText("vorname")) : QString();
}

// The id argument is ignored: the current customer is read again from the selection, and the save
// entry loses its changed colour.
void TfrmBesitzer::auswahlUebernommen(int)
{
    uebernimmZeile();
    setzeSpeichernFarbe(false);
}

bool TfrmBesitzer::zeigeBesitzer()
{
    // The requested id is kept across darfDatensatzVerlassen and written back, so whatever that
    // check does to nAktBesitzer, the asked-for customer is the one selected.
    const int id = nAktBesitzer;
    if (!darfDatensatzVerlassen()) return false;
    nAktBesitzer = id;
    // Fails and leaves the view as it is when the customer is not in the current list.
    if (!m_lstvBesitzer->waehleId(nAktBesitzer)) return false;
    m_lstvBesitzer->setFocus();
    uebernimmZeile();
    zeigeDetailAnsicht(true);
    return true;
}

bool TfrmBesitzer::zeigeBesitzer(int id)
{
    // The leave check runs before gibSucheFreiFuer, so the search is not changed for a record the
    // user may not leave.
    if (!darfDatensatzVerlassen()) return false;
    gibSucheFreiFuer(id);
    nAktBesitzer = id;
    return zeigeBesitzer();
}

void TfrmBesitzer::engeSucheEin(const QString& suchanfang)
{
    // The search is replaced only when one is already typed and a start is given; an empty search
    // stays empty. For example, a search "M" with suchanfang "Mü" becomes "Mü".
    if (!m_editSuche->text().isEmpty() && !suchanfang.isEmpty()) m_editSuche->setText(suchanfang);
}

bool TfrmBesitzer::zeigeIdMitSuche(int id, const QString& suchanfang)
{
    if (!darfDatensatzVerlassen()) return false;
    engeSucheEin(suchanfang);
    return zeigeBesitzer(id);
}

bool TfrmBesitzer::zeigeIdUnter(int id, int pferdId)
{
    if (!darfDatensatzVerlassen()) return false;
    // Before the owners' list is built: a changed search fills the list at
    // once, which would use up the limit to the horse's owners.
    engeSucheEin(holeBesitzerName(*DBase, id, 0).left(1));
    // The limit is set just before this fill, so the list shows only the horse's owners.
    begrenzeNaechsteListe(pferdId);
    fuelleListe(false, 0);
    return zeigeBesitzer(id);
}

void TfrmBesitzer::vorigerOderNaechster(bool naechster)
{
    // Leaving the record is checked only in the detail view.
    if (nAnsicht == 0 && !darfDatensatzVerlassen()) return;
    const int id = naechster ? naechsterEintrag(m_lstvBesitzer) : vorherigerEintrag(m_lstvBesitzer);
    nAktBesitzer = id;
    // -1 means there is no further row; nAktBesitzer is then -1 and the detail is not redrawn.
    if (id != -1) uebernimmZeile();
    if (nAnsicht == 0 && id != -1) zeigeDetailAnsicht(true);
}

void TfrmBesitzer::zeigeZeilenMenue(const QPoint& punkt)
{
    // No menu without a selected row.
    if (m_lstvBesitzer->gewaehlteZeile() < 0) return;
    // Deactivated rows are recognised by the "(d)" prefix that anzeigeName puts in column 0.
    const bool deaktiv = m_lstvBesitzer->gewaehlterText(0).startsWith(QLatin1String("(d)"));
    QMenu menue(this);
    menue.setObjectName(QStringLiteral("pmBesitzer"));
    // Each entry first makes the clicked row's customer current and then runs its action, so the
    // action acts on that row.
    const auto eintrag = [&](const QString& text, std::function<void()> aktion) {
        menue.addAction(text, this, [this, aktion] {
            nAktBesitzer = m_lstvBesitzer->gewaehlteId();
            aktion();
        });
    };
    eintrag(_("neuen Vorgang anlegen"), [this] { neuerVorgangFuerKunden(nAktBesitzer); });
    eintrag(_("alle Vorgänge"), [this] { zeigeVorgaenge(); });
    eintrag(_("Kassenbuch"), [this] { oeffneVerweis(kFensterKasse); });
    eintrag(_("OP's"), [this] { oeffneVerweis(kFensterOffenePosten); });
    menue.addSeparator();
    // The entry offers the opposite of the row's state; m_deaktiv gets the row's present state
    // before schalteDeaktiv runs.
    eintrag(deaktiv ? _("aktiv") : _("deaktiv"), [this, deaktiv] {
        m_deaktiv = deaktiv;
        schalteDeaktiv();
    });
    menue.exec(m_lstvBesitzer->viewport()->mapToGlobal(punkt));
}

// ---- Side menu ---------------------------------------------------------------------

void TfrmBesitzer::baueSeitenMenue()
{
    // nAnsicht 1 is the list view and 0 the detail, as everywhere in this class.
    const bool liste = nAnsicht == 1;
    m_menu->leereEbene(0);
    // The last argument indexes kIcons; for example, 7 is AKT_SPEICHERN, 5 AKT_PAPIERKORB and 1
    // AKT_DRUCKER.
    m_menu->fuegeEintragHinzu(0, liste ? _("Detail") : _("Ansicht", "Gesamt"), 0, mDetail, kIconOhne);
    m_menu->fuegeEintragHinzu(0, _("Speichern"), 0, mSpeichern, liste ? -7 : 7);
    m_menu->fuegeEintragHinzu(0, _("NEU"), 0, mNeu, 4);
    m_menu->fuegeEintragHinzu(0, _("Löschen"), 0, mLoeschen, 5);
    m_menu->fuegeEintragHinzu(0, QString(), 0, mZurueck, 3);
    m_menu->fuegeEintragHinzu(0, QString(), 0, mVor, 6);
    m_menu->setzeHinweis(0, mZurueck, _("vorheriger Datensatz"));
    m_menu->setzeHinweis(0, mVor, _("nächster Datensatz"));
    m_menu->fuegeEintragHinzu(0, _("Drucken"), 0, mDrucken, 1);
    // Without help in the language, the Hilfe entry is left out; the ids of the other entries stay
    // the same.
    if (hilfeInSprache()) m_menu->fuegeEintragHinzu(0, _("Hilfe"), 0, mHilfe, 2);

    m_menu->leereEbene(1);
    // In the list, the first level-2 entry is the switch for showing deactivated customers, its
    // text prefixed by boolZuTF's flag and ";". In the detail, it shows the customer's own state
    // and is coloured when deactivated.
    if (liste)
        m_menu->fuegeEintragHinzu(1, TVL_Menu::boolZuTF(bZeigeDeaktive) + QLatin1Char(';') + _("Deaktive"), 0, mDeaktiv,
                                  kIconOhne);
    else
        m_menu->fuegeEintragHinzu(1, m_deaktiv ? _("deaktiv") : _("aktiv"), m_deaktiv ? kDeaktivMenue : 0, mDeaktiv,
                                  kIconOhne);
    // Entries whose window is still to come say so when clicked.
    m_menu->fuegeEintragHinzu(1, _("Profil"), m_profil ? clGeaendert : 0, mProfil, kIconOhne);
    m_menu->fuegeEintragHinzu(1, _("Vorgänge"), 0, mVorgaenge, kIconOhne);
    m_menu->fuegeEintragHinzu(1, _("Neuer Vorgang"), 0, mNeuerVorgang, kIconOhne);
    m_menu->fuegeEintragHinzu(1, _("Kasse"), 0, mKasse, kIconOhne);
    m_menu->fuegeEintragHinzu(1, _("OP's"), 0, mOffenePosten, kIconOhne);
    m_menu->zeigeZweiteEbene();
    // Texts and colours that depend on the state are set by aktualisiereSeitenMenue, which also
    // runs on its own after state changes.
    aktualisiereSeitenMenue();
}

void TfrmBesitzer::aktualisiereSeitenMenue()
{
    // Level-2 entries are addressed by position: 0 is the deaktiv entry, 1 Profil and 5 OP's, as
    // baueSeitenMenue adds them. Reordering the entries there means changing these positions.
    if (nAnsicht == 1) {
        m_menu->aendereText(1, 0, TVL_Menu::boolZuTF(bZeigeDeaktive) + QLatin1Char(';') + _("Deaktive"));
        m_menu->aendereTextUndFarbe(1, 5, 0, _("OP's"));
    } else {
        m_menu->aendereTextUndFarbe(1, 0, m_deaktiv ? kDeaktivMenue : 0, m_deaktiv ? _("deaktiv") : _("aktiv"));
        // The OP's entry is coloured only when there are open items (m_offenePosten > 0).
        m_menu->aendereTextUndFarbe(1, 5, m_offenePosten > 0 ? kOffenePostenMenue : 0,
                                    offenePostenText(m_offenePosten));
    }
    m_menu->setzeFarbe(1, 1, m_profil ? clGeaendert : 0);
    m_menu->neuZeichnen();
}

void TfrmBesitzer::setzeSpeichernFarbe(bool geaendert)
{
    // Position 1 of level 0 is Speichern.
    m_menu->setzeFarbe(0, 1, geaendert ? clGeaendert : 0);
    m_menu->neuZeichnen();
}

void TfrmBesitzer::geaendertMarkiert()
{
    setzeSpeichernFarbe(true);
}

void TfrmBesitzer::aenderungenVerworfen()
{
    setzeSpeichernFarbe(false);
}

void TfrmBesitzer::ansichtGewechselt()
{
    baueSeitenMenue();
    // The list takes the focus only in the list view and only when it is visible.
    if (nAnsicht == 1 && m_lstvBesitzer->isVisible()) m_lstvBesitzer->setFocus();
}

void TfrmBesitzer::seitenMenueKlick()
{
    m_menu->waehleAnMaus();
    // In the list the selected row is the current customer; in the detail
    // the customer shown stays current, with his changes.
    if (nAnsicht == 1) auswahlUebernommen(m_lstvBesitzer->gewaehlteId());
    if (m_menu->bEbene2Geklickt) {
        switch (m_menu->nL2) {
        case mDeaktiv:
            if (nAnsicht == 1) {
                schalteZeigeDeaktive();
                // The bar flips the clicked switch itself once the click is
                // handled; the state set here is written after that.
                QTimer::singleShot(0, this, [this] { aktualisiereSeitenMenue(); });
            } else {
                schalteDeaktiv();
            }
            break;
        case mProfil:
            // Only with a current customer. After the profile command, the flag is reloaded from
            // the record so that the entry's colour matches; if the record cannot be loaded,
            // m_profil keeps its value.
            if (nAktBesitzer != 0) {
                fuehreBefehlAus(QStringLiteral("profil"), TKontext{TKontextArt::Besitzer, nAktBesitzer}.text());
                // The entry is coloured while the customer has a profile.
                if (const auto felder = ladeBesitzerDetail(*DBase, nAktBesitzer))
                    m_profil = hatBesitzerProfil(*felder);
                aktualisiereSeitenMenue();
            }
            break;
        case mVorgaenge:
            zeigeVorgaenge();
            break;
        case mNeuerVorgang:
            neuerVorgangFuerKunden(nAktBesitzer);
            break;
        case mKasse:
            oeffneVerweis(kFensterKasse);
            break;
        case mOffenePosten:
            // Opens only when the count of open items is nonzero.
            if (m_offenePosten != 0) oeffneVerweis(kFensterOffenePosten);
            break;
        }
        return;
    }
    switch (m_menu->nL1) {
    case mDetail:
        // The same entry switches views: from the list it opens the detail, and from the detail it
        // returns to the list only if the record may be left.
        if (nAnsicht == 1)
            zeigeDetailAnsicht(true);
        else if (darfDatensatzVerlassen())
            zeigeListenAnsicht();
        break;
    case mSpeichern:
        // Saving works only in the detail view; in the list the entry does nothing.
        if (nAnsicht == 0) speichereBesitzer();
        break;
    case mNeu:
        neuerBesitzer();
        break;
    case mLoeschen:
        btnKillClick();
        break;
    case mZurueck:
        vorigerOderNaechster(false);
        break;
    case mVor:
        vorigerOderNaechster(true);
        break;
    case mDrucken:
        drucke();
        break;
    case mHilfe:
        zeigeHilfethema(23);
        break;
    }
}

// ---- Window events ---------------------------------------------------------------------

void TfrmBesitzer::speichereEinstellungen()
{
    TFormMasterDetail::speichereEinstellungen();
}

void TfrmBesitzer::fensterAktiviert()
{
    if (nAnsicht == 1) m_lstvBesitzer->setFocus();
}

void TfrmBesitzer::resizeEvent(QResizeEvent* ereignis)
{
    TFormMasterDetail::resizeEvent(ereignis);
    // The notes grid is adjusted only once it exists.
    if (m_grdNotizen) passeNotizGitterAn(m_grdNotizen);
}

bool TfrmBesitzer::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // After a key in the list, the current customer follows the new selection.
    if (objekt == m_lstvBesitzer && ereignis->type() == QEvent::KeyRelease) uebernimmZeile();
    // A click on the photo opens it, but only when a photo is set.
    if (objekt == m_imgFoto && ereignis->type() == QEvent::MouseButtonRelease && !m_foto.isEmpty()) zeigeBild(m_foto);
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Delete) {
        if (objekt == m_lstvPferde) btnPferdMinusClick();
        if (objekt == m_lstvStall) btnStallMinusClick();
    }
    // Every event still goes on to the base filter; nothing is consumed here.
    return TFormMasterDetail::eventFilter(objekt, ereignis);
}

// ---- Opening ---------------------------------------------------------------------------------

void TfrmBesitzer::zeigeVorgaenge()
{
    // Without a current customer, no orders window opens.
    if (nAktBesitzer <= 0) return;
    // The orders window is another subsystem's: it opens through the main
    // window and is asked for the customer's orders.
    zeigeKontextIn(kFensterVorgaenge, TAuftragKontext{TAuftragKontextArt::Kunde, nAktBesitzer}.text());
}

TfrmBesitzer* zeigeBesitzerFenster(int besitzerId)
{
    // Returns null when the work window cannot be opened or is not a customer window. The result
    // of zeigeBesitzer is not checked, so the window is returned even when the customer could not
    // be shown.
    auto* fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(kFensterAdressen));
    if (!fenster) return nullptr;
    fenster->zeigeBesitzer(besitzerId);
    return fenster;
}

void registriereAdressenFenster()
{
    // The bank chooser is installed here, once, together with the windows' registration.
    installiereBankAuswahl();
    registriereFenster(TModul::Adressen, frmBesitzer);
    registriereFenster(TModul::Adressen, frmLieferant);
    registriereFenster(TModul::Adressen, frmTelefonbuch);
    // Staff belong with the stables to the team's right.
    registriereFenster(TModul::Staelle, frmMitarbeiter);
    registriereDialog(QStringLiteral("BesitzerNeu"), TModul::Adressen,
                      [](QWidget* eltern, int, const QString& zusatz) { return neuerBesitzerDialog(eltern, zusatz); });
    // The text, when given, is the proposed name (the payee of a bank statement row).
    registriereDialog(QStringLiteral("LieferantNeu"), TModul::Adressen,
                      [](QWidget* eltern, qint64, const QString& name) -> qint64 {
                          TfrmLieferantNeu dialog(eltern);
                          if (!name.isEmpty()) dialog.editName->setText(name);
                          // Abbrechen returns 0, meaning no new id.
                          return dialog.exec() == QDialog::Accepted ? dialog.nNeueID : 0;
                      });
    // A quick entry needs the rights of what it always stores: the first a
    // customer and his horses, the second a customer (and, in its billing
    // menu, an order); what they store only when asked for (a stable, an
    // animal) they offer only with its right.
    registriereBefehl(QStringLiteral("mnuSchnelleingabe"), TModul::Adressen, [] {
        if (darfMitMeldung(TModul::Pferde)) zeigeSchnelleingabe(QApplication::activeWindow());
    });
    registriereBefehl(QStringLiteral("mnuAuftragSchnell"), TModul::Abrechnung, [] {
        if (darfMitMeldung(TModul::Adressen)) zeigeSchnelleingabeAuftrag(QApplication::activeWindow());
    });
    // The side menu's quick-entry key opens the quick entry the settings name.
    registriereBefehl(QStringLiteral("SchnelleingabeBlitz"), TModul::Adressen, [] {
        // Schnelleingabe 1 picks the order quick entry; any other value picks the customer quick
        // entry.
        fuehreBefehlAus(Schnelleingabe == 1 ? QStringLiteral("mnuAuftragSchnell") : QStringLiteral("mnuSchnelleingabe"));
    });
    registriereBefehl(QStringLiteral("mnuPostleitzahlen"), TModul::Frei, [] {
        // Opens only when PLZAuto is 1; otherwise the command does nothing.
        if (PLZAuto == 1) zeigePostleitzahlen();
    });
    registriereBefehl(QStringLiteral("mnuBanken"), TModul::Frei, [] {
        // Opens only when BLZAuto is 1; otherwise the command does nothing.
        if (BLZAuto == 1) zeigeBankenFenster();
    });
}

// The customer list as shown (also with the horses of each customer).
void TfrmBesitzer::drucke()
{
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 2;
    anfrage.formular = 2;
    anfrage.mitDeaktivierten = bZeigeDeaktive != 0;
    // The query is built when the print asks for it, from the filter at that moment and with every
    // column; the int argument is not used.
    anfrage.listenAbfrage = [this](int) {
        const TSqlAbfrage abfrage = baueListenSQL(false, 0);
        return TListenAbfrage{abfrage.sql, abfrage.parameter};
    };
    zeigeDruckDialog(anfrage, this);
}
