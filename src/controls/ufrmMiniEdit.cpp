/*
 * Builds and runs the editor dialog for notes and letter templates. The constructor lays out the
 * format bar, the text area and the button row, sets the default font and the "Nur Text" state,
 * and connects each control to its handler. The format controls merge a character format into the
 * text through formatiere, and zeigeFormat copies the cursor's format back into those controls
 * with their signals blocked. Text enters through setzeText and leaves through text(); both
 * convert according to istPlainText. m_gezeigt holds text() as it was right after loading, so
 * geaendert compares the editor's output with its own earlier output. OK runs the caller's save
 * before it stores the plain-text mode and closes the dialog.
 */
#include "ufrmMiniEdit.h"

#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uDokumentPdf.h"
#include "uFeldHelfer.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIni.h"
#include "uNotizen.h"
#include "uRtf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

// zeigeLegendeFenster shows this text as an information message; it stays empty until a window
// assigns it.
QString sEditorLegende;

namespace {

// The default font: the constructor applies it to the document and the font combo. 9 is one of the
// entries of the size combo, so setCurrentText can select it.
const QString sSchrift = QStringLiteral("Arial");
constexpr int nGroesse = 9;

// The same filter serves the open dialog and the save dialog; only the label is translated, never
// the pattern.
QString rtfFilter()
{
    return _("rtf-Datei") + QStringLiteral(" (*.rtf)");
}

// The text area with the program's own German popup menu.
class TRichEdit : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    // The menu is built anew for each right-click, so every entry reflects that moment: undo only
    // while the document has undo steps, cut, copy and delete only with a selection, paste only
    // when canPaste allows it.
    void contextMenuEvent(QContextMenuEvent* ereignis) override
    {
        QMenu menue(this);
        const bool auswahl = textCursor().hasSelection();
        menue.addAction(_("&Rückgängig"), this, &QTextEdit::undo)->setEnabled(document()->isUndoAvailable());
        menue.addSeparator();
        menue.addAction(_("Ausschneiden"), this, &QTextEdit::cut)->setEnabled(auswahl);
        menue.addAction(_("&Kopieren"), this, &QTextEdit::copy)->setEnabled(auswahl);
        menue.addAction(_("&Einfügen"), this, &QTextEdit::paste)->setEnabled(canPaste());
        // Deletes the selection without touching the clipboard, unlike Ausschneiden.
        menue.addAction(_("&Löschen"), this, [this] { textCursor().removeSelectedText(); })->setEnabled(auswahl);
        menue.addSeparator();
        menue.addAction(_("Alles &markieren"), this, &QTextEdit::selectAll);
        menue.exec(ereignis->globalPos());
    }
};

} // namespace

// The order matters: baueOberflaeche creates the named controls before TranslateProperties
// translates them and before the scaled size is set.
TfrmMiniEdit::TfrmMiniEdit(QWidget* parent, TEditorArt art) : TDialogFenster(parent), m_art(art)
{
    setObjectName(QStringLiteral("frmMiniEdit"));
    baueOberflaeche();
    TranslateProperties(this);
    resize(skaliere(754), skaliere(403));
    zentriereFormular(this);

    QFont schrift(sSchrift, nGroesse);
    m_richEdit->document()->setDefaultFont(schrift);
    m_richEdit->clear();
    {
        // Without the blocker, currentFontChanged would run the font handler during setup, which
        // merges a format and moves the focus.
        const QSignalBlocker sperre(m_cmbFonts);
        m_cmbFonts->setCurrentFont(schrift);
    }
    // Needs no blocker: the size handler listens to textActivated, which only a choice made by the
    // user emits.
    m_cmbSize->setCurrentText(QString::number(nGroesse));
    // Only a note editor follows bNotizPlainText. A RichText editor always starts in rich mode and
    // hides the box.
    const bool nurText = m_art == TEditorArt::Notiz && bNotizPlainText;
    m_chkPlainText->setChecked(nurText);
    m_chkPlainText->setVisible(m_art == TEditorArt::Notiz);
    // Called directly because setChecked does not emit clicked; this applies the disabled controls
    // and the acceptRichText setting for the starting mode.
    plainTextGeklickt(nurText);
    // The user types at once; the first control of the tab order would be
    // the bold button, which a blank toggles.
    m_richEdit->setFocus();
}

