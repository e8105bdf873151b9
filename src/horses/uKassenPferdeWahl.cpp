/*
 * Holds one chooser in a function-local static; until setzeKassenPferdeWahl installs one,
 * waehleKassenPferde returns nothing.
 */
#include "uKassenPferdeWahl.h"

namespace {

TKassenPferdeWahl& wahl()
{
    static TKassenPferdeWahl w;
    return w;
}

}  // namespace

std::optional<QList<int>> waehleKassenPferde(qint64 kunde, const QList<int>& bisher, QWidget* eltern)
{
    return wahl() ? wahl()(kunde, bisher, eltern) : std::nullopt;
}

void setzeKassenPferdeWahl(TKassenPferdeWahl w)
{
    wahl() = std::move(w);
}
