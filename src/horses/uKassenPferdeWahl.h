#pragma once
// The horses of a cash entry that is not stored yet: the cash entry dialog
// asks here which horses the entry concerns, and stores their lines with the
// entry. The horses windows install the dialog at start
// (registrierePferdeFenster); until then nothing is chosen.
#include <QList>
#include <functional>
#include <optional>

class QWidget;

// kunde: the customer whose horses are offered; bisher: the horses chosen so
// far. The horses chosen, in order; none when the dialog was cancelled.
using TKassenPferdeWahl = std::function<std::optional<QList<int>>(qint64 kunde, const QList<int>& bisher, QWidget* eltern)>;

std::optional<QList<int>> waehleKassenPferde(qint64 kunde, const QList<int>& bisher, QWidget* eltern);
void setzeKassenPferdeWahl(TKassenPferdeWahl wahl);
