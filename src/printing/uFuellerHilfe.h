#pragma once
// Small readers every form filler uses on its query rows.
#include "uDB.h"

#include <QString>

namespace fueller {

// A field or variable name of the form templates (plain ASCII).
inline QString n(const char* name)
{
    return QString::fromLatin1(name);
}

// The column's text, or empty where the query has no such column.
inline QString wert(const TDBTable& t, const char* spalte)
{
    return t.spaltenIndex(spalte) < 0 ? QString() : t.feldAlsText(spalte);
}

}  // namespace fueller
