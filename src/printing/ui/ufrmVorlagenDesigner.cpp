/*
 * Edits one print template in a modal dialog: the page with its bands and components is drawn in a
 * graphics scene, and a property sheet beside it shows the selected component and band. The
 * template and its undo stack live in a TVorlagenEntwurf; each edit in the sheet, the toolbar or
 * the scene goes to it, and its geaendert signal runs aktualisiere, which rebuilds the scene and
 * refills the sheet. The shared state is the selection (m_komponente by name, m_band by index),
 * plus two flags: m_fuelleFelder keeps the sheet's own refilling from being taken as user input,
 * and m_baueSzene keeps a scene rebuild from being taken as a new selection. Drags in the scene
 * arrive queued. Closing by any path asks whether unsaved changes should be saved.
 */
#include "ufrmVorlagenDesigner.h"

#include "uDateiLesen.h"
#include "uDesignerSzene.h"
#include "uDialogDienst.h"
#include "uDruckFunctions.h"
#include "uFarbWahl.h"
#include "uFarben.h"
#include "uFormat.h"
#include "uHilfe.h"
#include "uReportSeiten.h"
#include "uRtf.h"
#include "uTranslate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The fields of the sheet, as keys of the undo steps that typing merges.
enum TFeld { fLage = 1, fText, fRichText, fSchrift, fFarbe, fAusrichtung, fSchalter, fBild, fForm, fBand, fBandHoehe };

// The order of both the "Band einfügen" menu and the band-type combo; the combo stores int(art) as
// item data, so findData maps a band back to its row.
const TBandArt kBandArten[] = {TBandArt::Seitenkopf, TBandArt::Titel,        TBandArt::Spaltenkopf,
                               TBandArt::Detail,     TBandArt::Belegende,    TBandArt::Zusammenfassung,
                               TBandArt::Seitenfuss};

// Millimetre spin box from 0 to bis, one decimal, steps of 0.5 mm; each value change becomes a
// change of the template.
QDoubleSpinBox* massFeld(QWidget* eltern, const char* name, double bis = kHoechstMassMm)
{
    auto* s = new QDoubleSpinBox(eltern);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, bis);
    s->setDecimals(1);
    s->setSingleStep(0.5);
    s->setSuffix(QStringLiteral(" mm"));
    // The settings' decimal separator, not the language's ("12,5 mm").
    s->setLocale(systemLocale());
    // Without this, typing "12,5" would report 1, 12 and 12,5 one after another, each as a change
    // of the template; now only the confirmed value is reported, on Enter or when focus leaves.
    s->setKeyboardTracking(false);
    return s;
}

QCheckBox* schalter(QWidget* eltern, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QLatin1String(name));
    return c;
}

QPushButton* farbKnopf(QWidget* eltern, const char* name)
{
    auto* b = new QPushButton(eltern);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(90);
    return b;
}

// The colour lives only in the button's "farbe" property until uebernimmFelder reads it back
// through farbeVon. The face shows the colour with its hex name, and the text is white on a colour
// with lightness below 128, black otherwise: black, with lightness 0, gets white text. clNone
// shows "keine" on the default face.
void zeigeFarbe(QPushButton* knopf, TFarbe farbe)
{
    knopf->setProperty("farbe", qint64(farbe));
    const QColor c = zuQColor(farbe);
    knopf->setText(farbe == clNone ? _("keine") : c.name().toUpper());
    knopf->setStyleSheet(farbe == clNone ? QString()
                                         : QStringLiteral("QPushButton { background: %1; color: %2; }")
                                               .arg(c.name(), c.lightness() < 128 ? QStringLiteral("white")
                                                                                  : QStringLiteral("black")));
}

TFarbe farbeVon(const QPushButton* knopf)
{
    // A button that zeigeFarbe never set has no property, and the invalid QVariant converts to 0.
    return TFarbe(knopf->property("farbe").toLongLong());
}

// "Form" in the designer's context: a shape, where the plain "Form" is the
// English of "Formular".
QString artTitel(TKomponentenArt art)
{
    switch (art) {
    case TKomponentenArt::Label: return _("Label");
    case TKomponentenArt::Memo: return _("Memo");
    case TKomponentenArt::RichText: return _("Rich-Text");
    case TKomponentenArt::Bild: return _("Bild");
    case TKomponentenArt::Form: return _("Designer", "Form");
    }
    return {};
}

void setzeText(QLineEdit* feld, const QString& text)
{
    // An unchanged field is left alone, because setText moves the cursor and clears the field's
    // own undo while the user may still be typing in it.
    if (feld->text() != text) feld->setText(text);
}

void setzeZahl(QDoubleSpinBox* feld, double wert)
{
    // Adding 1 to both sides keeps the comparison working at 0 mm, where qFuzzyCompare against
    // zero does not.
    if (!qFuzzyCompare(feld->value() + 1, wert + 1)) feld->setValue(wert);
}

}  // namespace

