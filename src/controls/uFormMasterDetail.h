#pragma once
// TFormMasterDetail: the base of the list-and-detail windows (customers,
// horses, stables, staff, suppliers, phone book, orders, services, articles,
// groups, open items, cash book, bookkeeping). It is a work window
// (TArbeitsfenster: tab, placement, column widths, one instance) and adds
// what every such window shares:
//  - the two views: the list (nAnsicht 1) and the detail of one record
//    (nAnsicht 0); Enter or a click opens the detail, Esc goes back to the
//    list and, in the list, closes the window;
//  - typing in the list goes into the search field (1-9, letters, ä ö ü ß;
//    Backspace removes the last character); the letter buttons filter or
//    jump;
//  - the sort column and direction, kept in the ini (Sort-Feld, Sort-Dir),
//    offered by the sort combo and accepted only when the list offers that
//    column; the search condition and ORDER BY built from them with bound
//    values;
//  - the show-deactivated switch in the window's own ini key;
//  - the flags of the record shown: stored or new, being loaded, changed by
//    the user (a key typed into the detail, a choice in one of its combo
//    boxes, check boxes or radio buttons, a text field's text changed from
//    its context menu, by a drop or by a picker, each when it changed the
//    value; not the entry an editable box picks by itself when the focus
//    leaves it, see TBenutzerAuswahl);
//  - unsaved changes are never dropped without a word: leaving the record
//    (Esc, back to the list, another record, a new one, closing the window,
//    quitting the program) asks "Möchten Sie die Änderungen speichern?" with
//    Ja, Nein and Abbrechen (darfDatensatzVerlassen); Ja runs the window's
//    speichereAenderungen.
//
// A window derives from it, builds its controls, hands them over, and fills
// its list in fuelleListe():
//
//     class TfrmStall : public TFormMasterDetail {
//     public:
//         static constexpr const char* sTabWort = kFensterStaelle;
//         explicit TfrmStall(QWidget* parent = nullptr)
//             : TFormMasterDetail(parent, "frmStall", sTabWort, "name") {
//             ... pnlListe with editSuche, cmbSortier, btnSort, chkAlle, lstvStall; pnlDetail ...
//             lstvStall->setzeSpalten({{"Name", 150, Qt::AlignLeft, "name"}, {"ID", 0, Qt::AlignLeft, "id"}, …});
//             setzeHauptliste(lstvStall);
//             setzeAnsichten(pnlListe, pnlDetail);
//             setzeSuchfeld(editSuche);
//             setzeSortierung(cmbSortier, btnSort, spaltenVon("stall"));
//             layout->addWidget(erzeugeBuchstabenLeiste(chkAlle));
//             fuelleListe();
//         }
//     protected:
//         void fuelleListe() override {
//             QString sql = "SELECT * FROM stall WHERE (papierkorb = 0) AND (id <> 0)";
//             QVariantList werte;
//             haengeAn(sql, werte, suchBedingung());
//             lstvStall->lade(sql + sortierKlausel(), werte);
//             zeigeAnzahl(lstvStall->anzahl());
//         }
//         void ladeDetail(int id) override { ... fill the detail of stable id ... }
//     };
//
// The record windows open each other on a record by selecting it in the
// list (hauptliste()->waehleId(id)) and calling zeigeDetailAnsicht().
#include "uArbeitsfenster.h"
#include "uDB_Suche.h"
#include "uListenEinstellungen.h"
#include "uListenModell.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

class QKeyEvent;

class TFormMasterDetail : public TArbeitsfenster {
    Q_OBJECT
public:
    // standardSortFeld: the column the list is sorted by when the ini names
    // none or one the list does not offer ("name", "nr", "artikel.nr" …).
    TFormMasterDetail(QWidget* parent, const QString& formName, const char* tabWort,
                      const QString& standardSortFeld);
    ~TFormMasterDetail() override;

