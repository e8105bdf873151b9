#pragma once
// The line that names a payment condition in the lists and fields that offer
// the conditions of table zskonto, and in the settings that edit them.
#include <QString>

// "sofort - 2,0 % Skonto", "bis 10 Tage - 2,0 % Skonto", "größer 30 Tage -
// 3,0 % Aufschlag", or its invoice text when it has neither amount nor percent.
QString skontoZeile(int tage, double betrag, double prozent, const QString& rechtext);
