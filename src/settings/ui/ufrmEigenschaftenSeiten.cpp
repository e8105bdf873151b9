// The pages of the options dialog: their controls and layout. What the
// controls show and store is in ufrmEigenschaften.cpp.
#include "ufrmEigenschaften.h"

#include "uFeldHelfer.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uI.h"
#include "uListenModell.h"
#include "uOrdner.h"
#include "uRadioGruppe.h"
#include "uSeitenListe.h"
#include "uTextFormat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the column layout that each page builder stacks its groups into. The static_cast checks
// nothing, so the page must already have a QVBoxLayout as its layout. Every call in this file
// passes a page just made by baueSeite.
QVBoxLayout* spalteVon(QWidget* seite)
{
    return static_cast<QVBoxLayout*>(seite->layout());
}

// Grey hint label used under or beside controls. The object name is set only when one is given, so
// most hints have none and cannot be found by name. Word wrap lets a long hint break at the page's
// width rather than widening the dialog.
QLabel* hinweis(QWidget* eltern, const QString& text, const char* name = nullptr)
{
    auto* label = new QLabel(text, eltern);
    if (name) label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("QLabel { color: #505050; }"));
    return label;
}

// Named line edit. A width of 0 or less leaves the width to the layout; the long text fields use
// this and stretch with their column. A positive width is fixed after scaling through skaliere, so
// 130 is never an exact pixel count. rechts right-aligns the text, used for numbers such as start
// values, days, fees and percentages.
QLineEdit* feld(QWidget* eltern, const char* name, int breite, bool rechts = false)
{
    auto* f = benannt(new QLineEdit(eltern), name);
    if (breite > 0) f->setFixedWidth(skaliere(breite));
    if (rechts) f->setAlignment(Qt::AlignRight);
    return f;
}

// Read-only field, grey on the window background, placed under an editable text field as its
// preview. Read-only keeps the user from typing into it while code can still set its text.
QLineEdit* vorschau(QWidget* eltern, const char* name)
{
    auto* f = benannt(new QLineEdit(eltern), name);
    f->setReadOnly(true);
    f->setStyleSheet(QStringLiteral("QLineEdit { color: grey; background-color: palette(window); }"));
    return f;
}

// Button fixed at 32 scaled pixels wide, sized for the one-character captions "<" and ">" placed
// next to the field they fill.
QPushButton* kleinerKnopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweisText)
{
    QPushButton* k = neuerKnopf(eltern, name, text, hinweisText);
    k->setFixedWidth(skaliere(32));
    return k;
}

// The title may be empty; Buchhaltung 2 uses this for frames without a caption.
QGroupBox* gruppe(QWidget* eltern, const QString& titel)
{
    return new QGroupBox(titel, eltern);
}

// Checkable tool button with auto-exclusive set. Among checkable buttons with the same parent
// widget, checking one unchecks the others. That makes the four list-view buttons one choice and
// btnGrafik/btnText another, without a QButtonGroup. Buttons under a different parent do not
// interact.
QToolButton* schalter(QWidget* eltern, const char* name, const QString& text)
{
    auto* k = benannt(new QToolButton(eltern), name);
    k->setText(text);
    k->setCheckable(true);
    k->setAutoExclusive(true);
    k->setMinimumSize(skaliere(120), skaliere(28));
    return k;
}

// The dunning colours of levels 1 to 4, for the days and the fees.
const QColor kMahnFarben[4] = {QColor(255, 255, 128), QColor(255, 172, 132), QColor(255, 128, 128), QColor(255, 89, 89)};

}  // namespace

