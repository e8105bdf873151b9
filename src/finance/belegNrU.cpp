/*
 * Maps a circle letter to its table and hands out the next receipt number. It reads the highest
 * running count stored for the prefix and start pair, adds one, checks that count against this
 * computer's block, and adds this computer's start. Only with commit is the number's row inserted
 * and the transaction confirmed.
 */
#include "belegNrU.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uNummernBlock.h"
#include "uTranslate.h"

QString belegNrTabelle(const QString& kreis)
{
    if (kreis == QLatin1String("E") || kreis == QLatin1String("A"))
        return QStringLiteral("belegnr") + kreis;
    throw EAssertionFailed(QStringLiteral("Unknown receipt number circle '%1'").arg(kreis));
}

QString holeBelegNr(TDBase& db, const QString& kreis, const QString& praefix, qint64 start, bool commit)
{
    const QString tabelle = belegNrTabelle(kreis);
    const qint64 block = nummernBlockGroesse(db, TNummernArt::Beleg);
    const qint64 eigenerStart = nummernStart(db, TNummernArt::Beleg, start);

    // Read and insert in one transaction, so the count read is the count written.
    TTransaktion transaktion(db);
    const auto letzte = db.oeffneAbfrage(QStringLiteral("SELECT b_nr FROM %1 WHERE b_kreis = ?1 AND b_start = ?2 "
                                                        "ORDER BY b_nr DESC LIMIT 1")
                                             .arg(tabelle),
                                         {praefix, eigenerStart});
    // No row yet gives count 1. Example: block 1000, own start 5000, last count 999: count 1000 is
    // allowed and gives number 6000. The next call reaches 1001 and raises the message naming 5001
    // to 6000.
    const qint64 anzahl = (letzte->istEnde() ? 0 : letzte->feldAlsInt64("b_nr")) + 1;
    // The next computer's numbers begin after start + block.
    if (anzahl > block)
        throw EFehler(_("Die Nummern dieses Computers von %1 bis %2 sind aufgebraucht.")
                          .arg(eigenerStart + 1)
                          .arg(eigenerStart + block));
    const qint64 nummer = anzahl + eigenerStart;
    const QString text = praefix + QString::number(nummer);
    // A preview returns without writing, and the transaction is left unconfirmed.
    if (!commit)
        return text;

    // b_kreis holds the prefix, not the letter, since the letter already chose the table.
    if (fuegeDatensatzEin(db, tabelle, QStringLiteral("id"),
                          TDatensatz()
                              .setze(QStringLiteral("belegnr"), text)
                              .setze(QStringLiteral("nr"), nummer)
                              .setze(QStringLiteral("b_kreis"), praefix)
                              .setze(QStringLiteral("b_start"), eigenerStart)
                              .setze(QStringLiteral("b_nr"), anzahl)) == 0)
        throw EFehler(_("Die Belegnummer %1 konnte nicht gespeichert werden.").arg(text));
    // The transaction is confirmed only after the insert succeeded; either throw above leaves it
    // unconfirmed.
    transaktion.bestaetige();
    return text;
}
