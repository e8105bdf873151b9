/*
 * Draws laid-out pages with a painter scaled to Punkte and turns them into PDF bytes, PDF files,
 * page pictures and PNG files. richteMalerEin sets the scale and zeichneSeite draws onto it;
 * pdfDaten and seiteAlsBild call the two in that order on their own device. Files go to disk whole
 * through schreibeDateiAtomar, and druckeAlsPdf lays a report out, writes it, then fires the
 * after-print event.
 */
#include "uReportAusgabe.h"

#include "uBild.h"
#include "uDateien.h"
#include "uDateiFehler.h"
#include "uTranslate.h"

#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

void richteMalerEin(QPainter& maler)
{
    // Device pixels per Punkt: with Punkte at 1/1200 inch, a 300 dpi device gives 300 / 1200 =
    // 0.25, so one inch of 1200 Punkte becomes 300 pixels.
    const double faktor = maler.device()->logicalDpiX() / kPunkteJeZoll;
    maler.scale(faktor, maler.device()->logicalDpiY() / kPunkteJeZoll);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
}

void zeichneSeite(QPainter& maler, const TSeite& seite)
{
    // A font's point size is resolved against the device; the painter is
    // scaled to Punkte, so the size is corrected back by the same factor.
    const double schriftFaktor = kPunkteJeZoll / maler.device()->logicalDpiY();
    // Shapes first, then pictures, then texts, so text is drawn on top of frames and fills.
    for (const TFormElement& f : seite.formen) {
        // An invalid colour means no frame or no fill, as in the archive format.
        maler.setPen(f.rahmen.isValid() ? QPen(f.rahmen, f.rahmenBreite) : QPen(Qt::NoPen));
        maler.setBrush(f.fuellung.isValid() ? QBrush(f.fuellung) : QBrush(Qt::NoBrush));
        switch (f.art) {
        case TFormArt::Rechteck: maler.drawRect(f.rechteck); break;
        case TFormArt::Ellipse: maler.drawEllipse(f.rechteck); break;
        // Lines run through the middle of their rectangle, so its height only places the line.
        case TFormArt::LinieWaagrecht:
            maler.drawLine(QPointF(f.rechteck.left(), f.rechteck.center().y()),
                           QPointF(f.rechteck.right(), f.rechteck.center().y()));
            break;
        case TFormArt::LinieSenkrecht:
            maler.drawLine(QPointF(f.rechteck.center().x(), f.rechteck.top()),
                           QPointF(f.rechteck.center().x(), f.rechteck.bottom()));
            break;
        }
    }
    for (const TBildElement& b : seite.bilder) maler.drawImage(b.rechteck, b.bild);
    QFont letzteSchrift;
    QColor letzteFarbe;
    bool erster = true;
    for (const TTextLauf& t : seite.texte) {
        // The font is set only when it changes. The unscaled font is kept for the comparison,
        // because the painter holds the corrected copy.
        if (erster || t.schrift != letzteSchrift) {
            QFont f = t.schrift;
            f.setPointSizeF(t.schrift.pointSizeF() * schriftFaktor);
            maler.setFont(f);
            letzteSchrift = t.schrift;
        }
        if (erster || t.farbe != letzteFarbe) {
            maler.setPen(t.farbe);
            letzteFarbe = t.farbe;
        }
        erster = false;
        // Text is placed by its left edge and its baseline, not by the top of its rectangle.
        maler.drawText(QPointF(t.rechteck.left(), t.grundlinie), t.text);
    }
}

std::optional<QByteArray> pdfDaten(const TReportDokument& dokument, QString* fehler, int ersteSeite, int letzteSeite)
{
    // A negative letzteSeite means up to the last page.
    const int letzte = letzteSeite < 0 ? int(dokument.seiten.size()) - 1 : letzteSeite;
    if (dokument.seiten.empty() || ersteSeite < 0 || ersteSeite > letzte || letzte >= int(dokument.seiten.size())) {
        if (fehler) *fehler = _("Keine Seiten zum Schreiben.");
        return std::nullopt;
    }
    QBuffer datei;
    datei.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&datei);
        // One PDF unit per Punkt, so page sizes and the painter's scale agree.
        pdf.setResolution(int(kPunkteJeZoll));
        pdf.setTitle(dokument.titel);
        pdf.setCreator(QStringLiteral("Tarnisel"));
        auto seitenFormat = [](const TSeite& s) {
            return QPageSize(QSizeF(punkteZuMm(s.groesse.width()), punkteZuMm(s.groesse.height())),
                             QPageSize::Millimeter);
        };
        // The first page's size must be set before the painter starts. Later pages change the size
        // only when it differs from the page before.
        pdf.setPageSize(seitenFormat(dokument.seiten[ersteSeite]));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter maler(&pdf);
        if (!maler.isActive()) {
            if (fehler) *fehler = _("Die PDF-Datei kann nicht geschrieben werden.");
            return std::nullopt;
        }
        for (int i = ersteSeite; i <= letzte; ++i) {
            if (i > ersteSeite) {
                if (dokument.seiten[i].groesse != dokument.seiten[i - 1].groesse)
                    pdf.setPageSize(seitenFormat(dokument.seiten[i]));
                pdf.newPage();
            }
            // save and restore keep the scale from richteMalerEin from building up page after
            // page.
            maler.save();
            richteMalerEin(maler);
            zeichneSeite(maler, dokument.seiten[i]);
            maler.restore();
        }
    }
    return datei.data();
}

