/*
 * Shows the phone numbers and e-mail addresses from three tables in one list and edits one entry
 * at a time. TfrmTelefonbuch builds a top row of search, sort and export controls, a list with its
 * own column texts, icons and banding, and a letter bar. fuelleListe loads the rows from
 * baueTelefonbuchSQL(filter()) and records the datenMelder stand. When data changes in besitzer,
 * mitarbeiter or lieferant, zeigeGespeichertenStand reloads only if that stand has moved, then
 * selects the same entry again by kind and id. A click, double click or Enter opens
 * TfrmTelefonAendern on the selected row; an accepted dialog triggers the same refresh.
 */
#include "ufrmTelefonbuch.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uDatenMelder.h"
#include "uFehlerMeldung.h"
#include "uFensterDatenFolge.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uIcons.h"
#include "uIni.h"
#include "uListenExport.h"
#include "uListenModell.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Window pointer that becomes null by itself once the window is destroyed.
QPointer<TfrmTelefonbuch> frmTelefonbuch;

namespace {

// Topic id handed to zeigeHilfethema by the help button.
constexpr int kHilfeThemaTelefonbuch = 88;
// Ini key under the window's objectName section: read in the constructor, written in
// speichereEinstellungen.
const QString sSchluesselSchrift = QStringLiteral("schriftgroesse");

// Clamps typ into 0..2, so typ 5 gives 2 and -1 gives 0; the result picks both the icon and the
// table that the id belongs to.
TTelefonArt artAus(const TDBTable& zeile)
{
    return TTelefonArt(std::clamp(zeile.feldAlsInt("typ"), 0, 2));
}

// Only the exact value 1 counts as deactivated; any other number is treated as live.
bool istDeaktiv(const TDBTable& zeile)
{
    return zeile.feldAlsInt("deaktiv") == 1;
}

}  // namespace

