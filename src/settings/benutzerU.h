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
// worker thread while the caller goes on with work that only reads. The
// check itself writes nothing, so a database of an earlier version stays as
// it was until the user has agreed to its upgrade.
//
// A database whose user table is missing or empty lets in exactly the main
// account with an empty password: the row sichereHauptkonto would write.
class TAnmeldePruefung {
public:
    TAnmeldePruefung(TDBase& db, const QString& benutzer, const QString& kennwort);
    ~TAnmeldePruefung();
    TAnmeldePruefung(const TAnmeldePruefung&) = delete;
    TAnmeldePruefung& operator=(const TAnmeldePruefung&) = delete;

    // Waits for the computation: whether the user may log in.
    bool angenommen();

    // What an accepted login owes the database, written once it may be
    // changed (for one of an earlier version: after its upgrade), in a
    // transaction and not journaled, since each copy does this for itself:
    // the main account of a database without users, or the hash in place of
    // a clear-text password of an earlier version. Returns the nid of the
    // user's row (read afresh: the upgrade may have renumbered it).
    int speichere();

private:
    TDBase& m_db;
    QString m_benutzer;
    QString m_kennwort;
    bool m_ohneBenutzer = false;
    // The stored value the password matched; none when it matched nothing.
    std::future<std::optional<QString>> m_rechnung;
    std::optional<QString> m_treffer;
};

// The same check at once, with its writes: the nid of the user's row, 0 when
// the login is refused (no row, wrong password).
int pruefeAnmeldung(TDBase& db, const QString& benutzer, const QString& kennwort);

// ---- Users dialog -------------------------------------------------------------

// Ordered by name: every user for the main account, else only the rows of
// the given name.
QList<TBenutzer> benutzerListe(TDBase& db, const QString& angemeldet);
std::optional<TBenutzer> ladeBenutzer(TDBase& db, int nid);
int anzahlBenutzer(TDBase& db);

// The message that refuses a name or a new password; empty when accepted.
// A name, its blanks at either end taken off, has 4 to 64 characters, no
// control characters, and is not taken, nor is a name that differs from it
// only in blanks or case ("quosk ", "Quosk", "quo sk" beside "quosk");
// a password is empty or has 8 to 14 characters, none of them a broken
// UTF-16 character (an unpaired surrogate).
QString pruefeBenutzerName(TDBase& db, const QString& name);
QString pruefeKennwortLaenge(const QString& kennwort);

// A new user (main account only) under the name with its blanks at either end
// taken off, with the hash of the password (an empty password stays empty,
// whoever was selected before). Empty on success,
// else the message; nothing is written then.
QString legeBenutzerAn(TDBase& db, const QString& angemeldet, const QString& name, const QString& kennwort,
                       quint16 rechte, int* neueNid = nullptr);

// Saves the selected user as the logged-in one changed it. On their own row
// a password change (either field not empty) needs the old password, which
// is checked; the main account sets another user's password without it and
// keeps it when the new field is empty. Only the main account changes rights;
// anyone else keeps the stored mask. `rechte` are the ticked boxes,
// `gezeigteRechte` the mask the boxes showed: only the rights whose box
// differs from it are written, each over the mask the row holds now, so the
// other rights and the bits beyond the boxes keep their stored state.
// Empty on success, else the message.
QString aendereBenutzer(TDBase& db, const QString& angemeldet, int nid, const QString& altesKennwort,
                        const QString& neuesKennwort, quint16 rechte, quint16 gezeigteRechte);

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
