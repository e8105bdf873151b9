#pragma once
// uDB: the one connection class of the program (TDBase), its fully loaded
// result sets (TDBTable), the write idiom's program-wide texts, record ids
// and the change journal.
//
// Texts are stored as UTF-8; a stored text that is not valid UTF-8 (written
// by an earlier Windows version) is read as Windows-1252. SQL text literals
// are single-quoted (sqlText in uDB_Help.h); every connection has
// double-quoted strings switched off, so a slip fails loudly instead of
// silently reading a column.
//
// Writes of a connection whose journal is on run in a transaction (their
// own when none is open); their lines are held back until the outermost
// COMMIT and dropped on rollback. Just before that COMMIT the lines are
// appended to the journal and synced, and the journal's new length is
// recorded inside the same transaction in the local table _journalstand
// (one row: the journal file's identity and its committed length). A failed
// append or a failed COMMIT cuts the journal back and rolls the transaction
// back; a crash in between leaves lines beyond the recorded length, which the
// next opening of the database cuts off. So the database and its journal
// always agree: no committed change without its lines, no line without its
// change. The identity (device, inode and birth time of the file) ties the
// row to one journal file: a database copied, restored or loaded from a
// stick never cuts another journal, and a journal that a transfer moved
// away is left alone (the next commit records the new one).
// Use TTransaktion for several writes that belong together and TJournalAus
// to switch the journal off for a while; both restore the state when an
// error leaves the scope.
#include "uFehler.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// An error of the database engine (or of a field access of a result set).
class ESQLiteException : public EFehler {
public:
    explicit ESQLiteException(const QString& meldung, int fehlerCode = 0, const QString& motorText = {})
        : EFehler(meldung), m_fehlerCode(fehlerCode), m_motorText(motorText) {}
    // The engine's result code, 0 when the error is not the engine's.
    int fehlerCode() const { return m_fehlerCode; }
    // The engine's own words ("UNIQUE constraint failed: besitzer.KundenNr"),
    // without the statement that meldung carries; empty when the error is
    // not the engine's. A caller that shows the error to a user builds its
    // message from these and keeps the statement, which holds the user's
    // values, out of it.
    const QString& motorText() const { return m_motorText; }
    // Whether the engine found the file no readable database: cut short,
    // overwritten, not a database at all.
    bool istUnlesbar() const;
    // Whether the engine found no room on the disk (its message says so in
    // the program's words, without the statement).
    bool istPlatteVoll() const;

private:
    int m_fehlerCode;
    QString m_motorText;
};

class TDBTable;
class TAnweisungsPuffer;

class TDBase {
public:
    // Opens the file (an assertion failure "Datenbank-Datei nicht gefunden!"
    // when it does not exist), runs "PRAGMA SYNCHRONOUS=NORMAL;" and
    // "PRAGMA temp_store = MEMORY;". Journal off, journal file "undef.".
    // Then cuts the journal beside the file back to the length the database
    // recorded, when lines of a transaction that never committed stand beyond it.
    explicit TDBase(const QString& datei);
    ~TDBase();
    TDBase(const TDBase&) = delete;
    TDBase& operator=(const TDBase&) = delete;

    // Closes the engine connection; the object stays. Every later query of
    // this connection answers a result set without data (the closed state
    // belongs to this connection only). A write raises.
    void schliesse();
    bool istGeschlossen() const { return m_db == nullptr; }

    const QString& datei() const { return m_datei; }
    bool istNurLesbar() const { return m_nurLesbar; }

    // ---- Connection, statements and queries -----------------------------
    // A result set of all rows of the (first statement of the) text.
    std::unique_ptr<TDBTable> oeffneAbfrage(const QString& sql);
    // The same with bound parameters (?1, ?2 … or ?): values from outside
    // input (search texts, user names) reach a query this way.
    std::unique_ptr<TDBTable> oeffneAbfrage(const QString& sql, const QVariantList& parameter);

