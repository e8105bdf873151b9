/*
 * Serves the pinned test time while it is valid, else the system clock.
 */
#include "uUhr.h"

namespace {
QDateTime g_testZeit;
}

QDateTime jetzt()
{
    return g_testZeit.isValid() ? g_testZeit : QDateTime::currentDateTime();
}

QDate heute()
{
    return jetzt().date();
}

void setzeTestUhr(const QDateTime& zeitpunkt)
{
    g_testZeit = zeitpunkt;
}