void TfrmMiniEdit::baueOberflaeche()
{
    m_btnFett = formatKnopf("btnFett", _("F"), _("Fett"));
    QFont f = m_btnFett->font();
    f.setBold(true);
    m_btnFett->setFont(f);
    m_btnKursiv = formatKnopf("btnKursiv", _("K"), _("Kursiv"));
    f = m_btnKursiv->font();
    f.setItalic(true);
    m_btnKursiv->setFont(f);
    m_btnUStrich = formatKnopf("btnUStrich", _("U"), _("Unterstrichen"));
    f = m_btnUStrich->font();
    f.setUnderline(true);
    m_btnUStrich->setFont(f);
    m_btnLinks = formatKnopf("SpeedButton1", QStringLiteral("\u2261\u2190"), _("Linksbündig"));
    m_btnRechts = formatKnopf("SpeedButton2", QStringLiteral("\u2192\u2261"), _("Rechtsbündig"));
    m_btnMitte = formatKnopf("SpeedButton3", QStringLiteral("\u2261"), _("Zentriert"));
    // formatKnopf makes every button checkable. Alignment is applied once per click, and
    // zeigeFormat never reflects it, so these three buttons do not stay pressed.
    for (QToolButton* k : {m_btnLinks, m_btnRechts, m_btnMitte})
        k->setCheckable(false);

    m_cmbSize = benannt(new QComboBox(this), "cmbSize");
    for (int groesse : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_cmbSize->addItem(QString::number(groesse));
    m_cmbFonts = benannt(new QFontComboBox(this), "cmbFonts");
    m_chkPlainText = benannt(new QCheckBox(_("Nur Text"), this), "chkPlainText");

    auto* oben = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnFett, m_btnKursiv, m_btnUStrich})
        oben->addWidget(w);
    oben->addSpacing(skaliere(8));
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnLinks, m_btnRechts, m_btnMitte})
        oben->addWidget(w);
    oben->addSpacing(skaliere(8));
    oben->addWidget(m_cmbSize);
    oben->addWidget(m_cmbFonts, 1);
    oben->addSpacing(skaliere(8));
    oben->addWidget(m_chkPlainText);

    m_richEdit = benannt(new TRichEdit(this), "RichEdit1");
    m_richEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With tabChangesFocus off, Tab inserts a tab character into the text instead of moving to the
    // next control.
    m_richEdit->setTabChangesFocus(false);

    // The link target "#" is never followed; activating the link only emits linkActivated, which
    // opens the legend message.
    m_legende = benannt(new QLabel(QStringLiteral("<a href=\"#\">") + _("Legende") + QStringLiteral("</a> ... ") +
                                       _("zu Ihrer Information"),
                                   this),
                        "HTMLabel1");
    m_legende->setTextFormat(Qt::RichText);
    auto* btnSaveRTF = benannt(new QPushButton(_("Speichern"), this), "btnSaveRTF");
    btnSaveRTF->setToolTip(_("speichern als rtf-Datei"));
    auto* btnDrucken = benannt(new QPushButton(_("Drucken"), this), "btnDrucken");
    auto* btnLoadRTF = benannt(new QPushButton(_("Öffnen"), this), "btnLoadRTF");
    auto* btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    auto* btnAbbrechen = benannt(new QPushButton(_("Abbrechen"), this), "btnAbbrechen");
    // Without autoDefault, these buttons never become the default when they take focus, so OK
    // stays the button that Enter presses outside the text area.
    for (QPushButton* k : {btnSaveRTF, btnDrucken, btnLoadRTF, btnAbbrechen})
        k->setAutoDefault(false);
    btnOK->setDefault(true);

    auto* unten = new QHBoxLayout;
    unten->addWidget(m_legende);
    unten->addStretch(1);
    unten->addWidget(btnSaveRTF);
    unten->addWidget(btnDrucken);
    unten->addWidget(btnLoadRTF);
    unten->addSpacing(skaliere(16));
    unten->addWidget(btnOK);
    unten->addWidget(btnAbbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(m_richEdit, 1);
    layout->addLayout(unten);

    // clicked passes the new checked state, so a pressed button sets Bold and a released one sets
    // Normal on the selection.
    connect(m_btnFett, &QToolButton::clicked, this, [this](bool an) {
        QTextCharFormat f;
        f.setFontWeight(an ? QFont::Bold : QFont::Normal);
        formatiere(f);
    });
    connect(m_btnKursiv, &QToolButton::clicked, this, [this](bool an) {
        QTextCharFormat f;
        f.setFontItalic(an);
        formatiere(f);
    });
    connect(m_btnUStrich, &QToolButton::clicked, this, [this](bool an) {
        QTextCharFormat f;
        f.setFontUnderline(an);
        formatiere(f);
    });
    connect(m_btnLinks, &QToolButton::clicked, this, [this] { m_richEdit->setAlignment(Qt::AlignLeft); });
    connect(m_btnRechts, &QToolButton::clicked, this, [this] { m_richEdit->setAlignment(Qt::AlignRight); });
    connect(m_btnMitte, &QToolButton::clicked, this, [this] { m_richEdit->setAlignment(Qt::AlignHCenter); });
    // The combo is not editable, so the text is always one of the listed sizes: "14" becomes 14.0
    // pt.
    connect(m_cmbSize, &QComboBox::textActivated, this, [this](const QString& text) {
        QTextCharFormat f;
        f.setFontPointSize(text.toDouble());
        formatiere(f);
    });
    // currentFontChanged also fires when setCurrentFont is called from code, which is why the
    // constructor and zeigeFormat block it.
    connect(m_cmbFonts, &QFontComboBox::currentFontChanged, this, [this](const QFont& schrift) {
        QTextCharFormat f;
        f.setFontFamilies(QStringList{schrift.family()});
        formatiere(f);
    });
    // Fires when the cursor moves into text with a different format, so the controls follow the
    // text under the cursor.
    connect(m_richEdit, &QTextEdit::currentCharFormatChanged, this, &TfrmMiniEdit::zeigeFormat);
    connect(m_chkPlainText, &QCheckBox::clicked, this, &TfrmMiniEdit::plainTextGeklickt);
    connect(m_legende, &QLabel::linkActivated, this, &TfrmMiniEdit::zeigeLegendeFenster);
    connect(btnSaveRTF, &QPushButton::clicked, this, &TfrmMiniEdit::speichereRtf);
    connect(btnLoadRTF, &QPushButton::clicked, this, &TfrmMiniEdit::ladeRtf);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmMiniEdit::drucke);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMiniEdit::okGeklickt);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Every format button starts as a checkable, flat tool button with a scaled minimum width of 24.
