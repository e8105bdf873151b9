// The change journal and its replay.
//
// Format: UTF-8 (old journals: Windows-1252, read line by line with the same
// rule as the database), lines ended by CR LF. Line 1 "Rechner-ID=<id>_<base>",
// then one statement a line; an insert is two lines, the INSERT and
// "UPDATE t SET id=n WHERE rowid=%d;" with the literal placeholder. Earlier
// versions wrote a text's line breaks as they were; the replay joins such a
// statement's lines again.
//
// Writing: a line is kept only for a statement that succeeded; it waits for
// the outermost COMMIT of its transaction, is appended and synced just before
// that COMMIT, and the journal's new length is recorded in _journalstand in
// the same transaction (see uDB.h). The file stays open between appends
// (reopened when a transfer moved it away); each append is one write() of all
// the transaction's lines.
#include "uDB.h"

#include "uDBIntern.h"
#include "uDB_Help.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uJournalBenutzer.h"
#include "uJournalMarken.h"
#include "uKodierung.h"
#include "uTranslate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// ---------------------------------------------------------------------------
// Journal lines
// ---------------------------------------------------------------------------

bool istJournalWuerdig(const TSqlWoerter& w)
{
    static const QSet<QString> nie = {
        QStringLiteral("BEGIN"),   QStringLiteral("END"),     QStringLiteral("COMMIT"),
        QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"),
        QStringLiteral("PRAGMA"),  QStringLiteral("VACUUM"),  QStringLiteral("ANALYZE"),
        QStringLiteral("ATTACH"),  QStringLiteral("DETACH"),  QStringLiteral("REINDEX"),
        QStringLiteral("EXPLAIN"), QStringLiteral("SELECT"),  QStringLiteral("VALUES")};
    return !nie.contains(w.erstes);
}

QString journalZeile(const QString& sql)
{
    if (!sql.contains(QLatin1Char('\n')) && !sql.contains(QLatin1Char('\r')) && !sql.contains(QLatin1String("--")) &&
        !sql.contains(QLatin1String("/*")))
        return sql;

    QString r;
    r.reserve(sql.size() + 32);
    enum { Draussen, Doppelt, Klammer } zustand = Draussen;
    const qsizetype n = sql.size();
    auto istUmbruch = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        const QChar naechstes = i + 1 < n ? sql[i + 1] : QChar();
        if (zustand == Draussen && c == QLatin1Char('\'')) {
            // A '…' literal: a text with line breaks is written again by the
            // literal function (one line, constant depth); any other stays as it is.
            QString text;
            qsizetype k = i + 1;
            for (; k < n; ++k) {
                if (sql[k] == QLatin1Char('\'')) {
                    if (k + 1 < n && sql[k + 1] == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        ++k;
                        continue;
                    }
                    break;
                }
                text += sql[k];
            }
            if (k >= n) {  // never closed: the engine refuses it anyway
                r += QStringView(sql).mid(i);
                break;
            }
            if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
                r += sqlText(text);
            else
                r += QStringView(sql).mid(i, k - i + 1);
            i = k;
            continue;
        }
        if (zustand == Draussen && c == QLatin1Char('-') && naechstes == QLatin1Char('-')) {
            // A comment to the end of the line would swallow what follows once
            // the statement is one line: it is left out.
            while (i + 1 < n && !istUmbruch(sql[i + 1])) ++i;
            r += QLatin1Char(' ');
            continue;
        }
        if (zustand == Draussen && c == QLatin1Char('/') && naechstes == QLatin1Char('*')) {
            const qsizetype ende = sql.indexOf(QLatin1String("*/"), i + 2);
            i = ende < 0 ? n : ende + 1;
            r += QLatin1Char(' ');
            continue;
        }
        if (istUmbruch(c)) {
            // Elsewhere a line break is white space (CR LF one blank, except in [name]).
            if (zustand != Klammer && c == QLatin1Char('\r') && naechstes == QLatin1Char('\n')) ++i;
            r += QLatin1Char(' ');
            continue;
        }
        if (zustand == Draussen) {
            if (c == QLatin1Char('"')) zustand = Doppelt;
            else if (c == QLatin1Char('[')) zustand = Klammer;
        } else if ((zustand == Doppelt && c == QLatin1Char('"')) || (zustand == Klammer && c == QLatin1Char(']'))) {
            zustand = Draussen;
        }
        r += c;
    }
    return r;
}

bool nurLeerOderKommentar(const char* p, const char* ende)
{
    while (p < ende) {
        const char c = *p;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';') {
            ++p;
        } else if (c == '-' && p + 1 < ende && p[1] == '-') {
            while (p < ende && *p != '\n') ++p;
        } else if (c == '/' && p + 1 < ende && p[1] == '*') {
            p += 2;
            while (p + 1 < ende && !(p[0] == '*' && p[1] == '/')) ++p;
            p = p + 1 < ende ? p + 2 : ende;
        } else {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// TDBase: journal
// ---------------------------------------------------------------------------

void TDBase::erzeugeJournal()
{
    if (m_journalDatei == QLatin1String("undef.")) return;
    if (QFileInfo::exists(m_journalDatei)) return;
    schliesseJournalDatei();
    QFile f(m_journalDatei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EFehler(QStringLiteral("Cannot create journal \"%1\": %2").arg(m_journalDatei, f.errorString()));
    // The next line number follows the own mark (a fresh database: 1).
    const qint64 erste = (m_db ? leseMarke(*this, sRechnerID) : 0) + 1;
    const QByteArray bytes = bildeJournalKopf(sRechnerID, nIdBasis, erste) + "\r\n";
    if (f.write(bytes) != bytes.size())
        throw EFehler(QStringLiteral("Cannot write journal \"%1\": %2").arg(m_journalDatei, f.errorString()));
    f.close();
    // A transfer that moved the journal away creates the new one here: the
    // database now belongs to it.
    if (m_db) merkeJournalStand();
}

namespace {
[[noreturn]] void wirfJournalFehlt()
{
    throw EAssertionFailed(_("DB-Journal-Datei nicht gefunden. Bitte starten Sie das Programm erneut."));
}
}  // namespace

void TDBase::schreibeJournal(const QString& zeile)
{
    if (zeile.isEmpty()) return;
    QByteArray bytes = journalZeile(zeile).toUtf8();
    bytes += "\r\n";
    haengeJournalAn(bytes);
}

void TDBase::schreibeJournalZeilen(const QString& zeile1, const QString& zeile2)
{
    QByteArray bytes = journalZeile(zeile1).toUtf8();
    bytes += "\r\n";
    bytes += journalZeile(zeile2).toUtf8();
    bytes += "\r\n";
    haengeJournalAn(bytes);
}

void TDBase::haengeJournalAn(const QByteArray& zeilen)
{
    if (m_tiefe > 0) {
        m_journalPuffer += zeilen;
        return;
    }
    // A line on its own still goes through a commit, so its length is recorded.
    TTransaktion transaktion(*this);
    m_journalPuffer += zeilen;
    transaktion.bestaetige();
}

namespace {

[[noreturn]] void wirfDateiFehler(const char* text, const QString& datei, int fehler)
{
    throw EFehler(QStringLiteral("%1 \"%2\": %3")
                      .arg(QLatin1String(text), datei, QString::fromLocal8Bit(std::strerror(fehler))));
}

// Device, inode and (where the file system keeps it) birth time: a file
// created anew in the same place, even on a recycled inode, has another.
QByteArray dateiKennung(int fd)
{
    struct statx sx;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) == 0) {
        QByteArray k = QByteArray::number(sx.stx_dev_major) + ':' + QByteArray::number(sx.stx_dev_minor) + ':' +
                       QByteArray::number(quint64(sx.stx_ino));
        if (sx.stx_mask & STATX_BTIME)
            k += ':' + QByteArray::number(qint64(sx.stx_btime.tv_sec)) + '.' + QByteArray::number(sx.stx_btime.tv_nsec);
        return k;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) return {};
    return QByteArray::number(quint64(major(st.st_dev))) + ':' + QByteArray::number(quint64(minor(st.st_dev))) + ':' +
           QByteArray::number(quint64(st.st_ino));
}

QString journalPfadZu(const QString& datenbank)
{
    const QFileInfo fi(datenbank);
    return fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".sql");
}

}  // namespace

