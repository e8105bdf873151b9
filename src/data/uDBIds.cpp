// Record ids: the counters, the inserts with a new id and the copy of a row.
#include "uDB.h"

#include "uDBIntern.h"
#include "uDB_Help.h"
#include "uIni.h"
#include "uOrdner.h"
#include "uTranslate.h"
#include "uWertGrenze.h"

namespace {

// The highest id of the base's range in the table (which exists), less the
// base; 0 when there is none.
qint64 hoechsteIdImBereich(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 basis)
{
    // The name may come from _tblOffsets: quoted as an identifier.
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT MAX(%1) AS m FROM %2 WHERE %1>?1 AND %1<?2;").arg(idSpalte, sqlName(tabelle)),
                              {basis, basis + nIdBereich});
    if (t->istEnde() || t->istNull(u"m")) return 0;
    return qMax<qint64>(0, t->feldAlsInt64(u"m") - basis);
}

// The same for a table that may be missing (idSpalte empty: "id" or "nid",
// whichever exists).
qint64 hoechsterZaehler(TDBase& db, const QString& tabelle, QString idSpalte)
{
    if (!db.tabelleVorhanden(tabelle)) return 0;
    if (idSpalte.isEmpty()) idSpalte = idSpalteDerTabelle(db, tabelle);
    if (idSpalte.isEmpty()) return 0;
    return hoechsteIdImBereich(db, tabelle, idSpalte, nIdBasis);
}

// The id for the table's counter value. A counter that has reached the end
// of this computer's range stops here: one more would be an id of the next
// computer's range, and its rows would collide with that computer's.
int idImBereich(qint64 zaehler, const QString& tabelle)
{
    if (zaehler >= nIdBereich)
        throw EFehler(_("Für die Tabelle \"%1\" sind auf diesem Rechner alle Nummern vergeben (höchste Nummer %2). Es kann kein weiterer Datensatz angelegt werden.")
                          .arg(tabelle, QString::number(nIdBasis + nIdBereich - 1)));
    return int(zaehler + nIdBasis);
}

// The journal's line that numbers the row an INSERT just added: it names the
// row by the replaying side's own row id.
QString idUpdateZeile(const QString& tabelle, const QString& idSpalte, int id)
{
    return QStringLiteral("UPDATE %1 SET %2=%3 WHERE rowid=%d;").arg(tabelle, idSpalte, QString::number(id));
}

// "INSERT INTO t (spalten) VALUES (werte);"
QString insertText(const QString& tabelle, const QString& spalten, const QString& werte)
{
    return QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (") + spalten + QStringLiteral(") VALUES (") + werte +
           QStringLiteral(");");
}

// Whether the column list ("[a], b") names the column.
bool nenntSpalte(const QString& spalten, const QString& spalte)
{
    for (QStringView name : QStringView(spalten).tokenize(QLatin1Char(','))) {
        name = name.trimmed();
        if (name.size() >= 2 && name.front() == QLatin1Char('[') && name.back() == QLatin1Char(']'))
            name = name.mid(1, name.size() - 2);
        if (name.compare(spalte, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// A table's counter and its row (r NULL when the table has none). MAX names
// the row it found: the engine's bare columns of a MAX are that row's.
const QString kZaehlerLesen =
    QStringLiteral("SELECT rowid AS r, MAX(idMax) AS idMax FROM _tblOffsets WHERE LOWER(tbl)=?1;");

// The id drawn last for the table, given back when no row took it (within the
// transaction that drew it).
void gibIdZurueck(TDBase& db, const QString& tabelle, int id)
{
    db.oeffneAbfrage(QStringLiteral("UPDATE _tblOffsets SET idMax=idMax-1 WHERE LOWER(tbl)=?1 AND idMax=?2;"),
                     {tabelle.toLower(), qint64(id) - nIdBasis});
}

}  // namespace

QString idSpalteDerTabelle(TDBase& db, const QString& tabelle)
{
    if (db.spalteVorhanden(tabelle, QStringLiteral("id"))) return QStringLiteral("id");
    if (db.spalteVorhanden(tabelle, QStringLiteral("nid"))) return QStringLiteral("nid");
    return {};
}

std::vector<TOffsetZeile> aktualisiereIdZaehler(TDBase& db)
{
    return aktualisiereIdZaehler(db, nIdBasis);
}

std::vector<TOffsetZeile> aktualisiereIdZaehler(TDBase& db, int basis)
{
    std::vector<TOffsetZeile> zeilen;
    if (!db.tabelleVorhanden(QStringLiteral("_tblOffsets"))) return zeilen;
    // Every table's name and id column ("id" before "nid") in one read: the
    // login runs this.
    QHash<QString, std::pair<QString, QString>> tabellen;  // lower case -> name, column
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT m.name AS t, LOWER(p.name) AS s FROM sqlite_master m, pragma_table_info(m.name) p "
                            "WHERE m.type='table' AND LOWER(p.name) IN ('id','nid') ORDER BY 2;"));
         !t->istEnde(); t->naechster()) {
        const QString name = t->feldAlsText(u"t");
        if (!tabellen.contains(name.toLower())) tabellen.insert(name.toLower(), {name, t->feldAlsText(u"s")});
    }
    TTransaktion transaktion(db);
    TJournalAus ohneJournal(db);
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT rowid AS r, tbl, idMax FROM _tblOffsets;")); !t->istEnde();
         t->naechster()) {
        const QString tabelle = t->feldAlsText(u"tbl");
        const auto gefunden = tabellen.constFind(tabelle.toLower());
        if (gefunden == tabellen.cend()) continue;
        const TOffsetZeile z{tabelle, t->feldAlsInt64(u"idMax"),
                             hoechsteIdImBereich(db, gefunden->first, gefunden->second, basis)};
        // Raising the row also makes a draw that this connection (or
        // another) kept in mind read the counter anew.
        if (z.alt < z.hoechste)
            db.oeffneAbfrage(QStringLiteral("UPDATE _tblOffsets SET idMax=?1 WHERE rowid=?2;"),
                             {z.hoechste, t->feldAlsInt64(u"r")});
        zeilen.push_back(z);
    }
    transaktion.bestaetige();
    return zeilen;
}

