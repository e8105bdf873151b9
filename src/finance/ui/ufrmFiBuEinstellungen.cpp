/*
 * Builds the bookkeeping settings dialogs (general options, DATEV adviser data, GRIPS and Banana
 * paths) and the overview of past runs, and registers each as a menu command. Each dialog reads
 * its stored values once in its constructor and builds its widgets through the small helpers in
 * the anonymous namespace. On OK it hands the trimmed field values to a save function; when the
 * save fails it shows the error and stays open. The ">>" buttons close one dialog unsaved and run
 * the next one's command, so DATEV leads to the general options and those lead to the chart of
 * accounts. The overview keeps its loaded run rows in list order, so a list index selects its row
 * directly.
 */
#include "ufrmFiBuEinstellungen.h"

#include "fibuLaufU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uKodierung.h"
#include "uProzess.h"
#include "uTranslate.h"
#include "ufrmFiBu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tooltip is set only when one is given, so an empty tipp leaves the button with none.
QPushButton* knopf(QWidget* eltern, const QString& text, const char* name, const QString& tipp = {})
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QLatin1String(name));
    if (!tipp.isEmpty()) b->setToolTip(tipp);
    return b;
}

// The width is fixed here from the starting text and does not grow when a longer path is typed or
// chosen later. A text 500 pixels wide gets 500 plus skaliere(16); a short text keeps the floor of
// skaliere(320).
QLineEdit* feld(QWidget* eltern, const char* name, const QString& text = {})
{
    auto* f = new QLineEdit(text, eltern);
    f->setObjectName(QLatin1String(name));
    // Paths show whole.
    f->setMinimumWidth(qMax(skaliere(320), f->fontMetrics().horizontalAdvance(text) + skaliere(16)));
    return f;
}

// Used for both live and display-only boxes; callers that show a fixed option disable the box
// afterwards.
QCheckBox* haken(QWidget* eltern, const QString& text, const char* name, bool an)
{
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QLatin1String(name));
    c->setChecked(an);
    return c;
}

// A row of a path field and its "..." button.
QWidget* mitKnopf(QWidget* eltern, QLineEdit* f, QPushButton* b)
{
    // With zero margins the row lines up with the plain fields of the same form. The field gets
    // stretch 1 and takes all spare width, while the button stays at least skaliere(32) wide and
    // widens to fit longer text.
    auto* w = new QWidget(eltern);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    b->setFixedWidth(qMax(skaliere(32), b->fontMetrics().horizontalAdvance(b->text()) + skaliere(16)));
    l->addWidget(f, 1);
    l->addWidget(b);
    return w;
}

// The leading stretch right-aligns the buttons in the order given. The layout has no parent until
// the caller adds it.
QHBoxLayout* knopfLeiste(std::initializer_list<QPushButton*> knoepfe)
{
    auto* l = new QHBoxLayout;
    l->addStretch();
    for (QPushButton* b : knoepfe) l->addWidget(b);
    return l;
}

// The folder of a chosen program file, without a closing separator.
void waehleProgrammOrdner(QWidget* eltern, QLineEdit* f, const QString& filter)
{
    // The chooser starts from the field's current text. A cancelled dialog returns an empty name
    // and leaves the field unchanged. The folder is written with native separators.
    const QString datei = dialoge().dateiOeffnen(eltern->windowTitle(), f->text(), filter);
    if (!datei.isEmpty()) f->setText(QDir::toNativeSeparators(QFileInfo(datei).absolutePath()));
}

void waehleDatei(QWidget* eltern, QLineEdit* f)
{
    // Unlike the folder chooser, the chosen file name is stored exactly as the dialog returns it,
    // without converting separators.
    const QString datei = dialoge().dateiSpeichern(eltern->windowTitle(), f->text(), QStringLiteral("*.txt"));
    if (!datei.isEmpty()) f->setText(datei);
}

// A row of the run overview whose run names no folder (a run entry the
// history lacks).
void keinOrdnerDesLaufs()
{
    zeigeFehler(_("Für diesen Lauf ist kein Ordner vermerkt."));
}

void zeigeTextDatei(const QString& datei)
{
    // An empty name means the overview row carries no folder, which gets its own message rather
    // than a file error.
    if (datei.isEmpty()) {
        keinOrdnerDesLaufs();
        return;
    }
    QString fehler;
    // The whole file is read as a bookings file. On failure the reader's own message is shown; on
    // success the bytes are decoded by textAusBytes and shown in an info box.
    const std::optional<QByteArray> inhalt = leseDatei(datei, TDateiArt::Buchungen, &fehler);
    if (inhalt)
        zeigeInfo(textAusBytes(*inhalt));
    else
        zeigeFehler(fehler);
}

