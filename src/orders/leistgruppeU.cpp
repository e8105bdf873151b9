/*
 * Works out the prices, rate splits, stock state and frozen compositions of service-and-article
 * groups from their links in verbindleistgruppe. Every price and member function walks the same
 * query from gliederAbfrage, which joins services and articles to their links with the price
 * columns of the given level. Each function adds up count times value row by row and rounds the
 * money sums to four decimals only at the end. schreibeEingefroreneGruppe and
 * leseEingefroreneGruppe turn member lists into the frozen text and back, and friereGruppenEin
 * stores that text on order lines using gliederDerZeile. The functions that add members or store a
 * new group do their writes inside a TTransaktion that they confirm at the end.
 */
#include "leistgruppeU.h"

#include "auftragU.h"
#include "auftragsartU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The members with their items at the level, in member order; members whose
// item no longer exists are left out. gruppeId 0: the members of every group,
// group by group.
std::unique_ptr<TDBTable> gliederAbfrage(TDBase& db, qint64 gruppeId, int stufe)
{
    // One half of the UNION: %1 and %2 take the price columns preisSpalte names for the level, %3
    // the duration (a service's arbeitsdauer, 0 for an article), %4 the table and %5 the member
    // type. %6 takes the group filter; multi-argument arg fills placeholders by number, so the
    // filter reaches %6 although it stands in the text before %5.
    const QString auswahl = QStringLiteral(
        "SELECT vl.leistgruppeindex AS ggruppe, vl.id AS gid, vl.typ AS gtyp, vl.[index] AS gindex, vl.anzahl AS ganzahl, "
        "vl.position AS gpos, i.bezeichnung, i.nr, i.position AS ipos, i.mwst, i.%1 AS preis, i.%2 AS preiseuro, %3 AS dauer "
        "FROM verbindleistgruppe vl JOIN %4 i ON i.id = vl.[index] WHERE %6vl.typ = %5");
    // The filter's ?1 appears in both halves of the UNION, so one bound value serves both. A
    // gruppeId of 0 or below drops the filter, and the query then covers every group.
    const QString filter = gruppeId > 0 ? QStringLiteral("vl.leistgruppeindex = ?1 AND ") : QString();
    // The ORDER BY sorts by group first when all groups are read, so each group's rows come
    // together. With LAReihenfolge 1 it sorts next by the link's position, then services (gtyp 0)
    // before articles, then by link id.
    const QString sql =
        auswahl.arg(preisSpalte(TKatalog::Leistung, stufe, false), preisSpalte(TKatalog::Leistung, stufe, true),
                    QStringLiteral("i.arbeitsdauer"), QStringLiteral("leistungen"), QStringLiteral("0"), filter) +
        QStringLiteral(" UNION ALL ") +
        auswahl.arg(preisSpalte(TKatalog::Artikel, stufe, false), preisSpalte(TKatalog::Artikel, stufe, true),
                    QStringLiteral("0"), QStringLiteral("artikel"), QStringLiteral("1"), filter) +
        QStringLiteral(" ORDER BY %1%2gtyp, gid")
            .arg(gruppeId > 0 ? QString() : QStringLiteral("ggruppe, "),
                 LAReihenfolge == 1 ? QStringLiteral("gpos, ") : QString());
    // The parameter is bound only when the filter holds ?1.
    return gruppeId > 0 ? db.oeffneAbfrage(sql, {gruppeId}) : db.oeffneAbfrage(sql);
}

// Rates compare after rounding away the noise of REAL columns.
bool gleicherSatz(double a, double b)
{
    // Scaling to four decimals matches the four decimals of the frozen text. For example 19.0 and
    // 18.99999999 both give 190000 and count as one rate, while 7 and 19 stay apart.
    return qRound64(a * 10000.0) == qRound64(b * 10000.0);
}

// The bound of every number of a frozen text.
constexpr double kHoechsteGliedZahl = 1e9;

// Returns -1 for text that is no number, and for a number that fails the bound. Because abs of NaN
// or infinity never passes the ≤ test, both of those read as -1 too.
double feldZahl(const QString& feld)
{
    const std::optional<double> wert = eingabeAlsZahl(feld);
    return wert && std::abs(*wert) <= kHoechsteGliedZahl ? *wert : -1;
}

// Whole numbers: the bound keeps them inside int.
int feldGanz(const QString& feld)
{
    // The value is truncated toward zero: "2.7" gives 2, "-2.7" gives -2, and -1 stays -1. The
    // bound of 1e9 lies below the int maximum of 2147483647, so the cast always fits.
    return int(std::trunc(feldZahl(feld)));
}

