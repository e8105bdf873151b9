#include "uReportLayout.h"

#include "uReportSchrift.h"
#include "uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Rounding room in Punkte when lines are compared with a boundary. A fixed
// memo keeps its first line even when it is taller than the memo: a cut-off
// first line would hide what the filler put there.
constexpr double kLayoutToleranz = 0.5;

// Tab stops every half inch, as the word processors the texts come from.
// The layout takes the distance in pixels of 96 dpi and scales it itself.
constexpr double kTabAbstand = 96.0 / 2;

QTextOption textOption(const TKomponente& k)
{
    QTextOption o(k.ausrichtung);
    o.setWrapMode(k.umbruch ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    o.setTabStopDistance(kTabAbstand);
    return o;
}

// Every line break inside a caption or a memo line starts a paragraph.
QStringList absaetzeVon(const QStringList& zeilen)
{
    static const QRegularExpression umbruch(QStringLiteral("\\r\\n|\\r|\\n|\\x{2028}|\\x{2029}"));
    QStringList r;
    for (const QString& z : zeilen) r.append(z.split(umbruch));
    return r;
}

// The runs of the lines of one laid-out block, one per line and format.
// teile gives (start, length, font, colour) of each format range in the
// block's text; ursprung is the block layout's position.
struct TTeil {
    int start;
    int laenge;
    QFont schrift;
    QColor farbe;
};

void laeufeAusLayout(const QTextLayout& layout, const QString& text, const std::vector<TTeil>& teile,
                     QPointF ursprung, const QString& name, std::vector<TTextLauf>& aus)
{
    // The runs are drawn as they stand, so what the layout spreads out is
    // cut into runs of its own: tab-separated parts, and the words of a
    // justified line (all but a paragraph's last).
    const bool blocksatz = layout.textOption().alignment() & Qt::AlignJustify;
    for (int z = 0; z < layout.lineCount(); ++z) {
        const QTextLine zeile = layout.lineAt(z);
        const bool woerter = blocksatz && z < layout.lineCount() - 1;
        auto trennt = [woerter](QChar c) { return c == QLatin1Char('\t') || (woerter && c == QLatin1Char(' ')); };
        const int zStart = zeile.textStart();
        const int zEnde = zStart + zeile.textLength();
        for (const TTeil& t : teile) {
            const int ende = qMin(zEnde, t.start + t.laenge);
            for (int von = qMax(zStart, t.start); von < ende;) {
                while (von < ende && trennt(text.at(von))) ++von;
                int bis = von;
                while (bis < ende && !trennt(text.at(bis))) ++bis;
                const int weiter = bis;
                while (bis > von && text.at(bis - 1).isSpace()) --bis;
                if (bis > von) {
                    const double x1 = zeile.cursorToX(von);
                    const double x2 = zeile.cursorToX(bis);
                    TTextLauf lauf;
                    lauf.text = text.mid(von, bis - von);
                    lauf.schrift = t.schrift;
                    lauf.farbe = t.farbe;
                    lauf.rechteck = QRectF(ursprung.x() + qMin(x1, x2), ursprung.y() + zeile.y(), qAbs(x2 - x1),
                                           zeile.height());
                    lauf.grundlinie = ursprung.y() + zeile.y() + zeile.ascent();
                    lauf.komponente = name;
                    aus.push_back(std::move(lauf));
                }
                von = weiter;
            }
        }
    }
}

// A one-line label is measured with the font's metrics, which give what a
// text layout of one unwrapped line gives, at a fraction of its cost.
bool istEinfacheZeile(const TKomponente& k, const QString& text)
{
    if (k.umbruch || k.ausrichtung & Qt::AlignJustify || text.isEmpty()) return false;
    if (text.front().isSpace() || text.back().isSpace()) return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029 || c.direction() == QChar::DirR
            || c.direction() == QChar::DirAL)
            return false;
    return true;
}

double linksBei(Qt::Alignment ausrichtung, double kastenBreite, double textBreite)
{
    if (ausrichtung & Qt::AlignRight) return kastenBreite - textBreite;
    if (ausrichtung & Qt::AlignHCenter) return (kastenBreite - textBreite) / 2;
    return 0;
}

// A caption wider than its one-line label is set narrower, down to this
// share of its width in percent, and shortened with "…" beyond that: a long
// bank name never runs into the column beside it.
constexpr int kEngsteLaufweite = 75;

