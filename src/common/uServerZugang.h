#pragma once
// Where the program finds the download and upload server: address, account,
// the exchange name of the journal exchange and a CA file, in section
// [Server] of the main ini; the account's password in a file of its own in
// the data folder that only the user may read (mode 0600). The password is
// never written to the database, a journal, the ini or a command line.
#include "uHttps.h"

#include <QString>

struct TServerEinstellungen {
    QString adresse;        // https://… (the folder mob/transfer/ lies below it)
    QString konto;
    QString austauschname;  // fixed when the exchange is set up
    QString caDatei;        // further trusted authorities (PEM); empty: none
    bool eingerichtet() const { return !adresse.isEmpty() && !austauschname.isEmpty(); }
};

TServerEinstellungen liesServerEinstellungen(const QString& iniDatei);
// Raises EFehler when the ini cannot be written.
void schreibeServerEinstellungen(const QString& iniDatei, const TServerEinstellungen& e);

// The password file: "server.kennwort" in the data folder.
QString serverKennwortDatei(const QString& datenPfad);
// Empty when there is none.
QString liesServerKennwort(const QString& datenPfad);
// Written under a temporary name created with mode 0600, then renamed; an
// empty password removes the file. Raises EFehler when it fails.
void schreibeServerKennwort(const QString& datenPfad, const QString& kennwort);

// What the HTTPS client needs for this server.
THttpsZugang serverZugang(const TServerEinstellungen& e, const QString& datenPfad);

// Why the settings cannot be used (empty: they can): an address that is no
// https address, an exchange name that is empty or would not fit in a file
// name.
QString pruefeServerEinstellungen(const TServerEinstellungen& e);
