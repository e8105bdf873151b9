/*
 * Shows the colour dialog unless a replacement chooser was set. The chooser lives in one
 * function-local static that both functions share.
 */
#include "uFarbWahl.h"

#include "uTranslate.h"

#include <QColorDialog>

namespace {

TFarbWahl& farbWahl()
{
    static TFarbWahl wahl;
    return wahl;
}

}  // namespace

QColor waehleFarbeDialog(const QColor& start, QWidget* eltern)
{
    if (farbWahl()) return farbWahl()(start, eltern);
    return QColorDialog::getColor(start, eltern, _("Farbe wählen"));
}

void setzeFarbWahl(TFarbWahl wahl)
{
    farbWahl() = std::move(wahl);
}
