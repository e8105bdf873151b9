/*
 * Creates or changes a planner appointment of one of four kinds: single, series, shoeing (with
 * horse and customer), or appointment plus a new order (Vorgang). A stacked widget holds a start
 * page, where a new appointment's kind is chosen, and a field page whose group boxes waehleArt
 * shows or hides by kind and by whether an existing appointment is edited. The constructor fills
 * the shared lists and then either loads the stored appointment (zeigeTerminInfo) or sets defaults
 * from the planner state (zeigeNeu). While m_laedt is set, the handlers that move end times or
 * clear series fields hold still, so stored values survive loading. Saving gathers the fields in
 * felder() and stores them, or builds the order in speichereVorgang, and nGespeichert tells
 * zeigeTerminDialog's caller 1 after saving and -1 after Abbrechen.
 */
#include "ufrmTerminNeu.h"
#include "uFeldHelfer.h"

#include "auftragNeuDialogU.h"
#include "auftragU.h"
#include "auftragsartU.h"
#include "pferdU.h"
#include "terminU.h"
#include "uDB.h"
#include "uDB_HelpWidgets.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uFuellenDatensaetze.h"
#include "uGespeicherteAuswahl.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uIni.h"
#include "uLinksKnopf.h"
#include "uListenModell.h"
#include "uDialogDienst.h"
#include "uPlanerLinks.h"
#include "uTerminListe.h"
#include "uTranslate.h"
#include "vorgangZuTerminU.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kEndeDesTages = 96;  // the extra "00:00" at the end of an end-time list

// Adds the first anzahl entries of aViertelstunden in order, so a combo's index i always stands
// for entry i. With mitTagesende, entry 0 is added once more at index kEndeDesTages (a 97th item),
// which zeitText and aktualisiereDauer read as "24:00". The combo is editable so other times can
// be typed; anzahl must not exceed the size of aViertelstunden.
void fuelleZeiten(QComboBox* combo, int anzahl, bool mitTagesende)
{
    combo->setEditable(true);
    for (int i = 0; i < anzahl; ++i)
        combo->addItem(aViertelstunden[std::size_t(i)]);
    if (mitTagesende)
        combo->addItem(aViertelstunden[0]);
}

// Shows a time text: the matching entry, else the text as typed.
void setzeZeit(QComboBox* combo, const QString& text, bool tagesende = false)
{
    // "24:00" matches no entry text, so for end-time combos it selects the extra last entry; the
    // count check keeps combos filled without it (count 96) on the plain path.
    if (tagesende && text == QLatin1String("24:00") && combo->count() > kEndeDesTages) {
        combo->setCurrentIndex(kEndeDesTages);
        return;
    }
    zeigeTextImFeld(combo, text);
}

QString zeitText(const QComboBox* combo)
{
    // Index 96 with the text still equal to entry 0 means the end-of-day entry was picked; picking
    // index 0 with the same text instead goes through normalisiereUhrzeit as a normal time.
    if (combo->currentIndex() == kEndeDesTages && combo->currentText() == aViertelstunden[0])
        return QStringLiteral("24:00");
    // A typed time that normalisiereUhrzeit rejects raises EConvertError, which leaves felder()
    // and reaches speichereTermin's handler instead of saving.
    bool gueltig = true;
    const QString text = normalisiereUhrzeit(combo->currentText(), gueltig);
    if (!gueltig)
        throw EConvertError(keineGueltigeUhrzeitMeldung(combo->currentText()));
    return text;
}

int datenWert(const QComboBox* combo)
{
    // -1 when nothing is chosen, else the item's data as int; an item without data gives 0, as
    // QVariant::toInt does.
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

void waehle(QComboBox* combo, int wert)
{
    // findData gives -1 for a value not in the list, and setCurrentIndex(-1) then clears the
    // choice instead of keeping the old one.
    const int i = combo->findData(wert);
    combo->setCurrentIndex(i);
}

// A plain text field for a date, parsed later by tagAusFeld, with its width kept between 95 and
// 110 pixels.
QLineEdit* datumEdit(QWidget* eltern, const char* name)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(95);
    e->setMaximumWidth(110);
    return e;
}

} // namespace

// bAendern 1 edits the appointment nTerminID, 0 creates one; art is the kind, startTaste the key
// typed in the planner, and zustand the planner state used for the default day and series start.
TfrmTerminNeu::TfrmTerminNeu(int aendern, int terminId, QWidget* parent, const QString& startTaste,
                             const TPlanerZustand& zustand, int art)
    : TDialogFenster(parent), bAendern(aendern), nTerminID(terminId), m_startTaste(startTaste), m_zustand(zustand)
{
    setObjectName(QStringLiteral("frmTerminNeu"));
    setWindowTitle(_("Neuer Termin"));
    // m_art is stored before zeigeNeu or zeigeTerminInfo run below, since both read it.
    m_art = art;
    auto* layout = new QVBoxLayout(this);
    seiten = benannt(new QStackedWidget(this), "seiten");
    seiten->addWidget(baueStartseite());
    seiten->addWidget(baueFelder());
    layout->addWidget(seiten, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    // The help button shows only where hilfeInSprache allows it and opens help topic 10.
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(10); });
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    btnSpeichern = benannt(new QPushButton(_("Speichern"), this), "btnSpeichern");
    btnSpeichern->setToolTip(_("Termin speichern"));
    btnSpeichern->setDefault(true);
    btnAbbrechen = benannt(new QPushButton(_("Abbrechen"), this), "btnAbbrechen");
    btnAbbrechen->setToolTip(_("Änderungen verwerfen"));
    knoepfe->addWidget(btnSpeichern);
    knoepfe->addWidget(btnAbbrechen);
    layout->addLayout(knoepfe);
    connect(btnSpeichern, &QPushButton::clicked, this, &TfrmTerminNeu::speichereTermin);
    // Cancelling reports -1 through nGespeichert, which zeigeTerminDialog returns to its caller.
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] {
        nGespeichert = -1;
        reject();
    });
    installiereTastenVorschau(this);

    // Filling the lists goes through the error wrapper, so a database failure shows a message and
    // the dialog still opens with empty lists.
    fuehreAusMitFehlerMeldung([&] { fuelleListen(); });
    // Only the value 1 loads a stored appointment; any other value takes the defaults for a new
    // one.
    if (bAendern == 1) {
        setWindowTitle(_("Termin Ändern"));
        zeigeTerminInfo();
    } else {
        zeigeNeu();
    }
    // From here on a change of begin time moves the end time and a series type clears its fields;
    // before this, loading set them directly.
    m_laedt = false;
    resize(760, 520);
}

QWidget* TfrmTerminNeu::baueStartseite()
{
    auto* seite = new QWidget(this);
    auto* l = new QVBoxLayout(seite);
    // The question is HTML-escaped before it is set in bold, so translated text cannot break the
    // markup.
    auto* frage = new QLabel(QStringLiteral("<b>%1</b>").arg(_("Was für einen Termin möchten Sie anlegen?").toHtmlEscaped()), seite);
    l->addWidget(frage);
    // Each kind button is a TLinksKnopf with a theme icon; art is captured by value because the
    // click runs after this lambda has returned.
    auto knopf = [&](const char* name, const QString& text, const char* icon, int art) {
        auto* b = benannt(new TLinksKnopf(QIcon::fromTheme(QLatin1String(icon)), text, 12, seite), name);
        b->setMinimumHeight(44);
        connect(b, &QPushButton::clicked, this, [this, art] { waehleArt(art); });
        l->addWidget(b);
        return b;
    };
    btnEinmalig = knopf("btnEinmalig", _("Einmaliger Termin"), "appointment-new", nArtEinzel);
    btnSerie = knopf("btnSerie", _("Serien - Termin"), "view-calendar-week", nArtSerie);
    btnBeschlag = knopf("btnBeschlag", _("Beschlags - Termin"), "view-calendar-day", nArtBeschlag);
    btnVorgang = knopf("btnVorgang", _("Termin + Vorgang"), "document-new", nArtVorgang);
    l->addWidget(new QLabel(_("Klicken Sie einen der Termintypen an"), seite));
    l->addStretch();
    return seite;
}