int TDBase::journalDeskriptor()
{
    const QByteArray pfad = QFile::encodeName(m_journalDatei);
    struct stat st;
    if (::stat(pfad.constData(), &st) != 0) {
        schliesseJournalDatei();
        wirfJournalFehlt();
    }
    if (m_journalFd >= 0) {
        struct stat offen;
        if (::fstat(m_journalFd, &offen) != 0 || offen.st_ino != st.st_ino || offen.st_dev != st.st_dev)
            schliesseJournalDatei();  // moved away and created anew
    }
    if (m_journalFd < 0) {
        m_journalFd = ::open(pfad.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (m_journalFd < 0) wirfDateiFehler("Cannot open journal", m_journalDatei, errno);
        m_journalKennung = dateiKennung(m_journalFd);
    }
    return m_journalFd;
}

qint64 TDBase::leseJournalStand(QByteArray& kennung)
{
    if (!m_journalStandBereit) {
        if (!tabelleVorhanden(sJournalStandTabelle)) return -1;
        m_journalStandBereit = true;
    }
    auto t = oeffneAbfrage(QStringLiteral("SELECT kennung, laenge FROM _journalstand WHERE nr=1;"));
    if (t->istEnde() || t->istNull(u"laenge")) return -1;
    kennung = t->feldAlsText(u"kennung").toLatin1();
    return t->feldAlsInt64(u"laenge");
}

namespace {

// Raises this computer's mark by the lines a commit appends (see
// uJournalMarken.h); runs inside that commit's transaction. markenDa
// remembers that the table exists, which every commit would ask again.
void hebeEigeneMarke(TDBase& db, bool& markenDa, qsizetype neueZeilen, qint64 laengeVorher)
{
    if (markenDa || db.tabelleVorhanden(sMarkenTabelle)) {
        markenDa = true;
        db.fuehreSkriptAus(QStringLiteral("UPDATE _marken SET nr=nr+%1 WHERE rechner=%2;")
                               .arg(QString::number(neueZeilen), sqlText(sRechnerID)));
        if (sqlite3_changes(db.handle()) > 0) return;
    }
    // The first numbered write: the lines the journal holds already count,
    // from the number its header names (1 for a journal of an earlier version).
    qint64 marke = 0;
    QFile f(db.journalDatei());
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray alt = f.read(laengeVorher);
        const qsizetype zeilen = alt.count('\n');
        const auto kopf = leseJournalKopf(alt.left(alt.indexOf('\n')).trimmed());
        marke = (kopf && kopf->nummeriert() ? kopf->ersteNr : 1) - 1 + qMax<qsizetype>(0, zeilen - 1);
    }
    setzeMarke(db, sRechnerID, marke + neueZeilen);
    markenDa = true;  // a rollback clears it again
}

}  // namespace

qint64 TDBase::schreibeJournalVorCommit(const QByteArray& zeilen)
{
    const int fd = journalDeskriptor();
    struct stat st;
    if (::fstat(fd, &st) != 0) wirfDateiFehler("Cannot write journal", m_journalDatei, errno);
    // Lines beyond the committed length (a cut back that failed earlier in
    // this session) go before new ones are appended; the write lock of this
    // transaction keeps every other writer out meanwhile.
    QByteArray kennung;
    const qint64 stand = leseJournalStand(kennung);
    if (stand >= 0 && kennung == m_journalKennung && st.st_size > stand) {
        if (::ftruncate(fd, off_t(stand)) != 0) wirfDateiFehler("Cannot cut journal", m_journalDatei, errno);
        st.st_size = off_t(stand);
    }
    const qint64 vorher = st.st_size;
    auto scheitere = [&](int fehler) {
        // No half line may stay: it would break the next line too.
        if (::ftruncate(fd, off_t(vorher)) != 0) schliesseJournalDatei();
        wirfDateiFehler("Cannot write journal", m_journalDatei, fehler);
    };
    const char* p = zeilen.constData();
    qsizetype rest = zeilen.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, size_t(rest));
        if (n < 0) {
            if (errno == EINTR) continue;
            scheitere(errno);
        }
        p += n;
        rest -= n;
    }
    // On the disk before the COMMIT: a committed change never lacks its line.
    if (::fdatasync(fd) != 0 && errno != EINVAL) scheitere(errno);
    try {
        // Bookkeeping rows must not change what letzteRowId answers the caller.
        const sqlite3_int64 rowId = sqlite3_last_insert_rowid(m_db);
        schreibeJournalStand(vorher + zeilen.size());
        hebeEigeneMarke(*this, m_markenBereit, zeilen.count('\n'), vorher);
        sqlite3_set_last_insert_rowid(m_db, rowId);
    } catch (...) {
        if (::ftruncate(fd, off_t(vorher)) != 0) schliesseJournalDatei();
        throw;
    }
    return vorher;
}

