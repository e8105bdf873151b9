/*
 * Keeps each copy's own bookkeeping in tables whose names begin with "_": the company key, one
 * mark per computer, and the hashes of unsigned journals taken once. It also reads and writes the
 * journal header line and signs or checks a journal with an HMAC-SHA256 under the company key. The
 * readers return 0, empty or false when their table is missing, so they work on a database that
 * never wrote it, and the writers create the table first. signiereJournal and pruefeSignatur both
 * hash every byte before the signature line, including that line's preceding line break.
 */
#include "uJournalMarken.h"

#include "uDB.h"
#include "uDB_Help.h"

#include <QMessageAuthenticationCode>

#include <algorithm>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

void stelleMarkenTabelleSicher(TDBase& db)
{
    if (!db.tabelleVorhanden(sMarkenTabelle))
        db.fuehreSkriptAus(QStringLiteral("CREATE TABLE _marken (rechner TEXT PRIMARY KEY, nr INTEGER NOT NULL);"));
}

}  // namespace

QByteArray firmenSchluessel(TDBase& db)
{
    if (!db.tabelleVorhanden(sSchluesselTabelle)) return {};
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT schluessel FROM _firmenschluessel WHERE nr=1;"));
    return t->istEnde() ? QByteArray() : t->feldAlsBlob(u"schluessel");
}

QByteArray stelleFirmenSchluesselSicher(TDBase& db)
{
    QByteArray schluessel = firmenSchluessel(db);
    // A 32-byte key is kept as it is. A read-only database gets back whatever is stored, possibly
    // empty, and nothing is written.
    if (schluessel.size() == 32 || db.istNurLesbar()) return schluessel;
    schluessel.resize(32);
    // Eight 32-bit values fill the 32 bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(schluessel.data()), 8);
    TJournalAus aus(db);
    TTransaktion transaktion(db);
    // Row nr=1 is the row firmenSchluessel reads. INSERT OR REPLACE overwrites a key of the wrong
    // length, and the transaction commits the table and the row together.
    db.fuehreSkriptAus(QStringLiteral("CREATE TABLE IF NOT EXISTS _firmenschluessel "
                                      "(nr INTEGER PRIMARY KEY, schluessel BLOB NOT NULL);"
                                      "INSERT OR REPLACE INTO _firmenschluessel (nr, schluessel) VALUES (1, X'%1');")
                           .arg(QString::fromLatin1(schluessel.toHex())));
    transaktion.bestaetige();
    return schluessel;
}

qint64 leseMarke(TDBase& db, const QString& rechner)
{
    if (!db.tabelleVorhanden(sMarkenTabelle)) return 0;
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT nr FROM _marken WHERE rechner=?1;"), {rechner});
    // A computer with no row gets 0, so its first expected line is number 1.
    return t->istEnde() ? 0 : t->feldAlsInt64(u"nr");
}

QMap<QString, qint64> leseMarken(TDBase& db)
{
    QMap<QString, qint64> marken;
    if (!db.tabelleVorhanden(sMarkenTabelle)) return marken;
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT rechner, nr FROM _marken;"));
    for (; !t->istEnde(); t->naechster()) marken.insert(t->feldAlsText(u"rechner"), t->feldAlsInt64(u"nr"));
    return marken;
}

void hebeMarke(TDBase& db, const QString& rechner, qint64 nr)
{
    stelleMarkenTabelleSicher(db);
    // The mark never goes down: with 50 stored, raising it to 40 leaves 50. setzeMarke replaces it
    // outright.
    db.fuehreSkriptAus(QStringLiteral("INSERT INTO _marken (rechner, nr) VALUES (%1, %2) "
                                      "ON CONFLICT(rechner) DO UPDATE SET nr=max(nr, excluded.nr);")
                           .arg(sqlText(rechner), QString::number(nr)));
}

void setzeMarke(TDBase& db, const QString& rechner, qint64 nr)
{
    stelleMarkenTabelleSicher(db);
    db.fuehreSkriptAus(QStringLiteral("INSERT OR REPLACE INTO _marken (rechner, nr) VALUES (%1, %2);")
                           .arg(sqlText(rechner), QString::number(nr)));
}

bool istFremdjournalBekannt(TDBase& db, const QByteArray& hash)
{
    if (!db.tabelleVorhanden(QStringLiteral("_fremdjournale"))) return false;
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT 1 FROM _fremdjournale WHERE hash=?1;"), {QString::fromLatin1(hash)});
    return !t->istEnde();
}

