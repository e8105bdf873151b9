#pragma once
// The first value a query gives, as text, for the checks of what a test
// wrote. Two answers for "no row" because some checks must tell a missing
// row from an empty value and others only compare the value.
#include <QString>
#include <QVariantList>

class TDBase;

// The first column of the first row as text (NULL gives an empty text);
// an empty text when there is no row.
QString abfrageText(TDBase& db, const QString& sql, const QVariantList& parameter = {});
// The same on the company database DBase.
QString abfrageText(const QString& sql, const QVariantList& parameter = {});

// As abfrageText, but "<keine Zeile>" when there is no row.
QString abfrageTextOderKeineZeile(TDBase& db, const QString& sql, const QVariantList& parameter = {});
QString abfrageTextOderKeineZeile(const QString& sql, const QVariantList& parameter = {});

// What the engine does for a statement: its plan's lines in one text, each
// ended by "; ".
QString abfragePlan(TDBase& db, const QString& sql, const QVariantList& parameter = {});
