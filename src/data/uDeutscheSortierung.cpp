#include "uDeutscheSortierung.h"

#include "uKodierung.h"

#include <QChar>
#include <array>
#include <sqlite3.h>

// The comparison runs in three rounds over the two texts' characters:
// 1. the base letters: every character folded to lower case without its
//    accents, ß and a few ligatures to two letters ("ss", "ae", "oe");
// 2. on a tie, the lower-case characters with their accents, so the plain
//    letter (u) comes before the accented one (ü) and "ss" before "ß";
// 3. on a tie, the characters as they are: capital before small letter.
// The engine calls the collation for every pair a sort compares, so the
// first round folds from a table and allocates nothing.

namespace {

// The folding of one character: one or two base letters.
struct TFaltung {
    char32_t erstes = 0;
    char32_t zweites = 0;
};

TFaltung faltungBerechnen(char32_t zeichen)
{
    switch (zeichen) {
    case U'ß': case 0x1E9E: return {U's', U's'};
    case U'Æ': case U'æ': return {U'a', U'e'};
    case 0x152: case 0x153: return {U'o', U'e'};  // Œ œ
    case U'Ø': case U'ø': return {U'o', 0};
    case 0x110: case 0x111: return {U'd', 0};      // Đ đ
    case 0x141: case 0x142: return {U'l', 0};      // Ł ł
    case 0x131: return {U'i', 0};                  // dotless i
    default: break;
    }
    char32_t basis = zeichen;
    // The canonical decomposition begins with the base letter (ä = a + ¨).
    for (int tiefe = 0; tiefe < 4 && basis < 0x10000; ++tiefe) {
        const QChar c{char16_t(basis)};
        if (c.decompositionTag() != QChar::Canonical) break;
        const QString teile = c.decomposition();
        if (teile.isEmpty()) break;
        basis = teile.at(0).unicode();
    }
    return {QChar::toLower(basis), 0};
}

// Latin letters lie below U+0250: those come from a table made once.
constexpr char32_t kTabellenEnde = 0x250;

const std::array<TFaltung, kTabellenEnde>& faltTabelle()
{
    static const std::array<TFaltung, kTabellenEnde> tabelle = [] {
        std::array<TFaltung, kTabellenEnde> t{};
        for (char32_t z = 0; z < kTabellenEnde; ++z)
            t[z] = z < 0x80 ? TFaltung{z >= U'A' && z <= U'Z' ? z + 0x20 : z, 0} : faltungBerechnen(z);
        return t;
    }();
    return tabelle;
}

TFaltung falte(char32_t zeichen)
{
    return zeichen < kTabellenEnde ? faltTabelle()[zeichen] : faltungBerechnen(zeichen);
}

// Reads the characters of a UTF-16 text.
class TUtf16Leser {
public:
    explicit TUtf16Leser(QStringView text) : m_text(text) {}
    bool ende() const { return m_i >= m_text.size(); }
    // The next character; false at the end.
    bool naechstes(char32_t& zeichen)
    {
        if (ende()) return false;
        const QChar c = m_text[m_i++];
        if (c.isHighSurrogate() && m_i < m_text.size() && m_text[m_i].isLowSurrogate())
            zeichen = QChar::surrogateToUcs4(c, m_text[m_i++]);
        else
            zeichen = c.unicode();
        return true;
    }
    bool fehler() const { return false; }

private:
    QStringView m_text;
    qsizetype m_i = 0;
};

// Reads the characters of UTF-8 bytes; a byte that is no UTF-8 sets the
// error mark, and the caller compares the decoded texts instead.
class TUtf8Leser {
public:
    TUtf8Leser(const char* bytes, int laenge)
        : m_p(reinterpret_cast<const unsigned char*>(bytes)), m_ende(m_p + laenge) {}
    bool ende() const { return m_p >= m_ende; }
    bool naechstes(char32_t& zeichen)
    {
        if (ende() || m_fehler) return false;
        const unsigned char b = *m_p++;
        if (b < 0x80) {
            zeichen = b;
            return true;
        }
        int folgende = 0;
        if ((b & 0xE0) == 0xC0) { zeichen = b & 0x1F; folgende = 1; }
        else if ((b & 0xF0) == 0xE0) { zeichen = b & 0x0F; folgende = 2; }
        else if ((b & 0xF8) == 0xF0) { zeichen = b & 0x07; folgende = 3; }
        else return scheitere();
        if (m_ende - m_p < folgende) return scheitere();
        for (int i = 0; i < folgende; ++i) {
            if ((m_p[i] & 0xC0) != 0x80) return scheitere();
            zeichen = (zeichen << 6) | (m_p[i] & 0x3F);
        }
        m_p += folgende;
        return true;
    }
    bool fehler() const { return m_fehler; }

private:
    bool scheitere()
    {
        m_fehler = true;
        return false;
    }
    const unsigned char* m_p;
    const unsigned char* m_ende;
    bool m_fehler = false;
};

// Hands out the base letters of a reader's characters one by one.
template <typename Leser>
class TBasisLeser {
public:
    explicit TBasisLeser(Leser leser) : m_leser(leser) {}
    bool naechstes(char32_t& basis)
    {
        if (m_offen) {
            basis = m_offen;
            m_offen = 0;
            return true;
        }
        char32_t zeichen;
        if (!m_leser.naechstes(zeichen)) return false;
        const TFaltung f = falte(zeichen);
        basis = f.erstes;
        m_offen = f.zweites;
        return true;
    }
    bool fehler() const { return m_leser.fehler(); }

private:
    Leser m_leser;
    char32_t m_offen = 0;
};

// One round: compares what `lies` hands out for both texts in turn.
// Sets `fehler` when a reader met bytes that are no UTF-8.
template <typename Leser, typename Lies>
int vergleicheRunde(Leser a, Leser b, Lies lies, bool& fehler)
{
    for (;;) {
        char32_t za = 0, zb = 0;
        const bool hatA = lies(a, za);
        const bool hatB = lies(b, zb);
        if (a.fehler() || b.fehler()) {
            fehler = true;
            return 0;
        }
        if (!hatA || !hatB) return int(hatA) - int(hatB);
        if (za != zb) return za < zb ? -1 : 1;
    }
}

template <typename Leser>
int vergleiche(const Leser& a, const Leser& b, bool& fehler)
{
    const int basis = vergleicheRunde(
        TBasisLeser<Leser>(a), TBasisLeser<Leser>(b), [](auto& l, char32_t& z) { return l.naechstes(z); }, fehler);
    if (basis != 0 || fehler) return basis;
    const int akzent = vergleicheRunde(
        a, b,
        [](Leser& l, char32_t& z) {
            if (!l.naechstes(z)) return false;
            z = QChar::toLower(z);
            return true;
        },
        fehler);
    if (akzent != 0 || fehler) return akzent;
    return vergleicheRunde(a, b, [](Leser& l, char32_t& z) { return l.naechstes(z); }, fehler);
}

int vergleicheSqlite(void*, int laengeA, const void* a, int laengeB, const void* b)
{
    return vergleicheDeutschUtf8(static_cast<const char*>(a), laengeA, static_cast<const char*>(b), laengeB);
}

}  // namespace

void registriereDeutscheSortierung(sqlite3* db)
{
    sqlite3_create_collation_v2(db, kDeutscheSortierung, SQLITE_UTF8, nullptr, &vergleicheSqlite, nullptr);
}

QString deutschSortiert(const QString& ausdruck)
{
    return ausdruck + QStringLiteral(" COLLATE ") + QLatin1String(kDeutscheSortierung);
}

int vergleicheDeutsch(QStringView a, QStringView b)
{
    bool fehler = false;
    return vergleiche(TUtf16Leser(a), TUtf16Leser(b), fehler);
}

int vergleicheDeutschUtf8(const char* a, int laengeA, const char* b, int laengeB)
{
    bool fehler = false;
    const int ergebnis = vergleiche(TUtf8Leser(a, laengeA), TUtf8Leser(b, laengeB), fehler);
    if (!fehler) return ergebnis;
    // Text of an earlier version in Windows-1252: decoded as it is shown.
    return vergleicheDeutsch(textAusBytes(a, laengeA), textAusBytes(b, laengeB));
}
