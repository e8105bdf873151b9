// The horses window: building it, the list and its columns, the command bar.
#include "ufrmPferde.h"

#include "auftragKontextU.h"
#include "uDruckAnfrage.h"
#include "pferdListeU.h"
#include "uRhythmusText.h"
#include "besitzerU.h"
#include "pferdProgrammU.h"
#include "pferdVerbindU.h"
#include "pferdU.h"
#include "uBefehlsLeiste.h"
#include "pferdDetailU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFensterTeile.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uIni.h"
#include "uKontext.h"
#include "uListenEinstellungen.h"
#include "uListenModell.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"
#include "uPferdFotoSeite.h"
#include "uSchema.h"
#include "uStellungsBild.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Shared handle to the horses window. Being a QPointer, it reads null once the window is
// destroyed, so holders can test it before use.
QPointer<TfrmPferde> frmPferde;

namespace {

// Command ids of the bar's second level.
enum { mDeaktiv = 1, mProfil, mVorgaenge, mNeuerVorgang };

// Passed to the base window as this window's help topic.
constexpr int kHilfeThemaPferde = 91;
// Command name passed to fuehreBefehlAus to open the order subsystem's new-order dialog for a
// horse.
const char* const kBefehlNeuerVorgang = "mnuNewAuftrag";
// Ini key, under the window's object name, that holds which list columns are visible;
// richteSpaltenEin reads it and speichereEinstellungen writes it.
const QString kSpaltenSchluessel = QStringLiteral("Spalten");

// Tool buttons get no focus, so tabbing through the detail moves only between the input fields.
QToolButton* knopf(QWidget* parent, const char* name, const QString& text, const QString& hinweis = {},
                   bool aktiv = true)
{
    auto* k = benannt(new QToolButton(parent), name);
    k->setText(text);
    k->setToolTip(hinweis);
    k->setEnabled(aktiv);
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

QLabel* beschriftung(QWidget* parent, const char* name, const QString& text)
{
    return benannt(new QLabel(text, parent), name);
}

}  // namespace

// TranslateProperties can only reach widgets that already exist, so it runs after baueOberflaeche.
// The deactivation key is set before baueMenue builds the command bar.
TfrmPferde::TfrmPferde(QWidget* parent) : TStammFenster(parent, QStringLiteral("frmPferde"), sTabWort, kHilfeThemaPferde)
{
    fuelleFesteListenPferd();
    baueOberflaeche();
    TranslateProperties(this);
    setzeDeaktiveSchluessel(QStringLiteral("zeigedeaktive"));
    baueMenue();
    // Wide enough that the list's columns up to the stable, widened to the
    // texts of the first rows, lie inside it in the main window's first size.
    resize(skaliere(760), skaliere(433));
    // Starts with no current horse and an empty detail before the first list load, so
    // listeGefuellt is called with id 0.
    nAktPferd = 0;
    fuelleListen();
    leereDetail();
    fuelleListe();
    // Forwards a finished owner link to the callback stored by verknuepfeMitBesitzer. The owner id
    // is dropped, and without a stored callback nothing happens.
    connect(this, &TfrmPferde::pferdMitBesitzerVerbunden, this, [this](int pferdId, int) {
        if (m_verbunden) m_verbunden(pferdId);
    });
    // The next shoeing moves with the planner; owners, stable, illnesses and
    // history are listed beside the horse.
    folgeGespeichertemStand({QStringLiteral("pferd"), QStringLiteral("verbind"), QStringLiteral("verbindstall"),
                             QStringLiteral("stall"), QStringLiteral("besitzer"), QStringLiteral("verbindpferdkrankheit"),
                             QStringLiteral("verbindbeschlag"), QStringLiteral("vbauftragpferd"),
                             QStringLiteral("vbkassepferd"), QStringLiteral("notizen")});
}

// The base window's current record; merkeAktuell keeps it at 0 or above.
int TfrmPferde::aktuelleId() const
{
    return nAktPferd;
}

TFeldTexte TfrmPferde::weitereFelder() const
{
    // The stored word, not the caption of the moment; and whether the owners
    // changed here, which the reload after "+" or "-" must not forget.
    return {{QStringLiteral("kennzeichnung"), m_kennzeichnung},
            {QStringLiteral("besitzerGeaendert"), m_besitzerGeaendert ? QStringLiteral("1") : QStringLiteral("0")}};
}

// Counterpart of weitereFelder. The word goes through zeigeKennzeichnung so the button follows it,
// and the owner flag is read back from "1" or "0". A key that is absent leaves its field as it
// was.
void TfrmPferde::zeigeWeitereFelder(const TFeldTexte& felder)
{
    if (felder.contains(QStringLiteral("kennzeichnung")))
        zeigeKennzeichnung(felder.value(QStringLiteral("kennzeichnung")));
    if (felder.contains(QStringLiteral("besitzerGeaendert")))
        m_besitzerGeaendert = felder.value(QStringLiteral("besitzerGeaendert")) == QLatin1String("1");
}

TfrmPferde::~TfrmPferde() = default;

void TfrmPferde::baueOberflaeche()
{
    pnlListe = baueListe();
    pnlDetail = baueDetail();
    // Joins the list and detail panels and hands the base window the list, the search and sort
    // controls and the columns of the "pferd" table.
    ordneAn(pnlListe, pnlDetail, lstvPferde, editSuche, cmbSortier, btnSort, spaltenVon(QStringLiteral("pferd")));
}

QWidget* TfrmPferde::baueListe()
{
    // The shared search header. This window keeps pointers to its parts because baueListenSQL and
    // the base window work with them.
    const TSuchListe s = baueSuchListe("lstvPferde");
    editSuche = s.suche;
    cmbSortier = s.sortier;
    btnSort = s.richtung;
    chkAlle = s.alle;
    lstvPferde = s.liste;
    // The horse's status before "alle", the time the list took after it.
    cmbStatus1 = benannt(new THtmlComboBox(s.panel), "cmbStatus1");
    lblLoad = benannt(new QLabel(s.panel), "lblLoad");
    lblLoad->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    // Inserting at chkAlle's index puts the label there and the combo one slot later, so chkAlle
    // moves right by two: with chkAlle at 4, the label lands at 4, the combo at 5 and chkAlle at
    // 6. The combo gets stretch 1.
    const int vorAlle = s.kopf->indexOf(chkAlle);
    s.kopf->insertWidget(vorAlle, beschriftung(s.panel, "lblStatus1", _("Status")));
    s.kopf->insertWidget(vorAlle + 1, cmbStatus1, 1);
    s.kopf->addWidget(lblLoad);
    // The tab order follows the visual order: sort direction, status, then "alle".
    setTabOrder(btnSort, cmbStatus1);
    setTabOrder(cmbStatus1, chkAlle);
    lstvPferde->setToolTip(_("Öffnen per Klick auf den Namen"));
    richteSpaltenEin();
    lstvPferde->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstvPferde->header(), &QHeaderView::customContextMenuRequested, this, &TfrmPferde::zeigeSpaltenMenue);
    // Picking a status reloads at once; baueListenSQL reads the value from the combo's item data.
    connect(cmbStatus1, &QComboBox::activated, this, [this] { fuelleListe(); });
    return s.panel;
}

