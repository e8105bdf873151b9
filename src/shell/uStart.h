#pragma once
// The program's start, in this order: the computer identifier, the list row
// height, the data folder and the language of lang.ini, the single-instance
// lock, the program folder and the catalogue check, the ini and report
// names and the login switch, the translation, the version, the day and
// month names; then the login, the decimal separator and the main window.
#include <QString>
#include <functional>
#include <memory>

class TInstanzSperre;
class QWidget;

// The stored computer identifier: the raw one shifted in the program's own
// alphabet, formed the same way on every run of the same account.
QString bildeRechnerID();

// Only one instance per data folder: the lock stays held while the returned
// object lives; none when another instance runs, or when the lock file cannot
// be made or opened (the folder and the system's reason named); the message
// has been shown.
std::unique_ptr<TInstanzSperre> sichereEinzigeInstanz();

// Everything before the login; the lock is handed out in sperre. False when
// another instance runs, or when the data folder cannot be made or takes no
// lock: the message is shown, and no file but lang.ini has been read.
bool bereiteStartVor(std::unique_ptr<TInstanzSperre>& sperre);

// With key login 0: the ini's database settled and the main account's
// password check begun on a thread of its own, for meldeAn to take up.
void beginneAnmeldungOhneDialog();
// The login: with the dialog while key login of the main ini is 1, else the
// main account without it, falling back to the dialog (vorDemDialog runs
// just before it). False when the user cancelled (bStartAbbruch set): the
// start ends without the main window.
bool meldeAn(const std::function<void()>& vorDemDialog = {});

// The whole run up to the end of the main window's message loop; the exit
// code. nachAnzeige runs once the main window is shown with its session.
// With key login 0 the window is shown before the login, which follows its
// first paint.
int fuehreProgrammAus(const std::function<void(QWidget& hauptfenster)>& nachAnzeige = {});

// What the main window loads when it is created: the id base and counter
// source of this computer, the holidays of the working date's year and the
// lookup caches.
void ladeHauptfensterDaten();
