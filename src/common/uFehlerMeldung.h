#pragma once
// What a window does with the data (a save, a link, a deletion) runs through
// fuehreAusMitFehlerMeldung: an error it raises (the database engine's, a
// conversion's) is shown in an error box and false comes back, so the
// program goes on and what the user typed stays in the fields. An error
// that leaves an event's handler ends in the same box (TAnwendung,
// uAnwendung.h).
#include <QString>
#include <exception>
#include <functional>

class EFehler;

bool fuehreAusMitFehlerMeldung(const std::function<void()>& aktion);

// The application's error box: the error's message, then the messages of
// what failed after it (EFehler::folgeFehler).
void zeigeFehlerMeldung(const EFehler& fehler);

// The message of a raised error: an EFehler's own, else the text it carries.
QString fehlerText(const std::exception_ptr& fehler);