void TfrmPferde::richteSpaltenEin()
{
    // Visibility comes from the ini under this window's name. A column with no entry in m_sichtbar
    // counts as visible, because every read below uses value(i, true).
    m_sichtbar = sichtbarePferdSpalten(TIniDatei(sIniDatei).liesText(objectName(), kSpaltenSchluessel, {}));
    // Builds the text function for a date column stored as a day number, shown through tagText.
    const auto datum = [](const char* spalte) {
        return [spalte](const TDBTable& z) { return tagText(z.feldAlsFloat(spalte)); };
    };
    // The entries line up by index with pferdListenSpalten and felder. An empty entry gives that
    // column no text function of its own.
    const QList<std::function<QString(const TDBTable&)>> texte = {
        [](const TDBTable& z) {
            // A deactivated horse is shown with a prefix, e.g. "(d) Sturmwind".
            return (z.feldAlsInt("deaktiv") == 1 ? QStringLiteral("(d) ") : QString()) + z.feldAlsText("name");
        },
        {},
        {},
        {},
        {},
        // An entered age counts on to the working date's year.
        [](const TDBTable& z) {
            return pferdAlterText(z, tagesnummerAusDatumZeit(jetzt()), arbeitsdatumOderHeute().year());
        },
        [](const TDBTable& z) { return aGeschlechter[size_t(geschlechtIndex(z))]; },
        {},
        {},
        [](const TDBTable& z) { return rhythmusAnzeige(z.feldAlsText("rhythmus")); },
        datum("letzterbeschlag"),
        datum("naechsterbeschlag"),
        datum("nae_termin_vet"),
    };
    // Field names by column index. Index 11 is naechsterbeschlag, the column that the cell rule
    // below colours red when overdue.
    static const char* const felder[] = {"name",  "id",       "status", "adresse",          "rasse",
                                         "alter", "geschlecht", "stall", "koppel",          "rhythmus",
                                         "letzterbeschlag", "naechsterbeschlag", "nae_termin_vet"};
    QList<TListenSpalte> spalten;
    const QList<TPferdSpalte>& tabelle = pferdListenSpalten();
    // The loop runs over pferdListenSpalten, so felder and texte must have at least as many
    // entries as that table.
    for (int i = 0; i < tabelle.size(); ++i) {
        const TPferdSpalte& s = tabelle[i];
        // 'c' centres, 'r' aligns right, and any other letter aligns left.
        const Qt::Alignment a = s.ausrichtung == 'c' ? Qt::AlignHCenter : s.ausrichtung == 'r' ? Qt::AlignRight : Qt::AlignLeft;
        // A hidden column keeps its place with width 0, so column indices stay fixed for the cell
        // rule and for the column menu.
        spalten << TListenSpalte{s.titel, m_sichtbar.value(i, true) ? s.breite : 0, a, QLatin1String(felder[i]),
                                 texte[i]};
    }
    lstvPferde->setzeSpalten(spalten);
    // Every cell gets its background band, including those of deactivated horses. The text colour
    // is left alone for column 0 and for every role other than foreground.
    lstvPferde->modell()->setzeZellRegel([](const TDBTable& z, int zeile, int spalte, int rolle) -> QVariant {
        const bool deaktiv = z.feldAlsInt("deaktiv") == 1;
        if (rolle == Qt::BackgroundRole)
            return listenBandFarbe(zeile, spalte, deaktiv, rolle);
        if (rolle != Qt::ForegroundRole || spalte == 0)
            return {};
        // An overdue next shoeing stands out in red.
        if (spalte == 11) {
            const double naechster = z.feldAlsFloat("naechsterbeschlag");
            // Only a set date counts (day number above 0). Overdue means before the working date,
            // or before today when there is none: with a next shoeing on day 45000 and a working
            // date on day 45010, the cell turns red.
            if (naechster > 0 && naechster < tagesnummerAusDatum(arbeitsdatumOderHeute()))
                return QColor(Qt::red);
        }
        // Other cells, and a next shoeing that is not overdue, take the status colour. An invalid
        // colour returns an empty QVariant, so the view's default applies.
        const QColor farbe = statusSchrift(z.feldAlsText("status"));
        return farbe.isValid() ? QVariant(farbe) : QVariant();
    });
}

void TfrmPferde::zeigeSpaltenMenue()
{
    // The menu is deleted and rebuilt on each request, so its check marks always reflect
    // m_sichtbar as it is now. Deleting a null pointer on the first call does nothing.
    delete mnuSpalten;
    mnuSpalten = new QMenu(this);
    mnuSpalten->setObjectName(QStringLiteral("mnuSpalten"));
    const QList<TPferdSpalte>& tabelle = pferdListenSpalten();
    for (int i = 0; i < tabelle.size(); ++i) {
        QAction* eintrag = mnuSpalten->addAction(_(tabelle[i].titel));
        eintrag->setCheckable(true);
        eintrag->setChecked(m_sichtbar.value(i, true));
        // A toggle updates m_sichtbar and resizes the section at once, back to the table's scaled
        // width or to 0; passeLetzteSpalteAn then refits the last column. The choice reaches the
        // ini only in speichereEinstellungen.
        connect(eintrag, &QAction::toggled, this, [this, i](bool an) {
            m_sichtbar[i] = an;
            lstvPferde->header()->resizeSection(i, an ? skaliere(pferdListenSpalten()[i].breite) : 0);
            passeLetzteSpalteAn(lstvPferde);
        });
    }
    // Opens near the list's top right corner, 40 px in from the right edge and 17 px down.
    mnuSpalten->popup(lstvPferde->mapToGlobal(QPoint(lstvPferde->width() - 40, 17)));
}