QWidget* TfrmTerminNeu::baueFelder()
{
    auto* seite = new QWidget(this);
    auto* haupt = new QHBoxLayout(seite);
    auto* links = new QVBoxLayout;
    auto* oben = new QGridLayout;
    lblMitarbeiter = new QLabel(_("Termin für"), seite);
    cmbMitarbeiter = benannt(new QComboBox(seite), "cmbMitarbeiter");
    cmbKategorie = benannt(new THtmlComboBox(seite), "cmbKategorie");
    oben->addWidget(lblMitarbeiter, 0, 0);
    oben->addWidget(cmbMitarbeiter, 0, 1);
    oben->addWidget(new QLabel(_("Kategorie"), seite), 0, 2);
    oben->addWidget(cmbKategorie, 0, 3);
    lblBetreff = benannt(new QLabel(_("Betreff"), seite), "lblBetreff");
    // A QLabel paints no background by itself; setzeBetreffFarbe's yellow Window colour only shows
    // with auto-fill on.
    lblBetreff->setAutoFillBackground(true);
    editBetreff = benannt(new QLineEdit(seite), "editBetreff");
    // Shown instead of editBetreff when a stored subject contains links (zeigeTerminInfo); clicked
    // links go to oeffneLink.
    lblBetreffHtml = benannt(new QLabel(seite), "lblBetreffHtml");
    lblBetreffHtml->setTextInteractionFlags(Qt::TextBrowserInteraction);
    lblBetreffHtml->setVisible(false);
    connect(lblBetreffHtml, &QLabel::linkActivated, this, &TfrmTerminNeu::oeffneLink);
    // Recolouring on each change removes the empty-subject warning as soon as text is typed.
    connect(editBetreff, &QLineEdit::textChanged, this, &TfrmTerminNeu::setzeBetreffFarbe);
    oben->addWidget(lblBetreff, 1, 0);
    oben->addWidget(editBetreff, 1, 1, 1, 3);
    oben->addWidget(lblBetreffHtml, 2, 1, 1, 3);
    editOrt = benannt(new QLineEdit(seite), "editOrt");
    // The object name is needed: waehleArt finds this label by "lblOrt" to show or hide it with
    // the subject and place fields.
    auto* lblOrt = benannt(new QLabel(_("Termin", "Ort"), seite), "lblOrt");
    oben->addWidget(lblOrt, 3, 0);
    oben->addWidget(editOrt, 3, 1, 1, 3);
    links->addLayout(oben);
    lblVergangenheit = benannt(new QLabel(QStringLiteral("⚠ ") + _("Dieser Termin liegt in der Vergangenheit!"), seite),
                               "lblVergangenheit");
    // Shown by zeigeNeu when the default start day lies in the past.
    lblVergangenheit->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    lblVergangenheit->setVisible(false);
    links->addWidget(lblVergangenheit);
    grpEinzel = baueEinzel();
    grpSerie = baueSerie();
    grpBeschlag = baueBeschlag();
    grpVorgang = baueVorgang();
    // Shown by the kind chosen; until then they would make the start page
    // as tall as all of them together.
    for (QGroupBox* g : {grpEinzel, grpSerie, grpBeschlag, grpVorgang}) {
        g->setVisible(false);
        links->addWidget(g);
    }
    memoBemerkung = benannt(new QPlainTextEdit(seite), "memoBemerkung");
    memoBemerkung->setPlaceholderText(_("Bemerkung"));
    links->addWidget(memoBemerkung, 1);
    // The fields take three parts of the width and the info box two.
    haupt->addLayout(links, 3);

    grpInfo = benannt(new QGroupBox(_("Infos / Aktionen"), seite), "grpInfo");
    auto* infoLayout = new QVBoxLayout(grpInfo);
    lblInfo = benannt(new QTextBrowser(grpInfo), "lblInfo");
    // With link opening off, a click does not navigate inside the browser; anchorClicked hands the
    // URL text to oeffneLink instead.
    lblInfo->setOpenLinks(false);
    connect(lblInfo, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { oeffneLink(url.toString()); });
    infoLayout->addWidget(lblInfo);
    // Made visible only by zeigeTerminInfo, so new appointments have no info column.
    grpInfo->setVisible(false);
    haupt->addWidget(grpInfo, 2);
    return seite;
}

QGroupBox* TfrmTerminNeu::baueEinzel()
{
    auto* g = benannt(new QGroupBox(_("Termin"), this), "grpEinzel");
    auto* l = new QGridLayout(g);
    editBeginnDatum = datumEdit(g, "editBeginnDatum");
    editEndeDatum = datumEdit(g, "editEndeDatum");
    cmbBeginnZeit = benannt(new QComboBox(g), "cmbBeginnZeit");
    cmbEndeZeit = benannt(new QComboBox(g), "cmbEndeZeit");
    // Begin times get the 96 plain entries; end times get the extra end-of-day entry at index 96.
    fuelleZeiten(cmbBeginnZeit, 96, false);
    fuelleZeiten(cmbEndeZeit, 96, true);
    chkGanztaegig = benannt(new QCheckBox(_("ganztägig"), g), "chkGanztaegig");
    // The label shows the working hours naktivvon to naktivbis, clamped into 0..95 so an
    // out-of-range setting still indexes inside the list.
    chkArbeitstag = benannt(new QCheckBox(_("ganzer Arbeitstag") + QStringLiteral(" (") +
                                              aViertelstunden[std::size_t(std::clamp(naktivvon, 0, 95))] +
                                              QStringLiteral(" - ") +
                                              aViertelstunden[std::size_t(std::clamp(naktivbis, 0, 95))] + QLatin1Char(')'),
                                          g),
                            "chkArbeitstag");
    l->addWidget(new QLabel(_("Beginnt am/um"), g), 0, 0);
    l->addWidget(editBeginnDatum, 0, 1);
    l->addWidget(cmbBeginnZeit, 0, 2);
    l->addWidget(chkGanztaegig, 0, 3);
    l->addWidget(new QLabel(_("Endet am/um"), g), 1, 0);
    l->addWidget(editEndeDatum, 1, 1);
    l->addWidget(cmbEndeZeit, 1, 2);
    l->addWidget(chkArbeitstag, 1, 3);
    connect(cmbBeginnZeit, &QComboBox::currentIndexChanged, this, &TfrmTerminNeu::beginnZeitGeaendert);
    // All-day hides both time combos and resets them to entry 0; felder() then ignores the times.
    // It also unchecks the working-day box, whose toggled(false) handler returns at once, so the
    // two boxes exclude each other without a loop.
    connect(chkGanztaegig, &QCheckBox::toggled, this, [this](bool an) {
        cmbBeginnZeit->setVisible(!an);
        cmbEndeZeit->setVisible(!an);
        if (!an)
            return;
        setzeZeit(cmbBeginnZeit, aViertelstunden[0]);
        setzeZeit(cmbEndeZeit, aViertelstunden[0]);
        chkArbeitstag->setChecked(false);
    });
    // Working day sets the times to the clamped working hours and unchecks all-day, which shows
    // the time combos again; unchecking it changes nothing.
    connect(chkArbeitstag, &QCheckBox::toggled, this, [this](bool an) {
        if (!an)
            return;
        chkGanztaegig->setChecked(false);
        cmbBeginnZeit->setCurrentIndex(std::clamp(naktivvon, 0, 95));
        cmbEndeZeit->setCurrentIndex(std::clamp(naktivbis, 0, 95));
    });
    // An end date before the new begin date is replaced by the begin date, e.g. begin 12.03. and
    // end 10.03. gives end 12.03.; an unreadable date in either field leaves both as typed for
    // saving to report.
    connect(editBeginnDatum, &QLineEdit::editingFinished, this, [this] {
        try {
            if (tagAusFeld(editBeginnDatum) > tagAusFeld(editEndeDatum))
                editEndeDatum->setText(editBeginnDatum->text());
        } catch (const EConvertError&) {
        }
    });
    return g;
}