QString vierStellen(double wert)
{
    // QString::number ignores the locale, so the text always has a decimal point: 19 gives
    // "19.0000".
    return QString::number(wert, 'f', 4);
}

QString anzahlText(double anzahl)
{
    // A whole count is written without decimals (2.0 gives "2"). Any other count is written with
    // up to 15 significant digits (2.5 gives "2.5").
    return anzahl == double(qint64(anzahl)) ? QString::number(qint64(anzahl)) : QString::number(anzahl, 'g', 15);
}

}  // namespace

// A group without members gives all zeros. Each member's duration is rounded before it is added:
// 1.5 × 25 = 37.5 becomes 38.
TGruppenPreis berechneGruppenPreis(TDBase& db, qint64 gruppeId, int stufe)
{
    TGruppenPreis summe;
    for (auto t = gliederAbfrage(db, gruppeId, stufe); !t->istEnde(); t->naechster()) {
        const double anzahl = t->feldAlsFloat("ganzahl");
        summe.preis += anzahl * t->feldAlsFloat("preis");
        summe.preisEuro += anzahl * t->feldAlsFloat("preiseuro");
        summe.arbeitsdauer += qRound(anzahl * t->feldAlsFloat("dauer"));
        // Each row overwrites the rate, so the last row in query order decides it. This rate is
        // the catalogue rate, without the customer overrides that the per-rate variant applies.
        summe.mwst = t->feldAlsFloat("mwst");
    }
    // The sums are rounded once after all rows, so the rounding of each row does not add up.
    summe.preis = rundeBetrag(summe.preis, 4);
    summe.preisEuro = rundeBetrag(summe.preisEuro, 4);
    return summe;
}

namespace {

// Adds the member on the row to the part of its rate (after the customer's
// overrides), the parts in the order their rates first appear.
void sammleJeSatz(std::vector<TGruppenPreis>& teile, const TDBTable& t, const TKundenUst& ust)
{
    const double satz = kundenMwSt(t.feldAlsFloat("mwst"), ust);
    // Rates are matched with gleicherSatz, so rates that differ only by REAL noise share one part.
    auto it = std::find_if(teile.begin(), teile.end(), [&](const TGruppenPreis& p) { return gleicherSatz(p.mwst, satz); });
    if (it == teile.end()) {
        // A new part starts at zero with this rate and is appended, which keeps the parts in the
        // order their rates first appear.
        teile.push_back({});
        it = teile.end() - 1;
        it->mwst = satz;
    }
    const double anzahl = t.feldAlsFloat("ganzahl");
    it->preis += anzahl * t.feldAlsFloat("preis");
    it->preisEuro += anzahl * t.feldAlsFloat("preiseuro");
    it->arbeitsdauer += qRound(anzahl * t.feldAlsFloat("dauer"));
}

// Rounds the money sums of each part to four decimals; callers run it only after every row is
// added.
void rundeTeile(std::vector<TGruppenPreis>& teile)
{
    for (TGruppenPreis& p : teile) {
        p.preis = rundeBetrag(p.preis, 4);
        p.preisEuro = rundeBetrag(p.preisEuro, 4);
    }
}

// The stock condition of the watched articles of one group or of all.
QString lagerBedingungSql(bool eineGruppe)
{
    // diff is the stock (NULL counts as 0) minus the minimum. The inner join drops links whose
    // article no longer exists, and articles with a minimum of 0 or less are not watched. The
    // callers compare diff with the count per group.
    return QStringLiteral("SELECT vl.leistgruppeindex AS gruppe, vl.anzahl, IFNULL(a.lagerbestand, 0) - a.mindestmenge "
                          "AS diff FROM verbindleistgruppe vl, artikel a WHERE %1vl.typ = 1 AND a.id = vl.[index] "
                          "AND a.mindestmenge > 0")
        .arg(eineGruppe ? QStringLiteral("vl.leistgruppeindex = ?1 AND ") : QString());
}

}  // namespace

// A group without members gives an empty vector.
std::vector<TGruppenPreis> berechneGruppenPreiseJeSatz(TDBase& db, qint64 gruppeId, int stufe, const TKundenUst& ust)
{
    std::vector<TGruppenPreis> teile;
    for (auto t = gliederAbfrage(db, gruppeId, stufe); !t->istEnde(); t->naechster())
        sammleJeSatz(teile, *t, ust);
    rundeTeile(teile);
    return teile;
}

