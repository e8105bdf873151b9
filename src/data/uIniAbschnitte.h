#pragma once
// The sections of the main ini that the ini loaders, the login and the
// options read and write.
#include <QString>

inline const QString kAllgemein = QStringLiteral("Allgemein");
inline const QString kInternational = QStringLiteral("International");
inline const QString kAbrechnung = QStringLiteral("Abrechnung");
inline const QString kAnzeige = QStringLiteral("Anzeige");
inline const QString kKasse = QStringLiteral("Kasse");