QGroupBox* TfrmTerminNeu::baueSerie()
{
    auto* g = benannt(new QGroupBox(_("Terminserie"), this), "grpSerie");
    auto* l = new QGridLayout(g);
    rbRhythmisch = benannt(new QRadioButton(_("rhythmisch"), g), "rbRhythmisch");
    cmbRhythmus = benannt(new QComboBox(g), "cmbRhythmus");
    editRhythmusTage = benannt(new QLineEdit(g), "editRhythmusTage");
    // Read-only: it shows the day count that holeRhythmusTage gives for the chosen rhythm.
    editRhythmusTage->setReadOnly(true);
    editRhythmusTage->setMaximumWidth(50);
    rbWoechentlich = benannt(new QRadioButton(_("wöchentlich"), g), "rbWoechentlich");
    cmbWochentag = benannt(new QComboBox(g), "cmbWochentag");
    // Weekday items carry 1..7 in list order, matching setCurrentIndex(wochentag - 1) below and
    // currentIndex() + 1 in felder().
    for (int i = 0; i < 7; ++i)
        cmbWochentag->addItem(aTagNamen[std::size_t(i)], i + 1);
    rbMonatlich = benannt(new QRadioButton(_("monatlich"), g), "rbMonatlich");
    cmbMonatstag = benannt(new QComboBox(g), "cmbMonatstag");
    for (int i = 1; i <= 31; ++i)
        cmbMonatstag->addItem(QStringLiteral("%1.").arg(i), i);
    rbJaehrlich = benannt(new QRadioButton(_("jährlich"), g), "rbJaehrlich");
    editJahrTag = benannt(new QLineEdit(g), "editJahrTag");
    editJahrTag->setMaximumWidth(40);
    cmbJahrMonat = benannt(new QComboBox(g), "cmbJahrMonat");
    for (int i = 0; i < 12; ++i)
        cmbJahrMonat->addItem(aMonatsNamen[std::size_t(i)], i + 1);
    editSerienStart = datumEdit(g, "editSerienStart");
    btnSerienStart = benannt(new QPushButton(QStringLiteral("..."), g), "btnSerienStart");
    btnSerienStart->setMaximumWidth(30);
    cmbSerieBeginn = benannt(new QComboBox(g), "cmbSerieBeginn");
    cmbSerieEnde = benannt(new QComboBox(g), "cmbSerieEnde");
    fuelleZeiten(cmbSerieBeginn, 96, false);
    fuelleZeiten(cmbSerieEnde, 96, true);
    editDauer = benannt(new QLineEdit(g), "editDauer");
    // Read-only: aktualisiereDauer writes the span between series begin and end.
    editDauer->setReadOnly(true);
    editDauer->setMaximumWidth(90);
    auto* rhythmus = new QHBoxLayout;
    rhythmus->addWidget(cmbRhythmus, 1);
    rhythmus->addWidget(editRhythmusTage);
    rhythmus->addWidget(new QLabel(_("Tage"), g));
    auto* jahr = new QHBoxLayout;
    jahr->addWidget(editJahrTag);
    jahr->addWidget(cmbJahrMonat, 1);
    auto* start = new QHBoxLayout;
    start->addWidget(editSerienStart);
    start->addWidget(btnSerienStart);
    start->addStretch();
    l->addWidget(rbRhythmisch, 0, 0);
    l->addLayout(rhythmus, 0, 1);
    l->addWidget(rbWoechentlich, 1, 0);
    l->addWidget(cmbWochentag, 1, 1);
    l->addWidget(rbMonatlich, 2, 0);
    l->addWidget(cmbMonatstag, 2, 1);
    l->addWidget(rbJaehrlich, 3, 0);
    l->addLayout(jahr, 3, 1);
    l->addWidget(new QLabel(_("ab"), g), 4, 0);
    l->addLayout(start, 4, 1);
    auto* zeiten = new QHBoxLayout;
    zeiten->addWidget(new QLabel(_("Beginn"), g));
    zeiten->addWidget(cmbSerieBeginn);
    zeiten->addWidget(new QLabel(_("Ende"), g));
    zeiten->addWidget(cmbSerieEnde);
    zeiten->addWidget(new QLabel(_("Dauer"), g));
    zeiten->addWidget(editDauer);
    zeiten->addStretch();
    l->addLayout(zeiten, 5, 0, 1, 2);
    // Each series radio button is tied to waehleSerienTyp with its type; typ = typ copies the
    // structured binding into the lambda, which runs long after this loop.
    const std::pair<QRadioButton*, int> typen[] = {{rbRhythmisch, nSerieRhythmisch}, {rbWoechentlich, nSerieWoechentlich},
                                                   {rbMonatlich, nSerieMonatlich}, {rbJaehrlich, nSerieJaehrlich}};
    for (const auto& [knopf, typ] : typen)
        beiUmschaltenAuf(knopf, [this, typ = typ] { waehleSerienTyp(typ); });
    connect(cmbRhythmus, &QComboBox::currentIndexChanged, this, [this] {
        // A count of 0 or less, such as for no rhythm (-1), leaves the day field empty.
        const int tage = holeRhythmusTage(*DBase, datenWert(cmbRhythmus));
        editRhythmusTage->setText(tage > 0 ? QString::number(tage) : QString());
    });
    connect(btnSerienStart, &QPushButton::clicked, this, [this] {
        // After a date is picked, the weekday, day of month and yearly day and month follow it, so
        // every series type starts from the same day; e.g. 14.06. gives day 14., 14 and the sixth
        // month. An empty or unreadable date (day number 0 or less, or an error) changes nothing.
        waehleDatumInsFeld(editSerienStart, this);
        try {
            const double tag = tagAusFeld(editSerienStart);
            if (tag <= 0)
                return;
            const QDate d = datumAusTagesnummer(tag);
            cmbWochentag->setCurrentIndex(wochentag(tag) - 1);
            cmbMonatstag->setCurrentIndex(d.day() - 1);
            editJahrTag->setText(QString::number(d.day()));
            cmbJahrMonat->setCurrentIndex(d.month() - 1);
        } catch (const EConvertError&) {
        }
    });
    // Only for a yearly series with a day typed: "day.month." is built from the field and the
    // month list, e.g. "3.3." for day 3 in March, and normalisiereDatum completes it into the
    // start date; an invalid day is ignored.
    auto jahresStart = [this] {
        if (!rbJaehrlich->isChecked() || editJahrTag->text().trimmed().isEmpty())
            return;
        try {
            editSerienStart->setText(normalisiereDatum(editJahrTag->text().trimmed() + QLatin1Char('.') +
                                                       QString::number(cmbJahrMonat->currentIndex() + 1) + QLatin1Char('.')));
        } catch (const EConvertError&) {
        }
    };
    connect(editJahrTag, &QLineEdit::editingFinished, this, jahresStart);
    // activated fires only on a user's choice, so setting the month while loading or from
    // btnSerienStart does not rewrite the start date.
    connect(cmbJahrMonat, &QComboBox::activated, this, jahresStart);
    connect(cmbSerieBeginn, &QComboBox::currentIndexChanged, this, [this] {
        // An end not later than the new begin moves to one entry past it, capped at the last
        // entry; while loading, stored times stay as they are. E.g. begin 40 and end 38 give end
        // 41.
        if (!m_laedt && cmbSerieEnde->currentIndex() <= cmbSerieBeginn->currentIndex())
            cmbSerieEnde->setCurrentIndex(std::min(cmbSerieBeginn->currentIndex() + 1, cmbSerieEnde->count() - 1));
        aktualisiereDauer();
    });
    connect(cmbSerieEnde, &QComboBox::currentIndexChanged, this, &TfrmTerminNeu::aktualisiereDauer);
    return g;
}