void oeffneTextDatei(const QString& datei)
{
    if (datei.isEmpty()) {
        keinOrdnerDesLaufs();
        return;
    }
    // A missing file (or a folder of its name) is named with its folder.
    if (const QString fehlt = dateiPruefung(datei, TDateiArt::Buchungen); !fehlt.isEmpty()) {
        zeigeFehler(fehlt);
        return;
    }
    // Success ends here; each later branch only chooses which failure message to show.
    if (oeffneDatei(datei)) return;
    // A file of ours that is there and still not opened found no program.
    if (darfOeffnen(datei))
        zeigeFehler(_("Für die Datei %1 wurde kein Programm gefunden, das sie öffnen kann.").arg(QDir::toNativeSeparators(datei)));
    else
        zeigeFehler(_("Die Datei %1 kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(datei)));
}

}  // namespace

// ---- General options -----------------------------------------------------------

TfrmFiBuEinst::TfrmFiBuEinst(QWidget* parent) : TDialogFenster(parent)
{
    // The check boxes start from the general options as stored when the dialog opens.
    setObjectName(QStringLiteral("frmFiBuEinst"));
    setWindowTitle(_("FiBu-Einstellungen"));
    const TFiBuAllgemein a = fiBuAllgemein();
    auto* l = new QVBoxLayout(this);
    auto* info = new QLabel(_("Hier können Sie Optionen zur Finanzbuchhaltung (FiBu) festlegen"), this);
    info->setWordWrap(true);
    l->addWidget(info);
    chkRechnungen = haken(this, _("Rechnungen übergeben"), "chkRechnungen", a.rechnungen);
    chkKasse = haken(this, _("Kassenbuch übergeben"), "chkKasse", a.kasse);
    chkOPOS = haken(this, _("OPOS (Zahlungseingänge) übergeben"), "chkOPOS", a.zahlungen);
    // Always checked and disabled; btnOkClick does not read it, so it is shown but never saved.
    auto* stamm = haken(this, _("Debitoren-Stammdaten übergeben (OPOS-ST)"), "chkStammdaten", true);
    stamm->setEnabled(false);
    chkAlpha = haken(this, _("vorangestellte Alphazeichen in der Rechn.-Nr. entfernen"), "chkAlpha", a.ohneBuchstaben);
    for (QWidget* w : {static_cast<QWidget*>(chkRechnungen), static_cast<QWidget*>(chkKasse),
                       static_cast<QWidget*>(chkOPOS), static_cast<QWidget*>(stamm), static_cast<QWidget*>(chkAlpha)})
        l->addWidget(w);
    auto* beispiel = new QLabel(_("RE1000045 -> 1000045 (nur für die DATEV-Übergabe) Eing.1001 -> 1001") + QLatin1Char('\n') +
                                    _("=> das kann jedoch evtl. zu Problemen führen bei sich überschneidenden Rechnungs- / Beleg-Nrn."),
                                this);
    beispiel->setWordWrap(true);
    l->addWidget(beispiel);
    auto* mail = new QLabel(_("Die FiBu-Daten per E-Mail werden Ihrem E-Mail-Programm übergeben; Sie senden sie dort ab."), this);
    mail->setWordWrap(true);
    l->addWidget(mail);
    btnOk = knopf(this, _("Ok"), "btnOk", _("Speichern [F8]"));
    btnAbbruch = knopf(this, _("Abbruch"), "btnAbbruch", _("Abbruch [F9]"));
    btnNaechstes = knopf(this, QStringLiteral(">>"), "btnNaechstes", _("weiter zum Kontenrahmen"));
    btnHilfe = knopf(this, QStringLiteral("?"), "btnHilfe");
    // The help button appears only when hilfeInSprache is true.
    btnHilfe->setVisible(hilfeInSprache());
    l->addLayout(knopfLeiste({btnHilfe, btnNaechstes, btnAbbruch, btnOk}));
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(Qt::Key_F8, this), &QShortcut::activated, btnOk, &QPushButton::click);
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, btnAbbruch, &QPushButton::click);
    // Rejecting first closes this dialog without saving before the next command runs, so any
    // changes made here are dropped.
    connect(btnNaechstes, &QPushButton::clicked, this, [this] {
        reject();
        fuehreBefehlAus(QStringLiteral("mnuFibuKontenrahmen"));
    });
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(43); });
    installiereTastenVorschau(this);
}

