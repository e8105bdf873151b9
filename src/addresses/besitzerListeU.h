#pragma once
// besitzerListeU: the query behind the customer window's list: live
// customers, narrowed by the search text on the sort column (the letter
// buttons' "A**B" form for two letters, "S" without the names that "Sch"
// shows), the person type, the deactivated ones, or to the owners of one
// horse; ordered by the sort column ("name" by name and first name). The
// search text is bound as a LIKE-escaped parameter and compared without
// regard to case (umlauts too); the sort column must be a column of
// besitzer, any other falls back to "name".
#include <QString>
#include <QStringList>
#include <QVariantList>

class TDBase;

struct TSqlAbfrage {
    QString sql;
    QVariantList parameter;
};

struct TBesitzerListenFilter {
    QString suchtext;
    QString sortierFeld = QStringLiteral("name");
    bool aufsteigend = true;
    int status = 0;                // nid of the person type; 0 all
    bool zeigeDeaktivierte = false;
    int nurBesitzerVonPferd = 0;   // a horse id: only its owners (asked for from the horse)
    // Only the columns the list shows and colours (besitzerListenSpalten);
    // the printed lists read every column, their templates may name any.
    bool nurListenSpalten = false;
};

// The columns of the customer list, in the order it shows them, and the
// deactivated flag its first column and colours read.
const QStringList& besitzerListenSpalten();

// The list query; with einzelsatz only the live customer of that id (no
// other condition, no order), as the refresh of one row needs it.
TSqlAbfrage baueBesitzerListenSQL(TDBase& db, const TBesitzerListenFilter& filter, bool einzelsatz = false, int id = 0);

// The sort column as the query uses it: a column of besitzer, else "name".
QString besitzerSortierSpalte(TDBase& db, const QString& feld);
