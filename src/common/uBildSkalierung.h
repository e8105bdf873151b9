#pragma once
// Resizing a picture with a chosen filter in two separable passes (rows,
// then columns). The login dialog fits its logo with "Hermite" and 1.0.
#include <QImage>
#include <array>

// Filter value at distance x (in source pixels); 0 outside the support.
using TFilterFunktion = float (*)(float x);

float boxFilter(float x);
float triangleFilter(float x);
float hermiteFilter(float x);
float bellFilter(float x);
float splineFilter(float x);
float lanczos3Filter(float x);
float mitchellFilter(float x);

struct TFilter {
    const char* name;
    TFilterFunktion filter;
    float support;
};
// "Box", "Triangle", "Hermite", "Bell", "B-Spline", "Lanczos3", "Mitchell".
extern const std::array<TFilter, 7> aFilterTabelle;

// Resizes `quelle` into the current size of `ziel`; the result has 24 bits
// per pixel. A source of width or height 0 raises EFehler "Source bitmap too
// small". A target of width or height 0 stays empty; a target of one pixel
// and sources smaller than the filter are handled too (edge pixels repeat).
void skaliereBitmap(const QImage& quelle, QImage& ziel, TFilterFunktion filter, float support);
