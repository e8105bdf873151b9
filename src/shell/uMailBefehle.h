#pragma once
// The main menu's two mail commands: the database and the invoice and
// dunning templates to someone (usually the maker's support), and an empty
// mail to the maker.
#include "uMail.h"

#include <QString>

// The maker's support address: main ini [Allgemein] HerstellerEMail, by
// default support@tarnisel.de.
QString herstellerEMail();

// The message with the database (the copy at that path), the invoice and
// dunning templates of the report folder (those that exist) and the main ini.
TMail datenMail(const QString& empfaenger, const QString& datenbankKopie);

// "Daten per EMail an ...": asks for the recipient and hands the message to
// the mail program. The database goes as a checked copy taken through the
// engine, so the open connection and every window on it stay as they are.
// False when nothing was handed over (no company e-mail, cancelled, copy or
// mail program failed; each but the cancel with its message).
bool sendeDatenPerMail();
