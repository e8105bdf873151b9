// uDB: connection, execution, transactions, result sets, quoting helpers and
// the logged update. Ids are in uDBIds.cpp, the journal
// and its replay in uDBJournal.cpp.
#include "uDB.h"
#include "uDB_Geld.h"
#include "uDB_Suche.h"
#include "uDeutscheSortierung.h"

#include "uDBIntern.h"
#include "uDB_Help.h"
#include "uDateiFehler.h"
#include "uDatenMelder.h"
#include "uFormat.h"
#include "uOrdner.h"
#include "uRoheVerbindung.h"
#include "uTranslate.h"
#include "uWertGrenze.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include <limits>
#include <optional>

std::unique_ptr<TDBase> DBase;
std::unique_ptr<TDBase> DBase_PLZ;
std::unique_ptr<TDBase> DBase_BLZ;
QString sFelder;
QString sWerte;
int nIdBasis = 0;
bool bOffsetIni = false;

// ---------------------------------------------------------------------------
// Engine helpers
// ---------------------------------------------------------------------------

QString motorFehlerText(sqlite3* db)
{
    const int code = db ? sqlite3_errcode(db) : SQLITE_OK;
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return {};
    return QString::fromUtf8(sqlite3_errmsg(db));
}

namespace {

// The engine found no room on the disk of the database's folder: said in the
// program's words, as for the journal, the one cause the user can mend at
// once; the statement (with the user's values) and the engine's English
// would tell nothing more.
QString platteVollText(sqlite3* db)
{
    const char* datei = sqlite3_db_filename(db, "main");
    return dateiFehlerText(_("Die Datenbank %1 kann nicht geschrieben werden.")
                               .arg(QDir::toNativeSeparators(QString::fromUtf8(datei ? datei : ""))),
                           QString(), true);
}

}  // namespace

QString dbFehlerText(sqlite3* db, const QString& wasFehlte, const QString& sql)
{
    if (db && (sqlite3_errcode(db) & 0xff) == SQLITE_FULL) return platteVollText(db);
    QStringList detail;
    if (const QString motor = motorFehlerText(db); !motor.isEmpty()) detail << motor;
    if (!sql.isEmpty()) detail << sql;
    return detail.isEmpty() ? wasFehlte : wasFehlte + QStringLiteral("\n\n") + detail.join(QLatin1Char('\n'));
}

[[noreturn]] void wirfDbFehler(sqlite3* db, const QString& wasFehlte, const QString& sql)
{
    throw ESQLiteException(dbFehlerText(db, wasFehlte, sql), db ? sqlite3_errcode(db) : 0, motorFehlerText(db));
}

// The first keyword of a statement text, upper case (ASCII), and the one after it.
TSqlWoerter ersteWoerter(QStringView sql)
{
    TSqlWoerter w;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    auto wort = [&](QString& ziel) {
        while (i < n && (sql[i].isSpace() || sql[i] == QLatin1Char(';'))) ++i;
        const qsizetype start = i;
        while (i < n && (sql[i].isLetter() || sql[i] == QLatin1Char('_'))) ++i;
        ziel = sql.mid(start, i - start).toString().toUpper();
    };
    wort(w.erstes);
    wort(w.zweites);
    return w;
}

// ---------------------------------------------------------------------------
// TDBase
// ---------------------------------------------------------------------------

