// TDBTable: a result set read whole into memory.
//
// Cells are stored compactly: one 16-byte TDBZelle per cell, text and blob
// bytes in one arena per result set (no allocation per cell while loading).
// A text becomes a QString only when it is read, and its bytes are looked at
// only then (loading copies them, nothing more). Column names are upper-cased
// once; the lookup by name is a hash that folds case on the fly, so a lookup
// with any spelling allocates nothing. Before it, the column after the last
// one asked for is compared with the name as the engine spells it: the case
// of a row loop.
#include "uDB.h"

#include "uDBIntern.h"
#include "uFormat.h"
#include "uKodierung.h"
#include "uTranslate.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <numeric>

namespace {

inline char16_t gross(char16_t c)
{
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    return QChar(c).toUpper().unicode();
}

// Calls f(char16_t) for each UTF-16 unit of the name (a UTF-8 view with
// non-ASCII bytes is converted first).
template <class F>
void jedesZeichen(QAnyStringView name, F&& f)
{
    name.visit([&](auto v) {
        using V = decltype(v);
        if constexpr (std::is_same_v<V, QStringView>) {
            for (QChar c : v) f(c.unicode());
        } else if constexpr (std::is_same_v<V, QLatin1StringView>) {
            for (char c : v) f(char16_t(static_cast<unsigned char>(c)));
        } else {
            if (istAscii(reinterpret_cast<const char*>(v.data()), v.size())) {
                for (char c : v) f(char16_t(c));
            } else {
                const QString s = QString::fromUtf8(v.data(), v.size());
                for (QChar c : s) f(c.unicode());
            }
        }
    });
}

quint32 namensHash(QAnyStringView name)
{
    quint32 h = 2166136261u;
    jedesZeichen(name, [&](char16_t c) {
        h ^= gross(c);
        h *= 16777619u;
    });
    return h;
}

bool gleichGross(const QString& oben, QAnyStringView name)
{
    const qsizetype n = oben.size();
    const QChar* o = oben.constData();
    return name.visit([&](auto v) -> bool {
        using V = decltype(v);
        if constexpr (std::is_same_v<V, QStringView>) {
            if (v.size() != n) return false;
            const QChar* p = v.data();
            for (qsizetype i = 0; i < n; ++i)
                if (o[i].unicode() != gross(p[i].unicode())) return false;
            return true;
        } else if constexpr (std::is_same_v<V, QLatin1StringView>) {
            if (v.size() != n) return false;
            const char* p = v.data();
            for (qsizetype i = 0; i < n; ++i)
                if (o[i].unicode() != gross(char16_t(static_cast<unsigned char>(p[i])))) return false;
            return true;
        } else {
            qsizetype i = 0;
            bool gleich = true;
            jedesZeichen(v, [&](char16_t c) {
                if (!gleich) return;
                if (i >= n || o[i].unicode() != gross(c)) gleich = false;
                ++i;
            });
            return gleich && i == n;
        }
    });
}

// Whether n bytes are the same, without a call: row loops ask for every cell
// by name, and a call here would make each read keep registers aside.
Q_ALWAYS_INLINE bool gleicheBytes(const void* a, const void* b, size_t n)
{
    const char* x = static_cast<const char*>(a);
    const char* y = static_cast<const char*>(b);
    // The first and the last word of the m bytes from von (overlapping when
    // m is less than two words).
    const auto gleich = [&](auto breite, size_t von, size_t m) {
        decltype(breite) x1, x2, y1, y2;
        std::memcpy(&x1, x + von, sizeof x1);
        std::memcpy(&y1, y + von, sizeof y1);
        std::memcpy(&x2, x + von + m - sizeof x2, sizeof x2);
        std::memcpy(&y2, y + von + m - sizeof y2, sizeof y2);
        return ((x1 ^ y1) | (x2 ^ y2)) == 0;
    };
    if (n >= 8 && n <= 16) return gleich(quint64{}, 0, n);
    if (n >= 4 && n < 8) return gleich(quint32{}, 0, n);
    if (n < 4) return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
    size_t i = 0;
    for (; i + 16 < n; i += 8)
        if (!gleich(quint64{}, i, 8)) return false;
    return gleich(quint64{}, i, n - i);
}

QString grossName(const char* utf8)
{
    QString s = QString::fromUtf8(utf8 ? utf8 : "");
    for (QChar& c : s) c = QChar(gross(c.unicode()));
    return s;
}

// Blocks of one size for cells and short texts, kept for the next result set
// when one goes (at most kPoolMax of them, 16 MiB).
constexpr size_t kPoolBlock = 256 * 1024;
constexpr size_t kPoolMax = 64;
constexpr size_t kGrosserText = 16384;  // longer texts get a block of their own

struct BlockPool {
    std::mutex sperre;
    std::vector<char*> frei;
};

// Never destroyed: a result set held by a static object may still hand its
// blocks back while the program ends.
BlockPool& blockPool()
{
    static BlockPool* pool = new BlockPool;
    return *pool;
}

char* holeBlock()
{
    BlockPool& pool = blockPool();
    {
        std::lock_guard<std::mutex> lock(pool.sperre);
        if (!pool.frei.empty()) {
            char* p = pool.frei.back();
            pool.frei.pop_back();
            return p;
        }
    }
    return new char[kPoolBlock];
}

void gibBlock(char* p)
{
    BlockPool& pool = blockPool();
    {
        std::lock_guard<std::mutex> lock(pool.sperre);
        if (pool.frei.size() < kPoolMax) {
            pool.frei.push_back(p);
            return;
        }
    }
    delete[] p;
}

// The declared type as spaltenTyp answers it: INTEGER 1, REAL 2, TEXT 3,
// BLOB 4, NULL 5, anything else (or none) 0.
quint8 deklTypNummer(const char* dekl)
{
    if (!dekl) return 0;
    static const char* const namen[] = {"INTEGER", "REAL", "TEXT", "BLOB", "NULL"};
    for (quint8 i = 0; i < std::size(namen); ++i)
        if (!std::strcmp(dekl, namen[i])) return i + 1;
    return 0;
}

void binde(sqlite3_stmt* st, const QVariantList& parameter)
{
    for (int i = 0; i < parameter.size(); ++i) {
        const QVariant& v = parameter[i];
        const int nr = i + 1;
        if (v.isNull()) {
            sqlite3_bind_null(st, nr);
            continue;
        }
        switch (v.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
            sqlite3_bind_int64(st, nr, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(st, nr, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            sqlite3_bind_blob(st, nr, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray u = v.toString().toUtf8();
            sqlite3_bind_text(st, nr, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        }
        }
    }
}

// Out of the way of the reads, which then keep no registers for it.
[[noreturn]] Q_NEVER_INLINE void wirfKeineZahl()
{
    throw ESQLiteException(QStringLiteral("Not an integer or numeric field"));
}

// A cell read as a whole number: NULL is 0, a real is cut towards zero.
qint64 ganzzahlAus(const TDBZelle& z)
{
    switch (z.art) {
    case TDBZelle::Null:
        return 0;
    case TDBZelle::Int:
        return z.i;
    case TDBZelle::Real:
        return std::isfinite(z.d) ? qint64(std::trunc(z.d)) : 0;
    default:
        wirfKeineZahl();
    }
}

}  // namespace

struct TDBTable::NamensIndex {
    std::vector<qint32> plaetze;  // -1 free, else column index
    quint32 maske = 0;
    std::vector<quint32> hashes;
};

// A column's name as the engine spells it, in UTF-16 and in the engine's
// UTF-8 (pointing into its TSpalten's names). A length of -1 answers no name:
// an earlier column has the name, or, for the one-byte length, the name is
// not ASCII: only an ASCII name has the same bytes in Latin-1 and UTF-8.
struct TDBTable::TSchluessel {
    const char16_t* utf16;
    const char* utf8;
    qsizetype laenge16;
    qsizetype laenge1;
};

struct TDBTable::TSpalten {
    std::vector<QString> namen;  // upper case
    std::vector<QString> originalNamen;
    std::vector<Typ> typen;
    std::vector<quint8> deklTyp;  // spaltenTyp of each column
    std::vector<QByteArray> utf8;  // the original names as the engine gives them
    NamensIndex index;
    std::vector<TSchluessel> schluessel;
    // The statement's count of compilations by the engine when read: another
    // count, and the columns may have changed.
    int uebersetzt = 0;
};

// Whether the column answers the name as the engine spells it (the common
// case), compared plainly: a view of two-byte units with the UTF-16 name, a
// view of one-byte units (Latin-1 or UTF-8) with an ASCII name's bytes.
Q_ALWAYS_INLINE bool TDBTable::istNaechste(int c, QAnyStringView name) const
{
    if (c >= m_spalten) return false;
    const TSchluessel& k = m_schluessel[c];
    const qsizetype n = name.size();
    const qsizetype bytes = name.size_bytes();
    if (bytes != n) return n == k.laenge16 && gleicheBytes(name.data(), k.utf16, size_t(bytes));
    return n == k.laenge1 && gleicheBytes(name.data(), k.utf8, size_t(n));
}

// The row loops' case first: the column after the last one asked for, named
// as the engine spells it; checked without more ado. The search and the read
// after it are a call of its own at the end, so the read of the guessed cell
// keeps no registers aside for them.
template <typename Lesen>
Q_ALWAYS_INLINE auto TDBTable::lies(QAnyStringView name, Lesen lesen) const
{
    const int naechste = m_letzteSpalte + 1 < m_spalten ? m_letzteSpalte + 1 : 0;
    if (m_cursor < m_zeilen && istNaechste(naechste, name)) {
        m_folgeSpalte[size_t(m_letzteSpalte + 1)] = naechste;
        m_letzteSpalte = naechste;
        return lesen(m_zeile[naechste]);
    }
    return liesGesucht(name, lesen);
}

template <typename Lesen>
Q_NEVER_INLINE auto TDBTable::liesGesucht(QAnyStringView name, Lesen lesen) const
{
    return lesen(gesuchteZelle(name));
}

std::shared_ptr<const TDBTable::TSpalten> TDBTable::leseSpalten(sqlite3_stmt* s, int n)
{
    auto k = std::make_shared<TSpalten>();
    k->uebersetzt = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    k->namen.resize(n);
    k->originalNamen.resize(n);
    k->typen.resize(n);
    k->deklTyp.resize(n);
    // The names as the engine spells them, kept for the row loops' lookup.
    k->utf8.resize(size_t(n));
    for (int c = 0; c < n; ++c) {
        const char* name = sqlite3_column_name(s, c);
        k->utf8[size_t(c)] = QByteArray(name ? name : "");
        k->originalNamen[c] = QString::fromUtf8(k->utf8[size_t(c)]);
        k->namen[c] = grossName(name);
        const char* dekl = sqlite3_column_decltype(s, c);
        k->deklTyp[c] = deklTypNummer(dekl);
        if (!dekl)
            k->typen[c] = Typ::Frei;
        else if (!std::strcmp(dekl, "INTEGER") || !std::strcmp(dekl, "BOOLEAN"))
            k->typen[c] = Typ::Int;
        else if (!std::strcmp(dekl, "NUMERIC") || !std::strcmp(dekl, "FLOAT") || !std::strcmp(dekl, "DOUBLE") ||
                 !std::strcmp(dekl, "REAL"))
            k->typen[c] = Typ::Real;
        else if (!std::strcmp(dekl, "BLOB"))
            k->typen[c] = Typ::Blob;
        else
            k->typen[c] = Typ::Text;
    }

    // The name index: open addressing, at least twice as many places as names.
    NamensIndex& index = k->index;
    quint32 groesse = 8;
    while (groesse < quint32(n) * 2 + 1) groesse <<= 1;
    index.plaetze.assign(groesse, -1);
    index.maske = groesse - 1;
    index.hashes.resize(n);
    k->schluessel.resize(size_t(n));
    for (int c = 0; c < n; ++c) {
        const quint32 hash = namensHash(k->namen[c]);
        index.hashes[c] = hash;
        quint32 platz = hash & index.maske;
        bool doppelt = false;
        while (index.plaetze[platz] >= 0) {
            if (index.hashes[index.plaetze[platz]] == hash && k->namen[index.plaetze[platz]] == k->namen[c]) {
                doppelt = true;  // the first column of a name wins
                break;
            }
            platz = (platz + 1) & index.maske;
        }
        if (!doppelt)
            index.plaetze[platz] = c;
        const QByteArray& utf8 = k->utf8[size_t(c)];
        k->schluessel[size_t(c)] = {reinterpret_cast<const char16_t*>(k->originalNamen[c].constData()), utf8.constData(),
                                    doppelt ? -1 : k->originalNamen[c].size(),
                                    !doppelt && istAscii(utf8.constData(), utf8.size()) ? utf8.size() : -1};
    }
    return k;
}

TDBTable::TDBTable(const QString& sql, TDBase* db)
{
    lade(sql, db, nullptr);
}

TDBTable::TDBTable(const QString& sql, TDBase* db, const QVariantList& parameter)
{
    lade(sql, db, &parameter);
}

TDBTable::~TDBTable() = default;

TDBTable::Block::~Block()
{
    if (!p) return;
    if (ausPool)
        gibBlock(p);
    else
        delete[] p;
}

void TDBTable::lade(const QString& sql, TDBase* db, const QVariantList* parameter)
{
    m_keineDaten = true;
    if (!db || !db->m_db) return;
    sqlite3* h = db->m_db;
    // Lent from the connection's kept statements; back once read whole.
    struct TLeihe {
        TAnweisungsPuffer& puffer;
        const QString& sql;
        std::shared_ptr<const void> kopf = nullptr;
        sqlite3_stmt* anweisung = puffer.leihe(sql, &kopf);
        bool gelungen = false;
        ~TLeihe() { puffer.gibZurueck(sql, anweisung, gelungen, std::move(kopf)); }
    } leihe{*db->m_anweisungen, sql};
    sqlite3_stmt* s = leihe.anweisung;
    if (parameter) binde(s, *parameter);
    // The first step compiles a kept statement again when the schema changed
    // since it was compiled: its columns are read after that step.
    int schritt = sqlite3_step(s);

    const int n = sqlite3_column_count(s);
    m_spalten = n;
    // The columns as the last load of this statement read them, unless the
    // engine has compiled it again since.
    m_kopf = std::static_pointer_cast<const TSpalten>(leihe.kopf);
    if (!m_kopf || int(m_kopf->namen.size()) != n ||
        m_kopf->uebersetzt != sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0)) {
        m_kopf = leseSpalten(s, n);
        leihe.kopf = m_kopf;
    }
    m_schluessel = m_kopf->schluessel.data();
    const std::vector<Typ>& typen = m_kopf->typen;

    // Text and blob bytes into the arena: pool blocks; a long one gets a block of its own.
    char* frei = nullptr;
    size_t rest = 0;
    auto legeAb = [&](TDBZelle& z, const void* p, int laenge) {
        z.laenge = quint32(laenge);
        if (laenge <= 0) {
            z.p = nullptr;
            return;
        }
        const size_t n = size_t(laenge);
        if (n > rest) {
            if (n > kGrosserText) {
                m_arena.emplace_back(new char[n], false);
                std::memcpy(m_arena.back().p, p, n);
                z.p = m_arena.back().p;
                return;
            }
            m_arena.emplace_back(holeBlock(), true);
            frei = m_arena.back().p;
            rest = kPoolBlock;
        }
        std::memcpy(frei, p, n);
        z.p = frei;
        frei += n;
        rest -= n;
    };

    // As many rows per cell block as fit into a pool block, a power of two.
    const size_t zeilenBytes = sizeof(TDBZelle) * size_t(n > 0 ? n : 1);
    m_blockBits = 0;
    while ((zeilenBytes << (m_blockBits + 1)) <= kPoolBlock && m_blockBits < 16) ++m_blockBits;
    const bool zellenImPool = (zeilenBytes << m_blockBits) <= kPoolBlock;
    const int blockMaske = (1 << m_blockBits) - 1;

    for (;; schritt = sqlite3_step(s)) {
        if (schritt == SQLITE_DONE) break;
        if (schritt != SQLITE_ROW) {
            // A statement that writes (an INSERT run for its id, a save of
            // the lookup lists) failed as a save does, not as a read.
            if (!sqlite3_stmt_readonly(s))
                wirfDbFehler(h, _("Die Datenbank-Anweisung konnte nicht ausgeführt werden."), sql);
            if (schritt == SQLITE_BUSY)
                wirfDbFehler(h, _("Die Datenbank ist gerade belegt; die Daten konnten nicht gelesen werden."), sql);
            wirfDbFehler(h, _("Die Daten konnten nicht aus der Datenbank gelesen werden."), sql);
        }
        if ((m_zeilen & blockMaske) == 0) {
            if (zellenImPool)
                m_zellBloecke.emplace_back(holeBlock(), true);
            else
                m_zellBloecke.emplace_back(new char[zeilenBytes], false);
        }
        TDBZelle* zeile =
            reinterpret_cast<TDBZelle*>(m_zellBloecke.back().p) + size_t(m_zeilen & blockMaske) * size_t(n);
        for (int c = 0; c < n; ++c) {
            TDBZelle& z = *new (&zeile[c]) TDBZelle();
            sqlite3_value* v = sqlite3_column_value(s, c);
            const int art = sqlite3_value_type(v);
            if (art == SQLITE_NULL) continue;  // z.art stays Null
            int speicher = art;  // the storage class the cell keeps
            switch (typen[c]) {
            case Typ::Int:
                z.art = TDBZelle::Int;
                z.i = qint32(quint32(quint64(sqlite3_value_int64(v))));
                continue;
            case Typ::Real:
                z.art = TDBZelle::Real;
                z.d = sqlite3_value_double(v);
                continue;
            case Typ::Blob:
                speicher = SQLITE_BLOB;
                break;
            case Typ::Text:
                speicher = SQLITE_TEXT;
                break;
            case Typ::Frei:  // no declared type: each cell keeps its own
                break;
            }
            if (speicher == SQLITE_INTEGER) {
                z.art = TDBZelle::Int;
                z.i = sqlite3_value_int64(v);
            } else if (speicher == SQLITE_FLOAT) {
                z.art = TDBZelle::Real;
                z.d = sqlite3_value_double(v);
            } else {
                // The bytes first, then their count, as the engine asks.
                const bool blob = speicher == SQLITE_BLOB;
                z.art = blob ? TDBZelle::Blob : TDBZelle::Text;  // a blob is read as text by feld
                const void* p = blob ? sqlite3_value_blob(v) : static_cast<const void*>(sqlite3_value_text(v));
                legeAb(z, p, sqlite3_value_bytes(v));
            }
        }
        ++m_zeilen;
    }
    leihe.gelungen = true;
    setzeCursor(0);
    m_keineDaten = false;

    m_letzteSpalte = -1;
    m_folgeSpalte.assign(size_t(n) + 1, -1);
}

int TDBTable::spaltenIndex(QAnyStringView name) const
{
    if (!m_kopf) return -1;
    const auto trifft = [&](int c) {
        return c >= 0 && c < m_spalten &&
               (istNaechste(c, name) || (m_kopf->schluessel[size_t(c)].laenge16 >= 0 && gleichGross(m_kopf->namen[c], name)));
    };
    // Callers mostly read the columns in order, or in the same order row
    // after row: try the one after the last, then the one that followed the
    // last the time before.
    const size_t nach = size_t(m_letzteSpalte + 1);
    int c = -1;
    if (trifft(m_letzteSpalte + 1))
        c = m_letzteSpalte + 1;
    else if (trifft(m_folgeSpalte[nach]))
        c = m_folgeSpalte[nach];
    else
        c = sucheImIndex(name);
    if (c >= 0) {
        m_folgeSpalte[nach] = c;
        m_letzteSpalte = c;
    }
    return c;
}

int TDBTable::sucheImIndex(QAnyStringView name) const
{
    const quint32 hash = namensHash(name);
    quint32 platz = hash & m_kopf->index.maske;
    for (;;) {
        const qint32 c = m_kopf->index.plaetze[platz];
        if (c < 0) return -1;
        if (m_kopf->index.hashes[c] == hash && gleichGross(m_kopf->namen[c], name)) return c;
        platz = (platz + 1) & m_kopf->index.maske;
    }
}

bool TDBTable::istEnde() const
{
    return m_keineDaten || m_cursor >= m_zeilen;
}

void TDBTable::setzeCursor(int zeile)
{
    m_cursor = zeile;
    if (zeile < m_zeilen) m_zeile = &zelleBei(zeile, 0);
}

void TDBTable::naechster()
{
    if (m_cursor < m_zeilen) setzeCursor(m_cursor + 1);
}

void TDBTable::ersterSatz()
{
    if (m_zeilen > 0) setzeCursor(0);
}

void TDBTable::letzterSatz()
{
    if (m_zeilen > 0) setzeCursor(m_zeilen - 1);
}

int TDBTable::anzahlSaetze() const
{
    if (m_keineDaten || m_cursor >= m_zeilen) return 0;
    return m_zeilen;
}

int TDBTable::anzahlSpalten() const
{
    return (m_keineDaten || m_zeilen == 0) ? 0 : m_spalten;
}

QString TDBTable::spaltenName(int index) const
{
    if (index < 0 || index >= m_spalten) return {};
    return m_kopf->namen[index];
}

QString TDBTable::spaltenNameOriginal(int index) const
{
    if (index < 0 || index >= m_spalten) return {};
    return m_kopf->originalNamen[index];
}

int TDBTable::spaltenTyp(int index) const
{
    if (index < 0 || index >= m_spalten) return 0;
    return m_kopf->deklTyp[index];
}

const TDBZelle& TDBTable::gesuchteZelle(QAnyStringView name) const
{
    if (m_keineDaten || m_zeilen == 0)
        throw ESQLiteException(QStringLiteral("Field ") + name.toString() + QStringLiteral(" Not found. Empty dataset"));
    const int c = spaltenIndex(name);
    if (c < 0) throw ESQLiteException(QStringLiteral("Field not found in dataset: ") + name.toString());
    if (m_cursor >= m_zeilen) throw ESQLiteException(QStringLiteral("Table is at End of File"));
    return m_zeile[c];
}

Q_ALWAYS_INLINE QString TDBTable::textAus(const TDBZelle& z) const
{
    if (z.laenge == 0) return {};
    return gespeicherterText(z.p, qsizetype(z.laenge));
}

QString TDBTable::alsText(int spalte, const TDBZelle& z, QChar dezimal) const
{
    const Typ typ = m_kopf->typen[spalte];
    if (z.art == TDBZelle::Null)
        return (typ == Typ::Int || typ == Typ::Real) ? QStringLiteral("0") : QString();
    switch (z.art) {
    case TDBZelle::Int:
        return QString::number(z.i);
    case TDBZelle::Real:
        return zahlZuText(z.d, dezimal);
    case TDBZelle::Text:
    case TDBZelle::Blob:
        return textAus(z);
    default:
        return {};
    }
}

QString TDBTable::feld(QAnyStringView name) const
{
    return lies(name, [this](const TDBZelle& z) {
        return alsText(spalteVon(z), z, formatEinstellungen().dezimalTrenner);
    });
}

QString TDBTable::feldSql(QAnyStringView name) const
{
    return lies(name, [this](const TDBZelle& z) { return alsText(spalteVon(z), z, QLatin1Char('.')); });
}

QString TDBTable::feldNachIndex(int index) const
{
    if (m_keineDaten || m_zeilen == 0)
        throw ESQLiteException(QStringLiteral("Field ") + QString::number(index) +
                               QStringLiteral(" Not found. Empty dataset"));
    if (index < 0 || index >= m_spalten)
        throw ESQLiteException(QStringLiteral("Field not found in dataset: ") + QString::number(index));
    if (m_cursor >= m_zeilen) throw ESQLiteException(QStringLiteral("Table is at End of File"));
    const TDBZelle& z = zelleBei(m_cursor, index);
    return alsText(index, z, formatEinstellungen().dezimalTrenner);
}

QString TDBTable::feldAlsText(QAnyStringView name) const
{
    return lies(name, [this](const TDBZelle& z) -> QString {
        if (z.art == TDBZelle::Null) return {};
        if (z.art == TDBZelle::Text) return textAus(z);
        return alsText(spalteVon(z), z, formatEinstellungen().dezimalTrenner);
    });
}

bool TDBTable::istNull(QAnyStringView name) const
{
    return lies(name, [](const TDBZelle& z) { return z.art == TDBZelle::Null; });
}

qint64 TDBTable::feldAlsInt64(QAnyStringView name) const
{
    return lies(name, [](const TDBZelle& z) { return ganzzahlAus(z); });
}

int TDBTable::feldAlsInt(QAnyStringView name) const
{
    return lies(name, [](const TDBZelle& z) { return int(qint32(quint32(quint64(ganzzahlAus(z))))); });
}

double TDBTable::feldAlsFloat(QAnyStringView name) const
{
    return lies(name, [](const TDBZelle& z) -> double {
        switch (z.art) {
        case TDBZelle::Null:
            return 0;
        case TDBZelle::Int:
            return double(z.i);
        case TDBZelle::Real:
            return z.d;
        default:
            wirfKeineZahl();
        }
    });
}

QString TDBTable::feldAlsDatum(QAnyStringView name) const
{
    return lies(name, [this](const TDBZelle& z) -> QString {
        double tag = 0;
        if (z.art == TDBZelle::Int)
            tag = double(z.i);
        else if (z.art == TDBZelle::Real)
            tag = z.d;
        else  // an empty or other text raises EConvertError
            tag = textZuZahl(alsText(spalteVon(z), z, formatEinstellungen().dezimalTrenner));
        if (tag == 0) return {};
        return datumZuText(tag);
    });
}

QByteArray TDBTable::feldAlsBlob(QAnyStringView name) const
{
    return lies(name, [this](const TDBZelle& z) -> QByteArray {
        if (z.art == TDBZelle::Text || z.art == TDBZelle::Blob) return QByteArray(z.p, qsizetype(z.laenge));
        if (z.art == TDBZelle::Null) return {};
        return alsText(spalteVon(z), z, QLatin1Char('.')).toUtf8();
    });
}

QVariant TDBTable::feldAlsVariant(QAnyStringView name) const
{
    return lies(name, [this](const TDBZelle& z) -> QVariant {
        switch (z.art) {
        case TDBZelle::Int:
            return QVariant(qint64(z.i));
        case TDBZelle::Real:
            return QVariant(z.d);
        case TDBZelle::Text:
            return QVariant(textAus(z));
        case TDBZelle::Blob:
            return QVariant(QByteArray(z.p, qsizetype(z.laenge)));
        default:
            return QVariant();
        }
    });
}

TDBZelle::Art TDBTable::zellArt(int zeile, int spalte) const
{
    return zelleBei(zeile, spalte).art;
}

namespace {

int rangDerArt(TDBZelle::Art art)
{
    switch (art) {
    case TDBZelle::Null: return 0;
    case TDBZelle::Int:
    case TDBZelle::Real: return 1;
    case TDBZelle::Text: return 2;
    case TDBZelle::Blob: return 3;
    }
    return 0;
}

template <typename T>
int vorzeichen(T a, T b)
{
    return (a > b) - (a < b);
}

// As the engine compares two values with the binary collation. A whole
// number and a real are compared exactly: long double holds every qint64.
static_assert(std::numeric_limits<long double>::digits >= 64);
int vergleicheWieDieEngine(const TDBZelle& a, const TDBZelle& b)
{
    const int rangA = rangDerArt(a.art);
    const int rangB = rangDerArt(b.art);
    if (rangA != rangB) return rangA < rangB ? -1 : 1;
    switch (rangA) {
    case 0:
        return 0;
    case 1:
        if (a.art == TDBZelle::Int && b.art == TDBZelle::Int) return vorzeichen(a.i, b.i);
        return vorzeichen(a.art == TDBZelle::Int ? static_cast<long double>(a.i) : static_cast<long double>(a.d),
                          b.art == TDBZelle::Int ? static_cast<long double>(b.i) : static_cast<long double>(b.d));
    default:
        return vorzeichen(QByteArrayView(a.p, a.laenge).compare(QByteArrayView(b.p, b.laenge)), 0);
    }
}

}  // namespace

std::vector<int> TDBTable::zeilenfolge(std::initializer_list<QAnyStringView> spalten) const
{
    std::vector<int> nummern;
    if (m_kopf)
        for (const QAnyStringView name : spalten) {
            const int c = spaltenIndex(name);
            if (c < 0) throw ESQLiteException(QStringLiteral("Field not found in dataset: ") + name.toString());
            nummern.push_back(c);
        }
    std::vector<int> folge(size_t(std::max(m_zeilen, 0)));
    std::iota(folge.begin(), folge.end(), 0);
    // The cells compared, row after row, found once.
    const size_t n = nummern.size();
    std::vector<const TDBZelle*> zellen(folge.size() * n);
    for (size_t zeile = 0; zeile < folge.size(); ++zeile)
        for (size_t k = 0; k < n; ++k) zellen[zeile * n + k] = &zelleBei(int(zeile), nummern[k]);
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
        for (size_t k = 0; k < n; ++k)
            if (const int v = vergleicheWieDieEngine(*zellen[size_t(a) * n + k], *zellen[size_t(b) * n + k]); v != 0)
                return v < 0;
        return false;
    });
    return folge;
}
