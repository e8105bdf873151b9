/*
 * Gives each computer its own block of every number circle and draws the next free number inside
 * it. daten maps a kind to its settings2 key and default size. nummernBlockGroesse reads the size.
 * nummernBereich shifts the start value by rechnerIndex() blocks. naechsteNummerImBlock checks the
 * names, takes the maximum whole number of the given columns inside that block in one query, and
 * returns the number after it.
 */
#include "uNummernBlock.h"

#include "uDB.h"
#include "uFehler.h"
#include "uTranslate.h"

namespace {

// The settings2 key of a kind and the block size used when no valid row exists.
struct TArtDaten {
    const char* schluessel;
    qint64 vorgabe;
};

TArtDaten daten(TNummernArt art)
{
    switch (art) {
    case TNummernArt::Auftrag: return {"NrBlockAuftrag", 100000};
    case TNummernArt::Rechnung: return {"NrBlockRechnung", 100000};
    case TNummernArt::Beleg: return {"NrBlockBeleg", 100000};
    case TNummernArt::Debitor: return {"NrBlockDebitor", 1000};
    case TNummernArt::Kreditor: return {"NrBlockKreditor", 1000};
    case TNummernArt::Vertrag: return {"NrBlockVertrag", 100000};
    case TNummernArt::Mitarbeiter: return {"NrBlockMitarbeiter", 1000};
    }
    // Reached only for a value outside the enumerators; it falls back to the order circle.
    return {"NrBlockAuftrag", 100000};
}

// A name of the database itself, found there: only such names reach the SQL text.
void pruefeName(TDBase& db, const QString& tabelle, const QString& spalte)
{
    // A name passes only when it is non-empty and all its characters are ASCII letters, digits or
    // '_'. It must also exist as a table or column of the database.
    auto zeichenGut = [](const QString& name) {
        bool gut = !name.isEmpty();
        for (QChar c : name) gut = gut && (c == QLatin1Char('_') || (c.unicode() < 0x80 && c.isLetterOrNumber()));
        return gut;
    };
    if (!zeichenGut(tabelle) || !zeichenGut(spalte) || !db.tabelleVorhanden(tabelle) ||
        !db.spalteVorhanden(tabelle, spalte))
        throw EAssertionFailed(QStringLiteral("Unknown number column %1.%2").arg(tabelle, spalte));
}

}  // namespace

int rechnerIndex()
{
    // Example: a base of 3000 with a range of 1000 gives index 3; no base (0 or less) gives 0.
    return nIdBasis > 0 ? int(nIdBasis / nIdBereich) : 0;
}

QString nummernBlockSchluessel(TNummernArt art)
{
    return QLatin1String(daten(art).schluessel);
}

qint64 nummernBlockGroesse(TDBase& db, TNummernArt art)
{
    const TArtDaten d = daten(art);
    // A closed database is not queried; the default size applies.
    if (db.istGeschlossen()) return d.vorgabe;
    std::unique_ptr<TDBTable> t;
    try {
        // The key is compared case-insensitively, so "nrblockauftrag" is found too.
        t = db.oeffneAbfrage(QStringLiteral("SELECT wert FROM settings2 WHERE LOWER(var)=LOWER(?1) LIMIT 1;"),
                             {nummernBlockSchluessel(art)});
    } catch (const ESQLiteException&) {
        return d.vorgabe;  // a database of a version before settings2
    }
    if (t->istEnde()) return d.vorgabe;
    bool ok = false;
    const qint64 groesse = t->feldAlsText(u"wert").trimmed().toLongLong(&ok);
    // "abc", "0" or "-5" fall back to the default; " 500 " gives 500 after trimming.
    return ok && groesse > 0 ? groesse : d.vorgabe;
}

qint64 nummernBlockGroesse(TNummernArt art)
{
    // Without an open company database (DBase null) the default size applies.
    return DBase ? nummernBlockGroesse(*DBase, art) : daten(art).vorgabe;
}

qint64 nummernStart(TDBase& db, TNummernArt art, qint64 startwert)
{
    return nummernBereich(db, art, startwert).start;
}

qint64 nummernStart(TNummernArt art, qint64 startwert)
{
    // Reads the block size from DBase, while the overload taking db reads it from that database.
    return startwert + rechnerIndex() * nummernBlockGroesse(art);
}

TNummernBereich nummernBereich(TDBase& db, TNummernArt art, qint64 startwert)
{
    const qint64 block = nummernBlockGroesse(db, art);
    // Example: startwert 100000, index 2 and block 100000 give start 300000 and ende 399999.
    const qint64 start = startwert + rechnerIndex() * block;
    return {start, start + block - 1};
}

qint64 naechsteNummerImBlock(TDBase& db, const QString& tabelle, const QStringList& spalten, TNummernArt art,
                             qint64 startwert, const QString& bedingung, const QVariantList& parameter)
{
    // Every name is checked before any SQL is built, because the names go into the text unbound.
    for (const QString& spalte : spalten) pruefeName(db, tabelle, spalte);
    const auto [start, ende] = nummernBereich(db, art, startwert);
    QStringList maxima;
    for (const QString& spalte : spalten) {
        // Brackets quote the column name in the SQL text.
        const QString s = QLatin1Char('[') + spalte + QLatin1Char(']');
        // Whole numbers only: integers, reals without a fraction, texts of digits.
        maxima << QStringLiteral(
                      "MAX(CASE WHEN CAST(%1 AS INTEGER) BETWEEN ?1 AND ?2 "
                      "AND (typeof(%1)='integer' OR (typeof(%1)='real' AND %1=CAST(%1 AS INTEGER)) "
                      "OR (typeof(%1)='text' AND %1<>'' AND NOT %1 GLOB '*[^0-9]*')) "
                      "THEN CAST(%1 AS INTEGER) END) AS m%2")
                      .arg(s)
                      .arg(maxima.size());
    }
    QString sql = QStringLiteral("SELECT ") + maxima.join(QStringLiteral(", ")) + QStringLiteral(" FROM [%1]").arg(tabelle);
    // The condition is parenthesised, so an OR inside it cannot escape the WHERE.
    if (!bedingung.trimmed().isEmpty()) sql += QStringLiteral(" WHERE (") + bedingung + QLatin1Char(')');
    // start and ende take ?1 and ?2, so the caller's values follow as ?3, ?4 and so on.
    QVariantList werte{start, ende};
    werte += parameter;
    auto t = db.oeffneAbfrage(sql, werte);
    // Starting one below start makes an empty block yield start itself.
    qint64 hoechste = start - 1;
    // The aggregate query returns one row. A column with no qualifying value gives NULL and is
    // skipped.
    for (int i = 0; i < maxima.size() && !t->istEnde(); ++i)
        if (const QString m = QStringLiteral("m%1").arg(i); !t->istNull(m))
            hoechste = qMax(hoechste, t->feldAlsInt64(m));
    const qint64 naechste = hoechste + 1;
    // Example: with 399999 already used, naechste is 400000 > ende, and the user is told the block
    // is used up.
    if (naechste > ende)
        throw EFehler(_("Die Nummern dieses Computers von %1 bis %2 sind aufgebraucht.")
                          .arg(start)
                          .arg(ende));
    return naechste;
}
