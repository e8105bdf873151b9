/*
 * Creates a new order or invoice in a dialog that builds its own widgets and loads its defaults in
 * the constructor, then on its first show reads the origin string (sUrsprung) to fill the party
 * and horse choices. Choosing a party (customer or, for supplier types, supplier) reloads the
 * source list of horses, the customer's price level, payment and employee, and the count of open
 * items. Horses move from lstvQuelle to lstvZiel by button, double click or drop, each row taking
 * the dialog's date as its appointment. OK checks the party and the time, builds and writes the
 * order, stores the profile checkbox in the ini file and opens the orders window on the new order.
 * The opener functions set the origin fields after construction and before exec, then return
 * nNeuerAuftrag.
 */
#include "ufrmAuftragNeu.h"

#include "vorgangZuTerminU.h"

#include "uAuftragUiTeile.h"

#include "auftragListeU.h"
#include "auftragU.h"
#include "auftragsartU.h"
#include "besitzerU.h"
#include "pferdVerbindU.h"
#include "uDB.h"
#include "uDB_HelpWidgets.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uFarben.h"
#include "uFensterRegeln.h"
#include "uFehler.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uFuellenDatensaetze.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uHtmlDelegate.h"
#include "uHtmlText.h"
#include "uI.h"
#include "uIcons.h"
#include "uIni.h"
#include "uKontext.h"
#include "uListenModell.h"
#include "uTerminListe.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "ufrmAuftrag.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Columns of lstvZiel.
enum TZielSpalte { zsName = 0, zsId = 1, zsStatus = 2, zsTermin = 3 };

// The drag type lstvQuelle offers and eventFilter accepts on lstvZiel's viewport; both sides must
// use the same string or drops are refused.
const char* const kMimeArt = "pferd";
// Ini section and key of the "aus Profil füllen" checkbox: read in aktiviere with 1 (checked) when
// missing, written in btnOKClick.
const char* const kIniAbschnitt = "frmAuftrag";
const char* const kIniProfil = "fuelleProfil";
// The help topic btnHilfe opens.
constexpr int kHilfeThemaAuftragNeu = 31;

// The label gets an objectName only when name is given, so captions that nothing looks up stay
// unnamed.
QLabel* beschriftung(QWidget* eltern, const QString& text, const char* name = nullptr)
{
    auto* l = new QLabel(text, eltern);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// A row of a form: its label in the first column, the field in the second.
void feldZeile(QGridLayout* g, int zeile, const QString& text, const char* name, QWidget* feld,
               Qt::Alignment ausrichtung = {})
{
    // Every grid here is created on its page, so parentWidget() gives the label that page as its
    // parent.
    g->addWidget(beschriftung(g->parentWidget(), text, name), zeile, 0);
    g->addWidget(feld, zeile, 1, ausrichtung);
}

// Selects the entry whose key is `wert`; the last such entry wins, none
// leaves the selection as it is.
void waehleDaten(QComboBox* combo, int wert)
{
    // Searching from the end makes the last match win: keys 1, 2, 2 at indexes 0 to 2 with wert 2
    // select index 2.
    for (int i = combo->count() - 1; i >= 0; --i)
        if (combo->itemData(i).toInt() == wert) {
            combo->setCurrentIndex(i);
            return;
        }
}

// The status colour of a horse row, as its decimal Windows colour; white
// would vanish on the list and stays black.
QVariant statusFarbe(const TDBTable& zeile)
{
    bool ok = false;
    // Empty or non-numeric text fails toLongLong, so the row keeps the default foreground.
    const qint64 wert = zeile.feldAlsText("farbe").trimmed().toLongLong(&ok);
    if (!ok || TFarbe(wert) == clWhite)
        return {};
    return zuQColor(TFarbe(wert));
}

// The day's appointments as one page: each appointment with the link that
// takes its end as the time below it, then the rule that closes it.
QString tagesListe(const QStringList& eintraege)
{
    static const QString trenner = QStringLiteral("<hr>");
    QString html;
    bool offen = false;
    for (const QString& eintrag : eintraege) {
        // Entries ending in the rule are appointments: the rule is cut off and replaced by a line
        // break so the link entry that follows sits under it.
        if (eintrag.endsWith(trenner)) {
            // Two appointments in a row: the one still open is closed before the next starts.
            if (offen)
                html += trenner;
            html += eintrag.chopped(trenner.size()) + QStringLiteral("<br>");
            offen = true;
        } else {
            // A link entry closes the appointment above it with the rule.
            html += eintrag + trenner;
            offen = false;
        }
    }
    // Traced: "A<hr>", "L", "C<hr>", "D<hr>" give "A<br>L<hr>C<br><hr>D<br><hr>"; the last
    // appointment is still open and gets its closing rule here.
    return offen ? html + trenner : html;
}

}  // namespace

TfrmAuftragNeu::TfrmAuftragNeu(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmAuftragNeu"));
    setWindowTitle(_("Neuer Vorgang / Rechnung"));
    baueOberflaeche();
    // The help button shows only when help exists in the user's language.
    btnHilfe->setVisible(hilfeInSprache());
    // Base currency or euro; the choice only while no second currency is kept.
    (Hauptwaehrung == 0 ? rbWaehrung : rbEuro)->setChecked(true);
    grpBoxWaehrung->setVisible(!ZweiteWaehrung);
    // Price levels 1 to 5, each with its number as data; setzeKundenVorgaben matches the
    // customer's level against that data and eingabe reads it back.
    for (int i = 1; i <= 5; ++i)
        cmbPreisStufe->addItem(QString::number(i), i);
    cmbPreisStufe->setCurrentIndex(0);
    for (const QString& zeit : aViertelstunden)
        cmbUhrzeit->addItem(zeit);
    for (const QString& dauer : aDauer)
        cmbDauer->addItem(dauer);
    // The second duration is the default; eingabe passes the index, not the text, so the order of
    // aDauer matters.
    cmbDauer->setCurrentIndex(1);
    const double arbeitsdatum = tagesnummerAusDatum(arbeitsdatumOderHeute());
    // Setting the date can already run DateTimePicker1Change; zeigeTag is called directly below
    // too, so the day's list shows whether or not dateChanged was emitted.
    setzeDatum(arbeitsdatum);
    // Needs the combos made by baueOberflaeche; it also ends by showing the payment terms once.
    ladeVorgaben();
    zeigeTag();
    TabSet1->setCurrentIndex(0);
    installiereTastenVorschau(this);
    resize(skaliere(760), skaliere(520));
    zentriereFormular(this);
}