TDBase::TDBase(const QString& datei)
{
    if (!QFileInfo::exists(datei) || QFileInfo(datei).isDir())
        throw EAssertionFailed(_("Datenbank-Datei nicht gefunden!"));
    m_datei = datei;

    sqlite3* db = nullptr;
    const QByteArray pfad = QFileInfo(datei).absoluteFilePath().toUtf8();
    const int rc = sqlite3_open_v2(pfad.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString meldung = _("Die Datenbank %1 konnte nicht geöffnet werden.").arg(datei) + QStringLiteral("\n\n")
            + (db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
        if (db) sqlite3_close_v2(db);
        throw ESQLiteException(meldung, rc);
    }
    m_db = db;
    m_anweisungen = std::make_unique<TAnweisungsPuffer>(m_db);
    // Another connection (a backup being taken, the start's password check)
    // may be reading just now: wait for it rather than fail.
    sqlite3_busy_timeout(m_db, kSperrWartezeitMs);
    // Double-quoted strings off: "x" is always an identifier, so a literal
    // written the old way fails loudly instead of reading a column.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_extended_result_codes(m_db, 0);
    registriereSuchFunktionen(m_db);
    registriereGeldFunktionen(m_db);
    registriereDeutscheSortierung(m_db);
    sqlite3_update_hook(
        m_db, [](void*, int, const char*, const char* tabelle, sqlite3_int64) { merkeGeschriebeneTabelle(tabelle); },
        nullptr);
    try {
        fuehreDirektAus(QByteArrayLiteral("PRAGMA SYNCHRONOUS=NORMAL;"));
        fuehreDirektAus(QByteArrayLiteral("PRAGMA temp_store = MEMORY;"));
        // The engine's 2 MiB page cache holds less than the index of a large
        // table (the booked statement rows): each lookup run would read its
        // pages from the file again. Pages are taken only as they are read.
        fuehreDirektAus(QByteArrayLiteral("PRAGMA cache_size = -32768;"));
        gleicheJournalAb();
    } catch (...) {
        m_anweisungen->leere();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
    // The engine opens a file it may not write read-only and says so; the
    // file's rights alone may tell otherwise (they are checked for the real
    // user, whom the system may let write where this process may not).
    m_nurLesbar = !QFileInfo(datei).isWritable() || sqlite3_db_readonly(m_db, "main") == 1;
}

TDBase::~TDBase()
{
    schliesse();
}

void TDBase::schliesse()
{
    schliesseJournalDatei();
    if (!m_db) return;
    if (m_tiefe > 0 && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_tiefe = 0;
    m_pufferMarken.clear();
    m_teilFehlgeschlagen.clear();
    m_journalPuffer.clear();
    m_nachCommit.clear();
    m_nachCommitMarken.clear();
    m_hinaus = false;
    m_anweisungen->leere();
    m_tabellenGelesen = false;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void TDBase::pruefeOffen() const
{
    if (!m_db)
        throw ESQLiteException(QStringLiteral("Database \"%1\" is closed").arg(m_datei));
}

void TDBase::fuehreDirektAus(const QByteArray& sql, qsizetype* genutzt)
{
    pruefeOffen();
    // The engine reads a text only up to a NUL: what follows would be lost unseen.
    if (sql.contains('\0'))
        throw ESQLiteException(QStringLiteral("SQL text with a NUL character: \"%1\"").arg(QString::fromUtf8(sql.left(80))));
    sqlite3_stmt* st = nullptr;
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &st, &rest);
    if (genutzt) *genutzt = rest ? qsizetype(rest - sql.constData()) : sql.size();
    if (rc != SQLITE_OK) {
        if (st) sqlite3_finalize(st);
        wirfDbFehler(m_db, _("Die Datenbank-Anweisung konnte nicht ausgeführt werden."), QString::fromUtf8(sql));
    }
    if (!st) wirfDbFehler(m_db, _("Die Datenbank-Anweisung konnte nicht vorbereitet werden."), QString::fromUtf8(sql));
    const int schritt = sqlite3_step(st);
    if (schritt != SQLITE_DONE) {
        QString meldung =
            dbFehlerText(m_db, _("Die Datenbank-Anweisung konnte nicht ausgeführt werden."), QString::fromUtf8(sql));
        const int code = sqlite3_errcode(m_db);
        const QString motor = motorFehlerText(m_db);
        sqlite3_finalize(st);
        throw ESQLiteException(meldung, schritt == SQLITE_ROW ? SQLITE_ROW : code, motor);
    }
    sqlite3_finalize(st);
}

double TDBase::dezimalWieDieEngine(const QByteArray& text)
{
    // The same texts come again and again (times of day, rates): each is
    // read by the engine once, which its reading never changes.
    const auto gemerkt = m_dezimalen.constFind(text);
    if (gemerkt != m_dezimalen.cend()) return *gemerkt;
    const double wert =
        oeffneAbfrage(QStringLiteral("SELECT CAST(?1 AS REAL) AS r;"), {QString::fromLatin1(text)})->feldAlsFloat(u"r");
    if (m_dezimalen.size() >= 1024) m_dezimalen.clear();
    m_dezimalen.insert(text, wert);
    return wert;
}

void TDBase::fuehreFormAus(const QByteArray& sql)
{
    TInsertForm form;
    if (sql.contains('\0')) return fuehreDirektAus(sql);
    // The keyword after which the replay takes the literals out of its line.
    const char* wort = sql.startsWith("UPDATE ") ? "SET" : sql.startsWith("DELETE ") ? "WHERE" : "VALUES";
    // One reading of the line gives both forms: the replay's, or else the
    // form of a line the replay compiles as it is.
    if (!insertForm(sql, false, form, wort, true)) return fuehreDirektAus(sql);
    if (form.nurMitAllenDezimalen) {
        // The replay compiles this line as it is, where the engine reads
        // every number of it: here the engine reads them too, each once.
        for (TLiteral& w : form.werte)
            if (w.typ == TLiteral::TTyp::Real) w.real = dezimalWieDieEngine(w.text);
    }
    const QString schluessel = QString::fromUtf8(form.schluessel);
    sqlite3_stmt* st = nullptr;
    try {
        st = m_anweisungen->leihe(schluessel);
    } catch (const ESQLiteException&) {
        return fuehreDirektAus(sql);  // reports the error with the statement as written
    }
    // A value text holding a parameter's mark would shift the values bound;
    // the statement then runs as written, as the replay runs such a line.
    if (sqlite3_bind_parameter_count(st) != int(form.werte.size())) {
        m_anweisungen->gibZurueck(schluessel, st, false);
        return fuehreDirektAus(sql);
    }
    // A value the engine cannot take (longer than its limit) would run as NULL.
    const int schritt = bindeLiterale(st, form.werte) == SQLITE_OK ? sqlite3_step(st) : SQLITE_ERROR;
    if (schritt != SQLITE_DONE) {
        const QString meldung =
            dbFehlerText(m_db, _("Die Datenbank-Anweisung konnte nicht ausgeführt werden."), QString::fromUtf8(sql));
        const int code = sqlite3_errcode(m_db);
        const QString motor = motorFehlerText(m_db);
        m_anweisungen->gibZurueck(schluessel, st, false);
        throw ESQLiteException(meldung, schritt == SQLITE_ROW ? SQLITE_ROW : code, motor);
    }
    m_anweisungen->gibZurueck(schluessel, st, true);
}

bool TDBase::fuehreSqlAus(const QString& sql)
{
    pruefeOffen();
    const TSqlWoerter w = ersteWoerter(sql);
    if (w.erstes == QLatin1String("BEGIN")) {
        beginneTransaktion();
        return true;
    }
    if ((w.erstes == QLatin1String("END") || w.erstes == QLatin1String("COMMIT")) && m_tiefe > 0) {
        bestaetigeTransaktion();
        return true;
    }
    if (w.erstes == QLatin1String("ROLLBACK") && w.zweites != QLatin1String("TO") && m_tiefe > 0) {
        verwerfeTransaktion();
        return true;
    }
    if (!m_journalAn || !istJournalWuerdig(w)) {
        fuehreDirektAus(sql.toUtf8());
        return true;
    }
    // The change and its line commit together: a transaction of its own when
    // none is open; inside one, a statement is atomic by itself and its line
    // is held back until that transaction commits, so it needs no savepoint.
    std::optional<TTransaktion> transaktion;
    if (m_tiefe == 0) transaktion.emplace(*this);
    const QByteArray utf8 = sql.toUtf8();
    qsizetype genutzt = utf8.size();
    schreibeInDerWertGrenze(m_db, true, utf8, [&] { fuehreDirektAus(utf8, &genutzt); });
    // Only what ran: a second statement of the text was never executed here.
    const bool nurErste = !nurLeerOderKommentar(utf8.constData() + genutzt, utf8.constData() + utf8.size());
    schreibeJournal(nurErste ? QString::fromUtf8(utf8.constData(), genutzt) : sql);
    if (transaktion) transaktion->bestaetige();
    return true;
}

void TDBase::fuehreAenderungAus(const QString& sql)
{
    pruefeOffen();
    // The change and its line commit together, as in fuehreSqlAus.
    std::optional<TTransaktion> transaktion;
    if (m_journalAn && m_tiefe == 0) transaktion.emplace(*this);
    // The line is made once: the change runs as the replay will run it.
    const QByteArray zeile = journalZeile(sql).toUtf8();
    schreibeInDerWertGrenze(m_db, m_journalAn, zeile, [&] { fuehreFormAus(zeile); });
    if (m_journalAn && !zeile.isEmpty()) haengeJournalAn(zeile + "\r\n");
    if (transaktion) transaktion->bestaetige();
}

void TDBase::fuehreSkriptAus(const QString& sql)
{
    pruefeOffen();
    const QByteArray u = sql.toUtf8();
    char* fehler = nullptr;
    const int rc = sqlite3_exec(m_db, u.constData(), nullptr, nullptr, &fehler);
    if (rc != SQLITE_OK) {
        const QString meldung = (rc & 0xff) == SQLITE_FULL
            ? platteVollText(m_db)
            : _("Die Datenbank-Anweisungen konnten nicht ausgeführt werden.") + QStringLiteral("\n\n")
                + QString::fromUtf8(fehler ? fehler : sqlite3_errstr(rc)) + QLatin1Char('\n') + sql;
        sqlite3_free(fehler);
        throw ESQLiteException(meldung, rc);
    }
}

qint64 TDBase::letzteRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int TDBase::anzahlGeaendert() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

QString TDBase::holeVersion()
{
    return QStringLiteral("SQLite ") + QString::fromLatin1(sqlite3_libversion());
}

int TDBase::leseSpaltennamen(const QString& tabelle, QStringList& namen, int maxAnzahl)
{
    namen.clear();
    auto t = oeffneAbfrage(QStringLiteral("SELECT name FROM pragma_table_info(?1);"), {tabelle});
    while (!t->istEnde() && namen.size() < maxAnzahl) {
        namen.append(t->feldAlsText(u"name").toLower());
        t->naechster();
    }
    return int(namen.size());
}

bool TDBase::spalteVorhanden(const QString& tabelle, const QString& spalte)
{
    QStringList namen;
    leseSpaltennamen(tabelle, namen, std::numeric_limits<int>::max());
    return namen.contains(spalte.toLower());
}

namespace {

// The engine's LOWER() without an extension: ASCII letters only.
QString kleinWieSqlite(const QString& text)
{
    QString klein = text;
    for (QChar& zeichen : klein)
        if (zeichen.unicode() >= 'A' && zeichen.unicode() <= 'Z') zeichen = QChar(zeichen.unicode() + 32);
    return klein;
}

}  // namespace

qint64 TDBase::schemaStand()
{
    return oeffneAbfrage(QStringLiteral("PRAGMA schema_version;"))->feldAlsInt64(u"schema_version");
}

// Asked a dozen times at every opening of a session: the names are read once
// and answered from memory while the schema cookie, which every change of the
// schema by any connection moves on, stays the same. Inside a transaction a
// rollback can take the cookie back to a value already seen with other
// tables, so there the catalogue itself is asked.
bool TDBase::tabelleVorhanden(const QString& tabelle)
{
    if (!m_db || !sqlite3_get_autocommit(m_db)) {
        auto t = oeffneAbfrage(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND LOWER(name)=LOWER(?1);"), {tabelle});
        return !t->istEnde();
    }
    const qint64 stand = schemaStand();
    if (!m_tabellenGelesen || stand != m_tabellenStand) {
        m_tabellen.clear();
        for (auto t = oeffneAbfrage(QStringLiteral("SELECT LOWER(name) AS n FROM sqlite_master WHERE type='table';"));
             !t->istEnde(); t->naechster())
            m_tabellen.insert(t->feldAlsText(u"n"));
        m_tabellenStand = stand;
        m_tabellenGelesen = true;
    }
    return m_tabellen.contains(kleinWieSqlite(tabelle));
}

std::unique_ptr<TDBTable> TDBase::oeffneAbfrage(const QString& sql)
{
    return std::make_unique<TDBTable>(sql, this);
}

std::unique_ptr<TDBTable> TDBase::oeffneAbfrage(const QString& sql, const QVariantList& parameter)
{
    return std::make_unique<TDBTable>(sql, this, parameter);
}

QString TDBase::ordner() const
{
    return mitSchraegstrich(QFileInfo(m_datei).absolutePath());
}

// ---------------------------------------------------------------------------
// Transactions
// ---------------------------------------------------------------------------

namespace {
QByteArray savepointName(int tiefe)
{
    return QByteArrayLiteral("tarnisel_sp") + QByteArray::number(tiefe);
}

// Raises the error being handled again, with what failed after it.
[[noreturn]] void wirfMitFolgen(const std::vector<std::exception_ptr>& folgen)
{
    try {
        throw;
    } catch (EFehler& e) {
        for (const std::exception_ptr& f : folgen) e.fuegeFolgeFehlerHinzu(f);
        throw;
    }
}

template <class Fehler>
[[noreturn]] void wirfMitFolgen(Fehler fehler, const std::vector<std::exception_ptr>& folgen)
{
    for (const std::exception_ptr& f : folgen) fehler.fuegeFolgeFehlerHinzu(f);
    throw fehler;
}
}  // namespace

void TDBase::beginneTransaktion()
{
    pruefeOffen();
    if (m_tiefe == 0 && sqlite3_get_autocommit(m_db)) {
        fuehreDirektAus(QByteArrayLiteral("BEGIN"));
    } else {
        const QByteArray sp = QByteArrayLiteral("SAVEPOINT ") + savepointName(m_tiefe);
        fuehreDirektAus(sp);
    }
    m_pufferMarken.push_back(m_journalPuffer.size());
    m_teilFehlgeschlagen.push_back(false);
    m_nachCommitMarken.push_back(m_nachCommit.size());
    ++m_tiefe;
}

void TDBase::teilFehlgeschlagen()
{
    if (!m_teilFehlgeschlagen.empty()) m_teilFehlgeschlagen.back() = true;
}

void TDBase::bestaetigeTransaktion()
{
    pruefeOffen();
    if (m_tiefe == 0) {
        // No transaction of ours: let the engine answer as it would.
        fuehreDirektAus(QByteArrayLiteral("COMMIT"));
        return;
    }
    if (m_teilFehlgeschlagen.back()) {
        // A part of the operation failed and its writes stand half done.
        const std::vector<std::exception_ptr> folgen = rolleZurueck();
        wirfMitFolgen(EFehler(QStringLiteral("A part of the operation failed; the operation was rolled back")), folgen);
    }
    --m_tiefe;
    m_pufferMarken.pop_back();
    m_teilFehlgeschlagen.pop_back();
    m_nachCommitMarken.pop_back();
    if (sqlite3_get_autocommit(m_db)) {
        // The engine has rolled the whole transaction back (e.g. disk full).
        m_journalPuffer.clear();
        m_pufferMarken.clear();
        m_teilFehlgeschlagen.clear();
        m_nachCommitMarken.clear();
        m_tiefe = 0;
        const std::vector<std::exception_ptr> folgen = meldeEnde(TEndeArt::Verworfen);
        wirfMitFolgen(ESQLiteException(QStringLiteral("Transaction was rolled back by the database engine")), folgen);
    }
    if (m_tiefe > 0) {
        const QByteArray sp = QByteArrayLiteral("RELEASE ") + savepointName(m_tiefe);
        fuehreDirektAus(sp);
        return;
    }
    QByteArray puffer;
    puffer.swap(m_journalPuffer);
    qint64 laengeVorher = -1;
    try {
        // Lines first (synced, their length recorded in this transaction), then
        // the COMMIT: a crash between the two leaves lines the next start cuts.
        if (!puffer.isEmpty()) laengeVorher = schreibeJournalVorCommit(puffer);
        fuehreDirektAus(QByteArrayLiteral("COMMIT"));
    } catch (...) {
        if (laengeVorher >= 0) {
            try {
                kuerzeJournal(laengeVorher);
            } catch (...) {
                // The recorded length still tells the next start where to cut.
            }
        }
        if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_journalStandBereit = m_markenBereit = false;
        wirfMitFolgen(meldeEnde(TEndeArt::CommitGescheitert));
    }
    meldeEnde(TEndeArt::Bestaetigt);
}

std::vector<std::exception_ptr> TDBase::meldeEnde(TEndeArt art)
{
    std::vector<std::function<void(const TTransaktionsEnde&)>> warten;
    warten.swap(m_nachCommit);
    const TTransaktionsEnde ende{art, m_hinaus};
    m_hinaus = false;
    std::vector<std::exception_ptr> folgen;
    for (const auto& aktion : warten) {
        if (art == TEndeArt::Bestaetigt) {
            aktion(ende);
            continue;
        }
        // Each one hears of the end whatever another one raised: a number on
        // paper is kept even when the one before it could not be.
        try {
            aktion(ende);
        } catch (...) {
            folgen.push_back(std::current_exception());
        }
    }
    return folgen;
}

void TDBase::beimEnde(std::function<void(const TTransaktionsEnde&)> aktion)
{
    if (m_tiefe == 0) {
        aktion(TTransaktionsEnde{});
        return;
    }
    m_nachCommit.push_back(std::move(aktion));
}

void TDBase::nachCommit(std::function<void(bool gelungen)> aktion)
{
    beimEnde([aktion = std::move(aktion)](const TTransaktionsEnde& ende) {
        if (ende.art != TEndeArt::Verworfen) aktion(ende.art == TEndeArt::Bestaetigt);
    });
}

void TDBase::markiereHinaus()
{
    // The mark is the outermost transaction's: a savepoint rolled back would
    // drop what waits to hear of it and leave the mark to the rest.
    if (m_tiefe > 1) throw EAssertionFailed(QStringLiteral("A savepoint cannot be marked as gone out of the program"));
    if (m_tiefe > 0) m_hinaus = true;
}

void TDBase::verwerfeTransaktion()
{
    const std::vector<std::exception_ptr> folgen = rolleZurueck();
    if (!folgen.empty())
        wirfMitFolgen(EFehler(_("Die Änderungen wurden zurückgenommen; was danach geschehen sollte, ist gescheitert.")),
                      folgen);
}

std::vector<std::exception_ptr> TDBase::rolleZurueck()
{
    pruefeOffen();
    if (m_tiefe == 0) {
        if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return {};
    }
    --m_tiefe;
    m_journalPuffer.truncate(m_pufferMarken.back());
    m_pufferMarken.pop_back();
    m_teilFehlgeschlagen.pop_back();
    // What was given in a savepoint goes with it; what waits for the
    // outermost transaction hears of its end.
    if (m_tiefe > 0) m_nachCommit.resize(m_nachCommitMarken.back());
    m_nachCommitMarken.pop_back();
    if (m_tiefe == 0) m_journalStandBereit = m_markenBereit = false;  // a table made in it is gone
    if (m_tiefe == 0) {
        m_journalPuffer.clear();
        try {
            // Unless the engine has rolled it back already.
            if (!sqlite3_get_autocommit(m_db)) fuehreDirektAus(QByteArrayLiteral("ROLLBACK"));
        } catch (...) {
            wirfMitFolgen(meldeEnde(TEndeArt::Verworfen));
        }
        return meldeEnde(TEndeArt::Verworfen);
    }
    if (!sqlite3_get_autocommit(m_db)) {
        const QByteArray name = savepointName(m_tiefe);
        const QByteArray sql = QByteArrayLiteral("ROLLBACK TO ") + name;
        fuehreDirektAus(sql);
        const QByteArray rel = QByteArrayLiteral("RELEASE ") + name;
        fuehreDirektAus(rel);
    }
    return {};
}

TTransaktion::TTransaktion(TDBase& db, TArt art) : m_db(db), m_offen(false)
{
    m_teil = art == Teil && m_db.transaktionsTiefe() > 0;
    if (!m_teil) m_db.beginneTransaktion();
    m_offen = true;
}

TTransaktion::~TTransaktion()
{
    if (!m_offen) return;
    if (m_teil) {
        m_db.teilFehlgeschlagen();
        return;
    }
    try {
        m_db.verwerfeTransaktion();
    } catch (...) {
    }
}

void TTransaktion::bestaetige()
{
    if (!m_offen) return;
    m_offen = false;
    if (!m_teil) m_db.bestaetigeTransaktion();
}

void TTransaktion::verwerfe()
{
    if (!m_offen) return;
    m_offen = false;
    if (m_teil) {
        m_db.teilFehlgeschlagen();
        return;
    }
    m_db.verwerfeTransaktion();
}

TJournalAus::TJournalAus(TDBase& db) : m_db(db), m_vorher(db.m_journalAn)
{
    m_db.m_journalAn = false;
}

TJournalAus::~TJournalAus()
{
    m_db.m_journalAn = m_vorher;
}

// ---------------------------------------------------------------------------
// Logged update
// ---------------------------------------------------------------------------

bool istLokaleTabelle(const QString& tabelle)
{
    // The marks, the company key, the record of journals taken under the
    // override and the local settings travel inside whole copies of the
    // database, never in a journal.
    return tabelle.compare(QLatin1String("_tblOffsets"), Qt::CaseInsensitive) == 0 ||
           tabelle.compare(QLatin1String("_lokaleinstellungen"), Qt::CaseInsensitive) == 0 ||
           tabelle.compare(QLatin1String("_fremdjournale"), Qt::CaseInsensitive) == 0 ||
           tabelle.compare(sJournalStandTabelle, Qt::CaseInsensitive) == 0 ||
           tabelle.compare(QLatin1String("_marken"), Qt::CaseInsensitive) == 0 ||
           tabelle.compare(QLatin1String("_firmenschluessel"), Qt::CaseInsensitive) == 0;
}

QString ausnahmeText(const std::exception& e)
{
    if (const auto* a = dynamic_cast<const EAssertionFailed*>(&e)) return a->text();
    if (const auto* f = dynamic_cast<const EFehler*>(&e)) return f->meldung();
    return QString::fromLocal8Bit(e.what());
}

QString& TDBaseIntern::letzterFehler(TDBase& db)
{
    return db.m_letzterFehler;
}

TAnweisungsPuffer& TDBaseIntern::anweisungen(TDBase& db)
{
    return *db.m_anweisungen;
}

std::optional<std::vector<bool>> geaenderteSpalten(TDBase& db, const QString& tabelle, const QString& idSpalte,
                                                   qint64 id, const QStringList& spalten,
                                                   const QStringList& literale)
{
    QString vergleiche;
    for (qsizetype i = 0; i < spalten.size(); ++i) {
        if (i) vergleiche += QLatin1Char(',');
        vergleiche += QStringLiteral("(%1 IS (%2) COLLATE BINARY)").arg(spalten[i], literale.value(i, QStringLiteral("NULL")));
    }
    if (vergleiche.isEmpty()) vergleiche = QStringLiteral("1");
    auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3=?1 LIMIT 1;").arg(vergleiche, tabelle, idSpalte), {id});
    if (t->istEnde()) return std::nullopt;
    std::vector<bool> geaendert(size_t(spalten.size()));
    for (qsizetype i = 0; i < spalten.size(); ++i)
        geaendert[size_t(i)] = t->feldNachIndex(int(i)) != QLatin1String("1");
    return geaendert;
}

QString TDBase::bildeAenderungsUpdate(const QString& tabelle, const QString& idSpalte, qint64 id)
{
    QString namenText = sFelder;
    namenText.replace(QLatin1String("%s "), QLatin1String(";"));
    namenText.replace(QLatin1String("%s"), QLatin1String(";"));
    const QStringList alleNamen = namenText.split(QLatin1Char(';'));
    const QStringList alleWerte = teileWerte(sWerte);
    QStringList namen;
    QStringList werte;
    for (qsizetype i = 0; i < alleNamen.size() && i < alleWerte.size(); ++i) {
        const QString name = alleNamen[i].trimmed();
        if (name.isEmpty()) continue;
        namen << name;
        werte << maskeZuAnfzPaar(alleWerte[i]);
    }
    const auto geaendert = geaenderteSpalten(*this, tabelle, idSpalte, id, namen, werte);
    if (!geaendert) return {};
    QString liste;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (!(*geaendert)[size_t(i)]) continue;
        if (!liste.isEmpty()) liste += QLatin1Char(',');
        liste += namen[i] + QLatin1Char('=') + werte[i];
    }
    if (liste.isEmpty()) return {};
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4").arg(tabelle, liste, idSpalte, QString::number(id));
}

bool TDBase::fuehreUpdateAus(const QString& sql, const QString& tabelle, qint64 id, const QString& idSpalte)
{
    m_letzterFehler.clear();
    try {
        pruefeOffen();
        if (!m_journalAn) {
            fuehreDirektAus(sql.toUtf8());
            return true;
        }
        TTransaktion transaktion(*this);
        const QString reduziert = bildeAenderungsUpdate(tabelle, idSpalte, id);
        const QByteArray utf8 = sql.toUtf8();
        schreibeInDerWertGrenze(m_db, true, utf8, [&] { fuehreDirektAus(utf8); });
        schreibeJournal(reduziert);  // nothing when no column changed
        transaktion.bestaetige();
        return true;
    } catch (const std::exception& e) {
        m_letzterFehler = ausnahmeText(e);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Quoting and name helpers
// ---------------------------------------------------------------------------

namespace {
// Between the caller's quotes: '' || the literal of sqlText || ''.
QString alsEingeschobenesLiteral(const QString& text)
{
    return QStringLiteral("'||") + sqlText(text) + QStringLiteral("||'");
}
}  // namespace

QString anfzVerdoppeln(const QString& text)
{
    if (textBrauchtErsatz(text)) return alsEingeschobenesLiteral(text);
    QString r = text;
    return r.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString anfzMaskieren(const QString& text)
{
    if (textBrauchtErsatz(text)) return alsEingeschobenesLiteral(text);
    QString r = text;
    return r.replace(QLatin1Char('\''), QLatin1String("+!"));
}

QString maskeZuAnfzPaar(const QString& text)
{
    if (!text.contains(QLatin1String("+!"))) return text;
    QString r = text;
    return r.replace(QLatin1String("+!"), QLatin1String("''"));
}

QString maskeZuAnfz(const QString& text)
{
    QString r = text;
    return r.replace(QLatin1String("+!"), QLatin1String("'"));
}

QString umlauteErsetzen(const QString& text)
{
    QString r = text;
    r.replace(QChar(0x00DF), QLatin1String("ss"));
    r.replace(QChar(0x00FC), QLatin1String("ue"));
    r.replace(QChar(0x00E4), QLatin1String("ae"));
    r.replace(QChar(0x00F6), QLatin1String("oe"));
    return r;
}

QString sqlMonat(const QString& spalte)
{
    return QStringLiteral("strftime('%m',") + spalte + QStringLiteral("+2415018.5)");
}

QString sqlJahr(const QString& spalte)
{
    return QStringLiteral("strftime('%Y',") + spalte + QStringLiteral("+2415018.5)");
}

QString sqlName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// ---------------------------------------------------------------------------
// Free operations on DBase
// ---------------------------------------------------------------------------

namespace {
TDBase& firmenDB()
{
    if (!DBase) throw ESQLiteException(QStringLiteral("No company database is open"));
    return *DBase;
}
}  // namespace

bool spalteVorhanden(const QString& tabelle, const QString& spalte)
{
    return firmenDB().spalteVorhanden(tabelle, spalte);
}

int naechsteIdTabelle(const QString& tabelle)
{
    return firmenDB().naechsteIdTabelle(tabelle);
}

void erhoeheIdMax(const QString& tabelle)
{
    firmenDB().erhoeheIdMax(tabelle);
}

int naechsteIdIni(const QString& tabelle)
{
    return firmenDB().naechsteIdIni(tabelle);
}

int naechsteId(const QString& tabelle)
{
    return firmenDB().naechsteId(tabelle);
}

bool ESQLiteException::istUnlesbar() const
{
    const int code = m_fehlerCode & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool ESQLiteException::istPlatteVoll() const
{
    return (m_fehlerCode & 0xff) == SQLITE_FULL;
}