QGroupBox* TfrmTerminNeu::baueBeschlag()
{
    auto* g = benannt(new QGroupBox(_("Wählen Sie ein Pferd für das Sie einen Beschlagstermin anlegen möchten"), this),
                      "grpBeschlag");
    auto* l = new QGridLayout(g);
    editBeschlagDatum = datumEdit(g, "editBeschlagDatum");
    cmbBeschlagZeit = benannt(new QComboBox(g), "cmbBeschlagZeit");
    // Shoeing times offer only the first 48 entries of aViertelstunden.
    fuelleZeiten(cmbBeschlagZeit, 48, false);
    cmbBeschlagPferd = benannt(new THtmlComboBox(g), "cmbBeschlagPferd");
    cmbBeschlagKunde = benannt(new THtmlComboBox(g), "cmbBeschlagKunde");
    btnBeschlagPferdNeu = neuerKnopf(g, "btnBeschlagPferdNeu", _("neu"), _("Neues Pferd..."));
    btnBeschlagKundeNeu = neuerKnopf(g, "btnBeschlagKundeNeu", _("neu"), _("Neuer Kunde..."));
    l->addWidget(new QLabel(_("Datum"), g), 0, 0);
    l->addWidget(editBeschlagDatum, 0, 1);
    l->addWidget(new QLabel(_("Uhr"), g), 0, 2);
    l->addWidget(cmbBeschlagZeit, 0, 3);
    l->addWidget(new QLabel(_("Pferd"), g), 1, 0);
    l->addWidget(cmbBeschlagPferd, 1, 1, 1, 3);
    l->addWidget(btnBeschlagPferdNeu, 1, 4);
    l->addWidget(new QLabel(_("Kunde"), g), 2, 0);
    l->addWidget(cmbBeschlagKunde, 2, 1, 1, 3);
    l->addWidget(btnBeschlagKundeNeu, 2, 4);
    // activated fires only on user choices, so refilling one combo from the other's handler does
    // not start the handlers again.
    connect(cmbBeschlagPferd, &QComboBox::activated, this, &TfrmTerminNeu::beschlagPferdGewaehlt);
    connect(cmbBeschlagKunde, &QComboBox::activated, this, &TfrmTerminNeu::beschlagKundeGewaehlt);
    connect(btnBeschlagPferdNeu, &QPushButton::clicked, this, &TfrmTerminNeu::neuesBeschlagPferd);
    connect(btnBeschlagKundeNeu, &QPushButton::clicked, this, &TfrmTerminNeu::neuerBeschlagKunde);
    return g;
}

QGroupBox* TfrmTerminNeu::baueVorgang()
{
    auto* g = benannt(new QGroupBox(_("Termin + Vorgang"), this), "grpVorgang");
    auto* l = new QGridLayout(g);
    editVorgangDatum = datumEdit(g, "editVorgangDatum");
    cmbVorgangZeit = benannt(new QComboBox(g), "cmbVorgangZeit");
    fuelleZeiten(cmbVorgangZeit, 48, false);
    cmbAuftragstyp = benannt(new QComboBox(g), "cmbAuftragstyp");
    cmbVorgangKunde = benannt(new THtmlComboBox(g), "cmbVorgangKunde");
    cmbVorgangPferd = benannt(new THtmlComboBox(g), "cmbVorgangPferd");
    cmbVorgangMitarbeiter = benannt(new QComboBox(g), "cmbVorgangMitarbeiter");
    cmbPreisstufe = benannt(new QComboBox(g), "cmbPreisstufe");
    for (int i = 1; i <= 5; ++i)
        cmbPreisstufe->addItem(QString::number(i), i);
    cmbZahlungsart = benannt(new QComboBox(g), "cmbZahlungsart");
    chkProfil = benannt(new QCheckBox(_("aus Profil füllen"), g), "chkProfil");
    lstKundenPferde = benannt(new TListenAnsicht(g), "lstKundenPferde");
    lstVorgangPferde = benannt(new QTreeWidget(g), "lstVorgangPferde");
    // Column 1 (hidden) holds the horse id and column 2 the date; speichereVorgang reads the name,
    // id and date back from columns 0, 1 and 2.
    lstVorgangPferde->setHeaderLabels({_("Name"), QStringLiteral("ID"), _("Termin")});
    lstVorgangPferde->setColumnHidden(1, true);
    lstVorgangPferde->setRootIsDecorated(false);
    btnPferdHinzu = benannt(new QPushButton(QStringLiteral("<-"), g), "btnPferdHinzu");
    btnVorgangKundeNeu = neuerKnopf(g, "btnVorgangKundeNeu", _("neu"), _("Neuer Kunde..."));
    btnVorgangPferdNeu = neuerKnopf(g, "btnVorgangPferdNeu", _("neu"), _("Neues Pferd..."));
    grpWaehrung = benannt(new QGroupBox(_("Anlegen in"), g), "grpWaehrung");
    rbWaehrung = benannt(new QRadioButton(Basiswaehrung, grpWaehrung), "rbWaehrung");
    rbEuro = benannt(new QRadioButton(_("Euro"), grpWaehrung), "rbEuro");
    auto* waehrung = new QHBoxLayout(grpWaehrung);
    waehrung->addWidget(rbWaehrung);
    waehrung->addWidget(rbEuro);
    waehrung->addStretch();
    // The main currency first; the choice only while a second one is kept.
    (Hauptwaehrung == 1 ? rbEuro : rbWaehrung)->setChecked(true);
    grpWaehrung->setVisible(!ZweiteWaehrung);
    l->addWidget(new QLabel(_("Termin"), g), 0, 0);
    l->addWidget(editVorgangDatum, 0, 1);
    l->addWidget(new QLabel(_("Uhr"), g), 0, 2);
    l->addWidget(cmbVorgangZeit, 0, 3);
    l->addWidget(new QLabel(_("Auftragstyp"), g), 1, 0);
    l->addWidget(cmbAuftragstyp, 1, 1);
    l->addWidget(new QLabel(_("Mitarbeiter"), g), 1, 2);
    l->addWidget(cmbVorgangMitarbeiter, 1, 3);
    l->addWidget(new QLabel(_("Kunde"), g), 2, 0);
    auto* kunde = new QHBoxLayout;
    kunde->addWidget(cmbVorgangKunde, 1);
    kunde->addWidget(btnVorgangKundeNeu);
    l->addLayout(kunde, 2, 1);
    l->addWidget(new QLabel(_("... oder Pferd"), g), 2, 2);
    l->addWidget(cmbVorgangPferd, 2, 3);
    l->addWidget(new QLabel(_("Preisstufe"), g), 3, 0);
    l->addWidget(cmbPreisstufe, 3, 1);
    l->addWidget(new QLabel(_("Zahlungsart"), g), 3, 2);
    l->addWidget(cmbZahlungsart, 3, 3);
    auto* listen = new QGridLayout;
    listen->addWidget(new QLabel(_("Pferd(e) des Vorgangs"), g), 0, 0);
    listen->addWidget(new QLabel(_("Pferd(e) des Kunden / Stalls"), g), 0, 2);
    listen->addWidget(lstVorgangPferde, 1, 0);
    auto* mitte = new QVBoxLayout;
    mitte->addStretch();
    mitte->addWidget(btnVorgangPferdNeu);
    mitte->addWidget(btnPferdHinzu);
    mitte->addStretch();
    listen->addLayout(mitte, 1, 1);
    listen->addWidget(lstKundenPferde, 1, 2);
    listen->addWidget(new QLabel(_("Ziehen Sie Pferd(e) von rechts nach links in den Vorgang, oder per Doppelklick"), g), 2, 0, 1, 3);
    l->addLayout(listen, 4, 0, 1, 4);
    l->addWidget(chkProfil, 5, 0, 1, 2);
    l->addWidget(grpWaehrung, 5, 2, 1, 2);
    connect(cmbVorgangKunde, &QComboBox::activated, this, &TfrmTerminNeu::vorgangKundeGewaehlt);
    connect(cmbVorgangPferd, &QComboBox::activated, this, &TfrmTerminNeu::vorgangPferdGewaehlt);
    connect(btnPferdHinzu, &QPushButton::clicked, this, &TfrmTerminNeu::uebernimmPferd);
    connect(btnVorgangKundeNeu, &QPushButton::clicked, this, &TfrmTerminNeu::neuerVorgangKunde);
    connect(btnVorgangPferdNeu, &QPushButton::clicked, this, &TfrmTerminNeu::neuesVorgangPferd);
    // A double click takes the selected horse over just as the "<-" button does.
    connect(lstKundenPferde, &QAbstractItemView::doubleClicked, this, &TfrmTerminNeu::uebernimmPferd);
    return g;
}

