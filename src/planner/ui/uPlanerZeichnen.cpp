/*
 * Computes where planner items lie and paints them with QPainter. berechneSpuren gives each timed
 * item a lane within its day, and berechneKopfZeilen gives each all-day item a row in the header
 * band. eintragsRechteck and kopfEintragsRechteck turn those into rectangles through
 * TPlanerGeometrie, and zeichneRaster, zeichneSpaltenKoepfe and zeichneEintrag paint the grid, the
 * captions and the blocks. Block text is laid out as HTML in one shared static QTextDocument.
 * ankerImEintrag reuses that document with the same part rectangles from teile, so a hit test
 * finds the link where it was drawn.
 */
#include "uPlanerZeichnen.h"

#include "uDatum.h"
#include "uFarben.h"
#include "uGlobal.h"
#include "uIcons.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double nRand = 3;          // inner margin of a block
constexpr double nSpurBreite = 4;    // the track at a block's left
// Side of the square item image, in logical pixels.
constexpr double nBildGroesse = 14;
constexpr double nLuecke = 6;        // free at the right of a day, to click its cells
constexpr double nMindestBreite = 64; // narrower blocks of one time overlap instead

// Turns a scheme's stored colour value into a QColor through TFarbe.
QColor ausSchema(quint32 bgr)
{
    return zuQColor(TFarbe(bgr));
}

// One document for all drawing and hit tests, from the user-interface
// thread only.
QTextDocument& dokument(const QString& html, const QFont& schrift, double breite, bool umbrechen)
{
    // Every call sets margin, wrap mode, font, style sheet and width again before setHtml, so
    // nothing of the previous caller's layout carries over. The returned reference is good only
    // until the next call.
    static QTextDocument d;
    d.setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(umbrechen ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    d.setDefaultTextOption(option);
    d.setDefaultFont(schrift);
    d.setDefaultStyleSheet(QStringLiteral("a { color: #1A3E8C; }"));
    // Qt treats a negative text width as no wrapping, so lines then run as long as they are. When
    // wrapping, at least 1 px keeps a zero or negative part width from switching wrapping off.
    d.setTextWidth(umbrechen ? std::max(1.0, breite) : -1);
    d.setHtml(html);
    return d;
}

} // namespace

// Indexes 0 to 4 map to icon names, and 1 and 4 load the same icon. Each index is loaded once and
// kept in the cache. An index outside that range gives a null pixmap.
QPixmap planerBild(int index)
{
    static const char* const namen[] = {"SYNC", "PFERD", "KALENDER", "AUFTRAG", "PFERD"};
    static QHash<int, QPixmap> puffer;
    if (index < 0 || index > 4)
        return {};
    auto it = puffer.find(index);
    if (it == puffer.end()) {
        // The pixmap is scaled to 14 × dpr device pixels and tagged with dpr, so it draws at 14
        // logical pixels. At dpr 2 it holds 28×28 pixels. The cache keeps the ratio that held at
        // first load.
        const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
        QPixmap p = ladeIcon(QLatin1String(namen[index]))
                        .scaled(QSize(int(nBildGroesse * dpr), int(nBildGroesse * dpr)), Qt::KeepAspectRatio,
                                Qt::SmoothTransformation);
        p.setDevicePixelRatio(dpr);
        it = puffer.insert(index, p);
    }
    return *it;
}

