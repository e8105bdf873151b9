/*
 * Keeps the one installed cash entry dialog in a function-local static; until one is installed,
 * showing returns an empty, unsaved result.
 */
#include "uKassenEintragAufruf.h"

namespace {

TKassenEintragDialog& dialog()
{
    static TKassenEintragDialog d;
    return d;
}

}  // namespace

TKassenEintragErgebnis zeigeKassenEintragDialog(const TKassenEintragAufruf& aufruf, QWidget* eltern)
{
    return dialog() ? dialog()(aufruf, eltern) : TKassenEintragErgebnis{};
}

void setzeKassenEintragDialog(TKassenEintragDialog d)
{
    dialog() = std::move(d);
}