void TfrmTerminNeu::fuelleListen()
{
    fuelleMitarbeiterCombo(cmbMitarbeiter, -1);
    // An empty first entry with data -1 lets "no employee" and "no category" be chosen; datenWert
    // then gives -1.
    cmbMitarbeiter->insertItem(0, QString(), -1);
    cmbMitarbeiter->setCurrentIndex(0);
    fuelleKategorieCombo(cmbKategorie);
    cmbKategorie->insertItem(0, QString(), -1);
    cmbKategorie->setCurrentIndex(0);
    // The rhythm list gets no empty entry; waehleSerienTyp clears the choice with index -1
    // instead.
    fuelleRhythmusCombo(cmbRhythmus);
}

void TfrmTerminNeu::zeigeNeu()
{
    // The same default day goes into all four date fields, so whichever kind is chosen later
    // starts on it.
    const TTerminFelder f = neuerTerminVorgabe(m_zustand, m_art);
    const QString tag = datumZuText(f.beginn);
    for (QLineEdit* e : {editBeginnDatum, editEndeDatum, editBeschlagDatum, editVorgangDatum})
        e->setText(tag);
    setzeZeit(cmbBeginnZeit, f.beginnZeit);
    // End times pass tagesende so a default of "24:00" selects the end-of-day entry.
    setzeZeit(cmbEndeZeit, f.endeZeit, true);
    setzeZeit(cmbSerieBeginn, f.beginnZeit);
    setzeZeit(cmbSerieEnde, f.endeZeit, true);
    setzeZeit(cmbVorgangZeit, f.beginnZeit);
    setzeZeit(cmbBeschlagZeit, f.beginnZeit);
    lblVergangenheit->setVisible(liegtInVergangenheit(f.beginn));
    aktualisiereDauer();
    // Without a typed key the user chooses the kind on the start page; with one the dialog goes
    // straight to appointment plus order.
    if (m_startTaste.isEmpty()) {
        seiten->setCurrentIndex(0);
        return;
    }
    waehleArt(nArtVorgang);
    // The key typed in the planner chooses the first customer with that letter.
    const QString buchstabe = m_startTaste.left(1).toUpper();
    // The first customer whose trimmed text starts with that letter is chosen. setCurrentIndex
    // does not emit activated, so vorgangKundeGewaehlt is called directly to fill that customer's
    // horses and defaults.
    for (int i = 0; i < cmbVorgangKunde->count(); ++i)
        if (cmbVorgangKunde->eintragsText(i).trimmed().startsWith(buchstabe, Qt::CaseInsensitive)) {
            cmbVorgangKunde->setCurrentIndex(i);
            vorgangKundeGewaehlt();
            break;
        }
}

// Switches to the field page and shows the groups for the kind. A new shoeing or order uses its
// own group; an edited one uses the single-appointment group (without end date), because those
// groups only create. Subject, place and remark show for single and series, and for every edited
// appointment. The employee combo hides for a new order, which has its own. The shoeing and order
// lists are filled the first time that kind is chosen (count 0), so switching kinds does not
// reload them.
void TfrmTerminNeu::waehleArt(int art)
{
    m_art = art;
    seiten->setCurrentIndex(1);
    const bool einzelOderSerie = art == nArtEinzel || art == nArtSerie;
    const bool neu = bAendern == 0;
    grpSerie->setVisible(art == nArtSerie);
    grpEinzel->setVisible(art == nArtEinzel || (!neu && (art == nArtVorgang || art == nArtBeschlag)));
    editEndeDatum->setVisible(art == nArtEinzel);
    grpBeschlag->setVisible(neu && art == nArtBeschlag);
    grpVorgang->setVisible(neu && art == nArtVorgang);
    for (QWidget* w : std::initializer_list<QWidget*>{editBetreff, editOrt, lblBetreff, findChild<QLabel*>(QStringLiteral("lblOrt"))})
        w->setVisible(einzelOderSerie || !neu);
    memoBemerkung->setVisible(einzelOderSerie || !neu);
    lblMitarbeiter->setVisible(!(neu && art == nArtVorgang));
    cmbMitarbeiter->setVisible(!(neu && art == nArtVorgang));
    if (neu) {
        switch (art) {
        case nArtSerie: setWindowTitle(_("Neuer %1").arg(_("Serientermin"))); break;
        case nArtVorgang: setWindowTitle(_("Neuer %1").arg(_("Vorgang und Termin"))); break;
        case nArtBeschlag: setWindowTitle(_("Neuer %1").arg(_("Beschlagstermin"))); break;
        default: setWindowTitle(_("Neuer Termin")); break;
        }
    }
    if (neu && art == nArtBeschlag && cmbBeschlagPferd->count() == 0) {
        fuehreAusMitFehlerMeldung([&] {
            fuellePferdeCombo(cmbBeschlagPferd, false, 0, 0, 0);
            cmbBeschlagPferd->setCurrentIndex(-1);
            fuelleBesitzerCombo(cmbBeschlagKunde, QStringLiteral("kein"), -1);
        });
        cmbBeschlagPferd->setFocus();
    }
    if (neu && art == nArtVorgang && cmbAuftragstyp->count() == 0) {
        fuehreAusMitFehlerMeldung([&] {
            const TStandardTyp standard = holeStandardTyp(*DBase, StdAuftragsTyp);
            fuelleAuftragstypCombo(cmbAuftragstyp, standard.text);
            fuelleZCombo(QStringLiteral("zzahlungsart"), cmbZahlungsart);
            fuelleMitarbeiterCombo(cmbVorgangMitarbeiter, -1);
            cmbVorgangMitarbeiter->insertItem(0, QString(), -1);
            cmbVorgangMitarbeiter->setCurrentIndex(0);
            fuelleBesitzerCombo(cmbVorgangKunde, QStringLiteral("kein"), -1);
            fuellePferdeCombo(cmbVorgangPferd, false, 0, 0, 0);
            cmbVorgangPferd->setCurrentIndex(-1);
            lstKundenPferde->setzeZiehbar(QStringLiteral("pferd"));
        });
        // The "aus Profil füllen" box starts from the last saved choice in the ini file, 1 (on)
        // when none is stored; speichereVorgang writes it back.
        chkProfil->setChecked(TIniDatei(sIniDatei).liesInt(QStringLiteral("frmAuftrag"), QStringLiteral("fuelleProfil"), 1) != 0);
        cmbVorgangKunde->setFocus();
    }
    if (einzelOderSerie)
        editBetreff->setFocus();
    // The subject label is recoloured because whether an empty subject is flagged depends on the
    // kind.
    setzeBetreffFarbe();
}

