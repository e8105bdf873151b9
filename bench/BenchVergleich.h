#pragma once
// Compares two database files table by table: the same tables, each with
// the same rows in the same order (every cell by type and value). Returns
// the first difference, or empty text when they agree.
#include "uDB.h"

#include <QStringList>

inline QString vergleicheDatenbanken(const QString& a, const QString& b)
{
    TDBase dbA(a);
    TDBase dbB(b);
    const auto tabellen = [](TDBase& db) {
        QStringList namen;
        for (auto t = db.oeffneAbfrage(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
             !t->istEnde(); t->naechster())
            namen << t->feldAlsText(u"name");
        return namen;
    };
    const QStringList namen = tabellen(dbA);
    if (namen != tabellen(dbB))
        return QStringLiteral("tables ") + namen.join(QLatin1Char(',')) + QStringLiteral(" / ") +
               tabellen(dbB).join(QLatin1Char(','));
    for (const QString& name : namen) {
        QStringList spalten;
        dbA.leseSpaltennamen(name, spalten, 1000);
        QStringList teile;
        for (const QString& s : spalten) teile << QStringLiteral("quote([%1])").arg(s);
        const QString sql =
            QStringLiteral("SELECT %1 AS z FROM \"%2\" ORDER BY rowid").arg(teile.join(QStringLiteral("||'|'||")), name);
        auto zeilenA = dbA.oeffneAbfrage(sql);
        auto zeilenB = dbB.oeffneAbfrage(sql);
        for (; !zeilenA->istEnde() && !zeilenB->istEnde(); zeilenA->naechster(), zeilenB->naechster())
            if (zeilenA->feldAlsText(u"z") != zeilenB->feldAlsText(u"z"))
                return QStringLiteral("%1: %2 / %3").arg(name, zeilenA->feldAlsText(u"z"), zeilenB->feldAlsText(u"z"));
        if (zeilenA->istEnde() != zeilenB->istEnde())
            return QStringLiteral("%1: row counts differ").arg(name);
    }
    return {};
}
