/*
 * Draws a menu bar of up to two levels of entries (lists 0 and 1), with an optional top row of
 * icons (list 2), a header gap and a search field, into a pixmap buffer that paintEvent shows.
 * Entries lie in columns side by side for mdVertical or in rows stacked for mdHorizontal;
 * m_versatz is where entries start along the bar and is rebuilt by each full drawing as header,
 * top row and search field are added. zerlege splits a text holding ';' into caption, second line,
 * a T/F switch or an arrow colour. neuZeichnen and outside paints draw everything, while pointer
 * and key handling redraw single cells into the buffer and call zeigePuffer, which only shows it.
 * Moves keep the hovered entry per level in hoverAlt, which the release uses to flip switches, and
 * waehleAnMaus turns the last pointer position into nL1 and nL2.
 */
#include "VL_Menu.h"

#include "uBild.h"
#include "uFehler.h"
#include "uFensterRegeln.h"
#include "uI.h"
#include "uZeichnen.h"
#include "uIcons.h"
#include "uStr.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace {

const QColor kGrau188(188, 188, 188);
const QColor kLinie(136, 136, 136);
const QColor kHover(0, 128, 192);
const QColor kDeaktiviert(128, 128, 128);
const QColor kTopHover(184, 255, 113);
const QColor kSchalterGruen(0, 174, 87);
const QColor kSchalterBlau(0, 128, 255);
const QColor kMarkierung(153, 153, 153);
const QColor kSchalterAus(221, 221, 221);

constexpr int kTeileMax = 256;
constexpr int kIconMax = 126;

}  // namespace

TVL_Menu::TVL_Menu(QWidget* parent) : QWidget(parent), m_schreibmarke(new QTimer(this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // m_nStufe is the smallest cell length along the bar; both levels start with it until
    // zeichneEbene computes their own.
    m_nStufe = skaliere(70);
    m_ebene[0].stufe = m_ebene[1].stufe = m_nStufe;
    // The caret blinks: each 500 ms tick flips its colour.
    m_schreibmarke->setInterval(500);
    connect(m_schreibmarke, &QTimer::timeout, this, &TVL_Menu::zeichneSchreibmarke);
}

TVL_Menu::~TVL_Menu()
{
    if (nComboBoxes > 0 && m_combo) delete m_combo;
}

// --- Entries ----------------------------------------------------------------

TVL_MenuListe& TVL_Menu::liste(int ebene)
{
    // Levels outside 0..2 are clamped, so -1 reaches list 0 and anything above 2 the top row.
    return m_listen[std::clamp(ebene, 0, 2)];
}

const TVL_MenuListe& TVL_Menu::liste(int ebene) const
{
    return m_listen[std::clamp(ebene, 0, 2)];
}

void TVL_Menu::SetList(const TVL_MenuListe& neu) { m_listen[0] = neu; }
void TVL_Menu::SetList2(const TVL_MenuListe& neu) { m_listen[1] = neu; }
void TVL_Menu::SetListTop(const TVL_MenuListe& neu) { m_listen[2] = neu; }

void TVL_Menu::fuegeEintragHinzu(int ebene, const QString& text, TFarbe farbe, int id, int icon, bool schalterBlau)
{
    liste(ebene).append({text, {farbe, id, icon, schalterBlau}});
}

void TVL_Menu::setzeHinweis(int ebene, int id, const QString& text)
{
    // Hints are keyed by level and entry id, not by position; the top row uses level 2.
    m_hinweise.insert({ebene, id}, text);
}

QString TVL_Menu::hinweisBei(const QPoint& punkt)
{
    // A synthetic move at the point runs the whole hover logic, which sets the tooltip; it also
    // changes the hover state and may redraw cells. A point with x or y of 0 is ignored by
    // mouseMoveEvent, so the previous tooltip comes back.
    QMouseEvent bewegung(QEvent::MouseMove, punkt, mapToGlobal(punkt), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    mouseMoveEvent(&bewegung);
    return toolTip();
}

void TVL_Menu::leereEbene(int ebene)
{
    liste(ebene).clear();
}

void TVL_Menu::aendereText(int ebene, int index, const QString& text)
{
    // The whole bar is drawn anew at the next paint, not just this cell.
    liste(ebene)[index].text = text;
    neuZeichnen();
}

void TVL_Menu::aendereTextUndFarbe(int ebene, int index, TFarbe farbe, const QString& text)
{
    liste(ebene)[index].text = text;
    // setzeFarbe does the redraw, so the text and the colour change share one.
    setzeFarbe(ebene, index, farbe);
}

void TVL_Menu::setzeFarbe(int ebene, int index, TFarbe farbe)
{
    liste(ebene)[index].objekt.farbe = farbe;
    neuZeichnen();
}

QString TVL_Menu::boolZuTF(bool wert)
{
    // The prefixes zerlege reads as a switch that is on or off.
    return wert ? QStringLiteral("T") : QStringLiteral("F");
}

void TVL_Menu::ladeMenuIcon(const QString& name, double grauFaktor)
{
    const QImage farbe = ladeIconBild(name);
    // Colour and grey images are appended in pairs, so one icon number indexes both lists; hovered
    // entries show the colour one.
    fuegeMenuIconHinzu(farbe, graustufenBild(farbe, grauFaktor));
}

void TVL_Menu::fuegeMenuIconHinzu(const QImage& farbe, const QImage& grau)
{
    imgFarbe.append(QPixmap::fromImage(farbe));
    imgGrau.append(QPixmap::fromImage(grau));
}

void TVL_Menu::setzeComboBox(QComboBox* combo)
{
    m_combo = combo;
    // Reparented so it lies over the menu; platziereComboBox later sets its x and width from the
    // cell whose caption holds \(cmb.
    if (combo) combo->setParent(this);
}

namespace {

// A caption wider than its cell of a horizontal bar goes on two lines, split
// at the blank nearest its middle; one without a blank stays one line.
QStringList zeilenFuerZelle(const QString& text, const QFontMetrics& fm, int platz)
{
    // Example: "Neue Aufgabe anlegen" (20 characters, middle 10), too wide for its cell, has
    // blanks at 4 and 12; 12 is nearer, so the lines are "Neue Aufgabe" and "anlegen". On a tie
    // the earlier blank wins.
    if (fm.horizontalAdvance(text) <= platz) return {text};
    qsizetype beste = -1;
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1))
        if (beste < 0 || std::abs(i - text.size() / 2) < std::abs(beste - text.size() / 2)) beste = i;
    if (beste < 0) return {text};
    return {text.left(beste), text.mid(beste + 1)};
}

}  // namespace

