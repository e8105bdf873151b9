/*
 * Turns a tab-separated postcode file or a Bundesbank bank-code file into a fresh SQLite side
 * database. Each builder reads its whole source into memory and hands baueDatei a lambda. The
 * lambda creates the table, streams rows through TSammelInsert, adds the indexes and writes the
 * info table. baueDatei runs that lambda in one transaction on a temporary ".neu" file, vacuums
 * it, renames it over the target and makes it read-only. Any exception removes the temporary file,
 * so the target is either the old file or the complete new one.
 */
#include "uSeitenDatenbankBau.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDateiFehler.h"
#include "uFehler.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <cstdio>

namespace {

// Rows per INSERT statement: few statements, each well below SQLite's limits.
constexpr int kZeilenJeInsert = 200;

// The byte range [von, von + laenge) of a record, 1-based as the file's
// description counts, decoded from ISO-8859-1 and trimmed.
QString feld(const QByteArray& zeile, int von, int laenge)
{
    // The description counts from 1 and QByteArray::mid from 0, so field 1–8 becomes mid(0, 8). A
    // short line yields a shorter or empty field instead of an error.
    return QString::fromLatin1(zeile.mid(von - 1, laenge)).trimmed();
}

// Collects rows of literals and writes them as multi-row INSERTs.
class TSammelInsert {
public:
    TSammelInsert(TDBase& db, QString kopf) : m_db(db), m_kopf(std::move(kopf)) {}
    // Each value must already be an SQL literal, from sqlText or a number. The row is wrapped in
    // parentheses, and the batch is flushed once 200 rows are pending.
    void zeile(const QStringList& werte)
    {
        m_zeilen << QLatin1Char('(') + werte.join(QLatin1Char(',')) + QLatin1Char(')');
        ++m_anzahl;
        if (m_zeilen.size() >= kZeilenJeInsert) schreibe();
    }
    // Flushes the last partial batch and returns all rows added. Without this call the pending
    // rows are never written, because nothing else writes them.
    int beende()
    {
        schreibe();
        return m_anzahl;
    }

private:
    void schreibe()
    {
        // An empty batch would give "INSERT … VALUES ;", which is not valid SQL, so no statement
        // is sent.
        if (m_zeilen.isEmpty()) return;
        m_db.fuehreSkriptAus(m_kopf + m_zeilen.join(QLatin1Char(',')) + QLatin1Char(';'));
        m_zeilen.clear();
    }
    TDBase& m_db;
    QString m_kopf;
    QStringList m_zeilen;
    // Counts every row passed to zeile, not only the pending ones.
    int m_anzahl = 0;
};

// Writes the three keys in one INSERT. An invalid date is stored as an empty string; the postcode
// build always passes QDate(), so its date is empty.
void schreibeInfo(TDBase& db, const QString& quelle, const QString& lizenz, const QDate& stand)
{
    db.fuehreSkriptAus(QStringLiteral("CREATE TABLE info (schluessel TEXT PRIMARY KEY, wert TEXT);"));
    TSammelInsert info(db, QStringLiteral("INSERT INTO info (schluessel, wert) VALUES "));
    info.zeile({sqlText(QStringLiteral("quelle")), sqlText(quelle)});
    info.zeile({sqlText(QStringLiteral("lizenz")), sqlText(lizenz)});
    info.zeile({sqlText(QStringLiteral("stand")),
                sqlText(stand.isValid() ? stand.toString(Qt::ISODate) : QString())});
    info.beende();
}

// The message names the file the user knows, never its temporary twin.
QString nichtAngelegt(const QString& ziel)
{
    return _("Datenbank-Datei kann nicht angelegt werden: ") + QDir::toNativeSeparators(ziel);
}

// Creates the file under a temporary name, lets fuelle write it in one
// transaction, compacts it and renames it into place, read-only.
template <typename Fuelle>
int baueDatei(const QString& ziel, Fuelle fuelle)
{
    // A leftover ".neu" file is removed first, so the database always starts empty.
    const QString neu = ziel + QStringLiteral(".neu");
    QFile::remove(neu);
    int anzahl = 0;
    try {
        {
            // Opening for writing creates or truncates the file and gives a readable error before
            // the database layer touches it. The QFile closes at the end of this scope.
            QFile datei(neu);
            if (!datei.open(QIODevice::WriteOnly)) throw EFehler(dateiFehlerText(nichtAngelegt(ziel), datei.errorString(), false));
        }
        TDBase db(neu);
        {
            // bestaetige is reached only when fuelle returns. An exception thrown in fuelle skips
            // it.
            TTransaktion transaktion(db);
            anzahl = fuelle(db);
            transaktion.bestaetige();
        }
        // VACUUM runs after the transaction block, because SQLite refuses VACUUM inside a
        // transaction. It compacts the file before the file becomes read-only.
        db.fuehreSkriptAus(QStringLiteral("VACUUM;"));
    } catch (...) {
        // db lives inside the try block, so it is already destroyed when the handler removes the
        // half-built file. The exception is rethrown unchanged.
        QFile::remove(neu);
        throw;
    }
    // Replaces the old file in one step, whatever its rights.
    if (std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(ziel).constData()) != 0) {
        // errno is saved before QFile::remove can overwrite it.
        const int fehlerNr = errno;
        QFile::remove(neu);
        throw EFehler(dateiFehlerText(nichtAngelegt(ziel), fehlerNr));
    }
    // Read-only for owner, group and others, so nobody writes to the lookup data by accident.
    QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return anzahl;
}