namespace {

// Minute of the day as hh:mm: 605 gives 10:05. There is no wrap at 24 hours, so 1440 gives 24:00.
QString zeitText(int minute)
{
    return QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// Where the parts of a block lie: its image, the subject line, and the
// text below it (time, place, remark), the footer with category and staff.
struct TBlockTeile {
    QRectF bild;
    QRectF titel;
    QRectF text;
    QRectF fuss;
};

// Line height of the bold title font, rounded up, plus 2 px. The caption strip and the title
// rectangle both use it, so the two line up.
double titelHoehe()
{
    return std::ceil(QFontMetricsF(titelSchrift()).height()) + 2;
}

// A header item's single line is centred vertically and leaves only the margin at its left. A
// timed item leaves room for the track and starts 1 px below the top. The footer exists only when
// there is a category or a staff name and the block is at least a title plus two footer lines
// high, so short blocks keep their text. All widths clamp at 0, so in a narrow block the parts
// come out empty, and the drawing skips them.
TBlockTeile teile(const QRectF& r, const TPlanerEintrag& e)
{
    TBlockTeile t;
    const double links = r.left() + (e.imKopf ? nRand : nSpurBreite + nRand);
    const double oben = r.top() + (e.imKopf ? (r.height() - titelHoehe()) / 2 : 1);
    double x = links;
    if (e.bild >= 0) {
        t.bild = QRectF(x, oben + 1, nBildGroesse, nBildGroesse);
        x += nBildGroesse + 2;
    }
    t.titel = QRectF(x, oben, std::max(0.0, r.right() - nRand - x), titelHoehe());
    if (e.imKopf)
        return t;
    const double fussHoehe = QFontMetricsF(eintragsSchrift()).height() + 2;
    const bool mitFuss = (!e.kategorie.isEmpty() || !e.mitarbeiter.isEmpty()) &&
                         r.height() >= titelHoehe() + 2 * fussHoehe;
    const double unten = r.bottom() - (mitFuss ? fussHoehe : 0);
    t.text = QRectF(links, t.titel.bottom(), std::max(0.0, r.right() - nRand - links), std::max(0.0, unten - t.titel.bottom()));
    if (mitFuss)
        t.fuss = QRectF(links, unten, std::max(0.0, r.right() - nRand - links), fussHoehe);
    return t;
}

// The time range comes first in grey, then the item's own text on a new line, added as HTML as it
// is, so links in it become anchors. The end is capped at 1439, so an item that runs to midnight
// reads 23:59 and not 24:00.
QString koerperHtml(const TPlanerEintrag& e)
{
    QString html = QStringLiteral("<span style=\"color:#505050\">%1 - %2</span>")
                       .arg(zeitText(e.beginnMinute), zeitText(std::min(e.endeMinute, 1439)));
    if (!e.text.isEmpty())
        html += QStringLiteral("<br>") + e.text;
    return html;
}

// White on a background whose HSL lightness is under 110 (of 255), black otherwise.
QColor textFarbeAuf(const QColor& grund)
{
    return grund.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

// 8 pt. The narrow families are tried in order, and the application font's family is the last
// fallback.
QFont eintragsSchrift()
{
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                   f.family()});
    f.setPointSizeF(8);
    return f;
}

QFont titelSchrift()
{
    QFont f = eintragsSchrift();
    f.setBold(true);
    return f;
}

// An index outside the schemes is clamped to the first or the last scheme. Grid lines and the
// caption bar take their colours from the application palette, not from the scheme.
TPlanerFarben planerFarben(int farbschema)
{
    const TPlanerFarbschema& s = planerFarbschemata[std::size_t(std::clamp(farbschema, 0, int(planerFarbschemata.size()) - 1))];
    TPlanerFarben f;
    f.aktiv = ausSchema(s.aktiv);
    f.inaktiv = ausSchema(s.inaktiv);
    f.spur = ausSchema(s.spur);
    const QPalette palette = QApplication::palette();
    f.linie = palette.color(QPalette::Mid);
    f.kopf = palette.color(QPalette::Dark);
    return f;
}

// With zeitLeiste 52, breite 700 and 7 positions, a column is 648 / 7 ≈ 92.6 wide. x = 300 then
// gives int(248 / 92.6) = 2, and any x beyond the last column clamps to 6.
int TPlanerGeometrie::positionBei(double x) const
{
    if (x < zeitLeiste)
        return -1;
    return std::clamp(int((x - zeitLeiste) / spaltenBreite()), 0, positionen - 1);
}

// y is clamped into 0 to zeilen() − 1. At 19 px per row, y = 100 gives row 5, which is minute 75
// with 15-minute rows.
int TPlanerGeometrie::zeileBei(double y) const
{
    return std::clamp(int(std::floor(y / zeilenHoehe)), 0, zeilen() - 1);
}

// Header items keep the default of lane 0 of 1. Timed items are handled per day position, sorted
// by begin and, for equal begins, longest first. The stable sort keeps list order among otherwise
// equal items.
std::vector<TSpur> berechneSpuren(const std::vector<TPlanerEintrag>& eintraege)
{
    std::vector<TSpur> spuren(eintraege.size());
    std::map<int, std::vector<std::size_t>> nachTag;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (!eintraege[i].imKopf)
            nachTag[eintraege[i].position].push_back(i);
    for (auto& [position, indizes] : nachTag) {
        std::stable_sort(indizes.begin(), indizes.end(), [&](std::size_t a, std::size_t b) {
            const TPlanerEintrag& x = eintraege[a];
            const TPlanerEintrag& y = eintraege[b];
            return x.beginnMinute != y.beginnMinute ? x.beginnMinute < y.beginnMinute : x.endeMinute > y.endeMinute;
        });
        // Groups of items that overlap one another, each item in the first
        // lane free at its begin.
        std::vector<std::size_t> gruppe;
        std::vector<int> spurEnde;
        int gruppenEnde = -1;
        // Writes the group's lane count into every member and empties the group and its lane ends.
        // It runs whenever an item begins at or after the latest end so far, and once after each
        // day. On the first item it runs on an empty group and does nothing.
        const auto schliesse = [&] {
            for (std::size_t i : gruppe)
                spuren[i].spuren = int(spurEnde.size());
            gruppe.clear();
            spurEnde.clear();
        };
        for (std::size_t i : indizes) {
            const TPlanerEintrag& e = eintraege[i];
            // An item that begins exactly when the group's latest item ends opens a new group, so
            // items that only touch are not narrowed.
            if (e.beginnMinute >= gruppenEnde)
                schliesse();
            int spur = 0;
            // Takes the first lane whose last item has ended by this begin, or opens a new lane.
            // With A 8:00–9:00, B 8:30–10:00 and C 9:00–9:30, A gets lane 0 and B lane 1. C reuses
            // lane 0, because A ended at 9:00. The group closes at 10:00 with 2 lanes for all
            // three.
            while (spur < int(spurEnde.size()) && spurEnde[std::size_t(spur)] > e.beginnMinute)
                ++spur;
            if (spur == int(spurEnde.size()))
                spurEnde.push_back(e.endeMinute);
            else
                spurEnde[std::size_t(spur)] = e.endeMinute;
            spuren[i].spur = spur;
            gruppe.push_back(i);
            gruppenEnde = std::max(gruppenEnde, e.endeMinute);
        }
        schliesse();
    }
    return spuren;
}

// belegt counts the rows used per day position, and zeilen ends as the highest count, or 0 without
// header items. Timed items keep row 0 and are not counted. A day with one holiday and two
// appointments gives the holiday row 0, the appointments rows 1 and 2, and zeilen 3.
std::vector<int> berechneKopfZeilen(const std::vector<TPlanerEintrag>& eintraege, int& zeilen)
{
    std::vector<int> zeile(eintraege.size(), 0);
    std::map<int, int> belegt;
    zeilen = 0;
    // Holidays first in their day, then the appointments in list order.
    for (int runde = 0; runde < 2; ++runde)
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            const TPlanerEintrag& e = eintraege[i];
            if (!e.imKopf || e.istFeiertag() != (runde == 0))
                continue;
            zeile[i] = belegt[e.position]++;
            zeilen = std::max(zeilen, belegt[e.position]);
        }
    return zeile;
}

