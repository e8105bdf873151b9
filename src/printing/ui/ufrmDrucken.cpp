/*
 * A print dialog that lists the forms for the request's context and lets the user choose a
 * printer, a copy count and one of four outputs. Each output button stores its index in the global
 * nAusgabe and runs drucke. drucke checks the choice, resolves the template and passes it to
 * fuehrePdfLaufAus or fuehreDruckAus with callbacks for printer and preview. What was printed is
 * recorded in m_ergebnis for the caller. Settings are read from the ini file on construction and
 * written once when the dialog finishes; the file also holds the printer setup dialog and the
 * registration of both.
 */
#include "ufrmDrucken.h"

#include "uIcons.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uIni.h"
#include "uPdfLauf.h"
#include "uProzess.h"
#include "uRechnungDaten.h"
#include "uReportDrucker.h"
#include "uTranslate.h"
#include "ufrmReportVorschau.h"
#include "ufrmVorlagenDesigner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Index of the last output clicked, in button order 0..3; global, read by drucke and saved to the
// ini file.
int nAusgabe = 0;

namespace {

const QString kAbschnittDrucken = QStringLiteral("drucken");

// Colours of the output buttons: the base, its frame and the highlight of
// each output (printer, screen, PDF, e-mail).
const char* const kBasis = "#CDCDE2";
const char* const kRahmen = "#004180";
// Indexed like the output buttons: printer, screen, PDF, e-mail.
const char* const kHervor[] = {"#8BBAF3", "#7AEB94", "#C0C0C0", "#C0C0C0"};

TfrmDrucken::TVorschau& vorschau()
{
    // Replacement preview; when set, zeigeVorschau calls it instead of opening the preview window.
    static TfrmDrucken::TVorschau v;
    return v;
}

QToolButton* ausgabeKnopf(QWidget* parent, const char* name, const QString& text, const char* symbol,
                          QStyle::StandardPixmap ersatz)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    QIcon icon = QIcon::fromTheme(QLatin1String(symbol));
    // For the printer button without a theme icon, the program's own printer icon is tried before
    // the style's standard icon.
    if (icon.isNull() && qstrcmp(symbol, "document-print") == 0 && gibtEsIcon(QStringLiteral("AKT_DRUCKER")))
        icon = QIcon(ladeIcon(QStringLiteral("AKT_DRUCKER")));
    if (icon.isNull()) icon = parent->style()->standardIcon(ersatz);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setMinimumSize(92, 72);
    // Lets the buttons receive hover events for the Enter highlighting in eventFilter.
    b->setAttribute(Qt::WA_Hover);
    return b;
}

// Button indices map to outputs; 1 and any other value give the screen.
TAusgabeArt ausgabeArt(int ausgabe)
{
    switch (ausgabe) {
    case 0: return TAusgabeArt::Drucker;
    case 2: return TAusgabeArt::Pdf;
    case 3: return TAusgabeArt::Email;
    default: return TAusgabeArt::Bildschirm;
    }
}

// These dialogs only choose a printer by name, and the report goes out
// through that printer: a file chosen as "Print to File" would get nothing.
void nurDruckerWaehlen(QPrintDialog& dialog)
{
    // Hides the print-to-file choice, leaving only the printer selection.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
}

}  // namespace

TfrmDrucken::TfrmDrucken(const TDruckAnfrage& anfrage, QWidget* parent) : TDialogFenster(parent), m_anfrage(anfrage)
{
    setObjectName(QStringLiteral("frmDrucken"));
    setWindowTitle(_("Drucken"));
    m_anfrage.ohneRechnungsNr = anfrage.ohneRechnungsNr;
    baueOberflaeche();
    // Preselects the first enabled form whose hidden number column matches the requested form.
    for (const TFormular& f : formulareDesKontexts(m_anfrage.druckTyp)) fuegeFormularHinzu(f);
    for (int i = 0; i < m_lstvListen->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_lstvListen->topLevelItem(i);
        if (item->text(1).toInt() == m_anfrage.formular && (item->flags() & Qt::ItemIsEnabled)) {
            m_lstvListen->setCurrentItem(item);
            break;
        }
    }
    ladeEinstellungen();
    // Sets PDF and e-mail visibility for the preselected form, or for 0 when none matched.
    lstvListenClick();
}

TfrmDrucken::~TfrmDrucken() = default;