    // The state of the window (all public, as every window and its dialogs
    // read them).
    int bDatensatzVorhanden = 1;   // 1: the detail shows a stored record (save updates); 0: a new one
    int nDetailLaden = 0;          // 1 while the detail is filled; change handlers ignore edits then
    int bGeaendert = 0;            // the user typed in the detail since it was loaded
    QString sBuchstabenFilter;     // search text: "A", "Sch", "Mül" or the two letters "I**J"
    QString sSortFeld;             // the sort column, always one the list offers
    int nSortRichtung = 1;         // 1 ascending, 0 descending
    int bZeigeDeaktive = 0;        // deactivated records are listed too
    int bKlickErsteSpalte = 0;     // the last press on the list fell into its first column(s)
    int nAnsicht = 1;              // 1 list, 0 detail
    // Enter in the detail moves to the next control (the customers window
    // switches it off: there Enter does nothing in the detail).
    bool bEnterImDetailWeiter = true;
    // The jump box ("in allen Datensätzen navigieren") keeps its state in
    // the ini (Zeige_Alle); the stables window starts it unticked each time.
    bool bSpringenMerken = true;

    // The views. zeigeDetailAnsicht selects the first row when none is
    // selected and, with laden, loads the selected record (ladeDetail); the
    // detail opens in its first field. False, and the view stays, when the
    // list offers no record to load (empty, a separator or sum row chosen)
    // or the user chose to stay on the changed record shown.
    bool zeigeDetailAnsicht(bool laden = true);
    void zeigeListenAnsicht();

    // ---- Unsaved changes ----------------------------------------------------
    // Whether the detail holds changes not saved yet.
    virtual bool hatUngespeicherteAenderungen() const { return nAnsicht == 0 && bGeaendert != 0; }
    // Before the record shown is left: with unsaved changes the question
    // "Möchten Sie die Änderungen speichern?" (Ja, Nein, Abbrechen). Ja saves
    // (and stays when the save fails), Nein drops the changes. False when
    // the user stays on the record.
    bool darfDatensatzVerlassen();
    // Before a command that works on the stored record while the detail
    // stays on it (the boarding contract filled from it, a delivery booked
    // on it, a copy made of it, a new order that may be cancelled): asks as
    // darfDatensatzVerlassen does, and after Nein the detail shows the
    // stored record again, so that it shows what the command used and a
    // later "Speichern" has none of the dropped text to store. False when
    // the user stays with his changes.
    bool klaereAenderungenFuerBefehl();
    // Saves the detail for the question's Ja; false when nothing was saved
    // (the user was told why).
    virtual bool speichereAenderungen() { return true; }
    // Forgets the changes: the flag and the mark of the save entry.
    void verwirfAenderungen();
    // Marks the detail as changed by the user (not while it is being
    // loaded); the first mark colours the save entry.
    void setzeGeaendert();

    TListenAnsicht* hauptliste() const { return m_liste; }
    QWidget* detailTeil() const { return m_detailTeil; }
    QLineEdit* suchfeld() const { return m_suche; }
    QComboBox* sortierCombo() const { return m_sortCombo; }

    // The columns the list offers for sorting: its own columns, the entries
    // of its sort combo and the default.
    QStringList sortFelder() const;
    // The search on the sort column: the search text bound, its wildcards
    // escaped, upper and lower case alike (umlauts too).
    TSqlBedingung suchBedingung() const;
    // " ORDER BY <sort column> ASC|DESC".
    QString sortierKlausel() const;
    // Sets the sort column when the list offers it, else the default.
    void setzeSortFeld(const QString& feld);
    // Flips the show-deactivated switch and fills the list again.
    void schalteZeigeDeaktive();
    // Empties the search field without filling the list.
    void leereSuche();
    // A search text, or a list limited to one record's links, that hides the
    // record gives way to it: when the main list does not hold the record, a
    // limited list is filled whole, and if that still lacks it, the search is
    // emptied and the list filled anew. The other filters (status,
    // deactivated) stay.
    void gibSucheFreiFuer(int id);

    // The window caption "< n > Ställe angezeigt".
    void zeigeAnzahl(int anzahl);

    // The key rules of the list windows (also for tests): true when used.
    virtual bool tasteGedrueckt(QKeyEvent* taste);

protected:
    // ---- What the window hands over (in its constructor) -----------------
    // The main list: its widths are kept, a press in its first
    // `klickSpalten` columns makes a single click open the detail, a double
    // click always does, Enter in the list view too.
    void setzeHauptliste(TListenAnsicht* liste, int klickSpalten = 1);
    // The two panels; only one is visible.
    void setzeAnsichten(QWidget* listenTeil, QWidget* detailTeil);
    // The search field: changing it sets sBuchstabenFilter and fills the list.
    void setzeSuchfeld(QLineEdit* suche);
    // The sort combo (filled with the columns given, e.g. spaltenVon("stall"))
    // and the button that flips the direction; either may be missing. Chooses
    // the sort column read from the ini.
    void setzeSortierung(QComboBox* sortCombo, QAbstractButton* sortKnopf, const QStringList& sortSpalten = {});
    // The row of letter buttons ("123", "A" … "YZ", with "Sch" when asked);
    // with the jump box ticked they jump to the first matching row instead of
    // filtering. The box starts as the ini's Zeige_Alle says (unticked in a
    // window that does not keep it).
    QWidget* erzeugeBuchstabenLeiste(QCheckBox* springen = nullptr, bool mitSch = false);
    // The ini key (in the window's section) of the show-deactivated switch;
    // read now, written when the window closes.
    void setzeDeaktiveSchluessel(const QString& schluessel);