QWidget* TfrmEigenschaften::baueAllgemeines()
{
    // The object name "tabAllg" is what seiteNamens and oeffneEigenschaftenDialog take to open
    // this page.
    QWidget* seite = baueSeite(PageControl1, "tabAllg", _("Allgemeines"));
    auto* s = spalteVon(seite);
    chkEinfach = benannt(new QCheckBox(_("Fenster: Vereinfachte Darstellung ein"), seite), "chkEinfach");
    s->addWidget(chkEinfach);
    auto* start = gruppe(seite, _("Beim Start"));
    auto* raster = new QGridLayout(start);
    // The three radio buttons share the parent start, and QRadioButton is auto-exclusive by
    // default. Checking one therefore unchecks the others, which is what makes the hint in row 3
    // true.
    rbAutoTerminplaner = benannt(new QRadioButton(_("Ja, automatisch"), start), "rbAutoTerminplaner");
    rbAutoAktuell = benannt(new QRadioButton(_("Ja, automatisch"), start), "rbAutoAktuell");
    rbAutoStaelle = benannt(new QRadioButton(_("Ja, automatisch"), start), "rbAutoStaelle");
    auto* lblStall = benannt(new QLabel(_("Stallübersicht beim Start aufrufen?"), start), "lblStalluebersicht");
    raster->addWidget(new QLabel(_("Terminplaner beim Start aufrufen?"), start), 0, 0);
    raster->addWidget(rbAutoTerminplaner, 0, 1);
    raster->addWidget(new QLabel(_("Fenster 'Aktuell' beim Start aufrufen?"), start), 1, 0);
    raster->addWidget(rbAutoAktuell, 1, 1);
    raster->addWidget(lblStall, 2, 0);
    raster->addWidget(rbAutoStaelle, 2, 1);
    // The stall row is built but hidden. Its radio button still belongs to the same exclusive set,
    // so while it is checked, both visible buttons show as unchecked.
    lblStall->hide();
    rbAutoStaelle->hide();
    // The hint spans row 3 over columns 0 and 1, under both the labels and the buttons.
    raster->addWidget(hinweis(start, _("Es wird höchstens eines der Fenster beim Start geöffnet.")), 3, 0, 1, 2);
    // Stretching the empty column 2 takes up the spare width, so labels and buttons keep their
    // natural size at the left.
    raster->setColumnStretch(2, 1);
    s->addWidget(start);
    auto* update = gruppe(seite, _("Beim Start auf Aktualisierung im Internet prüfen?"));
    auto* u = new QVBoxLayout(update);
    chkUpdateInternet = benannt(new QCheckBox(_("Ja, automatisch"), update), "chkUpdateInternet");
    u->addWidget(chkUpdateInternet);
    s->addWidget(update);
    // The trailing stretch keeps the groups at the top of the page when the dialog is taller than
    // the page.
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueAllgemeines2()
{
    // The title is the translated "Allgemeines" with " 2" appended, so the second page gets no
    // translation of its own.
    QWidget* seite = baueSeite(PageControl1, "tabAllg2", _("Allgemeines") + QStringLiteral(" 2"));
    auto* s = spalteVon(seite);
    auto* doppel = gruppe(seite, _("Doppelklick bei Leistungen, Artikel, Leistungsgruppen, ..."));
    auto* d = new QVBoxLayout(doppel);
    rbDoppelklick0 = benannt(new QRadioButton(_("öffnet das Detailfenster"), doppel), "rbDoppelklick0");
    rbDoppelklick1 = benannt(new QRadioButton(_("übernimmt den Eintrag in den Vorgang"), doppel), "rbDoppelklick1");
    // The button group gives the two choices the ids 0 and 1, matching the suffixes of their
    // names, so the choice can be read as a single number through checkedId. It is created under
    // doppel, which owns it.
    auto* knoepfe = new QButtonGroup(doppel);
    knoepfe->addButton(rbDoppelklick0, 0);
    knoepfe->addButton(rbDoppelklick1, 1);
    d->addWidget(rbDoppelklick0);
    d->addWidget(rbDoppelklick1);
    s->addWidget(doppel);
    auto* deaktiv = gruppe(seite, _("deaktive") + QStringLiteral(" - ") + _("nicht anzeigen in"));
    auto* a = new QVBoxLayout(deaktiv);
    // These five boxes only display: each gets a fixed state, is disabled, and no pointer to it is
    // kept. Only "Terminplaner / Beschlagsliste" shows checked. Nothing the user does here changes
    // them.
    const struct {
        const char* text;
        bool an;
    } infos[] = {{"Neuanlage (Vorgang, Kassenbuch, ...)", false}, {"Vorgang", false}, {"Kassenbuch", false},
                 {"Terminplaner / Beschlagsliste", true}, {"Mahnungen", false}};
    for (const auto& info : infos) {
        auto* box = new QCheckBox(_(info.text), deaktiv);
        box->setChecked(info.an);
        box->setEnabled(false);
        a->addWidget(box);
    }
    s->addWidget(deaktiv);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueInternational()
{
    QWidget* seite = baueSeite(PageControl1, "tabInt", _("International"));
    auto* s = spalteVon(seite);
    auto* raster = new QGridLayout;
    cmbSprache = benannt(new QComboBox(seite), "cmbSprache");
    cmbSprache->addItems(sprachListe());
    cmbLand = benannt(new QComboBox(seite), "cmbLand");
    cmbLand->addItems(laenderListe());
    chkPLZAuto = benannt(new QCheckBox(_("Postleitzahlen automatisch"), seite), "chkPLZAuto");
    chkBLZAuto = benannt(new QCheckBox(_("Bankleitzahlen automatisch"), seite), "chkBLZAuto");
    chkZweiteWaehrung = benannt(new QCheckBox(_("Felder für 2. Währung ausblenden"), seite), "chkZweiteWaehrung");
    // The button's caption ends in " >>"; its tooltip names currency and VAT settings.
    btnWaehrung = neuerKnopf(seite, "btnWaehrung", _("Währung") + QStringLiteral(" >>"), _("Währung und Mehrwertsteuer einstellen"));
    raster->addWidget(new QLabel(_("Sprache"), seite), 0, 0);
    raster->addWidget(cmbSprache, 0, 1);
    raster->addWidget(new QLabel(_("Land"), seite), 1, 0);
    raster->addWidget(cmbLand, 1, 1);
    raster->addWidget(chkPLZAuto, 2, 1);
    raster->addWidget(chkBLZAuto, 3, 1);
    raster->addWidget(chkZweiteWaehrung, 4, 1);
    // Left alignment keeps the button at its natural width instead of filling column 1.
    raster->addWidget(btnWaehrung, 5, 1, Qt::AlignLeft);
    raster->setColumnStretch(2, 1);
    s->addLayout(raster);
    // The hint stands under the whole grid, so it applies to language and country alike.
    s->addWidget(hinweis(seite, _("Nach Änderung ist ein Neustart des Programms  erforderlich")));

    // The side databases of the country: green when the file is there.
    for (auto [box, endung] : {std::pair{chkPLZAuto, "_plz.db3"}, std::pair{chkBLZAuto, "_blz.db3"}}) {
        // The path is the program path, the country code in lower case and the ending, joined with
        // no separator added. sProgPfad must therefore end with one. For example, sLand "AT" looks
        // for sProgPfad + "at_plz.db3" and sProgPfad + "at_blz.db3".
        const QString datei = sProgPfad + sLand.toLower() + QLatin1String(endung);
        // Checked once, when the page is built. A file that appears or disappears while the dialog
        // is open does not change the colour.
        const bool da = QFileInfo::exists(datei);
        box->setStyleSheet(da ? QStringLiteral("QCheckBox { color: rgb(0,128,0); }")
                              : QStringLiteral("QCheckBox { color: rgb(255,0,0); }"));
        // The tooltip shows the full path only for a file that was found. For a missing file it is
        // cleared rather than naming the path searched.
        box->setToolTip(da ? datei : QString());
    }

    auto* windows = gruppe(seite, _("Windows-Einstellung (nur Ansicht)"));
    auto* w = new QGridLayout(windows);
    // The values are read when the page is built and shown as plain text. They are a view only;
    // the dialog stores none of them.
    const TFormatEinstellungen& format = formatEinstellungen();
    const QLocale system = systemLocale();
    const struct {
        const char* name;
        const char* text;
        QString wert;
    } werte[] = {{"editDateSep", "Datumstrennzeichen", format.datumTrenner},
                 {"editDecSep", "Dezimaltrennzeichen", format.dezimalTrenner},
                 {"editWaehrungWin", "Währungssymbol", system.currencySymbol(QLocale::CurrencySymbol)},
                 {"editWaehrungISOWin", "Währungssymbol (ISO 4217)", system.currencySymbol(QLocale::CurrencyIsoCode)},
                 {"editZiffernGruppierung", "Symbol für Zifferngruppierung", format.tausenderTrenner},
                 {"editDatumKurz", "Datumsformat (kurz)", format.kurzesDatumsFormat}};
    int zeile = 0;
    for (const auto& wert : werte) {
        // Each field is 90 scaled pixels wide and takes its object name from the table.
        QLineEdit* f = feld(windows, wert.name, 90);
        f->setText(wert.wert);
        // Disabled rather than read-only, so the values show greyed out and cannot be selected or
        // focused.
        f->setEnabled(false);
        w->addWidget(new QLabel(_(wert.text), windows), zeile, 0);
        // zeile++ places the field in the current row and then moves on, so each table entry gets
        // its own row: 0 through 5 for the six entries.
        w->addWidget(f, zeile++, 1);
    }
    w->setColumnStretch(2, 1);
    s->addWidget(windows);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueTerminplaner()
{
    QWidget* seite = baueSeite(PageControl1, "tabTermine", _("Terminplaner"));
    auto* s = spalteVon(seite);
    auto* woche = gruppe(seite, _("Arbeitswoche"));
    auto* raster = new QGridLayout(woche);
    cmbUhrAnfang = benannt(new QComboBox(woche), "cmbUhrAnfang");
    cmbUhrEnde = benannt(new QComboBox(woche), "cmbUhrEnde");
    // Start and end are filled from the same call, so the two combos offer the same items.
    cmbUhrAnfang->addItems(viertelstunden());
    cmbUhrEnde->addItems(viertelstunden());
    // The two red "bitte einstellen!" labels sit in column 2 beside the start and end times and
    // begin hidden.
    Label60 = benannt(new QLabel(_("bitte einstellen!"), woche), "Label60");
    Label61 = benannt(new QLabel(_("bitte einstellen!"), woche), "Label61");
    for (QLabel* l : {Label60, Label61}) {
        l->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        l->hide();
    }
    raster->addWidget(new QLabel(_("Beginnt um"), woche), 0, 0);
    raster->addWidget(cmbUhrAnfang, 0, 1);
    raster->addWidget(Label60, 0, 2);
    raster->addWidget(new QLabel(_("Endet um"), woche), 1, 0);
    raster->addWidget(cmbUhrEnde, 1, 1);
    raster->addWidget(Label61, 1, 2);
    raster->setColumnStretch(3, 1);
    s->addWidget(woche);
    auto* optionen = gruppe(seite, _("Optionen"));
    auto* o = new QGridLayout(optionen);
    cmbZeitEinheit = benannt(new QComboBox(optionen), "cmbZeitEinheit");
    // Each item keeps its unit in minutes as item data, so code can read currentData() instead of
    // mapping the index. Index 2, for example, holds 15.
    for (int minuten : {60, 30, 15, 10, 6}) cmbZeitEinheit->addItem(zeiteinheitText(minuten), minuten);
    cmbPlanerFarbe = benannt(new QComboBox(optionen), "cmbPlanerFarbe");
    // The colour is kept as data 0 for white and 1 for yellow, next to the translated name.
    cmbPlanerFarbe->addItem(_("weiß"), 0);
    cmbPlanerFarbe->addItem(_("gelb"), 1);
    o->addWidget(new QLabel(_("Zeiteinheit"), optionen), 0, 0);
    o->addWidget(cmbZeitEinheit, 0, 1);
    o->addWidget(new QLabel(_("Hintergrundfarbe"), optionen), 1, 0);
    o->addWidget(cmbPlanerFarbe, 1, 1);
    o->setColumnStretch(2, 1);
    s->addWidget(optionen);
    s->addStretch();
    // Connected only after both combos are filled. Adding the first items to an empty QComboBox
    // moves its current index from -1 to 0 and emits currentIndexChanged. Connecting earlier would
    // run cmbUhrAnfangChange while the page is still being built.
    connect(cmbUhrAnfang, &QComboBox::currentIndexChanged, this, &TfrmEigenschaften::cmbUhrAnfangChange);
    return seite;
}

QWidget* TfrmEigenschaften::baueListenansicht()
{
    // The page name is "tabListView", not the translated title.
    QWidget* seite = baueSeite(PageControl1, "tabListView", _("Listenansicht"));
    auto* s = spalteVon(seite);
    s->addWidget(new QLabel(_("Standard - Anzeige der Listenansicht (Listview)"), seite));
    const char* texte[] = {"große Icons", "kleine Icons", "Liste", "Report"};
    auto* reihe = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // Indices 0 to 3 become SpeedButton1 to SpeedButton4, holding large icons, small icons,
        // list and report in that order. The byte array from toLatin1() lives only until the end
        // of this statement, so the name pointer is valid only for the call.
        SpeedButton[i] = schalter(seite, QStringLiteral("SpeedButton%1").arg(i + 1).toLatin1().constData(), _(texte[i]));
        reihe->addWidget(SpeedButton[i]);
    }
    reihe->addStretch();
    s->addLayout(reihe);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueAnzeige()
{
    QWidget* seite = baueSeite(PageControl1, "tabAnzeige", _("Anzeige"));
    auto* s = spalteVon(seite);
    auto* knoepfe = gruppe(seite, _("In welcher Form sollen die Buttons angezeigt werden?"));
    auto* k = new QHBoxLayout(knoepfe);
    // Both buttons sit under knoepfe, so their auto-exclusive setting pairs them with each other
    // and with no other buttons.
    btnGrafik = schalter(knoepfe, "btnGrafik", _("in grafischer Form"));
    btnText = schalter(knoepfe, "btnText", _("in Textform"));
    k->addWidget(btnGrafik);
    k->addWidget(btnText);
    // The example strips the '&' shortcut marker from the translated "&Papierkorb", so it reads as
    // plain text, not as a keyboard shortcut.
    k->addWidget(new QLabel(_("Beispiel:") + QStringLiteral(" ") + _("&Papierkorb").remove(QLatin1Char('&')), knoepfe));
    k->addStretch();
    s->addWidget(knoepfe);
    // The order of the texts is the order of the choices: the first ends in "Stall", the second in
    // "Auftrag".
    rgSchnelleingabe = radioGruppe(seite, "rgSchnelleingabe", _("Blitz-Taste öffnet Schnelleingabe"),
                                   {_("Kunde") + QStringLiteral(" - ") + _("Pferd") + QStringLiteral(" - ") + _("Stall"),
                                    _("Kunde") + QStringLiteral(" - ") + _("Pferd") + QStringLiteral(" - ") + _("Auftrag")});
    s->addWidget(rgSchnelleingabe);
    // Its object name is "Button1", not the member's name. A lookup by object name must use
    // "Button1".
    btnFensterposition = neuerKnopf(seite, "Button1", _("Fensterpos. zurücksetzen"),
                                    _("Das Hauptfenster wieder in Normalgröße in die Bildschirmmitte setzen"));
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(btnFensterposition);
    reihe->addStretch();
    s->addLayout(reihe);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueBuchhaltung1()
{
    // This page is named "tabBuch2" although its title ends in " 1". The page names here do not
    // follow the titles (see also tabBuch3 and tabBuch1), so code opening a page by name must use
    // these object names.
    QWidget* seite = baueSeite(PageControl1, "tabBuch2", _("Buchhaltung") + QStringLiteral(" 1"));
    auto* s = spalteVon(seite);
    auto* raster = new QGridLayout;
    editRechkreis = feld(seite, "editRechkreis", 130);
    editRechkreis->setToolTip(_("nur alphbetische Zeichen eingeben!"));
    editRechstart = feld(seite, "editRechstart", 130, true);
    editRechstart->setToolTip(_("nur numerische Zeichen eingeben!"));
    // The "<" button sits in the same row as the invoice-number prefix field, between the field
    // and the placeholder hint.
    btnAutoRechNr = kleinerKnopf(seite, "btnAutoRechNr", QStringLiteral("<"), _("Automatische Rechungs-Nr. ein/aus"));
    editNaechsteRechNr = feld(seite, "editNaechsteRechNr", 130);
    // Disabled, so the user cannot type into it; it only shows the next invoice number.
    editNaechsteRechNr->setEnabled(false);
    raster->addWidget(new QLabel(_("Rech.kreis"), seite), 0, 0);
    raster->addWidget(editRechkreis, 0, 1);
    raster->addWidget(btnAutoRechNr, 0, 2);
    // The hint takes column 3, which is also the stretching column, so long hint text has room to
    // wrap.
    raster->addWidget(hinweis(seite, _("z.B. RE{JJ}{Q}: {JJ} Jahr, {Q} Quartal, {MM} Monat")), 0, 3);
    raster->addWidget(new QLabel(_("Rech.start"), seite), 1, 0);
    raster->addWidget(editRechstart, 1, 1);
    // "(nur num.)" spans columns 2 and 3, under the "<" button and the hint.
    raster->addWidget(new QLabel(_("(nur num.)"), seite), 1, 2, 1, 2);
    raster->addWidget(new QLabel(_("nächste Rech.-Nr."), seite), 2, 0);
    raster->addWidget(editNaechsteRechNr, 2, 1);
    raster->setColumnStretch(3, 1);
    s->addLayout(raster);
    // The warning about the 12-character limit starts hidden. It takes space in the column only
    // once it is shown.
    pnlRechNr = benannt(new QLabel(_("Rech.-Nr. darf nicht länger als 12 Stellen sein!"), seite), "pnlRechNr");
    pnlRechNr->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255,255,128); color: red; padding: 4px; }"));
    pnlRechNr->hide();
    s->addWidget(pnlRechNr);
    chkRechNrAuto = benannt(new QCheckBox(_("Rechnungs-Nr. automatisch erhöhen"), seite), "chkRechNrAuto");
    chkRechNrWechsel = benannt(new QCheckBox(_("Rechnungs-Nr. bei Änderung des Rechnungskreises neu hochzählen"), seite),
                               "chkRechNrWechsel");
    s->addWidget(chkRechNrAuto);
    s->addWidget(chkRechNrWechsel);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueBuchhaltung2()
{
    QWidget* seite = baueSeite(PageControl1, "tabBuch3", _("Buchhaltung") + QStringLiteral(" 2"));
    auto* s = spalteVon(seite);
    // Builds one uncaptioned frame: a check box, a right-aligned start field and a red warning.
    // The pointers are taken by reference, so a call assigns the dialog's own members. [&]
    // captures seite and s, and is safe because the lambda is only called within this function.
    const auto block = [&](QCheckBox*& box, QLineEdit*& start, const char* boxName, const char* feldName,
                           const QString& text, const QString& warnung) {
        auto* g = gruppe(seite, QString());
        auto* r = new QGridLayout(g);
        box = benannt(new QCheckBox(text, g), boxName);
        start = feld(g, feldName, 110, true);
        start->setToolTip(_("nur numerische Zeichen eingeben!"));
        // The check box spans all four columns, above the "Startwert" row.
        r->addWidget(box, 0, 0, 1, 4);
        r->addWidget(new QLabel(_("Startwert"), g), 1, 0);
        r->addWidget(start, 1, 1);
        r->addWidget(new QLabel(_("(nur num.)"), g), 1, 2);
        r->setColumnStretch(3, 1);
        QLabel* w = hinweis(g, warnung);
        // The grey style set by hinweis is replaced here with a dark red one for the warning.
        w->setStyleSheet(QStringLiteral("QLabel { color: rgb(200,0,0); }"));
        r->addWidget(w, 2, 0, 1, 4);
        s->addWidget(g);
    };
    // The debtor and creditor blocks differ only in names and texts; each becomes its own frame in
    // the column, debtors first.
    block(chkAutoDebitor, editStartDeb, "chkAutoDebitor", "editStartDeb", _("Debitoren-Nr automatisch erhöhen"),
          _("Wichtig! Debitoren-Startwert, wenn überhaupt, NUR einmal ändern! Auf keinen Fall mehr, wenn Sie bereits "
            "Kunden angelegt haben!"));
    block(chkAutoKreditor, editStartKred, "chkAutoKreditor", "editStartKred", _("Kreditoren-Nr automatisch erhöhen"),
          _("Wichtig! Kreditoren-Startwert, wenn überhaupt, NUR einmal ändern! Auf keinen Fall mehr, wenn Sie bereits "
            "Kunden angelegt haben!"));
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueBuchhaltungArt()
{
    // Object name "tabBuch1", with the same title as tabBuch2; only the object names tell the two
    // apart.
    QWidget* seite = baueSeite(PageControl1, "tabBuch1", _("Buchhaltung") + QStringLiteral(" 1"));
    auto* s = spalteVon(seite);
    s->addWidget(new QLabel(_("Preise inkl. Mehrwertsteuer erfassen?"), seite));
    rbNettoAbrechnung = benannt(new QRadioButton(_("Netto - Abrechnung"), seite), "rbNettoAbrechnung");
    rbBruttoAbrechnung = benannt(new QRadioButton(_("Brutto - Abrechnung"), seite), "rbBruttoAbrechnung");
    s->addWidget(rbNettoAbrechnung);
    s->addWidget(hinweis(seite, _("Alle Preise werden von Ihnen netto (ohne Mehrwertsteuer) eingegeben")));
    s->addWidget(rbBruttoAbrechnung);
    s->addWidget(hinweis(seite, _("Alle Preise werden von Ihnen inkl. Mehrwertsteuer eingegeben")));
    s->addWidget(hinweis(seite, _("(für DATEV einzustellen!)")));
    // Both radio buttons are disabled, so this page only shows whether prices are net or gross;
    // the user cannot switch here.
    rbNettoAbrechnung->setEnabled(false);
    rbBruttoAbrechnung->setEnabled(false);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueVorgang()
{
    QWidget* seite = baueSeite(PageControl1, "tabVorgang", _("Vorgang"));
    auto* s = spalteVon(seite);
    s->addWidget(new QLabel(_("Vorgangs-Typen"), seite));
    lstvAuftragstyp = benannt(new TListenAnsicht(seite), "lstvAuftragstyp");
    // Stretch factor 1 gives the list all the spare height, which is why this page ends without
    // addStretch.
    s->addWidget(lstvAuftragstyp, 1);
    btnStdVorgangsTyp = neuerKnopf(seite, "btnStdVorgangsTyp", QStringLiteral("<   ") + _("Std"),
                                   _("als Standard-Vorgangstyp setzen"));
    btnAufTypNeu = neuerKnopf(seite, "btnAufTypNeu", _("Neu"), _("Neuen Vorgangstyp anlegen"));
    btnAufTypEdit = neuerKnopf(seite, "btnAufTypEdit", _("Ändern"), _("Gewählten Vorgangstyp ändern"));
    btnAufTypDel = neuerKnopf(seite, "btnAufTypDel", _("Löschen"), _("Gewählten Vorgangstyp löschen"));
    btnVerzeichnis = neuerKnopf(seite, "btnVerzeichnis", _("Formulare ..."), _("Verzeichnis öffnen"));
    // The stretch keeps the "Std" button at the left and pushes the four other buttons to the
    // right.
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(btnStdVorgangsTyp);
    reihe->addStretch();
    reihe->addWidget(btnAufTypNeu);
    reihe->addWidget(btnAufTypEdit);
    reihe->addWidget(btnAufTypDel);
    reihe->addWidget(btnVerzeichnis);
    s->addLayout(reihe);
    // The hint names the order type "Quittung", which prints a receipt number instead of an
    // invoice number.
    s->addWidget(hinweis(seite, _("\"Quittung\" => druckt Beleg-Nr. statt Rechnungsnummer")));
    return seite;
}

QWidget* TfrmEigenschaften::baueRechnung()
{
    QWidget* seite = baueSeite(PageControl1, "tabRech", _("Rechnung"));
    auto* s = spalteVon(seite);
    s->addWidget(new QLabel(_("Welche Informationen sollen auf der Rechnung ausgedruckt werden?"), seite));
    auto* huf = gruppe(seite, _("Informationen vom Hufprotokoll"));
    auto* h = new QVBoxLayout(huf);
    const char* texte[] = {"Besonderheiten am alten Hufbeschlag", "Strahlfäule", "Hornqualität", "Bemerkung",
                           "Besonderheiten", "Pflegehinweis", "nächster Termin"};
    // The seven boxes are chkInfo1 to chkInfo7, in the order of the texts. Index 6, for example,
    // is "nächster Termin".
    for (int i = 0; i < 7; ++i) {
        chkInfo[i] = benannt(new QCheckBox(_(texte[i]), huf), QStringLiteral("chkInfo%1").arg(i + 1).toLatin1().constData());
        h->addWidget(chkInfo[i]);
    }
    chkAlle = benannt(new QCheckBox(_("alle an- / abwählen"), huf), "chkAlle");
    // chkAlle starts checked whatever the seven boxes show, and nothing here updates it when one
    // of them changes.
    chkAlle->setChecked(true);
    h->addWidget(chkAlle);
    s->addWidget(huf);
    chkOffeneRechnungen = benannt(new QCheckBox(_("Offene Rechnungen anzeigen"), seite), "chkOffeneRechnungen");
    s->addWidget(chkOffeneRechnungen);
    s->addStretch();
    // clicked is emitted only by user clicks, not by setChecked. Loading settings into chkAlle
    // therefore does not overwrite the seven boxes; a user click sets all seven to its new state.
    connect(chkAlle, &QCheckBox::clicked, this, [this](bool an) {
        for (QCheckBox* box : chkInfo) box->setChecked(an);
    });
    return seite;
}

QWidget* TfrmEigenschaften::baueRechnung2()
{
    QWidget* seite = baueSeite(PageControl1, "tabRech2", _("Rechnung") + QStringLiteral(" 2"));
    auto* s = spalteVon(seite);
    auto* zahlung = gruppe(seite, _("Hinweise zur Zahlung/-seingang auf der Rechnung"));
    auto* r = new QGridLayout(zahlung);
    // Width 0 leaves the text fields to column 1, which stretches.
    editZahlenBis = feld(zahlung, "editZahlenBis", 0);
    btnStdZahlenBis = kleinerKnopf(zahlung, "btnStdZahlenBis", QStringLiteral("<"), _("Standardtext einfügen"));
    // Each preview lies one row below its text field, in the same column, so preview and field
    // line up.
    editZahlenBis2 = vorschau(zahlung, "editZahlenBis2");
    editBezahltText = feld(zahlung, "editBezahltText", 0);
    btnBezahltText = kleinerKnopf(zahlung, "btnBezahltText", QStringLiteral("<"), _("Standardtext einfügen"));
    editBezahltText2 = vorschau(zahlung, "editBezahltText2");
    r->addWidget(new QLabel(_("a) Betrag wurde noch nicht gezahlt"), zahlung), 0, 0, 1, 2);
    r->addWidget(new QLabel(_("Text \"Zahlungsziel\""), zahlung), 1, 0);
    r->addWidget(editZahlenBis, 1, 1);
    r->addWidget(btnStdZahlenBis, 1, 2);
    r->addWidget(editZahlenBis2, 2, 1);
    r->addWidget(new QLabel(_("b) Betrag wurde bereits gezahlt"), zahlung), 3, 0, 1, 2);
    r->addWidget(new QLabel(_("Text \"bezahlt\""), zahlung), 4, 0);
    r->addWidget(editBezahltText, 4, 1);
    r->addWidget(btnBezahltText, 4, 2);
    r->addWidget(editBezahltText2, 5, 1);
    // Hint about the placeholders: %d stands for the days and %s for the date of the payment
    // deadline. It spans all three columns of row 6.
    r->addWidget(hinweis(zahlung, _("Info: Benutzen Sie  %d  als Platzhalter für Tage und  %s  als Platzhalter für das "
                                    "Datum des Zahlungsziels.")),
                 6, 0, 1, 3);
    // Column 1 holds both text fields and previews, so they all share the spare width.
    r->setColumnStretch(1, 1);
    s->addWidget(zahlung);
    // The choices in order are "Pferd" and "Pferd (Stall)".
    rgRechnungPferdStall = radioGruppe(seite, "rgRechnungPferdStall", _("Anzeige einer Zeile auf der Rechnung"),
                                       {_("Pferd"), _("Pferd") + QStringLiteral(" (") + _("Stall") + QLatin1Char(')')});
    s->addWidget(rgRechnungPferdStall);
    auto* brutto = gruppe(seite, _("Anzeige der Rechungsposten als Brutto / Netto"));
    auto* b = new QVBoxLayout(brutto);
    chkRechPostenBrutto = benannt(new QCheckBox(_("in Brutto anzeigen"), brutto), "chkRechPostenBrutto");
    b->addWidget(chkRechPostenBrutto);
    s->addWidget(brutto);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueRechnung3()
{
    QWidget* seite = baueSeite(PageControl1, "tabRech3", _("Rechnung") + QStringLiteral(" 3"));
    auto* s = spalteVon(seite);
    auto* anzeige = gruppe(seite, _("Anzeige von Preisen"));
    auto* a = new QGridLayout(anzeige);
    // The caption starts empty and is meant to hold the decimal count; the tooltip names 2 or 4.
    // The fixed width of 40 scaled pixels fits such a short caption.
    btnNachkommastellen = neuerKnopf(anzeige, "btnNachkommastellen", QString(), _("2 oder 4 Nachkommastellen"));
    btnNachkommastellen->setFixedWidth(skaliere(40));
    a->addWidget(new QLabel(_("Nachkommastellen"), anzeige), 0, 0);
    a->addWidget(btnNachkommastellen, 0, 1);
    a->addWidget(hinweis(anzeige, _("Beträge mit 2 Nachkommastellen werden gerundet angezeigt; mit 4 Nachkommastellen "
                                    "vermeiden Sie Rundungsfehler bei Preisen.")),
                 1, 0, 1, 3);
    a->setColumnStretch(2, 1);
    s->addWidget(anzeige);
    // Three rounding choices in this order: none, to x.00, and to x.00/x.x0/x.x5.
    rgNachkommaRunden = radioGruppe(seite, "rgNachkommaRunden", _("Runden von Preisen"),
                                    {_("Nicht runden"), _("Nachkommastellen (x.01/x.99) auf x.00 runden"),
                                     _("Nachkommastellen auf x.00, x.x0 oder x.x5 runden (Schweiz)")});
    s->addWidget(rgNachkommaRunden);
    auto* preise = gruppe(seite, _("Preise erhöhen"));
    auto* p = new QGridLayout(preise);
    // The percentage fields are 70 scaled pixels wide and right-aligned. Each has its own
    // "erhöhen" button in column 3 of the same row: articles in row 0, services in row 1.
    editPreisArt = feld(preise, "editPreisArt", 70, true);
    editPreisLeist = feld(preise, "editPreisLeist", 70, true);
    btnPreisArt = neuerKnopf(preise, "btnPreisArt", _("erhöhen"), _("Alle Artikelpreise um den Prozentsatz erhöhen"));
    btnPreisLeist = neuerKnopf(preise, "btnPreisLeist", _("erhöhen"), _("Alle Leistungspreise um den Prozentsatz erhöhen"));
    p->addWidget(new QLabel(_("Artikel, Preise um"), preise), 0, 0);
    p->addWidget(editPreisArt, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("%"), preise), 0, 2);
    p->addWidget(btnPreisArt, 0, 3);
    p->addWidget(new QLabel(_("Leistungen, Preise um"), preise), 1, 0);
    p->addWidget(editPreisLeist, 1, 1);
    p->addWidget(new QLabel(QStringLiteral("%"), preise), 1, 2);
    p->addWidget(btnPreisLeist, 1, 3);
    p->setColumnStretch(4, 1);
    s->addWidget(preise);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueRechnung4()
{
    QWidget* seite = baueSeite(PageControl1, "tabRech4", _("Rechnung") + QStringLiteral(" 4"));
    auto* s = spalteVon(seite);
    // The four listing modes are given in order; which mode each position stands for depends only
    // on this order.
    rgLAGruppeRechnung = radioGruppe(seite, "rgLAGruppeRechnung", _("L+A-Gruppen auf der Rechnung"),
                                     {_("L+A nicht auflisten"), _("L+A detailliert auflisten (ohne L+A - Preise)"),
                                      _("L+A detailliert auflisten (mit L+A - Preisen)"),
                                      _("nur L+A auflisten (Gruppe nicht anführen)")});
    // Two choices for the order of items on the invoice: the order they were dragged into the
    // order, or by position.
    rgLAReihenfolge = radioGruppe(seite, "rgLAReihenfolge", _("Reihenfolge Artikel, Lstg., L+A-Gruppen auf der Rechnung"),
                                  {_("in den Vorgang ziehen"), _("Position")});
    s->addWidget(rgLAGruppeRechnung);
    s->addWidget(rgLAReihenfolge);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueRechnung5()
{
    QWidget* seite = baueSeite(PageControl1, "tabRech5", _("Rechnung") + QStringLiteral(" 5"));
    auto* s = spalteVon(seite);
    auto* ust = gruppe(seite, _("Umsatzsteuer auf der Rechnung"));
    auto* u = new QVBoxLayout(ust);
    chkUmsatzsteuer = benannt(new QCheckBox(_("USt.-Summenzeile anzeigen"), ust), "chkUmsatzsteuer");
    u->addWidget(chkUmsatzsteuer);
    s->addWidget(ust);
    auto* summen = gruppe(seite, _("Summenzeilen-Überschriften"));
    auto* r = new QGridLayout(summen);
    const char* texte[] = {"Nettobetrag", "Umsatzsteuer", "Rechnungsbetrag", "Rechnungsbetrag minus Skonto",
                           "Stornobetrag", "Rechnungsbetrag mit Kredit"};
    // Rows 0 to 5 hold the six total-line captions, with the fields named editSumme1 to editSumme6
    // in the order of the texts.
    for (int i = 0; i < 6; ++i) {
        editSumme[i] = feld(summen, QStringLiteral("editSumme%1").arg(i + 1).toLatin1().constData(), 0);
        r->addWidget(new QLabel(_(texte[i]), summen), i, 0);
        r->addWidget(editSumme[i], i, 1);
    }
    // The ">" button sits in row 0, column 2, beside the first caption field, though its tooltip
    // speaks of all the standard texts.
    btnSummenzeilen = kleinerKnopf(summen, "btnSummenzeilen", QStringLiteral(">"), _("Standardtexte einsetzen"));
    r->addWidget(btnSummenzeilen, 0, 2);
    r->setColumnStretch(1, 1);
    s->addWidget(summen);
    auto* info = new QGridLayout;
    editInfoZeile = feld(seite, "editInfoZeile", 0);
    info->addWidget(new QLabel(_("Infozeile auf der Rechnung"), seite), 0, 0);
    info->addWidget(editInfoZeile, 0, 1);
    s->addLayout(info);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueMahnung1()
{
    QWidget* seite = baueSeite(PageControl1, "tabMahn1", _("Mahnung") + QStringLiteral(" 1"));
    auto* s = spalteVon(seite);
    auto* stufen = gruppe(seite, _("Legen Sie die Mahnstufen fest"));
    auto* r = new QGridLayout(stufen);
    // Builds one row per dunning level, 1 to 4 at indices 0 to 3. Each row has a day field, a
    // caption button and a text button.
    for (int i = 0; i < 4; ++i) {
        editMahn[i] = feld(stufen, QStringLiteral("editMahn%1").arg(i + 1).toLatin1().constData(), 60, true);
        // The field's background takes the colour of its level from kMahnFarben, from yellow at
        // level 1 to red at level 4. The fee fields on Mahnung 2 use the same colours.
        editMahn[i]->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(kMahnFarben[i].name()));
        // The dialog watches the field, so its events reach TfrmEigenschaften::eventFilter before
        // the field handles them.
        editMahn[i]->installEventFilter(this);
        btnMahn[i] = neuerKnopf(stufen, QStringLiteral("btnMahn%1").arg(i + 1).toLatin1().constData(), _("Überschrift"),
                                formatiere(_("Überschrift der Mahnstufe %d"), {i + 1}));
        btnEditMahn[i] = neuerKnopf(stufen, QStringLiteral("btnEditMahn%1").arg(i + 1).toLatin1().constData(), _("Text"),
                                    formatiere(_("Text der Mahnstufe %d"), {i + 1}));
        r->addWidget(new QLabel(formatiere(_("Mahnstufe %d ab"), {i + 1}), stufen), i, 0);
        r->addWidget(editMahn[i], i, 1);
        r->addWidget(new QLabel(_("Tage") + QLatin1Char(' ') + _("ab Rech.-druck"), stufen), i, 2);
        r->addWidget(btnMahn[i], i, 3);
        r->addWidget(btnEditMahn[i], i, 4);
        // The level is copied into each lambda by value, so the four caption buttons call
        // btnMahnClick with 1, 2, 3 and 4, not with the loop's last value.
        const int stufe = i + 1;
        connect(btnMahn[i], &QPushButton::clicked, this, [this, stufe] { btnMahnClick(stufe); });
        connect(btnEditMahn[i], &QPushButton::clicked, this, [this, stufe] { btnEditMahnClick(stufe); });
    }
    r->setColumnStretch(5, 1);
    s->addWidget(stufen);
    auto* biszum = new QGridLayout;
    // The days until payment, counted from the printing of the dunning letter, not from the
    // invoice.
    editMahnbiszum = feld(seite, "editMahnbiszum", 60, true);
    biszum->addWidget(new QLabel(_("\"Bitte zahlen Sie bis zum:\""), seite), 0, 0);
    biszum->addWidget(editMahnbiszum, 0, 1);
    biszum->addWidget(new QLabel(_("Tage ab Mahnungsdruck"), seite), 0, 2);
    biszum->setColumnStretch(3, 1);
    s->addLayout(biszum);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueMahnung2()
{
    QWidget* seite = baueSeite(PageControl1, "tabMahn2", _("Mahnung") + QStringLiteral(" 2"));
    auto* s = spalteVon(seite);
    auto* gebuehren = gruppe(seite, _("Legen Sie die Mahngebühren fest"));
    auto* r = new QGridLayout(gebuehren);
    // The currency label is chosen once, when the page is built: Basiswaehrung when Hauptwaehrung
    // is 0, otherwise "Euro". A later change of currency does not update it until the page is
    // built again.
    const QString waehrung =
        QStringLiteral("(") + (Hauptwaehrung == 0 ? Basiswaehrung : _("Euro")) + QLatin1Char(')');
    for (int i = 0; i < 4; ++i) {
        editMahnGeb[i] = feld(gebuehren, QStringLiteral("editMahnGeb%1").arg(i + 1).toLatin1().constData(), 80, true);
        editMahnGeb[i]->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(kMahnFarben[i].name()));
        // Like the day fields, the fee fields pass their events through the dialog's eventFilter
        // first.
        editMahnGeb[i]->installEventFilter(this);
        // Row 0 reads "Mahngebühr Stufe 1"; rows 1 to 3 read "Stufe 2" to "Stufe 4".
        r->addWidget(new QLabel(i == 0 ? _("Mahngebühr Stufe 1") : formatiere(_("Stufe %d"), {i + 1}), gebuehren), i, 0);
        r->addWidget(editMahnGeb[i], i, 1);
        r->addWidget(new QLabel(waehrung, gebuehren), i, 2);
    }
    r->setColumnStretch(3, 1);
    s->addWidget(gebuehren);
    chkMahngebuehr = benannt(new QCheckBox(_("Mahngebühr aktiv (wird auf der Mahnung ausgedruckt)"), seite), "chkMahngebuehr");
    s->addWidget(chkMahngebuehr);
    auto* text = new QGridLayout;
    editMahngebuehrText = feld(seite, "editMahngebuehrText", 0);
    btnMahngebuehr = kleinerKnopf(seite, "btnMahngebuehr", QStringLiteral("<"), _("Standardtext einfügen"));
    // The preview sits under the fee text in the same column, as on Rechnung 2.
    editMahngebuehrText2 = vorschau(seite, "editMahngebuehrText2");
    text->addWidget(new QLabel(_("Text"), seite), 0, 0);
    text->addWidget(editMahngebuehrText, 0, 1);
    text->addWidget(btnMahngebuehr, 0, 2);
    text->addWidget(editMahngebuehrText2, 1, 1);
    text->setColumnStretch(1, 1);
    s->addLayout(text);
    s->addStretch();
    return seite;
}

QWidget* TfrmEigenschaften::baueKasse()
{
    QWidget* seite = baueSeite(PageControl1, "tabKasse", _("Kasse"));
    auto* s = spalteVon(seite);
    chkBelegAuto = benannt(new QCheckBox(_("Beleg-Nr automatisch erhöhen"), seite), "chkBelegAuto");
    s->addWidget(chkBelegAuto);
    // Builds one frame for incoming or outgoing receipts: prefix, start value and an example
    // number. It assigns the dialog's members through the references. The example field is
    // disabled, so it only shows what a number built from the prefix and start would look like.
    const auto block = [&](const QString& titel, QLineEdit*& praefix, QLineEdit*& start, QLineEdit*& beispiel,
                           const char* pName, const char* sName, const char* bName, const QString& pText,
                           const QString& sText) {
        auto* g = gruppe(seite, titel);
        auto* r = new QGridLayout(g);
        praefix = feld(g, pName, 80);
        praefix->setToolTip(_("nur alphbetische Zeichen eingeben!"));
        start = feld(g, sName, 80, true);
        beispiel = feld(g, bName, 120);
        beispiel->setEnabled(false);
        r->addWidget(new QLabel(pText, g), 0, 0);
        r->addWidget(praefix, 0, 1);
        r->addWidget(new QLabel(_("(nur alph.)"), g), 0, 2);
        r->addWidget(new QLabel(sText, g), 1, 0);
        r->addWidget(start, 1, 1);
        r->addWidget(new QLabel(_("(nur num.)"), g), 1, 2);
        r->addWidget(new QLabel(_("=> Bsp. Beleg-Nr."), g), 2, 0);
        r->addWidget(beispiel, 2, 1);
        r->setColumnStretch(3, 1);
        s->addWidget(g);
    };
    // The E fields belong to incoming receipts and the A fields to outgoing ones; the Eingang
    // frame comes first.
    block(_("Eingang"), editPraefixE, editStartE, editExBelegE, "editPraefixE", "editStartE", "editExBelegE",
          _("Praefix Eingang"), _("Start Eingang"));
    block(_("Ausgang"), editPraefixA, editStartA, editExBelegA, "editPraefixA", "editStartA", "editExBelegA",
          _("Praefix Ausgang"), _("Start Ausgang"));
    s->addStretch();
    return seite;
}