void TfrmTerminNeu::waehleSerienTyp(int typ)
{
    // The blocker lasts for the whole method, so clearing the rhythm below does not run the
    // day-count lookup for -1.
    const QSignalBlocker sperre(cmbRhythmus);
    for (QRadioButton* rb : {rbRhythmisch, rbWoechentlich, rbMonatlich, rbJaehrlich})
        rb->setChecked(false);
    QRadioButton* knopf = typ == nSerieRhythmisch ? rbRhythmisch
                          : typ == nSerieWoechentlich ? rbWoechentlich
                          : typ == nSerieMonatlich ? rbMonatlich
                                                   : rbJaehrlich;
    knopf->setChecked(true);
    // While loading, only the radio button is set; the stored start, rhythm and day fields that
    // zeigeTerminInfo fills next are kept.
    if (m_laedt)
        return;
    // A switch by the user starts the type afresh; a new appointment then gets the default start
    // and the fields derived from it.
    editSerienStart->clear();
    editRhythmusTage->clear();
    editJahrTag->clear();
    cmbRhythmus->setCurrentIndex(-1);
    if (bAendern == 0)
        setzeSerienStart();
}

void TfrmTerminNeu::setzeSerienStart()
{
    // A start of 0 or less means the planner state gives no default, and the fields stay empty.
    const double start = serienStartVorgabe(m_zustand);
    if (start <= 0)
        return;
    editSerienStart->setText(datumZuText(start));
    const QDate d = datumAusTagesnummer(start);
    cmbWochentag->setCurrentIndex(wochentag(start) - 1);
    cmbMonatstag->setCurrentIndex(d.day() - 1);
    editJahrTag->setText(QString::number(d.day()));
    cmbJahrMonat->setCurrentIndex(d.month() - 1);
}

void TfrmTerminNeu::aktualisiereDauer()
{
    // The end-of-day entry is passed as "24:00", so e.g. begin entry 88 to the last entry counts
    // up to midnight and not back to entry 0's time.
    QString ende = cmbSerieEnde->currentText();
    if (cmbSerieEnde->currentIndex() == kEndeDesTages)
        ende = QStringLiteral("24:00");
    editDauer->setText(dauerText(cmbSerieBeginn->currentText(), ende));
}

void TfrmTerminNeu::beginnZeitGeaendert()
{
    // During loading the stored end time must stay even if it is not after the begin.
    if (m_laedt)
        return;
    // An end not after the begin moves one entry past it, capped at the last item: begin 95 gives
    // min(96, 97 - 1) = 96, the end-of-day entry.
    if (cmbEndeZeit->currentIndex() <= cmbBeginnZeit->currentIndex())
        cmbEndeZeit->setCurrentIndex(std::min(cmbBeginnZeit->currentIndex() + 1, cmbEndeZeit->count() - 1));
}

void TfrmTerminNeu::setzeBetreffFarbe()
{
    QPalette p = palette();
    // Only single and series appointments flag an empty subject, red on yellow; other kinds get
    // the dialog's plain palette back.
    if (editBetreff->text().trimmed().isEmpty() && (m_art == nArtEinzel || m_art == nArtSerie)) {
        p.setColor(QPalette::WindowText, Qt::red);
        p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
    }
    lblBetreff->setPalette(p);
}

void TfrmTerminNeu::beschlagPferdGewaehlt()
{
    // Choosing a horse lists its owners and picks the first, or clears the customer when the horse
    // has none.
    const int pferd = datenWert(cmbBeschlagPferd);
    fuehreAusMitFehlerMeldung([&] {
        fuelleBesitzerCombo(cmbBeschlagKunde, QStringLiteral("pferd"), pferd);
        cmbBeschlagKunde->setCurrentIndex(cmbBeschlagKunde->count() > 0 ? 0 : -1);
    });
}

void TfrmTerminNeu::beschlagKundeGewaehlt()
{
    const int kunde = datenWert(cmbBeschlagKunde);
    // Without a customer (0 or -1) the horse list stays as it is; otherwise it is refilled for
    // that customer, with the current horse passed along.
    if (kunde <= 0)
        return;
    const int pferd = datenWert(cmbBeschlagPferd);
    fuehreAusMitFehlerMeldung([&] { fuellePferdeCombo(cmbBeschlagPferd, true, kunde, pferd, 0); });
}

void TfrmTerminNeu::vorgangKundeGewaehlt()
{
    const int kunde = datenWert(cmbVorgangKunde);
    fuehreAusMitFehlerMeldung([&] {
        // The horse list is refilled even without a customer; the customer's price level, payment
        // type and employee are chosen only where set (non-zero), so other fields keep their
        // earlier choice.
        fuellePferdeListe(lstKundenPferde, QStringLiteral("verbind.besitzerindex"), kunde);
        if (kunde <= 0)
            return;
        const TKundenVorgaben v = holeKundenVorgaben(*DBase, kunde);
        if (v.preisstufe != 0)
            waehle(cmbPreisstufe, v.preisstufe);
        if (v.zahlungsweise != 0)
            waehle(cmbZahlungsart, v.zahlungsweise);
        if (v.mitarbeiter != 0)
            waehle(cmbVorgangMitarbeiter, v.mitarbeiter);
    });
}

void TfrmTerminNeu::vorgangPferdGewaehlt()
{
    const int pferd = datenWert(cmbVorgangPferd);
    fuehreAusMitFehlerMeldung([&] {
        // A horse chosen directly lists its owners and picks the first; vorgangKundeGewaehlt then
        // runs outside the wrapper, so the customer's horses and defaults load even if this step
        // failed.
        fuelleBesitzerCombo(cmbVorgangKunde, QStringLiteral("pferd"), pferd);
        cmbVorgangKunde->setCurrentIndex(cmbVorgangKunde->count() > 0 ? 0 : -1);
    });
    vorgangKundeGewaehlt();
}

void TfrmTerminNeu::uebernimmPferd()
{
    // An id of 0 or less means no horse is selected on the right.
    const int id = lstKundenPferde->gewaehlteId();
    if (id <= 0)
        return;
    // The row takes the order date as it reads now; later date changes do not update rows already
    // added.
    auto* zeile = new QTreeWidgetItem(lstVorgangPferde);
    zeile->setText(0, lstKundenPferde->gewaehlterText(0));
    zeile->setText(1, QString::number(id));
    zeile->setText(2, editVorgangDatum->text());
}

// The new-customer and new-horse dialogs belong to the addresses and the
// horses; they hand back the new record's id, 0 when cancelled.
bool TfrmTerminNeu::neuerKundeIn(THtmlComboBox* kunden)
{
    // The dialog returns the new customer's id; 0 or less means it was cancelled and nothing is
    // refilled.
    const int kunde = int(zeigeDialog(QStringLiteral("BesitzerNeu"), this));
    if (kunde <= 0)
        return false;
    // The customer list is refilled around the new id, and true lets the caller follow up, as
    // neuerVorgangKunde does.
    fuehreAusMitFehlerMeldung([&] { fuelleBesitzerCombo(kunden, QStringLiteral("idx_besitzer"), kunde); });
    return true;
}

// A new horse of the customer chosen in the list: the customer and the
// horse, 0 when none.
TfrmTerminNeu::TNeuesKundenPferd TfrmTerminNeu::neuesPferdVon(QComboBox* kunden)
{
    // A horse can only be added for a chosen customer; without one the user is told to choose a
    // customer first, and the result is empty.
    const int kunde = kunden->currentIndex() < 0 ? -1 : datenWert(kunden);
    if (kunde <= 0) {
        zeigeInfo(_("Binden Sie zuerst einen Kunden an!"));
        return {};
    }
    return {kunde, int(zeigeDialog(QStringLiteral("PferdNeu"), this, kunde))};
}

void TfrmTerminNeu::neuerBeschlagKunde()
{
    // For shoeing nothing else follows; the horse list is refilled once the new customer is
    // chosen.
    neuerKundeIn(cmbBeschlagKunde);
}