// The draft and the scene must exist before baueOberflaeche, which takes the undo actions from the
// draft's stack and gives the view the scene.
TfrmVorlagenDesigner::TfrmVorlagenDesigner(TVorlage vorlage, const QString& pfad, std::vector<TVertragsName> vertrag,
                                           QWidget* eltern)
    : TDialogFenster(eltern)
{
    setObjectName(QStringLiteral("frmVorlagenDesigner"));
    setWindowTitle(_("Formular-Designer") + QStringLiteral(" - ") + QFileInfo(pfad).fileName());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_entwurf = new TVorlagenEntwurf(std::move(vorlage), pfad, std::move(vertrag), this);
    m_szene = new TDesignerSzene(this);
    baueOberflaeche();
    connect(m_entwurf, &TVorlagenEntwurf::geaendert, this, &TfrmVorlagenDesigner::aktualisiere);
    // Save is enabled only while the undo stack differs from its clean state, so undoing back to
    // the saved state disables it again.
    connect(&m_entwurf->schritte(), &QUndoStack::cleanChanged, this,
            [this](bool sauber) { m_actSpeichern->setEnabled(!sauber); });
    connect(m_szene, &QGraphicsScene::selectionChanged, this, &TfrmVorlagenDesigner::auswahlInSzene);
    // A drag ends inside the item's own mouse handler; the scene is built
    // anew only after it has returned.
    connect(m_szene, &TDesignerSzene::komponenteGezogen, this, &TfrmVorlagenDesigner::komponenteGezogen,
            Qt::QueuedConnection);
    connect(m_szene, &TDesignerSzene::bandhoeheGezogen, this, &TfrmVorlagenDesigner::bandhoeheGezogen,
            Qt::QueuedConnection);
    // cleanChanged reports only changes, so the starting state is set by hand.
    m_actSpeichern->setEnabled(false);
    aktualisiere();
    // Needs m_ansicht, so it comes after baueOberflaeche.
    setzeZoom(1.0);
    resize(1280, 860);
}

TfrmVorlagenDesigner::~TfrmVorlagenDesigner()
{
    // The scene's items go before the window's fields they report to.
    m_szene->blockSignals(true);
    m_szene->clear();
}

void TfrmVorlagenDesigner::baueOberflaeche()
{
    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("tbDesigner"));
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The result of speichere is not used here; a failed save shows its own message.
    m_actSpeichern = leiste->addAction(_("Speichern"), this, [this] { speichere(); });
    m_actSpeichern->setObjectName(QStringLiteral("actSpeichern"));
    m_actSpeichern->setShortcut(QKeySequence::Save);
    QAction* zurueck = m_entwurf->schritte().createUndoAction(this, _("Rückgängig"));
    zurueck->setObjectName(QStringLiteral("actRueckgaengig"));
    zurueck->setShortcut(QKeySequence::Undo);
    QAction* wieder = m_entwurf->schritte().createRedoAction(this, _("Wiederholen"));
    wieder->setObjectName(QStringLiteral("actWiederholen"));
    // Besides the platform's redo key, Ctrl+Y also redoes.
    wieder->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    leiste->addAction(zurueck);
    leiste->addAction(wieder);
    leiste->addSeparator();
    leiste->addWidget(new QLabel(_("Neu:") + QLatin1Char(' '), leiste));
    const std::pair<const char*, TKomponentenArt> neue[] = {
        {"actLabel", TKomponentenArt::Label}, {"actMemo", TKomponentenArt::Memo},
        {"actRichText", TKomponentenArt::RichText}, {"actBild", TKomponentenArt::Bild},
        {"actForm", TKomponentenArt::Form}};
    for (const auto& [name, art] : neue) {
        // The init-capture copies the art, since a structured binding cannot be captured by name
        // before C++20.
        QAction* a = leiste->addAction(artTitel(art), this, [this, art = art] { fuegeHinzu(art); });
        a->setObjectName(QLatin1String(name));
        a->setToolTip(_("Neue Komponente dieser Art in das gewählte Band"));
    }
    m_actLoeschen = leiste->addAction(_("Löschen"), this, &TfrmVorlagenDesigner::loescheAuswahl);
    m_actLoeschen->setObjectName(QStringLiteral("actLoeschen"));
    leiste->addSeparator();
    auto* bandMenue = new QMenu(this);
    for (TBandArt art : kBandArten) {
        QAction* a = bandMenue->addAction(bandArtTitel(art), this, [this, art] { fuegeBandHinzu(art); });
        a->setObjectName(QStringLiteral("actBand_") + bandArtName(art));
    }
    auto* btnBand = new QToolButton(leiste);
    btnBand->setObjectName(QStringLiteral("btnBandNeu"));
    btnBand->setText(_("Band einfügen"));
    btnBand->setMenu(bandMenue);
    btnBand->setPopupMode(QToolButton::InstantPopup);
    leiste->addWidget(btnBand);
    m_actBandLoeschen = leiste->addAction(_("Band löschen"), this, &TfrmVorlagenDesigner::loescheBand);
    m_actBandLoeschen->setObjectName(QStringLiteral("actBandLoeschen"));
    leiste->addSeparator();
    // Zoom steps are ×1.25 and ÷1.25, clamped by setzeZoom: from 1.0, six steps up give 3.81, and
    // the seventh would give 4.77 but is clamped to 4.0. One step down from there gives 3.2, not
    // 3.81.
    QAction* kleiner = leiste->addAction(QStringLiteral("−"), this, [this] { setzeZoom(m_zoom / 1.25); });
    kleiner->setObjectName(QStringLiteral("actKleiner"));
    kleiner->setToolTip(_("Verkleinern"));
    QAction* groesser = leiste->addAction(QStringLiteral("+"), this, [this] { setzeZoom(m_zoom * 1.25); });
    groesser->setObjectName(QStringLiteral("actGroesser"));
    groesser->setToolTip(_("Vergrößern"));

    m_ansicht = new QGraphicsView(m_szene, this);
    m_ansicht->setObjectName(QStringLiteral("viewSeite"));
    m_ansicht->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_ansicht->setDragMode(QGraphicsView::NoDrag);
    m_ansicht->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Del deletes the selection only while the page has the focus; in a
    // field of the sheet it deletes letters.
    auto* entfernen = new QAction(m_ansicht);
    entfernen->setShortcut(QKeySequence::Delete);
    // With this context the shortcut fires only while the view or one of its children has the
    // focus.
    entfernen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(entfernen, &QAction::triggered, this, &TfrmVorlagenDesigner::loescheAuswahl);
    m_ansicht->addAction(entfernen);

    auto* teiler = new QSplitter(this);
    teiler->addWidget(m_ansicht);
    teiler->addWidget(baueEigenschaften());
    // Extra width goes to the page view; the sheet keeps its width.
    teiler->setStretchFactor(0, 1);
    teiler->setSizes({900, 360});

    auto* btnHilfe = new QPushButton(QStringLiteral("?"), this);
    btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(56); });
    auto* btnSchliessen = new QPushButton(_("Schließen"), this);
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    // In a dialog a push button is otherwise the default on Enter, so Enter in a sheet field would
    // close the window.
    btnSchliessen->setAutoDefault(false);
    // reject runs through the overridden done, so Close asks about unsaved changes too, just as
    // Escape and the window's close box do.
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    auto* unten = new QHBoxLayout;
    auto* lblDatei = new QLabel(QDir::toNativeSeparators(m_entwurf->pfad()), this);
    lblDatei->setObjectName(QStringLiteral("lblDatei"));
    lblDatei->setTextInteractionFlags(Qt::TextSelectableByMouse);
    unten->addWidget(lblDatei, 1);
    unten->addWidget(btnHilfe);
    unten->addWidget(btnSchliessen);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(leiste);
    layout->addWidget(teiler, 1);
    layout->addLayout(unten);
}