// ---- Set-up -----------------------------------------------------------------------------

void TfrmAuftragNeu::baueOberflaeche()
{
    auto* kopf = new QLabel(this);
    kopf->setObjectName(QStringLiteral("imgKopf"));
    kopf->setPixmap(ladeIcon(QStringLiteral("AUFTRAG")).scaled(skaliere(32), skaliere(32), Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation));
    auto* kopfText = beschriftung(this, _("Neuer Vorgang / Rechnung"), "lblKopf");
    QFont fett = kopfText->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.25);
    kopfText->setFont(fett);
    auto* kopfZeile = new QHBoxLayout;
    kopfZeile->addWidget(kopf);
    kopfZeile->addWidget(kopfText, 1);

    // Standard is tab 0, the one the constructor selects.
    TabSet1 = benannt(new QTabWidget(this), "TabSet1");
    TabSet1->addTab(baueStandardSeite(), QStringLiteral("  %1  ").arg(_("Standard")));
    TabSet1->addTab(baueErweitertSeite(), QStringLiteral("  %1  ").arg(_("Erweitert")));

    auto* links = new QVBoxLayout;
    links->addWidget(bauePartei());
    links->addWidget(TabSet1, 1);

    auto* mitte = new QHBoxLayout;
    // The left column (party and tabs) takes three parts of the width, the appointment box two.
    mitte->addLayout(links, 3);
    mitte->addWidget(baueTermin(), 2);

    btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setDefault(true);
    btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    btnHilfe->setAutoDefault(false);
    // Only OK is the default button, so Enter in any field presses OK and never help or cancel.
    btnAbbruch->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAuftragNeu::btnOKClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &TfrmAuftragNeu::btnAbbruchClick);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(kHilfeThemaAuftragNeu); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopfZeile);
    layout->addLayout(mitte, 1);
    layout->addLayout(knoepfe);
}

QWidget* TfrmAuftragNeu::bauePartei()
{
    auto* seite = new QWidget(this);
    auto* g = new QGridLayout(seite);
    g->setContentsMargins(0, 0, 0, 0);

    Label1 = beschriftung(seite, _("Kunde"), "Label1");
    cmbKunde_o_Lief = benannt(new THtmlComboBox(seite), "cmbKunde_o_Lief");
    cmbKunde_o_Lief->setMinimumWidth(skaliere(260));
    // Index changes are ignored until the first show is done, since aktiviere fills the combos and
    // calls parteiGewaehlt itself.
    connect(cmbKunde_o_Lief, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_aktivierung)
            parteiGewaehlt();
    });
    btnKundeNeu = benannt(new QPushButton(_("neu"), seite), "btnKundeNeu");
    btnKundeNeu->setToolTip(_("Neuer Kunde..."));
    btnKundeNeu->setAutoDefault(false);
    connect(btnKundeNeu, &QPushButton::clicked, this, &TfrmAuftragNeu::btnKundeNeuClick);
    btnOP = benannt(new QPushButton(_("Offene Posten"), seite), "btnOP");
    btnOP->setAutoDefault(false);
    connect(btnOP, &QPushButton::clicked, this, &TfrmAuftragNeu::btnOPClick);
    shpOP = benannt(new QFrame(seite), "shpOP");
    shpOP->setFixedSize(skaliere(12), skaliere(12));
    shpOP->setFrameShape(QFrame::Box);
    shpOP->setAutoFillBackground(true);
    lblOP = beschriftung(seite, QString(), "lblOP");
    // Reserves room for the "keine OP's" text plus a margin.
    lblOP->setMinimumWidth(lblOP->fontMetrics().horizontalAdvance(_("keine OP's")) + skaliere(6));

    cmbPferd = benannt(new THtmlComboBox(seite), "cmbPferd");
    // activated fires only on the user's choice, so refilling cmbPferd under a QSignalBlocker or
    // otherwise never runs cmbPferdChange.
    connect(cmbPferd, &QComboBox::activated, this, &TfrmAuftragNeu::cmbPferdChange);
    btnSortPferdStall = benannt(new QToolButton(seite), "btnSortPferdStall");
    // The button's text is the sort state: "S" means sorted by horse, "P" by stable;
    // btnSortPferdStallClick and btnPferdNeuClick read it.
    btnSortPferdStall->setText(QStringLiteral("S"));
    btnSortPferdStall->setToolTip(_("nach Stall sortieren"));
    connect(btnSortPferdStall, &QToolButton::clicked, this, &TfrmAuftragNeu::btnSortPferdStallClick);

    cmbTyp = benannt(new QComboBox(seite), "cmbTyp");
    // Like cmbPferd, only the user's choice of type runs cmbTypChange.
    connect(cmbTyp, &QComboBox::activated, this, &TfrmAuftragNeu::cmbTypChange);
    cmbMitarbeiter = benannt(new QComboBox(seite), "cmbMitarbeiter");

    auto* op = new QHBoxLayout;
    op->addWidget(shpOP);
    op->addWidget(lblOP);
    op->addWidget(btnOP);
    g->addWidget(Label1, 0, 0);
    g->addWidget(cmbKunde_o_Lief, 0, 1);
    g->addWidget(btnKundeNeu, 0, 2);
    g->addLayout(op, 0, 3);
    feldZeile(g, 1, _("Pferd"), "lblPferd", cmbPferd);
    g->addWidget(btnSortPferdStall, 1, 2);
    feldZeile(g, 2, _("Vorgang"), "lblTyp", cmbTyp);
    feldZeile(g, 3, _("Mitarbeiter"), "lblMitarbeiter", cmbMitarbeiter);
    g->setColumnStretch(1, 1);
    return seite;
}

