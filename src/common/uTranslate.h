#pragma once
// The translation of every user-visible German text.
#include <QString>

// The German text's translation in the current catalogue; the text itself
// when there is no catalogue or no entry.
QString _(const char* deutsch);
QString _(const QString& deutsch);