    // Executes the first statement of the text; journals it when the journal
    // is on (after it succeeded). Engine errors are raised as
    // ESQLiteException; the result is always true. "BEGIN [TRANSACTION]",
    // "END/COMMIT [TRANSACTION]" and "ROLLBACK [TRANSACTION]" go to the
    // transaction functions below (a SAVEPOINT when nested) and are never
    // journaled.
    bool fuehreSqlAus(const QString& sql);
    // Runs every statement of a script (schema creation, upgrade steps);
    // never journaled. Engine errors are raised.
    void fuehreSkriptAus(const QString& sql);

    qint64 letzteRowId() const;
    int anzahlGeaendert() const;
    static QString holeVersion();  // "SQLite 3.40.1"
    // PRAGMA table_info of the table: the column names in lower case, at
    // most maxAnzahl of them; returns the count.
    int leseSpaltennamen(const QString& tabelle, QStringList& namen, int maxAnzahl = 101);
    bool spalteVorhanden(const QString& tabelle, const QString& spalte);
    bool tabelleVorhanden(const QString& tabelle);
    // The schema cookie: moves on with every change of tables, columns or
    // indexes, by any connection.
    qint64 schemaStand();

    // ---- Transactions (use TTransaktion) -------------------------------
    // BEGIN at depth 0, else SAVEPOINT; COMMIT/RELEASE; ROLLBACK/ROLLBACK TO.
    // A transaction in which a part failed (teilFehlgeschlagen) is rolled
    // back by bestaetigeTransaktion, which then raises. A rollback of the
    // outermost transaction after which something waiting for its end failed
    // (beimEnde) raises an error that carries those failures.
    void beginneTransaktion();
    void bestaetigeTransaktion();
    void verwerfeTransaktion();
    void teilFehlgeschlagen();
    int transaktionsTiefe() const { return m_tiefe; }
    // Runs `aktion` once the outermost transaction ends in a COMMIT: with true
    // when it succeeded, with false when the COMMIT itself failed (the changes
    // are gone then, while what was done outside the database meanwhile, a
    // print, stays done). A rollback of the transaction or savepoint it was
    // given in drops it. Outside a transaction it runs at once with true.
    void nachCommit(std::function<void(bool gelungen)> aktion);
    // How the outermost transaction ended, for what waits for its end.
    enum class TEndeArt { Bestaetigt, CommitGescheitert, Verworfen };
    struct TTransaktionsEnde {
        TEndeArt art = TEndeArt::Bestaetigt;
        // Something done while it was open left the program (markiereHinaus)
        // and stays done, whatever became of the changes.
        bool hinaus = false;
    };
    // Runs `aktion` once the outermost transaction ends, committed, failed at
    // its COMMIT or rolled back. A rollback of a savepoint it was given in
    // drops it. Outside a transaction it runs at once, as committed. An error
    // it raises after a failed COMMIT or a rollback stops none of the others
    // and reaches the caller in the end's own error (EFehler::folgeFehler):
    // the COMMIT's, or the one verwerfeTransaktion raises for them.
    void beimEnde(std::function<void(const TTransaktionsEnde&)> aktion);
    // Marks the open transaction: something done meanwhile left the program
    // and cannot be taken back (the printer took a job, a mail was handed
    // over). Outside a transaction nothing is marked. Only the outermost
    // transaction takes a mark: rolling back a savepoint drops what waits on
    // it, so a mark inside one is refused (EAssertionFailed).
    void markiereHinaus();

    // ---- Logged update -----------------------------------------------------
    // An UPDATE of those columns collected in sFelder/sWerte whose values
    // differ from the stored row; empty when none differs or the row is
    // missing.
    QString bildeAenderungsUpdate(const QString& tabelle, const QString& idSpalte, qint64 id);
    // Executes the SQL text; when the journal is on, journals only the
    // reduced UPDATE of the changed columns, and only after the statement
    // succeeded. False (and nothing journaled, nothing changed) on any error.
    [[nodiscard]] bool fuehreUpdateAus(const QString& sql, const QString& tabelle, qint64 id,
                                       const QString& idSpalte);
    // The text of the last error fuehreUpdateAus swallowed.
    const QString& letzterFehler() const { return m_letzterFehler; }

