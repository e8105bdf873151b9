/*
 * Keeps the chart of accounts: account rows in konten, and in the kontenrahmen row its name and
 * the default accounts (revenue, second revenue, booking, cash), stored as account numbers rather
 * than ids. A chart file is taken in two steps: leseKontenrahmenDatei and leseKontenrahmen parse
 * the lines into a TKontenImport without touching the database, and uebernimmKontenrahmen then
 * replaces every account and the defaults. Each writing function opens a TTransaktion and calls
 * bestaetige only after its last write. Defaults are written to every chart row through
 * setzeRahmen, which first creates a row when there is none. Export writes one semicolon-separated
 * line per account in CP1252 with CRLF endings.
 */
#include "kontenrahmenU.h"

#include "auftragU.h"
#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uKodierung.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QRegularExpression>

namespace {

const QString kKonten = QStringLiteral("konten");
const QString kRahmen = QStringLiteral("kontenrahmen");

// The ids of the chart rows (there is one; an older file may hold more).
QList<qint64> rahmenIds(TDBase& db)
{
    // The row with nid 0 is left out here, as in every query of this file.
    QList<qint64> ids;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid FROM kontenrahmen WHERE nid <> 0 ORDER BY nid"));
         !t->istEnde(); t->naechster())
        ids << t->feldAlsInt64("nid");
    return ids;
}

// The chart rows, a new one made when there is none.
QList<qint64> rahmenIdsSicher(TDBase& db)
{
    // The new row gets the translated name and four zero defaults, so a caller of setzeRahmen
    // always has a row to write to.
    QList<qint64> ids = rahmenIds(db);
    if (ids.isEmpty())
        ids << fuegeDatensatzEin(db, kRahmen, QStringLiteral("nid"),
                                 TDatensatz()
                                     .setze(QStringLiteral("kontenrahmen"), _("Kontenrahmen"))
                                     .setze(QStringLiteral("standardkonto"), 0)
                                     .setze(QStringLiteral("standardkonto2"), 0)
                                     .setze(QStringLiteral("standardkontobuchen"), 0)
                                     .setze(QStringLiteral("standardkontokasse"), 0));
    return ids;
}

void setzeRahmen(TDBase& db, const TDatensatz& werte)
{
    // Every chart row gets the same values, so ladeStandardkonten, which reads only the lowest
    // nid, sees them whichever row that is.
    for (qint64 id : rahmenIdsSicher(db))
        aendereZeile(db, kRahmen, QStringLiteral("nid"), id, werte);
}

TKonto kontoAus(const TDBTable& t)
{
    TKonto k;
    k.id = t.feldAlsInt64("nid");
    k.nummerText = t.feldAlsText("kontonr").trimmed();
    // toLongLong gives 0 for text that is not a number, so such an account gets nummer 0, which
    // kontoBild never marks.
    k.nummer = k.nummerText.toLongLong();
    k.name = t.feldAlsText("kontoname");
    k.bemerkung = t.feldAlsText("bemerkung");
    return k;
}

// The value of a header line "key=value"; none without "=".
std::optional<QString> kopfWert(const QString& zeile)
{
    // The split is at the first "=", so "a=b=c" gives "b=c"; "key=" gives an empty value rather
    // than none.
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return std::nullopt;
    return zeile.mid(gleich + 1).trimmed();
}

QString ohneTrenner(QString text)
{
    // Runs of semicolons and line breaks, with the spaces around them, become one space, so
    // "Miete;\r\n Büro" exports as "Miete Büro" and cannot add a field or a line.
    static const QRegularExpression trenner(QStringLiteral("\\s*[;\\r\\n]+\\s*"));
    return text.replace(trenner, QStringLiteral(" ")).trimmed();
}

}  // namespace

TStandardkonten ladeStandardkonten(TDBase& db)
{
    TStandardkonten s;
    // Accounts are 64-bit: read through CAST, as the result sets keep the
    // declared INTEGER columns in 32 bits.
    const auto t = db.oeffneAbfrage(QStringLiteral(
        "SELECT kontenrahmen, CAST(standardkonto AS INTEGER) AS standardkonto, "
        "CAST(standardkonto2 AS INTEGER) AS standardkonto2, CAST(standardkontobuchen AS INTEGER) AS standardkontobuchen, "
        "CAST(standardkontokasse AS INTEGER) AS standardkontokasse FROM kontenrahmen WHERE nid <> 0 ORDER BY nid LIMIT 1"));
    // Without a chart row the defaults stay as TStandardkonten is default-constructed.
    if (t->istEnde())
        return s;
    s.name = t->feldAlsText("kontenrahmen");
    s.erloese = t->feldAlsInt64("standardkonto");
    s.erloese2 = t->feldAlsInt64("standardkonto2");
    s.buchen = t->feldAlsInt64("standardkontobuchen");
    s.kasse = t->feldAlsInt64("standardkontokasse");
    return s;
}

qint64 standardKontoKasse(TDBase& db)
{
    return ladeStandardkonten(db).kasse;
}

