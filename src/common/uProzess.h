#pragma once
// Starting programs and opening documents. Programs always get an argument
// list and never pass through a shell, so names and paths from data cannot
// turn into commands.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Starts the program with its arguments in the current folder and waits for
// its end, letting the event loop run every 50 ms. Returns the exit code, or
// -1 when it could not be started or crashed.
int starteUndWarte(const QString& programm, const QStringList& argumente);

// The same in the given folder (empty: the current one); a program that
// cannot be started is reported in a message box with the system's reason.
int oeffneUndWarte(const QString& programm, const QStringList& argumente, const QString& ordner);

// Starts the program with its arguments and waits at most wartezeitMs for
// its answer, letting the window repaint. True when it ended with exit code 0
// or still runs then (it took the job over and goes on by itself); false when
// it could not be started, failed or crashed.
bool starteUndPruefe(const QString& programm, const QStringList& argumente, int wartezeitMs);

// The former batch run: there is no batch file; the program runs with its
// argument list through oeffneUndWarte.
int fuehreBatchAus(const QString& programm, const QStringList& argumente, const QString& ordner);

// Opens an http(s), mailto, tel or skype link, or a file inside the data or program
// folder, with the desktop's default program; returns at once. Executables
// and desktop launchers are refused. False when refused or not opened.
bool oeffneDatei(const QString& dateiOderLink);
// A file the user picked himself in an open dialog, wherever it lies: opened
// with the desktop's default program like oeffneDatei; executables and
// desktop launchers are still refused. False when refused or not opened.
bool oeffneGewaehlteDatei(const QString& datei);
// Shows a folder inside the data or program folder in the file manager.
bool zeigeOrdner(const QString& ordner);
// Whether the desktop names a program for files of the MIME type
// ("application/pdf"); true when it cannot be asked.
bool hatProgrammFuer(const QString& mimeTyp);
// A PDF file just written: shown in the desktop's PDF viewer; when none
// opens, the user is told where the file lies and may open its folder.
void zeigePdf(const QString& datei);

// Hands an http(s), mailto, tel or skype link to the desktop; other schemes
// are refused.
bool oeffneLink(const QUrl& link);

// Whether oeffneDatei/zeigeOrdner would hand the target to the desktop.
bool darfOeffnen(const QString& dateiOderLink);

// Tests replace the desktop's opener; none brings it back.
void setzeUrlOeffner(std::function<bool(const QUrl&)> oeffner);