double setzeEinfacheZeile(const TKomponente& k, QString text, double breite, std::vector<TTextLauf>& aus)
{
    QFont schrift = reportSchrift(k.schrift);
    double textBreite = QFontMetricsF(schrift, messGeraet()).horizontalAdvance(text);
    if (breite > 0 && textBreite > breite + kLayoutToleranz) {
        const int grund = schrift.stretch() > 0 ? schrift.stretch() : int(QFont::Unstretched);
        const int engste = grund * kEngsteLaufweite / 100;
        int weite = qMax(engste, int(grund * breite / textBreite));
        for (;; --weite) {
            schrift.setStretch(weite);
            textBreite = QFontMetricsF(schrift, messGeraet()).horizontalAdvance(text);
            if (textBreite <= breite + kLayoutToleranz || weite <= engste) break;
        }
        if (textBreite > breite + kLayoutToleranz) {
            text = QFontMetricsF(schrift, messGeraet()).elidedText(text, Qt::ElideRight, breite);
            textBreite = QFontMetricsF(schrift, messGeraet()).horizontalAdvance(text);
        }
    }
    const QFontMetricsF m(schrift, messGeraet());
    const double x = linksBei(k.ausrichtung, breite, textBreite);
    TTextLauf lauf;
    lauf.kastenBreite = breite;
    lauf.ausrichtung = k.ausrichtung;
    lauf.text = text;
    lauf.schrift = schrift;
    lauf.farbe = zuQColor(k.farbe);
    lauf.rechteck = QRectF(x, 0, textBreite, m.ascent() + m.descent());
    lauf.grundlinie = m.ascent();
    lauf.komponente = k.name;
    aus.push_back(std::move(lauf));
    return m.ascent() + m.descent();
}

// Plain text (label caption, memo lines): one paragraph a line of text.
double setzeSchlichtenText(const TKomponente& k, const QStringList& absaetze, double breite,
                           std::vector<TTextLauf>& aus)
{
    const QFont schrift = reportSchrift(k.schrift);
    const QColor farbe = zuQColor(k.farbe);
    const QTextOption option = textOption(k);
    double y = 0;
    for (const QString& absatz : absaetze) {
        QTextLayout layout(absatz, schrift, messGeraet());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            zeile.setLineWidth(breite);
            zeile.setPosition(QPointF(0, y));
            y += zeile.height();
        }
        layout.endLayout();
        laeufeAusLayout(layout, absatz, {{0, int(absatz.size()), schrift, farbe}}, QPointF(0, 0), k.name, aus);
    }
    return y;
}

double setzeRichText(const TKomponente& k, double breite, std::vector<TTextLauf>& aus)
{
    QTextDocument dokument;
    dokument.documentLayout()->setPaintDevice(messGeraet());
    dokument.setDocumentMargin(0);
    const QFont grund = reportSchrift(k.schrift);
    dokument.setDefaultFont(grund);
    rtfInDokument(k.rtf, dokument);
    dokument.setDefaultTextOption(textOption(k));
    const QColor grundFarbe = zuQColor(k.farbe);

    // Every format range gets the installed stand-in of its font before the
    // layout, so measuring and drawing use the same font.
    std::vector<std::vector<TTeil>> teileJeBlock;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        std::vector<TTeil> teile;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QTextCharFormat format = f.charFormat();
            const QFont schrift = reportSchrift(format.font().resolve(grund));
            format.setFont(schrift);
            QTextCursor c(&dokument);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(format);
            teile.push_back({f.position() - block.position(), f.length(), schrift,
                             format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : grundFarbe});
        }
        teileJeBlock.push_back(std::move(teile));
    }
    dokument.setTextWidth(k.umbruch ? breite : -1);
    double hoehe = 0;
    int i = 0;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next(), ++i) {
        const QTextLayout* layout = block.layout();
        const QRectF rahmen = dokument.documentLayout()->blockBoundingRect(block);
        laeufeAusLayout(*layout, block.text(), teileJeBlock[i], rahmen.topLeft(), k.name, aus);
        hoehe = qMax(hoehe, rahmen.bottom());
    }
    return hoehe;
}

// The text of a component laid out at the given width, runs relative to its
// top left corner; the height of the text.
double setzeText(const TKomponente& k, const QString& caption, double breite, std::vector<TTextLauf>& laeufe)
{
    switch (k.art) {
    case TKomponentenArt::RichText: return setzeRichText(k, breite, laeufe);
    case TKomponentenArt::Memo: return setzeSchlichtenText(k, absaetzeVon(k.zeilen), breite, laeufe);
    default:
        return istEinfacheZeile(k, caption) ? setzeEinfacheZeile(k, caption, breite, laeufe)
                                            : setzeSchlichtenText(k, absaetzeVon({caption}), breite, laeufe);
    }
}

}  // namespace

