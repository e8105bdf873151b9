#include "anmeldeBremseU.h"

#include <algorithm>

TAnmeldeBremse::TAnmeldeBremse(int grundzeitMs, int hoechstzeitMs)
    : m_grundzeitMs(std::max(0, grundzeitMs)), m_hoechstzeitMs(std::max(grundzeitMs, hoechstzeitMs))
{
}

void TAnmeldeBremse::fehlversuch()
{
    if (m_fehlversuche < 1000) ++m_fehlversuche;
}

void TAnmeldeBremse::erfolg()
{
    m_fehlversuche = 0;
}

int TAnmeldeBremse::wartezeitMs() const
{
    if (m_fehlversuche == 0) return 0;
    // Doubling stops at the longest wait long before the shift could overflow.
    qint64 warte = m_grundzeitMs;
    for (int i = 1; i < m_fehlversuche && warte < m_hoechstzeitMs; ++i) warte *= 2;
    return int(std::min<qint64>(warte, m_hoechstzeitMs));
}

TAnmeldeBremse& anmeldeBremse()
{
    static TAnmeldeBremse bremse;
    return bremse;
}