TVL_Menu::TTeile TVL_Menu::zerlege(const QString& text) const
{
    TTeile t;
    // Without ';' the whole text is the caption.
    if (!text.contains(QLatin1Char(';'))) {
        t.beschriftung = text;
        return t;
    }
    // The list starts as kTeileMax empty strings for csv_to_sArr to fill; parts 1 to 3 are then
    // read by index.
    t.teile = QStringList(kTeileMax);
    csv_to_sArr(text, t.teile);
    const QString& erster = t.teile[0];
    // A first part of T or F makes a switch with its caption in part 1; T, F and also C move the
    // second line from part 2 to part 3. Example: "T;Ton;;Hinweis" is a switch that is on, caption
    // "Ton", second line "Hinweis".
    t.schalter = erster == QLatin1String("T") || erster == QLatin1String("F");
    t.an = erster == QLatin1String("T");
    const bool mitKennung = t.schalter || erster == QLatin1String("C");
    t.beschriftung = t.schalter ? t.teile[1] : erster;
    t.zeile2 = t.teile[mitKennung ? 3 : 2];
    // For other entries a non-empty part 1 gives the colour of the entry's arrow.
    if (!t.schalter && !t.teile[1].isEmpty()) {
        t.hatFarbe = true;
        t.pfeilFarbe = zuQColor(textZuFarbe(t.teile[1]));
    }
    return t;
}

QString TVL_Menu::angezeigteBeschriftung(int ebene, int index) const
{
    const TVL_MenuEintrag& eintrag = liste(ebene).at(index);
    // With icons loaded, an entry with icon 0 shows the translated "FREI" placeholder whatever its
    // text.
    if (eintrag.objekt.icon == 0 && !imgFarbe.isEmpty()) return _("FREI");
    return zerlege(eintrag.text).beschriftung;
}

int TVL_Menu::verfuegbareBreite(int ebene) const
{
    const TEbene& e = m_ebene[ebene];
    // Vertical: the whole column width; horizontal: the cell length less a small margin.
    return m_direction == mdVertical ? e.zellBreite : e.stufe - skaliere(4);
}

int TVL_Menu::benoetigteBreite(int ebene, int index) const
{
    const TTeile t = zerlege(liste(ebene).at(index).text);
    const QString beschriftung = angezeigteBeschriftung(ebene, index);
    const QFontMetrics fm(schriftDerEbene(ebene));
    int breite = 0;
    if (m_direction == mdVertical) {
        breite = fm.horizontalAdvance(beschriftung);
        if (liste(ebene).at(index).objekt.icon != 0) breite = std::max(breite, fm.horizontalAdvance(t.zeile2));
    } else if (t.schalter) {
        // A switch is 4r wide and 2r high; where skaliere returns its argument, r = (26 - 7) / 2 =
        // 9, so a switch adds 36 pixels plus a 5-pixel gap to the caption.
        const int r = (skaliere(26) - skaliere(7)) / 2;
        breite = fm.horizontalAdvance(beschriftung) + skaliere(5) + 4 * r;
    } else {
        // Other horizontal captions need the width of their widest line after zeilenFuerZelle
        // splits them.
        for (const QString& zeile : zeilenFuerZelle(beschriftung, fm, verfuegbareBreite(ebene)))
            breite = std::max(breite, fm.horizontalAdvance(zeile));
    }
    return breite;
}

QFont TVL_Menu::schriftDerEbene(int ebene) const
{
    const QFont& schrift = m_ebene[ebene].schrift;
    // The font shrunk by zeichneEbene applies only to horizontal bars; a default-constructed font
    // there means none was set yet.
    return m_direction == mdHorizontal && schrift != QFont() ? schrift : font();
}

bool TVL_Menu::istAktiv(const TVL_MenuObject& objekt) const
{
    // An entry is active when its icon number is positive or no icons are loaded; icon 0 or a
    // negative one greys it out once icons exist.
    return objekt.icon > 0 || imgFarbe.isEmpty();
}

// --- Buffer and background ------------------------------------------------------

void TVL_Menu::SetDirection(TVL_MenuDirection richtung)
{
    m_direction = richtung;
    erneuerePuffer();
}

void TVL_Menu::erneuerePuffer()
{
    // A hidden bar has no size worth drawing for yet: its first paint
    // builds the buffer.
    if (!isVisible()) {
        m_puffer = QPixmap();
        return;
    }
    erzeugePuffer();
    zeichneHintergrund();
}

