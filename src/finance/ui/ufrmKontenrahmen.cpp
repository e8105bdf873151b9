/*
 * Manages the chart of accounts and the dialog for a single account; the rules and the database
 * work are done by the functions from kontenrahmenU.h. TfrmKontenrahmen loads the list through
 * ladeKonten and reloads it after each add, change, delete or import. The bAuswahl flag chosen at
 * construction decides which path a click, Enter or Delete takes. In choosing mode the dialog only
 * lists accounts and returns the chosen number in nKontoNr. TfrmKonto fills its fields from the
 * stored account, remembers them in m_gezeigt, and passes both the remembered and the current
 * input to speichereKonto.
 */
#include "ufrmKontenrahmen.h"

#include "kontenrahmenU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uIcons.h"
#include "uListenModell.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kHilfeThemaKontenrahmen = 45;

// Rows in bands of two: the first two of every four on a light blue, their
// number cell a shade darker in the first band than in the second.
QVariant zellFarbe(int zeile, int spalte, int rolle)
{
    // Only rows whose index mod 4 is 0 or 1 get a colour. For example, row 5 (5 % 4 = 1) is
    // coloured and row 6 (6 % 4 = 2) gets no value, so the view uses its default background.
    if (rolle != Qt::BackgroundRole || zeile % 4 >= 2)
        return {};
    // Columns 0 and 1 (picture and number) get a stronger shade than the rest of the row. Rows 0,
    // 4, 8… use one shade, and rows 1, 5, 9… use the other.
    if (spalte <= 1)
        return QColor(zeile % 4 == 0 ? 0xB7D3FF : 0xCADFFF);
    return QColor(0xEEF5FF);
}

}  // namespace

// ---- The chart ------------------------------------------------------------------

TfrmKontenrahmen::TfrmKontenrahmen(QWidget* parent, bool auswahl, qint64 kontoNr)
    : TDialogFenster(parent), bAuswahl(auswahl), nKontoNr(kontoNr)
{
    setObjectName(QStringLiteral("frmKontenrahmen"));
    baueOberflaeche();
    setWindowTitle(_("Kontenrahmen"));
    // Enter on the list of the chooser chooses, as a double click does;
    // everywhere else it moves on as in every form.
    installiereTastenVorschau(this, [this](QKeyEvent* taste) {
        // The focus test keeps Enter in the file path field or on a button working normally.
        // Returning true consumes the key, so formTasteGedrueckt never sees it.
        if (bAuswahl && istEnter(taste) && focusWidget() == lstvKonten) {
            lstv_Klicked(true);
            return true;
        }
        return formTasteGedrueckt(this, taste);
    });
    resize(skaliere(520), skaliere(420));
    zentriereFormular(this);
    // The rows must be loaded before the preselection loop below, because that loop searches them.
    ladeKonten();
    // Choosing mode only lists.
    for (QWidget* w : {static_cast<QWidget*>(pnlDatei), static_cast<QWidget*>(btnNeuPosten),
                       static_cast<QWidget*>(btnEditPosten), static_cast<QWidget*>(btnDelPosten)})
        w->setVisible(!bAuswahl);
    lblHinweis->setVisible(bAuswahl);
    // The row is matched by the number text in column 1, not by the database id, and only the
    // first match is selected. With no match, or with kontoNr 0, nothing is selected.
    if (nKontoNr > 0) {
        for (int z = 0; z < lstvKonten->anzahl(); ++z)
            if (lstvKonten->modell()->text(z, 1).toLongLong() == nKontoNr) {
                lstvKonten->waehleZeile(z);
                break;
            }
    }
    // Focus on the list is needed so that the Enter rule in the key preview applies at once.
    lstvKonten->setFocus();
}

