// The journal reader and its replay: a journal from another computer read
// (header, numbered lines, lines an earlier version wrote over several
// lines, Windows-1252 lines, the signature line) and replayed under the
// authorizer into the company database made once. The first byte chooses
// the options (marks, signature, the main account's override, own lines);
// every replay is rolled back afterwards.
#include "FuzzDatenbank.h"
#include "uJournalMarken.h"

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) return 0;
    const std::uint8_t wahl = daten[0];
    TDBase& db = fuzzDatenbank();
    const QString datei = fuzzDatei(QStringLiteral("fremd.sql"), bytes(daten + 1, groesse - 1));
    TJournalOptionen o;
    o.still = true;
    o.marken = wahl & 1;
    o.signatur = wahl & 2;
    o.ohneSignatur = wahl & 4;
    o.eigeneZeilen = wahl & 8;
    TTransaktion umschlag(db);
    try {
        TJournalAbgleich e;
        uebernehmeJournal(db, datei, o, &e);
        journalErgebnisText(e);
    } catch (const EFehler&) {
        // A journal the engine or the checks refuse is an error the user sees.
    }
    umschlag.verwerfe();
    return 0;
}
