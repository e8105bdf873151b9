// The change journal as this computer writes it. Its replay on another
// computer is uebernehmeJournal (uJournalUebernahme.h: read, decide, apply).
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
#include "uDateiFehler.h"
#include "uDateien.h"
#include "uGlobal.h"
#include "uJournalMarken.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>

#include <cerrno>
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

namespace {
// Whether the text holds a line break or the start of a comment: one pass,
// as every journaled statement is looked at (a search per mark cost more
// than the rest of a short line's journaling).
bool brauchtEineZeile(const QString& sql)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(sql.utf16());
    const char16_t* const ende = p + sql.size();
    for (; p < ende; ++p) {
        switch (*p) {
        case u'\n':
        case u'\r':
            return true;
        case u'-':
            if (p + 1 < ende && p[1] == u'-') return true;
            break;
        case u'/':
            if (p + 1 < ende && p[1] == u'*') return true;
            break;
        default:
            break;
        }
    }
    return false;
}
}  // namespace

QString journalZeile(const QString& sql)
{
    if (!brauchtEineZeile(sql)) return sql;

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

namespace {

[[noreturn]] void wirfJournalFehlt()
{
    throw EAssertionFailed(_("DB-Journal-Datei nicht gefunden. Bitte starten Sie das Programm erneut."));
}

enum class TJournalTat { Anlegen, Oeffnen, Lesen, Schreiben, Kuerzen };

// What failed on the journal file, with the system's reason (fehler: errno,
// taken before anything else could change it).
[[noreturn]] void wirfJournalFehler(TJournalTat tat, const QString& datei, int fehler)
{
    QString was;
    switch (tat) {
    case TJournalTat::Anlegen: was = _("Das Journal %1 kann nicht angelegt werden."); break;
    case TJournalTat::Oeffnen: was = _("Das Journal %1 kann nicht geöffnet werden."); break;
    case TJournalTat::Lesen: was = _("Das Journal %1 kann nicht gelesen werden."); break;
    case TJournalTat::Schreiben: was = _("Das Journal %1 kann nicht geschrieben werden."); break;
    case TJournalTat::Kuerzen: was = _("Das Journal %1 kann nicht gekürzt werden."); break;
    }
    throw EFehler(dateiFehlerText(was.arg(QDir::toNativeSeparators(datei)), fehler));
}

// Writes every byte; 0, or the system's error number of the write that failed.
int schreibeGanz(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, size_t(rest));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        rest -= n;
    }
    return 0;
}

}  // namespace

void TDBase::erzeugeJournal()
{
    if (m_journalDatei == QLatin1String("undef.")) return;
    if (QFileInfo::exists(m_journalDatei)) return;
    schliesseJournalDatei();
    // The next line number follows the own mark (a fresh database: 1).
    const qint64 erste = (m_db ? leseMarke(*this, sRechnerID) : 0) + 1;
    const QByteArray bytes = bildeJournalKopf(sRechnerID, nIdBasis, erste) + "\r\n";
    const QByteArray pfad = QFile::encodeName(m_journalDatei);
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) wirfJournalFehler(TJournalTat::Anlegen, m_journalDatei, errno);
    // It will hold every change: readable by no one who may not read the database.
    if (const int fehler = modusWieDatenbank(m_journalDatei, m_datei); fehler != 0) {
        ::close(fd);
        ::unlink(pfad.constData());
        wirfJournalFehler(TJournalTat::Anlegen, m_journalDatei, fehler);
    }
    const int fehler = schreibeGanz(fd, bytes);
    ::close(fd);
    if (fehler != 0) {
        // A journal without its whole header is none: the next try makes it anew.
        ::unlink(pfad.constData());
        wirfJournalFehler(TJournalTat::Schreiben, m_journalDatei, fehler);
    }
    // A transfer that moved the journal away creates the new one here: the
    // database now belongs to it.
    if (m_db) merkeJournalStand();
}

void TDBase::schreibeJournal(const QString& zeile)
{
    if (zeile.isEmpty()) return;
    QByteArray bytes = journalZeile(zeile).toUtf8();
    bytes += "\r\n";
    haengeJournalAn(bytes);
}

void TDBase::schreibeJournalZeilen(const QString& zeile1, const QString& zeile2)
{
    schreibeJournalZeilen(journalZeile(zeile1).toUtf8(), journalZeile(zeile2).toUtf8());
}

void TDBase::schreibeJournalZeilen(const QByteArray& zeile1, const QByteArray& zeile2)
{
    QByteArray bytes;
    bytes.reserve(zeile1.size() + zeile2.size() + 4);
    bytes.append(zeile1).append("\r\n").append(zeile2).append("\r\n");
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
        if (m_journalFd < 0) wirfJournalFehler(TJournalTat::Oeffnen, m_journalDatei, errno);
        // A journal an earlier version made readable by all is narrowed as
        // it is taken up; where that cannot be done it is written all the same.
        modusWieDatenbank(m_journalDatei, m_datei);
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
        // Bound, so every commit runs the same compiled statement.
        db.oeffneAbfrage(QStringLiteral("UPDATE _marken SET nr=nr+?1 WHERE rechner=?2;"),
                         {qint64(neueZeilen), sRechnerID});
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
    if (::fstat(fd, &st) != 0) wirfJournalFehler(TJournalTat::Schreiben, m_journalDatei, errno);
    // Lines beyond the committed length (a cut back that failed earlier in
    // this session) go before new ones are appended; the write lock of this
    // transaction keeps every other writer out meanwhile.
    QByteArray kennung;
    const qint64 stand = leseJournalStand(kennung);
    if (stand >= 0 && kennung == m_journalKennung && st.st_size > stand) {
        if (::ftruncate(fd, off_t(stand)) != 0) wirfJournalFehler(TJournalTat::Kuerzen, m_journalDatei, errno);
        st.st_size = off_t(stand);
    }
    const qint64 vorher = st.st_size;
    auto scheitere = [&](int fehler) {
        // No half line may stay: it would break the next line too.
        if (::ftruncate(fd, off_t(vorher)) != 0) schliesseJournalDatei();
        wirfJournalFehler(TJournalTat::Schreiben, m_journalDatei, fehler);
    };
    if (const int fehler = schreibeGanz(fd, zeilen); fehler != 0) scheitere(fehler);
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
    oeffneAbfrage(QStringLiteral("INSERT OR REPLACE INTO _journalstand (nr, kennung, laenge) VALUES (1, ?1, ?2);"),
                  {QString::fromLatin1(m_journalKennung), laenge});
}

void TDBase::merkeJournalStand()
{
    if (m_nurLesbar || m_journalDatei == QLatin1String("undef.") || !QFileInfo::exists(m_journalDatei)) return;
    const int fd = journalDeskriptor();
    struct stat st;
    if (::fstat(fd, &st) != 0) wirfJournalFehler(TJournalTat::Lesen, m_journalDatei, errno);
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
        wirfJournalFehler(TJournalTat::Kuerzen, m_journalDatei, errno);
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
