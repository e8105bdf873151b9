#pragma once
// Text encodings at the edges of the program. In memory every text is a
// QString; the database stores UTF-8. Files and databases written by earlier
// Windows versions hold Windows-1252 bytes, so bytes that are not valid UTF-8
// are read as Windows-1252 and keep their umlauts.
#include <QByteArray>
#include <QString>
#include <QStringView>

// UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString textAusBytes(const QByteArray& bytes);
QString textAusBytes(const char* data, qsizetype laenge);

bool istGueltigesUtf8(const char* data, qsizetype laenge);

// Windows-1252, for files read by outside programs. Characters the code page
// lacks become '?'.
QString cp1252ZuText(const QByteArray& bytes);
QByteArray textZuCp1252(const QString& text);
// The same appended to bytes already there (files built in one buffer).
void haengeCp1252An(QByteArray& ziel, QStringView text);