    // ---- Record ids -------------------------------------------------------
    // Inserts the row collected in sFelder/sWerte (masks already turned into
    // doubled quotes) and gives it a new id; a transaction of its own, or a
    // part of the open one (TTransaktion::Teil). Journals the INSERT and
    // "UPDATE t SET id=n WHERE rowid=%d;".
    // 0 when the statement inserted no row.
    int fuegeEin(const QString& tabelle, const QString& idSpalte);
    // The same for a ready INSERT text: inserted, then numbered by a second
    // write of the row.
    int fuegeEinSql(const QString& insertSql, const QString& tabelle, const QString& idSpalte);
    // The same for a row of known columns: spalten the column list as SQL
    // ("[a],[b]" or "a, b"), werte their values as SQL literals. Journals
    // "INSERT INTO t (spalten) VALUES (werte);" and the id update as
    // fuegeEinSql does, but draws the id first and writes the row with it at
    // once, in the form in which a replay runs that INSERT (its literals bound
    // to a statement kept compiled): one write of the row and its index
    // entries, and the row holds what a replaying computer stores. A column
    // list that names the id column, and the counters of tbloffset.ini (which
    // no rollback takes back), go the way of fuegeEinSql.
    int fuegeZeileEin(const QString& tabelle, const QString& idSpalte, const QString& spalten, const QString& werte);
    // An UPDATE or DELETE the caller built as one statement of its own (names
    // checked, values as SQL literals): run in the form in which a replay runs
    // its journal line (the literals bound to a statement kept compiled, so
    // the engine compiles one text for every row instead of one per value),
    // and journaled as fuehreSqlAus journals it. Engine errors are raised.
    void fuehreAenderungAus(const QString& sql);
    // Copies the row with column id = id under a new id, leaving out the
    // named columns (compared in lower case); 0 when there is no such row.
    int kopiereDatensatz(const QString& tabelle, const QString& idSpalte,
                         const QStringList& ausgenommen, int id);
    // The next id of the table from this connection's counter source (see
    // bOffsetIni); the counter is advanced, never journaled. A table without
    // a _tblOffsets row gets one, seeded from the highest id of this
    // computer's range (idSpalte empty: "id" or "nid", whichever exists).
    int naechsteId(const QString& tabelle, const QString& idSpalte = {});
    int naechsteIdTabelle(const QString& tabelle, const QString& idSpalte = {});
    void erhoeheIdMax(const QString& tabelle);
    int naechsteIdIni(const QString& tabelle);
    // Folder of the database file with a trailing '/' (holds tbloffset.ini).
    QString ordner() const;

    // ---- Change journal ---------------------------------------------------
    // On: when the journal path is still "undef.", sets it (database path
    // with ".sql") and creates the file with its header when missing.
    void setzeJournal(bool an);
    bool journalAn() const { return m_journalAn; }
    const QString& journalDatei() const { return m_journalDatei; }
    // Creates the journal file with its header when it does not exist, and
    // ties the database to it (a transfer that moved the journal away calls
    // this for the new one).
    void erzeugeJournal();
    // Appends a line (nothing for an empty text); a literal holding line
    // breaks is written again by sqlText, so the statement stays one line,
    // and comments are left out. Inside a transaction the line
    // waits for the COMMIT. Raises the assertion failure "DB-Journal-Datei
    // nicht gefunden. Bitte starten Sie das Programm erneut." when the file
    // is missing.
    void schreibeJournal(const QString& zeile);
    void schreibeJournalZeilen(const QString& zeile1, const QString& zeile2);
    // The same for lines already made journal lines (journalZeile), in UTF-8.
    void schreibeJournalZeilen(const QByteArray& zeile1, const QByteArray& zeile2);

    // The engine connection, for the replay and the benchmarks.
    sqlite3* handle() const { return m_db; }

private:
    friend class TDBTable;
    friend class TJournalAus;
    friend struct TDBaseIntern;