TfrmTelefonbuch::TfrmTelefonbuch(QWidget* parent)
    : TFormMasterDetail(parent, QStringLiteral("frmTelefonbuch"), sTabWort, QStringLiteral("name"))
{
    editSuche = benannt(new QLineEdit(this), "editSuche");
    editSuche->setClearButtonEnabled(true);
    cmbSortier = benannt(new QComboBox(this), "cmbSortier");
    // The item shows the translated word but stores the German word as data, so filter() passes
    // the same sort key in every language.
    for (const QString& wort : telefonbuchSortierungen())
        cmbSortier->addItem(_(wort), wort);
    btnSort = benannt(new QToolButton(this), "btnSort");
    btnSort->setText(QStringLiteral("A→Z"));
    chkAlle = benannt(new QCheckBox(_("Alle"), this), "chkAlle");
    chkAlle->setToolTip(_("Die Buchstaben springen zum ersten passenden Eintrag, statt die Liste zu filtern"));
    chkDeaktiv = benannt(new QCheckBox(_("deaktive zeigen"), this), "chkDeaktiv");
    auto* btnExport = benannt(new QToolButton(this), "btnExport");
    btnExport->setText(_("Export"));
    btnExport->setPopupMode(QToolButton::InstantPopup);
    // The lambda runs when an export is chosen, so the export holds the list as filled at that
    // moment.
    btnExport->setMenu(erzeugeExportMenue(btnExport, [this] { return exportListe(lstvTelefon, _("Telefonbuch")); }));
    auto* btnBrowser = benannt(new QToolButton(this), "btnBrowser");
    // Named as in the orders window; the caption stays short so the top row
    // fits a narrow work area.
    btnBrowser->setText(QStringLiteral("HTML"));
    btnBrowser->setToolTip(_("Liste im Browser zeigen"));
    // Builds the same export as the menu and opens it in the browser.
    connect(btnBrowser, &QToolButton::clicked, this,
            [this] { zeigeListeImBrowser(exportListe(lstvTelefon, _("Telefonbuch"))); });
    auto* btnKlein = benannt(new QToolButton(this), "btnKlein");
    auto* btnGross = benannt(new QToolButton(this), "btnGross");
    btnKlein->setText(QStringLiteral("A"));
    btnGross->setText(QStringLiteral("A"));
    // Both buttons read "A"; the big one is set 4 points larger and bold so the two sizes can be
    // told apart.
    QFont gross = btnGross->font();
    gross.setPointSize(gross.pointSize() + 4);
    gross.setBold(true);
    btnGross->setFont(gross);
    // 8 and 12 are the only sizes setzeSchriftgroesse keeps.
    connect(btnKlein, &QToolButton::clicked, this, [this] { setzeSchriftgroesse(8); });
    connect(btnGross, &QToolButton::clicked, this, [this] { setzeSchriftgroesse(12); });
    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    btnHilfe->setAutoDefault(false);
    // Just wide enough for "?" plus scaled padding.
    btnHilfe->setFixedWidth(btnHilfe->fontMetrics().horizontalAdvance(QStringLiteral("?")) + skaliere(24));
    // Hidden when hilfeInSprache reports no help for the current language.
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(kHilfeThemaTelefonbuch); });
    auto* btnSchliessen = benannt(new QPushButton(_("Schließen"), this), "btnSchliessen");
    btnSchliessen->setAutoDefault(false);
    connect(btnSchliessen, &QPushButton::clicked, this, [this] { schliesseFenster(); });

    lstvTelefon = benannt(new TListenAnsicht(this), "lstvTelefon");
    // Each column gives title, width, alignment, field key and an optional text function; Name
    // adds "(d) " for deactivated rows, Tabelle is built from typ and nstatus.
    lstvTelefon->setzeSpalten({{QStringLiteral("Name"), 150, Qt::AlignLeft, QStringLiteral("name"),
                                [](const TDBTable& z) {
                                    return (istDeaktiv(z) ? QStringLiteral("(d) ") : QString()) + z.feldAlsText("name");
                                }},
                               {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                               {QStringLiteral("Vorname"), 80, Qt::AlignLeft, QStringLiteral("vorname")},
                               {QStringLiteral("Tabelle"), 70, Qt::AlignLeft, QStringLiteral("typ"),
                                [](const TDBTable& z) { return telefonArtText(z.feldAlsInt("typ"), z.feldAlsInt("nstatus")); }},
                               {QStringLiteral("Telefon"), 95, Qt::AlignLeft, QStringLiteral("telefon")},
                               {QStringLiteral("Privat"), 95, Qt::AlignLeft, QStringLiteral("telefonprivat")},
                               {QStringLiteral("Mobil"), 95, Qt::AlignLeft, QStringLiteral("telefonhandy")},
                               {QStringLiteral("Fax"), 95, Qt::AlignLeft, QStringLiteral("fax")},
                               {QStringLiteral("Email"), 150, Qt::AlignLeft, QStringLiteral("email")}});
    // The order matters: indices 0 to 2 match the values of artAus, and index 3 is for deactivated
    // rows.
    lstvTelefon->modell()->setzeBilder({QIcon(ladeIcon(QStringLiteral("ADRESSE"))),
                                        QIcon(ladeIcon(QStringLiteral("MITARBEITER"))),
                                        QIcon(ladeIcon(QStringLiteral("LIEFERANT"))),
                                        QIcon(ladeIcon(QStringLiteral("BESITZER_DEAKT")))});
    // Deactivation wins over kind: a deactivated row of typ 1 gets icon 3.
    lstvTelefon->modell()->setzeBildRegel([](const TDBTable& z) { return istDeaktiv(z) ? 3 : int(artAus(z)); });
    // The first four cells (who it is) are banded darker than the numbers.
    lstvTelefon->modell()->setzeZellRegel([](const TDBTable& z, int zeile, int spalte, int rolle) {
        // Band group 0 covers columns 0 to 3 and group 1 the rest; the deactivated flag is passed
        // on as well.
        return listenBandFarbe(zeile, spalte < 4 ? 0 : 1, istDeaktiv(z), rolle);
    });

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(benannt(new QLabel(_("Suche"), this), "lblSuche"));
    kopf->addWidget(editSuche, 2);
    kopf->addWidget(benannt(new QLabel(_("Sortierung"), this), "lblSortierung"));
    kopf->addWidget(cmbSortier, 1);
    kopf->addWidget(btnSort);
    kopf->addWidget(chkAlle);
    kopf->addWidget(chkDeaktiv);
    kopf->addWidget(btnExport);
    kopf->addWidget(btnBrowser);
    kopf->addWidget(btnKlein);
    kopf->addWidget(btnGross);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->addLayout(kopf);
    layout->addWidget(lstvTelefon, 1);
    // With "Alle" ticked a letter moves to the first name beginning with it,
    // whatever the sort; otherwise it filters the sort column.
    QWidget* buchstaben = erzeugeBuchstabenLeiste();
    // Drops every connection from each letter button to this window, so a click reaches only
    // buchstabeGeklickt below.
    for (QToolButton* knopf : buchstaben->findChildren<QToolButton*>()) {
        knopf->disconnect(this);
        connect(knopf, &QToolButton::clicked, this, [this, knopf] { buchstabeGeklickt(knopf->text()); });
    }
    // Help and close sit beside the letters, as the other windows keep them
    // at the bottom right.
    auto* unten = new QHBoxLayout;
    unten->addWidget(buchstaben);
    unten->addStretch(1);
    unten->addWidget(btnHilfe);
    unten->addWidget(btnSchliessen);
    layout->addLayout(unten);

    // The first four columns open an entry with one click.
    setzeHauptliste(lstvTelefon, 4);
    // An entry has no detail view: the click or double click that would show
    // one opens the edit dialog.
    connect(lstvTelefon, &QAbstractItemView::clicked, this, [this] {
        // A single click opens the entry only while bKlickErsteSpalte is set; a double click
        // always opens it.
        if (bKlickErsteSpalte)
            oeffneEintrag();
    });
    connect(lstvTelefon, &QAbstractItemView::doubleClicked, this, &TfrmTelefonbuch::oeffneEintrag);
    // Hands the search field to the base form.
    setzeSuchfeld(editSuche);
    connect(cmbSortier, &QComboBox::currentIndexChanged, this, [this] { fuelleListe(); });
    connect(chkDeaktiv, &QCheckBox::toggled, this, [this] { fuelleListe(); });
    connect(btnSort, &QToolButton::clicked, this, [this] {
        // Toggles between 1 (ascending) and 0 (descending) and keeps the caption in step.
        nSortRichtung = nSortRichtung == 1 ? 0 : 1;
        btnSort->setText(nSortRichtung == 1 ? QStringLiteral("A→Z") : QStringLiteral("Z→A"));
        fuelleListe();
    });
    // Typing a search unticks Alle, so later letter clicks filter through the search text instead
    // of jumping.
    connect(editSuche, &QLineEdit::textEdited, this, [this] { chkAlle->setChecked(false); });
    // The window starts with letters jumping and with ascending order, which matches the "A→Z"
    // caption set above.
    chkAlle->setChecked(true);
    nSortRichtung = 1;
    TranslateProperties(this);
    const TIniDatei ini(sIniDatei);
    // Falls back to 8 when the key is missing; any stored value other than 12 also ends up as 8.
    setzeSchriftgroesse(ini.liesInt(objectName(), sSchluesselSchrift, 8));
    resize(skaliere(730), skaliere(346));
    fuelleListe();
    // Subscribes to writes in the three source tables; each write runs the stand check.
    folgeDatenImFenster(this, {QStringLiteral("besitzer"), QStringLiteral("mitarbeiter"), QStringLiteral("lieferant")},
                        [this] { zeigeGespeichertenStand(); });
}

