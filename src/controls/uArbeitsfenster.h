#pragma once
// The base of every work window (MDI child) of the program: the customers,
// horses, orders, catalogue and cash-book windows through TFormMasterDetail,
// and windows that are not master-detail (current-day view, notes, planner)
// directly. It keeps the work-window contract in one place:
//  - one instance, held in the window's program-wide QPointer and opened
//    through oeffneArbeitsfenster (a second call brings it to the front);
//  - its tab in the main window: added when opened, selected when the window
//    becomes active, removed when it closes;
//  - its placement (key Fenster of the section named after the window) and
//    the column widths of its lists (section "<window>.<list>") restored when
//    it is opened and saved when it closes, also when the main window shuts
//    down with it open;
//  - freed when closed; a window may refuse to close (darfSchliessen);
//  - silent while it is destroyed: once its own part is gone no field of it
//    reaches a handler (uFensterAbbau.h).
//
// A new window states only what is its own:
//
//     class TfrmNotizen : public TArbeitsfenster {
//     public:
//         static constexpr const char* sTabWort = kFensterNotizen;  // its key, uFensterSchluessel.h
//         explicit TfrmNotizen(QWidget* parent = nullptr)
//             : TArbeitsfenster(parent, "frmNotizen", sTabWort) {
//             ... build the controls, resize(skaliere(700), skaliere(500)) ...
//             merkeSpaltenbreiten(lstvNotizen);   // widths kept in the ini
//         }
//     };
//     QPointer<TfrmNotizen> frmNotizen;
//     ...
//     oeffneArbeitsfenster(frmNotizen);   // opens once, then brings it up
//
// The placement and widths are loaded by nachDemAufbau(), which the opener
// runs right after the constructor (and the first showing runs otherwise).
#include "uFensterRegister.h"
#include "uI.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractItemView;

class TArbeitsfenster : public QWidget {
    Q_OBJECT
public:
    // formName: the window's name (objectName, ini section), e.g. "frmStall";
    // tabWort: its key, the German tab caption (kFensterStaelle "Ställe").
    TArbeitsfenster(QWidget* parent, const QString& formName, const char* tabWort);
    ~TArbeitsfenster() override;

    // The German caption word and the translated tab caption.
    const QString& tabWort() const { return m_tabWort; }
    QString tabTitel() const;

    // Restores the placement and the widths of the noted lists, then lets the
    // last visible column of each fill its list; runs once.
    void nachDemAufbau();

    // Closes the window (its MDI frame with it); false when it refused.
    bool schliesseFenster();

    // 1 from construction until the window has been shown and the event loop
    // has run once: resizes and repaints of the set-up are not the user's.
    int bAufbau = 1;

protected:
    // A list whose column widths the ini keeps under "<window>.<list>".
    void merkeSpaltenbreiten(QAbstractItemView* liste);

    // Asked before closing (unsaved changes …); false keeps the window open.
    virtual bool darfSchliessen() { return true; }
    // Saves what the window keeps besides placement and widths (sort …).
    virtual void speichereEinstellungen() {}
    // Runs each time the window becomes the active one.
    virtual void fensterAktiviert() {}

    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void wirdAktiv();

    QString m_tabWort;
    QList<QPointer<QAbstractItemView>> m_listen;
    bool m_aufgebaut = false;
    bool m_geschlossen = false;
};

// Opens the window of class T once (T::sTabWort names its tab), or brings
// the open one to the front; none when the user lacks the right of its
// module (uFensterRegister.h), after the message.
template <class T>
T* oeffneArbeitsfenster(QPointer<T>& instanz)
{
    const QString titel = QString::fromUtf8(T::sTabWort);
    if (!darfFenster(titel)) return nullptr;
    return oeffneFenster(instanz, titel);
}
