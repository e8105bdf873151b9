#pragma once
// The record windows (horses, stables, suppliers, staff, services,
// articles, groups) share their command bar across the top:
// the first level (Detail/Gesamt, Speichern, NEU, Löschen, the two arrows,
// Drucken, Hilfe) and what it runs, the colour of the save entry while the
// record has unsaved changes, and moving to the previous or next record. A
// window adds its second level and says how it saves, starts, deletes and
// takes a record. Beside it the steps such windows share: the searched list
// panel, the name field, filling the list, saving, starting a new record and
// moving the current one into the recycle bin.
#include "uFeldAbgleich.h"
#include "uFormMasterDetail.h"

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;
class TBefehlsLeiste;

class TStammFenster : public TFormMasterDetail {
    Q_OBJECT
public:
    // Ids of the first level.
    enum TBefehl { mDetail = 1, mSpeichern, mNeu, mLoeschen, mZurueck, mVor, mDrucken, mHilfe };

    TBefehlsLeiste* befehle() const { return mnuBefehle; }

    // The previous or next row of the list; shown when the detail is open.
    void btnBackClick();
    void btnNextClick();

    // Selects the record in the list and shows its detail; a search text
    // that hides it is cleared first. "Datensatz nicht gefunden!" and false
    // when the list does not hold it even so.
    bool zeigeDatensatz(int id);

protected:
    TStammFenster(QWidget* parent, const QString& formName, const char* tabWort, int hilfeThema,
                  const QString& standardSortFeld = QStringLiteral("name"));

    // Saves the detail; false when nothing was saved (the user was told).
    virtual bool speichereDatensatz() = 0;
    bool speichereAenderungen() override { return speichereMitStand(); }
    // The record the detail shows; 0 none. Every record window names it.
    int aktuelleId() const override = 0;
    // Fills the detail with the stored record id (the window's part of
    // ladeDetail, which then notes the fields as shown).
    virtual void ladeDatensatz(int id) = 0;
    void ladeDetail(int id) final;

    // ---- Records changed elsewhere ------------------------------------------
    // The window shows rows of these tables (its own first, then those its
    // detail lists beside the record). When one of them is written from
    // elsewhere (a journal replayed, a bank booking, another window, the
    // planner), the list shows the rows anew and the detail the stored
    // record, with the fields the user changed since it was shown kept on
    // top; a save then writes those and never a value loaded before.
    void folgeGespeichertemStand(const QStringList& tabellen);
    // The fields as shown now are the record as stored (after loading and
    // after saving); called by ladeDetail and gespeichertAls.
    void merkeGezeigtenStand();
    // Called with merkeGezeigtenStand: a window keeps what its fields would
    // write now, so that its save writes only the columns the user changed
    // since (an unchanged save writes nothing, an empty field loaded from
    // NULL stays NULL).
    virtual void merkeGezeigteWerte() {}
    // Values the user changes in the detail that the window keeps beside
    // its controls (a button's caption, a colour), by a name of its own.
    virtual TFeldTexte weitereFelder() const { return {}; }
    virtual void zeigeWeitereFelder(const TFeldTexte& felder) { Q_UNUSED(felder); }
    // Fills the list anew with the query it was filled with last.
    virtual void ladeListeNeu();
    // "Speichern": the changes from elsewhere taken first, then the save.
    bool speichereMitStand();
    void aenderungenVerworfen() override;
    virtual void neuerDatensatz() = 0;
    virtual void loescheDatensatz() = 0;
    // The record of the list row the user picked (-1 none) is the current one.
    virtual void merkeAktuell(int id) = 0;
    // Empties the detail for a new record or when no record is left.
    virtual void leereDetail() {}
    // The second level of the bar, after every change of the view.
    virtual void baueZweiteEbene() {}
    virtual void zweiteEbeneGeklickt(int id) { Q_UNUSED(id); }
    // "Drucken": the print dialog in the window's context.
    virtual void drucke();

    // The customer the window is opened for: the record the user opens is
    // linked to m_waehlenFuerBesitzer, the new record saved to
    // m_neuFuerBesitzer; either closes the window. 0 when not.
    int m_waehlenFuerBesitzer = 0;
    int m_neuFuerBesitzer = 0;
    // Starts choosing for the customer: the bar shows the message in place
    // of its entries. With an empty list the user is told `keine` and the
    // window closes.
    void waehleFuerBesitzer(int besitzerId, const QString& meldung, const QString& keine, const QString& titel);

    // Runs a save that hands back what the user is to be told when it
    // wrote nothing; that text, or an error raised, is shown: false.
    bool speichereMitMeldung(const std::function<QString()>& speichern);
    // Closes the window once the handler that asks for it has returned.
    void schliesseDanach();