// The stored values are read before saving so that they can be compared with the new ones
// afterwards.
void TfrmFiBuEinst::btnOkClick()
{
    const TFiBuAllgemein vorher = fiBuAllgemein();
    // The values are positional: invoices, cash book, strip letters, payments.
    const TFiBuAllgemein a{chkRechnungen->isChecked(), chkKasse->isChecked(), chkAlpha->isChecked(), chkOPOS->isChecked()};
    // A failed save shows its message and keeps the dialog open with the user's choices.
    if (QString fehler; !speichereFiBuAllgemein(a, fehler)) {
        zeigeFehler(fehler);
        return;
    }
    accept();
    // The open bookkeeping window refills its list only when an option that decides which postings
    // are passed on changed. Toggling only the letter stripping leaves the list as it is.
    if (frmFiBu && (vorher.kasse != a.kasse || vorher.zahlungen != a.zahlungen || vorher.rechnungen != a.rechnungen))
        frmFiBu->fuelleFiBuListe();
}

// ---- DATEV adviser data -----------------------------------------------------------

TfrmDatev::TfrmDatev(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmDatev"));
    setWindowTitle(_("Datev-Einstellungen"));
    // The adviser data is loaded from the database once; the fields and m_gezeigt start from it.
    const TDatevBerater b = ladeDatevBerater(*DBase);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(_("Lassen Sie sich folgende Informationen von Ihrem Steuerberater geben"), this));
    auto* form = new QFormLayout;
    editBeraternummer = feld(this, "editBeraternummer", b.beraternummer);
    // The limits of 7 and 5 characters match the hints shown beside these fields.
    editBeraternummer->setMaxLength(7);
    editBeratername = feld(this, "editBeratername", b.beratername);
    cmbAnrede = new QComboBox(this);
    cmbAnrede->setObjectName(QStringLiteral("cmbAnrede"));
    cmbAnrede->setEditable(true);
    fuelleZCombo(QStringLiteral("ZAnrede"), cmbAnrede);
    cmbAnrede->setCurrentText(b.anrede);
    editNamenskuerzel = feld(this, "editNamenskuerzel", b.namenskuerzel);
    editEMail = feld(this, "editEMail", b.email);
    editMandantennummer = feld(this, "editMandantennummer", b.mandantennummer);
    editMandantennummer->setMaxLength(5);
    btnEMail = knopf(this, QStringLiteral("!"), "btnEMail", _("eine E-Mail an den Berater schreiben"));
    auto* nr = new QHBoxLayout;
    nr->addWidget(editBeraternummer);
    nr->addWidget(new QLabel(_("(max. 7 Zeichen)"), this));
    form->addRow(_("Beraternummer"), nr);
    form->addRow(_("Beratername"), editBeratername);
    form->addRow(_("Anrede"), cmbAnrede);
    form->addRow(_("Namenskürzel"), editNamenskuerzel);
    form->addRow(_("e-Mail"), mitKnopf(this, editEMail, btnEMail));
    auto* mandant = new QHBoxLayout;
    mandant->addWidget(editMandantennummer);
    mandant->addWidget(new QLabel(_("(max. 5-stellige Nummer)"), this));
    form->addRow(_("Mandantennummer"), mandant);
    l->addLayout(form);
    btnOk = knopf(this, _("OK"), "btnOk", _("Speichern [F8]"));
    btnAbbruch = knopf(this, _("Abbruch"), "btnAbbruch");
    btnNaechstes = knopf(this, QStringLiteral(">>"), "btnNaechstes", _("weiter zu den FiBu-Einstellungen"));
    btnHilfe = knopf(this, QStringLiteral("?"), "btnHilfe");
    btnHilfe->setVisible(hilfeInSprache());
    l->addLayout(knopfLeiste({btnHilfe, btnNaechstes, btnAbbruch, btnOk}));
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    // Its hints name F8 alone.
    connect(new QShortcut(Qt::Key_F8, this), &QShortcut::activated, btnOk, &QPushButton::click);
    // The address is trimmed first, so surrounding blanks do not reach pruefeEMail.
    connect(btnEMail, &QPushButton::clicked, this, [this] { pruefeEMail(editEMail->text().trimmed(), {}, {}); });
    connect(btnNaechstes, &QPushButton::clicked, this, [this] {
        reject();
        fuehreBefehlAus(QStringLiteral("mnuFiBuEinst"));
    });
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(44); });
    installiereTastenVorschau(this);
    // Taken after every field is filled, so it holds exactly what the dialog showed, trimmed the
    // same way as the edits. btnOkClick passes it to speichereDatevBerater beside the edited
    // values.
    m_gezeigt = felder();
}

