#pragma once
// The laid-out report: pages of text runs, pictures and shapes in fixed
// positions. Every output (printer, PDF, PNG pages, preview, archive) draws
// from this one list, so they all show the same pages.
//
// Units: 1/1200 inch ("Punkte" below), the resolution the PDF is written
// at; a page of A4 is 9921 × 14031.
#include "uReportVorlage.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

inline constexpr double kPunkteJeZoll = 1200.0;
inline constexpr double mmZuPunkte(double mm) { return mm * kPunkteJeZoll / 25.4; }
inline constexpr double punkteZuMm(double punkte) { return punkte * 25.4 / kPunkteJeZoll; }

// One line (or the part of a line in one format) of text.
struct TTextLauf {
    QString text;
    QFont schrift;           // family, point size and style as drawn
    QColor farbe;
    QRectF rechteck;         // the run's box: left, line top, width, line height
    double grundlinie = 0;   // y of the baseline
    QString komponente;      // name of the component it came from
    // The box of a one-line label and its alignment, so that the run can be
    // placed again when the page count is filled in after the last page.
    double kastenLinks = 0;
    double kastenBreite = 0;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
};

struct TBildElement {
    QImage bild;
    QRectF rechteck;
    QString komponente;
};

struct TFormElement {
    TFormArt art = TFormArt::Rechteck;
    QRectF rechteck;
    QColor rahmen;           // invalid: no frame
    double rahmenBreite = 0; // Punkte
    QColor fuellung;         // invalid: not filled
    QString komponente;
};

struct TSeite {
    QSizeF groesse;          // Punkte
    std::vector<TFormElement> formen;  // drawn first
    std::vector<TBildElement> bilder;
    std::vector<TTextLauf> texte;      // drawn last

    // The texts of the page in drawing order, for tests and searches.
    QStringList alleTexte() const;
};

// One document of a run (one invoice, one dunning letter): its pages, as
// indexes into TReportDokument::seiten, both inclusive.
struct TBeleg {
    QString schluessel;      // the archive name the filler gave it ("4711_R")
    int ersteSeite = 0;
    int letzteSeite = 0;
};

struct TReportDokument {
    QString titel;
    std::vector<TSeite> seiten;
    std::vector<TBeleg> belege;
    bool abgebrochen = false;  // the run was stopped at the page limit

    // A document of the given pages only (an archived document).
    TReportDokument ausschnitt(int ersteSeite, int letzteSeite) const;
};
