/*
 * Builds report fonts from a template's family via schriftErsatz, taking the substitute's family
 * and stretch. A size of zero or less becomes 10 points, and hinting is turned off. Also keeps one
 * shared 1×1 image whose resolution is kPunkteJeZoll, as the device text is measured on.
 */
#include "uReportSchrift.h"

#include "uReportSeiten.h"
#include "uSchriftErsatz.h"

#include <QImage>

QFont reportSchrift(const QString& familie, double punktGroesse, bool fett, bool kursiv, bool unterstrichen)
{
    const TSchriftErsatz e = schriftErsatz(familie);
    QFont f(e.familie);
    f.setPointSizeF(punktGroesse > 0 ? punktGroesse : 10);
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(unterstrichen);
    f.setStretch(e.breite);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont reportSchrift(const TSchrift& s)
{
    return reportSchrift(s.familie, s.groesse, s.fett, s.kursiv, s.unterstrichen);
}

QFont reportSchrift(const QFont& font)
{
    return reportSchrift(font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline());
}

QPaintDevice* messGeraet()
{
    // Built once on first call. Dots per metre are the inch resolution divided by 0.0254: 1200 /
    // 0.0254 ≈ 47244.09, which rounds to 47244.
    static QImage geraet = [] {
        QImage bild(1, 1, QImage::Format_ARGB32);
        const int proMeter = qRound(kPunkteJeZoll / 0.0254);
        bild.setDotsPerMeterX(proMeter);
        bild.setDotsPerMeterY(proMeter);
        return bild;
    }();
    return &geraet;
}
