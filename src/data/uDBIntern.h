#pragma once
// Internals shared by the files of uDB and uDB_Help (not for other units).
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <QStringList>

#include <exception>
#include <optional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class TDBase;

// The message of an error caught by a write that reports by its result: an
// assertion failure without its source place, our own errors as written.
QString ausnahmeText(const std::exception& e);

// Access of the data layer's own units to a connection's inner state.
class TAnweisungsPuffer;
struct TDBaseIntern {
    static QString& letzterFehler(TDBase& db);
    static TAnweisungsPuffer& anweisungen(TDBase& db);
};

// For each column, whether setting it to its literal would change the stored
// row: the stored value and the literal are compared by the engine, typed and
// NULL-aware, with the column's affinity applied to the literal as storing it
// would (so NULL and '', 'null' and NULL, 0.3 and 0.30000000000000004 all
// differ, 12.5 and '12.5' in a REAL column do not). No value when the row is
// missing. Names and literals are SQL as the caller wrote them.
std::optional<std::vector<bool>> geaenderteSpalten(TDBase& db, const QString& tabelle, const QString& idSpalte,
                                                   qint64 id, const QStringList& spalten,
                                                   const QStringList& literale);

// The engine's words for the connection's last error; empty when it holds none.
QString motorFehlerText(sqlite3* db);
// The message of an engine error: what failed, in the user's language (the
// caller's translated text), then after a blank line the detail for the
// maker: the engine's own message while it holds an error code, and the
// statement.
QString dbFehlerText(sqlite3* db, const QString& wasFehlte, const QString& sql);
[[noreturn]] void wirfDbFehler(sqlite3* db, const QString& wasFehlte, const QString& sql);

struct TSqlWoerter {
    QString erstes;   // upper case
    QString zweites;
};
TSqlWoerter ersteWoerter(QStringView sql);

// Whether fuehreSqlAus journals a statement beginning with these words:
// not transaction control, savepoints, PRAGMA, VACUUM, ANALYZE, ATTACH …
bool istJournalWuerdig(const TSqlWoerter& woerter);

// Whether the text holds a line break, a NUL or the mask "+!", which a
// literal cannot carry as they are (sqlText writes them with replace()).
bool textBrauchtErsatz(const QString& text);

// The statement as one journal line: a '…' literal holding line breaks is
// written again by sqlText (one line, constant depth); comments are left out
// (a "--" would swallow the rest of the line); a line break outside a literal
// becomes a blank.
QString journalZeile(const QString& sql);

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
// to be compiled as it is. The replay runs journal lines in this form, and a
// new row is written locally in it too, so both store the same values.
struct TLiteral {
    enum class TTyp { Text, Ganz, Real } typ = TTyp::Text;
    QByteArray text;
    qint64 ganz = 0;
    double real = 0;
};

struct TInsertForm {
    QByteArray schluessel;
    std::vector<TLiteral> werte;
    // Read with alleDezimalen and only so: a name in [...] or `...` after the
    // keyword, or a decimal of more than 15 digits. Without it, the form is
    // the one insertForm gives without alleDezimalen.
    bool nurMitAllenDezimalen = false;
};

// The form of the UTF-8 line z (dqs: double-quoted strings are on); wort is the
// keyword after which the literals are taken out ("VALUES" of an insert, "SET"
// of an id update, "WHERE" of a delete). False when the line has no such form.
// alleDezimalen: the form of a line the replay compiles as it is, for a caller
// that has the engine read every decimal (as it reads such a line): decimals
// of any length are taken out too, each with its text, and names in [...] or
// `...` after the keyword stay in the text; never the replay's form.
bool insertForm(const QByteArray& z, bool dqs, TInsertForm& f, const char* wort = "VALUES",
                bool alleDezimalen = false);
// Binds the form's literals to the statement compiled from its text. The
// engine's code of the first literal it cannot take (SQLITE_TOOBIG for one
// longer than its length limit), else SQLITE_OK. The parameter of a literal
// not taken stays NULL: the statement must not run then.
[[nodiscard]] int bindeLiterale(sqlite3_stmt* st, const std::vector<TLiteral>& werte);

// A character of a word or name of SQL (letters, digits, "_", "$", and every
// byte of a UTF-8 character beyond ASCII).
bool istWortzeichen(char c);
// Reads the quoted token at z[p] (', ", ` or [) with its doubled quotes
// written once into *inhalt (when given); p ends behind it. False when it
// does not end.
bool liesZitat(const QByteArray& z, qsizetype& p, QByteArray* inhalt);

// Whether only blanks, ";" and comments stand between p and ende (the rest of
// a text after its first statement).
bool nurLeerOderKommentar(const char* p, const char* ende);

struct sqlite3_stmt;

// The prepared statements of a connection's queries, kept by their text: a
// query that runs again (once per document of a print run, once per row of
// an import) is not compiled again. A statement is lent out while it runs, so
// a second use of the same text meanwhile compiles one of its own, and comes
// back reset with its bindings cleared. A kept statement is compiled again by
// the engine itself when the schema or the authorizer changed since; what was
// compiled under the replay's settings (double-quoted strings, authorizer) is
// dropped with leere(). The least recently used statement gives way once
// kPlaetze are kept; all are finalized before the connection closes.
class TAnweisungsPuffer {
public:
    static constexpr int kPlaetze = 64;

    explicit TAnweisungsPuffer(sqlite3* db) : m_db(db) {}
    ~TAnweisungsPuffer() { leere(); }
    TAnweisungsPuffer(const TAnweisungsPuffer&) = delete;
    TAnweisungsPuffer& operator=(const TAnweisungsPuffer&) = delete;

    // The statement of the text's first statement; raises the engine's error.
    // beigabe: what the last user kept with it (none for a fresh one).
    sqlite3_stmt* leihe(const QString& sql, std::shared_ptr<const void>* beigabe = nullptr);
    // Back after use, with what the user keeps with it (a result set its
    // columns); a statement whose run failed is finalized.
    void gibZurueck(const QString& sql, sqlite3_stmt* anweisung, bool gelungen,
                    std::shared_ptr<const void> beigabe = {});
    void leere();
    int anzahl() const { return int(m_plaetze.size()); }

private:
    struct TPlatz {
        QString sql;
        sqlite3_stmt* anweisung;
        quint64 zuletzt;
        std::shared_ptr<const void> beigabe;
    };
    sqlite3* m_db;
    std::vector<TPlatz> m_plaetze;
    quint64 m_uhr = 0;
};