void TDBase::schreibeJournalStand(qint64 laenge)
{
    if (!m_journalStandBereit) {
        if (!tabelleVorhanden(sJournalStandTabelle))
            fuehreDirektAus(
                QByteArrayLiteral("CREATE TABLE _journalstand (nr INTEGER PRIMARY KEY, kennung TEXT, laenge INTEGER);"));
        m_journalStandBereit = true;  // a rollback clears it again
    }
    fuehreDirektAus(QByteArrayLiteral("INSERT OR REPLACE INTO _journalstand (nr, kennung, laenge) VALUES (1, ") +
                    sqlText(QString::fromLatin1(m_journalKennung)).toUtf8() + ", " + QByteArray::number(laenge) +
                    ");");
}

void TDBase::merkeJournalStand()
{
    if (m_nurLesbar || m_journalDatei == QLatin1String("undef.") || !QFileInfo::exists(m_journalDatei)) return;
    const int fd = journalDeskriptor();
    struct stat st;
    if (::fstat(fd, &st) != 0) wirfDateiFehler("Cannot read journal", m_journalDatei, errno);
    QByteArray kennung;
    if (leseJournalStand(kennung) == qint64(st.st_size) && kennung == m_journalKennung) return;
    TTransaktion transaktion(*this);
    schreibeJournalStand(st.st_size);
    transaktion.bestaetige();
}

void TDBase::kuerzeJournal(qint64 laenge)
{
    if (m_journalFd < 0) return;
    if (::ftruncate(m_journalFd, off_t(laenge)) != 0 || ::fdatasync(m_journalFd) != 0)
        wirfDateiFehler("Cannot cut journal", m_journalDatei, errno);
}

void TDBase::setzeJournal(bool an)
{
    m_journalAn = an;
    if (an && m_journalDatei == QLatin1String("undef.")) {
        m_journalDatei = journalPfadZu(m_datei);
        erzeugeJournal();
        merkeJournalStand();  // from here on a crash can be told from a commit
    }
}

void TDBase::gleicheJournalAb()
{
    QByteArray kennung;
    const qint64 laenge = leseJournalStand(kennung);
    if (laenge < 0) return;
    const QByteArray pfad = QFile::encodeName(journalPfadZu(m_datei));
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;  // no journal (yet), or not ours to change
    struct stat st;
    // Only the journal this database wrote to, and only lines beyond what it committed.
    if (::fstat(fd, &st) == 0 && st.st_size > laenge && dateiKennung(fd) == kennung) {
        if (::ftruncate(fd, off_t(laenge)) == 0) ::fdatasync(fd);
    }
    ::close(fd);
}

void TDBase::schliesseJournalDatei()
{
    if (m_journalFd >= 0) ::close(m_journalFd);
    m_journalFd = -1;
}

// ---------------------------------------------------------------------------
// Replay
// ---------------------------------------------------------------------------

int nJournalZeitGrenzeMs = 10000;

namespace {

struct TReplayKontext {
    QSet<QByteArray> tabellen;  // lower case: the tables a line may write
    // The current line is one of the forms of the users table that
    // TBenutzerZeilen lets through; only such a line touches kennwort.
    bool benutzerZeile = false;
    // What the current line tried that no journal may (read a secret, or
    // write the users another way): the whole journal is refused.
    QString verstoss;
};

// The users and their passwords, and the program's own bookkeeping (company
// key, marks, journal length, id counters, journals taken): no replayed line
// reads them.
bool istGeheim(const QByteArray& tabelle)
{
    return tabelle == "kennwort" || tabelle.startsWith('_');
}

// What is still open at the end of a line: a '…' or "…" literal (its
// quote) or a /* comment */. An earlier version wrote a text's line breaks as
// they were, so such a statement goes on in the next line.
struct TZeilenZustand {
    char offen = 0;
    bool kommentar = false;
    bool offenGeblieben() const { return offen || kommentar; }
};

// Scans from von to the end of the line (the first CR or LF, or n) and
// returns that position; z tells what is open there. Quotes inside comments
// and the rest of a line after "--" count for nothing.
qsizetype scanneZeile(const char* p, qsizetype von, qsizetype n, TZeilenZustand& z)
{
    bool klammer = false;  // [name]
    qsizetype i = von;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == '\n' || c == '\r') break;
        if (z.kommentar) {
            if (c == '*' && i + 1 < n && p[i + 1] == '/') {
                z.kommentar = false;
                ++i;
            }
        } else if (z.offen) {
            if (c == z.offen) z.offen = 0;  // a doubled quote closes and opens again
        } else if (klammer) {
            if (c == ']') klammer = false;
        } else if (c == '\'' || c == '"') {
            z.offen = c;
        } else if (c == '[') {
            klammer = true;
        } else if (c == '-' && i + 1 < n && p[i + 1] == '-') {
            while (i < n && p[i] != '\n' && p[i] != '\r') ++i;  // to the end of the line
            break;
        } else if (c == '/' && i + 1 < n && p[i + 1] == '*') {
            z.kommentar = true;
            ++i;
        }
    }
    return i;
}


// A double quote outside '…' literals: a journal of an earlier version.
bool hatDoppeltesAnfz(const QByteArray& z)
{
    bool einfach = false;
    for (char c : z) {
        if (c == '\'') einfach = !einfach;
        else if (c == '"' && !einfach) return true;
    }
    return false;
}

QByteArray erstesWort(const QByteArray& z, qsizetype& i)
{
    const qsizetype n = z.size();
    while (i < n && (z[i] == ' ' || z[i] == '\t')) ++i;
    const qsizetype start = i;
    while (i < n && (std::isalpha(static_cast<unsigned char>(z[i])) || z[i] == '_')) ++i;
    return z.mid(start, i - start).toUpper();
}

// The table name after INSERT [OR x] INTO / UPDATE [OR x] / DELETE FROM,
// lower case, without quotes or brackets.
QByteArray zielTabelle(const QByteArray& z)
{
    qsizetype i = 0;
    const QByteArray w = erstesWort(z, i);
    auto name = [&]() {
        const qsizetype n = z.size();
        while (i < n && (z[i] == ' ' || z[i] == '\t')) ++i;
        const qsizetype start = i;
        while (i < n && z[i] != ' ' && z[i] != '\t' && z[i] != '(') ++i;
        QByteArray t = z.mid(start, i - start).toLower();
        if (t.size() >= 2 && ((t.front() == '"' && t.back() == '"') || (t.front() == '[' && t.back() == ']') ||
                              (t.front() == '`' && t.back() == '`')))
            t = t.mid(1, t.size() - 2);
        return t;
    };
    if (w == "INSERT" || w == "REPLACE") {
        for (int k = 0; k < 4; ++k) {
            const QByteArray x = erstesWort(z, i);
            if (x == "INTO") return name();
            if (x.isEmpty()) break;
        }
        return {};
    }
    if (w == "UPDATE") {
        qsizetype merk = i;
        const QByteArray x = erstesWort(z, i);
        if (x == "OR") {
            erstesWort(z, i);
        } else {
            i = merk;
        }
        return name();
    }
    return {};
}