    void pruefeOffen() const;
    // The outermost transaction has ended: those waiting for its end are told
    // how (beimEnde), and the next one starts unmarked. What they raised when
    // it did not commit, for the caller to report with the end.
    std::vector<std::exception_ptr> meldeEnde(TEndeArt art);
    // verwerfeTransaktion without raising what failed after the rollback: it
    // is returned. An error of the rollback itself is raised, carrying them.
    std::vector<std::exception_ptr> rolleZurueck();
    // Runs the first UTF-8 statement of the text, never journaled; the text
    // appears in the error only. *genutzt: the bytes of that first statement.
    void fuehreDirektAus(const QByteArray& sql, qsizetype* genutzt = nullptr);
    // The same for a statement with a form (insertForm): its literals bound to
    // the form's statement, which the connection keeps compiled.
    void fuehreFormAus(const QByteArray& sql);
    // A decimal text as the engine reads it from a statement's text.
    double dezimalWieDieEngine(const QByteArray& text);
    void haengeJournalAn(const QByteArray& zeilen);
    // The open journal file, reopened when a transfer moved it away; raises
    // the journal's assertion failure when it is missing.
    int journalDeskriptor();
    // Appends and syncs the held-back lines and records the new length in
    // _journalstand; returns the length before. On failure the file is cut
    // back to it and the error raised.
    qint64 schreibeJournalVorCommit(const QByteArray& zeilen);
    // The committed length of _journalstand's row, -1 without one; kennung
    // gets the identity of the journal file it names.
    qint64 leseJournalStand(QByteArray& kennung);
    // The row of _journalstand (created when missing): the open journal file and its length.
    void schreibeJournalStand(qint64 laenge);
    // Records the journal file and its present length, in a transaction of
    // its own (nothing when the row says so already or the file is read-only).
    void merkeJournalStand();
    void kuerzeJournal(qint64 laenge);
    // At opening: cuts lines of a transaction that never committed.
    void gleicheJournalAb();
    void schliesseJournalDatei();

    QString m_datei;
    bool m_journalAn = false;
    sqlite3* m_db = nullptr;
    bool m_nurLesbar = false;
    QString m_journalDatei = QStringLiteral("undef.");
    QString m_letzterFehler;

    int m_tiefe = 0;                       // transaction depth
    QByteArray m_journalPuffer;            // lines held back until COMMIT
    std::vector<qsizetype> m_pufferMarken; // buffer size at each BEGIN/SAVEPOINT
    std::vector<bool> m_teilFehlgeschlagen; // per BEGIN/SAVEPOINT: a part of it failed
    std::vector<std::function<void(const TTransaktionsEnde&)>> m_nachCommit;  // waiting for the outermost end
    std::vector<size_t> m_nachCommitMarken;                // their count at each BEGIN/SAVEPOINT
    bool m_hinaus = false;                 // the open transaction is marked (markiereHinaus)
    int m_journalFd = -1;                  // kept open between appends
    QByteArray m_journalKennung;           // identity of the open journal file
    bool m_journalStandBereit = false;     // _journalstand exists
    bool m_markenBereit = false;           // _marken exists
    bool m_tblOffsetsGeprueft = false;
    // Each table's counter row and the value this connection drew last: the
    // next draw only confirms it in the UPDATE that advances it.
    struct TZaehlerStand {
        qint64 zeile;
        qint64 stand;
    };
    QHash<QString, TZaehlerStand> m_zaehler;
    QSet<QString> m_tabellen;              // table names (lower case) as of m_tabellenStand
    qint64 m_tabellenStand = 0;            // the schema cookie m_tabellen was read at
    bool m_tabellenGelesen = false;
    QHash<QByteArray, double> m_dezimalen;  // decimal texts the engine has read
    std::unique_ptr<TAnweisungsPuffer> m_anweisungen;  // the queries' prepared statements
};

// A table cell: NULL, a 32-bit integer (declared integer columns), a 64-bit
// integer (undeclared columns keep each cell's storage class), a double, a
// text or a blob (bytes in the result set's arena).
struct TDBZelle {
    enum Art : quint8 { Null, Int, Real, Text, Blob };
    Art art = Null;
    quint32 laenge = 0;  // text/blob: byte count
    union {
        qint64 i;
        double d;
        const char* p;  // text/blob: the bytes in the result set's arena
    };
    TDBZelle() : i(0) {}
};

class TDBTable {
public:
    // Loads all rows of the text through the connection; with none (or a
    // closed one), a result set without data.
    TDBTable(const QString& sql, TDBase* db);
    TDBTable(const QString& sql, TDBase* db, const QVariantList& parameter);
    ~TDBTable();
    TDBTable(const TDBTable&) = delete;
    TDBTable& operator=(const TDBTable&) = delete;

