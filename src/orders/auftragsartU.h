#pragma once
// Order types (zauftragstyp: nid, text, titel): their texts, and whether a
// type makes a supplier order, whose besitzerindex names a supplier.
#include <QString>

class TDBase;

// The type's text; empty when there is no such type.
QString holeAuftragstypText(TDBase& db, int nid);
// The text of an order's type; empty when there is none.
QString holeAuftragstypTextZuAuftrag(TDBase& db, qint64 auftragId);
// The type's title, or its text when the title is empty; the given text
// unchanged when there is no such type.
QString holeAuftragstypTitel(TDBase& db, int nid, const QString& vorgabe);
// Whether the type's text is "Bestellung an Lieferant" (in German or in the
// current language).
bool istLieferantenBestellung(TDBase& db, int auftragstyp);
bool istLieferantenTyp(const QString& typText);
// The SQL condition that the order type in the column (for instance
// "auftrag.auftragstyp") makes a supplier order, the same test in a query.
// Customers and suppliers count their ids apart, so an order's besitzerindex
// names a customer or a supplier by this alone: an order whose type is empty
// or any other is a customer's.
QString sqlIstLieferantenTyp(const QString& typSpalte);
// The SQL condition that the order of the table (its name or alias) is a
// supplier order: by its type as above, or by its own sAuftyp, the type's
// text when it was made. A type renamed by an earlier version leaves its
// orders known by the second.
QString sqlIstLieferantenAuftrag(const QString& auftrag);
