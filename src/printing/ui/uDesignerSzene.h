#pragma once
// The designer's picture of a template: the page with its margins, the
// bands stacked from the top margin in their order, and the components drawn
// as the report layer lays them out and prints them. Scene units are the
// report's Punkte (1/1200 inch), so the report's drawing serves unchanged.
//
// The user moves a component by dragging it, resizes it at its lower right
// corner and changes a band's height at its lower edge; the scene reports
// each finished drag (positions snapped to half millimetres) and the window
// hands it to the template, after which the scene is built anew.
#include "uReportVorlage.h"

#include <QGraphicsScene>
#include <QHash>

class TDesignerSzene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit TDesignerSzene(QObject* eltern = nullptr);

    // Builds the scene for the template and selects the named component
    // (or, without one, the band at the index).
    void zeige(const TVorlage& vorlage, const QString& komponente, int band);

    // Top of the band in the scene (Punkte), and the band at a height: the
    // nearest one above or below when the point lies outside every band.
    double bandOben(int band) const;
    int bandBei(double y) const;
    // The page's content area starts here (left and top margin).
    QPointF ursprung() const { return m_ursprung; }
    QGraphicsItem* komponentenElement(const QString& name) const;
    QGraphicsItem* bandElement(int band) const;

    // Called by the items when a drag ends.
    void meldeKomponente(const QString& name, const QRectF& szenenRechteck);
    void meldeBandHoehe(int band, double hoehePunkte);

Q_SIGNALS:
    // A component was dragged or resized: its new rectangle in the scene.
    void komponenteGezogen(const QString& name, const QRectF& szenenRechteck);
    // A band's lower edge was dragged: its new height in millimetres.
    void bandhoeheGezogen(int band, double hoeheMm);

private:
    QPointF m_ursprung;
    std::vector<double> m_bandOben;  // per band, and the end of the last one
    QHash<QString, QGraphicsItem*> m_komponenten;  // lower-case name
    std::vector<QGraphicsItem*> m_baender;
};

// Snaps a length in millimetres to half millimetres, never below 0.
double rasterMm(double mm);
// The caption of a band kind in the designer ("Seitenkopf" …).
QString bandArtTitel(TBandArt art);
