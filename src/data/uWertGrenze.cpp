// The bound of a journaled value and row (see uWertGrenze.h). The message
// reads the statement's fields from its text: the columns of an
// "INSERT INTO t (a, b) VALUES (x, y)" or of "UPDATE t SET a=x, b=y WHERE …",
// each with the bytes its literals make ('…' texts without their doubled
// quotes, X'…' blobs at half their digits).
#include "uWertGrenze.h"

#include "uDBIntern.h"
#include "uTranslate.h"

#include <QStringList>
#include <sqlite3.h>

#include <vector>

TWertGrenze::TWertGrenze(sqlite3* db, bool an) : m_db(an ? db : nullptr)
{
    if (m_db) m_vorher = sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, kJournalWertGrenze);
}

TWertGrenze::~TWertGrenze()
{
    if (m_db) sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, m_vorher);
}

QString wertGrenzeText()
{
    return QStringLiteral("%1 MB").arg(kJournalWertGrenze / (1024 * 1024));
}

bool istZuLang(const ESQLiteException& e)
{
    return e.fehlerCode() == SQLITE_TOOBIG;
}

namespace {

struct TToken {
    enum class TArt { Wort, Name, Text, Blob, Zeichen } art;
    QByteArray text;  // a word as written, a name without its quotes, a sign
    qint64 bytes = 0; // a text's or blob's value
};

std::vector<TToken> zerlegeAnweisung(const QByteArray& s)
{
    std::vector<TToken> tokens;
    const qsizetype n = s.size();
    for (qsizetype p = 0; p < n;) {
        const char c = s[p];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++p;
        } else if (c == '-' && p + 1 < n && s[p + 1] == '-') {
            while (p < n && s[p] != '\n') ++p;
        } else if (c == '/' && p + 1 < n && s[p + 1] == '*') {
            const qsizetype ende = s.indexOf("*/", p + 2);
            p = ende < 0 ? n : ende + 2;
        } else if (c == '\'' || c == '"' || c == '[' || c == '`' ||
                   ((c == 'x' || c == 'X') && p + 1 < n && s[p + 1] == '\'')) {
            const bool blob = c == 'x' || c == 'X';
            if (blob) ++p;
            TToken t{blob ? TToken::TArt::Blob : c == '\'' ? TToken::TArt::Text : TToken::TArt::Name, {}};
            // A blob's hex digits hold no doubled quote: its length is
            // counted from where it ends, not copied.
            const qsizetype start = p;
            const bool geschlossen = liesZitat(s, p, blob ? nullptr : &t.text);
            t.bytes = blob ? (p - start - (geschlossen ? 2 : 1)) / 2 : t.text.size();
            if (t.art != TToken::TArt::Name) t.text.clear();
            tokens.push_back(std::move(t));
        } else if (istWortzeichen(c)) {
            const qsizetype start = p;
            while (p < n && istWortzeichen(s[p])) ++p;
            tokens.push_back({TToken::TArt::Wort, s.mid(start, p - start)});
        } else {
            tokens.push_back({TToken::TArt::Zeichen, QByteArray(1, c)});
            ++p;
        }
    }
    return tokens;
}

bool istWort(const TToken& t, const char* wort)
{
    return t.art == TToken::TArt::Wort && t.text.compare(wort, Qt::CaseInsensitive) == 0;
}

bool istZeichen(const TToken& t, char c)
{
    return t.art == TToken::TArt::Zeichen && t.text.size() == 1 && t.text[0] == c;
}

struct TFeld {
    QString name;
    qint64 bytes = 0;
};

struct TAnweisungsFelder {
    QString tabelle;
    std::vector<TFeld> felder;
};

// The expressions from i on, separated by commas outside brackets, up to the
// bracket that closes (bisKlammer) or the word WHERE: the bytes of each.
std::vector<qint64> ausdruckBytes(const std::vector<TToken>& t, size_t& i, bool bisKlammer)
{
    std::vector<qint64> bytes{0};
    int tiefe = 0;
    for (; i < t.size(); ++i) {
        if (istZeichen(t[i], '(')) {
            ++tiefe;
        } else if (istZeichen(t[i], ')')) {
            if (tiefe == 0 && bisKlammer) break;
            --tiefe;
        } else if (tiefe == 0 && istZeichen(t[i], ',')) {
            bytes.push_back(0);
        } else if (tiefe == 0 && !bisKlammer && (istWort(t[i], "WHERE") || istZeichen(t[i], ';'))) {
            break;
        } else if (t[i].art == TToken::TArt::Text || t[i].art == TToken::TArt::Blob) {
            bytes.back() += t[i].bytes;
        }
    }
    return bytes;
}

QString nameAus(const TToken& t)
{
    return QString::fromUtf8(t.text);
}