// Each day keeps nLuecke free at its right, and the lanes split the rest evenly. With a 92.6 px
// column, 86.6 px remain, so 3 lanes would be 28.9 px wide, under nMindestBreite. stufe is then
// (86.6 − 64) / 2 = 11.3 and each block is 64 wide at offsets 0, 11.3 and 22.6, so the last block
// ends at 86.6.
QRectF eintragsRechteck(const TPlanerGeometrie& g, const TPlanerEintrag& e, const TSpur& spur)
{
    const double spalte = std::max(4.0, g.spaltenBreite() - nLuecke);
    const int spuren = std::max(1, spur.spuren);
    double breite = spalte / spuren;
    double x = g.spaltenX(e.position) + spur.spur * breite;
    if (spuren > 1 && breite < nMindestBreite) {
        // Too many side by side to read: the blocks overlap like cards,
        // each a step to the right of the one before.
        const double stufe = std::max(3.0, (spalte - nMindestBreite) / (spuren - 1));
        breite = std::max(std::min(spalte, nMindestBreite), spalte - stufe * (spuren - 1));
        x = g.spaltenX(e.position) + spur.spur * stufe;
    }
    const double y = g.minutenY(e.beginnMinute);
    // At least one row high, so an item without length still shows. The 1 px inset on every side
    // leaves a gap between neighbouring blocks.
    const double h = std::max(g.minutenY(e.endeMinute) - y, g.zeilenHoehe);
    return QRectF(x + 1, y + 1, std::max(2.0, breite - 2), h - 2);
}

