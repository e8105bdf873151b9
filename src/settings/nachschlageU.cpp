/*
 * Maps lookup-table names to their columns, editor captions and the records that refer to them,
 * and reads, writes and deletes their entries. Functions that take a table name as text match it
 * against kModi, verweisTabelle or kTitel without regard to case, and build SQL only from the
 * spellings stored there. The units table is the exception throughout: its key is id, its text
 * column einheit, and it has no reserved row 0. Deleting relies on zaehleVerwendungen, which walks
 * verweisTabelle to count referring records by id or by text.
 */
#include "nachschlageU.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <array>

namespace {

// One mode of the general input dialog: the table, its key and text columns, and the column of a
// second value, empty for lists that hold only the text.
struct TModus {
    const char* tabelle;
    const char* idSpalte;
    const char* textSpalte;
    const char* zweiteSpalte;
};

// Only einheit departs from nid/text, and only the last three carry a second column. Diseases,
// payment conditions and order types have no mode here.
constexpr std::array<TModus, 16> kModi{{
    {"ztierarten", "nid", "text", ""},
    {"zpferderassen", "nid", "text", ""},
    {"zbesonderheiten", "nid", "text", ""},
    {"zhornqualitaet", "nid", "text", ""},
    {"zpflegehinweise", "nid", "text", ""},
    {"zeisenart", "nid", "text", ""},
    {"zstrahlfaeule", "nid", "text", ""},
    {"zpferdestatus", "nid", "text", ""},
    {"zpersonentypen", "nid", "text", ""},
    {"zhaltung", "nid", "text", ""},
    {"zversandart", "nid", "text", ""},
    {"zlieferbedingung", "nid", "text", ""},
    {"einheit", "id", "einheit", ""},
    {"zbeschlagsrhythmus", "nid", "text", "tage"},
    {"zzahlungsart", "nid", "text", "nskonto"},
    {"zanrede", "nid", "text", "briefanrede"},
}};

// Where records refer to an entry: the table, its columns, and whether they
// hold the entry's id or its text.
struct TVerweis {
    const char* tabelle;
    // These columns are joined with OR in one query, so a record holding the entry in two of them
    // counts once.
    std::initializer_list<const char*> spalten;
    bool perText;
};

// All references to one lookup table. A table absent from verweisTabelle counts as unused but
// cannot be deleted.
struct TVerweise {
    const char* lookup;
    std::initializer_list<TVerweis> verweise;
};

// Built on the first call and kept as a function-local static; verweiseVon hands out pointers into
// it.
const std::array<TVerweise, 19>& verweisTabelle()
{
    static const std::array<TVerweise, 19> tabelle{{
        {"ztierarten", {{"pferd", {"nTierart"}, false}}},
        {"zpferderassen", {{"pferd", {"RassenIndex"}, false}}},
        {"zpferdekrankheiten", {{"verbindpferdkrankheit", {"krankheitindex"}, false}}},
        {"zpferdestatus", {{"pferd", {"nStatus"}, false}}},
        {"zhaltung", {{"pferd", {"haltung"}, true}}},
        {"zbeschlagsrhythmus", {{"pferd", {"Beschlagsrhythmus"}, false}, {"termineR", {"rhythmus"}, false}}},
        {"zstrahlfaeule",
         {{"verbindbeschlag", {"strahlfaeule", "strahlfaeule_vr", "strahlfaeule_hl", "strahlfaeule_hr"}, true}}},
        {"zhornqualitaet",
         {{"verbindbeschlag", {"hornqualitaet", "hornqualitaet_vr", "hornqualitaet_hl", "hornqualitaet_hr"}, true}}},
        {"zbesonderheiten", {{"verbindbeschlag", {"besonderheiten", "besonderheitenAlt"}, true}}},
        {"zpflegehinweise", {{"verbindbeschlag", {"pflegehinweis"}, true}}},
        {"zeisenart", {{"verbindbeschlag", {"eisenart", "eisenart_vr", "eisenart_hl", "eisenart_hr"}, true}}},
        {"zpersonentypen", {{"besitzer", {"nStatus"}, false}}},
        {"zanrede",
         {{"besitzer", {"Anrede"}, true},
          {"lieferant", {"Anrede"}, true},
          {"mitarbeiter", {"anrede"}, true},
          {"stall", {"Anrede"}, true}}},
        {"einheit", {{"artikel", {"Einheitindex"}, false}}},
        {"zversandart", {{"auftrag", {"versandart"}, true}}},
        {"zlieferbedingung", {{"auftrag", {"lieferbedingung"}, true}}},
        {"zskonto", {{"zzahlungsart", {"nskonto"}, false}}},
        {"zzahlungsart",
         {{"auftrag", {"bezahltwie"}, false},
          {"kasse", {"bezahltwie"}, false},
          {"besitzer", {"zahlungsweise"}, false},
          {"lieferant", {"zahlungsweise"}, false}}},
        {"zauftragstyp", {{"auftrag", {"auftragstyp"}, false}}},
    }};
    return tabelle;
}

// Case-insensitive search by name; nullptr when nothing matches. Callers take v.lookup as the
// table's spelling, not the argument.
const TVerweise* verweiseVon(const QString& tabelle)
{
    for (const TVerweise& v : verweisTabelle())
        if (tabelle.compare(QLatin1String(v.lookup), Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
}

// Only the units table keys on id; every other name, listed or not, gets nid.
QString idSpalteVon(const QString& tabelle)
{
    return tabelle.compare(QLatin1String("einheit"), Qt::CaseInsensitive) == 0 ? QStringLiteral("id")
                                                                               : QStringLiteral("nid");
}

QString textSpalteVon(const QString& tabelle)
{
    return tabelle.compare(QLatin1String("einheit"), Qt::CaseInsensitive) == 0 ? QStringLiteral("einheit")
                                                                               : QStringLiteral("text");
}

// The template carries the gender ("neue" or "neuer"), and the change word may differ from the new
// word, as "Rasse" against "Pferde-Rasse".
struct TTitel {
    const char* tabelle;
    const char* wortNeu;
    const char* vorlageNeu;
    const char* wortAendern;
};

constexpr std::array<TTitel, 17> kTitel{{
    {"zzahlungsart", "Zahlungsart", "neue %s", "Zahlungsart"},
    {"ztierarten", "Tierart", "neue %s", "Tierart"},
    {"zpferderassen", "Rasse", "neue %s", "Pferde-Rasse"},
    {"zpferdekrankheiten", "Krankheit", "neue %s", "Krankheit"},
    {"zpferdestatus", "Pferde-Status", "neuer %s", "Pferde-Status"},
    {"zhaltung", "Haltung", "neue %s", "Haltung"},
    {"zbeschlagsrhythmus", "Rhythmus", "neuer %s", "Beschlagsrhythmus"},
    {"zstrahlfaeule", "Strahlfäule", "neue %s", "Strahlfäule"},
    {"zhornqualitaet", "Hornqualität", "neue %s", "Hornqualität"},
    {"zbesonderheiten", "Besonderheit", "neue %s", "Besonderheit"},
    {"zpflegehinweise", "Pflegehinweis", "neuer %s", "Pflegehinweis"},
    {"zeisenart", "Eisenart", "neue %s", "Eisenart"},
    {"zpersonentypen", "Adress-Status", "neue %s", "Adress-Status"},
    {"zanrede", "Anrede", "neue %s", "Anrede"},
    {"einheit", "Einheit", "neue %s", "Einheit"},
    {"zversandart", "Versandart", "neue %s", "Versandart"},
    {"zlieferbedingung", "Lieferbedingung", "neue %s", "Lieferbedingung"},
}};

}  // namespace

QString nachschlageTitel(const QString& tabelle, bool neu)
{
    for (const TTitel& t : kTitel) {
        if (tabelle.compare(QLatin1String(t.tabelle), Qt::CaseInsensitive) != 0) continue;
        // Template and word are both translated before formatting; zpferdestatus as new gives
        // "neuer Pferde-Status".
        if (neu) return formatiere(_(t.vorlageNeu), {_(t.wortNeu)});
        return formatiere(_("%s ändern"), {_(t.wortAendern)});
    }
    return {};
}

std::optional<TNachschlageTabelle> nachschlageTabelle(const QString& modus)
{
    // The names returned come from kModi, so "ZTIERARTEN" yields the table spelled "ztierarten".
    for (const TModus& m : kModi)
        if (modus.compare(QLatin1String(m.tabelle), Qt::CaseInsensitive) == 0)
            return TNachschlageTabelle{QLatin1String(m.tabelle), QLatin1String(m.idSpalte),
                                       QLatin1String(m.textSpalte), QLatin1String(m.zweiteSpalte)};
    return std::nullopt;
}

int speichereNachschlageEintrag(TDBase& db, const TNachschlageTabelle& tabelle, int id, const QString& text,
                                const QVariant& zweiterWert, const std::optional<TNachschlageWerte>& gezeigt)
{
    if (id < 0) throw EFehler(_("Der reservierte Eintrag kann nicht geändert werden."));
    // A new entry of a one-column list whose text is there already is that entry.
    if (id == 0 && tabelle.zweiteSpalte.isEmpty()) {
        // Row 0 is excluded, so the reserved entry is never taken as a match. The text is compared
        // trimmed, while the row written below keeps the text as given.
        const auto t = db.oeffneAbfrage(QStringLiteral("SELECT %1 FROM %2 WHERE %1 <> 0 AND %3 = ?1")
                                            .arg(tabelle.idSpalte, tabelle.tabelle, tabelle.textSpalte),
                                        {text.trimmed()});
        // An existing entry's id is returned before anything is written, so entering a known text
        // again adds no row.
        if (!t->istEnde()) return t->feldAlsInt(tabelle.idSpalte);
    }
    // The second column is set only when the table has one. The same builder goes to
    // nurGeaendertSeitGezeigt together with gezeigt, so the shown values and the new ones are laid
    // out by one rule.
    const auto bau = [&tabelle](const TNachschlageWerte& werte) {
        TDatensatz zeile;
        zeile.setze(tabelle.textSpalte, werte.text);
        if (!tabelle.zweiteSpalte.isEmpty()) zeile.setze(tabelle.zweiteSpalte, werte.zweiterWert);
        return zeile;
    };
    const TDatensatz zeile = bau({text, zweiterWert});
    if (id == 0) return fuegeDatensatzEin(db, tabelle.tabelle, tabelle.idSpalte, zeile);
    // A failed write raises the database's last error.
    if (!aendereDatensatz(db, tabelle.tabelle, tabelle.idSpalte, id, nurGeaendertSeitGezeigt(gezeigt, zeile, bau)))
        throw EFehler(db.letzterFehler());
    return id;
}

int zaehleVerwendungen(TDBase& db, const QString& tabelle, int id)
{
    const TVerweise* verweise = verweiseVon(tabelle);
    if (!verweise) return 0;
    QString text;
    // The entry's text is read at most once, and only when some reference keys by text.
    bool textGelesen = false;
    int anzahl = 0;
    for (const TVerweis& v : verweise->verweise) {
        QVariant wert = id;
        if (v.perText) {
            if (!textGelesen) {
                // The text comes from the lookup table itself, through its own key and text
                // columns; a missing row leaves it empty, so text references are skipped and only
                // id references count.
                const auto t = db.oeffneAbfrage(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1")
                                                    .arg(textSpalteVon(tabelle), QLatin1String(verweise->lookup), idSpalteVon(tabelle)),
                                                {id});
                text = t->istEnde() ? QString() : t->feldAlsText(textSpalteVon(tabelle));
                textGelesen = true;
            }
            // An empty text is what every record without a choice holds.
            if (text.isEmpty()) continue;
            wert = text;
        }
        QStringList bedingungen;
        // Every column is compared with the one parameter; zstrahlfaeule gives "strahlfaeule = ?1
        // OR strahlfaeule_vr = ?1 OR strahlfaeule_hl = ?1 OR strahlfaeule_hr = ?1" on
        // verbindbeschlag.
        for (const char* spalte : v.spalten) bedingungen << QLatin1String(spalte) + QStringLiteral(" = ?1");
        const auto t = db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS anz FROM %1 WHERE %2")
                                            .arg(QLatin1String(v.tabelle), bedingungen.join(QStringLiteral(" OR "))),
                                        {wert});
        // The counts of all references are summed: a salutation used once by an owner and once by
        // a supplier gives 2.
        anzahl += t->istEnde() ? 0 : t->feldAlsInt("anz");
    }
    return anzahl;
}

int loescheNachschlageEintrag(TDBase& db, const QString& tabelle, int id)
{
    const TVerweise* verweise = verweiseVon(tabelle);
    // Unknown tables are refused, and row 0 as well, except in the units table, which reserves no
    // row.
    if (!verweise || (id == 0 && tabelle.compare(QLatin1String("einheit"), Qt::CaseInsensitive) != 0))
        throw EFehler(_("Dieser Eintrag kann nicht gelöscht werden."));
    // Counting and deleting share one transaction; when uses are found the function returns before
    // bestaetige, having deleted nothing.
    TTransaktion transaktion(db);
    const int anzahl = zaehleVerwendungen(db, tabelle, id);
    if (anzahl > 0) return anzahl;
    // The table name comes from verweisTabelle and the id goes into the text as an integer.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                        .arg(QLatin1String(verweise->lookup), idSpalteVon(tabelle), QString::number(id)));
    transaktion.bestaetige();
    return 0;
}

namespace {

// The lookup table of that name as the program spells it; EFehler for any
// other name, so no name from outside reaches the SQL text.
QString nachschlageTabellenName(const QString& tabelle)
{
    // The modes are tried first, then the reference table, which adds names without a mode such as
    // zpferdekrankheiten, zskonto and zauftragstyp.
    if (const auto t = nachschlageTabelle(tabelle)) return t->tabelle;
    if (const TVerweise* v = verweiseVon(tabelle)) return QLatin1String(v->lookup);
    throw EFehler(_("Unbekannte Nachschlagetabelle: %1").arg(tabelle));
}

// SELECT * returns different columns per table; a column the result lacks gives an empty text
// instead of a read of an unknown field.
QString spalteOderLeer(const TDBTable& t, const char* spalte)
{
    return t.spaltenIndex(QLatin1String(spalte)) >= 0 ? t.feldAlsText(QLatin1String(spalte)) : QString();
}

TNachschlageZeile nachschlageZeileAus(const TDBTable& t, const QString& idSpalte, const QString& textSpalte)
{
    TNachschlageZeile z;
    z.id = t.feldAlsInt(idSpalte);
    z.text = t.feldAlsText(textSpalte);
    z.tage = spalteOderLeer(t, "tage");
    z.beschreibung = spalteOderLeer(t, "beschreibung");
    z.farbe = spalteOderLeer(t, "farbe");
    z.typ = spalteOderLeer(t, "typ");
    z.briefanrede = spalteOderLeer(t, "briefanrede");
    z.kondition = t.spaltenIndex(QLatin1String("nskonto")) >= 0 ? t.feldAlsInt("nskonto") : 0;
    return z;
}

}  // namespace

QList<TNachschlageZeile> ladeNachschlageZeilen(TDBase& db, const QString& tabelle)
{
    const QString name = nachschlageTabellenName(tabelle);
    const QString idSpalte = idSpalteVon(name);
    // The units list every row, other tables leave out row 0. Without ORDER BY the rows come in
    // the order the database returns them.
    const QString bedingung = idSpalte == QLatin1String("id") ? QString() : QStringLiteral(" WHERE nid <> 0");
    QList<TNachschlageZeile> zeilen;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM ") + name + bedingung); !t->istEnde(); t->naechster())
        zeilen << nachschlageZeileAus(*t, idSpalte, textSpalteVon(name));
    return zeilen;
}

std::optional<TNachschlageZeile> ladeNachschlageZeile(TDBase& db, const QString& tabelle, int id)
{
    const QString name = nachschlageTabellenName(tabelle);
    const QString idSpalte = idSpalteVon(name);
    // Row 0 is not filtered here: asking for id 0 returns the reserved row when it exists.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1").arg(name, idSpalte), {id});
    if (t->istEnde()) return std::nullopt;
    return nachschlageZeileAus(*t, idSpalte, textSpalteVon(name));
}

void setzeNachschlageFarbe(TDBase& db, const QString& tabelle, int id, qint64 farbe)
{
    QString name;
    // Only the horse and address states carry a colour; the matched list entry supplies the
    // table's spelling.
    for (const char* mitFarbe : {"zpferdestatus", "zpersonentypen"})
        if (tabelle.compare(QLatin1String(mitFarbe), Qt::CaseInsensitive) == 0) name = QLatin1String(mitFarbe);
    if (name.isEmpty()) throw EFehler(_("Unbekannte Nachschlagetabelle: %1").arg(tabelle));
    if (!aendereDatensatz(db, name, QStringLiteral("nid"), id, TDatensatz().setze(QStringLiteral("farbe"), QString::number(farbe))))
        throw EFehler(db.letzterFehler());
}

QString verwendetMeldung(int anzahl)
{
    // Exactly one use takes the singular text; any other count, 0 included, takes the plural with
    // the number.
    if (anzahl == 1)
        return _("Dieser Eintrag wird noch von einem Datensatz verwendet und kann daher nicht gelöscht werden.");
    return formatiere(_("Dieser Eintrag wird noch von %d Datensätzen verwendet und kann daher nicht gelöscht werden."),
                      {anzahl});
}

QString anredeListenText(const QString& text, const QString& briefanrede)
{
    // Equal texts appear once; otherwise "Herr" with "Sehr geehrter Herr" gives "Herr (Sehr
    // geehrter Herr)".
    if (briefanrede == text) return text;
    return text + QStringLiteral(" (") + briefanrede + QLatin1Char(')');
}

QString krankheitListenText(const QString& typ, const QString& name)
{
    // An empty type is not treated apart: "Huf" and "Rehe" give "Huf - Rehe", an empty type gives
    // " - Rehe".
    return typ + QStringLiteral(" - ") + name;
}