void TVL_Menu::erzeugePuffer()
{
    // A buffer of the right size is drawn over again: a new one costs the
    // system fresh pages each time, and the menu is redrawn often.
    const QSize groesse(std::max(1, width()), std::max(1, height()));
    if (m_puffer.size() != groesse) m_puffer = QPixmap(groesse);
    m_puffer.fill(zuQColor(clBtnFace));
    // Marks a full drawing as pending, which zeigePuffer keeps.
    m_ganzAusstehend = true;
    // Line height for the caret drawn by zeichneSchreibmarke.
    m_textHoehe = fontMetrics().height();
}

QColor TVL_Menu::ebenenHintergrund(int ebene) const
{
    return ebene == 0 ? zuQColor(clBtnFace) : kGrau188;
}

void TVL_Menu::zeichneHintergrund()
{
    if (m_puffer.isNull()) return;
    m_ganzAusstehend = true;
    QPainter p(&m_puffer);
    const int w = width(), h = height();
    p.fillRect(rechteck(0, 0, w, m_versatz), ebenenHintergrund(0));
    // An empty second list switches the second level off, whatever zeigeZweiteEbene asked.
    if (m_listen[1].isEmpty()) bZweiteEbene = false;
    const int n = 1 + (bZweiteEbene ? 1 : 0);
    for (TEbene& e : m_ebene) {
        // Levels split the bar evenly: two levels on a 400-wide vertical bar give 200-pixel
        // columns each.
        e.zellBreite = w / n;
        e.zellHoehe = h / n;
    }
    if (m_direction == mdHorizontal && bZweiteEbene) {
        // The second row grows to two lines when a caption needs them.
        const QFontMetrics fm(font());
        // Example: two lines in a 16-pixel font give 2 * 16 + 4 = 36 pixels where skaliere returns
        // its argument, above the 28 minimum; the first row keeps the rest of the height.
        const int stufe = std::max((w - m_versatz) / std::max<int>(1, int(m_listen[1].size())), m_nStufe);
        int zeilen = 1;
        for (int i = 0; i < m_listen[1].size(); ++i)
            zeilen = std::max<int>(zeilen, int(zeilenFuerZelle(angezeigteBeschriftung(1, i), fm, stufe - skaliere(4)).size()));
        const int hoehe = std::max(skaliere(28), zeilen * fm.height() + skaliere(4));
        m_ebene[1].zellHoehe = hoehe;
        m_ebene[0].zellHoehe = h - hoehe;
    }
    const int b1 = m_ebene[0].zellBreite, h1 = m_ebene[0].zellHoehe;
    // A single level gets a separator line at its edge instead of the grey second column or row.
    if (m_direction == mdVertical) {
        p.fillRect(rechteck(0, m_versatz, b1, h), ebenenHintergrund(0));
        if (bZweiteEbene) {
            p.fillRect(rechteck(b1, m_versatz, b1 + m_ebene[1].zellBreite, h), kGrau188);
        } else {
            p.setPen(kLinie);
            p.drawLine(b1, 0, b1, h);
        }
    } else {
        p.fillRect(rechteck(m_versatz, 0, w, h1), ebenenHintergrund(0));
        if (bZweiteEbene) {
            p.fillRect(rechteck(m_versatz, h1, w, h1 + m_ebene[1].zellHoehe), kGrau188);
        } else {
            p.setPen(kLinie);
            p.drawLine(0, h1 - 1, w, h1 - 1);
        }
    }
}

void TVL_Menu::zeigeZweiteEbene()
{
    bZweiteEbene = true;
    // If list 1 is empty, zeichneHintergrund turns the level off again, at once while visible,
    // else at the first paint.
    erneuerePuffer();
}

void TVL_Menu::neuZeichnen()
{
    // Asks paintEvent for a full drawing; clearing m_nurPuffer overrides an earlier zeigePuffer.
    m_nurPuffer = false;
    m_ganzAusstehend = true;
    update();
}

void TVL_Menu::zeigePuffer()
{
    // A full drawing asked for and not yet done stays asked for: a buffer
    // made or wiped since the last painting (an owner that rebuilt the
    // entries within a click) holds only the background.
    if (!m_ganzAusstehend) m_nurPuffer = true;
    update();
}

// --- Painting ------------------------------------------------------------------------

void TVL_Menu::paintEvent(QPaintEvent*)
{
    // A painting the control asked for itself shows the buffer as it is;
    // any other (exposure, the owner's repaint) draws everything anew.
    if (!m_nurPuffer || m_puffer.isNull()) zeichneAlles();
    // Both flags are used up by this painting; the next update() not preceded by zeigePuffer draws
    // everything again.
    m_nurPuffer = m_ganzAusstehend = false;
    QPainter p(this);
    p.drawPixmap(0, 0, m_puffer);
}

void TVL_Menu::resizeEvent(QResizeEvent* ereignis)
{
    // The buffer follows the size, so a bar in a layout never shows a stale
    // or clipped picture.
    QWidget::resizeEvent(ereignis);
    erneuerePuffer();
}