// y counts down from the top of the band, one row at a time. The inset is 2 px at each side and 1
// px at the top and bottom.
QRectF kopfEintragsRechteck(const TPlanerGeometrie& g, const TPlanerEintrag& e, int zeile, double zeilenHoehe)
{
    return QRectF(g.spaltenX(e.position) + 2, zeile * zeilenHoehe + 1, g.spaltenBreite() - 4, zeilenHoehe - 2);
}

// Draws only the rows from the one that contains vonMinute up to the one that ends at or after
// bisMinute. With einheit 15, 7:10 to 17:50 gives rows 28 to 71, that is 7:00 up to 18:00.
void zeichneRaster(QPainter& p, const TPlanerGeometrie& g, const TPlanerFarben& f, int vonMinute, int bisMinute,
                   double oben, const std::vector<double>& tage, double heute)
{
    p.save();
    const int von = std::max(0, vonMinute / g.einheit);
    const int bis = std::min(g.zeilen(), (bisMinute + g.einheit - 1) / g.einheit);
    const int aktivVon = aktivVonMinute();
    const int aktivBis = aktivBisMinute();
    const double links = g.zeitLeiste;
    const double rechts = g.breite;
    QFont klein = QApplication::font();
    klein.setPointSizeF(7);
    QFont gross = QApplication::font();
    gross.setPointSizeF(9);
    gross.setBold(true);
    for (int z = von; z < bis; ++z) {
        const int minute = z * g.einheit;
        const double y = oben + z * g.zeilenHoehe;
        // A row counts as working time when its start lies at or after aktivVon and before
        // aktivBis.
        const bool aktiv = minute >= aktivVon && minute < aktivBis;
        p.fillRect(QRectF(links, y, rechts - links, g.zeilenHoehe), aktiv ? f.aktiv : f.inaktiv);
        // The time bar: the hour large, the other rows' minutes small.
        p.fillRect(QRectF(0, y, links, g.zeilenHoehe), QColor(0xF4, 0xF4, 0xF4));
        const bool stunde = minute % 60 == 0;
        p.setPen(stunde ? QColor(0x30, 0x30, 0x30) : QColor(0x80, 0x80, 0x80));
        p.setFont(stunde ? gross : klein);
        p.drawText(QRectF(0, y, links - 4, g.zeilenHoehe), Qt::AlignRight | Qt::AlignVCenter,
                   stunde ? zeitText(minute) : QStringLiteral(":%1").arg(minute % 60, 2, 10, QLatin1Char('0')));
        p.setPen(QPen(stunde ? f.linie : f.linie.lighter(125), 0));
        // Hour lines cross the time bar. The other lines start 8 px before the columns, as a tick.
        p.drawLine(QPointF(stunde ? 0 : links - 8, y), QPointF(rechts, y));
    }
    // The working date's day a little darker, the columns' lines.
    for (int pos = 0; pos < g.positionen; ++pos) {
        const double x = g.spaltenX(pos);
        // The shade for the working date appears only when more than one day is shown. Day numbers
        // are compared exactly.
        if (pos < int(tage.size()) && tage[std::size_t(pos)] == heute && g.positionen > 1)
            p.fillRect(QRectF(x, oben + von * g.zeilenHoehe, g.spaltenBreite(), (bis - von) * g.zeilenHoehe),
                       QColor(0, 0, 0, 14));
        p.setPen(QPen(f.linie, 0));
        p.drawLine(QPointF(x, oben + von * g.zeilenHoehe), QPointF(x, oben + bis * g.zeilenHoehe));
    }
    p.restore();
}

