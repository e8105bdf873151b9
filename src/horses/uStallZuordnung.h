#pragma once

class TDBase;
// The stable a horse stands in: one row of verbindstall per horse, mirrored
// on the horse (pferd.idStall and pferd.stall, the stable's name), so every
// path that links a horse to a stable — the horse window, the horse link
// dialog, the new-horse dialog, the quick entry — leaves the horse showing
// its stable, and a later save of the horse writes the same link again.

// Puts the horse into the stable (an existing link is changed, never
// doubled); stable 0 takes the horse out of its stable. One transaction.
void speichereStallZuordnung(TDBase& db, int pferdId, int stallId);