void merkeFremdjournal(TDBase& db, const QByteArray& hash)
{
    // INSERT OR IGNORE makes recording the same hash twice harmless.
    db.fuehreSkriptAus(QStringLiteral("CREATE TABLE IF NOT EXISTS _fremdjournale (hash TEXT PRIMARY KEY);"
                                      "INSERT OR IGNORE INTO _fremdjournale (hash) VALUES (%1);")
                           .arg(sqlText(QString::fromLatin1(hash))));
}

bool istEinstellungsTabelle(const QByteArray& tabelle)
{
    // The comparison is case-sensitive, and the decide step passes lower-cased names.
    return tabelle.startsWith("settings");
}

std::optional<TJournalKopf> leseJournalKopf(const QByteArray& zeile)
{
    // Rechner-ID=<id>_<base>[;Nr=<first>]
    static const QRegularExpression muster(
        QStringLiteral("^Rechner-ID=([A-Za-z0-9]{1,16})_(-?[0-9]{1,12})(?:;Nr=([0-9]{1,15}))?\\s*$"));
    // "Rechner-ID=AB12_-5;Nr=100" gives rechner AB12, basis "-5" and ersteNr 100. Without ";Nr="
    // the empty group turns into ersteNr 0.
    const auto treffer = muster.match(QString::fromLatin1(zeile));
    if (!treffer.hasMatch()) return std::nullopt;
    TJournalKopf kopf;
    kopf.rechner = treffer.captured(1);
    kopf.basis = treffer.captured(2);
    kopf.ersteNr = treffer.captured(3).toLongLong();
    return kopf;
}

QByteArray bildeJournalKopf(const QString& rechner, qint64 basis, qint64 ersteNr)
{
    // The Nr part is always written, unlike the optional part the reader accepts.
    return "Rechner-ID=" + rechner.toUtf8() + '_' + QByteArray::number(basis) + ";Nr=" + QByteArray::number(ersteNr);
}

namespace {

QByteArray hmac(const QByteArray& inhalt, const QByteArray& schluessel)
{
    return QMessageAuthenticationCode::hash(inhalt, schluessel, QCryptographicHash::Sha256);
}

}  // namespace

QByteArray signiereJournal(const QByteArray& inhalt, const QByteArray& schluessel)
{
    QByteArray r = inhalt;
    // A final line break is added if missing, so the signature sits on its own line: "A" becomes
    // "A\r\n", "A\n" stays. The HMAC covers that break, just as pruefeSignatur's davor ends with
    // it.
    if (!r.isEmpty() && !r.endsWith('\n')) r += "\r\n";
    return r + kSignaturPraefix + hmac(r, schluessel).toHex() + "\r\n";
}

TSignatur pruefeSignatur(const QByteArray& inhalt, const QByteArray& schluessel, QByteArray* ohneSignatur)
{
    // The last line that is not empty.
    qsizetype ende = inhalt.size();
    while (ende > 0 && (inhalt[ende - 1] == '\r' || inhalt[ende - 1] == '\n')) --ende;
    // anfang walks back to the start of the last non-empty line.
    qsizetype anfang = ende;
    while (anfang > 0 && inhalt[anfang - 1] != '\n' && inhalt[anfang - 1] != '\r') --anfang;
    const QByteArray zeile = inhalt.mid(anfang, ende - anfang);
    // With no signature line, the whole input is passed on unchanged.
    if (ohneSignatur) *ohneSignatur = inhalt;
    if (!zeile.startsWith(kSignaturPraefix)) return TSignatur::Fehlt;
    const QByteArray davor = inhalt.left(anfang);
    if (ohneSignatur) *ohneSignatur = davor;
    // Exactly the form signiereJournal writes: 64 lower-case hex digits and
    // nothing else, so that no second spelling of one signature exists.
    const QByteArray hex = zeile.mid(qsizetype(sizeof(kSignaturPraefix) - 1));
    const bool form = hex.size() == 64 && std::all_of(hex.cbegin(), hex.cend(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    const QByteArray angegeben = QByteArray::fromHex(hex);
    // An empty key never verifies, even when the form is right.
    if (schluessel.isEmpty() || !form) return TSignatur::Falsch;
    if (hmac(davor, schluessel) == angegeben) return TSignatur::Richtig;
    // A mail program may have turned every CR LF into LF.
    if (!davor.contains('\r')) {
        QByteArray crlf = davor;
        crlf.replace("\n", "\r\n");
        if (hmac(crlf, schluessel) == angegeben) return TSignatur::Richtig;
    }
    return TSignatur::Falsch;
}
