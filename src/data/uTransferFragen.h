#pragma once
// The questions a transfer meets in the middle of its work. The transfers
// (uTransfer.h, uServerTransfer.h, uSync.h) never open a dialog for them:
// they hand the question to the caller's TTransferFragen and go on with the
// answer. The commands and the sync wizard answer through the dialog service
// (src/exchange/ui, dialogTransferFragen); without one (nullptr) every
// question is answered "no", so nothing that needs a decision happens.
#include <QString>

struct TTransferFrage {
    enum class TArt {
        // A journal without the company's signature: the main account may
        // take it all the same (only the business data, only once).
        UnsigniertesJournal,
        // A database to load that holds another company key: loaded, the
        // changes it lacks stay only in the kept copy of the old database.
        FremdeDatenbank,
    } art;
    QString text;  // the whole question as the user reads it
};

class TTransferFragen {
public:
    virtual ~TTransferFragen() = default;
    // True: go on as the question proposes.
    virtual bool bestaetige(const TTransferFrage& frage) = 0;
};

// The answer to the question, "no" without anyone to ask.
inline bool bestaetigt(TTransferFragen* fragen, const TTransferFrage& frage)
{
    return fragen && fragen->bestaetige(frage);
}
