#pragma once
// Every message box, question, input box and file dialog of the program goes
// through this service. Logic units use it without knowing about widgets; the
// program's start installs the widget implementation (uDialogDienstWidgets.h,
// common/ui), tests a scripted one.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

enum class TMeldungsArt { Information, Warnung, Fehler };
enum class TAntwort { Ja, Nein, Abbrechen };

class TDialogDienst {
public:
    virtual ~TDialogDienst() = default;

    virtual void meldung(TMeldungsArt art, const QString& text, const QString& titel) = 0;
    // Yes/No, or Yes/No/Cancel when mitAbbrechen is set.
    virtual TAntwort frage(const QString& text, const QString& titel, bool mitAbbrechen) = 0;
    // Free text, or one of the given items when auswahl is not empty;
    // nothing when the user cancels.
    virtual std::optional<QString> eingabe(const QString& titel, const QString& aufforderung,
                                           const QString& vorgabe, const QStringList& auswahl) = 0;
    // Empty text when cancelled.
    virtual QString dateiOeffnen(const QString& titel, const QString& ordner, const QString& filter) = 0;
    // The same, showing the filter entry of that index (in the ";;" list)
    // first; the index then holds the entry the user chose.
    virtual QString dateiOeffnenMitFilter(const QString& titel, const QString& ordner, const QString& filter,
                                          int& filterIndex)
    {
        (void)filterIndex;
        return dateiOeffnen(titel, ordner, filter);
    }
    virtual QString dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter) = 0;
    virtual QString ordnerWaehlen(const QString& titel, const QString& ordner) = 0;

    // A failure that no box can tell (nobody is there to read it, as after
    // the main window closed, or nobody asked for the work, as the start's
    // update check) goes to the program's error output; the program keeps
    // no log file.
    virtual void protokolliere(const QString& text);
};

TDialogDienst& dialoge();
// Installs another service (tests); none brings back the one the factory makes.
void setzeDialogDienst(std::unique_ptr<TDialogDienst> dienst);

// How the service is made when none is installed: the windows' library hands
// over the widget one. Without a factory (a tool that has no window) messages
// go to the error output and every question is declined.
using TDialogFabrik = std::unique_ptr<TDialogDienst> (*)();
void setzeDialogFabrik(TDialogFabrik fabrik);

// Shorthands for the common cases.
void zeigeInfo(const QString& text, const QString& titel = {});
void zeigeWarnung(const QString& text, const QString& titel = {});
void zeigeFehler(const QString& text, const QString& titel = {});
bool frageJaNein(const QString& text, const QString& titel = {});