QString kontenListeSql()
{
    // ltrim compares the numbers as text, so "100" sorts before "20"; nid breaks ties between
    // equal numbers.
    return QStringLiteral("SELECT nid, kontonr, kontoname, bemerkung FROM konten WHERE nid <> 0 "
                          "ORDER BY ltrim(kontonr) ASC, nid");
}

QList<TKonto> holeKonten(TDBase& db)
{
    QList<TKonto> r;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid, kontonr, kontoname, bemerkung FROM konten "
                                                  "WHERE nid <> 0 ORDER BY ltrim(kontonr) ASC, nid"));
         !t->istEnde(); t->naechster())
        r << kontoAus(*t);
    return r;
}

std::optional<TKonto> holeKonto(TDBase& db, qint64 id)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT nid, kontonr, kontoname, bemerkung FROM konten WHERE nid = ?1 AND nid <> 0"), {id});
    if (t->istEnde())
        return std::nullopt;
    return kontoAus(*t);
}

int kontoBild(qint64 nummer, const TStandardkonten& standard)
{
    // Checked first so that an account numbered 0 never matches a default that is unset (stored as
    // 0).
    if (nummer == 0)
        return -1;
    // The result is a picture index: 0 for either revenue account, 1 for booking, 2 for cash, -1
    // for any other account.
    if (nummer == standard.erloese || nummer == standard.erloese2)
        return 0;
    if (nummer == standard.buchen)
        return 1;
    if (nummer == standard.kasse)
        return 2;
    return -1;
}

qint64 leseKontoNummer(const QString& text)
{
    bool ok = false;
    const qint64 nummer = text.trimmed().toLongLong(&ok);
    // Text that is not a whole number, such as "12a" or an empty field, goes to
    // keinGueltigerIntegerwert.
    if (!ok)
        keinGueltigerIntegerwert(text);
    return nummer;
}

namespace {

TDatensatz kontoZeile(const TKontoEingabe& e)
{
    // KontoNr is stored in its parsed form, so " 0042 " is saved as "42".
    return TDatensatz()
        .setze(QStringLiteral("KontoNr"), QString::number(leseKontoNummer(e.nummer)))
        .setze(QStringLiteral("KontoName"), e.name.trimmed())
        .setze(QStringLiteral("Bemerkung"), e.bemerkung);
}

}  // namespace

qint64 speichereKonto(TDBase& db, const TKontoEingabe& e, const std::optional<TKontoEingabe>& gezeigt)
{
    const qint64 nummer = leseKontoNummer(e.nummer);
    TDatensatz konto = kontoZeile(e);
    TTransaktion transaktion(db);
    qint64 id = e.id;
    // An id of 0 marks a new account; it is inserted with Kontenrahmen "1", and an insert that
    // yields id 0 raises an error.
    if (id == 0) {
        konto.setze(QStringLiteral("Kontenrahmen"), QStringLiteral("1"));
        id = fuegeDatensatzEin(db, kKonten, QStringLiteral("nid"), konto);
        if (id == 0)
            throw EFehler(_("Das Konto konnte nicht gespeichert werden."));
    } else if (const TDatensatz geaendert = nurGeaendertSeitGezeigt(gezeigt, konto, kontoZeile); !geaendert.istLeer()) {
        aendereZeile(db, kKonten, QStringLiteral("nid"), id, geaendert);
    }
    // Each ticked flag makes this account's number the default; an unticked flag leaves the
    // current default as it is, so unticking does not clear it.
    TDatensatz standard;
    if (e.erloese) standard.setze(QStringLiteral("standardkonto"), nummer);
    if (e.erloese2) standard.setze(QStringLiteral("standardkonto2"), nummer);
    if (e.kasse) standard.setze(QStringLiteral("standardkontokasse"), nummer);
    if (e.buchen) standard.setze(QStringLiteral("standardkontobuchen"), nummer);
    if (!standard.istLeer())
        setzeRahmen(db, standard);
    transaktion.bestaetige();
    return id;
}

void loescheKonto(TDBase& db, qint64 id)
{
    // Id 0 is never deleted, both by this early return and by the nid <> 0 condition.
    if (id == 0)
        return;
    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("DELETE FROM konten WHERE nid = %1 AND nid <> 0").arg(id));
    transaktion.bestaetige();
}