bool funktionErlaubt(const char* name)
{
    static const QSet<QByteArray> erlaubt = {
        "char", "lower", "upper", "replace", "substr", "substring", "trim", "ltrim", "rtrim", "length",
        "ifnull", "coalesce", "nullif", "iif", "abs", "round", "max", "min", "strftime", "date", "time",
        "datetime", "julianday", "instr", "typeof", "hex", "quote", "like", "glob", "total", "sum", "count",
        "avg", "group_concat", "unicode", "sign", "last_insert_rowid", "likely", "unlikely", "cast"};
    // Not: random() and randomblob() give each computer another value,
    // zeroblob(), printf() and format() make values of any size from a few bytes.
    return name && erlaubt.contains(QByteArray(name).toLower());
}

int autorisierer(void* kontext, int aktion, const char* a, const char* b, const char* dbName, const char*)
{
    auto* k = static_cast<TReplayKontext*>(kontext);
    const bool main = dbName && std::strcmp(dbName, "main") == 0;
    switch (aktion) {
    case SQLITE_INSERT:
    case SQLITE_DELETE:
    case SQLITE_UPDATE: {
        const QByteArray tabelle = QByteArray(a ? a : "").toLower();
        if (tabelle == "kennwort" && !k->benutzerZeile) {
            k->verstoss = _("schreibt die Benutzer in einer Form, die das Programm nicht schreibt");
            return SQLITE_DENY;
        }
        return (main && k->tabellen.contains(tabelle)) ? SQLITE_OK : SQLITE_DENY;
    }
    case SQLITE_READ: {
        const QByteArray tabelle = QByteArray(a ? a : "").toLower();
        if (istGeheim(tabelle) && !(tabelle == "kennwort" && k->benutzerZeile)) {
            k->verstoss = _("liest die Tabelle %1").arg(QString::fromUtf8(a));
            return SQLITE_DENY;
        }
        return main ? SQLITE_OK : SQLITE_DENY;
    }
    case SQLITE_SELECT:
        return SQLITE_OK;
    case SQLITE_RECURSIVE:
        return SQLITE_DENY;  // a recursive CTE can run for ever
    case SQLITE_FUNCTION:
        return funktionErlaubt(b) ? SQLITE_OK : SQLITE_DENY;
    default:
        // ATTACH, DETACH, PRAGMA, CREATE, DROP, ALTER, transactions …
        return SQLITE_DENY;
    }
}

struct TAutorisiererWaechter {
    sqlite3* h;
    TAutorisiererWaechter(sqlite3* db, TReplayKontext* k) : h(db) { sqlite3_set_authorizer(h, autorisierer, k); }
    ~TAutorisiererWaechter() { sqlite3_set_authorizer(h, nullptr, nullptr); }
};

// Bounds of one replayed line: a time limit (a progress handler interrupts
// the statement) and a length limit of every value.
struct TGrenzenWaechter {
    sqlite3* h;
    int alteLaenge;
    std::chrono::steady_clock::time_point bis;
    explicit TGrenzenWaechter(sqlite3* db) : h(db), alteLaenge(sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kJournalWertGrenze))
    {
        sqlite3_progress_handler(h, 10000, &TGrenzenWaechter::abgelaufen, this);
    }
    ~TGrenzenWaechter()
    {
        sqlite3_progress_handler(h, 0, nullptr, nullptr);
        sqlite3_limit(h, SQLITE_LIMIT_LENGTH, alteLaenge);
    }
    void neueZeile() { bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(nJournalZeitGrenzeMs); }
    static int abgelaufen(void* w)
    {
        return std::chrono::steady_clock::now() > static_cast<TGrenzenWaechter*>(w)->bis ? 1 : 0;
    }
};

struct TDqsWaechter {
    sqlite3* h;
    bool an;
    TDqsWaechter(sqlite3* db, bool einschalten) : h(db), an(einschalten)
    {
        if (an) {
            sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
            sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
        }
    }
    ~TDqsWaechter()
    {
        if (an) {
            sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
            sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        }
    }
};

// What the engine compiles under the replay's settings (double-quoted
// strings, the authorizer) stays in the replay: the connection's kept
// statements are dropped when it begins and once the settings are back.
struct TFrischeAnweisungen {
    TAnweisungsPuffer& puffer;
    explicit TFrischeAnweisungen(TAnweisungsPuffer& p) : puffer(p) { puffer.leere(); }
    ~TFrischeAnweisungen() { puffer.leere(); }
};

struct TJournalZeile {
    QByteArray sql;  // UTF-8, without line end
    QByteArray roh;  // as it stood in the file
    int nr = 0;      // line number in the file, from 1
};

const QByteArray kPlatzhalter = QByteArrayLiteral(" WHERE rowid=%d");

QString meldungUnsigniert(const QString& datei)
{
    return _("Das Journal %1 stammt nicht von einem Rechner dieser Firma: seine Signatur fehlt oder stimmt nicht.\n\n"
             "Haben die Rechner die Datenbank bisher jeder für sich geöffnet, laden Sie zuerst die ganze Datenbank "
             "des einen Rechners auf dem anderen (Sicherung: „Daten auf USB-Stick (->)“, dann „Daten von USB-Stick "
             "(<-)“); danach werden seine Journale angenommen.\n\n"
             "Eine Kopie des lokalen Journals ist nicht signiert: die signierte Kopie schreibt „S-Y-N-C“, "
             "„auf USB-Stick (->)“ auf den Stick und in den Ordner „journal“ des sendenden Rechners.")
        .arg(QDir::toNativeSeparators(datei));
}

QString meldungLuecke(const QString& datei, const QString& rechner, qint64 von, qint64 bis)
{
    return _("Das Journal %1 von Rechner %2 wird nicht übernommen: dieser Datenbank fehlen davor die Zeilen %3 "
             "bis %4 dieses Rechners. Übernehmen Sie zuerst das Journal, das diese Zeilen enthält.")
        .arg(QDir::toNativeSeparators(datei), rechner, QString::number(von), QString::number(bis));
}