QToolButton* TfrmMiniEdit::formatKnopf(const char* name, const QString& text, const QString& hinweis)
{
    auto* knopf = benannt(new QToolButton(this), name);
    knopf->setText(text);
    knopf->setToolTip(hinweis);
    knopf->setCheckable(true);
    knopf->setAutoRaise(true);
    knopf->setMinimumWidth(skaliere(24));
    return knopf;
}

QString TfrmMiniEdit::text() const
{
    return notizAusDokument(*m_richEdit->document(), istPlainText());
}

// The cursor goes to the end so that typing continues after the loaded text. The baseline comes
// from text() after loading, in the editor's own form, not from the stored string.
void TfrmMiniEdit::setzeText(const QString& text)
{
    notizInDokument(text, *m_richEdit->document(), istPlainText());
    m_richEdit->moveCursor(QTextCursor::End);
    m_gezeigt = this->text();
}

bool TfrmMiniEdit::geaendert() const
{
    return text() != m_gezeigt;
}

void TfrmMiniEdit::zeigeLegende(bool zeigen)
{
    m_legende->setVisible(zeigen);
}

bool TfrmMiniEdit::istPlainText() const
{
    return m_chkPlainText->isChecked();
}

// Merging applies only the properties set in format and keeps the rest of the selection's format.
// The focus returns to the text after a click on a control.
void TfrmMiniEdit::formatiere(const QTextCharFormat& format)
{
    m_richEdit->mergeCurrentCharFormat(format);
    m_richEdit->setFocus();
}

// The blockers keep the combos from reformatting the text while they mirror it. The buttons need
// none, since setChecked does not emit clicked. A weight of DemiBold or more counts as bold. A
// size of 0 or an empty family list means the format leaves that property unset, so the combo
// keeps its value.
void TfrmMiniEdit::zeigeFormat(const QTextCharFormat& format)
{
    const QSignalBlocker b1(m_cmbSize), b2(m_cmbFonts);
    m_btnFett->setChecked(format.fontWeight() >= QFont::DemiBold);
    m_btnKursiv->setChecked(format.fontItalic());
    m_btnUStrich->setChecked(format.fontUnderline());
    if (format.fontPointSize() > 0)
        m_cmbSize->setCurrentText(QString::number(format.fontPointSize()));
    const QStringList familien = format.fontFamilies().toStringList();
    if (!familien.isEmpty())
        m_cmbFonts->setCurrentFont(QFont(familien.first()));
}