QWidget* TfrmAuftragNeu::baueStandardSeite()
{
    auto* seite = benannt(new QWidget(this), "pnlStandard");
    lstvQuelle = benannt(new TListenAnsicht(seite), "lstvQuelle");
    // The rows keep id and farbe as columns so gewaehlteId and the colour rule can read them; the
    // list reads the fields by these names.
    lstvQuelle->setzeSpalten({{QStringLiteral("Name"), 150, Qt::AlignLeft, QStringLiteral("name")},
                              {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                              {QStringLiteral("Status"), 0, Qt::AlignLeft, QStringLiteral("farbe")}});
    lstvQuelle->modell()->setzeBilder({QIcon(ladeIcon(QStringLiteral("PFERD")))});
    // Only the text colour follows the horse's status; every other role keeps the default.
    lstvQuelle->modell()->setzeZellRegel([](const TDBTable& zeile, int, int, int rolle) -> QVariant {
        return rolle == Qt::ForegroundRole ? statusFarbe(zeile) : QVariant();
    });
    lstvQuelle->setzeZiehbar(QLatin1String(kMimeArt));
    // The names take the list's width; the hidden columns need no scroll bar.
    lstvQuelle->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A double click on a horse copies it to the order like the "kopieren" button.
    connect(lstvQuelle, &QAbstractItemView::doubleClicked, this, &TfrmAuftragNeu::btnHinzuClick);

    lstvZiel = benannt(new QTreeWidget(seite), "lstvZiel");
    lstvZiel->setRootIsDecorated(false);
    lstvZiel->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvZiel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvZiel->setHeaderLabels({_("Name"), _("ID"), _("Status"), _("Termin")});
    lstvZiel->setColumnWidth(zsName, skaliere(100));
    // The id column stays hidden but holds the horse id that uebernimmPferd compares and eingabe
    // hands on.
    lstvZiel->setColumnHidden(zsId, true);
    lstvZiel->setColumnHidden(zsStatus, true);
    lstvZiel->setColumnWidth(zsTermin, skaliere(80));
    lstvZiel->setAcceptDrops(true);
    lstvZiel->viewport()->setAcceptDrops(true);
    // Drops land on the viewport, not on the tree, so the filter sits there and eventFilter takes
    // them.
    lstvZiel->viewport()->installEventFilter(this);
    connect(lstvZiel, &QTreeWidget::itemDoubleClicked, this, &TfrmAuftragNeu::lstvZielDblClick);

    btnHinzu = benannt(new QPushButton(_("kopieren"), seite), "btnHinzu");
    btnHinzu->setIcon(QIcon(ladeIcon(QStringLiteral("HINZU"))));
    btnWeg = benannt(new QPushButton(_("zurück"), seite), "btnWeg");
    btnPferdNeu = benannt(new QPushButton(_("neu"), seite), "btnPferdNeu");
    btnPferdNeu->setToolTip(_("Neues Pferd..."));
    for (QPushButton* k : {btnHinzu, btnWeg, btnPferdNeu})
        k->setAutoDefault(false);
    connect(btnHinzu, &QPushButton::clicked, this, &TfrmAuftragNeu::btnHinzuClick);
    connect(btnWeg, &QPushButton::clicked, this, &TfrmAuftragNeu::btnWegClick);
    connect(btnPferdNeu, &QPushButton::clicked, this, &TfrmAuftragNeu::btnPferdNeuClick);
    chkProfil = benannt(new QCheckBox(_("aus Profil füllen"), seite), "chkProfil");

    auto* mitte = new QVBoxLayout;
    mitte->addStretch(1);
    mitte->addWidget(btnHinzu);
    mitte->addWidget(btnWeg);
    mitte->addSpacing(skaliere(12));
    mitte->addWidget(btnPferdNeu);
    mitte->addStretch(1);

    auto* g = new QGridLayout(seite);
    g->addWidget(beschriftung(seite, _("Pferde des Kunden")), 0, 0);
    g->addWidget(beschriftung(seite, _("Pferde des Vorgangs (Doppelklick: Termin ändern)")), 0, 2);
    g->addWidget(lstvQuelle, 1, 0);
    g->addLayout(mitte, 1, 1);
    g->addWidget(lstvZiel, 1, 2);
    g->addWidget(chkProfil, 2, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    return seite;
}

QWidget* TfrmAuftragNeu::baueErweitertSeite()
{
    auto* seite = benannt(new QWidget(this), "pnlErweitert");
    cmbPreisStufe = benannt(new QComboBox(seite), "cmbPreisStufe");
    editBezeichnung = benannt(new QLineEdit(seite), "editBezeichnung");
    // The title is cut at 50 characters as typed.
    editBezeichnung->setMaxLength(50);
    cmbZahlungsart = benannt(new QComboBox(seite), "cmbZahlungsart");
    // Every index change, the user's or a program's, updates the terms; ladeVorgaben blocks this
    // while it fills the list.
    connect(cmbZahlungsart, &QComboBox::currentIndexChanged, this, &TfrmAuftragNeu::cmbZahlungsartChange);

    editSkontoTage = benannt(new QLineEdit(seite), "editSkontoTage");
    lblSkontoTage = beschriftung(seite, _("Tage"), "lblSkontoTage");
    editSkontoProzent = benannt(new QLineEdit(seite), "editSkontoProzent");
    lblSkontoProzent = beschriftung(seite, QStringLiteral("%"), "lblSkontoProzent");
    lblZKond = beschriftung(seite, _("Skonto"), "lblZKond");
    for (QLineEdit* e : {editSkontoTage, editSkontoProzent}) {
        // The terms come from the payment kind; they are shown, not entered.
        e->setReadOnly(true);
        e->setMaximumWidth(skaliere(50));
    }
    auto* kond = new QHBoxLayout;
    kond->addWidget(editSkontoTage);
    kond->addWidget(lblSkontoTage);
    kond->addWidget(editSkontoProzent);
    kond->addWidget(lblSkontoProzent);
    kond->addWidget(lblZKond);
    kond->addStretch(1);

    grpBoxWaehrung = benannt(new QGroupBox(_("Anlegen in"), seite), "grpBoxWaehrung");
    rbWaehrung = benannt(new QRadioButton(Basiswaehrung, grpBoxWaehrung), "rbWaehrung");
    rbEuro = benannt(new QRadioButton(_("Euro"), grpBoxWaehrung), "rbEuro");
    auto* waehrung = new QHBoxLayout(grpBoxWaehrung);
    waehrung->addWidget(rbWaehrung);
    waehrung->addWidget(rbEuro);

    auto* grpKonto = benannt(new QGroupBox(_("Erlöskonto"), seite), "grpKonto");
    rbAutoKonto = benannt(new QRadioButton(_("Automatik-Konten"), grpKonto), "rbAutoKonto");
    rbKonto = benannt(new QRadioButton(_("Konto"), grpKonto), "rbKonto");
    rbAutoKonto->setChecked(true);
    editKonto = benannt(new QLineEdit(grpKonto), "editKonto");
    btnKonten = benannt(new QToolButton(grpKonto), "btnKonten");
    btnKonten->setText(QStringLiteral("..."));
    btnKonten->setEnabled(false);
    auto* kontoWahl = new QButtonGroup(this);
    kontoWahl->addButton(rbAutoKonto);
    kontoWahl->addButton(rbKonto);
    // The "..." button works only while a fixed account is chosen; it starts disabled because
    // automatic accounts are preselected.
    connect(rbKonto, &QRadioButton::toggled, this,
            [this](bool an) { btnKonten->setEnabled(an); });
    connect(btnKonten, &QToolButton::clicked, this, &TfrmAuftragNeu::btnKontenClick);
    auto* konto = new QHBoxLayout(grpKonto);
    konto->addWidget(rbAutoKonto);
    konto->addWidget(rbKonto);
    konto->addWidget(editKonto);
    konto->addWidget(btnKonten);

    auto* g = new QGridLayout(seite);
    feldZeile(g, 0, _("Preisstufe"), "lblPreisStufe", cmbPreisStufe, Qt::AlignLeft);
    feldZeile(g, 1, _("Bezeichnung"), "lblBezeichnung", editBezeichnung);
    feldZeile(g, 2, _("Zahlungsart"), "lblZahlungsart", cmbZahlungsart);
    g->addWidget(beschriftung(seite, _("Zahlungsbed."), "lblZahlungsbed"), 3, 0);
    g->addLayout(kond, 3, 1);
    g->addWidget(grpBoxWaehrung, 4, 0, 1, 2);
    g->addWidget(grpKonto, 5, 0, 1, 2);
    g->setRowStretch(6, 1);
    g->setColumnStretch(1, 1);
    return seite;
}

QWidget* TfrmAuftragNeu::baueTermin()
{
    auto* seite = benannt(new QGroupBox(_("Termin"), this), "grpTermin");
    DateTimePicker1 = benannt(new TDatumsFeld(seite), "DateTimePicker1");
    connect(DateTimePicker1, &TDatumsFeld::dateChanged, this, &TfrmAuftragNeu::DateTimePicker1Change);
    btnTagZurueck = benannt(new QToolButton(seite), "btnTagZurueck");
    btnTagZurueck->setArrowType(Qt::LeftArrow);
    btnTagZurueck->setToolTip(_("einen Tag zurück"));
    btnTagVor = benannt(new QToolButton(seite), "btnTagVor");
    btnTagVor->setArrowType(Qt::RightArrow);
    btnTagVor->setToolTip(_("einen Tag vor"));
    // The arrows move the picker by a day; its dateChanged then redraws the day and resets the
    // horses' dates.
    connect(btnTagZurueck, &QToolButton::clicked, this, [this] { UpDown1Click(false); });
    connect(btnTagVor, &QToolButton::clicked, this, [this] { UpDown1Click(true); });
    Label14 = beschriftung(seite, QString(), "Label14");

    cmbUhrzeit = benannt(new QComboBox(seite), "cmbUhrzeit");
    // Editable so any time can be typed; btnOKClick checks it with normalisiereUhrzeit.
    cmbUhrzeit->setEditable(true);
    cmbUhrzeit->setMaxVisibleItems(16);
    cmbDauer = benannt(new QComboBox(seite), "cmbDauer");
    cmbDauer->setMaxVisibleItems(16);

    Label12 = beschriftung(seite, QString(), "Label12");
    HTMListbox1 = benannt(new QTextBrowser(seite), "HTMListbox1");
    // The browser never follows its links itself; anchorClicked hands each one to
    // HTMListbox1AnchorClick, which turns it into a time.
    HTMListbox1->setOpenLinks(false);
    HTMListbox1->setOpenExternalLinks(false);
    connect(HTMListbox1, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& ziel) { HTMListbox1AnchorClick(ziel.toString()); });

    auto* tag = new QHBoxLayout;
    tag->addWidget(DateTimePicker1, 1);
    tag->addWidget(btnTagZurueck);
    tag->addWidget(btnTagVor);
    auto* g = new QGridLayout(seite);
    g->addWidget(beschriftung(seite, _("Datum"), "lblDatum"), 0, 0);
    g->addLayout(tag, 0, 1);
    g->addWidget(Label14, 1, 1);
    feldZeile(g, 2, _("Uhrzeit"), "lblUhrzeit", cmbUhrzeit);
    feldZeile(g, 3, _("Dauer"), "lblDauer", cmbDauer);
    g->addWidget(Label12, 4, 0, 1, 2);
    g->addWidget(HTMListbox1, 5, 0, 1, 2);
    g->setRowStretch(5, 1);
    g->setColumnStretch(1, 1);
    return seite;
}

void TfrmAuftragNeu::ladeVorgaben()
{
    // The standard order type gives the default title and the type preselected in cmbTyp.
    const TStandardTyp standard = holeStandardTyp(*DBase, StdAuftragsTyp);
    editBezeichnung->setText(standard.titel);
    fuelleAuftragstypCombo(cmbTyp, standard.text);
    {
        // Blocked so the terms are not recomputed for each inserted entry; cmbZahlungsartChange
        // runs once at the end.
        const QSignalBlocker sperre(cmbZahlungsart);
        fuelleZCombo(QStringLiteral("zzahlungsart"), cmbZahlungsart);
    }
    const int konto = holeStandardkonto(*DBase);
    // An account 0 leaves the field empty.
    editKonto->setText(konto != 0 ? QString::number(konto) : QString());
    fuelleMitarbeiterCombo(cmbMitarbeiter, -1);
    // An empty entry with data -1 at the top, chosen: no employee unless the customer's defaults
    // name one.
    cmbMitarbeiter->insertItem(0, QString(), -1);
    cmbMitarbeiter->setCurrentIndex(0);
    cmbZahlungsartChange();
}

void TfrmAuftragNeu::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // The openers set sUrsprung and nHufprotokoll after construction, so the origin can be read
    // only now; aktiviere clears the flag, and later shows fill nothing.
    if (m_aktivierung)
        aktiviere();
}

