#include "uBildSkalierung.h"

#include "uFehler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

float boxFilter(float x)
{
    return (x > -0.5f && x <= 0.5f) ? 1.0f : 0.0f;
}

float triangleFilter(float x)
{
    x = std::fabs(x);
    return x < 1.0f ? 1.0f - x : 0.0f;
}

float hermiteFilter(float x)
{
    x = std::fabs(x);
    return x < 1.0f ? (2.0f * x - 3.0f) * x * x + 1.0f : 0.0f;
}

float bellFilter(float x)
{
    x = std::fabs(x);
    if (x < 0.5f)
        return 0.75f - x * x;
    if (x < 1.5f)
        return 0.5f * (x - 1.5f) * (x - 1.5f);
    return 0.0f;
}

float splineFilter(float x)
{
    x = std::fabs(x);
    if (x < 1.0f)
        return 0.5f * x * x * x - x * x + 2.0f / 3.0f;
    if (x < 2.0f) {
        const float t = 2.0f - x;
        return t * t * t / 6.0f;
    }
    return 0.0f;
}

namespace {

float sinc(float x)
{
    if (x == 0.0f)
        return 1.0f;
    const float px = x * std::numbers::pi_v<float>;
    return std::sin(px) / px;
}

}  // namespace

float lanczos3Filter(float x)
{
    return std::fabs(x) < 3.0f ? sinc(x) * sinc(x / 3.0f) : 0.0f;
}

float mitchellFilter(float x)
{
    // Mitchell-Netravali with B = C = 1/3.
    x = std::fabs(x);
    const float x2 = x * x;
    if (x < 1.0f)
        return (7.0f * x2 * x - 12.0f * x2 + 16.0f / 3.0f) / 6.0f;
    if (x < 2.0f)
        return (-7.0f / 3.0f * x2 * x + 12.0f * x2 - 20.0f * x + 32.0f / 3.0f) / 6.0f;
    return 0.0f;
}

const std::array<TFilter, 7> aFilterTabelle{{
    {"Box", boxFilter, 0.5f},
    {"Triangle", triangleFilter, 1.0f},
    {"Hermite", hermiteFilter, 1.0f},
    {"Bell", bellFilter, 1.5f},
    {"B-Spline", splineFilter, 2.0f},
    {"Lanczos3", lanczos3Filter, 3.0f},
    {"Mitchell", mitchellFilter, 2.0f},
}};

namespace {

struct TBeitrag {
    int index;
    float gewicht;
};
using TBeitraege = std::vector<std::vector<TBeitrag>>;

// Scale between the two sizes. The end pixels map onto each other; where
// that is undefined (one pixel on either side) the plain ratio is used.
float massstab(int quelle, int ziel)
{
    if (quelle == 1 || ziel == 1)
        return float(ziel) / float(quelle);
    return float(ziel - 1) / float(quelle - 1);
}

// An index outside the source is mirrored at the edge; a source too small
// for the filter's reach repeats its edge pixel instead of reading past it.
int gespiegelt(int j, int groesse)
{
    if (j < 0)
        j = -j;
    else if (j >= groesse)
        j = 2 * groesse - j - 1;
    return std::clamp(j, 0, groesse - 1);
}

// The sampled weights of a filter rarely add up to exactly 1 (a box filter
// when reducing by 3.1 catches three or four pixels), which would brighten
// or darken the picture in stripes; scaled to a sum of 1 a flat colour stays
// flat.
void normiere(std::vector<TBeitrag>& beitraege)
{
    float summe = 0.0f;
    for (const TBeitrag& b : beitraege)
        summe += b.gewicht;
    if (summe == 0.0f || summe == 1.0f)
        return;
    for (TBeitrag& b : beitraege)
        b.gewicht /= summe;
}

// For each target index the source indexes and weights that make it up.
TBeitraege beitraege(int quelle, int ziel, TFilterFunktion filter, float support)
{
    const float scale = massstab(quelle, ziel);
    const bool verkleinern = scale < 1.0f;
    const float breite = verkleinern ? support / scale : support;
    TBeitraege alle(ziel);
    for (int i = 0; i < ziel; ++i) {
        const float mitte = float(i) / scale;
        const int links = int(std::floor(mitte - breite));
        const int rechts = int(std::ceil(mitte + breite));
        for (int j = links; j <= rechts; ++j) {
            const float gewicht =
                verkleinern ? filter((mitte - float(j)) * scale) * scale : filter(mitte - float(j));
            if (gewicht != 0.0f)
                alle[i].push_back({gespiegelt(j, quelle), gewicht});
        }
        normiere(alle[i]);
    }
    return alle;
}

uchar kanal(float summe)
{
    if (summe > 255.0f)
        return 255;
    if (summe < 0.0f)
        return 0;
    return uchar(std::lround(summe));
}

// Each row of `quelle` filtered into `ziel`, which has the same height.
void filtereZeilen(const QImage& quelle, QImage& ziel, const TBeitraege& spalten)
{
    for (int y = 0; y < quelle.height(); ++y) {
        const uchar* von = quelle.constScanLine(y);
        uchar* nach = ziel.scanLine(y);
        for (int x = 0; x < ziel.width(); ++x) {
            float summe[3] = {0, 0, 0};
            for (const TBeitrag& b : spalten[x])
                for (int k = 0; k < 3; ++k)
                    summe[k] += von[b.index * 3 + k] * b.gewicht;
            for (int k = 0; k < 3; ++k)
                nach[x * 3 + k] = kanal(summe[k]);
        }
    }
}

// Each column of `quelle` filtered into `ziel`, which has the same width;
// whole rows are added at a time, which keeps the memory reads in order.
void filtereSpalten(const QImage& quelle, QImage& ziel, const TBeitraege& zeilen)
{
    const int werte = quelle.width() * 3;
    std::vector<float> summe(werte);
    for (int y = 0; y < ziel.height(); ++y) {
        std::fill(summe.begin(), summe.end(), 0.0f);
        for (const TBeitrag& b : zeilen[y]) {
            const uchar* von = quelle.constScanLine(b.index);
            for (int k = 0; k < werte; ++k)
                summe[k] += von[k] * b.gewicht;
        }
        uchar* nach = ziel.scanLine(y);
        for (int k = 0; k < werte; ++k)
            nach[k] = kanal(summe[k]);
    }
}

}  // namespace

void skaliereBitmap(const QImage& quelle, QImage& ziel, TFilterFunktion filter, float support)
{
    if (quelle.width() == 0 || quelle.height() == 0)
        throw EFehler(QStringLiteral("Source bitmap too small"));
    const QSize groesse = ziel.size();
    ziel = QImage(groesse, QImage::Format_RGB888);
    if (groesse.isEmpty())
        return;
    const QImage rgb = quelle.convertToFormat(QImage::Format_RGB888);
    QImage zwischen(groesse.width(), rgb.height(), QImage::Format_RGB888);
    filtereZeilen(rgb, zwischen, beitraege(rgb.width(), groesse.width(), filter, support));
    filtereSpalten(zwischen, ziel, beitraege(rgb.height(), groesse.height(), filter, support));
}