// Turning plain text on disables the format controls, makes pasted text arrive plain, and strips
// the formatting already in the document by resetting it to its plain text. Turning it off only
// re-enables the controls; the stripped formatting does not come back.
void TfrmMiniEdit::plainTextGeklickt(bool an)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_cmbFonts, m_cmbSize, m_btnFett, m_btnKursiv, m_btnUStrich,
                                                      m_btnLinks, m_btnRechts, m_btnMitte})
        w->setEnabled(!an);
    m_richEdit->setAcceptRichText(!an);
    if (an) {
        QTextDocument* d = m_richEdit->document();
        d->setPlainText(d->toPlainText());
    }
}

void TfrmMiniEdit::setzeSpeichern(std::function<bool(const QString&)> speichern, bool auchUngeaendert)
{
    m_speichern = std::move(speichern);
    m_auchUngeaendert = auchUngeaendert;
}

void TfrmMiniEdit::okGeklickt()
{
    // Without a save function, OK goes straight on. Otherwise the function runs for a changed
    // text, or always with auchUngeaendert, and a false result returns here and keeps the dialog
    // open.
    if (m_speichern && (m_auchUngeaendert || geaendert()) && !m_speichern(text())) return;
    // The notes' mode changes only when the user switched the box here;
    // Abbrechen leaves it as it was.
    if (m_art == TEditorArt::Notiz && istPlainText() != bNotizPlainText) {
        bNotizPlainText = istPlainText();
        // Without an ini path, the new mode lasts only for this session through bNotizPlainText.
        if (!sIniDatei.isEmpty()) {
            TIniDatei ini(sIniDatei);
            ini.schreibeBool(QStringLiteral("Allgemein"), QStringLiteral("Notiz_ist_PlainText"), bNotizPlainText);
            ini.speichere();
        }
    }
    accept();
}

void TfrmMiniEdit::speichereRtf()
{
    QString pfad = dialoge().dateiSpeichern(_("Speichern"), sDatenPfad, rtfFilter());
    if (pfad.isEmpty())
        return;
    // The comparison ignores case: "brief" becomes "brief.rtf", while "Brief.RTF" stays as it is.
    // The document is written as RTF even in plain-text mode.
    if (!pfad.contains(QLatin1String(".rtf"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".rtf");
    if (TSchreibFehler fehler; !schreibeDateiAtomar(pfad, dokumentZuRtf(*m_richEdit->document()), &fehler))
        zeigeFehler(dateiFehlerText(dateiNichtGeschrieben(pfad), fehler));
}

void TfrmMiniEdit::ladeRtf()
{
    const QString pfad = dialoge().dateiOeffnen(_("Öffnen"), sDatenPfad, rtfFilter());
    if (pfad.isEmpty())
        return;
    QString fehler;
    // On a read error the message is shown and the document is left as it was.
    const std::optional<QByteArray> rtf = leseDatei(pfad, TDateiArt::Brief, &fehler);
    if (!rtf) {
        zeigeFehler(fehler);
        return;
    }
    rtfInDokument(*rtf, *m_richEdit->document());
    // Keeps a loaded file consistent with plain-text mode by dropping its formatting. m_gezeigt is
    // not reset, so a loaded file counts as a change.
    if (istPlainText())
        m_richEdit->document()->setPlainText(m_richEdit->document()->toPlainText());
}

void TfrmMiniEdit::drucke()
{
    QPrinter drucker;
    drucker.setDocName(windowTitle());
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString datei = drucker.outputFileName();
    // Printing to a real printer, or to a format other than PDF, or with no file name, goes
    // straight to the printer.
    if (drucker.outputFormat() != QPrinter::PdfFormat || datei.isEmpty()) {
        m_richEdit->document()->print(&drucker);
        return;
    }
    // "Print to File": Qt would write the file in place and call a full disk
    // a success; made in memory, the PDF is written whole or not at all.
    const QByteArray pdf = dokumentAlsPdf(*m_richEdit->document(), drucker.pageLayout(), windowTitle());
    TSchreibFehler fehler;
    // An empty PDF is treated as a failed write.
    if (pdf.isEmpty() || !schreibeDateiAtomar(datei, pdf, &fehler))
        zeigeFehler(dateiFehlerText(dateiNichtGeschrieben(datei), fehler));
}

void TfrmMiniEdit::zeigeLegendeFenster()
{
    dialoge().meldung(TMeldungsArt::Information, sEditorLegende, _("Legende"));
}
