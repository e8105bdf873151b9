/*
 * Builds printable report documents for the planner: one landscape A4 page carrying a picture that
 * the view draws of itself, and a table of appointments and series appointments that runs over as
 * many landscape A4 pages as it needs. planerSeiten chooses the time range to print, renders the
 * view into an image and places it inside a 10 mm margin. listenSeiten lays out text runs and rule
 * lines row by row through shared lambdas. Before a row that would pass the bottom margin, it
 * opens a new page that repeats the title and column headers.
 */
#include "uPlanerDruck.h"

#include "uHtmlText.h"
#include "uPlanerAnsicht.h"
#include "uReportSchrift.h"
#include "uTranslate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double nDpi = 200;  // the planner picture's resolution on paper

QSizeF a4(bool quer)
{
    const QSizeF hoch(mmZuPunkte(210), mmZuPunkte(297));
    return quer ? hoch.transposed() : hoch;
}

// Text widths in Punkte, measured as every printed page is: not on the
// screen, whose resolution differs from one computer to the next.
double breiteInPunkten(const QFont& schrift, const QString& text)
{
    return QFontMetricsF(schrift, messGeraet()).horizontalAdvance(text);
}

// Returns the text unchanged when it fits; otherwise it drops characters from the end until text
// plus ellipsis fits, and if nothing fits the result is the ellipsis alone.
QString gekuerzt(const QFont& schrift, const QString& text, double breite)
{
    if (breiteInPunkten(schrift, text) <= breite)
        return text;
    QString t = text;
    while (!t.isEmpty() && breiteInPunkten(schrift, t + QStringLiteral("…")) > breite)
        t.chop(1);
    return t + QStringLiteral("…");
}

} // namespace

TReportDokument planerSeiten(const TPlanerAnsicht& planer)
{
    int von = aktivVonMinute();
    int bis = aktivBisMinute();
    // The printed range starts from the working hours and widens to take in every block in the
    // grid, so no timed appointment is cut off; items in the all-day band do not count.
    for (const TPlanerEintrag& e : planer.eintraege())
        if (!e.imKopf) {
            von = std::min(von, e.beginnMinute);
            bis = std::max(bis, e.endeMinute);
        }
    const int einheit = planer.einheit();
    // Rounds outward to whole rows, e.g. with einheit 15 a range 490–1000 becomes 480–1005; bis is
    // capped at 1440 so it never passes midnight.
    von = von / einheit * einheit;
    bis = std::min(1440, (bis + einheit - 1) / einheit * einheit);

    TSeite seite;
    seite.groesse = a4(true);
    const double rand = mmZuPunkte(10);
    const QRectF feld(rand, rand, seite.groesse.width() - 2 * rand, seite.groesse.height() - 2 * rand);
    // The pixel size is the field's size converted to inches and multiplied by nDpi.
    QImage bild(QSize(int(feld.width() / kPunkteJeZoll * nDpi), int(feld.height() / kPunkteJeZoll * nDpi)),
                QImage::Format_RGB32);
    // Laid out in screen pixels and scaled to the picture as a whole: the
    // fonts are measured as on the screen, so they scale with it.
    bild.setDotsPerMeterX(int(96 / 0.0254));
    bild.setDotsPerMeterY(int(96 / 0.0254));
    bild.fill(Qt::white);
    {
        // The painter lives in its own scope so that painting has ended before the image is stored
        // in the page.
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        planer.zeichneSeite(p, QRectF(QPointF(0, 0), QSizeF(bild.size())), von, bis);
    }
    // The picture is placed in feld, so it is scaled to the area inside the margins.
    seite.bilder.push_back({bild, feld, QStringLiteral("planer")});
    TReportDokument dokument;
    dokument.titel = _("Terminplaner");
    dokument.seiten.push_back(std::move(seite));
    return dokument;
}

