#pragma once
// The journal exchange over the server: each upload is an archive of its
// own in the WebDAV folder mob/transfer/ below the server address, named by
// the exchange name, the computer and the numbers of its lines; a download
// fetches the other computers' archives of this exchange that hold lines
// this database lacks and replays them. The server contract is at the top
// of uHttps.cpp; the rules for journals (signature, numbers, marks, the
// journal folder) are those of uTransfer.h.
//
// - An upload moves the local journal aside only after the server stored the
//   archive; a failed upload moves nothing.
// - A download replays only when every archive it needs arrived whole; the
//   local journal is never touched. Every accepted journal is kept in the
//   journal folder.
#include "uHttps.h"
#include "uTransferErgebnis.h"
#include "uTransferFragen.h"

#include <QString>
#include <optional>

class TDBase;

struct TServerZiel {
    QString adresse;        // the server address (https://…)
    QString austauschname;  // the exchange name of the settings
    THttpsZugang zugang;
};

// "journal_<exchange>_<computer>_<first>-<last>.zip"
QString journalArchivName(const QString& austauschname, const QString& rechner, qint64 erste, qint64 letzte);
struct TArchivAngaben {
    QString rechner;
    qint64 erste = 0;
    qint64 letzte = 0;
};
// What an archive name of this exchange names; none for a name of another
// exchange or no archive name at all.
std::optional<TArchivAngaben> leseJournalArchivName(const QString& name, const QString& austauschname);

// The signed copy of the local journal, zipped, to the server; then the
// journal moves aside. The result holds the messages to show; done when the
// journal left.
TTransferErgebnis journalHochladen(TDBase& db, const TServerZiel& ziel);
// The other computers' archives this database lacks, replayed in number
// order per computer. The result holds the messages to show; an unsigned one
// goes to the main account through fragen. Done when a journal was accepted.
TTransferErgebnis journalHerunterladen(TDBase& db, const TServerZiel& ziel, bool hauptkonto,
                                       TTransferFragen* fragen = nullptr);