TKontenImport leseKontenrahmen(const QStringList& zeilen)
{
    TKontenImport r;
    // Each error sets the message with a 1-based line number and returns r with ok still false.
    const auto fehler = [&r](int zeile, const QString& text) {
        r.fehler = formatiere(_("Zeile %d: %s"), {zeile, text});
        return r;
    };
    if (zeilen.size() < 4)
        return fehler(zeilen.size() + 1, _("Die vier Kopfzeilen (Name und Standardkonten) fehlen."));
    QList<qint64> standard;
    for (int i = 0; i < 4; ++i) {
        const std::optional<QString> wert = kopfWert(zeilen[i]);
        if (!wert)
            return fehler(i + 1, _("Eine Kopfzeile hat die Form \"Schlüssel=Wert\"."));
        if (i == 0) {
            r.name = *wert;
            continue;
        }
        // An empty value counts as 0; any other value must parse as a whole number, so "abc" stops
        // the import.
        bool ok = wert->isEmpty();
        const qint64 nummer = ok ? 0 : wert->toLongLong(&ok);
        if (!ok)
            return fehler(i + 1, formatiere(_("'%s' ist kein gültiger Integerwert"), {*wert}));
        standard << nummer;
    }
    // Header lines two to four give revenue, booking and cash; the file holds no second revenue
    // account.
    r.erloese = standard[0];
    r.buchen = standard[1];
    r.kasse = standard[2];
    for (int i = 4; i < zeilen.size(); ++i) {
        const QString zeile = zeilen[i].trimmed();
        if (zeile.isEmpty())
            continue;
        const QStringList felder = zeile.split(QLatin1Char(';'));
        TKonto k;
        // Only ASCII digits of the first field are kept, so "K-1200a" gives "1200"; a field
        // without digits stops the import.
        for (QChar c : felder.value(0))
            if (c.isDigit() && c.unicode() < 128) k.nummerText += c;
        bool ok = false;
        k.nummer = k.nummerText.toLongLong(&ok);
        if (!ok)
            return fehler(i + 1, formatiere(_("'%s' enthält keine Kontonummer."), {felder.value(0)}));
        k.name = felder.value(1).trimmed();
        // The name comes from the second field and the remark from the fourth; the third field is
        // not read.
        k.bemerkung = felder.value(3).trimmed();
        r.konten << k;
    }
    // A file with headers but no account lines is refused, again at the line after the last.
    if (r.konten.isEmpty())
        return fehler(zeilen.size() + 1, _("Die Datei enthält keine Konten."));
    r.ok = true;
    return r;
}

TKontenImport leseKontenrahmenDatei(const QString& pfad)
{
    TKontenImport abgelehnt;
    const std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Kontenrahmen, &abgelehnt.fehler);
    if (!inhalt)
        return abgelehnt;
    static const QRegularExpression umbruch(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList zeilen = textAusBytes(*inhalt).split(umbruch);
    // Blank lines at the end are dropped, so the line number of an end-of-file error follows the
    // last line with text.
    while (!zeilen.isEmpty() && zeilen.back().trimmed().isEmpty())
        zeilen.removeLast();
    return leseKontenrahmen(zeilen);
}

void uebernimmKontenrahmen(TDBase& db, const TKontenImport& import)
{
    if (!import.ok)
        throw EFehler(import.fehler);
    TTransaktion transaktion(db);
    // Every account is deleted before the new ones are inserted; standardkonto2 is not part of the
    // import and keeps its value.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM konten WHERE nid <> 0"));
    setzeRahmen(db, TDatensatz()
                        .setze(QStringLiteral("kontenrahmen"), import.name)
                        .setze(QStringLiteral("standardkonto"), import.erloese)
                        .setze(QStringLiteral("standardkontobuchen"), import.buchen)
                        .setze(QStringLiteral("standardkontokasse"), import.kasse));
    for (const TKonto& k : import.konten)
        if (fuegeDatensatzEin(db, kKonten, QStringLiteral("nid"),
                              TDatensatz()
                                  .setze(QStringLiteral("Kontenrahmen"), QStringLiteral("1"))
                                  .setze(QStringLiteral("KontoNr"), k.nummerText)
                                  .setze(QStringLiteral("KontoName"), k.name)
                                  .setze(QStringLiteral("Bemerkung"), k.bemerkung)) == 0)
            throw EFehler(_("Das Konto konnte nicht gespeichert werden."));
    transaktion.bestaetige();
}

QStringList exportZeilen(const QList<TKonto>& konten)
{
    QStringList r;
    for (const TKonto& k : konten)
        r << ohneTrenner(k.nummerText) + QLatin1Char(';') + ohneTrenner(k.name) + QLatin1Char(';')
                 + ohneTrenner(k.bemerkung) + QLatin1Char(';');
    return r;
}

QString kontenExportZielFehler(const QString& pfad)
{
    // An empty reason means the path may be written, and then no error text is returned.
    const QString grund = schreibZielGrund(pfad);
    return grund.isEmpty() ? QString() : dateiFehlerText(dateiNichtGeschrieben(pfad), grund, false);
}

int exportiereKonten(TDBase& db, const QString& pfad, QString* fehler)
{
    if (const QString ziel = kontenExportZielFehler(pfad); !ziel.isEmpty()) {
        if (fehler) *fehler = ziel;
        return -1;
    }
    const QStringList zeilen = exportZeilen(holeKonten(db));
    // With no accounts nothing is written and the count 0 is returned, which is not an error.
    if (zeilen.isEmpty())
        return 0;
    TSchreibFehler grund;
    // The last line also ends in CRLF; on success the number of lines written is returned, on
    // failure -1 with the reason in fehler.
    if (schreibeDateiAtomar(pfad, textZuCp1252(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), &grund))
        return int(zeilen.size());
    if (fehler)
        *fehler = dateiFehlerText(dateiNichtGeschrieben(pfad), grund);
    return -1;
}
