/*
 * Runs a query and turns the first column of its first row into text for a test's checks. One
 * helper in the anonymous namespace does the work, and the public overloads only choose the
 * database and the text for a missing row. The plan helper puts EXPLAIN QUERY PLAN in front of the
 * statement and joins the detail of each plan row.
 */
#include "TestAbfrage.h"

#include "uDB.h"

namespace {

QString ersterWert(TDBase& db, const QString& sql, const QVariantList& parameter, const QString& ohneZeile)
{
    const auto t = parameter.isEmpty() ? db.oeffneAbfrage(sql) : db.oeffneAbfrage(sql, parameter);
    // The value is read through the name the engine gives column 0, and an empty result set
    // returns the caller's text for a missing row.
    return t->istEnde() ? ohneZeile : t->feldAlsText(t->spaltenName(0));
}

}  // namespace

QString abfrageText(TDBase& db, const QString& sql, const QVariantList& parameter)
{
    return ersterWert(db, sql, parameter, QString());
}

QString abfrageText(const QString& sql, const QVariantList& parameter)
{
    return abfrageText(*DBase, sql, parameter);
}

QString abfrageTextOderKeineZeile(TDBase& db, const QString& sql, const QVariantList& parameter)
{
    return ersterWert(db, sql, parameter, QStringLiteral("<keine Zeile>"));
}

QString abfrageTextOderKeineZeile(const QString& sql, const QVariantList& parameter)
{
    return abfrageTextOderKeineZeile(*DBase, sql, parameter);
}

QString abfragePlan(TDBase& db, const QString& sql, const QVariantList& parameter)
{
    QString plan;
    // The parameters are bound to the prefixed statement as they would be to the statement alone.
    for (auto t = db.oeffneAbfrage(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, parameter); !t->istEnde(); t->naechster())
        plan += t->feldAlsText(u"detail") + QStringLiteral("; ");
    return plan;
}
