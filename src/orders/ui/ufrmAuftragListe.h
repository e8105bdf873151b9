#pragma once
// TAuftragListe, the list frame of the orders window: the bar with month,
// year and their arrows, the date kind (T, D, Z), the search, the sort and
// the export, and the list of orders below it. What the list shows and how
// the bar acts on it are the window's; the frame reports the choices of its
// menus.
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TListenAnsicht;
class TPfeilPaar;

class TAuftragListe : public QWidget {
    Q_OBJECT
public:
    // anzeigeDatum: the date kind shown first; einKlick: one row chosen at a
    // time (one click opens the detail); titel: the list's title for the
    // export.
    TAuftragListe(const QString& anzeigeDatum, bool einKlick, std::function<QString()> titel,
                  QWidget* parent = nullptr);

    // The date kind on the button and checked in its menu.
    void zeigeAnzeigeDatum(const QString& art);

    // ---- Controls (objectName as the field name) ---------------------------------
    TListenAnsicht* lstvAuftraege = nullptr;
    QComboBox* cmbMonat = nullptr;
    QComboBox* cmbJahr = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    QLineEdit* editSuche = nullptr;
    QToolButton* btnAnzeigeTyp = nullptr;
    TPfeilPaar* UpDown1 = nullptr;  // month back and forward
    QLabel* lblLoad = nullptr;

Q_SIGNALS:
    // "T", "D" or "Z" chosen in the date kind's menu.
    void anzeigeDatumGewaehlt(const QString& art);
    // The list's context menu.
    void alleVorgaengeDesKunden();
    void alsPdfAusgeben(bool perEmail);

private:
    QMenu* m_anzeigeMenue = nullptr;
};