std::unordered_map<qint64, std::vector<TGruppenPreis>> berechneAlleGruppenPreiseJeSatz(TDBase& db, int stufe)
{
    std::unordered_map<qint64, std::vector<TGruppenPreis>> gruppen;
    for (auto t = gliederAbfrage(db, 0, stufe); !t->istEnde(); t->naechster())
        sammleJeSatz(gruppen[t->feldAlsInt64("ggruppe")], *t, {});
    for (auto& [gruppe, teile] : gruppen)
        rundeTeile(teile);
    return gruppen;
}

QSet<qint64> nichtLieferbareGruppen(TDBase& db)
{
    QSet<qint64> gruppen;
    // One short article marks the group as not deliverable. For example stock 5, minimum 3, count
    // 3 gives diff 2 < 3. Inserting the same group again leaves the set as it is.
    for (auto t = db.oeffneAbfrage(lagerBedingungSql(false)); !t->istEnde(); t->naechster())
        if (t->feldAlsFloat("diff") < t->feldAlsFloat("anzahl"))
            gruppen.insert(t->feldAlsInt64("gruppe"));
    return gruppen;
}

// A group without watched articles is deliverable.
bool istGruppeLieferbar(TDBase& db, qint64 gruppeId)
{
    const auto t = db.oeffneAbfrage(lagerBedingungSql(true), {gruppeId});
    for (; !t->istEnde(); t->naechster())
        if (t->feldAlsFloat("diff") < t->feldAlsFloat("anzahl"))
            return false;
    return true;
}

QString schreibeEingefroreneGruppe(const std::vector<TGruppenGlied>& glieder)
{
    QString text;
    for (const TGruppenGlied& g : glieder) {
        QString name = g.text;
        // Only the text and the catalogue number can hold a ";". The index field is not written.
        name.replace(QLatin1Char(';'), QLatin1Char(','));
        QString nr = g.nr;
        nr.replace(QLatin1Char(';'), QLatin1Char(','));
        // For member 3, an article, the marker is "#!3a=". The join plus the appended ";" ends
        // every field, the last one included.
        text += QStringLiteral("#!%1%2=").arg(g.nummer).arg(g.artikel ? QLatin1Char('a') : QLatin1Char('l'));
        text += QStringList{name, QString::number(g.typ), anzahlText(g.anzahl), QString::number(g.position), nr,
                            vierStellen(g.preis), vierStellen(g.preisEuro), vierStellen(g.mwst)}
                    .join(QLatin1Char(';')) +
                QLatin1Char(';');
    }
    return text;
}

std::vector<TGruppenGlied> leseEingefroreneGruppe(const QString& text)
{
    // Each member's fields run from the end of its marker to the start of the next marker, or to
    // the end of the text. Text before the first marker is ignored.
    static const QRegularExpression marke(QStringLiteral("#!(\\d+)([al])="));
    std::vector<TGruppenGlied> glieder;
    auto treffer = marke.globalMatch(text);
    QRegularExpressionMatch aktuell;
    const auto fuegeHinzu = [&](const QRegularExpressionMatch& m, qsizetype ende) {
        TGruppenGlied g;
        g.nummer = m.captured(1).toInt();  // 0 for digits beyond int
        g.artikel = m.captured(2) == QLatin1String("a");
        // The trailing ";" leaves an empty ninth element, which no field reads.
        const QStringList felder = text.mid(m.capturedEnd(), ende - m.capturedEnd()).split(QLatin1Char(';'));
        // Missing fields read as empty: the text and number stay empty and the numbers become -1.
        // The index keeps 0.
        const auto feld = [&](int i) { return i < felder.size() ? felder[i] : QString(); };
        g.text = feld(0);
        g.typ = feldGanz(feld(1));
        g.anzahl = feldZahl(feld(2));
        g.position = feldGanz(feld(3));
        g.nr = feld(4);
        g.preis = feldZahl(feld(5));
        g.preisEuro = feldZahl(feld(6));
        g.mwst = feldZahl(feld(7));
        glieder.push_back(g);
    };
    // Each match is held back until the next one is found, because only the next marker's start
    // tells where its fields end.
    while (treffer.hasNext()) {
        const QRegularExpressionMatch naechste = treffer.next();
        if (aktuell.hasMatch())
            fuegeHinzu(aktuell, naechste.capturedStart());
        aktuell = naechste;
    }
    // The last member's fields run to the end of the text. A text without any marker gives no
    // members.
    if (aktuell.hasMatch())
        fuegeHinzu(aktuell, text.size());
    return glieder;
}