    bool istEnde() const;
    void naechster();
    void ersterSatz();
    void letzterSatz();
    // The number of rows; 0 once the cursor stands behind the last row.
    int anzahlSaetze() const;
    // The number of rows whatever the cursor.
    int zeilenAnzahl() const { return m_zeilen; }
    int cursor() const { return m_cursor; }
    // Puts the cursor on a row (0 to zeilenAnzahl() - 1), for views that
    // read the rows in any order.
    void geheZuSatz(int zeile) { if (zeile >= 0 && zeile < m_zeilen) setzeCursor(zeile); }
    int anzahlSpalten() const;         // 0 when the query gave no rows
    QString spaltenName(int index) const;  // upper case
    QString spaltenNameOriginal(int index) const;  // as the engine gives it
    int spaltenTyp(int index) const;   // INTEGER 1, REAL 2, TEXT 3, BLOB 4, NULL 5, else 0
    int spaltenIndex(QAnyStringView name) const;  // -1 when missing; any case

    // Values of the current row by column name (any case).
    QString feld(QAnyStringView name) const;         // NULL number "0", real with the decimal comma
    QString feldAlsText(QAnyStringView name) const;  // NULL gives empty text
    int feldAlsInt(QAnyStringView name) const;
    qint64 feldAlsInt64(QAnyStringView name) const;
    double feldAlsFloat(QAnyStringView name) const;
    QString feldAlsDatum(QAnyStringView name) const;  // day number -> short date; 0 -> ""
    QByteArray feldAlsBlob(QAnyStringView name) const;
    bool istNull(QAnyStringView name) const;
    QVariant feldAlsVariant(QAnyStringView name) const;  // null, qint64, double, QString or QByteArray
    QString feldNachIndex(int index) const;

    // feld with "." as decimal separator (the comparisons of the logged update).
    QString feldSql(QAnyStringView name) const;
    // The storage kind of a cell (any row).
    TDBZelle::Art zellArt(int zeile, int spalte) const;
    // The row numbers in the order "ORDER BY" these columns gives (ascending,
    // by the engine's rules: NULL, then numbers by value, then texts and
    // blobs by their bytes), rows alike in all of them in their order here.
    // The values are those the result set holds: a column of a declared type
    // is compared as read into it (a text in a REAL column as its number).
    // The engine sorts whole rows in a temporary tree: with long texts among
    // the columns that costs more than reading the rows unsorted and putting
    // their numbers in order here. Raises the field error of a missing column.
    std::vector<int> zeilenfolge(std::initializer_list<QAnyStringView> spalten) const;

private:
    enum class Typ : quint8 { Int, Real, Text, Blob, Frei };  // Frei: per cell
    void lade(const QString& sql, TDBase* db, const QVariantList* parameter);
    // Reads the cell of the cursor's row that the name answers by `lesen`;
    // raises the field errors.
    template <typename Lesen>
    auto lies(QAnyStringView name, Lesen lesen) const;
    template <typename Lesen>
    auto liesGesucht(QAnyStringView name, Lesen lesen) const;
    const TDBZelle& gesuchteZelle(QAnyStringView name) const;  // when the row loops' guess failed
    int spalteVon(const TDBZelle& z) const { return int(&z - m_zeile); }
    void setzeCursor(int zeile);
    int sucheImIndex(QAnyStringView name) const;
    bool istNaechste(int spalte, QAnyStringView name) const;
    QString alsText(int spalte, const TDBZelle& z, QChar dezimal) const;
    QString textAus(const TDBZelle& z) const;

