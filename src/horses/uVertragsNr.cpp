/*
 * Builds the next contract number from the letter, the working year and the highest running number
 * already stored in the column inside this computer's number block.
 */
#include "uVertragsNr.h"

#include "uDB.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uNummernBlock.h"
#include "uTranslate.h"

#include <QDate>

QString holeNaechsteVertragsNr(TDBase& db, const QString& buchstabe, const QString& spalte)
{
    static const QStringList spalten = {QStringLiteral("einst_vertrag"), QStringLiteral("beritt_vertrag"),
                                        QStringLiteral("koppel_vertrag")};
    // The column name is pasted into the SQL text, so only the three known names, compared in
    // lower case, are let through.
    if (!spalten.contains(spalte.toLower()))
        throw EAssertionFailed(QStringLiteral("Keine Spalte der Vertragsnummern: ") + spalte);
    const int jahr = arbeitsdatumOderHeute().year();
    // For example "E-2025-".
    const QString praefix = QStringLiteral("%1-%2-").arg(buchstabe, QString::number(jahr));
    const auto [start, ende] = nummernBereich(db, TNummernArt::Vertrag, 1);
    // The running number as a number: as text "1000" would sort below "999".
    const QString nummer = QStringLiteral("substr(%1, %2)").arg(spalte, QString::number(praefix.size() + 1));
    // Only values with the prefix, a non-empty all-digit tail and a number inside the block take
    // part.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) AS m FROM pferd WHERE (substr(%2, 1, ?1) = ?2) "
                       "AND (%1 <> '') AND NOT (%1 GLOB '*[^0-9]*') AND (CAST(%1 AS INTEGER) BETWEEN ?3 AND ?4)")
            .arg(nummer, spalte),
        {praefix.size(), praefix, start, ende});
    // Without such a value the block's first number is given, otherwise the highest plus one.
    const qint64 naechste = t->istEnde() || t->istNull("m") ? start : t->feldAlsInt64("m") + 1;
    if (naechste > ende)
        throw EFehler(_("Die Nummern dieses Computers von %1 bis %2 sind aufgebraucht.").arg(start).arg(ende));
    // Padded to three digits: 7 gives "E-2025-007"; 1000 stays "E-2025-1000".
    return praefix + QStringLiteral("%1").arg(naechste, 3, 10, QLatin1Char('0'));
}