// The laid-out texts of earlier pages. Its key and value types are its own,
// so that the class, named in the header, uses no type of this file's
// anonymous namespace.
class TSatzPuffer {
public:
    struct TSatz {
        std::vector<TTextLauf> laeufe;
        double hoehe = 0;
    };

    // Two generations: when the young one is full, it becomes the old one;
    // a text found in the old one moves back to the young one.
    static constexpr qsizetype kGeneration = 2048;

    const TSatz& satz(const TKomponente& k, const QString& caption, double breite)
    {
        TSchluessel schluessel(k, caption, breite);
        if (const auto it = m_jung.constFind(schluessel); it != m_jung.constEnd()) return *it;
        TSatz satz;
        if (const auto it = m_alt.constFind(schluessel); it != m_alt.constEnd()) {
            satz = *it;
        } else {
            satz.hoehe = setzeText(k, caption, breite, satz.laeufe);
        }
        if (m_jung.size() >= kGeneration) m_alt = std::exchange(m_jung, {});
        return *m_jung.insert(std::move(schluessel), std::move(satz));
    }

private:
    // Everything setzeText reads of a component.
    struct TSchluessel {
        TKomponentenArt art;
        QString name;
        TSchrift schrift;
        TFarbe farbe;
        Qt::Alignment ausrichtung;
        bool umbruch;
        double breite;
        QString text;
        QStringList zeilen;
        QByteArray rtf;

        TSchluessel(const TKomponente& k, const QString& caption, double b)
            : art(k.art), name(k.name), schrift(k.schrift), farbe(k.farbe), ausrichtung(k.ausrichtung),
              umbruch(k.umbruch), breite(b), text(k.art == TKomponentenArt::Label ? caption : QString()),
              zeilen(k.art == TKomponentenArt::Memo ? k.zeilen : QStringList()),
              rtf(k.art == TKomponentenArt::RichText ? k.rtf : QByteArray())
        {
        }

        bool operator==(const TSchluessel& o) const
        {
            return art == o.art && breite == o.breite && farbe == o.farbe && ausrichtung == o.ausrichtung
                   && umbruch == o.umbruch && schrift.groesse == o.schrift.groesse && schrift.fett == o.schrift.fett
                   && schrift.kursiv == o.schrift.kursiv && schrift.unterstrichen == o.schrift.unterstrichen
                   && text == o.text && name == o.name && schrift.familie == o.schrift.familie && zeilen == o.zeilen
                   && rtf == o.rtf;
        }

        friend size_t qHash(const TSchluessel& s, size_t seed = 0)
        {
            return qHashMulti(seed, int(s.art), s.name, s.schrift.familie, s.schrift.groesse, s.schrift.fett,
                              s.schrift.kursiv, s.schrift.unterstrichen, s.farbe, int(s.ausrichtung), s.umbruch, s.breite,
                              s.text, s.zeilen, s.rtf);
        }
    };

    QHash<TSchluessel, TSatz> m_jung;
    QHash<TSchluessel, TSatz> m_alt;
};

std::shared_ptr<TSatzPuffer> erzeugeSatzPuffer()
{
    return std::make_shared<TSatzPuffer>();
}