QString hebeIdZaehlerAn(TDBase& db, int basis, const QString& folge)
{
    // A database that may only be read hands out no ids.
    if (db.istNurLesbar()) return {};
    try {
        aktualisiereIdZaehler(db, basis);
        return {};
    } catch (const EFehler& fehler) {
        // The engine's own words, without the statement; a full disk in the
        // program's words, which say which file.
        const auto* motor = dynamic_cast<const ESQLiteException*>(&fehler);
        const QString grund =
            motor && !motor->istPlatteVoll() && !motor->motorText().isEmpty() ? motor->motorText() : fehler.meldung();
        return _("Die Nummernzähler der Datenbank konnten nicht auf die höchsten Nummern ihrer Tabellen gebracht "
                 "werden.")
            + QLatin1Char(' ') + folge + QStringLiteral("\n\n") + grund;
    }
}

int TDBase::naechsteIdTabelle(const QString& tabelle, const QString& idSpalte)
{
    pruefeOffen();
    const QString klein = tabelle.toLower();
    if (!m_tblOffsetsGeprueft) {
        if (!tabelleVorhanden(QStringLiteral("_tblOffsets"))) {
            TJournalAus aus(*this);
            fuehreDirektAus(QByteArrayLiteral("CREATE TABLE _tblOffsets (tbl TEXT, idMax INTEGER DEFAULT 0);"));
        }
        m_tblOffsetsGeprueft = true;
    }
    {
        auto t = oeffneAbfrage(kZaehlerLesen, {klein});
        if (!t->istNull(u"r")) return idImBereich(t->feldAlsInt64(u"idMax") + 1, tabelle);
    }
    // No row yet (a table added after the counters were filled): create it
    // from the highest id of this computer's range, so ids never repeat.
    const qint64 zaehler = hoechsterZaehler(*this, tabelle, idSpalte);
    {
        TJournalAus aus(*this);
        const QString sql = QStringLiteral("INSERT INTO _tblOffsets (tbl, idMax) VALUES (%1, %2);")
                                .arg(sqlText(klein), QString::number(zaehler));
        fuehreDirektAus(sql.toUtf8());
    }
    return idImBereich(zaehler + 1, tabelle);
}

void TDBase::erhoeheIdMax(const QString& tabelle)
{
    pruefeOffen();
    const QString sql =
        QStringLiteral("UPDATE _tblOffsets SET idMax=idMax+1 WHERE LOWER(tbl)=%1;").arg(sqlText(tabelle.toLower()));
    fuehreDirektAus(sql.toUtf8());  // never journaled
}

