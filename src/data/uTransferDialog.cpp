/*
 * Answers transfer questions through frageJaNein and shows the messages of a transfer's outcome
 * through the dialog service, in their order and by their kind. The shown routine returns whether
 * the transfer succeeded.
 */
#include "uTransferDialog.h"

#include "uDialogDienst.h"

namespace {

class TDialogTransferFragen : public TTransferFragen {
public:
    bool bestaetige(const QString& frage) override { return frageJaNein(frage); }
};

}  // namespace

TTransferFragen& dialogTransferFragen()
{
    // This is a function-local static, so every caller gets the same object, created on the first
    // call.
    static TDialogTransferFragen fragen;
    return fragen;
}

bool zeigeTransferErgebnis(const TTransferErgebnis& ergebnis)
{
    for (const TTransferMeldung& m : ergebnis.meldungen) {
        switch (m.art) {
        case TTransferMeldung::TArt::Info: zeigeInfo(m.text); break;
        case TTransferMeldung::TArt::Warnung: zeigeWarnung(m.text); break;
        case TTransferMeldung::TArt::Fehler: zeigeFehler(m.text); break;
        }
    }
    return ergebnis.erfolgreich;
}