void TfrmKontenrahmen::baueOberflaeche()
{
    pgcKonten = benannt(new QTabWidget(this), "pgcKonten");
    auto* seite = new QWidget(pgcKonten);
    auto* seiteLayout = new QVBoxLayout(seite);
    lstvKonten = benannt(new TListenAnsicht(seite), "lstvKonten");
    lstvKonten->setzeSpalten({{QString(), 25, Qt::AlignLeft, QString()},
                              {QStringLiteral("KontoNr"), 60, Qt::AlignLeft, QStringLiteral("kontonr")},
                              {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("nid")},
                              {QStringLiteral("KontoName"), 300, Qt::AlignLeft, QStringLiteral("kontoname")}});
    TListenModell* modell = lstvKonten->modell();
    modell->setzeIdFeld(QStringLiteral("nid"));
    modell->setzeBilder({QIcon(ladeIcon(QStringLiteral("EINNAHME"))), QIcon(ladeIcon(QStringLiteral("GELD"))),
                         QIcon(ladeIcon(QStringLiteral("KASSE")))});
    // An account number that is one character long after trimming (for example "4", but not "40")
    // is shown bold in the number column. Every other role falls through to the row colours.
    modell->setzeZellRegel([](const TDBTable& z, int zeile, int spalte, int rolle) -> QVariant {
        if (rolle == Qt::FontRole && spalte == 1 && z.feldAlsText("kontonr").trimmed().size() == 1) {
            QFont fett;
            fett.setBold(true);
            return fett;
        }
        return zellFarbe(zeile, spalte, rolle);
    });
    // The filter on the viewport sees mouse presses, which arrive before Qt emits clicked on
    // release. The filter on the view itself sees keys.
    lstvKonten->viewport()->installEventFilter(this);
    lstvKonten->installEventFilter(this);
    connect(lstvKonten, &QAbstractItemView::clicked, this, [this] { lstv_Klicked(false); });
    connect(lstvKonten, &QAbstractItemView::doubleClicked, this, [this] { lstv_Klicked(true); });
    seiteLayout->addWidget(lstvKonten);
    pgcKonten->addTab(seite, _("Kontenrahmen"));

    lblHinweis = benannt(new QLabel(_("Wählen Sie per *Doppelklick* ein Konto aus"), this), "lblHinweis");

    pnlDatei = benannt(new QWidget(this), "pnlDatei");
    // The export path gets the dialog's whole width; its buttons the row below.
    auto* dateiZeilen = new QVBoxLayout(pnlDatei);
    dateiZeilen->setContentsMargins(0, 0, 0, 0);
    auto* datei = new QHBoxLayout;
    auto* dateiKnoepfe = new QHBoxLayout;
    dateiZeilen->addLayout(datei);
    dateiZeilen->addLayout(dateiKnoepfe);
    // The field starts with the path held in sGripsKonten. btnExportClick writes a chosen path
    // back into it.
    editDatei = benannt(new QLineEdit(sGripsKonten, pnlDatei), "editDatei");
    editDatei->setToolTip(_("Datei für den Export der Konten"));
    btnImport = neuerKnopf(pnlDatei, "btnImport", _("Importieren"), _("Kontenrahmen aus einer Textdatei einlesen"));
    btnExport = neuerKnopf(pnlDatei, "btnExport", _("Exportieren"), _("Konten in die Datei schreiben"));
    datei->addWidget(new QLabel(_("Datei"), pnlDatei));
    datei->addWidget(editDatei, 1);
    dateiKnoepfe->addStretch(1);
    dateiKnoepfe->addWidget(btnImport);
    dateiKnoepfe->addWidget(btnExport);

    btnNeuPosten = neuerKnopf(this, "btnNeuPosten", QStringLiteral("N"), _("Neues Konto anlegen"));
    btnEditPosten = neuerKnopf(this, "btnEditPosten", QStringLiteral("+"), _("Vorhandenes Konto ändern"));
    btnDelPosten = neuerKnopf(this, "btnDelPosten", QStringLiteral("-"), _("Konto löschen"));
    btnHilfe = neuerKnopf(this, "btnHilfe", QStringLiteral("?"), _("Hilfe"));
    btnClose = neuerKnopf(this, "btnClose", _("Schließen"), {});
    for (QPushButton* k : {btnNeuPosten, btnEditPosten, btnDelPosten, btnHilfe})
        k->setFixedWidth(skaliere(28));
    // The help button is shown only when hilfeInSprache() reports help for the current language.
    btnHilfe->setVisible(hilfeInSprache());
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnNeuPosten);
    knoepfe->addWidget(btnEditPosten);
    knoepfe->addWidget(btnDelPosten);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addWidget(btnClose);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(pgcKonten, 1);
    haupt->addWidget(lblHinweis);
    haupt->addWidget(pnlDatei);
    haupt->addLayout(knoepfe);

    connect(btnNeuPosten, &QPushButton::clicked, this, &TfrmKontenrahmen::btnNeuPostenClick);
    connect(btnEditPosten, &QPushButton::clicked, this, &TfrmKontenrahmen::btnEditPostenClick);
    connect(btnDelPosten, &QPushButton::clicked, this, &TfrmKontenrahmen::btnDelPostenClick);
    connect(btnImport, &QPushButton::clicked, this, &TfrmKontenrahmen::btnImportClick);
    connect(btnExport, &QPushButton::clicked, this, &TfrmKontenrahmen::btnExportClick);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(kHilfeThemaKontenrahmen); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmKontenrahmen::ladeKonten()
{
    const TStandardkonten standard = ladeStandardkonten(*DBase);
    // The tab shows the name of the loaded chart, or the generic title when that name is empty.
    pgcKonten->setTabText(0, standard.name.isEmpty() ? _("Kontenrahmen") : standard.name);
    // The lambda captures a copy of the defaults, so each reload uses the defaults as they are
    // now, including those just moved by the account dialog.
    lstvKonten->modell()->setzeBildRegel(
        [standard](const TDBTable& z) { return kontoBild(z.feldAlsText("kontonr").trimmed().toLongLong(), standard); });
    lstvKonten->lade(kontenListeSql());
}