QByteArray leseQuelle(const QString& pfad)
{
    // An unreadable source raises EFehler before baueDatei creates anything, so the old database
    // stays in place.
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw EFehler(_("Datei kann nicht gelesen werden: ") + pfad);
    return datei.readAll();
}

} // namespace

std::optional<TBankleitzahlSatz> leseBankleitzahlSatz(const QByteArray& zeile)
{
    // The minimum of 168 bytes accepts both the old records and the 174-byte ones. On a 168-byte
    // line the IBAN rule at 169 comes out empty. Blank lines, such as the one after the final
    // newline, are rejected here.
    if (zeile.size() < 168) return std::nullopt;
    TBankleitzahlSatz satz;
    satz.blz = feld(zeile, 1, 8);
    static const QRegularExpression achtZiffern(QStringLiteral("^\\d{8}$"));
    if (!achtZiffern.match(satz.blz).hasMatch()) return std::nullopt;
    // toInt gives 0 for a blank or a non-digit, so such a record is neither a provider nor a
    // branch.
    satz.merkmal = feld(zeile, 9, 1).toInt();
    satz.bezeichnung = feld(zeile, 10, 58);
    satz.plz = feld(zeile, 68, 5);
    satz.ort = feld(zeile, 73, 35);
    satz.kurzbezeichnung = feld(zeile, 108, 27);
    satz.pan = feld(zeile, 135, 5);
    satz.bic = feld(zeile, 140, 11);
    satz.pruefziffermethode = feld(zeile, 151, 2);
    satz.datensatznummer = feld(zeile, 153, 6);
    satz.aenderung = feld(zeile, 159, 1);
    satz.loeschung = feld(zeile, 160, 1);
    satz.nachfolgeBlz = feld(zeile, 161, 8);
    satz.ibanRegel = feld(zeile, 169, 6);
    return satz;
}

