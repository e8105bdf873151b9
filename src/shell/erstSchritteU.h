#pragma once
// The rules of the first steps: the four step marks in the main ini, the
// database to begin with, and the side databases of Austria and Switzerland
// fetched from the download server.
//
// - "Leere Datenbank" never makes a shipped file the live database: a new
//   empty company database is created under a name of its own.
// - A side database is fetched to a temporary file in the data folder,
//   checked against the SHA-256 of the server's SHA256SUMS, opened read-only,
//   must pass PRAGMA integrity_check and hold its table; only when both files
//   of the country passed do they replace anything. A step is marked done
//   only when it succeeded.
#include "uAktualisierung.h"

#include <QMap>
#include <QString>

bool schrittErledigt(const QString& iniDatei, int schritt);
void markiereSchritt(const QString& iniDatei, int schritt);

// Creates a new empty company database in the folder under
// "tarnisel_firma.db3" (a number is added while that name is taken) and
// returns its name. Raises EFehler when it cannot be written.
QString legeLeereDatenbankAn(const QString& ordner);

// The two side databases of the country ("a" or "ch") into the folder.
// Empty on success, else the reason; nothing is replaced then.
QString ladeNebenDatenbanken(const TUpdateServer& server, const QString& land, const QString& zielOrdner);

// The SHA-256 (lower-case hex) of each file name of a sha256sum listing.
QMap<QString, QByteArray> leseSha256Liste(const QByteArray& liste);