void TVL_Menu::zeichneAlles()
{
    // In sort mode an existing buffer is shown unchanged; only a missing one is built.
    if (Mode == mmSortier && !m_puffer.isNull()) return;
    if (m_puffer.isNull()) {
        erzeugePuffer();
        zeichneHintergrund();
        }
    // Message mode shows sMessage centred in bold 9 points instead of the entries.
    if (Mode == mmMessage) {
        QPainter p(&m_puffer);
        p.fillRect(rechteck(0, 0, width(), m_versatz), ebenenHintergrund(0));
        QFont schrift = font();
        schrift.setPointSize(9);
        schrift.setBold(true);
        p.setFont(schrift);
        p.setPen(Qt::black);
        const QFontMetrics fm(schrift);
        schreibe(p, (width() - fm.horizontalAdvance(sMessage)) / 2, (height() - fm.height()) / 2, sMessage);
        return;
    }
    // The entry offset is rebuilt on each full drawing: 20 scaled pixels for a header, plus 50
    // when zeichneTopMenue draws, plus 30 for the search field. zeichneTopMenue runs first because
    // it reads and extends the offset and records m_topEnde.
    m_versatz = sHeader.isEmpty() ? 0 : skaliere(20);
    if (bTopMenu) zeichneTopMenue();
    if (bSuchfeld) {
        zeichneSuchfeld();
        m_versatz += skaliere(30);
    }
    zeichneEbene(0);
    if (bZweiteEbene) zeichneEbene(1);
    // The combo box is a child widget over the buffer and is asked to repaint itself on top.
    if (nComboBoxes > 0 && m_combo) m_combo->update();
}

QPoint TVL_Menu::ursprung(int ebene) const
{
    if (ebene == 0) return {0, 0};
    // Level 1 starts right of level 0's column or below level 0's row.
    return m_direction == mdVertical ? QPoint(m_ebene[0].zellBreite, 0) : QPoint(0, m_ebene[0].zellHoehe);
}

void TVL_Menu::zeichneEbene(int ebene)
{
    const TVL_MenuListe& eintraege = liste(ebene);
    // Nothing is drawn while list 0 is empty, not even level 1.
    if (m_listen[0].isEmpty() || eintraege.isEmpty()) return;
    const int laenge = m_direction == mdVertical ? height() : width();
    // Example: a 500-pixel column with offset 80 and 6 entries gives cells 70 long; 10 entries
    // would give 42, raised to m_nStufe.
    m_ebene[ebene].stufe = std::max((laenge - m_versatz) / int(eintraege.size()), m_nStufe);
    if (m_direction == mdHorizontal) {
        // Captions that fit neither on one line nor on two take a smaller
        // font, down to two thirds of the bar's own.
        m_ebene[ebene].schrift = font();
        // Shrinking goes in half points: a 9-point font tries 8.5, 8 and so on down to 6.
        // benoetigteBreite measures with the trial font through schriftDerEbene. A font sized in
        // pixels reports -1 points, so the loop never runs.
        const qreal kleinste = font().pointSizeF() * 2 / 3;
        auto passt = [&] {
            for (int i = 0; i < eintraege.size(); ++i)
                if (benoetigteBreite(ebene, i) > verfuegbareBreite(ebene)) return false;
            return true;
        };
        while (!passt() && m_ebene[ebene].schrift.pointSizeF() - 0.5 >= kleinste)
            m_ebene[ebene].schrift.setPointSizeF(m_ebene[ebene].schrift.pointSizeF() - 0.5);
    }
    for (int i = 0; i < eintraege.size(); ++i) zeichneZelle(ebene, i);
}

void TVL_Menu::zeichneZelle(int ebene, int i)
{
    const TEbene& e = m_ebene[ebene];
    const QPoint o = ursprung(ebene);
    const TVL_MenuObject& objekt = liste(ebene).at(i).objekt;
    // Vertical cells start one pixel below their slot, leaving that row for the separator line
    // drawn above every cell but the first.
    const QRect zelle = m_direction == mdVertical
                            ? rechteck(o.x(), m_versatz + i * e.stufe + 1, o.x() + e.zellBreite,
                                       m_versatz + (i + 1) * e.stufe)
                            : rechteck(m_versatz + i * e.stufe, o.y(), m_versatz + (i + 1) * e.stufe,
                                       o.y() + e.zellHoehe);
    {
        // Own block: zeichneEintrag opens a second painter on the same pixmap, and a pixmap takes
        // one active painter at a time.
        QPainter p(&m_puffer);
        // Entry colour 0 means the level's background.
        p.fillRect(zelle, objekt.farbe != 0 ? zuQColor(objekt.farbe) : ebenenHintergrund(ebene));
        if (i > 0) {
            p.setPen(kLinie);
            if (m_direction == mdVertical)
                p.drawLine(zelle.left(), zelle.top() - 1, zelle.right() + 1, zelle.top() - 1);
            else
                p.drawLine(zelle.left(), zelle.top(), zelle.left(), zelle.bottom());
        }
    }
    zeichneEintrag(ebene, i, false);
}

