/*
 * Opens the colour choice through a replaceable chooser held in a function-local static, falls
 * back to QColorDialog when none is set, and reports only a colour that differs from the start.
 */
#include "uFarbWahl.h"

#include "uTranslate.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QPalette>

namespace {

TFarbWahl& farbWahl()
{
    static TFarbWahl wahl;
    return wahl;
}

}  // namespace

QColor waehleFarbeDialog(const QColor& gezeigt, QWidget* eltern)
{
    const QColor start = gezeigt.isValid() ? gezeigt : QGuiApplication::palette().color(QPalette::Button);
    const QColor farbe = farbWahl() ? farbWahl()(start, eltern) : QColorDialog::getColor(start, eltern, _("Farbe wählen"));
    // Only the RGB values are compared, so a change in alpha alone counts as no change.
    if (!farbe.isValid() || farbe.rgb() == start.rgb())
        return {};
    return farbe;
}

void setzeFarbWahl(TFarbWahl wahl)
{
    farbWahl() = std::move(wahl);
}