void TfrmDrucken::setzeVorschau(TVorschau v)
{
    vorschau() = std::move(v);
}

void TfrmDrucken::baueOberflaeche()
{
    m_lstvListen = new QTreeWidget(this);
    m_lstvListen->setObjectName(QStringLiteral("lstvListen"));
    m_lstvListen->setHeaderLabels({_("Formular"), QStringLiteral("nID")});
    m_lstvListen->setRootIsDecorated(false);
    m_lstvListen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstvListen->header()->setStretchLastSection(false);
    m_lstvListen->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The hidden column holds the form number that gewaehltesFormular reads back.
    m_lstvListen->setColumnHidden(1, true);
    m_lstvListen->setMinimumWidth(230);

    auto* lblDrucker = new QLabel(_("Drucker:"), this);
    m_cmbDrucker = new QComboBox(this);
    m_cmbDrucker->setObjectName(QStringLiteral("cmbDrucker"));
    m_cmbDrucker->setMinimumWidth(240);
    m_btnDruckerEinst = new QPushButton(_("Drucker-Einstellung"), this);
    m_btnDruckerEinst->setObjectName(QStringLiteral("btnDruckerEinst"));
    m_lblAnzahl = new QLabel(_("Anzahl:"), this);
    m_lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    m_editAnzahl = new QSpinBox(this);
    m_editAnzahl->setObjectName(QStringLiteral("editAnzahl"));
    m_editAnzahl->setRange(1, 50);
    m_chkOriginal = new QCheckBox(_("Original zeigen"), this);
    m_chkOriginal->setObjectName(QStringLiteral("chkOriginal"));

    m_shpDrucker = ausgabeKnopf(this, "shpDrucker", _("Drucker"), "document-print", QStyle::SP_ComputerIcon);
    m_shpBildschirm = ausgabeKnopf(this, "shpBildschirm", _("Bildschirm"), "document-print-preview",
                                   QStyle::SP_FileDialogContentsView);
    m_shpPDF = ausgabeKnopf(this, "shpPDF", _("PDF"), "application-pdf", QStyle::SP_DialogSaveButton);
    m_shpEmail = ausgabeKnopf(this, "shpEmail", _("E-Mail"), "mail-send", QStyle::SP_ArrowRight);

    m_btnLayout = new QPushButton(_("&Layout"), this);
    m_btnLayout->setObjectName(QStringLiteral("btnLayout"));
    m_btnLayout->setToolTip(_("Die Vorlage des Formulars im Formular-Designer gestalten"));
    m_btnOriginal = new QPushButton(_("Original kopieren"), this);
    m_btnOriginal->setObjectName(QStringLiteral("btnOriginal"));
    m_btnHilfe = new QPushButton(QStringLiteral("?"), this);
    m_btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    // The help button is shown only when help exists in the current language.
    m_btnHilfe->setVisible(hilfeInSprache());
    m_btnQuit = new QPushButton(_("Schließen"), this);
    m_btnQuit->setObjectName(QStringLiteral("btnQuit"));

    auto* drucker = new QGridLayout;
    drucker->addWidget(lblDrucker, 0, 0);
    drucker->addWidget(m_cmbDrucker, 0, 1);
    drucker->addWidget(m_btnDruckerEinst, 0, 2);
    drucker->addWidget(m_lblAnzahl, 1, 0);
    auto* anzahl = new QHBoxLayout;
    anzahl->addWidget(m_editAnzahl);
    anzahl->addStretch();
    drucker->addLayout(anzahl, 1, 1);
    drucker->addWidget(m_chkOriginal, 2, 1, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    for (QToolButton* b : {m_shpDrucker, m_shpBildschirm, m_shpPDF, m_shpEmail}) {
        knoepfe->addWidget(b);
        // This dialog's eventFilter highlights a button when the mouse enters it.
        b->installEventFilter(this);
    }
    knoepfe->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(drucker);
    rechts->addSpacing(12);
    rechts->addWidget(new QLabel(_("Ausgabe:"), this));
    rechts->addLayout(knoepfe);
    rechts->addStretch();
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(m_lstvListen, 1);
    mitte->addLayout(rechts);
    auto* unten = new QHBoxLayout;
    unten->addWidget(m_btnLayout);
    unten->addWidget(m_btnOriginal);
    unten->addStretch();
    unten->addWidget(m_btnHilfe);
    unten->addWidget(m_btnQuit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mitte, 1);
    layout->addLayout(unten);

    connect(m_lstvListen, &QTreeWidget::itemSelectionChanged, this, &TfrmDrucken::lstvListenClick);
    connect(m_lstvListen, &QTreeWidget::itemDoubleClicked, this, &TfrmDrucken::lstvListenClick);
    const QToolButton* ausgaben[] = {m_shpDrucker, m_shpBildschirm, m_shpPDF, m_shpEmail};
    for (int i = 0; i < 4; ++i)
        connect(ausgaben[i], &QToolButton::clicked, this, [this, i] {
            nAusgabe = i;
            drucke();
        });
    connect(m_btnDruckerEinst, &QPushButton::clicked, this, &TfrmDrucken::btnDruckerEinstClick);
    connect(m_btnLayout, &QPushButton::clicked, this, &TfrmDrucken::btnLayoutClick);
    connect(m_btnOriginal, &QPushButton::clicked, this, &TfrmDrucken::btnOriginalClick);
    connect(m_btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(55); });
    connect(m_btnQuit, &QPushButton::clicked, this, &QDialog::close);
    resize(680, 360);
}