// Builds the sheet with one group per kind of property; zeigeEigenschaften shows only the groups
// that fit the selection. The sheet comes back wrapped in a scroll area for the splitter.
QWidget* TfrmVorlagenDesigner::baueEigenschaften()
{
    auto* blatt = new QWidget;
    blatt->setObjectName(QStringLiteral("pnlEigenschaften"));
    auto* spalte = new QVBoxLayout(blatt);

    m_lblSeite = new QLabel(blatt);
    m_lblSeite->setObjectName(QStringLiteral("lblSeite"));
    m_lblSeite->setWordWrap(true);
    spalte->addWidget(m_lblSeite);

    m_grpKomponente = new QGroupBox(_("Komponente"), blatt);
    m_grpKomponente->setObjectName(QStringLiteral("grpKomponente"));
    auto* k = new QFormLayout(m_grpKomponente);
    m_edtName = new QLineEdit(m_grpKomponente);
    m_edtName->setObjectName(QStringLiteral("edtName"));
    m_lblArt = new QLabel(m_grpKomponente);
    m_lblArt->setObjectName(QStringLiteral("lblArt"));
    m_lblVerwendung = new QLabel(m_grpKomponente);
    m_lblVerwendung->setObjectName(QStringLiteral("lblVerwendung"));
    m_lblVerwendung->setWordWrap(true);
    m_lblVerwendung->setStyleSheet(QStringLiteral("color: #1F4F8F;"));
    m_spnX = massFeld(m_grpKomponente, "spnX");
    m_spnY = massFeld(m_grpKomponente, "spnY");
    m_spnB = massFeld(m_grpKomponente, "spnB");
    m_spnH = massFeld(m_grpKomponente, "spnH");
    m_chkAktiv = schalter(m_grpKomponente, "chkAktiv", _("wird gedruckt"));
    k->addRow(_("Name:"), m_edtName);
    k->addRow(_("Art:"), m_lblArt);
    // A row with no label, filled only for components that the program fills when printing.
    k->addRow(m_lblVerwendung);
    k->addRow(_("Links:"), m_spnX);
    k->addRow(_("Oben:"), m_spnY);
    k->addRow(_("Breite:"), m_spnB);
    k->addRow(_("Höhe:"), m_spnH);
    k->addRow(m_chkAktiv);
    spalte->addWidget(m_grpKomponente);

    m_grpText = new QGroupBox(_("Text und Schrift"), blatt);
    m_grpText->setObjectName(QStringLiteral("grpText"));
    auto* t = new QFormLayout(m_grpText);
    m_edtText = new QPlainTextEdit(m_grpText);
    m_edtText->setObjectName(QStringLiteral("edtText"));
    m_edtText->setMaximumHeight(90);
    m_edtRichText = new QTextEdit(m_grpText);
    m_edtRichText->setObjectName(QStringLiteral("edtRichText"));
    m_edtRichText->setMaximumHeight(110);
    // The families the report layer prints with fonts of the same metrics
    // on every machine; another name may be typed.
    m_cmbSchrift = new QComboBox(m_grpText);
    m_cmbSchrift->setObjectName(QStringLiteral("cmbSchrift"));
    m_cmbSchrift->setEditable(true);
    m_cmbSchrift->addItems({QStringLiteral("Arial"), QStringLiteral("Arial Narrow"), QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
                            QStringLiteral("Verdana")});
    m_spnGroesse = new QDoubleSpinBox(m_grpText);
    m_spnGroesse->setObjectName(QStringLiteral("spnGroesse"));
    m_spnGroesse->setRange(1, kHoechsteSchriftPunkte);
    m_spnGroesse->setDecimals(1);
    m_spnGroesse->setSuffix(QStringLiteral(" pt"));
    m_spnGroesse->setLocale(systemLocale());
    m_spnGroesse->setKeyboardTracking(false);
    m_chkFett = schalter(m_grpText, "chkFett", _("fett"));
    m_chkKursiv = schalter(m_grpText, "chkKursiv", _("kursiv"));
    m_chkUnterstrichen = schalter(m_grpText, "chkUnterstrichen", _("unterstrichen"));
    auto* stil = new QHBoxLayout;
    stil->addWidget(m_chkFett);
    stil->addWidget(m_chkKursiv);
    stil->addWidget(m_chkUnterstrichen);
    m_btnFarbe = farbKnopf(m_grpText, "btnFarbe");
    m_cmbAusrichtung = new QComboBox(m_grpText);
    m_cmbAusrichtung->setObjectName(QStringLiteral("cmbAusrichtung"));
    // The item data is the Qt alignment flag; uebernimmFelder stores it, and zeigeEigenschaften
    // finds the row again from the horizontal bits.
    m_cmbAusrichtung->addItem(_("links"), int(Qt::AlignLeft));
    m_cmbAusrichtung->addItem(_("zentriert"), int(Qt::AlignHCenter));
    m_cmbAusrichtung->addItem(_("rechts"), int(Qt::AlignRight));
    m_cmbAusrichtung->addItem(_("Blocksatz"), int(Qt::AlignJustify));
    m_chkUmbruch = schalter(m_grpText, "chkUmbruch", _("Zeilenumbruch"));
    m_chkDehnen = schalter(m_grpText, "chkDehnen", _("wächst mit dem Text"));
    // Both rows carry the label "Text:"; zeigeEigenschaften shows the plain row for Label and Memo
    // and the rich row for RichText.
    t->addRow(_("Text:"), m_edtText);
    t->addRow(_("Text:"), m_edtRichText);
    t->addRow(_("Schrift:"), m_cmbSchrift);
    t->addRow(_("Größe:"), m_spnGroesse);
    t->addRow(stil);
    t->addRow(_("Farbe:"), m_btnFarbe);
    t->addRow(_("Ausrichtung:"), m_cmbAusrichtung);
    t->addRow(m_chkUmbruch);
    t->addRow(m_chkDehnen);
    spalte->addWidget(m_grpText);

    m_grpBild = new QGroupBox(_("Bild"), blatt);
    m_grpBild->setObjectName(QStringLiteral("grpBild"));
    auto* b = new QFormLayout(m_grpBild);
    m_lblBild = new QLabel(m_grpBild);
    m_lblBild->setObjectName(QStringLiteral("lblBild"));
    m_btnBild = new QPushButton(_("Bild wählen …"), m_grpBild);
    m_btnBild->setObjectName(QStringLiteral("btnBild"));
    b->addRow(_("Bild:"), m_lblBild);
    b->addRow(m_btnBild);
    spalte->addWidget(m_grpBild);

    m_grpForm = new QGroupBox(_("Designer", "Form"), blatt);
    m_grpForm->setObjectName(QStringLiteral("grpForm"));
    auto* f = new QFormLayout(m_grpForm);
    m_cmbForm = new QComboBox(m_grpForm);
    m_cmbForm->setObjectName(QStringLiteral("cmbForm"));
    m_cmbForm->addItem(_("Rechteck"), int(TFormArt::Rechteck));
    m_cmbForm->addItem(_("Ellipse"), int(TFormArt::Ellipse));
    m_cmbForm->addItem(_("Linie waagrecht"), int(TFormArt::LinieWaagrecht));
    m_cmbForm->addItem(_("Linie senkrecht"), int(TFormArt::LinieSenkrecht));
    m_btnRahmenFarbe = farbKnopf(m_grpForm, "btnRahmenFarbe");
    // The line width goes from 0 to 50 mm in steps of 0.1 mm, with two decimals.
    m_spnRahmenBreite = massFeld(m_grpForm, "spnRahmenBreite", 50);
    m_spnRahmenBreite->setDecimals(2);
    m_spnRahmenBreite->setSingleStep(0.1);
    m_chkFuellung = schalter(m_grpForm, "chkFuellung", _("gefüllt"));
    m_btnFuellFarbe = farbKnopf(m_grpForm, "btnFuellFarbe");
    f->addRow(_("Form:"), m_cmbForm);
    f->addRow(_("Rahmen:"), m_btnRahmenFarbe);
    f->addRow(_("Linienbreite:"), m_spnRahmenBreite);
    // The fill check box sits in the label column, with its colour button beside it.
    f->addRow(m_chkFuellung, m_btnFuellFarbe);
    spalte->addWidget(m_grpForm);

    m_grpBand = new QGroupBox(_("Band"), blatt);
    m_grpBand->setObjectName(QStringLiteral("grpBand"));
    auto* bd = new QFormLayout(m_grpBand);
    m_cmbBandArt = new QComboBox(m_grpBand);
    m_cmbBandArt->setObjectName(QStringLiteral("cmbBandArt"));
    for (TBandArt art : kBandArten) m_cmbBandArt->addItem(bandArtTitel(art), int(art));
    m_edtBandName = new QLineEdit(m_grpBand);
    m_edtBandName->setObjectName(QStringLiteral("edtBandName"));
    m_spnBandHoehe = massFeld(m_grpBand, "spnBandHoehe");
    m_chkBandDehnen = schalter(m_grpBand, "chkBandDehnen", _("wächst mit seinen Komponenten"));
    m_chkBandNeueSeite = schalter(m_grpBand, "chkBandNeueSeite", _("danach neue Seite"));
    bd->addRow(_("Art:"), m_cmbBandArt);
    bd->addRow(_("Name:"), m_edtBandName);
    bd->addRow(_("Höhe:"), m_spnBandHoehe);
    bd->addRow(m_chkBandDehnen);
    bd->addRow(m_chkBandNeueSeite);
    spalte->addWidget(m_grpBand);
    spalte->addStretch();

    // Every field hands its value to the template at once; typing in one
    // field merges into one undo step.
    connect(m_edtName, &QLineEdit::editingFinished, this, &TfrmVorlagenDesigner::uebernimmName);
    // All four fields report fLage; uebernimmFelder reads all four together, so any one of them
    // rewrites the whole rectangle.
    for (QDoubleSpinBox* s : {m_spnX, m_spnY, m_spnB, m_spnH})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { uebernimmFelder(fLage); });
    connect(m_edtText, &QPlainTextEdit::textChanged, this, [this] { uebernimmFelder(fText); });
    // This also fires when zeigeEigenschaften loads RTF into the editor; m_fuelleFelder makes that
    // call return at once.
    connect(m_edtRichText, &QTextEdit::textChanged, this, [this] { uebernimmFelder(fRichText); });
    // In the editable combo this fires on each keystroke; the fSchrift key merges a typed family
    // name into one undo step.
    connect(m_cmbSchrift, &QComboBox::currentTextChanged, this, [this] { uebernimmFelder(fSchrift); });
    connect(m_spnGroesse, &QDoubleSpinBox::valueChanged, this, [this] { uebernimmFelder(fSchrift); });
    for (QCheckBox* c : {m_chkFett, m_chkKursiv, m_chkUnterstrichen, m_chkUmbruch, m_chkDehnen, m_chkAktiv, m_chkFuellung})
        connect(c, &QCheckBox::toggled, this, [this] { uebernimmFelder(fSchalter); });
    connect(m_cmbAusrichtung, &QComboBox::currentIndexChanged, this, [this] { uebernimmFelder(fAusrichtung); });
    connect(m_cmbForm, &QComboBox::currentIndexChanged, this, [this] { uebernimmFelder(fForm); });
    connect(m_spnRahmenBreite, &QDoubleSpinBox::valueChanged, this, [this] { uebernimmFelder(fForm); });
    for (QPushButton* knopf : {m_btnFarbe, m_btnRahmenFarbe, m_btnFuellFarbe})
        connect(knopf, &QPushButton::clicked, this, [this, knopf] { waehleFarbe(knopf); });
    connect(m_btnBild, &QPushButton::clicked, this, &TfrmVorlagenDesigner::waehleBild);
    // The band's art, name and switches share fBand, which merges nothing; only the height has a
    // key of its own.
    connect(m_cmbBandArt, &QComboBox::currentIndexChanged, this, [this] { uebernimmBandFelder(fBand); });
    // The name is taken only when editing finishes, not on each keystroke.
    connect(m_edtBandName, &QLineEdit::editingFinished, this, [this] { uebernimmBandFelder(fBand); });
    connect(m_spnBandHoehe, &QDoubleSpinBox::valueChanged, this, [this] { uebernimmBandFelder(fBandHoehe); });
    for (QCheckBox* c : {m_chkBandDehnen, m_chkBandNeueSeite})
        connect(c, &QCheckBox::toggled, this, [this] { uebernimmBandFelder(fBand); });

    auto* rollen = new QScrollArea;
    rollen->setObjectName(QStringLiteral("scrEigenschaften"));
    rollen->setWidgetResizable(true);
    rollen->setWidget(blatt);
    rollen->setMinimumWidth(330);
    return rollen;
}