// Members are numbered from 1 in query order. position is the item's catalogue position (ipos),
// not the link's.
std::vector<TGruppenGlied> holeGruppenGlieder(TDBase& db, qint64 gruppeId, int stufe, const TKundenUst& ust)
{
    std::vector<TGruppenGlied> glieder;
    for (auto t = gliederAbfrage(db, gruppeId, stufe); !t->istEnde(); t->naechster()) {
        TGruppenGlied g;
        g.nummer = int(glieder.size()) + 1;
        g.typ = t->feldAlsInt("gtyp");
        g.artikel = g.typ == 1;
        g.index = t->feldAlsInt64("gindex");
        g.text = t->feldAlsText("bezeichnung");
        g.anzahl = t->feldAlsFloat("ganzahl");
        g.position = t->feldAlsInt("ipos");
        g.nr = t->feldAlsText("nr");
        g.preis = t->feldAlsFloat("preis");
        g.preisEuro = t->feldAlsFloat("preiseuro");
        g.mwst = kundenMwSt(t->feldAlsFloat("mwst"), ust);
        glieder.push_back(g);
    }
    return glieder;
}

std::vector<TGruppenGlied> gliederDerZeile(TDBase& db, qint64 gruppeId, int stufe, const TKundenUst& ust,
                                           double zeilenSatz)
{
    std::vector<TGruppenGlied> glieder = holeGruppenGlieder(db, gruppeId, stufe, ust);
    // Every rate is compared with the first member's rate. An empty group is never mixed and gives
    // no members.
    const bool gemischt = std::any_of(glieder.begin(), glieder.end(), [&](const TGruppenGlied& g) {
        return !gleicherSatz(g.mwst, glieder.front().mwst);
    });
    // A group with a single rate keeps all its members, even when zeilenSatz differs from that
    // rate.
    if (gemischt) {
        std::erase_if(glieder, [&](const TGruppenGlied& g) { return !gleicherSatz(g.mwst, zeilenSatz); });
        // The remaining members are renumbered so the frozen markers run from 1 without gaps.
        for (size_t i = 0; i < glieder.size(); ++i)
            glieder[i].nummer = int(i) + 1;
    }
    return glieder;
}

// Nothing is written when the order does not exist. Each line is written by its own aendereZeile
// call, and this function opens no transaction.
void friereGruppenEin(TDBase& db, qint64 auftragId, qint64 zeilenId)
{
    const auto auftrag = db.oeffneAbfrage(
        QStringLiteral("SELECT npreisstufe, besitzerindex, auftragstyp FROM auftrag WHERE id = ?1"), {auftragId});
    if (auftrag->istEnde())
        return;
    // The stored level goes through gueltigePreisstufe before any price columns are chosen.
    const int stufe = gueltigePreisstufe(auftrag->feldAlsInt("npreisstufe"));
    // A supplier order's besitzerindex names a supplier, who has no overrides.
    const TKundenUst ust = istLieferantenBestellung(db, auftrag->feldAlsInt("auftragstyp"))
                               ? TKundenUst{}
                               : holeKundenUst(db, auftrag->feldAlsInt64("besitzerindex"));
    // Only group lines (typ 0) are selected. A line's [index] is its group's id, and its mwst is
    // the rate that gliederDerZeile keeps.
    const auto zeilen = zeilenId == -1
        ? db.oeffneAbfrage(QStringLiteral("SELECT id, [index], mwst FROM verbindauftrag WHERE auftragindex = ?1 AND typ = 0"),
                           {auftragId})
        : db.oeffneAbfrage(QStringLiteral("SELECT id, [index], mwst FROM verbindauftrag WHERE auftragindex = ?1 AND id = ?2 "
                                          "AND typ = 0"),
                           {auftragId, zeilenId});
    for (; !zeilen->istEnde(); zeilen->naechster()) {
        const auto glieder =
            gliederDerZeile(db, zeilen->feldAlsInt64("index"), stufe, ust, zeilen->feldAlsFloat("mwst"));
        aendereZeile(db, QStringLiteral("verbindauftrag"), QStringLiteral("id"), zeilen->feldAlsInt64("id"),
                     TDatensatz().setze(QStringLiteral("freezeLAGrp"), schreibeEingefroreneGruppe(glieder)));
    }
}