void TVL_Menu::zeichneEintrag(int ebene, int index, bool hover)
{
    const TVL_MenuListe& eintraege = liste(ebene);
    // A missing entry throws EAssertionFailed naming the parent's and the menu's object names.
    if (index >= eintraege.size()) {
        const QString eltern = parentWidget() ? parentWidget()->objectName() : QString();
        throw EAssertionFailed(QStringLiteral("TVL_Menu \"%1.%2\": i < F_List[i].Count").arg(eltern, objectName()));
    }
    const TEbene& e = m_ebene[ebene];
    const QPoint o = ursprung(ebene);
    const TVL_MenuEintrag& eintrag = eintraege.at(index);
    const TVL_MenuObject& objekt = eintrag.objekt;
    const TTeile t = zerlege(eintrag.text);
    const bool aktiv = istAktiv(objekt);
    // The icon number counts by its magnitude for the range check, 1 to kIconMax.
    const bool hatIcon = std::abs(objekt.icon) >= 1 && std::abs(objekt.icon) <= kIconMax;
    const QString beschriftung = angezeigteBeschriftung(ebene, index);
    // The hover blue applies only to active entries; inactive ones stay grey under the pointer.
    const QColor schrift = hover && aktiv ? kHover : aktiv ? QColor(Qt::black) : kDeaktiviert;
    // System colours count as negative numbers here, as in the stored values.
    const QColor grund = qint32(objekt.farbe) > 0 ? zuQColor(objekt.farbe) : ebenenHintergrund(ebene);
    const int s32 = skaliere(32);

    int iconLinks = 0, ankerY = 0;
    if (m_direction == mdVertical) {
        iconLinks = o.x() + (e.zellBreite - s32) / 2;
        ankerY = m_versatz + index * e.stufe + (e.stufe - s32) / 2;
    } else {
        iconLinks = m_versatz + index * e.stufe + (e.stufe - s32) / 2;
        // Horizontal cells without a caption lower the icon by 12 scaled pixels.
        ankerY = o.y() + (e.zellHoehe - s32) / 2 + (beschriftung.isEmpty() ? skaliere(12) : 0);
    }

    QPainter p(&m_puffer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(schriftDerEbene(ebene));
    const QFontMetrics fm = p.fontMetrics();
    if (hatIcon && aktiv) {
        // Hovered entries show the colour image, others the grey one; a number past the loaded
        // images draws no icon.
        const QList<QPixmap>& bilder = hover ? imgFarbe : imgGrau;
        if (objekt.icon < bilder.size()) p.drawPixmap(iconLinks, ankerY - 12, bilder.at(objekt.icon));
    }

    // Each text gets its own background box, so redrawing an entry for a hover change overwrites
    // the old text without refilling the cell.
    auto hintergrundText = [&](int x, int y, const QString& text) {
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), grund);
        p.setPen(schrift);
        schreibe(p, x, y, text);
    };

    if (m_direction == mdVertical) {
        // Captions sit below the icon when icons are loaded, otherwise nearer the top; the second
        // line follows 14 scaled pixels lower and only for entries with a non-zero icon number.
        const int y = ankerY + (aktiv && !imgFarbe.isEmpty() ? skaliere(24) : skaliere(10));
        hintergrundText(o.x() + (e.zellBreite - fm.horizontalAdvance(beschriftung)) / 2, y, beschriftung);
        if (objekt.icon != 0 && !t.zeile2.isEmpty())
            hintergrundText(o.x() + (e.zellBreite - fm.horizontalAdvance(t.zeile2)) / 2, y + skaliere(14), t.zeile2);
    } else if (t.schalter) {
        const int r = (skaliere(26) - skaliere(7)) / 2;
        const int breite = fm.horizontalAdvance(beschriftung) + skaliere(5) + 4 * r;
        // The switch and its caption are centred together in the cell.
        const int x = m_versatz + index * e.stufe + (e.stufe - breite) / 2;
        const QColor farbe = objekt.schalterBlau ? kSchalterBlau : kSchalterGruen;
        zeichneSchalter(p, x, ankerY + skaliere(7), r, t.an, farbe);
        hintergrundText(x + skaliere(5) + 4 * r, ankerY + skaliere(10), beschriftung);
    } else {
        const QStringList zeilen = zeilenFuerZelle(beschriftung, fm, e.stufe - skaliere(4));
        int y = ankerY + (hatIcon && aktiv ? skaliere(24) : skaliere(10));
        // Two-line captions without an icon are centred in the row's height.
        if (zeilen.size() > 1 && !(hatIcon && aktiv)) y = o.y() + (e.zellHoehe - int(zeilen.size()) * fm.height()) / 2;
        for (const QString& zeile : zeilen) {
            hintergrundText(m_versatz + index * e.stufe + (e.stufe - fm.horizontalAdvance(zeile)) / 2, y, zeile);
            y += fm.height();
        }
    }

    // Markers and arrows are drawn only on vertical bars with a second list.
    if (m_direction == mdVertical && !m_listen[1].isEmpty()) {
        auto marke = [&](int x, const QColor& farbe) {
            dreieck(p, farbe, {x, ankerY + skaliere(5)}, {x - skaliere(10), ankerY + skaliere(15)},
                    {x, ankerY + skaliere(25)});
        };
        // The chosen first-level entry gets a notch at the column edge in the second column's
        // grey; the chosen second-level entry gets one at the right edge.
        if (ebene == 0 && objekt.id == nL1 && nLevels > 1) marke(m_ebene[0].zellBreite, kGrau188);
        if (ebene == 1 && aktiv && objekt.id == nL2) marke(width() - 1, kMarkierung);
        if (ebene == 0 && aktiv && nLevels > 1) {
            // m_pfeil keeps the arrow position of the last level-0 entry drawn, which
            // mouseMoveEvent uses for its arrow hit test right after redrawing the hovered entry.
            // Without hover or a record colour the arrow takes the background colour and does not
            // show.
            m_pfeil = QPoint(iconLinks + 24, m_versatz + index * e.stufe + e.stufe / 2);
            zeichnePfeil(p, hover ? kHover : t.hatFarbe ? t.pfeilFarbe : grund);
        }
    }
    // A caption holding \(cmb puts the combo box over this cell.
    if (beschriftung.contains(QLatin1String("\\(cmb"))) platziereComboBox(ebene, index);
}

