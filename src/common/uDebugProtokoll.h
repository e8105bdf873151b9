#pragma once
// Trace lines for support. While bDebug is on, every line is the time stamp
// followed by the step text (" Main: FormShow()..."); the lines of the start
// are collected until the debug window opens, then they go to the window.
// There is no log file.
#include <QString>
#include <QStringList>
#include <functional>

// Switches bDebug on when a debugger is attached or key b_debug_win of
// section Allgemein of the main ini (an empty path: sIniDatei) is 1.
void setzeDebugSchalter(const QString& iniPfad = {});

// Starts a fresh collection (the main window does so when it is created).
void beginneStartProtokoll();
// Adds a line while bDebug is on: to the open debug window, else to the
// collection; once the window has been closed, lines are dropped.
void debugZeile(const QString& text);
// Hands out the collected lines and ends the collection.
QStringList nimmStartProtokoll();

// Where lines go while the debug window is open; none when it closes.
using TDebugAusgabe = std::function<void(const QString&)>;
void setzeDebugAusgabe(TDebugAusgabe ausgabe);