int TDBase::naechsteIdIni(const QString& tabelle)
{
    // Created as "tbloffset.ini", found in any case (copies from Windows).
    TIniDatei ini(pfadOhneGrossKlein(ordner(), QStringLiteral("tbloffset.ini")));
    const QString schluessel = tabelle.toLower();
    // The file is local and anyone may edit it: a value that is no counter of
    // this computer's range (damaged, empty, a whole id) counts as missing,
    // like a key lost with a new installation. Whatever it says, the count
    // goes on above the highest id of this computer's range in the table, so
    // a row that is there never gets a new record's id (its links would
    // become the new record's).
    bool zahl = false;
    const qint64 gelesen = ini.liesText(QStringLiteral("idMax"), schluessel).trimmed().toLongLong(&zahl);
    const qint64 n = qMax(zahl && gelesen >= 0 && gelesen < nIdBereich ? gelesen : 0,
                          hoechsterZaehler(*this, tabelle, {}));
    const int id = idImBereich(n + 1, tabelle);
    ini.schreibeInt(QStringLiteral("idMax"), schluessel, int(n + 1));
    if (!ini.speichere())
        throw EFehler(ini.speicherFehlerText());
    return id;
}

int TDBase::naechsteId(const QString& tabelle, const QString& idSpalte)
{
    if (bOffsetIni) return naechsteIdIni(tabelle);
    TJournalAus aus(*this);
    // The usual case: the table's counter read and advanced by two kept
    // statements, while it stays inside this computer's range. (One
    // UPDATE … RETURNING did both, but the engine builds a temporary table
    // for every RETURNING it runs, which cost more than the rest.) The
    // UPDATE only advances the counter it read, so another connection that
    // drew in between makes it change nothing, and it reads again. The value
    // this connection drew last is tried first without reading: the UPDATE
    // confirms it, and anything else that moved the counter since (another
    // connection, a rollback, an id given back, a higher row of the table)
    // makes it change nothing.
    const QString klein = tabelle.toLower();
    const auto ziehe = [this, &klein](qint64 zeile, qint64 stand) {
        // Only while that row is still the table's highest counter.
        oeffneAbfrage(QStringLiteral("UPDATE _tblOffsets SET idMax=idMax+1 WHERE rowid=?1 AND idMax=?2 AND LOWER(tbl)=?3 "
                                     "AND NOT EXISTS (SELECT 1 FROM _tblOffsets WHERE LOWER(tbl)=?3 AND idMax>?2);"),
                      {zeile, stand, klein});
        if (anzahlGeaendert() != 1) return false;
        m_zaehler.insert(klein, {zeile, stand + 1});
        return true;
    };
    const auto gemerkt = m_zaehler.constFind(klein);
    if (gemerkt != m_zaehler.cend() && gemerkt->stand + 1 < nIdBereich) {
        const TZaehlerStand z = *gemerkt;
        if (ziehe(z.zeile, z.stand)) return int(z.stand + 1 + nIdBasis);
    }
    m_zaehler.remove(klein);
    for (int versuch = 0; m_tblOffsetsGeprueft && versuch < 3; ++versuch) {
        auto t = oeffneAbfrage(kZaehlerLesen, {klein});
        if (t->istNull(u"r")) break;
        const qint64 stand = t->feldAlsInt64(u"idMax");
        if (stand + 1 >= nIdBereich) break;
        if (ziehe(t->feldAlsInt64(u"r"), stand)) return int(stand + 1 + nIdBasis);
    }
    // The first one of the connection, a table without its row, or the end
    // of the range (which raises).
    const int id = naechsteIdTabelle(tabelle, idSpalte);
    erhoeheIdMax(tabelle);
    return id;
}

int TDBase::fuegeEinSql(const QString& insertSql, const QString& tabelle, const QString& idSpalte)
{
    pruefeOffen();
    const bool journal = m_journalAn;
    TTransaktion transaktion(*this, TTransaktion::Teil);
    int id = 0;
    {
        TJournalAus aus(*this);
        const QByteArray utf8 = insertSql.toUtf8();
        bool keineZeile = false;
        schreibeInDerWertGrenze(m_db, journal, utf8, [&] {
            fuehreDirektAus(utf8);
            // An INSERT … SELECT that found nothing (or one that was ignored)
            // leaves the row id of an earlier insert: numbering that row would
            // change a record that is not ours. No row, no id, no journal lines.
            keineZeile = anzahlGeaendert() == 0;
            if (keineZeile) return;
            const qint64 rowId = letzteRowId();
            id = naechsteId(tabelle, idSpalte);
            // Here the statement is the same for every row, and kept ready.
            oeffneAbfrage(QStringLiteral("UPDATE %1 SET %2=?1 WHERE rowid=?2;").arg(tabelle, idSpalte), {id, rowId});
        });
        if (keineZeile) {
            transaktion.bestaetige();
            return 0;
        }
    }
    // held back until the commit
    if (journal) schreibeJournalZeilen(insertSql, idUpdateZeile(tabelle, idSpalte, id));
    transaktion.bestaetige();
    return id;
}

