#pragma once
// The rules of two small settings windows, without a window: the shoeing
// periods of table zeitraeume and the categories of table zKategorie.
//
// A period's start or end value n stands for 1 January plus |n| days, in the
// working year when n is 0 or more, in the year before it when n is negative.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TDBase;

struct TZeitraum {
    int id = 0;
    int von = 0;
    int bis = 0;
    QString text;
};

std::vector<TZeitraum> ladeZeitraeume(TDBase& db);
// The day number a stored value stands for in the working year jahr.
double zeitraumDatum(int wert, int jahr);
// The stored value of a date text; raises EFehler with a message for the
// user when the text is no date or the date lies outside the working year
// and the year before it (1 January of that year has no value).
int zeitraumWert(const QString& datumText, int jahr);
// The fields of a period as the window shows them.
struct TZeitraumFelder {
    QString von;
    QString bis;
    QString text;
};
// Checks both date texts and stores the period (id 0: a new one); the id
// written. Raises EFehler with a message for the user, nothing written then.
// With `gezeigt`, the fields as the window showed a stored period, only what
// the user changed since is checked and written: a date left as shown keeps
// its stored value (one the check would refuse too), a text left as shown
// stays as stored (NULL too).
int speichereZeitraum(TDBase& db, int id, const QString& von, const QString& bis, const QString& text, int jahr,
                      const std::optional<TZeitraumFelder>& gezeigt = std::nullopt);

// ---- Categories -----------------------------------------------------------
// The kinds of record a category applies to, in the order of the list.
const QStringList& kategorieTabellen();

inline constexpr int kKategorieWeiss = 16777215;

struct TKategorie {
    int id = 0;
    QString tabelle;
    QString name;
    int farbe = kKategorieWeiss;  // blue-green-red
};

std::vector<TKategorie> ladeKategorien(TDBase& db, const QString& tabelle);
// The colour of the category; 0 (black) for id 0 or a missing row. A
// colour the row leaves NULL is white, as the tree and the category lists
// read it.
int kategorieFarbe(TDBase& db, int id);
// Stores the category (id 0: a new one) and returns its id; a new name
// without blanks at either end. A kind outside kategorieTabellen() or an
// empty name raises EFehler with a message. With `gezeigt`, the category as
// the window showed it, a stored category gets only the columns the user
// changed since: a name stored with a blank at its end and a colour left
// NULL stay as they are.
int speichereKategorie(TDBase& db, const TKategorie& kategorie,
                       const std::optional<TKategorie>& gezeigt = std::nullopt);