TAnweisungsFelder felderDerAnweisung(const QByteArray& anweisung)
{
    const std::vector<TToken> t = zerlegeAnweisung(anweisung);
    TAnweisungsFelder a;
    size_t i = 0;
    auto istName = [&](size_t k) {
        return k < t.size() && (t[k].art == TToken::TArt::Wort || t[k].art == TToken::TArt::Name);
    };
    if (t.empty()) return a;
    if (istWort(t[0], "INSERT") || istWort(t[0], "REPLACE")) {
        while (i < t.size() && !istWort(t[i], "INTO")) ++i;
        if (!istName(++i)) return a;
        a.tabelle = nameAus(t[i]);
        if (++i >= t.size() || !istZeichen(t[i], '(')) return a;
        QStringList spalten;
        for (++i; istName(i); i += 2) {
            spalten << nameAus(t[i]);
            if (i + 1 >= t.size() || !istZeichen(t[i + 1], ',')) break;
        }
        while (i < t.size() && !istWort(t[i], "VALUES")) ++i;
        if (i + 1 >= t.size() || !istZeichen(t[i + 1], '(')) return a;
        i += 2;
        const std::vector<qint64> bytes = ausdruckBytes(t, i, true);
        for (qsizetype k = 0; k < spalten.size() && size_t(k) < bytes.size(); ++k)
            a.felder.push_back({spalten[k], bytes[size_t(k)]});
    } else if (istWort(t[0], "UPDATE")) {
        i = 1;
        if (i < t.size() && istWort(t[i], "OR")) i += 2;
        if (!istName(i)) return a;
        a.tabelle = nameAus(t[i]);
        if (++i >= t.size() || !istWort(t[i], "SET")) return a;
        // Each "name = expression": the names first, then the expressions.
        QStringList spalten;
        size_t k = i + 1;
        int tiefe = 0;
        bool erwarteName = true;
        for (; k < t.size(); ++k) {
            if (istZeichen(t[k], '(')) ++tiefe;
            else if (istZeichen(t[k], ')')) --tiefe;
            else if (tiefe == 0 && istZeichen(t[k], ',')) erwarteName = true;
            else if (tiefe == 0 && (istWort(t[k], "WHERE") || istZeichen(t[k], ';'))) break;
            else if (erwarteName && istName(k)) {
                spalten << nameAus(t[k]);
                erwarteName = false;
            }
        }
        ++i;
        const std::vector<qint64> bytes = ausdruckBytes(t, i, false);
        for (qsizetype s = 0; s < spalten.size() && size_t(s) < bytes.size(); ++s)
            a.felder.push_back({spalten[s], bytes[size_t(s)]});
    }
    return a;
}

}  // namespace

bool hatZuLangenBlob(const QByteArray& anweisung)
{
    // A blob over the limit takes twice as many hex digits: a shorter
    // statement holds none, and is not read token by token.
    if (anweisung.size() <= 2 * qint64(kJournalWertGrenze)) return false;
    for (const TToken& t : zerlegeAnweisung(anweisung))
        if (t.art == TToken::TArt::Blob && t.bytes > kJournalWertGrenze) return true;
    return false;
}

void wirfWertZuLang(const QByteArray& anweisung)
{
    throw ESQLiteException(meldungWertZuLang(anweisung), SQLITE_TOOBIG);
}

QString meldungWertZuLang(const QByteArray& anweisung)
{
    const TAnweisungsFelder a = felderDerAnweisung(anweisung);
    const TFeld* laengstes = nullptr;
    for (const TFeld& f : a.felder)
        if (!laengstes || f.bytes > laengstes->bytes) laengstes = &f;
    if (laengstes && laengstes->bytes > kJournalWertGrenze)
        return _("Das Feld „%1“ (Tabelle %2) ist länger als %3 und wird nicht gespeichert: die anderen Rechner der "
                 "Firma könnten es mit dem Journal nicht übernehmen. Bitte kürzen Sie seinen Inhalt.")
            .arg(laengstes->name, a.tabelle, wertGrenzeText());
    if (laengstes)
        return _("Der Datensatz der Tabelle %2 wäre mit dem Feld „%1“ zusammen länger als %3 und wird nicht "
                 "gespeichert: die anderen Rechner der Firma könnten ihn mit dem Journal nicht übernehmen. Bitte "
                 "kürzen Sie den Inhalt seiner Felder.")
            .arg(laengstes->name, a.tabelle, wertGrenzeText());
    return _("Ein Wert oder ein Datensatz wäre länger als %1 und wird nicht gespeichert: die anderen Rechner der "
             "Firma könnten ihn mit dem Journal nicht übernehmen.")
        .arg(wertGrenzeText());
}