void TfrmAuftragNeu::aktiviere()
{
    m_ursprung = leseUrsprung(sUrsprung);
    fuelleParteien();
    // The horse combo stays blocked for the whole set-up.
    const QSignalBlocker sperre(cmbPferd);
    // Opened from a horse: that horse is preselected, the party list holds its owners with the
    // first chosen, and parteiGewaehlt is called directly because the combo is blocked; it also
    // copies the horse into lstvZiel.
    if (m_ursprung.art == TVorgangsUrsprung::Pferd) {
        fuellePferdeCombo(cmbPferd, false, 0, m_ursprung.id, 0);
        const QSignalBlocker parteiSperre(cmbKunde_o_Lief);
        fuelleBesitzerCombo(cmbKunde_o_Lief, QStringLiteral("pferd"), m_ursprung.id);
        cmbKunde_o_Lief->setCurrentIndex(0);
        parteiGewaehlt();
    } else {
        fuellePferdeCombo(cmbPferd, false, 0, 0, 0);
    }
    // A missing entry counts as checked.
    chkProfil->setChecked(TIniDatei(sIniDatei).liesInt(QLatin1String(kIniAbschnitt), QLatin1String(kIniProfil), 1) != 0);
    // Selected so that typing replaces the default title.
    editBezeichnung->selectAll();
    // Cleared last, so changes made during the set-up do not run the user handlers.
    m_aktivierung = false;
}

