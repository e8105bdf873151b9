#pragma once
// TVL_Menu: the program's own button bar. The main window shows it upright
// as its side menu (groups, the items of the chosen group in a second column,
// a top row of icon buttons and a search field); the list windows lay it
// across their top (commands, with on/off switches in the second level).
//
// The control knows nothing of what its entries mean: the owner fills the
// levels, and in its OnClick handler calls waehleAnMaus and dispatches on
// nL1, nL2 (or nTop). Everything is drawn into an off-screen buffer; a pointer
// move redraws only the entries whose hover state changed.
//
// An entry text either is the caption, or is split at ";" into parts:
//   "T;Caption" / "F;Caption"   a switch, on or off (drawn only across;
//                               green, or blue when its entry says so)
//   "Caption;colour;line 2"     the colour (decimal or "$00bbggrr") tints the
//                               group arrow, line 2 is shown below the caption
#include "uFarben.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QFont>
#include <QWidget>

#include <QComboBox>
class QTimer;

enum TVL_MenuDirection { mdHorizontal, mdVertical };
enum TVL_MenuMode { mmStd, mmMessage, mmSortier };

// What the control keeps with each entry text.
struct TVL_MenuObject {
    TFarbe farbe = 0;  // cell colour; 0 = the level's background
    int id = 0;        // the owner's id, compared with nL1 / nL2
    // 1 … 126 enabled with that icon, 127 enabled without icon, 0 a free
    // slot ("FREI", cannot be chosen), negative disabled (grey, no icon).
    int icon = 0;
    // A switch drawn blue rather than green: the one that makes a single
    // click open a row ("1-Klick"), told apart from the switches that
    // choose what a list shows whatever its caption reads in a language.
    bool schalterBlau = false;
};

struct TVL_MenuEintrag {
    QString text;
    TVL_MenuObject objekt;
};
using TVL_MenuListe = QList<TVL_MenuEintrag>;

class TVL_Menu : public QWidget {
    Q_OBJECT
public:
    explicit TVL_Menu(QWidget* parent = nullptr);
    ~TVL_Menu() override;

    // --- Properties the owner sets --------------------------------------
    TVL_MenuDirection Direction() const { return m_direction; }
    // Stores the direction, makes a new buffer and repaints the background.
    void SetDirection(TVL_MenuDirection richtung);
    TVL_MenuMode Mode = mmStd;
    QString sMessage;           // shown centred in mmMessage
    QString sHeader;            // not empty: a header strip is kept free
    bool bTopMenu = false;      // draw the top row (ListTop)
    bool bSuchfeld = false;     // draw the search field; keys edit SuchText
    QString SuchText;
    int nLevels = 2;            // above 1: group arrows and group marker
    int nComboBoxes = 0;        // above 0: the combo slot belongs to the control
    int nFixHeight = 0;         // kept for the owner
    bool bAllowChangeType = true;
    bool bSortReverse = false;

    // --- State the owner reads -------------------------------------------
    int nL1 = -1;               // selected id of the first level, -1 none
    int nL2 = -1;               // selected id of the second level, -1 none
    int nTop = -1;              // top-row index under the pointer, -1 none
    bool bEbene2Geklickt = false;
    bool bZweiteEbene = false;  // the second level is shown
    bool bUeberPfeil = false;   // the pointer is on the group arrow
    bool bSuchfeldAktiv = false;

    // The entries: level 0 List, 1 List2, 2 (and above) ListTop.
    const TVL_MenuListe& List() const { return m_listen[0]; }
    const TVL_MenuListe& List2() const { return m_listen[1]; }
    const TVL_MenuListe& ListTop() const { return m_listen[2]; }
    void SetList(const TVL_MenuListe& liste);
    void SetList2(const TVL_MenuListe& liste);
    void SetListTop(const TVL_MenuListe& liste);

    // Icons by index: coloured ones for hovered and top-row entries, grey
    // ones for the others. The owner adds the same icons to both lists.
    QList<QPixmap> imgFarbe;
    QList<QPixmap> imgGrau;
    // Adds the icon of that name (see uIcons.h) and its grey copy; a factor
    // above 1 gives a lighter grey.
    void ladeMenuIcon(const QString& name, double grauFaktor = 0.75);
    // Adds an icon and its grey copy read elsewhere.
    void fuegeMenuIconHinzu(const QImage& farbe, const QImage& grau);

    // The combo box shown over the cell of an entry whose caption contains
    // "\(cmb" (left edge and width of the cell). With nComboBoxes above 0 the
    // control repaints it with itself and deletes it with itself.
    void setzeComboBox(QComboBox* combo);
    QComboBox* comboBox() const { return m_combo; }

    // The icon of an enabled entry without icon; a disabled one is its negative.
    static constexpr int kOhneIcon = 127;