void TfrmDrucken::fuegeFormularHinzu(const TFormular& formular)
{
    auto* item = new QTreeWidgetItem(m_lstvListen, {formular.titel, QString::number(formular.nummer)});
    // Forms not yet built are shown but disabled, except the request's own form.
    if (!formular.gebaut && formular.nummer != m_anfrage.eigenesFormular) {
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        item->setToolTip(0, _("Dieses Formular ist in dieser Version noch nicht verfügbar."));
    }
}

int TfrmDrucken::gewaehltesFormular() const
{
    const QTreeWidgetItem* item = m_lstvListen->currentItem();
    // 0 stands for no selection throughout the dialog.
    return item && item->isSelected() ? item->text(1).toInt() : 0;
}

void TfrmDrucken::lstvListenClick()
{
    const int formular = gewaehltesFormular();
    const bool pdf = bietetPdfUndEmail(formular);
    m_shpPDF->setVisible(pdf);
    m_shpEmail->setVisible(pdf);
}

void TfrmDrucken::ladeEinstellungen()
{
    const TIniDatei ini(sIniDatei);
    // Stored values 1..4 are clamped, then made 0-based: a stored 9 gives 3 (e-mail); the default
    // 2 gives 1 (screen).
    const int ausgabe = qBound(1, ini.liesInt(kAbschnittDrucken, QStringLiteral("ausgabe"), 2), 4) - 1;
    const bool liste = ini.liesInt(kAbschnittDrucken, QStringLiteral("liste"), 1) == 1;
    m_editAnzahl->setValue(qBound(1, ini.liesInt(kAbschnittDrucken, QStringLiteral("anzahl"), 1), 50));
    m_drucker = druckerListe();
    // The default index is the default printer's place in the list, -1 when it is not listed.
    fuelleDruckerliste(ini.liesInt(kAbschnittDrucken, QStringLiteral("drucker_nr"), int(m_drucker.indexOf(standardDrucker()))));
    hebeHervor(ausgabe);
    m_lstvListen->setIconSize(liste ? QSize(16, 16) : QSize(32, 32));
}

void TfrmDrucken::fuelleDruckerliste(int index)
{
    m_cmbDrucker->clear();
    const QString standard = standardDrucker();
    for (const QString& name : std::as_const(m_drucker))
        m_cmbDrucker->addItem(name == standard ? name + QStringLiteral(" (") + _("Std") + QLatin1Char(')') : name, name);
    if (m_drucker.isEmpty()) {
        // With no printers, a placeholder with empty data stays, so drucke finds no printer name.
        m_cmbDrucker->addItem(QStringLiteral("*** ") + _("Kein Drucker") + QStringLiteral(" ***"), QString());
        m_cmbDrucker->setEnabled(false);
        return;
    }
    // A negative index selects the default printer; an index outside the list selects the first: a
    // stored 5 with three printers gives 0.
    if (index < 0) index = int(m_drucker.indexOf(standard));
    m_cmbDrucker->setCurrentIndex(index >= 0 && index < m_drucker.size() ? index : 0);
}