void TfrmTerminNeu::neuesBeschlagPferd()
{
    const TNeuesKundenPferd neu = neuesPferdVon(cmbBeschlagKunde);
    if (neu.pferd <= 0)
        return;
    // The horse list is refilled for that customer with the new horse passed in.
    fuehreAusMitFehlerMeldung([&] { fuellePferdeCombo(cmbBeschlagPferd, true, neu.kunde, neu.pferd, 0); });
}

void TfrmTerminNeu::neuerVorgangKunde()
{
    // Only when a customer was created are that customer's horses and defaults loaded.
    if (neuerKundeIn(cmbVorgangKunde))
        vorgangKundeGewaehlt();
}

void TfrmTerminNeu::neuesVorgangPferd()
{
    const TNeuesKundenPferd neu = neuesPferdVon(cmbVorgangKunde);
    if (neu.pferd <= 0)
        return;
    // The new horse is refilled into the customer's list and selected there, ready for "<-".
    fuehreAusMitFehlerMeldung([&] {
        fuellePferdeListe(lstKundenPferde, QStringLiteral("verbind.besitzerindex"), neu.kunde);
        lstKundenPferde->waehleId(neu.pferd);
        // "... oder Pferd" offers the new horse as well.
        const int gewaehlt = cmbVorgangPferd->currentIndex() < 0 ? 0 : datenWert(cmbVorgangPferd);
        // Signals stay blocked while the combo is refilled, so its handlers do not run for the
        // refill; with no horse chosen before, the field is cleared again.
        const QSignalBlocker sperre(cmbVorgangPferd);
        fuellePferdeCombo(cmbVorgangPferd, false, 0, gewaehlt, 0);
        if (gewaehlt <= 0)
            cmbVorgangPferd->setCurrentIndex(-1);
    });
}

void TfrmTerminNeu::showEvent(QShowEvent* ereignis)
{
    // The base class shows the dialog first; the queued call then opens the customer list after
    // the window is on screen. m_listeGezeigt keeps it to the first show, and only while the order
    // group is visible within the dialog.
    QDialog::showEvent(ereignis);
    // The letter typed in the planner has chosen a customer; the list drops
    // down so the next one is a click away.
    if (!m_startTaste.isEmpty() && !m_listeGezeigt && grpVorgang->isVisibleTo(this)) {
        m_listeGezeigt = true;
        QMetaObject::invokeMethod(cmbVorgangKunde, &QComboBox::showPopup, Qt::QueuedConnection);
    }
}

void TfrmTerminNeu::waehleBeschlagPferd(int pferdId)
{
    // Switching kind fills the shoeing lists on first use, so the horse can then be looked up by
    // id.
    waehleArt(nArtBeschlag);
    waehle(cmbBeschlagPferd, pferdId);
    // Only a horse found in the list loads its owners; an unknown id leaves the choice empty.
    if (cmbBeschlagPferd->currentIndex() >= 0)
        beschlagPferdGewaehlt();
}

// Reads the visible fields into TTerminFelder for the kind; a new appointment gets id 0.
// tagAusFeld and zeitText can throw, so speichereTermin calls this inside try.
TTerminFelder TfrmTerminNeu::felder() const
{
    TTerminFelder f;
    f.art = m_art;
    f.id = bAendern == 1 ? nTerminID : 0;
    f.thema = editBetreff->text();
    f.ort = editOrt->text();
    f.bemerkung = memoBemerkung->toPlainText();
    f.mitarbeiter = datenWert(cmbMitarbeiter);
    f.kategorie = datenWert(cmbKategorie);
    f.pferd = m_pferd;
    f.ursprung = m_ursprung;
    // A series takes its type, rhythm, weekday, day of month and start text plus the series times,
    // and is never all-day; type 0 means no radio button was checked.
    if (m_art == nArtSerie) {
        f.serienTyp = rbRhythmisch->isChecked()     ? nSerieRhythmisch
                      : rbWoechentlich->isChecked() ? nSerieWoechentlich
                      : rbMonatlich->isChecked()    ? nSerieMonatlich
                      : rbJaehrlich->isChecked()    ? nSerieJaehrlich
                                                    : 0;
        f.rhythmus = datenWert(cmbRhythmus);
        f.wochentag = cmbWochentag->currentIndex() + 1;
        f.monatstag = cmbMonatstag->currentIndex() + 1;
        f.serienStart = editSerienStart->text().trimmed();
        f.ganztaegig = false;
        f.beginnZeit = zeitText(cmbSerieBeginn);
        f.endeZeit = zeitText(cmbSerieEnde);
        return f;
    }
    // A new shoeing appointment starts and ends on the shoeing day, with a begin time only and the
    // horse from its combo.
    if (m_art == nArtBeschlag && bAendern == 0) {
        f.beginn = f.ende = tagAusFeld(editBeschlagDatum);
        f.beginnZeit = zeitText(cmbBeschlagZeit);
        f.pferd = datenWert(cmbBeschlagPferd);
        return f;
    }
    // Single appointments, and edited shoeing or order appointments, read the single-appointment
    // group; only a single one has its own end date, the others end on the begin day.
    f.ganztaegig = chkGanztaegig->isChecked();
    f.beginn = tagAusFeld(editBeginnDatum);
    f.ende = m_art == nArtEinzel ? tagAusFeld(editEndeDatum) : f.beginn;
    if (!f.ganztaegig) {
        f.beginnZeit = zeitText(cmbBeginnZeit);
        f.endeZeit = zeitText(cmbEndeZeit);
    }
    return f;
}

void TfrmTerminNeu::speichereTermin()
{
    // A new order has its own save path; felder() never handles that case.
    if (bAendern == 0 && m_art == nArtVorgang) {
        speichereVorgang();
        return;
    }
    TTerminFelder f;
    try {
        f = felder();
    } catch (const EFehler& fehler) {
        zeigeFehler(QString::fromUtf8(fehler.what()));
        return;
    }
    // A non-empty text from pruefeTermin is shown and the dialog stays open for correction.
    const QString meldung = pruefeTermin(f);
    if (!meldung.isEmpty()) {
        zeigeInfo(meldung);
        return;
    }
    TTerminGespeichert ergebnis;
    // A failed save shows its error through the wrapper and leaves the dialog open with nothing
    // reported.
    if (!fuehreAusMitFehlerMeldung([&] { ergebnis = ::speichereTermin(*DBase, f); }))
        return;
    nTerminID = ergebnis.id;
    // The appointment is saved even when its order is already settled or booked; the order keeps
    // its date and time and the user is told so.
    if (ergebnis.vorgangGesperrt)
        zeigeInfo(_("Der Termin wurde gespeichert. Der Vorgang ist abgerechnet oder gebucht; "
                    "sein Datum und seine Uhrzeit bleiben unverändert."));
    nGespeichert = 1;
    accept();
}

