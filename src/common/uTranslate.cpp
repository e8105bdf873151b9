#include "uTranslate.h"

// Until the catalogue lookup stands, every text stays German.
QString _(const char* deutsch)
{
    return QString::fromUtf8(deutsch);
}

QString _(const QString& deutsch)
{
    return deutsch;
}
