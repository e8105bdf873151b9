#pragma once
// The planner control: one day or the seven days of a week side by side,
// with the caption of the week, the day captions and the band of all-day
// items above a grid of time rows (nzeiteinheit minutes each, the working
// hours in the colour scheme's active colour). Appointments are blocks in
// the staff member's colour; a block can be clicked, double-clicked, moved
// to another time or day and made longer or shorter by its lower edge, and
// its links followed. Cells are selected by clicking and dragging; a due
// shoeing dragged from the side panel can be dropped on a cell.
//
// Keys: the arrows move the selected cell (Shift extends it), at the edge of
// the week or in the day view to the day before or after (blaettern);
// Ctrl+Left/Right move by a day or week, Page Up/Down scroll, Home goes to
// the start of the working day; Enter opens the selected block (or starts a
// new appointment at the cell), Delete asks to delete it, a letter starts an
// order with an appointment.
//
// Only the rows and blocks in view are drawn. What a move means is the
// window's business: aufVerschieben says whether it was taken (the block
// stays) or refused (the block goes back where it was).
#include "uPlanerZeichnen.h"

#include <QAbstractScrollArea>
#include <functional>
#include <vector>

class TPlanerKopfLeiste;

// The MIME type of a due shoeing dragged onto the planner; the data is its
// key ("beschlag;12").
inline constexpr const char* sFaelligMimeTyp = "application/x-tarnisel-faellig";

class TPlanerAnsicht : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPlanerAnsicht(QWidget* parent = nullptr);
    ~TPlanerAnsicht() override;

    // The caption bar ("Kalenderwoche …") and the shown days with their captions.
    void setzeTitel(const QString& titel);
    void setzeTage(const std::vector<double>& tage, const QStringList& titel);
    // The day drawn as the working date.
    void setzeHeute(double tag);
    // Row length, working hours and colours from the planner settings
    // (nzeiteinheit, naktivvon, naktivbis, nfarbe); the view keeps its
    // first visible time.
    void uebernimmEinstellungen();
    int einheit() const { return m_geometrie.einheit; }

    void setzeEintraege(std::vector<TPlanerEintrag> eintraege);
    void fuegeEintragHinzu(const TPlanerEintrag& eintrag);
    void entferneEintrag(int index);
    const std::vector<TPlanerEintrag>& eintraege() const { return m_eintraege; }
    // The selected block, -1 for none.
    int gewaehlterEintrag() const { return m_gewaehlt; }
    void waehleEintrag(int index);
    int kopfZeilen() const { return m_kopfZeilen; }

    // The selected cells: a position and the first and last slot.
    struct TAuswahl {
        int position = 0;
        int ersterSlot = 0;
        int letzterSlot = 0;
    };
    TAuswahl auswahl() const { return m_auswahl; }
    void setzeAuswahl(int position, int ersterSlot, int letzterSlot);

    int ersteSichtbareZeile() const;
    void setzeErsteSichtbareZeile(int zeile);
    // Scrolls so that the working day's start stands near the top.
    void zeigeArbeitsbeginn();

    // Where things are, in the viewport's coordinates (tests, the print).
    QRect eintragsRechteck(int index) const;
    QPoint zellenMitte(int position, int slot) const;
    QWidget* kopf() const;
    // The header item's rectangle in the header's coordinates.
    QRect kopfEintragsRechteck(int index) const;
    const TPlanerGeometrie& geometrie() const { return m_geometrie; }
    const std::vector<double>& tage() const { return m_tage; }
    const QStringList& tagesTitel() const { return m_tagesTitel; }
    const QString& titel() const { return m_titel; }

    // Draws the whole planner (caption, days, band, the rows from vonMinute
    // to bisMinute) into the rectangle of a page.
    void zeichneSeite(QPainter& p, const QRectF& seite, int vonMinute, int bisMinute) const;

    // Asked when a block was moved (groesse: only its end changed) to the
    // position and slots; false puts it back. Unset: every move is taken.
    std::function<bool(const TPlanerEintrag& eintrag, int position, int ersterSlot, int endSlot, bool groesse)>
        aufVerschieben;

Q_SIGNALS:
    void zelleGeklickt(int position, int slot);
    void zelleDoppelklick(int position, int slot);
    void eintragGeklickt(int index);
    void eintragDoppelklick(int index);
    void linkGeklickt(const QString& ziel);
    // The link under the mouse; empty when it left it.
    void linkUeber(const QString& ziel);
    // A right click on a block (index) or on the cells (-1).
    void kontextmenue(int index, const QPoint& global);
    void faelligAbgelegt(const QString& schluessel, int position, int slot);
    void blaettern(int richtung);
    void eingabeTaste();
    void loeschTaste();
    void zeichenGetippt(const QString& text);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dragLeaveEvent(QDragLeaveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    bool viewportEvent(QEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class TPlanerKopfLeiste;

    void ordneAn();
    // The block under a viewport point; -1 on none.
    int eintragBei(const QPoint& punkt) const;
    QRectF rasterRechteck(int index) const;  // grid coordinates
    double versatz() const;                  // grid y at the viewport's top
    int slotBei(const QPoint& punkt) const;
    void bewegeAuswahl(int dPosition, int dSlot, bool erweitern);
    void sorgeFuerSichtbarkeit(int slot);
    QString statusAnker(const QPoint& punkt) const;

    // A block being moved or sized with the mouse.
    struct TZug {
        int index = -1;
        bool groesse = false;
        bool aktiv = false;
        QPoint start;
        int griffMinuten = 0;      // from the block's begin to the grip
        TPlanerEintrag vorher;
        TPlanerEintrag jetzt;
    };

    TPlanerKopfLeiste* m_kopf = nullptr;
    TPlanerGeometrie m_geometrie;
    TPlanerFarben m_farben;
    QString m_titel;
    QStringList m_tagesTitel;
    std::vector<double> m_tage;
    double m_heute = 0;
    std::vector<TPlanerEintrag> m_eintraege;
    std::vector<TSpur> m_spuren;
    std::vector<int> m_kopfZeile;
    int m_kopfZeilen = 0;
    int m_gewaehlt = -1;
    TAuswahl m_auswahl;
    bool m_auswaehlen = false;
    int m_auswahlAnker = 0;     // the slot the mouse began the selection on
    TZug m_zug;
    int m_ablageSlot = -1;
    int m_ablagePosition = -1;
    QString m_anker;
    QString m_linkUnterMaus;
};
