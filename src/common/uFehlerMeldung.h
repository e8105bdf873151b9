#pragma once
// What a window does with the data (a save, a link, a deletion) runs through
// fuehreAusMitFehlerMeldung: an error it raises (the database engine's, a
// conversion's) is shown in an error box and false comes back, so the
// program goes on and what the user typed stays in the fields.
#include <functional>

bool fuehreAusMitFehlerMeldung(const std::function<void()>& aktion);