    // --- Operations -----------------------------------------------------
    void fuegeEintragHinzu(int ebene, const QString& text, TFarbe farbe, int id, int icon, bool schalterBlau = false);
    // The tooltip of the entry with that id on that level (2: the top row);
    // it stays when the level is filled anew.
    void setzeHinweis(int ebene, int id, const QString& text);
    // The tooltip shown at a point of the control; empty for none.
    QString hinweisBei(const QPoint& punkt);
    void leereEbene(int ebene);
    void aendereText(int ebene, int index, const QString& text);
    void aendereTextUndFarbe(int ebene, int index, TFarbe farbe, const QString& text);
    void setzeFarbe(int ebene, int index, TFarbe farbe);
    void erzeugePuffer();
    // The buffer anew after a change of size or levels, with its background;
    // a hidden bar leaves it to its first paint.
    void erneuerePuffer();
    void zeichneHintergrund();
    void zeigeZweiteEbene();
    void waehleAnMaus();
    void setzeMarkierungZurueck();
    static QString boolZuTF(bool wert);
    // Paints everything anew into the buffer at the next painting.
    void neuZeichnen();

    // --- Geometry, for owners and tests -----------------------------------
    int zellBreite(int ebene) const { return m_ebene[ebene].zellBreite; }
    int zellHoehe(int ebene) const { return m_ebene[ebene].zellHoehe; }
    int stufe(int ebene) const { return m_ebene[ebene].stufe; }
    int versatz() const { return m_versatz; }
    // The entry index of a level at a position along the button axis, -1
    // without a step; may lie beyond the last entry.
    int eintragBei(int ebene, int position) const;
    // The text shown as the entry's caption (after "FREI" and switches).
    QString angezeigteBeschriftung(int ebene, int index) const;
    // The width the caption of an entry takes as drawn (a horizontal bar's
    // caption on two lines when it needs them) and the room a caption of the
    // level has: more than that room is cut.
    int benoetigteBreite(int ebene, int index) const;
    int verfuegbareBreite(int ebene) const;
    // The font of a level's captions.
    QFont schriftDerEbene(int ebene) const;
    const QPixmap& puffer() const { return m_puffer; }

Q_SIGNALS:
    void OnClick();
    void OnKeyDown(QKeyEvent* ereignis);
    void OnMouseUp(QMouseEvent* ereignis);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    struct TEbene {
        int zellBreite = 0;
        int zellHoehe = 0;
        int stufe = 0;
        int hover = -1;        // during one pointer move
        int hoverAlt = -1;     // from the last pointer move
        QFont schrift;         // a horizontal level: smaller when a caption needs it
    };
    // The parts of an entry text and what follows from them.
    struct TTeile {
        QStringList teile;
        bool schalter = false;  // "T;" or "F;"
        bool an = false;
        QString beschriftung;
        QString zeile2;
        bool hatFarbe = false;   // part 1 names a colour
        QColor pfeilFarbe;
    };

    TVL_MenuListe& liste(int ebene);
    const TVL_MenuListe& liste(int ebene) const;
    TTeile zerlege(const QString& text) const;
    QColor ebenenHintergrund(int ebene) const;
    QPoint ursprung(int ebene) const;
    bool istAktiv(const TVL_MenuObject& objekt) const;

    void zeichneAlles();
    void zeichneEbene(int ebene);
    void zeichneEintrag(int ebene, int index, bool hover);
    void zeichneZelle(int ebene, int index);
    void zeichneSchalter(QPainter& p, int x, int y, int r, bool an, const QColor& farbe);
    void zeichnePfeil(QPainter& p, const QColor& farbe);
    void zeichneTopMenue();
    void zeichneTopZelle(int index, bool hover);
    int suchfeldOben() const;
    void zeichneSuchfeld();
    void zeichneSchreibmarke();
    void platziereComboBox(int ebene, int index);
    void zeigePuffer();

    TVL_MenuDirection m_direction = mdHorizontal;
    TVL_MenuListe m_listen[3];
    TEbene m_ebene[2];
    QPixmap m_puffer;
    bool m_nurPuffer = false;   // the next painting only shows the buffer
    bool m_ganzAusstehend = false;  // a full drawing is due (buffer made or wiped, neuZeichnen)
    int m_textHoehe = 0;        // height of "Ag"
    int m_versatz = 0;          // header strip, top row and search field
    int m_topEnde = 0;
    int m_nStufe = 0;
    int m_topAlt = -1;
    bool m_schreibmarkeGrau = false;
    QTimer* m_schreibmarke;
    QPointer<QComboBox> m_combo;
    QPoint m_maus;              // the last pointer position
    QPoint m_pfeil;             // group arrow of the entry drawn last
    QHash<QPair<int, int>, QString> m_hinweise;  // (level, id) -> tooltip
    bool m_gedrueckt = false;
};
