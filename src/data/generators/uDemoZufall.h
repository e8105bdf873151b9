#pragma once
// The generator's random numbers: SplitMix64, so a seed gives the same
// sequence on every platform and compiler (the distributions of <random> are
// not specified bit for bit).
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// The generators' literals: UTF-8 texts and comma-separated column lists.
namespace demo {
inline QString u8(const char* text)
{
    return QString::fromUtf8(text);
}
inline QStringList spalten(const char* liste)
{
    return QString::fromLatin1(liste).split(QLatin1Char(','));
}
}  // namespace demo

class TDemoZufall {
public:
    explicit TDemoZufall(quint64 seed) : m_zustand(seed) {}

    quint64 naechste()
    {
        quint64 z = (m_zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. anzahl-1
    int bis(int anzahl) { return anzahl <= 0 ? 0 : static_cast<int>(naechste() % static_cast<quint64>(anzahl)); }
    // von .. bis, both included
    int zwischen(int von, int bisEinschliesslich) { return von + bis(bisEinschliesslich - von + 1); }
    double anteil() { return static_cast<double>(naechste() >> 11) / 9007199254740992.0; }
    bool chance(double wahrscheinlichkeit) { return anteil() < wahrscheinlichkeit; }

    template <typename T, std::size_t N>
    const T& wahl(const T (&liste)[N]) { return liste[bis(static_cast<int>(N))]; }
    template <typename T>
    const T& wahl(const std::vector<T>& liste) { return liste[static_cast<std::size_t>(bis(static_cast<int>(liste.size())))]; }

private:
    quint64 m_zustand;
};
