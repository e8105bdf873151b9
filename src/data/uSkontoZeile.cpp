/*
 * Builds the display text of a payment condition from its days, amount and percent, and falls back
 * to the invoice text when neither amount nor percent is set.
 */
#include "uSkontoZeile.h"

#include "uGlobal.h"
#include "uTextFormat.h"
#include "uTranslate.h"

QString skontoZeile(int tage, double betrag, double prozent, const QString& rechtext)
{
    double wert = 0;
    QString format;
    // A nonzero amount wins over the percent; with both zero, wert stays 0.
    if (betrag != 0) {
        wert = betrag;
        format = QStringLiteral("%.2f ") + sWaehrungText;
    } else if (prozent != 0) {
        wert = prozent;
        format = QStringLiteral("%.1f %%");
    }
    if (tage == -1) {
        // Immediately without a discount is no "Skonto" at all.
        if (wert == 0)
            return _("sofort");
        return formatiere(_("sofort - %s Skonto"), {formatiere(format, {wert})});
    }
    if (wert == 0)
        return rechtext;
    // A negative value is a surcharge, shown negated: -3 percent at 30 days reads as a 3 percent
    // Aufschlag.
    if (wert > 0)
        return formatiere(_("bis %d Tage - %s Skonto"), {tage, formatiere(format, {wert})});
    return formatiere(_("größer %d Tage - %s Aufschlag"), {tage, formatiere(format, {-wert})});
}