    bool m_keineDaten = true;
    int m_zeilen = 0;
    int m_spalten = 0;
    int m_cursor = 0;
    // What the result set knows of its columns; read from the statement once
    // and kept with it while the engine does not compile it again.
    struct TSpalten;
    static std::shared_ptr<const TSpalten> leseSpalten(sqlite3_stmt* s, int n);
    std::shared_ptr<const TSpalten> m_kopf;
    // The names as the engine spells them (m_kopf's), for the row loops' lookup.
    struct TSchluessel;
    const TSchluessel* m_schluessel = nullptr;
    // Cells row by row in blocks of 2^m_blockBits rows (no copying while
    // loading); text and blob bytes in arena blocks. Blocks of the common
    // size are handed back to a small pool when the result set goes, so
    // loading list after list does not fetch fresh memory each time.
    struct Block {
        char* p;
        bool ausPool;
        Block(char* zeiger, bool pool) : p(zeiger), ausPool(pool) {}
        Block(Block&& b) noexcept : p(std::exchange(b.p, nullptr)), ausPool(b.ausPool) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        Block& operator=(Block&&) = delete;
        ~Block();  // back to the pool, or freed
    };
    std::vector<Block> m_zellBloecke;
    std::vector<Block> m_arena;
    int m_blockBits = 0;
    const TDBZelle& zelleBei(int zeile, int spalte) const
    {
        const size_t maske = (size_t(1) << m_blockBits) - 1;
        return reinterpret_cast<const TDBZelle*>(
            m_zellBloecke[size_t(zeile) >> m_blockBits].p)[(size_t(zeile) & maske) * size_t(m_spalten) +
                                                           size_t(spalte)];
    }
    // The cells of the cursor's row (while it stands on one).
    const TDBZelle* m_zeile = nullptr;
    struct NamensIndex;
    // The last column asked for, and for each column (shifted by one, -1
    // first) the one asked for after it the time before.
    mutable int m_letzteSpalte = -1;
    mutable std::vector<int> m_folgeSpalte;
};

// ---- Program-wide values --------------------------------------------------
extern std::unique_ptr<TDBase> DBase;      // company database
extern std::unique_ptr<TDBase> DBase_PLZ;  // postcodes, journal off
extern std::unique_ptr<TDBase> DBase_BLZ;  // bank codes, journal off

// The write idiom: "a%s b%s c" and "'x', 5, 'y'".
extern QString sFelder;
extern QString sWerte;
// Base added to every new id; 0 until the main window reads it.
extern int nIdBasis;
// The ids of one computer lie in [nIdBasis + 1, nIdBasis + nIdBereich - 1].
inline constexpr qint64 nIdBereich = 10000000;
// Counter source: true = tbloffset.ini in the database folder, false = _tblOffsets.
extern bool bOffsetIni;

inline const QString sLikeJoker = QStringLiteral("%");
inline const QString sIsJoker = QStringLiteral("IS");

// Tables that belong to one computer's copy only: never journaled, refused
// by the replay, left out when copies are compared (names in lower case).
bool istLokaleTabelle(const QString& tabelle);
inline const QString sJournalStandTabelle = QStringLiteral("_journalstand");

// ---- Free operations on DBase ---------------------------------------------
bool spalteVorhanden(const QString& tabelle, const QString& spalte);
int naechsteIdTabelle(const QString& tabelle);
void erhoeheIdMax(const QString& tabelle);
int naechsteIdIni(const QString& tabelle);
int naechsteId(const QString& tabelle);

// ---- The table counters ----------------------------------------------------
// One counter as the raise found it: idMax before, and the highest id of
// this computer's range its table holds, less the base.
struct TOffsetZeile {
    QString tabelle;
    qint64 alt = 0;
    qint64 hoechste = 0;
};
// Raises each counter of _tblOffsets to the highest id its table holds in
// this computer's range (nIdBasis), never lowering one, and journals
// nothing: the counters are this computer's own. Run whenever the counters
// become the source of new ids again, since meanwhile ids were drawn past
// them (through tbloffset.ini) or rows came in (a database from elsewhere).
std::vector<TOffsetZeile> aktualisiereIdZaehler(TDBase& db);
// The same for the range of the base given, which need not be nIdBasis yet
// (a switch raises them before it takes effect).
std::vector<TOffsetZeile> aktualisiereIdZaehler(TDBase& db, int basis);
// The raise before the counters become the source of new ids (a login, the
// switch to SYNC off): empty when they are up, and on a database that may
// only be read, which hands out no ids; otherwise the message that they
// could not be raised, then folge (what the caller does about it), then the
// reason (the engine's words, or that the disk is full). Nothing is raised
// then.
QString hebeIdZaehlerAn(TDBase& db, int basis, const QString& folge);
// The id column of a table: "id" or "nid", whichever it has; empty for neither.
QString idSpalteDerTabelle(TDBase& db, const QString& tabelle);

