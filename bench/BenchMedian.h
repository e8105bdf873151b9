#pragma once
// The middle value of a benchmark's rounds (the upper one of an even count).
#include <algorithm>
#include <vector>

inline double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}
