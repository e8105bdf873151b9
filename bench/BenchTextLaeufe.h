/*
 * textLaeufe flattens the pages into one list of runs tagged with their page index; zeichneLaeufe
 * draws that list in order, opening a page when the index changes and setting the font only when
 * it differs from the last one set.
 */
#pragma once
// The baseline of the printing benchmarks: the text runs of a laid-out
// document, drawn straight onto a PDF with QPdfWriter and QPainter.
#include "uReportSeiten.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QString>

#include <vector>

struct TLauf {
    int seite;
    QFont schrift;
    QPointF punkt;
    QString text;
};

inline std::vector<TLauf> textLaeufe(const TReportDokument& dokument)
{
    std::vector<TLauf> laeufe;
    for (int s = 0; s < int(dokument.seiten.size()); ++s)
        for (const TTextLauf& l : dokument.seiten[size_t(s)].texte)
            laeufe.push_back({s, l.schrift, QPointF(l.rechteck.left(), l.grundlinie), l.text});
    return laeufe;
}

inline void zeichneLaeufe(const std::vector<TLauf>& laeufe, const QString& datei)
{
    QPdfWriter pdf(datei);
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter maler(&pdf);
    int seite = 0;
    QFont letzte;
    for (const TLauf& l : laeufe) {
        // A change of index adds one page however far it jumps, so runs must come in page order
        // and a page without runs adds no page.
        if (l.seite != seite) {
            pdf.newPage();
            seite = l.seite;
        }
        if (l.schrift != letzte) {
            maler.setFont(l.schrift);
            letzte = l.schrift;
        }
        maler.setPen(Qt::black);
        maler.drawText(l.punkt, l.text);
    }
}
