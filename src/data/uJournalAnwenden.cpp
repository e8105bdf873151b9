// The apply step of a journal's replay (see uJournalUebernahme.h): the
// chosen lines run in one transaction under an authorizer, with the time
// and length limits of uDB.h; lines of one form are compiled once. The
// failed lines are kept in the journal folder before the commit.
#include "uJournalUebernahme.h"

#include "uDB.h"
#include "uDBIntern.h"
#include "uDB_Help.h"
#include "uDateiFehler.h"
#include "uDateien.h"
#include "uGlobal.h"
#include "uJournalBenutzer.h"
#include "uTranslate.h"
#include "uWertGrenze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cstring>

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
// the statement) and the length limit of every value and row.
struct TGrenzenWaechter {
    sqlite3* h;
    TWertGrenze laenge;
    std::chrono::steady_clock::time_point bis;
    explicit TGrenzenWaechter(sqlite3* db) : h(db), laenge(db)
    {
        sqlite3_progress_handler(h, 10000, &TGrenzenWaechter::abgelaufen, this);
    }
    ~TGrenzenWaechter() { sqlite3_progress_handler(h, 0, nullptr, nullptr); }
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

const QByteArray kPlatzhalter = QByteArrayLiteral(" WHERE rowid=%d");

// Why the engine refused a line (rc: the code of the call that failed).
QString engineFehler(sqlite3* h, int rc)
{
    if (rc == SQLITE_TOOBIG)
        return _("ein Wert oder der Datensatz ist länger als %1").arg(wertGrenzeText());
    return QString::fromUtf8(sqlite3_errmsg(h));
}

QString meldungVerstoss(const QString& name, const TJournalZeile& z, const QString& grund)
{
    return _("Das Journal %1 wird nicht übernommen: seine Zeile %2 %3. Das Programm schreibt eine solche Zeile "
             "nie; es wurde nichts geändert.\n\n%4")
        .arg(name, QString::number(z.nr), grund, QString::fromUtf8(z.sql.left(120)));
}

}  // namespace