void TfrmVorlagenDesigner::setzeZoom(double zoom)
{
    m_zoom = qBound(0.25, zoom, 4.0);
    // The scene is measured in points, so with zoom 1.0 kPunkteJeZoll scene units span logicalDpiX
    // pixels: one inch of page shows as one logical inch on screen.
    const double faktor = m_zoom * logicalDpiX() / kPunkteJeZoll;
    m_ansicht->setTransform(QTransform::fromScale(faktor, faktor));
}

// Runs after each change of the draft, undo and redo included, and after the selection changes in
// code.
void TfrmVorlagenDesigner::aktualisiere()
{
    // A component that is gone, for instance after undoing its insertion, is no longer selected.
    if (!m_entwurf->komponente(m_komponente)) m_komponente.clear();
    // Clamps the band to the last one: with three bands and m_band 3 after a delete, it becomes 2;
    // with no bands it becomes -1.
    if (m_band >= int(m_entwurf->vorlage().baender.size())) m_band = int(m_entwurf->vorlage().baender.size()) - 1;
    // zeige changes the scene's selection; without the flag that change would come back through
    // auswahlInSzene as a choice by the user.
    m_baueSzene = true;
    m_szene->zeige(m_entwurf->vorlage(), m_komponente, m_band);
    m_baueSzene = false;
    zeigeEigenschaften();
}