void TfrmPferde::baueZweiteEbene()
{
    // In the list view (nAnsicht 1) the first entry is a switch whose state is bZeigeDeaktive.
    // Otherwise it is a plain "aktiv" entry, which zeigeDeaktivEintrag then sets from m_deaktiv.
    const bool liste = nAnsicht == 1;
    const auto e = [](int id, const QString& text, bool aktiv = true) {
        TBefehlsLeiste::TEintrag eintrag;
        eintrag.id = id;
        eintrag.text = text;
        eintrag.aktiv = aktiv;
        return eintrag;
    };
    TBefehlsLeiste::TEintrag deaktiv = e(mDeaktiv, liste ? _("Deaktive") : _("aktiv"));
    deaktiv.schalter = liste;
    deaktiv.an = bZeigeDeaktive != 0;
    // Orders open in the orders window; what is still to come says so.
    mnuBefehle->setzeEintraege(1, {deaktiv, e(mProfil, _("Profil")), e(mVorgaenge, _("Vorgänge")),
                                   e(mNeuerVorgang, _("Neuer Vorg."))});
    if (!liste)
        zeigeDeaktivEintrag(m_deaktiv);
}

void TfrmPferde::zweiteEbeneGeklickt(int id)
{
    if (id == mProfil) {
        // Without a current horse the profile command is not run.
        if (nAktPferd > 0) {
            fuehreBefehlAus(QStringLiteral("profil"), TKontext{TKontextArt::Pferd, nAktPferd}.text());
            // The entry is coloured while the horse has a profile.
            const auto felder = ladePferdDetail(*DBase, nAktPferd);
            if (nAnsicht == 0)
                mnuBefehle->setzeFarbe(1, mProfil, felder && felder->profil ? kFarbeGeaendert : QColor());
        }
        return;
    }
    if (id == mVorgaenge || id == mNeuerVorgang) {
        // The list uses the selected row and the detail uses the current horse. An id of 0 or less
        // ends here, and otherwise the chosen horse becomes nAktPferd.
        const int pferd = nAnsicht == 1 ? lstvPferde->gewaehlteId() : nAktPferd;
        if (pferd <= 0)
            return;
        nAktPferd = pferd;
        // The orders are another subsystem's: its window and its new-order
        // dialog open through the main window.
        if (id == mVorgaenge)
            zeigeKontextIn(kFensterVorgaenge, TAuftragKontext{TAuftragKontextArt::Pferd, pferd}.text());
        else
            fuehreBefehlAus(QString::fromLatin1(kBefehlNeuerVorgang), TKontext{TKontextArt::Pferd, pferd}.text());
        return;
    }
    if (id != mDeaktiv)
        return;
    // The bar turns the switch itself.
    if (nAnsicht == 1) {
        // The list toggles whether deactivated horses are shown; the detail calls schalteDeaktiv
        // instead.
        schalteZeigeDeaktive();
    } else {
        schalteDeaktiv();
    }
}

// Gathers the list filter from the window's state: the search letters, the sort field and
// direction (1 is ascending), the status, the deactivated switch and the owner restriction from
// begrenzung. einzelsatz and id go unchanged to the free function of the same name.
TSqlBedingung TfrmPferde::baueListenSQL(bool einzelsatz, int id) const
{
    TPferdListenFilter filter;
    filter.suchtext = sBuchstabenFilter;
    filter.sortFeld = sSortFeld;
    filter.aufsteigend = nSortRichtung == 1;
    // The status is 0 while the combo does not exist yet.
    filter.status = cmbStatus1 ? cmbStatus1->currentData().toInt() : 0;
    filter.zeigeDeaktivierte = bZeigeDeaktive != 0;
    filter.nurVonBesitzer = begrenzung();
    return ::baueListenSQL(*DBase, filter, einzelsatz, id);
}

void TfrmPferde::fuelleListe()
{
    QElapsedTimer uhr;
    uhr.start();
    const TSqlBedingung abfrage = baueListenSQL(false, 0);
    // begrenzung() is read into the filter while the SQL is built, and only afterwards does
    // nimmBegrenzung run.
    nimmBegrenzung();
    lstvPferde->lade(abfrage.sql, abfrage.parameter);
    zeigeAnzahl(lstvPferde->anzahl());
    listeGefuellt(nAktPferd);
    // The elapsed milliseconds are turned into a fraction of a day before formatting: 1500 ms
    // becomes 1.5 s, and 1.5 / 86400 is about 0.0000174.
    lblLoad->setText(sekundenZuText(uhr.elapsed() / 1000.0 / 86400.0) + QStringLiteral(" [s]"));
    gibListeDenFokus(lstvPferde);
}

void TfrmPferde::fuelleListe(bool einzelsatz, int pferdId)
{
    fuelleListe();
    // If the horse is not in the filtered list, the search is cleared and the list is loaded once
    // more before the horse is selected again. When it is still missing, nothing further is tried.
    if (einzelsatz && !lstvPferde->waehleId(pferdId)) {
        leereSuche();
        fuelleListe();
        lstvPferde->waehleId(pferdId);
    }
    // Under the detail the horse being edited stays selected and current.
    if (einzelsatz)
        listeGefuellt(nAktPferd);
}

void TfrmPferde::zeigePferdeVonBesitzer(int besitzerId)
{
    // The owner restriction is set just before the load, so this fuelleListe shows only that
    // owner's horses.
    begrenzeNaechsteListe(besitzerId);
    fuelleListe();
}

bool TfrmPferde::zeigePferd(int pferdId)
{
    return zeigeDatensatz(pferdId);
}

bool TfrmPferde::zeigeIdUnter(int pferdId, int besitzerId)
{
    // The list becomes his horses before the detail shows, or the horse
    // would be shown over a list that does not hold it.
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return false;
    leereSuche();
    zeigePferdeVonBesitzer(besitzerId);
    return zeigeDatensatz(pferdId);
}

void TfrmPferde::merkeAktuell(int id)
{
    // A negative id becomes 0. The name comes from column 0 of the selected row and is empty when
    // there is no horse.
    nAktPferd = std::max(id, 0);
    sAktPferd = id > 0 ? lstvPferde->gewaehlterText(0) : QString();
}