// Today's caption and weekend captions (wochentag 6 or more) get their own background, and today's
// title is bold. A title missing from the list reads as empty, through QStringList::value.
void zeichneSpaltenKoepfe(QPainter& p, const TPlanerGeometrie& g, const TPlanerFarben& f, const QRectF& bereich,
                          const QStringList& titel, const std::vector<double>& tage, double heute)
{
    p.save();
    QFont schrift = QApplication::font();
    schrift.setPointSizeF(9);
    for (int pos = 0; pos < g.positionen; ++pos) {
        const QRectF r(g.spaltenX(pos), bereich.top(), g.spaltenBreite(), bereich.height());
        const bool istHeute = pos < int(tage.size()) && tage[std::size_t(pos)] == heute;
        const bool wochenende = pos < int(tage.size()) && wochentag(tage[std::size_t(pos)]) >= 6;
        p.fillRect(r, istHeute ? QColor(0xFF, 0xF1, 0xB8) : wochenende ? QColor(0xE6, 0xEA, 0xF0) : QColor(0xF4, 0xF4, 0xF4));
        QFont s = schrift;
        s.setBold(istHeute);
        p.setFont(s);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, titel.value(pos).trimmed());
        p.setPen(QPen(f.linie, 0));
        p.drawLine(r.topLeft(), r.bottomLeft());
    }
    // The corner above the time bar gets the same fill as the time bar in zeichneRaster.
    p.fillRect(QRectF(bereich.left(), bereich.top(), g.zeitLeiste, bereich.height()), QColor(0xF4, 0xF4, 0xF4));
    p.setPen(QPen(f.linie, 0));
    p.drawLine(QPointF(bereich.left(), bereich.bottom()), QPointF(bereich.right(), bereich.bottom()));
    p.restore();
}

