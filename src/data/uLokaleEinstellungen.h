#pragma once
// Settings that belong to this database copy on this computer only (the
// local table _lokaleinstellungen: key and text value): never journaled,
// refused by the replay, left out when copies are compared. They hold state
// that must survive a restart of the program but must never reach another
// computer through a journal: the login brake's failures per user, the marks
// of print runs whose COMMIT has happened.
#include <QString>
#include <QStringList>

class TDBase;

inline const QString sLokaleEinstellungenTabelle = QStringLiteral("_lokaleinstellungen");
// The read of one key's value (?1), also for a check made before a session opens.
inline constexpr const char* kLokaleEinstellungLesen = "SELECT wert FROM _lokaleinstellungen WHERE schluessel=?1;";

// The value of the key, vorgabe when it is not set.
QString leseLokaleEinstellung(TDBase& db, const QString& schluessel, const QString& vorgabe = {});
bool istLokaleEinstellungGesetzt(TDBase& db, const QString& schluessel);
// Sets or removes the key; in the caller's transaction when one is open,
// else on its own. Engine errors (a read-only file) are raised.
void schreibeLokaleEinstellung(TDBase& db, const QString& schluessel, const QString& wert);
void loescheLokaleEinstellung(TDBase& db, const QString& schluessel);
// The keys that begin with the prefix (case counts), in key order.
QStringList lokaleEinstellungsSchluessel(TDBase& db, const QString& praefix);
