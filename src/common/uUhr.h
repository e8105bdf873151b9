#pragma once
// The one clock of the program: every "now" comes from here, so tests can set it.
#include <QDateTime>

QDateTime jetzt();
QDate heute();

// Tests pin the clock; an invalid value gives the real time back.
void setzeTestUhr(const QDateTime& zeitpunkt);