// The order matters. First comes the rounded background, then the caption strip and the track, cut
// to the rounded shape. Image, title, body and footer follow, clipped to the block, and the frame
// goes on last without a clip. A preview is drawn at 75 % opacity with a dashed frame, and a
// selected block gets a 2 px frame.
void zeichneEintrag(QPainter& p, const QRectF& r, const TPlanerEintrag& e, const TPlanerFarben& f,
                    const TEintragsStil& stil)
{
    // Blocks under 2 px in either direction are not drawn.
    if (r.width() < 2 || r.height() < 2)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A header item uses its caption colour when that is valid. Otherwise the item's colour is
    // used, and white when that is invalid.
    const QColor grund = e.imKopf && e.kopfFarbe.isValid() ? e.kopfFarbe : (e.farbe.isValid() ? e.farbe : QColor(Qt::white));
    QPainterPath form;
    form.addRoundedRect(r, 3, 3);
    p.setOpacity(stil.vorschau ? 0.75 : 1.0);
    p.fillPath(form, grund);
    if (!e.imKopf) {
        // The caption's strip a shade darker, the track at the left.
        QPainterPath streifen;
        streifen.addRect(QRectF(r.left(), r.top(), r.width(), std::min(r.height(), titelHoehe() + 1)));
        p.fillPath(streifen.intersected(form), grund.darker(109));
        QPainterPath spur;
        spur.addRect(QRectF(r.left(), r.top(), nSpurBreite, r.height()));
        // The track takes the category colour only when that colour is valid and the category has
        // a name. Otherwise it takes the scheme's track colour.
        p.fillPath(spur.intersected(form), e.kategorieFarbe.isValid() && !e.kategorie.isEmpty() ? e.kategorieFarbe.darker(115) : f.spur);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(r.adjusted(0, 0, 0, 0));
    const TBlockTeile t = teile(r, e);
    const QColor text = textFarbeAuf(grund);
    if (t.bild.isValid() && t.bild.width() > 0)
        p.drawPixmap(t.bild.topLeft(), planerBild(e.bild));
    // Lays out the HTML in the shared document at the part's width and paints it in the colour
    // that contrasts with the background. Parts of 1 px or less, such as the empty ones from
    // teile, are skipped.
    const auto schreibe = [&](const QRectF& wo, const QString& html, const QFont& schrift, bool umbrechen) {
        if (wo.width() <= 1 || wo.height() <= 1)
            return;
        QTextDocument& d = dokument(html, schrift, wo.width(), umbrechen);
        p.save();
        p.translate(wo.topLeft());
        p.setClipRect(QRectF(0, 0, wo.width(), wo.height()));
        QAbstractTextDocumentLayout::PaintContext kontext;
        kontext.palette.setColor(QPalette::Text, text);
        kontext.clip = QRectF(0, 0, wo.width(), wo.height());
        d.documentLayout()->draw(&p, kontext);
        p.restore();
    };
    // The title never wraps. In a timed block the body wraps and is cut off at the footer or at
    // the block's bottom.
    schreibe(t.titel, e.titel, titelSchrift(), false);
    if (!e.imKopf)
        schreibe(t.text, koerperHtml(e), eintragsSchrift(), true);
    if (t.fuss.isValid() && t.fuss.height() > 0) {
        p.setFont(eintragsSchrift());
        double x = t.fuss.left();
        if (!e.kategorie.isEmpty()) {
            // The category pill is as wide as its text plus 8 px, but no wider than the footer.
            // The staff name is right-aligned in what is left after a 4 px gap.
            const double w = std::min(t.fuss.width(), QFontMetricsF(eintragsSchrift()).horizontalAdvance(e.kategorie) + 8);
            const QRectF pille(x, t.fuss.top() + 1, w, t.fuss.height() - 2);
            p.setRenderHint(QPainter::Antialiasing, true);
            QPainterPath pfad;
            pfad.addRoundedRect(pille, 4, 4);
            p.fillPath(pfad, e.kategorieFarbe.isValid() ? e.kategorieFarbe : QColor(Qt::lightGray));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(textFarbeAuf(e.kategorieFarbe.isValid() ? e.kategorieFarbe : QColor(Qt::lightGray)));
            p.drawText(pille, Qt::AlignCenter, e.kategorie);
            x += w + 4;
        }
        if (!e.mitarbeiter.isEmpty()) {
            p.setPen(text);
            p.drawText(QRectF(x, t.fuss.top(), t.fuss.right() - x, t.fuss.height()), Qt::AlignRight | Qt::AlignVCenter,
                       e.mitarbeiter);
        }
    }
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen rahmen(stil.gewaehlt ? QColor(0x1F, 0x4E, 0x9A) : grund.darker(140), stil.gewaehlt ? 2 : 1);
    if (stil.vorschau)
        rahmen.setStyle(Qt::DashLine);
    p.setPen(rahmen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
}

// Builds the same parts and the same HTML as zeichneEintrag, so the anchors lie where they were
// drawn. The title is tried first, and a header item has no body. A point outside both parts gives
// an empty string.
QString ankerImEintrag(const QRectF& r, const TPlanerEintrag& e, const QPointF& punkt)
{
    const TBlockTeile t = teile(r, e);
    const auto anker = [&](const QRectF& wo, const QString& html, const QFont& schrift, bool umbrechen) -> QString {
        if (!wo.contains(punkt))
            return {};
        QTextDocument& d = dokument(html, schrift, wo.width(), umbrechen);
        // anchorAt wants document coordinates, so the point is moved by the part's top-left
        // corner.
        return d.documentLayout()->anchorAt(punkt - wo.topLeft());
    };
    const QString titel = anker(t.titel, e.titel, titelSchrift(), false);
    if (!titel.isEmpty() || e.imKopf)
        return titel;
    return anker(t.text, koerperHtml(e), eintragsSchrift(), true);
}
