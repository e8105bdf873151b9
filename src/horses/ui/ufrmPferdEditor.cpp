/*
 * Edits the regions of an animal kind's sketch and the health colours a horse gives them.
 * TSkizzenFlaeche paints the picture and regions straight from the editor's m_annotation and
 * m_neueRegion, and passes mouse moves, clicks and double clicks back to it; TSkizzenRollbereich
 * holds it at full size. Choosing a kind in the box loads its picture and annotation file and
 * refills the horse list; choosing a horse applies its stored colour scale to the regions. Colours
 * are written per horse when the horse, the kind or the window changes, while drawn regions reach
 * the kind's file only through Speichern or the save question.
 */
#include "ufrmPferdEditor.h"

#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterTeile.h"
#include "uFotoPanel.h"
#include "uFuellenDatensaetze.h"
#include "uListenModell.h"
#include "uSkizzenDaten.h"
#include "uTextFormat.h"
#include "uFehler.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

QPointer<TfrmPferdEditor> frmPferdEditor;

namespace {
// The six health colours of the page "Skala", red to green.
const QRgb kFarben[6] = {qRgb(0xFF, 0, 0), qRgb(0xFF, 0x80, 0), qRgb(0xF4, 0xC5, 0x35),
                         qRgb(0xFF, 0xFF, 0), qRgb(0x80, 0xFF, 0), qRgb(0, 0xFF, 0)};
// The fixed size of the drawing surface; region corners are kept in its pixel coordinates and the
// picture is drawn unscaled at its top left.
constexpr int kBildBreite = 550;
constexpr int kBildHoehe = 465;
}  // namespace

// The sketch with its regions drawn over it: the outline in the region's
// colour, the inside hatched, and the name in a white box below the centre.
class TSkizzenFlaeche : public QWidget {
public:
    TSkizzenFlaeche(TfrmPferdEditor* fenster, QWidget* eltern) : QWidget(eltern), m_fenster(fenster)
    {
        setFixedSize(kBildBreite, kBildHoehe);
        // Mouse moves arrive without a pressed button too, which the line from the last corner to
        // the pointer needs.
        setMouseTracking(true);
    }
    QImage bild;
    const TSkizzenAnnotation* annotation = nullptr;
    const TSkizzenRegion* neueRegion = nullptr;
    // Where the mouse is while a region is drawn: the next side runs there.
    std::optional<QPoint> maus;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        maler.drawImage(0, 0, bild);
        // A picture larger than the surface is cut off at its edges; the red note asks for a
        // smaller one instead.
        if (bild.width() > width() || bild.height() > height()) {
            const QString text = _("Das Bild ist zu gross! Verkleinern Sie es zuvor auf ca. 465 x 550 Pixel.");
            const QRect r = maler.fontMetrics().boundingRect(text).translated(110, 60).adjusted(-3, -1, 3, 1);
            maler.setPen(Qt::red);
            maler.setBrush(Qt::white);
            maler.drawRect(r);
            maler.drawText(r, Qt::AlignCenter, text);
        }
        maler.setRenderHint(QPainter::Antialiasing);
        if (annotation)
            for (const TSkizzenRegion& region : annotation->regionen)
                zeichne(maler, region, true);
        if (neueRegion && !neueRegion->punkte.isEmpty()) {
            zeichne(maler, *neueRegion, false);
            // maus is set only by mausAufSkizze on the page "Editor" and cleared on leaving, so
            // the rubber line shows only there while the pointer is over the sketch.
            if (maus) {
                maler.setPen(QPen(Qt::red, 2));
                maler.drawLine(neueRegion->punkte.last(), *maus);
            }
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override { m_fenster->mausAufSkizze(e->position().toPoint()); }
    void leaveEvent(QEvent*) override
    {
        maus.reset();
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The release that ends a double click belongs to it: its corner was
        // taken by the first click, and the region is closed.
        if (std::exchange(m_nachDoppelklick, false))
            return;
        m_fenster->klickAufSkizze(e->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // The flag is set before forwarding so that the release which follows is swallowed in
        // mouseReleaseEvent.
        m_nachDoppelklick = true;
        m_fenster->doppelklickAufSkizze(e->position().toPoint());
    }

private:
    bool m_nachDoppelklick = false;

    void zeichne(QPainter& maler, const TSkizzenRegion& region, bool geschlossen)
    {
        const QColor farbe = geschlossen ? QColor(region.farbe) : QColor(Qt::red);
        maler.setPen(QPen(farbe, 2));
        maler.setBrush(geschlossen ? QBrush(farbe, Qt::DiagCrossPattern) : QBrush());
        const QPolygon polygon(region.punkte);
        if (geschlossen)
            maler.drawPolygon(polygon);
        else
            maler.drawPolyline(polygon);
        if (!geschlossen || region.name.isEmpty())
            return;
        const QPoint mitte = regionMitte(region);
        QRect box = maler.fontMetrics().boundingRect(region.name).adjusted(-3, -1, 3, 1);
        // The label box sits 40 pixels below the region's centre, joined to it by a line in the
        // region's colour; the box is drawn after the line and covers its end.
        box.moveCenter(mitte + QPoint(0, 40));
        maler.drawLine(mitte, box.center());
        maler.setPen(QPen(Qt::black, 1));
        maler.setBrush(Qt::white);
        maler.drawRect(box);
        maler.drawText(box, Qt::AlignCenter, region.name);
    }

    TfrmPferdEditor* m_fenster;
};

// Asks for the whole sketch where there is room (a plain scroll area asks
// for less than a sketch's height).
class TSkizzenRollbereich : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        // The frame counts on both sides: a 550 by 465 sketch with a frame width of 1 asks for 552
        // by 467.
        const int rand = 2 * frameWidth();
        return widget() ? widget()->size() + QSize(rand, rand) : QScrollArea::sizeHint();
    }
};