void TfrmDrucken::hebeHervor(int ausgabe)
{
    QToolButton* knoepfe[] = {m_shpDrucker, m_shpBildschirm, m_shpPDF, m_shpEmail};
    for (int i = 0; i < 4; ++i)
        knoepfe[i]->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 3px; }")
                                      .arg(QLatin1String(i == ausgabe ? kHervor[i] : kBasis), QLatin1String(kRahmen)));
    const bool drucker = ausgabe == 0;
    m_lblAnzahl->setVisible(drucker);
    // The copy count applies only to printer output.
    m_editAnzahl->setVisible(drucker);
}

bool TfrmDrucken::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Highlights the button being entered; the event is passed on, not consumed.
    if (ereignis->type() == QEvent::Enter) {
        const QObject* knoepfe[] = {m_shpDrucker, m_shpBildschirm, m_shpPDF, m_shpEmail};
        for (int i = 0; i < 4; ++i)
            if (objekt == knoepfe[i]) hebeHervor(i);
    }
    return QDialog::eventFilter(objekt, ereignis);
}

qint64 TfrmDrucken::waehleHufprotokoll()
{
    bool mitProtokoll = false;
    // Checks whether the setting holds any of the digits '1' to '7'.
    for (QChar c = QLatin1Char('1'); c <= QLatin1Char('7'); c = QChar(c.unicode() + 1))
        mitProtokoll = mitProtokoll || hufprotokollaufrechnung.contains(c);
    // No hoof record on invoices, or more than one job: -1.
    if (!mitProtokoll || m_anfrage.auftraege.size() != 1) return -1;
    const std::vector<THufprotokollPferd> pferde = hufprotokollPferde(*DBase, m_anfrage.auftraege.front().id);
    // With at most one horse there is nothing to ask: -1.
    if (pferde.size() <= 1) return -1;
    QStringList namen;
    for (const THufprotokollPferd& p : pferde) namen << p.name;
    const std::optional<QString> wahl =
        dialoge().eingabe(_("Hufprotokoll"), _("Das Hufprotokoll welches Pferdes soll auf die Rechnung?"), namen.front(), namen);
    // Cancelling gives 0, as does a chosen name not in the list; with repeated names the first
    // horse is used.
    if (!wahl) return 0;
    const qsizetype i = namen.indexOf(*wahl);
    return i >= 0 ? pferde[size_t(i)].id : 0;
}

void TfrmDrucken::zeigeVorschau(const TReportDokument& dokument, int formular)
{
    if (vorschau()) {
        vorschau()(dokument, formular);
        return;
    }
    TfrmReportVorschau fenster(dokument, this);
    // The layout button is offered only for forms that have a template.
    if (!istPlatzhalterVorlage(formular)) fenster.setzeLayout([this, formular] { oeffneDesigner(formular); });
    // A previewed invoice is not billed: it goes out only through this
    // dialog, which bills it.
    if (istRechnungsFormular(formular))
        for (const char* name : {"btnDrucken", "btnPDF"})
            if (auto* b = fenster.findChild<QToolButton*>(QLatin1String(name))) {
                b->setEnabled(false);
                b->setToolTip(_("Rechnungen werden über den Druckdialog ausgegeben."));
            }
    fenster.exec();
}