// Maps the items selected in the scene back to a band index and a component name by comparing them
// with the scene's items. If several items are selected, the last match in the list wins. An empty
// selection clears the component but keeps the band.
void TfrmVorlagenDesigner::auswahlInSzene()
{
    if (m_baueSzene) return;
    const QList<QGraphicsItem*> auswahl = m_szene->selectedItems();
    QString komponente;
    int band = m_band;
    for (QGraphicsItem* e : auswahl) {
        for (int i = 0; i < int(m_entwurf->vorlage().baender.size()); ++i)
            if (m_szene->bandElement(i) == e) band = i;
        for (const QString& n : komponentenNamen(m_entwurf->vorlage()))
            if (m_szene->komponentenElement(n) == e) komponente = n;
    }
    // A selected component makes its own band the current one, whatever band item was found.
    if (!komponente.isEmpty()) band = m_entwurf->finde(komponente).band;
    // m_schluesselBasis is advanced whenever the selected component or band changes, as
    // waehleKomponente and waehleBand also do, so typing after the change does not merge into the
    // undo step from before.
    if (komponente != m_komponente || band != m_band) ++m_schluesselBasis;
    m_komponente = komponente;
    m_band = band;
    zeigeEigenschaften();
}

void TfrmVorlagenDesigner::waehleKomponente(const QString& name)
{
    const TVorlagenEntwurf::TOrt o = m_entwurf->finde(name);
    if (!o.gueltig()) return;
    // The name is taken from the template at the place finde returned, not from the argument.
    m_komponente = m_entwurf->vorlage().baender[size_t(o.band)].komponenten[size_t(o.komponente)].name;
    m_band = o.band;
    ++m_schluesselBasis;
    aktualisiere();
    // Scrolls the view so that the chosen component is on screen.
    if (QGraphicsItem* e = m_szene->komponentenElement(m_komponente)) m_ansicht->ensureVisible(e);
}

void TfrmVorlagenDesigner::waehleBand(int band)
{
    m_komponente.clear();
    m_band = band;
    ++m_schluesselBasis;
    aktualisiere();
}

