#include "uKodierung.h"

#include <QStringDecoder>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

namespace {

// Eight ASCII bytes as eight UTF-16 units.
void breiteAcht(const unsigned char* p, char16_t* z)
{
#ifdef __SSE2__
    // In one step (every x86-64 has SSE2).
    const __m128i acht = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(z), _mm_unpacklo_epi8(acht, _mm_setzero_si128()));
#else
    for (int i = 0; i < 8; ++i) z[i] = p[i];
#endif
}

}  // namespace

qsizetype utf8ZuUtf16(const char* data, qsizetype laenge, char16_t* ziel)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* const ende = p + laenge;
    char16_t* z = ziel;
    while (p < ende) {
        // Most of a text is ASCII: eight bytes at a time while they last.
        while (ende - p >= 8 && istAscii(reinterpret_cast<const char*>(p), 8)) {
            breiteAcht(p, z);
            p += 8;
            z += 8;
        }
        // A text that ends in eight ASCII bytes: its last eight once more, so
        // the rest needs no loop. An ASCII byte gives one unit, so the units
        // of those already read stand just before z.
        const qsizetype rest = ende - p;
        if (rest < 8 && laenge >= 8 && istAscii(reinterpret_cast<const char*>(ende - 8), 8)) {
            breiteAcht(ende - 8, z + rest - 8);
            z += rest;
            break;
        }
        while (p < ende && *p < 0x80) *z++ = *p++;
        if (p == ende) break;
        const unsigned b = *p;
        int folgeBytes = 0;
        char32_t zeichen = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            folgeBytes = 1;
            zeichen = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folgeBytes = 2;
            zeichen = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folgeBytes = 3;
            zeichen = b & 0x07;
        } else {
            return -1;
        }
        if (ende - p <= folgeBytes) return -1;
        for (int i = 1; i <= folgeBytes; ++i) {
            if ((p[i] & 0xC0) != 0x80) return -1;
            zeichen = (zeichen << 6) | (p[i] & 0x3F);
        }
        if (folgeBytes == 2 && (zeichen < 0x800 || QChar::isSurrogate(zeichen))) return -1;
        if (folgeBytes == 3 && (zeichen < 0x10000 || zeichen > QChar::LastValidCodePoint)) return -1;
        p += folgeBytes + 1;
        if (QChar::requiresSurrogates(zeichen)) {
            *z++ = QChar::highSurrogate(zeichen);
            *z++ = QChar::lowSurrogate(zeichen);
        } else {
            *z++ = char16_t(zeichen);
        }
    }
    return z - ziel;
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

QString gespeicherterText(const char* data, qsizetype laenge)
{
    // Decoded and checked in one pass over the bytes, into a text of the
    // greatest length it can have, cut to the length it has.
    QString text(laenge, Qt::Uninitialized);
    const qsizetype einheiten = utf8ZuUtf16(data, laenge, reinterpret_cast<char16_t*>(text.data()));
    // Bytes that are not UTF-8 were written by an earlier Windows version.
    if (einheiten < 0) return cp1252ZuText(QByteArray(data, laenge));
    if (einheiten < laenge) text.resize(einheiten);
    return text;
}

QByteArrayView ohneUtf8Bytemarke(QByteArrayView bytes, TBytemarke* marke)
{
    TBytemarke gefunden = TBytemarke::Keine;
    if (bytes.startsWith(kUtf8Bytemarke)) {
        gefunden = TBytemarke::Utf8;
        bytes = bytes.sliced(kUtf8Bytemarke.size());
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        gefunden = TBytemarke::Utf16;
    }
    if (marke) *marke = gefunden;
    return bytes;
}

QByteArray ohneBytemarke(const QByteArray& bytes, TBytemarke* marke)
{
    TBytemarke gefunden = TBytemarke::Keine;
    const QByteArrayView ohne = ohneUtf8Bytemarke(bytes, &gefunden);
    if (marke) *marke = gefunden;
    if (gefunden == TBytemarke::Utf16) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return QString(utf16.decode(QByteArrayView(bytes).sliced(2))).toUtf8();
    }
    return gefunden == TBytemarke::Utf8 ? ohne.toByteArray() : bytes;
}

QString textAusBytes(const char* data, qsizetype laenge)
{
    const QByteArrayView ohne = ohneUtf8Bytemarke(QByteArrayView(data, laenge));
    return gespeicherterText(ohne.data(), ohne.size());
}

QString textAusBytes(const QByteArray& bytes)
{
    return textAusBytes(bytes.constData(), bytes.size());
}