QString meldungVerstoss(const QString& datei, const TJournalZeile& z, const QString& grund)
{
    return _("Das Journal %1 wird nicht übernommen: seine Zeile %2 %3. Das Programm schreibt eine solche Zeile "
             "nie; es wurde nichts geändert.\n\n%4")
        .arg(QDir::toNativeSeparators(datei), QString::number(z.nr), grund, QString::fromUtf8(z.sql.left(120)));
}

QString meldungSchonUebernommen(const QString& datei)
{
    return _("Das Journal %1 ohne Signatur wurde hier schon einmal übernommen; es wird kein zweites Mal "
             "übernommen.")
        .arg(QDir::toNativeSeparators(datei));
}

// The statement lines an unsigned journal is recognised by (line ends and
// a signature line do not count).
QByteArray inhaltsHash(const std::vector<TJournalZeile>& zeilen, int start)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (size_t i = size_t(start); i < zeilen.size(); ++i) {
        h.addData(zeilen[i].sql);
        h.addData(QByteArrayView("\n"));
    }
    return h.result().toHex();
}

// An INSERT ... VALUES line, an UPDATE or a DELETE in a form with its values
// taken out: the text with each literal after VALUES (SET, WHERE) written as
// "?", and the literals. Lines of one form are compiled once and then only
// bound and run: an old journal holds hundreds of thousands of inserts that
// differ in their values alone, a newer one as many updates and deletes by
// id, and compiling a statement on a table with many indexes on expressions
// costs more than running it. A number after ORDER BY or GROUP BY names a
// column, so a line with either is compiled as it is. Only what binds exactly as it reads is taken
// out: texts in '...' (and in "..." where double-quoted strings are on, which
// in a VALUES list name no column), integers that fit 64 bits, decimals of at
// most 15 digits without exponent. Any other token (NULL, functions, blobs,
// hex numbers, comments, quoted names) stays in the text or leaves the line
// to be compiled as it is.
struct TLiteral {
    enum class TTyp { Text, Ganz, Real } typ = TTyp::Text;
    QByteArray text;
    qint64 ganz = 0;
    double real = 0;
};

struct TInsertForm {
    QByteArray schluessel;
    std::vector<TLiteral> werte;
};

bool istWortzeichen(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// Reads a quoted token from z[p] (the quote) with doubled quotes inside;
// p ends behind it. False when it does not end.
bool liesZitat(const QByteArray& z, qsizetype& p, QByteArray* inhalt)
{
    const char q = z[p] == '[' ? ']' : z[p];
    const qsizetype n = z.size();
    for (++p; p < n; ++p) {
        if (z[p] != q) {
            if (inhalt) *inhalt += z[p];
            continue;
        }
        if (q != ']' && p + 1 < n && z[p + 1] == q) {
            if (inhalt) *inhalt += q;
            ++p;
            continue;
        }
        ++p;
        return true;
    }
    return false;
}

// wort: the keyword after which the literals are taken out ("VALUES" of an
// insert, "SET" of an id update).
bool insertForm(const QByteArray& z, bool dqs, TInsertForm& f, const char* wort = "VALUES")
{
    qsizetype p = 0;
    const QByteArray erstes = erstesWort(z, p);
    if (erstes != "INSERT" && erstes != "UPDATE" && erstes != "DELETE") return false;
    const qsizetype n = z.size();
    const qsizetype wortLaenge = qsizetype(std::strlen(wort));
    // The keyword outside every quote.
    qsizetype werteAb = -1;
    while (p < n && werteAb < 0) {
        const char c = z[p];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            if (!liesZitat(z, p, nullptr)) return false;
        } else if ((c == '-' && p + 1 < n && z[p + 1] == '-') || (c == '/' && p + 1 < n && z[p + 1] == '*')) {
            return false;
        } else if (istWortzeichen(c)) {
            const qsizetype start = p;
            while (p < n && istWortzeichen(z[p])) ++p;
            if (p - start == wortLaenge && qstrnicmp(z.constData() + start, wort, uint(wortLaenge)) == 0) werteAb = p;
        } else {
            ++p;
        }
    }
    if (werteAb < 0) return false;
    f.schluessel = z.left(werteAb);
    f.werte.clear();
    while (p < n) {
        const char c = z[p];
        if (c == '\'' || (c == '"' && dqs)) {
            if (!f.schluessel.isEmpty() && istWortzeichen(f.schluessel.back())) return false;  // x'..' and the like
            TLiteral w;
            if (!liesZitat(z, p, &w.text)) return false;
            f.werte.push_back(std::move(w));
            f.schluessel += '?';
        } else if (c == '"' || c == '`' || c == '[') {
            return false;
        } else if ((c == '-' && p + 1 < n && z[p + 1] == '-') || (c == '/' && p + 1 < n && z[p + 1] == '*')) {
            return false;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && p + 1 < n && std::isdigit(static_cast<unsigned char>(z[p + 1])))) {
            const qsizetype start = p;
            int ziffern = 0;
            bool punkt = false;
            while (p < n && (std::isdigit(static_cast<unsigned char>(z[p])) || (z[p] == '.' && !punkt))) {
                if (z[p] == '.') punkt = true;
                else ++ziffern;
                ++p;
            }
            if (p < n && (istWortzeichen(z[p]) || z[p] == '.')) return false;  // exponent, hex, 1abc
            const QByteArray zahl = z.mid(start, p - start);
            TLiteral w;
            bool ok = false;
            if (punkt) {
                if (ziffern > 15) return false;
                w.typ = TLiteral::TTyp::Real;
                w.real = zahl.toDouble(&ok);
            } else {
                w.typ = TLiteral::TTyp::Ganz;
                w.ganz = zahl.toLongLong(&ok);
            }
            if (!ok) return false;
            f.werte.push_back(std::move(w));
            f.schluessel += '?';
        } else if (istWortzeichen(c)) {
            const qsizetype start = p;
            while (p < n && istWortzeichen(z[p])) ++p;
            if (p - start == 5 && (qstrnicmp(z.constData() + start, "ORDER", 5) == 0 ||
                                   qstrnicmp(z.constData() + start, "GROUP", 5) == 0))
                return false;
            f.schluessel += z.mid(start, p - start);
        } else {
            f.schluessel += c;
            ++p;
        }
    }
    return !f.werte.empty() && f.werte.size() <= 999;
}

