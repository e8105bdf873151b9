/*
 * Runs the quick-entry dialog that records an owner, one or more horses and a stable in one save.
 * The owner fields come from m_kunde. The stable fields are typed or taken read-only from a chosen
 * stable. The horse fields show one page of m_seiten at a time, and the scroll bar and the +
 * button switch pages only after speichereSeite has stored the page shown. speichere checks the
 * shown age and date, gathers everything into a TSchnellEingabe and hands it to
 * speichereSchnelleingabe; on success it refreshes the address count and any open owner, stable
 * and horse lists. OK closes the dialog, OK >> clears it for the next entry, and OK + Rechnung
 * closes it and starts a new order for the owner.
 */
#include "ufrmQuick.h"

#include "besitzerU.h"
#include "pferdU.h"
#include "uAdressFelder.h"
#include "uAdressenAnzahl.h"
#include "stallU.h"
#include "uDatum.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uHilfe.h"
#include "uI.h"
#include "uIcons.h"
#include "uKontext.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "ufrmBesitzer.h"
#include "ufrmKalender.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Selects the entry whose item data equals wert and falls back to the first entry when none does.
// A page stored with rassenIndex -1 therefore shows entry 0.
void waehleNachDaten(QComboBox* combo, int wert)
{
    const int i = combo->findData(wert);
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

TfrmQuick::TfrmQuick(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmQuick"));
    baueOberflaeche();
    TranslateProperties(this);
    setWindowTitle(_("Schnelleingabe [ Besitzer, Pferd und Stall ]") + _(" *** Speichern mit [F8] - Abbrechen mit [F9]"));
    setWindowIcon(ladeIcon(QStringLiteral("BLITZ")));
    installiereTastenVorschau(this);
    // The status combo is filled from zpersonentypen before leereAlles resets the rest.
    fuelleFarbCombo(m_kunde.cmbStatus, nullptr, QStringLiteral("zpersonentypen"));
    // leereAlles also does the first setup: combos, one empty horse page and the required marks.
    leereAlles();
    zentriereFormular(this);
}

void TfrmQuick::baueOberflaeche()
{
    const auto beschriftung = [this](const char* name, const QString& text) {
        return benannt(new QLabel(text, this), name);
    };
    const auto zeile = [this](const char* name) { return benannt(new QLineEdit(this), name); };
    const auto auswahl = [this](const char* name, bool editierbar) {
        auto* c = benannt(new QComboBox(this), name);
        c->setEditable(editierbar);
        return c;
    };

    // Customer.
    auto* boxKunde = benannt(new QGroupBox(_("Einzahl", "Besitzer"), this), "gbBesitzer");
    auto* rk = new QGridLayout(boxKunde);
    m_lblName = beschriftung("lblName", QStringLiteral("* ") + _("Name / Vor-"));
    // m_kunde builds the owner fields into this grid, with m_lblName as the name label.
    m_kunde.baue(this, rk, m_lblName, false);

    // Horse pages.
    auto* boxPferd = benannt(new QGroupBox(_("Pferd"), this), "gbPferd");
    auto* rp = new QGridLayout(boxPferd);
    m_lblPferdName = beschriftung("lblPferdName", QStringLiteral("* ") + _("Name"));
    m_editPferdName = zeile("editPferdName");
    m_cmbRasse = auswahl("cmbRasse", false);
    auto* btnRasseNeu = benannt(new QPushButton(_("neu"), this), "btnRasseNeu");
    m_editAlter = zeile("editAlter");
    m_cmbRhythmus = auswahl("cmbRhythmus", false);
    auto* btnRhythmusNeu = benannt(new QPushButton(_("neu"), this), "btnRhythmusNeu");
    QWidget* datum = datumsFeld(this, m_editNaechster, m_btnDatum, "editNaechster", "btnDatum");
    m_sbSeiten = benannt(new QScrollBar(Qt::Vertical, this), "sbSeiten");
    m_lblSeite = beschriftung("lblSeite", QString());
    auto* btnPlus = benannt(new QPushButton(QStringLiteral("+"), this), "btnPlus");
    auto* btnMinus = benannt(new QPushButton(QStringLiteral("-"), this), "btnMinus");
    btnMinus->setEnabled(false);
    for (QPushButton* b : {btnPlus, btnMinus}) b->setMaximumWidth(32);
    int z = 0;
    rp->addWidget(m_lblPferdName, z, 0);
    rp->addWidget(m_editPferdName, z++, 1, 1, 2);
    rp->addWidget(beschriftung("lblRasse", _("Rasse")), z, 0);
    rp->addWidget(m_cmbRasse, z, 1);
    rp->addWidget(btnRasseNeu, z++, 2);
    rp->addWidget(beschriftung("lblAlter", _("Alter (Jahre)")), z, 0);
    rp->addWidget(m_editAlter, z++, 1);
    rp->addWidget(beschriftung("lblRhythmus", _("Beschlagsrhythmus")), z, 0);
    rp->addWidget(m_cmbRhythmus, z, 1);
    rp->addWidget(btnRhythmusNeu, z++, 2);
    rp->addWidget(beschriftung("lblNaechster", _("nächster Beschlag")), z, 0);
    rp->addWidget(datum, z++, 1, 1, 2);
    // The page scroll bar spans every field row in column 3.
    rp->addWidget(m_sbSeiten, 0, 3, z, 1);
    auto* seitenZeile = new QHBoxLayout;
    seitenZeile->addWidget(btnPlus);
    seitenZeile->addWidget(btnMinus);
    seitenZeile->addWidget(m_lblSeite);
    seitenZeile->addStretch();
    rp->addLayout(seitenZeile, z, 0, 1, 3);
    rp->setColumnStretch(1, 1);

    // Stable.
    auto* boxStall = benannt(new QGroupBox(_("Stall"), this), "gbStall");
    // A stable is stored only by a user who may keep the stables.
    boxStall->setEnabled(darf(TModul::Staelle));
    auto* rs = new QGridLayout(boxStall);
    m_editStallName = zeile("editStallName");
    auto* btnStall = benannt(new QPushButton(QStringLiteral("..."), this), "btnStall");
    btnStall->setMaximumWidth(32);
    m_editStallStrasse = zeile("editStallStrasse");
    m_editStallLand = zeile("editStallLand");
    m_editStallLand->setPlaceholderText(_("oder Bundesland, Kreis..."));
    m_editStallPLZ = zeile("editStallPLZ");
    // The stable postcode gets the same maximum width as the owner's.
    m_editStallPLZ->setMaximumWidth(m_kunde.editPLZ->maximumWidth());
    m_cmbStallOrt = auswahl("cmbStallOrt", true);
    m_cmbStallAnrede = auswahl("cmbStallAnrede", true);
    m_editAnsprechpartner = zeile("editAnsprechpartner");
    z = 0;
    rs->addWidget(beschriftung("lblStallName", _("Name")), z, 0);
    rs->addWidget(m_editStallName, z, 1, 1, 2);
    rs->addWidget(btnStall, z++, 3);
    rs->addWidget(beschriftung("lblStallStrasse", _("Straße")), z, 0);
    rs->addWidget(m_editStallStrasse, z++, 1, 1, 3);
    rs->addWidget(beschriftung("lblStallLand", _("Land")), z, 0);
    rs->addWidget(m_editStallLand, z++, 1, 1, 3);
    rs->addWidget(beschriftung("lblStallPLZOrt", _("PLZ / Ort")), z, 0);
    rs->addWidget(m_editStallPLZ, z, 1);
    rs->addWidget(m_cmbStallOrt, z++, 2, 1, 2);
    rs->addWidget(beschriftung("lblStallAnrede", _("Anrede")), z, 0);
    rs->addWidget(m_cmbStallAnrede, z++, 1, 1, 3);
    rs->addWidget(beschriftung("lblAnsprechpartner", _("Ansprechpartner")), z, 0);
    rs->addWidget(m_editAnsprechpartner, z++, 1, 1, 3);
    rs->setColumnStretch(2, 1);

    auto* btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    auto* btnWeiter = benannt(new QPushButton(_("OK >>"), this), "btnWeiter");
    auto* btnRechnung = benannt(new QPushButton(QStringLiteral("OK + ") + _("Rechnung"), this), "btnRechnung");
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    btnHilfe->setMaximumWidth(32);
    // Shown only when hilfeInSprache() is true.
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(22); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    for (QPushButton* b : {btnOK, btnWeiter, btnRechnung, btnAbbruch}) knoepfe->addWidget(b);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(boxPferd);
    rechts->addWidget(boxStall);
    auto* spalten = new QHBoxLayout;
    spalten->addWidget(boxKunde, 1);
    spalten->addLayout(rechts, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(spalten);
    haupt->addLayout(knoepfe);
    resize(900, 480);

    connect(m_kunde.editName, &QLineEdit::textChanged, this,
            [this] { zeigePflichtfeld(m_lblName, m_kunde.editName->text().trimmed().isEmpty()); });
    connect(m_editPferdName, &QLineEdit::textChanged, this,
            [this] { zeigePflichtfeld(m_lblPferdName, m_editPferdName->text().trimmed().isEmpty()); });
    // Leaving the name checks for an existing owner. Leaving the first name does so too, but only
    // when it is not empty.
    connect(m_kunde.editName, &QLineEdit::editingFinished, this, &TfrmQuick::pruefeDoppelt);
    connect(m_kunde.editVorname, &QLineEdit::editingFinished, this, [this] {
        if (!m_kunde.editVorname->text().isEmpty()) pruefeDoppelt();
    });
    vervollstaendigeGetippteAnrede(m_cmbStallAnrede);
    connect(m_editStallPLZ, &QLineEdit::editingFinished, this,
            [this] { fuelleOrtZurPLZ(m_editStallPLZ, m_cmbStallOrt, m_editStallLand); });
    connect(m_cmbRhythmus, &QComboBox::activated, this, &TfrmQuick::rhythmusGewaehlt);
    connect(btnRasseNeu, &QPushButton::clicked, this, [this] {
        // A positive id from the entry dialog reloads the breeds and selects the new one; 0 or
        // less changes nothing.
        const int nid = int(zeigeDialog(QStringLiteral("AllgEingabe.zpferderassen"), this));
        if (nid > 0) {
            fuelleRassenCombo(m_cmbRasse, -1);
            waehleNachDaten(m_cmbRasse, nid);
        }
    });
    connect(btnRhythmusNeu, &QPushButton::clicked, this, [this] {
        const int nid = int(zeigeDialog(QStringLiteral("AllgEingabe.zbeschlagsrhythmus"), this));
        if (nid > 0) {
            fuelleRhythmusCombo(m_cmbRhythmus);
            waehleNachDaten(m_cmbRhythmus, nid);
            // Choosing the new rhythm also recomputes the next shoeing date.
            rhythmusGewaehlt();
        }
    });
    connect(btnPlus, &QPushButton::clicked, this, &TfrmQuick::btnPlusClick);
    // Fires on user scrolling. The code's own changes to range and value are wrapped in
    // QSignalBlocker so they do not reach seiteGewechselt.
    connect(m_sbSeiten, &QScrollBar::valueChanged, this, &TfrmQuick::seiteGewechselt);
    connect(btnStall, &QPushButton::clicked, this, &TfrmQuick::btnStallClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmQuick::btnOKClick);
    connect(btnWeiter, &QPushButton::clicked, this, &TfrmQuick::btnWeiterClick);
    connect(btnRechnung, &QPushButton::clicked, this, &TfrmQuick::btnRechnungClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &TfrmQuick::reject);
    // The caption promises these keys.
    connect(new QShortcut(Qt::Key_F8, this), &QShortcut::activated, this, &TfrmQuick::btnOKClick);
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, this, &TfrmQuick::reject);
}

void TfrmQuick::leereAlles()
{
    // Clears the owner and stable texts for a fresh entry.
    for (QLineEdit* f : {m_kunde.editKundenNr, m_kunde.editName, m_kunde.editVorname, m_kunde.editStrasse, m_kunde.editLand, m_kunde.editPLZ, m_kunde.editTelefon,
                         m_kunde.editEmail, m_kunde.editDebitorNr, m_editStallName, m_editStallStrasse, m_editStallLand,
                         m_editStallPLZ, m_editAnsprechpartner})
        f->clear();
    fuelleAnreden(m_cmbStallAnrede);
    m_kunde.cmbOrt->clear();
    m_cmbStallOrt->clear();
    // No stable is chosen any more, and the stable fields are enabled again after a previous
    // stable choice disabled them.
    m_gewaehlterStall = 0;
    for (QWidget* f : std::initializer_list<QWidget*>{m_editStallName, m_editStallStrasse, m_editStallLand,
                                                      m_editStallPLZ, m_cmbStallOrt, m_cmbStallAnrede,
                                                      m_editAnsprechpartner})
        f->setEnabled(true);
    m_kunde.beginne();
    fuelleRassenCombo(m_cmbRasse, -1);
    fuelleRhythmusCombo(m_cmbRhythmus);
    // Back to a single empty horse page, shown as page 0.
    m_seiten = {recPferd{}};
    m_seite = 0;
    {
        // Blocked so that resetting range and value does not reach seiteGewechselt.
        const QSignalBlocker sperre(m_sbSeiten);
        m_sbSeiten->setRange(0, 0);
        m_sbSeiten->setValue(0);
    }
    m_sbSeiten->setEnabled(false);
    leerePferdSeite();
    zeigeSeitenText();
    zeigePflichtfeld(m_lblName, true);
}

void TfrmQuick::leerePferdSeite()
{
    m_editPferdName->clear();
    m_cmbRasse->setCurrentIndex(0);
    m_editAlter->clear();
    m_cmbRhythmus->setCurrentIndex(0);
    m_editNaechster->clear();
    zeigePflichtfeld(m_lblPferdName, true);
}

void TfrmQuick::speichereSeite()
{
    // Writes the shown fields into the current page; it must run before the fields are cleared or
    // refilled, or the page's typing is lost.
    recPferd& p = m_seiten[m_seite];
    p.name = m_editPferdName->text();
    // Item data of 0 or less becomes -1, and the breed text is kept only for a real breed.
    p.rassenIndex = m_cmbRasse->currentData().toInt() > 0 ? m_cmbRasse->currentData().toInt() : -1;
    p.rasse = p.rassenIndex > 0 ? m_cmbRasse->currentText() : QString();
    p.beschlagsrhythmus = m_cmbRhythmus->currentData().toInt() > 0 ? m_cmbRhythmus->currentData().toInt() : -1;
    // The rhythm text is looked up even when the id is -1.
    p.rhythmus = holeRhythmusText(*DBase, p.beschlagsrhythmus);
    // Age and date are read at the save, which reports a wrong one; here a
    // text that is no number or date is kept as empty.
    try {
        // An empty field gives -1 through value_or.
        p.alter = zahlAusFeld(m_editAlter).value_or(-1);
    } catch (const EConvertError&) {
        p.alter = -1;
    }
    try {
        const double t = tagAusFeld(m_editNaechster);
        // A day value of 0 or less is kept as -1, like no date.
        p.naechsterBeschlag = t > 0 ? t : -1;
    } catch (const EConvertError&) {
        p.naechsterBeschlag = -1;
    }
}

void TfrmQuick::ladeSeite(int seite)
{
    m_seite = seite;
    // at() is used, so the page index must lie inside m_seiten.
    const recPferd& p = m_seiten.at(seite);
    m_editPferdName->setText(p.name);
    waehleNachDaten(m_cmbRasse, p.rassenIndex);
    // An age of 0 or less shows as an empty field, so a stored -1 reads back as nothing typed.
    m_editAlter->setText(p.alter > 0 ? zahlZuText(p.alter) : QString());
    waehleNachDaten(m_cmbRhythmus, p.beschlagsrhythmus);
    m_editNaechster->setText(tagText(p.naechsterBeschlag));
    zeigeSeitenText();
}

void TfrmQuick::zeigeSeitenText()
{
    // Pages count from 1 on screen: the second of three pages reads "2 von 3".
    m_lblSeite->setText(formatiere(_("%d von %d"), {QString::number(m_seite + 1), QString::number(m_seiten.size())}));
}

void TfrmQuick::btnPlusClick()
{
    // The number of pages is capped at 255, and further clicks do nothing.
    if (m_seiten.size() >= 255) return;
    // The shown page is stored before the fields are cleared and the new empty page is appended.
    speichereSeite();
    leerePferdSeite();
    m_seiten.append(recPferd{});
    m_seite = int(m_seiten.size()) - 1;
    {
        const QSignalBlocker sperre(m_sbSeiten);
        // The range always ends at the last page. After the first click there are 2 pages, so
        // m_seite is 1 and the range is 0 to 1.
        m_sbSeiten->setRange(0, m_seite);
        m_sbSeiten->setValue(m_seite);
    }
    m_sbSeiten->setEnabled(true);
    zeigeSeitenText();
    m_editPferdName->setFocus();
}

void TfrmQuick::seiteGewechselt(int seite)
{
    // Ignores the page already shown and any index outside m_seiten.
    if (seite == m_seite || seite < 0 || seite >= m_seiten.size()) return;
    speichereSeite();
    leerePferdSeite();
    ladeSeite(seite);
}

void TfrmQuick::rhythmusGewaehlt()
{
    const int tage = holeRhythmusTage(*DBase, m_cmbRhythmus->currentData().toInt());
    // Only a positive rhythm length sets the date, counted from the working date; with 42 days the
    // field shows the working date plus 42 days.
    if (tage > 0) m_editNaechster->setText(datumZuText(datumPlusTage(tage, tdArbeitsdatum.datum)));
}

void TfrmQuick::btnStallClick()
{
    const int id = int(zeigeDialog(QStringLiteral("StallAuswahl"), this));
    // A cancelled choice (id 0 or less) keeps the stable fields as they are.
    if (id <= 0) return;
    const std::optional<TStallFelder> stall = ladeStall(*DBase, id);
    // If the chosen id loads no stable, the fields and m_gewaehlterStall stay as they are.
    if (!stall) return;
    // Goes to speichere as stallId.
    m_gewaehlterStall = id;
    m_editStallName->setText(stall->name);
    m_editStallStrasse->setText(stall->strasse);
    m_editStallPLZ->setText(stall->plz);
    m_cmbStallOrt->setEditText(stall->ort);
    m_editStallLand->setText(stall->land);
    m_cmbStallAnrede->setEditText(stall->anrede);
    m_editAnsprechpartner->setText(stall->ansprechpartner);
    // A chosen stable is taken as it is stored.
    for (QWidget* f : std::initializer_list<QWidget*>{m_editStallName, m_editStallStrasse, m_editStallLand,
                                                      m_editStallPLZ, m_cmbStallOrt, m_cmbStallAnrede,
                                                      m_editAnsprechpartner})
        f->setEnabled(false);
}

void TfrmQuick::pruefeDoppelt()
{
    // Without a name there is nothing to compare.
    if (!m_kunde.editName->text().trimmed().isEmpty())
        pruefeBesitzerDoppelt(*DBase, m_kunde.editName->text(), m_kunde.editVorname->text(), 0);
}

int TfrmQuick::speichere()
{
    TSchnellEingabe e;
    // A wrong age or date on the page shown is reported before anything is written.
    try {
        // The results are discarded; only the conversion errors matter here.
        zahlAusFeld(m_editAlter);
        tagAusFeld(m_editNaechster);
    } catch (const EConvertError& fehler) {
        zeigeFehler(fehler.meldung());
        return 0;
    }
    // Stores the shown page so that e.pferde holds it too.
    speichereSeite();
    e.kunde = m_kunde.felder();
    e.stallId = m_gewaehlterStall;
    e.stall.name = m_editStallName->text();
    e.stall.strasse = m_editStallStrasse->text();
    e.stall.land = m_editStallLand->text();
    e.stall.plz = m_editStallPLZ->text();
    e.stall.ort = m_cmbStallOrt->currentText();
    e.stall.anrede = m_cmbStallAnrede->currentText();
    e.stall.ansprechpartner = m_editAnsprechpartner->text();
    e.pferde = m_seiten;
    e.gezeigteSeite = m_seite;
    TSchnellGespeichert g;
    // An exception from the save is reported by fuehreAusMitFehlerMeldung, and 0 is returned.
    if (!fuehreAusMitFehlerMeldung([&] { g = speichereSchnelleingabe(e); })) return 0;
    // A besitzerId of 0 means nothing was stored; g.fehler tells why.
    if (g.besitzerId == 0) {
        zeigeInfo(g.fehler);
        return 0;
    }
    zeigeAdressenAnzahl(*DBase);
    // Of the stored horses, only the last id is passed on to the horses window.
    aktualisiereOffeneListen(g.besitzerId, g.stallId, g.pferdIds.isEmpty() ? 0 : g.pferdIds.last());
    return g.besitzerId;
}

void TfrmQuick::btnOKClick()
{
    // The dialog stays open when nothing was stored.
    if (speichere() > 0) accept();
}

void TfrmQuick::btnWeiterClick()
{
    if (speichere() == 0) return;
    // After a successful save the whole form resets and focus goes to the owner status for the
    // next entry.
    leereAlles();
    m_kunde.cmbStatus->setFocus();
}

void TfrmQuick::btnRechnungClick()
{
    const int id = speichere();
    if (id == 0) return;
    // The dialog closes before the new-order command runs for the stored owner.
    accept();
    fuehreBefehlAus(QStringLiteral("mnuNewAuftrag"), TKontext{TKontextArt::Besitzer, id}.text());
}

// Refreshes whichever owner, stable and horse windows are open around the new ids; an id of 0 or
// less is skipped.
void aktualisiereOffeneListen(int besitzerId, int stallId, int pferdId)
{
    // frmBesitzer is a QPointer, so a closed owner window reads as null here.
    if (frmBesitzer && besitzerId > 0) frmBesitzer->fuelleListeMit(besitzerId);
    // The stables and horses windows belong to the horses subsystem: they
    // are reached through the registry.
    const auto fuelle = [](const char* titel, int id) {
        if (id <= 0) return;
        if (TDatensatzFenster* fenster = offenesDatensatzFenster(titel))
            fenster->fuelleListeMit(id);
    };
    fuelle(kFensterStaelle, stallId);
    fuelle(kFensterPferde, pferdId);
}

int zeigeSchnelleingabe(QWidget* eltern)
{
    // The dialog lives on the stack and runs modally; the function returns 0 whatever the outcome.
    TfrmQuick dialog(eltern);
    dialog.exec();
    return 0;
}