void TVL_Menu::zeichnePfeil(QPainter& p, const QColor& farbe)
{
    const int x = m_pfeil.x(), y = m_pfeil.y();
    // A triangle pointing right, 16 to 24 scaled pixels right of m_pfeil and 8 high.
    dreieck(p, farbe, {x + skaliere(16), y - skaliere(4)}, {x + skaliere(16), y + skaliere(4)}, {x + skaliere(24), y});
}

void TVL_Menu::zeichneSchalter(QPainter& p, int x, int y, int r, bool an, const QColor& farbe)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A pill 4r wide and 2r high: a white middle between two circles; on fills the left circle
    // with the colour and keeps the right one white, off leaves the left white and greys the
    // right.
    p.drawRect(rechteck(x + r, y, x + 3 * r, y + 2 * r));
    p.setBrush(an ? farbe : QColor(Qt::white));
    p.drawEllipse(rechteck(x, y, x + 2 * r, y + 2 * r));
    p.setBrush(an ? QColor(Qt::white) : kSchalterAus);
    p.drawEllipse(rechteck(x + 2 * r, y, x + 4 * r, y + 2 * r));
    // Brush reset so later drawing with this painter fills nothing.
    p.setBrush(Qt::NoBrush);
}

void TVL_Menu::platziereComboBox(int ebene, int index)
{
    if (!m_combo) return;
    const TEbene& e = m_ebene[ebene];
    const int links = m_direction == mdVertical ? ursprung(ebene).x() : m_versatz + index * e.stufe;
    const int breite = m_direction == mdVertical ? e.zellBreite : e.stufe;
    // Only x and width follow the cell; y and height stay as the owner set them.
    m_combo->setGeometry(links, m_combo->y(), breite, m_combo->height());
}

// --- Top row and search field ------------------------------------------------------------

void TVL_Menu::zeichneTopMenue()
{
    // The top row exists only while the second level is shown.
    if (!bZweiteEbene) return;
    const int s50 = skaliere(50);
    {
        QPainter p(&m_puffer);
        p.fillRect(rechteck(0, 0, width(), s50 + m_versatz), kGrau188);
        p.setPen(kDeaktiviert);
        p.drawLine(0, s50 + m_versatz, width(), s50 + m_versatz);
    }
    m_versatz += s50;
    // m_topEnde marks where the top row ends; mouseMoveEvent treats vertical positions between it
    // and the entry offset as the search field.
    m_topEnde = m_versatz;
    const int k = int(m_listen[2].size());
    if (k == 0) return;
    // Equal cells across the width; the remainder of width / k stays unused at the right.
    const int w = width() / k;
    for (int i = 0; i < k; ++i) zeichneTopZelle(i, i == nTop);
    QPainter p(&m_puffer);
    p.setPen(kDeaktiviert);
    // Separators between cells are inset 5 pixels from top and bottom.
    for (int i = 1; i < k; ++i) p.drawLine(i * w, 5, i * w, s50 - 5);
    p.drawLine(0, m_versatz - 1, width(), m_versatz - 1);
}

void TVL_Menu::zeichneTopZelle(int index, bool hover)
{
    const int k = int(m_listen[2].size());
    // -1 (no top cell) and indices past the list draw nothing.
    if (index < 0 || index >= k) return;
    const int w = width() / k, s50 = skaliere(50);
    QPainter p(&m_puffer);
    p.fillRect(rechteck(index * w + 1, 0, (index + 1) * w, s50 - 1), hover ? kTopHover : kGrau188);
    const int icon = m_listen[2].at(index).objekt.icon;
    // Unlike entries, icon 0 is drawn here too.
    if (icon >= 0 && icon < imgFarbe.size()) {
        const QPixmap& bild = imgFarbe.at(icon);
        p.drawPixmap(index * w + (w - bild.width()) / 2, (s50 - bild.height()) / 2, bild);
    }
}

int TVL_Menu::suchfeldOben() const
{
    // The search field sits below the 50-pixel top row while the second level is shown, else at
    // the top.
    return bZweiteEbene ? skaliere(50) : 0;
}

void TVL_Menu::zeichneSuchfeld()
{
    const int t = suchfeldOben(), s30 = skaliere(30);
    QPainter p(&m_puffer);
    p.setFont(font());
    const int y = t + (s30 - p.fontMetrics().height()) / 2;
    // Active once the pointer has moved over it: white while active, grey with a hint otherwise.
    if (bSuchfeldAktiv) {
        p.fillRect(rechteck(0, t, width(), t + s30), Qt::white);
    } else {
        p.fillRect(rechteck(0, t, width(), t + s30), kDeaktiviert);
        p.setPen(Qt::white);
        // The hint only while nothing is typed, so a search typed without a
        // click into the field stays readable.
        if (SuchText.isEmpty()) schreibe(p, 5, y, _("Suchen ..."));
    }
    p.setPen(kLinie);
    p.drawLine(0, t + s30, width(), t + s30);
    p.setPen(Qt::black);
    // The typed text is drawn in either state.
    schreibe(p, 5, y, SuchText);
}