void TfrmDrucken::drucke()
{
    const TAusgabeArt art = ausgabeArt(nAusgabe);
    const QString drucker = m_cmbDrucker->currentData().toString();
    // Printer output needs a chosen printer name.
    if (art == TAusgabeArt::Drucker && drucker.isEmpty()) {
        zeigeInfo(_("Wählen Sie einen aktuellen Drucker aus!"));
        return;
    }
    const int formular = gewaehltesFormular();
    if (formular == 0) {
        zeigeInfo(_("Wählen Sie ein Formular aus"));
        return;
    }
    // The form is recorded as soon as it is valid, even if a later check stops the output.
    m_ergebnis.formular = formular;
    if (art == TAusgabeArt::Drucker && !istDruckerBrauchbar(drucker)) {
        zeigeInfo(_("Kein gültiger Drucker installiert!"));
        return;
    }
    if (istRechnungsFormular(formular) && m_anfrage.ohneRechnungsNr) {
        zeigeWarnung(_("Mind. einer der Datensätze hat keine Rechnungs-Nr angegeben!"));
        return;
    }
    if (istMahnFormular(formular) && m_anfrage.auftraege.empty()) {
        zeigeInfo(_("Es stehen keine Mahnungen zum Druck an!"));
        return;
    }
    // PDF and e-mail are skipped for forms that do not offer them.
    if (!bietetPdfUndEmail(formular) && (art == TAusgabeArt::Pdf || art == TAusgabeArt::Email)) return;
    if (formular == m_anfrage.eigenesFormular && m_anfrage.eigeneSeiten) {
        gibEigeneSeitenAus(art, drucker);
        return;
    }

    TDruckAuftragsDaten auftrag;
    auftrag.formular = formular;
    auftrag.ausgabe = art;
    // Safe to dereference: a form number other than 0 means a current, selected item.
    auftrag.titel = m_lstvListen->currentItem()->text(0);
    // The hoof record choice is only made for invoices; other forms get -1.
    auftrag.hufprotokollPferd = istRechnungsFormular(formular) ? waehleHufprotokoll() : -1;
    QString vorlagenFehler;
    auftrag.vorlage = vorlagenPfad(*DBase, formular, m_chkOriginal->isChecked(), m_anfrage.auftraege, &vorlagenFehler);
    if (!vorlagenFehler.isEmpty()) {
        zeigeFehler(vorlagenFehler);
        return;
    }

    TAusgabeWege wege;
    const int kopien = m_editAnzahl->value();
    // The printer name and copy count are captured now; the document's title becomes the job name.
    wege.drucker = [drucker, kopien](const TReportDokument& d, QString* fehler) {
        return druckeDokument(d, {drucker, kopien, d.titel}, fehler);
    };
    wege.vorschau = [this, formular](const TReportDokument& d) { zeigeVorschau(d, formular); };

    // Invoices and dunning letters go to PDF and mail in the unattended run,
    // which asks nothing while it writes.
    const bool pdfLauf = (art == TAusgabeArt::Pdf || art == TAusgabeArt::Email)
                         && (formular == 7 || formular == 34 || istMahnFormular(formular));
    // PDF writes one file; e-mail makes one per document.
    const TDruckLaufErgebnis e =
        pdfLauf ? fuehrePdfLaufAus(*DBase, m_anfrage,
                                   {formular, art == TAusgabeArt::Pdf ? TPdfModus::EineDatei : TPdfModus::EmailJeBeleg,
                                    auftrag.vorlage, auftrag.hufprotokollPferd},
                                   wege)
                      .lauf
                : fuehreDruckAus(*DBase, m_anfrage, auftrag, wege);
    // Screen output, or no output at all, records nothing as printed.
    if (!e.ausgegeben || art == TAusgabeArt::Bildschirm) return;
    // Form 25 is an invoice form that does not set the invoice flag.
    if (istRechnungsFormular(formular) && formular != 25) m_ergebnis.rechnungGedruckt = true;
    if (istMahnFormular(formular)) m_ergebnis.mahnungGedruckt = true;
    // Only a single written PDF is opened for the user.
    if (art == TAusgabeArt::Pdf && e.dateien.size() == 1) zeigePdf(e.dateien.front());
}

void TfrmDrucken::gibEigeneSeitenAus(TAusgabeArt art, const QString& drucker)
{
    TReportDokument dokument = m_anfrage.eigeneSeiten();
    dokument.titel = m_lstvListen->currentItem()->text(0);
    // The pages come from the request's own callback; with none, nothing is output.
    if (dokument.seiten.empty()) return;
    if (art == TAusgabeArt::Bildschirm) {
        zeigeVorschau(dokument, m_anfrage.eigenesFormular);
        return;
    }
    QString fehler;
    // Every output other than the screen goes to the chosen printer.
    if (!druckeDokument(dokument, {drucker, m_editAnzahl->value(), dokument.titel}, &fehler))
        zeigeFehler(fehler);
}

void TfrmDrucken::btnLayoutClick()
{
    const int formular = gewaehltesFormular();
    if (formular == 0) {
        zeigeInfo(_("Wählen Sie ein Formular aus"));
        return;
    }
    oeffneDesigner(formular);
}

