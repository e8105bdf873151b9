#pragma once
// TAuftragListe, the list part of the orders window: the bar with month,
// year and their arrows, the date kind (T, D, Z), the search, the sort and
// the export, and the list of orders below it. It fills the list from the
// list's state (TAuftragListenStand) and the window's search and sort, read
// in windows of rows, with the sum rows below; it keeps the period, the
// date kind and the delayed search. The sort column, its direction and the
// search text stay those of the window (TFormMasterDetail), whose sort combo
// and letter keys set them too. The window hears of a row chosen and of the
// list filled anew through the signals.
#include "auftragFensterU.h"
#include "auftragListeU.h"
#include "uDruckAnfrage.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QTimer;
class TDBTable;
class TFormMasterDetail;
class TListenAnsicht;
class TPfeilPaar;

class TAuftragListe : public QWidget {
    Q_OBJECT
public:
    // The list reads its rows in windows of this many (TListenModell::setzeStueckweise).
    static constexpr int nListenFenster = 200;
    // What the list asks of its window while it runs.
    struct TFenster {
        std::function<QString()> titel;   // the list's title for the export
        std::function<bool()> brutto;      // amounts shown gross
        std::function<bool()> laedt;       // the window is being built or loads an order
    };
    // fenster: the window whose search and sort the list uses; stand: the
    // list's context, period, date kind and current order; einKlick: one row chosen at a time (one click opens the
    // detail); bilder: the state pictures of the rows.
    TAuftragListe(TFormMasterDetail& fenster, TAuftragListenStand& stand, bool einKlick, const QList<QIcon>& bilder, TFenster anbindung, QWidget* parent = nullptr);

    // Fills the list anew from the context, the period, the search and the
    // sort; the order selected before stays selected while it is listed.
    // Emits gefuellt.
    void fuelle();
    // The list's query as the list shows it: context, period, sort and search.
    TAuftragAbfrage listenAbfrage() const;
    // The window's sort column with its direction: "termin ASC".
    QString sortierung() const;
    // The rows chosen as the print list needs them (sum rows with id -1).
    std::vector<TAuftragsZeile> gewaehlteZeilen() const;
    // For the window's teardown, ahead of its other parts: the event filters
    // of waechter leave the list view and its viewport, the list view is
    // deleted and lstvAuftraege left null.
    void entferneListe(QObject* waechter);

    // ---- The period ----------------------------------------------------------------
    // Month and year as the boxes show them, the context ended, the list filled.
    void monatOderJahrGewaehlt();
    void waehleMonatUndJahr(TMonatsWahl wahl);
    void vorigerMonat();
    void naechsterMonat();
    // Shows month and year without filling the list.
    void zeigePeriode(int monat, int jahr);
    // The tool tips of the month arrows; emits periodeGezeigt.
    void setzeMonatsPfeile();
    // The year the box shows, as text ("2025"), and the captions of the
    // month arrows for the month it shows.
    QString jahrText() const;
    TMonatsPfeile monatsPfeilTexte() const;
    // The invoices of the working day, or back to the period before ("Rechn.heute").
    void rechnungenHeute();
    // The orders of the selected row's customer (or supplier).
    void alleVorgaengeDesKunden();

    // ---- The date kind -------------------------------------------------------------
    const QString& anzeigeDatum() const { return m_stand.anzeigeDatum; }
    // "T", "D" or "Z": shown on the button, the list filled by that date and
    // sorted by it.
    void setzeAnzeigeDatum(const QString& art);
    // The date kind on the button and checked in its menu.
    void zeigeAnzeigeDatum(const QString& art);

    // ---- The list's rows ----------------------------------------------------------
    // The selected order's id (-1 for none or a sum row) and row (-1 none).
    int gewaehlteId() const;
    int gewaehlteZeile() const;
    // The orders listed, without the sum rows; and every row, with them.
    int anzahlAuftraege() const;
    int anzahlZeilen() const;
    // The id of a row (-1 for a sum row).
    int idInZeile(int zeile) const;
    // True when the list holds the order, which is then the one selected.
    bool waehleId(int id);
    void waehleZeile(int zeile);
    // Whether a row is selected.
    bool hatAuswahl() const;
    // Every row selected (Ctrl+A).
    void waehleAlle();
    // The list has the keyboard focus, or gets it.
    bool hatFokus() const;
    void fokussiere();
    // One row chosen at a time (one click opens the detail), or several.
    void setzeEinKlick(bool einKlick);
    // The rows read anew by the query they were read with (a supplier
    // order's delivery changed one), with the separator and sum rows below.
    void ladeNeu();

    // ---- Handed over once ----------------------------------------------------------
    // What the window's base (TFormMasterDetail) looks after from its
    // constructor on: the list itself, the sort combo and the button of its
    // direction.
    struct TBasisTeile {
        TListenAnsicht* liste;
        QComboBox* sortierung;
        QToolButton* richtung;
    };
    TBasisTeile basisTeile() const;

Q_SIGNALS:
    // A row clicked: its id (-1 for none or a sum row).
    void zeileGewaehlt(int id);
    // The list was filled anew; anzahl: its rows without the sum rows.
    void gefuellt(int anzahl);
    // The period on the boxes changed (the side menu names the arrows after it).
    void periodeGezeigt();
    // The list's context menu.
    void alsPdfAusgeben(bool perEmail);

private:
    void setzeSpalten(const QList<QIcon>& bilder);
    QVariant zellFarbe(const TDBTable& zeile, int zeilenNr, int spalte, int rolle) const;
    void schreibeSummenZeilen();
    void editSucheChange();
    void Timer1Timer();
    void spalteGeklickt(int spalte);

    // The controls, objectName as the field name.
    TListenAnsicht* lstvAuftraege = nullptr;
    QComboBox* cmbMonat = nullptr;
    QComboBox* cmbJahr = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    QLineEdit* editSuche = nullptr;
    QToolButton* btnAnzeigeTyp = nullptr;
    TPfeilPaar* UpDown1 = nullptr;  // month back and forward
    QLabel* lblLoad = nullptr;
    QTimer* Timer1 = nullptr;  // the delayed search
    bool m_suchUhrLaeuftAb = false;  // Timer1's own call searches even for one character
    bool m_suchtGetipptes = false;   // the fill running searches what is typed: the focus stays

    TFormMasterDetail& m_fenster;
    TAuftragListenStand& m_stand;
    TFenster m_anbindung;
    QMenu* m_anzeigeMenue = nullptr;
    qint64 m_suchZeit = 0;  // ms of the clock (jetzt) when the search clock was last set
    int m_letzteSortierSpalte = 0;
    TMonatsWahl m_rechnungenHeuteVorher;
};