// ---- The party ---------------------------------------------------------------------------

void TfrmAuftragNeu::fuelleParteien()
{
    const QSignalBlocker sperre(cmbKunde_o_Lief);
    switch (m_ursprung.art) {
    case TVorgangsUrsprung::Besitzer: {
        // The customer is fixed: his entry alone, chosen.
        fuelleBesitzerCombo(cmbKunde_o_Lief, QStringLiteral("idx_besitzer"), m_ursprung.id);
        const int i = cmbKunde_o_Lief->currentIndex();
        for (int j = cmbKunde_o_Lief->count() - 1; j >= 0; --j)
            if (j != i) cmbKunde_o_Lief->removeItem(j);
        if (cmbKunde_o_Lief->count() > 0) cmbKunde_o_Lief->setCurrentIndex(0);
        parteiGewaehlt();
        break;
    }
    // The combo keeps what was put into it before the first show; parteiGewaehlt runs only when an
    // entry is already chosen.
    case TVorgangsUrsprung::Terminplaner:
        // The planner filled the list itself; its single owner brings his defaults.
        if (cmbKunde_o_Lief->currentIndex() >= 0)
            parteiGewaehlt();
        break;
    default:
        // Neither an origin customer nor a horse: the list is filled without a preselected id.
        fuelleBesitzerCombo(cmbKunde_o_Lief, QStringLiteral("kein"), -1);
        break;
    }
}

int TfrmAuftragNeu::partei() const
{
    // 0 stands for no party chosen; btnOKClick and btnPferdNeuClick refuse that.
    return cmbKunde_o_Lief->currentIndex() < 0 ? 0 : comboObjektId(cmbKunde_o_Lief);
}

void TfrmAuftragNeu::parteiGewaehlt()
{
    // -1 when nothing is chosen, compared with the party handled last.
    const int id = cmbKunde_o_Lief->currentIndex() < 0 ? -1 : cmbKunde_o_Lief->currentData().toInt();
    // The same party again changes nothing; cmbTypChange resets m_letztePartei to -1 so the next
    // choice reloads.
    if (id == m_letztePartei)
        return;
    // Suppliers keep no horses; their orders start without.
    if (m_lieferantenModus)
        lstvQuelle->modell()->leere();
    else if (m_ursprung.art != TVorgangsUrsprung::Terminplaner)
        fuellePferdeListe(lstvQuelle, QStringLiteral("verbind.besitzerindex"), id);
    // The horse from cmbPferd is copied; uebernimmPferd ignores ids of 0 or less and only selects
    // a horse already listed.
    if (m_ursprung.art == TVorgangsUrsprung::Pferd && !m_lieferantenModus)
        uebernimmPferd(comboObjektId(cmbPferd), QString());
    m_letztePartei = id;
    cmbKunde_o_Lief->setFocus();
    if (!m_lieferantenModus) {
        // Suppliers keep their defaults as they are and show no open items.
        setzeKundenVorgaben(id);
        zeigeOffenePosten(id);
    }
    // Called even when the payment index did not change, so the terms always match the combo.
    cmbZahlungsartChange();
}

void TfrmAuftragNeu::setzeKundenVorgaben(int kundeId)
{
    for (QComboBox* combo : {cmbPreisStufe, cmbZahlungsart, cmbMitarbeiter})
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    // No customer (0 or -1): the reset values stay and no defaults are read.
    if (kundeId <= 0)
        return;
    const TKundenVorgaben v = holeKundenVorgaben(*DBase, kundeId);
    // A default of 0 means none set and keeps the first entry; a value the combo does not hold
    // leaves it too.
    if (v.preisstufe != 0)
        waehleDaten(cmbPreisStufe, v.preisstufe);
    if (v.zahlungsweise != 0)
        waehleDaten(cmbZahlungsart, v.zahlungsweise);
    if (v.mitarbeiter != 0)
        waehleDaten(cmbMitarbeiter, v.mitarbeiter);
}

void TfrmAuftragNeu::zeigeOffenePosten(int kundeId)
{
    // Without a customer no count is read and 0 is shown.
    m_offenePosten = kundeId > 0 ? zaehleOffenePosten(*DBase, kundeId) : 0;
    lblOP->setText(offenePostenText(m_offenePosten));
    QPalette p = shpOP->palette();
    // The frame paints this colour because bauePartei set autoFillBackground on it.
    p.setColor(QPalette::Window, zuQColor(offenePostenFarbe(m_offenePosten)));
    shpOP->setPalette(p);
}

