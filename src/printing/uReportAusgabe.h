#pragma once
// Outputs of a laid-out report that need no window: drawing a page with a
// painter, PDF files and PNG pages. The printer and the preview are in ui/.
#include "uReport.h"
#include "uReportSeiten.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QPainter;

// Draws the page; the painter's coordinates must be Punkte (1/1200 inch).
// Fonts are scaled for the painter's device, so any resolution works.
void zeichneSeite(QPainter& maler, const TSeite& seite);

// Sets up a painter on its device for zeichneSeite: scale from Punkte to
// the device's pixels.
void richteMalerEin(QPainter& maler);

// The pages (all, or ersteSeite..letzteSeite inclusive) as the bytes of one
// PDF file; nullopt with the reason when there are no such pages.
std::optional<QByteArray> pdfDaten(const TReportDokument& dokument, QString* fehler = nullptr, int ersteSeite = 0,
                                   int letzteSeite = -1);
// Writes them as one PDF file; the file appears whole or not at all. False
// with the reason, which names the file.
bool schreibePdf(const TReportDokument& dokument, const QString& pfad, QString* fehler = nullptr,
                 int ersteSeite = 0, int letzteSeite = -1);

// One page as a picture with the given resolution, on white; a null picture
// when the page would need more than 30,000 pixels a side or 250 million in
// all (a damaged page size).
inline constexpr double kHoechstBildSeite = 30000;
inline constexpr double kHoechstBildPixel = 250e6;
QImage seiteAlsBild(const TSeite& seite, double dpi = 150);
// Every page as "<basis>_<n>.png" (n from 1); the files written, or empty
// with the reason on failure.
QStringList schreibePngSeiten(const TReportDokument& dokument, const QString& basis, double dpi = 150,
                              QString* fehler = nullptr);

// Lays the report out and writes it as PDF; the after-print event follows
// a written file. The document comes back for the archive.
bool druckeAlsPdf(TReport& report, TReportEreignisse& ereignisse, const QString& pfad,
                  TReportDokument* dokument = nullptr, QString* fehler = nullptr);