void TfrmVorlagenDesigner::zeigeEigenschaften()
{
    // While filling, each setter's change signal reaches uebernimmFelder, uebernimmBandFelder or
    // uebernimmName, and these return at once instead of writing the shown values back.
    m_fuelleFelder = true;
    const TVorlage& v = m_entwurf->vorlage();
    m_lblSeite->setText(_("Seite %1 × %2 mm, %3; Ränder links %4, oben %5, rechts %6, unten %7 mm")
                            .arg(zahlZuText(v.seitenGroesse().width()), zahlZuText(v.seitenGroesse().height()),
                                 v.quer ? _("quer") : _("hoch"), zahlZuText(v.rand.left()), zahlZuText(v.rand.top()),
                                 zahlZuText(v.rand.right()), zahlZuText(v.rand.bottom())));
    const TKomponente* k = m_entwurf->komponente(m_komponente);
    m_grpKomponente->setVisible(k);
    // Delete stays available with only a band selected, because loescheAuswahl then deletes the
    // band.
    m_actLoeschen->setEnabled(k || m_band >= 0);
    m_actBandLoeschen->setEnabled(m_band >= 0);
    const bool text = k && (k->art == TKomponentenArt::Label || k->art == TKomponentenArt::Memo
                            || k->art == TKomponentenArt::RichText);
    m_grpText->setVisible(text);
    m_grpBild->setVisible(k && k->art == TKomponentenArt::Bild);
    m_grpForm->setVisible(k && k->art == TKomponentenArt::Form);
    if (k) {
        setzeText(m_edtName, k->name);
        m_lblArt->setText(artTitel(k->art));
        const QString verwendung = m_entwurf->verwendung(k->name);
        m_lblVerwendung->setVisible(!verwendung.isEmpty());
        m_lblVerwendung->setText(_("Das Programm füllt sie beim Druck: %1").arg(verwendung));
        setzeZahl(m_spnX, k->rechteck.x());
        setzeZahl(m_spnY, k->rechteck.y());
        setzeZahl(m_spnB, k->rechteck.width());
        setzeZahl(m_spnH, k->rechteck.height());
        m_chkAktiv->setChecked(k->aktiv);
    }
    if (text) {
        const bool rtf = k->art == TKomponentenArt::RichText;
        m_edtText->setVisible(!rtf);
        m_edtRichText->setVisible(rtf);
        qobject_cast<QFormLayout*>(m_grpText->layout())->setRowVisible(m_edtText, !rtf);
        qobject_cast<QFormLayout*>(m_grpText->layout())->setRowVisible(m_edtRichText, rtf);
        // Label holds a single text and Memo holds lines joined here with newlines; for RichText
        // this value goes unused.
        const QString inhalt = k->art == TKomponentenArt::Label ? k->text : k->zeilen.join(QLatin1Char('\n'));
        if (!rtf && m_edtText->toPlainText() != inhalt) m_edtText->setPlainText(inhalt);
        // The editor is reloaded only when its RTF differs from the stored text, so refilling
        // while the user types does not reset the document or its cursor.
        if (rtf && dokumentZuRtf(*m_edtRichText->document()) != k->rtf) rtfInDokument(k->rtf, *m_edtRichText->document());
        if (m_cmbSchrift->currentText() != k->schrift.familie) m_cmbSchrift->setCurrentText(k->schrift.familie);
        setzeZahl(m_spnGroesse, k->schrift.groesse);
        m_chkFett->setChecked(k->schrift.fett);
        m_chkKursiv->setChecked(k->schrift.kursiv);
        m_chkUnterstrichen->setChecked(k->schrift.unterstrichen);
        zeigeFarbe(m_btnFarbe, k->farbe);
        // Only the horizontal bits count: AlignRight|AlignVCenter shows "rechts". An alignment not
        // in the list gets -1 from findData and falls back to row 0, "links".
        const int a = m_cmbAusrichtung->findData(int(k->ausrichtung & Qt::AlignHorizontal_Mask));
        m_cmbAusrichtung->setCurrentIndex(qMax(0, a));
        m_chkUmbruch->setChecked(k->umbruch);
        m_chkDehnen->setChecked(k->dehnen);
    }
    // The label shows "kein Bild" without a picture, the pixel size for an embedded picture with
    // no file name, and the file name otherwise.
    if (k && k->art == TKomponentenArt::Bild)
        m_lblBild->setText(k->bild.isNull() ? _("kein Bild")
                           : k->bildDatei.isEmpty()
                               ? _("eingebettet, %1 × %2 Pixel").arg(k->bild.width()).arg(k->bild.height())
                               : k->bildDatei);
    if (k && k->art == TKomponentenArt::Form) {
        m_cmbForm->setCurrentIndex(qMax(0, m_cmbForm->findData(int(k->form))));
        zeigeFarbe(m_btnRahmenFarbe, k->rahmenFarbe);
        setzeZahl(m_spnRahmenBreite, k->rahmenBreite);
        // The check box shows whether there is any fill, and the fill colour button is disabled
        // when there is none.
        m_chkFuellung->setChecked(k->fuellFarbe != clNone);
        zeigeFarbe(m_btnFuellFarbe, k->fuellFarbe);
        m_btnFuellFarbe->setEnabled(k->fuellFarbe != clNone);
    }
    // A band can be shown without a component: waehleBand and bandhoeheGezogen select a band
    // alone.
    const bool band = m_band >= 0 && m_band < int(v.baender.size());
    m_grpBand->setVisible(band);
    if (band) {
        const TBand& b = v.baender[size_t(m_band)];
        m_cmbBandArt->setCurrentIndex(qMax(0, m_cmbBandArt->findData(int(b.art))));
        setzeText(m_edtBandName, b.name);
        setzeZahl(m_spnBandHoehe, b.hoehe);
        m_chkBandDehnen->setChecked(b.dehnen);
        m_chkBandNeueSeite->setChecked(b.neueSeite);
    }
    m_fuelleFelder = false;
}