TTelefonbuchFilter TfrmTelefonbuch::filter() const
{
    TTelefonbuchFilter f;
    // The search text is taken from the base's sBuchstabenFilter, not read from editSuche.
    f.suchtext = sBuchstabenFilter;
    f.sortierung = cmbSortier->currentData().toString();
    f.aufsteigend = nSortRichtung == 1;
    f.deaktiveZeigen = chkDeaktiv->isChecked();
    return f;
}

void TfrmTelefonbuch::fuelleListe()
{
    const TSqlBedingung abfrage = baueTelefonbuchSQL(filter());
    lstvTelefon->lade(abfrage.sql, abfrage.parameter);
    // Recorded after the load, so a later notification with the same stand skips the reload.
    m_stand = datenMelder().stand();
    zeigeAnzahlEintraege();
    // On an empty result nothing is selected, and oeffneEintrag then does nothing.
    if (lstvTelefon->anzahl() > 0)
        lstvTelefon->waehleZeile(0);
    gibListeDenFokus(lstvTelefon);
}

void TfrmTelefonbuch::zeigeAnzahlEintraege()
{
    // For example, 42 rows give "Telefonbuch < 42 > Einträge angezeigt" before translation.
    setWindowTitle(_("Telefonbuch") + QLatin1Char(' ') +
                   formatiere(_("< %d > %s angezeigt"), {lstvTelefon->anzahl(), _("Einträge")}));
}