    // The next list build shows only the records linked to `verbundenMit`
    // (a horse's owners, a customer's horses). The build reads begrenzung()
    // into its query and then takes the limit with nimmBegrenzung(), so the
    // list after it is whole again.
    void begrenzeNaechsteListe(int verbundenMit) { m_begrenzung = verbundenMit; }
    int begrenzung() const { return m_begrenzung; }
    void nimmBegrenzung();

    // ---- What the window does itself --------------------------------------
    // Fills the list anew (search, sort, filter or the switch changed).
    virtual void fuelleListe() {}
    // After a fill: the list takes the focus while it is shown, except while
    // the window is built and when the search field caused the fill (the
    // user types on there, key by key).
    void gibListeDenFokus(QWidget* liste);
    // Fills the detail with the record; nDetailLaden is 1 meanwhile.
    virtual void ladeDetail(int id) { Q_UNUSED(id); }
    // Sets nDetailLaden and fills the detail (ladeDetail); nDetailLaden stays
    // 1 for the caller to end the load, unless the fill threw.
    void beginneLaden(int id);
    // The stored record the detail shows; 0 none.
    virtual int aktuelleId() const { return 0; }
    // After a switch of the view (side menu captions …).
    virtual void ansichtGewechselt() {}
    // The first change the user made in the detail (mark the save entry).
    virtual void geaendertMarkiert() {}
    // The changes were dropped (clear the mark of the save entry).
    virtual void aenderungenVerworfen() {}
    // The user picked a row (a click, a key released in the list, Enter):
    // the current record; -1 when none is selected.
    virtual void auswahlUebernommen(int id) { Q_UNUSED(id); }

    void speichereEinstellungen() override;
    // A window with unsaved changes closes only after the question.
    bool darfSchliessen() override { return darfDatensatzVerlassen(); }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    int m_begrenzung = 0;          // the next build: only records linked to this one
    bool m_fuelltFuerSuche = false;  // the fill running was caused by the search field
    bool m_listeBegrenzt = false;  // the list shown was built so
    void uebernimmAuswahl();
    // Answers the question about unsaved changes; with bleiben the detail
    // then shows the stored record again after Nein.
    bool klaereAenderungen(bool bleiben);
    // Fills the detail with the stored record id, as it was never changed.
    void ladeGespeichert(int id);
    // The row whose record the detail opens: the chosen one, else the
    // first; -1 when that is no record (an empty list, a separator or sum
    // row, id -1).
    int zeileZumOeffnen() const;
    // A visible field of the detail holds the focus.
    bool fokusImDetail() const;
    void buchstabeGeklickt(const QString& buchstaben);
    void zeigeSortRichtung();
    bool tippeInsSuchfeld(QKeyEvent* taste);

    QString m_standardSortFeld;
    QString m_sortFeldAusIni;
    int m_zeigeAlle = 0;
    bool m_schKnopf = false;  // the letter bar has a button "Sch": S leaves those names to it
    QString m_deaktiveSchluessel;
    int m_klickSpalten = 1;
    QPointer<TListenAnsicht> m_liste;
    QPointer<QWidget> m_listenTeil;
    QPointer<QWidget> m_detailTeil;
    QPointer<QLineEdit> m_suche;
    QPointer<QComboBox> m_sortCombo;
    QPointer<QAbstractButton> m_sortKnopf;
    QPointer<QCheckBox> m_springen;
};

// Quitting the program: one question for all windows whose records hold
// unsaved changes, naming them. Ja saves each (false, and the program keeps
// running, when one save fails), Nein drops them all, Abbrechen gives false.
bool klaereAenderungenVorDemBeenden(const QList<TFormMasterDetail*>& fenster);
