#pragma once
// The users of a company database (table kennwort) and the rules around
// them: who may log in with which password, who manages the users, and what
// a new user, a password change and a deletion must satisfy. No widgets.
//
// Passwords are stored only as hashes (uKennwort.h). Every account needs its
// row: there is no name that logs in without one. A database whose table is
// missing or empty gets the main account with an empty password, so it can
// be opened at all. The main account alone sees every user, creates and
// deletes users and sets rights; everyone else sees and changes only their
// own row, and changes their password only by giving the old one.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <future>
#include <optional>
#include <utility>

class TDBase;

struct TBenutzer {
    int nid = 0;
    QString name;
    quint16 rechte = 0;
};

// ---- Login ------------------------------------------------------------------

// Creates the table when it is missing and the main account (empty password,
// every right) when the table holds no user; true when it wrote. Not
// journaled: each copy of the database does this for itself.
bool sichereHauptkonto(TDBase& db);
// Whether it would write: the table is missing or holds no user.
bool brauchtHauptkonto(TDBase& db);

// The check of a login, begun at once and finished later: the user's rows
// are read when it is created, and the costly hash computation runs on a
// worker thread while the caller goes on with work that only reads.
class TAnmeldePruefung {
public:
    TAnmeldePruefung(TDBase& db, const QString& benutzer, const QString& kennwort);
    ~TAnmeldePruefung();
    TAnmeldePruefung(const TAnmeldePruefung&) = delete;
    TAnmeldePruefung& operator=(const TAnmeldePruefung&) = delete;

    // Waits for the computation: the nid of the user's row whose stored
    // password matches, 0 when there is none (no row, wrong password). A
    // matching clear-text password of an earlier version is replaced by its
    // hash.
    int ergebnis();

private:
    TDBase& m_db;
    QString m_kennwort;
    std::future<std::pair<int, bool>> m_rechnung;  // nid and whether it was clear text
};

// The same check at once.
int pruefeAnmeldung(TDBase& db, const QString& benutzer, const QString& kennwort);

// ---- Users dialog -------------------------------------------------------------

// Ordered by name: every user for the main account, else only the rows of
// the given name.
QList<TBenutzer> benutzerListe(TDBase& db, const QString& angemeldet);
std::optional<TBenutzer> ladeBenutzer(TDBase& db, int nid);
int anzahlBenutzer(TDBase& db);

// The message that refuses a name or a new password; empty when accepted.
// A name has 4 to 64 characters, no control characters and is not taken;
// a password is empty or has 8 to 14 characters, none of them a broken
// UTF-16 character (an unpaired surrogate).
QString pruefeBenutzerName(TDBase& db, const QString& name);
QString pruefeKennwortLaenge(const QString& kennwort);

// A new user (main account only) with the hash of the password (an empty
// password stays empty, whoever was selected before). Empty on success,
// else the message; nothing is written then.
QString legeBenutzerAn(TDBase& db, const QString& angemeldet, const QString& name, const QString& kennwort,
                       quint16 rechte, int* neueNid = nullptr);

// Saves the selected user as the logged-in one changed it. On their own row
// a password change (either field not empty) needs the old password, which
// is checked; the main account sets another user's password without it and
// keeps it when the new field is empty. Only the main account changes rights;
// anyone else keeps the stored mask. Empty on success, else the message.
QString aendereBenutzer(TDBase& db, const QString& angemeldet, int nid, const QString& altesKennwort,
                        const QString& neuesKennwort, quint16 rechte);

// Deletes the user (main account only; the main account itself never).
QString loescheBenutzer(TDBase& db, const QString& angemeldet, int nid);

// ---- Login switch ---------------------------------------------------------------

// Whether the start skips the login dialog (main ini Allgemein/login not 1).
bool loginAusgeblendet();
void speichereLoginAusgeblendet(bool ausblenden);
// The switch is offered to the main account while it is the only user: the
// start without the dialog logs in the main account, and only while its
// password is empty.
bool darfLoginAusblenden(TDBase& db, const QString& angemeldet);
