/*
 * Looks up order-type texts and titles, either by type id or through an order's type. It decides
 * whether a type makes a supplier order by comparing its text with the German phrase or its
 * current translation. The two sql functions build that same test as SQL text for use inside
 * larger queries, quoting both phrases through sqlText.
 */
#include "auftragsartU.h"

#include "uAlleSprachen.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uTranslate.h"

QString holeAuftragstypText(TDBase& db, int nid)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text FROM zauftragstyp WHERE nid = ?1"), {nid});
    return t->istEnde() ? QString() : t->feldAlsText("text");
}

QString holeAuftragstypTextZuAuftrag(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT zauftragstyp.text FROM zauftragstyp, auftrag WHERE auftrag.id = ?1 "
                       "AND zauftragstyp.nid = auftrag.auftragstyp"),
        {auftragId});
    return t->istEnde() ? QString() : t->feldAlsText("text");
}

QString holeAuftragstypTitel(TDBase& db, int nid, const QString& vorgabe)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text, titel FROM zauftragstyp WHERE nid = ?1"), {nid});
    if (t->istEnde())
        return vorgabe;
    const QString titel = t->feldAlsText("titel");
    // An empty title falls back to the text; vorgabe is used only when the type row is missing.
    return titel.isEmpty() ? t->feldAlsText("text") : titel;
}

bool istLieferantenTyp(const QString& typText)
{
    // An empty text is never a supplier type, whatever istInEinerSprache would answer.
    return !typText.isEmpty() && istInEinerSprache(typText, QStringLiteral("Bestellung an Lieferant"));
}

bool istLieferantenBestellung(TDBase& db, int auftragstyp)
{
    return istLieferantenTyp(holeAuftragstypText(db, auftragstyp));
}

QString sqlIstLieferantenTyp(const QString& typSpalte)
{
    // IFNULL maps a null type to 0, which then matches only if a type row with nid 0 carries one
    // of the two texts.
    return QStringLiteral("(IFNULL(%1, 0) IN (SELECT nid FROM zauftragstyp WHERE text IN (%2, %3)))")
        .arg(typSpalte, sqlText(QStringLiteral("Bestellung an Lieferant")), sqlText(_("Bestellung an Lieferant")));
}

QString sqlIstLieferantenAuftrag(const QString& auftrag)
{
    return QStringLiteral("(%1 OR IFNULL(%2.sAuftyp, '') IN (%3, %4))")
        .arg(sqlIstLieferantenTyp(auftrag + QStringLiteral(".auftragstyp")), auftrag,
             sqlText(QStringLiteral("Bestellung an Lieferant")), sqlText(_("Bestellung an Lieferant")));
}
