#pragma once
// TfrmLegende, "Legende": a small popup that explains marks, one line with
// its picture each. A line is HTML; a leading <IMG src="idx:N"> names the
// planner's item image N (uPlanerZeichnen.h).
#include "uFensterAbbau.h"

#include <QStringList>

class QListWidget;

class TfrmLegende : public TDialogFenster {
    Q_OBJECT
public:
    // At most ten lines; empty ones are left out.
    explicit TfrmLegende(const QStringList& zeilen, QWidget* parent = nullptr);

    QListWidget* lstLegende = nullptr;
};