void TfrmDrucken::oeffneDesigner(int formular)
{
    if (istPlatzhalterVorlage(formular)) {
        zeigeInfo(_("Dieses Formular wird ohne Vorlage gedruckt."));
        return;
    }
    // Always the working copy, which the outputs print from: the shipped
    // original stays as it came, for "Original kopieren".
    QString fehler;
    // false asks for the working copy rather than the original.
    const QString pfad = vorlagenPfad(*DBase, formular, false, m_anfrage.auftraege, &fehler);
    if (!fehler.isEmpty()) {
        zeigeFehler(fehler);
        return;
    }
    zeigeVorlagenDesigner(pfad, formular, this);
}

void TfrmDrucken::btnOriginalClick()
{
    const int formular = gewaehltesFormular();
    if (formular == 0) {
        zeigeInfo(_("Wählen Sie ein Formular aus"));
        return;
    }
    const QString frage = _("Wollen Sie das Formular ") + QStringLiteral("\"") + m_lstvListen->currentItem()->text(0)
                          + QStringLiteral("\"") + _(" durch das Original ersetzen?") + QStringLiteral("\n")
                          + _("(Ersetzt nur das Standard-(Rechnungs)formular!)");
    if (!frageJaNein(frage)) return;
    m_ergebnis.formular = formular;
    // Records the form so the caller knows its template changed.
    kopiereOriginalVorlage(formular);
}

void TfrmDrucken::btnDruckerEinstClick()
{
    const QString name = m_cmbDrucker->currentData().toString();
    // With no printer listed there is nothing to set up.
    if (name.isEmpty()) return;
    QPrinter drucker;
    drucker.setPrinterName(name);
    drucker.setCopyCount(m_editAnzahl->value());
    QPrintDialog einstellung(&drucker, this);
    nurDruckerWaehlen(einstellung);
    if (einstellung.exec() != QDialog::Accepted) return;
    // A printer outside the list gives -1, which fuelleDruckerliste turns into the default
    // printer.
    const qsizetype index = m_drucker.indexOf(drucker.printerName());
    fuelleDruckerliste(int(index));
    m_editAnzahl->setValue(qBound(1, drucker.copyCount(), 50));
}

void TfrmDrucken::speichereEinstellungen()
{
    // Writes at most once per dialog, and not at all without an ini file.
    if (m_gespeichert || sIniDatei.isEmpty()) return;
    m_gespeichert = true;
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(QStringLiteral("Drucken"), QStringLiteral("Ausgabe"), nAusgabe + 1);
    ini.schreibeInt(QStringLiteral("Drucken"), QStringLiteral("Liste"), 1);
    ini.schreibeInt(QStringLiteral("Drucken"), QStringLiteral("drucker_nr"), m_cmbDrucker->currentIndex());
    ini.speichere();
}

void TfrmDrucken::done(int ergebnis)
{
    // done covers accept, reject and close alike, so the settings are saved on every exit.
    speichereEinstellungen();
    QDialog::done(ergebnis);
}

void zeigeDruckerEinrichtung(QWidget* eltern)
{
    const QStringList drucker = druckerListe();
    if (drucker.isEmpty()) {
        zeigeInfo(_("Kein gültiger Drucker installiert!"));
        return;
    }
    TIniDatei ini(sIniDatei);
    const int nr = ini.liesInt(kAbschnittDrucken, QStringLiteral("drucker_nr"), int(drucker.indexOf(standardDrucker())));
    QPrinter einrichtung;
    // A stored index outside the list falls back to the default printer.
    einrichtung.setPrinterName(drucker.value(nr, standardDrucker()));
    QPrintDialog dialog(&einrichtung, eltern);
    nurDruckerWaehlen(dialog);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setWindowTitle(_("Druckereinstellungen"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The printer chosen here is the one the print dialog offers first.
    const qsizetype gewaehlt = drucker.indexOf(einrichtung.printerName());
    // A printer not in the list leaves the stored choice unchanged.
    if (gewaehlt < 0) return;
    ini.schreibeInt(kAbschnittDrucken, QStringLiteral("drucker_nr"), int(gewaehlt));
    ini.speichere();
}

void registriereDruckDialog()
{
    registriereBefehl(QStringLiteral("mnuPrinterPrefs"), TModul::Frei,
                      [] { zeigeDruckerEinrichtung(QApplication::activeWindow()); });
    // Makes this dialog the program's print dialog; the caller gets its result after it closes.
    setzeDruckDialog([](const TDruckAnfrage& anfrage, QWidget* fenster) {
        TfrmDrucken dialog(anfrage, fenster);
        dialog.exec();
        return dialog.ergebnis();
    });
}
