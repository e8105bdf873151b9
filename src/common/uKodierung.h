#pragma once
// Text encodings at the edges of the program. In memory every text is a
// QString; the database stores UTF-8. Files and databases written by earlier
// Windows versions hold Windows-1252 bytes, so bytes that are not valid UTF-8
// are read as Windows-1252 and keep their umlauts.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstring>

// UTF-8 when the bytes are valid UTF-8, else Windows-1252; a leading byte
// order mark of UTF-8 is dropped first (ohneUtf8Bytemarke), as a file's text
// does not hold it. A reader that took the mark already decodes the rest
// with gespeicherterText, so that it takes one mark, as every reader does.
QString textAusBytes(const QByteArray& bytes);
QString textAusBytes(const char* data, qsizetype laenge);
// The mark a text file begins with, telling its encoding: EF BB BF for
// UTF-8, FF FE for UTF-16 little-endian, FE FF for UTF-16 big-endian.
enum class TBytemarke { Keine, Utf8, Utf16 };
// A text file's bytes without their mark, the bytes of a UTF-16 file as
// UTF-8, so that a reader of UTF-8 (or an earlier version's Windows-1252)
// takes the files editors and address books save with a mark. Bytes without
// a mark come back as they are; `marke`, when given, tells which there was.
QByteArray ohneBytemarke(const QByteArray& bytes, TBytemarke* marke = nullptr);
// The same for the readers that take UTF-8 (or Windows-1252) and never
// UTF-16: the bytes after a UTF-8 mark, not copied; bytes with a UTF-16 mark
// come back as they are (`marke` tells it), for the reader to refuse or read
// as it always did. A journal's signature is over its bytes, a bank file in
// UTF-16 is refused by its mark.
QByteArrayView ohneUtf8Bytemarke(QByteArrayView bytes, TBytemarke* marke = nullptr);
// The mark of UTF-8, for a writer that keeps the mark its file was read with.
inline constexpr QByteArrayView kUtf8Bytemarke("\xEF\xBB\xBF", 3);
// The same with a leading byte order mark kept as a character (U+FEFF), as
// the database's texts keep what was stored.
QString gespeicherterText(const char* data, qsizetype laenge);

// Whether every byte is below 0x80 (such a text needs no decoding); eight
// bytes at a time, as result sets and the replay test every text.
inline bool istAscii(const char* p, qsizetype laenge)
{
    qsizetype i = 0;
    quint64 oder = 0;
    for (; i + 8 <= laenge; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        oder |= w;
    }
    for (; i < laenge; ++i) oder |= static_cast<unsigned char>(p[i]);
    return (oder & 0x8080808080808080ull) == 0;
}

bool istGueltigesUtf8(const char* data, qsizetype laenge);

// Decodes UTF-8 into ziel, which has room for laenge units (UTF-16 never
// takes more units than UTF-8 takes bytes), checking the bytes in the same
// pass; a leading byte order mark is a character like any other (U+FEFF).
// Returns the number of units written, or -1 when the bytes are not UTF-8 by
// the rules of istGueltigesUtf8: no overlong form, no surrogate, nothing
// beyond U+10FFFF, no sequence cut off.
qsizetype utf8ZuUtf16(const char* data, qsizetype laenge, char16_t* ziel);

// Windows-1252, for files read by outside programs. A character the code page
// lacks becomes one '?', also when it takes two UTF-16 units (an emoji).
// Every writer of such files goes through these, so all of them replace alike;
// `ersetzt`, when given, is raised by the number of characters replaced, so a
// run can say how many texts it changed.
QString cp1252ZuText(const QByteArray& bytes);
QByteArray textZuCp1252(const QString& text, qsizetype* ersetzt = nullptr);
// The same appended to bytes already there (files built in one buffer).
void haengeCp1252An(QByteArray& ziel, QStringView text, qsizetype* ersetzt = nullptr);
// True when every character of the text has its byte in Windows-1252.
bool passtInCp1252(QStringView text);
