/*
 * Text and CSV import in four tabs driven by one Weiter button, plus TfrmTrennzeichen for picking
 * the record separator. ladeDatei reads a file and test-cuts it, and only then keeps m_text and
 * m_pfad. schneide re-cuts m_text into m_schnitt whenever a separator or the header box changes,
 * resets the mapping and refreshes the preview grid and the mapping list. m_zuordnung holds one
 * target column name per field, empty when unmapped, and m_spalten holds the columns of the chosen
 * table. Entering step 4 rebuilds the record list; weiter moves through the tabs, imports on the
 * last one and afterwards closes the dialog.
 */
#include "ufrmImportText.h"

#include "uAdressenAnzahl.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFortschrittsLauf.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uImportZeilen.h"
#include "uTranslate.h"
#include "ufrmImport1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Tab indices in addTab order; seiteGewechselt and weiter compare the current index against them.
enum { kSchritt1, kSchritt2, kSchritt3, kSchritt4 };
// Columns of the mapping list.
enum { kTextFeld = 0, kTextFeldIdx = 1, kTextZiel = 2, kTextZielIdx = 3 };

// One separator choice: the text shown (translated when its radio button is created) and the code
// handed on as the separator.
struct TTrennerEintrag {
    const char* text;
    QString code;
};
// Built once. The order matters: TfrmTrennzeichen creates one radio button per entry in this
// order, and ergebnis maps button i back to entry i.
const QList<TTrennerEintrag>& trennerEintraege()
{
    static const QList<TTrennerEintrag> eintraege{{"neue Zeile - chr(13),chr(10)", kZeilenende},
                                                  {"Tabstopp", kTabstopp},
                                                  {"Semikolon", QStringLiteral(";")},
                                                  {"Komma", QStringLiteral(",")},
                                                  {"Leerzeichen", kLeerzeichen},
                                                  {"| - ASCII(124)", QStringLiteral("|")}};
    return eintraege;
}

}  // namespace

// ---- TfrmTrennzeichen ---------------------------------------------------------

TfrmTrennzeichen::TfrmTrennzeichen(const QString& code, QWidget* parent)
    : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmTrennzeichen"));
    setWindowTitle(_("Trennzeichen"));
    auto* gruppe = benannt(new QGroupBox(_("Trennzeichen"), this), "rgTrennzeichen");
    auto* l = new QVBoxLayout(gruppe);
    // gefunden records whether the given code matches a fixed entry; if none matches, "Andere" is
    // selected with the code in the edit field, for example a code of "#".
    bool gefunden = false;
    for (const TTrennerEintrag& e : trennerEintraege()) {
        auto* rb = new QRadioButton(_(e.text), gruppe);
        rb->setChecked(e.code == code);
        gefunden = gefunden || e.code == code;
        // rgTrennzeichen follows trennerEintraege entry by entry, with "Andere" appended last;
        // ergebnis relies on this order.
        rgTrennzeichen << rb;
        l->addWidget(rb);
    }
    auto* andere = new QRadioButton(_("Andere"), gruppe);
    rgTrennzeichen << andere;
    editTrennzeichen = benannt(new QLineEdit(gruppe), "editTrennzeichen");
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(andere);
    zeile->addWidget(editTrennzeichen, 1);
    l->addLayout(zeile);
    if (!gefunden) {
        andere->setChecked(true);
        editTrennzeichen->setText(code);
    }
    btnOk = benannt(new QPushButton(_("OK"), this), "btnOk");
    btnOk->setDefault(true);
    auto* form = new QVBoxLayout(this);
    form->addWidget(gruppe);
    form->addWidget(btnOk, 0, Qt::AlignRight);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Typing in the field selects "Andere"; textEdited fires only on user edits, so the setText
    // above does not trigger it.
    connect(editTrennzeichen, &QLineEdit::textEdited, andere, [andere] { andere->setChecked(true); });
    installiereTastenVorschau(this);
    zentriereFormular(this);
}