void TfrmTerminNeu::speichereVorgang()
{
    TVorgangsEingabe e;
    try {
        bool gueltig = true;
        // Time and date are checked before anything else is read; a bad one shows the error and
        // nothing is created.
        e.uhrzeit = normalisiereUhrzeit(cmbVorgangZeit->currentText(), gueltig);
        if (!gueltig)
            throw EConvertError(keineGueltigeUhrzeitMeldung(cmbVorgangZeit->currentText()));
        e.datum = tagAusFeld(editVorgangDatum);
    } catch (const EFehler& fehler) {
        zeigeFehler(QString::fromUtf8(fehler.what()));
        return;
    }
    // No customer gives -1; parteiText also keeps the customer text for the profile hint below.
    e.partei = cmbVorgangKunde->currentIndex() < 0 ? -1 : datenWert(cmbVorgangKunde);
    e.parteiText = cmbVorgangKunde->klartext();
    e.mitarbeiter = datenWert(cmbVorgangMitarbeiter);
    e.ursprung = sHerkunft;
    e.typ = comboObjektId(cmbAuftragstyp);
    e.typText = cmbAuftragstyp->currentText();
    e.titel = holeAuftragstypTitel(*DBase, e.typ, QStringLiteral("< Neue Rechnung >"));
    e.euro = rbEuro->isChecked();
    e.preisstufe = cmbPreisstufe->currentData().toInt();
    e.zahlungsart = comboObjektId(cmbZahlungsart);
    // Each row of the left list becomes one horse of the order, with its id, date and name from
    // columns 1, 2 and 0.
    e.dauer = 1;
    for (int i = 0; i < lstVorgangPferde->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* z = lstVorgangPferde->topLevelItem(i);
        e.pferde.append({z->text(1).toLongLong(), z->text(2), z->text(0)});
    }
    e.mitProfil = chkProfil->isChecked();
    TAufResult neu;
    // The order is built and created in one wrapped step; on failure the dialog stays open.
    if (!fuehreAusMitFehlerMeldung([&] { neu = erstelleAuftrag(*DBase, baueAuftrag(*DBase, e)); }))
        return;
    if (const QString fehlend = fehlendeProfilPostenHinweis(neu, e.parteiText); !fehlend.isEmpty()) zeigeInfo(fehlend);
    // The profile choice is remembered only when an ini file is set, and waehleArt reads it the
    // next time.
    if (!sIniDatei.isEmpty()) {
        TIniDatei ini(sIniDatei);
        ini.schreibeInt(QStringLiteral("frmAuftrag"), QStringLiteral("fuelleProfil"), chkProfil->isChecked() ? 1 : 0);
        ini.speichere();
    }
    nGespeichert = 1;
    accept();
}

void TfrmTerminNeu::zeigeTerminInfo()
{
    // m_laedt stays set until every field is filled, so the begin-time and series-type handlers
    // leave loaded values alone; it is cleared on both ways out.
    m_laedt = true;
    seiten->setCurrentIndex(1);
    TTerminAnsicht a;
    fuehreAusMitFehlerMeldung([&] { a = ladeTermin(*DBase, m_art, nTerminID); });
    // waehleArt runs before the fields are filled so the kind's groups are already visible.
    waehleArt(m_art);
    setWindowTitle(_("Termin Ändern"));
    grpInfo->setVisible(true);
    if (!a.gefunden) {
        m_laedt = false;
        return;
    }
    const TTerminFelder& f = a.felder;
    m_pferd = f.pferd;
    m_ursprung = f.ursprung;
    editBetreff->setText(f.thema);
    // A subject with links shows as clickable HTML instead of the edit, which still holds the text
    // so saving keeps it.
    const bool mitLinks = f.thema.contains(QLatin1String("</a>"));
    lblBetreffHtml->setText(planerHtml(f.thema));
    lblBetreffHtml->setVisible(mitLinks);
    editBetreff->setVisible(!mitLinks);
    editOrt->setText(f.ort);
    memoBemerkung->setPlainText(f.bemerkung);
    if (m_art == nArtSerie) {
        // With m_laedt set this only checks the radio button.
        if (f.serienTyp != 0)
            waehleSerienTyp(f.serienTyp);
        // A rhythm deleted since stays chosen, shown as missing, and kept.
        if (f.rhythmus > 0)
            waehleGespeicherteId(cmbRhythmus, f.rhythmus, fehltEintrag(_("Rhythmus fehlt")));
        else
            waehle(cmbRhythmus, f.rhythmus);
        // Stored weekday and day of month count from 1; 0 leaves the list as it is.
        if (f.wochentag > 0)
            cmbWochentag->setCurrentIndex(f.wochentag - 1);
        if (f.monatstag > 0)
            cmbMonatstag->setCurrentIndex(f.monatstag - 1);
        editSerienStart->setText(f.serienStart);
        // A yearly series takes its day and month from the stored start date.
        if (f.serienTyp == nSerieJaehrlich && !f.serienStart.isEmpty()) {
            const QDate d = datumAusTagesnummer(datumTextZuTagesnummer(f.serienStart));
            editJahrTag->setText(QString::number(d.day()));
            cmbJahrMonat->setCurrentIndex(d.month() - 1);
        }
        setzeZeit(cmbSerieBeginn, f.beginnZeit);
        setzeZeit(cmbSerieEnde, f.endeZeit, true);
        aktualisiereDauer();
    } else {
        editBeginnDatum->setText(datumZuText(f.beginn));
        editEndeDatum->setText(datumZuText(f.ende));
        chkGanztaegig->setChecked(f.ganztaegig);
        // All-day has hidden the time combos through the checkbox handler, so stored times are set
        // only otherwise.
        if (!f.ganztaegig) {
            setzeZeit(cmbBeginnZeit, f.beginnZeit);
            setzeZeit(cmbEndeZeit, f.endeZeit, true);
        }
    }
    if (f.mitarbeiter > 0)
        waehleMitarbeiter(cmbMitarbeiter, f.mitarbeiter);
    else
        waehleKeine(cmbMitarbeiter, f.mitarbeiter);
    // A category deleted since stays chosen, shown as missing, and kept.
    if (f.kategorie > 0)
        waehleGespeicherteId(cmbKategorie, f.kategorie, fehltEintrag(_("Kategorie fehlt")));
    else
        waehleKeine(cmbKategorie, f.kategorie);
    // Info with links makes the remark read-only, and each CRLF becomes a double line break in the
    // HTML.
    if (a.info.contains(QLatin1String("</a>"))) {
        memoBemerkung->setReadOnly(true);
        QString info = a.info;
        lblInfo->setHtml(info.replace(QStringLiteral("\r\n"), QStringLiteral("<br><br>")));
    } else {
        lblInfo->setHtml(a.info);
    }
    m_laedt = false;
}

void TfrmTerminNeu::oeffneLink(const QString& ziel)
{
    const TPlanerLink link = zerlegePlanerLink(ziel);
    // A link the planner handles itself closes this dialog without saving.
    if (oeffnePlanerLink(link)) {
        reject();
        return;
    }
    // The begin day goes with a new order; an unreadable date gives 0.
    double tag = 0;
    try {
        tag = tagAusFeld(editBeginnDatum);
    } catch (const EConvertError&) {
    }
    switch (link.art) {
    case TPlanerLink::NeuerVorgang:
        fuehreBefehlAus(QStringLiteral("vorgangZuTermin"),
                        vorgangZuTerminKontext(nTerminID, cmbBeginnZeit->currentText(), link.id, tag));
        break;
    case TPlanerLink::Hufprotokoll:
    case TPlanerLink::NeuesHufprotokoll:
        // The protocol is written on the appointment's day and linked to it.
        zeigeDialog(QStringLiteral("Hufprotokoll.Termin"), this, nTerminID, ziel);
        zeigeTerminInfo();
        break;
    default:
        break;
    }
}

// Runs the dialog modally and returns 1 when saved and -1 when cancelled.
int zeigeTerminDialog(QWidget* eltern, int bAendern, int terminId, const QString& startTaste,
                      const TPlanerZustand& zustand, int art)
{
    TfrmTerminNeu dialog(bAendern, terminId, eltern, startTaste, zustand, art);
    dialog.exec();
    return dialog.nGespeichert;
}

int zeigeBeschlagsDialog(QWidget* eltern, int pferdId)
{
    // Opened from the horse, not from the planner: the working date's day view.
    TPlanerZustand amArbeitsdatum;
    amArbeitsdatum.datum = tdArbeitsdatum.datum;
    TfrmTerminNeu dialog(0, 0, eltern, {}, amArbeitsdatum, nArtBeschlag);
    // The shoeing time starts at the working-hours begin, clamped to its 48 entries: naktivvon 60
    // gives 47.
    dialog.cmbBeschlagZeit->setCurrentIndex(std::clamp(naktivvon, 0, dialog.cmbBeschlagZeit->count() - 1));
    // This leaves the start page, which zeigeNeu showed since no key was typed, for the shoeing
    // fields with the horse chosen.
    dialog.waehleBeschlagPferd(pferdId);
    dialog.exec();
    return dialog.nGespeichert;
}
