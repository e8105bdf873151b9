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

class TDBase;

// The parameters of new hashes: 19 MiB of memory, 2 passes, 1 lane; one
// check takes a few tens of milliseconds.
struct TArgon2Parameter {
    quint32 speicherKiB = 19456;
    quint32 durchlaeufe = 2;
    quint32 bahnen = 1;
};

// The bounds of the parameters of a stored hash that is checked: at most
// 64 MiB of memory, 10 passes, 8 lanes and 256 MiB passes all together (some
// ten times the work of the defaults); salt 8 to 64 bytes, hash 16 to 64 bytes.
inline constexpr quint32 kHoechstSpeicherKiB = 65536;
inline constexpr quint32 kHoechstDurchlaeufe = 10;
inline constexpr quint32 kHoechstBahnen = 8;
inline constexpr quint64 kHoechstArbeitKiB = 262144;

// A new hash of the password with a random salt of 16 bytes; EFehler for a
// password that istGueltigesKennwort refuses.
QString kennwortHash(const QString& kennwort);
// The same with the given salt (at least 8 bytes): only for the shipped
// databases, which must come out byte for byte the same on every build.
QString kennwortHash(const QString& kennwort, const QByteArray& salz);

// Whether a password can be hashed: a text holding an unpaired surrogate
// (half of a character) would reach the hash as a replacement character, so
// that different inputs matched each other; it is refused.
bool istGueltigesKennwort(const QString& kennwort);

// Whether the stored value is a hash of ours (anything else is a clear-text
// password of an earlier version).
bool istKennwortHash(const QString& gespeichert);

// Whether the typed password belongs to the stored value: a hash is
// recomputed with its own salt and parameters, a clear text compared. A
// damaged hash, one whose parameters lie outside the bounds below (so that a
// planted hash cannot make the login wait for minutes or ask for gigabytes),
// and an input that is no valid password match nothing.
bool kennwortPasst(const QString& gespeichert, const QString& eingabe);

// Reads the stored password of the user's first row in the database file
// (without a session, changing nothing) and begins kennwortPasst on it, all
// on a thread of its own. The next kennwortPasst call with that input takes
// the result if it is for the very value stored then, and computes afresh
// otherwise. The start uses it for the main account, whose check then runs
// while the main window is being built.
void beginneKennwortPruefung(const QString& datei, const QString& benutzer, const QString& eingabe);
// Whether such a check has begun for this input and not been taken up yet.
bool istKennwortPruefungBegonnen(const QString& eingabe);

// The quiet start checks the main account's empty password at every start,
// and each Argon2id check costs some 20 ms. A stored hash once found to be the
// empty password's is noted in the database's local settings (never
// journaled, refused by the replay), and the check begun ahead for an empty
// input takes the note when that very hash is stored again instead of
// computing. Whoever could forge the note could as well replace the hash in
// the same file, and the empty password is no secret; a typed password is
// always computed. A read-only or busy file keeps no note.
void merkeLeeresKennwort(TDBase& db, const QString& gespeichert);