// Every value is trimmed. Because the salutation combo is editable, its current text is used, so a
// typed salutation that is not in the list is saved too.
TDatevBerater TfrmDatev::felder() const
{
    TDatevBerater b;
    b.beraternummer = editBeraternummer->text().trimmed();
    b.beratername = editBeratername->text().trimmed();
    b.anrede = cmbAnrede->currentText().trimmed();
    b.namenskuerzel = editNamenskuerzel->text().trimmed();
    b.email = editEMail->text().trimmed();
    b.mandantennummer = editMandantennummer->text().trimmed();
    return b;
}

// There are two failure paths: when the wrapper returns false the dialog returns without a further
// message, and when the save itself returns false the database's last error is shown. In both
// cases the dialog stays open.
void TfrmDatev::btnOkClick()
{
    bool gut = false;
    if (!fuehreAusMitFehlerMeldung([&] { gut = speichereDatevBerater(*DBase, felder(), m_gezeigt); })) return;
    if (!gut) {
        zeigeFehler(DBase->letzterFehler());
        return;
    }
    accept();
}

// ---- GRIPS ------------------------------------------------------------------------

TfrmGrips::TfrmGrips(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmGrips"));
    setWindowTitle(_("Grips - Einstellungen"));
    // The four paths start from the stored GRIPS settings.
    const TGripsEinstellungen g = gripsEinstellungen();
    const QString tipp = _("Verzeichnis, in das gesichert werden soll, aussuchen");
    editVerzeichnis = feld(this, "editVerzeichnis", g.verzeichnis);
    editBuchungen = feld(this, "editBuchungen", g.buchungen);
    editKonten = feld(this, "editKonten", g.konten);
    editKost = feld(this, "editKost", g.kostenstellen);
    btnVerzeichnis = knopf(this, QStringLiteral("..."), "btnVerzeichnis", tipp);
    btnBuchungen = knopf(this, QStringLiteral("..."), "btnBuchungen", tipp);
    btnKonten = knopf(this, QStringLiteral("..."), "btnKonten", tipp);
    btnKost = knopf(this, QStringLiteral("..."), "btnKost", tipp);
    auto* l = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(_("Verzeichnis"), mitKnopf(this, editVerzeichnis, btnVerzeichnis));
    form->addRow(_("Buchungen"), mitKnopf(this, editBuchungen, btnBuchungen));
    form->addRow(_("Konten"), mitKnopf(this, editKonten, btnKonten));
    form->addRow(_("Kostenstellen"), mitKnopf(this, editKost, btnKost));
    l->addLayout(form);
    auto* auto_ = new QHBoxLayout;
    auto_->addWidget(new QLabel(_("Automatisch exportieren"), this));
    chkBuchungen = haken(this, _("Buchungen"), "chkBuchungen", true);
    chkKonten = haken(this, _("Konten"), "chkKonten", false);
    chkKost = haken(this, _("Kostenstellen (d.h. Kunden)"), "chkKost", true);
    // These options are fixed and disabled; btnOkClick does not read them, so they are never
    // saved.
    for (QCheckBox* c : {chkBuchungen, chkKonten, chkKost}) {
        c->setEnabled(false);
        auto_->addWidget(c);
    }
    auto_->addStretch();
    l->addLayout(auto_);
    btnOk = knopf(this, _("OK"), "btnOk");
    btnAbbruch = knopf(this, _("Abbruch"), "btnAbbruch");
    l->addLayout(knopfLeiste({btnAbbruch, btnOk}));
    connect(btnVerzeichnis, &QPushButton::clicked, this,
            [this] { waehleProgrammOrdner(this, editVerzeichnis, QStringLiteral("Buch.exe (Buch.exe buch.exe)")); });
    connect(btnBuchungen, &QPushButton::clicked, this, [this] { waehleDatei(this, editBuchungen); });
    connect(btnKonten, &QPushButton::clicked, this, [this] { waehleDatei(this, editKonten); });
    connect(btnKost, &QPushButton::clicked, this, [this] { waehleDatei(this, editKost); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    installiereTastenVorschau(this);
}

// The four trimmed paths are positional: folder, bookings, accounts, cost centres.
void TfrmGrips::btnOkClick()
{
    if (QString fehler; !speichereGrips({editVerzeichnis->text().trimmed(), editBuchungen->text().trimmed(),
                                         editKonten->text().trimmed(), editKost->text().trimmed()},
                                        fehler)) {
        zeigeFehler(fehler);
        return;
    }
    accept();
}

// ---- Banana ------------------------------------------------------------------------

TfrmBanana::TfrmBanana(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmBanana"));
    setWindowTitle(_("Banana - Einstellungen"));
    // Both paths start from the stored Banana settings.
    const TBananaEinstellungen b = bananaEinstellungen();
    const QString tipp = _("Verzeichnis, in das gesichert werden soll, aussuchen");
    editVerzeichnis = feld(this, "editVerzeichnis", b.verzeichnis);
    editBuchungen = feld(this, "editBuchungen", b.buchungen);
    btnVerzeichnis = knopf(this, QStringLiteral("..."), "btnVerzeichnis", tipp);
    btnBuchungen = knopf(this, QStringLiteral("..."), "btnBuchungen", tipp);
    chkBuchungen = haken(this, _("Buchungen"), "chkBuchungen", true);
    chkBuchungen->setEnabled(false);
    // The tooltip shows the native path of the column file that the button opens.
    btnFlexFibu = knopf(this, _("zeige FlexFibu.ini"), "btnFlexFibu", QDir::toNativeSeparators(bananaSpaltenDatei()));
    auto* l = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(_("Verzeichnis"), mitKnopf(this, editVerzeichnis, btnVerzeichnis));
    form->addRow(_("Buchungen"), mitKnopf(this, editBuchungen, btnBuchungen));
    l->addLayout(form);
    l->addWidget(chkBuchungen);
    btnOk = knopf(this, _("OK"), "btnOk");
    btnAbbruch = knopf(this, _("Abbruch"), "btnAbbruch");
    l->addLayout(knopfLeiste({btnFlexFibu, btnAbbruch, btnOk}));
    connect(btnVerzeichnis, &QPushButton::clicked, this,
            [this] { waehleProgrammOrdner(this, editVerzeichnis, QStringLiteral("Banana50.exe (Banana50.exe banana50.exe)")); });
    connect(btnBuchungen, &QPushButton::clicked, this, [this] { waehleDatei(this, editBuchungen); });
    // Going through oeffneTextDatei means a missing file, or one that no program can open, is
    // reported instead of silently ignored.
    connect(btnFlexFibu, &QPushButton::clicked, this, [] { oeffneTextDatei(bananaSpaltenDatei()); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    installiereTastenVorschau(this);
}

// As for GRIPS, a failed save shows its error and keeps the dialog open.
void TfrmBanana::btnOkClick()
{
    if (QString fehler; !speichereBanana({editVerzeichnis->text().trimmed(), editBuchungen->text().trimmed()}, fehler)) {
        zeigeFehler(fehler);
        return;
    }
    accept();
}

// ---- Overview of runs ----------------------------------------------------------------

TfrmFiBuUebersicht::TfrmFiBuUebersicht(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmFiBuUebersicht"));
    setWindowTitle(_("FiBu - Übersicht"));
    auto* l = new QVBoxLayout(this);
    lstvFiBUUebersicht = new QTreeWidget(this);
    lstvFiBUUebersicht->setObjectName(QStringLiteral("lstvFiBUUebersicht"));
    lstvFiBUUebersicht->setRootIsDecorated(false);
    lstvFiBUUebersicht->setToolTip(_("mit *Doppelklick* das Protokoll anzeigen"));
    lstvFiBUUebersicht->setHeaderLabels({_("Nr."), _("Datum"), _("Typ"), _("Anzahl"), _("Verzeichnis")});
    // One scaled width for each of the five header columns, in the same order.
    const int breiten[] = {40, 100, 70, 60, 300};
    for (int i = 0; i < 5; ++i) lstvFiBUUebersicht->setColumnWidth(i, skaliere(breiten[i]));
    // Loaded once for the bookkeeping program chosen at opening; the list is not refreshed while
    // the dialog is open.
    m_zeilen = fiBuUebersicht(sFiBuSystem);
    // Items are added in m_zeilen order, which gewaehlt relies on to map a list index back to its
    // row.
    for (const TFiBuLaufZeile& z : std::as_const(m_zeilen))
        lstvFiBUUebersicht->addTopLevelItem(new QTreeWidgetItem({z.nr, z.datum, z.typ, z.anzahl, z.verzeichnis}));
    l->addWidget(lstvFiBUUebersicht, 1);
    btnProt = knopf(this, _("Protokoll"), "btnProt");
    btnDatei = knopf(this, _("Buchungen"), "btnDatei");
    btnDebitor = knopf(this, _("Deb.-/Kreditoren"), "btnDebitor");
    btnVerz = knopf(this, _("Verzeichnis öffnen"), "btnVerz");
    btnClose = knopf(this, _("Schließen"), "btnClose");
    btnHilfe = knopf(this, QStringLiteral("?"), "btnHilfe");
    btnHilfe->setVisible(hilfeInSprache());
    l->addLayout(knopfLeiste({btnHilfe, btnProt, btnDatei, btnDebitor, btnVerz, btnClose}));
    connect(btnProt, &QPushButton::clicked, this, [this] { btnProtClick(); });
    connect(lstvFiBUUebersicht, &QTreeWidget::itemDoubleClicked, this, [this] { btnProtClick(); });
    connect(btnDatei, &QPushButton::clicked, this, [this] {
        if (const TFiBuLaufZeile* z = gewaehlt()) oeffneTextDatei(buchungsDatei(*z));
    });
    connect(btnDebitor, &QPushButton::clicked, this, [this] {
        const TFiBuLaufZeile* z = gewaehlt();
        if (!z) return;
        const QString datei = stammDatei(*z);
        // An empty name means this run wrote no master data file. That is reported as information,
        // not as an error.
        if (datei.isEmpty()) zeigeInfo(_("Keine OPOS-ST Datei geschrieben!"));
        else oeffneTextDatei(datei);
    });
    connect(btnVerz, &QPushButton::clicked, this, [this] {
        // A run without a folder makes this button do nothing, with no message.
        if (const TFiBuLaufZeile* z = gewaehlt(); z && !z->ordner.isEmpty()) zeigeOrdner(z->ordner);
    });
    // Closing accepts the dialog; nothing is saved from this dialog.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(49); });
    resize(skaliere(560), skaliere(300));
}

const TFiBuLaufZeile* TfrmFiBuUebersicht::gewaehlt() const
{
    // With no current item the index is -1 and the result is nullptr, so every action button does
    // nothing. The upper bound keeps the index inside m_zeilen.
    const int i = lstvFiBUUebersicht->indexOfTopLevelItem(lstvFiBUUebersicht->currentItem());
    return i >= 0 && i < m_zeilen.size() ? &m_zeilen[i] : nullptr;
}

// Shared by the button and by a double-click on a row; the protocol's text is shown in an info
// box.
void TfrmFiBuUebersicht::btnProtClick()
{
    if (const TFiBuLaufZeile* z = gewaehlt()) zeigeTextDatei(protokollDatei(*z));
}

void registriereFiBuEinstellungen()
{
    // Wraps a factory into a command of the finance module, so each dialog is built fresh every
    // time its menu entry runs.
    const auto dialog = [](const char* befehl, auto erzeuge) {
        registriereBefehl(QString::fromLatin1(befehl), TModul::Finanzen, [erzeuge] {
            // The active window becomes the parent. Because the dialog is held in a unique_ptr, it
            // is destroyed as soon as the modal exec returns.
            auto d = erzeuge(QApplication::activeWindow());
            d->exec();
        });
    };
    // These names must match the ones the ">>" buttons pass to fuehreBefehlAus, or the chain to
    // the next dialog breaks.
    dialog("mnuFiBuEinst", [](QWidget* e) { return std::make_unique<TfrmFiBuEinst>(e); });
    dialog("mnuDatev1", [](QWidget* e) { return std::make_unique<TfrmDatev>(e); });
    dialog("mnuGrips1", [](QWidget* e) { return std::make_unique<TfrmGrips>(e); });
    dialog("mnuBanana1", [](QWidget* e) { return std::make_unique<TfrmBanana>(e); });
    dialog("mnuFibuUebersicht", [](QWidget* e) { return std::make_unique<TfrmFiBuUebersicht>(e); });
}