void TfrmPferde::speichereEinstellungen()
{
    // The base settings are saved first; then the column visibility is written under this window's
    // name and the file is stored.
    TFormMasterDetail::speichereEinstellungen();
    TIniDatei ini(sIniDatei);
    ini.schreibeText(objectName(), kSpaltenSchluessel, pferdSpaltenText(m_sichtbar));
    ini.speichere();
}

bool TfrmPferde::tasteGedrueckt(QKeyEvent* taste)
{
    // F8 saves in the detail view, the key the "Erst speichern [F8]" hints refer to. In the list
    // view it falls through to the base handling.
    if (taste->key() == Qt::Key_F8 && nAnsicht == 0) {
        speichereMitStand();
        return true;
    }
    return TFormMasterDetail::tasteGedrueckt(taste);
}

void TfrmPferde::waehlePferdFuer(int besitzerId, const QString& besitzerName)
{
    // formatiere puts the owner's name into the %s of the prompt.
    waehleFuerBesitzer(besitzerId, formatiere(_("Wählen Sie per Klick ein Pferd aus für \"%s\""), {besitzerName}),
                       _("Es gibt noch keine Pferde!"), _("Alle Pferde"));
}

bool TfrmPferde::verknuepfeMitBesitzer(const TBesitzerVerknuepfung& verknuepfung)
{
    // The callback is stored before either path starts, and pferdMitBesitzerVerbunden later calls
    // it. This method always returns true.
    m_verbunden = verknuepfung.verbunden;
    if (verknuepfung.neu)
        neuesPferdFuer(verknuepfung.besitzerId, verknuepfung.besitzerName);
    else
        waehlePferdFuer(verknuepfung.besitzerId, verknuepfung.besitzerName);
    return true;
}

void TfrmPferde::neuesPferdFuer(int besitzerId, const QString& besitzerName)
{
    // Unsaved changes that may not be left stop the new horse before anything changes.
    if (!darfDatensatzVerlassen())
        return;
    neuesPferd();
    m_neuFuerBesitzer = besitzerId;
    // The title names the owner the new horse is created for.
    setWindowTitle(formatiere(_("Neues Pferd anlegen für %s"), {besitzerName}));
}

// ---- Building the detail ------------------------------------------------------------

QWidget* TfrmPferde::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    // The head first: its name field is the first the keys reach (tab order
    // follows the order the fields are made in).
    QWidget* kopf = baueKopf(panel);
    // The visible tabs take indices 0 to 4 in this order; the hidden ones are added after them.
    tabSeiten = benannt(new QTabWidget(panel), "tabSeiten");
    tabSeiten->addTab(baueSeiteWeiteres(), _("Weiteres"));
    tabSeiten->addTab(baueSeiteTermine(), _("Termine"));
    tabSeiten->addTab(baueSeiteStellungen(), _("Stellungen"));
    tabSeiten->addTab(baueSeiteNotizen(), _("Notizen"));
    tabSeiten->addTab(baueSeiteFotos(), _("Fotos"));
    // Kept for their fields, which are loaded and saved; not shown.
    for (QWidget* seite : {baueSeiteZuTun(), baueSeiteStall(), baueSeitePedigree(), baueSeiteDienstleistungen()})
        tabSeiten->setTabVisible(tabSeiten->addTab(seite, seite->windowTitle()), false);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(kopf);
    layout->addWidget(tabSeiten, 1);
    return panel;
}