void binde(sqlite3_stmt* st, const std::vector<TLiteral>& werte)
{
    for (size_t i = 0; i < werte.size(); ++i) {
        const TLiteral& w = werte[i];
        const int nr = int(i) + 1;
        switch (w.typ) {
        case TLiteral::TTyp::Text: sqlite3_bind_text(st, nr, w.text.constData(), int(w.text.size()), SQLITE_STATIC); break;
        case TLiteral::TTyp::Ganz: sqlite3_bind_int64(st, nr, w.ganz); break;
        case TLiteral::TTyp::Real: sqlite3_bind_double(st, nr, w.real); break;
        }
    }
}

// The statements compiled for the forms of one replay, finalized with it.
struct TFormenSpeicher {
    QHash<QByteArray, sqlite3_stmt*> anweisungen;
    ~TFormenSpeicher()
    {
        for (sqlite3_stmt* st : std::as_const(anweisungen)) sqlite3_finalize(st);
    }
};

// The position of the placeholder when the line ends in it (blanks and one
// ";" may follow), else -1.
qsizetype platzhalterAmEnde(const QByteArray& z)
{
    qsizetype ende = z.size();
    while (ende > 0 && (z[ende - 1] == ' ' || z[ende - 1] == '\t')) --ende;
    if (ende > 0 && z[ende - 1] == ';') --ende;
    while (ende > 0 && (z[ende - 1] == ' ' || z[ende - 1] == '\t')) --ende;
    const qsizetype platz = ende - kPlatzhalter.size();
    if (platz < 0) return -1;
    return z.mid(platz, kPlatzhalter.size()) == kPlatzhalter ? platz : -1;
}

}  // namespace

QString journalErgebnisText(const TJournalAbgleich& e)
{
    QString text = _("Fertig! %d Änderungen aus Journal übernommen.");
    text.replace(QLatin1String("%d"), QString::number(e.anzahl));
    if (e.schonVorhanden > 0)
        text += QLatin1Char(' ') + _("%1 Zeilen waren hier schon vorhanden und wurden übersprungen.")
                                       .arg(e.schonVorhanden);
    if (e.eigene > 0)
        text += QLatin1Char(' ') + (e.eigene == 1 ? _("1 Journal stammt von diesem Rechner selbst und wurde übersprungen: "
                                                     "seine Änderungen sind hier schon vorhanden.")
                                                   : _("%1 Journale stammen von diesem Rechner selbst und wurden "
                                                       "übersprungen: ihre Änderungen sind hier schon vorhanden.")
                                                         .arg(e.eigene));
    if (e.unsigniert)
        text += QStringLiteral("\n\n") + _("Das Journal trägt keine Signatur: es wurde ohne Abgleich der "
                                             "Zeilennummern übernommen, nur in die Geschäftsdaten, und wird kein "
                                             "zweites Mal angenommen.");
    else if (e.ohneNummern)
        text += QStringLiteral("\n\n") + _("Das Journal trägt keine Zeilennummern: wird es noch einmal übernommen, "
                                             "werden seine Änderungen doppelt angewendet.");
    if (e.markeBleibt)
        text += QStringLiteral("\n\n") + _("Keine Zeile des Journals konnte übernommen werden; es gilt darum nicht "
                                             "als übernommen und kann nach der Korrektur noch einmal übernommen "
                                             "werden.");
    if (e.fehler > 0) {
        QString zusatz = _("%d Zeilen konnten nicht übernommen werden; sie stehen in der Datei %s:");
        zusatz.replace(QLatin1String("%d"), QString::number(e.fehler));
        zusatz.replace(QLatin1String("%s"), QDir::toNativeSeparators(e.fehlerDatei));
        text += QStringLiteral("\n\n") + zusatz;
        const int zeigen = qMin<int>(10, int(e.fehlerTexte.size()));
        for (int i = 0; i < zeigen; ++i) text += QLatin1Char('\n') + e.fehlerTexte[i];
        if (e.fehlerTexte.size() > zeigen) text += QStringLiteral("\n…");
    }
    return text;
}

