#pragma once
// Report lists with translated column captions and fixed widths, and the
// sort settings every list window keeps in the main ini: section = the
// window's name, keys Sort-Feld (the column), Sort-Dir (1 ascending, 0
// descending) and Zeige_Alle (0 or 1).
//
// A sort column read from the ini is text anyone can edit, so it reaches SQL
// only after erlaubtesSortFeld has found it among the columns the list
// offers; anything else falls back to the list's default column.
#include <QList>
#include <QString>
#include <QStringList>

class QTreeView;
class QTreeWidget;
class QWidget;

// Appends one column per caption (translated) with the width of the same
// position (scaled); from then on, after each resize and each change of the
// rows, cut columns take the free room first and the last visible column the
// rest.
// richteAdvListeEin also sets rows of nZeilenHoehe, whole-row selection and
// the HTML delegate, as every report list of the program has them.
void richteListeEin(QTreeWidget* liste, const QStringList& titel, const QList<int>& breiten);
void richteAdvListeEin(QTreeWidget* liste, const QStringList& titel, const QList<int>& breiten);
// Keeps the columns of a list fitted as richteListeEin does, for a list whose
// columns were built otherwise; alleZeilen marks it with misstAlleZeilen.
void haltSpaltenAngepasst(QTreeView* liste, bool alleZeilen = false);

inline const QString sSortFeldSchluessel = QStringLiteral("Sort-Feld");
inline const QString sSortRichtungSchluessel = QStringLiteral("Sort-Dir");
inline const QString sZeigeAlleSchluessel = QStringLiteral("Zeige_Alle");

struct TSortierung {
    QString feld;       // empty: the list's default
    int richtung = 1;   // 1 ascending, else descending
    int alle = 0;
};

// The three keys of the section as "feld;richtung;alle" (defaults: empty,
// 1, 0), e.g. "name;1;0".
QString ladeSortierung(const QString& abschnitt);
TSortierung liesSortierung(const QString& abschnitt);
// Writes the three keys into the section named after the window; nothing
// for a missing window.
void speichereSortierung(const QWidget* fenster, const QString& feld, int richtung, int alle);

// The column as the list offers it when it is one of `erlaubt` (compared
// without regard to case, blanks at both ends ignored), else the default.
QString erlaubtesSortFeld(const QString& feld, const QStringList& erlaubt, const QString& standard);
// A column name, or table and column joined by ".", quoted for SQL:
// artikel.nr -> "artikel"."nr". Only for names from a whitelist.
QString sqlBezeichner(const QString& feld);
// " ORDER BY <feld> COLLATE DEUTSCH ASC" for direction 1, " DESC" otherwise:
// names in German order, numbers as numbers.
QString sortierKlausel(const QString& feld, int richtung);