QWidget* TfrmPferde::baueKopf(QWidget* parent)
{
    auto* kopf = benannt(new QWidget(parent), "pnlKopf");
    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(3);
    lblName = beschriftung(kopf, "lblName", _("Name"));
    editName = benannt(new QLineEdit(kopf), "editName");
    QFont gross = editName->font();
    gross.setBold(true);
    editName->setFont(gross);
    // The name label is flagged as required while the trimmed text is empty, for example when it
    // holds only spaces.
    connect(editName, &QLineEdit::textChanged, this,
            [this](const QString& text) { zeigePflichtfeld(lblName, text.trimmed().isEmpty()); });
    cmbTierart = benannt(new QComboBox(kopf), "cmbTierart");
    cmbStatus = benannt(new THtmlComboBox(kopf), "cmbStatus");

    // Builds one read-only link field with "..." to choose and ">" to open, so the field can only
    // be filled through the link dialog. "..." always calls waehleVerbindung with the mode. ">"
    // opens the vet for Veterinaer and calls oeffneStall for every other mode, Koppel included.
    const auto verbindFeld = [&](QLineEdit*& feld, const char* feldName, const char* waehlen, const char* zeigen,
                                 int modus) {
        auto* zeile = new QHBoxLayout;
        zeile->setSpacing(2);
        feld = benannt(new QLineEdit(kopf), feldName);
        feld->setReadOnly(true);
        // Room for a stable's or vet's name such as "Gestüt Heidekrug".
        if (modus != int(TVerbindModus::Koppel)) feld->setMinimumWidth(feld->fontMetrics().averageCharWidth() * 20);
        // A long name shows from its beginning.
        QLineEdit* f = feld;
        connect(f, &QLineEdit::textChanged, f, [f] { f->setCursorPosition(0); });
        auto* w = knopf(kopf, waehlen, QStringLiteral("..."));
        auto* z = knopf(kopf, zeigen, QStringLiteral(">"));
        zeile->addWidget(feld, 1);
        zeile->addWidget(w);
        zeile->addWidget(z);
        connect(w, &QToolButton::clicked, this, [this, modus] { waehleVerbindung(modus); });
        connect(z, &QToolButton::clicked, this, [this, modus] {
            if (modus == int(TVerbindModus::Veterinaer))
                zeigeVeterinaer();
            else
                oeffneStall();
        });
        return zeile;
    };
    btnKennz = benannt(new QPushButton(_("Chip-Nr."), kopf), "btnKennz");
    // Without auto-default, Enter in the head's fields does not press this button.
    btnKennz->setAutoDefault(false);
    btnKennz->setToolTip(_("Chip-Nr. oder Brandzeichen"));
    connect(btnKennz, &QPushButton::clicked, this, &TfrmPferde::btnKennzClick);
    editKennzNr = benannt(new QLineEdit(kopf), "editKennzNr");
    lblRhythmus = beschriftung(kopf, "lblRhythmus", _("Rhythmus"));
    cmbRhythmus = benannt(new QComboBox(kopf), "cmbRhythmus");
    cmbRhythmus->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires only on the user's choice, so loading a horse into the combo does not call
    // rhythmusGewaehlt.
    connect(cmbRhythmus, &QComboBox::activated, this, &TfrmPferde::rhythmusGewaehlt);
    lblNaechsterTermin = beschriftung(kopf, "lblNaechsterTermin", _("nächsterTermin"));
    QToolButton* btnDate = nullptr;
    // datumsFeld returns one widget with the edit and its button, and it fills editDate and
    // btnDate through the references.
    QWidget* naechster = datumsFeld(kopf, editDate, btnDate, "editDate", "btnDate");

    raster->addWidget(lblName, 0, 0);
    raster->addWidget(editName, 0, 1);
    raster->addWidget(beschriftung(kopf, "lblTierart", _("Tierart")), 0, 2);
    raster->addWidget(cmbTierart, 0, 3);
    raster->addWidget(beschriftung(kopf, "lblStatus", _("Status")), 1, 0);
    raster->addWidget(cmbStatus, 1, 1);
    raster->addWidget(btnKennz, 1, 2);
    raster->addWidget(editKennzNr, 1, 3);
    raster->addWidget(beschriftung(kopf, "lblStall", _("Stall")), 2, 0);
    raster->addLayout(verbindFeld(editStall, "editStall", "btnStall", "btnStallZeigen", int(TVerbindModus::Stall)), 2, 1);
    raster->addWidget(beschriftung(kopf, "lblKoppel", _("Koppel")), 2, 2);
    raster->addLayout(verbindFeld(editKoppel, "editKoppel", "btnKoppel", "btnKoppelZeigen", int(TVerbindModus::Koppel)),
                      2, 3);
    raster->addWidget(beschriftung(kopf, "lblVet", _("Veterinär")), 3, 0);
    raster->addLayout(verbindFeld(editVet, "editVet", "btnVet", "btnVetZeigen", int(TVerbindModus::Veterinaer)), 3, 1);
    raster->addWidget(lblRhythmus, 4, 0);
    raster->addWidget(cmbRhythmus, 4, 1);
    raster->addWidget(lblNaechsterTermin, 4, 2);
    raster->addWidget(naechster, 4, 3);
    // Columns 1 and 3 hold the fields and share the spare width; the label columns 0 and 2 keep
    // their size.
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);

    // The owners beside the head.
    auto* besitzer = benannt(new QGroupBox(_("Besitzer"), kopf), "grpBesitzer");
    lstvBesitzer = benannt(new QTreeWidget(besitzer), "lstvBesitzer");
    // "ID" and "_Farbe" have width 0. The hidden ID in column 1 is what a double click reads to
    // open the owner.
    richteKleineListeEin(lstvBesitzer, {QStringLiteral("Nr."), QStringLiteral("ID"), QStringLiteral("Name"),
                                     QStringLiteral("_Farbe"), QStringLiteral("Status")},
                      {50, 0, 120, 0, 60});
    lblHinweisBesitzer = beschriftung(besitzer, "lblHinweisBesitzer", _("Erst speichern [F8] , dann den Besitzer anbinden"));
    lblHinweisBesitzer->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    lblHinweisBesitzer->setWordWrap(true);
    auto* plus = knopf(besitzer, "btnBesitzerPlus", QStringLiteral("+"));
    auto* minus = knopf(besitzer, "btnBesitzerMinus", QStringLiteral("-"));
    auto* neu = knopf(besitzer, "btnBesitzerNeu", _("neu"), _("Neuer Kunde..."));
    plus->setToolTip(_("Vorhandenen Kunden an das Pferd anbinden"));
    minus->setToolTip(_("Kunden-Anbindung des Pferdes löschen"));
    connect(neu, &QToolButton::clicked, this, &TfrmPferde::besitzerNeu);
    connect(plus, &QToolButton::clicked, this, &TfrmPferde::besitzerPlus);
    connect(minus, &QToolButton::clicked, this, &TfrmPferde::besitzerMinus);
    // Qt::WidgetShortcut limits Delete to the owner list while it has focus, so Delete in other
    // fields unlinks nothing.
    connect(new QShortcut(QKeySequence::Delete, lstvBesitzer, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, &TfrmPferde::besitzerMinus);
    connect(lstvBesitzer, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* zeile) {
        // Rows with an empty id in column 1 are ignored.
        if (zeile && !zeile->text(1).isEmpty())
            oeffneBesitzerFuerPferd(zeile->text(1).toInt());
    });
    lstvBesitzer->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* hinzufuegen = new QAction(_("&Hinzufügen"), lstvBesitzer);
    connect(hinzufuegen, &QAction::triggered, this, &TfrmPferde::besitzerPlus);
    auto* bearbeiten = new QAction(_("&Bearbeiten"), lstvBesitzer);
    connect(bearbeiten, &QAction::triggered, this, [this] {
        // "Bearbeiten" opens the addresses window only when the horse has at least one owner.
        if (lstvBesitzer->topLevelItemCount() > 0)
            oeffneArbeitsfenster(kFensterAdressen);
    });
    lstvBesitzer->addActions({hinzufuegen, bearbeiten});
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(plus);
    knoepfe->addWidget(minus);
    knoepfe->addWidget(neu);
    knoepfe->addStretch(1);
    auto* besitzerLayout = new QGridLayout(besitzer);
    besitzerLayout->setContentsMargins(4, 2, 4, 4);
    besitzerLayout->addWidget(lstvBesitzer, 0, 0);
    besitzerLayout->addWidget(lblHinweisBesitzer, 1, 0);
    besitzerLayout->addLayout(knoepfe, 0, 1, 2, 1);

    auto* layout = new QHBoxLayout(kopf);
    layout->setContentsMargins(0, 2, 0, 2);
    // The head grid and the owners share the width 3 to 2.
    layout->addLayout(raster, 3);
    layout->addWidget(besitzer, 2);
    return kopf;
}