bool TfrmKontenrahmen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == lstvKonten->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        // A click acts only on the picture and number columns.
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        const QHeaderView* kopf = lstvKonten->header();
        // The boundary is the combined width of columns 0 and 1, minus the horizontal scroll
        // offset. For example, with widths 25 and 60 and no scrolling, presses at x ≤ 85 count as
        // inside the number.
        const int grenze = kopf->sectionSize(0) + kopf->sectionSize(1) - kopf->offset();
        // The press is not consumed, so the view still selects the row. Its clicked signal then
        // finds this flag already set.
        m_klickInNummer = maus->position().x() <= grenze;
    }
    // Delete acts on key release and only in editing mode. In choosing mode the key reaches the
    // view unchanged.
    if (objekt == lstvKonten && ereignis->type() == QEvent::KeyRelease && !bAuswahl) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Delete) {
            btnDelPostenClick();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TfrmKontenrahmen::lstv_Klicked(bool doppelt)
{
    // A single click outside the picture and number columns does nothing, while a double click
    // acts anywhere in the row.
    if (!doppelt && !m_klickInNummer)
        return;
    const int zeile = lstvKonten->gewaehlteZeile();
    if (zeile < 0)
        return;
    if (bAuswahl) {
        // The number comes from the text in column 1. Text that is not a number yields 0, which
        // the registry caller treats the same as a cancel.
        nKontoNr = lstvKonten->modell()->text(zeile, 1).toLongLong();
        accept();
        return;
    }
    btnEditPostenClick();
}

void TfrmKontenrahmen::btnNeuPostenClick()
{
    TfrmKonto dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        ladeKonten();
}

void TfrmKontenrahmen::btnEditPostenClick()
{
    // An id of 0 or less means no row is selected, so no dialog opens.
    const int id = lstvKonten->gewaehlteId();
    if (id <= 0)
        return;
    TfrmKonto dialog(this, id);
    if (dialog.exec() == QDialog::Accepted)
        ladeKonten();
}

void TfrmKontenrahmen::btnDelPostenClick()
{
    const int zeile = lstvKonten->gewaehlteZeile();
    const int id = lstvKonten->gewaehlteId();
    if (zeile < 0 || id <= 0)
        return;
    // Column 3 holds the account name, which is used only in the confirmation question.
    const QString name = lstvKonten->modell()->text(zeile, 3);
    if (!frageJaNein(formatiere(_("Soll \"%s\" wirklich gelöscht werden?"), {name})))
        return;
    loescheKonto(*DBase, id);
    ladeKonten();
}

bool TfrmKontenrahmen::importiereKontenrahmen(const QString& datei)
{
    // The file is read and checked completely before anything is asked, so a bad file never
    // reaches the question or the database.
    const TKontenImport import = leseKontenrahmenDatei(datei);
    if (!import.ok) {
        zeigeFehler(_("Der Kontenrahmen wurde nicht eingelesen.") + QStringLiteral("\n") + import.fehler);
        return false;
    }
    // Refusing here leaves the stored chart untouched and returns false, just as a read error
    // does.
    if (!frageJaNein(_("Möchten Sie jetzt den alten Kontenrahmen durch den neuen ersetzen?")))
        return false;
    uebernimmKontenrahmen(*DBase, import);
    ladeKonten();
    return true;
}

int TfrmKontenrahmen::exportiereKonten(const QString& datei)
{
    // A folder is refused at once: there is no file to replace.
    if (const QString ziel = kontenExportZielFehler(datei); !ziel.isEmpty()) {
        zeigeFehler(ziel);
        return -1;
    }
    // The overwrite question comes only after the target check has passed. Answering no stops the
    // export with -1 and writes nothing.
    if (QFile::exists(datei)
        && !frageJaNein(formatiere(_("Die Datei \"%s\" existiert bereits. Möchten Sie diese überschreiben?"), {datei})))
        return -1;
    QString fehler;
    // The global-scope qualifier is needed because the member function has the same name; without
    // it the call would resolve to the member itself.
    const int anzahl = ::exportiereKonten(*DBase, datei, &fehler);
    // A negative count means the export failed, and the reason arrives in fehler.
    if (anzahl < 0) {
        zeigeFehler(fehler);
        return -1;
    }
    zeigeInfo(formatiere(_("%d Konten in Datei %s geschrieben."), {anzahl, datei}));
    return anzahl;
}

void TfrmKontenrahmen::btnImportClick()
{
    const QString datei = dialoge().dateiOeffnen(_("Kontenrahmen importieren"), sDatenPfad,
                                                 _("Txt-Datei (*.txt)") + QStringLiteral(";;") + _("CSV-Datei (*.csv)"));
    if (!datei.isEmpty())
        importiereKontenrahmen(datei);
}

void TfrmKontenrahmen::btnExportClick()
{
    QString datei = editDatei->text().trimmed();
    // An empty path field opens a save dialog that suggests konten.txt in the data folder.
    // Cancelling it stops the export.
    if (datei.isEmpty()) {
        datei = dialoge().dateiSpeichern(_("Konten exportieren"), sDatenPfad + QStringLiteral("konten.txt"),
                                         _("Txt-Datei (*.txt)"));
        if (datei.isEmpty())
            return;
        // The chosen path is kept in the field, so the next export reuses it without asking.
        editDatei->setText(datei);
    }
    exportiereKonten(datei);
}

// ---- One account -----------------------------------------------------------------

TfrmKonto::TfrmKonto(QWidget* parent, qint64 kontoId) : TDialogFenster(parent), bAendern(kontoId != 0), nKontoID(kontoId)
{
    setObjectName(QStringLiteral("frmKonto"));
    setWindowTitle(_("Konto"));
    cmbKontenrahmen = benannt(new QComboBox(this), "cmbKontenrahmen");
    editKontoNr = benannt(new QLineEdit(this), "editKontoNr");
    // Under the DATEV bookkeeping system, numbers are limited to 8 characters.
    if (sFiBuSystem == QLatin1String("DATEV"))
        editKontoNr->setMaxLength(8);
    editKontoName = benannt(new QLineEdit(this), "editKontoName");
    memoBemerkung = benannt(new QPlainTextEdit(this), "memoBemerkung");
    setzeTag(memoBemerkung, nTagBehaeltEnter);
    memoBemerkung->setFixedHeight(skaliere(60));

    auto* standard = benannt(new QGroupBox(_("Standard-Konten"), this), "grpStandard");
    // Turns a VAT rate into a label suffix such as " 19 %", using zahlZuText for the digits.
    const auto satz = [](double s) { return QLatin1Char(' ') + zahlZuText(s) + QStringLiteral(" %"); };
    chkErloese = benannt(new QCheckBox(_("Automatik-Konto (AM) Erlöse") + satz(MwSt), standard), "chkErloese");
    chkErloese2 = benannt(new QCheckBox(_("Automatik-Konto (AM) Erlöse") + satz(MwSt2), standard), "chkErloese2");
    chkKasse = benannt(new QCheckBox(_("Standard-Konto Kasse"), standard), "chkKasse");
    chkBuchen = benannt(new QCheckBox(_("Standard-Konto Zahlungseingänge"), standard), "chkBuchen");
    auto* standardLayout = new QVBoxLayout(standard);
    for (QCheckBox* c : {chkErloese, chkErloese2, chkKasse, chkBuchen})
        standardLayout->addWidget(c);

    btnOk = neuerKnopf(this, "btnOk", _("Ok"), _("Speichern [F8]"));
    btnAbbruch = neuerKnopf(this, "btnAbbruch", _("Abbruch"), _("Abbruch [F9]"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOk);
    knoepfe->addWidget(btnAbbruch);

    auto* felder = new QFormLayout;
    felder->addRow(_("Kontenrahmen"), cmbKontenrahmen);
    felder->addRow(_("Konto-Nr."), editKontoNr);
    felder->addRow(_("Kontoname"), editKontoName);
    felder->addRow(_("Bemerkung"), memoBemerkung);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addWidget(standard);
    haupt->addLayout(knoepfe);

    connect(btnOk, &QPushButton::clicked, this, &TfrmKonto::btnOkClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    installiereTastenVorschau(this, [this](QKeyEvent* taste) {
        if (taste->key() == Qt::Key_F8) {
            btnOkClick();
            return true;
        }
        if (taste->key() == Qt::Key_F9) {
            reject();
            return true;
        }
        return formTasteGedrueckt(this, taste);
    });
    // fuelle runs after all widgets exist. The resize follows it so the height fits the filled
    // form.
    fuelle();
    resize(skaliere(400), sizeHint().height());
    zentriereFormular(this);
}

void TfrmKonto::fuelle()
{
    const TStandardkonten standard = ladeStandardkonten(*DBase);
    // The combo box only shows the name of the loaded chart as a single entry.
    cmbKontenrahmen->addItem(standard.name.isEmpty() ? _("Kontenrahmen") : standard.name);
    if (bAendern) {
        // If the id is not found, the fields stay empty and the dialog behaves like a new one,
        // except that m_gezeigt is still captured.
        if (const std::optional<TKonto> k = holeKonto(*DBase, nKontoID)) {
            editKontoNr->setText(k->nummerText);
            editKontoName->setText(k->name);
            memoBemerkung->setPlainText(k->bemerkung);
        }
    }
    // A default on this account cannot be switched off here, only moved to
    // another account.
    const qint64 nummer = editKontoNr->text().trimmed().toLongLong();
    const std::pair<QCheckBox*, qint64> optionen[] = {
        {chkErloese, standard.erloese}, {chkErloese2, standard.erloese2}, {chkKasse, standard.kasse}, {chkBuchen, standard.buchen}};
    for (const auto& [box, konto] : optionen) {
        // For example, with number 1000 and the cash default on 1000, chkKasse starts checked and
        // disabled, while the other three boxes stay free.
        const bool an = nummer != 0 && konto == nummer;
        box->setChecked(an);
        box->setEnabled(!an);
    }
    if (bAendern)
        m_gezeigt = eingabe();
}

TKontoEingabe TfrmKonto::eingabe() const
{
    TKontoEingabe e;
    e.id = nKontoID;
    // The number is passed untrimmed; speichereKonto decides whether it is valid.
    e.nummer = editKontoNr->text();
    e.name = editKontoName->text();
    e.bemerkung = memoBemerkung->toPlainText();
    // A default this account held follows it to a new number as well.
    e.erloese = chkErloese->isChecked();
    e.erloese2 = chkErloese2->isChecked();
    e.kasse = chkKasse->isChecked();
    e.buchen = chkBuchen->isChecked();
    return e;
}

bool TfrmKonto::btnOkClick()
{
    try {
        // Both the current input and the shown state go to speichereKonto; any EFehler it throws
        // keeps the dialog open.
        speichereKonto(*DBase, eingabe(), m_gezeigt);
    } catch (const EFehler& f) {
        zeigeFehler(f.meldung());
        // Focus returns to the number field, so the user can correct it straight away.
        editKontoNr->setFocus();
        return false;
    }
    accept();
    return true;
}

void registriereKontenrahmen()
{
    registriereBefehl(QStringLiteral("mnuFibuKontenrahmen"), TModul::Finanzen, [] {
        // From the menu the chart opens in editing mode, over whichever window is active.
        TfrmKontenrahmen dialog(QApplication::activeWindow());
        dialog.exec();
    });
    // Choosing an account is part of entering an order or a payment.
    registriereDialog(QStringLiteral("Kontenrahmen"), TModul::Frei, [](QWidget* eltern, qint64 konto) -> qint64 {
        TfrmKontenrahmen dialog(eltern, true, konto);
        // A cancelled dialog returns 0, the same as "no account chosen".
        return dialog.exec() == QDialog::Accepted ? dialog.nKontoNr : 0;
    });
}