// Builds a full copy of the selected component from every field of the sheet, not only from the
// changed one; feld only decides whether RTF is read back and which undo key is passed. Position,
// size and "wird gedruckt" count for every art, text and font only for text components, and shape
// fields only for Form. A Bild changes here only in its rectangle and switch.
void TfrmVorlagenDesigner::uebernimmFelder(int feld)
{
    const TKomponente* alt = m_entwurf->komponente(m_komponente);
    if (m_fuelleFelder || !alt) return;
    TKomponente k = *alt;
    k.rechteck = QRectF(m_spnX->value(), m_spnY->value(), m_spnB->value(), m_spnH->value());
    k.aktiv = m_chkAktiv->isChecked();
    switch (k.art) {
    case TKomponentenArt::Label:
    case TKomponentenArt::Memo:
    case TKomponentenArt::RichText:
        if (k.art == TKomponentenArt::Label) k.text = m_edtText->toPlainText();
        if (k.art == TKomponentenArt::Memo)
            k.zeilen = m_edtText->toPlainText().isEmpty() ? QStringList()
                                                          : m_edtText->toPlainText().split(QLatin1Char('\n'));
        // RTF is read back only when the rich editor itself changed, so a change of font or size
        // leaves the stored RTF as it is.
        if (k.art == TKomponentenArt::RichText && feld == fRichText) k.rtf = dokumentZuRtf(*m_edtRichText->document());
        // A blank family name keeps the family the component had.
        if (!m_cmbSchrift->currentText().trimmed().isEmpty()) k.schrift.familie = m_cmbSchrift->currentText().trimmed();
        k.schrift.groesse = m_spnGroesse->value();
        k.schrift.fett = m_chkFett->isChecked();
        k.schrift.kursiv = m_chkKursiv->isChecked();
        k.schrift.unterstrichen = m_chkUnterstrichen->isChecked();
        k.farbe = farbeVon(m_btnFarbe);
        k.ausrichtung = Qt::Alignment(m_cmbAusrichtung->currentData().toInt());
        k.umbruch = m_chkUmbruch->isChecked();
        k.dehnen = m_chkDehnen->isChecked();
        break;
    case TKomponentenArt::Form:
        k.form = TFormArt(m_cmbForm->currentData().toInt());
        k.rahmenFarbe = farbeVon(m_btnRahmenFarbe);
        k.rahmenBreite = m_spnRahmenBreite->value();
        // Turning on "gefüllt" while the fill button shows "keine" fills with white; turning it
        // off stores clNone, whatever colour the button shows.
        k.fuellFarbe = m_chkFuellung->isChecked() ? (farbeVon(m_btnFuellFarbe) == clNone ? clWhite : farbeVon(m_btnFuellFarbe))
                                                  : clNone;
        break;
    case TKomponentenArt::Bild:
        break;
    }
    // Typing, moving or resizing, and font edits pass a merge key; switches, colours, alignment
    // and shape pass 0.
    m_entwurf->aendereKomponente(m_komponente, k, -1, feld == fText || feld == fRichText || feld == fLage
                                                           || feld == fSchrift ? schluessel(feld) : 0);
}

// Copies the selected band, overwrites it from the band fields, and passes it on only if something
// actually differs.
void TfrmVorlagenDesigner::uebernimmBandFelder(int feld)
{
    if (m_fuelleFelder || m_band < 0 || m_band >= int(m_entwurf->vorlage().baender.size())) return;
    TBand b = m_entwurf->vorlage().baender[size_t(m_band)];
    const TBand vorher = b;
    b.art = TBandArt(m_cmbBandArt->currentData().toInt());
    b.name = m_edtBandName->text().trimmed();
    b.hoehe = m_spnBandHoehe->value();
    b.dehnen = m_chkBandDehnen->isChecked();
    b.neueSeite = m_chkBandNeueSeite->isChecked();
    // editingFinished also fires when focus just leaves the name field; without this check, each
    // of those would add an empty undo step.
    if (b.art == vorher.art && b.name == vorher.name && qFuzzyCompare(b.hoehe + 1, vorher.hoehe + 1)
        && b.dehnen == vorher.dehnen && b.neueSeite == vorher.neueSeite)
        return;
    m_entwurf->aendereBand(m_band, b, feld == fBandHoehe ? schluessel(feld) : 0);
}

void TfrmVorlagenDesigner::uebernimmName()
{
    if (m_fuelleFelder || m_komponente.isEmpty()) return;
    // Surrounding blanks do not count: "Kopf " against "Kopf" is no change, and nothing is
    // renamed.
    const QString neu = m_edtName->text().trimmed();
    if (neu == m_komponente) return;
    const QString alt = m_komponente;
    if (m_entwurf->benenneUm(alt, neu)) {
        m_komponente = neu;
        aktualisiere();
    } else {
        m_fuelleFelder = true;
        m_edtName->setText(alt);
        m_fuelleFelder = false;
    }
}

// r is the dragged item's rectangle in scene points. The band under its top edge becomes the
// component's band, so a drag can move a component into another band. The position is taken from
// that band's top and the scene origin, converted to millimetres and snapped with rasterMm; width
// and height stay at least 0.5 mm.
void TfrmVorlagenDesigner::komponenteGezogen(const QString& name, const QRectF& r)
{
    const TKomponente* alt = m_entwurf->komponente(name);
    if (!alt) return;
    const int band = m_szene->bandBei(r.top());
    TKomponente k = *alt;
    const QPointF ursprung(m_szene->ursprung().x(), m_szene->bandOben(band));
    k.rechteck = QRectF(rasterMm(punkteZuMm(r.left() - ursprung.x())), rasterMm(punkteZuMm(r.top() - ursprung.y())),
                        qMax(0.5, rasterMm(punkteZuMm(r.width()))), qMax(0.5, rasterMm(punkteZuMm(r.height()))));
    // The dragged component becomes the selection, so the rebuild that follows keeps it selected.
    m_komponente = alt->name;
    m_entwurf->aendereKomponente(name, k, band);
}