bool schreibePdf(const TReportDokument& dokument, const QString& pfad, QString* fehler, int ersteSeite,
                 int letzteSeite)
{
    // Made in memory and written whole: a full disk then leaves no half file.
    const std::optional<QByteArray> daten = pdfDaten(dokument, fehler, ersteSeite, letzteSeite);
    if (!daten) return false;
    TSchreibFehler grund;
    if (schreibeDateiAtomar(pfad, *daten, &grund)) return true;
    if (fehler) *fehler = dateiFehlerText(dateiNichtGeschrieben(pfad), grund);
    return false;
}

QImage seiteAlsBild(const TSeite& seite, double dpi)
{
    // Punkte to pixels: 9600 Punkte (8 inches) at 150 dpi give 9600 × 150 / 1200 = 1200 pixels.
    const double breite = seite.groesse.width() * dpi / kPunkteJeZoll;
    const double hoehe = seite.groesse.height() * dpi / kPunkteJeZoll;
    const auto seiteGut = [](double pixel) { return std::isfinite(pixel) && pixel >= 1 && pixel <= kHoechstBildSeite; };
    // Non-finite or tiny sizes are turned down here, as are sizes above either limit, before any
    // memory is asked for.
    if (!seiteGut(breite) || !seiteGut(hoehe) || breite * hoehe > kHoechstBildPixel) return {};
    const QSize groesse(qRound(breite), qRound(hoehe));
    QImage bild(groesse, QImage::Format_RGB32);
    if (bild.isNull()) return {};
    // Dots per metre for the picture's metadata: 150 dpi / 0.0254 ≈ 5906.
    const int proMeter = qRound(dpi / 0.0254);
    bild.setDotsPerMeterX(proMeter);
    bild.setDotsPerMeterY(proMeter);
    // An RGB32 picture starts uninitialised, so it is filled white before drawing.
    bild.fill(Qt::white);
    QPainter maler(&bild);
    richteMalerEin(maler);
    zeichneSeite(maler, seite);
    return bild;
}

QStringList schreibePngSeiten(const TReportDokument& dokument, const QString& basis, double dpi, QString* fehler)
{
    QStringList dateien;
    for (int i = 0; i < int(dokument.seiten.size()); ++i) {
        // Pages are numbered from 1, for example "<basis>_1.png".
        const QString pfad = QStringLiteral("%1_%2.png").arg(basis, QString::number(i + 1));
        const QImage bild = seiteAlsBild(dokument.seiten[i], dpi);
        if (bild.isNull()) {
            if (fehler) *fehler = _("Die Seite %1 ist zu groß für ein Bild.").arg(i + 1);
            return {};
        }
        const QByteArray png = bildDaten(bild, "PNG");
        TSchreibFehler grund;
        if (png.isEmpty() || !schreibeDateiAtomar(pfad, png, &grund)) {
            if (fehler)
                *fehler = dateiFehlerText(
                    dateiNichtGeschrieben(pfad), grund);
            return {};
        }
        dateien.append(pfad);
    }
    return dateien;
}

bool druckeAlsPdf(TReport& report, TReportEreignisse& ereignisse, const QString& pfad, TReportDokument* dokument,
                  QString* fehler)
{
    // The after-print event follows only a written file, and the document is handed back only on
    // success.
    TReportDokument d = report.erzeuge(ereignisse);
    if (!schreibePdf(d, pfad, fehler)) return false;
    ereignisse.nachDruck(report);
    if (dokument) *dokument = std::move(d);
    return true;
}
