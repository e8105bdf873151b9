#pragma once
// The sort column of a list as its query uses it: a column the table has
// (from the ini or the sort combo, so text anyone can edit), else "name".
// Only names this returns reach the SQL text.
#include <QString>

class TDBase;

QString sortierSpalte(TDBase& db, const QString& tabelle, const QString& feld);