QWidget* TfrmPferde::baueSeiteWeiteres()
{
    auto* seite = benannt(new QWidget(this), "tabWeiteres");
    cmbRasse = benannt(new QComboBox(seite), "cmbRasse");
    auto* btnRasse = knopf(seite, "btnRasse", QStringLiteral("..."), _("neue Rasse"));
    connect(btnRasse, &QToolButton::clicked, this, &TfrmPferde::neueRasse);
    cmbGeschlecht = benannt(new QComboBox(seite), "cmbGeschlecht");
    cmbFarbe = benannt(new QComboBox(seite), "cmbFarbe");
    // Colour and keeping are editable, so a value outside the lists can be typed.
    cmbFarbe->setEditable(true);
    cmbHaltung = benannt(new QComboBox(seite), "cmbHaltung");
    cmbHaltung->setEditable(true);
    // The lists are filled after the window is shown: each box grows with
    // its entries, so "Shetlandpony" is never cut.
    for (QComboBox* combo : {cmbRasse, cmbGeschlecht, cmbFarbe, cmbHaltung})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // b is reused for all four date buttons; only the edits are kept as members.
    QToolButton* b = nullptr;
    QWidget* aufnahme = datumsFeld(seite, editAufnahme, b, "editAufnahme", "btnAufnahme");
    QWidget* geburt = datumsFeld(seite, editGeburtstag, b, "editGeburtstag", "btnGeburtstag");
    // textChanged fires for typing and for setting the text in code alike, so loading a horse also
    // reaches geburtstagGeaendert.
    connect(editGeburtstag, &QLineEdit::textChanged, this, &TfrmPferde::geburtstagGeaendert);
    QWidget* tod = datumsFeld(seite, editTodestag, b, "editTodestag", "btnTodestag");
    QWidget* vet = datumsFeld(seite, editTerminVet, b, "editTerminVet", "btnTerminVet");
    editAlter = benannt(new QLineEdit(seite), "editAlter");
    editGewicht = benannt(new QLineEdit(seite), "editGewicht");
    editStockmass = benannt(new QLineEdit(seite), "editStockmass");
    for (QLineEdit* feld : {editAlter, editGewicht, editStockmass})
        feld->setMaximumWidth(skaliere(70));
    chkSchlachtpferd = benannt(new QCheckBox(_("Schlachtpferd"), seite), "chkSchlachtpferd");
    lblTerminVet = beschriftung(seite, "lblTerminVet", _("Termin Vet."));

    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(3);
    auto* rasse = new QHBoxLayout;
    rasse->addWidget(cmbRasse, 1);
    rasse->addWidget(btnRasse);
    int z = 0;
    // Each call fills one grid row and advances z. The right-hand label and field are added only
    // when rechts is given.
    const auto zeile = [&](const char* name, const QString& text, QWidget* links, const char* name2 = nullptr,
                           const QString& text2 = {}, QWidget* rechts = nullptr) {
        raster->addWidget(beschriftung(seite, name, text), z, 0);
        raster->addWidget(links, z, 1);
        if (rechts) {
            raster->addWidget(beschriftung(seite, name2, text2), z, 2);
            raster->addWidget(rechts, z, 3);
        }
        ++z;
    };
    auto* rasseWidget = new QWidget(seite);
    rasseWidget->setLayout(rasse);
    rasse->setContentsMargins(0, 0, 0, 0);
    zeile("lblRasse", _("Rasse"), rasseWidget, "lblGeschlecht", _("Geschl."), cmbGeschlecht);
    zeile("lblFarbe", _("Farbe"), cmbFarbe, "lblHaltung", _("Haltung"), cmbHaltung);
    zeile("lblAufnahme", _("aufgenommen am"), aufnahme, "lblGeburtstag", _("Geburtsdatum"), geburt);
    zeile("lblAlter", _("Alter (Jahre)"), editAlter, "lblTodestag", _("(Todesdatum)"), tod);
    zeile("lblGewicht", _("Gewicht (kg)"), editGewicht, "lblStockmass", _("Stockmaß (m)"), editStockmass);
    // After the five zeile calls, z is 5, so the vet appointment takes row 5. The stretch row 6
    // keeps the rows packed at the top.
    raster->addWidget(lblTerminVet, z, 0);
    raster->addWidget(vet, z, 1);
    raster->addWidget(chkSchlachtpferd, z, 3);
    raster->setRowStretch(z + 1, 1);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);

    auto* krankheiten = benannt(new QGroupBox(_("Krankheiten"), seite), "grpKrankheiten");
    lstvKrankheit = benannt(new QTreeWidget(krankheiten), "lstvKrankheit");
    // The "ID" column has width 0, keeping the link id out of sight in the row.
    richteKleineListeEin(lstvKrankheit, {QStringLiteral("ID"), QStringLiteral("Typ"), QStringLiteral("Krankheit"),
                                      QStringLiteral("von"), QStringLiteral("bis")},
                      {0, 104, 104, 66, 66});
    // A double click changes the illness, like "+".
    connect(lstvKrankheit, &QTreeWidget::itemDoubleClicked, this, [this] { krankheit(true); });
    lblHinweisKrankheit = beschriftung(krankheiten, "lblHinweisKrankheit", _("Erst speichern [F8] , dann Krankheit(en) anbinden"));
    lblHinweisKrankheit->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    lblHinweisKrankheit->setWordWrap(true);
    auto* neu = knopf(krankheiten, "btnKrankheitNeu", _("neu"), _("Neue Krankheit"));
    auto* plus = knopf(krankheiten, "btnKrankheitPlus", QStringLiteral("+"), _("Krankheit ändern"));
    auto* minus = knopf(krankheiten, "btnKrankheitMinus", QStringLiteral("-"), _("Krankheit löschen"));
    connect(neu, &QToolButton::clicked, this, [this] { krankheit(false); });
    connect(plus, &QToolButton::clicked, this, [this] { krankheit(true); });
    connect(minus, &QToolButton::clicked, this, &TfrmPferde::krankheitMinus);
    connect(new QShortcut(QKeySequence::Delete, lstvKrankheit, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, &TfrmPferde::krankheitMinus);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(neu);
    knoepfe->addWidget(plus);
    knoepfe->addWidget(minus);
    knoepfe->addStretch(1);
    auto* kLayout = new QGridLayout(krankheiten);
    kLayout->setContentsMargins(4, 2, 4, 4);
    kLayout->addWidget(lstvKrankheit, 0, 0);
    kLayout->addWidget(lblHinweisKrankheit, 1, 0);
    kLayout->addLayout(knoepfe, 0, 1, 2, 1);

    auto* layout = new QHBoxLayout(seite);
    layout->addLayout(raster, 3);
    layout->addWidget(krankheiten, 2);
    return seite;
}