void TVL_Menu::zeichneSchreibmarke()
{
    if (m_puffer.isNull()) return;
    // Each timer tick flips the caret block right after the text between grey and white;
    // zeigePuffer shows it without a full drawing.
    m_schreibmarkeGrau = !m_schreibmarkeGrau;
    QPainter p(&m_puffer);
    const QFontMetrics fm(font());
    // At least the font's line height, so an empty search still shows a full-height caret.
    const int h = std::max(m_textHoehe, fm.boundingRect(SuchText).height());
    const int x = fm.horizontalAdvance(SuchText) + 5;
    const int y = suchfeldOben() + (skaliere(30) - h) / 2;
    p.fillRect(rechteck(x, y, x + 10, y + h), m_schreibmarkeGrau ? kGrau188 : QColor(Qt::white));
    zeigePuffer();
}

// --- Pointer, selection, keys ---------------------------------------------------------------

int TVL_Menu::eintragBei(int ebene, int position) const
{
    const int stufe = m_ebene[ebene].stufe;
    // -1 before the level has a step; otherwise the result may lie past the last entry, which
    // callers check. Example: offset 80, step 70, position 300 gives 3.
    return stufe == 0 ? -1 : (position - m_versatz) / stufe;
}

void TVL_Menu::mouseMoveEvent(QMouseEvent* ereignis)
{
    const QPoint pos = ereignis->position().toPoint();
    const int x = pos.x(), y = pos.y();
    // Moves with x or y exactly 0 are ignored, as are message mode and moves before the first
    // paint.
    if (x == 0 || y == 0 || Mode == mmMessage || m_puffer.isNull()) return;
    m_maus = pos;
    // The top cell and nL2 are cleared on every move; hover is rebuilt from the position below.
    nTop = -1;
    nL2 = -1;
    m_ebene[0].hover = m_ebene[1].hover = -1;
    int hoverEbene = -1;

    const bool senkrecht = m_direction == mdVertical;
    const int entlang = senkrecht ? y : x;
    if (entlang > m_versatz) {
        hoverEbene = 0;
        // Past the entry offset the pointer is in level 1 once it crosses level 0's column or row
        // while the second level is shown.
        if (bZweiteEbene && (senkrecht ? x >= m_ebene[0].zellBreite : y >= m_ebene[0].zellHoehe)) hoverEbene = 1;
        m_ebene[hoverEbene].hover = eintragBei(hoverEbene, entlang);
    } else if (senkrecht) {
        // Vertical bars only: between the top row's end and the entries lies the search field,
        // above it the top row.
        if (y > m_topEnde) {
            bSuchfeldAktiv = true;
        } else if (bZweiteEbene && !m_listen[2].isEmpty()) {
            const int w = width() / int(m_listen[2].size());
            for (int d = 0; d < m_listen[2].size(); ++d)
                if (d * w < x && x < (d + 1) * w) nTop = d;
            // Of the first four top cells, those without a positive icon cannot be hovered.
            if (nTop >= 0 && nTop < 4 && m_listen[2].at(nTop).objekt.icon <= 0) nTop = -1;
        }
    }

    bool geaendert = false;
    // The top row is redrawn on every move while shown: the hovered cell highlighted, the previous
    // one plain.
    if (bZweiteEbene && bTopMenu) {
        if (nTop != -1) zeichneTopZelle(nTop, true);
        if (m_topAlt != nTop) zeichneTopZelle(m_topAlt, false);
        m_topAlt = nTop;
        geaendert = true;
    }
    // hover is this move's result and hoverAlt the previous one's; only a change redraws, the old
    // cells plain on each level shown and the new one hovered.
    if (m_ebene[0].hover != m_ebene[0].hoverAlt || m_ebene[1].hover != m_ebene[1].hoverAlt) {
        for (int e = 0; e < 2; ++e) {
            const int alt = m_ebene[e].hoverAlt;
            if (alt >= 0 && alt < liste(e).size() && (e == 0 || bZweiteEbene)) zeichneEintrag(e, alt, false);
        }
        if (hoverEbene >= 0) {
            const int neu = m_ebene[hoverEbene].hover;
            if (neu >= 0 && neu < liste(hoverEbene).size()) zeichneEintrag(hoverEbene, neu, true);
        }
        geaendert = true;
    }
    if (senkrecht && !m_listen[1].isEmpty()) {
        // The arrow's hit box is 20 by 20 scaled pixels, 10 to 30 right of m_pfeil, a little wider
        // than the drawn triangle; it uses m_pfeil as left by the last level-0 redraw.
        const bool ueberPfeil = hoverEbene == 0 && nLevels > 1 && x >= m_pfeil.x() + skaliere(10) &&
                                x <= m_pfeil.x() + skaliere(30) && y >= m_pfeil.y() - skaliere(10) &&
                                y <= m_pfeil.y() + skaliere(10);
        bUeberPfeil = ueberPfeil;
        setCursor(ueberPfeil ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (hoverEbene == 0 && nLevels > 1) {
            QPainter p(&m_puffer);
            p.setRenderHint(QPainter::Antialiasing);
            zeichnePfeil(p, ueberPfeil ? kHover : kMarkierung);
        }
        geaendert = true;
    }
    // The tooltip of the entry under the pointer.
    QString hinweis;
    if (nTop >= 0 && nTop < m_listen[2].size()) {
        // Top cells look up their hint under level 2.
        hinweis = m_hinweise.value({2, m_listen[2].at(nTop).objekt.id});
    } else if (hoverEbene >= 0) {
        const int index = m_ebene[hoverEbene].hover;
        if (index >= 0 && index < liste(hoverEbene).size())
            hinweis = m_hinweise.value({hoverEbene, liste(hoverEbene).at(index).objekt.id});
    }
    if (hinweis != toolTip()) setToolTip(hinweis);
    for (TEbene& e : m_ebene) {
        // hoverAlt carries this move's result to the next move, the release and leaveEvent.
        e.hoverAlt = e.hover;
        e.hover = -1;
    }
    if (geaendert) zeigePuffer();
}

void TVL_Menu::waehleAnMaus()
{
    const int x = m_maus.x(), y = m_maus.y();
    const bool senkrecht = m_direction == mdVertical;
    const int entlang = senkrecht ? y : x;
    // Uses the last position seen by mouseMoveEvent; over the header, top row or search field
    // nothing is chosen.
    if (entlang <= m_versatz) return;
    const bool inZweiter = senkrecht ? x >= m_ebene[0].zellBreite : y >= m_ebene[0].zellHoehe;
    const int ebene = bZweiteEbene && inZweiter ? 1 : 0;
    bEbene2Geklickt = ebene == 1;
    const int index = eintragBei(ebene, entlang);
    if (index < 0 || index >= liste(ebene).size()) return;
    const TVL_MenuObject& objekt = liste(ebene).at(index).objekt;
    // With one level shown, a click opens the second level for the clicked entry; later level-0
    // clicks change nL1 and clear nL2, level-1 clicks set nL2.
    if (!bZweiteEbene) {
        bZweiteEbene = true;
        nL1 = objekt.id;
        nL2 = -1;
    } else if (ebene == 0) {
        nL1 = objekt.id;
        nL2 = -1;
    } else {
        nL2 = objekt.id;
    }
    // A free entry (icon 0 with icons loaded) clears the choice at its level.
    if (objekt.icon == 0 && !imgFarbe.isEmpty()) (ebene == 0 ? nL1 : nL2) = -1;
}

void TVL_Menu::setzeMarkierungZurueck()
{
    // With hoverAlt cleared, the next move redraws no cell as un-hovered.
    for (TEbene& e : m_ebene) e.hover = e.hoverAlt = -1;
}

void TVL_Menu::mousePressEvent(QMouseEvent* ereignis)
{
    if (klickFokusVerweigert(this)) {
        // Accepted so the refused press does not go on to the parent.
        ereignis->accept();
        return;
    }
    m_gedrueckt = true;
    setFocus(Qt::MouseFocusReason);
    if (bSuchfeldAktiv) {
        // A press while the search field is active starts the caret blinking.
        m_schreibmarke->start();
        if (!m_puffer.isNull()) {
            zeichneSuchfeld();
            zeigePuffer();
        }
    }
    QWidget::mousePressEvent(ereignis);
}

void TVL_Menu::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // A click is a press here released inside the control.
    const bool klick = m_gedrueckt && rect().contains(ereignis->position().toPoint());
    m_gedrueckt = false;
    if (klick) {
        // OnClick comes before the flip below, so a handler reading the entry text sees the old
        // switch state; OnMouseUp sees the new one.
        Q_EMIT OnClick();
        // The second-level entry under the pointer at the last move; a T/F switch there flips.
        const int index = m_ebene[1].hoverAlt;
        if (index >= 0 && index < m_listen[1].size()) {
            QString& text = m_listen[1][index].text;
            if (text.startsWith(QLatin1String("F;")))
                text.replace(0, 1, QStringLiteral("T"));
            else if (text.startsWith(QLatin1String("T;")))
                text.replace(0, 1, QStringLiteral("F"));
            if (bZweiteEbene && !m_puffer.isNull()) {
                zeichneEintrag(1, index, true);
                zeigePuffer();
            }
        }
    }
    // Cleared so the next move redraws the hovered cell afresh.
    m_ebene[0].hoverAlt = m_ebene[1].hoverAlt = -1;
    // Raised for every release, click or not.
    Q_EMIT OnMouseUp(ereignis);
}