void TfrmTelefonbuch::zeigeGespeichertenStand()
{
    // No write since the last load: list and selection stay as they are.
    if (datenMelder().stand() == m_stand)
        return;
    // Kind and id are read before ladeNeu, so the selection is restored by value and not by row
    // position.
    const TDBTable* z = gewaehlterEintrag();
    const TTelefonArt art = z ? artAus(*z) : TTelefonArt::Kunde;
    // -1 when nothing was selected; no row is selected again afterwards.
    const int id = z ? z->feldAlsInt("id") : -1;
    lstvTelefon->ladeNeu();
    m_stand = datenMelder().stand();
    zeigeAnzahlEintraege();
    // The ids of the three tables overlap: the kind tells the entry.
    if (id >= 0)
        waehleEintrag(art, id);
}

void TfrmTelefonbuch::buchstabeGeklickt(const QString& buchstaben)
{
    // Without Alle the letters become a search text through buchstabenFilterText.
    if (!chkAlle->isChecked()) {
        editSuche->setText(buchstabenFilterText(buchstaben));
        gibListeDenFokus(lstvTelefon);
        return;
    }
    TListenModell* modell = lstvTelefon->modell();
    for (int i = 0; i < modell->anzahlDatenzeilen(); ++i) {
        // Compares against the raw name field, so the "(d) " prefix shown for deactivated rows
        // plays no part.
        const QString erstes = modell->zeile(i)->feldAlsText("name").left(1).toUpper();
        // Only the first two characters of the label count: "AB" matches names starting with A or
        // B, and the first match in the current sort order wins; empty names are skipped, and with
        // no match the selection stays.
        if (!erstes.isEmpty() && buchstaben.left(2).toUpper().contains(erstes)) {
            lstvTelefon->waehleZeile(i);
            return;
        }
    }
}

bool TfrmTelefonbuch::tasteGedrueckt(QKeyEvent* taste)
{
    // Return and Enter are consumed here; every other key goes to the base form.
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        oeffneEintrag();
        return true;
    }
    return TFormMasterDetail::tasteGedrueckt(taste);
}

void TfrmTelefonbuch::ansichtGewechselt()
{
    // The phone book has no detail of its own: an entry opens in its dialog.
    nAnsicht = 1;
}

void TfrmTelefonbuch::oeffneEintrag()
{
    const TDBTable* z = gewaehlterEintrag();
    if (!z)
        return;
    // The kind is needed along with the id, because ids repeat across the three tables.
    const TTelefonArt art = artAus(*z);
    const int id = z->feldAlsInt("id");
    TfrmTelefonAendern dialog(art, id, this);
    // Modal; only an accepted dialog refreshes the list, and only if the stand has moved.
    if (dialog.exec() == QDialog::Accepted)
        zeigeGespeichertenStand();
}

const TDBTable* TfrmTelefonbuch::gewaehlterEintrag() const
{
    const int zeile = lstvTelefon->gewaehlteZeile();
    // The check covers both ends: -1 (no selection) and a row past the data rows both give
    // nullptr.
    return zeile >= 0 && zeile < lstvTelefon->modell()->anzahlDatenzeilen() ? lstvTelefon->modell()->zeile(zeile) : nullptr;
}

void TfrmTelefonbuch::waehleEintrag(TTelefonArt art, int id)
{
    TListenModell* modell = lstvTelefon->modell();
    for (int i = 0; i < modell->anzahlDatenzeilen(); ++i) {
        const TDBTable* z = modell->zeile(i);
        // Null rows are skipped; kind and id must both match. Without a match the selection stays.
        if (z && artAus(*z) == art && z->feldAlsInt("id") == id) {
            lstvTelefon->waehleZeile(i);
            return;
        }
    }
}

void TfrmTelefonbuch::setzeSchriftgroesse(int punkte)
{
    // Only 12 stays 12; any other value, such as 10 from an edited ini file, becomes 8.
    m_schrift = punkte == 12 ? 12 : 8;
    QFont schrift = lstvTelefon->font();
    schrift.setPointSize(m_schrift);
    lstvTelefon->setFont(schrift);
}

void TfrmTelefonbuch::speichereEinstellungen()
{
    // The base settings are written first; the font size then goes through its own ini object,
    // which is saved.
    TFormMasterDetail::speichereEinstellungen();
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(objectName(), sSchluesselSchrift, m_schrift);
    ini.speichere();
}

// ---- The edit dialog -------------------------------------------------------------------