TGliedErgebnis fuegeGruppenGliedHinzu(TDBase& db, qint64 gruppeId, int typ, qint64 index)
{
    const QString tabelle = typ == 0 ? QStringLiteral("leistungen") : QStringLiteral("artikel");
    // An item that does not exist also returns AndererSatz, with nothing written.
    const auto item = db.oeffneAbfrage(QStringLiteral("SELECT mwst, position FROM %1 WHERE id = ?1").arg(tabelle), {index});
    if (item->istEnde())
        return TGliedErgebnis::AndererSatz;
    const double satz = item->feldAlsFloat("mwst");
    // Lists the distinct rates of the group's members, with NULL read as 0. Catalogue rates are
    // compared, without customer overrides, and an empty group returns no rows and takes any rate.
    const auto saetze = db.oeffneAbfrage(
        QStringLiteral("SELECT DISTINCT IFNULL(l.mwst, 0) AS satz FROM verbindleistgruppe vl JOIN leistungen l ON "
                       "l.id = vl.[index] WHERE vl.typ = 0 AND vl.leistgruppeindex = ?1 UNION SELECT DISTINCT "
                       "IFNULL(a.mwst, 0) FROM verbindleistgruppe vl JOIN artikel a ON a.id = vl.[index] WHERE "
                       "vl.typ = 1 AND vl.leistgruppeindex = ?1"),
        {gruppeId});
    for (; !saetze->istEnde(); saetze->naechster()) {
        const double vorhanden = saetze->feldAlsFloat("satz");
        // Zero rates are skipped. A group at 19 refuses an item at 7, while a group whose members
        // are all at 0 takes an item at 7.
        if (vorhanden != 0 && !gleicherSatz(vorhanden, satz))
            return TGliedErgebnis::AndererSatz;
    }
    // The transaction covers both the lookup of an existing link and the insert or update.
    TTransaktion transaktion(db);
    const auto glied = db.oeffneAbfrage(
        QStringLiteral("SELECT id, anzahl FROM verbindleistgruppe WHERE leistgruppeindex = ?1 AND typ = ?2 AND [index] = ?3"),
        {gruppeId, typ, index});
    TGliedErgebnis ergebnis = TGliedErgebnis::Neu;
    // A new link starts with count 1 and the item's catalogue position.
    if (glied->istEnde()) {
        fuegeDatensatzEin(db, QStringLiteral("verbindleistgruppe"), QStringLiteral("ID"),
                          TDatensatz()
                              .setze(QStringLiteral("leistgruppeindex"), gruppeId)
                              .setze(QStringLiteral("index"), index)
                              .setze(QStringLiteral("anzahl"), 1.0)
                              .setze(QStringLiteral("typ"), typ)
                              .setze(QStringLiteral("position"), item->feldAlsInt("position")));
    } else {
        // IFNULL makes a NULL count become 1.
        db.fuehreSqlAus(QStringLiteral("UPDATE verbindleistgruppe SET anzahl = IFNULL(anzahl, 0) + 1 WHERE id = %1")
                            .arg(glied->feldAlsInt64("id")));
        ergebnis = TGliedErgebnis::Erhoeht;
    }
    transaktion.bestaetige();
    return ergebnis;
}

void loescheGruppenGlied(TDBase& db, qint64 gliedId)
{
    // Deletes by link id, with no check that the link exists.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM verbindleistgruppe WHERE id = %1").arg(gliedId));
}

// Members listed twice become separate links, not one link with a higher count. No rate check is
// made here, unlike fuegeGruppenGliedHinzu.
qint64 speichereNeueGruppe(TDBase& db, const TDatensatz& kopf, const std::vector<TNeuesGlied>& glieder)
{
    TTransaktion transaktion(db);
    TDatensatz zeile = kopf;
    zeile.setze(QStringLiteral("erstelltam"), tagesnummerAusDatumZeit(jetzt())).setze(QStringLiteral("erstelltvon"), sBenutzer);
    const qint64 id = fuegeDatensatzEin(db, QStringLiteral("leistgruppen"), QStringLiteral("id"), zeile);
    // A failed insert throws before any member is written.
    if (id <= 0)
        throw EFehler(_("Der Datensatz wurde nicht gespeichert."));
    for (const TNeuesGlied& g : glieder) {
        const QString tabelle = g.typ == 0 ? QStringLiteral("leistungen") : QStringLiteral("artikel");
        const auto item = db.oeffneAbfrage(QStringLiteral("SELECT position FROM %1 WHERE id = ?1").arg(tabelle), {g.index});
        fuegeDatensatzEin(db, QStringLiteral("verbindleistgruppe"), QStringLiteral("ID"),
                          TDatensatz()
                              .setze(QStringLiteral("leistgruppeindex"), id)
                              .setze(QStringLiteral("index"), g.index)
                              .setze(QStringLiteral("anzahl"), g.anzahl)
                              .setze(QStringLiteral("typ"), g.typ)
                              .setze(QStringLiteral("position"), item->istEnde() ? 0 : item->feldAlsInt("position")));
    }
    transaktion.bestaetige();
    return id;
}