    // After the list was filled anew: in the list its selection is the
    // current record; under the detail the record being edited stays
    // current (`aktuell`) and is selected again when the list holds it.
    void listeGefuellt(int aktuell);
    // Fills the main list with the query. With einzelsatz the record id is
    // selected; when the search hides it (a new one) the search gives way.
    // Then the count in the caption, the current record as listeGefuellt
    // says, and the focus as gibListeDenFokus says.
    void fuelleHauptliste(const std::function<TSqlBedingung()>& abfrage, bool einzelsatz, int id, int aktuell);
    // "Speichern" under the detail: `speichern(id)` writes the fields over
    // the stored record id (the current one, `aktuell`) or, with 0, as a new
    // record, and hands back {id, fehler}: the record saved, or 0 and what
    // the user is told. The saved record becomes the current one. Its id; 0
    // when nothing was saved.
    template <class TSpeichern>
    int speichereDetail(int aktuell, TSpeichern speichern)
    {
        if (nAnsicht != 0)
            return 0;
        int id = 0;
        if (!speichereMitMeldung([&] {
                const auto gespeichert = speichern(bDatensatzVorhanden ? aktuell : 0);
                id = gespeichert.id;
                return gespeichert.fehler;
            }))
            return 0;
        merkeAktuell(id);
        return id;
    }
    // After a save of the record id and the list filled anew: it is the
    // current, stored and unchanged record.
    void gespeichertAls(int id);
    // "NEU": after the question about unsaved changes (false when the user
    // stays) the detail is shown empty, no row selected, no record current.
    bool beginneNeuenDatensatz();
    // "Löschen": asks whether the record id named `name` goes into the
    // recycle bin, lets `verschieben` write it (an error is shown and nothing
    // else happens), fills the list anew and goes on as zeigeNachDemEntfernen.
    // False when nothing was moved.
    bool verschiebeAktuellenInPapierkorb(int id, const QString& name, int zeileDanach,
                                         const std::function<void(int id, const QString& name)>& verschieben);
    // The record shown has left the list, filled anew (moved into the recycle
    // bin, deactivated while the deactivated are hidden): the record in row
    // `zeileDanach` (the last row when fewer are left) takes its place. When
    // none is left, no record is current and the detail is empty (what is
    // typed next is a new record); false then.
    bool zeigeNachDemEntfernen(int zeileDanach);
    // The second level of the bar: plain entries, their ids and captions.
    void setzeZweiteEbene(const QList<std::pair<int, QString>>& eintraege);

    // The list panel "pnlListe" of a searched list: above the list the
    // search field, the sort combo with its direction button and the box
    // "alle" (ticking it empties the search, typing a search unticks it),
    // below it the letter buttons.
    struct TSuchListe {
        QWidget* panel = nullptr;
        TListenAnsicht* liste = nullptr;
        QLineEdit* suche = nullptr;
        QComboBox* sortier = nullptr;
        QToolButton* richtung = nullptr;
        QCheckBox* alle = nullptr;
        QHBoxLayout* kopf = nullptr;  // the row above the list, for a window's own controls
    };
    TSuchListe baueSuchListe(const char* listenName);

    // The end of a window's constructor: the texts translated, the bar
    // built, the window in its size (unscaled), no record current and the
    // detail empty.
    void schliesseAufbauAb(int breite, int hoehe);
    // A named line edit of the detail, handed back in `edit` too.
    static QLineEdit* feld(QWidget* eltern, QLineEdit*& edit, const char* name);
    // The record's name: the label "lblName" and the field "editName", the
    // label marked as required while the field is empty.
    void baueNamensFeld(QWidget* eltern, QLabel*& label, QLineEdit*& edit);

    // The command bar above the list and detail panels; the list is the
    // main list, searched by the search field and sorted by the columns
    // given.
    void ordneAn(QWidget* pnlListe, QWidget* pnlDetail, TListenAnsicht* liste, QLineEdit* suche, QComboBox* sortier,
                 QAbstractButton* richtung, const QStringList& sortSpalten);
    // The same for a list of baueSuchListe; its sort controls are shown
    // only in German, as they name the German columns.
    void ordneAn(const TSuchListe& suchListe, QWidget* pnlDetail, const QStringList& sortSpalten);
    // The same for a list without search and sort.
    void ordneAn(QWidget* pnlListe, QWidget* pnlDetail, TListenAnsicht* liste);
    // Builds both levels for the present view.
    void baueMenue();
    void ansichtGewechselt() override;
    void geaendertMarkiert() override;
    void auswahlUebernommen(int id) override;

    TBefehlsLeiste* mnuBefehle = nullptr;

private:
    void befehlGeklickt(int ebene, int id);
    TFeldTexte liesFelder() const;
    void zeigeGespeichertenStand();
    // The detail shows the stored record with the user's changes on top,
    // when anything was written since it was shown.
    void holeGespeichertenStand();

    int m_hilfeThema;
    // The fields as shown after the last load or save, and the data
    // layer's count of writes then (for the list and for the detail).
    TFeldTexte m_angezeigt;
    quint64 m_standDetail = 0;
    quint64 m_standListe = 0;
    bool m_frischt = false;
};
