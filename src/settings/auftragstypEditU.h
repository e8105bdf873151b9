#pragma once
// The order types (table zauftragstyp) as the options dialog keeps them:
// name, the report template its documents are printed with, and the title
// printed on them. The standard type (main ini Vorgang / StdAuftragsTyp) is
// never deleted, nor a type that orders use.
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;

struct TAuftragstyp {
    int id = 0;
    QString text;
    QString report;
    QString titel;  // at most 50 characters
};

inline constexpr int nTitelLaenge = 50;

TAuftragstyp ladeAuftragstyp(TDBase& db, int id);
// A new type (id 0) or the changed row; returns the id. The title is cut to
// 50 characters. A change of name that umbenennungVerboten refuses raises
// EFehler with its reason, and nothing is stored. With `gezeigt`, the type
// as the dialog showed it, a stored type gets only the columns the user
// changed since: a longer stored title, and a template named in other
// letters than its file, stay as they are.
int speichereAuftragstyp(TDBase& db, const TAuftragstyp& typ,
                         const std::optional<TAuftragstyp>& gezeigt = std::nullopt);

// Supplier orders are known by their type's name ("Bestellung an
// Lieferant", in German or the current language): an order of such a type
// names a supplier, any other a customer. A stored type therefore keeps
// whether its name is that one; renaming it would make its orders the other
// kind without a word. Why the type may not take the new name, or empty
// when it may (a new type may take any name).
QString umbenennungVerboten(TDBase& db, const TAuftragstyp& typ);

// The entry of the list that names the template, compared without regard to
// case; -1 when none does.
int vorlagenIndex(const QStringList& vorlagen, const QString& report);

enum class TTypLoeschung { Geloescht, IstStandard, Verwendet };
// Deletes the type unless it is the standard type or orders use it; *anzahl
// gets the orders that use it.
TTypLoeschung loescheAuftragstyp(TDBase& db, int id, int* anzahl = nullptr);