// ---- Quoting and name helpers ---------------------------------------------
// The text for a literal the caller puts between single quotes. A text with
// line breaks, NULs or a typed "+!" comes as '||<sqlText>||', so it too
// arrives byte for byte and the statement stays one journal line.
QString anfzVerdoppeln(const QString& text);   // every ' written twice
QString anfzMaskieren(const QString& text);    // every ' -> +!
QString maskeZuAnfzPaar(const QString& text);  // every +! -> ''
QString maskeZuAnfz(const QString& text);      // every +! -> '
QString umlauteErsetzen(const QString& text);  // ß ss, ü ue, ä ae, ö oe
QString sqlMonat(const QString& spalte);       // strftime('%m',col+2415018.5)
QString sqlJahr(const QString& spalte);        // strftime('%Y',col+2415018.5)
// A table or column name as an SQL identifier: "name" with every " doubled.
// Only for names the database itself or a whitelist gives.
QString sqlName(const QString& name);

// ---- Guards ----------------------------------------------------------------
// A transaction (a SAVEPOINT when one is open already). Rolled back when the
// scope is left without bestaetige(); held-back journal lines are appended
// on the outermost commit and dropped on rollback. A guard left so cannot
// raise what failed after its rollback (beimEnde): a caller that must hear
// it ends the guard with verwerfe().
//
// A step that is always part of a greater operation (the record writer, the
// totals, an appointment or a stock booking of an order) opens its guard as
// a Teil: alone it is a transaction of its own; inside the operation's it
// takes no savepoint, and when it fails the operation can no longer commit
// (its bestaetige rolls it back and raises), so nothing half done is kept.
// One savepoint per operation, not one per step.
class TTransaktion {
public:
    enum TArt { Eigene, Teil };
    explicit TTransaktion(TDBase& db, TArt art = Eigene);
    ~TTransaktion();
    TTransaktion(const TTransaktion&) = delete;
    TTransaktion& operator=(const TTransaktion&) = delete;
    void bestaetige();
    void verwerfe();

private:
    TDBase& m_db;
    bool m_offen;
    bool m_teil = false;
};

// Switches the connection's journal off for the scope and restores the
// previous switch when it ends, also by an exception.
class TJournalAus {
public:
    explicit TJournalAus(TDBase& db);
    ~TJournalAus();
    TJournalAus(const TJournalAus&) = delete;
    TJournalAus& operator=(const TJournalAus&) = delete;

private:
    TDBase& m_db;
    bool m_vorher;
};

// ---- Journal replay -------------------------------------------------------
struct TJournalErgebnis {
    int anzahl = 0;           // lines replayed (header and blank lines not counted), less the failed ones
    int fehler = 0;           // lines that failed or were refused
    QStringList fehlerDateien;  // the files holding them, one per journal with failed lines
    QStringList fehlerTexte;  // "Zeile n: message", in order
    bool altesFormat = false; // double-quoted literals: replayed with DQS on

    // Adds what one more replayed journal brought; its failed-lines file
    // is named beside the others.
    void zaehleDazu(const TJournalErgebnis& e)
    {
        anzahl += e.anzahl;
        fehler += e.fehler;
        fehlerTexte += e.fehlerTexte;
        for (const QString& datei : e.fehlerDateien)
            if (!fehlerDateien.contains(datei)) fehlerDateien << datei;
    }
};

// The time one replayed line may take before it is stopped and counted as
// failed, and the greatest length in UTF-8 bytes of a value, and of a row,
// it may make (16 MB, far above notes and texts of 1 MB). A journaled write
// here keeps to the same length, or is refused (uWertGrenze.h), so that no
// computer holds what the others cannot receive.
extern int nJournalZeitGrenzeMs;  // 10000
inline constexpr int kJournalWertGrenze = 16 * 1024 * 1024;

// The replay itself: uebernehmeJournal in uJournalMarken.h.