namespace {

// One component laid out in its template rectangle; zuwachs is how much a
// stretching text grew beyond it.
struct TGesetzt {
    const TKomponente* k;
    QRectF rechteck;      // Punkte, within the band
    TBandInhalt inhalt;
    double zuwachs = 0;
    double versatz = 0;   // moved down by what grew above it
};

TGesetzt setzeKomponente(const TKomponente& k, int seite, TSatzPuffer* puffer)
{
    TGesetzt g{&k, QRectF(mmZuPunkte(k.rechteck.x()), mmZuPunkte(k.rechteck.y()), mmZuPunkte(k.rechteck.width()),
                          mmZuPunkte(k.rechteck.height())),
               {}};
    const QRectF& r = g.rechteck;
    TBandInhalt& inhalt = g.inhalt;
    switch (k.art) {
    case TKomponentenArt::Label:
    case TKomponentenArt::Memo:
    case TKomponentenArt::RichText: {
        QString caption = k.text;
        if (seite > 0) caption.replace(QLatin1String("{seite}"), QString::number(seite));
        TSatzPuffer::TSatz eigener;
        if (!puffer) eigener.hoehe = setzeText(k, caption, r.width(), eigener.laeufe);
        const TSatzPuffer::TSatz& satz = puffer ? puffer->satz(k, caption, r.width()) : eigener;
        std::vector<TTextLauf> laeufe = satz.laeufe;
        const double hoehe = satz.hoehe;
        // Memos and rich texts that do not grow show the lines that fit.
        const bool beschneiden = !k.dehnen && k.art != TKomponentenArt::Label;
        for (TTextLauf& l : laeufe) {
            if (beschneiden && l.rechteck.top() >= kLayoutToleranz && l.rechteck.bottom() > r.height() + kLayoutToleranz) continue;
            l.rechteck.translate(r.topLeft());
            l.grundlinie += r.top();
            l.kastenLinks += r.left();
            inhalt.texte.push_back(std::move(l));
        }
        if (k.dehnen) g.zuwachs = qMax(0.0, hoehe - r.height());
        break;
    }
    case TKomponentenArt::Bild:
        if (!k.bild.isNull()) inhalt.bilder.push_back({k.bild, r, k.name});
        break;
    case TKomponentenArt::Form: {
        TFormElement f;
        f.art = k.form;
        f.rechteck = r;
        f.rahmen = zuQColor(k.rahmenFarbe);
        f.rahmenBreite = mmZuPunkte(k.rahmenBreite);
        f.fuellung = zuQColor(k.fuellFarbe);
        f.komponente = k.name;
        inhalt.formen.push_back(f);
        break;
    }
    }
    return g;
}

bool nebeneinander(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() - kLayoutToleranz && b.left() < a.right() - kLayoutToleranz;
}

bool umschliesst(const QRectF& form, const QRectF& k)
{
    return form.adjusted(-kLayoutToleranz, -kLayoutToleranz, kLayoutToleranz, kLayoutToleranz).contains(k);
}

// What grows pushes down what lies below it (starting at or below its
// bottom, overlapping it side by side), and a shape drawn around components
// grows with them, keeping the room the template left below the lowest of
// them: stacked texts never overlap and frames keep their content.
void verschiebe(std::vector<TGesetzt>& teile)
{
    std::vector<TGesetzt*> vonOben;
    for (TGesetzt& t : teile) vonOben.push_back(&t);
    std::stable_sort(vonOben.begin(), vonOben.end(),
                     [](const TGesetzt* a, const TGesetzt* b) { return a->rechteck.top() < b->rechteck.top(); });
    for (TGesetzt* t : vonOben)
        for (const TGesetzt* oben : vonOben) {
            if (oben == t || oben->k->art == TKomponentenArt::Form) continue;
            if (oben->rechteck.bottom() <= t->rechteck.top() + kLayoutToleranz && nebeneinander(oben->rechteck, t->rechteck))
                t->versatz = qMax(t->versatz, oben->versatz + oben->zuwachs);
        }
    for (TGesetzt& form : teile) {
        if (form.k->art != TKomponentenArt::Form) continue;
        double vorher = -1, nachher = -1;  // the lowest bottom inside, before and after
        for (const TGesetzt& t : teile)
            if (&t != &form && t.k->art != TKomponentenArt::Form && umschliesst(form.rechteck, t.rechteck)) {
                vorher = qMax(vorher, t.rechteck.bottom());
                nachher = qMax(nachher, t.rechteck.bottom() + t.versatz + t.zuwachs);
            }
        if (vorher < 0) continue;
        const double unten = form.rechteck.bottom() + form.versatz;
        form.zuwachs = qMax(0.0, nachher + (form.rechteck.bottom() - vorher) - unten);
        for (TFormElement& f : form.inhalt.formen) f.rechteck.setHeight(f.rechteck.height() + form.zuwachs);
    }
}

}  // namespace

double belegteHoehe(const TBandInhalt& band)
{
    double unten = 0;
    for (const TFormElement& f : band.formen) unten = qMax(unten, f.rechteck.bottom());
    for (const TBildElement& b : band.bilder) unten = qMax(unten, b.rechteck.bottom());
    for (const TTextLauf& t : band.texte) unten = qMax(unten, t.rechteck.bottom());
    return unten;
}

