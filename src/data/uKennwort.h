#pragma once
// Password hashes. A password is never stored: table kennwort keeps an
// Argon2id hash in the common text form
//     $argon2id$v=19$m=19456,t=2,p=1$<salt>$<hash>
// (salt and hash in base64 without padding), so the parameters travel with
// every hash and can be raised later without breaking older rows. Databases
// of earlier versions hold passwords in clear text; such a value is still
// compared (in constant time) and replaced by a hash at the first successful
// login.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The parameters of new hashes: 19 MiB of memory, 2 passes, 1 lane; one
// check takes a few tens of milliseconds.
struct TArgon2Parameter {
    quint32 speicherKiB = 19456;
    quint32 durchlaeufe = 2;
    quint32 bahnen = 1;
};

// A new hash of the password with a random salt of 16 bytes.
QString kennwortHash(const QString& kennwort);
// The same with the given salt (at least 8 bytes): only for the shipped
// databases, which must come out byte for byte the same on every build.
QString kennwortHash(const QString& kennwort, const QByteArray& salz);

// Whether the stored value is a hash of ours (anything else is a clear-text
// password of an earlier version).
bool istKennwortHash(const QString& gespeichert);

// Whether the typed password belongs to the stored value: a hash is
// recomputed with its own salt and parameters, a clear text compared. A
// damaged hash matches nothing.
bool kennwortPasst(const QString& gespeichert, const QString& eingabe);

// Reads the stored password of the user's first row in the database file
// (without a session, changing nothing) and begins kennwortPasst on it, all
// on a thread of its own. The next kennwortPasst call with that input takes
// the result if it is for the very value stored then, and computes afresh
// otherwise. The start uses it for the main account, whose check then runs
// while the main window is being built.
void beginneKennwortPruefung(const QString& datei, const QString& benutzer, const QString& eingabe);