TfrmPferdEditor::TfrmPferdEditor(QWidget* parent) : TArbeitsfenster(parent, QStringLiteral("frmPferdEditor"), sTabWort)
{
    cmbTierart = benannt(new QComboBox(this), "cmbTierart");
    Image1 = new TSkizzenFlaeche(this, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The surface reads the editor's own model through these pointers, so a change to m_annotation
    // or m_neueRegion needs only Image1->update() to show.
    Image1->annotation = &m_annotation;
    Image1->neueRegion = &m_neueRegion;

    pgSeiten = benannt(new QTabWidget(this), "pgSeiten");
    auto* skala = benannt(new QWidget(pgSeiten), "tsSkala");
    auto* farben = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        auto* k = new QToolButton(skala);
        k->setObjectName(QStringLiteral("shpFarbe%1").arg(i + 1));
        k->setFixedSize(skaliere(28), skaliere(28));
        k->setStyleSheet(QStringLiteral("background-color: #%1;").arg(farbeZuRRGGBB(kFarben[i])));
        // Each button captures its own index, which waehleFarbe uses both for the colour and for
        // the button it frames.
        connect(k, &QToolButton::clicked, this, [this, i] { waehleFarbe(i); });
        farben->addWidget(k);
        m_farbKnoepfe << k;
    }
    farben->addStretch(1);
    lstvTiere = benannt(new TListenAnsicht(skala), "lstvTiere");
    auto* skalaLayout = new QVBoxLayout(skala);
    skalaLayout->addWidget(new QLabel(_("(Gesundheits-) zustand"), skala));
    skalaLayout->addLayout(farben);
    skalaLayout->addWidget(lstvTiere, 1);
    pgSeiten->addTab(skala, _("Skala"));

    auto* editor = benannt(new QWidget(pgSeiten), "tsEditor");
    lstRegionen = benannt(new QListWidget(editor), "lstRegionen");
    auto* btnLaden = benannt(new QPushButton(_("Laden"), editor), "btnLaden");
    auto* btnSpeichern = benannt(new QPushButton(_("Speichern"), editor), "btnSpeichern");
    connect(btnLaden, &QPushButton::clicked, this, &TfrmPferdEditor::btnLadenClick);
    connect(btnSpeichern, &QPushButton::clicked, this, &TfrmPferdEditor::btnSpeichernClick);
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->addWidget(new QLabel(_("Bisher definierte Regionen"), editor));
    editorLayout->addWidget(lstRegionen, 1);
    auto* anleitung = new QLabel(_("Klicken Sie die Ecken einer neuen Region an; ein Doppelklick schließt sie."), editor);
    anleitung->setWordWrap(true);
    editorLayout->addWidget(anleitung);
    editorLayout->addWidget(btnLaden);
    editorLayout->addWidget(btnSpeichern);
    pgSeiten->addTab(editor, _("Editor"));
    connect(pgSeiten, &QTabWidget::currentChanged, this, [this] {
        // Changing page drops an unfinished polygon and puts the page name back into the caption
        // that mausAufSkizze had replaced with coordinates.
        m_neueRegion = {};
        setWindowTitle(pgSeiten->tabText(pgSeiten->currentIndex()));
        Image1->update();
    });

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(cmbTierart);
    rechts->addWidget(pgSeiten, 1);
    auto* layout = new QHBoxLayout(this);
    // The sketch keeps its size (the regions are its pixels); where the work
    // area is narrower it scrolls rather than pressing the pages beside it.
    auto* skizze = benannt(new TSkizzenRollbereich(this), "sbSkizze");
    skizze->setWidget(Image1);
    skizze->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int rand = 2 * skizze->frameWidth();
    // The maximum keeps the scroll area from growing past the sketch and its frame; extra width
    // goes to the pages.
    skizze->setMaximumSize(Image1->width() + rand, Image1->height() + rand);
    layout->addWidget(skizze, 2, Qt::AlignTop);
    layout->addLayout(rechts, 1);
    setWindowTitle(_("Skala"));

    // The entry "* Alle *" carries -1, so gezeigteTierart reads it as no kind.
    cmbTierart->addItem(_("* Alle *"), -1);
    const auto arten = ladeTierarten(*DBase);
    for (; !arten->istEnde(); arten->naechster())
        cmbTierart->addItem(arten->feldAlsText("text"), arten->feldAlsInt("nID"));
    // Connected only after filling, so the first addItem, which makes entry 0 current, does not
    // reach waehleTierart.
    connect(cmbTierart, &QComboBox::currentIndexChanged, this, &TfrmPferdEditor::waehleTierart);
    connect(lstvTiere->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmPferdEditor::waehlePferd);
    waehleFarbe(3);
    // Setting index 1 emits currentIndexChanged and shows the first kind; the call below then
    // returns early because that index is already shown. With no kinds, index 0 is already
    // current, nothing is emitted, and only the call below shows "* Alle *".
    cmbTierart->setCurrentIndex(cmbTierart->count() > 1 ? 1 : 0);
    waehleTierart(cmbTierart->currentIndex());
    resize(skaliere(900), skaliere(520));
}