void TfrmAuftragNeu::cmbTypChange()
{
    const int typ = comboObjektId(cmbTyp);
    editBezeichnung->setText(holeAuftragstypTitel(*DBase, typ, editBezeichnung->text()));
    const bool lieferant = istLieferantenBestellung(*DBase, typ);
    // The kind of party stays the same, so the party list stays as it is.
    if (lieferant == m_lieferantenModus)
        return;
    m_lieferantenModus = lieferant;
    // Open items and a new customer concern customers only.
    for (QWidget* w : std::initializer_list<QWidget*>{btnKundeNeu, btnOP, lblOP, shpOP})
        w->setVisible(!lieferant);
    m_letztePartei = -1;
    if (lieferant) {
        const QSignalBlocker sperre(cmbKunde_o_Lief);
        // The supplier list is filled blocked and nobody is chosen, so no defaults run until the
        // user picks one.
        fuelleLieferantenCombo(cmbKunde_o_Lief, -1);
        Label1->setText(_("Lieferant"));
        lstvQuelle->modell()->leere();
    } else {
        // Back to customers: the list is filled again by the origin, as on the first show.
        fuelleParteien();
        Label1->setText(_("Kunde"));
    }
}

void TfrmAuftragNeu::cmbPferdChange()
{
    // Nothing happens until the first show is done.
    if (m_aktivierung)
        return;
    const int pferd = comboObjektId(cmbPferd);
    {
        const QSignalBlocker sperre(cmbKunde_o_Lief);
        // The party becomes the chosen horse's owners, the first chosen; filled blocked so that
        // parteiGewaehlt runs once, directly.
        fuelleBesitzerCombo(cmbKunde_o_Lief, QStringLiteral("pferd"), pferd);
        cmbKunde_o_Lief->setCurrentIndex(0);
    }
    parteiGewaehlt();
    // The same horse is selected in the source list if the new owner's horses hold it.
    lstvQuelle->waehleId(pferd);
    cmbPferd->setFocus();
}

void TfrmAuftragNeu::btnSortPferdStallClick()
{
    // "S" shown means sorted by horse now: the click sorts by stable (1) and the text becomes "P";
    // the selected horse is kept.
    const bool nachStall = btnSortPferdStall->text() == QLatin1String("S");
    const int auswahl = comboObjektId(cmbPferd);
    const QSignalBlocker sperre(cmbPferd);
    fuellePferdeCombo(cmbPferd, false, 0, auswahl, nachStall ? 1 : 0);
    btnSortPferdStall->setText(nachStall ? QStringLiteral("P") : QStringLiteral("S"));
    btnSortPferdStall->setToolTip(nachStall ? _("nach Pferd sortieren") : _("nach Stall sortieren"));
}

void TfrmAuftragNeu::btnKundeNeuClick()
{
    const int kunde = zeigeDialog(QStringLiteral("BesitzerNeu"), this);
    // The dialog returns the new customer's id; 0 or less means it was cancelled.
    if (kunde <= 0)
        return;
    const int pferd = cmbPferd->currentIndex() >= 0 ? comboObjektId(cmbPferd) : 0;
    // A new customer made while a horse is chosen is bound to that horse as its owner.
    if (pferd > 0)
        verbindeBesitzer(*DBase, pferd, kunde);
    {
        const QSignalBlocker sperre(cmbKunde_o_Lief);
        // Refilled with the new customer preselected; blocked, so parteiGewaehlt is called
        // afterwards.
        fuelleBesitzerCombo(cmbKunde_o_Lief, QStringLiteral("idx_besitzer"), kunde);
    }
    parteiGewaehlt();
}

void TfrmAuftragNeu::btnPferdNeuClick()
{
    const int kunde = partei();
    // A new horse needs a customer to belong to, so there is none for suppliers.
    if (kunde <= 0 || m_lieferantenModus) {
        zeigeInfo(_("Binden Sie zuerst einen Kunden an!"));
        return;
    }
    const int pferd = zeigeDialog(QStringLiteral("PferdNeu"), this, kunde);
    if (pferd <= 0)
        return;
    // The source list is read again so it holds the new horse.
    fuellePferdeListe(lstvQuelle, QStringLiteral("verbind.besitzerindex"), kunde);
    {
        const QSignalBlocker sperre(cmbPferd);
        // The combo keeps its selection; the last argument is true, sorting by stable, when the
        // button shows "P".
        fuellePferdeCombo(cmbPferd, false, 0, comboObjektId(cmbPferd), btnSortPferdStall->text() == QLatin1String("P"));
    }
    // The new horse is copied only if the customer's list holds it.
    if (lstvQuelle->waehleId(pferd))
        uebernimmGewaehltesPferd();
}

void TfrmAuftragNeu::btnOPClick()
{
    // Nothing to show: no window is opened.
    if (m_offenePosten == 0) {
        zeigeInfo(_("Keine OP's!"));
        return;
    }
    // An open window that shows another customer turns to this one.
    zeigeKontextIn(kFensterOffenePosten, TKontext{TKontextArt::Kunden, partei()}.text());
}

// ---- The horses ------------------------------------------------------------------------

void TfrmAuftragNeu::uebernimmPferd(int pferdId, const QString& name)
{
    if (pferdId <= 0)
        return;
    // A horse already in the order is only selected; each horse appears once.
    for (int i = 0; i < lstvZiel->topLevelItemCount(); ++i)
        if (lstvZiel->topLevelItem(i)->text(zsId).toInt() == pferdId) {
            lstvZiel->setCurrentItem(lstvZiel->topLevelItem(i));
            return;
        }
    QString text = name;
    if (text.isEmpty()) {
        // Without a name the horse must be in the source list, where its name is read; a horse not
        // listed there is not added.
        if (!lstvQuelle->waehleId(pferdId))
            return;
        text = gewaehlterPferdName();
    }
    auto* zeile = new QTreeWidgetItem(lstvZiel);
    zeile->setText(zsName, text);
    zeile->setText(zsId, QString::number(pferdId));
    // Each horse starts with the dialog's date; a double click or a new date changes it later.
    zeile->setText(zsTermin, datumZuText(datum()));
    lstvZiel->setCurrentItem(zeile);
}

void TfrmAuftragNeu::uebernimmGewaehltesPferd()
{
    const int id = lstvQuelle->gewaehlteId();
    if (id > 0)
        uebernimmPferd(id, gewaehlterPferdName());
}

