#pragma once
// The picture viewer: one picture with its size and description, at its
// own size when it opens, fitted to the window whenever the window changes,
// or at its own size again, draggable, with paging through the opener's
// list of photos. The caption is the picture's full path; an opener that
// puts a picture in memory (setzeBild) leaves the caption empty.
#include "uFensterAbbau.h"

#include <QImage>
#include <QList>

class QLabel;
class QPushButton;
class TBildFlaeche;

struct TBildListenEintrag {
    QString datei;
    QString titel;
};

class Tfrm_anzeige_bild : public TDialogFenster {
    Q_OBJECT
public:
    explicit Tfrm_anzeige_bild(QWidget* parent = nullptr);

    // The opener's photo list and the entry shown first; empty: no paging.
    QList<TBildListenEintrag> BildListe;
    int nBildIndex = 0;

    void setzeBild(const QImage& bild);
    const QImage& bild() const { return m_bild; }
    QRect bildGeometrie() const;

    void btnOptimalClick();
    void btnOriginalClick();
    void btnZurueckClick() { blaettereNach(false); }
    void btnVorClick() { blaettereNach(true); }
    void btnVerzeichnisClick();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void ladeDatei(const QString& datei);
    void blaettereNach(bool vor);
    void passeFensterAn();
    void zeigeBeimOeffnen();

    QImage m_bild;
    QLabel* lblGroesse = nullptr;
    QLabel* lblName = nullptr;
    QPushButton* btnZurueck = nullptr;
    QPushButton* btnVor = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    TBildFlaeche* Image1 = nullptr;
    bool m_laedt = true;
};

// Shows the picture file modally; with a list, paging runs through it.
void zeigeBildAn(const QString& datei, QWidget* eltern = nullptr, const QList<TBildListenEintrag>& liste = {}, int index = 0);
