#pragma once
// Why an import could not write a record, in words for the user. The
// engine's error carries the statement with the record's values (a
// customer's name, address, notes), which belongs in no message box: it goes
// to the debug log only. The user reads the column the engine refused, as
// the import calls it, where the engine names one ("UNIQUE constraint
// failed: besitzer.KundenNr"), else the engine's reason; an error of our own
// (no id left in this computer's range) and the journal's bound on a value
// (which names the field and the limit) keep their text.
#include <QString>
#include <functional>

class EFehler;

// spaltenText: the words for a column of the table written, as the import
// shows it to the user.
QString importFehlerGrund(const EFehler& fehler, const std::function<QString(const QString& spalte)>& spaltenText);
