#include "uKodierung.h"

#include <QStringDecoder>

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, which map to
// the C1 control of the same value as Windows itself does.
constexpr char16_t kBereich80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

bool istGueltigesUtf8(const char* data, qsizetype laenge)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString ignoriert = decoder.decode(QByteArrayView(data, laenge));
    return !decoder.hasError();
}

QString cp1252ZuText(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(kBereich80[b - 0x80]) : QChar(b));
    }
    return text;
}

QByteArray textZuCp1252(const QString& text, qsizetype* ersetzt)
{
    QByteArray bytes;
    haengeCp1252An(bytes, text, ersetzt);
    return bytes;
}

namespace {

// The Windows-1252 byte of one UTF-16 unit, or 0 when the code page lacks it.
char cp1252Byte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (int i = 0; i < 32; ++i)
        if (kBereich80[i] == u) return static_cast<char>(0x80 + i);
    return 0;
}

}  // namespace

void haengeCp1252An(QByteArray& ziel, QStringView text, qsizetype* ersetzt)
{
    // Written in place: the bookkeeping export converts files of many
    // thousand lines.
    const qsizetype anfang = ziel.size();
    ziel.resize(anfang + text.size());
    char* p = ziel.data() + anfang;
    qsizetype fehlend = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        char b = cp1252Byte(u);
        if (b == 0 && u != 0) {
            b = '?';
            ++fehlend;
            // A surrogate pair is one character and gets one '?'.
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        }
        *p++ = b;
    }
    ziel.resize(p - ziel.data());
    if (ersetzt) *ersetzt += fehlend;
}

bool passtInCp1252(QStringView text)
{
    for (const QChar ch : text)
        if (ch.unicode() != 0 && cp1252Byte(ch.unicode()) == 0) return false;
    return true;
}

QString textAusBytes(const char* data, qsizetype laenge)
{
    // One pass: the decoded text is kept unless the decoder met invalid bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(data, laenge));
    return utf8.hasError() ? cp1252ZuText(QByteArray(data, laenge)) : text;
}

QString textAusBytes(const QByteArray& bytes)
{
    return textAusBytes(bytes.constData(), bytes.size());
}