int uebernehmeJournal(TDBase& db, const QString& datei, const TJournalOptionen& o, TJournalAbgleich* ergebnis)
{
    const bool still = o.still;
    TJournalAbgleich e;
    auto lehneAb = [&](const QString& meldung) {
        e.abgelehnt = true;
        e.meldung = meldung;
        if (ergebnis) *ergebnis = e;
        return 0;
    };
    const QFileInfo fi(datei);
    if (!fi.exists() || fi.size() == 0) {
        if (!still) zeigeInfo(_("Keine Änderungen vorhanden."));
        if (ergebnis) *ergebnis = e;
        return 0;
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        throw EFehler(QStringLiteral("Cannot read journal \"%1\": %2").arg(datei, f.errorString()));
    QByteArray alles = f.readAll();
    f.close();
    if (alles.startsWith("\xEF\xBB\xBF")) alles.remove(0, 3);  // saved by an editor

    // The signature line is checked first and never replayed.
    {
        QByteArray ohneSignatur;
        const TSignatur signatur =
            pruefeSignatur(alles, o.signatur ? firmenSchluessel(db) : QByteArray(), &ohneSignatur);
        alles = ohneSignatur;
        if (o.signatur && signatur != TSignatur::Richtig) {
            e.unsigniert = true;
            if (!o.ohneSignatur) return lehneAb(meldungUnsigniert(datei));
        }
    }

    // One statement a line; a line ends at CR LF, LF or CR. An earlier
    // version wrote a text's line breaks as they were, so a statement whose
    // literal (or comment) is still open at the end of its line goes on in the
    // next ones: they are joined again (with their own line breaks), so the
    // text arrives whole and a continuation line is never run as a statement
    // of its own.
    std::vector<TJournalZeile> zeilen;
    zeilen.reserve(size_t(alles.count('\n') + 1));
    {
        const qsizetype n = alles.size();
        const char* daten = alles.constData();
        qsizetype pos = 0;
        int nr = 0;
        while (pos < n) {
            ++nr;
            const qsizetype start = pos;
            const int ersteNr = nr;
            TZeilenZustand zustand;
            qsizetype e2 = start;
            while (true) {
                e2 = scanneZeile(daten, pos, n, zustand);
                pos = e2;
                if (pos < n && daten[pos] == '\r') ++pos;
                if (pos < n && daten[pos] == '\n') ++pos;
                if (!zustand.offenGeblieben() || pos >= n) break;
                ++nr;
            }
            const char* p = alles.constData() + start;
            const qsizetype laenge = e2 - start;
            bool leer = true;
            for (qsizetype k = 0; k < laenge; ++k)
                if (p[k] != ' ' && p[k] != '\t' && p[k] != '\r') {
                    leer = false;
                    break;
                }
            if (leer) continue;  // blank lines are not statements
            TJournalZeile z;
            z.nr = ersteNr;
            z.roh = QByteArray(p, laenge);
            if (istAscii(p, laenge) || istGueltigesUtf8(p, laenge)) {
                z.sql = z.roh;
            } else {
                z.sql = cp1252ZuText(z.roh).toUtf8();  // written by an earlier version
                e.altesFormat = true;
            }
            if (nr > ersteNr) e.altesFormat = true;
            zeilen.push_back(std::move(z));
        }
    }

    const int anzahlZeilen = int(zeilen.size());
    int start = 0;
    if (anzahlZeilen > 0 && zeilen[0].sql.startsWith("Rechner-ID")) start = 1;
    if (anzahlZeilen > 1 && zeilen[1].sql.startsWith("idBasis")) start = 2;

    // Numbered journals apply only the lines above the mark of their computer.
    const std::optional<TJournalKopf> kopf =
        start >= 1 ? leseJournalKopf(zeilen[0].sql.trimmed()) : std::optional<TJournalKopf>();
    bool mitMarke = false;
    // An unsigned journal taken under the override proves neither its
    // computer nor its numbers: it applies like a journal of an earlier
    // version, without marks, and is recorded so that it applies only once.
    const bool ohneMarken = e.unsigniert;
    if (o.marken && kopf && kopf->nummeriert() && !ohneMarken) {
        const qint64 anzahl = anzahlZeilen - start;
        e.rechner = kopf->rechner;
        e.ersteNr = kopf->ersteNr;
        e.letzteNr = kopf->ersteNr + anzahl - 1;
        if (kopf->rechner == sRechnerID && !o.eigeneZeilen) {
            // One's own journal coming back: every change is here already.
            e.eigenes = true;
            e.schonVorhanden = int(anzahl);
            if (ergebnis) *ergebnis = e;
            return 0;
        }
        const qint64 marke = leseMarke(db, kopf->rechner);
        if (anzahl > 0 && kopf->ersteNr > marke + 1)
            return lehneAb(meldungLuecke(datei, kopf->rechner, marke + 1, kopf->ersteNr - 1));
        const qint64 gehalten = qBound<qint64>(0, marke - kopf->ersteNr + 1, anzahl);
        e.schonVorhanden = int(gehalten);
        start += int(gehalten);
        mitMarke = e.letzteNr > marke;
    } else if (o.marken) {
        // A journal of an earlier version: only under the main account's override.
        if (o.signatur && !o.ohneSignatur) {
            e.unsigniert = true;
            return lehneAb(meldungUnsigniert(datei));
        }
        e.ohneNummern = true;
    }
    const bool anwenden = o.marken ? start < anzahlZeilen : anzahlZeilen >= 2;

    std::vector<int> fehlgeschlagen;
    if (anwenden) {
        for (int i = start; i < anzahlZeilen && !e.altesFormat; ++i)
            if (hatDoppeltesAnfz(zeilen[size_t(i)].sql)) e.altesFormat = true;

        sqlite3* h = db.handle();
        if (!h) throw ESQLiteException(QStringLiteral("Database \"%1\" is closed").arg(db.datei()));

        TReplayKontext kontext;
        {
            auto t = db.oeffneAbfrage(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\';"));
            // Tables beginning with "_" are each copy's own bookkeeping (version,
            // id counters, journal length, marks, key): never from a journal. A
            // journal that does not prove its company writes only the business
            // tables: never the users and their rights, the settings or number blocks.
            for (; !t->istEnde(); t->naechster()) {
                const QByteArray name = t->feldAlsText(u"name").toLower().toUtf8();
                if (name.startsWith('_') || istLokaleTabelle(QString::fromUtf8(name))) continue;
                if (e.unsigniert && (name == "kennwort" || istEinstellungsTabelle(name))) continue;
                kontext.tabellen.insert(name);
            }
        }
        TBenutzerZeilen benutzer(db);
        const QByteArray fremdHash = ohneMarken ? inhaltsHash(zeilen, start) : QByteArray();
        if (!fremdHash.isEmpty() && istFremdjournalBekannt(db, fremdHash))
            return lehneAb(meldungSchonUebernommen(datei));

        TJournalAus journalAus(db);
        TTransaktion transaktion(db);
        {
            const TFrischeAnweisungen frisch(TDBaseIntern::anweisungen(db));
            TDqsWaechter dqs(h, e.altesFormat);
            TAutorisiererWaechter waechter(h, &kontext);
            TGrenzenWaechter grenzen(h);
            TFormenSpeicher formen;  // finalized before the guards end

            bool insertOk = false;
            QByteArray insertTabelle;
            qint64 insertRowId = 0;
            QByteArray sql;
            for (int i = start; i < anzahlZeilen; ++i) {
                const TJournalZeile& z = zeilen[size_t(i)];
                QString fehler;
                qsizetype w = 0;
                const QByteArray wort = erstesWort(z.sql, w);
                const bool istInsert = wort == "INSERT" || wort == "REPLACE";
                // The id update ends in " WHERE rowid=%d;" (a text that merely holds
                // those words stands inside a literal and cannot end the line).
                const qsizetype platz = platzhalterAmEnde(z.sql);
                const bool istIdUpdate = wort == "UPDATE" && platz >= 0;

                if (wort != "INSERT" && wort != "UPDATE" && wort != "DELETE" && wort != "REPLACE") {
                    fehler = _("nur INSERT, UPDATE und DELETE werden übernommen");
                } else if (z.sql.contains('\0')) {
                    // the engine would read only up to it
                    fehler = _("die Zeile enthält ein NUL-Zeichen");
                } else if (istIdUpdate && (!insertOk || zielTabelle(z.sql) != insertTabelle)) {
                    fehler = _("Id-Zuweisung ohne erfolgreiches INSERT davor");
                } else {
                    if (istIdUpdate) {
                        sql = z.sql;
                        sql.replace(platz + kPlatzhalter.size() - 2, 2, QByteArray::number(insertRowId));
                    }
                    const QByteArray& text = istIdUpdate ? sql : z.sql;
                    sqlite3_stmt* st = nullptr;
                    const char* rest = nullptr;
                    grenzen.neueZeile();
                    QString grund;
                    const TBenutzerZeilen::TArt art = benutzer.pruefe(z.sql, &grund);
                    if (art == TBenutzerZeilen::TArt::Falsch) return lehneAb(meldungVerstoss(datei, z, grund));
                    kontext.benutzerZeile = art == TBenutzerZeilen::TArt::Passt;
                    kontext.verstoss.clear();
                    // An insert, update or delete of a form met before runs its
                    // compiled statement; the first of a form compiles it (under
                    // the same authorizer) for the others. A form that does not
                    // compile leaves the line to the path below, which
                    // reports it as it reads. Only an insert's values may be
                    // double-quoted texts: elsewhere such a token may name a
                    // column, and the line is compiled as it is.
                    sqlite3_stmt* form = nullptr;
                    TInsertForm insert;
                    if (art == TBenutzerZeilen::TArt::Fremd &&
                        ((istInsert && insertForm(z.sql, e.altesFormat, insert)) ||
                         (wort == "UPDATE" && insertForm(text, false, insert, "SET")) ||
                         (wort == "DELETE" && insertForm(text, false, insert, "WHERE")))) {
                        form = formen.anweisungen.value(insert.schluessel);
                        if (!form) {
                            sqlite3_stmt* neu = nullptr;
                            const char* formRest = nullptr;
                            const bool gut =
                                sqlite3_prepare_v2(h, insert.schluessel.constData(), int(insert.schluessel.size()), &neu,
                                                   &formRest) == SQLITE_OK &&
                                neu && nurLeerOderKommentar(formRest, insert.schluessel.constData() + insert.schluessel.size()) &&
                                sqlite3_column_count(neu) == 0 && sqlite3_bind_parameter_count(neu) == int(insert.werte.size()) &&
                                kontext.verstoss.isEmpty();
                            if (gut) formen.anweisungen.insert(insert.schluessel, form = neu);
                            else if (neu) sqlite3_finalize(neu);
                            kontext.verstoss.clear();
                        }
                    }
                    int rc = SQLITE_OK;
                    if (form) {
                        binde(form, insert.werte);
                        rc = sqlite3_step(form);
                        if (rc == SQLITE_INTERRUPT)
                            fehler = _("die Zeile hat die Zeitgrenze überschritten");
                        else if (rc != SQLITE_DONE)
                            fehler = QString::fromUtf8(sqlite3_errmsg(h));
                        sqlite3_reset(form);
                        sqlite3_clear_bindings(form);
                    } else if ((rc = sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, &rest)) != SQLITE_OK) {
                        fehler = QString::fromUtf8(sqlite3_errmsg(h));
                    } else if (!st) {
                        fehler = QStringLiteral("Could not prepare SQL statement");
                    } else if (!nurLeerOderKommentar(rest, text.constData() + text.size())) {
                        fehler = _("mehr als eine Anweisung in der Zeile");
                    } else if (sqlite3_column_count(st) > 0) {
                        // RETURNING: refused before it changes anything
                        fehler = _("nur INSERT, UPDATE und DELETE werden übernommen");
                    } else {
                        rc = sqlite3_step(st);
                        if (rc == SQLITE_INTERRUPT)
                            fehler = _("die Zeile hat die Zeitgrenze überschritten");
                        else if (rc != SQLITE_DONE)
                            fehler = QString::fromUtf8(sqlite3_errmsg(h));
                    }
                    if (st) sqlite3_finalize(st);
                    // Nothing of a journal that tried to read a secret or to
                    // write the users another way is kept.
                    if (!kontext.verstoss.isEmpty()) return lehneAb(meldungVerstoss(datei, z, kontext.verstoss));
                }

                if (fehler.isEmpty()) {
                    // An INSERT that added no row leaves an earlier row id behind.
                    insertOk = istInsert && sqlite3_changes(h) > 0;
                    if (istInsert) {
                        insertTabelle = zielTabelle(z.sql);
                        insertRowId = sqlite3_last_insert_rowid(h);
                    }
                    continue;
                }
                insertOk = false;
                fehlgeschlagen.push_back(i);
                e.fehlerTexte.append(_("Zeile %1: %2 (%3)")
                                         .arg(QString::number(z.nr), fehler, QString::fromUtf8(z.sql.left(60))));
                if (sqlite3_get_autocommit(h))
                    throw ESQLiteException(_("Übernahme des Journals abgebrochen: ") + e.fehlerTexte.back());
            }
        }
        if (!fehlgeschlagen.empty()) {
            // The failed lines beside the journal, replayable once mended. They
            // are kept before the replay is committed: when they cannot be
            // kept, nothing is applied and the journal can be replayed again.
            e.fehlerDatei = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("_fehler.sql");
            QFile ff(e.fehlerDatei);
            const bool neu = !ff.exists();
            QByteArray inhalt;
            if (neu) {
                if (start >= 1)
                    inhalt += zeilen[0].roh + "\r\n";
                else
                    inhalt += (QStringLiteral("Rechner-ID=") + sRechnerID + QStringLiteral("_0")).toUtf8() + "\r\n";
            }
            for (int i : fehlgeschlagen) inhalt += zeilen[size_t(i)].sql + "\r\n";
            if (!ff.open(QIODevice::WriteOnly | QIODevice::Append) || ff.write(inhalt) != inhalt.size() || !ff.flush()) {
                QString meldung = _("Die nicht übernommenen Zeilen können nicht in die Datei %s geschrieben werden; "
                                    "das Journal wurde nicht übernommen.");
                meldung.replace(QLatin1String("%s"), QDir::toNativeSeparators(e.fehlerDatei));
                throw EFehler(meldung + QLatin1Char('\n') + ff.errorString());
            }
            ff.close();
        }
        // A journal of which no line could be applied (and none was held)
        // keeps the mark where it was: mended, it can be taken again.
        const bool keineZeile = e.schonVorhanden == 0 && fehlgeschlagen.size() == size_t(anzahlZeilen - start);
        if (mitMarke && keineZeile) e.markeBleibt = true;
        else if (mitMarke) hebeMarke(db, e.rechner, e.letzteNr);
        if (!fremdHash.isEmpty()) merkeFremdjournal(db, fremdHash);
        transaktion.bestaetige();
    }
    e.fehler = int(fehlgeschlagen.size());
    e.anzahl = o.marken ? qMax(0, anzahlZeilen - start - e.fehler) : qMax(0, anzahlZeilen - 1 - e.fehler);

    if (!still) {
        if (e.fehler > 0 || e.ohneNummern)
            zeigeWarnung(journalErgebnisText(e));
        else
            zeigeInfo(journalErgebnisText(e));
    }
    if (ergebnis) *ergebnis = e;
    return e.anzahl;
}