int TDBase::fuegeZeileEin(const QString& tabelle, const QString& idSpalte, const QString& spalten,
                          const QString& werte)
{
    if (bOffsetIni || nenntSpalte(spalten, idSpalte))
        return fuegeEinSql(insertText(tabelle, spalten, werte), tabelle, idSpalte);
    pruefeOffen();
    const bool journal = m_journalAn;
    // The statement and its journal line are put together from the same
    // pieces, each made journal-ready once: a journal line changes only
    // literals and line breaks, and the text around the lists holds neither.
    const QByteArray kopf = QByteArrayLiteral("INSERT INTO ") + tabelle.toUtf8() + QByteArrayLiteral(" (");
    const QByteArray spaltenText = journalZeile(spalten).toUtf8();
    const QByteArray werteText = journalZeile(werte).toUtf8();
    const auto zeileMit = [&](const QByteArray& ersteSpalte, const QByteArray& ersterWert) {
        QByteArray zeile;
        zeile.reserve(kopf.size() + ersteSpalte.size() + spaltenText.size() + ersterWert.size() + werteText.size() + 16);
        zeile.append(kopf).append(ersteSpalte).append(spaltenText).append(") VALUES (").append(ersterWert);
        return zeile.append(werteText).append(");");
    };
    TTransaktion transaktion(*this, TTransaktion::Teil);
    int id = 0;
    {
        TJournalAus aus(*this);
        // Drawn in the same transaction as the row: a failed insert takes
        // the counter back with it.
        id = naechsteId(tabelle, idSpalte);
        // Written as the journal line is, so its form is the one the replay finds.
        const QByteArray zeile = zeileMit('[' + idSpalte.toUtf8() + "], ", QByteArray::number(id) + ", ");
        schreibeInDerWertGrenze(m_db, journal, zeile, [&] { fuehreFormAus(zeile); });
        // A row the table's conflict rule ignored: no row, no id, no journal lines.
        if (anzahlGeaendert() == 0) {
            gibIdZurueck(*this, tabelle, id);
            transaktion.bestaetige();
            return 0;
        }
    }
    // The numbering line holds no literal and no line break: it is its own journal line.
    if (journal) schreibeJournalZeilen(zeileMit({}, {}), idUpdateZeile(tabelle, idSpalte, id).toUtf8());
    transaktion.bestaetige();
    return id;
}

int TDBase::fuegeEin(const QString& tabelle, const QString& idSpalte)
{
    QString felder = sFelder;
    felder.replace(QLatin1String("%s"), QLatin1String(","));
    return fuegeZeileEin(tabelle, idSpalte, felder, sWerte);
}

int TDBase::kopiereDatensatz(const QString& tabelle, const QString& idSpalte, const QStringList& ausgenommen, int id)
{
    // The id column given is used, so tables keyed by nid copy too.
    const QString spalte = idSpalte.isEmpty() ? QStringLiteral("id") : idSpalte;
    auto t = oeffneAbfrage(QStringLiteral("SELECT * FROM %1 WHERE %2=%3").arg(tabelle, spalte, QString::number(id)));
    if (t->istEnde()) return 0;

    QStringList aus;
    for (const QString& a : ausgenommen) aus.append(a.toLower());

    sFelder.clear();
    sWerte.clear();
    for (int c = 0; c < t->anzahlSpalten(); ++c) {
        const QString name = t->spaltenNameOriginal(c);
        if (aus.contains(name.toLower())) continue;
        const TDBZelle::Art art = t->zellArt(t->cursor(), c);
        const int typ = t->spaltenTyp(c);
        QString wert;
        if (art == TDBZelle::Blob) {
            wert = QStringLiteral("X'") + QString::fromLatin1(t->feldAlsBlob(name).toHex()) + QLatin1Char('\'');
        } else if (typ == 2 || art == TDBZelle::Real) {
            wert = floatZuSqlPunkt(t->feldAlsFloat(name));  // a NULL number is copied as 0
        } else if (art == TDBZelle::Int) {
            wert = QString::number(t->feldAlsInt64(name));
        } else if (art == TDBZelle::Null && typ == 1) {
            wert = QStringLiteral("0");
        } else if (art == TDBZelle::Null && typ == 4) {
            wert = QStringLiteral("null");
        } else {
            wert = sqlText(t->feld(name));  // a NULL text is copied as ''
        }
        sFelder += QLatin1Char('[') + name + QStringLiteral("]%s ");
        sWerte += wert + QStringLiteral(", ");
    }
    if (sFelder.isEmpty()) return 0;
    sFelder.chop(3);
    sWerte.chop(2);
    return fuegeEin(tabelle, spalte);
}
