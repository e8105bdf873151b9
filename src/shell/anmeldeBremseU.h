#pragma once
// Password guessing at the login dialog is made slow: after each failed
// login the next try waits longer (the first wait one second, each further
// one twice as long, at most half a minute), and a successful login starts
// afresh. The dialog counts the failures of its session; besides, the
// database keeps per user the count of failed logins and the time of the
// last one in its local settings (never journaled), so that a restart of
// the program does not cut the wait short: a login that comes too soon is
// refused before its password is checked. Every wait counts from the try
// that caused it, not from the closing of its message: a box left open is
// time waited.
//
// Nothing is written into a database of an earlier version before the user
// agreed to its upgrade: while it is below the current version, its record
// lies in this computer's main ini instead (section "Anmeldefehler", one key
// per database path and user), where it survives a restart just as well.
#include "uUhr.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class TDBase;

class TAnmeldeBremse {
public:
    // grundzeitMs: the wait after the first failure; hoechstzeitMs: the longest wait.
    explicit TAnmeldeBremse(int grundzeitMs = 1000, int hoechstzeitMs = 30000);

    // A refused try, made at that moment (the click that asked for it).
    void fehlversuch(const QDateTime& am = jetzt());
    void erfolg();
    int fehlversuche() const { return m_fehlversuche; }
    // The wait before the next try, 0 before the first failure; at least the
    // wait the database asked for at the last login.
    int wartezeitMs() const;
    // The wait after that many failures.
    int wartezeitMs(int fehlversuche) const;
    // The wait the database's record asks for after the last login (0:
    // none), from now on: the login sets it when it reads or writes the record.
    void setzeGespeicherteWartezeit(int ms);
    // When the next try may come, on the program's clock: the wait of the
    // failures counted from the last of them, the database's from when the
    // login measured it; whichever ends later. Invalid: at once.
    QDateTime freiAb() const;

private:
    int m_grundzeitMs;
    int m_hoechstzeitMs;
    int m_fehlversuche = 0;
    QDateTime m_letzterFehlversuch;
    int m_gespeichertMs = 0;
    QDateTime m_gespeichertAb;
};

// The program's one brake, used by the login dialog (tests shorten its times).
TAnmeldeBremse& anmeldeBremse();

// ---- The record, per database and user -------------------------------------
// The database's local settings, or the main ini for a database of an
// earlier version.
struct TAnmeldeFehler {
    int anzahl = 0;
    QDateTime letzter;  // UTC
};
TAnmeldeFehler leseAnmeldeFehler(TDBase& db, const QString& benutzer);
// One more failure, now (the program's clock); the count afterwards. A
// database that cannot be written (read-only) keeps no record: 0.
int merkeAnmeldeFehler(TDBase& db, const QString& benutzer);
// A successful login forgets the user's failures; warAelter: the database
// was of an earlier version at this login, so those kept in the main ini
// before its upgrade go too.
void vergissAnmeldeFehler(TDBase& db, const QString& benutzer, bool warAelter);
// The time the user still has to wait before the next try, by the brake's
// times: 0 when the last failure lies long enough back.
int restWartezeitMs(TDBase& db, const QString& benutzer, const TAnmeldeBremse& bremse = anmeldeBremse());
