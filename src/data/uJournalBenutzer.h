#pragma once
// Which journal lines may change the users, their passwords and rights.
//
// Whoever holds one copy of the database holds the company key and can sign
// a journal, so a signature proves the company, not the line. A line of the
// table kennwort is therefore applied only in one of the forms this program
// journals, with values it could have written:
//   INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('<name>','<hash>',<rights>);
//   UPDATE kennwort SET nID=<n> WHERE rowid=%d;           (right after that INSERT)
//   UPDATE kennwort SET [Password]='<hash>',[rechte]=<rights> WHERE nID = <n>;  (either or both)
//   DELETE FROM kennwort WHERE nID=<n>;
// The hash is Argon2id with this program's parameters, the rights lie within
// nAlleRechte, a new user's name is 4 to 64 characters without control
// characters and held by no user yet, and the main account stays: no second
// row of that name, no deletion of its row, no second row with its id.
#include <QByteArray>
#include <QMultiMap>
#include <QString>

class TDBase;

class TBenutzerZeilen {
public:
    // Reads the users' ids and names (before the replay's authorizer is on).
    explicit TBenutzerZeilen(TDBase& db);

    enum class TArt {
        Fremd,   // none of the forms: the line must not touch kennwort at all
        Passt,   // one of the forms with allowed values
        Falsch,  // one of the forms, but with values the program never writes
    };
    // Checks the line and, when it fits, follows it in the known users.
    // grund gets why a line of one of the forms is refused.
    TArt pruefe(const QByteArray& zeile, QString* grund);

private:
    QMultiMap<qint64, QString> m_namen;  // nID -> Username
    QString m_neuerName;            // the INSERT before its id update
    bool m_insertOffen = false;
};

// Whether the value is a hash as kennwortHash makes it now.
bool istProgrammHash(const QString& wert);