bool istWortzeichen(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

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

bool insertForm(const QByteArray& z, bool dqs, TInsertForm& f, const char* wort, bool alleDezimalen)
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
    f.nurMitAllenDezimalen = false;
    while (p < n) {
        const char c = z[p];
        if (c == '\'' || (c == '"' && dqs)) {
            if (!f.schluessel.isEmpty() && istWortzeichen(f.schluessel.back())) return false;  // x'..' and the like
            TLiteral w;
            if (!liesZitat(z, p, &w.text)) return false;
            f.werte.push_back(std::move(w));
            f.schluessel += '?';
        } else if ((c == '`' || c == '[') && alleDezimalen) {
            // Always a name, never a value: it stays in the text.
            f.nurMitAllenDezimalen = true;
            const qsizetype start = p;
            if (!liesZitat(z, p, nullptr)) return false;
            f.schluessel += z.mid(start, p - start);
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
                if (ziffern > 15) {
                    if (!alleDezimalen) return false;
                    f.nurMitAllenDezimalen = true;
                }
                w.typ = TLiteral::TTyp::Real;
                w.real = zahl.toDouble(&ok);
                if (alleDezimalen) w.text = zahl;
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

int bindeLiterale(sqlite3_stmt* st, const std::vector<TLiteral>& werte)
{
    for (size_t i = 0; i < werte.size(); ++i) {
        const TLiteral& w = werte[i];
        const int nr = int(i) + 1;
        int rc = SQLITE_OK;
        switch (w.typ) {
        case TLiteral::TTyp::Text:
            rc = sqlite3_bind_text64(st, nr, w.text.constData(), sqlite3_uint64(w.text.size()), SQLITE_STATIC, SQLITE_UTF8);
            break;
        case TLiteral::TTyp::Ganz: rc = sqlite3_bind_int64(st, nr, w.ganz); break;
        case TLiteral::TTyp::Real: rc = sqlite3_bind_double(st, nr, w.real); break;
        }
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

namespace {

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

void wendeJournalAn(TDBase& db, const QString& datei, const TGelesenesJournal& journal, const TJournalPlan& plan,
                    TJournalAbgleich& e)
{
    auto lehneAb = [&](const QString& meldung) {
        e.abgelehnt = true;
        e.meldung = meldung;
    };
    const std::vector<TJournalZeile>& zeilen = journal.zeilen;
    const int anzahlZeilen = int(zeilen.size());
    const int start = plan.start;

    for (int i = start; i < anzahlZeilen && !e.altesFormat; ++i)
        if (hatDoppeltesAnfz(zeilen[size_t(i)].sql)) e.altesFormat = true;

    sqlite3* h = db.handle();
    if (!h) throw ESQLiteException(QStringLiteral("Database \"%1\" is closed").arg(db.datei()));
    TReplayKontext kontext;
    kontext.tabellen = plan.tabellen;
    TBenutzerZeilen benutzer(db);

    std::vector<int> fehlgeschlagen;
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
                if (art == TBenutzerZeilen::TArt::Falsch) return lehneAb(meldungVerstoss(plan.name, z, grund));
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
                if (hatZuLangenBlob(text)) {
                    // The engine would run such a blob literal as NULL.
                    fehler = engineFehler(h, SQLITE_TOOBIG);
                } else if (form) {
                    // A value that cannot be bound would run as NULL: the line fails instead.
                    rc = bindeLiterale(form, insert.werte);
                    if (rc == SQLITE_OK) rc = sqlite3_step(form);
                    if (rc == SQLITE_INTERRUPT)
                        fehler = _("die Zeile hat die Zeitgrenze überschritten");
                    else if (rc != SQLITE_DONE)
                        fehler = engineFehler(h, rc);
                    sqlite3_reset(form);
                    sqlite3_clear_bindings(form);
                } else if ((rc = sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, &rest)) != SQLITE_OK) {
                    fehler = engineFehler(h, rc);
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
                        fehler = engineFehler(h, rc);
                }
                if (st) sqlite3_finalize(st);
                // Nothing of a journal that tried to read a secret or to
                // write the users another way is kept.
                if (!kontext.verstoss.isEmpty()) return lehneAb(meldungVerstoss(plan.name, z, kontext.verstoss));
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
        // The failed lines kept in the journal folder, replayable once
        // mended. They are kept before the replay is committed: when they
        // cannot be kept, nothing is applied and the journal can be replayed
        // again.
        e.fehlerDateien = {plan.fehlerDatei};
        QFile ff(plan.fehlerDatei);
        const bool neu = !ff.exists();
        const qint64 groesseVorher = neu ? 0 : ff.size();
        QByteArray inhalt;
        if (neu) inhalt += plan.fehlerKopf + "\r\n";
        for (int i : fehlgeschlagen) inhalt += zeilen[size_t(i)].sql + "\r\n";
        auto scheitere = [&](const QString& grund) {
            // What did get written goes again: the next replay would glue
            // its lines onto a cut one, and a cut header reads as another
            // computer's file.
            if (ff.isOpen()) {
                ff.close();
                if (neu) QFile::remove(plan.fehlerDatei);
                else QFile::resize(plan.fehlerDatei, groesseVorher);
            }
            QString meldung = _("Die nicht übernommenen Zeilen können nicht in die Datei %s geschrieben werden; "
                                "das Journal wurde nicht übernommen.");
            meldung.replace(QLatin1String("%s"), QDir::toNativeSeparators(plan.fehlerDatei));
            throw EFehler(meldung + QLatin1Char('\n') + grund);
        };
        if (QString grund; !legeOrdnerAn(QFileInfo(plan.fehlerDatei).absolutePath(), &grund)) scheitere(grund);
        if (!ff.open(QIODevice::WriteOnly | QIODevice::Append)) scheitere(schreibGrund(plan.fehlerDatei, ff.errorString()));
        // The lines hold the company's data: readable by no one who may not
        // read the database, before the first of them is written.
        if (const int fehler = modusWieDatenbank(plan.fehlerDatei, db.datei()); fehler != 0)
            scheitere(QString::fromLocal8Bit(std::strerror(fehler)));
        if (ff.write(inhalt) != inhalt.size() || !ff.flush()) scheitere(ff.errorString());
        ff.close();
    }
    // A journal of which no line could be applied (and none was held)
    // keeps the mark where it was: mended, it can be taken again.
    const bool keineZeile = e.schonVorhanden == 0 && fehlgeschlagen.size() == size_t(anzahlZeilen - start);
    if (plan.mitMarke && keineZeile) e.markeBleibt = true;
    else if (plan.mitMarke) hebeMarke(db, e.rechner, e.letzteNr);
    if (!plan.fremdHash.isEmpty()) merkeFremdjournal(db, plan.fremdHash);
    transaktion.bestaetige();
    e.fehler = int(fehlgeschlagen.size());
}
