#pragma once
// The choice among several banks of one bank code: a list of the banks, the
// question and the count, OK and Abbrechen. A double click or OK with a row
// selected takes that row.
#include "uFensterAbbau.h"

#include <QStringList>
#include <optional>

class QLabel;
class QListWidget;

class TfrmBankAuswahl : public TDialogFenster {
    Q_OBJECT
public:
    TfrmBankAuswahl(const QString& frage, const QString& anzahl, const QStringList& zeilen,
                    QWidget* parent = nullptr);

    // The chosen row; nothing until a choice is made.
    std::optional<int> auswahl() const { return m_auswahl; }

private:
    void uebernimm();

    QListWidget* m_lstBLZ;
    std::optional<int> m_auswahl;
};

// Installs the dialog as the chooser of the bank lookup (plzBlzU).
void installiereBankAuswahl();