TBandInhalt setzeBand(const TBand& band, int seite, TSatzPuffer* puffer)
{
    TBandInhalt inhalt;
    const double hoehe = mmZuPunkte(band.hoehe);
    std::vector<TGesetzt> teile;
    for (const TKomponente& k : band.komponenten)
        if (k.aktiv) teile.push_back(setzeKomponente(k, seite, puffer));
    verschiebe(teile);
    double unten = hoehe;
    for (TGesetzt& t : teile) {
        // The band grows by what moved its components' bottoms down, so the
        // room the template left below them stays; what lies in a frame is
        // counted by the frame, which kept its own room below it.
        bool imRahmen = false, dehntSich = t.k->dehnen;
        for (const TGesetzt& r : teile) {
            if (&r == &t || (r.k->art == TKomponentenArt::Form) == (t.k->art == TKomponentenArt::Form)) continue;
            if (t.k->art != TKomponentenArt::Form) imRahmen = imRahmen || umschliesst(r.rechteck, t.rechteck);
            else dehntSich = dehntSich || (r.k->dehnen && umschliesst(t.rechteck, r.rechteck));
        }
        if ((dehntSich || t.versatz + t.zuwachs > 0) && !imRahmen)
            unten = qMax(unten, qMax(hoehe, t.rechteck.bottom()) + t.versatz + t.zuwachs);
        for (TFormElement& f : t.inhalt.formen) {
            f.rechteck.translate(0, t.versatz);
            inhalt.formen.push_back(std::move(f));
        }
        for (TBildElement& b : t.inhalt.bilder) {
            b.rechteck.translate(0, t.versatz);
            inhalt.bilder.push_back(std::move(b));
        }
        for (TTextLauf& l : t.inhalt.texte) {
            l.rechteck.translate(0, t.versatz);
            l.grundlinie += t.versatz;
            inhalt.texte.push_back(std::move(l));
        }
    }
    inhalt.hoehe = band.dehnen ? qMax(hoehe, unten) : hoehe;
    return inhalt;
}

TBandInhalt teileBand(TBandInhalt& band, double oben)
{
    // A line that crosses the cut moves down whole, and with it the cut.
    double schnitt = oben;
    for (const TTextLauf& t : band.texte)
        if (t.rechteck.bottom() > oben + kLayoutToleranz) schnitt = qMin(schnitt, t.rechteck.top());
    schnitt = qMax(0.0, schnitt);
    TBandInhalt rest;
    rest.hoehe = qMax(0.0, band.hoehe - schnitt);
    auto teile = [schnitt](auto& liste, auto& restListe, bool ganz) {
        using Element = typename std::decay_t<decltype(liste)>::value_type;
        std::vector<Element> oberhalb;
        for (Element& e : liste) {
            const bool oben = ganz ? e.rechteck.bottom() <= schnitt + kLayoutToleranz : e.rechteck.top() < schnitt;
            if (oben) {
                if (e.rechteck.bottom() > schnitt) e.rechteck.setBottom(schnitt);
                oberhalb.push_back(std::move(e));
            } else {
                e.rechteck.translate(0, -schnitt);
                if constexpr (std::is_same_v<Element, TTextLauf>) e.grundlinie -= schnitt;
                restListe.push_back(std::move(e));
            }
        }
        liste = std::move(oberhalb);
    };
    teile(band.texte, rest.texte, true);
    teile(band.formen, rest.formen, false);
    teile(band.bilder, rest.bilder, false);
    band.hoehe = schnitt;
    return rest;
}

void legeAufSeite(const TBandInhalt& band, QPointF versatz, TSeite& seite)
{
    for (TFormElement f : band.formen) {
        f.rechteck.translate(versatz);
        seite.formen.push_back(std::move(f));
    }
    for (TBildElement b : band.bilder) {
        b.rechteck.translate(versatz);
        seite.bilder.push_back(std::move(b));
    }
    for (TTextLauf t : band.texte) {
        t.rechteck.translate(versatz);
        t.grundlinie += versatz.y();
        t.kastenLinks += versatz.x();
        seite.texte.push_back(std::move(t));
    }
}

void setzeSeitenzahl(std::vector<TSeite>& seiten)
{
    const QString anzahl = QString::number(seiten.size());
    for (TSeite& seite : seiten)
        for (TTextLauf& t : seite.texte) {
            if (t.kastenBreite <= 0 || !t.text.contains(QLatin1String("{seiten}"))) continue;
            t.text.replace(QLatin1String("{seiten}"), anzahl);
            const double breite = QFontMetricsF(t.schrift, messGeraet()).horizontalAdvance(t.text);
            t.rechteck.setLeft(t.kastenLinks + linksBei(t.ausrichtung, t.kastenBreite, breite));
            t.rechteck.setWidth(breite);
        }
}
