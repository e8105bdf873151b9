#pragma once
// A text the program stores may come back in any language it was written
// in. Stored data are matched against every form of the German text, never
// against the translation of the moment alone: the German text, its
// translation in every catalogue the program folder (sProgPfad) holds,
// locale/<code>/LC_MESSAGES/default.mo, and in the language of the moment.
#include <QString>
#include <QStringList>

// Those forms, each once, German first, then the catalogues by their folder.
QStringList inAllenSprachen(const QString& deutsch);
// The text is one of those forms (compared in the case given).
bool istInEinerSprache(const QString& text, const QString& deutsch, Qt::CaseSensitivity fall = Qt::CaseSensitive);
// Which of the German texts the text is, in any language (its index); -1 none.
int welchesInEinerSprache(const QString& text, const QStringList& deutsch, Qt::CaseSensitivity fall = Qt::CaseSensitive);
// The text holds one of those forms.
bool enthaeltInEinerSprache(const QString& text, const QString& deutsch, Qt::CaseSensitivity fall = Qt::CaseSensitive);