QString TfrmAuftragNeu::gewaehlterPferdName() const
{
    // The name itself: the list may caption it otherwise.
    const TDBTable* zeile = lstvQuelle->modell()->zeile(lstvQuelle->gewaehlteZeile());
    // No row selected gives an empty name.
    return zeile ? zeile->feldAlsText("name") : QString();
}

void TfrmAuftragNeu::btnHinzuClick()
{
    uebernimmGewaehltesPferd();
}

void TfrmAuftragNeu::btnWegClick()
{
    // Deleting the item removes it from the tree; with no current item this deletes null and does
    // nothing.
    delete lstvZiel->currentItem();
}

void TfrmAuftragNeu::lstvZielDblClick()
{
    QTreeWidgetItem* zeile = lstvZiel->currentItem();
    if (!zeile)
        return;
    // The dialog starts from the row's date text and returns a day number; 0 or less keeps the
    // date.
    const int tag = zeigeDialog(QStringLiteral("AllgEingabe.auftragneu"), this, 0, zeile->text(zsTermin));
    if (tag > 0)
        zeile->setText(zsTermin, datumZuText(tag));
}

bool TfrmAuftragNeu::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only drops on lstvZiel's viewport of type kMimeArt are taken; each dropped id goes through
    // uebernimmPferd with no name, so it must be in the source list.
    if (objekt == lstvZiel->viewport() && TListenModell::istAblage(ereignis))
        return TListenModell::nimmAblage(ereignis, {QString::fromLatin1(kMimeArt)},
                                         [this](int, int id) { uebernimmPferd(id, QString()); });
    return QDialog::eventFilter(objekt, ereignis);
}

// ---- The day ------------------------------------------------------------------------------

double TfrmAuftragNeu::datum() const
{
    // The date as a day number, the form stored in the order and in the rows' dates.
    return tagesnummerAusDatum(DateTimePicker1->date());
}

void TfrmAuftragNeu::setzeDatum(double tag)
{
    DateTimePicker1->setDate(datumAusTagesnummer(tag));
}