// Selects the dragged band; with no merge key, each drag of a band edge is one undo step of its
// own.
void TfrmVorlagenDesigner::bandhoeheGezogen(int band, double hoeheMm)
{
    if (band < 0 || band >= int(m_entwurf->vorlage().baender.size())) return;
    TBand b = m_entwurf->vorlage().baender[size_t(band)];
    b.hoehe = hoeheMm;
    m_band = band;
    m_komponente.clear();
    m_entwurf->aendereBand(band, b);
}

void TfrmVorlagenDesigner::fuegeHinzu(TKomponentenArt art)
{
    // A component needs a band to go into, so with no band the user is told to add one first.
    if (m_entwurf->vorlage().baender.empty()) {
        zeigeInfo(_("Fügen Sie zuerst ein Band ein."), _("Formular-Designer"));
        return;
    }
    // The new component goes into the current band, or into the first one when none is selected.
    const int band = m_band >= 0 ? m_band : 0;
    const QString name = m_entwurf->fuegeKomponenteHinzu(art, band, QPointF(2, 1));
    waehleKomponente(name);
}

// A selected component is deleted first; the band is deleted only when no component is selected.
// The sheet is refreshed even when the draft refuses the delete.
void TfrmVorlagenDesigner::loescheAuswahl()
{
    if (!m_komponente.isEmpty()) {
        if (m_entwurf->loescheKomponente(m_komponente)) m_komponente.clear();
        aktualisiere();
        return;
    }
    loescheBand();
}

void TfrmVorlagenDesigner::loescheBand()
{
    if (m_band < 0) return;
    if (m_entwurf->loescheBand(m_band)) {
        m_komponente.clear();
        aktualisiere();
    }
}

void TfrmVorlagenDesigner::fuegeBandHinzu(TBandArt art)
{
    // The new band's place depends on m_band, which may be -1 when no band is selected; the
    // returned index becomes the selection.
    const int band = m_entwurf->fuegeBandHinzu(art, m_band);
    waehleBand(band);
}

void TfrmVorlagenDesigner::waehleFarbe(QPushButton* knopf)
{
    // "keine" opens on the button face the button shows.
    const QColor c = waehleFarbeDialog(zuQColor(farbeVon(knopf)), this);
    // A cancelled dialog returns an invalid colour, and nothing changes.
    if (!c.isValid()) return;
    zeigeFarbe(knopf, zuTFarbe(c));
    // uebernimmFelder reads every colour button, so this one button's new face is all it needs.
    uebernimmFelder(fFarbe);
}

void TfrmVorlagenDesigner::waehleBild()
{
    const TKomponente* alt = m_entwurf->komponente(m_komponente);
    if (!alt) return;
    // The file dialog opens in the template's own folder.
    const QString datei =
        dialoge().dateiOeffnen(_("Bild wählen"), QFileInfo(m_entwurf->pfad()).absolutePath(), bildDateiFilter());
    if (datei.isEmpty()) return;
    const TBildDatei gelesen = leseBildDatei(datei, false);
    if (!gelesen.ok()) {
        zeigeFehler(gelesen.abgelehnt.isEmpty()
                        ? _("Die Datei \"%1\" ist kein lesbares Bild.").arg(QDir::toNativeSeparators(datei))
                        : gelesen.abgelehnt);
        return;
    }
    // The picture goes into the template itself, so the file stays whole
    // wherever it is copied.
    TKomponente k = *alt;
    k.bild = gelesen.bild;
    // With no file name kept, the label shows the picture as embedded.
    k.bildDatei.clear();
    m_entwurf->aendereKomponente(m_komponente, k, -1);
}

bool TfrmVorlagenDesigner::speichere()
{
    // A name typed but not yet confirmed counts.
    if (m_edtName->hasFocus()) uebernimmName();
    QString fehler;
    if (m_entwurf->speichere(&fehler)) return true;
    zeigeFehler(_("Die Vorlage \"%1\" kann nicht gespeichert werden: %2")
                    .arg(QDir::toNativeSeparators(m_entwurf->pfad()), fehler));
    // A failed save returns false, so done keeps the window open.
    return false;
}

// Reached by Close, by Escape and by the window's close box, since each goes through reject. With
// unsaved changes, Yes saves and stays open if the save fails, No discards the changes, and Cancel
// keeps the window open.
void TfrmVorlagenDesigner::done(int ergebnis)
{
    if (m_entwurf->istGeaendert()) {
        switch (dialoge().frage(_("Möchten Sie die Änderungen speichern?"), _("Formular-Designer"), true)) {
        case TAntwort::Ja:
            if (!speichere()) return;
            break;
        case TAntwort::Nein: break;
        case TAntwort::Abbrechen: return;
        }
    }
    QDialog::done(ergebnis);
}

// Loads the template at pfad and, if that fails, shows why and opens nothing. Otherwise the
// designer runs modally with the names that vertragDesFormulars gives for the form, and it is
// destroyed when exec returns.
void zeigeVorlagenDesigner(const QString& pfad, int formular, QWidget* eltern)
{
    TVorlageErgebnis e = ladeVorlage(pfad);
    if (!e) {
        zeigeFehler(vorlageNichtGeladen(pfad, e));
        return;
    }
    TfrmVorlagenDesigner designer(std::move(*e.vorlage), pfad, vertragDesFormulars(formular), eltern);
    designer.exec();
}