TReportDokument listenSeiten(const QString& titel, const std::vector<TListenTermin>& termine,
                             const std::vector<TListenTermin>& serien)
{
    TReportDokument dokument;
    dokument.titel = titel;
    const QSizeF groesse = a4(true);
    const double rand = mmZuPunkte(12);
    // As every printed page: Arial's metric stand-in where it is missing.
    const QFont schrift = reportSchrift(QStringLiteral("Arial"), 8);
    QFont fett = schrift;
    fett.setBold(true);
    QFont gross = schrift;
    gross.setPointSizeF(12);
    gross.setBold(true);
    // Row height is the font size converted from typographic points to page units, with 1.45 line
    // spacing.
    const double zeile = schrift.pointSizeF() / 72.0 * kPunkteJeZoll * 1.45;
    const double breite = groesse.width() - 2 * rand;
    struct TSpalte {
        QString kopf;
        double anteil;
    };
    // The shares add up to 1.0 of the usable width; each cell's text gets its share minus 20,
    // leaving a gap before the next column.
    const std::vector<TSpalte> spalten = {{_("Betreff"), 0.26}, {QStringLiteral("Termin-Ort"), 0.14}, {_("Beginn"), 0.13},
                                          {_("Ende"), 0.13},    {_("Bemerkung"), 0.34}};
    // Stays null until the first neueSeite call; text and linie write through it, so they may only
    // run after a page exists.
    TSeite* seite = nullptr;
    double y = 0;
    const auto text = [&](const QString& t, const QFont& f, double x, double w, QColor farbe = Qt::black) {
        TTextLauf lauf;
        lauf.text = gekuerzt(f, t, w);
        lauf.schrift = f;
        lauf.farbe = farbe;
        lauf.rechteck = QRectF(x, y, w, zeile);
        lauf.grundlinie = y + zeile * 0.72;
        seite->texte.push_back(lauf);
    };
    const auto linie = [&](double dicke) {
        TFormElement l;
        l.art = TFormArt::LinieWaagrecht;
        l.rechteck = QRectF(rand, y, breite, 0);
        l.rahmen = QColor(0x80, 0x80, 0x80);
        l.rahmenBreite = dicke;
        seite->formen.push_back(l);
    };
    const auto neueSeite = [&] {
        dokument.seiten.push_back({});
        // Taken after the push_back, so it always points at the newest page.
        seite = &dokument.seiten.back();
        seite->groesse = groesse;
        y = rand;
        text(titel, gross, rand, breite);
        y += zeile * 1.8;
        double x = rand;
        for (const TSpalte& s : spalten) {
            text(s.kopf, fett, x, s.anteil * breite - 20);
            x += s.anteil * breite;
        }
        y += zeile;
        linie(4);
    };
    const auto gruppe = [&](const QString& name, const std::vector<TListenTermin>& zeilen, bool serie) {
        // A group heading moves to a new page when fewer than three rows remain below it, so it is
        // not left alone at the foot of a page; the first group always opens the first page.
        if (!seite || y + 3 * zeile > groesse.height() - rand)
            neueSeite();
        y += zeile * 0.4;
        text(name, fett, rand, breite);
        y += zeile;
        for (const TListenTermin& t : zeilen) {
            if (y + zeile > groesse.height() - rand)
                neueSeite();
            // For series rows the end column shows the series kind before the end.
            const QStringList werte = {htmlZuText(t.thema), t.ort, t.beginn, serie ? t.art + QLatin1Char(' ') + t.ende : t.ende,
                                       htmlZuZeile(t.bemerkung)};
            double x = rand;
            for (std::size_t i = 0; i < spalten.size(); ++i) {
                text(werte[int(i)].simplified(), schrift, x, spalten[i].anteil * breite - 20);
                x += spalten[i].anteil * breite;
            }
            y += zeile;
            linie(1);
        }
    };
    // Both groups are always written with their headings, even when their list is empty.
    gruppe(_("Termin"), termine, false);
    gruppe(_("Serientermin"), serien, true);
    return dokument;
}