QDate standAusDateiname(const QString& datei)
{
    // Takes the eight digits just before ".txt" at the end of the bare file name,
    // case-insensitive; no "blz_" prefix is required. No match, or eight digits that form no
    // calendar date, gives an invalid QDate.
    static const QRegularExpression muster(QStringLiteral("(\\d{8})\\.txt$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto treffer = muster.match(QFileInfo(datei).fileName());
    return treffer.hasMatch() ? QDate::fromString(treffer.captured(1), QStringLiteral("yyyyMMdd")) : QDate();
}

QString blzTabelle(const QString& land)
{
    // The code comes from the main ini and names a table: letters only.
    static const QRegularExpression kuerzel(QStringLiteral("^[A-Za-z]{1,3}$"));
    // The code is lowercased, so "D" and "d" name the same table.
    return kuerzel.match(land).hasMatch() ? land.toLower() + QStringLiteral("_blz0004") : QString();
}

int erzeugePLZDatenbank(const QString& tsvDatei, const QString& ziel)
{
    // The file is split on LF only. A CR left by CRLF line ends is removed by the trimmed() below.
    const QStringList zeilen = QString::fromUtf8(leseQuelle(tsvDatei)).split(QLatin1Char('\n'));
    return baueDatei(ziel, [&](TDBase& db) {
        db.fuehreSkriptAus(QStringLiteral("CREATE TABLE plz (plz TEXT, ort TEXT);"));
        TSammelInsert insert(db, QStringLiteral("INSERT INTO plz (plz, ort) VALUES "));
        for (qsizetype i = 1; i < zeilen.size(); ++i) {  // line 0 is the header
            const QStringList teile = zeilen[i].trimmed().split(QLatin1Char('\t'));
            // Skips blank lines (a single empty part), lines without a tab and rows missing either
            // value. A third column is ignored, and repeated lines are kept as repeated rows.
            if (teile.size() < 2 || teile[0].isEmpty() || teile[1].trimmed().isEmpty()) continue;
            insert.zeile({sqlText(teile[0].trimmed()), sqlText(teile[1].trimmed())});
        }
        const int anzahl = insert.beende();
        // The throw happens inside fuelle, so baueDatei discards the new file. A source holding
        // only its header leaves the old database untouched.
        if (anzahl == 0) throw EFehler(_("Keine Postleitzahlen in ") + tsvDatei);
        // The indexes are built after the inserts, so each is built once rather than updated row
        // by row. They use NOCASE, so only queries with the same collation can use them.
        db.fuehreSkriptAus(QStringLiteral("CREATE INDEX plz_plz ON plz (plz COLLATE NOCASE);"
                                          "CREATE INDEX plz_ort ON plz (ort COLLATE NOCASE);"));
        schreibeInfo(db, QStringLiteral("OpenStreetMap (© OpenStreetMap contributors)"),
                     QStringLiteral("Open Database License (ODbL) 1.0"), QDate());
        return anzahl;
    });
}

int erzeugeBLZDatenbank(const QString& bundesbankDatei, const QString& land, const QString& ziel)
{
    // The source is read before the country code is checked, so an unreadable file is reported
    // first.
    const QByteArray inhalt = leseQuelle(bundesbankDatei);
    const QString tabelle = blzTabelle(land);
    if (tabelle.isEmpty()) throw EFehler(_("Ungültiges Länderkürzel: ") + land);
    return baueDatei(ziel, [&](TDBase& db) {
        db.fuehreSkriptAus(QStringLiteral("CREATE TABLE %1 (blz TEXT, merkmal INTEGER, institutsniederlassung TEXT, "
                                          "plz TEXT, ort TEXT, institutezkurz TEXT, pan TEXT, biccode TEXT, "
                                          "pruefziffermethode TEXT, datensatznummer TEXT, aenderung TEXT, "
                                          "loeschung TEXT, nachfolgeblz TEXT, ibanregel TEXT);")
                               .arg(tabelle));
        // There is no column list, so the values below must keep the column order of the CREATE
        // TABLE.
        TSammelInsert insert(db, QStringLiteral("INSERT INTO %1 VALUES ").arg(tabelle));
        for (QByteArray zeile : inhalt.split('\n')) {
            // Only the CR is removed, never blanks, because every field is found by its byte
            // position.
            if (zeile.endsWith('\r')) zeile.chop(1);
            const auto satz = leseBankleitzahlSatz(zeile);
            // Skips unparsable lines and records marked D. Records that only announce a deletion
            // (loeschung 1) are kept.
            if (!satz || satz->aenderung == QLatin1String("D")) continue;
            insert.zeile({sqlText(satz->blz), QString::number(satz->merkmal), sqlText(satz->bezeichnung),
                          sqlText(satz->plz), sqlText(satz->ort), sqlText(satz->kurzbezeichnung),
                          sqlText(satz->pan), sqlText(satz->bic), sqlText(satz->pruefziffermethode),
                          sqlText(satz->datensatznummer), sqlText(satz->aenderung), sqlText(satz->loeschung),
                          sqlText(satz->nachfolgeBlz), sqlText(satz->ibanRegel)});
        }
        const int anzahl = insert.beende();
        if (anzahl == 0) throw EFehler(_("Keine Bankleitzahlen in ") + bundesbankDatei);
        // The file gives the BIC on the provider's record only; its branches
        // share it, and a branch chosen in the lookup must not lose it.
        db.fuehreSkriptAus(QStringLiteral("UPDATE %1 SET biccode = (SELECT h.biccode FROM %1 h WHERE h.blz = %1.blz "
                                          "AND h.merkmal = 1 AND h.biccode <> '' LIMIT 1) "
                                          "WHERE biccode = '' AND merkmal <> 1;"
                                          "UPDATE %1 SET biccode = '' WHERE biccode IS NULL;")
                               .arg(tabelle));
        db.fuehreSkriptAus(QStringLiteral("CREATE INDEX %1_blz ON %1 (blz COLLATE NOCASE);"
                                          "CREATE INDEX %1_kurz ON %1 (institutezkurz COLLATE NOCASE);")
                               .arg(tabelle));
        schreibeInfo(db, QStringLiteral("Deutsche Bundesbank, Bankleitzahlendatei"),
                     QStringLiteral("Deutsche Bundesbank"), standAusDateiname(bundesbankDatei));
        return anzahl;
    });
}