// Returns the code of the checked fixed entry; when none of them is checked, it returns the text
// of the edit field as typed.
QString TfrmTrennzeichen::ergebnis() const
{
    for (int i = 0; i < trennerEintraege().size(); ++i)
        if (rgTrennzeichen.at(i)->isChecked())
            return trennerEintraege().at(i).code;
    return editTrennzeichen->text();
}

// ---- TfrmImportText -------------------------------------------------------------

TfrmImportText::TfrmImportText(QWidget* parent)
    : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmImportText"));
    setWindowTitle(_("Text / CSV Datenimport"));
    pcSchritte = benannt(new QTabWidget(this), "pcSchritte");

    // Step 1: the file.
    auto* s1 = benannt(new QWidget, "tabSchritt1");
    editPfad = benannt(new QLineEdit(s1), "editPfad");
    btnOeffnen = benannt(new QPushButton(QStringLiteral("..."), s1), "btnOeffnen");
    btnOeffnen->setToolTip(_("Datei öffnen"));
    // "-/-" stands in these labels until a file has loaded.
    lblDateiTyp = benannt(new QLabel(QStringLiteral("-/-"), s1), "lblDateiTyp");
    lblDatensaetze = benannt(new QLabel(QStringLiteral("-/-"), s1), "lblDatensaetze");
    lblDatenfelder = benannt(new QLabel(QStringLiteral("-/-"), s1), "lblDatenfelder");
    auto* g1 = new QGridLayout(s1);
    g1->addWidget(new QLabel(_("Datei"), s1), 0, 0);
    g1->addWidget(editPfad, 0, 1);
    g1->addWidget(btnOeffnen, 0, 2);
    g1->addWidget(new QLabel(_("Dateityp"), s1), 1, 0);
    g1->addWidget(lblDateiTyp, 1, 1, 1, 2);
    g1->addWidget(new QLabel(_("Inhalt"), s1), 2, 0);
    auto* inhalt = new QHBoxLayout;
    inhalt->addWidget(lblDatensaetze);
    inhalt->addWidget(lblDatenfelder);
    inhalt->addStretch();
    g1->addLayout(inhalt, 2, 1, 1, 2);
    g1->setRowStretch(3, 1);
    pcSchritte->addTab(s1, _("Schritt 1"));

    // Step 2: the separators.
    auto* s2 = benannt(new QWidget, "tabSchritt2");
    // editTrennzeichen2 holds the record separator; the check boxes and editTrennzeichen below
    // decide the field separator.
    editTrennzeichen2 = benannt(new QLineEdit(s2), "editTrennzeichen2");
    btnAuswahl = benannt(new QPushButton(QStringLiteral("..."), s2), "btnAuswahl");
    auto* feldGruppe = new QGroupBox(_("Trennzeichen"), s2);
    chkTabstopp = benannt(new QCheckBox(_("Tabstopp"), feldGruppe), "chkTabstopp");
    chkSemikolon = benannt(new QCheckBox(_("Semikolon"), feldGruppe), "chkSemikolon");
    chkKomma = benannt(new QCheckBox(_("Komma"), feldGruppe), "chkKomma");
    chkLeerzeichen = benannt(new QCheckBox(_("Leerzeichen"), feldGruppe), "chkLeerzeichen");
    chkAndere = benannt(new QCheckBox(_("Andere"), feldGruppe), "chkAndere");
    editTrennzeichen = benannt(new QLineEdit(feldGruppe), "editTrennzeichen");
    editTrennzeichen->setMaximumWidth(60);
    auto* gf = new QHBoxLayout(feldGruppe);
    for (QWidget* w : std::initializer_list<QWidget*>{chkTabstopp, chkSemikolon, chkKomma, chkLeerzeichen, chkAndere,
                                                      editTrennzeichen})
        gf->addWidget(w);
    gf->addStretch();
    // The header box decides whether the first cut row counts as field names or as data
    // (datenSaetze, fuelleGitter, fuelleSaetze).
    chkKopfzeile = benannt(new QCheckBox(_("Die erste Zeile enthält die Feldnamen"), s2), "chkKopfzeile");
    auto* g2 = new QGridLayout(s2);
    g2->addWidget(new QLabel(_("Datensatz-Trennzeichen"), s2), 0, 0);
    g2->addWidget(editTrennzeichen2, 0, 1);
    g2->addWidget(btnAuswahl, 0, 2);
    g2->addWidget(feldGruppe, 1, 0, 1, 3);
    g2->addWidget(chkKopfzeile, 2, 0, 1, 3);
    g2->setRowStretch(3, 1);
    pcSchritte->addTab(s2, _("Schritt 2"));

    // Step 3: table and mapping.
    auto* s3 = benannt(new QWidget, "tabSchritt3");
    cmbTabellen = benannt(new QComboBox(s3), "cmbTabellen");
    // Each table name is also the entry's data, which is what importZielSpalten, pflichtSpalte and
    // the import read.
    for (const QString& t : importTabellen())
        cmbTabellen->addItem(t, t);
    cmbStatus = benannt(new THtmlComboBox(s3), "cmbStatus");
    lstvVergleich = benannt(new QTreeWidget(s3), "lstvVergleich");
    lstvVergleich->setHeaderLabels({_("Import-Felder"), _("Import.Idx"), _("\"dasTarnisel\"-Bezeich."),
                                    _("dasTarnisel.Idx")});
    lstvVergleich->setRootIsDecorated(false);
    lstvVergleich->setColumnWidth(kTextFeld, 180);
    lstvVergleich->hideColumn(kTextFeldIdx);
    lstvVergleich->hideColumn(kTextZielIdx);
    auto* g3 = new QGridLayout(s3);
    g3->addWidget(new QLabel(_("Tabelle"), s3), 0, 0);
    g3->addWidget(cmbTabellen, 0, 1);
    g3->addWidget(new QLabel(_("Importieren als"), s3), 0, 2);
    g3->addWidget(cmbStatus, 0, 3);
    g3->addWidget(lstvVergleich, 1, 0, 1, 4);
    g3->setColumnStretch(1, 1);
    g3->setColumnStretch(3, 1);
    pcSchritte->addTab(s3, _("Schritt 3"));

    // Step 4: the records.
    auto* s4 = benannt(new QWidget, "tabSchritt4");
    lblEintraege = benannt(new QLabel(QStringLiteral("-/-"), s4), "lblEintraege");
    lstvKontakte = benannt(new QTreeWidget(s4), "lstvKontakte");
    lstvKontakte->setHeaderLabels({_("Name"), _("Nr")});
    lstvKontakte->setRootIsDecorated(false);
    lstvKontakte->setColumnWidth(0, 200);
    // Sorting reorders the rows; each row keeps its record index in UserRole.
    lstvKontakte->setSortingEnabled(true);
    chkSelectAll = benannt(new QCheckBox(_("alle an / ab-wählen"), s4), "chkSelectAll");
    ProgressBar1 = benannt(new QProgressBar(s4), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    auto* g4 = new QVBoxLayout(s4);
    g4->addWidget(lblEintraege);
    g4->addWidget(lstvKontakte, 1);
    g4->addWidget(chkSelectAll);
    g4->addWidget(ProgressBar1);
    pcSchritte->addTab(s4, _("Schritt 4"));

    // Read-only preview of the data records under the tabs, rebuilt by fuelleGitter on every cut.
    grd = benannt(new QTableWidget(this), "grd");
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->verticalHeader()->hide();
    btnWeiter = benannt(new QPushButton(_("Weiter >>"), this), "btnWeiter");
    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->addWidget(pcSchritte);
    teiler->addWidget(grd);
    // The grid gets the extra height when the splitter is resized.
    teiler->setStretchFactor(1, 1);
    auto* form = new QVBoxLayout(this);
    form->addWidget(teiler, 1);
    form->addWidget(btnWeiter, 0, Qt::AlignRight);
    resize(640, 560);

    fuelleFarbCombo(nullptr, cmbStatus, QStringLiteral("zpersonentypen"));
    // Needed here because the currentIndexChanged connection below is made after the combo was
    // filled, so it never ran for the first table.
    m_spalten = importZielSpalten(*DBase, cmbTabellen->currentData().toString());

    connect(btnOeffnen, &QPushButton::clicked, this, &TfrmImportText::waehleDatei);
    connect(editPfad, &QLineEdit::editingFinished, this, &TfrmImportText::pfadGetippt);
    connect(btnAuswahl, &QPushButton::clicked, this, &TfrmImportText::waehleTrenner);
    // Separators take effect on editingFinished, that is on Enter or leaving the field, not on
    // every key.
    connect(editTrennzeichen2, &QLineEdit::editingFinished, this, &TfrmImportText::schneide);
    connect(editTrennzeichen, &QLineEdit::editingFinished, this, &TfrmImportText::schneide);
    // clicked fires only on user clicks; ladeDatei's setChecked calls do not trigger it, and
    // ladeDatei runs schneide itself.
    for (QCheckBox* c : {chkTabstopp, chkSemikolon, chkKomma, chkLeerzeichen, chkAndere, chkKopfzeile})
        connect(c, &QCheckBox::clicked, this, &TfrmImportText::schneide);
    // A new table brings new target columns; fuelleVergleich shows only mapped names that exist
    // among them.
    connect(cmbTabellen, &QComboBox::currentIndexChanged, this, [this] {
        m_spalten = importZielSpalten(*DBase, cmbTabellen->currentData().toString());
        fuelleVergleich();
    });
    connect(lstvVergleich, &QTreeWidget::itemClicked, this, &TfrmImportText::vergleichGeklickt);
    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool an) {
        setzeAlleImportierbaren(lstvKontakte, an);
        zeigeAnzahl();
    });
    connect(lstvKontakte, &QTreeWidget::itemChanged, this, [this] { zeigeAnzahl(); });
    connect(pcSchritte, &QTabWidget::currentChanged, this, &TfrmImportText::seiteGewechselt);
    connect(btnWeiter, &QPushButton::clicked, this, &TfrmImportText::weiter);
    installiereTastenVorschau(this);
    zentriereFormular(this);
}