void TVL_Menu::leaveEvent(QEvent* ereignis)
{
    // Leaving redraws the hovered entries and the top cell plain before the hover state is
    // forgotten.
    if (!m_puffer.isNull() && Mode != mmMessage) {
        for (int e = 0; e < 2; ++e) {
            const int alt = m_ebene[e].hoverAlt;
            if (alt >= 0 && alt < liste(e).size() && (e == 0 || bZweiteEbene)) zeichneEintrag(e, alt, false);
        }
        if (bZweiteEbene && bTopMenu) zeichneTopZelle(m_topAlt, false);
        zeigePuffer();
    }
    setzeMarkierungZurueck();
    nTop = m_topAlt = -1;
    QWidget::leaveEvent(ereignis);
}

void TVL_Menu::keyPressEvent(QKeyEvent* ereignis)
{
    // Keys edit the search text only when the bar has a search field; OnKeyDown is raised for
    // every key either way, after SuchText changed.
    if (bSuchfeld) {
        switch (ereignis->key()) {
        case Qt::Key_Escape: SuchText.clear(); break;
        case Qt::Key_Backspace: SuchText.chop(1); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt: break;
        default: {
            // The typed character, so umlauts and the number pad come out as
            // written; keys that type nothing add nothing.
            const QString text = ereignis->text();
            // The search text is stored upper-case.
            if (!text.isEmpty() && text.at(0).isPrint()) SuchText += text.toUpper();
        }
        }
        if (!m_puffer.isNull()) {
            zeichneSuchfeld();
            zeigePuffer();
        }
    }
    Q_EMIT OnKeyDown(ereignis);
}