bool TfrmPferdEditor::istEditorSeite() const
{
    return pgSeiten->currentIndex() == 1;
}

int TfrmPferdEditor::gezeigteTierart() const
{
    // The box's entry may already name the next kind while waehleTierart asks about unsaved
    // regions; m_tierartIndex changes only in zeigeTierart.
    return cmbTierart->itemData(m_tierartIndex).toInt();
}

void TfrmPferdEditor::waehleTierart(int index)
{
    if (index == m_tierartIndex)
        return;
    // Regions not saved stay with their kind: "Abbrechen", or a save that
    // fails, keeps the kind shown.
    if (!darfRegionenVerwerfen()) {
        // Blocked so that putting the old entry back does not call waehleTierart again.
        const QSignalBlocker sperre(cmbTierart);
        cmbTierart->setCurrentIndex(m_tierartIndex);
        return;
    }
    zeigeTierart(index);
}

void TfrmPferdEditor::zeigeTierart(int index)
{
    // Must come before m_pferd and m_annotation are reset: it writes the previous horse's colours
    // from them.
    speichereFarben();
    m_tierartIndex = index;
    m_pferd = -1;
    m_annotation = {};
    m_neueRegion = {};
    m_annotationsPfad.clear();
    m_annotationAbgelehnt.clear();
    m_geaendert = false;
    Image1->bild = QImage();
    const int art = gezeigteTierart();
    // Only a real kind has a sketch; for "* Alle *" the picture stays null and no regions are
    // shown.
    if (art > 0) {
        ladeSkizze();
        if (Image1->bild.isNull())
            zeigeInfo(_("Keine Skizze, laden Sie zuerst ein Photo / Zeichnung!"));
    }
    zeigeRegionen();
    // For "* Alle *" no filter field is given, so the list is not narrowed to a kind.
    fuellePferdeListe(lstvTiere, art > 0 ? QStringLiteral("nTierart") : QString(), art);
    // The list's model is new after loading: follow its selection again.
    connect(lstvTiere->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmPferdEditor::waehlePferd,
            Qt::UniqueConnection);
    // Takes the new list's current row, if any, and applies that horse's scale to the freshly
    // loaded regions.
    waehlePferd();
}