void TfrmAuftragNeu::zeigeTag()
{
    const double tag = datum();
    QStringList eintraege;
    fuelleTagesTermine(*DBase, eintraege, tag);
    const TFreieZeit frei = freieZeit(*DBase, tag);
    HTMListbox1->setHtml(frei.html + tagesListe(eintraege));
    cmbUhrzeit->setCurrentText(frei.uhrzeit);
    Label12->setText(_("Eingetragene Termine am ") + datumZuText(tag));
    const TTagesNotiz notiz = tagesNotiz(tag);
    Label14->setText(notiz.text);
    Label14->setStyleSheet(notiz.rot ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
}

void TfrmAuftragNeu::DateTimePicker1Change()
{
    zeigeTag();
    // A new day overwrites every horse's date, also those changed by double click.
    const QString text = datumZuText(datum());
    for (int i = 0; i < lstvZiel->topLevelItemCount(); ++i)
        lstvZiel->topLevelItem(i)->setText(zsTermin, text);
}

void TfrmAuftragNeu::UpDown1Click(bool vor)
{
    DateTimePicker1->setDate(DateTimePicker1->date().addDays(vor ? 1 : -1));
}

void TfrmAuftragNeu::HTMListbox1AnchorClick(const QString& ziel)
{
    // Links that give no time leave the time as it is.
    const QString zeit = zeitAusTagesLink(ziel);
    if (!zeit.isEmpty())
        cmbUhrzeit->setCurrentText(zeit);
}

// ---- Terms and account ------------------------------------------------------------------

void TfrmAuftragNeu::cmbZahlungsartChange()
{
    const TKonditionsAnzeige k = konditionsAnzeige(*DBase, comboObjektId(cmbZahlungsart));
    // Immediate payment hides the days and the label reads "sofort".
    editSkontoTage->setVisible(!k.sofort);
    editSkontoTage->setText(k.sofort ? QString() : QString::number(k.tage));
    lblSkontoTage->setText(k.sofort ? _("sofort") : _("Tage"));
    editSkontoProzent->setText(k.wert);
    // Terms without deduction read "0 %".
    lblSkontoProzent->setText(k.einheit == QLatin1String("Euro") ? _("Euro")
                              : k.einheit.isEmpty()               ? QStringLiteral("%")
                                                                  : k.einheit);
    // The sign of k.art picks the caption: below 0 "Kredit" in green, above 0 "Skonto" in red; at
    // 0 the caption stays what it was, shown in black.
    if (k.art < 0) {
        lblZKond->setText(_("Kredit"));
        lblZKond->setStyleSheet(QStringLiteral("color: green;"));
    } else if (k.art > 0) {
        lblZKond->setText(_("Skonto"));
        lblZKond->setStyleSheet(QStringLiteral("color: red;"));
    } else {
        lblZKond->setStyleSheet(QStringLiteral("color: black;"));
    }
}

void TfrmAuftragNeu::btnKontenClick()
{
    waehleKontoFuer(editKonto);
}

// ---- OK and Abbruch ------------------------------------------------------------------------

TVorgangsEingabe TfrmAuftragNeu::eingabe() const
{
    // Reads the fields as they stand without checking them; btnOKClick checks the party and sets
    // the time.
    TVorgangsEingabe e;
    e.partei = partei();
    e.parteiText = cmbKunde_o_Lief->klartext();
    e.hufprotokoll = nHufprotokoll;
    // -1 for no employee, as the empty entry ladeVorgaben puts at the top holds.
    e.mitarbeiter = cmbMitarbeiter->currentIndex() >= 0 ? cmbMitarbeiter->currentData().toInt() : -1;
    e.ursprung = sUrsprung;
    e.titel = editBezeichnung->text();
    e.datum = datum();
    e.typ = comboObjektId(cmbTyp);
    e.typText = cmbTyp->currentText();
    e.euro = rbEuro->isChecked();
    e.preisstufe = cmbPreisStufe->currentData().toInt();
    e.zahlungsart = comboObjektId(cmbZahlungsart);
    e.autoKonto = rbAutoKonto->isChecked();
    e.kontoText = editKonto->text();
    // The index into aDauer, not the text shown.
    e.dauer = cmbDauer->currentIndex();
    for (int i = 0; i < lstvZiel->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* zeile = lstvZiel->topLevelItem(i);
        // One entry per row of lstvZiel: the horse id, its date text and its name, in the list's
        // order.
        e.pferde.append({zeile->text(zsId).toLongLong(), zeile->text(zsTermin), zeile->text(zsName)});
    }
    e.mitProfil = chkProfil->isChecked();
    return e;
}

void TfrmAuftragNeu::btnOKClick()
{
    // No customer or supplier chosen: nothing is written.
    if (partei() <= 0) {
        zeigeFehler(_("Suchen Sie erst einen Kunden aus!"));
        return;
    }
    TVorgangsEingabe e = eingabe();
    bool gueltig = true;
    // normalisiereUhrzeit clears gueltig for text it cannot read; the user gets the time field
    // back to correct it.
    e.uhrzeit = normalisiereUhrzeit(cmbUhrzeit->currentText(), gueltig);
    if (!gueltig) {
        zeigeFehler(keineGueltigeUhrzeitMeldung(cmbUhrzeit->currentText()));
        cmbUhrzeit->setFocus();
        return;
    }
    TAufResult neu;
    try {
        // The order is built from the entries and written; nNeuerAuftrag is set only when that
        // succeeds, and the openers return it.
        neu = erstelleAuftrag(*DBase, baueAuftrag(*DBase, e));
        nNeuerAuftrag = neu.id;
    } catch (const EFehler& fehler) {
        // Nothing was written; the dialog stays open with the user's entries.
        zeigeFehler(QString::fromUtf8(fehler.what()));
        return;
    }
    // Profile items that could not be added are reported, but the order stays.
    if (const QString fehlend = fehlendeProfilPostenHinweis(neu, e.parteiText); !fehlend.isEmpty()) zeigeInfo(fehlend);
    // Without an ini path the checkbox is not stored.
    if (!sIniDatei.isEmpty()) {
        TIniDatei ini(sIniDatei);
        ini.schreibeInt(QLatin1String(kIniAbschnitt), QLatin1String(kIniProfil), chkProfil->isChecked() ? 1 : 0);
        ini.speichere();
    }
    // The orders window is opened on the new order before the dialog closes.
    oeffneAuftraegeAufNeuem(e.datum);
    accept();
}

void TfrmAuftragNeu::oeffneAuftraegeAufNeuem(double tag)
{
    // The open window's unsaved order is settled before the new one becomes
    // the current order, or its "Ja" would save the typing into the new one.
    if (frmAuftrag && !frmAuftrag->darfDatensatzVerlassen())
        return;
    // The list state is set before the window opens, so it opens on the new order.
    TfrmAuftrag::listenStand().auftragId = nNeuerAuftrag;
    if (TfrmAuftrag* fenster = oeffneAuftraege())
        fenster->zeigeNeuenAuftrag(nNeuerAuftrag, datumAusTagesnummer(tag));
}

void TfrmAuftragNeu::btnAbbruchClick()
{
    // Only an order opened from another order clears the current order id on cancel.
    if (m_ursprung.art == TVorgangsUrsprung::Vorgang)
        TfrmAuftrag::listenStand().auftragId = -1;
    reject();
}

// ---- Openers ------------------------------------------------------------------------------

qint64 neuerVorgang(QWidget* eltern, const QString& ursprung, qint64 hufprotokoll)
{
    // The fields are set after construction and before exec; the first showEvent reads them.
    TfrmAuftragNeu dialog(eltern);
    dialog.sUrsprung = ursprung;
    dialog.nHufprotokoll = hufprotokoll;
    dialog.exec();
    return dialog.nNeuerAuftrag;
}

qint64 neuerVorgangZuTermin(QWidget* eltern, const QString& kontext)
{
    TVorgangZuTermin v;
    // An appointment context that cannot be prepared opens no dialog and returns 0.
    if (!bereiteVorgangZuTerminVor(*DBase, kontext, v))
        return 0;
    TfrmAuftragNeu dialog(eltern);
    dialog.sUrsprung = v.ursprung();
    dialog.nHufprotokoll = v.hufprotokoll;
    dialog.setzeDatum(v.tag);
    dialog.cmbUhrzeit->setCurrentText(v.uhrzeit);
    {
        // The horse's owners; one is chosen for the user, of several none.
        const QSignalBlocker sperre(dialog.cmbKunde_o_Lief);
        dialog.cmbKunde_o_Lief->clear();
        for (const TVorgangZuTermin::TBesitzer& b : v.besitzer)
            dialog.cmbKunde_o_Lief->addItem(b.text.toHtmlEscaped(), b.id);
        dialog.cmbKunde_o_Lief->setPlaceholderText(_("< suchen Sie einen Besitzer aus >"));
        // A single owner is chosen; with several the placeholder shows until the user picks one.
        dialog.cmbKunde_o_Lief->setCurrentIndex(v.besitzer.size() == 1 ? 0 : -1);
    }
    if (v.pferdId > 0) {
        fuellePferdeListe(dialog.lstvQuelle, QStringLiteral("pferd.id"), v.pferdId);
        QList<TListenSpalte> spalten = dialog.lstvQuelle->modell()->spalten();
        // Only the first column's caption changes; gewaehlterPferdName reads the "name" field and
        // so still gets the plain name.
        spalten[0].text = [](const TDBTable& z) { return vorgangZuTerminPferdText(z.feldAlsText("name"), z.feldAlsInt("id")); };
        dialog.lstvQuelle->setzeSpalten(spalten, true);
        // The appointment's horse is selected, so "kopieren" or a double click copies it.
        dialog.lstvQuelle->waehleZeile(0);
    }
    dialog.exec();
    return dialog.nNeuerAuftrag;
}

void registriereAuftragNeu()
{
    // Both commands belong to the module Abrechnung and open the dialog over the window active at
    // that moment.
    registriereBefehl(QStringLiteral("vorgangZuTermin"), TModul::Abrechnung,
                      [](const QString& kontext) { neuerVorgangZuTermin(QApplication::activeWindow(), kontext); });
    registriereBefehl(QStringLiteral("mnuNewAuftrag"), TModul::Abrechnung,
                      [](const QString& ursprung) { neuerVorgang(QApplication::activeWindow(), ursprung); });
}