TfrmTelefonAendern::TfrmTelefonAendern(TTelefonArt art, int id, QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmTelefonAendern"));
    setWindowTitle(_("Telefon / e-Mail ändern"));
    // Loads the record by kind and id; it is also kept as the previous state for the save.
    m_eintrag = ladeTelefonEintrag(*DBase, art, id);
    // Suppliers get different labels for the second name and for two of the phone rows.
    const bool lieferant = art == TTelefonArt::Lieferant;
    auto* editName = benannt(new QLineEdit(m_eintrag.name, this), "editName");
    auto* editZweit = benannt(new QLineEdit(m_eintrag.zweitname, this), "editVorname");
    // Name and second name are shown but cannot be edited here.
    for (QLineEdit* nurLesen : {editName, editZweit})
        nurLesen->setReadOnly(true);
    // Creates the edit straight into the member passed by reference, with a common minimum width.
    const auto feld = [this](QLineEdit*& edit, const QString& text, const char* name) {
        edit = benannt(new QLineEdit(text, this), name);
        edit->setMinimumWidth(skaliere(220));
    };
    feld(editTelefon, m_eintrag.telefon, "editTelefon");
    feld(editPrivat, m_eintrag.privat, "editPrivat");
    feld(editMobil, m_eintrag.mobil, "editMobil");
    feld(editFax, m_eintrag.fax, "editFax");
    feld(editEmail, m_eintrag.email, "editEmail");
    feld(editEmail2, m_eintrag.email2, "editEmail2");
    const auto mitMail = [this](QLineEdit* edit, const char* name) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(edit, 1);
        auto* knopf = benannt(new QPushButton(QStringLiteral("@"), this), name);
        knopf->setAutoDefault(false);
        // Checks the text that is in the field at the moment of the click.
        connect(knopf, &QPushButton::clicked, this, [edit] { pruefeEMail(edit->text(), {}, {}); });
        zeile->addWidget(knopf);
        return zeile;
    };
    auto* form = new QFormLayout;
    form->addRow(_("Name"), editName);
    form->addRow(lieferant ? _("Zusatz") : _("Vorname"), editZweit);
    form->addRow(_("Tel. tagsüber"), editTelefon);
    form->addRow(lieferant ? _("Tel. Ansprechpartner") : _("Tel. privat"), editPrivat);
    form->addRow(lieferant ? _("Mobil Ansprechpartner") : _("Tel. mobil"), editMobil);
    form->addRow(_("FAX"), editFax);
    form->addRow(_("e-Mail"), mitMail(editEmail, "btnEmail"));
    auto* mail2 = mitMail(editEmail2, "btnEmail2");
    form->addRow(_("e-Mail 2"), mail2);
    // Only customers have a second e-mail address.
    if (art != TTelefonArt::Kunde) {
        // The row is only hidden, so editEmail2 still exists and btnOKClick writes back its loaded
        // text.
        form->setRowVisible(mail2, false);
    }
    auto* knoepfe = new QDialogButtonBox(this);
    auto* btnOK = benannt(knoepfe->addButton(_("OK"), QDialogButtonBox::AcceptRole), "btnOK");
    auto* btnAbbruch = benannt(knoepfe->addButton(_("Abbruch"), QDialogButtonBox::RejectRole), "btnAbbruch");
    connect(btnOK, &QPushButton::clicked, this, &TfrmTelefonAendern::btnOKClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    auto* bild = new QLabel(this);
    bild->setPixmap(ladeIcon(QStringLiteral("TELEFONBUCH")));
    bild->setAlignment(Qt::AlignTop);
    layout->addWidget(bild);
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(form);
    rechts->addWidget(knoepfe);
    layout->addLayout(rechts, 1);
    installiereTastenVorschau(this);
    // Focus starts on the daytime phone, the first editable field.
    editTelefon->setFocus();
}

void TfrmTelefonAendern::btnOKClick()
{
    // m_eintrag stays what the dialog showed: only the fields changed since are written.
    TTelefonEintrag eintrag = m_eintrag;
    eintrag.telefon = editTelefon->text();
    eintrag.privat = editPrivat->text();
    eintrag.mobil = editMobil->text();
    eintrag.fax = editFax->text();
    eintrag.email = editEmail->text();
    eintrag.email2 = editEmail2->text();
    // On failure the dialog stays open with the inputs intact; it closes accepted only after a
    // successful write.
    if (fuehreAusMitFehlerMeldung([&] { speichereTelefonEintrag(*DBase, eintrag, m_eintrag); }))
        accept();
}