void TfrmPferdEditor::ladeSkizze()
{
    const QString bild = skizzenBild(*DBase, gezeigteTierart());
    // An early return here or below leaves m_annotationsPfad empty, and speichereAnnotation then
    // refuses to save. A picture without an annotation file keeps the path but has no regions, so
    // a save creates the file.
    if (bild.isEmpty() || !QFileInfo::exists(bild))
        return;
    Image1->bild = leseBildDatei(bild, false).bild;
    if (Image1->bild.isNull())
        return;
    m_annotationsPfad = annotationsPfad(bild);
    if (!QFileInfo::exists(m_annotationsPfad))
        return;
    try {
        // leseDatei can refuse the file and name the reason in m_annotationAbgelehnt; a parse
        // error throws EFehler and lands there too, with the regions emptied.
        const std::optional<QByteArray> annotation =
            leseDatei(m_annotationsPfad, TDateiArt::Einstellungen, &m_annotationAbgelehnt);
        if (annotation)
            m_annotation = leseSkizzenAnnotation(*annotation);
    } catch (const EFehler& f) {
        m_annotationAbgelehnt = QString::fromUtf8(f.what());
        m_annotation = {};
    }
    if (!m_annotationAbgelehnt.isEmpty())
        zeigeFehler(m_annotationAbgelehnt);
}

void TfrmPferdEditor::zeigeRegionen()
{
    lstRegionen->clear();
    // Each entry gives the name and the corner count, e.g. a region Huf with four corners shows
    // "Huf (4 Pkte)".
    for (const TSkizzenRegion& r : std::as_const(m_annotation.regionen))
        lstRegionen->addItem(QStringLiteral("%1 (%2 %3)").arg(r.name, QString::number(r.punkte.size()), _("Pkte")));
    Image1->update();
}

// Only colours the user gave are written: a horse merely shown keeps its
// scale as stored.
void TfrmPferdEditor::speichereFarben()
{
    // The flag is cleared even when nothing is written, so a colour change counts only for the
    // horse it was made on.
    if (m_farbenGeaendert && m_pferd > 0 && !m_annotation.regionen.isEmpty())
        fuehreAusMitFehlerMeldung([this] { speichereFarbSkala(*DBase, m_pferd, baueFarbSkala(m_annotation.regionen)); });
    m_farbenGeaendert = false;
}

void TfrmPferdEditor::waehlePferd()
{
    // The old horse's colours are saved before m_pferd changes; with no horse chosen an empty
    // scale is applied.
    speichereFarben();
    m_pferd = lstvTiere->gewaehlteId();
    wendeFarbSkalaAn(m_annotation.regionen, m_pferd > 0 ? farbSkalaVon(*DBase, m_pferd) : QString());
    Image1->update();
}

void TfrmPferdEditor::waehleFarbe(int nummer)
{
    m_farbe = kFarben[nummer];
    for (int i = 0; i < m_farbKnoepfe.size(); ++i)
        m_farbKnoepfe[i]->setStyleSheet(QStringLiteral("background-color: #%1; border: %2px solid black;")
                                            .arg(farbeZuRRGGBB(kFarben[i]), QString::number(i == nummer ? 2 : 1)));
}

void TfrmPferdEditor::klickAufSkizze(QPoint punkt)
{
    if (!istEditorSeite()) {
        // On the page "Skala" a click colours only the first region that contains the point, and
        // m_farbenGeaendert is set only when that colour really changes.
        for (TSkizzenRegion& region : m_annotation.regionen)
            if (istPunktInRegion(region, punkt)) {
                m_farbenGeaendert = m_farbenGeaendert || region.farbe != m_farbe;
                region.farbe = m_farbe;
                break;
            }
        Image1->update();
        return;
    }
    if (gezeigteTierart() <= 0 || Image1->bild.isNull())
        return;
    // Corners past kSkizzeMaxPunkte are ignored; the region keeps its first ones.
    if (m_neueRegion.punkte.size() < kSkizzeMaxPunkte)
        m_neueRegion.punkte.append(punkt);
    Image1->update();
}

void TfrmPferdEditor::mausAufSkizze(QPoint punkt)
{
    if (!istEditorSeite())
        return;
    setWindowTitle(formatiere(_("Maus bei x/y=%d,%d"), {punkt.x(), punkt.y()}));
    Image1->maus = punkt;
    // Repaints only while a region is being drawn, since only then does the rubber line follow the
    // mouse.
    if (!m_neueRegion.punkte.isEmpty())
        Image1->update();
}