void TfrmImportText::waehleDatei()
{
    const QString pfad = dialoge().dateiOeffnen(_("Datei öffnen"), sDatenPfad,
                                                _("txt/csv-Dateien (*.txt *.csv);;Alle Dateien (*)"));
    if (!pfad.isEmpty())
        ladeDatei(pfad);
}

void TfrmImportText::pfadGetippt()
{
    // An empty entry only restores the shown path.
    const QString getippt = editPfad->text().trimmed();
    // The field names the file whose lines are shown until a typed one has
    // loaded; so leaving it again after a message asks nothing twice.
    editPfad->setText(m_pfad);
    if (getippt.isEmpty())
        return;
    // A bare name is looked for where "..." opens, in the data folder.
    const QString pfad = QDir(sDatenPfad).absoluteFilePath(getippt);
    // The file already loaded is not read again.
    if (pfad != m_pfad)
        ladeDatei(pfad);
}

bool TfrmImportText::ladeDatei(const QString& pfad)
{
    QString text;
    QString fehler;
    if (!leseImportDatei(pfad, text, &fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    // The suffix is compared in lower case, so "CSV" counts as csv.
    const QString endung = QFileInfo(pfad).suffix().toLower();
    const bool csv = endung == QStringLiteral("csv");
    QString satzTrenner = editTrennzeichen2->text();
    // A csv file is always cut by line end and semicolon; any other file uses the record separator
    // already set, or line end when none is set, and the field separator from the check boxes.
    if (csv || satzTrenner.isEmpty())
        satzTrenner = kZeilenende;
    // A file that cannot be cut whole is refused before anything of it is shown.
    const QString schnittFehlerText =
        schnittFehler(schneideText(text, satzTrenner, csv ? QStringLiteral(";") : feldTrenner()));
    if (!schnittFehlerText.isEmpty()) {
        zeigeFehler(_("Die Datei %1 wird nicht importiert.").arg(pfad) + QStringLiteral("\n\n") + schnittFehlerText);
        return false;
    }
    // Only after a clean trial cut are the text and path replaced; a refused file leaves the
    // previous one in place.
    m_text = text;
    m_pfad = pfad;
    editPfad->setText(pfad);
    if (csv) {
        lblDateiTyp->setText(_("CSV-Datei"));
        // For csv the Semikolon and header boxes are ticked; boxes already ticked stay ticked, and
        // feldTrenner lets the last ticked box in its order win.
        chkSemikolon->setChecked(true);
        chkKopfzeile->setChecked(true);
    } else if (endung == QStringLiteral("txt")) {
        lblDateiTyp->setText(_("Text-Datei"));
    } else {
        lblDateiTyp->setText(_("unbekannte Datei (%1)").arg(QFileInfo(pfad).suffix()));
    }
    // The separator used for the trial cut is written back, so the schneide call below reads the
    // same one.
    editTrennzeichen2->setText(satzTrenner);
    schneide();
    return true;
}

// With Semikolon and Komma both ticked the result is ","; "Andere" counts only with a non-empty
// text; with nothing ticked the result is an empty string.
QString TfrmImportText::feldTrenner() const
{
    // The last ticked box wins, in the order of the boxes.
    QString trenner;
    if (chkTabstopp->isChecked())
        trenner = QStringLiteral("\t");
    if (chkSemikolon->isChecked())
        trenner = QStringLiteral(";");
    if (chkKomma->isChecked())
        trenner = QStringLiteral(",");
    if (chkLeerzeichen->isChecked())
        trenner = QStringLiteral(" ");
    if (chkAndere->isChecked() && !editTrennzeichen->text().isEmpty())
        trenner = editTrennzeichen->text();
    return trenner;
}

void TfrmImportText::schneide()
{
    // Cuts the kept text with the separators as they stand now, which may differ from the ones
    // used for the trial cut in ladeDatei.
    m_schnitt = schneideText(m_text, editTrennzeichen2->text(), feldTrenner());
    // Other separators can leave a quote open that the first cut closed.
    if (const QString fehler = schnittFehler(m_schnitt); !fehler.isEmpty())
        zeigeFehler(fehler);
    // The mapping is rebuilt with one empty entry per field, because the number and order of
    // fields may have changed; every re-cut drops all assignments.
    m_zuordnung = QStringList();
    for (int k = 0; k < m_schnitt.anzahlFelder; ++k)
        m_zuordnung << QString();
    lblDatensaetze->setText(QStringLiteral("%1 %2").arg(QString::number(anzahlSaetze()), _("Datensätze")));
    lblDatenfelder->setText(QStringLiteral("%1 %2").arg(QString::number(m_schnitt.anzahlFelder), _("Datenfeld(er)")));
    fuelleGitter();
    fuelleVergleich();
}

QList<QStringList> TfrmImportText::datenSaetze() const
{
    // m_schnitt.saetze keeps the header row; only the data view drops it.
    return chkKopfzeile->isChecked() ? m_schnitt.saetze.mid(1) : m_schnitt.saetze;
}

QList<int> TfrmImportText::datenZeilen() const
{
    // Drops the same first entry as datenSaetze, so both lists stay aligned for importiereSaetze.
    return chkKopfzeile->isChecked() ? m_schnitt.zeilen.mid(1) : m_schnitt.zeilen;
}

int TfrmImportText::anzahlSaetze() const
{
    return int(datenSaetze().size());
}

void TfrmImportText::fuelleGitter()
{
    const QList<QStringList> saetze = datenSaetze();
    grd->clear();
    // Column 0 numbers the records from 1, followed by one column per field.
    grd->setColumnCount(m_schnitt.anzahlFelder + 1);
    grd->setRowCount(int(saetze.size()));
    QStringList titel{_("Nr.")};
    // Titles come from the header row when the box is ticked, else are numbered; with 3 fields and
    // no header they are "Nr.", "1", "2" and "3".
    const QStringList kopf = chkKopfzeile->isChecked() ? m_schnitt.saetze.value(0) : QStringList();
    for (int k = 0; k < m_schnitt.anzahlFelder; ++k)
        titel << (k < kopf.size() ? kopf.at(k) : QString::number(k + 1));
    grd->setHorizontalHeaderLabels(titel);
    for (int r = 0; r < saetze.size(); ++r) {
        grd->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        // A record with fewer values than anzahlFelder leaves its remaining cells empty.
        for (int k = 0; k < saetze.at(r).size(); ++k)
            grd->setItem(r, k + 1, new QTableWidgetItem(saetze.at(r).at(k)));
    }
    grd->setColumnWidth(0, 35);
}

void TfrmImportText::fuelleVergleich()
{
    lstvVergleich->clear();
    // The field names of the header, else the values of the first record.
    const QStringList kopf = m_schnitt.saetze.value(0);
    for (int k = 0; k < m_schnitt.anzahlFelder; ++k) {
        auto* zeile = new QTreeWidgetItem(lstvVergleich);
        zeile->setText(kTextFeld, kopf.value(k));
        zeile->setText(kTextFeldIdx, QString::number(k + 1));
        // A mapped name is shown only while it is among m_spalten; the hidden index is its 1-based
        // position there.
        const QString spalte = m_spalten.contains(m_zuordnung.value(k)) ? m_zuordnung.value(k) : QString();
        zeile->setText(kTextZiel, spalte);
        zeile->setText(kTextZielIdx, spalte.isEmpty() ? QString() : QString::number(m_spalten.indexOf(spalte) + 1));
    }
}

void TfrmImportText::weiseZu(int feld, const QString& spalte)
{
    // A column can be the target of only one field: if field 2 has "Name" and "Name" is assigned
    // to field 5, field 2 is cleared first. An empty spalte clears only feld.
    if (!spalte.isEmpty())
        for (QString& z : m_zuordnung)
            if (z == spalte)
                z.clear();
    // An out-of-range feld changes nothing, but the list is still rebuilt.
    if (feld >= 0 && feld < m_zuordnung.size())
        m_zuordnung[feld] = spalte;
    fuelleVergleich();
}

void TfrmImportText::vergleichGeklickt(QTreeWidgetItem* zeile)
{
    if (!zeile)
        return;
    const int feld = zeile->text(kTextFeldIdx).toInt() - 1;
    TfrmImport1 dialog(this);
    // The shared chooser is relabelled for a file field instead of an Outlook field.
    dialog.Label1->setText(_("Importdatei-Information"));
    dialog.Label3->setText(_("Wählen Sie den Bezeichner von \"dasTarnisel\", in den der Inhalt des Feldes der "
                             "Import-Datei importiert werden soll"));
    dialog.editOutlook->setText(zeile->text(kTextFeld));
    // The empty entry with data 0 lets the user remove a mapping; column i is offered with data i
    // + 1.
    dialog.cmbDasTarnisel->addItem(QString(), 0);
    for (int i = 0; i < m_spalten.size(); ++i)
        dialog.cmbDasTarnisel->addItem(m_spalten.at(i), i + 1);
    // An unmapped field gives indexOf -1 and so data 0, which selects the empty entry; qMax turns
    // a failed findData (-1) into entry 0.
    dialog.cmbDasTarnisel->setCurrentIndex(
        qMax(0, dialog.cmbDasTarnisel->findData(m_spalten.indexOf(m_zuordnung.value(feld)) + 1)));
    dialog.exec();
    if (!dialog.abgebrochen && dialog.gewaehlt() >= 0)
        weiseZu(feld, dialog.gewaehlt() > 0 ? m_spalten.at(dialog.gewaehlt() - 1) : QString());
}

void TfrmImportText::fuelleSaetze()
{
    // The caption comes from the field mapped to the table's required column.
    const QString pflicht = pflichtSpalte(cmbTabellen->currentData().toString());
    // -1 when no field is mapped to the required column; then every record is ticked with an empty
    // caption.
    const int namensFeld = int(m_zuordnung.indexOf(pflicht));
    const QSignalBlocker sperre(lstvKontakte);
    lstvKontakte->clear();
    const QList<QStringList> saetze = datenSaetze();
    for (int r = 0; r < saetze.size(); ++r) {
        auto* zeile = new QTreeWidgetItem(lstvKontakte);
        // value gives an empty string when a record is shorter than namensFeld.
        const QString name = namensFeld >= 0 ? saetze.at(r).value(namensFeld) : QString();
        // Right-aligned to width 3 so that text sorting on this column follows the record number,
        // for example r = 6 gives "  7".
        zeile->setText(1, QStringLiteral("%1").arg(r + 1, 3));
        zeile->setData(1, Qt::UserRole, r);
        // A record whose required field is blank or only whitespace gets no check box.
        if (namensFeld < 0 || !name.trimmed().isEmpty()) {
            zeile->setText(0, name);
            zeile->setCheckState(0, Qt::Checked);
            continue;
        }
        // Shown, so that the user finds it in the file; without a check box,
        // and counted as skipped.
        markiereNichtImportierbar(zeile, _("nicht importierbar: ohne \"%1\"").arg(pflicht));
    }
    lstvKontakte->sortByColumn(0, Qt::AscendingOrder);
    passeLetzteSpalteAn(lstvKontakte);
    // setChecked does not emit clicked; the rows were already ticked above.
    chkSelectAll->setChecked(true);
    zeigeAnzahl();
}

void TfrmImportText::zeigeAnzahl()
{
    int angehakt = 0;
    // Only ticked rows count; rows without a check box add only to the total.
    for (int i = 0; i < lstvKontakte->topLevelItemCount(); ++i)
        if (lstvKontakte->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++angehakt;
    lblEintraege->setText(_("%1 von %2 Einträgen").arg(angehakt).arg(lstvKontakte->topLevelItemCount()));
}

void TfrmImportText::seiteGewechselt(int seite)
{
    // The list is rebuilt each time step 4 is entered, so it follows the current mapping, and
    // ticks changed by hand are reset.
    if (seite == kSchritt4)
        fuelleSaetze();
    // After the import the button keeps the text "Beenden" on every tab.
    if (!m_fertig)
        btnWeiter->setText(seite == kSchritt4 ? _("Importieren") : _("Weiter >>"));
}

void TfrmImportText::weiter()
{
    // After a finished import the button only closes the dialog.
    if (m_fertig) {
        accept();
        return;
    }
    if (pcSchritte->currentIndex() < kSchritt4) {
        pcSchritte->setCurrentIndex(pcSchritte->currentIndex() + 1);
        return;
    }
    // Reached only on step 4, where the button reads "Importieren".
    importiere();
}

void TfrmImportText::importiere()
{
    QList<TFeldZuordnung> zuordnung;
    // Only mapped fields are passed on, as pairs of field index and column name.
    for (int k = 0; k < m_zuordnung.size(); ++k)
        if (!m_zuordnung.at(k).isEmpty())
            zuordnung << TFeldZuordnung{k, m_zuordnung.at(k)};
    const TImportAuswahl auswahl = gewaehlteSaetze(lstvKontakte);
    const int status = cmbStatus->currentIndex() > 0 ? cmbStatus->currentData().toInt() : -1;
    const QString tabelle = cmbTabellen->currentData().toString();
    // Disabled during the run so a second click cannot start another import.
    btnWeiter->setEnabled(false);
    TImportErgebnis e;
    {
        // The progress run ends with this block, before any message is shown.
        TFortschrittsLauf lauf(this, ProgressBar1);
        e = importiereSaetze(*DBase, tabelle, datenSaetze(), auswahl.saetze, zuordnung, status, lauf.rueckmeldung(),
                             datenZeilen());
    }
    btnWeiter->setEnabled(true);
    if (!e.fehler.isEmpty()) {
        ProgressBar1->setValue(0);
        zeigeFehler(e.fehler);
        return;
    }
    // Records listed without the required field are added to those the import skipped, so the
    // message shows one total.
    e.ohneNamen += auswahl.nichtImportierbar;
    zeigeAdressenAnzahl(*DBase);
    zeigeInfo(textImportMeldung(e, tabelle));
    // From now on weiter accepts the dialog instead of importing again.
    m_fertig = true;
    btnWeiter->setText(_("Beenden"));
}

void TfrmImportText::waehleTrenner()
{
    TfrmTrennzeichen dialog(editTrennzeichen2->text(), this);
    // Closing the chooser without OK keeps the current record separator.
    if (dialog.exec() != QDialog::Accepted)
        return;
    editTrennzeichen2->setText(dialog.ergebnis());
    // The new record separator takes effect at once, which also clears the mapping.
    schneide();
}