QWidget* TfrmPferde::baueSeiteTermine()
{
    auto* seite = benannt(new QWidget(this), "tabTermine");
    lstvBeschlag = benannt(new QTreeWidget(seite), "lstvBeschlag");
    richteKleineListeEin(lstvBeschlag, {QStringLiteral("ID"), QStringLiteral("Typ"), QStringLiteral("Termin"),
                                     QStringLiteral("Zeitraum")},
                      {0, 90, 85, 85});
    // Header column 3 (Zeitraum) is right-aligned.
    lstvBeschlag->headerItem()->setTextAlignment(3, Qt::AlignRight);
    lstvBeschlag->setToolTip(_("Öffnen per Doppelklick"));
    connect(lstvBeschlag, &QTreeWidget::itemDoubleClicked, this, &TfrmPferde::oeffneHistorienEintrag);
    auto* knoepfe = new QVBoxLayout;
    auto* btnHufNeu = knopf(seite, "btnHufNeu", _("neu"), _("Neues Hufprotokoll ..."));
    connect(btnHufNeu, &QToolButton::clicked, this, &TfrmPferde::neuesHufprotokoll);
    knoepfe->addWidget(btnHufNeu);
    auto* btnHufMinus = knopf(seite, "btnHufMinus", QStringLiteral("-"), _("Hufprotokoll löschen"));
    connect(btnHufMinus, &QToolButton::clicked, this, &TfrmPferde::hufprotokollMinus);
    connect(new QShortcut(QKeySequence::Delete, lstvBeschlag, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, &TfrmPferde::hufprotokollMinus);
    knoepfe->addWidget(btnHufMinus);
    auto* btnHufDrucken = knopf(seite, "btnHufDrucken", _("Drucken"), _("Hufprotokoll / -liste ausdrucken"));
    // The list form of the hoof protocols comes with the list forms.
    connect(btnHufDrucken, &QToolButton::clicked, this, [this] { druckeFormular(17); });
    knoepfe->addWidget(btnHufDrucken);
    knoepfe->addSpacing(8);
    // The horse's appointments: the planner, and a new shoeing appointment
    // for the horse in the planner's appointment dialog.
    auto* planer = knopf(seite, "btnTerminplaner", _("Terminplaner"), _("Terminplaner öffnen"));
    auto* beschlag = knopf(seite, "btnBeschlagstermin", _("Beschlagstermin"), _("Neuer Beschlagstermin für dieses Pferd ..."));
    connect(planer, &QToolButton::clicked, this, [] { oeffneArbeitsfenster(kFensterTerminplaner); });
    connect(beschlag, &QToolButton::clicked, this, [this] {
        // The appointment command runs only while a horse is current.
        if (nAktPferd > 0)
            fuehreBefehlAus(QStringLiteral("beschlagsTermin"), TKontext{TKontextArt::Pferd, nAktPferd}.text());
    });
    knoepfe->addWidget(planer);
    knoepfe->addWidget(beschlag);
    knoepfe->addStretch(1);
    auto* layout = new QHBoxLayout(seite);
    layout->addWidget(lstvBeschlag, 1);
    layout->addLayout(knoepfe);
    return seite;
}

QWidget* TfrmPferde::baueSeiteStellungen()
{
    auto* seite = benannt(new QWidget(this), "tabStellungen");
    // Builds one column for a side. The "..." button and a double click on the picture both open
    // the chooser, and the picture's context menu deletes the stance. The picture and caption go
    // into imgVorne/lblVorne or imgHinten/lblHinten.
    const auto spalte = [&](bool vorne) {
        auto* bild = new TStellungsBild(seite);
        bild->setObjectName(vorne ? QStringLiteral("imgVorne") : QStringLiteral("imgHinten"));
        auto* text = new QLabel(seite);
        text->setObjectName(vorne ? QStringLiteral("lblVorne") : QStringLiteral("lblHinten"));
        text->setAlignment(Qt::AlignHCenter);
        auto* wahl = knopf(seite, vorne ? "btnVorne" : "btnHinten", QStringLiteral("..."));
        connect(wahl, &QToolButton::clicked, this, [this, vorne] { waehleStellung(vorne); });
        connect(bild, &TStellungsBild::doppelGeklickt, this, [this, vorne] { waehleStellung(vorne); });
        bild->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* loeschen = new QAction(_("löschen"), bild);
        connect(loeschen, &QAction::triggered, this, [this, vorne] { loescheStellung(vorne); });
        bild->addAction(loeschen);
        auto* box = new QVBoxLayout;
        auto* titel = new QLabel(vorne ? _("vorne") : _("hinten"), seite);
        titel->setAlignment(Qt::AlignHCenter);
        box->addWidget(titel);
        box->addWidget(bild, 0, Qt::AlignHCenter);
        box->addWidget(text);
        box->addWidget(wahl, 0, Qt::AlignHCenter);
        (vorne ? imgVorne : imgHinten) = bild;
        (vorne ? lblVorne : lblHinten) = text;
        return box;
    };
    auto* layout = new QHBoxLayout(seite);
    layout->addStretch(1);
    layout->addLayout(spalte(true));
    layout->addSpacing(skaliere(40));
    layout->addLayout(spalte(false));
    layout->addStretch(1);
    return seite;
}

QWidget* TfrmPferde::baueSeiteNotizen()
{
    auto* seite = benannt(new QWidget(this), "tabNotizen");
    grdNotizen = benannt(new QTableWidget(seite), "grdNotizen");
    richteNotizGitterEin(grdNotizen);
    // The note buttons start disabled; m_notizKnoepfe keeps them together so they can be enabled
    // later.
    auto* btnNeu = knopf(seite, "btnNeuNotiz", _("neu"), _("Neue Notiz anlegen"), false);
    auto* btnEdit = knopf(seite, "btnEditNotiz", QStringLiteral("+"), _("Vorhandene Notiz ändern"), false);
    auto* btnDel = knopf(seite, "btnDelNotiz", QStringLiteral("-"), _("Notiz löschen"), false);
    m_notizKnoepfe = {btnNeu, btnEdit, btnDel};
    auto* knoepfe = new QVBoxLayout;
    for (QToolButton* k : std::as_const(m_notizKnoepfe)) knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    // Evaluated at each click: the current horse while a record exists, otherwise 0.
    const auto pferd = [this] { return bDatensatzVorhanden ? nAktPferd : 0; };
    connect(btnNeu, &QToolButton::clicked, this, [this, pferd] {
        neueNotizImGitter(grdNotizen, QLatin1String(sNotizPferd), pferd(), neueNotizTitelPferd(*DBase, pferd()));
    });
    const auto bearbeite = [this, pferd] {
        // Editing works on the grid's selected note with the horse's title; the double click on a
        // cell leads here too.
        bearbeiteNotizImGitter(grdNotizen, QLatin1String(sNotizPferd), pferd(), notizTitel("Pferd"));
    };
    connect(btnEdit, &QToolButton::clicked, this, bearbeite);
    connect(grdNotizen, &QTableWidget::cellDoubleClicked, this, bearbeite);
    connect(btnDel, &QToolButton::clicked, this,
            [this, pferd] { loescheNotizImGitter(grdNotizen, QLatin1String(sNotizPferd), pferd()); });
    auto* layout = new QHBoxLayout(seite);
    layout->addWidget(grdNotizen, 1);
    layout->addLayout(knoepfe);
    return seite;
}

QWidget* TfrmPferde::baueSeiteFotos()
{
    // The photo page is a widget of its own, and the window keeps it as m_fotoSeite.
    m_fotoSeite = new TPferdFotoSeite(this);
    return m_fotoSeite;
}

QWidget* TfrmPferde::baueSeiteZuTun()
{
    auto* seite = benannt(new QWidget(this), "tabZuTun");
    // The window title is the caption the hidden tab gets in baueDetail.
    seite->setWindowTitle(_("zu tun"));
    Memo1 = benannt(new QPlainTextEdit(seite), "Memo1");
    Memo1->setToolTip(_("zu tun (beim nächsten Termin)"));
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(Memo1);
    layout->addWidget(knopf(seite, "btnMemoLoeschen", _("Löschen"), {}, false));
    return seite;
}

QWidget* TfrmPferde::baueSeiteStall()
{
    auto* seite = benannt(new QWidget(this), "tabStall");
    seite->setWindowTitle(_("Stall"));
    auto* raster = new QGridLayout(seite);
    int z = 0;
    const auto feld = [&](QLineEdit*& edit, const char* name, const QString& text) {
        edit = benannt(new QLineEdit(seite), name);
        raster->addWidget(new QLabel(text, seite), z, 0);
        raster->addWidget(edit, z++, 1);
    };
    feld(editVersNr, "editVersNr", _("Versicherungs-Nr."));
    feld(editLebensNr, "editLebensNr", _("Lebens-Nr."));
    feld(editSchrankNr, "editSchrankNr", _("Schrank-Nr."));
    feld(editHalsbandNr, "editHalsbandNr", _("Halsband-Nr."));
    feld(editEinstVertrag, "editEinstVertrag", _("Einstellvertrag"));
    feld(editBerittVertrag, "editBerittVertrag", _("Berittvertrag"));
    feld(editKoppelVertrag, "editKoppelVertrag", _("Koppelvertrag"));
    auto* btnAuto = benannt(new QPushButton(QStringLiteral("<< ") + _("Auto"), seite), "btnAuto");
    btnAuto->setAutoDefault(false);
    connect(btnAuto, &QPushButton::clicked, this, &TfrmPferde::btnAutoClick);
    // With seven fields z is 7, so the button sits in row 4, column 2, beside the Einstellvertrag
    // field.
    raster->addWidget(btnAuto, z - 3, 2);
    return seite;
}

QWidget* TfrmPferde::baueSeitePedigree()
{
    auto* seite = benannt(new QWidget(this), "tabPedigree");
    seite->setWindowTitle(_("Pedigree"));
    return seite;
}

QWidget* TfrmPferde::baueSeiteDienstleistungen()
{
    auto* seite = benannt(new QWidget(this), "tabDienstleistungen");
    seite->setWindowTitle(_("Dienstleistungen"));
    sgPP = benannt(new QTableWidget(seite), "sgPP");
    cmbPP = benannt(new QComboBox(seite), "cmbPP");
    const TPferdProgramm programm;
    // Row 0 holds the column titles, and the names run down column 1 from row 1 of the seven rows.
    sgPP->setRowCount(7);
    sgPP->setColumnCount(int(programm.spaltenTitel.size()));
    sgPP->verticalHeader()->hide();
    sgPP->horizontalHeader()->hide();
    for (int i = 0; i < int(programm.namen.size()); ++i)
        sgPP->setItem(i + 1, 1, new QTableWidgetItem(programm.namen[size_t(i)]));
    for (int s = 0; s < int(programm.spaltenTitel.size()); ++s) {
        sgPP->setItem(0, s, new QTableWidgetItem(programm.spaltenTitel[size_t(s)]));
        const int breite = programm.spaltenBreiten[size_t(s)];
        // A negative width hides the column; every other column gets its scaled width.
        sgPP->setColumnHidden(s, breite < 0);
        if (breite >= 0)
            sgPP->setColumnWidth(s, skaliere(breite));
    }
    for (const QString& zeit : programm.zeiten)
        cmbPP->addItem(zeit);
    // The combo only holds the times and is never shown here.
    cmbPP->hide();
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(sgPP);
    return seite;
}

void TfrmPferde::drucke()
{
    // Form 1 prints the horse list as shown.
    druckeFormular(1);
}

// The horse list as shown (form 1), or the hoof protocols of the current horse (17).
void TfrmPferde::druckeFormular(int formular)
{
    // druckTyp 1 and the current horse go with every form. listenAbfrage rebuilds the list SQL
    // when it is called, so a printed list follows the filter and sort in force at print time; its
    // int argument is ignored.
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 1;
    anfrage.formular = formular;
    anfrage.pferdId = nAktPferd;
    anfrage.listenAbfrage = [this](int) {
        const TSqlBedingung abfrage = baueListenSQL(false, 0);
        return TListenAbfrage{abfrage.sql, abfrage.parameter};
    };
    zeigeDruckDialog(anfrage, this);
}