void TfrmPferdEditor::doppelklickAufSkizze(QPoint)
{
    // With fewer than three corners the double click does nothing and the corners stay, so more
    // can still be added.
    if (!istEditorSeite() || m_neueRegion.punkte.size() < 3)
        return;
    // At the limit the drawn corners are thrown away rather than kept for later.
    if (m_annotation.regionen.size() >= kSkizzeMaxRegionen) {
        zeigeWarnung(formatiere(_("Es sind höchstens %d Regionen möglich."), {kSkizzeMaxRegionen}));
        m_neueRegion = {};
        Image1->update();
        return;
    }
    std::optional<QString> name = dialoge().eingabe(_("Polygon"), _("Geben Sie einen Namen ein:"), QStringLiteral("Poly_xyz"), {});
    // Asks again, prefilled with the rejected name, until the name is valid or the user cancels; a
    // cancel drops the drawn region.
    while (name && !istGueltigerRegionName(*name)) {
        zeigeWarnung(_("Der Name darf weder ; noch = noch % noch start oder end enthalten."));
        name = dialoge().eingabe(_("Polygon"), _("Geben Sie einen Namen ein:"), *name, {});
    }
    if (name) {
        m_neueRegion.name = name->trimmed();
        // A new region starts black until it is coloured on the page "Skala".
        m_neueRegion.farbe = qRgb(0, 0, 0);
        m_annotation.regionen.append(m_neueRegion);
        m_geaendert = true;
    }
    m_neueRegion = {};
    zeigeRegionen();
}

void TfrmPferdEditor::btnLadenClick()
{
    const int art = gezeigteTierart();
    if (art <= 0) {
        zeigeInfo(_("Wählen Sie zuerst eine Tierart (s.o.)!"));
        return;
    }
    const QString datei = dialoge().dateiOeffnen(_("Bild laden"), QString(), bildDateiFilter());
    if (datei.isEmpty())
        return;
    // A file that holds no picture does not replace the kind's sketch.
    if (const QString fehler = bildDateiFehler(leseBildDatei(datei, false)); !fehler.isEmpty()) {
        zeigeInfo(fehler);
        return;
    }
    // The new picture comes with the kind's file read again.
    if (!darfRegionenVerwerfen())
        return;
    // zeigeTierart rather than waehleTierart, which would return at once for the same index; it
    // reloads the kind's picture, annotation file and horses.
    if (fuehreAusMitFehlerMeldung([&] { uebernehmeSkizze(*DBase, art, datei); }))
        zeigeTierart(m_tierartIndex);
}

void TfrmPferdEditor::btnSpeichernClick()
{
    speichereAnnotation();
}

bool TfrmPferdEditor::speichereAnnotation()
{
    if (gezeigteTierart() <= 0) {
        zeigeInfo(_("Wählen Sie zuerst eine Tierart (s.o.)!"));
        return false;
    }
    if (m_annotationsPfad.isEmpty()) {
        zeigeInfo(_("Keine Skizze, laden Sie zuerst ein Photo / Zeichnung!"));
        return false;
    }
    // The regions of a file not read are not in the model: writing it
    // would lose them.
    if (!m_annotationAbgelehnt.isEmpty()) {
        zeigeFehler(m_annotationAbgelehnt + QLatin1Char('\n') + _("Die Skizzen-Datei wird darum nicht überschrieben."));
        return false;
    }
    // On failure the message names the path and the reason, and m_geaendert stays set so the
    // changes are offered again on the next question.
    if (TSchreibFehler fehler; !schreibeDateiAtomar(m_annotationsPfad, schreibeSkizzenAnnotation(m_annotation), &fehler)) {
        zeigeFehler(dateiFehlerText(dateiNichtGeschrieben(m_annotationsPfad), fehler));
        return false;
    }
    m_geaendert = false;
    return true;
}

bool TfrmPferdEditor::darfRegionenVerwerfen()
{
    if (!m_geaendert)
        return true;
    // Abbrechen keeps everything as shown, Nein lets the regions go, and Ja is allowed only if the
    // save succeeds.
    const TAntwort antwort = dialoge().frage(_("Möchten Sie die Änderungen speichern?"), QString(), true);
    if (antwort == TAntwort::Abbrechen)
        return false;
    // What could not be saved stays rather than lost.
    return antwort == TAntwort::Nein || speichereAnnotation();
}

bool TfrmPferdEditor::darfSchliessen()
{
    if (!darfRegionenVerwerfen())
        return false;
    // Colours are written as on a horse change, and afterwards no horse is shown for a later
    // speichereFarben to write to.
    speichereFarben();
    m_pferd = -1;
    return true;
}
