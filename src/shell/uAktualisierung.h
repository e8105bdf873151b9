#pragma once
// The update check: the newest version of the running version line on the
// download server (<base>/v<major>.<minor>/version.txt), compared as version
// numbers, and the change notes between it and the installed version
// (Aenderungen.txt). The contract is at the top of uHttps.cpp.
//
// - The local copies in the data folder are removed before each check, so
//   a check without connection never compares the file of an earlier run.
// - A missing file (HTTP status 400 and above, or a page saying "not
//   found", "not exist" or "doesn't exist") means no version is known.
// - Nothing downloaded is ever started: a newer version is announced and the
//   user is led to its download page.
#include "uHttps.h"

#include <QString>

struct TUpdateServer {
    QString basis;  // the download base (https://…/); empty: none set up
    THttpsZugang zugang;
};

// From [Server] DownloadBasis and CADatei of the main ini.
TUpdateServer updateServer(const QString& iniDatei);

// "v8.8/" for "8.8.0.0".
QString versionsOrdner(const QString& version);

enum class TUpdateStand { Neuer, Aktuell, Aelter, NichtGefunden, KeineVerbindung, NichtEingerichtet };

struct TUpdatePruefung {
    TUpdateStand stand = TUpdateStand::KeineVerbindung;
    QString serverVersion;  // as the server wrote it, trimmed; "not found" when none is known
    QString antwort;        // the server's page for a missing file, or the reason of no connection
    QString notizen;        // the change notes of the versions newer than the installed one
    // Why a local copy in the data folder could not be written (empty: both
    // were); the check itself goes on from what it fetched. The caller tells
    // it: a check the user started in a box, the start's check on the error output.
    QString schreibFehler;
};

// Checks the server; the change notes are fetched only for a newer version
// and when mitNotizen is set.
TUpdatePruefung pruefeNeueVersion(const TUpdateServer& server, const QString& installiert, const QString& datenPfad,
                                  bool mitNotizen);

// The text of the notes from the heading of the newer version up to, not
// including, the heading of the installed one; empty when one is missing.
QString notizenZwischen(const QString& text, const QString& neu, const QString& installiert);
// Whether the server's answer is a page for a missing file.
bool istNichtGefunden(const QByteArray& antwort);
