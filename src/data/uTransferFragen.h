#pragma once
// The questions a transfer meets in the middle of its work. The transfers
// (uTransfer.h, uServerTransfer.h, uSync.h) never open a dialog for them:
// they hand the question to the caller's TTransferFragen and go on with the
// answer. The commands and the sync wizard answer through the dialog service
// (dialogTransferFragen, uTransferDialog.h); without one (nullptr) every
// question is answered "no", so nothing that needs a decision happens.
#include <QString>

class TTransferFragen {
public:
    virtual ~TTransferFragen() = default;
    // True: go on as the question (the whole text as the user reads it) proposes.
    virtual bool bestaetige(const QString& frage) = 0;
};

// The answer to the question, "no" without anyone to ask.
inline bool bestaetigt(TTransferFragen* fragen, const QString& frage)
{
    return fragen && fragen->bestaetige(frage);
}
